// SPDX-License-Identifier: GPL-3.0-or-later
// The radio from the real-time window against a real rigctld (Hamlib's dummy radio, started here
// on a free loopback port and stopped by its process id): the frequencies of the Doppler mode,
// the operator's own turn of the dial, STOP, the settings dialog and VELMORANT.INI, and the
// faults (no daemon, a daemon killed and started again, an error answer, a radio that never
// answers), none of which may hold up the window's seconds; and the wire trace, on only when the
// logging rules ask for it.

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "tests/qt/hamlib_process.h"
#include "tests/qt/real_time_device_test.h"
#include "ui/qt/radio/rigctld_client.h"

using namespace velmorant;

namespace {

// 10368.100 MHz on a 144 MHz radio behind a 10224 MHz transverter.
constexpr double kSkyHz = 10368.1e6;
constexpr double kOffsetHz = 10224e6;

// The [Radio] lines for a radio at this port.
std::string RadioLines(quint16 port, const std::string& more = {}) {
    return "Enabled=true\nPort=" + std::to_string(port) +
           "\nSkyFrequency=10368100000\nTransverterOffset=10224000000\n" + more;
}

// The messages of rigctld's trace category, as a message handler receives them.
QStringList rigctldTrace;

void CollectRigctldTrace(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArrayView(context.category) == "velmorant.rigctld") {
        rigctldTrace << message;
    }
}

}  // namespace

class RadioWindowTest : public RealTimeDeviceTest {
    Q_OBJECT

  private slots:
    void init() { CopyData(); }
    void cleanup() { Reset(); }

    void aRealTimeDisplayTunesTheRadioForTheMoon();
    void theOperatorsTurnOfTheDialBecomesTheSkyFrequency();
    void stopLeavesTheRadioOnTheSkyFrequency();
    void theDialogKeepsTheSettingsInVelmorantIni();
    void noDaemonAtRunIsShownRetriedAndJoinedWhenItStarts();
    void aDaemonKilledAndStartedAgainIsJoinedAndTunesAgain();
    void anErrorAnswerIsShownInRed();
    void aRadioSwitchedOffIsAFaultWithoutHoldingTheWindow();
    void badValuesAreToldAtStartAndLeaveTheRadioAloneUntilSaved();
    void theDopplerRowIsTheRadiosAtItsSkyFrequency();
    void theWireTraceHoldsTheLinesOnlyWhenSwitchedOn();

  private:
    QLabel* Radio() { return RealTimeLabel("lblRadio"); }
    // The window at 2026-03-01 16:00:10 UTC on the 10368 MHz band, so that the Doppler row
    // shows the shifts at the sky frequency (to a fraction of a hertz).
    void StartOnTheTestClock() {
        StartApp(true);
        clock_.now = LocalDateTime{2026, 3, 1, 16, 0, 10};
        QVERIFY(app_->Model().ApplySetting("cboBand", "10368").Ok);
        StartRealTime();
    }
    // The own echo's shift the window shows, hertz.
    double EchoHz() {
        return RealTimeLabel("lblEchoDoppler")->text().split(' ').front().toDouble();
    }
};

void RadioWindowTest::aRealTimeDisplayTunesTheRadioForTheMoon() {
    RigctldProcess rigctld;
    QVERIFY(rigctld.Start());
    WriteIni("Radio", RadioLines(rigctld.Port(), "Mode=OwnEcho\nSplit=radio\n"));
    StartOnTheTestClock();
    QTRY_COMPARE_WITH_TIMEOUT(app_->Radio().Connections(), 1, 5000);
    Pass();
    QTRY_VERIFY_WITH_TIMEOUT(rigctld.FrequenciesReceived() >= 2, 5000);
    const double echoHz = EchoHz();
    QVERIFY(std::abs(echoHz) > 1000);
    // Own echo: receive F + E, transmit F, both 10224 MHz down; the window's E is rounded to
    // the hertz, the band's 10368 MHz is 0.3 Hz short of F's shift.
    const double receiveHz = kSkyHz - kOffsetHz + echoHz;
    QVERIFY2(std::abs(rigctld.Frequency("f") - receiveHz) <= 1.5,
             qPrintable(QString::number(rigctld.Frequency("f"), 'f', 0)));
    QCOMPARE(rigctld.Frequency("i"), kSkyHz - kOffsetHz);
    // The window shows what the radio reports.
    Pass();
    QTRY_VERIFY2_WITH_TIMEOUT(Radio()->text().startsWith("RX 144."), qPrintable(Radio()->text()),
                              3000);
    QVERIFY(Radio()->text().endsWith("TX 144.100000"));
    QVERIFY(!IsRed(Radio()));
    Screenshot(app_->RealTime(), "frmRT-radio");
    // The same second again sends nothing more.
    const int sent = rigctld.FrequenciesReceived();
    Pass();
    QTest::qWait(300);
    QCOMPARE(rigctld.FrequenciesReceived(), sent);
}

