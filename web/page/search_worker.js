// The search for the best design runs in parts (web/core_interface.h: a space prepared once for
// the costs, then one call per answer): here are those calls, and the body of a worker that
// makes them. Both functions stand alone, closing over nothing (the text crossings they need,
// studio.coreTexts, are handed to them), because the worker is built from their source text
// (studio.searchRunner): a page opened from the file system may not start a worker from a
// file, but it can from a Blob of the scripts it already has.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // The search's calls into a started core, its texts crossing by `coreTexts(core)`
    // (studio.coreTexts). `prepare(costs)` keeps the space of the costs last prepared, so the
    // calls of one search share it.
    studio.searchCalls = function searchCalls(core, coreTexts) {
        const { withText, withCText, takeText } = coreTexts(core);
        let prepared = null;  // {costs, space}
        const take = (address) => JSON.parse(takeText(address));
        function prepare(costs) {
            if (prepared !== null && prepared.costs === costs) {
                return prepared.space;
            }
            if (prepared !== null) {
                core._habcalc_free_search(prepared.space);
                prepared = null;
            }
            const space = withText(costs, (text, length) =>
                core._habcalc_prepare_search(text, length));
            if (space === 0) {
                throw new Error('the costs could not be read');
            }
            prepared = { costs, space };
            return space;
        }
        return {
            // The best design within `budget` points (null: the costs' own budget).
            best(costs, budget, figure) {
                const space = prepare(costs);
                return withCText(figure, (column) =>
                    take(core._habcalc_search_best(space, budget ?? NaN, column)));
            },
            // The designs best for some budget from `lowest` to `highest` points.
            frontier(costs, lowest, highest, figure) {
                const space = prepare(costs);
                return withCText(figure, (column) =>
                    take(core._habcalc_search_frontier(space, lowest, highest, column)));
            },
        };
    };

    // A worker's body: it starts its own core, then answers each part it is given ({id, kind:
    // "best" or "frontier", costs, figure, budget or lowest and highest}) with {id, answer} or
    // {id, error}. It says {ready: true} once its core has started.
    studio.searchWorkerMain = function searchWorkerMain(scope, createCore, searchCalls,
        coreTexts) {
        const started = createCore().then((core) => {
            scope.postMessage({ ready: true });
            return searchCalls(core, coreTexts);
        });
        scope.onmessage = (event) => {
            const part = event.data;
            started.then((calls) => {
                const answer = part.kind === 'best'
                    ? calls.best(part.costs, part.budget, part.figure)
                    : calls.frontier(part.costs, part.lowest, part.highest, part.figure);
                scope.postMessage({ id: part.id, answer });
            }).catch((error) => scope.postMessage({ id: part.id, error: String(error) }));
        };
    };
})();
