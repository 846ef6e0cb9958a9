/*
 * Builds a list of captions paired with functions that make the editor's dialogs, so that one
 * check can run over the whole list. Kinds with a caption go through the property dialog factory
 * and get their default fields, while dialogs without a kind of their own are constructed
 * directly. No dialog exists until a maker is called with the interaction and the page. The page
 * travels by pointer inside the context, so it should outlive the dialog.
 */
#pragma once

#include "core/editing/propertylines.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"
#include "gui/editing/buttongroupitemdialog.h"
#include "gui/editing/inputlinedialog.h"
#include "gui/editing/listboxitemdialog.h"
#include "gui/editing/listitemdialog.h"
#include "gui/editing/pagebackgrounddialog.h"
#include "gui/editing/propertydialogfactory.h"
#include "scriptedinteraction.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace webloom {

using DialogMaker = std::function<std::unique_ptr<FramedDialog>(ScriptedInteraction&, const PageRecord&)>;

// The kind must be one the factory has a dialog for, because the result is used without a check.
// everyDialog() meets this by passing on only kinds that have a caption.
inline std::unique_ptr<FramedDialog> propertyDialog(Kind kind, ScriptedInteraction& interaction,
                                                    const PageRecord& page)
{
    DialogContext context;
    context.page = &page;
    auto dialog = makePropertyDialog(kind, interaction, context, nullptr);
    dialog->setFields(defaultFields(kind, page));
    return dialog;
}

// Every dialog of the editor, by its caption (the item dialogs of the list
// box and of the check boxes by their dialog's kind as well).
inline std::vector<std::pair<QString, DialogMaker>> everyDialog()
{
    std::vector<std::pair<QString, DialogMaker>> dialogs;
    for (int number = 1; number <= KindCount; ++number) {
        const Kind kind = kindOfNumber(number);
        if (kindInfo(kind).dialogCaption.empty())
            continue;
        // The caption is converted by pointer and length, so it need not end in a zero byte. The
        // maker captures the kind by value because it runs after the loop has ended.
        dialogs.emplace_back(QString::fromUtf8(kindInfo(kind).dialogCaption.data(),
                                               static_cast<qsizetype>(kindInfo(kind).dialogCaption.size())),
                             [kind](ScriptedInteraction& interaction, const PageRecord& page) {
                                 return propertyDialog(kind, interaction, page);
                             });
    }
    dialogs.emplace_back(QStringLiteral("Page Background"), [](ScriptedInteraction& interaction, const PageRecord&) {
        return std::make_unique<PageBackgroundDialog>(interaction);
    });
    dialogs.emplace_back(QStringLiteral("Page Title"), [](ScriptedInteraction&, const PageRecord&) {
        return std::make_unique<InputLineDialog>(QStringLiteral("Page Title"), QStringLiteral("Page Title:"),
                                                 QString(), 255, nullptr);
    });
    dialogs.emplace_back(QStringLiteral("Add Item"), [](ScriptedInteraction& interaction, const PageRecord&) {
        return std::make_unique<ListItemDialog>(QStringLiteral("Add Item"), interaction, nullptr);
    });
    dialogs.emplace_back(QStringLiteral("Edit Item"), [](ScriptedInteraction&, const PageRecord&) {
        return std::make_unique<ListBoxItemDialog>(QStringLiteral("Edit Item"), nullptr);
    });
    // The key differs from the window title "Add Item" to keep this entry apart from the list item
    // dialog above.
    dialogs.emplace_back(QStringLiteral("Add Item (check box)"), [](ScriptedInteraction&, const PageRecord&) {
        return std::make_unique<ButtonGroupItemDialog>(QStringLiteral("Add Item"), nullptr);
    });
    return dialogs;
}

} // namespace webloom
