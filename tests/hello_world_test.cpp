// Runs the built program with its standard streams arranged for each case and
// checks the bytes it wrote, what it said on standard error and how it ended.
//
// Usage: hello_world_test [gtest options] [launcher words...] path/to/hello_world
// The words after the gtest options start the program; a launcher such as
// valgrind, an emulator or WASI's runtime (cmake/wasi/run) may come before
// its path.

#include "process.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view greeting = "hello world";

// How text-mode output ends a line on this platform.
constexpr std::string_view line_end = on_windows ? "\r\n" : "\n";

void expect_exit(const outcome& end, int status)
{
    EXPECT_FALSE(end.timed_out) << "the program did not end";
    EXPECT_EQ(end.signal, 0) << "the program was ended by a signal";
    EXPECT_EQ(end.exit_status, status);
}

// --- Whatever the arguments, environment and standard input: the greeting ---

struct invocation_case {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::vector<std::string>> env;
    std::string argv0 = "hello_world";
    source in = source::empty;
};

// Names the case in test output, in place of a dump of its bytes.
void PrintTo(const invocation_case& c, std::ostream* os)
{
    *os << c.name;
}

class invocation_test : public testing::TestWithParam<invocation_case> {};

TEST_P(invocation_test, writes_exactly_the_greeting_and_exits_0)
{
    const invocation_case& c = GetParam();
    launch how;
    how.args = c.args;
    how.env = c.env;
    how.argv0 = c.argv0;
    how.in = c.in;

    const outcome run = run_program(how);
    expect_exit(run, 0);
    EXPECT_EQ(run.out, greeting);
    EXPECT_EQ(run.out.size(), 11U);
    EXPECT_EQ(run.err, "");
}

// As many as the platform passes: Windows limits a command line to 32,767
// characters, and 2,000 of these take about 28,000.
std::vector<std::string> many_arguments()
{
    const int count = on_windows ? 2000 : 5000;
    std::vector<std::string> args;
    args.reserve(count);
    for (int i = 0; i < count; ++i) {
        args.push_back("argument-" + std::to_string(i));
    }
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    greeting, invocation_test,
    testing::Values(
        invocation_case{"no_arguments", {}, std::nullopt},
        invocation_case{"one_argument", {"world"}, std::nullopt},
        invocation_case{
            "option_words", {"--help", "--version", "-n", "-e", "--", "-"}, std::nullopt},
        invocation_case{"format_and_odd_bytes",
                        {"", " ", "%s%n%x", "\\n", "line\nbreak", "\xff\xfe\x80", "hello world"},
                        std::nullopt},
        invocation_case{"many_arguments", many_arguments(), std::nullopt},
        invocation_case{"empty_argv0", {}, std::nullopt, ""},
        invocation_case{"empty_environment", {}, std::vector<std::string>{}},
        invocation_case{"locale_and_terminal_environment",
                        {},
                        std::vector<std::string>{"LANG=de_DE.UTF-8", "LC_ALL=tr_TR.UTF-8",
                                                 "LC_MESSAGES=fr_FR", "POSIXLY_CORRECT=1",
                                                 "TERM=dumb", "COLUMNS=1", "NO_COLOR=1"}},
        invocation_case{"malformed_environment",
                        {},
                        std::vector<std::string>{"=", "NOEQUALS", "\xff=\xfe", "A=\nB"}},
        invocation_case{"stdin_closed", {}, std::nullopt, "hello_world", source::closed},
        invocation_case{"stdin_never_ends", {}, std::nullopt, "hello_world", source::endless}),
    [](const testing::TestParamInfo<invocation_case>& param) {
        return std::string(param.param.name);
    });

// --- Standard output on a regular file ---

class file_output_test : public testing::Test {
protected:
    void SetUp() override { path_ = make_temp_file(); }
    void TearDown() override { static_cast<void>(std::remove(path_.c_str())); }

    // Runs the program with standard output on the file, truncated or appended to.
    void run_into_file(sink kind)
    {
        launch how;
        how.out = kind;
        how.path = path_;
        const outcome run = run_program(how);
        expect_exit(run, 0);
        EXPECT_EQ(run.err, "");
    }

