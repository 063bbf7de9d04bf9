// A block of cases that all have the same attributes: rows by columns.
#pragma once

#include "zo_CCaseDataHolder.h"
#include "zo_CHomoCaseData.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_SColumnFill.h"

#include <cstdint>
#include <vector>

class zo_CCaseAttribute;
class zo_CCopyRowsScope;
class zo_CHomoCaseAttribute;

/**
 * A holder whose every column holds exactly one value per row; row i is case i. Sends no case-data
 * notifications of its own. Level 'HmCA': the case count (i32), checked against the columns on reading.
 */
class zo_CHomoCaseArray : public zo_CCaseDataHolder {
public:
    ZAN_STREAMABLE_CLASS(zo_CHomoCaseArray, zo_CCaseDataHolder, zan_FourCC("HmCA"))

    /** The most cases a read gives columns stored without values (of kinds this program does not know),
     * when no column holds values to confirm the stored count. */
    static constexpr int32_t kMaxUnbackedCases = 1 << 24;

    zo_CHomoCaseArray() = default;
    zo_CHomoCaseArray(const zo_CHomoCaseArray& iOther) = default;
    /** A copy keeping only the rows in the run set, in their former order. */
    zo_CHomoCaseArray(const zo_CHomoCaseArray& iOther, const zan_CRunSet& iKeep);

    [[nodiscard]] std::unique_ptr<zo_CAttribute> NewCaseAttribute() override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewCompositeAttribute() override;

