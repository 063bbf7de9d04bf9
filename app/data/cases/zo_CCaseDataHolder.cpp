// A source that stores its cases itself and owns the attributes that describe them.
#include "zo_CCaseDataHolder.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/attributes/zo_CCaseAttributeIterator.h"
#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSet.h"

#include <algorithm>
#include <vector>

// Routes reads and writes of single cases to the column an attribute reference names, and applies
// attribute operations to the holder's list. A read finds its column with ColumnOf, lets
// PrivPrepare bring the case up to date and only then takes the value; a write goes to the column
// without preparing. Copies of ranges and of runs both come down to CopyCaseValues, which stores
// one case at a time. A copied holder must name itself owner of its copied list, or the list would
// not belong to the new holder.
zo_CCaseDataHolder::zo_CCaseDataHolder(const zo_CCaseDataHolder& iOther)
    : zo_CCaseDataSource(iOther), mAttributes(iOther.mAttributes) {
    mAttributes.SetOwner(this);
}

// The stretch is cut off at the column's end: with 10 cases and iCase 7, at most 3 cases are asked
// for. A case that is not stale still goes through PrepareCase.
void zo_CCaseDataHolder::PrivPrepare(zo_CCaseAttribute& ioColumn, int32_t iCase) {
    // A stale case of a formula column computes the stretch ahead of it in one go.
    if (ioColumn.NeedsPreparing(iCase))
        ioColumn.PrepareCases(iCase, iCase, std::min(zo_MCaseAttributeAPI::kPrepareStretch, ioColumn.GetCaseCount() - iCase));
    else
        ioColumn.PrepareCase(iCase, iCase);
}

// Null means either that the reference is empty or that its attribute is not a case attribute. The
// pointer is followed without asking whether the holder still has the attribute, so a caller with
// a possibly outdated reference checks HasAttribute first.
zo_CCaseAttribute* zo_CCaseDataHolder::ColumnOf(const zo_CAttributeReference& iReference) {
    zo_CAttribute* attribute = iReference.GetAttribute();
    return attribute ? attribute->AsCaseAttribute() : nullptr;
}

std::unique_ptr<zo_CCaseIterator>
zo_CCaseDataHolder::NewValueIterator(const zo_CAttributeReference& iReference) {
    zo_CCaseAttribute* column = ColumnOf(iReference);
    return column ? column->NewCaseIterator() : nullptr;
}

// The order of the tests matters: ColumnOf follows the reference's pointer, so it comes after
// HasAttribute has confirmed the attribute.
bool zo_CCaseDataHolder::IsValidCaseValue(int32_t iCase, const zo_CAttributeReference& iReference) const {
    return IsValidCaseIndex(iCase) && HasAttribute(iReference) && ColumnOf(iReference);
}

// The index is not checked against the case count here; CopyCaseValues shows the pattern of asking
// IsValidCaseValue before reading.
void zo_CCaseDataHolder::GetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                                      zo_CAttributeValue& oValue) {
    zo_CCaseAttribute* column = ColumnOf(iReference);
    if (!column) {
        // Clearing keeps a value object reused from an earlier read from passing that case's value
        // off as this one's.
        oValue.Clear();
        return;
    }
    PrivPrepare(*column, iCase);
    column->GetValue(iCase, oValue);
}

double zo_CCaseDataHolder::GetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference) {
    zo_CCaseAttribute* column = ColumnOf(iReference);
    if (!column)
        return zo_CAttributeValue::kMissingDouble;
    PrivPrepare(*column, iCase);
    return column->GetDouble(iCase);
}

// Without a column the value is dropped silently, and the caller gets no sign of it.
void zo_CCaseDataHolder::SetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference,
                                       double iValue) {
    if (zo_CCaseAttribute* column = ColumnOf(iReference))
        column->SetDouble(iCase, iValue);
}

// The second value is written last, so it is the one that stays if both references name the same
// column.
void zo_CCaseDataHolder::SetCaseDoublePair(int32_t iCase, const zo_CAttributeReference& iFirst,
                                           double iFirstValue, const zo_CAttributeReference& iSecond,
                                           double iSecondValue) {
    SetCaseDouble(iCase, iFirst, iFirstValue);
    SetCaseDouble(iCase, iSecond, iSecondValue);
}

