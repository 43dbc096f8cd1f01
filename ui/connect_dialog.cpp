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

#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

// The partner's name or address is read up to this many characters.
constexpr int partnerTextLimit = 99;

// Both helpers dereference what item() finds, so the template must hold these controls, the first
// of them as an AnimationControl; otherwise the pointer is null.
AnimationControl& animationOf(Dialog& dialog) { return *dialog.item<AnimationControl>(itemSearchAnimation); }
QWidget& connectButtonOf(Dialog& dialog) { return *dialog.item(commandOk); }

QString partnerText(const Dialog& dialog)
{
    QString text = dialog.itemText(itemPartnerAddress);
    // Cut between characters, never inside one.
    int length = std::min<int>(text.size(), partnerTextLimit);
    // In a text of 100 units whose last two, 98 and 99, form a surrogate pair, the cut moves from
    // 99 to 98 and drops the pair whole. The length test comes first because at() needs an index
    // within the text.
    if (length < text.size() && text.at(length).isLowSurrogate()) --length;
    text.truncate(length);
    return text;
}

// Declared ahead because SearchNews and the partner list's callback in initialise call them before
// their bodies.
void startSearch(Dialog& dialog, ConnectDialogContext& context);
void endSearch(Dialog& dialog, ConnectDialogContext& context);

// The text before a control names it for a screen reader; those without one
// are named by the text table.
void nameControls(Dialog& dialog)
{
    // An "&" goes unless another follows it, so "Na&me" becomes "Name" and "A && B" becomes "A &
    // B".
    const auto plain = [&dialog](std::int32_t label) {
        return dialog.itemText(label).remove(QRegularExpression(QStringLiteral("&(?!&)"))).replace('\n', ' ');
    };
    const std::pair<std::int32_t, QString> names[] = {
        {itemPartnerAddress, plain(40000)},
        {itemOwnName, plain(40005)},
        {itemOwnAddresses, plain(40006)},
        {itemNetworkPartners, plain(itemNetworkHeading)},
        {itemSearchStatus, loadText(textSearchStatusName)},
        {itemRouterStatus, loadText(textRouterStatusName)},
        {itemSearchAnimation, loadText(textSearchAnimationName)},
        {itemLeftPicture, loadText(textPartnersPictureName)},
        {itemRightPicture, loadText(textPartnersPictureName)},
    };
    for (const auto& [id, name] : names) dialog.item(id)->setAccessibleName(name);
}

// What the search tells, on the GUI thread.
class SearchNews final : public PartnerSearchListener {
public:
    SearchNews(Dialog& dialog, ConnectDialogContext& context) : dialog_(dialog), context_(context) {}
    void partnerReady(FirstMover first, const std::string&) override
    {
        // The search belongs to the caller and outlives the dialog, so it is told to forget the
        // dialog before that ends. Unlike on Cancel, the search itself is not cancelled.
        context_.search.forgetDialog();
        endSearch(dialog_, context_);
        dialog_.end(static_cast<int>(first));
    }
    void searchFailed(SearchFailure why, CallTrouble trouble) override;
    void callUnanswered(CallTrouble trouble) override;

private:
    Dialog& dialog_;
    ConnectDialogContext& context_;
};

bool initialise(Dialog& dialog, ConnectDialogContext& context)
{
    CenterOnOwner(&dialog, dialog.parentWidget());
    // Made before the partner list, whose callback can lead to startSearch, which dereferences
    // this pointer.
    context.searchNews = std::make_unique<SearchNews>(dialog, context);
    nameControls(dialog);
    try {
        const LocalHostDescription description = describeLocalHost(context.host);
        dialog.setItemText(itemOwnName, QString::fromStdString(description.name));
        dialog.setItemText(itemOwnAddresses, QString::fromStdString(description.addresses));
        // Our own announcement, at one of these, is not offered.
        context.networkPartners = std::make_unique<NetworkPartnerList>(
            dialog, context.teardowns, context.host.interfaceAddresses(), [&dialog, &context] {
                // A disabled Connect button marks a search under way, so a choice from the list
                // does not start a second one.
                if (connectButtonOf(dialog).isEnabled()) startSearch(dialog, context);
            });
    } catch (const vorn::net::NetworkError& error) {
        CenteredMessageBox(dialog, QString::fromStdString(error.what()), loadText(textNetworkError), boxOk);
        // Ending here, still within msgInitDialog, makes Dialog::run return this result without
        // showing the dialog.
        dialog.end(connectCancelled);
        return true;
    }
    LayoutConnectDialog(dialog);
    const QWidget* last = dialog.item(itemRouterStatus);
    // These three are measured before the first fit, because FitConnectDialogLines then moves the
    // lines and sets the dialog's height from them. With a height of 300 and a router line at 250
    // that is 16 high, the bottom margin is 34.
    context.linesTop = dialog.item(itemSearchStatus)->y();
    context.plainHeight = dialog.height();
    context.bottomMargin = dialog.height() - (last->y() + last->height());
    FitConnectDialogLines(dialog, context);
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
        {troubleOwnAddress, textOwnAddress},
    };
    // A trouble that is not in the table leaves the first line alone.
    for (const auto& [cause, why] : causes)
        if (cause == trouble) text += '\n' + loadText(why);
    return text;
}

void showSearchStatus(Dialog& dialog, const ConnectDialogContext& context, const QString& text)
{
    dialog.setItemText(itemSearchStatus, text);
    // The label's new text may need another height, so each change of status fits the lines and
    // the dialog again.
    FitConnectDialogLines(dialog, context);
}

