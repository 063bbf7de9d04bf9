// The program-wide number of the write in progress, which formula columns consult.
#pragma once

#include <cstdint>

/** Publishes a storage number for the lifetime of a write; 1 is a write to the document file. */
class zo_CStorageNumberScope {
public:
    explicit zo_CStorageNumberScope(int32_t iNumber);
    /** Restores the number that was current before, so nested writes keep the outer one. */
    ~zo_CStorageNumberScope();
    zo_CStorageNumberScope(const zo_CStorageNumberScope&) = delete;
    zo_CStorageNumberScope& operator=(const zo_CStorageNumberScope&) = delete;

    [[nodiscard]] static int32_t GetStorageNumber() { return sNumber; }

private:
    static inline int32_t sNumber = 0;
    int32_t mPrevious;
};
