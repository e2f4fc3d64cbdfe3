#pragma once

#include "V.h"
#include "a/b/B.h"
