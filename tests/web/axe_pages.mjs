// Runs every axe-core rule on each HTML file in the given Chromium and
// prints each violation, then a count per rule. Exits 1 when a rule other
// than target-size is violated (target-size is only counted: the output
// keeps the browser's own sizes of fields and links), or when a page is not
// shown in standards mode.
// A field without a prompt has no name by design: the page's author is told
// by webloom-check --html5 (field-without-prompt). Given the checker's JSON
// findings of the page files (FILE.wbl beside FILE.htm), an unnamed field
// (label, select-name) is accepted exactly where the checker reports its
// object; a field the checker reports that axe finds named is a violation too.
// Usage: node axe_pages.mjs CHROMIUM PROFILE_DIR [--findings JSON_FILE]... FILE...
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const countedOnly = new Set(['target-size']);
const [browserPath, profile, ...rest] = process.argv.slice(2);
const files = [];
const unprompted = new Map(); // page file: the names of its objects reported without prompt
for (let i = 0; i < rest.length; i++) {
  if (rest[i] !== '--findings') {
    files.push(rest[i]);
    continue;
  }
  for (const finding of JSON.parse(fs.readFileSync(rest[++i], 'utf8'))) {
    if (finding.id !== 'field-without-prompt')
      continue;
    const file = path.resolve(finding.file);
    if (!unprompted.has(file))
      unprompted.set(file, []);
    unprompted.get(file).push(finding.object);
  }
}
const fieldRules = new Set(['label', 'select-name']);

// The fields (an edit field, a list box, or a check-box or radio group's
// fieldset) that hold the nodes at targets, once each, by their name.
function unnamedFields(targets) {
  const fields = new Set();
  for (const target of targets) {
    const element = document.querySelector(target);
    if (element)
      fields.add(element.closest('fieldset.group') ?? element);
  }
  return [...fields].map((field) => {
    const control = field.matches('fieldset') ? field.querySelector('input') : field;
    return control.getAttribute('name') ?? '';
  });
}

const sorted = (names) => [...names].sort().join('\n');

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
    const fieldTargets = [];
    for (const violation of result.r.violations) {
      const counted = perRule.get(violation.id) ?? { nodes: 0, pages: 0 };
      counted.nodes += violation.nodes.length;
      counted.pages++;
      perRule.set(violation.id, counted);
      if (countedOnly.has(violation.id))
        continue;
      if (fieldRules.has(violation.id)) {
        fieldTargets.push(...violation.nodes.map((node) => node.target[0]));
        continue;
      }
      for (const node of violation.nodes)
        console.log(`${file}: ${violation.id}: ${node.target.join(' ')}: ${node.failureSummary}`);
      problems++;
    }
    const unnamed = await page.evaluate(unnamedFields, fieldTargets);
    const reported = unprompted.get(path.resolve(file.replace(/\.htm$/, '.wbl'))) ?? [];
    if (sorted(unnamed) !== sorted(reported)) {
      console.log(`${file}: fields without a name: ${JSON.stringify(unnamed)}; ` +
        `reported by webloom-check as field-without-prompt: ${JSON.stringify(reported)}`);
      problems++;
    }
  }
} finally {
  await context.close();
}
for (const [rule, counted] of [...perRule].sort()) {
  const note = countedOnly.has(rule) ? ' (counted only)' : fieldRules.has(rule) ? ' (fields without prompt)' : '';
  console.log(`axe rule ${rule}: ${counted.nodes} nodes on ${counted.pages} pages${note}`);
}
console.log(`axe: ${files.length} pages, ${ruleCount} rules, ${problems} violations`);
process.exit(problems === 0 ? 0 : 1);
