// zan_MComponentOwner: the interface of the object that owns components (the document).
#include "zan_MComponentOwner.h"

zan_MComponentOwner::~zan_MComponentOwner() = default;
