// Process start to first paint, for the program and for an empty Qt Widgets window.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

extern char** environ;

namespace {

// Spawns the probe and returns the seconds from the spawn to its first paint, or a negative
// number when it failed.
double Run(const char* mode) {
    const std::string report = "/tmp/startup-probe-" + std::to_string(getpid());
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    setenv("PROBE_SPAWNED_NS", std::to_string(now.tv_sec * 1000000000LL + now.tv_nsec).c_str(), 1);
    setenv("PROBE_REPORT", report.c_str(), 1);
    char* argv[] = {const_cast<char*>(STARTUP_PROBE), const_cast<char*>(mode), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, STARTUP_PROBE, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(report);
    long long nanoseconds = -1;
    in >> nanoseconds;
    std::remove(report.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || nanoseconds < 0) return -1;
    return static_cast<double>(nanoseconds) * 1e-9;
}

// Start-up ends at the first paint; closing down afterwards is not counted.
void BM_StartupToFirstPaint(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        const double seconds = Run(mode);
        if (seconds < 0) {
            state.SkipWithError("the probe failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, program, "program")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, text_window, "text")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, empty_window, "minimal")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
