// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows on a desktop of a given size and scale (the offscreen platform's screen
// from a configuration file under tests/qt/screens/, QT_SCALE_FACTOR for the desktop's scale):
// they lie inside the available area with every text whole, the real-time window first opens
// leaving STOP in view where the screen has room and scales its map when resized, and their
// places (and the WINDOWS window's) survive a restart. Each run saves a picture of the desktop
// with the windows under build/screenshots/.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include "ui/qt/desktop/own_viewers.h"
#include "ui/qt/main_window/window_application.h"
#include "ui/qt/radio/radio_dialog_view.h"
#include "ui/qt/real_time/real_time_view.h"
#include "ui/qt/real_time/world_map_view.h"
#include "ui/qt/rotator/rotator_dialog_view.h"
#include "ui/qt/station_dialog/station_dialog_view.h"

namespace fs = std::filesystem;
using velmorant::LaunchActions;
using velmorant::RealTimeView;
using velmorant::WindowApplication;
using velmorant::WorldMapView;

namespace {

LaunchActions NoLaunch() {
    LaunchActions actions;
    actions.StartProcess = [](const QString&, const QStringList&, const QString&) { return true; };
    actions.OpenWithDesktop = [](const QUrl&) { return true; };
    return actions;
}

QRect GlobalRect(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

QString Described(const QRect& rect) {
    return QString(" at %1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Loopback ports nothing listens on just now.
quint16 FreeTcpPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
quint16 FreeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Whether a widget lies in a scroll area of its window, which can bring it into view.
bool Scrolled(const QWidget* widget, const QWidget* window) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window;
         up = up->parentWidget()) {
        if (qobject_cast<const QScrollArea*>(up) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void everyWidgetOfBothWindowsLiesInsideTheAvailableArea();
    // Before the slots that end the program with EXIT: once the application has been told to
    // quit, a modal dialog's own event loop no longer runs.
    void everyWindowFitsTheScreenWithEveryTextWhole();
    void theRealTimeWindowLeavesStopInViewOrGoesWhereTheOperatorLeftIt();
    void resizingTheRealTimeWindowScalesTheMap();
    void placesSurviveARestartWhileTheyLieOnAScreen();
    void placesOverStopAndOfTheWindowsWindowSurviveARestart();

  private:
    // The window's frame lies in the available area, and every label it shows has its text
    // whole (as wide as its one line, or wrapped and as tall as that needs) inside the window or
    // in a scroll area that reaches it.
    void ExpectWhole(QWidget& window);
    // The window's picture under build/screenshots/.
    void SaveWindow(QWidget& window, const QString& what);
    void StartApplication();
    void StartRealTime();
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Whether the real-time window's header band fits the screen's width.
    bool RealTimeFits() const { return Available().width() >= app_->RealTime().minimumWidth(); }
    // A size the operator may give the shown real-time window: `narrower` logical pixels
    // narrower than the form or the screen, and `taller` than its least height at that width
    // (the narrower, the more rows its header band takes), within the screen.
    QSize ChosenRealTimeSize(int narrower, int taller);
    // The desktop as the operator sees it: both windows' pictures where they lie.
    void SaveDesktop(const QString& what);
    // The screen's size in device pixels and the desktop's scale, naming the screenshots.
    QString DesktopName() const;

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<WindowApplication> app_;
};

void WindowFitTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    const fs::path folder = folder_->path().toStdString();
    for (const char* name : {"VELMORANT.DAT", "QVSKYTEMP.DAT", "CALL3.TXT", "WORLDMAP.PNG"}) {
        fs::copy_file(fs::path(VELMORANT_DATA) / name, folder / name);
    }
    StartApplication();
}

void WindowFitTest::cleanup() {
    app_.reset();
    folder_.reset();
}

void WindowFitTest::StartApplication() {
    app_ = std::make_unique<WindowApplication>(folder_->path().toStdString(), NoLaunch());
    QVERIFY(app_->Start());
    app_->View().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->View()));
}

void WindowFitTest::StartRealTime() {
    auto* operation = app_->View().findChild<QComboBox*>("cboOperation");
    const int index = operation->findText("Real-Time", Qt::MatchExactly);
    operation->setCurrentIndex(index);
    emit operation->activated(index);
    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdRUN"), Qt::LeftButton);
    QVERIFY(app_->RealTime().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&app_->RealTime()));
}

