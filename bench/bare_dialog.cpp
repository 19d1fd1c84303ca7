// The yardstick of the footprint measurement: the least a Qt Widgets meter can be, a dialog
// whose one label counts the seconds from a 980 ms timer.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    auto* counter = new QLabel(QStringLiteral("00:00:00"), &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(counter);
    QElapsedTimer running;
    running.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, counter, [&] {
        counter->setText(QTime(0, 0).addMSecs(static_cast<int>(running.elapsed())).toString());
    });
    tick.start(980);
    dialog.show();
    return QApplication::exec();
}
