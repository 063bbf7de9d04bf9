// The application's single registry of external-object handlers.
#pragma once

#include "zan_CExtPtrHandlerRegistry.h"

/** The one handler registry of the program, built on first use. */
class zo_CExtPtrHandlerRegistry : public zan_CExtPtrHandlerRegistry {
public:
    [[nodiscard]] static zo_CExtPtrHandlerRegistry& Instance();
};
