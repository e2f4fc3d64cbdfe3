#pragma once

#include "datafile/OuvertureBase.h"
#include "framework/files/VclFichi.h"
#include "settings/DemiPension.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "support/BaseDeTest.h"
#include "support/GardeValeur.h"

#include <QtWidgets/QApplication>

#include <cstdint>
#include <initializer_list>

// The grid of the pages' tests: the main slot as the current base, its days and hours set in code.
namespace vok::test::journee {

// `heures` hours of `parHeure` places a day from 8:00, one-hour grid hours, the open days of the week given
// (Monday is 0).
inline void FixerGrille(int32_t heures, int32_t parHeure, std::initializer_list<int> jours = {0, 1, 2, 3, 4})
{
    TypeInfosBase& r = InfosBase();
    r.JoursOuvres = {};
    for (int j : jours)
        r.JoursOuvres[size_t(j)] = true;
    r.NombreJours = int32_t(jours.size());
    r.NombreHeuresParJour = heures;
    r.NombrePlacesParHeure = parHeure;
    r.DureeHeure = 1.0 / 24;
    CalculerDimensionsGrille(r);
    AllouerHoraires();
    for (int32_t i = 0; i <= r.NombrePlacesParJour; ++i) {
        FixerValeurHoraire(GenreHoraireDebut, i, -1, (8.0 + double(i) / parHeure) / 24);
        FixerValeurHoraire(GenreHoraireFin, i, -1, (8.0 + double(i + 1) / parHeure) / 24);
    }
    InitialiserJoursDemiPension(r.JoursDemiPension);
}

// The mid-day range, from `debut` (first place of the break) to `fin` (first of the afternoon).
inline void FixerMiJournee(uint32_t debut, uint32_t fin)
{
    InfosBase().MiJournee.DebutMiJournee = debut;
    InfosBase().MiJournee.DebutApresMidi = fin;
}

inline bool BaseModifiee()
{
    return EntreeFichierBase(0).Modifie();
}

inline void OublierModification()
{
    EntreeFichierBase(0).SetModifie(false);
    ToutesBasesModifiees = false;
}

// What every page test holds: the main slot, the program mode and the shared flags put back at the end.
struct EnvironnementPage {
    GardeEmplacementBase Principale{0};
    GardeValeur<uint8_t> Mode{ModeProgramme};
    GardeValeur<bool> Tous{ToutesBasesModifiees};
    GardeValeur<int32_t> Premiere{PremierePlaceFinMatin};
    ~EnvironnementPage() { OublierModification(); }
};

} // namespace vok::test::journee
