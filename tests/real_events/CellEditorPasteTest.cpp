// Pasting into a case table's cell editor through the real window system: the Edit menu names the editor's
// Paste while it is open, and a cell takes one value of copied rows, never their tabs and line breaks; a
// damaged cases item pasted into the table is refused and the program goes on.
#include "CLessonFixture.h"

#include "framework/ui/text/zan_CEditView.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <X11/keysym.h>

#include <functional>
#include <string>

namespace {

constexpr std::uint32_t kPaste = 57637;

class CellEditorPaste : public CLessonFixture {
protected:
    /// The cars' rows 0 to 2 selected by a drag over their numbers and copied with Ctrl+C.
    void CopyThreeRows() {
        mProgram->Input().Drag(OnMain([&] { return RowHeaderPoint(0); }),
                               OnMain([&] { return RowHeaderPoint(2); }), 12);
        ASSERT_TRUE(WaitUntil([&] { return mCars->GetSelectedCount() == 3; }));
        mProgram->Input().Key(XK_c, CXTestInjector::kControl);
        ASSERT_TRUE(WaitUntil([] {
            return OnMain([] { return QApplication::clipboard()->text().count(QLatin1Char('\n')) == 3; });
        })) << OnMain([] { return QApplication::clipboard()->text().toStdString(); });
    }
    /// The cell's editor, opened by a click and showing the cell's value.
    zan_CEditView* OpenEditor(std::int32_t iRow) {
        const QPoint cell = OnMain([&] { return CellPoint(ColumnOf("hp"), iRow); });
        mProgram->Input().Click(cell);
        mProgram->Input().Click(cell);
        if (!WaitUntil([&] { return mTable->GetBodyView()->GetCurrentEditView() != nullptr; }))
            return nullptr;
        CProgramUnderTest::Settle(200);
        return OnMain([&] { return mTable->GetBodyView()->GetCurrentEditView(); });
    }
};

} // namespace

TEST_F(CellEditorPaste, CtrlVAndTheEditMenusPasteTextPutTheFirstValueOfCopiedRowsIntoTheCell) {
    // The Edit menu read "Paste Cases" over the open editor, and the paste put all three rows, tabs and
    // line breaks, into the one cell.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithWideTable());
    ASSERT_NO_FATAL_FAILURE(CopyThreeRows());
    const std::string first = OnMain([] {
        const QString copied = QApplication::clipboard()->text();
        return copied.left(copied.indexOf(QLatin1Char('\t'))).toStdString();
    });
    ASSERT_FALSE(first.empty());

    struct Gesture {
        const char* name;
        std::int32_t row;
        std::function<void()> paste;
    };
    const Gesture gestures[] = {
        {"Ctrl+V", 4, [&] { mProgram->Input().Key(XK_v, CXTestInjector::kControl); }},
        {"Edit > Paste Text", 5, [&] { ASSERT_TRUE(mProgram->Choose(kPaste)); }},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        zan_CEditView* editor = OpenEditor(gesture.row);
        ASSERT_NE(editor, nullptr);
        mProgram->Input().Type("8");
        ASSERT_TRUE(WaitUntil([&] { return EditViewText(*editor) == "8"; })) << EditViewText(*editor);
        EXPECT_EQ(mProgram->ItemText(kPaste), "&Paste Text");

        gesture.paste();
        ASSERT_TRUE(WaitUntil([&] { return EditViewText(*editor) != "8"; }));
        EXPECT_EQ(EditViewText(*editor), "8" + first);
        mProgram->Input().Key(XK_Return);
        EXPECT_TRUE(WaitUntil([&] { return CaseText(gesture.row, "hp") == "8" + first; }))
            << OnMain([&] { return CaseText(gesture.row, "hp"); });
        EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
        // Return went on to the next row's cell; Escape leaves it as it was.
        mProgram->Input().Key(XK_Escape);
        ASSERT_TRUE(WaitUntil([&] { return mTable->GetBodyView()->GetCurrentEditView() == nullptr; }));
    }
}

TEST_F(CellEditorPaste, ADamagedCasesItemOnTheClipboardIsRefusedAndTheProgramGoesOn) {
    // Cut short (by another program, or a copy that died while answering), the item's read threw out of the
    // shortcut's and the menu's signal and ended the program.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithWideTable());
    ASSERT_NO_FATAL_FAILURE(CopyThreeRows());
    const QString format = QStringLiteral("application/x-veltra-DCol");
    const int size = OnMain([&] {
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        const QByteArray bytes = copied != nullptr ? copied->data(format) : QByteArray();
        auto* damaged = new QMimeData;
        damaged->setData(format, bytes.left(bytes.size() / 2));
        QApplication::clipboard()->setMimeData(damaged);
        return static_cast<int>(bytes.size());
    });
    ASSERT_GT(size, 16) << "the copy offers the cases item";

    const struct {
        const char* name;
        std::function<void()> paste;
    } gestures[] = {
        {"Ctrl+V", [&] { mProgram->Input().Key(XK_v, CXTestInjector::kControl); }},
        {"Edit > Paste Cases", [&] { ASSERT_TRUE(mProgram->Choose(kPaste)); }},
    };
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        gesture.paste();
        ASSERT_TRUE(CProgramUnderTest::WaitForModal()) << "the failure is reported";
        ASSERT_TRUE(mProgram->AcceptModal());
        EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
        EXPECT_EQ(OnMain([&] { return mCars->GetSelectedCount(); }), 3) << "nothing was pasted";
    }
}
