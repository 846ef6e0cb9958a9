/*
 * Shows the hits as a list of check boxes and reports which are still ticked. List rows keep the
 * order of hits, which is what ties the answers of chosen() to the caller's own list.
 */
#include "gui/editing/sitehitsdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace webloom {

SiteHitsDialog::SiteHitsDialog(const QStringList& hits, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Replace in Site"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(QStringLiteral("&Untick the places to leave as they are:"), this);
    layout->addWidget(caption);
    mList = new QListWidget(this);
    for (const QString& hit : hits) {
        // Giving the list as parent appends the item to it and hands over its ownership.
        auto* item = new QListWidgetItem(hit, mList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    caption->setBuddy(mList);
    layout->addWidget(mList);
    auto* buttons = new QDialogButtonBox(this);
    // As the default button, this one is pressed by Enter.
    buttons->addButton(QStringLiteral("&Replace"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 360);
}

// Three hits with the second unticked give true, false, true; no hits give an empty vector.
std::vector<bool> SiteHitsDialog::chosen() const
{
    std::vector<bool> ticked;
    for (int i = 0; i < mList->count(); ++i)
        ticked.push_back(mList->item(i)->checkState() == Qt::Checked);
    return ticked;
}

} // namespace webloom
