// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "app/option_reader.h"

namespace velmorant {

// A headless command: its usage text and what runs it once its command line has been read.
struct Command {
    std::string_view Name;
    const char* (*Usage)();
    int (*Run)(const CommandLine&);
};

// The headless commands of this build, in the order the general usage lists them: every one in
// the program, those that need no Qt in velmorant-cli (app/cli/command_table.cpp).
std::span<const Command> CommandsOfThisBuild();

// What the usage texts open with in this build: nothing in the program; in velmorant-cli, that
// its commands are typed with its own name where the texts write "velmorant".
std::string_view UsageNoteOfThisBuild();

}  // namespace velmorant
