/*
 * Starts up to `jobs` worker threads that draw tasks from one shared list and run the programs of
 * a task one after another as child processes. A worker empties the task's log, lets the programs
 * append to it, and stops at the first that fails. Progress lines, counts and `done` callbacks
 * pass under one mutex. The caller's thread blocks until all the workers have joined, then gets
 * the number of failed tasks.
 */
#include "bake/run.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

extern char** environ;

namespace peakhaven::bake {

namespace fs = std::filesystem;

namespace {

// Runs one program with its output appended to `log`; true when it exits with status 0.
bool runOne(const Command& command, const fs::path& directory, const fs::path& log) {
    {
        // The inner scope closes this stream, and so flushes it, before the child opens the same
        // file; the command line therefore stands above its output.
        std::ofstream header(log, std::ios::app);
        header << "$";
        for (const std::string& word : command) header << ' ' << word;
        header << '\n';
    }
    // The pointers reach into the strings of `command`, which must stay unchanged until the spawn
    // returns. The list must end in a null pointer.
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child carries these actions out in the order they are added: stderr copies a stdout that
    // already leads to the log, and a relative log path is opened before the change of directory.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (error != 0) {
        std::ofstream(log, std::ios::app) << "cannot start " << command.front() << ": " << std::strerror(error) << '\n';
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string tail(const fs::path& log, int lines) {
    std::ifstream in(log);
    std::vector<std::string> last;
    for (std::string line; std::getline(in, line);) {
        last.push_back(line);
        if (static_cast<int>(last.size()) > lines) last.erase(last.begin());
    }
    std::string text;
    for (const std::string& line : last) text += "    " + line + '\n';
    return text;
}

}  // namespace

int runTasks(std::vector<Task>& tasks, int jobs, const std::string& phase) {
    if (tasks.empty()) return 0;
    std::atomic<std::size_t> next = 0;
    std::mutex report;
    int finished = 0;
    int failed = 0;
    auto work = [&] {
        // The atomic increment hands an index to one worker alone.
        for (std::size_t index = next++; index < tasks.size(); index = next++) {
            Task& task = tasks[index];
            fs::create_directories(task.log.parent_path());
            std::ofstream(task.log, std::ios::trunc).flush();
            const auto start = std::chrono::steady_clock::now();
            bool ok = true;
            for (const Command& command : task.commands) {
                if (!(ok = runOne(command, task.directory, task.log))) break;
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Held through `done` too, so callbacks of different tasks do not overlap.
            std::lock_guard lock(report);
            ++finished;
            if (ok && task.done) task.done();
            if (ok) {
                fmt::print("[{} {}/{}] {} ({:.1f} s)\n", phase, finished, tasks.size(), task.title, seconds);
            } else {
                ++failed;
                fmt::print(stderr, "[{} {}/{}] FAILED {}; its log {}:\n{}", phase, finished, tasks.size(), task.title,
                           task.log.string(), tail(task.log, 12));
            }
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> workers;
    // At least one worker and no more than there are tasks: 8 jobs for 3 tasks start 3 threads, 0
    // jobs start 1.
    const int count = std::max(1, std::min<int>(jobs, static_cast<int>(tasks.size())));
    for (int i = 0; i < count; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    return failed;
}

}  // namespace peakhaven::bake
