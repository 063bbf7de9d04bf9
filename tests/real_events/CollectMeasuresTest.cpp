// Collections derived from the cars through the real window system: Analyze > Collect Measures on a
// collection with a measure, then a count typed into the inspector's "Collect Measures" panel and its button
// clicked; Analyze > Collect Measures on a summary table, then a drop on the table undone and redone;
// Analyze > Stack Attributes, then a value typed into the cars' case table; a measure dragged from the
// inspector onto an empty collection of another document and of its own.
#include "CLessonFixture.h"

#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/inspector/zo_CAttributeListView.h"
#include "app/collections/inspector/zo_CAttributeTableView.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionOrigin.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula/zo_CFormula.h"
#include "app/origins/derived/zo_CMeasuresPanelView.h"
#include "app/origins/derived/zo_CSimulationModel.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/text/zan_CTextButtonView.h"

#include <X11/keysym.h>

namespace {

constexpr std::uint32_t kCollectMeasures = 38994;
constexpr std::uint32_t kInspect = 38983;
constexpr std::uint32_t kStackAttributes = 38997;
constexpr std::uint32_t kTile = 57651;

/// The first view of the kind in the tree under `iView`.
template <class View> View* FindView(zan_CView* iView) {
    if (auto* found = dynamic_cast<View*>(iView))
        return found;
    if (auto* super = dynamic_cast<zan_CSuperView*>(iView))
        for (zan_CView* sub : super->GetSubViews())
            if (View* found = FindView<View>(sub))
                return found;
    return nullptr;
}

class CollectMeasures : public CLessonFixture {
protected:
    /// The collection frame other than the cars'; null while there is none.
    zo_CCollectionFrame* MeasuresFrame() {
        for (const auto& frame : mProgram->Frames().GetFrames())
            if (auto* collection = dynamic_cast<zo_CCollectionFrame*>(frame.get());
                collection != nullptr && collection->GetCollection() != mCars)
                return collection;
        return nullptr;
    }
    std::int64_t MeasureCount() {
        zo_CCollectionFrame* frame = MeasuresFrame();
        return frame != nullptr && frame->GetCollection() != nullptr ? frame->GetCollection()->GetCaseCount()
                                                                     : -1;
    }
    /// The empty collection frame of a document, made through its menu item with the document active.
    zo_CCollectionFrame* NewCollectionIn(zo_mfc_CChildFrame* iDocument) {
        const int before = OnMain([&] { return CountFrames<zo_CCollectionFrame>(iDocument); });
        mProgram->Input().Click(OnMain([&] {
            const QWidget* view = iDocument->GetView();
            return view->mapToGlobal(QPoint(view->width() - 60, view->height() - 60));
        }));
        if (!WaitUntil([&] { return mProgram->Child() == iDocument; }) ||
            !mProgram->Choose(menu_id::kNewCollection) ||
            !WaitUntil([&] { return CountFrames<zo_CCollectionFrame>(iDocument) == before + 1; }))
            return nullptr;
        return OnMain([&]() -> zo_CCollectionFrame* {
            for (const auto& frame : iDocument->GetView()->GetFrames().GetFrames())
                if (auto* collection = dynamic_cast<zo_CCollectionFrame*>(frame.get());
                    collection != nullptr && collection->GetCollection() != mCars)
                    return collection;
            return nullptr;
        });
    }
    /// The screen point of the name of the first measure on the inspector's Measures page.
    static QPoint FirstMeasurePoint() {
        return OnMain([] {
            zo_CInspectorTabView& tabs =
                *zo_CInspectorWindow::FindActiveInspector()->GetInspectorFrame()->GetTabView();
            tabs.SelectTab(zo_CInspectorTabView::kMeasures);
            const auto& page =
                *dynamic_cast<zo_CAttributeListView*>(tabs.GetPages().at(zo_CInspectorTabView::kMeasures));
            const zan_CTableView& body = *page.GetTableView();
            zan_SRect cell;
            body.GetCellBounds(zan_CTableCell(0, 0), cell);
            return CProgramUnderTest::Global(body, (cell.left + cell.right) / 2,
                                             (cell.top + cell.bottom) / 2);
        });
    }
    static std::string UndoText(zo_mfc_CChildFrame* iDocument) {
        zan_CString undo;
        zan_CString redo;
        OnMain([&] { iDocument->GetDocument().GetUndoHistory()->GetMenuTexts(undo, redo); });
        return undo.ToStdString();
    }
    /// Whether the frame's collection still has no cases and reads from nothing.
    static bool IsPlainAndEmpty(zo_CCollectionFrame& iFrame) {
        return OnMain([&] {
            return iFrame.GetCollection()->GetCaseCount() == 0 &&
                   !iFrame.GetContent()->GetOrigin().IsDerived();
        });
    }
    zo_CMeasuresPanelView* Panel() {
        zo_CInspectorWindow* inspector = zo_CInspectorWindow::FindActiveInspector();
        return inspector != nullptr ? FindView<zo_CMeasuresPanelView>(inspector->GetInspectorFrame())
                                    : nullptr;
    }
};

} // namespace

