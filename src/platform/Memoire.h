#pragma once

// Keeps the memory the process frees for its next allocations instead of handing it back to the
// system at once. Opening a base allocates and frees tens of megabytes; memory taken afresh from
// the system costs a fault on every page (about 10 µs each on virtual machines), more than the
// reading itself. Called once by the start-up routine.
void GarderLaMemoireLiberee();
