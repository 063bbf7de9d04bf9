// zo_CInspectedCase: the case an inspector shows, kept on its case while cases come and go.
#pragma once

#include "app/data/cases/zo_CCase.h"
#include "app/collections/zo_CollectionsCodes.h"

#include <cstdint>

/// A case of a node at a row, -1 standing for the blank new case. Insertions before the row move it
/// down, removals before it move it up; when the case itself goes, the case that took its place (or the
/// new last case) is shown. Every change of row broadcasts 'ICsC'. Owned by the attribute table model
/// that shows it. Level 'InCs': empty.
class zo_CInspectedCase : public zo_CCase {
public:
    ZAN_STREAMABLE_CLASS(zo_CInspectedCase, zo_CCase, zan_FourCC("InCs"))

    static constexpr std::uint32_t kIndexChanged = zo_kInspectedIndexChangedCode;

    zo_CInspectedCase(zo_CCaseDataNode* iNode, std::int32_t iIndex);
    ~zo_CInspectedCase() override;

    [[nodiscard]] zo_CCaseDataNode* GetNode() const { return GetHolder(); }
    [[nodiscard]] std::int32_t GetIndex() const { return GetRow(); }
    /// Stores the row; broadcasts 'ICsC' when it differs from the previous one.
    void SetIndex(std::int32_t iIndex);
    [[nodiscard]] bool HasNext() const;
    [[nodiscard]] bool HasPrevious() const { return GetRow() > 0; }
    /// One row on; with the flag, to the next selected case, or the last case when none follows. The
    /// target is found in the selection's runs, so a long skip is one move and one 'ICsC'.
    void Next(bool iSelectedOnly);
    /// The mirror image of Next, ending on the first case.
    void Previous(bool iSelectedOnly);
    /// Puts an invalid row back in range: -1 without cases, the last case past the end, else the first.
    void Revalidate();
    /// Bound to a node, on the blank new case or on a valid case: values can be shown.
    [[nodiscard]] bool IsAttached() const;

    /// The row's attributes, or the node's own list when there is no case.
    [[nodiscard]] std::unique_ptr<zo_CAttributeIterator> NewAttributeIterator() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
