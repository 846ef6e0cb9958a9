/*
 * Builds one dialog in two forms and reports the user's choice through its result code. The
 * replacing flag decides which widgets exist: without it the replacement field, the scope list and
 * the Replace All button stay null, so callers must check before using them. It does no searching
 * itself.
 */
#include "gui/editing/finddialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace webloom {

FindDialog::FindDialog(bool replacing, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(replacing ? QStringLiteral("Replace") : QStringLiteral("Find"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    layout->addLayout(fields);
    mFind = new QLineEdit(this);
    mFind->setObjectName(QStringLiteral("FindText"));
    fields->addRow(QStringLiteral("Fin&d what:"), mFind);
    if (replacing) {
        mReplace = new QLineEdit(this);
        mReplace->setObjectName(QStringLiteral("ReplaceText"));
        fields->addRow(QStringLiteral("Re&place with:"), mReplace);
        // The order of these entries must match the indexes in chosenScope.
        mScope = new QComboBox(this);
        mScope->addItem(QStringLiteral("Active page"));
        mScope->addItem(QStringLiteral("All open pages"));
        mScope->addItem(QStringLiteral("All pages of the site"));
        fields->addRow(QStringLiteral("&Look in:"), mScope);
    }
    mMatchCase = new QCheckBox(QStringLiteral("Match &case"), this);
    mWholeWords = new QCheckBox(QStringLiteral("&Whole words"), this);
    mRegex = new QCheckBox(QStringLiteral("Regular e&xpression"), this);
    layout->addWidget(mMatchCase);
    layout->addWidget(mWholeWords);
    layout->addWidget(mRegex);

    auto* buttons = new QDialogButtonBox(this);
    mFindButton = buttons->addButton(replacing ? QStringLiteral("&Replace") : QStringLiteral("Find &Next"),
                                     QDialogButtonBox::AcceptRole);
    mFindButton->setDefault(true);
    if (replacing) {
        mReplaceAll = buttons->addButton(QStringLiteral("Replace &All"), QDialogButtonBox::ActionRole);
        // The action role triggers neither accepted nor rejected, so this button closes the dialog
        // itself, with a result of 2 beside Qt's 0 for Rejected and 1 for Accepted.
        connect(mReplaceAll, &QPushButton::clicked, this, [this] { done(ReplaceAll); });
    }
    // Close has the reject role, so it arrives at reject through the connection below.
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    mFind->setFocus();
}

FindScope FindDialog::chosenScope() const
{
    // The find form has no scope list and looks in the active page.
    if (!mScope)
        return FindScope::ActivePage;
    switch (mScope->currentIndex()) {
    case 1: return FindScope::OpenPages;
    case 2: return FindScope::Site;
    default: return FindScope::ActivePage;
    }
}

} // namespace webloom
