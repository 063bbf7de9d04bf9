// Random and mutated bytes given to the readers of collection contents, dragged cases and data sources.
#include "CollectionsTestSupport.h"

#include "app/collections/zo_CCollectionOrigin.h"
#include "app/collections/zo_CInsertCasesCommand.h"
#include "app/collections/zo_CLiveNodeRegistry.h"
#include "app/collections/zo_CPasteAttributesCommand.h"
#include "app/collections/zo_UAttributeScrap.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CRunSet.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

namespace {

/// Variants of the bytes: single bytes flipped, runs cut short, lengths and counts set huge, and pure
/// noise of the same length; a fixed seed makes the set the same on every run.
std::vector<std::vector<std::uint8_t>> Mutations(const std::vector<std::uint8_t>& iBytes, std::uint32_t iSeed,
                                                 int iCount) {
    // One generator feeds the whole run, while each variant starts from a fresh copy of iBytes, so
    // damage does not add up from one variant to the next. iBytes must hold at least five bytes:
    // the third kind takes a remainder by size - 4, which is zero for four bytes and wraps around
    // for fewer.
    std::mt19937 random(iSeed);
    std::vector<std::vector<std::uint8_t>> out;
    for (int n = 0; n < iCount; ++n) {
        std::vector<std::uint8_t> bytes = iBytes;
        const std::size_t size = bytes.size();
        // The four kinds take turns, so a count that divides by four gives equal shares: 240
        // variants are 60 of each kind. The thresholds on failures in the tests below are measured
        // against that share.
        switch (n % 4) {
        case 0:
            // The limit is drawn again at each check of the loop, which gives at least one flip
            // and at most four. Two flips can hit the same bit and cancel each other, so a variant
            // of this kind may equal the input.
            for (int k = 0; k < 1 + static_cast<int>(random() % 4); ++k)
                bytes[random() % size] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:
            // The remainder is below size, so at least one byte is lost, and a length of zero is
            // possible.
            bytes.resize(random() % size);
            break;
        case 2: {
            // The highest start is size - 5, so the four bytes stay inside the buffer. The start
            // is not aligned to fields: a hit may cover a whole count or parts of two neighbours.
            // Read with the high byte first, 7F FF FF FF is 2147483647, the largest signed 32-bit
            // number.
            const std::size_t at = random() % (size - 4);
            for (std::size_t k = 0; k < 4; ++k)
                bytes[at + k] = k == 0 ? 0x7F : 0xFF;
            break;
        }
        default:
            for (std::uint8_t& byte : bytes)
                byte = static_cast<std::uint8_t>(random());
            break;
        }
        out.push_back(std::move(bytes));
    }
    return out;
}

/// A cases record of holders that hold no values, each declaring its count in the four bytes its own
/// level ends with: columns of a kind unknown to the reader take that many cases without bytes behind them.
std::vector<std::uint8_t> DeclaredCasesScrap(const std::vector<std::int32_t>& iCounts) {
    zo_CCollectionCases cases;
    std::vector<std::vector<std::uint8_t>> holders;
    for (std::size_t i = 0; i < iCounts.size(); ++i) {
        auto holder = std::make_unique<zo_CHomoCaseArray>();
        zo_CAttributeReference column;
        holder->AddAttribute(column, zan_CString(("column" + std::to_string(i)).c_str()), 0);
        // The holder's own bytes are taken before it is moved into the cases; they are the pattern
        // by which its level is found again in the full record.
        holders.push_back(coltest::Bytes(*holder, false));
        cases.AddHolder(std::move(holder), true);
    }
    std::vector<std::uint8_t> bytes = coltest::Bytes(cases, false);
    auto from = bytes.begin();
    for (std::size_t i = 0; i < iCounts.size(); ++i) {
        // Each search starts behind the previous holder, and the column names differ by their
        // index, so the counts land in the holders in the order of iCounts.
        from = std::search(from, bytes.end(), holders[i].begin(), holders[i].end());
        // An ASSERT cannot be used in a function that returns a value. The empty result tells the
        // caller to stop instead.
        EXPECT_NE(from, bytes.end());
        if (from == bytes.end())
            return {};
        from += static_cast<std::ptrdiff_t>(holders[i].size());
        // The count replaces the last four bytes of the holder's level, in this machine's own byte
        // order. The length of the record stays the same, so the iterators into it remain valid.
        std::copy_n(reinterpret_cast<const std::uint8_t*>(&iCounts[i]), 4, from - 4);
    }
    return bytes;
}

// Source has four cases in two columns and an enabled filter formula, which 2, 3 and 4 of the
// heights pass. The tests take their well-formed bytes from this content before mutating them.
class HostileInput : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mComponent = &AddCollection("Source");
        zo_CCollectionContent& content = *mComponent->GetCollectionContent();
        coltest::AddNumbers(content.GetCollection(), "height", {1, 2, 3, 4});
        coltest::AddNumbers(content.GetCollection(), "weight", {5, 6, 7, 8});
        content.GetFilter().SetFilterEnabled(true);
        content.GetFilter().SetFilterFormula(coltest::Formula("height > 1"));
    }
    zo_CCollectionComponent* mComponent = nullptr;
};

} // namespace

