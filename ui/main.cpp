#include <QApplication>

#include "ui/timer_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dialtally"));
    QApplication::setQuitOnLastWindowClosed(false);
    dialtally::CTimerApp timerApp(QApplication::applicationFilePath().toStdString());
    timerApp.Start();
    return QApplication::exec();
}
