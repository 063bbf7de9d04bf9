// The "Picture" member of a holder's Display: each case's icon, its offset and its drawn size.
#include "zo_CIconGeometry.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "zo_CIconPtrHandler.h"
#include "zo_CIconRegistry.h"
#include "app/data/attributes/zo_CThingAttribute.h"
#include "app/data/attributes/zo_UAttributeCases.h"

#include "framework/graphics/zan_CIconShape.h"

#include <cmath>
#include <utility>

// Keeps a case's icon, centre offset and drawn size as five members and derives the frame and the
// icon shape from them. In mode 1 each member holds one value and the case index is ignored;
// otherwise they are columns, and an index outside a column reads as missing and writes nothing.
// PrivNumber and PrivSetNumber carry that rule for the four numbers, GetIcon and SetIconValue for
// the image. BindSubAttributes must run whenever the list has been copied or replaced, and it also
// supplies size members that the list lacks.
zo_CIconGeometry::DefaultIconSource& zo_CIconGeometry::PrivDefaultIconSource() {
    static DefaultIconSource sSource;
    return sSource;
}

// The icon is not kept: GetDefaultIcon asks the source at each call, so a new source applies at
// once, and an empty function brings back the registry's icon.
void zo_CIconGeometry::SetDefaultIconSource(DefaultIconSource iSource) {
    PrivDefaultIconSource() = std::move(iSource);
}

zan_CIcon zo_CIconGeometry::GetDefaultIcon() {
    const DefaultIconSource& source = PrivDefaultIconSource();
    return source ? source() : zo_CIconRegistry::Instance().GetDefaultIcon();
}

// The mode comes before the flags here, the reverse of what the base constructor takes. Both are
// int32_t, so the compiler does not notice a swap.
zo_CIconGeometry::zo_CIconGeometry(zo_MAttributeOwner* iOwner, int32_t iMode, int32_t iFlags)
    : zo_CGeometryComposite(iOwner, iFlags, iMode) {
    PrivMakeMember("image", true, mImage);
    PrivMakeMember("x", false, mX);
    PrivMakeMember("y", false, mY);
    PrivMakeMember("width", false, mWidth);
    PrivMakeMember("height", false, mHeight);
}

// The references are found again by name, because those of iOther lead into its own list. If the
// copied list lacks a size member, it is made here as well.
zo_CIconGeometry::zo_CIconGeometry(const zo_CIconGeometry& iOther) : zo_CGeometryComposite(iOther) {
    BindSubAttributes();
}

std::unique_ptr<zo_CAttribute> zo_CIconGeometry::Clone() const {
    return std::make_unique<zo_CIconGeometry>(*this);
}

std::unique_ptr<zo_CCompositeAttribute> zo_CIconGeometry::NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t iMode) const {
    return std::make_unique<zo_CIconGeometry>(iOwner, iMode, GetFlags());
}

void zo_CIconGeometry::PrivMakeMember(const char* iName, bool iGeneric, zo_CAttributeReference& oReference) {
    std::unique_ptr<zo_CAttribute> member;
    // The numbers get columns of doubles; the image column is made without that tag, since its
    // values are external objects.
    if (GetMode() == 1)
        member = std::make_unique<zo_CThingAttribute>(GetOwner(), 3);
    else if (iGeneric)
        member = std::make_unique<zo_CHomoCaseAttribute>(GetOwner(), 3);
    else
        member = std::make_unique<zo_CHomoCaseAttribute>(GetOwner(), zo_CHomoCaseAttribute::SDoubleTag{}, 3);
    member->SetName(zan_CString(iName));
    zo_CAttribute* added = GetSubAttributes()->Add(std::move(member));
    oReference = zo_CAttributeReference(GetSubAttributes(), added);
}

