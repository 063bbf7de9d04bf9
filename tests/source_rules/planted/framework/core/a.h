#pragma once
#include "tests/source_rules/planted/app/x/b.h"
