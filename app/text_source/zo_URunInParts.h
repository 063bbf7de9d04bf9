// Work split into parts that run at once, each on a thread of its own.
#pragma once

#include <cstddef>
#include <functional>

/// Runs the work for parts 0 to n - 1: part 0 on the calling thread, the others on threads kept for them
/// (as many at once as there are; the calling thread takes parts too once part 0 is done) or, while those
/// are in use, on threads of their own, and returns when all are done. A part whose thread cannot start
/// runs on the calling thread. The work must not throw.
void zo_RunInParts(std::size_t iCount, const std::function<void(std::size_t)>& iWork);
