#pragma once

#include "d/D.h"
