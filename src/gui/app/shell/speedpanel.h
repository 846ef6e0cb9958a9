#pragma once

#include <QFrame>

class QToolButton;

namespace webloom {

class ActionRegistry;
class Palette;

// The tool bar: ten command buttons in two rows, two white separators and
// the palette, which reaches to 5 pixels from the right edge. Each button
// is its command's action, named by its id, so a command has one binding
// for its menu item, its button and its key; the commands act only when
// their condition holds.
class SpeedPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int PanelHeight = 55;
    static constexpr int ButtonSize = 25;
    static constexpr int PaletteLeft = 162;
    // The two white separator lines, one pixel wide, drawn by the panel.
    static constexpr int SeparatorLefts[] = {PaletteLeft - 12, PaletteLeft - 8};

    // The buttons are made at once, before the palette, and show no command
    // until showActions().
    explicit SpeedPanel(QWidget* parent);

    // Gives each button its action, with the action's tool bar picture; an
    // id that no command added is refused with std::out_of_range.
    void showActions(const ActionRegistry& actions);

    Palette& palette() { return *mPalette; }
    // The command buttons, by their tips, which are their actions' texts
    // without "&" and "..." ("Open File", "Save File", ...).
    QToolButton* button(const QString& hint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Palette* mPalette = nullptr;
    QList<QToolButton*> mButtons; // in the order of CommandButtons
};

} // namespace webloom
