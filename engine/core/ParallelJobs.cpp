// Desktop: jobs share a few worker threads that take the next index until none is left.
#include "engine/core/ParallelJobs.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace eng {

int ParallelJobWorkers() {
    // The processors this process may run on (taskset, cgroups), not all the machine has.
    cpu_set_t set;
    CPU_ZERO(&set);
    int cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    if (cpus <= 0) cpus = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cpus, 1, 8);
}

void RunParallelJobs(int count, void (*job)(void* context, int index), void* context) {
    if (count <= 0) return;
    const int workers = std::min(count, ParallelJobWorkers());
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < count; i = next++)
            job(context, i);
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(workers - 1));
    for (int i = 1; i < workers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break; // no thread to be had: the others (and this one) do the rest
        }
    }
    work(); // the calling thread works too
    for (auto& t : threads)
        t.join();
}

} // namespace eng
