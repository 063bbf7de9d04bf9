// Registers the attribute kinds of collection cases.
#pragma once

/** Enters 'CCsA' and 'CCmA' in the attribute archiver; called by zo_RegisterDataModel. */
void zo_RegisterCollectionKinds();
