// The storage kind that holds one text per case ('StrC').
#include "zo_CStringCaseData.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "zo_CStringCaseIterator.h"
#include "zo_UCaseDataVector.h"
#include "zo_URepeatedEntries.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

#include <algorithm>

// The iterator refers to this column rather than copying it, so the column must outlive it.
std::unique_ptr<zo_CCaseIterator> zo_CStringCaseData::NewCaseIterator() const {
    return std::make_unique<zo_CStringCaseIterator>(*this);
}

// Texts are not parsed: a case holding "12" still answers the missing number.
double zo_CStringCaseData::GetDouble(int32_t) const {
    return zo_CAttributeValue::kMissingDouble;
}

double zo_CStringCaseData::GetDoubleWithExtra(int32_t, uint16_t) const {
    return zo_CAttributeValue::kMissingDouble;
}

void zo_CStringCaseData::GetValue(int32_t iCase, zo_CAttributeValue& oValue) const {
    oValue.SetText(mValues[iCase]);
}

// A value that is not a string is stored as the empty text, this kind's form of a missing case; a
// number is not turned into text.
void zo_CStringCaseData::SetValue(int32_t iCase, const zo_CAttributeValue& iValue) {
    zan_CString text;
    if (iValue.IsString())
        iValue.GetText(text);
    mValues.Set(static_cast<size_t>(iCase), std::move(text));
}

void zo_CStringCaseData::FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) {
    zan_CString text;
    if (iValue.IsString())
        iValue.GetText(text);
    // A fill that covers every case brings the column back to one kept entry, even if it was dense
    // before.
    mValues.Fill(iFirst, iCount, text);
}

bool zo_CStringCaseData::FillHeldText(int32_t iFirst, int32_t iCount, const zan_CString& iText) {
    // False means that nothing was changed, so the caller can still store the empty value another
    // way.
    if (iText.GetLength() == 0)
        return false;
    mValues.Fill(iFirst, iCount, iText);
    return true;
}

void zo_CStringCaseData::InsertCases(int32_t iAt, int32_t iCount) {
    // The new cases start as missing. In a column of 1000 cases that all hold "a", 10 inserted at
    // 500 are kept as one run of empty texts, without an array.
    mValues.Insert(iAt, iCount, zan_CString());
}

bool zo_CStringCaseData::InsertHeldValue(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue) {
    if (!iValue.IsString())
        return false;
    zan_CString text;
    iValue.GetText(text);
    return InsertHeldText(iAt, iCount, text);
}

bool zo_CStringCaseData::InsertHeldText(int32_t iAt, int32_t iCount, const zan_CString& iText) {
    if (iText.GetLength() == 0)
        return false;
    mValues.Insert(iAt, iCount, iText);
    return true;
}

void zo_CStringCaseData::AppendCases(int32_t iCount) {
    mValues.Append(iCount, zan_CString());
}

bool zo_CStringCaseData::AppendHeldText(int32_t iCount, const zan_CString& iText) {
    if (iText.GetLength() == 0)
        return false;
    mValues.Append(iCount, iText);
    return true;
}

void zo_CStringCaseData::InsertCaseRuns(const zan_CRunSet& iRuns) {
    // InsertSet takes the runs as the places the new cases have afterwards. Sets that don't fit
    // that reading go through the interface's general insertion.
    if (!zo_FitsAsInsertedPlaces(iRuns, GetCaseCount())) {
        zo_MCaseAttributeAPI::InsertCaseRuns(iRuns);
        return;
    }
    mValues.InsertSet(iRuns, zan_CString());
}

void zo_CStringCaseData::RemoveCases(int32_t iFirst, int32_t iCount) {
    mValues.Remove(iFirst, iCount);
}

void zo_CStringCaseData::RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) {
    mValues.Rotate(iFirst, iMiddle, iLast);
}

void zo_CStringCaseData::SwapCases(int32_t iFirst, int32_t iSecond) {
    mValues.Swap(iFirst, iSecond);
}

std::unique_ptr<zo_CHomoCaseData> zo_CStringCaseData::Clone() const {
    return std::make_unique<zo_CStringCaseData>(*this);
}

bool zo_CStringCaseData::CopyEntriesFrom(const zo_CHomoCaseData& iOther, int32_t iOtherFirst, int32_t iFirst,
                                         int32_t iCount) {
    const auto* other = dynamic_cast<const zo_CStringCaseData*>(&iOther);
    // The ends are summed in 64 bits, since a first case near the int32_t limit plus the count
    // would overflow. Copying within the same column is refused, as filling or copying could
    // overwrite entries still to be read.
    if (!other || other == this || iCount <= 0 || iOtherFirst < 0 || iFirst < 0 ||
        int64_t{iOtherFirst} + iCount > other->GetCaseCount() || int64_t{iFirst} + iCount > GetCaseCount())
        return false;
    // An empty text is an empty value, which this kind cannot hold: its column would turn generic.
    if (other->mValues.IsConstant()) {
        const zan_CString& text = other->mValues.GetConstant();
        if (text.GetLength() == 0)
            return false;
        mValues.Fill(iFirst, iCount, text);
        return true;
    }
    // Here the other column holds one text with a run of a second one, so there is no array to
    // copy from and entries are read by index. The first loop checks every text before the second
    // stores any, so a refusal leaves this column unchanged.
    if (!other->mValues.IsDense()) {
        for (int32_t k = 0; k < iCount; ++k)
            if (other->mValues[static_cast<size_t>(iOtherFirst + k)].GetLength() == 0)
                return false;
        for (int32_t k = 0; k < iCount; ++k)
            mValues.Set(static_cast<size_t>(iFirst + k),
                        other->mValues[static_cast<size_t>(iOtherFirst + k)]);
        return true;
    }
    const auto from = other->mValues.GetDense().begin() + iOtherFirst;
    // Checked before Dense() below, which would already change this column's form.
    if (std::any_of(from, from + iCount, [](const zan_CString& iText) { return iText.GetLength() == 0; }))
        return false;
    // Dense() first expands a column kept as one entry; the range check above ensures that the
    // target range lies inside it.
    std::copy_n(from, iCount, mValues.Dense().begin() + iFirst);
    return true;
}

