// ME_ViewState.cpp: the library-wide state of the view an expression is shown in.
#include "ME_ViewState.h"

ME_ViewState& ME_View() {
    static ME_ViewState sState;
    return sState;
}
