/*
 * Collects the ids and the names of a elements that a link into an HTML page can point at, and
 * tells whether the page is read in quirks mode. HtmlTagReader cuts the bytes into doctypes, tags
 * and text and hands them to AnchorCollector, which follows the browser's tree far enough to know
 * which start tags become elements. The collector calls back into the reader to say how to read
 * what follows. Pieces go in through feed in page order, and finish, called once after the last,
 * moves the result out. readHtmlFileAnchors does this for a file on disk.
 */
#include "core/check/htmlanchors.h"

#include "core/check/htmlelements.h"
#include "core/check/htmltagreader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

// 64 MiB, or 67,108,864 bytes; a file of exactly this size is still read.
constexpr off_t MaxHtmlFileSize = 64 * 1024 * 1024;

// Folds A to Z only, so the result does not hang on the locale and bytes above 0x7F must match
// exactly.
bool startsWithIgnoringCase(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(start[i]))
            return false;
    }
    return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && startsWithIgnoringCase(a, b);
}

// Whether a doctype puts the browser in quirks mode (limited quirks is no
// quirks here: it matches names with regard to case).
bool isQuirksDoctype(const HtmlDoctype& doctype)
{
    // Each entry stops before the language, so that "-//W3C//DTD HTML 3.2//EN" is matched by its
    // start "-//W3C//DTD HTML 3.2//".
    static constexpr std::array<std::string_view, 55> QuirksPublicStarts = {
        "+//Silmaril//dtd html Pro v0r11 19970101//",
        "-//AS//DTD HTML 3.0 asWedit + extensions//",
        "-//AdvaSoft Ltd//DTD HTML 3.0 asWedit + extensions//",
        "-//IETF//DTD HTML 2.0 Level 1//",
        "-//IETF//DTD HTML 2.0 Level 2//",
        "-//IETF//DTD HTML 2.0 Strict Level 1//",
        "-//IETF//DTD HTML 2.0 Strict Level 2//",
        "-//IETF//DTD HTML 2.0 Strict//",
        "-//IETF//DTD HTML 2.0//",
        "-//IETF//DTD HTML 2.1E//",
        "-//IETF//DTD HTML 3.0//",
        "-//IETF//DTD HTML 3.2 Final//",
        "-//IETF//DTD HTML 3.2//",
        "-//IETF//DTD HTML 3//",
        "-//IETF//DTD HTML Level 0//",
        "-//IETF//DTD HTML Level 1//",
        "-//IETF//DTD HTML Level 2//",
        "-//IETF//DTD HTML Level 3//",
        "-//IETF//DTD HTML Strict Level 0//",
        "-//IETF//DTD HTML Strict Level 1//",
        "-//IETF//DTD HTML Strict Level 2//",
        "-//IETF//DTD HTML Strict Level 3//",
        "-//IETF//DTD HTML Strict//",
        "-//IETF//DTD HTML//",
        "-//Metrius//DTD Metrius Presentational//",
        "-//Microsoft//DTD Internet Explorer 2.0 HTML Strict//",
        "-//Microsoft//DTD Internet Explorer 2.0 HTML//",
        "-//Microsoft//DTD Internet Explorer 2.0 Tables//",
        "-//Microsoft//DTD Internet Explorer 3.0 HTML Strict//",
        "-//Microsoft//DTD Internet Explorer 3.0 HTML//",
        "-//Microsoft//DTD Internet Explorer 3.0 Tables//",
        "-//Netscape Comm. Corp.//DTD HTML//",
        "-//Netscape Comm. Corp.//DTD Strict HTML//",
        "-//O'Reilly and Associates//DTD HTML 2.0//",
        "-//O'Reilly and Associates//DTD HTML Extended 1.0//",
        "-//O'Reilly and Associates//DTD HTML Extended Relaxed 1.0//",
        "-//SQ//DTD HTML 2.0 HoTMetaL + extensions//",
        "-//SoftQuad Software//DTD HoTMetaL PRO 6.0::19990601::extensions to HTML 4.0//",
        "-//SoftQuad//DTD HoTMetaL PRO 4.0::19971010::extensions to HTML 4.0//",
        "-//Spyglass//DTD HTML 2.0 Extended//",
        "-//Sun Microsystems Corp.//DTD HotJava HTML//",
        "-//Sun Microsystems Corp.//DTD HotJava Strict HTML//",
        "-//W3C//DTD HTML 3 1995-03-24//",
        "-//W3C//DTD HTML 3.2 Draft//",
        "-//W3C//DTD HTML 3.2 Final//",
        "-//W3C//DTD HTML 3.2//",
        "-//W3C//DTD HTML 3.2S Draft//",
        "-//W3C//DTD HTML 4.0 Frameset//",
        "-//W3C//DTD HTML 4.0 Transitional//",
        "-//W3C//DTD HTML Experimental 19960712//",
        "-//W3C//DTD HTML Experimental 970421//",
        "-//W3C//DTD W3 HTML//",
        "-//W3O//DTD W3 HTML 3.0//",
        "-//WebTechs//DTD Mozilla HTML 2.0//",
        "-//WebTechs//DTD Mozilla HTML//",
    };
    if (doctype.forceQuirks || doctype.name != "html")
        return true;
    if (doctype.systemId &&
        equalsIgnoringCase(*doctype.systemId, "http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd"))
        return true;
    if (!doctype.publicId)
        return false;
    const std::string_view publicId = *doctype.publicId;
    if (equalsIgnoringCase(publicId, "-//W3O//DTD W3 HTML Strict 3.0//EN//") ||
        equalsIgnoringCase(publicId, "-/W3C/DTD HTML 4.0 Transitional/EN") || equalsIgnoringCase(publicId, "HTML"))
        return true;
    for (const std::string_view start : QuirksPublicStarts)
        if (startsWithIgnoringCase(publicId, start))
            return true;
    // These two depend on the system id: with one they give limited quirks, which count as none
    // here; without one, full quirks.
    return !doctype.systemId && (startsWithIgnoringCase(publicId, "-//W3C//DTD HTML 4.01 Frameset//") ||
                                 startsWithIgnoringCase(publicId, "-//W3C//DTD HTML 4.01 Transitional//"));
}