TEST_F(CollectMeasures, ATypedCountCollectsThatManyMeasures) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    // The measure: a collection attribute with the mean of mpg.
    OnMain([&] {
        zo_CComplexThing& thing = *mCars->GetThing();
        zo_CAttributeReference mean;
        thing.AddAttribute(mean, zan_CString("meanMpg"), 0);
        auto formula = std::make_unique<zo_CFormula>();
        formula->SetFromKeystrokes(zan_CString("mean(mpg)"));
        thing.SetAttributeFormula(mean, std::move(formula));
    });
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kCollectMeasures));
    ASSERT_TRUE(WaitUntil([&] { return MeasureCount() == 5; })) << OnMain([&] { return MeasureCount(); });

    input.Click(OnMain([&] { return Middle(*MeasuresFrame()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    ASSERT_TRUE(WaitUntil([&] { return Panel() != nullptr && Panel()->IsVisible(); }));
    CProgramUnderTest::Settle(300);
    // Without animation: the cases come at the end of the run, at once.
    input.Click(OnMain([&] { return Middle(*Panel()->GetAnimationBox()); }));
    ASSERT_TRUE(WaitUntil([&] { return !Panel()->GetSimulationModel().GetAnimate(); }));
    const QPoint field = OnMain([&] { return Middle(*Panel()->GetCountField()->GetSubViews().front()); });
    input.DoubleClick(field);
    input.Key(XK_a, CXTestInjector::kControl);
    input.Type("100");
    CProgramUnderTest::Settle(100);
    input.Click(OnMain([&] { return Middle(*Panel()->GetRunButton()); }));
    EXPECT_TRUE(WaitUntil([&] { return MeasureCount() == 100; }, std::chrono::milliseconds(20000)))
        << OnMain([&] { return MeasureCount(); });
    EXPECT_FALSE(CProgramUnderTest::HasModal());
    zan_CString shown;
    OnMain([&] { Panel()->GetCountField()->GetText(shown); });
    EXPECT_EQ(shown.ToStdString(), "100");
}

TEST_F(CollectMeasures, AValueTypedInTheSourcesCaseTableIsStackedAtOnce) {
    // The stacked collection kept the old value: a typed value changed the cars outside a batch, and a
    // derived collection runs again only when a batch of its source's changes ends.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kStackAttributes));
    ASSERT_TRUE(WaitUntil([&] { return MeasureCount() > 32; })) << OnMain([&] { return MeasureCount(); });
    // The value stacked for the first car's mpg: the first case of the group "mpg".
    const auto stackedMpg = [&] {
        return OnMain([&] {
            zo_CCollection& stacked = *MeasuresFrame()->GetCollection();
            zo_CAttributeReference group;
            zo_CAttributeReference value;
            if (!stacked.FindAttribute(zan_CString("Group"), group, false) ||
                !stacked.FindAttribute(zan_CString("Value"), value, false))
                return -1.0;
            for (std::int32_t i = 0; i < stacked.GetCaseCount(); ++i) {
                zo_CAttributeValue name;
                stacked.GetCaseValue(i, group, name);
                zan_CString text;
                name.GetText(text);
                if (text.ToStdString() == "mpg")
                    return stacked.GetCaseDouble(i, value);
            }
            return -1.0;
        });
    };
    ASSERT_EQ(stackedMpg(), 21.0);
    ASSERT_NO_FATAL_FAILURE(RetypeCell("mpg", 0, "31"));
    EXPECT_TRUE(WaitUntil([&] { return stackedMpg() == 31.0; })) << stackedMpg();
    mProgram->Input().Key(XK_Escape);
    mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(1300, 800); }));
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return stackedMpg() == 21.0; })) << stackedMpg();
}

