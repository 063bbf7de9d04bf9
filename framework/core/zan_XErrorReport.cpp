// zan_XErrorReport: an error whose message is a text for the user.
#include "zan_XErrorReport.h"

zan_XErrorReport::~zan_XErrorReport() = default;
