// SPDX-License-Identifier: GPL-3.0-or-later
// velmorant-cli, the commands built without Qt, against the program: the same output for the
// same command line, and a plain refusal of what needs Qt.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/command_fixture.h"

namespace velmorant {
namespace {

using testing_support::CommandFolder;
using testing_support::CommandResult;

struct SameRun {
    std::string Command;
    std::vector<std::string> Args;
    bool InFolder = true;
};

TEST(CliCommand, WritesWhatTheProgramWritesForTheSameCommandLine) {
    const CommandFolder folder("cli-same");
    const SameRun runs[] = {
        {"plan", {"--start", "2026-12-14", "--end", "2026-12-15", "--output", "-"}},
        {"plan", {"--start", "2026-12-14", "--set", "cboCelestial=Sun", "--format", "json"}},
        {"windows", {"--start", "2026-12-14", "--days", "2", "--dx", "*", "--format", "csv"}},
        {"calendar", {"--start", "2026-12-14", "--days", "10"}},
        {"track", {"--at", "2026-12-14T18:30:00Z", "--format", "json"}},
        {"locator", {"JN58td"}, false},
        {"plan", {"--start", "2026-12-14", "--home", "NO-SUCH-CALL"}},
    };
    for (const SameRun& run : runs) {
        const CommandResult program = folder.Run(run.Command, run.Args, run.InFolder);
        const CommandResult cli =
            folder.RunProgram(VELMORANT_CLI, run.Command, run.Args, run.InFolder);
        SCOPED_TRACE(run.Command + " " + run.Args.front());
        EXPECT_EQ(cli.Exit, program.Exit);
        EXPECT_EQ(cli.Out, program.Out);
        EXPECT_EQ(cli.Err, program.Err);
        EXPECT_FALSE(program.Out.empty() && program.Err.empty());
    }
}

// On Windows velmorant-cli is typed by its own name: its usage says so before the usage
// texts, which are the program's.
TEST(CliCommand, ItsUsageTellsToTypeItsOwnName) {
    const CommandFolder folder("cli-usage");
    const std::string note =
        "velmorant-cli: the commands of the program velmorant that need no Qt. Type\n"
        "velmorant-cli where the usage writes velmorant.\n\n";
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{"help", "plan"}, std::vector<std::string>{"plan", "--help"}}) {
        const std::vector<std::string> args(line.begin() + 1, line.end());
        const CommandResult program = folder.Run(line.front(), args, false);
        const CommandResult cli = folder.RunProgram(VELMORANT_CLI, line.front(), args, false);
        EXPECT_EQ(program.Exit, 0);
        EXPECT_EQ(cli.Exit, 0);
        EXPECT_EQ(cli.Out, note + program.Out);
        EXPECT_EQ(program.Out.find("velmorant-cli"), std::string::npos);
    }
    const CommandResult general = folder.RunProgram(VELMORANT_CLI, "--help", {}, false);
    EXPECT_EQ(general.Exit, 0);
    EXPECT_NE(general.Out.find("\n\n" + note + "usage: velmorant plan"), std::string::npos)
        << general.Out;
}

struct Refusal {
    std::string Command;
    std::vector<std::string> Args;
    std::string Reason;
};

TEST(CliCommand, RefusesWhatNeedsQtAndSaysSo) {
    const CommandFolder folder("cli-refusals");
    const Refusal refusals[] = {
        {"", {}, "velmorant-cli has no window (the program velmorant has)"},
        {"chart", {"--start", "2026-12-14"}, "velmorant-cli has no command chart"},
        {"rotate", {"--az", "10", "--el", "5"}, "velmorant-cli has no command rotate"},
        {"calendar",
         {"--start", "2026-12-14", "--output", "month.png"},
         "velmorant-cli draws no pictures (the program velmorant does)"},
        {"track", {"--follow"}, "velmorant-cli does not follow (the program velmorant does)"},
        {"track",
         {"--at", "2026-12-14T18:30:00Z", "--rotator", "127.0.0.1:4533"},
         "velmorant-cli does not reach rotctld"},
    };
    for (const Refusal& refusal : refusals) {
        const bool inFolder = refusal.Command == "calendar" || refusal.Command == "track";
        const CommandResult cli =
            folder.RunProgram(VELMORANT_CLI, refusal.Command, refusal.Args, inFolder);
        SCOPED_TRACE(refusal.Command);
        EXPECT_EQ(cli.Exit, 2);
        EXPECT_NE(cli.Err.find(refusal.Reason), std::string::npos) << cli.Err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "month.png"));
}

}  // namespace
}  // namespace velmorant
