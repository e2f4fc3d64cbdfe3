/*
 * Decides which courses, resources and subjects carry the extracted flag that narrows the lists to
 * a working subset. A command first checks that the base may be modified, then walks a table,
 * computes an answer for each record while it is current, writes the flag and has the lists
 * refreshed where needed. The mode, weeks, grids and criteria lists live in one shared state
 * object, and tests or windows owned by other units are reached through optional hooks. Since the
 * helpers work on the current record of a table, walks sit inside position guards and record
 * numbers are gathered before the work that moves the table or changes flags.
 */
#include "lists/WinExtra.h"
#include "model/courses/LectureCours.h"

#include "lists/LignesListe.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/containers/ArrayOfCardinal.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Patience.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffFamille.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinAffResponsable.h"
#include "lists/WinAffSalle.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/ExtractionCours.h"
#include "model/records/Classes.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/records/Cours.h"
#include "model/records/Disponibilites.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/OccupationAnnuelle.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr const char* CleExtractionEnCours = "WinExtraExtractionEnCours";

// Binary search, so the list must be in ascending order. Lists gathered here go through Trier
// first; the sites, disciplines and rubrics held in the shared state must already be sorted when
// they arrive.
bool Contient(const std::vector<uint32_t>& triee, uint32_t valeur)
{
    return std::binary_search(triee.begin(), triee.end(), valeur);
}

// Sorts and drops duplicates, which is what Contient relies on: 7, 3, 7 becomes 3, 7. It also
// makes a later loop treat a course once even when several resources or sons led to it.
void Trier(std::vector<uint32_t>& liste)
{
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
}

// A command that writes the base: none while it is consulted.
bool PeutModifier()
{
    return !cadre::ModeConsultation();
}

// Callers pass lambdas that capture their locals by reference, so the routine has to be finished
// when this returns.
void SousPatience(const std::function<void()>& routine)
{
    ExecuterSousPatience(TraduireCle(CleExtractionEnCours), routine);
}

// The hook is optional: while nobody has filled it, the flags are still written and just no list
// is redrawn.
void ActualiserListeCours()
{
    if (const auto& a = CrochetsDeLExtraction().ActualiserListeCours)
        a();
}

void AfficherListeCours(bool option)
{
    if (const auto& a = CrochetsDeLExtraction().AfficherListeCours)
        a(option);
}

void ActualiserTout() { ActualiserAffichagesListes(1); }

TSelectionRessources* InterfaceSelectionExtraction()
{
    return CrochetsDeAffRessource().Selection;
}

// Without a selection interface the answer is an empty list, which callers treat as nothing being
// selected.
std::vector<uint32_t> SelectionDe(uint8_t genreAffichage)
{
    TSelectionRessources* s = InterfaceSelectionExtraction();
    return s != nullptr ? s->Selection(genreAffichage) : std::vector<uint32_t>{};
}

// The course selection saved and put back around a walk that moves the course list's rows.
class TGardeSelectionCours {
public:
    // The constructor saves and the destructor restores, so the selection also comes back when the
    // walk throws. Each hook is tested separately because either may be unset.
    TGardeSelectionCours()
    {
        if (const auto& s = CrochetsDuTriListes().SauverSelectionCours)
            s();
    }
    ~TGardeSelectionCours()
    {
        if (const auto& r = CrochetsDuTriListes().RestaurerSelectionCours)
            r();
    }
    // Copying is forbidden because each copy would restore the selection once more on its
    // destruction.
    TGardeSelectionCours(const TGardeSelectionCours&) = delete;
    TGardeSelectionCours& operator=(const TGardeSelectionCours&) = delete;
};

// Each normal course that is not a son, in the course table's first index, current in turn; the position
// is put back on every path.
template <class F>
void PourChaqueCoursNormal(F&& routine)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    XiPositionGuard garde(c);
    // The numbers are listed once, before the first call of the routine. Writing a flag can
    // therefore reorder an index, or the routine can move the table, without records being skipped
    // or visited twice.
    for (uint32_t n : cadre::NumerosDansIndex(c, 0)) {
        // A number that can no longer be read is passed over. Sons are left out because the flag
        // is handled on their father.
        if (!XiLireArticle(c, n) || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils)
            continue;
        routine(c);
    }
}

// The course table on the first record of its status, domain and extraction index when the current course
// is not a normal course in the weeks and extracted.
void AjusterCoursCourant()
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    const bool valable = XiNumeroCourant(c) != 0 && c->StatutCours == StatutCours::Enseignement &&
                         c->DansDomaine != 0 && c->EstExtrait != 0;
    // The status, domain and extraction keys lead this index, so its first record is the natural
    // landing place once the current course has left the extraction.
    if (!valable)
        XiPremier(c, IndexCours::Tri);
}

// The mode rule on the current course.
void AppliquerModeAuCoursCourant(const TCours* c, uint8_t mode, bool limiter, bool passe)
{
    // Two separate questions: whether the mode looks at this course at all, then which flag it
    // gets. In adding mode an already extracted course is not examined and keeps its flag whatever
    // the test said.
    if (ExamineSelonMode(mode, limiter, c->EstExtrait != 0))
        ExtraireCoursCourant(DrapeauSelonMode(mode, passe));
}

// The replacing commands: every normal course that is not a son gets the test's answer.
void RemplacerSelon(const std::function<bool(const TCours*)>& test)
{
    PourChaqueCoursNormal([&](TCours* c) { ExtraireCoursCourant(test(c)); });
}

// Never returns 0, because the result is used as the divisor of a modulo.
uint32_t PlacesParJour()
{
    const int32_t n = InfosBase().NombrePlacesParJour;
    return n > 0 ? static_cast<uint32_t>(n) : 1;
}

// A negative or zero setting gives 0, which makes the loops over the week's places run no turns.
uint32_t PlacesParSemaine()
{
    const int32_t n = InfosBase().NombrePlacesParSemaine;
    return n > 0 ? static_cast<uint32_t>(n) : 0;
}

// The place of the current course in the week (a son's is relative to its father's).
uint32_t PlaceAbsolueCoursCourant(const TCours* c)
{
    if (c->Parente != ParenteCours::Fils)
        return c->Place;
    // The son's own place is kept before the father is read into a local record. A father at place
    // 40 and a son at offset 3 give 43; if the father cannot be read, the offset is returned
    // alone.
    const uint32_t decalage = c->Place;
    TCours pere{};
    return LireCours(c->CoursPere, pere) ? pere.Place + decalage : decalage;
}

// Each son of the current father, current in turn, until the routine answers true; the father is current
// again afterwards.
bool UnFilsVerifie(const std::function<bool()>& routine)
{
    TCours* c = TableCoursCourante();
    // The father's number is taken before the guard and the walk, since the sons become current in
    // the same table. A routine that keeps answering false turns this into a plain enumeration of
    // the sons.
    const uint32_t pere = XiNumeroCourant(c);
    XiPositionGuard garde(c);
    for (uint32_t n : ListerCoursFils(pere))
        if (XiLireArticle(c, n) && routine())
            return true;
    return false;
}

// Hands out a reference into the shared state, not a copy. The half is ignored for the course
// grid, which is single; resources have one grid for each of the two alternating weeks.
std::vector<uint32_t>& Grille(bool cours, int32_t moitie)
{
    TEtatExtraction& e = EtatExtraction();
    return cours ? e.GrilleCours : (moitie == 0 ? e.GrilleQ1 : e.GrilleQ2);
}

// A place past the end of the grid reads as 0, an unmarked cell, so a grid shorter than the week,
// or an empty one, needs no special handling.
uint32_t CaseGrille(const std::vector<uint32_t>& g, uint32_t place)
{
    return place < g.size() ? g[place] : 0;
}

// The extracted flag of the teachers, groups, classes or rooms: gathered ones extracted, the others not.
void FixerGenreSelon(uint8_t genre, const std::vector<uint32_t>& retenus)
{
    // The list must be sorted. Both outcomes are written, so this replaces the previous extraction
    // of that kind, and an empty list takes every readable record out.
    void* t = TableDeGenreRessource(genre);
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    for (uint32_t n : cadre::NumerosDansIndex(t, 0))
        if (XiLireArticle(t, n))
            ExtraireRessourceCourante(genre, Contient(retenus, n));
}

