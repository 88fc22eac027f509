// The page at the sizes of a phone and of two desktop windows: what must be in sight is, checked
// through the elements' positions, and a screenshot of each is kept in the tests' output
// (browser_output/screenshots/ in the build folder) for a person to look at.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    bringIntoView, designHash, enterNumber, fileUrl, launchBrowser, mapCellPosition, nextFrames,
    openPage, pageNumbers, testOutput, waitInPage,
} from './browser.mjs';
import { nativeExplanation } from './native.mjs';

const SAMPLE = [15, 85, -1, -1, 10, 90, 5, 0, 0];
const DEFAULTS = [30, 70, 30, 70, 30, 70, 0, 0, 0];
const COMPARED = designHash(SAMPLE,
    `&name=sample&rad=50&baseline=${DEFAULTS.join(',')}&baseline-name=defaults`);

// The box of an element in the window's coordinates.
function box(page, selector) {
    return page.$eval(selector, (element) => {
        const { left, top, right, bottom } = element.getBoundingClientRect();
        return { left, top, right, bottom };
    });
}

function assertInWindow(where, viewport, what) {
    assert.ok(where.top >= 0 && where.left >= 0 && where.bottom <= viewport.height &&
        where.right <= viewport.width,
    `${what} at ${JSON.stringify(where)} is not wholly inside ${viewport.width} x ${viewport.height}`);
}

async function withSizedPage(viewport, device, url, use) {
    const browser = await launchBrowser(viewport, device);
    try {
        const page = await openPage(browser.context, url);
        await use(page);
        assert.deepEqual(page.errors, [], 'errors on the page');
    } finally {
        await browser.close();
    }
}

async function keepScreenshot(page, name) {
    await nextFrames(page);
    await page.screenshot({ path: testOutput('screenshots', `${name}.png`) });
}

describe('on a wide window', () => {
    for (const viewport of [{ width: 1280, height: 900 }, { width: 1920, height: 1080 }]) {
        const size = `${viewport.width}x${viewport.height}`;
        test(`at ${size} the key figures, the chart and the map are in sight beside the controls`,
            async () => {
                await withSizedPage(viewport, {}, fileUrl() + COMPARED, async (page) => {
                    const controls = await box(page, '.controls');
                    for (const [selector, what] of [['#key-figures', 'the key figures'],
                        ['#chart', 'the chart'], ['#map', 'the map']]) {
                        const where = await box(page, selector);
                        assertInWindow(where, viewport, what);
                        assert.ok(where.left >= controls.right, `${what} beside the controls`);
                    }
                    assert.ok(controls.top < viewport.height / 4, 'the controls start at the top');
                    await keepScreenshot(page, `desktop-${size}`);
                });
            });
    }
});

describe('on a phone', () => {
    const viewport = { width: 390, height: 844 };
    const phone = { hasTouch: true, isMobile: true };

    test('the key figures stay in sight while a control changes, and follow it', async () => {
        await withSizedPage(viewport, phone, fileUrl() + COMPARED, async (page) => {
            await keepScreenshot(page, 'phone-390x844-top');
            await bringIntoView(page, '#rad-high-slider');
            const before = await page.textContent('#key-figures');
            await enterNumber(page, '#rad-high', 60);
            await nextFrames(page);
            assert.deepEqual(await pageNumbers(page), [15, 85, -1, -1, 10, 60, 5, 0, 0]);
            assertInWindow(await box(page, '#key-figures'), viewport, 'the key figures');
            assertInWindow(await box(page, '#rad-high'), viewport, 'the changed control');
            assert.notEqual(await page.textContent('#key-figures'), before,
                'the key figures did not follow the change');
            await keepScreenshot(page, 'phone-390x844-controls');
        });
    });

    test('nothing is wider than the window, and the chart fits its width', async () => {
        await withSizedPage(viewport, phone, fileUrl() + COMPARED, async (page) => {
            // Every view painted: each is drawn when it comes into sight.
            for (const selector of ['#map', '#explanation', '#statistics', '#chart']) {
                await bringIntoView(page, selector);
            }
            assert.ok(await page.evaluate(() =>
                document.documentElement.scrollWidth <= window.innerWidth),
            'the page scrolls sideways');
            const overflowing = await page.$$eval('main *', (elements) => elements
                .filter((element) => element.getBoundingClientRect().right > window.innerWidth)
                .map((element) => element.id || element.className || element.tagName));
            assert.deepEqual(overflowing, [], 'elements reach past the window\'s right edge');
            const chart = await box(page, '#chart');
            assert.ok(chart.left >= 0 && chart.right <= viewport.width,
                `the chart at ${JSON.stringify(chart)}`);
            assert.ok(await page.$eval('#chart', (element) =>
                element.scrollWidth <= element.clientWidth), 'the chart scrolls inside its box');
        });
    });

    test('a planet is chosen by touch, and by dragging the finger', async () => {
        await withSizedPage(viewport, phone, fileUrl() + designHash(SAMPLE, '&rad=37'),
            async (page) => {
                await bringIntoView(page, '#map');
                const cell = (grav, temp) => mapCellPosition(page, grav, temp);
                const at = await cell(20, 70);
                await page.touchscreen.tap(at.x, at.y);
                assert.equal(await page.inputValue('#planet-grav'), '20');
                assert.equal(await page.inputValue('#planet-temp'), '70');
                assert.equal(await page.textContent('#explanation'),
                    nativeExplanation(SAMPLE, 20, 70, 37));

                const session = await page.context().newCDPSession(page);
                const touch = (type, point) => session.send('Input.dispatchTouchEvent', {
                    type, touchPoints: point ? [{ x: point.x, y: point.y }] : [],
                });
                const start = await cell(30, 30);
                const end = await cell(60, 40);
                await touch('touchStart', start);
                for (let step = 1; step <= 5; ++step) {
                    await touch('touchMove', {
                        x: start.x + (end.x - start.x) * step / 5,
                        y: start.y + (end.y - start.y) * step / 5,
                    });
                }
                await touch('touchEnd', null);
                await session.detach();
                assert.equal(await page.inputValue('#planet-grav'), '60');
                assert.equal(await page.inputValue('#planet-temp'), '40');
                assert.equal(await page.textContent('#explanation'),
                    nativeExplanation(SAMPLE, 60, 40, 37));
                await keepScreenshot(page, 'phone-390x844-map');
            });
    });
});

