/*
 * Runs the find and replace commands around one remembered query and one remembered place. A
 * command asks for the query in a dialog or reuses the last one, compiles a matcher from it and
 * searches the page afresh, so no list of hits is kept from one command to the next. Searching
 * ends in go(), which picks a hit relative to the remembered place, and show(), which selects it
 * and remembers it. Replacing first works out the new object lines and then applies them through
 * each document's history; over a site, pages without a window are written to their files.
 */
#include "gui/app/commands/findcommands.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/editing/interaction.h"
#include "gui/editing/sitehitsdialog.h"

#include "core/site/sitereplace.h"
#include "core/site/sitewalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

#include <vector>

namespace webloom {

// Keeps references and owns none of them, so the windows, the interaction and the dialog parent
// must outlive this object.
FindCommands::FindCommands(PageWindows& pages, Interaction& interaction, QWidget& dialogParent)
    : mPages(pages), mInteraction(interaction), mDialogParent(dialogParent)
{
}

// The handlers capture this object, so it must live as long as the actions can be triggered.
void FindCommands::registerActions(ActionRegistry& actions)
{
    actions.add({.id = "edit.find",
                 .text = "&Find\u2026",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_F)},
                 .hint = "Find text on the active page"},
                [this] { find(); });
    actions.add({.id = "edit.findNext",
                 .text = "Find &Next",
                 .keys = {QKeySequence(Qt::Key_F3)},
                 .hint = "Go to the next place of the text found last"},
                [this] { findNext(); });
    actions.add({.id = "edit.findPrevious",
                 .text = "Find &Previous",
                 .keys = {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
                 .hint = "Go to the previous place of the text found last"},
                [this] { findPrevious(); });
    actions.add({.id = "edit.replace",
                 .text = "&Replace\u2026",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_H)},
                 .hint = "Replace text on the active page or on every open page"},
                [this] { replace(); });
}

// Fills the dialog from the last query and, unless it is rejected, stores the new one in mQuery.
// The result carries the dialog's code out, because replace() has to tell Replace from Replace
// All. On false the old query and place are left as they were.
bool FindCommands::askQuery(bool replacing, int& result)
{
    FindDialog dialog(replacing, &mDialogParent);
    dialog.findField()->setText(mQuery.text);
    dialog.findField()->selectAll();
    dialog.matchCase()->setChecked(mQuery.options.matchCase);
    dialog.wholeWords()->setChecked(mQuery.options.wholeWords);
    dialog.regularExpression()->setChecked(mQuery.options.regex);
    if (replacing) {
        dialog.replaceField()->setText(mQuery.replacement);
        // The combo box is set by the number of the enum value, so its entries must stand in the
        // order of FindScope.
        dialog.scope()->setCurrentIndex(static_cast<int>(mQuery.scope));
    }
    result = mInteraction.runDialog(dialog);
    if (result == QDialog::Rejected)
        return false;
    // Built beside mQuery, not in it, so that the old and new queries can be compared below.
    FindQuery query;
    query.text = dialog.findField()->text();
    query.options = {dialog.matchCase()->isChecked(), dialog.wholeWords()->isChecked(),
                     dialog.regularExpression()->isChecked()};
    // A plain Find leaves the replace field and the scope alone, so their last values are carried
    // over for the next Replace.
    query.replacement = replacing ? dialog.replaceField()->text() : mQuery.replacement;
    query.scope = replacing ? dialog.chosenScope() : mQuery.scope;
    // Another text or option makes the remembered hit meaningless, so it is dropped. A new
    // replacement or scope alone keeps it, and Replace can then still act on the hit shown last.
    if (query.text != mQuery.text || query.options.matchCase != mQuery.options.matchCase ||
        query.options.wholeWords != mQuery.options.wholeWords || query.options.regex != mQuery.options.regex)
        mShown.reset();
    mQuery = query;
    // Set even if the search then finds nothing: F3 repeats the query from now on instead of
    // opening the dialog.
    mAsked = true;
    return true;
}

// Compiles the remembered query anew for each command. A query that does not compile is reported
// here, so callers just return on an empty result.
std::optional<TextMatcher> FindCommands::matcher()
{
    CompiledMatcher compiled = TextMatcher::compile(mQuery.text.toStdString(), mQuery.options);
    if (!compiled) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(compiled.error));
        return std::nullopt;
    }
    return std::move(compiled.matcher);
}

