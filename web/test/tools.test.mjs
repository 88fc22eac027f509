// The page's tools for deciding what to change: what a step of each number is worth, a sweep of
// one number, the shelf of designs and the linked chart and map, each held to what the native
// program prints and writes for the same designs.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    bringIntoView, designHash, downloadedText, enterNumber, fileUrl, launchBrowser,
    mapCellPosition, nextFrames, openPage, pageAddress, pageFigures, pageNumbers, waitInPage,
    withinTimeLimit,
} from './browser.mjs';
import { inputText, nativeExplanation, nativeFigures, runNative } from './native.mjs';

const SAMPLE = [15, 85, -1, -1, 10, 90, 5, 0, 0];
const WIDEST = [0, 100, 0, 100, 0, 100, 0, 0, -1];
const DEFAULTS = [30, 70, 30, 70, 30, 70, 0, 0, 0];
const COLUMNS = ['grav_bound_1', 'grav_bound_2', 'temp_bound_1', 'temp_bound_2', 'rad_bound_1',
    'rad_bound_2', 'grav_terraform', 'temp_terraform', 'rad_terraform'];
const DIMENSIONS = ['grav', 'temp', 'rad'];
// The control of each of the nine numbers, in their order.
const CONTROLS = ['grav-low', 'grav-high', 'temp-low', 'temp-high', 'rad-low', 'rad-high',
    'grav-amount', 'temp-amount', 'rad-amount'];

let browser;
let scratch;

before(async () => {
    browser = await launchBrowser();
    scratch = mkdtempSync(join(tmpdir(), 'habcalc-tools-test-'));
});

after(async () => {
    try {
        await browser?.close();
    } finally {
        rmSync(scratch, { recursive: true, force: true });
    }
});

async function withPage(url, use, context = browser.context) {
    const page = await openPage(context, url);
    try {
        await use(page);
        assert.deepEqual(page.errors, [], 'errors on the page');
    } finally {
        await page.close();
    }
}

// A browser of its own, for what lives in the browser's storage.
async function withOwnBrowser(url, use) {
    const own = await launchBrowser();
    try {
        await withPage(url, (page) => use(page, own.context), own.context);
    } finally {
        await own.close();
    }
}

// The page's address once it holds `field` ("&shelf="), which it takes a moment to show.
async function addressWith(page, field) {
    await waitInPage(page, (f) => location.hash.includes(f), field, `${field} in the address`);
    return pageAddress(page);
}

function assertSameFigures(shown, expected, what) {
    assert.deepEqual(Object.fromEntries(shown), Object.fromEntries(expected), what);
}

// The nine numbers as the console's table and the page's headings name them, in COLUMNS' order.
const MEANINGS = ['Grav lower bound', 'Grav upper bound', 'Temp lower bound', 'Temp upper bound',
    'Rad lower bound', 'Rad upper bound', 'Grav terraforming amount', 'Temp terraforming amount',
    'Rad terraforming amount'];

// `habcalc --sensitivity FIGURE` for a design: per column its -1 and +1 texts, per dimension its
// immune and terraforming texts (the first table that names each: the steps of two and the ranges
// follow), and the first line of each list of key changes (the change in words and its worth,
// "Temp range 35:65 to 34:66: +1.08", or the line's own words where the list is empty).
function nativeSensitivity(numbers, figure) {
    const run = runNative(inputText(numbers), ['--sensitivity', figure]);
    assert.equal(run.status, 0, run.err);
    const steps = new Map();
    const switches = new Map();
    const key = {};
    let list = null;
    for (const line of run.out.split('\n')) {
        const number = MEANINGS.findIndex((meaning) => line.startsWith(`${meaning} `));
        const fields = line.trim().split(/\s+/);
        const dimension = fields[0].toLowerCase();
        let match;
        if (number >= 0) {
            // The value, then the cells of -5, -1, +1 and +5.
            const cells = line.slice(MEANINGS[number].length).trim().split(/\s+/);
            if (!steps.has(COLUMNS[number])) {
                steps.set(COLUMNS[number], { down: cells[2], up: cells[3] });
            }
        } else if ((match = /^(Worth most|Costs least):\s*(.*)$/.exec(line))) {
            list = match[1];
            if (match[2] !== '') {
                key[list] = match[2];
            }
        } else if (list !== null && !(list in key) && line.startsWith('  ')) {
            key[list] = line.trim();
        } else if (['Grav', 'Temp', 'Rad'].includes(fields[0]) && !switches.has(dimension)) {
            switches.set(dimension, { immune: fields[1], terraforming: fields[3] });
        }
    }
    assert.equal(steps.size, 9, run.out);
    return { steps, switches, key };
}

