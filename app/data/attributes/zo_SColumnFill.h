// A value that the cases inserted into one column take from the start.
#pragma once

class zo_CAttributeValue;
class zo_CCaseAttribute;

/** One column and the value its new cases hold as they are inserted; neither is owned. */
struct zo_SColumnFill {
    zo_CCaseAttribute* mColumn = nullptr;
    const zo_CAttributeValue* mValue = nullptr;
};
