// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menu_and_texts.h"

#include "platform/window.h"
#include "ui/accelerators.h"
#include "ui/resources.h"

#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

// Turns the resource tables into the window's menu bar, hands the accelerators to the window and
// fills the shared message texts. A leaf item becomes an action that carries its command id as
// data, and triggering it sends that id to the window as msgCommand. Opening a top-level menu
// sends msgInitMenu, which gives the window a moment to bring the items up to date. The enabling
// and checking functions find their actions again by the stored id.
SharedTexts sharedTexts;

namespace {

void addItems(Window& window, QMenu* menu, const std::vector<MenuItem>& items)
{
    // Shared by the radio items of this one list; a submenu is filled by its own call and so gets
    // a group of its own.
    QActionGroup* radioGroup = nullptr;
    for (const MenuItem& item : items) {
        const QString text = translatedText(item.text);
        if (!item.submenu.empty()) {
            addItems(window, menu->addMenu(text), item.submenu);
            continue;
        }
        QAction* action = menu->addAction(text);
        action->setData(static_cast<unsigned>(item.command));
        if (item.check == MenuItem::Check::toggleOn) {
            action->setCheckable(true);
            action->setChecked(true);
        } else if (item.check != MenuItem::Check::none) {
            if (!radioGroup) radioGroup = new QActionGroup(menu);
            radioGroup->addAction(action);
            action->setCheckable(true);
            action->setChecked(item.check == MenuItem::Check::radioChecked);
        }
        // The command is copied because item ends with the loop; the window is held by reference
        // and must outlive the menu.
        QObject::connect(action, &QAction::triggered, action,
                         [&window, command = item.command] { window.send({msgCommand, command}); });
    }
}

QMenuBar* buildMenuBar(Window& window, std::span<const MenuPopup> popups)
{
    auto* bar = new QMenuBar;
    for (const MenuPopup& popup : popups) {
        QMenu* menu = bar->addMenu(translatedText(popup.text));
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&window] { window.send({msgInitMenu}); });
        addItems(window, menu, popup.items);
    }
    return bar;
}

void loadSharedTexts()
{
    const std::pair<TextId, QString SharedTexts::*> texts[] = {
        {textYouWin, &SharedTexts::youWin},
        {textYouWinCaption, &SharedTexts::youWinCaption},
        {textYouLose, &SharedTexts::youLose},
        {textYouLoseCaption, &SharedTexts::youLoseCaption},
        {textYouGoFirst, &SharedTexts::youGoFirst},
        {textIGoFirst, &SharedTexts::iGoFirst},
        {textRestart, &SharedTexts::restart},
        {textUnableToConnect, &SharedTexts::unableToConnect},
        {textPartnerLost, &SharedTexts::partnerLost},
    };
    for (const auto& [id, member] : texts) sharedTexts.*member = loadText(id);
}

} // namespace

void EnableMenuItem(Window& window, std::uint32_t command, bool enabled)
{
    auto* bar = qobject_cast<QMenuBar*>(window.frameWidget()->layout()->menuBar());
    if (!bar) return;
    // An action that opens a submenu has no data, which toUInt reads as 0, so such actions are
    // ruled out by their menu.
    for (QAction* action : bar->findChildren<QAction*>())
        if (!action->menu() && action->data().toUInt() == command) action->setEnabled(enabled);
}

void CheckMenuItem(Window& window, std::uint32_t command, bool checked)
{
    auto* bar = qobject_cast<QMenuBar*>(window.frameWidget()->layout()->menuBar());
    if (!bar) return;
    // setChecked does not emit triggered, so no msgCommand is sent from here.
    for (QAction* action : bar->findChildren<QAction*>())
        if (!action->menu() && action->data().toUInt() == command) action->setChecked(checked);
}

void LoadMenuAndTexts(Window& window)
{
    // Fetched before the new bar takes its place; where there was none it is null, and the delete
    // does nothing.
    QWidget* oldMenuBar = window.frameWidget()->layout()->menuBar();
    window.setMenuBar(buildMenuBar(window, loadMenu(menuMain)));
    delete oldMenuBar;
    installAccelerators(window, loadAccelerators(acceleratorsMain));
    loadSharedTexts();
}
