// The streamable base of a polymorphic family stored through an archiver.
#pragma once

#include "zan_MStreamable.h"

#include <cstdint>

/// The base of a family whose objects an archiver writes with their class id and makes again on
/// reading (components, frames, properties, plots, ...). Base names the family. It is not a level of
/// its own: a class derived directly from it names it as its streamable base and gets the root as parent.
template <class Base> class zan_LArchivable : public zan_MStreamable {
public:
    /// The id the family's archiver stores the object under: every concrete class answers its class id.
    [[nodiscard]] virtual std::uint32_t GetArchiveID() const = 0;
};

/// ZAN_STREAMABLE_CLASS for a concrete class of an archived family: also answers GetArchiveID with the
/// class id.
#define ZAN_ARCHIVABLE_CLASS(X, Base, iClassID)                                                              \
    ZAN_STREAMABLE_CLASS(X, Base, iClassID)                                                                  \
    [[nodiscard]] std::uint32_t GetArchiveID() const override {                                              \
        return kClassID;                                                                                     \
    }
