/*
 * Builds and tests the resources of a timetable check: a teacher, class or room with its courses,
 * week groups, limits and yearly occupancy. Preparer cuts the year into week groups, walks the
 * course tables to create the course objects, then loads occupancy and constraint values; Tester
 * goes through the groups and stops at the first one that fails. The services and team variants
 * attach secondary resources (the classes of a teacher, the teachers of a class), merge their lost
 * places, and re-test a failing group without them to see whether they cause the failure.
 * CurseurDomaine, Reteste and Associees carry the state between these steps, and Liberer resets
 * it.
 */
#include "coherence/Ressources.h"

#include "coherence/ClasseMatiere.h"

#include "coherence/DomainesSemaines.h"
#include "coherence/Zones.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/containers/Tas.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/Salles.h"
#include "model/records/TauxOccupation.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cstddef>

// The week choice counts only when the period is not SemaineAB: a weekly course with choice 1 is
// still ToutesSemaines. Any choice other than 1 or 2, such as 0 or 3, gives QuinzaineLibre.
uint8_t ClasseFrequenceCours(uint8_t periode, uint8_t choixSemaine)
{
    if (periode == PeriodeCours::SemaineAB)
        return ClasseFrequence::ToutesSemaines;
    if (choixSemaine == 1)
        return ClasseFrequence::SemaineA;
    if (choixSemaine == 2)
        return ClasseFrequence::SemaineB;
    return ClasseFrequence::QuinzaineLibre;
}

// ---- Courses -------------------------------------------------------------------------------------

TVCours::TVCours(TVRessourceXi* ressource, const TCours& cours, uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                 uint32_t poids, uint32_t partie)
    : TVElementDeRessource(ressource, GenreElement::CoursRessource), Numero(numero), Duree(cours.Duree),
      Periode(cours.Periode), ChoixSemaine(cours.ChoixSemaine), Poids(std::max<uint32_t>(poids, 1)), Semaines(semaines),
      Partie(partie)
{
    // Marks the frequency on the resource, where UneFrequencePresente later looks before a group
    // is built. This is why Preparer clears Frequences before it creates the courses and not
    // after. A course may also exist without a resource.
    if (ressource)
        ressource->MarquerFrequence(ClasseFrequence(), true);
}

// Sort rank by how tightly the weeks are fixed: 4 for weekly, 3 for choice 1, 2 for other choices
// and 1 for choice 3. Note that choice 3 ranks below choice 0, although ClasseFrequenceCours puts
// both in the same class.
uint8_t TVCours::RangTri() const
{
    if (Periode == PeriodeCours::SemaineAB)
        return 4;
    if (ChoixSemaine == 3)
        return 1;
    return ChoixSemaine == 1 ? 3 : 2;
}

// True when the smallest capacity is a real number below the duration: capacity 4 with duration 6
// gives true, with duration 4 false. Capacities of 0 and SansLimite mean there is nothing to
// compare with, so the answer is then false.
bool TVCours::DepasseLaPlusCourte(const TVZones& zones, uint32_t duree)
{
    const uint32_t m = zones.PlusPetiteCapacite0;
    return m != 0 && m != SansLimite && m < duree;
}

// Compares by rank first, then by duration. Bit 0x20 of the options chooses whether the weighted
// or the plain duration decides, and the other one breaks the tie, so two courses compare equal
// only when rank and both durations agree. The cast requires that the other element is a TVCours
// too.
int32_t TVCours::Comparer(const TVElementDe& autre, const TVParamTri*, uint8_t options) const
{
    const auto& o = static_cast<const TVCours&>(autre);
    int32_t r = ComparerDecroissant(RangTri(), o.RangTri());
    if (r != 0)
        return r;
    const bool pondere = (options & 0x20) != 0;
    r = ComparerDecroissant(DureePonderee(pondere), o.DureePonderee(pondere));
    return r != 0 ? r : ComparerDecroissant(DureePonderee(!pondere), o.DureePonderee(!pondere));
}

