// zo_CCaseSelectionMarquee: the rubber band that selects cases as it is dragged.
#pragma once

#include "framework/core/zan_CRunSet.h"
#include "framework/ui/trackers/zan_CMarqueeTracker.h"

#include <cstdint>
#include <vector>

class zo_CCaseDataNode;

/// Keeps a node's selection in step with the rectangle at every point the mouse moves to; the press alone
/// changes nothing. Only the cases whose membership in the rectangle changed since the previous position
/// change, and all of a step's changes reach the node as one selection change. Plain mode selects what the
/// rectangle holds; toggle mode gives a case the opposite of its state at the start while the rectangle
/// holds it. Subclasses say which cases lie in a rectangle. The finishing step only erases the band.
class zo_CCaseSelectionMarquee : public zan_CMarqueeTracker {
public:
    /// The extend flag is accepted for the callers and not consulted. The tracker option becomes the
    /// marquee's require-drag argument.
    zo_CCaseSelectionMarquee(zan_CView& iView, zo_CCaseDataNode& iNode, bool iExtend, bool iToggle,
                             bool iTrackerOption);
    ~zo_CCaseSelectionMarquee() override;

    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;

    /// Brings the selection in step with the rectangle (view coordinates, normalised) and answers the
    /// cases it holds.
    const zan_CRunSet& UpdateSelection(const zan_SRect& iRect);
    /// The cases inside the rectangle.
    virtual void FindCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) = 0;
    /// Toggle mode: selected at start XOR in the new rectangle; plain mode: in the new rectangle.
    [[nodiscard]] virtual bool ComputeSelected(bool iSelectedAtStart, bool iInPrevious, bool iInNew) const;

private:
    void PrivStep(const zan_SPoint& iStart, const zan_SPoint& iPoint);

    zo_CCaseDataNode& mNode;
    zan_CRunSet mStartSelection;
    zan_CRunSet mPreviousCases;
    zan_CRunSet mNewCases;
    /// A segment between two boundaries where the sets differ, with the state it takes in either case.
    struct SSegment {
        std::int64_t mFirst;
        std::int64_t mEnd;
        bool mIfSelected;
        bool mIfNot;
    };
    std::vector<std::int64_t> mPreviousBounds; // the run boundaries of a step, kept to save allocations
    std::vector<std::int64_t> mNewBounds;
    std::vector<SSegment> mChanged;    // the segments a step changes, kept likewise
    bool mToggle;
};
