// zo_CCopyAttributes: recreates attributes of one node in another and copies their case values.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include <utility>
#include <vector>

class zo_CCaseDataNode;

/// Visits the source's own attributes in order; each that ShouldCopy accepts gets a copy in the
/// destination (its name and flag word, nothing else), before the insertion attribute when the
/// destination holds it, else at the end. Then the destination grows to the source's case count and each
/// copy receives the source's values case by case. The pairs (source, copy) are kept in copy order.
class zo_CCopyAttributes {
public:
    using Pair = std::pair<zo_CAttributeReference, zo_CAttributeReference>;

    /// Neither node is owned.
    zo_CCopyAttributes(zo_CCaseDataNode& ioSource, zo_CCaseDataNode& ioDestination,
                       const zo_CAttributeReference& iInsertBefore = zo_CAttributeReference());
    zo_CCopyAttributes(const zo_CCopyAttributes&) = delete;
    zo_CCopyAttributes& operator=(const zo_CCopyAttributes&) = delete;
    virtual ~zo_CCopyAttributes();

    void Run();

    [[nodiscard]] virtual bool ShouldCopy(const zo_CAttributeReference& /*iSource*/) { return true; }
    virtual void CopyAttribute(const zo_CAttributeReference& iSource, zo_CAttributeReference& oCopy);
    virtual void CopyValues();

    [[nodiscard]] const std::vector<Pair>& GetPairs() const noexcept { return mPairs; }

protected:
    /// Makes the copy under the name: before the insertion attribute when the destination holds it.
    void PrivMake(const zan_CString& iName, std::int32_t iFlags, zo_CAttributeReference& oCopy);

    zo_CCaseDataNode& mSource;
    zo_CCaseDataNode* mDestination;
    zo_CAttributeReference mInsertBefore;
    std::vector<Pair> mPairs;
};
