// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/model/rotator/hamlib_lines.h"

// rigctld's extended response protocol as Hamlib 4.5 speaks it (checked against `rigctld -m 1`):
// one command a line, prefixed '+'; every answer is a block that names its command and ends in
// "RPRT n" (0 done, any other n a failure):
//     +F 144100000  ->  "set_freq: 144100000", "RPRT 0"
//     +f            ->  "get_freq:", "Frequency: 144100000", "RPRT 0"
//     +i            ->  "get_split_freq:", "TX Frequency: 144101000", "RPRT 0"
//     +t            ->  "get_ptt:", "PTT: 0", "RPRT 0"
// A failed command carries no value line ("get_ptt:", "RPRT -11"), nor does a question to a
// radio switched off ("get_freq:", "RPRT 0": an answer without its value). The default protocol
// names no command, so a line sent twice there passes for the next command's answer; here an answer
// naming another command (one sent twice, or nobody's) is passed over whole, and a block that
// does not fit its question is garbled.

namespace velmorant {

enum class RigctldCommand {
    SetFrequency,       // F: the current VFO (the one the radio receives on)
    SetSplitOn,         // S 1 VFOB: split on, transmitting on VFO B
    SetSplitFrequency,  // I: the split VFO (the one the radio transmits on)
    GetFrequency,       // f
    GetSplitFrequency,  // i
    GetPtt              // t: whether the radio transmits
};

// A command with its frequency (hertz; the set commands send it rounded to whole hertz).
struct RigctldRequest {
    RigctldCommand Command = RigctldCommand::GetFrequency;
    double FrequencyHz = 0;
};

// One complete answer.
struct RigctldAnswer {
    RigctldCommand Command = RigctldCommand::GetFrequency;
    int Report = 0;  // 0, or the n of "RPRT n": a failure (Hamlib error codes are negative)
    std::optional<double> FrequencyHz;  // `f` or `i` when it succeeded with a value, hertz
    std::optional<bool> Transmitting;   // `t` when it succeeded: "0" receiving, else transmitting
    bool Garbled = false;               // a line that fits no answer; the conversation is lost
    std::string Line;  // the line that did not fit (Garbled), as PrintableAnswer shows it
};

// The highest frequency a radio may report or be sent, hertz (1000 GHz, far above any amateur
// band); a larger number in an answer is garbled.
inline constexpr double kHighestRadioFrequencyHz = 1e12;

class RigctldConversation {
  public:
    // The line to send, '+' before it and '\n' after; the command now waits for its answer.
    std::string Ask(const RigctldRequest& request);

    // Takes bytes as they arrive (any split) and returns the answers they complete. A line
    // nothing waits for, and a block naming another command, are passed over; a bare "RPRT n"
    // with n other than 0 is the waiting command's failure (a daemon that fails before naming
    // it). After a garbled answer the conversation drops everything until Reset.
    std::vector<RigctldAnswer> Take(std::string_view bytes);

    // Commands sent and not yet answered.
    std::size_t Unanswered() const { return waiting_.size(); }

    // A new connection: nothing waits, nothing is half read.
    void Reset();

  private:
    std::optional<RigctldAnswer> TakeLine(std::string_view line);

    // Where the reader stands in the answers: between blocks, inside the waiting command's
    // block (its value so far in block_), or inside a block naming another command.
    enum class Place { Between, Inside, PassingOver };

    std::deque<RigctldCommand> waiting_;
    HamlibLineReader lines_;
    Place place_ = Place::Between;
    RigctldAnswer block_;
    bool lost_ = false;
};

// The frequency line of an `f` or `i` answer: a number of hertz from 0 to
// kHighestRadioFrequencyHz ("1296000123", "144100000.5"); none for any other line.
std::optional<double> ParseRigctldFrequency(std::string_view line);

}  // namespace velmorant
