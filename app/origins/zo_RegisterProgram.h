// zo_RegisterProgram: start-up registration of everything the program has.
#pragma once

/// Registers every component kind, frame, engine, function, importer and handler of the program, in the
/// order of its start-up: the framework, distributions, analysis engines, graph model and views, the
/// shell, collections, the graph page, summary tables, inference, origins and sliders.
void zo_RegisterProgram();
