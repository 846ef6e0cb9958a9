#pragma once

#include "core/publish/targetopening.h"

#include <string_view>

namespace webloom {

// How webloom-publish answers what reaching a server asks: an unknown host
// key only with --accept-host-key (after showing its fingerprint); a
// password read from the terminal without echo, or with --password-stdin
// as the first line of standard input.
class TerminalQuestions : public PublishQuestions {
public:
    // Takes --accept-host-key and --password-stdin; false for another argument.
    bool takeArgument(std::string_view argument);

    bool acceptUnknownHost(const std::string& host, const std::string& fingerprint) override;
    std::optional<std::string> password(const std::string& prompt) override;

private:
    bool mAcceptHostKey = false;
    bool mPasswordFromStdin = false;
    bool mPasswordAsked = false;
};

} // namespace webloom
