/*
 * Makes and changes substitute courses week by week, and answers questions about who is busy when.
 * Most changes follow one path: hold the weekly timetable, read the course as a copy, split off or
 * create a substitute for the requested weeks, write it, then merge and notify. Tries for room go
 * through a temporary course that is deleted at scope end. Much of the work depends on the current
 * record of the course table, so routines position it just before a call that reads it and put it
 * back afterwards. InscrirePoseSubstituts must run before the hooks of the relations, placement
 * and group modules can reach this code.
 */
#include "absences/PoseSubstituts.h"
#include "model/courses/LectureCours.h"

#include "absences/CoursTemporaires.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "courses/GroupesDeCours.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Exception.h"
#include "lists/WinAffGroupeEtComposante.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace pose_substituts {
namespace {

using S = TypeDomaineHebdomadaire;

// Gives a copy, so the values stay as read even when later steps move the current record or
// rewrite the course. Empty when the record cannot be read, which callers also use to see whether
// a course still exists.
std::optional<TCours> LireCoursPose(uint32_t cours)
{
    TCours c{};
    if (!LireCours(cours, c))
        return std::nullopt;
    return c;
}

uint32_t PlaceCoursPose(uint32_t cours)
{
    return PlaceCours(cours);
}

// A range test: it holds as long as the substitute statuses stay contiguous, from Remplacement to
// Permanence.
bool EstSubstitutPose(uint8_t statut) { return statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence; }

// Moves the table to the course and lets `changer` edit the current record in place. False when
// there is no table or the record cannot be read, and then `changer` is not called.
bool EcrireCoursPose(uint32_t cours, const std::function<void(TCours&)>& changer)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return false;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return false;
    return cadre::ModifierCourant(
        TableCours, 0x61, [&](void* a) { changer(*static_cast<TCours*>(a)); }, true);
}

// The temporary course and its relations deleted at the end of a scope.
struct TemporairePose {
    // 0 means nothing was created, so nothing is deleted.
    uint32_t Cours = 0;
    ~TemporairePose()
    {
        if (Cours != 0)
            SupprimerRelationsEtCoursTemporaire(Cours);
    }
};

// Remembers the current course number when built and reads that record again when destroyed.
// Declare it before a TemporairePose: destructors run in reverse order, so the temporary course is
// deleted first and the caller's course becomes current after that.
struct CoursCourantPose {
    uint32_t numero = TableCoursCourante() ? XiNumeroCourant(TableCoursCourante()) : 0;
    ~CoursCourantPose()
    {
        if (TableCoursCourante() && numero != 0)
            XiLireArticle(TableCoursCourante(), numero);
    }
};

// The weeks of a substitute outside `semaines` go to a copy of it first, so that only those weeks change.
void IsolerSemaines(uint32_t cours, const S& semaines)
{
    // A substitute on weeks 10 to 14 asked to change in week 12 gets a copy for weeks 10, 11, 13
    // and 14. With no week outside `semaines` there is nothing to copy.
    const auto c = LireCoursPose(cours);
    if (!c || (c->DomaineCours - semaines).EstVide())
        return;
    CoursCourantPose courant;
    // The duplication takes no course number: it works on the current record, which must therefore
    // be this course.
    XiLireArticle(TableCoursCourante(), cours);
    EmploiDuTempsParSemaine().DupliquerCoursCourant(c->DomaineCours - semaines, 0);
}

// The merge also works on the current record. The course is read again afterwards because it may
// not survive the merge; then the result is 0 and no notification is sent for it.
uint32_t FusionnerEtPoser(uint32_t cours, const S& semaines)
{
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    {
        CoursCourantPose courant;
        if (XiLireArticle(TableCoursCourante(), cours))
            e.FusionnerSubstitut();
    }
    if (!LireCoursPose(cours))
        return 0;
    e.NotifierCoursPose(cours, semaines);
    return cours;
}

// A substitute's own change in the weeks: its other weeks copied apart first.
bool ChangerSubstitut(uint32_t cours, const S& semaines, const std::function<void(TCours&)>& changer)
{
    // Normal courses are refused here, so the weighting and status changes built on this routine
    // apply to existing substitutes only.
    const auto c = LireCoursPose(cours);
    if (!c || c->StatutCours == StatutCours::Enseignement)
        return false;
    // The hold spans splitting, writing and merging, so the three steps count as one change for
    // the weekly timetable.
    TEmploiDuTempsParSemaine::TSuspension tenue(EmploiDuTempsParSemaine());
    IsolerSemaines(cours, semaines);
    const bool fait = EcrireCoursPose(cours, changer);
    FusionnerEtPoser(cours, semaines);
    // The result tells whether the write succeeded; the number the merge returns is not looked at.
    return fait;
}

