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
    if (const auto& actualiser = cadre::CrochetsDuCadreTables().ActualiserAffichages)
        actualiser(1);
}
