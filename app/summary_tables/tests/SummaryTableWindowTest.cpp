// A summary table in the running program: inserted with Ctrl+U, fed by attributes dragged from a case
// table's header onto its row and column headers, following an edit typed into the case table, extended by
// its Summary menu, undone, saved and opened again, through the application's windows and real mouse and
// key events on the offscreen platform.
#include "SummaryTableWindowSupport.h"

using namespace summarywindow;

TEST_F(SummaryTableWindow, DraggedAttributesGiveCountsAndMeansThatFollowEditsUndoAndTheFile) {
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_summary_table_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "summary.vlt").string();
    std::map<std::string, std::vector<std::string>> saved;
    {
        zo_mfc_CLoomfieldApp app;
        app.mPromptFileName = [&](bool, const std::string&) { return path; };
        ASSERT_TRUE(app.InitInstance({}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        CLoomfieldView* view = child->GetView();
        mView = view;

        // 12 cases of "Sex" and "Height", shown in a case table.
        ASSERT_TRUE(child->DoCommand(38952));
        cdc_COverlapFrameContainer& frames = view->GetFrames();
        auto* collectionFrame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get());
        ASSERT_NE(collectionFrame, nullptr);
        zo_CCollection& collection = *collectionFrame->GetCollection();
        zo_CAttributeReference sex;
        collection.AddAttribute(sex, zan_CString("Sex"), 0);
        const zo_CAttributeReference height =
            coltest::AddNumbers(collection, "Height", std::vector<double>(std::begin(kHeights), std::end(kHeights)));
        for (std::int32_t i = 0; i < 12; ++i) {
            zo_CAttributeValue value;
            value.SetText(zan_CString(kSexes[i]));
            collection.SetCaseValue(i, sex, value);
        }
        collectionFrame->SetLocation(zan_SPoint(700, 20));
        ASSERT_TRUE(child->DoCommand(38953));
        zo_CTableFrame* caseFrame = nullptr;
        for (const auto& each : frames.GetFrames())
            if (auto* table = dynamic_cast<zo_CTableFrame*>(each.get()))
                caseFrame = table;
        ASSERT_NE(caseFrame, nullptr);
        caseFrame->SetLocation(zan_SPoint(10, 20));
        if (caseFrame->GetContent()->GetSourceNode() == nullptr)
            caseFrame->GetContent()->SetSourceRef(collectionFrame->GetContainerEntry()->GetReference());
        auto* cases = dynamic_cast<zo_CCaseTableView*>(caseFrame->GetTableView());
        ASSERT_NE(cases, nullptr);

        // Insert > Summary Table (Ctrl+U) makes an empty table of 250 x 150.
        EXPECT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
        zo_CMeasuresTableFrame* frame = FindSummaryFrame(*view);
        ASSERT_NE(frame, nullptr);
        zan_SPoint size;
        frame->GetSize(size);
        EXPECT_EQ(size, zan_SPoint(250, 150));
        frame->SetLocation(zan_SPoint(360, 20));
        QCoreApplication::processEvents();
        view->repaint();
        zo_CMTView* table = frame->GetTableView();
        ASSERT_NE(table, nullptr);
        zo_CMTModel& model = *frame->GetModel();
        EXPECT_FALSE(model.HasAttributes(0));
        EXPECT_FALSE(model.HasAttributes(1));

        // "Sex" onto the row header, "Height" onto the column header: one undo step each, sound 257 each.
        mSounds.clear();
        DragAttribute(*cases, 0, *table->GetRowHeaderView(), Centre(*table->GetRowHeaderView()));
        QCoreApplication::processEvents();
        DragAttribute(*cases, 1, *table->GetColumnHeaderView(), Centre(*table->GetColumnHeaderView()));
        QCoreApplication::processEvents();
        EXPECT_EQ(mSounds, (std::vector<std::uint16_t>{257, 257}));
        ASSERT_TRUE(model.HasAttributes(1));
        ASSERT_TRUE(model.HasAttributes(0));
        std::int32_t mode = -2;
        model.GetAxisMode(1, mode);
        EXPECT_EQ(mode, 1);
        model.GetAxisMode(0, mode);
        EXPECT_EQ(mode, 0);

        // Each sex: its count, then its mean height, as a plain computation gives them.
        const auto expected = [&](const char* iSex) {
            int count = 0;
            double sum = 0;
            for (int i = 0; i < 12; ++i)
                if (std::string(kSexes[i]) == iSex) {
                    ++count;
                    sum += kHeights[i];
                }
            return std::make_pair(count, sum / count);
        };
        const auto check = [&](const char* iSex) {
            auto cells = Cells(model);
            ASSERT_EQ(cells[iSex].size(), 2u) << iSex;
            const auto [count, mean] = expected(iSex);
            EXPECT_EQ(cells[iSex][0], std::to_string(count));
            EXPECT_NEAR(std::stod(cells[iSex][1]), mean, 1e-3 * mean) << cells[iSex][1];
        };
        check("f");
        check("m");
        // The table's parts are placed: the body right of the row header, under the column header.
        zan_SRect body;
        table->GetBodyView()->GetFrame(body);
        zan_SRect rowHeader;
        table->GetRowHeaderView()->GetFrame(rowHeader);
        EXPECT_GT(body.Width(), 0);
        EXPECT_GT(body.Height(), 0);
        EXPECT_EQ(body.top, rowHeader.top);
        // The frame's 'MTSV' scroller scrolls the body; its vertical bar, when shown, runs beside it.
        zo_CSumTableScrollerView* scroller = frame->GetScrollerView();
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->GetId(), zo_CSumTableScrollerView::kViewId);
        EXPECT_EQ(scroller->GetScrolledView(), table->GetBodyView());
        if (scroller->IsVerticalBarShown()) {
            zan_SRect bar;
            scroller->GetVerticalBar()->GetFrame(bar);
            EXPECT_EQ(bar.top, body.top);
            EXPECT_EQ(bar.bottom, body.bottom);
        }

        // Summary > Add Basic Statistics adds median, stdDev and iqr; Edit > Undo takes them out.
        Click(Centre(*table->GetBodyView()));
        zan_CMenuBar* bar = frame->GetMenuBar();
        ASSERT_NE(bar, nullptr);
        // The "S&ummary" menu stands before "&Window" while the table is active.
        const auto& menus = bar->GetMenus();
        const auto summary = std::find(menus.begin(), menus.end(), frame->GetSummaryMenu());
        const auto window = std::find_if(menus.begin(), menus.end(), [](const zan_CMenu* iMenu) {
            return iMenu->GetTitle().ToStdString() == "&Window";
        });
        ASSERT_NE(summary, menus.end());
        EXPECT_EQ((*summary)->GetTitle().ToStdString(), "S&ummary");
        EXPECT_EQ((*summary)->GetItemCount(), 3);
        if (window != menus.end()) {
            EXPECT_LT(summary - menus.begin(), window - menus.begin());
        }
        ASSERT_TRUE(child->DoCommand(41986));
        QCoreApplication::processEvents();
        EXPECT_EQ(Cells(model)["f"].size(), 5u);
        ASSERT_TRUE(child->DoCommand(kUndo));
        QCoreApplication::processEvents();
        EXPECT_EQ(Cells(model)["f"].size(), 2u);
        check("f");

        // A height typed into the case table changes that sex's mean at once.
        zan_CTableView& caseBody = *cases->GetBodyView();
        Click(CellPoint(caseBody, zan_CTableCell(1, 0)));
        if (caseBody.GetCurrentEditView() == nullptr)
            Click(CellPoint(caseBody, zan_CTableCell(1, 0)));
        ASSERT_NE(caseBody.GetCurrentEditView(), nullptr);
        for (int i = 0; i < 4; ++i)
            Key(Qt::Key_Backspace);
        Type("200");
        Key(Qt::Key_Return);
        QCoreApplication::processEvents();
        zo_CAttributeValue typed;
        collection.GetCaseValue(0, height, typed);
        EXPECT_EQ(typed.GetDouble(), 200.0);
        {
            auto cells = Cells(model);
            double sum = 0;
            int count = 0;
            for (int i = 0; i < 12; ++i)
                if (std::string(kSexes[i]) == "f") {
                    ++count;
                    sum += i == 0 ? 200.0 : kHeights[i];
                }
            EXPECT_NEAR(std::stod(cells["f"][1]), sum / count, 1e-3 * sum / count);
        }
        // Undo of the typed value, then of the drop of "Height": the table has only its rows again.
        ASSERT_TRUE(child->DoCommand(kUndo));
        ASSERT_TRUE(child->DoCommand(kUndo));
        QCoreApplication::processEvents();
        EXPECT_FALSE(model.HasAttributes(0));
        ASSERT_TRUE(child->DoCommand(kRedo));
        QCoreApplication::processEvents();
        EXPECT_TRUE(model.HasAttributes(0));
        check("f");
        saved = Cells(model);

        // Analyze > Collect Measures on the table: a live collection of its two cells.
        Click(Centre(*table->GetBodyView()));
        ASSERT_TRUE(child->DoCommand(38994));
        zo_CCollection* cells = nullptr;
        for (const auto& each : frames.GetFrames())
            if (auto* other = dynamic_cast<zo_CCollectionFrame*>(each.get()); other != nullptr && other != collectionFrame)
                cells = other->GetCollection();
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->GetCaseCount(), 2);
        zan_CString cellsName;
        cells->GetName(cellsName);
        EXPECT_EQ(cellsName.ToStdString().rfind("Measures from ", 0), 0u) << cellsName.ToStdString();
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        zo_mfc_CLoomfieldApp app;
        ASSERT_TRUE(app.InitInstance({path}, false));
        QCoreApplication::processEvents();
        zo_CMeasuresTableFrame* frame = FindSummaryFrame(*app.GetMainFrame()->GetActiveChildFrame()->GetView());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->GetModel(), nullptr);
        EXPECT_EQ(Cells(*frame->GetModel()), saved);
        // The cells collection follows the table again after the read.
        std::int32_t collections = 0;
        for (const auto& each : app.GetMainFrame()->GetActiveChildFrame()->GetView()->GetFrames().GetFrames())
            if (auto* other = dynamic_cast<zo_CCollectionFrame*>(each.get()))
                if (other->GetCollection()->GetCaseCount() == 2)
                    ++collections;
        EXPECT_EQ(collections, 1);
    }
    std::filesystem::remove_all(folder);
}