void zo_CIconGeometry::BindSubAttributes() {
    zo_CAttributeList* list = GetSubAttributes();
    for (auto [name, reference] : {std::pair{"image", &mImage}, std::pair{"x", &mX}, std::pair{"y", &mY},
                                   std::pair{"width", &mWidth}, std::pair{"height", &mHeight}}) {
        *reference = zo_CAttributeReference();
        list->Find(zan_CString(name), *reference);
    }
    const bool widthMissing = !mWidth.IsResolved();
    const bool heightMissing = !mHeight.IsResolved();
    // The rest runs only when a size member is missing: it makes what is absent, brings the
    // columns to the image column's length and then sets the sizes from the pixel size of each
    // case's icon.
    if (!widthMissing && !heightMissing)
        return;
    // Stays 0 in mode 1 or without an image column, and then no column is lengthened or filled.
    int32_t count = 0;
    if (GetMode() != 1 && mImage.IsResolved())
        if (const zo_CCaseAttribute* image = mImage.GetAttribute()->AsCaseAttribute())
            count = image->GetCaseCount();
    if (widthMissing)
        PrivMakeMember("width", false, mWidth);
    if (heightMissing)
        PrivMakeMember("height", false, mHeight);
    // The columns need their cases before the fills below can reach them. A column with 0 cases
    // beside an image column with 5 gets 5 inserted at index 0.
    for (zo_CAttributeReference* member : {&mWidth, &mHeight})
        if (zo_CCaseAttribute* column = member->GetAttribute()->AsCaseAttribute(); column && GetMode() != 1)
            if (column->GetCaseCount() < count)
                column->InsertCases(column->GetCaseCount(), count - column->GetCaseCount());
    if (GetMode() == 1) {
        const double p = GetIcon(-1).GetPixelSize();
        SetSize({p, p}, -1);
    } else if (count > 0) {
        // The size follows the image value alone: each run of cases with one value is sized in one fill.
        const zo_CCaseAttribute* image = mImage.GetAttribute()->AsCaseAttribute();
        // iEnd is one past the last case of the run, so the count is iEnd - iFirst. The icon is
        // looked up once, for the first case, and stands for the whole run.
        const auto fillRun = [this](int32_t iFirst, int32_t iEnd) {
            const double p = GetIcon(iFirst).GetPixelSize();
            zo_FillMemberCases(mWidth, iFirst, iEnd - iFirst, p);
            zo_FillMemberCases(mHeight, iFirst, iEnd - iFirst, p);
        };
        if (image->HoldsOneValue()) {
            fillRun(0, count);
            return;
        }
        zo_CAttributeValue runValue;
        zo_CAttributeValue value;
        image->GetValue(0, runValue);
        int32_t runFirst = 0;
        // A run ends where the value changes. With images A A B B B, the change at i = 2 fills
        // cases 0 and 1, and runFirst becomes 2.
        for (int32_t i = 1; i < count; ++i) {
            image->GetValue(i, value);
            if (!value.IsSameAs(runValue)) {
                fillRun(runFirst, i);
                runFirst = i;
                // The swap makes the new value the one to compare with and avoids a copy; what
                // lands in value is overwritten by the next GetValue.
                std::swap(runValue, value);
            }
        }
        // No change follows the last run, so it is filled here: cases 2 to 4 in the example above.
        fillRun(runFirst, count);
    }
}

double zo_CIconGeometry::PrivNumber(const zo_CAttributeReference& iMember, int32_t iCase) const {
    const zo_CAttribute* attribute = iMember.GetAttribute();
    if (!attribute)
        return zo_CAttributeValue::kMissingDouble;
    if (GetMode() == 1) {
        zo_CAttributeValue value;
        if (const zo_CThingAttribute* thing = attribute->AsThingAttribute())
            thing->GetValue(value);
        return value.GetDouble();
    }
    const zo_CCaseAttribute* column = attribute->AsCaseAttribute();
    return column && column->IsValidCaseIndex(iCase) ? column->GetDouble(iCase)
                                                     : zo_CAttributeValue::kMissingDouble;
}

void zo_CIconGeometry::PrivSetNumber(const zo_CAttributeReference& iMember, int32_t iCase, double iNumber) {
    zo_CAttribute* attribute = iMember.GetAttribute();
    // A number for a member with a formula is dropped without notice, in either mode.
    if (!attribute || attribute->HasFormula())
        return;
    if (GetMode() == 1) {
        zo_CAttributeValue value;
        value.SetDouble(iNumber);
        if (zo_CThingAttribute* thing = attribute->AsThingAttribute())
            thing->SetValue(value);
        return;
    }
    if (zo_CCaseAttribute* column = attribute->AsCaseAttribute(); column && column->IsValidCaseIndex(iCase))
        column->SetDouble(iCase, iNumber);
}

zan_CIcon zo_CIconGeometry::GetIcon(int32_t iCase) const {
    zo_CAttributeValue value;
    if (const zo_CAttribute* image = mImage.GetAttribute()) {
        if (GetMode() == 1) {
            if (const zo_CThingAttribute* thing = image->AsThingAttribute())
                thing->GetValue(value);
        } else if (const zo_CCaseAttribute* column = image->AsCaseAttribute();
                   column && column->IsValidCaseIndex(iCase)) {
            column->GetValue(iCase, value);
        }
    }
    if (value.IsExternal()) {
        zo_SExternalObject object;
        value.GetExternal(object);
        // The untyped pointer may be cast to zan_CIcon only under this code. A missing member, an
        // index outside the column, another kind of value or a null object all end at the default
        // icon.
        if (object.handlerCode == zan_FourCC("IcnP") && object.object)
            return *static_cast<const zan_CIcon*>(object.object);
    }
    return GetDefaultIcon();
}

void zo_CIconGeometry::SetIcon(const zan_CIcon& iIcon, int32_t iCase) {
    zo_CAttribute* image = mImage.GetAttribute();
    // SetIconValue makes the same check; making it here first avoids building a value that would
    // only be dropped.
    if (!image || image->HasFormula())
        return;
    SetIconValue(MakeIconValue(iIcon), iCase);
}

// Lets a caller build the value once and pass it to SetIconValue or FillCases for many cases.
zo_CAttributeValue zo_CIconGeometry::MakeIconValue(const zan_CIcon& iIcon) {
    return zo_MakeIconValue(iIcon);
}

