/*
 * Edits the subject, teachers, rooms, groups, classes and parts of courses, either as entries of a
 * context being composed or directly on the selected courses. Entry points that change resources
 * ask for confirmation, store what is edited in the shared edition state, then run a parameterless
 * or one-argument routine on the current course, alone or through the selection runner. Those
 * routines read the state back, so it must be filled before they run. A resource change works out
 * the weeks it may touch, takes the course off its place, changes its relations and puts it back.
 * Record searches move the current course, which is why the code keeps searching for it again.
 */
#include "courses/WinEdite.h"

#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "courses/PeriodesCours.h"
#include "courses/SelectionCours.h"
#include "courses/WinAffCours.h"
#include "courses/WinTraiterCours.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "lists/ChoixRessourcesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/records/DonneesRessources.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LiensGEP.h"
#include "model/courses/VerificationCours.h"
#include "model/records/RelationsSalles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <functional>

namespace win_edite {
namespace {

using S = TypeDomaineHebdomadaire;
const std::string SautDeLigne = "\r\n";
constexpr uint8_t GenreConfirmationEdition = 1, GenreInformationEdition = 3;

// The subject and modality the selected courses take.
std::pair<uint32_t, uint8_t>& MatiereChoisie()
{
    static std::pair<uint32_t, uint8_t> choisie;
    return choisie;
}

// Whether the free test of an added resource is strict. It starts true, is read by
// RessourceNonLibre and lasts for the program's life: LibererContextesEdition leaves it as it is.
bool& Stricte()
{
    static bool stricte = true;
    return stricte;
}

// Refusals are always shown.
void RefuserEdition(const std::string& texte, const std::string& titre = std::string())
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, GenreInformationEdition);
}

// True only for an explicit Yes; another answer counts as a refusal, and the callers then leave
// without changing anything.
bool DemanderEdition(bool afficher, const std::string& texte, const std::string& titre = std::string())
{
    return AfficherMessage(afficher, texte, titre, true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                           GenreConfirmationEdition) == ResultatMessage::Oui;
}

// A copy, not a view: the routines take courses out of the context while they work, so a loop or a
// count over the live list would shift under its reader.
std::vector<uint32_t> SelectionCourante()
{
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// One selected course edited outside the runner: the course sheet hidden meanwhile; the selection, the
// main context, the grids (with the classes of the course for a student resource) and the sheet put back.
void TraiterCoursSeul(uint32_t cours, bool avecClasses, const std::function<void()>& traiter)
{
    // The hooks are std::function members that may be empty, and calling an empty one throws,
    // hence the test before each call.
    const CrochetsCommandesCours& c = CrochetsDesCommandesCours();
    std::vector<uint32_t> sauvee;
    SauverSelectionCours(sauvee);
    if (c.CacherFicheCours)
        c.CacherFicheCours();
    std::vector<uint32_t> classes;
    // The classes are gathered before the change: once a group, class or part has left the course,
    // the classes it brought can no longer be found from the course. The two lists own their
    // memory, so they are copied into the vector and then freed by hand.
    if (avecClasses) {
        TListeCardinaux liste{}, trouvees{};
        AjouterDansListeTrieeSansDoublon(cours, liste);
        AjouterClassesDesCours(liste, trouvees);
        classes.assign(trouvees.Elements, trouvees.Elements + trouvees.Nombre);
        LibererListeCardinaux(liste);
        LibererListeCardinaux(trouvees);
    }
    traiter();
    // The selection comes back before the refresh, since the routines take the course out of the
    // main context and the refresh works from the saved selection.
    RestaurerSelectionCours(sauvee, &ContexteCoursCourant());
    ActualiserApresTraitementCours(sauvee, classes);
    if (c.AfficherMasqueCours)
        c.AfficherMasqueCours();
}

TNoeudContexte* Noeud(ContexteCours& contexte, uint8_t genre, uint32_t ressource)
{
    return ChercherNoeudDeRessource(genre, ressource, contexte.Noeuds);
}

// The resource and those a walk of its genre reaches: a group's components, a class's parts, a room
// group's rooms; for the removal of a class or part, also the groups holding it.
std::vector<std::pair<uint8_t, uint32_t>> Liees(uint8_t genre, uint32_t ressource, bool retrait)
{
    // Pairs of genre and resource, each present once. A class reached by two paths must not be
    // listed twice, because the removal takes off one occurrence per pair and would take off two.
    std::vector<std::pair<uint8_t, uint32_t>> liees;
    DrapeauxParcours d;
    d.contenus = true;
    d.contenants = retrait && (genre == GenreRessource::Classe || genre == GenreRessource::Partie);
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [&](const TVisiteRessource& v) {
            if (std::find(liees.begin(), liees.end(), std::make_pair(v.Genre, v.Ressource)) == liees.end())
                liees.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        d, nullptr);
    // The starting resource is part of the answer even if the walk did not report it; it then goes
    // first.
    if (std::find(liees.begin(), liees.end(), std::make_pair(genre, ressource)) == liees.end())
        liees.insert(liees.begin(), {genre, ressource});
    return liees;
}

// One resource of a walk added to its slot, unless a resource of one occurrence is there already, or a
// group already tied to a group of the context (outside an extraction).
void AjouterRessourceEtLiees(ContexteCours& contexte, uint8_t genre, uint32_t ressource)
{
    // During an extraction a group goes in without the link test, so several groups sharing
    // components can stand together there; for the other genres the occurrence rule holds in both
    // modes.
    const bool extraction = EtatEditionCours().ModeEditionCours == ModeEdition::Extraction;
    if (genre == GenreRessource::Groupe) {
        if (!extraction && !GroupeSansLienAvecContexte(ressource, contexte))
            return;
    } else if (NombreDOccurencesRessource(genre, ressource) <= 1 && Noeud(contexte, genre, ressource)) {
        // A resource of one occurrence already in the context is left alone, while a room group of
        // 3 occurrences goes through and adds one occurrence per call.
        return;
    }
    AjouterNoeudContexte(ressource, 0, 1, contexte, GenreNoeudDeGenreRessource(genre));
}

void RetirerRessourceEtLiees(ContexteCours& contexte, uint8_t genre, uint32_t ressource)
{
    // Absent resources are skipped, so a caller can pass everything Liees returns without checking
    // which of them the context really holds.
    if (!Noeud(contexte, genre, ressource))
        return;
    DiminuerNoeudContexte(ressource, 1, contexte, false, GenreNoeudDeGenreRessource(genre));
}

void RetirerAvecLiees(ContexteCours& contexte, uint8_t genre, uint32_t ressource)
{
    // Groups, classes and parts leave with what they are tied to, because the context held them
    // together. In an extraction each entry stands alone, and teachers and rooms have no such
    // ties, so only the entry itself goes.
    const bool extraction = EtatEditionCours().ModeEditionCours == ModeEdition::Extraction;
    if (extraction || (genre != GenreRessource::Classe && genre != GenreRessource::Partie &&
                       genre != GenreRessource::Groupe)) {
        RetirerRessourceEtLiees(contexte, genre, ressource);
        return;
    }
    for (const auto& [g, r] : Liees(genre, ressource, true))
        RetirerRessourceEtLiees(contexte, g, r);
}

// ---- Courses ----

TCours* Courant() { return TableCoursCourante(); }

S SemainesDeTravail()
{
    // Needs a current course, as the record is read without a test. The result is the course's
    // possible weeks cut down to those being processed for its calendar: possible weeks 1 to 36
    // and processed weeks 10 to 20 give 10 to 20.
    const TCours* h = Courant();
    return h->DomainePotentiel & SemainesDuTraitement(RangDuCalendrier(h->Calendrier));
}

bool LieSurSemaines(uint8_t genre, uint32_t ressource, const S& semaines)
{
    S communes{};
    SemainesCommunesRessourceDuCoursCourant(genre, ressource, semaines, communes);
    return !communes.EstVide();
}

// The part of the given weeks on which the current course holds the resource, empty when it does
// not. Callers use it to narrow a change to the old resource's weeks, or to take out weeks where
// the new one is already present.
S SemainesLiees(uint8_t genre, uint32_t ressource, const S& semaines)
{
    S communes{};
    SemainesCommunesRessourceDuCoursCourant(genre, ressource, semaines, communes);
    return communes;
}

S SemainesCloturees(const TCours& c)
{
    return SemainesClotureesDesCalendriers(int32_t(RangDuCalendrier(c.Calendrier)));
}

// The course taken off its place (and the grids), changed, and put back at the same place and state.
struct TRemiseCours {
    // Retirer fills these fields and Remettre reads them, so the two calls go in that order on the
    // same object. Place is the position itself; Place_ tells whether the course was placed at
    // all, and a caller may clear it between the two calls to leave the course unplaced.
    uint32_t Cours = 0;
    uint32_t Place = 0;
    uint8_t Etat = 0, Periode = 0;
    bool Extrait = false, Place_ = false;
    S Potentiel{};
    uint32_t Alternance = 0;

    void Retirer(const S& semaines)
    {
        // The values are copied out of the record before anything changes: the placement below
        // rewrites the place and state of this same record, and Remettre needs the earlier ones.
        const TCours* h = Courant();
        Cours = CoursCourant();
        Place = h->Place;
        Etat = h->Etat;
        Periode = h->Periode;
        Extrait = h->EstExtrait != 0;
        Potentiel = h->DomainePotentiel;
        Alternance = h->Alternance;
        Place_ = CoursEstPlace(*h);
        if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
            grilles(Cours);
        if (Place_) {
            // The weekly timetable recomputes once the course is off its place.
            TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
            // Only the given weeks are taken off the place, so the weeks a change does not touch
            // are not part of the call.
            PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), Extrait, Periode, semaines);
        }
        ChercherCours(Cours);
    }
    void Remettre()
    {
        // The caller's changes may have left the tables on another course, so the one remembered
        // by Retirer is made current first.
        ChercherCours(Cours);
        if (Place_) {
            TRemiseEnPlace remise;
            PlacerCoursCourantParCrochet(Etat, Place, Extrait, Periode, SemainesCoursCourant());
            ChercherCours(Cours);
        }
        // The alternation is put back only if the possible weeks are the same as before. On other
        // weeks the old value would describe a pattern of a domain the course no longer has.
        if (Courant()->DomainePotentiel == Potentiel && Courant()->Alternance != Alternance)
            FixerAlternanceCoursCourant(Alternance);
        MettreAJourClesSurColonnes({});
        MarquerRessourcesDuCoursCourantAMettreAJour();
        SignalerModificationCoursCourant();
        // This refill answers the removal from the context done at the start of the routines;
        // without it the course's resources would be missing from the context after the change.
        RemplirContexteRessourcesCours(Cours, false, ContexteCoursCourant(), SemainesCourantes());
        ChercherCours(Cours);
    }
};

