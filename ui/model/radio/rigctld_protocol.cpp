// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/radio/rigctld_protocol.h"

#include <cmath>

#include "core/common/decimal.h"

namespace velmorant {

namespace {

bool AsksFrequency(RigctldCommand command) {
    return command == RigctldCommand::GetFrequency || command == RigctldCommand::GetSplitFrequency;
}

// Each command's name in the answer's first line and the start of its value line ("" for a set
// command, which has none).
struct CommandNames {
    RigctldCommand Command;
    std::string_view Name;
    std::string_view ValueKey;
};
constexpr CommandNames kNames[] = {
    {RigctldCommand::SetFrequency, "set_freq", ""},
    {RigctldCommand::SetSplitOn, "set_split_vfo", ""},
    {RigctldCommand::SetSplitFrequency, "set_split_freq", ""},
    {RigctldCommand::GetFrequency, "get_freq", "Frequency: "},
    {RigctldCommand::GetSplitFrequency, "get_split_freq", "TX Frequency: "},
    {RigctldCommand::GetPtt, "get_ptt", "PTT: "},
};

const CommandNames& NamesOf(RigctldCommand command) {
    for (const CommandNames& names : kNames) {
        if (names.Command == command) {
            return names;
        }
    }
    return kNames[0];
}

// The command an answer's first line names: "get_freq:", or "set_freq: 144100000" with the
// command's arguments; none for any other line.
std::optional<RigctldCommand> NamedCommand(std::string_view line) {
    line = WithoutCarriageReturn(line);
    for (const CommandNames& names : kNames) {
        if (line.starts_with(names.Name) && line.size() > names.Name.size() &&
            line[names.Name.size()] == ':' &&
            (line.size() == names.Name.size() + 1 || line[names.Name.size() + 1] == ' ')) {
            return names.Command;
        }
    }
    return std::nullopt;
}

// Whole hertz: radios tune in steps of 1 Hz at best, and the dummy keeps only the whole part.
std::string WholeHertz(double hz) {
    return std::to_string(std::llround(hz));
}

// The PTT state of a `t` answer: 0 receiving, 1 to 3 transmitting (keyed by the radio's own
// means, on its data input or on its microphone input).
std::optional<bool> ParsePtt(std::string_view line) {
    line = WithoutCarriageReturn(line);
    if (line.size() != 1 || line[0] < '0' || line[0] > '3') {
        return std::nullopt;
    }
    return line[0] != '0';
}

}  // namespace

std::optional<double> ParseRigctldFrequency(std::string_view line) {
    const auto hz = StrictDecimal(WithoutCarriageReturn(line));
    if (!hz || !std::isfinite(*hz) || *hz < 0 || *hz > kHighestRadioFrequencyHz) {
        return std::nullopt;
    }
    return hz;
}

std::string RigctldConversation::Ask(const RigctldRequest& request) {
    waiting_.push_back(request.Command);
    switch (request.Command) {
        case RigctldCommand::SetFrequency:
            return "+F " + WholeHertz(request.FrequencyHz) + "\n";
        case RigctldCommand::SetSplitOn:
            return "+S 1 VFOB\n";
        case RigctldCommand::SetSplitFrequency:
            return "+I " + WholeHertz(request.FrequencyHz) + "\n";
        case RigctldCommand::GetFrequency:
            return "+f\n";
        case RigctldCommand::GetSplitFrequency:
            return "+i\n";
        case RigctldCommand::GetPtt:
            return "+t\n";
    }
    return "\n";
}

std::vector<RigctldAnswer> RigctldConversation::Take(std::string_view bytes) {
    return TakeHamlibAnswers<RigctldAnswer>(
        lines_, lost_, bytes, [this](std::string_view line) { return TakeLine(line); });
}

std::optional<RigctldAnswer> RigctldConversation::TakeLine(std::string_view line) {
    const auto garbled = [&] {
        RigctldAnswer answer;
        answer.Command = waiting_.empty() ? RigctldCommand::GetFrequency : waiting_.front();
        answer.Garbled = true;
        answer.Line = PrintableAnswer(line);
        lost_ = true;
        return answer;
    };
    const auto report = ParseHamlibReport(line);
    if (place_ == Place::PassingOver) {
        // An answer no question waits for here ends as every answer does.
        if (report) {
            place_ = Place::Between;
        }
        return std::nullopt;
    }
    if (place_ == Place::Between) {
        if (const auto named = NamedCommand(line)) {
            if (waiting_.empty() || *named != waiting_.front()) {
                // Sent twice, or a command nobody here sent: not the waiting command's answer.
                place_ = Place::PassingOver;
                return std::nullopt;
            }
            place_ = Place::Inside;
            block_ = RigctldAnswer{};
            block_.Command = *named;
            return std::nullopt;
        }
        // A line nothing waits for (an extra line after a complete answer) is passed over.
        if (waiting_.empty()) {
            return std::nullopt;
        }
        if (report && HamlibReportFailed(*report)) {
            RigctldAnswer failed;
            failed.Command = waiting_.front();
            failed.Report = *report;
            waiting_.pop_front();
            return failed;
        }
        return garbled();
    }
    // Inside the waiting command's block: its value line, then its report.
    const RigctldCommand command = block_.Command;
    if (report) {
        RigctldAnswer answer = std::move(block_);
        answer.Report = *report;
        if (HamlibReportFailed(*report)) {
            answer.FrequencyHz.reset();
            answer.Transmitting.reset();
        }
        // A question that succeeded without its value (Hamlib's dummy switched off answers so)
        // is answered all the same: its value is missing.
        place_ = Place::Between;
        waiting_.pop_front();
        return answer;
    }
    const std::string_view key = NamesOf(command).ValueKey;
    const std::string_view bare = WithoutCarriageReturn(line);
    if (key.empty() || !bare.starts_with(key) || block_.FrequencyHz || block_.Transmitting) {
        return garbled();
    }
    const std::string_view value = bare.substr(key.size());
    if (AsksFrequency(command)) {
        block_.FrequencyHz = ParseRigctldFrequency(value);
    } else {
        block_.Transmitting = ParsePtt(value);
    }
    if (!block_.FrequencyHz && !block_.Transmitting) {
        return garbled();
    }
    return std::nullopt;
}

void RigctldConversation::Reset() {
    waiting_.clear();
    lines_.Clear();
    place_ = Place::Between;
    block_ = RigctldAnswer{};
    lost_ = false;
}

}  // namespace velmorant
