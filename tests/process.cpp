// What both platforms' ways of starting the program share.

#include "process.hpp"

#include <gtest/gtest.h>

#include <iterator>

// Holds the one command that main fills before the tests run, and builds each run's argument words
// around its last word, the program's path.
std::vector<std::string>& program_command()
{
    static std::vector<std::string> command;
    return command;
}

std::vector<std::string> argument_words(const launch& how)
{
    const std::vector<std::string>& command = program_command();
    if (command.empty()) {
        ADD_FAILURE() << "no program given on the command line";
        return {};
    }
    std::vector<std::string> argv = how.tracer;
    argv.insert(argv.end(), command.begin(), std::prev(command.end()));
    argv.insert(argv.end(), how.launcher_options.begin(), how.launcher_options.end());
    argv.push_back(command.back());
    // Only the path is present, so argv0 may replace it: run_program takes the file to execute
    // from program_command(). After a tracer or launcher the path must stay, as that is what they
    // start.
    if (argv.size() == 1) {
        argv.front() = how.argv0;
    }
    argv.insert(argv.end(), how.args.begin(), how.args.end());
    return argv;
}

bool under_launcher()
{
    return program_command().size() > 1;
}
