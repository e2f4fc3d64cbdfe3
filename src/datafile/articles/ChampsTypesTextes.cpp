#include "datafile/articles/ChampsTypes.h"

// The duration and text fields, instantiated here for the whole program.
template class _CHAMP_CLASS_<TypeDureeStockee, TTypeChampDuree>;
template class _CHAMP_CLASS_<std::string, TTypeChampString>;
template class _CHAMP_CLASS_<std::u16string, TTypeChampWideString>;
