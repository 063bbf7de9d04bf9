// zan_CBaseTextShape: the text, style and alignment that text shapes share.
#include "zan_CBaseTextShape.h"

zan_CBaseTextShape::~zan_CBaseTextShape() = default;
