// Start-up registration of the summary tables.
#pragma once

/** Registers the summary table's component and frame kinds (and what they build on); once. */
void zo_RegisterSummaryTables();
