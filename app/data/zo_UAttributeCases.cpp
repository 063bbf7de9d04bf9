// Case insertion across every column of an attribute list.
#include "zo_UAttributeCases.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"
#include "zo_CCaseAttribute.h"

// Inserts the same run of cases into the columns of an attribute tree, so that their case counts
// stay in step. An attribute with sub-attributes is descended into and not treated as a column
// itself.
void zo_InsertCasesIntoAttributes(zo_CAttributeList& ioList, int32_t iAt, int32_t iCount) {
    for (int32_t i = 0; i < ioList.GetCount(); ++i) {
        zo_CAttribute* attribute = ioList.GetAt(i);
        if (zo_CAttributeList* sub = attribute->GetSubAttributes())
            zo_InsertCasesIntoAttributes(*sub, iAt, iCount);
        else if (zo_CCaseAttribute* column = attribute->AsCaseAttribute())
            column->InsertCases(iAt, iCount);
    }
}
