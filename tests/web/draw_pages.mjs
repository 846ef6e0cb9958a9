// Draws pages in headless Chromium and compares them with the page window.
// Each page comes as three files written by webloom_layout_probe: its HTML5
// form and its legacy form, both with a comment "webloom-object N" before
// the HTML of each object N, and the page window's layout ("N TAG TOP
// HEIGHT SKIPS NUMBERS" per object). For each page it finds
//   - the marks of every list (its items' list-style type, with the number
//     an ordered list gives), in the HTML5 and the legacy form, which must
//     be the same, and the numbers the page window draws before an
//     enumerated list's items, told where they differ from the legacy form's;
//   - each object's top in the HTML5 form, which must lie within TOLERANCE
//     pixels of the page window's, both counted from the first object's;
//   - whether a picture's caption stands beside its picture, and whether
//     the page scrolls sideways on a phone 390 pixels wide (figures only).
// Prints each difference, then the figures; exits 1 when a list's marks
// differ, or with --tops when a top is out of tolerance.
// Usage: node draw_pages.mjs [--tops] CHROMIUM WIDTH TOLERANCE LIST_FILE
// LIST_FILE holds one line per page: HTML5_FILE LEGACY_FILE LAYOUT_FILE.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const options = process.argv.slice(2);
const topsRequired = options[0] === '--tops';
const [browserPath, widthText, toleranceText, listFile] = topsRequired ? options.slice(1) : options;
const width = Number(widthText);
const tolerance = Number(toleranceText);
const pages = fs.readFileSync(listFile, 'utf8').split('\n').filter((line) => line.trim()).map((line) => line.split(' '));

// Chromium refuses to start as root with its sandbox on; everyone else keeps it.
const asRoot = typeof process.getuid === 'function' && process.getuid() === 0;
const browser = await chromium.launch({
  executablePath: browserPath,
  headless: true,
  chromiumSandbox: !asRoot,
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync'],
});

// Runs in the page: per marked object, its top (the highest edge of what it
// drew, in page coordinates; null when it drew nothing), its list marks and
// whether it holds a picture with text beside it or below it.
function measureObjects() {
  const walker = document.createTreeWalker(document, NodeFilter.SHOW_COMMENT);
  const marks = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const found = /^webloom-object (\d+)$/.exec(node.data);
    if (found)
      marks.push({ index: Number(found[1]), node });
  }
  const number = (item) => {
    let n = 1;
    for (let sibling = item.previousElementSibling; sibling; sibling = sibling.previousElementSibling)
      if (sibling.tagName === 'LI' && getComputedStyle(sibling).display === 'list-item')
        n++;
    return n;
  };
  const drawn = (rect) => rect.width > 0 || rect.height > 0;
  return marks.map((mark, k) => {
    const range = document.createRange();
    range.setStartAfter(mark.node);
    const next = marks[k + 1];
    if (next && next.node.parentNode === mark.node.parentNode)
      range.setEndBefore(next.node);
    else
      range.setEnd(mark.node.parentNode, mark.node.parentNode.childNodes.length);
    const rects = [...range.getClientRects()].filter(drawn);
    const top = rects.length ? Math.min(...rects.map((r) => r.top)) + window.scrollY : null;
    const fragment = range.cloneContents();
    const listMarks = [];
    const items = [];
    // The live items of the object, in order.
    const inRange = (element) => range.intersectsNode(element);
    for (const item of document.querySelectorAll('li'))
      if (inRange(item))
        items.push(item);
    for (const item of items) {
      const style = getComputedStyle(item);
      if (style.display !== 'list-item' || style.listStyleType === 'none')
        continue;
      listMarks.push(style.listStyleType === 'decimal' ? `${number(item)}.` : style.listStyleType);
    }
    // A picture and the text after it: beside it when the text starts above
    // the picture's bottom edge, right of it.
    let caption = null;
    // Only a picture that was found has a size to stand beside.
    const image = [...document.images].find((img) => inRange(img));
    if (image && image.naturalWidth > 0 && fragment.textContent.trim()) {
      const picture = image.getBoundingClientRect();
      // The first character of the text after the picture that is no blank.
      const texts = document.createTreeWalker(range.commonAncestorContainer, NodeFilter.SHOW_TEXT);
      let textRects = [];
      for (let text = texts.nextNode(); text; text = texts.nextNode()) {
        const first = text.data.search(/\S/);
        if (first < 0 || !range.intersectsNode(text) ||
            !(image.compareDocumentPosition(text) & Node.DOCUMENT_POSITION_FOLLOWING))
          continue;
        const glyph = document.createRange();
        glyph.setStart(text, first);
        glyph.setEnd(text, first + 1);
        textRects = [...glyph.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
        break;
      }
      if (textRects.length)
        caption = textRects[0].top < picture.bottom - 1 && textRects[0].left >= picture.right - 1 ? 'beside' : 'below';
    }
    return { index: mark.index, top, listMarks, caption };
  });
}

