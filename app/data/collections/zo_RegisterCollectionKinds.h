// Registers the attribute kinds of collection cases.
#pragma once

/** Enters 'CCsA', 'CCmA', 'OrGe', 'SApC', 'IcGe' and 'CpGe' and the icon value handler in the attribute
 * archiver; called by zo_RegisterDataModel. */
void zo_RegisterCollectionKinds();
