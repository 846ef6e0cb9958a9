#pragma once

#include "core/files/pagefilewriter.h"
#include "core/model/pagerecord.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace webloom {

// A hand-written HTML file shaped to make an HTML tree builder work long or
// take much memory, and the page file beside it that links into it.
struct HostileHtml {
    std::string name;
    std::string htmlPath;
    std::string pagePath;
};

// The shapes that once hung the checker: <div> nested 100,000 deep (500 KB)
// and 60 MiB of it, 80,000 open <b id> then 80,000 "x</p>" (1.4 MB), a
// table of 2,000,000 rows (18 MB). Each page links to an id the file holds
// and to one it lacks, so that every id must be looked at.
inline std::vector<HostileHtml> writeHostileHtml(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    auto repeated = [](std::ofstream& out, std::string_view piece, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            out << piece;
    };
    std::vector<HostileHtml> shapes;
    auto add = [&](const std::string& name, const std::string& id, auto write) {
        HostileHtml shape{name, (folder / (name + ".htm")).string(), (folder / ("link-" + name + ".wbl")).string()};
        std::ofstream out(shape.htmlPath, std::ios::binary);
        out << "<!DOCTYPE html>";
        write(out);
        PageRecord page;
        page.setTitle(name);
        page.append({"$%^NFFFT", "Found", "", "", name + ".htm#" + id, "Found"});
        page.append({"#*%", "Paragraph0"});
        page.append({"$%^NFFFT", "Missing", "", "", name + ".htm#nowhere", "Missing"});
        if (!writePageFile(shape.pagePath, page))
            return;
        shapes.push_back(std::move(shape));
    };
    add("deep", "bottom", [&](std::ofstream& out) {
        repeated(out, "<div>", 100000);
        out << "<span id=bottom>x</span>";
    });
    add("deep60mib", "top", [&](std::ofstream& out) {
        out << "<p id=top>";
        repeated(out, "<div>", 60 * 1024 * 1024 / 5 - 10);
    });
    add("bold", "b79999", [&](std::ofstream& out) {
        for (int i = 0; i < 80000; ++i)
            out << "<b id=b" << i << '>';
        repeated(out, "x</p>", 80000);
    });
    add("rows", "t", [&](std::ofstream& out) {
        out << "<table id=t>";
        repeated(out, "<tr><td>x", 2000000);
    });
    return shapes;
}

} // namespace webloom
