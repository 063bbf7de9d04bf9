// Composites that gather the geometry of one case: frame, shape and hit tests.
#include "zo_CAppearanceComposite.h"

#include "framework/graphics/zan_CShapeListShape.h"

// Answers for a case by walking the member list in order and asking each member that is a geometry
// composite; other members are passed over. Frames are merged by union, and both hit tests use
// that merged frame rather than the drawn shapes, so a point in a gap between two members can
// still count as a hit. GetShape gathers the shapes through AddShapes and hands them on as one
// list shape.
zo_CAppearanceComposite::zo_CAppearanceComposite(zo_MAttributeOwner* iOwner, int32_t iMode)
    : zo_CGeometryComposite(iOwner, 11, iMode) {}

std::unique_ptr<zo_CAttribute> zo_CAppearanceComposite::Clone() const {
    return std::make_unique<zo_CAppearanceComposite>(*this);
}

std::unique_ptr<zo_CAttribute> zo_CAppearanceComposite::InstantiateForCase(int32_t iCase,
                                                                           zo_MAttributeOwner* iOwner) const {
    auto instance = std::make_unique<zo_CAppearanceComposite>(iOwner, 1);
    instance->CopyFrom(*this);
    // Set after CopyFrom, so that the flags are 11 whatever the copy brought along.
    instance->SetFlags(11);
    const zo_CAttributeList* list = GetSubAttributes();
    // A member that yields no instance for the case is simply left out.
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (std::unique_ptr<zo_CAttribute> member = list->GetAt(i)->InstantiateForCase(iCase, iOwner))
            instance->GetSubAttributes()->Add(std::move(member));
    return instance;
}

std::unique_ptr<zo_CCompositeAttribute> zo_CAppearanceComposite::NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                               int32_t iMode) const {
    return std::make_unique<zo_CAppearanceComposite>(iOwner, iMode);
}

bool zo_CAppearanceComposite::PrivHasGeometryMember() const {
    const zo_CAttributeList* list = GetSubAttributes();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (dynamic_cast<const zo_CGeometryComposite*>(list->GetAt(i)))
            return true;
    return false;
}

void zo_CAppearanceComposite::GetFrame(zan_SRect& oFrame, int32_t iCase) {
    oFrame = zan_SRect();
    zo_CAttributeList* list = GetSubAttributes();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        if (auto* member = dynamic_cast<zo_CGeometryComposite*>(list->GetAt(i))) {
            zan_SRect frame;
            member->GetFrame(frame, iCase);
            oFrame.Union(frame);
        }
    }
}

bool zo_CAppearanceComposite::GetSharedFrame(zan_SRect& oFrame, int32_t iFirst, int32_t iCount) {
    oFrame = zan_SRect();
    zo_CAttributeList* list = GetSubAttributes();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        if (auto* member = dynamic_cast<zo_CGeometryComposite*>(list->GetAt(i))) {
            zan_SRect frame;
            // One member that cannot vouch for its frame settles the answer; oFrame then holds a
            // partial union and must not be used.
            if (!member->GetSharedFrame(frame, iFirst, iCount))
                return false;
            oFrame.Union(frame);
        }
    }
    return true;
}

void zo_CAppearanceComposite::AddShapes(zan_CShapeVector& ioShapes, int32_t iCase) {
    zo_CAttributeList* list = GetSubAttributes();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* member = dynamic_cast<zo_CGeometryComposite*>(list->GetAt(i)))
            member->AddShapes(ioShapes, iCase);
}

bool zo_CAppearanceComposite::ContainsPoint(const zan_SPoint& iPoint, int32_t iCase) {
    // Without geometry members GetFrame leaves a default rectangle, which is no place of the case,
    // so it is not tested.
    if (!PrivHasGeometryMember())
        return false;
    zan_SRect frame;
    GetFrame(frame, iCase);
    return frame.Contains(iPoint);
}

bool zo_CAppearanceComposite::IntersectsRect(const zan_SRect& iRect, int32_t iCase) {
    if (!PrivHasGeometryMember())
        return false;
    zan_SRect frame;
    GetFrame(frame, iCase);
    frame.Intersect(iRect);
    // Touching is not enough: a frame from 0 to 10 clipped to a rectangle from 10 to 20 keeps no
    // width.
    return !(frame.left >= frame.right || frame.top >= frame.bottom);
}

std::shared_ptr<zan_CShape> zo_CAppearanceComposite::GetShape(int32_t iCase) {
    auto shapes = std::make_unique<zan_CShapeVector>();
    try {
        AddShapes(*shapes, iCase);
    } catch (...) {
        // The vector holds bare pointers, so shapes added before the throw would leak if they were
        // not deleted here.
        for (zan_CShape* shape : *shapes)
            delete shape;
        throw;
    }
    return std::make_shared<zan_CShapeListShape>(shapes.release(), true);
}
