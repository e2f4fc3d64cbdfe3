/*
 * Builds the list of resources or students a planning print goes through, and counts what a print
 * would hold, starting from the display given by LieuPlanningCourant(). ListerRessourcesParPeriode
 * takes what ListerRessourcesAImprimer collects, filters teachers by e-mail and repeats each
 * resource for its periods; students have their own listing. PlanningVide runs these listings on a
 * temporary period table to learn whether anything comes out. The scope `portee` is 0 for the
 * selection, 1 for the extracted records and 2 for all. The user interface is reached through the
 * hooks of CrochetsDesListesPlanning(), which are tested before use.
 */
#include "printing/plannings/ListesPlanning.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinMEF.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/records/GenresRessources.h"
#include "model/records/OperationsEleves.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/PolesDisciplinaires.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/RessourcesPlanning.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/JoursPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/RessourcesPlanning.h"

#include <algorithm>
#include <string>

namespace listes_planning {

constexpr uint8_t GProf = 0, GGroupe = 1, GClasse = 2, GPartie = 3, GSalle = 4;
constexpr int32_t IndexElevesParNom = 3; // the students by name then first name

TCompteursListe Compteurs(uint8_t genre)
{
    const auto& c = CrochetsDesListesPlanning().CompteursListe;
    return c ? c(genre) : TCompteursListe{};
}

uint32_t Selectionnes(uint8_t genre)
{
    // A negative count is taken as 0 before the cast, as -1 would otherwise become 4294967295.
    return static_cast<uint32_t>(std::max(0, Compteurs(genre).Selectionnes));
}

bool Lire(const std::function<bool()>& f)
{
    // A hook that is not set reads as false.
    return f && f();
}

// The resource genre a display genre shows; 0xFF for a display without resources.
uint8_t GenreRessourceDAffichage(uint8_t genre)
{
    switch (genre) {
    case 2:
        return GProf;
    case 3:
        return GClasse;
    case 5:
        return GGroupe;
    case 6:
        return GSalle;
    default:
        return 0xFF;
    }
}

// The timetable print genre whose list content holds the resources of a genre.
uint8_t GenreImpressionDeRessource(uint8_t genre)
{
    // Classes and parts share one list, where each line's Sorte tells them apart; 0 tells
    // ListerRessourcesAImprimer that the genre has no list.
    switch (genre) {
    case GProf:
        return ImpEmploiProfesseurs;
    case GGroupe:
        return ImpEmploiGroupes;
    case GClasse:
    case GPartie:
        return ImpEmploiClasses;
    case GSalle:
        return ImpEmploiSalles;
    default:
        return 0;
    }
}

// A resource that no list shows: the placeholders, and the teacher "non désigné".
bool SansNomOuNonDesigne(uint8_t genre, uint32_t ressource)
{
    return ressource == RessourceSansNom(genre) || (genre == GProf && ressource == ProfesseurNonDesigne());
}

void ParcourirTable(uint8_t genre, const std::function<void(uint32_t)>& routine)
{
    void* h = TableDeGenreRessource(genre);
    if (h == nullptr)
        return;
    // The numbers are gathered first and the routine runs once the walk is over, so it may move in
    // the same table without upsetting the walk.
    std::vector<uint32_t> numeros;
    {
        XiPositionGuard garde(h);
        const int32_t index = IndexNomDeGenre(genre);
        for (bool ok = XiPremier(h, index); ok; ok = XiSuivant(h, index))
            numeros.push_back(XiNumeroCourant(h));
    }
    for (uint32_t n : numeros)
        routine(n);
}

bool PorteeGarde(uint8_t portee, uint8_t genre, uint32_t ressource)
{
    return portee == 2 || RessourceExtraite(genre, ressource);
}

// The room kinds the occupation planning shows: bit 0 room groups, bit 1 rooms of groups, bit 2 the others.
bool SalleMontree(uint8_t drapeaux)
{
    // The first bit found decides: flags of 3 follow the option for bit 0 alone, and option 4
    // concerns only rooms with neither bit.
    if ((drapeaux & 1) != 0)
        return (OptionsSallesPlanning & 1) != 0;
    if ((drapeaux & 2) != 0)
        return (OptionsSallesPlanning & 2) != 0;
    return (OptionsSallesPlanning & 4) != 0;
}

bool AvecCourriel(uint32_t professeur)
{
    const std::string adresse = EMailProfesseur(professeur);
    // An address made only of spaces counts as none.
    return adresse.find_first_not_of(' ') != std::string::npos;
}

bool GardeParCourriel(bool avecAdresse, uint8_t filtreCourriel)
{
    // Filter 0 keeps everyone, 1 keeps those with an address, and any other value those without.
    return filtreCourriel == 0 || (filtreCourriel == 1) == avecAdresse;
}

bool EleveJoignable(uint32_t eleve)
{
    const auto renseigne = [](const std::string& a) { return a.find_first_not_of(' ') != std::string::npos; };
    // The student's own address is enough; the responsables are looked at only when it is blank.
    if (renseigne(EmailEleve(eleve)))
        return true;
    return ParcourirResponsablesDEleve(3, eleve, [&] { return renseigne(EMailResponsableCourant()); });
}

// The periods of the table other than the whole year: all, or those the resource's calendar holds.
int32_t PeriodesHorsAnneeComplete(uint32_t calendrier, bool parCalendrier)
{
    // `calendrier` is ignored unless `parCalendrier`. The result may be 0, which
    // RepetitionsParPeriode raises to 1.
    int32_t n = 0;
    for (const TEntreePeriode& e : TablePeriodes())
        if (!EstDomaineAnneeComplete(e.Semaines) && (!parCalendrier || PeriodeDansCalendrier(e.Periode, calendrier)))
            ++n;
    return n;
}

} // namespace listes_planning