// Counted over the active period, not over the weeks being changed: the co-teaching limits of 2
// and 25 teachers are checked against this number.
uint32_t NombreDeGenreSurPeriodeActive(uint8_t genre)
{
    return NombreRessourcesDeGenreDuCoursCourant(genre, DomaineSemainesPeriode(PeriodeActive()));
}

// The courses under the co-teaching limits: a teaching course, neither father nor son, with
// co-teaching set. The others may lose or gain teachers without that check.
bool CoEnseignementSimple(const TCours& c)
{
    return c.StatutCours == StatutCours::Enseignement && c.Parente == ParenteCours::Simple && c.CoEnseignement != 0;
}

// The removal refused because the resource is the course's only one (on some period).
bool RefuserRessourceUnique(uint8_t genre, uint32_t ressource, const S& semaines)
{
    // RessourceUniqueSurPeriode sets periode to the whole year or to the period concerned. The
    // period is named to the user only when it is a real one and the whole year is shown; with a
    // single period active the general sentence is enough.
    uint32_t periode = 0;
    if (!RessourceUniqueSurPeriode(genre, ressource, semaines, periode))
        return false;
    const bool surPeriode = periode != IdentPeriodeAnneeComplete() && AnneeCompleteActive();
    RefuserEdition(surPeriode ? TraduireCleFormat("WinEditeImpossibleSupprimerUniqueRessourceSurPeriode", {LibellePeriode(periode)})
                       : TraduireCle("WinEditeImpossibleSupprimerUniqueRessource"),
            TraduireCle("WinEditeRetraitImpossible"));
    return true;
}

// The free test of an added resource: a refusal, or a kind other than the wishes and the establishment's
// unavailability.
bool RessourceNonLibre(uint8_t genre, uint32_t ressource, const S& semaines)
{
    // The call returns a refusal and also fills the kinds of conflict met, one bit each. The mask
    // drops the two tolerated kinds: a result holding only bit 2 gives 0 and counts as free, while
    // bits 2 and 5 together leave bit 5 and count as not free.
    uint64_t types = 0;
    if (RessourceIndisponiblePourCours(genre, ressource, semaines, Stricte(), types))
        return true;
    return (types & ~((uint64_t{1} << 2) | (uint64_t{1} << 52))) != 0;
}

// A teacher added to a simple course that then has one teacher over the weeks: its link takes the GEP
// group name of the course's service, and a course of mode 0 passes to mode 1.
void DonnerNomGroupeGEPAuProfesseur(uint32_t cours, const S& semaines)
{
    const auto& gep = CrochetsDeLaVerificationCours().NomGroupeGEPCours;
    // Called once the teacher is linked, so a count of 1 means the added teacher is the only one
    // over these weeks. With two or more the name is not given, as it could not stand for one of
    // them alone.
    if (!gep || Courant()->Parente != ParenteCours::Simple ||
        NombreRessourcesDeGenreDuCoursCourant(GenreRessource::Professeur, semaines) != 1)
        return;
    const std::string nom = gep(cours);
    ChercherCours(cours);
    if (nom.empty())
        return;
    {
        // The relation table is moved to the teacher's row to rename it; the guard is confined to
        // this block so that its position is restored before the course is searched again.
        XiPositionGuard garde(cadre::Handle(TableRelationCoursRessource));
        if (RessourceDuCoursAuRang(GenreRessource::Professeur, cours, 1, semaines))
            ModifierNomGroupeRelationCourante(nom);
    }
    ChercherCours(cours);
    if (Courant()->ModeRepartition == 0)
        FixerModeRepartitionCoursCourant(1);
    ChercherCours(cours);
}

void RecalerGEP(uint32_t cours)
{
    // The hook works on the current course, hence the search before it. The search after it runs
    // with or without a hook, so callers can count on the course being current on return.
    if (const auto& recaler = CrochetsDesLiensGEP().RecalerCorrespondancesGEPDuCours) {
        ChercherCours(cours);
        recaler();
    }
    ChercherCours(cours);
}

