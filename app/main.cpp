#include <QApplication>

#include "StartUp.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The screens decide when the program ends, not the last closed window.
    QApplication::setQuitOnLastWindowClosed(false);
    Main();
    return QApplication::exec();
}
