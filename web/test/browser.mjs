// Debian's Chromium driven by playwright-core, and the built page, opened from the file system
// or served over http from this machine.
import { createServer } from 'node:http';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

import { pageDirectory } from './page_directory.mjs';

export const CHROMIUM = process.env.HABCALC_CHROMIUM || '/usr/bin/chromium';

export { pageDirectory };

// A browser with a profile of its own, closed (and its profile removed) by `close`. `device`
// can make it a phone: {hasTouch: true, isMobile: true}.
export async function launchBrowser(viewport = { width: 1280, height: 900 }, device = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'habcalc-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: CHROMIUM,
        headless: true,
        viewport,
        ...device,
        acceptDownloads: true,
        args: [
            '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
        ],
    });
    return {
        context,
        async close() {
            try {
                await context.close();
            } finally {
                rmSync(profile, { recursive: true, force: true });
            }
        },
    };
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

// Serves the page folder on the loopback address, as any static host would.
export async function servePage() {
    const root = normalize(pageDirectory());
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = normalize(join(root, path === '/' ? 'index.html' : path));
        if (!file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const body = readFileSync(file);
            response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'text/plain' });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    return {
        url: `http://127.0.0.1:${port}/index.html`,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

export function fileUrl() {
    return pathToFileURL(join(pageDirectory(), 'index.html')).href;
}

export function designHash(numbers, extra = '') {
    return `#design=${numbers.join(',')}${extra}`;
}

// Opens the page and waits until the calculator has started and painted. `page.errors` collects
// what the page reports as an error: uncaught exceptions and the browser console's errors.
export async function openPage(context, url) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error') {
            errors.push(`console: ${message.text()}`);
        }
    });
    await page.goto(url);
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    page.errors = errors;
    return page;
}

// How long a wait on the page may take before its test fails, naming what it waited for.
const WAIT_LIMIT_MS = 20000;

// An idle period is never promised: Chromium (150, and at times 156) can withhold idle time for
// good after the page scrolls under load, while it goes on drawing frames. The page gives its
// put-off views a deadline of 100 ms for that reason; a wait for idle time gives up after this
// long, by when those views have been painted.
const IDLE_AT_THE_LATEST_MS = 1000;

// `promise`, or a failure that names `what` and says what state the page is in once `limitMs`
// have passed without it: a page that stops drawing fails its test instead of hanging the suite.
export async function withinTimeLimit(page, promise, what, limitMs = WAIT_LIMIT_MS) {
    let timer;
    const expired = new Promise((resolve) => {
        timer = setTimeout(() => resolve(true), limitMs);
    });
    try {
        const outcome = await Promise.race([promise.then((value) => ({ value })), expired]);
        if (outcome !== true) {
            return outcome.value;
        }
    } finally {
        clearTimeout(timer);
    }
    const state = await Promise.race([
        page.evaluate(() => JSON.stringify({
            body: Object.fromEntries(Object.entries(document.body.dataset)
                .map(([key, value]) => [key, value.slice(0, 80)])),
            status: document.getElementById('search-status')?.textContent,
            visibility: document.visibilityState,
            focus: document.hasFocus(), scrollY: Math.round(window.scrollY),
            window: `${window.innerWidth}x${window.innerHeight}`,
        })),
        new Promise((resolve) => setTimeout(() => resolve('the page does not answer'), 2000)),
    ]).catch((error) => `unknown (${error.message})`);
    throw new Error(`${what}: not done after ${limitMs} ms; the page: ${state}`);
}

// Waits for the browser to render `count` frames and then to be idle (or for its idle time's
// deadline), by which time the views that came into sight, and those painted after the frame,
// have been painted.
export async function nextFrames(page, count = 2) {
    await withinTimeLimit(page, page.evaluate(([n, idleLimit]) => new Promise((resolve) => {
        const step = (left) => (left === 0
            ? requestIdleCallback(() => resolve(), { timeout: idleLimit })
            : requestAnimationFrame(() => step(left - 1)));
        step(n);
    }), [count, IDLE_AT_THE_LATEST_MS]), `${count} frames and the idle time after them`);
}