// The classes of the selected elements of the class list (a part stands for its class).
std::vector<uint32_t> ClassesSelectionnees()
{
    std::vector<uint32_t> classes;
    for (uint32_t code : SelectionDe(GenreAffichage::Classes)) {
        // The low 16 bits hold the class number: 0x20005 and 0x5 both give class 5, and Trier then
        // leaves a single entry. A code whose low half is 0 names no class and is ignored.
        const uint32_t classe = code & 0xFFFF;
        if (classe != 0)
            classes.push_back(classe);
    }
    Trier(classes);
    return classes;
}

// Taken by value so that it can be sorted here; callers may pass an unsorted list with repeats.
// Teachers not in it lose the flag.
void FixerProfesseursSelon(std::vector<uint32_t> professeurs)
{
    Trier(professeurs);
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    if (p == nullptr)
        return;
    XiPositionGuard garde(p);
    for (uint32_t n : cadre::NumerosDansIndex(p, 0))
        if (XiLireArticle(p, n))
            ExtraireProfesseurCourant(Contient(professeurs, n));
}

// A null class list means every class; otherwise the list must be sorted. Results are appended
// without removing repeats, since a teacher may be found for several classes and
// FixerProfesseursSelon cleans up afterwards.
void ProfesseursPrincipauxDe(const std::vector<uint32_t>* classes, std::vector<uint32_t>& professeurs)
{
    void* t = cadre::Handle(TableClasse);
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    for (uint32_t n : cadre::NumerosDansIndex(t, 0)) {
        if ((classes != nullptr && !Contient(*classes, n)) || !XiLireArticle(t, n))
            continue;
        TListeCardinaux liste;
        InitialiserListeCardinaux(liste);
        ProfesseursPrincipauxClasseCourante(liste);
        // The numbers are copied into the vector before the list is released two lines below; the
        // list is initialised and released again for each class.
        professeurs.insert(professeurs.end(), liste.Elements, liste.Elements + liste.Nombre);
        LibererListeCardinaux(liste);
    }
}

// The resource's courses that are placed and not fathers, over every week, each with its absolute place.
bool UnCoursPoseCouvre(uint8_t genre, uint32_t marque)
{
    const TEtatExtraction& e = EtatExtraction();
    const uint32_t nombre = PlacesParSemaine();
    // The walk stops at the first non-zero answer, so 1 means a covered cell was found and 0 means
    // go on with the next course.
    const auto couvre = [&]() -> int32_t {
        const TCours* c = TableCoursCourante();
        if (!CoursEstPlace(*c) || c->Parente == ParenteCours::Pere || c->Duree == 0)
            return 0;
        const uint32_t debut = PlaceAbsolueCoursCourant(c);
        // The course covers places from its start up to, but not including, start plus duration:
        // start 10 and duration 3 test cells 10, 11 and 12. The second bound cuts off what would
        // run past the end of the week.
        for (uint32_t p = debut; p < debut + c->Duree && p < nombre; ++p) {
            const bool q1 = (CaseGrille(e.GrilleQ1, p) & MarqueExtraction::ToutesRessources) == marque;
            const bool q2 = (CaseGrille(e.GrilleQ2, p) & MarqueExtraction::ToutesRessources) == marque;
            // A course of week A is compared with the first grid alone and one of week B with the
            // second alone. Any other period matches when either grid carries the mark.
            if ((c->Periode == PeriodeCours::SemaineA && q1) || (c->Periode == PeriodeCours::SemaineB && q2) ||
                (c->Periode != PeriodeCours::SemaineA && c->Periode != PeriodeCours::SemaineB && (q1 || q2)))
                return 1;
        }
        return 0;
    };
    DrapeauxRelations drapeaux;
    // The resource itself must already be current in its table, which is why callers read it just
    // before calling.
    return ParcourirCoursDeRessourceCourante(genre, StatutCours::Enseignement, TypeDomaineHebdomadaire::Toutes(),
                                             drapeaux, couvre) != 0;
}

// The place ranges of the course's hard unavailabilities.
std::vector<std::pair<uint32_t, uint32_t>> IndisponibilitesDuCours(uint32_t cours)
{
    std::vector<std::pair<uint32_t, uint32_t>> plages;
    // The callback takes an untyped pointer and captures nothing, so the vector travels through
    // that pointer. Returning 0 keeps the walk going, and both bounds of a range are later treated
    // as included.
    ParcourirDisponibilitesArticle(GA_Cours, cours, GD_IndisponibiliteDure, TypeDomaineHebdomadaire::Toutes(), true,
                                   &plages, [](void* donnees) -> int32_t {
                                       const TDisponibilite* d = DisponibiliteCourante();
                                       static_cast<std::vector<std::pair<uint32_t, uint32_t>>*>(donnees)->emplace_back(
                                           d->PlaceDebut, d->PlaceFin);
                                       return 0;
                                   });
    return plages;
}

} // namespace

// One instance for the whole program, built on first use. Commands write the chosen family, weeks
// and calendar here and the test functions read them back, so a value must be set before the walk
// that depends on it.
TEtatExtraction& EtatExtraction()
{
    static TEtatExtraction etat;
    return etat;
}

// The hooks start empty and are filled from elsewhere, so a command tests a hook before calling it
// and gives up, or skips that step, when it is missing.
CrochetsExtraction& CrochetsDeLExtraction()
{
    static CrochetsExtraction crochets;
    return crochets;
}

// Extracting looks at every record, or just at those already extracted when limited; adding looks
// at those outside; removing looks at those inside. An unknown mode examines nothing, so no flag
// is written.
bool ExamineSelonMode(uint8_t mode, bool limiterAuxExtraits, bool extrait)
{
    switch (mode) {
    case ModeExtraction::Extraire: return !limiterAuxExtraits || extrait;
    case ModeExtraction::Ajouter: return !extrait;
    case ModeExtraction::Enlever: return extrait;
    default: return false;
    }
}

// Removing inverts the answer: a record that passes the test gets false and leaves, while one that
// fails gets true and stays. The other modes write the answer as it is.
bool DrapeauSelonMode(uint8_t mode, bool passe)
{
    return mode == ModeExtraction::Enlever ? !passe : passe;
}

// ---- Courses ----

void ExtraireListeCours(const std::vector<uint32_t>& cours)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !PeutModifier())
        return;
    XiPositionGuard garde(c);
    // This adds to the extraction: courses missing from the list keep their flag. Unreadable
    // numbers, other statuses and sons are ignored, so a caller holding a son must pass its
    // father's number.
    for (uint32_t n : cours)
        if (XiLireArticle(c, n) && c->StatutCours == StatutCours::Enseignement && c->Parente != ParenteCours::Fils)
            ExtraireCoursCourant(true);
}

void ExtraireTousLesCours(bool extraits)
{
    if (PeutModifier())
        FixerExtractionTousCours(extraits);
}