// What the page shows beside the controls, in the same shape.
async function pageSensitivity(page, numbers, figure) {
    await bringIntoView(page, '#dimensions');
    await waitInPage(page, (expected) => document.body.dataset.sensitivity === expected,
        `${numbers.join(',')} ${figure}`, 'the steps beside the controls');
    return page.evaluate(([controls, dimensions]) => {
        const text = (id) => document.getElementById(id).textContent;
        const steps = controls.map((control) => Array.from(
            document.querySelectorAll(`#${control}-sense .step`), (span) => span.textContent));
        const switches = dimensions.map((d) => ({
            immune: text(`${d}-immune-sense`), terraforming: text(`${d}-off-sense`),
        }));
        return { steps, switches, worthMost: text('worth-most'), costsLeast: text('costs-least') };
    }, [CONTROLS, DIMENSIONS]);
}

// The page words a step as "-1: -0.09", and leaves a number that cannot move (immune, off)
// without one; the console words that "immune" or "off".
const stepShown = (step, native) => (['immune', 'off'].includes(native) ? '' : `${step}: ${native}`);

async function assertSensitivityMatchesNative(page, numbers, figure) {
    const native = nativeSensitivity(numbers, figure);
    const shown = await pageSensitivity(page, numbers, figure);
    COLUMNS.forEach((column, i) => {
        const { down, up } = native.steps.get(column);
        assert.deepEqual(shown.steps[i], [stepShown('-1', down), stepShown('+1', up)],
            `${column} of ${numbers.join(' ')} in ${figure}`);
    });
    DIMENSIONS.forEach((dimension, d) => {
        const { immune, terraforming } = native.switches.get(dimension);
        assert.deepEqual(shown.switches[d], {
            immune: immune === 'unchanged' ? '' : immune, terraforming,
        }, `${dimension}'s switches of ${numbers.join(' ')} in ${figure}`);
    });
    // The page shows the first line of each of the console's lists.
    for (const [label, line] of [['Worth most', shown.worthMost],
        ['Costs least', shown.costsLeast]]) {
        assert.equal(line, `${label}: ${native.key[label]}.`,
            `${label} of ${numbers.join(' ')} in ${figure}`);
    }
}

describe('what a step of each number is worth', () => {
    test('beside each control, as habcalc --sensitivity says, for the figure weighed and ' +
        'after each change', async () => {
        await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
            await assertSensitivityMatchesNative(page, SAMPLE, 'habitable_percent');
            await page.selectOption('#weigh-figure', 'average');
            await assertSensitivityMatchesNative(page, SAMPLE, 'average');
            await enterNumber(page, '#grav-low', 40);
            await page.click('#rad-off');
            const changed = [40, 85, -1, -1, 10, 90, 5, 0, -1];
            assert.deepEqual(await pageNumbers(page), changed);
            await assertSensitivityMatchesNative(page, changed, 'average');
            await page.selectOption('#weigh-figure', 'marginal_percent');
            await assertSensitivityMatchesNative(page, changed, 'marginal_percent');
        });
    });

    test('is worked out after the frame that shows a change, not in the change\'s task',
        async () => {
            await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
                await pageSensitivity(page, SAMPLE, 'habitable_percent');
                const changed = page.evaluate(() => new Promise((resolve) => {
                    const slider = document.getElementById('grav-low-slider');
                    slider.value = '20';
                    slider.dispatchEvent(new Event('input', { bubbles: true }));
                    const inTask = document.body.dataset.sensitivity;
                    requestAnimationFrame(() => resolve({
                        inTask, beforeFrame: document.body.dataset.sensitivity,
                        design: document.body.dataset.design,
                    }));
                }));
                const seen = await withinTimeLimit(page, changed,
                    'a slider\'s change and the frame after it');
                assert.deepEqual(seen, {
                    inTask: '15,85,-1,-1,10,90,5,0,0 habitable_percent',
                    beforeFrame: '15,85,-1,-1,10,90,5,0,0 habitable_percent',
                    design: '20,85,-1,-1,10,90,5,0,0',
                });
                await assertSensitivityMatchesNative(page, [20, 85, -1, -1, 10, 90, 5, 0, 0],
                    'habitable_percent');
            });
        });

    test('at the edges of the scale, where a step leaves the design as it is', async () => {
        await withPage(fileUrl() + designHash(WIDEST, '&figure=tenth_3'), async (page) => {
            await assertSensitivityMatchesNative(page, WIDEST, 'tenth_3');
        });
    });
});

