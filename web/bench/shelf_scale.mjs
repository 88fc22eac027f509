// How long the page's shelf takes with thousands of designs on it, in Chromium. A benchmark, not
// a test: it prints figures to write down.
//
//   node web/bench/shelf_scale.mjs [PAGE_FOLDER] [DESIGNS] [RUNS]
//
// With DESIGNS designs (10,000 unless given) in the browser's storage, as a visitor who saved them
// over time would have, it times, RUNS times (3 unless given): the page opened (with an empty
// shelf first, to compare) and reloaded until the shelf is painted, a design saved as new, one removed, one pinned as the baseline, the
// shelf sorted by a figure for the first time (every design surveyed) and again after a change,
// a link that carries a shelf of as many designs opened, its designs kept, and the shelf
// emptied with "Remove all". Each time runs from the action to the frame that shows its outcome.
// It prints the median and the largest, in milliseconds, and the load average.
import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchBrowser } from '../test/browser.mjs';

const pageDir = resolve(process.argv[2] ?? 'build/web/page');
const designCount = Number(process.argv[3] ?? 10000);
const runs = Number(process.argv[4] ?? 3);
const LIMIT_MS = 120000;

// Designs drawn from a fixed seed, each named, as a batch file holds them.
function batchText(count, seed) {
    let state = seed >>> 0;
    const draw = (low, high) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return low + Math.floor(state / 2 ** 32 * (high - low + 1));
    };
    const lines = [];
    for (let i = 0; i < count; ++i) {
        const numbers = [];
        for (let d = 0; d < 3; ++d) {
            const low = draw(0, 60);
            numbers.push(low, draw(low, 100));
        }
        numbers.push(draw(-1, 10), draw(-1, 10), draw(-1, 10));
        lines.push(`${numbers.join(' ')} # design ${seed}-${i + 1}`);
    }
    return `${lines.join('\n')}\n`;
}

// The time from `action` (run in the page) to the frame after `done()` holds, in the page's
// clock.
async function timed(page, action, done, what) {
    const time = page.evaluate(async ([actionText, doneText, limit]) => {
        const act = new Function(actionText);
        const isDone = new Function(doneText);
        const start = performance.now();
        act();
        while (!isDone()) {
            if (performance.now() - start > limit) {
                throw new Error('not done in time');
            }
            await new Promise((resolve) => setTimeout(resolve, 5));
        }
        await new Promise((resolve) => requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = resolve;
            channel.port2.postMessage(null);
        }));
        return performance.now() - start;
    }, [action, done, LIMIT_MS]);
    return time.catch((error) => {
        throw new Error(`${what}: ${error.message}`);
    });
}

// The time from the start of the page's loading to the shelf painted with `rows` rows or more.
async function opened(page, url, rows) {
    await page.goto(url, { timeout: LIMIT_MS });
    await page.waitForFunction((n) => document.body.dataset.ready === 'true' &&
        document.querySelectorAll('#shelf tbody tr').length >= n, rows, { timeout: LIMIT_MS });
    return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
        resolve(performance.now()))));
}

const rowCount = 'return document.querySelectorAll("#shelf tbody tr").length';
const shelfRange = 'return document.getElementById("shelf-range").textContent';

async function measureOnce(context, base, stored, shared) {
    const times = {};
    const page = await context.newPage();
    try {
        await page.goto(base);
        await page.evaluate(() => localStorage.removeItem('habcalc-shelf'));
        await page.goto('about:blank');
        times.openEmpty = await opened(page, `${base}#design=15,85,-1,-1,10,90,5,0,0&name=mine`, 0);
        await page.evaluate((text) => localStorage.setItem('habcalc-shelf', text), stored);
        await page.goto('about:blank');
        times.open = await opened(page, `${base}#design=15,85,-1,-1,10,90,5,0,0&name=mine`, 50);
        await page.reload({ timeout: LIMIT_MS });
        await page.waitForFunction(() => document.body.dataset.ready === 'true' &&
            document.querySelectorAll('#shelf tbody tr').length >= 50, null,
        { timeout: LIMIT_MS });
        times.reload = await page.evaluate(() => new Promise((resolve) =>
            requestAnimationFrame(() => resolve(performance.now()))));
        const before = await page.evaluate(new Function(shelfRange));
        times.save = await timed(page, 'document.getElementById("save-new").click()',
            `${shelfRange} !== ${JSON.stringify(before)}`, 'save as new');
        const afterSave = await page.evaluate(new Function(shelfRange));
        times.remove = await timed(page,
            'document.querySelector("#shelf tbody tr button[aria-label^=\'Remove \']").click()',
            `${shelfRange} !== ${JSON.stringify(afterSave)}`, 'remove one');
        times.pin = await timed(page,
            'document.querySelector("#shelf tbody tr button[aria-label^=\'Pin \']").click()',
            'return document.querySelector("#shelf tbody tr.baseline") !== null', 'pin one');
        times.sort = await timed(page, `
            const sort = document.getElementById('shelf-sort');
            sort.value = 'average';
            sort.dispatchEvent(new Event('change'));`,
        'return document.querySelector("#shelf thead th[aria-sort=descending]") !== null',
        'sort by the average');
        const sorted = await page.evaluate(new Function(shelfRange));
        times.sortAgain = await timed(page, 'document.getElementById("save-new").click()',
            `${shelfRange} !== ${JSON.stringify(sorted)} && ` +
            'document.querySelector("#shelf thead th[aria-sort=descending]") !== null',
        'save as new, sorted');
        await page.goto('about:blank');
        times.link = await opened(page, `${base}#design=30,70,30,70,30,70,0,0,0&shelf=` +
            `${encodeURIComponent(shared)}`, 50);
        times.keepAll = await timed(page, 'document.getElementById("keep-all").click()',
            'return document.getElementById("shared-shelf").hidden', 'keep all');
        times.removeAll = await timed(page, 'document.getElementById("remove-all").click()',
            `${rowCount} === 0`, 'remove all');
    } finally {
        await page.close();
    }
    return times;
}

const browser = await launchBrowser({ width: 1280, height: 900 });
const { context } = browser;
try {
    const base = pathToFileURL(join(pageDir, 'index.html')).href;
    const load = () => loadavg().map((value) => value.toFixed(2)).join(' ');
    console.log(`${new Date().toISOString()}, load average ${load()}`);
    console.log(`${designCount} designs on the shelf, ${runs} runs, in ms`);
    const stored = batchText(designCount, 1);
    const shared = batchText(designCount, 2);
    const all = [];
    for (let run = 0; run < runs; ++run) {
        all.push(await measureOnce(context, base, stored, shared));
    }
    const names = {
        openEmpty: 'open the page, shelf empty', open: 'open the page', reload: 'reload it', save: 'save as new', remove: 'remove one',
        pin: 'pin one as the baseline', sort: 'sort by a figure, the first time',
        sortAgain: 'save as new, sorted', link: 'open a link with a shelf',
        keepAll: 'keep all of the link\'s', removeAll: 'remove all',
    };
    console.log(`${''.padEnd(36)}${'median'.padStart(9)}${'max'.padStart(9)}`);
    for (const [key, name] of Object.entries(names)) {
        const values = all.map((times) => times[key]).sort((a, b) => a - b);
        console.log(`${name.padEnd(36)}${values[Math.floor(values.length / 2)].toFixed(0)
            .padStart(9)}${values[values.length - 1].toFixed(0).padStart(9)}`);
    }
    console.log(`Chromium ${context.browser()?.version() ?? ''}`.trim());
    console.log(`load average afterwards ${load()}`);
} finally {
    await browser.close();
}
