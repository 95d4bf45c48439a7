// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_table.h"

#include "app/commands/calendar_command.h"
#include "app/commands/chart_command.h"
#include "app/commands/plan_command.h"
#include "app/commands/rotate_command.h"
#include "app/commands/station_commands.h"
#include "app/commands/track_command.h"
#include "app/commands/windows_command.h"

namespace velmorant {

namespace {

constexpr Command kCommands[] = {
    {"plan", PlanUsage, RunPlanCommand},          {"windows", WindowsUsage, RunWindowsCommand},
    {"chart", ChartUsage, RunChartCommand},       {"calendar", CalendarUsage, RunCalendarCommand},
    {"locator", LocatorUsage, RunLocatorCommand}, {"lookup", LookupUsage, RunLookupCommand},
    {"track", TrackUsage, RunTrackCommand},       {"rotate", RotateUsage, RunRotateCommand},
};

}  // namespace

std::span<const Command> CommandsOfThisBuild() {
    return kCommands;
}

std::string_view UsageNoteOfThisBuild() {
    return {};
}

}  // namespace velmorant
