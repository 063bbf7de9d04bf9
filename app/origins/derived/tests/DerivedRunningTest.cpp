// Derived collections in the running program: Analyze > Sample Cases, Collect Measures, Scramble
// Attribute Values and Stack Attributes through the menu bar's actions, "Sample More Cases" clicked in the
// inspector, Escape during a long run, a collection dropped on another's frame, and Undo.
#include "DerivedTestSupport.h"

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CInspectorModel.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/origins/derived/zo_CMeasuresModel.h"
#include "app/origins/derived/zo_CSamplePanelView.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CScramblerModel.h"
#include "app/origins/derived/zo_CStackAttributesOrigin.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/components/zo_CDataSourceFormat.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/views/zan_CTabView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "platform/zan_UEscapePoll.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <limits>

// Qt's own entry for a key press that may be a shortcut, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// Command ids used both with Choose(), which goes through the menu, and with DoCommand() directly.
constexpr std::uint32_t kSampleCases = 38992;
constexpr std::uint32_t kScramble = 38993;
constexpr std::uint32_t kCollectMeasures = 38994;
constexpr std::uint32_t kStack = 38997;
constexpr std::uint32_t kUndo = 57643;
constexpr std::uint32_t kRedo = 57644;

// Starts the whole program for each test, like a user's session, and records sounds and alerts in
// lists in place of playing or showing them. Commands are chosen through the menu's actions, so an
// item that is disabled or has no action fails a test even if its command would work.
class DerivedRunning : public origintest::CImportTest {
protected:
    void SetUp() override {
        CImportTest::SetUp();
        zo_RegisterFunctionLibrary();
        ASSERT_TRUE(mApp.InitInstance({}, false));
        mApp.GetMainFrame()->show();
        mChild = mApp.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(mChild, nullptr);
        zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
        // Both replacements hold a pointer to the fixture, while the dialogs object lives outside
        // it. TearDown() removes them before the fixture goes away.
        dialogs.mPlaySound = [this](std::uint16_t iSound) { mSounds.push_back(iSound); };
        dialogs.mAlertInfoFromList = [this](std::int32_t iList, std::int32_t iItem) {
            // Stores the words the user would read, loaded from the string list, so that tests
            // compare text and not list numbers. Nothing is shown, so an alert cannot stop the
            // run.
            mAlerts.push_back(zan_CString::LoadListItem(iList, iItem).ToStdString());
        };
    }
    void TearDown() override { zo_ResetComponentDialogs(); }

