// Import results: names, comments, similarity, merging and replacing.
#include "OriginsTestSupport.h"

#include "app/data/cases/zo_CHomoCaseArray.h"

namespace {

/// Results holding one case of the attributes named, from the importer given.
void Fill(zo_CImportResults& ioResults, std::initializer_list<const char*> iNames, zo_CTextImporter* iImporter,
          int32_t iCases = 1) {
    // The cases are built from the inside out: attributes first, then rows, then the holder handed
    // to the collection cases, which the results take over. After each std::move the local pointer
    // is empty and must not be used.
    auto array = std::make_unique<zo_CHomoCaseArray>();
    for (const char* name : iNames) {
        zo_CAttributeReference reference;
        array->AddAttribute(reference, zan_CString(name), 0);
    }
    // A count of 0 is allowed and gives cases that have attributes but no rows.
    array->InsertCases(0, iCases);
    auto cases = std::make_unique<zo_CCollectionCases>();
    cases->AddHolder(std::move(array), false);
    ioResults.SetCases(std::move(cases));
    ioResults.SetImporter(iImporter);
}

// Makes a made-up address that serves as an identity: 1 gives 0x1000 and 2 gives 0x2000. There is
// no object behind it, so it may be stored and compared but never dereferenced.
zo_CTextImporter* Importer(int i) {
    return reinterpret_cast<zo_CTextImporter*>(static_cast<std::uintptr_t>(0x1000 * i));
}

} // namespace

using ImportResultsTest = origintest::CImportTest;

TEST_F(ImportResultsTest, FreshResultsHoldNothing) {
    zo_CImportResults results;
    EXPECT_FALSE(results.HasName());
    EXPECT_FALSE(results.HasComment());
    EXPECT_FALSE(results.HasCases());
    EXPECT_EQ(results.GetCases(), nullptr);
    EXPECT_EQ(results.GetQuality(), 0.0);
    EXPECT_FALSE(results.GetReplaceCases());
}

TEST_F(ImportResultsTest, NamesAreCleaned) {
    struct SCase {
        std::string mGiven;
        std::string mName;
    };
    // Control characters are dropped while leading spaces stay, and a name with nothing left
    // becomes the default one. The limit is 80 bytes: 79 letters and a two-byte character make 81,
    // so the whole character goes and 79 remain.
    const SCase cases[] = {
        {"  Field\tData\r\n", "  FieldData"},
        {"\x01\x02", "Imported Collection"},
        {"", "Imported Collection"},
        {std::string(100, 'n'), std::string(80, 'n')},
        {"Caf\xE9", "Caf"},              // a lone byte 233 is no text
        {"S\xC3\xA3o Paulo", "S\xC3\xA3o Paulo"}, // UTF-8 stays whole
        {std::string(79, 'x') + "\xC3\xA3", std::string(79, 'x')}, // the cut never splits a sequence
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mGiven);
        zo_CImportResults results;
        results.SetName(zan_CString(c.mGiven));
        EXPECT_TRUE(results.HasName());
        EXPECT_EQ(results.GetName()->ToStdString(), c.mName);
    }
}

TEST_F(ImportResultsTest, CommentsGetCrLfLineEnds) {
    zo_CImportResults results;
    results.AppendComment(zan_CString("x\ny"));
    // The length limits what is taken: of "z..." just the z is added.
    results.AppendComment("z...", 1);
    EXPECT_EQ(results.GetComment()->ToStdString(), "x\r\nyz");
    results.AppendComment(zan_CString("\r"));
    // The carriage return and this line feed came in separate calls, so they count as two line
    // ends and not as one pair. The control character after them is dropped.
    results.AppendComment(zan_CString("\n\x01S\xC3\xA3o"));
    EXPECT_EQ(results.GetComment()->ToStdString(), "x\r\nyz\r\n\r\nS\xC3\xA3o");

    zo_CImportResults empty;
    // A null text adds nothing even with a length of 3. The comment object exists afterwards, but
    // as it is empty HasComment stays false.
    empty.AppendComment(nullptr, 3);
    EXPECT_NE(empty.GetComment(), nullptr);
    EXPECT_FALSE(empty.HasComment());
}

