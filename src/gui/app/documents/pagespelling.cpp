/*
 * Keeps one checker and replaces it when checker() finds that the output's page language has
 * changed. The personal words live apart from it and outlast each replacement.
 */
#include "gui/app/documents/pagespelling.h"

#include "core/spelling/hunspellchecker.h"
#include "gui/app/documents/outputsettings.h"

namespace webloom {

PageSpelling::PageSpelling(const OutputSettings& output, const char* dicPath, const char* xdgDataHome,
                           const char* home, QObject* parent)
    : QObject(parent), mOutput(output), mDicPath(dicPath ? dicPath : ""),
      mPersonal(personalWordsPath(xdgDataHome, home))
{
}

PageSpelling::~PageSpelling() = default;

SpellChecker* PageSpelling::checker()
{
    if (mOpened && mLanguage == mOutput.pageLanguage())
        return mChecker.get();
    // Set before the attempt, so a language without a dictionary is not tried again, nor its
    // problem told again, at each call.
    mOpened = true;
    mLanguage = mOutput.pageLanguage();
    mProblem.clear();
    OpenedSpellChecker opened = openSpellCheckerFor(mLanguage, dictionaryFolders(mDicPath.empty() ? nullptr : mDicPath.c_str()));
    mChecker = std::move(opened.checker);
    if (!mChecker) {
        mProblem = opened.error;
    } else {
        if (!mPersonalRead) {
            mPersonalRead = true;
            if (const std::optional<std::string> unread = mPersonal.load())
                mProblem = *unread;
        }
        // A new checker starts without the personal words, so they are handed over after each
        // change of language.
        for (const std::string& word : mPersonal.words())
            mChecker->accept(word);
    }
    if (!mProblem.empty())
        emit problemFound(QString::fromStdString(mProblem));
    return mChecker.get();
}

} // namespace webloom
