/*
 * Handles courses together with their fathers, sons and the courses sharing their identifier:
 * volumes, modes, placement, recalculation, splitting, merging, context and clean-up. Most
 * functions act on the course table's current record, and those given course numbers usually move
 * the cursor under an XiPositionGuard before calling the current-course form. Work of other units
 * goes through hooks that are tested before each call, so an absent hook skips its step or gives a
 * default answer. The last two functions attach the weighting follow-up and the after-load
 * clean-up to the rest of the program.
 */
#include "model/courses/FamilleCours.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CopiesCours.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/PrecisionsProfesseurs.h"
#include "model/records/RessourcesParGenre.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRubri.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Classes.h"
#include "model/records/DonneesRessources.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"

#include <exception>

namespace {

using S = TypeDomaineHebdomadaire;

TCours* CFamilleCours() { return TableCoursCourante(); }

// Refuses number 0 and answers false when the record cannot be read. Success moves the shared
// cursor, so a caller that must keep its current course takes a guard first.
bool LireFamilleCours(uint32_t cours)
{
    TCours* c = CFamilleCours();
    return c && cours != 0 && XiLireArticle(c, cours);
}

uint32_t FamilleCoursCourant()
{
    TCours* c = CFamilleCours();
    return c ? XiNumeroCourant(c) : 0;
}

// The strict option of the free-resource test off for the lifetime of the object.
class SansOptionStricte {
public:
    SansOptionStricte()
    {
        // The hook returns the former value, which the destructor gives back. FPosee stays false
        // when no hook was there, so nothing is restored that was never changed.
        if (const auto& fixer = CrochetsDesOperationsCours().FixerOptionStricte) {
            FAvant = fixer(false);
            FPosee = true;
        }
    }
    ~SansOptionStricte()
    {
        if (const auto& fixer = CrochetsDesOperationsCours().FixerOptionStricte; FPosee && fixer)
            fixer(FAvant);
    }
    SansOptionStricte(const SansOptionStricte&) = delete;
    SansOptionStricte& operator=(const SansOptionStricte&) = delete;

private:
    bool FAvant = false;
    bool FPosee = false;
};

} // namespace

// ---- Volume and flags ----

void DureeProrataCoursCourant(TypeDuree& duree)
{
    const TCours* c = CFamilleCours();
    if (!c) {
        duree = AffecterDuree(0);
        return;
    }
    duree = DureeProrataSemainesAlternance(DureeCoursCouranteEnDuree(), SemainesCourantes(), S::Toutes(),
                                           int64_t(c->Alternance));
}

// Adds to the total without resetting it, so the caller starts from a zero duration. It answers 0
// because it also serves as the routine of a walk over sons, which a non-zero answer would end.
int32_t AjouterDureeProrataCoursCourant(TypeDuree& duree)
{
    TypeDuree part;
    DureeProrataCoursCourant(part);
    AjouterADuree(duree, part);
    return 0;
}

// A father counts through its sons alone: two sons with prorated parts of 1 h and 2 h give 3 h,
// whatever duration the father itself holds. With no current course the result is zero.
void VolumeHebdomadaireCoursCourant(TypeDuree& duree)
{
    duree = AffecterDuree(0);
    const TCours* c = CFamilleCours();
    if (!c || FamilleCoursCourant() == 0)
        return;
    if (c->Parente == ParenteCours::Pere)
        ParcourirCoursFilsDuCoursCourant([&] { return AjouterDureeProrataCoursCourant(duree); });
    else
        AjouterDureeProrataCoursCourant(duree);
}

void CalculerBitRessourceInutilisee(bool drapeau)
{
    TCours* c = CFamilleCours();
    if (!c || FamilleCoursCourant() == 0)
        return;
    const auto& controle = CrochetsDesOperationsCours().ControleCoursCourantAvantCalcul;
    // The control hook is asked last, only for a course that is not a son and has a distribution
    // mode. In every other case, or without the hook, the mark is cleared.
    const bool inutilisee =
        c->Parente != ParenteCours::Fils && c->ModeRepartition != 0 && controle && controle(false, drapeau);
    const uint16_t infos = inutilisee ? uint16_t(c->InfosCours | C_BitRessourceInutilisee)
                                      : uint16_t(c->InfosCours & ~C_BitRessourceInutilisee);
    // An unchanged mark writes nothing: the base stays as it was, not marked modified.
    if (infos == c->InfosCours)
        return;
    c->InfosCours = infos;
    XiModifier(c);
}

