// Starts Morvelin, a bare Qt window of the same size and that window with one editable
// box of text in turn, as fresh processes on the current X display, and prints for each,
// from its spawning: the moment the X server reports its window mapped, for Morvelin the
// moment its first card shows in that window, the first paint the program reports
// itself, and its peak memory (resident set). The window with the box shows what Qt's
// first text (the font configuration, the font database, the first face, the line edit
// and the accessibility bridge) costs before any window that shows text can be mapped.
// Usage: bench_startup [rounds [morvelin...]]   (under X, e.g. xvfb-run -a)
// Programs after the rounds (full paths) are other builds of Morvelin, measured in the same
// rounds in place of this build's, each against the same bare window.

#include "app/first_paint.h"
#include "median.h"
#include "x_window_watch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Where the first card shows: the middle row of the main window's first picture box
// (8, 37, 108 × 147), in the window's own coordinates.
constexpr int kCardRowX = 8;
constexpr int kCardRowY = 37 + 147 / 2;
constexpr int kCardRowWidth = 108;
constexpr int kTimeoutMs = 10000;

struct Run {
    double mapped = 0;   // ms from spawning to the server's map event
    double cards = 0;    // ms from spawning to the first card seen in the window
    double reported = 0; // ms from spawning to the program's own first-paint report
    double cpu = 0;      // ms of user and system time of the whole run
    double mebibytes = 0;
};

struct Program {
    const char *name;
    const char *path;
    bool showsCards;
    std::vector<Run> runs;
};

double Milliseconds(long long from, long long to)
{
    return double(to - from) / 1e6;
}

std::vector<char *> EnvironmentAskingForTheReport(std::vector<std::string> &variables)
{
    for (char **variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    variables.push_back(std::string(morvelin::kReportFirstPaintVariable) + "=1");
    std::vector<char *> environment;
    for (std::string &variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    return environment;
}

// One fresh process; what went wrong when it did not start, map its window, show its
// cards, report its first paint or end well.
const char *Measure(const Program &program, XWindowWatch &watch, Run &run)
{
    int output[2];
    if (pipe(output) != 0)
        return "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // Qt's remarks about the environment would only bury the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> variables;
    std::vector<char *> environment = EnvironmentAskingForTheReport(variables);
    char *arguments[] = {const_cast<char *>(program.path), nullptr};

    watch.forget();
    pid_t child = 0;
    const long long started = MonotonicNanoseconds();
    const int spawned =
        posix_spawn(&child, program.path, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return "it did not start";
    }
    const std::optional<long long> mapped = watch.awaitMap(kTimeoutMs);
    std::optional<long long> cards;
    if (mapped && program.showsCards)
        cards = watch.awaitPicture(kCardRowX, kCardRowY, kCardRowWidth, kTimeoutMs);
    // The program ends by itself once its first frame is reported.
    std::string reported;
    char buffer[64];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, size_t(n));
    close(output[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "it did not end well";
    if (!mapped)
        return "no window was mapped";
    if (program.showsCards && !cards)
        return "no card was seen";
    if (reported.empty())
        return "it reported no first paint";
    run.mapped = Milliseconds(started, *mapped);
    run.cards = cards ? Milliseconds(started, *cards) : 0;
    run.reported = Milliseconds(started, std::atoll(reported.c_str()));
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
              + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.mebibytes = double(usage.ru_maxrss) / 1024.0; // kibibytes on Linux
    return nullptr;
}

template <typename Field>
double MedianOf(const Program &program, Field field)
{
    std::vector<double> values;
    for (const Run &run : program.runs)
        values.push_back(field(run));
    return Median(values);
}

struct Figures {
    double mapped = 0;
    double cardsAfterMap = 0;
    double memory = 0;
};

Figures Print(const Program &program)
{
    const Figures figures{MedianOf(program, [](const Run &run) { return run.mapped; }),
                          MedianOf(program, [](const Run &run) { return run.cards - run.mapped; }),
                          MedianOf(program, [](const Run &run) { return run.mebibytes; })};
    std::printf("%-12s mapped %6.1f ms", program.name, figures.mapped);
    if (program.showsCards)
        std::printf("   cards seen %6.1f ms (%4.1f after the map)",
                    MedianOf(program, [](const Run &run) { return run.cards; }),
                    figures.cardsAfterMap);
    std::printf("   reported paint %6.1f ms   CPU %6.1f ms   peak RSS %5.1f MiB\n",
                MedianOf(program, [](const Run &run) { return run.reported; }),
                MedianOf(program, [](const Run &run) { return run.cpu; }), figures.memory);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) {
        if (argv[i][0] != '/') {
            std::fprintf(stderr, "give each program with its full path\n");
            return 1;
        }
        names.push_back(std::string("Morvelin ") + std::to_string(i - 1));
    }
    XWindowWatch watch;
    if (!watch.connected()) {
        std::fprintf(stderr, "no X display to watch (start under xvfb-run -a)\n");
        return 1;
    }
    // Morvelin keeps its list files in the current directory: give it an empty one.
    char folder[] = "/tmp/morvelin-startup-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        return 1;

    std::vector<Program> programs{{"bare window", BARE_WINDOW_PROGRAM, false, {}},
                                  {"text box", TEXT_WINDOW_PROGRAM, false, {}}};
    if (names.empty())
        programs.push_back({"Morvelin", MORVELIN_PROGRAM, true, {}});
    for (std::size_t i = 0; i < names.size(); ++i)
        programs.push_back({names[i].c_str(), argv[i + 2], true, {}});
    // One start of each first, unmeasured, so all find their libraries in the page cache.
    for (const Program &program : programs) {
        Run warmUp;
        if (const char *fault = Measure(program, watch, warmUp)) {
            std::fprintf(stderr, "%s: %s\n", program.path, fault);
            return 1;
        }
    }
    // Interleaved, a different one going first in every round, so a slow spell of a
    // shared machine falls on all alike.
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            Program &program = programs[(i + std::size_t(round)) % programs.size()];
            Run run;
            if (const char *fault = Measure(program, watch, run)) {
                std::fprintf(stderr, "%s: %s\n", program.path, fault);
                return 1;
            }
            program.runs.push_back(run);
        }
    }
    rmdir(folder);

    std::printf("%d rounds, medians from the spawning of each process: its window mapped (the "
                "X server's event), its first card seen in the window, its own first-paint "
                "report\n",
                rounds);
    const Figures yardstick = Print(programs[0]);
    std::printf("  mapped %.2f x the bare window: Qt's first text alone\n",
                Print(programs[1]).mapped / yardstick.mapped);
    for (std::size_t i = 2; i < programs.size(); ++i) {
        const Figures ours = Print(programs[i]);
        std::printf("  mapped %.2f x the bare window (target at most 1.5 x); cards %.1f ms after "
                    "the map (target at most 10 ms)\n",
                    ours.mapped / yardstick.mapped, ours.cardsAfterMap);
        std::printf("  memory %+.1f MiB over the bare window (target at most +15 MiB)\n",
                    ours.memory - yardstick.memory);
    }
    return 0;
}
