#include "datafile/articles/ChampsTypes.h"

// The real and date fields, instantiated here for the whole program.
template class _CHAMP_CLASS_<double, TTypeChampDouble>;
template class _CHAMP_CLASS_<double, TTypeChampReal>;
template class _CHAMP_CLASS_<float, TTypeChampSingle>;
template class _CHAMP_CLASS_<double, TTypeChampTDateTime>;
