/*
 * Asks which leftover recovery copies to bring back or delete, and answers with a decision code
 * and the rows' ticks. The constructor builds an empty list and three buttons; the caller then
 * adds one row per copy, runs the dialog, and reads the ticks by row number while the dialog still
 * exists. Nothing is recovered or deleted here: PageRecovery::offerRecovery acts on the answer.
 */
#include "gui/app/session/recoverpagesdialog.h"

#include "core/recovery/recoveryfolder.h"
#include "gui/display/filenametext.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace webloom {

RecoverPagesDialog::RecoverPagesDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RecoverPagesDialog"));
    setWindowTitle(QStringLiteral("Recover Pages"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("These pages had unsaved changes when the editor last ended:"), this);
    layout->addWidget(label);

    mList = new QTreeWidget(this);
    mList->setObjectName(QStringLiteral("copyList"));
    mList->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Copy written"), QStringLiteral("Objects")});
    mList->setRootIsDecorated(false);
    mList->setSelectionMode(QAbstractItemView::NoSelection);
    // A path too long for its column loses its middle, not the file's name;
    // the whole path is in the row's tooltip.
    mList->setTextElideMode(Qt::ElideMiddle);
    // Otherwise the last column, the count, would also take spare width that is meant for the
    // path.
    mList->header()->setStretchLastSection(false);
    mList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The time and the count are shown whole; the page's path takes the rest.
    mList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    mList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    layout->addWidget(mList);

    auto* buttons = new QDialogButtonBox(this);
    mRecover = buttons->addButton(QStringLiteral("&Recover"), QDialogButtonBox::AcceptRole);
    mRecover->setObjectName(QStringLiteral("recoverButton"));
    mDiscard = buttons->addButton(QStringLiteral("&Discard"), QDialogButtonBox::DestructiveRole);
    mDiscard->setObjectName(QStringLiteral("discardButton"));
    mLater = buttons->addButton(QStringLiteral("Decide &Later"), QDialogButtonBox::RejectRole);
    mLater->setObjectName(QStringLiteral("laterButton"));
    mRecover->setDefault(true);
    // Runs on any item change, including those addCopy makes while it fills a row, so the buttons
    // follow the ticks from the first row on.
    connect(mList, &QTreeWidget::itemChanged, this, [this] {
        bool any = false;
        for (int row = 0; row < mList->topLevelItemCount(); ++row)
            any = any || ticked(row);
        mRecover->setEnabled(any);
        mDiscard->setEnabled(any);
    });
    // The buttons' own clicks are used because the button box has no signal of its own for a
    // destructive button; done() closes the dialog with the decision as its result.
    connect(mRecover, &QPushButton::clicked, this, [this] { done(Recover); });
    connect(mDiscard, &QPushButton::clicked, this, [this] { done(Discard); });
    connect(mLater, &QPushButton::clicked, this, [this] { done(Later); });
    layout->addWidget(buttons);
    resize(520, 260);
}

void RecoverPagesDialog::addCopy(const RecoveryCopy& copy)
{
    const QString page = copy.record ? fileNameText(copy.record->pageName) : QString();
    const QString written =
        copy.record ? QDateTime::fromSecsSinceEpoch(copy.record->writtenAt).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                    : QString();
    // From the record: the copy itself is read only when it is recovered.
    const int objects = copy.record ? copy.record->objects : -1;
    // Giving the list as parent appends the row, so row numbers follow the order of the addCopy
    // calls; offerRecovery uses the same number as the index of its copy. A count of -1 leaves the
    // cell empty.
    auto* row = new QTreeWidgetItem(mList, {page, written, objects >= 0 ? QString::number(objects) : QString()});
    row->setToolTip(0, page);
    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(0, Qt::Checked);
}

bool RecoverPagesDialog::ticked(int row) const
{
    // A row number out of range gives no item and counts as not ticked.
    const QTreeWidgetItem* item = mList->topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

} // namespace webloom
