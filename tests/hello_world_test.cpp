// Runs the built program with its standard streams arranged for each case and
// checks the bytes it wrote, what it said on standard error and how it ended.
//
// Usage: hello_world_test [gtest options] [launcher words...] path/to/hello_world
// The words after the gtest options start the program; a launcher such as
// valgrind may come before its path.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view greeting = "hello world";

std::vector<std::string>& program_command()
{
    static std::vector<std::string> command;
    return command;
}

// Owns one file descriptor of the test process.
class unique_fd {
public:
    unique_fd() = default;
    explicit unique_fd(int fd) : fd_(fd) {}
    unique_fd(const unique_fd&) = delete;
    unique_fd& operator=(const unique_fd&) = delete;
    unique_fd(unique_fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    unique_fd& operator=(unique_fd&& other) noexcept
    {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    ~unique_fd() { reset(); }

    [[nodiscard]] int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

unique_fd open_checked(const char* path, int flags)
{
    unique_fd fd(::open(path, flags | O_CLOEXEC));
    if (fd.get() < 0) {
        ADD_FAILURE() << "open " << path << ": " << std::strerror(errno);
    }
    return fd;
}

struct pipe_ends {
    unique_fd read;
    unique_fd write;
};

pipe_ends make_pipe()
{
    std::array<int, 2> fds{-1, -1};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2: " << std::strerror(errno);
    }
    return {unique_fd(fds[0]), unique_fd(fds[1])};
}

std::string read_to_end(int fd)
{
    constexpr std::size_t chunk = 4096;
    std::string data;
    std::array<char, chunk> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n > 0) {
            data.append(buffer.data(), static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return data;
        }
    }
}

std::vector<std::string> inherited_environment()
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        env.emplace_back(*entry);
    }
    return env;
}

// How one run of the program is started. A stream descriptor of -1 leaves
// that standard stream closed in the child.
struct launch {
    std::vector<std::string> args;
    std::optional<std::vector<std::string>> env;  // none: the test's own
    std::string argv0 = "hello_world";
    int in = -1;
    int out = -1;
    int err = -1;
    bool ignore_sigpipe = false;
};

struct ending {
    bool timed_out = false;
    int exit_status = -1;  // when it exited
    int signal = 0;        // when a signal ended it
};

std::vector<char*> c_strings(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Puts a descriptor on a standard stream number in the child, or closes it.
void place(int wanted, int target)
{
    if (wanted < 0) {
        ::close(target);
    } else {
        ::dup2(wanted, target);
    }
}

ending run_program(const launch& how)
{
    const std::vector<std::string>& command = program_command();
    if (command.empty()) {
        ADD_FAILURE() << "no program given on the command line";
        return {};
    }
    std::vector<std::string> argv = command;
    if (argv.size() == 1) {
        argv.front() = how.argv0;
    }
    argv.insert(argv.end(), how.args.begin(), how.args.end());
    std::vector<std::string> envv = how.env ? *how.env : inherited_environment();
    std::vector<char*> argp = c_strings(argv);
    std::vector<char*> envp = c_strings(envv);
    const std::string& file = command.front();

    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return {};
    }
    if (pid == 0) {
        // Copy the streams above 2 first, so that placing one cannot clobber
        // another (the test's own standard streams may be closed).
        const auto lift = [](int fd) {
            return fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        };
        const int in = lift(how.in);
        const int out = lift(how.out);
        const int err = lift(how.err);
        place(in, STDIN_FILENO);
        place(out, STDOUT_FILENO);
        place(err, STDERR_FILENO);
        // Both the disposition and the mask of SIGPIPE pass through exec, and
        // whatever runs the tests may have changed either.
        static_cast<void>(::signal(SIGPIPE, how.ignore_sigpipe ? SIG_IGN : SIG_DFL));
        sigset_t sigpipe_only;
        sigemptyset(&sigpipe_only);
        sigaddset(&sigpipe_only, SIGPIPE);
        ::sigprocmask(SIG_UNBLOCK, &sigpipe_only, nullptr);
        ::execvpe(file.c_str(), argp.data(), envp.data());
        constexpr int exec_failed = 127;  // as a shell reports a command it cannot run
        ::_exit(exec_failed);
    }

    // Generous: a launcher such as valgrind makes each start slow.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    ending result;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            result.timed_out = true;
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

// What a run wrote to pipes on its standard output and standard error.
struct captured {
    ending end;
    std::string out;
    std::string err;
};

captured run_captured(launch how)
{
    pipe_ends out = make_pipe();
    pipe_ends err = make_pipe();
    how.out = out.write.get();
    how.err = err.write.get();
    captured result;
    result.end = run_program(how);
    out.write.reset();
    err.write.reset();
    result.out = read_to_end(out.read.get());
    result.err = read_to_end(err.read.get());
    return result;
}

void expect_exit(const ending& end, int status)
{
    EXPECT_FALSE(end.timed_out) << "the program did not end";
    EXPECT_EQ(end.signal, 0) << "the program was ended by a signal";
    EXPECT_EQ(end.exit_status, status);
}

// --- Whatever the arguments, environment and standard input: the greeting ---

enum class input { empty, closed, endless };

struct invocation_case {
    const char* name;
    std::vector<std::string> args;
    std::optional<std::vector<std::string>> env;
    std::string argv0 = "hello_world";
    input in = input::empty;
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

    unique_fd in;
    pipe_ends endless;  // the write end stays open and silent for the whole run
    switch (c.in) {
    case input::empty:
        in = open_checked("/dev/null", O_RDONLY);
        how.in = in.get();
        break;
    case input::closed:
        break;
    case input::endless:
        endless = make_pipe();
        how.in = endless.read.get();
        break;
    }

    const captured run = run_captured(how);
    expect_exit(run.end, 0);
    EXPECT_EQ(run.out, greeting);
    EXPECT_EQ(run.out.size(), 11U);
    EXPECT_EQ(run.err, "");
}

std::vector<std::string> many_arguments()
{
    constexpr int count = 5000;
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
        invocation_case{"stdin_closed", {}, std::nullopt, "hello_world", input::closed},
        invocation_case{"stdin_never_ends", {}, std::nullopt, "hello_world", input::endless}),
    [](const testing::TestParamInfo<invocation_case>& param) {
        return std::string(param.param.name);
    });

