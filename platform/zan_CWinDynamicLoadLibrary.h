// zan_CWinDynamicLoadLibrary: a system library loaded at run time.
#pragma once

#include "framework/core/zan_CString.h"

/// A shared library loaded by name (dlopen) whose entry points are found by name; deleting the object
/// unloads it. Every object made through Load is kept in one program-wide list, unloaded at exit from the
/// last loaded to the first. The handle stays null when the library could not be loaded.
class zan_CWinDynamicLoadLibrary {
public:
    explicit zan_CWinDynamicLoadLibrary(const char* iName);
    ~zan_CWinDynamicLoadLibrary();
    zan_CWinDynamicLoadLibrary(const zan_CWinDynamicLoadLibrary&) = delete;
    zan_CWinDynamicLoadLibrary& operator=(const zan_CWinDynamicLoadLibrary&) = delete;

    [[nodiscard]] bool IsLoaded() const noexcept { return mHandle != nullptr; }
    [[nodiscard]] const zan_CString& GetName() const noexcept { return mName; }
    /// The entry point, or null when the library or the name is missing.
    [[nodiscard]] void* GetProcAddress(const char* iSymbol) const;

    /// Loads the library into the program-wide list and returns it (owned by the list).
    static zan_CWinDynamicLoadLibrary* Load(const char* iName);

private:
    zan_CString mName;
    void* mHandle;
};

/// The file name of the library that URL download needs.
inline constexpr const char* zan_kInternetLibraryName = "libcurl.so.4";

/// The internet library, loaded once on first use; its handle stays null when loading failed.
[[nodiscard]] zan_CWinDynamicLoadLibrary& zan_GetInternetLibrary();
