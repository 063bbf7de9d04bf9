// zan_CFileMapping: a file's bytes mapped into memory for reading.
#include "zan_CFileMapping.h"

#include "zan_CBaseFile.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mapped regions a bus error may fall in. The signal handler reads them without a lock: a slot is
// published by storing its end last and withdrawn by clearing its end first.
struct SGuardSlot {
    std::atomic<std::uintptr_t> mBegin{0};
    std::atomic<std::uintptr_t> mEnd{0};
    std::atomic<bool> mCut{false};
};

constexpr int kGuardSlotCount = 32;
SGuardSlot gSlots[kGuardSlotCount];
std::mutex gSlotsLock;
struct sigaction gPrevious {};
// Read once before the handler is installed, so that the handler makes no call but the mapping itself.
std::uintptr_t gPageSize = 4096;

void PrivChain(int iSignal, siginfo_t* iInfo, void* iContext) {
    const struct sigaction previous = gPrevious;
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(iSignal, iInfo, iContext);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(iSignal);
        return;
    }
    // The default action ends the process once this handler returns and the signal is unblocked.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(iSignal, &fallback, nullptr);
    ::raise(iSignal);
}

void PrivOnBusError(int iSignal, siginfo_t* iInfo, void* iContext) {
    const auto address = reinterpret_cast<std::uintptr_t>(iInfo != nullptr ? iInfo->si_addr : nullptr);
    for (SGuardSlot& slot : gSlots) {
        const std::uintptr_t end = slot.mEnd.load(std::memory_order_acquire);
        const std::uintptr_t begin = slot.mBegin.load(std::memory_order_relaxed);
        if (end == 0 || address < begin || address >= end)
            continue;
        // The pages from the one read to the region's end become zero pages, and the read resumes.
        const std::uintptr_t first = address & ~(gPageSize - 1);
        void* zeros = ::mmap(reinterpret_cast<void*>(first), end - first, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED)
            break;
        slot.mCut.store(true, std::memory_order_relaxed);
        return;
    }
    PrivChain(iSignal, iInfo, iContext);
}

int PrivAddGuard(const void* iRegion, std::size_t iLength) {
    const std::lock_guard lock(gSlotsLock);
    static const bool installed = [] {
        gPageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = &PrivOnBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &gPrevious) == 0;
    }();
    if (!installed)
        return -1;
    for (int i = 0; i < kGuardSlotCount; ++i) {
        SGuardSlot& slot = gSlots[i];
        if (slot.mEnd.load(std::memory_order_relaxed) != 0)
            continue;
        const auto begin = reinterpret_cast<std::uintptr_t>(iRegion);
        slot.mCut.store(false, std::memory_order_relaxed);
        slot.mBegin.store(begin, std::memory_order_relaxed);
        slot.mEnd.store(begin + iLength, std::memory_order_release);
        return i;
    }
    return -1;
}

void PrivRemoveGuard(int iGuard) {
    const std::lock_guard lock(gSlotsLock);
    gSlots[iGuard].mEnd.store(0, std::memory_order_release);
}

} // namespace

zan_CFileMapping::zan_CFileMapping(const zan_CBaseFile& iFile) : mHandle(iFile.GetHandle()) {
    const std::int32_t start = iFile.GetPosition();
    const std::int32_t length = std::max(iFile.GetLength() - start, 0);
    if (length == 0) {
        mMapped = true;
        return;
    }
    // The region starts at the file's start, where a mapping may begin; the bytes start at the position.
    const std::size_t regionLength = static_cast<std::size_t>(start) + static_cast<std::size_t>(length);
    void* region = ::mmap(nullptr, regionLength, PROT_READ, MAP_PRIVATE, iFile.GetHandle(), 0);
    if (region == MAP_FAILED) {
        return;
    }
    // Unguarded, a file cut short would end the process: such a file is read without a mapping.
    const int guard = PrivAddGuard(region, regionLength);
    if (guard < 0) {
        (void)::munmap(region, regionLength);
        return;
    }
    // The bytes are read once from start to end.
    (void)::madvise(region, regionLength, MADV_SEQUENTIAL);
    (void)::madvise(region, regionLength, MADV_WILLNEED);
    mGuard = guard;
    mRegion = region;
    mRegionLength = regionLength;
    mBytes = static_cast<const std::uint8_t*>(region) + start;
    mLength = length;
    mMapped = true;
}

zan_CFileMapping::~zan_CFileMapping() {
    if (mRegion != nullptr) {
        PrivRemoveGuard(mGuard);
        (void)::munmap(mRegion, mRegionLength);
    }
}

bool zan_CFileMapping::IsWhole() const noexcept {
    if (mRegion == nullptr)
        return true;
    if (gSlots[mGuard].mCut.load(std::memory_order_relaxed))
        return false;
    struct stat status {};
    return ::fstat(mHandle, &status) != 0 || static_cast<std::uint64_t>(status.st_size) >= mRegionLength;
}
