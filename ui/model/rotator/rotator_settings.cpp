// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/rotator/rotator_settings.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

#include "ui/model/defaults/settings_group.h"

namespace velmorant {

namespace {

// The keys of the [Rotator] group.
constexpr const char* kEnabledKey = "Enabled";
constexpr const char* kHostKey = "Host";
constexpr const char* kPortKey = "Port";
constexpr const char* kStationKey = "Station";
constexpr const char* kFloorKey = "ElevationFloor";
constexpr const char* kRangeMinKey = "ElevationMin";
constexpr const char* kRangeMaxKey = "ElevationMax";
constexpr const char* kMoveKey = "Move";
constexpr const char* kLastSecondsKey = "LastSeconds";
constexpr const char* kThresholdKey = "Threshold";

// Whether `text` is a group of an IPv6 address: one to four hexadecimal digits.
bool IsHexGroup(std::string_view text) {
    return !text.empty() && text.size() <= 4 &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// Whether `text` is an IPv4 address written as four decimals from 0 to 255.
bool IsDottedQuad(std::string_view text) {
    for (int part = 0; part < 4; ++part) {
        const auto dot = text.find('.');
        if ((part < 3) == (dot == std::string_view::npos)) {
            return false;
        }
        const std::string_view number = text.substr(0, dot);
        int value = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || number.size() > 3 || error != std::errc{} ||
            end != number.data() + number.size() || value > 255) {
            return false;
        }
        text = part < 3 ? text.substr(dot + 1) : std::string_view{};
    }
    return true;
}

// The number of 16-bit groups `text` ("1:2:3", "" for none) holds, or -1 when it is not a run of
// groups separated by single colons; an IPv4 address counts two and may only come last when
// `last`.
int GroupCount(std::string_view text, bool last) {
    if (text.empty()) {
        return 0;
    }
    int groups = 0;
    for (;;) {
        const auto colon = text.find(':');
        const std::string_view group = text.substr(0, colon);
        if (colon == std::string_view::npos) {
            if (last && IsDottedQuad(group)) {
                return groups + 2;
            }
            return IsHexGroup(group) ? groups + 1 : -1;
        }
        if (!IsHexGroup(group)) {
            return -1;
        }
        ++groups;
        text = text.substr(colon + 1);
    }
}

// Whether `text` is an IPv6 address in its text form (RFC 4291, 2.2): eight groups, or fewer with
// one "::" standing for the groups of zeros left out, the last two possibly an IPv4 address; a
// zone after '%' (fe80::1%eth0) is allowed.
bool IsIpv6Address(std::string_view text) {
    if (const auto percent = text.find('%'); percent != std::string_view::npos) {
        if (percent + 1 == text.size()) {
            return false;
        }
        text = text.substr(0, percent);
    }
    const auto gap = text.find("::");
    if (gap == std::string_view::npos) {
        return GroupCount(text, true) == 8;
    }
    const std::string_view before = text.substr(0, gap);
    const std::string_view after = text.substr(gap + 2);
    const int first = GroupCount(before, false);
    const int second = GroupCount(after, true);
    return first >= 0 && second >= 0 && first + second <= 7;
}

auto NumberWithin(double low, double high) {
    return [low, high](std::string_view text) { return SettingNumberWithin(text, low, high); };
}

auto WholeNumberWithin(int low, int high) {
    return [low, high](std::string_view text) { return SettingWholeNumberWithin(text, low, high); };
}

std::optional<RotatorStation> Station(std::string_view text) {
    text = TrimmedSetting(text);
    if (text == "Home") {
        return RotatorStation::Home;
    }
    if (text == "DX") {
        return RotatorStation::DX;
    }
    return std::nullopt;
}

constexpr const char* kRuleNames[] = {"EachMinute", "LastSeconds", "Threshold", "WithWsjtx"};

std::optional<RotatorMoveRule> Rule(std::string_view text) {
    text = TrimmedSetting(text);
    for (int i = 0; i < static_cast<int>(std::size(kRuleNames)); ++i) {
        if (text == kRuleNames[i]) {
            return static_cast<RotatorMoveRule>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string FixedText(double value, int decimals) {
    // Room for any double in fixed notation: up to 309 digits before the point.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) {
        return "0";
    }
    std::string text(buffer, end);
    // "-0.00" says nothing a reader needs.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') {
        text.erase(0, 1);
    }
    return text;
}

RotatorSettingsReading ReadRotatorSettings(const std::map<std::string, std::string>& values) {
    RotatorSettingsReading reading;
    RotatorSettings& s = reading.Settings;
    const RotatorSettings defaults;
    SettingsGroupReader group(kRotatorGroup, values, reading.Problems);
    group.Read(kEnabledKey, s.Enabled, SettingFlag, "true or false", "false");
    group.Read(kHostKey, s.Host, SettingHost, "a host name or address", defaults.Host);
    group.Read(kPortKey, s.Port, SettingPort, kPortMeaning, std::to_string(defaults.Port));
    group.Read(kStationKey, s.Station, Station, "Home or DX", "Home");
    const auto elevation = NumberWithin(kLowestSettingElevationDeg, kHighestSettingElevationDeg);
    const std::string degrees = "degrees from -90 to 180";
    group.Read(kFloorKey, s.ElevationFloorDeg, NumberWithin(-90.0, 90.0), "degrees from -90 to 90",
               "0");
    group.Read(kRangeMinKey, s.ElevationRangeMinDeg, elevation, degrees, "0");
    group.Read(kRangeMaxKey, s.ElevationRangeMaxDeg, elevation, degrees, "90");
    if (s.ElevationRangeMinDeg > s.ElevationRangeMaxDeg) {
        group.Problem(kRangeMaxKey, FixedText(s.ElevationRangeMaxDeg, 2),
                      "at or above ElevationMin=" + FixedText(s.ElevationRangeMinDeg, 2),
                      "0 to 90");
        s.ElevationRangeMinDeg = defaults.ElevationRangeMinDeg;
        s.ElevationRangeMaxDeg = defaults.ElevationRangeMaxDeg;
    }
    group.Read(kMoveKey, s.MoveRule, Rule, "EachMinute, LastSeconds, Threshold or WithWsjtx",
               "EachMinute");
    group.Read(kLastSecondsKey, s.LastSeconds,
               WholeNumberWithin(kFewestLastSeconds, kMostLastSeconds), "seconds from 1 to 59",
               "10");
    group.Read(kThresholdKey, s.ThresholdDeg,
               NumberWithin(kSmallestThresholdDeg, kLargestThresholdDeg), "degrees from 0.01 to 90",
               "1.0");
    return reading;
}

std::optional<std::string> RotatorSettingsProblem(const RotatorSettings& s) {
    if (!SettingHost(s.Host)) {
        return "rotctld host: give an address or a host name without blanks.";
    }
    if (s.ElevationRangeMinDeg > s.ElevationRangeMaxDeg) {
        return "Rotator elevation range: the lowest elevation must not be above the highest.";
    }
    return std::nullopt;
}

std::map<std::string, std::string> RotatorSettingsValues(const RotatorSettings& s) {
    return {
        {kEnabledKey, s.Enabled ? "true" : "false"},
        {kHostKey, s.Host},
        {kPortKey, std::to_string(s.Port)},
        {kStationKey, s.Station == RotatorStation::DX ? "DX" : "Home"},
        {kFloorKey, FixedText(s.ElevationFloorDeg, 2)},
        {kRangeMinKey, FixedText(s.ElevationRangeMinDeg, 2)},
        {kRangeMaxKey, FixedText(s.ElevationRangeMaxDeg, 2)},
        {kMoveKey, kRuleNames[static_cast<int>(s.MoveRule)]},
        {kLastSecondsKey, std::to_string(s.LastSeconds)},
        {kThresholdKey, FixedText(s.ThresholdDeg, 2)},
    };
}

std::optional<HamlibAddress> ParseHamlibAddress(std::string_view text) {
    text = TrimmedSetting(text);
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view host = text.substr(0, colon);
    // An IPv6 address is written in brackets, so that its own colons are not the port's; written
    // bare (::1:4533), the last colon is the port's when what stands before it is an address.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string_view::npos && !IsIpv6Address(host)) {
        return std::nullopt;
    }
    const auto port = SettingPort(text.substr(colon + 1));
    const auto name = SettingHost(host);
    if (!port || !name || text.substr(colon + 1).find_first_of(" +-") != std::string_view::npos) {
        return std::nullopt;
    }
    return HamlibAddress{*name, *port};
}

}  // namespace velmorant
