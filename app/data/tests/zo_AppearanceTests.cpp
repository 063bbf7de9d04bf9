// Tests of the origin geometry and the appearance composites.
#include "DataTestSupport.h"

#include "app/data/appearance/zo_CAppearanceComposite.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/appearance/zo_COriginGeometry.h"
#include "app/data/appearance/zo_CStdAppearanceComposite.h"
#include "app/data/attributes/zo_UAttributeCases.h"
#include "app/data/appearance/zo_UDisplaySetup.h"

#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CShapeListShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/** A geometry member whose frame is a fixed rectangle; counts its prepared rows. */
class CBoxGeometry : public zo_CGeometryComposite {
public:
    CBoxGeometry(zo_MAttributeOwner* iOwner, const zan_SRect& iFrame)
        : zo_CGeometryComposite(iOwner, 2, 2), mFrame(iFrame) {}
    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override {
        return std::make_unique<CBoxGeometry>(*this);
    }
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t) const override {
        return std::make_unique<CBoxGeometry>(iOwner, mFrame);
    }
    [[nodiscard]] std::uint32_t GetArchiveID() const override { return 0; }
    void GetFrame(zan_SRect& oFrame, int32_t) override { oFrame = mFrame; }
    void AddShapes(zan_CShapeVector&, int32_t) override {}
    zan_SRect mFrame;
};

// Looks among the direct members only, since Find does not go down into nested composites. The
// answer is null when the name is not found, and the tests use it without a check, so the name
// they ask for has to exist.
zo_CCaseAttribute* Column(zo_CCompositeAttribute& iComposite, const char* iName) {
    zo_CAttributeReference ref;
    iComposite.GetSubAttributes()->Find(zan_CString(iName), ref);
    return ref.GetAttribute() ? ref.GetAttribute()->AsCaseAttribute() : nullptr;
}

} // namespace

