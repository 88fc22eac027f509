// The frontier of a search, the best design for each budget of a range, drawn as cost against the
// figure: the cost axis spans the budgets asked for, the figure's axis follows the designs (or
// runs from 0 to 100 when asked), each design a point (a ring for one with an immune dimension)
// with its cost beside it where there is room, and the best of each budget a step from one to
// the next. A point is chosen by pointer, touch or keyboard (studio.pointPicking, as on the
// sweep's chart), its design told in words, and loaded or put on the shelf.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});
    const byId = (id) => document.getElementById(id);

    const { font: FONT, ink: INK, grid: GRID, line: LINE, chosen: CHOSEN } = studio.canvasStyle;
    // The scale every figure is on.
    const SCALE = { low: 0, high: 100 };
    const DIMENSION_COUNT = 3;

    const points = (text) => `${text} ${text === '1' ? 'point' : 'points'}`;
    const tickText = (value) => String(Number(value.toFixed(6)));

    // Whether a design has an immune dimension: a negative bound makes its range immune.
    const hasImmune = (numbers) => numbers.slice(0, 2 * DIMENSION_COUNT).some((n) => n < 0);

    function niceStep(span) {
        const rough = span / 5;
        const power = 10 ** Math.floor(Math.log10(rough));
        return [1, 2, 5, 10].map((m) => m * power).find((step) => step >= rough) ?? 10 * power;
    }

    // Round values from `low` up to the first at or above `high`, so every value is under the
    // last.
    function ticksOf(low, high) {
        const step = niceStep(high - low || 1);
        const ticks = [];
        const last = Math.ceil(high / step - 1e-9) * step;
        for (let value = Math.floor(low / step + 1e-9) * step; value <= last + step / 1e6;
            value += step) {
            ticks.push(Number(value.toFixed(6)));
        }
        return ticks;
    }

    // The costs across: the budgets asked for, widened to hold every design (the first can cost
    // less than the lowest budget: it is the best for that budget), as the command line's
    // picture spans them; where no lowest budget was given, from the cheapest design, since
    // below it there is nothing to draw.
    function costRange(designs, asked) {
        let first = asked.lowestGiven ? Math.min(asked.lowest, designs[0].cost) : designs[0].cost;
        let last = Math.max(asked.highest, designs[designs.length - 1].cost);
        if (last <= first) {
            first -= 1;
            last += 1;
        }
        return { first, last };
    }

    // The figure's ticks up the side: the whole scale, or round values around the designs'.
    function figureTicks(designs, wholeScale) {
        if (wholeScale) {
            return ticksOf(SCALE.low, SCALE.high);
        }
        const values = designs.map((d) => d.value).filter(Number.isFinite);
        let low = Math.min(...values);
        let high = Math.max(...values);
        if (high - low < 1e-9) {
            low = Math.max(SCALE.low, low - 1);
            high = Math.min(SCALE.high, high + 1);
        }
        return ticksOf(low, high);
    }

    // Where the parts go in a box of `size` CSS pixels, and where a cost and a figure are drawn.
    function layoutOf(context, designs, asked, size, wholeScale) {
        const yTicks = figureTicks(designs, wholeScale);
        const base = yTicks[0];
        const top = yTicks[yTicks.length - 1];
        const left = Math.max(...yTicks.map((t) => context.measureText(tickText(t)).width)) + 10;
        const right = size.width - 12;
        const upper = 20;
        const bottom = size.height - 30;
        const { first, last } = costRange(designs, asked);
        return {
            left, right, upper, bottom, first, last, yTicks, base, top,
            x: (cost) => left + (right - left) * (cost - first) / (last - first),
            y: (value) => bottom - (bottom - upper) * (value - base) / ((top - base) || 1),
        };
    }

    function drawAxes(context, layout, figureName) {
        const { left, right, bottom, x, y } = layout;
        context.lineWidth = 1;
        context.fillStyle = INK;
        context.textAlign = 'right';
        context.textBaseline = 'middle';
        for (const tick of layout.yTicks) {
            context.strokeStyle = tick === 0 ? INK : GRID;
            context.beginPath();
            context.moveTo(left - 3, y(tick));
            context.lineTo(right, y(tick));
            context.stroke();
            context.fillText(tickText(tick), left - 5, y(tick));
        }
        context.textAlign = 'center';
        context.textBaseline = 'top';
        context.strokeStyle = INK;
        for (const tick of ticksOf(layout.first, layout.last)
            .filter((t) => t >= layout.first - 1e-9 && t <= layout.last + 1e-9)) {
            context.beginPath();
            context.moveTo(x(tick), bottom);
            context.lineTo(x(tick), bottom + 3);
            context.stroke();
            context.fillText(tickText(tick), x(tick), bottom + 5);
        }
        context.fillText('cost in points', (left + right) / 2, bottom + 17);
        context.textAlign = 'left';
        context.fillText(figureName, 2, 2);
    }

    // The best value for a budget holds from one design's cost to the next one's, and the last
    // to the end of the budgets.
    function drawSteps(context, designs, layout) {
        const { x, y } = layout;
        context.strokeStyle = LINE;
        context.lineWidth = 2;
        context.beginPath();
        designs.forEach((design, i) => {
            if (i === 0) {
                context.moveTo(x(design.cost), y(design.value));
            } else {
                context.lineTo(x(design.cost), y(designs[i - 1].value));
                context.lineTo(x(design.cost), y(design.value));
            }
        });
        context.lineTo(x(layout.last), y(designs[designs.length - 1].value));
        context.stroke();
    }

    function drawPoint(context, at, radius, colour, immune) {
        context.beginPath();
        context.arc(at.x, at.y, radius, 0, 2 * Math.PI);
        if (immune) {
            context.fillStyle = '#ffffff';
            context.fill();
            context.strokeStyle = colour;
            context.lineWidth = 1.5;
            context.stroke();
        } else {
            context.fillStyle = colour;
            context.fill();
        }
    }

    // Each design's cost beside its point, where it covers no other point and no other cost and
    // stays inside the plot: in a corner the step leaves empty, above or below, whichever is free
    // first;
    // the chosen design's first, then from the dearest down. Gives the designs labelled.
    function drawCostLabels(context, designs, layout, chosen) {
        const at = designs.map((design) => ({ x: layout.x(design.cost),
            y: layout.y(design.value) }));
        const taken = at.map(({ x, y }) => ({ left: x - 3.5, right: x + 3.5, top: y - 3.5,
            bottom: y + 3.5 }));
        // Free of everything but the point `own` labels.
        const free = (box, own) => box.left >= layout.left - 4 &&
            box.right <= layout.right + 10 && box.top >= layout.upper - 14 &&
            box.bottom <= layout.bottom &&
            !taken.some((other, i) => i !== own && box.left < other.right &&
                other.left < box.right && box.top < other.bottom && other.top < box.bottom);
        const order = designs.map((_, i) => designs.length - 1 - i).filter((i) => i !== chosen);
        if (chosen !== null) {
            order.unshift(chosen);
        }
        context.textBaseline = 'middle';
        const labelled = [];
        for (const i of order) {
            const text = designs[i].costText;
            const width = context.measureText(text).width;
            const { x, y } = at[i];
            // A rising step leaves the corners up to the left and down to the right empty.
            const places = [
                { align: 'right', left: x - 4 - width, textX: x - 4, y: y - 8 },
                { align: 'left', left: x + 3, textX: x + 3, y: y + 10 },
                { align: 'center', left: x - width / 2, textX: x, y: y - 11 },
                { align: 'center', left: x - width / 2, textX: x, y: y + 12 },
            ];
            const place = places.find((p) => free({ left: p.left - 1, right: p.left + width + 1,
                top: p.y - 6, bottom: p.y + 6 }, i));
            if (place === undefined) {
                continue;
            }
            taken.push({ left: place.left - 1, right: place.left + width + 1, top: place.y - 6,
                bottom: place.y + 6 });
            context.textAlign = place.align;
            context.fillStyle = i === chosen ? CHOSEN : INK;
            context.fillText(text, place.textX, place.y);
            labelled.push(i);
        }
        return labelled;
    }

    function draw(canvas, designs, asked, size, chosen, wholeScale) {
        const context = studio.clearedContext(canvas, size);
        context.font = FONT;
        const layout = layoutOf(context, designs, asked, size, wholeScale);
        drawAxes(context, layout, asked.figureName);
        drawSteps(context, designs, layout);
        for (const design of designs) {
            drawPoint(context, { x: layout.x(design.cost), y: layout.y(design.value) }, 3,
                LINE, hasImmune(design.numbers));
        }
        const mark = chosen === null ? null : designs[chosen];
        if (mark) {
            drawPoint(context, { x: layout.x(mark.cost), y: layout.y(mark.value) }, 5, CHOSEN,
                hasImmune(mark.numbers));
        }
        layout.labelled = drawCostLabels(context, designs, layout, chosen);
        return layout;
    }

    // The frontier's box (#frontier-box). `calls` are the core's; `hooks`: {onLoad(design,
    // kind), onSave(design, kind)}, each design as the search gives it.
    studio.frontierView = function frontierView(calls, hooks) {
        const box = byId('frontier-box');
        const canvas = byId('frontier-chart');
        const readout = byId('frontier-readout');
        const wholeScale = byId('frontier-whole-scale');
        let designs = [];
        // What the frontier shown was asked (see show).
        let asked = null;
        let layout = null;

        function pointText(design) {
            return `${points(design.costText)}: ${asked.figureName} ${design.valueText} ` +
                `(${calls.designInWords(design.numbers, '')})`;
        }

        function showReadout() {
            const { chosen } = picking;
            const immune = designs.some((design) => hasImmune(design.numbers));
            readout.textContent = chosen === null ? (designs.length === 0 ? ''
                : `${designs.length} designs, each best for some budget` +
                    (immune ? ' (a ring: a design with an immune dimension)' : '') +
                    '; choose one to load it.')
                : pointText(designs[chosen]);
            // The design chosen, and where each point is drawn, for the pointer and for tests.
            canvas.dataset.chosen = chosen === null ? '' : designs[chosen].numbers.join(',');
            canvas.dataset.points = layout === null ? '[]' : JSON.stringify(designs.map((d) =>
                [Math.round(layout.x(d.cost)), Math.round(layout.y(d.value))]));
            byId('frontier-load').disabled = chosen === null;
            byId('frontier-save').disabled = chosen === null;
        }

        let size = { width: canvas.clientWidth, height: canvas.clientHeight };
        function redraw() {
            if (designs.length > 0 && size.width > 0) {
                layout = draw(canvas, designs, asked, size, picking.chosen, wholeScale.checked);
                // The axes' ends and the designs whose costs are written, for tests.
                Object.assign(canvas.dataset, {
                    costs: `${layout.first} ${layout.last}`,
                    figures: `${layout.base} ${layout.top}`,
                    labelled: layout.labelled.join(" "),
                });
            }
            showReadout();
        }

        // The point nearest the pointer, the cost counting more than the figure: the points
        // stand along a rising line.
        function nearest(px, py) {
            if (layout === null || designs.length === 0) {
                return null;
            }
            let best = 0;
            let bestDistance = Infinity;
            designs.forEach((design, i) => {
                const distance = Math.hypot(layout.x(design.cost) - px,
                    (layout.y(design.value) - py) / 4);
                if (distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            });
            return best;
        }

        const picking = studio.pointPicking(canvas, {
            count: () => designs.length,
            nearest,
            start: () => 0,
            onChoose: () => redraw(),
            onPick: (index) => hooks.onLoad(designs[index], 'frontier'),
        });

        new ResizeObserver(([entry]) => {
            size = { width: entry.contentRect.width, height: entry.contentRect.height };
            redraw();
        }).observe(canvas);
        wholeScale.addEventListener('change', () => redraw());
        byId('frontier-load').addEventListener('click', () =>
            hooks.onLoad(designs[picking.chosen], 'frontier'));
        byId('frontier-save').addEventListener('click', () =>
            hooks.onSave(designs[picking.chosen], 'frontier'));
        // The picture the command line draws of the same frontier, named after the design.
        byId('download-frontier').addEventListener('click', () => studio.download(
            byId('download-frontier').dataset.file,
            calls.frontierSvg(designs, asked.lowest, asked.highest, asked.figure,
                asked.costsName),
            'image/svg+xml'));

        return {
            // Shows the frontier `found` ([designs], cheapest first) of the question `question`
            // ({figure, figureName, lowest, lowestGiven, highest, costsName}), with `note` above
            // it.
            show(question, found, note) {
                asked = question;
                designs = found;
                picking.chosen = null;
                box.hidden = false;
                byId('frontier-note').textContent = note;
                byId('frontier-chart-box').hidden = designs.length === 0;
                byId('frontier-scale').hidden = designs.length === 0;
                redraw();
                // Each design's cost and numbers, and its figure as the readout tells it, for
                // tests.
                canvas.dataset.designs = designs.map((design) =>
                    `${design.costText} ${design.numbers.join(',')}`).join('\n');
                canvas.dataset.values = designs.map((design) => design.valueText).join('\n');
            },
            hide() {
                box.hidden = true;
                designs = [];
                picking.chosen = null;
                layout = null;
            },
        };
    };

})();