TEST_F(CollectMeasures, TheCellsOfASummaryTableFollowItThroughUndoAndRedo) {
    // The undo of a drop on the table left its cells collection with one empty case: an undo reads the
    // table back and makes its cells again, and nothing told the collection.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return OnMain([&] { return summary->GetModel()->GetRowCount(); }) == 32; }));
    mProgram->Input().Click(OnMain([&] { return Middle(*summary); }));
    ASSERT_TRUE(mProgram->Choose(kCollectMeasures));
    ASSERT_TRUE(WaitUntil([&] { return MeasureCount() == 32; })) << OnMain([&] { return MeasureCount(); });

    // "cyl" across: one column of its means, so still 32 cells.
    const auto across = [&] { return OnMain([&] { return summary->GetModel()->HasAttributes(0); }); };
    DragColumnTo("cyl", OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil(across));
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    ASSERT_TRUE(WaitUntil([&] { return !across(); }));
    EXPECT_TRUE(WaitUntil([&] { return MeasureCount() == 32; })) << OnMain([&] { return MeasureCount(); });
    ASSERT_TRUE(mProgram->Choose(menu_id::kRedo));
    ASSERT_TRUE(WaitUntil(across));
    EXPECT_TRUE(WaitUntil([&] { return MeasureCount() == 32; })) << OnMain([&] { return MeasureCount(); });
}

TEST_F(CollectMeasures, AMeasureDroppedOnAnotherDocumentsCollectionIsRefusedAndCollectedInItsOwn) {
    // The other document's empty collection became the measures of the cars: a collection reading from a
    // component of another document, which nothing there could follow.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    OnMain([&] {
        zo_CComplexThing& thing = *mCars->GetThing();
        zo_CAttributeReference mean;
        thing.AddAttribute(mean, zan_CString("m"), 0);
        auto formula = std::make_unique<zo_CFormula>();
        formula->SetFromKeystrokes(zan_CString("mean(mpg)"));
        thing.SetAttributeFormula(mean, std::move(formula));
    });
    zo_mfc_CChildFrame* const first = mProgram->Child();
    ASSERT_NE(first, nullptr);
    CXTestInjector& input = mProgram->Input();
    input.Key(XK_n, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() != nullptr && mProgram->Child() != first; }));
    zo_mfc_CChildFrame* const second = mProgram->Child();
    ASSERT_TRUE(mProgram->Choose(kTile));
    CProgramUnderTest::Settle(400);
    zo_CCollectionFrame* elsewhere = NewCollectionIn(second);
    ASSERT_NE(elsewhere, nullptr);
    const std::string undoElsewhere = UndoText(second);
    zo_CCollectionFrame* own = NewCollectionIn(first);
    ASSERT_NE(own, nullptr);

    const QPoint cars = OnMain([&] {
        for (const auto& frame : first->GetView()->GetFrames().GetFrames())
            if (auto* collection = dynamic_cast<zo_CCollectionFrame*>(frame.get());
                collection != nullptr && collection->GetCollection() == mCars)
                return Middle(*collection);
        return QPoint();
    });
    input.Click(cars);
    ASSERT_TRUE(mProgram->Choose(kInspect));
    ASSERT_TRUE(WaitUntil([&] { return zo_CInspectorWindow::FindActiveInspector() != nullptr; }));
    CProgramUnderTest::Settle(300);
    input.Drag(FirstMeasurePoint(), OnMain([&] { return Middle(*elsewhere); }));
    CProgramUnderTest::Settle(600);
    EXPECT_FALSE(CProgramUnderTest::HasModal());
    EXPECT_TRUE(IsPlainAndEmpty(*elsewhere));
    EXPECT_EQ(UndoText(second), undoElsewhere);

    // The same drag onto the empty collection of the cars' own document collects the measure.
    ASSERT_NE(OnMain([] { return zo_CInspectorWindow::FindActiveInspector(); }), nullptr);
    input.Drag(FirstMeasurePoint(), OnMain([&] { return Middle(*own); }));
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return own->GetCollection()->GetCaseCount(); }) == 5; }))
        << OnMain([&] { return own->GetCollection()->GetCaseCount(); });
    EXPECT_TRUE(IsPlainAndEmpty(*elsewhere));
}