    [[nodiscard]] int32_t GetCaseCount() const final { return mCaseCount; }
    void GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const override;
    [[nodiscard]] bool IsOwnAttribute(const zo_CAttributeReference&) const override { return true; }
    void AddAttributeForCase(int32_t, zo_CAttributeReference& oReference, const zan_CString& iName,
                             int32_t iFlags) override {
        AddAttribute(oReference, iName, iFlags);
    }
    void InsertAttributeForCase(int32_t, const zo_CAttributeReference& iBefore,
                                zo_CAttributeReference& oReference, const zan_CString& iName,
                                int32_t iFlags) override {
        InsertAttribute(iBefore, oReference, iName, iFlags);
    }
    void InsertCases(int32_t iAt, int32_t iCount) override;
    /**
     * InsertCases, the columns of the fills taking each its value as InsertFilledCases of it leaves them; a
     * column that a formula computes takes none. Fills in the order of GetInsertColumns pair in one walk. A
     * nonzero serial names the fills: fills given with the serial of earlier ones are those same fills.
     */
    void InsertFilledCases(int32_t iAt, int32_t iCount, const std::vector<zo_SColumnFill>& iFills,
                           uint64_t iFillsSerial = 0);
    /** InsertFilledCases of one case after the last. */
    void AppendFilledCase(const std::vector<zo_SColumnFill>& iFills, uint64_t iFillsSerial);
    /** The columns InsertCases reaches, in the order it reaches them; valid until the attributes change. */
    [[nodiscard]] const std::vector<zo_CCaseAttribute*>& GetInsertColumns();
    void InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt, int32_t iCount) override;
    /** Appends the rows of an array of the same structure and deletes it; otherwise hands it back. */
    std::unique_ptr<zo_CCaseDataNode> AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) override;
    /** Copies whole rows by column position; formula columns are left alone. */
    void CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                           int32_t iCount) override;
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    /** Removes the cases of the set from every column in one pass each. */
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override;
    /** Inserts missing cases that stand at the set's members afterwards, one pass per column. */
    void InsertCaseRuns(const zan_CRunSet& iRuns);

    /** Rows of another node copied onto rows of this array: mCount rows from mOtherFirst to mFirst. */
    using SRowSpan = zo_CHomoCaseData::SEntrySpan;
    /** CopyAllCaseValues for each span, pairing the columns once. */
    void CopyCaseValueSpans(zo_CCaseDataNode& iOther, const std::vector<SRowSpan>& iSpans);
    /**
     * The source column's rows of each span copied onto the target column's, as reading each value and
     * setting it would leave them; a storage that allows it copies its entries whole. The columns are
     * distinct and the spans lie within both.
     */
    static void CopyColumnRows(zo_CCaseAttribute& ioTarget, const zo_CCaseAttribute& iSource,
                               const SRowSpan* iSpans, size_t iCount);
    /**
     * InsertCaseRuns, then the other's rows 0, 1, ... copied to the new rows in order as CopyCaseValueSpans
     * copies them; a column whose storage allows it does both in one pass. The runs must fit as inserted
     * places and the other must hold a row for each member.
     */
    void InsertRowsAtRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns);

    void AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t iFlags) override;
    void InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                         const zan_CString& iName, int32_t iFlags) override;

    /**
     * Same names (ignoring case) and shapes position by position, except for formula columns of this array
     * that the other lacks (computed columns take no copied values); counts the matched column pairs.
     */
    [[nodiscard]] bool StructureMatches(const zo_CCaseDataNode& iOther, int32_t& oColumnCount) const;

    [[nodiscard]] int32_t GetLevelSize() const { return 4; }
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Takes the columns' common length; columns that disagree with it raise zan_XFormatError. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    /** A copy made while the scope lives. */
    zo_CHomoCaseArray(const zo_CHomoCaseArray& iOther, const zo_CCopyRowsScope& iScope);

    /** The columns InsertCases reaches, in the order it reaches them, kept while the attribute structure
     * stamp stays where it was when they were gathered; a copy gathers its own. */
    struct SInsertColumns {
        SInsertColumns() = default;
        SInsertColumns(const SInsertColumns&) {}
        SInsertColumns& operator=(const SInsertColumns&) {
            mColumns.clear();
            mStored.clear();
            mAppends.clear();
            mAppendFills.clear();
            mAppendsMade = false;
            mAppendsUsable = false;
            mAppendsSerial = 0;
            mStamp = 0;
            return *this;
        }
        /** What appending does to one column: its fill's value or text, or empty entries. */
        struct SAppend {
            zo_CHomoCaseAttribute* mColumn;
            const zo_CAttributeValue* mValue;
            const zan_CString* mText;
        };
        std::vector<zo_CCaseAttribute*> mColumns;
        // Beside each column, the column as the array's own kind (reached without a virtual call), or null.
        std::vector<zo_CHomoCaseAttribute*> mStored;
        // Once made for the fills kept beside them: an append per column, usable unless some column is not
        // the array's kind or some fill does not pair with the columns in order.
        std::vector<SAppend> mAppends;
        std::vector<zo_SColumnFill> mAppendFills;
        uint64_t mAppendsSerial = 0;
        bool mAppendsMade = false;
        bool mAppendsUsable = false;
        uint64_t mStamp = 0;
    };
    /** The columns InsertCases reaches, gathered again when the structure stamp moved. */
    const SInsertColumns& PrivInsertColumns() {
        if (mInsertColumns.mStamp != zo_CAttribute::GetStructureStamp())
            PrivGatherInsertColumns();
        return mInsertColumns;
    }
    void PrivGatherInsertColumns();
    /** The appends that InsertFilledCases of the fills at the end makes, one per column; null when they
     * cannot be made so. */
    const std::vector<SInsertColumns::SAppend>* PrivAppendsFor(const std::vector<zo_SColumnFill>& iFills,
                                                               uint64_t iFillsSerial) {
        const SInsertColumns& columns = mInsertColumns;
        if (columns.mAppendsMade && iFillsSerial != 0 && iFillsSerial == columns.mAppendsSerial)
            return columns.mAppendsUsable ? &columns.mAppends : nullptr;
        return PrivMakeAppendsFor(iFills, iFillsSerial);
    }
    const std::vector<SInsertColumns::SAppend>* PrivMakeAppendsFor(const std::vector<zo_SColumnFill>& iFills,
                                                                   uint64_t iFillsSerial);

    int32_t mCaseCount = 0;
    SInsertColumns mInsertColumns;
};
