// zan_CResourceModule: holder of the module whose resources are read.
#include "zan_CResourceModule.h"

// Exposes the program's string table as one static object, stores its address in a program-wide
// global at start-up, and has holders release the modules they loaded.
zan_HModule zan_GetProgramModuleHandle() {
    static const zan_SModuleResources sProgram{zan_GetProgramStringTable()};
    return &sProgram;
}

zan_SModuleGlobal zan_gSystemModule;
zan_SModuleGlobal zan_gProgramModule;

void zan_InitModuleGlobals() {
    zan_gSystemModule.mHandle = nullptr;
    zan_gProgramModule.mHandle = zan_GetProgramModuleHandle();
}

zan_CResourceModule::zan_CResourceModule(zan_HModule iHandle)
    : mKind(kBorrowed), mHandle(iHandle), mFree(nullptr) {}

zan_CResourceModule::zan_CResourceModule(zan_HModule iHandle, const zan_CString& iFileSpec, FreeFunc iFree)
    : mKind(kLoaded), mHandle(iHandle), mFileSpec(iFileSpec), mFree(iFree) {}

zan_CResourceModule::~zan_CResourceModule() {
    // A null handle or null free function skips the release, so a kLoaded holder may be built with
    // either.
    if (mKind == kLoaded && mFree != nullptr && mHandle != nullptr) {
        mFree(mHandle);
    }
}
