#pragma once

#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zorvane {

enum class StandardStream { Output, Error };

// Whether the stream is a terminal (a console on Windows) rather than a file or a pipe.
bool isTerminal(StandardStream stream);

// Writes UTF-8 text so that a reader sees its characters. On Windows a console gets it as
// UTF-16 through WriteConsoleW, whatever the console's code page (936 on a Chinese system, where
// UTF-8 bytes would show as other characters); a file or a pipe gets the UTF-8 bytes. Elsewhere
// the bytes go out as they are. Returns why the text could not all be written, such as a full
// disk, or nothing.
std::error_code writeUtf8(StandardStream stream, std::string_view text);

// Spreadsheets on Windows take a CSV file for the system's code page unless it starts with a
// UTF-8 byte order mark; elsewhere they read UTF-8 and the mark would only get in the way.
bool spreadsheetsNeedByteOrderMark();

// The program's arguments as UTF-8: on Windows from the wide command line, since the narrow one
// holds only what the system's code page can say.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// A stream buffer over writeUtf8 that never splits a character between two writes. A write that
// fails fails the stream's flush, and the first failure is kept for the program to report.
class ConsoleStreamBuffer : public std::streambuf {
public:
    explicit ConsoleStreamBuffer(StandardStream stream)
        : stream_(stream)
    {
    }
    ~ConsoleStreamBuffer() override { sync(); }

    const std::error_code& failure() const { return failure_; }

protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    StandardStream stream_;
    std::string pending_;
    std::error_code failure_;
};

} // namespace zorvane
