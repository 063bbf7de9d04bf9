// zo_CGeneratorRandomSource.cpp - the formula language's random functions drawing from the program's
// generator.
#include "zo_CGeneratorRandomSource.h"

#include "zan_CRandomGenerator.h"

double zo_CGeneratorRandomSource::NextUniformDouble() {
    return zan_GetRandomGenerator().NextUniformDouble();
}

int32_t zo_CGeneratorRandomSource::NextBelow16(int32_t iCount) {
    return zan_GetRandomGenerator().NextBelow16(iCount);
}
