#include "gui/app/documents/outputsettings.h"

#include "core/files/profilefile.h"
#include "core/html/htmlcompiler.h"
#include "core/html/languagetag.h"
#include "core/model/textrules.h"
#include "gui/editing/interaction.h"

#include <QLocale>
#include <QString>
#include <QWidget>

#include <array>
#include <string_view>

namespace webloom {

namespace {

constexpr const char* OutputSection = "Webloom";

// The user's locale as a language tag; "en" when it names none (the C locale).
std::string localeLanguage()
{
    const QString name = QLocale::system().bcp47Name();
    const std::string tag = name.toStdString();
    return tag.empty() || tag == "C" || !isWellFormedLanguageTag(tag) ? std::string("en") : tag;
}

// Whether the profile was kept by the editor before it had the HTML5 switch.
// That editor wrote its window's keys at every end of a run, and never the
// switch; a run that did not reach its end (a crash, a kill) left at most
// the page files of File > Recent Files, in a section of their own, as the
// editor with the switch does before it writes its first settings.
bool keptBeforeTheSwitch(const ProfileFile& profile)
{
    constexpr std::array<std::string_view, 4> EndOfRunKeys = {"form height", "form width", "form state",
                                                               "number of files"};
    for (const auto& [key, value] : profile.GetProfileSection(OutputSection))
        for (const std::string_view endKey : EndOfRunKeys)
            if (lowerAscii(key) == endKey)
                return true;
    return false;
}

} // namespace

OutputSettings::OutputSettings(Interaction& interaction, ProfileFile& profile, QWidget* dialogParent)
    : QObject(dialogParent), mInteraction(interaction), mProfile(profile), mDialogParent(dialogParent)
{
    constexpr const char* Absent = "\n"; // no value holds a line break
    const std::string html5 = mProfile.GetProfileString(OutputSection, "HTML5 Output", Absent);
    const std::string language = mProfile.GetProfileString(OutputSection, "Page Language", localeLanguage());
    mPageLanguage = isWellFormedLanguageTag(language) ? language : localeLanguage();
    if (html5 != Absent) {
        mHtml5Output = html5 == "1";
        return;
    }
    mHtml5Output = !keptBeforeTheSwitch(mProfile);
    // Written at once: the keys that the editor writes later would make the
    // profile look like one from before the switch at the next start, were
    // this run not to reach its end. A profile from before stays one.
    if (mHtml5Output)
        write();
}

// Nothing is reported: a profile that cannot be written keeps the settings
// for this run only, as the window's size is.
void OutputSettings::write()
{
    static_cast<void>(mProfile.WriteProfileStrings(OutputSection, profileEntries()));
}

std::vector<std::pair<std::string, std::string>> OutputSettings::profileEntries() const
{
    return {{"HTML5 Output", mHtml5Output ? "1" : "0"}, {"Page Language", mPageLanguage}};
}

HtmlOutput OutputSettings::htmlOutput(OutputVersion version, const std::string& pagePath) const
{
    HtmlOutput output(version);
    output.html5 = mHtml5Output;
    output.language = mPageLanguage;
    return outputForPage(std::move(output), pagePath);
}

void OutputSettings::toggleNonVisual()
{
    mShowNonVisual = !mShowNonVisual;
    emit nonVisualChanged(mShowNonVisual);
}

void OutputSettings::switchVersion()
{
    mVersion = mVersion == OutputVersion::Server ? OutputVersion::Local : OutputVersion::Server;
    emit versionChanged(mVersion);
}

void OutputSettings::toggleHtml5Output()
{
    mHtml5Output = !mHtml5Output;
    write();
    emit outputChanged();
}

void OutputSettings::editPageLanguage()
{
    QString text = QString::fromStdString(mPageLanguage);
    while (true) {
        const std::optional<QString> entered = mInteraction.inputText(
            mDialogParent, QStringLiteral("Page Language"), QStringLiteral("Page Language:"), text, 255);
        if (!entered)
            return;
        text = entered->trimmed();
        const std::string tag = text.toStdString();
        if (isWellFormedLanguageTag(tag)) {
            mPageLanguage = tag;
            write();
            emit outputChanged();
            return;
        }
        mInteraction.showError(mDialogParent,
                               QStringLiteral("\"%1\" %2").arg(text, QString::fromLatin1(languageTagProblem().data(),
                                                                                        static_cast<qsizetype>(languageTagProblem().size()))));
    }
}

} // namespace webloom
