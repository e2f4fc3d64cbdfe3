#include "boucle-inclusions/sous/F.h"
#include "boucle-inclusions/sous/E.h"
#include "boucle-inclusions/A.h"
