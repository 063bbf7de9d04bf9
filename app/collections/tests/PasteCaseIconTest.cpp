// Tests of Paste As Case Icon: the icon's geometry and ids, the selected cases' icons and their undo.
#include "CaseEditingTestSupport.h"

#include "app/collections/zo_CPasteCaseIconCommand.h"
#include "app/collections/zo_CPasteCaseIconHandler.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "framework/ui/views/zan_CPictureFormatData.h"
#include "platform/zan_win_UHandles.h"

#include <QBuffer>
#include <QImage>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kPasteIcon = zo_CPasteCaseIconHandler::kCommandId;

/// The PNG bytes of a red picture of the size.
std::string Png(int iWidth, int iHeight) {
    QImage image(iWidth, iHeight, QImage::Format_ARGB32);
    // The fill is opaque, so a pixel of the picture can be told from the clear border of an icon
    // by its alpha.
    image.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

/// A clipboard whose pictures are read from their bytes as another program's arrive.
class CReceivedClipboard : public edittest::CClipboard {
public:
    // Every call builds a new client and copies the current items into it under index 0. Marking
    // it as not from this program makes its data count as received from elsewhere.
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override {
        auto client = std::make_unique<CClient>();
        client->mFromThisProgram = false;
        for (const auto& [code, bytes] : mItems)
            client->Set(0, code, std::string(bytes.begin(), bytes.end()));
        return client;
    }

private:
    class CClient : public interchangetest::FakeClient {
    public:
        // Only a picture at index 0 that is really present is built from its raw bytes; all other
        // requests go to the base class. The count test must come before the at call, which would
        // throw for a missing code.
        void Fetch(std::unique_ptr<zan_CInterchangeFormatData>& oItem, std::uint32_t iCode,
                   std::int32_t iIndex) override {
            if (iCode != zan_kPictureFormat || iIndex != 0 || mItems.empty() || mItems[0].count(iCode) == 0)
                return FakeClient::Fetch(oItem, iCode, iIndex);
            zan_SInterchangeMedium medium;
            medium.kind = zan_SInterchangeMedium::kPicture;
            medium.bytes = mItems[0].at(iCode);
            oItem = zan_MakeFormatDataFromMedium(iCode, std::move(medium));
        }
    };
};

// The icon registry is one instance shared by all tests, and pasted pictures stay in it by
// document id. Clearing both ids before and after each test makes the ids start afresh, so the
// expected numbers do not depend on test order.
class PasteCaseIcon : public edittest::CEditFixture {
protected:
    void SetUp() override {
        edittest::CEditFixture::SetUp();
        coltest::AddNumbers(mCollection, "x", {1, 2, 3, 4});
        coltest::AddNumbers(mOther, "x", {1});
        zo_CIconRegistry::Instance().RemovePictures(kDocument);
        zo_CIconRegistry::Instance().RemovePictures(kOtherDocument);
    }
    void TearDown() override {
        zo_CIconRegistry::Instance().RemovePictures(kDocument);
        zo_CIconRegistry::Instance().RemovePictures(kOtherDocument);
        edittest::CEditFixture::TearDown();
    }
    static constexpr std::uint32_t kDocument = 9101;
    static constexpr std::uint32_t kOtherDocument = 9102;
    edittest::CClipboard mClipboard;
    // The document id goes in through the constructor, tying the icons pasted into this collection
    // to the registry entries cleared above.
    zo_CCollection mCollection{static_cast<std::int32_t>(kDocument)};
    zo_CCollection mOther{static_cast<std::int32_t>(kOtherDocument)};
};

} // namespace

// The side is 16 when both dimensions fit in 16, else 32. Each dimension is then cut to the side
// on its own, and the result is centred. For 10 by 4 the margins are (16 - 10) / 2 = 3 and (16 -
// 4) / 2 = 6. For 17 by 10 the left margin is (32 - 17) / 2 = 7.5, so halves are kept. 100 by 20
// becomes 32 by 20, which does not keep the proportions.
TEST(PasteCaseIconLayout, SmallPicturesFillASixteenSquareLargerOnesAreCentredInThirtyTwo) {
    struct SCase {
        std::int32_t mWidth, mHeight, mSide;
        zan_SRect mRect;
    };
    const SCase cases[] = {
        {16, 16, 16, zan_SRect(0, 0, 16, 16)},
        {10, 4, 16, zan_SRect(3, 6, 13, 10)},
        {17, 10, 32, zan_SRect(7.5, 11, 24.5, 21)},
        {100, 20, 32, zan_SRect(0, 6, 32, 26)},
        {8, 400, 32, zan_SRect(12, 0, 20, 32)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mWidth << "x" << c.mHeight);
        zan_SRect rect;
        EXPECT_EQ(zo_CPasteCaseIconHandler::IconLayout(c.mWidth, c.mHeight, rect), c.mSide);
        EXPECT_EQ(rect, c.mRect);
    }
}

