#include "app/program.h"
#include "core/modDefs.h"
#include "core/modMain.h"
#include "view/boardAccessible.h"
#include "view/styleFolder.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setApplicationIcon();
    boardAccessible::install();
    State state;
    Program program(state, findStylesFolder(QCoreApplication::applicationDirPath()));
    modMain::Main(state, program);
    return application.exec();
}