// Writes the content once, then reads each variant into a new content with the same storage spec.
// Two exception types count as a refusal; one of another type leaves the test body and fails it. A
// variant that reads without an exception is accepted too, since a flipped bit in a value can
// still make a well-formed record.
TEST_F(HostileInput, ContentRecordsFailWithFormatErrorsAndKeepAnOrigin) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);
    mComponent->GetCollectionContent()->WriteData(stream, spec);
    const std::vector<std::uint8_t> good = shelltest::TakeBytes(sink);
    int failures = 0;
    for (const std::vector<std::uint8_t>& bytes : Mutations(good, 20261219, 240)) {
        zo_CCollectionContent content(7);
        zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream read(in, true);
        try {
            content.ReadData(read, spec);
        } catch (const zan_XFormatError&) {
            ++failures;
        } catch (const std::underflow_error&) {
            ++failures;
        }
        // Checked after refused reads as well as completed ones: a read that stops halfway must
        // still leave origin and filter pointing at this content's own collection, not at nothing
        // or at another one.
        EXPECT_EQ(content.GetOrigin().GetCollection(), &content.GetCollection());
        EXPECT_EQ(content.GetFilter().GetSource(), &content.GetCollection());
    }
    // Sixty is the share of one kind among the 240 variants, so more than one kind has to be
    // refused.
    EXPECT_GT(failures, 60);
}

// The variants are offered to an insert command as dragged data. Either Post throws and both the
// case count and the undo state are as before, or it returns and the target has not shrunk.
// Accepted insertions are not undone, so the target can grow from round to round and the values to
// compare with are taken anew each time.
TEST_F(HostileInput, DraggedCasesEitherArriveWholeOrChangeNothing) {
    zo_CCollection& source = mComponent->GetCollectionContent()->GetCollection();
    zan_CRunSet all;
    all.AddRange(0, 3);
    zo_CCollectionCases copies;
    copies.CopyCasesFrom(source.GetCases(), all);
    const std::vector<std::uint8_t> good = coltest::Bytes(copies, false);
    zo_CCollection& target = AddCollection("Target").GetCollectionContent()->GetCollection();
    for (const std::vector<std::uint8_t>& bytes : Mutations(good, 7, 160)) {
        interchangetest::FakeClient client;
        client.Add(zan_FourCC("DCol"), std::string(bytes.begin(), bytes.end()));
        const std::int32_t before = target.GetCaseCount();
        const bool undoable = mDocument.mHistory.CanUndo();
        // The test does not delete the command on either path; it is handed over with Post.
        auto* command = new zo_CInsertCasesCommand(&mDocument, target, client);
        try {
            (void)command->Post(true);
        } catch (const std::exception&) {
            EXPECT_EQ(target.GetCaseCount(), before);
            EXPECT_EQ(mDocument.mHistory.CanUndo(), undoable);
            continue;
        }
        EXPECT_GE(target.GetCaseCount(), before);
    }
}

// Reads mutated data source items and looks up the handle that comes out. A variant whose handle
// bytes were not hit gives the real handle and needs no check.
TEST_F(HostileInput, DataSourceItemsNeverNameANodeTheyDoNotHold) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    mComponent->GetCollectionContent()->WriteData(
        stream, zan_CStorageSpec(zan_CStorageSpec::kInterchange, zo_CCollectionContent::kDataSourceFormat));
    const std::vector<std::uint8_t> good = shelltest::TakeBytes(sink);
    const std::uint32_t real =
        zo_CLiveNodeRegistry::Get().HandleOf(mComponent->GetCollectionContent()->GetFilter());
    for (const std::vector<std::uint8_t>& bytes : Mutations(good, 99, 200)) {
        zan_CComponentReference reference;
        // Set to zero for each variant, so a handle left over from the previous round cannot be
        // looked up by mistake.
        std::uint32_t handle = 0;
        // Dropped items are read through the checked sink of interchange data.
        zan_CInterchangeDataSink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream read(in, true);
        try {
            zo_CDataSourceFormat(&reference, &handle).ReadFrom(read);
        } catch (const std::exception&) {
            continue;
        }
        // Only the handle that was given out finds a node; every other word finds nothing.
        if (handle != real) {
            EXPECT_EQ(zo_CLiveNodeRegistry::Get().Find(handle), nullptr) << handle;
        }
    }
}