TEST(OriginGeometry, MembersSetOriginAndBinding) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray holder;
    zo_COriginGeometry origin(&holder, 2);
    EXPECT_EQ(origin.GetFlags(), 7);
    ASSERT_EQ(origin.GetSubAttributes()->GetCount(), 2);
    EXPECT_EQ(origin.GetSubAttributes()->GetAt(0)->Name(), zan_CString("x"));
    EXPECT_EQ(origin.GetSubAttributes()->GetAt(1)->GetFlags(), 3);
    zo_InsertCasesIntoAttributes(*origin.GetSubAttributes(), 0, 5);
    // A row that was never set reads as NaN, which needs isnan because NaN is unequal even to
    // itself.
    EXPECT_TRUE(std::isnan(origin.GetOrigin(4).h));

    Column(origin, "y")->SetFormula(std::make_unique<CTestFormula>("7", [](zo_CAttributeValue& v, int32_t) {
        v.SetDouble(7);
    }));
    // The 20 does not come through: x keeps the stored 10, but y has a formula, and PrepareCase
    // puts its 7 in row 4.
    origin.SetOrigin(4, {10, 20}, false);
    origin.PrepareCase(4, 4);
    EXPECT_EQ(origin.GetOrigin(4).h, 10);
    EXPECT_EQ(origin.GetOrigin(4).v, 7);
    Column(origin, "y")->SetFormula(nullptr);
    origin.SetOrigin(4, {11, 21}, true);
    EXPECT_EQ(origin.GetOrigin(4).v, 21);

    // A clone binds to its own members; a stored "X" is found whatever its letter case.
    auto clone = origin.Clone();
    auto* copy = static_cast<zo_COriginGeometry*>(clone.get());
    copy->SetOrigin(4, {1, 2}, true);
    // Had the copy still been bound to the columns of the original, setting it to {1, 2} would
    // have turned this 11 into 1.
    EXPECT_EQ(origin.GetOrigin(4).h, 11);
    origin.GetSubAttributes()->GetAt(0)->SetName(zan_CString("X"));
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { origin.Write(s); });
    zo_COriginGeometry read(&holder, 2);
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_EQ(read.GetOrigin(4).h, 11);

    // A stored geometry without "y" reads it as missing instead of keeping the deleted column.
    origin.GetSubAttributes()->Delete(
        zo_CAttributeReference(origin.GetSubAttributes(), origin.GetSubAttributes()->GetAt(1)));
    const Bytes damaged = CaptureBytes([&](zan_CWriteStream& s) { origin.Write(s); });
    // The same object is read a second time. It holds y = 21 from the first read, so a value or
    // binding left over would show up as 21 instead of NaN.
    EXPECT_EQ(ReadBytes(damaged, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_TRUE(std::isnan(read.GetOrigin(4).v));
}

TEST(AppearanceComposite, FramesMoveByTheOriginAndHitTestsUseTheUnion) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray holder;
    zo_CAttributeReference ref;
    zo_MakeDisplayAttribute(holder, ref);
    holder.InsertCases(0, 1);
    auto* display = dynamic_cast<zo_CStdAppearanceComposite*>(ref.GetAttribute());
    ASSERT_NE(display, nullptr);
    ASSERT_NE(display->GetOrigin(), nullptr);
    display->GetOrigin()->SetOrigin(0, {100, 50}, true);

    zan_SRect frame;
    // With nothing but the origin in the display, the frame starts at the origin but encloses
    // nothing, so even the point {100, 50} itself is not a hit and the shape list is empty.
    display->GetFrame(frame, 0);
    EXPECT_EQ(frame.left, 100);
    EXPECT_FALSE(display->ContainsPoint({100, 50}, 0));
    auto shape = std::dynamic_pointer_cast<zan_CShapeListShape>(display->GetShape(0));
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->GetShapes()->empty());

    // An icon-sized member centred on the origin, and a caption-like member below it.
    display->GetSubAttributes()->Add(std::make_unique<CBoxGeometry>(&holder, zan_SRect(-16, -16, 16, 16)));
    // Member frames are relative to the origin, so the box moves by {100, 50}: left 100 - 16 = 84,
    // top 50 - 16 = 34, right 100 + 16 = 116, bottom 50 + 16 = 66.
    display->GetFrame(frame, 0);
    EXPECT_EQ(frame, zan_SRect(84, 34, 116, 66));
    // This box lands on (60, 70, 80, 80), so the union with the first is (60, 34, 116, 80). The
    // point {65, 35} tested next lies left of the first box and above the second, and is a hit
    // through the union only.
    display->GetSubAttributes()->Add(std::make_unique<CBoxGeometry>(&holder, zan_SRect(-40, 20, -20, 30)));
    // Between the two members' frames but inside their union.
    EXPECT_TRUE(display->ContainsPoint({65, 35}, 0));
    // The right edge is exclusive: a rectangle that begins at 116 only touches the union, while
    // one beginning at 115 overlaps it by one unit.
    EXPECT_FALSE(display->IntersectsRect(zan_SRect(116, 40, 130, 50), 0));
    EXPECT_TRUE(display->IntersectsRect(zan_SRect(115, 40, 130, 50), 0));

    // Streaming keeps the stored Origin; a copy gets its own.
    auto clone = display->Clone();
    auto* copy = static_cast<zo_CStdAppearanceComposite*>(clone.get());
    EXPECT_NE(copy->GetOrigin(), display->GetOrigin());
    EXPECT_EQ(copy->GetOrigin()->GetOrigin(0).h, 100);
}

