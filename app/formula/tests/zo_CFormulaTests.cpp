// The formula object: stream form, lazy compiling, evaluation, aggregates and their cache, renames.
#include "FormulaTestSupport.h"

#include "app/formula/ME_VeltraInterface.h"
#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "app/formula_editor_library/MEClientCallbacks.h"
#include "app/formula_editor_library/ME_Editor.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <gtest/gtest.h>

#include <string>

using namespace formula_test;

namespace {

// Single formulas are taken from text or keystrokes through the parsed tree and the compiled form
// to a value, and the tests look at each stage. Setting a text only marks the formula for
// compiling; the first evaluation compiles it against its namespace, and later ones reuse that
// until the text or the namespace's table changes. Aggregate results are cached apart from this
// and stay until they are invalidated. Failures come back as error codes in the value, not as
// exceptions. The formula editor's current expression is global state, so several tests check that
// it is handed back.
std::vector<uint8_t> Written(const zo_CFormula& iFormula)
{
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    iFormula.WriteTo(out);
    EXPECT_EQ(static_cast<int32_t>(sink.GetBytes().size()), iFormula.GetStreamSize());
    return sink.GetBytes();
}

// The values of x add up to 12, which gives a mean of exactly 3 and lets the tests compare doubles
// for equality. Each formula from Make has its own namespace, but all of them point at mColumns,
// so a change to a column is seen by every formula.
class Formula : public ::testing::Test {
protected:
    void SetUp() override
    {
        mIds = TestFunctions();
        mColumns.mCaseCount = 4;
        mColumns.mValues["x"] = {Num(1), Num(2), Num(3), Num(6)};
    }

    /** A formula of the text owning a namespace over the columns. */
    std::unique_ptr<zo_CFormula> Make(const std::string& iText)
    {
        auto formula = std::make_unique<zo_CFormula>(new CColumnNamespace(0, &mColumns));
        formula->SetText(zan_CString(iText));
        return formula;
    }

    STestFunctions mIds{};
    SColumns mColumns;
};

} // namespace

TEST_F(Formula, StreamForm)
{
    zo_CFormula empty;
    EXPECT_TRUE(empty.IsEmpty());
    // An empty formula takes five bytes: the four of the kind word and a single length byte of 0.
    EXPECT_EQ(Written(empty), (std::vector<uint8_t>{0, 0, 0, 0, 0}));

    // A text of 200 bytes: the kind word, 127, the 32-bit length, the text.
    std::string sum = Id("abcdefghijklmnopqrst");
    // The sum is wrapped in one more plus per round until it is too long for the one-byte length.
    while (sum.size() < 200)
        sum = Node("plus", {sum, Id("abcdefghijklmnopqrst")});
    zo_CFormula formula;
    formula.SetText(zan_CString(sum));
    const zan_CString text = formula.GetText();
    ASSERT_GE(text.GetLength(), 200);
    const std::vector<uint8_t> bytes = Written(formula);
    // The nine bytes ahead of the text are 4 for the kind word, 1 for the marker 127 and 4 for the
    // length. The length is measured on the text the formula gives back, not on the string it was
    // set from.
    ASSERT_EQ(bytes.size(), 9u + static_cast<size_t>(text.GetLength()));
    const uint32_t length = static_cast<uint32_t>(text.GetLength());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9),
              (std::vector<uint8_t>{0, 0, 0, 0, 127, static_cast<uint8_t>(length >> 24), static_cast<uint8_t>(length >> 16),
                                    static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)}));

    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    formula.WriteTo(out);
    zo_CFormula read;
    // The same sink is written and then read, so its position has to go back to the start first.
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    read.ReadFrom(in);
    EXPECT_EQ(read.GetText(), text);

    // Kind word 1: the text is read and dropped.
    zan_CDequeSink other;
    zan_CWriteStream otherOut(other, true);
    otherOut.WriteUInt32(1);
    zan_CString(N(5)).WriteTo(otherOut);
    // The extra byte shows where reading stopped: ReadUInt8 returns 0xAB only if the dropped text
    // was consumed to its exact end.
    otherOut.WriteUInt8(0xAB);
    other.SetPosition(0);
    zan_CReadStream otherIn(other, true);
    read.ReadFrom(otherIn);
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_EQ(otherIn.ReadUInt8(), 0xAB);

    zo_CFormula bad;
    bad.SetText(zan_CString("plus[num[1"));
    EXPECT_TRUE(bad.IsEmpty()) << "a text that does not parse gives an empty formula";
}

