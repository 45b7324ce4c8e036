#include "boardAccessible.h"
#include "modMain.h"
#include "program.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/org.krellum.Krellum.svg")));
    boardAccessible::install();
    program::wireHooks();
    modMain::Main();
    return application.exec();
}
