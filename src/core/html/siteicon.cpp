#include "core/html/siteicon.h"

#include "core/files/picturepath.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace webloom {

std::string siteIconBeside(std::string_view pagePath)
{
    if (pagePath.empty())
        return {};
    // .ico first: it is the one browsers also ask the site's root for.
    static constexpr std::array<std::string_view, 3> Names = {"favicon.ico", "favicon.png", "favicon.svg"};
    const std::string folder = pageFolder(pagePath);
    for (const std::string_view name : Names) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder + std::string(name), error))
            return std::string(name);
    }
    return {};
}

} // namespace webloom
