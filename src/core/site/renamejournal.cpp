/*
 * Turns a rename plan into journal bytes and back. The text is a signature, the site's root,
 * tagged records for moves, pages and links, an "end" tag and a digest line over everything before
 * it. journalText and planOfJournal must agree on the tags and on the order of fields within a
 * record. The digest is compared before any record is parsed.
 */
#include "core/site/renamejournal.h"

#include "core/recovery/contentdigest.h"

#include <charconv>

namespace webloom {

namespace {

constexpr std::string_view Signature = "WEBLOOM-SITE-RENAME 1\n";

// A field: its length, a colon, its bytes, a line feed.
void addField(std::string& out, std::string_view field)
{
    out += std::to_string(field.size());
    out += ':';
    out += field;
    out += '\n';
}

// Reads from the front of the bytes and drops what it has read. A failed take or field leaves the
// rest as it was, so the caller can try one tag after another.
class JournalReader {
public:
    explicit JournalReader(std::string_view bytes) : mRest(bytes) {}

    bool take(std::string_view literal)
    {
        if (!mRest.starts_with(literal))
            return false;
        mRest.remove_prefix(literal.size());
        return true;
    }

    std::optional<std::string> field()
    {
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), length);
        if (error != std::errc() || end == mRest.data() + mRest.size() || *end != ':')
            return std::nullopt;
        const std::size_t start = static_cast<std::size_t>(end - mRest.data()) + 1;
        // The length is compared by subtraction first, since start + length could overflow with a
        // huge number. For "3:a\nb\n" length is 3 and start is 2, the value is "a\nb", and the
        // line feed at index 5 closes the field.
        if (length > mRest.size() - start || start + length >= mRest.size() || mRest[start + length] != '\n')
            return std::nullopt;
        std::string value(mRest.substr(start, length));
        mRest.remove_prefix(start + length + 1);
        return value;
    }

    bool atEnd() const { return mRest.empty(); }

private:
    std::string_view mRest;
};

std::string digestOf(std::string_view bytes)
{
    ContentDigest digest;
    digest.add(bytes);
    return digest.hex();
}

} // namespace

std::string journalText(const RenamePlan& plan)
{
    std::string out(Signature);
    addField(out, plan.root);
    for (const FileMove& move : plan.moves) {
        out += "move\n";
        addField(out, move.from);
        addField(out, move.to);
    }
    for (const PageRewrite& rewrite : plan.rewrites) {
        out += "page\n";
        addField(out, rewrite.before);
        addField(out, rewrite.path);
        addField(out, rewrite.oldBytes);
        addField(out, rewrite.newBytes);
        // Link records carry no page of their own: they belong to the page record they follow.
        for (const LinkChange& change : rewrite.changes) {
            out += "link\n";
            addField(out, std::to_string(change.line));
            addField(out, change.from);
            addField(out, change.to);
        }
    }
    out += "end\n";
    const std::string digest = digestOf(out);
    out += digest;
    out += '\n';
    return out;
}

std::optional<RenamePlan> planOfJournal(std::string_view bytes)
{
    // A SHA-256 digest in hex is 64 digits, and its line feed makes 65. The size test below also
    // keeps the subtraction for body from wrapping.
    constexpr std::size_t DigestLine = 65;
    if (bytes.size() < Signature.size() + DigestLine || bytes.back() != '\n')
        return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - DigestLine);
    if (digestOf(body) != bytes.substr(body.size(), DigestLine - 1))
        return std::nullopt;

    JournalReader reader(body);
    RenamePlan plan;
    std::optional<std::string> root = reader.take(Signature) ? reader.field() : std::nullopt;
    if (!root)
        return std::nullopt;
    plan.root = std::move(*root);
    for (;;) {
        if (reader.take("move\n")) {
            auto from = reader.field();
            // Each field is read only when the one before it was, so testing the last one covers
            // them all.
            auto to = from ? reader.field() : std::nullopt;
            if (!to)
                return std::nullopt;
            plan.moves.push_back({std::move(*from), std::move(*to)});
        } else if (reader.take("page\n")) {
            PageRewrite rewrite;
            // The same order in which journalText writes them.
            for (std::string* field : {&rewrite.before, &rewrite.path, &rewrite.oldBytes, &rewrite.newBytes}) {
                auto value = reader.field();
                if (!value)
                    return std::nullopt;
                *field = std::move(*value);
            }
            plan.rewrites.push_back(std::move(rewrite));
        } else if (reader.take("link\n")) {
            auto line = reader.field();
            auto from = line ? reader.field() : std::nullopt;
            auto to = from ? reader.field() : std::nullopt;
            // A link before any page has no rewrite to join, and back() needs one.
            if (!to || plan.rewrites.empty())
                return std::nullopt;
            int number = 0;
            std::from_chars(line->data(), line->data() + line->size(), number);
            plan.rewrites.back().changes.push_back({number, std::move(*from), std::move(*to)});
        } else if (reader.take("end\n") && reader.atEnd()) {
            return plan;
        } else {
            return std::nullopt;
        }
    }
}

} // namespace webloom