// `habcalc --sweep COLUMN=FROM:TO --summary`: the one-line summary of each value, by value.
function nativeSweep(numbers, column, from, to) {
    const run = runNative(inputText(numbers), ['--sweep', `${column}=${from}:${to}`, '--summary']);
    assert.equal(run.status, 0, run.err);
    const lines = run.out.trim().split('\n');
    assert.equal(lines.length, to - from + 1, run.out);
    return new Map(lines.map((line, i) => [from + i, line]));
}

// Where on the screen the sweep's point of `value` is, from the geometry its canvas carries.
function sweepPointX(page, value) {
    return page.$eval('#sweep-chart', (canvas, v) => {
        const box = canvas.getBoundingClientRect();
        const { left, right, first, last } = canvas.dataset;
        return { x: box.left + Number(left) + (Number(right) - Number(left)) *
            (v - Number(first)) / (Number(last) - Number(first)), y: box.top + box.height / 2 };
    }, value);
}

describe('a sweep of one number', () => {
    test('tells each value\'s figure as habcalc --sweep does; the keys and a click set the ' +
        'number', async () => {
        await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
            await page.click('#grav-high-sweep');
            await waitInPage(page, (expected) => document.body.dataset.sweepPainted === expected,
                '15,85,-1,-1,10,90,5,0,0 habitable_percent', 'the sweep painted');
            // An upper bound runs from its lower bound to the top of the scale.
            const sweep = nativeSweep(SAMPLE, 'grav_bound_2', 15, 100);
            const habitable = (value) => /habitable (\S+%)/.exec(sweep.get(value))[1];
            assert.equal(await page.textContent('#sweep-readout'),
                `Grav upper bound 85: habitable ${habitable(85)} (the design's)`);
            await page.focus('#sweep-chart');
            // The first arrow chooses the design's own value, the next ones move from it.
            for (const key of ['ArrowLeft', 'ArrowLeft', 'Shift+ArrowLeft', 'ArrowRight']) {
                await page.keyboard.press(key);
            }
            assert.equal(await page.textContent('#sweep-readout'),
                `Grav upper bound 75: habitable ${habitable(75)}`);
            await page.keyboard.press('Enter');
            const byKeys = [15, 75, -1, -1, 10, 90, 5, 0, 0];
            assert.deepEqual(await pageNumbers(page), byKeys);
            assert.equal(await page.inputValue('#grav-high'), '75');
            assertSameFigures(await pageFigures(page), nativeFigures(byKeys), 'set by the keys');

            await page.locator('#sweep-chart').scrollIntoViewIfNeeded();
            const point = await sweepPointX(page, 40);
            await page.mouse.click(point.x, point.y);
            const byClick = [15, 40, -1, -1, 10, 90, 5, 0, 0];
            assert.deepEqual(await pageNumbers(page), byClick);
            assertSameFigures(await pageFigures(page), nativeFigures(byClick), 'set by a click');
            await addressWith(page, '&sweep=grav_bound_2');
        });
    });

    test('a click sets the value the pointer\'s readout tells, wherever between two values it ' +
        'falls', async () => {
        await withPage(fileUrl() + designHash(SAMPLE, '&sweep=rad_bound_1'), async (page) => {
            await bringIntoView(page, '#sweep');
            await waitInPage(page, (expected) => document.body.dataset.sweepPainted === expected,
                '15,85,-1,-1,10,90,5,0,0 habitable_percent', 'the sweep painted');
            const box = await page.locator('#sweep-chart').boundingBox();
            // Pointer positions a fraction of a pixel apart, across the line's values.
            for (let i = 0; i < 24; ++i) {
                const x = box.x + 40 + i * (box.width - 60) / 24 + 0.37;
                await page.mouse.move(x, box.y + box.height / 2);
                const told = /^Rad lower bound (\d+):/.exec(
                    await page.textContent('#sweep-readout'))[1];
                await page.mouse.down();
                await page.mouse.up();
                assert.equal(String((await pageNumbers(page))[4]), told, `a click at x ${x}`);
            }
        });
    });

    test('of an amount in another figure, opened from the address', async () => {
        const url = fileUrl() + designHash(SAMPLE, '&figure=average&sweep=rad_terraform');
        await withPage(url, async (page) => {
            await bringIntoView(page, '#sweep');
            await waitInPage(page, (expected) => document.body.dataset.sweepPainted === expected,
                '15,85,-1,-1,10,90,5,0,0 average', 'the sweep painted');
            assert.equal(await page.textContent('#sweep-heading'),
                'Sweep: average by Rad terraforming amount');
            const sweep = nativeSweep(SAMPLE, 'rad_terraform', 0, 100);
            await page.focus('#sweep-chart');
            await page.keyboard.press('End');
            assert.equal(await page.textContent('#sweep-readout'),
                `Rad terraforming amount 100: average ${/average (\S+),/.exec(sweep.get(100))[1]}`);
            // An amount whose terraforming is off takes no value: nothing to sweep or choose.
            await page.click('#rad-off');
            await waitInPage(page, (expected) => document.body.dataset.sweepPainted === expected,
                '15,85,-1,-1,10,90,5,0,-1 average', 'the sweep painted');
            assert.equal(await page.textContent('#sweep-readout'),
                'Rad\'s terraforming is off: its amount takes no value until it is on.');
            assert.ok(await page.isHidden('#sweep-chart'));
            await page.click('#rad-off');
            await waitInPage(page, (expected) => document.body.dataset.sweepPainted === expected,
                '15,85,-1,-1,10,90,5,0,0 average', 'the sweep painted');
            assert.match(await page.textContent('#sweep-readout'),
                /^Rad terraforming amount 0: average \S+ \(the design's\)$/);
        });
    });
});

