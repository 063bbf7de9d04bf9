// Start-up registration of the formula language.
#pragma once

/** Makes the data model's formulas formula-language formulas; safe to call more than once. */
void zo_RegisterFormulaLanguage();
