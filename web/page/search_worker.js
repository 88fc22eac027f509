// The search for the best design runs in parts (web/core_interface.h: the core says which parts;
// each is a search of a space prepared once for the costs, worked on a few families at a time):
// here are the calls that run a part, and the body of a worker that runs them. Both functions
// stand alone, closing over nothing (the text crossings they need, studio.coreTexts, are handed
// to them), because the worker is built from their source text (studio.searchRunner): a page
// opened from the file system may not start a worker from a file, but it can from a Blob of the
// scripts it already has.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // The search's calls into a started core, its texts crossing by `coreTexts(core)`
    // (studio.coreTexts). The space of the costs last prepared is kept, so the parts of one
    // search share it.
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
            // Prepares the space of `costs` ahead of a search, so that its first part starts
            // at once.
            prepare(costs) {
                prepare(costs);
            },
            // The parts of a search ({costs, figure, budget (null: the costs' own), lowest,
            // highest}) for `workers` workers, as habcalc_search_parts gives them.
            parts(question, workers) {
                return withText(question.costs, (text, length) =>
                    withCText(question.figure, (column) => take(core._habcalc_search_parts(text,
                        length, question.budget ?? NaN, question.lowest, question.highest,
                        column, workers))));
            },
            // Starts a part ({kind, lowest, highest, continues}) of a search under `costs` by
            // `figure`: {advance(families) (its status: {done, text, ...}), answer(), end()}.
            start(costs, part, figure) {
                const space = prepare(costs);
                const search = withCText(figure, (column) => core._habcalc_start_search(space,
                    part.kind === 'best' ? 1 : 0, part.lowest, part.highest,
                    part.continues ? 1 : 0, column));
                if (search === 0) {
                    throw new Error('the calculator ran out of memory');
                }
                return {
                    advance: (families) => take(core._habcalc_advance_search(search, families)),
                    answer: () => take(core._habcalc_search_answer(search)),
                    end: () => core._habcalc_end_search(search),
                };
            },
        };
    };

    // A worker's body: it starts its own core, then runs each part it is given ({costs, figure,
    // part}) to its end, saying {status} between steps and at last {answer} or {error}, and
    // prepares the space of the costs it is given alone ({prepare: costs}) for the parts to come.
    // It says {ready: true} once its core has started.
    studio.searchWorkerMain = function searchWorkerMain(scope, createCore, searchCalls,
        coreTexts) {
        // Families bounded between two words to the page: a few tenths of a second.
        const FAMILIES_PER_STATUS = 2000;
        const started = createCore().then((core) => {
            scope.postMessage({ ready: true });
            return searchCalls(core, coreTexts);
        });
        scope.onmessage = (event) => {
            if (event.data.prepare !== undefined) {
                started.then((calls) => calls.prepare(event.data.prepare)).catch(() => {});
                return;
            }
            const { costs, figure, part } = event.data;
            started.then((calls) => {
                const search = calls.start(costs, part, figure);
                try {
                    for (;;) {
                        const status = search.advance(FAMILIES_PER_STATUS);
                        if (status.done) {
                            break;
                        }
                        scope.postMessage({ status });
                    }
                    scope.postMessage({ answer: search.answer() });
                } finally {
                    search.end();
                }
            }).catch((error) => scope.postMessage({ error: String(error) }));
        };
    };
})();
