#pragma once

// The absences' tables in the DBase export: the absence reasons, the absences, the cancellations of courses
// and the substitutions, written by the export's file writers.

void InscrireExportDBaseAbsences();