using htmlelements::has;
using htmlelements::Tag;
using htmlelements::tagOf;

// Names turned into numbers at compile time, to be compared and used as indexes below. A name that
// tagOf does not know gives 0.
constexpr Tag A = tagOf("a"), AnnotationXml = tagOf("annotation-xml"), Body = tagOf("body"), Br = tagOf("br"),
              Dd = tagOf("dd"), Desc = tagOf("desc"), Dt = tagOf("dt"), Font = tagOf("font"),
              ForeignObject = tagOf("foreignobject"), Form = tagOf("form"), Frame = tagOf("frame"),
              Frameset = tagOf("frameset"), Head = tagOf("head"), Html = tagOf("html"), Li = tagOf("li"),
              Malignmark = tagOf("malignmark"), Math = tagOf("math"), Mglyph = tagOf("mglyph"), Mi = tagOf("mi"),
              Mn = tagOf("mn"), Mo = tagOf("mo"), Ms = tagOf("ms"), Mtext = tagOf("mtext"),
              Noframes = tagOf("noframes"), Noscript = tagOf("noscript"), Ol = tagOf("ol"),
              Optgroup = tagOf("optgroup"), Option = tagOf("option"), P = tagOf("p"), Plaintext = tagOf("plaintext"),
              Script = tagOf("script"), Select = tagOf("select"), Svg = tagOf("svg"), Table = tagOf("table"), Tbody = tagOf("tbody"),
              Td = tagOf("td"), Template = tagOf("template"), Textarea = tagOf("textarea"), Tfoot = tagOf("tfoot"),
              Th = tagOf("th"), Thead = tagOf("thead"), Title = tagOf("title"), Tr = tagOf("tr"), Ul = tagOf("ul"),
              Hr = tagOf("hr"), Input = tagOf("input"), Keygen = tagOf("keygen"), Caption = tagOf("caption");

// Names no table knows, by a hash of the name.
std::uint64_t nameKey(std::string_view name, bool foreign)
{
    // Two starting values keep a name's HTML and foreign elements apart in the one map they share.
    // The map holds no names, so an equal key is taken for an equal name.
    std::uint64_t hash = foreign ? 0x9E3779B97F4A7C15ull : 0xCBF29CE484222325ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return hash;
}

