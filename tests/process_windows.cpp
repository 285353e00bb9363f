// Starts the program with CreateProcess, its standard handles given in the
// STARTUPINFO; a stream with no handle at all is given none.

#include "process.hpp"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <string>
#include <utility>

namespace {

// Under wine, the Linux path /dev/full is reachable on drive Z:.
constexpr const char* full_device_path = "Z:\\dev\\full";

// Owns one handle of the test process.
class unique_handle {
public:
    unique_handle() = default;
    explicit unique_handle(HANDLE handle)
        : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle)
    {
    }
    unique_handle(const unique_handle&) = delete;
    unique_handle& operator=(const unique_handle&) = delete;
    unique_handle(unique_handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr))
    {
    }
    unique_handle& operator=(unique_handle&& other) noexcept
    {
        reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    ~unique_handle() { reset(); }

    [[nodiscard]] HANDLE get() const { return handle_; }
    void reset(HANDLE handle = nullptr)
    {
        if (handle_ != nullptr) {
            ::CloseHandle(handle_);
        }
        handle_ = handle;
    }

private:
    HANDLE handle_ = nullptr;
};

// Handles are made uninheritable; the ones given to the program are made
// inheritable just before it starts.
unique_handle open_checked(const char* path, DWORD access, DWORD disposition)
{
    unique_handle handle(::CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle.get() == nullptr) {
        ADD_FAILURE() << "CreateFile " << path << ": error " << ::GetLastError();
    }
    return handle;
}

struct pipe_ends {
    unique_handle read;
    unique_handle write;
};

pipe_ends make_pipe()
{
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (::CreatePipe(&read, &write, nullptr, 0) == 0) {
        ADD_FAILURE() << "CreatePipe: error " << ::GetLastError();
    }
    return {unique_handle(read), unique_handle(write)};
}

std::string read_to_end(HANDLE handle)
{
    std::string data;
    std::array<char, 4096> buffer{};
    DWORD n = 0;
    while (::ReadFile(handle, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr) != 0 &&
           n > 0) {
        data.append(buffer.data(), n);
    }
    return data;  // ERROR_BROKEN_PIPE: every writer has gone
}

unique_handle open_source(source kind, pipe_ends& endless)
{
    switch (kind) {
    case source::empty:
        return open_checked("NUL", GENERIC_READ, OPEN_EXISTING);
    case source::endless:
        endless = make_pipe();
        return std::move(endless.read);
    case source::closed:
        break;
    }
    return {};
}

// What the test holds of one of the program's output streams for the run.
struct sink_state {
    pipe_ends capture;     // a captured stream's pipe, for the test to read
    std::string scratch;   // read_only's file, deleted after the run
    unique_handle server;  // disconnected's server end, open for the whole run
};

// The client end of a named pipe whose server has connected it and then
// disconnected it: a write to it fails with ERROR_PIPE_NOT_CONNECTED.
unique_handle disconnected_pipe(unique_handle& server)
{
    static unsigned serial = 0;
    const std::string name = "\\\\.\\pipe\\hello_world_test_" +
                             std::to_string(::GetCurrentProcessId()) + "_" +
                             std::to_string(++serial);
    server = unique_handle(::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND,
                                              PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr));
    if (server.get() == nullptr) {
        ADD_FAILURE() << "CreateNamedPipe " << name << ": error " << ::GetLastError();
        return {};
    }
    unique_handle client = open_checked(name.c_str(), GENERIC_WRITE, OPEN_EXISTING);
    if (::DisconnectNamedPipe(server.get()) == 0) {
        ADD_FAILURE() << "DisconnectNamedPipe " << name << ": error " << ::GetLastError();
    }
    return client;
}

// The handle that stands for a sink; none for closed.
unique_handle open_sink(sink kind, const std::string& path, sink_state& state)
{
    switch (kind) {
    case sink::capture:
        state.capture = make_pipe();
        return std::move(state.capture.write);
    case sink::full_device:
        return open_checked(full_device_path, GENERIC_WRITE, OPEN_EXISTING);
    case sink::read_only:
        state.scratch = make_temp_file();
        return open_checked(state.scratch.c_str(), GENERIC_READ, OPEN_EXISTING);
    case sink::reader_gone:
        return make_pipe().write;
    case sink::disconnected:
        return disconnected_pipe(state.server);
    case sink::file:
        return open_checked(path.c_str(), GENERIC_WRITE, TRUNCATE_EXISTING);
    case sink::append:
        return open_checked(path.c_str(), FILE_APPEND_DATA, OPEN_EXISTING);
    case sink::closed:
        break;
    }
    return {};
}