using namespace listes_planning;

CrochetsListesPlanning& CrochetsDesListesPlanning()
{
    static CrochetsListesPlanning crochets;
    return crochets;
}

TLieuPlanning LieuPlanningCourant()
{
    const auto& lieu = CrochetsDesListesPlanning().LieuCourant;
    return lieu ? lieu() : TLieuPlanning{};
}

uint8_t GenreListeCourante()
{
    const TLieuPlanning l = LieuPlanningCourant();
    if (l.Groupe == "VOK") {
        // The position in this array is the result, so the order matters: "CLA" gives 2 and
        // "ELEVE" gives 3, values that other functions here test. The loop bound must follow the
        // number of entries.
        static const char* const Onglets[] = {"MAT", "PROF", "CLA", "ELEVE", "GROUPE", "SALLE", "COURS", "REPAR"};
        for (uint8_t i = 0; i < 8; ++i)
            if (l.Onglet == Onglets[i])
                return i;
    }
    // Reached outside the "VOK" group or on an unlisted tab: display genre 4 gives 3, and anything
    // outside 1 to 7 gives 0.
    return l.Genre >= 1 && l.Genre <= 7 ? static_cast<uint8_t>(l.Genre - 1) : 0;
}

bool ListerRessourcesAImprimer(TRessourcesPlanning& liste, uint8_t genre, uint8_t portee)
{
    // The list may already hold entries, so the return value tells whether this call added some.
    const size_t avant = liste.Nombre();
    // In a pole's display the teachers come from the pole itself, and `portee` plays no part.
    if (genre == GProf && LieuPlanningCourant().PoleDisciplinaire()) {
        const auto& pole = CrochetsDesListesPlanning().PoleCourant;
        if (pole) {
            void* profs = TableDeGenreRessource(GProf);
            ParcourirProfesseursDuPole(pole(), [&] {
                liste.Ajouter(XiNumeroCourant(profs), GProf);
                return false;
            });
        }
        return liste.Nombre() > avant;
    }
    const uint8_t impression = GenreImpressionDeRessource(genre);
    // A failed fill returns here, before the release at the end, which pairs with a successful
    // fill only.
    if (impression == 0 || !RemplirContenuListeImp(impression, portee, nullptr))
        return false;
    for (const TLigneContenuListeImp& l : LignesContenuListeImp(impression)) {
        switch (impression) {
        case ImpEmploiProfesseurs:
            liste.Ajouter(l.Ressource, GProf);
            break;
        case ImpEmploiClasses:
            // Sorte does not mean the same in each list: 1 is a part here but a class in the list
            // of groups below, where 2 is the part. Lines of a higher Sorte are left out.
            if (l.Sorte <= 1)
                liste.Ajouter(l.Ressource, l.Sorte == 0 ? GClasse : GPartie);
            break;
        case ImpEmploiGroupes:
            if (l.Sorte <= 2)
                liste.Ajouter(l.Ressource, l.Sorte == 0 ? GGroupe : l.Sorte == 1 ? GClasse : GPartie);
            break;
        case ImpEmploiSalles:
            if (SalleMontree(l.Drapeaux))
                liste.Ajouter(l.Ressource, GSalle);
            break;
        default:
            break;
        }
    }
    // The lines are read by reference, so the content is released only once the loop has copied
    // what it needs.
    LibererContenuListeImp(impression);
    return liste.Nombre() > avant;
}

