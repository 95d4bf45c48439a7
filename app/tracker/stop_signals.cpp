// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tracker/stop_signals.h"

#include <csignal>
#include <iterator>

namespace velmorant {

namespace {

volatile std::sig_atomic_t gStopRequested = 0;

extern "C" void NoteStop(int) {
    gStopRequested = 1;
}

// The signals that ask for a stop: Ctrl+C, the service manager's or kill's TERM, and the HUP a
// closed terminal sends (0 where the system has no terminals to hang up, as on Windows).
#ifdef SIGHUP
constexpr int kHangUp = SIGHUP;
#else
constexpr int kHangUp = 0;
#endif
constexpr int kStopSignals[] = {SIGINT, SIGTERM, kHangUp};

}  // namespace

StopSignals::StopSignals() {
    static_assert(std::size(kStopSignals) == std::tuple_size_v<decltype(previous_)>);
    gStopRequested = 0;
    for (std::size_t i = 0; i < previous_.size(); ++i) {
        if (kStopSignals[i] != 0) {
            previous_[i] = std::signal(kStopSignals[i], NoteStop);
        }
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < previous_.size(); ++i) {
        if (kStopSignals[i] != 0) {
            std::signal(kStopSignals[i], previous_[i] == SIG_ERR ? SIG_DFL : previous_[i]);
        }
    }
}

bool StopSignals::Raised() const {
    return gStopRequested != 0;
}

}  // namespace velmorant
