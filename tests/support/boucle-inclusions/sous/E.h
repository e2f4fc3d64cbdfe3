#pragma once

#include "boucle-inclusions/sous/F.h"