describe('a long name', () => {
    // Two boxes of the window that share no point.
    const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top ||
        b.bottom <= a.top;
    const name = 'The outer rim colonies, second survey, with a name far too long for one line ' +
        'of the legend';

    for (const [viewport, device] of [[{ width: 1280, height: 900 }, {}],
        [{ width: 390, height: 844 }, { hasTouch: true, isMobile: true }]]) {
        test(`wraps in the legends and captions at ${viewport.width} wide, overlapping nothing`,
            async () => {
                const url = fileUrl() + designHash(SAMPLE, `&name=${encodeURIComponent(name)}` +
                    `&baseline=${DEFAULTS.join(',')}&baseline-name=${encodeURIComponent(name)}`);
                await withSizedPage(viewport, device, url, async (page) => {
                    await bringIntoView(page, '#chart');
                    const items = await page.$$eval('#chart-legend li', (lines) => lines.map(
                        (line) => [...line.children].map((part) => {
                            const { left, top, right, bottom } = part.getBoundingClientRect();
                            return { text: part.textContent, left, top, right, bottom };
                        })));
                    const panel = await box(page, '.chart-panel');
                    for (const [swatch, caption, figures] of items) {
                        assert.ok(caption.text.startsWith(name), caption.text);
                        assert.match(caption.text, /Grav \d+ \d+, Temp (immune|\d+ \d+), Rad/);
                        for (const part of [swatch, caption, figures]) {
                            assert.ok(part.left >= panel.left && part.right <= panel.right,
                                `${part.text} reaches out of the chart's panel`);
                        }
                        assert.ok(apart(caption, figures) && apart(swatch, caption),
                            `${caption.text} runs into its neighbours`);
                    }
                    await bringIntoView(page, '#map');
                    const caption = await box(page, '#map-caption');
                    const mapPanel = await box(page, '.map-panel');
                    assert.ok(caption.left >= mapPanel.left && caption.right <= mapPanel.right,
                        'the map\'s caption reaches out of its panel');
                    assert.ok(apart(caption, await box(page, '#map')),
                        'the map\'s caption runs into the map');
                    await keepScreenshot(page, `long-name-${viewport.width}x${viewport.height}`);
                });
            });
    }
});

// The chart's design bars, and where the baseline's line crosses each: per value 1..100 the
// pixel at the middle of the design's bar, halfway up, and how far the baseline's line is from
// it.
function barMiddles(page) {
    return page.$eval('#chart', (canvas) => {
        const ratio = window.devicePixelRatio || 1;
        const context = canvas.getContext('2d');
        const { plotLeft, slot, bottom } = canvas.dataset;
        const pixel = (x, y) => Array.from(context.getImageData(Math.round(x * ratio),
            Math.round(y * ratio), 1, 1).data.slice(0, 3)).join();
        const bars = [];
        for (let value = 1; value <= 100; ++value) {
            const x = Number(plotLeft) + (value - 0.5) * Number(slot);
            // The bar's top: the first row from the top at its middle that has its colour.
            let top = Number(bottom) - 1;
            while (top > 0 && pixel(x, top - 1) === pixel(x, Number(bottom) - 1)) {
                --top;
            }
            bars.push({ value, height: Number(bottom) - top,
                middle: pixel(x, (top + Number(bottom)) / 2) });
        }
        const barColour = pixel(Number(plotLeft) + 50.5 * Number(slot), Number(bottom) - 1);
        return { bars, barColour };
    });
}

