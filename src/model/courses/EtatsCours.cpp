/*
 * Answers questions about courses: which ones refer to a given record, how many stand in a state,
 * whether one fits a period, a calendar, co-teaching or an export, and how its fields read as
 * text. Nearly everything works on the current record of the course table, so tests that take a
 * record number first make that course current, then put the position back. Walks hand courses to
 * a routine as the current record and stop at its first non-zero answer. Counts subtract two index
 * positions. The replacement functions join a walk with a field setter, and the registration at
 * the end passes them to other units.
 */
#include "model/courses/EtatsCours.h"
#include "framework/base/Crochets.h"
#include "model/courses/TableCours.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

TCours* TableCoursEtats() { return TableCoursCourante(); }

// A walk of the whole table in record order, position kept: each course that passes the filter is
// made current and handed to the routine until it answers non-zero.
template <class Filtre>
int32_t ParcourirFiltres(Filtre filtre, const TRoutineCours& routine)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    for (uint32_t n : cadre::NumerosDansIndex(h, 0)) {
        // The record is read again right before the filter, so changes the routine made to records
        // further on are taken into account: a son whose calendar went with his father's no longer
        // passes a calendar filter.
        if (!XiLireArticle(h, n) || !filtre(*h))
            continue;
        if (const int32_t r = routine())
            return r;
    }
    return 0;
}

// The records of one key in an index, the key set in the work record by `cle` (runs of equal keys).
template <class Cle>
void NumerosDeCleCours(TCours* h, int32_t index, Cle cle, std::vector<uint32_t>& numeros)
{
    numeros.clear();
    // The key goes into the work record itself, overwriting the course that was there: callers
    // read a record again before using its fields. The list stays empty unless the search ends
    // with XiResultat at 1.
    cle(*h);
    XiChercher(h, index);
    if (XiResultat != 1)
        return;
    numeros.push_back(XiNumeroCourant(h));
    while (XiSuivant(h, index) && XiResultat == 1)
        numeros.push_back(XiNumeroCourant(h));
}

template <class Cle>
std::vector<uint32_t> NumerosDeCleCours(TCours* h, int32_t index, Cle cle)
{
    std::vector<uint32_t> numeros;
    NumerosDeCleCours(h, index, cle, numeros);
    return numeros;
}

// The position XiChercher gives for a key (the live count + 1 past the end).
template <class Cle>
uint32_t PositionDeCle(TCours* h, int32_t index, Cle cle)
{
    *h = TCours{};
    // The record was cleared above so that no field left over from the current course takes part
    // in the key. With 10 records sorted before the key the answer is 11, and subtracting two such
    // positions counts the records between two keys.
    cle(*h);
    return XiChercher(h, index);
}

uint32_t PositionIndex7(TCours* h, uint8_t statut, uint8_t parente, uint32_t pere)
{
    return PositionDeCle(h, IndexCours::Parente, [&](TCours& c) {
        c.StatutCours = statut;
        c.Parente = parente;
        c.CoursPere = pere;
    });
}

uint32_t PositionIndex8(TCours* h, uint8_t statut, uint8_t parente, bool dansDomaine, bool estExtrait, uint8_t etat,
                        uint8_t raison)
{
    return PositionDeCle(h, IndexCours::Etat, [&](TCours& c) {
        c.StatutCours = statut;
        c.Parente = parente;
        c.DansDomaine = dansDomaine;
        c.EstExtrait = estExtrait;
        c.Etat = etat;
        c.RaisonEchec = raison;
    });
}

// The position that ends the group (statut, parente, dansDomaine, estExtrait) of index 8.
uint32_t FinGroupeIndex8(TCours* h, uint8_t statut, uint8_t parente, bool dansDomaine, bool estExtrait)
{
    // The index holds true before false for both flags, so an extracted group is followed by its
    // non-extracted twin, then by the groups outside the domain, then by the next parente. For (0,
    // p, true, false) the end is thus the start of (0, p, false, true).
    if (estExtrait)
        return PositionIndex8(h, statut, parente, dansDomaine, false, 0, 0);
    if (dansDomaine)
        return PositionIndex8(h, statut, parente, false, true, 0, 0);
    if (parente < 0xFF)
        return PositionIndex8(h, statut, uint8_t(parente + 1), true, true, 0, 0);
    return XiNombreArticles(h) + 1;
}

// Positions are unsigned: 7 - 9 would wrap to a huge count, so a reversed pair gives 0.
uint32_t Difference(uint32_t fin, uint32_t debut) { return fin > debut ? fin - debut : 0; }

bool RencontreEtatsCours(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

const TypeDomaineHebdomadaire& SemainesDePeriodeEtatsCours(uint8_t periode)
{
    const TypeInfosBase& infos = InfosBase();
    return periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
           : periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                               : infos.SemainesAnnee;
}

uint32_t NombreRessources(uint8_t genre, const TypeDomaineHebdomadaire& semaines)
{
    return NombreRessourcesDeGenreDuCoursCourant(genre, semaines);
}

// The teaching courses that one of their relations gives the subject as its own.
void ListerCoursDeRelationsMatiere(uint32_t matiere, TListeCardinaux& liste)
{
    ParcourirRelationsDeMatiere(matiere, [&] {
        // The course comes from the relation, not from its own subject field, and may be met
        // several times; the sorted insertion keeps one entry.
        const uint32_t cours = CoursDeRelation(RelationCourante());
        if (StatutCoursDe(cours) == StatutCours::Enseignement)
            AjouterDansListeTrieeSansDoublon(cours, liste);
        return 0;
    });
}

// One resource relation of the current course, rooms apart, meets the weeks only in part.
bool RelationPartielle(const TypeDomaineHebdomadaire& semaines)
{
    return ParcourirRessourcesDuCoursCourant(
               [&](const TVisiteRessource&) { return RelationPartiellementDansSemaines(semaines, true) ? 1 : 0; },
               nullptr, true, semaines, false) != 0;
}

// Over the weeks, one group of the current course holds every class and class part of the course as its
// components (true when the course has neither).
bool GroupeUniqueContientClasses(const TypeDomaineHebdomadaire& semaines)
{
    std::vector<TVisiteRessource> membres, groupes;
    const auto lister = [&](uint8_t genre, std::vector<TVisiteRessource>& liste) {
        ParcourirRessourcesDeGenreDuCoursCourant(
            genre,
            [&](const TVisiteRessource& v) {
                liste.push_back(v);
                return 0;
            },
            nullptr, semaines, false, false);
    };
    lister(GenreRessource::Classe, membres);
    lister(GenreRessource::Partie, membres);
    // Without class or part there is nothing to hold, so the answer is true even when the course
    // has no group.
    if (membres.empty())
        return true;
    lister(GenreRessource::Groupe, groupes);
    // One group has to hold them together: with classes A and B, groups {A} and {B} give false, a
    // group {A, B} gives true.
    return std::any_of(groupes.begin(), groupes.end(), [&](const TVisiteRessource& g) {
        return std::all_of(membres.begin(), membres.end(), [&](const TVisiteRessource& m) {
            return EstComposanteDuGroupe(g.Ressource, m.Genre, m.Ressource);
        });
    });
}

// For some period of the year, the classes and parts of the course are not all components of one single
// group of the course.
bool ClassesHorsGroupeUnique()
{
    TPeriode* p = HandlePeriodes();
    if (!p || CoursCourant() == 0)
        return false;
    // The routine reads through p the period that the walk has made current, and its 1 stops the
    // walk at the first period that fails.
    return PourChaquePeriode([&] { return GroupeUniqueContientClasses(p->DomainePeriode) ? 0 : 1; }, true, {}) != 0;
}

// The sons of a father, in index 7 order.
void Fils(TCours* h, uint32_t pere, std::vector<uint32_t>& fils)
{
    NumerosDeCleCours(
        h, IndexCours::Parente,
        [&](TCours& c) {
            // The whole record is cleared before the three key fields are set, so the current
            // course is lost here; callers guard the position or read their record again.
            c = TCours{};
            c.StatutCours = StatutCours::Enseignement;
            c.Parente = ParenteCours::Fils;
            c.CoursPere = pere;
        },
        fils);
}

std::vector<uint32_t> Fils(TCours* h, uint32_t pere)
{
    std::vector<uint32_t> fils;
    Fils(h, pere, fils);
    return fils;
}

template <class Test>
bool SurCours(uint32_t cours, Test test)
{
    TCours* h = TableCoursEtats();
    if (!h || cours == 0)
        return false;
    XiPositionGuard garde(h);
    // The test runs with the course as current record, so it may call functions that work on the
    // current record, as TestCoursSimple does. A course that cannot be read gives false, whatever
    // the test.
    return XiLireArticle(h, cours) && test(*h);
}

} // namespace

