// Registers the attribute kinds of collection cases.
#pragma once

/** Enters 'CCsA', 'CCmA', 'OrGe' and 'SApC' in the attribute archiver; called by zo_RegisterDataModel. */
void zo_RegisterCollectionKinds();
