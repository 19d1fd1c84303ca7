// The viewer's window on real log files, offscreen: the month shown, its rows and sums, the
// chart, paging, the setup filter, the exports, and a record appended while it is open.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <fstream>

#include "log/pace_history.h"
#include "platform/qt/screen_fit.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/qt_printers.h"
#include "viewer/log_window.h"

namespace dialtally {
namespace {

const std::filesystem::path kData = DIALTALLY_TEST_DATA;
const LogReadHints kHints = MakeReadHints(255, MakeDateStyle(".", "dd/MM/yy"));

QStringList Column(const QTableWidget* table, int column) {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) {
        texts << table->item(r, column)->text();
    }
    return texts;
}

QStringList Row(const QTableWidget* table, int row) {
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        texts << table->item(row, c)->text();
    }
    return texts;
}

struct WindowRig {
    explicit WindowRig(std::vector<std::filesystem::path> files, LogWindow::Forecast forecast = {})
        : follower(files, kHints), window(follower, std::move(forecast)) {
        follower.ReadOn();
    }
    QTableWidget* Rows() { return window.findChild<QTableWidget*>("rows"); }
    QTableWidget* Sums() { return window.findChild<QTableWidget*>("sums"); }
    DayChart* Chart() { return window.findChild<DayChart*>("chart"); }
    QString Text(const char* name) { return window.findChild<QLabel*>(name)->text(); }

    LogFollower follower;
    LogWindow window;
};

TEST(LogWindow, OpensAtTheNewestMonthWithItsRowsSumsAndChart) {
    WindowRig rig({kData / "sample.log"});
    EXPECT_EQ(rig.window.ShownMonth(), (MonthKey{2026, 12}));
    EXPECT_EQ(rig.Text("month"), LogWindow::MonthTitle(MonthKey{2026, 12}));
    EXPECT_EQ(rig.Text("status"), "4 records, 1 could not be read");
    EXPECT_EQ(rig.window.findChild<QLabel*>("status")->toolTip(),
              "sample.log, line 5: SESSION 02.12.26 09:00:0");
    ASSERT_EQ(rig.Rows()->rowCount(), 3);
    EXPECT_EQ(Row(rig.Rows(), 0),
              (QStringList{"Session", "2026-12-01", "08:00:05", "Net, \"fast\"", "01:00:00",
                           "- 00:30:00", "00:10:00", "01:00:00", "-3", "2.0 KB", "512 bytes"}));
    EXPECT_EQ(Column(rig.Rows(), 0), (QStringList{"Session", "Reset", "Session"}));
    // The last record holds only date, time and session; its traffic line is found by those.
    EXPECT_EQ(Row(rig.Rows(), 2), (QStringList{"Session", "2026-12-03", "07:30:05", "", "00:01:05",
                                               "", "", "", "", "300 bytes", "200 bytes"}));
    // A reset has no traffic, whatever line stands at its moment.
    EXPECT_EQ(Row(rig.Rows(), 1).mid(9), (QStringList{"", ""}));

    // Two days with sessions, the two ISO weeks of those days and the rest of the month's
    // weeks, then the month; the reset is no session.
    const QStringList periods = Column(rig.Sums(), 0);
    ASSERT_EQ(periods.size(), 2 + 5 + 1);
    EXPECT_EQ(periods[2], "Week 49");
    EXPECT_EQ(Row(rig.Sums(), 7).mid(1),
              (QStringList{"2", "01:01:05", "00:00:00", "2.3 KB", "712 bytes"}));
    EXPECT_EQ(Row(rig.Sums(), 2).mid(1),
              (QStringList{"2", "01:01:05", "00:00:00", "2.3 KB", "712 bytes"}));
    EXPECT_EQ(Row(rig.Sums(), 1).mid(1),
              (QStringList{"1", "00:01:05", "00:00:00", "300 bytes", "200 bytes"}));
    // A week without sessions has no traffic either: empty, not nought.
    EXPECT_EQ(Row(rig.Sums(), 3).mid(4), (QStringList{"", ""}));

    EXPECT_EQ(rig.Chart()->SetNames(), QStringList{"Time on line"});
    const QList<double> minutes = rig.Chart()->Values(0);
    ASSERT_EQ(minutes.size(), 31);
    EXPECT_DOUBLE_EQ(minutes[0], 60.0);
    EXPECT_DOUBLE_EQ(minutes[1], 0.0);
    EXPECT_NEAR(minutes[2], 65.0 / 60.0, 1e-9);
}

// The forecast line of the meter's current setup, made again at every reading.
TEST(LogWindow, ShowsThePaceForecastOfTheCurrentSetup) {
    TempDir dir;
    const auto file = dir.path() / "DQX10.LOG";
    std::string text;
    for (const int day : {1, 3, 5}) {
        LogRecordValues v;
        v.now = {126, 11, day, 0, 0, 20, 0, 0};
        v.setupName = "Net";
        v.session = 600;
        v.total = day * 2 * 36000;  // two hours a day
        text += FormatLogRecord(1, 255, MakeDateStyle(".", "dd/MM/yy"), v);
    }
    WriteFile(file, text);
    SetupEntry setup;
    setup.WarnEnable = 1;
    setup.WarnTtlData = 30 * 36000;
    const LocalTime now{126, 11, 6, 0, 0, 20, 0, 0};
    WindowRig rig({file}, [&](const std::vector<LogRow>& rows) {
        return PaceForecastText(rows, "Net", setup, 12 * 36000, now,
                                MakeDateStyle(".", "dd/MM/yy"));
    });
    EXPECT_EQ(rig.Text("pace"), "at this pace the total time warning is reached on 15.12.26");
    WindowRig none({file});
    EXPECT_EQ(none.Text("pace"), "");
}