CrochetsEtatsCours& CrochetsDesEtatsCours()
{
    static CrochetsEtatsCours crochets;
    return crochets;
}

// ---- Filters ------------------------------------------------------------------------------------

bool FiltreCoursPlacesDePeriode(const TCours& c, uint32_t periode) { return CoursEstPlace(c) && c.Periode == periode; }
bool FiltreCoursDeLibelle(const TCours& c, uint32_t libelle) { return c.LibelleCours == libelle; }
bool FiltreCoursDePere(const TCours& c, uint32_t pere) { return c.CoursPere == pere; }
bool FiltreCoursDeDiscipline(const TCours& c, uint32_t discipline) { return c.StatutCours == 0 && c.Discipline == discipline; }
bool FiltreCoursDeSite(const TCours& c, uint32_t site) { return c.StatutCours == 0 && c.Site == site; }
bool FiltreCoursDePonderation(const TCours& c, uint32_t ponderation)
{
    // Statuses from 0 to Permanence count, the class council apart, unlike the neighbouring
    // filters that take status 0 alone.
    return c.StatutCours != StatutCours::ConseilDeClasse && c.StatutCours <= StatutCours::Permanence &&
           c.Ponderation == ponderation;
}
bool FiltreCoursDAlternance(const TCours& c, uint32_t alternance) { return c.StatutCours == 0 && c.Alternance == alternance; }
bool FiltreCoursDeModalite(const TCours& c, uint32_t modalite) { return c.StatutCours == 0 && c.Modalite == modalite; }
bool FiltreCoursDeCalendrier(const TCours& c, uint32_t calendrier)
{
    // Sons are left out since their calendar is their father's: a family is met once, through the
    // father.
    return c.StatutCours == 0 && c.Parente != ParenteCours::Fils && c.Calendrier == calendrier;
}
bool FiltreCoursDePresidentConseil(const TCours& c, uint32_t president)
{
    return c.StatutCours == StatutCours::ConseilDeClasse && c.PresidentConseil == president;
}
bool FiltreCoursDeCalendrierPotentielAlternance(const TCours& c, uint32_t calendrier,
                                                const TypeDomaineHebdomadaire& potentiel, uint32_t alternance)
{
    return c.StatutCours == 0 && c.Calendrier == calendrier && c.DomainePotentiel == potentiel &&
           c.Alternance == alternance;
}

// ---- Walks by reference -------------------------------------------------------------------------

#define VOK_PARCOURS(nom, filtre)                                                                                      \
    int32_t nom(uint32_t valeur, const TRoutineCours& routine)                                                         \
    {                                                                                                                  \
        return ParcourirFiltres([valeur](const TCours& c) { return filtre(c, valeur); }, routine);                    \
    }
// Each line makes a walk that keeps the value sought by copy and goes over the whole table. Value
// 0 is not refused: it would match the courses whose field is empty, which is why the functions on
// the current record below stop at 0 themselves.
VOK_PARCOURS(ParcourirCoursDeLibelle, FiltreCoursDeLibelle)
VOK_PARCOURS(ParcourirCoursDeDiscipline, FiltreCoursDeDiscipline)
VOK_PARCOURS(ParcourirCoursDeSite, FiltreCoursDeSite)
VOK_PARCOURS(ParcourirCoursDePonderation, FiltreCoursDePonderation)
VOK_PARCOURS(ParcourirCoursDAlternance, FiltreCoursDAlternance)
VOK_PARCOURS(ParcourirCoursDeModalite, FiltreCoursDeModalite)
VOK_PARCOURS(ParcourirCoursDeCalendrier, FiltreCoursDeCalendrier)
VOK_PARCOURS(ParcourirCoursDePresidentConseil, FiltreCoursDePresidentConseil)
#undef VOK_PARCOURS

namespace {
uint32_t NumeroCourant(const cadre::Table& t)
{
    void* h = cadre::Handle(t);
    return h ? XiNumeroCourant(h) : 0;
}
} // namespace

int32_t ParcourirCoursDeDisciplineCourante(const TRoutineCours& routine)
{
    const uint32_t d = NumeroCourant(TableDiscipline);
    return d == 0 ? 0 : ParcourirCoursDeDiscipline(d, routine);
}

int32_t ParcourirCoursDuSiteCourant(const TRoutineCours& routine)
{
    TSite* sites = HandleSites();
    const uint32_t s = sites ? XiNumeroCourant(sites) : 0;
    return s == 0 ? 0 : ParcourirCoursDeSite(s, routine);
}

int32_t ParcourirCoursDeLAlternanceCourante(const TRoutineCours& routine)
{
    const uint32_t a = AlternanceCourante();
    return a == 0 ? 0 : ParcourirCoursDAlternance(a, routine);
}

int32_t ParcourirCoursDuCalendrierCourant(const TRoutineCours& routine)
{
    const uint32_t c = CalendrierCourant();
    return c == 0 ? 0 : ParcourirCoursDeCalendrier(c, routine);
}

int32_t ParcourirCoursDeMatiere(uint32_t matiere, const TRoutineCours& routine, bool avecCours, bool avecRelations)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    // The numbers are gathered first and the routine is called afterwards. A course found both by
    // a relation and by its own subject is thus handed over once, and the routine may change the
    // subject, as RemplacerMatiereDesCours does, without disturbing the index run being read.
    TListeCardinaux liste{};
    if (avecRelations)
        ListerCoursDeRelationsMatiere(matiere, liste);
    if (avecCours)
        for (uint32_t n : NumerosDeCleCours(h, IndexCours::Matiere, [&](TCours& k) { k.Matiere = matiere; }))
            if (XiLireArticle(h, n) && h->StatutCours == 0)
                AjouterDansListeTrieeSansDoublon(n, liste);
    int32_t resultat = 0;
    for (uint32_t i = 0; i < liste.Nombre && resultat == 0; ++i)
        if (XiLireArticle(h, liste.Elements[i]))
            resultat = routine();
    LibererListeCardinaux(liste);
    return resultat;
}

