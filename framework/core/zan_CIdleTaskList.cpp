// zan_CIdleTaskList.cpp - the program's one list of tasks run at idle time.
#include "zan_CIdleTaskList.h"

zan_CIdleTaskList& zan_GetIdleTaskList() {
    static zan_CIdleTaskList sList;
    return sList;
}
