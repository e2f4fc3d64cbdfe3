#include "datafile/articles/ChampsTypes.h"

// The boolean and integer fields, instantiated here for the whole program.
template class _CHAMP_CLASS_<bool, TTypeChampBooleen>;
template class _CHAMP_CLASS_<uint32_t, TTypeChampCardinal>;
template class _CHAMP_CLASS_<int32_t, TTypeChampInteger>;
template class _CHAMP_CLASS_<int64_t, TTypeChampInt64>;
