// The data model's registries hold every kind after registration.
#include "app/data/attributes/zo_CAttributeArchiver.h"
#include "app/data/cases/zo_CHomoCaseData.h"
#include "app/data/cases/zo_CHomoCaseDataArchiver.h"
#include "app/data/zo_RegisterDataModel.h"

#include "framework/core/zan_UFourCC.h"

#include <gtest/gtest.h>

TEST(RegisterDataModel, EveryRegistryHoldsEveryKind) {
    // Registering twice must be harmless. The tag list is compared whole below, so a kind entered
    // a second time would make it longer and fail the test.
    zo_RegisterDataModel();
    zo_RegisterDataModel();
    // Vector equality also fixes the order, which here is ascending by tag.
    const std::vector<uint32_t> storage = {zan_FourCC("FltC"), zan_FourCC("FrCA"), zan_FourCC("GnCA"),
                                           zan_FourCC("IntC"), zan_FourCC("RelC"), zan_FourCC("ShtC"),
                                           zan_FourCC("StrC")};
    EXPECT_EQ(zo_CHomoCaseDataArchiver::Instance().GetRegisteredIDs(), storage);
    // Each registered tag must create a storage that reports the same tag and starts with no
    // cases.
    for (uint32_t tag : storage) {
        auto data = zo_CHomoCaseDataArchiver::Instance().Create(tag);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->GetArchiveID(), tag);
        EXPECT_EQ(data->GetCaseCount(), 0);
    }
    for (uint32_t tag :
         {zan_FourCC("HCAt"), zan_FourCC("StdC"), zan_FourCC("Thng"), zan_FourCC("CCsA"), zan_FourCC("CCmA")})
        EXPECT_TRUE(zo_CAttributeArchiver::Instance().IsRegistered(tag)) << tag;
    // A tag nobody registered must be denied, or the checks above would mean little.
    EXPECT_FALSE(zo_CAttributeArchiver::Instance().IsRegistered(0xFFFFFFFF));
}
