// Sliders in the running program: Insert > Slider, a case-table formula that reads the slider's value while
// the thumb is dragged and while the slider animates, the slider's text opened by a double click, and the
// slider deleted, each step undone.
#include "app/origins/slider/zo_CPacedValueAnimator.h"
#include "app/origins/slider/zo_CSliderCntrlTextHandler.h"
#include "app/origins/slider/zo_CSliderComponent.h"
#include "app/origins/slider/zo_CSliderContent.h"
#include "app/origins/slider/zo_CSliderControlText.h"
#include "app/origins/slider/zo_CSliderFrame.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/slider/zo_CSliderView.h"
#include "app/origins/slider/zo_CThumbView.h"
#include "app/origins/slider/zo_RegisterSliders.h"

#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "framework/graphics/zan_CCursor.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/formula/namespaces/zo_CGlobalNameNugget.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueNugget.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/zo_RegisterGraphViews.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

#include "framework/core/zan_LNotifyingValue.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/text/zan_CControlTextFrame.h"
#include "framework/ui/text/zan_CControlTextView.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/controls/zan_CIconButtonView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kInsertCollection = 38952;
constexpr uint32_t kInsertCaseTable = 38953;
constexpr uint32_t kInsertSlider = 38956;
constexpr uint32_t kDeleteObject = 34305;
constexpr uint32_t kUndo = 57643;
constexpr uint32_t kRedo = 57644;

/** Each value the model announces, with the formula column read at that moment. */
class CValueLog : public zan_MReceiver {
public:
    CValueLog(zo_CSliderModel& ioModel, std::function<std::vector<std::string>()> iColumn)
        : mModel(ioModel), mColumn(std::move(iColumn)) {
        ListenTo(ioModel, zan_kValueChangedCode);
    }
    void ReceiveNotification(zan_CNotification&) override {
        mSeen.emplace_back(mModel.GetValue(), mColumn());
    }
    /** The model tells its receivers before the formulas hear of the value: at each announcement the column
        holds the previous value times x, so it was recomputed at every step. */
    void ExpectFollowed(double iStart) const {
        double previous = iStart;
        for (const auto& [value, column] : mSeen) {
            std::vector<std::string> expected;
            for (int x = 1; x <= 3; ++x)
                expected.push_back(std::to_string(std::lround(previous * x * 100)));
            EXPECT_EQ(column, expected) << "at " << value;
            previous = value;
        }
    }
    zo_CSliderModel& mModel;
    std::function<std::vector<std::string>()> mColumn;
    std::vector<std::pair<double, std::vector<std::string>>> mSeen;
};

