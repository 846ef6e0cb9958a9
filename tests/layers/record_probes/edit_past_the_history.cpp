// The history changes the page through its own steps; its record is not
// handed out to change.
#include "gui/app/documents/pagedocument.h"

void probe(webloom::PageDocument& document)
{
    webloom::PageRecord& page = document.history().page();
    page.setTitle("x");
}
