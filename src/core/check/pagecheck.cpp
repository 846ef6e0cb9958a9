/*
 * Checks one page for what will go wrong in a browser and returns the findings in page order:
 * title, background picture, then the objects. checkPage builds a PageChecker, whose constructor
 * gathers what the checks look up (kinds, labels, object lines, field ids), and calls run() once.
 * run() walks the objects, notes the current one in mIndex, mKind and mName, and calls the checks
 * that fit its kind. The checks add to mFindings through addPageFinding or addObjectFinding, and
 * the second reads those three members. Questions about files on disk go through SiteFiles, except
 * that picture files are read with readPictureFile.
 */
#include "core/check/pagecheck.h"

#include "core/check/htmlanchors.h"
#include "core/check/htmlflow.h"
#include "core/check/linktarget.h"
#include "core/display/picturefile.h"
#include "core/files/picturepath.h"
#include "core/html/html5context.h"
#include "core/html/htmlcompiler.h"
#include "core/html/html5style.h"
#include "core/html/htmlpaths.h"
#include "core/html/objecthtml.h"
#include "core/html/typedaddress.h"
#include "core/model/objectkinds.h"
#include "core/model/pagelabels.h"
#include "core/model/shownlines.h"
#include "core/model/textrules.h"
#include "core/model/textruns.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace webloom {