TEST(AppearanceComposite, PrepareCaseReachesNestedFormulaColumns) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray holder;
    zo_CAttributeReference ref;
    zo_MakeDisplayAttribute(holder, ref);
    auto* display = dynamic_cast<zo_CStdAppearanceComposite*>(ref.GetAttribute());
    auto inner = std::make_unique<CBoxGeometry>(&holder, zan_SRect());
    auto column = std::make_unique<zo_CHomoCaseAttribute>(&holder, 3);
    column->SetName(zan_CString("size"));
    auto* columnPtr = column.get();
    inner->GetSubAttributes()->Add(std::move(column));
    auto outer = std::make_unique<CBoxGeometry>(&holder, zan_SRect());
    outer->GetSubAttributes()->Add(std::move(inner));
    display->GetSubAttributes()->Add(std::move(outer));
    // Done once the nesting is complete, so that the size column is reached too and gets rows 0 to
    // 2.
    zo_InsertCasesIntoAttributes(*holder.GetAttributeList(), 0, 3);
    columnPtr->SetFormula(std::make_unique<CTestFormula>(
        "case", [](zo_CAttributeValue& v, int32_t i) { v.SetDouble(i * 100.0); }));
    display->GetOrigin()->GetSubAttributes()->GetAt(0)->SetFormula(
        std::make_unique<CTestFormula>("x", [](zo_CAttributeValue& v, int32_t i) { v.SetDouble(i + 0.5); }));
    // The first argument is the case the formulas see, the second the row that receives the
    // results. Case 9 gives 9 * 100 = 900 for size and 9 + 0.5 = 9.5 for x, both in row 2,
    // although there is no row 9.
    display->PrepareCase(9, 2);
    EXPECT_EQ(columnPtr->GetDouble(2), 900.0);
    EXPECT_EQ(display->GetOrigin()->GetOrigin(2).h, 9.5);
}

#include "app/data/appearance/zo_CCaptionGeometry.h"
#include "app/data/appearance/zo_CIconGeometry.h"
#include "app/data/appearance/zo_CIconRegistry.h"

#include "framework/graphics/zan_CTextShape.h"

#include <limits>

TEST(IconGeometry, FrameSizesAndOffsets) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray holder;
    zo_CIconGeometry picture(&holder, 2, 2);
    zo_InsertCasesIntoAttributes(*picture.GetSubAttributes(), 0, 3);
    zan_SRect frame;
    // Nothing is set for case 0 yet. Its size then reads as 0 but its offset as NaN, and the frame
    // check is phrased as "not less than" so that it holds for an empty frame and for NaN edges
    // alike.
    picture.GetFrame(frame, 0);
    EXPECT_FALSE(frame.left < frame.right);
    EXPECT_EQ(picture.GetSize(0).h, 0.0);
    EXPECT_TRUE(std::isnan(picture.GetOffset(0).h));
    EXPECT_EQ(picture.GetIcon(0).GetRep()->mId, 128u);

    picture.SetSize({32, 32}, 1);
    picture.SetOffset({10, -4}, 1);
    // The offset is the centre of the picture, not its corner: 10 - 16 = -6, -4 - 16 = -20, 10 +
    // 16 = 26, -4 + 16 = 12.
    picture.GetFrame(frame, 1);
    EXPECT_EQ(frame, zan_SRect(-6, -20, 26, 12));
    zan_CShapeVector shapes;
    picture.AddShapes(shapes, 1);
    ASSERT_EQ(shapes.size(), 1u);
    // AddShapes leaves raw pointers in the vector, so the test frees the shape itself.
    delete shapes.front();

    // A width that is negative, NaN or infinite reads back as 0, and the height 3 given with it is
    // unaffected.
    for (double width :
         {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        picture.SetSize({width, 3}, 2);
        EXPECT_EQ(picture.GetSize(2).h, 0.0);
        EXPECT_EQ(picture.GetSize(2).v, 3.0);
    }

    // A member computed by a formula keeps its formula; the other coordinate is still stored.
    Column(picture, "x")->SetFormula(std::make_unique<CTestFormula>("1", [](zo_CAttributeValue& v, int32_t) {
        v.SetDouble(1);
    }));
    // Only y can take its part of the pair: 60 is stored there, while the 50 must not push the
    // formula out of x.
    picture.SetOffset({50, 60}, 1);
    EXPECT_EQ(picture.GetOffset(1).v, 60.0);
    EXPECT_TRUE(Column(picture, "x")->HasFormula());
}

