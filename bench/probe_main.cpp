// The real program, ending as soon as its first frame is painted.
#include "firstframe.h"

#include <classroommenu.h>
#include <rs.h>

#include <look.h>

#include <QApplication>

int main(int argc, char* argv[])
{
    useWholeScaleFactors();
    QApplication application(argc, argv);
    TForm1 Form1;
    new ClassroomMenu(Form1); // the form owns its menu
    reportFirstFrame(*Form1.canvas());
    Form1.show();
    return application.exec();
}
