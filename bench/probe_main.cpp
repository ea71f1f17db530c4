// The real program, ending as soon as its first frame is painted.
#include "firstframe.h"

#include <program.h>
#include <rs.h>

int main(int argc, char* argv[])
{
    return runProgram(argc, argv, [](TForm1& form) { reportFirstFrame(*form.canvas()); });
}
