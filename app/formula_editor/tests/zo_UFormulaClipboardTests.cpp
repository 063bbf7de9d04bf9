// The formula clipboard: the format's bytes, pasting own and foreign text, and damaged foreign data.
#include "app/formula_editor/zo_UFormulaClipboard.h"

#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/zo_CFormula.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Keys.h"

#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/mfc/zan_mfc_CInterchangePlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Runs formula copy and paste against the application's Qt clipboard, so a QApplication must
// exist. The clipboard functions take no formula argument: a zo_CCurrentFormulaScope makes one
// formula current, and copy and paste then work on that formula's editor. Typed builds source
// formulas from keystrokes, PutOnClipboard plays another program offering raw bytes, and the
// fixture empties the clipboard before each test. The last test skips the clipboard and hands
// damaged bytes straight to the parser.
zo_CFormula Typed(const char* iKeys) {
    zo_CFormula formula;
    formula.SetFromKeystrokes(zan_CString(iKeys));
    return formula;
}

void PutOnClipboard(const QByteArray& iBytes) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("TrevikFormat1"), iBytes);
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

class FormulaClipboard : public ::testing::Test {
protected:
    void SetUp() override {
        zan_mfc_InstallInterchangePlatform();
        // Without this, a formula left by an earlier test could satisfy a check in the next one.
        QApplication::clipboard()->clear();
    }
};

TEST_F(FormulaClipboard, CopyPutsTheTextFormWithoutTerminatorInTheOneFormat) {
    zo_CFormula source = Typed("x+1");
    {
        zo_CCurrentFormulaScope scope(source);
        ME_SetCaret(ME_GetCurrentEditor()->root, 0);
        zo_CopyFormulaSelectionToClipboard();
    }
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(zan_FourCCToClipFormat(zo_GetFormulaClipboardFormat()), "TrevikFormat1");
    ASSERT_TRUE(data->hasFormat("TrevikFormat1"));
    const QByteArray bytes = data->data("TrevikFormat1");
    EXPECT_EQ(bytes.toStdString(), source.GetText().ToStdString());
    EXPECT_FALSE(bytes.contains('\0'));
    EXPECT_TRUE(zo_IsFormulaOnClipboard());

    // Starts empty, so text equal to the source's can only have come from the paste.
    zo_CFormula target;
    {
        zo_CCurrentFormulaScope scope(target);
        EXPECT_TRUE(zo_PasteFormulaFromClipboard());
    }
    EXPECT_EQ(target.GetText(), source.GetText());
}

TEST_F(FormulaClipboard, ForeignTextPastesUpToItsZeroByteOrNotAtAll) {
    const std::string sum = "plus[string[(**)\"a\"],string[(**)\"b\"]]";
    struct SCase {
        QByteArray mBytes;
        bool mPastes;
        std::string mText;
    };
    // The second case gives its length, 9, as one zero byte plus the eight of "garbage[", because
    // a plain literal would end at the zero. Its open bracket would spoil the parse if it were
    // read. The last case is one byte over the size limit.
    const SCase cases[] = {
        {QByteArray::fromStdString(sum), true, sum},
        {QByteArray::fromStdString(sum) + QByteArray("\0garbage[", 9), true, sum},
        {QByteArray("plus[not closed"), false, ""},
        {QByteArray(), false, ""},
        {QByteArray(static_cast<int>(zo_kMaxFormulaClipboardBytes) + 1, 'x'), false, ""},
    };
    for (const SCase& c : cases) {
        PutOnClipboard(c.mBytes);
        zo_CFormula target;
        {
            zo_CCurrentFormulaScope scope(target);
            EXPECT_EQ(zo_PasteFormulaFromClipboard(), c.mPastes) << c.mBytes.left(40).toStdString();
        }
        // A refused paste must leave the target empty, not half filled.
        EXPECT_EQ(target.GetText().ToStdString(), c.mText);
    }
    // This replaces everything on the clipboard, the formula format of the last case included.
    QApplication::clipboard()->setText("x+1");
    EXPECT_FALSE(zo_IsFormulaOnClipboard()) << "plain text is no formula";
}

TEST_F(FormulaClipboard, DamagedTextNeverCrashes) {
    const std::string good = Typed("mean(x)/(y^2+3)").GetText().ToStdString();
    // A fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    std::mt19937 random(26);
    for (int round = 0; round < 300; ++round) {
        // Each round starts from the intact text, so damage does not pile up.
        std::string bytes = good;
        for (int i = 0; i < 3; ++i)
            bytes[random() % bytes.size()] = static_cast<char>(random());
        // Every third round also shortens the text; the added 1 keeps at least one byte.
        if (round % 3 == 0)
            bytes.resize(random() % bytes.size() + 1);
        zo_CFormula target;
        zo_CCurrentFormulaScope scope(target);
        // Either answer is accepted, since damaged text may still parse; a paste that succeeds
        // must leave an editor with a root.
        if (zo_PasteFormulaFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
            EXPECT_NE(ME_GetCurrentEditor()->root, nullptr);
        }
    }
}

} // namespace
