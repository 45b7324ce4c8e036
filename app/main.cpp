#include "modMain.h"
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    program::wireHooks();
    modMain::Main();
    return application.exec();
}
