#pragma once

#include "fullpage.h"
#include "runcommand.h"

#include "core/files/pagefilewriter.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace webloom {

// count random full pages (each its own texts and order of kinds, as a real
// site's pages differ), written once into a folder of their own under
// benchFolder(), removed at the end.
struct RandomSite {
    std::filesystem::path folder;
    std::vector<std::string> files;
    std::size_t bytes = 0;

    explicit RandomSite(int count)
    {
        folder = benchFolder() / ("webloom-site-" + std::to_string(::getpid()) + "-" + std::to_string(count));
        std::filesystem::create_directories(folder);
        for (int i = 0; i < count; ++i) {
            files.push_back((folder / ("page" + std::to_string(i) + ".wbl")).string());
            const std::string text = pageFileText(randomFullPage(static_cast<unsigned>(i)));
            std::ofstream(files.back(), std::ios::binary) << text;
            bytes += text.size();
        }
    }
    ~RandomSite() { std::filesystem::remove_all(folder); }
    RandomSite(const RandomSite&) = delete;
    RandomSite& operator=(const RandomSite&) = delete;

    // program, then options, then every file.
    std::vector<std::string> command(std::string program, std::vector<std::string> options) const
    {
        std::vector<std::string> arguments{std::move(program)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.insert(arguments.end(), files.begin(), files.end());
        return arguments;
    }
};

inline double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

} // namespace webloom
