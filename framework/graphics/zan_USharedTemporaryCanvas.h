// zan_USharedTemporaryCanvas: the one temporary canvas that measuring code shares.
#pragma once

class zan_CTemporaryCanvas;

/// The process-wide temporary canvas, made on first use and kept until the program ends (or
/// zan_ReleaseSharedTemporaryCanvas). When making it throws, the slot stays empty and the next call tries
/// again. Callers never delete it.
[[nodiscard]] zan_CTemporaryCanvas& zan_GetSharedTemporaryCanvas();
/// Deletes the shared canvas, if any; the program calls it before the platform goes down.
void zan_ReleaseSharedTemporaryCanvas();
