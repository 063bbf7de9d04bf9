// Start-up registration of the graph model.
#pragma once

/** Registers the plot creators and the axis classes once; later calls do nothing. */
void zo_RegisterGraphModel();
