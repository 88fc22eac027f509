// What is typed is what is scored, and every change of the design can be taken back: a number
// box counts a whole number, never each keystroke, a bound never moves the other, and Undo, Redo
// and the browser's Back and Forward step through the designs of the session.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    designHash, enterNumber, fileUrl, historyStep, launchBrowser, openPage, pageNumbers,
    waitInPage, withinTimeLimit,
} from './browser.mjs';
import { inputText, runNative } from './native.mjs';

const NARROW_TEMP = [20, 80, 35, 65, 15, 85, -1, -1, -1];

let browser;

before(async () => {
    browser = await launchBrowser();
});

after(async () => {
    await browser?.close();
});

async function withPage(url, use) {
    const page = await openPage(browser.context, url);
    try {
        await use(page);
        assert.deepEqual(page.errors, [], 'errors on the page');
    } finally {
        await page.close();
    }
}

// Shows `numbers` afresh, through the address.
async function showDesign(page, numbers) {
    await page.evaluate((n) => {
        location.hash = `#design=${n.join(',')}`;
    }, numbers);
    await waitInPage(page, (n) => document.body.dataset.design === n.join(','), numbers,
        `the design ${numbers.join(' ')} shown`);
}

// The one-line summary's habitable share of a design ("48.60%").
function nativeHabitable(numbers) {
    const run = runNative(inputText(numbers), ['--summary']);
    return /habitable (\S+%)/.exec(run.out)[1];
}

function pageHabitable(page) {
    return page.textContent('#key-list .key:first-child .key-value');
}

const boundWords = (page, dimension) =>
    page.$$eval(`#${dimension}-messages [data-kind="bounds"]`, (lines) =>
        lines.map((line) => line.textContent));

describe('a number box counts what is typed once it is whole', () => {
    test('"100" typed into the upper bound of 35:65 is 35:100, whether it ends with a pause ' +
        'or with Enter, and nothing counts before', async () => {
        const typed = [20, 80, 35, 100, 15, 85, -1, -1, -1];
        await withPage(fileUrl() + designHash(NARROW_TEMP), async (page) => {
            for (const ending of ['a pause', 'Enter']) {
                await showDesign(page, NARROW_TEMP);
                await page.focus('#temp-high');
                await page.keyboard.press('Control+A');
                await page.keyboard.type('10', { delay: 40 });
                assert.deepEqual(await pageNumbers(page), NARROW_TEMP,
                    `the design while "10" is being typed, ending with ${ending}`);
                await page.keyboard.type('0');
                if (ending === 'Enter') {
                    await page.keyboard.press('Enter');
                }
                await waitInPage(page, (n) => document.body.dataset.design === n.join(','),
                    typed, `the design after "100" and ${ending}`);
                assert.equal(await page.inputValue('#temp-low'), '35');
                assert.equal(await pageHabitable(page), nativeHabitable(typed));
            }
        });
    });

    test('a bound typed past the other is refused and says so; the other never moves',
        async () => {
            // Typed into the box, then Enter or Tab; the design after, and the words said.
            const cases = [
                ['#temp-low', '70', 'Enter', NARROW_TEMP,
                    'Temp lower bound 70 not taken: it would pass the upper bound, 65. Raise ' +
                    'the upper bound first.'],
                ['#temp-low', '150', 'Enter', NARROW_TEMP,
                    'Temp lower bound 150 not taken: it would pass the upper bound, 65. Raise ' +
                    'the upper bound first.'],
                ['#temp-high', '20', 'Tab', NARROW_TEMP,
                    'Temp upper bound 20 not taken: it would pass the lower bound, 35. Lower the ' +
                    'lower bound first.'],
                ['#temp-low', '65', 'Enter', [20, 80, 65, 65, 15, 85, -1, -1, -1], null],
                ['#temp-low', '30', 'Tab', [20, 80, 30, 65, 15, 85, -1, -1, -1], null],
            ];
            await withPage(fileUrl() + designHash(NARROW_TEMP), async (page) => {
                for (const [box, text, key, expected, words] of cases) {
                    const what = `${text} typed into ${box}, then ${key}`;
                    await showDesign(page, NARROW_TEMP);
                    await page.fill(box, text);
                    await page.press(box, key);
                    assert.deepEqual(await pageNumbers(page), expected, what);
                    assert.equal(await page.inputValue(box),
                        String(expected[box === '#temp-low' ? 2 : 3]), `${what}: the box`);
                    assert.deepEqual(await boundWords(page, 'temp'), words === null ? [] : [words],
                        what);
                }
            });
        });

    test('sliders and the arrow keys are live; a slider stops at the other bound', async () => {
        await withPage(fileUrl() + designHash(NARROW_TEMP), async (page) => {
            await page.focus('#temp-low');
            await page.keyboard.press('ArrowUp');
            assert.deepEqual(await pageNumbers(page), [20, 80, 36, 65, 15, 85, -1, -1, -1]);
            await page.$eval('#temp-high-slider', (slider) => {
                slider.value = '10';
                slider.dispatchEvent(new Event('input', { bubbles: true }));
            });
            assert.deepEqual(await pageNumbers(page), [20, 80, 36, 36, 15, 85, -1, -1, -1]);
            assert.deepEqual(await boundWords(page, 'temp'),
                ['Temp upper bound stops at the lower bound, 36.']);
        });
    });
});

