// The storage kind that holds one text per case ('StrC').
#include "zo_CStringCaseData.h"

#include "zo_CAttributeValue.h"
#include "zo_CStringCaseIterator.h"
#include "zo_UCaseDataVector.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

#include <algorithm>

// Keeps a column's texts in one vector, where the case number is the index. Single-case calls
// index that vector directly and without a range check, while insertions, removals and rotations
// go through the shared vector helpers. Numeric questions get the missing value, and only string
// values count as holdable. The level methods stream a short header and then the texts in case
// order.
std::unique_ptr<zo_CCaseIterator> zo_CStringCaseData::NewCaseIterator() const {
    return std::make_unique<zo_CStringCaseIterator>(*this);
}

// Text is not converted: a case that holds "12" gives the missing value too.
double zo_CStringCaseData::GetDouble(int32_t) const {
    return zo_CAttributeValue::kMissingDouble;
}

double zo_CStringCaseData::GetDoubleWithExtra(int32_t, uint16_t) const {
    return zo_CAttributeValue::kMissingDouble;
}

void zo_CStringCaseData::GetValue(int32_t iCase, zo_CAttributeValue& oValue) const {
    oValue.SetText(mValues[iCase]);
}

// A value that is not a string wipes the case's old text, so a caller that must not lose a number
// has to ask CanHoldValue first.
void zo_CStringCaseData::SetValue(int32_t iCase, const zo_CAttributeValue& iValue) {
    if (iValue.IsString())
        iValue.GetText(mValues[iCase]);
    else
        mValues[iCase].Clear();
}

// The text is fetched once and copied to each case; a value that is not a string leaves it as
// constructed, which clears the range as SetValue would. The range must lie within the column:
// iFirst 2 with iCount 3 writes cases 2, 3 and 4.
void zo_CStringCaseData::FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) {
    zan_CString text;
    if (iValue.IsString())
        iValue.GetText(text);
    std::fill_n(mValues.begin() + iFirst, iCount, text);
}

void zo_CStringCaseData::InsertCases(int32_t iAt, int32_t iCount) {
    zo_InsertEntries(mValues, iAt, iCount, zan_CString());
}

void zo_CStringCaseData::InsertCaseRuns(const zan_CRunSet& iRuns) {
    // The test uses the count before the insertion. When it fails, the inherited method does the
    // whole job, and the return keeps the runs from being inserted twice.
    if (!zo_FitsAsInsertedPlaces(iRuns, GetCaseCount())) {
        zo_MCaseAttributeAPI::InsertCaseRuns(iRuns);
        return;
    }
    zo_InsertEntrySet(mValues, zo_RunsOf(iRuns), zan_CString());
}

void zo_CStringCaseData::RemoveCases(int32_t iFirst, int32_t iCount) {
    zo_RemoveEntries(mValues, iFirst, iCount);
}

void zo_CStringCaseData::RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) {
    zo_RotateEntries(mValues, iFirst, iMiddle, iLast);
}

void zo_CStringCaseData::SwapCases(int32_t iFirst, int32_t iSecond) {
    std::swap(mValues[iFirst], mValues[iSecond]);
}

std::unique_ptr<zo_CHomoCaseData> zo_CStringCaseData::Clone() const {
    return std::make_unique<zo_CStringCaseData>(*this);
}

bool zo_CStringCaseData::CopyEntriesFrom(const zo_CHomoCaseData& iOther, int32_t iOtherFirst, int32_t iFirst,
                                         int32_t iCount) {
    const auto* other = dynamic_cast<const zo_CStringCaseData*>(&iOther);
    // The sums are made in 64 bits, so that large arguments cannot overflow past the check. With
    // 10 cases in the other column, first 8 and count 2 pass, but count 3 gives 11 and is refused.
    // All refusals come before the copy, so false means that nothing was changed.
    if (!other || other == this || iCount <= 0 || iOtherFirst < 0 || iFirst < 0 ||
        int64_t{iOtherFirst} + iCount > other->GetCaseCount() || int64_t{iFirst} + iCount > GetCaseCount())
        return false;
    const auto from = other->mValues.begin() + iOtherFirst;
    // An empty text is an empty value, which this kind cannot hold: its column would turn generic.
    if (std::any_of(from, from + iCount, [](const zan_CString& iText) { return iText.GetLength() == 0; }))
        return false;
    std::copy_n(from, iCount, mValues.begin() + iFirst);
    return true;
}

bool zo_CStringCaseData::CanHoldValue(const zo_CAttributeValue& iValue) const {
    return iValue.IsString();
}

void zo_CStringCaseData::Validate() {
    for (const auto& text : mValues)
        (void)text.GetLength();
}

int32_t zo_CStringCaseData::GetLevelSize() const {
    // The 8 covers the two 32-bit integers that WriteLevel puts before the texts; the two methods
    // have to change together.
    int32_t size = 8;
    for (const auto& text : mValues)
        size += text.GetStreamedSize();
    return size;
}

void zo_CStringCaseData::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteInt32(0);
    iStream.WriteInt32(GetCaseCount());
    for (const auto& text : mValues)
        text.WriteTo(iStream);
}

void zo_CStringCaseData::ReadLevel(zan_CReadStream& iStream) {
    mValues.clear();
    bool entriesFollow = false;
    const int32_t count = ReadKindHeader(iStream, 1, entriesFollow);
    // The column gets its full length even when no entries follow; its texts then stay as
    // constructed.
    mValues.resize(static_cast<size_t>(count));
    if (entriesFollow)
        for (auto& text : mValues)
            text.ReadFrom(iStream);
}
