/*
 * Tests whether the courses of one class can be placed when its subjects carry constraints on each
 * other or on themselves. Loading keeps the courses with a constrained subject and indexes the
 * constraints by ordered subject pair; Tester then narrows courses, teachers and subjects pass by
 * pass and stops at the first failure. Phase and SousMode are the shared state that decides which
 * courses, teachers and constraints a domain check sees, so they must be set before TesterClasse
 * runs. The zonal units do the placing, with one occupation per subject, and
 * TVZonesMatiere::Verifier drives them and writes the failure.
 */
#include "coherence/ClasseMatiere.h"

#include "coherence/DomainesSemaines.h"
#include "coherence/Verificateur.h"
#include "coherence/Zones.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/WinContrainteMatiereClasse.h"

#include <algorithm>

namespace {

// A linear search, because these lists must keep their insertion order: CoursRetenu reads their
// front.
bool Dans(const std::vector<uint32_t>& liste, uint32_t valeur)
{
    return std::find(liste.begin(), liste.end(), valeur) != liste.end();
}
// Appends at the end, so the order of first appearance is kept and the isolation loops try
// teachers and subjects in that order.
void AjouterUnique(std::vector<uint32_t>& liste, uint32_t valeur)
{
    if (!Dans(liste, valeur))
        liste.push_back(valeur);
}
bool EstMaximum(uint8_t genre)
{
    return genre == GenreContrainteMatiere::MaxDemiJournee || genre == GenreContrainteMatiere::MaxJour;
}

} // namespace

// ---- Course --------------------------------------------------------------------------------------

TVCoursMatiere::TVCoursMatiere(TVRessourceXi* ressource, const TCours& cours, uint32_t numero,
                               const TypeDomaineHebdomadaire& semaines, uint32_t poids, uint32_t partie,
                               std::vector<uint32_t> matieres)
    // Which teacher teaches which subject matters only with several of each: the walk of the teachers reads
    // their subjects only for a course of several subjects.
    : TVCoursAvecProfsEquipe(ressource, cours, numero, semaines, poids, partie, matieres.size() > 1),
      Matieres(std::move(matieres))
{
    // The teacher and subject pairs matter only when there are several of both; otherwise each
    // teacher of the course is taken to teach each of its subjects and the pair list is dropped.
    FCorrespondances = Professeurs.NombreElements > 1 && Matieres.size() > 1;
    // Pairs whose subject was not kept for this course are removed. remove_if keeps the relative
    // order of the rest, which matters because Enseigne runs a binary search on this list and
    // needs it sorted.
    auto& paires = MatieresDesProfesseurs;
    if (!FCorrespondances)
        paires.clear();
    else
        paires.erase(std::remove_if(paires.begin(), paires.end(), [&](const auto& p) { return !AMatiere(p.second); }),
                     paires.end());
    paires.shrink_to_fit();
}

// Without correspondences it is enough that both belong to the course. With them, the exact pair
// must be present: if teacher 10 gives subject 1 and teacher 11 subject 2, then (10, 2) is false
// although both are in the course.
bool TVCoursMatiere::Enseigne(uint32_t professeur, uint32_t matiere) const
{
    if (!FCorrespondances)
        return AProfesseur(professeur) && AMatiere(matiere);
    return std::binary_search(MatieresDesProfesseurs.begin(), MatieresDesProfesseurs.end(), std::make_pair(professeur, matiere));
}

// Adds to the list without clearing it. Without correspondences every teacher is added and the
// subjects are not looked at, so the caller must first check that the course has one of them, as
// PreparerListeCours does.
void TVCoursMatiere::EnseignantsDesMatieres(std::vector<uint32_t>& professeurs, const std::vector<uint32_t>& matieres) const
{
    for (int32_t i = 1; i <= Professeurs.NombreElements; ++i) {
        const uint32_t p = Professeurs.Element(i);
        if (!FCorrespondances || std::any_of(matieres.begin(), matieres.end(), [&](uint32_t s) { return Enseigne(p, s); }))
            AjouterUnique(professeurs, p);
    }
}

// The mirror of EnseignantsDesMatieres, with the same rule: without correspondences all the
// course's subjects are added, whoever the teachers are.
void TVCoursMatiere::MatieresDesEnseignants(std::vector<uint32_t>& matieres, const std::vector<uint32_t>& professeurs) const
{
    for (uint32_t s : Matieres)
        if (!FCorrespondances || std::any_of(professeurs.begin(), professeurs.end(), [&](uint32_t p) { return Enseigne(p, s); }))
            AjouterUnique(matieres, s);
}

bool TVCoursMatiere::AMatiere(uint32_t matiere) const { return Dans(Matieres, matiere); }

// Puts the hardest courses first: sons of a shared father, then courses with the heaviest
// constraints, then the longest. It reads the groups and counts held by the owning class, so the
// order is meaningful only after those were rebuilt for the list being sorted.
int32_t TVCoursMatiere::Comparer(const TVElementDe& autre, const TVParamTri*, uint8_t options) const
{
    const auto* o = dynamic_cast<const TVCoursMatiere*>(&autre);
    auto* classe = dynamic_cast<TVClasseMatiere*>(Proprietaire);
    // Without a subject course on the other side or a subject class as owner there are no groups
    // or counts to compare, so the base order applies.
    if (!o || !classe)
        return TVCours::Comparer(autre, nullptr, options);
    int32_t r = ComparerDecroissant(classe->NombreFreres(*this), classe->NombreFreres(*o));
    if (r == 0)
        r = ComparerDecroissant(classe->PoidsContraintes(*this), classe->PoidsContraintes(*o));
    if (r == 0) {
        const uint8_t a = ClasseFrequence(), b = o->ClasseFrequence();
        if (a == ClasseFrequence::SemaineA && b == ClasseFrequence::QuinzaineLibre)
            r = -1;
        else if (a == ClasseFrequence::QuinzaineLibre && b == ClasseFrequence::SemaineA)
            r = 1;
    }
    // Bit 0x20 chooses which duration, weighted or plain, is compared first; the other one serves
    // as the last tie-break.
    const bool pondere = (options & 0x20) != 0;
    if (r == 0)
        r = ComparerDecroissant(DureePonderee(pondere), o->DureePonderee(pondere));
    if (r == 0)
        r = ComparerDecroissant(RangTri(), o->RangTri());
    return r != 0 ? r : ComparerDecroissant(DureePonderee(!pondere), o->DureePonderee(!pondere));
}

bool TVCoursMatiere::AProfesseur(uint32_t professeur) const
{
    // TTableauIndices counts its elements from 1, hence the inclusive upper bound.
    for (int32_t i = 1; i <= Professeurs.NombreElements; ++i)
        if (Professeurs.Element(i) == professeur)
            return true;
    return false;
}

// False when the teacher list is empty, so a course without teachers never counts through this
// test.
bool TVCoursMatiere::EnseigneAvec(uint32_t matiere, const std::vector<uint32_t>& professeurs) const
{
    return AMatiere(matiere) && std::any_of(professeurs.begin(), professeurs.end(), [&](uint32_t p) { return Enseigne(p, matiere); });
}

// ---- Sons of one father ---------------------------------------------------------------------------

void TVListeCoursMatiereMemePere::Ajouter(const TVCoursMatiere& cours)
{
    const uint8_t classe = cours.ClasseFrequence();
    // A weekly son is present in both weeks, so it is also copied into the lists of week A and
    // week B. Those two lists then give the full load of their week without consulting the weekly
    // list.
    SousListes[classe & 3].push_back(&cours);
    if (classe == ClasseFrequence::ToutesSemaines) {
        SousListes[ClasseFrequence::SemaineA].push_back(&cours);
        SousListes[ClasseFrequence::SemaineB].push_back(&cours);
    }
}

// Example: one weekly, one week-A and one either-week son give lists of 2, 1, 1 and 1 for indices
// 0 to 3. The sum 2 + 1 + 1 - 1 gives 3, each son counted once.
size_t TVListeCoursMatiereMemePere::Nombre() const
{
    // A weekly course sits in three lists.
    return SousListes[0].size() + SousListes[1].size() + SousListes[3].size() - SousListes[2].size();
}

