// Shows each HTML file in headless Chromium as a phone does (390 px wide,
// isMobile, touch) and prints every page that scrolls sideways, unless what
// sticks out is a single picture or word wider than the screen by itself,
// and every page holding a <pre>; exits 1 when there is one.
// Usage: node phone_pages.mjs CHROMIUM PROFILE_DIR FILE...
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const [browserPath, profile, ...files] = process.argv.slice(2);

// Chromium refuses to start as root with its sandbox on; everyone else keeps it.
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: browserPath,
  headless: true,
  chromiumSandbox: !asRoot,
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync'],
});

// Runs in the page: how far it scrolls sideways, the <pre> elements, and the
// elements sticking out past the right edge that nothing could fit: a
// picture wider than the screen, or a word that even alone on a line (no
// wrapping, in its own font) is wider than the screen.
function measure() {
  const width = document.documentElement.clientWidth;
  const scrollWidth = document.documentElement.scrollWidth;
  const excused = [];
  const culprits = [];
  if (scrollWidth > width) {
    const wordWidth = (node, word) => {
      const probe = document.createElement('span');
      probe.textContent = word;
      probe.style.cssText = 'position:absolute;white-space:nowrap;overflow-wrap:normal;word-break:normal';
      node.parentElement.appendChild(probe);
      const w = probe.getBoundingClientRect().width;
      probe.remove();
      return w;
    };
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.nodeType === Node.TEXT_NODE) {
        const range = document.createRange();
        range.selectNodeContents(node);
        if (!node.textContent.trim() || range.getBoundingClientRect().right <= width + 0.5)
          continue;
        const widest = Math.max(...node.textContent.split(/\s+/).filter(Boolean).map((w) => wordWidth(node, w)));
        (widest > width ? excused : culprits).push(`text "${node.textContent.trim().slice(0, 40)}"`);
        continue;
      }
      const control = ['select', 'textarea'].includes(node.localName);
      if (control) { // its options are inside it, drawn by the control
        let last = node;
        while (last.lastChild)
          last = last.lastChild;
        walker.currentNode = last;
      }
      const box = node.getBoundingClientRect();
      if (box.right <= width + 0.5 || (!control && node.firstChild))
        continue;
      if (node.localName === 'img' && node.naturalWidth > width)
        excused.push(`picture ${node.getAttribute('src')} ${node.naturalWidth} px`);
      else
        culprits.push(`<${node.localName}> ${Math.round(box.width)} px wide at ${Math.round(box.left)}`);
    }
  }
  return { width, scrollWidth, excused, culprits, pre: document.querySelectorAll('pre').length };
}

let sideways = 0;
let excusedPages = 0;
let pre = 0;
try {
  const page = await context.newPage();
  for (const file of files) {
    await page.goto(pathToFileURL(path.resolve(file)).href);
    const m = await page.evaluate(measure);
    if (m.pre > 0) {
      console.log(`${file}: ${m.pre} <pre> elements`);
      pre++;
    }
    if (m.scrollWidth <= m.width)
      continue;
    if (m.culprits.length === 0 && m.excused.length > 0) {
      excusedPages++;
      continue;
    }
    console.log(`${file}: ${m.scrollWidth} px wide on a ${m.width} px screen: ${m.culprits.join('; ') || 'no element found'}`);
    sideways++;
  }
} finally {
  await context.close();
}
console.log(`phone: ${files.length} pages, ${sideways} scroll sideways, ${excusedPages} only by a picture or word` +
  ` wider than the screen, ${pre} hold <pre>`);
process.exit(sideways === 0 && pre === 0 ? 0 : 1);
