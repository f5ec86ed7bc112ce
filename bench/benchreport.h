#pragma once

// How the start-up probes tell the harness when they reached a point: one
// line "<name> <CLOCK_MONOTONIC nanoseconds>" written to the file descriptor
// named by ZEPUWWL_BENCH_FD (stderr when unset). The harness reads the clock
// just before it starts the process, so every point is a time since start.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace bench {

inline long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

inline void ReportPoint(const char *name, long long ns = MonotonicNs())
{
    const char *fdText = std::getenv("ZEPUWWL_BENCH_FD");
    const int fd = fdText ? std::atoi(fdText) : 2;
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %lld\n", name, ns);
    if (length > 0 && write(fd, line, static_cast<size_t>(length)) < 0)
        _exit(3);
}

}  // namespace bench
