// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/box_responder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// An event filter on the application catches the show event of a QMessageBox, marks the box and
// queues a zero-delay timer on it. When that fires, the box is described as a BoxRequest and
// passed to the current responder, and the button matching the answer is clicked. One Responder
// serves the whole process; setBoxResponder creates and installs it at its first call, so the
// application object must exist by then, and later calls just swap the function it holds.
std::uint32_t flagsOf(const QMessageBox& box)
{
    const std::uint32_t buttons = box.button(QMessageBox::Yes) ? boxYesNo : boxOk;
    switch (box.icon()) {
    case QMessageBox::Critical: return buttons | boxIconError;
    case QMessageBox::Question: return buttons | boxIconQuestion;
    case QMessageBox::Warning: return buttons | boxIconExclamation;
    case QMessageBox::Information: return buttons | boxIconInformation;
    default: return buttons;
    }
}

QMessageBox::StandardButton buttonOf(int answer)
{
    switch (answer) {
    case boxAnsweredYes: return QMessageBox::Yes;
    case boxAnsweredNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// Sees every box as it is shown, and puts it to the responder once.
class Responder : public QObject {
public:
    BoxResponder respond;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() != QEvent::Show || !box || !respond || box->property(askedProperty).toBool()) return false;
        // Set before the timer is queued, so a box that is hidden and shown again is not asked
        // twice.
        box->setProperty(askedProperty, true);
        // With the box as its context, the timer is dropped if the box is destroyed first. The
        // responder is tested again because it may have been emptied meanwhile.
        QTimer::singleShot(0, box, [this, box = QPointer<QMessageBox>(box)] {
            if (box && respond) answer(*box);
        });
        return false;
    }

private:
    static constexpr const char* askedProperty = "quillet-test-asked";

    void answer(QMessageBox& box)
    {
        const QWidget* owner = box.parentWidget();
        const BoxRequest request{box.text(), box.windowTitle(), flagsOf(box), box.frameGeometry(),
                                 owner ? owner->frameGeometry() : QRect()};
        const int answer = respond(request);
        if (answer == boxClosed) return;
        QAbstractButton* button = box.button(buttonOf(answer));
        // The answer may name a button the box lacks: boxAnsweredNo to an OK-only box finds no No
        // button, so the first button is pressed.
        if (button == nullptr) button = box.buttons().front();
        button->click();
    }
};

Responder& responder()
{
    static Responder* instance = [] {
        auto* r = new Responder;
        QCoreApplication::instance()->installEventFilter(r);
        return r;
    }();
    return *instance;
}

} // namespace

void setBoxResponder(BoxResponder newResponder) { responder().respond = std::move(newResponder); }
