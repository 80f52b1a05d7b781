#include "odds_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    zorvane::OddsWindow window;
    window.show();
    return QApplication::exec();
}
