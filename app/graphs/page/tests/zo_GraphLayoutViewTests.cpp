// Tests of the graph layout view: the arrangement of the graph views, the plot-kind pop-up, the Graph
// menu and the information text.
#include "GraphPageTestSupport.h"

#include "app/collections/case_table/zo_CRenameAttributeCommand.h"
#include "app/collections/zo_CChangeValueCommand.h"
#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula_editor_library/ME_Undo.h"
#include "app/formula_editor/zo_CExpressionView.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/formula_editor/zo_CGrEditFormulaHandler.h"
#include "app/formula_editor/zo_UFormulaClipboard.h"
#include "app/graphs/model/plots/zo_CChangePlotFunctionCmd.h"
#include "app/graphs/model/zo_CGraphControlText.h"
#include "app/graphs/model/plots/zo_CInquiryCreator.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CCellPlotView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula_editor/zo_CEquationView.h"
#include "platform/zan_win_CWnd.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"
#include "app/graphs/views/zo_CNominalLegendView.h"
#include "app/graphs/views/zo_CPointLegendView.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"
#include "app/graphs/model/zo_CWidgetNotification.h"
#include "framework/graphics/zan_CTextBoxShape.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/core/zan_CUndoAction.h"
#include "framework/ui/mfc/zan_mfc_CInterchangePlatform.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "platform/zan_CPopupMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace page_test;

namespace {

/** A layout view of the document's graph under a root view, built at the size. */
struct SLayout {
    SLayout(CPageDocument& ioDocument, double iWidth, double iHeight)
        : menu(3072, zan_CString("&Graph")),
          root(std::make_unique<CRootView>(zan_SRect(0, 0, iWidth, iHeight), ioDocument.mGraph)) {
        view = new zo_CGraphLayoutView(root.get(), zan_SRect(0, 0, iWidth, iHeight),
                                       ioDocument.mGraph->GetGraphContent()->GetLayout(), menu);
        popup = new zan_CPopupMenuView(root.get(), zan_SRect(0, 0, 80, 16), 0, zan_CString(), 0);
        root->FinishCreate();
        view->SetPlotKindPopup(popup);
    }
    [[nodiscard]] static zan_SRect Frame(const zan_CView* iView) {
        zan_SRect frame;
        if (iView != nullptr)
            iView->GetFrame(frame);
        return frame;
    }
    zan_CMenu menu;
    std::unique_ptr<CRootView> root;
    zo_CGraphLayoutView* view = nullptr;
    zan_CPopupMenuView* popup = nullptr;
};

std::string Text(const zan_CControlText& iText) {
    zan_CString text;
    iText.GetText(text);
    return text.ToStdString();
}

/** Types the digit into the open formula editor and accepts it; true when an editor was open. */
bool TypeIntoTheFormulaEditorAndAccept(Qt::Key iKey, const QString& iText) {
    bool typed = false;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<zo_CFormulaEditWindow*>(widget); window && !window->IsClosed()) {
            typed = true;
            QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
            QApplication::sendEvent(window, &press);
            QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
            QApplication::sendEvent(window, &release);
            window->GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
        }
    return typed;
}

/** The plotted value 7 typed into the editor as Graph > Plot Value leaves the document's plot (a scatter
    plot of u and w in an active frame); the view that shows it, null when there is none. */
zo_CExpressionView* PlotSevenOnAScatter(CPageDocument& ioDocument) {
    ioDocument.MakeFrame().Activate();
    ioDocument.Graph().PlaceAttribute(ioDocument.mU, 0, 0);
    ioDocument.Graph().PlaceAttribute(ioDocument.mW, 1, 0);
    zo_CPlot* plot = ioDocument.Graph().GetPlot();
    if (plot == nullptr || plot->GetKind() != zo_kScatterPlotKind)
        return nullptr;
    plot->SetLastSetIndex(-1);
    plot->SetNewFormulaKind(zo_kPlottedValueKey);
    QTimer::singleShot(0, [] { TypeIntoTheFormulaEditorAndAccept(Qt::Key_7, QStringLiteral("7")); });
    if (!Command(ioDocument.LayoutView(), 39032) || plot->CountFormulas() != 1)
        return nullptr;
    zo_CExpressionView* shown = nullptr;
    for (zan_CView* widget : ioDocument.LayoutView().GetLayoutViews())
        if (auto* view = dynamic_cast<zo_CExpressionView*>(widget))
            shown = view;
    return shown;
}

