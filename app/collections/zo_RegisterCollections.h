// zo_RegisterCollections: registration of the collections' archived classes and handlers.
#pragma once

/// Registers the data model and the formula language they rest on, the collection component and frame with
/// their archivers, the origins with the origin archiver (the default origin also as its fallback) and the
/// lock handler maker of component frames; safe to call more than once.
void zo_RegisterCollections();
