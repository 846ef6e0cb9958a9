#pragma once

#include "core/display/pagelook.h"
#include "core/html/htmloutput.h"
#include "core/html/outputversion.h"

#include <QObject>

#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace webloom {

class Interaction;
class ProfileFile;

// How pages are shown and compiled, the same for every page: the view
// switch "&Non-Visual Objects", the version that Compile writes (Server or
// Local), and the HTML5 output with the page language it declares. The
// HTML5 switch and the language are kept in the profile; whoever shows
// the output follows outputChanged.
class OutputSettings : public QObject {
    Q_OBJECT

public:
    // Reads the HTML5 switch and the page language from the profile: a
    // profile without the switch's key that the editor kept before it had
    // the switch is off (what users had), a new profile on, and the new
    // profile's settings are written at once; the language defaults to the
    // user's locale, else "en".
    // The page language is asked for over dialogParent, which owns this.
    OutputSettings(Interaction& interaction, ProfileFile& profile, QWidget* dialogParent);

    bool showNonVisual() const { return mShowNonVisual; }
    OutputVersion version() const { return mVersion; }
    bool html5Output() const { return mHtml5Output; }
    // How page windows draw their pages: as browsers show the output that
    // compiling writes.
    PageLook pageLook() const { return mHtml5Output ? PageLook::Html5 : PageLook::Legacy; }
    const std::string& pageLanguage() const { return mPageLanguage; }
    // The output that compiling the page at pagePath writes, in version.
    HtmlOutput htmlOutput(OutputVersion version, const std::string& pagePath) const;

    // Writes the HTML5 switch and the page language to the profile.
    void write();
    // The keys and values that write writes.
    std::vector<std::pair<std::string, std::string>> profileEntries() const;

    void toggleNonVisual();
    void switchVersion();
    void toggleHtml5Output();
    void editPageLanguage();

signals:
    void nonVisualChanged(bool shown);
    void versionChanged(OutputVersion version);
    // The HTML5 switch or the page language changed.
    void outputChanged();

private:
    Interaction& mInteraction;
    ProfileFile& mProfile;
    QWidget* mDialogParent;
    bool mShowNonVisual = true;
    OutputVersion mVersion = OutputVersion::Server;
    bool mHtml5Output = false;
    std::string mPageLanguage = "en";
};

} // namespace webloom
