// zo_CComponent: the application's base of every component that deals with cases.
#pragma once

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CString.h"

#include <cstdint>

class zo_CCaseDataNode;
class zo_CContent;
using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it

/// Adds to the framework component a user-visible name (level `DCmp`), the application's type names
/// (string list 517) and the component's place in the chain of data sources: the source itself lives in
/// the content (zo_CContent); these operations give frames, title bars, menus and commands one place to
/// ask. Abstract: every concrete kind answers its type item.
class zo_CComponent : public zan_CComponent {
    ZAN_STREAMABLE_CLASS(zo_CComponent, zan_CComponent, zan_FourCC("DCmp"))

    static constexpr std::int32_t kTypeNameList = 517;

    explicit zo_CComponent(zan_MComponentOwner* iOwner);
    explicit zo_CComponent(const zan_CStorageSpec& iSpec);
    ~zo_CComponent() override;

    [[nodiscard]] std::int32_t GetKindNameList() const override { return kTypeNameList; }
    [[nodiscard]] std::int32_t GetKindNameIndex() const override = 0;

    /// A component about to leave the document: itself (SelfDeleting) or its source (SourceDeleting).
    void ComponentRemoved(const zan_CComponentReference& iReference) override;

    virtual void GetName(zan_CString& oName) const { oName = mName; }
    /// Replaces the name; no notification.
    virtual void SetName(const zan_CString& iName) { mName = iName; }
    /// Whether the component takes its cases from a source component.
    [[nodiscard]] virtual bool UsesDataSource() const { return false; }
    /// The case-data node the component reads from.
    [[nodiscard]] virtual zo_CCaseDataNode* GetSourceNode() const { return nullptr; }
    /// Makes the referenced component the source.
    virtual void SetSourceRef(const zan_CComponentReference& /*iReference*/) {}
    /// The source is going away: posts an undoable command that clears it.
    virtual void SourceDeleting();
    virtual void SelfDeleting() {}
    /// Whether the component offers case data to others.
    [[nodiscard]] virtual bool HasCaseData() const { return false; }
    [[nodiscard]] virtual zo_CCaseDataNode* GetCaseData() const { return nullptr; }
    /// The case-data node the component offers, as its frame's menu handlers and title bar use it.
    [[nodiscard]] virtual zo_CCaseDataNode* GetDataSource() const { return nullptr; }

    /// The content as an application content, or null.
    [[nodiscard]] zo_CContent* GetAppContent() const;
    /// True when the component is the referenced one or takes its cases, directly or through other
    /// components, from it.
    [[nodiscard]] bool RefersTo(const zan_CComponentReference& iReference) const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return mName.GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /// Posts the undoable deletion of the control text component that shows this component, when one
    /// has a frame on the document's page: the text leaves with its source and undo brings both back.
    void DeleteControlTextComponent();

private:
    zan_CString mName;
};

/// The first application component of the document shown in the window whose name equals the text
/// without regard to case (containers visit in ascending key); null when there is none.
[[nodiscard]] zo_CComponent* zo_FindComponentByName(zan_HWND iWindow, const zan_CString& iName);