// Sums the durations of the sons having the subject, or of all of them when the subject is 0. The
// total is capped at the father's duration, as the sons share its time: two sons of 60 under a
// father of 90 count 90, not 120. A Plafond of 0 means no cap.
uint32_t TVListeCoursMatiereMemePere::Duree(const std::vector<const TVCoursMatiere*>& liste, uint32_t matiere) const
{
    uint64_t somme = 0;
    for (const TVCoursMatiere* c : liste)
        if (matiere == 0 || c->AMatiere(matiere))
            somme += c->Duree;
    return uint32_t(Plafond ? std::min<uint64_t>(somme, Plafond) : somme);
}

// A weight of 0 counts as 1. Unlike Duree, the father's duration is no cap here; the sum is made
// in 64 bits and held at UINT32_MAX so that it cannot wrap round to a small load.
uint32_t TVListeCoursMatiereMemePere::DureePonderee(const std::vector<const TVCoursMatiere*>& liste) const
{
    uint64_t somme = 0;
    for (const TVCoursMatiere* c : liste)
        somme += uint64_t(c->Duree) * std::max(c->Poids, 1u);
    return uint32_t(std::min<uint64_t>(somme, UINT32_MAX));
}

// ---- Class ---------------------------------------------------------------------------------------

bool TVClasseMatiere::Preparer()
{
    // The base preparation must come first, since the loop below reads the courses it gathered in
    // CoursPool.
    if (!TVClasse::Preparer())
        return false;
    // The class's teachers, in the verifier's teacher pool for the teacher loop.
    TVerificateur& v = Verificateur();
    for (TVElementDe* e : CoursPool.Elements) {
        const TTableauIndices& profs = static_cast<TVCoursMatiere*>(e)->Professeurs;
        for (int32_t i = 1; i <= profs.NombreElements; ++i) {
            const uint32_t prof = profs.Element(i);
            // A teacher of several courses gets a single entry; without this test the team would
            // hold the same teacher more than once.
            if (RessourceAssociee(prof))
                continue;
            auto* p = new TVProfesseurDeClasseMatiere(&v, prof);
            // The teacher carries its own constraints and yearly occupation, because LireLimite
            // and AjouterOccupationsAssociees combine them with those of the class.
            p->Classe = Numero;
            p->Contraintes = LireContraintesRessource(GenreVerif::Professeur, prof);
            p->CreerOccupationAnnuelle(Semaines);
            AjouterRessourceAssociee(p);
        }
    }
    // Neutral starting values: Tester sets both again before each of its passes.
    Phase = 0;
    SousMode = 2;
    return true;
}

// Works on the course and relation records the running walk currently stands on. A `partie` of 0
// means the course concerns the whole class, otherwise it is the number of the part.
void TVClasseMatiere::AjouterCours(uint32_t partie)
{
    const TCours* c = TableCoursCourante();
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    // A father is left out because its sons are loaded in its place; keeping both would count the
    // same hours twice.
    if (!c || !r || c->Parente == ParenteCours::Pere)
        return;
    const TCours copie = *c; // loading the constraints moves no course, but the walk's record is kept safe
    const uint32_t numero = r->Cours;
    const TypeDomaineHebdomadaire semaines = r->DomaineRelation;
    // The subjects the course teaches the class or part: those its teachers' relations carry (a course
    // taught by several teachers may teach several), else the course's own.
    const uint8_t genre = partie ? GenreVerif::PartieDeClasse : GenreVerif::Classe;
    const uint32_t ressource = partie ? partie : Numero;
    // The search is prepared again only when the kind or the resource changes, so consecutive
    // courses of the same class or part reuse it.
    if (FRecherche.Famille.empty() || FRecherche.Genre != genre || FRecherche.Ressource != ressource)
        PreparerRechercheMatieres(genre, ressource, FRecherche);
    FMatieresCours.clear();
    MatieresDeRessourceDansCoursCourant(FRecherche, false, FMatieresCours, semaines);
    FMatieresGardees.clear();
    for (uint32_t matiere : FMatieresCours) {
        if (!MatiereReelle(matiere))
            continue;
        // FVues remembers for each subject whether it has a usable constraint, so
        // ChargerContraintes runs once per subject until Liberer. Subjects without one are dropped
        // from the course.
        auto vue = FVues.find(matiere);
        if (vue == FVues.end())
            vue = FVues.emplace(matiere, ChargerContraintes(matiere) > 0).first;
        if (vue->second)
            FMatieresGardees.push_back(matiere);
    }
    // A course left with no constrained subject is not added at all: it plays no part in this
    // check.
    if (FMatieresGardees.empty())
        return;
    const uint32_t p = partie ? PoidsDuCoursPourClasse(GenreVerif::PartieDeClasse, partie, numero, false)
                              : PoidsDuCoursPourClasse(GenreVerif::Classe, Numero, numero, false);
    // Weights 0 and 1 both become 1, so a stored weight never cancels a duration.
    auto* cours = new TVCoursMatiere(this, copie, numero, semaines, p < 2 ? 1 : p, partie, FMatieresGardees);
    // Only a son with a real father other than itself joins a group. DureePere later becomes the
    // Plafond of that group, where 0 leaves the durations uncapped.
    if (copie.Parente == ParenteCours::Fils && copie.CoursPere != 0 && copie.CoursPere != numero) {
        cours->Pere = copie.CoursPere;
        cours->DureePere = cadre::SurArticle(TableCours, copie.CoursPere, 0u, [](void* a) { return static_cast<const TCours*>(a)->Duree; });
    }
}

// Loads the constraints whose first subject is `matiere` into ParMatiere[matiere][second subject].
// The index has a direction: a constraint from 3 to 7 is found under 3 only, which is why callers
// look pairs up both ways.
uint32_t TVClasseMatiere::ChargerContraintes(uint32_t matiere)
{
    struct Lue {
        uint32_t Numero, M2;
        uint8_t Genre;
        uint32_t Max;
    };
    // The walk only copies the fields it needs; the constraint objects are made after it, when the
    // current record is no longer read.
    std::vector<Lue> lues;
    ParcourirContraintesClasse(Numero, [&](uint32_t n) {
        const TContrainteMatiereClasse* c = HandleContraintesMatieres();
        if (c && c->Matiere1 == matiere)
            lues.push_back({n, c->Matiere2, c->Incompatibilite, c->MaxHeures});
        return 0;
    });
    uint32_t compte = 0;
    for (const Lue& l : lues) {
        // Succession and the values from Aucune upwards are not handled here and give the subject
        // no reason to be kept.
        if (l.Genre == GenreContrainteMatiere::Succession || l.Genre >= GenreContrainteMatiere::Aucune)
            continue;
        // Counted before the duplicate test: AjouterCours only asks whether the result is above 0,
        // and a duplicate proves that too.
        ++compte;
        std::vector<TVContrainteMatiere*>& couple = ParMatiere[matiere][l.M2];
        if (std::any_of(couple.begin(), couple.end(), [&](const TVContrainteMatiere* x) { return x->GenreContrainte == l.Genre; }))
            continue; // one constraint per kind and pair
        // A maximum of 0 is no maximum.
        const int32_t valeur = EstMaximum(l.Genre) && l.Max != 0 ? int32_t(l.Max) : -1;
        couple.push_back(new TVContrainteMatiere(&Verificateur(), l.Numero, matiere, l.M2, l.Genre, valeur));
    }
    return compte;
}

// Adds the constraints from s1 to s2, in that direction only. When `paires` is given, both orders
// are noted so that the pair is not tested again from its other side.
void TVClasseMatiere::ContraintesDuCouple(uint32_t s1, uint32_t s2, std::set<std::pair<uint32_t, uint32_t>>* paires)
{
    // Uses find and not operator[], because TesterParMatiere is iterating over ParMatiere[s1] when
    // it calls this, and an absent pair must not be created.
    auto i = ParMatiere.find(s1);
    if (i == ParMatiere.end())
        return;
    auto j = i->second.find(s2);
    if (j == i->second.end())
        return;
    for (const TVContrainteMatiere* c : j->second)
        AjouterUnique(ContraintesTestees, c->Numero);
    if (paires) {
        paires->insert({s1, s2});
        paires->insert({s2, s1});
    }
}

