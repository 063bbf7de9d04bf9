// SymbolicBench.cpp: differentiating, integrating, ordering, rewriting, solving long polynomials and a
// matrix product, each beside a deep copy of its result; the counter vs_copy is the command's time over
// the copy's (vs_copy_cpu the same in the thread's processor time, which a loaded machine disturbs less).
// The growth benchmarks run each command on 1,000 and 10,000 terms in turn; their counter growth is the
// time for ten times the terms over the time for the 1,000.
#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_TextForm.h"
#include "app/formula_editor_library/algebra/ME_AlgebraCommand.h"
#include "app/formula_editor_library/algebra/ME_SymbolicCommands.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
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

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// Seconds spent in the commands and in copying their results, by the clock and in processor time.
struct STimes {
    double operating = 0.0, copying = 0.0, operatingCpu = 0.0, copyingCpu = 0.0;
};

using PlaceFunc = std::function<ME_Node*(ME_Node*)>;

/// Runs the commands once on a fresh copy of the tree as the current expression, the caret placed by
/// iPlace, then copies the result; adds the times and gives the commands' time by the clock.
double RunOnce(const ME_Node* iTree, const std::vector<std::int32_t>& iCodes, const PlaceFunc& iPlace,
               STimes& ioTimes) {
    ME_Editor* editor = Editor();
    ME_ReplaceNode(ME_CopyTree(iTree), editor->root);
    ME_SetCaret(iPlace(editor->root), 0);
    const auto begin = Clock::now();
    const double beginCpu = ThreadSeconds();
    for (std::int32_t code : iCodes)
        ME_AlgebraCommand(code);
    const double doneCpu = ThreadSeconds();
    const auto done = Clock::now();
    ME_Node* copy = ME_CopyTree(editor->root);
    const double copiedCpu = ThreadSeconds();
    const auto copied = Clock::now();
    benchmark::DoNotOptimize(copy);
    ME_FreeNode(copy);
    const double operating = std::chrono::duration<double>(done - begin).count();
    ioTimes.operating += operating;
    ioTimes.copying += std::chrono::duration<double>(copied - done).count();
    ioTimes.operatingCpu += doneCpu - beginCpu;
    ioTimes.copyingCpu += copiedCpu - doneCpu;
    return operating;
}

void ClearEditor() {
    ME_Editor* editor = Editor();
    ME_ReplaceNode(ME_NewPrompt(nullptr, 0), editor->root);
    editor->current = editor->root;
}

/// Runs the command on a fresh current expression, the caret placed by iPlace, and copies the result in
/// the same loop.
void RunCommand(benchmark::State& state, const std::string& iText, const std::vector<std::int32_t>& iCodes,
                const PlaceFunc& iPlace) {
    ME_Node* tree = ME_ParseText(iText);
    STimes times;
    for (auto _ : state)
        state.SetIterationTime(RunOnce(tree, iCodes, iPlace, times));
    state.counters["vs_copy"] = times.copying > 0.0 ? times.operating / times.copying : 0.0;
    state.counters["vs_copy_cpu"] = times.copyingCpu > 0.0 ? times.operatingCpu / times.copyingCpu : 0.0;
    ME_FreeNode(tree);
    ClearEditor();
}

/// Runs the command on the expression of 1,000 and of 10,000 terms in turn.
void RunGrowth(benchmark::State& state, const std::function<std::string(int)>& iText,
               const std::vector<std::int32_t>& iCodes, const PlaceFunc& iPlace) {
    ME_Node* small = ME_ParseText(iText(1000));
    ME_Node* large = ME_ParseText(iText(10000));
    STimes smallTimes, largeTimes;
    for (auto _ : state) {
        const double seconds = RunOnce(small, iCodes, iPlace, smallTimes);
        state.SetIterationTime(seconds + RunOnce(large, iCodes, iPlace, largeTimes));
    }
    state.counters["growth"] = smallTimes.operating > 0.0 ? largeTimes.operating / smallTimes.operating : 0.0;
    state.counters["growth_cpu"] =
        smallTimes.operatingCpu > 0.0 ? largeTimes.operatingCpu / smallTimes.operatingCpu : 0.0;
    ME_FreeNode(small);
    ME_FreeNode(large);
    ClearEditor();
}

ME_Node* Root(ME_Node* iRoot) {
    return iRoot;
}

std::string DerivativeText(int iTerms) {
    return std::string("function[optotal[") + kX + "]," + Polynomial(iTerms) + "]";
}

std::string IntegralText(int iTerms) {
    return "int[times[" + Polynomial(iTerms) + ",diff[" + kX + "]]]";
}

std::string PolynomialText(int iTerms) {
    return Polynomial(iTerms);
}

