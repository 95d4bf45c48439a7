// SPDX-License-Identifier: GPL-3.0-or-later
// rigctld's extended answers as Hamlib 4.5.4's `rigctld -m 1` sends them (recorded over TCP; the
// command tests check the same against the running daemon), taken in any split, and what does not
// fit.

#include "ui/model/radio/rigctld_protocol.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmorant {
namespace {

std::vector<RigctldAnswer> TakeInPieces(RigctldConversation& talk, std::string_view bytes,
                                        std::size_t piece) {
    std::vector<RigctldAnswer> answers;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        for (auto& answer : talk.Take(bytes.substr(at, piece))) {
            answers.push_back(answer);
        }
    }
    return answers;
}

TEST(RigctldProtocol, TheCommandsAreOneLineEachInWholeHertz) {
    RigctldConversation talk;
    EXPECT_EQ(talk.Ask({RigctldCommand::SetFrequency, 1296000122.6}), "+F 1296000123\n");
    EXPECT_EQ(talk.Ask({RigctldCommand::SetSplitOn, 0}), "+S 1 VFOB\n");
    EXPECT_EQ(talk.Ask({RigctldCommand::SetSplitFrequency, 10368100000.4}), "+I 10368100000\n");
    EXPECT_EQ(talk.Ask({RigctldCommand::GetFrequency, 0}), "+f\n");
    EXPECT_EQ(talk.Ask({RigctldCommand::GetSplitFrequency, 0}), "+i\n");
    EXPECT_EQ(talk.Unanswered(), 5u);
}

// The daemon's bytes for F, S 1 VFOB, I, f and i, whole, byte by byte and in fives.
TEST(RigctldProtocol, AnswersComeInTheOrderOfTheCommandsHoweverSplit) {
    const std::string bytes =
        "set_freq: 1296000123\nRPRT 0\nset_split_vfo: 1 VFOB\nRPRT 0\n"
        "set_split_freq: 1296000123\nRPRT -1\nget_freq:\nFrequency: 1296000123\nRPRT 0\n"
        "get_split_freq:\r\nTX Frequency: 1296001000\r\nRPRT 0\r\n";
    for (const std::size_t piece : {bytes.size(), std::size_t{1}, std::size_t{5}}) {
        SCOPED_TRACE(piece);
        RigctldConversation talk;
        for (const auto command : {RigctldCommand::SetFrequency, RigctldCommand::SetSplitOn,
                                   RigctldCommand::SetSplitFrequency, RigctldCommand::GetFrequency,
                                   RigctldCommand::GetSplitFrequency}) {
            talk.Ask({command, 1296000123});
        }
        const auto answers = TakeInPieces(talk, bytes, piece);
        ASSERT_EQ(answers.size(), 5u);
        EXPECT_EQ(answers[2].Command, RigctldCommand::SetSplitFrequency);
        EXPECT_EQ(answers[2].Report, -1);
        EXPECT_EQ(answers[3].FrequencyHz, 1296000123.0);
        EXPECT_EQ(answers[4].Command, RigctldCommand::GetSplitFrequency);
        EXPECT_EQ(answers[4].FrequencyHz, 1296001000.0);
        for (const auto& answer : answers) {
            EXPECT_FALSE(answer.Garbled);
        }
        EXPECT_EQ(talk.Unanswered(), 0u);
    }
}

// Answers naming another command (one sent twice, or nobody's) are passed over whole, as are
// lines nothing waits for; a bare failure report is the waiting command's.
TEST(RigctldProtocol, AnAnswerIsTakenOnlyForTheQuestionItNames) {
    const std::string frequency = "get_freq:\nFrequency: 144000000\nRPRT 0\n";
    RigctldConversation talk;
    talk.Ask({RigctldCommand::GetFrequency, 0});
    talk.Ask({RigctldCommand::GetSplitFrequency, 0});
    auto answers =
        talk.Take(frequency + frequency + "get_split_freq:\nTX Frequency: 144001000\nRPRT 0\n" +
                  "extra\n" + frequency);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].FrequencyHz, 144000000.0);
    EXPECT_EQ(answers[1].Command, RigctldCommand::GetSplitFrequency);
    EXPECT_EQ(answers[1].FrequencyHz, 144001000.0);
    talk.Ask({RigctldCommand::GetPtt, 0});
    talk.Ask({RigctldCommand::SetFrequency, 1});
    talk.Ask({RigctldCommand::GetFrequency, 0});
    // The dummy switched off answers `f` without a frequency.
    answers = talk.Take("get_ptt:\nRPRT -11\nRPRT 1\nget_freq:\nRPRT 0\n");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].Report, -11);
    EXPECT_FALSE(answers[0].Transmitting);
    EXPECT_EQ(answers[1].Command, RigctldCommand::SetFrequency);
    EXPECT_EQ(answers[1].Report, 1);
    EXPECT_EQ(answers[2].Report, 0);
    EXPECT_FALSE(answers[2].FrequencyHz);
    EXPECT_EQ(talk.Unanswered(), 0u);
}

TEST(RigctldProtocol, WhatDoesNotFitIsGarbledAndEndsTheConversation) {
    const struct {
        RigctldCommand Command;
        std::string Bytes;
        std::string Shown;
    } cases[] = {
        // A question answered by a bare "RPRT 0".
        {RigctldCommand::GetFrequency, "RPRT 0\n", "RPRT 0"},
        // The default protocol's answer, with no name.
        {RigctldCommand::SetFrequency, "145000000\n", "145000000"},
        {RigctldCommand::GetFrequency, "get_freq:\nVFOA\n", "VFOA"},
        // A value line twice.
        {RigctldCommand::GetFrequency, "get_freq:\nFrequency: 1\nFrequency: 1\n", "Frequency: 1"},
        // What the dummy reports after being sent 1e20 Hz.
        {RigctldCommand::GetFrequency, "get_freq:\nFrequency: -9223372036854775808\n",
         "Frequency: -9223372036854775808"},
        {RigctldCommand::GetSplitFrequency, "get_split_freq:\nTX Frequency: nan\n",
         "TX Frequency: nan"},
        {RigctldCommand::GetFrequency, "get_freq:\nFrequency: 1e13\n", "Frequency: 1e13"},
        {RigctldCommand::GetFrequency, std::string(kLongestHamlibLine + 1, '7'),
         std::string(kLongestShownAnswer, '7') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bytes);
        RigctldConversation talk;
        talk.Ask({c.Command, 0});
        talk.Ask({RigctldCommand::GetFrequency, 0});
        const auto answers = talk.Take(c.Bytes);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].Garbled);
        EXPECT_EQ(answers[0].Line, c.Shown);
        EXPECT_TRUE(talk.Take("get_freq:\nFrequency: 145000000\nRPRT 0\n").empty());
        talk.Reset();
        talk.Ask({RigctldCommand::GetFrequency, 0});
        EXPECT_EQ(talk.Take("get_freq:\r\nFrequency: 145000000\r\nRPRT 0\r\n").at(0).FrequencyHz,
                  145000000.0);
    }
}

}  // namespace
}  // namespace velmorant