// Walks the teachers of the course over the given weeks and fills two sorted lists: the teacher
// numbers and, when avecMatieres is set, the pairs of teacher and subject. The walk moves the
// current records of the tables, so the caller must pass a copy of the course, not a reference
// into the table.
TVCoursAvecProfsEquipe::TVCoursAvecProfsEquipe(TVRessourceXi* ressource, const TCours& cours, uint32_t numero,
                                               const TypeDomaineHebdomadaire& semaines, uint32_t poids, uint32_t partie,
                                               bool avecMatieres)
    : TVCours(ressource, cours, numero, semaines, poids, partie)
{
    // One reference captured, so that the walk's routine is not allocated for each course.
    const struct {
        TVCoursAvecProfsEquipe* Cours;
        const TCours& Enregistrement;
        bool AvecMatieres;
        uint8_t Genre;
        // The number that goes with Genre: the part when the course is attended through a part,
        // otherwise the class itself, or 0 without a resource. The two must change together, since
        // DansPart receives them as a pair.
        uint32_t Classe;
        uint32_t SansNom;
        const std::function<bool(uint32_t, uint8_t, uint32_t)>& DansPart;
    } v{this,
        cours,
        avecMatieres,
        partie ? GenreVerif::PartieDeClasse : GenreVerif::Classe,
        partie ? partie : (ressource ? ressource->Numero : 0),
        avecMatieres ? MatiereSansNom() : 0,
        CrochetsDesPoids().DansPartDuProfesseur};
    // Teachers of one occurrence only: the not-designated teacher stands for many.
    auto ajouter = [&v](const TVisiteRessource&) -> int32_t {
        const auto* p = cadre::Article<TProfesseur>(TableProfesseur);
        if (!p || p->NombreDOccurences != 1)
            return 0;
        const uint32_t professeur = XiNumeroCourant(cadre::Handle(TableProfesseur));
        // The teacher is recorded before the subject filters below, so one whose share does not
        // hold the class still belongs to Professeurs but gets no entry in MatieresDesProfesseurs.
        v.Cours->Professeurs.AjouterTrie(professeur);
        // The walk makes the teacher's relation current: it carries the subject the teacher teaches.
        const TRelationCoursRessource* r = v.AvecMatieres ? RelationCoursRessourceCourante() : nullptr;
        if (!r)
            return 0;
        // Without precisions every teacher's share holds the class.
        if (v.DansPart && !v.DansPart(RelationCourante(), v.Genre, v.Classe))
            return 0;
        // A son course teaches its own subject, as the class-subject relations count it.
        const TCours& c = v.Enregistrement;
        // The relation's subject wins when it is set and is not the unnamed one. With relation
        // subject 7 and course subject 3, an ordinary course gives 7 and a son course gives 3.
        const bool propre = r->Matiere != v.SansNom && r->Matiere != 0 && c.Parente != ParenteCours::Fils;
        const uint32_t matiere = propre ? r->Matiere : c.Matiere; // a copy: the records are packed
        v.Cours->MatieresDesProfesseurs.emplace_back(professeur, matiere);
        return 0;
    };
    ParcourirRessourcesDeGenreDuCours(numero, GenreVerif::Professeur, ajouter, semaines, false, false, nullptr);
    // The walk can reach one teacher several times. Sorting brings equal pairs together, which
    // unique needs in order to drop them; a teacher with two different subjects keeps both pairs.
    std::sort(MatieresDesProfesseurs.begin(), MatieresDesProfesseurs.end());
    MatieresDesProfesseurs.erase(std::unique(MatieresDesProfesseurs.begin(), MatieresDesProfesseurs.end()),
                                 MatieresDesProfesseurs.end());
}

// Collects the numbers of the classes that attend the course in these weeks. Weight 1 and part 0
// are fixed here because the course is seen from the teacher's side.
TVCoursAvecClassesService::TVCoursAvecClassesService(TVRessourceXi* ressource, const TCours& cours, uint32_t numero,
                                                     const TypeDomaineHebdomadaire& semaines)
    : TVCours(ressource, cours, numero, semaines, 1, 0)
{
    ParcourirClassesDuCours(
        numero,
        [&] {
            Classes.push_back(XiNumeroCourant(cadre::Handle(TableClasse)));
            return false;
        },
        semaines);
    // The list must stay sorted: AClasse looks it up with a binary search. A class met more than
    // once is kept once, so Preparer does not see it twice for the same course.
    std::sort(Classes.begin(), Classes.end());
    Classes.erase(std::unique(Classes.begin(), Classes.end()), Classes.end());
}

bool TVCoursAvecClassesService::AClasse(uint32_t classe) const
{
    return std::binary_search(Classes.begin(), Classes.end(), classe);
}

// ---- Constraint values ---------------------------------------------------------------------------

TContraintesRessource LireContraintesRessource(uint8_t genre, uint32_t numero)
{
    // The first three slots hold the kind, the number and the occurrence count, and the limits
    // follow at the ValeurContrainte indexes. Slots that are not filled stay 0. For a teacher or
    // class the whole array is replaced below, so a missing record gives zeros even in the first
    // three slots.
    TContraintesRessource v{};
    v[0] = genre;
    v[1] = numero;
    v[2] = 1;
    namespace V = ValeurContrainte;
    if (genre == GenreVerif::Professeur) {
        v = cadre::SurArticle(TableProfesseur, numero, TContraintesRessource{}, [&](void* a) {
            const auto* p = static_cast<const TProfesseur*>(a);
            TContraintesRessource r{genre, numero, 1};
            r[V::DemiJourneeParJour] = p->TravailEnDemiJournee;
            r[V::MaxJour] = p->MaxHeuresParJour;
            r[V::MaxMatin] = p->MaxHeuresMatin;
            r[V::MaxApresMidi] = p->MaxHeuresApresMidi;
            r[V::MaxMatins] = p->MaxMatinsTravailles;
            r[V::MaxApresMidis] = p->MaxApresMidisTravailles;
            r[V::JoursLibres] = p->JoursLibresGarantis;
            r[V::DemiJourneesLibres] = p->DemiJoursLibresGarantis;
            r[V::NombreMatinsEcourtes] = p->NombreMatinsEcourtes;
            r[V::PlaceMatinsEcourtes] = p->HeureMatinsEcourtes;
            r[V::NombreApresMidisEcourtes] = p->NombreApresMidisEcourtes;
            r[V::PlaceApresMidisEcourtes] = p->HeureApresMidisEcourtes;
            return r;
        });
    } else if (genre == GenreVerif::Classe) {
        // A class has no guaranteed free days or half-days: those two slots stay 0, and
        // LireLimitePropre reads them for teachers only.
        v = cadre::SurArticle(TableClasse, numero, TContraintesRessource{}, [&](void* a) {
            const auto* c = static_cast<const TClasse*>(a);
            TContraintesRessource r{genre, numero, 1};
            r[V::DemiJourneeParJour] = c->TravailEnDemiJournee;
            r[V::MaxJour] = c->MaxHeuresParJour;
            r[V::MaxMatin] = c->MaxHeuresMatin;
            r[V::MaxApresMidi] = c->MaxHeuresApresMidi;
            r[V::MaxMatins] = c->MaxMatinsTravailles;
            r[V::MaxApresMidis] = c->MaxApresMidisTravailles;
            r[V::NombreMatinsEcourtes] = c->NombreJoursEcourtesMatin;
            r[V::PlaceMatinsEcourtes] = c->PasJoursEcourtesMatin;
            r[V::NombreApresMidisEcourtes] = c->NombreJoursEcourtesApresMidi;
            r[V::PlaceApresMidisEcourtes] = c->PasJoursEcourtesApresMidi;
            return r;
        });
    } else if (genre == GenreVerif::Salle) {
        // For a room just the occurrence count is read; a missing record gives 0 here, while
        // CreerRessource falls back to 1.
        v[2] = cadre::SurArticle(TableSalle, numero, 0u, [](void* a) { return static_cast<const TSalle*>(a)->NombreDOccurences; });
    }
    return v;
}

