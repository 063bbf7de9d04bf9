// zo_XImportStopped: thrown out of an import that the user stopped.
#pragma once

#include <stdexcept>

/// An import stopped by the user (Escape) before it made its results; what it built is not kept.
class zo_XImportStopped : public std::runtime_error {
public:
    zo_XImportStopped() : std::runtime_error("import stopped by the user") {}
};
