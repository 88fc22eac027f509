// The sweep of one number, opened from its control: a small line chart of the chosen figure for
// each value the number can take while the rest of the design stays as it is (a bound up to the
// other bound, as its control keeps it; an amount over its slider's range), with the design's own
// value marked, drawn on a canvas from what the core gives (`habcalc --sweep` surveys the same
// designs). Choosing a point on the line sets the number to its value.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    const { font: FONT, ink: INK, grid: GRID, line: LINE, chosen: CHOSEN } = studio.canvasStyle;
    const CURRENT = '#555555';

    // Where the parts go in a box of `width` x `height` CSS pixels, and where a value and a
    // figure are drawn.
    function layoutOf(context, data, width, height) {
        context.font = FONT;
        const tickWidth = Math.max(...data.ticks.map((tick) =>
            context.measureText(tick.label).width));
        const left = tickWidth + 10;
        const right = width - 10;
        const top = 16;
        const bottom = height - 30;
        const values = data.points.map((point) => point.value);
        const first = Math.min(...values);
        const last = Math.max(...values);
        const span = last - first || 2;
        const from = last === first ? first - 1 : first;
        return {
            left, right, top, bottom, first, last,
            x: (value) => left + (right - left) * (value - from) / span,
            y: (figure) => bottom - (bottom - top) * Math.min(figure, data.top) / data.top,
        };
    }

    // Value labels along the bottom: the first, the last and the round values between them
    // that leave room for their neighbours.
    function valueTicks(first, last) {
        const step = last - first > 60 ? 20 : last - first > 20 ? 10 : 5;
        const ticks = [first];
        for (let value = Math.ceil(first / step) * step; value < last; value += step) {
            if (value - first >= step / 2 && last - value >= step / 2) {
                ticks.push(value);
            }
        }
        if (last !== first) {
            ticks.push(last);
        }
        return ticks;
    }

    function draw(canvas, data, size, chosen) {
        const { width, height } = size;
        const context = studio.clearedContext(canvas, size);
        const layout = layoutOf(context, data, width, height);
        const { left, right, top, bottom, x, y } = layout;
        context.font = FONT;
        context.fillStyle = INK;
        context.lineWidth = 1;
        context.textAlign = 'right';
        context.textBaseline = 'middle';
        for (const tick of data.ticks) {
            context.strokeStyle = tick.value === 0 ? INK : GRID;
            context.beginPath();
            context.moveTo(left - 3, y(tick.value));
            context.lineTo(right, y(tick.value));
            context.stroke();
            context.fillText(tick.label, left - 5, y(tick.value));
        }
        context.textAlign = 'center';
        context.textBaseline = 'top';
        context.strokeStyle = INK;
        for (const value of valueTicks(layout.first, layout.last)) {
            context.beginPath();
            context.moveTo(x(value), bottom);
            context.lineTo(x(value), bottom + 3);
            context.stroke();
            context.fillText(String(value), x(value), bottom + 5);
        }
        context.fillText(data.meaning, (left + right) / 2, bottom + 17);
        context.textBaseline = 'bottom';
        if (data.current >= layout.first && data.current <= layout.last) {
            context.save();
            context.strokeStyle = CURRENT;
            context.setLineDash([3, 3]);
            context.beginPath();
            context.moveTo(x(data.current), top);
            context.lineTo(x(data.current), bottom);
            context.stroke();
            context.restore();
            context.fillStyle = CURRENT;
            context.textAlign = x(data.current) > right - 40 ? 'right' : 'left';
            context.fillText(`design ${data.current}`, x(data.current) + 3 *
                (context.textAlign === 'left' ? 1 : -1), top - 3);
        }
        context.strokeStyle = LINE;
        context.lineWidth = 2;
        context.beginPath();
        let drawing = false;
        for (const point of data.points) {
            if (point.figure === null) {
                drawing = false;
                continue;
            }
            const method = drawing ? 'lineTo' : 'moveTo';
            context[method](x(point.value), y(point.figure));
            drawing = true;
        }
        context.stroke();
        const mark = chosen === null ? null : data.points[chosen];
        if (mark && mark.figure !== null) {
            context.fillStyle = CHOSEN;
            context.beginPath();
            context.arc(x(mark.value), y(mark.figure), 4, 0, 2 * Math.PI);
            context.fill();
        }
        // Where the values are, for the pointer and for tests.
        Object.assign(canvas.dataset, {
            left: String(left), right: String(right), first: String(layout.first),
            last: String(layout.last),
        });
        return layout;
    }

    // The sweep box (#sweep), opened by the sweep buttons of `design` (studio.designControls);
    // the figure is the one `figure()` names; `onOpen` is called when a sweep opens or closes.
    // `calls` are the core's.
    studio.sweepView = function sweepView(calls, design, figure, onOpen) {
        const { facts } = calls;
        const box = byId('sweep');
        const canvas = byId('sweep-chart');
        const readout = byId('sweep-readout');
        const heading = byId('sweep-heading');
        const chartBox = canvas.parentElement;
        const count = studio.design.dimensions.length;
        let number = null;  // the number swept, 0..8, while the sweep is open
        let data = null;  // the core's sweep, for `key`
        let key = null;
        let layout = null;

        // The values the number takes: a bound up to (or down to) the other bound, an amount
        // over its slider's range.
        function rangeOf(numbers) {
            if (number < 2 * count) {
                const other = numbers[number ^ 1];
                return number % 2 === 0 ? [facts.numbers[number].lowest, other]
                    : [other, facts.numbers[number].highest];
            }
            return [facts.numbers[number].lowest,
                Math.min(facts.numbers[number].highest, facts.scaleMax)];
        }

        // "Rad lower bound 15: habitable 27.52%", in the words of the page's headings.
        function pointText(point) {
            return `${data.meaning} ${point.value}: ${data.figureName} ${point.text}`;
        }

        function showReadout() {
            const current = data === null ? -1
                : data.points.findIndex((point) => point.value === data.current);
            const { chosen } = picking;
            const text = chosen !== null ? pointText(data.points[chosen])
                : current >= 0 ? `${pointText(data.points[current])} (the design's)` : '';
            if (readout.textContent !== text) {
                readout.textContent = text;
            }
        }

        function redraw() {
            if (data !== null) {
                layout = draw(canvas, data, size, picking.chosen);
                showReadout();
            }
        }

        // The point nearest the pointer across; the height does not matter on a line.
        function pointAt(x) {
            if (layout === null) {
                return null;
            }
            const away = (i) => Math.abs(layout.x(data.points[i].value) - x);
            let best = null;
            data.points.forEach((_, i) => {
                if (best === null || away(i) < away(best)) {
                    best = i;
                }
            });
            return best;
        }

        const picking = studio.pointPicking(canvas, {
            count: () => (data === null ? 0 : data.points.length),
            nearest: (x) => pointAt(x),
            start: () => Math.max(0, data.points.findIndex((p) => p.value === data.current)),
            onChoose: () => redraw(),
            onPick(index) {
                if (data !== null) {
                    design.setNumber(number, data.points[index].value);
                }
            },
            forget: true,
        });

        // The box's size, kept from the resize observer: reading it while painting would make
        // the browser lay out the page then and there.
        let size = { width: canvas.clientWidth, height: canvas.clientHeight };
        new ResizeObserver(([entry]) => {
            size = { width: entry.contentRect.width, height: entry.contentRect.height };
            redraw();
        }).observe(canvas);

        // Where the controls scroll on their own (a wide window), they scroll the sweep into
        // sight, and the page stays where it is.
        function scrollIntoControls() {
            const controls = box.closest('.controls');
            if (controls === null || controls.scrollHeight <= controls.clientHeight) {
                return;
            }
            const inside = controls.getBoundingClientRect();
            const shown = box.getBoundingClientRect();
            const below = shown.bottom - inside.bottom + 8;
            if (below > 0) {
                controls.scrollTop += Math.min(below, shown.top - inside.top);
            }
        }

        function open(swept) {
            number = swept;
            picking.chosen = null;
            design.fieldsetOf(number).after(box);
            box.hidden = false;
            document.body.dataset.sweep = facts.numbers[number].column;
            onOpen();
            scrollIntoControls();
        }

        studio.design.dimensions.forEach((name, d) => {
            const id = name.toLowerCase();
            [2 * d, 2 * d + 1, 2 * count + d].forEach((swept, i) => {
                byId(`${id}-${['low', 'high', 'amount'][i]}-sweep`).addEventListener('click',
                    () => open(swept));
            });
        });
        byId('close-sweep').addEventListener('click', () => {
            const button = byId(`${studio.design.dimensions[number < 2 * count
                ? Math.floor(number / 2) : number - 2 * count].toLowerCase()}-` +
                `${number < 2 * count ? ['low', 'high'][number % 2] : 'amount'}-sweep`);
            number = null;
            box.hidden = true;
            delete document.body.dataset.sweep;
            button.focus();
            onOpen();
        });

        return {
            // The column of the number swept, or null when no sweep is open.
            get column() {
                return number === null ? null : facts.numbers[number].column;
            },
            // Opens the sweep of the number whose column is `column`; closes it for null.
            show(column) {
                const swept = facts.numbers.findIndex((n) => n.column === column);
                if (swept >= 0 && !(number === swept && !box.hidden)) {
                    open(swept);
                } else if (swept < 0 && number !== null) {
                    number = null;
                    box.hidden = true;
                    delete document.body.dataset.sweep;
                }
            },
            // Shows the sweep of the design `numbers`: surveyed again only when the rest of the
            // design or the figure has changed, since the number's own value only moves the mark.
            paint(numbers) {
                if (number === null) {
                    return;
                }
                // A bound of an immune dimension and an amount whose terraforming is off take no
                // value: there is nothing to sweep until they do.
                const unused = numbers[number] < 0;
                chartBox.hidden = unused;
                if (unused) {
                    const name = studio.design.dimensions[number < 2 * count
                        ? Math.floor(number / 2) : number - 2 * count];
                    data = null;
                    key = null;
                    layout = null;
                    picking.chosen = null;
                    readout.textContent = number < 2 * count
                        ? `${name} is immune: its bounds take no value until it is not.`
                        : `${name}'s terraforming is off: its amount takes no value until it is on.`;
                    document.body.dataset.sweepPainted = `${numbers.join(',')} ${figure()}`;
                    return;
                }
                const [from, to] = rangeOf(numbers);
                const column = figure();
                const rest = numbers.map((value, i) => (i === number ? '' : value));
                const wanted = `${number} ${from} ${to} ${column} ${rest.join(',')}`;
                if (wanted !== key) {
                    const shown = facts.figures.find((f) => f.column === column);
                    data = calls.sweep(numbers, number, from, to, 1, column);
                    data.meaning = facts.numbers[number].meaning;
                    data.figureName = studio.figureName(shown);
                    key = wanted;
                    picking.chosen = null;
                    heading.textContent = `Sweep: ${studio.figureName(shown)} by ` +
                        `${data.meaning}`;
                }
                data.current = numbers[number];
                redraw();
                document.body.dataset.sweepPainted = `${numbers.join(',')} ${column}`;
            },
        };
    };
})();