// ---- Resource ------------------------------------------------------------------------------------

TVRessourceXi::TVRessourceXi(TVerificateur* verificateur, uint8_t genre, uint32_t numero, uint32_t occurrences)
    : TVRessource(verificateur, genre, numero, occurrences)
{
}

TVRessourceXi::~TVRessourceXi()
{
    // The week domains point at the courses: they go first.
    DomainesPool.Vider();
    CoursPool.Vider();
}

// Gives the pool that owns elements of this kind, or null for a kind that the resource does not
// keep.
TVListe* TVRessourceXi::ListeDuGenre(uint8_t genre)
{
    if (genre == GenreElement::CoursRessource)
        return &CoursPool;
    if (genre == GenreElement::DomaineRessource)
        return &DomainesPool;
    return nullptr;
}

namespace {
// Packs a count and a place into one number, the count in the ten-thousands: 2 and 5 give 20005.
// If either is 0 the result is 0, meaning no limit. While the place stays below 10000, comparing
// two packed values compares the counts first, which the services check relies on when it takes
// the larger. The product is taken in 64 bits so that it cannot wrap to 0.
uint32_t Paquet(uint32_t a, uint32_t b) { return uint64_t(a) * b != 0 ? b + a * 10000 : 0; }
} // namespace

// Answers from the resource's own constraint values. The result says whether the kind of limit is
// known at all, and actif whether a limit is really set, so a known kind without a limit returns
// true with actif false. Contraintes must have been loaded first. A break in the first switch
// falls through to the default answers at the end.
bool TVRessourceXi::LireLimitePropre(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif)
{
    namespace V = ValeurContrainte;
    const bool prof = GenreRessource == GenreVerif::Professeur, classe = GenreRessource == GenreVerif::Classe;
    // Stores the value and derives actif from it: aucune is the value that means no limit,
    // SansLimite for maxima and 0 for guarantees.
    auto donner = [&](uint32_t valeur, uint32_t aucune) {
        limite = valeur;
        actif = valeur != aucune;
        return true;
    };
    if (prof || classe) {
        switch (genre) {
        case 4:
        case 5:
        case 6: {
            // For these kinds the kind number is also the slot index. An unset maximum is stored
            // as 0 and must become SansLimite, otherwise it would forbid all work.
            const uint32_t v = Contraintes[size_t(genre)]; // V4 to V6
            return donner(v == 0 ? SansLimite : v, SansLimite);
        }
        case 12:
            if (prof && sousGenre == SousType::DemiJourneesLibres)
                return donner(Contraintes[V::DemiJourneesLibres], 0);
            if (prof && sousGenre == SousType::JoursLibres)
                return donner(Contraintes[V::JoursLibres], 0);
            break;
        case 13:
            if (sousGenre == SousType::MatinsTravailles || sousGenre == SousType::ApresMidisTravailles) {
                // Values below 8 are real limits, 0 included; 8 and above mean no limit. So 3
                // gives an active limit of 3, and 8 gives SansLimite with actif false.
                const uint32_t v = Contraintes[sousGenre == SousType::MatinsTravailles ? V::MaxMatins : V::MaxApresMidis];
                return donner(v < 8 ? v : SansLimite, SansLimite);
            }
            if (sousGenre == SousType::UneDemiJourneeParJour)
                return donner(Contraintes[V::DemiJourneeParJour], 0);
            break;
        case 33:
        case 34:
        case 35:
            // These limits are not held by the class record values: the checker answers them for a
            // class, and other resources get the inactive default below.
            if (classe)
                return Verificateur().LireLimite(genre, sousGenre, limite, actif);
            break;
        case 54:
            if (sousGenre == SousType::MatinsEcourtes)
                return donner(Paquet(Contraintes[V::NombreMatinsEcourtes], Contraintes[V::PlaceMatinsEcourtes]), 0);
            if (sousGenre == SousType::ApresMidisEcourtes)
                return donner(Paquet(Contraintes[V::NombreApresMidisEcourtes], Contraintes[V::PlaceApresMidisEcourtes]), 0);
            break;
        default:
            break;
        }
    }
    // What a resource without a limit of that kind answers.
    actif = false;
    switch (genre) {
    case 4: case 5: case 6: case 8: case 9: case 10: case 33: case 34: case 35: case 36:
        limite = SansLimite;
        return true;
    case 12:
    case 13:
        // The neutral value depends on the sense of the limit: sub-types 9 and 10 get SansLimite,
        // the others 0.
        limite = sousGenre == 9 || sousGenre == 10 ? SansLimite : 0;
        return true;
    case 54:
        limite = 0;
        return true;
    default:
        limite = SansLimite;
        return false;
    }
}

