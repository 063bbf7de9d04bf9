// The collection frame's menu items in the running program, each decided by its own handler: import,
// export, inspect, the derived collections and stacking follow the collection's cases, attributes,
// selection and lock.
#include "OriginsTestSupport.h"

#include "app/shell/tests/ProgramStart.h"
#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/tests/ProgramMenuText.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

#include <QApplication>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kInsertCollection = 38952;

// Each test starts the whole program, inserts a collection by its menu command, then changes that
// collection directly and reads the effect back through the menu or the page's frames. The menu is
// asked anew after each change, so nothing has to be refreshed by hand.
class CollectionMenuPlaces : public origintest::CImportTest {
protected:
    void SetUp() override {
        CImportTest::SetUp();
        zo_RegisterFunctionLibrary();
    }
    /** Insert > Collection in the application's first document: the page's only frame, or null. */
    static zo_CCollectionFrame* InsertCollection(zo_mfc_CChildFrame& ioChild) {
        // A refused command gives null, and so does a page with more or fewer frames than one or a
        // frame of another kind. Callers therefore assert on the result before using it. The
        // pointer is borrowed: the page's container keeps the frame.
        if (!ioChild.DoCommand(kInsertCollection))
            return nullptr;
        cdc_COverlapFrameContainer& frames = ioChild.GetView()->GetFrames();
        return frames.GetFrameCount() == 1 ? dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames()[0].get())
                                           : nullptr;
    }
};

} // namespace

TEST_F(CollectionMenuPlaces, EachItemFollowsTheCollectionsCasesAttributesSelectionAndLock) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    zo_CCollectionFrame* frame = InsertCollection(*child);
    ASSERT_NE(frame, nullptr);
    zo_CCollection& collection = *frame->GetCollection();
    // The menu commands are meant for the collection's frame, so it is made the current one before
    // any item is read.
    frames.SetCurrentFrame(frame);

    // The items in the handlers' order, with their menu texts.
    struct SItem {
        std::uint32_t mId;
        const char* mText;
    };
    // The order matters: it fixes which digit of the strings compared below belongs to which item.
    // In "11010000" the ones stand for the two imports and Inspect.
    const SItem items[] = {
        {38913, "&Import From File..."}, {38914, "Import From &Url..."},
        {38915, "&Export File..."},      {38983, "&Inspect Collection"},
        {38992, "&Sample Cases"},        {38993, "S&cramble Attribute Values"},
        {38994, "Collect &Measures"},    {38997, "S&tack Attributes"},
    };
    // Asks the program for each item and returns one digit per item, 1 for enabled. The texts are
    // compared on the way, except for Inspect Collection, whose text changes with the selection
    // and has its own checks further down.
    const auto shown = [&] {
        std::string enabled;
        for (const SItem& item : items) {
            bool on = false;
            const std::string text = programtest::MenuText(app, *child, item.mId, on);
            if (item.mId != 38983) {
                EXPECT_EQ(text, item.mText);
            }
            enabled += on ? '1' : '0';
        }
        return enabled;
    };

    EXPECT_EQ(shown(), "11010000") << "empty: nothing to export, sample, scramble or stack";
    collection.AppendCases(3);
    EXPECT_EQ(shown(), "11111000") << "cases without attributes: export and sample only";
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    EXPECT_EQ(shown(), "11111100") << "one attribute to scramble, too few to stack";
    zo_CAttributeReference y;
    collection.AddAttribute(y, zan_CString("y"), 0);
    EXPECT_EQ(shown(), "11111101") << "two attributes stack; no measure to collect";
    // Only the first two digits differ from the string before the lock, 11111101 against 00111101.
    // Export, Inspect, sampling, scrambling and stacking do not depend on it.
    collection.SetLocked(true);
    EXPECT_EQ(shown(), "00111101") << "locked: no import, the derived collections stay";
    // The lock is taken off again so that the selection checks start from an ordinary collection.
    collection.SetLocked(false);

    // Inspect names what it will show: the collection, a case or the cases selected.
    const auto inspect = [&] {
        bool on = false;
        return programtest::MenuText(app, *child, 38983, on);
    };
    EXPECT_EQ(inspect(), "&Inspect Collection");
    collection.SetCasesSelected(1, true, 1);
    EXPECT_EQ(inspect(), "&Inspect Case");
    // This leaves more than one case selected, which turns the text to the plural. Clearing the
    // selection brings back the collection's own text.
    collection.SetCasesSelected(0, true, 2);
    EXPECT_EQ(inspect(), "&Inspect Cases");
    collection.ClearSelection();
    EXPECT_EQ(inspect(), "&Inspect Collection");
}

TEST_F(CollectionMenuPlaces, AStackedOrSampledCollectionsBoxComesAtAFreePlaceNotOverItsSource) {
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CChildFrame* child = shelltest::StartProgram(app);
    ASSERT_NE(child, nullptr);
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    zo_CCollectionFrame* frame = InsertCollection(*child);
    ASSERT_NE(frame, nullptr);
    zo_CCollection& collection = *frame->GetCollection();
    collection.AppendCases(3);
    zo_CAttributeReference x;
    // Two attributes are the least that Stack Attributes accepts, as the enabled states in the
    // other test show. With one, the first command of the loop would not be available.
    collection.AddAttribute(x, zan_CString("x"), 0);
    zo_CAttributeReference y;
    collection.AddAttribute(y, zan_CString("y"), 0);

    // Stack Attributes, then Sample Cases, each from the source's frame.
    for (const std::uint32_t command : {38997u, 38992u}) {
        // Each command adds a frame to the page, so the source is made current again before the
        // next one. Otherwise the sample might be taken from the stacked collection.
        frames.SetCurrentFrame(frame);
        const int before = frames.GetFrameCount();
        ASSERT_TRUE(child->DoCommand(command)) << command;
        // Exactly one box more is required, since the overlap check would also pass if a command
        // had added nothing.
        ASSERT_EQ(frames.GetFrameCount(), before + 1) << command;
    }
    std::vector<zan_SRect> boxes;
    for (const auto& each : frames.GetFrames())
        boxes.push_back(each->GetFrameRect());
    // Starting j after i compares each pair once and no box with itself: three frames give the
    // pairs 0-1, 0-2 and 1-2. The sampled box thus has to avoid the stacked one as well as the
    // source.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Intersects(boxes[j])) << "frames " << i << " and " << j << " overlap";
}
