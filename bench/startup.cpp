// Start-up of the real program against its floors, side by side in one run:
// wall time from exec to the first painted frame, and peak resident memory.
// The floors are the bare window and the text floor, the same window that
// paints one line of text too (FLOOR text). Runs each in turn, reports
// medians and the program's ratios to each floor, and the median of each
// part of every start as it reports them: lines of a part's name and the
// monotonic clock in nanoseconds, the last one "frame".
//   startup PROGRAM FLOOR [ROUNDS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double ms; // to the first frame
    long peakKiB;
    std::vector<std::pair<std::string, double>> parts; // each part's own milliseconds, in order
};

// One of the programs measured, and what its runs gave.
struct Measured {
    const char* name;
    const char* program;
    const char* argument; // or null
    std::vector<double> ms;
    std::vector<long> peakKiB;
    std::vector<std::string> partNames;
    std::map<std::string, std::vector<double>> partMs;
};

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool measure(const Measured& run, Sample& sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const long long start = nowNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(run.program, run.program, run.argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    sample.parts.clear();
    std::istringstream lines(text);
    std::string part;
    long long at = 0, before = start;
    bool framed = false;
    while (lines >> part >> at) {
        sample.parts.emplace_back(part, double(at - before) / 1e6);
        before = at;
        framed = part == "frame";
    }
    if (!framed)
        return false;
    sample.ms = double(at - start) / 1e6;
    sample.peakKiB = usage.ru_maxrss;
    return true;
}

bool measureInto(Measured& run)
{
    Sample s{};
    if (!measure(run, s)) {
        std::fprintf(stderr, "startup: %s did not paint its first frame (is there a display?)\n", run.name);
        return false;
    }
    run.ms.push_back(s.ms);
    run.peakKiB.push_back(s.peakKiB);
    for (const auto& [name, ms] : s.parts) {
        if (!run.partMs.count(name))
            run.partNames.push_back(name);
        run.partMs[name].push_back(ms);
    }
    return true;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM FLOOR [ROUNDS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 21;
    std::vector<Measured> runs{{"program", argv[1], nullptr, {}, {}, {}, {}},
                               {"bare window", argv[2], nullptr, {}, {}, {}, {}},
                               {"text floor", argv[2], "text", {}, {}, {}, {}}};
    // One unmeasured run each warms the file cache.
    for (Measured& run : runs) {
        Sample s{};
        if (!measure(run, s)) {
            std::fprintf(stderr, "startup: %s did not paint its first frame (is there a display?)\n", run.name);
            return 1;
        }
    }
    for (int i = 0; i < rounds; ++i)
        for (Measured& run : runs)
            if (!measureInto(run))
                return 1;
    const Measured& program = runs[0];
    const double pMs = median(program.ms);
    const long pKiB = median(program.peakKiB);
    std::printf("start-up to first frame, medians of %d:", rounds);
    for (const Measured& run : runs)
        std::printf(" %s %.1f ms%s", run.name, median(run.ms), &run == &runs.back() ? "\n" : ",");
    std::printf("peak resident memory, medians of %d:", rounds);
    for (const Measured& run : runs)
        std::printf(" %s %ld KiB%s", run.name, median(run.peakKiB), &run == &runs.back() ? "\n" : ",");
    for (std::size_t i = 1; i < runs.size(); ++i)
        std::printf("program against the %s: time ratio %.3f, memory %+ld KiB\n", runs[i].name,
                    pMs / median(runs[i].ms), pKiB - median(runs[i].peakKiB));
    std::printf("(target: within 1.05 of the text floor's time and 1024 KiB of its memory)\n");
    // What each part of the start costs, beside the floors': a change that
    // adds to it shows here.
    for (const Measured& run : runs) {
        std::printf("%s's start by part, medians:", run.name);
        for (const std::string& name : run.partNames)
            std::printf(" %s %.1f ms%s", name.c_str(), median(run.partMs.at(name)),
                        name == run.partNames.back() ? "\n" : ",");
    }
    return 0;
}