/** The graph's layout view in a window of its own, 400 × 303, whose invalid region shows what it redraws. */
struct SWindowedLayout {
    explicit SWindowedLayout(CPageDocument& ioDocument)
        : root(Sized(window).GetHandle(), kBounds, ioDocument.mGraph),
          view(new zo_CGraphLayoutView(&root, kBounds, ioDocument.mGraph->GetGraphContent()->GetLayout(),
                                       menu)) {
        root.FinishCreate();
    }
    static zan_win_CWnd& Sized(zan_win_CWnd& ioWindow) {
        ioWindow.resize(400, 303);
        return ioWindow;
    }
    static constexpr zan_SRect kBounds{0, 0, 400, 303};
    zan_win_CWnd window;
    zan_CMenu menu{3072, zan_CString("&Graph")};
    CWindowedRoot root;
    zo_CGraphLayoutView* view;
};

} // namespace

TEST(GraphLayoutView, MainViewAboveABottomMarginAndTheResidualViewBelowIt) {
    CPageDocument d;
    SLayout l(d, 400, 303);
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()), zan_SRect(0, 0, 400, 300)) << "a strip of 3 stays free";
    EXPECT_EQ(l.view->GetResidualGraphView(), nullptr);

    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
    CTrace said(layout, {"gcsg", "gcrs"});
    layout.MakeResidualPlot(41231, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(layout.HasResidualGraph());
    ASSERT_NE(l.view->GetResidualGraphView(), nullptr);
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()), zan_SRect(0, 0, 400, 200));
    EXPECT_EQ(SLayout::Frame(l.view->GetResidualGraphView()), zan_SRect(0, 200, 400, 300));
    EXPECT_TRUE(l.view->GetResidualGraphView()->GetOmitTopLine());
    EXPECT_EQ(l.view->GetResidualGraphView()->GetGraph(), layout.GetResidualGraph());
    for (std::int32_t axis = 0; axis < 2; ++axis)
        EXPECT_FALSE(l.view->GetResidualGraphView()->GetAxisWrapper(axis)->IsDropEnabled()) << axis;

    // The information text: the heading, then the main graph view's text, then the residual graph view's.
    zo_CGraphControlText text;
    l.view->FillControlText(text);
    zo_CGraphControlText main;
    l.view->GetGraphView()->FillControlText(main);
    zo_CGraphControlText residual;
    l.view->GetResidualGraphView()->FillControlText(residual);
    EXPECT_EQ(Text(text), "Information about this graph:" + Text(main) + Text(residual));

    layout.RemoveResidualPlot(41231, zo_CScatterPlot::kLeastSquaresLine, -1);
    EXPECT_EQ(l.view->GetResidualGraphView(), nullptr);
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()), zan_SRect(0, 0, 400, 300));
    EXPECT_EQ(said.Joined(), "gcsg gcrs");
}

TEST(GraphLayoutView, PopupListsTheAcceptingKindsAndMenuHoldsTheirItems) {
    CPageDocument d;
    SLayout l(d, 400, 300);
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    std::vector<zo_CInquiryCreator*> creators;
    d.Graph().GetAcceptingCreators(creators);
    ASSERT_GE(creators.size(), 3u);
    const zan_CPopupMenu& items = l.popup->GetMenu();
    ASSERT_EQ(items.GetItemCount(), static_cast<int>(creators.size()));
    for (std::size_t i = 0; i < creators.size(); ++i) {
        zan_CString name;
        zan_CString shown;
        creators[i]->GetName(name);
        items.GetItemTextNoShortcut(static_cast<int>(i), shown);
        EXPECT_EQ(shown, name) << i;
        EXPECT_EQ(items.GetItemId(static_cast<int>(i)), 41316u + i);
    }
    zan_CString current;
    l.popup->GetText(current);
    EXPECT_EQ(current.ToStdString(), "Dot Plot");
    EXPECT_EQ(items.GetCheckedItemIndex(), 0) << "the current kind is checked";

    l.view->BuildBasicGraphMenu();
    const std::string basic = Items(l.menu);
    EXPECT_EQ(basic, "Remove X Attribute|Remove Y Attribute|Remove Legend Attribute|Rescale Graph Axes|"
                     "Show Graph Info");
    l.view->BuildFullGraphMenu();
    EXPECT_EQ(Items(l.menu).rfind(basic + "|-|Stack Dots|-|", 0), 0u)
        << "the five, a separator, the plots' items: " << Items(l.menu);

    // A new main plot rebuilds the menu and is announced.
    CTrace said(*l.view, {"GMch", "GLVC"});
    d.Graph().SetPlotKindByName(zan_CString("Histogram"));
    EXPECT_NE(said.Joined().find("GMch"), std::string::npos) << said.Joined();
    EXPECT_NE(said.Joined().find("GLVC"), std::string::npos) << said.Joined();
    EXPECT_EQ(Items(l.menu).find("Stack Dots"), std::string::npos) << Items(l.menu);
    EXPECT_NE(Items(l.menu).find("|-|Scale"), std::string::npos) << Items(l.menu);
    l.popup->GetText(current);
    EXPECT_EQ(current.ToStdString(), "Histogram");
}

