// The design page in a real browser, held to the native program's output for the same designs.
// The expected texts come from the native build run here, never from copies.
import assert from 'node:assert/strict';
import { writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
    bringIntoView, chartPicture, designHash, downloaded, downloadedText, enterNumber, fileUrl,
    launchBrowser, mapCellPosition, mapPicture, openPage, pageAddress, pageFigures, pageNumbers,
    servePage, waitInPage,
} from './browser.mjs';
import {
    consoleFigures, inputText, nativeExplanation, nativeFigures, resultingInput, runNative,
} from './native.mjs';

const SAMPLE = [15, 85, -1, -1, 10, 90, 5, 0, 0];
const WIDEST = [0, 100, 0, 100, 0, 100, 0, 0, 0];
const DEFAULTS = [30, 70, 30, 70, 30, 70, 0, 0, 0];

let browser;
let server;
let scratch;

before(async () => {
    browser = await launchBrowser();
    server = await servePage();
    scratch = mkdtempSync(join(tmpdir(), 'habcalc-page-test-'));
});

after(async () => {
    try {
        await browser?.close();
    } finally {
        await server?.close();
        rmSync(scratch, { recursive: true, force: true });
    }
});

function assertSameFigures(shown, expected, what) {
    assert.deepEqual(Object.fromEntries(shown), Object.fromEntries(expected), what);
}

// The page's figures must be the console's for the design its address shows.
async function assertFiguresMatchNative(page, what) {
    const numbers = await pageNumbers(page);
    assertSameFigures(await pageFigures(page), nativeFigures(numbers),
        `${what}: figures for ${numbers.join(' ')}`);
    return numbers;
}

async function withPage(url, use) {
    const page = await openPage(browser.context, url);
    try {
        await use(page);
        assert.deepEqual(page.errors, [], 'errors on the page');
    } finally {
        await page.close();
    }
}

describe('figures equal the console for the same profile', () => {
    const cases = [
        ['the shipped sample', (base) => base + designHash(SAMPLE), SAMPLE],
        ['the widest profile', (base) => base + designHash(WIDEST), WIDEST],
        // No address: the page starts from the defaults, as the program does without input.txt.
        ['the defaults', (base) => base, null],
    ];
    for (const [origin, base] of [['file', () => fileUrl()], ['http', () => server.url]]) {
        for (const [name, url, numbers] of cases) {
            test(`${name}, page from ${origin}`, async () => {
                await withPage(url(base()), async (page) => {
                    assertSameFigures(await pageFigures(page), nativeFigures(numbers), name);
                    if (numbers === null) {
                        assert.deepEqual(await pageNumbers(page), DEFAULTS);
                    }
                });
            });
        }
    }
});

