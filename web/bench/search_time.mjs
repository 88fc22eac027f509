// How long the page takes from Find to the best design shown, with the designs that come closest
// below it, in Chromium. A benchmark, not a test: it prints figures to write down.
//
//   node web/bench/search_time.mjs [PAGE_FOLDER...] [--costs NAME] [--figures F,F] [--budgets B,B]
//
// For each figure (columns, as the page's figure list names them; every proved figure by
// default) and each budget (10, 20, ..., 300 points by default) it types the budget (and the
// frontier from the budget, so that the frontier is the best design alone), chooses the figure
// and presses Find, and takes the time until the page shows the best design with the designs
// closest below it; then it waits for the search to end and goes on. The page's workers are
// started before the first Find, as the panel coming into sight starts them. Given two page folders or more (the page before a
// change and after it), it measures them in turns, a figure at a time each, so that the load of
// a shared machine falls on all of them alike. `--costs` chooses the costs by their name in the
// page's list (the default costs unless given). It prints, per page and figure, the median and
// the largest time and the budget of the largest, in seconds, and the load average.
import { mkdtempSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const args = process.argv.slice(2);
const option = (name) => {
    const at = args.indexOf(name);
    return at < 0 ? null : args.splice(at, 2)[1];
};
const costsName = option('--costs');
const figures = (option('--figures') ??
    'habitable_percent,average,tenth_1,tenth_2,tenth_3,tenth_4,tenth_5,tenth_6,tenth_7,' +
    'tenth_8,tenth_9,tenth_10').split(',');
const budgets = (option('--budgets') ??
    Array.from({ length: 30 }, (_, i) => 10 * (i + 1)).join(',')).split(',');
const pageDirs = args.map((dir) => resolve(dir));
if (pageDirs.length === 0) {
    pageDirs.push(resolve('build/web/page'));
}

// Presses Find and waits for the best design of this search to be shown: seconds.
// Chooses the figure the search makes best: the figure weighed by, or on a page from before they
// were one list, the search's own.
async function chooseFigure(page, figure) {
    const own = await page.$('select#search-figure');
    await page.selectOption(own === null ? '#weigh-figure' : '#search-figure', figure);
}

async function timeToBest(page, figure, budget) {
    await chooseFigure(page, figure);
    await page.fill('#search-budget', String(budget));
    if (await page.$('#frontier-from') !== null) {
        await page.fill('#frontier-from', String(budget));
    }
    return page.evaluate(() => new Promise((resolve) => {
        delete document.body.dataset.found;
        const start = performance.now();
        const observer = new MutationObserver(() => {
            if (document.body.dataset.found !== undefined) {
                observer.disconnect();
                resolve((performance.now() - start) / 1000);
            }
        });
        observer.observe(document.body, { attributes: true });
        document.getElementById('search-find').click();
    }));
}

async function searchEnded(page) {
    await page.waitForFunction(() => document.body.dataset.searching !== 'true', null,
        { timeout: 120000 });
}

async function openPage(browser, dir) {
    const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    await page.goto(pathToFileURL(join(dir, 'index.html')).href);
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    if (costsName !== null) {
        const value = await page.evaluate((name) => [...document.querySelectorAll(
            '#search-costs option')].find((o) => o.textContent.includes(name))?.value, costsName);
        if (value === undefined) {
            throw new Error(`no costs named ${costsName} on ${dir}`);
        }
        await page.selectOption('#search-costs', value);
    }
    await page.focus('#search-budget');
    await page.waitForTimeout(3000);
    return page;
}

const profile = mkdtempSync(join(tmpdir(), 'habcalc-bench-'));
const browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
    const pages = [];
    for (const dir of pageDirs) {
        pages.push(await openPage(browser, dir));
    }
    console.log(`costs: ${costsName ?? 'the default costs'}; seconds from Find to the best design`);
    console.log(`${'page'.padEnd(40)}${'figure'.padEnd(20)}  median  largest  at budget`);
    for (const figure of figures) {
        for (let p = 0; p < pages.length; ++p) {
            const times = [];
            for (const budget of budgets) {
                times.push({ budget, seconds: await timeToBest(pages[p], figure, budget) });
                await searchEnded(pages[p]);
            }
            const sorted = [...times].sort((a, b) => a.seconds - b.seconds);
            const median = sorted[Math.floor(sorted.length / 2)].seconds;
            const largest = sorted[sorted.length - 1];
            console.log(`${pageDirs[p].slice(-40).padEnd(40)}${figure.padEnd(20)}` +
                `${median.toFixed(2).padStart(8)}${largest.seconds.toFixed(2).padStart(9)}` +
                `${String(largest.budget).padStart(11)}`);
        }
    }
    console.log(`load average: ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
} finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
}
