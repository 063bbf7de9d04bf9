// Writes axes with their tags and makes the right class again on reading.
#include "zo_CAxisArchiver.h"

zo_CAxisArchiver& zo_CAxisArchiver::Get() {
    static zo_CAxisArchiver sArchiver;
    return sArchiver;
}
