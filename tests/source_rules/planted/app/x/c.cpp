#include "b.h"
#include <QWidget>