/// The caret on the x of the first term's power.
ME_Node* FirstPowerBase(ME_Node* iRoot) {
    return iRoot->children[0]->children[1]->children[0];
}

/// v0·v0 + v1·v1 + …, with the rule x·x = x² remembered.
std::string SquaresText(int iTerms) {
    Editor();
    ME_FreeNode(ME_State().rewriteRule);
    ME_State().rewriteRule = ME_ParseText("equal[times[dummy[x],dummy[x]],power[dummy[x],num[2,\"2\"]]]");
    std::string text = "plus[";
    for (int i = 0; i < iTerms; ++i) {
        if (i > 0)
            text += ',';
        const std::string name = "string[(**)\"v" + std::to_string(i) + "\"]";
        text += "times[" + name + "," + name + "]";
    }
    text += ']';
    return text;
}

/// x + c1·y1 + … = 0.
std::string EquationText(int iTerms) {
    std::string text = "equal[plus[";
    text += kX;
    for (int i = 1; i < iTerms; ++i) {
        text += ",times[";
        AppendNumber(text, i % 9 + 1);
        text += ",string[(**)\"y" + std::to_string(i) + "\"]]";
    }
    text += "],num[0,\"0\"]]";
    return text;
}

/// The first x of the equation selected.
ME_Node* FirstX(ME_Node* iRoot) {
    return iRoot->children[0]->children[0];
}

int Terms(const benchmark::State& iState) {
    return static_cast<int>(iState.range(0));
}

void BM_Differentiate(benchmark::State& state) {
    RunCommand(state, DerivativeText(Terms(state)), {ME_CMD_DIFFERENTIATE}, Root);
}

void BM_IntegrateTwoSteps(benchmark::State& state) {
    RunCommand(state, IntegralText(Terms(state)), {ME_CMD_INTEGRATE, ME_CMD_INTEGRATE}, Root);
}

void BM_OrderByDegree(benchmark::State& state) {
    RunCommand(state, PolynomialText(Terms(state)), {ME_CMD_ORDER_BY_DEGREE}, FirstPowerBase);
}

void BM_ApplyRuleThroughout(benchmark::State& state) {
    RunCommand(state, SquaresText(Terms(state)), {ME_CMD_APPLY_RULE}, Root);
}

void BM_SolveForX(benchmark::State& state) {
    RunCommand(state, EquationText(Terms(state)), {ME_CMD_SOLVE_FOR_SELECTION}, FirstX);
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

void BM_DifferentiateGrowth(benchmark::State& state) {
    RunGrowth(state, DerivativeText, {ME_CMD_DIFFERENTIATE}, Root);
}

void BM_IntegrateTwoStepsGrowth(benchmark::State& state) {
    RunGrowth(state, IntegralText, {ME_CMD_INTEGRATE, ME_CMD_INTEGRATE}, Root);
}

void BM_OrderByDegreeGrowth(benchmark::State& state) {
    RunGrowth(state, PolynomialText, {ME_CMD_ORDER_BY_DEGREE}, FirstPowerBase);
}

void BM_ApplyRuleThroughoutGrowth(benchmark::State& state) {
    RunGrowth(state, SquaresText, {ME_CMD_APPLY_RULE}, Root);
}

void BM_SolveForXGrowth(benchmark::State& state) {
    RunGrowth(state, EquationText, {ME_CMD_SOLVE_FOR_SELECTION}, FirstX);
}

#define ME_SIZED_BENCHMARK(iName)                                                                            \
    BENCHMARK(iName)->Arg(1000)->Arg(10000)->ArgName("terms")->UseManualTime()->Unit(benchmark::kMillisecond)
// Growth alternates two sizes; a longer run evens out the load of a shared machine.
#define ME_GROWTH_BENCHMARK(iName)                                                                           \
    BENCHMARK(iName)->MinTime(2.0)->UseManualTime()->Unit(benchmark::kMillisecond)

ME_SIZED_BENCHMARK(BM_Differentiate);
ME_SIZED_BENCHMARK(BM_IntegrateTwoSteps);
ME_SIZED_BENCHMARK(BM_OrderByDegree);
ME_SIZED_BENCHMARK(BM_ApplyRuleThroughout);
ME_SIZED_BENCHMARK(BM_SolveForX);
BENCHMARK(BM_MatrixProduct)->Arg(100)->ArgName("n")->UseManualTime()->Unit(benchmark::kMillisecond);
ME_GROWTH_BENCHMARK(BM_DifferentiateGrowth);
ME_GROWTH_BENCHMARK(BM_IntegrateTwoStepsGrowth);
ME_GROWTH_BENCHMARK(BM_OrderByDegreeGrowth);
ME_GROWTH_BENCHMARK(BM_ApplyRuleThroughoutGrowth);
ME_GROWTH_BENCHMARK(BM_SolveForXGrowth);

} // namespace
