// Version values, quantile ranks and preference values.
#include "app/shell/zan_CVersion.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CQuantileRank.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Checks small value types against tables of inputs and expected answers: the text, order and byte
// form of versions and the ranks of quantiles. It also checks that the font preference tells its
// listeners of real changes only, and that registration fills both archivers. Where steps depend
// on each other the order matters: the sink is rewound before each read, and the counter listens
// before the first change. The text styles and the archivers are shared by the whole process, so
// what these tests do to them lasts beyond the test.
TEST(zan_CVersion, TextForms) {
    struct SCase {
        zan_CVersion mVersion;
        std::uint32_t mFlags;
        const char* mText;
    };
    // The numbers are major, minor, bug-fix, development release, stage and build. Stages 0, 1 and
    // 2 give a, b and c with a build of at least two digits; stage 3 and above give no suffix.
    // Release 5 adds DR5, while 15 and 20 add nothing. A zero bug-fix is left out, and flag 1
    // drops the point before it: 2.3.4 becomes 2.34.
    const SCase cases[] = {
        {{1, 0, 0, 5, 1, 5}, 0, "1.0DR5b05"}, {{1, 1, 0, 15, 3, 1}, 0, "1.1"},
        {{2, 3, 4, 15, 3, 0}, 0, "2.3.4"},    {{2, 3, 4, 15, 3, 0}, 1, "2.34"},
        {{1, 0, 0, 15, 0, 12}, 0, "1.0a12"},  {{1, 0, 0, 15, 2, 3}, 0, "1.0c03"},
        {{3, 0, 0, 20, 7, 9}, 0, "3.0"},
    };
    for (const SCase& c : cases) {
        // Starts with other text to show that GetText replaces the string and does not append to
        // it.
        zan_CString text("junk");
        c.mVersion.GetText(c.mFlags, text);
        EXPECT_EQ(text.ToStdString(), c.mText);
    }
    zan_CString own;
    zo_GetAppInfo().GetVersionText(own);
    EXPECT_EQ(own.ToStdString(), "1.1");
}

TEST(zan_CVersion, OrderIgnoresTheExtraWord) {
    const zan_CVersion oldest(1, 0, 0, 5, 1, 5, 0);
    EXPECT_TRUE(oldest == zan_CVersion(1, 0, 0, 5, 1, 5, 77));
    EXPECT_FALSE(oldest < zan_CVersion(1, 0, 0, 5, 1, 5, 77));
    EXPECT_FALSE(zan_CVersion(1, 0, 0, 5, 1, 5, 77) < oldest);
    EXPECT_TRUE(oldest <= oldest);
    EXPECT_TRUE(oldest < zan_CVersion(1, 0, 0, 5, 1, 6));
    // A higher development release wins although its stage and build are lower; the next line
    // shows the reverse case.
    EXPECT_TRUE(oldest < zan_CVersion(1, 0, 0, 15, 0, 0));
    EXPECT_TRUE(zan_CVersion(1, 0, 0, 4, 3, 9) < oldest);
    // Parts compare as unsigned numbers, major first: read as signed, 0xFFFF would be -1 and this
    // would fail.
    EXPECT_TRUE(zan_CVersion(1, 0xFFFF, 0, 0, 0, 0) < zan_CVersion(0xFFFF, 0, 0, 0, 0, 0));
}

TEST(zan_CVersion, SixteenByteStreamForm) {
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CVersion(1, 1, 0, 15, 3, 1, 0x01020304).WriteTo(out);
    const std::vector<std::uint8_t> expected = {
        0x00, 0x01, 0x00, 0x01, 0x00, 0x00, // major, minor, bug-fix
        0x00, 0x0F, 0x00, 0x03, 0x00, 0x01, // development release, stage, build
        0x01, 0x02, 0x03, 0x04,             // extra word
    };
    std::vector<std::uint8_t> bytes(16);
    // Writing has moved the position to the end, and reading the bytes moves it again, hence a
    // second rewind below.
    sink.SetPosition(0);
    sink.Read(bytes.data(), 16);
    EXPECT_EQ(bytes, expected);
    sink.SetPosition(0);
    zan_CReadStream in(sink, true);
    zan_CVersion back;
    back.ReadFrom(in);
    EXPECT_TRUE(back == zan_CVersion(1, 1, 0, 15, 3, 1));
    // Equality ignores the extra word, so its round trip needs a check of its own.
    EXPECT_EQ(back.GetExtraWord(), 0x01020304u);
}

