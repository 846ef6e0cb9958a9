#pragma once

#include "gui/editing/framedialog.h"

#include <string>
#include <vector>

class QComboBox;

namespace webloom {

class Interaction;
class PageRecord;

// The "Link" dialog of a formatted text: the address of the selected words'
// link, typed or chosen as an Anchor's target is (the HTML file names of the
// open pages) or as a jump to a label of the page ("#name"). An empty
// address takes the link away; an address that leads to a script is refused.
class LinkAddressDialog : public FramedDialog {
    Q_OBJECT

public:
    LinkAddressDialog(Interaction& interaction, const PageRecord* page,
                      const std::vector<std::string>& openPageCaptions, const QString& address, QWidget* parent);

    QComboBox* address() const { return mAddress; }

protected:
    bool checkInput() override;

private:
    Interaction& mInteraction;
    QComboBox* mAddress;
};

} // namespace webloom