// A plain resource answers with its own limits. TVProfesseurAvecService replaces this to merge in
// the limits of the current class, and calls LireLimitePropre for its own share.
bool TVRessourceXi::LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif)
{
    return LireLimitePropre(genre, sousGenre, limite, actif);
}

// An existing object is emptied and used again, so places from an earlier set of weeks do not
// remain when the unavailabilities are filled in.
void TVRessourceXi::CreerOccupationAnnuelle(const TypeDomaineHebdomadaire& semaines)
{
    if (!Annuel)
        Annuel = std::make_unique<TVokAnnuelRessource>(false);
    else
        Annuel->Vider(-1);
    Annuel->RemplirDisponibilites(GenreRessource, Numero, semaines);
}

// Without a yearly occupancy the pair is zeroed rather than left alone: callers pass working
// buffers that may still hold the places of another resource. The lines keep their size.
void TVRessourceXi::OccupationAnnuelleSurSemaines(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines) const
{
    if (Annuel)
        Annuel->ExtrairePaire(paire, semaines);
    else
        for (auto& ligne : paire)
            std::fill(ligne.begin(), ligne.end(), 0u);
}

// Returns false when there is nothing to check: no record, no week in the groups, or no course.
// The order matters: the groups give Semaines, Semaines limits the course walk and the yearly
// occupancy, and LireLimite needs the constraints loaded at the end. Liberer comes first so that
// the same object can be prepared again.
bool TVRessourceXi::Preparer()
{
    Liberer();
    const bool existe = GenreRessource == GenreVerif::Professeur ? cadre::SurArticle(TableProfesseur, Numero, false, [](void*) { return true; })
                        : GenreRessource == GenreVerif::Classe   ? cadre::SurArticle(TableClasse, Numero, false, [](void*) { return true; })
                                                                 : cadre::SurArticle(TableSalle, Numero, false, [](void*) { return true; });
    if (!existe)
        return false;
    ConstruireGroupesSemaines();
    Semaines = TypeDomaineHebdomadaire::Vide();
    // Semaines is the union of the groups; groups covering weeks 1 to 9 and 10 to 20 give 1 to 20.
    for (TVElementDe* e : DomainesPool.Elements)
        Semaines = Semaines | static_cast<TVTypeDomaine*>(e)->Semaines;
    if (Semaines.EstVide())
        return false;
    Frequences.fill(0);
    ConstruireCours(Semaines);
    if (CoursPool.Nombre() == 0) {
        DomainesPool.Vider();
        return false;
    }
    CreerOccupationAnnuelle(Semaines);
    Contraintes = LireContraintesRessource(GenreRessource, Numero);
    return true;
}

// Courses attended directly are added with part 0. For a class, the courses of its parts follow,
// with the part number kept so that the weight can be read for that part. The walk makes the
// course and its relation current, and AjouterCours reads them from there.
void TVRessourceXi::ConstruireCours(const TypeDomaineHebdomadaire& semaines)
{
    ParcourirCoursDeRessourceParStatuts(GenreRessource, Numero, TousStatutsCours, semaines, {}, [this] {
        AjouterCours(0);
        return 0;
    });
    if (GenreRessource != GenreVerif::Classe)
        return;
    for (uint32_t partie : PartiesDeLaClasse(Numero))
        ParcourirCoursDeRessourceParStatuts(GenreVerif::PartieDeClasse, partie, TousStatutsCours, semaines, {}, [&] {
            AjouterCours(partie);
            return 0;
        });
}

namespace {

// The weight of the current course for a class attending it directly or through a part.
uint32_t PoidsPourClasse(uint8_t genre, uint32_t classe, uint32_t partie, uint32_t cours)
{
    if (genre != GenreVerif::Classe)
        return 1;
    const uint32_t p = partie ? PoidsDuCoursPourClasse(GenreVerif::PartieDeClasse, partie, cours, false)
                              : PoidsDuCoursPourClasse(GenreVerif::Classe, classe, cours, false);
    // A weight of 0 counts as 1, so a course that is attended never weighs nothing.
    return p < 2 ? 1 : p;
}

} // namespace

// Works on the current course and relation, so it is usable only inside a course walk. Father
// courses are skipped. The weeks come from the relation, not from the course. The new object is
// not kept here: it is reached afterwards through CoursPool.
void TVRessourceXi::AjouterCours(uint32_t partie)
{
    const TCours* c = TableCoursCourante();
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!c || !r || c->Parente == ParenteCours::Pere)
        return;
    const uint32_t numero = r->Cours;
    new TVCours(this, *c, numero, r->DomaineRelation, PoidsPourClasse(GenreRessource, Numero, partie, numero), partie);
}

namespace {

// The first week and the week after the last of each period of a calendar (none: the whole year).
void BornesDuCalendrier(uint32_t calendrier, std::vector<int32_t>& bornes)
{
    bool une = false;
    if (calendrier != 0)
        ParcourirPeriodes(IndexPeriodeDomaine, [&]() -> int32_t {
            if (!PeriodeCouranteDansCalendrier(calendrier))
                return 0;
            const TypeDomaineHebdomadaire s = DomaineSemainesPeriode(PeriodeCourante());
            const int32_t premiere = TMethodesDomaine::PremiereSemaine(s);
            if (premiere > 0) {
                bornes.push_back(premiere);
                bornes.push_back(TMethodesDomaine::DerniereSemaine(s) + 1);
                une = true;
            }
            return 0;
        }, true);
    if (!une) {
        bornes.push_back(1);
        bornes.push_back(53);
    }
}

} // namespace

