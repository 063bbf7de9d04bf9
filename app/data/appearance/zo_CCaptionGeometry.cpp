// The "_Caption" member of a holder's Display: each case's caption text and its offset.
#include "zo_CCaptionGeometry.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/attributes/zo_CThingAttribute.h"
#include "app/data/attributes/zo_UAttributeCases.h"
#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CShapeListShape.h"
#include "framework/graphics/zan_CTemporaryCanvas.h"
#include "framework/graphics/zan_CTextMetrics.h"
#include "framework/graphics/zan_CTextShape.h"

// Keeps a case's caption as a text member and two offset members, and turns them into a frame and
// a text shape. The offset is read and written by mode: mode 1 has one value and ignores the case
// index, while other modes use columns, where an index outside the column reads as missing and
// writes nothing. The text goes by the kind of attribute it finds instead. The member references
// lead into the object's own list, so they are bound again after a copy and during reading.
zo_CCaptionGeometry::MetricsSource& zo_CCaptionGeometry::PrivMetricsSource() {
    static MetricsSource sSource;
    return sSource;
}

// Takes effect for captions that have not measured yet; one that already holds its metrics keeps
// them.
void zo_CCaptionGeometry::SetMetricsSource(MetricsSource iSource) {
    PrivMetricsSource() = std::move(iSource);
}

zo_CCaptionGeometry::zo_CCaptionGeometry(zo_MAttributeOwner* iOwner, int32_t iFlags, int32_t iMode)
    : zo_CGeometryComposite(iOwner, iFlags, iMode) {
    auto make = [&](const char* iName, bool iText, zo_CAttributeReference& oReference) {
        std::unique_ptr<zo_CAttribute> member;
        if (iMode != 2)
            member = std::make_unique<zo_CThingAttribute>(iOwner, 3);
        else if (iText)
            member = std::make_unique<zo_CHomoCaseAttribute>(iOwner, zo_CHomoCaseAttribute::SStringTag{}, 3);
        else
            member = std::make_unique<zo_CHomoCaseAttribute>(iOwner, zo_CHomoCaseAttribute::SDoubleTag{}, 3);
        member->SetName(zan_CString(iName));
        // The list takes the member over and leaves the local pointer empty, so the reference is
        // built from the pointer Add returns.
        zo_CAttribute* added = GetSubAttributes()->Add(std::move(member));
        oReference = zo_CAttributeReference(GetSubAttributes(), added);
    };
    make("caption", true, mCaptionText);
    make("x", false, mX);
    make("y", false, mY);
}

// The references of iOther lead into its own list, so they are not copied but found again by name
// in this one. The font measures are not copied either; the copy takes them at its first GetFrame.
zo_CCaptionGeometry::zo_CCaptionGeometry(const zo_CCaptionGeometry& iOther)
    : zo_CGeometryComposite(iOther), mTextStyle(iOther.mTextStyle), mAlignment(iOther.mAlignment) {
    BindSubAttributes();
}

std::unique_ptr<zo_CAttribute> zo_CCaptionGeometry::Clone() const {
    return std::make_unique<zo_CCaptionGeometry>(*this);
}

std::unique_ptr<zo_CCompositeAttribute> zo_CCaptionGeometry::NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                           int32_t iFlags) const {
    return std::make_unique<zo_CCaptionGeometry>(iOwner, iFlags, 2);
}

void zo_CCaptionGeometry::BindSubAttributes() {
    zo_CAttributeList* list = GetSubAttributes();
    // Each reference is cleared before the search, so that a name the list lacks cannot leave it
    // leading to an earlier member.
    for (auto [name, reference] :
         {std::pair{"caption", &mCaptionText}, std::pair{"x", &mX}, std::pair{"y", &mY}}) {
        *reference = zo_CAttributeReference();
        list->Find(zan_CString(name), *reference);
    }
}

