/*
 * Keeps a visible list of items and, when asked for, a hidden list of their second values in step,
 * driven by four buttons, double clicks and drops. Each entry carries its bytes beside its
 * displayed text, and reading back uses the bytes. Adding and editing go through the editor
 * callback, which changes an ObjectItem that putItem then stores. Row n of the companion belongs
 * to row n of the list, so insertions, removals and moves must be applied to both.
 */
#include "gui/editing/itemlistcontrols.h"

#include "gui/display/linetext.h"
#include "gui/editing/framedialog.h"
#include "gui/editing/itemlistbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace webloom {

namespace {

// Data slot for an entry's bytes, kept apart from the display text so that reading an item back
// needs no conversion.
constexpr int BytesRole = Qt::UserRole;

QListWidgetItem* entry(const std::string& bytes)
{
    auto* item = new QListWidgetItem(lineToText(bytes));
    item->setData(BytesRole, QByteArray::fromStdString(bytes));
    return item;
}

// A null item, which QListWidget gives for a row out of range, yields an empty string.
std::string bytesOf(const QListWidgetItem* item)
{
    return item ? item->data(BytesRole).toByteArray().toStdString() : std::string();
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// dragGuard is held by reference and written on a double click, so the bool must outlive this
// object.
ItemListControls::ItemListControls(bool& dragGuard, bool withCompanion, ItemEditor editor, QWidget* bevel)
    : QObject(bevel)
    , mDragGuard(dragGuard)
    , mEditor(std::move(editor))
    , mBevel(bevel)
{
    mList = new ItemListBox(dragGuard, bevel);
    if (withCompanion) {
        mCompanion = new QListWidget(bevel);
        mCompanion->setObjectName(QStringLiteral("ListBox2"));
        // Unless hidden, a child widget that is in no layout would appear with its parent, on top
        // of the other controls.
        mCompanion->hide();
    }
    mEdit = button(tr("&Edit"), QStringLiteral("Button1"), bevel);
    mAdd = button(tr("&Add"), QStringLiteral("Button2"), bevel);
    mDelete = button(tr("&Delete"), QStringLiteral("Button3"), bevel);
    mDeleteAll = button(tr("Delete A&ll"), QStringLiteral("Button4"), bevel);
    connect(mEdit, &QPushButton::clicked, this, &ItemListControls::editClicked);
    connect(mAdd, &QPushButton::clicked, this, &ItemListControls::addClicked);
    connect(mDelete, &QPushButton::clicked, this, &ItemListControls::deleteClicked);
    connect(mDeleteAll, &QPushButton::clicked, this, &ItemListControls::deleteAllClicked);
    connect(mList, &ItemListBox::editRequested, this, &ItemListControls::listDoubleClicked);
    connect(mList, &ItemListBox::itemDropped, this, &ItemListControls::moveItem);
}

void ItemListControls::placeInto(QGridLayout& grid, int row, int listRows)
{
    auto* label = new QLabel(tr("&Items:"), mBevel);
    label->setBuddy(mList);
    mList->setAccessibleName(accessibleNameOf(label->text()));
    grid.addWidget(label, row, 0, Qt::AlignTop);
    grid.addWidget(mList, row, 1, listRows, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {mEdit, mAdd, mDelete, mDeleteAll})
        buttons->addWidget(b);
    // The stretch takes the spare height, so the buttons stay together at the top of their column.
    buttons->addStretch();
    grid.addLayout(buttons, row, 2, listRows, 1);
}

void ItemListControls::setItems(const std::vector<ObjectItem>& items)
{
    mList->clear();
    if (mCompanion)
        mCompanion->clear();
    // The count grows with each pass, so every item is appended and the order is kept.
    for (const ObjectItem& item : items)
        putItem(mList->count(), item, true);
}

std::vector<ObjectItem> ItemListControls::items() const
{
    std::vector<ObjectItem> result;
    for (int row = 0; row < mList->count(); ++row)
        result.push_back(itemAt(row));
    return result;
}

// Goes by the selection, not the current row, because a QListWidget can have a current row with
// nothing selected. Gives -1 when nothing is selected.
int ItemListControls::selectedRow() const
{
    const QList<QListWidgetItem*> selected = mList->selectedItems();
    return selected.isEmpty() ? -1 : mList->row(selected.constFirst());
}

ObjectItem ItemListControls::itemAt(int row) const
{
    return {bytesOf(mList->item(row)), mCompanion ? bytesOf(mCompanion->item(row)) : std::string()};
}

// With insert false the entry at row is replaced: the old one goes first, so the new one lands at
// the same index. takeItem hands over ownership, hence the delete.
void ItemListControls::putItem(int row, const ObjectItem& item, bool insert)
{
    if (!insert) {
        delete mList->takeItem(row);
        if (mCompanion)
            delete mCompanion->takeItem(row);
    }
    mList->insertItem(row, entry(item.text));
    if (mCompanion)
        mCompanion->insertItem(row, entry(item.second));
}

void ItemListControls::editSelected()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The editor works on a copy, so cancelling leaves both lists as they were.
    ObjectItem item = itemAt(row);
    if (!mEditor(tr("Edit Item"), item))
        return;
    putItem(row, item, false);
    // Replacing the entry removed the selected item, so the row has to be selected again.
    mList->setCurrentRow(row);
}

void ItemListControls::editClicked() { editSelected(); }

void ItemListControls::listDoubleClicked()
{
    // Set before the editor can open, and not reset here even when nothing is selected or the
    // editor is cancelled.
    mDragGuard = true;
    editSelected();
}

void ItemListControls::addClicked()
{
    ObjectItem item;
    if (!mEditor(tr("Add Item"), item))
        return;
    // The new item goes below the selected one: with row 2 selected it becomes row 3, and with
    // none selected -1 + 1 puts it at the top. The old selection is then restored, so a second Add
    // lands at row 3 again, above the first addition.
    const int selected = selectedRow();
    putItem(selected + 1, item, true);
    if (selected >= 0)
        mList->setCurrentRow(selected);
    else
        mList->clearSelection();
}

void ItemListControls::deleteClicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    delete mList->takeItem(row);
    if (mCompanion)
        delete mCompanion->takeItem(row);
    // Nothing is selected afterwards, so a second Delete removes nothing more.
    mList->setCurrentRow(-1);
    mList->clearSelection();
}

void ItemListControls::deleteAllClicked()
{
    mList->clear();
    if (mCompanion)
        mCompanion->clear();
}

// The target index counts after the removal: moving 0 to 2 in A B C D first leaves B C D, then
// gives B C A D. Indexes outside the list are refused before anything is taken out, so no entry
// can be lost between the two steps.
void ItemListControls::moveItem(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= mList->count() || to >= mList->count())
        return;
    // The pair moves together, so every item keeps its own second value.
    mList->insertItem(to, mList->takeItem(from));
    if (mCompanion)
        mCompanion->insertItem(to, mCompanion->takeItem(from));
    mList->setCurrentRow(to);
}

} // namespace webloom
