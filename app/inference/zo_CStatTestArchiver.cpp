// The archiver of test and estimate kinds.
#include "zo_CStatTestArchiver.h"

zo_CStatTestArchiver::~zo_CStatTestArchiver() = default;

zo_CStatTestArchiver& zo_CStatTestArchiver::Get()
{
    static zo_CStatTestArchiver sArchiver;
    return sArchiver;
}