TEST(GraphLayoutView, TheInformationTextIsMadeAgainOnAChangedDescription) {
    CPageDocument d;
    SLayout l(d, 400, 300);
    zo_CGraphControlText text;
    l.view->FillControlText(text);
    text.RemoveAllNuggets();
    ASSERT_TRUE(text.HasNoNuggets());
    text.ListenTo(l.view, zo_kGraphDescriptionChangedCode);
    CTrace changed(text, {"CTac"});
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    zo_CGraphControlText expected;
    l.view->FillControlText(expected);
    EXPECT_EQ(Text(text), Text(expected)) << "the text holds the view's description again";
    ASSERT_FALSE(changed.mCodes.empty());
    EXPECT_EQ(changed.mCodes.back(), "CTac");
    // It keeps following the view after its nuggets were made again.
    d.Graph().RemoveAttribute(0);
    zo_CGraphControlText after;
    l.view->FillControlText(after);
    EXPECT_EQ(Text(text), Text(after));
    EXPECT_TRUE(l.view->IsRegistered(&text, zo_kGraphDescriptionChangedCode));
}

TEST(GraphLayoutView, ALegendAttributeShowsThePointLegendInTheLegendAreaAboveTheMargin) {
    CPageDocument d(6);
    SLayout l(d, 400, 303);
    zo_CLegendWrapperView* area = l.view->GetLegendWrapper();
    ASSERT_NE(area, nullptr);
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    EXPECT_FALSE(area->IsShown()) << "no legend attribute";
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()), zan_SRect(0, 0, 400, 300));

    d.Graph().PlaceAttribute(d.mG, 2, -1);
    auto* legend = dynamic_cast<zo_CPointLegendView*>(area->GetLegend());
    ASSERT_NE(legend, nullptr) << "the dot plot view's legend went into the area";
    for (const zan_CView* widget : l.view->GetLayoutViews())
        EXPECT_EQ(dynamic_cast<const zo_CLegendView*>(widget), nullptr) << "a legend is not a widget";
    auto* plotView = dynamic_cast<zo_CCellPlotView*>(l.view->GetGraphView()->GetPlotViews().at(0));
    ASSERT_NE(plotView, nullptr);
    EXPECT_EQ(plotView->GetLegendView(), legend);
    EXPECT_TRUE(legend->IsShown());
    ASSERT_TRUE(area->IsShown());
    // Three categories: the title and two rows of the plot text's height, above the bottom margin.
    const double h = zan_MeasureTextOnScreen(zan_CString("Xy"), zo_CPlotSpec::GetPlotSpec().GetTextStyle()).v;
    EXPECT_EQ(SLayout::Frame(area), zan_SRect(3.0, 300.0 - 3.0 * h, 400.0, 300.0));
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()), zan_SRect(0, 0, 400, 300.0 - 3.0 * h));

    // A legend taller than half the height left gets that half.
    l.root->SetSize(zan_SPoint(400.0, 63.0));
    l.view->SetSize(zan_SPoint(400.0, 63.0));
    EXPECT_EQ(SLayout::Frame(area), zan_SRect(3.0, 30.0, 400.0, 60.0));

    // Without the legend attribute the legend is hidden and takes no room.
    l.view->SetSize(zan_SPoint(400.0, 303.0));
    d.Graph().RemoveAttribute(2);
    EXPECT_FALSE(area->IsShown());
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()), zan_SRect(0, 0, 400, 300));
}

TEST(GraphLayoutView, WidgetsStackUpFromTheMarginBelowTheLegend) {
    CPageDocument d(6);
    SLayout l(d, 400, 303);
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mG, 2, -1);
    zo_CLegendWrapperView* area = l.view->GetLegendWrapper();
    const double legendHeight = area->GetPreferredSize().v;
    ASSERT_GT(legendHeight, 0.0);
    // Two widgets as a plot view announces them: a one-line text takes its own height, another its own.
    const zan_CTextBoxShape shape(zan_CString("y = 2x"), zan_SRect(0, 0, 10, 10),
                                  zo_CPlotSpec::GetPlotSpec().GetTextStyle(), zan_CTextAlignment(), 2,
                                  zan_kBlackOnWhiteFill, zan_kDefaultPen);
    auto* text = new zan_COneLineTextView(l.view, shape, 0);
    zan_SPoint textSize;
    text->GetPreferredSize(textSize);
    auto* box = new zan_CView(l.view, zan_SRect(0, 0, 50, 20), 0);
    auto* hidden = new zan_CView(l.view, zan_SRect(0, 0, 50, 40), 0);
    hidden->SetShown(false);
    auto* plotView = l.view->GetGraphView()->GetPlotViews().at(0);
    // The dot plot's descriptive companion keeps its hidden value texts among the widgets.
    const std::size_t before = l.view->GetLayoutViews().size();
    for (zan_CView* widget : {static_cast<zan_CView*>(text), box, hidden}) {
        zo_CWidgetNotification added(zo_kWidgetAddedCode, widget, 0);
        added.SetSender(plotView);
        l.view->ReceiveNotification(added);
    }
    ASSERT_EQ(l.view->GetLayoutViews().size(), before + 3u);
    EXPECT_EQ(SLayout::Frame(box), zan_SRect(3.0, 280.0, 400.0, 300.0)) << "the hidden one takes no room";
    EXPECT_EQ(SLayout::Frame(text), zan_SRect(3.0, 280.0 - textSize.v, 400.0, 280.0));
    const double top = 280.0 - textSize.v;
    EXPECT_EQ(SLayout::Frame(area), zan_SRect(3.0, top - legendHeight, 400.0, top));
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()), zan_SRect(0, 0, 400, top - legendHeight));
}

