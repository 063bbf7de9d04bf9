// Tests of the origins: stored forms, the archiver, icons, names and the undoable change of origin.
#include "OriginsTestSupport.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/collections/zo_CDefaultCollectionOrigin.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/origins/import/zo_UFileImport.h"
#include "app/origins/zo_CChangeCollOriginCmd.h"
#include "app/origins/zo_CInternetImportOrigin.h"
#include "app/origins/zo_CTextFileImportOrigin.h"
#include "app/shell/zo_UImportFiles.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/graphics/zan_CIcon.h"
#include "platform/zan_CUrl.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Stored(const zo_CCollectionOrigin& iOrigin) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    zo_CCollectionOriginArchiver::Get().WriteOrigin(stream, iOrigin);
    EXPECT_EQ(static_cast<std::int32_t>(sink.GetBytes().size()),
              zo_CCollectionOriginArchiver::Get().OriginSize(iOrigin));
    return sink.GetBytes();
}

std::unique_ptr<zo_CCollectionOrigin> Restore(const Bytes& iBytes) {
    zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    zan_CReadStream stream(sink, true);
    return zo_CCollectionOriginArchiver::Get().ReadOrigin(stream);
}

/// The head of a two-level origin record: archive id, word 0, level count 2, 'ClOr' 1 byte, then the
/// second level's code and its 16-bit size.
Bytes Head(const char* iCode, std::uint16_t iSize) {
    Bytes bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(iCode[i]));
    bytes.insert(bytes.end(), {0, 0, 0, 2, 'C', 'l', 'O', 'r', 0, 1});
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(iCode[i]));
    bytes.push_back(static_cast<std::uint8_t>(iSize >> 8));
    bytes.push_back(static_cast<std::uint8_t>(iSize & 0xFF));
    return bytes;
}

class OriginsTest : public origintest::CImportTest {};

TEST_F(OriginsTest, TextFileAndInternetOriginsHaveTheirStoredForm) {
    zo_CTextFileImportOrigin file(nullptr, zan_CFileSpec("/d/h.txt"));
    file.SetReplaceCases(false);
    Bytes expected = Head("TFOr", 9);
    expected.insert(expected.end(), {0x00, 8, '/', 'd', '/', 'h', '.', 't', 'x', 't'});
    EXPECT_EQ(Stored(file), expected);
    auto back = Restore(expected);
    auto* read = dynamic_cast<zo_CTextFileImportOrigin*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFileSpec().GetPathText(), zan_CString("/d/h.txt"));
    EXPECT_FALSE(read->GetReplaceCases());

    // From 127 bytes on, the path is stored with the byte 127 and a 32-bit length.
    const std::string longPath = "/" + std::string(130, 'p');
    const Bytes stored = Stored(zo_CTextFileImportOrigin(nullptr, zan_CFileSpec(longPath.c_str())));
    Bytes longHead = Head("TFOr", 136);
    longHead.insert(longHead.end(), {0x01, 127, 0, 0, 0, 131});
    ASSERT_GT(stored.size(), longHead.size());
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(longHead.size())), longHead);
    auto longBack = Restore(stored);
    EXPECT_EQ(dynamic_cast<zo_CTextFileImportOrigin&>(*longBack).GetFileSpec().GetPathText().ToStdString(), longPath);

    // A location is stored as its text, never with a user or password; an invalid one as an empty text.
    zo_CInternetImportOrigin internet(nullptr, zan_CUrl(zan_CString("http://ann:secret@Example.org/a.txt")));
    const Bytes net = Stored(internet);
    const std::string text(net.begin() + 22, net.end());
    EXPECT_EQ(text, "http://example.org/a.txt");
    EXPECT_EQ(net[21], text.size());
    EXPECT_EQ(Stored(zo_CInternetImportOrigin(nullptr, zan_CUrl(zan_CString("file:///etc/passwd")))),
              [] {
                  Bytes empty = Head("InOr", 1);
                  empty.insert(empty.end(), {0x01, 0x00});
                  return empty;
              }());
    auto netBack = Restore(net);
    auto& url = dynamic_cast<zo_CInternetImportOrigin&>(*netBack).GetUrl();
    EXPECT_TRUE(url.IsValid());
    EXPECT_EQ(url.GetText().ToStdString(), "http://example.org/a.txt");
    zan_CString title;
    netBack->GetPanelTitle(3, title);
    EXPECT_EQ(title.ToStdString(), "Import URL");
    EXPECT_EQ(netBack->GetPanelCount(), 1);
    read->GetPanelTitle(0, title);
    EXPECT_EQ(title.ToStdString(), "Import File");

    // A document whose location carries credentials loses them on reading.
    Bytes withUser = Head("InOr", 30);
    const std::string stolen = "ftp://bob:pw@files.example.org";
    withUser.push_back(0x01);
    withUser.push_back(static_cast<std::uint8_t>(stolen.size()));
    withUser.insert(withUser.end(), stolen.begin(), stolen.end());
    withUser[withUser.size() - stolen.size() - 3] = static_cast<std::uint8_t>(stolen.size() + 1);
    auto cleaned = Restore(withUser);
    EXPECT_EQ(dynamic_cast<zo_CInternetImportOrigin&>(*cleaned).GetUrl().GetText().ToStdString(),
              "ftp://files.example.org/");
}