const figures = {
  pages: pages.length, objects: 0, measured: 0, outOfTolerance: 0, largestOffset: 0, lists: 0,
  listsDiffering: 0, skippedLevelLists: 0, skippedLevelListsDiffering: 0, captions: 0, captionsBeside: 0,
  scrollingAt390: 0, enumeratedLists: 0, enumeratedListsNumberedUnlikeTheWindow: 0,
};
let problems = 0;
try {
  const page = await browser.newPage({ viewport: { width, height: 800 } });
  for (const [html5File, legacyFile, layoutFile] of pages) {
    const layout = new Map(fs.readFileSync(layoutFile, 'utf8').split('\n').filter((l) => l).map((line) => {
      const [index, tag, top, height, skips, numbers] = line.split(' ');
      return [Number(index), {
        tag, top: Number(top), height: Number(height), skips: skips === '1',
        numbers: numbers && numbers !== '-' ? numbers.split(',') : [],
      }];
    }));
    await page.goto(pathToFileURL(path.resolve(html5File)).href);
    const html5 = await page.evaluate(measureObjects);
    await page.goto(pathToFileURL(path.resolve(legacyFile)).href);
    const legacy = new Map((await page.evaluate(measureObjects)).map((o) => [o.index, o]));

    // Tops count from the first object that drew something in both.
    const base = html5.find((o) => o.top !== null && layout.has(o.index));
    for (const object of html5) {
      const window = layout.get(object.index);
      figures.objects++;
      if (!window)
        continue;
      if (object.top !== null && base && window.height > 0) {
        figures.measured++;
        const offset = (object.top - base.top) - (window.top - layout.get(base.index).top);
        figures.largestOffset = Math.max(figures.largestOffset, Math.abs(offset));
        if (Math.abs(offset) > tolerance) {
          figures.outOfTolerance++;
          if (topsRequired || process.env.WEBLOOM_DRAW_VERBOSE)
            console.log(`${html5File}: object ${object.index} (${window.tag}): top ${Math.round(offset)} px from the page window's`);
        }
      }
      if (object.caption) {
        figures.captions++;
        if (object.caption === 'beside')
          figures.captionsBeside++;
        else
          console.log(`${html5File}: object ${object.index} (${window.tag}): caption below its picture`);
      }
      if (['*%&', '*%@', 'LST'].includes(window.tag)) {
        figures.lists++;
        const old = legacy.get(object.index);
        const skipped = window.skips;
        if (skipped)
          figures.skippedLevelLists++;
        if (window.tag === '*%@' && old) {
          figures.enumeratedLists++;
          const legacyNumbers = old.listMarks.filter((mark) => /^\d+\.$/.test(mark));
          if (legacyNumbers.join(' ') !== window.numbers.join(' ')) {
            figures.enumeratedListsNumberedUnlikeTheWindow++;
            console.log(`${html5File}: list ${object.index}: the page window numbers "${window.numbers.join(' ')}", ` +
              `legacy "${legacyNumbers.join(' ')}"`);
          }
        }
        const same = old && old.listMarks.join(' ') === object.listMarks.join(' ');
        if (!same) {
          figures.listsDiffering++;
          if (skipped)
            figures.skippedLevelListsDiffering++;
          console.log(`${html5File}: list ${object.index}: marks "${object.listMarks.join(' ')}", legacy "${old ? old.listMarks.join(' ') : ''}"`);
        }
      }
    }
  }
  // Sideways scroll on a phone: the document wider than the screen.
  const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  const small = await phone.newPage();
  for (const [html5File] of pages) {
    await small.goto(pathToFileURL(path.resolve(html5File)).href);
    if (await small.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth))
      figures.scrollingAt390++;
  }
  await phone.close();
} finally {
  await browser.close();
}

for (const [name, value] of Object.entries(figures))
  console.log(`draw ${name}: ${Math.round(value)}`);
problems = (topsRequired ? figures.outOfTolerance : 0) + figures.listsDiffering;
console.log(`draw: ${pages.length} pages at ${width} px, tolerance ${tolerance} px, ${problems} problems`);
process.exit(problems === 0 ? 0 : 1);
