// Start-up registration of the analysis engines.
#pragma once

/** Registers the engine tags with zo_CAnalysisEngineArchiver ('anen' and the fallback among them). */
void zo_RegisterAnalysisEngines();
