/*
 * Picks the lines of an object that are shown as text, at the positions the kinds table gives for
 * its kind, and collects the link addresses inside them.
 */
#include "core/model/shownlines.h"

#include "core/model/textruns.h"

#include <algorithm>

namespace webloom {

std::vector<std::size_t> shownLineIndices(const THTMLObject& object, Kind kind)
{
    std::vector<std::size_t> lines;
    if (kind == Kind::None)
        return lines;
    const KindInfo& info = kindInfo(kind);
    if (info.shownTextLine != 0 && info.shownTextLine < object.Lines.size())
        lines.push_back(info.shownTextLine);
    // A step of 0 means no repeating lines and must not reach the loop, which would never advance.
    // From 2 with step 3 gives 2, 5, 8.
    if (info.shownLinesStep != 0)
        for (std::size_t i = info.shownLinesFrom; i < object.Lines.size(); i += info.shownLinesStep)
            lines.push_back(i);
    return lines;
}

std::vector<std::string> inlineLinksOf(const THTMLObject& object, Kind kind)
{
    std::vector<std::string> links;
    for (const std::size_t i : shownLineIndices(object, kind)) {
        if (!mayHoldMarkup(object.Lines[i]))
            continue;
        for (const TextRun& run : readTextRuns(object.Lines[i]).runs)
            if (run.link && std::find(links.begin(), links.end(), *run.link) == links.end())
                links.push_back(*run.link);
    }
    return links;
}

} // namespace webloom