// A start or end tag, its name looked up once.
struct TagName {
    // The name is a view of the reader's tag and must not outlive it; an open element therefore
    // keeps the number or the key instead.
    Tag tag;
    std::string_view name;
    explicit TagName(std::string_view n) : tag(tagOf(n)), name(n) {}
};

// Builds as much of the browser's tree as decides which start tags become
// elements: the open elements (up to a depth), SVG and MathML, tables,
// templates, the form and the frameset. Each tag costs the same whatever the
// depth: every lookup of an open element goes through an index of the
// topmost one by name, and nothing walks the open elements.
class AnchorCollector final : public HtmlTagSink {
public:
    explicit AnchorCollector(HtmlTagReader& reader) : mReader(reader)
    {
        // With the html element at index 0, an index of 0 can mean "not open", and mOpen.back() is
        // valid from the start.
        mOpen.push_back({});
        mTopKnown.fill(0);
    }

    HtmlAnchors anchors() &&
    {
        HtmlAnchors anchors;
        anchors.quirksMode = mQuirks || !mModeKnown; // an empty file is read in quirks mode
        anchors.ids = std::move(mIds);
        anchors.names = std::move(mNames);
        return anchors;
    }

    void doctype(const HtmlDoctype& doctype) override
    {
        // A doctype counts only before any tag or non-blank text, and only the first, since each
        // of these settles the mode.
        if (!mModeKnown)
            setQuirks(isQuirksDoctype(doctype));
    }

    void text(bool hasNonBlank) override
    {
        if (!hasNonBlank)
            return;
        if (!mModeKnown)
            setQuirks(true);
        // Runs before the next test: startBody changes the phase, so the text that opens the body
        // also ends the frameset chance.
        if (mPhase == Phase::BeforeBody)
            startBody();
        if (mPhase == Phase::InBody)
            endFramesetChance();
    }

    void startTag(const HtmlTag& tag) override
    {
        if (!mModeKnown)
            setQuirks(true);
        const TagName name(tag.name);
        // A reference into mOpen: a push or pop may leave it dangling, so it is not used after
        // leaveForeign, and insertForeign gets its math flag by value.
        const Open& current = mOpen.back();
        if (current.foreign && !takesHtml(current, name.tag)) {
            if (!isBreakout(tag, name.tag)) {
                insertForeign(tag, name, current.math);
                followCurrent();
                return;
            }
            leaveForeign();
        }
        htmlStartTag(tag, name);
        followCurrent();
    }

    void endTag(const HtmlTag& tag) override
    {
        if (!mModeKnown)
            setQuirks(true);
        if (tag.closesText)
            return; // the element was never opened here: its text was read whole
        const TagName name(tag.name);
        if (mOpen.back().foreign) {
            if (name.tag == Br || name.tag == P) {
                leaveForeign();
            } else if (const std::uint32_t match = topmost(name, true); match > mTopHtml) {
                // The match lies above the nearest HTML element, so it is closed as foreign: with
                // div at 1, svg at 2 and g at 3, an svg end tag pops down to two entries, taking g
                // along. Without such a match the HTML rules below decide.
                popTo(match);
                followCurrent();
                return;
            }
        }
        htmlEndTag(name);
        followCurrent();
    }

private:
    // Phases go only forward. InBody can still turn to InFrameset, through replaceBodyByFrameset,
    // while the frameset chance lasts.
    enum class Phase : std::uint8_t { BeforeBody, InBody, InFrameset, AfterFrameset };

    // Each entry keeps the index values from before its push, so that pop restores them at once.
    // The previousSameName links chain the open elements of one name.
    struct Open {
        std::uint64_t key = 0; // of a name no table knows
        std::uint32_t previousSameName = 0;
        std::uint32_t previousHtml = 0;
        std::uint32_t previousScope = 0; // the scope's boundary below this one
        std::uint32_t previousTableScope = 0;
        Tag tag = 0;
        bool foreign = false;
        bool math = false;
        bool htmlInside = false; // an HTML integration point: foreignObject, desc, title, some annotation-xml
        bool mathText = false;   // mi, mo, mn, ms, mtext
    };
    // Deeper than this, elements are not kept as open: their ids still
    // count, but the tags below them are read as if at this depth.
    static constexpr std::size_t MaxOpen = 1 << 18;

