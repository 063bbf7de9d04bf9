// zo_CInsertCasesCommand: adds pasted or dropped cases at the end of a collection.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/graphics/zan_SPoint.h"

#include <cstdint>
#include <memory>

class zan_CInterchangeClient;
class zan_CInterchangeFormatData;
class zo_CCollection;

/// Takes the `DCol` item (a zo_CCollectionCases record, unswapped) out of the client and keeps it, so
/// that redo reads the cases anew. The new cases go to the end and are selected; dropped ones land where
/// the user let go of them, placed by the drag descriptor's grab point. A malformed item fails before
/// the collection changes. Texts "Paste Cases" (list 580 items 16, 17) or "Drop Cases" (10, 11).
class zo_CInsertCasesCommand : public zan_CCommand {
public:
    static constexpr std::uint32_t kCasesFormat = 0x44436F6C; // 'DCol'

    /// The paste form: the icons keep the positions read with the cases.
    zo_CInsertCasesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                           zan_CInterchangeClient& ioClient);
    /// The drop form, at the point in the box's local coordinates.
    zo_CInsertCasesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                           zan_CInterchangeClient& ioClient, const zan_SPoint& iDropPoint);
    ~zo_CInsertCasesCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    [[nodiscard]] bool HasCases() const noexcept { return mInterchangeItem != nullptr; }
    [[nodiscard]] std::int32_t GetFirstCase() const noexcept { return mFirstCase; }
    [[nodiscard]] std::int32_t GetCaseCount() const noexcept { return mCaseCount; }
    [[nodiscard]] const zan_SPoint& GetDragStart() const noexcept { return mDragStart; }

private:
    void PrivTakeItem(zan_CInterchangeClient& ioClient);

    zo_CCollection& mCollection;
    std::unique_ptr<zan_CInterchangeFormatData> mInterchangeItem;
    zan_SPoint mDragStart;
    zan_SPoint mDropPoint;
    std::int32_t mFirstCase = 0;
    std::int32_t mCaseCount = 0;
};
