// zo_CCopyAttributes: recreates attributes of one node in another and copies their case values.
#include "zo_CCopyAttributes.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/cases/zo_CCaseDataNode.h"

// Copies attributes between two nodes in two passes: Run first makes the accepted copies and
// records each with its source, then fills in the values from those pairs. Subclasses steer it
// through ShouldCopy, CopyAttribute and CopyValues, and may redirect mDestination before Run.
zo_CCopyAttributes::zo_CCopyAttributes(zo_CCaseDataNode& ioSource, zo_CCaseDataNode& ioDestination,
                                       const zo_CAttributeReference& iInsertBefore)
    : mSource(ioSource), mDestination(&ioDestination), mInsertBefore(iInsertBefore) {}

zo_CCopyAttributes::~zo_CCopyAttributes() = default;

void zo_CCopyAttributes::Run() {
    std::unique_ptr<zo_CAttributeIterator> attributes = mSource.NewAttributeIterator();
    zo_CAttributeReference source;
    for (bool more = attributes->First(source); more; more = attributes->Next(source)) {
        if (!ShouldCopy(source))
            continue;
        zo_CAttributeReference copy;
        CopyAttribute(source, copy);
        // A copy that was not made leaves its reference unresolved; without a pair it is passed
        // over when values are copied.
        if (copy.IsResolved())
            mPairs.emplace_back(source, copy);
    }
    CopyValues();
}

void zo_CCopyAttributes::PrivMake(const zan_CString& iName, std::int32_t iFlags, zo_CAttributeReference& oCopy) {
    if (mDestination->HasAttribute(mInsertBefore))
        mDestination->InsertAttribute(mInsertBefore, oCopy, iName, iFlags);
    else
        mDestination->AddAttribute(oCopy, iName, iFlags);
}

void zo_CCopyAttributes::CopyAttribute(const zo_CAttributeReference& iSource, zo_CAttributeReference& oCopy) {
    const zo_CAttribute* attribute = iSource.GetAttribute();
    // When the reference yields no attribute, the copy takes the reference's own name and a flag
    // word of 0.
    PrivMake(attribute != nullptr ? attribute->Name() : iSource.Name(),
             attribute != nullptr ? attribute->GetFlags() : 0, oCopy);
}

void zo_CCopyAttributes::CopyValues() {
    const std::int32_t count = mSource.GetCaseCount();
    const std::int32_t present = mDestination->GetCaseCount();
    // The destination only grows: with 10 source cases and 4 present, 6 are appended; with 12
    // present, none are, and the last 2 get no values from here.
    if (present < count)
        mDestination->AppendCases(count - present);
    if (count <= 0)
        return;
    for (const Pair& pair : mPairs)
        mDestination->CopyCaseValues(mSource, pair.first, 0, pair.second, 0, count);
}