    CLoomfieldDoc& Document() { return mChild->GetDocument(); }
    cdc_COverlapFrameContainer& Frames() { return mChild->GetView()->GetFrames(); }
    // Switches the item off before the update, so that a true result means the current frame's
    // chain enabled it just now. Without that, a state left from an earlier frame could pass for
    // an answer. An item in no menu counts as disabled.
    bool Enabled(std::uint32_t iId) {
        zan_CMenuBar& bar = *mApp.GetMenuBar();
        bar.EnableItem(iId, false);
        mChild->UpdateMenus(bar);
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        return menu != nullptr && menu->IsItemEnabled(position);
    }
    /// Makes the frame the menus' target and chooses the item through its action.
    void Choose(zo_CCollectionFrame& ioFrame, std::uint32_t iId) {
        // The update of the menus and the triggered action both depend on the current frame, so it
        // is set before either.
        Frames().SetCurrentFrame(&ioFrame);
        ASSERT_TRUE(Enabled(iId)) << iId;
        QAction* action = mApp.GetMainFrame()->FindItem(iId);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QCoreApplication::processEvents();
    }
    // Null when no frame shows the component or when its frame is of another kind.
    zo_CCollectionFrame* FrameOf(const zan_CComponent& iComponent) {
        for (const auto& frame : Frames().GetFrames())
            if (frame->GetComponentReference() == iComponent.GetReference())
                return dynamic_cast<zo_CCollectionFrame*>(frame.get());
        return nullptr;
    }
    // Returns the first match in the document's order. Names need not be unique: after a second
    // call of Data() the first collection is the one found.
    zo_CCollectionComponent* Named(const std::string& iName) {
        for (zan_CComponent* c = Document().FirstComponent(); c != nullptr; c = Document().NextComponent(*c))
            if (auto* collection = dynamic_cast<zo_CCollectionComponent*>(c))
                if (NameOf(derivedtest::CollectionOf(*collection)) == iName)
                    return collection;
        return nullptr;
    }
    // The menu text keeps its ampersand for the access key, so expected values begin with "&Undo".
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        Document().GetUndoHistory()->GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    static std::string NameOf(zo_CCollection& iCollection) {
        zan_CString name;
        iCollection.GetName(name);
        return name.ToStdString();
    }
    /// "Data": x = 0 .. 999 and y = 2x.
    zo_CCollectionComponent& Data() {
        // Not a number for both coordinates, so no definite point is asked for.
        constexpr double kAuto = std::numeric_limits<double>::quiet_NaN();
        auto* made =
            dynamic_cast<zo_CCollectionComponent*>(zo_CComponentMaker(&Document(), Document(), Frames())
                                                       .MakeCollection(zan_SPoint(kAuto, kAuto), 1));
        EXPECT_NE(made, nullptr);
        zo_CCollection& cases = derivedtest::CollectionOf(*made);
        cases.SetName(zan_CString("Data"));
        zo_CAttributeReference x;
        zo_CAttributeReference y;
        cases.AddAttribute(x, zan_CString("x"), 0);
        cases.AddAttribute(y, zan_CString("y"), 0);
        cases.AppendCases(1000);
        // Both attributes are set in one call per case; case 3, for example, gets x = 3 and y = 6.
        for (std::int32_t i = 0; i < 1000; ++i)
            cases.SetCaseDoublePair(i, x, i, y, 2.0 * i);
        // Clears the history, so the next Undo reverses what a test does and not this setup. A
        // second call in the middle of a test likewise drops everything done until then.
        Document().GetUndoHistory()->DisposeAll();
        return *made;
    }
    /// A left click at the point of the window, its release coming from the event loop.
    static void Click(QWidget& ioWindow, QPoint iAt) {
        auto send = [&ioWindow, iAt](QEvent::Type iType, Qt::MouseButtons iHeld) {
            QMouseEvent event(iType, QPointF(iAt), QPointF(ioWindow.mapToGlobal(iAt)), Qt::LeftButton, iHeld,
                              Qt::NoModifier);
            QApplication::sendEvent(&ioWindow, &event);
        };
        // The release is queued before the press is sent. If the press is handled in a loop that
        // tracks the mouse, the release arrives inside it; otherwise processEvents() below
        // delivers it. Sent only after the press returned, it could come too late for such a loop.
        // With the window as the timer's context, nothing is sent to a window already destroyed.
        QTimer::singleShot(0, &ioWindow, [send] { send(QEvent::MouseButtonRelease, {}); });
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    zo_mfc_CLoomfieldApp mApp;
    zo_mfc_CChildFrame* mChild = nullptr;
    // Sound numbers in the order they were asked for, so a test can check the sequence too.
    std::vector<std::uint16_t> mSounds;
    std::vector<std::string> mAlerts;
};

} // namespace

