// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/resources.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// Every text of the program stands in this one context of its translations.
constexpr const char* textContext = "Quillet";

// The English texts by id. QT_TRANSLATE_NOOP leaves the literal as it is and marks it for Qt's
// extraction tool; the translation itself is looked up when a text is loaded. The context in each
// entry must equal textContext, and the English text is the lookup key: changing a word here
// detaches the entry from its existing translations. Entries marked with QT_TRANSLATE_N_NOOP
// contain %n and need the loadText that takes a count. The markers %1, %2 and %3 stay in the
// loaded text for the caller to fill in.
const std::pair<std::uint32_t, const char*> stringTable[] = {
    {textTitle, QT_TRANSLATE_NOOP("Quillet", "Quillet")},
    {textYouWin, QT_TRANSLATE_NOOP("Quillet", "You win!\nTry again?")},
    {textYouWinCaption, QT_TRANSLATE_NOOP("Quillet", "congratulations")},
    {textYouLose, QT_TRANSLATE_NOOP("Quillet", "You lose.\nTry again?")},
    {textYouLoseCaption, QT_TRANSLATE_NOOP("Quillet", ".. nothing but a man")},
    {textYouGoFirst, QT_TRANSLATE_NOOP("Quillet", "You go first")},
    {textIGoFirst, QT_TRANSLATE_NOOP("Quillet", "I go first")},
    {textRestart, QT_TRANSLATE_NOOP("Quillet", "Restart the game?")},
    {textUnableToConnect, QT_TRANSLATE_NOOP("Quillet", "Unable to connect to specified address")},
    {textPartnerLost, QT_TRANSLATE_NOOP("Quillet", "Connection to the partner was lost")},
    {textStatusStepsLeft, QT_TRANSLATE_N_NOOP("Quillet", "Your turn: %n steps left")},
    {textStatusYourKick, QT_TRANSLATE_NOOP("Quillet", "Penalty kick! Click a point six steps away")},
    {textStatusComputerThinking, QT_TRANSLATE_NOOP("Quillet", "The computer is thinking…")},
    {textStatusComputerMoves, QT_TRANSLATE_NOOP("Quillet", "The computer moves")},
    {textStatusComputerKicks, QT_TRANSLATE_NOOP("Quillet", "The computer takes a penalty kick")},
    {textStatusPartnersTurnNamed, QT_TRANSLATE_NOOP("Quillet", "Your partner's turn (%1)")},
    {textStatusPartnersTurn, QT_TRANSLATE_NOOP("Quillet", "Your partner's turn")},
    {textStatusPartnerKicks, QT_TRANSLATE_NOOP("Quillet", "Your partner takes a penalty kick")},
    {textStatusYouScored, QT_TRANSLATE_NOOP("Quillet", "You scored!")},
    {textStatusComputerScored, QT_TRANSLATE_NOOP("Quillet", "The computer scored")},
    {textStatusPartnerScored, QT_TRANSLATE_NOOP("Quillet", "Your partner scored")},
    {textStatusSelfPlayWaiting, QT_TRANSLATE_NOOP("Quillet", "Self-play: waiting for the other copy")},
    {textStatusSelfPlayOwnMove, QT_TRANSLATE_NOOP("Quillet", "Self-play: this copy's computer moves")},
    {textStatusSelfPlayOtherMove, QT_TRANSLATE_NOOP("Quillet", "Self-play: the other copy moves")},
    {textStatusSelfPlayOwnGoal, QT_TRANSLATE_NOOP("Quillet", "Self-play: this copy scored")},
    {textStatusSelfPlayOtherGoal, QT_TRANSLATE_NOOP("Quillet", "Self-play: the other copy scored")},
    {textStatusLevel, QT_TRANSLATE_NOOP("Quillet", "Level: %1")},
    {textStatusScore, QT_TRANSLATE_NOOP("Quillet", "You %1 : %2 %3")},
    {textStatusSelfPlayScore, QT_TRANSLATE_NOOP("Quillet", "This copy %1 : %2 other copy")},
    {textComputer, QT_TRANSLATE_NOOP("Quillet", "Computer")},
    {textPartner, QT_TRANSLATE_NOOP("Quillet", "Partner")},
    {textLevelBeginner, QT_TRANSLATE_NOOP("Quillet", "Beginner")},
    {textLevelClassic, QT_TRANSLATE_NOOP("Quillet", "Classic")},
    {textLevelStrong, QT_TRANSLATE_NOOP("Quillet", "Strong")},
    {textLevelMaster, QT_TRANSLATE_NOOP("Quillet", "Master")},
    {textLevelGrandmaster, QT_TRANSLATE_NOOP("Quillet", "Grandmaster")},
    {textNameNotFound, QT_TRANSLATE_NOOP("Quillet", "The partner's computer name was not found.")},
    {textCallRefused, QT_TRANSLATE_NOOP("Quillet", "The partner's computer refused the call: the game is not running there, or a firewall blocks it.")},
    {textNoRoute, QT_TRANSLATE_NOOP("Quillet", "There is no route to that address from this computer.")},
    {textPortTaken, QT_TRANSLATE_NOOP("Quillet", "Port 6881 is used by another program on this computer.")},
    {textCallingAgain, QT_TRANSLATE_NOOP("Quillet", "Calling again until the partner answers.")},
    {textNoNetworkPartners, QT_TRANSLATE_NOOP("Quillet", "Partners on the network cannot be listed (no Avahi daemon).")},
    {textCommandLineHelp,
     QT_TRANSLATE_NOOP("Quillet",
                       "Usage: quillet [-s | -c | --help | --version]\n"
                       "Football on paper: three steps a turn, against the computer or a partner.\n"
                       "\n"
                       "Without an option the game starts against the computer; a partner on another\n"
                       "machine is reached from Game > Connect to ..., over TCP port 6881.\n"
                       "\n"
                       "  -s         self-play server: wait on TCP port 6881 for a copy started with -c;\n"
                       "             the two computers then play each other, game after game\n"
                       "  -c         self-play client: connect to the copy started with -s on this\n"
                       "             machine (127.0.0.1, TCP port 6881)\n"
                       "  --help     print this help and exit\n"
                       "  --version  print the version and exit\n"
                       "\n"
                       "Any other command line starts the game as without an option.\n")},
    {textDesktopGenericName, QT_TRANSLATE_NOOP("Quillet", "Football on Paper")},
    {textDesktopComment, QT_TRANSLATE_NOOP("Quillet", "Football on paper against the computer or a partner over the network")},
    {textMetainfoSummary, QT_TRANSLATE_NOOP("Quillet", "Football on paper against the computer or a partner")},
    {textNetworkError, QT_TRANSLATE_NOOP("Quillet", "Network error")},
    {textCannotConnectToPeer, QT_TRANSLATE_NOOP("Quillet", "Cannot connect to peer: ")},
    {textWrongAnswerFormat, QT_TRANSLATE_NOOP("Quillet", "Wrong answer format: ")},
    {textUnknownReceiveFault, QT_TRANSLATE_NOOP("Quillet", "Unknown exception in OnAutoNetReceive")},
    {textPortForwarded, QT_TRANSLATE_NOOP("Quillet", "On the internet: %1 — your router forwards port 6881")},
    {textNoForwardingRouter, QT_TRANSLATE_NOOP("Quillet", "No router that forwards on request was found.")},
    {textRouterRefused, QT_TRANSLATE_NOOP("Quillet", "The router refused to forward port 6881.")},
    {textRouterAddressShared,
     QT_TRANSLATE_NOOP("Quillet", "The router's own address is not on the internet: it is a provider's shared address.")},
    {textRouterAddressPrivate,
     QT_TRANSLATE_NOOP("Quillet", "The router's own address is not on the internet: it is a private one, a second router stands in front of it.")},
    {textRouterAddressNotOnInternet, QT_TRANSLATE_NOOP("Quillet", "The router's own address is not on the internet.")},
    {textPortForwardedElsewhere, QT_TRANSLATE_NOOP("Quillet", "Port 6881 is forwarded to another computer already.")},
    {textAskingRouter, QT_TRANSLATE_NOOP("Quillet", "Asking the router to forward port 6881 …")},
    {textOwnAddress,
     QT_TRANSLATE_NOOP("Quillet", "That address is this computer's own: it is not called again, and the partner's call is awaited.")},
    {textSearchStatusName, QT_TRANSLATE_NOOP("Quillet", "What became of the call")},
    {textRouterStatusName, QT_TRANSLATE_NOOP("Quillet", "Whether the router forwards the game's port")},
    {textSearchAnimationName, QT_TRANSLATE_NOOP("Quillet", "Looking for the partner")},
    {textPartnersPictureName, QT_TRANSLATE_NOOP("Quillet", "Two players passing a ball")},
    {textFieldName, QT_TRANSLATE_NOOP("Quillet", "Field")},
    {textFieldBall, QT_TRANSLATE_N_NOOP("Quillet", "Ball at column %1, row %2, %n steps from the goal you attack.")},
    {textFieldOpen, QT_TRANSLATE_NOOP("Quillet", "Open: %1.")},
    {textFieldNoStepOpen, QT_TRANSLATE_NOOP("Quillet", "No step is open.")},
    {textFieldKickTargets, QT_TRANSLATE_NOOP("Quillet", "Kick targets: %1.")},
    {textFieldAimedAt, QT_TRANSLATE_NOOP("Quillet", "Aimed at column %1, row %2.")},
    {textFieldHint, QT_TRANSLATE_NOOP("Quillet", "Hint: %1.")},
    {textFieldComputerPlayed, QT_TRANSLATE_NOOP("Quillet", "The computer played: %1.")},
    {textFieldPartnerPlayed, QT_TRANSLATE_NOOP("Quillet", "Your partner played: %1.")},
    {textFieldKickTo, QT_TRANSLATE_NOOP("Quillet", "kick %1 to column %2, row %3")},
    {textFieldOtherBlocked, QT_TRANSLATE_NOOP("Quillet", "The other side is blocked.")},
    {textFieldOwnBlocked, QT_TRANSLATE_NOOP("Quillet", "You are blocked.")},
    {textDirectionUpLeft, QT_TRANSLATE_NOOP("Quillet", "up-left")},
    {textDirectionUp, QT_TRANSLATE_NOOP("Quillet", "up")},
    {textDirectionUpRight, QT_TRANSLATE_NOOP("Quillet", "up-right")},
    {textDirectionLeft, QT_TRANSLATE_NOOP("Quillet", "left")},
    {textDirectionRight, QT_TRANSLATE_NOOP("Quillet", "right")},
    {textDirectionDownLeft, QT_TRANSLATE_NOOP("Quillet", "down-left")},
    {textDirectionDown, QT_TRANSLATE_NOOP("Quillet", "down")},
    {textDirectionDownRight, QT_TRANSLATE_NOOP("Quillet", "down-right")},
    {textNoWindowSystem, QT_TRANSLATE_NOOP("Quillet", "cannot open a window: %1")},
    {textRefusedNotNextToBall, QT_TRANSLATE_NOOP("Quillet", "That point is not next to the ball")},
    {textRefusedAlreadyEntered, QT_TRANSLATE_NOOP("Quillet", "The ball has been on that point already")},
    {textRefusedOnBorder, QT_TRANSLATE_NOOP("Quillet", "The ball may not go onto the border")},
    {textRefusedCrossesDiagonal, QT_TRANSLATE_NOOP("Quillet", "That step would cross a diagonal line")},
    {textRefusedNotYourTurn, QT_TRANSLATE_NOOP("Quillet", "It is not your turn")},
    {textRefusedComputerThinking, QT_TRANSLATE_NOOP("Quillet", "Please wait: the computer is thinking")},
    {textStatusDeadEnd, QT_TRANSLATE_NOOP("Quillet", "Dead end! Step back: Backspace, or right-click the ball")},
    {textGoalOfYou, QT_TRANSLATE_NOOP("Quillet", "You")},
    {textGoalOfThisCopy, QT_TRANSLATE_NOOP("Quillet", "This copy")},
    {textGoalOfOtherCopy, QT_TRANSLATE_NOOP("Quillet", "Other copy")},
};

