// FormulaTextBench.cpp: reading, compiling and writing the text form of long sums and of many small formulas.
#include "app/formula_editor_library/MEClientCallbacks.h"
#include "app/formula_editor_library/ME_Compile.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

/// A client with two functions (mean, an aggregate; max, a plain function) and a hashed name table.
class BenchClient final : public MEClientCallbacks {
public:
    zo_CAttributeValue& GetIdentifierValue(zo_CAttributeValue& oResult, void*, std::int32_t,
                                           std::int32_t) override {
        return oResult;
    }
    ME_RGBColor& GetNameColor(ME_RGBColor& oColor, const char*) override { return oColor; }
    // Gives a new number on each call, even for a literal seen before, and the count runs on
    // through repeated compilations.
    std::int32_t LookupLiteral(void*, const char*) override { return mLiterals++; }
    std::int32_t LookupName(void*, const char* iName) override {
        // The map's size is read before the insertion, so a new name gets the next index and a
        // known name keeps its old one: height, weight, height give 0, 1, 0 on an empty map.
        return mNames.emplace(iName, static_cast<std::int32_t>(mNames.size())).first->second;
    }
    bool IsIdentifierCaseDependent(void*, std::int32_t) override { return true; }
    ME_RGBColor& GetDefaultColor(ME_RGBColor& oColor) override { return oColor; }
    const char* GetFunctionName(std::int32_t iId) override { return iId == 0 ? "mean" : "max"; }
    bool FindFunction(const char* iName, std::int32_t& oId) override {
        if (std::strcmp(iName, "mean") == 0 || std::strcmp(iName, "max") == 0) {
            // The second letter is enough because the test above lets through just the two names:
            // mean gives 0, max gives 1. For another name oId is left as it was.
            oId = iName[1] == 'e' ? 0 : 1;
            return true;
        }
        return false;
    }
    ME_RGBColor& GetFunctionColor(ME_RGBColor& oColor, std::int32_t) override { return oColor; }
    bool IsAggregateFunction(std::int32_t iId) override { return iId == 0; }
    bool IsSummaryFunction(std::int32_t) override { return true; }
    std::int32_t GetMaxArguments(std::int32_t) override { return 2; }
    std::int32_t GetSummaryCacheSlot(void*, std::int32_t) override { return mSlots++; }
    // The benchmarks here read, compile and write without laying anything out, so there are no
    // font tables and the sizes are zero.
    ME_FontEntry* GetCurrentFontTable() override { return nullptr; }
    ME_FontEntry* GetFontTable(void*) override { return nullptr; }
    void GetFontSizes(void*, std::int32_t oSizes[5]) override { std::fill(oSizes, oSizes + 5, 0); }

private:
    std::unordered_map<std::string, std::int32_t> mNames;
    std::int32_t mLiterals = 0;
    std::int32_t mSlots = 0;
};

BenchClient& Library() {
    // The client is static, so the pointer given to the library stays valid between benchmarks.
    // The second static's initialiser runs once; later calls just return the client, with its name
    // table and counters carried on.
    static BenchClient sClient;
    static const bool sStarted = [] {
        ME_Startup();
        ME_SetClient(&sClient);
        return true;
    }();
    (void)sStarted;
    return sClient;
}

/// The text form of a sum of n terms alternating numbers, names and products.
std::string SumText(int iTerms) {
    std::string text = "plus[";
    for (int i = 0; i < iTerms; ++i) {
        if (i > 0)
            text += ',';
        // As 3 and 50 share no factor, the names run through a0 to a49 and b0 to b49: from 150
        // terms on, the same 100 names recur, and LookupName finds them already in its map.
        switch (i % 3) {
        case 0:
            text += "num[" + std::to_string(i) + ".5,\"" + std::to_string(i) + ".5\"]";
            break;
        case 1:
            text += "string[(**)\"a" + std::to_string(i % 50) + "\"]";
            break;
        default:
            text += "times[num[2,\"2\"],string[(**)\"b" + std::to_string(i % 50) + "\"]]";
            break;
        }
    }
    return text + "]";
}

