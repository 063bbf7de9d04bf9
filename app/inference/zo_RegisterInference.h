// Start-up registration of the tests and estimates.
#pragma once

/** Registers the report nuggets with the text-nugget archiver. Safe to call more than once. */
void zo_RegisterInference();
