// The attribute-owner operations, with the defaults that owners keep.
#include "zo_MAttributeOwnerImp.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"
#include "zo_MFormula.h"
#include "zo_MNamespace.h"

#include "framework/core/zan_CSimplePropertyList.h"

// Answers naming, number-format and add-alike requests through the attribute a reference points
// at, with a fallback where it points at none: the name is cleared, the format calls do nothing,
// and a new attribute takes the reference's own name with flags 0. Looking up and adding go on to
// HasAttribute, FindAttribute, AddAttribute and InsertAttribute. Both format setters reach the
// property list through GetNumberFormat, so a null from it turns them into no-ops.
void zo_MAttributeOwnerImp::GetAttributeName(const zo_CAttributeReference& iReference,
                                             zan_CString& oName) const {
    if (iReference.GetAttribute())
        iReference.GetAttribute()->GetName(oName);
    else
        oName.Clear();
}

// A reference the owner already has keeps its attribute and just gets its name brought up to date.
// Otherwise the name it carries is the search key, and the same object receives the result.
bool zo_MAttributeOwnerImp::ResolveAttribute(zo_CAttributeReference& ioReference) {
    if (HasAttribute(ioReference)) {
        ioReference.SyncName();
        return true;
    }
    return FindAttribute(ioReference.Name(), ioReference, true);
}

zan_CSimplePropertyList* zo_MAttributeOwnerImp::GetNumberFormat(const zo_CAttributeReference& iReference) {
    return iReference.GetAttribute() ? iReference.GetAttribute()->GetProperties() : nullptr;
}

void zo_MAttributeOwnerImp::SetNumberFormat(const zo_CAttributeReference& iReference,
                                            const zan_CSimplePropertyList& iFormat) {
    if (zan_CSimplePropertyList* properties = GetNumberFormat(iReference))
        properties->CopyFrom(iFormat);
}

void zo_MAttributeOwnerImp::RemoveNumberFormat(const zo_CAttributeReference& iReference,
                                               const zan_CSimplePropertyList& iFormat) {
    if (zan_CSimplePropertyList* properties = GetNumberFormat(iReference))
        properties->RemoveProperties(iFormat);
}

std::unique_ptr<zo_MNamespace> zo_MAttributeOwnerImp::NewNamespace() {
    return nullptr;
}

// The parameter is taken by value and not stored, so a namespace passed to this default is
// destroyed when the call ends.
void zo_MAttributeOwnerImp::AdoptNamespaceForAll(std::unique_ptr<zo_MNamespace> /*iNamespace*/) {}

void zo_MAttributeOwnerImp::AddAttributeLike(const zo_CAttributeReference& iModel,
                                             zo_CAttributeReference& oReference) {
    const zo_CAttribute* model = iModel.GetAttribute();
    // Name and flags are what the model hands on here; its number format is not passed.
    AddAttribute(oReference, model ? model->Name() : iModel.Name(), model ? model->GetFlags() : 0);
}

void zo_MAttributeOwnerImp::InsertAttributeLike(const zo_CAttributeReference& iModel,
                                                const zo_CAttributeReference& iBefore,
                                                zo_CAttributeReference& oReference) {
    const zo_CAttribute* model = iModel.GetAttribute();
    InsertAttribute(iBefore, oReference, model ? model->Name() : iModel.Name(),
                    model ? model->GetFlags() : 0);
}
