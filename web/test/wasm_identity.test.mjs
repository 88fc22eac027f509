// The core compiled to WebAssembly against the native build: the same histogram for every one of
// a few hundred drawn designs. Run under node with --no-experimental-fetch, which this
// emscripten's loader needs.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';

import { pageDirectory } from './page_directory.mjs';
import { consoleHistogram, inputText, runNative } from './native.mjs';

const require = createRequire(import.meta.url);
const DESIGNS = 300;

// A small fixed-seed generator, so a failure names a design that can be drawn again.
function drawer(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return state / 2 ** 32;
    };
    return (low, high) => low + Math.floor(next() * (high - low + 1));
}

// Bounds mostly on the scale, sometimes negative (immune) or above it (capped); amounts mostly
// small, sometimes off; now and then a narrow range, where half-widths of 0 and 1 live.
function drawDesign(draw) {
    const numbers = [];
    for (let i = 0; i < 3; ++i) {
        const low = draw(-3, 100);
        numbers.push(low, draw(0, 8) === 0 ? low + draw(0, 2) : draw(-2, 110));
    }
    for (let i = 0; i < 3; ++i) {
        numbers.push(draw(0, 5) === 0 ? -1 : draw(0, 30));
    }
    return numbers;
}

test(`the WebAssembly survey equals the native program's on ${DESIGNS} drawn designs`, async () => {
    const createCore = require(join(pageDirectory(), 'habcalc_core.js'));
    const core = await createCore();
    const numbersAddress = core._malloc(9 * 2);
    const histogramAddress = core._malloc(101 * 4);
    const draw = drawer(20261216);
    try {
        for (let i = 0; i < DESIGNS; ++i) {
            const numbers = drawDesign(draw);
            core.HEAP16.set(numbers, numbersAddress >> 1);
            core._habcalc_survey(numbersAddress, histogramAddress);
            const wasm = Array.from(
                core.HEAP32.subarray(histogramAddress >> 2, (histogramAddress >> 2) + 101));
            const native = consoleHistogram(runNative(inputText(numbers), ['--no-pause']).out);
            assert.deepEqual(wasm, native, `design ${i}: ${numbers.join(' ')}`);
        }
    } finally {
        core._free(numbersAddress);
        core._free(histogramAddress);
    }
});
