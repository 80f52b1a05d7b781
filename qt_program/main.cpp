/*
 * Hands control to runProgram, whose result becomes the process's exit code.
 */
#include "qt_program/program.h"

int main()
{
    return zorvane::runProgram();
}
