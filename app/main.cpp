// SPDX-License-Identifier: GPL-3.0-or-later
// VELMORANT: where the Moon (or the Sun, a radio source, any RA/Dec) stands for two stations.
// Without arguments the program opens its window (velmorant-cli, built without Qt, has none and
// says so); the subcommands run headless.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_options.h"
#include "app/command_table.h"
#include "app/option_reader.h"
#include "app/program_start.h"
#include "app/window_command.h"
#include "stations/temporary_files.h"
#include "velmorant/version.h"

namespace {

using velmorant::Command;
using velmorant::CommandLine;
using velmorant::CommandOptions;

const Command* CommandNamed(std::string_view name) {
    const auto commands = velmorant::CommandsOfThisBuild();
    const auto found = std::ranges::find(commands, name, &Command::Name);
    return found == commands.end() ? nullptr : &*found;
}

// What this build's usage texts open with (velmorant-cli's own name).
void PrintUsageNote(std::FILE* stream) {
    // An empty note may have no data at all, and fwrite is not to be handed a null pointer.
    const std::string_view note = velmorant::UsageNoteOfThisBuild();
    if (!note.empty()) {
        std::fwrite(note.data(), 1, note.size(), stream);
    }
}

// One command's usage, asked for: on standard output, after this build's note.
void PrintCommandUsage(const Command& command) {
    PrintUsageNote(stdout);
    std::fputs(command.Usage(), stdout);
}

void PrintUsage(std::FILE* stream) {
    std::fprintf(stream, "VELMORANT Version %.*s\n\n", static_cast<int>(velmorant::kVersion.size()),
                 velmorant::kVersion.data());
    PrintUsageNote(stream);
    const auto commands = velmorant::CommandsOfThisBuild();
    for (const Command& command : commands) {
        if (&command != &commands.front()) {
            std::fputs("\n", stream);
        }
        std::fputs(command.Usage(), stream);
    }
    std::fputs(
        "\nvelmorant help [COMMAND]\nvelmorant COMMAND --help\n"
        "  This usage, or one command's, on standard output.\n",
        stream);
    std::fputs("\nvelmorant --version\n  The version and the licence.\n", stream);
}

// --version: the version and the licence, as GNU programs print them.
void PrintVersion() {
    std::printf("VELMORANT %.*s\n", static_cast<int>(velmorant::kVersion.size()),
                velmorant::kVersion.data());
    std::printf("%.*s\n", static_cast<int>(velmorant::kLicenceLine.size()),
                velmorant::kLicenceLine.data());
    std::puts("This is free software: you are free to change and redistribute it.");
    std::puts("There is NO WARRANTY, to the extent permitted by law.");
}

int UnknownCommand(const std::string& name) {
    if (velmorant::HeadlessCommandNamed(name) != nullptr) {
        // A command of the program that this build leaves out (velmorant-cli has no Qt).
        std::fprintf(stderr, "velmorant-cli has no command %s (the program velmorant has)\n",
                     name.c_str());
        std::fputs("Try 'velmorant-cli --help'.\n", stderr);
        return 2;
    }
    return velmorant::RefuseCommandLine({}, "unknown command " + name);
}

// `velmorant help [COMMAND]`: the general usage or the command's, on standard output.
int RunHelp(std::span<const std::string> rest) {
    if (rest.empty()) {
        PrintUsage(stdout);
        return 0;
    }
    const Command* command = CommandNamed(rest[0]);
    if (command == nullptr) {
        return UnknownCommand(rest[0]);
    }
    if (rest.size() > 1) {
        return velmorant::RefuseCommandLine({}, "help: unexpected argument " + rest[1]);
    }
    PrintCommandUsage(*command);
    return 0;
}

// A headless command's run: its command line read against its table of options; --help
// answered, a malformed line refused with a pointer to the command's usage.
int RunCommand(const Command& command, const CommandOptions& options,
               std::span<const std::string> rest) {
    const auto read = velmorant::ReadCommandLine(rest, options);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return velmorant::RefuseCommandLine(command.Name, *problem);
    }
    const CommandLine& line = std::get<CommandLine>(read);
    if (line.Help) {
        PrintCommandUsage(command);
        return 0;
    }
    return command.Run(line);
}

}  // namespace

int main(int argc, char** argv) {
    // An interrupted run (Ctrl+C, kill, a closed terminal) leaves no half-written file behind.
    velmorant::RemoveTemporaryFilesOnSignals();
    velmorant::FailWritesBeyondTheSizeLimit();
    velmorant::PassStandardStreamsAsWritten();
    const std::vector<std::string> args = velmorant::ProgramArguments(argc, argv);
    if (args.empty()) {
        return velmorant::RunWindow(argc, argv);
    }
    const std::string& command = args.front();
    if (command == "--version") {
        PrintVersion();
        return 0;
    }
    const auto rest = std::span<const std::string>(args).subspan(1);
    if (command == "--help" || command == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    if (command == "help") {
        return RunHelp(rest);
    }
    const Command* known = CommandNamed(command);
    const CommandOptions* options = velmorant::HeadlessCommandNamed(command);
    if (known == nullptr || options == nullptr) {
        return UnknownCommand(command);
    }
    // A command that runs out of memory (a long range over a long list) or meets any other
    // failure ends with a message and the status of a refused run, never an abort; the file
    // it was writing is left as it was (its replacement is abandoned as the stack unwinds).
    try {
        return RunCommand(*known, *options, rest);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "velmorant %s: out of memory\n", command.c_str());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmorant %s: stopped: %s\n", command.c_str(), error.what());
        return 2;
    }
}
