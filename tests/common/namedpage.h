#pragma once

#include "core/model/pagerecord.h"

#include <initializer_list>

namespace webloom {

// A page of Text objects with the given names (line 1), in that order.
inline PageRecord pageNamed(std::initializer_list<const char*> names)
{
    PageRecord page;
    for (const char* name : names)
        page.append({"!@#NFFF", name});
    return page;
}

} // namespace webloom
