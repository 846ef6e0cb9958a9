#include "gui/app/documents/outputsettings.h"

#include "core/files/profilefile.h"
#include "core/html/htmlcompiler.h"
#include "core/html/languagetag.h"
#include "gui/editing/interaction.h"

#include <QLocale>
#include <QString>
#include <QWidget>

#include <filesystem>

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

} // namespace

OutputSettings::OutputSettings(Interaction& interaction, ProfileFile& profile, QWidget* dialogParent)
    : QObject(dialogParent), mInteraction(interaction), mProfile(profile), mDialogParent(dialogParent)
{
    std::error_code error;
    const bool newProfile = !std::filesystem::exists(mProfile.path(), error);
    mHtml5Output = mProfile.GetProfileString(OutputSection, "HTML5 Output", newProfile ? "1" : "0") == "1";
    const std::string language = mProfile.GetProfileString(OutputSection, "Page Language", localeLanguage());
    mPageLanguage = isWellFormedLanguageTag(language) ? language : localeLanguage();
}

// Nothing is reported: a profile that cannot be written keeps the settings
// for this run only, as the window's size is.
void OutputSettings::write()
{
    static_cast<void>(mProfile.WriteProfileString(OutputSection, "HTML5 Output", mHtml5Output ? "1" : "0"));
    static_cast<void>(mProfile.WriteProfileString(OutputSection, "Page Language", mPageLanguage));
}

HtmlOutput OutputSettings::htmlOutput(OutputVersion version, const std::string& pagePath) const
{
    HtmlOutput output(version);
    output.html5 = mHtml5Output;
    output.language = mPageLanguage;
    output.pageName = pageFileName(pagePath);
    return output;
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
