// zan_CControlTextHandler: a double click on a view that states itself as a control text shows that text.
#pragma once

#include "framework/ui/zan_MEventHandler.h"

#include <memory>

class zan_CComponentFrame;
class zan_CControlText;
class zan_CControlTextComponent;
class zan_MMakesControlText;
class zan_CView;
class zan_MNotifier;
struct zan_SRect;

/// Attached to a view that can state itself as a control text: a plain double click (not with Control)
/// opens a control text component just below the view's frame, or brings back the one it opened before.
/// Kinds say how to fill the text, how tall its frame is and how to delete it. The handler owns neither
/// the text component nor its frame and forgets the frame when it goes.
class zan_CControlTextHandler : public zan_MEventHandler {
public:
    /// The gap between the source's frame and the text's.
    static constexpr double kGap = 24.0;
    /// Makes the text component for the source view as an undoable command and answers its frame, none
    /// when it was not made. The shell installs it at start-up.
    using TextComponentMaker = zan_CComponentFrame* (*)(zan_CView& iSourceView, const zan_SRect& iRect,
                                                        std::unique_ptr<zan_CControlText> iText);
    static void SetTextComponentMaker(TextComponentMaker iMaker);

    zan_CControlTextHandler();
    ~zan_CControlTextHandler() override;

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;

    [[nodiscard]] bool HasTextComponent() const;
    [[nodiscard]] zan_CComponentFrame* GetTextFrame() const;
    /// Shows the text's frame, scrolls it into view and makes it the current frame.
    void ShowTextComponent();
    /// Deletes the text component when there is one, else makes one.
    void ToggleTextComponent();
    /// Whether the source shows its text, the one read back with the document among them.
    [[nodiscard]] bool IsTextComponentShown() {
        if (!HasTextComponent())
            FindTextComponent();
        return HasTextComponent();
    }

protected:
    /// Fills a new control text from the source and calls MakeTextComponent.
    virtual void CreateTextComponent() = 0;
    /// The height of the text's frame, in page units.
    [[nodiscard]] virtual double GetTextComponentHeight() const = 0;
    virtual void DeleteTextComponent() = 0;
    /// Takes on the text a document read back for the source, before the handler makes one of its own;
    /// nothing by default.
    virtual void FindTextComponent() {}
    /// The control text component of the source view's component, read back with its document, its frame
    /// taken on as this handler's text; none when there is none or the handler has its own.
    zan_CControlTextComponent* AdoptTextOf(zan_CView& iSourceView);
    /// Fills the text from the maker and puts it in the component taken on, following the source notifier's
    /// 'NUcO' as a new text does.
    static void RefillTakenText(zan_CControlTextComponent& ioTaken, std::unique_ptr<zan_CControlText> iText,
                                zan_MMakesControlText& ioMaker, zan_MNotifier* iSourceNotifier);

    /// Makes the text component for the filled text below the source view's frame, lets the text follow
    /// the source notifier's 'NUcO' and shows it. Nothing happens when it cannot be made.
    void MakeTextComponent(zan_CView& iSourceView, zan_MNotifier* iSourceNotifier,
                           std::unique_ptr<zan_CControlText> iText);
    /// Makes the control text component of the source view's document for the text, its source the
    /// source view's component, and its frame at the rectangle (window coordinates); answers the frame,
    /// none when it could not be made. Through the installed maker; without one, directly through the
    /// container interface (not undoable).
    virtual zan_CComponentFrame* NewTextComponent(zan_CView& iSourceView, const zan_SRect& iRect,
                                                  std::unique_ptr<zan_CControlText> iText);

private:
    zan_CComponentFrame* mTextFrame = nullptr;
    std::weak_ptr<void> mTextFrameAlive;
};
