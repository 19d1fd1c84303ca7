#pragma once

#include <QChartView>

#include "log/log_table.h"

namespace dialtally {

// Time on line per day of the shown month, in minutes: a bar per day, prime time stacked under
// the other time when the records of the month tell the prime part of a session.
class DayChart final : public QChartView {
    Q_OBJECT
  public:
    DayChart();
    void Show(const QString& title, const MonthSums& sums);
    // The sets of bars and their values in minutes, day by day, as they are drawn.
    QStringList SetNames() const;
    QList<double> Values(int set) const;
};

}  // namespace dialtally
