// Starts the program with fork and exec, its standard streams placed with dup2.

#include "process.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

static_assert(SIGPIPE == sigpipe, "the cases' tables name SIGPIPE by its number");

namespace {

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

// The write end of a FIFO whose only reader has opened it and closed it again.
unique_fd disconnected_fifo()
{
    std::string folder = testing::TempDir() + "hello_world_fifo_XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
        return {};
    }
    const std::string path = folder + "/fifo";
    unique_fd writer;
    if (::mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0) {
        ADD_FAILURE() << "mkfifo " << path << ": " << std::strerror(errno);
    } else {
        // Opened without blocking, the reader lets the writer's open go through.
        const unique_fd reader = open_checked(path.c_str(), O_RDONLY | O_NONBLOCK);
        writer = open_checked(path.c_str(), O_WRONLY);
        ::unlink(path.c_str());
    }
    ::rmdir(folder.c_str());
    return writer;
}

// The descriptor that stands for a source; none (-1) for closed.
unique_fd open_source(source kind, pipe_ends& endless)
{
    switch (kind) {
    case source::empty:
        return open_checked("/dev/null", O_RDONLY);
    case source::endless:
        endless = make_pipe();
        return std::move(endless.read);
    case source::closed:
        break;
    }
    return {};
}

// The descriptor that stands for a sink; none (-1) for closed. A captured
// stream's pipe stays in capture, for the test to read.
unique_fd open_sink(sink kind, const std::string& path, pipe_ends& capture)
{
    switch (kind) {
    case sink::capture:
        capture = make_pipe();
        return std::move(capture.write);
    case sink::full_device:
        return open_checked("/dev/full", O_WRONLY);
    case sink::read_only:
        return open_checked("/dev/null", O_RDONLY);
    case sink::reader_gone:
        return make_pipe().write;
    case sink::disconnected:
        return disconnected_fifo();
    case sink::file:
        return open_checked(path.c_str(), O_WRONLY | O_TRUNC);
    case sink::append:
        return open_checked(path.c_str(), O_WRONLY | O_APPEND);
    case sink::closed:
        break;
    }
    return {};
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

// In the child: arranges the streams, SIGPIPE and the data limit, then becomes the program.
[[noreturn]] void exec_child(const launch& how, int in, int out, int err, const std::string& file,
                             char* const* argp, char* const* envp)
{
    // Copy the streams above 2 first, so that placing one cannot clobber
    // another (the test's own standard streams may be closed).
    const auto lift = [](int fd) {
        return fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    };
    const int lifted_in = lift(in);
    const int lifted_out = lift(out);
    const int lifted_err = lift(err);
    place(lifted_in, STDIN_FILENO);
    place(lifted_out, STDOUT_FILENO);
    place(lifted_err, STDERR_FILENO);
    // Both the disposition and the mask of SIGPIPE pass through exec, and
    // whatever runs the tests may have changed either.
    static_cast<void>(::signal(SIGPIPE, how.ignore_sigpipe ? SIG_IGN : SIG_DFL));
    sigset_t sigpipe_only;
    sigemptyset(&sigpipe_only);
    sigaddset(&sigpipe_only, SIGPIPE);
    ::sigprocmask(SIG_UNBLOCK, &sigpipe_only, nullptr);
    constexpr int exec_failed = 127;  // as a shell reports a command it cannot run
    if (how.data_limit) {
        // Set here, not in the test process: it binds the new image from its start.
        const rlimit limit{*how.data_limit, *how.data_limit};
        if (::setrlimit(RLIMIT_DATA, &limit) != 0) {
            ::_exit(exec_failed);
        }
    }
    ::execvpe(file.c_str(), argp, envp);
    ::_exit(exec_failed);
}

}  // namespace

bool has_full_device()
{
    return ::access("/dev/full", W_OK) == 0;
}

std::string make_temp_file()
{
    std::string path = testing::TempDir() + "hello_world_output_XXXXXX";
    const unique_fd fd(::mkstemp(path.data()));
    if (fd.get() < 0) {
        ADD_FAILURE() << "mkstemp: " << std::strerror(errno);
    }
    return path;
}

outcome run_program(const launch& how)
{
    std::vector<std::string> argv = argument_words(how);
    if (argv.empty()) {
        return {};
    }
    const std::string& file = how.tracer.empty() ? program_command().front() : how.tracer.front();
    std::vector<std::string> envv = how.env ? *how.env : inherited_environment();
    const std::vector<char*> argp = c_strings(argv);
    const std::vector<char*> envp = c_strings(envv);

    pipe_ends endless;  // its write end stays open and silent for the whole run
    pipe_ends out_pipe;
    pipe_ends err_pipe;
    const unique_fd in = open_source(how.in, endless);
    unique_fd out = open_sink(how.out, how.path, out_pipe);
    unique_fd err = open_sink(how.err, how.path, err_pipe);

    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return {};
    }
    if (pid == 0) {
        exec_child(how, in.get(), out.get(), err.get(), file, argp.data(), envp.data());
    }
    // Only the child holds the write ends now, so the reads below end with it.
    out.reset();
    err.reset();

    // Generous: a launcher such as valgrind or an emulator makes each start slow.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    outcome result;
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
        // nanosleep, not std::this_thread: the C++ library may be built without threads.
        const timespec millisecond{0, 1000000};
        ::nanosleep(&millisecond, nullptr);
    }
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    if (how.out == sink::capture) {
        result.out = read_to_end(out_pipe.read.get());
    }
    if (how.err == sink::capture) {
        result.err = read_to_end(err_pipe.read.get());
    }
    return result;
}
