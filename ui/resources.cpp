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
};

const std::vector<MenuPopup> mainMenu = {
    {"&File", {{"E&xit", commandExit}}},
    {"&Game", {{"&Play with PC  (Ctrl-P)", commandPlayWithComputer}, {"&Connect to ...  (Ctrl-C)", commandConnect}}},
    {"&Help", {{"&About ...", commandAbout}}},
};

const std::vector<Accelerator> mainAccelerators = {
    {Accelerator::Kind::character, U'?', Qt::AltModifier, commandAbout},
    {Accelerator::Kind::character, U'/', Qt::AltModifier, commandAbout},
    {Accelerator::Kind::virtualKey, Qt::Key_P, Qt::ControlModifier, commandPlayWithComputer},
    {Accelerator::Kind::virtualKey, Qt::Key_C, Qt::ControlModifier, commandConnect},
};

using Kind = DialogControl::Kind;
const DialogTemplate aboutDialog = {
    {22, 17, 182, 69},
    "About",
    8,
    {
        {Kind::icon, 2, {22, 17, 0, 0}, "", iconProgram},
        {Kind::centredText, -1, {55, 5, 121, 32}, "Quillet ver.1.0.0.0\n\nCopyright (C) 2026\nthe Quillet developers"},
        {Kind::defaultButton, commandOk, {71, 50, 40, 15}, "Close"},
        {Kind::etchedLine, 0, {11, 42, 160, 1}},
    },
};

const std::pair<std::uint32_t, const char*> iconFiles[] = {
    {iconProgram, ":/quillet/images/icon107.png"},
};

const std::pair<std::uint32_t, const char*> bitmapFiles[] = {
    {bitmapPartners, ":/quillet/images/bitmap117.png"},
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

const DialogTemplate* findDialogTemplate(std::uint32_t id) { return id == dialogAbout ? &aboutDialog : nullptr; }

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
