// The map of the grid at one Rad value, with its Rad control, and the explanation of one planet:
// the one under the pointer, or else the one chosen by a click or the arrow keys.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    // The grid geometry the map renderer writes on its cell group.
    function mapGrid(element) {
        const cells = element.querySelector('[data-cell-size]');
        if (!cells) {
            return null;
        }
        return {
            svg: element.querySelector('svg'),
            left: Number(cells.dataset.left),
            top: Number(cells.dataset.top),
            size: Number(cells.dataset.cellSize),
        };
    }

    function planetAt(element, facts, event) {
        const grid = mapGrid(element);
        if (grid === null) {
            return null;
        }
        const point = grid.svg.createSVGPoint();
        point.x = event.clientX;
        point.y = event.clientY;
        const local = point.matrixTransform(grid.svg.getScreenCTM().inverse());
        const column = Math.floor((local.x - grid.left) / grid.size);
        const row = Math.floor((local.y - grid.top) / grid.size);
        const count = facts.gridLast - facts.gridFirst + 1;
        if (column < 0 || column >= count || row < 0 || row >= count) {
            return null;
        }
        return { grav: facts.gridFirst + column, temp: facts.gridLast - row };
    }

    function markPlanet(element, facts, planet) {
        const grid = mapGrid(element);
        if (grid === null) {
            return;
        }
        let marker = grid.svg.querySelector('.cursor');
        if (marker === null) {
            marker = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
            marker.setAttribute('class', 'cursor');
            grid.svg.appendChild(marker);
        }
        marker.setAttribute('x', String(grid.left + (planet.grav - facts.gridFirst) * grid.size));
        marker.setAttribute('y', String(grid.top + (facts.gridLast - planet.temp) * grid.size));
        marker.setAttribute('width', String(grid.size));
        marker.setAttribute('height', String(grid.size));
    }

    // The map in #map, its Rad control and the explanation. `designNumbers` gives the design
    // shown; `onRadChange` is called when the Rad control changes. `calls` are the core's
    // (studio.coreCalls).
    studio.mapView = function mapView(calls, designNumbers, onRadChange) {
        const { facts } = calls;
        const element = byId('map');
        const explanation = byId('explanation');
        const rad = studio.linkedNumber(byId('map-rad-slider'), byId('map-rad'),
            { low: facts.gridFirst, high: facts.gridLast }, () => onRadChange());
        const middle = Math.floor((facts.gridFirst + facts.gridLast) / 2);
        let selected = { grav: middle, temp: middle };
        let pointed = null;  // the planet under the pointer, if any

        function explainPlanet(numbers) {
            const planet = pointed ?? selected;
            markPlanet(element, facts, planet);
            explanation.textContent = calls.explain(numbers, planet.grav, planet.temp, rad.value);
            explanation.dataset.planet = `${planet.grav} ${planet.temp} ${rad.value}`;
        }

        element.addEventListener('pointermove', (event) => {
            const planet = planetAt(element, facts, event);
            const changed = planet === null ? pointed !== null
                : pointed === null || planet.grav !== pointed.grav || planet.temp !== pointed.temp;
            pointed = planet;
            if (changed) {
                explainPlanet(designNumbers());
            }
        });
        element.addEventListener('pointerleave', () => {
            pointed = null;
            explainPlanet(designNumbers());
        });
        element.addEventListener('click', (event) => {
            const planet = planetAt(element, facts, event);
            if (planet !== null) {
                selected = planet;
                explainPlanet(designNumbers());
            }
        });
        element.addEventListener('keydown', (event) => {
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
                grav: studio.clamp(selected.grav + move[0], facts.gridFirst, facts.gridLast),
                temp: studio.clamp(selected.temp + move[1], facts.gridFirst, facts.gridLast),
            };
            explainPlanet(designNumbers());
        });

        return {
            get rad() {
                return rad.value;
            },
            // Shows Rad `value` when it is a whole number on the grid, otherwise the default.
            showRad(value) {
                const number = Number(value);
                rad.value = Number.isInteger(number) && number >= facts.gridFirst &&
                    number <= facts.gridLast ? number : facts.defaultMapRad;
            },
            paint(numbers, name) {
                element.innerHTML = calls.map(numbers, rad.value, name);
                explainPlanet(numbers);
            },
        };
    };
})();
