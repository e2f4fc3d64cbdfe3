/*
 * Explicitly instantiates the array templates for UTF-16 and byte strings, in their custom, plain,
 * paged and fixed forms. The storage header must be included first, so that the serialising and
 * tracing members are defined when they are instantiated.
 */
#include "framework/containers/ArrayOfString.h"
#include "framework/containers/ArrayOfWideString.h"
#include "framework/containers/ArrayTemplateStockage.h"

// The text array families, instantiated here for the whole program.
template class _CUSTOM_ARRAY_CLASS_<std::u16string, TMethodesWideString>;
template class _ARRAY_CLASS_<std::u16string, TMethodesWideString>;
template class _PAGED_ARRAY_CLASS_<std::u16string, TMethodesWideString>;
template class _FIXED_ARRAY_CLASS_<std::u16string, TMethodesWideString>;
template class _CUSTOM_ARRAY_CLASS_<std::string, TMethodesString>;
template class _ARRAY_CLASS_<std::string, TMethodesString>;
template class _PAGED_ARRAY_CLASS_<std::string, TMethodesString>;
template class _FIXED_ARRAY_CLASS_<std::string, TMethodesString>;