// Kind 0 extracts every normal course, 1 keeps the selection alone, 2 takes the selection out and
// 3 adds it. Any other value returns without refreshing the list.
void ExtraireCoursSelonMode(uint8_t sorte)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !PeutModifier())
        return;
    TEtatExtraction& e = EtatExtraction();
    const std::vector<uint32_t> selection = SelectionDe(GenreAffichage::Cours);
    // A son stands for its father.
    const auto pourChaqueSelectionne = [&](const std::function<void()>& routine) {
        XiPositionGuard garde(c);
        for (uint32_t n : selection) {
            if (!XiLireArticle(c, n))
                continue;
            // Reading the father replaces the son as current record, so the status test and the
            // routine below act on the father. Two selected sons of one father thus run the
            // routine twice, which kinds 2 and 3 absorb by testing the flag and kind 1 by removing
            // duplicates.
            if (c->Parente == ParenteCours::Fils && !XiLireArticle(c, c->CoursPere))
                continue;
            if (c->StatutCours == StatutCours::Enseignement)
                routine();
        }
    };
    switch (sorte) {
    case 0:
        // Extracting everything also drops the family filter, otherwise CoursDeFamilleCourante
        // would go on answering for the family chosen earlier.
        e.Famille = 0;
        e.ToutesFamilles = true;
        SousPatience([&] {
            TGardeSelectionCours garde;
            PourChaqueCoursNormal([](TCours*) { ExtraireCoursCourant(true); });
        });
        AjusterCoursCourant();
        break;
    case 1: {
        std::vector<uint32_t> retenus;
        // The fathers are gathered while no flag changes, then written in one go from the sorted
        // list.
        pourChaqueSelectionne([c, &retenus] { retenus.push_back(XiNumeroCourant(c)); });
        Trier(retenus);
        FixerExtractionCoursSelon(retenus);
        // Done after the guard inside the walk has put the old position back; in the other order
        // the guard would undo this move.
        XiPremier(c, IndexCours::Tri);
        break;
    }
    case 2:
        SousPatience([&] {
            pourChaqueSelectionne([c] {
                if (c->EstExtrait != 0)
                    ExtraireCoursCourant(false);
            });
        });
        if (TSelectionRessources* s = InterfaceSelectionExtraction())
            s->SelectionnerSeul(GenreAffichage::Cours, 0);
        XiPremier(c, IndexCours::Tri);
        if (TSelectionRessources* s = InterfaceSelectionExtraction())
            s->AfficherMasqueCours();
        break;
    case 3:
        SousPatience([&] {
            pourChaqueSelectionne([c] {
                if (c->EstExtrait == 0)
                    ExtraireCoursCourant(true);
            });
        });
        if (TSelectionRessources* s = InterfaceSelectionExtraction())
            s->AfficherMasqueCours();
        break;
    default:
        return;
    }
    ActualiserListeCours();
}

// Looks at the course's own subject, then at the subjects on its teacher relations, then at its
// sons. The recursion works because UnFilsVerifie makes each son current before asking the same
// question again.
bool CoursCourantAMatiere(uint32_t matiere)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    if (c->Matiere == matiere)
        return true;
    const uint32_t cours = XiNumeroCourant(c);
    bool trouve = false;
    {
        // The block ends the guard before the parentage is tested below, so those fields are read
        // from the course asked about and not from wherever the relation walk left the table.
        XiPositionGuard garde(c);
        trouve = ParcourirRessourcesDeGenreDuCours(
                     cours, 0,
                     [matiere](const TVisiteRessource&) -> int32_t {
                         // The subject is carried by the relation between course and teacher, so a
                         // course can match through one teacher while its own subject differs.
                         // Returning 1 ends the walk at the first match.
                         const TRelationCoursRessource* r = RelationCoursRessourceCourante();
                         return r != nullptr && r->Matiere == matiere ? 1 : 0;
                     },
                     TypeDomaineHebdomadaire::Toutes(), true, false, nullptr) != 0;
    }
    if (trouve)
        return true;
    if (c->Parente == ParenteCours::Pere || c->ModeRepartition == 5)
        return UnFilsVerifie([matiere] { return CoursCourantAMatiere(matiere); });
    return false;
}

void ExtraireCoursDesMatieresSelectionnees(uint8_t mode)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !PeutModifier())
        return;
    std::vector<uint32_t> matieres = SelectionDe(GenreAffichage::Matieres);
    Trier(matieres);
    const bool limiter = EtatExtraction().LimiterAuxExtraits;
    SousPatience([&] {
        XiPositionGuard garde(c);
        // The numbers come from the subject index, but the subject is not used to narrow the walk:
        // a course may match through a relation or a son while it is filed under another subject.
        for (uint32_t n : cadre::NumerosDansIndex(c, IndexCours::Matiere)) {
            if (!XiLireArticle(c, n) || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils)
                continue;
            if (mode == ModeExtraction::Extraire)
                ExtraireCoursCourant(false);
            bool passe = false;
            // The assignment inside the condition is intended: the loop ends at the first subject
            // that matches and leaves the answer in passe. With no subject selected it stays
            // false.
            for (uint32_t m : matieres)
                if ((passe = CoursCourantAMatiere(m)))
                    break;
            AppliquerModeAuCoursCourant(c, mode, limiter, passe);
        }
    });
    AfficherListeCours(true);
}

void ExtraireCoursDesRessourcesSelectionnees(uint8_t mode)
{
    TCours* c = TableCoursCourante();
    TSelectionRessources* s = InterfaceSelectionExtraction();
    if (c == nullptr || s == nullptr || !PeutModifier())
        return;
    // The list currently shown decides how the selected elements are read: students are followed
    // through their resources, other elements are located as one resource.
    const uint8_t genreAffichage = s->GenreCourant();
    const std::vector<uint32_t> elements = s->Selection(genreAffichage);
    // Every course of a visited resource, a son standing for its father, gathered first: the walks of
    // relations must not see the flags change under them.
    std::vector<uint32_t> cours;
    const auto noterCours = [&cours]() -> int32_t {
        const TCours* t = TableCoursCourante();
        // The father's number is noted for a son because the flag is written on fathers. The same
        // course may be noted many times; Trier reduces that before anything is written.
        cours.push_back(t->Parente == ParenteCours::Fils ? t->CoursPere : XiNumeroCourant(TableCoursCourante()));
        return 0;
    };
    const TypeDomaineHebdomadaire semaines = EtatExtraction().Semaines;
    SousPatience([&] {
        XiPositionGuard gardeCours(c);
        // The walks below may move any resource table, so each table that exists gets its own
        // guard. They are held by pointer because their number is known only at run time, and they
        // all end with this block.
        std::vector<std::unique_ptr<XiPositionGuard>> gardes;
        for (uint8_t g : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(3), uint8_t(4)})
            if (void* t = TableDeGenreRessource(g))
                gardes.push_back(std::make_unique<XiPositionGuard>(t));
        DrapeauxRelations drapeaux;
        for (uint32_t element : elements) {
            if (genreAffichage == 4) {
                // A student's courses are reached through the classes and parts found for that
                // student. The callback answers false so that the walk continues through each of
                // them.
                for (uint8_t g : {uint8_t(2), uint8_t(3)})
                    ParcourirRessourcesDeEleve(
                        element, g,
                        [&](const TVisiteRessource& v) {
                            ParcourirCoursDeRessource(v.Genre, v.Ressource, StatutCours::Enseignement, semaines,
                                                      drapeaux, noterCours);
                            return false;
                        },
                        nullptr);
                continue;
            }
            int32_t ligne = 0;
            uint8_t genre = 0, drapeau = 0;
            uint32_t ressource = 0;
            // Translates a list element into a kind and a record number. An element that cannot be
            // located is skipped and the rest of the selection is still processed.
            if (!s->LocaliserElement(genreAffichage, element, ligne, genre, ressource, drapeau))
                continue;
            DrapeauxParcours parcours;
            // When the class list does not show parts, a selected class also stands for what it
            // contains; when parts have their own rows, the class is taken by itself.
            parcours.contenus = genre == 2 && !EtatAffRessource().ClassesAvecParties;
            ParcourirRessourcesDeGenreAvecEleves(
                genre, ressource,
                [&](const TVisiteRessource& v) {
                    ParcourirCoursDeRessource(v.Genre, v.Ressource, StatutCours::Enseignement, semaines, drapeaux,
                                              noterCours);
                    return false;
                },
                parcours, nullptr);
        }
        Trier(cours);
        // Replacing the extraction: one pass, each course written only when its mark changes.
        if (mode == ModeExtraction::Extraire) {
            FixerExtractionCoursSelon(cours);
            return;
        }
        for (uint32_t n : cours) {
            if (!XiLireArticle(c, n) || c->StatutCours != StatutCours::Enseignement)
                continue;
            // Flags are written just where they change: an already extracted course is not written
            // again when adding, nor one already out when removing.
            if (mode == ModeExtraction::Enlever) {
                if (c->EstExtrait != 0)
                    ExtraireCoursCourant(false);
            } else if (c->EstExtrait == 0) {
                ExtraireCoursCourant(true);
            }
        }
    });
    AfficherListeCours(true);
}