    HtmlTagReader& mReader;
    std::vector<Open> mOpen; // [0] stands for the html element
    // The index of the topmost open element by name: known HTML names, then
    // the same names in SVG or MathML, then any other name by its key.
    std::array<std::uint32_t, 2 * 256> mTopKnown;
    std::unordered_map<std::uint64_t, std::uint32_t> mTopOther;
    std::uint32_t mTopHtml = 0;
    std::uint32_t mTopScope = 0;
    std::uint32_t mTopTableScope = 0;
    Phase mPhase = Phase::BeforeBody;
    bool mModeKnown = false;
    bool mQuirks = false;
    // mHeadMade stays true once a head was seen or implied, so that a second one is dropped;
    // mInHead ends with the head.
    bool mHeadMade = false;
    bool mInHead = false;
    bool mHtmlHasId = false;
    bool mBodyHasId = false;
    std::string mHtmlId;
    bool mFormOpen = false; // the browser's form element pointer is set
    // The browser's frameset-ok flag: until text or one of some elements
    // comes, a frameset start tag takes the place of the body, and what the
    // body held so far is gone.
    bool mFramesetOk = true;
    // Lengths of mIds and mNames when the body began, to which replaceBodyByFrameset cuts them
    // back.
    std::size_t mIdsBeforeBody = 0;
    std::size_t mNamesBeforeBody = 0;
    // The sets turn away repeated values; the vectors hold each value once, in the order it was
    // kept.
    std::unordered_set<std::string> mSeenIds;
    std::unordered_set<std::string> mSeenNames;
    std::vector<std::string> mIds;
    std::vector<std::string> mNames;

    void setQuirks(bool quirks)
    {
        mModeKnown = true;
        mQuirks = quirks;
        wantText();
    }

    void wantText()
    {
        // Text is asked for only while it can still change the mode, the phase or mFramesetOk, so
        // this must run again after a change to them that alters the answer.
        mReader.setTextWanted(!mModeKnown || mPhase == Phase::BeforeBody ||
                              (mPhase == Phase::InBody && mFramesetOk));
    }

    void endFramesetChance()
    {
        mFramesetOk = false;
        wantText();
    }

    // A frameset start tag while the body may still give way to one.
    void replaceBodyByFrameset()
    {
        popTo(1);
        // The values must leave the sets before the vectors are cut, or the same id in the
        // frameset would be taken for a repeat and lost.
        for (std::size_t i = mIdsBeforeBody; i < mIds.size(); ++i)
            mSeenIds.erase(mIds[i]);
        for (std::size_t i = mNamesBeforeBody; i < mNames.size(); ++i)
            mSeenNames.erase(mNames[i]);
        mIds.resize(mIdsBeforeBody);
        mNames.resize(mNamesBeforeBody);
        // An id the html element got after the body began was just cut off and is put back; one
        // from before is still in the set, so insert fails and it is not doubled.
        if (mHtmlHasId && mSeenIds.insert(mHtmlId).second)
            mIds.push_back(mHtmlId); // the html element stays
        mBodyHasId = false;
        mPhase = Phase::InFrameset;
        wantText();
    }

    void startBody()
    {
        mPhase = Phase::InBody;
        mHeadMade = true;
        mInHead = false;
        mIdsBeforeBody = mIds.size();
        mNamesBeforeBody = mNames.size();
        wantText();
    }

    void keep(const HtmlTag& tag, bool html, Tag name)
    {
        // Ids count on any element kept, names only on an HTML a; an a in SVG adds its id alone.
        if (tag.id && mSeenIds.insert(*tag.id).second)
            mIds.push_back(*tag.id);
        if (html && name == A && tag.nameAttribute && mSeenNames.insert(*tag.nameAttribute).second)
            mNames.push_back(*tag.nameAttribute);
    }