// The main menu, with texts kept in English until the menu bar is built. An & marks the letter
// that opens an item from the keyboard. The keys in brackets are plain text: what makes Ctrl-Z
// work is the entry in mainAccelerators, so the two tables must be changed together. Strength has
// commandNone because an item with a submenu gets no action of its own in addItems. Its five radio
// items form one group there, so one radioChecked among them, here Classic, sets the mark shown at
// first.
const std::vector<MenuPopup> mainMenu = {
    {QT_TRANSLATE_NOOP("Quillet", "&File"), {{QT_TRANSLATE_NOOP("Quillet", "E&xit"), commandExit}}},
    {QT_TRANSLATE_NOOP("Quillet", "&Game"),
     {{QT_TRANSLATE_NOOP("Quillet", "&Play with PC  (Ctrl-P)"), commandPlayWithComputer},
      {QT_TRANSLATE_NOOP("Quillet", "&Connect to ...  (Ctrl-C)"), commandConnect},
      {QT_TRANSLATE_NOOP("Quillet", "&Undo turn  (Ctrl-Z)"), commandUndoTurn},
      {QT_TRANSLATE_NOOP("Quillet", "&Redo turn  (Ctrl-Shift-Z)"), commandRedoTurn},
      {QT_TRANSLATE_NOOP("Quillet", "&Hint  (H)"), commandHint},
      {QT_TRANSLATE_NOOP("Quillet", "&Strength"),
       commandNone,
       MenuItem::Check::none,
       {{QT_TRANSLATE_NOOP("Quillet", "&Beginner"), commandStrengthBeginner, MenuItem::Check::radio},
        {QT_TRANSLATE_NOOP("Quillet", "&Classic"), commandStrengthClassic, MenuItem::Check::radioChecked},
        {QT_TRANSLATE_NOOP("Quillet", "&Strong"), commandStrengthStrong, MenuItem::Check::radio},
        {QT_TRANSLATE_NOOP("Quillet", "&Master"), commandStrengthMaster, MenuItem::Check::radio},
        {QT_TRANSLATE_NOOP("Quillet", "&Grandmaster"), commandStrengthGrandmaster, MenuItem::Check::radio}}}}},
    {QT_TRANSLATE_NOOP("Quillet", "&View"),
     {{QT_TRANSLATE_NOOP("Quillet", "&Mark the next steps  (M)"), commandShowStepMarks, MenuItem::Check::toggleOn}}},
    {QT_TRANSLATE_NOOP("Quillet", "&Help"),
     {{QT_TRANSLATE_NOOP("Quillet", "&How to play  (F1)"), commandHowToPlay},
      {QT_TRANSLATE_NOOP("Quillet", "&About ..."), commandAbout}}},
};

