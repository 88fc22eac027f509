// A shelf of designs: the design shown saved as a new one, or put in place of the one loaded or
// saved last; the saved designs side by side in a table of their key figures (and the figure
// sorted by) with their differences from a pinned baseline, the design shown marked, sorted best
// first by any figure as `habcalc --batch --sort` sorts them, a page of rows at a time; each
// loaded or pinned as the baseline from there. Exported as a batch file that `habcalc --batch`
// reads, names included, and added to from one read by the same reader, whose messages show in
// the console's words. The shelf lives in the browser's storage as that batch file, and can ride
// in the page's address to be shared; a shelf that comes with a link is shown on its own, for
// the visitor to keep all or some of its designs or to leave, and never joins the visitor's
// shelf unasked.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);
    const STORAGE_KEY = 'habcalc-shelf';
    // Rows shown at a time, so that a shelf of thousands of designs shows as fast as a short one.
    const PAGE_ROWS = 50;
    // The most designs a shelf holds: a browser keeps a few megabytes for a page, and this many
    // designs with long names fill them.
    const MOST_DESIGNS = 20000;
    // Designs surveyed in one task while a long shelf is sorted, so the page stays responsive.
    const SURVEY_CHUNK = 250;
    // The longest shelf an address carries, escaped: browsers refuse addresses of more than
    // about two million characters, and the rest of the address needs room too.
    const LONGEST_SHARED = 1500000;

    const numbersKey = (numbers) => numbers.join(',');
    const keyOf = (design) => `${design.numbersKey}\n${design.name}`;
    const shelved = (name, numbers) => ({ name, numbers, numbersKey: numbersKey(numbers) });
    const counted = (n, one, many = `${one}s`) =>
        `${n.toLocaleString('en')} ${n === 1 ? one : many}`;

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
        if (label !== null) {
            element.setAttribute('aria-label', label);
        }
        element.addEventListener('click', onClick);
        return element;
    }

    function span(className, text) {
        const element = document.createElement('span');
        element.className = className;
        element.textContent = text;
        return element;
    }

    // The shelf in #shelf and its controls. `calls` are the core's; `current()` gives the design
    // shown ({numbers, name}), `baseline()` the pinned one or null; `onLoad(design)` and
    // `onPin(design)` load and pin a design of the shelf, `onRename(name)` names the design
    // shown as the shelf has named it; `onChange()` hears of every change of the shelf;
    // `costs()` gives the player's costs chosen for the search ({name, text}), or null while
    // none are, and with them the table has a column of each design's cost.
    studio.shelfView = function shelfView(calls, {
        current, baseline, onLoad, onPin, onRename, onChange, costs = () => null,
    }) {
        const { facts } = calls;
        const table = byId('shelf');
        const sort = byId('shelf-sort');
        const share = byId('share-shelf');
        const messages = byId('shelf-messages');
        const update = byId('update-design');
        let own = [];  // the visitor's designs, as saved: [{name, numbers, numbersKey}]
        let ownText = '';  // `own` as the batch file stored
        let shared = null;  // {designs, text} of the shelf that came with the link, while shown
        let linked = null;  // the design of `own` that "Update" replaces
        let order = null;  // the designs' order by the figure sorted by, once worked out
        let sorting = 0;  // counts the sorts begun, so that one overtaken stops
        let page = 0;
        const chosen = new Set();  // the positions of the shared designs ticked to keep
        // Each design's figures by its numbers ({caption, figures, values}), and with a baseline
        // its differences from it: a design is surveyed once, however often it is shown.
        const surveyed = new Map();
        let compared = { baseline: null, differences: new Map() };

        sort.replaceChildren(new Option('as saved', ''),
            ...facts.figures.map((figure) => new Option(studio.figureName(figure), figure.column)));

        const shown = () => shared?.designs ?? own;
        const figureOf = (column) => facts.figures.find((figure) => figure.column === column);
        const nameOf = (design, position) =>
            (design.name === '' ? `design ${position + 1} (no name)` : design.name);

        // Says `lines` ({kind, text, action: {text, run}}) under the shelf's buttons.
        function say(lines) {
            messages.replaceChildren(...lines.map(({ kind, text, action }) => {
                const line = document.createElement('p');
                line.className = kind;
                line.textContent = text;
                if (action) {
                    line.append(' ', button(action.text, null, action.run));
                }
                return line;
            }));
        }

        // Surveys those of `designs` whose figures (and, with a baseline, differences) are not
        // known yet, and says how many it surveyed.
        function survey(designs) {
            const pinned = baseline();
            const pinnedKey = pinned === null ? null : numbersKey(pinned.numbers);
            if (compared.baseline !== pinnedKey) {
                compared = { baseline: pinnedKey, differences: new Map() };
            }
            const missing = [...new Set(designs.map((design) => design.numbersKey))].filter(
                (key) => !surveyed.has(key) || (pinned !== null && !compared.differences.has(key)));
            if (missing.length === 0) {
                return 0;
            }
            const figureCount = facts.figures.length;
            const { designs: found, values } = calls.shelf(
                missing.map((key) => key.split(',').map(Number)), pinned?.numbers ?? null);
            found.forEach((design, i) => {
                surveyed.set(missing[i], {
                    caption: design.caption,
                    figures: design.figures,
                    values: values.subarray(i * figureCount, (i + 1) * figureCount),
                });
                if (design.differences) {
                    compared.differences.set(missing[i], design.differences);
                }
            });
            return missing.length;
        }

        // Works out the order of the designs shown by the figure sorted by: each design is
        // surveyed first, a chunk at a time for a long shelf, saying how far it has come.
        function sortAgain() {
            const run = ++sorting;
            const designs = shown();
            const column = sort.value;
            order = null;
            if (column === '') {
                return;
            }
            const index = facts.figures.findIndex((figure) => figure.column === column);
            let next = 0;
            // Paints when done, unless done at once, in the task that asked for the sort. Designs
            // surveyed before cost nothing, so only a chunk that needed the core ends a task.
            const step = (later) => {
                if (run !== sorting) {
                    return;
                }
                let surveyedNow = 0;
                while (next < designs.length && surveyedNow === 0) {
                    surveyedNow = survey(designs.slice(next, next + SURVEY_CHUNK));
                    next = Math.min(designs.length, next + SURVEY_CHUNK);
                }
                if (next < designs.length) {
                    byId('shelf-range').textContent = `Sorting by ${studio.figureName(
                        figureOf(column))}: ${counted(next, 'design')} of ` +
                        `${designs.length.toLocaleString('en')} surveyed.`;
                    setTimeout(() => step(true), 0);
                    return;
                }
                order = calls.bestFirst(Float64Array.from(designs, (design) =>
                    surveyed.get(design.numbersKey).values[index]));
                if (later) {
                    paint();
                }
            };
            step(false);
        }

        // The figures shown: the key figures, and the one sorted by.
        function columns() {
            return facts.figures.filter((figure) =>
                figure.charted || figure.column === sort.value);
        }

        function headRow() {
            const line = document.createElement('tr');
            const name = document.createElement('th');
            name.scope = 'col';
            name.className = 'shelf-design';
            name.textContent = 'Design';
            line.appendChild(name);
            for (const figure of columns()) {
                const cell = document.createElement('th');
                cell.scope = 'col';
                cell.dataset.column = figure.column;
                cell.setAttribute('aria-sort', figure.column === sort.value && order !== null
                    ? 'descending' : 'none');
                cell.appendChild(button(studio.figureName(figure),
                    `Sort by ${studio.figureName(figure)}, best first`, () => {
                        sort.value = figure.column;
                        sort.dispatchEvent(new Event('change'));
                    }));
                line.appendChild(cell);
            }
            if (costs() !== null) {
                const cell = document.createElement('th');
                cell.scope = 'col';
                cell.dataset.column = 'cost';
                cell.textContent = 'Cost (points)';
                cell.title = `Under ${costs().name}`;
                line.appendChild(cell);
            }
            return line;
        }

        // The design's cost under the costs chosen, or why it has none.
        function costCell(design) {
            const cell = document.createElement('td');
            cell.dataset.column = 'cost';
            const priced = calls.designCost(design.numbers, costs().text);
            cell.textContent = priced.cost === null ? 'not for sale' : priced.costText;
            return cell;
        }

        function figureCell(figure, known, differences) {
            const cell = document.createElement('td');
            cell.dataset.column = figure.column;
            cell.appendChild(span('value', known.figures[figure.column]));
            if (differences) {
                const change = span('change', differences[figure.column]);
                studio.markChange(change, differences[figure.column], figure.better);
                cell.appendChild(change);
            }
            return cell;
        }

        function row(design, position) {
            const known = surveyed.get(design.numbersKey);
            const differences = compared.differences.get(design.numbersKey) ?? null;
            const title = nameOf(design, position);
            const line = document.createElement('tr');
            line.dataset.key = keyOf(design);
            line.dataset.name = design.name;
            line.dataset.numbers = design.numbersKey;
            const head = document.createElement('th');
            head.scope = 'row';
            // A design of a link's shelf is ticked to be kept.
            if (shared !== null) {
                const tick = document.createElement('input');
                tick.type = 'checkbox';
                tick.className = 'shelf-keep';
                tick.checked = chosen.has(position);
                tick.setAttribute('aria-label', `Keep ${title}`);
                tick.addEventListener('change', () => {
                    if (tick.checked) {
                        chosen.add(position);
                    } else {
                        chosen.delete(position);
                    }
                    byId('keep-chosen').disabled = chosen.size === 0;
                });
                head.appendChild(tick);
            }
            head.append(span('shelf-name', design.name === '' ? '(no name)' : design.name),
                span('shelf-current', ' (shown)'), span('shelf-baseline', ' (baseline)'),
                span('shelf-caption', known.caption));
            const actions = document.createElement('span');
            actions.className = 'shelf-actions';
            actions.append(
                button('Load', `Load ${title}`, () => {
                    linked = shared === null ? design : null;
                    onLoad(design);
                    showUpdate();
                }),
                button('Pin', `Pin as baseline: ${title}`, () => onPin(design)));
            if (shared === null) {
                actions.append(button('Remove', `Remove ${title}`, () => {
                    own = own.filter((other) => other !== design);
                    if (linked === design) {
                        linked = null;
                    }
                    say([]);
                    changed();
                }));
            }
            head.appendChild(actions);
            line.appendChild(head);
            for (const figure of columns()) {
                line.appendChild(figureCell(figure, known, differences));
            }
            if (costs() !== null) {
                line.appendChild(costCell(design));
            }
            return line;
        }

        function showUpdate() {
            update.disabled = linked === null || shared !== null;
            update.textContent = linked === null ? 'Update' : `Update "${nameOf(linked,
                own.indexOf(linked))}"`;
        }

        // Shows the controls that fit the shelf shown: the visitor's, or the link's.
        function showMode() {
            const viewing = shared !== null;
            byId('shared-shelf').hidden = !viewing;
            byId('share-switch').hidden = viewing;
            for (const id of ['save-new', 'remove-all', 'import-shelf']) {
                byId(id).disabled = viewing;
            }
            document.querySelector('label[for="import-shelf"]').classList.toggle('disabled',
                viewing);
            byId('remove-all').disabled = viewing || own.length === 0;
            if (viewing) {
                byId('shared-words').textContent = `This shelf came with the link: ` +
                    `${counted(shared.designs.length, 'design')}. They join your shelf only ` +
                    'if you keep them; keep or leave them to save designs of your own.';
                byId('keep-chosen').disabled = chosen.size === 0;
            }
            showUpdate();
        }

        // Shows a page of the designs, in the order sorted by (as saved until it is worked out).
        function paint() {
            const designs = shown();
            showMode();
            byId('shelf-empty').hidden = designs.length > 0;
            table.hidden = designs.length === 0;
            byId('shelf-pages').hidden = designs.length <= PAGE_ROWS;
            if (designs.length === 0) {
                table.tBodies[0].replaceChildren();
                return;
            }
            const pages = Math.ceil(designs.length / PAGE_ROWS);
            page = Math.min(page, pages - 1);
            const first = page * PAGE_ROWS;
            const positions = (order ?? designs.map((_, i) => i)).slice(first, first + PAGE_ROWS);
            survey(positions.map((i) => designs[i]));
            table.tHead.replaceChildren(headRow());
            table.tBodies[0].replaceChildren(...positions.map((i) => row(designs[i], i)));
            if (order !== null || sort.value === '') {
                byId('shelf-range').textContent = `Designs ${first + 1} to ` +
                    `${first + positions.length} of ${designs.length.toLocaleString('en')}`;
            }
            byId('shelf-previous').disabled = page === 0;
            byId('shelf-next').disabled = page === pages - 1;
            markCurrent();
        }

        // Marks the rows of the design shown and of the baseline.
        function markCurrent() {
            const shownKey = keyOf(shelved(current().name, current().numbers));
            const pinned = baseline();
            const pinnedKey = pinned === null ? null : keyOf(shelved(pinned.name, pinned.numbers));
            for (const line of table.tBodies[0].rows) {
                const isShown = line.dataset.key === shownKey;
                line.classList.toggle('current', isShown);
                line.classList.toggle('baseline', line.dataset.key === pinnedKey);
                if (isShown) {
                    line.setAttribute('aria-current', 'true');
                } else {
                    line.removeAttribute('aria-current');
                }
            }
        }

        function store() {
            ownText = own.length === 0 ? '' : calls.batchText(own);
            const place = storage();
            if (place === null) {
                say([{ kind: 'warning', text: 'The browser keeps no shelf here: it stays only ' +
                    'while the page is open. Download it to keep it.' }]);
                return;
            }
            try {
                if (ownText === '') {
                    place.removeItem(STORAGE_KEY);
                } else {
                    place.setItem(STORAGE_KEY, ownText);
                }
            } catch {
                say([{ kind: 'warning', text: 'The browser\'s storage for this page is full: ' +
                    'the shelf as it is now stays only while the page is open. Download it to ' +
                    'keep it, or remove designs.' }]);
            }
        }

        function changed() {
            store();
            sortAgain();
            paint();
            sayIfTooLongToShare();
            onChange();
        }

        // Adds to the visitor's shelf the designs read (from a batch file, kept from a link or
        // stored) that it does not hold as they are, up to the most it holds; each under its name
        // as the stored batch file keeps it, unless `kept` says the names are so already.
        function add(read, kept = false) {
            const held = new Set(own.map(keyOf));
            let added = 0;
            let over = 0;
            for (const { name, numbers } of read) {
                const design = shelved(kept || name === '' ? name : calls.batchName(name), numbers);
                if (held.has(keyOf(design))) {
                    continue;
                }
                if (own.length >= MOST_DESIGNS) {
                    ++over;
                    continue;
                }
                held.add(keyOf(design));
                own.push(design);
                ++added;
            }
            return { added, over };
        }

        const overWords = (over) => ({
            kind: 'warning', text: `The shelf holds at most ${MOST_DESIGNS.toLocaleString('en')} ` +
                `designs: ${counted(over, 'design was', 'designs were')} not added.`,
        });

        function readStored() {
            const place = storage();
            const stored = place === null ? null : place.getItem(STORAGE_KEY);
            own = [];
            linked = null;
            add(stored === null ? [] : calls.readBatch(stored, 'shelf').designs, true);
            ownText = stored ?? '';
        }

        // `name`, or when another design of the shelf than `except` has it, the name with the
        // first number in brackets that none has ("sample (2)"), within the longest name.
        function freeName(name, except) {
            const taken = new Set(own.filter((design) => design !== except)
                .map((design) => design.name));
            if (name === '' || !taken.has(name)) {
                return name;
            }
            for (let n = 2; ; ++n) {
                const suffix = ` (${n})`;
                const room = facts.longestName - new TextEncoder().encode(suffix).length;
                const candidate = `${studio.shortenedName(name, room) ?? name}${suffix}`;
                if (!taken.has(candidate)) {
                    return candidate;
                }
            }
        }

        // Why the shelf named the design `name` rather than `given`, in words; null when it
        // did not.
        function renaming(given, kept, name) {
            if (kept !== given) {
                return `the shelf keeps a name as a batch file does: without control ` +
                    `characters, without blanks around it and at most ${facts.longestName} ` +
                    'bytes long';
            }
            return name === kept ? null : `the shelf holds another design named "${kept}"`;
        }

        // Saves `design` ({numbers, name}) as a new design; the design shown, unless another is
        // given, is then the one "Update" replaces, and takes the name it was saved under.
        function saveAsNew(given = null) {
            if (own.length >= MOST_DESIGNS) {
                say([overWords(1)]);
                return;
            }
            const shownOne = given === null;
            const design = given ?? current();
            const kept = calls.batchName(design.name);
            const saved = shelved(freeName(kept, null), design.numbers.slice());
            own.push(saved);
            if (shownOne) {
                linked = saved;
            }
            const why = renaming(design.name, kept, saved.name);
            say([{ kind: why === null ? 'hint' : 'warning', text: why === null
                ? `Saved "${nameOf(saved, own.length - 1)}" as a new design.`
                : `Saved as a new design named "${saved.name}": ${why}.` }]);
            changed();
            if (shownOne && saved.name !== design.name) {
                onRename(saved.name);
            }
        }

        function updateLinked() {
            if (linked === null) {
                return;
            }
            const design = current();
            const before = nameOf(linked, own.indexOf(linked));
            const kept = calls.batchName(design.name);
            const name = freeName(kept, linked);
            Object.assign(linked, shelved(name, design.numbers.slice()));
            const why = renaming(design.name, kept, name);
            say([{ kind: why === null ? 'hint' : 'warning', text: why === null
                ? `Updated "${before}".` : `Updated "${before}", named "${name}": ${why}.` }]);
            changed();
            if (name !== design.name) {
                onRename(name);
            }
        }

        function removeAll() {
            const removed = own;
            own = [];
            linked = null;
            changed();
            say([{
                kind: 'hint', text: `${counted(removed.length, 'design')} removed from the shelf.`,
                action: { text: 'Put them back', run: () => {
                    const since = own;
                    own = [];
                    add(removed, true);
                    add(since, true);
                    say([]);
                    changed();
                } },
            }]);
        }

        // Ends the view of the link's shelf, keeping `kept` of its designs.
        function endSharedView(kept) {
            const { added, over } = add(kept, true);
            const already = kept.length - added - over;
            shared = null;
            chosen.clear();
            share.checked = false;
            page = 0;
            if (added > 0) {
                store();
            }
            sortAgain();
            paint();
            onChange();
            const lines = [{ kind: 'hint', text: kept.length === 0
                ? 'The shelf of the link is left; your shelf is as it was.'
                : `${counted(added, 'design')} of the link kept on your shelf` +
                  `${already > 0 ? `, ${already.toLocaleString('en')} already on it` : ''}.` }];
            say(over > 0 ? [...lines, overWords(over)] : lines);
        }

        // Whether the visitor's shelf fits in an address; when it is to be shared there and does
        // not, says so.
        let measured = { text: null, fits: true };
        function fitsALink() {
            if (measured.text !== ownText) {
                measured = { text: ownText,
                    fits: encodeURIComponent(ownText).length <= LONGEST_SHARED };
            }
            return measured.fits;
        }
        function sayIfTooLongToShare() {
            if (share.checked && !fitsALink()) {
                say([{ kind: 'warning', text: `A shelf of ${counted(own.length, 'design')} is ` +
                    'too long for a link, which browsers keep to about two million characters: ' +
                    'download shelf.txt and pass the file on instead.' }]);
            }
        }

        byId('save-new').addEventListener('click', () => saveAsNew());
        update.addEventListener('click', updateLinked);
        byId('remove-all').addEventListener('click', removeAll);
        byId('keep-all').addEventListener('click', () => endSharedView(shared.designs));
        byId('keep-chosen').addEventListener('click', () => endSharedView(
            shared.designs.filter((_, i) => chosen.has(i))));
        byId('leave-shared').addEventListener('click', () => endSharedView([]));
        byId('shelf-previous').addEventListener('click', () => {
            --page;
            paint();
        });
        byId('shelf-next').addEventListener('click', () => {
            ++page;
            paint();
        });
        sort.addEventListener('change', () => {
            page = 0;
            sortAgain();
            paint();
        });
        share.addEventListener('change', () => {
            sayIfTooLongToShare();
            onChange();
        });
        byId('export-shelf').addEventListener('click', () => {
            const designs = shown();
            studio.download('shelf.txt', calls.batchText(order === null ? designs
                : order.map((i) => designs[i])), 'text/plain');
        });
        byId('import-shelf').addEventListener('change', (event) => {
            const [file] = event.target.files;
            event.target.value = '';
            if (!file) {
                return;
            }
            file.arrayBuffer().then((bytes) => {
                const read = calls.readBatch(new Uint8Array(bytes), file.name);
                const { added, over } = add(read.designs);
                say([{ kind: 'hint', text: `${file.name}: ${counted(read.designs.length,
                    'design')} read, ${added.toLocaleString('en')} added to the shelf.` },
                ...(over > 0 ? [overWords(over)] : []),
                ...read.messages.map((message) => ({
                    kind: message.kind === 'warning' ? 'warning' : 'failure', text: message.text,
                }))]);
                changed();
            }, () => say([{ kind: 'failure', text: `${file.name}: could not be read` }]));
        });
        // Another window of the page changed the shelf.
        window.addEventListener('storage', (event) => {
            if (event.key === STORAGE_KEY) {
                readStored();
                if (shared === null) {
                    sortAgain();
                }
                paint();
                onChange();
            }
        });

        readStored();

        return {
            // The shelf as a batch file for the address, when it is shared there: the link's
            // shelf while it is shown, or the visitor's without the comment line that heads a
            // downloaded one, which only lengthens a link; null when not shared.
            get shared() {
                if (shared !== null) {
                    return shared.text;
                }
                return share.checked && ownText !== '' && fitsALink()
                    ? ownText.replace(/^#[^\n]*\n/, '') : null;
            },
            // Shows the shelf shared in an address (a batch file's text) for the visitor to keep
            // or leave; a shelf the visitor's holds already is the visitor's, shared.
            receive(text) {
                const read = calls.readBatch(text, 'address');
                const designs = read.designs.slice(0, MOST_DESIGNS).map(({ name, numbers }) =>
                    shelved(name === '' ? name : calls.batchName(name), numbers));
                const held = new Set(own.map(keyOf));
                chosen.clear();
                page = 0;
                if (designs.every((design) => held.has(keyOf(design)))) {
                    shared = null;
                    share.checked = true;
                } else {
                    shared = { designs, text };
                }
                sortAgain();
                const over = read.designs.length - designs.length;
                say([...(over > 0 ? [overWords(over)] : []),
                    ...read.messages.map((message) => ({
                        kind: message.kind === 'warning' ? 'warning' : 'failure',
                        text: message.text,
                    }))]);
            },
            // Saves a design other than the one shown ({numbers, name}) as a new design.
            save: (design) => saveAsNew(design),
            paint,
            markCurrent,
        };
    };
})();
