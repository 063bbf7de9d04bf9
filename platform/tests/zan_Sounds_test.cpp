// Tests of the sounds: the switch, missing sounds, and the synthesised resources.
#include "platform/zan_USounds.h"
#include "platform/zan_win_UResources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::uint32_t U32(const std::vector<char>& iBytes, std::size_t iAt) {
    std::uint32_t value = 0;
    std::memcpy(&value, iBytes.data() + iAt, 4);
    return value;
}

TEST(Sounds, TheProgramsSoundsArePcmWaves) {
    for (const char* path : {"/sounds/257.wav", "/sounds/260.wav"}) {
        SCOPED_TRACE(path);
        const std::vector<char> bytes = zan_win_ReadResourceFile(path);
        ASSERT_GT(bytes.size(), 44U);
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
        EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(U32(bytes, 24), 22050U); // sample rate
        EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
        EXPECT_EQ(U32(bytes, 40), bytes.size() - 44);
    }
}

TEST(Sounds, PlayingFollowsTheSwitchAndIgnoresMissingSounds) {
    EXPECT_TRUE(zan_IsSoundOn());
    EXPECT_FALSE(zan_PlaySoundResource(4321));
    zan_SetSoundOn(false);
    EXPECT_FALSE(zan_PlaySoundResource(257));
    zan_SetSoundOn(true);
    // Whether or not the machine has an audio device, starting a sound succeeds and nothing fails.
    EXPECT_TRUE(zan_PlaySoundResource(257));
    EXPECT_TRUE(zan_PlaySoundResource(260, false, true));
}

} // namespace
