// zan_CDataFormat: the base of the codecs of typed interchange payloads.
#include "zan_CDataFormat.h"

zan_CDataFormat::~zan_CDataFormat() = default;
