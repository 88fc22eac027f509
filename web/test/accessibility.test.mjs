// The page for people who do not use a mouse or do not see it all: axe-core finds nothing wrong
// in the page's main states, every control is reached by the keyboard and shows its focus.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { accessibilityViolations } from './accessibility.mjs';
import {
    designHash, enterNumber, fileUrl, launchBrowser, nextFrames, openPage, waitInPage,
} from './browser.mjs';

const SAMPLE = [15, 85, -1, -1, 10, 90, 5, 0, 0];

let scratch;

before(() => {
    scratch = mkdtempSync(join(tmpdir(), 'habcalc-accessibility-test-'));
});

after(() => {
    rmSync(scratch, { recursive: true, force: true });
});

async function withBrowserPage(viewport, device, url, use) {
    const browser = await launchBrowser(viewport, device);
    try {
        const page = await openPage(browser.context, url);
        await use(page);
        assert.deepEqual(page.errors, [], 'errors on the page');
    } finally {
        await browser.close();
    }
}

async function assertNoViolations(page, state) {
    await nextFrames(page);
    assert.deepEqual(await accessibilityViolations(page), [], `accessibility of ${state}`);
}

describe('the accessibility checker finds nothing wrong', () => {
    const desktop = { width: 1280, height: 900 };

    test('with the defaults', async () => {
        await withBrowserPage(desktop, {}, fileUrl(), (page) =>
            assertNoViolations(page, 'the defaults'));
    });

    test('with a baseline pinned and another design', async () => {
        await withBrowserPage(desktop, {}, fileUrl() + designHash(SAMPLE), async (page) => {
            await page.click('#pin-baseline');
            await enterNumber(page, '#grav-low', 40);
            await page.check('#temp-off');
            await assertNoViolations(page, 'a baseline pinned');
        });
    });

    test('with a file that gives every kind of warning', async () => {
        const file = join(scratch, 'input.txt');
        writeFileSync(file, 'Grav 15-85\nTemp 185 10.5\nRad 1 2\nTerra 0 0 40000\n');
        await withBrowserPage(desktop, {}, fileUrl(), async (page) => {
            await page.setInputFiles('#open-file', file);
            await waitInPage(page, () =>
                document.querySelectorAll('#reader-messages *, .dimension .messages *').length > 0,
            null, 'the opened file\'s warnings shown');
            await assertNoViolations(page, 'a file with warnings');
        });
    });

    test('with a sweep open, designs on the shelf and the difference map', async () => {
        const url = fileUrl() + designHash(SAMPLE, '&name=sample&sweep=grav_bound_2' +
            '&baseline=30,70,30,70,30,70,0,0,0&map=difference');
        await withBrowserPage(desktop, {}, url, async (page) => {
            await page.click('#save-new');
            await enterNumber(page, '#grav-low', 40);
            await page.fill('#design-name', 'narrower');
            await page.click('#save-new');
            await page.selectOption('#shelf-sort', 'average');
            await assertNoViolations(page, 'the decision tools in use');
        });
    });

    test('with a shelf that came with a link', async () => {
        const shelf = encodeURIComponent('15 85 -1 -1 10 90 5 0 0 # sample\n' +
            '30 70 30 70 30 70 0 0 0 # defaults\n');
        await withBrowserPage(desktop, {}, fileUrl() + designHash(SAMPLE, `&shelf=${shelf}`),
            (page) => assertNoViolations(page, 'the shelf of a link'));
    });

    test('at the width of a phone', async () => {
        await withBrowserPage({ width: 390, height: 844 }, { hasTouch: true, isMobile: true },
            fileUrl() + designHash(SAMPLE, '&baseline=30,70,30,70,30,70,0,0,0'), (page) =>
                assertNoViolations(page, 'a phone'));
    });
});

describe('keyboard', () => {
    test('Tab reaches every control, and each shows where the focus is', async () => {
        // With a baseline, so that the button that clears it can be reached too.
        const url = fileUrl() + designHash(SAMPLE, '&baseline=30,70,30,70,30,70,0,0,0');
        await withBrowserPage({ width: 1280, height: 900 }, {}, url, async (page) => {
                const expected = await page.$$eval(
                    'input:not([disabled]), button:not([disabled]), [tabindex="0"]',
                    (elements) => elements
                        .filter((element) => element.closest('[hidden]') === null)
                        .map((element) => element.id));
                const reached = new Map();
                const missing = () => expected.some((id) => !reached.has(id));
                for (let i = 0; i < 3 * expected.length && missing(); ++i) {
                    await page.keyboard.press('Tab');
                    const focus = await page.evaluate(() => {
                        const element = document.activeElement;
                        // A hidden file input shows its focus on its label.
                        const shown = element.type === 'file' ? element.labels[0] : element;
                        const style = getComputedStyle(shown);
                        return {
                            id: element.id,
                            outline: style.outlineStyle !== 'none' &&
                                parseFloat(style.outlineWidth) >= 2,
                        };
                    });
                    if (focus.id !== '') {
                        reached.set(focus.id, focus.outline);
                    }
                }
                for (const id of expected) {
                    assert.ok(reached.has(id), `Tab never reached #${id}`);
                    assert.ok(reached.get(id), `#${id} shows no focus outline`);
                }
        });
    });
});