// --- Standard output on a regular file ---

class file_output_test : public testing::Test {
protected:
    void SetUp() override
    {
        path_ = testing::TempDir() + "hello_world_output_XXXXXX";
        unique_fd fd(::mkstemp(path_.data()));
        ASSERT_GE(fd.get(), 0) << "mkstemp: " << std::strerror(errno);
    }
    void TearDown() override { ::unlink(path_.c_str()); }

    // Runs the program with standard output on the file opened with these flags.
    void run_into_file(int flags)
    {
        unique_fd in = open_checked("/dev/null", O_RDONLY);
        unique_fd out = open_checked(path_.c_str(), O_WRONLY | flags);
        pipe_ends err = make_pipe();
        launch how;
        how.in = in.get();
        how.out = out.get();
        how.err = err.write.get();
        expect_exit(run_program(how), 0);
        err.write.reset();
        EXPECT_EQ(read_to_end(err.read.get()), "");
    }

    std::string contents()
    {
        unique_fd fd = open_checked(path_.c_str(), O_RDONLY);
        return read_to_end(fd.get());
    }

private:
    std::string path_;
};

TEST_F(file_output_test, file_holds_exactly_the_eleven_bytes)
{
    run_into_file(O_TRUNC);
    EXPECT_EQ(contents(), std::string("\x68\x65\x6c\x6c\x6f\x20\x77\x6f\x72\x6c\x64"));
}

TEST_F(file_output_test, two_appending_runs_give_the_greeting_twice)
{
    run_into_file(O_APPEND);
    run_into_file(O_APPEND);
    EXPECT_EQ(contents(), std::string(greeting) + std::string(greeting));
    EXPECT_EQ(contents().size(), 22U);
}

// --- A greeting that cannot be written ---

enum class sink { capture, closed, full_device, read_only, reader_gone };

struct failure_case {
    const char* name;
    sink out;
    sink err;
    bool ignore_sigpipe;
    int exit_status;      // expected, when no signal is
    int signal;           // expected signal, or 0
    const char* message;  // expected on standard error, when it is captured
};

void PrintTo(const failure_case& c, std::ostream* os)
{
    *os << c.name;
}

class write_failure_test : public testing::TestWithParam<failure_case> {};

// Opens what a sink stands for; the pipe's read end is dropped at once for
// reader_gone. Leaves fd at -1 for closed and capture.
unique_fd open_sink(sink kind)
{
    switch (kind) {
    case sink::full_device:
        return open_checked("/dev/full", O_WRONLY);
    case sink::read_only:
        return open_checked("/dev/null", O_RDONLY);
    case sink::reader_gone:
        return make_pipe().write;
    case sink::capture:
    case sink::closed:
        break;
    }
    return {};
}

TEST_P(write_failure_test, is_reported_and_never_passes_as_success)
{
    const failure_case& c = GetParam();
    unique_fd in = open_checked("/dev/null", O_RDONLY);
    unique_fd out = open_sink(c.out);
    unique_fd err = open_sink(c.err);
    pipe_ends err_pipe = make_pipe();
    launch how;
    how.in = in.get();
    how.out = out.get();
    how.err = c.err == sink::capture ? err_pipe.write.get() : err.get();
    how.ignore_sigpipe = c.ignore_sigpipe;

    const ending end = run_program(how);
    err_pipe.write.reset();
    const std::string said = read_to_end(err_pipe.read.get());

    EXPECT_FALSE(end.timed_out) << "the program did not end";
    if (c.signal != 0) {
        EXPECT_EQ(end.signal, c.signal);
    } else {
        expect_exit(end, c.exit_status);
    }
    if (c.err == sink::capture) {
        EXPECT_EQ(said, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    failure, write_failure_test,
    testing::Values(failure_case{"full_device", sink::full_device, sink::capture, false, 1, 0,
                                 "hello_world: write error: No space left on device\n"},
                    failure_case{"stdout_closed", sink::closed, sink::capture, false, 1, 0,
                                 "hello_world: write error: Bad file descriptor\n"},
                    failure_case{"stdout_read_only", sink::read_only, sink::capture, false, 1, 0,
                                 "hello_world: write error: Bad file descriptor\n"},
                    failure_case{"reader_gone_sigpipe_ignored", sink::reader_gone, sink::capture,
                                 true, 1, 0, "hello_world: write error: Broken pipe\n"},
                    failure_case{"reader_gone_sigpipe_default", sink::reader_gone, sink::capture,
                                 false, -1, SIGPIPE, ""},
                    failure_case{"stderr_full_too", sink::full_device, sink::full_device, false, 1,
                                 0, ""},
                    failure_case{"stderr_closed_too", sink::closed, sink::closed, false, 1, 0, ""},
                    failure_case{"stderr_reader_gone_sigpipe_ignored", sink::full_device,
                                 sink::reader_gone, true, 1, 0, ""},
                    failure_case{"stderr_reader_gone_sigpipe_default", sink::full_device,
                                 sink::reader_gone, false, -1, SIGPIPE, ""}),
    [](const testing::TestParamInfo<failure_case>& param) {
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