// ---- Families ----

bool CoursDeFamilleCourante()
{
    const TEtatExtraction& e = EtatExtraction();
    const TCours* c = TableCoursCourante();
    if (e.ToutesFamilles)
        return true;
    // Each family is one bit of the course's mask: family 3 tests bit 8, so a mask of 0x0A belongs
    // to it and to family 1. A family of 8 or more has no bit and matches nothing.
    return c != nullptr && e.Famille < 8 && (c->Familles & (1u << e.Famille)) != 0;
}

namespace {

void AppliquerFamille(uint8_t famille, const std::function<void(bool membre)>& routine)
{
    if (TableCoursCourante() == nullptr || !PeutModifier() || famille > 7)
        return;
    TEtatExtraction& e = EtatExtraction();
    // The family must be stored before the walk, since CoursDeFamilleCourante reads it from the
    // shared state for each course.
    e.Famille = famille;
    e.ToutesFamilles = false;
    SousPatience([&] {
        TGardeSelectionCours garde;
        PourChaqueCoursNormal([&](TCours*) { routine(CoursDeFamilleCourante()); });
    });
    // Comes after the walk because the course that was current may just have lost its flag.
    AjusterCoursCourant();
    ActualiserListeCours();
}

} // namespace

// Replaces the extraction: members get the flag and the other normal courses lose it, unlike the
// adding and removing commands, which write members alone.
void ChoisirFamilleCours(uint8_t famille)
{
    EtatExtraction().EnleverFamille = false;
    AppliquerFamille(famille, [](bool membre) { ExtraireCoursCourant(membre); });
}

// Courses outside the family are left untouched, so calling this for families 1 and then 2 ends
// with the union of both.
void AjouterFamilleCours(uint8_t famille)
{
    EtatExtraction().EnleverFamille = false;
    AppliquerFamille(famille, [](bool membre) {
        if (membre)
            ExtraireCoursCourant(true);
    });
}

// The reverse of adding: members leave and others keep their flag. EnleverFamille records in the
// shared state that the last family command was a removal.
void EnleverFamilleCours(uint8_t famille)
{
    EtatExtraction().EnleverFamille = true;
    AppliquerFamille(famille, [](bool membre) {
        if (membre)
            ExtraireCoursCourant(false);
    });
}

// Stores the present extraction as a family: the name goes to the base settings and each course's
// bit is aligned with its extracted flag.
void NommerFamilleCours(uint8_t famille)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !PeutModifier() || famille >= NombreFamillesCours)
        return;
    const auto& saisir = CrochetsDeLExtraction().SaisirNomFamille;
    // A copy is edited, so cancelling the input, or having no input window, leaves both the stored
    // name and the courses as they were.
    std::string nom = InfosBase().NomsFamilles[famille];
    if (!saisir || !saisir(TraduireCle("WinExtraNommerExtraction"), TraduireCle("WinExtraEnregistrerExtractionCourante"),
                           nom))
        return;
    if (nom.size() > 30) {
        // Cut on a character boundary.
        size_t n = 30;
        // In UTF-8 a byte of the form 10xxxxxx continues a character. If a two-byte letter sits in
        // bytes 29 and 30, byte 30 is a continuation, n steps back to 29 and the whole letter is
        // dropped instead of being split.
        while (n > 0 && (static_cast<unsigned char>(nom[n]) & 0xC0) == 0x80)
            --n;
        nom.resize(n);
    }
    InfosBase().NomsFamilles[famille] = nom;
    const uint8_t bit = static_cast<uint8_t>(1u << famille);
    ExecuterSousPatience(TraduireCle("WinExtraEnregistrementEnCours"), [&] {
        XiPositionGuard garde(c);
        // Every readable record is treated here, sons and other statuses included, not just the
        // normal courses.
        for (uint32_t n : cadre::NumerosDansIndex(c, 0)) {
            if (!XiLireArticle(c, n))
                continue;
            // The other families' bits are preserved. For family 2 the bit is 4: a mask of 3
            // becomes 7 on an extracted course, and 7 becomes 3 on one that is not.
            const uint8_t voulu = c->EstExtrait != 0 ? uint8_t(c->Familles | bit) : uint8_t(c->Familles & ~bit);
            // Courses whose mask is already right are not written, which spares a base write for
            // each of them.
            if (voulu == c->Familles)
                continue;
            const uint8_t avant = c->Familles;
            c->Familles = voulu;
            // When the write is refused, the old mask goes back into the record in memory so that
            // it does not differ from what is stored.
            if (!XiModifier(c))
                c->Familles = avant;
        }
    });
    XiPremier(c, IndexCours::Tri);
    MarquerBaseModifiee();
}

// ---- Problem courses ----

void ExtraireCoursSelonVerification(uint8_t sorte, bool option)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !PeutModifier() || sorte > 3)
        return;
    const CrochetsExtraction& k = CrochetsDeLExtraction();
    std::function<bool(const TCours*)> test;
    switch (sorte) {
    case 0:
        // Without the hook the command ends before any flag is touched; walking with no test would
        // not be possible, as calling an empty function throws.
        if (!k.CoursCourantNonPrecise)
            return;
        test = [&k](const TCours*) { return k.CoursCourantNonPrecise(true, false); };
        break;
    case 1:
        // One bit in common with the mask is enough to retain the course. The masks of kinds 1 and
        // 3 differ: a result of 0x10 alone fails here but passes in kind 3, and 0x100 alone does
        // the opposite.
        test = [](const TCours* t) { return t->StatutExportationSolvane != 2 && (EvaluerCoursCourant() & 0x3EF) != 0; };
        break;
    case 2:
        if (!k.CoursCourantMalPrecisePourImpression)
            return;
        test = [&k](const TCours*) { return k.CoursCourantMalPrecisePourImpression(); };
        break;
    default:
        test = [](const TCours*) { return (EvaluerCoursCourant() & 0x42FF) != 0; };
        break;
    }
    {
        // The progress window goes and the position comes back also when the walk fails.
        const std::shared_ptr<IPatience> patience = CreerPatience(TraduireCle(CleExtractionEnCours));
        // Hiding is done in a destructor so that it happens on every exit. The guard declared
        // later is destroyed first, so the position is back before the window goes, and the shared
        // pointer outlives both.
        struct TMasquer {
            IPatience* P;
            ~TMasquer()
            {
                if (P != nullptr)
                    P->Masquer();
            }
        } masquer{patience.get()};
        if (patience)
            patience->Afficher();
        XiPositionGuard garde(c);
        RemplacerSelon(test);
    }
    AfficherListeCours(option);
}

bool CoursCourantChevaucheRecreation()
{
    const TCours* c = TableCoursCourante();
    if (c == nullptr || c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Pere)
        return false;
    const TypeInfosBase& infos = InfosBase();
    // Brings the place back into its day: with 10 places a day, place 23 becomes 3. For a son the
    // absolute place is used, as its stored place is just an offset.
    const uint32_t s = PlaceAbsolueCoursCourant(c) % PlacesParJour();
    // Both comparisons are strict, since a break at the first place or right after the last does
    // not cut the course. A course at 3 lasting 2 straddles a break at 4, but not one at 3 or 5.
    const auto dedans = [s, c](uint32_t r) { return s < r && r < s + c->Duree; };
    return (infos.RecreationMatin && dedans(infos.PlaceRecreationMatin)) ||
           (infos.RecreationApresMidi && dedans(infos.PlaceRecreationApresMidi));
}

void ExtraireCoursChevauchantRecreation()
{
    if (TableCoursCourante() == nullptr || !PeutModifier())
        return;
    SousPatience([] { RemplacerSelon([](const TCours*) { return CoursCourantChevaucheRecreation(); }); });
    AfficherListeCours(true);
}

void ExtraireCoursCoEnseignement()
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !PeutModifier())
        return;
    SousPatience([c] {
        TGardeSelectionCours selection;
        XiPositionGuard garde(c);
        // Sons too: a son answers false, which takes its father out.
        for (uint32_t n : cadre::NumerosDansIndex(c, 0))
            if (XiLireArticle(c, n) && c->StatutCours == StatutCours::Enseignement)
                ExtraireCoursCourant(c->Parente == ParenteCours::Simple && c->CoEnseignement != 0);
    });
    ActualiserListeCours();
}

