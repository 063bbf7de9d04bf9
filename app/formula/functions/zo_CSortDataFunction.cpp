// Base of the order statistics.
#include "zo_CSortDataFunction.h"

// The order statistics share the buffered gathering; this base adds no behaviour of its own.
