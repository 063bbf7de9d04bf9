// The mix-in of objects that make namespaces for the formulas they keep.
#pragma once

#include "app/data/zo_MNamespace.h"

#include <memory>

/** Makes a new namespace, owned by the caller, in which formulas of the object resolve their names. */
class zo_MNamespaceSource {
public:
    zo_MNamespaceSource() = default;
    zo_MNamespaceSource(const zo_MNamespaceSource&) = default;
    zo_MNamespaceSource& operator=(const zo_MNamespaceSource&) = default;
    virtual ~zo_MNamespaceSource() = default;

    [[nodiscard]] virtual std::unique_ptr<zo_MNamespace> NewNamespace() = 0;
};
