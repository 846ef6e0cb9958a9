/*
 * Picks out the words of a page for a spelling check. pageSpellingWords goes through the shown
 * lines of the page's objects, visibleLineText turns a line into UTF-8 text without its markup,
 * and spellingWords cuts that text at blanks into chunks, from which addChunkWords takes the
 * words. Chunks that look like addresses and words that hold a digit are passed over. Offsets
 * count bytes of the text given to spellingWords, so those of a page word belong to the visible
 * text, not to the stored line.
 */
#include "core/spelling/spellingwords.h"

#include "core/model/lineencoding.h"
#include "core/model/objectkinds.h"
#include "core/model/shownlines.h"
#include "core/model/textruns.h"

#include <cctype>

namespace webloom {

namespace {

// Blank ends a chunk, Other ends a word but not its chunk, and Apostrophe belongs to a word only
// when a letter follows it.
enum class CharClass { Blank, Letter, Digit, Apostrophe, Other };

// The code point at text[at] and its length in bytes; a byte that starts no
// UTF-8 sequence is taken alone.
char32_t codePointAt(std::string_view text, std::size_t at, std::size_t& length)
{
    const auto c = static_cast<unsigned char>(text[at]);
    length = utf8SequenceLength(text, at);
    // The length is at least 1 so that the caller's loop moves on. A stray byte becomes U+FFFD,
    // which classOf counts as Other, so it parts words.
    if (length <= 1) {
        length = 1;
        return c < 0x80 ? c : 0xFFFD;
    }
    // The mask strips the length bits of the lead byte: for three bytes 0xFF >> 4 is 0x0F. E2 80
    // 99 gives 2, then 0x80, then 0x2019.
    char32_t code = c & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return code;
}

CharClass classOf(char32_t code)
{
    if (code < 0x80) {
        const auto c = static_cast<unsigned char>(code);
        if (std::isalpha(c))
            return CharClass::Letter;
        if (std::isdigit(c))
            return CharClass::Digit;
        if (c == '\'')
            return CharClass::Apostrophe;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
            return CharClass::Blank;
        return CharClass::Other;
    }
    // The curly apostrophe, and the wide and narrow spaces after it, lie inside ranges that count
    // as Other further down, so they must be tested first.
    if (code == 0x2019)
        return CharClass::Apostrophe;
    if (code == 0xA0 || code == 0x2007 || code == 0x202F || code == 0x3000 || (code >= 0x2000 && code <= 0x200A))
        return CharClass::Blank;
    // Latin-1's signs, the general punctuation and symbol blocks, CJK
    // punctuation, private use, the byte-order mark and U+FFFD: no letters.
    if (code < 0xC0 || code == 0xD7 || code == 0xF7 || (code >= 0x2000 && code <= 0x2BFF) ||
        (code >= 0x3000 && code <= 0x303F) || (code >= 0xE000 && code <= 0xF8FF) || code == 0xFEFF ||
        code == 0xFFFD)
        return CharClass::Other;
    if (code >= 0xFF10 && code <= 0xFF19)
        return CharClass::Digit;
    // Whatever is left counts as a letter: accented Latin, Greek, Cyrillic, and combining marks
    // too, so a decomposed accent does not split its word.
    return CharClass::Letter;
}

// Only text is folded, and only in ASCII; prefix has to be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

struct ClassedChar {
    // Counted from the start of the whole text, not of the chunk.
    std::size_t offset;
    std::size_t length;
    CharClass kind;
};

// A stretch between blanks that a reader takes for an address or a file
// name rather than words.
bool readsAsAddress(std::string_view chunk, const std::vector<ClassedChar>& chars)
{
    if (chunk.find("://") != std::string_view::npos || chunk.find('@') != std::string_view::npos ||
        startsWithNoCase(chunk, "www."))
        return true;
    // The first and last characters are left out, so the full stop of "end." makes no address,
    // while the one in "notes.txt" does. "3.5" is none either, as a letter must follow the sign.
    for (std::size_t i = 1; i + 1 < chars.size(); ++i) {
        // chunk starts at the first character's offset, hence the subtraction. The lead byte of a
        // longer sequence is never equal to one of the ASCII signs tested below.
        const char c = chunk[chars[i].offset - chars.front().offset];
        if ((c == '.' || c == '/' || c == '\\' || c == '_') && chars[i - 1].kind != CharClass::Other &&
            chars[i - 1].kind != CharClass::Apostrophe && chars[i + 1].kind == CharClass::Letter)
            return true;
    }
    return false;
}

// Adds the words of one stretch between blanks.
void addChunkWords(std::string_view text, const std::vector<ClassedChar>& chars, std::vector<WordSpan>& words)
{
    if (chars.empty())
        return;
    const std::size_t begin = chars.front().offset;
    const std::size_t end = chars.back().offset + chars.back().length;
    if (readsAsAddress(text.substr(begin, end - begin), chars))
        return;
    std::size_t i = 0;
    while (i < chars.size()) {
        // Opening quotes, brackets and apostrophes are skipped, so "'tis" starts at its t.
        if (chars[i].kind != CharClass::Letter && chars[i].kind != CharClass::Digit) {
            ++i;
            continue;
        }
        std::size_t last = i;
        bool digit = false;
        std::size_t j = i;
        for (; j < chars.size(); ++j) {
            const CharClass kind = chars[j].kind;
            if (kind == CharClass::Letter || kind == CharClass::Digit) {
                digit = digit || kind == CharClass::Digit;
                // last marks the end of the word, while j runs on to the character that stops it.
                // "don't" stays whole, and "dogs'" gives "dogs" because no letter follows the
                // apostrophe.
                last = j;
            } else if (!(kind == CharClass::Apostrophe && j + 1 < chars.size() &&
                         chars[j + 1].kind == CharClass::Letter)) {
                break;
            }
        }
        // One digit drops the whole word, as in "mp3". For "(don't)" at the start of a text the
        // span has offset 1 and length 5.
        if (!digit)
            words.push_back({chars[i].offset, chars[last].offset + chars[last].length - chars[i].offset});
        // j is past i by now, as chars[i] itself was a letter or digit, so the loop moves on.
        i = j;
    }
}

// Blanks each "<...>" that starts with a letter, "/" or "!", and each
// "&name;" or "&#...;", keeping every other byte where it stands.
void blankMarkup(std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && i + 1 < text.size() &&
            (std::isalpha(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '/' || text[i + 1] == '!')) {
            const std::size_t close = text.find('>', i);
            // A tag that is not closed ends the pass: it and all after it stay as they are.
            if (close == std::string::npos)
                return;
            // The same number of blanks goes in, so later offsets hold, and the blanks part the
            // words on either side: "foo<b>bar" becomes "foo", three blanks, "bar".
            text.replace(i, close - i + 1, close - i + 1, ' ');
            i = close;
        } else if (text[i] == '&') {
            std::size_t j = i + 1;
            // At most 32 characters are taken as a name, so a lone "&" does not start a long scan.
            // "&amp;" becomes five blanks, while the "&" of "AT&T" stays, as no ";" follows.
            while (j < text.size() && j - i <= 32 &&
                   (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '#'))
                ++j;
            if (j < text.size() && text[j] == ';' && j > i + 1) {
                text.replace(i, j - i + 1, j - i + 1, ' ');
                i = j;
            }
        }
    }
}

} // namespace

