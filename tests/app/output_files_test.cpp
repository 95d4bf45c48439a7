// SPDX-License-Identifier: GPL-3.0-or-later
// Where the commands' output may go: never over the working folder's own files, however the
// name is spelled, and a file-size limit ends a write with a message, not a killed program.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/command_fixture.h"

namespace {

namespace fs = std::filesystem;
using velmorant::testing_support::CommandFolder;
using velmorant::testing_support::CommandResult;
using velmorant::testing_support::Quoted;
using velmorant::testing_support::ReadWhole;

// Every file of the folder with its bytes (a link by where it leads).
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "stdout" || name == "stderr") {
            continue;
        }
        contents[name] = entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string()
                                            : ReadWhole(entry.path());
    }
    return contents;
}

// The commands that write an --output, each with what it needs besides.
const std::map<std::string, std::vector<std::string>> kWriters = {
    {"plan", {"--start", "2026-01-10", "--format", "csv"}},
    {"calendar", {"--start", "2026-01-10", "--days", "2"}},
    {"windows", {"--start", "2026-01-10", "--days", "1", "--dx", "JN58td"}},
};

TEST(OutputFiles, NoCommandWritesOverTheProgramsOwnFiles) {
    const CommandFolder folder("own-files");
    const fs::path dir = fs::canonical(folder.Path());
    // The settings exist; QVAZEL.DAT is written only by a running display and is missing here:
    // its name is refused all the same.
    std::ofstream(dir / "VELMORANT.INI") << "[Rotator]\nHost=shack-pi\n";
    const auto before = Contents(dir);
    const char* own[] = {"VELMORANT.DAT", "CALL3.TXT", "QVSKYTEMP.DAT", "VELMORANT.INI",
                         "QVAZEL.DAT"};
    const std::string inFolder = "cd " + Quoted(dir.string()) + " && ";
    // Links from a folder beside it, so that the folder itself stays as it was.
    const fs::path links = dir.string() + "-links";
    fs::create_directories(links);
    for (const auto& [command, args] : kWriters) {
        for (const char* name : own) {
            const fs::path link = links / name;
            fs::create_symlink(dir / name, link);
            for (const std::string& output : {std::string(name), "./" + std::string(name),
                                              (dir / name).string(), link.string()}) {
                SCOPED_TRACE(command + " --output " + output);
                std::vector<std::string> line = args;
                line.insert(line.end(), {"--output", output});
                const CommandResult result = folder.Run(command, line, true, inFolder);
                EXPECT_EQ(result.Exit, 2);
                const bool plain = fs::path(output).filename() == name;
                const std::string said =
                    output + (plain ? " is" : " is " + std::string(name) + ",") +
                    " one of the program's own files in " + dir.string() + "; choose another name";
                EXPECT_NE(result.Err.find("velmorant " + command + ": --output: " + said + "\n"),
                          std::string::npos)
                    << result.Err;
                EXPECT_EQ(result.Out, "");
            }
            fs::remove(link);
        }
    }
    fs::remove_all(links);
    EXPECT_EQ(Contents(dir), before);
    // The planning report is the plan's own output, replaced by every run.
    const CommandResult report =
        folder.Run("plan", {"--start", "2026-01-10", "--output", "VELMORANT.TXT"}, true, inFolder);
    EXPECT_EQ(report.Exit, 0) << report.Err;
    EXPECT_NE(ReadWhole(dir / "VELMORANT.TXT").find("2026"), std::string::npos);
}

TEST(OutputFiles, AFileSizeLimitEndsTheWriteWithAMessageAndLeavesNothing) {
    const CommandFolder folder("size-limit");
    const fs::path dir = fs::canonical(folder.Path());
    // 16 blocks of 512 bytes (dash counts ulimit -f in those): far less than either output.
    const std::string limit = "ulimit -f 16 && ";
    const struct {
        std::string Command;
        std::vector<std::string> Args;
        std::string Written;  // the file the command writes
    } cases[] = {
        {"plan", {"--start", "2026-01-10", "--end", "2026-01-20"}, "VELMORANT.TXT"},
        {"windows",
         {"--start", "2026-01-10", "--days", "30", "--output", (dir / "all.csv").string()},
         "all.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        std::ofstream(dir / c.Written) << "the earlier output\n";
        const auto before = Contents(dir);
        const CommandResult result = folder.Run(c.Command, c.Args, true, limit);
        EXPECT_EQ(result.Exit, 2) << result.Err;
        EXPECT_NE(
            result.Err.find((dir / c.Written).string() + " could not be written: File too large"),
            std::string::npos)
            << result.Err;
        EXPECT_EQ(Contents(dir), before);  // the earlier file whole, no temporary file left
    }
}

}  // namespace
