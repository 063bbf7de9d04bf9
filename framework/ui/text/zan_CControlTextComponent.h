// zan_CControlTextComponent: a document item that shows another component's state as a control text.
#pragma once

#include "zan_MControlTextOwner.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_MReceiver.h"

#include <memory>

class zan_CControlTextContent;
class zan_CStorageSpec;

/// Shows the control text that its source component's frame makes, rebuilt on every 'CTCC' of the
/// source ("Control Text", item 2 of the kind list). Class code 'ctxt'; its level holds the source's
/// component key (the document is its own), so that a document read back links the component to its
/// source again; the content stores nothing, the text is made anew from the source.
class zan_CControlTextComponent : public zan_CComponent, public zan_MControlTextOwner, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zan_CControlTextComponent, zan_CComponent, zan_FourCC("ctxt"))

    explicit zan_CControlTextComponent(zan_MComponentOwner* iOwner);
    ~zan_CControlTextComponent() override;

    /// The creator the component archiver registers under 'ctxt'.
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);
    /// The first control text component of the reference's document whose source is the reference.
    [[nodiscard]] static zan_CControlTextComponent*
    FindControlTextComponent(const zan_CComponentReference& iSource);

    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return 2; }
    [[nodiscard]] zan_CControlText* GetControlText() override;
    [[nodiscard]] zan_CControlTextContent* GetControlTextContent() const;

    void GetSourceReference(zan_CComponentReference& oReference) const { oReference = mSource; }
    /// Stores the source and, when it resolves, follows its 'CTCC'.
    void SetSourceReference(const zan_CComponentReference& iReference);
    /// Asks the frame that shows the source for a new control text; the old one stays when there is
    /// none to ask.
    virtual void RebuildControlText();

    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /// A new control text frame, its views built.
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                   const zan_SRect& iBounds) override;
    /// Links the component to the source its level named, within its own document.
    void PostRestore(const zan_CStorageSpec& iSpec) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 4; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// A record without the level (an older file) leaves the source empty.
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;

private:
    zan_CComponentReference mSource;
    zan_MNotifier* mSourceNotifier = nullptr;
};
