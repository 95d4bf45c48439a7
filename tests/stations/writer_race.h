// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two writers replacing one file with texts of different lengths while a reader keeps reading
// it, for the writer's tests on each system.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "stations/text_file.h"

namespace velmorant::testing_support {

struct WriterRace {
    int Reads = 0;
    int Missed = 0;  // reads that found no file to read
    int Torn = 0;    // reads that found neither text whole
    int Writes = 0;
    int FailedWrites = 0;
};

// Races two writers of `texts` over `file` (which holds texts[0]) for `duration`, reading it
// meanwhile, and counts what the reads found and how the writes went.
inline WriterRace RaceTwoWriters(const std::filesystem::path& file, const std::string (&texts)[2],
                                 std::chrono::milliseconds duration) {
    std::atomic<bool> stop{false};
    std::atomic<int> failedWrites{0};
    std::atomic<int> writes{0};
    auto writer = [&](const std::string& text) {
        while (!stop) {
            if (!ReplaceTextFile(file, text)) {
                ++failedWrites;
            }
            ++writes;
        }
    };
    std::thread first(writer, texts[0]);
    std::thread second(writer, texts[1]);
    WriterRace race;
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        const auto text = ReadTextFile(file);
        ++race.Reads;
        if (!text) {
            ++race.Missed;
        } else if (*text != texts[0] && *text != texts[1]) {
            ++race.Torn;
        }
    }
    stop = true;
    first.join();
    second.join();
    race.Writes = writes;
    race.FailedWrites = failedWrites;
    return race;
}

}  // namespace velmorant::testing_support
