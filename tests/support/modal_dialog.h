#pragma once
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// What a dialog returns when the test had to end it.
constexpr int endedByTest = -2;

// Runs the action on the next modal dialog once it is on the screen, from within
// the dialog's own loop, as a person would act on it. A dialog that has not
// appeared, or is still open, two seconds later fails the test and is ended.
inline void whenDialogShown(std::function<void(QDialog&)> action)
{
    auto* poll = new QTimer(qApp);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            if (waited->elapsed() < 2000) return;
            ADD_FAILURE() << "no dialog appeared";
            poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        action(*dialog);
        QTimer::singleShot(2000, [open = QPointer<QDialog>(dialog)] {
            if (!open || !open->isVisible()) return;
            ADD_FAILURE() << "the dialog is still open";
            open->done(endedByTest);
        });
    });
    poll->start(5);
}
