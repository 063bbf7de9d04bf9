// zan_CSystemFill: a standard fill record built from the system colours on first use.
#include "zan_CSystemFill.h"

#include "zan_SSystemColors.h"

namespace {

// Builds three fill records from the system colours and hands out references to them, indexed by
// the kind. The array order must therefore match EKind: window text, highlight text, grey.
struct SSystemFills {
    SSystemFills() {
        const zan_SSystemColors& colors = zan_GetSystemColors();
        mFills[0] =
            zan_SFillStyle(colors.GetWindowTextColor(), colors.GetWindowColor(), zan_kFillTransparent);
        mFills[1] =
            zan_SFillStyle(colors.GetHighlightTextColor(), colors.GetHighlightColor(), zan_kFillTransparent);
        mFills[2] = zan_SFillStyle(zan_SColor(96, 96, 96), colors.GetWindowColor(), zan_kFillTransparent);
    }
    zan_SFillStyle mFills[3];
};

} // namespace

const zan_SFillStyle& zan_CSystemFill::Get() const {
    // Constructed once, on the first call; later changes of the system colours do not reach these
    // records.
    static const SSystemFills fills;
    return fills.mFills[static_cast<int>(mKind)];
}