TEST(IconGeometry, MissingSizeIsRepairedFromTheIcon) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray holder;
    zo_CIconGeometry picture(&holder, 2, 2);
    zo_InsertCasesIntoAttributes(*picture.GetSubAttributes(), 0, 6);
    // Runs of one image value each take that image's size.
    const zan_CIcon other = zo_CIconRegistry::Instance().GetIcon(257, 0);
    // Cases 2 and 3 form a run and case 5 stands alone, among cases with the default icon, so the
    // repair has to switch images at 2, 4 and 5.
    for (const int32_t c : {2, 3, 5})
        picture.SetIcon(other, c);
    zo_CAttributeList* list = picture.GetSubAttributes();
    list->Delete(zo_CAttributeReference(list, list->GetAt(4)));
    list->Delete(zo_CAttributeReference(list, list->GetAt(3)));
    list->GetAt(1)->SetName(zan_CString("X"));
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { picture.Write(s); });
    zo_CIconGeometry read(&holder, 2, 2);
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    const double pixels = zo_CIconGeometry::GetDefaultIcon().GetPixelSize();
    const double otherPixels = other.GetPixelSize();
    // The loop can tell the two images apart only if their sizes differ, so this is settled first.
    ASSERT_NE(otherPixels, pixels);
    for (int32_t c = 0; c < 6; ++c) {
        const double expected = c == 2 || c == 3 || c == 5 ? otherPixels : pixels;
        EXPECT_EQ(read.GetSize(c).h, expected) << c;
        EXPECT_EQ(read.GetSize(c).v, expected) << c;
    }
    read.SetOffset({3, 4}, 1);
    EXPECT_EQ(read.GetOffset(1).h, 3.0);
}

TEST(CaptionGeometry, MeasuresWithTheMetricsSourceAndStreamsTheAlignment) {
    EnsureDataModelRegistered();
    const zo_CCaptionGeometry::SMetrics metrics{16.0, 7.0};
    int sourced = 0;
    // The source is shared by all captions and captures locals of this test by reference, so it is
    // set back to null at the end, before those locals go away.
    zo_CCaptionGeometry::SetMetricsSource([&] {
        ++sourced;
        return metrics;
    });
    zo_CHomoCaseArray holder;
    zo_CCaptionGeometry caption(&holder, 2, 2);
    zo_InsertCasesIntoAttributes(*caption.GetSubAttributes(), 0, 2);
    caption.SetCaptionText(zan_CString("abc"), 1, false);
    caption.SetCaptionOffset({0, 8}, 1, false);
    zan_SRect frame;
    caption.GetFrame(frame, 1);
    // Measured twice, yet the source is asked once: the metrics are kept after the first use.
    caption.GetFrame(frame, 1);
    EXPECT_EQ(sourced, 1);
    // The caption is 3 characters of 7 units wide and 16 units high, with its top left corner at
    // the offset: 0 + 3 * 7 = 21 and 8 + 16 = 24.
    EXPECT_EQ(frame, zan_SRect(0, 8, 21, 24));

    // The text goes two units below the shapes already there, in front of them.
    zan_CShapeVector shapes;
    caption.AddShapes(shapes, 1);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NE(dynamic_cast<zan_CTextShape*>(shapes.front()), nullptr);
    delete shapes.front();

    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { caption.Write(s); });
    EXPECT_EQ(static_cast<int32_t>(bytes.size()), caption.GetStreamedSize());
    zo_CCaptionGeometry read(&holder, 10, 2);
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    zan_CString text;
    read.GetCaptionText(text, 1);
    EXPECT_EQ(text, zan_CString("abc"));
    EXPECT_EQ(read.GetAlignment().GetHorizontalKind(), 2);
    EXPECT_EQ(read.GetTextStyle().mSize, 14.0);
    zo_CCaptionGeometry::SetMetricsSource(nullptr);
}