TEST_F(PasteCaseIcon, SelectedCasesGetTheIconInOneBracketAndUndoPutsTheirIconsBack) {
    // Case 2 stays unselected and must keep this icon. Its id also serves below as the expected
    // one for cases 1 and 3 after the undo.
    const zan_CIcon before = mCollection.GetAppearances().GetCaseIcon(2);
    // Case 1 drawn larger than its icon: the undo gives that size back, not the icon's.
    mCollection.GetAppearances().SetCasePictureSize(1, zan_SPoint(40, 30));
    const zan_SPoint sizeBefore = mCollection.GetAppearances().GetCasePictureSize(3);
    mCollection.SetCasesSelected(1, true, 1);
    mCollection.SetCasesSelected(3, true, 1);
    // One dimension is above 16, so the icon comes out 32 wide with the picture between 7.5 and
    // 24.5 across and 11 and 21 down.
    mClipboard.Set(zan_kBitmapFormat, Png(17, 10));
    coltest::CRecorder recorder;
    recorder.Watch(mCollection, {zo_kCaseValuesChanged});
    zo_CPasteCaseIconHandler handler(&mDocument, &mCollection);
    EXPECT_TRUE(edittest::Command(handler, kPasteIcon));

    const zan_CIcon icon = mCollection.GetAppearances().GetCaseIcon(1);
    EXPECT_EQ(icon.GetRep()->mId, 65537u);
    EXPECT_EQ(icon.GetPixelSize(), 32);
    // Compares the representations themselves: both cases share one icon, not two equal copies,
    // and the paste uses up a single id.
    EXPECT_EQ(mCollection.GetAppearances().GetCaseIcon(3).GetRep(), icon.GetRep());
    EXPECT_EQ(mCollection.GetAppearances().GetCaseIcon(2).GetRep(), before.GetRep());
    // Pasting also sets the drawn size to the icon's side, replacing the 40 by 30 given above.
    EXPECT_EQ(mCollection.GetAppearances().GetCasePictureSize(1), zan_SPoint(32, 32));
    ASSERT_EQ(recorder.mEntries.size(), 2u);
    // Each selected case is reported by itself with a count of 1, and both notices fall inside the
    // bracket.
    for (const auto& entry : recorder.mEntries) {
        EXPECT_TRUE(entry.mInBracket);
        EXPECT_EQ(entry.mCount, 1);
    }
    // White around the red picture, clear outside its rectangle.
    std::int32_t width = 0;
    std::int32_t height = 0;
    zan_win_UHandles::GetIconHandleSize(icon.GetHandle(), width, height);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    // Point (16, 16) lies inside the picture's rectangle and (2, 2) outside it.
    EXPECT_EQ(icon.GetHandle()->pixelColor(16, 16), QColor(255, 0, 0));
    EXPECT_EQ(icon.GetHandle()->pixelColor(2, 2).alpha(), 0);

    EXPECT_EQ(UndoText(), "&Undo Paste Case Icon");
    mDocument.mHistory.Undo();
    EXPECT_EQ(mCollection.GetAppearances().GetCaseIcon(1).GetRep()->mId, before.GetRep()->mId);
    EXPECT_EQ(mCollection.GetAppearances().GetCaseIcon(3).GetRep()->mId, before.GetRep()->mId);
    // The drawn size has to be stored apart from the icon, since 40 by 30 could not be worked out
    // from it.
    EXPECT_EQ(mCollection.GetAppearances().GetCasePictureSize(1), zan_SPoint(40, 30));
    EXPECT_EQ(mCollection.GetAppearances().GetCasePictureSize(3), sizeBefore);
    mDocument.mHistory.Redo();
    // Redo brings back the very same representation; building the icon anew would take another id.
    EXPECT_EQ(mCollection.GetAppearances().GetCaseIcon(3).GetRep(), icon.GetRep());
    EXPECT_EQ(mCollection.GetAppearances().GetCasePictureSize(1), zan_SPoint(32, 32));
}

// Ids count up per document: the second paste into the first collection gets 65538, while the
// first paste into the other still gets 65537.
TEST_F(PasteCaseIcon, EachPasteTakesTheNextIdOfItsDocument) {
    mClipboard.Set(zan_kBitmapFormat, Png(16, 16));
    mCollection.SetCasesSelected(0, true, 1);
    mOther.SetCasesSelected(0, true, 1);
    zo_CPasteCaseIconHandler handler(&mDocument, &mCollection);
    zo_CPasteCaseIconHandler other(&mDocument, &mOther);
    ASSERT_TRUE(handler.PasteIcon());
    EXPECT_EQ(mCollection.GetAppearances().GetCaseIcon(0).GetRep()->mId, 65537u);
    EXPECT_EQ(mCollection.GetAppearances().GetCaseIcon(0).GetPixelSize(), 16);
    ASSERT_TRUE(handler.PasteIcon());
    EXPECT_EQ(mCollection.GetAppearances().GetCaseIcon(0).GetRep()->mId, 65538u);
    ASSERT_TRUE(other.PasteIcon());
    EXPECT_EQ(mOther.GetAppearances().GetCaseIcon(0).GetRep()->mId, 65537u);
}

