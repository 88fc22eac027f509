// "Find the best design": the player's costs (the default costs, a shipped example, or a costs
// file opened or dropped on the panel, read by the search's own reader) and a budget; the figure
// to make best; the best design within the budget, whether it is proved best, and the designs
// that come closest to it, each to load into the controls or to put on the shelf; and the
// frontier, the best design for each budget of a range, drawn as cost against the figure, whose
// points load their designs by pointer, touch or keyboard. The search runs off the page's thread
// (studio.searchRunner) with a progress bar and Cancel. The design shown is priced under the
// costs too.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    const { font: FONT, ink: INK, grid: GRID, line: LINE, chosen: CHOSEN } = studio.canvasStyle;
    // A costs file opened rides in the address as its text while it is this short; a longer one
    // would make links too long to pass on.
    const LONGEST_COSTS_IN_ADDRESS = 2000;
    const DEFAULT_COSTS = '';

    const points = (text) => `${text} ${text === '1' ? 'point' : 'points'}`;

    function niceStep(span) {
        const rough = span / 5;
        const power = 10 ** Math.floor(Math.log10(rough));
        return [1, 2, 5, 10].map((m) => m * power).find((step) => step >= rough) ?? 10 * power;
    }

    // Round values from `low` up to the first at or above `high`, so every value is under the
    // last.
    function ticksOf(low, high) {
        const step = niceStep(high - low || 1);
        const ticks = [];
        const last = Math.ceil(high / step) * step;
        for (let value = Math.floor(low / step) * step; value <= last + step / 1e6;
            value += step) {
            ticks.push(Number(value.toFixed(6)));
        }
        return ticks;
    }

    // The frontier: cost across, the figure up, each design a point, the best of each budget a
    // step from one to the next.
    function drawFrontier(canvas, designs, size, chosen, figureName) {
        const { width, height } = size;
        const context = studio.clearedContext(canvas, size);
        context.font = FONT;
        const costs = designs.map((d) => d.cost);
        const values = designs.map((d) => d.value).filter(Number.isFinite);
        const lowCost = Math.min(...costs);
        const highCost = Math.max(...costs);
        const high = Math.max(...values, 0);
        const low = Math.min(...values, 0);
        const yTicks = ticksOf(low, high || 1);
        const top = yTicks[yTicks.length - 1];
        const left = Math.max(...yTicks.map((t) => context.measureText(String(t)).width)) + 10;
        const right = width - 12;
        const upper = 20;
        const bottom = height - 30;
        const costSpan = highCost - lowCost || 1;
        const x = (cost) => left + (right - left) * (cost - lowCost) / costSpan;
        const base = yTicks[0];
        const y = (value) => bottom - (bottom - upper) * (value - base) / ((top - base) || 1);
        context.lineWidth = 1;
        context.fillStyle = INK;
        context.textAlign = 'right';
        context.textBaseline = 'middle';
        for (const tick of yTicks) {
            context.strokeStyle = tick === 0 ? INK : GRID;
            context.beginPath();
            context.moveTo(left - 3, y(tick));
            context.lineTo(right, y(tick));
            context.stroke();
            context.fillText(String(tick), left - 5, y(tick));
        }
        context.textAlign = 'center';
        context.textBaseline = 'top';
        context.strokeStyle = INK;
        for (const tick of ticksOf(lowCost, highCost)
            .filter((t) => t >= lowCost && t <= highCost)) {
            context.beginPath();
            context.moveTo(x(tick), bottom);
            context.lineTo(x(tick), bottom + 3);
            context.stroke();
            context.fillText(String(tick), x(tick), bottom + 5);
        }
        context.fillText('cost in points', (left + right) / 2, bottom + 17);
        context.textAlign = 'left';
        context.fillText(figureName, 2, 2);
        context.strokeStyle = LINE;
        context.lineWidth = 2;
        context.beginPath();
        designs.forEach((design, i) => {
            if (i === 0) {
                context.moveTo(x(design.cost), y(design.value));
            } else {
                context.lineTo(x(design.cost), y(designs[i - 1].value));
                context.lineTo(x(design.cost), y(design.value));
            }
        });
        context.lineTo(right, y(designs[designs.length - 1].value));
        context.stroke();
        context.fillStyle = LINE;
        for (const design of designs) {
            context.beginPath();
            context.arc(x(design.cost), y(design.value), 2.5, 0, 2 * Math.PI);
            context.fill();
        }
        const mark = chosen === null ? null : designs[chosen];
        if (mark) {
            context.fillStyle = CHOSEN;
            context.beginPath();
            context.arc(x(mark.cost), y(mark.value), 5, 0, 2 * Math.PI);
            context.fill();
        }
        return { x, y };
    }

    // `calls` are the core's; `runner` a studio.searchRunner; `hooks`: {current() (the design
    // shown, {numbers, name}), onLoad({numbers, name}), onSave({numbers, name}), onChange() (the
    // costs or the budget changed), onFigureChange()}.
    studio.searchView = function searchView(calls, runner, hooks) {
        const { facts } = calls;
        const panel = byId('search-panel');
        const costsChoice = byId('search-costs');
        const budgetBox = byId('search-budget');
        const figureChoice = byId('search-figure');
        const fromBox = byId('frontier-from');
        const toBox = byId('frontier-to');
        const find = byId('search-find');
        const cancelButton = byId('search-cancel');
        const progress = byId('search-progress');
        const status = byId('search-status');
        const canvas = byId('frontier-chart');
        const readout = byId('frontier-readout');
        const examples = studio.costExamples ?? [];
        // The costs chosen: {key (the choice's value), name (as messages name it), text}.
        let costs = { key: 'default', name: 'the default costs', text: DEFAULT_COSTS };
        let opened = null;  // a costs file opened or dropped, or one from a link: {name, text}
        let budgetOfCosts = null;  // the costs' own budget, as its text
        let frontier = [];
        // What the frontier shown was asked: {figure, lowest, highest, costsName}, for its SVG.
        let frontierAsked = null;
        let chosen = null;
        let layout = null;
        let found = null;  // {figure, best, proved, closest}
        let searchedFigure = figureChoice.value;  // the column of the last search

        figureChoice.replaceChildren(...facts.figures.map((figure) =>
            new Option(studio.figureName(figure), figure.column)));
        // The figure made best unless the player or the address chooses another.
        const DEFAULT_FIGURE = facts.figures[0].column;
        const addressMessages = byId('search-address-messages');
        // Tells whether a text from the address is a budget the budget box can hold.
        const budgetProbe = document.createElement('input');
        budgetProbe.type = 'number';
        const holdsBudget = (text) => {
            budgetProbe.value = text;
            return budgetProbe.value !== '';
        };
        const figureNamed = (column) => studio.figureName(
            facts.figures.find((figure) => figure.column === column) ?? facts.figures[0]);

        function showChoices() {
            const options = [new Option('The default costs', 'default')];
            for (const example of examples) {
                options.push(new Option(example.name, `example:${example.name}`));
            }
            if (opened !== null) {
                options.push(new Option(`${opened.name} (opened)`, 'opened'));
            }
            costsChoice.replaceChildren(...options);
            costsChoice.value = costs.key;
        }

        function say(element, messages) {
            element.replaceChildren(...messages.map(({ kind, text }) => {
                const line = document.createElement('p');
                line.className = kind;
                line.textContent = text;
                return line;
            }));
        }

        // Takes the costs of choice `key`, read by the reader, its messages shown; the budget box
        // takes the costs' own budget when they set one.
        function useCosts(key, { budget = null } = {}) {
            const example = examples.find((e) => `example:${e.name}` === key);
            costs = example ? { key, name: example.name, text: example.text }
                : key === 'opened' && opened !== null
                    ? { key, name: opened.name, text: opened.text }
                    : { key: 'default', name: 'the default costs', text: DEFAULT_COSTS };
            showChoices();
            const read = costs.text === DEFAULT_COSTS
                ? { read: true, budget: null, budgetText: '', messages: [] }
                : calls.readCosts(costs.text, costs.name);
            say(byId('costs-messages'), read.messages.map(({ kind, text }) => ({
                kind: kind === 'warning' ? 'warning' : 'failure', text })));
            budgetOfCosts = read.read && read.budget !== null ? read.budgetText : null;
            budgetBox.value = budget ?? budgetOfCosts ?? budgetBox.value;
            find.disabled = !read.read;
            panel.dataset.costs = costs.name;
            paintCost();
        }

        function openCosts(file) {
            file.arrayBuffer().then((buffer) => {
                opened = { name: file.name, text: new TextDecoder().decode(buffer) };
                useCosts('opened');
                hooks.onChange();
            }, () => say(byId('costs-messages'),
                [{ kind: 'failure', text: `${file.name}: could not be read` }]));
        }

        // The design shown, priced under the costs.
        function paintCost() {
            const { numbers } = hooks.current();
            const priced = calls.designCost(numbers, costs.text);
            const text = priced.cost === null
                ? `Under ${costs.name} this design is not for sale: one of its parts has no price.`
                : `Under ${costs.name} this design costs ${points(priced.costText)}` +
                    (priced.withinLimits ? '.' : ', though the costs\' limits do not allow it.');
            byId('design-cost').textContent = text;
        }

        function budgetValue() {
            const value = budgetBox.value.trim();
            return value === '' ? null : Number(value);
        }

        function designName(kind, design) {
            return `${kind} ${figureNamed(searchedFigure)} for ` +
                `${points(design.costText)}`;
        }

        function actionButton(text, label, onClick) {
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = text;
            button.setAttribute('aria-label', label);
            button.addEventListener('click', onClick);
            return button;
        }

        function load(design, kind) {
            hooks.onLoad({ numbers: design.numbers.slice(), name: designName(kind, design) });
        }

        function save(design, kind) {
            hooks.onSave({ numbers: design.numbers.slice(), name: designName(kind, design) });
        }

        function showBest(answer, closest) {
            found = { figure: answer.figure, ...answer, closest };
            const box = byId('search-result');
            box.hidden = false;
            const figureName = figureNamed(answer.figure);
            if (answer.best === null) {
                byId('best-words').textContent = answer.noBudget
                    ? 'No budget: give one, or choose costs that set one.'
                    : `Under ${costs.name}: ${answer.noDesign}.`;
                byId('best-actions').hidden = true;
                byId('closest').hidden = true;
                return;
            }
            const { best } = answer;
            byId('best-words').textContent = `${answer.proved ? 'Proved best' : 'Best found'} ` +
                `for ${figureName} within ${points(answer.budgetText)} of ${costs.name}: ` +
                `${calls.designInWords(best.numbers, '')}. It costs ${points(best.costText)}; ` +
                `${figureName} ${best.valueText}.` + (answer.proved ? '' : ' No bound holds ' +
                    'for this figure, so it is the best a search from the proved designs found, ' +
                    'not proved best.');
            byId('best-actions').hidden = false;
            const table = byId('closest');
            table.hidden = closest.length === 0;
            table.tHead.replaceChildren(table.tHead.insertRow());
            const heads = ['Cost (points)', figureName, 'Design', 'Actions'];
            for (const text of heads) {
                const cell = document.createElement('th');
                cell.scope = 'col';
                cell.textContent = text;
                table.tHead.rows[0].appendChild(cell);
            }
            table.tBodies[0].replaceChildren(...closest.map((design) => {
                const row = document.createElement('tr');
                row.dataset.design = `${design.costText} ${design.numbers.join(',')}`;
                for (const text of [design.costText, design.valueText, design.caption]) {
                    row.insertCell().textContent = text;
                }
                row.insertCell().append(
                    actionButton('Load', `Load the design for ${points(design.costText)}`,
                        () => load(design, 'closest')),
                    actionButton('Save', `Save the design for ${points(design.costText)} to ` +
                        'the shelf', () => save(design, 'closest')));
                return row;
            }));
        }

        function pointText(design) {
            return `${points(design.costText)}: ${figureNamed(searchedFigure)} ` +
                `${design.valueText} (${calls.designInWords(design.numbers, '')})`;
        }

        function showReadout() {
            const text = chosen === null ? (frontier.length === 0 ? ''
                : `${frontier.length} designs, each best for some budget; choose one to load it.`)
                : pointText(frontier[chosen]);
            readout.textContent = text;
            // The design chosen, and where each point is drawn, for the pointer and for tests.
            canvas.dataset.chosen = chosen === null ? '' : frontier[chosen].numbers.join(',');
            canvas.dataset.points = layout === null ? '[]' : JSON.stringify(frontier.map((d) =>
                [Math.round(layout.x(d.cost)), Math.round(layout.y(d.value))]));
            byId('frontier-load').disabled = chosen === null;
            byId('frontier-save').disabled = chosen === null;
        }

        let size = { width: canvas.clientWidth, height: canvas.clientHeight };
        function redraw() {
            if (frontier.length > 0 && size.width > 0) {
                layout = drawFrontier(canvas, frontier, size, chosen,
                    figureNamed(searchedFigure));
            }
            showReadout();
        }
        new ResizeObserver(([entry]) => {
            size = { width: entry.contentRect.width, height: entry.contentRect.height };
            redraw();
        }).observe(canvas);

        function showFrontier(answer, designs) {
            const box = byId('frontier-box');
            box.hidden = false;
            frontier = designs;
            chosen = null;
            byId('frontier-note').textContent = answer.provable ? (designs.length === 0
                ? 'No design within the frontier\'s budgets.' : '')
                : `The frontier is drawn only for a figure whose best can be proved, not for ` +
                    `${figureNamed(answer.figure)}.`;
            byId('frontier-chart-box').hidden = designs.length === 0;
            redraw();
            document.body.dataset.frontier = String(designs.length);
            // Each design's cost and numbers, for tests.
            canvas.dataset.designs = designs.map((design) =>
                `${design.costText} ${design.numbers.join(',')}`).join('\n');
        }

        function pointAt(event) {
            if (layout === null || frontier.length === 0) {
                return null;
            }
            const box = canvas.getBoundingClientRect();
            const px = event.clientX - box.left;
            const py = event.clientY - box.top;
            let best = 0;
            let bestDistance = Infinity;
            frontier.forEach((design, i) => {
                const distance = Math.hypot(layout.x(design.cost) - px,
                    (layout.y(design.value) - py) / 4);
                if (distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            });
            return best;
        }

        function choose(index) {
            chosen = index;
            redraw();
        }

        canvas.addEventListener('pointermove', (event) => choose(pointAt(event)));
        canvas.addEventListener('pointerdown', (event) => choose(pointAt(event)));
        canvas.addEventListener('click', (event) => {
            const index = chosen ?? pointAt(event);
            if (index !== null) {
                load(frontier[index], 'frontier');
            }
        });
        canvas.addEventListener('keydown', (event) => {
            if (frontier.length === 0) {
                return;
            }
            const point = studio.pointByKey(event, chosen, chosen ?? 0, frontier.length);
            if (point !== null) {
                event.preventDefault();
                choose(point);
            } else if ((event.key === 'Enter' || event.key === ' ') && chosen !== null) {
                event.preventDefault();
                load(frontier[chosen], 'frontier');
            }
        });
        byId('frontier-load').addEventListener('click', () => load(frontier[chosen], 'frontier'));
        byId('frontier-save').addEventListener('click', () => save(frontier[chosen], 'frontier'));
        // The picture the command line draws of the same frontier, named after the design.
        byId('download-frontier').addEventListener('click', () => studio.download(
            byId('download-frontier').dataset.file,
            calls.frontierSvg(frontier, frontierAsked.lowest, frontierAsked.highest,
                frontierAsked.figure, frontierAsked.costsName),
            'image/svg+xml'));
        byId('best-load').addEventListener('click', () => load(found.best, 'best'));
        byId('best-save').addEventListener('click', () => save(found.best, 'best'));

        function searching(on) {
            find.disabled = on;
            cancelButton.disabled = !on;
            progress.hidden = !on;
            document.body.dataset.searching = String(on);
        }

        function start() {
            const budget = budgetValue();
            if (budget !== null && !Number.isFinite(budget)) {
                status.textContent = 'The budget is not a number.';
                return;
            }
            if (budget === null && budgetOfCosts === null) {
                status.textContent = 'Give a budget: these costs set none.';
                return;
            }
            const lowest = fromBox.value.trim() === '' ? 0 : Number(fromBox.value);
            const highest = toBox.value.trim() === '' ? budget ?? Number(budgetOfCosts ?? 0)
                : Number(toBox.value);
            const figure = figureChoice.value;
            searchedFigure = figure;
            frontierAsked = { figure, lowest, highest, costsName: costs.name };
            byId('search-result').hidden = true;
            byId('frontier-box').hidden = true;
            found = null;
            frontier = [];
            delete document.body.dataset.frontier;
            delete document.body.dataset.found;
            searching(true);
            progress.value = 0;
            status.textContent = 'Searching…';
            runner.run({ costs: costs.text, figure, budget, lowest, highest }, {
                progress(done, total, where) {
                    document.body.dataset.searchWhere = where;
                    progress.max = total;
                    progress.value = done;
                    status.textContent = `Searching… ${done} of ${total} parts done` +
                        (where === 'page' ? ' (on the page\'s own thread: this browser ' +
                            'started no worker).' : '.');
                },
                best(answer, closest) {
                    showBest(answer, closest);
                    document.body.dataset.found = answer.best === null ? 'none'
                        : answer.best.numbers.join(',');
                    document.body.dataset.foundCost = answer.best?.costText ?? '';
                },
                frontier: showFrontier,
                done() {
                    searching(false);
                    status.textContent = 'Done.';
                },
                failed(text) {
                    searching(false);
                    status.textContent = `The search stopped: ${text}`;
                },
            });
        }

        find.addEventListener('click', start);
        cancelButton.addEventListener('click', () => {
            if (runner.cancel()) {
                searching(false);
                status.textContent = 'Cancelled.';
            }
        });
        costsChoice.addEventListener('change', () => {
            useCosts(costsChoice.value);
            hooks.onChange();
        });
        budgetBox.addEventListener('change', () => {
            addressMessages.replaceChildren();
            hooks.onChange();
        });
        figureChoice.value = DEFAULT_FIGURE;
        figureChoice.addEventListener('change', () => {
            addressMessages.replaceChildren();
            hooks.onFigureChange();
        });
        byId('open-costs').addEventListener('change', (event) => {
            const [file] = event.target.files;
            if (file) {
                openCosts(file);
            }
            event.target.value = '';
        });
        // A file dropped on the panel is a costs file, not a design.
        panel.addEventListener('dragover', (event) => {
            event.preventDefault();
            event.stopPropagation();
        });
        panel.addEventListener('drop', (event) => {
            event.preventDefault();
            event.stopPropagation();
            byId('drop-overlay').hidden = true;
            const [file] = event.dataTransfer?.files ?? [];
            if (file) {
                openCosts(file);
            }
        });

        showChoices();
        return {
            paintCost,
            // The costs, the budget and the figure as the address keeps them: a shipped example by
            // its name, a file opened by its text while it is short; a figure other than the
            // default.
            get addressParts() {
                const parts = [];
                if (costs.key.startsWith('example:')) {
                    parts.push(`costs=${encodeURIComponent(costs.name)}`);
                } else if (costs.key === 'opened' &&
                    encodeURIComponent(costs.text).length <= LONGEST_COSTS_IN_ADDRESS) {
                    parts.push(`costs-text=${encodeURIComponent(costs.text)}`,
                        `costs-name=${encodeURIComponent(costs.name)}`);
                }
                const budget = budgetBox.value.trim();
                if (budget !== '' && budget !== budgetOfCosts) {
                    parts.push(`budget=${encodeURIComponent(budget)}`);
                }
                if (figureChoice.value !== DEFAULT_FIGURE) {
                    parts.push(`search-figure=${encodeURIComponent(figureChoice.value)}`);
                }
                return parts;
            },
            // Shows the costs, the budget and the figure of an address's fields; a budget or a
            // figure the panel cannot take is said so, and left at its default.
            showAddress(fields) {
                const messages = [];
                const figure = fields.get('search-figure') ?? DEFAULT_FIGURE;
                const known = facts.figures.some((f) => f.column === figure);
                if (!known) {
                    messages.push(`The address's search-figure, "${figure}", names no figure, ` +
                        `so the search makes ${figureNamed(DEFAULT_FIGURE)} best.`);
                }
                figureChoice.value = known ? figure : DEFAULT_FIGURE;
                let given = fields.get('budget');
                if (given !== undefined && given.trim() !== '' && !holdsBudget(given)) {
                    messages.push(`The address's budget, "${given}", is not a number, so ` +
                        'the budget is that of the costs, if they set one.');
                    given = undefined;
                }
                say(addressMessages, messages.map((text) => ({ kind: 'warning', text })));
                showCostsOf(fields, given);
            },
            // The costs chosen ({name, text}) once the player has chosen costs or a budget, for
            // the shelf's cost column; null before.
            get chosenCosts() {
                return costs.key === 'default' && budgetBox.value.trim() === '' ? null : costs;
            },
            cancel: () => runner.cancel(),
        };

        // Shows the costs of an address's fields, with the budget `given` (or the costs' own).
        function showCostsOf(fields, given) {
            if (fields.has('costs-text')) {
                opened = { name: fields.get('costs-name') || 'costs from the link',
                    text: fields.get('costs-text') };
            }
            const example = fields.get('costs');
            const key = fields.has('costs-text') ? 'opened'
                : examples.some((e) => e.name === example) ? `example:${example}` : 'default';
            if (!fields.has('costs') && !fields.has('costs-text') && given === undefined &&
                costs.key === 'default' && key === 'default') {
                return;
            }
            useCosts(key, { budget: given ?? budgetOfCostsOf(key) });
        }

        // The budget the costs of choice `key` set, or '' when they set none.
        function budgetOfCostsOf(key) {
            const example = examples.find((e) => `example:${e.name}` === key);
            const text = example ? example.text : key === 'opened' ? opened.text : DEFAULT_COSTS;
            if (text === DEFAULT_COSTS) {
                return '';
            }
            const read = calls.readCosts(text, '');
            return read.read && read.budget !== null ? read.budgetText : '';
        }
    };
})();