// Quotes one word so that the C runtime's parser gives it back unchanged:
// backslashes are literal except before a double quote.
std::string quoted(const std::string& word)
{
    if (!word.empty() && word.find_first_of(" \t\n\v\"") == std::string::npos) {
        return word;
    }
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, '\\');  // doubled before the closing quote
    out += '"';
    return out;
}

// An environment block: each NAME=value ends in a NUL, and the block in one more.
std::string environment_block(const std::vector<std::string>& env)
{
    std::string block;
    for (const std::string& entry : env) {
        block += entry;
        block += '\0';
    }
    if (env.empty()) {
        block += '\0';
    }
    block += '\0';
    return block;
}

void make_inheritable(HANDLE handle)
{
    if (handle != nullptr) {
        ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
}

}  // namespace

bool has_full_device()
{
    // Opened as the cases open it: wine gives no attributes for a device.
    const unique_handle device(::CreateFileA(full_device_path, GENERIC_WRITE,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return device.get() != nullptr;
}

std::string make_temp_file()
{
    std::array<char, MAX_PATH + 1> folder{};
    std::array<char, MAX_PATH + 1> path{};
    if (::GetTempPathA(static_cast<DWORD>(folder.size()), folder.data()) == 0 ||
        ::GetTempFileNameA(folder.data(), "hw", 0, path.data()) == 0) {
        ADD_FAILURE() << "GetTempFileName: error " << ::GetLastError();
    }
    return path.data();
}

outcome run_program(const launch& how)
{
    const std::vector<std::string> argv = argument_words(how);
    if (argv.empty()) {
        return {};
    }
    const std::string& file = program_command().front();
    std::string command_line;
    for (const std::string& word : argv) {
        if (!command_line.empty()) {
            command_line += ' ';
        }
        command_line += quoted(word);
    }
    std::string env;
    if (how.env) {
        env = environment_block(*how.env);
    }

    pipe_ends endless;  // its write end stays open and silent for the whole run
    sink_state out_state;
    sink_state err_state;
    const unique_handle in = open_source(how.in, endless);
    unique_handle out = open_sink(how.out, how.path, out_state);
    unique_handle err = open_sink(how.err, how.path, err_state);
    make_inheritable(in.get());
    make_inheritable(out.get());
    make_inheritable(err.get());

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.get();
    startup.hStdOutput = out.get();
    startup.hStdError = err.get();
    PROCESS_INFORMATION process{};
    const BOOL started =
        ::CreateProcessA(file.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                         how.env ? env.data() : nullptr, nullptr, &startup, &process);
    const DWORD start_error = ::GetLastError();
    // Only the program holds the write ends now, so the reads below end with it.
    out.reset();
    err.reset();
    if (started == 0) {
        ADD_FAILURE() << "CreateProcess " << file << ": error " << start_error;
        return {};
    }
    const unique_handle child(process.hProcess);
    const unique_handle thread(process.hThread);

    // Generous: the first start under wine is slow.
    constexpr DWORD timeout_ms = 60000;
    outcome result;
    if (::WaitForSingleObject(child.get(), timeout_ms) != WAIT_OBJECT_0) {
        ::TerminateProcess(child.get(), 1);
        ::WaitForSingleObject(child.get(), INFINITE);
        result.timed_out = true;
        return result;
    }
    DWORD status = 0;
    ::GetExitCodeProcess(child.get(), &status);
    result.exit_status = static_cast<int>(status);
    if (how.out == sink::capture) {
        result.out = read_to_end(out_state.capture.read.get());
    }
    if (how.err == sink::capture) {
        result.err = read_to_end(err_state.capture.read.get());
    }
    for (const sink_state* state : {&out_state, &err_state}) {
        if (!state->scratch.empty()) {
            ::DeleteFileA(state->scratch.c_str());
        }
    }
    return result;
}