// Rebuilds the tested constraints from the tested subjects. With subject 5 under test, a
// constraint 5 to 5 is kept, a maximum 5 to 7 is kept, and an incompatibility 5 to 9 is left out
// because 9 is not tested.
void TVClasseMatiere::ContraintesConcernees()
{
    ContraintesTestees.clear();
    DeuxJours = false;
    std::vector<std::pair<uint32_t, uint32_t>> inverses;
    for (uint32_t s : MatieresTestees) {
        auto i = ParMatiere.find(s);
        if (i == ParMatiere.end())
            continue;
        for (const auto& [s2, liste] : i->second)
            for (const TVContrainteMatiere* c : liste) {
                // Other kinds need both subjects under test to have an effect. A maximum also
                // limits hours when only its first subject is tested, so it is kept even then.
                if (!(s2 == s || Testee(s2) || EstMaximum(c->GenreContrainte)))
                    continue;
                DeuxJours = DeuxJours || c->GenreContrainte == GenreContrainteMatiere::DeuxJours;
                AjouterUnique(ContraintesTestees, c->Numero);
                // For a maximum towards an untested subject, the constraints of the opposite
                // direction are also listed, after this loop.
                if (s2 != s && !Testee(s2))
                    inverses.emplace_back(s2, s);
            }
    }
    for (const auto& [a, b] : inverses)
        ContraintesDuCouple(a, b, nullptr);
}

bool TVClasseMatiere::Testee(uint32_t matiere) const { return Dans(MatieresTestees, matiere); }
bool TVClasseMatiere::ContrainteTestee(uint32_t contrainte) const { return Dans(ContraintesTestees, contrainte); }

// Turns the tested constraint numbers into pointers grouped by tested subject; ContraintesDuCours
// and PoidsContraintes read this form. DeuxJours is worked out again here from what is really
// retained, and TVZonesMatiere::Verifier uses it to choose the two-day search.
void TVClasseMatiere::RetenirContraintes()
{
    FRetenues.clear();
    DeuxJours = false;
    for (uint32_t s : MatieresTestees) {
        auto i = ParMatiere.find(s);
        if (i == ParMatiere.end())
            continue;
        auto& retenues = FRetenues[s];
        for (const auto& [s2, liste] : i->second)
            for (const TVContrainteMatiere* c : liste)
                if (ContrainteTestee(c->Numero) && (Testee(s2) || EstMaximum(c->GenreContrainte))) {
                    retenues.push_back(c);
                    DeuxJours = DeuxJours || c->GenreContrainte == GenreContrainteMatiere::DeuxJours;
                }
    }
}

void TVClasseMatiere::ContraintesDuCours(const TVCoursMatiere& cours, std::vector<const TVContrainteMatiere*>& sortie) const
{
    sortie.clear();
    // During RetesterSansMatieres no course has constraints; this is what makes the same placement
    // run without the subjects.
    if (Reteste)
        return;
    for (uint32_t s : cours.Matieres) {
        auto i = FRetenues.find(s);
        if (i == FRetenues.end())
            continue;
        // A course of several subjects could collect the same constraint twice, so repeated
        // pointers are skipped.
        for (const TVContrainteMatiere* c : i->second)
            if (std::find(sortie.begin(), sortie.end(), c) == sortie.end())
                sortie.push_back(c);
    }
}

void TVClasseMatiere::TerminerListeCours(TVListe& liste)
{
    // Both maps are emptied together, because FGroupeDuCours holds pointers to the groups stored
    // in FPeres.
    FPeres.clear();
    FGroupeDuCours.clear();
    // Only the sons present in this list form the groups, so a group can be smaller than the
    // father's full set of sons and changes with each list.
    for (int32_t i = 0; i < liste.Nombre(); ++i) {
        const auto* c = dynamic_cast<const TVCoursMatiere*>(liste.Element(i));
        if (!c || c->Pere == 0)
            continue;
        TVListeCoursMatiereMemePere& g = FPeres[c->Pere];
        g.Pere = c->Pere;
        g.Plafond = c->DureePere;
        g.Ajouter(*c);
    }
    // A father with one son under test leaves it a course like any other.
    for (auto i = FPeres.begin(); i != FPeres.end();) {
        // Erasing a group here leaves no dangling pointer, as its sons are entered in
        // FGroupeDuCours only once the group is known to stay.
        if (i->second.Nombre() < 2) {
            i = FPeres.erase(i);
            continue;
        }
        for (const auto& sous : i->second.SousListes)
            for (const TVCoursMatiere* c : sous)
                FGroupeDuCours[uint32_t(c->Indice)] = &i->second;
        ++i;
    }
}

// Null means that the course is placed by itself.
TVListeCoursMatiereMemePere* TVClasseMatiere::GroupeDuCours(uint32_t index)
{
    auto i = FGroupeDuCours.find(index);
    return i == FGroupeDuCours.end() ? nullptr : i->second;
}

// Gives 0 for a course outside any group and at least 2 inside one, so grouped sons sort ahead of
// single courses.
uint32_t TVClasseMatiere::NombreFreres(const TVCoursMatiere& cours)
{
    const TVListeCoursMatiereMemePere* g = GroupeDuCours(uint32_t(cours.Indice));
    return g ? uint32_t(g->Nombre()) : 0;
}

// For each subject with retained constraints that a tested teacher gives in the course, adds the
// number of other courses having it. Subjects counted 4 and 2 times give 3 + 1 = 4.
uint32_t TVClasseMatiere::PoidsContraintes(const TVCoursMatiere& cours) const
{
    if (cours.PoidsCache != 0)
        return cours.PoidsCache;
    uint32_t somme = 0;
    for (uint32_t s : cours.Matieres) {
        auto k = FRetenues.find(s);
        if (k == FRetenues.end() || k->second.empty() || !cours.EnseigneAvec(s, ProfesseursTestes))
            continue;
        auto n = FCoursParMatiere.find(s);
        if (n != FCoursParMatiere.end() && n->second > 1)
            somme += n->second - 1;
    }
    // The cache uses 0 for "not computed", so the lowest stored weight is 1. PreparerListeCours
    // sets it back to 0 whenever the counts change.
    cours.PoidsCache = std::max(somme, 1u);
    return cours.PoidsCache;
}

bool TVClasseMatiere::ProfesseurTeste(uint32_t professeur) const { return Dans(ProfesseursTestes, professeur); }

// Decides which courses enter the list for the current Phase and SousMode. Phases 1 and 2 select
// by subject, phase 3 by teacher and phase 4 by both.
bool TVClasseMatiere::CoursRetenu(const TVCours& cours)
{
    const auto* c = dynamic_cast<const TVCoursMatiere*>(&cours);
    if (!c)
        return false;
    const bool avecProfesseur =
        std::any_of(ProfesseursTestes.begin(), ProfesseursTestes.end(), [&](uint32_t p) { return c->AProfesseur(p); });
    const bool avecMatiere = std::any_of(c->Matieres.begin(), c->Matieres.end(), [&](uint32_t s) { return Testee(s); });
    switch (Phase) {
    case 1:
    case 2:
        // With teachers in play, a course without any teacher is left out; SousMode 0 takes it as
        // well.
        return avecMatiere && (SousMode == 0 || c->Professeurs.NombreElements > 0);
    case 4:
        // A co-taught course is the teacher's only for the subject that teacher teaches in it.
        return avecProfesseur && avecMatiere &&
               (!c->AvecCorrespondances() || c->Enseigne(ProfesseursTestes.front(), MatieresTestees.front()));
    default:
        return (Phase != 3 && SousMode == 0) || avecProfesseur;
    }
}