TEST(zo_CQuantileRank, RankTable) {
    struct SCase {
        std::int32_t mCount;
        double mProportion;
        double mRank;
    };
    // When count times proportion is a whole number k, the rank lies halfway between k and k + 1:
    // 8 * 0.25 = 2 gives 2.5. Otherwise it is rounded up: 10 * 0.23 = 2.3 gives 3. Results are
    // held between 1 and the count, also for proportions outside 0 to 1.
    const SCase cases[] = {
        {4, 0.5, 2.5}, {5, 0.5, 3},  {10, 0.25, 3}, {8, 0.25, 2.5}, {10, 0.23, 3},    {7, 0.0, 1},
        {7, 1.0, 7},   {7, -0.3, 1}, {7, 1.5, 7},   {1, 1e-9, 1},   {1, 1 - 1e-9, 1}, {2, 0.5, 1.5},
    };
    for (const SCase& c : cases) {
        EXPECT_DOUBLE_EQ(zo_CQuantileRank(c.mCount).GetRank(c.mProportion), c.mRank)
            << c.mCount << " " << c.mProportion;
    }
    // NaN equals nothing, itself included, so this case cannot stand in the table.
    EXPECT_TRUE(std::isnan(zo_CQuantileRank(4).GetRank(std::nan(""))));
}

namespace {

class CCounter : public zan_MReceiver {
public:
    int mCount = 0;
    void ReceiveNotification(zan_CNotification&) override { ++mCount; }
};

} // namespace

TEST(zo_CAppPreferences, LargeFontsBroadcastOnlyOnAChange) {
    zo_CAppPreferences prefs;
    EXPECT_TRUE(prefs.UsesColor());
    EXPECT_FALSE(prefs.UsesLargeFonts());
    EXPECT_TRUE(prefs.IsSoundOn());
    CCounter counter;
    counter.ListenTo(prefs, zan_CAppPreferences::kChangedCode);
    prefs.SetLargeFonts(true);
    // The same value again must not broadcast, so the count stays at 1.
    prefs.SetLargeFonts(true);
    EXPECT_EQ(counter.mCount, 1);
    EXPECT_DOUBLE_EQ(zan_GetDefaultTextStyles().GetPlainStyle().mSize, 18.0);
    prefs.SetSoundOn(false);
    EXPECT_EQ(counter.mCount, 1);
    // Counts as the second change and also puts the shared text styles back to the size of 14 for
    // the tests that follow.
    prefs.SetLargeFonts(false);
    EXPECT_EQ(counter.mCount, 2);
    EXPECT_DOUBLE_EQ(zan_GetDefaultTextStyles().GetPlainStyle().mSize, 14.0);
    counter.StopListeningToAllNotifiers();
}

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/zo_RegisterShell.h"

TEST(zo_RegisterShell, EveryArchiverHoldsEveryKind) {
    zo_RegisterShell();
    // Components and their frames have separate archivers with separate codes, so each kind is
    // looked up twice.
    for (const std::uint32_t code : {zan_FourCC("text"), zan_FourCC("ctxt"), zan_FourCC("pict")})
        EXPECT_TRUE(cdc_CComponentArchiver::Get().IsRegistered(code)) << code;
    for (const std::uint32_t code : {zan_FourCC("TxtF"), zan_FourCC("CTxF"), zan_FourCC("PctF")})
        EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(code)) << code;
    EXPECT_TRUE(cdc_CComponentArchiver::Get().IsRegistered(0xFFFFFFFF));
    EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(0xFFFFFFFF));
    EXPECT_TRUE(cdc_CComponentArchiver::Get().IsRegistered(zan_FourCC("DPhd")));
    EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(zan_FourCC("DPhF")));
}
