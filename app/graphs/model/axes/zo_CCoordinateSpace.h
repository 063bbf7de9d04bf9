// The axes a plot draws against, by position.
#pragma once

#include "zo_CAxisList.h"

#include "framework/core/zan_MNotifier.h"

class zo_CAxis;

/** The axes of a plot, position 0 horizontal and 1 vertical; owned by the plot, never owning its axes. */
class zo_CCoordinateSpace : public zan_MNotifier {
public:
    zo_CCoordinateSpace() = default;
    /** Shares the other's axes position by position; no receivers are copied. */
    zo_CCoordinateSpace(const zo_CCoordinateSpace& iOther);
    zo_CCoordinateSpace& operator=(const zo_CCoordinateSpace&) = delete;
    ~zo_CCoordinateSpace() override = default;

    [[nodiscard]] std::int32_t GetCount() const { return mAxes.GetCount(); }
    /** The axis at a position below the count, or none for an empty one. */
    [[nodiscard]] zo_CAxis* GetAxis(std::int32_t iPosition) const { return mAxes.GetAxis(iPosition); }
    /** Stores the axis at the position, growing the list with empty positions. */
    void SetAxis(std::int32_t iPosition, zo_CAxis* iAxis) { mAxes.ReplaceAxis(iPosition, iAxis, false); }
    void AddAxis(zo_CAxis* iAxis) { mAxes.SetAxis(mAxes.GetCount(), iAxis, false); }
    [[nodiscard]] const zo_CAxisList& GetAxes() const { return mAxes; }

private:
    zo_CAxisList mAxes;
};
