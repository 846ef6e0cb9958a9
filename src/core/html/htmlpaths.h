#pragma once

#include <string>
#include <string_view>

namespace webloom {

// The HTML file beside a page file: the extension (from the last ".") is
// replaced by ".htm" when no folder separator ("/", ":" or "\") follows that
// ".", else ".htm" is appended.
std::string htmlFilePath(std::string_view pagePath);

// The address of a local picture in Local output: an absolute POSIX path
// becomes "file://" + path; a path with ":" or "\" becomes "file:///" + the
// path with "\" turned to "/" and ":" to "|"; a bare or relative name is
// kept as a relative address, so it resolves beside the HTML file. In all
// three, the bytes that would change the address's meaning or may not stand
// in one ("%", "#", "?", space, the double quote that would end the
// attribute, control bytes, bytes 0x80 and above) are percent-encoded.
std::string localFileUrl(std::string_view path);

// localFileUrl as today's browsers read it: a path with ":" or "\" keeps its
// ":" (C:\WEB\LOGO.GIF becomes file:///C:/WEB/LOGO.GIF); the same bytes are
// percent-encoded.
std::string standardFileUrl(std::string_view path);

// A page's HTML file name as the Anchor dialog offers it: the name of the
// file that compiling the page writes (htmlFilePath), without its folder
// (after the last "/", ":" or "\"), with its case.
std::string htmlFileName(std::string_view pagePath);

} // namespace webloom
