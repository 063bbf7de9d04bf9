// zo_CCaseTextWriter: writes cases as tab-separated text for the clipboard and for export.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include <cstdint>
#include <string>
#include <vector>

class zan_CRunSet;
class zan_CString;
class zan_CSimplePropertyList;
class zan_CWriteStream;
class zo_CAttributeValue;
class zo_CCaseDataNode;

/// The line end of case text: carriage return and line feed.
inline constexpr const char* zo_kLineEnd = "\r\n";

/// One line per case, the values of the chosen attributes separated by tabs, each formatted with its
/// attribute's number format (or, at full precision, each finite number as the shortest text that reads
/// back as the same double), optionally after a line of attribute names. Values are written as they are,
/// a tab or line break inside one included, unless quoting is on: then a value holding a tab, a line
/// break or a double quote is written in double quotes with its quotes doubled, so that the tab importer
/// reads it back whole. A write of every case that spans more than one
/// block of cases, or of cases of a set, formats the blocks on several threads and hands them to the
/// stream in order, one at a time; the bytes are those of one block. Lives for one copy.
class zo_CCaseTextWriter {
public:
    zo_CCaseTextWriter() = default;

    void AddColumn(const zo_CAttributeReference& iReference) { mColumns.push_back(iReference); }
    /// Finite numbers as their shortest round-trip text instead of their format's text; off by default.
    void SetFullPrecision(bool iFull) noexcept { mFullPrecision = iFull; }
    /// Values that hold a tab, a line break or a double quote in double quotes; off by default.
    void SetQuoting(bool iQuoting) noexcept { mQuoting = iQuoting; }
    /// The cases of one block of WriteAllCases; 0 (the default) sizes blocks at about 1 MiB of text.
    void SetBlockCases(int32_t iCases) noexcept { mBlockCases = iCases; }
    /// The source's case attributes, display sub-attributes left out.
    void CollectColumns(zo_CCaseDataNode& ioSource);
    /// One line of the columns' names; the line end alone without columns.
    void WriteHeader(zan_CWriteStream& ioStream) const;
    void WriteCase(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource, int32_t iCase) const;
    /// Every case; nothing without columns.
    void WriteAllCases(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource) const;
    /// The cases of the set below the case count, in ascending order; nothing without columns.
    void WriteCases(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource, const zan_CRunSet& iCases) const;
    /// CollectColumns, then WriteCases; no header line.
    void WriteSelectedCases(zo_CCaseDataNode& ioSource, const zan_CRunSet& iCases, zan_CWriteStream& ioStream);
    /// WriteHeader, then WriteAllCases, with the columns added before.
    void WriteTable(zo_CCaseDataNode& ioSource, zan_CWriteStream& ioStream) const;

    [[nodiscard]] const std::vector<zo_CAttributeReference>& GetColumns() const noexcept { return mColumns; }

private:
    struct SColumnPlan;
    struct SWritePlan;
    /// Each column's format and, where it can, its doubles, with the error values' texts the packed
    /// columns need, looked up once for the whole write.
    [[nodiscard]] SWritePlan PrivPlan(zo_CCaseDataNode& ioSource) const;
    /// Appends one line.
    void PrivWriteCase(std::string& ioText, zo_CCaseDataNode& ioSource, int32_t iCase,
                       SWritePlan& ioPlan) const;
    /// Appends the column's value of the case (iValid: the case is below the case count), without a tab.
    void PrivAppendValue(std::string& ioText, zo_CCaseDataNode& ioSource, int32_t iCase, bool iValid,
                         std::size_t iColumn, SWritePlan& ioPlan, zo_CAttributeValue& ioValue,
                         zan_CString& ioShown) const;
    /// The cases of one block of a write in blocks.
    [[nodiscard]] int32_t PrivBlockCases() const;
    /// iCount cases in blocks of iBlockCases, the cases iCases lists in order (null: 0 to iCount - 1,
    /// each below the case count): the columns that need the source are read on the calling thread,
    /// block by block, and the blocks are formatted on several threads and written in order.
    void PrivWriteInBlocks(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource, SWritePlan& ioPlan,
                           int32_t iBlockCases, int32_t iCount, const int32_t* iCases) const;

    std::vector<zo_CAttributeReference> mColumns;
    bool mFullPrecision = false;
    bool mQuoting = false;
    int32_t mBlockCases = 0;
};
