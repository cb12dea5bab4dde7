// A program started without arguments, and what /proc tells about it while it runs.
#pragma once

#include <sys/types.h>

#include <string>

namespace startup {

struct ChildProcess {
    pid_t pid = 0;
    int pidfd = -1;  // readable once the program has ended
};

ChildProcess startProgram(const std::string& path);
// Ends the program (SIGTERM, SIGKILL after three seconds) and reaps it.
void endProgram(const ChildProcess& child);

// What the program's threads have run so far.
double cpuMs(pid_t pid);
// The peak resident memory (VmHWM).
double peakMiB(pid_t pid);

}  // namespace startup
