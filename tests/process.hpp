// Starts the program under test with its standard streams arranged as a case
// asks, and reports how it ended and what it wrote. process_posix.cpp and
// process_windows.cpp each start a process on their platform; process.cpp
// holds what they share.

#ifndef HELLO_WORLD_TESTS_PROCESS_HPP
#define HELLO_WORLD_TESTS_PROCESS_HPP

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The platform of the program under test, which is not always the driver's:
// the driver of a WASI program is built for this machine and starts it under
// a runtime. The build names it (HELLO_WORLD_PROGRAM_PLATFORM); without that,
// it is the driver's own.
enum class platform { posix, windows, wasi };

#if defined(HELLO_WORLD_PROGRAM_PLATFORM)
inline constexpr platform program_platform = platform::HELLO_WORLD_PROGRAM_PLATFORM;
#elif defined(_WIN32)
inline constexpr platform program_platform = platform::windows;
#else
inline constexpr platform program_platform = platform::posix;
#endif
inline constexpr bool on_windows = program_platform == platform::windows;
inline constexpr bool on_wasi = program_platform == platform::wasi;

// SIGPIPE's number on Linux, for the cases' tables; Windows has no such signal.
inline constexpr int sigpipe = 13;

// What the program's standard input is.
enum class source {
    empty,    // the null device
    closed,   // no descriptor or handle at all
    endless,  // a pipe whose writer stays open and silent for the whole run
};

// What the program's standard output or standard error is.
enum class sink {
    capture,       // a pipe, read to its end
    closed,        // no descriptor or handle at all
    full_device,   // a device where every write fails for want of space
    read_only,     // a file opened for reading only
    reader_gone,   // a pipe whose read end is already closed
    disconnected,  // a named pipe whose reader has disconnected
    file,          // the file at launch::path, truncated
    append,        // the file at launch::path, opened for appending
};

// How one run of the program is started.
struct launch {
    std::vector<std::string> args;
    std::optional<std::vector<std::string>> env;  // none: the test's own
    std::string argv0 = "hello_world";
    source in = source::empty;
    sink out = sink::capture;
    sink err = sink::capture;
    std::string path;             // the file of sink::file and sink::append
    bool ignore_sigpipe = false;  // POSIX: SIGPIPE ignored in the program, or at its default
    // POSIX: the program's data limit (RLIMIT_DATA) in bytes; none: as the test's.
    std::optional<std::size_t> data_limit;
    // POSIX: a command that the program is started under, such as strace and its options.
    std::vector<std::string> tracer;
    // Options for the launcher, put before the program's path: WASI's
    // runtime launcher logs the program's fd_write calls so.
    std::vector<std::string> launcher_options;
};

// How a run ended, and what it wrote to the streams that were captured.
struct outcome {
    bool timed_out = false;
    int exit_status = -1;  // when it exited
    int signal = 0;        // when a signal ended it
    std::string out;
    std::string err;
};

// The command that starts the program: launcher words, then its path.
std::vector<std::string>& program_command();

// The argument words of a run: the case's tracer, the command's (the case's
// launcher options before the program's path), with the case's argv0 in
// place of the program's path when nothing comes before it, then the case's
// arguments. None, after a test failure, when no command was
// given.
std::vector<std::string> argument_words(const launch& how);

// Whether the program runs under a launcher, such as an emulator or valgrind.
bool under_launcher();

// Runs the program once; a failure to set the run up is a test failure.
outcome run_program(const launch& how);

// Whether this system has a full device; the cases that need one skip without it.
bool has_full_device();

// Creates an empty file of its own name in the temporary folder, for sink::file.
std::string make_temp_file();

#endif
