// Selecting is the document's operation, not the record's.
#include "gui/app/documents/pagedocument.h"

void probe(webloom::PageDocument& document)
{
    document.page().select(0);
}
