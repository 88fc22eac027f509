// The figures of the design as the console prints them, with the baseline's and the change when
// one is pinned: one table per console section, so they can sit side by side on a wide window.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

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
    function showChange(cell, difference) {
        const change = parseFloat(difference);
        cell.classList.toggle('up', change > 0);
        cell.classList.toggle('down', change < 0);
    }

    // Only the texts change from one design to the next, so they are put into the rows in
    // place; the tables are built when the rows change (first paint).
    function updateStatistics(element, rows) {
        const lines = element.querySelectorAll('tr[data-label]');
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
            showChange(cells[3], row.difference);
        });
        return true;
    }

    function buildStatistics(element, rows) {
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
                    showChange(cell, row.difference);
                }
            }
        }
        element.replaceChildren(tables);
    }

    // Shows the rows the core gives (studio.coreCalls' statistics) in `element`.
    studio.statisticsView = function statisticsView(element) {
        return {
            paint(rows) {
                if (!updateStatistics(element, rows)) {
                    buildStatistics(element, rows);
                }
            },
        };
    };
})();
