// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/calendar_picture.h"

#include <QString>

#include "app/offscreen_drawing.h"
#include "stations/utf8_path.h"
#include "ui/qt/windows_window/calendar_painter.h"

namespace velmorant {

std::string SaveCalendarPicture(std::span<const CalendarDay> days,
                                const std::filesystem::path& output) {
    const QString file = QString::fromStdString(Utf8Text(output));
    return DrawOffscreen([&] { return SaveCalendar(days, file); }).toStdString();
}

}  // namespace velmorant
