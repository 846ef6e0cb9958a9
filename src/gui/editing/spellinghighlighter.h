#pragma once

#include <QSyntaxHighlighter>
#include <QString>

#include <optional>

class QTextDocument;

namespace webloom {

class SpellChecker;

// Underlines, with a red wave, each word of a text field that the checker
// does not know, as it is typed: the words spelling looks at
// (spellingWords), never addresses, numbers or the tags of a line typed as
// markup. The checker is not owned and outlives the highlighter.
class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    SpellingHighlighter(QTextDocument* document, SpellChecker& checker);

    // The misspelt word at the document position, as its first position and
    // its text; none when the word there is spelt right or there is none.
    struct Word {
        int position = 0;
        QString text;
    };
    std::optional<Word> misspeltWordAt(int position) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    SpellChecker& mChecker;
};

} // namespace webloom