void RadioWindowTest::theOperatorsTurnOfTheDialBecomesTheSkyFrequency() {
    RigctldProcess rigctld;
    QVERIFY(rigctld.Start());
    WriteIni("Radio", RadioLines(rigctld.Port(), "Mode=OwnEcho\n"));
    StartOnTheTestClock();
    QTRY_COMPARE_WITH_TIMEOUT(app_->Radio().Connections(), 1, 5000);
    Pass();
    QTRY_VERIFY_WITH_TIMEOUT(rigctld.FrequenciesReceived() >= 2, 5000);
    // The operator tunes 3 kHz up on the radio itself (here: a second client of rigctld).
    const double dialHz = rigctld.Frequency("f") + 3000;
    const QByteArray answer = rigctld.Ask("F " + QByteArray::number(dialHz, 'f', 0), 1);
    QVERIFY2(answer == "RPRT 0\n", rigctld.Log().right(3000).constData());
    clock_.now.Second = 11;
    Pass();
    // Tracking goes on from the new sky frequency: the receive frequency stays where the
    // operator put it, the transmit frequency moves up 3 kHz with it.
    QTRY_COMPARE_WITH_TIMEOUT(rigctld.Frequency("i"), kSkyHz - kOffsetHz + 3000, 5000);
    QVERIFY(std::abs(rigctld.Frequency("f") - dialHz) <= 1);
}

