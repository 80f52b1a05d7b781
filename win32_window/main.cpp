/*
 * Enters the program and hands its exit code to the system.
 */
#include "win32_window/program.h"

int main()
{
    return zorvane::win32_simulator::runProgram();
}
