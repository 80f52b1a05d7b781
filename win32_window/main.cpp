#include "program.h"

int main()
{
    return zorvane::win32::runProgram();
}