bool zo_CStringCaseData::InsertEntrySetFrom(const zo_CHomoCaseData& iOther, const zan_CRunSet& iRuns) {
    const auto* other = dynamic_cast<const zo_CStringCaseData*>(&iOther);
    if (!other || other == this)
        return false;
    // The other's entry k goes to the k-th place of the set, so it needs at least as many entries
    // as the set has members; further ones are ignored.
    const int64_t added = iRuns.Count();
    if (added == 0 || other->GetCaseCount() < added)
        return false;
    // As in CopyEntriesFrom, an empty text leaves the copy to the general way.
    if (other->mValues.IsConstant()) {
        // The one text inserted as a fill, which keeps a constant column of that text constant.
        const zan_CString& one = other->mValues.GetConstant();
        if (one.GetLength() == 0)
            return false;
        mValues.InsertSet(iRuns, one);
        return true;
    }
    // All texts are checked before anything is inserted, so false means an unchanged column.
    for (int64_t k = 0; k < added; ++k)
        if (other->mValues[static_cast<size_t>(k)].GetLength() == 0)
            return false;
    if (other->mValues.IsDense())
        return mValues.InsertSetFrom(iRuns, other->mValues.GetDense().data(), zan_CString());
    // The run form is read through its index operator. The answer is false when this column has no
    // cases or holds only empty texts, because inserting empty texts would then keep it constant.
    return mValues.InsertSetFrom(iRuns, other->mValues, zan_CString());
}

bool zo_CStringCaseData::CanHoldValue(const zo_CAttributeValue& iValue) const {
    return iValue.IsString();
}

void zo_CStringCaseData::Validate() {
    for (int32_t i = 0; i < GetCaseCount(); ++i)
        (void)mValues[static_cast<size_t>(i)].GetLength();
}

int32_t zo_CStringCaseData::GetLevelSize() const {
    // Must equal what WriteLevel writes: 8 bytes for its two integers, then every text once per
    // case even when it is kept once. A text of 6 streamed bytes in 100 cases gives 8 + 600 = 608.
    if (mValues.IsConstant())
        return static_cast<int32_t>(8 + int64_t{mValues.GetConstant().GetStreamedSize()} * GetCaseCount());
    int32_t size = 8;
    for (int32_t i = 0; i < GetCaseCount(); ++i)
        size += mValues[static_cast<size_t>(i)].GetStreamedSize();
    return size;
}

void zo_CStringCaseData::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteInt32(0);
    iStream.WriteInt32(GetCaseCount());
    if (mValues.IsConstant()) {
        const zan_CString& one = mValues.GetConstant();
        // The one text is turned into bytes once and these are repeated for each case. When no
        // bytes come back, the loop below writes the text case by case.
        const std::vector<uint8_t> bytes = zo_EntryBytes(
            iStream, one.GetStreamedSize(), [&](zan_CWriteStream& ioStream) { one.WriteTo(ioStream); });
        if (!bytes.empty()) {
            zo_WriteRepeatedBytes(iStream, bytes.data(), static_cast<int32_t>(bytes.size()), GetCaseCount());
            return;
        }
        for (int32_t i = 0; i < GetCaseCount(); ++i)
            one.WriteTo(iStream);
        return;
    }
    for (int32_t i = 0; i < GetCaseCount(); ++i)
        mValues[static_cast<size_t>(i)].WriteTo(iStream);
}

void zo_CStringCaseData::ReadLevel(zan_CReadStream& iStream) {
    mValues.Clear();
    bool entriesFollow = false;
    const int32_t count = ReadKindHeader(iStream, 1, entriesFollow);
    // Without entries in the stream the cases are still counted, each holding the empty text.
    if (!entriesFollow || count <= 0) {
        mValues.AssignConstant(count, zan_CString());
        return;
    }
    zan_CString first;
    first.ReadFrom(iStream);
    // The others are the first again when they bear the bytes its write makes.
    const std::vector<uint8_t> bytes = zo_EntryBytes(
        iStream, first.GetStreamedSize(), [&](zan_CWriteStream& ioStream) { first.WriteTo(ioStream); });
    // With a count of 5, the 4 entries after the first are compared as bytes. If they don't all
    // match, the loop below reads them one by one, which relies on the stream still standing just
    // after the first entry.
    if (!bytes.empty() &&
        zo_TakeRepeatedBytes(iStream, bytes.data(), static_cast<int32_t>(bytes.size()), count - 1)) {
        mValues.AssignConstant(count, std::move(first));
        return;
    }
    // The count is at least 1 here, so front() exists; the loop starts at 1 because the first text
    // has already been read.
    std::vector<zan_CString> values(static_cast<size_t>(count));
    values.front() = std::move(first);
    for (size_t i = 1; i < values.size(); ++i)
        values[i].ReadFrom(iStream);
    mValues.AssignDense(std::move(values));
}
