/*
 * Runs the whole program and returns its result as the exit code.
 */
#include "program.h"

int main()
{
    return zorvane::runProgram();
}
