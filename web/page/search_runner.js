// Runs a search for the best design off the page's own thread, in parts: the best design within
// the budget, then the designs that come closest to it (each the best one hundredth below the
// cost of the one before), and the frontier cut into slices of its budgets, each slice a part.
// The parts go to Web Workers, one fewer than the browser has cores (at least one), each with
// its own core, and the page's thread keeps the core that is left, so a change of the design
// still draws at its usual frame time while they work; Cancel ends the workers at once. Where
// the browser starts no worker, the parts run on the page's thread, one between two frames.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // How many designs come after the best, as the command line lists them.
    const CLOSEST_COUNT = 5;
    // Slices of the frontier per worker: enough that the progress moves and the workers end
    // together.
    const SLICES_PER_WORKER = 4;

    const sameDesign = (a, b) => a.hundredths === b.hundredths &&
        a.numbers.join(',') === b.numbers.join(',');

    // The frontier's slices, in points: `count` stretches of whole hundredths that cover
    // lowest..highest.
    function slicesOf(lowest, highest, count) {
        const low = Math.round(lowest * 100);
        const width = Math.max(1, Math.round(highest * 100) - low + 1);
        const n = Math.max(1, Math.min(count, width));
        return Array.from({ length: n }, (_, k) => ({
            lowest: (low + Math.floor((k * width) / n)) / 100,
            highest: (low + Math.floor(((k + 1) * width) / n) - 1) / 100,
        }));
    }

    // The slices' frontiers put together, cheapest first: a design that ends one slice and
    // starts the next is the same design, taken once.
    function joinedFrontier(parts) {
        const designs = [];
        for (const part of parts) {
            for (const design of part.designs) {
                if (designs.length === 0 || !sameDesign(designs[designs.length - 1], design)) {
                    designs.push(design);
                }
            }
        }
        return designs;
    }

    // A worker's script: the core, the search's calls and their text crossings from the page's
    // own scripts.
    function workerUrl() {
        const source = [
            'var _scriptDir = undefined;\n',
            `var createHabcalcCore = ${createHabcalcCore.toString()};\n`,
            `(${studio.searchWorkerMain.toString()})(self, createHabcalcCore, `,
            `${studio.searchCalls.toString()}, ${studio.coreTexts.toString()});\n`,
        ];
        return URL.createObjectURL(new Blob(source, { type: 'text/javascript' }));
    }

    // Workers whose cores have started, or null where the browser starts none.
    function startWorkers(count) {
        let url;
        try {
            url = workerUrl();
        } catch {
            return Promise.resolve(null);
        }
        const starting = Array.from({ length: count }, () => new Promise((resolve) => {
            let worker;
            try {
                worker = new Worker(url);
            } catch {
                resolve(null);
                return;
            }
            worker.onmessage = (event) => resolve(event.data.ready ? worker : null);
            worker.onerror = (event) => {
                event.preventDefault();
                worker.terminate();
                resolve(null);
            };
        }));
        return Promise.all(starting).then((workers) => {
            URL.revokeObjectURL(url);
            if (workers.some((worker) => worker === null)) {
                workers.forEach((worker) => worker?.terminate());
                return null;
            }
            return workers;
        });
    }

    // Runs parts on the page's own thread, one a task, so the page draws between them.
    function onPageThread(calls) {
        let stopped = false;
        return {
            width: 1,
            where: 'page',
            run(part, answer) {
                setTimeout(() => {
                    if (stopped) {
                        return;
                    }
                    try {
                        answer(part.kind === 'best'
                            ? calls.best(part.costs, part.budget, part.figure)
                            : calls.frontier(part.costs, part.lowest, part.highest, part.figure));
                    } catch (error) {
                        answer(null, String(error));
                    }
                }, 0);
            },
            stop() {
                stopped = true;
            },
        };
    }

    // Runs parts on workers, each on the first worker free.
    function onWorkers(workers) {
        return {
            width: workers.length,
            where: 'workers',
            run(part, answer, slot) {
                const worker = workers[slot];
                worker.onmessage = (event) => answer(event.data.answer ?? null, event.data.error);
                worker.postMessage(part);
            },
            stop() {
                workers.forEach((worker) => worker.terminate());
            },
        };
    }

    // `pageCalls()`: the search's calls on the page's own core, for where no worker starts.
    studio.searchRunner = function searchRunner(pageCalls) {
        // A worker on every core left the page's thread waiting for one: on two cores, a
        // tenth of the changes missed a frame while a search ran, against a fiftieth alone.
        const workerCount = Math.max(1, (navigator.hardwareConcurrency || 1) - 1);
        let running = null;

        // Searches `question` ({costs, figure, budget, lowest, highest}), telling `listener`
        // {progress(done, total, where), best(answer, closest), frontier(answer, designs),
        // done(), failed(text)} as the parts come in.
        function run(question, listener) {
            cancel();
            const search = { stopped: false, runner: null };
            running = search;
            startWorkers(workerCount).then((workers) => {
                if (search.stopped) {
                    workers?.forEach((worker) => worker.terminate());
                    return;
                }
                search.runner = workers === null ? onPageThread(pageCalls()) : onWorkers(workers);
                schedule(search, question, listener);
            });
            return search;
        }

        function schedule(search, question, listener) {
            const { runner } = search;
            const base = { costs: question.costs, figure: question.figure };
            const slices = slicesOf(question.lowest, question.highest,
                SLICES_PER_WORKER * runner.width);
            const queue = [{ ...base, kind: 'best', budget: question.budget }]
                .concat(slices.map((slice, index) =>
                    ({ ...base, kind: 'frontier', index, ...slice })));
            const frontier = new Array(slices.length).fill(null);
            const closest = [];
            let best = null;
            let total = queue.length + CLOSEST_COUNT;
            let done = 0;
            let busy = 0;
            const free = Array.from({ length: runner.width }, (_, slot) => slot);

            function finish() {
                runner.stop();
                if (running === search) {
                    running = null;
                }
            }
            function fail(text) {
                search.stopped = true;
                finish();
                listener.failed(text);
            }
            // The next of the designs that come closest, while the best is proved and each
            // found has one below it; or, once there are no more, the best and those found.
            function chainOrShow(part, answer) {
                const last = closest.length > 0 ? closest[closest.length - 1] : best.best;
                if (last !== null && best.proved && best.provable &&
                    closest.length < CLOSEST_COUNT && (!part.closest || answer.best !== null)) {
                    queue.unshift({ ...base, kind: 'best', closest: true,
                        budget: (last.hundredths - 1) / 100 });
                } else {
                    total -= CLOSEST_COUNT - closest.length;
                    listener.best(best, closest);
                }
            }
            function answered(part, answer) {
                ++done;
                if (part.kind === 'frontier') {
                    frontier[part.index] = answer;
                    if (frontier.every((slice) => slice !== null)) {
                        listener.frontier(answer, joinedFrontier(frontier));
                    }
                } else if (part.closest) {
                    if (answer.best !== null) {
                        closest.push(answer.best);
                    }
                } else {
                    best = answer;
                }
                if (part.kind === 'best') {
                    chainOrShow(part, answer);
                }
                listener.progress(done, total, runner.where);
            }
            function next() {
                while (!search.stopped && free.length > 0 && queue.length > 0) {
                    const slot = free.shift();
                    const part = queue.shift();
                    ++busy;
                    runner.run(part, (answer, error) => {
                        --busy;
                        free.push(slot);
                        if (search.stopped) {
                            return;
                        }
                        if (answer === null) {
                            fail(error ?? 'the search stopped');
                            return;
                        }
                        answered(part, answer);
                        next();
                    }, slot);
                }
                if (!search.stopped && busy === 0 && queue.length === 0) {
                    search.stopped = true;
                    finish();
                    listener.done();
                }
            }
            listener.progress(0, total, runner.where);
            next();
        }

        // Stops the search running, at once: its workers are ended.
        function cancel() {
            if (running === null) {
                return false;
            }
            running.stopped = true;
            running.runner?.stop();
            running = null;
            return true;
        }

        return { run, cancel, get running() { return running !== null; } };
    };

    studio.searchRunner.slicesOf = slicesOf;
    studio.searchRunner.joinedFrontier = joinedFrontier;
})();
