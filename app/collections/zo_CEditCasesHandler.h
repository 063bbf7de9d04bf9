// zo_CEditCasesHandler: Cut, Copy, Paste, Delete and Select All on the selected cases of a node.
#pragma once

#include "framework/ui/text/zan_CEditMenuHandler.h"

#include <cstdint>

class zan_CInterchangeClient;
class zan_CInterchangeSource;
class zo_CCaseDataNode;
class zo_CCollection;

/// Copy puts the selected cases on the clipboard as `DCol` (a zo_CCollectionCases record, unswapped) and as
/// text; Paste appends `DCol` cases to the root collection (zo_CInsertCasesCommand) or, without them,
/// imports clipboard text there; Cut and Delete post the deletion of the selected cases; Select All
/// selects every case. The nouns are "Case" and "Cases" (list 512 items 3, 4). A node that reaches no
/// collection, or a locked one, keeps only Copy and Select All.
class zo_CEditCasesHandler : public zan_CEditMenuHandler {
public:
    static constexpr std::uint32_t kCasesFormat = 0x44436F6C; // 'DCol'

    /// Neither is owned; the node may be null.
    zo_CEditCasesHandler(zan_MCommandOwner* iOwner, zo_CCaseDataNode* iNode);
    ~zo_CEditCasesHandler() override;

    [[nodiscard]] bool IsReadOnly() const override;
    [[nodiscard]] bool CanCut() const override;
    [[nodiscard]] bool CanCopy() const override;
    [[nodiscard]] bool CanClear() const override;
    [[nodiscard]] bool CanSelectAll() const override;
    [[nodiscard]] bool HasPasteData() const override;
    void GetItemName(std::uint16_t iCommandId, zan_CString& oName) const override;
    void DoCopy() override;
    void DoPaste() override;
    void DoSelectAll() override;
    [[nodiscard]] zan_CCommand* MakeClearCommand(zan_MCommandOwner* iOwner, std::uint16_t iCommandId) override;
    [[nodiscard]] zan_CCommand* MakePasteCommand(zan_MCommandOwner* iOwner, std::uint16_t iCommandId) override;

    /// Whether clipboard text may be pasted as cases; true here.
    [[nodiscard]] virtual bool AcceptsTextPaste() const { return true; }

    /// Adds the `DCol` item of the node's selected cases; nothing without a selected case.
    void AddCasesItem(zan_CInterchangeSource& ioSource) const;
    /// Adds the text item of the node's selected cases; nothing when the text is empty.
    void AddTextItem(zan_CInterchangeSource& ioSource) const;
    /// Imports the clipboard's text into the root collection; nothing when it yields no case.
    void PasteText(zan_CInterchangeClient& ioClient);

    [[nodiscard]] zo_CCaseDataNode* GetNode() const noexcept { return mNode; }

private:
    [[nodiscard]] zo_CCollection* PrivRootCollection() const;

    zo_CCaseDataNode* mNode;
};
