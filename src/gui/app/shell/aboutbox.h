#pragma once

#include <QDialog>

namespace webloom {

// "About Webloom": the program's picture and an OK button below it, on
// teal, centred on the screen. It has a title but no window menu and no
// minimise, maximise or close box: OK (or Escape) closes it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace webloom