TEST(GraphLayoutView, EditFormulaOnThePlotAwaitingAValuePostsThePlottedFormulaCommand) {
    CPageDocument d;
    zo_CGraphFrame& frame = d.MakeFrame();
    frame.Activate();
    // Placed while the frame shows, as a drop places it: the plot views are made again.
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    zo_CPlot* plot = d.Graph().GetPlot();
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->CountFormulas(), 0);
    // No expression view is selected: Cut, Paste and Clear have nothing to work on.
    zan_mfc_InstallInterchangePlatform();
    {
        zo_CFormula copied;
        copied.SetFromKeystrokes(zan_CString("2"));
        zo_CCurrentFormulaScope scope(copied);
        ME_SelectAll();
        zo_CopyFormulaSelectionToClipboard();
    }
    for (std::uint32_t id : {39033u, 39034u, 39035u})
        EXPECT_TRUE(Command(d.LayoutView(), id)) << id;
    EXPECT_EQ(plot->CountFormulas(), 0);
    EXPECT_EQ(d.History().CountDone(), 0);

    // The plot awaits a plotted value, as Graph > Plot Value leaves it; Edit Formula opens the editor on it.
    plot->SetLastSetIndex(-1);
    plot->SetNewFormulaKind(zo_kPlottedValueKey);
    bool opened = false;
    QTimer::singleShot(0,
                       [&] { opened = TypeIntoTheFormulaEditorAndAccept(Qt::Key_7, QStringLiteral("7")); });
    ASSERT_TRUE(Command(d.LayoutView(), 39032));
    ASSERT_TRUE(opened);
    ASSERT_EQ(plot->CountFormulas(), 1);
    EXPECT_EQ(plot->GetFormulaKind(0), zo_kPlottedValueKey);
    ASSERT_NE(d.History().LastDone(), nullptr);
    auto* command = dynamic_cast<zo_CChangePlotFunctionCmd*>(d.History().LastDone()->GetData());
    ASSERT_NE(command, nullptr) << "the graph's own command, which keeps the new entry's kind";
    EXPECT_EQ(command->GetFormulaKind(), zo_kPlottedValueKey);
    EXPECT_EQ(d.UndoText(), "&Undo Formula Change");

    // Undo takes the entry away; redo makes it again with its kind, whatever the plot awaits meanwhile.
    d.History().Undo();
    EXPECT_EQ(plot->CountFormulas(), 0);
    plot->SetNewFormulaKind(zo_kPlottedFunctionKey);
    d.History().Redo();
    ASSERT_EQ(plot->CountFormulas(), 1);
    EXPECT_EQ(plot->GetFormulaKind(0), zo_kPlottedValueKey);
}

TEST(GraphLayoutView, AGraphShownAsReadHasItsFormulaCommandsBeforeAnyRebuild) {
    CPageDocument d;
    // The plot is there before the frame, as in a document opened again.
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.MakeFrame().Activate();
    const auto formulaHandlers = [&] {
        int count = 0;
        for (zan_MEventHandler* handler : d.LayoutView().GetAttachedHandlers())
            count += dynamic_cast<zo_CGrEditFormulaHandler*>(handler) != nullptr ? 1 : 0;
        return count;
    };
    EXPECT_EQ(formulaHandlers(), 1);
    EXPECT_TRUE(Command(d.LayoutView(), 39036)) << "Copy Formula reaches the graph's formula handler";
    // Views made again keep the one handler.
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    EXPECT_EQ(formulaHandlers(), 1);
}

