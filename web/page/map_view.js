// The map of the grid at one Rad value, drawn on a canvas from the colours the core gives (the
// SVG map's, made only when downloaded), with its Rad control, and the explanation of one planet:
// the one under the mouse, or else the one chosen by a click, a touch (and a drag of the
// finger), the arrow keys or the planet's number boxes.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    const FONT = '11px system-ui, -apple-system, "Segoe UI", Roboto, "DejaVu Sans", sans-serif';
    const INK = '#333333';

    // "#3e4989" as the 32-bit pixel of an ImageData (red in the lowest byte), opaque.
    const pixelOf = (colour) => {
        const [red, green, blue] = [1, 3, 5].map((at) => parseInt(colour.slice(at, at + 2), 16));
        return ((255 << 24) | (blue << 16) | (green << 8) | red) >>> 0;
    };

    // Draws the slice on `canvas`, `width` CSS pixels wide: the planets as cells of a whole number of device pixels each,
    // as large as the box allows, and the axes. `cells` is the scratch canvas of one pixel per
    // planet and `pixels` its image. Returns where the cells are, in CSS pixels. The canvas is
    // resized (and so cleared and allocated again) only when its box changes.
    function drawMap(canvas, width, cells, pixels, facts, map, palette) {
        const count = facts.gridLast - facts.gridFirst + 1;
        const ratio = window.devicePixelRatio || 1;
        const left = 34;
        const top = 6;
        const bottom = 34;
        const cellPixels = Math.max(1, Math.floor((width - left - 8) * ratio / count));
        const cell = cellPixels / ratio;
        const plot = cell * count;
        const height = top + plot + bottom;
        const context = canvas.getContext('2d');
        if (canvas.width !== Math.round(width * ratio) ||
            canvas.height !== Math.round(height * ratio)) {
            canvas.style.height = `${height}px`;
            canvas.width = Math.round(width * ratio);
            canvas.height = Math.round(height * ratio);
            drawAxes(context, facts, { left, top, plot, cell, ratio });
        }
        const words = new Uint32Array(pixels.data.buffer);
        for (let i = 0; i < words.length; ++i) {
            words[i] = palette[map.colours[i]];
        }
        cells.getContext('2d').putImageData(pixels, 0, 0);
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.imageSmoothingEnabled = false;
        context.drawImage(cells, Math.round(left * ratio), Math.round(top * ratio),
            cellPixels * count, cellPixels * count);
        const grid = { left, top, size: cell, count };
        Object.assign(canvas.dataset, { left: String(left), top: String(top), cellSize: String(cell) });
        return grid;
    }

    // The frame, the ticks and the axes' titles around the cells.
    function drawAxes(context, facts, { left, top, plot, cell, ratio }) {
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        context.strokeStyle = INK;
        context.strokeRect(left - 0.5, top - 0.5, plot + 1, plot + 1);
        context.font = FONT;
        context.fillStyle = INK;
        for (let value = facts.gridFirst; value <= facts.gridLast; ++value) {
            if (value !== facts.gridFirst && value !== facts.gridLast && value % 10 !== 0) {
                continue;
            }
            const x = left + (value - facts.gridFirst + 0.5) * cell;
            const y = top + (facts.gridLast - value + 0.5) * cell;
            context.beginPath();
            context.moveTo(x, top + plot);
            context.lineTo(x, top + plot + 4);
            context.moveTo(left - 4, y);
            context.lineTo(left, y);
            context.stroke();
            context.textAlign = 'center';
            context.textBaseline = 'top';
            context.fillText(String(value), x, top + plot + 6);
            context.textAlign = 'right';
            context.textBaseline = 'middle';
            context.fillText(String(value), left - 6, y);
        }
        context.textAlign = 'center';
        context.textBaseline = 'top';
        context.fillText('Grav', left + plot / 2, top + plot + 20);
        context.save();
        context.translate(8, top + plot / 2);
        context.rotate(-Math.PI / 2);
        context.textBaseline = 'middle';
        context.fillText('Temp', 0, 0);
        context.restore();
    }

    function planetAt(canvas, grid, facts, event) {
        if (grid === null) {
            return null;
        }
        const box = canvas.getBoundingClientRect();
        const column = Math.floor((event.clientX - box.left - grid.left) / grid.size);
        const row = Math.floor((event.clientY - box.top - grid.top) / grid.size);
        if (column < 0 || column >= grid.count || row < 0 || row >= grid.count) {
            return null;
        }
        return { grav: facts.gridFirst + column, temp: facts.gridLast - row };
    }

    // The ring around the chosen planet: at least a few pixels across however small the cells.
    function markPlanet(cursor, grid, facts, planet) {
        if (grid === null) {
            return;
        }
        const size = Math.max(grid.size, 7);
        const centreX = grid.left + (planet.grav - facts.gridFirst + 0.5) * grid.size;
        const centreY = grid.top + (facts.gridLast - planet.temp + 0.5) * grid.size;
        cursor.style.width = `${size}px`;
        cursor.style.height = `${size}px`;
        cursor.style.transform = `translate(${centreX - size / 2}px, ${centreY - size / 2}px)`;
        cursor.hidden = false;
    }

    function showLegend(list, legend) {
        if (list.children.length === legend.length) {
            return;
        }
        // Highest values first, as on the SVG map, then the uninhabitable planets.
        const bands = legend.slice(0, -1).reverse().concat(legend.slice(-1));
        list.replaceChildren(...bands.map((band) => {
            const item = document.createElement('li');
            const swatch = document.createElement('span');
            swatch.className = 'swatch';
            swatch.style.background = band.colour;
            swatch.setAttribute('aria-hidden', 'true');
            item.append(swatch, band.label);
            return item;
        }));
    }

    // The map in #map, its Rad control and the planet's explanation. `designNumbers` gives the
    // design shown; `onRadChange` is called when the Rad control changes. `calls` are the
    // core's (studio.coreCalls).
    studio.mapView = function mapView(calls, designNumbers, onRadChange) {
        const { facts } = calls;
        const element = byId('map');
        const canvas = byId('map-canvas');
        const cursor = byId('map-cursor');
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
        let shown = null;  // the map's data, once painted
        let palette = null;
        let grid = null;
        const count = facts.gridLast - facts.gridFirst + 1;
        const cells = document.createElement('canvas');
        cells.width = count;
        cells.height = count;
        const pixels = new ImageData(count, count);

        for (const box of [gravBox, tempBox]) {
            box.min = String(facts.gridFirst);
            box.max = String(facts.gridLast);
        }

        function showPlanet(numbers) {
            const planet = pointed ?? selected;
            markPlanet(cursor, grid, facts, planet);
            // A box being typed in keeps what is typed until it is done (its change event).
            for (const [box, value] of [[gravBox, planet.grav], [tempBox, planet.temp]]) {
                if (document.activeElement !== box) {
                    box.value = String(value);
                }
            }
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
                choose(planetAt(canvas, grid, facts, event));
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
                    choose(planetAt(canvas, grid, facts, event));
                }
                return;
            }
            const planet = planetAt(canvas, grid, facts, event);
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
            choose(planetAt(canvas, grid, facts, event));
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

        // The box's width, kept from the resize observer: reading it while painting would make
        // the browser lay out the page then and there.
        let boxWidth = element.clientWidth;
        new ResizeObserver(([entry]) => {
            if (entry.contentRect.width === boxWidth) {
                return;
            }
            boxWidth = entry.contentRect.width;
            if (shown !== null) {
                grid = drawMap(canvas, boxWidth, cells, pixels, facts, shown, palette);
                markPlanet(cursor, grid, facts, pointed ?? selected);
            }
        }).observe(element);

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
                shown = calls.mapData(numbers, rad.value, name);
                palette ??= Uint32Array.from(shown.legend, (band) => pixelOf(band.colour));
                for (const [id, text] of [['map-title', shown.title],
                    ['map-caption', shown.caption], ['map-count', shown.count]]) {
                    if (byId(id).textContent !== text) {
                        byId(id).textContent = text;
                    }
                }
                showLegend(byId('map-legend'), shown.legend);
                grid = drawMap(canvas, boxWidth, cells, pixels, facts, shown, palette);
                markPlanet(cursor, grid, facts, pointed ?? selected);
            },
            paintPlanet(numbers) {
                showPlanet(numbers);
            },
        };
    };
})();
