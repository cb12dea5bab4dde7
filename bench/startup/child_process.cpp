/*
 * Starts a program as a child with fork and execv, keeps a pidfd for it so that its end can be
 * polled, and later ends and reaps it. While it runs, two readers take its threads' CPU time and
 * its peak resident memory from /proc. Failures of the parent's own system calls go through fail,
 * which throws.
 */
#include "bench/startup/child_process.hpp"

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "bench/startup/measurement.hpp"

namespace startup {

ChildProcess startProgram(const std::string& path) {
    const pid_t pid = fork();
    if (pid < 0) {
        fail(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        execv(path.c_str(), argv);
        std::perror(path.c_str());
        // Reached only in the child when execv failed: the error is printed and _exit ends the
        // child with 127 without flushing the stdio buffers it copied from the parent.
        _exit(127);
    }
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    // Without a pidfd the child is killed and reaped before the throw, so no process or zombie is
    // left behind.
    if (pidfd < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(std::string("pidfd_open: ") + std::strerror(errno));
    }
    return {pid, pidfd};
}

void endProgram(const ChildProcess& child) {
    kill(child.pid, SIGTERM);
    pollfd fd{child.pidfd, POLLIN, 0};
    if (poll(&fd, 1, 3000) <= 0) {
        kill(child.pid, SIGKILL);
    }
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.pidfd);
}

// The kernel counts nanoseconds, per thread.
double cpuMs(pid_t pid) {
    double total = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        // The first field of schedstat is the thread's time on the CPU in nanoseconds, so 2500000
        // adds 2.5 ms; a thread that ended meanwhile gives no number and adds nothing.
        if (schedstat >> nanoseconds) {
            total += nanoseconds / 1e6;
        }
    }
    return total;
}

double peakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            // A line such as "VmHWM:   51200 kB" gives 50.0 MiB: stod skips the leading blanks and
            // stops at " kB".
            return std::stod(line.substr(6)) / 1024.0;  // the kernel writes kB
        }
    }
    fail("no VmHWM for process " + std::to_string(pid));
}

}  // namespace startup