TEST(GraphLayoutView, ASelectedPlottedValuesViewIsTheFormulaCutAndPasteWorkOn) {
    CPageDocument d;
    zo_CExpressionView* shown = PlotSevenOnAScatter(d);
    ASSERT_NE(shown, nullptr) << "the scatter view shows its plotted value";
    zo_CPlot* plot = d.Graph().GetPlot();
    d.LayoutView().SelectLayoutView(shown);
    EXPECT_EQ(d.LayoutView().GetSelectedExpressionView(), shown);

    // Cut takes the selected formula away as one step; undo brings it back.
    zan_mfc_InstallInterchangePlatform();
    const int done = d.History().CountDone();
    ASSERT_TRUE(Command(d.LayoutView(), 39033));
    EXPECT_EQ(plot->CountFormulas(), 0);
    EXPECT_EQ(d.History().CountDone(), done + 1) << d.UndoText();
    d.History().Undo();
    ASSERT_EQ(plot->CountFormulas(), 1) << "the undone cut puts the plotted value back";
    EXPECT_EQ(plot->GetFormulaKind(0), zo_kPlottedValueKey);
    d.History().Redo();
    EXPECT_EQ(plot->CountFormulas(), 0);
}

TEST(GraphLayoutView, PlotValueWithAPlottedValueSelectedStartsANewOneAndDeselectsTheWidgets) {
    CPageDocument d;
    zo_CGraphFrame& frame = d.MakeFrame();
    frame.Activate();
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    zo_CPlot* plot = d.Graph().GetPlot();
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->GetKind(), zo_kScatterPlotKind);
    // Graph > Plot Value readies a new entry; its Edit Formula (sent to the frame's window) opens the editor.
    ASSERT_TRUE(Command(d.LayoutView(), 41219));
    QTimer::singleShot(0, [] { TypeIntoTheFormulaEditorAndAccept(Qt::Key_7, QStringLiteral("7")); });
    ASSERT_TRUE(Command(d.LayoutView(), 39032));
    ASSERT_EQ(plot->CountFormulas(), 1);
    zo_CExpressionView* first = nullptr;
    for (zan_CView* widget : d.LayoutView().GetLayoutViews())
        if (auto* view = dynamic_cast<zo_CExpressionView*>(widget))
            first = view;
    ASSERT_NE(first, nullptr);
    d.LayoutView().SelectLayoutView(first);
    ASSERT_TRUE(first->IsSelected());

    // Plot Value again: the widgets lose their selection first, so the editor makes a second value.
    ASSERT_TRUE(Command(d.LayoutView(), 41219));
    EXPECT_EQ(d.LayoutView().GetSelectedExpressionView(), nullptr);
    EXPECT_FALSE(first->IsSelected());
    QTimer::singleShot(0, [] { TypeIntoTheFormulaEditorAndAccept(Qt::Key_8, QStringLiteral("8")); });
    ASSERT_TRUE(Command(d.LayoutView(), 39032));
    EXPECT_EQ(plot->CountFormulas(), 2);
}

TEST(GraphLayoutView, AnUndoneClearPutsTheFunctionsTextBackInItsPlace) {
    CPageDocument d;
    d.MakeFrame().Activate();
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    zo_CPlot* plot = d.Graph().GetPlot();
    ASSERT_NE(plot, nullptr);
    for (const char* text : {"x+1", "2*x", "3"}) {
        plot->SetNewFormulaKind(zo_kPlottedFunctionKey);
        zo_CFormula function;
        function.SetFromKeystrokes(zan_CString(text));
        ASSERT_TRUE((new zo_CChangePlotFunctionCmd(d.mGraph, &d.Graph(), 0, -1, function, 39032,
                                                   &d.mGraph->GetGraphContent()->GetLayout()))
                        ->Post(true));
    }
    ASSERT_EQ(plot->CountFormulas(), 3);
    std::map<std::string, std::string> names;
    for (std::int16_t i = 0; i < 3; ++i)
        names[plot->GetFormula(i)->GetText().ToStdString()] = std::vector<std::string>{"x+1", "2x", "3"}[i];
    // The functions' texts from the top down, each with the entry it shows; their strips go down the view.
    const auto texts = [&] {
        std::string listed;
        double top = -1.0;
        for (zan_CView* widget : d.LayoutView().GetLayoutViews()) {
            auto* view = dynamic_cast<zo_CExpressionView*>(widget);
            if (view == nullptr)
                continue;
            zan_SRect frame;
            view->GetFrame(frame);
            EXPECT_GT(frame.top, top) << listed;
            top = frame.top;
            const zo_CFormula* formula = plot->GetFormula(view->GetIndex());
            listed += (listed.empty() ? "" : " ") + std::to_string(view->GetIndex()) + ":" +
                      (formula != nullptr ? names[formula->GetText().ToStdString()] : "?");
        }
        return listed;
    };
    const std::string before = texts();
    ASSERT_EQ(before, "0:x+1 1:2x 2:3");

    zo_CExpressionView* middle = nullptr;
    for (zan_CView* widget : d.LayoutView().GetLayoutViews())
        if (auto* view = dynamic_cast<zo_CExpressionView*>(widget); view != nullptr && view->GetIndex() == 1)
            middle = view;
    ASSERT_NE(middle, nullptr);
    d.LayoutView().SelectLayoutView(middle);
    ASSERT_TRUE(Command(d.LayoutView(), 39035)) << "Clear Formula";
    EXPECT_EQ(texts(), "0:x+1 1:3");
    d.History().Undo();
    EXPECT_EQ(texts(), before);
    d.History().Redo();
    EXPECT_EQ(texts(), "0:x+1 1:3");
    d.History().Undo();
    EXPECT_EQ(texts(), before);
}

