// zan_CWinDynamicLoadLibrary: a system library loaded at run time.
#include "zan_CWinDynamicLoadLibrary.h"

#include <memory>
#include <vector>

#include <dlfcn.h>

namespace {

/// The program-wide list; it unloads from the last loaded to the first.
struct LibraryList {
    LibraryList() { mLibraries.reserve(8); }
    ~LibraryList() {
        // Popping from the back fixes the order, which the vector's own destructor does not
        // promise: A, B and C loaded in turn unload as C, B, A.
        while (!mLibraries.empty()) {
            mLibraries.pop_back();
        }
    }
    std::vector<std::unique_ptr<zan_CWinDynamicLoadLibrary>> mLibraries;
};

LibraryList& PrivList() {
    static LibraryList list;
    return list;
}

} // namespace

// RTLD_NOW resolves the library's undefined symbols at once, so a missing one gives a null handle
// here and not a failure at a later call.
zan_CWinDynamicLoadLibrary::zan_CWinDynamicLoadLibrary(const char* iName)
    : mName(iName), mHandle(::dlopen(iName, RTLD_NOW | RTLD_LOCAL)) {}

zan_CWinDynamicLoadLibrary::~zan_CWinDynamicLoadLibrary() {
    if (mHandle != nullptr) {
        ::dlclose(mHandle);
    }
}

void* zan_CWinDynamicLoadLibrary::GetProcAddress(const char* iSymbol) const {
    return mHandle != nullptr ? ::dlsym(mHandle, iSymbol) : nullptr;
}

zan_CWinDynamicLoadLibrary* zan_CWinDynamicLoadLibrary::Load(const char* iName) {
    // A library that failed to load is listed too. Growth of the vector moves only the owning
    // pointers, so addresses returned earlier stay valid.
    PrivList().mLibraries.push_back(std::make_unique<zan_CWinDynamicLoadLibrary>(iName));
    return PrivList().mLibraries.back().get();
}

zan_CWinDynamicLoadLibrary& zan_GetInternetLibrary() {
    // The static keeps the first result, so a failed load is not tried again.
    static zan_CWinDynamicLoadLibrary* library = zan_CWinDynamicLoadLibrary::Load(zan_kInternetLibraryName);
    return *library;
}