// The substitutes in the way of a group's new components, and their removal (below).
bool SubstitutsGenantsDesComposantes(const std::vector<std::pair<uint8_t, uint32_t>>& composantes, uint32_t groupe,
                                     std::vector<SubstitutGenant>& genants);
void SupprimerSubstitutsGenants(const std::vector<SubstitutGenant>& genants);

} // namespace
} // namespace pose_substituts

using namespace pose_substituts;

void InscrirePoseSubstituts()
{
    VOK_UNITE_INSCRITE();
    // The hook receives one genre, used for both resources. Groups and classes therefore get false
    // through it, since they imply only other genres; linked parts and rooms can get true.
    CrochetsDesRelationsCoursRessource().RessourceImpliquee = [](uint8_t genre, uint32_t ressource, uint32_t autre) {
        return RessourceImpliquee(genre, ressource, genre, autre);
    };
    CrochetsDuPlacement().CompterServicesDemiPension = [](const S& semaines, TComptesServicesDemiPension& comptes) {
        CompterClassesParServiceDemiPension(semaines, comptes);
    };
    CrochetsGroupesCours& groupes = CrochetsDesGroupesCours();
    groupes.PoserGroupeDansCours = PoserGroupeDansSubstitut;
    groupes.SuivreComposante = SuivreComposanteDansSubstituts;
    CrochetsGroupeEtComposante& composantes = CrochetsDuGroupeEtComposante();
    composantes.SubstitutsGenants = SubstitutsGenantsDesComposantes;
    composantes.SupprimerSubstituts = SupprimerSubstitutsGenants;
}

// Standard exceptions become 0 here, whereas CreerSubstitutSurPlageLibre lets them reach its
// caller. The fifth argument tells whether the course is itself already a substitute.
uint32_t CreerPermanence(uint32_t cours, const S& semaines, uint32_t duree, uint32_t place)
{
    const auto c = LireCoursPose(cours);
    try {
        return EmploiDuTempsParSemaine().CreerSubstitut(cours, semaines, false, true,
                                                       c && EstSubstitutPose(c->StatutCours), duree, place, semaines);
    } catch (const std::exception&) {
        return 0;
    }
}

// Marks each place of the occurrence that a substitute covers, then takes the longest unmarked
// run. For a course at place 20 lasting 4 with a substitute on place 21, the marks are free,
// taken, free, free: the runs are 1 place from offset 0 and 2 from offset 2, so the new substitute
// starts at 22 and lasts 2.
uint32_t CreerSubstitutSurPlageLibre(uint32_t cours, int32_t semaine, bool fairePlace)
{
    const auto c = LireCoursPose(cours);
    if (!c)
        return 0;
    // The length is capped at 256, which bounds the mark table; places beyond the cap are not
    // considered.
    const uint32_t p = PlaceCoursPose(cours), d = std::min<uint32_t>(c->Duree, 256);
    if (d == 0)
        return 0;
    const S une = S::DeA(semaine, semaine);
    std::vector<bool> marque(d, false);
    for (uint32_t s : ListeSubstitutsDuCours(cours, une)) {
        const auto cs = LireCoursPose(s);
        if (!cs || !cs->DomaineCours.Contient(semaine))
            continue;
        const uint32_t ps = PlaceCoursPose(s);
        // Both occurrences are half-open intervals of week places, so a substitute ending where
        // the course begins marks nothing.
        for (uint32_t i = 0; i < d; ++i)
            if (p + i >= ps && p + i < ps + cs->Duree)
                marque[i] = true;
    }
    uint32_t debut = 0, longueur = 0;
    for (uint32_t i = 0; i < d;) {
        if (marque[i]) {
            ++i;
            continue;
        }
        uint32_t j = i;
        while (j < d && !marque[j])
            ++j;
        // The strict comparison keeps the first run when two have the same length.
        if (j - i > longueur) {
            debut = i;
            longueur = j - i;
        }
        // Restarting at the end of the run measures each free run once and guarantees progress.
        i = j;
    }
    if (longueur == 0) {
        debut = 0;
        longueur = d;
    }
    return EmploiDuTempsParSemaine().CreerSubstitut(cours, une, true, false, fairePlace, longueur, p + debut, une);
}

