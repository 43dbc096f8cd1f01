// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/commands.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QSize>
#include <Qt>

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

// The program's resources, with their ids, in one place: the string table, the
// menu and the accelerators (with the commands of platform/commands.h), the dialog templates, the icon, the bitmaps and the
// animation clip. Every text the window shows is written once, in resources.cpp,
// in English; the lookups give it in the language of the translations installed
// (ui/translations.h), and translations/ has them.

constexpr std::uint32_t dialogAbout = 103;
constexpr std::uint32_t iconProgram = 107;
constexpr std::uint32_t menuMain = 110;
constexpr std::uint32_t acceleratorsMain = 111;
constexpr std::uint32_t dialogConnect = 113;
constexpr std::uint32_t animationSearching = 115;  // a ball rolling to and fro, while the partner is sought
constexpr std::uint32_t bitmapPartners = 117;      // two players passing a ball, for the connect dialog
constexpr std::uint32_t bitmapFieldRules = 118;    // two turns, a kick being aimed and the arrow of the side playing up, without words
constexpr std::uint32_t dialogHowToPlay = 119;

// The controls of the how-to-play dialog.
enum HowToPlayDialogItem : std::int32_t {
    itemRulesPicture = 40010,
    itemRulesTurnsCaption = 40012,  // above the picture: what the two turns show
    itemRulesKickCaption = 40013,   // below it: what the kick shows
};

// The controls of the connect dialog that its procedure works with; its buttons
// are commandOk (Connect) and commandCancel.
enum ConnectDialogItem : std::int32_t {
    itemSearchAnimation = 40001,
    itemPartnerAddress = 40002,
    itemOwnAddresses = 40003,
    itemOwnName = 40004,
    itemLeftPicture = 40007,
    itemRightPicture = 40008,
    itemSearchStatus = 40009,     // what became of our call while the search goes on
    itemNetworkPartners = 40010,  // the copies found on the local network
    itemNetworkHeading = 40011,   // above them, or why there are none
    itemRouterStatus = 40012,     // whether the router forwards the game's port to us
};

enum TextId : std::uint32_t {
    textTitle = 40000,
    textYouWin = 40002,
    textYouWinCaption = 40003,
    textYouLose = 40004,
    textYouLoseCaption = 40005,
    textYouGoFirst = 40006,
    textIGoFirst = 40007,
    textRestart = 40008,
    textUnableToConnect = 40009,
    textPartnerLost = 40010,
    // The status line's texts; %1, %2 and %3 stand for what fills them in, %n
    // for the count of a text that has plural forms.
    textStatusStepsLeft = 40012,
    textStatusYourKick = 40014,
    textStatusComputerThinking = 40015,
    textStatusComputerMoves = 40016,
    textStatusComputerKicks = 40017,
    textStatusPartnersTurnNamed = 40018,
    textStatusPartnersTurn = 40019,
    textStatusPartnerKicks = 40020,
    textStatusYouScored = 40021,
    textStatusComputerScored = 40022,
    textStatusPartnerScored = 40023,
    textStatusSelfPlayWaiting = 40024,
    textStatusSelfPlayOwnMove = 40025,
    textStatusSelfPlayOtherMove = 40026,
    textStatusSelfPlayOwnGoal = 40027,
    textStatusSelfPlayOtherGoal = 40028,
    textStatusLevel = 40029,
    textStatusScore = 40030,
    textStatusSelfPlayScore = 40031,
    textComputer = 40032,
    textPartner = 40033,
    textLevelBeginner = 40034,
    textLevelClassic = 40035,
    textLevelStrong = 40036,
    textLevelMaster = 40037,
    textLevelGrandmaster = 40038,
    // Beyond the shared texts. The second line under textUnableToConnect: why the
    // call failed.
    textNameNotFound = 40100,
    textCallRefused = 40101,
    textNoRoute = 40102,
    textPortTaken = 40103,
    textCallingAgain = 40104,
    textNoNetworkPartners = 40105,
    // Boxes: the caption over why the connect dialog cannot open; the self-play
    // transport that cannot be set up, and what the other copy sent that
    // self-play cannot take, each followed by the reason.
    textNetworkError = 40106,
    textCannotConnectToPeer = 40107,
    textWrongAnswerFormat = 40108,
    textUnknownReceiveFault = 40109,
    // What --help prints.
    textCommandLineHelp = 40300,
    // What the desktop's menu and software centre tell of the game
    // (packaging/desktop_texts.cpp writes them into its files).
    textDesktopGenericName = 40301,
    textDesktopComment = 40302,
    textMetainfoSummary = 40303,
    // The line that says whether the router forwards the game's port to this
    // computer (%1: the router's address on the internet), or why not.
    textPortForwarded = 40110,
    textNoForwardingRouter = 40111,
    textRouterRefused = 40112,
    textRouterAddressShared = 40113,
    textRouterAddressPrivate = 40114,
    textRouterAddressNotOnInternet = 40115,
    textPortForwardedElsewhere = 40116,
    // While the router's answer is awaited.
    textAskingRouter = 40117,
    // The second line under textUnableToConnect when our call reached this copy.
    textOwnAddress = 40118,
    // The connect dialog's controls that show no text of their own, for a
    // screen reader.
    textSearchStatusName = 40119,
    textRouterStatusName = 40120,
    textSearchAnimationName = 40121,
    textPartnersPictureName = 40122,
    // The field as a screen reader tells it: its name, where the ball is (%1 the
    // column, %2 the row, %n the steps to the goal attacked), the directions open
    // (%1 a list of direction names), the kick aimed, a hint and the other side's
    // moves (%1 a list of moves), a kick (%1 its direction, %2 and %3 the column
    // and row it lands on), a block.
    textFieldName = 40400,
    textFieldBall = 40401,
    textFieldOpen = 40402,
    textFieldNoStepOpen = 40403,
    textFieldKickTargets = 40404,
    textFieldAimedAt = 40405,
    textFieldHint = 40406,
    textFieldComputerPlayed = 40407,
    textFieldPartnerPlayed = 40408,
    textFieldKickTo = 40409,
    textFieldOtherBlocked = 40410,
    textFieldOwnBlocked = 40411,
    textDirectionUpLeft = 40412,
    textDirectionUp = 40413,
    textDirectionUpRight = 40414,
    textDirectionLeft = 40415,
    textDirectionRight = 40416,
    textDirectionDownLeft = 40417,
    textDirectionDown = 40418,
    textDirectionDownRight = 40419,
    // Standard error's line when no window can be opened (%1: the window system's reason).
    textNoWindowSystem = 40420,
    // The status line for a few seconds after a click or key that did not step:
    // why not.
    textRefusedNotNextToBall = 40304,
    textRefusedAlreadyEntered = 40305,
    textRefusedOnBorder = 40306,
    textRefusedCrossesDiagonal = 40307,
    textRefusedNotYourTurn = 40308,
    textRefusedComputerThinking = 40309,
    // The status line while the turn in hand cannot be finished from the ball.
    textStatusDeadEnd = 40310,
    // Beside the goal each side attacks, on the field.
    textGoalOfYou = 40311,
    textGoalOfThisCopy = 40312,
    textGoalOfOtherCopy = 40313,
};

