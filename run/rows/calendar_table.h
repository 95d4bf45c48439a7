// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "run/passes/calendar_days.h"
#include "run/report/report_sink.h"
#include "run/rows/mutual_window_table.h"

// The EME calendar as `velmorant calendar` writes it: a text table, CSV or JSON (numbers
// unrounded, as the other rows), one date a line. The window hours' column is there only when
// the days carry them (both stations displayed); its name in CSV and JSON, and a legend under
// the text table, say that it counts the windows' hours within each date.

namespace velmorant {

// The text table's legend of its window column.
inline constexpr const char* kCalendarWindowLegend =
    "WINDOW: the mutual windows' hours within each date, 00:00 to 24:00 UTC";

void WriteCalendar(std::span<const CalendarDay> days, ReportSink& sink, WindowsFormat format);

}  // namespace velmorant