// Builds up to two new substitutes, before and after the range, then withdraws the weeks from the
// original. A substitute on places 10 to 13 with a range of 2 places from 11 leaves one place at
// 10 and one at 13.
bool ReduireSubstitutHorsPlage(uint32_t substitut, uint32_t debut, uint32_t longueur, const S& semaines)
{
    const auto c = LireCoursPose(substitut);
    if (!c)
        return true;
    const uint32_t ps = PlaceCoursPose(substitut), fin = ps + c->Duree, finPlage = debut + longueur;
    if (finPlage <= ps || debut >= fin || (debut <= ps && finPlage >= fin))
        return true;
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    bool resultat = true;
    uint32_t remplacant = 0;
    {
        // Out of the way of its own parts while they are made; given back on every path.
        struct Rendu {
            uint32_t cours;
            uint8_t etat;
            uint32_t place;
            // The destructor puts back the state and place saved before the substitute was
            // unplaced, even when a part raises something that is not caught here.
            ~Rendu()
            {
                EcrireCoursPose(cours, [&](TCours& x) {
                    x.Etat = etat;
                    x.Place = place;
                });
            }
        } rendu{substitut, c->Etat, c->Place};
        EcrireCoursPose(substitut, [](TCours& x) {
            x.Etat = EtatCours::NonPlace;
            x.Place = NONPLACE();
        });
        // Computed from the place read at the start, since the record itself no longer carries it.
        // A zero length marks a side where the range reaches or passes the edge of the substitute.
        const std::pair<uint32_t, uint32_t> parties[] = {{ps, debut > ps ? debut - ps : 0},
                                                         {finPlage, fin > finPlage ? fin - finPlage : 0}};
        for (const auto& [place, duree] : parties) {
            if (duree == 0)
                continue;
            try {
                // Keeps the highest number among the parts made, to name one replacement when the
                // weeks are withdrawn; it stays 0 when no part was made.
                remplacant = std::max(remplacant, e.CreerSubstitut(substitut, semaines, false, false, false, duree,
                                                                   place, semaines));
            } catch (const std::exception&) {
                // A part that fails makes the result false but does not stop the other one from
                // being tried.
                resultat = false;
            }
        }
    }
    // Runs after the inner scope has closed, so the substitute has its state and place back when
    // its weeks are withdrawn.
    e.RetirerSemainesSubstitut(substitut, semaines, remplacant);
    return resultat;
}

uint32_t ChangerMatiereSubstitut(uint32_t cours, uint32_t matiere, const S& semaines, uint32_t enseignant)
{
    const auto c = LireCoursPose(cours);
    if (!c)
        return 0;
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    uint32_t s = cours;
    // A substitute is changed itself, after its other weeks are split off. A normal course is left
    // as it is and a substitute of the same place and length receives the subject.
    if (c->StatutCours != StatutCours::Enseignement) {
        IsolerSemaines(cours, semaines);
    } else {
        try {
            s = e.CreerSubstitut(cours, semaines, false, false, false, c->Duree, PlaceCoursPose(cours), semaines);
        } catch (const std::exception&) {
            return 0;
        }
        if (s == 0)
            return 0;
    }
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    uint32_t professeurs = 0, relationEnseignant = 0;
    {
        XiPositionGuard garde(r);
        // Counts only teachers whose relation touches the weeks, and notes the relation of the
        // requested teacher on the way.
        for (uint32_t n : RelationsDuCours(s))
            if (XiLireArticle(r, n) && r->GenreRessource == GenreRessource::Professeur &&
                !(r->DomaineRelation & semaines).EstVide()) {
                ++professeurs;
                if (enseignant != 0 && r->Ressource == enseignant)
                    relationEnseignant = n;
            }
    }
    // With two or more teachers, only the found teacher's relation takes the subject. Otherwise
    // the whole course takes it, and the teacher's relation, if there is one, is set to the
    // nameless subject.
    if (relationEnseignant != 0 && professeurs >= 2) {
        ModifierMatiereRelation(relationEnseignant, matiere);
    } else {
        EcrireCoursPose(s, [&](TCours& x) { x.Matiere = matiere; });
        if (relationEnseignant != 0)
            ModifierMatiereRelation(relationEnseignant, MatiereSansNom());
    }
    return FusionnerEtPoser(s, semaines);
}

