// Registers the attribute kinds of collection cases.
#include "zo_RegisterCollectionKinds.h"

#include "app/data/attributes/zo_CAttributeArchiver.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CCollectionCaseAttribute.h"
#include "app/data/attributes/zo_CCollectionCompositeAttr.h"
#include "app/data/appearance/zo_CCaptionGeometry.h"
#include "zo_CCollectionOrder.h"
#include "app/data/appearance/zo_CIconGeometry.h"
#include "app/data/appearance/zo_CIconPtrHandler.h"
#include "app/data/appearance/zo_COriginGeometry.h"
#include "app/data/appearance/zo_CStdAppearanceComposite.h"
#include "app/data/cases/zo_MCaseCollector.h"

#include "framework/core/zan_UFourCC.h"

namespace {

/** The collector that owns the list being read; null when the owner gathers no cases. */
zo_MCaseCollector* CollectorOf(zo_CAttributeList* iList) {
    // The cast tests at run time whether the owner also is a collector, and a null owner gives
    // null as well.
    return iList ? dynamic_cast<zo_MCaseCollector*>(iList->GetOwner()) : nullptr;
}

} // namespace

// Each kind is registered as a function that builds an empty attribute for the list being read.
// The functions capture nothing and find the owner through their argument at the time of reading,
// so one registration serves every list.
void zo_RegisterCollectionKinds() {
    zo_RegisterIconPtrHandler();
    // A collection attribute read anywhere but in collection cases has no order to follow: its record
    // is skipped.
    auto& attributes = zo_CAttributeArchiver::Instance();
    // The return type is spelled out because the two returns, nullptr and a pointer to the derived
    // class, would not deduce to one type.
    attributes.Register(zan_FourCC("CCsA"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        zo_MCaseCollector* collector = CollectorOf(iList);
        if (!collector)
            return nullptr;
        // Owner and collector are two views of the same object here. The attribute receives the
        // address of the collector's own order, not a copy, so that order must stay in place for
        // as long as the attribute uses it.
        return std::make_unique<zo_CCollectionCaseAttribute>(iList->GetOwner(), &collector->GetOrder());
    });
    attributes.Register(zan_FourCC("CCmA"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        zo_MCaseCollector* collector = CollectorOf(iList);
        if (!collector)
            return nullptr;
        // The composite gets its order from the same collector, so both kinds read into one list
        // are given the same order.
        return std::make_unique<zo_CCollectionCompositeAttr>(iList->GetOwner(), &collector->GetOrder());
    });
    attributes.Register(zan_FourCC("OrGe"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        // No collector is needed from here on: without a list the attribute is still made, with a
        // null owner, so its record can be read anywhere.
        return std::make_unique<zo_COriginGeometry>(iList ? iList->GetOwner() : nullptr, 2);
    });
    attributes.Register(zan_FourCC("SApC"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        return std::make_unique<zo_CStdAppearanceComposite>(iList ? iList->GetOwner() : nullptr, 2);
    });
    attributes.Register(zan_FourCC("IcGe"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        return std::make_unique<zo_CIconGeometry>(iList ? iList->GetOwner() : nullptr, 2, 2);
    });
    attributes.Register(zan_FourCC("CpGe"), [](zo_CAttributeList* iList) -> std::unique_ptr<zo_CAttribute> {
        return std::make_unique<zo_CCaptionGeometry>(iList ? iList->GetOwner() : nullptr, 10, 2);
    });
}