// Turns each pair of neighbouring bounds into a group. Bounds 1, 10, 21 and 31 give weeks 1 to 9,
// 10 to 20 and 21 to 30. The bounds must be sorted and without duplicates. The weeks are cut to
// the school year and empty groups are dropped. A gap between two periods lies between two bounds
// as well, so it also becomes a group.
void TVRessourceXi::GroupesDesBornes(const std::vector<int32_t>& bornes)
{
    const TypeDomaineHebdomadaire annee = InfosBase(Verificateur().NumeroBase).SemainesAnnee;
    for (size_t i = 0; i + 1 < bornes.size(); ++i) {
        const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::DeA(bornes[i], bornes[i + 1] - 1) & annee;
        if (!s.EstVide())
            new TVTypeDomaine(this, s);
    }
}

// Cuts the year wherever a period of one of the calendars starts or ends, so that inside a group
// no calendar changes period. Periods over weeks 1 to 20 and 10 to 30 give the bounds 1, 10, 21
// and 31. All weeks are walked because Semaines is computed from these groups later.
void TVRessourceXi::ConstruireGroupesSemaines()
{
    // The calendars of the courses that are not sons, each taken once.
    std::vector<uint32_t> calendriers;
    auto noter = [&]() -> int32_t {
        const TCours* c = TableCoursCourante();
        // Father courses count here although AjouterCours skips them. Calendar 0 is noted too and
        // stands for the whole year.
        if (c && c->Parente != ParenteCours::Fils)
            calendriers.push_back(uint32_t{c->Calendrier});
        return 0;
    };
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    ParcourirCoursDeRessourceParStatuts(GenreRessource, Numero, TousStatutsCours, toutes, {}, noter);
    if (GenreRessource == GenreVerif::Classe)
        for (uint32_t partie : PartiesDeLaClasse(Numero))
            ParcourirCoursDeRessourceParStatuts(GenreVerif::PartieDeClasse, partie, TousStatutsCours, toutes, {}, noter);
    std::sort(calendriers.begin(), calendriers.end());
    calendriers.erase(std::unique(calendriers.begin(), calendriers.end()), calendriers.end());

    std::vector<int32_t> bornes;
    for (uint32_t calendrier : calendriers)
        BornesDuCalendrier(calendrier, bornes);
    std::sort(bornes.begin(), bornes.end());
    bornes.erase(std::unique(bornes.begin(), bornes.end()), bornes.end());
    GroupesDesBornes(bornes);
}

// A class follows its own calendar instead of those of its courses: each period, cut to the school
// year, becomes one group as it is. Nothing is split at the bounds, so periods that overlap give
// groups that overlap.
void TVClasse::ConstruireGroupesSemaines()
{
    const uint32_t calendrier = cadre::SurArticle(TableClasse, Numero, 0u, [](void* a) { return static_cast<const TClasse*>(a)->Calendrier; });
    const TypeDomaineHebdomadaire annee = InfosBase(Verificateur().NumeroBase).SemainesAnnee;
    std::vector<TypeDomaineHebdomadaire> periodes;
    if (calendrier != 0)
        ParcourirPeriodes(IndexPeriodeDomaine, [&]() -> int32_t {
            if (PeriodeCouranteDansCalendrier(calendrier) && !EstPeriodeCouranteAnneeComplete())
                periodes.push_back(DomaineSemainesPeriode(PeriodeCourante()));
            return 0;
        }, true);
    // The full year stands alone only when the calendar has no other period (or there is no calendar).
    if (periodes.empty())
        periodes.push_back(TypeDomaineHebdomadaire::Toutes());
    for (const TypeDomaineHebdomadaire& p : periodes) {
        const TypeDomaineHebdomadaire s = p & annee;
        if (!s.EstVide())
            new TVTypeDomaine(this, s);
    }
}

// On failure it returns at once without resetting the group, and CurseurDomaine stays on it: that
// is the index RemplirEchec writes into the failure. Groups that pass, or that cannot be built,
// are reset before the next one.
bool TVRessourceXi::TesterDomaines(bool avecRetest)
{
    TVElementDe* e = nullptr;
    while (ElementSuivant(GenreElement::DomaineRessource, CurseurDomaine, e)) {
        auto& domaine = *static_cast<TVTypeDomaine*>(e);
        if (UneFrequencePresente() && domaine.Construire() && !domaine.Verifier()) {
            // In the team check the group fails only when the class alone passes.
            if (!avecRetest || RetesterGroupe(domaine))
                return false;
        }
        domaine.Reinitialiser();
    }
    return true;
}

bool TVRessourceXi::Tester() { return TesterDomaines(false); }

// The week groups go before the courses they point at. The cursor returns to -1, before the first
// group, so the next test starts from the beginning.
void TVRessourceXi::Liberer()
{
    DomainesPool.Vider();
    CoursPool.Vider();
    CurseurDomaine = -1;
    Annuel.reset();
}

void TVRessourceXi::RemplirEchec(TVEchec& echec)
{
    echec.IndiceDomaine = CurseurDomaine;
    TVRessource::RemplirEchec(echec);
}

