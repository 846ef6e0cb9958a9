// No one keeps a changeable reference to a document's record.
#include "gui/app/documents/pagedocument.h"

webloom::PageRecord& probe(webloom::PageDocument& document)
{
    return document.page();
}