    std::uint32_t& topSlot(Tag tag, std::uint64_t key, bool foreign)
    {
        if (tag != 0)
            return mTopKnown[tag + (foreign ? 256u : 0u)];
        return mTopOther[key];
    }
    std::uint32_t topmost(const TagName& name, bool foreign) const
    {
        if (name.tag != 0)
            return mTopKnown[name.tag + (foreign ? 256u : 0u)];
        const auto found = mTopOther.find(nameKey(name.name, foreign));
        return found == mTopOther.end() ? 0 : found->second;
    }
    std::uint32_t topmost(Tag tag) const { return mTopKnown[tag]; }
    bool inScope(const TagName& name) const
    {
        const std::uint32_t at = topmost(name, false);
        // Equal is in scope as well, since the boundary element itself can be closed. With a
        // boundary at 4, an element at 2 is out of reach and one at 4 or 5 is not.
        return at != 0 && at >= mTopScope;
    }
    bool inTableScope(Tag tag) const { return topmost(tag) != 0 && topmost(tag) >= mTopTableScope; }
    // A template hides a table it stands in, so the nearer of the two decides; with neither open
    // both are 0 and the answer is no.
    bool inTable() const { return topmost(Table) > topmost(Template); }
    bool inTemplate() const { return topmost(Template) != 0; }
    bool inSelect() const { return topmost(Select) != 0 && topmost(Select) > topmost(Template); }

    void push(const TagName& name, bool foreign, bool math = false, bool htmlInside = false)
    {
        if (mOpen.size() >= MaxOpen)
            return;
        Open open;
        open.tag = name.tag;
        open.key = name.tag == 0 ? nameKey(name.name, foreign) : 0;
        open.foreign = foreign;
        open.math = math;
        open.htmlInside = htmlInside;
        open.mathText = math && (name.tag == Mi || name.tag == Mo || name.tag == Mn || name.tag == Ms || name.tag == Mtext);
        const bool scopeBoundary = foreign ? open.mathText || htmlInside || (math && name.tag == AnnotationXml)
                                           : has(name.tag, htmlelements::ScopeBoundary);
        const bool tableScopeBoundary = !foreign && (name.tag == Table || name.tag == Template);
        const auto index = static_cast<std::uint32_t>(mOpen.size());
        std::uint32_t& top = topSlot(open.tag, open.key, foreign);
        // The old top is saved before it is overwritten. With div elements at 1 and 3, the second
        // stores 1 and the slot becomes 3; popping it sets the slot back to 1.
        open.previousSameName = top;
        top = index;
        open.previousHtml = mTopHtml;
        if (!foreign)
            mTopHtml = index;
        open.previousScope = mTopScope;
        if (scopeBoundary)
            mTopScope = index;
        open.previousTableScope = mTopTableScope;
        if (tableScopeBoundary)
            mTopTableScope = index;
        mOpen.push_back(open);
    }

    void pop()
    {
        // Entry 0 stays, so mOpen.back() can be used without a test.
        if (mOpen.size() <= 1)
            return;
        const Open open = mOpen.back();
        mOpen.pop_back();
        // The last open element of an unknown name takes its map entry with it, so the map grows
        // with the depth and not with the names seen.
        if (open.tag == 0 && open.previousSameName == 0)
            mTopOther.erase(open.key);
        else
            topSlot(open.tag, open.key, open.foreign) = open.previousSameName;
        mTopHtml = open.previousHtml;
        mTopScope = open.previousScope;
        mTopTableScope = open.previousTableScope;
    }

    void popTo(std::uint32_t index)
    {
        // The element at index is closed too. Index 0 means that it was not open, and then nothing
        // is popped.
        while (index != 0 && mOpen.size() > index)
            pop();
    }

    // Closes the topmost open HTML element tag when it lies above below.
    void closeAbove(Tag tag, std::uint32_t below)
    {
        if (const std::uint32_t at = topmost(tag); at > below)
            popTo(at);
    }

    void leaveForeign()
    {
        // Stops at an integration point as well as at HTML, for tags inside one are read as HTML.
        // Entry 0 is not foreign, which ends the loop at the latest.
        while (mOpen.back().foreign && !mOpen.back().htmlInside && !mOpen.back().mathText)
            pop();
    }

    // CDATA sections exist only in SVG and MathML, so the reader is told again after each tag that
    // may change the current element.
    void followCurrent() { mReader.setCdataAllowed(mOpen.back().foreign); }

