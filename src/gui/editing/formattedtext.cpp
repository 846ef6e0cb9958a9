/*
 * Keeps each character's style bits and link address as custom properties of its text format, and
 * derives the visible look from them. Reading back consults just those properties, so the look can
 * change without altering what is saved. insertRuns puts stored runs into a document and runsOf
 * takes them out again, with fittedLine turning them into a line of limited length. toggleStyle
 * and setLink change the properties of the selection, or of the text typed next, through one
 * shared helper that refreshes the look afterwards.
 */
#include "gui/editing/formattedtext.h"

#include "core/model/textrules.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace webloom::formattedtext {

namespace {

// UserProperty is where Qt's range for application properties begins, so these don't clash with
// its own. The two numbers must stay different.
constexpr int StyleProperty = QTextFormat::UserProperty + 1;
constexpr int LinkProperty = QTextFormat::UserProperty + 2;

// The page window's link colour of the legacy look.
const QColor LinkColour(0, 128, 0);

// Must run after each change of the two properties. What no longer applies is cleared rather than
// set to a plain value, so the document's defaults show through again.
void showLook(QTextCharFormat& format)
{
    const std::uint8_t style = styleOf(format);
    const bool link = isLink(format);
    if ((style & StyleBold) != 0)
        format.setFontWeight(QFont::Bold);
    else
        format.clearProperty(QTextFormat::FontWeight);
    if ((style & StyleItalic) != 0)
        format.setFontItalic(true);
    else
        format.clearProperty(QTextFormat::FontItalic);
    // A link is underlined even without the underline bit. The bit itself is left alone, so
    // styleOf does not report an underline the user never chose.
    if ((style & StyleUnderline) != 0 || link) {
        format.setFontUnderline(true);
    } else {
        // Qt has two properties that can hold an underline, and both have to go.
        format.clearProperty(QTextFormat::TextUnderlineStyle);
        format.clearProperty(QTextFormat::FontUnderline);
    }
    if ((style & StyleCode) != 0) {
        format.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
        format.setFontStyleHint(QFont::Monospace);
        format.setFontFixedPitch(true);
    } else {
        format.clearProperty(QTextFormat::FontFamilies);
        format.clearProperty(QTextFormat::FontStyleHint);
        format.clearProperty(QTextFormat::FontFixedPitch);
    }
    if (link)
        format.setForeground(LinkColour);
    else
        format.clearForeground();
}

// The selection's pieces, one for each stretch of one format.
struct Piece {
    int start;
    // Document position, not included in the piece.
    int end;
    QTextCharFormat format;
};

// Cuts the fragments to the selection: a fragment from 10 to 20 in a selection from 15 to 30 gives
// the piece 15 to 20. Without a selection, or where just empty paragraphs are selected, there are
// no pieces.
std::vector<Piece> selectedPieces(const QTextEdit& edit)
{
    std::vector<Piece> pieces;
    const QTextCursor cursor = edit.textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    const QTextDocument* document = edit.document();
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from < to)
                pieces.push_back({from, to, fragment.charFormat()});
        }
    }
    return pieces;
}

template <typename Change>
void changeSelection(QTextEdit& edit, Change&& change)
{
    QTextCursor cursor = edit.textCursor();
    if (!cursor.hasSelection()) {
        // With nothing selected, the change applies to the text typed next.
        QTextCharFormat format = edit.currentCharFormat();
        change(format);
        showLook(format);
        edit.setCurrentCharFormat(format);
        return;
    }
    // The edit block makes the change of all pieces a single undo step.
    cursor.beginEditBlock();
    // The pieces are collected before the first change, since a new format can split or join the
    // fragments being walked. Their positions stay valid because formatting moves no text.
    for (Piece& piece : selectedPieces(edit)) {
        change(piece.format);
        showLook(piece.format);
        QTextCursor range(edit.document());
        range.setPosition(piece.start);
        range.setPosition(piece.end, QTextCursor::KeepAnchor);
        // Replaces the whole format, which is why each piece starts from a copy of its own:
        // properties not touched here survive.
        range.setCharFormat(piece.format);
    }
    cursor.endEditBlock();
}

} // namespace

// Text without the property reads as 0, which is plain.
std::uint8_t styleOf(const QTextCharFormat& format)
{
    return static_cast<std::uint8_t>(format.intProperty(StyleProperty));
}

