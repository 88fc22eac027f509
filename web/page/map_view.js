// The map of one slice of the grid (Grav x Temp at a Rad value, Grav x Rad at a Temp value or
// Temp x Rad at a Grav value), drawn on a canvas from the colours the core gives (the SVG map's,
// made only when downloaded): the planets' values, or with a baseline pinned their change against
// it. The slice's slider marks the design's range on its axis. The planets of a bar of the chart
// light up while the bar is pointed at, and the planet pointed at tells which bar it counts in.
// Under the map, the explanation of one planet and its weight: the one under the mouse, or else
// the one chosen by a click, a touch (and a drag of the finger), the arrow keys or its numbers.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    const FONT = '11px system-ui, -apple-system, "Segoe UI", Roboto, "DejaVu Sans", sans-serif';
    const INK = '#333333';
    // How much of a colour is left to a planet that is not lit while a bar's planets are.
    const UNLIT = 0.22;

    // The dimension across a slice that holds `fixed` constant, and the one upward (as the
    // core's map_slice.h lays them out).
    const acrossOf = (fixed) => (fixed === 0 ? 1 : 0);
    const upwardOf = (fixed) => (fixed === 2 ? 1 : 2);

    // "#3e4989" as the 32-bit pixel of an ImageData (red in the lowest byte), opaque; `share` of
    // it over white.
    const pixelOf = (colour, share = 1) => {
        const [red, green, blue] = [1, 3, 5].map((at) =>
            Math.round(255 - (255 - parseInt(colour.slice(at, at + 2), 16)) * share));
        return ((255 << 24) | (blue << 16) | (green << 8) | red) >>> 0;
    };

    // Draws the slice on `canvas`, `width` CSS pixels wide: the planets as cells of a whole
    // number of device pixels each, as large as the box allows, and the axes. `cells` is the
    // scratch canvas of one pixel per planet and `pixels` its image; `lit` the bar whose planets
    // stand out, or null. Returns where the cells are, in CSS pixels. The canvas is resized (and
    // so cleared and allocated again) only when its box changes, and its axes drawn again only
    // then or when the slice turns.
    function drawMap(canvas, width, cells, pixels, facts, map, lit) {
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
        const axes = `${map.across} ${map.upward}`;
        if (canvas.width !== Math.round(width * ratio) ||
            canvas.height !== Math.round(height * ratio) || canvas.dataset.axes !== axes) {
            canvas.style.height = `${height}px`;
            canvas.width = Math.round(width * ratio);
            canvas.height = Math.round(height * ratio);
            drawAxes(context, facts, map, { left, top, plot, cell, ratio });
            canvas.dataset.axes = axes;
        }
        const words = new Uint32Array(pixels.data.buffer);
        const { palette, unlit } = map;
        for (let i = 0; i < words.length; ++i) {
            words[i] = lit === null || map.buckets[i] === lit ? palette[map.colours[i]]
                : unlit[map.colours[i]];
        }
        cells.getContext('2d').putImageData(pixels, 0, 0);
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.imageSmoothingEnabled = false;
        context.drawImage(cells, Math.round(left * ratio), Math.round(top * ratio),
            cellPixels * count, cellPixels * count);
        const grid = { left, top, size: cell, count };
        Object.assign(canvas.dataset, {
            left: String(left), top: String(top), cellSize: String(cell),
            lit: lit === null ? '' : String(lit),
        });
        return grid;
    }

    // The frame, the ticks and the axes' titles around the cells.
    function drawAxes(context, facts, map, { left, top, plot, cell, ratio }) {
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
        context.fillText(map.across, left + plot / 2, top + plot + 20);
        context.save();
        context.translate(8, top + plot / 2);
        context.rotate(-Math.PI / 2);
        context.textBaseline = 'middle';
        context.fillText(map.upward, 0, 0);
        context.restore();
    }

    // The ring around the chosen planet: at least a few pixels across however small the cells.
    function markPlanet(cursor, grid, facts, cell) {
        if (grid === null) {
            return;
        }
        const size = Math.max(grid.size, 7);
        const centreX = grid.left + (cell.across - facts.gridFirst + 0.5) * grid.size;
        const centreY = grid.top + (facts.gridLast - cell.upward + 0.5) * grid.size;
        cursor.style.width = `${size}px`;
        cursor.style.height = `${size}px`;
        cursor.style.transform = `translate(${centreX - size / 2}px, ${centreY - size / 2}px)`;
        cursor.hidden = false;
    }

    function showLegend(list, legend, difference) {
        // The value map's highest values first, as on the SVG map, then the uninhabitable
        // planets; the difference map's in its order, gains first.
        const bands = difference ? legend : legend.slice(0, -1).reverse().concat(legend.slice(-1));
        if (list.children.length !== bands.length ||
            list.dataset.colours !== bands.map((band) => band.colour).join()) {
            list.replaceChildren(...bands.map(() => {
                const item = document.createElement('li');
                const swatch = document.createElement('span');
                swatch.className = 'swatch';
                swatch.setAttribute('aria-hidden', 'true');
                item.append(swatch, document.createElement('span'));
                return item;
            }));
            list.dataset.colours = bands.map((band) => band.colour).join();
        }
        bands.forEach((band, i) => {
            const [swatch, label] = list.children[i].children;
            swatch.style.background = band.colour;
            if (label.textContent !== band.label) {
                label.textContent = band.label;
            }
        });
    }

    // The design's range on the slice's axis, marked under its slider: `range` is the profile's
    // [low, high], [-1, -1] when the dimension is immune.
    function showRange(mark, words, name, range, facts) {
        const immune = range[0] < 0;
        const span = facts.gridLast - facts.gridFirst;
        const at = (value) => (studio.clamp(value, facts.gridFirst, facts.gridLast) -
            facts.gridFirst) / span;
        mark.style.setProperty('--from', immune ? '0' : String(at(range[0])));
        mark.style.setProperty('--to', immune ? '1' : String(at(range[1])));
        mark.classList.toggle('immune', immune);
        const text = immune ? `The design is immune in ${name}: every ${name} value is in range.`
            : `The design's ${name} range, ${range[0]} to ${range[1]}, is marked on the slider.`;
        if (words.textContent !== text) {
            words.textContent = text;
        }
    }

    // The map in #map, its slice's controls, and the planet's explanation. `calls` are the
    // core's (studio.coreCalls); `onSliceChange` is called when the slice or what the map shows
    // changes, and `onPlanetBar(bar)` with the bar of the chart the planet pointed at counts
    // in, or null when none is.
    studio.mapView = function mapView(calls, { designNumbers, onSliceChange, onPlanetBar }) {
        const { facts } = calls;
        const element = byId('map');
        const canvas = byId('map-canvas');
        const cursor = byId('map-cursor');
        const explanation = byId('explanation');
        const words = byId('planet-words');
        const weight = byId('planet-weight');
        const sliceChoice = byId('map-slice');
        const differenceBox = byId('map-difference');
        const boxes = studio.design.dimensions.map((name) => byId(`planet-${name.toLowerCase()}`));
        const middle = Math.floor((facts.gridFirst + facts.gridLast) / 2);
        let fixed = 2;
        // The chosen planet, its Grav, Temp and Rad; the slice holds its value of `fixed`.
        let selected = [middle, middle, facts.defaultMapRad];
        const at = studio.linkedNumber(byId('map-at-slider'), byId('map-at'),
            { low: facts.gridFirst, high: facts.gridLast }, {
                accept: (value) => value,
                onChange: () => {
                    selected[fixed] = at.value;
                    onSliceChange();
                },
            });
        let pointed = null;  // the planet under the mouse, if any
        let touching = false;  // a finger or pen is on the map
        let telling = false;  // the map is pointed at or has the focus: its planet marks a bar
        let shown = null;  // the map's data, once painted
        let lit = null;  // the bar whose planets stand out, or null
        let grid = null;
        const count = facts.gridLast - facts.gridFirst + 1;
        const cells = document.createElement('canvas');
        cells.width = count;
        cells.height = count;
        const pixels = new ImageData(count, count);

        for (const box of boxes) {
            box.min = String(facts.gridFirst);
            box.max = String(facts.gridLast);
        }

        const cellOf = (planet) => ({ across: planet[acrossOf(fixed)],
            upward: planet[upwardOf(fixed)] });
        const chosen = () => pointed ?? selected;

        function planetAt(event) {
            if (grid === null) {
                return null;
            }
            const box = canvas.getBoundingClientRect();
            const column = Math.floor((event.clientX - box.left - grid.left) / grid.size);
            const row = Math.floor((event.clientY - box.top - grid.top) / grid.size);
            if (column < 0 || column >= grid.count || row < 0 || row >= grid.count) {
                return null;
            }
            const planet = [...selected];
            planet[acrossOf(fixed)] = facts.gridFirst + column;
            planet[upwardOf(fixed)] = facts.gridLast - row;
            return planet;
        }

        // The bar of the chart the planet counts in, from the map's data.
        function barOf(planet) {
            if (shown === null) {
                return null;
            }
            const { across, upward } = cellOf(planet);
            return shown.buckets[(facts.gridLast - upward) * count + (across - facts.gridFirst)];
        }

        function tellBar() {
            onPlanetBar(telling ? barOf(chosen()) : null);
        }

        function showPlanet(numbers) {
            const planet = chosen();
            markPlanet(cursor, grid, facts, cellOf(planet));
            // A box being typed in keeps what is typed until it is done (its change event).
            boxes.forEach((box, i) => {
                if (document.activeElement !== box) {
                    box.value = String(planet[i]);
                }
            });
            const [grav, temp, rad] = planet;
            explanation.textContent = calls.explain(numbers, grav, temp, rad);
            explanation.dataset.planet = planet.join(' ');
            words.textContent = calls.planetInWords(numbers, grav, temp, rad);
            weight.textContent = calls.planetWeight(grav, temp, rad);
            tellBar();
        }

        function choose(planet) {
            if (planet !== null) {
                selected = planet;
                showPlanet(designNumbers());
            }
        }

        function draw() {
            grid = drawMap(canvas, boxWidth, cells, pixels, facts, shown, lit);
            markPlanet(cursor, grid, facts, cellOf(chosen()));
        }

        element.addEventListener('pointerdown', (event) => {
            if (event.pointerType !== 'mouse') {
                touching = true;
                telling = true;
                element.setPointerCapture(event.pointerId);
                choose(planetAt(event));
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
                    choose(planetAt(event));
                }
                return;
            }
            const planet = planetAt(event);
            const changed = planet === null ? pointed !== null
                : pointed === null || planet.some((value, i) => value !== pointed[i]);
            pointed = planet;
            telling = planet !== null || document.activeElement === element;
            if (changed) {
                showPlanet(designNumbers());
            }
        });
        element.addEventListener('pointerleave', (event) => {
            if (event.pointerType === 'mouse') {
                telling = document.activeElement === element;
                if (pointed !== null) {
                    pointed = null;
                    showPlanet(designNumbers());
                } else {
                    tellBar();
                }
            }
        });
        element.addEventListener('focus', () => {
            telling = true;
            tellBar();
        });
        element.addEventListener('blur', () => {
            telling = pointed !== null;
            tellBar();
        });
        element.addEventListener('click', (event) => {
            choose(planetAt(event));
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
            const planet = [...selected];
            for (const [dimension, by] of [[acrossOf(fixed), move[0]], [upwardOf(fixed), move[1]]]) {
                planet[dimension] = studio.clamp(planet[dimension] + by, facts.gridFirst,
                    facts.gridLast);
            }
            choose(planet);
        });
        boxes.forEach((box, i) => {
            box.addEventListener('change', () => {
                const number = Math.round(Number(box.value));
                pointed = null;
                const planet = [...selected];
                planet[i] = box.value === '' || !Number.isFinite(number) ? selected[i]
                    : studio.clamp(number, facts.gridFirst, facts.gridLast);
                if (i === fixed) {
                    at.value = planet[i];
                    selected = planet;
                    onSliceChange();
                } else {
                    choose(planet);
                }
            });
        });

        function turnSlice(dimension) {
            fixed = dimension;
            sliceChoice.value = String(fixed);
            at.value = selected[fixed];
            const name = studio.design.dimensions[fixed];
            byId('map-at-label').textContent = name;
            byId('map-at-slider').setAttribute('aria-label', `${name} of the slice (slider)`);
            byId('map-at').setAttribute('aria-label', `${name} of the slice`);
            element.setAttribute('aria-label', `Map of planet values, ` +
                `${studio.design.dimensions[acrossOf(fixed)]} across, ` +
                `${studio.design.dimensions[upwardOf(fixed)]} up; arrow keys choose a planet`);
        }

        sliceChoice.addEventListener('change', () => {
            turnSlice(Number(sliceChoice.value));
            onSliceChange();
        });
        differenceBox.addEventListener('change', () => onSliceChange());

        // The box's width, kept from the resize observer: reading it while painting would make
        // the browser lay out the page then and there.
        let boxWidth = element.clientWidth;
        new ResizeObserver(([entry]) => {
            if (entry.contentRect.width === boxWidth) {
                return;
            }
            boxWidth = entry.contentRect.width;
            if (shown !== null) {
                draw();
            }
        }).observe(element);

        turnSlice(fixed);

        return {
            // The slice: the dimension held fixed (0 Grav, 1 Temp, 2 Rad) and its value.
            get slice() {
                return { fixed, value: selected[fixed] };
            },
            // Whether the map shows the change against the baseline (one must be pinned).
            get showingDifference() {
                return differenceBox.checked && !differenceBox.disabled;
            },
            // Shows the slice holding `dimension` at `value` (a text) when it is a whole number
            // on the grid, otherwise at the default; and the change against a baseline when
            // `difference`.
            showSlice(dimension, value, difference) {
                const number = Number(value);
                selected[dimension] = Number.isInteger(number) && number >= facts.gridFirst &&
                    number <= facts.gridLast ? number : facts.defaultMapRad;
                turnSlice(dimension);
                differenceBox.checked = difference;
            },
            // Draws the map of `view` ({numbers, name, pinned, pinnedName}): the change against
            // the pinned baseline when asked for and there is one, otherwise the values.
            paintMap(view) {
                differenceBox.disabled = view.pinned === null;
                const difference = this.showingDifference;
                const data = difference
                    ? calls.differenceMapData(view.numbers, view.name, view.pinned,
                        view.pinnedName, fixed, selected[fixed])
                    : calls.mapData(view.numbers, fixed, selected[fixed], view.name);
                data.palette = Uint32Array.from(data.legend, (band) => pixelOf(band.colour));
                data.unlit = Uint32Array.from(data.legend, (band) => pixelOf(band.colour, UNLIT));
                shown = data;
                const count = difference ? data.note : data.count;
                for (const [id, text] of [['map-title', data.title],
                    ['map-caption', data.caption], ['map-count', count]]) {
                    if (byId(id).textContent !== text) {
                        byId(id).textContent = text;
                    }
                }
                element.classList.toggle('difference', difference);
                showLegend(byId('map-legend'), data.legend, difference);
                showRange(byId('map-range'), byId('map-range-text'),
                    studio.design.dimensions[fixed],
                    calls.profile(view.numbers)[fixed].bounds, facts);
                draw();
                tellBar();
            },
            paintPlanet(numbers) {
                showPlanet(numbers);
            },
            // Lights the planets of the chart's bar `bar` (0..100), or none (null).
            light(bar) {
                if (bar === lit) {
                    return;
                }
                lit = bar;
                if (shown !== null) {
                    draw();
                }
            },
            // The SVG document of what the map shows, as the command line writes it.
            svg(view) {
                return this.showingDifference
                    ? calls.differenceMap(view.numbers, view.name, view.pinned, view.pinnedName,
                        fixed, selected[fixed])
                    : calls.map(view.numbers, fixed, selected[fixed], view.name);
            },
        };
    };
})();
