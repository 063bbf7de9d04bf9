// Tests of the collection component and content: stored forms, origin, inspector state and data source.
#include "CollectionsTestSupport.h"

#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/collections/zo_CDefaultCollectionOrigin.h"
#include "app/collections/zo_CInspectorModel.h"
#include "app/collections/zo_CLiveNodeRegistry.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_XFormatError.h"

#include <algorithm>
#include <stdexcept>

namespace {

using coltest::Bytes;

const zan_CStorageSpec kDocumentSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);

// Gives the content's data alone, without the component's record in front of it. With a format
// that the content does not write, the result is empty.
std::vector<std::uint8_t> DataBytes(const zo_CCollectionContent& iContent, const zan_CStorageSpec& iSpec) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iContent.WriteData(stream, iSpec);
    return shelltest::TakeBytes(sink);
}

void ReadData(zo_CCollectionContent& ioContent, const std::vector<std::uint8_t>& iBytes) {
    // The sink reads from the caller's bytes, which have to stay in place until the read is done.
    zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    zan_CReadStream stream(sink, true);
    ioContent.ReadData(stream, kDocumentSpec);
}

// The two vectors must be different ones, because inserting a vector's own range into itself is
// undefined.
void Append(std::vector<std::uint8_t>& ioBytes, const std::vector<std::uint8_t>& iMore) {
    ioBytes.insert(ioBytes.end(), iMore.begin(), iMore.end());
}

// The default origin as the content stores it: archive id, then its record.
const std::vector<std::uint8_t> kDefaultOrigin = {
    0x44, 0x43, 0x4F, 0x72,             // archive id 'DCOr'
    0x00, 0x00, 0x00, 0x02,             // record: word 0, two levels
    0x43, 0x6C, 0x4F, 0x72, 0x00, 0x01, // 'ClOr', 1 byte
    0x44, 0x43, 0x4F, 0x72, 0x00, 0x00, // 'DCOr', empty
    0x01,                               // replace cases: true
};

// An inspector model on tab 2 with the window rectangle (1, 2, 3, 4).
const std::vector<std::uint8_t> kInspector = {
    0x00, 0x00, 0x00, 0x01,                         // record: word 0, one level
    0x49, 0x4E, 0x4D, 0x64, 0x00, 0x24,             // 'INMd', 36 bytes
    0x00, 0x00, 0x00, 0x02,                         // tab
    0x3F, 0xF0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // left 1.0
    0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // top 2.0
    0x40, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // right 3.0
    0x40, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // bottom 4.0
};

/// An origin kind the archiver does not know (`XXor`), with one level of its own.
class CStrangeOrigin : public zo_CCollectionOrigin {
    // The class has an id and can write its level, but the tests do not register it with the
    // origin archiver. That makes it the kind that can be set but not saved.
    ZAN_ARCHIVABLE_CLASS(CStrangeOrigin, zo_CCollectionOrigin, zan_FourCC("XXor"))
    CStrangeOrigin() : zo_CCollectionOrigin(nullptr) {}
    bool GetCollectionName(zan_CString& oName) const override {
        // The proposed name; SetOrigin passes it on to the collection, while a default origin
        // leaves the name alone.
        oName = zan_CString("Sample of People");
        return true;
    }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteUInt32(0xABCDEF01); }
    void ReadLevel(zan_CReadStream& ioStream) { (void)ioStream.ReadUInt32(); }
};

/// A stored origin kind (`TIor`, empty level) whose cases show icon 310, as derived collections' do.
class CIconOrigin : public zo_CCollectionOrigin {
    ZAN_ARCHIVABLE_CLASS(CIconOrigin, zo_CCollectionOrigin, zan_FourCC("TIor"))
    CIconOrigin() : zo_CCollectionOrigin(nullptr) {}
    // The factory that the test registers under the class id, so that a stored origin of this kind
    // can be made again on reading.
    static std::unique_ptr<zo_CCollectionOrigin> Create(void*) { return std::make_unique<CIconOrigin>(); }
    void GetCaseIcon(zan_CIcon& oIcon) const override { oIcon = zo_CIconRegistry::Instance().GetIcon(310, 0); }
    // Must agree with WriteLevel, which writes nothing; the level's header announces this many
    // bytes.
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};