void TVClasseMatiere::PreparerListeCours(TVListe& liste)
{
    // The counts belong to one list of courses, so they start from nothing each time.
    FCoursParMatiere.clear();
    for (int32_t i = 0; i < liste.Nombre(); ++i) {
        const auto* c = dynamic_cast<const TVCoursMatiere*>(liste.Element(i));
        if (!c)
            continue;
        // Done before the counting below: EnseigneAvec only accepts teachers already in
        // ProfesseursTestes, so a course's own teachers must be added before its subjects are
        // counted.
        if (Phase == 1 || Phase == 2) {
            // The teachers of the subjects under test are tested with them.
            if (std::any_of(c->Matieres.begin(), c->Matieres.end(), [&](uint32_t s) { return Testee(s); }))
                c->EnseignantsDesMatieres(ProfesseursTestes, MatieresTestees);
        }
        c->PoidsCache = 0;
        for (uint32_t s : c->Matieres)
            if (c->EnseigneAvec(s, ProfesseursTestes))
                ++FCoursParMatiere[s];
        if (Phase != 1 && Phase != 2 && Phase != 4) {
            // A teacher under test brings the subjects it teaches the class.
            for (uint32_t s : c->Matieres)
                if (c->EnseigneAvec(s, ProfesseursTestes))
                    AjouterUnique(MatieresTestees, s);
        }
    }
    // In these phases the subjects are known, or the constraints were cleared by PreparerPhase, so
    // the constraints follow from MatieresTestees. In phases 1 and 2 the caller chose them before
    // TesterClasse and they must not be replaced.
    if (Phase == 0 || Phase == 3 || Phase == 4)
        ContraintesConcernees();
}

// The secondary resource set in the verifier comes first. Failing that, a lone tested teacher
// stands in; with none or several there is no single partner and the result is null.
TVRessourceXi* TVClasseMatiere::ProfesseurPartenaire() const
{
    if (auto* p = dynamic_cast<TVRessourceXi*>(const_cast<TVClasseMatiere*>(this)->Verificateur().RessourceSecondaire()))
        return p;
    return ProfesseursTestes.size() == 1 ? RessourceAssociee(ProfesseursTestes.front()) : nullptr;
}

void TVClasseMatiere::AjouterOccupationsAssociees(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines,
                                                  TVTypeFrequenceDomaine&)
{
    // Needed in every mode, even without teachers, since the placement and the course order both
    // read the retained constraints.
    RetenirContraintes();
    if (SousMode == 0)
        return;
    std::vector<TVRessourceXi*> profs;
    if (SousMode == 2) {
        if (TVRessourceXi* p = ProfesseurPartenaire())
            profs.push_back(p);
    } else {
        // The teachers together: a place is lost where every one of them is unavailable.
        for (uint32_t n : ProfesseursTestes)
            if (TVRessourceXi* p = RessourceAssociee(n))
                profs.push_back(p);
    }
    AjouterPertesCommunes(profs, semaines, FTravail, FUne, paire);
}

// Merges the class's limit with that of the partner teacher for the kinds they share, and keeps
// the stricter of the two. If only one side has an active limit, that one applies.
bool TVClasseMatiere::LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif)
{
    const bool r = TVClasse::LireLimite(genre, sousGenre, limite, actif);
    const bool partage = (genre >= 4 && genre <= 6) || genre == 12 || genre == 13 || genre == 54;
    TVRessourceXi* prof = partage && SousMode != 0 ? ProfesseurPartenaire() : nullptr;
    if (!prof)
        return r;
    uint32_t valeur = 0;
    bool active = false;
    prof->LireLimitePropre(genre, sousGenre, valeur, active);
    if (!actif) {
        limite = valeur;
        actif = active;
    } else if (active) {
        // For these kinds the larger value is the stricter one. With 6 for the class and 4 for the
        // teacher, kind 12 keeps 6 while kind 5 keeps 4.
        const bool plusGrande = genre == 12 || genre == 54 || (genre == 13 && sousGenre == SousType::UneDemiJourneeParJour);
        limite = plusGrande ? std::max(limite, valeur) : std::min(limite, valeur);
    }
    return r || active;
}

// Clears only what the phase gathers for itself. Lists that the caller has already filled for the
// phase must survive, or the check would run on nothing.
void TVClasseMatiere::PreparerPhase()
{
    DeuxJours = false;
    // The subjects and constraints come from the caller; the teachers are collected again by
    // PreparerListeCours.
    if (Phase == 1 || Phase == 2) {
        ProfesseursTestes.clear();
        return;
    }
    ContraintesTestees.clear();
    // IsolerEnseignant and IsolerMatiere have set both the teacher and the subjects, so only the
    // constraints are to be worked out again.
    if (Phase == 4)
        return;
    // The subjects are found later from the courses of the teachers chosen here.
    MatieresTestees.clear();
    ProfesseursTestes.clear();
    TVerificateur& v = Verificateur();
    if (Phase == 3 || SousMode == 2) {
        if (auto* p = dynamic_cast<TVRessourceXi*>(v.RessourceSecondaire()))
            ProfesseursTestes.push_back(p->Numero);
    } else if (SousMode == 1) {
        for (TVElementDe* e : v.Professeurs.Elements)
            if (auto* p = dynamic_cast<TVRessourceXi*>(e))
                AjouterUnique(ProfesseursTestes, p->Numero);
    }
}

// Returns true when the failure is to be kept, that is when everything fits once the subject
// constraints are ignored. When it still does not fit, the failures are emptied and the domain
// counts as passed for this check.
bool TVClasseMatiere::RetesterSansMatieres(TVTypeDomaine& domaine)
{
    TVerificateur& v = Verificateur();
    TVEchec* echec = v.DernierEchec();
    TVTypeFrequenceDomaine* f = domaine.DomaineFrequenceCourant();
    // With no failure or no current frequency there is nothing to run again, so the first verdict
    // stands.
    if (!echec || !f)
        return true;
    // The same courses, unavailabilities and limits, without the subjects: when they do not fit even
    // so, the subjects are not to blame and the other modes tell the fault.
    TVZones& zones = v.ZonesCourantes();
    // Taken as a copy before the zones are prepared and checked again, so that the second run uses
    // the types of the failure being questioned.
    const TypeDiagnostics types = echec->Types;
    bool resultat = false;
    Reteste = true;
    try {
        zones.Preparer(*f);
        TypeDiagnostics appliques;
        resultat = zones.Verifier(types, *f, appliques);
    } catch (...) {
        // The flag must come down on an exception as well, otherwise later checks would go on
        // ignoring the constraints.
        Reteste = false;
        throw;
    }
    Reteste = false;
    if (!resultat)
        v.ViderEchecs();
    return resultat;
}

// The conditions run in this order and stop early: the domain is verified only if it could be
// built, and tested again without subjects only if verification failed. A domain that passes is
// reset; one that fails keeps its state for the failure to be described.
bool TVClasseMatiere::DomaineEchoue(TVTypeDomaine& domaine)
{
    PreparerPhase();
    const bool echoue = UneFrequencePresente() && domaine.Construire() && !domaine.Verifier() && RetesterSansMatieres(domaine);
    if (!echoue)
        domaine.Reinitialiser();
    return echoue;
}

// Stops on the first failing domain and leaves CurseurDomaine on it; the isolation methods use
// that position to run the same domain again.
bool TVClasseMatiere::TesterClasse()
{
    CurseurDomaine = -1;
    TVElementDe* e = nullptr;
    while (ElementSuivant(GenreElement::DomaineRessource, CurseurDomaine, e))
        if (DomaineEchoue(*static_cast<TVTypeDomaine*>(e)))
            return false;
    return true;
}

// Narrows a failure found with all the teachers together down to one of them. It needs at least
// two teachers and the domain on which TesterClasse stopped.
void TVClasseMatiere::IsolerEnseignant()
{
    if (SousMode != 1 || ProfesseursTestes.size() < 2 || CurseurDomaine < 0)
        return;
    TVerificateur& v = Verificateur();
    // The team's failure is taken out and owned here, so that a failure recorded for a single
    // teacher can replace it.
    std::unique_ptr<TVEchec> pris(v.ExtraireDernierEchec());
    auto& domaine = *static_cast<TVTypeDomaine*>(DomainesPool.Element(CurseurDomaine));
    Phase = 4;
    SousMode = 2;
    // A copy, since ProfesseursTestes is overwritten on each turn of the loop.
    const std::vector<uint32_t> profs = ProfesseursTestes;
    bool trouve = false;
    for (uint32_t t : profs) {
        ProfesseursTestes = {t};
        // ProfesseurPartenaire prefers the secondary resource, so it must follow the teacher being
        // tried. Without the else branch the previous teacher would remain the partner.
        if (TVRessourceXi* p = RessourceAssociee(t))
            v.FixerRessourceSecondaire(*p);
        else
            v.OublierRessourceSecondaire();
        if (DomaineEchoue(domaine)) {
            trouve = true;
            break;
        }
    }
    // The first teacher failing alone stands for the team; else the team's failure stays.
    if (!trouve && pris)
        v.AjouterEchec(pris.release());
}