namespace {

// The lines of the page file that findings on the title and the background point to, and the line
// where writtenObjectLines starts counting.
constexpr int TitleLine = 4;
constexpr int BackgroundLine = 5;
constexpr int FirstObjectLine = 7;
// Above these a picture is reported as larger than a page needs.
constexpr std::uintmax_t MaxPictureBytes = std::uintmax_t(2) << 20;
// The limit itself still passes: a picture 4000 pixels wide is not reported for its width, one of
// 4001 is.
constexpr int MaxPictureWidth = 4000;


// "3.4 MiB", "512 KiB", "100 bytes".
std::string pictureBytesText(std::uintmax_t bytes)
{
    // Each unit is rounded to the nearest by adding half of it before the whole-number division:
    // 1535 bytes give "1 KiB", 1536 give "2 KiB".
    constexpr std::uintmax_t KiB = 1024;
    if (bytes < KiB)
        return std::to_string(bytes) + " bytes";
    if (bytes < KiB * KiB)
        return std::to_string((bytes + KiB / 2) / KiB) + " KiB";
    // Counts in tenths of a MiB, so no floating point is needed: 2621440 bytes give 25 tenths,
    // which the next line splits into "2.5 MiB".
    const std::uintmax_t tenths = (bytes * 10 + KiB * KiB / 2) / (KiB * KiB);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB";
}

// Reads the kinds as a range, so it depends on the order of the Kind enumeration. A kind inserted
// between these two becomes a form field, and checkFieldPrompt then looks for its prompt at
// EditFieldLine::Prompt.
bool isFormField(Kind kind)
{
    return kind >= Kind::SingleLineEdit && kind <= Kind::RadioButton;
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

// The browser reads "%XX" in an address as the byte XX.
class PageChecker {
public:
    // Keeps references to the page and to site, so both must outlive the checker; of output only
    // the version and the HTML5 flag are kept.
    PageChecker(const PageToCheck& input, const HtmlOutput& output, SiteFiles& site)
        : mPage(input.page), mVersion(output.version), mHtml5(output.html5), mSite(site),
          mFolder(pageFolder(input.pagePath))
    {
        // mKinds runs parallel to the page's objects, kinds that write nothing included, so an
        // object's index serves for both.
        mKinds.reserve(static_cast<std::size_t>(mPage.count()));
        for (int i = 0; i < mPage.count(); ++i) {
            mKinds.push_back(KindOfTag(mPage.object(i).line(ObjectLine::Header)));
            // Found for the whole page beforehand, because the first field may stand before the
            // Submit button and its finding is worded by whether there is one.
            mHasSubmitButton = mHasSubmitButton || mKinds.back() == Kind::SubmitButton;
        }
        mLabels = labelNames(mPage);
        // The given lines are taken whole or not at all: one entry too few and every line is
        // counted anew, so mObjectLines has an entry for each object index.
        mObjectLines = input.objectLines.size() >= static_cast<std::size_t>(mPage.count())
                           ? input.objectLines
                           : writtenObjectLines(mPage);
        // Stays empty for an untitled page, which checkLink tests before it compares a path with
        // it.
        if (!input.pagePath.empty())
            mOwnHtml = mSite.normalised(htmlFilePath(input.pagePath));
        // Comes after the loop above, since collectFieldIds reads mKinds.
        if (mHtml5)
            collectFieldIds(output);
    }

    std::vector<Finding> run()
    {
        // A title of nothing but spaces counts as missing, like an empty one.
        if (mPage.title().find_first_not_of(' ') == std::string::npos)
            addPageFinding("title-missing", FindingLevel::Warning, TitleLine, "the page has no title");
        // The index -1 and the empty name make checkPicture report for the page instead of an
        // object.
        checkPicture(mPage.backgroundPicture(), mPage.backgroundServerLocation(), "background picture ", BackgroundLine,
                     -1, {});

        // Whether a form is written is a matter of the whole page, so it is asked once, and
        // formReported keeps the finding to the first field instead of repeating it for each.
        const bool formWritten = !formAction(mPage).empty();
        bool formReported = false;
        // These three carry the end of the last object that wrote something over to the next one,
        // for the runs-together check at the foot of the loop.
        bool previousEndsInline = false;
        bool previousExists = false;
        std::string previousName;
        std::string html;
        for (int i = 0; i < mPage.count(); ++i) {
            const THTMLObject& object = mPage.object(i);
            const Kind kind = mKinds[static_cast<std::size_t>(i)];
            if (kind == Kind::None)
                continue; // writes nothing, so it stands between nothing

            // Must be set before the first check below: addObjectFinding takes the index, the
            // kind's word and the name from here, and checkLabel compares mName.
            mIndex = i;
            mKind = kind;
            mName = object.line(ObjectLine::Name);

            if (kind == Kind::Jump)
                checkJump(object);
            // To be called exactly once for each object that names a place, in page order, because
            // checkLabel moves one step through mLabels with every call.
            if (kindNamesPlace(kind))
                checkLabel();
            if (kind == Kind::Anchor)
                checkLink(object.line(LinkLine::Target));
            // List items take two lines each, the text and then its address, hence the step of 2
            // and the address at item + 1.
            if (kindItemsLink(kind))
                for (std::size_t item = ListLine::FirstItem; item < object.Lines.size(); item += 2)
                    checkLink(object.line(item + 1));
            for (const std::string& link : inlineLinksOf(object, kind))
                checkLink(link);
            if (mHtml5 && kindHasPicture(kind))
                checkPictureText(object, kind);
            if (mHtml5)
                checkNames(object, kind);
            if (mHtml5 && isFormField(kind))
                checkFieldPrompt(object, kind);
            if (kindHasPicture(kind))
                checkPicture(object.line(PictureLine::Picture), object.line(PictureLine::ServerLocation), "picture ",
                             mObjectLines[static_cast<std::size_t>(i)], i, mName);
            checkMarkup(object, kind);
            if (isFormField(kind) && !formWritten && !formReported) {
                formReported = true;
                addObjectFinding("form-without-submit", FindingLevel::Warning,
                                 mHasSubmitButton ? "the page's Submit button has no action, so no form is written "
                                                     "and the fields send nothing"
                                                   : "the page has no Submit button, so no form is written and the "
                                                     "fields send nothing");
            }

            // appendObjectHtml adds to the string, so the last object's HTML must go first, or
            // htmlFlow would see both objects as one.
            html.clear();
            appendObjectHtml(html, object, mVersion);
            const HtmlFlow flow = htmlFlow(html);
            // Reported on the second of the two objects, with the first one's name in the message.
            // A break on either side, at the end of the first or the start of the second, is
            // enough to keep them apart.
            if (previousExists && previousEndsInline && !flow.beginsWithBreak)
                addObjectFinding("runs-together", FindingLevel::Warning,
                                 "shown on a row of its own here, but the browser puts it on one line with " +
                                     quoted(previousName) +
                                     " before it; a New Paragraph between the two puts it on a line of its own");
            previousExists = true;
            previousEndsInline = !flow.endsWithBreak;
            previousName = mName;
        }
        // Hands the findings over and leaves the member without them, so run() is good for one
        // call.
        return std::move(mFindings);
    }

private:
    const PageRecord& mPage;
    OutputVersion mVersion;
    bool mHtml5;
    SiteFiles& mSite;
    std::string mFolder;
    std::vector<Kind> mKinds;
    std::vector<std::string> mLabels; // in page order
    // How many entries of mLabels belong to the objects already passed; checkLabel advances it.
    int mLabelsSeen = 0;
    bool mHasSubmitButton = false;
    std::vector<int> mObjectLines;
    // The normalised path of the HTML file this page makes, by which checkLink recognises a link
    // from the page to itself.
    std::string mOwnHtml;
    std::vector<std::string> mFieldIds; // the HTML5 output's ids of the edit fields and list boxes
    std::vector<Finding> mFindings;
    int mIndex = -1;
    Kind mKind = Kind::None;
    std::string mName;

    // For findings that belong to no object: the name is empty and the index is -1.
    void addPageFinding(std::string_view id, FindingLevel level, int line, std::string message)
    {
        mFindings.push_back(Finding{std::string(id), level, std::move(message), {}, -1, line});
    }

    // Puts the kind's word and the quoted name before what, and takes the line from mObjectLines.
    // Valid only while mIndex is an object's index, since it is used as a subscript unchecked.
    void addObjectFinding(std::string_view id, FindingLevel level, const std::string& what)
    {
        std::string message(kindInfo(mKind).messageWord);
        message += ' ';
        message += quoted(mName);
        message += ": ";
        message += what;
        mFindings.push_back(
            Finding{std::string(id), level, std::move(message), mName, mIndex, mObjectLines[static_cast<std::size_t>(mIndex)]});
    }

    // Whether a jump to name reaches one of names: in standards mode (the
    // HTML5 output) only the same name does; in quirks mode browsers match
    // names without regard to case.
    static bool reaches(std::string_view a, std::string_view b, bool exact)
    {
        return exact ? a == b : lowerAscii(a) == lowerAscii(b);
    }

    // Takes the mode as an argument because a foreign HTML file is matched by its own mode, not by
    // that of this page's output; the overload below fills in this page's mode.
    static bool holds(const std::vector<std::string>& names, std::string_view name, bool exact)
    {
        return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return reaches(n, name, exact); });
    }

