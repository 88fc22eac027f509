// The figures of the design as the console prints them, with the baseline's and the change when
// one is pinned: one table per console section, so they can sit side by side on a wide window.
// Each section says what it means, and each figure what it counts, in plain words.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // A section of the figures: its heading (the console's), what it shows in words, and its
    // table, named by the heading.
    function statisticsSection(row, index) {
        const section = document.createElement('section');
        section.className = 'figure-section';
        const heading = document.createElement('h3');
        heading.id = `figures-section-${index}`;
        heading.textContent = row.section === '' ? 'Averages' : row.section.replace(/:$/, '');
        section.appendChild(heading);
        if (row.about) {
            const about = document.createElement('p');
            about.className = 'about';
            about.textContent = row.about;
            section.appendChild(about);
        }
        const table = document.createElement('table');
        table.className = 'statistics';
        table.setAttribute('aria-labelledby', heading.id);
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
        section.appendChild(table);
        return { section, table };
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
            studio.markChange(cells[3], row.difference, row.better);
        });
        return true;
    }

    function rowHeader(row) {
        const label = document.createElement('th');
        label.scope = 'row';
        label.textContent = row.name;
        if (row.note) {
            const note = document.createElement('span');
            note.className = 'about';
            note.textContent = row.note;
            label.appendChild(note);
        }
        return label;
    }

    function buildStatistics(element, rows) {
        const tables = document.createDocumentFragment();
        let body = null;
        let section = null;
        for (const row of rows) {
            if (row.section !== section) {
                section = row.section;
                const part = statisticsSection(row, tables.childNodes.length);
                body = part.table.createTBody();
                tables.appendChild(part.section);
            }
            const line = body.insertRow();
            line.dataset.label = row.label;
            line.appendChild(rowHeader(row));
            for (const field of ['value', 'baseline', 'difference']) {
                const cell = line.insertCell();
                cell.className = field === 'value' ? 'value' : `${field} compare`;
                cell.textContent = row[field];
                if (field === 'difference') {
                    studio.markChange(cell, row.difference, row.better);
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
