/*
 * Finds the hits of a TextMatcher in the text an object's lines show, and works out the lines that
 * result when hits are replaced. Both directions read a line through shownTextOf, so the offsets
 * of a hit found by findInObjects fit the text that replaceHitsInObjects edits later. The
 * functions for a whole page gather pointers to its objects and hand them to the ones for object
 * lists; replaceHits then checks the page's size as well. Nothing here writes to the page: the
 * caller gets the changed lines and applies them. A failure at any hit gives a message and no
 * changed objects.
 */
#include "core/find/pagesearch.h"

#include "core/files/pagefilelimits.h"
#include "core/model/lineencoding.h"
#include "core/model/objectkinds.h"
#include "core/model/shownlines.h"
#include "core/model/textrules.h"
#include "core/model/textruns.h"

#include <algorithm>
#include <map>

namespace webloom {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiAlnum(char c) { return isAsciiLetter(c) || (c >= '0' && c <= '9'); }

// Half-open, as byte offsets: end is one past the last byte, so that two spans that only touch do
// not overlap.
struct Span {
    std::size_t start;
    std::size_t end;
};

// The stretches of a line typed with markup that are markup, not text: its
// tags ("<" and a letter, "/", "!" or "?", to the next ">") and references
// ("&", letters, digits or "#", ";").
std::vector<Span> markupSpans(std::string_view text)
{
    // For "<b>a&amp;" the spans are 0 to 3 and 4 to 9, which leaves only the "a" at 3 as text. In
    // "a < b" the "<" is followed by a space, so it starts no tag and stays text.
    std::vector<Span> spans;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && i + 1 < text.size() &&
            (isAsciiLetter(text[i + 1]) || text[i + 1] == '/' || text[i + 1] == '!' || text[i + 1] == '?')) {
            const std::size_t end = text.find('>', i);
            if (end == std::string_view::npos)
                break;
            spans.push_back({i, end + 1});
            // The loop's ++i then goes on after the ">", so an "&" inside a tag gives no span of
            // its own.
            i = end;
        } else if (text[i] == '&') {
            std::size_t j = i + 1;
            while (j < text.size() && (isAsciiAlnum(text[j]) || text[j] == '#'))
                ++j;
            // At least one character must stand between "&" and ";", so "&;" is text. Without the
            // ";" the index stays at the "&" and the characters after it are looked at again, as a
            // tag may start there.
            if (j > i + 1 && j < text.size() && text[j] == ';') {
                spans.push_back({i, j + 1});
                i = j;
            }
        }
    }
    return spans;
}

bool overlapsAny(const std::vector<Span>& spans, std::size_t start, std::size_t end)
{
    return std::any_of(spans.begin(), spans.end(), [&](const Span& s) { return start < s.end && s.start < end; });
}

// What is typed as new text in a line taken as typed: kept as text, never
// as a tag or a reference.
std::string asTypedText(std::string_view text)
{
    // Only "&" and "<" need replacing, since a tag or a reference can start with nothing else; a
    // ">" alone stays as it is.
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else
            out += c;
    }
    return out;
}

Kind kindOf(const THTMLObject& object) { return KindOfTag(object.line(ObjectLine::Header)); }

std::string objectLabel(const THTMLObject& object, int index)
{
    // An object goes by its name only when its kind has one and the name is filled in. Otherwise
    // its place is given counted from 1, so index 0 reads "object 1".
    const Kind kind = kindOf(object);
    if (kind != Kind::None && kindHasName(kind) && !object.line(ObjectLine::Name).empty())
        return "the object " + object.line(ObjectLine::Name);
    return "object " + std::to_string(index + 1);
}

// A replacement planned for one hit. Its offsets count bytes of the line's shown text, which for a
// line of runs is not the line as typed.
struct LineEdit {
    std::size_t start;
    std::size_t length;
    std::string text;
};

