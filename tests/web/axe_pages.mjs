// Runs every axe-core rule on each HTML file in the given Chromium and
// prints each violation, then a count per rule. Exits 1 when a rule other
// than target-size is violated (target-size is only counted: the output
// keeps the browser's own sizes of fields and links), or when a page is not
// shown in standards mode.
// Usage: node axe_pages.mjs CHROMIUM PROFILE_DIR FILE...
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const countedOnly = new Set(['target-size']);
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
let ruleCount = 0;
// rule id -> { nodes, pages }
const perRule = new Map();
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
    // Every rule axe has, the experimental ones too.
    const result = await page.evaluate(() => {
      const all = axe.getRules().map((rule) => rule.ruleId);
      return axe.run(document, { runOnly: { type: 'rule', values: all } }).then((r) => ({ r, count: all.length }));
    });
    ruleCount = result.count;
    for (const violation of result.r.violations) {
      const counted = perRule.get(violation.id) ?? { nodes: 0, pages: 0 };
      counted.nodes += violation.nodes.length;
      counted.pages++;
      perRule.set(violation.id, counted);
      if (countedOnly.has(violation.id))
        continue;
      for (const node of violation.nodes)
        console.log(`${file}: ${violation.id}: ${node.target.join(' ')}: ${node.failureSummary}`);
      problems++;
    }
  }
} finally {
  await context.close();
}
for (const [rule, counted] of [...perRule].sort()) {
  const note = countedOnly.has(rule) ? ' (counted only)' : '';
  console.log(`axe rule ${rule}: ${counted.nodes} nodes on ${counted.pages} pages${note}`);
}
console.log(`axe: ${files.length} pages, ${ruleCount} rules, ${problems} violations`);
process.exit(problems === 0 ? 0 : 1);
