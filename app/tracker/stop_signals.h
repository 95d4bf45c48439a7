// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// SIGINT, SIGTERM and SIGHUP (the terminal closed) taken as a request to stop, for a command that
// runs until it is stopped: the handler only notes the signal, and the command's loop looks at it
// and ends in good order.

namespace velmorant {

class StopSignals {
  public:
    // From now on the signals are noted instead of ending the program.
    StopSignals();
    // The handlers the program had before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether one of the signals arrived since the object was made.
    bool Raised() const;

  private:
    // The handlers before, in the order of the signals taken (stop_signals.cpp).
    std::array<void (*)(int), 3> previous_{};
};

}  // namespace velmorant