// The runs with the stretches of their characters in edits (sorted, apart)
// replaced, the new text in the style of the run where it starts.
TextRuns editedRuns(const TextRuns& runs, const std::vector<LineEdit>& edits)
{
    // Offsets count through all runs as one text, and skipUntil carries the end of an edit over
    // into the following runs. With the runs "ab" and "cd" and an edit at 1 of length 2 to "X",
    // the first run becomes "aX", skipUntil is 3, and the second run starts there and keeps "d".
    TextRuns out;
    std::size_t position = 0;
    std::size_t skipUntil = 0;
    std::size_t next = 0;
    for (const TextRun& run : runs) {
        const std::size_t runStart = position;
        const std::size_t runEnd = position + run.text.size();
        TextRun piece{{}, run.style, run.link};
        std::size_t at = std::max(runStart, skipUntil);
        while (at < runEnd) {
            if (next < edits.size() && edits[next].start < runEnd) {
                const LineEdit& edit = edits[next++];
                piece.text.append(run.text, at - runStart, edit.start - at);
                piece.text += edit.text;
                skipUntil = edit.start + edit.length;
                at = std::min(skipUntil, runEnd);
            } else {
                piece.text.append(run.text, at - runStart, std::string::npos);
                at = runEnd;
            }
        }
        // A run whose characters were all replaced from an earlier run, or by an empty text, is
        // left out.
        if (!piece.text.empty())
            out.push_back(std::move(piece));
        position = runEnd;
    }
    return out;
}

std::string spliced(std::string_view text, const std::vector<LineEdit>& edits)
{
    // The edits must be sorted and apart, as replaceHitsInObjects builds them; otherwise
    // edit.start - at would wrap below zero.
    std::string out;
    std::size_t at = 0;
    for (const LineEdit& edit : edits) {
        out.append(text.substr(at, edit.start - at));
        out += edit.text;
        at = edit.start + edit.length;
    }
    out.append(text.substr(at));
    return out;
}