QSize WindowFitTest::ChosenRealTimeSize(int narrower, int taller) {
    RealTimeView& realTime = app_->RealTime();
    const QSize room = Available().size() - (realTime.frameGeometry().size() - realTime.size());
    const int width = std::min(1277, room.width()) - narrower;
    realTime.resize(width, realTime.height());
    return {width, std::min(realTime.minimumHeight() + taller, room.height())};
}

QString WindowFitTest::DesktopName() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize device = screen->size() * screen->devicePixelRatio();
    return QString("%1x%2-at-%3pct")
        .arg(device.width())
        .arg(device.height())
        .arg(qRound(screen->devicePixelRatio() * 100));
}

void WindowFitTest::SaveDesktop(const QString& what) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QImage desktop(screen.size(), QImage::Format_RGB32);
    desktop.fill(QColor(90, 110, 130));
    QPainter painter(&desktop);
    for (QWidget* window :
         {static_cast<QWidget*>(&app_->View()), static_cast<QWidget*>(&app_->Windows()),
          static_cast<QWidget*>(&app_->RealTime())}) {
        if (window->isVisible()) {
            const QRect frame = window->frameGeometry().translated(-screen.topLeft());
            painter.fillRect(frame, QColor(40, 40, 60));
            painter.drawPixmap(window->geometry().topLeft() - screen.topLeft(), window->grab());
        }
    }
    painter.end();
    QDir().mkpath(VELMORANT_SCREENSHOTS);
    QVERIFY(desktop.save(QString(VELMORANT_SCREENSHOTS) + "/desktop-" + DesktopName() + "-" + what +
                         ".png"));
}

void WindowFitTest::everyWidgetOfBothWindowsLiesInsideTheAvailableArea() {
    const QRect available = Available();
    QVERIFY(available.contains(app_->View().frameGeometry()));
    // Every control of the main window is on the screen, scrolled to where the form is larger.
    auto* scroll = app_->View().findChild<QScrollArea*>("scrFormArea");
    QVERIFY(scroll != nullptr);
    const QRect viewport = GlobalRect(scroll->viewport());
    for (QWidget* widget : scroll->widget()->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
            !widget->isVisible()) {
            continue;
        }
        // The separator lines run across the form: wider than a small screen, scrolled along.
        if (widget->width() > viewport.width() || widget->height() > viewport.height()) {
            continue;
        }
        // Scrolled as far as the whole control shows (ensureWidgetVisible would show only an
        // editable box's cursor).
        const QPoint at = widget->mapTo(scroll->widget(), QPoint(0, 0));
        scroll->ensureVisible(at.x() + widget->width() / 2, at.y() + widget->height() / 2,
                              widget->width() / 2 + 1, widget->height() / 2 + 1);
        const QRect rect = GlobalRect(widget);
        QVERIFY2(viewport.contains(rect) && available.contains(rect),
                 qPrintable(widget->objectName() + QString(" at %1,%2 %3x%4 in %5,%6 %7x%8")
                                                       .arg(rect.x())
                                                       .arg(rect.y())
                                                       .arg(rect.width())
                                                       .arg(rect.height())
                                                       .arg(viewport.x())
                                                       .arg(viewport.y())
                                                       .arg(viewport.width())
                                                       .arg(viewport.height())));
    }
    scroll->ensureWidgetVisible(app_->View().findChild<QWidget*>("cmdEXIT"), 0, 0);
    SaveDesktop("main");
    if (!RealTimeFits()) {
        QSKIP("the real-time window's header band is wider than this screen");
    }
    StartRealTime();
    QVERIFY(available.contains(app_->RealTime().frameGeometry()));
    // Opened the first time, it leaves STOP and the status line in view where the screen has
    // room for that.
    if (qEnvironmentVariableIntValue("VELMORANT_SCREEN_HAS_ROOM") == 1) {
        const QRect frame = app_->RealTime().frameGeometry();
        QVERIFY(!frame.intersects(GlobalRect(app_->View().findChild<QWidget*>("cmdStop"))));
        QVERIFY(!frame.intersects(GlobalRect(app_->View().findChild<QWidget*>("txtDateCalc"))));
    }
    for (QWidget* widget : app_->RealTime().findChildren<QWidget*>()) {
        if (widget->isVisible()) {
            QVERIFY2(available.contains(GlobalRect(widget)), qPrintable(widget->objectName()));
        }
    }
    scroll->ensureWidgetVisible(app_->View().findChild<QWidget*>("cmdStop"), 0, 0);
    SaveDesktop("opened");
}

