// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/desktop/own_files.h"

#include <system_error>

#include "stations/file_identity.h"
#include "stations/utf8_path.h"

namespace velmorant {

namespace fs = std::filesystem;

std::optional<std::string_view> OwnFileReplacedBy(const fs::path& folder, const fs::path& output) {
    for (const std::string_view name : kOwnFileNames) {
        if (WouldReplace(output, folder / PathFromUtf8(name))) {
            return name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> OwnFileRefusal(const fs::path& folder, const fs::path& output) {
    const auto own = OwnFileReplacedBy(folder, output);
    if (!own) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path shownFolder = fs::weakly_canonical(fs::absolute(folder, error), error);
    const std::string given = Utf8Text(output);
    const std::string what = Utf8Text(output.filename()) == *own
                                 ? given + " is"
                                 : given + " is " + std::string(*own) + ",";
    return what + " one of the program's own files in " + Utf8Text(error ? folder : shownFolder) +
           "; choose another name";
}

}  // namespace velmorant
