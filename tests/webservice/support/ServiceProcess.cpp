/*
 * Runs the service executable as a child process and gives tests its output, exit code and
 * address. Spawn starts the child with both output streams on one pipe, ReadOutput collects text
 * from it, and Wait turns the child's end into a number. RunServiceToEnd chains these for runs
 * that end by themselves. A ServiceProcess instead reads until the service announces its address
 * and keeps the child until Terminate, which the destructor also calls. Whoever calls Spawn has to
 * close the pipe and wait for the child.
 */
#include "ServiceProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace Fernix::WebService::Testing {

namespace {

struct Spawned {
    int pid;
    int output; // the child's stdout and stderr, merged
};

Spawned Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int pipeEnds[2];
    // Close-on-exec keeps both original ends out of this child and later ones; the copies made by
    // dup2 below stay open. A stray write end in another child would keep the reader from ever
    // seeing the end of the output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<std::string> all{FERNIX_WEBSERVICE_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of `all`, so that vector must be complete before this loop and
    // must outlive the spawn. The same goes for variables and envp.
    for (auto& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The given variables go ahead of the inherited ones, so a lookup from the front finds them
    // first when a name occurs twice.
    std::vector<std::string> variables(environment);
    for (char** entry = environ; *entry; ++entry) variables.emplace_back(*entry);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    // Returns the error number instead of setting errno, hence strerror(failed) below.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or reading would not end when the child exits.
    close(pipeEnds[1]);
    if (failed) {
        close(pipeEnds[0]);
        throw std::runtime_error(std::string("Cannot start the service: ") + std::strerror(failed));
    }
    return {pid, pipeEnds[0]};
}

// Reads until `until` appears (or the end), for at most ten seconds.
std::string ReadOutput(int fd, const std::string& until) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // Also waits for the line break after the marker, since a read may stop in the middle of
        // the line. With an empty marker, only the end of the output or the deadline stops the
        // loop.
        if (!until.empty() && text.find(until) != std::string::npos && text.find('\n', text.find(until)) != std::string::npos)
            break;
        pollfd ready{fd, POLLIN, 0};
        // Waits in steps of 100 ms so that a silent child can't hold the loop past the deadline.
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

int Wait(int pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    // Follows the shell's convention for a child ended by a signal: SIGKILL, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

ProcessResult RunServiceToEnd(const std::vector<std::string>& arguments) {
    const Spawned child = Spawn(arguments, {});
    ProcessResult result;
    // Reading comes before waiting, because a child that fills the pipe blocks until someone reads
    // and would never exit.
    result.standardError = ReadOutput(child.output, "");
    close(child.output);
    result.exitCode = Wait(child.pid);
    return result;
}

ServiceProcess::ServiceProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    const Spawned child = Spawn(arguments, environment);
    m_pid = child.pid;
    m_output = child.output;
    const std::string marker = "listening on ";
    const std::string output = ReadOutput(m_output, marker);
    const auto at = output.find(marker);
    if (at == std::string::npos) {
        // A constructor that throws gets no destructor call, so the child has to be stopped and
        // its pipe closed here.
        Terminate();
        throw std::runtime_error("The service did not start: " + output);
    }
    const auto start = at + marker.size();
    const auto api = output.find("/api/", start);
    m_origin = output.substr(start, api - start);
}

ServiceProcess::~ServiceProcess() { Terminate(); }

int ServiceProcess::Terminate() {
    // Makes a second call harmless, such as the destructor's after a test has already stopped the
    // service.
    if (m_pid < 0) return -1;
    kill(m_pid, SIGTERM);
    const int code = Wait(m_pid);
    m_pid = -1;
    // Closed only after the child has ended, so that whatever it prints while stopping still has a
    // reader's end to go to.
    close(m_output);
    return code;
}

} // namespace Fernix::WebService::Testing