void WindowFitTest::theRealTimeWindowLeavesStopInViewOrGoesWhereTheOperatorLeftIt() {
    if (!RealTimeFits()) {
        QSKIP("the real-time window's header band is wider than this screen");
    }
    // The operator once left the window over STOP; at the next opening it goes there again (it
    // has its own STOP).
    // Nearly the screen's height: wherever it lies, it covers STOP on most screens.
    StartRealTime();
    const QSize savedSize = ChosenRealTimeSize(0, Available().height() - 120);
    const int frameHeight = app_->RealTime().frameGeometry().height() - app_->RealTime().height();
    const QPoint saved(Available().x(),
                       std::min(Available().y() + 20,
                                Available().bottom() + 1 - frameHeight - savedSize.height()));
    app_.reset();
    {
        std::ofstream ini(fs::path(folder_->path().toStdString()) / "VELMORANT.INI");
        ini << "[Windows]\nRealTimeX=" << saved.x() << "\nRealTimeY=" << saved.y()
            << "\nRealTimeWidth=" << savedSize.width() << "\nRealTimeHeight=" << savedSize.height()
            << "\n";
    }
    StartApplication();
    StartRealTime();
    const QRect frame = app_->RealTime().frameGeometry();
    QVERIFY(Available().contains(frame));
    QCOMPARE(app_->RealTime().pos(), saved);
    QCOMPARE(app_->RealTime().size(), savedSize);
    SaveDesktop("beside-stop");
}

void WindowFitTest::resizingTheRealTimeWindowScalesTheMap() {
    if (!RealTimeFits()) {
        QSKIP("the real-time window's header band is wider than this screen");
    }
    StartRealTime();
    auto& map = app_->RealTime().Map();
    const QSize before = map.contentsRect().size();
    // Where the form puts the clock.
    const QRect clock(360, 8, 81, 25);
    const QSize twice = app_->RealTime().size() * 2;
    app_->RealTime().resize(twice);
    QTRY_COMPARE(app_->RealTime().size(), twice);
    const QSize after = map.contentsRect().size();
    // At least twice the width (the side that limited it before has doubled), the design's
    // proportions.
    QVERIFY2(after.width() >= 2 * before.width() - 8,
             qPrintable(QString("%1 -> %2").arg(before.width()).arg(after.width())));
    QVERIFY(std::abs(after.width() * WorldMapView::kHeight -
                     after.height() * WorldMapView::kWidth) <= WorldMapView::kWidth);
    // The header band keeps its layout, centred across the window (the form is 1277 wide).
    const auto expectCentred = [this, clock] {
        const int offset = (app_->RealTime().width() - 1277) / 2;
        QCOMPARE(app_->RealTime().findChild<QWidget*>("lblTime")->geometry(),
                 clock.translated(offset, 0));
        const QRect stop = app_->RealTime().findChild<QWidget*>("cmdStopRT")->geometry();
        QCOMPARE(stop.topLeft(), QPoint(278 + offset, 57));
    };
    expectCentred();
    QDir().mkpath(VELMORANT_SCREENSHOTS);
    QVERIFY(app_->RealTime().grab().save(QString(VELMORANT_SCREENSHOTS) + "/frmRT-twice-" +
                                         DesktopName() + ".png"));
    // Maximised, it fills the available area, the header band in its middle where the screen is
    // as wide as the form, laid out in rows with every text whole where it is narrower.
    app_->RealTime().showMaximized();
    QTRY_VERIFY(Available().contains(app_->RealTime().frameGeometry()));
    QTRY_VERIFY(app_->RealTime().width() >= Available().width() - 16);
    if (app_->RealTime().width() >= 1277) {
        expectCentred();
    } else {
        ExpectWhole(app_->RealTime());
    }
    QVERIFY(app_->RealTime().grab().save(QString(VELMORANT_SCREENSHOTS) + "/frmRT-maximised-" +
                                         DesktopName() + ".png"));
}