bool ChangerPonderationSubstitut(uint32_t cours, uint32_t ponderation, const S& semaines)
{
    return ChangerSubstitut(cours, semaines, [&](TCours& x) { x.Ponderation = ponderation; });
}

bool TransformerEnRemplacement(uint32_t cours, const S& semaines)
{
    return ChangerSubstitut(cours, semaines, [](TCours& x) { x.StatutCours = StatutCours::Remplacement; });
}

// Copies the model into a temporary course, adjusts its rooms, adds the pupils of `cours`, then
// poses the result at the model's place. The temporary course disappears on every exit, including
// an exception.
uint32_t PoserSubstitutSurModele(uint32_t cours, uint32_t modele, bool fairePlace, int64_t salle, const S& semaines,
                                 const S& semainesDuCours)
{
    const auto m = LireCoursPose(modele);
    if (!m)
        return 0;
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    CoursCourantPose courant;
    std::vector<std::pair<uint8_t, uint32_t>> eleves;
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    {
        XiPositionGuard garde(r);
        // The genre test relies on groups, classes and parts having contiguous values. Only
        // relations active in `semainesDuCours` are taken.
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n) && r->GenreRessource >= GenreRessource::Groupe &&
                r->GenreRessource <= GenreRessource::Partie && !(r->DomaineRelation & semainesDuCours).EstVide())
                eleves.emplace_back(r->GenreRessource, r->Ressource);
    }
    TemporairePose t{e.CreerCoursTemporaire(modele, semaines, m->Duree, semaines)};
    if (t.Cours == 0)
        return 0;
    // 0 keeps the model's rooms, a negative value removes them, and a positive value replaces them
    // with that room.
    if (salle != 0) {
        std::vector<uint32_t> salles;
        for (uint32_t n : RelationsDuCours(t.Cours))
            if (XiLireArticle(r, n) && r->GenreRessource == GenreRessource::Salle)
                salles.push_back(n);
        // Relations are deleted only once their numbers are collected, so the search does not read
        // the table while it changes.
        for (uint32_t n : salles)
            SupprimerRelationTemporaire(n);
        if (salle > 0)
            CreerRelationTemporaire(t.Cours, uint32_t(salle), GenreRessource::Salle, semaines);
    }
    // Resources the model already brought are skipped, so a class shared by both courses is not
    // added twice.
    for (const auto& [genre, ressource] : eleves)
        if (!ChercherRelationRessourceDuCours(t.Cours, genre, ressource))
            CreerRelationTemporaire(t.Cours, ressource, genre, semaines);
    // The temporary course is not passed by number to the posing, so it has to be the current
    // record at that moment.
    XiLireArticle(TableCoursCourante(), t.Cours);
    uint32_t c = cours;
    const uint32_t nouveau = e.PoserCoursTemporaire(c, semainesDuCours, fairePlace, PlaceCoursPose(modele));
    // When `cours` is itself a substitute, it gives up these weeks in favour of the new one. A
    // normal course is not touched here.
    if (const auto lu = LireCoursPose(cours); lu && lu->StatutCours != StatutCours::Enseignement)
        e.RetirerSemainesSubstitut(cours, semaines, nouveau);
    return nouveau;
}

// The temporary course has no model and carries this single resource, so only that resource can
// conflict. A refusal reaches the caller as an exception, which EssayerDansCours turns into a
// code; the temporary course is deleted during unwinding too.
void FairePlacePourRessource(uint8_t genre, uint32_t ressource, bool fairePlace, uint32_t duree, uint32_t place,
                             const S& semaines, uint32_t coursLibere)
{
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    CoursCourantPose courant;
    TemporairePose t{e.CreerCoursTemporaire(0, S{}, duree, semaines)};
    if (t.Cours == 0)
        return;
    CreerRelationTemporaire(t.Cours, ressource, genre, semaines);
    XiLireArticle(TableCoursCourante(), t.Cours);
    // Without a freed course the set of freed weeks is empty, so no course is ignored in the
    // check.
    e.VerifierEtFairePlace(semaines, place, coursLibere != 0 ? semaines : S{}, coursLibere, fairePlace, duree);
}