std::vector<WordSpan> spellingWords(std::string_view text)
{
    std::vector<WordSpan> words;
    std::vector<ClassedChar> chunk;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const CharClass kind = classOf(codePointAt(text, at, length));
        if (kind == CharClass::Blank) {
            addChunkWords(text, chunk, words);
            chunk.clear();
        } else {
            chunk.push_back({at, length, kind});
        }
        at += length;
    }
    // The last chunk has no blank after it to set it off.
    addChunkWords(text, chunk, words);
    return words;
}

// The result is as long as text, so a span that spellingWords finds in it fits text as well.
std::string withMarkupBlanked(std::string_view text)
{
    std::string blanked(text);
    blankMarkup(blanked);
    return blanked;
}

std::string visibleLineText(std::string_view line)
{
    std::string utf8 = lineAsUtf8(line);
    if (!mayHoldMarkup(utf8))
        return utf8;
    const ReadTextRuns read = readTextRuns(utf8);
    std::string text = plainText(read.runs);
    // Markup that readTextRuns reports as foreign is blanked here, so that tag and entity names
    // are not taken for words.
    if (read.foreignMarkup)
        blankMarkup(text);
    return text;
}

std::vector<PageWord> pageSpellingWords(const PageRecord& page)
{
    std::vector<PageWord> words;
    for (int i = 0; i < page.count(); ++i) {
        const THTMLObject& object = page.object(i);
        const Kind kind = KindOfTag(object.line(ObjectLine::Header));
        for (const std::size_t line : shownLineIndices(object, kind)) {
            const std::string text = visibleLineText(object.Lines[line]);
            for (const WordSpan& span : spellingWords(text))
                words.push_back({i, line, text.substr(span.offset, span.length), span});
        }
    }
    return words;
}

} // namespace webloom