void WindowFitTest::placesSurviveARestartWhileTheyLieOnAScreen() {
    if (!RealTimeFits()) {
        QSKIP("the real-time window's header band is wider than this screen");
    }
    StartRealTime();
    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdStop"), Qt::LeftButton);
    const QRect available = Available();
    // The room beside the main window at its design size: a screen narrower or lower than that
    // holds it at its top-left corner, cut to the screen.
    const QSize room = available.size() - app_->View().maximumSize() -
                       (app_->View().frameGeometry().size() - app_->View().size());
    const QPoint mainAt =
        available.topLeft() + (room.width() > 0 && room.height() > 0
                                   ? QPoint(std::min(17, room.width()), std::min(11, room.height()))
                                   : QPoint(0, 0));
    app_->View().move(mainAt);
    StartRealTime();
    const QSize realTimeSize = ChosenRealTimeSize(3, 50);
    app_->RealTime().resize(realTimeSize);
    // At the screen's right edge, just above STOP where the screen has room for that.
    const QRect stop = GlobalRect(app_->View().findChild<QWidget*>("cmdStop"));
    const QPoint realTimeAt(
        available.right() + 1 - app_->RealTime().frameGeometry().width(),
        std::max(stop.top() - 5 - app_->RealTime().frameGeometry().height(), available.top()));
    app_->RealTime().move(realTimeAt);
    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdStop"), Qt::LeftButton);
    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdEXIT"), Qt::LeftButton);

    StartApplication();
    QCOMPARE(app_->View().pos(), mainAt);
    StartRealTime();
    QCOMPARE(app_->RealTime().size(), realTimeSize);
    QCOMPARE(app_->RealTime().pos(), realTimeAt);
    SaveDesktop("restarted");

    // A place on a screen that is gone is not used.
    app_.reset();
    {
        std::ofstream ini(fs::path(folder_->path().toStdString()) / "VELMORANT.INI");
        ini << "[Windows]\nMainX=-4000\nMainY=-3000\nRealTimeX=9000\nRealTimeY=20\n"
               "RealTimeWidth=1300\nRealTimeHeight=700\n";
    }
    StartApplication();
    QVERIFY(available.contains(app_->View().frameGeometry()));
    StartRealTime();
    QVERIFY(available.contains(app_->RealTime().frameGeometry()));
}

// The operator leaves a smaller real-time window over STOP (it has its own) and the WINDOWS
// window somewhere on the screen: both come back there.
void WindowFitTest::placesOverStopAndOfTheWindowsWindowSurviveARestart() {
    if (!RealTimeFits()) {
        QSKIP("the real-time window's header band is wider than this screen");
    }
    const QRect available = Available();
    StartRealTime();
    RealTimeView& realTime = app_->RealTime();
    const QSize realTimeSize = ChosenRealTimeSize(5, 52);
    realTime.resize(realTimeSize);
    const QRect stop = GlobalRect(app_->View().findChild<QWidget*>("cmdStop"));
    // Over STOP, and clear of the screen's bottom on a short screen.
    const int frameHeight = realTime.frameGeometry().height() - realTime.height();
    const QPoint realTimeAt(
        available.x() + 3,
        std::min(stop.top() - 40, available.bottom() + 1 - frameHeight - realTimeSize.height()));
    realTime.move(realTimeAt);
    QVERIFY(realTime.frameGeometry().intersects(stop));
    QVERIFY(available.contains(realTime.frameGeometry()));

    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdWINDOWS"), Qt::LeftButton);
    QWidget& windows = app_->Windows();
    QVERIFY(QTest::qWaitForWindowExposed(&windows));
    const QSize windowsSize(std::min(700, available.width() - 40),
                            std::min(450, available.height() - 60));
    windows.resize(windowsSize);
    const QPoint windowsAt(available.x() + 13, available.y() + 9);
    windows.move(windowsAt);
    SaveDesktop("left-over-stop");
    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdStop"), Qt::LeftButton);
    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdEXIT"), Qt::LeftButton);

    StartApplication();
    StartRealTime();
    QCOMPARE(app_->RealTime().size(), realTimeSize);
    QCOMPARE(app_->RealTime().pos(), realTimeAt);
    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    QCOMPARE(app_->Windows().pos(), windowsAt);
    QCOMPARE(app_->Windows().size(), windowsSize);
    SaveDesktop("restarted-over-stop");
}

void WindowFitTest::ExpectWhole(QWidget& window) {
    QVERIFY2(Available().contains(window.frameGeometry()),
             qPrintable(window.objectName() + Described(window.frameGeometry()) + " not in" +
                        Described(Available())));
    const QRect inside = GlobalRect(&window);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) {
            continue;
        }
        const QString name = label->objectName() + " \"" + label->text() + "\"";
        QVERIFY2(label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                   : label->sizeHint().width() <= label->width(),
                 qPrintable(name + " cut: needs " + QString::number(label->sizeHint().width()) +
                            Described(label->geometry())));
        QVERIFY2(Scrolled(label, &window) || inside.contains(GlobalRect(label)),
                 qPrintable(name + Described(GlobalRect(label)) + " outside" + Described(inside)));
    }
}

