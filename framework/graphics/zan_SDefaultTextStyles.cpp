// zan_SDefaultTextStyles: the program's standard and default text styles.
#include "zan_SDefaultTextStyles.h"

// Hands out function-local statics by reference, so each set is built on its first request and a
// change made through one reference is seen by later callers.
std::array<zan_STextStyle, 4>& zan_GetStandardTextStyles() {
    static std::array<zan_STextStyle, 4> styles{zan_STextStyle("Arial", 14.0), zan_STextStyle("Arial", 18.0),
                                                zan_STextStyle("Courier New", 14.0),
                                                zan_STextStyle("Courier New", 18.0)};
    return styles;
}

zan_SDefaultTextStyles& zan_GetDefaultTextStyles() {
    static zan_SDefaultTextStyles styles;
    return styles;
}

// Stays 14.0 even after SetSize changes the shared styles.
double zan_GetDefaultTextSize() noexcept {
    return 14.0;
}