int32_t PersonnaliserFamilleCoursCourant()
{
    const TCours* c = CFamilleCours();
    if (!c || FamilleCoursCourant() == 0)
        return 0;
    // A son hands over to its father by number, and that call comes back here with the father
    // current, where the mode is set. A simple course is left as it is.
    if (c->Parente == ParenteCours::Fils)
        PersonnaliserFamilleCours(c->CoursPere);
    else if (c->Parente == ParenteCours::Pere)
        FixerModeRepartitionReelCoursCourant(5);
    return 0;
}

void PersonnaliserFamilleCours(uint32_t cours)
{
    TCours* c = CFamilleCours();
    if (!c)
        return;
    XiPositionGuard garde(c);
    if (LireFamilleCours(cours))
        PersonnaliserFamilleCoursCourant();
}

// Turns a father back into a course of mode 0, both asked and real. The modes are touched only
// once the sessions hook has returned normally; an absent hook, an unreadable record or a caught
// exception answers false before that.
bool ReunirCoursPere(uint32_t cours)
{
    if (ParenteCoursDe(cours) != ParenteCours::Pere || !CoursExiste(cours))
        return false;
    const auto& seances = CrochetsDesOperationsCours().SupprimerSeances;
    if (!seances)
        return false;
    {
        // The inner block ends the guard's life, so the cursor is back in place before the two
        // setters, which work by number.
        TCours* c = CFamilleCours();
        XiPositionGuard garde(c);
        if (!LireFamilleCours(cours))
            return false;
        try {
            seances();
        } catch (const std::exception&) {
            return false;
        }
    }
    FixerModeRepartitionCours(cours, 0);
    FixerModeRepartitionReelCours(cours, 0);
    return true;
}

void FixerMatiereEtModaliteCours(uint32_t cours, uint32_t matiere, uint8_t modalite)
{
    FixerMatiereCours(cours, matiere);
    FixerModaliteDElectionCours(cours, modalite);
    TCours* c = CFamilleCours();
    if (!c)
        return;
    XiPositionGuard garde(c);
    // The record is read after both setters, so the date is written onto their result. The same
    // instant goes to the course and to the hook for its resources.
    if (!LireFamilleCours(cours))
        return;
    const double maintenant = Now();
    c->DerniereModif = maintenant;
    XiModifier(c);
    if (const auto& noter = CrochetsDesOperationsCours().NoterModificationRessourcesDuCours)
        noter(3, maintenant, S::Toutes());
}

void PropagerExtractionAuxFils(bool extrait)
{
    TCours* c = CFamilleCours();
    if (!c)
        return;
    XiPositionGuard garde(c);
    for (uint32_t pere : cadre::NumerosDansIndex(TableCours, IndexCours::Parente)) {
        if (!LireFamilleCours(pere) || c->StatutCours != StatutCours::Enseignement || c->Parente != ParenteCours::Pere)
            continue;
        // Worked out before the walk, because c is the table's current record and shows a son once
        // the walk has begun. A father marked 1 gives its sons 1 when extrait is true and 0 when
        // it is false; an unmarked father gives 0 in both cases.
        const uint8_t valeur = c->EstExtrait != 0 && extrait ? 1 : 0;
        ParcourirCoursFilsDuCoursCourant([&] {
            c->EstExtrait = valeur;
            XiModifier(c);
            return 0;
        });
    }
}

// ---- Placement tests ----

bool RetirerCoursCourantSiNonReplacable()
{
    // Takes the placed course off its place and asks whether that place would still accept it.
    // True means that the course stays unplaced; false means that it was not concerned or has been
    // put back with its former state. Sons are refused.
    TCours* c = CFamilleCours();
    if (!c || FamilleCoursCourant() == 0 || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils ||
        c->Etat == EtatCours::EnEchec || c->Etat == EtatCours::NonPlace)
        return false;
    // Lives until the return, so the strict option is off for the test and for the placing back as
    // well.
    SansOptionStricte strict;
    // Copied before the removal, since c is the live record and the placement call changes it;
    // these values serve to put the course back.
    const uint8_t etat = c->Etat, periode = c->Periode;
    const uint32_t place = c->Place;
    const S potentiel = c->DomainePotentiel;
    PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), c->EstExtrait != 0, periode, potentiel);
    // Without the placement model nothing says the place is taken: the course goes back.
    const auto& placable = CrochetsDesOperationsCours().CoursPlacable;
    if (!placable || placable(place, c->Duree, periode, potentiel)) {
        PlacerCoursCourantParCrochet(etat, place, c->EstExtrait != 0, periode, potentiel);
        return false;
    }
    return true;
}

