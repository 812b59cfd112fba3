// A process that behaves as the program does when idle, or as one caught in
// a loop, to check the idle measure the session tests use: its main thread
// ticks twice a second, as the program's clock does, while a second thread,
// as the display's event thread in the program, waits or loops. It runs
// until it is ended.
//   idle_stand_in waits|spins|polls
// "spins" never sleeps; "polls" wakes 60 times a second.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::atomic<unsigned long> turns;
[[noreturn]] void Waits() {
    for (;;) std::this_thread::sleep_for(1h);
}
[[noreturn]] void Spins() {
    for (;;) turns.fetch_add(1, std::memory_order_relaxed);
}
[[noreturn]] void Polls() {
    for (;;) std::this_thread::sleep_for(16ms);
}
struct Mode {
    const char* name;
    void (*second)();
};
constexpr Mode kModes[] = {{"waits", Waits}, {"spins", Spins}, {"polls", Polls}};

}  // namespace

int main(int argc, char* argv[]) {
    for (const Mode& mode : kModes) {
        if (argc != 2 || std::strcmp(argv[1], mode.name) != 0) continue;
        std::thread(mode.second).detach();
        for (;;) std::this_thread::sleep_for(500ms);
    }
    std::fprintf(stderr, "usage: idle_stand_in waits|spins|polls\n");
    return 2;
}
