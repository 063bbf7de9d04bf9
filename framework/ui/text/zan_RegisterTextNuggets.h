// Registration of the framework's text nugget kinds with the nugget archiver.
#pragma once

/// Registers every nugget kind of the framework; an unknown code reads as an empty static text nugget.
/// Safe to call more than once.
void zan_RegisterTextNuggets();
