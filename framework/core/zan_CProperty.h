// zan_CProperty: the base of the typed values that property lists hold.
#pragma once

#include "zan_LArchivable.h"
#include "zan_LArchiver.h"
#include "zan_LStreamableClass.h"
#include "zan_UFourCC.h"

#include <cstdint>
#include <memory>

class zan_CReadStream;
class zan_CWriteStream;
class zan_CProperty;

/// The archiver of properties: makes a property of the right kind from its class id when a list is read.
/// The kinds are registered by zan_RegisterPropertyKinds.
using zan_CPropertyArchiver = zan_LArchiver<zan_CProperty>;

/// One typed value of a property list ('Prop', an empty level). Concrete kinds are zan_LProperty
/// instances; a list owns its properties and copies them by Clone.
class zan_CProperty : public zan_LArchivable<zan_CProperty> {
    ZAN_STREAMABLE_CLASS(zan_CProperty, zan_LArchivable<zan_CProperty>, zan_FourCC("Prop"))

public:
    zan_CProperty() = default;
    ~zan_CProperty() override;

    /// A new property of the same kind holding the same value.
    [[nodiscard]] virtual std::unique_ptr<zan_CProperty> Clone() const = 0;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

protected:
    zan_CProperty(const zan_CProperty&) = default;
    zan_CProperty& operator=(const zan_CProperty&) = default;
};

/// Registers the property kinds with the property archiver, in the order Int6, Int0, BolF (the first
/// registration of an id wins, so calling it again changes nothing).
void zan_RegisterPropertyKinds();
