// SPDX-License-Identifier: GPL-3.0-or-later
// The WINDOWS window as an operator uses it: opened from the main window's button, the chart of
// the main window's pair (redrawn when the DX row changes, read under the mouse, saved), and the
// mutual windows with every station of CALL3.TXT (filled, sorted, cancelled, a row double-clicked
// into the DX row), and the EME calendar of the main window's dates (drawn and saved as the
// `calendar` command draws it, a month whole and a year at full size to scroll through, refused
// for another object). Screenshots of the tabs are saved
// under build/screenshots/.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "run/passes/calendar_grade.h"
#include "tests/stations/file_size_limit.h"
#include "ui/model/windows_window/windows_window_model.h"
#include "ui/qt/main_window/window_application.h"
#include "ui/qt/windows_window/calendar_painter.h"
#include "ui/qt/windows_window/calendar_widget.h"

namespace fs = std::filesystem;
using velmorant::WindowApplication;

namespace {

void SaveScreenshot(QWidget* window, const QString& name) {
    QDir().mkpath(VELMORANT_SCREENSHOTS);
    window->grab().save(QString(VELMORANT_SCREENSHOTS) + "/" + name + ".png");
}

int RowCount(const QTableView* table) {
    return table->model()->rowCount();
}

QString Cell(const QTableView* table, int row, int column) {
    return table->model()->index(row, column).data().toString();
}

QByteArray ReadAll(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program run as a command: true when it ended with status 0, its standard output in `out`.
bool RunVelmorant(const QStringList& args, QByteArray* out = nullptr) {
    QProcess program;
    program.start(VELMORANT_EXECUTABLE, args);
    if (!program.waitForFinished(60000) || program.exitCode() != 0) {
        return false;
    }
    if (out != nullptr) {
        *out = program.readAllStandardOutput();
    }
    return true;
}

// A field of /proc/self/status in MB (VmRSS, VmHWM).
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

// How long the calling thread has waited for a processor, in ms (Linux's schedstat): a gap
// between two of its timer ticks less this wait is time the thread itself spent.
qint64 RunQueueWaitMs() {
    std::ifstream schedstat("/proc/thread-self/schedstat");
    long long running = 0;
    long long waiting = 0;
    schedstat >> running >> waiting;
    return static_cast<qint64>(waiting / 1'000'000);
}

// A station list of `count` made-up stations spread over the world's locators.
void WriteStationList(const fs::path& file, int count) {
    std::ofstream list(file, std::ios::binary);
    list << "// made-up stations for a large windows pass\r\n";
    unsigned seed = 7;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < count; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "X%04d,%c%c%u%u%c%c,EME test station\r\n", i,
                      'A' + next(18), 'A' + next(18), next(10), next(10), 'a' + next(24),
                      'a' + next(24));
        list << line;
    }
    list << "ZZZZZZ\r\n";
}

}  // namespace

class WindowsViewTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void theButtonOpensTheChartOfTheMainWindowsPairAndReadsItUnderTheMouse();
    void theChartFollowsTheDxRow();
    void theChartIsSavedAsPngAndSvg();
    void aChartSavedOnAFullDiskKeepsTheEarlierFileAndSaysWhy();
    void aPictureIsNeverSavedOverTheProgramsOwnFiles();
    void computeFillsTheTableAndHeadersSortItByTheirNumbers();
    void cancelStopsThePassWithAnEmptyTable();
    void doubleClickingARowPutsItsStationIntoTheDxRow();
    void theSelectedRowFollowsItsWindowThroughEachSort();
    void moreThan366DaysAreRefused_data();
    void moreThan366DaysAreRefused();
    void saveAsCsvWritesTheCommandsCsvInTheOrderShown();
    void theCalendarTabDrawsAndSavesTheCommandsCalendarOfTheMainWindowsDates();
    void aYearsCalendarIsShownReadableAndScrolls();
    void theCalendarTabSaysWhyThereIsNoCalendar_data();
    void theCalendarTabSaysWhyThereIsNoCalendar();
    void aYearOfFiveThousandStationsFillsQuicklyAndTheRealTimeDisplayNeverStalls();

  private:
    template <typename Widget>
    Widget* Find(QWidget& window, const char* name) {
        auto* widget = window.findChild<Widget*>(name);
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    template <typename Widget>
    Widget* Main(const char* name) {
        return Find<Widget>(app_->View(), name);
    }
    template <typename Widget>
    Widget* Windows(const char* name) {
        return Find<Widget>(app_->Windows(), name);
    }
    void Activate(QWidget& window);
    void MoveMouse(QWidget* widget, const QPoint& at);
    void Type(const char* box, const QString& text);
    void Choose(const char* list, const QString& item);
    // The main window's dates, as typed and chosen there: from 14 December 2026 to the end date
    // (in 2026 for December, else in 2027, unless the year is given).
    void SetDates(const QString& endMonth, const QString& endDay, const QString& endYear = {});
    void OpenWindowsTab();
    void OpenCalendarTab();
    void ComputeAndWait();

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<WindowApplication> app_;
    QString chosenFile_;
};

void WindowsViewTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    const fs::path folder = folder_->path().toStdString();
    for (const char* name : {"VELMORANT.DAT", "QVSKYTEMP.DAT", "CALL3.TXT"}) {
        fs::copy_file(fs::path(VELMORANT_DATA) / name, folder / name);
    }
    app_ = std::make_unique<WindowApplication>(
        folder, velmorant::LaunchActions{}, nullptr,
        [this](const QString&, const QString&) { return chosenFile_; });
    QVERIFY(app_->Start());
    app_->View().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app_->View()));
    SetDates("Dec", "20");
}

void WindowsViewTest::cleanup() {
    app_.reset();
    folder_.reset();
}

void WindowsViewTest::Activate(QWidget& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void WindowsViewTest::MoveMouse(QWidget* widget, const QPoint& at) {
    // The operator's mouse over the widget, with no button held.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void WindowsViewTest::Type(const char* box, const QString& text) {
    Activate(app_->View());
    auto* line = Main<QLineEdit>(box);
    line->setFocus();
    line->selectAll();
    // Backspace empties the box (the ESC automation's station boxes) or the selection.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

void WindowsViewTest::Choose(const char* list, const QString& item) {
    auto* combo = Main<QComboBox>(list);
    const int index = combo->findText(item, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void WindowsViewTest::SetDates(const QString& endMonth, const QString& endDay,
                               const QString& endYear) {
    Type("txtYearStart", "2026");
    Choose("cboMonthStart", "Dec");
    Choose("cboDayStart", "14");
    QTest::mouseClick(Main<QLineEdit>("txtYearStart"), Qt::LeftButton);
    Type("txtYearEnd", !endYear.isEmpty() ? endYear : endMonth == "Dec" ? "2026" : "2027");
    Choose("cboMonthEnd", endMonth);
    Choose("cboDayEnd", endDay);
    QTest::mouseClick(Main<QLineEdit>("txtYearEnd"), Qt::LeftButton);
}

void WindowsViewTest::OpenWindowsTab() {
    QTest::mouseClick(Main<QPushButton>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    Windows<QTabWidget>("tabWindows")->setCurrentWidget(Windows<QWidget>("tabMutual"));
}

void WindowsViewTest::OpenCalendarTab() {
    QTest::mouseClick(Main<QPushButton>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    Windows<QTabWidget>("tabWindows")->setCurrentWidget(Windows<QWidget>("tabCalendar"));
}

void WindowsViewTest::ComputeAndWait() {
    QTest::mouseClick(Windows<QPushButton>("cmdComputeWindows"), Qt::LeftButton);
    QVERIFY(Windows<QPushButton>("cmdCancelWindows")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(Windows<QPushButton>("cmdComputeWindows")->isEnabled(), 30000);
}

void WindowsViewTest::theButtonOpensTheChartOfTheMainWindowsPairAndReadsItUnderTheMouse() {
    QVERIFY(Main<QPushButton>("cmdWINDOWS")->isVisible());
    QCOMPARE(Main<QPushButton>("cmdWINDOWS")->geometry(), QRect(904, 464, 81, 33));
    QTest::mouseClick(Main<QPushButton>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    QCOMPARE(Windows<QTabWidget>("tabWindows")->currentWidget(), Windows<QWidget>("tabChart"));
    const auto& chart = app_->WindowsModel().Chart();
    QVERIFY(chart.has_value());
    QCOMPARE(QString::fromStdString(chart->HomeName), QString("JN58td"));
    QCOMPARE(QString::fromStdString(chart->DxName), QString("FN31pq"));
    QCOMPARE(chart->Days.size(), std::size_t(7 * 97));  // 0000 ... 2400 at 15 minutes

    auto* picture = Windows<QWidget>("picChart");
    MoveMouse(picture, QPoint(picture->width() / 2, picture->height() / 2));
    QTRY_VERIFY(Windows<QLabel>("lblChartReading")->text().contains("UTC"));
    QVERIFY(Windows<QLabel>("lblChartReading")->text().contains("Moon at JN58td"));
    SaveScreenshot(&app_->Windows(), "frmWindows-chart");
}

void WindowsViewTest::theChartFollowsTheDxRow() {
    QTest::mouseClick(Main<QPushButton>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    Type("txtLocatorDX", "QF56od");
    QTest::mouseClick(Main<QPushButton>("cmdLocatorDXCalc"), Qt::LeftButton);
    QTRY_COMPARE(QString::fromStdString(app_->WindowsModel().Chart()->DxName), QString("QF56od"));
    // A date range the run refuses shows why instead of a chart.
    Type("txtIncrementMinutes", "0");
    QTRY_VERIFY(!app_->WindowsModel().Chart().has_value());
    QVERIFY(!app_->WindowsModel().ChartProblem().empty());
    QVERIFY(!Windows<QPushButton>("cmdSavePng")->isEnabled());
}

void WindowsViewTest::theChartIsSavedAsPngAndSvg() {
    QTest::mouseClick(Main<QPushButton>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    const QString png = folder_->filePath("chart.png");
    chosenFile_ = png;
    QTest::mouseClick(Windows<QPushButton>("cmdSavePng"), Qt::LeftButton);
    QCOMPARE(QImage(png).size(), QSize(1280, 560));
    chosenFile_ = folder_->filePath("chart");  // the ending is added
    QTest::mouseClick(Windows<QPushButton>("cmdSaveSvg"), Qt::LeftButton);
    QFile svg(folder_->filePath("chart.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<svg"));
    QVERIFY(Windows<QLabel>("lblChartReading")->text().startsWith("Saved "));
}

void WindowsViewTest::aChartSavedOnAFullDiskKeepsTheEarlierFileAndSaysWhy() {
    // A file-size limit of 4 KiB fails the picture's writes (EFBIG) as a full disk would.
    QTest::mouseClick(Main<QPushButton>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    const QByteArray earlier = "an earlier picture\n";
    for (const char* suffix : {"png", "svg"}) {
        const QString name = folder_->filePath(QString("chart.") + suffix);
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();
        chosenFile_ = name;
        {
            const velmorant::FileSizeLimit limit(4096);
            QTest::mouseClick(Windows<QPushButton>(suffix[0] == 'p' ? "cmdSavePng" : "cmdSaveSvg"),
                              Qt::LeftButton);
        }
        QCOMPARE(Windows<QLabel>("lblChartReading")->text(), QString("Not saved: File too large"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        file.close();
    }
    QCOMPARE(QDir(folder_->path()).entryList({"chart.*"}, QDir::Files).size(), 2);
}

void WindowsViewTest::aPictureIsNeverSavedOverTheProgramsOwnFiles() {
    // A name that leads to the station list or the saved defaults (here through a link, as the
    // picture's ending is added to any other name) is refused by name, and the file stays.
    QTest::mouseClick(Main<QPushButton>("cmdWINDOWS"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&app_->Windows()));
    const fs::path folder = fs::canonical(folder_->path().toStdString());
    const auto bytes = [](const fs::path& file) {
        QFile in(QString::fromStdString(file.string()));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const struct {
        const char* Own;
        const char* Button;
        const char* Link;
    } cases[] = {{"CALL3.TXT", "cmdSavePng", "stations.png"},
                 {"VELMORANT.DAT", "cmdSaveSvg", "defaults.svg"}};
    for (const auto& [own, button, name] : cases) {
        const QByteArray before = bytes(folder / own);
        QVERIFY(!before.isEmpty());
        const fs::path link = folder / name;
        fs::create_symlink(own, link);
        chosenFile_ = QString::fromStdString(link.string());
        QTest::mouseClick(Windows<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(Windows<QLabel>("lblChartReading")->text(),
                 QString::fromStdString("Not saved: " + link.string() + " is " + own +
                                        ", one of the program's own files in " + folder.string() +
                                        "; choose another name"));
        QCOMPARE(bytes(folder / own), before);
        QVERIFY(fs::is_symlink(link));
    }
}

void WindowsViewTest::computeFillsTheTableAndHeadersSortItByTheirNumbers() {
    OpenWindowsTab();
    ComputeAndWait();
    auto* table = Windows<QTableView>("tblWindows");
    const auto& rows = app_->WindowsModel().Rows();
    QVERIFY(rows.size() > 20);
    QCOMPARE(RowCount(table), static_cast<int>(rows.size()));
    QVERIFY(Windows<QLabel>("lblWindowsStatus")->text().contains("windows with"));
    QCOMPARE(Windows<QProgressBar>("prgWindows")->value(),
             Windows<QProgressBar>("prgWindows")->maximum());
    // The model's order is by start: the start column reads in order.
    for (int r = 1; r < RowCount(table); ++r) {
        QVERIFY(Cell(table, r - 1, 2) <= Cell(table, r, 2));
    }
    SaveScreenshot(&app_->Windows(), "frmWindows-windows");

    // The same windows as `velmorant windows` lists for every station with these settings.
    QByteArray csv;
    QVERIFY(RunVelmorant({"windows", "--dir", folder_->path(), "--start", "2026-12-14", "--end",
                          "2026-12-20", "--format", "csv"},
                         &csv));
    QStringList lines =
        QString::fromUtf8(csv).split(QRegularExpression("\\r?\\n"), Qt::SkipEmptyParts);
    lines.removeFirst();  // the heading
    QCOMPARE(lines.size(), RowCount(table));
    for (int r = 0; r < RowCount(table); ++r) {
        const QStringList f = lines[r].split(',');
        QCOMPARE(Cell(table, r, 0), f[0]);
        QCOMPARE(Cell(table, r, 2), f[2] + " " + f[3]);
        QCOMPARE(Cell(table, r, 3), f[4] + " " + f[5]);
    }

    // A click on the Minutes heading sorts by the number, a second click the other way.
    QHeaderView* header = table->horizontalHeader();
    const QPoint minutes(header->sectionViewportPosition(4) + header->sectionSize(4) / 2,
                         header->height() / 2);
    for (const bool ascending : {true, false}) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, minutes);
        for (int r = 1; r < RowCount(table); ++r) {
            const double before = Cell(table, r - 1, 4).toDouble();
            const double after = Cell(table, r, 4).toDouble();
            QVERIFY2(ascending ? before <= after : before >= after,
                     qPrintable(QString("row %1: %2 then %3").arg(r).arg(before).arg(after)));
        }
    }
    QVERIFY(Cell(table, 0, 4).toDouble() > Cell(table, RowCount(table) - 1, 4).toDouble());
}

void WindowsViewTest::cancelStopsThePassWithAnEmptyTable() {
    // Four months at one-minute steps: long enough to be stopped.
    SetDates("Apr", "14");
    Type("txtIncrementMinutes", "1");
    OpenWindowsTab();
    QTest::mouseClick(Windows<QPushButton>("cmdComputeWindows"), Qt::LeftButton);
    QVERIFY(!Windows<QPushButton>("cmdComputeWindows")->isEnabled());
    QTest::mouseClick(Windows<QPushButton>("cmdCancelWindows"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Windows<QPushButton>("cmdComputeWindows")->isEnabled(), 30000);
    QCOMPARE(Windows<QLabel>("lblWindowsStatus")->text(), QString("Cancelled"));
    QCOMPARE(RowCount(Windows<QTableView>("tblWindows")), 0);
    QVERIFY(!Windows<QPushButton>("cmdCancelWindows")->isEnabled());
    QVERIFY(app_->WindowsModel().PercentDone() < 100);
}

void WindowsViewTest::doubleClickingARowPutsItsStationIntoTheDxRow() {
    OpenWindowsTab();
    ComputeAndWait();
    auto* table = Windows<QTableView>("tblWindows");
    // Sorted by callsign, the last row: a station other than the DX row's.
    QHeaderView* header = table->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionSize(0) / 2, header->height() / 2));
    const int row = RowCount(table) - 1;
    const QString callsign = Cell(table, row, 0);
    const QString locator = Cell(table, row, 1);
    QVERIFY(!callsign.isEmpty());
    table->scrollTo(table->model()->index(row, 0));
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    Activate(app_->Windows());
    // A double click as the platform delivers it: a press and release, then the double click.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());

    QCOMPARE(Main<QLineEdit>("txtCallsignDX")->text(), callsign);
    QCOMPARE(Main<QLineEdit>("txtLocatorDX")->text(), locator);
    QVERIFY(Main<QLineEdit>("txtNotesDX")->isVisible());
    QVERIFY(!Main<QLineEdit>("txtNotesDX")->text().isEmpty());
    // As the lookup button fills the row: the same coordinates.
    const QString degrees = Main<QLineEdit>("txtLatDegDX")->text();
    Type("txtCallsignDX", callsign);
    QTest::mouseClick(Main<QPushButton>("cmdDXLookup"), Qt::LeftButton);
    QCOMPARE(Main<QLineEdit>("txtLatDegDX")->text(), degrees);
    QCOMPARE(Main<QLineEdit>("txtLocatorDX")->text(), locator);
}

void WindowsViewTest::theSelectedRowFollowsItsWindowThroughEachSort() {
    OpenWindowsTab();
    ComputeAndWait();
    auto* table = Windows<QTableView>("tblWindows");
    const auto cells = [table](int row) {
        QStringList texts;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            texts << Cell(table, row, column);
        }
        return texts;
    };
    const int row = RowCount(table) / 3;
    table->scrollTo(table->model()->index(row, 0));
    Activate(app_->Windows());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row, 0)).center());
    const QStringList chosen = cells(row);
    // Callsign, minutes, the lowest degradation, the end, each way: a window is its cells.
    QHeaderView* header = table->horizontalHeader();
    for (const int column : {0, 4, 4, 9, 3, 3}) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
        const QModelIndexList selected = table->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(cells(selected.first().row()), chosen);
        QCOMPARE(table->currentIndex().row(), selected.first().row());
    }
}

void WindowsViewTest::moreThan366DaysAreRefused_data() {
    QTest::addColumn<QString>("endYear");
    QTest::addColumn<QString>("endDay");
    QTest::addColumn<bool>("refused");
    QTest::newRow("366 days") << "2027"
                              << "14" << false;
    QTest::newRow("367 days") << "2027"
                              << "15" << true;
    QTest::newRow("ten years") << "2036"
                               << "14" << true;
}

void WindowsViewTest::moreThan366DaysAreRefused() {
    QFETCH(QString, endYear);
    QFETCH(QString, endDay);
    QFETCH(bool, refused);
    SetDates("Dec", endDay, endYear);
    OpenWindowsTab();
    QTest::mouseClick(Windows<QPushButton>("cmdComputeWindows"), Qt::LeftButton);
    QCOMPARE(app_->WindowsModel().State() == velmorant::WindowsPassState::Refused, refused);
    if (refused) {
        QVERIFY2(Windows<QLabel>("lblWindowsStatus")->text().contains("at most 366 days"),
                 qPrintable(Windows<QLabel>("lblWindowsStatus")->text()));
        QVERIFY(Windows<QPushButton>("cmdComputeWindows")->isEnabled());
    } else {
        QTest::mouseClick(Windows<QPushButton>("cmdCancelWindows"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Windows<QPushButton>("cmdComputeWindows")->isEnabled(), 30000);
    }
}

void WindowsViewTest::saveAsCsvWritesTheCommandsCsvInTheOrderShown() {
    OpenWindowsTab();
    QVERIFY(!Windows<QPushButton>("cmdSaveWindowsCsv")->isEnabled());
    ComputeAndWait();
    const QString command = folder_->filePath("command.csv");
    QVERIFY(RunVelmorant({"windows", "--dir", folder_->path(), "--start", "2026-12-14", "--end",
                          "2026-12-20", "--format", "csv", "--output", command}));

    // In the pass's order: the command's file, byte for byte.
    chosenFile_ = folder_->filePath("saved");  // the ending is added
    QTest::mouseClick(Windows<QPushButton>("cmdSaveWindowsCsv"), Qt::LeftButton);
    const QString saved = folder_->filePath("saved.csv");
    QCOMPARE(Windows<QLabel>("lblWindowsStatus")->text(), "Saved " + saved);
    QCOMPARE(ReadAll(saved), ReadAll(command));

    // Sorted by the Minutes heading: the same lines in the table's order.
    auto* table = Windows<QTableView>("tblWindows");
    table->sortByColumn(4, Qt::DescendingOrder);
    QTest::mouseClick(Windows<QPushButton>("cmdSaveWindowsCsv"), Qt::LeftButton);
    QStringList commandLines = QString::fromUtf8(ReadAll(command)).split("\r\n");
    QStringList savedLines = QString::fromUtf8(ReadAll(saved)).split("\r\n");
    QCOMPARE(savedLines.first(), commandLines.first());
    for (int r = 0; r < RowCount(table); ++r) {
        const QStringList f = savedLines[r + 1].split(',');
        QCOMPARE(f[0], Cell(table, r, 0));
        QCOMPARE(f[2] + " " + f[3], Cell(table, r, 2));
        QCOMPARE(f[6], Cell(table, r, 4));
    }
    commandLines.sort();
    savedLines.sort();
    QCOMPARE(savedLines, commandLines);

    // Without a sort indicator (as a new pass starts), the pass's order: the command's file again.
    table->sortByColumn(-1, Qt::AscendingOrder);
    QTest::mouseClick(Windows<QPushButton>("cmdSaveWindowsCsv"), Qt::LeftButton);
    QCOMPARE(ReadAll(saved), ReadAll(command));
}

void WindowsViewTest::theCalendarTabDrawsAndSavesTheCommandsCalendarOfTheMainWindowsDates() {
    SetDates("Jan", "13");  // 31 dates from Monday 14 December 2026
    OpenCalendarTab();
    auto* picture = Windows<velmorant::CalendarWidget>("picCalendar");
    QCOMPARE(picture->DayCount(), 31);
    const auto& days = app_->WindowsModel().Calendar();
    QCOMPARE(days.front().Date.Day, 14);
    QVERIFY(days.front().WindowMinutes.has_value());  // DX is displayed
    QCOMPARE(Windows<QLabel>("lblCalendarStatus")->text(),
             QString("31 dates from 2026-12-14 to 2027-01-13"));
    // The first cell, Monday's of the first week, on screen in its grade's colour.
    const QRectF first = picture->CellOnScreen(0);
    QVERIFY(first.left() < picture->width() / 7 && first.top() < picture->height() / 5);
    QCOMPARE(picture->grab().toImage().pixelColor((first.bottomRight() - QPointF(3, 3)).toPoint()),
             velmorant::GradeColour(velmorant::GradeOf(days.front().DegradationMin)));
    // The whole month in view, no scroll bar called up.
    auto* scroll = Windows<QScrollArea>("scrCalendar");
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    SaveScreenshot(&app_->Windows(), "frmWindows-calendar");

    // Saved, the command's own picture of the same dates and settings.
    const QString command = folder_->filePath("command.png");
    QVERIFY(RunVelmorant({"calendar", "--dir", folder_->path(), "--start", "2026-12-14", "--days",
                          "31", "--output", command}));
    chosenFile_ = folder_->filePath("calendar");  // the ending is added
    QTest::mouseClick(Windows<QPushButton>("cmdCalendarPng"), Qt::LeftButton);
    const QString png = folder_->filePath("calendar.png");
    QCOMPARE(Windows<QLabel>("lblCalendarStatus")->text(), "Saved " + png);
    const QImage saved(png);
    QCOMPARE(saved.size(), velmorant::CalendarPictureSize(days.front().Date, 31));
    QCOMPARE(saved, QImage(command));
    chosenFile_ = folder_->filePath("calendar.svg");
    QTest::mouseClick(Windows<QPushButton>("cmdCalendarSvg"), Qt::LeftButton);
    QVERIFY(ReadAll(chosenFile_).startsWith("<?xml"));
    QVERIFY(ReadAll(chosenFile_).contains("<svg"));
}

void WindowsViewTest::aYearsCalendarIsShownReadableAndScrolls() {
    SetDates("Dec", "13", "2027");  // 365 dates from Monday 14 December 2026
    OpenCalendarTab();
    auto* picture = Windows<velmorant::CalendarWidget>("picCalendar");
    QTRY_COMPARE_WITH_TIMEOUT(picture->DayCount(), 365, 30000);
    auto* scroll = Windows<QScrollArea>("scrCalendar");
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // Cells as wide as the view allows, at most their own size; fitting the year's 53 weeks into
    // the view would have made them a tenth of it.
    const QRectF first = picture->CellOnScreen(0);
    QVERIFY2(first.width() >= 0.6 * velmorant::kCalendarCellWidthPx &&
                 first.width() <= velmorant::kCalendarCellWidthPx,
             qPrintable(QString::number(first.width())));

    // Scrolled to the last date, its cell in view in its grade's colour.
    const auto& days = app_->WindowsModel().Calendar();
    QCOMPARE(days.back().Date.Day, 13);
    const QPoint corner = (picture->CellOnScreen(364).bottomRight() - QPointF(3, 3)).toPoint();
    scroll->ensureVisible(corner.x(), corner.y());
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    const QPoint inView = picture->mapTo(scroll->viewport(), corner);
    QVERIFY(scroll->viewport()->rect().contains(inView));
    QCOMPARE(scroll->viewport()->grab().toImage().pixelColor(inView),
             velmorant::GradeColour(velmorant::GradeOf(days.back().DegradationMin)));
    SaveScreenshot(&app_->Windows(), "frmWindows-calendar-year");
}

void WindowsViewTest::theCalendarTabSaysWhyThereIsNoCalendar_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("endYear");
    QTest::addColumn<QString>("why");
    QTest::newRow("the Sun") << "Sun"
                             << "2026"
                             << "the calendar is computed for the Moon seen from Home";
    QTest::newRow("367 days") << "Moon"
                              << "2027"
                              << "the dates span 367 days: the calendar shows at most 366 days";
}

void WindowsViewTest::theCalendarTabSaysWhyThereIsNoCalendar() {
    QFETCH(QString, object);
    QFETCH(QString, endYear);
    QFETCH(QString, why);
    OpenCalendarTab();
    QCOMPARE(Windows<velmorant::CalendarWidget>("picCalendar")->DayCount(), 7);
    Choose("cboCelestial", object);
    SetDates("Dec", "15", endYear);
    QTRY_COMPARE(Windows<QLabel>("lblCalendarStatus")->text(), why);
    QCOMPARE(Windows<velmorant::CalendarWidget>("picCalendar")->DayCount(), 0);
    QVERIFY(!Windows<QPushButton>("cmdCalendarPng")->isEnabled());
    QVERIFY(!Windows<QPushButton>("cmdCalendarSvg")->isEnabled());
}

void WindowsViewTest::aYearOfFiveThousandStationsFillsQuicklyAndTheRealTimeDisplayNeverStalls() {
    // About 1.6 million windows, computed while the real-time display runs. A timer of the
    // window's thread every 20 ms notes its largest gap (a stall of the display), when the pass
    // ended and when the table showed its rows.
#if defined(__SANITIZE_ADDRESS__)
    // Times and memory are an optimized build's: a sanitized debug build runs many times slower
    // and keeps freed memory in quarantine.
    QSKIP("timing and memory bounds hold for an optimized build without sanitizers");
#endif
    WriteStationList(fs::path(folder_->path().toStdString()) / "CALL3.TXT", 5000);
    SetDates("Dec", "13", "2027");
    Choose("cboOperation", "Real-Time");
    QTest::mouseClick(Main<QPushButton>("cmdRUN"), Qt::LeftButton);
    QVERIFY(app_->RealTime().isVisible());
    OpenWindowsTab();
    auto* table = Windows<QTableView>("tblWindows");
    auto* clock = Find<QLabel>(app_->RealTime(), "lblTime");
    QElapsedTimer elapsed;
    qint64 lastTick = 0;
    qint64 lastWait = RunQueueWaitMs();
    qint64 largestGapMs = 0;    // between ticks, as the operator would see it
    qint64 largestStallMs = 0;  // of it, the time the thread did not wait for a processor
    qint64 endedMs = -1;
    qint64 shownMs = -1;
    QSet<QString> clockTexts;
    QTimer ticks;
    ticks.setInterval(20);
    connect(&ticks, &QTimer::timeout, this, [&] {
        const qint64 now = elapsed.elapsed();
        const qint64 wait = RunQueueWaitMs();
        largestGapMs = std::max(largestGapMs, now - lastTick);
        // Other programs on a busy machine can keep any thread from a processor; the bound is
        // on the time the window's thread itself was held up.
        largestStallMs = std::max(largestStallMs, now - lastTick - (wait - lastWait));
        lastTick = now;
        lastWait = wait;
        clockTexts.insert(clock->text());
        if (endedMs < 0 && (app_->WindowsModel().PassEnded() ||
                            app_->WindowsModel().State() != velmorant::WindowsPassState::Running)) {
            endedMs = now;
        }
        if (shownMs < 0 && RowCount(table) > 0) {
            shownMs = now;
        }
    });
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak below is this test's
    const double before = StatusMb("VmRSS");
    elapsed.start();
    ticks.start();
    QTest::mouseClick(Windows<QPushButton>("cmdComputeWindows"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Windows<QPushButton>("cmdComputeWindows")->isEnabled(), 120000);
    // The display a moment after the fill, and at least a second and a half in all: the real-time
    // clock must have ticked during the test however fast the pass was.
    QTest::qWait(static_cast<int>(std::max<qint64>(300, 1500 - elapsed.elapsed())));
    ticks.stop();
    const double peak = StatusMb("VmHWM");
    const double filled = StatusMb("VmRSS");
    const int windowCount = RowCount(table);
    SaveScreenshot(&app_->Windows(), "frmWindows-large");

    // Sorting the table by a heading, and cancelling a second pass, which gives the rows back.
    std::ofstream("/proc/self/clear_refs") << "5";
    QElapsedTimer sorting;
    sorting.start();
    table->sortByColumn(0, Qt::AscendingOrder);
    const qint64 sortMs = sorting.elapsed();
    const double sortPeak = StatusMb("VmHWM");
    QTest::mouseClick(Windows<QPushButton>("cmdComputeWindows"), Qt::LeftButton);
    QTest::mouseClick(Windows<QPushButton>("cmdCancelWindows"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Windows<QPushButton>("cmdComputeWindows")->isEnabled(), 30000);
    const double cancelled = StatusMb("VmRSS");
    qInfo(
        "%d windows in %lld ms; shown %lld ms after the pass ended; largest gap of a 20 ms "
        "timer %lld ms (%lld ms without waiting for a processor); %d clock texts; memory before "
        "%.0f MB, peak %.0f MB, filled %.0f MB, after CANCEL %.0f MB; sorted by callsign in "
        "%lld ms, peak %.0f MB",
        windowCount, endedMs, shownMs - endedMs, largestGapMs, largestStallMs,
        static_cast<int>(clockTexts.size()), before, peak, filled, cancelled, sortMs, sortPeak);
    QVERIFY(windowCount > 1'000'000);
    QVERIFY(endedMs >= 0 && shownMs >= endedMs);
    QVERIFY2(shownMs - endedMs < 2000, "the table was slow to fill");
    QVERIFY2(largestStallMs < 200, "the window's thread stalled");
    QVERIFY(clockTexts.size() >= 2);
    QVERIFY2(cancelled - before < 20, "CANCEL kept the rows' memory");
}

QTEST_MAIN(WindowsViewTest)
#include "windows_view_test.moc"
