/*
 * Raises an axis's draw factor to 1.0 in a blocking loop, timing each step through a replaceable
 * clock and repainting through a replaceable function. Both replacements are shared by the whole
 * program, and null puts the default back, so neither pointer is null when the loop calls it.
 */
#include "zo_AnimateAxisOpen.h"

#include "zo_CAxis.h"

#include "platform/zan_UWindowHelpers.h"

namespace {

constexpr std::uint32_t kSlowStepMilliseconds = 250;

zo_AxisAnimationClock& Clock() {
    static zo_AxisAnimationClock sClock = &zan_GetTickCount;
    return sClock;
}

zo_AxisAnimationRepaint& Repaint() {
    static zo_AxisAnimationRepaint sRepaint = &zan_EnumAllWindows;
    return sRepaint;
}

} // namespace

zo_AxisAnimationClock zo_SetAxisAnimationClock(zo_AxisAnimationClock iClock) {
    const zo_AxisAnimationClock previous = Clock();
    Clock() = iClock != nullptr ? iClock : &zan_GetTickCount;
    return previous;
}

zo_AxisAnimationRepaint zo_SetAxisAnimationRepaint(zo_AxisAnimationRepaint iRepaint) {
    const zo_AxisAnimationRepaint previous = Repaint();
    Repaint() = iRepaint != nullptr ? iRepaint : &zan_EnumAllWindows;
    return previous;
}

void zo_AnimateAxisOpen(zo_CAxis& ioAxis) {
    if (!(ioAxis.GetAnimationFactor() < 1.0))
        return;
    std::uint32_t start = Clock()();
    for (int i = 0; i <= 10; ++i) {
        ioAxis.SetAnimationFactor(i * 0.1, true);
        ioAxis.BroadcastCode(zo_kGraphNotifyEndCode);
        const std::uint32_t now = Clock()();
        // Unsigned subtraction survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 32 ms.
        // From the second step on, the time includes the previous repaint.
        if (static_cast<std::uint32_t>(now - start) > kSlowStepMilliseconds) {
            ioAxis.SetAnimationFactor(1.0, true);
            return;
        }
        start = now;
        Repaint()();
    }
}
