// The abstract base of every value-storage kind.
#include "zo_CHomoCaseData.h"

#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"
#include "zo_CStdCaseIterator.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

std::unique_ptr<zo_CCaseIterator> zo_CHomoCaseData::NewCaseIterator() const {
    return std::make_unique<zo_CStdCaseIterator>(*this);
}

std::unique_ptr<zo_CHomoCaseData> zo_CHomoCaseData::CloneRows(const zan_CRunSet& iRows) const {
    // Every entry is copied before any is dropped, so the cost follows the full case count even
    // when the set is small.
    std::unique_ptr<zo_CHomoCaseData> copy = Clone();
    copy->KeepCaseRuns(iRows);
    return copy;
}

// The by-value parameter destroys the formula on return, leaving the caller's pointer empty.
void zo_CHomoCaseData::SetFormula(std::unique_ptr<zo_MFormula> /*iFormula*/) {}

void zo_CHomoCaseData::AdoptNamespace(std::unique_ptr<zo_MNamespace> /*iNamespace*/) {}

int32_t zo_CHomoCaseData::ReadKindHeader(zan_CReadStream& iStream, int32_t iMinEntrySize,
                                         bool& oEntriesFollow) {
    const int32_t flag = iStream.ReadInt32();
    const int32_t count = iStream.ReadInt32();
    if (count < 0)
        throw zan_XFormatError("zo_CHomoCaseData: negative case count");
    // A flag of zero or below announces entries; a positive one means the count stands alone.
    oEntriesFollow = flag <= 0;
    // Widening comes before multiplying: 300,000,000 entries of 8 bytes make 2,400,000,000, which
    // would overflow 32 bits. Without entries no bytes back the count, so a fixed limit applies,
    // with 16,777,216 itself still accepted.
    if (oEntriesFollow)
        iStream.CheckReadable(int64_t{count} * iMinEntrySize);
    else if (count > kMaxDefaultCases)
        throw zan_XFormatError("zo_CHomoCaseData: case count too large");
    return count;
}
