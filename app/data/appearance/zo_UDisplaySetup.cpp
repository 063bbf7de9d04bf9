// Gives case holders the "Display" composite that says where and how their cases are drawn.
#include "zo_UDisplaySetup.h"

#include "zo_CCaptionGeometry.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "zo_CIconGeometry.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "zo_CStdAppearanceComposite.h"
#include "app/data/attributes/zo_UAttributeCases.h"

// Finds or builds the "Display" composite of a case holder, then its "Picture" and "_Caption"
// members, adding just what is missing so that repeated calls do not duplicate anything.
// Collections work differently from single holders: each child is completed on its own and then
// merged into the collection's attributes. New composites have rows inserted for the holder's
// present cases before they join a list, so the order of creating, sizing and adding matters.
bool zo_FindDisplayAttribute(zo_CCaseDataNode& iNode, zo_CAttributeReference& oReference) {
    static const zan_CString kDisplay("Display");
    return iNode.FindAttribute(kDisplay, oReference, true);
}

void zo_MakeDisplayAttribute(zo_CCaseDataHolder& iHolder, zo_CAttributeReference& oReference) {
    if (zo_FindDisplayAttribute(iHolder, oReference))
        return;
    auto display = std::make_unique<zo_CStdAppearanceComposite>(&iHolder, 2);
    // The new columns start without rows. For a holder with 5 cases this inserts 5, from position
    // 0, so that "x" and "y" line up with the cases already there.
    zo_InsertCasesIntoAttributes(*display->GetSubAttributes(), 0, iHolder.GetCaseCount());
    zo_CAttribute* added = iHolder.GetAttributeList()->Add(std::move(display));
    oReference = zo_CAttributeReference(iHolder.GetAttributeList(), added);
}

// Needs an existing "Display" that has a member list; otherwise it returns with both references
// untouched. Each member is looked up in that list separately, so a holder with just a "Picture"
// gains the caption alone.
void zo_AddPictureAndCaption(zo_CCaseDataHolder& iHolder, zo_CAttributeReference& oPicture,
                             zo_CAttributeReference& oCaption) {
    zo_CAttributeReference display;
    if (!zo_FindDisplayAttribute(iHolder, display))
        return;
    zo_CAttributeList* members = display.GetAttribute()->GetSubAttributes();
    if (!members)
        return;
    if (!members->Find(zan_CString("Picture"), oPicture)) {
        auto picture = std::make_unique<zo_CIconGeometry>(&iHolder, 2, zo_CAttribute::kAttrNotInTable);
        picture->SetName(zan_CString("Picture"));
        zo_InsertCasesIntoAttributes(*picture->GetSubAttributes(), 0, iHolder.GetCaseCount());
        oPicture = zo_CAttributeReference(members, members->Add(std::move(picture)));
    }
    if (!members->Find(zan_CString("_Caption"), oCaption)) {
        auto caption = std::make_unique<zo_CCaptionGeometry>(&iHolder, zo_CAttribute::kAttrNotInTable, 2);
        caption->SetName(zan_CString("_Caption"));
        zo_InsertCasesIntoAttributes(*caption->GetSubAttributes(), 0, iHolder.GetCaseCount());
        oCaption = zo_CAttributeReference(members, members->Add(std::move(caption)));
    }
}

namespace {

// The reference is reused for both searches because just the presence of the members counts here.
bool HasMembers(zo_CCaseDataNode& iNode) {
    zo_CAttributeReference ref;
    static const zan_CString kPicture("Picture");
    static const zan_CString kCaption("_Caption");
    return iNode.FindAttribute(kPicture, ref, true) && iNode.FindAttribute(kCaption, ref, true);
}

void PrivSetUpChildren(zo_CCollectionCases& iCases) {
    for (int32_t i = 0; i < iCases.GetHolderCount(); ++i) {
        zo_CHomoCaseArray* child = iCases.GetHolder(i);
        zo_CAttributeReference display;
        zo_CAttributeReference picture;
        zo_CAttributeReference caption;
        // A child that is already complete is skipped along with its merge; one lacking any of the
        // three goes through both helpers, which leave the existing members alone.
        if (zo_FindDisplayAttribute(*child, display) && HasMembers(*child))
            continue;
        zo_MakeDisplayAttribute(*child, display);
        zo_AddPictureAndCaption(*child, picture, caption);
        // Merging comes last, when the child's composite has all its members, so the collection
        // takes over the complete structure.
        iCases.MergeAttributesFrom(child, true);
    }
}

} // namespace

void zo_AddDisplayComposite(zo_CCaseDataNode& iNode) {
    // The collection test comes first because collections need the merge below. A node that is
    // neither a collection nor a holder is left unchanged.
    auto* cases = dynamic_cast<zo_CCollectionCases*>(&iNode);
    if (!cases) {
        if (auto* holder = dynamic_cast<zo_CCaseDataHolder*>(&iNode)) {
            zo_CAttributeReference display;
            zo_MakeDisplayAttribute(*holder, display);
            zo_CAttributeReference picture;
            zo_CAttributeReference caption;
            zo_AddPictureAndCaption(*holder, picture, caption);
        }
        return;
    }
    zo_CAttributeReference display;
    if (!zo_FindDisplayAttribute(*cases, display)) {
        // The collection attribute's structure comes from a holder's Display, without taking it as a part.
        zo_CHomoCaseArray model;
        // From here the display reference points into the local model, which is destroyed at the
        // end of this block, so it must not be used after the merge.
        zo_MakeDisplayAttribute(model, display);
        zo_CAttributeReference picture;
        zo_CAttributeReference caption;
        zo_AddPictureAndCaption(model, picture, caption);
        cases->MergeAttributesFrom(&model, false);
    }
    PrivSetUpChildren(*cases);
}

void zo_AddDisplayMembers(zo_CCaseDataNode& iNode) {
    if (auto* cases = dynamic_cast<zo_CCollectionCases*>(&iNode)) {
        PrivSetUpChildren(*cases);
        return;
    }
    if (auto* holder = dynamic_cast<zo_CCaseDataHolder*>(&iNode)) {
        zo_CAttributeReference picture;
        zo_CAttributeReference caption;
        zo_AddPictureAndCaption(*holder, picture, caption);
    }
}

void zo_SetUpCaseDisplay(zo_CCaseDataNode& iNode) {
    zo_CAttributeReference display;
    if (!zo_FindDisplayAttribute(iNode, display)) {
        zo_AddDisplayComposite(iNode);
        zo_AddDisplayMembers(iNode);
        return;
    }
    // A "Display" on the collection does not prove that each child has one, so the children are
    // still walked.
    if (auto* cases = dynamic_cast<zo_CCollectionCases*>(&iNode))
        PrivSetUpChildren(*cases);
}
