#pragma once
#include "framework/core/a.h"