// The design the page shows: its nine numbers and its name.
async function shownDesign(page) {
    return { numbers: await pageNumbers(page), name: await page.inputValue('#design-name') };
}

async function assertShown(page, expected, what) {
    await waitInPage(page, (n) => document.body.dataset.design === n.join(','),
        expected.numbers, what);
    assert.deepEqual(await shownDesign(page), expected, what);
}

describe('every change of the design can be taken back', () => {
    test('Undo, Redo and the browser\'s Back and Forward restore the exact designs',
        async () => {
            const designs = [
                { numbers: [15, 85, -1, -1, 10, 90, 5, 0, 0], name: 'sample' },
                { numbers: [15, 60, -1, -1, 10, 90, 5, 0, 0], name: 'sample' },
                { numbers: [15, 60, -1, -1, -1, -1, 5, 0, 0], name: 'sample' },
                { numbers: [15, 60, -1, -1, -1, -1, 5, 0, 0], name: 'no rad' },
            ];
            const url = fileUrl() + designHash(designs[0].numbers, '&name=sample');
            await withPage(url, async (page) => {
                await historyStep(page, 0);
                await enterNumber(page, '#grav-high', 60);
                await historyStep(page, 1);
                // A baseline pinned is no change of the design: it stays through every step.
                await page.click('#pin-baseline');
                await page.check('#rad-immune');
                await historyStep(page, 2);
                await page.fill('#design-name', 'no rad');
                await page.press('#design-name', 'Enter');
                await historyStep(page, 3);
                await page.focus('#chart');

                const steps = [
                    ['the Undo button', () => page.click('#undo'), 2],
                    ['Ctrl+Z', () => page.keyboard.press('Control+Z'), 1],
                    ['Ctrl+Z', () => page.keyboard.press('Control+Z'), 0],
                    ['Ctrl+Shift+Z', () => page.keyboard.press('Control+Shift+Z'), 1],
                    ['the Redo button', () => page.click('#redo'), 2],
                    ['Ctrl+Y', () => page.keyboard.press('Control+Y'), 3],
                    ['Back', () => page.goBack({ timeout: 20000 }), 2],
                    ['Back', () => page.goBack({ timeout: 20000 }), 1],
                    ['Forward', () => page.goForward({ timeout: 20000 }), 2],
                ];
                for (const [what, step, shown] of steps) {
                    await withinTimeLimit(page, step(), what);
                    await assertShown(page, designs[shown], `after ${what}, design ${shown}`);
                    await historyStep(page, shown);
                }
                assert.ok(await page.isEnabled('#undo'));
                assert.ok(await page.isEnabled('#redo'));
                assert.match(await page.textContent('#baseline-caption'),
                    /^Baseline sample: Grav from 15 to 60, /);
                // A change after stepping back starts a new line of designs: nothing to redo.
                await enterNumber(page, '#grav-low', 20);
                await historyStep(page, 3);
                assert.ok(await page.isDisabled('#redo'));
            });
        });
});
