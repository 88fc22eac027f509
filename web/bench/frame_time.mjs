// How long the page takes from a change of the design to the repainted frame, in Chromium, on the
// widest profile (0..100 three times). A benchmark, not a test: it prints figures to write down.
//
//   node web/bench/frame_time.mjs [PAGE_FOLDER...] [CHANGES]
//
// Given two page folders or more (the page before a change and after it, say), it measures them
// in one run, in turns of a quarter of the changes each, so that the load of a shared machine
// falls on all of them alike. Each change moves the Grav upper bound by one with the keyboard,
// as a user would. For each it measures the main thread's work: the input handler (the core in WebAssembly, the key figures,
// the chart and the map drawn) plus the browser's own style, layout and paint of the frame that
// follows, up to the point where the frame is handed to the compositor; and apart, the time
// until the views the page paints once that frame is out (what each step is worth, a sweep, the
// table of figures, the planet's working) are painted too, and how long the longest of those
// take on their own. It prints the median, the 95th percentile and the largest of each,
// in milliseconds, how many changes took more than one frame and more than two, the processor
// time per change of the renderer's main thread and of all its threads (raster included), which
// a busy machine does not inflate as it does the clock, and the load average. The third profile
// runs a search for the best design on the page's workers all through the changes (started again
// between two changes whenever one ends), so its figures are those of a page that is searching.
import { mkdtempSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const given = process.argv.slice(2);
const pageDirs = given.filter((arg) => !/^\d+$/.test(arg)).map((dir) => resolve(dir));
if (pageDirs.length === 0) {
    pageDirs.push(resolve('build/web/page'));
}
const changes = Number(given.find((arg) => /^\d+$/.test(arg)) ?? 200);
// Each folder's changes are measured in this many turns, the folders taking turns.
const TURNS = pageDirs.length > 1 ? 4 : 1;
const WIDEST = '0,100,0,100,0,100,0,0,0';

function percentile(sorted, fraction) {
    return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))];
}

function summary(name, values) {
    const sorted = [...values].sort((a, b) => a - b);
    const format = (v) => v.toFixed(2).padStart(7);
    return `${name.padEnd(34)}${format(percentile(sorted, 0.5))}${format(percentile(sorted, 0.95))}` +
        `${format(sorted[sorted.length - 1])}`;
}

// Starts the search of every budget to 300 points of the default costs for the fifth tenth, the
// longest the shipped costs give, unless one is running.
// Chooses the figure the search makes best: the figure weighed by, or on a page from before they
// were one list, the search's own.
async function chooseFigure(page, figure) {
    const own = await page.$('select#search-figure');
    await page.selectOption(own === null ? '#weigh-figure' : '#search-figure', figure);
}

async function searchRunning(page) {
    const running = () => document.body.dataset.searching === 'true' &&
        Number(document.getElementById('search-progress').max) > 1;
    if (await page.evaluate(running)) {
        return;
    }
    await chooseFigure(page, 'tenth_5');
    await page.fill('#search-budget', '300');
    await page.click('#search-find');
    await page.waitForFunction(running);
}

// A fresh page for each measurement, so no listener of an earlier one is left behind. With
// `searching`, a search runs on the page's workers through every change.
async function measure(context, url, changes, searching = false) {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]');
    await page.focus('#grav-high-slider');
    // Marks the time the handler starts and ends, and the end of the next frame's rendering.
    await page.evaluate(() => {
        window.frameTimes = [];
        const slider = document.getElementById('grav-high-slider');
        slider.addEventListener('keydown', () => {
            window.changeStart = performance.now();
        }, { capture: true });
        slider.addEventListener('input', () => {
            const start = window.changeStart;
            const handled = performance.now();
            requestAnimationFrame(() => {
                const frameStart = performance.now();
                const channel = new MessageChannel();
                channel.port1.onmessage = () => {
                    const rendered = performance.now();
                    // The views the page paints once the frame is out (the table of figures,
                    // the planet's working) are done when the browser is next idle.
                    requestIdleCallback(() => {
                        window.frameTimes.push({
                            handler: handled - start,
                            rendering: rendered - frameStart,
                            settled: performance.now() - start,
                        });
                    });
                };
                channel.port2.postMessage(null);
            });
        });
    });
    // The handler on the slider runs after the page's own, so `handled` includes the repaint.
    const session = await page.context().newCDPSession(page);
    await session.send('Performance.enable');
    const before = await metrics(session);
    for (let i = 0; i < changes; ++i) {
        if (searching) {
            await searchRunning(page);
            await page.focus('#grav-high-slider');
        }
        await page.keyboard.press(i % 2 === 0 ? 'ArrowLeft' : 'ArrowRight');
        await page.waitForFunction((n) => window.frameTimes.length >= n, i + 1);
    }
    const after = await metrics(session);
    await session.detach();
    const perChange = (name) => (after[name] - before[name]) * 1000 / changes;
    const times = await page.evaluate(() => window.frameTimes);
    await page.close();
    return {
        times,
        // Processor time of the renderer's main thread, which other programs on a busy machine
        // do not inflate as they do the clock.
        threadTime: perChange('ThreadTime'),
        processTime: perChange('ProcessTime'),
    };
}