void ExtraireCoursComplexes()
{
    if (TableCoursCourante() == nullptr || !PeutModifier())
        return;
    // Copied before the walk, so the count of resources uses the same weeks for every course.
    const TypeDomaineHebdomadaire semaines = EtatExtraction().Semaines;
    SousPatience([&] {
        TGardeSelectionCours selection;
        RemplacerSelon([&](const TCours*) { return CoursCourantAPlusieursRessources(semaines); });
    });
    ActualiserListeCours();
}

void ExtraireCoursNonExportablesSTS()
{
    TCours* c = TableCoursCourante();
    const auto& etat = CrochetsDuTriListes().EtatExportSTSCoursCourant;
    if (c == nullptr || !etat || !PeutModifier())
        return;
    ExecuterSousPatience2(TraduireCle(CleExtractionEnCours), [&] {
        // Everything is cleared first because ExtraireListeCours only adds; after it, the
        // extraction holds exactly the retained courses that can be read.
        FixerExtractionTousCours(false);
        std::vector<uint32_t> retenus;
        {
            XiPositionGuard garde(c);
            for (uint32_t n : cadre::NumerosDansIndex(c, 0))
                if (XiLireArticle(c, n) && c->StatutCours == StatutCours::Enseignement && etat() == 2)
                    retenus.push_back(c->Parente == ParenteCours::Fils ? c->CoursPere : n);
        }
        Trier(retenus);
        ExtraireListeCours(retenus);
    });
    ActualiserListeCours();
}

void ExtraireCoursNonConstantsSurAnnee(uint32_t calendrier)
{
    const auto& test = CrochetsDeLExtraction().CoursCourantNonConstantSurAnnee;
    TEtatExtraction& e = EtatExtraction();
    // The weeks and the calendar are stored in the shared state and stay in force after the
    // command, for the functions that read the weeks there.
    e.Semaines = TypeDomaineHebdomadaire::Toutes();
    e.Calendrier = calendrier;
    if (!test || TableCoursCourante() == nullptr || !PeutModifier())
        return;
    SousPatience([&] {
        TGardeSelectionCours selection;
        RemplacerSelon([&](const TCours*) { return test(calendrier); });
    });
    ActualiserListeCours();
}

void ExtraireCoursSpeciaux(uint8_t sorte)
{
    const CrochetsExtraction& k = CrochetsDeLExtraction();
    // The tests other units own: nothing until they are there.
    const auto parTest = [](const std::function<bool()>& test, bool montrer) {
        if (!test || TableCoursCourante() == nullptr || !PeutModifier())
            return;
        SousPatience([&] {
            TGardeSelectionCours selection;
            RemplacerSelon([&](const TCours*) { return test(); });
        });
        if (montrer)
            AfficherListeCours(true);
        else
            ActualiserListeCours();
    };
    switch (sorte) {
    case 0: parTest(k.CoursCourantNonConformeMEF, true); break;
    case 1: ExtraireCoursNonExportablesSTS(); break;
    case 2: ExtraireCoursComplexes(); break;
    case 3: ExtraireCoursCoEnseignement(); break;
    case 4: parTest(k.CoursCourantAsynchrone, false); break;
    case 5: ExtraireCoursNonConstantsSurAnnee(0); break;
    case 6:
        // The hook is tested before it is wrapped: a lambda around an empty hook would itself
        // count as present, get past the check in parTest and throw when called. Unplaced courses
        // are answered false without calling it.
        parTest(k.CoursCourantMalPlace ? std::function<bool()>([&k] {
                    return CoursEstPlace(*TableCoursCourante()) && k.CoursCourantMalPlace();
                })
                                       : std::function<bool()>(),
                true);
        break;
    case 7: parTest(k.CoursCourantProblemeSite, false); break;
    case 8: {
        // Checked before the question is asked, so that the user does not confirm an operation
        // that could not run.
        if (!k.CoursCourantAProblemeSalle || TableCoursCourante() == nullptr || !PeutModifier())
            return;
        // Both checks start enabled. The window can change them through its arguments, while the
        // plain question leaves them true, so capacity and number are both tested.
        bool capacite = true, nombre = true;
        // Without the window's box, a plain question.
        const int32_t reponse =
            k.ConfirmerProblemeSalle
                ? k.ConfirmerProblemeSalle(capacite, nombre)
                : AfficherMessage(true, TraduireCle("WinExtraConfirmerPBSalleCaption"), "", false, 0,
                                  BoutonsMessage::Oui | BoutonsMessage::Non, 0);
        if (reponse != ResultatMessage::Oui)
            return;
        parTest([&k, capacite, nombre] { return k.CoursCourantAProblemeSalle(capacite, nombre); }, true);
        break;
    }
    case 9: ExtraireCoursChevauchantRecreation(); break;
    default: break;
    }
}

// ---- The course window's criteria ----

bool CoursSatisfaitCriteresExtraction(const TCriteresExtractionCours& k)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    // A father passes as soon as one son meets the whole set of criteria by itself; the criteria
    // are not spread over several sons. If none does, the father's own fields are still tested
    // below.
    if (c->Parente == ParenteCours::Pere && UnFilsVerifie([&k] { return CoursSatisfaitCriteresExtraction(k); }))
        return true;
    // A zero duration means the criterion is not set; the weighting and the resource counts
    // further down follow the same convention.
    if (k.Duree != 0 && c->Duree != k.Duree)
        return false;
    if (!k.Matieres.empty() &&
        std::none_of(k.Matieres.begin(), k.Matieres.end(), [](uint32_t m) { return CoursCourantAMatiere(m); }))
        return false;
    if (k.Verrouilles || k.Places) {
        // Imposed and always-placed courses count as locked, and an ordinary placed course is a
        // separate state. With both boxes ticked either state passes; with neither, this test is
        // skipped.
        const bool verrouille = c->Etat == EtatCours::Impose || c->Etat == EtatCours::ToujoursPose;
        if (!((verrouille && k.Verrouilles) || (c->Etat == EtatCours::Pose && k.Places)))
            return false;
    }
    if (k.NonPlaces || k.EnEchec) {
        if (!((c->Etat == EtatCours::NonPlace && k.NonPlaces) || (c->Etat == EtatCours::EnEchec && k.EnEchec)))
            return false;
    }
    if (k.AvecProprietes) {
        if (k.Variables && c->Fractionnable == 0)
            return false;
        if (k.Fixes && c->Fractionnable != 0)
            return false;
    }
    if (k.Periode >= 0) {
        // A negative value leaves the period out. 2 asks for courses in both weeks, 3 for any
        // course that is not in both, and other values are compared directly with the course's
        // period.
        const bool ok = k.Periode == 2   ? c->Periode == PeriodeCours::SemaineAB
                        : k.Periode == 3 ? c->Periode != PeriodeCours::SemaineAB
                                         : c->Periode == static_cast<uint8_t>(k.Periode);
        if (!ok)
            return false;
    }
    if (k.Ponderation != 0 && c->Ponderation != k.Ponderation)
        return false;
    const TEtatExtraction& e = EtatExtraction();
    // The number asked for is a minimum: asking for 2 keeps courses with 2, 3 or more teachers.
    // The count is made over the weeks of the shared state.
    if (k.NombreProfesseurs != 0 && NombreRessourcesDeGenreDuCoursCourant(0, e.Semaines) < k.NombreProfesseurs)
        return false;
    if (k.NombreClasses != 0 && NombreRessourcesDeGenreDuCoursCourant(2, e.Semaines) < k.NombreClasses)
        return false;
    if (e.CritereSites && !Contient(e.Sites, c->Site))
        return false;
    if (k.NombreSalles != 0 && NombreRessourcesDeGenreDuCoursCourant(4, e.Semaines) < k.NombreSalles)
        return false;
    const uint32_t cours = XiNumeroCourant(c);
    const auto aRessource = [cours](const TRessourceChoisie& r) {
        // The search may move the course table, so the position is restored after each resource
        // and the next test starts from the same course. It covers all weeks, unlike the counts
        // above.
        XiPositionGuard garde(TableCoursCourante());
        return CoursDeRessourceAuRang(r.Genre, r.Ressource, cours, TypeDomaineHebdomadaire::Toutes(), 1);
    };
    // In this variant one resource found is enough. Subject entries are passed over, as they were
    // tested earlier, so a list holding nothing but subjects passes through the autres flag.
    if (k.AuMoinsUneRessource) {
        bool une = false, autres = false;
        for (const TRessourceChoisie& r : k.Ressources) {
            if (r.Genre == GenreChoixMatiere)
                continue;
            autres = true;
            if ((une = aRessource(r)))
                break;
        }
        return !autres || une;
    }
    for (const TRessourceChoisie& r : k.Ressources) {
        if (r.Genre == GenreChoixMatiere)
            continue;
        // Choosing the nameless resource of a kind asks for its absence: the course is refused if
        // it has even one resource of that kind in any week.
        if (r.Ressource == RessourceSansNom(r.Genre)) {
            XiPositionGuard garde(c);
            if (NombreRessourcesDeGenreDuCours(cours, r.Genre, TypeDomaineHebdomadaire::Toutes()) != 0)
                return false;
        } else if (!aRessource(r)) {
            return false;
        }
    }
    return true;
}

