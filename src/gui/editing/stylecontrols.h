#pragma once

#include "core/editing/objectfields.h"

#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QToolButton;

namespace webloom {

// The "Text &Height:" list and the bold, italic and underline buttons that
// give the header line its style characters.
class StyleControls : public QWidget {
    Q_OBJECT

public:
    explicit StyleControls(QWidget* parent);

    QComboBox* textHeight() const { return mHeight; }
    QToolButton* bold() const { return mBold; }
    QToolButton* italic() const { return mItalic; }
    QToolButton* underline() const { return mUnderline; }
    QLabel* heightLabel() const { return mLabel; }

    // An unknown heading character leaves no entry chosen and is written
    // back as it was unless an entry is chosen.
    void setFields(const ObjectFields& fields);
    void writeFields(ObjectFields& fields) const;

private:
    QLabel* mLabel;
    QComboBox* mHeight;
    QToolButton* mBold;
    QToolButton* mItalic;
    QToolButton* mUnderline;
    std::string mOriginalHeading = "N";
};

} // namespace webloom
