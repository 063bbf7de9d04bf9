// Cases between a case table in the running program and a spreadsheet, and an attribute between two
// tables, through the system clipboard, the mouse and the keyboard: Ctrl+C puts text another program
// reads, Ctrl+V takes a spreadsheet's block or a copied attribute, Ctrl+Z undoes.
#include "OriginsTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_UAttributeScrap.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;

constexpr std::uint32_t kInsertCollection = 38952;
constexpr std::uint32_t kInsertCaseTable = 38953;
constexpr std::uint32_t kPaste = 57637;

/// Clipboard data of another program that counts the requests it answers, each a round trip to that
/// program through the window system; an owner that hangs keeps every request waiting.
class CountingClipboardData : public QMimeData {
public:
    struct SRequests {
        int formats = 0;
        int fetches = 0;
    };
    /// The counts are shared: the clipboard keeps the data after the test.
    CountingClipboardData(QStringList iFormats, QByteArray iBytes, std::shared_ptr<SRequests> iRequests)
        : mFormats(std::move(iFormats)), mBytes(std::move(iBytes)), mRequests(std::move(iRequests)) {}
    QStringList formats() const override {
        ++mRequests->formats;
        return mFormats;
    }
    bool hasFormat(const QString& iFormat) const override {
        ++mRequests->formats;
        return mFormats.contains(iFormat);
    }

protected:
    QVariant retrieveData(const QString& iFormat, QMetaType /*iType*/) const override {
        ++mRequests->fetches;
        return mFormats.contains(iFormat) ? QVariant(mBytes) : QVariant();
    }

private:
    QStringList mFormats;
    QByteArray mBytes;
    std::shared_ptr<SRequests> mRequests;
};

