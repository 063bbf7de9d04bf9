// zo_CPlainSpaceTextImporter: reads text laid out in columns aligned with spaces.
#pragma once

#include "zo_CSpaceDelimTextImporter.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Finds column ranges from the character positions that the table's lines fill instead of splitting at
/// spaces. Each import first analyses the text in three passes: it weighs every line by how much it looks
/// like a table row, profiles the positions that the heavy lines fill and cuts them into columns, then
/// finds the lines that carry the names and joins columns that only the names fill. Every field is then
/// cut out of its line at a column range. The score is the space-delimited one.
class zo_CPlainSpaceTextImporter : public zo_CSpaceDelimTextImporter {
public:
    struct LineInfo {
        float mWeight = 0.0f;
        uint32_t mFieldCount = 0;
    };

    /// The column ranges, first to last position inclusive, of the last analysis.
    [[nodiscard]] const std::map<int32_t, int32_t>& GetColumns() const noexcept { return mColumns; }

protected:
    void BeginImport() override;
    void EndImport() override;
    [[nodiscard]] int32_t GetColumnCount() override;
    [[nodiscard]] bool IsDataLine(int32_t iLine) override;
    [[nodiscard]] bool IsNamesLine(int32_t iLine) override;
    bool ReadNames(int32_t iLine) override;
    void ReadNextLine() override;
    /// In a line split on blanks an unquoted NA is a missing value, as R writes one.
    void TextToValue(const zan_CString& iText, zo_CAttributeValue& oValue) override;
    char NextFieldSpan(std::size_t& oStart, std::size_t& oLength) override;
    [[nodiscard]] bool IsFieldComplete(const char* iLine, std::size_t iOffset, std::size_t iLength) override;
    [[nodiscard]] bool EndsFieldsEarly() const override { return true; }

    virtual void WeighLines();
    virtual void FindColumns();
    virtual void FindNameLines();
    /// Whether a table line is cut inside a value, and the table lines' most common number of fields
    /// split on blanks.
    virtual void CheckCuts();

private:
    using Column = std::map<int32_t, int32_t>::iterator;

    [[nodiscard]] Column FindColumn(int32_t iPosition);
    [[nodiscard]] bool HasColumnAt(int32_t iPosition) { return FindColumn(iPosition) != mColumns.end(); }
    void AddColumn(int32_t iFirst, int32_t iLast) { mColumns[iFirst] = iLast; }
    void ExtendColumn(int32_t iPosition, int32_t iTo);
    void MergeColumns(int32_t iLeft, int32_t iRight);
    [[nodiscard]] bool IsHeavy(int32_t iLine) const;
    /// Filled characters at the position over those of the heavy lines that reach it; 0 when none does.
    [[nodiscard]] double PrivFill(std::size_t iPosition) const;
    void PrivStartPass();
    /// The line would be cut inside a run of non-blank characters, or has one outside every column.
    [[nodiscard]] bool PrivCutsInsideValues(const std::string& iLine);
    /// The next field of the line split on runs of blanks.
    char PrivNextBlankField(std::size_t& oStart, std::size_t& oLength);
    void PrivClear();

    std::vector<LineInfo> mLineInfo;
    /// Per position up to one past the longest heavy line, the heavy lines that fill it; the heavy lines'
    /// lengths, ascending, tell how many reach it.
    std::vector<uint32_t> mProfile;
    std::vector<uint32_t> mHeavyLengths;
    /// The positions profiled, found by WeighLines.
    std::size_t mProfiled = 0;
    std::map<int32_t, int32_t> mColumns;
    std::vector<std::string> mNameLines;
    int32_t mNamesFirstLine = -1;
    int32_t mNamesLastLine = -1;
    bool mColumnsFound = false;
    /// Every line is split on runs of blanks, into this many fields mostly.
    bool mSplitAllOnBlanks = false;
    int32_t mBlankFieldCount = 0;
    /// The current line is split on runs of blanks.
    bool mSplitOnBlanks = false;
};