// ---- Groups in the weekly timetable ------------------------------------------------------------------

namespace pose_substituts {
namespace {

// Placed as the placement sees it: a son course by its complex course's state.
bool CoursPoseOuSonPere(const TCours& c)
{
    if (c.Parente != ParenteCours::Fils || c.CoursPere == 0)
        return CoursEstPlace(c);
    // A son whose complex course cannot be read counts as not placed.
    const auto pere = LireCoursPose(c.CoursPere);
    return pere && CoursEstPlace(*pere);
}

// The group's courses, in record order.
std::vector<uint32_t> CoursDuGroupeEdt(uint32_t groupe)
{
    std::vector<uint32_t> cours;
    for (uint32_t relation : RelationsDeRessource(GenreRessource::Groupe, groupe))
        cours.push_back(CoursDeRelation(relation));
    // A course can have several relations to the same group, for example over different weeks;
    // sorting brings the duplicates together so each course comes out once. The list is complete
    // before callers start changing relations.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    return cours;
}

// The resource tried at the course's occupation, the course itself not in the way: 0 it fits, 1 room would
// have to be made (the courses in the way in `genants` when given), 2 another error of the program's own.
int32_t EssayerDansCours(uint8_t genre, uint32_t ressource, uint32_t cours, const S& semaines,
                         std::vector<uint32_t>* genants = nullptr)
{
    // The try passes false for making room, so a conflict is reported rather than resolved.
    // Exceptions of other types than those caught here go on to the caller.
    const auto c = LireCoursPose(cours);
    if (!c)
        return 2;
    try {
        FairePlacePourRessource(genre, ressource, false, c->Duree, PlaceCoursPose(cours), semaines, cours);
        return 0;
    } catch (const EErreurPoseSubstitutFairePlace& e) {
        if (genants)
            *genants = e.CoursGenants;
        return 1;
    } catch (const Exception&) {
        return 2;
    }
}

void RetirerDuSubstitut(uint32_t cours, uint8_t genre, uint32_t ressource)
{
    // The search leaves the relation it finds current, and the deletion acts on it. The loop
    // removes every relation of the resource to the course, and leaving on a failed deletion keeps
    // it from running forever.
    while (ChercherRelationRessourceDuCours(cours, genre, ressource))
        if (!SupprimerRelationCoursRessourceCourante(false, true))
            return;
}

// One entry per course, with its weeks united: noted for weeks 3 to 5 and then 5 to 8, a course
// has one entry for weeks 3 to 8.
void NoterGenant(std::vector<SubstitutGenant>& genants, uint32_t cours, const S& semaines)
{
    for (SubstitutGenant& g : genants)
        if (g.Cours == cours) {
            g.Semaines = g.Semaines | semaines;
            return;
        }
    genants.push_back({cours, semaines});
}

bool SubstitutsGenantsDesComposantes(const std::vector<std::pair<uint8_t, uint32_t>>& composantes, uint32_t groupe,
                                     std::vector<SubstitutGenant>& genants)
{
    genants.clear();
    for (uint32_t cours : CoursDuGroupeEdt(groupe)) {
        const auto c = LireCoursPose(cours);
        // Complex courses are passed over, while a son is tried when its complex course is placed.
        if (!c || c->Parente == ParenteCours::Pere || !CoursPoseOuSonPere(*c))
            continue;
        for (const auto& [genre, composante] : composantes) {
            // Another refusal of the try says nothing about substitutes; an error outside the program's own
            // stops the command.
            std::vector<uint32_t> enTravers;
            try {
                if (EssayerDansCours(genre, composante, cours, c->DomaineCours, &enTravers) != 1)
                    continue;
            } catch (const std::exception&) {
                // `genants` may then hold only part of the answer, so it is meaningful only when
                // the result is true.
                return false;
            }
            // Normal courses in the way are not reported: the list holds only what
            // SupprimerSubstitutsGenants may remove.
            for (uint32_t g : enTravers)
                if (const auto cg = LireCoursPose(g); cg && EstSubstitutPose(cg->StatutCours))
                    NoterGenant(genants, g, c->DomaineCours);
        }
    }
    return true;
}

void SupprimerSubstitutsGenants(const std::vector<SubstitutGenant>& genants)
{
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    // Each course is read again because an earlier removal may have changed it or made it
    // disappear. The 0 means no course replaces it in those weeks.
    for (const SubstitutGenant& g : genants)
        if (const auto c = LireCoursPose(g.Cours); c && EstSubstitutPose(c->StatutCours))
            e.RetirerSemainesSubstitut(g.Cours, g.Semaines, 0);
}

} // namespace
} // namespace pose_substituts

