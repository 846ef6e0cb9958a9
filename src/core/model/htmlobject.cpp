/*
 * Gives access to property lines and header characters by position, where anything past the end
 * reads as empty or '\0'.
 */
#include "core/model/htmlobject.h"

#include "core/model/objectkinds.h"

namespace webloom {

const std::string& THTMLObject::line(std::size_t i) const
{
    static const std::string empty;
    return i < Lines.size() ? Lines[i] : empty;
}

char THTMLObject::headerChar(std::size_t position) const
{
    const std::string& header = line(ObjectLine::Header);
    return position >= 1 && position <= header.size() ? header[position - 1] : '\0';
}

} // namespace webloom