int32_t ParcourirCoursDeLaMatiereCourante(const TRoutineCours& routine, bool avecCours, bool avecRelations)
{
    const uint32_t m = NumeroCourant(TableMatiere);
    return m == 0 ? 0 : ParcourirCoursDeMatiere(m, routine, avecCours, avecRelations);
}

int32_t ParcourirCoursSelonIndex(int32_t index, const TRoutineCours& routine)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    for (uint32_t n : cadre::NumerosDansIndex(h, index))
        if (XiLireArticle(h, n))
            if (const int32_t r = routine())
                return r;
    return 0;
}

bool ParcourirListeDeCours(const TListeCardinaux& liste, const std::function<bool()>& routine)
{
    // Nothing to do counts as success, whereas a list in which no course could be read answers
    // false.
    if (liste.Nombre == 0)
        return true;
    TCours* h = TableCoursEtats();
    if (!h)
        return false;
    XiPositionGuard garde(h);
    bool resultat = false;
    // Goes from the last element to the first; counting down to 1 and reading i - 1 keeps the
    // unsigned counter from wrapping. The routine's false ends the walk, yet the answer stays true
    // if a course was accepted before: accept then refuse gives true, refuse at once gives false.
    for (uint32_t i = liste.Nombre; i >= 1; --i) {
        if (!XiLireArticle(h, liste.Elements[i - 1]))
            continue;
        if (!routine())
            break;
        resultat = true;
    }
    return resultat;
}

bool RetirerCoursDeListe(TListeCardinaux& liste, const std::function<bool()>& routine)
{
    return cadre::PourChaqueDuTableau(TableCoursEtats(), liste, routine);
}

int32_t ParcourirCoursDeMemeIdentifiant(const TRoutineCours& routine, bool garder)
{
    TCours* h = TableCoursEtats();
    if (!h || XiNumeroCourant(h) == 0)
        return 0;
    const uint32_t premier = XiNumeroCourant(h);
    const uint32_t identifiant = h->IdentifiantCours;
    std::vector<uint32_t> autres;
    {
        XiPositionGuard garde(h);
        for (uint32_t n : NumerosDeCleCours(h, IndexCours::Identifiant, [&](TCours& c) { c.IdentifiantCours = identifiant; }))
            if (n != premier)
                autres.push_back(n);
    }
    int32_t resultat = 0;
    for (uint32_t n : autres)
        if (XiLireArticle(h, n) && (resultat = routine()) != 0)
            break;
    // With garder set and a non-zero answer, the course that stopped the walk stays current for
    // the caller to use; in the other cases the starting course is read back.
    if (!(garder && resultat != 0))
        XiLireArticle(h, premier);
    return resultat;
}

// The current course is not counted: three courses sharing an identifier give 2, and 0 means that
// it is alone.
uint32_t NombreCoursDeMemeIdentifiant()
{
    uint32_t nombre = 0;
    ParcourirCoursDeMemeIdentifiant(
        [&] {
            ++nombre;
            return 0;
        },
        false);
    return nombre;
}

int32_t ParcourirCoursFreresChevauchants(const TRoutineCours& routine)
{
    TCours* h = TableCoursEtats();
    if (!h || XiNumeroCourant(h) == 0 || h->Parente != ParenteCours::Fils)
        return 0;
    const TCours fils = *h;
    const uint32_t numero = XiNumeroCourant(h);
    std::vector<uint32_t> freres = Fils(h, fils.CoursPere);
    int32_t resultat = 0;
    for (uint32_t n : freres) {
        if (n == numero || !XiLireArticle(h, n))
            continue;
        const bool periodes = h->Periode == PeriodeCours::SemaineAB || fils.Periode == PeriodeCours::SemaineAB ||
                              h->Periode == fils.Periode;
        // Half-open spans: a son at place 10 over 4 ends at 14, so a brother starting at 13
        // overlaps and one starting at 14 does not. The sums are made on 64 bits so that a place
        // near the top of uint32_t cannot wrap.
        const uint64_t debut = h->Place, fin = uint64_t(h->Place) + h->Duree;
        const uint64_t debutFils = fils.Place, finFils = uint64_t(fils.Place) + fils.Duree;
        if (periodes && debut < finFils && debutFils < fin && (resultat = routine()) != 0)
            break;
    }
    // The son is current again on return, even when a brother stopped the walk.
    XiLireArticle(h, numero);
    return resultat;
}

int32_t ParcourirCoursDeStatutSurSemaines(const TRoutineCours& routine, uint8_t statut,
                                          const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    const uint32_t debut = PositionIndex7(h, statut, 0, 0);
    // For 0xFF the next status would wrap to 0 and put the end before the start, so the end of the
    // table is used instead.
    const uint32_t fin = statut == 0xFF ? XiNombreArticles(h) + 1 : PositionIndex7(h, uint8_t(statut + 1), 0, 0);
    std::vector<uint32_t> liste;
    // A first pass reads positions and keeps the numbers; the routine runs in a second pass, where
    // moving a course in the index can no longer shift the positions still to be read.
    for (uint32_t p = debut; p < fin; ++p) {
        const uint32_t n = XiArticleALaPosition(h, p, IndexCours::Parente);
        if (n != 0 && XiLireArticle(h, n) && RencontreEtatsCours(h->DomaineCours, semaines))
            liste.push_back(n);
    }
    for (uint32_t n : liste)
        if (XiLireArticle(h, n))
            if (const int32_t r = routine())
                return r;
    return 0;
}

int32_t ParcourirCoursDeStatutsSurSemaines(const TRoutineCours& routine, uint8_t statuts,
                                           const TypeDomaineHebdomadaire& semaines)
{
    // Bit s of statuts stands for status s: 5 (binary 101) walks status 0, then status 2. A
    // non-zero answer also ends the walk of the statuses left.
    for (uint8_t s = 0; s < 8; ++s)
        if (statuts >> s & 1)
            if (const int32_t r = ParcourirCoursDeStatutSurSemaines(routine, s, semaines))
                return r;
    return 0;
}

// ---- List callbacks -----------------------------------------------------------------------------

namespace {
uint32_t Courant()
{
    TCours* h = TableCoursEtats();
    return h ? XiNumeroCourant(h) : 0;
}
} // namespace

// The 0 answered lets a walk go on, so this collector and those after it can be called straight
// from a walk's routine.
int32_t AjouterCoursCourantALaListe(TListeCardinaux& liste)
{
    if (const uint32_t n = Courant())
        AjouterDansListeTrieeSansDoublon(n, liste);
    return 0;
}

int32_t CollecterCoursFilsSimples(TListeCardinaux& liste)
{
    TCours* h = TableCoursEtats();
    if (Courant() != 0 && h->Parente != ParenteCours::Pere && h->StatutCours == 0)
        AjouterDansListeTrieeSansDoublon(Courant(), liste);
    return 0;
}

int32_t AjouterCoursPereALaListe(TListeCardinaux& liste)
{
    TCours* h = TableCoursEtats();
    if (Courant() != 0 && h->StatutCours == 0)
        AjouterDansListeTrieeSansDoublon(h->CoursPere, liste);
    return 0;
}

