// The case node of an analysis table.
#include "zo_CMTNode.h"

zo_CMTNode::~zo_CMTNode() = default;