// A new group, class or part: its calendar agrees with the course's other students (the replaced one left
// out); of another calendar than the course's, a placed course takes it only over the whole year and when
// the course and its sons can take that calendar.
bool CalendrierAccepte(uint8_t genre, uint32_t nouvelle, uint32_t ancienne, const TCours& c)
{
    // The callers pass the table's current record as c. The compatibility check may move the
    // table, so the course is searched again before c is read.
    const uint32_t cours = CoursCourant();
    const bool compatible = CalendrierCompatibleCours(genre, nouvelle, cours, false, S::Toutes(), ancienne);
    ChercherCours(cours);
    if (!compatible)
        return false;
    const uint32_t calendrier = CalendrierRessource(genre, nouvelle);
    // An unplaced course, or one already on that calendar, needs no more than the compatibility
    // tested above. For a placed course the change of calendar also concerns its family, tested
    // last because it is the widest check.
    if (calendrier == c.Calendrier || !CoursEstPlace(c))
        return true;
    if (!AnneeCompleteActive())
        return false;
    const bool famille = CalendrierCompatibleFamille(calendrier);
    ChercherCours(cours);
    return famille;
}

// The replaced resource, which the courses may have left, and the new ones have their data recomputed;
// a list of resources shown in the main window shows them again.
void ApresModificationRessource(uint8_t genre, uint32_t remplacee, const std::vector<uint32_t>& nouvelles)
{
    if (remplacee != 0)
        MarquerRessourceAMettreAJour(genre, remplacee);
    // Zero stands for no resource, as in a replacement used as a removal, and is skipped.
    for (uint32_t n : nouvelles)
        if (n != 0)
            MarquerRessourceAMettreAJour(genre, n);
    const auto& actualiser = CrochetsDesCommandesCours().ActualiserListe;
    if (actualiser && EstGenreDAffichageDeRessources(SituationAffichagesCours().GenreCourant))
        actualiser(false);
}

// The current course reaches the class or part over the weeks: itself, a group holding it, its class for a
// part, one of its parts for a class.
bool CoursConcerneRessource(uint8_t genre, uint32_t ressource, const S& semaines)
{
    const uint32_t cours = CoursCourant();
    // The lists are filled per genre and own their memory, so they are freed below on the one way
    // out. The loop stops comparing at the first match.
    TListesParGenre listes{};
    ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, semaines);
    ChercherCours(cours);
    bool concerne = false;
    for (uint8_t g : {GenreRessource::Groupe, GenreRessource::Classe, GenreRessource::Partie})
        for (uint32_t i = 0; !concerne && i < listes[g].Nombre; ++i) {
            const uint32_t r = listes[g].Elements[i];
            // Four ways to be concerned. For a part P of class C, a course holding C itself
            // matches by the third test, though P is not linked to it; for class C, a course
            // holding P matches by the fourth.
            concerne = (g == genre && r == ressource) ||
                       (g == GenreRessource::Groupe && EstComposanteDuGroupe(r, genre, ressource)) ||
                       (genre == GenreRessource::Partie && g == GenreRessource::Classe && ClasseDePartie(ressource) == r) ||
                       (genre == GenreRessource::Classe && g == GenreRessource::Partie && ClasseDePartie(r) == ressource);
        }
    for (TListeCardinaux& l : listes)
        LibererListeCardinaux(l);
    return concerne;
}

std::vector<std::pair<uint8_t, uint32_t>> ComposantesGroupe(uint32_t groupe)
{
    std::vector<std::pair<uint8_t, uint32_t>> composantes;
    ParcourirComposantesDuGroupe(
        groupe,
        [&](const TVisiteRessource& v) {
            composantes.emplace_back(v.Genre, v.Ressource);
            return false;
        },
        nullptr);
    return composantes;
}

bool CoursConcerneComposantesGroupe(uint32_t groupe, const S& semaines)
{
    // The components are gathered into a vector first, because testing each of them runs searches
    // of its own on the tables.
    const std::vector<std::pair<uint8_t, uint32_t>> composantes = ComposantesGroupe(groupe);
    return std::any_of(composantes.begin(), composantes.end(),
                       [&](const auto& c) { return CoursConcerneRessource(c.first, c.second, semaines); });
}

// The teacher table on the teacher, and the discipline table on its discipline when it has one.
void PositionnerSurProfesseur(uint32_t professeur)
{
    const uint32_t sansDiscipline = DisciplineSansNom();
    if (!cadre::Chercher(TableProfesseur, professeur))
        return;
    if (const auto* p = cadre::Article<TProfesseur>(TableProfesseur); p && p->Discipline != sansDiscipline)
        cadre::Chercher(TableDiscipline, p->Discipline);
}

// The current course taken out of the context for a change of one of its resources; none without a
// current course, or for a son, whose resources are its father's.
TCours* CoursAModifier()
{
    // The course leaves the context before the son test, so it is already out when this returns
    // null. Remettre puts it back after a change; after a refusal it is the caller's restoring of
    // the selection that brings the context up to date.
    TCours* h = Courant();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0)
        return nullptr;
    RetirerCoursDuContexte(cours, false, ContexteCoursCourant(), SemainesCourantes());
    ChercherCours(cours);
    return h->Parente == ParenteCours::Fils ? nullptr : h;
}

} // namespace
} // namespace win_edite

using namespace win_edite;

TEtatEditionCours& EtatEditionCours()
{
    // One state for the whole program, filled by the entry points and read by the routines run on
    // each course. It keeps its values after a command, so an entry point must set every field its
    // routine reads.
    static TEtatEditionCours etat;
    return etat;
}

ContexteCours& ContexteCreation()
{
    // Created at the first call and kept; LibererContextesEdition empties it without destroying
    // it, so a reference held by a caller stays valid.
    static ContexteCours* contexte = [] {
        ContexteCours* c = CreerContexteCours();
        return c;
    }();
    return *contexte;
}

ContexteCours& ContexteEnEdition()
{
    // Only the course mode edits the main context. The other modes, extraction included, compose
    // in the separate context, so the selected courses are not touched.
    return EtatEditionCours().ModeEditionCours == ModeEdition::Cours ? ContexteCoursCourant() : ContexteCreation();
}

void LibererContextesEdition()
{
    // The nodes go and the state returns to its defaults; the strict option and the chosen subject
    // are kept.
    ViderContexteCours(ContexteCreation());
    EtatEditionCours() = TEtatEditionCours{};
}

bool OptionStricteRessourcesLibres() { return Stricte(); }

bool FixerOptionStricteRessourcesLibres(bool strict)
{
    // Answers the previous value, so that a caller can change the option for one operation and put
    // it back afterwards.
    const bool avant = Stricte();
    Stricte() = strict;
    return avant;
}

// ---- Row edits of a context ----

void AjouterMatiereContexte(uint32_t matiere, uint8_t modalite)
{
    // A subject without a label is ignored, which covers an unknown number as well as an empty
    // one.
    if (LibelleMatiere(matiere).empty())
        return;
    ContexteCours& contexte = ContexteEnEdition();
    const bool extraction = EtatEditionCours().ModeEditionCours == ModeEdition::Extraction;
    TNoeudContexte* premier = NoeudDeRangDansGenre(2, GenreNoeud::Matiere, contexte);
    // Outside an extraction a context has one subject: the existing node is overwritten in place,
    // so choosing Maths and then Physics leaves Physics alone. An extraction gathers several, and
    // the test below only prevents the same subject and modality from appearing twice.
    if (!extraction && premier && premier->Genre == GenreNoeud::Matiere && premier->Ressource != 0) {
        premier->Ressource = matiere;
        premier->Valeur = modalite;
        return;
    }
    if (!ChercherNoeudDeValeurs(matiere, modalite, GenreNoeud::Matiere, contexte.Noeuds))
        AjouterNoeudContexte(matiere, modalite, 1, contexte, GenreNoeud::Matiere);
}