// Follows one session from a sample to the measures of that sample. Each stage uses what the one
// before left behind: the measure added to the sample enables Collect Measures, and the measures
// collection then serves for the long run.
TEST_F(DerivedRunning, SampleCasesThenSampleMoreCasesInTheInspectorThenCollectMeasures) {
    zo_CCollectionComponent& data = Data();
    zo_CCollectionFrame* dataFrame = FrameOf(data);
    ASSERT_NE(dataFrame, nullptr);
    // Collect Measures waits for a measure; Sample Cases needs cases only.
    Frames().SetCurrentFrame(dataFrame);
    // Data has attributes but no measure yet, so the command must be disabled. Choose() could not
    // show this, as it fails on a disabled item.
    EXPECT_FALSE(Enabled(kCollectMeasures));
    Choose(*dataFrame, kSampleCases);
    zo_CCollectionComponent* sample = Named("Sample of Data");
    ASSERT_NE(sample, nullptr);
    zo_CCollection& sampled = derivedtest::CollectionOf(*sample);
    EXPECT_EQ(sampled.GetCaseCount(), 10);
    // The command's sound, after the icons landed with theirs.
    EXPECT_EQ(mSounds, (std::vector<std::uint16_t>{260, 257}));

    // The inspector opens on "Sample"; its button draws another sample.
    zo_CInspectorWindow* inspector =
        zo_CInspectorWindow::InspectComponent(mChild->GetView()->GetHandle(), *sample);
    ASSERT_NE(inspector, nullptr);
    zo_CInspectorTabView* tabs = inspector->GetInspectorFrame()->GetTabView();
    EXPECT_EQ(tabs->GetCurrentTab(), zo_CInspectorTabView::kStandardTabs);
    EXPECT_EQ(tabs->GetTabView()->GetTabText(zo_CInspectorTabView::kStandardTabs).ToStdString(), "Sample");
    // The sample's panel is the last page; the cast confirms its kind.
    auto* panel = dynamic_cast<zo_CSamplePanelView*>(tabs->GetPages().back());
    ASSERT_NE(panel, nullptr);
    zan_CTextButtonView* more = panel->GetRunButton();
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->GetTitle().ToStdString(), "Sample More Cases");
    const std::vector<double> before = derivedtest::Column(sampled, "x");
    zan_SRect frame;
    more->GetFrameInWindow(frame);
    // Clicks the middle of the button, in window coordinates: a button from 40 to 140 is hit at
    // 90. A real click is used so that the mouse handling is tested along with the button.
    Click(*inspector, QPoint(static_cast<int>((frame.left + frame.right) / 2),
                             static_cast<int>((frame.top + frame.bottom) / 2)));
    // The number stays at 10, so the new draw replaced the old cases and did not add to them.
    EXPECT_EQ(sampled.GetCaseCount(), 10);
    EXPECT_NE(derivedtest::Column(sampled, "x"), before);
    zo_CInspectorWindow::CloseInspectorsOf(*sample);

    // A mean(x) measure makes Collect Measures available; five cases, each a fresh sample's mean.
    zo_CComplexThing& thing = *sampled.GetThing();
    zo_CAttributeReference mean;
    thing.AddAttribute(mean, zan_CString("meanX"), 0);
    auto formula = std::make_unique<zo_CFormula>();
    formula->SetFromKeystrokes(zan_CString("mean(x)"));
    // The formula is handed over to the measure and is not available here afterwards.
    thing.SetAttributeFormula(mean, std::move(formula));
    zo_CCollectionFrame* sampleFrame = FrameOf(*sample);
    ASSERT_NE(sampleFrame, nullptr);
    auto& sampler = dynamic_cast<zo_CSamplerModel&>(sample->GetCollectionContent()->GetOrigin());
    // Collecting draws a new sample for each measure, so animation is off to keep those draws
    // quick.
    sampler.SetAnimate(false);
    Choose(*sampleFrame, kCollectMeasures);
    zo_CCollectionComponent* measures = Named("Measures from Sample of Data");
    ASSERT_NE(measures, nullptr);
    zo_CCollection& collected = derivedtest::CollectionOf(*measures);
    EXPECT_EQ(derivedtest::Column(collected, "meanX").size(), 5u);
    EXPECT_EQ(UndoText(), "&Undo Collect Measures");

    // Escape pressed while a long run goes on ends it.
    auto& model = dynamic_cast<zo_CMeasuresModel&>(measures->GetCollectionContent()->GetOrigin());
    model.SetAnimate(false);
    model.SetCount(1000000);
    // A key posted before the run could be taken as pressed too early, so a timer posts it once
    // events are handled during the run. The event is made with new because the queue takes
    // ownership of a posted event.
    QTimer::singleShot(0, mApp.GetMainFrame(), [this] {
        QCoreApplication::postEvent(mApp.GetMainFrame(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    // Clears the poll's timing before the run, so that what earlier commands did has no influence
    // on when Escape is first looked for.
    zan_ResetEscapePollClock();
    model.Run(nullptr, nullptr);
    // Any smaller number shows that the run stopped early; how far it gets depends on the machine,
    // so no exact count is expected.
    EXPECT_LT(collected.GetCaseCount(), 1000000);

    // Each command undoes in one step.
    const std::int32_t components = Document().GetComponentCount();
    // The long run was started on the model and not by a command, so the last entry in the history
    // is still Collect Measures, and one Undo removes its collection with all the cases.
    EXPECT_TRUE(mChild->DoCommand(kUndo));
    EXPECT_EQ(Document().GetComponentCount(), components - 1);
}

// Goes through scrambling, stacking and dropping, and returns to the starting state by one Undo
// after each, so that each part begins with a clean page.
TEST_F(DerivedRunning, ScrambleAndStackUndoInOneStepAndADroppedCollectionMakesASample) {
    zo_CCollectionComponent& data = Data();
    zo_CCollectionFrame* dataFrame = FrameOf(data);
    ASSERT_NE(dataFrame, nullptr);
    Choose(*dataFrame, kScramble);
    zo_CCollectionComponent* scrambled = Named("Scrambled Data");
    ASSERT_NE(scrambled, nullptr);
    // Scrambling changes the order of values and not the number of cases.
    EXPECT_EQ(derivedtest::CollectionOf(*scrambled).GetCaseCount(), 1000);
    EXPECT_EQ(UndoText(), "&Undo Scramble Attribute");
    EXPECT_EQ(Document().GetComponentCount(), 2);
    EXPECT_TRUE(mChild->DoCommand(kUndo));
    EXPECT_EQ(Document().GetComponentCount(), 1);

    Choose(*dataFrame, kStack);
    zo_CCollectionComponent* stacked = Named("Stacked Data");
    ASSERT_NE(stacked, nullptr);
    // Stacking puts the values of both attributes under one another: 2 attributes with 1000 cases
    // each give 2000.
    EXPECT_EQ(derivedtest::CollectionOf(*stacked).GetCaseCount(), 2000);
    EXPECT_TRUE(mChild->DoCommand(kUndo));
    EXPECT_EQ(Document().GetComponentCount(), 1);

    // "Data" dropped on another collection's frame makes that collection its sample.
    zo_CCollectionComponent& other = Data();
    zo_CCollectionFrame* otherFrame = FrameOf(other);
    ASSERT_NE(otherFrame, nullptr);
    // Writes the dropped component's reference in the data source format and lets the target read
    // it back, so the drop passes through the same bytes as a real drag. Returns the command the
    // target makes, or null when it refuses. The byte buffer must stay alive until the target has
    // read the stream.
    auto drop = [](zo_CCollectionFrame& ioTarget, const zan_CComponent& iDropped) {
        zan_CDequeSink sink;
        zan_CWriteStream out(sink, true);
        // A named variable, because the format is given its address.
        const zan_CComponentReference reference = iDropped.GetReference();
        zo_CDataSourceFormat(&reference, 0).WriteTo(out);
        const std::vector<std::uint8_t> bytes = sink.GetBytes();
        zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream stream(in, true);
        return ioTarget.CreateDropCommand(
            stream, zan_CStorageSpec(zan_CStorageSpec::kInterchange, zo_CDataSourceFormat::kFormatCode));
    };
    std::unique_ptr<zan_CCommand> command = drop(*otherFrame, data);
    ASSERT_NE(command, nullptr);
    // The pointer is released because the command outlives this scope once posted: it stays in the
    // undo history, as the next check shows.
    EXPECT_TRUE(command.release()->Post(true));
    EXPECT_EQ(UndoText(), "&Undo Sample Cases");
    // The collection keeps its identity and its frame; what changes is its origin, which is now a
    // sampler, and its name.
    EXPECT_NE(dynamic_cast<zo_CSamplerModel*>(&other.GetCollectionContent()->GetOrigin()), nullptr);
    EXPECT_EQ(NameOf(derivedtest::CollectionOf(other)), "Sample of Data");
    // The source dropped on its own sample is refused with a message.
    EXPECT_EQ(drop(*dataFrame, other), nullptr);
    // Exactly one alert also shows that the permitted drop before gave none.
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_EQ(mAlerts[0], "A collection cannot sample from an object which is derived from it.");
    EXPECT_TRUE(mChild->DoCommand(kUndo));
    // Undo restores the origin the collection had before the drop.
    EXPECT_EQ(dynamic_cast<zo_CSamplerModel*>(&other.GetCollectionContent()->GetOrigin()), nullptr);
}

// The editor runs while the double click is still being handled, so the answers to it have to be
// queued in advance. Model and bar are checked separately, since either could be updated without
// the other.
TEST_F(DerivedRunning, EditFormulaOnTheUntilBarSetsTheStopRuleUndoably) {
    zo_CCollectionComponent& data = Data();
    zo_CCollectionFrame* dataFrame = FrameOf(data);
    ASSERT_NE(dataFrame, nullptr);
    Choose(*dataFrame, kSampleCases);
    zo_CCollectionComponent* sample = Named("Sample of Data");
    ASSERT_NE(sample, nullptr);
    auto& sampler = dynamic_cast<zo_CSamplerModel&>(sample->GetCollectionContent()->GetOrigin());
    zo_CInspectorWindow* inspector =
        zo_CInspectorWindow::InspectComponent(mChild->GetView()->GetHandle(), *sample);
    ASSERT_NE(inspector, nullptr);
    auto* panel =
        dynamic_cast<zo_CSamplePanelView*>(inspector->GetInspectorFrame()->GetTabView()->GetPages().back());
    ASSERT_NE(panel, nullptr);
    zo_CFormulaBarView* bar = panel->GetUntilBar();
    zan_SRect frame;
    bar->GetFrameInWindow(frame);
    const QPoint at(static_cast<int>((frame.left + frame.right) / 2),
                    static_cast<int>((frame.top + frame.bottom) / 2));
    // Sends press and release straight to the given widget, with the text a keyboard would supply,
    // so keyboard focus plays no part.
    auto key = [](QWidget* iWidget, int iKey, const QString& iText, Qt::KeyboardModifiers iModifiers) {
        QKeyEvent press(QEvent::KeyPress, iKey, iModifiers, iText);
        QApplication::sendEvent(iWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, iModifiers, iText);
        QApplication::sendEvent(iWidget, &release);
    };
    // While the editor is open: types the keys and presses the button.
    int opened = 0;
    auto answer = [&](std::vector<std::pair<int, QString>> iKeys, std::uint32_t iButton) {
        // The timer fires inside the editor's own event loop. Keys and button are copied into the
        // lambda, as answer() has returned by then; the counter and the key helper are referred to
        // and live until the test ends.
        QTimer::singleShot(0, [&opened, &key, iKeys, iButton] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* editor = dynamic_cast<zo_CFormulaEditWindow*>(widget);
                // A closed editor can still be listed among the top-level widgets until it is
                // deleted, so it is skipped.
                if (editor == nullptr || editor->IsClosed())
                    continue;
                ++opened;
                for (const auto& [code, text] : iKeys)
                    key(editor, code, text, Qt::NoModifier);
                editor->GetFrameView()->GetControlView()->ButtonClicked(iButton);
            }
        });
    };
    auto send = [&](QEvent::Type iType, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(at), QPointF(inspector->mapToGlobal(at)), Qt::LeftButton, iHeld,
                          Qt::NoModifier);
        QApplication::sendEvent(inspector, &event);
    };
    auto untilText = [&] {
        zo_CFormula until;
        sampler.GetUntilFormula(until);
        return until.GetText().ToStdString();
    };
    // The same keys turned into a formula without the editor. Comparing with its text allows for
    // the way formulas write themselves, which may differ from the plain "x>5".
    zo_CFormula typed;
    typed.SetFromKeystrokes(zan_CString("x>5"));

    // A double click on the bar opens the editor; OK sets the stop rule as one undoable change.
    answer({{Qt::Key_X, "x"}, {Qt::Key_Greater, ">"}, {Qt::Key_5, "5"}}, zo_CFormulaControlView::kOKButton);
    // Qt reports a double click as press, release, double click, release, and the sequence is sent
    // in full so that the bar sees what it would in real use.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {});
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(untilText(), typed.GetText().ToStdString());
    EXPECT_EQ(bar->GetFormula()->GetText().ToStdString(), typed.GetText().ToStdString());
    EXPECT_EQ(UndoText(), "&Undo Formula Change");
    // Undo and redo put the rule back and forth, and the bar shows it.
    EXPECT_TRUE(mChild->DoCommand(kUndo));
    // The sample had no stop rule before, so undoing returns to an empty text and not merely to
    // another formula.
    EXPECT_EQ(untilText(), "");
    EXPECT_EQ(bar->GetFormula()->GetText().ToStdString(), "");
    EXPECT_TRUE(mChild->DoCommand(kRedo));
    EXPECT_EQ(untilText(), typed.GetText().ToStdString());
    EXPECT_EQ(bar->GetFormula()->GetText().ToStdString(), typed.GetText().ToStdString());

    zo_CInspectorWindow::CloseInspectorsOf(*sample);
}

