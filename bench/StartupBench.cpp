// Process start to first paint, for the program and for an empty Qt Widgets window.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

extern char** environ;

namespace {

bool Run(const char* mode) {
    char* argv[] = {const_cast<char*>(STARTUP_PROBE), const_cast<char*>(mode), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, STARTUP_PROBE, nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartupToFirstPaint(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        if (!Run(mode)) state.SkipWithError("the probe failed");
    }
}
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, program, "program")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartupToFirstPaint, empty_window, "minimal")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
