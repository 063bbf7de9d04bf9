// zan_CResourceModule: holder of the module whose resources (string lists, menus, cursors) are read.
#pragma once

#include "zan_CString.h"
#include "zan_StringTable.h"

#include <cstdint>
#include <span>

/// The resources of one module: for now its string table, sorted by id.
struct zan_SModuleResources {
    std::span<const zan_SStringTableEntry> mStrings;
};

/// A module handle: the resources a module offers; null stands for the system's own resources.
using zan_HModule = const zan_SModuleResources*;

/// The handle of the program's own module: the resources compiled into the program.
[[nodiscard]] zan_HModule zan_GetProgramModuleHandle();

/// A program-wide module object: the module handle that cursors, icons, menus and pictures load from.
struct zan_SModuleGlobal {
    zan_HModule mHandle = nullptr;
};

/// The system's own resources (its handle stays null); cursor and icon ids with bit 31 set load from it.
extern zan_SModuleGlobal zan_gSystemModule;
/// The program's resources; null until start-up calls `zan_InitModuleGlobals`.
extern zan_SModuleGlobal zan_gProgramModule;

/// Start-up: sets `zan_gProgramModule` to the program's module and `zan_gSystemModule` to null.
void zan_InitModuleGlobals();

/// Holder of a module handle with its kind and file path. A holder made from a handle borrows it
/// (kind 0) and never frees it; a holder of a module it loaded (kind 1) frees the module, through the free
/// function given, when it is destroyed.
class zan_CResourceModule {
public:
    enum EKind : std::int32_t { kBorrowed = 0, kLoaded = 1 };
    using FreeFunc = void (*)(zan_HModule);

    /// Borrows the handle (kind 0).
    explicit zan_CResourceModule(zan_HModule iHandle);
    /// Owns a module loaded from the file (kind 1); iFree is called once with the handle on destruction.
    zan_CResourceModule(zan_HModule iHandle, const zan_CString& iFileSpec, FreeFunc iFree);
    ~zan_CResourceModule();

    zan_CResourceModule(const zan_CResourceModule&) = delete;
    zan_CResourceModule& operator=(const zan_CResourceModule&) = delete;

    [[nodiscard]] EKind GetKind() const noexcept { return mKind; }
    [[nodiscard]] zan_HModule GetHandle() const noexcept { return mHandle; }
    [[nodiscard]] const zan_CString& GetFileSpec() const noexcept { return mFileSpec; }

private:
    EKind mKind;
    zan_HModule mHandle;
    zan_CString mFileSpec;
    FreeFunc mFree;
};