// The read step is not given the target, so a refused record cannot have touched it. Here
// zan_XFormatError is the one accepted failure, unlike the dragged cases above, where any standard
// exception will do.
TEST_F(HostileInput, CopiedAttributesEitherReadWholeOrFailBeforeAnythingChanges) {
    zo_CCollection& source = mComponent->GetCollectionContent()->GetCollection();
    zan_CRunSet all;
    all.AddRange(0, 3);
    zo_CCollectionCases copies;
    copies.CopyCasesFrom(source.GetCases(), all);
    const std::vector<std::uint8_t> good = coltest::Bytes(copies, false);
    zo_CCollection& target = AddCollection("Target").GetCollectionContent()->GetCollection();
    int failures = 0;
    for (const std::vector<std::uint8_t>& bytes : Mutations(good, 30, 160)) {
        interchangetest::FakeClient client;
        client.Add(zo_kAttributesFormat, std::string(bytes.begin(), bytes.end()));
        const std::int32_t attributes = target.GetAttributeCount();
        std::unique_ptr<zo_CCaseDataNode> pasted;
        try {
            pasted = zo_ReadAttributesPasteSource(client);
        } catch (const zan_XFormatError&) {
            ++failures;
            EXPECT_EQ(target.GetAttributeCount(), attributes);
            continue;
        }
        ASSERT_NE(pasted, nullptr);
        // What reads is a whole record: pasting it and undoing leaves the target as it was.
        auto* command =
            new zo_CPasteAttributesCommand(&mDocument, std::move(pasted), target, zo_CAttributeReference());
        ASSERT_TRUE(command->Post(true));
        // Undoing at once keeps the rounds independent: each paste meets the same target, and the
        // undo applies to the command just posted.
        mDocument.mHistory.Undo();
        EXPECT_EQ(target.GetAttributeCount(), attributes);
    }
    EXPECT_GT(failures, 40);
}

TEST_F(HostileInput, ScrapsDeclaringMoreCasesThanTheLimitAreRefusedBeforeTheyAreBuilt) {
    constexpr std::int32_t kLimit = zo_CCollectionCases::kMaxCases;
    // The split rows need a limit that divides by four to end one past it. With a limit of 8 the
    // fourths would be 2, 2, 2 and 3, together 9; with a limit of 9 they would add up to the same
    // 9 and be within it.
    const struct {
        std::vector<std::int32_t> counts;
        bool refused;
    } kCases[] = {
        {{1 << 20}, false},                   // a million cases of one column
        {{kLimit / 2, kLimit / 2 + 1}, true}, // each holder within the limit, together beyond it
        {{kLimit / 4, kLimit / 4, kLimit / 4, kLimit / 4 + 1}, true},
        {{0, 5, 0}, false},
        {{kLimit + 1}, true},
    };
    zo_CCollection& target = AddCollection("Target").GetCollectionContent()->GetCollection();
    for (const auto& scrap : kCases) {
        const std::vector<std::uint8_t> bytes = DeclaredCasesScrap(scrap.counts);
        ASSERT_FALSE(bytes.empty());
        const std::string payload(bytes.begin(), bytes.end());
        // Summed in 64 bits, so that adding up 32-bit counts cannot overflow.
        std::int64_t declared = 0;
        for (const std::int32_t count : scrap.counts)
            declared += count;

        interchangetest::FakeClient copied;
        copied.Add(zo_kAttributesFormat, payload);
        if (scrap.refused) {
            EXPECT_THROW((void)zo_ReadAttributesPasteSource(copied), zan_XFormatError) << declared;
        } else {
            const std::unique_ptr<zo_CCaseDataNode> read = zo_ReadAttributesPasteSource(copied);
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->GetCaseCount(), declared);
        }

        // Pasting a million cases is the case-editing benchmarks' business; the small ones show the paste.
        if (!scrap.refused && declared > 1000)
            continue;
        // The same payload is now offered in the format of the insert command, so both ways in are
        // held to the same limit.
        interchangetest::FakeClient pasted;
        pasted.Add(zo_CInsertCasesCommand::kCasesFormat, payload);
        const std::int32_t before = target.GetCaseCount();
        // Built on the stack without a document and run by hand with DoIt and UndoIt, so no undo
        // history takes part. The one accepted row that gets this far is 0, 5 and 0: the target
        // gains five cases and loses them again.
        zo_CInsertCasesCommand command(nullptr, target, pasted);
        if (scrap.refused) {
            EXPECT_THROW(command.DoIt(), zan_XFormatError) << declared;
            EXPECT_EQ(target.GetCaseCount(), before);
        } else {
            command.DoIt();
            EXPECT_EQ(target.GetCaseCount(), before + declared);
            command.UndoIt();
            EXPECT_EQ(target.GetCaseCount(), before);
        }
    }
}