void zo_CCaptionGeometry::GetCaptionText(zan_CString& oText, int32_t iCase) const {
    const zo_CAttribute* caption = mCaptionText.GetAttribute();
    if (!caption) {
        oText = zan_CString("a case");
        return;
    }
    // Stays as constructed when the index lies outside the column, and is turned into text below
    // all the same.
    zo_CAttributeValue value;
    if (const zo_CCaseAttribute* column = caption->AsCaseAttribute()) {
        if (column->IsValidCaseIndex(iCase))
            column->GetValue(iCase, value);
    } else if (const zo_CThingAttribute* thing = caption->AsThingAttribute()) {
        thing->GetValue(value);
    }
    if (const zan_CSimplePropertyList* format = caption->GetProperties())
        zo_ValueToText(*format, value, oText);
    else
        zo_ValueToTextDefault(value, oText);
}

void zo_CCaptionGeometry::SetCaptionText(const zan_CString& iText, int32_t iCase, bool iForced) {
    zo_CAttribute* caption = mCaptionText.GetAttribute();
    // iForced lifts only the formula guard; a missing member or an index outside the column still
    // means that nothing is written.
    if (!caption || (!iForced && caption->HasFormula()))
        return;
    if (zo_CCaseAttribute* column = caption->AsCaseAttribute()) {
        if (column->IsValidCaseIndex(iCase))
            column->SetText(iCase, iText);
    } else if (zo_CThingAttribute* thing = caption->AsThingAttribute()) {
        zo_CAttributeValue value;
        value.SetText(iText);
        thing->SetValue(value);
    }
}

zan_SPoint zo_CCaptionGeometry::GetCaptionOffset(int32_t iCase) const {
    auto read = [&](const zo_CAttributeReference& iMember) {
        const zo_CAttribute* attribute = iMember.GetAttribute();
        if (!attribute)
            return zo_CAttributeValue::kMissingDouble;
        // The index is not looked at in this mode, which is why callers may pass -1.
        if (GetMode() == 1) {
            zo_CAttributeValue value;
            if (const zo_CThingAttribute* thing = attribute->AsThingAttribute())
                thing->GetValue(value);
            return value.GetDouble();
        }
        const zo_CCaseAttribute* column = attribute->AsCaseAttribute();
        return column && column->IsValidCaseIndex(iCase) ? column->GetDouble(iCase)
                                                         : zo_CAttributeValue::kMissingDouble;
    };
    return {read(mX), read(mY)};
}

void zo_CCaptionGeometry::SetCaptionOffset(const zan_SPoint& iOffset, int32_t iCase, bool iForced) {
    auto write = [&](const zo_CAttributeReference& iMember, double iNumber) {
        zo_CAttribute* attribute = iMember.GetAttribute();
        if (!attribute)
            return;
        if (GetMode() == 1) {
            zo_CAttributeValue value;
            value.SetDouble(iNumber);
            if (zo_CThingAttribute* thing = attribute->AsThingAttribute())
                thing->SetValue(value);
            return;
        }
        zo_CCaseAttribute* column = attribute->AsCaseAttribute();
        if (column && column->IsValidCaseIndex(iCase) && (iForced || !attribute->HasFormula()))
            column->SetDouble(iCase, iNumber);
    };
    write(mX, iOffset.h);
    write(mY, iOffset.v);
}

void zo_CCaptionGeometry::FillCases(int32_t iFirst, int32_t iCount, const zan_CString& iText,
                                    const zan_SPoint& iOffset) {
    // With one value for all cases the range has no meaning, and the setters do not look at the
    // -1.
    if (GetMode() == 1) {
        SetCaptionText(iText, -1, false);
        SetCaptionOffset(iOffset, -1, false);
        return;
    }
    zo_FillMemberCases(mCaptionText, iFirst, iCount, iText);
    zo_FillMemberCases(mX, iFirst, iCount, iOffset.h);
    zo_FillMemberCases(mY, iFirst, iCount, iOffset.v);
}