void ListerCoursNonReplacables(const TListeCardinaux& cours, TListeCardinaux& deposes)
{
    // The result list starts empty even when there is no course table. A number given twice is
    // reported once: after its removal the course is NonPlace and the second test answers false.
    deposes.Nombre = 0;
    TCours* c = CFamilleCours();
    if (!c)
        return;
    XiPositionGuard garde(c);
    for (uint32_t i = 0; i < cours.Nombre; ++i)
        if (LireFamilleCours(cours.Elements[i]) && RetirerCoursCourantSiNonReplacable())
            AjouterCoursCourantALaListe(deposes);
}

// ---- Occupation where the resources change ----

void SemainesChangementRessources(const TypeDomaineHebdomadaire& potentiel, const TypeDomaineHebdomadaire& relation,
                                  const TypeDomaineHebdomadaire& annee, TypeDomaineHebdomadaire& marquees)
{
    // Marks the weeks where a resource joins or leaves the course, adding to those already marked.
    // With potential weeks 1 to 10, all in the school year, and a relation over 4 to 6, the rest
    // is 1 to 3 and 7 to 10: the first block marks 4, the second marks 7. A relation over the
    // whole potential, or over no week, marks nothing.
    if (relation == potentiel || relation.EstVide())
        return;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(potentiel);
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(potentiel);
    S reste = potentiel - relation;
    while (!reste.EstVide()) {
        int32_t debut = 0, fin = 0;
        TMethodesDomaine::PremierBloc(reste, debut, fin);
        if (debut > premiere && annee.Contient(debut))
            marquees.Inclure(debut);
        // The change after a block falls on the next week that is both potential and in the school
        // year, which need not be fin + 1. With potential weeks 1 to 3 and 6 to 10 and a relation
        // over 6 to 10, week 6 is marked.
        if (derniere > fin)
            for (int32_t w = fin + 1; w <= 52; ++w)
                if (potentiel.Contient(w) && annee.Contient(w)) {
                    marquees.Inclure(w);
                    break;
                }
        // Taking the treated block away is what brings the loop to its end.
        reste = reste - S::DeA(debut, fin);
    }
}

TSuspensionRecalcul RecalculerOccupationAuxChangementsDeRessources(const TListeCardinaux& cours, bool avecSalles)
{
    // Taken before any work and returned on every path, so the suspension lasts beyond this
    // function, for as long as the caller keeps the object.
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    TCours* c = CFamilleCours();
    if (!c)
        return suspension;
    XiPositionGuard garde(c);
    const auto& recalculer = CrochetsDesOperationsCours().RecalculerOccupationCours;
    const S annee = SemainesAnneeScolaire();
    for (uint32_t i = 0; i < cours.Nombre; ++i) {
        if (!LireFamilleCours(cours.Elements[i]))
            continue;
        const S potentiel = c->DomainePotentiel;
        // The marks of all the relations are joined first, so a week where several resources
        // change is recalculated once for the course.
        S marquees;
        for (uint32_t relation : RelationsDuCours(cours.Elements[i])) {
            if (!avecSalles && GenreRessourceDeRelation(relation) == GenreRessource::Salle)
                continue;
            S semaines;
            DomaineRelationDeRelation(relation, semaines);
            SemainesChangementRessources(potentiel, semaines, annee, marquees);
        }
        if (marquees.EstVide() || !recalculer)
            continue;
        // Goes from the last mark to the first, each recalculation running to week 52: marks 4 and
        // 7 give 7 to 52, then 4 to 52. The record is read again each time, as the preceding
        // recalculation may have changed it.
        for (int32_t n = 52; n >= 1; --n) {
            if (!marquees.Contient(n) || XiNumeroCourant(c) == 0 || !XiLireArticle(c, XiNumeroCourant(c)))
                continue;
            const S semaine = S::DeA(n, n);
            // The week is passed over when neither this course nor one sharing its identifier has
            // it among its potential weeks.
            if (!DomainePotentielRencontreSemaines(semaine) &&
                ParcourirCoursDeMemeIdentifiant([&] { return DomainePotentielRencontreSemaines(semaine) ? 1 : 0; },
                                                true) == 0)
                continue;
            recalculer(S::DeA(n, 52));
        }
    }
    return suspension;
}

