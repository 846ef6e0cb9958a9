// Kills a process that saves a page over and over, at a random moment of a
// save, as often as asked, and after each kill starts again as the editor
// would (finishing what the killed save left); then counts the pages found
// neither wholly old nor wholly new and the files left beside them.
//
//   savekillloop [--kills N] [--bytes B] [--links 1|2] [--folder DIR] [--seed S]
//
// Exits 0 only when no page was torn and no file was left behind.

#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace webloom;

struct Options {
    int kills = 300;
    std::size_t bytes = 5u << 20;
    int links = 2;
    fs::path folder = fs::temp_directory_path();
    unsigned seed = 1;
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--kills")
            options.kills = std::atoi(value);
        else if (name == "--bytes")
            options.bytes = static_cast<std::size_t>(std::atoll(value));
        else if (name == "--links")
            options.links = std::atoi(value);
        else if (name == "--folder")
            options.folder = value;
        else if (name == "--seed")
            options.seed = static_cast<unsigned>(std::atoi(value));
        else
            return false;
    }
    return argc % 2 == 1 && options.kills > 0 && options.bytes > 0 && (options.links == 1 || options.links == 2);
}

// A page of bytes lines, every line naming the version, so that a page torn
// anywhere is neither version.
std::string version(char letter, std::size_t bytes)
{
    std::string text;
    text.reserve(bytes);
    while (text.size() < bytes)
        text += std::string(30, letter) + "\r\n";
    text.resize(bytes);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: savekillloop [--kills N] [--bytes B] [--links 1|2] [--folder DIR] [--seed S]\n");
        return 2;
    }
    const fs::path folder = options.folder / ("webloom-savekill-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string page = (folder / "page.wbl").string();
    const std::string versions[] = {version('a', options.bytes), version('b', options.bytes + options.bytes / 3)};
    if (!writeFileAtomically(page, versions[0], FileRole::Kept)) {
        std::fprintf(stderr, "cannot write %s\n", page.c_str());
        return 2;
    }
    if (options.links == 2)
        fs::create_hard_link(page, folder / "other.wbl");

    // How long one save takes, so that the kills fall all over a save.
    const auto start = std::chrono::steady_clock::now();
    static_cast<void>(writeFileAtomically(page, versions[1], FileRole::Kept));
    static_cast<void>(writeFileAtomically(page, versions[0], FileRole::Kept));
    const auto save = (std::chrono::steady_clock::now() - start) / 2;

    std::mt19937 random(options.seed);
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(save).count() * 3);
    int torn = 0;
    int stray = 0;
    for (int kill = 0; kill < options.kills; ++kill) {
        const pid_t saver = ::fork();
        if (saver == 0) {
            for (int turn = 1;; ++turn)
                static_cast<void>(writeFileAtomically(page, versions[turn % 2], FileRole::Kept));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        finishInterruptedWrites(folder.string());

        const FileContents now = readWholeFile(page);
        if (now.bytes != versions[0] && now.bytes != versions[1])
            ++torn;
        if (options.links == 2 && (!fs::equivalent(page, folder / "other.wbl") || fs::hard_link_count(page) != 2))
            ++torn;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name != "page.wbl" && name != "other.wbl") {
                ++stray;
                fs::remove(entry.path());
            }
        }
    }
    fs::remove_all(folder);
    std::printf("links=%d bytes=%zu kills=%d torn=%d stray=%d\n", options.links, options.bytes, options.kills, torn,
                stray);
    return torn == 0 && stray == 0 ? 0 : 1;
}
