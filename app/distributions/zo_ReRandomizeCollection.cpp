// zo_ReRandomizeCollection.cpp - computing a collection's formulas again, so that random draws are new.
#include "zo_ReRandomizeCollection.h"

#include "app/data/zo_CAttrFormulaRegistry.h"
#include "app/data/zo_CCaseDataNotification.h"
#include "app/data/zo_CCollection.h"

void zo_ReRandomizeCollection(zo_CCaseDataNode* iDataSource) {
    auto* collection = dynamic_cast<zo_CCollection*>(iDataSource);
    if (collection == nullptr) {
        return;
    }
    if (zo_CAttrFormulaRegistry* registry = collection->GetFormulaRegistry()) {
        registry->RecomputeAll();
    }
    collection->NotifyCaseData(zo_kCaseValuesChanged, 0, collection->GetCaseCount());
}
