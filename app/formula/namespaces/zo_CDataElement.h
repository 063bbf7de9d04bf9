// The exception the interpreter raises for a malformed program.
#pragma once

/** Holder of XIncompatibleTypes: a value that must be a number (an id, a count, a slot) is not one. */
class zo_CDataElement {
public:
    /** No base and no data; zo_RunFormula turns it into error 4. */
    class XIncompatibleTypes {};
};