TEST(DisplaySetup, HoldersGetDisplayWithOriginPictureAndCaption) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray holder;
    // The cases are there before the display is made, so zo_SetUpCaseDisplay has to give the new
    // columns rows for them; setting a size in case 3 below relies on it.
    holder.InsertCases(0, 4);
    zo_SetUpCaseDisplay(holder);
    zo_CAttributeReference display;
    ASSERT_TRUE(zo_FindDisplayAttribute(holder, display));
    const zo_CAttributeList* members = display.GetAttribute()->GetSubAttributes();
    ASSERT_EQ(members->GetCount(), 3);
    EXPECT_EQ(members->GetAt(1)->Name(), zan_CString("Picture"));
    EXPECT_EQ(members->GetAt(2)->Name(), zan_CString("_Caption"));
    EXPECT_EQ(members->GetAt(2)->GetFlags(), 2);
    auto* picture = dynamic_cast<zo_CIconGeometry*>(members->GetAt(1));
    ASSERT_NE(picture, nullptr);
    picture->SetSize({32, 32}, 3);
    EXPECT_EQ(picture->GetSize(3).h, 32.0);
}

#include "app/data/appearance/zo_CIconPtrHandler.h"
#include "app/data/attributes/zo_CWellKnownNames.h"

TEST(IconRegistry, ResourcesPicturesNamesAndDocumentKeys) {
    EnsureDataModelRegistered();
    zo_CIconRegistry& registry = zo_CIconRegistry::Instance();
    EXPECT_EQ(registry.GetIcon(307, 0).GetPixelSize(), 16);
    EXPECT_EQ(registry.GetIcon(257, 0).GetPixelSize(), 32);
    EXPECT_EQ(registry.GetIcon(257, 0).GetRep(), registry.GetIcon(257, 1).GetRep());
    // An id that names nothing gives the default icon.
    EXPECT_EQ(registry.GetIcon(4321, 0).GetRep()->mId, 128u);

    constexpr uint32_t kDocument = 77;
    EXPECT_EQ(registry.NextPictureId(kDocument), 65537);
    const zan_CIcon ball = registry.GetIcon(128, 0);
    const zan_CIcon first = zan_CIcon::zan_CIconFromImageList(ball.GetHandle(), 65537, 0);
    // Has the same id as first and differs in the last argument only, so the lookup of 65537 with
    // 0 below must tell the two apart.
    const zan_CIcon other = zan_CIcon::zan_CIconFromImageList(ball.GetHandle(), 65537, 1);
    registry.AddPicture(kDocument, first);
    registry.AddPicture(kDocument, other);
    registry.AddPicture(kDocument, zan_CIcon::zan_CIconFromImageList(ball.GetHandle(), 65540, 0));
    // The next id is one past the highest, 65540 + 1, and the gap at 65538 and 65539 is not
    // filled.
    EXPECT_EQ(registry.NextPictureId(kDocument), 65541);
    {
        // Picture ids are looked up under the current document key, and each setter puts the
        // earlier key back when its scope ends. Key 78 has no pictures, so 65537 falls back to
        // icon 128 there; key 77 finds it again after the inner scope, and 0 is back after the
        // outer one.
        zo_CIconRegistry::CDocumentKeySetter outer(kDocument);
        {
            zo_CIconRegistry::CDocumentKeySetter inner(kDocument + 1);
            EXPECT_EQ(registry.GetIcon(65537, 0).GetRep()->mId, 128u);
        }
        EXPECT_EQ(registry.GetIcon(65537, 0).GetRep(), first.GetRep());
    }
    EXPECT_EQ(registry.GetDocumentKey(), 0u);
    // The registry is one object for the whole program, so pictures left in it would still be
    // there for later tests.
    registry.RemovePictures(kDocument);
    EXPECT_EQ(registry.GetPictureCount(kDocument), 0);

    zan_CIcon named;
    EXPECT_TRUE(registry.GetIconByName(zan_CString("GOLDBALLICON"), named));
    EXPECT_EQ(named.GetRep()->mId, 128u);
    EXPECT_FALSE(registry.HasIconNamed(zan_CString("commaIcon")));
    EXPECT_EQ(zo_CWellKnownNames::GetCaptionComposite(), zan_CString("_Caption"));
}

