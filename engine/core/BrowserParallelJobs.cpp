// The browser page has no worker threads: the jobs run one after the other on the calling thread.
#include "engine/core/ParallelJobs.h"

namespace eng {

int ParallelJobWorkers() {
    return 1;
}

void RunParallelJobs(int count, void (*job)(void* context, int index), void* context) {
    for (int i = 0; i < count; ++i)
        job(context, i);
}

} // namespace eng
