// The axes a plot draws against, by position.
#include "zo_CCoordinateSpace.h"

zo_CCoordinateSpace::zo_CCoordinateSpace(const zo_CCoordinateSpace& iOther) : zan_MNotifier() {
    for (std::int32_t i = 0; i < iOther.GetCount(); ++i)
        AddAxis(iOther.GetAxis(i));
}
