// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include <QString>

#include "stations/utf8_path.h"

// A file name between Qt's text and the program's paths, as the characters it is on every system
// (QString's std::string is UTF-8; a plain path conversion would use Windows' ANSI code page).

namespace velmorant {

inline std::filesystem::path PathOf(const QString& name) {
    return PathFromUtf8(name.toStdString());
}

inline QString QStringOf(const std::filesystem::path& path) {
    return QString::fromStdString(Utf8Text(path));
}

}  // namespace velmorant
