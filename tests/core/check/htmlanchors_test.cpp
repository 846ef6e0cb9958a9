/*
 * Checks which ids and a element names are read out of HTML, and whether the document puts a
 * browser in quirks mode. One table of small documents drives two tests: the first reads each
 * document whole, the second feeds it in small pieces and expects the same anchors. The remaining
 * tests build very large or deeply nested documents and read a file from disk. Ids and names are
 * compared as lists, so their order and any repeats count too.
 */
#include "core/check/htmlanchors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace webloom {
namespace {

// The quirks flag is false unless a case sets it, so a document without a doctype has to say true.
// The name only labels failures.
struct AnchorCase {
    const char* name;
    std::string html;
    std::vector<std::string> ids;
    std::vector<std::string> names;
    bool quirks = false;
};

// What a browser's parser makes of each document: which elements exist with
// which ids, which a elements with which names, and the mode.
const std::vector<AnchorCase>& anchorCases()
{
    // Built on the first call and then shared by both tests. Many cases are about ids that must
    // not appear: a second id on the same tag, a cell outside a table, or a paragraph whose body a
    // later frameset replaces. In the references case, &lt; &#x41; &#65; &#128; become a less-than
    // sign, two letters A and the euro sign, while &ampx in an unquoted value stays as written
    // because a letter follows and no semicolon ends it.
    static const std::vector<AnchorCase> cases = {
        {"ids and names", "<!DOCTYPE html><p id=Intro>x<a name=\"end\"></a><div><span id='deep'>y</span></div>",
         {"Intro", "deep"}, {"end"}},
        {"no doctype", "<HTML><BODY><A NAME=\"Part2\">x</A></BODY></HTML>", {}, {"Part2"}, true},
        {"character references in values",
         "<!DOCTYPE html><p id=\"a&amp;b\" title=\"x\"><b id='&lt;&#x41;&#65;&#128;'><i id=q&ampx id=second></i>"
         "<u id=\"&notit;\"><s id=\"&noti\">",
         {"a&b", "<AA\xE2\x82\xAC", "q&ampx", "&notit;", "&noti"}, {}},
        {"text that is no markup",
         "<!DOCTYPE html><!-- <p id=comment> --><!--> <p id=after1><!---> <p id=after2><script>if (a<b) "
         "document.write(\"<p id=script>\")</script><style><p id=style></style><title><p id=title></title>"
         "<textarea><p id=textarea></textarea><xmp><p id=xmp></xmp><p id=kept>",
         {"after1", "after2", "kept"}, {}},
        {"a script that looks closed", "<!DOCTYPE html><script><!--<script></script><p id=escaped></script><p id=out>",
         {"out"}, {}},
        {"svg and cdata",
         "<!DOCTYPE html><svg id=s><style><p id=notraw></style><![CDATA[<p id=cdata>]]><foreignObject><div id=html>"
         "</div></foreignObject></svg><p><![CDATA[<b id=bogus>]]>x",
         {"s", "notraw", "html"}, {}},
        {"mathml",
         "<!DOCTYPE html><math><mi><p id=inmi></p></mi><annotation-xml encoding=\"text/html\"><div id=inax></div>"
         "</annotation-xml></math><plaintext><p id=plain>",
         {"inmi", "inax"}, {}},
        {"table parts outside a table",
         "<!DOCTYPE html><td id=cell><tr id=row><table id=t><tr id=r><td id=c>x</table><caption id=late>",
         {"t", "r", "c"}, {}},
        {"a form in a form", "<!DOCTYPE html><form id=f1><form id=f2></form><form id=f3>", {"f1", "f3"}, {}},
        {"a select holds options", "<!DOCTYPE html><select id=s><option id=o>a<div id=dropped><input id=in>",
         {"s", "o", "in"}, {}},
        {"a frameset holds frames", "<!DOCTYPE html><frameset id=fs><frame id=fr><p id=none></frameset>",
         {"fs", "fr"}, {}},
        {"a frameset takes the place of the body", "<!DOCTYPE html><p id=gone><frameset id=fs2>", {"fs2"}, {}},
        {"the first id of html and body", "<html id=h1><body id=b1><html id=h2><body id=b2>", {"h1", "b1"}, {},
         true},
        {"an unclosed tag", "<!DOCTYPE html><a id=unclosed", {}, {}},
        {"a legacy doctype", "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", {}, {}, true},
        {"a legacy doctype with its system id",
         "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">",
         {}, {}},
        {"a doctype after a comment", "<!-- first --> <!DOCTYPE html>", {}, {}},
        {"a doctype after text", "x<!DOCTYPE html>", {}, {}, true},
        {"nothing", "", {}, {}, true},
    };
    return cases;
}

TEST(HtmlAnchorsTest, ReadsAsTheBrowserDoes)
{
    for (const AnchorCase& c : anchorCases()) {
        SCOPED_TRACE(c.name);
        const HtmlAnchors anchors = readHtmlAnchors(c.html);
        EXPECT_EQ(anchors.ids, c.ids);
        EXPECT_EQ(anchors.names, c.names);
        EXPECT_EQ(anchors.quirksMode, c.quirks);
    }
}

// Only ids and names are compared here; the mode is checked by the test above.
TEST(HtmlAnchorsTest, PiecesReadAsTheWhole)
{
    for (const AnchorCase& c : anchorCases()) {
        SCOPED_TRACE(c.name);
        // With size 1 a border falls between every two bytes, so each tag, reference and comment
        // is cut at every possible place. The larger sizes also leave several bytes of markup
        // together in one piece.
        for (std::size_t size : {1, 2, 3, 7}) {
            HtmlAnchorReader reader;
            // The last piece may be shorter, as substr stops at the end of the text. The empty
            // document is never fed at all, so finish() has to work on a fresh reader.
            for (std::size_t at = 0; at < c.html.size(); at += size)
                reader.feed(std::string_view(c.html).substr(at, size));
            // The reader is given up here, so each size starts with a new one.
            const HtmlAnchors anchors = std::move(reader).finish();
            EXPECT_EQ(anchors.ids, c.ids) << size;
            EXPECT_EQ(anchors.names, c.names) << size;
        }
    }
}

// Reserves the full length at once, as the results run to a megabyte and more: 300000 div tags of
// 5 bytes make 1500000. A count of 0 gives an empty string.
std::string repeated(std::string_view piece, std::size_t count)
{
    std::string out;
    out.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        out += piece;
    return out;
}

// Shapes that make a tree builder's work grow with the square of their
// depth, or its memory far past the file's size: every id in them is found.
TEST(HtmlAnchorsTest, HostileShapesKeepTheirIds)
{
    // None of the div elements is closed, so the span sits 300000 levels deep.
    const std::string deep = "<!DOCTYPE html>" + repeated("<div>", 300000) + "<span id=bottom>x</span>";
    EXPECT_EQ(readHtmlAnchors(deep).ids, std::vector<std::string>{"bottom"});

    // Every b stays open and has its own id, so no two are alike. Each p end tag then finds no
    // open p, and a plain search through the open elements would cost about 80000 steps for each
    // of the 80000 tags.
    std::string bold = "<!DOCTYPE html>";
    for (int i = 0; i < 80000; ++i)
        bold += "<b id=b" + std::to_string(i) + '>';
    bold += repeated("x</p>", 80000) + "<i id=last>";
    const HtmlAnchors boldAnchors = readHtmlAnchors(bold);
    // Stops the test on a wrong count, since front() and back() must not be called on an empty
    // list.
    ASSERT_EQ(boldAnchors.ids.size(), 80001u);
    EXPECT_EQ(boldAnchors.ids.front(), "b0");
    EXPECT_EQ(boldAnchors.ids.back(), "last");

    // Each new row closes the cell and row before it, so the rows lie side by side instead of
    // nesting.
    const std::string rows = "<!DOCTYPE html><table id=t>" + repeated("<tr><td>x", 200000) + "</table><p id=after>";
    EXPECT_EQ(readHtmlAnchors(rows).ids, (std::vector<std::string>{"t", "after"}));
}

TEST(HtmlAnchorsTest, FilesAreReadInPieces)
{
    // The process id in the name keeps test runs at the same time from sharing the file. The
    // doctype's 15 bytes and 65516 spaces put the p tag at byte 65531, so the 64 KiB mark falls
    // inside it, between id and its equals sign.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("webloom-anchors-" + std::to_string(::getpid()) + ".htm");
    // Longer than one piece read, with an id across the pieces' border.
    std::ofstream(path) << "<!DOCTYPE html>" << std::string(64 * 1024 - 20, ' ') << "<p id=across-the-border>";
    // The stream above is a temporary that ends with its statement, so the file is written out and
    // closed before it is read here.
    const std::optional<HtmlAnchors> anchors = readHtmlFileAnchors(path.string());
    // Removed before the assertion, which would leave the test at once on failure and the file
    // behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(anchors);
    EXPECT_EQ(anchors->ids, std::vector<std::string>{"across-the-border"});
    // A file that cannot be opened gives no value, unlike an empty document, which gives anchors
    // with empty lists.
    EXPECT_FALSE(readHtmlFileAnchors("/no/such/file.htm"));
}

} // namespace
} // namespace webloom
