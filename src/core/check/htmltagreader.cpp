/*
 * Reads HTML one character at a time as a state machine and reports tags, doctypes and, if wanted,
 * text to a sink. feed() skips runs that cannot change the state and hands the other characters to
 * step(), which gathers names, values and declarations in members, so the input may be cut at any
 * point between two calls. A finished tag goes through emitTag() to the sink, which can call
 * readTextAs() from there to choose how the characters after the tag are read. finish() has to
 * come last: it drops whatever is still open, except a doctype, which it reports with quirks
 * forced.
 */
#include "core/check/htmltagreader.h"

#include "core/check/htmlcharacterreferences.h"

#include <algorithm>
#include <cstring>

namespace webloom {

namespace {

// Bounds the memory a doctype can take when its ">" is far away or never comes; a longer one is
// cut and reported with quirks forced.
constexpr std::size_t MaxDoctypeLength = 64 * 1024;
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Changes ASCII letters only and ignores the locale, so the bytes of a UTF-8 sequence pass through
// unharmed.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only a is lowered: the second word must already be in lower case, or nothing matches it.
bool equalsIgnoringCase(std::string_view a, std::string_view lowerWord)
{
    return a.size() == lowerWord.size() &&
           std::equal(a.begin(), a.end(), lowerWord.begin(), [](char x, char y) { return lower(x) == y; });
}

// The public and system identifiers and the name of "<!DOCTYPE ...>", read
// from the text between "DOCTYPE" and ">" as a browser's tokenizer reads them.
HtmlDoctype parsedDoctype(std::string_view text, bool endOfFile)
{
    // For the text ` html PUBLIC "x" "y"` the name is "html", publicId "x" and systemId "y". An
    // identifier that is not given stays unset, which differs from one given as an empty string.
    HtmlDoctype doctype;
    doctype.forceQuirks = endOfFile;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (i == text.size()) {
        doctype.forceQuirks = true; // no name
        return doctype;
    }
    for (; i < text.size() && !isBlank(text[i]); ++i) {
        if (text[i] == '\0')
            doctype.name += ReplacementCharacter;
        else
            doctype.name += lower(text[i]);
    }
    // A quoted identifier after a keyword; false (and forced quirks) when
    // the text is not one.
    auto quoted = [&](std::optional<std::string>& into) {
        skipBlanks();
        if (i == text.size() || (text[i] != '"' && text[i] != '\'')) {
            doctype.forceQuirks = true;
            return false;
        }
        const char quote = text[i++];
        // The text was cut at the first ">", even one inside quotes, so `"a>b"` arrives here as
        // `"a` and yields the identifier "a" with quirks forced.
        const std::size_t close = text.find(quote, i);
        into = std::string(text.substr(i, close == std::string_view::npos ? std::string_view::npos : close - i));
        if (close == std::string_view::npos) {
            doctype.forceQuirks = true; // ended by ">" before its quote
            i = text.size();
            return false;
        }
        i = close + 1;
        return true;
    };
    skipBlanks();
    if (i == text.size())
        return doctype;
    // Exactly six characters are compared, so a quote may follow the keyword without a blank, as
    // in `PUBLIC"x"`.
    const std::string_view keyword = text.substr(i, 6);
    if (equalsIgnoringCase(keyword, "public")) {
        i += 6;
        if (!quoted(doctype.publicId))
            return doctype;
        // The system identifier is optional after a public one: if the text ends here it stays
        // unset and quirks are not forced, while anything other than a quote forces them.
        skipBlanks();
        if (i < text.size() && (text[i] == '"' || text[i] == '\''))
            quoted(doctype.systemId);
        else if (i < text.size())
            doctype.forceQuirks = true;
    } else if (equalsIgnoringCase(keyword, "system")) {
        i += 6;
        quoted(doctype.systemId);
    } else {
        doctype.forceQuirks = true;
    }
    return doctype;
}

} // namespace

// Takes effect with the next character, so the sink has to call it while it is being told of the
// start tag. The end tag name is copied, and must be in lower case because it is compared with a
// lowered name. PlainText has no end tag; the reader stays in it until finish() or another call of
// this method.
void HtmlTagReader::readTextAs(HtmlTextKind kind, std::string_view endTagName)
{
    mTextEndTag = endTagName;
    switch (kind) {
    case HtmlTextKind::Markup: mState = State::Data; break;
    case HtmlTextKind::RawText:
    case HtmlTextKind::EscapableRawText: mState = State::Text; break;
    case HtmlTextKind::ScriptText: mState = State::Script; break;
    case HtmlTextKind::PlainText: mState = State::PlainText; break;
    }
}

// The state is looked at anew on each turn, since step() and the sink it calls may have changed
// it. Nothing refers to the text once the call returns; what is unfinished lives in the members.
void HtmlTagReader::feed(std::string_view text)
{
    const char* at = text.data();
    const char* const end = at + text.size();
    auto skipTo = [&](char c) {
        const void* found = std::memchr(at, c, static_cast<std::size_t>(end - at));
        at = found ? static_cast<const char*>(found) : end;
    };
    while (at < end) {
        // The long runs between the characters that matter are skipped whole.
        switch (mState) {
        case State::Data:
            // With text wanted nothing may be skipped, because textChar() has to tell the sink for
            // each character whether it is blank.
            if (!mTextWanted)
                skipTo('<');
            break;
        // Only "<" can lead out of these two states. The escaped script states are not skipped
        // through, as dashes and ">" count there too.
        case State::Text:
        case State::Script: skipTo('<'); break;
        case State::Comment: skipTo('-'); break;
        case State::BogusComment: skipTo('>'); break;
        case State::Cdata: skipTo(']'); break;
        case State::PlainText: at = end; break;
        case State::QuotedAttributeValue:
            // A value that is kept must pass through appendValue() character by character; any
            // other only needs its closing quote found.
            if (mKept == Kept::None)
                skipTo(mQuote);
            break;
        default: break;
        }
        // The character that stopped the skip is not consumed by it: it goes to step() like any
        // other.
        if (at < end)
            step(*at++);
    }
}

void HtmlTagReader::finish()
{
    if (mState == State::Doctype)
        emitDoctype(true);
    mState = State::Data;
}

void HtmlTagReader::textChar(char c)
{
    if (mTextWanted)
        mSink.text(!isBlank(c));
}

void HtmlTagReader::startTag(bool end)
{
    // Field by field: the strings keep their memory from tag to tag.
    mTag.end = end;
    mTag.selfClosing = false;
    mTag.closesText = false;
    mTag.name.clear();
    mTag.id.reset();
    mTag.nameAttribute.reset();
    mTag.encoding.reset();
    mTag.hasFontLook = false;
    mBuffer.clear();
}

// A longer name is cut rather than refused, so the tag is still reported, under the beginning of
// its name.
void HtmlTagReader::appendName(char c)
{
    if (mTag.name.size() >= MaxNameLength)
        return;
    if (c == '\0')
        mTag.name += ReplacementCharacter;
    else
        mTag.name += lower(c);
}

void HtmlTagReader::startAttribute()
{
    mAttributeName.clear();
    mKept = Kept::None;
}

// Runs before any value is read and decides whether that value is kept. The field is set to an
// empty string at once, so `<a id>` reports an id that is there but empty. For a repeated
// attribute mKept stays None, and its value is passed over without touching the first one.
void HtmlTagReader::endAttributeName()
{
    mKept = Kept::None;
    mValue.clear();
    mValueTooLong = false;
    mPendingCr = false;
    auto keep = [&](std::optional<std::string>& field, Kept kept) {
        if (field)
            return; // a repeated attribute: the first counts
        field.emplace();
        mKept = kept;
    };
    if (mAttributeName == "id")
        keep(mTag.id, Kept::Id);
    else if (mAttributeName == "name")
        keep(mTag.nameAttribute, Kept::Name);
    else if (mAttributeName == "encoding")
        keep(mTag.encoding, Kept::Encoding);
    else if (mAttributeName == "color" || mAttributeName == "face" || mAttributeName == "size")
        mTag.hasFontLook = true;
}

// Gathers the raw value; character references are replaced only when it is complete, as one may be
// split between two feeds.
void HtmlTagReader::appendValue(char c)
{
    if (mKept == Kept::None || mValueTooLong)
        return;
    if (mValue.size() >= MaxValueLength) {
        mValueTooLong = true;
        return;
    }
    // The browser reads a CR or a CR LF as an LF.
    const bool afterCr = mPendingCr;
    // Remembered in a member because the CR and its LF may come in different feeds. "a\r\nb"
    // becomes "a\nb": the CR adds the LF, and the real LF after it is left out.
    mPendingCr = c == '\r';
    if (c == '\r')
        mValue += '\n';
    else if (c == '\0')
        mValue += ReplacementCharacter;
    else if (c != '\n' || !afterCr)
        mValue += c;
}

void HtmlTagReader::endAttributeValue()
{
    // mKept names a field only if endAttributeName() has just filled it, which is why the optional
    // can be written through below without a test.
    std::optional<std::string>* field = mKept == Kept::Id     ? &mTag.id
                                        : mKept == Kept::Name ? &mTag.nameAttribute
                                        : mKept == Kept::Encoding ? &mTag.encoding
                                                                  : nullptr;
    if (field && mValueTooLong)
        field->emplace(std::string(1, '\0')); // kept as there, but matching no fragment
    else if (field)
        **field = decodedAttributeValue(mValue);
    mKept = Kept::None;
}

void HtmlTagReader::emitTag()
{
    // The state has to be reset before the sink is called: readTextAs() sets it from inside that
    // call, and a later reset would undo the choice. For the same reason callers do nothing to the
    // state after emitTag(). The sink gets a reference to mTag, which the next tag overwrites, so
    // it must copy what it wants to keep.
    mState = State::Data;
    if (mTag.end)
        mSink.endTag(mTag);
    else
        mSink.startTag(mTag);
}

bool HtmlTagReader::appropriateEndTag() const { return mTag.name == mTextEndTag; }

// Reads the name after "</" inside raw text or a script, where only the awaited end tag counts as
// markup. mTag serves as scratch space until the name is known to match.
void HtmlTagReader::endTextEndTag(char c, State textState)
{
    if (isAlpha(c)) {
        appendName(c);
        return;
    }
    // In a title, "</b>" fails as "b" is not "title", and "</titles>" fails as the whole name is
    // compared. The character goes back to the text state because it may itself be a "<" that
    // begins the real end tag.
    const bool ends = (isBlank(c) || c == '/' || c == '>') && appropriateEndTag();
    if (!ends) {
        mState = textState;
        step(c);
        return;
    }
    mTag.closesText = true;
    if (c == '>')
        emitTag();
    else
        mState = c == '/' ? State::SelfClosingStartTag : State::BeforeAttributeName;
}

// Collects characters after "<!" until they spell one of the known openings or can no longer
// become one. As long as the buffer is a beginning of some word, as "<!DOC" is, the state stays
// and the next character decides.
void HtmlTagReader::markupDeclaration(char c)
{
    mBuffer += c;
    // True while the buffer equals the first characters of the word. "doctype" matches in any
    // case; "--" and "[CDATA[" must match exactly.
    auto startsOrIs = [&](std::string_view word, bool ignoringCase) {
        const std::string_view start = std::string_view(word).substr(0, std::min(word.size(), mBuffer.size()));
        return mBuffer.size() <= word.size() && (ignoringCase ? equalsIgnoringCase(mBuffer, start) : mBuffer == start);
    };
    if (mBuffer == "--") {
        mState = State::CommentStart;
    } else if (mBuffer.size() == 7 && equalsIgnoringCase(mBuffer, "doctype")) {
        mState = State::Doctype;
        mDoctype.clear();
    } else if (mCdataAllowed && mBuffer == "[CDATA[") {
        mState = State::Cdata;
    } else if (!startsOrIs("--", false) && !startsOrIs("doctype", true) && !(mCdataAllowed && startsOrIs("[CDATA[", false))) {
        // Not a declaration after all: a comment up to the next ">", which
        // may be among the characters already read.
        mState = State::BogusComment;
        // For "<!DOG>" the buffer fails at "DOG", and these three are read again as comment text.
        // No opening contains ">", so a ">" can only be the last character here and nothing after
        // it is misread as comment. The buffer is moved out first, as step() may use it.
        const std::string read = std::move(mBuffer);
        mBuffer.clear();
        for (const char r : read)
            step(r);
    }
}

// Like emitTag(), leaves the doctype state before calling the sink.
void HtmlTagReader::emitDoctype(bool atEnd)
{
    mState = State::Data;
    mSink.doctype(parsedDoctype(mDoctype, atEnd || mDoctype.size() > MaxDoctypeLength));
}

// Handles one character in the current state. Where a character belongs to the next state, the
// state is changed first and step() called again with it; in the other order the same case would
// run without end.
void HtmlTagReader::step(char c)
{
    switch (mState) {
    case State::Data:
        if (c == '<')
            mState = State::TagOpen;
        else
            textChar(c);
        return;
    case State::TagOpen:
        if (c == '!') {
            mBuffer.clear();
            mState = State::MarkupDeclarationOpen;
        } else if (c == '/') {
            mState = State::EndTagOpen;
        } else if (isAlpha(c)) {
            startTag(false);
            mState = State::TagName;
            step(c);
        } else if (c == '?') {
            mState = State::BogusComment;
        } else {
            // The "<" opened no tag, so it is text after all: in "a < b" it is reported late, as a
            // non-blank character, and the blank after it is then read as data.
            textChar('<');
            mState = State::Data;
            step(c);
        }
        return;
    case State::EndTagOpen:
        if (isAlpha(c)) {
            startTag(true);
            mState = State::TagName;
            step(c);
        } else {
            // "</>" vanishes without a report. Any other character, as in "</3>", starts a comment
            // that lasts to the next ">".
            mState = c == '>' ? State::Data : State::BogusComment;
        }
        return;
    case State::TagName:
        if (isBlank(c))
            mState = State::BeforeAttributeName;
        else if (c == '/')
            mState = State::SelfClosingStartTag;
        else if (c == '>')
            emitTag();
        else
            appendName(c);
        return;
    case State::BeforeAttributeName:
        if (isBlank(c))
            return;
        // Passed on to AfterAttributeName, which already knows how to end the tag or take the
        // slash, without starting an attribute.
        if (c == '/' || c == '>') {
            mState = State::AfterAttributeName;
            step(c);
            return;
        }
        startAttribute();
        mState = State::AttributeName;
        // A "=" where a name should begin is the first character of that name. Handed to
        // AttributeName it would end an empty name instead, and the text after it would be taken
        // for a value.
        if (c == '=') {
            mAttributeName += c;
            return;
        }
        step(c);
        return;
    case State::AttributeName:
        if (isBlank(c) || c == '/' || c == '>') {
            endAttributeName();
            mState = State::AfterAttributeName;
            step(c);
        } else if (c == '=') {
            endAttributeName();
            mState = State::BeforeAttributeValue;
        } else if (mAttributeName.size() <= 8) { // longer than any name kept
            mAttributeName += lower(c);
        }
        return;
    case State::AfterAttributeName:
        if (isBlank(c))
            return;
        if (c == '/') {
            mState = State::SelfClosingStartTag;
        } else if (c == '=') {
            // Reached for "id = x": the name ended at the blank, and mKept still tells where the
            // value goes.
            mState = State::BeforeAttributeValue;
        } else if (c == '>') {
            emitTag();
        } else {
            startAttribute();
            mState = State::AttributeName;
            step(c);
        }
        return;
    case State::BeforeAttributeValue:
        if (isBlank(c))
            return;
        if (c == '"' || c == '\'') {
            mQuote = c;
            mState = State::QuotedAttributeValue;
        } else if (c == '>') {
            // `<a id=>` has no value: the kept attribute ends up empty, and the tag ends here.
            endAttributeValue();
            emitTag();
        } else {
            mState = State::UnquotedAttributeValue;
            step(c);
        }
        return;
    case State::QuotedAttributeValue:
        if (c == mQuote) {
            endAttributeValue();
            mState = State::AfterQuotedAttributeValue;
        } else {
            appendValue(c);
        }
        return;
    // A slash does not end an unquoted value, so `<a id=x/>` has the id "x/" and is not
    // self-closing.
    case State::UnquotedAttributeValue:
        if (isBlank(c)) {
            endAttributeValue();
            mState = State::BeforeAttributeName;
        } else if (c == '>') {
            endAttributeValue();
            emitTag();
        } else {
            appendValue(c);
        }
        return;
    case State::AfterQuotedAttributeValue:
        if (isBlank(c)) {
            mState = State::BeforeAttributeName;
        } else if (c == '/') {
            mState = State::SelfClosingStartTag;
        } else if (c == '>') {
            emitTag();
        } else {
            // No blank is needed after a closing quote: in `id="a"name="b"` the "n" already begins
            // the next attribute.
            mState = State::BeforeAttributeName;
            step(c);
        }
        return;
    case State::SelfClosingStartTag:
        if (c == '>') {
            mTag.selfClosing = true;
            emitTag();
        } else {
            // A slash not followed directly by ">" only separates, so `<a / id=x>` still gets its
            // id.
            mState = State::BeforeAttributeName;
            step(c);
        }
        return;

    case State::MarkupDeclarationOpen: markupDeclaration(c); return;
    case State::BogusComment:
        if (c == '>')
            mState = State::Data;
        return;
    // Separate from Comment because a ">" ends the comment here after no dash or one, while
    // further on it takes two.
    case State::CommentStart:
    case State::CommentStartDash:
        if (c == '-') {
            mState = mState == State::CommentStart ? State::CommentStartDash : State::CommentEnd;
        } else if (c == '>') {
            mState = State::Data; // "<!-->" and "<!--->" end at once
        } else {
            mState = State::Comment;
            step(c);
        }
        return;
    case State::Comment:
        if (c == '-')
            mState = State::CommentEndDash;
        return;
    case State::CommentEndDash:
        mState = c == '-' ? State::CommentEnd : State::Comment;
        return;
    // Further dashes keep the end open, so "--->" closes a comment as "-->" does; "--!>" closes it
    // through CommentEndBang.
    case State::CommentEnd:
        if (c == '>')
            mState = State::Data;
        else if (c == '!')
            mState = State::CommentEndBang;
        else if (c != '-')
            mState = State::Comment;
        return;
    case State::CommentEndBang:
        mState = c == '-' ? State::CommentEndDash : c == '>' ? State::Data : State::Comment;
        return;
    // Storing goes one character past the limit on purpose: a size above MaxDoctypeLength is how
    // emitDoctype() knows that the text was cut.
    case State::Doctype:
        if (c == '>')
            emitDoctype(false);
        else if (mDoctype.size() <= MaxDoctypeLength)
            mDoctype += c;
        return;
    case State::Cdata:
        if (c == ']')
            mState = State::CdataBracket;
        return;
    case State::CdataBracket:
        mState = c == ']' ? State::CdataEnd : State::Cdata;
        return;
    // Stays here on more brackets, so that "]]]>" ends the section too.
    case State::CdataEnd:
        if (c == '>')
            mState = State::Data;
        else if (c != ']')
            mState = State::Cdata;
        return;

    case State::Text:
        if (c == '<')
            mState = State::TextLessThan;
        return;
    case State::TextLessThan:
        // Anything but a slash is read again as text, since in "<</title>" the second "<" opens
        // the end tag.
        mState = c == '/' ? State::TextEndTagOpen : State::Text;
        if (c != '/')
            step(c);
        return;
    case State::TextEndTagOpen:
    case State::ScriptEndTagOpen:
    case State::ScriptEscapedEndTagOpen: {
        // Each kind of text returns to its own state if no end tag follows, so a stray "</" inside
        // an escaped script does not lose the escape.
        const State back = mState == State::TextEndTagOpen ? State::Text
                           : mState == State::ScriptEndTagOpen ? State::Script
                                                               : State::ScriptEscaped;
        if (isAlpha(c)) {
            startTag(true);
            mState = back == State::Text ? State::TextEndTagName
                     : back == State::Script ? State::ScriptEndTagName
                                             : State::ScriptEscapedEndTagName;
        } else {
            mState = back;
        }
        step(c);
        return;
    }
    case State::TextEndTagName: endTextEndTag(c, State::Text); return;
    case State::ScriptEndTagName: endTextEndTag(c, State::Script); return;
    case State::ScriptEscapedEndTagName: endTextEndTag(c, State::ScriptEscaped); return;

    case State::Script:
        if (c == '<')
            mState = State::ScriptLessThan;
        return;
    case State::ScriptLessThan:
        if (c == '/') {
            mState = State::ScriptEndTagOpen;
        } else if (c == '!') {
            mState = State::ScriptEscapeStart;
        } else {
            mState = State::Script;
            step(c);
        }
        return;
    // Only the full "<!--" escapes a script. Its two dashes lead straight to
    // ScriptEscapedDashDash, so the ">" of "<!-->" ends the escape again.
    case State::ScriptEscapeStart:
    case State::ScriptEscapeStartDash:
        if (c == '-') {
            mState = mState == State::ScriptEscapeStart ? State::ScriptEscapeStartDash : State::ScriptEscapedDashDash;
        } else {
            mState = State::Script;
            step(c);
        }
        return;
    // After "<!--" a "</script>" still ends the script, but a "<script" makes the next "</script>"
    // count as text. "-->" returns to the plain script state.
    case State::ScriptEscaped:
    case State::ScriptEscapedDash:
    case State::ScriptEscapedDashDash:
        if (c == '-')
            mState = mState == State::ScriptEscaped ? State::ScriptEscapedDash : State::ScriptEscapedDashDash;
        else if (c == '<')
            mState = State::ScriptEscapedLessThan;
        else if (c == '>' && mState == State::ScriptEscapedDashDash)
            mState = State::Script;
        else
            mState = State::ScriptEscaped;
        return;
    case State::ScriptEscapedLessThan:
        if (c == '/') {
            mState = State::ScriptEscapedEndTagOpen;
        } else if (isAlpha(c)) {
            mBuffer.clear();
            mState = State::ScriptDoubleEscapeStart;
            step(c);
        } else {
            mState = State::ScriptEscaped;
            step(c);
        }
        return;
    // Both states compare a tag name with "script": one after "<" on the way into the double
    // escape, one after "</" on the way out. The buffer stops at 8 letters, enough to tell a
    // longer name from "script".
    case State::ScriptDoubleEscapeStart:
    case State::ScriptDoubleEscapeEnd: {
        const bool starting = mState == State::ScriptDoubleEscapeStart;
        if (isBlank(c) || c == '/' || c == '>') {
            const bool script = mBuffer == "script";
            // Entering with "script" or leaving with another name gives the double escape;
            // entering with another name or leaving with "script" gives the single one. So after
            // "<!--<script>" a "</b>" changes nothing, while "</script>" returns to ScriptEscaped,
            // where a second "</script>" ends the element.
            mState = starting == script ? State::ScriptDoubleEscaped : State::ScriptEscaped;
        } else if (isAlpha(c)) {
            if (mBuffer.size() < 8)
                mBuffer += lower(c);
        } else {
            mState = starting ? State::ScriptEscaped : State::ScriptDoubleEscaped;
            step(c);
        }
        return;
    }
    case State::ScriptDoubleEscaped:
    case State::ScriptDoubleEscapedDash:
    case State::ScriptDoubleEscapedDashDash:
        if (c == '-')
            mState = mState == State::ScriptDoubleEscaped ? State::ScriptDoubleEscapedDash
                                                          : State::ScriptDoubleEscapedDashDash;
        else if (c == '<')
            mState = State::ScriptDoubleEscapedLessThan;
        else if (c == '>' && mState == State::ScriptDoubleEscapedDashDash)
            mState = State::Script;
        else
            mState = State::ScriptDoubleEscaped;
        return;
    case State::ScriptDoubleEscapedLessThan:
        if (c == '/') {
            // The buffer still holds the name that led into the double escape and must be emptied
            // before the closing name is gathered.
            mBuffer.clear();
            mState = State::ScriptDoubleEscapeEnd;
        } else {
            mState = State::ScriptDoubleEscaped;
            step(c);
        }
        return;
    case State::PlainText: return;
    }
}

} // namespace webloom
