/*
 * Resets and releases the options of a base merge, and reaches them through the untyped `Donnees`
 * pointer of a transfer, which must be null or point to a TDonneesFusion.
 */
#include "model/calendar/OptionsFusion.h"

void InitialiserOptionsFusion(TOptionsFusion& options)
{
    // Both lists are released before being initialised again below, so they must already be in a
    // releasable state on entry.
    LibererListeCardinaux(options.SessionsConseils);
    LibererListeCardinaux(options.SessionsRencontres);
    options.Etat = EtatFusion::MemesCalendriers;
    options.Calendrier = 0;
    options.CodeEtablissement.clear();
    options.Semaines = TypeDomaineHebdomadaire::Toutes();
    options.AvecAbsences = 1;
    InitialiserListeCardinaux(options.SessionsConseils);
    InitialiserListeCardinaux(options.SessionsRencontres);
    options.Decalage = 0;
    options.RelationsSallesNonImportees = 0;
    options.CoursNonImportes = 0;
}

void LibererOptionsFusion(TOptionsFusion& options)
{
    // Only the two lists are released; the other fields keep their values.
    LibererListeCardinaux(options.SessionsConseils);
    LibererListeCardinaux(options.SessionsRencontres);
}

TDonneesFusion* DonneesFusion(const TypeTransfertBases& transfert)
{
    return static_cast<TDonneesFusion*>(transfert.Donnees);
}

TOptionsFusion* OptionsFusion(const TypeTransfertBases& transfert)
{
    TDonneesFusion* d = DonneesFusion(transfert);
    // The result points inside the transfer's data and lasts no longer than it; null when there is
    // none.
    return d != nullptr ? &d->Options : nullptr;
}
