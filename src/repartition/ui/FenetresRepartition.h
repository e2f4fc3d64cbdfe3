#pragma once

// The service repartition's windows in the interface's start-up.
void InscrireFenetresRepartition();
