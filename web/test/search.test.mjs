// "Find the best design": the search runs on workers started from the page opened from the file
// system, its answers and the frontier's picture are the command line's, a point of the frontier
// loads its design, Cancel ends the workers, the design still repaints while a search runs, and
// the costs, the budget and the figure come back with the address.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { accessibilityViolations } from './accessibility.mjs';
import { runNative } from './native.mjs';
import {
    designHash, downloaded, enterNumber, fileUrl, launchBrowser, openPage, waitInPage,
    withinTimeLimit,
} from './browser.mjs';

const NARROW_TEMP = [20, 80, 35, 65, 15, 85, -1, -1, -1];
const NARROW_TEMP_COSTS = resolve(dirname(fileURLToPath(import.meta.url)),
    '../../designs/narrow-temp-costs.txt');

// The designs of the command line's records (--format csv), each as "cost numbers".
function nativeDesigns(args) {
    const run = runNative(null, ['--costs', NARROW_TEMP_COSTS, ...args, '--format', 'csv']);
    assert.equal(run.status, 0, run.err);
    const [head, ...rows] = run.out.trim().split('\n').map((line) => line.split(','));
    const at = (name) => head.indexOf(name);
    const first = at('grav_bound_1');
    return rows.map((row) => `${row[at('cost')]} ${row.slice(first, first + 9).join(',')}`);
}

let scratch;

before(() => {
    scratch = mkdtempSync(join(tmpdir(), 'habcalc-search-test-'));
});

after(() => {
    rmSync(scratch, { recursive: true, force: true });
});

// Counts the workers the page starts and ends, before any script of the page runs.
function countWorkers() {
    const Started = window.Worker;
    window.workerCounts = { started: 0, ended: 0 };
    window.Worker = class extends Started {
        constructor(...args) {
            super(...args);
            window.workerCounts.started += 1;
        }

        terminate() {
            window.workerCounts.ended += 1;
            super.terminate();
        }
    };
}

// A browser of its own for each test, since the shelf lives in the browser's storage.
async function withPage(url, use, viewport = undefined, device = {}) {
    const browser = await launchBrowser(viewport, device);
    try {
        await browser.context.addInitScript(countWorkers);
        const page = await openPage(browser.context, url);
        await use(page);
        assert.deepEqual(page.errors, [], 'errors on the page');
    } finally {
        await browser.close();
    }
}

// Each worker compiles the core before it takes a part, which two at once on a busy 2-core
// machine (beside the other test files' browsers) have taken longer than the usual limit over.
const SEARCH_LIMIT_MS = 60000;

// Presses Find from the keyboard. Views painted as they come into sight can move the button
// between a pointer's aim and its click (the table of figures above it grows by 900 px once
// scrolled into sight), and a click that lands beside it starts nothing.
async function startSearch(page) {
    await page.focus('#search-find');
    await page.keyboard.press('Enter');
}

async function searchDone(page, what) {
    await withinTimeLimit(page, page.waitForFunction(() =>
        document.body.dataset.searching === 'false', null, { timeout: 0 }), what,
    SEARCH_LIMIT_MS);
}

async function searchRunning(page, what) {
    await withinTimeLimit(page, page.waitForFunction(() =>
        document.body.dataset.searching === 'true' &&
        Number(document.getElementById('search-progress').max) > 1, null, { timeout: 0 }), what,
    SEARCH_LIMIT_MS);
}

