// A window shows its document's page; it cannot mark it modified.
#include "gui/app/windows/pagewindow.h"

void probe(webloom::PageWindow& window)
{
    window.document().page().markModified();
}
