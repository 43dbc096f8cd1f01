// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/connect_dialog.h"

#include "net/network_error.h"
#include "ui/network_partner_list.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/animation_control.h"
#include "ui/dialog.h"
#include "ui/resources.h"
#include "ui/trans_pic_control.h"

#include <algorithm>
#include <utility>

namespace {

// The partner's name or address is read up to this many characters.
constexpr int partnerTextLimit = 99;

AnimationControl& animationOf(Dialog& dialog) { return *dialog.item<AnimationControl>(itemSearchAnimation); }
QWidget& connectButtonOf(Dialog& dialog) { return *dialog.item(commandOk); }

QString partnerText(const Dialog& dialog)
{
    QString text = dialog.itemText(itemPartnerAddress);
    // Cut between characters, never inside one.
    int length = std::min<int>(text.size(), partnerTextLimit);
    if (length < text.size() && text.at(length).isLowSurrogate()) --length;
    text.truncate(length);
    return text;
}

void startSearch(Dialog& dialog, PartnerSearchControl& search);

bool initialise(Dialog& dialog, ConnectDialogContext& context)
{
    CenterOnOwner(&dialog, dialog.parentWidget());
    try {
        const LocalHostDescription description = describeLocalHost(context.host);
        dialog.setItemText(itemOwnName, QString::fromStdString(description.name));
        dialog.setItemText(itemOwnAddresses, QString::fromStdString(description.addresses));
        // Our own announcement, at one of these, is not offered.
        context.networkPartners = std::make_unique<NetworkPartnerList>(
            dialog, context.teardowns, context.host.interfaceAddresses(), [&dialog, &context] {
                if (connectButtonOf(dialog).isEnabled()) startSearch(dialog, context.search);
            });
    } catch (const vorn::net::NetworkError& error) {
        CenteredMessageBox(dialog, QString::fromStdString(error.what()), loadText(textNetworkError), boxOk);
        dialog.end(connectCancelled);
        return true;
    }
    LayoutConnectDialog(dialog);
    return true;
}

// The first line says that the call failed, the second why, where that is known.
QString unableToConnect(std::uint32_t trouble)
{
    QString text = loadText(textUnableToConnect);
    static constexpr std::pair<CallTrouble, std::uint32_t> causes[] = {
        {troubleNameNotFound, textNameNotFound},
        {troubleRefused, textCallRefused},
        {troubleNoRoute, textNoRoute},
        {troublePortTaken, textPortTaken},
    };
    for (const auto& [cause, why] : causes)
        if (cause == trouble) text += '\n' + loadText(why);
    return text;
}

void startSearch(Dialog& dialog, PartnerSearchControl& search)
{
    dialog.setItemText(itemSearchStatus, QString());
    const MessageSink sink = [handle = dialog.handle()](const Message& message) { return handle.post(message); };
    if (!search.start(partnerText(dialog).toStdString(), sink)) return;
    animationOf(dialog).play(0, AnimationControl::lastFrame, FramePlayback::repeatForEver);
    connectButtonOf(dialog).setEnabled(false);
}

// A search that could not start says why.
void searchFailed(Dialog& dialog, std::uint32_t why, std::intptr_t trouble)
{
    AnimationControl& animation = animationOf(dialog);
    animation.stop();
    animation.play(0, 0, 1);
    dialog.setItemText(itemSearchStatus, QString());
    if (why == searchCouldNotStart)
        CenteredMessageBox(dialog, unableToConnect(static_cast<std::uint32_t>(trouble)), std::nullopt, boxIconError);
    connectButtonOf(dialog).setEnabled(true);
}

// The search goes on: the partner may start listening yet.
void callUnanswered(Dialog& dialog, std::uint32_t trouble)
{
    dialog.setItemText(itemSearchStatus, unableToConnect(trouble) + ' ' + loadText(textCallingAgain));
}

} // namespace

bool ConnectDialogProc(Dialog& dialog, const Message& message, ConnectDialogContext& context)
{
    if (message.id == msgInitDialog) return initialise(dialog, context);
    if (message.id != msgCommand) return false;
    switch (lowWord(message.wParam)) {
    case commandOk:
        startSearch(dialog, context.search);
        return true;
    case commandCancel:
        context.search.forgetDialog();
        context.search.cancel();
        dialog.end(connectCancelled);
        return true;
    case commandPartnerReady:
        context.search.forgetDialog();
        dialog.end(static_cast<int>(highWord(message.wParam)));
        return true;
    case commandPartnerFailed:
        searchFailed(dialog, highWord(message.wParam), message.lParam);
        return true;
    case commandNetworkNews:
        if (context.networkPartners) context.networkPartners->showNews();
        return true;
    case commandPartnerUnanswered:
        callUnanswered(dialog, highWord(message.wParam));
        return true;
    default:
        return false;
    }
}

void LayoutConnectDialog(Dialog& dialog)
{
    AnimationControl& animation = animationOf(dialog);
    animation.open(animationSearching);
    const int width = dialog.width();
    const QRect addresses = dialog.item(itemOwnAddresses)->geometry();
    const int below = addresses.y() + addresses.height();
    const int above = dialog.item(commandCancel)->y();
    const QSize clip = animation.size();
    animation.move((width - clip.width()) / 2, (above - clip.height() + below) / 2);

    auto* left = dialog.item<TransPicControl>(itemLeftPicture);
    auto* right = dialog.item<TransPicControl>(itemRightPicture);
    for (TransPicControl* picture : {left, right}) picture->TransPicControlProc({msgSetPicture, 0, bitmapPartners});
    const int pictureWidth = static_cast<int>(left->TransPicControlProc({msgPictureWidth}));
    const int pictureHeight = static_cast<int>(left->TransPicControlProc({msgPictureHeight}));
    const int pictureY = (above - pictureHeight + below) / 2;
    left->move(animation.x() - pictureWidth, pictureY);
    right->move(animation.x() + clip.width(), pictureY);
}

int RunConnectDialog(Window& owner, PartnerSearchControl& search, Chores& teardowns, const LocalHost& host)
{
    ConnectDialogContext context{search, teardowns, host, nullptr};
    return DialogBox(dialogConnect, owner.frameWidget(),
                     [&context](Dialog& dialog, const Message& message) {
                         return ConnectDialogProc(dialog, message, context);
                     });
}
