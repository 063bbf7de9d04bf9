// zan_UEscapePoll: asks, during a long synchronous run, whether the user pressed Escape.
#pragma once

/// Looks at the waiting input at most once every 20 ms (a call sooner answers false at once): true when an
/// Escape key press was waiting. Every other waiting input event (other keys, mouse, shortcuts) is kept
/// and delivered once the program returns to its event loop; while the poll runs, idle tasks and queued
/// commands wait. False without an application object.
[[nodiscard]] bool zan_PollEscapeKey();

class zan_CProgressDialog;

/// While set, input for the progress window (its Cancel button, its Escape) is delivered during the
/// polls instead of kept; null clears it. The window's owner clears it before destroying the window.
void zan_SetEscapePollPassWindow(const zan_CProgressDialog* iDialog);

/// Lets the next zan_PollEscapeKey look at the input whatever the time since the previous one.
void zan_ResetEscapePollClock();

/// Between a begin and its end an Escape once seen answers every later poll, so the runs nested in a run
/// stop with it; the outermost end forgets it. Runs nest: each begin needs its end.
void zan_BeginEscapeRun();
void zan_EndEscapeRun();
