#include "core/check/htmlflow.h"

#include "core/model/textrules.h"

#include <array>

namespace webloom {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The tag's name in lower case with a leading "/" for a closing tag, from
// the text between "<" and ">".
std::string tagName(std::string_view inside)
{
    const std::size_t end = inside.find_first_of(" \t\r\n");
    return lowerAscii(inside.substr(0, end));
}

bool isInlineStyle(std::string_view name)
{
    return name == "b" || name == "i" || name == "u";
}

bool isBlockEdge(std::string_view name)
{
    // A list box's SELECT is not here: the browser puts it inline, like a text field.
    static constexpr std::array<std::string_view, 6> Blocks = {"pre", "ul", "ol", "p", "hr", "br"};
    if (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6')
        return true;
    for (const std::string_view block : Blocks)
        if (name == block)
            return true;
    return false;
}

} // namespace

HtmlFlow htmlFlow(std::string_view html)
{
    HtmlFlow flow;

    std::string_view head = html;
    while (!head.empty()) {
        if (isBlank(head.front())) {
            head.remove_prefix(1);
            continue;
        }
        if (head.front() != '<')
            break;
        const std::size_t close = head.find('>');
        if (close == std::string_view::npos)
            break;
        const std::string name = tagName(head.substr(1, close - 1));
        if (isInlineStyle(name)) {
            head.remove_prefix(close + 1);
            continue;
        }
        flow.beginsWithBreak = isBlockEdge(name);
        break;
    }

    std::string_view tail = html;
    while (!tail.empty()) {
        if (isBlank(tail.back())) {
            tail.remove_suffix(1);
            continue;
        }
        if (tail.back() != '>')
            break;
        const std::size_t open = tail.rfind('<');
        if (open == std::string_view::npos)
            break;
        const std::string name = tagName(tail.substr(open + 1, tail.size() - open - 2));
        if (name == "/b" || name == "/i" || name == "/u" || name == "/a") {
            tail.remove_suffix(tail.size() - open);
            continue;
        }
        flow.endsWithBreak = isBlockEdge(name);
        break;
    }
    return flow;
}

} // namespace webloom
