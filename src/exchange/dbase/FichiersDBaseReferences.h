#pragma once

// The first 23 files of the DBase export: the reference tables, the resources, their relations and the
// presidents of class councils, each one layout (name, type, length) and one writer.

#include "exchange/dbase/ConventionsDBase.h"

#include <functional>
#include <span>

namespace exportdbase {

std::span<const TFichierExportDBase> FichiersDBaseReferences();
// What the writers need computed once per export: the teachers with a course of the exported
// establishment when the filter is on.
void PreparerFichiersDBaseReferences();
// A file of its fields and no record.
void EcrireFichierSansArticle(TFichierDBase& fichier);
// A file that another unit writes through its hook `Ecrire`; its fields and no record while that unit is not
// there.
template <std::function<void(TFichierDBase&)> CrochetsExportDBase::*Ecrire>
void EcrireParCrochetDBase(TFichierDBase& fichier)
{
    const auto& ecrire = CrochetsDeLExportDBase().*Ecrire;
    ecrire ? ecrire(fichier) : EcrireFichierSansArticle(fichier);
}

} // namespace exportdbase