describe('names', () => {
    test('each figure goes by one name, the command line\'s, in the one list to weigh by and to ' +
        'make best, in the search and in the table of figures', async () => {
        await withPage(fileUrl(), async (page) => {
            const options = await page.$$eval('#weigh-figure option', (list) =>
                list.map((option) => [option.value, option.textContent]));
            for (const [column, name] of options) {
                const line = runNative(null, ['--defaults', '--sensitivity', column])
                    .out.split('\n')[1];
                assert.equal(name, /^The change in (.*) \(now /.exec(line)[1], column);
            }
            assert.deepEqual(await page.$$eval('select', (selects) => selects
                .filter((select) => Array.from(select.options).some((o) => o.value === 'tenth_5'))
                .map((select) => select.id)), ['weigh-figure', 'shelf-sort'],
            'one list to weigh by and to make best, beside the shelf\'s order');
            await page.selectOption('#weigh-figure', 'tenth_5');
            assert.equal(await page.textContent('#search-figure-name'),
                new Map(options).get('tenth_5'));

            await pageFigures(page);
            const rowNames = await page.$$eval('#statistics tr[data-label] th', (headers) =>
                headers.map((header) => header.textContent));
            for (const [column, name] of options) {
                assert.equal(rowNames.filter((shown) => shown === name).length, 1, column);
            }
        });
    });
});

describe('controls', () => {
    test('a bound moved by keyboard changes the chart and the figures', async () => {
        await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
            const chartBefore = await chartPicture(page);
            await page.focus('#grav-low-slider');
            for (let i = 0; i < 3; ++i) {
                await page.keyboard.press('ArrowRight');
            }
            assert.equal(await page.inputValue('#grav-low'), '18');
            const numbers = await assertFiguresMatchNative(page, 'after three key presses');
            assert.deepEqual(numbers, [18, 85, -1, -1, 10, 90, 5, 0, 0]);
            const chart = await chartPicture(page);
            assert.notEqual(chart.pixels, chartBefore.pixels, 'the chart is unchanged');
            assert.match(chart.legend, /Grav 18 85, Temp immune/);
        });
    });

    test('a bound dragged with the mouse changes the chart and the figures', async () => {
        await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
            const chartBefore = await chartPicture(page);
            await page.locator('#rad-high-slider').scrollIntoViewIfNeeded();
            const box = await page.locator('#rad-high-slider').boundingBox();
            const y = box.y + box.height / 2;
            await page.mouse.move(box.x + box.width * 0.9, y);
            await page.mouse.down();
            await page.mouse.move(box.x + box.width * 0.6, y, { steps: 5 });
            await page.mouse.up();
            const high = Number(await page.inputValue('#rad-high'));
            assert.ok(high > 40 && high < 80, `Rad upper bound ${high} after the drag`);
            const numbers = await assertFiguresMatchNative(page, 'after the drag');
            assert.equal(numbers[5], high);
            assert.notEqual((await chartPicture(page)).pixels, chartBefore.pixels,
                'the chart is unchanged');
        });
    });

    test('a number typed into a box is the bound, and the slider follows', async () => {
        await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
            await enterNumber(page, '#grav-high', 60);
            assert.equal(await page.inputValue('#grav-high-slider'), '60');
            const numbers = await assertFiguresMatchNative(page, 'after typing');
            assert.deepEqual(numbers.slice(0, 2), [15, 60]);
        });
    });

    test('the immune and off switches, by keyboard', async () => {
        await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
            await page.focus('#rad-immune');
            await page.keyboard.press('Space');
            assert.deepEqual((await assertFiguresMatchNative(page, 'Rad immune')).slice(4, 6),
                [-1, -1]);
            assert.ok(await page.isDisabled('#rad-low'), 'an immune dimension\'s bounds are off');

            await page.focus('#grav-off');
            await page.keyboard.press('Space');
            assert.equal((await assertFiguresMatchNative(page, 'Grav terraforming off'))[6], -1);

            // Switched back, the dimension has its bounds and amount again.
            await page.keyboard.press('Space');
            await page.focus('#rad-immune');
            await page.keyboard.press('Space');
            assert.deepEqual(await pageNumbers(page), SAMPLE);
        });
    });

    test('every control has a name a screen reader can say', async () => {
        await withPage(fileUrl(), async (page) => {
            const unnamed = await page.$$eval('input, button', (controls) => controls
                .filter((c) => c.type !== 'file' && !c.getAttribute('aria-label') &&
                    !(c.labels && c.labels.length) && !c.textContent.trim())
                .map((c) => c.id || c.outerHTML));
            assert.deepEqual(unnamed, []);
        });
    });
});

