#pragma once

#include "core/spelling/personalwords.h"
#include "core/spelling/spellchecker.h"

#include <QObject>

#include <memory>
#include <string>

namespace webloom {

class OutputSettings;

// The spelling every page shares: the Hunspell checker of the output's page
// language, opened when first asked for (never while pages open) and again
// after the language changes, with the user's personal word list taken in.
class PageSpelling : public QObject {
    Q_OBJECT

public:
    // dicPath, xdgDataHome and home as the environment holds them (null for
    // unset): where dictionaries and the personal word list are looked for.
    PageSpelling(const OutputSettings& output, const char* dicPath, const char* xdgDataHome, const char* home,
                 QObject* parent = nullptr);
    ~PageSpelling() override;

    // The checker of the page language; null when no dictionary serves, and
    // problem() then says why.
    SpellChecker* checker();
    PersonalWords& personalWords() { return mPersonal; }
    // Why there is no checker (no dictionary for the language, a damaged
    // one) or the personal list could not be read; empty when all is well.
    const std::string& problem() const { return mProblem; }

signals:
    // problem() is new, once per language: for the status bar.
    void problemFound(const QString& message);

private:
    const OutputSettings& mOutput;
    std::string mDicPath;
    PersonalWords mPersonal;
    bool mPersonalRead = false;
    std::string mLanguage; // the one mChecker was opened for
    bool mOpened = false;
    std::unique_ptr<SpellChecker> mChecker;
    std::string mProblem;
};

} // namespace webloom
