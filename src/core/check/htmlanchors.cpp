/*
 * Parses HTML with Gumbo and gathers the values a fragment can match, either from text in memory
 * or from a file loaded whole. The file path ends in the same parse: the bytes go into a string,
 * readHtmlAnchors builds the tree and collect walks it. The values are copied out of the tree, so
 * the result outlives the parser's output. An unreadable file gives nothing, while a readable one
 * without anchors gives an empty result.
 */
#include "core/check/htmlanchors.h"

#include <gumbo.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace {

constexpr off_t MaxHtmlFileSize = 64 * 1024 * 1024;

void collect(const GumboNode* root, HtmlAnchors& anchors)
{
    // An explicit stack: a hand-written file may nest deeper than the call
    // stack would like.
    std::vector<const GumboNode*> pending{root};
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        // Text, comments and the like have no attributes or children to look at. A template node
        // keeps its data in v.element just as an element does.
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboElement& element = node->v.element;
        if (const GumboAttribute* id = gumbo_get_attribute(&element.attributes, "id"))
            anchors.ids.emplace_back(id->value);
        if (element.tag == GUMBO_TAG_A)
            if (const GumboAttribute* name = gumbo_get_attribute(&element.attributes, "name"))
                anchors.names.emplace_back(name->value);
        // Pushed last to first, so the first child is popped first and its whole subtree is
        // visited before its sibling: values come out in document order.
        for (unsigned i = element.children.length; i > 0; --i)
            pending.push_back(static_cast<const GumboNode*>(element.children.data[i - 1]));
    }
}

} // namespace

HtmlAnchors readHtmlAnchors(std::string_view html)
{
    HtmlAnchors anchors;
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // the parse errors are not looked at
    const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
        gumbo_parse_with_options(&options, html.data(), html.size()),
        [](GumboOutput* parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); });
    if (!output)
        return anchors;
    // Limited quirks mode counts as false here, since just the full quirks value is compared.
    anchors.quirksMode = output->document->v.document.doc_type_quirks_mode == GUMBO_DOCTYPE_QUIRKS;
    collect(output->root, anchors);
    return anchors;
}

std::optional<HtmlAnchors> readHtmlFileAnchors(const std::string& path)
{
    // O_NONBLOCK: a FIFO named by a link must not hang the check.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::string html;
    // Asked of the open descriptor, not the path, so the file checked is the file read.
    bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= MaxHtmlFileSize;
    if (ok) {
        html.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < html.size()) {
            const ssize_t got = ::read(fd, html.data() + done, html.size() - done);
            if (got < 0) {
                ok = false;
                break;
            }
            // The file became shorter after fstat; the resize below drops the unfilled tail.
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        html.resize(done);
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return readHtmlAnchors(html);
}

} // namespace webloom
