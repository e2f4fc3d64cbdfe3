/*
 * Holds the print options of the plannings, one value per planning genre in each field, and
 * carries them between the stream, the dialogs and the drawing. A block read from the stream
 * replaces the shared options as stored; VerifierOptionsPlanning then checks them against the
 * base's week and day and puts the defaults back if a value is out of range. The dialogs reach the
 * course content boxes through a table that links each item to a field. ChargerEtatPlanning
 * finally copies one genre's values into the state that the drawing works from.
 */
#include "printing/plannings/OptionsPlanning.h"

#include "framework/files/QxStream.h"
#include "framework/base/Dictionnaire.h"
#include "printing/plannings/EtatPlanning.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace options_planning {

using O = TOptionsPlanning;

// The week and day of the current base.
int32_t JoursDeLaSemaine()
{
    return InfosBase().NombreJours;
}
int32_t CreneauxParJour()
{
    return InfosBase().NombrePlacesParJour;
}

// Values compared unsigned, so that a negative one fails.
bool Dans(int32_t valeur, uint32_t minimum, uint32_t maximum)
{
    // A negative value wraps to a very large one, -1 becoming 4294967295, so the test against the
    // maximum rejects it.
    const auto v = static_cast<uint32_t>(valeur);
    return v >= minimum && v <= maximum;
}

// The days and hours a set prints lie in the base's week and day: the drawing indexes its grids with them.
bool PlageCorrecte(const O& o, size_t k, int32_t jours, int32_t creneaux)
{
    // The order of the tests matters: creneaux - 1 is converted to unsigned only once creneaux is
    // at least 1, and the first hour serves as lower bound for the last only once it is known not
    // to be negative. Hours count from 0: with 10 places a day, 3 to 9 passes, while 3 to 2 and 3
    // to 10 fail.
    if (creneaux < 1 || !Dans(o.PremiereHeure[k], 0, uint32_t(creneaux - 1)) ||
        !Dans(o.DerniereHeure[k], uint32_t(o.PremiereHeure[k]), uint32_t(creneaux - 1)))
        return false;
    // Days are members of a set of bytes: nothing above 255 ever belongs to it.
    const uint32_t dernier = uint32_t(std::clamp(jours, 0, 255));
    // Days count from 1, unlike hours: in a week of 5 days, 2 to 5 passes, while 0 to 5 and 2 to 6
    // fail. A base without days makes every range incorrect.
    return dernier >= 1 && Dans(o.PremierJour[k], 1, dernier) &&
           Dans(o.DernierJour[k], uint32_t(o.PremierJour[k]), dernier);
}

// What the drawing divides by or counts with, whatever the kind (only their lower bound: the courses and
// subjects plannings keep whatever else they stored).
bool DiviseursCorrects(const O& o, size_t k)
{
    return o.DiviseurSeuilBloc[k] >= 1 && o.NombreX[k] >= 1 && o.NombreY[k] >= 1 && o.NombreDeBlocs[k] >= 1 &&
           o.RessourcesParGrille[k] >= 1;
}

bool TaillesCorrectes(const O& o, size_t k)
{
    // Each standard size must be at least its minimum, since the drawing starts from the first and
    // lowers towards the second. Margins may be 0, but sizes, counts and the width of the row
    // titles may not.
    return Dans(o.TailleStandard[k], 1, 20) && Dans(o.TailleMinimale[k], 1, 20) &&
           o.TailleStandard[k] >= o.TailleMinimale[k] && Dans(o.TailleStandardLegende[k], 1, 20) &&
           Dans(o.TailleMinimaleLegende[k], 1, 20) && o.TailleStandardLegende[k] >= o.TailleMinimaleLegende[k] &&
           Dans(o.NombreDeBlocs[k], 1, 6) && Dans(o.RessourcesParGrille[k], 1, 999) &&
           Dans(o.TailleTroisieme[k], 1, 20) && Dans(o.LargeurTitreLignes[k], 1, 199) &&
           Dans(o.MargeGauche[k], 0, 250) && Dans(o.MargeHaut[k], 0, 250) && Dans(o.MargeDroite[k], 0, 250) &&
           Dans(o.MargeBas[k], 0, 250);
}

