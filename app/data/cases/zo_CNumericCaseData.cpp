// The numeric storage kinds and what they share: one extra word for the whole column.
#include "zo_CNumericCaseData.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

bool zo_CNumericCaseData::CanHoldValue(const zo_CAttributeValue& iValue) const {
    if (iValue.IsEmpty())
        return true;
    return iValue.IsNumber() && CanHoldDouble(iValue.GetDouble());
}

void zo_CNumericCaseData::WriteLevel(zan_CWriteStream& iStream) const {
    iStream.WriteUInt16(mExtraWord);
}

void zo_CNumericCaseData::ReadLevel(zan_CReadStream& iStream) {
    mExtraWord = 0;
    if (iStream.GetSink().GetReadableCount() >= 2)
        mExtraWord = iStream.ReadUInt16();
}
