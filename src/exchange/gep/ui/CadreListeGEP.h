#pragma once

// What the GEP correspondence windows share: the GEP establishment they show. The GEP workgroup keeps
// it for its four tabs; before it is chosen, or once its record is gone, the base's default
// establishment stands in its place.

#include <cstdint>

uint32_t EtablissementGEPCourant();
// An establishment that does not exist is not taken: the current one stays.
void FixerEtablissementGEPCourant(uint32_t etablissement);