class CollectionContent : public coltest::CCollectionFixture {
protected:
    void SetUp() override {
        coltest::CCollectionFixture::SetUp();
        mComponent = &AddCollection("People");
        mContent = mComponent->GetCollectionContent();
        // The filter below keeps heights over 2, so two of these three cases pass it: 2.5 and 3.5.
        mHeight = coltest::AddNumbers(mContent->GetCollection(), "height", {1.5, 2.5, 3.5});
        mContent->GetFilter().SetFilterEnabled(true);
        mContent->GetFilter().SetFilterFormula(coltest::Formula("height > 2"));
        // The tab and the rectangle must match the bytes in kInspector, which the stored form is
        // compared with.
        mContent->GetInspectorModel().SetTab(2);
        mContent->GetInspectorModel().SetWindowRect(zan_SRect(1, 2, 3, 4));
    }

    /// The content's stored bytes with the origin part replaced.
    std::vector<std::uint8_t> WithOrigin(const std::vector<std::uint8_t>& iOrigin, bool iInspector = true) {
        // The parts have to be joined in the stored order: collection, filter, origin, inspector.
        // A test that cuts the origin short leaves the inspector out, so that the level ends right
        // there.
        std::vector<std::uint8_t> body = Bytes(mContent->GetCollection());
        Append(body, Bytes(mContent->GetFilter()));
        Append(body, iOrigin);
        if (iInspector)
            Append(body, kInspector);
        return Record(body);
    }
    /// The content record around a `ClCn` body (an empty source reference in `DsCn`).
    static std::vector<std::uint8_t> Record(const std::vector<std::uint8_t>& iBody) {
        // Counts the body alone. The source reference belongs to the level before it, whose header
        // already gives its 18 bytes.
        const auto size = static_cast<std::uint32_t>(iBody.size());
        std::vector<std::uint8_t> bytes = {0x00, 0x00, 0x00, 0x03,             // three levels
                                           0x5A, 0x43, 0x6E, 0x74, 0x00, 0x00, // 'ZCnt', empty
                                           0x44, 0x73, 0x43, 0x6E, 0x00, 0x12, // 'DsCn', 18 bytes
                                           0x43, 0x6C, 0x43, 0x6E};            // 'ClCn' and its size
        // A size under 65535 takes two bytes, high byte first: 300 is written as 01 2C. From 65535
        // on, FF FF marks a four-byte size that follows, so 65535 itself is written as FF FF 00 00
        // FF FF.
        if (size >= 65535) {
            Append(bytes, {0xFF, 0xFF, static_cast<std::uint8_t>(size >> 24),
                           static_cast<std::uint8_t>(size >> 16)});
        }
        Append(bytes, {static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)});
        // The headers of the three levels come together, and their data follows in the same order:
        // nothing for the first, the reference for the second, the body for the third.
        Append(bytes, Bytes(zan_CComponentReference()));
        Append(bytes, iBody);
        return bytes;
    }

    zo_CCollectionComponent* mComponent = nullptr;
    zo_CCollectionContent* mContent = nullptr;
    zo_CAttributeReference mHeight;
};

} // namespace

TEST_F(CollectionContent, TheComponentHasAnEmptyLevelAndItsContentFollows) {
    const std::vector<std::uint8_t> record = Bytes(*mComponent);
    // Levels ZCmp, DCmp, DCol; DCol's header is the third and its size 0.
    ASSERT_GE(record.size(), 22u);
    // The first four bytes hold the word and the number of levels. Each level's header then takes
    // six, four for the code and two for the size, so the third starts at 4 + 2 * 6 = 16 and ends
    // at 22.
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin() + 2, record.begin() + 4),
              (std::vector<std::uint8_t>{0, 3}));
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin() + 16, record.begin() + 22),
              (std::vector<std::uint8_t>{0x44, 0x43, 0x6F, 0x6C, 0x00, 0x00}));

    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    mComponent->WriteTo(stream, kDocumentSpec);
    const std::vector<std::uint8_t> stored = shelltest::TakeBytes(sink);
    ASSERT_GT(stored.size(), record.size());
    // One byte after the component's record tells whether a content is stored; what comes after it
    // must be the content's data and nothing more.
    EXPECT_EQ(stored[record.size()], 1); // a content follows
    EXPECT_EQ(std::vector<std::uint8_t>(stored.begin() + static_cast<std::ptrdiff_t>(record.size()) + 1,
                                        stored.end()),
              DataBytes(*mContent, kDocumentSpec));
}