bool ListerRessourcesParPeriode(TRessourcesPlanning& liste, uint8_t genre, uint8_t portee, uint8_t filtreCourriel,
                                const TRepetitionPlanning& r)
{
    TRessourcesPlanning trouvees;
    if (genre == GProf && LieuPlanningCourant().Genre == 7) {
        // The courses display prints the planning of its course's teacher.
        uint32_t ressource = 0;
        uint8_t genreCourant = 0xFF;
        const auto& courant = CrochetsDeImpressionCommun().RessourceAffichageCourant;
        if (courant && courant(ressource, genreCourant) && genreCourant == GProf)
            trouvees.Ajouter(ressource, GProf);
    } else {
        ListerRessourcesAImprimer(trouvees, genre, portee);
    }
    const uint8_t sorte = GenreListeCourante();
    // Only for classes (2) and groups (4) are the periods limited to those of the resource's own
    // calendar; elsewhere every period of the table counts.
    const bool parCalendrier = sorte == 2 || sorte == 4;
    const auto entrees = static_cast<int32_t>(TablePeriodes().size());
    for (size_t i = 0; i < trouvees.Nombre(); ++i) {
        const uint32_t ressource = trouvees.Enregistrements[i];
        const uint8_t g = trouvees.Genres[i];
        if (g == GProf && !GardeParCourriel(AvecCourriel(ressource), filtreCourriel))
            continue;
        const uint32_t calendrier = parCalendrier ? CalendrierRessource(g, ressource) : 0;
        const int32_t fois =
            RepetitionsParPeriode(entrees, r.SeulsCoursAnnuels, r.UnPlanningParPeriode, r.AnneeComplete,
                                  PeriodesHorsAnneeComplete(calendrier, parCalendrier));
        // The repeats follow one another. With a table of the whole year and three other periods,
        // a teacher printed with one grid per period over the whole year gets three entries in a
        // row.
        for (int32_t k = 0; k < fois; ++k)
            liste.Ajouter(ressource, g);
    }
    // Speaks of the whole list, including entries it held before the call, unlike
    // ListerRessourcesAImprimer.
    return !liste.Vide();
}

void ListerElevesParPeriode(TRessourcesPlanning& liste, std::vector<uint32_t>& eleves, uint8_t portee,
                            uint8_t filtreCourriel)
{
    std::vector<uint32_t> trouves;
    void* table = TableDeGenreRessourceEx(Octet(TGenreRessourceEx::Eleve));
    if (table == nullptr)
        return;
    // Takes the number of the table's current record, so it is only meaningful inside a walk over
    // the students.
    const auto courant = [&] {
        trouves.push_back(XiNumeroCourant(table));
        return false;
    };
    // All of them by name and first name, as the students list shows them.
    if (portee == 2)
        ParcourirEleves(IndexElevesParNom, courant);
    else if (portee == 1)
        ParcourirElevesExtraits(courant);
    else if (RemplirContenuListeImp(ImpEmploiEleves, 0, nullptr)) {
        for (const TLigneContenuListeImp& l : LignesContenuListeImp(ImpEmploiEleves))
            trouves.push_back(l.Ressource);
        LibererContenuListeImp(ImpEmploiEleves);
    }
    for (uint32_t eleve : trouves) {
        // A student is printed through the class, so one without a class (0) is dropped whatever
        // the filter.
        const uint32_t classe = ClasseDeEleve(eleve);
        if (classe == 0 || !GardeParCourriel(EleveJoignable(eleve), filtreCourriel))
            continue;
        // The two lists grow together: entry i of `eleves` is the student whose class is entry i
        // of `liste`, provided both had the same length on entry.
        liste.Ajouter(classe, GClasse);
        eleves.push_back(eleve);
    }
}