    // Whether a start tag inside a foreign element is read as HTML.
    static bool takesHtml(const Open& current, Tag tag)
    {
        if (current.htmlInside)
            return true;
        if (current.mathText)
            return tag != Mglyph && tag != Malignmark;
        return current.math && current.tag == AnnotationXml && tag == Svg;
    }

    static bool isBreakout(const HtmlTag& tag, Tag name)
    {
        return name == Font ? tag.hasFontLook : has(name, htmlelements::Breakout);
    }

    void insertForeign(const HtmlTag& tag, const TagName& name, bool math)
    {
        keep(tag, false, name.tag);
        // In foreign content the closing slash counts, so the element holds nothing and is not
        // pushed.
        if (tag.selfClosing)
            return;
        bool htmlInside = false;
        if (math && name.tag == AnnotationXml && tag.encoding)
            htmlInside = equalsIgnoringCase(*tag.encoding, "text/html") ||
                         equalsIgnoringCase(*tag.encoding, "application/xhtml+xml");
        if (!math)
            htmlInside = name.tag == ForeignObject || name.tag == Desc || name.tag == Title;
        push(name, true, math, htmlInside);
    }

    void htmlStartTag(const HtmlTag& tag, const TagName& name)
    {
        const Tag t = name.tag;
        if (t == Html) {
            // Only the first html tag with an id gives one; it is remembered apart for
            // replaceBodyByFrameset.
            if (tag.id && !mHtmlHasId && !inTemplate()) {
                mHtmlHasId = true;
                mHtmlId = *tag.id;
                keep(tag, true, t);
            }
            return;
        }
        if (mPhase == Phase::InFrameset || mPhase == Phase::AfterFrameset) {
            framesetStartTag(tag, name);
            return;
        }
        if (mPhase == Phase::BeforeBody) {
            if (t == Head) {
                if (!mHeadMade) {
                    mHeadMade = mInHead = true;
                    keep(tag, true, t);
                }
                return;
            }
            if (!mHeadMade)
                mHeadMade = mInHead = true;
            if (t == Noscript && topmost(Noscript) != 0)
                return; // a noscript in the head holds no other
            if (t == Frameset) {
                mPhase = Phase::InFrameset;
                mReader.setTextWanted(false);
                keep(tag, true, t);
                push(name, false);
                return;
            }
            // A noscript after the head's end opens the body, while inside the head it does not.
            if (!has(t, htmlelements::HeadContent) && !(t == Noscript && mInHead))
                startBody();
        }
        // False means that the tag has been dealt with; script and template come back true and go
        // on as usual.
        if (inSelect() && !selectStartTag(tag, name))
            return;
        if (t == Body) {
            endFramesetChance();
            if (tag.id && !mBodyHasId && !inTemplate()) {
                mBodyHasId = true;
                keep(tag, true, t);
            }
            return;
        }
        if (t == Frameset && mFramesetOk && !inTemplate()) {
            replaceBodyByFrameset();
            keep(tag, true, t);
            push(name, false);
            return;
        }
        if (t == Head || t == Frame || t == Frameset)
            return; // after the body has begun
        if (has(t, htmlelements::TablePart) && !inTable() && !inTemplate())
            return; // table parts outside a table
        if (t == Form) {
            if (mFormOpen && !inTemplate())
                return;
            if (!inTemplate())
                mFormOpen = true;
        }
        // Keeping waits until the tests above have dropped the tags that make no element, or their
        // ids would count.
        keep(tag, true, t);
        if (has(t, htmlelements::EndsFramesetChance) && mFramesetOk)
            endFramesetChance();

        if (t == Svg || t == Math) {
            if (!tag.selfClosing)
                push(name, true, t == Math);
            return;
        }
        // The content is read as text, so an id written inside a script or a textarea is not
        // collected. These elements are not pushed, and endTag passes over their end tags by
        // closesText.
        if (t == Script)
            mReader.readTextAs(HtmlTextKind::ScriptText, name.name);
        else if (has(t, htmlelements::RawText))
            mReader.readTextAs(HtmlTextKind::RawText, name.name);
        else if (t == Textarea || t == Title)
            mReader.readTextAs(HtmlTextKind::EscapableRawText, name.name);
        else if (t == Plaintext)
            mReader.readTextAs(HtmlTextKind::PlainText, name.name);
        if (t == Script || t == Textarea || t == Title || t == Plaintext || has(t, htmlelements::RawText) ||
            has(t, htmlelements::Void))
            return; // holds no elements
        // Must come before the push, or a new li would lie inside the one it ends.
        closeImplied(t);
        push(name, false);
    }