bool AjouterRessourceSelectionnee(uint8_t genre, uint32_t ressource, uint32_t demandees)
{
    TEtatEditionCours& e = EtatEditionCours();
    ContexteCours& contexte = ContexteEnEdition();
    // A group without components would bring no student to the course, so it is refused, except
    // for the unnamed group, which is accepted empty.
    if (genre == GenreRessource::Groupe && NombreComposantesDuGroupe(ressource) == 0 && ressource != groupes::GroupeSansNom()) {
        RefuserEdition(TraduireCle("WinEditeGroupeSansComposante"));
        return false;
    }
    // More than one occurrence is taken only for a room that has several. Asking for 3 of an
    // ordinary room or of a teacher still adds one.
    uint32_t n = 1;
    if (genre == GenreRessource::Salle && NombreDOccurencesRessource(genre, ressource) > 1 && demandees > 1)
        n = demandees;
    // Tested before the old resource is removed, so that a refusal leaves the context as it was.
    // An extraction describes what to look for and takes no occurrence, so it is not limited.
    if (e.ModeEditionCours != ModeEdition::Extraction && OccurrencesLibresRessource(genre, ressource, contexte) < n) {
        RefuserEdition(TraduireCle("WinEditeSalleOuGroupeSallesCompletementUtilise"));
        return false;
    }
    if (!e.AjoutEnCours && e.RessourceEditee != 0)
        RetirerAvecLiees(contexte, genre, e.RessourceEditee);
    // The new resource becomes the edited one, so a later choice made outside an addition replaces
    // it instead of standing beside it.
    e.RessourceEditee = ressource;
    for (uint32_t i = 0; i < n; ++i) {
        if (genre == GenreRessource::Groupe && e.ModeEditionCours != ModeEdition::Extraction) {
            // The group's components come with it, the group itself first.
            const bool ajoute = GroupeSansLienAvecContexte(ressource, contexte);
            AjouterRessourceEtLiees(contexte, genre, ressource);
            // The components follow only if the group was really accepted. The question is put
            // before the group goes in, because afterwards the group itself would be in the
            // context and change the answer.
            if (ajoute)
                for (const auto& [g, r] : Liees(genre, ressource, false))
                    if (g != GenreRessource::Groupe)
                        AjouterRessourceEtLiees(contexte, g, r);
        } else {
            AjouterRessourceEtLiees(contexte, genre, ressource);
        }
    }
    if (genre == GenreRessource::Professeur)
        PositionnerSurProfesseur(ressource);
    RemplirElementsContexte(contexte);
    return true;
}

void AjouterRessourcesChoisies(const std::vector<TLigneRessourceChoisie>& lignes)
{
    for (const TLigneRessourceChoisie& l : lignes) {
        // A teacher of two occurrences or more is added only on the user's yes. A no skips that
        // row and goes on with the next ones.
        if (l.Genre == GenreRessource::Professeur && NombreDOccurencesRessource(l.Genre, l.Ressource) >= 2 &&
            !DemanderEdition(PreferencesUtilisateur().AfficherConfirmations,
                      TraduireCle("WinEditeAttention1") + "\n" + TraduireCle("WinEditeAttention2")))
            continue;
        AjouterRessourceSelectionnee(l.Genre, l.Ressource, l.Occurrences);
    }
}

void RetirerEntreeContexte(uint8_t genreNoeud, uint32_t ressource, uint32_t valeur)
{
    ContexteCours& contexte = ContexteEnEdition();
    const bool extraction = EtatEditionCours().ModeEditionCours == ModeEdition::Extraction;
    if (genreNoeud == GenreNoeud::Matiere) {
        // A course keeps its subject.
        if (extraction)
            if (TNoeudContexte* n = ChercherNoeudDeValeurs(ressource, valeur, GenreNoeud::Matiere, contexte.Noeuds)) {
                // The node is unlinked from the context before it is freed; the other way round
                // the chain would pass through freed memory.
                RetirerNoeudContexte(n, contexte);
                LibererNoeudContexte(n);
            }
        return;
    }
    // Genres past the last node genre have no resource genre to convert to, so they are ignored.
    if (genreNoeud >= GenreNoeud::Nombre)
        return;
    RetirerAvecLiees(contexte, RangDeGenre(genreNoeud), ressource);
    if (!extraction)
        RemplirElementsContexte(contexte);
}

bool RessourceAbsenteDuContexte(uint8_t genre, uint32_t ressource, const ContexteCours& contexte)
{
    return ChercherNoeudDeRessource(genre, ressource, contexte.Noeuds) == nullptr;
}

uint32_t RangCalendrierContexte(const ContexteCours& contexte)
{
    // The resource about to be replaced is left out: its calendar must not stand in the way of a
    // new resource of another calendar.
    const uint32_t remplacee = EtatEditionCours().RessourceEditee;
    const uint8_t genreRemplace = EtatEditionCours().GenreEdite;
    uint32_t rang = 0;
    bool premier = true;
    for (const TNoeudContexte* n = contexte.Noeuds; n; n = n->Suivant) {
        if (n->Ressource == 0 || (n->Genre != GenreNoeud::Groupe && n->Genre != GenreNoeud::Classe &&
                                  n->Genre != GenreNoeud::Partie))
            continue;
        const uint8_t genre = RangDeGenre(n->Genre);
        if (remplacee != 0 && genre == genreRemplace && n->Ressource == remplacee)
            continue;
        // The first group, class or part fixes the rank and the others must agree. Ranks 1 and 1
        // give 1, ranks 1 and 2 give 3, which marks a mixture, and a context without students
        // gives 0. A negative rank counts as 0.
        const uint32_t r = uint32_t(std::max(RangCalendrier(CalendrierRessource(genre, n->Ressource)), 0));
        if (premier) {
            rang = r;
            premier = false;
        } else if (r != rang) {
            return 3;
        }
    }
    return rang;
}

// ---- The selected courses ----

TConfirmationRessources ComposerConfirmationRessources(bool ajout, bool plusieursRessources, uint32_t nombreCours,
                                                       bool horsPeriodeActive, bool surClotures,
                                                       const std::string& titre)
{
    struct Ligne {
        const char *Active, *Cloture, *Autres, *Sinon;
    };
    // One row per case: replacement in one course, replacement in several, addition of several
    // resources, addition of one to one course, addition of one to several. The order matters, as
    // the rows are chosen by index below.
    static const Ligne lignes[] = {
        {"WinEditeRemplacementRessourcePeriodeActive", "WinEditeRemplaceePeriodeCloturee",
         "WinEditeRemplacementRessourceAutresPeriodes", "WinEditeRemplacementRessource"},
        {"WinEditeRemplacementRessourcePeriodeActive", "WinEditeRemplaceePeriodeCloturee",
         "WinEditeRemplacementRessourceAutresPeriodesCours", "WinEditeRemplacementRessourceSelection"},
        {"WinEditeAjoutRessourcesperiodeActive", "WinEditeRessourcesAjouteesPeriodeCloturee",
         "WinEditeAjoutRessourcesPeriodesCours", "WinEditeConfirmezAjoutRessources"},
        {"WinEditeAjoutRessourcePeriodeActive", "WinEditePasAjouteePeriodeCloturee", nullptr,
         "WinEditeAjoutRessource"},
        {"WinEditeAjoutRessourcePeriodeActive", "WinEditePasAjouteePeriodeCloturee",
         "WinEditeAjoutRessourcesAutresPeriodes", "WinEditeAjoutRessourceSelection"},
    };
    const bool plusieursCours = nombreCours > 1;
    // Adding one resource to 3 courses takes row 4 and to a single course row 3; several resources
    // take row 2 whatever the number of courses.
    const Ligne& l = !ajout ? lignes[plusieursCours ? 1 : 0]
                            : plusieursRessources ? lignes[2]
                                                  : lignes[plusieursCours ? 4 : 3];
    TConfirmationRessources c;
    c.Titre = titre;
    // An active period shorter than the year goes before the closed periods: the change is then
    // limited to that period, and this is what the user has to confirm.
    if (horsPeriodeActive)
        c.Texte = TraduireCle(l.Active);
    else if (surClotures)
        // The one sentence of this case has no key of its own.
        c.Texte = TraduireCle(l.Cloture) + SautDeLigne +
                  (l.Autres ? TraduireCle(l.Autres)
                            : std::string("Confirmez-vous l'ajout de cette ressource sur les autres périodes du cours?"));
    else
        c.Texte = TraduireCle(l.Sinon);
    return c;
}