describe('sharing and files', () => {
    test('the address reproduces the design, its name, the map and the baseline', async () => {
        await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
            await page.fill('#design-name', 'wide & <odd>');
            await page.click('#pin-baseline');
            await page.click('#temp-immune');
            await enterNumber(page, '#temp-low', 20);
            await enterNumber(page, '#temp-high', 80);
            await enterNumber(page, '#map-at', 33);
            const address = await pageAddress(page);
            const shown = {
                figures: await pageFigures(page),
                baselines: await pageFigures(page, 'baseline'),
                chart: await chartPicture(page),
                map: await mapPicture(page),
            };
            await withPage(address, async (copy) => {
                assert.equal(await copy.inputValue('#design-name'), 'wide & <odd>');
                assert.equal(await copy.inputValue('#map-at'), '33');
                assert.deepEqual(await pageNumbers(copy), [15, 85, 20, 80, 10, 90, 5, 0, 0]);
                assertSameFigures(await pageFigures(copy), shown.figures, 'figures');
                assertSameFigures(await pageFigures(copy, 'baseline'), shown.baselines,
                    'baseline figures');
                assert.deepEqual(await chartPicture(copy), shown.chart);
                assert.deepEqual(await mapPicture(copy), shown.map);
            });
        });
    });

    test('each download is named after the design', async () => {
        const cases = [
            ['sample run', ['sample run.txt', 'sample run-chart.svg', 'sample run-map.svg']],
            ['narrow: 20/80.txt', ['narrow_ 20_80.txt', 'narrow_ 20_80-chart.svg',
                'narrow_ 20_80-map.svg']],
            ['', ['input.txt', 'chart.svg', 'map.svg']],
        ];
        for (const [name, files] of cases) {
            await withPage(fileUrl() + designHash(SAMPLE, `&name=${encodeURIComponent(name)}`),
                async (page) => {
                    const names = [];
                    for (const button of ['#download', '#download-chart', '#download-map']) {
                        names.push((await downloaded(page, button)).name);
                    }
                    assert.deepEqual(names, files, `the design named "${name}"`);
                });
        }
    });

    test('a downloaded input.txt reads back as the same profile, on the command line and the page',
        async () => {
            const design = [80, 20, 25, 75, -1, 5, 3, -1, 7];
            await withPage(fileUrl() + designHash(design), async (page) => {
                const { name, text } = await downloaded(page, '#download');
                assert.equal(name, 'input.txt');
                const file = join(scratch, 'input.txt');
                writeFileSync(file, text);
                assert.equal(resultingInput(runNative(text, ['--no-pause']).out),
                    resultingInput(runNative(inputText(design), ['--no-pause']).out));

                await withPage(fileUrl(), async (fresh) => {
                    await fresh.setInputFiles('#open-file', file);
                    await waitInPage(fresh, () => document.body.dataset.design.startsWith('20,80,'),
                        null, 'the downloaded file opened');
                    assert.deepEqual(await pageNumbers(fresh), [20, 80, 25, 75, -1, -1, 3, -1, 7]);
                    assertSameFigures(await pageFigures(fresh), await pageFigures(page),
                        'figures after opening the download');
                    assert.equal(await fresh.textContent('#reader-messages'), '');
                });
            });
        });

    // Each kind of message the reader has, in a file of its own: the page shows the console's
    // lines, each beside the controls of the dimension it concerns (a tenth number under the
    // file buttons), and then holds the design the console surveys.
    test('an opened file\'s warnings and failure read as on the console, beside their controls',
        async () => {
            const files = [
                ['a minus after a digit', 'Grav 15-85\nTemp 30 70\nRad 30 70\nTerra 0 0 0\n',
                    ['#grav-messages']],
                ['a bound above 100', 'Grav 15 85\nTemp 185 10\nRad 30 70\nTerra 0 0 0\n',
                    ['#temp-messages']],
                ['a decimal point, and so a tenth number',
                    'Grav 15 85\nTemp 10.5 70\nRad 30 70\nTerra 0 0 0\n',
                    ['#temp-messages', '#reader-messages']],
                ['a tenth number', 'Grav 15 85\nTemp 30 70\nRad 30 70\nTerra 0 0 0 7\n',
                    ['#reader-messages']],
                ['a number out of range', 'Grav: 10, 90\nTemp 20 40000\nRad 1 2\n',
                    ['#temp-messages']],
            ];
            const file = join(scratch, 'input.txt');
            await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
                for (const [what, text, places] of files) {
                    const native = runNative(text, ['--no-pause']);
                    const lines = native.err.trim().split('\n');
                    assert.equal(lines.length, places.length, `${what}: ${native.err}`);
                    writeFileSync(file, text);
                    await page.setInputFiles('#open-file', file);
                    await waitInPage(page, (count) => document.querySelectorAll(
                        '.dimension .messages > *, #reader-messages > .warning').length === count,
                    lines.length, `${what}: the reader's messages shown`);
                    for (const [i, line] of lines.entries()) {
                        const shown = await page.$$eval(`${places[i]} > .warning, ` +
                            `${places[i]} > .failure`, (items) => items.map((p) => p.textContent));
                        assert.ok(shown.includes(line), `${what}: "${line}" not in ${places[i]}: ` +
                            JSON.stringify(shown));
                    }
                    const numbers = await pageNumbers(page);
                    assert.equal(resultingInput(runNative(inputText(numbers), ['--no-pause']).out),
                        resultingInput(native.out), `${what}: the design`);
                    assertSameFigures(await pageFigures(page), consoleFigures(native.out),
                        `${what}: the figures`);
                }
            });
        });

    test('a file dropped on the page is read the same way', async () => {
        const text = 'Grav 40 60, Temp -1 -1, Rad 35 65, Terra 0 -1 2';
        await withPage(fileUrl(), async (page) => {
            await page.evaluate((content) => {
                const transfer = new DataTransfer();
                transfer.items.add(new File([content], 'dropped.txt', { type: 'text/plain' }));
                for (const type of ['dragover', 'drop']) {
                    document.body.dispatchEvent(new DragEvent(type, {
                        dataTransfer: transfer, bubbles: true, cancelable: true,
                    }));
                }
            }, text);
            await waitInPage(page, () => document.body.dataset.design.startsWith('40,60,'), null,
                'the dropped file read');
            assert.deepEqual(await pageNumbers(page), [40, 60, -1, -1, 35, 65, 0, -1, 2]);
            await assertFiguresMatchNative(page, 'dropped file');
            assert.ok(await page.isHidden('#drop-overlay'));
        });
    });
});

