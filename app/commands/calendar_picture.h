// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "run/passes/calendar_days.h"

namespace velmorant {

// Whether `output` names a picture of the calendar: a file ending in .png or .svg, in any case.
bool IsCalendarPicture(const std::filesystem::path& output);

// Draws the dates as a calendar of weeks into `output` (PNG or SVG by its ending), with a Qt of
// its own and no display. The problem when it could not be saved, empty when saved.
std::string SaveCalendarPicture(std::span<const CalendarDay> days,
                                const std::filesystem::path& output);

}  // namespace velmorant
