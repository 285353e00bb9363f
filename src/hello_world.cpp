// hello_world: writes "hello world" to standard output, with no line
// terminator, and exits 0; when the write fails it says so on standard error
// and exits 1.

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <stdlib.h>  // _doserrno
#include <winerror.h>
#endif

namespace {

// Inserts the text into the standard output stream; it may stay buffered there.
void print_string(const std::string& text)
{
    std::cout << text;
}

// The error to report for a failed write. Windows' C runtime has no errno for
// a pipe whose reader has gone and says EINVAL; the system's own code, which it
// keeps in _doserrno, tells that case apart, and POSIX names it EPIPE.
int write_error(int error)
{
#ifdef _WIN32
    if (error == EINVAL) {
        switch (_doserrno) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED:
            return EPIPE;
        default:
            break;
        }
    }
#endif
    return error;
}

// Writes "hello_world: write error: REASON" as one line. Standard error is
// unbuffered, so the whole line goes out in a single write and the lines of
// concurrent runs never interleave.
void report_write_error(int error)
{
    // Put together on the stack, not the heap, so that it is reported even when memory has run out.
    constexpr std::size_t storage = 256;  // well above the longest reason of any C library
    std::array<char, storage> line{};
    constexpr std::string_view prefix = "hello_world: write error: ";
    const std::string_view reason = std::strerror(error);
    std::size_t size = prefix.copy(line.data(), prefix.size());
    // A reason too long for the storage is cut, keeping room for the line end.
    size += reason.copy(std::next(line.data(), static_cast<std::ptrdiff_t>(size)),
                        line.size() - 1 - size);
    line.at(size) = '\n';
    ++size;
    // Standard error may be unwritable too; the exit status still tells.
    static_cast<void>(std::fwrite(line.data(), 1, size, stderr));
}

}  // namespace

int main()
{
    const std::string greeting = "hello world";
    print_string(greeting);
    // Flush here rather than at exit, so that a failed write can still set the status.
    if (!std::cout.flush()) {
        report_write_error(write_error(errno));
        return 1;
    }
    return 0;
}