bool ConfirmerModificationRessources(bool ajout, bool plusieursRessources)
{
    const std::vector<uint32_t> selection = SelectionCourante();
    const bool hors = !AnneeCompleteActive();
    const bool clotures = ExisteCoursSurSemainesCloturees(selection);
    // The title stays empty when the whole year is shown and no selected course touches a closed
    // period.
    std::string titre;
    if (hors)
        titre = TraduireCle("WinEditePeriodeActive") + " " + LibellePeriode(PeriodeActive());
    else if (clotures)
        titre = TraduireCle(PlusieursPeriodesCloturees(selection) ? "WinEditePeriodesCloturees"
                                                                  : "WinEditePeriodeCloturee") +
                " " + LibellesPeriodesCloturees(selection);
    const TConfirmationRessources c =
        ComposerConfirmationRessources(ajout, plusieursRessources, uint32_t(selection.size()), hors, clotures, titre);
    return DemanderEdition(PreferencesUtilisateur().AfficherConfirmations, c.Texte, c.Titre);
}

std::string TexteSelectionnerCoursPere(uint32_t nombreCours, uint8_t groupeDeTravail)
{
    // A text of 3 courses and workgroup 0 is built from three parts: select, the father courses,
    // to modify. With workgroup 4 the last part is dropped, and for one course at most a sentence
    // of its own replaces the whole.
    if (groupeDeTravail == 4 && nombreCours <= 1)
        return TraduireCle("WinEditeUnCoursPereSousService");
    std::string texte = TraduireCle("WinEditeSelectionnez") + " " +
                        TraduireCle(nombreCours >= 2 ? "WinEditeDesCoursPeres" : "WinEditeUnCoursPere");
    if (groupeDeTravail != 4)
        texte += " " + TraduireCle("WinEditePourModifier");
    return texte;
}

bool RessourceUniqueSurPeriode(uint8_t genre, uint32_t ressource, const S& semaines, uint32_t& periode)
{
    // The answer is the whole year until a narrower period is found, so periode is set on every
    // path, including false.
    periode = IdentPeriodeAnneeComplete();
    const TCours* h = Courant();
    if (!h || !LieSurSemaines(genre, ressource, semaines))
        return false;
    // Tells whether the resource is all the course has over the weeks. A group is compared by its
    // components, since a course holds them beside it: a group of 3 is the only resource when the
    // count is 3, and no longer when it is 4.
    auto tient = [&](const S& w) {
        const uint32_t n = NombreRessourcesDuCoursCourant(false, w);
        if (genre == GenreRessource::Groupe)
            return NombreComposantesDuGroupe(ressource) >= n;
        return n < 2;
    };
    if (tient(semaines)) {
        // With limited weeks the active period is named, provided the first of these weeks belongs
        // to the course's calendar; otherwise the whole year stays as the answer.
        if (!(semaines == S::Toutes()) && h->Calendrier != 0 &&
            DomaineSemainesCalendrier(semaines, h->Calendrier).Contient(TMethodesDomaine::PremiereSemaine(semaines)))
            periode = PeriodeActive();
        return true;
    }
    if (!(semaines == S::Toutes()) || h->Calendrier == 0)
        return false;
    const uint32_t calendrier = h->Calendrier, cours = CoursCourant();
    uint32_t trouvee = 0;
    // Over the whole year a resource can have company and still be alone in one period. With one
    // teacher in period 1 and another in period 2, the year counts 2 but period 1 counts 1, so
    // removing the first would leave period 1 with nothing. Periods covering every week are
    // skipped, that case being tested above.
    ParcourirPeriodes(
        0,
        [&] {
            if (!FiltrePeriodeCouranteDansCalendrier(calendrier) || PeriodeCourante() == IdentPeriodeAnneeComplete())
                return 0;
            const S w = DomaineSemainesPeriode(PeriodeCourante());
            if (w == S::Toutes())
                return 0;
            // The resource tests read the current course, and the walk over the periods gives no
            // promise of leaving it in place.
            ChercherCours(cours);
            if (LieSurSemaines(genre, ressource, w) && tient(w)) {
                trouvee = PeriodeCourante();
                return 1;
            }
            return 0;
        },
        true);
    ChercherCours(cours);
    if (trouvee == 0)
        return false;
    periode = trouvee;
    return true;
}

bool ModifierRessourceCoursCourant(uint32_t nouvelle)
{
    // Replaces, adds or removes a teacher or a room of the current course. The old resource comes
    // from the edition state and the new one as argument: an old one of 0 is an addition, a new
    // one of 0 a removal. The checks come before Retirer, so a false leaves the course's place and
    // relations unchanged.
    TEtatEditionCours& e = EtatEditionCours();
    TCours* h = CoursAModifier();
    if (!h)
        return false;
    const uint32_t cours = CoursCourant();
    const uint8_t genre = e.GenreEdite;
    const uint32_t ancienne = e.RessourceEditee;
    S w = SemainesDeTravail();
    if (ancienne != 0) {
        if (!LieSurSemaines(genre, ancienne, w))
            return false;
        // A single-occurrence resource is changed only where it is present: if the old teacher
        // holds weeks 1 to 10 of a course of 1 to 36, the new one comes on 1 to 10. A room of
        // several occurrences keeps the whole of the weeks.
        if (NombreDOccurencesRessource(genre, ancienne) <= 1) {
            const S liees = SemainesLiees(genre, ancienne, w);
            if (!liees.EstVide())
                w = liees;
        }
    }
    const bool professeur = genre == GenreRessource::Professeur;
    if (nouvelle == 0) {
        // A co-taught course keeps at least two teachers, so with 2 of them the removal is
        // refused; replacing one by another does not pass here.
        if (professeur && CoEnseignementSimple(*h) && NombreDeGenreSurPeriodeActive(genre) <= 2) {
            RefuserEdition(TraduireCleFormat("WinEditeCoEnseignementMinprofs", {"2"}), TraduireCle("WinEditeRetraitImpossible"));
            return false;
        }
        if (RefuserRessourceUnique(genre, ancienne, w))
            return false;
    } else {
        // The upper limit concerns additions alone: a 26th teacher is refused, but replacing one
        // of the 25 keeps the number and is allowed.
        if (professeur && ancienne == 0 && CoEnseignementSimple(*h) && NombreDeGenreSurPeriodeActive(genre) >= 25) {
            RefuserEdition(TraduireCleFormat("WinEditeCoEnseignementMaxprofs", {"25"}), TraduireCle("WinEditeAjoutImpossible"));
            return false;
        }
        // Weeks where the new resource is already linked are taken out, to avoid a second link. A
        // room of several occurrences may be linked more than once, so its weeks are kept.
        const bool multiple = genre == GenreRessource::Salle && NombreDOccurencesRessource(genre, nouvelle) > 1;
        const bool enGroupe = genre == GenreRessource::Salle && GroupeDeSallesDeSalle(nouvelle) != 0;
        if (!multiple)
            w = w - SemainesLiees(genre, nouvelle, w);
        if (CoursEstPlace(*h))
            w = w & h->DomaineCours;
        // The free test is needed here when several courses are processed, or for a room with
        // several occurrences or belonging to a room group. Other changes of a single course go on
        // without it.
        if ((e.PlusieursCours || multiple || enGroupe) && RessourceNonLibre(genre, nouvelle, w))
            return false;
        // Nothing is done if the remaining weeks are all closed. With weeks 1 to 10 left and 1 to
        // 12 closed, the difference is empty and the course is skipped.
        if ((CoursEstPlace(*h) && w.EstVide()) || (w - SemainesCloturees(*h)).EstVide())
            return false;
    }
    const bool pere = h->Parente == ParenteCours::Pere;
    TRemiseCours remise;
    // The course is off its place while its resources change, so that the new resource is taken
    // into account when the course is placed again by Remettre.
    remise.Retirer(w);
    const uint32_t place = remise.Place;
    RemplacerRessourceDansCours(genre, ancienne, 1, true, w, place, nouvelle);
    ChercherCours(cours);
    if (nouvelle != 0 && ancienne == 0 && professeur)
        DonnerNomGroupeGEPAuProfesseur(cours, w);
    if (nouvelle == 0 && professeur && pere && NombreRessourcesDeGenreDuCoursCourant(genre, w) == 0) {
        // A father without teacher becomes a simple course, put back only where it still fits.
        FixerModeRepartitionCoursCourant(0);
        ChercherCours(cours);
        Courant()->Parente = ParenteCours::Simple;
        XiModifier(Courant());
        ChercherCours(cours);
        // The test comes after the change of kind, as it must judge the simple course and not the
        // father. Clearing Place_ makes Remettre leave the course unplaced.
        if (remise.Place_ && !PlacementPossibleCoursCourant(remise.Place, Courant()->Duree, remise.Periode, w))
            remise.Place_ = false;
    }
    remise.Remettre();
    return true;
}

