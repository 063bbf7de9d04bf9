// ME_AlgebraOptions.cpp: the library's algebra switches.
#include "ME_AlgebraOptions.h"

ME_AlgebraOptions& ME_Options() {
    static ME_AlgebraOptions options;
    return options;
}
