// SymbolicBench.cpp: differentiating, integrating, ordering, rewriting, solving long polynomials and a
// matrix product, each beside a deep copy of its result; the counter vs_copy is the command's time over
// the copy's.
#include "app/formula_editor/library/ME_Caret.h"
#include "app/formula_editor/library/ME_Editor.h"
#include "app/formula_editor/library/ME_TextForm.h"
#include "app/formula_editor/library/algebra/ME_AlgebraCommand.h"
#include "app/formula_editor/library/algebra/ME_SymbolicCommands.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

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

const char* const kX = "string[(**)\"x\"]";

void AppendNumber(std::string& ioText, int iValue) {
    const std::string digits = std::to_string(iValue);
    ioText += "num[";
    ioText += digits;
    ioText += ",\"";
    ioText += digits;
    ioText += "\"]";
}

/// c·x^k terms for k = 1 … n, or x·x terms when iSquares, in a scrambled order.
std::string Polynomial(int iTerms, bool iSquares = false) {
    std::string text = "plus[";
    for (int i = 0; i < iTerms; ++i) {
        const int k = (i * 7919) % iTerms + 1;
        if (i > 0)
            text += ',';
        text += "times[";
        AppendNumber(text, k % 9 + 1);
        text += ',';
        if (iSquares) {
            text += "string[(**)\"y";
            text += std::to_string(k);
            text += "\"],";
            text += kX;
            text += ',';
            text += kX;
        } else {
            text += "power[";
            text += kX;
            text += ',';
            AppendNumber(text, k);
            text += ']';
        }
        text += ']';
    }
    text += ']';
    return text;
}

/// Runs the command on a fresh current expression, the caret placed by iPlace, and copies the result in
/// the same loop.
void RunCommand(benchmark::State& state, const std::string& iText, const std::vector<std::int32_t>& iCodes,
                const std::function<ME_Node*(ME_Node*)>& iPlace) {
    ME_Editor* editor = Editor();
    ME_Node* tree = ME_ParseText(iText);
    double copying = 0.0, operating = 0.0;
    for (auto _ : state) {
        ME_ReplaceNode(ME_CopyTree(tree), editor->root);
        ME_SetCaret(iPlace(editor->root), 0);
        const auto begin = Clock::now();
        for (std::int32_t code : iCodes)
            ME_AlgebraCommand(code);
        const auto done = Clock::now();
        ME_Node* copy = ME_CopyTree(editor->root);
        const auto copied = Clock::now();
        benchmark::DoNotOptimize(copy);
        ME_FreeNode(copy);
        copying += std::chrono::duration<double>(copied - done).count();
        operating += std::chrono::duration<double>(done - begin).count();
        state.SetIterationTime(std::chrono::duration<double>(done - begin).count());
    }
    state.counters["vs_copy"] = copying > 0.0 ? operating / copying : 0.0;
    ME_FreeNode(tree);
    ME_ReplaceNode(ME_NewPrompt(nullptr, 0), editor->root);
    editor->current = editor->root;
}

ME_Node* Root(ME_Node* iRoot) {
    return iRoot;
}

void BM_Differentiate(benchmark::State& state) {
    const std::string text =
        std::string("function[optotal[") + kX + "]," + Polynomial(static_cast<int>(state.range(0))) + "]";
    RunCommand(state, text, {ME_CMD_DIFFERENTIATE}, Root);
}

void BM_IntegrateTwoSteps(benchmark::State& state) {
    const std::string text =
        "int[times[" + Polynomial(static_cast<int>(state.range(0))) + ",diff[" + kX + "]]]";
    RunCommand(state, text, {ME_CMD_INTEGRATE, ME_CMD_INTEGRATE}, Root);
}

void BM_OrderByDegree(benchmark::State& state) {
    // The caret on the x of the first term's power.
    RunCommand(state, Polynomial(static_cast<int>(state.range(0))), {ME_CMD_ORDER_BY_DEGREE},
               [](ME_Node* iRoot) { return iRoot->children[0]->children[1]->children[0]; });
}

void BM_ApplyRuleThroughout(benchmark::State& state) {
    Editor();
    ME_FreeNode(ME_State().rewriteRule);
    ME_State().rewriteRule = ME_ParseText("equal[times[dummy[x],dummy[x]],power[dummy[x],num[2,\"2\"]]]");
    // Every term v·v becomes v².
    std::string text = "plus[";
    const int terms = static_cast<int>(state.range(0));
    for (int i = 0; i < terms; ++i) {
        if (i > 0)
            text += ',';
        const std::string name = "string[(**)\"v" + std::to_string(i) + "\"]";
        text += "times[" + name + "," + name + "]";
    }
    text += ']';
    RunCommand(state, text, {ME_CMD_APPLY_RULE}, Root);
}

void BM_SolveForX(benchmark::State& state) {
    // x + c1·y1 + … = 0 with the first x selected.
    std::string text = "equal[plus[";
    text += kX;
    const int terms = static_cast<int>(state.range(0));
    for (int i = 1; i < terms; ++i) {
        text += ",times[";
        AppendNumber(text, i % 9 + 1);
        text += ",string[(**)\"y" + std::to_string(i) + "\"]]";
    }
    text += "],num[0,\"0\"]]";
    RunCommand(state, text, {ME_CMD_SOLVE_FOR_SELECTION},
               [](ME_Node* iRoot) { return iRoot->children[0]->children[0]; });
}

void BM_MatrixProduct(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string matrix = "matrix[" + std::to_string(n) + "," + std::to_string(n);
    for (int i = 0; i < n * n; ++i) {
        matrix += ',';
        AppendNumber(matrix, i % 10);
    }
    matrix += ']';
    RunCommand(state, "times[" + matrix + "," + matrix + "]", {ME_CMD_MATRIX_ARITHMETIC}, Root);
}

BENCHMARK(BM_Differentiate)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("terms")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrateTwoSteps)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("terms")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderByDegree)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("terms")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyRuleThroughout)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("terms")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveForX)
    ->Arg(1000)
    ->Arg(10000)
    ->ArgName("terms")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixProduct)->Arg(100)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