void FindCommands::find()
{
    int result = 0;
    if (askQuery(false, result))
        go(true);
}

void FindCommands::findNext()
{
    // Before the first query there is nothing to repeat. find() does its own go(), so returning
    // here avoids a second step.
    if (!mAsked)
        return find();
    go(true);
}

void FindCommands::findPrevious()
{
    // The first query goes forward even from here, since find() calls go(true).
    if (!mAsked)
        return find();
    go(false);
}

// Searches the current page again, so edits made since the last step are taken into account, and
// picks the nearest hit beyond the remembered place by comparing places, not by counting on from
// an old hit number.
void FindCommands::go(bool forward)
{
    PageDocument* document = mPages.documents().currentDocument();
    if (!document)
        return;
    const std::optional<TextMatcher> found = matcher();
    if (!found)
        return;
    const PageSearch search = findInPage(document->page(), *found);
    if (!search) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(search.error));
        return;
    }
    // This return also guards the code below, where size() - 1 would wrap round on an empty list.
    if (search.hits.empty()) {
        mShown.reset();
        emit statusMessage(document, QStringLiteral("\"%1\" is not on the page").arg(mQuery.text));
        return;
    }
    // From the hit shown last on this page, else from the selected object.
    std::optional<Place> from;
    // The remembered place counts only on the page it belongs to. Otherwise the search starts at
    // the top of the selected object, provided the index is one the page has; with no valid
    // selection there is no starting place.
    if (mShownOn == document && mShown)
        from = mShown;
    else if (const int selected = document->page().SelectedIndex(); selected >= 0 && selected < document->page().count())
        from = Place{selected, 0, 0};
    // Decides whether a forward hit exactly at the starting place counts. After a hit was merely
    // shown it must not, or Find Next would stay on it; after a replace it must, because the place
    // is then the first position behind the new text.
    const bool startsAtFrom = !from || mShownOn != document || mShownReplaced;
    // The choice if no hit lies beyond the starting place, which gives the wrap round the page's
    // end. With 12 hits and the last one shown, going forward finds no later key and lands on
    // index 0, shown as "1 of 12".
    std::size_t chosen = forward ? 0 : search.hits.size() - 1;
    if (from) {
        const auto placeOf = [](const PageHit& hit) { return Place{hit.object, hit.line, hit.match.start}; };
        if (forward) {
            // Takes the first hit that passes, which is the nearest because the hits are in page
            // order. Keys compare by object, then line, then start: (2, 1, 5) comes before (2, 2,
            // 0).
            for (std::size_t i = 0; i < search.hits.size(); ++i) {
                const auto key = placeOf(search.hits[i]).key();
                if (startsAtFrom ? key >= from->key() : key > from->key()) {
                    chosen = i;
                    break;
                }
            }
        } else {
            // The index is unsigned, so it is tested before it is lowered: with 3 hits the body
            // sees 2, 1, 0 and then stops.
            for (std::size_t i = search.hits.size(); i-- > 0;) {
                // Strictly before the starting place, so the hit shown last is not chosen again
                // while an earlier one exists.
                if (placeOf(search.hits[i]).key() < from->key()) {
                    chosen = i;
                    break;
                }
            }
        }
    }
    show(*document, search, chosen);
}

// Remembers the hit as the place for the next step, then selects and shows it. The hit must be a
// valid index into the search's hits, which go() ensures.
void FindCommands::show(PageDocument& document, const PageSearch& search, std::size_t hit)
{
    const PageHit& shown = search.hits[hit];
    mShownOn = &document;
    mShown = Place{shown.object, shown.line, shown.match.start};
    // The place is a real hit again, so replaceOne() may replace it and the next forward step must
    // pass it.
    mShownReplaced = false;
    document.select(shown.object);
    // A document may have no window here; the hit is still selected and reported.
    if (PageWindow* window = mPages.windowOf(&document))
        window->view().scrollToObject(shown.object);
    // The index counts from 0 and the message from 1: index 2 of 12 hits reads "3 of 12".
    emit statusMessage(&document, QStringLiteral("%1 of %2").arg(hit + 1).arg(search.hits.size()));
}