const SIZES = [
    [{ width: 390, height: 844 }, { hasTouch: true, isMobile: true }],
    [{ width: 1280, height: 800 }, {}],
    [{ width: 1920, height: 1080 }, {}],
];

describe('the chart with a baseline pinned', () => {
    // A design with many bars under the baseline's and some over them.
    const design = [20, 80, 35, 65, 15, 85, -1, -1, -1];
    const url = fileUrl() + designHash(design, `&baseline=${SAMPLE.join(',')}&rad=50`);
    for (const [viewport, device] of SIZES) {
        const size = `${viewport.width}x${viewport.height}`;
        test(`at ${size} the baseline's line hides none of the design's bars, and the label of ` +
            'the bar of value 0 stays clear of its axis', async () => {
            await withSizedPage(viewport, device, url, async (page) => {
                await bringIntoView(page, '#chart');
                const { bars, barColour } = await barMiddles(page);
                // A bar three pixels tall or more shows its colour halfway up, unless the
                // baseline's line crosses right there.
                const hidden = bars.filter((bar) => bar.height >= 3 && bar.middle !== barColour);
                assert.ok(hidden.length <= 3, `bars hidden at their middle: ${JSON.stringify(
                    hidden.map((bar) => bar.value))}`);
                const { zeroAxis, zeroLabel, shareTitle } = await page.$eval('#chart',
                    (canvas) => canvas.dataset);
                const [left, right] = zeroLabel.split(' ').map(Number);
                assert.ok(left > Number(zeroAxis) + 1 && right < Number(shareTitle) - 7,
                    `the label from ${left} to ${right}, the axis at ${zeroAxis}, the share ` +
                    `axis's title at ${shareTitle}`);
                await keepScreenshot(page, `chart-${size}`);
            });
        });
    }
});

describe('the key figures stay where they are read', () => {
    test('on a phone the three values stand on one line, however their names wrap', async () => {
        await withSizedPage(SIZES[0][0], SIZES[0][1], fileUrl() + COMPARED, async (page) => {
            const tops = await page.$$eval('#key-list .key-value', (values) =>
                values.map((value) => Math.round(value.getBoundingClientRect().top)));
            assert.equal(new Set(tops).size, 1, `the values' tops: ${tops.join(', ')}`);
        });
    });

    test('at 1280x800 scrolling the controls to their end, and opening a sweep there, keep the ' +
        'key figures in sight', async () => {
        const viewport = { width: 1280, height: 800 };
        await withSizedPage(viewport, {}, fileUrl() + COMPARED, async (page) => {
            const controls = await box(page, '.controls');
            await page.mouse.move((controls.left + controls.right) / 2,
                (controls.top + controls.bottom) / 2);
            for (let i = 0; i < 12; ++i) {
                await page.mouse.wheel(0, 250);
            }
            await waitInPage(page, () => {
                const panel = document.querySelector('.controls');
                return panel.scrollTop + panel.clientHeight >= panel.scrollHeight - 1;
            }, null, 'the controls scrolled to their end');
            await nextFrames(page);
            assertInWindow(await box(page, '#key-figures'), viewport, 'the key figures');
            await page.click('#rad-high-sweep');
            await waitInPage(page, () => document.body.dataset.sweepPainted !== undefined, null,
                'the sweep painted');
            await nextFrames(page);
            assertInWindow(await box(page, '#key-figures'), viewport, 'the key figures');
            const sweep = await box(page, '#sweep-chart');
            const shownControls = await box(page, '.controls');
            assert.ok(sweep.top >= shownControls.top && sweep.bottom <= shownControls.bottom,
                `the sweep at ${JSON.stringify(sweep)} in the controls at ` +
                `${JSON.stringify(shownControls)}`);
            await keepScreenshot(page, 'desktop-1280x800-sweep');
        });
    });

    test('a panel brought straight into sight stays where it came, at 1280x900 and on a phone',
        async () => {
            for (const viewport of [{ width: 1280, height: 900 }, { width: 390, height: 844 }]) {
                await withSizedPage(viewport, {}, fileUrl() + COMPARED, async (page) => {
                    // The views above it (the table of figures, the planet's working) have
                    // their heights before they come into sight, so they push nothing away.
                    const arrived = await page.$eval('#search-find', (button) => {
                        button.scrollIntoView({ block: 'center' });
                        return button.getBoundingClientRect().top;
                    });
                    await nextFrames(page);
                    assert.equal((await box(page, '#search-find')).top, arrived,
                        `Find at ${viewport.width}x${viewport.height}`);
                });
            }
        });
});
