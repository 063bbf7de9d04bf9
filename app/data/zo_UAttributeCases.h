// Case insertion across every column of an attribute list.
#pragma once

#include <cstdint>

class zo_CAttributeList;

/** InsertCases(at, count) on every case attribute of the list, descending into composites, in list order. */
void zo_InsertCasesIntoAttributes(zo_CAttributeList& ioList, int32_t iAt, int32_t iCount);
