#pragma once

// The placement's start-up: the process-wide pools are made, the trace level set to 0, the constraint
// kinds registered, the base's opening and closing steps installed and the solver's state given its
// first values.
void InscrirePlacement();
