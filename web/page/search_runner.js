// Runs a search for the best design off the page's own thread, in the parts the core cuts it into
// (the best design with the designs that come closest below it, then the frontier's ranges), and
// puts their answers together as the core says: the frontier's in order. The parts go to Web
// Workers, one fewer than the browser has cores (at least one), each with its own core, and the
// page's thread keeps the core that is left, so a change of the design still draws at its usual
// frame time while they work; Cancel ends the workers at once. Where the browser starts no
// worker, the parts run on the page's thread a few families at a time, one step between two
// frames.
'use strict';

(() => {
    const studio = (window.habcalcStudio ??= {});

    // Families of designs bounded in one step on the page's own thread: a step well within a
    // frame.
    const FAMILIES_PER_PAGE_STEP = 50;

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

    // Runs parts on the page's own thread, a step a task, so the page draws between them.
    function onPageThread(calls) {
        let stopped = false;
        let running = null;
        return {
            width: 1,
            where: 'page',
            run(question, part, tell) {
                try {
                    running = calls.start(question.costs, part, question.figure);
                } catch (error) {
                    tell({ error: String(error) });
                    return;
                }
                const search = running;
                const step = () => {
                    if (stopped) {
                        return;
                    }
                    try {
                        const status = search.advance(FAMILIES_PER_PAGE_STEP);
                        if (!status.done) {
                            tell({ status });
                            setTimeout(step, 0);
                            return;
                        }
                        const answer = search.answer();
                        search.end();
                        running = null;
                        tell({ answer });
                    } catch (error) {
                        tell({ error: String(error) });
                    }
                };
                setTimeout(step, 0);
            },
            stop() {
                stopped = true;
                running?.end();
                running = null;
            },
        };
    }

    // Runs parts on workers, each on a worker of its own. `end()` ends the workers: a search
    // stopped midway has them end its parts at once.
    function onWorkers(workers, end) {
        let busy = 0;
        return {
            width: workers.length,
            where: 'workers',
            run(question, part, tell, slot) {
                const worker = workers[slot];
                ++busy;
                worker.onmessage = (event) => {
                    if (event.data.answer !== undefined || event.data.error !== undefined) {
                        --busy;
                    }
                    tell(event.data);
                };
                worker.postMessage({ costs: question.costs, figure: question.figure, part });
            },
            stop() {
                if (busy > 0) {
                    end();
                }
            },
        };
    }

    // `pageCalls()`: the search's calls on the page's own core, which also cuts a search into
    // parts, and runs them where no worker starts.
    studio.searchRunner = function searchRunner(pageCalls) {
        // A worker on every core left the page's thread waiting for one: on two cores, a
        // tenth of the changes missed a frame while a search ran, against a fiftieth alone.
        const workerCount = Math.max(1, (navigator.hardwareConcurrency || 1) - 1);
        let running = null;
        // The workers, started once and kept between searches with the space of the costs they
        // prepared last, so that Find starts at once; a search stopped midway ends them.
        let pool = null;
        let warmedCosts = null;

        function workers() {
            pool ??= startWorkers(workerCount);
            return pool;
        }

        function endWorkers() {
            pool?.then((started) => started?.forEach((worker) => worker.terminate()));
            pool = null;
            warmedCosts = null;
        }

        // Prepares the space of `costs` on the workers while no search runs, so that Find starts
        // at once; `start`: starts them too, where none are running.
        function warm(costs, { start = false } = {}) {
            if (running !== null || costs === warmedCosts || (pool === null && !start)) {
                return;
            }
            warmedCosts = costs;
            const starting = workers();
            starting.then((started) => {
                if (pool === starting && running === null && warmedCosts === costs) {
                    started?.forEach((worker) => worker.postMessage({ prepare: costs }));
                }
            });
        }

        // Searches `question` ({costs, figure, budget, lowest, highest}), telling `listener`
        // {progress(done, total, where, text), best(answer, closest), frontier(answer, designs),
        // done(), failed(text)} as the parts come in; `text` says what the part running does.
        function run(question, listener) {
            cancel();
            const search = { stopped: false, runner: null };
            running = search;
            warmedCosts = question.costs;
            workers().then((started) => {
                if (search.stopped) {
                    return;
                }
                search.runner = started === null ? onPageThread(pageCalls())
                    : onWorkers(started, endWorkers);
                schedule(search, question, listener);
            });
            return search;
        }

        function schedule(search, question, listener) {
            const { runner } = search;
            const { parts } = pageCalls().parts(question, runner.width);
            const frontier = [];
            const queue = parts.map((part, index) => ({ part, index }));
            const total = parts.length;
            let done = 0;
            let busy = 0;
            const free = Array.from({ length: runner.width }, (_, slot) => slot);

            function finish() {
                search.stopped = true;
                runner.stop();
                if (running === search) {
                    running = null;
                }
            }
            function answered(part, index, answer) {
                ++done;
                if (part.kind === 'best') {
                    listener.best(answer, answer.closest);
                } else {
                    frontier[index] = answer;
                    const slices = parts.filter((p) => p.kind === 'frontier').length;
                    const got = frontier.filter((slice) => slice !== undefined);
                    if (got.length === slices) {
                        // The core's parts join in order: their designs one after the other.
                        listener.frontier(got[got.length - 1],
                            got.flatMap((slice) => slice.designs));
                    }
                }
                listener.progress(done, total, runner.where, '');
            }
            function next() {
                while (!search.stopped && free.length > 0 && queue.length > 0) {
                    const slot = free.shift();
                    const { part, index } = queue.shift();
                    ++busy;
                    runner.run(question, part, (message) => {
                        if (search.stopped) {
                            return;
                        }
                        if (message.status) {
                            listener.progress(done, total, runner.where, message.status.text);
                            return;
                        }
                        --busy;
                        free.push(slot);
                        if (message.answer === undefined) {
                            finish();
                            listener.failed(message.error ?? 'the search stopped');
                            return;
                        }
                        answered(part, index, message.answer);
                        next();
                    }, slot);
                }
                if (!search.stopped && busy === 0 && queue.length === 0) {
                    finish();
                    listener.done();
                }
            }
            listener.progress(0, total, runner.where, '');
            next();
        }

        // Stops the search running, at once: its workers are ended.
        function cancel() {
            if (running === null) {
                return false;
            }
            running.stopped = true;
            if (running.runner === null) {
                endWorkers();  // still starting: they are not this search's alone to keep
            }
            running.runner?.stop();
            running = null;
            return true;
        }

        return { run, cancel, warm, get running() { return running !== null; } };
    };
})();