void WindowFitTest::SaveWindow(QWidget& window, const QString& what) {
    QDir().mkpath(VELMORANT_SCREENSHOTS);
    QVERIFY(window.grab().save(QString(VELMORANT_SCREENSHOTS) + "/" + what + "-" + DesktopName() +
                               ".png"));
}

// With the rotator, the radio and WSJT-X all on, every window the operator opens fits the
// screen and shows every text whole: the real-time window as it opens and maximised, the
// dialogs of its header band, the WINDOWS window, the station dialog and the own viewers.
void WindowFitTest::everyWindowFitsTheScreenWithEveryTextWhole() {
    // The daemons' ports have nothing listening, so the header band says so for both; WSJT-X
    // has sent no Status yet.
    app_.reset();
    {
        std::ofstream ini(fs::path(folder_->path().toStdString()) / "VELMORANT.INI");
        ini << "[Rotator]\nEnabled=true\nHost=127.0.0.1\nPort=" << FreeTcpPort()
            << "\n[Radio]\nEnabled=true\nHost=127.0.0.1\nPort=" << FreeTcpPort()
            << "\n[WSJTX]\nEnabled=true\nAddress=127.0.0.1\nPort=" << FreeUdpPort() << "\n";
        std::ofstream(fs::path(folder_->path().toStdString()) / "QVHELP.MD")
            << "# Manual\n\nThe manual's text.\n";
    }
    StartApplication();
    ExpectWhole(app_->View());
    StartRealTime();
    RealTimeView& realTime = app_->RealTime();
    for (const char* name : {"lblRotator", "lblRadio", "lblWsjtx"}) {
        const QLabel* label = realTime.findChild<QLabel*>(name);
        QTRY_VERIFY2_WITH_TIMEOUT(label->isVisible() && !label->text().isEmpty(), name, 20000);
    }
    ExpectWhole(realTime);
    SaveDesktop("devices");
    realTime.showMaximized();
    QTRY_VERIFY(realTime.width() >= Available().width() - 16);
    ExpectWhole(realTime);
    SaveWindow(realTime, "frmRT-devices-maximised");
    realTime.showNormal();

    QTest::mouseClick(realTime.findChild<QPushButton*>("cmdRadio"), Qt::LeftButton);
    QTRY_VERIFY(app_->RadioDialog().isVisible());
    ExpectWhole(app_->RadioDialog());
    SaveWindow(app_->RadioDialog(), "frmRadio");
    app_->RadioDialog().reject();
    QTest::mouseClick(realTime.findChild<QPushButton*>("cmdRotator"), Qt::LeftButton);
    QTRY_VERIFY(app_->RotatorDialog().isVisible());
    ExpectWhole(app_->RotatorDialog());
    SaveWindow(app_->RotatorDialog(), "frmRotator");
    app_->RotatorDialog().reject();

    QTest::mouseClick(app_->View().findChild<QPushButton*>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    ExpectWhole(app_->Windows());
    SaveWindow(app_->Windows(), "frmWindows");

    bool dialogSeen = false;
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, this, [this, &dialogSeen, &answer] {
        velmorant::StationDialogView& dialog = app_->Dialog();
        if (QApplication::activeModalWidget() != &dialog) {
            return;
        }
        answer.stop();
        dialogSeen = true;
        ExpectWhole(dialog);
        SaveWindow(dialog, "frmUpdate");
        dialog.reject();
    });
    answer.start();
    velmorant::StationDialogRequest request;
    request.Explanation =
        "An existing record is shown below.  Please confirm that you want to "
        "replace the existing record.";
    request.Callsign = "OH2/DL1ABC/P";
    request.Locator = "KP20LE";
    request.Notes = ",EME,,,,";
    request.ExistingStation = true;
    request.RecordNumber = "1234";
    request.ReplaceCaption = "REPLACE";
    app_->Dialog().ShowModal(request);
    QVERIFY(dialogSeen);

    const fs::path report = fs::path(folder_->path().toStdString()) / "VELMORANT.TXT";
    std::ofstream(report) << "A report's line\n";
    QVERIFY(app_->Viewers().ShowReport(report, "The report as written"));
    ExpectWhole(*app_->Viewers().Report());
    SaveWindow(*app_->Viewers().Report(), "frmReport");
    QVERIFY(app_->Viewers().ShowManual("The manual"));
    ExpectWhole(*app_->Viewers().Help());
    SaveWindow(*app_->Viewers().Help(), "frmHelp");
}

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