void ScinderCoursSurChangementsRessources(const std::vector<uint32_t>& cours, uint8_t mode)
{
    TCours* c = CFamilleCours();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const S annee = SemainesAnneeScolaire();
    for (uint32_t numero : cours) {
        if (!LireFamilleCours(numero))
            continue;
        S marquees;
        for (uint32_t relation : RelationsDuCours(numero)) {
            // Mode 1 leaves rooms out, so a change of room alone does not cut the course; any
            // other mode counts them.
            if (mode == 1 && GenreRessourceDeRelation(relation) == GenreRessource::Salle)
                continue;
            S semaines;
            DomaineRelationDeRelation(relation, semaines);
            SemainesChangementRessources(c->DomainePotentiel, semaines, annee, marquees);
        }
        // Cutting from the end keeps every remaining mark inside the course that bears numero.
        // Weeks 1 to 10 with marks 4 and 7 first give 1 to 6 and 7 to 10, then 1 to 3 and 4 to 6.
        // In rising order, mark 7 would fall in a new piece whose number is not known here. Week 1
        // has nothing before it to cut.
        for (int32_t n = 52; n >= 2; --n) {
            if (!marquees.Contient(n) || !XiLireArticle(c, numero))
                continue;
            // The course keeps the weeks before n; a new piece takes n to 52.
            const S avant = S::DeA(1, n - 1);
            // Both sides of the cut must hold weeks, tested on the record as earlier cuts left it.
            if ((c->DomainePotentiel & avant).EstVide() || (c->DomainePotentiel - avant).EstVide())
                continue;
            IsolerCoursSurSemaines(avant);
        }
    }
}

// ---- Courses sharing an identifier ----

namespace {
// The course list waits while its courses are merged, and is refreshed whatever happens.
class ListeCoursSuspendue {
public:
    ListeCoursSuspendue()
    {
        if (const auto& suspendre = CrochetsDesOperationsCours().SuspendreListeCours)
            suspendre();
    }
    ~ListeCoursSuspendue()
    {
        if (const auto& reprendre = CrochetsDesOperationsCours().ReprendreListeCours)
            reprendre();
    }
    ListeCoursSuspendue(const ListeCoursSuspendue&) = delete;
    ListeCoursSuspendue& operator=(const ListeCoursSuspendue&) = delete;
};

// Owns a cardinal list from initialisation to release, so the list is freed on an early return or
// an exception too. Copying is forbidden because two owners would release the same list.
class ListeLiberee {
public:
    ListeLiberee() { InitialiserListeCardinaux(FListe); }
    ~ListeLiberee() { LibererListeCardinaux(FListe); }
    ListeLiberee(const ListeLiberee&) = delete;
    ListeLiberee& operator=(const ListeLiberee&) = delete;
    TListeCardinaux& operator*() { return FListe; }

private:
    TListeCardinaux FListe{};
};
} // namespace

bool CompacterTousLesCoursPartages()
{
    if (!CFamilleCours())
        return false;
    ListeCoursSuspendue suspension;
    ListeLiberee liste;
    // The numbers are collected before any merging, so the walk does not run over records that the
    // compaction is changing. The list is freed before the course list resumes, since locals are
    // destroyed in reverse order.
    ParcourirCoursSelonIndex(0, [&] { return CollecterCoursAIdentifiantPartage(*liste); });
    return CompacterListeDeCours(*liste);
}

