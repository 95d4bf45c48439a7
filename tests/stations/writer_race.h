// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Two writers replacing one file with texts of different lengths while a reader keeps reading
// it, for the writer's tests on each system.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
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
    std::string FirstFailure;  // the reason the first failed write gave
};

// Races two writers of `texts` over `file` (which holds texts[0]) for `duration`, reading it
// meanwhile with `pause` between reads, and counts what the reads found and how the writes went.
inline WriterRace RaceTwoWriters(const std::filesystem::path& file, const std::string (&texts)[2],
                                 std::chrono::milliseconds duration,
                                 std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
    std::atomic<bool> stop{false};
    std::atomic<int> failedWrites{0};
    std::atomic<int> writes{0};
    std::mutex failureGuard;
    std::string firstFailure;
    auto writer = [&](const std::string& text) {
        while (!stop) {
            const WriteResult result = WriteTextFile(file, text);
            if (!result.Written()) {
                ++failedWrites;
                const std::lock_guard<std::mutex> hold(failureGuard);
                if (firstFailure.empty()) {
                    firstFailure = result.Reason;
                }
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
        std::this_thread::sleep_for(pause);
    }
    stop = true;
    first.join();
    second.join();
    race.Writes = writes;
    race.FailedWrites = failedWrites;
    race.FirstFailure = firstFailure;
    return race;
}

}  // namespace velmorant::testing_support
