#pragma once

#include "core/editing/objectfields.h"
#include "gui/editing/interaction.h"

#include <QDialog>
#include <QObject>

#include <functional>
#include <vector>

class QGridLayout;
class QListWidget;
class QPushButton;
class QWidget;

namespace webloom {

class ItemListBox;

// The item list of the list dialogs with its hidden companion list (the
// second value of each item) and its four buttons. Entries hold the bytes of
// their property lines; the list shows them as text.
class ItemListControls : public QObject {
    Q_OBJECT

public:
    // Opens the dialog's item dialog with the caption "Add Item" or "Edit
    // Item" on item; returns false when it was cancelled.
    using ItemEditor = std::function<bool(const QString& caption, ObjectItem& item)>;

    // withCompanion: the dialog keeps a second value per item.
    ItemListControls(bool& dragGuard, bool withCompanion, ItemEditor editor, QWidget* bevel);

    // Label and list in the given row (the list spans listRows rows), the
    // four buttons in a column beside them.
    void placeInto(QGridLayout& grid, int row, int listRows);

    ItemListBox* list() const { return mList; }
    QListWidget* companion() const { return mCompanion; } // null without a companion
    QPushButton* editButton() const { return mEdit; }
    QPushButton* addButton() const { return mAdd; }
    QPushButton* deleteButton() const { return mDelete; }
    QPushButton* deleteAllButton() const { return mDeleteAll; }

    void setItems(const std::vector<ObjectItem>& items);
    std::vector<ObjectItem> items() const;

public slots:
    void editClicked();
    void addClicked();
    void deleteClicked();
    void deleteAllClicked();
    void listDoubleClicked();
    void moveItem(int from, int to);

private:
    int selectedRow() const;
    ObjectItem itemAt(int row) const;
    void putItem(int row, const ObjectItem& item, bool insert);
    void editSelected();

    bool& mDragGuard;
    ItemEditor mEditor;
    QWidget* mBevel;
    ItemListBox* mList;
    QListWidget* mCompanion = nullptr;
    QPushButton* mEdit;
    QPushButton* mAdd;
    QPushButton* mDelete;
    QPushButton* mDeleteAll;
};

// Shows an item dialog on item and takes its entry back when confirmed.
template <typename ItemDialog>
bool editItemInDialog(Interaction& interaction, ItemDialog& dialog, ObjectItem& item)
{
    dialog.setItem(item);
    if (interaction.runDialog(dialog) != QDialog::Accepted)
        return false;
    item = dialog.item();
    return true;
}

} // namespace webloom