// The position of a key is the item number, shared with the rows of Liaisons: an item added or
// moved here must be added or moved there too. A null key marks the item whose label
// LibellesContenuCours composes from two others.
constexpr const char* ClesContenuCours[NombreContenusCours] = {
    "FicPlannMatieres", "FicPlannPonderations", "FicPlannAlternance", "WinConstProfesseurs",
    "FicPlannAbreviation", "WinConstNom", "WinConstCivilite", "WinConstPrenom", "FicPlannInitialePrenomProf",
    "FicPlannLibelleCours", "WinConstClasses", "FicPPARMNomCompletDesParties", "FicPlannGroupePrecise",
    nullptr, // the groups' and the parts' texts joined
    "FicPParmUniquementLesParties", "FicPParmGroupeOuPartie", "FicPPARMNomCompletDesParties", "WinConstSalles",
    "FicPlannSites"};

using ChampBool = O::ParGenre<bool> O::*;
// How a box maps to its option. Inverse is set where a ticked box means a false field, as for the
// "Sans" options. Two items may share a field: with opposite Inverse values, as items 4 and 5 on
// AbreviationProfClasse, ticking one unticks the other; with the same value, as items 12 and 15 on
// GroupePrecise, they change together.
struct Liaison {
    ChampBool Champ;
    bool Inverse;
};
// Stands for an item that has no meaning under a genre; its null field makes the box read as
// unticked and ignore any tick.
constexpr Liaison Aucun{nullptr, false};
// Item by item, the field under the teachers, the classes and the rooms (genres 0, 2 and 4).
constexpr Liaison Liaisons[NombreContenusCours][3] = {
    {{&O::SansMatiereProf, true}, {&O::SansMatiereClasse, true}, {&O::SansMatiereSalle, true}},
    {{&O::SansPonderationProf, true}, {&O::SansPonderationClasse, true}, {&O::SansPonderationSalle, true}},
    {{&O::SansAlternanceProf, true}, {&O::SansAlternanceClasse, true}, {&O::SansAlternanceSalle, true}},
    {Aucun, {&O::SansProfesseursClasse, true}, {&O::SansProfesseursSalle, true}},
    {Aucun, {&O::AbreviationProfClasse, false}, {&O::AbreviationProfSalle, false}},
    {Aucun, {&O::AbreviationProfClasse, true}, {&O::AbreviationProfSalle, true}},
    {{&O::AvecCivilite, false}, {&O::AvecCivilite, false}, {&O::AvecCivilite, false}},
    {{&O::AvecPrenom, false}, {&O::AvecPrenom, false}, {&O::AvecPrenom, false}},
    {{&O::InitialePrenom, false}, {&O::InitialePrenom, false}, {&O::InitialePrenom, false}},
    {{&O::SansLibelleProf, true}, {&O::SansLibelleClasse, true}, {&O::SansLibelleSalle, true}},
    {{&O::SansClassesProf, true}, Aucun, {&O::SansClassesSalle, true}},
    {{&O::SansNomCompletParties, true}, {&O::SansNomCompletParties, true}, {&O::SansNomCompletParties, true}},
    {{&O::GroupePrecise, false}, {&O::GroupePrecise, false}, {&O::GroupePrecise, false}},
    {Aucun, {&O::SansGroupesClasse, true}, Aucun},
    {Aucun, {&O::UniquementLesParties, false}, Aucun},
    {{&O::GroupePrecise, false}, {&O::GroupePrecise, false}, {&O::GroupePrecise, false}},
    {{&O::SansNomCompletParties, true}, {&O::SansNomCompletParties, true}, {&O::SansNomCompletParties, true}},
    {{&O::SansSallesProf, true}, {&O::SansSallesClasse, true}, Aucun},
    {{&O::SansSiteProf, true}, {&O::SansSiteClasse, true}, {&O::SansSiteSalle, true}},
};

} // namespace options_planning

TOptionsPlanning& OptionsPlanning()
{
    // One set for the whole program, built at the first call. The defaults of
    // DefautsOptionsPlanning are not applied here: ReinitialiserOptionsPlanning does that.
    static TOptionsPlanning options;
    return options;
}

uint8_t& GenrePlanning()
{
    static uint8_t genre = gplProfesseurs;
    return genre;
}

int32_t& NombreCopiesPlannings()
{
    static int32_t copies = 0;
    return copies;
}

uint8_t& PorteeImpressionPlannings()
{
    // Starts on 2, all the records, in the scope numbering used by the planning lists.
    static uint8_t portee = 2;
    return portee;
}

std::array<uint8_t, TailleOptionsPlanning> OptionsPlanningVersOctets(const TOptionsPlanning& options)
{
    return blocs_options::VersOctets<TOptionsPlanning, TailleOptionsPlanning>(options);
}