uint32_t CompterRessources(uint8_t portee, uint8_t genre)
{
    // For the selection the count comes from the display's own counters, and `genre` is not
    // consulted.
    if (portee == 0)
        return Selectionnes(LieuPlanningCourant().Genre);
    const CrochetsListesPlanning& k = CrochetsDesListesPlanning();
    const bool composantes = genre == GGroupe ? Lire(k.GroupesAvecComposantes) : Lire(k.ClassesAvecParties);
    uint32_t n = 0;
    ParcourirTable(genre, [&](uint32_t r) {
        if (SansNomOuNonDesigne(genre, r))
            return;
        // Parts are counted without regard to extraction, so this test must stay ahead of
        // PorteeGarde.
        if (genre == GPartie) {
            ++n;
            return;
        }
        if (!PorteeGarde(portee, genre, r))
            return;
        ++n;
        // Components come on top of the resource itself: a group with 3 components adds 4 when the
        // hook says they are shown.
        if (composantes && genre == GGroupe)
            n += NombreComposantesDuGroupe(r);
        else if (composantes && genre == GClasse)
            n += NombrePartiesDeLaClasse(r);
    });
    return n;
}

namespace listes_planning {

// Subjects: the selected ones, the extracted ones, or every one but the record standing for no subject.
uint32_t MatieresAImprimer(uint8_t portee)
{
    if (portee == 0)
        return Selectionnes(1);
    void* h = cadre::Handle(TableMatiere);
    const uint32_t sansNom = MatiereSansNom();
    uint32_t n = 0;
    ParcourirMatieres(0, [&] {
        const uint32_t m = XiNumeroCourant(h);
        // The subject without a name is left out even for scope 2.
        if (m != sansNom && (portee == 2 || MatiereExtraite(m)))
            ++n;
        return 0;
    });
    return n;
}

} // namespace listes_planning

uint32_t NombreAImprimer(uint8_t portee)
{
    const TLieuPlanning l = LieuPlanningCourant();
    const CrochetsListesPlanning& k = CrochetsDesListesPlanning();
    // The first matching display wins, and the special ones come first: a pole, the forecast, the
    // students' tab and the councils are settled before the genre is translated into a resource
    // genre.
    if (l.PoleDisciplinaire())
        return portee == 0 ? Selectionnes(14) : NombrePoles();
    if (l.EstOnglet("PREV", "MEF") || l.Genre == 8)
        return portee == 0 ? Selectionnes(8) : NombreDeMEF();
    if (l.Groupe == "VOK" && GenreListeCourante() == 3)
        return portee == 0 ? Selectionnes(4) : portee == 1 ? NombreDElevesExtraits() : NombreDEleves();
    if (l.Groupe == "CONS")
        return portee == 0 ? Selectionnes(13) : k.NombreConseils ? k.NombreConseils(portee) : 0;
    const uint8_t genre = GenreRessourceDAffichage(l.Genre);
    if (genre != 0xFF && (l.PlanningOccupation() || l.Affichage.starts_with("VOK")))
        return CompterRessources(portee, genre);
    if (l.Genre == 7) {
        if (portee == 0)
            return static_cast<uint32_t>(std::max(0, Compteurs(7).Affiches));
        // The hook only answers yes or no, so 1 means that there are courses, not how many.
        return k.CoursAImprimer && k.CoursAImprimer(portee) ? 1 : 0;
    }
    if (l.Genre == 1)
        return MatieresAImprimer(portee);
    return 0;
}

