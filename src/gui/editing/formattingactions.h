#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QHBoxLayout;
class QMenu;
class QTextEdit;
class QWidget;

namespace webloom {

// The formatting commands of a formatted text box (formattedtext): Bold,
// Italic, Underline, Code and Link, on the selection or what is typed next,
// with Ctrl+B, Ctrl+I, Ctrl+U and Ctrl+K while the box has the focus, as a
// row of buttons that Tab reaches and in the box's context menu.
class FormattingActions : public QObject {
    Q_OBJECT

public:
    // Asks for a link's address, given the selection's present one; nothing
    // when the question is cancelled.
    using AskAddress = std::function<std::optional<QString>(const QString& present)>;

    FormattingActions(QTextEdit& edit, AskAddress askAddress, QObject* parent);

    QAction* bold() const { return mBold; }
    QAction* italic() const { return mItalic; }
    QAction* underline() const { return mUnderline; }
    QAction* code() const { return mCode; }
    QAction* link() const { return mLink; }

    // The buttons of the commands, in a row, each a Tab stop.
    QHBoxLayout* buttonRow(QWidget* parent) const;
    // Appends the commands to a context menu of the box.
    void addTo(QMenu& menu) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* commandOfKeys(const QKeySequence& keys) const;
    QAction* addCommand(const QString& text, const QString& name, const QKeySequence& keys,
                        std::function<void()> run);
    void askForLink();

    QTextEdit& mEdit;
    AskAddress mAskAddress;
    QAction* mBold;
    QAction* mItalic;
    QAction* mUnderline;
    QAction* mCode;
    QAction* mLink;
};

} // namespace webloom
