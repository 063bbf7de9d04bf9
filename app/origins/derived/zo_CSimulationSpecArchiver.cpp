// zo_CSimulationSpecArchiver: stores simulation settings records by their four-character code.
#include "zo_CSimulationSpecArchiver.h"

#include "zo_CMeasuresSpec.h"
#include "zo_CSamplerSpec.h"
#include "zo_CScramblerSpec.h"

#include "framework/core/zan_XFormatError.h"

#include <exception>

// Ties each record code to the function that makes that kind of settings, so that a stored record
// is read back as its own kind. The constructor fills the table and Get hands out the one
// instance, so the kinds are registered before ReadSpec can look one up.
zo_CSimulationSpecArchiver::zo_CSimulationSpecArchiver() {
    Register(kFallbackID, &zo_CSamplerSpec::Create);
    Register(zo_CSamplerSpec::kClassID, &zo_CSamplerSpec::Create);
    Register(zo_CMeasuresSpec::kClassID, &zo_CMeasuresSpec::Create);
    Register(zo_CScramblerSpec::kClassID, &zo_CScramblerSpec::Create);
}

zo_CSimulationSpecArchiver& zo_CSimulationSpecArchiver::Get() {
    static zo_CSimulationSpecArchiver sArchiver;
    return sArchiver;
}

std::unique_ptr<zo_CSimulationSpec> zo_CSimulationSpecArchiver::ReadSpec(zan_CReadStream& ioStream) const {
    try {
        return ReadObject(ioStream, nullptr);
    } catch (const zan_XFormatError&) {
        // Passed on as it is, which keeps the inner reader's own message.
        throw;
    } catch (const std::exception&) {
        throw zan_XFormatError("zo_CSimulationSpecArchiver: malformed settings record");
    }
}