TEST(IconRegistry, IconValuesStreamTheirIdAndShareTheIcon) {
    EnsureDataModelRegistered();
    const zan_CIcon icon = zo_CIconRegistry::Instance().GetIcon(257, 0);
    zo_CHomoCaseArray holder;
    zo_CIconGeometry picture(&holder, 2, 2);
    zo_InsertCasesIntoAttributes(*picture.GetSubAttributes(), 0, 1);
    picture.SetIcon(icon, 0);
    EXPECT_EQ(picture.GetIcon(0).GetRep(), icon.GetRep());

    zo_CAttributeValue value;
    Column(picture, "image")->GetValue(0, value);
    ASSERT_TRUE(value.IsExternalOf(zan_FourCC("IcnP")));
    zo_CAttributeValue copy = value;
    // Only the id goes on the stream, not the picture. The capture is big-endian by default, so
    // 257 = 0x0101 comes out as 00 00 01 01 after the two flag bytes.
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { value.WriteTo(s); });
    // Flag word 0x6000 (icon kind, owned), then the id 257.
    EXPECT_EQ(bytes, (Bytes{0x60, 0x00, 0x00, 0x00, 0x01, 0x01}));
    zo_CAttributeValue read;
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.ReadFrom(s); }), 0);
    zo_SExternalObject object;
    read.GetExternal(object);
    EXPECT_EQ(static_cast<zan_CIcon*>(object.object)->GetRep(), icon.GetRep());

    // A computed image keeps its formula.
    Column(picture, "image")
        ->SetFormula(
            std::make_unique<CTestFormula>("pic", [](zo_CAttributeValue& v, int32_t) { v.SetInteger(1); }));
    picture.SetIcon(zo_CIconRegistry::Instance().GetIcon(128, 0), 0);
    EXPECT_TRUE(Column(picture, "image")->HasFormula());
}

TEST(IconRegistry, IconValuesShareOneObjectPerIconFreedWithTheLastValue) {
    EnsureDataModelRegistered();
    const zan_CIcon ball = zo_CIconRegistry::Instance().GetIcon(128, 0);
    const zan_CIcon other = zo_CIconRegistry::Instance().GetIcon(257, 0);
    // Gives the raw pointer so that values can be compared by identity. It is borrowed, and good
    // only while some value still holds the object.
    auto objectOf = [](const zo_CAttributeValue& iValue) {
        zo_SExternalObject object;
        iValue.GetExternal(object);
        return object.object;
    };
    // Both counts are taken as a baseline, since other holders of icons may exist already; the
    // checks below look at differences from them.
    const int32_t objectsBefore = zo_CIconPtrHandler::GetSharedObjectCount();
    const int32_t ballReferences = ball.GetRep()->GetRefCount();
    {
        const zo_CAttributeValue first = zo_MakeIconValue(ball);
        const zo_CAttributeValue second = zo_MakeIconValue(ball);
        const zo_CAttributeValue third = zo_MakeIconValue(other);
        zo_CAttributeValue copy = first;
        EXPECT_EQ(objectOf(second), objectOf(first));
        EXPECT_EQ(objectOf(copy), objectOf(first));
        EXPECT_NE(objectOf(third), objectOf(first));
        EXPECT_TRUE(copy == second);
        EXPECT_FALSE(third == first);
        EXPECT_EQ(static_cast<const zan_CIcon*>(objectOf(third))->GetRep(), other.GetRep());
        // Four values but two different icons, so two objects: one behind first, second and copy,
        // the other behind third.
        EXPECT_EQ(zo_CIconPtrHandler::GetSharedObjectCount(), objectsBefore + 2);

        // A filled column of many cases and a streamed value read back share the one object.
        zo_CHomoCaseArray holder;
        zo_CIconGeometry picture(&holder, 2, 2);
        zo_InsertCasesIntoAttributes(*picture.GetSubAttributes(), 0, 1000);
        // Filling 1000 rows and reading a value back add references to the existing object, so the
        // object count stays at 2 above the baseline.
        picture.FillCases(0, 1000, first, {16, 16}, {0, 0});
        const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { first.WriteTo(s); });
        zo_CAttributeValue read;
        EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.ReadFrom(s); }), 0);
        EXPECT_EQ(objectOf(read), objectOf(first));
        zo_CAttributeValue stored;
        Column(picture, "image")->GetValue(999, stored);
        EXPECT_EQ(objectOf(stored), objectOf(first));
        EXPECT_EQ(picture.GetIcon(500).GetRep(), ball.GetRep());
        EXPECT_EQ(zo_CIconPtrHandler::GetSharedObjectCount(), objectsBefore + 2);
        // The icon itself gains one reference, held by the shared object, however many values
        // point to that object.
        EXPECT_EQ(ball.GetRep()->GetRefCount(), ballReferences + 1);

        // Overwriting a case lets go of its reference only.
        picture.SetIcon(other, 999);
        // Row 999 joins the object that third already keeps alive, and row 998 stays with the
        // ball, so no object is made or freed here.
        EXPECT_EQ(picture.GetIcon(999).GetRep(), other.GetRep());
        EXPECT_EQ(picture.GetIcon(998).GetRep(), ball.GetRep());
        copy.Clear();
        EXPECT_EQ(zo_CIconPtrHandler::GetSharedObjectCount(), objectsBefore + 2);
    }
    // The last value gone, the object and its reference to the icon go too.
    EXPECT_EQ(zo_CIconPtrHandler::GetSharedObjectCount(), objectsBefore);
    EXPECT_EQ(ball.GetRep()->GetRefCount(), ballReferences);

    // A new or null-cloned object is the empty icon, shared and freed like any other.
    zo_CIconPtrHandler handler;
    void* empty = handler.NewObject();
    // Each of the two calls hands out a reference that has to be given back with its own
    // DeleteObject, even though both pointers are equal. Deleting null changes nothing.
    void* cloned = handler.CloneObject(nullptr);
    EXPECT_EQ(cloned, empty);
    EXPECT_FALSE(static_cast<const zan_CIcon*>(empty)->IsValid());
    handler.DeleteObject(cloned);
    handler.DeleteObject(empty);
    handler.DeleteObject(nullptr);
    EXPECT_EQ(zo_CIconPtrHandler::GetSharedObjectCount(), objectsBefore);
}

