// Tests of the drop target: toolkit drags reach the frames' drop handler or the window's default.
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/mfc/zan_mfc_CInterchangeClient.h"
#include "framework/ui/mfc/zan_mfc_COleDropTarget.h"
#include "platform/zan_win_CWnd.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// Frames lie left of x = 200.
class Handler : public cdc_MContainerDropHandler {
public:
    // The log is borrowed, not copied, so it must outlive the target that ends up owning this
    // handler.
    explicit Handler(std::vector<std::string>& ioLog) : mLog(&ioLog) {}
    // The edge is exclusive and the height is ignored: 50 and 60 lie on a frame, 200 itself and
    // 300 do not.
    bool HasFrameAt(double iH, double) const override { return iH < 200; }
    std::uint32_t DragEnter(zan_CDragClient& ioClient, std::uint32_t, double, double) override {
        // The text is used unchecked, so a drag that enters here must carry the text format.
        // Building the string from pointer and size needs no terminator; the data "abc" is logged
        // as "enter abc".
        const zan_CInterchangeFormatData* text = ioClient.GetFormatData(zan_kTextFormat, 0);
        mLog->push_back("enter " + std::string(reinterpret_cast<const char*>(text->GetData()), text->GetSize()));
        return zan_kDropEffectCopy;
    }
    std::uint32_t DragOver(zan_CDragClient&, std::uint32_t, double, double) override {
        mLog->push_back("over");
        // Move differs from the Copy that DragEnter returns, so the drop action seen by the test
        // shows which of the two answered last.
        return zan_kDropEffectMove;
    }
    bool Drop(zan_CDragClient&, double, double, std::uint32_t) override {
        mLog->push_back("drop");
        return true;
    }
    void DragLeave(zan_CDragClient&) override { mLog->push_back("leave"); }
    std::vector<std::string>* mLog;
};

} // namespace

TEST(DropTarget, FramesTakeTheDragWhereTheyLieAndTheWindowElsewhere) {
    // Declared first and so destroyed last: the default callbacks and the handler inside the
    // target all refer to this log.
    std::vector<std::string> log;
    zan_mfc_COleDropTarget::SDefaults defaults;
    defaults.dragEnter = [&](zan_CDragClient&, std::uint32_t, double, double) {
        log.push_back("default enter");
        // The default refuses the drag, so an accepted enter event at 50 can only come from the
        // handler's answer.
        return zan_kDropEffectNone;
    };
    defaults.dragOver = [&](zan_CDragClient&, std::uint32_t, double, double) {
        log.push_back("default over");
        return zan_kDropEffectNone;
    };
    defaults.drop = [&](zan_CDragClient&, std::uint32_t, double, double) {
        log.push_back("default drop");
        return true;
    };
    defaults.dragLeave = [&] { log.push_back("default leave"); };
    zan_win_CWnd window;
    window.resize(400, 300);
    window.show();
    zan_mfc_COleDropTarget target(std::make_unique<Handler>(log), defaults);
    target.Register(&window);

    QMimeData data;
    data.setText("abc");
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent overFrame(QPoint(60, 50), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
    QApplication::sendEvent(&window, &overFrame);
    EXPECT_EQ(overFrame.dropAction(), Qt::MoveAction);
    QDragMoveEvent overPage(QPoint(300, 50), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(&window, &overPage);
    EXPECT_FALSE(overPage.isAccepted()) << "the window's default answers off the frames";
    // At 300 the drop is off the frames, so it must reach the default drop and leave no "drop"
    // entry from the handler.
    QDropEvent dropPage(QPointF(300, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropPage);
    // The toolkit ends a drag with its drop; the next calls go to the target directly.
    zan_mfc_CInterchangeClient text(&data, false);
    EXPECT_TRUE(target.OnDrop(&text, zan_kDropEffectCopy, 50, 50));
    target.OnDragLeave(&text);
    // The order matters as much as the entries. Entering at 50 calls the window's default before
    // the handler, and leaving calls the handler before the default. The direct drop at 50 is
    // taken by the handler alone, so no second "default drop" appears.
    EXPECT_EQ(log, (std::vector<std::string>{"default enter", "enter abc", "over", "over", "default over",
                                             "default drop", "drop", "leave", "default leave"}));

    // A drop without data is refused and still finishes.
    EXPECT_FALSE(target.OnDrop(nullptr, zan_kDropEffectCopy, 50, 50));
}