    bool holds(const std::vector<std::string>& names, std::string_view name) const { return holds(names, name, mHtml5); }

    // "#top" with no element of that name is the top of the page.
    static bool isTop(std::string_view label) { return lowerAscii(label) == "top"; }

    // The ids the HTML5 output gives the fields, in the order it gives them,
    // after the labels' ids: a jump to one of them reaches that field.
    void collectFieldIds(const HtmlOutput& output)
    {
        // Only edit fields and list boxes are gathered, so a jump to the name of a check box or
        // radio button group is not taken as reaching a field.
        Html5Context context(mPage, output);
        for (int i = 0; i < mPage.count(); ++i) {
            const Kind kind = mKinds[static_cast<std::size_t>(i)];
            if (kind == Kind::SingleLineEdit || kind == Kind::MultiLineEdit || kind == Kind::ListBox)
                mFieldIds.push_back(context.fieldId(mPage.object(i).line(ObjectLine::Name)));
        }
    }

    // Whether a jump to name, which no label of this page has, still leads
    // somewhere: in the HTML5 output a field whose id is that name.
    bool reachesField(std::string_view name) const
    {
        // mFieldIds holds ids, not the names as typed, so the name must go through idOfName before
        // it is compared.
        return mHtml5 && std::find(mFieldIds.begin(), mFieldIds.end(), idOfName(name)) != mFieldIds.end();
    }