/// Ten thousand small formulas of a few shapes.
const std::vector<std::string>& SmallTexts() {
    static const std::vector<std::string> texts = [] {
        const std::string shapes[] = {
            "plus[string[(**)\"height\"],times[num[2,\"2\"],string[(**)\"weight\"]]]",
            "customfxn\"mean\"[id[string[(**)\"height\"]]]",
            "if[greaterthan[string[(**)\"age\"],num[18,\"18\"]],string[(**)q\"adult\"],string[(**)q\"minor\"]"
            "]",
            "minus[string[(**)\"x\"],customfxn\"mean\"[id[string[(**)\"x\"]]]]",
            "customfxn\"max\"[id[comma[string[(**)\"a\"],num[0.25,\"0.25\"],sqrt[string[(**)\"b\"]]]]]",
        };
        std::vector<std::string> all;
        // The shapes recur in turn, 2,000 of each; index 7 gives the third, the if formula. The
        // divisor must match the number of shapes.
        for (int i = 0; i < 10000; ++i)
            all.push_back(shapes[i % 5]);
        return all;
    }();
    return texts;
}

void BM_ReadSum(benchmark::State& state) {
    Library();
    const std::string text = SumText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ME_Node* tree = ME_ParseText(text);
        benchmark::DoNotOptimize(tree);
        // Freeing happens inside the timed loop, so the reported rate covers both reading and
        // releasing the tree, unlike in BM_ReadSmallFormulas.
        ME_FreeNode(tree);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSum)->Arg(1000)->Arg(10000);

void BM_CompileSum(benchmark::State& state) {
    BenchClient& client = Library();
    ME_Node* tree = ME_ParseText(SumText(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // The same tree is compiled in each pass and stays owned here until it is freed after the
        // loop. The program's lifetime ends inside the loop, so destroying it is timed too.
        auto program = ME_Compile(tree, &client);
        benchmark::DoNotOptimize(program);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    ME_FreeNode(tree);
}
BENCHMARK(BM_CompileSum)->Arg(1000)->Arg(10000);

void BM_WriteSum(benchmark::State& state) {
    Library();
    ME_Node* tree = ME_ParseText(SumText(static_cast<int>(state.range(0))));
    // Kept outside the loop because text is gone when the rate is set; the tree does not change,
    // so the last size stands for every pass.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        ME_WriteTextTo(text, tree);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    ME_FreeNode(tree);
}
BENCHMARK(BM_WriteSum)->Arg(1000)->Arg(10000);

void BM_ReadSmallFormulas(benchmark::State& state) {
    Library();
    const auto& texts = SmallTexts();
    std::vector<ME_Node*> trees(texts.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            trees[i] = ME_ParseText(texts[i]);
        // The 10,000 trees must be released before the next pass overwrites their pointers, but
        // that is not to be timed. The clock is paused once per pass, not once per formula,
        // because pausing has a cost of its own.
        state.PauseTiming();
        for (ME_Node* tree : trees)
            ME_FreeNode(tree);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ReadSmallFormulas)->Unit(benchmark::kMillisecond);

void BM_CompileSmallFormulas(benchmark::State& state) {
    BenchClient& client = Library();
    std::vector<ME_Node*> trees;
    for (const std::string& text : SmallTexts())
        trees.push_back(ME_ParseText(text));
    for (auto _ : state) {
        for (ME_Node* tree : trees) {
            auto program = ME_Compile(tree, &client);
            benchmark::DoNotOptimize(program);
        }
    }
    // An item is a whole formula here, 10,000 per pass, not a term as in BM_CompileSum.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(trees.size()));
    for (ME_Node* tree : trees)
        ME_FreeNode(tree);
}
BENCHMARK(BM_CompileSmallFormulas)->Unit(benchmark::kMillisecond);

void BM_WriteSmallFormulas(benchmark::State& state) {
    Library();
    std::vector<ME_Node*> trees;
    for (const std::string& text : SmallTexts())
        trees.push_back(ME_ParseText(text));
    for (auto _ : state) {
        for (ME_Node* tree : trees) {
            // A new string for each formula makes setting up its buffer part of the cost, which
            // weighs more on short texts than on one long sum.
            std::string text;
            ME_WriteTextTo(text, tree);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(trees.size()));
    // The vector holds raw pointers, so its own destruction would not release the trees.
    for (ME_Node* tree : trees)
        ME_FreeNode(tree);
}
BENCHMARK(BM_WriteSmallFormulas)->Unit(benchmark::kMillisecond);

} // namespace
