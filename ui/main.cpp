#include "ui/resources.h"
#include "ui/start_up.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(loadText(textTitle));
    return runGame();
}