// `habcalc --batch FILE --summary [--sort FIGURE] [--baseline BASELINE]`: per design its name,
// its three key figures as the one-line summary rounds them, in the order written, and with a
// baseline their differences from the baseline's.
function nativeBatch(file, sort, baseline) {
    const run = runNative(null, ['--batch', file, '--summary', ...(sort ? ['--sort', sort] : []),
        ...(baseline ? ['--baseline', baseline] : [])]);
    const designs = [];
    const figure = baseline ? '(\\S+) vs \\S+ \\((\\S+)\\)' : '(\\S+)()';
    const pattern = new RegExp(`^line \\d+, (.*?) \\(Grav [^)]*\\)(?: vs .*?\\))?: habitable ` +
        `${figure}, average ${figure}, average habitable ${figure};`);
    for (const line of run.out.trim().split('\n')) {
        const match = pattern.exec(line);
        assert.ok(match, `a named design in: ${line}`);
        const design = { name: match[1], figures: [match[2], match[4], match[6]] };
        if (baseline) {
            design.changes = [match[3], match[5], match[7]];
        }
        designs.push(design);
    }
    return { designs, err: run.err };
}

// The shelf's designs as the page lists them, on the page of rows shown, with their three key
// figures and, when `changes`, their differences from the baseline as the one-line summary
// writes them (without the unit).
function shelfShown(page, changes = false) {
    return page.$$eval('#shelf tbody tr', (rows, withChanges) => rows.map((row) => {
        const cells = ['habitable_percent', 'average', 'average_habitable'].map((column) =>
            row.querySelector(`td[data-column="${column}"]`));
        const design = {
            name: row.dataset.name,
            figures: cells.map((cell) => cell.querySelector('.value').textContent),
        };
        if (withChanges) {
            design.changes = cells.map((cell) =>
                cell.querySelector('.change').textContent.replace(/%$/, ''));
        }
        return design;
    }), changes);
}

const shelfNames = async (page) => (await shelfShown(page)).map((design) => design.name);

async function showDesign(page, numbers, name) {
    await page.evaluate(([n, nm]) => {
        location.hash = `#design=${n.join(',')}&name=${encodeURIComponent(nm)}`;
    }, [numbers, name]);
    await waitInPage(page, (n) => document.body.dataset.design === n.join(','), numbers,
        `the design ${numbers.join(' ')} shown`);
}

async function saveAsNew(page, numbers, name) {
    await showDesign(page, numbers, name);
    await page.click('#save-new');
}

const shelfWords = (page) => page.$$eval('#shelf-messages p', (lines) =>
    lines.map((line) => line.firstChild.textContent));

async function rowsAre(page, count) {
    await waitInPage(page, (n) => document.querySelectorAll('#shelf tbody tr').length === n,
        count, `${count} rows on the shelf`);
}

