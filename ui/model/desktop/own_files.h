// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "run/sky_temperature_file.h"
#include "stations/station_list.h"
#include "ui/model/defaults/defaults_file.h"

// The files the program keeps in its working folder, which an output the operator names (a
// command's --output, a file chosen in a Save dialog) must never replace: a station list
// overwritten with CSV would end the next start with "File Damaged".

namespace velmorant {

// The window's settings in INI form ([Rotator], [Radio], [WSJTX], [Windows]).
inline constexpr const char* kSettingsFileName = "VELMORANT.INI";
// The line of the Home azimuth and elevation that a rotator controller reads once a minute.
inline constexpr const char* kAzElFileName = "QVAZEL.DAT";

// The working folder's own files. The report VELMORANT.TXT is not one of them: it is the
// planning run's own output, and replacing it is what a run does.
inline constexpr std::array<std::string_view, 5> kOwnFileNames = {
    kDefaultsFileName, kStationListFileName, kSkyTemperatureFileName, kSettingsFileName,
    kAzElFileName};

// The own file of `folder` that writing `output` would replace (by the file's identity: another
// spelling of the path, a symbolic or hard link is caught); none when it replaces none.
std::optional<std::string_view> OwnFileReplacedBy(const std::filesystem::path& folder,
                                                  const std::filesystem::path& output);

// The refusal of such an output: "NAME is one of the program's own files in FOLDER; choose
// another name" ("NAME is CALL3.TXT, one of ..." when NAME is another name for it); none when
// `output` replaces none of them.
std::optional<std::string> OwnFileRefusal(const std::filesystem::path& folder,
                                          const std::filesystem::path& output);

}  // namespace velmorant
