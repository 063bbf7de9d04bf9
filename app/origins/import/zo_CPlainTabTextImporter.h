// zo_CPlainTabTextImporter: the registered tab-delimited importer.
#pragma once

#include "zo_CTabDelimTextImporter.h"

/// The tab-delimited importer as registered first in the importer list; its confidence is the
/// tab-delimited confidence unchanged.
class zo_CPlainTabTextImporter : public zo_CTabDelimTextImporter {};
