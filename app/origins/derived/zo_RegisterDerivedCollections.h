// zo_RegisterDerivedCollections: start-up registration of the derived collections.
#pragma once

/// Registers the derived origin kinds with the origin archiver and installs the collection frames'
/// Analyze items and drop commands that make derived collections. Once; later calls do nothing.
void zo_RegisterDerivedCollections();
