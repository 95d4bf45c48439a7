// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program's texts are UTF-8: what the operator types, the command line, the messages. A file
// name made from such a text, or shown in one, goes through these two routines. On Linux they
// keep the bytes as they are (a name that is not UTF-8 still names its file); on Windows they
// convert between UTF-8 and the UTF-16 of the system's calls, where the plain std::string
// conversions would use the ANSI code page and lose every character outside it.

namespace velmorant {

// The path that the UTF-8 text names.
std::filesystem::path PathFromUtf8(std::string_view text);

// The path written as UTF-8 text, for a message or a file's contents.
std::string Utf8Text(const std::filesystem::path& path);

}  // namespace velmorant
