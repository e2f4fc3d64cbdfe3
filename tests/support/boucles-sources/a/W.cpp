#include "a/W.h"
#include "c/C.h"
