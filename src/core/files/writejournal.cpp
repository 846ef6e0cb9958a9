#include "core/files/writejournal.h"

#include <array>
#include <cstring>

namespace webloom {

namespace {

constexpr std::string_view Magic = "WEBLOOM-JOURNAL1";

// A checksum of bytes that a file cut short or written over in part does
// not keep (64-bit FNV-1a over words, then mixed).
std::uint64_t checksum(std::uint64_t sum, std::string_view bytes)
{
    constexpr std::uint64_t Prime = 0x100000001B3u;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        sum = (sum ^ word) * Prime;
        sum ^= sum >> 29;
    }
    for (; at < bytes.size(); ++at)
        sum = (sum ^ static_cast<unsigned char>(bytes[at])) * Prime;
    return sum;
}

void putNumber(std::string& to, std::uint64_t number)
{
    for (int i = 0; i < 8; ++i, number >>= 8)
        to += static_cast<char>(number & 0xFF);
}

std::uint64_t numberAt(std::string_view from, std::size_t at)
{
    std::uint64_t number = 0;
    for (int i = 7; i >= 0; --i)
        number = (number << 8) | static_cast<unsigned char>(from[at + static_cast<std::size_t>(i)]);
    return number;
}

std::uint64_t checksumOf(const WriteJournal& journal)
{
    std::string numbers;
    putNumber(numbers, journal.bytes.size());
    putNumber(numbers, journal.name.size());
    putNumber(numbers, journal.device);
    putNumber(numbers, journal.inode);
    std::uint64_t sum = checksum(0xCBF29CE484222325u, journal.bytes);
    sum = checksum(sum, journal.name);
    return checksum(sum, numbers);
}

// The trailer: the magic, the lengths of the bytes and of the name, the
// checksum. The device and inode come before it, after the name.
constexpr std::size_t IdentityLength = 16;

} // namespace

std::string journalTail(const WriteJournal& journal)
{
    std::string tail(journal.name);
    putNumber(tail, journal.device);
    putNumber(tail, journal.inode);
    tail += Magic;
    putNumber(tail, journal.bytes.size());
    putNumber(tail, journal.name.size());
    putNumber(tail, checksumOf(journal));
    return tail;
}

std::optional<std::uint64_t> journalLength(std::string_view trailer)
{
    if (trailer.size() != JournalTrailerLength || trailer.substr(0, Magic.size()) != Magic)
        return std::nullopt;
    const std::uint64_t bytes = numberAt(trailer, 16);
    const std::uint64_t name = numberAt(trailer, 24);
    // A name is a file name: never more than the system allows one to be.
    constexpr std::uint64_t Largest = std::uint64_t(1) << 48;
    if (name == 0 || name > 255 || bytes > Largest)
        return std::nullopt;
    return bytes + name + IdentityLength + JournalTrailerLength;
}

std::optional<WriteJournal> readJournal(std::string_view file)
{
    if (file.size() < JournalTrailerLength)
        return std::nullopt;
    const std::string_view trailer = file.substr(file.size() - JournalTrailerLength);
    const std::optional<std::uint64_t> length = journalLength(trailer);
    if (!length || *length != file.size())
        return std::nullopt;
    WriteJournal journal;
    const std::size_t bytes = static_cast<std::size_t>(numberAt(trailer, 16));
    const std::size_t name = static_cast<std::size_t>(numberAt(trailer, 24));
    journal.bytes = file.substr(0, bytes);
    journal.name = file.substr(bytes, name);
    journal.device = numberAt(file, bytes + name);
    journal.inode = numberAt(file, bytes + name + 8);
    if (journal.name.find('/') != std::string_view::npos || journal.name.find('\0') != std::string_view::npos ||
        journal.name == "." || journal.name == ".." || checksumOf(journal) != numberAt(trailer, 32))
        return std::nullopt;
    return journal;
}

} // namespace webloom
