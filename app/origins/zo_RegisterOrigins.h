// zo_RegisterOrigins: start-up registration of the text importers and parsers.
#pragma once

/// Fills the importer list and the parser list in their fixed orders and installs the page drop's text
/// step, once; also registers the collections.
void zo_RegisterOrigins();