// Covers the keyboard's way to the same editor, and its limit: the shortcut belongs to the window
// that is active. The first half needs the inspector active, the second the document.
TEST_F(DerivedRunning, CtrlEOnTheUntilBarInTheInspectorEditsTheStopRuleUndoably) {
    zo_CCollectionComponent& data = Data();
    zo_CCollectionFrame* dataFrame = FrameOf(data);
    ASSERT_NE(dataFrame, nullptr);
    Choose(*dataFrame, kSampleCases);
    zo_CCollectionComponent* sample = Named("Sample of Data");
    ASSERT_NE(sample, nullptr);
    auto& sampler = dynamic_cast<zo_CSamplerModel&>(sample->GetCollectionContent()->GetOrigin());
    zo_CInspectorWindow* inspector =
        zo_CInspectorWindow::InspectComponent(mChild->GetView()->GetHandle(), *sample);
    ASSERT_NE(inspector, nullptr);
    auto* panel =
        dynamic_cast<zo_CSamplePanelView*>(inspector->GetInspectorFrame()->GetTabView()->GetPages().back());
    ASSERT_NE(panel, nullptr);
    zo_CFormulaBarView* bar = panel->GetUntilBar();
    zan_SRect frame;
    bar->GetFrameInWindow(frame);
    const QPoint at(static_cast<int>((frame.left + frame.right) / 2),
                    static_cast<int>((frame.top + frame.bottom) / 2));
    auto untilText = [&] {
        zo_CFormula until;
        sampler.GetUntilFormula(until);
        return until.GetText().ToStdString();
    };
    // While the editor is open: types the keys and presses OK.
    int opened = 0;
    QString title;
    auto answer = [&opened, &title](std::vector<std::pair<int, QString>> iKeys) {
        QTimer::singleShot(0, [&opened, &title, iKeys] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* editor = dynamic_cast<zo_CFormulaEditWindow*>(widget);
                if (editor == nullptr || editor->IsClosed())
                    continue;
                ++opened;
                // The title tells which formula is being edited, so an editor opened for something
                // else would be noticed.
                title = editor->windowTitle();
                for (const auto& [code, text] : iKeys) {
                    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
                    QApplication::sendEvent(editor, &press);
                    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
                    QApplication::sendEvent(editor, &release);
                }
                editor->GetFrameView()->GetControlView()->ButtonClicked(zo_CFormulaControlView::kOKButton);
            }
        });
    };
    const auto pressCtrlE = [&] {
        // Keys go to the widget with the focus, as in real use, and to the inspector when no
        // widget has it.
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : inspector;
        // An event sent directly to a widget would pass by Qt's shortcuts, so the key enters where
        // shortcuts are looked up. Character 5 is the text a keyboard gives for Ctrl+E, E being
        // the fifth letter. The result tells whether someone took the key.
        const bool taken = qt_sendShortcutOverrideEvent(focus, 0, Qt::Key_E, Qt::ControlModifier,
                                                        QString(QChar(5)), false, 1);
        QCoreApplication::processEvents();
        return taken;
    };
    zo_CFormula typed;
    typed.SetFromKeystrokes(zan_CString("x>5"));

    // A click makes the bar the active inspector's target; Ctrl+E reaches the bar's handler first (the
    // inspector's own attribute formula handler further along the chain has no attribute to edit).
    inspector->activateWindow();
    // Activation takes effect through events, so they are handled before the click.
    QCoreApplication::processEvents();
    Click(*inspector, at);
    // If the bar were not the target, the shortcut would go to another handler, and a failure
    // further down would be hard to explain. The cast gives both pointers the same type for the
    // comparison.
    ASSERT_EQ(inspector->GetInspectorFrame()->GetTarget(), static_cast<zan_MTargetableHandler*>(bar));
    // Queued before the shortcut, because pressCtrlE() does not return until the editor has
    // closed.
    answer({{Qt::Key_X, "x"}, {Qt::Key_Greater, ">"}, {Qt::Key_5, "5"}});
    EXPECT_TRUE(pressCtrlE());
    ASSERT_EQ(opened, 1) << "Ctrl+E in the inspector opens the editor on the until formula";
    EXPECT_EQ(title.toStdString(), "until formula");
    EXPECT_EQ(untilText(), typed.GetText().ToStdString());
    EXPECT_EQ(bar->GetFormula()->GetText().ToStdString(), typed.GetText().ToStdString());
    EXPECT_EQ(UndoText(), "&Undo Formula Change");
    EXPECT_TRUE(mChild->DoCommand(kUndo));
    EXPECT_EQ(untilText(), "");
    EXPECT_EQ(bar->GetFormula()->GetText().ToStdString(), "");
    EXPECT_TRUE(mChild->DoCommand(kRedo));
    EXPECT_EQ(untilText(), typed.GetText().ToStdString());

    // With the document window active instead, Ctrl+E is the document's: the inspector's bar is not asked.
    mChild->activateWindow();
    QCoreApplication::processEvents();
    // Without the change of the active window, the last check would test the inspector again.
    ASSERT_NE(QApplication::activeWindow(), inspector);
    // No keys this time. Should an editor open all the same, it is counted and closed with OK, so
    // the test fails on the count and does not hang.
    answer({});
    (void)pressCtrlE();
    // Still the one editor from the first half; the counter is not reset in between.
    EXPECT_EQ(opened, 1) << "no editor on the until formula from the document window";
    zo_CInspectorWindow::CloseInspectorsOf(*sample);
}
