// zan_CStorageSpec: the context in which a component is created, read or written.
#include "zan_CStorageSpec.h"

zan_CStorageSpec::~zan_CStorageSpec() = default;