bool ModifierRessourceElevesCoursCourant(uint32_t nouvelle)
{
    // The counterpart for groups, classes and parts, with the same meaning of 0 on either side. It
    // has to treat the ties between a group and its components, and the calendar, which teachers
    // and rooms do not have.
    TEtatEditionCours& e = EtatEditionCours();
    TCours* h = CoursAModifier();
    if (!h)
        return false;
    const uint32_t cours = CoursCourant();
    const uint8_t genre = e.GenreEdite;
    const uint32_t ancienne = e.RessourceEditee;
    S w = SemainesDeTravail();
    if (ancienne != 0) {
        // The weeks are those where the course holds the old resource within that resource's own
        // calendar; they replace the work weeks computed above.
        w = SemainesLiees(genre, ancienne, SemainesCalendrierRessource(genre, ancienne));
        if (w.EstVide())
            return false;
    }
    if (nouvelle == 0) {
        if (RefuserRessourceUnique(genre, ancienne, w))
            return false;
        if (CoursEstPlace(*h))
            w = w & h->DomaineCours;
        if ((w - SemainesCloturees(*h)).EstVide())
            return false;
    } else {
        // An addition has nothing to do when the resource already covers all the weeks.
        if (ancienne == 0 && LieSurSemaines(genre, nouvelle, w) &&
            SemainesLiees(genre, nouvelle, w) == w)
            return false;
        if (ancienne == 0 && genre != GenreRessource::Groupe) {
            // Over the whole year the class or part comes on the weeks shown.
            if (w == S::Toutes())
                w = SemainesCourantes();
            // The weeks of a direct link are taken out first; what remains is then refused if the
            // course reaches the class or part in another way, such as a group holding it, which
            // would count the same students twice.
            w = w - SemainesLiees(genre, nouvelle, w);
            if (CoursConcerneRessource(genre, nouvelle, w))
                return false;
        }
        if (ancienne == 0 && genre == GenreRessource::Groupe && CoursConcerneComposantesGroupe(nouvelle, w))
            return false;
        if (e.PlusieursCours && RessourceNonLibre(genre, nouvelle, w))
            return false;
        if (!CalendrierAccepte(genre, nouvelle, ancienne, *h))
            return false;
        if (w.EstVide() || (w - SemainesCloturees(*h)).EstVide())
            return false;
    }
    TRemiseCours remise;
    remise.Retirer(w);
    if (genre == GenreRessource::Groupe) {
        // The course holds a group's classes and parts beside it: the old group's leave with the groups
        // holding them, the new group's come.
        if (ancienne != 0)
            for (const auto& [g, r] : ComposantesGroupe(ancienne)) {
                // The course is searched again before each step, as the preceding call may have
                // left the tables on another record.
                ChercherCours(cours);
                RetirerGroupesContenantRessource(g, r, w);
                ChercherCours(cours);
                RemplacerRessourceDansCours(g, r, 1, true, w, NONPLACE(), 0);
            }
        if (nouvelle != 0)
            for (const auto& [g, r] : ComposantesGroupe(nouvelle)) {
                ChercherCours(cours);
                // A class already in the course is not linked a second time; it may have been
                // there before the group came.
                if (!LieSurSemaines(g, r, w))
                    RemplacerRessourceDansCours(g, 0, 1, true, w, NONPLACE(), r);
            }
    } else if (ancienne != 0) {
        // A group holding the class or part that leaves would no longer match the course's
        // students, so it goes too.
        RetirerGroupesContenantRessource(genre, ancienne, w);
    }
    ChercherCours(cours);
    RemplacerRessourceDansCours(genre, ancienne, 1, true, w, remise.Place, nouvelle);
    remise.Remettre();
    // Done last, when the course has its final resources and place, since the correspondences
    // depend on both.
    RecalerGEP(cours);
    return true;
}

bool EnleverRessourcesGenreCoursCourant(uint8_t genre)
{
    TCours* h = Courant();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0)
        return false;
    const S w = SemainesDeTravail();
    // The resources are listed before any of them is removed: removing a relation during the walk
    // would change what is being walked. Each appears once, even if it has several relations.
    std::vector<uint32_t> liste;
    ParcourirRessourcesDeGenreDuCoursCourant(
        genre,
        [&](const TVisiteRessource& v) {
            if (std::find(liste.begin(), liste.end(), v.Ressource) == liste.end())
                liste.push_back(v.Ressource);
            return 0;
        },
        nullptr, w, false, false);
    ChercherCours(cours);
    if (liste.empty())
        return false;
    // The course must keep something over these weeks, so the genre is not emptied when the other
    // genres count 0.
    uint32_t autres = 0;
    for (uint8_t g = 0; g <= GenreRessource::Salle; ++g)
        if (g != genre)
            autres += NombreRessourcesDeGenreDuCoursCourant(g, w);
    ChercherCours(cours);
    if (autres == 0)
        return false;
    TRemiseCours remise;
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    remise.Retirer(w);
    for (uint32_t r : liste) {
        ChercherCours(cours);
        RetirerRessourceDuCours(genre, r, w);
    }
    // The timetable stays suspended through all the removals and resumes before the course is put
    // back, so that the placement works with recomputing active again.
    suspension.Reprendre();
    remise.Remettre();
    return true;
}

