// Start-up of the real program against the floor, side by side in one run:
// wall time from exec to the first painted frame, and peak resident memory.
// Runs each alternately, reports medians and their ratios, and the median
// of each part of either's start as it reports them: lines of a part's name
// and the monotonic clock in nanoseconds, the last one "frame".
//   startup PROGRAM FLOOR [ROUNDS]
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <cstdlib>
#include <ctime>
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

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool measure(const char* program, Sample& sample)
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
        execl(program, program, static_cast<char*>(nullptr));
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
    std::vector<double> programMs, floorMs;
    std::vector<long> programKiB, floorKiB;
    std::vector<std::string> partNames, floorPartNames;
    std::map<std::string, std::vector<double>> partMs, floorPartMs;
    Sample s{};
    // One unmeasured run each warms the file cache.
    if (!measure(argv[1], s) || !measure(argv[2], s)) {
        std::fprintf(stderr, "startup: a program did not paint its first frame (is there a display?)\n");
        return 1;
    }
    for (int i = 0; i < rounds; ++i) {
        if (!measure(argv[1], s))
            return 1;
        programMs.push_back(s.ms);
        programKiB.push_back(s.peakKiB);
        for (const auto& [name, ms] : s.parts) {
            if (!partMs.count(name))
                partNames.push_back(name);
            partMs[name].push_back(ms);
        }
        if (!measure(argv[2], s))
            return 1;
        floorMs.push_back(s.ms);
        floorKiB.push_back(s.peakKiB);
        for (const auto& [name, ms] : s.parts) {
            if (!floorPartMs.count(name))
                floorPartNames.push_back(name);
            floorPartMs[name].push_back(ms);
        }
    }
    const double pMs = median(programMs), fMs = median(floorMs);
    const long pKiB = median(programKiB), fKiB = median(floorKiB);
    std::printf("start-up to first frame, median of %d: program %.1f ms, floor %.1f ms, ratio %.3f (target <= 1.05)\n",
                rounds, pMs, fMs, pMs / fMs);
    std::printf("peak resident memory, median of %d: program %ld KiB, floor %ld KiB, difference %+ld KiB (target <= 1024)\n",
                rounds, pKiB, fKiB, pKiB - fKiB);
    // What each part of the start costs, beside the floor's: a change that
    // adds to it shows here.
    const auto printParts = [](const char* whose, const std::vector<std::string>& names,
                               std::map<std::string, std::vector<double>>& ms) {
        std::printf("%s start by part, medians:", whose);
        for (const std::string& name : names)
            std::printf(" %s %.1f ms%s", name.c_str(), median(ms[name]), name == names.back() ? "\n" : ",");
    };
    printParts("program's", partNames, partMs);
    printParts("floor's", floorPartNames, floorPartMs);
    return 0;
}
