#pragma once
#include "app/x/b.h"
