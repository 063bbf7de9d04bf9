// zan_USounds: the program's sounds and the switch that silences them.
#pragma once

#include <cstdint>

/// Plays sound resource iId (":/sounds/<id>.wav") when sound is on. By default the sound plays while the
/// caller goes on and stops a sound already playing; with iNoStop a sound already playing is left alone
/// and nothing new starts; with iSynchronous the call returns when the sound has ended (or after a few
/// seconds at most). iAllowDefault is accepted for the callers: the program has no default sound. True
/// when the sound was asked to play; a missing resource or sound turned off plays nothing (false).
/// Without an audio device the program is silent, never failing.
bool zan_PlaySoundResource(std::uint16_t iId, bool iNoStop = false, bool iSynchronous = false,
                           bool iAllowDefault = false);

/// The program-wide switch, on at start.
[[nodiscard]] bool zan_IsSoundOn();
void zan_SetSoundOn(bool iOn);
