// zo_RegisterShell: registration of the application shell's archived classes.
#pragma once

/// Registers the component kinds (and their fallback) with the component archiver; safe to call more
/// than once.
void zo_RegisterShell();
