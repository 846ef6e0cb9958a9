#pragma once

#include <string>
#include <string_view>

namespace webloom {

class Html5Context;

// Whether a line's links are written as links: not inside a link of its own
// (an Anchor's or a Jump's caption), where a link may not stand.
enum class InlineLinks { Written, AsText };

// Appends a shown line (a text's line, a list item, a caption) as HTML5: its
// runs (readTextRuns) as <b>, <i>, <u>, <code> and <a href> elements, the
// address made as an Anchor's is (Html5Context::linkUrl), and every other
// character as text (appendHtmlText), so markup outside the set shows as
// typed.
void appendInlineHtml5(std::string& out, std::string_view line, const Html5Context& context,
                       InlineLinks links = InlineLinks::Written);

// The line's characters without any markup, for an alt text or a label.
std::string inlinePlainText(std::string_view line);

// Whether the line shows anything but blanks once its markup is read.
bool hasShownText(std::string_view line);

} // namespace webloom