void RadioWindowTest::stopLeavesTheRadioOnTheSkyFrequency() {
    RigctldProcess rigctld;
    QVERIFY(rigctld.Start());
    WriteIni("Radio", RadioLines(rigctld.Port(), "Mode=ConstantOnMoon\n"));
    StartOnTheTestClock();
    Pass();
    QTRY_VERIFY_WITH_TIMEOUT(rigctld.FrequenciesReceived() >= 2, 5000);
    QVERIFY(rigctld.Frequency("f") != kSkyHz - kOffsetHz);
    QTest::mouseClick(Main<QPushButton>("cmdStop"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(rigctld.Frequency("f"), kSkyHz - kOffsetHz, 3000);
    QCOMPARE(rigctld.Frequency("i"), kSkyHz - kOffsetHz);
    QCOMPARE(Radio()->text(), QString());
    // No retry and no further tuning after STOP (the daemon's log may lag a little).
    QTest::qWait(500);
    const int sent = rigctld.FrequenciesReceived();
    QTest::qWait(1500);
    QCOMPARE(rigctld.FrequenciesReceived(), sent);
    QCOMPARE(app_->Radio().Connections(), 1);
}

void RadioWindowTest::theDialogKeepsTheSettingsInVelmorantIni() {
    WriteIni("Radio", "Enabled=perhaps\nPort=abc\nMode=Echo\nSkyFrequency=1296100000\n");
    StartApp(false);
    QVERIFY(!app_->RadioChoice().Enabled);
    Find<QPushButton>(app_->RealTime(), "cmdRadio")->click();
    RadioDialogView& dialog = app_->RadioDialog();
    const QString notes = Find<QLabel>(dialog, "lblRadioProblems")->text();
    QVERIFY2(notes.contains("Port=abc") && notes.contains("Mode=Echo"), qPrintable(notes));
    QCOMPARE(Find<QSpinBox>(dialog, "spnRadioPort")->value(), 4532);
    QCOMPARE(Find<QDoubleSpinBox>(dialog, "spnSkyFrequency")->value(), 1296.1);
    Find<QCheckBox>(dialog, "chkRadioEnabled")->setChecked(true);
    Find<QDoubleSpinBox>(dialog, "spnSkyFrequency")->setValue(10368.1);
    Find<QDoubleSpinBox>(dialog, "spnTransverterOffset")->setValue(10224);
    Find<QComboBox>(dialog, "cboDopplerMode")->setCurrentIndex(2);  // Full Doppler to DX
    Find<QComboBox>(dialog, "cboRadioSplit")->setCurrentIndex(1);   // one VFO
    Screenshot(dialog, "frmRadio");
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdRadioOK"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    const std::string ini = ReadFile(Folder() / "VELMORANT.INI");
    for (const char* line :
         {"[Radio]", "Enabled=true", "SkyFrequency=10368100000", "TransverterOffset=10224000000",
          "Mode=FullDx", "Split=none", "Port=4532"}) {
        QVERIFY2(ini.find(line) != std::string::npos, ini.c_str());
    }
    QCOMPARE(app_->RadioChoice().Mode, DopplerTuningMode::FullDx);
    // A radio frequency below 0 is refused in the dialog, which stays open.
    Find<QPushButton>(app_->RealTime(), "cmdRadio")->click();
    Find<QDoubleSpinBox>(dialog, "spnTransverterOffset")->setValue(20000);
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdRadioOK"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(Find<QLabel>(dialog, "lblRadioProblems")->text().contains("Transverter offset"));
}

void RadioWindowTest::noDaemonAtRunIsShownRetriedAndJoinedWhenItStarts() {
    const quint16 port = FreeLoopbackPort();
    WriteIni("Radio", RadioLines(port));
    StartApp(false);
    StartRealTime();
    QTRY_COMPARE_WITH_TIMEOUT(Radio()->text(), QString("connection refused"), 3000);
    QVERIFY(IsRed(Radio()));
    QVERIFY(Radio()->toolTip().contains("rigctld at 127.0.0.1:" + QString::number(port)));
    // The window's seconds go on.
    const QString before = RealTimeLabel("lblTime")->text();
    QTRY_VERIFY_WITH_TIMEOUT(RealTimeLabel("lblTime")->text() != before, 2500);

    RigctldProcess rigctld(port);
    QVERIFY(rigctld.Start());
    QTRY_VERIFY_WITH_TIMEOUT(Radio()->text().startsWith("RX "), 15000);
    QVERIFY(!IsRed(Radio()));
    QTRY_VERIFY_WITH_TIMEOUT(rigctld.FrequenciesReceived() >= 2, 3000);
}

void RadioWindowTest::aDaemonKilledAndStartedAgainIsJoinedAndTunesAgain() {
    auto rigctld = std::make_unique<RigctldProcess>();
    QVERIFY(rigctld->Start());
    const quint16 port = rigctld->Port();
    WriteIni("Radio", RadioLines(port));
    StartApp(false);
    StartRealTime();
    QTRY_VERIFY_WITH_TIMEOUT(rigctld->FrequenciesReceived() >= 2, 5000);

    rigctld->Stop();
    QTRY_COMPARE_WITH_TIMEOUT(Radio()->text(), QString("connection lost"), 5000);
    QVERIFY(IsRed(Radio()));

    // The new daemon's radio starts on its own frequency: it is tuned again, and that is not
    // taken for the operator's dial.
    rigctld = std::make_unique<RigctldProcess>(port);
    QVERIFY(rigctld->Start());
    QTRY_VERIFY_WITH_TIMEOUT(Radio()->text().startsWith("RX 144."), 15000);
    QCOMPARE(app_->Radio().Connections(), 2);
    QVERIFY(std::abs(rigctld->Frequency("i") - (kSkyHz - kOffsetHz)) < 1);
}

void RadioWindowTest::anErrorAnswerIsShownInRed() {
    // Hamlib's dummy takes any frequency; a daemon of the test's own answers the questions as a
    // radio on 144.1 MHz and refuses every frequency, as a radio refuses one out of its range.
    QTcpServer refusing;
    QVERIFY(refusing.listen(QHostAddress::LocalHost, 0));
    QList<QTcpSocket*> peers;
    connect(&refusing, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket* peer = refusing.nextPendingConnection()) {
            peers << peer;
            connect(peer, &QTcpSocket::readyRead, this, [peer] {
                while (peer->canReadLine()) {
                    const QByteArray line = peer->readLine().trimmed();
                    peer->write(line == "f" || line == "i" ? "144100000\n" : "RPRT -1\n");
                }
            });
        }
    });
    WriteIni("Radio", RadioLines(refusing.serverPort()));
    StartApp(false);
    StartRealTime();
    QTRY_COMPARE_WITH_TIMEOUT(Radio()->text(), QString("RPRT -1 invalid parameter"), 5000);
    QVERIFY(IsRed(Radio()));
    // It stays on show while the radio's frequencies go on being read, and the refused tuning
    // is tried again each second, never taken for the operator's dial.
    QTest::qWait(2500);
    QCOMPARE(Radio()->text(), QString("RPRT -1 invalid parameter"));
    QCOMPARE(app_->Radio().Connections(), 1);
}