bool zo_CCaptionGeometry::AddFills(const zan_CString& iText, const zo_CAttributeValue& iX,
                                   const zo_CAttributeValue& iY, std::vector<zo_SColumnFill>& ioFills) const {
    if (GetMode() == 1)
        return false;
    // These must stay the same members that FillCases fills, or inserted cases would differ from
    // filled ones.
    zo_AddMemberFill(mCaptionText, iText, ioFills);
    zo_AddMemberFill(mX, iX, ioFills);
    zo_AddMemberFill(mY, iY, ioFills);
    return true;
}

void zo_CCaptionGeometry::GetFrame(zan_SRect& oFrame, int32_t iCase) {
    zan_CString text;
    GetCaptionText(text, iCase);
    // A height of 0 marks metrics not taken yet, and the negated test lets NaN count as that too.
    // A source that answers no positive height is therefore asked again at each call.
    if (!(mTextMetrics.mHeight > 0)) {
        if (const MetricsSource& source = PrivMetricsSource()) {
            mTextMetrics = source();
        } else {
            zan_CTemporaryCanvas canvas;
            zan_CGraphicsContext context(canvas);
            const zan_CTextMetrics metrics(context);
            mTextMetrics = {metrics.GetHeight(), metrics.GetAveCharWidth()};
        }
    }
    // The width is an estimate from the character count, not a measure of the actual text. With an
    // average width of 7 and a height of 16, a caption of four characters gets (0, 0, 28, 16), and
    // an offset of (10, 20) moves it to (10, 20, 38, 36).
    oFrame = zan_SRect(0, 0, text.GetLength() * mTextMetrics.mAverageCharWidth, mTextMetrics.mHeight);
    const zan_SPoint offset = GetCaptionOffset(iCase);
    oFrame.Offset(offset.h, offset.v);
}

bool zo_CCaptionGeometry::GetSharedFrame(zan_SRect& oFrame, int32_t iFirst, int32_t iCount) {
    if (GetMode() != 2)
        return false;
    // The frame depends on nothing but these three members and the font measures, so one value in
    // each means one frame. The column as a whole must hold one value, not just the range asked
    // about.
    for (const zo_CAttributeReference* member : {&mCaptionText, &mX, &mY})
        if (!PrivHoldsOneValue(*member, iFirst, iCount))
            return false;
    GetFrame(oFrame, iFirst);
    return true;
}

void zo_CCaptionGeometry::AddShapes(zan_CShapeVector& ioShapes, int32_t iCase) {
    zan_SRect bounds;
    // The bounds are taken before the caption goes in, and the temporary list shape only borrows
    // the vector, whose shapes stay with the caller. Members that the caption should stand below
    // must therefore have added their shapes earlier. If those reach down to 16, the text is
    // placed at 18; the stored x and y play no part here.
    if (!ioShapes.empty())
        zan_CShapeListShape(&ioShapes, false).GetBounds(bounds);
    zan_CString text;
    GetCaptionText(text, iCase);
    const zan_SFillStyle fill(zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), zan_kFillTransparent);
    zan_InsertShapeAtFront(ioShapes, new zan_CTextShape(text, zan_SPoint(0, bounds.bottom + 2), mTextStyle,
                                                        mAlignment, 1, fill, zan_kDefaultPen));
}

// ReadLevel relies on this order, and GetLevelSize counts the same three parts: the style, 4 bytes
// for the number and 4 for the alignment.
void zo_CCaptionGeometry::WriteLevel(zan_CWriteStream& iStream) const {
    mTextStyle.WriteTo(iStream);
    iStream.WriteUInt32(32);
    mAlignment.WriteTo(iStream);
}

void zo_CCaptionGeometry::ReadLevel(zan_CReadStream& iStream) {
    mTextStyle = PrivPlainStyle();
    mAlignment = zan_CTextAlignment(2, 0);
    // Finds only members that are already in the list, so the list has to be filled before this
    // level is read.
    BindSubAttributes();
    // Read into a local just to bring the stream to the number and the alignment; mTextStyle keeps
    // the plain style.
    zan_STextStyle stored = PrivPlainStyle();
    stored.ReadFrom(iStream);
    (void)iStream.ReadUInt32();
    mAlignment.ReadFrom(iStream);
}
