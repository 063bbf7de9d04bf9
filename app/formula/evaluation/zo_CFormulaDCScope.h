// Lends a graphics context's device context to the formula editor library for one operation.
#pragma once

class zan_CGraphicsContext;
class zan_win_CDeviceContext;
class zan_win_CFont;

/**
 * Sets the context's device context to draw text on its baseline and update the current position (text
 * alignment 25), keeping the previous alignment and font, and hands it to the library, keeping the previous
 * one; the destructor hands the previous device context back, then selects the font back and restores the
 * alignment. A context without a device context changes nothing.
 */
class zo_CFormulaDCScope {
public:
    /** Baseline (24) with update-current-position (1). */
    static constexpr int kTextAlignment = 25;

    explicit zo_CFormulaDCScope(zan_CGraphicsContext& iContext);
    zo_CFormulaDCScope(const zo_CFormulaDCScope&) = delete;
    zo_CFormulaDCScope& operator=(const zo_CFormulaDCScope&) = delete;
    ~zo_CFormulaDCScope();

private:
    zan_win_CDeviceContext* mDevice;
    zan_win_CDeviceContext* mPreviousDevice = nullptr;
    const zan_win_CFont* mPreviousFont = nullptr;
    int mPreviousAlignment = 0;
};
