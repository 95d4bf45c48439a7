// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <QCoreApplication>
#include <QTcpSocket>

#include "ui/model/rotator/hamlib_fault.h"
#include "ui/model/rotator/hamlib_lines.h"
#include "ui/qt/rotator/hamlib_connection.h"

// A headless command's conversation with a Hamlib daemon (rotctld, rigctld), waiting for each
// answer: the window never waits on the network, a command that does one thing may. The
// conversation (RotctldConversation, RigctldConversation) decides what every line means.

namespace velmorant {

// Qt's sockets want an application object; a headless command has none of its own. One is made
// when there is none, and lives as long as the pointer.
std::unique_ptr<QCoreApplication> HeadlessApplication();

// Connects within timeoutMs milliseconds; the fault otherwise. Both go to the daemon's trace.
std::optional<HamlibFault> ConnectWithin(QTcpSocket& socket, const std::string& host, int port,
                                         int timeoutMs, const QLoggingCategory& trace);

// The fault, told to the daemon's trace on its way back.
HamlibFault TracedFault(const QLoggingCategory& trace, const QTcpSocket& socket,
                        const HamlibFault& fault);

// Sends one request and reads until the conversation completes its answer or timeoutMs
// milliseconds have passed. A garbled line or an "RPRT n" with n other than 0 is a fault. The
// lines sent and received go to the daemon's trace.
template <typename Conversation, typename Request>
auto Exchange(QTcpSocket& socket, Conversation& conversation, const Request& request, int timeoutMs,
              const QLoggingCategory& trace)
    -> std::variant<typename decltype(conversation.Take(std::string_view()))::value_type,
                    HamlibFault> {
    using Clock = std::chrono::steady_clock;
    const std::string host = socket.peerName().toStdString();
    const int port = socket.peerPort();
    const auto failed = [&](const HamlibFault& fault) { return TracedFault(trace, socket, fault); };
    const std::string line = conversation.Ask(request);
    TraceHamlibLines(trace, host, port, "sent", line);
    socket.write(line.data(), static_cast<qint64>(line.size()));
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return failed(HamlibFault{HamlibFaultKind::NoAnswer, 0, {}});
        }
        if (socket.bytesAvailable() == 0 &&
            !socket.waitForReadyRead(static_cast<int>(left.count()))) {
            return failed(socket.error() == QAbstractSocket::SocketTimeoutError
                              ? HamlibFault{HamlibFaultKind::NoAnswer, 0, {}}
                              : SocketFault(socket));
        }
        const QByteArray read = socket.readAll();
        const std::string_view bytes(read.constData(), static_cast<std::size_t>(read.size()));
        TraceHamlibLines(trace, host, port, "received", bytes);
        for (auto& answer : conversation.Take(bytes)) {
            if (answer.Garbled) {
                return failed(HamlibFault{HamlibFaultKind::Garbled, 0, answer.Line});
            }
            if (HamlibReportFailed(answer.Report)) {
                return failed(HamlibFault{HamlibFaultKind::Report, answer.Report, {}});
            }
            return answer;
        }
    }
}

}  // namespace velmorant
