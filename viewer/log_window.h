#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "log/log_table.h"
#include "viewer/day_chart.h"
#include "viewer/log_follower.h"

namespace dialtally {

// The log viewer's window: the records of one month at a time, their sums per day, week and
// month, and a chart of the time per day; a filter by setup; export of the shown rows to CSV
// and of the chart to PNG. It follows the files while it is open.
class LogWindow final : public QMainWindow {
    Q_OBJECT
  public:
    // Tells the pace forecast line from the rows; none for no forecast.
    using Forecast = std::function<std::optional<std::string>(const std::vector<LogRow>&)>;

    explicit LogWindow(LogFollower& follower, Forecast forecast = {});

    // The month shown: nullopt for the records without a date.
    std::optional<MonthKey> ShownMonth() const;
    void ShowPreviousMonth();
    void ShowNextMonth();
    // The setup whose records are shown; nullopt for all.
    void FilterSetup(const std::optional<std::string>& setup);

    bool ExportCsv(const QString& path) const;
    bool ExportChart(const QString& path);

    static QString MonthTitle(const std::optional<MonthKey>& month);
    // The name its title and the desktop give it.
    static QString ProgramName();

  private:
    std::optional<MonthKey> LatestMonth() const;
    void Reload();
    void ShowPage();
    void FillRows(const std::vector<const LogRow*>& rows);
    void FillSums(const std::optional<MonthKey>& month, const std::vector<const LogRow*>& rows);
    void AskExportCsv();
    void AskExportChart();

    LogFollower& follower_;
    Forecast forecast_;
    // The month pages: the months with records, then the undated records when there are any.
    std::vector<std::optional<MonthKey>> pages_;
    size_t page_ = 0;
    std::optional<std::string> setup_;
    std::vector<const LogRow*> shown_;

    QLabel* month_;
    QComboBox* setupFilter_;
    QTableWidget* rows_;
    QTableWidget* sums_;
    DayChart* chart_;
    QLabel* status_;
    QLabel* pace_;
};

}  // namespace dialtally
