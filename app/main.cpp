#include "rs.h"

#include <look.h>

#include <QApplication>

int main(int argc, char* argv[])
{
    useWholeScaleFactors();
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
