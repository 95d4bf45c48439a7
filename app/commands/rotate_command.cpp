// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/rotate_command.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <vector>

#include <QTcpSocket>

#include "app/tracker/hamlib_exchange.h"
#include "core/common/decimal.h"
#include "ui/model/rotator/rotator_settings.h"
#include "ui/model/rotator/rotator_status.h"
#include "ui/model/rotator/rotctld_protocol.h"
#include "ui/qt/rotator/rotctld_client.h"

namespace velmorant {

namespace {

std::optional<double> Degrees(const std::string& text) {
    return StrictDecimal(text);
}

}  // namespace

RotateOnceResult RotateOnce(const std::string& host, int port, RotatorAim aim, int timeoutMs) {
    const auto problem = [&](const HamlibFault& fault) {
        return RotateOnceResult{std::nullopt, RotatorFaultSentence(fault, host, port)};
    };
    const auto application = HeadlessApplication();
    QTcpSocket socket;
    if (const auto fault = ConnectWithin(socket, host, port, timeoutMs, RotctldTrace())) {
        return problem(*fault);
    }
    RotctldConversation conversation;
    auto moved = Exchange(socket, conversation, RotctldRequest{RotctldCommand::SetPosition, aim},
                          timeoutMs, RotctldTrace());
    if (const auto* fault = std::get_if<HamlibFault>(&moved)) {
        return problem(*fault);
    }
    auto asked = Exchange(socket, conversation, RotctldRequest{RotctldCommand::GetPosition, {}},
                          timeoutMs, RotctldTrace());
    if (const auto* fault = std::get_if<HamlibFault>(&asked)) {
        return problem(*fault);
    }
    socket.disconnectFromHost();
    return RotateOnceResult{std::get<RotctldAnswer>(asked).Position, {}};
}

const char* RotateUsage() {
    return "usage: velmorant rotate --rotator HOST:PORT --az DEGREES --el DEGREES\n"
           "\n"
           "Sends the rotator behind rotctld at HOST:PORT to this azimuth and elevation\n"
           "(azimuth wrapped into 0-360, elevation clamped into 0-90), waits for its answer\n"
           "and prints the position rotctld reports: \"ROT az el\". Exit status 2 with the\n"
           "reason when rotctld cannot be reached, does not answer within 5 s or refuses.\n";
}

int RunRotateCommand(const CommandLine& line) {
    std::optional<HamlibAddress> address;
    std::optional<double> azimuth;
    std::optional<double> elevation;
    for (const auto& [option, value] : line.Options) {
        if (option == "--rotator") {
            address = ParseHamlibAddress(value);
            if (!address) {
                return RefuseCommandLine(
                    "rotate", "--rotator " + value + ": not HOST:PORT with a port from 1 to 65535");
            }
        } else if (option == "--az" || option == "--el") {
            const auto degrees = Degrees(value);
            if (!degrees) {
                return RefuseCommandLine("rotate",
                                         option + " " + value + ": not a number of degrees");
            }
            (option == "--az" ? azimuth : elevation) = degrees;
        } else {
            return RefuseCommandLine("rotate", "unknown option " + option);
        }
    }
    if (auto problem = UnexpectedArgument(line)) {
        return RefuseCommandLine("rotate", *problem);
    }
    if (!address || !azimuth || !elevation) {
        return RefuseCommandLine("rotate", "--rotator, --az and --el are needed");
    }
    // The one move the operator asked for goes out whatever the elevation floor: any number is
    // wrapped and clamped as the usage says (-91 goes to 0, 100 to 90).
    RotatorSettings limits;
    limits.ElevationFloorDeg = -std::numeric_limits<double>::infinity();
    const auto aim = CommandedAim(limits, RotatorAim{*azimuth, *elevation});
    if (!aim) {
        return RefuseCommandLine("rotate", "the position is not a number");
    }
    const RotateOnceResult result =
        RotateOnce(address->Host, address->Port, *aim, kHamlibAnswerTimeoutMs);
    if (!result.Position) {
        std::cerr << "velmorant rotate: " << result.Problem << '\n';
        return 2;
    }
    std::cout << RotatorPositionDisplay(*result.Position, address->Host, address->Port).Text
              << '\n';
    return 0;
}

}  // namespace velmorant