describe('what crosses into the calculator', () => {
    // A NUL byte inside a line is a byte of the file like any other: the page reads the whole
    // file, as habcalc -i does.
    test('a profile file with a NUL inside a line reads as habcalc -i reads it', async () => {
        const text = 'Grav 15 85\nTemp 30\0 70\nRad 10 90\nTerra 5 0 0\n';
        const file = join(scratch, 'nul.txt');
        writeFileSync(file, text);
        const native = runNative(text, ['--no-pause']);
        await withPage(fileUrl(), async (page) => {
            await page.setInputFiles('#open-file', file);
            await waitInPage(page, () => document.body.dataset.design !== '30,70,30,70,30,70,0,0,0',
                null, 'the file\'s design shown');
            const numbers = await pageNumbers(page);
            assert.equal(resultingInput(runNative(inputText(numbers), ['--no-pause']).out),
                resultingInput(native.out));
            const said = await page.$$eval('#reader-messages p, .dimension .messages p',
                (lines) => lines.map((line) => line.textContent));
            assert.deepEqual(said.filter((line) => !line.startsWith('nul.txt: a message')),
                native.err.trim().split('\n').filter((line) => line !== '')
                    .map((line) => line.replace(/^input\.txt/, 'nul.txt')));
        });
    });

    test('a bad baseline in a link gets the reader\'s messages, as a bad design does',
        async () => {
            const baseline = '15,85,abc';
            const file = join(scratch, 'baseline');
            writeFileSync(file, baseline);
            const native = runNative(inputText(SAMPLE), ['--summary', '--baseline', file]);
            const lines = native.err.trim().split('\n');
            assert.ok(lines.length > 0, 'the reader says something of the baseline');
            await withPage(fileUrl() + designHash(SAMPLE, `&baseline=${baseline}`),
                async (page) => {
                    assert.deepEqual(await page.$$eval('#baseline-messages p', (shown) =>
                        shown.map((line) => line.textContent)),
                    lines.map((line) => line.replace(file, 'baseline')));
                    assert.match(await page.textContent('#baseline-caption'),
                        /^Baseline Grav from 15 to 85, Temp from 30 to 70, /);
                });
        });
});

describe('pictures', () => {
    test('the chart and the map download as the SVG files the command line writes', async () => {
        // Bounds in order and an immune pair as -1 -1: the numbers the page holds for them.
        const design = [20, 80, 25, 75, -1, -1, 3, -1, 7];
        const native = runNative(inputText(design),
            ['--no-pause', '--svg', 'chart.svg', '--map', 'map.svg', '--rad', '37'],
            ['chart.svg', 'map.svg']);
        await withPage(fileUrl() + designHash(design, '&name=input.txt&rad=37'), async (page) => {
            assert.equal(await downloadedText(page, '#download-chart'), native.files['chart.svg']);
            assert.equal(await downloadedText(page, '#download-map'), native.files['map.svg']);
        });
    });
});

describe('chart', () => {
    test('the arrow keys tell each bar\'s share, as its tooltip in the SVG chart does', async () => {
        await withPage(fileUrl() + designHash(SAMPLE, '&name=input.txt'), async (page) => {
            const svg = await downloadedText(page, '#download-chart');
            await page.focus('#chart');
            await page.keyboard.press('ArrowRight');
            assert.equal(await page.textContent('#chart-tip'),
                /<title>(value 0 [^<]*)<\/title>/.exec(svg)[1]);
            for (let i = 0; i < 40; ++i) {
                await page.keyboard.press('ArrowRight');
            }
            assert.equal(await page.textContent('#chart-tip'),
                /<title>(value 40: [^<]*)<\/title>/.exec(svg)[1]);
            assert.ok(await page.isVisible('#chart-tip'));
        });
    });
});

