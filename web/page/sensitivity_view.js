// What one step of each number is worth: beside each bound and amount, the change in the chosen
// figure for one step down and one step up; beside each switch, the change it would make; and a
// line that names the step of one worth most and the narrowing step of one that costs least. All
// from the core's sensitivity (the changes `habcalc --sensitivity` surveys), each changed design
// surveyed as a design of its own.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    // The roles of a dimension's three numbers in the controls, in the order of the nine.
    const ROLES = ['low', 'high', 'amount'];

    function roleOf(number, count) {
        return number < 2 * count ? ROLES[number % 2] : ROLES[2];
    }

    function dimensionOf(number, count) {
        return number < 2 * count ? Math.floor(number / 2) : number - 2 * count;
    }

    // A text of the sense row: the step and its change, coloured by whether it is better for the
    // figure.
    function stepText(element, entry, better) {
        const text = entry.outcome === 'impossible' ? '' : `${entry.step}: ${entry.changeText}`;
        if (element.textContent !== text) {
            element.textContent = text;
        }
        studio.markChange(element, entry.change === null ? '' : entry.changeText, better);
    }

    function stepSpan(parent) {
        const span = document.createElement('span');
        span.className = 'step';
        parent.appendChild(span);
        return span;
    }


    // The sensitivity beside the controls of `design` (studio.designControls), in the figure
    // `figure()` names; `calls` are the core's.
    studio.sensitivityView = function sensitivityView(calls, figure) {
        const { facts } = calls;
        const count = studio.design.dimensions.length;
        const worthMost = byId('worth-most');
        const costsLeast = byId('costs-least');

        // Per number its two spans, one step down and one step up; per dimension its switches'.
        const parts = facts.numbers.map((_, number) => {
            const id = studio.design.dimensions[dimensionOf(number, count)].toLowerCase();
            const row = byId(`${id}-${roleOf(number, count)}-sense`);
            return { down: stepSpan(row), up: stepSpan(row) };
        });

        function setText(element, text) {
            if (element.textContent !== text) {
                element.textContent = text;
            }
        }

        return {
            // Shows the sensitivity of `numbers`.
            paint(numbers) {
                const column = figure();
                const shown = facts.figures.find((f) => f.column === column);
                const sensitivity = calls.sensitivity(numbers, column);
                for (const entry of sensitivity.changes) {
                    const id = studio.design.dimensions[dimensionOf(entry.number, count)]
                        .toLowerCase();
                    if (entry.step === '-1') {
                        stepText(parts[entry.number].down, entry, shown.better);
                    } else if (entry.step === '+1') {
                        stepText(parts[entry.number].up, entry, shown.better);
                    } else if (entry.step === 'immune') {
                        const element = byId(`${id}-immune-sense`);
                        setText(element, entry.outcome === 'changed' ? entry.changeText : '');
                        studio.markChange(element, entry.change === null ? '' : entry.changeText,
                            shown.better);
                    } else if (entry.step === 'on' || entry.step === 'off') {
                        const element = byId(`${id}-off-sense`);
                        setText(element, entry.changeText);
                        studio.markChange(element, entry.change === null ? '' : entry.changeText,
                            shown.better);
                    }
                }
                setText(worthMost, `Worth most: ${sensitivity.worthMost}.`);
                setText(costsLeast, `Costs least: ${sensitivity.costsLeast}.`);
                document.body.dataset.sensitivity = `${numbers.join(',')} ${column}`;
            },
        };
    };
})();
