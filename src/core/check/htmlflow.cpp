/*
 * Judges from the outermost tags of a piece of HTML whether it starts and ends at a line edge,
 * without parsing the rest. htmlFlow scans inward twice, once from each end, dropping blanks and
 * style tags until another tag or plain text settles the answer. A side stays false, meaning
 * inline, when text comes first, when the tag is no block edge or when nothing is left.
 */
#include "core/check/htmlflow.h"

#include <array>

namespace webloom {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The tag's name, with a leading "/" for a closing tag, from the text
// between "<" and ">".
std::string_view tagName(std::string_view inside)
{
    return inside.substr(0, inside.find_first_of(" \t\r\n"));
}

// Tag names compare without case; word is in lower case.
bool is(std::string_view name, std::string_view word)
{
    if (name.size() != word.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((name[i] >= 'A' && name[i] <= 'Z' ? name[i] - 'A' + 'a' : name[i]) != word[i])
            return false;
    return true;
}

bool isInlineStyle(std::string_view name)
{
    return is(name, "b") || is(name, "i") || is(name, "u");
}

bool isInlineStyleEnd(std::string_view name)
{
    return is(name, "/b") || is(name, "/i") || is(name, "/u") || is(name, "/a");
}

// Opening and closing forms count alike, so "ul" and "/ul" both give true.
bool isBlockEdge(std::string_view name)
{
    // A list box's SELECT is not here: the browser puts it inline, like a text field.
    static constexpr std::array<std::string_view, 6> Blocks = {"pre", "ul", "ol", "p", "hr", "br"};
    if (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    // Headings: "h1" to "h6" in either case, while "h7" or "hr" fall through to the list below.
    if (name.size() == 2 && (name[0] == 'h' || name[0] == 'H') && name[1] >= '1' && name[1] <= '6')
        return true;
    for (const std::string_view block : Blocks)
        if (is(name, block))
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
        // For "<b>Hi" close is 2, so substr(1, 1) gives "b"; the tag is dropped and the scan goes
        // on at "Hi", which ends it as inline.
        const std::string_view name = tagName(head.substr(1, close - 1));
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
        // For "text</b>" the size is 8 and open is 4, so the name is the 8 - 4 - 2 = 2 characters
        // from 5, "/b"; the tail then shrinks to "text".
        const std::string_view name = tagName(tail.substr(open + 1, tail.size() - open - 2));
        if (isInlineStyleEnd(name)) {
            tail.remove_suffix(tail.size() - open);
            continue;
        }
        flow.endsWithBreak = isBlockEdge(name);
        break;
    }
    return flow;
}

} // namespace webloom
