#include "platform_console/console_output.h"

#include <unistd.h>

#include <cstdio>

namespace zorvane {
namespace {

std::FILE* fileOf(StandardStream stream)
{
    return stream == StandardStream::Output ? stdout : stderr;
}

} // namespace

bool isTerminal(StandardStream stream)
{
    return isatty(fileno(fileOf(stream))) != 0;
}

void writeUtf8(StandardStream stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), fileOf(stream));
    std::fflush(fileOf(stream));
}

bool spreadsheetsNeedByteOrderMark()
{
    return false;
}

std::vector<std::string> utf8Arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

} // namespace zorvane
