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
    bringIntoView, designHash, downloaded, enterNumber, fileUrl, launchBrowser, nextFrames,
    openPage, testOutput, waitInPage, withinTimeLimit,
} from './browser.mjs';

const NARROW_TEMP = [20, 80, 35, 65, 15, 85, -1, -1, -1];
const NARROW_TEMP_COSTS = resolve(dirname(fileURLToPath(import.meta.url)),
    '../../designs/narrow-temp-costs.txt');
const PLAYER_COSTS = resolve(dirname(fileURLToPath(import.meta.url)),
    '../../designs/player-costs.txt');

// The designs of the command line's records (--format csv), each as "cost numbers".
function nativeDesigns(args) {
    const run = runNative(null, ['--costs', NARROW_TEMP_COSTS, ...args, '--format', 'csv']);
    assert.equal(run.status, 0, run.err);
    const [head, ...rows] = run.out.trim().split('\n').map((line) => line.split(','));
    const at = (name) => head.indexOf(name);
    const first = at('grav_bound_1');
    return rows.map((row) => `${row[at('cost')]} ${row.slice(first, first + 9).join(',')}`);
}

// What the command line says when it refuses `args` (run beside the files `given`, name ->
// text): its message, without the program's name before it or the pointer to the help after it.
function nativeRefusal(args, given = {}) {
    const run = runNative(null, args, [], given);
    assert.equal(run.status, 2, run.err);
    return run.err.replace(/^habcalc: /, '')
        .replace(/\n(Run 'habcalc --help' for usage\.\n)?$/, '');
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

// A browser of its own for each test, since the shelf lives in the browser's storage; `before`
// runs in the page before any script of it.
async function withPage(url, use, viewport = undefined, device = {}, before = null) {
    const browser = await launchBrowser(viewport, device);
    try {
        await browser.context.addInitScript(countWorkers);
        if (before !== null) {
            await browser.context.addInitScript(before);
        }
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
                    await page.selectOption('#weigh-figure', 'average');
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

    test('a planet typed as one the species must live on is kept habitable, as a costs ' +
        'file\'s live on keeps it, and one that cannot be read is refused in its words',
    async () => {
        const living = `${readFileSync(NARROW_TEMP_COSTS, 'utf8')}live on 50 20 50\n`;
        const best = nativeDesigns(['--best', 'habitable', '--frontier', '180:180']);
        const run = runNative(null, ['--costs', 'living.txt', '--best', 'habitable', '--format',
            'csv'], [], { 'living.txt': living });
        assert.equal(run.status, 0, run.err);
        const [head, ...rows] = run.out.trim().split('\n').map((line) => line.split(','));
        const first = head.indexOf('grav_bound_1');
        const livingBest = rows.map((row) =>
            `${row[head.indexOf('cost')]} ${row.slice(first, first + 9).join(',')}`);
        assert.notEqual(livingBest[0], best[0], 'the planet lived on changes the answer');
        await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}&costs=narrow-temp-costs.txt` +
            '&live-on=50%2020%2050', async (page) => {
            assert.equal(await page.inputValue('#search-live-on'), '50 20 50');
            await startSearch(page);
            await searchDone(page, 'the search living on 50 20 50');
            const shown = await page.evaluate(() => [
                `${document.body.dataset.foundCost} ${document.body.dataset.found}`,
                ...Array.from(document.querySelectorAll('#closest tbody tr'),
                    (row) => row.dataset.design)]);
            assert.deepEqual(shown, livingBest);
            assert.match(await page.textContent('#best-words'), /of narrow-temp-costs.txt, living on 50 20 50: /);
            await page.fill('#search-live-on', '50 20 500');
            await page.press('#search-live-on', 'Tab');
            const refusal = nativeRefusal(['--costs', 'bad.txt', '--best'],
                { 'bad.txt': `${readFileSync(NARROW_TEMP_COSTS, 'utf8')}live on 50 20 500\n` });
            assert.equal(await page.textContent('#search-checks'),
                refusal.replace(/^bad\.txt:\d+: /, ''));
            assert.equal(await page.getAttribute('#search-live-on', 'aria-invalid'), 'true');
        });
    });

    test('under the answer and under the frontier a line says what they are, as the command ' +
        'line says it under its own', async () => {
        // The line the command line prints under its answer.
        const lineUnder = (args) => {
            const run = runNative(null, args);
            assert.equal(run.status, 0, run.err);
            return run.out.split('\n').find((line) => /^(Proved best|The best found): /.test(line));
        };
        const cases = [
            // Proved best.
            { hash: `${designHash(NARROW_TEMP)}&costs=narrow-temp-costs.txt`,
                best: ['--costs', NARROW_TEMP_COSTS, '--best'],
                frontier: ['--costs', NARROW_TEMP_COSTS, '--frontier', '0:180'] },
            // Every design within the budget alike: the cheapest shown.
            { hash: '#budget=100&figure=tenth_5', best: ['--best', 'tenth_5', '--budget', '100'],
                frontier: ['--best', 'tenth_5', '--frontier', '0:100'] },
            // The best found, resting on few planets; no frontier.
            { hash: '#budget=100&figure=average_habitable',
                best: ['--best', 'average_habitable', '--budget', '100'] },
        ];
        for (const c of cases) {
            await withPage(`${fileUrl()}${c.hash}`, async (page) => {
                await startSearch(page);
                await searchDone(page, `the search of ${c.hash}`);
                assert.equal(await page.textContent('#best-meaning'), lineUnder(c.best), c.hash);
                if (c.frontier) {
                    assert.equal(await page.textContent('#frontier-note'), lineUnder(c.frontier),
                        c.hash);
                }
            });
        }
    });

    test('designs close in cost show their figures in as many decimals as tell them apart, as ' +
        'the command line lists them, the frontier\'s put together from its parts', async () => {
        // The command line's rows of designs, each as "cost figure".
        const rows = (args) => {
            const run = runNative(null, ['--costs', PLAYER_COSTS, ...args]);
            assert.equal(run.status, 0, run.err);
            return run.out.split('\n').filter((line) => /^ *[0-9.]+ +[0-9.]+% /.test(line))
                .map((line) => line.trim().split(/ +/).slice(0, 2).join(' '));
        };
        const listed = rows(['--best', '--budget', '120']);
        // Its cheaper designs differ in the third decimal, its dearest past the fifth: a part of
        // it alone would show fewer decimals than the whole.
        const frontier = rows(['--frontier', '100:200']);
        // Four cores: three workers, each with a part of the frontier.
        const fourCores = () => Object.defineProperty(navigator, 'hardwareConcurrency',
            { get: () => 4 });
        await withPage(`${fileUrl()}#costs=player-costs.txt&budget=120`, async (page) => {
            await page.fill('#frontier-from', '100');
            await page.fill('#frontier-to', '200');
            await startSearch(page);
            await searchDone(page, 'the search under the player\'s costs');
            const [, bestValue] = (await page.textContent('#best-words')).match(
                /; habitable (\S+)\.$/);
            const closest = await page.$$eval('#closest tbody tr', (lines) => lines.map((line) =>
                `${line.cells[0].textContent} ${line.cells[1].textContent}`));
            const cost = await page.evaluate(() => document.body.dataset.foundCost);
            assert.deepEqual([`${cost} ${bestValue}`, ...closest], listed);

            const shown = await page.$eval('#frontier-chart', (canvas) => ({
                costs: canvas.dataset.designs.split('\n').map((line) => line.split(' ')[0]),
                values: canvas.dataset.values.split('\n'),
            }));
            assert.deepEqual(shown.costs.map((c, i) => `${c} ${shown.values[i]}`), frontier);
            assert.equal(new Set(shown.values).size, shown.values.length, 'no two points alike');
            // The readout tells a point so, chosen from the keyboard.
            await bringIntoView(page, '#frontier-chart');
            await page.focus('#frontier-chart');
            await page.keyboard.press('Home');
            assert.match(await page.textContent('#frontier-readout'),
                new RegExp(`^${shown.costs[0]} points?: habitable ${shown.values[0]} \\(`));
        }, undefined, {}, fourCores);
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
                    await page.selectOption('#weigh-figure', 'average');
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
            await page.selectOption('#weigh-figure', 'tenth_5');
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
            await page.selectOption('#weigh-figure', 'tenth_5');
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
            assert.doesNotMatch(await page.evaluate(() => location.hash), /[#&]figure=/,
                'the default figure is not written');
            await page.selectOption('#weigh-figure', 'tenth_5');
            await waitInPage(page, () => location.hash.includes('&figure=tenth_5'), null,
                'the figure in the address');
            await page.reload();
            await waitInPage(page, () => document.body.dataset.ready === 'true', null,
                'the page ready after the reload');
            assert.equal(await page.inputValue('#search-costs'), 'example:narrow-temp-costs.txt');
            assert.equal(await page.inputValue('#search-budget'), '170.5');
            assert.equal(await page.inputValue('#weigh-figure'), 'tenth_5');
            assert.equal(await page.textContent('#search-figure-name'), 'tenth 5 (40% to 50%)');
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

            // A costs file that cannot be read says why, and nothing else about the costs.
            assert.equal(await page.textContent('#design-cost'), '');
        });
    });

    test('the budget and the frontier\'s budgets are read as the command line reads them, and ' +
        'refused in its words', async () => {
        const cases = [
            { budget: '170,5', refusal: nativeRefusal(['--best', '--budget', '170,5']) },
            { budget: '1e3', refusal: nativeRefusal(['--best', '--budget', '1e3']) },
            { budget: '12.345', refusal: nativeRefusal(['--best', '--budget', '12.345']) },
            { budget: '1e308', refusal: nativeRefusal(['--best', '--budget', '1e308']) },
            { budget: '180', from: '200', to: '100',
                refusal: nativeRefusal(['--frontier', '200:100']) },
            { budget: '170', from: '175', refusal: nativeRefusal(['--frontier', '175:170']) },
        ];
        await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}&costs=narrow-temp-costs.txt`,
            async (page) => {
                for (const c of cases) {
                    await page.fill('#frontier-from', c.from ?? '');
                    await page.fill('#frontier-to', c.to ?? '');
                    await page.fill('#search-budget', c.budget);
                    await startSearch(page);
                    assert.deepEqual(await page.$$eval('#search-checks p',
                        (lines) => lines.map((line) => line.textContent)), [c.refusal], c.budget);
                    assert.equal(await page.textContent('#search-status'),
                        'Not searched: the fields above say what to change.');
                    assert.equal(await page.evaluate(() => document.body.dataset.searching),
                        undefined, 'no search started');
                }
                assert.deepEqual(await accessibilityViolations(page), [],
                    'what axe finds wrong with the fields refused');

                // A budget nothing costs so little: the status says what the answer says.
                const none = nativeRefusal(['--costs', NARROW_TEMP_COSTS, '--best', '--budget',
                    '100']);
                await page.fill('#frontier-from', '');
                await page.fill('#search-budget', '100');
                await startSearch(page);
                await searchDone(page, 'the search within 100 points');
                assert.equal(await page.textContent('#search-checks'), '');
                assert.equal(await page.textContent('#search-status'),
                    `${none.charAt(0).toUpperCase()}${none.slice(1)}.`);
                assert.equal(await page.textContent('#best-words'),
                    `Under narrow-temp-costs.txt: ${none}.`);
            });
    });

    test('the address is read as the command line reads the same values, and what it cannot ' +
        'take is said', async () => {
        const hash = `${designHash(NARROW_TEMP)}&figure=habitible&` +
            'costs=..%2F..%2Fetc%2Fpasswd&budget=1e308';
        await withPage(`${fileUrl()}${hash}`, async (page) => {
            assert.deepEqual(await page.$$eval('#figure-messages p',
                (lines) => lines.map((line) => line.textContent)), [
                'The address\'s figure is not taken, so the page weighs by habitable and makes ' +
                    `it best: ${nativeRefusal(['--best', 'habitible', '--budget', '1'])}`,
            ]);
            assert.deepEqual(await page.$$eval('#search-address-messages p',
                (lines) => lines.map((line) => line.textContent)), [
                'The address\'s budget is not taken, so the budget is that of the costs, if ' +
                    `they set one: ${nativeRefusal(['--best', '--budget', '1e308'])}`,
                'The address\'s costs, "../../etc/passwd", are none of the shipped costs files ' +
                    '(costs.txt, narrow-temp-costs.txt, home-world-costs.txt, player-costs.txt), ' +
                    'so the search uses the default costs.',
            ]);
            assert.equal(await page.inputValue('#search-costs'), 'default');
            assert.equal(await page.inputValue('#search-budget'), '');
            assert.equal(await page.inputValue('#weigh-figure'), 'habitable_percent');
            assert.equal(await page.textContent('#search-figure-name'), 'habitable');

            // Any word --best takes names the figure, as a column does; a link from before the
            // search made the figure weighed by best names it by search-figure=.
            for (const [field, given, column] of [['figure', 'habitable', 'habitable_percent'],
                ['figure', 'average%20habitable', 'average_habitable'],
                ['search-figure', 'tenth_5', 'tenth_5']]) {
                await page.evaluate((h) => {
                    location.hash = h;
                }, `${designHash(NARROW_TEMP)}&${field}=${given}`);
                await waitInPage(page, (c) => document.getElementById('weigh-figure').value === c,
                    column, `${field}=${given} read`);
                assert.equal(await page.textContent('#figure-messages'), '');
                assert.equal(await page.textContent('#search-address-messages'), '');
            }

            // A name from the address is shown as the console shows it on a terminal.
            const costs = encodeURIComponent('all width 0:0 100:50\nbudget 60\n');
            await page.evaluate((h) => {
                location.hash = h;
            }, `${designHash(NARROW_TEMP)}&costs-text=${costs}&costs-name=my%00costs%1B%5B2J`);
            await waitInPage(page, () => document.getElementById('search-costs').value ===
                'opened', null, 'the costs of the link');
            assert.equal(await page.textContent('#design-cost'),
                'Under my\\x00costs\\x1b[2J this design costs 80 points.');
            assert.equal(await page.$eval('#search-costs', (select) =>
                select.selectedOptions[0].textContent), 'my\\x00costs\\x1b[2J (opened)');
            assert.doesNotMatch(await page.textContent('#search-panel'), /[\u0000\u001b]/u);

            // A long name is shortened in the costs' list, whole in its title.
            const long = `${'a very long name of a costs file '.repeat(3)}costs.txt`;
            await page.evaluate((h) => {
                location.hash = h;
            }, `${designHash(NARROW_TEMP)}&costs-text=${costs}&costs-name=` +
                encodeURIComponent(long));
            await waitInPage(page, (whole) => document.getElementById('search-costs').title ===
                whole, `${long} (opened)`, 'the long name in the costs\' list');
            const shown = await page.$eval('#search-costs', (select) =>
                select.selectedOptions[0].textContent);
            assert.ok(shown.length <= 36 && shown.endsWith('txt (opened)'), shown);
        });
    });

    test('a costs file is read as the console reads it: one in UTF-16 as the same in UTF-8, ' +
        'one that cannot be read with its one failure', async () => {
        const plain = 'all width 0:0 100:50\nall terraform 0:0 100:100\nbudget 60\n';
        const utf16 = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(plain, 'utf16le')]);
        const wide = join(scratch, 'wide-costs.txt');
        writeFileSync(wide, utf16);
        const misspelt = 'all width 0:0 100:50\nall terraform 0:0 100:100\nbudget 60\n' +
            '# the rest as before\nall widht 0:0 100:10\n';
        const bad = join(scratch, 'misspelt-costs.txt');
        writeFileSync(bad, misspelt);
        const best = runNative(null, ['--costs', 'wide-costs.txt', '--best', '--format', 'csv'],
            [], { 'wide-costs.txt': utf16 });
        assert.equal(best.status, 0, best.err);
        const [head, row] = best.out.trim().split('\n').map((line) => line.split(','));
        const first = head.indexOf('grav_bound_1');
        await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}`, async (page) => {
            await page.setInputFiles('#open-costs', wide);
            await waitInPage(page, () => document.getElementById('search-costs').value ===
                'opened', null, 'the UTF-16 costs read');
            assert.equal(await page.textContent('#costs-messages'), '');
            assert.equal(await page.inputValue('#search-budget'), '60');
            assert.equal(await page.textContent('#design-cost'),
                'Under wide-costs.txt this design costs 80 points.');
            await startSearch(page);
            await searchDone(page, 'the search under the UTF-16 costs');
            assert.equal(await page.evaluate(() => document.body.dataset.found),
                row.slice(first, first + 9).join(','));

            await page.setInputFiles('#open-costs', bad);
            await waitInPage(page, () => document.querySelector('#costs-messages .failure') !==
                null, null, 'the reader\'s failure');
            assert.deepEqual(await page.$$eval('#costs-messages p',
                (lines) => lines.map((line) => line.textContent)), [nativeRefusal(['--costs',
                'misspelt-costs.txt', '--best'], { 'misspelt-costs.txt': misspelt })]);
            assert.equal(await page.textContent('#design-cost'), '');
            assert.equal(await page.isDisabled('#search-find'), true);
        });
    });

    test('a change of the budget, the figure or the costs stops a running search, so no answer ' +
        'shows under what it was not searched with', async () => {
        await withPage(`${fileUrl()}#budget=300`, async (page) => {
            const changes = [
                ['budget', () => page.fill('#search-budget', '250')],
                ['figure', () => page.selectOption('#weigh-figure', 'average')],
                ['costs', () => page.selectOption('#search-costs',
                    'example:narrow-temp-costs.txt')],
            ];
            for (const [what, change] of changes) {
                await page.selectOption('#weigh-figure', 'tenth_5');
                await page.fill('#search-budget', '300');
                await startSearch(page);
                await searchRunning(page, `the long search before the ${what} changes`);
                await change();
                const state = await page.evaluate(() => ({
                    ...window.workerCounts, searching: document.body.dataset.searching,
                    status: document.getElementById('search-status').textContent,
                }));
                assert.deepEqual(state, { started: state.started, ended: state.started,
                    searching: 'false', status: `Stopped: the ${what} changed. Find searches ` +
                        'again.' }, what);
                await new Promise((resolve) => setTimeout(resolve, 1000));
                assert.equal(await page.isHidden('#search-result'), true, what);
                assert.equal(await page.evaluate(() => document.body.dataset.found), undefined);
            }
            // Found again, the answer is the one of the costs now chosen, and named after them.
            await page.selectOption('#weigh-figure', 'tenth_5');
            await startSearch(page);
            await searchDone(page, 'the search under the costs chosen since');
            const [best] = nativeDesigns(['--best', 'tenth_5']);
            assert.equal(await page.evaluate(() =>
                `${document.body.dataset.foundCost} ${document.body.dataset.found}`), best);
            assert.ok((await page.textContent('#best-words')).startsWith('Proved best for ' +
                'tenth 5 (40% to 50%) within 180 points of narrow-temp-costs.txt: '));
        });
    });

    test('the frontier\'s chart spans the budgets asked for, its figure axis follows the designs ' +
        'or runs from 0 to 100, and a design with an immune dimension is a ring', async () => {
        // Temp's range or its immunity bought on top of fixed Grav and Rad ranges: a dozen
        // designs, the dearest immune.
        const costs = encodeURIComponent('budget 160\nall width 0:0 100:100\ntemp immune 15\n' +
            'grav_bound_1 20\ngrav_bound_2 80\nrad_bound_1 15\nrad_bound_2 85\n' +
            'grav_terraform -1\ntemp_terraform -1\nrad_terraform -1\n');
        await withPage(`${fileUrl()}#costs-text=${costs}&costs-name=immune.txt`, async (page) => {
            await page.fill('#frontier-to', '200');
            await startSearch(page);
            await searchDone(page, 'the frontier to 200 points');
            await bringIntoView(page, '#frontier-chart');
            const chart = () => page.$eval('#frontier-chart', (canvas) => {
                const ratio = window.devicePixelRatio || 1;
                const context = canvas.getContext('2d');
                const points = JSON.parse(canvas.dataset.points);
                const designs = canvas.dataset.designs.split('\n').map((line) => {
                    const [cost, numbers] = line.split(' ');
                    return { cost: Number(cost), immune: numbers.split(',').slice(0, 6)
                        .some((n) => Number(n) < 0) };
                });
                return {
                    costs: canvas.dataset.costs.split(' ').map(Number),
                    figures: canvas.dataset.figures.split(' ').map(Number),
                    designs,
                    // The colour at each point's middle, for a point drawn clear of the others.
                    middles: points.map(([x, y]) => (points.some(([ox, oy]) =>
                        (ox !== x || oy !== y) && Math.hypot(ox - x, oy - y) < 8) ? null
                        : Array.from(context.getImageData(Math.round(x * ratio),
                            Math.round(y * ratio), 1, 1).data.slice(0, 3)).join())),
                };
            });
            const drawn = await chart();
            assert.deepEqual(drawn.costs, [drawn.designs[0].cost, 200],
                'from the cheapest design to the end of the budgets asked for');
            assert.ok(drawn.figures[1] < 100, `the figure's axis ends above the designs', ` +
                `not at the top of the scale: ${drawn.figures}`);
            const clear = drawn.designs.filter((_, i) => drawn.middles[i] !== null);
            assert.ok(clear.some((d) => d.immune) && clear.some((d) => !d.immune),
                'designs of both kinds drawn clear of the others');
            drawn.designs.forEach((design, i) => {
                if (drawn.middles[i] !== null) {
                    assert.equal(drawn.middles[i] === '255,255,255', design.immune,
                        `the point of ${design.cost} points: ${drawn.middles[i]}`);
                }
            });
            await page.check('#frontier-whole-scale');
            assert.deepEqual((await chart()).figures, [0, 100]);

            await page.fill('#frontier-from', '50');
            await startSearch(page);
            await searchDone(page, 'the frontier from 50 to 200 points');
            assert.deepEqual((await chart()).costs, [50, 200]);
        });
    });
});

