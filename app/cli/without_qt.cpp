// SPDX-License-Identifier: GPL-3.0-or-later
// velmorant-cli is built without Qt: the window, the pictures and the links to rotctld, rigctld
// and WSJT-X are Qt's work in the program. Here they refuse with the reason, so that the
// commands they belong to stay one copy and the rest of each command runs as in the program.
#include <iostream>

#include "app/commands/calendar_picture.h"
#include "app/commands/rotate_command.h"
#include "app/tracker/track_follow.h"
#include "app/tracker/tune_radio.h"
#include "app/window_command.h"

namespace velmorant {

int RunWindow(int /*argc*/, char** /*argv*/) {
    std::cerr << "velmorant-cli has no window (the program velmorant has); give a command: "
                 "velmorant-cli --help\n";
    return 2;
}

std::string SaveCalendarPicture(std::span<const CalendarDay> /*days*/,
                                const std::filesystem::path& /*output*/) {
    return "velmorant-cli draws no pictures (the program velmorant does); write text, CSV or JSON";
}

RotateOnceResult RotateOnce(const std::string& /*host*/, int /*port*/, RotatorAim /*aim*/,
                            int /*timeoutMs*/) {
    return {std::nullopt, "velmorant-cli does not reach rotctld (the program velmorant does)"};
}

TuneOnceResult TuneRadioOnce(const std::string& /*host*/, int /*port*/,
                             const RadioFrequencies& /*frequencies*/, RadioSplit /*split*/,
                             int /*timeoutMs*/) {
    return {std::nullopt, "velmorant-cli does not reach rigctld (the program velmorant does)"};
}

int FollowTrack(const TrackOptions& /*options*/, MainWindowModel& /*form*/,
                HeadlessForm& /*window*/) {
    std::cerr << "velmorant track: velmorant-cli does not follow (the program velmorant does)\n";
    return 2;
}

}  // namespace velmorant
