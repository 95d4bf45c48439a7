// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

namespace velmorant {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

void PassStandardStreamsAsWritten() {}  // POSIX streams never translate line ends

}  // namespace velmorant