describe('the shelf of designs', () => {
    test('compares its designs in a table sorted as habcalc --batch --sort sorts them, with ' +
        'their differences from the baseline; loaded, pinned, downloaded, opened and kept in ' +
        'the browser', async () => {
        await withOwnBrowser(fileUrl(), async (page, context) => {
            const saved = [[SAMPLE, 'the sample'], [WIDEST, 'wide & "odd"'],
                [[20, 80, 30, 70, 30, 70, 0, 0, 0], 'defaults']];
            for (const [numbers, name] of saved) {
                await saveAsNew(page, numbers, name);
            }
            await bringIntoView(page, '#shelf');

            const shelfFile = join(scratch, 'shelf.txt');
            writeFileSync(shelfFile, await downloadedText(page, '#export-shelf'));
            assert.deepEqual(await shelfShown(page), nativeBatch(shelfFile).designs,
                'as saved');
            assert.deepEqual(await shelfNames(page), ['the sample', 'wide & "odd"', 'defaults']);
            // Sorted by a column's heading, or by any figure chosen.
            await page.click('#shelf thead button[aria-label^="Sort by average,"]');
            assert.deepEqual(await shelfShown(page), nativeBatch(shelfFile, 'average').designs,
                'sorted by the average\'s column');
            for (const figure of ['marginal_percent', 'tenth_3']) {
                await page.selectOption('#shelf-sort', figure);
                assert.deepEqual(await shelfShown(page), nativeBatch(shelfFile, figure).designs,
                    `sorted by ${figure}`);
                assert.equal(await page.getAttribute(`#shelf thead th[data-column="${figure}"]`,
                    'aria-sort'), 'descending');
            }
            // The download is the shelf as shown, in that order.
            const sortedFile = join(scratch, 'sorted.txt');
            writeFileSync(sortedFile, await downloadedText(page, '#export-shelf'));
            assert.deepEqual(nativeBatch(sortedFile).designs, await shelfShown(page));

            await page.click('#shelf button[aria-label="Load wide & \\"odd\\""]');
            assert.deepEqual(await pageNumbers(page), WIDEST);
            assert.equal(await page.inputValue('#design-name'), 'wide & "odd"');
            await nextFrames(page);
            assert.deepEqual(await page.$$eval('#shelf tr[aria-current="true"]', (rows) =>
                rows.map((row) => row.dataset.name)), ['wide & "odd"'], 'the design shown');
            await page.click('#shelf button[aria-label="Pin as baseline: the sample"]');
            assertSameFigures(await pageFigures(page, 'baseline'), nativeFigures(SAMPLE),
                'the pinned design is the baseline');
            assert.equal(await page.textContent('#shelf tr.baseline .shelf-baseline'),
                ' (baseline)');
            const baselineFile = join(scratch, 'baseline.txt');
            writeFileSync(baselineFile, inputText(SAMPLE));
            assert.deepEqual(await shelfShown(page, true),
                nativeBatch(sortedFile, null, baselineFile).designs, 'against the baseline');

            // A batch file opened: its designs added, its skipped line told as the console
            // tells it.
            const batch = join(scratch, 'more.txt');
            writeFileSync(batch, '# name: narrow\n40 60 40 60 40 60 0 0 0\nGrav 5\n' +
                '10 90 -1 -1 10 90 5 5 5 # rich\n');
            const native = nativeBatch(batch);
            await page.setInputFiles('#import-shelf', batch);
            await rowsAre(page, 5);
            assert.deepEqual(await shelfWords(page), [
                'more.txt: 2 designs read, 2 added to the shelf.',
                ...native.err.trim().split('\n').map((line) => line.replace(/^.*?more\.txt/,
                    'more.txt'))]);
            const shown = await shelfShown(page);
            for (const design of native.designs) {
                assert.deepEqual(shown.find((item) => item.name === design.name), design);
            }

            // The shelf stays in the browser: a page opened later shows it.
            await withPage(fileUrl(), async (later) => {
                await bringIntoView(later, '#shelf');
                assert.deepEqual(await shelfNames(later),
                    ['the sample', 'wide & "odd"', 'defaults', 'narrow', 'rich']);
            }, context);
        });
    });

    test('saves the design as a new one, under a name of its own, or updates the one loaded',
        async () => {
            const changed = [20, 85, -1, -1, 10, 90, 5, 0, 0];
            await withOwnBrowser(fileUrl(), async (page) => {
                await saveAsNew(page, SAMPLE, 'mine');
                assert.deepEqual(await shelfWords(page), ['Saved "mine" as a new design.']);
                // A name the shelf holds already gets a number.
                await page.click('#save-new');
                await rowsAre(page, 2);
                assert.deepEqual(await shelfWords(page), ['Saved as a new design named ' +
                    '"mine (2)": the shelf holds another design named "mine".']);
                assert.equal(await page.inputValue('#design-name'), 'mine (2)');

                // "Update" puts the design shown in place of the one saved or loaded last.
                await enterNumber(page, '#grav-low', 20);
                assert.equal(await page.textContent('#update-design'), 'Update "mine (2)"');
                await page.click('#update-design');
                assert.deepEqual(await shelfWords(page), ['Updated "mine (2)".']);
                const numbersOf = () => page.$$eval('#shelf tbody tr', (rows) =>
                    rows.map((row) => [row.dataset.name, row.dataset.numbers]));
                assert.deepEqual(await numbersOf(), [['mine', SAMPLE.join(',')],
                    ['mine (2)', changed.join(',')]]);
                await page.click('#shelf button[aria-label="Load mine"]');
                await enterNumber(page, '#grav-high', 70);
                await page.click('#update-design');
                assert.deepEqual(await numbersOf(), [['mine', '15,70,-1,-1,10,90,5,0,0'],
                    ['mine (2)', changed.join(',')]]);
            });
        });

    test('a shelf in a link is a view to keep, all or some of it, or to leave, and never joins ' +
        'the visitor\'s shelf unasked', async () => {
        let address;
        await withOwnBrowser(fileUrl(), async (page) => {
            await saveAsNew(page, SAMPLE, 'mine');
            await saveAsNew(page, [20, 80, -1, -1, 5, 95, 0, 3, 0], 'other');
            await page.check('#share-shelf');
            address = await addressWith(page, '&shelf=');
        });
        await withOwnBrowser(fileUrl(), async (page, context) => {
            await saveAsNew(page, DEFAULTS, 'my own');
            const visit = async (what) => {
                await page.goto(address);
                await waitInPage(page, () => !document.getElementById('shared-shelf').hidden,
                    null, `the link's shelf shown, ${what}`);
                assert.deepEqual(await shelfNames(page), ['mine', 'other'], what);
                assert.equal(await page.textContent('#shared-words'), 'This shelf came with ' +
                    'the link: 2 designs. They join your shelf only if you keep them; keep or ' +
                    'leave them to save designs of your own.');
            };

            await visit('at first');
            // The visitor's own shelf is as it was while the link's is shown.
            await withPage(fileUrl(), async (other) => {
                assert.deepEqual(await shelfNames(other), ['my own']);
            }, context);
            await page.check('#shelf input[aria-label="Keep other"]');
            await page.click('#keep-chosen');
            assert.deepEqual(await shelfNames(page), ['my own', 'other']);
            assert.deepEqual(await shelfWords(page), ['1 design of the link kept on your shelf.']);
            assert.ok(await page.isHidden('#shared-shelf'));
            await waitInPage(page, () => !location.hash.includes('shelf='), null,
                'the address without the link\'s shelf');

            await visit('again');
            await page.click('#leave-shared');
            assert.deepEqual(await shelfNames(page), ['my own', 'other']);
            assert.deepEqual(await shelfWords(page),
                ['The shelf of the link is left; your shelf is as it was.']);
            await waitInPage(page, () => !location.hash.includes('shelf='), null,
                'the address without the link\'s shelf, once left');

            await visit('a third time');
            await page.click('#keep-all');
            assert.deepEqual(await shelfNames(page), ['my own', 'other', 'mine']);
            assert.deepEqual(await shelfWords(page),
                ['1 design of the link kept on your shelf, 1 already on it.']);

            // Removed all at once, and put back.
            await page.click('#remove-all');
            assert.ok(await page.isVisible('#shelf-empty'));
            assert.deepEqual(await shelfWords(page), ['3 designs removed from the shelf.']);
            await page.click('#shelf-messages button:text("Put them back")');
            assert.deepEqual(await shelfNames(page), ['my own', 'other', 'mine']);
        });
    });

    test('a name crosses whole: a NUL cuts no name short and moves no other, a name longer ' +
        'than a batch file keeps is shortened where it is shown', async () => {
        const batch = join(scratch, 'nul.txt');
        writeFileSync(batch, '15 85 -1 -1 10 90 5 0 0 # a\0b\n20 80 -1 -1 10 90 5 0 0 # second\n' +
            '30 70 30 70 30 70 0 0 0 # third\n');
        // The longest name a batch line keeps, 249 bytes, is 124 two-byte letters.
        const long = 'é'.repeat(150);
        const kept = 'é'.repeat(124);
        await withOwnBrowser(fileUrl(), async (page, context) => {
            await page.setInputFiles('#import-shelf', batch);
            await rowsAre(page, nativeBatch(batch).designs.length);
            await saveAsNew(page, WIDEST, 'x\0y');
            assert.deepEqual(await shelfWords(page), ['Saved as a new design named "x y": the ' +
                'shelf keeps a name as a batch file does: without control characters, without ' +
                'blanks around it and at most 249 bytes long.']);
            await saveAsNew(page, DEFAULTS, 'after');

            await showDesign(page, SAMPLE, long);
            assert.equal(await page.inputValue('#design-name'), kept);
            assert.ok(await page.isVisible('#name-note'), 'the name says it was shortened');
            await page.click('#save-new');
            const names = ['a b', 'second', 'third', 'x y', 'after', kept];
            assert.deepEqual(await shelfNames(page), names);
            await withPage(fileUrl(), async (later) => {
                assert.deepEqual(await shelfNames(later), names, 'as the browser keeps them');
            }, context);
        });
    });

    test('a shelf longer than a page of rows is sorted across all of them', async () => {
        const batch = join(scratch, 'many.txt');
        const lines = Array.from({ length: 120 }, (_, i) =>
            `${i % 40} ${60 + (i % 41)} ${(i * 7) % 50} ${50 + ((i * 3) % 51)} -1 -1 ` +
            `${i % 5} ${i % 3} 0 # design ${i + 1}`);
        writeFileSync(batch, `${lines.join('\n')}\n`);
        await withOwnBrowser(fileUrl(), async (page) => {
            await page.setInputFiles('#import-shelf', batch);
            await rowsAre(page, 50);
            assert.equal(await page.textContent('#shelf-range'), 'Designs 1 to 50 of 120');
            await page.selectOption('#shelf-sort', 'habitable_percent');
            const shown = [];
            for (let page_ = 0; page_ < 3; ++page_) {
                shown.push(...await shelfShown(page));
                if (page_ < 2) {
                    await page.click('#shelf-next');
                }
            }
            assert.equal(await page.textContent('#shelf-range'), 'Designs 101 to 120 of 120');
            assert.deepEqual(shown, nativeBatch(batch, 'habitable_percent').designs);
        });
    });
});