TOptionsPlanning OptionsPlanningDepuisOctets(const std::array<uint8_t, TailleOptionsPlanning>& octets)
{
    return blocs_options::DepuisOctets<TOptionsPlanning, TailleOptionsPlanning>(octets);
}

bool LireOptionsPlanning(TStream* flux)
{
    // Without a stream there is nothing to read: the options stay as they are and the call counts
    // as a success.
    if (!flux)
        return true;
    std::array<uint8_t, TailleOptionsPlanning> octets{};
    // Read into a local block first, so a failed read leaves the current options untouched.
    if (!TQxStream::LireBloc(*flux, octets.data(), int32_t(octets.size())))
        return false;
    // The values are taken as stored, without a range check; that is the work of
    // VerifierOptionsPlanning.
    OptionsPlanning() = OptionsPlanningDepuisOctets(octets);
    return true;
}

bool EcrireOptionsPlanning(TStream* flux)
{
    if (!flux)
        return true;
    // The same fixed size is written as LireOptionsPlanning reads, so a change of
    // TailleOptionsPlanning changes both sides of the stream.
    const auto octets = OptionsPlanningVersOctets(OptionsPlanning());
    return TQxStream::EcrireBloc(*flux, octets.data(), int32_t(octets.size()));
}

void DefautsOptionsPlanning(TOptionsPlanning& o, size_t k)
{
    using namespace options_planning;
    // Only the first day is ticked; AjusterJoursOuverts later drops it if the school is closed
    // that day.
    for (size_t d = 0; d < o.Jours.size(); ++d)
        o.Jours[d][k] = d == 0;
    for (auto& partie : o.Parties)
        partie[k] = true;
    // The list is deduced from its members, so a field added here must have the same per-genre
    // bool type as the others. False on a "Sans" field means that the content is printed.
    for (auto champ : {&O::SansClassesProf, &O::SansSallesProf, &O::SansMatiereProf, &O::SansPonderationProf,
                       &O::SansProfesseursClasse, &O::SansPonderationClasse, &O::SansGroupesClasse,
                       &O::SansSallesClasse, &O::SansMatiereClasse, &O::SansProfesseursSalle,
                       &O::SansPonderationSalle, &O::SansClassesSalle, &O::SansMatiereSalle, &O::PrioriteVitesse,
                       &O::FondGris, &O::TexteCouleur, &O::SansCouleur, &O::Portrait, &O::HeuresEnAbscisse,
                       &O::TousLesJoursSurUnePage, &O::UneSeuleGrille, &O::HorairesDansCours, &O::Reserve4512,
                       &O::SansAlternanceProf, &O::SansAlternanceClasse, &O::SansAlternanceSalle,
                       &O::SansSiteProf, &O::SansSiteClasse, &O::SansSiteSalle, &O::SansLibelleProf,
                       &O::SansLibelleClasse, &O::SansLibelleSalle, &O::AbreviationProfClasse,
                       &O::AbreviationProfSalle, &O::AjusterZoneUtile, &O::UneGrilleParPeriode,
                       &O::UniquementLesParties, &O::AvecPrenom, &O::InitialePrenom})
        (o.*champ)[k] = false;
    // SansNomCompletParties is the one "Sans" field that starts true: parts are printed without
    // their class name until the box is ticked.
    for (auto champ : {&O::FondCouleur, &O::Indisponibilites, &O::DateEtHeure, &O::NumeroDePage,
                       &O::HorairesSurGrille, &O::ContenuDesCours, &O::CoursAnnuelsSeuls, &O::PeriodeDansTitre,
                       &O::SansNomCompletParties, &O::AvecCivilite})
        (o.*champ)[k] = true;
    o.GroupePrecise[k] = k == gplClasses;
    o.DonneesAImprimer[k] = 0;

    o.NombreX[k] = o.NombreY[k] = o.NombreDeBlocs[k] = 1;
    o.MargeGauche[k] = o.MargeHaut[k] = o.MargeDroite[k] = o.MargeBas[k] = 10;
    o.Reserve332[k] = 100;
    o.PremierJour[k] = 1;
    // The day and hour ranges come from the current base, so its settings must be loaded before
    // the defaults are asked for. With 5 days of 10 places, the set covers days 1 to 5 and hours 0
    // to 9.
    o.DernierJour[k] = JoursDeLaSemaine();
    o.PremiereHeure[k] = 0;
    o.DerniereHeure[k] = CreneauxParJour() - 1;
    // These sizes and the minimum of 1 below lie within the limits of TaillesCorrectes; a default
    // moved outside them would make the options incorrect again right after a reset.
    o.TailleStandard[k] = o.TailleTroisieme[k] = o.TailleStandardLegende[k] = 6;
    o.LargeurTitreLignes[k] = 20;
    o.TailleMinimale[k] = o.TailleMinimaleLegende[k] = 1;
    o.DiviseurSeuilBloc[k] = 10;
    o.RessourcesParGrille[k] = 12;
    o.Reserve592[k] = o.Reserve612[k] = 1;
    o.TitreDePage[k].clear();
    o.PiedDePage[k].clear();
    o.NomPolice[k] = "Arial";
}

