// zo_RegisterDistributions.h - start-up registration of the distribution functions.
#pragma once

/**
 * Enters the 56 distribution functions in the function registry under their names of string list 1158,
 * four per family in family order (cumulative, density or probability, quantile, random draw), after the
 * functions of the function library, which it registers first, and makes the program's random generator
 * the source of the formula language's random functions. Call once at start-up; later calls do nothing.
 * The singletons and their registrations live until exit.
 */
void zo_RegisterDistributions();
