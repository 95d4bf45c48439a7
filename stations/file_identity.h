// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace velmorant {

// Whether writing `file` through the careful writer (file_replacement.h) would replace `other`:
// both names are followed through their symbolic links to the file the writer would replace;
// two files that exist are the same when the system says so (device and inode, or Windows' file
// index), so that a hard link or another spelling of the path is caught; when either is missing,
// their absolute paths with "." and ".." and the existing folders' links resolved are compared.
// A name for an open descriptor (/dev/stdout) is written in place and replaces nothing: false.
bool WouldReplace(const std::filesystem::path& file, const std::filesystem::path& other);

}  // namespace velmorant
