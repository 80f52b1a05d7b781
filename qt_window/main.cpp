/*
 * Runs the program and returns its result as exit code.
 */
#include "qt_window/program.h"

int main()
{
    return zorvane::runProgram();
}