void zo_CIconGeometry::SetIconValue(const zo_CAttributeValue& iValue, int32_t iCase) {
    zo_CAttribute* image = mImage.GetAttribute();
    if (!image || image->HasFormula())
        return;
    if (GetMode() == 1) {
        if (zo_CThingAttribute* thing = image->AsThingAttribute())
            thing->SetValue(iValue);
    } else if (zo_CCaseAttribute* column = image->AsCaseAttribute();
               column && column->IsValidCaseIndex(iCase)) {
        column->SetValue(iCase, iValue);
    }
}

void zo_CIconGeometry::FillCases(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iIcon,
                                 const zan_SPoint& iSize, const zan_SPoint& iOffset) {
    // The range has no meaning in mode 1; the setters ignore the -1 and leave members with a
    // formula alone.
    if (GetMode() == 1) {
        SetIconValue(iIcon, -1);
        SetSize(iSize, -1);
        SetOffset(iOffset, -1);
        return;
    }
    zo_FillMemberCases(mImage, iFirst, iCount, iIcon);
    zo_FillMemberCases(mWidth, iFirst, iCount, iSize.h);
    zo_FillMemberCases(mHeight, iFirst, iCount, iSize.v);
    zo_FillMemberCases(mX, iFirst, iCount, iOffset.h);
    zo_FillMemberCases(mY, iFirst, iCount, iOffset.v);
}

bool zo_CIconGeometry::AddFills(const zo_CAttributeValue& iIcon, const zo_CAttributeValue& iWidth,
                                const zo_CAttributeValue& iHeight, const zo_CAttributeValue& iX,
                                const zo_CAttributeValue& iY, std::vector<zo_SColumnFill>& ioFills) const {
    if (GetMode() == 1)
        return false;
    // The members must match those in FillCases, so that inserted cases end up like filled ones.
    zo_AddMemberFill(mImage, iIcon, ioFills);
    zo_AddMemberFill(mWidth, iWidth, ioFills);
    zo_AddMemberFill(mHeight, iHeight, ioFills);
    zo_AddMemberFill(mX, iX, ioFills);
    zo_AddMemberFill(mY, iY, ioFills);
    return true;
}

zan_SPoint zo_CIconGeometry::GetOffset(int32_t iCase) const {
    return {PrivNumber(mX, iCase), PrivNumber(mY, iCase)};
}

void zo_CIconGeometry::SetOffset(const zan_SPoint& iOffset, int32_t iCase) {
    PrivSetNumber(mX, iCase, iOffset.h);
    PrivSetNumber(mY, iCase, iOffset.v);
}

zan_SPoint zo_CIconGeometry::GetSize(int32_t iCase) const {
    // Negative, infinite and NaN sizes read as 0, so that the frame cannot turn inside out: -5
    // gives 0, while 32 stays 32. The stored number is left as it is, and offsets do not pass
    // through this filter.
    auto clean = [](double iValue) { return std::isfinite(iValue) && iValue >= 0.0 ? iValue : 0.0; };
    return {clean(PrivNumber(mWidth, iCase)), clean(PrivNumber(mHeight, iCase))};
}

void zo_CIconGeometry::SetSize(const zan_SPoint& iSize, int32_t iCase) {
    PrivSetNumber(mWidth, iCase, iSize.h);
    PrivSetNumber(mHeight, iCase, iSize.v);
}

void zo_CIconGeometry::GetFrame(zan_SRect& oFrame, int32_t iCase) {
    const zan_SPoint size = GetSize(iCase);
    const zan_SPoint centre = GetOffset(iCase);
    // The offset is the icon's centre, not its corner. A size of 32 by 16 at (10, 20) gives left
    // -6, top 12, right 26 and bottom 28.
    oFrame.left = centre.h - size.h * 0.5;
    oFrame.top = centre.v - size.v * 0.5;
    oFrame.right = oFrame.left + size.h;
    oFrame.bottom = oFrame.top + size.v;
}

bool zo_CIconGeometry::GetSharedFrame(zan_SRect& oFrame, int32_t iFirst, int32_t iCount) {
    if (GetMode() != 2)
        return false;
    // The image is left out on purpose of the test, as the frame depends only on size and offset;
    // cases with different icons can share one frame.
    for (const zo_CAttributeReference* member : {&mWidth, &mHeight, &mX, &mY})
        if (!PrivHoldsOneValue(*member, iFirst, iCount))
            return false;
    GetFrame(oFrame, iFirst);
    return true;
}

void zo_CIconGeometry::AddShapes(zan_CShapeVector& ioShapes, int32_t iCase) {
    // The shape takes the same centre and size that GetFrame works from, so a change to one must
    // be matched in the other, or hit tests on the frame would no longer fit the drawing.
    zan_InsertShapeAtFront(ioShapes,
                           new zan_CIconShape(GetIcon(iCase), GetOffset(iCase), GetSize(iCase), 0x44, 1));
}