// The longest pieces of work the page does once the frame is out, each one task: what a step of
// each number is worth (37 designs surveyed) and a sweep of 101 values, on the widest profile,
// timed on a core of their own. A change that comes while one runs waits for it, so each must
// stay well under a frame.
async function afterFrameWork(context, url) {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]');
    const times = await page.evaluate(async (numbers) => {
        const core = await createHabcalcCore();
        const design = core._malloc(2 * numbers.length);
        core.HEAP16.set(numbers, design >> 1);
        const timed = (call) => Array.from({ length: 41 }, () => {
            const start = performance.now();
            core._free(call());
            return performance.now() - start;
        });
        return {
            sensitivity: timed(() => core._habcalc_sensitivity_json(design, 0)),
            sweep: timed(() => core._habcalc_sweep_json(design, 1, 0, 100, 1, 0)),
        };
    }, WIDEST.split(',').map(Number));
    await page.close();
    return times;
}

async function metrics(session) {
    const { metrics: list } = await session.send('Performance.getMetrics');
    return Object.fromEntries(list.map(({ name, value }) => [name, value]));
}

const profile = mkdtempSync(join(tmpdir(), 'habcalc-bench-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.HABCALC_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Tall enough that the chart, the figures and the map are all on screen and painted.
    viewport: { width: 1400, height: 2100 },
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
    const load = () => loadavg().map((value) => value.toFixed(2)).join(' ');
    console.log(`${new Date().toISOString()}, load average ${load()}`);
    console.log(`${changes} changes of the Grav upper bound on the widest profile, in ms` +
        (TURNS > 1 ? `, in ${TURNS} turns for each page` : ''));
    const profiles = [
        ['widest', `#design=${WIDEST}`],
        ['widest, sample pinned as baseline', `#design=${WIDEST}&baseline=15,85,-1,-1,10,90,5,0,0`],
        ['widest, while a search runs', `#design=${WIDEST}`, true],
    ];
    // Per page folder and profile, every change's times and the thread time of each turn.
    const results = pageDirs.map(() => profiles.map(() => ({
        times: [], threadTimes: [], processTimes: [],
    })));
    for (let turn = 0; turn < TURNS; ++turn) {
        for (const [p, [, hash, searching]] of profiles.entries()) {
            for (const [d, pageDir] of pageDirs.entries()) {
                const base = pathToFileURL(join(pageDir, 'index.html')).href;
                const { times, threadTime, processTime } = await measure(context, base + hash,
                    Math.round(changes / TURNS), searching);
                results[d][p].times.push(...times);
                results[d][p].threadTimes.push(threadTime);
                results[d][p].processTimes.push(processTime);
            }
        }
    }
    for (const [d, pageDir] of pageDirs.entries()) {
        console.log(`${pageDir}`);
        console.log(`${''.padEnd(34)}${'median'.padStart(7)}${'p95'.padStart(7)}${'max'.padStart(7)}`);
        for (const [p, [name]] of profiles.entries()) {
            const { times, threadTimes, processTimes } = results[d][p];
            const mean = (values) => values.reduce((sum, t) => sum + t, 0) / values.length;
            console.log(name);
            console.log(summary('  input handler (core and DOM)', times.map((t) => t.handler)));
            console.log(summary('  style, layout and paint', times.map((t) => t.rendering)));
            console.log(summary('  change to painted frame (sum)',
                times.map((t) => t.handler + t.rendering)));
            console.log(summary('  change to everything painted', times.map((t) => t.settled)));
            const frame = 1000 / 60;
            const late = times.filter((t) => t.handler + t.rendering > frame).length;
            const twoLate = times.filter((t) => t.handler + t.rendering > 2 * frame).length;
            console.log(`  changes taking more than one frame (16.7 ms): ${late} of ` +
                `${times.length}, more than two: ${twoLate}`);
            console.log(`  main thread processor time per change (includes the test's own`);
            console.log(`  key presses and waits): ${mean(threadTimes).toFixed(2)}, all the ` +
                `renderer's threads: ${mean(processTimes).toFixed(2)}`);
        }
        const base = pathToFileURL(join(pageDir, 'index.html')).href;
        const work = await afterFrameWork(context, base);
        console.log('work after the frame, one task each, 41 times');
        console.log(summary('  what each step is worth', work.sensitivity));
        console.log(summary('  a sweep of 101 values', work.sweep));
    }
    console.log(`Chromium ${context.browser()?.version() ?? ''}`.trim());
    console.log(`load average afterwards ${load()}`);
} finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
}
