/*
 * Explicitly instantiates the array templates for uint32_t, int64_t and int32_t elements, each
 * paired with its own method class and given a custom, plain, paged and fixed form. The header
 * with the storage and trace bodies has to come before these lines, because an explicit
 * instantiation emits just the members whose definitions are visible at that point.
 */
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/containers/ArrayOfInt64.h"
#include "framework/containers/ArrayOfInteger.h"
#include "framework/containers/ArrayTemplateStockage.h"

// The integer array families, instantiated here for the whole program.
template class _CUSTOM_ARRAY_CLASS_<uint32_t, TMethodesCardinal>;
template class _ARRAY_CLASS_<uint32_t, TMethodesCardinal>;
template class _PAGED_ARRAY_CLASS_<uint32_t, TMethodesCardinal>;
template class _FIXED_ARRAY_CLASS_<uint32_t, TMethodesCardinal>;
template class _CUSTOM_ARRAY_CLASS_<int64_t, TMethodesInt64>;
template class _ARRAY_CLASS_<int64_t, TMethodesInt64>;
template class _PAGED_ARRAY_CLASS_<int64_t, TMethodesInt64>;
template class _FIXED_ARRAY_CLASS_<int64_t, TMethodesInt64>;
template class _CUSTOM_ARRAY_CLASS_<int32_t, TMethodesInteger>;
template class _ARRAY_CLASS_<int32_t, TMethodesInteger>;
template class _PAGED_ARRAY_CLASS_<int32_t, TMethodesInteger>;
template class _FIXED_ARRAY_CLASS_<int32_t, TMethodesInteger>;
