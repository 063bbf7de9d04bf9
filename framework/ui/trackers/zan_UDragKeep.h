// zan_UDragKeep: frames taken off the page while a drag started here runs live on until it has ended.
#pragma once

#include <memory>

class zan_CComponentFrame;

/// Marks the start and the end of a drag that a view of this program runs; drags may nest.
void zan_BeginDragKeep();
void zan_EndDragKeep();
/// Whether a drag started here runs now.
[[nodiscard]] bool zan_IsDragKeepOn();
/// Destroys the frame now; while a drag runs, once the drag and the event that started it are over, so that
/// the drag source and the dispatch that called it never run on a destroyed frame.
void zan_DeleteFrameAfterDrag(std::unique_ptr<zan_CComponentFrame> iFrame);
