// Runs axe-core on each HTML file in the given Chromium and prints every
// violation of the rules below; exits 1 when there is one, or when a page
// is not shown in standards mode.
// Usage: node axe_pages.mjs CHROMIUM PROFILE_DIR FILE...
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const rules = ['html-has-lang', 'image-alt', 'label', 'select-name', 'list', 'document-title', 'duplicate-id',
  'landmark-one-main', 'region'];
const [browserPath, profile, ...files] = process.argv.slice(2);

// Chromium refuses to start as root with its sandbox on; everyone else keeps it.
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: browserPath,
  headless: true,
  chromiumSandbox: !asRoot,
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync'],
});

let problems = 0;
try {
  const page = await context.newPage();
  for (const file of files) {
    await page.goto(pathToFileURL(path.resolve(file)).href);
    const mode = await page.evaluate(() => document.compatMode);
    if (mode !== 'CSS1Compat') {
      console.log(`${file}: shown in ${mode}, not in standards mode`);
      problems++;
    }
    await page.addScriptTag({ content: axeSource });
    const result = await page.evaluate((only) => axe.run(document, { runOnly: { type: 'rule', values: only } }), rules);
    for (const violation of result.violations) {
      for (const node of violation.nodes)
        console.log(`${file}: ${violation.id}: ${node.target.join(' ')}: ${node.failureSummary}`);
      problems++;
    }
  }
} finally {
  await context.close();
}
console.log(`axe: ${files.length} pages, ${problems} violations`);
process.exit(problems === 0 ? 0 : 1);