describe('map of the grid', () => {
    test('pointing at a planet explains it as habcalc --planet does', async () => {
        await withPage(fileUrl() + designHash(SAMPLE, '&rad=37'), async (page) => {
            for (const [grav, temp] of [[12, 40], [50, 50], [88, 3], [99, 99], [1, 1]]) {
                await page.locator('#map').scrollIntoViewIfNeeded();
                const { x, y } = await mapCellPosition(page, grav, temp);
                await page.mouse.move(x, y);
                assert.equal(await page.textContent('#explanation'),
                    nativeExplanation(SAMPLE, grav, temp, 37), `planet ${grav} ${temp} 37`);
            }
        });
    });

    test('the arrow keys choose a planet, and the Rad control moves the slice', async () => {
        await withPage(fileUrl() + designHash(WIDEST), async (page) => {
            await page.focus('#map');
            for (const key of ['ArrowRight', 'ArrowRight', 'ArrowUp', 'Shift+ArrowDown']) {
                await page.keyboard.press(key);
            }
            assert.equal(await page.textContent('#explanation'),
                nativeExplanation(WIDEST, 52, 41, 50));
            await enterNumber(page, '#map-at', 7);
            await bringIntoView(page, '#explanation');
            assert.equal(await page.textContent('#explanation'),
                nativeExplanation(WIDEST, 52, 41, 7));
            assert.match((await mapPicture(page)).texts, /Planet values at Rad 7\b/);
        });
    });

    test('a planet is chosen by its numbers, and one outside a range is explained in words',
        async () => {
            await withPage(fileUrl() + designHash(SAMPLE, '&rad=37'), async (page) => {
                for (const [box, value] of [['#planet-grav', '5'], ['#planet-temp', '60']]) {
                    await page.fill(box, value);
                    await page.press(box, 'Enter');
                }
                const explanation = await page.textContent('#explanation');
                assert.equal(explanation, nativeExplanation(SAMPLE, 5, 60, 37));
                assert.match(explanation, /Value: -15\n$/);
                assert.equal(await page.textContent('#planet-words'),
                    'Value -15: uninhabitable, outside Grav 15 to 85 by 5, counted as 15 (at 5, ' +
                    'after terraforming by up to 5). Each range a planet lies outside costs it how ' +
                    'far outside it is, at least 15, and its value is minus the sum.');
            });
        });
});

// Which way is better for the figures where it is not "higher", and the form of the changes that
// are not those of averages (two decimals, no unit).
const BETTER = new Map([['marginal', 'lower'], ['useful', ''], ['fine', '']]);
const FORM_OF_CHANGE = new Map([
    ...['livable', 'marginal', 'useful', 'fine', 'good', 'purrfect :)'].map((label) =>
        [label, /^[+-]\d+\.\d\d%$/]),
    ['Total(habitable)', /^[+-]\d+$/],
    ['Total(habitable) share', /^[+-]\d+%$/],
]);

// The one-line summary's items ("habitable 73.64% vs 8.58% (+65.06)") by word.
function summaryItems(line) {
    const items = new Map();
    const item = /(habitable|average|average habitable) (\S+) vs (\S+) \((\S+)\)/g;
    for (const match of line.matchAll(item)) {
        items.set(match[1], { value: match[2], baseline: match[3], difference: match[4] });
    }
    return items;
}

