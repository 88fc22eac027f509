// The design page: the controls hold the design, and every change runs the calculator's core
// (compiled to WebAssembly) and repaints the chart, the figures and the map in the same task.
// A classic script rather than a module, so the page also works opened from the file system.
'use strict';

(() => {
    const DIMENSIONS = ['Grav', 'Temp', 'Rad'];
    const NUMBER_COUNT = 9;
    const FIRST_AMOUNT = 6;
    const DEFAULT_NUMBERS = [30, 70, 30, 70, 30, 70, 0, 0, 0];
    const GRID_FIRST = 1;
    const GRID_LAST = 99;
    const SCALE_MAX = 100;
    const AMOUNT_MAX = 32767;
    const ADDRESS_DELAY_MS = 150;

    const byId = (id) => document.getElementById(id);

    // ---- The core: nine 16-bit numbers in, texts out (each malloc'd, freed here).

    function coreCalls(core) {
        function withNumbers(numbers, use) {
            if (numbers === null) {
                return use(0);
            }
            const address = core._malloc(NUMBER_COUNT * 2);
            core.HEAP16.set(numbers, address >> 1);
            try {
                return use(address);
            } finally {
                core._free(address);
            }
        }
        function withText(text, use) {
            const size = core.lengthBytesUTF8(text) + 1;
            const address = core._malloc(size);
            core.stringToUTF8(text, address, size);
            try {
                return use(address);
            } finally {
                core._free(address);
            }
        }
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
        return {
            statistics(numbers, baseline) {
                return JSON.parse(withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    takeText(core._habcalc_statistics_json(n, b)))));
            },
            chart(numbers, name, baseline, baselineName, yMaxPercent) {
                return withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    withText(name, (nm) => withText(baselineName, (bn) =>
                        takeText(core._habcalc_chart_svg(n, nm, b, bn, yMaxPercent))))));
            },
            map(numbers, rad, name) {
                return withNumbers(numbers, (n) => withText(name, (nm) =>
                    takeText(core._habcalc_map_svg(n, rad, nm))));
            },
            explain(numbers, grav, temp, rad) {
                return withNumbers(numbers, (n) =>
                    takeText(core._habcalc_explain_planet(n, grav, temp, rad)));
            },
            // The reader's numbers and warnings for an input file's text.
            read(text) {
                const address = core._malloc(NUMBER_COUNT * 2);
                try {
                    const warnings = withText(text, (t) =>
                        takeText(core._habcalc_read_input(t, address)));
                    const numbers = Array.from(
                        core.HEAP16.subarray(address >> 1, (address >> 1) + NUMBER_COUNT));
                    return { numbers, warnings: warnings === '' ? [] : warnings.split('\n') };
                } finally {
                    core._free(address);
                }
            },
            // Six bounds (-1, -1 when immune) and three amounts, as the calculator builds them.
            profile(numbers) {
                const address = core._malloc(NUMBER_COUNT * 4);
                try {
                    withNumbers(numbers, (n) => core._habcalc_profile_of(n, address));
                    return Array.from(
                        core.HEAP32.subarray(address >> 2, (address >> 2) + NUMBER_COUNT));
                } finally {
                    core._free(address);
                }
            },
        };
    }

    // ---- Controls.

    const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

    // A slider and a number box that edit one whole number together.
    function linkedNumber(slider, box, low, high, onChange) {
        const control = {
            get value() {
                return clamp(Math.round(Number(box.value) || 0), low, high);
            },
            set value(v) {
                box.value = String(v);
                slider.value = String(clamp(v, Number(slider.min), Number(slider.max)));
            },
            set disabled(d) {
                slider.disabled = d;
                box.disabled = d;
            },
        };
        slider.addEventListener('input', () => {
            box.value = slider.value;
            onChange(control);
        });
        box.addEventListener('input', () => {
            if (box.value === '') {
                return;
            }
            slider.value = String(clamp(Number(box.value), Number(slider.min), Number(slider.max)));
            onChange(control);
        });
        box.addEventListener('change', () => {
            control.value = control.value;
            onChange(control);
        });
        return control;
    }

    function buildDimension(index, onChange) {
        const name = DIMENSIONS[index];
        const id = name.toLowerCase();
        const fragment = byId('dimension-template').content.cloneNode(true);
        const fieldset = fragment.querySelector('fieldset');
        fieldset.querySelector('legend').textContent = name;
        const part = (role) => fieldset.querySelector(`[data-role="${role}"]`);
        for (const role of ['immune', 'low', 'high', 'amount', 'off', 'low-slider',
            'high-slider', 'amount-slider']) {
            part(role).id = `${id}-${role}`;
        }
        for (const label of fieldset.querySelectorAll('label[data-for]')) {
            label.htmlFor = `${id}-${label.dataset.for}`;
        }
        part('low-slider').setAttribute('aria-label', `${name} lower bound (slider)`);
        part('high-slider').setAttribute('aria-label', `${name} upper bound (slider)`);
        part('amount-slider').setAttribute('aria-label', `${name} terraforming (slider)`);
        part('low').setAttribute('aria-label', `${name} lower bound`);
        part('high').setAttribute('aria-label', `${name} upper bound`);
        part('amount').setAttribute('aria-label', `${name} terraforming amount`);
        part('immune').setAttribute('aria-label', `${name} immune`);
        part('off').setAttribute('aria-label', `${name} terraforming off`);

        const immune = part('immune');
        const off = part('off');
        // Moving one bound past the other carries the other along, so "lower" stays lower.
        const low = linkedNumber(part('low-slider'), part('low'), 0, SCALE_MAX, () => {
            if (low.value > high.value) {
                high.value = low.value;
            }
            onChange();
        });
        const high = linkedNumber(part('high-slider'), part('high'), 0, SCALE_MAX, () => {
            if (high.value < low.value) {
                low.value = high.value;
            }
            onChange();
        });
        const amount = linkedNumber(part('amount-slider'), part('amount'), 0, AMOUNT_MAX,
                                    onChange);
        const showSwitches = () => {
            low.disabled = immune.checked;
            high.disabled = immune.checked;
            amount.disabled = off.checked;
            fieldset.classList.toggle('is-immune', immune.checked);
        };
        immune.addEventListener('change', () => {
            showSwitches();
            onChange();
        });
        off.addEventListener('change', () => {
            showSwitches();
            onChange();
        });

        return {
            fragment,
            // This dimension's bound pair and amount as an input file holds them.
            numbers() {
                const bounds = immune.checked ? [-1, -1] : [low.value, high.value];
                return { bounds, amount: off.checked ? -1 : amount.value };
            },
            // Shows a profile's range (low -1 when immune) and amount (negative when off).
            show(rangeLow, rangeHigh, terraform) {
                immune.checked = rangeLow < 0;
                if (rangeLow >= 0) {
                    low.value = rangeLow;
                    high.value = rangeHigh;
                } else if (part('low').value === '') {
                    low.value = DEFAULT_NUMBERS[2 * index];
                    high.value = DEFAULT_NUMBERS[2 * index + 1];
                }
                off.checked = terraform < 0;
                if (terraform >= 0) {
                    amount.value = terraform;
                } else if (part('amount').value === '') {
                    amount.value = 0;
                }
                showSwitches();
            },
        };
    }

    // ---- The address: design=<nine numbers>, and optionally name, rad and a baseline.

    function addressOf(state) {
        const parts = [`design=${state.numbers.join(',')}`];
        if (state.name !== '') {
            parts.push(`name=${encodeURIComponent(state.name)}`);
        }
        parts.push(`rad=${state.rad}`);
        if (state.baseline !== null) {
            parts.push(`baseline=${state.baseline.numbers.join(',')}`);
            if (state.baseline.name !== '') {
                parts.push(`baseline-name=${encodeURIComponent(state.baseline.name)}`);
            }
        }
        return `#${parts.join('&')}`;
    }

    function parseAddress(hash) {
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
    }

    function inputFileText(numbers) {
        const pair = (i) => `${numbers[i]} ${numbers[i + 1]}`;
        return `Grav ${pair(0)}\nTemp ${pair(2)}\nRad ${pair(4)}\n` +
            `Terra ${numbers.slice(FIRST_AMOUNT).join(' ')}\n`;
    }

    // ---- The page.

    function start(core) {
        const calls = coreCalls(core);
        const nameBox = byId('design-name');
        const chartTop = byId('chart-top');
        const mapElement = byId('map');
        const explanation = byId('explanation');
        const statistics = byId('statistics');
        const messages = byId('reader-messages');
        let baseline = null;  // {numbers, name} once pinned
        let selected = { grav: 50, temp: 50 };
        let pointed = null;  // the planet under the pointer, if any
        let painting = false;

        const dimensions = DIMENSIONS.map((_, i) => buildDimension(i, () => repaint()));
        const container = byId('dimensions');
        for (const dimension of dimensions) {
            container.appendChild(dimension.fragment);
        }
        const rad = linkedNumber(byId('map-rad-slider'), byId('map-rad'), GRID_FIRST, GRID_LAST,
                                 () => repaint());

        function designNumbers() {
            const numbers = [];
            const amounts = [];
            for (const dimension of dimensions) {
                const { bounds, amount } = dimension.numbers();
                numbers.push(...bounds);
                amounts.push(amount);
            }
            return numbers.concat(amounts);
        }

        function showNumbers(numbers) {
            const profile = calls.profile(numbers);
            dimensions.forEach((dimension, i) =>
                dimension.show(profile[2 * i], profile[2 * i + 1], profile[FIRST_AMOUNT + i]));
        }

        function showMessages(source, warnings) {
            messages.replaceChildren();
            for (const warning of warnings) {
                const line = document.createElement('p');
                line.className = 'warning';
                line.textContent = `${source}: ${warning}; it and the numbers after it keep their defaults.`;
                messages.appendChild(line);
            }
        }

        // One table per console section, so they can sit side by side on a wide window.
        function statisticsTable(section) {
            const table = document.createElement('table');
            table.className = 'statistics';
            const caption = document.createElement('caption');
            caption.textContent = section === '' ? 'Averages' : section.replace(/:$/, '');
            table.appendChild(caption);
            const head = table.createTHead().insertRow();
            for (const [text, compare] of [['Figure', false], ['Design', false],
                ['Baseline', true], ['Change', true]]) {
                const cell = document.createElement('th');
                cell.scope = 'col';
                cell.textContent = text;
                if (compare) {
                    cell.className = 'compare';
                }
                head.appendChild(cell);
            }
            return table;
        }

        // A difference that rounds to zero carries a sign too ("+0.00%"), so the colour follows
        // its value, not its sign.
        function markChange(cell, difference) {
            const change = parseFloat(difference);
            cell.classList.toggle('up', change > 0);
            cell.classList.toggle('down', change < 0);
        }

        // Only the texts change from one design to the next, so they are put into the rows in
        // place; the tables are built when the rows change (first paint).
        function updateStatistics(rows) {
            const lines = statistics.querySelectorAll('tr[data-label]');
            if (lines.length !== rows.length ||
                rows.some((row, i) => lines[i].dataset.label !== row.label)) {
                return false;
            }
            rows.forEach((row, i) => {
                const cells = lines[i].cells;
                for (const [index, field] of [[1, 'value'], [2, 'baseline'], [3, 'difference']]) {
                    if (cells[index].textContent !== row[field]) {
                        cells[index].textContent = row[field];
                    }
                }
                markChange(cells[3], row.difference);
            });
            return true;
        }

        function paintStatistics(rows) {
            if (updateStatistics(rows)) {
                return;
            }
            const tables = document.createDocumentFragment();
            let body = null;
            let section = null;
            for (const row of rows) {
                if (row.section !== section) {
                    section = row.section;
                    const table = statisticsTable(section);
                    body = table.createTBody();
                    tables.appendChild(table);
                }
                const line = body.insertRow();
                line.dataset.label = row.label;
                const label = document.createElement('th');
                label.scope = 'row';
                label.textContent = row.label;
                line.appendChild(label);
                for (const field of ['value', 'baseline', 'difference']) {
                    const cell = line.insertCell();
                    cell.className = field === 'value' ? 'value' : `${field} compare`;
                    cell.textContent = row[field];
                    if (field === 'difference') {
                        markChange(cell, row.difference);
                    }
                }
            }
            statistics.replaceChildren(tables);
        }

        // The grid geometry the map renderer writes on its cell group.
        function mapGrid() {
            const cells = mapElement.querySelector('[data-cell-size]');
            if (!cells) {
                return null;
            }
            return {
                svg: mapElement.querySelector('svg'),
                left: Number(cells.dataset.left),
                top: Number(cells.dataset.top),
                size: Number(cells.dataset.cellSize),
            };
        }

        function planetAt(event) {
            const grid = mapGrid();
            if (grid === null) {
                return null;
            }
            const point = grid.svg.createSVGPoint();
            point.x = event.clientX;
            point.y = event.clientY;
            const local = point.matrixTransform(grid.svg.getScreenCTM().inverse());
            const column = Math.floor((local.x - grid.left) / grid.size);
            const row = Math.floor((local.y - grid.top) / grid.size);
            const count = GRID_LAST - GRID_FIRST + 1;
            if (column < 0 || column >= count || row < 0 || row >= count) {
                return null;
            }
            return { grav: GRID_FIRST + column, temp: GRID_LAST - row };
        }

        function markPlanet(planet) {
            const grid = mapGrid();
            if (grid === null) {
                return;
            }
            let marker = grid.svg.querySelector('.cursor');
            if (marker === null) {
                marker = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
                marker.setAttribute('class', 'cursor');
                grid.svg.appendChild(marker);
            }
            marker.setAttribute('x', String(grid.left + (planet.grav - GRID_FIRST) * grid.size));
            marker.setAttribute('y', String(grid.top + (GRID_LAST - planet.temp) * grid.size));
            marker.setAttribute('width', String(grid.size));
            marker.setAttribute('height', String(grid.size));
        }

        function explainPlanet(numbers) {
            const planet = pointed ?? selected;
            markPlanet(planet);
            explanation.textContent = calls.explain(numbers, planet.grav, planet.temp, rad.value);
            explanation.dataset.planet = `${planet.grav} ${planet.temp} ${rad.value}`;
        }

        function yMax() {
            const top = Number(chartTop.value);
            return chartTop.value !== '' && top > 0 ? top : 0;
        }

        // The whole repaint, in one task: the frame after it shows the new design everywhere.
        function repaint() {
            if (painting) {
                return;
            }
            const numbers = designNumbers();
            const name = nameBox.value.trim();
            const pinned = baseline === null ? null : baseline.numbers;
            const pinnedName = baseline === null ? '' : baseline.name;
            byId('chart').innerHTML = calls.chart(numbers, name, pinned, pinnedName, yMax());
            paintStatistics(calls.statistics(numbers, pinned));
            mapElement.innerHTML = calls.map(numbers, rad.value, name);
            explainPlanet(numbers);
            document.body.classList.toggle('comparing', baseline !== null);
            document.body.dataset.design = numbers.join(',');
            showAddress(addressOf({ numbers, name, rad: rad.value, baseline }));
        }

        // The browser takes its time to change the address, so while the design keeps changing
        // (a slider dragged) it is changed once things settle, not on every frame.
        let addressTimer = 0;
        function showAddress(address) {
            clearTimeout(addressTimer);
            addressTimer = setTimeout(() => {
                if (location.hash !== address) {
                    history.replaceState(null, '', address);
                }
            }, ADDRESS_DELAY_MS);
        }

        // Shows a design given as nine numbers in the reader's text form, with its warnings.
        function loadDesign(text, source) {
            const read = calls.read(text);
            showNumbers(read.numbers);
            showMessages(source, read.warnings);
            return read.numbers;
        }

        function loadAddress() {
            const fields = parseAddress(location.hash);
            painting = true;
            try {
                if (fields.has('design')) {
                    loadDesign(fields.get('design'), 'address');
                } else {
                    showNumbers(DEFAULT_NUMBERS);
                }
                nameBox.value = fields.get('name') ?? '';
                const radValue = Number(fields.get('rad'));
                rad.value = Number.isInteger(radValue) && radValue >= GRID_FIRST &&
                    radValue <= GRID_LAST ? radValue : 50;
                baseline = fields.has('baseline')
                    ? { numbers: calls.read(fields.get('baseline')).numbers,
                        name: fields.get('baseline-name') ?? '' }
                    : null;
                showBaseline();
            } finally {
                painting = false;
            }
            repaint();
        }

        function showBaseline() {
            byId('clear-baseline').disabled = baseline === null;
            byId('baseline-caption').textContent = baseline === null
                ? 'No baseline pinned.'
                : `Baseline: ${baseline.name === '' ? '' : `${baseline.name}, `}` +
                    `numbers ${baseline.numbers.join(' ')}.`;
        }

        function readFile(file) {
            file.text().then((text) => {
                painting = true;
                try {
                    loadDesign(text, file.name);
                } finally {
                    painting = false;
                }
                repaint();
            }, () => showMessages(file.name, ['could not be read']));
        }

        nameBox.addEventListener('input', () => repaint());
        chartTop.addEventListener('input', () => repaint());

        byId('pin-baseline').addEventListener('click', () => {
            baseline = { numbers: designNumbers(), name: nameBox.value.trim() };
            showBaseline();
            repaint();
        });
        byId('clear-baseline').addEventListener('click', () => {
            baseline = null;
            showBaseline();
            repaint();
        });

        byId('download').addEventListener('click', () => {
            const blob = new Blob([inputFileText(designNumbers())], { type: 'text/plain' });
            const link = document.createElement('a');
            link.href = URL.createObjectURL(blob);
            link.download = 'input.txt';
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 0);
        });

        byId('open-file').addEventListener('change', (event) => {
            const [file] = event.target.files;
            if (file) {
                readFile(file);
            }
            event.target.value = '';
        });

        const overlay = byId('drop-overlay');
        const carriesFiles = (event) => Array.from(event.dataTransfer?.types ?? []).includes('Files');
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

        mapElement.addEventListener('pointermove', (event) => {
            const planet = planetAt(event);
            const changed = planet === null ? pointed !== null
                : pointed === null || planet.grav !== pointed.grav || planet.temp !== pointed.temp;
            pointed = planet;
            if (changed) {
                explainPlanet(designNumbers());
            }
        });
        mapElement.addEventListener('pointerleave', () => {
            pointed = null;
            explainPlanet(designNumbers());
        });
        mapElement.addEventListener('click', (event) => {
            const planet = planetAt(event);
            if (planet !== null) {
                selected = planet;
                explainPlanet(designNumbers());
            }
        });
        mapElement.addEventListener('keydown', (event) => {
            const step = event.shiftKey ? 10 : 1;
            const moves = {
                ArrowLeft: [-step, 0], ArrowRight: [step, 0],
                ArrowUp: [0, step], ArrowDown: [0, -step],
            };
            const move = moves[event.key];
            if (!move) {
                return;
            }
            event.preventDefault();
            pointed = null;
            selected = {
                grav: clamp(selected.grav + move[0], GRID_FIRST, GRID_LAST),
                temp: clamp(selected.temp + move[1], GRID_FIRST, GRID_LAST),
            };
            explainPlanet(designNumbers());
        });

        window.addEventListener('hashchange', () => {
            if (location.hash !== addressOf({
                numbers: designNumbers(), name: nameBox.value.trim(), rad: rad.value, baseline,
            })) {
                loadAddress();
            }
        });

        loadAddress();
        document.body.dataset.ready = 'true';
    }

    createHabcalcCore().then(start, (error) => {
        const message = document.createElement('p');
        message.className = 'warning';
        message.textContent = `The calculator could not start: ${error}`;
        document.querySelector('main').prepend(message);
    });
})();
