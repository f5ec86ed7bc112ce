// Times the start-up of several programs against the first one, alternating
// them run after run so that every program sees the same machine: the time
// from process start to the first window shown (reported by the preloaded
// hook, see shownhook.cpp) and the peak resident memory (ru_maxrss of
// wait4). Prints medians as Markdown tables.
//
// Usage: zepuwwl_bench_startup --hook=LIB [--runs=N] [--warmup=N]
//            [--timeout=SECONDS] [--points] [--raw=FILE] CASE...
// CASE is "name=[VAR=value ...] program arg...", split at spaces: leading
// words with "=" set variables of that program's environment. The first case
// is the baseline of the ratios. Each round runs every case once, starting with a
// different case each round. --points adds a table of every point a program
// reported (ms since start), for the probe's pieces.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Reads the same system-wide clock the hook uses, so the child's reported times can be subtracted
// from the start read here.
long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One program to time, parsed from a CASE argument.
struct Case {
    std::string name;
    std::vector<std::string> environment;  // VAR=value
    std::vector<std::string> argv;
};

// One start of one case; ok only when a "shown" point arrived before the deadline.
struct Run {
    bool ok = false;
    std::string failure;
    std::map<std::string, double> pointsMs;  // since the clock read before fork
    double peakMiB = 0;
};

// Defaults: 30 counted rounds after 2 warm-up rounds, and a 30-second limit per run.
struct Settings {
    std::string hook;
    int runs = 30;
    int warmup = 2;
    int timeoutSeconds = 30;
    bool points = false;
    std::string rawFile;
    std::vector<Case> cases;
};

// Forks and runs the case with the hook preloaded and its points routed to fd 3. It collects the
// point lines until the pipe ends or the deadline passes, then reaps the child with wait4 to get
// its peak memory.
Run RunOnce(const Case &c, const Settings &settings)
{
    Run run;
    int fds[2];
    // Both pipe ends close on exec, so the program keeps only the copy at fd 3 and never holds the
    // read end itself.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        run.failure = "pipe failed";
        return run;
    }
    // The pointers point into c.argv, which stays alive until execv has copied them.
    std::vector<char *> argv;
    for (const std::string &arg : c.argv)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    // The hook comes first, and any existing LD_PRELOAD list is kept after a ':'.
    std::string preload = settings.hook;
    if (const char *old = std::getenv("LD_PRELOAD"); old && *old)
        preload += std::string(":") + old;

    // Read just before fork, so every point includes the time spent on fork and exec.
    const long long start = MonotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        // fd 3 carries the points; dup2 leaves it open across exec.
        dup2(fds[1], 3);
        // stdin and stdout go to /dev/null so the program neither reads the terminal nor writes
        // into the tables; stderr goes there too unless ZEPUWWL_BENCH_VERBOSE is set.
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        if (!std::getenv("ZEPUWWL_BENCH_VERBOSE"))
            dup2(devnull, 2);
        setenv("ZEPUWWL_BENCH_FD", "3", 1);
        setenv("LD_PRELOAD", preload.c_str(), 1);
        // Set last, so a case's own variables override even LD_PRELOAD or ZEPUWWL_BENCH_FD. Every
        // word here contains '=', as parsing requires; "QT_QPA_PLATFORM=offscreen" sets
        // QT_QPA_PLATFORM to offscreen.
        for (const std::string &assignment : c.environment) {
            const size_t eq = assignment.find('=');
            setenv(assignment.substr(0, eq).c_str(), assignment.substr(eq + 1).c_str(), 1);
        }
        execv(argv[0], argv.data());
        // Exit status 127 means exec failed; it is reported below as "could not be started".
        _exit(127);
    }
    // The parent must drop its own write end, or read would never see end of file. It is closed
    // before the fork check so that both paths release it.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        run.failure = "fork failed";
        return run;
    }

    std::string text;
    const long long deadline = start + settings.timeoutSeconds * 1000000000LL;
    bool timedOut = false;
    for (;;) {
        const long long left = deadline - MonotonicNs();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // The timeout is rounded up by one millisecond so it is never 0 while time remains: 1.5 ms
        // left gives 1 + 1 = 2 ms.
        const int ready = poll(&p, 1, static_cast<int>(left / 1000000 + 1));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll timeout just loops; the deadline check at the top ends the wait.
        if (ready <= 0)
            continue;
        char buffer[512];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;  // the program has ended (or exec'd nothing)
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    // The child is killed only after a timeout; otherwise it has closed fd 3 and is ending by
    // itself.
    if (timedOut)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills its resource usage; it is retried when a signal interrupts
    // it.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }

    std::istringstream lines(text);
    std::string name;
    long long ns = 0;
    // Each line is "name ns", and a repeated name keeps its last value. For example, ns − start =
    // 412,345,678 gives 412.35 ms.
    while (lines >> name >> ns)
        run.pointsMs[name] = static_cast<double>(ns - start) / 1e6;
    // For example, 102400 KiB gives 100 MiB.
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    // A timeout counts as a failure even when "shown" had arrived before it.
    if (timedOut)
        run.failure = "timed out";
    else if (!run.pointsMs.count("shown"))
        run.failure = "ended without showing a window ("
                      + (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                             : "exit status " + std::to_string(WEXITSTATUS(status)))
                      + (WIFEXITED(status) && WEXITSTATUS(status) == 127 ? ", could not be started" : "") + ")";
    else
        run.ok = true;
    return run;
}

