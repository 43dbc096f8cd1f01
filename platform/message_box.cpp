// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_box.h"

#include "platform/window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <memory>

namespace {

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

QWidget* frameOf(Window* owner) { return owner && !owner->destroyed() ? owner->frameWidget() : nullptr; }

QMessageBox* makeBox(QWidget* ownerWidget, const QString& text, const std::optional<QString>& caption,
                     std::uint32_t flags)
{
    const QString title = caption ? *caption : QCoreApplication::applicationName();
    const auto buttons = (flags & 0x0F) == boxYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    auto* box = new QMessageBox(iconOf(flags), title, text, buttons, ownerWidget);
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
    QObject::connect(box, &QDialog::finished, box,
                     [answered = std::move(answered)](int result) { answered(answerOf(result)); });
    box->show();
}

void CenterOnOwner(QWidget* window, QWidget* owner)
{
    if (window == nullptr || owner == nullptr) return;
    const QRect o = owner->frameGeometry(), w = window->frameGeometry();
    window->move(o.left() + (o.width() - w.width()) / 2, o.top() + (o.height() - w.height()) / 2);
}

