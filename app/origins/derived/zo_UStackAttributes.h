// zo_UStackAttributes: stacks the plain case attributes of a collection into a Group and a Value column.
#pragma once

class zan_CString;
class zo_CCollection;

/// Empties the target (cases and attributes) and, with a source, gives it a group and a value attribute
/// with one case per non-empty value of each plain (not composite, flag bit 0 clear) source attribute,
/// attribute-major; one bracket on the target. The names are made valid; an empty one keeps the
/// target's current first or second attribute name, else "Group" or "Value"; equal names give the value
/// name a trailing "_". Answers true.
bool zo_StackAttributes(zo_CCollection* iSource, zo_CCollection& ioTarget, const zan_CString& iGroupName,
                        const zan_CString& iValueName);