    // "no label ... on this page", and what the name differs from only in
    // case, which the HTML5 output tells apart.
    std::string noLabelMessage(std::string_view name) const
    {
        // Called after the exact match has failed, so in the HTML5 output a match without regard
        // to case means that case is the only difference: a jump to "news" on a page with the
        // label "News". Labels are tried before fields, and the first hit chooses the wording.
        std::string message = "no label " + quoted(name) + " on this page";
        if (!mHtml5)
            return message;
        if (holds(mLabels, name, false))
            return message + ", only one whose name differs in case, which the HTML5 output tells apart";
        for (int i = 0; i < mPage.count(); ++i) {
            const Kind kind = mKinds[static_cast<std::size_t>(i)];
            if ((kind == Kind::SingleLineEdit || kind == Kind::MultiLineEdit || kind == Kind::ListBox) &&
                reaches(mPage.object(i).line(ObjectLine::Name), name, false))
                return message + ", only a field whose name differs in case, which the HTML5 output tells apart";
        }
        return message;
    }

    void checkJump(const THTMLObject& object)
    {
        // The target is compared as stored, without percent-decoding, unlike the fragment of a
        // link, which localLinkTarget has decoded.
        const std::string& target = object.line(LinkLine::Target);
        if (target.empty())
            addObjectFinding("jump-target-missing", FindingLevel::Error, "the jump has no target");
        else if (!holds(mLabels, target) && !isTop(target) && !reachesField(target))
            addObjectFinding("jump-target-missing", FindingLevel::Error, noLabelMessage(target));
    }

    // An address that names a place on this machine, which the server (and
    // any other machine) does not have.
    void checkPlace(std::string_view typed)
    {
        const std::string_view address = typedAddress(typed);
        // Needs a letter, a colon and a slash of either sort: "C:\site\a.htm" and "c:/site" count,
        // "C:a.htm" and "mailto:x" do not. The cast is needed because isalpha is undefined for
        // negative char values, which bytes above 127 can be.
        const bool drive = address.size() >= 3 && std::isalpha(static_cast<unsigned char>(address[0])) &&
                           address[1] == ':' && (address[2] == '\\' || address[2] == '/');
        if (drive)
            addObjectFinding("link-windows-path", FindingLevel::Error,
                             "the link target " + quoted(typed) +
                                 " is a Windows path, which browsers read as an address of the scheme \"" +
                                 lowerAscii(address.substr(0, 1)) + ":\" that leads nowhere; a path relative to the "
                                 "page leads to the file on this machine and on the server");
        else if (address.starts_with('/') && !address.starts_with("//"))
            addObjectFinding("link-absolute", FindingLevel::Warning,
                             "the link target " + quoted(typed) +
                                 " is an absolute path: the server reads it from the root of the site, which has "
                                 "no such folder; a path relative to the page leads to the same file everywhere");
    }

    void checkLabel()
    {
        // The end of the search is this label's own place in mLabels, which is left out, so a
        // label does not match itself. With the labels A, B, A the third call searches the first
        // two and finds A; the first A is not reported. This relies on labelNames listing one
        // entry for each object that run() passes here.
        const auto earlier = mLabels.begin() + mLabelsSeen++;
        if (std::any_of(mLabels.begin(), earlier, [&](const std::string& n) { return reaches(n, mName, mHtml5); }))
            addObjectFinding("label-duplicate", FindingLevel::Error,
                             "an earlier label has the same name, so jumps to it never reach this one");
    }

