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

#include <memory>

namespace {

// Builds message boxes from a text, an optional caption and a flags word, shows them centred over
// an owner, and turns the button pressed into the program's own answer numbers. Both ways of
// asking share makeBox: one blocks in exec and returns the answer, the other shows the box and
// passes the answer to a callback. Centring waits for the box's show event, which a filter object
// attached to the box catches.
QMessageBox::Icon iconOf(std::uint32_t flags)
{
    // The icon is a number in the second hex digit, not a set of bits: 0x30 shares bits with 0x10
    // and 0x20, so the digit is compared whole. Flags 0x34 give the warning icon here and Yes/No
    // in makeBox.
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

// Parented to the box, so it is deleted with it. The QPointer turns null if the owner is destroyed
// first, and the box then stays where it was placed. Returning false lets the box handle its own
// show event.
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
    // An item of no height in a new last row, spanning all columns, forces the width without
    // moving the rest. A caption 200 pixels wide in a font 20 high asks for 200 + 4 * 20 = 280.
    grid->addItem(new QSpacerItem(metrics.horizontalAdvance(shown) + titleBarButtons, 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Null for a missing or destroyed window; the box then has no parent, is not centred and raises no
// alert.
QWidget* frameOf(Window* owner) { return owner && !owner->destroyed() ? owner->frameWidget() : nullptr; }

QMessageBox* makeBox(QWidget* ownerWidget, const QString& text, const std::optional<QString>& caption,
                     std::uint32_t flags)
{
    const QString title = caption ? *caption : QCoreApplication::applicationName();
    const auto buttons = (flags & 0x0F) == boxYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    auto* box = new QMessageBox(iconOf(flags), title, text, buttons, ownerWidget);
    makeRoomForCaption(*box, title);
    // A question the user is not looking at: the desktop marks the window (its
    // task bar entry) until the user comes back.
    if (ownerWidget != nullptr && QApplication::activeWindow() == nullptr) QApplication::alert(ownerWidget);
    new CentreWhenShown(box, ownerWidget);
    return box;
}

int showBox(QWidget* ownerWidget, const QString& text, const std::optional<QString>& caption, std::uint32_t flags)
{
    const std::unique_ptr<QMessageBox> box(makeBox(ownerWidget, text, caption, flags));
    return answerOf(box->exec());
}

} // namespace

int CenteredMessageBox(Window* owner, const QString& text, const std::optional<QString>& caption,
                       std::uint32_t flags)
{
    return showBox(frameOf(owner), text, caption, flags);
}

int CenteredMessageBox(QWidget& owner, const QString& text, const std::optional<QString>& caption,
                       std::uint32_t flags)
{
    return showBox(&owner, text, caption, flags);
}

void OpenCenteredMessageBox(Window* owner, const QString& text, const std::optional<QString>& caption,
                            std::uint32_t flags, std::function<void(int answer)> answered)
{
    QMessageBox* box = makeBox(frameOf(owner), text, caption, flags);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // With the box as context, the connection ends when the box is deleted, as it is along with
    // its parent. The callback must not be empty, since it is called unchecked.
    QObject::connect(box, &QDialog::finished, box,
                     [answered = std::move(answered)](int result) { answered(answerOf(result)); });
    box->show();
}

void CenterOnOwner(QWidget* window, QWidget* owner)
{
    if (window == nullptr || owner == nullptr) return;
    const QRect o = owner->frameGeometry(), w = window->frameGeometry();
    // An owner at left 100, 800 wide, puts a box 300 wide at 100 + 250 = 350; a box wider than its
    // owner sticks out equally on both sides.
    window->move(o.left() + (o.width() - w.width()) / 2, o.top() + (o.height() - w.height()) / 2);
}

