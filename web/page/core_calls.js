// The calls into the calculator's core (web/core_interface.h, compiled to WebAssembly): nine
// 16-bit numbers and texts in, texts out, each text allocated by the core and freed here. A text
// goes in as its UTF-8 bytes and their count, and a file as its bytes, so a NUL is a byte like
// any other (studio.coreTexts, which the search's workers share). The core also gives the page
// its defaults and the grid's bounds, so the page keeps no copies.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // A design as the core takes it: a bound pair per dimension, in this order, then an amount
    // per dimension. A profile comes back in the same order.
    const DIMENSIONS = ['Grav', 'Temp', 'Rad'];
    const NUMBER_COUNT = 3 * DIMENSIONS.length;
    const FIRST_AMOUNT = 2 * DIMENSIONS.length;

    studio.design = {
        dimensions: DIMENSIONS,
        // Each dimension's {bounds: [first, second], amount} in the nine numbers.
        split(numbers) {
            return DIMENSIONS.map((_, i) => ({
                bounds: numbers.slice(2 * i, 2 * i + 2),
                amount: numbers[FIRST_AMOUNT + i],
            }));
        },
        // The nine numbers of each dimension's {bounds, amount}.
        join(parts) {
            return parts.flatMap((part) => part.bounds).concat(parts.map((part) => part.amount));
        },
    };

    // How the page names a figure of facts.figures: by its one name, the core's ("habitable",
    // "average habitable", "tenth 1 (0% to 10%)").
    studio.figureName = (figure) => figure.name;

    studio.coreCalls = function coreCalls(core) {
        const { withBytes, withText, withCText, takeText } = studio.coreTexts(core);
        const encoder = new TextEncoder();
        function withNumbers(numbers, use) {
            if (numbers === null) {
                return use(0);
            }
            const address = core._malloc(NUMBER_COUNT * 2);
            core.HEAP16.set(numbers, address >> 1);
            try {
                return use(address);
            } finally {
                core._free(address);
            }
        }
        // The nine numbers `fill(address)` writes, and what it returns.
        function numbersOut(fill) {
            const address = core._malloc(NUMBER_COUNT * 2);
            try {
                const result = fill(address);
                const numbers = Array.from(
                    core.HEAP16.subarray(address >> 1, (address >> 1) + NUMBER_COUNT));
                return { numbers, result };
            } finally {
                core._free(address);
            }
        }
        // Several designs' numbers ([nine numbers, ...]) one after the other, as the core takes
        // them.
        function withManyNumbers(list, use) {
            const numbers = core._malloc(Math.max(1, list.length) * NUMBER_COUNT * 2);
            try {
                list.forEach((design, i) =>
                    core.HEAP16.set(design, (numbers >> 1) + i * NUMBER_COUNT));
                return use(numbers, list.length);
            } finally {
                core._free(numbers);
            }
        }
        // Several designs ({numbers, name}) as the core takes them: their numbers one after the
        // other, and their names' bytes one after the other with each one's count.
        function withDesigns(designs, use) {
            // A UTF-16 unit of a name takes at most three bytes of UTF-8.
            const room = designs.reduce((sum, design) => sum + 3 * design.name.length, 0);
            const names = core._malloc(Math.max(1, room));
            const lengths = core._malloc(Math.max(1, designs.length) * 4);
            try {
                let at = names;
                designs.forEach((design, i) => {
                    const { written } = encoder.encodeInto(design.name,
                        core.HEAPU8.subarray(at, at + 3 * design.name.length));
                    core.HEAP32[(lengths >> 2) + i] = written;
                    at += written;
                });
                return withManyNumbers(designs.map((design) => design.numbers),
                    (numbers, count) => use(numbers, names, lengths, count));
            } finally {
                core._free(lengths);
                core._free(names);
            }
        }
        // Writes the map's colours and each planet's bar into two buffers for `fill(colours,
        // buckets)`, which returns the map's texts as JSON.
        function sliceData(fill) {
            const count = (core._habcalc_grid_last() - core._habcalc_grid_first() + 1) ** 2;
            const colours = core._malloc(count);
            const buckets = core._malloc(count);
            try {
                const data = JSON.parse(takeText(fill(colours, buckets)));
                data.colours = core.HEAPU8.slice(colours, colours + count);
                data.buckets = core.HEAPU8.slice(buckets, buckets + count);
                return data;
            } finally {
                core._free(colours);
                core._free(buckets);
            }
        }
        // The calculator's own defaults and limits, and the figures and numbers it names.
        const facts = {
            // The most bytes of a name a batch file, and so the shelf, keeps.
            longestName: core._habcalc_longest_name(),
            defaultNumbers: numbersOut((n) => core._habcalc_default_numbers(n)).numbers,
            gridFirst: core._habcalc_grid_first(),
            gridLast: core._habcalc_grid_last(),
            scaleMax: core._habcalc_scale_max(),
            largestNumber: core._habcalc_largest_number(),
            defaultMapRad: core._habcalc_default_map_rad(),
            // [{column, label, name, charted, better, meaning}]
            figures: JSON.parse(takeText(core._habcalc_figures_json())),
            // [{column, meaning, lowest, highest}], one per number of the nine
            numbers: JSON.parse(takeText(core._habcalc_numbers_json())),
        };
        return {
            facts,
            statistics(numbers, baseline) {
                return JSON.parse(withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    takeText(core._habcalc_statistics_json(n, b)))));
            },
            chart(numbers, name, baseline, baselineName, yMaxPercent) {
                return withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    withText(name, (nm, nml) => withText(baselineName, (bn, bnl) =>
                        takeText(core._habcalc_chart_svg(n, nm, nml, b, bn, bnl, yMaxPercent))))));
            },
            // The chart as the page draws it (see habcalc_chart_json).
            chartData(numbers, name, baseline, baselineName, yMaxPercent) {
                return JSON.parse(withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    withText(name, (nm, nml) => withText(baselineName, (bn, bnl) =>
                        takeText(core._habcalc_chart_json(n, nm, nml, b, bn, bnl,
                            yMaxPercent)))))));
            },
            // The tooltip of a bar of the chart.
            barTitle(value, share, baseline) {
                return takeText(core._habcalc_chart_bar_title(value, share, baseline ? 1 : 0));
            },
            // The map of a slice (`fixed`: 0 Grav, 1 Temp, 2 Rad, at `value`) as the page draws
            // it: its texts and legend, and per planet the index of its colour in the legend and
            // its bar of the chart, row by row from the top (see habcalc_map_json).
            mapData(numbers, fixed, value, name) {
                return withNumbers(numbers, (n) => withText(name, (nm, nml) =>
                    sliceData((c, b) => core._habcalc_map_json(n, fixed, value, nm, nml, c, b))));
            },
            // The same for the difference map against the baseline, whose legend counts the
            // planets gained, better, the same, worse and lost (habcalc_difference_map_json).
            differenceMapData(numbers, name, baseline, baselineName, fixed, value) {
                return withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    withText(name, (nm, nml) => withText(baselineName, (bn, bnl) =>
                        sliceData((c, k) => core._habcalc_difference_map_json(n, nm, nml, b, bn,
                            bnl, fixed, value, c, k))))));
            },
            map(numbers, fixed, value, name) {
                return withNumbers(numbers, (n) => withText(name, (nm, nml) =>
                    takeText(core._habcalc_map_svg(n, fixed, value, nm, nml))));
            },
            differenceMap(numbers, name, baseline, baselineName, fixed, value) {
                return withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    withText(name, (nm, nml) => withText(baselineName, (bn, bnl) => takeText(
                        core._habcalc_difference_map_svg(n, nm, nml, b, bn, bnl, fixed,
                            value))))));
            },
            // "Weight: 90 (Grav 10 x Temp 9 x Rad 1) of the grid's 80190000"
            planetWeight(grav, temp, rad) {
                return takeText(core._habcalc_planet_weight(grav, temp, rad)).trim();
            },
            // What each change of one number does to `figure` (a column of facts.figures), see
            // web/core_interface.h.
            sensitivity(numbers, figure) {
                return JSON.parse(withNumbers(numbers, (n) => withCText(figure, (f) =>
                    takeText(core._habcalc_sensitivity_json(n, f)))));
            },
            // `figure` for number `number` set to each value from `from` to `to` by `step`
            // (see habcalc_sweep_json).
            sweep(numbers, number, from, to, step, figure) {
                return JSON.parse(withNumbers(numbers, (n) => withCText(figure, (f) =>
                    takeText(core._habcalc_sweep_json(n, number, from, to, step, f)))));
            },
            // Designs ({numbers, name}) as a batch file that habcalc --batch reads back.
            batchText(designs) {
                return withDesigns(designs, (n, names, lengths, count) =>
                    takeText(core._habcalc_batch_text(n, names, lengths, count)));
            },
            // A name as the shelf keeps it, the way a batch file keeps it: control characters
            // as blanks, without the blanks around it, at most facts.longestName bytes.
            batchName(name) {
                return withText(name, (nm, nml) => takeText(core._habcalc_batch_name(nm, nml)));
            },
            // Each design's ([nine numbers, ...]) figures as the one-line summary rounds them,
            // and with a baseline their differences from its figures: [{caption, figures:
            // {column: text}, differences}], and their values, facts.figures' in their order
            // one design after the other (a Float64Array), for bestFirst.
            shelf(list, baseline) {
                const count = facts.figures.length * list.length;
                const values = core._malloc(Math.max(1, count) * 8);
                try {
                    const { designs } = JSON.parse(withManyNumbers(list, (n, designCount) =>
                        withNumbers(baseline, (b) =>
                            takeText(core._habcalc_shelf_json(n, designCount, b, values)))));
                    const first = values >> 3;
                    return { designs, values: core.HEAPF64.slice(first, first + count) };
                } finally {
                    core._free(values);
                }
            },
            // The positions of designs whose values of a figure are `values` (a Float64Array),
            // best first, as habcalc --batch --sort orders them.
            bestFirst(values) {
                const at = core._malloc(Math.max(1, values.length) * 8);
                const order = core._malloc(Math.max(1, values.length) * 4);
                try {
                    core.HEAPF64.set(values, at >> 3);
                    core._habcalc_best_first(at, values.length, order);
                    return Array.from(core.HEAP32.subarray(order >> 2,
                        (order >> 2) + values.length));
                } finally {
                    core._free(at);
                    core._free(order);
                }
            },
            // A batch file's designs (its text, or its bytes as a Uint8Array), as habcalc --batch
            // reads and names them, and what the console says of its lines: {designs: [{line,
            // name, numbers}], messages: [{kind, line, text}]}.
            readBatch(content, source = '') {
                const withContent = typeof content === 'string' ? withText : withBytes;
                return JSON.parse(withContent(content, (t, length) => withCText(source, (s) =>
                    takeText(core._habcalc_read_batch(t, length, s)))));
            },
            explain(numbers, grav, temp, rad) {
                return withNumbers(numbers, (n) =>
                    takeText(core._habcalc_explain_planet(n, grav, temp, rad)));
            },
            planetInWords(numbers, grav, temp, rad) {
                return withNumbers(numbers, (n) =>
                    takeText(core._habcalc_planet_in_words(n, grav, temp, rad)));
            },
            designInWords(numbers, name) {
                return withNumbers(numbers, (n) => withText(name, (nm, nml) =>
                    takeText(core._habcalc_design_in_words(n, nm, nml))));
            },
            // The reader's numbers for an input file (its text, or its bytes as a Uint8Array)
            // from `source` (a file's name), and its messages in the console's words: [{kind,
            // number, text}].
            read(content, source = '') {
                const withContent = typeof content === 'string' ? withText : withBytes;
                const { numbers, result } = numbersOut((n) => withContent(content, (t, length) =>
                    withCText(source, (s) => takeText(core._habcalc_read_input(t, length, s,
                        n)))));
                return { numbers, messages: JSON.parse(result) };
            },
            // A costs file's text read by the search's own reader: {read, budget (points or
            // null), budgetText, messages: [{kind, line, text}]} (see habcalc_read_costs).
            readCosts(content, source = '') {
                const withContent = typeof content === 'string' ? withText : withBytes;
                return JSON.parse(withContent(content, (t, length) => withCText(source, (s) =>
                    takeText(core._habcalc_read_costs(t, length, s)))));
            },
            // A file's bytes (a Uint8Array) as the calculator's readers read its text: a UTF-16
            // file in UTF-8 (see habcalc_file_text).
            fileText(bytes) {
                return withBytes(bytes, (b, length) => takeText(core._habcalc_file_text(b,
                    length)));
            },
            // A text from outside (a file's name, an address's field) as the page may show it:
            // each control character and broken byte as "\xNN", as the command line shows it.
            shownText(text) {
                return withText(text, (t, length) => takeText(core._habcalc_shown_text(t,
                    length)));
            },
            // The search's values read as the command line reads its options, each with the
            // command line's message when it cannot be read ('' when it was): a budget as
            // --budget reads it ({points, text, message}), "FROM:TO" as --frontier reads it
            // ({lowest, highest, message}), a figure as --best reads it ({column, message}).
            readBudget(text) {
                return JSON.parse(withText(text, (t, length) =>
                    takeText(core._habcalc_read_budget(t, length))));
            },
            readBudgetRange(text) {
                return JSON.parse(withText(text, (t, length) =>
                    takeText(core._habcalc_read_budget_range(t, length))));
            },
            readBestFigure(text) {
                return JSON.parse(withText(text, (t, length) =>
                    takeText(core._habcalc_read_best_figure(t, length))));
            },
            // The planets lived on, as the search's field takes them: {lines (the "live on"
            // statements to add to a costs text), message (why one cannot be read, or '')}.
            readLiveOn(text) {
                return JSON.parse(withText(text, (t, length) =>
                    takeText(core._habcalc_read_live_on(t, length))));
            },
            // The design's cost under a costs text ('' for the default costs): {cost (points or
            // null when a part is not for sale), costText, withinLimits}.
            designCost(numbers, costs) {
                return JSON.parse(withNumbers(numbers, (n) => withText(costs, (c, length) =>
                    takeText(core._habcalc_design_cost(n, c, length)))));
            },
            // The frontier's designs ([{numbers, cost (points)}], cheapest first, as the search
            // gives them) as the SVG document habcalc --frontier --svg writes for `figure` from
            // `lowest` to `highest` points under the costs named `costsName`.
            frontierSvg(designs, lowest, highest, figure, costsName) {
                const costs = core._malloc(Math.max(1, designs.length) * 8);
                try {
                    core.HEAPF64.set(designs.map((design) => design.cost), costs >> 3);
                    return withManyNumbers(designs.map((design) => design.numbers),
                        (n, count) => withCText(figure, (f) => withText(costsName, (c, length) =>
                            takeText(core._habcalc_frontier_svg(n, costs, count, lowest, highest,
                                f, c, length)))));
                } finally {
                    core._free(costs);
                }
            },
            // A frontier put together from the search's parts, its designs' `values` of `figure`
            // cheapest first, up to `highest` points, every design alike or not (the last part's
            // allAlike): {texts (each value in the decimals that tell them apart), meaning (what
            // the answer is, in the command line's words)}.
            frontierWords(values, figure, highest, allAlike) {
                const at = core._malloc(Math.max(1, values.length) * 8);
                try {
                    core.HEAPF64.set(values, at >> 3);
                    return JSON.parse(withCText(figure, (f) => takeText(
                        core._habcalc_frontier_words(at, values.length, f, highest,
                            allAlike ? 1 : 0))));
                } finally {
                    core._free(at);
                }
            },
            // The search's calls on this core, for where no worker starts (studio.searchCalls).
            searchCalls: () => studio.searchCalls(core, studio.coreTexts),
            // Per dimension its range ([-1, -1] when immune) and amount, as the calculator
            // builds them from the nine numbers.
            profile(numbers) {
                const address = core._malloc(NUMBER_COUNT * 4);
                try {
                    withNumbers(numbers, (n) => core._habcalc_profile_of(n, address));
                    return studio.design.split(Array.from(
                        core.HEAP32.subarray(address >> 2, (address >> 2) + NUMBER_COUNT)));
                } finally {
                    core._free(address);
                }
            },
        };
    };
})();