TEST_F(Formula, CompilesOncePerChange)
{
    auto formula = Make(Node("plus", {Node("times", {Id("x"), N(2)}), N(1)}));
    zo_CAttributeValue value;
    formula->Evaluate(value, 3);
    // Case 3 has x = 6, so the result is 6 * 2 + 1 = 13; case 0 below gives 1 * 2 + 1 = 3 from the
    // same compiled form.
    EXPECT_EQ(value.GetDouble(), 13);
    formula->Evaluate(value, 0);
    EXPECT_EQ(value.GetDouble(), 3);
    EXPECT_EQ(formula->GetCompileCount(), 1);
    // x is the one name the formula uses. After the change to y and z the table holds two names;
    // it would hold three if x had been left in it.
    EXPECT_EQ(formula->GetNamespace()->GetCount(), 1);
    formula->SetText(zan_CString(Node("plus", {Id("y"), Id("z")})));
    formula->Evaluate(value, 0);
    EXPECT_EQ(formula->GetCompileCount(), 2);
    EXPECT_EQ(formula->GetNamespace()->GetCount(), 2) << "recompiling cleared the table first";
    // Neither y nor z is a column here, so the names stay unbound and the sum carries error 1.
    EXPECT_EQ(ErrorCode(value), 1);

    std::vector<zo_CAttributeValue> block(4);
    formula->SetText(zan_CString(Node("plus", {Node("times", {Id("x"), N(2)}), N(1)})));
    // The block starts at case 0 and covers four cases, so the buffer needs room for four values;
    // case 1 gives 2 * 2 + 1 = 5.
    formula->EvaluateBlock(0, 4, block.data());
    EXPECT_EQ(block[3].GetDouble(), 13);
    EXPECT_EQ(block[1].GetDouble(), 5);
}

TEST_F(Formula, EvaluateNeverThrowsAndIsTrueFor)
{
    // The sum function takes at most two arguments, so three of them give error 5 in the value.
    auto count = Make(Call(kTestSum, {N(1), N(2), N(3)}));
    zo_CAttributeValue value;
    count->Evaluate(value, 0);
    EXPECT_EQ(ErrorCode(value), 5);
    // Adding a text to a number is error 4. Asked as a filter the same formula is false, and asked
    // for a double it gives NaN, so neither caller has to look at the error.
    auto types = Make(Node("plus", {"string[(**)q\"a\"]", N(1)}));
    types->Evaluate(value, 0);
    EXPECT_EQ(ErrorCode(value), 4);
    EXPECT_FALSE(types->IsTrueFor(0));
    EXPECT_TRUE(std::isnan(types->EvaluateAsDouble(0)));

    zo_CFormula empty(new CColumnNamespace(0, &mColumns));
    // As a filter, a formula without text lets the case through, so no filter means no
    // restriction.
    EXPECT_TRUE(empty.IsTrueFor(2));
    auto filter = Make(Node("greaterthan", {Id("x"), N(2)}));
    std::vector<int32_t> passing;
    for (int32_t i = 0; i < mColumns.mCaseCount; ++i)
        if (filter->IsTrueFor(i))
            passing.push_back(i);
    EXPECT_EQ(passing, (std::vector<int32_t>{2, 3}));
    // The plain number 1 does not count as true, unlike the result of a comparison. The aggregate
    // test further down relies on this for its filter that keeps no case.
    EXPECT_FALSE(Make(N(1))->IsTrueFor(0));
}

TEST_F(Formula, AggregateRunsOnceUntilInvalidated)
{
    // x - mean(x), with mean(x) = 3.
    auto formula = Make(Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})}));
    EXPECT_TRUE(formula->HasAggregate());
    EXPECT_FALSE(formula->IsValid()) << "x outside the aggregate differs from case to case";
    // The run counter is static and other tests add to it, so only the difference from here on
    // means anything.
    const int runsBefore = CTestMean::sRuns;
    std::vector<double> values;
    for (int32_t i = 0; i < mColumns.mCaseCount; ++i)
        values.push_back(formula->EvaluateAsDouble(i));
    EXPECT_EQ(values, (std::vector<double>{-2, -1, 0, 3}));
    EXPECT_EQ(CTestMean::sRuns - runsBefore, 1);

    mColumns.mValues["x"][3] = Num(10);
    // With the last x at 10 the true mean is 16 / 4 = 4. The stale mean gives 10 - 3 = 7, and
    // after the invalidation it is 10 - 4 = 6.
    EXPECT_EQ(formula->EvaluateAsDouble(3), 7) << "the cached mean stands until invalidation";
    formula->InvalidateCachedResults();
    EXPECT_EQ(formula->EvaluateAsDouble(3), 6);
    EXPECT_EQ(CTestMean::sRuns - runsBefore, 2);

    // The inner mean is 4 for each case, so the mean of it is 4 again. No x stands outside an
    // aggregate, which makes the formula valid without a case.
    auto nested = Make(Call(kTestMean, {Call(kTestMean, {Id("x")})}));
    EXPECT_TRUE(nested->IsValid());
    EXPECT_EQ(nested->EvaluateAsDouble(0), 4);

    auto filtered = Make(Call(kTestMean, {Id("x"), Node("greaterthan", {Id("x"), N(1)})}));
    // The filter x > 1 leaves 2, 3 and 10, and 15 / 3 = 5.
    EXPECT_EQ(filtered->EvaluateAsDouble(0), 5);
    auto none = Make(Call(kTestMean, {Id("x"), N(1)}));
    zo_CAttributeValue value;
    none->Evaluate(value, 0);
    EXPECT_TRUE(value.IsEmpty()) << "a filter that is never true keeps no case";
    auto noArgument = Make(Call(kTestMean, {}));
    // A missing argument is an error, in contrast to the filter above that merely leaves nothing
    // to average and gives an empty value.
    noArgument->Evaluate(value, 0);
    EXPECT_EQ(ErrorCode(value), 5);
}

