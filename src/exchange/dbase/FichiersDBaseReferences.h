#pragma once

// The first 23 files of the DBase export: the reference tables, the resources, their relations and the
// presidents of class councils, each one layout (name, type, length) and one writer.

#include "exchange/dbase/ConventionsDBase.h"

#include <span>

namespace exportdbase {

std::span<const TFichierExportDBase> FichiersDBaseReferences();
// What the writers need computed once per export: the teachers with a course of the exported
// establishment when the filter is on.
void PreparerFichiersDBaseReferences();
// A file of its fields and no record.
void EcrireFichierSansArticle(TFichierDBase& fichier);

} // namespace exportdbase