    // A select holds only options, option groups, rulings, scripts and
    // templates; false when the tag is dealt with here.
    bool selectStartTag(const HtmlTag& tag, const TagName& name)
    {
        const Tag t = name.tag;
        const bool tablePart = t == Caption || t == Table || t == Tbody || t == Tfoot || t == Thead || t == Tr ||
                               t == Td || t == Th;
        if (t == Input || t == Keygen || t == Textarea || t == Select || (tablePart && inTable())) {
            popTo(topmost(Select)); // the select ends here; the tag, but for another select, counts after it
            if (t != Select)
                htmlStartTag(tag, name);
            return false;
        }
        if (t == Option || t == Optgroup || t == Hr) {
            // Each of option, optgroup and hr ends an open option; the last two also end an
            // optgroup. The foreign test is needed because a name has the same number in SVG.
            if (mOpen.back().tag == Option && !mOpen.back().foreign)
                pop();
            if (t != Option && mOpen.back().tag == Optgroup && !mOpen.back().foreign)
                pop();
            keep(tag, true, t);
            if (t != Hr)
                push(name, false);
            return false;
        }
        // Other tags in a select are dropped here, and their ids with them.
        return t == Script || t == Template;
    }

    // The elements a start tag ends without an end tag of theirs, so that
    // long tables, lists and paragraphs do not pile up open elements.
    void closeImplied(Tag t)
    {
        // Parts are closed only down to the nearest table. With a table at 1, tr at 2, td at 3 and
        // a table at 4, a new tr finds the td at 3, below 4, and leaves the outer cell open.
        const std::uint32_t table = topmost(Table);
        if (t == Td || t == Th || t == Tr || t == Tbody || t == Thead || t == Tfoot) {
            closeAbove(Td, table);
            closeAbove(Th, table);
            if (t != Td && t != Th)
                closeAbove(Tr, table);
            if (t == Tbody || t == Thead || t == Tfoot)
                for (const Tag part : {Tbody, Thead, Tfoot})
                    closeAbove(part, table);
        } else if (t == Li) {
            // The bound is the innermost list or scope: with ul at 1, li at 2 and ul at 3, a new
            // li leaves the outer one open, as 2 is not above 3.
            closeAbove(Li, std::max({mTopScope, topmost(Ol), topmost(Ul)}));
        } else if (t == Dd || t == Dt) {
            closeAbove(Dd, mTopScope);
            closeAbove(Dt, mTopScope);
        } else if ((t == Option || t == Optgroup || t == A) && mOpen.size() - 1 == topmost(t == A ? A : Option)) {
            // Closed only as the current element. With nothing open both sides of the test are 0,
            // and pop then keeps entry 0.
            pop();
        }
        // Comes last, because the closings above may already have taken the paragraph with them.
        if (has(t, htmlelements::ClosesParagraph) && topmost(P) != 0 && topmost(P) >= mTopScope)
            popTo(topmost(P));
    }

    void framesetStartTag(const HtmlTag& tag, const TagName& name)
    {
        if (name.tag == Noframes) {
            keep(tag, true, name.tag);
            mReader.readTextAs(HtmlTextKind::RawText, name.name);
        } else if (mPhase == Phase::InFrameset && (name.tag == Frameset || name.tag == Frame)) {
            keep(tag, true, name.tag);
            if (name.tag == Frameset && !tag.selfClosing)
                push(name, false);
        }
    }

