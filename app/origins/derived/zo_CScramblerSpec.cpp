// zo_CScramblerSpec: the scrambler's settings: the simulation settings and the attribute to scramble.
#include "zo_CScramblerSpec.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_XFormatError.h"

#include <exception>

// Creates the scrambler's settings record and reads its stored attribute name. The name is read
// into a local string and assigned last, so a failed read leaves the earlier one in place.
zo_CScramblerSpec::~zo_CScramblerSpec() = default;

std::unique_ptr<zo_CSimulationSpec> zo_CScramblerSpec::Create(void* /*iContext*/) {
    return std::make_unique<zo_CScramblerSpec>();
}

void zo_CScramblerSpec::ReadLevel(zan_CReadStream& ioStream) {
    zan_CString name;
    try {
        name.ReadFrom(ioStream);
    } catch (const zan_XFormatError&) {
        // A format error keeps its own message.
        throw;
    } catch (const std::exception&) {
        throw zan_XFormatError("zo_CScramblerSpec: truncated attribute name");
    }
    mAttributeName = name;
}