// Repeats the failed diagnostics on the resource alone. True means that it passes alone, so the
// associated resources cause the failure and it stands. False means that it fails by itself: the
// recorded failures are dropped and the group is not held against the association. Without a
// recorded failure or a current frequency domain the failure is kept.
bool TVRessourceXi::RetesterGroupe(TVTypeDomaine& domaine)
{
    TVerificateur& v = Verificateur();
    TVEchec* echec = v.DernierEchec();
    TVTypeFrequenceDomaine* e = domaine.DomaineFrequenceCourant();
    if (!echec || !e)
        return true;
    TVZones& zones = v.ZonesCourantes();
    // Copied before the re-test, so the same diagnostics are run whatever happens to the recorded
    // failure.
    const TypeDiagnostics types = echec->Types;
    bool resultat = false;
    // While this is set, AjouterOccupationsAssociees merges no lost places and the services check
    // reads no class limits. The domain must be built again afterwards for that to take effect.
    Reteste = true;
    try {
        e->Construire();
        zones.Preparer(*e);
        TypeDiagnostics appliques;
        resultat = zones.Verifier(types, *e, appliques);
    } catch (...) {
        // A re-test that breaks tells nothing about the group: the run reports the error.
        Reteste = false;
        throw;
    }
    Reteste = false;
    // With Reteste cleared, a second build brings the associated occupancies back, so the zones
    // once more match the state in which the group failed.
    e->Construire();
    zones.Preparer(*e);
    if (!resultat)
        v.ViderEchecs();
    return resultat;
}

// A plain resource has nothing associated, so it adds no lost place; the services and team
// variants do their merging in this hook.
void TVRessourceXi::AjouterOccupationsAssociees(TOccupationAB&, const TypeDomaineHebdomadaire&, TVTypeFrequenceDomaine&) {}

// By default each course takes part. The services check narrows this to the courses of the current
// class.
bool TVRessourceXi::CoursRetenu(const TVCours&) { return true; }

void TVRessourceXi::PreparerListeCours(TVListe&) {}

void TVRessourceXi::TerminerListeCours(TVListe&) {}

// Computed over the school year at the first call and kept; a change in the data shows only once
// TauxEnAttente is set again.
int32_t TVRessourceXi::TauxOccupation()
{
    if (TauxEnAttente) {
        Taux = TauxOccupationRessource(GenreRessource, Numero, 0, InfosBase(Verificateur().NumeroBase).SemainesAnnee);
        TauxEnAttente = false;
    }
    return Taux;
}

// Indexed by number: a null pointer is ignored and a second resource with the same number replaces
// the first. The map holds plain pointers, which is why the variants clear it together with the
// checker's secondary resources.
void TVRessourceXi::AjouterRessourceAssociee(TVRessourceXi* ressource)
{
    if (ressource)
        Associees[ressource->Numero] = ressource;
}

TVRessourceXi* TVRessourceXi::RessourceAssociee(uint32_t numero) const
{
    auto it = Associees.find(numero);
    return it == Associees.end() ? nullptr : it->second;
}

// ---- Merging occupancies -------------------------------------------------------------------------

void AjouterPertes(const TOccupationAB& source, TOccupationAB& cible)
{
    for (size_t w = 0; w < 2; ++w)
        for (size_t p = 0; p < cible[w].size() && p < source[w].size(); ++p)
            if (EstCasePerdue(source[w][p]))
                cible[w][p] |= CasePerdue;
}

// Keeps the places lost to all the resources at once: if one loses places 3 and 5 and another 5
// and 8, only 5 is marked in the target. The two buffers are overwritten. An empty list adds
// nothing.
void AjouterPertesCommunes(const std::vector<TVRessourceXi*>& ressources, const TypeDomaineHebdomadaire& semaines,
                           TOccupationAB& travail, TOccupationAB& une, TOccupationAB& cible)
{
    if (ressources.empty())
        return;
    ressources.front()->OccupationAnnuelleSurSemaines(travail, semaines);
    for (size_t i = 1; i < ressources.size(); ++i) {
        ressources[i]->OccupationAnnuelleSurSemaines(une, semaines);
        for (size_t w = 0; w < 2; ++w)
            for (size_t p = 0; p < travail[w].size() && p < une[w].size(); ++p)
                if (!EstCasePerdue(une[w][p]))
                    travail[w][p] = 0;
    }
    AjouterPertes(travail, cible);
}

// ---- Services check ------------------------------------------------------------------------------

TVClasseDeService* TVProfesseurAvecService::ClasseCourante() const
{
    return dynamic_cast<TVClasseDeService*>(Verificateur().RessourceSecondaire());
}

void TVProfesseurAvecService::AjouterCours(uint32_t partie)
{
    (void)partie;
    const TCours* c = TableCoursCourante();
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!c || !r || c->Parente == ParenteCours::Pere)
        return;
    // Creates courses that know their classes. Preparer and CoursRetenu depend on this type, so
    // every course of this resource has to be made here.
    new TVCoursAvecClassesService(this, *c, r->Cours, r->DomaineRelation);
}

// Makes one secondary class for each distinct class met in the teacher's courses. The base
// preparation must come first, as it gives both the courses and the weeks used here. The classes
// do not go through their own Preparer, so their constraints and yearly occupancy are loaded by
// hand.
bool TVProfesseurAvecService::Preparer()
{
    if (!TVProfesseur::Preparer())
        return false;
    TVerificateur& v = Verificateur();
    for (TVElementDe* e : CoursPool.Elements)
        for (uint32_t classe : static_cast<TVCoursAvecClassesService*>(e)->Classes) {
            if (RessourceAssociee(classe))
                continue;
            auto* c = new TVClasseDeService(&v, classe, Numero);
            c->Contraintes = LireContraintesRessource(GenreVerif::Classe, classe);
            c->CreerOccupationAnnuelle(Semaines);
            AjouterRessourceAssociee(c);
        }
    return true;
}