void DefautsOptionsPlanning(size_t genre)
{
    DefautsOptionsPlanning(OptionsPlanning(), genre);
}

void ReinitialiserOptionsPlanning(bool zeroSeulement)
{
    TOptionsPlanning& o = OptionsPlanning();
    // Every genre is first put back to the bare initial values of the type; with zeroSeulement
    // they stay so and no default is applied.
    o = TOptionsPlanning{};
    if (zeroSeulement)
        return;
    for (size_t k = 0; k < NombreGenresPlanning; ++k)
        DefautsOptionsPlanning(o, k);
}

bool OptionsPlanningIncorrectes(const TOptionsPlanning& o)
{
    using namespace options_planning;
    const int32_t jours = JoursDeLaSemaine(), creneaux = CreneauxParJour();
    // One wrong value in one genre is enough to declare the whole set incorrect.
    for (size_t k = 0; k < NombreGenresPlanning; ++k) {
        if (!PlageCorrecte(o, k, jours, creneaux) || !DiviseursCorrects(o, k))
            return true;
        // The courses and subjects plannings take no more than that from their dialog.
        if (k <= gplSalles && !TaillesCorrectes(o, k))
            return true;
    }
    return false;
}

bool OptionsPlanningIncorrectes()
{
    return OptionsPlanningIncorrectes(OptionsPlanning());
}

bool VerifierOptionsPlanning()
{
    // The result tells whether the options were replaced, not whether they were correct: false
    // means nothing was touched. A reset covers every genre, including those whose values were
    // good.
    if (!OptionsPlanningIncorrectes())
        return false;
    ReinitialiserOptionsPlanning(false);
    return true;
}

void AjusterJoursOuverts(int32_t jourAffiche)
{
    const auto& ouverts = InfosBase().JoursOuvres;
    TOptionsPlanning& o = OptionsPlanning();
    for (size_t k = 0; k < NombreGenresPlanning; ++k) {
        bool reste = false;
        for (size_t d = 0; d < o.Jours.size(); ++d) {
            // Closed days are unticked and open ones keep their state: this step never adds a day.
            o.Jours[d][k] = o.Jours[d][k] && ouverts[d];
            reste = reste || o.Jours[d][k];
        }
        // A genre left without any day takes the displayed one, provided it is a real, open day.
        // If only day 6 was ticked, the school is closed that day and day 3 is displayed and open,
        // Jours[2] becomes true. With a displayed day of 0 or a closed one, the genre keeps no
        // day.
        if (reste || jourAffiche < 1 || jourAffiche > int32_t(ouverts.size()) || !ouverts[size_t(jourAffiche - 1)])
            continue;
        o.Jours[size_t(jourAffiche - 1)][k] = true;
    }
}

std::string NomPoliceAffiche(const TOptionsPlanning& options, size_t genre)
{
    return options.NomPolice[genre].empty() ? std::string("Arial") : options.NomPolice[genre];
}

const std::vector<std::string>& LibellesContenuCours()
{
    // The labels are translated once, at the first call, and kept from then on, so the dictionary
    // must be ready by that time.
    static const std::vector<std::string> libelles = [] {
        std::vector<std::string> l;
        for (const char* cle : options_planning::ClesContenuCours)
            l.push_back(cle ? TraduireCle(cle) : TraduireCle("WinConstGroupes") + " / " + TraduireCle("WinConstParties"));
        return l;
    }();
    return libelles;
}

TChampContenuCours ChampContenuCours(size_t item, int32_t genreAffiche)
{
    // Only genres 0, 2 and 4 have a column in Liaisons, reached by halving: 0, 1 and 2. Odd genres
    // and unknown items give an empty link, which the two functions below treat as no box.
    if (item >= NombreContenusCours || genreAffiche < 0 || genreAffiche > 4 || genreAffiche % 2 != 0)
        return {};
    const auto& l = options_planning::Liaisons[item][size_t(genreAffiche / 2)];
    return {l.Champ, l.Inverse};
}

