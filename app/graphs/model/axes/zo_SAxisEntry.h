// One position of an axis list.
#pragma once

class zo_CAxis;

/** The axis at a position, or none, and whether the list deletes it. */
struct zo_SAxisEntry {
    zo_CAxis* mAxis = nullptr;
    bool mOwned = true;
};
