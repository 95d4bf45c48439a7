// SPDX-License-Identifier: GPL-3.0-or-later
#include "stations/file_identity.h"

#include <optional>
#include <system_error>

#include "stations/platform_file.h"

namespace velmorant {

namespace fs = std::filesystem;

namespace {

// The file the writer replaces for `file` (see platform_file::FinalTarget); none for a
// descriptor's name or a name that cannot be looked at.
std::optional<fs::path> ReplacedFile(const fs::path& file) {
    std::optional<int> descriptor;
    std::error_code error;
    fs::path target = platform_file::FinalTarget(file, descriptor, error);
    if (error || descriptor) {
        return std::nullopt;
    }
    return target;
}

}  // namespace

bool WouldReplace(const fs::path& file, const fs::path& other) {
    const auto first = ReplacedFile(file);
    const auto second = ReplacedFile(other);
    if (!first || !second) {
        return false;
    }
    std::error_code error;
    if (fs::exists(*first, error) && fs::exists(*second, error)) {
        const bool same = fs::equivalent(*first, *second, error);
        return !error && same;
    }
    // Absolute first: a relative name whose first part is missing would stay relative.
    const auto resolved = [&error](const fs::path& path) {
        const fs::path full = fs::absolute(path, error);
        return error ? full : fs::weakly_canonical(full, error);
    };
    const fs::path firstPath = resolved(*first);
    if (error) {
        return false;
    }
    const fs::path secondPath = resolved(*second);
    return !error && firstPath == secondPath;
}

}  // namespace velmorant
