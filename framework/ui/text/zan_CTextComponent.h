// zan_CTextComponent: the free text box of a document.
#pragma once

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_LArchivable.h"

#include <memory>

class zan_CStorageSpec;
class zan_CTextContent;

/// A component whose model is one text, held by its zan_CTextContent ("Text Object", item 1 of the kind
/// list). Class code 'text', an empty level.
class zan_CTextComponent : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(zan_CTextComponent, zan_CComponent, zan_FourCC("text"))
public:
    explicit zan_CTextComponent(zan_MComponentOwner* iOwner);
    ~zan_CTextComponent() override = default;

    /// The creator the component archiver registers under 'text': the component for the storage spec's
    /// owner with its empty content installed.
    [[nodiscard]] static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec);

    [[nodiscard]] std::int32_t GetKindNameIndex() const override { return 1; }
    [[nodiscard]] zan_CTextContent* GetTextContent() const;
    /// A new text frame, its views built.
    [[nodiscard]] zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                   const zan_SRect& iBounds) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    [[nodiscard]] std::unique_ptr<zan_CContent> CreateContent() override;
};