    void checkLink(const std::string& target)
    {
        // Comes before the early return below, because an address from the site's root has no
        // local target and would otherwise go unreported.
        checkPlace(target);
        const std::optional<LocalLinkTarget> local = localLinkTarget(target, mFolder);
        if (!local)
            return;
        const std::string& path = local->path;
        const std::string& label = local->label;
        const bool hasFragment = local->hasFragment;
        const std::string_view address = local->address;
        // No file part, so the link stays on this page. "#" alone and "#top" lead to its top and
        // need no label.
        if (address.empty()) {
            if (hasFragment && !label.empty() && !holds(mLabels, label) && !isTop(label) && !reachesField(label))
                addObjectFinding("link-target-missing", FindingLevel::Error, noLabelMessage(label));
            return;
        }

        // A link to the page's own HTML file by name is checked against the labels of the page in
        // hand, not against those of the page file on disk. For other files, null means that no
        // readable page file makes them.
        const std::vector<std::string>* labels = nullptr;
        if (!mOwnHtml.empty() && mSite.normalised(path) == mOwnHtml)
            labels = &mLabels;
        else
            labels = mSite.labelsOfPage(path);
        // A page file beside the target is enough, even if its HTML file has not been written yet;
        // without one, the target itself must exist.
        if (!labels && !mSite.exists(path)) {
            addObjectFinding("link-target-missing", FindingLevel::Error,
                             "the link target " + quoted(target) + " names no file and no page beside it");
            return;
        }
        // The file is there, and without a label to look for there is nothing more to check.
        if (!hasFragment || label.empty() || isTop(label))
            return;
        if (labels) {
            if (!holds(*labels, label))
                addObjectFinding("link-target-missing", FindingLevel::Error,
                                 "no label " + quoted(label) + " on the page " + quoted(address));
            return;
        }
        // An HTML file that no page file makes: its own ids and names, in
        // the mode its own doctype gives it.
        const HtmlAnchors* anchors = mSite.anchorsOfHtmlFile(path);
        // The label may be an id or a name; it is reported when it is neither. A file whose
        // anchors cannot be had gives null and no finding.
        if (anchors && !holds(anchors->ids, label, !anchors->quirksMode) &&
            !holds(anchors->names, label, !anchors->quirksMode))
            addObjectFinding("link-target-missing", FindingLevel::Error,
                             "no element with the id or name " + quoted(label) + " in " + quoted(address));
    }

    void checkPicture(const std::string& localPath, const std::string& serverLocation, std::string_view what,
                      int line, int index, const std::string& name)
    {
        // No picture at all; this also skips the check of the server location further down.
        if (localPath.empty())
            return;
        // Sends a problem to the page or to the object, so that checkPictureFile need not know
        // which of the two it reports on. For the background, "the " is put in front, as there is
        // no object name to open the message.
        auto add = [&](std::string_view id, FindingLevel level, std::string problem) {
            if (index < 0) {
                addPageFinding(id, level, line, "the " + std::move(problem));
            } else {
                mIndex = index;
                mName = name;
                addObjectFinding(id, level, std::move(problem));
            }
        };
        // Relative paths are looked up from the page's folder, like those of links, while the
        // messages quote the path as stored.
        const std::string file = resolvedLocalPath(localPath, mFolder);
        if (!mSite.isReadableFile(file))
            add("picture-missing", FindingLevel::Error, std::string(what) + quoted(localPath) + " names no readable file");
        else
            checkPictureFile(readPictureFile(file), std::string(what) + quoted(localPath), formatOfExtension(localPath),
                             add);
        // Independent of the file's state, so one picture can give two findings: no readable file
        // and no server location.
        if (mVersion == OutputVersion::Server && serverLocation.empty())
            add("server-location-missing", FindingLevel::Warning,
                std::string(what) + quoted(localPath) + " has no server location, so the Server HTML shows none");
    }

