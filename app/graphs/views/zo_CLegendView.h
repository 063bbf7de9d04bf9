// The base of a graph's legends.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/ui/views/zan_CSuperView.h"

class zan_CGraphicsContext;
class zan_CNotification;

/**
 * A legend in the graph's legend area: computes the size it wants (its natural size) and publishes it as
 * its preferred size, which the legend wrapper holding it takes over. The natural size goes stale on every
 * notification the legend receives; it is computed again and published after the legend has handled it
 * and on every build of the view tree. Fixed frame (binding 0x35); owned by the legend wrapper.
 */
class zo_CLegendView : public zan_CSuperView, public zan_MReceiver {
public:
    zo_CLegendView(zan_CSuperView* iSuperView, const zan_SRect& iFrame);
    ~zo_CLegendView() override;

    /** The width and height the legend wants. */
    virtual void CalcNaturalSize(zan_SPoint& oSize) = 0;
    /** Whether the legend has anything to show; the graph layout hides one that has not. */
    [[nodiscard]] virtual bool HasContent() const { return true; }
    /** Handles a notification; the natural size is then stale. */
    virtual void Receive(zan_CNotification& ioNotification) = 0;
    /** Computes the natural size and stores it as the preferred size, telling a legend wrapper around it
     *  when it changed. */
    virtual void UpdateNaturalSize();

    /** The stored preferred size, computed first when it is stale. */
    void GetPreferredSize(zan_SPoint& oSize);
    [[nodiscard]] bool IsNaturalSizeValid() const { return mNaturalSizeValid; }

    void Initialize() override { UpdateNaturalSize(); }
    void ReceiveNotification(zan_CNotification& ioNotification) final;

protected:
    void SetPreferredSize(const zan_SPoint& iSize);
    /** The title in the bold plot text style, cut to the legend's width, its top left at (0, 0). */
    void DrawTitle(zan_CGraphicsContext& ioContext, const zan_CString& iTitle) const;

private:
    zan_SPoint mPreferredSize;
    bool mNaturalSizeValid = false;
};
