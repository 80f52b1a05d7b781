#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Under Wine a process can end inside the system's own code without a word; unbuffered output
// keeps every line written before that, and the filter names what ended it.
LONG WINAPI reportUnhandledException(EXCEPTION_POINTERS* exception)
{
    std::fprintf(stderr, "Unhandled exception 0x%08lx at %p\n",
                 static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode),
                 exception->ExceptionRecord->ExceptionAddress);
    std::fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    SetUnhandledExceptionFilter(reportUnhandledException);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
