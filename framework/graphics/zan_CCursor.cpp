// zan_CCursor: a mouse cursor, one of the system's or one of the program's, chosen by one 32-bit id.
#include "zan_CCursor.h"

namespace {

// Maps one 32-bit id to a loaded cursor. The flag bits choose the module here, the low 16 bits
// name the cursor within it, and the object holds the handle from construction until its
// destructor releases it. The functions at the end each share one cursor object across the
// program.
zan_HModule PrivModuleFor(std::uint32_t iId) {
    if ((iId & zan_kSystemCursorFlag) != 0) {
        return zan_gSystemModule.mHandle;
    }
    // A module set in zan_gProgramModule wins; otherwise the program's own module is asked for.
    return zan_gProgramModule.mHandle != nullptr ? zan_gProgramModule.mHandle : zan_GetProgramModuleHandle();
}

} // namespace

zan_CCursor::zan_CCursor(std::uint32_t iId) : zan_CCursor(PrivModuleFor(iId), iId) {}

// Only the low 16 bits go to the loader, while mId keeps the whole id with its flag.
zan_CCursor::zan_CCursor(zan_HModule iModule, std::uint32_t iId)
    : mHandle(zan_win_UHandles::LoadCursorHandle(iModule, iId & 0xFFFFu)), mId(iId) {}

zan_CCursor::~zan_CCursor() {
    zan_win_UHandles::ReleaseCursorHandle(mHandle);
}

zan_CCursor* zan_CCursor::zan_CCursorFromModule(zan_HModule iModule, std::uint32_t iId) {
    // The caller owns the new object and must delete it. The module is taken as given, so the
    // system flag in the id has no say.
    return new zan_CCursor(iModule, iId);
}

void zan_CCursor::Set() {
    zan_win_UHandles::SetCursorHandle(mHandle);
}

// The static is built on the first call, so the module handles are read then and not at program
// start; changing them later does not affect a cursor already made.
#define ZAN_SHARED_CURSOR(name, kind, id)                                                                    \
    zan_CCursor& name() {                                                                                    \
        static kind cursor(id);                                                                              \
        return cursor;                                                                                       \
    }

zan_CCursor& zan_GetArrowCursor() {
    static zan_CSystemArrowCursor cursor;
    return cursor;
}
ZAN_SHARED_CURSOR(zan_GetIBeamCursor, zan_CCursor, zan_kSystemCursorFlag | 32513u)
ZAN_SHARED_CURSOR(zan_GetWaitCursor, zan_CCursor, zan_kSystemCursorFlag | 32514u)
ZAN_SHARED_CURSOR(zan_GetSizeNWSECursor, zan_CCursor, zan_kSystemCursorFlag | 32642u)
ZAN_SHARED_CURSOR(zan_GetSizeNESWCursor, zan_CCursor, zan_kSystemCursorFlag | 32643u)
ZAN_SHARED_CURSOR(zan_GetSizeWECursor, zan_CCursor, zan_kSystemCursorFlag | 32644u)
ZAN_SHARED_CURSOR(zan_GetSizeNSCursor, zan_CCursor, zan_kSystemCursorFlag | 32645u)
ZAN_SHARED_CURSOR(zan_GetResourceCursor28667, zan_CCursor, zan_kProgramCursorFlag | 28667u)
ZAN_SHARED_CURSOR(zan_GetResourceCursor28668, zan_CCursor, zan_kProgramCursorFlag | 28668u)
ZAN_SHARED_CURSOR(zan_GetResourceCursor28669, zan_CCursor, zan_kProgramCursorFlag | 28669u)
ZAN_SHARED_CURSOR(zan_GetResourceCursor28670, zan_CCursor, zan_kProgramCursorFlag | 28670u)
ZAN_SHARED_CURSOR(zan_GetResourceCursor28671, zan_CCursor, zan_kProgramCursorFlag | 28671u)
ZAN_SHARED_CURSOR(zan_GetResourceCursor30979, zan_CCursor, zan_kProgramCursorFlag | 30979u)
ZAN_SHARED_CURSOR(zan_GetResourceCursor30980, zan_CCursor, zan_kProgramCursorFlag | 30980u)
ZAN_SHARED_CURSOR(zan_GetResourceCursor30981, zan_CCursor, zan_kProgramCursorFlag | 30981u)
