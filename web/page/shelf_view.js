// A shelf of designs: the design saved under its name, the saved designs side by side with their
// key figures (sorted best first by any figure, as `habcalc --batch --sort` sorts them), each
// loaded or pinned as the baseline from there; exported as a batch file that `habcalc --batch`
// reads, with the names, and imported from one by the same reader, whose messages show in the
// console's words. The shelf lives in the browser's storage as that batch file, and can ride in
// the page's address to be shared with a link.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);
    const STORAGE_KEY = 'habcalc-shelf';

    const sameNumbers = (a, b) => a.length === b.length && a.every((value, i) => value === b[i]);
    const sameDesign = (a, b) => a.name === b.name && sameNumbers(a.numbers, b.numbers);

    // The browser's storage, or null where the browser refuses it (some private windows, some
    // pages opened from the file system).
    function storage() {
        try {
            return window.localStorage;
        } catch {
            return null;
        }
    }

    function button(text, label, onClick) {
        const element = document.createElement('button');
        element.type = 'button';
        element.textContent = text;
        element.setAttribute('aria-label', label);
        element.addEventListener('click', onClick);
        return element;
    }

    // The shelf in #shelf and its controls. `calls` are the core's; `current()` gives the design
    // shown ({numbers, name}), `baseline()` the pinned one or null; `onLoad(design)` and
    // `onPin(design)` load and pin a saved design; `onChange()` hears of every change of the shelf.
    studio.shelfView = function shelfView(calls, { current, baseline, onLoad, onPin, onChange }) {
        const { facts } = calls;
        const list = byId('shelf');
        const sort = byId('shelf-sort');
        const share = byId('share-shelf');
        const messages = byId('shelf-messages');
        let designs = [];  // [{name, numbers}], as saved
        let text = '';  // the designs as a batch file, as stored

        sort.replaceChildren(new Option('as saved', ''),
            ...facts.figures.map((figure) => new Option(studio.figureName(figure), figure.column)));

        function say(lines) {
            messages.replaceChildren(...lines.map(({ kind, text: words }) => {
                const line = document.createElement('p');
                line.className = kind;
                line.textContent = words;
                return line;
            }));
        }

        function figureItem(figure, text) {
            const item = document.createElement('div');
            item.dataset.column = figure.column;
            const term = document.createElement('dt');
            term.textContent = studio.figureName(figure);
            const value = document.createElement('dd');
            value.textContent = text;
            item.append(term, value);
            return item;
        }

        function card(design, shown, index) {
            const pinned = baseline();
            const item = document.createElement('li');
            item.className = 'shelf-item';
            const title = design.name === '' ? `design ${index + 1} (no name)` : design.name;
            const name = document.createElement('h3');
            name.className = 'shelf-name';
            name.textContent = design.name === '' ? `(no name)` : design.name;
            if (pinned !== null && sameDesign(pinned, design)) {
                item.classList.add('baseline');
                const mark = document.createElement('span');
                mark.className = 'shelf-baseline';
                mark.textContent = ' (baseline)';
                name.appendChild(mark);
            }
            const caption = document.createElement('p');
            caption.className = 'shelf-caption';
            caption.textContent = shown.caption;
            const figures = document.createElement('dl');
            figures.className = 'shelf-figures';
            const keys = facts.figures.filter((figure) =>
                figure.chartWord !== '' || figure.column === sort.value);
            figures.append(...keys.map((figure) => figureItem(figure,
                shown.figures[figure.column])));
            const actions = document.createElement('div');
            actions.className = 'shelf-actions';
            actions.append(
                button('Load', `Load ${title}`, () => onLoad(design)),
                button('Pin as baseline', `Pin as baseline: ${title}`, () => onPin(design)),
                button('Remove', `Remove ${title}`, () => {
                    designs = designs.filter((other) => other !== design);
                    changed();
                }));
            item.append(name, caption, figures, actions);
            item.dataset.name = design.name;
            item.dataset.numbers = design.numbers.join(',');
            return item;
        }

        // Shows the designs, best first by the figure chosen to sort by.
        function paint() {
            byId('shelf-empty').hidden = designs.length > 0;
            if (designs.length === 0) {
                list.replaceChildren();
                return;
            }
            const shelf = calls.shelf(designs, sort.value === '' ? null : sort.value);
            const order = sort.value === '' ? designs.map((_, i) => i) : shelf.order;
            list.replaceChildren(...order.map((i) => card(designs[i], shelf.designs[i], i)));
        }

        function store() {
            text = designs.length === 0 ? '' : calls.batchText(designs);
            const place = storage();
            try {
                if (place !== null && text === '') {
                    place.removeItem(STORAGE_KEY);
                } else if (place !== null) {
                    place.setItem(STORAGE_KEY, text);
                }
            } catch {
                say([{ kind: 'warning', text: 'The browser keeps no shelf here: it stays only ' +
                    'while the page is open. Download it to keep it.' }]);
            }
        }

        function changed() {
            store();
            paint();
            onChange();
        }

        // Adds designs read from a batch file, each but those already on the shelf as they are.
        function add(read) {
            for (const design of read) {
                if (!designs.some((other) => sameDesign(other, design))) {
                    designs.push({ name: design.name, numbers: design.numbers });
                }
            }
        }

        function readStored() {
            const place = storage();
            const stored = place === null ? null : place.getItem(STORAGE_KEY);
            designs = [];
            add(stored === null ? [] : calls.readBatch(stored, 'shelf').designs);
            text = designs.length === 0 ? '' : calls.batchText(designs);
        }

        byId('save-design').addEventListener('click', () => {
            const design = current();
            const named = design.name === '' ? -1
                : designs.findIndex((other) => other.name === design.name);
            if (named >= 0) {
                designs[named] = design;
            } else if (!designs.some((other) => sameDesign(other, design))) {
                designs.push(design);
            }
            say([]);
            changed();
        });
        sort.addEventListener('change', () => paint());
        share.addEventListener('change', () => onChange());
        byId('export-shelf').addEventListener('click', () => {
            const shown = Array.from(list.children, (item) => ({
                name: item.dataset.name, numbers: item.dataset.numbers.split(',').map(Number),
            }));
            studio.download('shelf.txt', calls.batchText(shown), 'text/plain');
        });
        byId('import-shelf').addEventListener('change', (event) => {
            const [file] = event.target.files;
            event.target.value = '';
            if (!file) {
                return;
            }
            file.text().then((content) => {
                const read = calls.readBatch(content, file.name);
                const before = designs.length;
                add(read.designs);
                const added = designs.length - before;
                say([{ kind: 'hint', text: `${file.name}: ${read.designs.length} ` +
                    `design${read.designs.length === 1 ? '' : 's'} read, ${added} added to the ` +
                    'shelf.' }, ...read.messages.map((message) => ({
                    kind: message.kind === 'warning' ? 'warning' : 'failure', text: message.text,
                }))]);
                changed();
            }, () => say([{ kind: 'failure', text: `${file.name}: could not be read` }]));
        });
        // Another window of the page changed the shelf.
        window.addEventListener('storage', (event) => {
            if (event.key === STORAGE_KEY) {
                readStored();
                paint();
                onChange();
            }
        });

        readStored();

        return {
            // The shelf as a batch file, for the address when it is shared there, without the
            // comment line that heads a downloaded one, which only lengthens a link; null when
            // not shared.
            get shared() {
                return share.checked && text !== '' ? text.replace(/^#[^\n]*\n/, '') : null;
            },
            // Adds the designs of a shelf shared in an address (a batch file's text), and shares
            // the shelf in the address from then on.
            receive(shared) {
                add(calls.readBatch(shared, 'address').designs);
                share.checked = true;
                store();
            },
            paint,
        };
    };
})();