// Works on a copy, so the caller's order is untouched; an empty set gives NaN, which prints as
// "nan". For example, {3, 1, 2, 4} gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Interpolates linearly between sorted neighbours: q = 0.25 over 30 values gives at = 7.25, so the
// result is values[7] + 0.25 × (values[8] − values[7]). high is clamped so that q = 1 stays in
// range.
double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const size_t low = static_cast<size_t>(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

bool ParseArgs(int argc, char *argv[], Settings &settings)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Returns a pointer into argv[i] just past key when the argument starts with key, so the
        // text outlives arg.
        auto value = [&](const char *key) -> const char * {
            const size_t length = std::strlen(key);
            return arg.compare(0, length, key) == 0 ? argv[i] + length : nullptr;
        };
        if (const char *v = value("--hook="))
            settings.hook = v;
        else if (const char *v = value("--runs="))
            settings.runs = std::atoi(v);
        else if (const char *v = value("--warmup="))
            settings.warmup = std::atoi(v);
        else if (const char *v = value("--timeout="))
            settings.timeoutSeconds = std::atoi(v);
        else if (const char *v = value("--raw="))
            settings.rawFile = v;
        else if (arg == "--points")
            settings.points = true;
        else if (arg.compare(0, 2, "--") == 0) {
            std::fprintf(stderr, "zepuwwl_bench_startup: unknown option %s\n", argv[i]);
            return false;
        } else {
            const size_t eq = arg.find('=');
            // A case must have a non-empty name before its '='.
            if (eq == std::string::npos || eq == 0) {
                std::fprintf(stderr, "zepuwwl_bench_startup: a case is name=program arg..., not %s\n", argv[i]);
                return false;
            }
            Case c{arg.substr(0, eq), {}, {}};
            std::istringstream words(arg.substr(eq + 1));
            for (std::string word; words >> word;) {
                const size_t wordEq = word.find('=');
                // Leading words with '=' after their first character become environment settings,
                // unless they start with '/'. The first other word is the program, and every word
                // after it is an argument even if it has '='. So "qt=QT_QPA_PLATFORM=xcb
                // /usr/bin/prog --x=1" sets QT_QPA_PLATFORM=xcb and runs /usr/bin/prog --x=1. No
                // word can contain a space.
                if (c.argv.empty() && wordEq != std::string::npos && wordEq > 0 && word[0] != '/')
                    c.environment.push_back(word);
                else
                    c.argv.push_back(word);
            }
            // A case made only of settings is refused without a message.
            if (c.argv.empty())
                return false;
            settings.cases.push_back(c);
        }
    }
    // atoi gives 0 for text that is not a number, so a bad --runs is caught here as runs < 1.
    if (settings.hook.empty() || settings.cases.empty() || settings.runs < 1) {
        std::fprintf(stderr, "usage: zepuwwl_bench_startup --hook=LIB [--runs=N] [--warmup=N] [--timeout=S] "
                             "[--points] [--raw=FILE] name=[VAR=value...] program... ...\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    Settings settings;
    if (!ParseArgs(argc, argv, settings))
        return 2;

    const size_t count = settings.cases.size();
    std::vector<std::vector<Run>> results(count);
    // The raw CSV gets one line per run, warm-ups and failures included; if the file cannot be
    // opened, nothing is written to it.
    FILE *raw = settings.rawFile.empty() ? nullptr : std::fopen(settings.rawFile.c_str(), "w");
    if (raw)
        std::fprintf(raw, "round,case,ok,shown_ms,peak_mib\n");
    int failures = 0;
    for (int round = 0; round < settings.warmup + settings.runs; ++round) {
        for (size_t k = 0; k < count; ++k) {
            // Round r starts with case r mod count. With 3 cases the order is 0,1,2, then 1,2,0,
            // then 2,0,1, so over count rounds each case runs once in each position.
            const size_t index = (static_cast<size_t>(round) + k) % count;
            const Case &c = settings.cases[index];
            Run run = RunOnce(c, settings);
            if (!run.ok) {
                ++failures;
                std::fprintf(stderr, "%s, round %d: %s\n", c.name.c_str(), round, run.failure.c_str());
            }
            if (raw)
                std::fprintf(raw, "%d,%s,%d,%.3f,%.2f\n", round, c.name.c_str(), run.ok ? 1 : 0,
                             run.ok ? run.pointsMs["shown"] : NAN, run.peakMiB);
            // Warm-up and failed runs are left out of the medians, so the counts in the table can
            // differ between cases.
            if (round >= settings.warmup && run.ok)
                results[index].push_back(std::move(run));
        }
    }
    if (raw)
        std::fclose(raw);

    auto column = [&](size_t index, auto get) {
        std::vector<double> values;
        for (const Run &run : results[index])
            values.push_back(get(run));
        return values;
    };
    // at() finds "shown" in every kept run, because only ok runs are kept and ok requires that
    // point.
    auto shown = [](const Run &run) { return run.pointsMs.at("shown"); };
    auto peak = [](const Run &run) { return run.peakMiB; };
    // If the baseline has no counted run, its medians are NaN and every ratio prints as nan.
    const double baseShown = Median(column(0, shown));
    const double basePeak = Median(column(0, peak));

    std::printf("| program | runs | start-up to window shown, ms (median) | middle half, ms | × %s "
                "| peak memory, MiB (median) | × %s |\n",
                settings.cases[0].name.c_str(), settings.cases[0].name.c_str());
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (size_t i = 0; i < count; ++i) {
        const auto times = column(i, shown);
        const auto peaks = column(i, peak);
        // The middle half runs from the first to the third quartile. A ratio of 1.50 means, for
        // example, 180 ms against a baseline of 120 ms.
        std::printf("| %s | %zu | %.1f | %.1f–%.1f | %.2f | %.1f | %.2f |\n", settings.cases[i].name.c_str(),
                    results[i].size(), Median(times), Quantile(times, 0.25), Quantile(times, 0.75),
                    Median(times) / baseShown, Median(peaks), Median(peaks) / basePeak);
    }

    if (settings.points) {
        std::printf("\nPoints reached, ms since process start (median):\n\n");
        for (size_t i = 0; i < count; ++i) {
            if (results[i].empty())
                continue;
            // In the order reached, by their median.
            std::vector<std::pair<double, std::string>> ordered;
            // The point names are taken from the case's first counted run; in any other run that
            // lacks a point, it counts as NaN.
            for (const auto &[name, ms] : results[i].front().pointsMs)
                ordered.push_back({Median(column(i, [&](const Run &run) {
                                       auto it = run.pointsMs.find(name);
                                       return it == run.pointsMs.end() ? NAN : it->second;
                                   })),
                                   name});
            // The pairs sort by median time, so the points are listed in the order they were
            // reached.
            std::sort(ordered.begin(), ordered.end());
            std::printf("- %s:", settings.cases[i].name.c_str());
            // Each point shows its time and its gap from the point before, with the first gap
            // counted from process start: "app 40.0 (+40.0); shown 120.0 (+80.0);".
            double previous = 0;
            for (const auto &[ms, name] : ordered) {
                std::printf(" %s %.1f (+%.1f);", name.c_str(), ms, ms - previous);
                previous = ms;
            }
            std::printf("\n");
        }
    }
    if (failures)
        std::printf("\n%d run(s) failed; see the messages above.\n", failures);
    // Any failed run, warm-ups included, makes the exit status 1.
    return failures ? 1 : 0;
}
