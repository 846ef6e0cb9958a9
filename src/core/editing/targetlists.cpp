/*
 * Lists the choices for link targets: file names in the order of the page captions, and label
 * names sorted without regard to ASCII case.
 */
#include "core/editing/targetlists.h"

#include "core/html/htmlpaths.h"
#include "core/model/pagelabels.h"
#include "core/model/textrules.h"

#include <algorithm>

namespace webloom {

std::vector<std::string> anchorTargets(const std::vector<std::string>& pageCaptions)
{
    std::vector<std::string> targets;
    targets.reserve(pageCaptions.size());
    for (const std::string& caption : pageCaptions)
        targets.push_back(htmlFileName(caption));
    return targets;
}

std::vector<std::string> jumpTargets(const PageRecord& page)
{
    std::vector<std::string> names = labelNames(page);
    // The sort is stable, so names that differ only in case, such as "Top" and "top", keep the
    // order labelNames gave them.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return lowerAscii(a) < lowerAscii(b);
    });
    return names;
}

} // namespace webloom