    // What the browser makes of the picture file: a format it does not
    // show, a file that is not what its name says or is cut short, a picture
    // far larger than any page shows.
    template <typename Add>
    static void checkPictureFile(const PictureFile& file, const std::string& picture, PictureFormat named, Add& add)
    {
        // The tests below run from the gravest problem to the mildest and each returns, so a file
        // gets at most one finding.
        if (!file.opened)
            return;
        const PictureFormat held = file.header.format;
        // What the file holds outweighs what its name says; the name counts only when the header
        // is not recognised. So an unrecognised file whose extension names a format browsers do
        // not show is reported for its format, not as unreadable.
        const PictureFormat format = held != PictureFormat::Unknown ? held : named;
        if (format != PictureFormat::Unknown && !browsersShow(format)) {
            add("picture-format", FindingLevel::Warning,
                picture + " is a " + std::string(pictureFormatName(format)) +
                    " picture, which browsers do not show; saved as PNG or JPEG it shows everywhere");
            return;
        }
        if (held == PictureFormat::Unknown) {
            add("picture-unreadable", FindingLevel::Warning,
                picture + (named == PictureFormat::Unknown
                               ? std::string(" is no picture in a format browsers show")
                               : " cannot be read as the " + std::string(pictureFormatName(named)) +
                                     " picture its name says"));
            return;
        }
        if (named != PictureFormat::Unknown && named != held) {
            add("picture-unreadable", FindingLevel::Warning,
                picture + " holds a " + std::string(pictureFormatName(held)) + " picture, not the " +
                    std::string(pictureFormatName(named)) + " its name says, so servers send it as what it is not");
            return;
        }
        // A missing size is a sign of damage except in these two formats, which pass without one;
        // the width test below therefore has to allow for an absent size.
        const bool sizeNeeded = held != PictureFormat::Svg && held != PictureFormat::Avif;
        if (sizeNeeded && !file.header.size) {
            add("picture-unreadable", FindingLevel::Warning,
                picture + " is a " + std::string(pictureFormatName(held)) +
                    " picture whose size cannot be read: the file is cut short or damaged");
            return;
        }
        // Either limit is enough, and the height is not tested. A picture of exactly 2 MiB and
        // 4000 pixels passes; one of 4001 pixels is reported however few bytes it has.
        const bool wide = file.header.size && file.header.size->width > MaxPictureWidth;
        if (file.bytes > MaxPictureBytes || wide) {
            // Gives "5000 x 3000 pixels, 1.2 MiB", or the bytes alone when the size is not known.
            std::string size = pictureBytesText(file.bytes);
            if (file.header.size)
                size = std::to_string(file.header.size->width) + " x " + std::to_string(file.header.size->height) +
                       " pixels, " + size;
            add("picture-large", FindingLevel::Warning,
                picture + " is " + size +
                    ": more than a page needs, so it is slow to load; a copy at the size the page shows "
                    "serves better");
        }
    }

    // A picture that says nothing to whoever cannot see it: the HTML5 output
    // gives a picture without a caption an empty alt text.
    void checkPictureText(const THTMLObject& object, Kind kind)
    {
        // Without an address in the line this version uses, there is no picture to describe.
        if (object.line(pictureLine()).empty())
            return;
        // A caption, a text for screen readers or the decorative mark "T" each suffice. The other
        // kinds with a picture are links, where only the caption is looked at and blanks and tabs
        // do not count.
        if (kind == Kind::Picture) {
            if (!hasText(object.line(PictureLine::Caption)) && !hasText(object.line(PictureLine::ScreenText)) &&
                object.line(PictureLine::Decorative) != "T")
                addObjectFinding("picture-without-text", FindingLevel::Warning,
                                 "the picture has no caption and no text for screen readers, so its alt text is "
                                 "empty and screen readers pass over it; a picture that says nothing can be marked "
                                 "decorative");
        } else if (object.line(LinkLine::Caption).find_first_not_of(" \t") == std::string::npos) {
            addObjectFinding("picture-without-text", FindingLevel::Warning,
                             "the link shows only a picture and has no caption, so screen readers cannot tell "
                             "where it leads");
        }
    }

    // Links and buttons without a text of their own: the HTML5 output names
    // them by their address or leaves the browser's own caption, which
    // serves, but seldom says what the page means.
    void checkNames(const THTMLObject& object, Kind kind)
    {
        // A link with a picture is left to checkPictureText, so that one missing caption is not
        // reported twice.
        if ((kind == Kind::Anchor || kind == Kind::Jump) && !hasText(object.line(LinkLine::Caption)) &&
            object.line(pictureLine()).empty())
            addObjectFinding("link-without-text", FindingLevel::Warning,
                             "the link has no caption, so the HTML5 output shows where it leads as its text");
        if (kindItemsLink(kind))
            for (std::size_t item = ListLine::FirstItem; item < object.Lines.size(); item += 2) {
                const std::string& link = object.line(item + 1);
                // An item without an address is no link and may be without text too.
                if (!link.empty() && !hasText(splitListItem(object.Lines[item]).text)) {
                    addObjectFinding("link-without-text", FindingLevel::Warning,
                                     "an item links to " + quoted(link) +
                                         " without text, so the HTML5 output shows the address as its text");
                    // One finding stands for the whole list; later items without text are not
                    // reported.
                    break;
                }
            }
        if ((kind == Kind::SubmitButton || kind == Kind::ResetButton) && !hasText(object.line(ButtonLine::Caption)))
            addObjectFinding("button-without-text", FindingLevel::Warning,
                             kind == Kind::SubmitButton
                                 ? "the button has no caption, so the browser shows its own \"Submit\""
                                 : "the button has no caption, so the browser shows its own \"Reset\"");
    }

