// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>

#include "app/program_start.h"

namespace velmorant {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void PassStandardStreamsAsWritten() {}  // POSIX streams never translate line ends

void FailWritesBeyondTheSizeLimit() {
    // Ignored, the write returns EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace velmorant
