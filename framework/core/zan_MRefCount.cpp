// zan_MRefCount: the reference-count base of every shared representation.
#include "zan_MRefCount.h"

zan_MRefCount::~zan_MRefCount() = default;
