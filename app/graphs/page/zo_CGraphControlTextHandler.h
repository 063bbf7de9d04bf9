// Opens, shows and removes the information text of a graph.
#pragma once

#include "framework/ui/text/zan_CControlTextHandler.h"

class zan_CView;
class zan_MMakesControlText;
class zan_MNotifier;

/**
 * Attached to the view that describes the graph (the graph layout view, which fills the text and sends
 * 'GLVC' when the description changes): a double click opens the graph's information text 140 high below
 * the graph frame, or brings it back; Show/Hide Graph Info toggles it. Removing it is an undoable deletion.
 */
class zo_CGraphControlTextHandler : public zan_CControlTextHandler {
public:
    static constexpr double kTextHeight = 140.0;

    zo_CGraphControlTextHandler(zan_CView& ioView, zan_MMakesControlText& ioMaker, zan_MNotifier& ioNotifier);
    ~zo_CGraphControlTextHandler() override;

    [[nodiscard]] bool IsTextShown() { return IsTextComponentShown(); }
    void ToggleText() { ToggleTextComponent(); }

protected:
    void CreateTextComponent() override;
    [[nodiscard]] double GetTextComponentHeight() const override { return kTextHeight; }
    void DeleteTextComponent() override;
    /** The graph's text read back with the document, filled anew to follow the graph as a new one does. */
    void FindTextComponent() override;

private:
    zan_CView* mView;
    zan_MMakesControlText* mMaker;
    zan_MNotifier* mNotifier;
};