// Texts may carry "&" before the letter that opens the popup or chooses the item.
// An item with a submenu opens it and has no command of its own. The radio items
// of one menu are one group: choosing one checks it and unchecks the others.
struct MenuItem {
    // A toggle is checked and unchecked alone, and is on at start.
    enum class Check { none, radio, radioChecked, toggleOn };
    const char* text;
    CommandId command;
    Check check = Check::none;
    std::vector<MenuItem> submenu = {};
};
struct MenuPopup {
    const char* text;
    std::vector<MenuItem> items;
};

struct Accelerator {
    enum class Kind {
        character,   // matches the character typed, whichever keys the layout needs for it
        virtualKey,  // matches the key, with exactly the given modifiers
    };
    Kind kind;
    char32_t key;  // the character, or the key's Qt::Key code (for letters their capital)
    Qt::KeyboardModifiers modifiers;
    CommandId command;
};

// A rectangle in dialog units: a quarter of the dialog font's average character
// width across, an eighth of its height down.
struct DialogUnits {
    std::int32_t x, y, width, height;
    friend bool operator==(const DialogUnits&, const DialogUnits&) = default;
};

struct DialogControl {
    enum class Kind {
        icon,           // an icon resource at its own size; only the position counts
        text,           // text from the left, wrapped at the width; "&" gives the next tab stop a key
        centredText,    // text centred on each line, wrapped at the width
        defaultButton,  // the push button that Enter presses
        button,         // a push button
        edit,           // a one-line text field, a tab stop
        readOnlyEdit,   // a one-line field to read and copy from, reached by the mouse only
        etchedLine,     // a sunken horizontal line
        picture,        // a TransPicControl
        animation,      // an AnimationControl
        list,           // a list of plain-text lines to choose from, a tab stop
    };
    Kind kind;
    std::int32_t id;  // the command a button gives, or the control's id; -1 for controls nobody asks for
    DialogUnits rect;
    const char* text = "";       // of an icon, a picture or an animation: its accessible name
    std::uint32_t resource = 0;  // for icons
};

struct DialogTemplate {
    DialogUnits rect;  // the client area; the dialog is placed by its procedure
    const char* caption;
    int fontPointSize;
    std::vector<DialogControl> controls;
};

// Each lookup gives nothing (an empty text, list or image, or null) for an
// unknown id. The texts come in the user's language; those with %n in the plural
// form for the count.
QString loadText(std::uint32_t id);
QString loadText(std::uint32_t id, int count);
// A text of a menu or a dialog template, in the user's language.
QString translatedText(const char* text);
std::span<const MenuPopup> loadMenu(std::uint32_t id);
std::span<const Accelerator> loadAccelerators(std::uint32_t id);
const DialogTemplate* findDialogTemplate(std::uint32_t id);
QImage loadBitmap(std::uint32_t id);  // RGB32: white stays exactly white
QIcon loadIcon(std::uint32_t id);

// An animation: frames of one size, shown one after another at a fixed rate.
struct AnimationClip {
    QImage frames;  // the frames stacked from top to bottom, with transparency
    QSize frameSize;
    int frameCount = 0;
    std::chrono::microseconds frameTime{0};
};
AnimationClip loadAnimation(std::uint32_t id);

inline QIcon LoadProgramIcon() { return loadIcon(iconProgram); }
