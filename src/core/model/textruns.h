#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// The inline styles a run of a text line may have, as bits.
enum TextStyle : std::uint8_t {
    StyleBold = 1,      // <b>
    StyleItalic = 2,    // <i>
    StyleUnderline = 4, // <u>
    StyleCode = 8,      // <code>
};

// A stretch of a line's characters (UTF-8) with one style and one link: the
// address of <a href>, as typed, when the run is a link's text.
struct TextRun {
    std::string text;
    std::uint8_t style = 0;
    std::optional<std::string> link;
    bool operator==(const TextRun&) const = default;
};

using TextRuns = std::vector<TextRun>;

// What a line holds, read as runs.
struct ReadTextRuns {
    TextRuns runs;
    // The line holds markup outside the set (another tag, an attribute other
    // than href, a tag left open, closed twice or out of order, a reference
    // other than &lt; &gt; &amp; &quot; and numeric ones of a character),
    // which a browser reads as HTML where the runs hold it as text.
    bool foreignMarkup = false;
    // An <a> leads to a script ("javascript:"): it is held as text, never as
    // a link.
    bool scriptLink = false;
};

// Reads a property line (lineAsUtf8) into runs. The set is <b>, <i>, <u>,
// <code> and <a href="..."> (names and href in any case, the address in
// double or single quotes), their end tags, and the references &lt;, &gt;,
// &amp;, &quot;, &#N; and &#xH; of a character; anything else is text as
// typed, as a browser shows a "<" that starts no tag; a NUL is U+FFFD. Adjacent runs differ
// in style or link, and none is empty.
ReadTextRuns readTextRuns(std::string_view line);

// The line that holds runs: tags nested so that each closes where it was
// opened, "&", "<", ">" and control characters but tab as references, NUL
// as U+FFFD (a double
// quote too inside an address). readTextRuns gives the runs back (merged
// where adjacent ones match, without empty ones), and write(read(x)) == x
// for every line x written here. A link to a script is written as plain
// text, since it would not read back as a link.
std::string writeTextRuns(const TextRuns& runs);

// The elements of the set, in the order the writer opens them: the link
// outermost, so that a styled word inside a link keeps one <a>.
enum class RunTag { Link, Bold, Italic, Underline, Code };

// The tag's element name: "a", "b", "i", "u", "code".
std::string_view runTagName(RunTag tag);

// What writes runs as nested elements (the line writer, the HTML5 output):
// told each element as it opens and closes, and the text between.
class RunMarkup {
public:
    virtual ~RunMarkup() = default;
    // link is the run's address when tag is RunTag::Link.
    virtual void open(RunTag tag, const std::string& link) = 0;
    virtual void close(RunTag tag) = 0;
    virtual void text(std::string_view text) = 0;
};

// Tells markup the runs as elements that each close where they opened,
// closing no more than the next run needs; the runs merged where adjacent
// ones match, empty ones left out, and a link to a script as plain text.
void walkTextRuns(const TextRuns& runs, RunMarkup& markup);

// Whether the line holds a "<" or an "&", so that reading it can give more
// than its own text as one run.
bool mayHoldMarkup(std::string_view line);

// The runs' characters without any markup: what a screen reader reads.
std::string plainText(const TextRuns& runs);

// Whether a link's address leads to a script, as a browser reads it (the
// blanks and control bytes around it and tabs within it left out, the
// scheme in any case).
bool isScriptAddress(std::string_view address);

} // namespace webloom