TEST_F(Formula, PerCaseAggregateFillsEveryCase)
{
    auto formula = Make(Call(kTestOffset, {Id("x")}));
    EXPECT_FALSE(formula->IsValid());
    const int readsBefore = mColumns.mReads;
    std::vector<double> values;
    for (int32_t i = 0; i < mColumns.mCaseCount; ++i)
        values.push_back(formula->EvaluateAsDouble(i));
    // The results are the values of x less 1, so they differ by case and the aggregate has to keep
    // one result per case.
    EXPECT_EQ(values, (std::vector<double>{0, 1, 2, 5}));
    // Four evaluations cost four column reads in all. Running the aggregate again for each case
    // would take 16.
    EXPECT_EQ(mColumns.mReads - readsBefore, mColumns.mCaseCount) << "one pass fills the slot";
}

TEST_F(Formula, SelfReferenceEndsWithCircularReference)
{
    // y is computed by a formula that takes the mean of y.
    zo_CFormula* self = nullptr;
    // The lambda holds self by reference and follows it when called, so self must be set before
    // the first evaluation.
    mColumns.mComputed["y"] = [&](int32_t iCase) {
        zo_CAttributeValue value;
        self->Evaluate(value, iCase);
        return value;
    };
    auto formula = Make(Call(kTestMean, {Id("y")}));
    self = formula.get();
    zo_CAttributeValue value;
    formula->Evaluate(value, 0);
    // Taking the mean reads y, and y evaluates the same formula again, going one level deeper each
    // time. The registry's nesting limit ends this with error 9, which travels back up through all
    // the levels.
    EXPECT_EQ(ErrorCode(value), 9);
    // The count is shared by all formulas. If a level failed to take its step back, later
    // aggregates would run into the limit too early.
    EXPECT_EQ(zo_CFunctionRegistry::sNestingCount, 0);
    // self still points at the mean formula, so y fails as before, and the addition passes error 9
    // on instead of replacing it.
    auto sum = Make(Node("plus", {Id("y"), N(1)}));
    sum->Evaluate(value, 0);
    EXPECT_EQ(ErrorCode(value), 9);
    EXPECT_EQ(zo_CFunctionRegistry::sNestingCount, 0);
}

TEST_F(Formula, CopiesAndSharedNamespaces)
{
    auto owner = Make(Node("plus", {Id("x"), N(1)}));
    // A copy of a formula that owns its namespace gets a namespace of its own. A copy of one that
    // only borrows, as shared does below, borrows the same one.
    const zo_CFormula copy(*owner);
    EXPECT_TRUE(copy.OwnsNamespace());
    EXPECT_NE(copy.GetNamespace(), owner->GetNamespace());
    EXPECT_EQ(copy.GetText(), owner->GetText());

    zo_CFormula first(nullptr);
    // With false the formula does not take ownership, so owner has to outlive first and shared;
    // being declared before them, it is destroyed after them.
    first.SetNamespace(owner->GetNamespace(), false);
    first.SetText(zan_CString(Node("times", {Id("x"), N(10)})));
    const zo_CFormula shared(first);
    EXPECT_FALSE(shared.OwnsNamespace());
    EXPECT_EQ(shared.GetNamespace(), owner->GetNamespace());
    // Both compile against the one namespace; each recompiles when the other cleared it.
    EXPECT_EQ(first.EvaluateAsDouble(1), 20);
    EXPECT_EQ(owner->EvaluateAsDouble(1), 3);
    EXPECT_EQ(first.EvaluateAsDouble(2), 30);
    EXPECT_EQ(owner->EvaluateAsDouble(2), 4);
}