// The counterpart for subjects: a teacher's failure over several subjects is tried again with each
// subject alone, keeping that same teacher.
void TVClasseMatiere::IsolerMatiere()
{
    if (Phase != 3 || MatieresTestees.size() < 2 || CurseurDomaine < 0)
        return;
    TVerificateur& v = Verificateur();
    std::unique_ptr<TVEchec> pris(v.ExtraireDernierEchec());
    auto& domaine = *static_cast<TVTypeDomaine*>(DomainesPool.Element(CurseurDomaine));
    Phase = 4;
    const std::vector<uint32_t> matieres = MatieresTestees;
    bool trouve = false;
    for (uint32_t s : matieres) {
        MatieresTestees = {s};
        if (DomaineEchoue(domaine)) {
            trouve = true;
            break;
        }
    }
    // When no subject fails alone, the full subject list is put back along with the original
    // failure, so the class again describes what was tested together.
    if (!trouve && pris) {
        MatieresTestees = matieres;
        v.AjouterEchec(pris.release());
    }
}

// Runs the passes from the narrowest to the widest, so that the first failure met involves few
// subjects. On false the failure is left in the verifier; `partenaires` is complete only on true.
bool TVClasseMatiere::TesterParMatiere(uint8_t sousMode, Partenaires& partenaires)
{
    TVerificateur& v = Verificateur();
    // The subject numbers are copied so that the passes walk a fixed list.
    std::vector<uint32_t> matieres;
    for (const auto& [s, _] : ParMatiere)
        matieres.push_back(s);

    // 1. Each subject with its own constraints, and the maxima towards others.
    Phase = 1;
    SousMode = sousMode;
    v.OublierRessourceSecondaire();
    for (uint32_t s : matieres) {
        MatieresTestees = {s};
        // Phase 1 does not compute the constraints while building the list, so they are set here
        // for each subject.
        ContraintesConcernees();
        if (!TesterClasse()) {
            IsolerEnseignant();
            return false;
        }
    }

    // 2. Each teacher with the subjects it teaches the class.
    Phase = 3;
    // With teachers asked for, each one is tested with its own occupation (2); otherwise it only
    // selects the courses (0).
    SousMode = sousMode == 1 ? 2 : 0;
    // Each turn makes the next teacher the secondary resource, which PreparerPhase then reads into
    // ProfesseursTestes.
    while (v.RessourceSecondaireSuivante())
        if (!TesterClasse()) {
            IsolerMatiere();
            return false;
        }
    v.OublierRessourceSecondaire();

    // 3. Each pair of linked subjects, with the pairs' own constraints.
    Phase = 2;
    SousMode = sousMode;
    partenaires.clear();
    std::set<std::pair<uint32_t, uint32_t>> paires;
    for (uint32_t s1 : matieres)
        for (const auto& [s2, liste] : ParMatiere[s1]) {
            // Once 3 to 7 has been tested, both (3, 7) and (7, 3) are in the set, so meeting 7 to
            // 3 later does not repeat the test.
            if (s1 == s2 || liste.empty() || paires.count({s1, s2}))
                continue;
            MatieresTestees = {s1, s2};
            ContraintesTestees.clear();
            // The pair is tested with everything that binds it: both directions and each subject's
            // constraints on itself.
            ContraintesDuCouple(s1, s2, &paires);
            ContraintesDuCouple(s2, s1, nullptr);
            ContraintesDuCouple(s1, s1, nullptr);
            ContraintesDuCouple(s2, s2, nullptr);
            // The link is noted on both sides. Pairs 3-7 and 3-9 give 3 two partners and give 7
            // and 9 one each, so only 3 stays after the pruning and leads to the group {3, 7, 9}.
            AjouterUnique(partenaires[s1], s2);
            AjouterUnique(partenaires[s2], s1);
            if (!TesterClasse())
                return false;
        }
    // 4. The subjects linked to several others are tested with all of them after.
    for (auto i = partenaires.begin(); i != partenaires.end();)
        i = i->second.size() < 2 ? partenaires.erase(i) : std::next(i);
    return true;
}

// Takes each subject linked to several others together with all of them, which finds groups whose
// pairs each fit but which do not fit as a whole.
bool TVClasseMatiere::TesterGroupesMatieres(uint8_t sousMode, const Partenaires& partenaires)
{
    Phase = 2;
    SousMode = sousMode;
    for (const auto& [s, autres] : partenaires) {
        MatieresTestees = {s};
        for (uint32_t p : autres)
            MatieresTestees.push_back(p);
        // Phase 2 keeps the caller's constraints, so those of the previous group must be cleared
        // here.
        ContraintesTestees.clear();
        ContraintesDuCouple(s, s, nullptr);
        for (uint32_t p : autres) {
            ContraintesDuCouple(s, p, nullptr);
            ContraintesDuCouple(p, s, nullptr);
            ContraintesDuCouple(p, p, nullptr);
        }
        // The double loop visits (a, b) and (b, a), which covers both directions of the
        // constraints between partners.
        for (uint32_t a : autres)
            for (uint32_t b : autres)
                if (a != b)
                    ContraintesDuCouple(a, b, nullptr);
        if (MatieresTestees.size() > 1 && !TesterClasse())
            return false;
    }
    return true;
}

// True when all the passes succeed. The subjects are tried first without teachers, then with them,
// so a failure that needs no teacher is reported without one.
bool TVClasseMatiere::Tester()
{
    Verificateur().ViderEchecs();
    Partenaires partenaires;
    if (!TesterParMatiere(0, partenaires) || !TesterParMatiere(1, partenaires))
        return false;
    // TesterParMatiere refills `partenaires` on each call, and the groups come last because they
    // are the widest test.
    if (!partenaires.empty() && (!TesterGroupesMatieres(0, partenaires) || !TesterGroupesMatieres(1, partenaires)))
        return false;
    // Reached only on success; after a failure the domains and the secondary resource are left as
    // the failing pass had them.
    for (TVElementDe* e : DomainesPool.Elements)
        static_cast<TVTypeDomaine*>(e)->Reinitialiser();
    Verificateur().OublierRessourceSecondaire();
    return true;
}

// The lists that hold pointers to constraints are emptied before the verifier empties the
// constraints themselves. FVues has to go together with ParMatiere, otherwise a subject would pass
// for loaded while its constraints are gone.
void TVClasseMatiere::Liberer()
{
    TVClasse::Liberer();
    if (!Associees.empty())
        Verificateur().ViderRessourcesSecondaires();
    Associees.clear();
    ParMatiere.clear();
    FVues.clear();
    FRetenues.clear();
    MatieresTestees.clear();
    ContraintesTestees.clear();
    ProfesseursTestes.clear();
    FPeres.clear();
    FGroupeDuCours.clear();
    FRecherche = {};
    Verificateur().ViderContraintesMatieres();
}

void TVClasseMatiere::RemplirEchec(TVEchec& echec)
{
    // In SousMode 0 ProfesseursTestes may still be filled, for counting courses, but the teachers
    // were not part of the test and so are not reported.
    if (!ProfesseursTestes.empty() && SousMode != 0) {
        echec.GenreAssocie = GenreVerif::Professeur;
        echec.Listes[2].Vider();
        for (uint32_t p : ProfesseursTestes)
            echec.Listes[2].Ajouter(p);
    }
    // List 3 receives the constraints and list 4 the subjects; both are emptied first so that
    // nothing from an earlier filling remains.
    echec.Listes[3].Vider();
    for (uint32_t c : ContraintesTestees)
        echec.Listes[3].Ajouter(c);
    echec.Listes[4].Vider();
    for (uint32_t s : MatieresTestees)
        echec.Listes[4].Ajouter(s);
    TVClasse::RemplirEchec(echec);
}

// ---- Subject unit --------------------------------------------------------------------------------