class SliderWindow : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        zo_RegisterGraphModel();
        zo_RegisterGraphViews();
        zo_RegisterSliders();
    }

    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld,
                          Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    void Click(QPoint iAt) {
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void DoubleClick(QPoint iAt) {
        Click(iAt);
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonDblClick, iAt, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    /** A press, a move half way (where iMiddle runs), a move to the end and a release there. */
    void Drag(QPoint iFrom, QPoint iTo, const std::function<void()>& iMiddle) {
        const QPoint middle = (iFrom + iTo) / 2;
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView, iMiddle);
        for (int i = 0; i < 2; ++i)
            QTimer::singleShot(0, mView,
                               [=, this] { Mouse(QEvent::MouseMove, iTo, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, iTo, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iFrom, Qt::LeftButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void Key(int iKey, const QString& iText = QString()) {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(mView, &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, iText);
        QApplication::sendEvent(mView, &release);
    }
    /** Runs the event loop (and so the idle passes) for the time. */
    static void RunFor(int iMilliseconds) {
        QEventLoop loop;
        QTimer::singleShot(iMilliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
    static QPoint InWindow(const zan_CView& iView, zan_SPoint iAt) {
        iView.LocalToWindow(iAt);
        return QPoint(static_cast<int>(std::lround(iAt.h)), static_cast<int>(std::lround(iAt.v)));
    }
    /** The window point of the axis pixel of a value, at the thumb's height. */
    static QPoint ThumbPointFor(zo_CSliderView& ioSlider, double iValue) {
        const zan_SRect thumb = ioSlider.GetThumbView()->GetThumbRect();
        const double x = ioSlider.GetAxisView()->ValueToPixel(0, iValue);
        return InWindow(*ioSlider.GetThumbView(), zan_SPoint(x, (thumb.top + thumb.bottom) / 2));
    }
    std::string MenuText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, uint32_t iId) {
        zan_CMenuBar& bar = *ioApp.GetMenuBar();
        ioChild.UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        return text.ToStdString();
    }
    template <class Frame> static Frame* FindFrame(cdc_COverlapFrameContainer& ioFrames) {
        for (const auto& frame : ioFrames.GetFrames())
            if (auto* found = dynamic_cast<Frame*>(frame.get()))
                return found;
        return nullptr;
    }
    /** The formula column's values, "error" for a value that is no number. */
    std::vector<std::string> Column() const {
        std::vector<std::string> values;
        for (int32_t i = 0; i < mCollection->GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            mCollection->GetCaseValue(i, mY, value);
            const double number = value.IsNumber() ? value.GetDouble() : std::nan("");
            values.push_back(std::isfinite(number) ? std::to_string(std::lround(number * 100)) : "error");
        }
        return values;
    }
    static std::vector<std::string> Times(double iValue) {
        std::vector<std::string> values;
        for (int x = 1; x <= 3; ++x)
            values.push_back(std::to_string(std::lround(iValue * x * 100)));
        return values;
    }

    QWidget* mView = nullptr;
    zo_CCollection* mCollection = nullptr;
    zo_CAttributeReference mY;
};

TEST_F(SliderWindow, ASliderDrivesAFormulaWhileDraggedAndAnimatedAndLeavesWithItsName) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView* view = child->GetView();
    mView = view;
    cdc_COverlapFrameContainer& frames = view->GetFrames();
    zo_CGlobalValueScope& scope =
        zo_CGlobalValueScope::FindForDocument(view->GetDocument()->GetDocumentKey());

    // Insert > Slider: "Slider 1" holding V1 = 5.
    ASSERT_TRUE(child->DoCommand(kInsertSlider));
    auto* frame = FindFrame<zo_CSliderFrame>(frames);
    ASSERT_NE(frame, nullptr);
    frame->SetLocation(zan_SPoint(20, 20));
    QCoreApplication::processEvents();
    auto* component = dynamic_cast<zo_CSliderComponent*>(frame->GetContainerEntry());
    ASSERT_NE(component, nullptr);
    zan_CString name;
    component->GetName(name);
    EXPECT_EQ(name.ToStdString(), "Slider 1");
    zo_CSliderModel& model = *component->GetModel();
    EXPECT_EQ(scope.Find(zan_CString("V1")), &model.GetGlobalValue());
    EXPECT_EQ(model.GetValue(), 5.0);
    EXPECT_EQ(MenuText(app, *child, kUndo), "&Undo New Slider");
    // Undo takes the name out of the scope, redo brings it back and the model follows its value again.
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(FindFrame<zo_CSliderFrame>(frames), nullptr);
    EXPECT_FALSE(scope.HasName(zan_CString("V1")));
    ASSERT_TRUE(child->DoCommand(kRedo));
    frame = FindFrame<zo_CSliderFrame>(frames);
    ASSERT_NE(frame, nullptr);
    frame->SetLocation(zan_SPoint(20, 20));
    EXPECT_EQ(scope.Find(zan_CString("V1")), &model.GetGlobalValue());
    model.SetValue(12.0); // the text line has its owner again: the axis widens
    EXPECT_DOUBLE_EQ(model.GetLinearAxis().GetUpperBound(), 13.2);
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(model.GetValue(), 5.0);
    EXPECT_EQ(model.GetLinearAxis().GetUpperBound(), 10.0);

    // The thumb and the button's faces come from the program's icons; the cursors from its cursors.
    for (const std::int32_t icon : {263, 264, 265, 266, 267})
        EXPECT_TRUE(zo_CIconRegistry::Instance().GetIcon(icon, 1).IsValid()) << icon;
    EXPECT_NE(zan_GetResourceCursor28670().GetHandle(), zan_GetResourceCursor28671().GetHandle());

    // A collection with x = 1, 2, 3 and y = V1 * x, shown in a case table.
    ASSERT_TRUE(child->DoCommand(kInsertCollection));
    auto* collectionFrame = FindFrame<zo_CCollectionFrame>(frames);
    ASSERT_NE(collectionFrame, nullptr);
    mCollection = collectionFrame->GetCollection();
    (void)coltest::AddNumbers(*mCollection, "x", {1, 2, 3});
    mCollection->AddAttribute(mY, zan_CString("y"), 0);
    mCollection->SetAttributeFormula(mY, coltest::Formula("V1*x"));
    frames.SetCurrentFrame(collectionFrame);
    ASSERT_TRUE(child->DoCommand(kInsertCaseTable));
    auto* table = FindFrame<zo_CTableFrame>(frames);
    ASSERT_NE(table, nullptr);
    table->SetLocation(zan_SPoint(20, 300));
    QCoreApplication::processEvents();
    EXPECT_EQ(Column(), Times(5));

    // Dragging the thumb from 5 to 7: the column follows during the drag; one "Change Value" step.
    frame = FindFrame<zo_CSliderFrame>(frames);
    zo_CSliderView& slider = *frame->GetSliderView();
    CValueLog log(model, [this] { return Column(); });
    Drag(ThumbPointFor(slider, 5.0), ThumbPointFor(slider, 7.0), [] {});
    ASSERT_GE(log.mSeen.size(), 2u) << "a value half way, then the end";
    EXPECT_GT(log.mSeen[0].first, 5.0);
    EXPECT_LT(log.mSeen[0].first, 7.0);
    log.ExpectFollowed(5.0);
    log.StopListeningToAllNotifiers();
    const double dragged = model.GetValue();
    EXPECT_NEAR(dragged, 7.0, 0.1);
    EXPECT_EQ(Column(), Times(dragged));
    EXPECT_EQ(MenuText(app, *child, kUndo), "&Undo Change Value");
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(model.GetValue(), 5.0);
    EXPECT_EQ(Column(), Times(5));
    ASSERT_TRUE(child->DoCommand(kRedo));
    EXPECT_EQ(model.GetValue(), dragged);
    // A press on the thumb and a release without a move records nothing.
    Click(ThumbPointFor(slider, dragged));
    EXPECT_EQ(model.GetValue(), dragged);
    EXPECT_EQ(MenuText(app, *child, kUndo), "&Undo Change Value");
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(model.GetValue(), 5.0) << "the drag's step was still the last";
    ASSERT_TRUE(child->DoCommand(kRedo));
    // Dragging past the right end lands on the bound.
    Drag(ThumbPointFor(slider, dragged), ThumbPointFor(slider, 10.0) + QPoint(60, 0), [] {});
    EXPECT_EQ(model.GetValue(), 10.0);
    ASSERT_TRUE(child->DoCommand(kUndo));

    // The animation button: the value walks at idle time and the column follows; a second click stops it.
    const double before = model.GetValue();
    Click(InWindow(*slider.GetAnimationButton(), zan_SPoint(10, 10)));
    ASSERT_TRUE(slider.IsAnimating());
    EXPECT_EQ(slider.GetAnimationButton()->GetNormalIconId(), 265);
    CValueLog steps(model, [this] { return Column(); });
    // Paced: at most one step per 20 ms, one pixel's worth each. A loaded machine may give fewer idle
    // passes, so the run lasts until two steps are seen (or 5 s) and the pace is checked over that time.
    QElapsedTimer elapsed;
    elapsed.start();
    RunFor(200);
    while (steps.mSeen.size() < 2u && elapsed.elapsed() < 5000)
        RunFor(50);
    const double animated = model.GetValue();
    EXPECT_NE(animated, before);
    EXPECT_GE(steps.mSeen.size(), 2u);
    EXPECT_LE(steps.mSeen.size(), static_cast<size_t>(elapsed.elapsed() / 20 + 1));
    steps.ExpectFollowed(before);
    steps.StopListeningToAllNotifiers();
    Click(InWindow(*slider.GetAnimationButton(), zan_SPoint(10, 10)));
    EXPECT_FALSE(slider.IsAnimating());
    EXPECT_EQ(slider.GetAnimationButton()->GetNormalIconId(), 264);
    RunFor(60);
    EXPECT_EQ(model.GetValue(), animated);

    // A double click on the animation button is its click and nothing more: no text opens.
    DoubleClick(InWindow(*slider.GetAnimationButton(), zan_SPoint(10, 10)));
    EXPECT_EQ(FindFrame<zan_CControlTextFrame>(frames), nullptr);
    if (slider.IsAnimating())
        slider.StopAnimation();
    model.SetValue(animated);

    // A double click below the text line opens the slider's text 24 below the frame; its value typed as 12
    // widens the axis.
    const zan_SRect sliderRect = frame->GetFrameRect();
    DoubleClick(InWindow(*slider.GetAxisView(), zan_SPoint(100, 20)));
    zan_CControlTextComponent* text =
        zan_CControlTextComponent::FindControlTextComponent(component->GetReference());
    ASSERT_NE(text, nullptr);
    auto* textFrame = dynamic_cast<zan_CControlTextFrame*>(FindFrame<zan_CControlTextFrame>(frames));
    ASSERT_NE(textFrame, nullptr);
    const zan_SRect textRect = textFrame->GetFrameRect();
    EXPECT_EQ(textRect.left, sliderRect.left);
    EXPECT_EQ(textRect.right, sliderRect.right);
    EXPECT_EQ(textRect.top, sliderRect.bottom + 24.0);
    EXPECT_EQ(textRect.bottom - textRect.top, 70.0);
    // A second double click brings the same text back instead of making another.
    DoubleClick(InWindow(*slider.GetAxisView(), zan_SPoint(100, 20)));
    int texts = 0;
    for (const auto& each : frames.GetFrames())
        texts += dynamic_cast<zan_CControlTextFrame*>(each.get()) != nullptr ? 1 : 0;
    EXPECT_EQ(texts, 1);
    zan_CControlTextView* textView = textFrame->GetControlTextView();
    ASSERT_NE(textView, nullptr);
    zan_CControlText* shown = textView->GetControlText();
    ASSERT_NE(shown, nullptr);
    zan_CTextNugget* valueNugget = nullptr;
    for (const auto& nugget : shown->GetNuggets())
        if (dynamic_cast<zo_CGlobalValueNugget*>(nugget.get()) != nullptr)
            valueNugget = nugget.get();
    ASSERT_NE(valueNugget, nullptr);
    // The value's text made current with the caret at its end, then typed over with real keys.
    frames.SetCurrentFrame(textFrame);
    (void)textView->BecomeTarget(true);
    const std::int32_t length = valueNugget->PeekText().GetLength();
    textView->BeginNuggetEdit(valueNugget, length);
    for (std::int32_t i = 0; i < length; ++i)
        Key(Qt::Key_Backspace);
    Key(Qt::Key_1, QStringLiteral("1"));
    Key(Qt::Key_2, QStringLiteral("2"));
    Key(Qt::Key_Return, QStringLiteral("\r"));
    QCoreApplication::processEvents();
    EXPECT_EQ(model.GetValue(), 12.0);
    EXPECT_DOUBLE_EQ(model.GetLinearAxis().GetUpperBound(), 13.2);
    EXPECT_EQ(Column(), Times(12));
    // One step undoes the value and the widening together.
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(model.GetValue(), animated);
    EXPECT_EQ(model.GetLinearAxis().GetUpperBound(), 10.0);
    ASSERT_TRUE(child->DoCommand(kRedo));
    EXPECT_EQ(model.GetValue(), 12.0);
    EXPECT_DOUBLE_EQ(model.GetLinearAxis().GetUpperBound(), 13.2);

    // The handler's toggle removes the text as an undoable deletion.
    zo_CSliderCntrlTextHandler* handler = nullptr;
    for (zan_MEventHandler* attached : slider.GetAttachedHandlers())
        if (auto* found = dynamic_cast<zo_CSliderCntrlTextHandler*>(attached))
            handler = found;
    ASSERT_NE(handler, nullptr);
    ASSERT_TRUE(handler->HasTextComponent());
    handler->ToggleTextComponent();
    EXPECT_EQ(FindFrame<zan_CControlTextFrame>(frames), nullptr);
    EXPECT_FALSE(handler->HasTextComponent());
    EXPECT_EQ(MenuText(app, *child, kUndo), "&Undo Delete Control Text");
    ASSERT_TRUE(child->DoCommand(kUndo));
    ASSERT_NE(FindFrame<zan_CControlTextFrame>(frames), nullptr);

    // Deleting the slider turns V1 into a name error; undo brings the slider and its name back.
    frames.SetCurrentFrame(frame);
    EXPECT_EQ(MenuText(app, *child, kDeleteObject), "&Delete Slider");
    ASSERT_TRUE(child->DoCommand(kDeleteObject));
    EXPECT_EQ(FindFrame<zo_CSliderFrame>(frames), nullptr);
    EXPECT_EQ(FindFrame<zan_CControlTextFrame>(frames), nullptr) << "the open text goes with the slider";
    EXPECT_FALSE(scope.HasName(zan_CString("V1")));
    EXPECT_EQ(Column(), (std::vector<std::string>{"error", "error", "error"}));
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_NE(FindFrame<zo_CSliderFrame>(frames), nullptr);
    EXPECT_NE(FindFrame<zan_CControlTextFrame>(frames), nullptr);
    EXPECT_TRUE(scope.HasName(zan_CString("V1")));
    EXPECT_EQ(Column(), Times(12));
}

TEST_F(SliderWindow, ASavedSliderOpensWithItsNameValueAndBoundsAndFormulasFindIt) {
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_slider_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "slider.vlt").string();
    {
        zo_mfc_CLoomfieldApp app;
        app.mPromptFileName = [&](bool, const std::string&) { return path; };
        ASSERT_TRUE(app.InitInstance({}, false));
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        mView = child->GetView();
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
        ASSERT_TRUE(child->DoCommand(kInsertSlider));
        auto* frame = FindFrame<zo_CSliderFrame>(frames);
        ASSERT_NE(frame, nullptr);
        zo_CSliderModel& model = *dynamic_cast<zo_CSliderComponent*>(frame->GetContainerEntry())->GetModel();
        model.GetGlobalValue().SetName(zan_CString("rate"));
        model.SetValue(12.0); // widens the axis to 13.2
        ASSERT_TRUE(child->DoCommand(kInsertCollection));
        mCollection = FindFrame<zo_CCollectionFrame>(frames)->GetCollection();
        (void)coltest::AddNumbers(*mCollection, "x", {1, 2, 3});
        mCollection->AddAttribute(mY, zan_CString("y"), 0);
        mCollection->SetAttributeFormula(mY, coltest::Formula("rate*x"));
        EXPECT_EQ(Column(), Times(12));
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    }
    {
        zo_mfc_CLoomfieldApp app;
        ASSERT_TRUE(app.InitInstance({path}, false));
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        mView = child->GetView();
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
        auto* frame = FindFrame<zo_CSliderFrame>(frames);
        ASSERT_NE(frame, nullptr);
        auto* component = dynamic_cast<zo_CSliderComponent*>(frame->GetContainerEntry());
        ASSERT_NE(component, nullptr);
        zo_CSliderModel& model = *component->GetModel();
        EXPECT_EQ(model.GetGlobalValue().GetName().ToStdString(), "rate");
        EXPECT_EQ(model.GetValue(), 12.0);
        EXPECT_EQ(model.GetLinearAxis().GetLowerBound(), 0.0);
        EXPECT_DOUBLE_EQ(model.GetLinearAxis().GetUpperBound(), 13.2);
        zo_CGlobalValueScope& scope =
            zo_CGlobalValueScope::FindForDocument(child->GetView()->GetDocument()->GetDocumentKey());
        EXPECT_EQ(scope.Find(zan_CString("rate")), &model.GetGlobalValue());
        EXPECT_FALSE(scope.HasName(zan_CString("V1"))) << "the fresh name gave way to the stored one";
        ASSERT_NE(frame->GetSliderView(), nullptr);
        mCollection = FindFrame<zo_CCollectionFrame>(frames)->GetCollection();
        mY = zo_CAttributeReference();
        ASSERT_TRUE(mCollection->FindAttribute(zan_CString("y"), mY, false));
        EXPECT_EQ(Column(), Times(12));
        model.SetValue(2.0);
        EXPECT_EQ(Column(), Times(2));
    }
    std::filesystem::remove_all(folder);
}

} // namespace

// A change of the preferences restyles the slider's text line; its name and value stay blue, the text
// between them black.
TEST_F(SliderWindow, ThePreferencesRestyleTheTextLineAndKeepItsColours) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(child->DoCommand(kInsertSlider));
    auto* frame = FindFrame<zo_CSliderFrame>(child->GetView()->GetFrames());
    ASSERT_NE(frame, nullptr);
    QCoreApplication::processEvents();
    auto* edit = dynamic_cast<QTextEdit*>(
        static_cast<zan_mfc_CEditHelper*>(frame->GetSliderView()->GetTextView()->GetHelper())->GetEditor());
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->toPlainText().toStdString(), "V1  = 5.00 ");
    const auto colourAt = [&](int iPosition) {
        QTextCursor cursor(edit->document());
        cursor.setPosition(iPosition + 1);
        return cursor.charFormat().foreground().color();
    };
    zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    for (const bool large : {true, false}) {
        SCOPED_TRACE(large);
        preferences.SetLargeFonts(large);
        QCoreApplication::processEvents();
        EXPECT_EQ(colourAt(0), QColor(Qt::blue));
        EXPECT_EQ(colourAt(5), QColor(Qt::black));
        EXPECT_EQ(colourAt(7), QColor(Qt::blue));
    }
}
