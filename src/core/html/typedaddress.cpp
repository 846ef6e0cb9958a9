/*
 * Trims an address at both ends by narrowing the view, without copying, so the result is valid
 * only as long as the caller's text.
 */
#include "core/html/typedaddress.h"

namespace webloom {

namespace {

// The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
// bytes.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

} // namespace

std::string_view typedAddress(std::string_view address)
{
    while (!address.empty() && isBlankOrControl(address.front()))
        address.remove_prefix(1);
    while (!address.empty() && isBlankOrControl(address.back()))
        address.remove_suffix(1);
    return address;
}

} // namespace webloom
