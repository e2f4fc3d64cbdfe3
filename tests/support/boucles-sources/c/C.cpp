#include "c/C.h"
#include "a/W.h"
