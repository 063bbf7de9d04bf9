// zan_CNuggetArchiver: makes text nuggets by class code.
#include "zan_CNuggetArchiver.h"

zan_CNuggetArchiver& zan_CNuggetArchiver::Get() {
    static zan_CNuggetArchiver sArchiver;
    return sArchiver;
}