// While the search listens, the router is asked to forward the game's port.
void startSearch(Dialog& dialog, ConnectDialogContext& context)
{
    showSearchStatus(dialog, context, QString());
    // When the search does not start, the button stays enabled, the animation is not set going and
    // the router is not asked.
    if (!context.search.start(partnerText(dialog).toStdString(), *context.searchNews)) return;
    animationOf(dialog).play(0, AnimationControl::lastFrame, FramePlayback::repeatForEver);
    connectButtonOf(dialog).setEnabled(false);
    // The router's answer changes the height of its line at some later time, hence the callback
    // that fits the dialog again.
    context.router = std::make_unique<RouterLine>(*dialog.item<QLabel>(itemRouterStatus), context.askRouter,
                                                  [&dialog, &context] { FitConnectDialogLines(dialog, context); });
}

void endSearch(Dialog& dialog, ConnectDialogContext& context)
{
    // Resetting an empty pointer does nothing, so Cancel may come here with no search begun. The
    // status is cleared last because that also fits the dialog, by then with both lines empty.
    context.router.reset();
    dialog.setItemText(itemRouterStatus, QString());
    showSearchStatus(dialog, context, QString());
}

// A search that could not start says why.
void SearchNews::searchFailed(SearchFailure why, CallTrouble trouble)
{
    AnimationControl& animation = animationOf(dialog_);
    animation.stop();
    // Playing from frame 0 to frame 0 once leaves the animation on its first frame.
    animation.play(0, 0, 1);
    endSearch(dialog_, context_);
    // The button is still disabled while the message is up, so the partner list cannot start
    // another search behind it. Other failures end the search without a message.
    if (why == searchCouldNotStart) CenteredMessageBox(dialog_, unableToConnect(trouble), std::nullopt, boxIconError);
    connectButtonOf(dialog_).setEnabled(true);
}

// The search goes on: the partner may start listening yet, or call us.
void SearchNews::callUnanswered(CallTrouble trouble)
{
    QString text = unableToConnect(trouble);
    // Calling one's own address gets no promise of another call. The animation, the button and the
    // router line are left as they are, since the search has not ended.
    if (trouble != troubleOwnAddress) text += ' ' + loadText(textCallingAgain);
    showSearchStatus(dialog_, context_, text);
}

} // namespace

bool ConnectDialogProc(Dialog& dialog, const Message& message, ConnectDialogContext& context)
{
    if (message.id == msgInitDialog) return initialise(dialog, context);
    if (message.id != msgCommand) return false;
    switch (lowWord(message.wParam)) {
    case commandOk:
        startSearch(dialog, context);
        return true;
    case commandCancel:
        context.search.forgetDialog();
        context.search.cancel();
        endSearch(dialog, context);
        dialog.end(connectCancelled);
        return true;
    case commandNetworkNews:
        // The list is null until initialise has built it, and stays so if the addresses could not
        // be read; the news is then dropped.
        if (context.networkPartners) context.networkPartners->showNews();
        return true;
    default:
        return false;
    }
}

void LayoutConnectDialog(Dialog& dialog)
{
    AnimationControl& animation = animationOf(dialog);
    // The clip is opened before its size is read for the placing below.
    animation.open(animationSearching);
    const int width = dialog.width();
    const QRect addresses = dialog.item(itemOwnAddresses)->geometry();
    const int below = addresses.y() + addresses.height();
    const int above = dialog.item(commandCancel)->y();
    const QSize clip = animation.size();
    // With the field ending at 100, the buttons beginning at 200 and a clip 60 high, y is (200 -
    // 60 + 100) / 2 = 120, which leaves 20 pixels on either side.
    animation.move((width - clip.width()) / 2, (above - clip.height() + below) / 2);

    auto* left = dialog.item<TransPicControl>(itemLeftPicture);
    auto* right = dialog.item<TransPicControl>(itemRightPicture);
    // Both controls get the same bitmap, so the size asked of the left one serves for the right
    // one too.
    for (TransPicControl* picture : {left, right}) picture->TransPicControlProc({msgSetPicture, 0, bitmapPartners});
    const int pictureWidth = static_cast<int>(left->TransPicControlProc({msgPictureWidth}));
    const int pictureHeight = static_cast<int>(left->TransPicControlProc({msgPictureHeight}));
    const int pictureY = (above - pictureHeight + below) / 2;
    left->move(animation.x() - pictureWidth, pictureY);
    right->move(animation.x() + clip.width(), pictureY);
}

void FitConnectDialogLines(Dialog& dialog, const ConnectDialogContext& context)
{
    int y = context.linesTop;
    for (const std::int32_t id : {itemSearchStatus, itemRouterStatus}) {
        auto* line = dialog.item<QLabel>(id);
        // An empty line takes no height, so the router line moves up to linesTop when there is no
        // search status.
        const int height = line->text().isEmpty() ? 0 : line->heightForWidth(line->width());
        line->setGeometry(line->x(), y, line->width(), height);
        y += height;
    }
    // With lines from 250 that are 32 and 16 high and a margin of 34, the dialog needs 332 pixels;
    // if its plain height is 300 it grows by 32. Shorter contents leave it at the plain height.
    dialog.setFixedHeight(std::max(context.plainHeight, y + context.bottomMargin));
}

int RunConnectDialog(Window& owner, PartnerSearchControl& search, Chores& teardowns, const LocalHost& host,
                     AskRouter askRouter)
{
    if (!askRouter) askRouter = routerOfThisNetwork(teardowns);
    // The handler may hold the context by reference because DialogBox returns only after the
    // dialog has ended. The owning pointers start out null and are filled by initialise and
    // startSearch.
    ConnectDialogContext context{search, teardowns, host, std::move(askRouter), {}, {}, {}};
    return DialogBox(dialogConnect, owner.frameWidget(),
                     [&context](Dialog& dialog, const Message& message) {
                         return ConnectDialogProc(dialog, message, context);
                     });
}
