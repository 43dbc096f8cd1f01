#include "netgame/self_play.h"
#include "ui/main_window.h"
#include "ui/resources.h"
#include "ui/start_up.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(loadText(textTitle));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QUILLET_APP_ID);
    StartUpHooks hooks;
    hooks.startSelfPlay = [](const QStringList& arguments, MainWindow& main) {
        const WindowHandle handle = main.window().handle();
        return StartSelfPlay(selfPlayRoleOf(arguments), main.session(),
                             [handle](const Message& message) { return handle.post(message); }, main.window());
    };
    hooks.afterWindowLoop = ShutDownSelfPlay;
    return runGame(hooks);
}