TEST_F(CollectionContent, TheContentLevelIsCollectionFilterOriginAndInspector) {
    // Compares the whole stored form byte by byte, so a change in the order, the size or the
    // coding of a part fails here.
    EXPECT_EQ(DataBytes(*mContent, kDocumentSpec), WithOrigin(kDefaultOrigin));
}

TEST_F(CollectionContent, ReadingBackRestoresCasesFilterOriginAndInspectorWithOneOriginChange) {
    const std::vector<std::uint8_t> bytes = DataBytes(*mContent, kDocumentSpec);
    zo_CCollectionContent back(7);
    coltest::CRecorder recorder;
    // Watching starts before the read, so the count covers the whole of it: the new origin is
    // announced once, however many parts are read.
    recorder.Watch(back, {zo_kOriginChanged});
    ReadData(back, bytes);
    EXPECT_EQ(recorder.Count(zo_kOriginChanged), 1);
    EXPECT_EQ(back.GetCollection().GetCaseCount(), 3);
    ASSERT_NE(back.GetFilter().GetFilterFormula(), nullptr);
    EXPECT_FALSE(back.GetFilter().GetFilterFormula()->IsEmpty());
    EXPECT_TRUE(back.GetFilter().IsFilterEnabled());
    // The filter must draw on the collection that was read with it. The count of 2 below shows
    // that its formula works there: 1.5 is left out of the three heights.
    EXPECT_EQ(back.GetFilter().GetSource(), &back.GetCollection());
    EXPECT_EQ(back.GetFilter().GetCaseCount(), 2);
    EXPECT_NE(dynamic_cast<zo_CDefaultCollectionOrigin*>(&back.GetOrigin()), nullptr);
    // The origin, too, must point to the collection of the new content and not to the one it was
    // saved from.
    EXPECT_EQ(back.GetOrigin().GetCollection(), &back.GetCollection());
    EXPECT_EQ(back.GetInspectorModel().GetTab(), 2);
    EXPECT_EQ(back.GetInspectorModel().GetWindowRect(), zan_SRect(1, 2, 3, 4));
}

