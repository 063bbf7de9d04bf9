// Registers the attribute kinds of collection cases.
#pragma once

/** Enters 'CCsA', 'CCmA', 'OrGe', 'SApC', 'IcGe' and 'CpGe' in the attribute archiver; called by zo_RegisterDataModel. */
void zo_RegisterCollectionKinds();