describe('the search for the best design', () => {
    test('finds the best design on workers and a point of the frontier loads its design',
        async () => {
            await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}&costs=narrow-temp-costs.txt`,
                async (page) => {
                    assert.equal(await page.inputValue('#search-budget'), '180');
                    await startSearch(page);
                    await searchDone(page, 'the search of the narrow-temp costs');
                    assert.equal(await page.evaluate(() => document.body.dataset.searchWhere),
                        'workers', 'the search ran on workers from a page opened from disk');
                    assert.deepEqual(await accessibilityViolations(page), [],
                        'what axe finds wrong with the results shown');
                    const words = await page.textContent('#best-words');
                    assert.match(words,
                        /^Proved best for habitable within 180 points of narrow-temp-costs\.txt: /);
                    const found = await page.evaluate(() => document.body.dataset.found);
                    await page.click('#best-load');
                    await waitInPage(page, (numbers) => document.body.dataset.design === numbers,
                        found, 'the best design loaded');
                    await page.click('#undo');
                    await waitInPage(page, (numbers) => document.body.dataset.design === numbers,
                        NARROW_TEMP.join(','), 'the design before the best one, by Undo');

                    // By keyboard: the third point, then Enter.
                    await page.focus('#frontier-chart');
                    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight']) {
                        await page.keyboard.press(key);
                    }
                    const third = await page.getAttribute('#frontier-chart', 'data-chosen');
                    assert.notEqual(third, '');
                    assert.match(await page.textContent('#frontier-readout'),
                        / points: habitable [0-9.]+% \(Grav /);
                    await page.keyboard.press('Enter');
                    await waitInPage(page, (numbers) => document.body.dataset.design === numbers,
                        third, 'the third point\'s design loaded by Enter');

                    // By pointer: the last point.
                    const pointsDrawn = JSON.parse(
                        await page.getAttribute('#frontier-chart', 'data-points'));
                    const [x, y] = pointsDrawn[pointsDrawn.length - 1];
                    await page.click('#frontier-chart', { position: { x, y } });
                    const last = await page.getAttribute('#frontier-chart', 'data-chosen');
                    await waitInPage(page, (numbers) => document.body.dataset.design === numbers,
                        last, 'the last point\'s design loaded by a click');
                    assert.equal(last, found,
                        'the frontier ends at the best design within the budget');

                    await page.click('#frontier-save');
                    await waitInPage(page, () => document.querySelectorAll('#shelf tbody tr')
                        .length === 1, null, 'the frontier\'s design on the shelf');
                });
        });

    test('the best design, the closest, the frontier and its picture are the command line\'s',
        async () => {
            const best = nativeDesigns(['--best', 'average']);
            const frontier = nativeDesigns(['--best', 'average', '--frontier', '165:180']);
            // Run beside the costs file, so the picture names the costs as the page does.
            const picture = runNative(null, ['--costs', 'narrow-temp-costs.txt', '--best',
                'average', '--frontier', '165:180', '--svg', 'frontier.svg'], ['frontier.svg'],
            { 'narrow-temp-costs.txt': readFileSync(NARROW_TEMP_COSTS, 'utf8') });
            assert.equal(picture.status, 0, picture.err);
            await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}&name=narrow&` +
                'costs=narrow-temp-costs.txt', async (page) => {
                    await page.selectOption('#search-figure', 'average');
                    await page.fill('#frontier-from', '165');
                    await startSearch(page);
                    await searchDone(page, 'the search for the best average');
                    const shown = await page.evaluate(() => ({
                        best: `${document.body.dataset.foundCost} ${document.body.dataset.found}`,
                        closest: Array.from(document.querySelectorAll('#closest tbody tr'),
                            (row) => row.dataset.design),
                        frontier: document.getElementById('frontier-chart').dataset.designs
                            .split('\n'),
                    }));
                    assert.deepEqual([shown.best, ...shown.closest], best);
                    assert.deepEqual(shown.frontier, frontier);
                    // The picture is of the frontier shown, whatever the boxes say since.
                    await page.fill('#frontier-from', '0');
                    assert.deepEqual(await downloaded(page, '#download-frontier'),
                        { name: 'narrow-frontier.svg', text: picture.files['frontier.svg'] });
                });
        });

    test('on a phone a touch on a point of the frontier loads its design', async () => {
        await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}&costs=narrow-temp-costs.txt`,
            async (page) => {
                await startSearch(page);
                await searchDone(page, 'the search on a phone');
                await page.locator('#frontier-chart').scrollIntoViewIfNeeded();
                const box = await page.locator('#frontier-chart').boundingBox();
                assert.ok(box.width <= 390 && box.width > 200, `the chart fits: ${box.width}`);
                const pointsDrawn = JSON.parse(
                    await page.getAttribute('#frontier-chart', 'data-points'));
                const [x, y] = pointsDrawn[1];
                await page.tap('#frontier-chart', { position: { x, y } });
                const second = await page.getAttribute('#frontier-chart', 'data-chosen');
                assert.notEqual(second, '');
                await waitInPage(page, (numbers) => document.body.dataset.design === numbers,
                    second, 'the second point\'s design loaded by a touch');
            }, { width: 390, height: 844 }, { hasTouch: true, isMobile: true });
    });

    test('where no worker starts the search runs on the page and finds the same', async () => {
        const answers = [];
        for (const refused of [false, true]) {
            await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}&costs=narrow-temp-costs.txt`,
                async (page) => {
                    if (refused) {
                        await page.evaluate(() => {
                            window.Worker = function Refused() {
                                throw new Error('no workers here');
                            };
                        });
                    }
                    await page.selectOption('#search-figure', 'average');
                    await startSearch(page);
                    await searchDone(page, `the search ${refused ? 'on the page' : 'on workers'}`);
                    answers.push(await page.evaluate(() => ({
                        where: document.body.dataset.searchWhere,
                        found: document.body.dataset.found,
                        words: document.getElementById('best-words').textContent,
                        closest: document.getElementById('closest').textContent,
                        frontier: document.getElementById('frontier-chart').dataset.points,
                    })));
                });
        }
        assert.deepEqual(answers.map((answer) => answer.where), ['workers', 'page']);
        assert.deepEqual({ ...answers[1], where: '' }, { ...answers[0], where: '' });
    });

    test('Cancel ends the workers of a running search at once', async () => {
        await withPage(`${fileUrl()}#budget=300`, async (page) => {
            await page.selectOption('#search-figure', 'tenth_5');
            await startSearch(page);
            await searchRunning(page, 'the search of every budget to 300 points');
            await page.click('#search-cancel');
            const counts = await page.evaluate(() => ({
                ...window.workerCounts, searching: document.body.dataset.searching,
                status: document.getElementById('search-status').textContent,
            }));
            assert.ok(counts.started >= 1, 'workers were started');
            assert.deepEqual(counts, { started: counts.started, ended: counts.started,
                searching: 'false', status: 'Cancelled.' });
            assert.equal(await page.isEnabled('#search-find'), true);
            assert.equal(await page.isHidden('#search-result'), true);
        });
    });

    test('a change of the design is painted while a search runs', async () => {
        await withPage(`${fileUrl()}#budget=300`, async (page) => {
            await page.selectOption('#search-figure', 'tenth_5');
            await startSearch(page);
            await searchRunning(page, 'the long search');
            await enterNumber(page, '#grav-low', 25);
            await withinTimeLimit(page, page.waitForFunction(() =>
                document.body.dataset.design.startsWith('25,') ||
                document.body.dataset.searching !== 'true', null, { timeout: 0 }),
            'the changed design painted or the search ended');
            const state = await page.evaluate(() => ({
                design: document.body.dataset.design,
                searching: document.body.dataset.searching,
            }));
            assert.equal(state.design, '25,70,30,70,30,70,0,0,0');
            assert.equal(state.searching, 'true', 'painted before the search ended');
            await page.click('#search-cancel');
        });
    });

    test('the costs, the budget and the figure come back with the address', async () => {
        const costsFile = join(scratch, 'my-costs.txt');
        writeFileSync(costsFile, 'all width 0:0 100:50\nall terraform 0:0 100:100\nbudget 60\n');
        const badFile = join(scratch, 'bad-costs.txt');
        writeFileSync(badFile, 'all width 0:0 100:50\nbudget 1.234\n');
        await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}`, async (page) => {
            await page.click('#save-new');
            await waitInPage(page, () => document.querySelectorAll('#shelf tbody tr').length ===
                1, null, 'the design on the shelf');
            assert.equal(await page.$('#shelf td[data-column="cost"]'), null,
                'no cost column before costs are chosen');
            await page.selectOption('#search-costs', 'example:narrow-temp-costs.txt');
            assert.equal(await page.textContent('#shelf td[data-column="cost"]'), '160');
            await page.fill('#search-budget', '170.5');
            await page.dispatchEvent('#search-budget', 'change');
            await waitInPage(page, () => location.hash.includes(
                '&costs=narrow-temp-costs.txt&budget=170.5'), null,
            'the costs and the budget in the address');
            assert.doesNotMatch(await page.evaluate(() => location.hash), /search-figure=/,
                'the default figure is not written');
            await page.selectOption('#search-figure', 'tenth_5');
            await waitInPage(page, () => location.hash.includes('&search-figure=tenth_5'), null,
                'the figure in the address');
            await page.reload();
            await waitInPage(page, () => document.body.dataset.ready === 'true', null,
                'the page ready after the reload');
            assert.equal(await page.inputValue('#search-costs'), 'example:narrow-temp-costs.txt');
            assert.equal(await page.inputValue('#search-budget'), '170.5');
            assert.equal(await page.inputValue('#search-figure'), 'tenth_5');
            assert.equal(await page.textContent('#design-cost'),
                'Under narrow-temp-costs.txt this design costs 160 points.');

            await page.setInputFiles('#open-costs', costsFile);
            await waitInPage(page, () => location.hash.includes('costs-text='), null,
                'the opened costs in the address');
            assert.equal(await page.inputValue('#search-budget'), '60');
            await page.reload();
            await waitInPage(page, () => document.body.dataset.ready === 'true', null,
                'the page ready after the reload');
            assert.equal(await page.inputValue('#search-costs'), 'opened');
            assert.equal(await page.inputValue('#search-budget'), '60');
            assert.equal(await page.textContent('#design-cost'),
                'Under my-costs.txt this design costs 80 points.');

            await page.setInputFiles('#open-costs', badFile);
            await waitInPage(page, () => document.querySelector('#costs-messages .failure') !==
                null, null, 'the reader\'s failure');
            assert.match(await page.textContent('#costs-messages'), /^bad-costs\.txt:2: /);
            assert.equal(await page.isDisabled('#search-find'), true);

            // Values the panel cannot take are said so and give way to the defaults.
            await page.evaluate((hash) => {
                location.hash = hash;
            }, `${designHash(NARROW_TEMP)}&costs=narrow-temp-costs.txt&budget=lots&` +
                'search-figure=nonsense');
            await waitInPage(page, () => document.querySelectorAll(
                '#search-address-messages .warning').length === 2, null,
            'the messages about the address\'s budget and figure');
            assert.deepEqual(await page.$$eval('#search-address-messages p',
                (lines) => lines.map((line) => line.textContent)), [
                'The address\'s search-figure, "nonsense", names no figure, so the search makes ' +
                    'habitable best.',
                'The address\'s budget, "lots", is not a number, so the budget is that of the ' +
                    'costs, if they set one.',
            ]);
            assert.equal(await page.inputValue('#search-figure'), 'habitable_percent');
            assert.equal(await page.inputValue('#search-budget'), '180');
            await page.selectOption('#search-figure', 'average');
            assert.equal(await page.textContent('#search-address-messages'), '',
                'the messages go once the figure is chosen');
        });
    });
});