void FindCommands::replace()
{
    int result = 0;
    if (!askQuery(true, result))
        return;
    // The scope matters to Replace All alone. A single Replace works on the active page whatever
    // scope is chosen.
    if (result == FindDialog::ReplaceAll && mQuery.scope == FindScope::Site)
        replaceInSite();
    else if (result == FindDialog::ReplaceAll)
        replaceAll();
    else
        replaceOne();
}

// Replaces one hit and moves on to the next. The target is looked up by its place in a fresh
// search, so a remembered hit that an edit has removed is not replaced blindly.
void FindCommands::replaceOne()
{
    PageDocument* document = mPages.documents().currentDocument();
    if (!document)
        return;
    const std::optional<TextMatcher> found = matcher();
    if (!found)
        return;
    const PageSearch search = findInPage(document->page(), *found);
    if (!search) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(search.error));
        return;
    }
    // The hit shown last when it is still there, else the next one.
    const PageHit* target = nullptr;
    // After a replace the remembered place lies behind the new text and is not a hit that was
    // shown, so it is not matched here.
    if (mShownOn == document && mShown && !mShownReplaced)
        for (const PageHit& hit : search.hits)
            if (hit.object == mShown->object && hit.line == mShown->line && hit.match.start == mShown->start)
                target = &hit;
    // Nothing usable is remembered, so go() picks and shows the next hit, and that hit is replaced
    // in the same command.
    if (!target) {
        go(true);
        // go() leaves no place for this page if it found no hit, so there is nothing to replace.
        if (mShownOn != document || !mShown)
            return;
        // The page's text has not changed since the search above, so the hit go() has just shown
        // is looked up in the same list.
        for (const PageHit& hit : search.hits)
            if (hit.object == mShown->object && hit.line == mShown->line && hit.match.start == mShown->start)
                target = &hit;
        if (!target)
            return;
    }
    const std::string replacement = mQuery.replacement.toStdString();
    const PageReplacement replaced = replaceHits(document->page(), {*target}, *found, replacement);
    if (!replaced) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(replaced.error));
        return;
    }
    // The history takes pairs of object index and new lines; one call with the whole list changes
    // the page.
    std::vector<std::pair<int, Lines>> objects;
    for (const ObjectReplacement& object : replaced.objects)
        objects.emplace_back(object.object, object.lines);
    // The next hit is looked for after the new text.
    const std::string shownLine = shownTextOf(document->page().object(target->object).Lines[target->line]).text;
    // Worked out before the page changes, since it needs the old line. Replacing "cat" at 4 by
    // "cats" gives the place 4 + 4 = 8, so the "cat" inside the new text is not the next hit. The
    // matcher supplies the text put in, as its length can differ from that of the replacement
    // typed.
    const Place at{target->object, target->line,
                   target->match.start + found->replacementFor(target->match, shownLine, replacement).size()};
    const EditOutcome outcome = document->history().replaceObjects(objects);
    if (outcome.status == EditOutcome::Status::Refused) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(refusalMessage(outcome, document->fileName().toStdString())));
        return;
    }
    // Set only once the edit was not refused; after a refusal the remembered hit stays as it was.
    mShownOn = document;
    mShown = at;
    mShownReplaced = true;
    // Without this check go() would report that the text is not on the page, right after a
    // successful replace of its last hit.
    const PageSearch after = findInPage(document->page(), *found);
    if (after.hits.empty()) {
        emit statusMessage(document, QStringLiteral("Replaced 1 of 1"));
        return;
    }
    go(true);
}

