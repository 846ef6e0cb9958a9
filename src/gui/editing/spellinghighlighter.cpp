#include "gui/editing/spellinghighlighter.h"

#include "core/model/textruns.h"
#include "core/spelling/spellchecker.h"
#include "core/spelling/spellingwords.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <string>
#include <vector>

namespace webloom {

namespace {

struct BlockWord {
    int start = 0; // in UTF-16 units of the block
    int length = 0;
    std::string utf8;
};

// The words of a block as spelling takes them, with the UTF-16 positions
// the editor counts in.
std::vector<BlockWord> blockWords(const QString& text)
{
    std::string utf8 = text.toStdString();
    // A line typed as markup shows its tags: they are no words.
    if (mayHoldMarkup(utf8) && readTextRuns(utf8).foreignMarkup)
        utf8 = withMarkupBlanked(utf8);
    // The UTF-16 position of each UTF-8 byte offset that starts a character.
    std::vector<int> position(utf8.size() + 1, 0);
    int unit = 0;
    for (std::size_t byte = 0; byte < utf8.size(); ++byte) {
        position[byte] = unit;
        const auto c = static_cast<unsigned char>(utf8[byte]);
        if ((c & 0xC0) != 0x80)
            unit += c >= 0xF0 ? 2 : 1;
    }
    position[utf8.size()] = unit;
    std::vector<BlockWord> words;
    for (const WordSpan& span : spellingWords(utf8)) {
        const int start = position[span.offset];
        words.push_back({start, position[span.offset + span.length] - start, utf8.substr(span.offset, span.length)});
    }
    return words;
}

} // namespace

SpellingHighlighter::SpellingHighlighter(QTextDocument* document, SpellChecker& checker)
    : QSyntaxHighlighter(document), mChecker(checker)
{
}

void SpellingHighlighter::highlightBlock(const QString& text)
{
    QTextCharFormat misspelt;
    misspelt.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    misspelt.setUnderlineColor(Qt::red);
    for (const BlockWord& word : blockWords(text))
        if (!mChecker.isCorrect(word.utf8))
            setFormat(word.start, word.length, misspelt);
}

std::optional<SpellingHighlighter::Word> SpellingHighlighter::misspeltWordAt(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return std::nullopt;
    const int inBlock = position - block.position();
    for (const BlockWord& word : blockWords(block.text()))
        if (inBlock >= word.start && inBlock <= word.start + word.length)
            return mChecker.isCorrect(word.utf8)
                       ? std::nullopt
                       : std::optional<Word>(Word{block.position() + word.start, QString::fromStdString(word.utf8)});
    return std::nullopt;
}

} // namespace webloom