// Works on the current course and leaves it current, although the try and the notification may
// move the table.
int32_t PoserGroupeDansSubstitut(uint32_t groupe, const S& semaines)
{
    TCours* table = TableCoursCourante();
    if (!table || XiNumeroCourant(table) == 0 || !EstSubstitutPose(table->StatutCours))
        return 2;
    const uint32_t cours = XiNumeroCourant(table);
    // Weeks the course does not have are dropped; when none remain there is nothing to do, which
    // counts as done.
    const S w = semaines & table->DomaineCours;
    if (w.EstVide())
        return 0;
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    const int32_t essai = EssayerDansCours(GenreRessource::Groupe, groupe, cours, w);
    // The group is added only after a successful try, so a refusal leaves the course unchanged.
    const bool pose = essai == 0 && AjouterRessourceAuCours(cours, groupe, GenreRessource::Groupe, w);
    XiLireArticle(table, cours);
    // A try that passed followed by a failed addition gives 2; otherwise the code of the try is
    // returned.
    if (!pose)
        return essai != 0 ? essai : 2;
    e.NotifierCoursPose(cours, w);
    XiLireArticle(table, cours);
    return 0;
}

void SuivreComposanteDansSubstituts(uint8_t genre, uint32_t composante, uint32_t groupe, bool ajout)
{
    TCours* table = TableCoursCourante();
    if (!table)
        return;
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(e);
    CoursCourantPose courant;
    // Counted after the component has left: a group with no component remaining is itself
    // withdrawn from its substitutes in the loop.
    const bool dernier = !ajout && NombreComposantesDuGroupe(groupe) == 0;
    // The course editors change normal courses only: the substitutes follow here.
    for (uint32_t cours : CoursDuGroupeEdt(groupe)) {
        const auto c = LireCoursPose(cours);
        if (!c || !EstSubstitutPose(c->StatutCours))
            continue;
        if (ajout) {
            // Only a refusal to make room keeps the component out; a removal is never refused.
            if (ChercherRelationRessourceDuCours(cours, genre, composante) ||
                EssayerDansCours(genre, composante, cours, c->DomaineCours) == 1 ||
                !AjouterRessourceAuCours(cours, composante, genre, c->DomaineCours))
                continue;
        } else {
            RetirerDuSubstitut(cours, genre, composante);
            if (dernier)
                RetirerDuSubstitut(cours, GenreRessource::Groupe, groupe);
        }
        // Reached after a successful addition or a removal; courses that did not take the
        // component are skipped without notification.
        e.NotifierCoursPose(cours, c->DomaineCours);
    }
}

// The relation has a direction: a class implies its part, but a part does not imply its class.
// Number 0 implies nothing and is implied by nothing.
bool RessourceImpliquee(uint8_t genre, uint32_t ressource, uint8_t genreAutre, uint32_t autre)
{
    if (ressource == 0 || autre == 0)
        return false;
    switch (genre) {
    case GenreRessource::Groupe: {
        if (genreAutre != GenreRessource::Classe && genreAutre != GenreRessource::Partie)
            return false;
        bool trouve = false;
        ParcourirComposantesDuGroupe(
            ressource,
            [&](const TVisiteRessource& v) {
                // Once true, the result stays true whatever is visited next.
                trouve = trouve || (v.Genre == genreAutre && v.Ressource == autre);
                return trouve;
            },
            nullptr);
        return trouve;
    }
    case GenreRessource::Classe:
        return genreAutre == GenreRessource::Partie && ClasseDePartie(autre) == ressource;
    case GenreRessource::Partie:
        return genreAutre == GenreRessource::Partie && autre != ressource && PartiesDeClasseLiees(ressource, autre);
    case GenreRessource::Salle:
        return genreAutre == GenreRessource::Salle && autre != ressource && EstDansGroupe(autre, ressource);
    default:
        return false;
    }
}

