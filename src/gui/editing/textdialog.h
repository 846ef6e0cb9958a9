#pragma once

#include "gui/editing/propertydialog.h"

#include <QStringList>

#include <map>
#include <string>
#include <vector>

class QTextEdit;

namespace webloom {

// The Text object's dialog: name, style and the text memo, which is read
// back one displayed line at a time. The memo shows the text bold, italic
// and underlined as the style buttons say.
class TextDialog : public PropertyDialog {
    Q_OBJECT

public:
    static constexpr int MemoWidth = 395;

    TextDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    QTextEdit* text() const { return mMemo; }
    // The memo's lines as it shows them, wrapped at its width.
    QStringList displayedLines() const;

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    void showStyle();

    QTextEdit* mMemo;
    std::map<QString, std::string> mOriginalLines; // shown text -> bytes as read
    QString mShownText;                            // the memo's text as filled in
    std::vector<std::string> mShownLines;          // the lines it was filled from
};

} // namespace webloom
