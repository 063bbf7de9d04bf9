// zo_CTextImporter: the interface of every text importer.
#pragma once

class zo_CImportResults;
class zo_CTextSource;

/// Turns a range of imported text into attributes and cases handed to import results. One instance per
/// kind lives in the importer list; each import first resets its per-import state. Importers report no
/// errors: a text they cannot read scores low.
class zo_CTextImporter {
public:
    zo_CTextImporter() = default;
    zo_CTextImporter(const zo_CTextImporter&) = delete;
    zo_CTextImporter& operator=(const zo_CTextImporter&) = delete;
    virtual ~zo_CTextImporter() = default;

    /// Called before the source's pre-scan: registers the keywords whose occurrences the importer uses.
    virtual void Prepare(zo_CTextSource& ioSource) { (void)ioSource; }
    /// How sure the importer is that it can read the source's range, 0 to 1.
    [[nodiscard]] virtual double GetConfidence(zo_CTextSource& ioSource) = 0;
    /// Reads the rewound source into the results; iStripTags drops "<...>" spans from every line.
    virtual void Import(zo_CTextSource& ioSource, zo_CImportResults& ioResults, bool iStripTags) = 0;
};
