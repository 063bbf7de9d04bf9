// Text dropped on the document page becomes a new collection in one undo step, through real Qt events.
#include "OriginsTestSupport.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "framework/core/zan_CUndoHistory.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

// Works on a bare document and view without the program's windows. Text goes in through drag
// events sent to the view, and the result is read from the document's components and its undo
// history. Drops within one test add up in the same document.
class DropImportTest : public origintest::CImportTest {
protected:
    void SetUp() override {
        origintest::CImportTest::SetUp();
        // The view gets a size of its own, so that drop points such as (300, 200) lie inside it.
        mView.resize(600, 400);
        mView.OnInitialUpdate(mDocument);
    }
    // Sends the enter and then the drop, as Qt does, with one data object that must outlive both
    // events because they only point to it. True means that both were accepted, not that anything
    // was imported: text without data is accepted too.
    bool Drop(const std::string& iText, QPoint iPoint) {
        QMimeData data;
        data.setText(QString::fromUtf8(iText.data(), static_cast<int>(iText.size())));
        QDragEnterEvent enter(iPoint, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mView, &enter);
        QDropEvent drop(QPointF(iPoint), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mView, &drop);
        return enter.isAccepted() && drop.isAccepted();
    }
    // Walks the document's components from the first, so 0 is the oldest one here. Gives null past
    // the end, for a component of another kind and for one without content.
    zo_CCollection* Collection(int32_t iIndex) {
        zan_CComponent* at = mDocument.FirstComponent();
        for (int32_t i = 0; i < iIndex && at != nullptr; ++i)
            at = mDocument.NextComponent(*at);
        auto* component = dynamic_cast<zo_CCollectionComponent*>(at);
        return component != nullptr && component->GetCollectionContent() != nullptr
                   ? &component->GetCollectionContent()->GetCollection()
                   : nullptr;
    }

    // The document is declared before the view that is given it, so it is destroyed after the
    // view.
    CLoomfieldDoc mDocument;
    CLoomfieldView mView;
};

} // namespace

TEST_F(DropImportTest, CsvAndHtmlTablesBecomeCollectionsUndoneInOneStep) {
    ASSERT_TRUE(Drop("Name,Age\r\nAnn,12\r\nBob,15\r\n", QPoint(80, 60)));
    ASSERT_EQ(mDocument.GetComponentCount(), 1);
    zo_CCollection* csv = Collection(0);
    ASSERT_NE(csv, nullptr);
    EXPECT_EQ(origintest::Names(*csv), (NameList{"Name", "Age"}));
    EXPECT_EQ(origintest::Rows(*csv), (Table{{"Ann", "12"}, {"Bob", "15"}}));

    // The caption becomes the collection's name and the header cells become attribute names, which
    // leaves one case.
    ASSERT_TRUE(Drop("<table><caption>Heights</caption><tr><th>Who</th><th>cm</th></tr>"
                     "<tr><td>Ann</td><td>150</td></tr></table>",
                     QPoint(300, 200)));
    ASSERT_EQ(mDocument.GetComponentCount(), 2);
    zo_CCollection* html = Collection(1);
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(origintest::Rows(*html), (Table{{"Ann", "150"}}));
    zan_CString name;
    html->GetName(name);
    EXPECT_EQ(name.ToStdString(), "Heights");

    zan_CString undo;
    zan_CString redo;
    mDocument.GetUndoHistory()->GetMenuTexts(undo, redo);
    // Each undo takes back one whole drop, the later one first: two components, then one, then
    // none.
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 1);
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    // A single redo brings back only the earlier drop, the comma-delimited one.
    mDocument.GetUndoHistory()->Redo();
    ASSERT_EQ(mDocument.GetComponentCount(), 1);
    // The collection is looked up anew after the redo instead of going on with the pointer taken
    // before the undo.
    ASSERT_NE(Collection(0), nullptr);
    EXPECT_EQ(origintest::Rows(*Collection(0)), (Table{{"Ann", "12"}, {"Bob", "15"}}));
}

TEST_F(DropImportTest, UnimportableTextLeavesNothing) {
    EXPECT_TRUE(Drop("\n\n\t\n", QPoint(80, 60)));
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
}