// A course is accepted straight away if it lies on an occupied-marked cell; otherwise the answer
// comes from comparing its hard unavailabilities with the unavailable-marked cells.
bool CoursDansPlageExtraction(bool entierementDansPlage)
{
    const TCours* c = TableCoursCourante();
    const std::vector<uint32_t>& g = EtatExtraction().GrilleCours;
    // Bounded by both the week and the grid, so that a grid not yet sized to the week is never
    // read past its end.
    const uint32_t nombre = std::min<uint32_t>(PlacesParSemaine(), static_cast<uint32_t>(g.size()));
    if (c->Place < nombre)
        for (uint32_t p = c->Place; p < c->Place + c->Duree && p < nombre; ++p)
            if ((g[p] & MarqueExtraction::Masque) == MarqueExtraction::Occupe)
                return true;
    // The course's own hard unavailabilities on the unavailable cells.
    const std::vector<std::pair<uint32_t, uint32_t>> plages = IndisponibilitesDuCours(XiNumeroCourant(TableCoursCourante()));
    const auto indisponible = [&plages](uint32_t p) {
        return std::any_of(plages.begin(), plages.end(), [p](const auto& r) { return r.first <= p && p <= r.second; });
    };
    for (uint32_t p = 0; p < nombre; ++p) {
        if ((g[p] & MarqueExtraction::Masque) != MarqueExtraction::Indisponible)
            continue;
        const bool t = indisponible(p);
        // Partial matching accepts at the first marked cell the course is unavailable on; whole
        // matching refuses at the first one it is not. With cells 4 and 5 marked and a range from
        // 5 to 6, partial answers true and whole answers false.
        if (!entierementDansPlage && t)
            return true;
        if (entierementDansPlage && !t)
            return false;
    }
    return entierementDansPlage;
}

void AppliquerExtractionCours(const TCriteresExtractionCours& criteres)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !PeutModifier())
        return;
    const TEtatExtraction& e = EtatExtraction();
    // Worked out once, since the grid does not change during the walk. With no mark at all, the
    // place test is skipped and the criteria decide alone.
    const bool marquee = GrilleExtractionMarquee(true, MarqueExtraction::ToutesCours);
    PourChaqueCoursNormal([&](TCours* t) {
        // Examined first because the criteria can require walks over relations and sons. Courses
        // the mode does not concern keep their flag.
        if (!ExamineSelonMode(e.Mode, e.LimiterAuxExtraits, t->EstExtrait != 0))
            return;
        bool passe = CoursSatisfaitCriteresExtraction(criteres);
        if (passe && marquee)
            passe = CoursDansPlageExtraction(criteres.EntierementDansPlage);
        ExtraireCoursCourant(DrapeauSelonMode(e.Mode, passe));
    });
}

// ---- Resources ----

bool GrilleExtractionMarquee(bool cours, uint32_t marque)
{
    const uint32_t nombre = PlacesParSemaine();
    for (int32_t moitie = 0; moitie < (cours ? 1 : 2); ++moitie) {
        const std::vector<uint32_t>& g = Grille(cours, moitie);
        for (uint32_t p = 0; p < nombre && p < g.size(); ++p) {
            // Three ways to compare: on the course grid the overall mask asks for any of its bits,
            // the overall resource mark asks for any non-zero cell, and a single mark must equal
            // the cell exactly.
            if (marque == MarqueExtraction::ToutesCours && cours ? (g[p] & marque) != 0
                : marque == MarqueExtraction::ToutesRessources ? g[p] != 0
                                                               : g[p] == marque)
                return true;
        }
    }
    return false;
}

// Tests the resource current in its table; each criterion can refuse it, and reaching the end
// means acceptance. The occupied and free marks also consider the resources linked to it, while
// unavailability is read for the resource itself.
bool RessourceSatisfaitCriteresExtraction(uint8_t genre)
{
    const TEtatExtraction& e = EtatExtraction();
    void* t = TableDeGenreRessource(genre);
    if (t == nullptr)
        return false;
    const uint32_t ressource = XiNumeroCourant(t);
    DrapeauxParcours drapeaux;
    drapeaux.contenants = genre == 1 || genre == 2 || genre == 3;
    drapeaux.parent = genre == 3;
    // Answers true when the routine accepted one of the visited resources. The guard puts back the
    // examined resource, whose fields are read again further down.
    const auto liees = [&](const std::function<bool(uint8_t, uint32_t)>& routine) {
        XiPositionGuard garde(t);
        return ParcourirRessourcesDeGenre(
            genre, [&](const TVisiteRessource& v) { return routine(v.Genre, v.Ressource); }, nullptr, drapeaux);
    };
    const uint32_t nombre = PlacesParSemaine();
    // Filled on the first cell that needs it and reused for the rest, so a resource refused
    // earlier, or a grid without such marks, never pays for building the occupation.
    std::optional<TOccupationAB> indisponibilites;
    const auto indisponible = [&](int32_t moitie, uint32_t p) {
        if (!indisponibilites) {
            TVokAnnuelRessource occupation;
            occupation.RemplirDisponibilites(genre, ressource, TypeDomaineHebdomadaire::Toutes());
            indisponibilites.emplace();
            occupation.ExtrairePaire(*indisponibilites, TypeDomaineHebdomadaire::Toutes());
        }
        const std::vector<uint32_t>& rangee = (*indisponibilites)[static_cast<size_t>(moitie)];
        uint32_t valeur = 0, drapeauxCase = 0;
        DecomposerCaseAnnuelle(p < rangee.size() ? rangee[p] : 0, valeur, drapeauxCase);
        return (drapeauxCase & CaseAnnuelle::Genre2) != 0;
    };
    if (GrilleExtractionMarquee(false, MarqueExtraction::Occupe) &&
        !liees([&](uint8_t g, uint32_t r) {
            // The linked resource can belong to another table, so its own table is guarded and
            // positioned before the courses of its current record are walked.
            void* tg = TableDeGenreRessource(g);
            XiPositionGuard garde(tg);
            return XiLireArticle(tg, r) && UnCoursPoseCouvre(g, MarqueExtraction::Occupe);
        }))
        return false;
    if (GrilleExtractionMarquee(false, MarqueExtraction::Indisponible)) {
        bool une = false;
        for (uint32_t p = 0; p < nombre && !une; ++p)
            une = CaseGrille(e.GrilleQ1, p) == MarqueExtraction::Indisponible && indisponible(0, p);
        if (!une)
            return false;
    }
    if (GrilleExtractionMarquee(false, MarqueExtraction::Libre)) {
        // Free is the strict mark: one placed course of a linked resource on a single free-marked
        // cell refuses, whereas for the occupied mark one covered cell is enough to accept.
        if (liees([&](uint8_t g, uint32_t r) {
                void* tg = TableDeGenreRessource(g);
                XiPositionGuard garde(tg);
                return XiLireArticle(tg, r) && UnCoursPoseCouvre(g, MarqueExtraction::Libre);
            }))
            return false;
        for (uint32_t p = 0; p < nombre; ++p)
            for (int32_t moitie = 0; moitie < 2; ++moitie)
                if (CaseGrille(Grille(false, moitie), p) == MarqueExtraction::Libre && indisponible(moitie, p))
                    return false;
    }
    if (genre == 0 && e.CritereDisciplines) {
        // The cast holds because kind 0 is the teacher table; kind 4 below is likewise the room
        // table.
        const auto* p = static_cast<const TProfesseur*>(t);
        if (!Contient(e.Disciplines, p->Discipline))
            return false;
    }
    if (genre == 4 && e.CritereSites) {
        const auto* s = static_cast<const TSalle*>(t);
        if (!Contient(e.Sites, s->Site))
            return false;
    }
    if ((genre == 0 || genre == 2) && e.CritereRubriques &&
        !Contient(e.Rubriques, SousFamilleDeRessource(e.FamilleRubriques, ressource)))
        return false;
    return true;
}

