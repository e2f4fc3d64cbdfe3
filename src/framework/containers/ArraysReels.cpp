/*
 * Explicitly instantiates the array templates for double and float elements. Three families share
 * double as their element and differ by their method class alone, which decides how an element is
 * written, read and traced. The storage header supplies the bodies that these instantiations emit.
 */
#include "framework/containers/ArrayOfDouble.h"
#include "framework/containers/ArrayOfReal.h"
#include "framework/containers/ArrayOfSingle.h"
#include "framework/containers/ArrayOfTDateTime.h"
#include "framework/containers/ArrayTemplateStockage.h"

// The real and date array families, instantiated here for the whole program.
template class _CUSTOM_ARRAY_CLASS_<double, TMethodesDouble>;
template class _ARRAY_CLASS_<double, TMethodesDouble>;
template class _PAGED_ARRAY_CLASS_<double, TMethodesDouble>;
template class _FIXED_ARRAY_CLASS_<double, TMethodesDouble>;
// Same element type as the family above, but the method class is part of the template's identity,
// so this is separate code. The method classes must stay distinct types: an alias of one to
// another would make this a second instantiation of the same specialization, which is ill-formed.
template class _CUSTOM_ARRAY_CLASS_<double, TMethodesTDateTime>;
template class _ARRAY_CLASS_<double, TMethodesTDateTime>;
template class _PAGED_ARRAY_CLASS_<double, TMethodesTDateTime>;
template class _FIXED_ARRAY_CLASS_<double, TMethodesTDateTime>;
template class _CUSTOM_ARRAY_CLASS_<float, TMethodesSingle>;
template class _ARRAY_CLASS_<float, TMethodesSingle>;
template class _PAGED_ARRAY_CLASS_<float, TMethodesSingle>;
template class _FIXED_ARRAY_CLASS_<float, TMethodesSingle>;
template class _CUSTOM_ARRAY_CLASS_<double, TMethodesReal>;
template class _ARRAY_CLASS_<double, TMethodesReal>;
template class _PAGED_ARRAY_CLASS_<double, TMethodesReal>;
template class _FIXED_ARRAY_CLASS_<double, TMethodesReal>;
