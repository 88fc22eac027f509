// The design page: the controls hold the design, and every change runs the calculator's core
// (compiled to WebAssembly) and repaints, in the same task, the key figures and the views in
// sight, the chart and the map; just after that frame, while the browser is idle, what each
// step of each number is worth, the sweep when one is open, the planet's explanation and the
// table of figures. A view out of sight is painted when it comes into sight
// (studio.visibleViews). Classic scripts rather than modules, so the page also works opened from
// the file system; they share their parts through one object, window.habcalcStudio, and this
// one, loaded last, puts them together once the core has started.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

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
        const shelf = studio.shelfView(calls, {
            current: () => ({ numbers: design.numbers(), name: nameBox.value.trim() }),
            baseline: () => baseline,
            onLoad: (saved) => changeAll(() => {
                design.show(saved.numbers);
                nameBox.value = saved.name;
                studio.showReaderMessages('shelf', [], () => null);
            }),
            onPin: (saved) => pin({ numbers: saved.numbers, name: saved.name }),
            onChange: () => showAddress(),
        });

        function yMax() {
            const top = Number(chartTop.value);
            return chartTop.value !== '' && top > 0 ? top : 0;
        }

        function currentAddress(numbers) {
            const { fixed, value } = map.slice;
            return studio.address.of({
                numbers,
                name: nameBox.value.trim(),
                slice: { dimension: studio.design.dimensions[fixed], value },
                baseline,
                difference: map.showingDifference,
                figure: weighed.selectedIndex === 0 ? '' : figure(),
                sweep: sweep.column,
                shelf: shelf.shared,
            });
        }

        function showAddress() {
            studio.address.show(currentAddress(design.numbers()));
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
        views.add(byId('statistics'), () => statistics.paint(shown.rows), { later: true });

        // The whole repaint, in one task: the frame after it shows the new design everywhere
        // in sight.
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
            document.body.classList.toggle('comparing', baseline !== null);
            key.paint(shown.rows, baseline !== null);
            views.paint();
            document.body.dataset.design = numbers.join(',');
            studio.address.show(currentAddress(numbers));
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

        // Shows a design given as nine numbers in the reader's text form, with its warnings.
        function loadDesign(text, source) {
            const read = calls.read(text, source);
            design.show(read.numbers);
            studio.showReaderMessages(source, read.messages, (n) => design.messagesOf(n));
        }

        function showBaseline() {
            byId('clear-baseline').disabled = baseline === null;
            byId('baseline-caption').textContent = baseline === null
                ? 'No baseline pinned: pin the design to compare the next ones with it.'
                : `Baseline ${calls.designInWords(baseline.numbers, baseline.name)}.`;
        }

        function pin(pinned) {
            baseline = pinned;
            showBaseline();
            shelf.paint();
            repaint();
        }

        // The slice of the address: the first of rad=, temp= and grav= it has, or Rad at its
        // default.
        function sliceOf(fields) {
            for (const dimension of [2, 1, 0]) {
                const name = studio.design.dimensions[dimension].toLowerCase();
                if (fields.has(name)) {
                    return [dimension, fields.get(name)];
                }
            }
            return [2, undefined];
        }

        function loadAddress() {
            const fields = studio.address.parse(location.hash);
            changeAll(() => {
                if (fields.has('design')) {
                    loadDesign(fields.get('design'), 'address');
                } else {
                    design.show(facts.defaultNumbers);
                    studio.showReaderMessages('address', [], () => null);
                }
                nameBox.value = fields.get('name') ?? '';
                const [dimension, value] = sliceOf(fields);
                map.showSlice(dimension, value, fields.get('map') === 'difference');
                baseline = fields.has('baseline')
                    ? { numbers: calls.read(fields.get('baseline')).numbers,
                        name: fields.get('baseline-name') ?? '' }
                    : null;
                showBaseline();
                weighed.value = facts.figures.some((f) => f.column === fields.get('figure'))
                    ? fields.get('figure') : facts.figures[0].column;
                sweep.show(fields.get('sweep') ?? null);
                if (fields.has('shelf')) {
                    shelf.receive(fields.get('shelf'));
                }
                shelf.paint();
            });
        }

        nameBox.addEventListener('input', () => repaint());
        chartTop.addEventListener('input', () => repaint());
        weighed.addEventListener('change', () => repaint());

        byId('pin-baseline').addEventListener('click', () =>
            pin({ numbers: design.numbers(), name: nameBox.value.trim() }));
        byId('clear-baseline').addEventListener('click', () => pin(null));

        // The SVG documents of the chart and the map, the pictures the command line writes.
        byId('download-chart').addEventListener('click', () => studio.download('chart.svg',
            calls.chart(shown.numbers, shown.name, shown.pinned, shown.pinnedName, yMax()),
            'image/svg+xml'));
        byId('download-map').addEventListener('click', () => studio.download('map.svg',
            map.svg(shown), 'image/svg+xml'));

        studio.watchFiles(() => design.numbers(),
            (text, source) => changeAll(() => loadDesign(text, source)));

        window.addEventListener('hashchange', () => {
            if (location.hash !== currentAddress(design.numbers())) {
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
