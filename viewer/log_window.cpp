#include "viewer/log_window.h"

#include <QDate>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include <fstream>

#include "core/data_size.h"
#include "core/duration.h"
#include "log/log_csv.h"

namespace dialtally {

namespace {

constexpr size_t kUnreadableShown = 10;

enum Column {
    kKind,
    kDate,
    kTime,
    kSetup,
    kSession,
    kTotal,
    kPrime,
    kToday,
    kCalls,
    kReceived,
    kSent,
    kColumns
};

QString Duration(int64_t tenths) {
    return QString::fromStdString(FormatDuration(static_cast<int32_t>(tenths))).trimmed();
}

// Empty when the traffic is not known.
QString Bytes(const std::optional<InterfaceBytes>& traffic, uint64_t InterfaceBytes::*direction) {
    return traffic ? QString::fromStdString(DataSizeText((*traffic).*direction)) : QString();
}

QTableWidgetItem* Item(const QString& text, bool number = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

QTableWidget* MakeTable(const char* name, const QStringList& headings) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->setVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// Wide enough for every column, and for the scroll bar a month of many days brings.
int WidthOfAllColumns(const QTableWidget& table) {
    return table.horizontalHeader()->length() + 2 * table.frameWidth() +
           table.verticalScrollBar()->sizeHint().width();
}

QString CellOf(const LogRow& row, int column) {
    const LogEntry& e = row.entry;
    const LogRecordValues& v = e.values;
    const auto held = [&](LogField field, const QString& text) {
        return e.Has(field) ? text : QString();
    };
    switch (column) {
        case kKind:
            return row.IsSession() ? LogWindow::tr("Session") : LogWindow::tr("Reset");
        case kDate:
            return held(
                LogField::Date,
                QDate(v.now.year + 1900, v.now.month + 1, v.now.mday).toString(Qt::ISODate));
        case kTime:
            return held(LogField::Time, QString::asprintf("%02d:%02d:%02d", v.now.hour,
                                                          v.now.minute, v.now.second));
        case kSetup:
            return held(LogField::Name, QString::fromStdString(v.setupName));
        case kSession:
            return held(LogField::Session, Duration(v.session));
        case kTotal:
            return held(LogField::Total, Duration(v.total));
        case kPrime:
            return held(LogField::Prime, v.primeEnabled ? Duration(v.prime) : "N/A");
        case kToday:
            return held(LogField::Today, Duration(v.today));
        case kCalls:
            return held(LogField::Calls, QString::number(v.calls));
        case kReceived:
            return Bytes(row.traffic, &InterfaceBytes::received);
        default:
            return Bytes(row.traffic, &InterfaceBytes::sent);
    }
}

}  // namespace

LogWindow::LogWindow(LogFollower& follower, Forecast forecast)
    : follower_(follower),
      forecast_(std::move(forecast)),
      month_(new QLabel),
      setupFilter_(new QComboBox),
      rows_(MakeTable("rows",
                      {tr("Kind"), tr("Date"), tr("Time"), tr("Setup"), tr("Session"), tr("Total"),
                       tr("Prime"), tr("Today"), tr("Calls"), tr("Received"), tr("Sent")})),
      sums_(MakeTable("sums", {tr("Period"), tr("Sessions"), tr("Time"), tr("Prime time"),
                               tr("Received"), tr("Sent")})),
      chart_(new DayChart),
      status_(new QLabel),
      pace_(new QLabel) {
    QStringList names;
    for (const auto& book : follower_.Books()) {
        names << QString::fromStdString(book->File().filename().string());
    }
    // Ending in the program's name: a desktop that adds the application's name to a title adds
    // nothing to one that ends in it already.
    setWindowTitle(names.isEmpty() ? ProgramName() : names.join(", ") + " - " + ProgramName());

    auto* bar = addToolBar(tr("Month"));
    bar->setObjectName("toolbar");
    bar->setMovable(false);
    QAction* previous = bar->addAction(tr("< &Previous"), this, &LogWindow::ShowPreviousMonth);
    previous->setShortcut(QKeySequence::MoveToPreviousPage);
    month_->setObjectName("month");
    month_->setMinimumWidth(140);
    month_->setAlignment(Qt::AlignCenter);
    bar->addWidget(month_);
    QAction* next = bar->addAction(tr("&Next >"), this, &LogWindow::ShowNextMonth);
    next->setShortcut(QKeySequence::MoveToNextPage);
    bar->addSeparator();
    setupFilter_->setObjectName("setupFilter");
    setupFilter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bar->addWidget(setupFilter_);
    bar->addSeparator();
    bar->addAction(tr("Export &CSV..."), this, &LogWindow::AskExportCsv);
    bar->addAction(tr("Export Chart as P&NG..."), this, &LogWindow::AskExportChart);
    connect(setupFilter_, &QComboBox::activated, this, [this](int index) {
        FilterSetup(index <= 0 ? std::nullopt
                               : std::optional(setupFilter_->itemText(index).toStdString()));
    });

    auto* lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(chart_);
    lower->addWidget(sums_);
    lower->setStretchFactor(0, 2);
    lower->setStretchFactor(1, 1);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(rows_);
    // The records take the window's width, the last column what the others leave.
    rows_->horizontalHeader()->setStretchLastSection(true);
    split->addWidget(lower);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    status_->setObjectName("status");
    statusBar()->addWidget(status_, 1);
    pace_->setObjectName("pace");
    statusBar()->addPermanentWidget(pace_);
    resize(1000, 720);

    connect(&follower_, &LogFollower::Changed, this, &LogWindow::Reload);
    Reload();
}

QString LogWindow::ProgramName() {
    return tr("Dialtally Log Viewer");
}

QString LogWindow::MonthTitle(const std::optional<MonthKey>& month) {
    if (!month) {
        return tr("Without a date");
    }
    return QLocale().standaloneMonthName(month->month) + " " + QString::number(month->year);
}

std::optional<MonthKey> LogWindow::LatestMonth() const {
    // The last dated page, or the undated one when there is no other.
    for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) {
        if (it->has_value()) {
            return *it;
        }
    }
    return std::nullopt;
}

std::optional<MonthKey> LogWindow::ShownMonth() const {
    return pages_.empty() ? std::nullopt : pages_[page_];
}

void LogWindow::Reload() {
    const std::vector<LogRow>& rows = follower_.Rows();
    // The newest month is shown at the start, and as new months come while it is shown; any
    // other page shown stays.
    const std::optional<MonthKey> shown = ShownMonth();
    const std::optional<MonthKey> newest = LatestMonth();
    const bool followNewest = pages_.empty() || shown == newest;
    pages_.clear();
    for (const MonthKey& month : MonthsOf(rows)) {
        pages_.emplace_back(month);
    }
    if (!rows.empty() && !rows.back().day) {
        pages_.emplace_back(std::nullopt);
    }
    const auto same = std::find(pages_.begin(), pages_.end(), shown);
    const auto latest = std::find(pages_.begin(), pages_.end(), LatestMonth());
    page_ = static_cast<size_t>((followNewest || same == pages_.end() ? latest : same) -
                                pages_.begin());
    page_ = std::min(page_, pages_.empty() ? 0 : pages_.size() - 1);

    setupFilter_->clear();
    setupFilter_->addItem(tr("All setups"));
    for (const std::string& name : SetupNamesOf(rows)) {
        setupFilter_->addItem(QString::fromStdString(name));
    }
    const int keep = setup_ ? setupFilter_->findText(QString::fromStdString(*setup_)) : 0;
    setupFilter_->setCurrentIndex(std::max(keep, 0));
    if (keep < 0) {
        setup_.reset();
    }

    const int unreadable = follower_.UnreadableCount();
    QString status = rows.size() == 1 ? tr("1 record") : tr("%1 records").arg(rows.size());
    if (unreadable > 0) {
        status += ", " + tr("%1 could not be read").arg(unreadable);
    }
    // Which records could not be read, the first few of each file, on the status's tooltip.
    QStringList unread;
    for (const auto& book : follower_.Books()) {
        if (!book->Error().empty()) {
            status += "; " + QString::fromStdString(book->Error());
        }
        const auto& bad = book->Unreadable();
        for (size_t i = 0; i < std::min<size_t>(bad.size(), kUnreadableShown); ++i) {
            unread << tr("%1, line %2: %3")
                          .arg(QString::fromStdString(book->File().filename().string()))
                          .arg(bad[i].line)
                          .arg(QString::fromUtf8(bad[i].text.substr(0, 80)).simplified());
        }
    }
    status_->setText(status);
    status_->setToolTip(unread.join("\n"));
    const std::optional<std::string> pace = forecast_ ? forecast_(rows) : std::nullopt;
    pace_->setText(pace ? QString::fromStdString(*pace) : QString());
    ShowPage();
}

void LogWindow::ShowPage() {
    const std::optional<MonthKey> month = ShownMonth();
    month_->setText(pages_.empty() ? tr("No records") : MonthTitle(month));
    shown_ = pages_.empty() ? std::vector<const LogRow*>()
                            : SelectRows(follower_.Rows(), {month, setup_});
    FillRows(shown_);
    FillSums(month, shown_);
}

void LogWindow::ShowPreviousMonth() {
    if (page_ > 0) {
        --page_;
        ShowPage();
    }
}

void LogWindow::ShowNextMonth() {
    if (page_ + 1 < pages_.size()) {
        ++page_;
        ShowPage();
    }
}

void LogWindow::FilterSetup(const std::optional<std::string>& setup) {
    setup_ = setup;
    const int index = setup ? setupFilter_->findText(QString::fromStdString(*setup)) : 0;
    setupFilter_->setCurrentIndex(std::max(index, 0));
    ShowPage();
}

void LogWindow::FillRows(const std::vector<const LogRow*>& rows) {
    rows_->setUpdatesEnabled(false);
    rows_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            rows_->setItem(r, c, Item(CellOf(*rows[static_cast<size_t>(r)], c), c >= kSession));
        }
    }
    rows_->resizeColumnsToContents();
    rows_->setUpdatesEnabled(true);
    if (!rows.empty()) {
        rows_->scrollToBottom();
    }
}