// Works in two passes: the first searches and computes for all the pages, the second edits them. A
// search or replacement error in the first pass returns before any page is touched.
void FindCommands::replaceAll()
{
    const std::optional<TextMatcher> found = matcher();
    if (!found)
        return;
    std::vector<PageDocument*> documents;
    // Any scope other than the open pages means the current page here, as replace() sends the site
    // scope elsewhere.
    if (mQuery.scope == FindScope::OpenPages) {
        for (PageDocument* document : mPages.documents().documents())
            documents.push_back(document);
    } else if (PageDocument* current = mPages.documents().currentDocument()) {
        documents.push_back(current);
    }
    // Every page's replace is worked out before any page changes.
    const std::string replacement = mQuery.replacement.toStdString();
    std::vector<std::pair<PageDocument*, std::vector<std::pair<int, Lines>>>> changes;
    int hits = 0;
    for (PageDocument* document : documents) {
        const PageSearch search = findInPage(document->page(), *found);
        if (!search) {
            mInteraction.showError(&mDialogParent, QString::fromStdString(search.error));
            return;
        }
        // Pages without a hit get no entry, so they take no history step and are not counted in
        // the message.
        if (search.hits.empty())
            continue;
        const PageReplacement replaced = replaceHits(document->page(), search.hits, *found, replacement);
        if (!replaced) {
            mInteraction.showError(&mDialogParent, QStringLiteral("%1: %2").arg(document->fileName().isEmpty() ? QStringLiteral("An untitled page") : document->fileName(),
                                                                                 QString::fromStdString(replaced.error)));
            return;
        }
        std::vector<std::pair<int, Lines>> objects;
        for (const ObjectReplacement& object : replaced.objects)
            objects.emplace_back(object.object, object.lines);
        changes.emplace_back(document, std::move(objects));
        hits += replaced.replaced;
    }
    for (auto& [document, objects] : changes) {
        const EditOutcome outcome = document->history().replaceObjects(objects);
        if (outcome.status == EditOutcome::Status::Refused)
            mInteraction.showError(&mDialogParent, QString::fromStdString(refusalMessage(outcome, document->fileName().toStdString())));
    }
    // The text at the remembered place may be gone, so the next search starts from the selection.
    mShown.reset();
    PageDocument* current = mPages.documents().currentDocument();
    const QString nowhere = mQuery.scope == FindScope::OpenPages ? QStringLiteral("\"%1\" is on no open page")
                                                                 : QStringLiteral("\"%1\" is not on the page");
    // With 5 hits in one page this reads "Replaced 5 in 1 page".
    emit statusMessage(current, hits == 0 ? nowhere.arg(mQuery.text)
                                          : QStringLiteral("Replaced %1 in %2 %3")
                                                .arg(hits)
                                                .arg(changes.size())
                                                .arg(changes.size() == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
}

// Lists the hits of open and closed pages together, lets the user untick some, then plans again
// with the ticked ones. Files are written before the open pages are edited.
void FindCommands::replaceInSite()
{
    PageDocument* current = mPages.documents().currentDocument();
    if (!current)
        return;
    // The site is found from the page's folder, which an unsaved page does not have.
    if (current->fileName().isEmpty()) {
        mInteraction.showError(&mDialogParent, QStringLiteral("The page is in no site until it is saved."));
        return;
    }
    const std::optional<TextMatcher> found = matcher();
    if (!found)
        return;
    // The site is the folder of the active page and every folder below it;
    // its open pages are searched as they stand in the editor.
    const std::string root = QFileInfo(current->fileName()).absolutePath().toStdString() + "/";
    const SiteListing listing = listSite(root);
    std::vector<std::string> closed;
    std::vector<PageDocument*> open;
    for (const std::string& page : listing.pages) {
        // A page with a window is searched and changed in the editor, so its unsaved edits take
        // part; the others are handled through their files.
        if (PageWindow* window = mPages.windowOfFile(QString::fromStdString(page)))
            open.push_back(&window->document());
        else
            closed.push_back(page);
    }
    const std::string replacement = mQuery.replacement.toStdString();
    // Shortens a path to the part below the site's folder: with the root "/w/site/",
    // "/w/site/a/b.htm" is listed as "a/b.htm". Other paths stay whole.
    const auto shownPage = [&](const std::string& path) {
        return QString::fromStdString(path.starts_with(root) ? path.substr(root.size()) : path);
    };
    QStringList listed;
    std::vector<PageSearch> openHits;
    for (PageDocument* document : open) {
        PageSearch search = findInPage(document->page(), *found);
        if (!search) {
            mInteraction.showError(&mDialogParent, QString::fromStdString(search.error));
            return;
        }
        // One entry is listed for each hit, in the order of the open pages and their hits. The
        // ticks are read back by position, so this order must match the loop over openHits below.
        for (const PageHit& hit : search.hits) {
            const THTMLObject& object = document->page().object(hit.object);
            listed << QStringLiteral("%1: %2: \"%3\"")
                          .arg(shownPage(document->fileName().toStdString()),
                               QString::fromStdString(object.line(ObjectLine::Name)),
                               QString::fromStdString(shownTextOf(object.Lines[hit.line]).text));
        }
        openHits.push_back(std::move(search));
    }
    // The first plan takes all the hits of the closed pages, to list them. Nothing is written from
    // it.
    const PlannedSiteReplace everything = planSiteReplace(closed, *found, replacement);
    if (!everything) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(everything.error));
        return;
    }
    for (const SiteHit& hit : everything.plan.hits)
        listed << QStringLiteral("%1:%2: %3: \"%4\"")
                      .arg(shownPage(hit.page))
                      .arg(hit.fileLine)
                      .arg(QString::fromStdString(hit.object), QString::fromStdString(hit.before));
    if (listed.isEmpty()) {
        emit statusMessage(current, QStringLiteral("\"%1\" is on no page of the site").arg(mQuery.text));
        return;
    }
    SiteHitsDialog dialog(listed, &mDialogParent);
    if (mInteraction.runDialog(dialog) != QDialog::Accepted)
        return;
    // One flag for each listed entry. The index "at" runs through the open pages' hits and then on
    // through the closed ones: with 3 open hits, flag 3 belongs to the first closed hit.
    const std::vector<bool> chosen = dialog.chosen();

    // Every change is worked out before any is made: the open pages' new
    // lines, then the closed pages' new bytes.
    std::size_t at = 0;
    int hits = 0;
    std::vector<std::pair<PageDocument*, std::vector<std::pair<int, Lines>>>> openChanges;
    for (std::size_t i = 0; i < open.size(); ++i) {
        std::vector<PageHit> taken;
        for (const PageHit& hit : openHits[i].hits)
            if (chosen[at++])
                taken.push_back(hit);
        // A page whose hits were all unticked is left out of the edits and the count.
        if (taken.empty())
            continue;
        const PageReplacement replaced = replaceHits(open[i]->page(), taken, *found, replacement);
        if (!replaced) {
            mInteraction.showError(&mDialogParent,
                                   QStringLiteral("%1: %2").arg(open[i]->fileName(), QString::fromStdString(replaced.error)));
            return;
        }
        std::vector<std::pair<int, Lines>> objects;
        for (const ObjectReplacement& object : replaced.objects)
            objects.emplace_back(object.object, object.lines);
        openChanges.emplace_back(open[i], std::move(objects));
        hits += replaced.replaced;
    }
    std::vector<PageHit> closedLeft; // the hits unticked, by page
    std::vector<std::string> closedLeftPages;
    // Goes on with "at" where the open pages stopped, in the order the closed hits were listed.
    for (const SiteHit& hit : everything.plan.hits)
        if (!chosen[at++]) {
            closedLeft.push_back(hit.hit);
            closedLeftPages.push_back(hit.page);
        }
    // Plans the closed pages again without the unticked hits. The page is compared as well as the
    // hit, because two pages can have equal hits at the same place.
    const PlannedSiteReplace planned =
        planSiteReplace(closed, *found, replacement, [&](const SiteHit& hit) {
            for (std::size_t i = 0; i < closedLeft.size(); ++i)
                if (closedLeftPages[i] == hit.page && closedLeft[i] == hit.hit)
                    return false;
            return true;
        });
    if (!planned) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(planned.error));
        return;
    }
    // The files come first because writing can fail: this return then leaves the open pages
    // unedited.
    if (const SiteReplaceResult written = applySiteReplace(planned.plan); !written) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(written.error));
        return;
    }
    hits += planned.plan.replaced;
    for (auto& [document, objects] : openChanges) {
        const EditOutcome outcome = document->history().replaceObjects(objects);
        if (outcome.status == EditOutcome::Status::Refused)
            mInteraction.showError(&mDialogParent, QString::fromStdString(refusalMessage(outcome, document->fileName().toStdString())));
    }
    mShown.reset();
    // Both kinds of page add up: 2 open pages changed and 3 written make 5.
    const std::size_t pages = openChanges.size() + planned.plan.pages.size();
    emit statusMessage(current, QStringLiteral("Replaced %1 in %2 %3")
                                    .arg(hits)
                                    .arg(pages)
                                    .arg(pages == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
}

} // namespace webloom
