// The design page: the controls hold the design, and every change runs the calculator's core
// (compiled to WebAssembly) and repaints, in the same task, the key figures and the views in
// sight, the chart and the map; just after that frame, while the browser is idle, what each
// step of each number is worth, the sweep when one is open, the planet's explanation, the table
// of figures and the shelf's mark of the design shown. Every view is painted once when the page
// opens; after that a view out of sight is painted when it comes into sight
// (studio.visibleViews). Each design shown gets an entry in the browser's history, so Back,
// Forward, Undo and Redo step through them (studio.designHistory). Classic scripts rather than
// modules, so the page also works opened from the file system; they share their parts through
// one object, window.habcalcStudio, and this one, loaded last, puts them together once the core
// has started.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    // How long typing a name may pause before the name counts as the design's.
    const NAME_PAUSE_MS = 800;
    // The most characters a button that names a file shows; the whole is its title.
    const LONGEST_BUTTON = 32;

    function start(core) {
        const calls = studio.coreCalls(core);
        const { facts } = calls;
        const nameBox = byId('design-name');
        const chartTop = byId('chart-top');
        const weighed = byId('weigh-figure');
        const design = studio.designControls(byId('dimensions'), calls, () => repaint());
        const key = studio.keyFiguresView(byId('key-list'));
        const statistics = studio.statisticsView(byId('statistics'));
        const views = studio.visibleViews();
        let baseline = null;  // {numbers, name} once pinned
        let painting = false;
        let shown = null;  // what the views show: {numbers, name, pinned, pinnedName, rows}
        // The design's name as it counts, in the address, the shelf and the history: the name
        // box's once its typing has ended.
        let name = '';
        let namePause = 0;

        byId('name-note').textContent = `A name keeps at most ${facts.longestName} bytes, as a ` +
            'batch file keeps it; this one was shortened to them.';
        weighed.replaceChildren(...facts.figures.map((figure) =>
            new Option(studio.figureName(figure), figure.column)));
        const figure = () => weighed.value;

        let chart = null;
        const map = studio.mapView(calls, {
            designNumbers: () => design.numbers(),
            onSliceChange: () => repaint(),
            onPlanetBar: (bar) => chart.mark(bar),
        });
        chart = studio.chartView(byId('chart'), byId('chart-legend'), byId('chart-tip'),
            (value, share, isBaseline) => calls.barTitle(value, share, isBaseline),
            { mark: byId('chart-mark'), onBar: (bar) => map.light(bar) });
        const sensitivity = studio.sensitivityView(calls, figure);
        const sweep = studio.sweepView(calls, design, figure, () => repaint());
        let search = null;
        const shelf = studio.shelfView(calls, {
            current: () => ({ numbers: design.numbers(), name }),
            baseline: () => baseline,
            onLoad: (saved) => changeAll(() => {
                design.show(saved.numbers);
                showName(saved.name);
                studio.showReaderMessages('shelf', [], () => null);
            }),
            onPin: (saved) => pin({ numbers: saved.numbers, name: saved.name }),
            onRename: (newName) => changeAll(() => showName(newName)),
            onChange: () => addressHistory.show(),
            costs: () => search?.chosenCosts ?? null,
        });
        // One set of the search's calls on the page's core for every search run there, so the
        // space it prepared for the last costs is freed when the costs change, not left behind.
        let searchOnPage = null;
        search = studio.searchView(calls, studio.searchRunner(() =>
            (searchOnPage ??= calls.searchCalls())), {
            current: () => ({ numbers: design.numbers(), name }),
            figure,
            onLoad: (found) => changeAll(() => {
                design.show(found.numbers);
                showName(found.name);
                studio.showReaderMessages('search', [], () => null);
            }),
            onSave: (found) => shelf.save(found),
            onChange: () => {
                shelf.paint();
                addressHistory.show();
            },
        });
        const addressHistory = studio.designHistory({
            restore: (address) => changeAll(() => showDesignOf(studio.address.parse(address))),
            addressOf: () => currentAddress(),
            undo: byId('undo'),
            redo: byId('redo'),
        });

        function yMax() {
            const top = Number(chartTop.value);
            return chartTop.value !== '' && top > 0 ? top : 0;
        }

        function currentAddress() {
            const { fixed, value } = map.slice;
            return studio.address.of({
                numbers: design.numbers(),
                name,
                slice: { dimension: studio.design.dimensions[fixed], value },
                baseline,
                difference: map.showingDifference,
                figure: weighed.selectedIndex === 0 ? '' : figure(),
                sweep: sweep.column,
                shelf: shelf.shared,
                search: search.addressParts,
            });
        }

        // The downloads are named after the design.
        function showDownloadNames() {
            for (const [id, ending, unnamed] of [['download', '.txt', 'input.txt'],
                ['download-chart', '-chart.svg', 'chart.svg'],
                ['download-map', '-map.svg', 'map.svg'],
                ['download-frontier', '-frontier.svg', 'frontier.svg']]) {
                const fileName = studio.fileName(name, ending, unnamed);
                byId(id).dataset.file = fileName;
                studio.showAbridged(byId(id), `Download ${fileName}`, LONGEST_BUTTON);
            }
        }

        // A name keeps at most facts.longestName bytes, what the shelf's batch file keeps; a
        // longer one is shortened, and says so.
        function keptName(text) {
            const shortened = studio.shortenedName(text, facts.longestName);
            byId('name-note').hidden = shortened === null;
            return shortened ?? text;
        }

        function showName(text) {
            clearTimeout(namePause);
            nameBox.value = keptName(text);
            name = nameBox.value.trim();
            showDownloadNames();
        }

        function takeName() {
            clearTimeout(namePause);
            if (name !== nameBox.value.trim()) {
                name = nameBox.value.trim();
                showDownloadNames();
                shelf.markCurrent();
                addressHistory.show();
            }
        }

        views.add(byId('chart'), () => chart.paint(calls.chartData(shown.numbers, shown.name,
            shown.pinned, shown.pinnedName, yMax())));
        views.add(byId('map'), () => map.paintMap(shown));
        // What a step of each number is worth, the sweep, the table of all figures and the
        // planet's working are reads, not glances, and take more work: they follow just after
        // the frame that shows the key figures, the chart and the map.
        views.add(byId('dimensions'), () => sensitivity.paint(shown.numbers), { later: true });
        views.add(byId('sweep'), () => sweep.paint(shown.numbers), { later: true });
        views.add(document.querySelector('.planet-panel'), () => map.paintPlanet(shown.numbers),
            { later: true });
        // The table says which design it shows, for a reader who must know it is up to date.
        views.add(byId('statistics'), () => {
            statistics.paint(shown.rows);
            byId('statistics').dataset.design = shown.numbers.join(',');
        }, { later: true });
        views.add(document.querySelector('.shelf-panel'), () => shelf.markCurrent(),
            { later: true });
        views.add(byId('search-panel'), () => search.paintCost(), { later: true });

        // The whole repaint, in one task: the frame after it shows the new design everywhere
        // in sight. The canvases are drawn before any text of the page changes, so that setting
        // their fonts does not make the browser work out the page's style in the middle.
        function repaint() {
            if (painting) {
                return;
            }
            const numbers = design.numbers();
            const pinned = baseline === null ? null : baseline.numbers;
            shown = {
                numbers,
                name: nameBox.value.trim(),
                pinned,
                pinnedName: baseline === null ? '' : baseline.name,
                rows: calls.statistics(numbers, pinned),
            };
            views.paint();
            document.body.classList.toggle('comparing', baseline !== null);
            key.paint(shown.rows, baseline !== null);
            document.body.dataset.design = numbers.join(',');
            addressHistory.show();
        }

        // Changes the controls without a repaint for each, then repaints once.
        function changeAll(change) {
            painting = true;
            try {
                change();
            } finally {
                painting = false;
            }
            repaint();
        }

        // Shows a design given as nine numbers in the reader's text form, or an input file's
        // bytes, with the reader's warnings beside the controls.
        function loadDesign(content, source) {
            const read = calls.read(content, source);
            design.show(read.numbers);
            studio.showReaderMessages(source, read.messages, (n) => design.messagesOf(n));
        }

        // The design and its name from an address's fields.
        function showDesignOf(fields) {
            if (fields.has('design')) {
                loadDesign(fields.get('design'), 'address');
            } else {
                design.show(facts.defaultNumbers);
                studio.showReaderMessages('address', [], () => null);
            }
            showName(fields.get('name') ?? '');
        }

        function showBaseline(messages = []) {
            byId('clear-baseline').disabled = baseline === null;
            byId('baseline-caption').textContent = baseline === null
                ? 'No baseline pinned: pin the design to compare the next ones with it.'
                : `Baseline ${calls.designInWords(baseline.numbers, baseline.name)}.`;
            byId('baseline-messages').replaceChildren(...messages.map((message) => {
                const line = document.createElement('p');
                line.className = message.kind;
                line.textContent = message.text;
                return line;
            }));
        }

        function pin(pinned) {
            baseline = pinned;
            showBaseline();
            shelf.paint();
            repaint();
        }

        // The baseline of an address, read as the design is, with the reader's messages.
        function baselineOf(fields) {
            if (!fields.has('baseline')) {
                return { pinned: null, messages: [] };
            }
            const read = calls.read(fields.get('baseline'), 'baseline');
            const given = fields.get('baseline-name') ?? '';
            const pinnedName = studio.shortenedName(given, facts.longestName) ?? given;
            const messages = read.messages.map(({ kind, text }) => ({ kind, text }));
            if (pinnedName !== given) {
                messages.push({ kind: 'warning', text: 'The baseline\'s name was shortened to ' +
                    `${facts.longestName} bytes, the most a name keeps.` });
            }
            return { pinned: { numbers: read.numbers, name: pinnedName.trim() }, messages };
        }

        // The slice of the address: the first of rad=, temp= and grav= it has, or Rad at its
        // default.
        function sliceOf(fields) {
            for (const dimension of [2, 1, 0]) {
                const dimensionName = studio.design.dimensions[dimension].toLowerCase();
                if (fields.has(dimensionName)) {
                    return [dimension, fields.get(dimensionName)];
                }
            }
            return [2, undefined];
        }

        // The figure of an address (figure=, or search-figure= of a link from before the search
        // took the figure weighed by), read as --best reads a figure; one it cannot take is said
        // so in its words, and the habitable share weighed instead.
        function showFigureOf(fields) {
            const given = fields.get('figure') ?? fields.get('search-figure');
            const read = given === undefined ? { column: null, message: '' }
                : calls.readBestFigure(given);
            weighed.value = read.column ?? facts.figures[0].column;
            const lines = [];
            if (read.message !== '') {
                const line = document.createElement('p');
                line.className = 'warning';
                line.textContent = 'The address\'s figure is not taken, so the page weighs by ' +
                    `${studio.figureName(facts.figures[0])} and makes it best: ${read.message}`;
                lines.push(line);
            }
            byId('figure-messages').replaceChildren(...lines);
        }

        function loadAddress() {
            const fields = studio.address.parse(location.hash);
            changeAll(() => {
                showDesignOf(fields);
                const [dimension, value] = sliceOf(fields);
                map.showSlice(dimension, value, fields.get('map') === 'difference');
                const read = baselineOf(fields);
                baseline = read.pinned;
                showBaseline(read.messages);
                showFigureOf(fields);
                sweep.show(fields.get('sweep') ?? null);
                search.showAddress(fields);
                if (fields.has('shelf')) {
                    shelf.receive(fields.get('shelf'));
                }
                shelf.paint();
            });
            addressHistory.settle();
        }

        nameBox.addEventListener('input', () => {
            const kept = keptName(nameBox.value);
            if (kept !== nameBox.value) {
                nameBox.value = kept;
            }
            clearTimeout(namePause);
            namePause = setTimeout(takeName, NAME_PAUSE_MS);
            repaint();
        });
        nameBox.addEventListener('change', takeName);
        chartTop.addEventListener('input', () => repaint());
        weighed.addEventListener('change', () => {
            byId('figure-messages').replaceChildren();
            search.figureChanged();
            repaint();
        });

        byId('pin-baseline').addEventListener('click', () =>
            pin({ numbers: design.numbers(), name }));
        byId('clear-baseline').addEventListener('click', () => pin(null));

        // The SVG documents of the chart and the map, the pictures the command line writes.
        byId('download-chart').addEventListener('click', () => studio.download(
            byId('download-chart').dataset.file,
            calls.chart(shown.numbers, shown.name, shown.pinned, shown.pinnedName, yMax()),
            'image/svg+xml'));
        byId('download-map').addEventListener('click', () => studio.download(
            byId('download-map').dataset.file, map.svg(shown), 'image/svg+xml'));

        // The way to the search from the top of the page: the address holds the design, so the
        // link scrolls rather than going to its target.
        byId('to-search').addEventListener('click', (event) => {
            event.preventDefault();
            byId('search-panel').scrollIntoView({ block: 'start' });
            byId('search-heading').focus({ preventScroll: true });
        });

        studio.watchFiles(() => ({ numbers: design.numbers(), name }),
            (bytes, source) => changeAll(() => loadDesign(bytes, source)));

        window.addEventListener('hashchange', () => {
            if (location.hash !== currentAddress()) {
                loadAddress();
            }
        });

        loadAddress();
        document.body.dataset.ready = 'true';
    }

    createHabcalcCore().then(start, (error) => {
        const message = document.createElement('p');
        message.className = 'failure';
        message.textContent = `The calculator could not start: ${error}`;
        document.querySelector('main').prepend(message);
    });
})();
