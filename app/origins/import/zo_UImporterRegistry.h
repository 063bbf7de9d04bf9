// The program's one list of text importers, their preparation and the choice of the most confident.
#pragma once

#include <memory>
#include <vector>

class zo_CTextImporter;
class zo_CTextSource;

using zo_CImporterList = std::vector<std::unique_ptr<zo_CTextImporter>>;

/// The list, in registration order; it owns the importers.
[[nodiscard]] zo_CImporterList& zo_GetImporterList();
/// Appends the importer; the list takes ownership.
void zo_RegisterImporter(std::unique_ptr<zo_CTextImporter> iImporter);
/// Prepare on every importer in list order, before the source's pre-scan.
void zo_PrepareAllImporters(zo_CTextSource& ioSource);
/// The first importer with the strictly highest confidence on the rewound source; null when that best
/// score is below 0.5. The source is rewound before each score.
[[nodiscard]] zo_CTextImporter* zo_ChooseBestImporter(zo_CTextSource& ioSource);