    void htmlEndTag(const TagName& name)
    {
        const Tag t = name.tag;
        if (mPhase == Phase::InFrameset) {
            if (t == Frameset && topmost(Frameset) != 0) {
                popTo(topmost(Frameset));
                // Framesets nest; the phase ends only when the outermost is closed.
                if (topmost(Frameset) == 0)
                    mPhase = Phase::AfterFrameset;
            }
            return;
        }
        if (mPhase == Phase::AfterFrameset)
            return;
        if (mPhase == Phase::BeforeBody) {
            if (t == Head) {
                mHeadMade = true;
                mInHead = false;
                return;
            }
            if (t == Template && inTemplate()) {
                popTo(topmost(Template));
                return;
            }
            if (t != Body && t != Html && t != Br)
                return; // before the body, other end tags are dropped
            startBody();
        }
        if (t == Br && mFramesetOk)
            endFramesetChance(); // read as <br>
        if (inSelect()) {
            const bool tablePart = t == Caption || t == Table || t == Tbody || t == Tfoot || t == Thead || t == Tr ||
                                   t == Td || t == Th;
            if (t == Select || (tablePart && inTable() && inTableScope(t)))
                popTo(topmost(Select));
            else if ((t == Option || t == Optgroup) && mOpen.back().tag == t && !mOpen.back().foreign)
                pop();
            else if (t == Template)
                popTo(topmost(Template));
            // A table end tag has closed the select and now goes on to close its own element; for
            // anything else the work is done.
            if (!tablePart || !inTable() || !inTableScope(t))
                return;
        }
        if (t == Form) {
            // The pointer is cleared even when the form itself is out of scope, so that a later
            // form start tag counts again.
            if (!inTemplate())
                mFormOpen = false;
            if (inScope(name))
                popTo(topmost(Form));
        } else if (t == Template) {
            popTo(topmost(Template));
        } else if (has(t, htmlelements::TablePart) || t == Table) {
            // Table tags go by the table scope, which just a table or a template bounds, so cells
            // in between do not hold them back.
            if (inTableScope(t))
                popTo(topmost(t));
        } else if (t != Br && t != Body && t != Html && inScope(name)) {
            // End tags of body and html do not come here and close nothing, so elements after them
            // still count.
            popTo(topmost(name, false));
        }
    }
};

} // namespace

HtmlAnchors readHtmlAnchors(std::string_view html)
{
    HtmlAnchorReader reader;
    reader.feed(html);
    return std::move(reader).finish();
}

struct HtmlAnchorReader::Parts {
    // tags is declared first and thus constructed first, from a reference to a collector that does
    // not exist yet; the reader may only store it at that point. The collector in turn gets a
    // finished reader.
    Parts() : collector(tags) {}
    // The collector is told of each tag by the reader and tells it how to
    // read on: each holds the other.
    HtmlTagReader tags{collector};
    AnchorCollector collector;
};

HtmlAnchorReader::HtmlAnchorReader() : mParts(std::make_unique<Parts>()) {}
// Defined here and not in the class, as unique_ptr needs the complete Parts to delete it.
HtmlAnchorReader::~HtmlAnchorReader() = default;

void HtmlAnchorReader::feed(std::string_view html) { mParts->tags.feed(html); }

HtmlAnchors HtmlAnchorReader::finish() &&
{
    // The reader goes first, since finishing it may still bring calls to the collector, whose
    // lists are then moved out. The object is spent afterwards.
    mParts->tags.finish();
    return std::move(mParts->collector).anchors();
}

// No value means that the file could not be read as a page: not opened, not a regular file, over
// the limit or a read error. A page without anchors gives empty lists instead.
std::optional<HtmlAnchors> readHtmlFileAnchors(const std::string& path)
{
    // O_NONBLOCK: a FIFO named by a link must not hang the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    // The type is tested on the open descriptor, so a FIFO or a folder is turned away before the
    // first read.
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MaxHtmlFileSize;
    HtmlAnchorReader reader;
    // Read in pieces: the memory taken does not grow with the file.
    std::string piece(64 * 1024, '\0');
    off_t total = 0;
    while (ok) {
        const ssize_t got = ::read(fd, piece.data(), piece.size());
        if (got < 0) {
            // Anchors found so far are given up: a partial list would make existing ones look
            // missing.
            ok = false;
            break;
        }
        if (got == 0)
            break;
        total += got;
        if (total > MaxHtmlFileSize) {
            ok = false; // grown since it was looked at
            break;
        }
        reader.feed(std::string_view(piece.data(), static_cast<std::size_t>(got)));
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return std::move(reader).finish();
}

} // namespace webloom