// Keys that give commands without the menu. Two entries lead to commandAbout, since ? and / share
// a key on common keyboard layouts. Undo and redo differ by Shift alone. commandFullScreen has no
// item in mainMenu, so EnableMenuItem and CheckMenuItem find nothing to change for it. H and M
// work without a modifier; another bare letter must keep clear of Q, W, E, A, D, Z, X and C, which
// the help text gives as the keys for stepping.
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
    {Accelerator::Kind::virtualKey, Qt::Key_M, Qt::NoModifier, commandShowStepMarks},
};

using Kind = DialogControl::Kind;
const DialogTemplate aboutDialog = {
    {22, 17, 182, 69},
    QT_TRANSLATE_NOOP("Quillet", "About"),
    8,
    {
        {Kind::icon, 2, {22, 17, 0, 0}, QT_TRANSLATE_NOOP("Quillet", "Quillet's icon: a ball on a green grid"), iconProgram},
        {Kind::centredText, -1, {55, 5, 121, 32}, QT_TRANSLATE_NOOP("Quillet", "Quillet ver.1.0.0.0\n\n© 2026 the Quillet developers\nGNU GPL version 3 or later")},
        {Kind::defaultButton, commandOk, {71, 50, 40, 15}, QT_TRANSLATE_NOOP("Quillet", "Close")},
        {Kind::etchedLine, 0, {11, 42, 160, 1}},
    },
};

