// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cctype>

#include "app/commands/calendar_picture.h"
#include "stations/utf8_path.h"

namespace velmorant {

bool IsCalendarPicture(const std::filesystem::path& output) {
    std::string ending = Utf8Text(output.extension());
    std::ranges::transform(ending, ending.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".png" || ending == ".svg";
}

}  // namespace velmorant
