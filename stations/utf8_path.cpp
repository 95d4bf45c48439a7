// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/utf8_path.h"

namespace velmorant {

// C++20 defines a path made from char8_t text as UTF-8 on every system, and u8string() as the
// way back: libstdc++ copies the bytes on POSIX and converts to and from UTF-16 on Windows.
std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace velmorant
