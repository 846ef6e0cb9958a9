/*
 * Compares the one-line summaries of five objects with the expected UTF-8 text: known markup goes,
 * an unknown tag stays as typed, empty lines add nothing.
 */
#include "core/model/objectsummary.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(ObjectSummary, WordsWithoutMarkupInUtf8)
{
    struct Case {
        Lines lines;
        const char* summary;
    };
    // The byte E9 is no valid UTF-8, so it comes out as C3 A9, while the anchor's address keeps
    // its &amp; undecoded.
    const Case cases[] = {
        {{"!@#NFFF", "Text0", "a <b>bold</b> &amp; <a href=\"x.htm\">link</a>", "", "caf\xE9"},
         "Text: a bold & link caf\xC3\xA9"},
        {{"!@#NFFF", "Text0", "<span>as typed</span>"}, "Text: <span>as typed</span>"},
        {{"LABNFFF", "Label0", "<i>x</i>"}, "Label: x"},
        {{"*%&NFFF", "Bullet0", "  <u>one</u>", ""}, "Bullet List: one"},
        {{"$%^NFFFT", "Anchor0", "", "", "a&amp;b.htm", ""}, "Anchor / Link: a&amp;b.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(objectSummary(THTMLObject{c.lines}), c.summary);
}