// Target cases that are not valid are skipped, while a missing source case empties its target.
// Copying 4 cases from 3 on to 0 on, out of a node with 5 cases, fills targets 0 and 1 from 3 and
// 4 and clears 2 and 3.
void zo_CCaseDataHolder::CopyCaseValues(zo_CCaseDataNode& iOther,
                                        const zo_CAttributeReference& iOtherReference, int32_t iOtherFirst,
                                        const zo_CAttributeReference& iReference, int32_t iFirst,
                                        int32_t iCount) {
    zan_CNotifierBracketGuard bracket(this);
    zo_CAttributeValue scratch;
    for (int32_t k = 0; k < iCount; ++k) {
        const int32_t i = iFirst + k;
        if (!IsValidCaseValue(i, iReference))
            continue;
        const int32_t j = iOtherFirst + k;
        if (iOther.IsValidCaseValue(j, iOtherReference))
            iOther.GetCaseValue(j, iOtherReference, scratch);
        else
            scratch.Clear();
        SetCaseValue(i, iReference, scratch);
    }
}

void zo_CCaseDataHolder::CopyCaseValueRuns(zo_CCaseDataNode& iOther,
                                           const zo_CAttributeReference& iOtherReference,
                                           const zan_CRunSet& iOtherRuns,
                                           const zo_CAttributeReference& iReference,
                                           const zan_CRunSet& iRuns) {
    // The n-th member of one set goes with the n-th of the other: each stretch where both runs go on is
    // copied in one call.
    std::vector<zan_CRunSet::SRun> from;
    std::vector<zan_CRunSet::SRun> to;
    // Both sets are flattened into lists first, because the walk below moves through them at
    // different speeds and the callbacks hand out each set's runs in one go.
    iOtherRuns.ForEachRunStretch([&from](const zan_CRunSet::SRun* iRuns, size_t iCount) {
        from.insert(from.end(), iRuns, iRuns + iCount);
    });
    iRuns.ForEachRunStretch([&to](const zan_CRunSet::SRun* iRuns, size_t iCount) {
        to.insert(to.end(), iRuns, iRuns + iCount);
    });
    // This bracket encloses the ones that the CopyCaseValues calls open for themselves.
    zan_CNotifierBracketGuard bracket(this);
    size_t i = 0;
    size_t j = 0;
    int32_t fromUsed = 0;
    int32_t toUsed = 0;
    // The walk ends with the shorter set; targets beyond it keep their values instead of being
    // cleared.
    while (i < from.size() && j < to.size()) {
        // Runs are given as first and count: with (0, 5) against (10, 3) and (20, 2), the first
        // pass copies min(5, 3) = 3 cases to 10 and the second copies the remaining 2, from 3 on,
        // to 20.
        const int32_t length = std::min(from[i].mCount - fromUsed, to[j].mCount - toUsed);
        CopyCaseValues(iOther, iOtherReference, from[i].mFirst + fromUsed, iReference, to[j].mFirst + toUsed,
                       length);
        fromUsed += length;
        toUsed += length;
        // Each pass uses up at least one of the two runs, and may use up both, so the two ends are
        // tested independently.
        if (fromUsed == from[i].mCount) {
            ++i;
            fromUsed = 0;
        }
        if (toUsed == to[j].mCount) {
            ++j;
            toUsed = 0;
        }
    }
}

void zo_CCaseDataHolder::RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) {
    if (iReference.GetAttribute())
        iReference.GetAttribute()->SetName(iName);
}

bool zo_CCaseDataHolder::FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                                       bool iRecursive) {
    return iRecursive ? mAttributes.FindRecursive(iName, oReference) : mAttributes.Find(iName, oReference);
}

// The iterator points at the holder's own list, so it must not be used after the holder is gone.
std::unique_ptr<zo_CAttributeIterator> zo_CCaseDataHolder::NewAttributeIterator() {
    return std::make_unique<zo_CAttributeIterator>(&mAttributes);
}

std::unique_ptr<zo_CCaseAttributeIterator> zo_CCaseDataHolder::NewCaseAttributeIterator(int32_t iCase) {
    return std::make_unique<zo_CCaseAttributeIterator>(&mAttributes, zo_CCase(this, iCase, false));
}

// A reference kept past its attribute's deletion (a reading or an undo makes the attributes anew) points at
// freed memory: it is only followed while the holder has the attribute.
bool zo_CCaseDataHolder::HasAttributeFormula(const zo_CAttributeReference& iReference) const {
    return HasAttribute(iReference) && iReference.GetAttribute()->HasFormula();
}

