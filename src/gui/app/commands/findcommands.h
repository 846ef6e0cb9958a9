#pragma once

#include "core/find/pagesearch.h"
#include "gui/editing/finddialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <optional>
#include <tuple>

class QWidget;

namespace webloom {

class ActionRegistry;
class Interaction;
class PageDocument;
class PageWindows;

// What the user asked to find, and what replaces it.
struct FindQuery {
    QString text;
    QString replacement;
    SearchOptions options;
    FindScope scope = FindScope::ActivePage;
};

// Edit > Find, Find Next, Find Previous and Replace: over the shown text of
// the active page's objects (findInPage), or with Replace All over every
// open page or every page of the active page's site. A hit found is the selected object, scrolled into view, and
// the status bar says which of how many ("3 of 12"). Each page a replace
// changes takes one step "Replace" of its history. Messages (a bad regular
// expression, a replace refused) go through the Interaction, over
// dialogParent.
class FindCommands : public QObject {
    Q_OBJECT

public:
    FindCommands(PageWindows& pages, Interaction& interaction, QWidget& dialogParent);

    void registerActions(ActionRegistry& actions);

    const FindQuery& query() const { return mQuery; }

public slots:
    // Asks for the text and goes to its first hit after the selected object.
    void find();
    // The next or previous hit of the last text found, round the page's end;
    // without one, as find().
    void findNext();
    void findPrevious();
    // Asks for the text and its replacement: "Replace" replaces the hit
    // found last (or the next one) and goes to the next, "Replace All" every
    // hit of the pages chosen, all or nothing.
    void replace();

signals:
    void statusMessage(PageDocument* document, const QString& message);

private:
    // A hit's place on its page, in page order.
    struct Place {
        int object = 0;
        std::size_t line = 0;
        std::size_t start = 0;
        auto key() const { return std::make_tuple(object, line, start); }
    };

    bool askQuery(bool replacing, int& result);
    std::optional<TextMatcher> matcher();
    // Goes to the next (forward) or previous hit on the current page.
    void go(bool forward);
    void show(PageDocument& document, const PageSearch& search, std::size_t hit);
    void replaceOne();
    void replaceAll();
    // Replace All over the site of the active page: every hit listed for the
    // user to untick; the open pages change through their history, the
    // others are written all or nothing (applySiteReplace) first.
    void replaceInSite();

    PageWindows& mPages;
    Interaction& mInteraction;
    QWidget& mDialogParent;
    FindQuery mQuery;
    bool mAsked = false;
    // The hit shown last, and on which page; a page changed since still
    // gives the place to go on from.
    QPointer<PageDocument> mShownOn;
    std::optional<Place> mShown;
    // After a replace: the next hit is the first at or after this place.
    bool mShownReplaced = false;
};

} // namespace webloom