// The rules and controls form one text: the compiler joins the adjacent literals, and the joined
// string is the key for its translation, so editing a single sentence affects the translation of
// them all. The keys it lists are written out by hand and must be kept in step with
// mainAccelerators; moving hint from H to another key, for example, means a change there, here and
// in the brackets of mainMenu.
const DialogTemplate howToPlayDialog = {
    {0, 0, 450, 300},
    QT_TRANSLATE_NOOP("Quillet", "How to play"),
    8,
    {
        {Kind::picture, itemRulesPicture, {7, 27, 195, 220},
         QT_TRANSLATE_NOOP("Quillet", "The field with two turns drawn and a penalty kick being aimed")},
        {Kind::centredText, itemRulesTurnsCaption, {7, 7, 195, 20},
         QT_TRANSLATE_NOOP("Quillet", "Two turns of three steps, a line for each step: no point is entered twice")},
        {Kind::centredText, itemRulesKickCaption, {7, 250, 195, 20},
         QT_TRANSLATE_NOOP("Quillet", "A penalty kick being aimed from the ball: six points in a straight line, over everything")},
        {Kind::text, -1, {210, 7, 233, 270},
         QT_TRANSLATE_NOOP("Quillet",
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
                           "F1: this help, F11: full screen, Ctrl+Q: exit")},
        {Kind::defaultButton, commandOk, {205, 281, 40, 14}, QT_TRANSLATE_NOOP("Quillet", "Close")},
    },
};