std::string editedLine(const ShownText& shown, std::vector<LineEdit> edits)
{
    // A plain line can be spliced byte for byte unless a new text brings in "<" or "&". Such a
    // line goes through writeTextRuns as a single run without style or link, so that these
    // characters are written as text.
    const bool typesMarkup = std::any_of(edits.begin(), edits.end(), [](const LineEdit& edit) {
        return edit.text.find_first_of("<&") != std::string::npos;
    });
    switch (shown.form) {
    case ShownText::Form::Plain:
        if (!typesMarkup)
            return spliced(shown.text, edits);
        return writeTextRuns(editedRuns({TextRun{shown.text, 0, std::nullopt}}, edits));
    case ShownText::Form::Runs:
        return writeTextRuns(editedRuns(shown.runs, edits));
    case ShownText::Form::Foreign:
        // The line's own markup has to survive here, so only the new texts are escaped and the
        // rest is copied as typed. The edits are taken by value because of this change.
        for (LineEdit& edit : edits)
            edit.text = asTypedText(edit.text);
        return spliced(shown.text, edits);
    }
    return {};
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

bool cannotShow(std::string_view typed, const TextMatcher& matcher)
{
    // In ASCII without numeric references every character shown is one
    // typed, the named references giving only "<>&\"", which the text lacks,
    // and only tags may stand between the characters of a hit.
    const std::string_view exact = matcher.exactText();
    // The length 6 is given because the list ends in a zero character, at which a plain C string
    // would stop. An empty exact text means that the matcher holds a compiled pattern, about which
    // this test can tell nothing.
    if (exact.empty() || exact.find_first_of(std::string_view("<>&;\"\0", 6)) != std::string_view::npos ||
        !isAscii(exact) || !isAscii(typed) || typed.find("&#") != std::string_view::npos)
        return false;
    if (typed.find('<') == std::string_view::npos)
        return typed.find(exact) == std::string_view::npos;
    // Tries every place where the first character occurs and steps over tags between the
    // characters. For "ab", the line "a<i>b</i>" gives a full match and so false, while
    // "a<i>c</i>" fails at the "c" and gives true.
    for (std::size_t at = typed.find(exact.front()); at != std::string_view::npos; at = typed.find(exact.front(), at + 1)) {
        std::size_t i = at + 1;
        std::size_t matched = 1;
        while (matched < exact.size() && i < typed.size()) {
            if (typed[i] == exact[matched]) {
                ++i;
                ++matched;
            } else if (typed[i] == '<') {
                const std::size_t close = typed.find('>', i);
                if (close == std::string_view::npos)
                    break;
                // A quoted ">" may not end the tag: no quick answer then.
                if (typed.substr(i, close - i).find_first_of("\"'") != std::string_view::npos)
                    return false;
                i = close + 1;
            } else {
                break;
            }
        }
        if (matched == exact.size())
            return false;
    }
    return true;
}

ShownText shownTextOf(std::string_view line)
{
    ShownText shown;
    // The conversion comes first, since the offsets of hits and the markup test both refer to the
    // UTF-8 text.
    shown.text = lineAsUtf8(line);
    if (!mayHoldMarkup(shown.text))
        return shown;
    ReadTextRuns read = readTextRuns(shown.text);
    if (read.foreignMarkup || read.scriptLink) {
        shown.form = ShownText::Form::Foreign;
        return shown;
    }
    shown.form = ShownText::Form::Runs;
    shown.text = plainText(read.runs);
    shown.runs = std::move(read.runs);
    return shown;
}

PageSearch findInObjects(const std::vector<const THTMLObject*>& objects, const TextMatcher& matcher)
{
    // Lines that cannot hold a hit are passed over before their markup is read, which is the
    // costly part. The order of the loops gives the hits in page order.
    PageSearch search;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const THTMLObject& object = *objects[index];
        for (const std::size_t line : shownLineIndices(object, kindOf(object))) {
            if (cannotShow(object.Lines[line], matcher))
                continue;
            const ShownText shown = shownTextOf(object.Lines[line]);
            TextMatches found = matcher.findAll(shown.text);
            if (!found) {
                // Hits from earlier lines are dropped too, so that a broken-off search cannot be
                // taken for a complete one.
                search.hits.clear();
                search.error = std::move(found.error);
                return search;
            }
            const std::vector<Span> markup =
                shown.form == ShownText::Form::Foreign ? markupSpans(shown.text) : std::vector<Span>{};
            for (TextMatch& match : found.matches) {
                if (overlapsAny(markup, match.start, match.start + match.length))
                    continue;
                PageHit hit{static_cast<int>(index), line, std::move(match), {}};
                // Read from hit.match because match has been moved from. The characters are kept
                // so that a later replace can tell whether the line still reads as it did.
                hit.text = shown.text.substr(hit.match.start, hit.match.length);
                search.hits.push_back(std::move(hit));
            }
        }
    }
    return search;
}

PageSearch findInPage(const PageRecord& page, const TextMatcher& matcher)
{
    // The pointers refer to the page's own objects in page order, so an object's place in the
    // list, and with it PageHit::object, is its index on the page.
    std::vector<const THTMLObject*> objects;
    objects.reserve(static_cast<std::size_t>(page.count()));
    for (int i = 0; i < page.count(); ++i)
        objects.push_back(&page.object(i));
    return findInObjects(objects, matcher);
}

