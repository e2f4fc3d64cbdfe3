#pragma once

// The resource list prints entered in the print definitions' factory under their class names.
void InscrireImpressionsListes();
