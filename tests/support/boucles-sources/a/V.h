#pragma once

#include "a/U.h"
#include "W.h"