// Tests every group once per associated class. The class selected in the checker decides which
// courses are kept and which limits and lost places are merged. On failure the class and the
// cursor stay where they are, so that RemplirEchec can name them; after success both the groups
// and the selection are reset. With no class the result is true.
bool TVProfesseurAvecService::Tester()
{
    TVerificateur& v = Verificateur();
    v.OublierRessourceSecondaire();
    bool premiere = true;
    bool resultat = true;
    FConstruits.assign(size_t(DomainesPool.Nombre()), 0);
    while (resultat && v.RessourceSecondaireSuivante()) {
        // The cursor is shared with the ordinary test, so it has to be set back for each class or
        // later classes would see no group.
        CurseurDomaine = -1;
        TVElementDe* e = nullptr;
        while (ElementSuivant(GenreElement::DomaineRessource, CurseurDomaine, e)) {
            auto& domaine = *static_cast<TVTypeDomaine*>(e);
            // The week domains are built for the first class; each class rebuilds the courses it shares.
            if (premiere)
                FConstruits[size_t(CurseurDomaine)] = UneFrequencePresente() && domaine.Construire();
            // A failure counts only if the teacher passes without the class; otherwise it is the
            // teacher's own and the loop goes on.
            if (FConstruits[size_t(CurseurDomaine)] && !domaine.Verifier() && RetesterGroupe(domaine)) {
                resultat = false;
                break;
            }
        }
        premiere = false;
    }
    if (resultat) {
        for (TVElementDe* e : DomainesPool.Elements)
            static_cast<TVTypeDomaine*>(e)->Reinitialiser();
        v.OublierRessourceSecondaire();
    }
    return resultat;
}

// The checker's secondary resources are emptied first and the map right after, since its pointers
// no longer lead to usable objects.
void TVProfesseurAvecService::Liberer()
{
    TVProfesseur::Liberer();
    if (!Associees.empty())
        Verificateur().ViderRessourcesSecondaires();
    Associees.clear();
}

// Keeps the courses attended by the current class. With no current class, no course is kept.
bool TVProfesseurAvecService::CoursRetenu(const TVCours& cours)
{
    const auto* c = dynamic_cast<const TVCoursAvecClassesService*>(&cours);
    const TVClasseDeService* classe = ClasseCourante();
    return c && classe && c->AClasse(classe->Numero);
}

// Places lost to the class become lost to the teacher too, since a shared course needs both. In a
// re-test the pair is left with the teacher's own occupancy.
void TVProfesseurAvecService::AjouterOccupationsAssociees(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines,
                                                          TVTypeFrequenceDomaine& domaine)
{
    TVClasseDeService* classe = ClasseCourante();
    if (Reteste || !classe)
        return;
    TOccupationAB& travail = domaine.Occupation(2); // filled again after the list hooks
    classe->OccupationAnnuelleSurSemaines(travail, semaines);
    AjouterPertes(travail, paire);
}

// Merges the teacher's limit with that of the current class and keeps the stricter one. This
// applies to kinds 4 to 6, 13 and 54; other kinds, and a re-test, use the teacher's limit alone.
bool TVProfesseurAvecService::LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif)
{
    const bool r = LireLimitePropre(genre, sousGenre, limite, actif);
    const bool partage = (genre >= 4 && genre <= 6) || genre == 13 || genre == 54;
    TVClasseDeService* classe = partage && !Reteste ? ClasseCourante() : nullptr;
    if (!classe)
        return r;
    uint32_t valeur = 0;
    bool active = false;
    classe->LireLimite(genre, sousGenre, valeur, active);
    // Without a limit of its own the teacher takes that of the class, whether active or not.
    if (!actif) {
        limite = valeur;
        actif = active;
    } else if (active) {
        // The stricter value is usually the smaller: maxima of 6 and 5 give 5. For the one
        // half-day per day rule and the packed values of kind 54 it is the larger: 20005 and 30001
        // give 30001.
        const bool plusGrande = (genre == 13 && sousGenre == SousType::UneDemiJourneeParJour) || genre == 54;
        limite = plusGrande ? std::max(limite, valeur) : std::min(limite, valeur);
    }
    return r || active;
}

// Adds the class that was selected when the group failed; the base part then adds the group index.
void TVProfesseurAvecService::RemplirEchec(TVEchec& echec)
{
    if (TVClasseDeService* classe = ClasseCourante()) {
        echec.GenreAssocie = GenreVerif::Classe;
        echec.Listes[2].Ajouter(classe->Numero);
    }
    TVProfesseur::RemplirEchec(echec);
}

// ---- Team check ----------------------------------------------------------------------------------

void TVClasseAvecEquipe::AjouterCours(uint32_t partie)
{
    const TCours* c = TableCoursCourante();
    const TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (!c || !r || c->Parente == ParenteCours::Pere)
        return;
    // The number and the weeks are copied along with the course, because the teacher walk makes
    // other relations current.
    const uint32_t numero = r->Cours;
    const TCours copie = *c; // the team walk moves the course table
    const TypeDomaineHebdomadaire semaines = r->DomaineRelation;
    new TVCoursAvecProfsEquipe(this, copie, numero, semaines, PoidsPourClasse(GenreRessource, Numero, partie, numero), partie);
}

// Makes one secondary teacher for each distinct teacher of the courses. The index lists start at
// 1. Only the yearly occupancy is loaded, as the team check merges lost places and not the
// teachers' limits.
bool TVClasseAvecEquipe::Preparer()
{
    if (!TVClasse::Preparer())
        return false;
    TVerificateur& v = Verificateur();
    for (TVElementDe* e : CoursPool.Elements) {
        const TTableauIndices& profs = static_cast<TVCoursAvecProfsEquipe*>(e)->Professeurs;
        for (int32_t i = 1; i <= profs.NombreElements; ++i) {
            const uint32_t prof = profs.Element(i);
            if (RessourceAssociee(prof))
                continue;
            auto* p = new TVProfesseurDEquipe(&v, prof);
            p->Classe = Numero;
            p->CreerOccupationAnnuelle(Semaines);
            AjouterRessourceAssociee(p);
        }
    }
    return true;
}

