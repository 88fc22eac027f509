// The chart of the distribution, drawn on a canvas the size of its box from what the core gives
// (the scale, the shares, the words and colours of the SVG chart, a bar's tooltip), with its legend
// in HTML, where a long name wraps, and a tooltip for the bar under the pointer. The bar pointed
// at (or chosen with the arrow keys) is told to the map, which lights its planets, and a bar can
// be marked from outside: the map marks the bar of the planet pointed at. The SVG chart, the same
// picture for files, is made only when downloaded.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    const { font: FONT, titleFont: TITLE_FONT, ink: INK, grid: GRID } = studio.canvasStyle;
    const BAR_COUNT = 100;
    // The widest label the bar of value 0 can have.
    const ZERO_LABEL_WIDEST = '100.00%';

    // Text is measured on a canvas of its own, outside the page: measuring on the chart's would
    // make the browser work out the page's style first.
    const measuring = new OffscreenCanvas(1, 1).getContext('2d');
    measuring.font = FONT;
    const widths = new Map();
    function textWidth(text) {
        if (!widths.has(text)) {
            widths.set(text, measuring.measureText(text).width);
        }
        return widths.get(text);
    }

    // Where the parts go in a box of `width` x `height` CSS pixels. The label of the bar of
    // value 0 starts right of that bar's axis and ends before the share axis's title, whatever
    // its share.
    function layoutOf(chart, width, height) {
        const tickWidth = Math.max(...chart.ticks.map((tick) => textWidth(tick.label)));
        const zeroAxis = 30;
        const zeroLeft = zeroAxis + 5;
        const zeroWidth = Math.min(28, Math.max(14, width * 0.035));
        const zeroRight = zeroLeft + zeroWidth;
        const zeroLabelRight = zeroAxis + 3 + textWidth(ZERO_LABEL_WIDEST);
        const shareTitle = Math.max(zeroRight + 26, zeroLabelRight + 10);
        const plotLeft = shareTitle + 12 + tickWidth;
        const plotRight = width - 10;
        const slot = (plotRight - plotLeft) / BAR_COUNT;
        return {
            zeroAxis, zeroLeft, zeroRight, zeroLabelRight, shareTitle, plotLeft, plotRight, slot,
            gap: slot >= 3 ? slot * 0.2 : 0,
            top: 16,
            bottom: height - 36,
        };
    }

    function heightOf(layout, share, top) {
        return (layout.bottom - layout.top) * Math.min(share, top) / top;
    }

    // A bar, with a break across it when cut at the top.
    function drawBar(context, left, width, share, top, layout) {
        const height = heightOf(layout, share, top);
        const y = layout.bottom - height;
        context.fillRect(left, y, width, height);
        if (share > top) {
            context.save();
            context.strokeStyle = '#ffffff';
            context.lineWidth = 2;
            for (const offset of [10, 15]) {
                context.beginPath();
                context.moveTo(left - 1, y + offset + 3);
                context.lineTo(left + width + 1, y + offset);
                context.stroke();
            }
            context.restore();
        }
    }

    function drawAxes(context, chart, layout) {
        context.font = FONT;
        context.fillStyle = INK;
        context.textAlign = 'right';
        context.textBaseline = 'middle';
        for (const tick of chart.ticks) {
            const y = layout.bottom - heightOf(layout, tick.share, chart.top);
            context.strokeStyle = tick.share === 0 ? INK : GRID;
            context.beginPath();
            context.moveTo(layout.plotLeft - 4, y);
            context.lineTo(layout.plotRight, y);
            context.stroke();
            context.fillText(tick.label, layout.plotLeft - 6, y);
        }
        context.strokeStyle = INK;
        context.beginPath();
        context.moveTo(layout.plotLeft, layout.top);
        context.lineTo(layout.plotLeft, layout.bottom);
        context.stroke();
        context.textAlign = 'center';
        context.textBaseline = 'top';
        for (let value = 1; value <= BAR_COUNT; value += value === 1 ? 9 : 10) {
            const x = layout.plotLeft + (value - 0.5) * layout.slot;
            context.beginPath();
            context.moveTo(x, layout.bottom);
            context.lineTo(x, layout.bottom + 4);
            context.stroke();
            context.fillText(String(value), x, layout.bottom + 6);
        }
        context.font = TITLE_FONT;
        context.fillText(chart.valueAxis, (layout.plotLeft + layout.plotRight) / 2,
            layout.bottom + 20);
        context.save();
        context.translate(layout.shareTitle, (layout.top + layout.bottom) / 2);
        context.rotate(-Math.PI / 2);
        context.textBaseline = 'middle';
        context.fillText(chart.shareAxis, 0, 0);
        context.restore();
    }

    // Value 0 on its own 0..100% scale, with a break in the value axis after it.
    function drawZeroPanel(context, chart, layout) {
        const [design, baseline] = chart.designs;
        context.font = FONT;
        context.fillStyle = INK;
        context.strokeStyle = INK;
        context.textAlign = 'right';
        context.textBaseline = 'middle';
        context.beginPath();
        context.moveTo(layout.zeroAxis, layout.top);
        context.lineTo(layout.zeroAxis, layout.bottom);
        context.lineTo(layout.zeroRight + 6, layout.bottom);
        for (const share of [0, 50, 100]) {
            const y = layout.bottom - heightOf(layout, share, 100);
            context.moveTo(layout.zeroAxis - 4, y);
            context.lineTo(layout.zeroAxis, y);
            context.fillText(String(share), layout.zeroAxis - 6, y);
        }
        for (const x of [layout.zeroRight + 9, layout.zeroRight + 14]) {
            context.moveTo(x - 2, layout.bottom + 5);
            context.lineTo(x + 2, layout.bottom - 5);
        }
        context.stroke();
        const width = layout.zeroRight - layout.zeroLeft;
        context.fillStyle = chart.barColour;
        drawBar(context, layout.zeroLeft, width, design.shares[0], 100, layout);
        if (baseline) {
            drawBaseline(context, chart.baselineColour, [{
                left: layout.zeroLeft, right: layout.zeroRight,
                y: layout.bottom - heightOf(layout, baseline.shares[0], 100),
            }], layout);
        }
        context.fillStyle = INK;
        context.textAlign = 'center';
        context.textBaseline = 'bottom';
        // Over the bar, but right of the axis and clear of the break marks at its foot.
        const centre = Math.min(Math.max((layout.zeroLeft + layout.zeroRight) / 2,
            layout.zeroAxis + 3 + textWidth(design.zeroShare) / 2),
        layout.zeroLabelRight - textWidth(design.zeroShare) / 2);
        const labelY = Math.min(layout.bottom - heightOf(layout, design.shares[0], 100) - 3,
            layout.bottom - 8);
        context.fillText(design.zeroShare, centre, Math.max(labelY, layout.top - 2));
        layout.zeroLabel = { left: centre - textWidth(design.zeroShare) / 2,
            right: centre + textWidth(design.zeroShare) / 2 };
        context.textBaseline = 'top';
        const barCentre = (layout.zeroLeft + layout.zeroRight) / 2;
        context.fillText('0', barCentre, layout.bottom + 6);
        context.fillText(chart.ownScale, Math.max(barCentre, 24), layout.bottom + 20);
    }

    // The baseline over the bars: a line along the tops of its bars (`steps`, each {left, right,
    // y}), one thin line that neither hides the design's bars nor stacks on them, with a white
    // edge that keeps it apart from them.
    function drawBaseline(context, colour, steps, layout) {
        context.save();
        context.lineJoin = 'miter';
        context.beginPath();
        steps.forEach(({ left, right, y }, i) => {
            const top = Math.max(y, layout.top);
            context[i === 0 ? 'moveTo' : 'lineTo'](left, top);
            context.lineTo(right, top);
        });
        context.strokeStyle = '#ffffff';
        context.lineWidth = 3;
        context.stroke();
        context.strokeStyle = colour;
        context.lineWidth = 1.5;
        context.stroke();
        context.restore();
    }

    // Draws `chart` on `canvas`, whose box is `size` CSS pixels.
    function draw(canvas, chart, size) {
        const { width, height } = size;
        const context = studio.clearedContext(canvas, size);
        const layout = layoutOf(chart, width, height);
        drawAxes(context, chart, layout);
        const [design, baseline] = chart.designs;
        const barWidth = layout.slot - layout.gap;
        const barLeft = (value) => layout.plotLeft + (value - 1) * layout.slot + layout.gap / 2;
        context.fillStyle = chart.barColour;
        for (let value = 1; value <= BAR_COUNT; ++value) {
            drawBar(context, barLeft(value), barWidth, design.shares[value], chart.top, layout);
        }
        if (baseline) {
            const steps = Array.from({ length: BAR_COUNT }, (_, i) => ({
                left: layout.plotLeft + i * layout.slot,
                right: layout.plotLeft + (i + 1) * layout.slot,
                y: layout.bottom - heightOf(layout, baseline.shares[i + 1], chart.top),
            }));
            drawBaseline(context, chart.baselineColour, steps, layout);
        }
        drawZeroPanel(context, chart, layout);
        // Where the bars are, for the tooltip and for tests.
        Object.assign(canvas.dataset, {
            zeroAxis: String(layout.zeroAxis),
            zeroLabel: `${layout.zeroLabel.left} ${layout.zeroLabel.right}`,
            shareTitle: String(layout.shareTitle),
            plotLeft: String(layout.plotLeft),
            slot: String(layout.slot),
            zeroLeft: String(layout.zeroLeft),
            zeroRight: String(layout.zeroRight),
            bottom: String(layout.bottom),
        });
        return layout;
    }

    function legendItem() {
        const item = document.createElement('li');
        const swatch = document.createElement('span');
        swatch.className = 'swatch';
        swatch.setAttribute('aria-hidden', 'true');
        const caption = document.createElement('span');
        caption.className = 'legend-caption';
        const figures = document.createElement('span');
        figures.className = 'legend-figures';
        item.append(swatch, caption, ' ', figures);
        return item;
    }

    function showLegend(list, chart) {
        while (list.children.length < chart.designs.length) {
            list.appendChild(legendItem());
        }
        while (list.children.length > chart.designs.length) {
            list.lastChild.remove();
        }
        chart.designs.forEach((design, i) => {
            const item = list.children[i];
            item.classList.toggle('baseline', i === 1);
            const caption = i === 1 ? `${design.caption} (baseline)` : design.caption;
            if (item.children[1].textContent !== caption) {
                item.children[1].textContent = caption;
            }
            if (item.children[2].textContent !== design.figures) {
                item.children[2].textContent = design.figures;
            }
        });
    }

    // The chart in `canvas`, its legend in `legend` and its tooltip in `tip`, whose text for a
    // bar `barTitle(value, share, baseline)` gives; `mark` is the element that marks a bar, and
    // `onBar(value)` hears of the bar pointed at or chosen, null when there is none.
    studio.chartView = function chartView(canvas, legend, tip, barTitle, { mark, onBar }) {
        let chart = null;
        let layout = null;
        let marked = null;  // the bar marked from outside, or null

        function showMark() {
            mark.hidden = marked === null || layout === null;
            if (mark.hidden) {
                return;
            }
            const left = marked === 0 ? layout.zeroLeft : layout.plotLeft + (marked - 1) * layout.slot;
            const width = marked === 0 ? layout.zeroRight - layout.zeroLeft : layout.slot;
            mark.style.width = `${Math.max(width, 3) + 4}px`;
            mark.style.height = `${layout.bottom - layout.top + 4}px`;
            mark.style.transform = `translate(${left - 2 - Math.max(0, 3 - width) / 2}px, ` +
                `${layout.top - 2}px)`;
            mark.dataset.value = String(marked);
        }

        function valueAt(event) {
            const box = canvas.getBoundingClientRect();
            const x = event.clientX - box.left;
            if (x >= layout.zeroLeft && x < layout.zeroRight) {
                return 0;
            }
            const value = Math.floor((x - layout.plotLeft) / layout.slot) + 1;
            return value >= 1 && value <= BAR_COUNT ? value : null;
        }

        // Tells the bar of `value` (or none, null) at `x`, `y` in the canvas.
        function showTip(value, x, y) {
            tip.hidden = value === null;
            if (value === null) {
                return;
            }
            tip.textContent = chart.designs.map((design, i) =>
                barTitle(value, design.shares[value], i === 1)).join('\n');
            tip.style.left = `${Math.max(0, Math.min(x + 12, size.width - tip.offsetWidth - 4))}px`;
            tip.style.top = `${Math.max(0, y - tip.offsetHeight - 8)}px`;
        }

        let chosen = null;  // the bar the arrow keys tell, once they have been used
        let told = null;  // the bar last told to onBar
        function tell(value) {
            if (value !== told) {
                told = value;
                onBar(value);
            }
        }
        canvas.addEventListener('pointermove', (event) => {
            const box = canvas.getBoundingClientRect();
            const value = chart === null ? null : valueAt(event);
            showTip(value, event.clientX - box.left, event.clientY - box.top);
            tell(value);
        });
        canvas.addEventListener('pointerleave', () => {
            tip.hidden = true;
            tell(document.activeElement === canvas ? chosen : null);
        });
        canvas.addEventListener('keydown', (event) => {
            const step = { ArrowLeft: -1, ArrowRight: 1 }[event.key];
            if (step === undefined || chart === null) {
                return;
            }
            event.preventDefault();
            chosen = Math.min(BAR_COUNT, Math.max(0, (chosen ?? 0) + (chosen === null ? 0 : step)));
            const x = chosen === 0 ? layout.zeroRight
                : layout.plotLeft + (chosen - 0.5) * layout.slot;
            showTip(chosen, x, layout.top + (layout.bottom - layout.top) / 3);
            tell(chosen);
        });
        canvas.addEventListener('blur', () => {
            tip.hidden = true;
            tell(null);
        });
        // The box's size, kept from the resize observer: reading it while painting would make
        // the browser lay out the page then and there.
        let size = { width: canvas.clientWidth, height: canvas.clientHeight };
        new ResizeObserver(([entry]) => {
            size = { width: entry.contentRect.width, height: entry.contentRect.height };
            if (chart !== null) {
                layout = draw(canvas, chart, size);
                showMark();
            }
        }).observe(canvas);

        return {
            // Draws `data`, the core's chart (studio.coreCalls' chartData).
            paint(data) {
                chart = data;
                layout = draw(canvas, chart, size);
                showLegend(legend, chart);
                tip.hidden = true;
                showMark();
            },
            // Marks the bar of `value` (0..100), or none (null).
            mark(value) {
                marked = value;
                showMark();
            },
        };
    };
})();