TEST_F(OriginsTest, MalformedRecordsAreFormatErrorsAndUnknownKindsOpenAsDefaultOrigins) {
    Bytes nul = Head("TFOr", 4);
    nul.insert(nul.end(), {0x01, 3, 'a', 0, 'b'});
    EXPECT_THROW((void)Restore(nul), zan_XFormatError);
    // A string length far beyond the bytes that follow.
    Bytes huge = Head("InOr", 10);
    huge.insert(huge.end(), {0x01, 127, 0x7F, 0xFF, 0xFF, 0xF0, 'h', 't', 't', 'p'});
    EXPECT_THROW((void)Restore(huge), std::exception);

    Bytes unknown = Head("Zzzz", 0);
    unknown.push_back(0x00);
    auto origin = Restore(unknown);
    ASSERT_NE(dynamic_cast<zo_CDefaultCollectionOrigin*>(origin.get()), nullptr);
    EXPECT_FALSE(origin->GetReplaceCases());
    zan_CString text;
    origin->GetRunButtonText(text);
    EXPECT_EQ(text.ToStdString(), "Rerandomize");
}

TEST_F(OriginsTest, TheLinkedProgramRegistersEveryOriginKind) {
    const zo_CCollectionOriginArchiver& archiver = zo_CCollectionOriginArchiver::Get();
    for (const std::uint32_t code : {zan_FourCC("DCOr"), zan_FourCC("TFOr"), zan_FourCC("InOr")})
        EXPECT_TRUE(archiver.IsRegistered(code)) << code;
    EXPECT_TRUE(archiver.IsRegistered(zo_CCollectionOriginArchiver::kFallbackID));
}

TEST_F(OriginsTest, BoxIconsFollowTheCasesAndImportOriginsKeepTheBaseIcons) {
    zo_CCollection collection(1);
    zo_CTextFileImportOrigin origin(&collection, zan_CFileSpec("/x.txt"));
    zan_CIcon icon;
    origin.GetCollectionIcon(icon);
    EXPECT_EQ(icon.GetRep(), zo_CIconRegistry::Instance().GetIcon(257, 0).GetRep());
    collection.AppendCases(1);
    origin.GetCollectionIcon(icon);
    EXPECT_EQ(icon.GetRep(), zo_CIconRegistry::Instance().GetIcon(258, 0).GetRep());
    origin.GetCaseIcon(icon);
    EXPECT_EQ(icon.GetRep(), zo_CIconRegistry::Instance().GetDefaultIcon().GetRep());
    EXPECT_FALSE(origin.IsDerived());
    EXPECT_FALSE(origin.IsReservedFlag());
    EXPECT_TRUE(origin.HasPanels());
    EXPECT_FALSE(zo_CDefaultCollectionOrigin(nullptr).HasPanels());
}

TEST_F(OriginsTest, NamesComeFromTheFileName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/data/heights.txt", "heights"}, {"heights", "heights"},     {"/a.b/list", "list"},
        {"notes.tab.txt", "notes.tab"},   {"/d/.hidden", ""},         {"/d/x.", "x"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(zo_GetFileBaseName(zan_CString(path)).ToStdString(), name) << path;
}

TEST_F(OriginsTest, ImportEndings) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"/d/a.TXT", true},       {"/d/a.Html", true},  {"/d/a.dat", true},     {"/d/a.csv", true},
        {"/d/a.TSV", true},       {"/d/a.htm", true},   {"/d/noext", false},    {"/d/a.txt.bak", false},
        {"/d.txt/file", false},   {"", false},          {"/d/a.url", false},
    };
    for (const auto& [path, accepted] : cases)
        EXPECT_EQ(zo_IsImportFileName(zan_CFileSpec(path.c_str())), accepted) << path;
    EXPECT_TRUE(zo_IsUrlFileName(zan_CFileSpec("/d/link.URL")));
}

/// Counts 'COch' from a content.
class CChangeCounter : public zan_MReceiver {
public:
    explicit CChangeCounter(zo_CCollectionContent& ioContent) { ListenTo(&ioContent, zo_kOriginChanged); }
    ~CChangeCounter() override { StopListeningToAllNotifiers(); }
    void ReceiveNotification(zan_CNotification&) override { ++mCount; }
    int mCount = 0;
};

class COwner : public zan_MCommandOwner {
public:
    [[nodiscard]] zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

TEST_F(OriginsTest, ChangeOfOriginUndoesToThePreviousOriginAndRedoesTheSameObject) {
    COwner owner;
    zo_CCollectionContent content(1);
    CChangeCounter changes(content);
    zo_CCollectionOrigin* before = &content.GetOrigin();
    auto origin = std::make_unique<zo_CTextFileImportOrigin>(nullptr, zan_CFileSpec("/data/h.txt"));
    zo_CTextFileImportOrigin* installed = origin.get();
    ASSERT_TRUE((new zo_CChangeCollOriginCmd(&owner, content, std::move(origin)))->Post(true));
    EXPECT_EQ(&content.GetOrigin(), installed);
    EXPECT_EQ(installed->GetCollection(), &content.GetCollection());
    EXPECT_EQ(changes.mCount, 1);
    zan_CString undo;
    zan_CString redo;
    owner.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(undo.ToStdString(), "&Undo Change of Origin");

    owner.mHistory.Undo();
    EXPECT_EQ(&content.GetOrigin(), before);
    EXPECT_EQ(changes.mCount, 2);
    owner.mHistory.GetMenuTexts(undo, redo);
    EXPECT_EQ(redo.ToStdString(), "&Redo Change of Origin");
    owner.mHistory.Redo();
    ASSERT_EQ(&content.GetOrigin(), installed);
    EXPECT_EQ(installed->GetFileSpec().GetPathText().ToStdString(), "/data/h.txt");

    // An undone command that is dropped deletes the origin it holds, not the content's (ASan watches).
    owner.mHistory.Undo();
    owner.mHistory.DisposeAll();
    EXPECT_EQ(&content.GetOrigin(), before);
}

} // namespace
