// zo_CMeasuresSpec: the measures model's settings.
#include "zo_CMeasuresSpec.h"

zo_CMeasuresSpec::~zo_CMeasuresSpec() = default;

std::unique_ptr<zo_CSimulationSpec> zo_CMeasuresSpec::Create(void* /*iContext*/) {
    return std::make_unique<zo_CMeasuresSpec>();
}
