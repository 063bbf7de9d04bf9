// Print and Print Preview chosen while a case table's cell is being typed into: like any other command,
// they end the edit, so the editor never stays open over a value it has already stored.
#include "CLessonFixture.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "framework/ui/text/zan_CEditView.h"

#include <X11/keysym.h>

#include <string>

namespace {

constexpr std::uint32_t kPrint = 57607;
constexpr std::uint32_t kPrintPreview = 57609;

class CellEditDuringPrint : public CLessonFixture {
protected:
    zan_CEditView* Editor() {
        return OnMain([&] { return mTable->GetBodyView()->GetCurrentEditView(); });
    }
    /// The stored horsepower of a car.
    double Hp(std::int32_t iCase) {
        return OnMain([&] {
            zo_CAttributeReference hp;
            if (!mCars->FindAttribute(zan_CString("hp"), hp, false))
                return -1.0;
            zo_CAttributeValue value;
            mCars->GetCaseValue(iCase, hp, value);
            return value.GetDouble();
        });
    }
};

} // namespace

TEST_F(CellEditDuringPrint, PrintAndPrintPreviewCommitTheTypedValueAndCloseTheEditor) {
    // The preview showed the typed value and the Edit menu offered to undo it, yet the editor stayed open
    // with its caret, and Escape in it no longer brought the old value back.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithWideTable());
    struct Gesture {
        const char* name;
        std::uint32_t command;
        std::int32_t row;
        int typed;
    };
    const Gesture gestures[] = {
        {"File > Print Preview", kPrintPreview, 2, 777},
        {"File > Print...", kPrint, 3, 555},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        const double before = Hp(gesture.row);
        ASSERT_GT(before, 0.0);
        const QPoint cell = OnMain([&] { return CellPoint(ColumnOf("hp"), gesture.row); });
        mProgram->Input().Click(cell);
        mProgram->Input().Click(cell);
        ASSERT_TRUE(WaitUntil([&] { return Editor() != nullptr; }));
        CProgramUnderTest::Settle(200);
        zan_CEditView* editor = Editor();
        mProgram->Input().Key(XK_a, CXTestInjector::kControl);
        mProgram->Input().Type(std::to_string(gesture.typed));
        ASSERT_TRUE(WaitUntil([&] { return EditViewText(*editor) == std::to_string(gesture.typed); }))
            << EditViewText(*editor);
        EXPECT_EQ(Hp(gesture.row), before) << "still being typed";

        ASSERT_TRUE(mProgram->Choose(gesture.command));
        ASSERT_TRUE(CProgramUnderTest::WaitForModal());
        mProgram->Input().Key(XK_Escape);
        ASSERT_TRUE(WaitUntil([] { return !CProgramUnderTest::HasModal(); }));
        CProgramUnderTest::Settle(200);

        EXPECT_EQ(Editor(), nullptr) << "the editor closed";
        EXPECT_EQ(Hp(gesture.row), gesture.typed) << "the typing is kept";
        mProgram->Input().Key(XK_Escape);
        CProgramUnderTest::Settle(200);
        EXPECT_EQ(Hp(gesture.row), gesture.typed);
        EXPECT_EQ(mProgram->ItemText(menu_id::kUndo), "&Undo Value Change");
        ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
        EXPECT_TRUE(WaitUntil([&] { return Hp(gesture.row) == before; })) << Hp(gesture.row);
    }
}
