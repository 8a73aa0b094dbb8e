// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window test shares: the offscreen platform unless one is set,
// and a watchdog for modal dialogs, so that a notice nobody expected fails
// the test instead of hanging it.

#include "application.h"
#include "program/calculators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <string_view>

// A notice as the user saw it.
struct SeenNotice {
    QString caption;
    QString text;
    int buttonCount = 0;
    bool okButton = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool applicationModal = false;
    QStringList buttons; // a question's answers, in their order
};

// Dismisses every modal dialog soon after it opens and remembers it. A test
// that expects notices takes them with take(); whatever is left when the test
// ends is a failure (see GUI_TEST_CLEANUP).
class ModalWatchdog : public QObject {
  public:
    ModalWatchdog() {
        // Dismissed as soon as it shows; the timer is there for whatever slips by.
        qApp->installEventFilter(this);
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::poll);
        timer_.start();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isModal())
            QTimer::singleShot(0, this, &ModalWatchdog::poll);
        return false;
    }

    QList<SeenNotice> take() { return std::exchange(seen_, {}); }

    // The next file dialog is answered with `path` (an empty path cancels
    // it); the file it offered is kept in offeredFile.
    void answerFileDialog(const QString& path) {
        fileAnswer_ = path;
        answerPending_ = true;
    }
    // The next question is answered by its button `answer`; without one, a
    // question is closed as Escape closes it.
    void answerQuestion(const QString& answer) { questionAnswer_ = answer; }

    QString offeredFile;
    QStringList fileDialogTexts; // its labels and buttons, as the user read them

    QStringList takeTexts() {
        QStringList texts;
        for (const SeenNotice& notice : take())
            texts << notice.text;
        return texts;
    }

    QStringList leftOver() const {
        QStringList texts;
        for (const SeenNotice& notice : seen_)
            texts << notice.text;
        return texts;
    }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && answerPending_) {
            answerPending_ = false;
            const QStringList offered = dialog->selectedFiles();
            offeredFile = offered.isEmpty() ? QString() : offered.first();
            fileDialogTexts.clear();
            for (QLabel* label : dialog->findChildren<QLabel*>())
                fileDialogTexts << label->text();
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                fileDialogTexts << button->text();
            if (fileAnswer_.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(fileAnswer_);
                static_cast<QDialog*>(dialog)->accept(); // as its Save button does
            }
            return;
        }
        SeenNotice notice;
        notice.applicationModal = modal->windowModality() == Qt::ApplicationModal;
        notice.caption = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            notice.text = box->text();
            notice.buttonCount = int(box->buttons().size());
            notice.icon = box->icon();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            notice.okButton = ok != nullptr;
            QAbstractButton* answer = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                notice.buttons << button->text();
                if (!questionAnswer_.isEmpty() && button->text() == questionAnswer_)
                    answer = button;
            }
            seen_ << notice;
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (answer) {
                questionAnswer_.clear();
                QTest::mouseClick(answer, Qt::LeftButton);
            } else
                QTest::keyClick(box, Qt::Key_Escape);
        } else {
            notice.text = QStringLiteral("<unexpected %1>").arg(modal->metaObject()->className());
            seen_ << notice;
            modal->close();
        }
    }

    QTimer timer_;
    QList<SeenNotice> seen_;
    QString fileAnswer_;
    QString questionAnswer_;
    bool answerPending_ = false;
};

// Every calculator the main window offers: a test that goes through them
// takes a new one in at once.
inline const calc::Blueprint* blueprintOf(const QString& form) {
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        if (form == QString::fromUtf8(choice.opens->form))
            return choice.opens;
    return nullptr;
}
inline QStringList calculatorForms() {
    QStringList forms;
    for (const calc::Choice& choice : calc::kMainWindow.choices)
        forms << QString::fromUtf8(choice.opens->form);
    return forms;
}

// Releases a mouse button on a control, as the options react to.
inline void releaseOn(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mousePress(widget, button, modifiers);
    QTest::mouseRelease(widget, button, modifiers);
}

// Keys pressed where the keyboard is, once the window is active again, as the
// user does after a notice.
inline void pressKeys(QWidget* window, QKeyCombination keys) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
}

inline void clickOn(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Types text at the end of a field, key by key.
inline void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, text);
}

template <class T = QWidget> T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The same, by the names the core gives the controls (calc/controls.h).
template <class T = QWidget> T* control(QWidget* window, std::string_view name) {
    return control<T>(window, std::string(name).c_str());
}

inline QString textOf(QWidget* window, const char* name) {
    if (auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return field->text();
    return control<QLabel>(window, name)->text();
}

inline QString textOf(QWidget* window, std::string_view name) {
    return textOf(window, std::string(name).c_str());
}

// The calculator windows that are open (not closed and waiting for deletion).
inline QWidgetList openWindows() {
    QWidgetList open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!widget->isHidden() && !qobject_cast<QMessageBox*>(widget))
            open << widget;
    return open;
}

// The open window of that object name ("Form2").
inline QWidget* openWindow(const char* form) {
    for (QWidget* widget : openWindows())
        if (widget->objectName() == QLatin1String(form))
            return widget;
    return nullptr;
}

// Closes every window and lets the deferred deletions run; windows a test
// made but never showed are deleted too.
inline void closeAllWindows() {
    QApplication::closeAllWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    qDeleteAll(QApplication::topLevelWidgets());
}

#define GUI_TEST_CLEANUP(watchdog)                                                                 \
    do {                                                                                           \
        const QStringList left = (watchdog).leftOver();                                            \
        (watchdog).take();                                                                         \
        closeAllWindows();                                                                         \
        QVERIFY2(left.isEmpty(), qPrintable("unexpected notice: " + left.join(" | ")));            \
    } while (false)

// The offscreen platform warns each time a window's minimum size changes or
// a window is raised;
// call from initTestCase, after QtTest has installed its own message handler.
inline QtMessageHandler qtTestHandler = nullptr;
inline void quietOffscreenWarnings() {
    qtTestHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("does not support propagateSizeHints")) &&
                !message.contains(QLatin1String("does not support raise()")))
                qtTestHandler(type, context, message);
        });
}

#define GUI_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char* argv[]) {                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        view::setUpApplication();                       /* as the program does */                  \
        QApplication::setQuitOnLastWindowClosed(false); /* the test decides when to end */         \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
