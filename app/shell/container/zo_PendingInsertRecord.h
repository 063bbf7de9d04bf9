// zo_PendingInsertRecord: the program-wide place of the next inserted component.
#pragma once

#include "framework/graphics/zan_SPoint.h"

/// The pending insert position (page coordinates): (NaN, NaN) until a context-menu click on an empty part
/// of a page sets it; key presses in the document view, menu openings and the Insert commands reset it.
[[nodiscard]] zan_SPoint& zo_GetPendingInsertRecord();
void zo_SetPendingInsertRecord(const zan_SPoint& iPoint);
