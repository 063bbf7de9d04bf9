// zan_CControlHelper: the base of the helpers that bind a framework control to a native control window.
#include "zan_CControlHelper.h"

#include "framework/core/zan_CString.h"

#include <unordered_map>

namespace {

// Keeps one map from native window handles to helpers, so that a bare handle leads back to its
// helper. SetWindow alone changes the map, FromWindow reads it, and the destructor removes its
// entry through SetWindow(nullptr). The map does not own the helpers and takes no lock.
std::unordered_map<zan_HWND, zan_CControlHelper*>& PrivHelpers() {
    static std::unordered_map<zan_HWND, zan_CControlHelper*> sHelpers;
    return sHelpers;
}

} // namespace

zan_CControlHelper::~zan_CControlHelper() {
    SetWindow(nullptr);
}

void zan_CControlHelper::SetWindow(zan_HWND iWindow) {
    if (mWindow != nullptr) {
        const auto found = PrivHelpers().find(mWindow);
        // If another helper has since been entered under the same handle, the entry is that
        // helper's and must stay.
        if (found != PrivHelpers().end() && found->second == this) {
            PrivHelpers().erase(found);
        }
    }
    mWindow = iWindow;
    if (iWindow != nullptr) {
        PrivHelpers()[iWindow] = this;
    }
}

zan_CControlHelper* zan_CControlHelper::FromWindow(zan_HWND iWindow) {
    const auto found = PrivHelpers().find(iWindow);
    return found == PrivHelpers().end() ? nullptr : found->second;
}

void zan_CControlHelper::GetText(zan_CString& oText) {
    oText = "";
}

void zan_CControlHelper::SetRange(int iMinimum, int iMaximum) {
    // Read before hiding, since afterwards the answer would no longer tell whether to show the
    // control again.
    const bool shown = IsShown();
    if (shown) {
        Show(false);
    }
    struct Restore {
        zan_CControlHelper* helper;
        bool shown;
        ~Restore() {
            if (shown) {
                helper->Show(true);
            }
        }
    } restore{this, shown};
    SetMinimum(iMinimum);
    SetMaximum(iMaximum);
}
