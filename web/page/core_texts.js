// How texts cross into the calculator's core and come back out: a text goes in as its UTF-8 bytes
// and their count (a file as its bytes), so a NUL is a byte like any other; a column or a file's
// name goes in NUL-terminated; a text the core gives back is read and freed. The page's calls
// (studio.coreCalls) and the search's (studio.searchCalls) share these. The function stands
// alone, closing over nothing, because the search's workers are built from its source text too
// (studio.searchRunner).
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // The text crossings of a started core.
    studio.coreTexts = function coreTexts(core) {
        const encoder = new TextEncoder();
        // `use(address, count)` with the bytes of `bytes` (a Uint8Array) in the core's memory.
        function withBytes(bytes, use) {
            const address = core._malloc(Math.max(1, bytes.length));
            core.HEAPU8.set(bytes, address);
            try {
                return use(address, bytes.length);
            } finally {
                core._free(address);
            }
        }
        // `use(address, count)` with the UTF-8 bytes of `text`, which may hold any character.
        function withText(text, use) {
            return text === null ? use(0, 0) : withBytes(encoder.encode(text), use);
        }
        // `use(address)` with `text` NUL-terminated, for a column or a file's name.
        function withCText(text, use) {
            if (text === null) {
                return use(0);
            }
            const size = core.lengthBytesUTF8(text) + 1;
            const address = core._malloc(size);
            core.stringToUTF8(text, address, size);
            try {
                return use(address);
            } finally {
                core._free(address);
            }
        }
        // The text the core gave at `address`, which is freed.
        function takeText(address) {
            if (address === 0) {
                throw new Error('the calculator ran out of memory');
            }
            try {
                return core.UTF8ToString(address);
            } finally {
                core._free(address);
            }
        }
        return { withBytes, withText, withCText, takeText };
    };
})();
