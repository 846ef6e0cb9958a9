/*
 * Builds the link address dialog and vets what it holds. The constructor fills an editable combo
 * box with the open pages' targets, then with the page's own labels as "#name", and puts the
 * current address in the field. checkInput turns down script addresses with an error box.
 */
#include "gui/editing/linkaddressdialog.h"

#include "core/editing/targetlists.h"
#include "core/model/textruns.h"
#include "gui/display/linetext.h"
#include "gui/editing/interaction.h"

#include <QComboBox>
#include <QGridLayout>

namespace webloom {

LinkAddressDialog::LinkAddressDialog(Interaction& interaction, const PageRecord* page,
                                     const std::vector<std::string>& openPageCaptions, const QString& address,
                                     QWidget* parent)
    : FramedDialog(tr("Link"), QSize(360, 90), parent), mInteraction(interaction)
{
    mAddress = new QComboBox(this);
    mAddress->setObjectName(QStringLiteral("Address"));
    mAddress->setEditable(true);
    mAddress->setInsertPolicy(QComboBox::NoInsert);
    mAddress->setCompleter(nullptr); // stored as typed
    mAddress->setMinimumWidth(260);
    for (const std::string& target : anchorTargets(openPageCaptions))
        mAddress->addItem(lineToText(target));
    // Without a page there are no labels to offer, so the list ends with the open pages' targets.
    if (page)
        for (const std::string& label : jumpTargets(*page))
            mAddress->addItem(QLatin1Char('#') + lineToText(label));
    // Set after the items, because the first item added to an empty combo box becomes current and
    // puts its own text in the field.
    mAddress->setEditText(address);
    addLabel(tr("&Address:"), mAddress, 0, 0);
    fieldGrid()->addWidget(mAddress, 0, 1);
    setInitialFocus(mAddress);
}

bool LinkAddressDialog::checkInput()
{
    if (!isScriptAddress(mAddress->currentText().toStdString()))
        return true;
    mInteraction.showError(this, tr("A link in a text may not lead to a script."));
    return false;
}

} // namespace webloom
