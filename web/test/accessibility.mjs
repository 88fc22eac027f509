// The accessibility checker axe-core (pinned in web/package-lock.json), run inside the page.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const AXE_SOURCE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// The rules of WCAG 2.0, 2.1 and 2.2 at levels A and AA, and axe's best practices.
const RULE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// What axe finds wrong on the page as it is now, one line per rule and element, so an assertion
// failure says what to fix. Empty when nothing is.
export async function accessibilityViolations(page) {
    if (!(await page.evaluate(() => typeof window.axe === 'object'))) {
        await page.addScriptTag({ content: AXE_SOURCE });
    }
    // Without its preload axe reads the style sheets the page has already loaded instead of
    // fetching them again, which a page opened from the file system may not do.
    const violations = await page.evaluate(async (tags) => {
        const result = await window.axe.run(document, {
            runOnly: { type: 'tag', values: tags },
            resultTypes: ['violations'],
            preload: false,
        });
        return result.violations.map((violation) => ({
            rule: violation.id,
            help: violation.help,
            nodes: violation.nodes.map((node) => node.target.join(' ')),
        }));
    }, RULE_TAGS);
    return violations.flatMap((violation) => violation.nodes.map((node) =>
        `${violation.rule} (${violation.help}): ${node}`));
}
