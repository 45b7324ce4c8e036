#include "boardAccessible.h"
#include "modMain.h"
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    program::setApplicationIcon();
    boardAccessible::install();
    program::wireHooks();
    modMain::Main();
    return application.exec();
}