// A plotted value's strip is a line high in the ordinary text; in the larger text of the preferences it
// grows to hold its formula, and it is a line high again after.
TEST(GraphLayoutView, APlottedValuesStripGrowsWithTheTextAndShrinksBack) {
    CPageDocument d;
    zo_CExpressionView* strip = PlotSevenOnAScatter(d);
    ASSERT_NE(strip, nullptr);
    zo_CGraphFrame& frame = *d.mFrame;
    const auto height = [&] {
        zan_SPoint size;
        strip->GetSize(size);
        return size.v;
    };
    const auto graphHeight = [&] {
        zan_SPoint size;
        d.LayoutView().GetGraphView()->GetSize(size);
        return size.v;
    };
    const double line = height();
    const double graph = graphHeight();
    // The text sizes as the preferences set them, and the page's refresh of its frames.
    const auto useTextSize = [&](double iSize) {
        zan_GetDefaultTextStyles().SetSize(iSize);
        zan_GetStandardTextStyles()[0].SetSize(iSize);
        zan_GetStandardTextStyles()[2].SetSize(iSize);
        frame.RefreshCollapsed();
    };
    useTextSize(18.0);
    zan_SPoint formula;
    strip->GetExtent(formula);
    EXPECT_GT(formula.v, line) << "the formula is taller than a line in the larger text";
    EXPECT_EQ(height(), formula.v);
    EXPECT_EQ(graphHeight(), graph - (formula.v - line)) << "the graph gives the strip its room";
    useTextSize(14.0);
    EXPECT_EQ(height(), line);
    EXPECT_EQ(graphHeight(), graph);
}

TEST(GraphLayoutView, ALineTextShownAgainTakesItsPlaceBelowThePlot) {
    // Deleting every case makes the plot views again, with the line's text hidden; putting the cases back
    // shows it, and it must take its room above the margin as before.
    CPageDocument d(6);
    SLayout l(d, 400, 303);
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    auto* plot = dynamic_cast<zo_CScatterPlot*>(d.Graph().GetPlot());
    ASSERT_NE(plot, nullptr);
    plot->ToggleLeastSquaresLine();
    const auto text = [&]() -> zan_COneLineTextView* {
        auto* scatter = dynamic_cast<zo_CScatterView*>(l.view->GetGraphView()->GetPlotViews().at(0));
        return scatter != nullptr ? scatter->GetLeastSquaresTextView() : nullptr;
    };
    ASSERT_NE(text(), nullptr);
    const zan_SRect shownFrame = SLayout::Frame(text());
    const zan_SRect graphFrame = SLayout::Frame(l.view->GetGraphView());
    EXPECT_EQ(shownFrame.bottom, 300.0);
    EXPECT_EQ(graphFrame.bottom, shownFrame.top);

    zan_CRunSet all;
    all.SetAll(6);
    std::unique_ptr<zo_CCaseDataNode> kept = d.People().GetCases().NewCopyOfCases(all);
    d.People().RemoveKeptCaseRuns(all);
    ASSERT_NE(text(), nullptr);
    EXPECT_FALSE(text()->IsShown());
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()).bottom, 300.0) << "the hidden text takes no room";
    d.People().InsertCasesFromAtRuns(*kept, all);
    ASSERT_NE(text(), nullptr);
    EXPECT_TRUE(text()->IsShown());
    EXPECT_EQ(SLayout::Frame(text()), shownFrame);
    EXPECT_EQ(SLayout::Frame(l.view->GetGraphView()), graphFrame);
}