int32_t CollecterCoursPlacesChevauchants(uint32_t debut, uint32_t longueur, const TypeDomaineHebdomadaire& semaines,
                                         TListeCardinaux& liste)
{
    TCours* h = TableCoursEtats();
    // Sons are passed over, so a placed family enters the list through its father.
    if (Courant() == 0 || !CoursEstPlace(*h) || h->StatutCours != 0 || h->Parente == ParenteCours::Fils ||
        !RencontreEtatsCours(h->DomaineCours, semaines))
        return 0;
    const uint64_t fin = uint64_t(h->Place) + h->Duree;
    // Touching is not overlapping: for debut 20 and longueur 4, a course at 18 over 2 ends at 20
    // and is left out, one at 18 over 3 is taken.
    if (h->Place < uint64_t(debut) + longueur && debut < fin)
        AjouterDansListeTrieeSansDoublon(Courant(), liste);
    return 0;
}

int32_t CollecterCoursAIdentifiantPartage(TListeCardinaux& liste)
{
    TCours* h = TableCoursEtats();
    if (Courant() != 0 && h->StatutCours == 0 && NombreCoursDeMemeIdentifiant() > 0)
        AjouterDansListeTrieeSansDoublon(Courant(), liste);
    return 0;
}

int32_t CollecterCoursDAlternance(uint32_t alternance, TListeCardinaux& liste)
{
    TCours* h = TableCoursEtats();
    if (Courant() != 0 && h->Alternance == alternance)
        AjouterDansListeTrieeSansDoublon(Courant(), liste);
    return 0;
}

// ---- Counts -------------------------------------------------------------------------------------

uint32_t ChercherPremierCoursFils()
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    // The answer is a count, not a record number: the teaching courses that sort before the first
    // son in index 7. If the first son would stand at position 31, it is 30.
    return PositionIndex7(h, 0, ParenteCours::Fils, 0) - 1;
}

uint32_t NombreCoursDeStatut(uint8_t statut)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    // Two searches bound the run of the status, and their difference is its size: from 11 to 14
    // there are 3 courses.
    const uint32_t debut = PositionIndex7(h, statut, 0, 0);
    // Status 4 counts every status from 4 up.
    const uint32_t fin = statut >= StatutCours::Permanence ? XiNombreArticles(h) + 1
                                                           : PositionIndex7(h, uint8_t(statut + 1), 0, 0);
    return Difference(fin, debut);
}

uint32_t ChercherPremierCoursSelonEtat(bool drapeau)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    if (drapeau)
        return PositionDeCle(h, IndexCours::Tri, [](TCours& c) {
                   c.DansDomaine = 1;
                   c.ValeurTri1 = std::numeric_limits<int32_t>::min();
                   c.ValeurTri2 = std::numeric_limits<int32_t>::min();
               }) -
               1;
    const uint32_t simples = PositionIndex8(h, 0, ParenteCours::Simple, true, false, 0, 0) - 1;
    const uint32_t peres = Difference(PositionIndex8(h, 0, ParenteCours::Pere, true, false, 0, 0),
                                      PositionIndex8(h, 0, ParenteCours::Pere, true, true, 0, 0));
    return simples + peres;
}

uint32_t NombreCoursSelonEtat(uint8_t statut, uint8_t etat, bool dansDomaine, bool estExtrait)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    uint32_t nombre = 0;
    for (uint8_t parente : {ParenteCours::Pere, ParenteCours::Simple}) {
        const uint32_t debut = PositionIndex8(h, statut, parente, dansDomaine, estExtrait, etat, 0);
        // A state beyond Pose takes in the rest of the group: state 4 runs to the end, whereas
        // state 2 stops at the first key of state 3.
        const uint32_t fin = etat > EtatCours::Pose
                                 ? FinGroupeIndex8(h, statut, parente, dansDomaine, estExtrait)
                                 : PositionIndex8(h, statut, parente, dansDomaine, estExtrait, uint8_t(etat + 1), 0);
        nombre += Difference(fin, debut);
    }
    return nombre;
}

uint32_t NombreCoursEnEchecAnalyses(bool dansDomaine, bool estExtrait)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    const auto& c = CrochetsDesEtatsCours();
    // Without the hook the threshold is 0 and failures count whatever their reason; with 3, those
    // of reasons 3 and above do.
    const uint8_t seuil = c.SeuilRaisonEchec ? c.SeuilRaisonEchec() : 0;
    XiPositionGuard garde(h);
    uint32_t nombre = 0;
    for (uint8_t parente : {ParenteCours::Pere, ParenteCours::Simple})
        nombre += Difference(PositionIndex8(h, 0, parente, dansDomaine, estExtrait, EtatCours::EnEchec + 1, 0),
                             PositionIndex8(h, 0, parente, dansDomaine, estExtrait, EtatCours::EnEchec, seuil));
    return nombre;
}

bool TousLesCoursExtraits() { return ChercherPremierCoursSelonEtat(true) == ChercherPremierCoursFils(); }

// ---- State tests --------------------------------------------------------------------------------

bool CoursExiste(uint32_t cours)
{
    return SurCours(cours, [](const TCours&) { return true; });
}

bool ExisteCoursDIdent(uint32_t ident)
{
    TCours* h = TableCoursEtats();
    if (!h || ident == 0)
        return false;
    XiPositionGuard garde(h);
    // Ident is a field of the record, not its record number as in CoursExiste. The value goes into
    // the work record and is not written to the table; the guard puts the position back.
    h->Ident = ident;
    XiChercher(h, IndexCours::Ident);
    return XiResultat == 1;
}

bool EstCoursFils(uint32_t cours)
{
    return SurCours(cours, [](const TCours& c) { return c.Parente == ParenteCours::Fils; });
}

// More than a simple course is asked: CoEnseignement has to be set too, so an ordinary simple
// course answers false. The export state and the count of co-taught courses below use it as their
// test of co-teaching.
bool TestCoursCourantSimple()
{
    TCours* h = TableCoursEtats();
    return Courant() != 0 && h->StatutCours == 0 && h->Parente == ParenteCours::Simple && h->CoEnseignement != 0;
}

bool TestCoursSimple(uint32_t cours)
{
    return SurCours(cours, [](const TCours&) { return TestCoursCourantSimple(); });
}

bool PotentielCoursCourantDansSemaines(const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursEtats();
    return Courant() != 0 && h->StatutCours == 0 && RencontreEtatsCours(h->DomainePotentiel, semaines);
}

bool PotentielCoursCourantDansPeriode(uint8_t periode)
{
    return PotentielCoursCourantDansSemaines(SemainesDePeriodeEtatsCours(periode));
}

bool CoursFilsOuPereHomogene(uint32_t cours)
{
    // Sons and simple courses pass without their analysis being read; for a father the mask 8
    // decides. A course that cannot be read gives false.
    return SurCours(cours, [](const TCours& c) { return c.Parente != ParenteCours::Pere || (c.AnalyseCoursComplexe & 8); });
}

bool CoursFilsOuPereMemeOccupation(uint32_t cours)
{
    return SurCours(cours, [](const TCours& c) { return c.Parente != ParenteCours::Pere || (c.AnalyseCoursComplexe & 1); });
}

bool SubstitutSansRessource(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    return SurCours(cours, [&](const TCours& c) {
        // Teaching courses and councils are refused at once. The counts below are taken on the
        // current record, which SurCours has set to this course.
        if (c.StatutCours < StatutCours::Remplacement || c.StatutCours > StatutCours::Permanence)
            return false;
        for (uint8_t genre = 0; genre <= 4; ++genre)
            if (NombreRessources(genre, semaines) != 0)
                return false;
        return true;
    });
}