TEST_F(PasteCaseIcon, TheItemNeedsSelectedCasesAndAPictureAndIgnoresTheLock) {
    edittest::CMenu menu({kPasteIcon});
    zo_CPasteCaseIconHandler handler(&mDocument, &mCollection);
    mClipboard.Set(zan_kBitmapFormat, Png(20, 20));
    // A picture is on the clipboard but no case is selected, so the item stays grey.
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kPasteIcon));
    mCollection.SetCasesSelected(0, true, 1);
    // Locking here shows that a locked collection does not grey this item, unlike the number
    // format item.
    mCollection.SetLocked(true);
    menu.Update(handler);
    EXPECT_TRUE(menu.IsEnabled(kPasteIcon));
    // The bitmap has to go first, or it would still be there beside the text and keep the item
    // enabled.
    mClipboard.mItems.clear();
    mClipboard.Set(zan_kTextFormat, "text");
    menu.Update(handler);
    EXPECT_FALSE(menu.IsEnabled(kPasteIcon));
    EXPECT_FALSE(edittest::Command(handler, kPasteIcon));

    // Bytes that are no image, and an image too large, paste nothing.
    for (const std::string& bytes : {std::string("not an image"), Png(8193, 1)}) {
        mClipboard.Set(zan_kBitmapFormat, bytes);
        EXPECT_FALSE(handler.PasteIcon());
    }
    EXPECT_FALSE(mDocument.mHistory.CanUndo());

    // Nor does a picture item that does not read (another program's bytes under its type); a bitmap
    // beside it is taken.
    {
        CReceivedClipboard received;
        // These bytes do not read as a picture, so the paste fails and leaves no step on the undo
        // history.
        received.Set(zan_kPictureFormat, std::string(300, '\x5a'));
        EXPECT_FALSE(handler.PasteIcon());
        EXPECT_FALSE(mDocument.mHistory.CanUndo());
        // The unreadable picture item is still present, so success here means the handler went on
        // to the bitmap after the first format failed.
        received.Set(zan_kBitmapFormat, Png(20, 20));
        EXPECT_TRUE(handler.PasteIcon());
        EXPECT_TRUE(mDocument.mHistory.CanUndo());
    }
    // The inner clipboard has gone out of scope, so the fixture's own, which outlives the test
    // body, is made the platform again.
    zan_SetInterchangePlatform(&mClipboard);
}

TEST(NamedCaseIcons, EveryNameAFormulaCanGiveDrawsItsOwnPicture) {
    // The names of string list 1280 with an icon (commaIcon has none), each a picture of its own.
    zo_CIconRegistry& registry = zo_CIconRegistry::Instance();
    std::vector<std::string> names;
    registry.ForEachIconName([&](const zan_CString& iName) { names.push_back(iName.ToStdString()); });
    EXPECT_EQ(names.size(), 59u);
    // Holds the encoded pictures; two names with the same picture collapse into one entry, making
    // the set smaller than the list of names.
    std::set<std::string> pictures;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        zan_CIcon icon;
        ASSERT_TRUE(registry.GetIconByName(zan_CString(name), icon));
        EXPECT_TRUE(icon.IsValid()) << "no picture";
        // The expectation above does not stop the test, so the handle needs this guard before it
        // is dereferenced.
        if (icon.IsValid()) {
            const QImage& image = *icon.GetHandle();
            EXPECT_FALSE(image.isNull());
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // QImage has no ordering to serve as a set key, so the encoded bytes stand in for the
            // picture.
            image.save(&buffer, "PNG");
            pictures.insert(bytes.toStdString());
        }
    }
    EXPECT_EQ(pictures.size(), names.size()) << "two names share a picture";
}

TEST_F(PasteCaseIcon, AnImageFormulaNamingAnIconGivesEveryCaseThatIcon) {
    zo_CCollectionAppearances& appearances = mCollection.GetAppearances();
    zo_CAttributeReference image;
    ASSERT_TRUE(appearances.FindPictureImage(image));
    // The formula sits on the image attribute and is not a paste, so it applies to all cases
    // without a selection.
    mCollection.SetAttributeFormula(image, coltest::Formula("birdIcon"));
    zan_CIcon bird;
    ASSERT_TRUE(zo_CIconRegistry::Instance().GetIconByName(zan_CString("birdIcon"), bird));
    ASSERT_TRUE(bird.IsValid());
    for (std::int32_t i = 0; i < mCollection.GetCaseCount(); ++i) {
        SCOPED_TRACE(i);
        const zan_CIcon shown = appearances.GetCaseIcon(i);
        ASSERT_TRUE(shown.IsValid());
        // Dereferencing compares the pixels; comparing the handles would only ask whether the
        // image object is shared.
        EXPECT_EQ(*shown.GetHandle(), *bird.GetHandle()) << "the bird, not the default ball";
    }
}