void TVUniteDeCalculPlacementZonalMatiere::ViderOccupations()
{
    // The occupations are kept and started afresh rather than made again.
    for (auto& [_, o] : FOccupations)
        *o = TVOccupationMatiere(Zones, nullptr, nullptr, nullptr, NumeroZone::Aucune, o->Matiere);
}

// Finds the class through the domain's resource. When it is not a subject class, Classe is null
// and the unit places courses without looking at subjects. The partner unit gets the same class
// and starts empty too, since groups can be placed in both weeks.
bool TVUniteDeCalculPlacementZonalMatiere::Initialiser(TypeDiagnostics types, IDomaineFrequence& domaine,
                                                       TypeDiagnostics& sortie)
{
    auto* frequence = dynamic_cast<TVTypeFrequenceDomaine*>(&domaine);
    Classe = frequence ? dynamic_cast<TVClasseMatiere*>(frequence->Ressource) : nullptr;
    ViderOccupations();
    if (auto* autre = dynamic_cast<TVUniteDeCalculPlacementZonalMatiere*>(Partenaire)) {
        autre->Classe = Classe;
        autre->ViderOccupations();
    }
    return TVUniteDeCalculPlacementZonal::Initialiser(types, domaine, sortie);
}

void TVUniteDeCalculPlacementZonalMatiere::Vider()
{
    FGroupePlace = nullptr;
    TVUniteDeCalculPlacementZonal::Vider();
    ViderOccupations();
    if (auto* autre = dynamic_cast<TVUniteDeCalculPlacementZonalMatiere*>(Partenaire))
        autre->ViderOccupations();
}

// Index is the position in the class's CoursPool. Null, for a missing class or an index past the
// end, means "no subject rule" to the callers.
const TVCoursMatiere* TVUniteDeCalculPlacementZonalMatiere::CoursDe(const TVCoursZonal& cours) const
{
    if (!Classe || int32_t(cours.Index) >= Classe->CoursPool.Nombre())
        return nullptr;
    return dynamic_cast<const TVCoursMatiere*>(Classe->CoursPool.Element(int32_t(cours.Index)));
}

// Looks up without creating. Null means that nothing has been recorded for the subject, hence
// nothing restricts it.
TVOccupationMatiere* TVUniteDeCalculPlacementZonalMatiere::Occupation(uint32_t matiere)
{
    auto i = FOccupations.find(matiere);
    return i == FOccupations.end() ? nullptr : i->second.get();
}

// Every subject of the course must accept the place; one refusal is enough. A null `journee` asks
// about the zone as a whole.
bool TVUniteDeCalculPlacementZonalMatiere::MatieresPermettent(const TVCoursZonal& cours, uint32_t zone,
                                                              TVZoneJournee* journee)
{
    const TVCoursMatiere* c = CoursDe(cours);
    if (!c)
        return true;
    for (uint32_t s : c->Matieres)
        if (TVOccupationMatiere* o = Occupation(s); o && !o->OccupationPermetJournee(zone, cours.Duree, journee))
            return false;
    return true;
}

// Records the course's duration under its own subjects, then applies its constraints. It must run
// after each placement, because MatieresPermettent judges the next courses from these occupations
// alone.
void TVUniteDeCalculPlacementZonalMatiere::EnregistrerMatieres(const TVCoursZonal& cours, uint32_t zone,
                                                               const TVZoneJournee* journee)
{
    const TVCoursMatiere* c = CoursDe(cours);
    if (!c || !Classe)
        return;
    auto occupation = [&](uint32_t matiere) -> TVOccupationMatiere& {
        auto& o = FOccupations[matiere];
        if (!o)
            o = std::make_unique<TVOccupationMatiere>(Zones, nullptr, nullptr, nullptr, zone, matiere);
        return *o;
    };
    for (uint32_t s : c->Matieres)
        occupation(s).EnregistrerMatiere(zone, cours.Duree, journee);
    Classe->ContraintesDuCours(*c, FContraintes);
    for (const TVContrainteMatiere* k : FContraintes) {
        if (TVOccupationMatiere* o = Occupation(k->Matiere1))
            o->AppliquerContrainteMatiere(zone, *k, journee);
        if (k->Matiere1 == k->Matiere2)
            continue;
        // The second subject's occupation is created even if none of its courses is placed yet, so
        // that the constraint already holds when the first one is tried.
        TVOccupationMatiere& o2 = occupation(k->Matiere2);
        o2.AppliquerContrainteMatiere(zone, *k, journee);
        // A maximum between two subjects counts the course's places in the other subject too.
        if (!c->AMatiere(k->Matiere2) && EstMaximum(k->GenreContrainte))
            o2.EnregistrerMatiere(zone, cours.Duree, journee);
    }
}

// The subjects are asked last, and only if the base placement accepts the course.
bool TVUniteDeCalculPlacementZonalMatiere::TienDansZone(uint32_t zone, TypeDiagnostics types, const TVCoursZonal& cours)
{
    return TVUniteDeCalculPlacementZonal::TienDansZone(zone, types, cours) && MatieresPermettent(cours, zone, nullptr);
}

bool TVUniteDeCalculPlacementZonalMatiere::TienDansJournee(TVZoneJournee& journee, uint32_t zone,
                                                           const TVCoursZonal& cours, TypeDiagnostics types)
{
    return TVUniteDeCalculPlacementZonal::TienDansJournee(journee, zone, cours, types) &&
           MatieresPermettent(cours, zone, &journee);
}

void TVUniteDeCalculPlacementZonalMatiere::PlacerDansZone(uint32_t zone, TypeDiagnostics types, bool& pleine,
                                                          const TVCoursZonal& cours)
{
    // Placed first by the base, then recorded for the subjects, with the same zone that
    // TienDansZone was asked about.
    TVUniteDeCalculPlacementZonal::PlacerDansZone(zone, types, pleine, cours);
    EnregistrerMatieres(cours, zone, nullptr);
}

void TVUniteDeCalculPlacementZonalMatiere::PlacerDansJournee(TVZoneJournee& journee, uint32_t zone,
                                                             const TVZoneJournee* autre, bool& pleine,
                                                             const TVCoursZonal& cours, TypeDiagnostics types)
{
    TVUniteDeCalculPlacementZonal::PlacerDansJournee(journee, zone, autre, pleine, cours, types);
    EnregistrerMatieres(cours, zone, &journee);
}

// ---- Groups of sons ------------------------------------------------------------------------------

TVOccupationMatiere& TVUniteDeCalculPlacementZonalMatiere::OccupationCreee(uint32_t matiere, uint32_t zone)
{
    auto& o = FOccupations[matiere];
    if (!o)
        o = std::make_unique<TVOccupationMatiere>(Zones, nullptr, nullptr, nullptr, zone, matiere);
    return *o;
}

TVCoursZonal TVUniteDeCalculPlacementZonalMatiere::Bloc(const TVListeCoursMatiereMemePere& groupe,
                                                        const std::vector<const TVCoursMatiere*>& liste,
                                                        const TVCoursZonal& cours) const
{
    // The sons of one father are presented to the base unit as a single course lasting their
    // capped duration; all other fields are those of the course being tried.
    TVCoursZonal bloc = cours;
    bloc.Duree = groupe.Duree(liste);
    // The weighted load is the weighted sum, not capped: a coefficient that gives at least as much.
    const uint32_t pondere = groupe.DureePonderee(liste);
    // Rounded up so that the load is not understated. Sons of 60 with weights 2 and 1 weigh 180:
    // without a cap the block lasts 120 with coefficient 2, and with a father of 60 it lasts 60
    // with coefficient 3.
    bloc.Coefficient = bloc.Duree ? std::max(1u, (pondere + bloc.Duree - 1) / bloc.Duree) : 1;
    return bloc;
}

bool TVUniteDeCalculPlacementZonalMatiere::MatieresPermettentListe(uint32_t zone, const TVListeCoursMatiereMemePere& groupe,
                                                                   const std::vector<const TVCoursMatiere*>& liste)
{
    // Each subject is asked once, for the group's whole duration in it. Asking son by son could
    // accept two sons that fit separately but not together.
    FMatieresVues.clear();
    for (const TVCoursMatiere* c : liste)
        for (uint32_t s : c->Matieres) {
            if (Dans(FMatieresVues, s))
                continue;
            FMatieresVues.push_back(s);
            if (TVOccupationMatiere* o = Occupation(s); o && !o->OccupationPermet(zone, groupe.Duree(liste, s)))
                return false;
        }
    return true;
}