void AppliquerExtractionRessources(uint8_t genre)
{
    void* t = TableDeGenreRessource(genre);
    if (t == nullptr || genre == 3 || !PeutModifier())
        return;
    const TEtatExtraction& e = EtatExtraction();
    // With no criterion and no marked cell the current extraction is left alone; otherwise every
    // resource would pass and be extracted.
    if (!e.CritereRubriques && !e.CritereDisciplines && !e.CritereSites &&
        !GrilleExtractionMarquee(false, MarqueExtraction::ToutesRessources))
        return;
    {
        XiPositionGuard garde(t);
        for (uint32_t n : cadre::NumerosDansIndex(t, 0)) {
            if (!XiLireArticle(t, n))
                continue;
            // A room that belongs to a group is taken out whatever the mode, leaving the group's
            // root to be examined in its place.
            if (genre == 4 && GroupeDeSallesRacine(n) != 0) {
                ExtraireRessourceCourante(genre, false);
                continue;
            }
            if (ExamineSelonMode(e.Mode, e.LimiterAuxExtraits, RessourceCouranteExtraite(genre)))
                ExtraireRessourceCourante(genre, DrapeauSelonMode(e.Mode, RessourceSatisfaitCriteresExtraction(genre)));
        }
    }
    ActualiserTout();
}

void ExtraireRessourcesDesCoursSelectionnes()
{
    TCours* c = TableCoursCourante();
    if (c == nullptr || !PeutModifier())
        return;
    const std::vector<uint32_t> selection = SelectionDe(GenreAffichage::Cours);
    SousPatience([&] {
        // Indexed by resource kind. Slot 3 stays empty because a part is recorded as its class in
        // slot 2, which is also why kind 3 is absent from the final loop.
        std::vector<uint32_t> parGenre[5];
        std::vector<uint32_t> matieres;
        XiPositionGuard garde(c);
        const auto noter = [&](uint32_t cours) {
            if (!XiLireArticle(c, cours))
                return;
            matieres.push_back(uint32_t{c->Matiere});
            ParcourirRessourcesDuCours(
                cours,
                [&](const TVisiteRessource& v) -> int32_t {
                    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
                    switch (v.Genre) {
                    case 0:
                        // A teacher relation can carry its own subject, which is noted besides the
                        // course's; the nameless subject is ignored.
                        if (r != nullptr && r->Matiere != MatiereSansNom())
                            matieres.push_back(uint32_t{r->Matiere});
                        if (NombreDOccurencesRessource(0, v.Ressource) <= 1)
                            parGenre[0].push_back(v.Ressource);
                        break;
                    case 3:
                        if (const auto& classe = CrochetsDuParcoursRessources().ClasseDeLaPartieCourante)
                            parGenre[2].push_back(classe());
                        break;
                    case 4: {
                        // A room in a group is replaced by the group's root, so the list shows the
                        // group instead of the individual room.
                        const uint32_t racine = GroupeDeSallesRacine(v.Ressource);
                        parGenre[4].push_back(racine != 0 ? racine : v.Ressource);
                        break;
                    }
                    default:
                        if (v.Genre < 5)
                            parGenre[v.Genre].push_back(v.Ressource);
                        break;
                    }
                    return 0;
                },
                nullptr, TypeDomaineHebdomadaire::Toutes(), false, false);
        };
        for (uint32_t n : selection) {
            if (!XiLireArticle(c, n))
                continue;
            // Sons are listed before any is noted, because noting reads other records of the same
            // table. The father itself is noted just when it turns out to have no son; the
            // callback answers false so that every son is visited.
            if (c->Parente == ParenteCours::Pere || c->ModeRepartition == 5) {
                std::vector<uint32_t> fils;
                UnFilsVerifie([&fils] {
                    fils.push_back(XiNumeroCourant(TableCoursCourante()));
                    return false;
                });
                for (uint32_t f : fils)
                    noter(f);
                if (!fils.empty())
                    continue;
            }
            noter(n);
        }
        for (uint8_t g : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(4)}) {
            Trier(parGenre[g]);
            // Replaces the extraction of each kind, so resources not used by the selected courses
            // leave the lists, even when nothing was gathered for that kind.
            FixerGenreSelon(g, parGenre[g]);
        }
        Trier(matieres);
        void* m = cadre::Handle(TableMatiere);
        if (m != nullptr) {
            XiPositionGuard gardeMatieres(m);
            for (uint32_t n : cadre::NumerosDansIndex(m, 0))
                if (XiLireArticle(m, n))
                    ExtraireMatiereCourante(Contient(matieres, n));
        }
    });
    if (TSelectionRessources* s = InterfaceSelectionExtraction())
        for (uint8_t g = 1; g < GenreAffichage::Nombre; ++g)
            if (g != GenreAffichage::Cours)
                s->SelectionnerSeul(g, 0);
}

void ExtraireProfesseursPrincipaux()
{
    if (!PeutModifier())
        return;
    std::vector<uint32_t> professeurs;
    ProfesseursPrincipauxDe(nullptr, professeurs);
    FixerProfesseursSelon(std::move(professeurs));
}

void ExtraireProfesseursPrincipauxSelection()
{
    if (!PeutModifier())
        return;
    const std::vector<uint32_t> classes = ClassesSelectionnees();
    std::vector<uint32_t> professeurs;
    ProfesseursPrincipauxDe(&classes, professeurs);
    FixerProfesseursSelon(std::move(professeurs));
}

// Gathers the teachers of every course of the selected classes over all weeks, then replaces the
// teacher extraction with them. Repeats are expected and removed by FixerProfesseursSelon.
void ExtraireEquipePedagogiqueSelection()
{
    if (!PeutModifier() || TableCoursCourante() == nullptr)
        return;
    std::vector<uint32_t> professeurs;
    DrapeauxRelations drapeaux;
    for (uint32_t classe : ClassesSelectionnees()) {
        ParcourirCoursDeRessource(2, classe, StatutCours::Enseignement, TypeDomaineHebdomadaire::Toutes(), drapeaux,
                                  [&]() -> int32_t {
                                      ParcourirRessourcesDeGenreDuCoursCourant(
                                          0,
                                          [&](const TVisiteRessource& v) -> int32_t {
                                              professeurs.push_back(v.Ressource);
                                              return 0;
                                          },
                                          nullptr, TypeDomaineHebdomadaire::Toutes(), false, false);
                                      return 0;
                                  });
    }
    FixerProfesseursSelon(std::move(professeurs));
}

void ExtraireListeGroupes(const std::vector<uint32_t>& groupes)
{
    if (!PeutModifier())
        return;
    // Copied because the caller's list is constant and may be unsorted, while FixerGenreSelon
    // needs a sorted one.
    std::vector<uint32_t> retenus = groupes;
    Trier(retenus);
    FixerGenreSelon(1, retenus);
}