bool ContenuCoursCoche(const TOptionsPlanning& options, size_t genrePlanning, size_t item, int32_t genreAffiche)
{
    const TChampContenuCours c = ChampContenuCours(item, genreAffiche);
    if (!c.Champ || genrePlanning >= NombreGenresPlanning)
        return false;
    // The difference acts as an exclusive or: for SansMatiereProf, false with Inverse true gives a
    // ticked box, and true gives an unticked one.
    return (options.*c.Champ)[genrePlanning] != c.Inverse;
}

void CocherContenuCours(TOptionsPlanning& options, size_t genrePlanning, size_t item, int32_t genreAffiche,
                        bool coche)
{
    const TChampContenuCours c = ChampContenuCours(item, genreAffiche);
    // The inverse of the reading above: ticking an inverted item stores false, so what is stored
    // here reads back as the same tick. An item without a field or a genre out of range changes
    // nothing.
    if (c.Champ && genrePlanning < NombreGenresPlanning)
        (options.*c.Champ)[genrePlanning] = coche != c.Inverse;
}

void ChargerEtatPlanning(TEtatPlanning& e, const TOptionsPlanning& o, size_t k)
{
    e.PlanningsEnLargeur = o.NombreX[k];
    e.PlanningsEnHauteur = o.NombreY[k];
    e.NombrePlanningsParPage = o.NombreDeBlocs[k];
    e.MargeGauche = o.MargeGauche[k];
    e.MargeHaut = o.MargeHaut[k];
    e.MargeDroite = o.MargeDroite[k];
    e.MargeBas = o.MargeBas[k];
    e.PremierJour = o.PremierJour[k];
    e.DernierJour = o.DernierJour[k];
    e.PremiereHeure = o.PremiereHeure[k];
    // The stored last hour is included, while the state keeps an excluded end: hours 3 to 7 give
    // FinHeures 8 and NombreHeures 5.
    e.FinHeures = o.DerniereHeure[k] + 1;
    e.NombreHeures = e.FinHeures - e.PremiereHeure;
    e.HauteurPolice = o.TailleStandard[k];
    e.HauteurPoliceMin = o.TailleMinimale[k];
    e.LargeurColonneNoms = o.LargeurTitreLignes[k];
    // AjusterPoliceNoms lowers this copy, not the stored option, so each load starts again from
    // the size the user chose.
    e.HauteurPoliceNoms = o.TailleStandardLegende[k];
    e.HauteurPoliceNomsMin = o.TailleMinimaleLegende[k];
    e.SeuilBloc = o.DiviseurSeuilBloc[k];
    // A fixed value, not an option of the genre.
    e.MaxCoursParGroupe = 15;
    e.ReductionRapide = o.PrioriteVitesse[k];
    // The subjects planning is always drawn on coloured blocks.
    const bool matieres = k == gplMatieres;
    // For the subjects planning the stored background and text colours are ignored: only the
    // coloured block stays on.
    e.FondClair = !matieres && o.FondGris[k];
    e.FondCouleurBloc = matieres || o.FondCouleur[k];
    e.TexteCouleurBloc = !matieres && o.TexteCouleur[k];
    e.EnteteDate = o.DateEtHeure[k];
    e.EntetePage = o.NumeroDePage[k];
    e.HorairesSurLaGrille = o.HorairesSurGrille[k];
    e.HorairesDansLesCours = o.HorairesDansCours[k];
    e.UnPlanningParPeriode = o.UneGrilleParPeriode[k];
    e.SeulsCoursAnnuels = o.CoursAnnuelsSeuls[k];
    // SansGroupes is read from the state and not set here, so it must already hold its value when
    // this function is called.
    e.NomDesGroupes = o.GroupePrecise[k] && !e.SansGroupes;
    e.PartiesAuLieuDesGroupes = o.UniquementLesParties[k];
    e.PartieAvecClasse = !o.SansNomCompletParties[k];
    e.AvecCivilite = o.AvecCivilite[k];
    e.AvecPrenom = o.AvecPrenom[k];
    e.InitialePrenom = o.InitialePrenom[k];
    e.TousLesJoursSurUnePage = o.TousLesJoursSurUnePage[k];
    e.SansCouleur = o.SansCouleur[k];
    e.Indisponibilites = o.Indisponibilites[k];
    e.PeriodeDansTitre = o.PeriodeDansTitre[k];
}
