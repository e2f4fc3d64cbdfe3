#pragma once

// The 19 files of the DBase export that carry the timetable: the courses and their resources, the class
// councils, the precisions of courses, the public holidays, the absences, the cancellations and the
// substitutions, each one layout and one writer.

#include "exchange/dbase/ConventionsDBase.h"

#include <span>

namespace exportdbase {

std::span<const TFichierExportDBase> FichiersDBaseCours();

} // namespace exportdbase
