#include "core/model/objectkinds.h"

namespace webloom {

const std::array<KindInfo, KindCount> Kinds = {{
    {1, "!@#", "Text", "Text Object", 7, "Text Object"},
    {2, "!#$", "Picture", "Picture Object", 8, "Picture Object"},
    {3, "$%^", "Anchor", "Anchor / Link Object", 8, "Anchor / Link Object"},
    {4, "^$#", "Jump", "Jump Object", 8, "Jump Object"},
    {5, "*%&", "Bullet", "Bullet List Obejct", 7, "Bullet List Object"},
    {6, "*%@", "Enumerated", "Enumerated List Object", 7, "Enumerated List Object"},
    {7, "#*%", "Paragrpah", "New Paragraph Object", 3, ""},
    {8, "#*(", "HRuling", "Horizontal Ruling Object", 3, ""},
    {9, ")(%", "SEdit", "Single Line Edit Object", 7, "Single Line Edit Object"},
    {10, "()%", "MEdit", "Multiple Line Edit Object", 7, "Multiple Line Edit Object"},
    {11, "$(!", "ListBox", "ListBox Object", 7, "ListBox Object"},
    {12, "$)!", "CheckBox", "CheckBox Object", 8, "CheckBox Object"},
    {13, "%!~", "RadioBtn", "Radio Button Object", 8, "Radio Button Object"},
    {14, "`~)", "SubmitBtn", "Submit Button Object", 3, "Submit Form Button Object"},
    {15, "`~(", "ResetBtn", "Reset Form Button", 3, "Reset Form Button Object"},
    {16, "LAB", "Label", "Label Object", 7, "Label Object"},
    {17, "LST", "List", "List Obejct", 7, "List Object"},
}};

const KindInfo& kindInfo(int kind) { return Kinds[static_cast<std::size_t>(kind - 1)]; }

int KindOfTag(std::string_view headerLine)
{
    if (headerLine.size() < 3)
        return KindNone;
    const std::string_view tag = headerLine.substr(0, 3);
    for (const KindInfo& info : Kinds)
        if (info.tag == tag)
            return info.number;
    return KindNone;
}

} // namespace webloom
