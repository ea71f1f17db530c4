// The real program, ending as soon as its first frame is painted; it says
// when each part of its start ended.
#include "firstframe.h"

#include <program.h>
#include <rs.h>

int main(int argc, char* argv[])
{
    return runProgram(argc, argv, [](const char* part, TForm1* form) {
        reportTime(part);
        if (form)
            reportFirstFrame(*form->canvas());
    });
}
