#pragma once

namespace eng {

/// Runs `count` independent jobs, `job(context, index)`, and returns when all are done: on a few worker
/// threads beside the calling one where the platform has threads (ParallelJobs.cpp), one after the other on
/// the calling thread where it has none (BrowserParallelJobs.cpp). Jobs must not touch the renderer, the
/// scene or anything else meant for the main thread.
void RunParallelJobs(int count, void (*job)(void* context, int index), void* context);

/// How many jobs RunParallelJobs runs at once (1 where there are no threads).
int ParallelJobWorkers();

} // namespace eng
