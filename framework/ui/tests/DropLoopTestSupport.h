// A drag loop for tests: what a drag offers is dropped on one target at a window point, without the
// platform's modal loop.
#pragma once

#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/ui/trackers/zan_CDragImage.h"
#include "framework/ui/trackers/zan_MDroppable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace droptest {

/// Installed while it lives. Every drag is confirmed; its items are kept by format code and handed to the
/// target as a drag from this program with the copy effect.
class CDropLoop : public zan_MInterchangePlatform {
public:
    explicit CDropLoop(zan_MInterchangePlatform* iPrevious) : mPrevious(iPrevious) {
        zan_SetInterchangePlatform(this);
    }
    ~CDropLoop() override { zan_SetInterchangePlatform(mPrevious); }
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override { return nullptr; }
    void PutOnClipboard(std::vector<zan_SInterchangeItem>) override {}
    bool DetectDrag(const zan_CMouseEvent&) override { return true; }
    std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t) override {
        ++mDrags;
        interchangetest::FakeClient client;
        for (const zan_SInterchangeItem& item : ioSource.GetItems()) {
            std::string bytes(item.medium.bytes.begin(), item.medium.bytes.end());
            mItems[item.formatCode] = bytes;
            client.Set(0, item.formatCode, bytes);
        }
        client.SetDropEffect(zan_kDropEffectCopy);
        if (mTarget == nullptr || mTarget->DragEnter(client, mDropAt) == 0)
            return 0;
        mEntered = true;
        return mTarget->Drop(client, mDropAt);
    }

    zan_MInterchangePlatform* mPrevious;
    zan_MDroppable* mTarget = nullptr;
    zan_SPoint mDropAt;
    bool mEntered = false;
    int mDrags = 0;
    std::map<std::uint32_t, std::string> mItems;
};

} // namespace droptest
