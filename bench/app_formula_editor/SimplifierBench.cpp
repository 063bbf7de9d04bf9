// SimplifierBench.cpp: simplifying, factoring out of and pasting into long sums, each beside a deep copy
// of the same tree; the counter vs_copy is the operation's time over the copy's.
#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_CopyBuffer.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula_editor_library/algebra/ME_Simplifier.h"
#include "app/formula_editor_library/algebra/ME_TermMoves.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

ME_Editor* Editor() {
    static ME_Editor* sEditor = [] {
        ME_Startup();
        ME_Editor* editor = ME_BeginEditing(0, 0, 0, 0);
        ME_SetCurrentEditor(editor);
        return editor;
    }();
    return sEditor;
}

// Texts are built by appending only (GCC 12 warns falsely on a literal prepended to a string).

void AppendName(std::string& ioText, const char* iPrefix, int iNumber) {
    ioText += "string[(**)\"";
    ioText += iPrefix;
    ioText += std::to_string(iNumber);
    ioText += "\"]";
}

void AppendNumber(std::string& ioText, int iValue) {
    const std::string digits = std::to_string(iValue);
    ioText += "num[";
    ioText += digits;
    ioText += ",\"";
    ioText += digits;
    ioText += "\"]";
}

/// Sums of n terms: 0 all distinct names, 1 ten groups of like terms, 2 numbers between distinct names;
/// with iWithB the last of them b.
std::string SumText(int iShape, int iTerms, bool iWithB = false) {
    std::string text = "plus[";
    const int terms = iWithB ? iTerms - 1 : iTerms;
    for (int i = 0; i < terms; ++i) {
        if (i > 0)
            text += ',';
        switch (iShape) {
        case 0:
            AppendName(text, "v", i);
            break;
        case 1:
            text += "times[";
            AppendNumber(text, i % 7 + 1);
            text += ',';
            AppendName(text, "g", i % 10);
            text += ']';
            break;
        default:
            if (i % 2 == 0)
                AppendNumber(text, i % 9 + 1);
            else
                AppendName(text, "v", i);
            break;
        }
    }
    if (iWithB)
        text += ",string[(**)\"b\"]";
    text += ']';
    return text;
}

/// Times the operation on fresh copies of the tree and, in the same loop, the copying itself. Before the
/// operation, iPrepare places the copy (untimed); after it, iCleanUp releases what is left (untimed).
template <typename Prepare, typename Operation, typename CleanUp>
void RunBesideCopy(benchmark::State& state, const std::string& iText, Prepare iPrepare, Operation iOperation,
                   CleanUp iCleanUp) {
    Editor();
    ME_Node* tree = ME_ParseText(iText);
    double copying = 0.0, operating = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        ME_Node* copy = ME_CopyTree(tree);
        const auto copied = Clock::now();
        ME_Node* subject = iPrepare(copy);
        const auto begin = Clock::now();
        iOperation(subject);
        const auto done = Clock::now();
        benchmark::DoNotOptimize(subject);
        iCleanUp(subject);
        copying += std::chrono::duration<double>(copied - start).count();
        operating += std::chrono::duration<double>(done - begin).count();
        state.SetIterationTime(std::chrono::duration<double>(done - begin).count());
    }
    state.counters["vs_copy"] = copying > 0.0 ? operating / copying : 0.0;
    ME_FreeNode(tree);
}

/// The copy becomes the current expression, with the caret on its last child.
ME_Node* MakeCurrent(ME_Node* iCopy) {
    ME_Editor* editor = Editor();
    ME_ReplaceNode(iCopy, editor->root);
    ME_SetCaret(editor->root->children.back(), 0);
    return editor->root;
}

void ClearCurrent(ME_Node*) {
    ME_Editor* editor = Editor();
    ME_ReplaceNode(ME_NewPrompt(nullptr, 0), editor->root);
    editor->current = editor->root;
    editor->mode = 0;
}

void BM_SimplifySum(benchmark::State& state) {
    RunBesideCopy(
        state, SumText(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
        [](ME_Node* iCopy) { return iCopy; }, [](ME_Node* ioTree) { ME_SimplifyTree(ioTree); },
        [](ME_Node* ioTree) { ME_FreeNode(ioTree); });
}
BENCHMARK(BM_SimplifySum)
    ->ArgsProduct({{0, 1, 2}, {1000, 10000}})
    ->ArgNames({"shape", "terms"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_FactorOutOfSum(benchmark::State& state) {
    RunBesideCopy(
        state, SumText(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true), MakeCurrent,
        [](ME_Node*) { ME_MoveTerm(1, false, false); }, ClearCurrent);
}
BENCHMARK(BM_FactorOutOfSum)
    ->ArgsProduct({{0, 1, 2}, {1000, 10000}})
    ->ArgNames({"shape", "terms"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PasteSumIntoSum(benchmark::State& state) {
    // Two sums of half the terms each, so that the joined sum stays within the child limit.
    const int half = static_cast<int>(state.range(0)) / 2;
    Editor();
    ME_FreeNode(ME_State().copyBuffer);
    ME_State().copyBuffer = ME_ParseText(SumText(0, half));
    ME_State().copyOperatorKind = 0;
    RunBesideCopy(
        state, SumText(0, half), MakeCurrent, [](ME_Node*) { ME_Paste(); }, ClearCurrent);
}
BENCHMARK(BM_PasteSumIntoSum)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("terms")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
