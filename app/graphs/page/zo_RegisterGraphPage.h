// Start-up registration of graphs on the page.
#pragma once

/// Registers the graph component and its frame with the document's archivers and lets the component make
/// its frames, after the graph model, its views and the collections; once is enough.
void zo_RegisterGraphPage();
