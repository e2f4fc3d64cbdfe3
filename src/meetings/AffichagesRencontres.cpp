#include "meetings/AffichagesRencontres.h"

#include "datafile/CadreTables.h"

TEtatAffichagesRencontres& AffichagesRencontres()
{
    static TEtatAffichagesRencontres etat;
    return etat;
}

void InitialiserAffichagesRencontres() { AffichagesRencontres() = TEtatAffichagesRencontres{}; }

CrochetsAffichagesRencontres& CrochetsDesAffichagesRencontres()
{
    static CrochetsAffichagesRencontres crochets;
    return crochets;
}

TSelectionsAffichage SelectionsAffichage()
{
    const auto& selections = CrochetsDesAffichagesRencontres().Selections;
    return selections ? selections() : TSelectionsAffichage{};
}

TRessourcesGrilleRencontres RessourcesGrilleRencontres()
{
    const auto& ressources = CrochetsDesAffichagesRencontres().RessourcesGrille;
    return ressources ? ressources() : TRessourcesGrilleRencontres{};
}

void ActualiserAffichagesRencontres()
{
    // The current list, and through its selection the display beside it: a grid shows a lock or a deletion at once.
    if (const auto& actualiser = cadre::CrochetsDuCadreTables().ActualiserAffichages)
        actualiser(1 | 4);
}
