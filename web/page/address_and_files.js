// The design outside the page: in its address (design=<nine numbers>, and optionally its name,
// the map's slice, a baseline, the figure weighed, the sweep open and the shelf), so a link
// reproduces it, and in an input file downloaded under the design's name, or opened or dropped
// on the page and read, byte for byte, by the calculator's reader, whose messages show beside
// the controls.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    // The shelf's text as the address holds it, kept for the next address, which most often
    // holds the same shelf: a shelf of thousands of designs takes a while to escape.
    let escapedShelf = { text: null, escaped: '' };
    function escapeShelf(text) {
        if (escapedShelf.text !== text) {
            escapedShelf = { text, escaped: encodeURIComponent(text) };
        }
        return escapedShelf.escaped;
    }

    studio.address = {
        // The address of {numbers, name, slice: {dimension (its name), value}, baseline: null or
        // {numbers, name}, difference (the map shows the change against the baseline), figure
        // (the column weighed, '' for the habitable share), sweep (the column swept, or null),
        // shelf (the shelf as a batch file, or null), search (the costs, the budget and the figure
        // of the search, as fields written already)}.
        of(state) {
            const parts = [`design=${state.numbers.join(',')}`];
            if (state.name !== '') {
                parts.push(`name=${encodeURIComponent(state.name)}`);
            }
            parts.push(`${state.slice.dimension.toLowerCase()}=${state.slice.value}`);
            if (state.baseline !== null) {
                parts.push(`baseline=${state.baseline.numbers.join(',')}`);
                if (state.baseline.name !== '') {
                    parts.push(`baseline-name=${encodeURIComponent(state.baseline.name)}`);
                }
            }
            if (state.difference) {
                parts.push('map=difference');
            }
            if (state.figure !== '') {
                parts.push(`figure=${state.figure}`);
            }
            if (state.sweep !== null) {
                parts.push(`sweep=${state.sweep}`);
            }
            parts.push(...(state.search ?? []));
            if (state.shelf !== null) {
                parts.push(`shelf=${escapeShelf(state.shelf)}`);
            }
            return `#${parts.join('&')}`;
        },
        // The address's fields as texts, by name.
        parse(hash) {
            const fields = new Map();
            for (const part of hash.replace(/^#/, '').split('&')) {
                const equals = part.indexOf('=');
                if (equals > 0) {
                    let value = part.slice(equals + 1);
                    try {
                        value = decodeURIComponent(value);
                    } catch {
                        // A malformed escape keeps its raw text.
                    }
                    fields.set(part.slice(0, equals), value);
                }
            }
            return fields;
        },
    };

    // The name of a download of the design named `name`: the name, without what file systems
    // refuse in a name and without an ending ".txt", then `ending`; `unnamed` for a design
    // without a name.
    studio.fileName = function fileName(name, ending, unnamed) {
        const base = Array.from(name.replace(/\.txt$/i, '')
            .replace(/[\u0000-\u001f\u007f/\\:*?"<>|]+/g, '_')
            .replace(/^[\s.]+|[\s.]+$/g, '')).slice(0, 100).join('');
        return base === '' ? unnamed : `${base}${ending}`;
    };

    // The reader's messages about the design read from `source` (a file's name, or "address"),
    // in the console's words ([{kind, number, text}]), each beside the controls of the number it
    // concerns (`messagesOf(number)` gives their element, null for one beyond the nine), and a
    // line that says how many there are where a screen reader hears it.
    studio.showReaderMessages = function showReaderMessages(source, messages, messagesOf) {
        const summary = byId('reader-messages');
        const boxes = new Set(document.querySelectorAll('.dimension [data-role="messages"]'));
        for (const box of boxes) {
            box.replaceChildren();
        }
        summary.replaceChildren();
        for (const message of messages) {
            const line = document.createElement('p');
            line.className = message.kind;
            line.textContent = message.text;
            (messagesOf(message.number) ?? summary).appendChild(line);
        }
        const placed = messages.filter((message) => messagesOf(message.number) !== null).length;
        if (placed > 0) {
            const note = document.createElement('p');
            note.className = 'hint';
            note.textContent = `${source}: ${placed === 1 ? 'a message' : `${placed} messages`} ` +
                'of the reader, shown beside the controls they concern.';
            summary.prepend(note);
        }
        // The messages describe the controls they concern, before what a step is worth.
        for (const box of boxes) {
            const fieldset = box.closest('fieldset');
            for (const control of fieldset.querySelectorAll('input')) {
                const others = (control.getAttribute('aria-describedby') ?? '').split(' ')
                    .filter((id) => id !== '' && id !== box.id);
                const ids = box.children.length > 0 ? [box.id, ...others] : others;
                if (ids.length > 0) {
                    control.setAttribute('aria-describedby', ids.join(' '));
                } else {
                    control.removeAttribute('aria-describedby');
                }
            }
        }
    };
    function inputFileText(numbers) {
        const parts = studio.design.split(numbers);
        const lines = parts.map((part, i) =>
            `${studio.design.dimensions[i]} ${part.bounds.join(' ')}`);
        lines.push(`Terra ${parts.map((part) => part.amount).join(' ')}`);
        return `${lines.join('\n')}\n`;
    }

    // Downloads the design `design()` gives ({numbers, name}) as an input file named after it,
    // and hands the bytes of a file opened or dropped on the page (a Uint8Array) to
    // `loadFile(bytes, fileName)`.
    studio.watchFiles = function watchFiles(design, loadFile) {
        function readFile(file) {
            file.arrayBuffer().then((bytes) => loadFile(new Uint8Array(bytes), file.name), () =>
                studio.showReaderMessages(file.name,
                    [{ kind: 'failure', number: Infinity, text: `${file.name}: could not be read` }],
                    () => null));
        }

        byId('download').addEventListener('click', () => {
            const { numbers, name } = design();
            studio.download(studio.fileName(name, '.txt', 'input.txt'), inputFileText(numbers),
                'text/plain');
        });

        byId('open-file').addEventListener('change', (event) => {
            const [file] = event.target.files;
            if (file) {
                readFile(file);
            }
            event.target.value = '';
        });

        const overlay = byId('drop-overlay');
        const carriesFiles = (event) =>
            Array.from(event.dataTransfer?.types ?? []).includes('Files');
        document.addEventListener('dragover', (event) => {
            if (carriesFiles(event)) {
                event.preventDefault();
                overlay.hidden = false;
            }
        });
        document.addEventListener('dragleave', (event) => {
            if (event.relatedTarget === null) {
                overlay.hidden = true;
            }
        });
        document.addEventListener('drop', (event) => {
            overlay.hidden = true;
            if (!carriesFiles(event)) {
                return;
            }
            event.preventDefault();
            const [file] = event.dataTransfer.files;
            if (file) {
                readFile(file);
            }
        });
    };
})();
