// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tracker/hamlib_exchange.h"

namespace velmorant {

std::unique_ptr<QCoreApplication> HeadlessApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    static int argc = 1;
    static char name[] = "velmorant";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

std::optional<HamlibFault> ConnectWithin(QTcpSocket& socket, const std::string& host, int port,
                                         int timeoutMs, const QLoggingCategory& trace) {
    TraceHamlib(trace, host, port, "connecting");
    socket.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
    if (!socket.waitForConnected(timeoutMs)) {
        const HamlibFault fault = SocketFault(socket);
        TraceHamlib(trace, host, port, "fault: " + HamlibFaultWords(fault));
        return fault;
    }
    TraceHamlib(trace, host, port, "connected");
    return std::nullopt;
}

HamlibFault TracedFault(const QLoggingCategory& trace, const QTcpSocket& socket,
                        const HamlibFault& fault) {
    TraceHamlib(trace, socket.peerName().toStdString(), socket.peerPort(),
                "fault: " + HamlibFaultWords(fault));
    return fault;
}

}  // namespace velmorant