void RadioWindowTest::aRadioSwitchedOffIsAFaultWithoutHoldingTheWindow() {
    // The dummy radio switched off answers its frequency questions without a frequency.
    RigctldProcess rigctld;
    QVERIFY(rigctld.Start());
    QCOMPARE(rigctld.Ask("\\set_powerstat 0", 1), QByteArray("RPRT 0\n"));
    WriteIni("Radio", RadioLines(rigctld.Port()));
    StartApp(false);
    QElapsedTimer run;
    run.start();
    StartRealTime();
    QVERIFY(run.elapsed() < 1000);
    QCOMPARE(Radio()->text(), QString("RIG ---"));
    const QString before = RealTimeLabel("lblTime")->text();
    QTRY_VERIFY_WITH_TIMEOUT(RealTimeLabel("lblTime")->text() != before, 2500);
    QElapsedTimer pass;
    pass.start();
    Pass();
    QVERIFY(pass.elapsed() < 500);
    QTRY_COMPARE_WITH_TIMEOUT(Radio()->text(), QString("the radio reports no frequency"), 8000);
    QVERIFY(IsRed(Radio()));
    QVERIFY(Radio()->toolTip().contains("rigctld at 127.0.0.1:"));
}

void RadioWindowTest::badValuesAreToldAtStartAndLeaveTheRadioAloneUntilSaved() {
    RigctldProcess rigctld;
    QVERIFY(rigctld.Start());
    QCOMPARE(rigctld.Ask("F 144100000", 1), QByteArray("RPRT 0\n"));
    QTRY_COMPARE_WITH_TIMEOUT(rigctld.FrequenciesReceived(), 1, 3000);  // the test's own
    std::ofstream(Folder() / "VELMORANT.INI")
        << "[Radio]\nEnabled=true\nPort=" << rigctld.Port()
        << "\nSkyFrequency=1e400\nTransverterOffset=10224000000\n[WSJTX]\nPort=70000\n";
    StartApp(true);
    clock_.now = LocalDateTime{2026, 3, 1, 16, 0, 10};
    // Told once at start, as a settings file that is too large is.
    QCOMPARE(startMessages_.size(), 1);
    const QString told = startMessages_.front();
    for (const char* part : {"VELMORANT.INI", "[Radio] SkyFrequency=1e400", "[WSJTX] Port=70000"}) {
        QVERIFY2(told.contains(part), qPrintable(told));
    }
    // The display runs, and the radio stays where the operator left it.
    StartRealTime();
    for (int second = 11; second < 14; ++second) {
        clock_.now.Second = second;
        Pass();
    }
    QTest::qWait(1000);
    QCOMPARE(rigctld.FrequenciesReceived(), 1);
    QCOMPARE(rigctld.Frequency("f"), 144100000.0);
    QVERIFY2(Radio()->text().contains("sky frequency") && IsRed(Radio()),
             qPrintable(Radio()->text()));
    // The dialog offers the band's frequency; saved, it is tuned for.
    QVERIFY(app_->Model().ApplySetting("cboBand", "144").Ok);
    Find<QPushButton>(app_->RealTime(), "cmdRadio")->click();
    RadioDialogView& dialog = app_->RadioDialog();
    QCOMPARE(Find<QDoubleSpinBox>(dialog, "spnSkyFrequency")->value(), 144.0);
    Find<QDoubleSpinBox>(dialog, "spnSkyFrequency")->setValue(10368.1);
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdRadioOK"), Qt::LeftButton);
    QVERIFY2(
        ReadFile(Folder() / "VELMORANT.INI").find("SkyFrequency=10368100000") != std::string::npos,
        ReadFile(Folder() / "VELMORANT.INI").c_str());
    Pass();
    QTRY_VERIFY_WITH_TIMEOUT(rigctld.FrequenciesReceived() >= 3, 5000);
    QCOMPARE(rigctld.Frequency("i"), kSkyHz - kOffsetHz);
}

