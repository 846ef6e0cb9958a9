#pragma once

#include <QFrame>

class QToolButton;

namespace webloom {

class MainMenu;
class Palette;

// The tool bar: ten command buttons in two rows, two white separators and
// the palette, which reaches to 5 pixels from the right edge. Each button
// is its menu item's action, so a command has one binding for its item, its
// button and its key; the commands act only when their condition holds.
class SpeedPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int PanelHeight = 55;
    static constexpr int ButtonSize = 25;
    static constexpr int PaletteLeft = 162;
    // The two white separator lines, one pixel wide, drawn by the panel.
    static constexpr int SeparatorLefts[] = {PaletteLeft - 12, PaletteLeft - 8};

    SpeedPanel(QWidget* parent, const MainMenu& menu);

    Palette& palette() { return *mPalette; }
    // The command buttons, by their hints ("Open File", "Save File", ...).
    QToolButton* button(const QString& hint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Palette* mPalette = nullptr;
    QList<QToolButton*> mButtons;
};

} // namespace webloom