// NetworkPartnerList works on three of these controls by id: it fills itemNetworkPartners, copies
// a chosen address into itemPartnerAddress, and replaces the text of itemNetworkHeading when
// partners cannot be listed. A control given without a text here starts with none from this table.
// The marked letters C, a, t and n all differ, so that each Alt key leads to one control; a
// translation or a new control should keep them apart.
const DialogTemplate connectDialog = {
    {0, 0, 227, 226},
    QT_TRANSLATE_NOOP("Quillet", "Connect to partner"),
    8,
    {
        {Kind::edit, itemPartnerAddress, {110, 12, 100, 13}},
        {Kind::defaultButton, commandOk, {53, 110, 44, 14}, QT_TRANSLATE_NOOP("Quillet", "&Connect")},
        {Kind::button, commandCancel, {130, 110, 44, 14}, QT_TRANSLATE_NOOP("Quillet", "C&ancel")},
        {Kind::picture, itemLeftPicture, {11, 75, 40, 30}, QT_TRANSLATE_NOOP("Quillet", "Two players passing a ball")},
        {Kind::picture, itemRightPicture, {176, 75, 40, 30}, QT_TRANSLATE_NOOP("Quillet", "Two players passing a ball")},
        {Kind::animation, itemSearchAnimation, {56, 85, 115, 15}, QT_TRANSLATE_NOOP("Quillet", "A ball rolling while the partner is looked for")},
        {Kind::readOnlyEdit, itemOwnName, {110, 31, 100, 13}},
        {Kind::readOnlyEdit, itemOwnAddresses, {110, 51, 100, 13}},
        {Kind::text, itemNetworkHeading, {13, 131, 201, 10}, QT_TRANSLATE_NOOP("Quillet", "Partners on the ne&twork:")},
        {Kind::list, itemNetworkPartners, {13, 142, 201, 55}},
        {Kind::text, itemSearchStatus, {13, 200, 201, 12}},
        {Kind::text, itemRouterStatus, {13, 212, 201, 12}},
        {Kind::text, 40006, {13, 53, 85, 8}, QT_TRANSLATE_NOOP("Quillet", "Your IP addresses:")},
        {Kind::text, 40005, {13, 35, 85, 8}, QT_TRANSLATE_NOOP("Quillet", "Your computer name:")},
        {Kind::text, 40000, {13, 10, 83, 16}, QT_TRANSLATE_NOOP("Quillet", "Partner's computer &name\nor IP address:")},
    },
};

// Paths that begin with :/ lie in Qt's resource system, built into the program, and not on the
// disk. A path that does not match a resource is no compile error; it shows at run time as an icon
// without a picture.
const std::pair<std::uint32_t, const char*> iconFiles[] = {
    {iconProgram, ":/quillet/images/icon107.png"},
};

// Same form as iconFiles, so that valueOf can search both; loadBitmap reads these.
const std::pair<std::uint32_t, const char*> bitmapFiles[] = {
    {bitmapPartners, ":/quillet/images/bitmap117.png"},
    {bitmapFieldRules, ":/quillet/images/rules118.png"},
};

// An animation kept as one picture, its frames stacked from top to bottom at equal height and full
// width. The height of a frame is not stored but worked out in loadAnimation.
struct ClipFile {
    std::uint32_t id;
    const char* file;
    // Divides the picture's height, so it must not be zero and must match the number of frames
    // drawn in the file.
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
    // The table is taken by reference to keep its length n, which a plain pointer would lose. The
    // search runs from the front and stops at the first match, so a second entry with the same id
    // would never be found.
    const auto entry = std::find_if(std::begin(table), std::end(table), [id](const auto& e) { return e.first == id; });
    return entry == std::end(table) ? nullptr : entry->second;
}

} // namespace