// Waits until `predicate(arg)` holds in the page, failing after the time limit with `what`
// and the page's state.
export async function waitInPage(page, predicate, arg, what) {
    await withinTimeLimit(page, page.waitForFunction(predicate, arg, { timeout: 0 }), what);
}

// Types `value` into the number box `selector` as a person does, and presses Enter.
export async function enterNumber(page, selector, value) {
    await page.fill(selector, String(value));
    await page.press(selector, 'Enter');
}

// Waits until the browser's history holds the page's entry number `step` (the first is 0): the
// address has caught up with the design shown.
export async function historyStep(page, step) {
    await waitInPage(page, (n) => history.state?.habcalcStep === n &&
        location.hash.startsWith(`#design=${document.body.dataset.design}&`), step,
    `the address of design number ${step}`);
}

// Brings an element into sight and waits until the page has painted it.
export async function bringIntoView(page, selector) {
    await page.locator(selector).scrollIntoViewIfNeeded();
    await nextFrames(page);
}

// The figures the page shows: row label -> the design's text (or another column's).
export async function pageFigures(page, column = 'value') {
    await bringIntoView(page, '#statistics');
    // The table is painted after the frame that shows a change, and on a busy machine that can
    // come after the frames waited for above.
    await waitInPage(page, () => document.getElementById('statistics').dataset.design ===
        document.body.dataset.design, null, 'the table of figures showing the design shown');
    const rows = await page.$$eval('#statistics tr[data-label]', (lines, field) =>
        lines.map((line) => [line.dataset.label, line.querySelector(`td.${field}`).textContent]),
    column);
    return new Map(rows);
}

// The design the page shows, as nine numbers.
export async function pageNumbers(page) {
    const design = await page.evaluate(() => document.body.dataset.design);
    return design.split(',').map(Number);
}

// The page's address once it has caught up with the design it shows.
export async function pageAddress(page) {
    await waitInPage(page, () =>
        location.hash.startsWith(`#design=${document.body.dataset.design}&`), null,
    'the address of the design shown');
    return page.evaluate(() => location.href);
}

// Where the tests keep what a person should look at (screenshots), as the test command passes
// it; made when missing.
export function testOutput(...parts) {
    const folder = process.env.HABCALC_TEST_OUTPUT;
    if (!folder) {
        throw new Error('HABCALC_TEST_OUTPUT must name the folder for the tests\' output');
    }
    const path = join(folder, ...parts);
    mkdirSync(join(path, '..'), { recursive: true });
    return path;
}

// Where a planet's cell of the map is on the screen, from the geometry the map's canvas carries.
export function mapCellPosition(page, grav, temp) {
    return page.evaluate(([g, t]) => {
        const canvas = document.getElementById('map-canvas');
        const box = canvas.getBoundingClientRect();
        const size = Number(canvas.dataset.cellSize);
        return {
            x: box.left + Number(canvas.dataset.left) + (g - 1 + 0.5) * size,
            y: box.top + Number(canvas.dataset.top) + (99 - t + 0.5) * size,
        };
    }, [grav, temp]);
}

// What the chart shows: its legend's text and its canvas's pixels, once it has been painted.
export async function chartPicture(page) {
    await bringIntoView(page, '#chart');
    return page.evaluate(() => ({
        legend: document.getElementById('chart-legend').textContent,
        pixels: document.getElementById('chart').toDataURL(),
    }));
}

// What the map shows: its title, caption and count, and its canvas's pixels.
export async function mapPicture(page) {
    await bringIntoView(page, '#map');
    return page.evaluate(() => ({
        texts: document.querySelector('.map-caption').textContent,
        pixels: document.getElementById('map-canvas').toDataURL(),
    }));
}

// The file the page offers for download when `button` is clicked: its name and its text.
export async function downloaded(page, button) {
    const [download] = await Promise.all([page.waitForEvent('download', { timeout: WAIT_LIMIT_MS }),
        page.click(button)]);
    const text = readFileSync(await download.path(), 'utf8');
    return { name: download.suggestedFilename(), text };
}

// The text of a file the page offers for download when `button` is clicked.
export async function downloadedText(page, button) {
    return (await downloaded(page, button)).text;
}