describe('comparison', () => {
    test('the key figures are the one-line summary\'s, with the baseline\'s and the change',
        async () => {
            const design = [20, 80, 25, 75, -1, 5, 3, -1, 7];
            const baselineFile = join(scratch, 'baseline.txt');
            writeFileSync(baselineFile, inputText(SAMPLE));
            const summary = summaryItems(
                runNative(inputText(design), ['--summary', '--baseline', baselineFile]).out);
            assert.equal(summary.size, 3, 'the summary line has the three key figures');
            const url = fileUrl() + designHash(design, `&baseline=${SAMPLE.join(',')}`);
            await withPage(url, async (page) => {
                const keys = await page.$$eval('#key-list .key', (items) => items.map((item) => ({
                    word: item.querySelector('dt').textContent,
                    value: item.querySelector('.key-value').textContent,
                    change: item.querySelector('.key-change').textContent,
                    baseline: item.querySelector('.key-baseline').textContent,
                    better: item.querySelector('.key-change').classList.contains('better'),
                    worse: item.querySelector('.key-change').classList.contains('worse'),
                })));
                assert.deepEqual(keys.map((key) => key.word), [...summary.keys()]);
                for (const key of keys) {
                    const expected = summary.get(key.word);
                    assert.equal(key.value, expected.value, key.word);
                    assert.equal(key.baseline, ` (baseline ${expected.baseline})`, key.word);
                    assert.equal(key.change.replace(/%$/, ''), expected.difference, key.word);
                    assert.deepEqual([key.better, key.worse],
                        [parseFloat(key.change) > 0, parseFloat(key.change) < 0], key.word);
                }
                assert.equal(await page.textContent('#baseline-caption'),
                    'Baseline Grav from 15 to 85, Temp immune, Rad from 10 to 90, terraforming ' +
                    'Grav 5, Temp 0, Rad 0.');
            });
        });

    test('a pinned baseline shows in the chart, and each figure gives both values and the change',
        async () => {
            await withPage(fileUrl() + designHash(SAMPLE), async (page) => {
                assert.ok(await page.isHidden('#statistics td.baseline >> nth=0'));
                await page.click('#pin-baseline');
                await enterNumber(page, '#grav-low', 40);
                const current = await pageNumbers(page);
                assert.deepEqual(current, [40, 85, -1, -1, 10, 90, 5, 0, 0]);
                assertSameFigures(await pageFigures(page), nativeFigures(current), 'design');
                assertSameFigures(await pageFigures(page, 'baseline'), nativeFigures(SAMPLE),
                    'baseline');
                assert.ok(await page.isVisible('#statistics td.baseline >> nth=0'));

                const values = await pageFigures(page);
                const baselines = await pageFigures(page, 'baseline');
                const marks = new Map(await page.$$eval('#statistics tr[data-label]', (lines) =>
                    lines.map((line) => {
                        const cell = line.querySelector('td.difference');
                        return [line.dataset.label,
                            { better: cell.classList.contains('better'),
                                worse: cell.classList.contains('worse') }];
                    })));
                for (const [label, change] of await pageFigures(page, 'difference')) {
                    const difference = parseFloat(values.get(label)) - parseFloat(baselines.get(label));
                    const shown = parseFloat(change);
                    assert.ok(Math.abs(shown - difference) <= 0.0151,
                        `${label}: change ${change} for ${values.get(label)} - ${baselines.get(label)}`);
                    // Signed as the one-line summary signs it: a change that rounds to zero
                    // reads "+0.00", and is coloured neither way.
                    assert.match(change, /^[+-]/, `${label}: sign of ${change}`);
                    assert.equal(change.startsWith('-'), shown < 0, `${label}: sign of ${change}`);
                    assert.match(change, FORM_OF_CHANGE.get(label) ?? /^[+-]\d+\.\d\d$/,
                        `${label}: form of ${change}`);
                    // Coloured by whether the change is better for the figure; a change that
                    // rounds to zero, or of a figure where neither way is better, is not.
                    const better = BETTER.get(label) ?? 'higher';
                    const good = shown !== 0 && better !== '' && (shown > 0) === (better === 'higher');
                    const bad = shown !== 0 && better !== '' && !good;
                    assert.deepEqual(marks.get(label), { better: good, worse: bad },
                        `${label}: colour of ${change}`);
                }

                const chart = await chartPicture(page);
                assert.match(chart.legend,
                    /Grav 40 85, Temp immune, Rad 10 90, Terra 5 0 0 habitable [\d.]+%/);
                assert.match(chart.legend, /Grav 15 85, Temp immune, Rad 10 90, Terra 5 0 0 \(baseline\)/);
                // The bar under the pointer tells both designs' shares.
                const bar = await page.$eval('#chart', (canvas) => {
                    const box = canvas.getBoundingClientRect();
                    return {
                        x: box.left + Number(canvas.dataset.plotLeft) +
                            39.5 * Number(canvas.dataset.slot),
                        y: box.top + Number(canvas.dataset.bottom) - 2,
                    };
                });
                await page.mouse.move(bar.x, bar.y);
                assert.match(await page.textContent('#chart-tip'),
                    /^value 40: [\d.]+% of the grid\nbaseline, value 40: 1\.44% of the grid$/);

                await page.click('#clear-baseline');
                assert.ok(await page.isHidden('#statistics td.baseline >> nth=0'));
                assert.doesNotMatch((await chartPicture(page)).legend, /baseline/);
            });
        });
});