QString linkOf(const QTextCharFormat& format) { return format.stringProperty(LinkProperty); }

// Tests for the property, not for its text, so a link with an empty address still counts as one;
// linkOf alone can't tell the two apart.
bool isLink(const QTextCharFormat& format) { return format.hasProperty(LinkProperty); }

// A null link means no link, while a pointer to an empty string makes a link without an address. A
// style of 0 removes the property, so plain text has the same format whether or not it was styled
// before.
void setRun(QTextCharFormat& format, std::uint8_t style, const QString* link)
{
    if (style != 0)
        format.setProperty(StyleProperty, int(style));
    else
        format.clearProperty(StyleProperty);
    if (link)
        format.setProperty(LinkProperty, *link);
    else
        format.clearProperty(LinkProperty);
    showLook(format);
}

void insertRuns(QTextCursor& cursor, const TextRuns& runs)
{
    for (const TextRun& run : runs) {
        // A fresh format for each run keeps the look of the run before, or of the text around the
        // cursor, from carrying over.
        QTextCharFormat format;
        const QString link = run.link ? QString::fromStdString(*run.link) : QString();
        setRun(format, run.style, run.link ? &link : nullptr);
        cursor.insertText(QString::fromStdString(run.text), format);
    }
}

// start counts from the beginning of the block, in UTF-16 units, not bytes. In a block at 100,
// start 5 and length 10 cover 105 to 115, so a fragment from 100 to 108 gives its 3 units from
// offset 5.
TextRuns runsOf(const QTextBlock& block, int start, int length)
{
    TextRuns runs;
    const int from = block.position() + start;
    const int to = from + length;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int pieceFrom = std::max(fragment.position(), from);
        const int pieceTo = std::min(fragment.position() + fragment.length(), to);
        if (pieceFrom >= pieceTo)
            continue;
        const QTextCharFormat format = fragment.charFormat();
        TextRun run{fragment.text().mid(pieceFrom - fragment.position(), pieceTo - pieceFrom).toStdString(),
                    styleOf(format), std::nullopt};
        if (isLink(format))
            run.link = linkOf(format).toStdString();
        runs.push_back(std::move(run));
    }
    return runs;
}

// Shortens its own copy of the runs from the end until the written line fits. The line is written
// anew after each cut, as its length includes whatever writeTextRuns adds to the text.
std::string fittedLine(TextRuns runs)
{
    std::string line = writeTextRuns(runs);
    while (line.size() > MaxLineLength && !runs.empty()) {
        std::string& text = runs.back().text;
        // Leave out the last character whole: its lead byte and what follows.
        std::size_t cut = text.empty() ? 0 : text.size() - 1;
        // In UTF-8 the bytes after a lead byte have the form 10xxxxxx. For "aé", bytes 61 C3 A9,
        // the cut moves back from 2 to 1 and leaves "a".
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
        if (text.empty())
            runs.pop_back();
        line = writeTextRuns(runs);
    }
    return line;
}

void toggleStyle(QTextEdit& edit, std::uint8_t style)
{
    const QTextCursor cursor = edit.textCursor();
    bool allHaveIt = (styleOf(edit.currentCharFormat()) & style) != 0;
    if (cursor.hasSelection()) {
        const std::vector<Piece> pieces = selectedPieces(edit);
        // The style is taken away just when every piece has it. With pieces of style 1 and 3,
        // toggling 2 gives 3 and 3, and toggling again gives 1 and 1.
        allHaveIt = std::all_of(pieces.begin(), pieces.end(),
                                [&](const Piece& piece) { return (styleOf(piece.format) & style) != 0; });
    }
    changeSelection(edit, [&](QTextCharFormat& format) {
        const std::uint8_t now = styleOf(format);
        const std::uint8_t changed = allHaveIt ? now & ~style : now | style;
        if (changed != 0)
            format.setProperty(StyleProperty, int(changed));
        else
            format.clearProperty(StyleProperty);
    });
}

// An empty address removes the link. The style bits stay as they are in either case.
void setLink(QTextEdit& edit, const QString& address)
{
    changeSelection(edit, [&](QTextCharFormat& format) {
        if (address.isEmpty())
            format.clearProperty(LinkProperty);
        else
            format.setProperty(LinkProperty, address);
    });
}

} // namespace webloom::formattedtext