TEST(IconRegistry, PictureTableRoundTripsBitExact) {
    EnsureDataModelRegistered();
    zo_CIconRegistry& registry = zo_CIconRegistry::Instance();
    constexpr uint32_t kFrom = 91;
    constexpr uint32_t kTo = 92;
    const Bytes empty = CaptureBytes([&](zan_CWriteStream& s) { registry.WritePictures(s, kFrom); });
    EXPECT_EQ(empty, (Bytes{0, 0, 0, 0}));

    const zan_CIcon ball = registry.GetIcon(128, 0);
    registry.AddPicture(kFrom, zan_CIcon::zan_CIconFromImageList(ball.GetHandle(), 65537, 1));
    const Bytes written = CaptureBytes([&](zan_CWriteStream& s) { registry.WritePictures(s, kFrom); });
    // Reading under a second key keeps the two tables apart, so that what was read can be written
    // again and compared byte for byte with the first.
    EXPECT_EQ(ReadBytes(written, [&](zan_CReadStream& s) { registry.ReadPictures(s, kTo); }), 0);
    ASSERT_EQ(registry.GetPictureCount(kTo), 1);
    {
        zo_CIconRegistry::CDocumentKeySetter document(kTo);
        EXPECT_EQ(registry.GetIcon(65537, 0).GetPixelSize(), 16);
    }
    const Bytes again = CaptureBytes([&](zan_CWriteStream& s) { registry.WritePictures(s, kTo); });
    EXPECT_EQ(again, written);

    // A count that the bytes cannot hold is a format error before anything is read.
    Bytes bad = written;
    // The count is big-endian and comes first, so this turns 00 00 00 01 into 0x7F000001, more
    // than two billion pictures.
    bad[0] = 0x7F;
    EXPECT_THROW((void)ReadBytes(bad, [&](zan_CReadStream& s) { registry.ReadPictures(s, kTo + 1); }),
                 zan_XFormatError);
    registry.RemovePictures(kFrom);
    registry.RemovePictures(kTo);
    EXPECT_EQ(registry.GetPictureCount(kTo), 0);
}
