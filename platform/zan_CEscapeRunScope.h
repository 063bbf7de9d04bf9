// zan_CEscapeRunScope: a long run during which an Escape, once seen, stops every run nested in it.
#pragma once

#include "zan_UEscapePoll.h"

/// Begins an Escape run on construction and ends it on destruction (see zan_BeginEscapeRun).
class zan_CEscapeRunScope {
public:
    zan_CEscapeRunScope() { zan_BeginEscapeRun(); }
    ~zan_CEscapeRunScope() { zan_EndEscapeRun(); }
    zan_CEscapeRunScope(const zan_CEscapeRunScope&) = delete;
    zan_CEscapeRunScope& operator=(const zan_CEscapeRunScope&) = delete;
};
