#pragma once
#include "tests/source_rules/planted/framework/core/a.h"
