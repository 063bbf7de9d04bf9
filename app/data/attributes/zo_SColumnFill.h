// A value that the cases inserted into one column take from the start.
#pragma once

class zo_CAttributeValue;
class zo_CCaseAttribute;
class zan_CString;

/** One column and the value or the text its new cases hold as they are inserted; none is owned. */
struct zo_SColumnFill {
    zo_CCaseAttribute* mColumn = nullptr;
    const zo_CAttributeValue* mValue = nullptr; // null for a text
    const zan_CString* mText = nullptr;
};
