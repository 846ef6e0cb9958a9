#pragma once

#include <QFrame>

class QToolButton;

namespace webloom {

class Palette;
class MainWindow;

// The tool bar: ten command buttons in two rows, two white separators and
// the palette, which reaches to 5 pixels from the right edge. The buttons
// are never disabled; their commands check their own conditions.
class SpeedPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int PanelHeight = 55;
    static constexpr int ButtonSize = 25;
    static constexpr int PaletteLeft = 162;
    // The two white separator lines, one pixel wide, drawn by the panel.
    static constexpr int SeparatorLefts[] = {PaletteLeft - 12, PaletteLeft - 8};

    explicit SpeedPanel(MainWindow& form);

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
