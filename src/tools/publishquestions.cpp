/*
 * Answers the questions of a publishing connection from flags and the terminal. takeArgument has
 * to see the command line first, since the flags it stores decide how the later questions are
 * answered.
 */
#include "publishquestions.h"

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace webloom {

bool TerminalQuestions::takeArgument(std::string_view argument)
{
    if (argument == "--accept-host-key")
        mAcceptHostKey = true;
    else if (argument == "--password-stdin")
        mPasswordFromStdin = true;
    else
        return false;
    return true;
}

bool TerminalQuestions::acceptUnknownHost(const std::string& host, const std::string& fingerprint)
{
    std::fprintf(stderr, "webloom-publish: the host %s is not known; its key's fingerprint is %s\n", host.c_str(),
                 fingerprint.c_str());
    if (!mAcceptHostKey)
        std::fprintf(stderr, "webloom-publish: check it with the server's owner, then run again with --accept-host-key\n");
    return mAcceptHostKey;
}

std::optional<std::string> TerminalQuestions::password(const std::string& prompt)
{
    // A second ask after a wrong password would repeat the same answer.
    if (mPasswordAsked)
        return std::nullopt;
    // Set before any reading, so an attempt that fails to read also uses up the one ask.
    mPasswordAsked = true;
    std::string line;
    if (mPasswordFromStdin) {
        // An empty first line counts as an empty password; only input that ends before any
        // character gives nothing.
        if (!std::getline(std::cin, line))
            return std::nullopt;
        return line;
    }
    // Opened by name, so the prompt and the typing bypass redirected standard streams.
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (tty < 0)
        return std::nullopt;
    termios saved {};
    const bool isTerminal = ::tcgetattr(tty, &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        // Only echo goes off; line editing stays, so Backspace still works before Enter.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    const std::string asked = prompt + ": ";
    (void)!::write(tty, asked.data(), asked.size());
    char c = 0;
    while (::read(tty, &c, 1) == 1 && c != '\n')
        line += c;
    (void)!::write(tty, "\n", 1);
    if (isTerminal)
        ::tcsetattr(tty, TCSAFLUSH, &saved);
    ::close(tty);
    return line;
}

} // namespace webloom
