// The calls into the calculator's core (web/core_interface.h, compiled to WebAssembly): nine
// 16-bit numbers and texts in, texts out, each text allocated by the core and freed here. The
// core also gives the page its defaults and the grid's bounds, so the page keeps no copies.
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

    studio.coreCalls = function coreCalls(core) {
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
        function withText(text, use) {
            const size = core.lengthBytesUTF8(text) + 1;
            const address = core._malloc(size);
            core.stringToUTF8(text, address, size);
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
        function takeText(address) {
            if (address === 0) {
                throw new Error('the calculator ran out of memory');
            }
            try {
                return core.UTF8ToString(address);
            } finally {
                core._free(address);
            }
        }
        // The calculator's own defaults and limits.
        const facts = {
            defaultNumbers: numbersOut((n) => core._habcalc_default_numbers(n)).numbers,
            gridFirst: core._habcalc_grid_first(),
            gridLast: core._habcalc_grid_last(),
            scaleMax: core._habcalc_scale_max(),
            largestNumber: core._habcalc_largest_number(),
            defaultMapRad: core._habcalc_default_map_rad(),
        };
        return {
            facts,
            statistics(numbers, baseline) {
                return JSON.parse(withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    takeText(core._habcalc_statistics_json(n, b)))));
            },
            chart(numbers, name, baseline, baselineName, yMaxPercent) {
                return withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    withText(name, (nm) => withText(baselineName, (bn) =>
                        takeText(core._habcalc_chart_svg(n, nm, b, bn, yMaxPercent))))));
            },
            // The chart as the page draws it (see habcalc_chart_json).
            chartData(numbers, name, baseline, baselineName, yMaxPercent) {
                return JSON.parse(withNumbers(numbers, (n) => withNumbers(baseline, (b) =>
                    withText(name, (nm) => withText(baselineName, (bn) =>
                        takeText(core._habcalc_chart_json(n, nm, b, bn, yMaxPercent)))))));
            },
            // The tooltip of a bar of the chart.
            barTitle(value, share, baseline) {
                return takeText(core._habcalc_chart_bar_title(value, share, baseline ? 1 : 0));
            },
            // The map as the page draws it: its texts and legend, and per planet the index of
            // its colour in the legend, row by row from the top (see habcalc_map_json).
            mapData(numbers, rad, name) {
                const count = (facts.gridLast - facts.gridFirst + 1) ** 2;
                const address = core._malloc(count);
                try {
                    const data = JSON.parse(withNumbers(numbers, (n) => withText(name, (nm) =>
                        takeText(core._habcalc_map_json(n, 2, rad, nm, address, 0)))));
                    data.colours = core.HEAPU8.slice(address, address + count);
                    return data;
                } finally {
                    core._free(address);
                }
            },
            map(numbers, rad, name) {
                return withNumbers(numbers, (n) => withText(name, (nm) =>
                    takeText(core._habcalc_map_svg(n, 2, rad, nm))));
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
                return withNumbers(numbers, (n) => withText(name, (nm) =>
                    takeText(core._habcalc_design_in_words(n, nm))));
            },
            // The reader's numbers for an input file's text from `source` (a file's name), and
            // its messages in the console's words: [{kind, number, text}].
            read(text, source = '') {
                const { numbers, result } = numbersOut((n) => withText(text, (t) =>
                    withText(source, (s) => takeText(core._habcalc_read_input(t, s, n)))));
                return { numbers, messages: JSON.parse(result) };
            },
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
