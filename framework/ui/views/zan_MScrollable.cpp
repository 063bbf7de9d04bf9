// zan_MScrollable: the mix-in of views that know the scroller scrolling them.
#include "zan_MScrollable.h"

#include "zan_CScroller.h"

zan_MScrollable::~zan_MScrollable() {
    if (mScroller != nullptr)
        mScroller->ForgetScrollable(this);
}
