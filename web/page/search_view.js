// "Find the best design": the player's costs (the default costs, a shipped example, or a costs
// file opened or dropped on the panel, read by the search's own reader) and a budget; the figure
// to make best, the one chosen under "Weigh by"; the best design within the budget, what it is
// (proved best, every design alike, or the best found) in the command line's words, and the
// designs that come closest to it, each to load into the controls or to put on the shelf, each
// figure in the decimals that tell them apart; and the frontier (studio.frontierView). The
// fields are read as the command line reads the options that take the same values, and refused
// in its words. The search runs off the page's thread (studio.searchRunner) with a progress bar
// and Cancel; a change of the fields stops it, so an answer is only ever shown with the costs it
// was searched under. The design shown is priced under the costs too.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    // A costs file opened rides in the address as its text while it is this short; a longer one
    // would make links too long to pass on.
    const LONGEST_COSTS_IN_ADDRESS = 2000;
    const DEFAULT_COSTS = '';
    // The most characters of a costs file's name the costs' list shows; the whole is its title.
    const LONGEST_SHOWN_COSTS = 36;

    const points = (text) => `${text} ${text === '1' ? 'point' : 'points'}`;
    const sentence = (text) => `${text.charAt(0).toUpperCase()}${text.slice(1)}.`;

    // `calls` are the core's; `runner` a studio.searchRunner; `hooks`: {current() (the design
    // shown, {numbers, name}), figure() (the column of the figure weighed by, which the search
    // makes best), onLoad({numbers, name}), onSave({numbers, name}), onChange() (the costs or the
    // budget changed)}.
    studio.searchView = function searchView(calls, runner, hooks) {
        const { facts } = calls;
        const panel = byId('search-panel');
        const costsChoice = byId('search-costs');
        const budgetBox = byId('search-budget');
        const fromBox = byId('frontier-from');
        const toBox = byId('frontier-to');
        const liveOnBox = byId('search-live-on');
        const find = byId('search-find');
        const cancelButton = byId('search-cancel');
        const progress = byId('search-progress');
        const status = byId('search-status');
        const checks = byId('search-checks');
        const addressMessages = byId('search-address-messages');
        const examples = studio.costExamples ?? [];
        // The costs chosen: {key (the choice's value), name (as the address keeps it), shown (as
        // messages name it, safe to show), text, read (whether the reader could read them)}.
        const defaultCosts = { key: 'default', name: 'the default costs',
            shown: 'the default costs', text: DEFAULT_COSTS, read: true };
        let costs = defaultCosts;
        let opened = null;  // a costs file opened or dropped, or one from a link: {name, text}
        let budgetOfCosts = null;  // the costs' own budget, as its text
        let found = null;  // {best, ...}: the last answer
        let asked = null;  // what the search running or last run was asked
        let summary = '';  // the status that tells the last answer

        // The costs searched: those chosen, with the statements of the planets lived on
        // (`lines`, as the core reads the field) added; the default costs written out for them.
        function costsWith(lines) {
            if (lines === '') {
                return costs.text;
            }
            const written = costs.text === DEFAULT_COSTS
                ? examples.find((e) => e.name === 'costs.txt')?.text ?? '' : costs.text;
            return `${written}\n${lines}`;
        }

        // The costs' name, with the planets lived on when there are.
        function costsNameWith(lines) {
            const planets = lines.trim().split('\n').filter((line) => line !== '')
                .map((line) => line.replace(/^live on /, ''));
            return planets.length === 0 ? costs.shown
                : `${costs.shown}, living on ${planets.join('; ')}`;
        }

        // The search's workers start once the panel comes into sight, or when the player
        // reaches for it, so that they are ready by the time Find is pressed.
        const warmWorkers = () => {
            if (costs.read) {
                runner.warm(costs.text, { start: true });
            }
        };
        panel.addEventListener('focusin', warmWorkers, { once: true });
        panel.addEventListener('pointerenter', warmWorkers, { once: true });
        if (typeof IntersectionObserver === 'function') {
            const sight = new IntersectionObserver((entries, observer) => {
                if (entries.some((entry) => entry.isIntersecting)) {
                    observer.disconnect();
                    warmWorkers();
                }
            });
            sight.observe(panel);
        }

        const figureNamed = (column) => studio.figureName(
            facts.figures.find((figure) => figure.column === column) ?? facts.figures[0]);

        function showFigure() {
            byId('search-figure-name').textContent = figureNamed(hooks.figure());
        }

        const frontier = studio.frontierView(calls, {
            onLoad: (design, kind) => load(design, kind),
            onSave: (design, kind) => save(design, kind),
        });

        function costsOption(text, value) {
            const option = new Option(studio.abridged(text, LONGEST_SHOWN_COSTS), value);
            option.title = text;
            return option;
        }

        function showChoices() {
            const options = [costsOption('The default costs', 'default')];
            for (const example of examples) {
                options.push(costsOption(example.name, `example:${example.name}`));
            }
            if (opened !== null) {
                options.push(costsOption(`${calls.shownText(opened.name)} (opened)`, 'opened'));
            }
            costsChoice.replaceChildren(...options);
            costsChoice.value = costs.key;
            costsChoice.title = costsChoice.selectedOptions[0]?.title ?? '';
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
            const chosen = example ? { key, name: example.name, text: example.text }
                : key === 'opened' && opened !== null
                    ? { key, name: opened.name, text: opened.text } : null;
            costs = chosen === null ? defaultCosts
                : { ...chosen, shown: calls.shownText(chosen.name), read: true };
            showChoices();
            const read = costs.text === DEFAULT_COSTS
                ? { read: true, budget: null, budgetText: '', messages: [] }
                : calls.readCosts(costs.text, costs.shown);
            costs.read = read.read;
            say(byId('costs-messages'), read.messages.map(({ kind, text }) => ({
                kind: kind === 'warning' ? 'warning' : 'failure', text })));
            budgetOfCosts = read.read && read.budget !== null ? read.budgetText : null;
            budgetBox.value = budget ?? budgetOfCosts ?? budgetBox.value;
            find.disabled = !read.read || runner.running;
            panel.dataset.costs = costs.shown;
            paintCost();
            check();
        }

        // A costs file's bytes, read as the calculator's readers read a file (a UTF-16 file as
        // the console reads it).
        function openCosts(file) {
            file.arrayBuffer().then((buffer) => {
                stopFor('costs');
                opened = { name: file.name, text: calls.fileText(new Uint8Array(buffer)) };
                useCosts('opened');
                hooks.onChange();
            }, () => say(byId('costs-messages'), [{ kind: 'failure',
                text: `${calls.shownText(file.name)}: could not be read` }]));
        }

        // The design shown, priced under the costs; nothing when the costs could not be read,
        // whose failure says all there is.
        function paintCost() {
            const element = byId('design-cost');
            if (!costs.read) {
                element.textContent = '';
                return;
            }
            runner.warm(costs.text);
            const { numbers } = hooks.current();
            const living = calls.readLiveOn(liveOnBox.value);
            const priced = calls.designCost(numbers,
                costsWith(living.message === '' ? living.lines : ''));
            element.textContent = priced.cost === null
                ? `Under ${costs.shown} this design is not for sale: one of its parts has no ` +
                    'price.'
                : `Under ${costs.shown} this design costs ${points(priced.costText)}` +
                    (priced.withinLimits ? '.' : ', though the costs\' limits do not allow it.');
        }

        // The question the fields ask, each value read as the command line reads its option:
        // {budget (points, null for the costs' own), lowest, highest, figure}; null when a value
        // cannot be read, each such value's message said under the fields and its boxes marked.
        // A budget left out where the costs set none is only missed when Find is pressed.
        function check({ finding = false } = {}) {
            const faults = [];
            const budgetText = budgetBox.value.trim();
            let budget = null;
            if (budgetText !== '') {
                const read = calls.readBudget(budgetText);
                budget = read.points;
                if (read.message !== '') {
                    faults.push({ boxes: [budgetBox], text: read.message });
                }
            } else if (budgetOfCosts === null && finding) {
                faults.push({ boxes: [budgetBox], text: 'Give a budget: these costs set none.' });
            }
            // The frontier's ends as one range, so that they are refused as --frontier refuses
            // them, the first above the last included; its end is the budget unless given.
            const highestText = toBox.value.trim() || budgetText || budgetOfCosts;
            let range = null;
            if (highestText !== null && (toBox.value.trim() !== '' || faults.length === 0)) {
                range = calls.readBudgetRange(`${fromBox.value.trim() || '0'}:${highestText}`);
                if (range.message !== '') {
                    faults.push({ boxes: [fromBox, toBox], text: range.message });
                }
            }
            const living = calls.readLiveOn(liveOnBox.value);
            if (living.message !== '') {
                faults.push({ boxes: [liveOnBox], text: living.message });
            }
            for (const box of [budgetBox, fromBox, toBox, liveOnBox]) {
                if (faults.some((fault) => fault.boxes.includes(box))) {
                    box.setAttribute('aria-invalid', 'true');
                } else {
                    box.removeAttribute('aria-invalid');
                }
            }
            say(checks, faults.map(({ text }) => ({ kind: 'failure', text })));
            if (faults.length > 0 || range === null) {
                return null;
            }
            return { budget, lowest: range.lowest, lowestGiven: fromBox.value.trim() !== '',
                highest: range.highest, figure: hooks.figure(), liveOn: living.lines };
        }

        function designName(kind, design) {
            return `${kind} ${figureNamed(asked.figure)} for ${points(design.costText)}`;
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

        // What the status says of an answer, as the answer itself says it.
        function summaryOf(answer) {
            if (answer.best === null) {
                return answer.noBudget ? 'No budget: give one, or choose costs that set one.'
                    : sentence(answer.noDesign);
            }
            return `${answer.proved ? 'Proved best' : 'Best found'} within ` +
                `${points(answer.budgetText)}: ${points(answer.best.costText)}, ` +
                `${figureNamed(answer.figure)} ${answer.best.valueText}.`;
        }

        // The designs that come closest, as a table; on a phone its rows stand one under
        // another (studio.css), so its parts keep their roles and each cell its heading.
        function showClosest(closest, figureName) {
            const table = byId('closest');
            table.hidden = closest.length === 0;
            const heads = ['Cost (points)', figureName, 'Design', 'Actions'];
            const head = document.createElement('tr');
            head.setAttribute('role', 'row');
            for (const text of heads) {
                const cell = document.createElement('th');
                cell.scope = 'col';
                cell.setAttribute('role', 'columnheader');
                cell.textContent = text;
                head.appendChild(cell);
            }
            table.tHead.replaceChildren(head);
            table.tBodies[0].replaceChildren(...closest.map((design) => {
                const row = document.createElement('tr');
                row.setAttribute('role', 'row');
                row.dataset.design = `${design.costText} ${design.numbers.join(',')}`;
                [design.costText, design.valueText, design.caption].forEach((text, i) => {
                    const cell = row.insertCell();
                    cell.setAttribute('role', 'cell');
                    cell.dataset.label = heads[i];
                    cell.textContent = text;
                });
                const actions = row.insertCell();
                actions.setAttribute('role', 'cell');
                actions.className = 'row-actions';
                actions.append(
                    actionButton('Load', `Load the design for ${points(design.costText)}`,
                        () => load(design, 'closest')),
                    actionButton('Save', `Save the design for ${points(design.costText)} to ` +
                        'the shelf', () => save(design, 'closest')));
                return row;
            }));
        }

        function showBest(answer, closest) {
            found = { ...answer, closest };
            byId('search-result').hidden = false;
            const figureName = figureNamed(answer.figure);
            if (answer.best === null) {
                byId('best-meaning').textContent = '';
                byId('best-words').textContent = answer.noBudget
                    ? 'No budget: give one, or choose costs that set one.'
                    : `Under ${asked.costsName}: ${answer.noDesign}.`;
                byId('best-actions').hidden = true;
                byId('closest').hidden = true;
                return;
            }
            const { best } = answer;
            byId('best-words').textContent = `${answer.proved ? 'Proved best' : 'Best found'} ` +
                `for ${figureName} within ${points(answer.budgetText)} of ${asked.costsName}: ` +
                `${calls.designInWords(best.numbers, '')}. It costs ${points(best.costText)}; ` +
                `${figureName} ${best.valueText}.`;
            byId('best-meaning').textContent = answer.meaning;
            byId('best-actions').hidden = false;
            showClosest(closest, figureName);
        }

        // The answer brought into sight, under the status that sums it up, and given the focus,
        // unless the player has gone on to something else while the search ran.
        function bringAnswerIntoSight() {
            const here = document.activeElement;
            if (here !== null && here !== document.body && !panel.contains(here)) {
                return;
            }
            status.scrollIntoView({ block: 'start' });
            byId('result-heading').focus({ preventScroll: true });
        }

        // The frontier put together from its parts: each figure in the decimals that tell the
        // whole frontier's designs apart, and what the answer is under it, as the command line
        // says them.
        function showFrontier(answer, designs) {
            const words = calls.frontierWords(designs.map((design) => design.value), asked.figure,
                asked.highest, answer.allAlike);
            const told = designs.map((design, i) => ({ ...design, valueText: words.texts[i] }));
            frontier.show({ figure: asked.figure, figureName: figureNamed(asked.figure),
                lowest: asked.lowest, lowestGiven: asked.lowestGiven, highest: asked.highest,
                costsName: asked.costsName },
            told, answer.provable ? (designs.length === 0
                ? 'No design within the frontier\'s budgets.' : words.meaning)
                : `The frontier is drawn only for a figure whose best can be proved, not for ` +
                    `${figureNamed(answer.figure)}.`);
            document.body.dataset.frontier = String(designs.length);
        }

        function searching(on) {
            find.disabled = on || !costs.read;
            cancelButton.disabled = !on;
            progress.hidden = !on;
            document.body.dataset.searching = String(on);
        }

        // Stops a search that is running, since `what` changed: its answer would not be the
        // answer to what the fields now ask.
        function stopFor(what) {
            if (runner.cancel()) {
                searching(false);
                status.textContent = `Stopped: the ${what} changed. Find searches again.`;
            }
        }

        function start() {
            const question = check({ finding: true });
            if (question === null) {
                status.textContent = 'Not searched: the fields above say what to change.';
                return;
            }
            asked = { ...question, costsName: costsNameWith(question.liveOn),
                costsText: costsWith(question.liveOn) };
            byId('search-result').hidden = true;
            frontier.hide();
            found = null;
            summary = '';
            delete document.body.dataset.frontier;
            delete document.body.dataset.found;
            searching(true);
            progress.max = 1;
            progress.value = 0;
            status.textContent = 'Searching…';
            runner.run({ costs: asked.costsText, figure: asked.figure, budget: asked.budget,
                lowest: asked.lowest, highest: asked.highest }, {
                progress(done, total, where, doing) {
                    document.body.dataset.searchWhere = where;
                    progress.max = total;
                    progress.value = done;
                    status.textContent = `Searching… ${done} of ${total} parts done` +
                        (doing === '' ? '' : `; ${doing}`) +
                        (where === 'page' ? ' (on the page\'s own thread: this browser ' +
                            'started no worker).' : '.');
                },
                best(answer, closest) {
                    showBest(answer, closest);
                    summary = summaryOf(answer);
                    document.body.dataset.found = answer.best === null ? 'none'
                        : answer.best.numbers.join(',');
                    document.body.dataset.foundCost = answer.best?.costText ?? '';
                    bringAnswerIntoSight();
                },
                frontier: showFrontier,
                done() {
                    searching(false);
                    status.textContent = summary;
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
            stopFor('costs');
            useCosts(costsChoice.value);
            hooks.onChange();
        });
        budgetBox.addEventListener('input', () => stopFor('budget'));
        budgetBox.addEventListener('change', () => {
            addressMessages.replaceChildren();
            check();
            hooks.onChange();
        });
        for (const box of [fromBox, toBox]) {
            box.addEventListener('input', () => stopFor('frontier\'s budgets'));
            box.addEventListener('change', () => check());
        }
        liveOnBox.addEventListener('input', () => stopFor('planets lived on'));
        liveOnBox.addEventListener('change', () => {
            check();
            paintCost();
            hooks.onChange();
        });
        // The figure is chosen under "Weigh by", with the controls: the link leads there.
        byId('to-weigh').addEventListener('click', (event) => {
            event.preventDefault();
            byId('weigh-figure').scrollIntoView({ block: 'center' });
            byId('weigh-figure').focus({ preventScroll: true });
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
        byId('best-load').addEventListener('click', () => load(found.best, 'best'));
        byId('best-save').addEventListener('click', () => save(found.best, 'best'));

        showChoices();
        showFigure();
        return {
            paintCost,
            // The figure weighed by changed: a search running for the one before is stopped.
            figureChanged() {
                stopFor('figure');
                showFigure();
            },
            // The costs and the budget as the address keeps them: a shipped example by its name,
            // a file opened by its text while it is short.
            get addressParts() {
                const parts = [];
                if (costs.key.startsWith('example:')) {
                    parts.push(`costs=${encodeURIComponent(costs.name)}`);
                } else if (costs.key === 'opened' &&
                    costs.text.length <= LONGEST_COSTS_IN_ADDRESS) {
                    // Escaped only when it can fit: a long text is escaped no shorter.
                    const escaped = encodeURIComponent(costs.text);
                    if (escaped.length <= LONGEST_COSTS_IN_ADDRESS) {
                        parts.push(`costs-text=${escaped}`,
                            `costs-name=${encodeURIComponent(costs.name)}`);
                    }
                }
                const budget = budgetBox.value.trim();
                if (budget !== '' && budget !== budgetOfCosts) {
                    parts.push(`budget=${encodeURIComponent(budget)}`);
                }
                const living = liveOnBox.value.trim();
                if (living !== '') {
                    parts.push(`live-on=${encodeURIComponent(living)}`);
                }
                return parts;
            },
            // Shows the costs and the budget of an address's fields, each read as the command
            // line reads it; one it cannot take is said so in its words, and left at its default.
            // The figure is the page's (figure=), already chosen.
            showAddress(fields) {
                stopFor('address');
                showFigure();
                const messages = [];
                let given = fields.get('budget');
                if (given !== undefined && given.trim() !== '') {
                    const read = calls.readBudget(given.trim());
                    if (read.message !== '') {
                        messages.push('The address\'s budget is not taken, so the budget is ' +
                            `that of the costs, if they set one: ${read.message}`);
                        given = undefined;
                    }
                }
                const example = fields.get('costs');
                if (example !== undefined && !fields.has('costs-text') &&
                    !examples.some((e) => e.name === example)) {
                    messages.push(`The address's costs, "${calls.shownText(example)}", are ` +
                        'none of the shipped costs files (' +
                        `${examples.map((e) => e.name).join(', ')}), so the search uses the ` +
                        'default costs.');
                }
                say(addressMessages, messages.map((text) => ({ kind: 'warning', text })));
                liveOnBox.value = fields.get('live-on') ?? '';
                showCostsOf(fields, given);
            },
            // The costs chosen ({name (safe to show), text}) once the player has chosen costs or
            // a budget, for the shelf's cost column; null before.
            get chosenCosts() {
                return costs.key === 'default' && budgetBox.value.trim() === '' ? null
                    : { name: costs.shown, text: costs.text };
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
                check();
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