TEST_F(CollectionContent, AnUnknownOrTruncatedOriginReadsAsTheDefaultOrigin) {
    std::vector<std::uint8_t> unknown = kDefaultOrigin;
    // Only the archive id changes. The record behind it stays complete, so the reader can pass
    // over it and find the inspector.
    unknown[0] = 'X';
    unknown[1] = 'X'; // archive id 'XXOr': no class, no record level it knows
    // The level ends inside the origin's record.
    const std::vector<std::uint8_t> truncated(kDefaultOrigin.begin(), kDefaultOrigin.end() - 1);
    struct SCase {
        const char* mWhat;
        std::vector<std::uint8_t> mOrigin;
        // Serves twice: it decides whether inspector bytes are stored after the origin, and which
        // tab is expected after the read.
        bool mInspectorRead;
    };
    const SCase cases[] = {{"unknown id", unknown, true}, {"truncated record", truncated, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        zo_CCollectionContent back(7);
        // Differs from the stored tab 2, so that the result tells whether the inspector was read
        // (2) or left as it was (3).
        back.GetInspectorModel().SetTab(3);
        coltest::CRecorder recorder;
        recorder.Watch(back, {zo_kOriginChanged});
        ReadData(back, WithOrigin(c.mOrigin, c.mInspectorRead));
        EXPECT_NE(dynamic_cast<zo_CDefaultCollectionOrigin*>(&back.GetOrigin()), nullptr);
        EXPECT_EQ(back.GetOrigin().GetCollection(), &back.GetCollection());
        // The fallback is announced like an origin that was read: once, not once for the failure
        // and once more for the default.
        EXPECT_EQ(recorder.Count(zo_kOriginChanged), 1);
        EXPECT_EQ(back.GetCollection().GetCaseCount(), 3);
        EXPECT_EQ(back.GetInspectorModel().GetTab(), c.mInspectorRead ? 2 : 3);
    }
}

TEST_F(CollectionContent, ATruncatedCollectionOrFilterRecordIsAFormatErrorThatInstallsNothing) {
    const std::vector<std::uint8_t> collection = Bytes(mContent->GetCollection());
    const std::vector<std::uint8_t> filter = Bytes(mContent->GetFilter());
    zo_CCollectionContent target(7);
    // The target has one case and a formula of its own, both unlike the stored ones, so whatever a
    // failed read installs would show.
    coltest::AddNumbers(target.GetCollection(), "weight", {9});
    target.GetFilter().SetFilterFormula(coltest::Formula("weight < 3"));
    const zan_CString formula = target.GetFilter().GetFilterFormula()->GetText();
    ASSERT_FALSE(formula.IsEmpty());

    // The collection record cut in its middle, then the filter record cut before its formula.
    std::vector<std::uint8_t> cutCollection(collection.begin(), collection.begin() + 40);
    // The collection's record is complete here and the error comes only in the filter, whose last
    // six bytes are missing.
    std::vector<std::uint8_t> cutFilter = collection;
    Append(cutFilter, std::vector<std::uint8_t>(filter.begin(), filter.end() - 6));
    for (const auto& body : {cutCollection, cutFilter}) {
        // Record works out the size from the shortened body, so the headers agree with the data
        // and the error arises inside the cut record.
        EXPECT_THROW(ReadData(target, Record(body)), zan_XFormatError);
        EXPECT_EQ(target.GetFilter().GetFilterFormula()->GetText(), formula);
        EXPECT_EQ(target.GetOrigin().GetCollection(), &target.GetCollection());
    }
    // The collection record failed as a whole: its one case stands.
    EXPECT_EQ(target.GetCollection().GetCaseCount(), 1);
    // The second body held a complete collection with three cases, yet the target still has its
    // one case. The collection is therefore not put in place before the filter has been read too.
    EXPECT_EQ(target.GetFilter().GetSource(), &target.GetCollection());
}

TEST_F(CollectionContent, AnOriginOfAnUnregisteredKindCannotBeSaved) {
    auto origin = std::make_unique<CStrangeOrigin>();
    origin->SetCollection(&mContent->GetCollection());
    // The earlier origin is kept, because the end of the test puts it back to show that the
    // content can be measured again.
    std::unique_ptr<zo_CCollectionOrigin> previous = mContent->SetOrigin(std::move(origin));
    EXPECT_THROW((void)DataBytes(*mContent, kDocumentSpec), std::logic_error);
    // An unregistered kind has the size 0, while writing it throws. A size of 0 therefore does not
    // mean that the origin can be saved as nothing.
    EXPECT_EQ(zo_CCollectionOriginArchiver::Get().OriginSize(mContent->GetOrigin()), 0);
    (void)mContent->SetOrigin(std::move(previous));
    // The archive id takes 4 bytes and the record 17: 4 for the word and the number of levels, 6
    // for each of the two headers and 1 for the flag.
    EXPECT_EQ(zo_CCollectionOriginArchiver::Get().OriginSize(mContent->GetOrigin()), 4 + 17);
}

TEST_F(CollectionContent, SetOriginHandsBackThePreviousOneAndTakesTheProposedName) {
    coltest::CRecorder recorder;
    recorder.Watch(*mContent, {zo_kOriginChanged});
    zo_CCollectionOrigin* before = &mContent->GetOrigin();
    std::unique_ptr<zo_CCollectionOrigin> previous = mContent->SetOrigin(std::make_unique<CStrangeOrigin>());
    // The very object comes back, with its ownership, so a caller can keep it and set it again
    // later.
    EXPECT_EQ(previous.get(), before);
    EXPECT_EQ(recorder.Count(zo_kOriginChanged), 1);
    zan_CString name;
    mComponent->GetName(name);
    EXPECT_EQ(name, zan_CString("Sample of People"));

    (void)mContent->SetOrigin(std::make_unique<zo_CDefaultCollectionOrigin>(&mContent->GetCollection()));
    EXPECT_EQ(recorder.Count(zo_kOriginChanged), 2);
    mComponent->GetName(name);
    EXPECT_EQ(name, zan_CString("Sample of People")); // the default origin proposes none
}

TEST_F(CollectionContent, ADataSourceItemIsTheReferenceAndAHandleOfTheFilter) {
    const zan_CStorageSpec dataSource(zan_CStorageSpec::kInterchange,
                                      zo_CCollectionContent::kDataSourceFormat);
    const std::vector<std::uint8_t> bytes = DataBytes(*mContent, dataSource);
    const std::vector<std::uint8_t> reference = Bytes(mComponent->GetReference());
    // The handle takes four bytes after the reference; the cases themselves are not part of the
    // item.
    ASSERT_EQ(bytes.size(), reference.size() + 4);
    EXPECT_TRUE(std::equal(reference.begin(), reference.end(), bytes.begin()));
    // The announced size must match what is written for the same format.
    EXPECT_EQ(mContent->GetDataSize(dataSource), static_cast<std::int32_t>(bytes.size()));

    zan_CComponentReference read;
    std::uint32_t handle = 0;
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    // The format object is given the addresses of both results and fills them in while it reads.
    zo_CDataSourceFormat(&read, &handle).ReadFrom(stream);
    EXPECT_EQ(read, mComponent->GetReference());
    // The handle leads to the filter and not to the collection, so whoever takes the item gets the
    // filtered cases.
    EXPECT_EQ(zo_CLiveNodeRegistry::Get().Find(handle), &mContent->GetFilter());
    // A handle that names no live node finds nothing, nor does one whose node is gone.
    EXPECT_EQ(zo_CLiveNodeRegistry::Get().Find(handle + 1000), nullptr);
    // Declared outside the block so that the handle outlives its content. Looked up after that, it
    // must give null and not the address of the destroyed filter.
    std::uint32_t gone = 0;
    {
        zo_CCollectionContent other(7);
        gone = zo_CLiveNodeRegistry::Get().HandleOf(other.GetFilter());
        EXPECT_EQ(zo_CLiveNodeRegistry::Get().Find(gone), &other.GetFilter());
    }
    EXPECT_EQ(zo_CLiveNodeRegistry::Get().Find(gone), nullptr);

    // Other codes write nothing; only the document form is read.
    const zan_CStorageSpec other(zan_CStorageSpec::kInterchange, zan_FourCC("Ztxt"));
    EXPECT_TRUE(DataBytes(*mContent, other).empty());
    EXPECT_EQ(mContent->GetDataSize(other), 0);
    // A fresh sink over the same bytes starts at 0, so a position of 0 after the read shows that
    // the content took nothing from it.
    zan_CMemorySink again(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream readAgain(again, true);
    mContent->ReadData(readAgain, dataSource);
    EXPECT_EQ(again.GetPosition(), 0);
}

TEST_F(CollectionContent, FinishingAReadActsOnlyAfterADocumentRead) {
    coltest::CRecorder recorder;
    recorder.Watch(mContent->GetCollection(), {zo_kCaseValuesChanged, zo_kSourceChanged});
    // This spec has the document's format but not its kind, which shows that the format alone does
    // not make it a document read.
    mContent->PostRestore(
        zan_CStorageSpec(zan_CStorageSpec::kInterchange, zan_CStorageSpec::kDocumentFormat));
    mContent->PostRestore(zan_CStorageSpec(zan_CStorageSpec::kNew, 0));
    EXPECT_EQ(recorder.Count(zo_kCaseValuesChanged), 0);
    mContent->PostRestore(kDocumentSpec);
    // More than one notice is allowed, but the last one must cover all three cases, from 0 on.
    ASSERT_GE(recorder.Count(zo_kCaseValuesChanged), 1);
    // This refers into the recorder's entries, so it is read before PostRevert adds another one,
    // which may move them.
    const coltest::CRecorder::SEntry& last = recorder.mEntries.back();
    EXPECT_EQ(last.mCode, zo_kCaseValuesChanged);
    EXPECT_EQ(last.mFirst, 0);
    EXPECT_EQ(last.mCount, 3);
    mContent->PostRevert();
    EXPECT_EQ(recorder.mEntries.back().mCode, zo_kSourceChanged);
}

TEST_F(CollectionContent, TheComponentIsNamedByItsCollectionAndOffersTheFilter) {
    zan_CString text;
    mComponent->GetKindName(text);
    EXPECT_EQ(text, zan_CString("Collection"));
    // The name is held in common: a change made on the collection shows on the component, and the
    // other way round.
    mContent->GetCollection().SetName(zan_CString("Trees"));
    mComponent->GetName(text);
    EXPECT_EQ(text, zan_CString("Trees"));
    mComponent->SetName(zan_CString("Birds"));
    mContent->GetCollection().GetName(text);
    EXPECT_EQ(text, zan_CString("Birds"));
    EXPECT_TRUE(mComponent->HasCaseData());
    // The component hands out the filter, so its users see the cases that pass the formula.
    EXPECT_EQ(mComponent->GetCaseData(), &mContent->GetFilter());
    EXPECT_EQ(mComponent->GetCaseSource(), mComponent->GetCaseData());
    EXPECT_EQ(mContent->GetNode(), &mContent->GetFilter());

    // Without a content only the name field changes.
    zo_CCollectionComponent bare(&mDocument);
    bare.SetName(zan_CString("Alone"));
    bare.GetName(text);
    EXPECT_EQ(text, zan_CString("Alone"));
    EXPECT_EQ(bare.GetCaseData(), nullptr);
}

TEST(CollectionRegistration, TheLinkedProgramKnowsTheCollectionKinds) {
    coltest::Register();
    EXPECT_TRUE(cdc_CComponentArchiver::Get().IsRegistered(zan_FourCC("DCol")));
    EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(zan_FourCC("ColF")));
    EXPECT_TRUE(zo_CCollectionOriginArchiver::Get().IsRegistered(zan_FourCC("DCOr")));
    // The fallback id needs a registered class as well as the ids that are stored.
    EXPECT_TRUE(zo_CCollectionOriginArchiver::Get().IsRegistered(zo_CCollectionOriginArchiver::kFallbackID));
}

TEST_F(CollectionContent, ACollectionReadBackGivesTheCasesItMakesItsOriginsIconAndKeepsTheStoredOnes) {
    // The origin has to be registered before the content is written, since an unregistered kind
    // throws there. The test does not take the entry out again.
    zo_CCollectionOriginArchiver::Get().Register(CIconOrigin::kClassID, &CIconOrigin::Create);
    (void)mContent->SetOrigin(std::make_unique<CIconOrigin>());
    zo_CCollectionAppearances& looks = mContent->GetCollection().GetAppearances();
    const zan_CIcon originIcon = zo_CIconRegistry::Instance().GetIcon(310, 0);
    const zan_CIcon pasted = zo_CIconRegistry::Instance().GetIcon(307, 0);
    // Case 1 alone gets an icon of its own; the other two go on showing the origin's icon 310.
    looks.SetCaseIcon(1, pasted);
    const std::vector<std::uint8_t> bytes = DataBytes(*mContent, kDocumentSpec);

    zo_CCollectionContent back(7);
    ReadData(back, bytes);
    zo_CCollection& cases = back.GetCollection();
    zo_CCollectionAppearances& backLooks = cases.GetAppearances();
    ASSERT_EQ(cases.GetCaseCount(), 3);
    EXPECT_EQ(backLooks.GetCaseIcon(0).GetRep()->mId, originIcon.GetRep()->mId);
    EXPECT_EQ(backLooks.GetCaseIcon(1).GetRep()->mId, pasted.GetRep()->mId);
    // Storing the content again must give the same bytes, so the read must not turn the origin's
    // icon into something else that would be saved.
    EXPECT_EQ(DataBytes(back, kDocumentSpec), bytes);
    // A case made after the read, as an origin's update makes them, shows the origin's icon as before the save.
    cases.InsertCases(cases.GetCaseCount(), 1);
    // The same case is added to the original as well, so that both can be compared once more, by
    // icon and by stored bytes.
    mContent->GetCollection().InsertCases(mContent->GetCollection().GetCaseCount(), 1);
    EXPECT_EQ(backLooks.GetCaseIcon(3).GetRep()->mId, originIcon.GetRep()->mId);
    EXPECT_EQ(looks.GetCaseIcon(3).GetRep()->mId, originIcon.GetRep()->mId);
    EXPECT_EQ(DataBytes(back, kDocumentSpec), DataBytes(*mContent, kDocumentSpec));
}

TEST_F(CollectionContent, AColumnFormulaOverACollectionMeasureComputesAndFollowsItsRenameAfterADocumentRead) {
    // The cases are stored before the measures they use.
    zo_CCollection& collection = mContent->GetCollection();
    zo_CComplexThing& thing = *collection.GetThing();
    zo_CAttributeReference measure;
    thing.AddAttribute(measure, zan_CString("m"), 0);
    // The measure belongs to the collection as a whole: the mean of 1.5, 2.5 and 3.5 is 2.5, so
    // the column height-m below gives -1, 0 and 1.
    thing.SetAttributeFormula(measure, coltest::Formula("mean(height)"));
    zo_CAttributeReference centred;
    collection.AddAttribute(centred, zan_CString("f"), 0);
    collection.SetAttributeFormula(centred, coltest::Formula("height-m"));
    const auto column = [](zo_CCollection& ioCollection) {
        zo_CAttributeReference f;
        std::vector<double> values;
        // A missing column gives an empty list, and a value that is not a number gives -999.
        // Either fails the comparison instead of passing for a result.
        if (!ioCollection.FindAttribute(zan_CString("f"), f, false))
            return values;
        for (std::int32_t i = 0; i < ioCollection.GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            ioCollection.GetCaseValue(i, f, value);
            values.push_back(value.IsNumber() ? value.GetDouble() : -999);
        }
        return values;
    };
    ASSERT_EQ(column(collection), (std::vector<double>{-1, 0, 1}));

    zo_CCollectionContent back(7);
    ReadData(back, DataBytes(*mContent, kDocumentSpec));
    // Runs after the whole read, when both the column's formula and the measure it uses are there.
    back.PostRestore(kDocumentSpec);
    EXPECT_EQ(column(back.GetCollection()), (std::vector<double>{-1, 0, 1}));
    // The column follows the measure's data from then on.
    zo_CAttributeReference height;
    ASSERT_TRUE(back.GetCollection().FindAttribute(zan_CString("height"), height, false));
    zo_CAttributeValue value;
    // The last height goes from 3.5 to 6.5, so the mean becomes 10.5 / 3 = 3.5 and the column -2,
    // -1 and 3. Cases 0 and 1 change as well, although their heights did not.
    value.SetDouble(6.5);
    back.GetCollection().SetCaseValue(2, height, value);
    EXPECT_EQ(column(back.GetCollection()), (std::vector<double>{-2, -1, 3}));
    // A rename of the measure reaches the formula as the header shows it.
    zo_CAttributeReference readMeasure;
    ASSERT_TRUE(back.GetCollection().GetThing()->FindAttribute(zan_CString("m"), readMeasure, false));
    back.GetCollection().GetThing()->RenameAttribute(readMeasure, zan_CString("mm"));
    zo_CAttributeReference readCentred;
    ASSERT_TRUE(back.GetCollection().FindAttribute(zan_CString("f"), readCentred, false));
    const zo_MFormula* shown = back.GetCollection().GetAttributeFormula(readCentred);
    ASSERT_NE(shown, nullptr);
    // The quotes are part of the search, so the name has to stand in the text as a whole.
    EXPECT_NE(shown->GetText().ToStdString().find("\"mm\""), std::string::npos) << shown->GetText().CStr();
}
