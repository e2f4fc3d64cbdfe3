/*
 * Holds the explicit instantiation that the header's extern template declaration refers to.
 */
#include "framework/services/AssociationCardinalCardinal.h"

template class _TEMPLATE_ASSOC<uint32_t, uint32_t>;