TEST_F(ImportResultsTest, SimilarityComparesAttributeNames) {
    struct SCase {
        std::initializer_list<const char*> mA;
        std::initializer_list<const char*> mB;
        int mImporterB;
        double mSimilarity;
    };
    // The measure is shared names divided by distinct names: x, y against y, z share 1 of 3. Order
    // doesn't matter but letter case does. Two empty sets give 0, and so do equal names from
    // different importers.
    const SCase cases[] = {
        {{"x", "y"}, {"y", "z"}, 1, 1.0 / 3.0},
        {{"x", "y"}, {"y", "x"}, 1, 1.0},
        {{"Height"}, {"height"}, 1, 0.0},
        {{}, {}, 1, 0.0},
        {{"x"}, {"x"}, 2, 0.0},
    };
    for (const SCase& c : cases) {
        zo_CImportResults a;
        zo_CImportResults b;
        Fill(a, c.mA, Importer(1));
        Fill(b, c.mB, Importer(c.mImporterB));
        EXPECT_DOUBLE_EQ(a.Similarity(b), c.mSimilarity);
    }
    zo_CImportResults a;
    zo_CImportResults none;
    Fill(a, {"x"}, nullptr);
    EXPECT_EQ(a.Similarity(none), 0.0);
    zo_CImportResults empty;
    // With no rows the cases object is there but HasCases is false, so a non-null GetCases doesn't
    // mean that there is data.
    Fill(empty, {"x"}, nullptr, 0);
    EXPECT_FALSE(empty.HasCases());
    EXPECT_NE(empty.GetCases(), nullptr);
}

TEST_F(ImportResultsTest, MergeAddsCasesAndComments) {
    zo_CImportResults a;
    zo_CImportResults b;
    Fill(a, {"x"}, Importer(1), 2);
    Fill(b, {"x"}, Importer(1), 3);
    a.SetName(zan_CString("A"));
    b.SetName(zan_CString("B"));
    a.AppendComment(zan_CString("p"));
    b.AppendComment(zan_CString("q"));
    // The cases are added as copies, 2 + 3 = 5, and b keeps its own 3. The comments are joined
    // with nothing between them, unlike in ReplaceWith.
    a.Merge(b);
    EXPECT_EQ(a.GetCases()->GetCaseCount(), 5);
    EXPECT_EQ(b.GetCases()->GetCaseCount(), 3);
    EXPECT_EQ(a.GetName()->ToStdString(), "A");
    EXPECT_EQ(b.GetName()->ToStdString(), "B");
    EXPECT_EQ(a.GetComment()->ToStdString(), "pq");

    zo_CImportResults c;
    Fill(c, {"x"}, Importer(1));
    // c has no name, so it takes over the name of b, which then has none. In the merge above a had
    // its own name and b kept "B", which this step relies on.
    c.Merge(b);
    EXPECT_EQ(c.GetName()->ToStdString(), "B");
    EXPECT_FALSE(b.HasName());
}

TEST_F(ImportResultsTest, ReplaceKeepsTheEarlierCommentAhead) {
    struct SCase {
        const char* mHere;
        const char* mOther;
        const char* mComment;
    };
    // A null means that AppendComment isn't called at all, while "" leaves an empty comment. That
    // difference shows in the last row, where the line end is put in even though nothing stands
    // ahead of it.
    const SCase cases[] = {
        {"p", "q", "p\r\nq"},
        {"p", nullptr, "p"},
        {nullptr, "q", "q"},
        {"", "q", "\r\nq"},
    };
    for (const SCase& c : cases) {
        zo_CImportResults here;
        zo_CImportResults other;
        here.SetName(zan_CString("Here"));
        if (c.mHere != nullptr)
            here.AppendComment(zan_CString(c.mHere));
        if (c.mOther != nullptr)
            other.AppendComment(zan_CString(c.mOther));
        Fill(other, {"x"}, Importer(2), 4);
        other.SetQuality(0.75);
        // All but the earlier comment comes from the other results: the name "Here" is lost
        // because the other has none, and the cases are moved, which leaves the other without any.
        here.ReplaceWith(other);
        EXPECT_EQ(here.GetComment()->ToStdString(), c.mComment);
        EXPECT_FALSE(here.HasName());
        EXPECT_EQ(here.GetCases()->GetCaseCount(), 4);
        EXPECT_EQ(other.GetCases(), nullptr);
        EXPECT_EQ(here.GetImporter(), Importer(2));
        EXPECT_EQ(here.GetQuality(), 0.75);
    }
}