    [[nodiscard]] std::string contents() const
    {
        std::ifstream file(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

// Exactly the 11 bytes: no line feed, no carriage return (Windows' text mode
// would add one only before a line feed), no terminating NUL.
TEST_F(file_output_test, file_holds_exactly_the_eleven_bytes)
{
    run_into_file(sink::file);
    EXPECT_EQ(contents(), std::string("\x68\x65\x6c\x6c\x6f\x20\x77\x6f\x72\x6c\x64"));
}

TEST_F(file_output_test, two_appending_runs_give_the_greeting_twice)
{
    run_into_file(sink::append);
    run_into_file(sink::append);
    EXPECT_EQ(contents(), std::string(greeting) + std::string(greeting));
    EXPECT_EQ(contents().size(), 22U);
}

// --- A greeting that cannot be written ---

// How a case ends on one platform.
struct expected_end {
    int exit_status;     // when no signal is expected
    int signal;          // the signal expected to end it, or 0
    const char* reason;  // the reason in the line on standard error, or none
};

struct failure_case {
    const char* name;
    sink out;
    sink err;
    bool ignore_sigpipe;
    expected_end posix;
    // Windows has no SIGPIPE: a pipe whose reader has gone fails the write, and
    // the program reports it as POSIX does, "Broken pipe".
    expected_end windows;
    // Nor has WASI: its runtime ignores SIGPIPE and the write fails with EPIPE.
    expected_end wasi;
};

void PrintTo(const failure_case& c, std::ostream* os)
{
    *os << c.name;
}

class write_failure_test : public testing::TestWithParam<failure_case> {};

// The case's column for the program's platform.
const expected_end& expected_on_this_platform(const failure_case& c)
{
    if (on_windows) {
        return c.windows;
    }
    return on_wasi ? c.wasi : c.posix;
}

TEST_P(write_failure_test, is_reported_and_never_passes_as_success)
{
    const failure_case& c = GetParam();
    if ((c.out == sink::full_device || c.err == sink::full_device) && !has_full_device()) {
        GTEST_SKIP() << "this system has no full device (/dev/full, Z:\\dev\\full under wine)";
    }
    const expected_end& expected = expected_on_this_platform(c);
    launch how;
    how.out = c.out;
    how.err = c.err;
    how.ignore_sigpipe = c.ignore_sigpipe;

    const outcome end = run_program(how);
    EXPECT_FALSE(end.timed_out) << "the program did not end";
    if (expected.signal != 0) {
        EXPECT_EQ(end.signal, expected.signal);
    } else {
        expect_exit(end, expected.exit_status);
    }
    if (c.err == sink::capture) {
        const std::string line = expected.reason == nullptr
                                     ? std::string()
                                     : "hello_world: write error: " + std::string(expected.reason) +
                                           std::string(line_end);
        EXPECT_EQ(end.err, line);
    }
}

constexpr expected_end status_1(const char* reason = nullptr)
{
    return {1, 0, reason};
}
constexpr expected_end killed_by_sigpipe{-1, sigpipe, nullptr};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    failure, write_failure_test,
    testing::Values(
        //           name                                  out                 err                ignore
        //           POSIX                                 Windows                                WASI
        failure_case{"full_device",                        sink::full_device,  sink::capture,     false,
                     status_1("No space left on device"),  status_1("No space left on device"),  status_1("No space left on device")},
        failure_case{"stdout_closed",                      sink::closed,       sink::capture,     false,
                     status_1("Bad file descriptor"),      status_1("Bad file descriptor"),      status_1("Bad file descriptor")},
        failure_case{"stdout_read_only",                   sink::read_only,    sink::capture,     false,
                     status_1("Bad file descriptor"),      status_1("Bad file descriptor"),      status_1("Bad file descriptor")},
        failure_case{"reader_gone_sigpipe_ignored",        sink::reader_gone,  sink::capture,     true,
                     status_1("Broken pipe"),              status_1("Broken pipe"),              status_1("Broken pipe")},
        failure_case{"reader_gone_sigpipe_default",        sink::reader_gone,  sink::capture,     false,
                     killed_by_sigpipe,                    status_1("Broken pipe"),              status_1("Broken pipe")},
        failure_case{"named_pipe_disconnected",            sink::disconnected, sink::capture,     true,
                     status_1("Broken pipe"),              status_1("Broken pipe"),              status_1("Broken pipe")},
        failure_case{"stderr_full_too",                    sink::full_device,  sink::full_device, false,
                     status_1(),                           status_1(),                           status_1()},
        failure_case{"stderr_closed_too",                  sink::closed,       sink::closed,      false,
                     status_1(),                           status_1(),                           status_1()},
        failure_case{"stderr_reader_gone_sigpipe_ignored", sink::full_device,  sink::reader_gone, true,
                     status_1(),                           status_1(),                           status_1()},
        failure_case{"stderr_reader_gone_sigpipe_default", sink::full_device,  sink::reader_gone, false,
                     killed_by_sigpipe,                    status_1(),                           status_1()}),
    // clang-format on
    [](const testing::TestParamInfo<failure_case>& param) {
        return std::string(param.param.name);
    });

// --- Memory nearly exhausted ---

// Whether the program runs with a sanitizer's runtime. The program and this
// driver are compiled with the same flags, so the compiler's answer here is the
// program's, however the sanitizers were turned on. g++ names none for
// UndefinedBehaviorSanitizer or LeakSanitizer alone: HELLO_WORLD_SANITIZED,
// from the build option, covers those.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_HWADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool compiler_sanitizes = true;
#elif defined(__has_feature)
constexpr bool compiler_sanitizes =
    __has_feature(address_sanitizer) || __has_feature(hwaddress_sanitizer) ||
    __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer) ||
    __has_feature(leak_sanitizer) || __has_feature(undefined_behavior_sanitizer);
#else
constexpr bool compiler_sanitizes = false;
#endif
constexpr bool sanitized = compiler_sanitizes || HELLO_WORLD_SANITIZED;

// What runs in the program's process besides the program, for the cases that
// it would disturb: a launcher (an emulator, valgrind) or the sanitizers'
// runtime. Empty when the program runs alone.
std::string company()
{
    if (under_launcher()) {
        std::string text = "the program runs under a launcher:";
        for (const std::string& word : program_command()) {
            text += " " + word;
        }
        return text;
    }
    if (sanitized) {
        return "the program runs with the sanitizers' runtime";
    }
    return {};
}

// Just above the least data limit that lets the program greet, the report of a
// failed write still goes out whole, rather than the program dying on the way.
TEST(low_memory_test, failed_write_is_reported_just_above_the_least_limit_that_greets)
{
    if (on_windows) {
        GTEST_SKIP() << "Windows has no data-segment limit (RLIMIT_DATA)";
    }
    if (on_wasi) {
        GTEST_SKIP() << "a WASI program's memory is its runtime's, which a data limit would "
                        "bind first: the runtime, not the program, would fail";
    }
    if (const std::string others = company(); !others.empty()) {
        GTEST_SKIP() << others << ", whose memory the data limit would bind too";
    }
    if (!has_full_device()) {
        GTEST_SKIP() << "this system has no full device (/dev/full)";
    }
    constexpr std::size_t kib = 1024;
    constexpr std::size_t step = 4 * kib;
    constexpr std::size_t bound = 16 * kib * kib;
    constexpr int steps_above = 12;

    std::size_t least = 0;
    for (std::size_t limit = step; limit < bound && least == 0; limit += step) {
        launch how;
        how.data_limit = limit;
        const outcome run = run_program(how);
        if (run.exit_status == 0 && run.out == greeting) {
            least = limit;
        }
    }
    ASSERT_NE(least, 0U) << "the program greets a pipe under no data limit below " << bound / kib
                         << " KiB";

    const std::string line =
        "hello_world: write error: No space left on device" + std::string(line_end);
    for (int i = 0; i <= steps_above; ++i) {
        const std::size_t limit = least + static_cast<std::size_t>(i) * step;
        SCOPED_TRACE("data limit " + std::to_string(limit / kib) + " KiB, the least that greets " +
                     std::to_string(least / kib) + " KiB");
        launch how;
        how.out = sink::full_device;
        how.data_limit = limit;
        const outcome end = run_program(how);
        expect_exit(end, 1);
        EXPECT_EQ(end.err, line);
    }
}

// --- Each message in a single write (counted with strace; under WASI, by the
// runtime's launcher, which logs the program's fd_write calls) ---

#ifdef HELLO_WORLD_STRACE
constexpr const char* strace_path = HELLO_WORLD_STRACE;
#else
constexpr const char* strace_path = nullptr;
#endif

// The write and writev calls of one traced run, or its fd_write calls, by descriptor.
struct write_calls {
    int on_stdout = 0;
    int on_stderr = 0;
    std::size_t bytes_on_stdout = 0;  // written, as the fd_write log says
    std::size_t bytes_on_stderr = 0;
    std::string listing;  // the calls as strace or the launcher wrote them, for failure messages
};

write_calls count_write_calls(const std::string& trace_path)
{
    write_calls calls;
    std::ifstream trace(trace_path);
    for (std::string entry; std::getline(trace, entry);) {
        const std::size_t open = entry.find('(');
        const std::string_view call = std::string_view(entry).substr(0, open);
        if (open == std::string::npos || (call != "write" && call != "writev")) {
            continue;
        }
        calls.listing += entry + "\n";
        std::istringstream words(entry.substr(open + 1));
        int fd = -1;
        words >> fd;
        calls.on_stdout += fd == 1 ? 1 : 0;
        calls.on_stderr += fd == 2 ? 1 : 0;
    }
    return calls;
}

// The launcher's log: "fd_write FD IOVECS BYTES WRITTEN ERRNO" a call.
write_calls count_fd_write_calls(const std::string& log_path)
{
    write_calls calls;
    std::ifstream log(log_path);
    for (std::string entry; std::getline(log, entry);) {
        calls.listing += entry + "\n";
        std::istringstream words(entry);
        std::string call;
        int fd = -1;
        int iovecs = 0;
        std::size_t bytes = 0;
        std::size_t written = 0;
        words >> call >> fd >> iovecs >> bytes >> written;
        if (call != "fd_write") {
            continue;
        }
        calls.on_stdout += fd == 1 ? 1 : 0;
        calls.on_stderr += fd == 2 ? 1 : 0;
        calls.bytes_on_stdout += fd == 1 ? written : 0;
        calls.bytes_on_stderr += fd == 2 ? written : 0;
    }
    return calls;
}

struct single_write_case {
    const char* name;
    sink out;
    int exit_status;
    std::string out_text;
    std::string err_text;
    int stdout_calls;  // or -1: not counted
    int stderr_calls;
};

void PrintTo(const single_write_case& c, std::ostream* os)
{
    *os << c.name;
}

class single_write_test : public testing::TestWithParam<single_write_case> {};

// Why the write calls of the case's run cannot be counted here; empty when they can.
std::string uncounted_because(const single_write_case& c)
{
    if (on_windows) {
        return "strace traces Linux programs only";
    }
    if (!on_wasi && strace_path == nullptr) {
        return "strace was not found when the tests were configured (Debian package strace)";
    }
    // WASI's launcher is the runtime that counts: it logs the calls itself.
    if (const std::string others = company(); !on_wasi && !others.empty()) {
        return others + ", whose own writes strace would count";
    }
    if (c.out == sink::full_device && !has_full_device()) {
        return "this system has no full device (/dev/full)";
    }
    return {};
}

// What the logged fd_write calls wrote is what arrived: no other write took part.
void expect_logged_bytes_arrived(const write_calls& calls, const outcome& end)
{
    EXPECT_EQ(calls.bytes_on_stdout, end.out.size()) << calls.listing;
    EXPECT_EQ(calls.bytes_on_stderr, end.err.size()) << calls.listing;
}

struct counted_run {
    outcome end;
    write_calls calls;
};

// Runs the program with its write calls counted: by strace, or under WASI by
// the launcher, which logs each fd_write call.
counted_run run_counted(sink out)
{
    const std::string trace_path = make_temp_file();
    launch how;
    how.out = out;
    if (on_wasi) {
        how.launcher_options = {"--log-fd-write", trace_path};
    } else {
        how.tracer = {strace_path, "-qq", "-e", "trace=write,writev", "-e", "signal=none",
                      "-s",        "100", "-o", trace_path,           "--"};
    }
    counted_run run{run_program(how), {}};
    run.calls = on_wasi ? count_fd_write_calls(trace_path) : count_write_calls(trace_path);
    static_cast<void>(std::remove(trace_path.c_str()));
    return run;
}

TEST_P(single_write_test, goes_out_in_one_write_call)
{
    const single_write_case& c = GetParam();
    if (const std::string why = uncounted_because(c); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const auto [end, calls] = run_counted(c.out);

    expect_exit(end, c.exit_status);
    EXPECT_EQ(end.out, c.out_text);
    EXPECT_EQ(end.err, c.err_text);
    if (c.stdout_calls >= 0) {
        EXPECT_EQ(calls.on_stdout, c.stdout_calls) << calls.listing;
    }
    EXPECT_EQ(calls.on_stderr, c.stderr_calls) << calls.listing;
    if (on_wasi) {
        expect_logged_bytes_arrived(calls, end);
    }
}

INSTANTIATE_TEST_SUITE_P(single_write, single_write_test,
                         testing::Values(single_write_case{"greeting", sink::capture, 0,
                                                           std::string(greeting), "", 1, 0},
                                         single_write_case{
                                             "write_error_report", sink::full_device, 1, "",
                                             "hello_world: write error: No space left on device" +
                                                 std::string(line_end),
                                             -1, 1}),
                         [](const testing::TestParamInfo<single_write_case>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        program_command().emplace_back(argv[i]);
    }
    return RUN_ALL_TESTS();
}
