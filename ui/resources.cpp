// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/resources.h"

#include <algorithm>
#include <utility>

namespace {

const std::pair<std::uint32_t, const char*> stringTable[] = {
    {textTitle, "Quillet"},
    {textYouWin, "You win!\nTry again?"},
    {textYouWinCaption, "congratulations"},
    {textYouLose, "You lose.\nTry again?"},
    {textYouLoseCaption, ".. nothing but a man"},
    {textYouGoFirst, "You go first"},
    {textIGoFirst, "I go first"},
    {textRestart, "Restart the game?"},
    {textUnableToConnect, "Unable to connect to specified address"},
    {textPartnerLost, "Connection to the partner was lost"},
    {textStatusStepsLeft, "Your turn: %1 steps left"},
    {textStatusOneStepLeft, "Your turn: 1 step left"},
    {textStatusYourKick, "Penalty kick! Click a point six steps away"},
    {textStatusComputerThinking, "The computer is thinking\u2026"},
    {textStatusComputerMoves, "The computer moves"},
    {textStatusComputerKicks, "The computer takes a penalty kick"},
    {textStatusPartnersTurnNamed, "Your partner's turn (%1)"},
    {textStatusPartnersTurn, "Your partner's turn"},
    {textStatusPartnerKicks, "Your partner takes a penalty kick"},
    {textStatusYouScored, "You scored!"},
    {textStatusComputerScored, "The computer scored"},
    {textStatusPartnerScored, "Your partner scored"},
    {textStatusSelfPlayWaiting, "Self-play: waiting for the other copy"},
    {textStatusSelfPlayOwnMove, "Self-play: this copy's computer moves"},
    {textStatusSelfPlayOtherMove, "Self-play: the other copy moves"},
    {textStatusSelfPlayOwnGoal, "Self-play: this copy scored"},
    {textStatusSelfPlayOtherGoal, "Self-play: the other copy scored"},
    {textStatusLevel, "Level: %1"},
    {textStatusScore, "You %1 : %2 %3"},
    {textStatusSelfPlayScore, "This copy %1 : %2 other copy"},
    {textComputer, "Computer"},
    {textPartner, "Partner"},
    {textLevelBeginner, "Beginner"},
    {textLevelClassic, "Classic"},
    {textLevelStrong, "Strong"},
    {textLevelMaster, "Master"},
    {textLevelGrandmaster, "Grandmaster"},
    {textNameNotFound, "The partner's computer name was not found."},
    {textCallRefused, "The partner's computer refused the call: the game is not running there, or a firewall blocks it."},
    {textNoRoute, "There is no route to that address from this computer."},
    {textPortTaken, "Port 6881 is used by another program on this computer."},
    {textCallingAgain, "Calling again until the partner answers."},
    {textNoNetworkPartners, "Partners on the network cannot be listed (no Avahi daemon)."},
    {textPortForwarded, "On the internet: %1 \u2014 your router forwards port 6881"},
    {textNoForwardingRouter, "No router that forwards on request was found."},
    {textRouterRefused, "The router refused to forward port 6881."},
    {textRouterAddressShared, "The router's own address is not on the internet: it is a provider's shared address."},
    {textRouterAddressPrivate,
     "The router's own address is not on the internet: it is a private one, a second router stands in front of it."},
    {textRouterAddressNotOnInternet, "The router's own address is not on the internet."},
    {textPortForwardedElsewhere, "Port 6881 is forwarded to another computer already."},
};

const std::vector<MenuPopup> mainMenu = {
    {"&File", {{"E&xit", commandExit}}},
    {"&Game",
     {{"&Play with PC  (Ctrl-P)", commandPlayWithComputer},
      {"&Connect to ...  (Ctrl-C)", commandConnect},
      {"&Undo turn  (Ctrl-Z)", commandUndoTurn},
      {"&Redo turn  (Ctrl-Shift-Z)", commandRedoTurn},
      {"&Hint  (H)", commandHint},
      {"&Strength",
       commandNone,
       MenuItem::Check::none,
       {{"&Beginner", commandStrengthBeginner, MenuItem::Check::radio},
        {"&Classic", commandStrengthClassic, MenuItem::Check::radioChecked},
        {"&Strong", commandStrengthStrong, MenuItem::Check::radio},
        {"&Master", commandStrengthMaster, MenuItem::Check::radio},
        {"&Grandmaster", commandStrengthGrandmaster, MenuItem::Check::radio}}}}},
    {"&Help", {{"&How to play  (F1)", commandHowToPlay}, {"&About ...", commandAbout}}},
};

const std::vector<Accelerator> mainAccelerators = {
    {Accelerator::Kind::character, U'?', Qt::AltModifier, commandAbout},
    {Accelerator::Kind::character, U'/', Qt::AltModifier, commandAbout},
    {Accelerator::Kind::virtualKey, Qt::Key_P, Qt::ControlModifier, commandPlayWithComputer},
    {Accelerator::Kind::virtualKey, Qt::Key_C, Qt::ControlModifier, commandConnect},
    {Accelerator::Kind::virtualKey, Qt::Key_F11, Qt::NoModifier, commandFullScreen},
    {Accelerator::Kind::virtualKey, Qt::Key_F1, Qt::NoModifier, commandHowToPlay},
    {Accelerator::Kind::virtualKey, Qt::Key_Q, Qt::ControlModifier, commandExit},
    {Accelerator::Kind::virtualKey, Qt::Key_Z, Qt::ControlModifier, commandUndoTurn},
    {Accelerator::Kind::virtualKey, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, commandRedoTurn},
    {Accelerator::Kind::virtualKey, Qt::Key_H, Qt::NoModifier, commandHint},
};

using Kind = DialogControl::Kind;
const DialogTemplate aboutDialog = {
    {22, 17, 182, 69},
    "About",
    8,
    {
        {Kind::icon, 2, {22, 17, 0, 0}, "", iconProgram},
        {Kind::centredText, -1, {55, 5, 121, 32}, "Quillet ver.1.0.0.0\n\n© 2026 the Quillet developers\nGNU GPL version 3 or later"},
        {Kind::defaultButton, commandOk, {71, 50, 40, 15}, "Close"},
        {Kind::etchedLine, 0, {11, 42, 160, 1}},
    },
};

const DialogTemplate howToPlayDialog = {
    {0, 0, 450, 300},
    "How to play",
    8,
    {
        {Kind::picture, itemRulesPicture, {7, 7, 195, 270}},
        {Kind::text, -1, {210, 7, 233, 270},
         "The rules\n"
         "The ball moves from point to neighbouring point, in any of the eight directions, "
         "and draws a line. Each side makes three steps a turn. No point is entered twice: "
         "the border counts as entered, except the goal mouths, and two diagonals never cross. "
         "There is no bouncing.\n"
         "A side that has no turn of three steps left is blocked, and its opponent takes a "
         "penalty kick: a straight shot of six points, or fewer into a goal mouth, over "
         "everything. A kick that lands on an entered point is taken again.\n"
         "You play upwards: the ball in the top goal wins, in the bottom goal loses.\n"
         "\n"
         "The controls\n"
         "Click a neighbouring point to step there; right-click the ball to take back a "
         "step of this turn. During a kick, point at the target and click.\n"
         "The keys 7 8 9 / 4 6 / 1 2 3 of the numeric keypad, or Q W E / A D / Z X C, step "
         "in their direction; Backspace takes a step back. During a kick they aim, and "
         "Enter or Space kicks.\n"
         "\n"
         "Ctrl+P: play with the computer\n"
         "Ctrl+C: connect to a partner\n"
         "Ctrl+Z: undo turn, Ctrl+Shift+Z: redo turn\n"
         "H: hint, the turn the computer would play for you\n"
         "F1: this help, F11: full screen, Ctrl+Q: exit"},
        {Kind::defaultButton, commandOk, {205, 281, 40, 14}, "Close"},
    },
};

const DialogTemplate connectDialog = {
    {0, 0, 227, 226},
    "Connect to partner",
    8,
    {
        {Kind::edit, itemPartnerAddress, {110, 12, 100, 13}},
        {Kind::defaultButton, commandOk, {53, 110, 44, 14}, "&Connect"},
        {Kind::button, commandCancel, {130, 110, 44, 14}, "C&ancel"},
        {Kind::picture, itemLeftPicture, {11, 75, 40, 30}},
        {Kind::picture, itemRightPicture, {176, 75, 40, 30}},
        {Kind::animation, itemSearchAnimation, {56, 85, 115, 15}},
        {Kind::readOnlyEdit, itemOwnName, {110, 31, 100, 13}},
        {Kind::readOnlyEdit, itemOwnAddresses, {110, 51, 100, 13}},
        {Kind::text, itemNetworkHeading, {13, 131, 201, 10}, "Partners on the ne&twork:"},
        {Kind::list, itemNetworkPartners, {13, 142, 201, 55}},
        {Kind::text, itemSearchStatus, {13, 200, 201, 24}},
        {Kind::text, 40006, {13, 53, 85, 8}, "Your IP addresses:"},
        {Kind::text, 40005, {13, 35, 85, 8}, "Your computer name:"},
        {Kind::text, 40000, {13, 10, 83, 16}, "Partner's computer &name\nor IP address:"},
    },
};

const std::pair<std::uint32_t, const char*> iconFiles[] = {
    {iconProgram, ":/quillet/images/icon107.png"},
};

const std::pair<std::uint32_t, const char*> bitmapFiles[] = {
    {bitmapPartners, ":/quillet/images/bitmap117.png"},
    {bitmapFieldRules, ":/quillet/screenshots/rules.png"},
};

struct ClipFile {
    std::uint32_t id;
    const char* file;
    int frameCount;
    std::chrono::microseconds frameTime;
};
const ClipFile clipFiles[] = {
    {animationSearching, ":/quillet/images/animation115.png", 31, std::chrono::microseconds(83333)},  // 12 a second
};

// The text or file name stored under the id, or null.
template <std::size_t n>
const char* valueOf(const std::pair<std::uint32_t, const char*> (&table)[n], std::uint32_t id)
{
    const auto entry = std::find_if(std::begin(table), std::end(table), [id](const auto& e) { return e.first == id; });
    return entry == std::end(table) ? nullptr : entry->second;
}

} // namespace

