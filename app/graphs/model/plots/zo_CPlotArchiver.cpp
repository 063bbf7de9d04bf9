// Writes plots with their kind codes and makes the right kind again on reading.
#include "zo_CPlotArchiver.h"

zo_CPlotArchiver& zo_CPlotArchiver::Instance() {
    static zo_CPlotArchiver sArchiver;
    return sArchiver;
}
