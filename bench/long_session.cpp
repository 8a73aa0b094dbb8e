// SPDX-License-Identifier: GPL-3.0-or-later
// Long-session benchmark (not a test): opens each calculator from the main
// window in turn, runs its 2N3055 example and a calculation, and discards it
// by opening the next, N times; prints the resident memory every N/5 rounds.
// Usage: calvento_long_session [N]   (default 15000)
#include "application.h"
#include "windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What a mouse release on an option does.
void release(QAbstractButton* option) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), option->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        option->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(option, &press);
    QApplication::sendEvent(option, &release);
}

QWidget* calculatorWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() != QLatin1String("Form1") &&
            !qobject_cast<QMessageBox*>(window))
            return window;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    view::setUpApplication();
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 15000;
    const int printEvery = std::max(1, rounds / 5); // a short run prints every round

    // Every notice is dismissed as soon as it shows.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    dismiss.start(0);

    auto* main = createWindow("Form1");
    main->show();
    QApplication::processEvents();
    const char* options[] = {"Option1", "Option2", "Option3"};
    std::printf("round  resident MiB\n");
    std::printf("%5d  %12.1f\n", 0, residentMiB());
    for (int round = 1; round <= rounds; ++round) {
        release(main->findChild<QAbstractButton*>(options[round % 3]));
        QApplication::processEvents();
        QWidget* calculator = calculatorWindow();
        release(calculator->findChild<QAbstractButton*>(QStringLiteral("Option1")));
        calculator->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (round == 500 || round % printEvery == 0)
            std::printf("%5d  %12.1f\n", round, residentMiB());
        std::fflush(stdout);
    }
    return 0;
}
