#pragma once

#include "boucle-inclusions/C.h"
#include <vector>