TEST(GraphLayoutView, APlottedFunctionsViewRedrawsWhenTheSliderItNamesIsRenamed) {
    // The function's view lies outside the plot's view: a rename reaches it through the plot.
    CPageDocument d(6);
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(d.Graph().GetDocumentKey());
    zo_CAttributeValue two;
    two.SetDouble(2.0);
    zo_CGlobalValue slider(zan_CString("a"), two);
    scope.AddGlobal(slider);
    SWindowedLayout shown(d);
    zan_win_CWnd& window = shown.window;
    zo_CGraphLayoutView* layout = shown.view;
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    zo_CPlot* plot = d.Graph().GetPlot();
    ASSERT_NE(plot, nullptr);
    plot->SetNewFormulaKind(zo_kPlottedFunctionKey);
    std::int16_t index = -1;
    zo_CFormula* formula = plot->GetFormulaForEditing(index);
    plot->SetNewFormulaKind(0);
    ASSERT_NE(formula, nullptr);
    formula->SetFromKeystrokes(zan_CString("a*x"));
    zo_CEquationView* equation = nullptr;
    for (zan_CView* widget : layout->GetLayoutViews())
        if (auto* view = dynamic_cast<zo_CEquationView*>(widget))
            equation = view;
    ASSERT_NE(equation, nullptr);
    window.UpdateNow();
    ASSERT_TRUE(window.GetInvalidRegion().isEmpty());
    zan_SRect rect;
    equation->GetFrameInWindow(rect);
    ASSERT_FALSE(rect.IsEmpty());
    slider.SetName(zan_CString("slope"));
    EXPECT_TRUE(window.GetInvalidRegion().intersects(
        QRect(static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.Width()),
              static_cast<int>(rect.Height()))));
    scope.RemoveGlobal(slider);
    zo_CGlobalValueScope::DestroyForDocument(d.Graph().GetDocumentKey());
}

TEST(GraphLayoutView, APlottedFunctionsNameFollowsTheVerticalAttributeThroughARenameItsUndoAndRedo) {
    CPageDocument d(6);
    SLayout l(d, 400, 303);
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    zo_CPlot* plot = d.Graph().GetPlot();
    ASSERT_NE(plot, nullptr);
    plot->SetNewFormulaKind(zo_kPlottedFunctionKey);
    std::int16_t index = -1;
    zo_CFormula* formula = plot->GetFormulaForEditing(index);
    plot->SetNewFormulaKind(0);
    ASSERT_NE(formula, nullptr);
    formula->SetFromKeystrokes(zan_CString("mean(w"));
    zo_CEquationView* equation = nullptr;
    for (zan_CView* widget : l.view->GetLayoutViews())
        if (auto* view = dynamic_cast<zo_CEquationView*>(widget))
            equation = view;
    ASSERT_NE(equation, nullptr);
    ASSERT_EQ(equation->GetPrefixText().ToStdString(), "w = ");
    // As in a document read back, the formula's namespace hears a rename after the plot's views: the view
    // must not have the formula bound again before its namespace renamed it.
    plot->RenewFormulaNamespaces();
    auto value = [&] {
        zo_CFormula* now = plot->GetFormula(index);
        if (now == nullptr)
            return -1.0;
        now->InvalidateCachedResults();
        return now->EvaluateAsDouble(-1);
    };
    const double mean = value();
    ASSERT_EQ(mean, 5.0);

    const struct {
        const char* mName;
        std::function<void()> mChange;
    } steps[] = {{"weight",
                  [&] {
                      (void)(new zo_CRenameAttributeCommand(&d.mDocument.mDocument, d.People(), d.mW,
                                                            zan_CString("weight")))
                          ->Post(true);
                  }},
                 {"w", [&] { d.History().Undo(); }},
                 {"weight", [&] { d.History().Redo(); }}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mName);
        step.mChange();
        EXPECT_EQ(equation->GetPrefixText().ToStdString(), std::string(step.mName) + " = ");
        EXPECT_EQ(value(), mean);
    }
}

TEST(GraphLayoutView, ALegendsTitleRedrawsWhereTheOldAndTheNewNameGoAfterARenameAndItsUndo) {
    CPageDocument d(6);
    SWindowedLayout shown(d);
    zan_win_CWnd& window = shown.window;
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mG, 2, -1);
    auto* legend = dynamic_cast<zo_CNominalLegendView*>(shown.view->GetLegendWrapper()->GetLegend());
    ASSERT_NE(legend, nullptr);
    ASSERT_TRUE(legend->IsShown());
    zan_STextStyle bold = zo_CPlotSpec::GetPlotSpec().GetTextStyle();
    bold.mStyleBits |= zan_kTextBold;
    // The title's extent in the window, its top left at the legend's.
    auto title = [&](const char* iName) {
        zan_SRect frame;
        legend->GetFrameInWindow(frame);
        const zan_SPoint size = zan_MeasureTextOnScreen(zan_CString(iName), bold);
        return QRegion(QRect(static_cast<int>(frame.left), static_cast<int>(frame.top),
                             static_cast<int>(std::ceil(size.h)), static_cast<int>(std::ceil(size.v))));
    };
    const struct {
        const char* mOld;
        const char* mNew;
        std::function<void()> mChange;
    } steps[] = {{"g", "grouping",
                  [&] {
                      (void)(new zo_CRenameAttributeCommand(&d.mDocument.mDocument, d.People(), d.mG,
                                                            zan_CString("grouping")))
                          ->Post(true);
                  }},
                 {"grouping", "g", [&] { d.History().Undo(); }}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mNew);
        window.UpdateNow();
        (void)Render(shown.root, 400, 303);
        ASSERT_TRUE(window.GetInvalidRegion().isEmpty());
        step.mChange();
        zan_CString drawn;
        legend->GetNominalEngine()->GetRoleAttributeName(0, drawn);
        ASSERT_EQ(drawn.ToStdString(), step.mNew) << "the title drawn";
        EXPECT_TRUE(
            title(step.mOld).united(title(step.mNew)).subtracted(window.GetInvalidRegion()).isEmpty());
    }
}

