#include "core/model/objectkinds.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(ObjectKinds, TagsMapToTheirKindsAndBack)
{
    for (const KindInfo& info : Kinds) {
        EXPECT_EQ(KindOfTag(std::string(info.tag)), info.kind) << info.tag;
        EXPECT_EQ(KindOfTag(std::string(info.tag) + "NFFFT"), info.kind) << info.tag;
        EXPECT_EQ(&kindInfo(info.kind), &info);
    }
}

TEST(ObjectKinds, UnknownOrShortHeadersHaveKindZero)
{
    for (const char* header : {"", "!@", "lab", "ABC", " !@#", "LST"})
        EXPECT_EQ(KindOfTag(header), std::string(header) == "LST" ? Kind::List : Kind::None) << header;
}

TEST(ObjectKinds, TableKeepsTheSystemsOwnTexts)
{
    EXPECT_EQ(kindInfo(Kind::NewParagraph).kindName, "Paragrpah");
    EXPECT_EQ(kindInfo(Kind::List).paletteHint, "List Obejct");
    EXPECT_EQ(kindInfo(Kind::BulletList).paletteHint, "Bullet List Obejct");
    EXPECT_EQ(kindInfo(Kind::SubmitButton).dialogCaption, "Submit Form Button Object");
    EXPECT_EQ(kindInfo(Kind::Picture).headerLength, 8);
    EXPECT_EQ(kindInfo(Kind::ResetButton).headerLength, 3);
}