bool PotentielCoursCourantDansSaPeriode(const TypeDomaineHebdomadaire* semaines)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0 || h->StatutCours != 0)
        return false;
    const TypeDomaineHebdomadaire w = semaines ? *semaines : TypeDomaineHebdomadaire::Toutes();
    // The three sets have to share one same week. Potential weeks 1 and 2 meet both a week kind
    // made of week 1 and a semaines made of week 2, yet the answer is then false.
    return !(h->DomainePotentiel & w & SemainesDePeriodeEtatsCours(h->Periode)).EstVide();
}

bool CoursCourantAPlusieursRessources(const TypeDomaineHebdomadaire& semaines)
{
    // A co-taught course is set aside first: its several teachers would otherwise make it count
    // here.
    if (Courant() == 0 || TestCoursCourantSimple())
        return false;
    // Groups and rooms are not looked at.
    for (uint8_t genre : {uint8_t(0), uint8_t(2), uint8_t(3)})
        if (NombreRessources(genre, semaines) >= 2)
            return true;
    return false;
}

bool CoursCourantMultiClasses()
{
    if (Courant() == 0)
        return false;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    const uint32_t parties = NombreRessources(3, annee);
    return NombreRessources(1, annee) > 0 || parties >= 2 || (parties == 1 && NombreRessources(2, annee) > 0);
}

int32_t TesterCalendrierCoursCourant(uint32_t periode)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0)
        return 0;
    // A course without calendar follows every period.
    if (h->Calendrier == 0)
        return periode != 0 ? 1 : 0;
    return PeriodeDansCalendrier(periode, h->Calendrier) ? 1 : 0;
}

// Foretells without writing: the answer is whether giving the calendar would change the potential
// weeks or leave a relation outside the calendar's periods. Calendar 0 stands for the full set of
// weeks, so a course limited to weeks 1 to 20 answers true for it.
bool CalendrierModifieCoursCourant(uint32_t calendrier)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0 || h->StatutCours != 0)
        return false;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    const TypeDomaineHebdomadaire attendu =
        calendrier != 0 ? DomaineSemainesCalendrier(h->DomainePotentiel, calendrier) : toutes;
    if (attendu != h->DomainePotentiel)
        return true;
    return ParcourirRelationsDuCoursCourant([&] { return RelationHorsPeriodesDuCalendrier(calendrier) ? 1 : 0; },
                                            toutes) != 0;
}

bool CalendrierModifieFamille(uint32_t calendrier)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0)
        return false;
    XiPositionGuard garde(h);
    // A son hands the question to his father, who becomes current; when the father cannot be read
    // the answer is false.
    if (h->Parente == ParenteCours::Fils && !XiLireArticle(h, h->CoursPere))
        return false;
    if (h->Parente == ParenteCours::Pere) {
        const uint32_t pere = Courant();
        for (uint32_t n : Fils(h, pere))
            if (XiLireArticle(h, n) && CalendrierModifieCoursCourant(calendrier))
                return true;
        // The sons were read through the same table handle, so the father has to be read back
        // before his own test.
        if (!XiLireArticle(h, pere))
            return false;
    }
    return CalendrierModifieCoursCourant(calendrier);
}

bool CalendrierCompatibleFamille(uint32_t calendrier)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0)
        return false;
    if (h->StatutCours != 0)
        return true;
    // CalendrierModifieFamille answers false for a son without father, which the negation below
    // would turn into compatible; this test refuses the son first.
    if (h->Parente == ParenteCours::Fils && !CoursExiste(h->CoursPere))
        return false;
    return !CalendrierModifieFamille(calendrier);
}

bool CoursPartagentRessource(uint32_t coursA, uint32_t coursB, bool seule)
{
    auto horsTable = [](uint32_t n) { return n == 0 || n >= 0xFFFFFFFEu; };
    if (horsTable(coursA) || horsTable(coursB))
        return false;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    // Asked of the resources reached from one of A's; the first one that B holds ends both walks.
    auto dansB = [&](const TVisiteRessource& atteinte) {
        return CoursDeRessourceAuRang(atteinte.Genre, atteinte.Ressource, coursB, toutes, 1);
    };
    return ParcourirRessourcesDuCours(
               coursA,
               [&](const TVisiteRessource& v) -> int32_t {
                   if (v.Genre == GenreRessource::Groupe)
                       return 0;
                   // With seule, a resource that A holds twice or more is skipped, leaving those
                   // held once.
                   const uint32_t occurrences =
                       NombreOccurrencesRessourceDansCours(v.Genre, v.Ressource, coursA, false, toutes);
                   if (seule && occurrences != 1)
                       return 0;
                   // A room held once reaches neither its group nor, unless A holds it twice, its rooms.
                   const bool salle = v.Genre == GenreRessource::Salle;
                   // A class gives the three flags true; a room held once keeps contenants alone
                   // with seule, contenants and parent without it; a room held twice without seule
                   // gets the three.
                   DrapeauxParcours drapeaux;
                   drapeaux.contenants = true;
                   drapeaux.parent = !(salle && seule);
                   drapeaux.contenus = !(salle && occurrences < 2);
                   return ParcourirRessourcesDeGenreAvecEleves(v.Genre, v.Ressource, dansB, drapeaux, nullptr) ? 1 : 0;
               },
               nullptr, toutes, false, false) != 0;
}

// Adds up, teacher by teacher, the lengths of the father's sons that the teacher holds and
// compares the sum with the father's own length.
bool DureeFilsParProfesseurDifferente(const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0 || h->Parente != ParenteCours::Pere)
        return false;
    XiPositionGuard garde(h);
    const uint32_t pere = Courant();
    const uint32_t duree = h->Duree;
    const bool deuxSemaines = h->Periode == PeriodeCours::SemaineAB;
    // The teachers are listed before the sons are walked, since that walk moves the course record.
    std::vector<uint32_t> professeurs;
    ParcourirRessourcesDeGenreDuCoursCourant(
        GenreRessource::Professeur,
        [&](const TVisiteRessource& v) {
            professeurs.push_back(v.Ressource);
            return 0;
        },
        nullptr, semaines, false, false);
    for (uint32_t professeur : professeurs) {
        TypeDomaineHebdomadaire lie;
        SemainesCommunesRessourceDuCours(GenreRessource::Professeur, professeur, pere, lie, semaines);
        if (!XiLireArticle(h, pere))
            return false;
        uint32_t a = 0, b = 0;
        ParcourirCoursDeRessourcePourCoursPere(
            GenreRessource::Professeur, professeur,
            [&] {
                const TCours& fils = *TableCoursEtats();
                const bool tous = fils.Periode == PeriodeCours::SemaineAB;
                // A father on both weeks needs two sums. With a father of length 4 in week AB, one
                // son of 2 in AB and one of 2 in week A, a is 4 and b is 2, so the answer is true.
                // For a father on a single week kind, sons of whatever kind go into a and b is not
                // looked at.
                if (!deuxSemaines || tous || fils.Periode == PeriodeCours::SemaineA)
                    a += fils.Duree;
                if (deuxSemaines && (tous || fils.Periode == PeriodeCours::SemaineB))
                    b += fils.Duree;
                return 0;
            },
            lie);
        if (a != duree || (deuxSemaines && b != duree))
            return true;
    }
    return false;
}

