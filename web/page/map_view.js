// The map of the grid at one Rad value, with its Rad control, and the explanation of one planet:
// the one under the mouse, or else the one chosen by a click, a touch (and a drag of the
// finger), the arrow keys or the planet's number boxes.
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

    // The map in #map, its Rad control and the planet's explanation. `designNumbers` gives the
    // design shown; `onRadChange` is called when the Rad control changes. `calls` are the
    // core's (studio.coreCalls).
    studio.mapView = function mapView(calls, designNumbers, onRadChange) {
        const { facts } = calls;
        const element = byId('map');
        const explanation = byId('explanation');
        const words = byId('planet-words');
        const gravBox = byId('planet-grav');
        const tempBox = byId('planet-temp');
        const rad = studio.linkedNumber(byId('map-rad-slider'), byId('map-rad'),
            { low: facts.gridFirst, high: facts.gridLast }, () => onRadChange());
        const middle = Math.floor((facts.gridFirst + facts.gridLast) / 2);
        let selected = { grav: middle, temp: middle };
        let pointed = null;  // the planet under the mouse, if any
        let touching = false;  // a finger or pen is on the map

        for (const box of [gravBox, tempBox]) {
            box.min = String(facts.gridFirst);
            box.max = String(facts.gridLast);
        }

        function showPlanet(numbers) {
            const planet = pointed ?? selected;
            markPlanet(element, facts, planet);
            gravBox.value = String(planet.grav);
            tempBox.value = String(planet.temp);
            explanation.textContent = calls.explain(numbers, planet.grav, planet.temp, rad.value);
            explanation.dataset.planet = `${planet.grav} ${planet.temp} ${rad.value}`;
            if (calls.planetInWords) {
                words.textContent = calls.planetInWords(numbers, planet.grav, planet.temp,
                    rad.value);
            }
        }

        function choose(planet) {
            if (planet !== null) {
                selected = planet;
                showPlanet(designNumbers());
            }
        }

        element.addEventListener('pointerdown', (event) => {
            if (event.pointerType !== 'mouse') {
                touching = true;
                element.setPointerCapture(event.pointerId);
                choose(planetAt(element, facts, event));
            }
        });
        element.addEventListener('pointerup', () => {
            touching = false;
        });
        element.addEventListener('pointercancel', () => {
            touching = false;
        });
        element.addEventListener('pointermove', (event) => {
            if (event.pointerType !== 'mouse') {
                if (touching) {
                    choose(planetAt(element, facts, event));
                }
                return;
            }
            const planet = planetAt(element, facts, event);
            const changed = planet === null ? pointed !== null
                : pointed === null || planet.grav !== pointed.grav || planet.temp !== pointed.temp;
            pointed = planet;
            if (changed) {
                showPlanet(designNumbers());
            }
        });
        element.addEventListener('pointerleave', (event) => {
            if (event.pointerType === 'mouse' && pointed !== null) {
                pointed = null;
                showPlanet(designNumbers());
            }
        });
        element.addEventListener('click', (event) => {
            choose(planetAt(element, facts, event));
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
            choose({
                grav: studio.clamp(selected.grav + move[0], facts.gridFirst, facts.gridLast),
                temp: studio.clamp(selected.temp + move[1], facts.gridFirst, facts.gridLast),
            });
        });
        for (const box of [gravBox, tempBox]) {
            box.addEventListener('change', () => {
                const value = (input, fallback) => {
                    const number = Math.round(Number(input.value));
                    return input.value === '' || !Number.isFinite(number) ? fallback
                        : studio.clamp(number, facts.gridFirst, facts.gridLast);
                };
                pointed = null;
                choose({ grav: value(gravBox, selected.grav), temp: value(tempBox, selected.temp) });
            });
        }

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
            paintMap(numbers, name) {
                element.innerHTML = calls.map(numbers, rad.value, name);
                markPlanet(element, facts, pointed ?? selected);
            },
            paintPlanet(numbers) {
                showPlanet(numbers);
            },
        };
    };
})();
