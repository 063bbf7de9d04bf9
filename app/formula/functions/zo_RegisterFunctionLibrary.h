// Start-up registration of the built-in functions of the formula language.
#pragma once

/**
 * Enters the aggregate functions (ids 0 to 34) and the simple and text functions (ids 35 to 58) in the
 * function registry, in this fixed order, under their names of string list 1158; call it once at
 * start-up, before any other function is registered (later calls do nothing). The singletons and their
 * registrations live until exit.
 */
void zo_RegisterFunctionLibrary();