// First collects, per week, day and class, the services its courses block; then counts the classes
// left with exactly one. A class with no course reaching into midday on a day has no entry, so it
// is not counted for that day.
void CompterClassesParServiceDemiPension(const S& semaines, TComptesServicesDemiPension& comptes)
{
    // Cleared before the early returns, so the caller gets zeros when there is no half-board or no
    // active service.
    for (auto& service : comptes)
        service.fill(0);
    const TypeInfosBase& infos = InfosBase();
    const TypeMiJournee& mj = infos.MiJournee;
    // At least 1, because the day and the place within it are found by dividing by this number.
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 1));
    if (!mj.AvecDemiPension)
        return;
    // The midday limits are kept within the day.
    const uint32_t debutMidi = std::min(mj.DebutMiJournee, parJour), finMidi = std::min(mj.DebutApresMidi, parJour);
    uint32_t actifs = 0;
    // Bit i stands for service i; an inactive service or one of no length gets no bit.
    for (size_t i = 0; i < mj.ServicesDP.size(); ++i)
        if (mj.ServicesDP[i].Actif && mj.ServicesDP[i].Fin > mj.ServicesDP[i].Debut)
            actifs |= 1u << i;
    if (actifs == 0)
        return;
    // Limited to weeks 1 to 52, the range the result table can index.
    const S utiles = semaines & S::DeA(1, 52);
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    // (week, day, class) -> the services the class cannot use.
    std::map<std::tuple<int32_t, uint32_t, uint32_t>, uint32_t> occupes;
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!r)
        return;
    XiPositionGuard garde(r);
    for (uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie}) {
        for (uint32_t ressource = 1; ressource <= uint32_t(cadre::Nombre(*DescriptionDeGenreRessource(genre)));
             ++ressource) {
            if (!RessourceExiste(genre, ressource))
                continue;
            // A part's courses count for its class, so a service blocked for one part is blocked
            // for the whole class.
            const uint32_t classe = genre == GenreRessource::Classe ? ressource : ClasseDePartie(ressource);
            for (uint32_t n : RelationsDeRessource(genre, ressource)) {
                if (!XiLireArticle(r, n))
                    continue;
                S w = r->DomaineRelation & utiles;
                const auto c = LireCoursPose(r->Cours);
                // Class councils, complex courses and courses whose state lies outside Impose to
                // Pose do not block a service.
                if (w.EstVide() || !c || c->StatutCours == StatutCours::ConseilDeClasse ||
                    c->Parente == ParenteCours::Pere || c->Etat < EtatCours::Impose || c->Etat > EtatCours::Pose)
                    continue;
                const uint32_t place = PlaceCoursPose(r->Cours);
                if (place >= uint32_t(infos.NombrePlacesParSemaine))
                    continue;
                // With 10 places per day, a course of 2 places at week place 23 is on day 2 and
                // covers 3 to 5, end excluded.
                const uint32_t jour = place / parJour, debut = place % parJour, fin = debut + c->Duree;
                if (!(debut < finMidi && fin > debutMidi))
                    continue;
                w = w & c->DomaineCours;
                // A normal course does not count in weeks where it is cancelled or replaced; a
                // substitute is counted through its own relations.
                if (c->StatutCours == StatutCours::Enseignement)
                    w = w - e.SemainesAnnuleesOuRemplacees(r->Cours);
                uint32_t services = 0;
                // A course blocks each active service it overlaps, even by one place; one that
                // ends as a service starts leaves it free.
                for (size_t i = 0; i < mj.ServicesDP.size(); ++i)
                    if ((actifs >> i) & 1u && debut < mj.ServicesDP[i].Fin && fin > mj.ServicesDP[i].Debut)
                        services |= 1u << i;
                for (int32_t s = 1; s <= 52; ++s)
                    if (w.Contient(s))
                        occupes[{s, jour, classe}] |= services;
            }
        }
    }
    for (const auto& [cle, services] : occupes) {
        const auto& [semaine, jour, classe] = cle;
        (void)classe;
        const uint32_t libres = actifs & ~services;
        // Exactly one free service is required. The limit on the day keeps the index within its
        // week, which has 7 slots.
        if (std::popcount(libres) != 1 || jour >= 7)
            continue;
        // The position of the single bit is the service number. Week 3, day 2 goes to index 2 x 7
        // + 2 = 16.
        ++comptes[size_t(std::countr_zero(libres))][size_t(semaine - 1) * 7 + jour];
    }
}