// With the re-test on, a group that the class already fails without its teachers is not reported
// by the team check.
bool TVClasseAvecEquipe::Tester() { return TesterDomaines(true); }

void TVClasseAvecEquipe::Liberer()
{
    TVClasse::Liberer();
    if (!Associees.empty())
        Verificateur().ViderRessourcesSecondaires();
    Associees.clear();
    Equipe.Vider();
}

// Gathers the team from the courses of this domain, not from all courses of the class, so the
// common losses depend on the group and frequency being built. The team is collected during a
// re-test as well; just the merge is skipped.
void TVClasseAvecEquipe::AjouterOccupationsAssociees(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines,
                                                     TVTypeFrequenceDomaine& domaine)
{
    Equipe.Vider();
    FEquipe.clear();
    TVListe& liste = domaine.ListeCours(0);
    for (int32_t i = 0; i < liste.Nombre(); ++i) {
        const auto* c = dynamic_cast<const TVCoursAvecProfsEquipe*>(liste.Element(i));
        if (!c)
            continue;
        for (int32_t k = 1; k <= c->Professeurs.NombreElements; ++k) {
            TVRessourceXi* prof = RessourceAssociee(c->Professeurs.Element(k));
            // AjouterTrie tells whether the number was new, so a teacher of several courses enters
            // FEquipe once.
            if (prof && Equipe.AjouterTrie(prof->Numero))
                FEquipe.push_back(prof);
        }
    }
    // A place is lost to the team only where every teacher is unavailable.
    if (!Reteste)
        AjouterPertesCommunes(FEquipe, semaines, FTravail, FUne, paire);
}

// Equipe holds the teachers of the domain built last, so the failure lists those concerned and not
// the whole staff of the class.
void TVClasseAvecEquipe::RemplirEchec(TVEchec& echec)
{
    if (Equipe.NombreElements > 0) {
        echec.GenreAssocie = GenreVerif::Professeur;
        echec.Listes[2].Assigner(Equipe);
    }
    TVClasse::RemplirEchec(echec);
}

// ---- Creation ------------------------------------------------------------------------------------

TVRessource* CreerRessource(TVerificateur& verificateur, uint8_t genre, uint8_t mode, uint32_t numero)
{
    switch (genre) {
    case GenreVerif::Professeur:
        if (mode == ModeVerification::ProfesseursAvecServices)
            return new TVProfesseurAvecService(&verificateur, numero);
        return new TVProfesseur(&verificateur, numero);
    case GenreVerif::Classe:
        if (mode == ModeVerification::ClassesAvecEquipe)
            return new TVClasseAvecEquipe(&verificateur, numero);
        if (mode == ModeVerification::ClassesParMatiere)
            return new TVClasseMatiere(&verificateur, numero);
        return new TVClasse(&verificateur, numero);
    case GenreVerif::Salle: {
        const uint32_t n = cadre::SurArticle(TableSalle, numero, 1u, [](void* a) { return static_cast<const TSalle*>(a)->NombreDOccurences; });
        return new TVSalle(&verificateur, numero, n);
    }
    default:
        return nullptr;
    }
}

// ---- Heaviest set of linked parts ----------------------------------------------------------------

int32_t PoidsMaximalPartiesLiees(TTas& tas, std::vector<uint32_t>& meilleures)
{
    std::vector<int32_t> poids;
    std::vector<uint32_t> parties;
    while (tas.EstNonVide()) {
        // The key has to be read before Depiler removes the top, so that poids and parties stay
        // aligned.
        poids.push_back(tas.CleSommet());
        parties.push_back(tas.Depiler());
    }
    const size_t n = parties.size();
    // suffixes[i] is the total weight from part i to the end: weights 5, 4 and 3 give 12, 7, 3 and
    // 0. The extra last entry lets the sum start from 0.
    std::vector<int64_t> suffixes(n + 1, 0);
    for (size_t i = n; i-- > 0;)
        suffixes[i] = suffixes[i + 1] + poids[i];
    std::vector<uint32_t> courant;
    int64_t meilleur = 0;
    meilleures.clear();
    // A lambda cannot name itself, so it receives itself as soi. courant holds the parts chosen on
    // the current path and total their weight.
    auto chercher = [&](auto&& soi, size_t i, int64_t total) -> void {
        if (i >= n) {
            if (total > meilleur) {
                meilleur = total;
                meilleures = courant;
            }
            return;
        }
        // Stops when even taking all the remaining parts cannot beat the best. With weights 5, 4
        // and 3 and only the first two linked, 9 is found first; leaving out the second then gives
        // at most 5 + 3 = 8, and leaving out the first at most 7, so both branches are cut. The
        // bound holds as long as no weight is negative.
        if (meilleur >= total + suffixes[i])
            return;
        const uint32_t p = parties[i];
        // The new part must be linked to every part already chosen, not just to the last one. The
        // first part of a set always passes.
        const bool liee = std::all_of(courant.begin(), courant.end(), [&](uint32_t q) { return PartiesDeClasseLiees(p, q); });
        if (liee) {
            courant.push_back(p);
            soi(soi, i + 1, total + poids[i]);
            // Takes the part off again so that the branch without it starts from the same
            // selection.
            courant.pop_back();
        }
        soi(soi, i + 1, total);
    };
    chercher(chercher, 0, 0);
    return int32_t(meilleur);
}
