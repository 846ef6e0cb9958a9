/*
 * Finds a page's labels by turning each object's header line into a kind and testing that kind;
 * labelNames builds on labelIndices, so both results match entry by entry.
 */
#include "core/model/pagelabels.h"

#include "core/model/objectkinds.h"

namespace webloom {

std::vector<int> labelIndices(const PageRecord& page)
{
    std::vector<int> indices;
    for (int i = 0; i < page.count(); ++i)
        if (kindNamesPlace(KindOfTag(page.object(i).line(ObjectLine::Header))))
            indices.push_back(i);
    return indices;
}

std::vector<std::string> labelNames(const PageRecord& page)
{
    std::vector<std::string> names;
    for (const int index : labelIndices(page))
        names.push_back(page.object(index).line(ObjectLine::Name));
    return names;
}

} // namespace webloom
