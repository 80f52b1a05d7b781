/*
 * Sends text through the C library's stdout and stderr and flushes after each write, so a failure
 * is reported by the call that caused it.
 */
#include "platform_console/console_output.h"

#include <unistd.h>

#include <cerrno>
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

std::error_code writeUtf8(StandardStream stream, std::string_view text)
{
    std::FILE* file = fileOf(stream);
    // Successful calls need not clear errno, so an old value could pass for this write's reason.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0)
        return {};
    // A failure that left errno at 0 must still return an error, as an empty code means success.
    return errno != 0 ? std::error_code(errno, std::generic_category())
                      : std::make_error_code(std::errc::io_error);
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
