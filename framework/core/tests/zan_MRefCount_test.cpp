// Tests of the reference-count base and the platform error.
#include "framework/core/zan_MRefCount.h"
#include "framework/core/zan_XPlatformError.h"

#include <gtest/gtest.h>

namespace {

// The destructor reports through a pointer into the test, so destruction can still be observed
// once the object is gone. The pointed-to int has to outlive the object.
struct Counted : zan_MRefCount {
    explicit Counted(int* iDestroyed) : mDestroyed(iDestroyed) {}
    ~Counted() override { ++*mDestroyed; }
    int* mDestroyed;
};

TEST(zan_MRefCount, LastReleaseDestroysAndNullsHolders) {
    int destroyed = 0;
    Counted* first = new Counted(&destroyed);
    // A new object starts at 0, not 1, so a holder has to call AddRef before its Release can
    // balance.
    EXPECT_EQ(first->GetRefCount(), 0);
    EXPECT_TRUE(first->IsShareable());
    zan_MRefCount::AddRef(first);
    Counted* second = first;
    zan_MRefCount::AddRef(second);
    // The count goes from 2 to 1. Only the pointer passed in is nulled, so second still reaches
    // the live object.
    zan_MRefCount::Release(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(second->GetRefCount(), 1);
    zan_MRefCount::Release(second);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(destroyed, 1);
    Counted* none = nullptr;
    zan_MRefCount::Release(none); // a null holder does nothing
    EXPECT_EQ(destroyed, 1);
}

TEST(zan_XPlatformError, CarriesCodeAndEmptyTextCatchableAsStandard) {
    try {
        throw zan_XPlatformError(1814);
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "");
        const auto* platform = dynamic_cast<const zan_XPlatformError*>(&error);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->GetErrorCode(), 1814u);
    }
}

} // namespace