// The counts in the legend of `habcalc --difference-map` ("gained: 120") by change.
function legendCounts(texts) {
    return new Map(texts.map((text) => /^(.*): (\d+)$/.exec(text)).filter(Boolean)
        .map((match) => [match[1], match[2]]));
}

describe('linked views of the grid', () => {
    test('a planet pointed at marks its bar, a bar pointed at lights its planets', async () => {
        await withPage(fileUrl() + designHash(SAMPLE, '&rad=37'), async (page) => {
            await page.locator('#map').scrollIntoViewIfNeeded();
            for (const [grav, temp] of [[50, 50], [30, 80], [5, 5]]) {
                const { x, y } = await mapCellPosition(page, grav, temp);
                await page.mouse.move(x, y);
                const value = Number(/Value: (-?\d+)\n$/.exec(
                    nativeExplanation(SAMPLE, grav, temp, 37))[1]);
                assert.equal(await page.getAttribute('#chart-mark', 'data-value'),
                    String(Math.max(value, 0)), `the bar of planet ${grav} ${temp} 37`);
                assert.ok(await page.isVisible('#chart-mark'));
            }
            const lit = await page.$eval('#chart', (canvas) => {
                const box = canvas.getBoundingClientRect();
                return { x: box.left + Number(canvas.dataset.plotLeft) +
                    (40 - 0.5) * Number(canvas.dataset.slot),
                y: box.top + Number(canvas.dataset.bottom) - 2 };
            });
            await page.mouse.move(lit.x, lit.y);
            assert.equal(await page.getAttribute('#map-canvas', 'data-lit'), '40');
            // Only the planets of value 40 keep their colour: their cell's pixel, and no other.
            const cells = await page.evaluate(() => {
                const canvas = document.getElementById('map-canvas');
                const size = Number(canvas.dataset.cellSize) * (window.devicePixelRatio || 1);
                const context = canvas.getContext('2d');
                const colour = (grav, temp) => Array.from(context.getImageData(
                    Math.round(Number(canvas.dataset.left) * (window.devicePixelRatio || 1) +
                        (grav - 0.5) * size),
                    Math.round(Number(canvas.dataset.top) * (window.devicePixelRatio || 1) +
                        (99 - temp + 0.5) * size), 1, 1).data).join();
                return Array.from({ length: 99 }, (_, i) => colour(i + 1, 50));
            });
            const values = Array.from({ length: 99 }, (_, i) => Number(/Value: (-?\d+)\n$/.exec(
                nativeExplanation(SAMPLE, i + 1, 50, 37))[1]));
            const litColours = new Set(cells.filter((_, i) => values[i] === 40));
            assert.ok(litColours.size > 0, 'some planet of value 40 on the row');
            cells.forEach((colour, i) => {
                assert.equal(litColours.has(colour), values[i] === 40,
                    `planet ${i + 1} 50 37 of value ${values[i]} is lit or not`);
            });
            await page.mouse.move(0, 0);
            assert.equal(await page.getAttribute('#map-canvas', 'data-lit'), '');
        });
    });

    test('the difference map against the baseline is the one habcalc --difference-map draws, ' +
        'its counts in the legend', async () => {
        const design = [20, 80, -1, -1, 10, 60, 5, 0, 3];
        const baselineFile = join(scratch, 'baseline.txt');
        writeFileSync(baselineFile, inputText(SAMPLE));
        const native = runNative(inputText(design), ['--no-pause', '--baseline', baselineFile,
            '--difference-map', 'difference.svg', '--rad', '42'],
        ['difference.svg']);
        const svg = native.files['difference.svg'];
        const counts = legendCounts(Array.from(svg.matchAll(/<text[^>]*>([^<]*: \d+)<\/text>/g),
            (match) => match[1]));
        assert.equal(counts.size, 6, svg);
        const url = fileUrl() + designHash(design, `&name=input.txt&rad=42&baseline=${SAMPLE.join(',')}` +
            `&baseline-name=${encodeURIComponent(baselineFile)}&map=difference`);
        await withPage(url, async (page) => {
            await bringIntoView(page, '#map');
            assert.ok(await page.isChecked('#map-difference'));
            const legend = await page.$$eval('#map-legend li', (items) =>
                items.map((item) => item.textContent));
            assert.deepEqual(legendCounts(legend), counts);
            assert.equal(await downloadedText(page, '#download-map'), svg);
            // Back to the values, and the difference is offered only with a baseline.
            await page.uncheck('#map-difference');
            assert.match(await page.textContent('#map-title'), /^Planet values at Rad 42$/);
            await page.click('#clear-baseline');
            assert.ok(await page.isDisabled('#map-difference'));
        });
    });

    test('each of the three slices is the map the command line draws, with the design\'s ' +
        'range on its axis and a planet\'s weight', async () => {
        const design = [20, 80, 25, 75, -1, -1, 3, -1, 7];
        for (const [slice, option, value] of [['1', '--temp', 33], ['0', '--grav', 61]]) {
            const native = runNative(inputText(design), ['--no-pause', '--map', 'map.svg',
                option, `${value}`], ['map.svg']);
            await withPage(fileUrl() + designHash(design, '&name=input.txt'), async (page) => {
                await page.selectOption('#map-slice', slice);
                await enterNumber(page, '#map-at', value);
                assert.equal(await downloadedText(page, '#download-map'),
                    native.files['map.svg'], `the map at ${option} ${value}`);
                const dimension = slice === '1' ? 'Temp' : 'Grav';
                const range = slice === '1' ? '25 to 75' : '20 to 80';
                assert.equal(await page.textContent('#map-range-text'),
                    `The design's ${dimension} range, ${range}, is marked on the slider.`);
                await addressWith(page, `&${dimension.toLowerCase()}=${value}`);
                await bringIntoView(page, '#explanation');
                const planet = await page.getAttribute('#explanation', 'data-planet');
                const [grav, temp, rad] = planet.split(' ').map(Number);
                assert.equal(slice === '1' ? temp : grav, value);
                assert.equal(await page.textContent('#explanation'),
                    nativeExplanation(design, grav, temp, rad));
                // The weight is the product of the planet's three values' weights.
                const weight = /^Weight: (\d+) \(Grav (\d+) x Temp (\d+) x Rad (\d+)\) of the grid's \d+$/
                    .exec(await page.textContent('#planet-weight'));
                assert.ok(weight, 'the planet\'s weight');
                assert.equal(Number(weight[1]), weight[2] * weight[3] * weight[4]);
            });
        }
    });
});