TEST(GraphLayoutView, AnAxisBoundTypedInRedrawsWhereItsLabelsWereAndNowGo) {
    // A typed bound whose labels are wider than the axis strip draws them past its side; the next bound
    // must redraw there too, or a new label is left cut and an old one's digits stay.
    CPageDocument d;
    SWindowedLayout shown(d);
    zan_win_CWnd& window = shown.window;
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    zo_CAxisWrapperView* wrapper = shown.view->GetGraphView()->GetAxisWrapper(1);
    ASSERT_NE(wrapper, nullptr);
    auto* view = dynamic_cast<zo_CCellLinearAxisView*>(wrapper->GetAxisView());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetOrientation(), zo_kVerticalAxis);
    auto& axis = dynamic_cast<zo_CCellLinearAxis&>(*view->GetAxis());
    zan_SRect frame;
    view->GetFrameInWindow(frame);
    // Right-aligned 5 pixels left of the strip's right side: where the widest label, "100", goes.
    const double wide = std::ceil(zan_MeasureTextOnScreen(zan_CString("100"), zo_GetAxisLabelStyle()).h);
    ASSERT_GT(wide + 5.0, frame.Width()) << "the label sticks out of the strip";
    const QRegion labels =
        QRegion(QRect(static_cast<int>(frame.right - 5.0 - wide), static_cast<int>(frame.top),
                      static_cast<int>(wide + 5.0), static_cast<int>(frame.Height())))
            .intersected(QRect(0, 0, 400, 303));
    for (const double upper : {100.0, 6.0}) {
        SCOPED_TRACE(upper);
        window.UpdateNow();
        (void)Render(shown.root, 400, 303); // the views draw as the window's paint pass has them
        ASSERT_TRUE(window.GetInvalidRegion().isEmpty());
        axis.GetUpperValue().SetValue(upper);
        ASSERT_EQ(axis.GetUpperBound(), upper);
        EXPECT_TRUE(labels.subtracted(window.GetInvalidRegion()).isEmpty());
        zan_SRect now;
        view->GetFrameInWindow(now);
        EXPECT_EQ(now, frame) << "a typed bound redraws the strip where it is";
    }
}

TEST(GraphLayoutView, AValueEditThatChangesTheLegendsRowsLaysTheGraphOutForThemAtOnce) {
    // Four categories take two legend rows, a fifth a third: every edit, undo and redo is laid out as a
    // graph made afresh on the data is, before anything is drawn.
    CPageDocument d(6);
    d.People().SetCaseValue(4, d.mG, Text("d"));
    d.People().SetCaseValue(5, d.mG, zo_CAttributeValue());
    SLayout l(d, 400, 303);
    d.Graph().PlaceAttribute(d.mU, 0, 0);
    d.Graph().PlaceAttribute(d.mW, 1, 0);
    d.Graph().PlaceAttribute(d.mG, 2, -1);
    auto* legend = dynamic_cast<zo_CNominalLegendView*>(l.view->GetLegendWrapper()->GetLegend());
    ASSERT_NE(legend, nullptr);
    const double h = zo_CNominalLegendView::GetLineHeight();
    const auto edit = [&](zo_CAttributeValue iValue) {
        (new zo_CChangeValueCommand(&d.mDocument.mDocument, d.People(), d.mG, 5, iValue))->Post(true);
    };
    const struct {
        const char* mName;
        std::function<void()> mChange;
        int mRows;
    } steps[] = {
        {"a new category", [&] { edit(Text("10")); }, 3},
        {"its undo", [&] { d.History().Undo(); }, 2},
        {"its redo", [&] { d.History().Redo(); }, 3},
        {"the cell emptied again", [&] { edit(zo_CAttributeValue()); }, 2},
    };
    const auto frames = [](const SLayout& iLayout) {
        return std::vector<zan_SRect>{SLayout::Frame(iLayout.view->GetLegendWrapper()),
                                      SLayout::Frame(iLayout.view->GetGraphView()),
                                      SLayout::Frame(iLayout.view->GetGraphView()->GetPlotViews().at(0))};
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mName);
        step.mChange();
        const std::vector<zan_SRect> shown = frames(l);
        EXPECT_EQ(shown[0], zan_SRect(3.0, 300.0 - (step.mRows + 1) * h, 400.0, 300.0));
        SLayout fresh(d, 400, 303);
        EXPECT_EQ(shown, frames(fresh));
    }
}
