// The key figures, large at the top of the results: the habitable share and the averages, in
// words, with the baseline's value and the change when a baseline is pinned.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // Colours a change by whether it is better or worse for its figure: `better` is "higher",
    // "lower" or "" (neither is clearly better), and `difference` is signed ("+1.25", "-0.50",
    // "+0.00").
    studio.markChange = function markChange(element, difference, better) {
        const change = parseFloat(difference);
        const up = change > 0;
        const down = change < 0;
        element.classList.toggle('better', (up && better === 'higher') ||
            (down && better === 'lower'));
        element.classList.toggle('worse', (down && better === 'higher') ||
            (up && better === 'lower'));
    };

    function keyItem(figure) {
        const item = document.createElement('div');
        item.className = 'key';
        item.dataset.label = figure.label;
        const term = document.createElement('dt');
        term.textContent = figure.words;
        const value = document.createElement('dd');
        value.className = 'key-value';
        const compare = document.createElement('dd');
        compare.className = 'key-compare';
        item.append(term, value, compare);
        return item;
    }

    function showFigure(item, figure, comparing) {
        const [, value, compare] = item.children;
        value.textContent = figure.value;
        const text = comparing ? `${figure.difference} from ${figure.baseline}` : '';
        if (compare.textContent !== text) {
            compare.textContent = text;
        }
        studio.markChange(compare, comparing ? figure.difference : '', figure.better);
    }

    // Shows the figures (rows {label, words, value, baseline, difference, better}) in `list`.
    studio.keyFiguresView = function keyFiguresView(list) {
        return {
            paint(figures, comparing) {
                if (list.children.length !== figures.length) {
                    list.replaceChildren(...figures.map(keyItem));
                }
                figures.forEach((figure, i) => showFigure(list.children[i], figure, comparing));
            },
        };
    };
})();
