// SPDX-License-Identifier: GPL-3.0-or-later
// velmorant-cli's commands: those that need no Qt. The chart draws with Qt and rotate talks to
// rotctld through Qt's sockets, so they are left out.
#include "app/command_table.h"

#include "app/commands/calendar_command.h"
#include "app/commands/plan_command.h"
#include "app/commands/station_commands.h"
#include "app/commands/track_command.h"
#include "app/commands/windows_command.h"

namespace velmorant {

namespace {

constexpr Command kCommands[] = {
    {"plan", PlanUsage, RunPlanCommand},
    {"windows", WindowsUsage, RunWindowsCommand},
    {"calendar", CalendarUsage, RunCalendarCommand},
    {"locator", LocatorUsage, RunLocatorCommand},
    {"lookup", LookupUsage, RunLookupCommand},
    {"track", TrackUsage, RunTrackCommand},
};

}  // namespace

std::span<const Command> CommandsOfThisBuild() {
    return kCommands;
}

std::string_view UsageNoteOfThisBuild() {
    return "velmorant-cli: the commands of the program velmorant that need no Qt. Type\n"
           "velmorant-cli where the usage writes velmorant.\n\n";
}

}  // namespace velmorant