int32_t SeparerIdentifiantCours(uint32_t cours)
{
    TCours* c = CFamilleCours();
    if (!c || cours == 0)
        return 0;
    XiPositionGuard garde(c);
    // A son is replaced by its father here, so the whole family is separated whichever member was
    // given.
    if (!XiLireArticle(c, cours) || (c->Parente == ParenteCours::Fils && !XiLireArticle(c, c->CoursPere)))
        return 0;
    // Zero means that no other course shares the identifier, and the family keeps the ones it has.
    if (NombreCoursDeMemeIdentifiant() == 0)
        return 0;
    NouvelIdentifiantCoursCourant();
    // Each son receives its own call for a new identifier, after the father's.
    if (c->Parente == ParenteCours::Pere)
        for (uint32_t fils : ListerCoursFils(XiNumeroCourant(c)))
            if (XiLireArticle(c, fils))
                NouvelIdentifiantCoursCourant();
    return 0;
}

// ---- Classes of a course ----

uint32_t EtablissementsDuCours(uint32_t cours, std::vector<uint32_t>* etablissements,
                               const TypeDomaineHebdomadaire& semaines)
{
    // Results are appended: the vector is not cleared and the returned count includes what it
    // already held. Two classes of one establishment give two entries.
    if (!etablissements)
        return 0;
    ParcourirClassesDuCours(
        cours,
        [&] {
            if (const auto* classe = cadre::Article<TClasse>(TableClasse))
                etablissements->push_back(uint32_t{classe->Etablissement});
            return false;
        },
        semaines);
    return uint32_t(etablissements->size());
}

int32_t NiveauMaxCoursCourant(uint32_t& niveau)
{
    // Level 1 is the floor: a course without classes gives 1, and classes of levels 3 and 5 give
    // 5.
    niveau = 1;
    ParcourirClassesDuCoursCourant(
        [&] {
            if (const auto* classe = cadre::Article<TClasse>(TableClasse); classe && classe->Niveau > niveau)
                niveau = classe->Niveau;
            return false;
        },
        S::Toutes());
    return 0;
}

bool RemplacementAvecPlusieursProfesseurs()
{
    const TCours* c = CFamilleCours();
    return c && FamilleCoursCourant() != 0 && c->StatutCours == StatutCours::Remplacement && NombreMaxProfesseursParPeriode() > 1;
}

// ---- Context reduction ----

namespace {

// Every node of the kind but its header taken out of the context, its resource handed to `prendre`.
template <class F>
void RetirerNoeudsDeGenre(ContexteCours& contexte, uint8_t genreNoeud, F prendre)
{
    // The nodes are gathered first because taking them out changes the structure being walked.
    // Nodes with resource 0 are the headers and stay.
    std::vector<TNoeudContexte*> noeuds;
    ParcourirNoeudsContexte(contexte.Noeuds, [&](TNoeudContexte& n) {
        if (n.Genre == genreNoeud && n.Ressource != 0)
            noeuds.push_back(&n);
        return false;
    });
    for (TNoeudContexte* n : noeuds) {
        RetirerNoeudContexte(n, contexte);
        // The resource is handed over between detaching and freeing, while the node can still be
        // read.
        prendre(n->Ressource);
        LibererNoeudContexte(n);
    }
}

} // namespace

void RemplirContexteDepuisContexteCourant(ContexteCours& contexte)
{
    ContexteCours& courant = ContexteCoursCourant();
    for (uint32_t i = 0; i < courant.Cours.Nombre; ++i)
        RemplirContexteRessourcesCours(courant.Cours.Elements[i], false, contexte, SemainesCourantes());
    PreparerContexteCoursCourant(courant);
    // Above a count of 2 every subject node but the header goes, not just the surplus; at 2 or
    // below they all stay.
    if (contexte.NombreGenre[GenreNoeud::Matiere] > 2)
        RetirerNoeudsDeGenre(contexte, GenreNoeud::Matiere, [](uint32_t) {});
}