TEST(LogWindow, PagesByMonthAndFiltersBySetup) {
    WindowRig rig({kData / "sample.log"});
    rig.window.ShowNextMonth();  // there is none after the newest
    EXPECT_EQ(rig.window.ShownMonth(), (MonthKey{2026, 12}));
    rig.window.ShowPreviousMonth();
    EXPECT_EQ(rig.window.ShownMonth(), (MonthKey{2026, 11}));
    EXPECT_EQ(Column(rig.Rows(), 3), QStringList{"MyISP"});
    rig.window.ShowPreviousMonth();
    EXPECT_EQ(rig.window.ShownMonth(), (MonthKey{2026, 11}));

    rig.window.ShowNextMonth();
    rig.window.FilterSetup("Köln");
    EXPECT_EQ(Column(rig.Rows(), 3), QStringList{"Köln"});
    EXPECT_EQ(rig.window.findChild<QComboBox*>("setupFilter")->currentText(), "Köln");
    rig.window.FilterSetup(std::nullopt);
    EXPECT_EQ(rig.Rows()->rowCount(), 3);
}

TEST(LogWindow, ExportsTheShownRowsAndTheChart) {
    WindowRig rig({kData / "sample.log"});
    rig.window.FilterSetup("MyISP");
    rig.window.ShowPreviousMonth();
    TempDir dir;
    const QString csv = QString::fromStdString((dir.path() / "rows.csv").string());
    ASSERT_TRUE(rig.window.ExportCsv(csv));
    const std::string expected = ReadFile(kData / "sample.csv");
    const size_t secondLine = expected.find('\n') + 1;
    // The header and the November row of the fixture.
    EXPECT_EQ(ReadFile(csv.toStdString()), expected.substr(0, expected.find('\n', secondLine) + 1));

    const QString png = QString::fromStdString((dir.path() / "chart.png").string());
    ASSERT_TRUE(rig.window.ExportChart(png));
    EXPECT_FALSE(QImage(png).isNull());
}

TEST(LogWindow, ARecordAppendedWhileOpenIsShownWithoutAReload) {
    TempDir dir;
    const auto file = dir.path() / "DQX10.LOG";
    const auto record = [](int day, int minutes) {
        LogRecordValues v;
        v.now.year = 126;
        v.now.month = 11;
        v.now.mday = day;
        v.session = minutes * 600;
        v.setupName = "Net";
        return FormatLogRecord(1, 255, MakeDateStyle(".", "dd/MM/yy"), v);
    };
    WriteFile(file, record(1, 10));
    WindowRig rig({file});
    ASSERT_EQ(rig.Rows()->rowCount(), 1);

    std::ofstream(file, std::ios::binary | std::ios::app) << record(2, 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.Rows()->rowCount() == 2; }, 10000));
    EXPECT_EQ(rig.Rows()->item(1, 4)->text(), "00:20:00");

    // A new month is followed while the newest is shown; a page turned back to stays.
    const auto january = [&](int day) {
        std::string text = record(day, 1);
        return text.replace(text.find("12.26"), 5, "01.27");
    };
    std::ofstream(file, std::ios::binary | std::ios::app) << january(1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return rig.window.ShownMonth() == MonthKey{2027, 1};
        },
        10000));
    rig.window.ShowPreviousMonth();
    std::ofstream(file, std::ios::binary | std::ios::app) << january(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rig.follower.Rows().size() == 4; }, 10000));
    EXPECT_EQ(rig.window.ShownMonth(), (MonthKey{2026, 12}));

    // A log that does not exist yet appears when the meter first writes it.
    const auto later = dir.path() / "DQXPRIME.LOG";
    WindowRig waiting({later});
    EXPECT_EQ(waiting.Text("month"), "No records");
    WriteFile(later, record(3, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return waiting.Rows()->rowCount() == 1; }, 10000));
}

// The desktop adds the application's name to a title that does not end in it already.
TEST(LogWindow, ItsTitleNamesTheFilesThenTheViewerOnce) {
    const struct {
        std::vector<std::filesystem::path> files;
        QString title;
    } cases[] = {
        {{}, "Dialtally Log Viewer"},
        {{kData / "sample.log"}, "sample.log - Dialtally Log Viewer"},
        {{kData / "sample.log", "/nowhere/DQX10.LOG"},
         "sample.log, DQX10.LOG - Dialtally Log Viewer"},
    };
    for (const auto& c : cases) {
        WindowRig rig(c.files);
        EXPECT_EQ(rig.window.windowTitle(), c.title);
    }
    EXPECT_EQ(LogWindow::ProgramName(), "Dialtally Log Viewer");
}

// Offscreen's screen of 800x600 is smaller than the window's own size.
TEST(LogWindow, OpensWithinTheScreenWithEveryColumnInView) {
    const ScreenFitting fitting;
    WindowRig rig({kData / "sample.log"});
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    const QRect frame = rig.window.frameGeometry();
    EXPECT_TRUE(rig.window.screen()->availableGeometry().contains(frame))
        << frame.width() << 'x' << frame.height();

    for (const QTableWidget* table : {rig.Sums(), rig.Rows()}) {
        SCOPED_TRACE(table->objectName().toStdString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return table->horizontalScrollBar()->maximum() == 0; }))
            << table->horizontalHeader()->length() << " in " << table->viewport()->width();
    }
    // The records take the width of the window, however few their columns need.
    EXPECT_EQ(rig.Rows()->horizontalHeader()->length(), rig.Rows()->viewport()->width());
}

}  // namespace
}  // namespace dialtally