bool AlternanceEffectiveIdentique()
{
    TCours* h = TableCoursEtats();
    return Courant() != 0 && h->StatutCours == 0 && AlternanceEffectiveCoursCourant() == h->Alternance;
}

bool CoursCourantPlaceEtExtrait(bool extrait)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0 || h->StatutCours != 0 || h->Parente == ParenteCours::Pere || !CoursEstPlace(*h) ||
        h->DomaineCours.EstVide())
        return false;
    if (!extrait)
        return true;
    if (h->Parente != ParenteCours::Fils)
        return h->EstExtrait != 0;
    // A son is extracted when his father is; his own EstExtrait is not read.
    return SurCours(h->CoursPere, [](const TCours& pere) { return pere.EstExtrait != 0; });
}

namespace {
bool ModeAdmetSemaines(uint8_t mode, const TypeDomaineHebdomadaire& semaines)
{
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 7:
        return true;
    case 3:
    case 4:
    case 6:
        // Modes 3, 4 and 6 need weeks on both sides: weeks found in SemainesQ1 alone are refused.
        return RencontreEtatsCours(semaines, InfosBase().SemainesQ1) && RencontreEtatsCours(semaines, InfosBase().SemainesQ2);
    default:
        return false;
    }
}
} // namespace

bool CoursCourantHorsPeriode(uint32_t periode)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0)
        return false;
    TypeDomaineHebdomadaire semaines = DomaineSemainesPeriode(periode);
    // Placed weeks count, a son's are its own.
    semaines = SemainesEffectivesCoursCourant(semaines, false, true);
    // The mode is checked for simple courses alone. No week left, a calendar without the period or
    // a closed period is enough to answer true.
    if ((h->Parente == ParenteCours::Simple && !ModeAdmetSemaines(h->ModeRepartition, semaines)) ||
        TesterCalendrierCoursCourant(periode) == 0 || semaines.EstVide() || EstClotureePeriode(periode))
        return true;
    // Weeks that are all holidays leave nothing to hold the course in: with 8 and 9 left and both
    // in SemainesFeriees, the difference is empty.
    if ((semaines - InfosBase().SemainesFeriees).EstVide())
        return true;
    if (!CoursEstPlace(*h))
        return false;
    return !RencontreEtatsCours(semaines, h->DomaineCours);
}

bool FamilleHorsPeriode(uint32_t periode)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0 || h->StatutCours != 0)
        return false;
    XiPositionGuard garde(h);
    if (h->Parente == ParenteCours::Fils && !XiLireArticle(h, h->CoursPere))
        return false;
    if (h->Parente != ParenteCours::Pere)
        return CoursCourantHorsPeriode(periode);
    // One member out puts the family out, the father being tested first; this is stricter than
    // DansDomaine, where one son in is enough.
    if (CoursCourantHorsPeriode(periode))
        return true;
    // Kept from call to call: the course list asks it for every cell of a father's row at each paint.
    static thread_local std::vector<uint32_t> fils;
    // The list is emptied and filled again on each call, keeping its memory. A nested call of this
    // function inside the loop would refill it while it is being read.
    Fils(h, Courant(), fils);
    for (uint32_t n : fils)
        if (XiLireArticle(h, n) && CoursCourantHorsPeriode(periode))
            return true;
    return false;
}

// ---- Co-teaching --------------------------------------------------------------------------------

uint8_t ConditionsCoEnseignement(const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0)
        return 0;
    const auto& c = CrochetsDesEtatsCours();
    // The reasons add up as bits and no test ends the work early, so the caller gets the full set;
    // 0 means that nothing stands in the way.
    uint8_t raisons = 0;
    if (h->StatutCours != 0)
        raisons |= RaisonCoEnseignement::Statut;
    const uint32_t professeurs = NombreRessources(0, semaines);
    if (professeurs < 2 || professeurs > 25)
        raisons |= RaisonCoEnseignement::Professeurs;
    if (h->Parente == ParenteCours::Pere)
        raisons |= RaisonCoEnseignement::Pere;
    if (h->Parente == ParenteCours::Fils)
        raisons |= RaisonCoEnseignement::Fils;
    if (h->ModeRepartition != 0)
        raisons |= RaisonCoEnseignement::ModeRepartition;
    {
        // Partial resources: a son answers for its father, a father for itself and its sons.
        XiPositionGuard garde(h);
        auto partielle = [&] {
            // Weeks outside the course's potential ones give false here without the relations
            // being walked.
            return h->StatutCours == 0 && (semaines - h->DomainePotentiel).EstVide() && RelationPartielle(semaines);
        };
        bool oui = false;
        if (h->Parente == ParenteCours::Fils && !XiLireArticle(h, h->CoursPere))
            oui = false;
        else if (h->Parente != ParenteCours::Pere)
            oui = partielle();
        else {
            oui = partielle();
            const uint32_t pere = XiNumeroCourant(h);
            for (uint32_t n : Fils(h, pere)) {
                if (oui)
                    break;
                oui = XiLireArticle(h, n) && partielle();
            }
        }
        if (oui)
            raisons |= RaisonCoEnseignement::RessourcesPartielles;
    }
    // The guard's block is closed by now, so the hook is called with the position the caller had
    // set.
    if (c.PrecisionsOuRelationsPropres && c.PrecisionsOuRelationsPropres())
        raisons |= RaisonCoEnseignement::Precisions;
    return raisons;
}

bool CoEnseignementPossible(const TypeDomaineHebdomadaire& semaines, uint8_t& raisons)
{
    // raisons receives the reasons that do not block as well, so it can be non-zero while the
    // answer is true.
    raisons = ConditionsCoEnseignement(semaines);
    return (raisons & RaisonCoEnseignement::Bloquantes) == 0;
}

bool PreparerCoEnseignement(const TypeDomaineHebdomadaire& semaines, uint8_t& raisons)
{
    uint8_t toutes = 0;
    const bool possible = CoEnseignementPossible(semaines, toutes);
    // Nothing is touched unless co-teaching is possible; then the distribution mode goes to 0 and
    // the precisions are reset where those reasons were raised.
    if (possible) {
        const auto& c = CrochetsDesEtatsCours();
        if (toutes & RaisonCoEnseignement::ModeRepartition)
            FixerModeRepartitionCoursCourant(0);
        if ((toutes & RaisonCoEnseignement::Precisions) && c.ReinitialiserPrecisions)
            c.ReinitialiserPrecisions();
    }
    // The reasons just dealt with are dropped: raisons is 0 on success and holds the blocking ones
    // otherwise.
    raisons = toutes & RaisonCoEnseignement::Bloquantes;
    return possible;
}

// Stricter than CoEnseignementPossible: a reason that does not block is enough to answer false.
bool RespecteCoEnseignement(const TypeDomaineHebdomadaire& semaines) { return ConditionsCoEnseignement(semaines) == 0; }

namespace {
// The listed courses that pass the test, each made current in turn; the position kept.
template <class Test>
uint32_t CompterDansListe(const TListeCardinaux& liste, Test test)
{
    TCours* h = TableCoursEtats();
    if (!h)
        return 0;
    XiPositionGuard garde(h);
    uint32_t nombre = 0;
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (XiLireArticle(h, liste.Elements[i]) && test())
            ++nombre;
    return nombre;
}
} // namespace

uint32_t NombreCoursCoEnseignesDeListe(const TListeCardinaux& liste)
{
    return CompterDansListe(liste, TestCoursCourantSimple);
}