// On a phone and on a desktop: the way to the search from the top of the page, and the answer
// brought into sight and readable once found.
for (const [viewport, device] of [[{ width: 390, height: 844 }, { hasTouch: true, isMobile: true }],
    [{ width: 1280, height: 800 }, {}]]) {
    const size = `${viewport.width}x${viewport.height}`;
    test(`at ${size} a link at the top leads to the search, and Find brings the answer into ` +
        'sight', async () => {
        const name = 'The outer rim colonies, second survey, with a name far too long for a button';
        await withPage(`${fileUrl()}${designHash(NARROW_TEMP)}&name=${encodeURIComponent(name)}` +
            '&costs=narrow-temp-costs.txt', async (page) => {
                const inWindow = (selector) => page.$eval(selector, (element) => {
                    const box = element.getBoundingClientRect();
                    return box.top >= 0 && box.left >= 0 && box.bottom <= window.innerHeight &&
                        box.right <= window.innerWidth;
                });
                const address = await page.evaluate(() => location.hash);
                assert.ok(await inWindow('#to-search'), 'the link in the first screen');
                await (device.hasTouch ? page.tap('#to-search') : page.click('#to-search'));
                await nextFrames(page);
                assert.ok(await inWindow('#search-heading'), 'the search\'s heading in sight');
                assert.ok(await inWindow('#search-find'), 'Find in sight');
                assert.equal(await page.evaluate(() => document.activeElement.id),
                    'search-heading');
                assert.equal(await page.evaluate(() => location.hash), address,
                    'the address still holds the design');

                await startSearch(page);
                await searchDone(page, `the search at ${size}`);
                await nextFrames(page);
                assert.ok(await inWindow('#result-heading'), 'the answer\'s heading in sight');
                assert.equal(await page.evaluate(() => document.activeElement.id),
                    'result-heading');
                const cost = await page.evaluate(() => document.body.dataset.foundCost);
                assert.match(await page.textContent('#search-status'),
                    new RegExp(`^Proved best within 180 points: ${cost} points, habitable `));
                // The designs that come closest fit the width, their buttons within reach.
                assert.ok(await page.$eval('#closest', (table) =>
                    table.scrollWidth <= table.parentElement.clientWidth), 'the closest fit');
                const outside = await page.$$eval('#closest button', (buttons) => buttons
                    .filter((button) => button.getBoundingClientRect().right > window.innerWidth)
                    .length);
                assert.equal(outside, 0, 'buttons of the closest out of reach');
                assert.deepEqual(await accessibilityViolations(page), [],
                    `what axe finds wrong with the answer at ${size}`);
                // A button that names a file after the design shows it shortened, whole in its
                // title.
                const button = await page.$eval('#download-frontier', (element) => ({
                    text: element.textContent, title: element.title, file: element.dataset.file,
                }));
                assert.equal(button.title, `Download ${button.file}`);
                assert.ok(button.text.length <= 32 && button.text.startsWith('Download The ') &&
                    button.text.endsWith('frontier.svg'), button.text);
                await page.screenshot({
                    path: testOutput('screenshots', `search-answer-${size}.png`) });
                await bringIntoView(page, '#frontier-box');
                await page.screenshot({
                    path: testOutput('screenshots', `search-frontier-${size}.png`) });
            }, viewport, device);
    });
}