zo_MFormula* zo_CCaseDataHolder::GetAttributeFormula(const zo_CAttributeReference& iReference) {
    return HasAttribute(iReference) ? iReference.GetAttribute()->GetFormula() : nullptr;
}

void zo_CCaseDataHolder::SetAttributeFormula(const zo_CAttributeReference& iReference,
                                             std::unique_ptr<zo_MFormula> iFormula) {
    // The namespace has to be given before the move below, which leaves iFormula empty. A null
    // formula skips this step but is still passed on to the attribute.
    if (iFormula)
        iFormula->AdoptNamespace(NewNamespace());
    if (iReference.GetAttribute())
        iReference.GetAttribute()->SetFormula(std::move(iFormula));
}

// Each attribute that needs a namespace receives its own clone; the one passed in serves only as
// the model and is destroyed on return.
void zo_CCaseDataHolder::AdoptNamespaceForAll(std::unique_ptr<zo_MNamespace> iNamespace) {
    if (!iNamespace)
        return;
    for (int32_t i = 0; i < mAttributes.GetCount(); ++i) {
        zo_CAttribute* attribute = mAttributes.GetAt(i);
        if (zo_CCompositeAttribute::NeedsNamespace(*attribute))
            attribute->AdoptNamespace(std::unique_ptr<zo_MNamespace>(iNamespace->Clone()));
    }
}

// The deletion goes to the list the reference names, which can be a composite's list of
// sub-attributes and not mAttributes itself. Contains is asked before that list is used.
void zo_CCaseDataHolder::DeleteAttribute(const zo_CAttributeReference& iReference) {
    if (zo_CAttributeList* list = iReference.GetList(); list && mAttributes.Contains(iReference))
        list->Delete(iReference);
}

// The holder's list is emptied before the source is read, so iSource must not be this holder's own
// list.
void zo_CCaseDataHolder::ReplicateAttributes(const zo_CAttributeList& iSource, bool iCopyFormulas) {
    mAttributes.DeleteAll();
    PrivReplicate(iSource, mAttributes, iCopyFormulas);
}

// Calls itself for the sub-attributes of composites; whatever is not a composite with a
// sub-attribute list becomes a plain column from NewCaseAttribute.
void zo_CCaseDataHolder::PrivReplicate(const zo_CAttributeList& iSource, zo_CAttributeList& ioTarget,
                                       bool iCopyFormulas) {
    for (int32_t i = 0; i < iSource.GetCount(); ++i) {
        const zo_CAttribute* model = iSource.GetAt(i);
        std::unique_ptr<zo_CAttribute> attribute;
        const auto* composite = dynamic_cast<const zo_CCompositeAttribute*>(model);
        if (model->GetSubAttributes() && composite) {
            std::unique_ptr<zo_CCompositeAttribute> copy = composite->NewOfSameKind(this, 2);
            // The new composite's list is emptied so that it ends up with just the model's
            // sub-attributes.
            copy->GetSubAttributes()->DeleteAll();
            // Formulas inside a composite are copied even when iCopyFormulas is false, which
            // governs only the level it was passed for.
            PrivReplicate(*model->GetSubAttributes(), *copy->GetSubAttributes(), true);
            // Binding waits until the list is refilled, since the sub-attributes present before
            // DeleteAll no longer exist.
            copy->BindSubAttributes();
            attribute = std::move(copy);
        } else {
            attribute = NewCaseAttribute();
        }
        attribute->SetName(model->Name());
        // The model's flags are added to those the new attribute already has, so flags set at its
        // creation survive: 1 and 4 give 5.
        attribute->SetFlags(attribute->GetFlags() | model->GetFlags());
        // The formula is cloned because the model keeps its own.
        if (iCopyFormulas && model->HasFormula() && model->GetFormula())
            attribute->SetFormula(model->GetFormula()->Clone());
        ioTarget.Add(std::move(attribute));
    }
}

void zo_CCaseDataHolder::WriteLevel(zan_CWriteStream& iStream) const {
    mAttributes.Write(iStream);
}

// The old attributes are deleted first, so references taken before a read must not be followed
// afterwards.
void zo_CCaseDataHolder::ReadLevel(zan_CReadStream& iStream) {
    DeleteAllAttributes();
    mAttributes.Read(iStream);
}