TEST_F(Formula, RenamesFollowTheNamespace)
{
    constexpr uint32_t kDocument = 0x5003;
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kDocument);
    zo_CGlobalValue slider(zan_CString("rate"), Num(2));
    scope.AddGlobal(slider);
    zo_CFormula formula(new zo_CGlobalNamespace(kDocument));
    formula.SetText(zan_CString(Node("times", {Id("rate"), Id("Rate")})));
    // Both spellings find the one global value, so the result is 2 * 2 = 4. The case index is -1
    // because a global value needs no case.
    EXPECT_EQ(formula.EvaluateAsDouble(-1), 4);
    slider.SetName(zan_CString("speed"));
    EXPECT_EQ(formula.GetText().ToStdString(), Node("times", {Id("speed"), Id("Rate")}))
        << "only the name as entered is renamed";
    slider.SetValue(Num(3));
    // "Rate" no longer matches the name of any value, yet the product is 3 * 3 = 9, because the
    // compiled form from before the rename still refers to the value itself.
    EXPECT_EQ(formula.EvaluateAsDouble(-1), 9);
    EXPECT_EQ(formula.GetCompileCount(), 1) << "a rename does not recompile";
    scope.RemoveGlobal(slider);
    // The scope is registered under the document key outside this test, so it has to be destroyed
    // here and does not go away with the locals.
    zo_CGlobalValueScope::DestroyForDocument(kDocument);
}

TEST_F(Formula, DataModelMakesFormulasOfThisKind)
{
    // The registration has to come first: it installs the factory through which New makes its
    // formulas.
    zo_RegisterFormulaLanguage();
    std::unique_ptr<zo_MFormula> made = zo_MFormula::New(std::make_unique<CColumnNamespace>(0, &mColumns));
    made->SetText(zan_CString(Node("plus", {Id("x"), N(1)})));
    zo_CAttributeValue value;
    made->Evaluate(value, 2);
    EXPECT_EQ(value.GetDouble(), 4);
    EXPECT_NE(dynamic_cast<zo_CFormula*>(made->Clone().get()), nullptr);
    // The factory is shared by the whole program, so the test takes it out again when it is done.
    zo_MFormula::SetFactory({});
    EXPECT_TRUE(zo_CExpressionHolder::IsLibraryStarted());
}

TEST_F(Formula, PlaceholdersAndCurrentScope)
{
    auto formula = Make(Node("plus", {"prompt[]", N(1)}));
    zo_CAttributeValue value;
    formula->Evaluate(value, 0);
    // An unfilled prompt can be evaluated but gives error 3. Filling it changes the text, so the
    // next evaluation compiles a second time and yields 2 + 1 = 3 for case 1.
    EXPECT_EQ(ErrorCode(value), 3);
    formula->FillPlaceholders(zan_CString("x"));
    EXPECT_EQ(formula->GetText().ToStdString(), Node("plus", {Id("x"), N(1)}));
    EXPECT_EQ(formula->EvaluateAsDouble(1), 3);
    EXPECT_EQ(formula->GetCompileCount(), 2);

    ME_Editor* before = ME_GetCurrentEditor();
    {
        // Each scope makes its formula's editor current and puts the former one back when its
        // block ends, so scopes must end in the reverse order of their start. The braces here fix
        // that order.
        zo_CCurrentFormulaScope outer(*formula);
        EXPECT_EQ(ME_GetCurrentEditor(), formula->GetExpression().GetEditor());
        EXPECT_EQ(ME_VeltraInterface::GetClientNamespace(), formula->GetNamespace());
        auto other = Make(N(2));
        {
            zo_CCurrentFormulaScope inner(*other);
            EXPECT_EQ(ME_GetCurrentEditor(), other->GetExpression().GetEditor());
        }
        EXPECT_EQ(ME_GetCurrentEditor(), formula->GetExpression().GetEditor());
    }
    EXPECT_EQ(ME_GetCurrentEditor(), before);
}

