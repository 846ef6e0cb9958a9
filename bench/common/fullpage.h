#pragma once

#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"

namespace webloom {

// The property lines of a typical object of the kind (1..17), named with n.
Lines typicalObject(Kind kind, int n);

// A full page for benchmarks: 512 objects, every kind in turn.
PageRecord fullPageOfEveryKind();
// The first objects of that page.
PageRecord pageOfEveryKind(int objects);

// A full page of 512 objects of kinds in a random order, each with random
// texts of random lengths, as a real site's pages differ from each other:
// the same seed gives the same page on every machine.
PageRecord randomFullPage(unsigned seed);

} // namespace webloom
