#pragma once

#include <QLineEdit>

#include <string>

namespace webloom {

// A one-line field that shows a property line and gives back its bytes: the
// original bytes when the text is still what was shown, so a line in another
// encoding survives a dialog untouched.
class LineEdit : public QLineEdit {
    Q_OBJECT

public:
    LineEdit(const QString& objectName, QWidget* parent);

    void setLine(const std::string& line);
    std::string line() const;

private:
    std::string mOriginal;
};

} // namespace webloom