void ExtraireGroupesDesClassesSelectionnees()
{
    if (!PeutModifier())
        return;
    std::vector<uint32_t> groupes;
    DrapeauxParcours drapeaux;
    // Groups are looked for among what contains the class and, when parts have no rows of their
    // own, also through what the class contains. The walk returns other kinds too, hence the
    // filter on kind 1.
    drapeaux.contenants = true;
    drapeaux.contenus = !EtatAffRessource().ClassesAvecParties;
    for (uint32_t classe : ClassesSelectionnees())
        ParcourirRessourcesDeGenreAvecEleves(
            2, classe,
            [&groupes](const TVisiteRessource& v) {
                if (v.Genre == 1)
                    groupes.push_back(v.Ressource);
                return false;
            },
            drapeaux, nullptr);
    ExtraireListeGroupes(groupes);
}

// Sends the variant to the command of the displayed list. Kinds without a case, such as courses,
// do nothing; the refresh argument matters for rooms alone.
void ExtraireListe(uint8_t genreAffichage, uint8_t variante, bool actualiser)
{
    if (!PeutModifier())
        return;
    switch (genreAffichage) {
    case GenreAffichage::Matieres: ExtraireMatieres(variante); break;
    case GenreAffichage::Professeurs: ExtraireProfesseurs(variante); break;
    case GenreAffichage::Classes: ExtraireClasses(variante); break;
    case GenreAffichage::Groupes: ExtraireGroupes(variante); break;
    case GenreAffichage::Salles: ExtraireSalles(variante, actualiser); break;
    case GenreAffichage::Responsables: ExtraireResponsables(variante); break;
    case 4: {
        // Students: 0 every one, 1 the selection alone, 2 taken out, 3 added.
        const std::vector<uint32_t> selection = SelectionDe(4);
        TListeCardinaux liste;
        InitialiserListeCardinaux(liste);
        for (uint32_t n : selection)
            AjouterDansListeTrieeSansDoublon(n, liste);
        // Adding is done by merging the students already extracted into the list and then
        // extracting that list alone: 2 and 5 extracted with 5 and 9 selected give 2, 5, 9. The
        // merge must precede ExtraireEleves, which changes the set being walked.
        if (variante == 3) {
            void* eleves = cadre::Handle(TableEleve);
            ParcourirElevesExtraits([&liste, eleves] {
                AjouterDansListeTrieeSansDoublon(XiNumeroCourant(eleves), liste);
                return false;
            });
            ExtraireEleves(1, liste);
        } else {
            ExtraireEleves(variante, liste);
        }
        LibererListeCardinaux(liste);
        break;
    }
    default: break;
    }
}

// For each selected room that belongs to a group, puts the group's root back in place of the room
// in the extracted courses of the selected weeks.
void RetablirGroupesDeSalles(uint8_t genreAffichage)
{
    TSelectionRessources* s = InterfaceSelectionExtraction();
    TCours* c = TableCoursCourante();
    if (s == nullptr || c == nullptr || !PeutModifier())
        return;
    const TypeDomaineHebdomadaire semaines = cadre::SemainesSelectionnees();
    for (uint32_t element : s->Selection(genreAffichage)) {
        int32_t ligne = 0;
        uint8_t genre = 0, drapeau = 0;
        uint32_t salle = 0;
        // Elements that cannot be located or are not rooms are skipped, as are rooms outside any
        // group just below.
        if (!s->LocaliserElement(genreAffichage, element, ligne, genre, salle, drapeau) || genre != 4)
            continue;
        const uint32_t racine = GroupeDeSallesRacine(salle);
        if (racine == 0)
            continue;
        // The courses are gathered first because replacing the room changes the very relations
        // being walked.
        std::vector<uint32_t> cours;
        DrapeauxRelations drapeaux;
        ParcourirCoursDeRessource(4, salle, StatutCours::Enseignement, semaines, drapeaux, [&cours]() -> int32_t {
            const TCours* t = TableCoursCourante();
            if (t->EstExtrait != 0 && t->Parente != ParenteCours::Fils)
                cours.push_back(XiNumeroCourant(TableCoursCourante()));
            return 0;
        });
        XiPositionGuard garde(c);
        for (uint32_t n : cours)
            if (XiLireArticle(c, n))
                RemplacerRessourceDansCours(4, salle, 1, false, c->DomainePotentiel, c->Place, racine);
    }
    ActualiserTout();
}

// ---- Other tables ----

namespace {

void ExtraireSelon(void* table, const std::function<bool(uint32_t)>& contient, const TFixerExtractionCourante& fixer,
                   bool dedans)
{
    if (table == nullptr || !fixer || !PeutModifier())
        return;
    XiPositionGuard garde(table);
    for (uint32_t n : cadre::NumerosDansIndex(table, 0))
        if (XiLireArticle(table, n))
            fixer(contient(n) == dedans);
}

} // namespace

void ExtraireSelonTableau(void* table, const TArrayOfCardinal& tableau, const TFixerExtractionCourante& fixer,
                          bool dedans)
{
    ExtraireSelon(table, [&tableau](uint32_t n) { return tableau.Contient(n); }, fixer, dedans);
}

void ExtraireSelonListe(void* table, const TListeCardinaux& liste, const TFixerExtractionCourante& fixer, bool dedans)
{
    ExtraireSelon(
        table,
        [&liste](uint32_t n) {
            uint32_t position = 0;
            // The list must be sorted for this search; the position it reports is not needed.
            return ChercherDansListeTriee(n, liste, position);
        },
        fixer, dedans);
}

// Returns true when at least one such room was found and the room extraction was replaced by those
// rooms. With none found, the extraction is left as it was and no message appears.
bool ExtraireSallesSimplesDeGroupes(bool informer)
{
    TSalle* s = cadre::Article<TSalle>(TableSalle);
    if (s == nullptr || !PeutModifier())
        return false;
    TListeCardinaux toutes, simples;
    InitialiserListeCardinaux(toutes);
    InitialiserListeCardinaux(simples);
    {
        XiPositionGuard garde(s);
        for (uint32_t n : cadre::NumerosDansIndex(s, 0)) {
            if (!XiLireArticle(s, n))
                continue;
            AjouterEnFinDeListe(n, toutes);
            // Retained are the rooms with fewer than two occurrences that belong to a group.
            if (s->NombreDOccurences < 2 && GroupeDeSallesDeSalle(n) != 0)
                AjouterEnFinDeListe(n, simples);
        }
    }
    const bool trouvees = simples.Nombre > 0;
    if (trouvees) {
        if (informer)
            AfficherMessage(true, TraduireCle("WinExtraCertainesSallesSimple"), std::string(), true, 0,
                            BoutonsMessage::OK, 3 /* information */);
        // The order matters: every room is cleared first, then the retained ones are set, since
        // they are also in the first list.
        FixerSallesExtraites(toutes, false);
        FixerSallesExtraites(simples, true);
    }
    LibererListeCardinaux(toutes);
    LibererListeCardinaux(simples);
    return trouvees;
}

std::vector<uint32_t> ListeCoursExtraitsNonPrecises()
{
    std::vector<uint32_t> cours;
    TCours* c = TableCoursCourante();
    const auto& nonPrecise = CrochetsDeLExtraction().CoursCourantNonPrecise;
    if (c == nullptr || !nonPrecise)
        return cours;
    XiPositionGuard garde(c);
    // The status, domain and extraction keys lead the index: the walk stops at the first that differs. The
    // index is read first, as the test may move the table.
    for (uint32_t n : cadre::NumerosDansIndex(c, IndexCours::Tri)) {
        // Stopping here instead of skipping avoids reading the rest of the table; it is valid just
        // because the courses in the weeks and extracted come together at the front of this index.
        if (!XiLireArticle(c, n) || c->StatutCours != StatutCours::Enseignement || c->DansDomaine == 0 ||
            c->EstExtrait == 0)
            break;
        if (nonPrecise(true, true))
            cours.push_back(n);
    }
    return cours;
}

void InscrireExtraction()
{
    VOK_UNITE_INSCRITE();
    // The lambda reads the state each time it is called, so a later change of the weeks is seen
    // without registering again.
    cadre::CrochetsDuCadreTables().SemainesExtraction = [] { return EtatExtraction().Semaines; };
}