TEST_F(Formula, SetTextPutsTheCaretAfterTheExpression)
{
    ME_Editor* before = ME_GetCurrentEditor();
    zo_CFormula formula;
    // x + 2·y: after the sum is after its last factor.
    formula.SetText(zan_CString(Node("plus", {Id("x"), Node("times", {N(2), Id("y")})})));
    const ME_Editor* editor = formula.GetExpression().GetEditor();
    ASSERT_NE(editor->current, nullptr);
    // Mode 3 with y as the current element is the caret right after y, although the caret was
    // asked for after the whole sum. Mode 0 below means that the current element is selected.
    EXPECT_EQ(editor->current->name, "y");
    EXPECT_EQ(editor->mode, 3);
    EXPECT_EQ(ME_GetCurrentEditor(), before) << "the editor's current expression is given back";
    // A text that does not parse leaves one prompt, selected.
    formula.SetText(zan_CString("plus[("));
    EXPECT_EQ(formula.GetExpression().GetEditor()->current->kind, ME_KIND_prompt);
    EXPECT_EQ(formula.GetExpression().GetEditor()->mode, 0);
}

TEST_F(Formula, KeystrokesGiveTheTreesOfTheirTextForms)
{
    // One formula takes all the inputs in turn, so each call must also replace what the one before
    // it left.
    auto typed = Make("");
    // The name is asked from the editor by function id, so the test types the word that the editor
    // itself knows.
    const std::string mean = ME_ClientGetFunctionName(mIds.mMean);
    // Subtraction has no element of its own: 2*x-3 is a sum whose second term is minus[3]. Typed
    // parentheses stay in the tree as an id element, which holds x + 1 together as one factor.
    const std::pair<std::string, std::string> cases[] = {
        {"x+1", Node("plus", {Id("x"), N(1)})},
        {"2*x-3", Node("plus", {Node("times", {N(2), Id("x")}), Node("minus", {N(3)})})},
        {mean + "(x)", Call(mean, {Id("x")})},
        {"a/b", Node("over", {Id("a"), Id("b")})},
        {"x^2", Node("power", {Id("x"), N(2)})},
        {"(x+1)*2", Node("times", {Node("id", {Node("plus", {Id("x"), N(1)})}), N(2)})},
        {"\"two words\"", "string[(**)q\"two words\"]"},
        {"0.25", N(0.25)},
    };
    for (const auto& [keys, text] : cases) {
        typed->SetFromKeystrokes(zan_CString(keys));
        auto read = Make(text);
        // A text that did not parse would give an empty formula, and the comparison of the trees
        // would then say nothing about the keystrokes.
        ASSERT_FALSE(read->IsEmpty()) << text;
        EXPECT_TRUE(ME_TreesEqual(typed->GetExpression().GetEditor()->root, read->GetExpression().GetEditor()->root))
            << keys << " typed " << typed->GetText().ToStdString();
    }
    typed->SetFromKeystrokes(zan_CString("(x+1)*2"));
    // Case 3 has x = 6, so the result is (6 + 1) * 2 = 14.
    EXPECT_EQ(typed->EvaluateAsDouble(3), 14);
}

TEST_F(Formula, KeystrokesTypeNamesAndNumbers)
{
    zo_CFormula formula;
    formula.SetFromKeystrokes(zan_CString("height2"));
    // A digit typed after a letter continues the name and does not start a factor of 2.
    EXPECT_EQ(formula.GetText().ToStdString(), Id("height2"));
    const ME_Editor* editor = formula.GetExpression().GetEditor();
    // A lone name is the whole tree, so the current element is the root itself.
    EXPECT_EQ(editor->current, editor->root);
    EXPECT_EQ(editor->mode, 3) << "the caret after the typed name";
    EXPECT_TRUE(formula.NeedsCompile());

    formula.SetFromKeystrokes(zan_CString("1024"));
    ASSERT_EQ(formula.GetExpression().GetEditor()->root->kind, ME_KIND_num);
    // The formula was made without a namespace; a bare number needs none to be evaluated.
    EXPECT_EQ(formula.EvaluateAsDouble(0), 1024);
    // A number's typed text grows to 18 characters, a name to 61.
    formula.SetFromKeystrokes(zan_CString(std::string(25, '9')));
    EXPECT_EQ(std::string(formula.GetExpression().GetEditor()->root->number->typed), std::string(18, '9'));
    formula.SetFromKeystrokes(zan_CString(std::string(70, 'a')));
    EXPECT_EQ(formula.GetExpression().GetEditor()->root->name.size(), 61u);

    // An item of a string list, typed; a missing item leaves the formula empty.
    formula.SetFromListItem(1280, 0);
    EXPECT_EQ(formula.GetText().ToStdString(), Id("goldBallIcon"));
    const int32_t missing = 100000;
    // The formula still holds the item from above, so this also shows that a failed lookup clears
    // the old content.
    formula.SetFromListItem(1280, missing);
    EXPECT_TRUE(formula.IsEmpty());
}