class CaseTableClipboard : public origintest::CImportTest {
protected:
    void SetUp() override {
        origintest::CImportTest::SetUp();
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mApp.GetMainFrame()->activateWindow();
        QCoreApplication::processEvents();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        mView = mChild->GetView();
    }
    /// A new collection and a case table of it, the table the current frame.
    zo_CCollection* CollectionWithTable(double iLeft, zo_CTableFrame** oTable = nullptr) {
        cdc_COverlapFrameContainer& frames = mView->GetFrames();
        EXPECT_TRUE(mChild->DoCommand(kInsertCollection));
        auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames().back().get());
        if (collectionFrame == nullptr)
            return nullptr;
        collectionFrame->SetLocation(zan_SPoint(iLeft, 300));
        EXPECT_TRUE(mChild->DoCommand(kInsertCaseTable));
        auto* table = dynamic_cast<zo_CTableFrame*>(frames.GetFrames().back().get());
        if (table == nullptr)
            return nullptr;
        table->SetLocation(zan_SPoint(iLeft, 20));
        frames.SetCurrentFrame(table);
        if (oTable != nullptr)
            *oTable = table;
        return collectionFrame->GetCollection();
    }
    /// A click of the mouse on the centre of the column's header cell.
    void ClickHeader(zo_CTableFrame& ioTable, std::int32_t iColumn) {
        mView->repaint();
        QCoreApplication::processEvents();
        auto* tableView = dynamic_cast<zo_CCaseTableView*>(ioTable.GetTableView());
        ASSERT_NE(tableView, nullptr);
        zo_CCaseTableColHeaderView& header = *tableView->GetColumnHeaderView();
        const zan_SRect cell = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, 0));
        zan_SPoint centre((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        header.LocalToWindow(centre);
        const QPoint at(static_cast<int>(centre.h), static_cast<int>(centre.v));
        const auto send = [this, at](QEvent::Type iType, Qt::MouseButtons iHeld) {
            QMouseEvent event(iType, QPointF(at), QPointF(mView->mapToGlobal(at)), Qt::LeftButton, iHeld,
                              Qt::NoModifier);
            QApplication::sendEvent(mView, &event);
        };
        // The release arrives while the press tracks the mouse in its own loop.
        QTimer::singleShot(0, mView, [send] { send(QEvent::MouseButtonRelease, {}); });
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    /// Whether the main window's menu update enables the item.
    bool UpdateEnables(std::uint32_t iId) {
        zan_CMenuBar& bar = *mApp.GetMenuBar();
        bar.EnableItem(iId, false);
        mApp.GetMainFrame()->UpdateMenus();
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        return menu != nullptr && menu->IsItemEnabled(position);
    }
    /// Presses the keys in the program's window as the user does, shortcuts and all.
    void Press(Qt::Key iKey) {
        QTest::keyClick(mView, iKey, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
    CLoomfieldView* mView = nullptr;
};

std::vector<std::string> UserNames(zo_CCaseDataNode& ioCases) {
    std::vector<std::string> names;
    for (const std::string& name : origintest::Names(ioCases))
        if (name != "Comment")
            names.push_back(name);
    return names;
}

void SetText(zo_CCollection& ioCollection, std::int32_t iCase, const char* iAttribute, const char* iText) {
    zo_CAttributeReference attribute;
    if (!ioCollection.FindAttribute(zan_CString(iAttribute), attribute, true))
        ioCollection.AddAttribute(attribute, zan_CString(iAttribute), 0);
    zo_CAttributeValue value;
    if (iText != nullptr)
        value.SetText(zan_CString(iText));
    ioCollection.SetCaseValue(iCase, attribute, value);
}

} // namespace

TEST_F(CaseTableClipboard, CopiedCasesAreTheirValuesAsTextAndPasteBackWholeInAnotherTable) {
    ASSERT_EQ(QApplication::activeWindow(), mApp.GetMainFrame());
    zo_CCollection* people = CollectionWithTable(20);
    ASSERT_NE(people, nullptr);
    coltest::AddNumbers(*people, "height", {150, 160, 170, 180});
    const char* names[] = {"Al", "Zo\xC3\xAB", "S\xC3\xA3o Paulo", "Di"};
    const char* notes[] = {"a", nullptr, "x\ty", "say \"hi\" now"};
    for (std::int32_t i = 0; i < 4; ++i) {
        SetText(*people, i, "name", names[i]);
        SetText(*people, i, "note", notes[i]);
    }
    zo_CAttributeReference height;
    ASSERT_TRUE(people->FindAttribute(zan_CString("height"), height, true));
    people->SetCaseValue(2, height, zo_CAttributeValue());
    people->SetCasesSelected(1, true, 3);

    QApplication::clipboard()->clear();
    Press(Qt::Key_C);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    ASSERT_TRUE(mime->hasText());
    EXPECT_TRUE(mime->hasFormat(QString::fromStdString(zan_FourCCToClipFormat(zan_FourCC("DCol")))));
    // Another program takes the text/plain form, UTF-8: each value as it is, nothing quoted.
    const QByteArray plain = mime->data(QStringLiteral("text/plain"));
    const std::string text(plain.constData(), static_cast<std::size_t>(plain.size()));
    EXPECT_EQ(text, "160\tZo\xC3\xAB\t\r\n\tS\xC3\xA3o Paulo\tx\ty\r\n180\tDi\tsay \"hi\" now\r\n");
    EXPECT_EQ(people->GetCaseCount(), 4) << "copying changes nothing";

    // Another table takes the cases themselves, the value with a tab whole.
    zo_CCollection* copy = CollectionWithTable(400);
    ASSERT_NE(copy, nullptr);
    Press(Qt::Key_V);
    EXPECT_EQ(origintest::Rows(*copy), (Table{{"160", "Zo\xC3\xAB", ""},
                                              {"", "S\xC3\xA3o Paulo", "x\ty"},
                                              {"180", "Di", "say \"hi\" now"}}));
}

TEST_F(CaseTableClipboard, ASpreadsheetBlockPastesIntoAnEmptyTableAndUndoes) {
    ASSERT_EQ(QApplication::activeWindow(), mApp.GetMainFrame());
    zo_CCollection* target = CollectionWithTable(300);
    ASSERT_NE(target, nullptr);
    // As a spreadsheet offers a block: LF line ends, quoted fields (one holding a tab, one doubled quotes),
    // empty cells, UTF-8, no line end after the last row.
    const std::string sheet = "City\tPop\tName\n"
                              "\"S\xC3\xA3o Paulo\"\t12.3\tZo\xC3\xAB\n"
                              "Lyon\t\t\"a\tb\"\n"
                              "\"say \"\"hi\"\"\"\t0.5\t";
    QApplication::clipboard()->setText(QString::fromUtf8(sheet.data(), static_cast<qsizetype>(sheet.size())));
    Press(Qt::Key_V);
    EXPECT_EQ(origintest::Names(*target), (std::vector<std::string>{"City", "Pop", "Name"}));
    EXPECT_EQ(
        origintest::Rows(*target),
        (Table{{"S\xC3\xA3o Paulo", "12.3", "Zo\xC3\xAB"}, {"Lyon", "", "a\tb"}, {"say \"hi\"", "0.5", ""}}));
    Press(Qt::Key_Z);
    EXPECT_EQ(target->GetCaseCount(), 0);
}

TEST_F(CaseTableClipboard, AnAttributeCopiedFromOneTablePastesBesideItsNamesakeInAnother) {
    ASSERT_EQ(QApplication::activeWindow(), mApp.GetMainFrame());
    zo_CTableFrame* fromTable = nullptr;
    zo_CCollection* from = CollectionWithTable(20, &fromTable);
    ASSERT_NE(from, nullptr);
    coltest::AddNumbers(*from, "height", {150, 160, 170});
    coltest::AddNumbers(*from, "weight", {50, 60, 70});
    zo_CTableFrame* toTable = nullptr;
    zo_CCollection* to = CollectionWithTable(400, &toTable);
    ASSERT_NE(to, nullptr);
    coltest::AddNumbers(*to, "Height", {1, 2});

    // A click on the height column's header selects it; Ctrl+C copies the attribute, for this program and
    // as text that starts with the names line.
    ClickHeader(*fromTable, 0);
    ASSERT_TRUE(fromTable->GetSharedLayout()->IsColumnSelected(0));
    Press(Qt::Key_C);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasFormat(QString::fromStdString(zan_FourCCToClipFormat(zo_kAttributesFormat))));
    EXPECT_EQ(mime->text().toStdString(), "height\r\n150\r\n160\r\n170\r\n");

    // In the other table, no column selected, Ctrl+V adds it beside its namesake under a name of its own,
    // with a case more for its third value; Ctrl+Z takes the attribute away and keeps the case.
    mView->GetFrames().SetCurrentFrame(toTable);
    Press(Qt::Key_V);
    EXPECT_EQ(UserNames(*to), (std::vector<std::string>{"Height", "height1"}));
    EXPECT_EQ(origintest::Rows(*to), (Table{{"1", "150"}, {"2", "160"}, {"", "170"}}));
    EXPECT_EQ(UserNames(*from), (std::vector<std::string>{"height", "weight"})) << "copying changes nothing";
    Press(Qt::Key_Z);
    EXPECT_EQ(UserNames(*to), (std::vector<std::string>{"Height"}));
    EXPECT_EQ(origintest::Rows(*to), (Table{{"1"}, {"2"}, {""}}));
}

TEST_F(CaseTableClipboard, AMenuUpdateOrAPasteAsksAnotherProgramsClipboardOnce) {
    ASSERT_EQ(QApplication::activeWindow(), mApp.GetMainFrame());
    zo_CCollection* target = CollectionWithTable(300);
    ASSERT_NE(target, nullptr);
    coltest::AddNumbers(*target, "x", {1, 2, 3});
    QCoreApplication::processEvents();

    // An owner that gives no answer: every handler of the Edit menu shares one request, which finds
    // nothing to fetch, and Paste stays off.
    const auto silent = std::make_shared<CountingClipboardData::SRequests>();
    QApplication::clipboard()->setMimeData(new CountingClipboardData({}, {}, silent));
    EXPECT_FALSE(UpdateEnables(kPaste));
    EXPECT_EQ(silent->formats, 1);
    EXPECT_FALSE(UpdateEnables(kPaste));
    EXPECT_EQ(silent->formats, 1) << "the answer is kept until the event loop turns";
    QCoreApplication::processEvents();
    Press(Qt::Key_V);
    EXPECT_EQ(silent->formats, 2)
        << "asked again once the loop turned, once for the shortcut and its command";
    EXPECT_EQ(silent->fetches, 0);
    EXPECT_EQ(target->GetCaseCount(), 3);

    // Another program's text, put there in the same turn, is asked for afresh and pastes as cases.
    const auto text = std::make_shared<CountingClipboardData::SRequests>();
    QApplication::clipboard()->setMimeData(
        new CountingClipboardData({QStringLiteral("text/plain")}, QByteArrayLiteral("x\n4\n5\n"), text));
    EXPECT_TRUE(UpdateEnables(kPaste));
    EXPECT_EQ(text->formats, 1);
    QCoreApplication::processEvents();
    Press(Qt::Key_V);
    EXPECT_EQ(text->formats, 2);
    EXPECT_EQ(origintest::Rows(*target), (Table{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}));
}
