#include "core/model/objectsummary.h"

#include "core/model/lineencoding.h"
#include "core/model/objectkinds.h"
#include "core/model/textruns.h"

#include <string_view>

namespace webloom {

namespace {

// The kind as the user meets it: the dialog's caption, or the palette's hint
// for the kinds placed without a dialog, without the trailing " Object".
std::string kindTitle(Kind kind)
{
    if (kind == Kind::None)
        return "Object";
    const KindInfo& info = kindInfo(kind);
    std::string_view title = info.dialogCaption.empty() ? info.paletteHint : info.dialogCaption;
    constexpr std::string_view Suffix = " Object";
    if (title.ends_with(Suffix))
        title.remove_suffix(Suffix.size());
    return std::string(title);
}

// A list's entries are indented by their nesting level; the indent says
// nothing when read out.
std::string withoutIndent(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

// A line that may hold inline markup as the words it shows.
std::string shownText(const std::string& line)
{
    return mayHoldMarkup(line) ? plainText(readTextRuns(line).runs) : lineAsUtf8(line);
}

// The words the object shows first.
std::string shownWords(const THTMLObject& object, Kind kind)
{
    switch (kind) {
    case Kind::Text: {
        std::string words;
        for (std::size_t i = TextLine::First; i < object.Lines.size(); ++i) {
            const std::string line = shownText(object.Lines[i]);
            if (!words.empty() && !line.empty())
                words += ' ';
            words += line;
        }
        return words;
    }
    case Kind::Picture: {
        const std::string& caption = object.line(PictureLine::Caption);
        return caption.empty() ? lineAsUtf8(object.line(PictureLine::Picture)) : shownText(caption);
    }
    case Kind::Anchor:
    case Kind::Jump: {
        const std::string& caption = object.line(LinkLine::Caption);
        return caption.empty() ? lineAsUtf8(object.line(LinkLine::Target)) : shownText(caption);
    }
    case Kind::BulletList:
    case Kind::EnumeratedList:
    case Kind::List: return shownText(withoutIndent(object.line(ListLine::FirstItem)));
    case Kind::SingleLineEdit:
    case Kind::MultiLineEdit:
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::RadioButton: return lineAsUtf8(object.line(EditFieldLine::Prompt));
    case Kind::SubmitButton:
    case Kind::ResetButton: return lineAsUtf8(object.line(ButtonLine::Caption));
    case Kind::Label: return shownText(object.line(LabelLine::Caption));
    case Kind::NewParagraph:
    case Kind::HorizontalRuling:
    case Kind::None: return {};
    }
    return {};
}

} // namespace

std::string objectSummary(const THTMLObject& object)
{
    const Kind kind = KindOfTag(object.line(ObjectLine::Header));
    std::string summary = kindTitle(kind);
    const std::string words = shownWords(object, kind);
    if (!words.empty())
        summary += ": " + words;
    return summary;
}

} // namespace webloom
