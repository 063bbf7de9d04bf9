// Fills the data model's registries: attribute kinds and value-storage kinds.
#pragma once

/** Registers every attribute kind and storage kind of the data model; safe to call more than once. */
void zo_RegisterDataModel();
