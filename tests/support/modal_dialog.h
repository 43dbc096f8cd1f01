// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Counts the dialogs of this class that are shown while it lives.
template <class Shown>
struct ShowCounter : QObject {
    int shown = 0;
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && dynamic_cast<Shown*>(watched)) ++shown;
        return false;
    }
};

// For a test that expects a dialog to end without being seen: should a modal
// dialog be open two seconds from now (while the context lives), the test fails
// and the dialog is ended, rather than waiting for a person.
inline void endDialogLeftOpen(QObject* context)
{
    QTimer::singleShot(2000, context, [] {
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (open == nullptr) return;
        ADD_FAILURE() << "a dialog was left open";
        open->done(endedByTest);
    });
}
