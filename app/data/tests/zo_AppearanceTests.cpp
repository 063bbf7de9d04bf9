// Tests of the origin geometry and the appearance composites.
#include "DataTestSupport.h"

#include "app/data/zo_CAppearanceComposite.h"
#include "app/data/zo_CHomoCaseArray.h"
#include "app/data/zo_CHomoCaseAttribute.h"
#include "app/data/zo_COriginGeometry.h"
#include "app/data/zo_CStdAppearanceComposite.h"
#include "app/data/zo_UAttributeCases.h"
#include "app/data/zo_UDisplaySetup.h"

#include "framework/graphics/zan_CShapeListShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/** A geometry member whose frame is a fixed rectangle; counts its prepared rows. */
class CBoxGeometry : public zo_CGeometryComposite {
public:
    CBoxGeometry(zo_MAttributeOwner* iOwner, const zan_SRect& iFrame)
        : zo_CGeometryComposite(iOwner, 2, 2), mFrame(iFrame)
    {
    }
    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override { return std::make_unique<CBoxGeometry>(*this); }
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner, int32_t) const override
    {
        return std::make_unique<CBoxGeometry>(iOwner, mFrame);
    }
    [[nodiscard]] std::uint32_t GetArchiveID() const override { return 0; }
    void GetFrame(zan_SRect& oFrame, int32_t) override { oFrame = mFrame; }
    void AddShapes(zan_CShapeVector&, int32_t) override {}
    zan_SRect mFrame;
};

zo_CCaseAttribute* Column(zo_CCompositeAttribute& iComposite, const char* iName)
{
    zo_CAttributeReference ref;
    iComposite.GetSubAttributes()->Find(zan_CString(iName), ref);
    return ref.GetAttribute() ? ref.GetAttribute()->AsCaseAttribute() : nullptr;
}

} // namespace

TEST(OriginGeometry, MembersSetOriginAndBinding)
{
    EnsureDataModelRegistered();
    zo_CHomoCaseArray holder;
    zo_COriginGeometry origin(&holder, 2);
    EXPECT_EQ(origin.GetFlags(), 7);
    ASSERT_EQ(origin.GetSubAttributes()->GetCount(), 2);
    EXPECT_EQ(origin.GetSubAttributes()->GetAt(0)->Name(), zan_CString("x"));
    EXPECT_EQ(origin.GetSubAttributes()->GetAt(1)->GetFlags(), 3);
    zo_InsertCasesIntoAttributes(*origin.GetSubAttributes(), 0, 5);
    EXPECT_TRUE(std::isnan(origin.GetOrigin(4).h));

    Column(origin, "y")->SetFormula(
        std::make_unique<CTestFormula>("7", [](zo_CAttributeValue& v, int32_t) { v.SetDouble(7); }));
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
    EXPECT_EQ(origin.GetOrigin(4).h, 11);
    origin.GetSubAttributes()->GetAt(0)->SetName(zan_CString("X"));
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& s) { origin.Write(s); });
    zo_COriginGeometry read(&holder, 2);
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_EQ(read.GetOrigin(4).h, 11);

    // A stored geometry without "y" reads it as missing instead of keeping the deleted column.
    origin.GetSubAttributes()->Delete(zo_CAttributeReference(origin.GetSubAttributes(), origin.GetSubAttributes()->GetAt(1)));
    const Bytes damaged = CaptureBytes([&](zan_CWriteStream& s) { origin.Write(s); });
    EXPECT_EQ(ReadBytes(damaged, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_TRUE(std::isnan(read.GetOrigin(4).v));
}

TEST(AppearanceComposite, FramesMoveByTheOriginAndHitTestsUseTheUnion)
{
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
    display->GetFrame(frame, 0);
    EXPECT_EQ(frame.left, 100);
    EXPECT_FALSE(display->ContainsPoint({100, 50}, 0));
    auto shape = std::dynamic_pointer_cast<zan_CShapeListShape>(display->GetShape(0));
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->GetShapes()->empty());

    // An icon-sized member centred on the origin, and a caption-like member below it.
    display->GetSubAttributes()->Add(std::make_unique<CBoxGeometry>(&holder, zan_SRect(-16, -16, 16, 16)));
    display->GetFrame(frame, 0);
    EXPECT_EQ(frame, zan_SRect(84, 34, 116, 66));
    display->GetSubAttributes()->Add(std::make_unique<CBoxGeometry>(&holder, zan_SRect(-40, 20, -20, 30)));
    // Between the two members' frames but inside their union.
    EXPECT_TRUE(display->ContainsPoint({65, 35}, 0));
    EXPECT_FALSE(display->IntersectsRect(zan_SRect(116, 40, 130, 50), 0));
    EXPECT_TRUE(display->IntersectsRect(zan_SRect(115, 40, 130, 50), 0));

    // Streaming keeps the stored Origin; a copy gets its own.
    auto clone = display->Clone();
    auto* copy = static_cast<zo_CStdAppearanceComposite*>(clone.get());
    EXPECT_NE(copy->GetOrigin(), display->GetOrigin());
    EXPECT_EQ(copy->GetOrigin()->GetOrigin(0).h, 100);
}

TEST(AppearanceComposite, PrepareCaseReachesNestedFormulaColumns)
{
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
    zo_InsertCasesIntoAttributes(*holder.GetAttributeList(), 0, 3);
    columnPtr->SetFormula(std::make_unique<CTestFormula>("case", [](zo_CAttributeValue& v, int32_t i) {
        v.SetDouble(i * 100.0);
    }));
    display->GetOrigin()->GetSubAttributes()->GetAt(0)->SetFormula(
        std::make_unique<CTestFormula>("x", [](zo_CAttributeValue& v, int32_t i) { v.SetDouble(i + 0.5); }));
    display->PrepareCase(9, 2);
    EXPECT_EQ(columnPtr->GetDouble(2), 900.0);
    EXPECT_EQ(display->GetOrigin()->GetOrigin(2).h, 9.5);
}