uint32_t NombreCoursCoEnseignementPossibleDeListe(const TListeCardinaux& liste)
{
    return CompterDansListe(liste, [] {
        uint8_t raisons = 0;
        return CoEnseignementPossible(SemainesDesCalendriers(int32_t(RangCalendrierCoursCourant())), raisons);
    });
}

// ---- Export state -------------------------------------------------------------------------------

ComptesCoursParPeriode ComptesParPeriodeCoursCourant()
{
    ComptesCoursParPeriode n{};
    n.maxClassesEtParties = NombreMaxClassesEtPartiesParPeriode();
    n.minClassesEtParties = std::min(NombreMinClassesEtPartiesParPeriode(), n.maxClassesEtParties);
    n.maxParties = NombreMaxPartiesParPeriode();
    n.maxProfesseurs = NombreMaxProfesseursParPeriode();
    n.minProfesseurs = std::min(NombreMinProfesseursParPeriode(), n.maxProfesseurs);
    return n;
}

bool CoursCourantDEtablissement(uint32_t etablissement)
{
    return ParcourirClassesDuCoursCourant([etablissement] { return ClasseCouranteDEtablissement(etablissement); },
                                          TypeDomaineHebdomadaire::Toutes());
}

uint32_t EvaluerCoursCourant()
{
    TCours* h = TableCoursEtats();
    if (Courant() == 0 || h->StatutCours != 0)
        return 0;
    const auto& c = CrochetsDesEtatsCours();
    const ComptesCoursParPeriode n = ComptesParPeriodeCoursCourant();
    const bool coEnseigne = TestCoursCourantSimple();
    // Each finding has its own bit, and nothing is written. A simple course with two teachers
    // throughout, no distribution mode and no co-teaching gets 0x01 from the teachers' test; if
    // some period has a single teacher, it gets 0x02 instead.
    uint32_t bits = 0;
    if (!CoursEstPlace(*h))
        bits |= h->StatutExportationSolvane == 0 ? 0x10 : 0x20;
    // 0x40 when no period has a class or part, 0x80 when some period lacks one; a maximum of 0
    // settles the first, so the two bits exclude each other.
    if (n.maxClassesEtParties == 0)
        bits |= 0x40;
    else if (n.minClassesEtParties == 0)
        bits |= 0x80;
    if (n.maxProfesseurs == 0)
        bits |= 0x100;
    else if (n.minProfesseurs == 0)
        bits |= 0x200;
    if (!coEnseigne && h->ModeRepartition == 0 && n.maxProfesseurs > 1)
        bits |= n.minProfesseurs > 1 ? 0x01 : 0x02;
    if (c.RessourcesNonAttribuees && c.RessourcesNonAttribuees())
        bits |= h->Parente == ParenteCours::Pere ? 0x04 : 0x08;
    const uint32_t calendrier = h->DomainePotentiel == TypeDomaineHebdomadaire::Toutes() ? 0 : h->Calendrier;
    if (CalendrierModifieFamille(calendrier))
        bits |= 0x400;
    // A lone class needs no group, so the group test starts from two classes or parts, or from a
    // single part.
    if (h->ModeRepartition == 0 &&
        (ProfesseursDisjointsDansSemaines(TypeDomaineHebdomadaire::Toutes()) || coEnseigne) &&
        (n.maxClassesEtParties > 1 || n.maxParties == 1) && ClassesHorsGroupeUnique())
        bits |= 0x800;
    if (h->Parente == ParenteCours::Simple && h->ModeRepartition != 0)
        bits |= 0x1000;
    if (h->Parente == ParenteCours::Pere)
        bits |= 0x2000;
    if (h->CoEnseignement)
        bits |= 0x4000;
    return bits;
}

uint8_t CoursCourantNonExportableSolvane()
{
    const uint32_t bits = EvaluerCoursCourant();
    uint32_t resultat = bits & 0x100;
    // 0x16D joins 0x100, 0x40, 0x20, 0x08, 0x04 and 0x01. A course with 0x12 (unplaced with export
    // status 0, several teachers in some periods) gives 0, while 0x22 gives 1 because of 0x20.
    if (bits & 0x16D)
        resultat |= 1;
    return uint8_t(resultat);
}

void CompterCoursExportablesSolvane(ComptesExportSolvane& comptes)
{
    comptes.total = 0;
    std::fill(std::begin(comptes.parStatut), std::end(comptes.parStatut), 0u);
    ParcourirCoursSelonIndex(IndexCours::TriPere, [&] {
        const TCours& cours = *TableCoursEtats();
        if (cours.StatutCours != 0 || cours.Parente == ParenteCours::Fils)
            return 0;
        if (comptes.parEtablissement && !CoursCourantDEtablissement(comptes.etablissement))
            return 0;
        ++comptes.total;
        // Export statuses from 3 up enter the total but none of the counters by status.
        if (cours.StatutExportationSolvane < 3)
            ++comptes.parStatut[cours.StatutExportationSolvane];
        return 0;
    });
}

// ---- Texts of single fields ---------------------------------------------------------------------

std::string TexteStatutCours(uint8_t statut)
{
    static const char* const cles[] = {"WinCoursEnseignementNormal", "WinCoursConseilDeClasse",
                                       "WinCoursEnseignementRemplacement", "WinCoursEnseignementAnnule",
                                       "WinCoursEnseignementPermanence"};
    // The high bit is dropped: 130 reads as 2. Reduced values from 5 up have no key and give the
    // question marks.
    const uint32_t v = statut % 128u;
    return v < std::size(cles) ? TraduireCle(cles[v]) : "??";
}

std::string TexteModeRepartition(uint8_t mode)
{
    static const char* const noms[] = {"Aucun", "Simple", "Alterné", "SimpleQ", "AlternéQ",
                                       "Personnalisé", "QUnProf", "AUnProf"};
    const uint32_t v = mode % 128u;
    return v < std::size(noms) ? noms[v] : "?";
}

std::string TexteTypeImpressionSeances(uint8_t type)
{
    static const char* const cles[] = {"WinCoursClasses", "WinCoursParties", "WinCoursGroupes"};
    // Types count from 1 and the table from 0, hence the shift; type 0 and those above 3 give an
    // empty text.
    return type >= 1 && type <= 3 ? TraduireCle(cles[type - 1]) : std::string();
}

void TexteStatutCoursCourant(std::string& texte)
{
    texte = Courant() != 0 ? TexteStatutCours(TableCoursEtats()->StatutCours) : std::string();
}

void TexteLibelleDuCoursCourant(std::string& texte)
{
    texte.clear();
    if (Courant() != 0)
        TexteLibelleCoursCourant(texte);
}

void TexteModeRepartitionReelCours(uint32_t cours, std::string& texte)
{
    // Cleared first, so a course that cannot be read leaves an empty text instead of the caller's
    // old one.
    texte.clear();
    SurCours(cours, [&](const TCours& c) {
        texte = TexteModeRepartition(c.ModeRepartitionReel);
        return true;
    });
}

void TextePonderationCoursCourant(std::string& texte)
{
    const auto& libelle = CrochetsDesTextesCours().LibellePonderation;
    texte = Courant() != 0 && libelle ? libelle(TableCoursEtats()->Ponderation) : std::string();
}

void TexteAlternanceCoursCourant(std::string& texte)
{
    texte = Courant() != 0 ? CodeAlternance(TableCoursEtats()->Alternance) : std::string();
}

