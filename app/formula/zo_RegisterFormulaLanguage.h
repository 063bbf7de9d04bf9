// Start-up registration of the formula language.
#pragma once

/** Makes the formulas and the collection namespaces of the data model the formula language's own and
 * registers the global value nuggets with the nugget archiver; safe to call more than once. */
void zo_RegisterFormulaLanguage();
