// zan_CAppPreferences: the framework's notifier of program-wide preferences.
#include "zan_CAppPreferences.h"

zan_CAppPreferences::~zan_CAppPreferences() = default;