void TexteTypeImpressionSeancesCoursCourant(std::string& texte)
{
    TCours* h = TableCoursEtats();
    texte.clear();
    if (Courant() == 0)
        return;
    // A son prints as his father does: the type stored in his own record is not read.
    const uint8_t type =
        h->Parente == ParenteCours::Fils ? TypeImpressionSeancesCours(h->CoursPere) : h->TypeImpressionSeances;
    texte = TexteTypeImpressionSeances(type);
}

void TextePresidentConseilCoursCourant(std::string& texte)
{
    const auto& nom = CrochetsDesTextesCours().NomPresidentConseil;
    texte = Courant() != 0 && nom && TableCoursEtats()->PresidentConseil != 0 ? nom(TableCoursEtats()->PresidentConseil) : std::string();
}

// ---- Replacements -------------------------------------------------------------------------------

namespace {

// Changes a field of each course the walk gives through the course's own setter; a course the setter
// refuses keeps its value.
template <class Parcours, class Changer>
void ChangerCours(Parcours parcours, Changer changer)
{
    if (!TableCoursEtats())
        return;
    parcours([&] {
        // The setter's answer is not looked at and 0 is handed back, so a refusal does not end the
        // walk.
        changer();
        return 0;
    });
}

} // namespace

void RetirerSiteDesCours(uint32_t site)
{
    ChangerCours([&](const TRoutineCours& r) { return ParcourirCoursDeSite(site, r); },
                 [] { FixerSiteCoursCourant(0); });
}

void RemplacerAlternanceDesCours(uint32_t alternance, uint32_t remplacement)
{
    ChangerCours([&](const TRoutineCours& r) { return ParcourirCoursDAlternance(alternance, r); },
                 [&] { FixerAlternanceCoursCourant(remplacement); });
}

void RemplacerAlternanceCoursDuCalendrier(uint32_t calendrier, const TypeDomaineHebdomadaire& semaines,
                                          uint32_t alternance, uint32_t remplacement)
{
    ChangerCours(
        [&](const TRoutineCours& r) {
            return ParcourirFiltres(
                [&](const TCours& c) {
                    return FiltreCoursDeCalendrierPotentielAlternance(c, calendrier, semaines, alternance);
                },
                r);
        },
        [&] { FixerAlternanceCoursCourant(remplacement); });
}

void RemplacerMatiereDesCours(uint32_t matiere, uint32_t remplacement)
{
    // Relations are left out by the false: the courses changed are those whose own field holds the
    // subject.
    ChangerCours([&](const TRoutineCours& r) { return ParcourirCoursDeMatiere(matiere, r, true, false); },
                 [&] { FixerMatiereCoursCourant(remplacement); });
}

void RemplacerDisciplineDesCours(uint32_t discipline, uint32_t remplacement)
{
    ChangerCours([&](const TRoutineCours& r) { return ParcourirCoursDeDiscipline(discipline, r); },
                 [&] { FixerDisciplineCoursCourant(remplacement); });
}

bool AlternanceSurCalendrierCloture(uint32_t alternance)
{
    TCours* c = TableCoursEtats();
    if (!c || alternance == 0)
        return false;
    auto cloture = [c] {
        // One closed week among those of the course's calendar is enough; a course without
        // calendar does not count.
        return c->Calendrier != 0 && !SemainesClotureesDesCalendriers(int32_t(RangCalendrierCoursCourant())).EstVide();
    };
    // Courses that carry the alternance come first, then the relations: a relation may carry it
    // while its course does not, so that course is read and put to the same test.
    if (ParcourirCoursDAlternance(alternance, [&] { return cloture() ? 1 : 0; }) != 0)
        return true;
    XiPositionGuard garde(c);
    return ParcourirRelationsDAlternance(alternance, [&] {
               const auto* r = cadre::Article<TRelationCoursRessource>(TableRelationCoursRessource);
               return r && XiLireArticle(c, r->Cours) && cloture() ? 1 : 0;
           }) != 0;
}

void DonnerCalendrierSansLibelle()
{
    ParcourirClasses(0, [] {
        const auto* c = cadre::Article<TClasse>(TableClasse);
        if (c && c->Calendrier != 0)
            ModifierCalendrierClasseCourante(0);
        return false;
    });
    // A son's calendar is its father's: the whole family loses it at once, and is not met again.
    ChangerCours([](const TRoutineCours& r) { return ParcourirFiltres([](const TCours& c) { return c.Calendrier != 0; }, r); },
                 [] { RetirerCalendrierCoursCourant(); });
}

void RetirerCalendrierDesCours(uint32_t calendrier)
{
    // Calendar 0 would select the courses without calendar and hand them to the setter for
    // nothing.
    if (calendrier == 0)
        return;
    ChangerCours(
        [&](const TRoutineCours& r) {
            return ParcourirFiltres([calendrier](const TCours& c) { return c.Calendrier == calendrier; }, r);
        },
        [] { RetirerCalendrierCoursCourant(); });
}

// ---- Start-up -----------------------------------------------------------------------------------

void InscrireEtatsCours()
{
    VOK_UNITE_INSCRITE();
    // The routine answers 1 at the first course met, which turns the walk into a test of
    // existence. Relations are left out by the last false, so a subject named in relations alone
    // is not reported by this probe.
    cadre::InscrireSondeUtilisation(TableMatiere, BitUtilisationMatiere::Cours, [](uint32_t matiere) {
        return ParcourirCoursDeMatiere(matiere, [] { return 1; }, true, false) != 0;
    });
    cadre::InscrireSondeUtilisation(TableDiscipline, BitUtilisationDiscipline::Cours, [](uint32_t discipline) {
        return ParcourirCoursDeDiscipline(discipline, [] { return 1; }) != 0;
    });
    InscrireEtapesDesCours();
    CrochetsDesSites().RetirerSiteDesCours = RetirerSiteDesCours;
    CrochetsCoursCalendrier& calendrier = CrochetsDesCours();
    // The courses go first, then the hook for what else holds the alternance; the hook is looked
    // up at each call, so it may be filled after this registration.
    calendrier.RemplacerAlternanceDesCours = [](uint32_t alternance, uint32_t remplacement) {
        RemplacerAlternanceDesCours(alternance, remplacement);
        if (const auto& autres = CrochetsDesEtatsCours().RemplacerAlternanceHorsCours)
            autres(alternance, remplacement);
    };
    calendrier.RemplacerAlternanceCoursDuCalendrier = RemplacerAlternanceCoursDuCalendrier;
    calendrier.AlternanceSurCalendrierCloture = AlternanceSurCalendrierCloture;
    calendrier.DonnerCalendrierSansLibelle = DonnerCalendrierSansLibelle;
}

void InscrireEtapesDesCours()
{
    VOK_UNITE_INSCRITE();
    // The courses that held a deleted subject get the unnamed one, so that they do not keep the
    // number of a missing record. MatiereSansNom is asked at the time of the deletion, not at
    // registration.
    cadre::InscrireEtapeSuppression(TableMatiere, RangSuppressionMatiere::Cours,
                                    [](uint32_t matiere) { RemplacerMatiereDesCours(matiere, MatiereSansNom()); });
    cadre::InscrireEtapeSuppression(TableDiscipline, RangSuppressionDiscipline::Cours, [](uint32_t discipline) {
        RemplacerDisciplineDesCours(discipline, DisciplineSansNom());
    });
}
