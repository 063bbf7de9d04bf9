// The attribute-owner operations, with the defaults that owners keep.
#include "zo_MAttributeOwnerImp.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"
#include "zo_CWellKnownNames.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CSimplePropertyList.h"

// Gives attribute owners default operations that work through the attribute a reference holds, or
// through the pure operations such as HasAttribute, FindAttribute and AddAttribute that a concrete
// owner supplies. Nothing is stored here. A reference may hold no attribute, and then the name it
// stores is what remains to work with: ResolveAttribute searches by it and the two "Like"
// operations create from it.
void zo_MAttributeOwnerImp::GetAttributeName(const zo_CAttributeReference& iReference,
                                             zan_CString& oName) const {
    if (iReference.GetAttribute())
        iReference.GetAttribute()->GetName(oName);
    else
        oName.Clear();
}

bool zo_MAttributeOwnerImp::ResolveAttribute(zo_CAttributeReference& ioReference) {
    // Identity comes before name: while the owner still has the held attribute, only the stored
    // name is refreshed, so a reference survives a rename.
    if (HasAttribute(ioReference)) {
        ioReference.SyncName();
        return true;
    }
    // The search fills a separate reference, so both failing exits leave ioReference as it came.
    zo_CAttributeReference found;
    if (!FindAttribute(ioReference.Name(), found, true))
        return false;
    // The Display composite's members ("x", "height", "caption", ...) are reached only through the
    // appearances: a reference to a deleted attribute of the same name must not bind to one of them.
    zo_CAttributeReference display;
    // The Display composite itself may be found by name; only its members are turned away. If a
    // deleted "height" now matches just the member of Display, the result is false and the
    // caller's reference keeps its old name.
    if (found.GetAttribute() != nullptr && FindAttribute(zo_CWellKnownNames::GetDisplay(), display, true) &&
        display.GetAttribute() != found.GetAttribute()) {
        const zo_CAttributeList* members = display.GetAttribute()->GetSubAttributes();
        if (members != nullptr && members->Contains(found))
            return false;
    }
    ioReference = found;
    return true;
}

zan_CSimplePropertyList* zo_MAttributeOwnerImp::GetNumberFormat(const zo_CAttributeReference& iReference) {
    // The list belongs to the attribute, so edits through the pointer act on it directly. Null
    // makes SetNumberFormat and RemoveNumberFormat do nothing.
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

// The namespace is taken by value, so this default destroys it when the call ends.
void zo_MAttributeOwnerImp::AdoptNamespaceForAll(std::unique_ptr<zo_MNamespace> /*iNamespace*/) {}

void zo_MAttributeOwnerImp::AddAttributeLike(const zo_CAttributeReference& iModel,
                                             zo_CAttributeReference& oReference) {
    // A held attribute supplies its current name and its flags; without one, the new attribute
    // gets the reference's stored name and flags 0.
    const zo_CAttribute* model = iModel.GetAttribute();
    AddAttribute(oReference, model ? model->Name() : iModel.Name(), model ? model->GetFlags() : 0);
}

void zo_MAttributeOwnerImp::InsertAttributeLike(const zo_CAttributeReference& iModel,
                                                const zo_CAttributeReference& iBefore,
                                                zo_CAttributeReference& oReference) {
    const zo_CAttribute* model = iModel.GetAttribute();
    InsertAttribute(iBefore, oReference, model ? model->Name() : iModel.Name(),
                    model ? model->GetFlags() : 0);
}
