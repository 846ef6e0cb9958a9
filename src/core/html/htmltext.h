#pragma once

#include <string>
#include <string_view>

namespace webloom {

// The characters of a property line (lineAsUtf8) that an HTML document can
// hold: control characters but tab and line feed, the C1 controls and
// noncharacters become U+FFFD.
std::string documentCharacters(std::string_view line);

// Whether the line's characters in a document (documentCharacters) hold
// anything but white space as a browser trims it from a name: blanks, tabs,
// the no-break space and the other Unicode spaces.
bool holdsVisibleText(std::string_view line);

// Appends a property line as HTML5 text that shows what the editor shows:
// the line's characters (lineAsUtf8) with "&", "<", ">" and the double quote
// written as character references, so markup typed into a text shows as
// typed, also inside an attribute value (documentCharacters). A combining
// mark at the start, which has no letter to sit on, stands on a dotted
// circle (U+25CC), as text editors show it; text that continues a line
// (WithinLine) has the letter before it.
enum class TextPlace { LineStart, WithinLine };
void appendHtmlText(std::string& out, std::string_view line, TextPlace place = TextPlace::LineStart);

// An address the user typed as a valid URL, meaning what the browser makes
// of it: the blanks and control bytes around it go (typedAddress); bytes that
// may not stand in a URL (spaces, quotes, "<", ">", "\", control bytes, a "%"
// not followed by two hex digits, a second "#", brackets outside the host)
// are percent-encoded, non-ASCII characters as their UTF-8 bytes; a ":" that
// does not end a scheme is encoded too, so a relative address stays relative.
std::string urlOf(std::string_view address);

// urlOf for a style sheet's url(): CSS knows only the common schemes, so
// the ":" of any other is encoded and the address stays relative (no
// browser could load a picture from it anyway).
std::string cssUrlOf(std::string_view address);

// The fragment of a jump to an element whose id is id: "#" and the id,
// percent-encoded where a URL needs it.
std::string fragmentOf(std::string_view id);

} // namespace webloom