bool ChangerMatiereCoursCourant()
{
    const TEtatEditionCours& e = EtatEditionCours();
    TCours* h = Courant();
    const uint32_t cours = CoursCourant();
    if (!h || cours == 0)
        return false;
    RetirerCoursDuContexte(cours, false, ContexteCoursCourant(), SemainesCourantes());
    ChercherCours(cours);
    const S w = SemainesDeTravail();
    // Changes only a course that has the subject and modality being edited, and whose possible
    // weeks are all processed. A course of weeks 1 to 36 processed over 1 to 20 leaves 21 to 36
    // out and is skipped, since a subject holds for the whole course.
    if (h->Matiere != e.MatiereEditee || h->ModaliteDElection != e.ModaliteEditee || !((h->DomainePotentiel - w).EstVide()))
        return false;
    // A course that would have to be split changes only on the user's yes; no leaves it as it was.
    if (ModificationPartielleCours(w)) {
        if (!DemanderEdition(PreferencesUtilisateur().AfficherConfirmations, TraduireCle("WinCoursCasserLeCours"))) {
            RemplirContexteRessourcesCours(cours, false, ContexteCoursCourant(), SemainesCourantes());
            ChercherCours(cours);
            return false;
        }
        IsolerCoursSurSemaines(w);
    }
    // The current course is read again because isolating the weeks may have made another one
    // current; from here on this is the course that changes.
    const uint32_t courant = CoursCourant();
    const uint32_t ancienne = h->Matiere;
    const uint8_t ancienneModalite = h->ModaliteDElection;
    const uint32_t nouvelle = MatiereChoisie().first;
    const uint8_t modalite = MatiereChoisie().second;
    const bool pere = h->Parente == ParenteCours::Pere;
    // A change of modality alone keeps the course at its place: taking it off and back is needed
    // only for a new subject.
    const bool changee = nouvelle != ancienne;
    // A placed course is taken off and put back at its place, so that the constraints of its new subject
    // are weighed on the weeks.
    TRemiseCours remise;
    const bool replacer = changee && CoursEstPlace(*h);
    if (replacer)
        remise.Retirer(w & h->DomaineCours);
    ChercherCours(courant);
    FixerMatiereCoursCourant(nouvelle);
    FixerModaliteDElectionCoursCourant(modalite);
    if (pere)
        for (uint32_t f : ListerCoursFils(courant))
            if (ChercherCours(f) && Courant()->Matiere == ancienne && Courant()->ModaliteDElection == ancienneModalite) {
                FixerMatiereCoursCourant(nouvelle);
                FixerModaliteDElectionCoursCourant(modalite);
            }
    ChercherCours(courant);
    if (changee)
        RecalerGEP(courant);
    SignalerModificationCoursCourant();
    MettreAJourClesSurColonnes({"ColCoursMatiere"});
    MarquerRessourcesDuCoursCourantAMettreAJour();
    // Remettre already refills the context, so the refill is done here only for a course that was
    // not taken off.
    if (replacer)
        remise.Remettre();
    else
        RemplirContexteRessourcesCours(courant, false, ContexteCoursCourant(), SemainesCourantes());
    ChercherCours(courant);
    return true;
}

bool RemplacerRessourcesCours(bool ajout, const std::vector<uint32_t>& nouvelles)
{
    TEtatEditionCours& e = EtatEditionCours();
    const std::vector<uint32_t> selection = SelectionCourante();
    // An empty selection or choice ends before any question, and a no ends before the state or the
    // courses are touched.
    if (selection.empty() || nouvelles.empty() || !ConfirmerModificationRessources(ajout, nouvelles.size() > 1))
        return false;
    if (const auto& notifier = CrochetsDesCommandesCours().ReinitialiserGrilles)
        notifier();
    const uint8_t genre = e.GenreEdite;
    // Kept aside because an addition sets the edited resource to 0 in the loop below, while the
    // final update still needs the one replaced.
    const uint32_t remplacee = e.RessourceEditee;
    auto routine = [genre](uint32_t n) {
        return genre == GenreRessource::Professeur || genre == GenreRessource::Salle
                   ? ModifierRessourceCoursCourant(n)
                   : ModifierRessourceElevesCoursCourant(n);
    };
    TOptionsTraitementCours options;
    options.AvecJauge = true;
    options.ActualiserGrillesClasses = true;
    if (selection.size() > 1) {
        e.PlusieursCours = true;
        const uint32_t premiere = nouvelles.front();
        // One pass over the selection per occurrence asked: a room given twice, as 7 and 7, makes
        // 2 passes, and each adds or replaces one occurrence in every course processed.
        const auto k = std::count(nouvelles.begin(), nouvelles.end(), premiere);
        for (long i = 0; i < k; ++i)
            TraiterCoursSelection([&] { return routine(premiere); }, nullptr, options, SemainesModifiables());
    } else {
        e.PlusieursCours = false;
        const uint32_t cours = selection.front();
        const bool eleves = genre != GenreRessource::Professeur && genre != GenreRessource::Salle;
        TraiterCoursSeul(cours, eleves, [&] {
            for (uint32_t n : nouvelles) {
                if (!ChercherCours(cours))
                    break;
                routine(n);
                // After the first resource of an addition the edited one becomes 0, so that the
                // next is added beside it instead of replacing something.
                if (ajout)
                    e.RessourceEditee = 0;
            }
        });
    }
    // The flag makes the routines apply the free test to every added resource, so it must not
    // outlast the run.
    e.PlusieursCours = false;
    ApresModificationRessource(genre, remplacee, nouvelles);
    return true;
}

bool ValiderChoixRessourcesCours(const std::vector<TLigneRessourceChoisie>& lignes)
{
    if (lignes.empty())
        return false;
    const TEtatEditionCours& e = EtatEditionCours();
    if (lignes.size() == 1 && lignes.front().Genre == GenreRessource::Groupe &&
        NombreComposantesDuGroupe(lignes.front().Ressource) == 0) {
        RefuserEdition(TraduireCle("WinEditeGroupeSansComposante"));
        return false;
    }
    // Rows of another genre than the edited one, empty rows and repeated resources are dropped. If
    // none is left the list below is empty, and RemplacerRessourcesCours answers false without a
    // question.
    std::vector<TLigneRessourceChoisie> choisies;
    for (const TLigneRessourceChoisie& l : lignes)
        if (l.Genre == e.GenreEdite && l.Ressource != 0 &&
            std::none_of(choisies.begin(), choisies.end(), [&](const auto& c) { return c.Ressource == l.Ressource; }))
            choisies.push_back(l);
    std::sort(choisies.begin(), choisies.end(), [](const auto& a, const auto& b) { return a.Ressource < b.Ressource; });
    std::vector<uint32_t> nouvelles;
    for (const TLigneRessourceChoisie& c : choisies) {
        // Occurrences are unrolled as repetitions: room 7 asked 3 times and room 4 with 0 give 4,
        // 7, 7, 7, the zero counting as one. Other genres appear once whatever was asked.
        const uint32_t fois = c.Genre == GenreRessource::Salle ? std::max<uint32_t>(c.Occurrences, 1) : 1;
        nouvelles.insert(nouvelles.end(), fois, c.Ressource);
    }
    return RemplacerRessourcesCours(e.AjoutEnCours, nouvelles);
}

bool RemplacerRessourceCours(uint8_t genre, uint32_t ancienne, uint32_t nouvelle)
{
    // Fills the state the routines read, then takes the common path. A new resource of 0 makes it
    // a removal, with the replacement's confirmation texts.
    TEtatEditionCours& e = EtatEditionCours();
    e.GenreEdite = genre;
    e.RessourceEditee = ancienne;
    e.AjoutEnCours = false;
    return RemplacerRessourcesCours(false, {nouvelle});
}

