// The "Display" composite every case holder of a collection carries.
#include "zo_CStdAppearanceComposite.h"

#include "zo_COriginGeometry.h"

// Builds and maintains a composite that keeps a borrowed pointer to its "Origin" member, so that
// frames and shapes from the base class can be moved per case. The member list owns the geometry;
// the pointer is set on construction and looked up again by name after copying or reading.
// PrepareCase must reach the origin separately, and GetFrame and GetShape take the base result
// before adding the origin.
zo_CStdAppearanceComposite::zo_CStdAppearanceComposite(zo_MAttributeOwner* iOwner, int32_t iMode)
    : zo_CAppearanceComposite(iOwner, iMode) {
    SetName(zan_CString("Display"));
    auto origin = std::make_unique<zo_COriginGeometry>(iOwner, iMode);
    origin->SetName(zan_CString("Origin"));
    mOrigin = static_cast<zo_COriginGeometry*>(GetSubAttributes()->Add(std::move(origin)));
}

// The base copy does not set mOrigin, which starts as null here, so the lookup by name points it
// at this object's own member and not at the other's.
zo_CStdAppearanceComposite::zo_CStdAppearanceComposite(const zo_CStdAppearanceComposite& iOther)
    : zo_CAppearanceComposite(iOther) {
    BindSubAttributes();
}

std::unique_ptr<zo_CAttribute> zo_CStdAppearanceComposite::Clone() const {
    return std::make_unique<zo_CStdAppearanceComposite>(*this);
}

std::unique_ptr<zo_CCompositeAttribute> zo_CStdAppearanceComposite::NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                                  int32_t iMode) const {
    return std::make_unique<zo_CStdAppearanceComposite>(iOwner, iMode);
}

void zo_CStdAppearanceComposite::BindSubAttributes() {
    zo_CAppearanceComposite::BindSubAttributes();
    zo_CAttributeReference found;
    // Cleared before the search, so a list without "Origin", or with another type under that name,
    // leaves null and not an old pointer.
    mOrigin = nullptr;
    if (GetSubAttributes()->Find(zan_CString("Origin"), found))
        mOrigin = dynamic_cast<zo_COriginGeometry*>(found.GetAttribute());
}

void zo_CStdAppearanceComposite::PrepareCase(int32_t iEvalCase, int32_t iCase) {
    if (mOrigin)
        mOrigin->PrepareCase(iEvalCase, iCase);
    zo_CAppearanceComposite::PrepareCase(iEvalCase, iCase);
}

zan_SPoint zo_CStdAppearanceComposite::PrivOriginOf(int32_t iCase) const {
    if (!mOrigin)
        return {};
    return mOrigin->GetOrigin(iCase);
}

void zo_CStdAppearanceComposite::GetFrame(zan_SRect& oFrame, int32_t iCase) {
    zo_CAppearanceComposite::GetFrame(oFrame, iCase);
    const zan_SPoint origin = PrivOriginOf(iCase);
    oFrame.Offset(origin.h, origin.v);
}

bool zo_CStdAppearanceComposite::GetFrameAroundOrigin(zan_SRect& oFrame, int32_t iFirst, int32_t iCount) {
    // The base version is called by its qualified name because this class's own GetSharedFrame
    // answers false. An empty range is refused first.
    return mOrigin && iCount > 0 && mOrigin->StoresOrigins(iFirst, iCount) &&
           zo_CAppearanceComposite::GetSharedFrame(oFrame, iFirst, iCount);
}

std::shared_ptr<zan_CShape> zo_CStdAppearanceComposite::GetShape(int32_t iCase) {
    std::shared_ptr<zan_CShape> shape = zo_CAppearanceComposite::GetShape(iCase);
    const zan_SPoint origin = PrivOriginOf(iCase);
    shape->Offset(origin.h, origin.v);
    return shape;
}