bool PlanningVide(uint8_t genre, uint8_t portee, uint8_t filtreCourriel, TEtatPlanning& etat,
                  const TypeDomaineHebdomadaire& semaines, uint32_t periode, int32_t indexPeriode)
{
    etat.NumeroPeriodeCourante = indexPeriode;
    // The listings read the shared period table, so it is copied, filled with the period asked
    // for, and put back before returning. NumeroPeriodeCourante in `etat`, on the other hand,
    // keeps its new value.
    const std::vector<TEntreePeriode> anciennes = TablePeriodes();
    CreerTablePeriodes();
    RemplirTablePeriodes(semaines, periode, indexPeriode);
    TRessourcesPlanning liste;
    if (GenreListeCourante() == 3) {
        std::vector<uint32_t> eleves;
        ListerElevesParPeriode(liste, eleves, portee, filtreCourriel);
    } else {
        // The repeats cannot change the answer, since a resource that is kept gets at least one
        // entry.
        const TRepetitionPlanning r{etat.SeulsCoursAnnuels, etat.UnPlanningParPeriode,
                                    EstDomaineAnneeComplete(semaines)};
        ListerRessourcesParPeriode(liste, genre, portee, filtreCourriel, r);
    }
    TablePeriodes() = anciennes;
    return liste.Vide();
}

bool RienAImprimer(uint8_t portee, TEtatPlanning& etat, const TypeDomaineHebdomadaire& semaines, uint32_t periode,
                   int32_t indexPeriode)
{
    const TLieuPlanning l = LieuPlanningCourant();
    if (l.Genre == 1)
        return MatieresAImprimer(2) == 0;
    if (l.PlanningOccupation() && l.Genre != 1 && l.Genre != 7) {
        const uint8_t genre = GenreRessourceDAffichage(l.Genre);
        // A display without resources is not reported as empty.
        if (genre == 0xFF)
            return false;
        // The count is tested first, so when it is 0 PlanningVide does not run and `etat` is left
        // unchanged.
        return CompterRessources(portee, genre) == 0 || PlanningVide(genre, portee, 0, etat, semaines, periode,
                                                                      indexPeriode);
    }
    if (l.Genre == 7) {
        const auto& cours = CrochetsDesListesPlanning().CoursAImprimer;
        // Outside the selection, a hook that is not set means nothing to print.
        return portee == 0 ? Compteurs(7).Selectionnes <= 0 : !(cours && cours(portee));
    }
    return false;
}

uint8_t ChoisirPorteeParDefaut()
{
    const TLieuPlanning l = LieuPlanningCourant();
    // A reference to the shared scope, so the choice takes effect at once for the other users of
    // it; a display matched by no branch below leaves the scope as it was.
    uint8_t& portee = PorteeImpressionPlannings();
    const auto choisir = [&portee](uint32_t selection, uint32_t extraction) {
        // 3 selected gives 0 whatever the extraction, none selected and 12 extracted gives 1, and
        // neither gives 2.
        portee = selection > 0 ? 0 : extraction > 0 ? 1 : 2;
    };
    if (l.Genre == 1)
        choisir(Selectionnes(1), MatieresAImprimer(1));
    else if (l.Groupe == "VOK" && GenreListeCourante() == 3)
        choisir(Selectionnes(4), NombreDElevesExtraits());
    else if (l.PlanningOccupation()) {
        const uint8_t genre = GenreRessourceDAffichage(l.Genre);
        // Both counts are computed before the choice, so the table is walked even when something
        // is selected.
        choisir(Selectionnes(l.Genre), genre == 0xFF ? 0 : CompterRessources(1, genre));
    } else if (l.Genre == 7) {
        const TCompteursListe c = Compteurs(7);
        // For courses, the number displayed stands in for the extraction.
        choisir(static_cast<uint32_t>(std::max(0, c.Selectionnes)), static_cast<uint32_t>(std::max(0, c.Affiches)));
    }
    return portee;
}
