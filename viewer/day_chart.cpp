#include "viewer/day_chart.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace dialtally {

namespace {

constexpr double kTenthsPerMinute = 600.0;

QStackedBarSeries* SeriesOf(const QChart* chart) {
    const auto series = chart->series();
    return series.isEmpty() ? nullptr : qobject_cast<QStackedBarSeries*>(series.first());
}

}  // namespace

DayChart::DayChart() {
    setObjectName("chart");
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
}

void DayChart::Show(const QString& title, const MonthSums& sums) {
    const bool split = sums.month.prime > 0;
    auto* other = new QBarSet(split ? tr("Other time") : tr("Time on line"));
    auto* prime = split ? new QBarSet(tr("Prime time")) : nullptr;
    double highest = 0;
    for (size_t i = 0; i < sums.days.size(); ++i) {
        const TimeSum& day = sums.days[i];
        const double minutes = static_cast<double>(day.time) / kTenthsPerMinute;
        const double primeMinutes = static_cast<double>(day.prime) / kTenthsPerMinute;
        if (prime != nullptr) {
            prime->append(primeMinutes);
        }
        other->append(split ? minutes - primeMinutes : minutes);
        highest = std::max(highest, minutes);
    }
    auto* series = new QStackedBarSeries;
    if (prime != nullptr) {
        series->append(prime);
    }
    series->append(other);

    auto* chart = new QChart;
    chart->setTitle(title);
    chart->addSeries(series);
    // Bars stand at 0 for the 1st on; a label every few days, as a calendar's would fit.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(-0.5, static_cast<double>(sums.days.size()) - 0.5);
    for (size_t day = 1; day <= sums.days.size(); day += day == 1 ? 4 : 5) {
        x->append(QString::number(day), static_cast<double>(day - 1));
    }
    x->setGridLineVisible(false);
    auto* y = new QValueAxis;
    y->setTitleText(tr("Minutes"));
    y->setLabelFormat("%d");
    y->setRange(0, std::max(10.0, highest * 1.1));
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    chart->legend()->setVisible(split);
    chart->legend()->setAlignment(Qt::AlignBottom);

    QChart* old = this->chart();
    setChart(chart);
    delete old;
}

QStringList DayChart::SetNames() const {
    QStringList names;
    if (const QStackedBarSeries* series = SeriesOf(chart())) {
        for (const QBarSet* set : series->barSets()) {
            names << set->label();
        }
    }
    return names;
}

QList<double> DayChart::Values(int set) const {
    QList<double> values;
    if (const QStackedBarSeries* series = SeriesOf(chart())) {
        const QBarSet* bars = series->barSets().value(set);
        for (int i = 0; bars != nullptr && i < bars->count(); ++i) {
            values << bars->at(i);
        }
    }
    return values;
}

}  // namespace dialtally