void EnleverRessourceCoursCourant(uint32_t ligne)
{
    TEtatEditionCours& e = EtatEditionCours();
    ContexteCours& contexte = ContexteCoursCourant();
    const std::vector<uint32_t> selection = SelectionCourante();
    if (selection.empty())
        return;
    // The resources of a son are its father's, so a selection made of sons alone is refused with a
    // request to select the fathers.
    if (contexte.TousFils) {
        RefuserEdition(TexteSelectionnerCoursPere(uint32_t(selection.size()), 0));
        return;
    }
    // The rank may fall on no node, on an empty one or on the subject, which a course keeps; there
    // is then nothing to remove.
    TNoeudContexte* noeud = NoeudDeRang(ligne, contexte.Noeuds);
    if (!noeud || noeud->Ressource == 0 || noeud->Genre == GenreNoeud::Matiere)
        return;
    const bool un = selection.size() == 1;
    const bool hors = !AnneeCompleteActive();
    const bool clotures = ExisteCoursSurSemainesCloturees(selection);
    std::string titre, texte;
    if (hors) {
        titre = TraduireCle("WinEditePeriodeActive") + " " + LibellePeriode(PeriodeActive());
        texte = TraduireCle("WinEditeEnleverRessourcePeriodeActive");
    } else if (clotures) {
        titre = TraduireCle(PlusieursPeriodesCloturees(selection) ? "WinEditePeriodesCloturees"
                                                                  : "WinEditePeriodeCloturee") +
                " " + LibellesPeriodesCloturees(selection);
        texte = TraduireCle("WinEditeRessourceEnleveePeriodeCloturee") + SautDeLigne +
                TraduireCle(un ? "WinEditeRessourceEnleveeAutrePeriode" : "WinEditeEnleverRessourceAutrePeriodeCours");
    } else {
        texte = TraduireCle(un ? "WinEditeEnleverRessourceCours" : "WinEditeEnleverRessourceCoursSelectionnes");
    }
    // This question is shown whatever the user's confirmation preference.
    if (!DemanderEdition(true, texte, titre))
        return;
    if (const auto& notifier = CrochetsDesCommandesCours().ReinitialiserGrilles)
        notifier();
    // The node belongs to the context that the processing is about to change, so what is needed of
    // it is copied into the state first.
    e.RubriqueEditee = noeud->Genre;
    e.GenreEdite = RangDeGenre(noeud->Genre);
    e.RessourceEditee = noeud->Ressource;
    e.AjoutEnCours = false;
    const uint8_t genre = e.GenreEdite;
    auto routine = [genre] {
        return genre == GenreRessource::Professeur || genre == GenreRessource::Salle
                   ? ModifierRessourceCoursCourant(0)
                   : ModifierRessourceElevesCoursCourant(0);
    };
    if (un) {
        const uint32_t cours = selection.front();
        TraiterCoursSeul(cours, genre != GenreRessource::Professeur && genre != GenreRessource::Salle, [&] {
            if (ChercherCours(cours))
                routine();
        });
    } else {
        e.PlusieursCours = true;
        TOptionsTraitementCours options;
        options.AvecJauge = true;
        options.ActualiserGrillesClasses = true;
        TraiterCoursSelection(routine, nullptr, options, SemainesModifiables());
        e.PlusieursCours = false;
    }
    ApresModificationRessource(genre, e.RessourceEditee, {});
}

void EnleverRessourcesDesCoursSelectionnes(uint8_t genre)
{
    TCommandeSurPeriodes c;
    c.Textes = TextesModificationCours();
    // The genre is captured by value, as the routine outlives this line inside the command. It
    // does not read the edition state, so nothing has to be set beforehand.
    c.Routine = [genre] { return EnleverRessourcesGenreCoursCourant(genre); };
    c.Redessiner = true;
    ExecuterCommandeSurPeriodes(c);
}

void ModifierMatiereCours(uint32_t matiere, uint8_t modalite)
{
    if (LibelleMatiere(matiere).empty())
        return;
    std::vector<uint32_t> selection = SelectionCourante();
    std::string rapport;
    // Courses that cannot be processed leave this copy of the selection and are explained in the
    // report, which is added to whichever message follows.
    FiltrerCoursNonTraitables(selection, rapport);
    if (selection.empty()) {
        RefuserEdition(rapport);
        return;
    }
    const bool clotures = ExisteCoursSurSemainesCloturees(selection);
    const std::string titreClotures =
        TraduireCle(PlusieursPeriodesCloturees(selection) ? "WinEditePeriodesCloturees" : "WinEditePeriodeCloturee") +
        " " + LibellesPeriodesCloturees(selection);
    const std::string titreActive = TraduireCle("WinEditePeriodeActive") + " " + LibellePeriode(PeriodeActive());
    const bool dansPeriode = AnneeCompleteActive() || TousCoursDansPeriodeActive(selection);
    const std::string suite = rapport.empty() ? std::string() : SautDeLigne + rapport;
    bool oui = true;
    // A single course touching a closed period is refused outright. Inside the active period it
    // changes without a question; otherwise the user must accept that the change reaches the
    // course's other periods as well.
    if (selection.size() == 1) {
        if (clotures) {
            RefuserEdition(TraduireCle("WinEditeAucunCoursNAEteModifie") + suite, titreClotures);
            return;
        }
        if (!dansPeriode)
            oui = DemanderEdition(true,
                           TraduireCle("WinEditeLaMatiereNePeutEtreDifferentePeriodeALAutre") + SautDeLigne +
                               TraduireCle("WinEditeConfirmezCetteModificationSurToutesLesPeriodesDuCours") + suite,
                           titreActive);
    } else if (clotures) {
        // Several courses: those on closed weeks are left out and counted, so 2 out of 5 shows
        // (2/5) and asks whether to go on. If all are concerned, nothing can change and the
        // command stops.
        const uint32_t n = NombreCoursSurSemainesCloturees(selection);
        if (n >= selection.size()) {
            RefuserEdition(TraduireCle("WinEditeAucunCoursNAEteModifie") + suite, titreClotures);
            return;
        }
        oui = DemanderEdition(PreferencesUtilisateur().AfficherConfirmations,
                       TraduireCle("WinEditeDesCoursNOntPasEteModifies") + " (" + std::to_string(n) + "/" +
                           std::to_string(selection.size()) + ")." + suite,
                       titreClotures);
    } else if (dansPeriode) {
        oui = DemanderEdition(PreferencesUtilisateur().AfficherConfirmations,
                       TraduireCle("WinEditeConfirmezCetteModificationSurTouteLaSelection") + suite);
    } else {
        oui = DemanderEdition(true,
                       TraduireCle("WinEditeLaMatiereNePeutEtreDifferentePeriodeALAutre") + SautDeLigne +
                           TraduireCle("WinEditeConfirmezCetteModificationSurToutesLesPeriodesDesCours") + suite,
                       titreActive);
    }
    if (!oui)
        return;
    // The runner takes a routine without arguments, so the choice passes through this shared value
    // and must be set before the run.
    MatiereChoisie() = {matiere, modalite};
    TSemainesTraitement semaines{};
    // For each calendar, every week except the closed ones, not just the active period: a subject
    // cannot differ from one period to another, and ChangerMatiereCoursCourant skips courses not
    // wholly covered.
    for (uint32_t r = 0; r < semaines.size(); ++r)
        semaines[r] = S::Toutes() - SemainesClotureesDesCalendriers(int32_t(r));
    // Read before the run, because the routine takes courses out of the context and the number
    // could differ afterwards.
    const uint32_t n0 = uint32_t(ContexteCoursCourant().Cours.Nombre);
    TOptionsTraitementCours options;
    options.AvecJauge = true;
    TraiterCoursSelection(ChangerMatiereCoursCourant, nullptr, options, semaines);
    SignalerCoursNonModifies(n0);
    PreparerContexteCoursCourant(ContexteCoursCourant());
}
