// zo_RegisterOrigins: start-up registration of the text importers and parsers.
#pragma once

/// Fills the importer list and the parser list in their fixed orders, registers the text file and
/// internet origins, and installs the import and export handlers of collection frames and the import
/// steps of drops and the document menu, once; also registers the collections.
void zo_RegisterOrigins();
