// zo_CChangeCellSizesCmd: sets column widths or row heights of a table, undoably.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>
#include <vector>

class zan_CTable;

/// Sets the sizes of its entries in the order added, inside one bracket on the table; undo sets the sizes
/// the table had when each entry was added. Kind 0 sets column widths ("&Undo Width Change", list 642
/// items 34, 35), kind 1 row heights ("&Undo Height Change", 36, 37).
class zo_CChangeCellSizesCmd : public zan_CCommand {
public:
    static constexpr std::int32_t kColumns = 0;
    static constexpr std::int32_t kRows = 1;

    zo_CChangeCellSizesCmd(zan_MCommandOwner* iOwner, zan_CTable& ioTable, std::int32_t iKind);
    ~zo_CChangeCellSizesCmd() override;

    /// Adds an entry: the size now and the new size; entries are never merged.
    void AddSize(std::int32_t iIndex, double iSize);

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    struct SEntry {
        std::int32_t mIndex;
        double mBefore;
        double mAfter;
    };
    void PrivApply(bool iAfter);

    zan_CTable& mTable;
    std::int32_t mKind;
    std::vector<SEntry> mEntries;
};
