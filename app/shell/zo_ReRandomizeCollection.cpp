// zo_ReRandomizeCollection: recomputes a collection's formulas so that random functions draw again.
#include "zo_ReRandomizeCollection.h"

#include "app/data/zo_CAttrFormulaRegistry.h"
#include "app/data/zo_CCaseDataClient.h"
#include "app/data/zo_CCollection.h"
#include "app/data/zo_CCaseDataNotification.h"

void zo_ReRandomizeCollection(zo_CCaseDataNode* iSource) {
    zo_CCaseDataNode* node = iSource;
    // A bounded walk: a chain of clients ends at its collection.
    for (int depth = 0; node != nullptr && depth < 64; ++depth) {
        if (auto* collection = dynamic_cast<zo_CCollection*>(node)) {
            if (zo_CAttrFormulaRegistry* formulas = collection->GetFormulaRegistry()) {
                formulas->RecomputeAll();
            }
            collection->NotifyCaseData(zo_kCaseValuesChanged, 0, collection->GetCaseCount());
            return;
        }
        const auto* client = dynamic_cast<const zo_CCaseDataClient*>(node);
        node = client != nullptr ? client->GetSource() : nullptr;
    }
}
