#pragma once

#include "boucle-inclusions/sous/E.h"
