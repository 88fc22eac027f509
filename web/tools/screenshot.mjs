// Takes a screenshot of the built page in Chromium, as the README shows it:
//
//   node web/tools/screenshot.mjs OUTPUT.png [WIDTH] [HEIGHT] [ADDRESS_HASH] [--full]
//
// from the repository root after cmake --workflow --preset web.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [output, width = '1280', height = '900', hash = '', full = ''] = process.argv.slice(2);
if (!output) {
    console.error('usage: screenshot.mjs OUTPUT.png [WIDTH] [HEIGHT] [ADDRESS_HASH] [--full]');
    process.exit(2);
}
const page = pathToFileURL(resolve('build/web/page/index.html')).href + hash;
const profile = mkdtempSync(join(tmpdir(), 'habcalc-screenshot-'));
const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.HABCALC_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    viewport: { width: Number(width), height: Number(height) },
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
try {
    const tab = await context.newPage();
    await tab.goto(page);
    await tab.waitForSelector('body[data-ready="true"]');
    await tab.screenshot({ path: output, fullPage: full === '--full' });
} finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
}
