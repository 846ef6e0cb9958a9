#include "core/model/objectkinds.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(ObjectKinds, TagsMapToTheirKindsAndBack)
{
    for (const KindInfo& info : Kinds) {
        EXPECT_EQ(KindOfTag(std::string(info.tag)), info.number) << info.tag;
        EXPECT_EQ(KindOfTag(std::string(info.tag) + "NFFFT"), info.number) << info.tag;
        EXPECT_EQ(&kindInfo(info.number), &info);
    }
}

TEST(ObjectKinds, UnknownOrShortHeadersHaveKindZero)
{
    for (const char* header : {"", "!@", "lab", "ABC", " !@#", "LST"})
        EXPECT_EQ(KindOfTag(header), std::string(header) == "LST" ? KindList : KindNone) << header;
}

TEST(ObjectKinds, TableKeepsTheSystemsOwnTexts)
{
    EXPECT_EQ(kindInfo(KindNewParagraph).kindName, "Paragrpah");
    EXPECT_EQ(kindInfo(KindList).paletteHint, "List Obejct");
    EXPECT_EQ(kindInfo(KindBulletList).paletteHint, "Bullet List Obejct");
    EXPECT_EQ(kindInfo(KindSubmitButton).dialogCaption, "Submit Form Button Object");
    EXPECT_EQ(kindInfo(KindPicture).headerLength, 8);
    EXPECT_EQ(kindInfo(KindResetButton).headerLength, 3);
}
