// Documents of the program's own kinds saved and opened again in the running program: a page arranged by
// hand comes back as it was, view by view, and saves to the same bytes again; formulas read before the
// sliders they name come back naming and reading those sliders.
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/zo_CFormula.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/origins/slider/zo_CSliderComponent.h"
#include "app/origins/slider/zo_CSliderFrame.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/zo_RegisterProgram.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/controls/zan_CControlHelper.h"
#include "framework/ui/views/zan_CPictureComponent.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "platform/zan_UWindowHelpers.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QMimeData>
#include <QClipboard>
#include <QGuiApplication>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <typeinfo>
#include <unistd.h>

namespace {

constexpr std::uint32_t kInsertCollection = 38952;
constexpr std::uint32_t kInsertCaseTable = 38953;
constexpr std::uint32_t kInsertGraph = 38954;
constexpr std::uint32_t kInsertSummaryTable = 38955;
constexpr std::uint32_t kInsertSlider = 38956;
constexpr std::uint32_t kPaste = 57637;
constexpr std::uint32_t kDeleteObject = 34305;

std::string ReadBytes(const std::filesystem::path& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The bytes around the place, letters as they are and every other byte as a hex pair.
std::string Printable(const std::string& iBytes, std::size_t iAt) {
    std::ostringstream text;
    const std::size_t from = iAt > 48 ? iAt - 48 : 0;
    for (std::size_t i = from; i < std::min(iBytes.size(), iAt + 24); ++i) {
        const auto byte = static_cast<unsigned char>(iBytes[i]);
        if (i == iAt)
            text << '^';
        if (std::isalpha(byte))
            text << static_cast<char>(byte);
        else
            text << ' ' << std::hex << static_cast<int>(byte) << std::dec << ' ';
    }
    return text.str();
}

/// The document with the case table frame's level emptied, as files from before it held the scroll
/// position have it: the level's size 0, its 16 bytes gone from the frame's record and from the frames
/// record's size. The table's frame is the page's first.
std::string WithoutTableScroll(std::string iBytes) {
    const std::size_t frames = iBytes.find("SFms");
    const std::size_t level = iBytes.find(std::string("CTbF\0\x10", 6), frames);
    if (frames == std::string::npos || level == std::string::npos)
        return iBytes;
    const auto sizeAt = [&](std::size_t iAt) {
        return static_cast<std::size_t>(static_cast<unsigned char>(iBytes[iAt]) << 8 |
                                        static_cast<unsigned char>(iBytes[iAt + 1]));
    };
    // The frame's levels: the component frame's body first, with the size its header gives, then the
    // empty ones, then the table frame's.
    const std::size_t component = iBytes.find("CmpF", frames);
    const std::size_t body = level + 6 + sizeAt(component + 4);
    iBytes.erase(body, 16);
    iBytes[level + 5] = 0;
    const std::size_t size = sizeAt(frames + 4) - 16;
    iBytes[frames + 4] = static_cast<char>(size >> 8);
    iBytes[frames + 5] = static_cast<char>(size & 0xFF);
    return iBytes;
}

std::string Rect(const zan_SRect& iRect) {
    std::ostringstream text;
    text << '(' << iRect.left << ' ' << iRect.top << ' ' << iRect.right << ' ' << iRect.bottom << ')';
    return text.str();
}

/// One line per shown view of the tree: its kind, id, frame, scroll origin and extent; for a scroller the
/// bars it shows and its positions, for a scroll bar whether its control is visible. A view hidden or of
/// no area draws nothing and is left out with its subviews.
void Describe(const zan_CView& iView, int iDepth, std::string& ioText) {
    std::ostringstream line;
    zan_SPoint size;
    iView.GetSize(size);
    if (!iView.IsShown() || size.h <= 0 || size.v <= 0)
        return;
    zan_SRect frame;
    iView.GetFrame(frame);
    zan_SPoint origin;
    iView.GetOrigin(origin);
    zan_SPoint extent;
    iView.GetExtent(extent);
    line << std::string(static_cast<std::size_t>(iDepth) * 2, ' ') << typeid(iView).name() << ' '
         << iView.GetId() << " frame " << Rect(frame) << " origin " << origin.h << ' ' << origin.v
         << " extent " << extent.h << ' ' << extent.v;
    if (const auto* scroller = dynamic_cast<const zan_CScrollerView*>(&iView)) {
        line << " bars " << scroller->IsHorizontalBarShown() << scroller->IsVerticalBarShown();
        for (std::int32_t orientation : {1, 2})
            if (const zan_CScrollInfo* info = scroller->GetScroller()->GetInfo(orientation))
                line << " at " << info->GetPosition() << " of " << info->GetExtent();
    }
    if (const auto* bar = dynamic_cast<const zan_CScrollBar*>(&iView)) {
        const QWidget* control = zan_GetWindowWidget(bar->GetHelper()->GetWindow());
        line << " control " << (control != nullptr && control->isVisible() ? "visible" : "invisible");
    }
    ioText += line.str() + '\n';
    if (const auto* super = dynamic_cast<const zan_CSuperView*>(&iView))
        for (const zan_CView* sub : super->GetSubViews())
            Describe(*sub, iDepth + 1, ioText);
}

std::string DescribePage(zo_mfc_CChildFrame& ioChild) {
    // Drawn first: some views learn their extent as they draw.
    ioChild.GetView()->repaint();
    QCoreApplication::processEvents();
    std::string text;
    for (const auto& frame : ioChild.GetView()->GetFrames().GetFrames()) {
        text += "frame at " + Rect(frame->GetFrameRect()) + '\n';
        Describe(*frame, 1, text);
    }
    return text;
}

template <class Frame> Frame* FindFrame(zo_mfc_CChildFrame& ioChild) {
    for (const auto& frame : ioChild.GetView()->GetFrames().GetFrames())
        if (auto* found = dynamic_cast<Frame*>(frame.get()))
            return found;
    return nullptr;
}

/// The frame the last command put on the page, moved to the place and given the size.
zan_CComponentFrame& Place(zo_mfc_CChildFrame& ioChild, double iLeft, double iTop, double iWidth,
                           double iHeight) {
    zan_CComponentFrame& frame = *ioChild.GetView()->GetFrames().GetFrames().back();
    frame.SetLocation(zan_SPoint(iLeft, iTop));
    zan_SPoint size(iWidth, iHeight);
    frame.RequestResize(size);
    QCoreApplication::processEvents();
    return frame;
}

class ArrangedDocument : public testing::Test {
protected:
    void SetUp() override {
        zo_RegisterProgram();
        mFolder =
            std::filesystem::path(testing::TempDir()) / ("veltra_arranged_" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    std::filesystem::path mFolder;
};

TEST_F(ArrangedDocument, APageArrangedByHandComesBackAsItWasAndSavesToTheSameBytes) {
    std::vector<std::string> reports;
    std::string chosen;
    zo_mfc_CLoomfieldApp app;
    app.mReportError = [&](const std::string& iText) { reports.push_back(iText); };
    app.mPromptFileName = [&](bool, const std::string&) { return chosen; };
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->resize(1200, 900);
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    child->showMaximized();

    // A collection of 60 cases, its box enlarged so that many case icons show.
    ASSERT_TRUE(child->DoCommand(kInsertCollection));
    auto* box = FindFrame<zo_CCollectionFrame>(*child);
    ASSERT_NE(box, nullptr);
    std::vector<double> values;
    for (int i = 0; i < 60; ++i)
        values.push_back(i * 1.5);
    (void)coltest::AddNumbers(*box->GetCollection(), "x", values);
    const zo_CAttributeReference y = coltest::AddNumbers(*box->GetCollection(), "y", values);
    box->Expand(zan_SPoint(180, 150));
    Place(*child, 10, 10, 180, 150);

    // Its case table, larger than made and scrolled down by two pages.
    child->GetView()->GetFrames().SetCurrentFrame(box);
    ASSERT_TRUE(child->DoCommand(kInsertCaseTable));
    auto& table = static_cast<zo_CTableFrame&>(Place(*child, 200, 10, 320, 260));
    ASSERT_NE(dynamic_cast<zo_CTableFrame*>(&table), nullptr);
    ASSERT_NE(table.GetScroller(), nullptr);
    EXPECT_TRUE(table.GetScroller()->IsVerticalBarShown());
    ASSERT_TRUE(table.GetScroller()->GetScroller()->ScrollPage(2, 1));
    ASSERT_TRUE(table.GetScroller()->GetScroller()->ScrollPage(2, 1));

    child->GetView()->GetFrames().SetCurrentFrame(box);
    ASSERT_TRUE(child->DoCommand(kInsertGraph));
    Place(*child, 540, 10, 300, 260);
    child->GetView()->GetFrames().SetCurrentFrame(box);
    ASSERT_TRUE(child->DoCommand(kInsertSummaryTable));
    auto& summary = static_cast<zo_CMeasuresTableFrame&>(Place(*child, 10, 300, 260, 200));
    ASSERT_NE(summary.GetModel(), nullptr);
    summary.GetModel()->AddAttribute(y, 0, 0);
    ASSERT_TRUE(child->DoCommand(kInsertSlider));
    Place(*child, 300, 300, 280, 70);

    // A picture pasted at 80 x 60 and enlarged by its corner to 200 x 150.
    {
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(QColor(20, 120, 200));
        // As an image program puts it on the clipboard: a PNG file.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), png);
        QGuiApplication::clipboard()->setMimeData(data);
        child->GetView()->GetFrames().DeselectAllFrames();
        ASSERT_TRUE(child->DoCommand(kPaste));
        zan_CComponentFrame& pasted = *child->GetView()->GetFrames().GetFrames().back();
        ASSERT_NE(dynamic_cast<zan_CPictureFrame*>(&pasted), nullptr);
        EXPECT_EQ(pasted.GetFrameRect().Width(), 80);
        EXPECT_EQ(pasted.GetFrameRect().Height(), 60);
        Place(*child, 600, 300, 200, 150);
    }

    const std::string arranged = DescribePage(*child);
    ASSERT_EQ(child->GetView()->GetFrames().GetFrameCount(), 6) << arranged;
    chosen = (mFolder / "arranged.vlt").string();
    ASSERT_TRUE(app.OnFileSaveAs());
    EXPECT_TRUE(reports.empty());
    std::string saved = ReadBytes(chosen);

    // Read back from a copy of the file: the file itself is open in the arranged window, which File > Open
    // of it would only bring to the front.
    const std::filesystem::path copy = mFolder / "arranged copy.vlt";
    std::filesystem::copy_file(chosen, copy);
    zo_mfc_CChildFrame* reopened = app.OpenDocumentFile(copy.string());
    ASSERT_NE(reopened, nullptr);
    reopened->showMaximized();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(reopened->GetDocument().IsModified());
    EXPECT_EQ(DescribePage(*reopened), arranged);

    // Saved again without a change: the same bytes.
    const std::filesystem::path again = mFolder / "again.vlt";
    ASSERT_TRUE(reopened->GetDocument().OnSaveDocument(again.string()));
    // The same bytes, though the reopened document has another key in this process than the one saved.
    EXPECT_NE(reopened->GetDocument().GetDocumentKey(), child->GetDocument().GetDocumentKey());
    const std::string resaved = ReadBytes(again);
    EXPECT_EQ(resaved.size(), saved.size());
    const auto differ = std::mismatch(saved.begin(), saved.end(), resaved.begin(), resaved.end());
    if (differ.first != saved.end()) {
        const auto at = static_cast<std::size_t>(differ.first - saved.begin());
        ADD_FAILURE() << "first difference at byte " << at << ": " << Printable(saved, at) << " | "
                      << Printable(resaved, at);
    }

    // As a file written before the case table's frame kept its scroll position (an empty level): it
    // opens whole, the table at its start with its bars, the page otherwise as arranged.
    const std::filesystem::path older = mFolder / "older.vlt";
    std::ofstream(older, std::ios::binary) << WithoutTableScroll(resaved);
    zo_mfc_CChildFrame* old = app.OpenDocumentFile(older.string());
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(old->GetDocument().IsPartial());
    auto* oldTable = FindFrame<zo_CTableFrame>(*old);
    ASSERT_NE(oldTable, nullptr);
    EXPECT_EQ(oldTable->GetFrameRect(), table.GetFrameRect());
    EXPECT_TRUE(oldTable->GetScroller()->IsVerticalBarShown());
    EXPECT_EQ(oldTable->GetScroller()->GetScroller()->GetInfo(2)->GetPosition(), 0);
    EXPECT_EQ(old->GetView()->GetFrames().GetFrameCount(), 6);
}

// The graph and the collection are read before the sliders, each of which is read under a fresh name before
// its stored one: a slider deleted and made again under its old name, and one renamed to a name of its
// own, are still the ones the formulas name.
TEST_F(ArrangedDocument, FormulasReadBeforeTheSlidersNameAndReadTheirOwnSlidersAgain) {
    std::vector<std::string> reports;
    std::string chosen;
    zo_mfc_CLoomfieldApp app;
    app.mReportError = [&](const std::string& iText) { reports.push_back(iText); };
    app.mPromptFileName = [&](bool, const std::string&) { return chosen; };
    ASSERT_TRUE(app.InitInstance({}, false));
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();

    ASSERT_TRUE(child->DoCommand(kInsertCollection));
    zo_CCollection& collection = *FindFrame<zo_CCollectionFrame>(*child)->GetCollection();
    (void)coltest::AddNumbers(collection, "x", {1, 2, 3});
    zo_CAttributeReference y;
    collection.AddAttribute(y, zan_CString("y"), 0);
    collection.SetAttributeFormula(y, coltest::Formula("V1*x"));
    frames.DeselectAllFrames();
    ASSERT_TRUE(child->DoCommand(kInsertGraph));
    FindFrame<zo_CGraphFrame>(*child)->GetContent()->GetLayout().GetGraph()->SetPlotKindByName(
        zan_CString("Function Plot"));

    const auto slider = [&](const char* iName) -> zo_CSliderModel* {
        zo_CGlobalValue* value = zo_CGlobalValueScope::FindForDocument(child->GetDocument().GetDocumentKey())
                                     .Find(zan_CString(iName));
        for (const auto& frame : frames.GetFrames())
            if (auto* found = dynamic_cast<zo_CSliderFrame*>(frame.get()))
                if (zo_CSliderModel* model =
                        dynamic_cast<zo_CSliderComponent*>(found->GetContainerEntry())->GetModel();
                    &model->GetGlobalValue() == value)
                    return model;
        return nullptr;
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(child->DoCommand(kInsertSlider));
    zo_CSliderModel* first = slider("V1");
    ASSERT_NE(first, nullptr);
    for (const auto& frame : frames.GetFrames())
        if (auto* found = dynamic_cast<zo_CSliderFrame*>(frame.get());
            found && dynamic_cast<zo_CSliderComponent*>(found->GetContainerEntry())->GetModel() == first)
            frames.SetCurrentFrame(found);
    ASSERT_TRUE(child->DoCommand(kDeleteObject));
    ASSERT_NE(slider("V3"), nullptr);
    slider("V3")->GetGlobalValue().SetName(zan_CString("b"));
    ASSERT_TRUE(child->DoCommand(kInsertSlider));
    ASSERT_NE(slider("V1"), nullptr);
    slider("V1")->SetValue(7.0);
    slider("V2")->SetValue(2.0);
    slider("b")->SetValue(3.0);

    // Two plotted values and a plotted function.
    const auto plot = [](zo_mfc_CChildFrame& ioChild) {
        return FindFrame<zo_CGraphFrame>(ioChild)->GetContent()->GetLayout().GetGraph()->GetPlot();
    };
    for (const auto& [kind, text] :
         {std::pair{zo_kPlottedValueKey, "V1"}, std::pair{zo_kPlottedValueKey, "b+V2"},
          std::pair{zo_kPlottedFunctionKey, "V1*x"}}) {
        plot(*child)->SetNewFormulaKind(kind);
        std::int16_t index = 0;
        ASSERT_NE(plot(*child)->GetFormulaForEditing(index), nullptr);
        zo_CFormula typed;
        typed.SetFromKeystrokes(zan_CString(text));
        plot(*child)->SetFormula(index, typed, false);
    }
    const auto texts = [&](zo_mfc_CChildFrame& ioChild) {
        std::vector<std::string> found;
        for (std::int16_t i = 0; i < plot(ioChild)->CountFormulas(); ++i)
            found.push_back(plot(ioChild)->GetFormula(i)->GetText().ToStdString());
        return found;
    };
    const auto value = [&](zo_mfc_CChildFrame& ioChild, std::int16_t iIndex) {
        zo_CFormula* formula = plot(ioChild)->GetFormula(iIndex);
        formula->InvalidateCachedResults();
        return formula->EvaluateAsDouble(-1);
    };
    const auto column = [](zo_CCollection& ioCollection) {
        zo_CAttributeReference reference;
        std::vector<double> values;
        if (!ioCollection.FindAttribute(zan_CString("y"), reference, false))
            return values;
        for (std::int32_t i = 0; i < ioCollection.GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            ioCollection.GetCaseValue(i, reference, value);
            values.push_back(value.IsNumber() ? value.GetDouble() : -1.0);
        }
        return values;
    };
    const std::vector<std::string> made = texts(*child);
    ASSERT_EQ(made.size(), 3U);
    EXPECT_EQ(value(*child, 0), 7.0);
    EXPECT_EQ(value(*child, 1), 5.0);
    EXPECT_EQ(column(collection), (std::vector<double>{7, 14, 21}));

    chosen = (mFolder / "sliders.vlt").string();
    ASSERT_TRUE(app.OnFileSaveAs());
    const std::filesystem::path copy = mFolder / "sliders copy.vlt";
    std::filesystem::copy_file(chosen, copy);
    zo_mfc_CChildFrame* reopened = app.OpenDocumentFile(copy.string());
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reports.empty());
    const zo_CGlobalValueScope& scope =
        zo_CGlobalValueScope::FindForDocument(reopened->GetDocument().GetDocumentKey());
    for (const auto& [name, number] : {std::pair{"V1", 7.0}, std::pair{"V2", 2.0}, std::pair{"b", 3.0}}) {
        ASSERT_NE(scope.Find(zan_CString(name)), nullptr) << name;
        EXPECT_EQ(scope.Find(zan_CString(name))->GetValue().GetDouble(), number) << name;
    }
    EXPECT_EQ(texts(*reopened), made);
    EXPECT_EQ(value(*reopened, 0), 7.0);
    EXPECT_EQ(value(*reopened, 1), 5.0);
    EXPECT_EQ(column(*FindFrame<zo_CCollectionFrame>(*reopened)->GetCollection()),
              (std::vector<double>{7, 14, 21}));
    EXPECT_FALSE(reopened->GetDocument().IsModified());
}

} // namespace