QString loadText(std::uint32_t id) { return QString::fromUtf8(valueOf(stringTable, id)); }

std::span<const MenuPopup> loadMenu(std::uint32_t id)
{
    return id == menuMain ? std::span<const MenuPopup>(mainMenu) : std::span<const MenuPopup>();
}

std::span<const Accelerator> loadAccelerators(std::uint32_t id)
{
    return id == acceleratorsMain ? std::span<const Accelerator>(mainAccelerators) : std::span<const Accelerator>();
}

const DialogTemplate* findDialogTemplate(std::uint32_t id)
{
    switch (id) {
    case dialogAbout: return &aboutDialog;
    case dialogConnect: return &connectDialog;
    case dialogHowToPlay: return &howToPlayDialog;
    default: return nullptr;
    }
}

QImage loadBitmap(std::uint32_t id)
{
    const char* file = valueOf(bitmapFiles, id);
    return file ? QImage(QString::fromUtf8(file)).convertToFormat(QImage::Format_RGB32) : QImage();
}

QIcon loadIcon(std::uint32_t id)
{
    const char* file = valueOf(iconFiles, id);
    return file ? QIcon(QString::fromUtf8(file)) : QIcon();
}

AnimationClip loadAnimation(std::uint32_t id)
{
    const auto clip = std::find_if(std::begin(clipFiles), std::end(clipFiles), [id](const auto& c) { return c.id == id; });
    if (clip == std::end(clipFiles)) return {};
    const QImage frames = QImage(QString::fromUtf8(clip->file)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (frames.isNull()) return {};
    return {frames, {frames.width(), frames.height() / clip->frameCount}, clip->frameCount, clip->frameTime};
}
