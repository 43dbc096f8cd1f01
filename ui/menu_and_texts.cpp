#include "ui/menu_and_texts.h"

#include "platform/window.h"
#include "ui/accelerators.h"
#include "ui/resources.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>

SharedTexts sharedTexts;

namespace {

QMenuBar* buildMenuBar(Window& window, std::span<const MenuPopup> popups)
{
    auto* bar = new QMenuBar;
    for (const MenuPopup& popup : popups) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(popup.text));
        for (const MenuItem& item : popup.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            QObject::connect(action, &QAction::triggered, action,
                             [&window, command = item.command] { window.send({msgCommand, command}); });
        }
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

void LoadMenuAndTexts(Window& window)
{
    QWidget* oldMenuBar = window.frameWidget()->layout()->menuBar();
    window.setMenuBar(buildMenuBar(window, loadMenu(menuMain)));
    delete oldMenuBar;
    installAccelerators(window, loadAccelerators(acceleratorsMain));
    loadSharedTexts();
}
