// Gives case holders the "Display" composite that says where and how their cases are drawn.
#include "zo_UDisplaySetup.h"

#include "zo_CCollectionCases.h"
#include "zo_CHomoCaseArray.h"
#include "zo_CStdAppearanceComposite.h"
#include "zo_UAttributeCases.h"

// Gives a case data node its "Display" attribute where it has none. A holder gets a new composite
// in its own list, while a collection merges the structure from a temporary holder and then has
// its children set up and merged in turn. The attribute is looked up before it is made, so a
// repeated call adds no second one.
bool zo_FindDisplayAttribute(zo_CCaseDataNode& iNode, zo_CAttributeReference& oReference)
{
    return iNode.FindAttribute(zan_CString("Display"), oReference, true);
}

void zo_MakeDisplayAttribute(zo_CCaseDataHolder& iHolder, zo_CAttributeReference& oReference)
{
    if (zo_FindDisplayAttribute(iHolder, oReference))
        return;
    auto display = std::make_unique<zo_CStdAppearanceComposite>(&iHolder, 2);
    // The new composite starts without the holder's cases. For a holder of 12 cases, 12 are
    // inserted at 0 before it joins the list, so its columns match the others from the start.
    zo_InsertCasesIntoAttributes(*display->GetSubAttributes(), 0, iHolder.GetCaseCount());
    // The move leaves display empty, so the reference is built from the pointer that Add returns.
    zo_CAttribute* added = iHolder.GetAttributeList()->Add(std::move(display));
    oReference = zo_CAttributeReference(iHolder.GetAttributeList(), added);
}

namespace {

void PrivSetUpChildren(zo_CCollectionCases& iCases)
{
    for (int32_t i = 0; i < iCases.GetHolderCount(); ++i) {
        zo_CHomoCaseArray* child = iCases.GetHolder(i);
        zo_CAttributeReference display;
        // A child that already has the attribute is skipped, and its attributes are not merged
        // again.
        if (!zo_FindDisplayAttribute(*child, display)) {
            zo_MakeDisplayAttribute(*child, display);
            iCases.MergeAttributesFrom(child, true);
        }
    }
}

} // namespace

void zo_AddDisplayComposite(zo_CCaseDataNode& iNode)
{
    auto* cases = dynamic_cast<zo_CCollectionCases*>(&iNode);
    if (!cases) {
        if (auto* holder = dynamic_cast<zo_CCaseDataHolder*>(&iNode)) {
            zo_CAttributeReference display;
            zo_MakeDisplayAttribute(*holder, display);
        }
        return;
    }
    zo_CAttributeReference display;
    if (!zo_FindDisplayAttribute(*cases, display)) {
        // The collection attribute's structure comes from a holder's Display, without taking it as a part.
        zo_CHomoCaseArray model;
        zo_MakeDisplayAttribute(model, display);
        // The model is destroyed at the end of this block, so it is merged with false, unlike the
        // lasting children, which are merged with true.
        cases->MergeAttributesFrom(&model, false);
    }
    PrivSetUpChildren(*cases);
}

void zo_SetUpCaseDisplay(zo_CCaseDataNode& iNode)
{
    zo_CAttributeReference display;
    if (!zo_FindDisplayAttribute(iNode, display)) {
        zo_AddDisplayComposite(iNode);
        return;
    }
    // A collection can have the attribute while some of its children still lack it.
    if (auto* cases = dynamic_cast<zo_CCollectionCases*>(&iNode))
        PrivSetUpChildren(*cases);
}
