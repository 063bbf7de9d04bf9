// zo_ReRandomizeCollection.cpp - computing a collection's formulas again, so that random draws are new.
#include "zo_ReRandomizeCollection.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/cases/zo_CCaseDataClient.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"

void zo_ReRandomizeCollection(zo_CCaseDataNode* iDataSource) {
    zo_CCaseDataNode* node = iDataSource;
    // A chain of clients ends at its collection; the walk is bounded all the same.
    for (int depth = 0; node != nullptr && depth < 64; ++depth) {
        if (auto* collection = dynamic_cast<zo_CCollection*>(node)) {
            if (zo_CAttrFormulaRegistry* registry = collection->GetFormulaRegistry()) {
                registry->RecomputeAll();
            }
            collection->NotifyCaseData(zo_kCaseValuesChanged, 0, collection->GetCaseCount());
            return;
        }
        const auto* client = dynamic_cast<const zo_CCaseDataClient*>(node);
        node = client != nullptr ? client->GetSource() : nullptr;
    }
}
