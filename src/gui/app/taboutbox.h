#pragma once

#include <QDialog>

namespace webloom {

// "About Webloom": the program's picture and an OK button, on teal.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace webloom