void ReduireContexteCours(ContexteCours& contexte)
{
    RemplirContexteDepuisContexteCourant(contexte);
    RetirerNoeudsDeGenre(contexte, GenreNoeud::Groupe, [](uint32_t) {});
    // Classes and parts leave the context for this collection and come back from its lists. Both
    // kinds are collected before either list is read, so the nodes added at the end reflect the
    // two passes together. Groups are dropped for good.
    RessourcesParGenreLocales recueil;
    RetirerNoeudsDeGenre(contexte, GenreNoeud::Classe,
                         [&](uint32_t classe) { RecueillirClasseOuPartie(classe, GenreRessource::Classe, recueil.r); });
    RetirerNoeudsDeGenre(contexte, GenreNoeud::Partie,
                         [&](uint32_t partie) { RecueillirClasseOuPartie(partie, GenreRessource::Partie, recueil.r); });
    const TListeCardinaux& classes = recueil.r.Listes[GenreRessource::Classe];
    for (uint32_t i = 0; i < classes.Nombre; ++i)
        AjouterNoeudContexte(classes.Elements[i], 0, 1, contexte, GenreNoeud::Classe);
    const TListeCardinaux& parties = recueil.r.Listes[GenreRessource::Partie];
    for (uint32_t i = 0; i < parties.Nombre; ++i)
        AjouterNoeudContexte(parties.Elements[i], 0, 1, contexte, GenreNoeud::Partie);
}

// ---- Clean-up ----

int32_t SupprimerConseilDuCoursCourant()
{
    // The hook is called only with a real course number.
    if (const auto& supprimer = CrochetsDesOperationsCours().SupprimerConseilDuCours)
        if (const uint32_t cours = FamilleCoursCourant())
            supprimer(cours);
    return 0;
}

void SupprimerSubstitutsSansRessource()
{
    TCours* c = CFamilleCours();
    if (!c)
        return;
    std::vector<uint32_t> aSupprimer;
    // One bit per accepted status, at the position of its value: a status of value 2 would give 4.
    constexpr uint8_t substituts = 1 << StatutCours::Remplacement | 1 << StatutCours::Annule | 1 << StatutCours::Permanence;
    ParcourirCoursDeStatutsSurSemaines(
        [&] {
            if (SubstitutSansRessource(FamilleCoursCourant(), S::Toutes()))
                aSupprimer.push_back(FamilleCoursCourant());
            return 0;
        },
        substituts, S::Toutes());
    // Deletion waits until the walk is over, so that no course disappears under the cursor that is
    // walking.
    for (uint32_t cours : aSupprimer)
        SupprimerCours(cours);
}

bool RecalculerEtatsDerivesCours()
{
    RecalculerAlternancesAutomatiques();
    CalculerCoursDansDomaine();
    return true;
}

bool NettoyerCoursApresChargement()
{
    if (!CFamilleCours())
        return true;
    // The deletions come first so that alternations and domain marks are computed on the courses
    // that remain. Without a course table there is nothing to do, and the answer is still true.
    SupprimerSubstitutsSansRessource();
    return RecalculerEtatsDerivesCours();
}

void SuivrePonderationCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = CFamilleCours();
    // The number is kept because the steps below may move the cursor; each one reads the course
    // again by it.
    const uint32_t cours = FamilleCoursCourant();
    if (cours == 0)
        return;
    const auto& operations = CrochetsDesOperationsCours();
    // The given weeks are narrowed to those the course's calendar allows.
    if (operations.RecalculerOccupationCours)
        operations.RecalculerOccupationCours(semaines & DomaineSemainesCalendrier(semaines, c->Calendrier));
    // The compaction may merge other pieces into this course; it stays the current one.
    if (LireFamilleCours(cours))
        CompacterCoursCourant();
    // If the course can no longer be read after the compaction, neither the sort keys nor its
    // resources are touched.
    if (!LireFamilleCours(cours))
        return;
    constexpr int32_t ColonnePonderation = 22;
    // The mask keeps the bits worth 2 and 4: an answer of 7 asks for 6, while an answer of 1
    // leaves 0 and updates nothing.
    if (operations.MettreAJourClesDeTriCours && operations.ClesDeTriSurColonne)
        if (const int32_t cles = operations.ClesDeTriSurColonne(ColonnePonderation) & 6; cles != 0)
            operations.MettreAJourClesDeTriCours(cles);
    MarquerRessourcesDuCoursCourantAMettreAJour();
}

void InscrireFamilleCours()
{
    VOK_UNITE_INSCRITE();
    // This hook is a single slot, so the assignment replaces whatever it held.
    CrochetsExternesDeLaTableCours().ApresPonderation = SuivrePonderationCoursCourant;
}

void InscrireNettoyageCoursApresChargement()
{
    VOK_UNITE_INSCRITE();
    // Appended to a list, so the other steps registered there keep their place.
    CrochetsDeLaBase().ApresChargement.push_back(NettoyerCoursApresChargement);
}