PageReplacement replaceHitsInObjects(const std::vector<const THTMLObject*>& objects, const std::vector<PageHit>& hits,
                                     const TextMatcher& matcher, std::string_view replacement)
{
    PageReplacement result;
    if (replacement.find_first_of(std::string_view("\r\n\x1a\0", 4)) != std::string_view::npos) {
        result.error = "The replacement holds a line break or a control character that ends a page file's line. "
                       "Nothing was replaced.";
        return result;
    }
    // Grouping lets a line be rewritten once, with the offsets of all its hits referring to the
    // same unchanged text. The sorted maps also put the result in page order, whatever the order
    // of hits.
    std::map<int, std::map<std::size_t, std::vector<const PageHit*>>> byLine;
    for (const PageHit& hit : hits)
        byLine[hit.object][hit.line].push_back(&hit);
    const std::string stale = "The page has changed since it was searched; search again. Nothing was replaced.";
    for (auto& [objectIndex, lines] : byLine) {
        if (objectIndex < 0 || static_cast<std::size_t>(objectIndex) >= objects.size()) {
            result = {{}, 0, stale};
            return result;
        }
        const THTMLObject& object = *objects[static_cast<std::size_t>(objectIndex)];
        // A copy, so that a refusal at a later line or object leaves no half-made change behind.
        ObjectReplacement changed{objectIndex, object.Lines};
        for (auto& [line, lineHits] : lines) {
            if (line >= object.Lines.size()) {
                result = {{}, 0, stale};
                return result;
            }
            const ShownText shown = shownTextOf(object.Lines[line]);
            std::sort(lineHits.begin(), lineHits.end(),
                      [](const PageHit* a, const PageHit* b) { return a->match.start < b->match.start; });
            std::vector<LineEdit> edits;
            // The end of the last hit taken. After a hit from 0 to 3, one that starts at 2 is
            // passed over and one that starts at 3 is taken, which keeps the edits apart as
            // spliced and editedRuns need them.
            std::size_t free = 0;
            for (const PageHit* hit : lineHits) {
                if (shown.text.compare(hit->match.start, hit->match.length, hit->text) != 0 ||
                    hit->match.start + hit->match.length > shown.text.size()) {
                    result = {{}, 0, stale};
                    return result;
                }
                if (hit->match.start < free)
                    continue;
                edits.push_back(
                    {hit->match.start, hit->match.length, matcher.replacementFor(hit->match, shown.text, replacement)});
                free = hit->match.start + hit->match.length;
            }
            std::string newLine = editedLine(shown, std::move(edits));
            // Measured on the line as it will be stored, with its tags and references: a typed "<"
            // that is written as "&lt;" counts as four.
            if (newLine.size() > MaxLineLength) {
                result = {{}, 0,
                          "The replacement makes line " + std::to_string(line + 1) + " of " +
                              objectLabel(object, objectIndex) + " longer than the " + std::to_string(MaxLineLength) +
                              " characters a page file keeps. Nothing was replaced."};
                return result;
            }
            result.replaced += static_cast<int>(lineHits.size());
            changed.lines[line] = std::move(newLine);
        }
        // Replacing a text by itself changes no line, and such an object is not reported as
        // changed.
        if (changed.lines != object.Lines)
            result.objects.push_back(std::move(changed));
    }
    return result;
}

PageReplacement replaceHits(const PageRecord& page, const std::vector<PageHit>& hits, const TextMatcher& matcher,
                            std::string_view replacement)
{
    std::vector<const THTMLObject*> objects;
    objects.reserve(static_cast<std::size_t>(page.count()));
    for (int i = 0; i < page.count(); ++i)
        objects.push_back(&page.object(i));
    PageReplacement result = replaceHitsInObjects(objects, hits, matcher, replacement);
    if (!result)
        return result;
    // The page's total is corrected by the difference of each changed object: 1000 bytes with an
    // object going from 200 to 230 make 1030. A replace rewrites lines in place and adds or
    // removes none, so the line count stands.
    PageFileSize size = pageFileSize(page);
    for (const ObjectReplacement& changed : result.objects) {
        const PageFileSize before = objectFileSize(page.object(changed.object).Lines);
        const PageFileSize after = objectFileSize(changed.lines);
        size.bytes = size.bytes - before.bytes + after.bytes;
    }
    if (const PageFileLimit limit = passedLimit(page.count(), size); limit != PageFileLimit::None)
        result = {{}, 0, "The page cannot take the replacement: " + pageFileLimitReason(limit) + ". Nothing was replaced."};
    return result;
}

} // namespace webloom
