/*
 * Splits a list entry into caption and nesting level for editing and joins them again on reading,
 * with the action carried alongside. The level is free text, so checkInput has to accept it before
 * item() is relied on.
 */
#include "gui/editing/listitemdialog.h"

#include "core/editing/fieldchecks.h"
#include "core/editing/listitementry.h"
#include "core/model/textrules.h"
#include "gui/display/linetext.h"
#include "gui/editing/interaction.h"
#include "gui/editing/lineedit.h"

#include <QComboBox>
#include <QGridLayout>

#include <algorithm>

namespace webloom {

ListItemDialog::ListItemDialog(const QString& caption, Interaction& interaction, QWidget* parent)
    : FramedDialog(caption, QSize(317, 141), parent)
    , mInteraction(interaction)
{
    mCaption = new LineEdit(QStringLiteral("Edit1"), this);
    mCaption->setMaxLength(MaxCaptionLength);
    mTabs = new QComboBox(this);
    mTabs->setObjectName(QStringLiteral("ComboBox1"));
    mTabs->setEditable(true);
    // A typed level is used as it stands and is not added to the drop-down, which keeps its
    // entries 0 to 10.
    mTabs->setInsertPolicy(QComboBox::NoInsert);
    for (int level = 0; level <= 10; ++level)
        mTabs->addItem(QString::number(level));
    mTabs->setEditText(QStringLiteral("0"));
    mAction = new LineEdit(QStringLiteral("Edit2"), this);

    QGridLayout* grid = fieldGrid();
    addLabel(tr("&Caption:"), mCaption, 0, 0);
    grid->addWidget(mCaption, 0, 1);
    addLabel(tr("&Tabs:"), mTabs, 1, 0);
    grid->addWidget(mTabs, 1, 1, Qt::AlignLeft);
    addLabel(tr("&Action:"), mAction, 2, 0);
    grid->addWidget(mAction, 2, 1);
    setInitialFocus(mCaption);
}

void ListItemDialog::setItem(const ObjectItem& item)
{
    const ListItem split = splitListItem(item.text);
    // The limit is for typing: a longer caption from a page file made
    // elsewhere is shown whole rather than cut by opening the dialog.
    mCaption->setMaxLength(std::max(MaxCaptionLength, static_cast<int>(lineToText(split.text).size())));
    // QLineEdit cuts text longer than its limit, so the limit has to be raised first: a caption of
    // 300 characters gets a limit of 300, while one of 12 keeps 240.
    mCaption->setLine(split.text);
    mTabs->setEditText(QString::number(split.level));
    mAction->setLine(item.second);
}

ObjectItem ListItemDialog::item() const
{
    // Text that gives no number counts as level 0, so calling this without the check loses the
    // nesting silently.
    const int level = fieldNumber(mTabs->currentText().toStdString()).value_or(0);
    // Only an entry longer than MaxLineLength takes the way through text and back below; a shorter
    // one keeps its bytes unchanged.
    std::string entry = listItemEntry(level, mCaption->line());
    // The nesting spaces count towards the line's length as well.
    if (entry.size() > MaxLineLength)
        entry = textToLine(lineToText(entry));
    return {entry, mAction->line()};
}

bool ListItemDialog::checkInput()
{
    // The error is shown first and the focus then goes to Tabs, so the user comes back to the
    // field that was refused.
    if (const std::optional<CheckFailure> failure = checkTabs(mTabs->currentText().toStdString())) {
        mInteraction.showError(this, lineToText(failure->message));
        mTabs->setFocus();
        return false;
    }
    return true;
}

} // namespace webloom
