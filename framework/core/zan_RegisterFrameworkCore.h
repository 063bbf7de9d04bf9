// Registration of the framework core's streamable classes with their archivers.
#pragma once

/// Registers every archived class of the framework core with its family's archiver. Called once at
/// start-up, before any record is read; calling it again changes nothing.
void zan_RegisterFrameworkCore();
