// zo_RegisterShell: registration of the application shell's archived classes.
#pragma once

/// Registers the component and frame kinds (and their fallbacks) with their archivers; safe to call
/// more than once.
void zo_RegisterShell();