void RadioWindowTest::theDopplerRowIsTheRadiosAtItsSkyFrequency() {
    // The 144 MHz band on the main window, a radio tuned for 10368.1 MHz: the row shows the shift
    // the radio is tuned by, not the band's, some 72 times smaller.
    RigctldProcess rigctld;
    QVERIFY(rigctld.Start());
    WriteIni("Radio", RadioLines(rigctld.Port(), "Mode=OwnEcho\n"));
    StartApp(true);
    clock_.now = LocalDateTime{2026, 3, 1, 16, 0, 10};
    QVERIFY(app_->Model().ApplySetting("cboBand", "144").Ok);
    StartRealTime();
    QTRY_COMPARE_WITH_TIMEOUT(app_->Radio().Connections(), 1, 5000);
    Pass();
    QTRY_VERIFY_WITH_TIMEOUT(rigctld.FrequenciesReceived() >= 2, 5000);
    Pass();
    const double tunedEchoHz = rigctld.Frequency("f") - (kSkyHz - kOffsetHz);
    QVERIFY2(std::abs(tunedEchoHz) > 1000, qPrintable(QString::number(tunedEchoHz)));
    QVERIFY2(std::abs(EchoHz() - tunedEchoHz) <= 1.5,
             qPrintable(RealTimeLabel("lblEchoDoppler")->text()));
    QVERIFY2(RealTimeLabel("lblDoppler")->toolTip().contains("10368.1 MHz"),
             qPrintable(RealTimeLabel("lblDoppler")->toolTip()));
    // The header shows the tuned radio beside the row.
    QTRY_VERIFY2_WITH_TIMEOUT(Radio()->text().startsWith("RX 144.1"), qPrintable(Radio()->text()),
                              3000);
    Screenshot(app_->RealTime(), "frmRT-radio-doppler");
}

void RadioWindowTest::theWireTraceHoldsTheLinesOnlyWhenSwitchedOn() {
    RigctldProcess rigctld;
    QVERIFY(rigctld.Start());
    const QString address = "127.0.0.1:" + QString::number(rigctld.Port());
    const QtMessageHandler testsHandler = qInstallMessageHandler(CollectRigctldTrace);
    const auto restore = qScopeGuard([testsHandler] {
        qInstallMessageHandler(testsHandler);
        QLoggingCategory::setFilterRules({});
    });
    for (const bool on : {true, false}) {
        QLoggingCategory::setFilterRules(on ? "velmorant.*.debug=true" : "");
        rigctldTrace.clear();
        RigctldClient client;
        client.Open("127.0.0.1", rigctld.Port());
        QTRY_COMPARE_WITH_TIMEOUT(client.Connections(), 1, 5000);
        QVERIFY(client.Send({{RigctldCommand::SetFrequency, 144100000}}));
        bool answered = false;
        QVERIFY(client.AskReport(RadioSplit::Radio, [&](const RadioReport&) { answered = true; }));
        QTRY_VERIFY_WITH_TIMEOUT(answered, 5000);
        client.Close({});
        if (!on) {
            QVERIFY2(rigctldTrace.isEmpty(), qPrintable(rigctldTrace.join('\n')));
            continue;
        }
        // Each line (rigctld's extended protocol) with the daemon's address, in the order it went
        // and came.
        const QString trace = rigctldTrace.join('\n');
        for (const char* line : {"connected", "sent: +F 144100000", "sent: +f",
                                 "received: Frequency: 144100000", "received: RPRT 0", "closing"}) {
            const QString expected = address + " " + line;
            QVERIFY2(rigctldTrace.contains(expected), qPrintable(expected + " in\n" + trace));
        }
        QVERIFY2(rigctldTrace.indexOf(address + " sent: +F 144100000") <
                     rigctldTrace.indexOf(address + " received: Frequency: 144100000"),
                 qPrintable(trace));
    }
}

QTEST_MAIN(RadioWindowTest)
#include "radio_window_test.moc"
