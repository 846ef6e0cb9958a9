// The look of the page windows follows the HTML5 output: the legacy output's
// grey page, green links and black bar, or today's browsers' white page,
// blue links and thin rule, in every open window.
#include "editorfixture.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/windows/pageview.h"
#include "gui/display/objectpainting.h"

#include <QAction>

using namespace webloom;

namespace {

const QColor LegacyPage(192, 192, 192);
const QColor LegacyLink(0, 128, 0);
const QColor BrowserPage(255, 255, 255);
const QColor BrowserLink(0, 0, 238);
const QColor RuleShadow(154, 154, 154);
const QColor RuleLight(238, 238, 238);

// A text, a link with a caption and a rule.
const std::vector<std::vector<std::string>> LookPage = {
    {"!@#NFFF", "Text0", "Words"},
    {"$%^NFFFT", "Link0", "", "", "page.htm", "Go"},
    {"#*(", "HRuling0"},
};
constexpr int RuleIndex = 2;

bool shows(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

QImage shown(PageWindow& page)
{
    page.ensureMeasured();
    return page.view().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QRect> boxesOf(PageWindow& page)
{
    page.ensureMeasured();
    QList<QRect> boxes;
    for (int i = 0; i < page.layout().count(); ++i)
        boxes << rectOf(page.layout().box(i));
    return boxes;
}

} // namespace

class PageLookTest : public QObject {
    Q_OBJECT

private slots:
    void theHtml5OutputDrawsOpenPagesAsTodaysBrowsers();
    void meetingSpacesOverlapAndTheSelectionStaysMarked();
};

void PageLookTest::theHtml5OutputDrawsOpenPagesAsTodaysBrowsers()
{
    EditorFixture fixture;
    const QString behindFile = fixture.writeObjects(QStringLiteral("behind.wbl"), LookPage);
    const QString frontFile = fixture.writeObjects(QStringLiteral("front.wbl"), LookPage);
    auto form = fixture.start();
    QVERIFY(!form->output().html5Output());
    // One page reopened behind, still waiting to be measured, one in front.
    PageWindow* behind = form->files().reopenPageFile(behindFile);
    PageWindow* front = form->files().openPageFile(frontFile, true);
    QVERIFY(behind && front);
    QVERIFY(behind->awaitsMeasuring());

    const QImage legacy = shown(*front);
    const QList<QRect> legacyBoxes = boxesOf(*front);
    const QRect legacyRule = front->view().boxInView(RuleIndex);
    QCOMPARE(legacyRule.height(), 19);
    QCOMPARE(legacy.pixelColor(legacy.width() - 1, legacy.height() - 1), LegacyPage);
    QVERIFY(!shows(legacy, BrowserPage));
    QVERIFY(shows(legacy, LegacyLink));
    QVERIFY(!shows(legacy, BrowserLink));
    for (int y = 7; y < 14; ++y)
        QCOMPARE(legacy.pixelColor(legacyRule.left() + 10, legacyRule.top() + y), QColor(0, 0, 0));

    QAction& html5 = form->actions().action("options.html5Output");
    html5.trigger();
    QVERIFY(form->output().html5Output());
    const QImage browser = shown(*front);
    const QRect rule = front->view().boxInView(RuleIndex);
    QVERIFY(rule.top() > legacyRule.top()); // below the browsers' larger text
    QCOMPARE(rule.height(), 18);
    QCOMPARE(browser.pixelColor(browser.width() - 1, browser.height() - 1), BrowserPage);
    QVERIFY(shows(browser, BrowserLink));
    QVERIFY(!shows(browser, LegacyLink));
    QVERIFY(!shows(browser.copy(0, rule.bottom() + 1, browser.width(), browser.height()), LegacyPage));
    for (int y = 0; y < rule.height(); ++y) {
        const QColor expected = y == 8 ? RuleShadow : y == 9 ? RuleLight : BrowserPage;
        QCOMPARE(browser.pixelColor(rule.left() + 10, rule.top() + y), expected);
    }
    // The window behind is measured in the new look when it is first seen.
    QCOMPARE(boxesOf(*behind), boxesOf(*front));
    QCOMPARE(shown(*behind).pixelColor(0, rule.top() + 8), BrowserPage);

    // Back to the legacy output: exactly the page as it was drawn before.
    html5.trigger();
    QVERIFY(!form->output().html5Output());
    QCOMPARE(boxesOf(*front), legacyBoxes);
    QCOMPARE(boxesOf(*behind), legacyBoxes);
    QCOMPARE(shown(*front), legacy);

    // The page language leaves the look and the layout alone.
    fixture.interaction.inputAnswers.push_back(QStringLiteral("de"));
    form->output().editPageLanguage();
    QCOMPARE(form->output().pageLanguage(), std::string("de"));
    QCOMPARE(shown(*front), legacy);
}

// Two rules in a row stand as browsers stack two <hr>: the second's space
// above overlaps the first's below, its line right under the first's space.
// Selected, it shows its handles on the rows it keeps.
void PageLookTest::meetingSpacesOverlapAndTheSelectionStaysMarked()
{
    EditorFixture fixture;
    const QString file = fixture.writeObjects(QStringLiteral("rules.wbl"),
                                              {{"#*(", "HRuling0"}, {"#*(", "HRuling1"}, {"!@#NFFF", "Text0", "Below"}});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    QVERIFY(page);
    QCOMPARE(boxesOf(*page), (QList<QRect>{{5, 0, 393, 19}, {5, 19, 393, 19}, {5, 38, 393, 19}}));

    form->actions().action("options.html5Output").trigger();
    const QList<QRect> boxes = boxesOf(*page);
    QCOMPARE(boxes[0].height(), 18);
    QCOMPARE(boxes[1].top(), 18);
    QCOMPARE(boxes[1].height(), 10); // 8 of its 18 rows overlap the first rule's space
    QCOMPARE(page->layout().box(1).hiddenAbove, 8);
    QCOMPARE(boxes[2].top(), 28);
    const QImage plain = shown(*page);
    const int x = boxes[1].left() + 10;
    QCOMPARE(plain.pixelColor(x, boxes[0].top() + 8), RuleShadow);
    QCOMPARE(plain.pixelColor(x, boxes[1].top()), RuleShadow);
    QCOMPARE(plain.pixelColor(x, boxes[1].top() + 1), RuleLight);
    for (int y = boxes[1].top() + 2; y < boxes[2].top(); ++y)
        QCOMPARE(plain.pixelColor(boxes[1].left() + 1, y), BrowserPage);

    page->document().select(1);
    const QImage selected = shown(*page);
    QVERIFY(selected.pixelColor(boxes[1].left() + 1, boxes[1].top() + 3) != BrowserPage); // a top handle
    QVERIFY(selected.pixelColor(boxes[1].left() + 1, boxes[2].top() - 2) != BrowserPage); // a bottom one
    QCOMPARE(selected.pixelColor(boxes[0].left() + 1, boxes[0].top() + 12), BrowserPage);
}

QTEST_MAIN(PageLookTest)
#include "pagelook_test.moc"
