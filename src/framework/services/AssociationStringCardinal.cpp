/*
 * Instantiates the association template for string keys and unsigned 32-bit values.
 */
#include "framework/base/Association.h"

template class _TEMPLATE_ASSOC<std::string, uint32_t>;
