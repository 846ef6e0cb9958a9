#include "gui/editing/pagebackgrounddialog.h"

#include "core/editing/browsedpicture.h"
#include "gui/editing/interaction.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/picturecontrols.h"

#include <QFile>
#include <QGridLayout>
#include <QPushButton>

namespace webloom {

PageBackgroundDialog::PageBackgroundDialog(Interaction& interaction, QWidget* parent)
    : FramedDialog(QStringLiteral("Page Background"), QSize(436, 135), parent), mInteraction(interaction)
{
    Edit1 = new LineEdit(QStringLiteral("Edit1"), this);
    Button1 = new QPushButton(QStringLiteral("&Browse..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Edit2 = new LineEdit(QStringLiteral("Edit2"), this);

    addLabel(QStringLiteral("&Picture:"), Edit1, 0, 0);
    fieldGrid()->addWidget(Edit1, 0, 1);
    fieldGrid()->addWidget(Button1, 0, 2);
    addLabel(QStringLiteral("&Server Location:"), Edit2, 1, 0);
    fieldGrid()->addWidget(Edit2, 1, 1, 1, 2);

    connect(Button1, &QPushButton::clicked, this, &PageBackgroundDialog::Button1Click);
    setInitialFocus(Edit1);
}

void PageBackgroundDialog::Button1Click()
{
    const std::optional<QString> chosen = mInteraction.openFileName(this, pictureFileRequest());
    if (!chosen)
        return;
    const BrowsedPicture browsed = browsedPicture(QFile::encodeName(*chosen).toStdString());
    Edit1->setLine(browsed.picture);
    Edit2->setLine(browsed.serverLocation);
}

} // namespace webloom