bool TVUniteDeCalculPlacementZonalMatiere::TienListe(uint32_t zone, TypeDiagnostics types,
                                                     const TVListeCoursMatiereMemePere& groupe,
                                                     const std::vector<const TVCoursMatiere*>& liste,
                                                     const TVCoursZonal& cours)
{
    // A week in which the group has nothing left to place fits trivially.
    if (liste.empty())
        return true;
    return TVUniteDeCalculPlacementZonal::TienDansZone(zone, types, Bloc(groupe, liste, cours)) &&
           MatieresPermettentListe(zone, groupe, liste);
}

// The list version of EnregistrerMatieres: each subject is recorded once with the group's capped
// duration, whatever the number of sons that have it.
void TVUniteDeCalculPlacementZonalMatiere::EnregistrerMatieresListe(uint32_t zone, const TVListeCoursMatiereMemePere& groupe,
                                                                    const std::vector<const TVCoursMatiere*>& liste)
{
    if (!Classe)
        return;
    FMatieresVues.clear();
    for (const TVCoursMatiere* c : liste)
        for (uint32_t s : c->Matieres)
            if (!Dans(FMatieresVues, s)) {
                FMatieresVues.push_back(s);
                OccupationCreee(s, zone).EnregistrerMatiere(zone, groupe.Duree(liste, s), nullptr);
            }
    // A second pass, once all subjects of the list are in FMatieresVues: a maximum's second
    // subject that the group itself has is thus already seen and its hours are not added again.
    for (const TVCoursMatiere* c : liste) {
        Classe->ContraintesDuCours(*c, FContraintes);
        for (const TVContrainteMatiere* k : FContraintes) {
            if (TVOccupationMatiere* o = Occupation(k->Matiere1))
                o->AppliquerContrainteMatiere(zone, *k, nullptr);
            if (k->Matiere1 == k->Matiere2)
                continue;
            TVOccupationMatiere& o2 = OccupationCreee(k->Matiere2, zone);
            o2.AppliquerContrainteMatiere(zone, *k, nullptr);
            // A maximum between two subjects counts the group's hours of the first in the second, once.
            if (EstMaximum(k->GenreContrainte) && !Dans(FMatieresVues, k->Matiere2)) {
                FMatieresVues.push_back(k->Matiere2);
                o2.EnregistrerMatiere(zone, groupe.Duree(liste, k->Matiere1), nullptr);
            }
        }
    }
}

void TVUniteDeCalculPlacementZonalMatiere::PlacerListe(uint32_t zone, TypeDiagnostics types, bool& pleine,
                                                       const TVListeCoursMatiereMemePere& groupe,
                                                       const std::vector<const TVCoursMatiere*>& liste,
                                                       const TVCoursZonal& cours)
{
    if (liste.empty())
        return;
    TVUniteDeCalculPlacementZonal::PlacerDansZone(zone, types, pleine, Bloc(groupe, liste, cours));
    EnregistrerMatieresListe(zone, groupe, liste);
}

// Tries one course; if it belongs to a group, the whole group is handled in one go, over both
// weeks. All the fitting tests come before the first placement, so a refusal leaves both units as
// they were.
bool TVUniteDeCalculPlacementZonalMatiere::EssayerZone(uint32_t zone, TypeDiagnostics types, bool& pleine,
                                                       const TVCoursZonal& cours)
{
    TVListeCoursMatiereMemePere* g = Classe ? Classe->GroupeDuCours(cours.Index) : nullptr;
    if (!g)
        return TVUniteDeCalculPlacementZonal::EssayerZone(zone, types, pleine, cours);
    // `u` is this unit's week and `o` the other one, both 0 or 1, which are also the indices of
    // the lists of week A and week B.
    const uint8_t u = Unite & 1, o = uint8_t(1 - u);
    auto nonPlaces = [&](const std::vector<const TVCoursMatiere*>& source, std::vector<const TVCoursMatiere*>& cible) {
        cible.clear();
        for (const TVCoursMatiere* c : source)
            if (!EstPlace(uint32_t(c->Indice)))
                cible.push_back(c);
    };
    nonPlaces(g->SousListes[u], g->Travail[u]);
    // Travail is what MarquerPlace reads afterwards, so sons left from an earlier attempt must not
    // stay in it.
    g->Travail[o].clear();
    std::vector<const TVCoursMatiere*>& libres = FLibres;
    nonPlaces(g->SousListes[ClasseFrequence::QuinzaineLibre], libres);
    nonPlaces(g->SousListes[o], FEssai);
    auto* partenaire = dynamic_cast<TVUniteDeCalculPlacementZonalMatiere*>(Partenaire);

    // 1. Nothing of the other week: the group goes here alone.
    if (!partenaire || (FEssai.empty() && libres.empty())) {
        if (!TienListe(zone, types, *g, g->Travail[u], cours))
            return false;
        PlacerListe(zone, types, pleine, *g, g->Travail[u], cours);
        FGroupePlace = g;
        return true;
    }

    // 2. Both weeks: each unit with its own list, then the either-week sons dealt between them.
    g->Travail[o] = FEssai;
    std::array<TVUniteDeCalculPlacementZonalMatiere*, 2> unites{};
    unites[u] = this;
    unites[o] = partenaire;
    if (!TienListe(zone, types, *g, g->Travail[u], cours) || !partenaire->TienListe(zone, types, *g, g->Travail[o], cours))
        return false;
    if (!libres.empty()) {
        // Tests a week with extra sons without changing its list. FEssai serves as scratch space
        // here; the other week's sons it held have already been copied to Travail.
        auto avec = [&](uint8_t w, const std::vector<const TVCoursMatiere*>& plus) {
            FEssai = g->Travail[w];
            FEssai.insert(FEssai.end(), plus.begin(), plus.end());
            return unites[w]->TienListe(zone, types, *g, FEssai, cours);
        };
        // The load used to compare the weeks is weighted only when the unit works with weights.
        auto charge = [&](uint8_t w) { return PoidsActifs ? g->DureePonderee(g->Travail[w]) : g->Duree(g->Travail[w]); };
        // If all the either-week sons fit in each week at once, any split of them fits too, so
        // they can be dealt out without further tests.
        if (avec(0, libres) && avec(1, libres)) {
            // Each to the shorter list, the first week's on a tie.
            for (const TVCoursMatiere* c : libres) {
                // With 120 in the first week, 60 in the second and two sons of 60, the first son
                // goes to the second week (120 each) and the second, on the tie, to the first,
                // provided no cap is reached.
                const uint8_t w = g->Duree(g->Travail[0]) <= g->Duree(g->Travail[1]) ? 0 : 1;
                g->Travail[w].push_back(c);
            }
        } else {
            // Otherwise the sons are dealt one at a time, the less loaded week first (this unit's
            // on a tie), then the other. A son that fits in neither makes the whole attempt fail.
            for (const TVCoursMatiere* c : libres) {
                const uint8_t premier = charge(u) <= charge(o) ? u : o;
                FUn.assign(1, c);
                if (avec(premier, FUn))
                    g->Travail[premier].push_back(c);
                else if (avec(uint8_t(1 - premier), FUn))
                    g->Travail[1 - premier].push_back(c);
                else
                    return false;
            }
        }
    }
    // The partner's "full" flag is not passed on: `pleine` speaks only for this unit.
    bool autre = false;
    partenaire->PlacerListe(zone, types, autre, *g, g->Travail[o], cours);
    PlacerListe(zone, types, pleine, *g, g->Travail[u], cours);
    // Tells the next MarquerPlace that a group was placed and not just the course being tried.
    FGroupePlace = g;
    return true;
}

