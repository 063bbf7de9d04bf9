// One placed attribute of a graph: the reference and how the graph treats it.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

/** The attribute of one placement slot and whether the graph treats it as numeric. */
struct zo_SPlacedAttribute {
    zo_CAttributeReference mReference;
    bool mIsNumeric = false;
};
