#pragma once

// Runs the baker's commands: each task a list of programs run one after another with their output in a log, the
// tasks spread over the machine's cores, with a line of progress as each ends.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace peakhaven::bake {

using Command = std::vector<std::string>;

struct Task {
    std::string title;
    std::filesystem::path directory;  // where its programs run
    std::vector<Command> commands;
    std::filesystem::path log;
    std::function<void()> done;  // called on the runner's thread after every command succeeded
};

// Runs the tasks `jobs` at a time. Returns the number that failed; a failure prints the end of its log.
int runTasks(std::vector<Task>& tasks, int jobs, const std::string& phase);

}  // namespace peakhaven::bake
