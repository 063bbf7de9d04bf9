// The change function command over a formula list: new entries, cut and restore, handed-over formulas.
#include "FormulaTestSupport.h"

#include "app/formula/functions/zo_CChangeFunctionCommand.h"
#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace formula_test;

namespace {

// Commands are posted against a small undo document and a list that logs its calls, so the tests
// can check the resulting formulas and also which calls were made, in what order. CDocument
// supplies the history through which a command is undone and redone. CList plays both the list and
// the owner that looks a list up by key. A command is created with new, then posted, and the tests
// do not delete it.
class CDocument : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return mHistory.get(); }
    std::unique_ptr<zan_CUndoHistory> mHistory = std::make_unique<zan_CUndoHistory>();
};

/** A list of formula texts that logs its calls. */
class CList : public zo_MFormulaList, public zo_MFormulaListOwner {
public:
    // The pointer leads into the vector, so a later AddFormula can leave it dangling.
    zo_CFormula* GetFormula(int16_t iIndex) override {
        return iIndex >= 0 && iIndex < static_cast<int32_t>(mFormulas.size())
                   ? &mFormulas[static_cast<size_t>(iIndex)]
                   : nullptr;
    }
    zo_CFormula* AddFormula(int16_t& oIndex) override {
        mFormulas.emplace_back();
        oIndex = static_cast<int16_t>(mFormulas.size() - 1);
        mLog += "add" + std::to_string(oIndex) + " ";
        return &mFormulas.back();
    }
    // The index must already exist, as it is not checked. A "!" in the log marks a call that asked
    // for notification.
    void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool iNotify) override {
        mFormulas[static_cast<size_t>(iIndex)] = iFormula;
        mLog += "set" + std::to_string(iIndex) + (iNotify ? "!" : "") + " ";
    }
    // Only logs: the text comes back through the SetFormula call that follows it on undo.
    void RestoreFormula(int16_t iIndex, const zo_CFormula& /*iFormula*/) override {
        mLog += "restore" + std::to_string(iIndex) + " ";
    }
    // Answers to key 7 alone; any other key finds no list.
    zo_MFormulaList* GetFormulaList(int32_t iKey) override { return iKey == 7 ? this : nullptr; }

    std::string Text(int16_t iIndex) { return GetFormula(iIndex)->GetText().ToStdString(); }

    std::vector<zo_CFormula> mFormulas;
    std::string mLog;
};

zo_CFormula Formula(const std::string& iText) {
    zo_CFormula formula;
    formula.SetText(zan_CString(iText));
    return formula;
}

std::string UndoText(CDocument& iDocument) {
    zan_CString undo;
    zan_CString redo;
    iDocument.GetUndoHistory()->GetMenuTexts(undo, redo);
    return undo.ToStdString();
}

} // namespace

TEST(ChangeFunctionCommand, NewEntryUndoRedo) {
    CDocument document;
    CList list;
    // Index -1 asks for a new entry; Post adds it, and GetIndex then gives its place, 0.
    auto* command = new zo_CChangeFunctionCommand(&document, &list, 7, -1, Formula(N(5)), 39032);
    EXPECT_TRUE(command->Post(true));
    EXPECT_EQ(command->GetIndex(), 0);
    EXPECT_EQ(list.Text(0), N(5));
    EXPECT_EQ(UndoText(document), "&Undo Formula Change");
    document.GetUndoHistory()->Undo();
    // Undo empties the entry but leaves it in the list, so redo sets index 0 again and the log
    // holds one add with three sets.
    EXPECT_TRUE(list.mFormulas[0].IsEmpty());
    document.GetUndoHistory()->Redo();
    EXPECT_EQ(list.Text(0), N(5));
    EXPECT_EQ(list.mLog, "add0 set0! set0! set0! ");
}

TEST(ChangeFunctionCommand, CutRestoresOnUndo) {
    CDocument document;
    CList list;
    // Filled directly and not through AddFormula, so the log starts empty.
    for (int i = 0; i < 3; ++i)
        list.mFormulas.push_back(Formula(N(i)));
    auto* command = new zo_CChangeFunctionCommand(&document, &list, 7, 2, zo_CFormula(), 39033);
    EXPECT_TRUE(command->Post(true));
    EXPECT_TRUE(list.mFormulas[2].IsEmpty());
    EXPECT_EQ(UndoText(document), "&Undo Cut Formula");
    document.GetUndoHistory()->Undo();
    EXPECT_EQ(list.Text(2), N(2));
    // The order matters here: undo calls RestoreFormula before it sets the old formula back.
    EXPECT_EQ(list.mLog, "set2! restore2 set2! ");
}

TEST(ChangeFunctionCommand, HandedOverFormulaIsNotSetAgain) {
    CDocument document;
    CList list;
    list.mFormulas.push_back(Formula(N(1)));
    list.mFormulas[0] = Formula(N(2)); // the editor already put the new formula in place
    auto* command = new zo_CChangeFunctionCommand(&document, &list, 7, 0, Formula(N(2)), 39034);
    // Called before Post, this tells the command that the list already has the formula, so Post
    // makes no list call; undo and redo then set it as usual.
    command->SetNewFormula(Formula(N(2)));
    EXPECT_TRUE(command->Post(true));
    EXPECT_EQ(list.mLog, "");
    document.GetUndoHistory()->Undo();
    document.GetUndoHistory()->Redo();
    EXPECT_EQ(list.Text(0), N(2));
    EXPECT_EQ(list.mLog, "set0! set0! ");
    EXPECT_EQ(UndoText(document), "&Undo Paste Formula");

    auto* orphan = new zo_CChangeFunctionCommand(&document, &list, 8, 0, Formula(N(3)), 39035);
    // Key 8 finds no list, yet Post still returns true.
    EXPECT_TRUE(orphan->Post(true)) << "no list for the key: nothing changes";
    EXPECT_EQ(list.Text(0), N(2));
}