// Looks the text up in the translations installed at the moment of the call, so a text fetched
// earlier does not change when a translator is installed later. Without a translation Qt gives
// back the English text, read as UTF-8; the ellipses, dashes and © in the tables depend on this
// file being saved that way.
QString translatedText(const char* text) { return QCoreApplication::translate(textContext, text); }

// An unknown id gives a null string and no error, so an id added without its entry in stringTable
// shows up as a blank text. For an entry with %n this overload passes no count, and the %n stays
// in the text.
QString loadText(std::uint32_t id)
{
    const char* text = valueOf(stringTable, id);
    return text ? translatedText(text) : QString();
}

// For the texts with %n: Qt picks the translation's plural form for count and puts the number in.
// Without a translation, a count of 3 turns the entry for textStatusStepsLeft into "Your turn: 3
// steps left". Other markers are untouched: textFieldBall still has %1 and %2 to be filled by the
// caller.
QString loadText(std::uint32_t id, int count)
{
    const char* text = valueOf(stringTable, id);
    // The null is Qt's disambiguation argument, which the tables do not use; it is there because
    // count comes after it.
    return text ? QCoreApplication::translate(textContext, text, nullptr, count) : QString();
}

// The span points into mainMenu, which lives as long as the program, so nothing is copied and the
// caller has nothing to free. Any other id gives an empty span, from which buildMenuBar makes a
// bar without menus.
std::span<const MenuPopup> loadMenu(std::uint32_t id)
{
    return id == menuMain ? std::span<const MenuPopup>(mainMenu) : std::span<const MenuPopup>();
}

// Works like loadMenu: a view of the lasting table, or an empty one for an unknown id.
std::span<const Accelerator> loadAccelerators(std::uint32_t id)
{
    return id == acceleratorsMain ? std::span<const Accelerator>(mainAccelerators) : std::span<const Accelerator>();
}

// The template stays owned by this table and must not be deleted. A new dialog needs a case here
// as well as its template; without the case its id gives null, which the caller has to expect.
const DialogTemplate* findDialogTemplate(std::uint32_t id)
{
    switch (id) {
    case dialogAbout: return &aboutDialog;
    case dialogConnect: return &connectDialog;
    case dialogHowToPlay: return &howToPlayDialog;
    default: return nullptr;
    }
}

// RGB32 has no alpha channel, so transparency in the file is lost and the pixels come out opaque.
// An id without an entry and a file that cannot be read both end in a null image, as converting a
// null image gives another one.
QImage loadBitmap(std::uint32_t id)
{
    const char* file = valueOf(bitmapFiles, id);
    return file ? QImage(QString::fromUtf8(file)).convertToFormat(QImage::Format_RGB32) : QImage();
}

// No fixed size is set: QIcon loads the file on demand and scales it down to what is asked for. An
// id without an entry gives a null icon.
QIcon loadIcon(std::uint32_t id)
{
    const char* file = valueOf(iconFiles, id);
    return file ? QIcon(QString::fromUtf8(file)) : QIcon();
}

// Unlike loadBitmap it keeps the alpha channel, so that the frames can be drawn over a background;
// the premultiplied format is the one QPainter blends quickly. An unknown id and an unreadable
// file give the same empty clip.
AnimationClip loadAnimation(std::uint32_t id)
{
    const auto clip = std::find_if(std::begin(clipFiles), std::end(clipFiles), [id](const auto& c) { return c.id == id; });
    // The end of the table must be ruled out before clip is read below.
    if (clip == std::end(clipFiles)) return {};
    const QImage frames = QImage(QString::fromUtf8(clip->file)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Without this check an unreadable file would give a clip that claims 31 frames, each of zero
    // size.
    if (frames.isNull()) return {};
    // The division is in whole pixels: a strip 620 high with 31 frames gives 20 for each, and one
    // of 630 would also give 20 and leave its last 10 rows unused. The height of a new picture
    // should therefore be a multiple of its frameCount.
    return {frames, {frames.width(), frames.height() / clip->frameCount}, clip->frameCount, clip->frameTime};
}
