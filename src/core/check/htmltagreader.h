#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace webloom {

// A start or end tag as far as it decides which elements a page holds and
// which of them a "#fragment" reaches.
struct HtmlTag {
    bool end = false;
    bool selfClosing = false;
    bool closesText = false; // the end tag of a script, style, title, ... whose text it ends
    std::string name;        // in lower case (at most MaxNameLength bytes of it)
    std::optional<std::string> id;       // the first id attribute, its references replaced
    std::optional<std::string> nameAttribute;
    std::optional<std::string> encoding; // of MathML's annotation-xml
    bool hasFontLook = false;            // a color, face or size attribute
};

struct HtmlDoctype {
    std::string name;
    std::optional<std::string> publicId;
    std::optional<std::string> systemId;
    bool forceQuirks = false;
};

// What the tag reader finds, as it finds it.
class HtmlTagSink {
public:
    virtual void startTag(const HtmlTag& tag) = 0;
    virtual void endTag(const HtmlTag& tag) = 0;
    virtual void doctype(const HtmlDoctype& doctype) = 0;
    // Text outside tags; called only while textWanted() says so.
    virtual void text(bool hasNonBlank) = 0;

protected:
    ~HtmlTagSink() = default;
};

// How the text after a start tag is read (chosen by whoever builds the
// tree, as a browser's tree builder tells its tokenizer).
enum class HtmlTextKind { Markup, RawText, EscapableRawText, ScriptText, PlainText };

// A browser's HTML tokenizer, fed piece by piece, that keeps only the tags'
// names and the few attributes HtmlTag holds: the work and memory grow with
// neither the depth of the markup nor the count of its tags.
class HtmlTagReader {
public:
    static constexpr std::size_t MaxNameLength = 256;
    // Values of kept attributes longer than this are dropped: no link names
    // a fragment that long.
    static constexpr std::size_t MaxValueLength = 64 * 1024;

    explicit HtmlTagReader(HtmlTagSink& sink) : mSink(sink) {}

    void feed(std::string_view text);
    // The end of the file: a tag not closed by then is no tag.
    void finish();

    // From the start tag just reported on: how its text is read.
    void readTextAs(HtmlTextKind kind, std::string_view endTagName);
    // Whether "<![CDATA[" opens a CDATA section (inside SVG and MathML).
    void setCdataAllowed(bool allowed) { mCdataAllowed = allowed; }
    // Whether the sink wants text() calls.
    void setTextWanted(bool wanted) { mTextWanted = wanted; }

private:
    enum class State : std::uint8_t {
        Data, TagOpen, EndTagOpen, TagName,
        Text, TextLessThan, TextEndTagOpen, TextEndTagName, // raw and escapable raw text
        Script, ScriptLessThan, ScriptEndTagOpen, ScriptEndTagName, ScriptEscapeStart, ScriptEscapeStartDash,
        ScriptEscaped, ScriptEscapedDash, ScriptEscapedDashDash, ScriptEscapedLessThan, ScriptEscapedEndTagOpen,
        ScriptEscapedEndTagName, ScriptDoubleEscapeStart, ScriptDoubleEscaped, ScriptDoubleEscapedDash,
        ScriptDoubleEscapedDashDash, ScriptDoubleEscapedLessThan, ScriptDoubleEscapeEnd,
        PlainText,
        BeforeAttributeName, AttributeName, AfterAttributeName, BeforeAttributeValue, QuotedAttributeValue,
        UnquotedAttributeValue, AfterQuotedAttributeValue, SelfClosingStartTag,
        MarkupDeclarationOpen, BogusComment, CommentStart, CommentStartDash, Comment, CommentEndDash, CommentEnd,
        CommentEndBang, Doctype, Cdata, CdataBracket, CdataEnd,
    };

    void step(char c);
    void startTag(bool end);
    void emitTag();
    void startAttribute();
    void endAttributeName();
    void endAttributeValue();
    void appendName(char c);
    void appendValue(char c);
    bool appropriateEndTag() const;
    void endTextEndTag(char c, State textState);
    void markupDeclaration(char c);
    void emitDoctype(bool atEnd);
    void textChar(char c);

    HtmlTagSink& mSink;
    State mState = State::Data;
    bool mCdataAllowed = false;
    bool mTextWanted = true;
    HtmlTag mTag;
    std::string mTextEndTag;       // the name that ends the current text
    std::string mBuffer;           // the tokenizer's temporary buffer (names after "</", the markup declaration)
    std::string mAttributeName;
    enum class Kept : std::uint8_t { None, Id, Name, Encoding } mKept = Kept::None;
    std::string mValue;
    bool mValueTooLong = false;
    std::string mDoctype;
    char mQuote = 0;
    bool mPendingCr = false;
};

} // namespace webloom
