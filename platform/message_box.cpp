// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_box.h"

#include "platform/window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// The state shared with workers waiting for a box.
struct WorkerBoxes {
    std::mutex mutex;
    std::condition_variable answered;
    bool closed = false;
};
WorkerBoxes& workerBoxes()
{
    static WorkerBoxes boxes;
    return boxes;
}

QMessageBox::Icon iconOf(std::uint32_t flags)
{
    switch (flags & 0xF0) {
    case boxIconError: return QMessageBox::Critical;
    case boxIconQuestion: return QMessageBox::Question;
    case boxIconExclamation: return QMessageBox::Warning;
    case boxIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return boxAnsweredYes;
    case QMessageBox::No: return boxAnsweredNo;
    case QMessageBox::Ok: return boxAnsweredOk;
    default: return boxClosed;
    }
}

class CentreWhenShown : public QObject {
public:
    CentreWhenShown(QWidget* box, QWidget* owner) : QObject(box), owner_(owner) { box->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && owner_) CenterOnOwner(static_cast<QWidget*>(watched), owner_);
        return false;
    }

private:
    QPointer<QWidget> owner_;
};

// The title bar shows the caption followed by the program's name (the name alone
// where there is no caption), often bold, beside the window manager's buttons;
// QMessageBox sizes itself for its texts and buttons, and a short text left the
// caption cut.
void makeRoomForCaption(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const QString name = QGuiApplication::applicationDisplayName();
    const QString shown = title.isEmpty() ? name : title + QString::fromUtf8(" \u2014 ") + name;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int titleBarButtons = 4 * metrics.height();
    grid->addItem(new QSpacerItem(metrics.horizontalAdvance(shown) + titleBarButtons, 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QWidget* frameOf(Window* owner) { return owner && !owner->destroyed() ? owner->frameWidget() : nullptr; }

int showBox(QWidget* ownerWidget, const QString& text, const std::optional<QString>& caption, std::uint32_t flags)
{
    const QString title = caption ? *caption : QCoreApplication::applicationName();
    const auto buttons = (flags & 0x0F) == boxYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(iconOf(flags), title, text, buttons, ownerWidget);
    makeRoomForCaption(box, title);
    // A question the user is not looking at: the desktop marks the window (its
    // task bar entry) until the user comes back.
    if (ownerWidget != nullptr && QApplication::activeWindow() == nullptr) QApplication::alert(ownerWidget);
    new CentreWhenShown(&box, ownerWidget);
    return answerOf(box.exec());
}

} // namespace

int CenteredMessageBox(Window* owner, const QString& text, const std::optional<QString>& caption,
                       std::uint32_t flags)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return showBox(frameOf(owner), text, caption, flags);

    WorkerBoxes& boxes = workerBoxes();
    struct Answer {
        bool given = false;
        int value = boxClosed;
    };
    auto answer = std::make_shared<Answer>();
    {
        // The request is made under the lock, and the GUI thread takes the lock
        // before it reads the request: that orders the two also for tools that
        // cannot see the synchronisation inside Qt's event queue.
        std::lock_guard lock(boxes.mutex);
        if (boxes.closed) return boxClosed;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                { std::lock_guard requestMade(workerBoxes().mutex); }
                const int value = showBox(frameOf(owner), text, caption, flags);
                std::lock_guard lock(workerBoxes().mutex);
                answer->value = value;
                answer->given = true;
                workerBoxes().answered.notify_all();
            },
            Qt::QueuedConnection);
    }
    std::unique_lock lock(boxes.mutex);
    boxes.answered.wait(lock, [&] { return answer->given || boxes.closed; });
    return answer->value;
}

int CenteredMessageBox(QWidget& owner, const QString& text, const std::optional<QString>& caption,
                       std::uint32_t flags)
{
    return showBox(&owner, text, caption, flags);
}

void closeMessageBoxes()
{
    WorkerBoxes& boxes = workerBoxes();
    std::lock_guard lock(boxes.mutex);
    boxes.closed = true;
    boxes.answered.notify_all();
}

void CenterOnOwner(QWidget* window, QWidget* owner)
{
    if (window == nullptr || owner == nullptr) return;
    const QRect o = owner->frameGeometry(), w = window->frameGeometry();
    window->move(o.left() + (o.width() - w.width()) / 2, o.top() + (o.height() - w.height()) / 2);
}

