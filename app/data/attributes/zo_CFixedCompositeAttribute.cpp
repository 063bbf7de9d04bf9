// Composites whose sub-attributes their class fixes.
#include "zo_CFixedCompositeAttribute.h"

#include "zo_CCaseAttribute.h"

// Walks the members, preparing case columns directly and nested fixed composites by recursion;
// members of other kinds are passed over, plain composites included.
void zo_CFixedCompositeAttribute::PrepareCase(int32_t iEvalCase, int32_t iCase) {
    zo_CAttributeList* list = GetSubAttributes();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        zo_CAttribute* member = list->GetAt(i);
        if (zo_CCaseAttribute* column = member->AsCaseAttribute()) {
            // A column without this row is skipped, and the remaining members are still prepared.
            if (column->IsValidCaseIndex(iCase))
                column->PrepareCase(iEvalCase, iCase);
        } else if (auto* fixed = dynamic_cast<zo_CFixedCompositeAttribute*>(member)) {
            fixed->PrepareCase(iEvalCase, iCase);
        }
    }
}