void TVUniteDeCalculPlacementZonalMatiere::MarquerPlace(const TVCoursZonal& cours)
{
    const TVListeCoursMatiereMemePere* g = FGroupePlace;
    // Used once and cleared, otherwise the next single course would mark this group again.
    FGroupePlace = nullptr;
    if (!g) {
        TVUniteDeCalculPlacementZonal::MarquerPlace(cours);
        return;
    }
    // The whole group is placed at once, each son once (a weekly son sits in both lists).
    for (const auto& liste : g->Travail)
        for (const TVCoursMatiere* c : liste)
            if (!EstPlace(uint32_t(c->Indice))) {
                // Each son is marked through a copy of the tried course carrying its own index.
                TVCoursZonal z = cours;
                z.Index = uint32_t(c->Indice);
                TVUniteDeCalculPlacementZonal::MarquerPlace(z);
            }
    // The course that was tried is marked even if neither working list held it.
    if (!EstPlace(cours.Index))
        TVUniteDeCalculPlacementZonal::MarquerPlace(cours);
}

// ---- Course order --------------------------------------------------------------------------------

uint32_t PivotMatieres(const std::vector<std::vector<const TVContrainteMatiere*>>& contraintesDesCours, int32_t etat)
{
    // Looks for a subject around which to alternate the courses: the first subject of a two-day
    // constraint between two different subjects. The result is 0, for none, with at most two
    // courses or in state -1, which turns alternation off.
    if (etat == -1 || contraintesDesCours.size() <= 2)
        return 0;
    for (const auto& contraintes : contraintesDesCours)
        for (const TVContrainteMatiere* k : contraintes) {
            if (k->GenreContrainte != GenreContrainteMatiere::DeuxJours)
                continue;
            if (!k->SurUneMatiere())
                return k->Matiere1;
            // A two-day constraint on a single subject met first forbids the alternation, except
            // in state 1, where the search goes on past it.
            if (etat != 1)
                return 0;
        }
    return 0;
}

void OrdonnerParMatieres(const TVUniteDeCalculPlacementZonalMatiere& unite, std::vector<const TVCoursZonal*>& sortie,
                         int32_t& etat)
{
    // Starts from the unit's own order, which is also the result when no pivot is found. `etat`
    // selects the pivot rule on entry and on return says whether there was a pivot (1) or not (0).
    sortie.clear();
    for (const TVCoursZonal& c : unite.Cours)
        sortie.push_back(&c);
    const TVClasseMatiere* classe = unite.Classe;
    uint32_t pivot = 0;
    if (classe && sortie.size() > 2) {
        std::vector<std::vector<const TVContrainteMatiere*>> contraintes(sortie.size());
        for (size_t i = 0; i < sortie.size(); ++i)
            if (const TVCoursMatiere* c = unite.CoursDe(*sortie[i]))
                classe->ContraintesDuCours(*c, contraintes[i]);
        pivot = PivotMatieres(contraintes, etat);
    }
    etat = 0;
    if (pivot == 0)
        return;
    etat = 1;
    std::vector<const TVCoursZonal*> avec, sans;
    for (const TVCoursZonal* z : sortie) {
        const TVCoursMatiere* c = unite.CoursDe(*z);
        (c && c->AMatiere(pivot) ? avec : sans).push_back(z);
    }
    // With all the courses on one side there is nothing to alternate, so the order stays as it
    // was.
    if (avec.empty() || sans.empty())
        return;
    // The larger part in order (the pivot's on a tie), the smaller one slid in at 0, 2, 4...
    const bool pivotPlusGrand = avec.size() >= sans.size();
    std::vector<const TVCoursZonal*>& grande = pivotPlusGrand ? avec : sans;
    const std::vector<const TVCoursZonal*>& petite = pivotPlusGrand ? sans : avec;
    sortie = grande;
    // With P1 P2 P3 as the larger part and x y as the smaller, x goes in at 0 and y at 2, giving x
    // P1 y P2 P3.
    size_t position = 0;
    for (const TVCoursZonal* z : petite) {
        sortie.insert(sortie.begin() + std::ptrdiff_t(std::min(position, sortie.size())), z);
        position += 2;
    }
}

// ---- The subject zone set's check -----------------------------------------------------------------

TVZonesMatiere::TVZonesMatiere(TVConteneur* verificateur) : TVZones(verificateur) {}

TVZonesMatiere::~TVZonesMatiere() = default;

// The two units are made on first use, linked to each other, and kept for the following checks.
// The week-A unit drives; it reaches the other through Partenaire.
TVUniteDeCalculPlacementZonalMatiere& TVZonesMatiere::UniteMatiere()
{
    if (!FMatiereA) {
        FMatiereA = std::make_unique<TVUniteDeCalculPlacementZonalMatiere>(*this, 0);
        FMatiereB = std::make_unique<TVUniteDeCalculPlacementZonalMatiere>(*this, 1);
        TVUniteDeCalculPlacementZonal::Lier(*FMatiereA, *FMatiereB);
    }
    return *FMatiereA;
}

// Returns true when everything is placed. On false a failure has been written and the units keep
// their state.
bool TVZonesMatiere::Verifier(TypeDiagnostics types, IDomaineFrequence& domaine, TypeDiagnostics& sortie)
{
    if (VerificationFixee())
        return TVZones::Verifier(types, domaine, sortie);
    TVUniteDeCalculPlacementZonalMatiere& a = UniteMatiere();
    if (a.Initialiser(types, domaine, sortie))
        return true;

    // Tells whether a pass has already changed the state prepared above. The first combination can
    // use that state as it is; the later ones need a fresh preparation.
    bool essaye = false;
    // The search over pairs of days is worthwhile only when a two-day constraint is retained, and
    // is skipped when testing again without subjects.
    if (a.Classe && a.Classe->DeuxJours && !a.Classe->Reteste) {
        int32_t etat = 0;
        OrdonnerParMatieres(a, FOrdre, etat);
        const uint8_t jours = JoursDeGrille(*this);
        // The combinations depend only on the number of days in the grid, so they are made again
        // only when it changes.
        if (!FCombinaisons || FJoursCombinaisons != jours) {
            FCombinaisons = std::make_unique<TCombi2Jours>(jours);
            FJoursCombinaisons = jours;
        }
        // Every combination with the first order; when none places everything, once more with the order the
        // next state gives (the veto of a one-subject constraint lifted, or the alternation dropped).
        for (int tour = 0; tour < 2 && !FOrdre.empty(); ++tour) {
            int32_t curseur = -1;
            while (FCombinaisons->Suivant(curseur)) {
                // Each combination starts from the state right after the preparation.
                if (essaye) {
                    // A throwaway set, so that preparing again does not write into `sortie`.
                    TypeDiagnostics memes;
                    a.Initialiser(types, domaine, memes);
                }
                essaye = true;
                a.Passe(sortie, FCombinaisons->Masque(curseur), FOrdre, true);
                // The first pass is bound to the days of the mask; this one, without mask or
                // order, tries to finish from the state it left.
                if (!a.TousPlaces())
                    a.Passe(sortie, 0, {}, false);
                if (a.TousPlaces())
                    break;
            }
            if (a.TousPlaces() || tour == 1)
                break;
            // State 0 is followed by 1 and state 1 by -1. From 0, if no pivot appears, the state
            // comes back as 0: the order would be the same, so the search stops. From 1, the state
            // -1 gives the unit's own order and comes back as 0, so the second round runs.
            const int32_t avant = etat;
            etat = etat == 0 ? 1 : -1;
            OrdonnerParMatieres(a, FOrdre, etat);
            if (etat == avant)
                break;
        }
    }
    // Covers every case in which no combination was tried, so at least one ordinary pass runs
    // before the verdict.
    if (!essaye)
        a.Passe(sortie, 0, {}, false);
    if (a.TousPlaces()) {
        a.Vider();
        return true;
    }
    // No estimate and no withdrawal: the subjects' failure stands.
    auto* verificateur = dynamic_cast<TVerificateur*>(Proprietaire);
    // `seul` owns the failure only when there is no verifier, and then frees it on return; with a
    // verifier the failure is created for it and is not deleted here.
    std::unique_ptr<TVEchec> seul;
    TVEchec* echec = verificateur ? new TVEchec(verificateur, sortie) : (seul = std::make_unique<TVEchec>(nullptr, sortie)).get();
    // The unit fills in its part first, then the zone set adds what concerns the domain.
    a.RemplirEchec(*echec);
    RemplirEchec(domaine, *echec);
    return false;
}
