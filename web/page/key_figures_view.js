// The key figures, large at the top of the results: the habitable share and the averages, named
// and explained in words, with the change and the baseline's value when a baseline is pinned.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    function keyItem(row) {
        const item = document.createElement('div');
        item.className = 'key';
        item.dataset.label = row.label;
        const term = document.createElement('dt');
        term.textContent = row.name;
        const value = document.createElement('dd');
        value.className = 'key-value';
        const compare = document.createElement('dd');
        compare.className = 'key-compare';
        const change = document.createElement('span');
        change.className = 'key-change';
        const was = document.createElement('span');
        was.className = 'key-baseline';
        compare.append(change, was);
        const meaning = document.createElement('dd');
        meaning.className = 'key-meaning';
        meaning.textContent = row.meaning;
        item.append(term, value, compare, meaning);
        return item;
    }

    function setText(element, text) {
        if (element.textContent !== text) {
            element.textContent = text;
        }
    }

    function showRow(item, row, comparing) {
        const [, value, compare] = item.children;
        const [change, was] = compare.children;
        setText(value, row.rounded);
        setText(change, comparing ? row.difference : '');
        setText(was, comparing ? ` (baseline ${row.roundedBaseline})` : '');
        studio.markChange(change, comparing ? row.difference : '', row.better);
    }

    // Shows the key rows among the core's (studio.coreCalls' statistics) in `list`: their names,
    // their values rounded as the one-line summary rounds them, and with a baseline pinned the
    // change (coloured by whether it is better) and the baseline's value.
    studio.keyFiguresView = function keyFiguresView(list) {
        return {
            paint(rows, comparing) {
                const keys = rows.filter((row) => row.keyOrder >= 0)
                    .sort((a, b) => a.keyOrder - b.keyOrder);
                if (list.children.length !== keys.length ||
                    keys.some((row, i) => list.children[i].dataset.label !== row.label)) {
                    list.replaceChildren(...keys.map(keyItem));
                }
                keys.forEach((row, i) => showRow(list.children[i], row, comparing));
            },
        };
    };
})();
