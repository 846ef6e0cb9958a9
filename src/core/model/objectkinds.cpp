#include "core/model/objectkinds.h"

namespace webloom {

const std::array<KindInfo, KindCount> Kinds = {{
    {Kind::Text, "!@#", "Text", "Text Object", 7, "Text Object"},
    {Kind::Picture, "!#$", "Picture", "Picture Object", 8, "Picture Object"},
    {Kind::Anchor, "$%^", "Anchor", "Anchor / Link Object", 8, "Anchor / Link Object"},
    {Kind::Jump, "^$#", "Jump", "Jump Object", 8, "Jump Object"},
    {Kind::BulletList, "*%&", "Bullet", "Bullet List Obejct", 7, "Bullet List Object"},
    {Kind::EnumeratedList, "*%@", "Enumerated", "Enumerated List Object", 7, "Enumerated List Object"},
    {Kind::NewParagraph, "#*%", "Paragrpah", "New Paragraph Object", 3, ""},
    {Kind::HorizontalRuling, "#*(", "HRuling", "Horizontal Ruling Object", 3, ""},
    {Kind::SingleLineEdit, ")(%", "SEdit", "Single Line Edit Object", 7, "Single Line Edit Object"},
    {Kind::MultiLineEdit, "()%", "MEdit", "Multiple Line Edit Object", 7, "Multiple Line Edit Object"},
    {Kind::ListBox, "$(!", "ListBox", "ListBox Object", 7, "ListBox Object"},
    {Kind::CheckBox, "$)!", "CheckBox", "CheckBox Object", 8, "CheckBox Object"},
    {Kind::RadioButton, "%!~", "RadioBtn", "Radio Button Object", 8, "Radio Button Object"},
    {Kind::SubmitButton, "`~)", "SubmitBtn", "Submit Button Object", 3, "Submit Form Button Object"},
    {Kind::ResetButton, "`~(", "ResetBtn", "Reset Form Button", 3, "Reset Form Button Object"},
    {Kind::Label, "LAB", "Label", "Label Object", 7, "Label Object"},
    {Kind::List, "LST", "List", "List Obejct", 7, "List Object"},
}};

const KindInfo& kindInfo(Kind kind) { return Kinds[static_cast<std::size_t>(kindNumber(kind) - 1)]; }

Kind KindOfTag(std::string_view headerLine)
{
    if (headerLine.size() < 3)
        return Kind::None;
    const std::string_view tag = headerLine.substr(0, 3);
    for (const KindInfo& info : Kinds)
        if (info.tag == tag)
            return info.kind;
    return Kind::None;
}

} // namespace webloom