void LogWindow::FillSums(const std::optional<MonthKey>& month,
                         const std::vector<const LogRow*>& rows) {
    sums_->setRowCount(0);
    const auto add = [this](const QString& period, const TimeSum& sum) {
        const int r = sums_->rowCount();
        sums_->insertRow(r);
        sums_->setItem(r, 0, Item(period));
        sums_->setItem(r, 1, Item(QString::number(sum.sessions), true));
        sums_->setItem(r, 2, Item(Duration(sum.time), true));
        sums_->setItem(r, 3, Item(Duration(sum.prime), true));
        sums_->setItem(r, 4, Item(Bytes(sum.traffic, &InterfaceBytes::received), true));
        sums_->setItem(r, 5, Item(Bytes(sum.traffic, &InterfaceBytes::sent), true));
    };
    if (!month) {
        TimeSum all;
        for (const LogRow* row : rows) {
            all.Add(*row);
        }
        add(tr("All"), all);
        chart_->Show(MonthTitle(month), MonthSums{});
    } else {
        const MonthSums sums = SumMonth(*month, rows);
        for (size_t d = 0; d < sums.days.size(); ++d) {
            if (sums.days[d].sessions > 0) {
                const QDate date(month->year, month->month, static_cast<int>(d) + 1);
                add(QLocale().toString(date, "ddd d"), sums.days[d]);
            }
        }
        for (const WeekSum& week : sums.weeks) {
            add(tr("Week %1").arg(week.isoWeek), week.sum);
        }
        add(MonthTitle(month), sums.month);
        chart_->Show(MonthTitle(month), sums);
    }
    // The sums are read across a row: the splitter gives the chart only what they leave.
    sums_->resizeColumnsToContents();
    sums_->setMinimumWidth(WidthOfAllColumns(*sums_));
}

bool LogWindow::ExportCsv(const QString& path) const {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    WriteCsvHeader(out);
    for (const LogRow* row : shown_) {
        WriteCsvRow(out, row->entry, row->traffic);
    }
    out.close();
    return static_cast<bool>(out);
}

bool LogWindow::ExportChart(const QString& path) {
    return chart_->grab().save(path, "PNG");
}

void LogWindow::AskExportCsv() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Export CSV"), "dialtally-log.csv",
                                                      tr("CSV files (*.csv)"));
    if (!path.isEmpty() && !ExportCsv(path)) {
        statusBar()->showMessage(tr("Could not write %1").arg(path), 5000);
    }
}

void LogWindow::AskExportChart() {
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Chart"), "dialtally-chart.png", tr("PNG images (*.png)"));
    if (!path.isEmpty() && !ExportChart(path)) {
        statusBar()->showMessage(tr("Could not write %1").arg(path), 5000);
    }
}

}  // namespace dialtally
