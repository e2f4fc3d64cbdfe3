/*
 * Holds a second full set of planning options for the subject departments and a spare copy of the
 * ordinary ones, both static. A print uses them by swapping: save the current options, load the
 * departments' set over them, draw, then restore. Loading replaces the current options whole, so
 * saving has to come first; the spare holds one copy, and a second save overwrites it. The set is
 * checked through its stored byte form, with the check shared by the special plannings.
 */
#include "printing/plannings/OptionsPlanningPole.h"

#include "printing/plannings/OptionsPlanningSpecial.h"
#include "settings/InfosBase.h"

namespace options_planning_pole {

using O = TOptionsPlanning;

// Writes only the values that are not zero, so kind k must have been zeroed before: FondGris,
// Portrait and the page titles, for example, are not touched here.
void Defauts(O& o, size_t k)
{
    const TypeInfosBase& infos = InfosBase();
    for (auto& jour : o.Jours)
        jour[k] = true;
    for (auto& partie : o.Parties)
        partie[k] = true;
    for (auto champ : {&O::SansClassesProf, &O::SansSallesProf, &O::SansMatiereProf, &O::SansPonderationProf,
                       &O::SansProfesseursClasse, &O::SansPonderationClasse, &O::SansGroupesClasse,
                       &O::SansSallesClasse, &O::SansMatiereClasse, &O::SansProfesseursSalle,
                       &O::SansPonderationSalle, &O::SansClassesSalle, &O::SansMatiereSalle, &O::FondCouleur,
                       &O::Indisponibilites, &O::DateEtHeure, &O::NumeroDePage, &O::HorairesSurGrille,
                       &O::HeuresEnAbscisse, &O::TousLesJoursSurUnePage, &O::UneSeuleGrille, &O::ContenuDesCours,
                       &O::SansAlternanceProf, &O::SansAlternanceClasse, &O::SansAlternanceSalle,
                       &O::SansSiteProf, &O::SansSiteClasse, &O::SansSiteSalle, &O::SansLibelleProf,
                       &O::SansLibelleClasse, &O::SansLibelleSalle, &O::AbreviationProfClasse,
                       &O::AbreviationProfSalle, &O::CoursAnnuelsSeuls, &O::PeriodeDansTitre})
        (o.*champ)[k] = true;
    o.NombreX[k] = o.NombreY[k] = o.NombreDeBlocs[k] = 1;
    o.MargeGauche[k] = o.MargeHaut[k] = o.MargeDroite[k] = o.MargeBas[k] = 10;
    o.Reserve332[k] = 100;
    o.PremierJour[k] = 1;
    // Both ends of the day and place ranges are inclusive; with 10 places a day the last place is
    // 9.
    o.DernierJour[k] = infos.NombreJours;
    o.PremiereHeure[k] = 0;
    o.DerniereHeure[k] = infos.NombrePlacesParJour - 1;
    o.TailleStandard[k] = o.TailleTroisieme[k] = o.TailleStandardLegende[k] = 6;
    o.LargeurTitreLignes[k] = 20;
    o.TailleMinimale[k] = o.TailleMinimaleLegende[k] = 1;
    o.DiviseurSeuilBloc[k] = 10;
    o.RessourcesParGrille[k] = 6;
    o.Reserve592[k] = o.Reserve612[k] = 1;
    o.NomPolice[k] = "Arial";
}

} // namespace options_planning_pole

TOptionsPlanning& OptionsPlanningPole()
{
    static TOptionsPlanning options;
    return options;
}

TOptionsPlanning& OptionsPlanningSauvees()
{
    static TOptionsPlanning options;
    return options;
}

void InitialiserOptionsPlanningPole(bool sansValeurs)
{
    TOptionsPlanning& o = OptionsPlanningPole();
    o = TOptionsPlanning{};
    if (sansValeurs)
        return;
    // Stops before gplMatieres (4), so kinds 0 to 3 are filled.
    for (size_t k = 0; k < gplMatieres; ++k)
        options_planning_pole::Defauts(o, k);
}

bool LireOptionsPlanningPole(TStream* flux)
{
    return blocs_options::LireBlocFlux<TOptionsPlanning, TailleOptionsPlanning>(OptionsPlanningPole(), flux);
}

bool EcrireOptionsPlanningPole(TStream* flux)
{
    return blocs_options::EcrireBlocFlux<TOptionsPlanning, TailleOptionsPlanning>(OptionsPlanningPole(), flux);
}

bool OptionsPlanningPoleIncorrectes()
{
    const TOptionsPlanning& o = OptionsPlanningPole();
    // The shared check finds fields by their offset in the stored block, not by member, so the set
    // is converted first.
    const auto octets = OptionsPlanningVersOctets(o);
    // This check does not look at DiviseurSeuilBloc, hence the loop after it.
    if (OptionsPolesIncorrectes(octets.data()))
        return true;
    // The drawing divides by it.
    for (size_t k = 0; k < NombreGenresPlanningSpecial; ++k)
        if (o.DiviseurSeuilBloc[k] < 1)
            return true;
    return false;
}

bool VerifierOptionsPlanningPole()
{
    if (!OptionsPlanningPoleIncorrectes())
        return false;
    // All kinds are reset, even when a single value in one of them failed.
    InitialiserOptionsPlanningPole(false);
    return true;
}

void ChargerOptionsPlanningPole()
{
    OptionsPlanning() = OptionsPlanningPole();
}

void SauverOptionsPlanningCourantes()
{
    OptionsPlanningSauvees() = OptionsPlanning();
}

// Without an earlier save this puts back a set of zeros and empty texts, the spare's starting
// value.
void RestaurerOptionsPlanningCourantes()
{
    OptionsPlanning() = OptionsPlanningSauvees();
}