    // A field the HTML5 output leaves without a name, which it takes from
    // the prompt only, never from the object's name.
    void checkFieldPrompt(const THTMLObject& object, Kind kind)
    {
        if (kind == Kind::CheckBox || kind == Kind::RadioButton) {
            // The group's prompt serves for all its items, so their captions matter only without
            // it; then the first item that has none is reported and ends the search.
            if (namesSomething(object.line(ButtonGroupLine::Prompt)))
                return;
            for (std::size_t i = ButtonGroupLine::FirstItem; i < object.Lines.size(); i += 2)
                if (!namesSomething(object.Lines[i])) {
                    addObjectFinding("field-without-prompt", FindingLevel::Warning,
                                     "an item has no caption and the group no prompt, so screen readers cannot "
                                     "say what it is for");
                    return;
                }
        } else if (!namesSomething(object.line(EditFieldLine::Prompt))) {
            addObjectFinding("field-without-prompt", FindingLevel::Warning,
                             "the field has no prompt, so screen readers cannot say what it is for");
        }
    }

    std::size_t pictureLine() const
    {
        // The Server HTML shows a picture from its server location, the other output from its
        // local path, so "has a picture" depends on the version.
        return mVersion == OutputVersion::Server ? PictureLine::ServerLocation : PictureLine::Picture;
    }

    // Markup outside the set of inline markup, which the page window and the
    // HTML5 output show as typed, and links to scripts, which they refuse.
    void checkMarkup(const THTMLObject& object, Kind kind)
    {
        // Each of the two problems is reported once for an object, quoting the first text that
        // shows it; a single text can give both.
        bool markupReported = false;
        bool scriptReported = false;
        for (const std::size_t i : shownLineIndices(object, kind)) {
            const std::string& text = object.line(i);
            // Texts without anything that could be markup skip the reading into runs.
            if (!mayHoldMarkup(text))
                continue;
            const ReadTextRuns read = readTextRuns(text);
            if (read.scriptLink && !scriptReported) {
                scriptReported = true;
                addObjectFinding("link-to-script", FindingLevel::Warning,
                                 mHtml5 ? quoted(text) + " holds a link to a script, which the HTML5 output refuses "
                                                         "and shows as typed"
                                        : quoted(text) + " holds a link to a script, which the browser runs when "
                                                         "the link is clicked");
            }
            if (read.foreignMarkup && !markupReported) {
                markupReported = true;
                addObjectFinding("markup-in-text", FindingLevel::Warning,
                                 mHtml5 ? quoted(text) + " holds \"<\" or \"&\", which the HTML5 output shows as typed, "
                                                         "not as markup"
                                        : quoted(text) + " holds \"<\" or \"&\", which the browser reads as HTML");
            }
        }
    }
};

} // namespace

std::vector<int> writtenObjectLines(const PageRecord& page)
{
    std::vector<int> lines;
    lines.reserve(static_cast<std::size_t>(page.count()));
    // Each object takes its count line and then its own lines. If the first has 5 lines, its count
    // line is 7 and the next object's is 7 + 1 + 5 = 13.
    int line = FirstObjectLine;
    for (int i = 0; i < page.count(); ++i) {
        lines.push_back(line);
        line += 1 + static_cast<int>(page.object(i).Lines.size());
    }
    return lines;
}

std::vector<Finding> checkPage(const PageToCheck& page, const HtmlOutput& output, SiteFiles& site)
{
    // The checker lives only for this call, so the references it holds to page and site stay valid
    // throughout.
    return PageChecker(page, output, site).run();
}

} // namespace webloom
