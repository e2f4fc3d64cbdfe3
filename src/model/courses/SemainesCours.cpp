/*
 * Works out the weeks a course covers, its alternation, the courses at a place and how far a
 * course can be stretched or shrunk. SemainesEffectivesDe holds the week rule and works on a
 * record; its siblings apply it to the current course or to a course number. Listing the courses
 * of a resource at a place feeds the search for free places, which in turn bounds the stretching.
 * Walks over sons and resources overwrite the shared course record, so values needed afterwards
 * are copied first and position guards put the tables back. Without a current course the answers
 * are empty, zero, false or a default.
 */
#include "model/courses/SemainesCours.h"
#include "model/courses/LectureCours.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/MasqueCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Domaines.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/VuesDisponibilites.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// Runs `f` on the course with the course table's position put back; `defaut` when it is unknown.
template <typename T, typename F>
T SurCoursSemainesCours(uint32_t cours, T defaut, F f)
{
    return SurCours(cours, defaut, f);
}

// These statuses are judged by DomaineCours rather than by potential weeks, and they make the
// stretching look at teacher absences.
bool StatutRemplacant(uint8_t statut)
{
    return statut == StatutCours::Remplacement || statut == StatutCours::Annule || statut == StatutCours::Permanence;
}

using S = TypeDomaineHebdomadaire;

} // namespace

// Shared by the whole program and built on first use. The functions may be unset, so users test
// them before calling.
CrochetsSemainesCours& CrochetsDesSemainesCours()
{
    static CrochetsSemainesCours crochets;
    return crochets;
}

TypeDomaineHebdomadaire SemainesCoursCourant()
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0)
        return {};
    return c->DomainePotentiel & SemainesDesCalendriers(int32_t(RangCalendrierCoursCourant()));
}

TypeDomaineHebdomadaire SemainesCours(uint32_t cours)
{
    // As SemainesCoursCourant, from a copy: the course table stays as it stands.
    TCours c{};
    if (!LireCours(cours, c))
        return {};
    return SemainesCoursDe(c);
}

TypeDomaineHebdomadaire SemainesCoursDe(const TCours& c)
{
    return c.DomainePotentiel & SemainesDesCalendriers(int32_t(RangCalendrierDe(c)));
}

TypeDomaineHebdomadaire SemainesEffectivesDe(const TCours& k, const TypeDomaineHebdomadaire& semaines,
                                             bool restreindre, bool exclure)
{
    // Returns before the two flags are looked at: neither `restreindre` nor `exclure` changes
    // anything for these statuses.
    if (StatutRemplacant(k.StatutCours))
        // The closed weeks of the replaced course's calendar come with the absences.
        return k.DomaineCours & semaines;
    TypeDomaineHebdomadaire r = k.DomainePotentiel;
    // The asked weeks are set aside only when `restreindre` is true and the course is not
    // Fractionnable. With a potential of 1 to 20 and 5 to 8 asked, such a course answers 1 to 20
    // and any other 5 to 8.
    if (k.Fractionnable || !restreindre)
        r = r & semaines;
    if (exclure) {
        // The rank as RangCalendrierCoursCourant gives it, from the record's own calendar.
        const int32_t rang = k.Calendrier != 0 ? RangCalendrier(k.Calendrier) : 0;
        // A rank outside 0 to 2 falls back to the closed weeks of rank 0.
        r = r - SemainesClotureesDesCalendriers(rang >= 0 && rang < 3 ? rang : 0);
    }
    return DomaineSemainesCalendrier(r, k.Calendrier);
}

TypeDomaineHebdomadaire SemainesEffectivesCoursCourant(const TypeDomaineHebdomadaire& semaines, bool restreindre,
                                                       bool exclure)
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0)
        return {};
    return SemainesEffectivesDe(*c, semaines, restreindre, exclure);
}

TypeDomaineHebdomadaire SemainesEffectivesCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                bool restreindre, bool exclure)
{
    return SurCoursSemainesCours(cours, TypeDomaineHebdomadaire{},
                    [&] { return SemainesEffectivesCoursCourant(semaines, restreindre, exclure); });
}

bool CoursCompatibleCalendrier(uint32_t calendrier)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    const TypeDomaineHebdomadaire annee = SemainesAnneeScolaire();
    // Reads the shared course record, not a copy, so the same test applies to each son once the
    // walk below has made it current.
    const auto tient = [&] {
        const TypeDomaineHebdomadaire semaines = c->DomainePotentiel & annee;
        // Weeks outside the school year are ignored. A course with potential weeks 1 to 20 does
        // not fit a calendar covering only 1 to 18.
        return (DomaineSemainesCalendrier(semaines, calendrier) & annee) == semaines;
    };
    if (!tient())
        return false;
    // Sons are looked at only when the father itself fits, and the first one that does not ends
    // the walk.
    return c->Parente != ParenteCours::Pere || ParcourirCoursFilsDuCoursCourant([&] { return tient() ? 0 : 1; }) == 0;
}

int32_t NombreSemainesCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0)
        return 0;
    const int32_t n = NombreDeSemainesOuvrees(c->DomainePotentiel & semaines);
    // Fortnightly kinds count half of the open weeks, rounded up: 9 weeks give 5, and 10 give 5.
    return c->Periode == PeriodeCours::SemaineAB ? n : (n + 1) / 2;
}

int32_t NombreSemainesPlaceesCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    const TCours* c = TableCoursCourante();
    // A placed course is counted on its real weeks, without halving; an unplaced one falls back on
    // the estimate above.
    if (c && XiNumeroCourant(const_cast<TCours*>(c)) != 0 && CoursEstPlace(*c))
        return NombreDeSemainesOuvrees(c->DomaineCours & semaines);
    return NombreSemainesCoursCourant(semaines);
}

namespace {

// The course's week kind, fortnightly unfixed for an unplaced son when neither it nor its father runs
// every week.
uint8_t PeriodeEffective(const TCours& c, uint8_t periodePere)
{
    // An unplaced son in SemaineA under a SemaineB father becomes SemaineQ, whereas under a
    // SemaineAB father it keeps SemaineA.
    if (c.Parente == ParenteCours::Fils && !CoursEstPlace(c) && c.Periode != PeriodeCours::SemaineAB &&
        periodePere != PeriodeCours::SemaineAB)
        return PeriodeCours::SemaineQ;
    return c.Periode;
}

} // namespace

uint32_t AlternanceEffectiveCoursCourant()
{
    const uint32_t defaut = AlternanceDIdent(IdentAlternanceParDefaut());
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0)
        return defaut;
    // Only a son needs its father's kind; any other course passes its own.
    const uint8_t w =
        PeriodeEffective(*c, c->Parente == ParenteCours::Fils ? PeriodeCoursDe(c->CoursPere) : c->Periode);
    const S potentiel = c->DomainePotentiel;
    // A fortnightly course limited to some of the weeks is not searched for and takes the default
    // alternation.
    if (potentiel != S::Toutes() && w != PeriodeCours::SemaineAB)
        return defaut;
    // Kinds as bits: 1 every week, 2 week A, 4 week B, as the alternations' frequency choice.
    uint8_t voulus = 0;
    if (CoursEstPlace(*c) || w == PeriodeCours::SemaineAB)
        voulus = uint8_t(1u << GenreAlternanceDeFrequence(w));
    else {
        // SemaineQ takes its halves from ChoixSemaine: 1 gives 2, 2 gives 4, and 3 gives both, so
        // 6.
        if (w == PeriodeCours::SemaineA || (w == PeriodeCours::SemaineQ && (c->ChoixSemaine & 1)))
            voulus |= 2;
        if (w == PeriodeCours::SemaineB || (w == PeriodeCours::SemaineQ && (c->ChoixSemaine & 2)))
            voulus |= 4;
    }
    const uint32_t calendrier = c->Calendrier;
    TAlternance* a = HandleAlternances();
    if (!a)
        return defaut;
    // The walk moves the alternation table, which the guard puts back.
    XiPositionGuard garde(a);
    uint32_t reponse = defaut, meilleurS = 0, meilleurN = 0xFFFFFFFEu;
    ParcourirAlternances(0, [&]() -> int32_t {
        // Only alternations with exactly the course's potential weeks and a relation to its
        // calendar can be chosen.
        if (a->DomaineAlternance != potentiel || NombreRelationsAlternanceCalendrier(XiNumeroCourant(a), calendrier) == 0)
            return 0;
        const uint8_t genres = a->ChoixFrequence & 7;
        // An exact match ends the walk, whatever was noted before it.
        if (genres == voulus) {
            reponse = XiNumeroCourant(a);
            return 1;
        }
        const auto n = uint32_t(std::popcount(unsigned(genres)));
        const auto s = uint32_t(std::popcount(unsigned(genres & voulus)));
        // More shared kinds win, then fewer kinds in all. For 6 wanted, an alternation of kinds 7
        // shares two and beats one of kinds 2, which shares one. On a full tie the first met
        // stays.
        if (s > meilleurS || (s == meilleurS && n < meilleurN)) {
            meilleurS = s;
            meilleurN = n;
            // An alternation that shares no kind may be noted as a score but never becomes the
            // answer, so the default stands.
            if (s != 0)
                reponse = XiNumeroCourant(a);
        }
        return 0;
    });
    return reponse;
}

uint32_t AlternanceEffectiveCours(uint32_t cours)
{
    return SurCoursSemainesCours(cours, AlternanceDIdent(IdentAlternanceParDefaut()), [] { return AlternanceEffectiveCoursCourant(); });
}

void AppliquerAlternancesEffectives(const S& semaines, uint32_t calendrier, bool seulementAutomatiques)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    for (uint32_t n : cadre::NumerosDansIndex(TableCours, 0)) {
        // The read comes first in the test because the conditions after it look at the record it
        // loads. An alternation not set automatically is left alone when `seulementAutomatiques`
        // is true.
        if (!XiLireArticle(c, n) || c->StatutCours != StatutCours::Enseignement || c->Calendrier != calendrier ||
            (c->DomainePotentiel & semaines).EstVide() || (seulementAutomatiques && !c->AlternanceAutomatique))
            continue;
        // Written only when it differs, which spares the courses that already have the right
        // alternation.
        if (const uint32_t effective = AlternanceEffectiveCoursCourant(); effective != c->Alternance)
            FixerAlternanceCoursCourant(effective);
    }
}

TypeDomaineHebdomadaire SemainesAlterneesDesFils(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TypeDomaineHebdomadaire resultat{};
    TCours* c = TableCoursCourante();
    if (!c)
        return resultat;
    XiPositionGuard garde(c);
    if (cours == 0 || !XiLireArticle(c, cours))
        return resultat;
    // Asked about a son, the answer is its father's; the father becomes the current record and the
    // tests below apply to it.
    if (c->Parente == ParenteCours::Fils && !LireCoursPereDuCoursCourant())
        return resultat;
    // Only a father that runs every week leaves an opposite half for its fortnightly sons.
    if (c->Parente != ParenteCours::Pere || c->Periode != PeriodeCours::SemaineAB)
        return resultat;
    const TypeDomaineHebdomadaire d = c->DomainePotentiel & semaines & SemainesCourantes();
    const TypeDomaineHebdomadaire a = d & SemainesDeFrequence(PeriodeCours::SemaineA);
    const TypeDomaineHebdomadaire b = d & SemainesDeFrequence(PeriodeCours::SemaineB);
    ParcourirCoursFilsDuCoursCourant([&] {
        const uint8_t periode = TableCoursCourante()->Periode;
        // Each son contributes the half it does not use. With weeks 1 to 4, A being 1 and 3, a son
        // in SemaineA gives 2 and 4; another in SemaineB adds 1 and 3. Sons of other kinds add
        // nothing.
        if (periode == PeriodeCours::SemaineA)
            resultat = resultat | b;
        else if (periode == PeriodeCours::SemaineB)
            resultat = resultat | a;
        return 0;
    });
    return resultat;
}

bool FilsHorsDuPereApresDecalage(uint32_t pere, uint32_t longueur, int32_t decalage)
{
    if (ParenteCoursDe(pere) != ParenteCours::Pere)
        return false;
    return ParcourirCoursFilsDeCours(pere, [&] {
               const TCours& f = *TableCoursCourante();
               // Signed 64 bits keep a negative shift from wrapping. In a length of 4, a son at
               // place 2 lasting 2 goes out with a shift of 1, as 3 + 2 exceeds 4, and with a
               // shift of -3, which gives -1.
               const int64_t place = int64_t(f.Place) + decalage;
               return int32_t(place < 0 || place + int64_t(f.Duree) > int64_t(longueur));
           }) != 0;
}

void ListerCoursDeRessourceALaPlace(uint8_t genre, uint32_t place, uint8_t periode, bool contenus,
                                    TListeCardinaux& liste, const TypeDomaineHebdomadaire& semaines, uint32_t filtres)
{
    const auto& annule = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
    // Without the hook the filter is dropped and cancelled or replaced courses are listed like the
    // others.
    const bool sansAnnules = (filtres & DrapeauCoursALaPlace::SansAnnulesOuRemplaces) != 0 && annule;
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    DrapeauxParcours drapeaux;
    drapeaux.contenants = genre != GenreRessource::Salle;
    drapeaux.contenus = contenus;
    ParcourirRessourcesDeGenre(
        genre,
        [&](const TVisiteRessource& v) {
            ParcourirCoursDeRessourceParStatuts(v.Genre, v.Ressource, TousStatutsCours, semaines, {}, [&] {
                const TCours& k = *TableCoursCourante();
                // Fathers are left out, so a place is held by sons and simple courses. A course
                // with no placed week in the set is left out too.
                if (k.Parente == ParenteCours::Pere || (k.DomaineCours & semaines).EstVide())
                    return 0;
                // A course of every week meets any kind asked; one in SemaineQ meets any kind up
                // to SemaineB.
                const bool semaine = k.Periode == PeriodeCours::SemaineAB || k.Periode == periode ||
                                     (k.Periode == PeriodeCours::SemaineQ && periode <= PeriodeCours::SemaineB);
                // PlaceCoursCourant is used rather than the Place field, which for a son counts
                // from its father's start. The 64 bits keep the end of the range from wrapping; a
                // course at 10 lasting 3 holds 10, 11 and 12.
                const uint64_t debut = PlaceCoursCourant();
                if (semaine && place >= debut && place < debut + k.Duree &&
                    !(sansAnnules && annule(CoursCourant(), semaines)))
                    AjouterEnFinDeListe(CoursCourant(), liste);
                return 0;
            });
            return false;
        },
        nullptr, drapeaux);
}

bool CoursDeRessourceALaPlace(uint8_t genre, uint32_t place, uint8_t periode, const TypeDomaineHebdomadaire& semaines)
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ListerCoursDeRessourceALaPlace(genre, place, periode, false, liste, semaines);
    // Only the first course listed is looked up, and before the list is released, since its
    // elements go with it.
    const bool trouve = liste.Nombre > 0 && ChercherCours(liste.Elements[0]);
    LibererListeCardinaux(liste);
    return trouve;
}

namespace {

// The places of a range, walked from the course outward.
struct Etendue {
    uint32_t depuis = 0; // first place walked
    uint32_t nombre = 0;
    int32_t pas = 1;
    // Walking backward from 9, ranks 0, 1 and 2 give places 9, 8 and 7.
    uint32_t Place(uint32_t i) const { return uint32_t(int64_t(depuis) + int64_t(pas) * i); }
};

// For a course on 10 to 11 between bounds 8 and 15, direction 1 gives 4 places from 12 and
// direction -1 gives 2 places from 9. Direction 0, or a course already at the bound, gives an
// empty range.
Etendue EtendueVers(int32_t direction, uint32_t debut, uint32_t fin, uint32_t premiere, uint32_t derniere)
{
    Etendue e;
    e.pas = direction < 0 ? -1 : 1;
    if (direction < 0 && debut > premiere) {
        e.depuis = debut - 1;
        e.nombre = debut - premiere;
    } else if (direction > 0 && fin < derniere) {
        e.depuis = fin + 1;
        e.nombre = derniere - fin;
    }
    return e;
}

// How many places of the range the resource (current in its table) leaves free before the first busy one.
uint32_t PlacesLibres(const TVisiteRessource& r, const TCours& k, uint32_t cours, const Etendue& e, const S& semaines,
                      bool disponibilite, bool absences)
{
    const uint32_t occurrences = std::max<uint32_t>(r.Occurrences, 1);
    // A resource with several occurrences may be used more than once by this course, so that use
    // is counted instead of taken as 1.
    const uint32_t usage =
        occurrences == 1 ? 1 : NombreOccurrencesRessourceDansCoursCourant(r.Genre, r.Ressource, semaines, false);
    TTableauDomaine indisponibles;
    if (disponibilite)
        indisponibles = SemainesIndisponiblesRessourceParPlace(r.Genre, r.Ressource, semaines);
    const auto& absent = CrochetsDesSemainesCours().ProfesseurAbsentALaPlace;
    const int32_t semaine = TMethodesDomaine::PremiereSemaine(semaines);
    std::vector<uint32_t> autres;
    for (uint32_t i = 0; i < e.nombre; ++i) {
        const uint32_t place = e.Place(i);
        // A place beyond the end of the table counts as available.
        if (disponibilite && int64_t(place) < indisponibles.Nombre() &&
            !indisponibles.LireDomaine(int32_t(place)).EstVide())
            return i;
        for (uint8_t periode : {PeriodeCours::SemaineA, PeriodeCours::SemaineB}) {
            // Weeks A and B are tested apart, and the half a fortnightly course does not use is
            // passed over, so a course in the other half does not block it.
            if ((periode == PeriodeCours::SemaineA && k.Periode == PeriodeCours::SemaineB) ||
                (periode == PeriodeCours::SemaineB && k.Periode == PeriodeCours::SemaineA))
                continue;
            TListeCardinaux liste{};
            InitialiserListeCardinaux(liste);
            ListerCoursDeRessourceALaPlace(r.Genre, place, periode, false, liste, semaines);
            // Copied before the list is released.
            autres.assign(liste.Elements, liste.Elements + liste.Nombre);
            LibererListeCardinaux(liste);
            // A course can be reached through several related resources but must count once; after
            // this the course itself appears at most once.
            std::sort(autres.begin(), autres.end());
            autres.erase(std::unique(autres.begin(), autres.end()), autres.end());
            const auto soi = std::count(autres.begin(), autres.end(), cours);
            // With 3 occurrences, 2 other courses and a use of 1 make 3 and the place is free; a
            // use of 2 makes 4 and the walk stops there.
            if (autres.size() - size_t(soi) + usage > occurrences)
                return i;
        }
        // Absences concern teachers only and are tested in the first week of the set.
        if (absences && r.Genre == GenreRessource::Professeur && absent && absent(r.Ressource, place, semaine))
            return i;
    }
    return e.nombre;
}

} // namespace

uint32_t DureeExtensibleCoursCourant(int32_t direction, bool etendre, bool disponibilite, bool ignorerFils,
                                     bool commeRemplacant)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return 0;
    // A copy, because the walks below overwrite the shared record while its fields are still
    // needed.
    const TCours k = *c;
    const uint32_t cours = XiNumeroCourant(c);
    XiPositionGuard garde(c);
    const bool pere = k.Parente == ParenteCours::Pere, fils = k.Parente == ParenteCours::Fils;
    // Shrinking is limited only by the sons of a father; any other course, or a father whose sons
    // are ignored, can go down to one place.
    if ((!etendre && !pere) || ignorerFils)
        return 1;
    // At least 1, since places are divided by it further down.
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    const bool place = CoursEstPlace(k);
    if ((!place && !fils) || (pere && !etendre)) {
        // An unplaced course that is not a son has no neighbours to meet, so a whole day is its
        // limit.
        if (etendre)
            return parJour;
        // A father shrinks down to its outermost son.
        TMasqueCours masque(cours, SemainesCoursCourant() & SemainesDeFrequence(k.Periode), false, 0, 0, 0);
        uint32_t n = masque.NombrePositions;
        // A negative direction trims empty positions from the end, any other from the start. A
        // father of 4 places with sons on positions 1 and 2 only answers 3 either way, and the
        // answer never falls below 1.
        if (direction < 0)
            while (n > 1 && masque.SemainesDePosition(n - 1).EstVide())
                --n;
        else
            for (uint32_t i = 0; n > 1 && masque.SemainesDePosition(i).EstVide(); ++i)
                --n;
        return std::max(n, 1u);
    }
    const uint32_t duree = std::min(k.Duree, parJour);
    if (direction == 0)
        return duree;
    Etendue e;
    if (fils) {
        TCours lu{};
        // The father is read only to be copied. The son must be current again, because the week
        // and resource lookups below work on the current course.
        if (!XiLireArticle(c, k.CoursPere))
            return duree;
        lu = *c;
        XiLireArticle(c, cours);
        const uint32_t dureePere = std::min(lu.Duree, parJour);
        // A damaged son outside its father stretches no further.
        if (dureePere == 0 || k.Place >= dureePere)
            return duree;
        if (!CoursEstPlace(lu)) {
            // Outward from the son, the places of the father its teacher leaves free in the son's weeks.
            uint32_t professeur = 0;
            // The first teacher met among the relations decides; a son without one is not
            // stretched.
            for (uint32_t relation : RelationsDuCours(cours))
                if (GenreRessourceDeRelation(relation) == GenreRessource::Professeur) {
                    professeur = RessourceDeRelation(relation);
                    break;
                }
            if (professeur == 0)
                return duree;
            const TMasqueCours masque(k.CoursPere, SemainesCours(k.CoursPere), false, GenreRessource::Professeur, 0,
                                      professeur);
            S siennes = k.DomainePotentiel;
            if (k.Periode == PeriodeCours::SemaineA || k.Periode == PeriodeCours::SemaineB)
                siennes = siennes & SemainesDeFrequence(k.Periode);
            // Places here count from the father's start. In a father of 6 places, a son at 2
            // lasting 1 has 3, 4 and 5 ahead; if its teacher is busy at 5, two are free and the
            // answer is 3.
            const Etendue autour = EtendueVers(direction, k.Place, std::min(k.Place + duree, dureePere) - 1, 0,
                                               dureePere - 1);
            uint32_t libres = 0;
            while (libres < autour.nombre && (masque.SemainesDePosition(autour.Place(libres)) & siennes).EstVide())
                ++libres;
            return duree + libres;
        }
        const uint64_t debut = uint64_t{lu.Place} + k.Place;
        // The father's last place, kept within its day. With 10 places a day, a father at 26
        // lasting 6 would end at 31 and is cut to 29.
        const uint64_t finPere =
            std::min(uint64_t{lu.Place} + dureePere - 1, (uint64_t{lu.Place} / parJour + 1) * parJour - 1);
        if (debut > finPere || finPere > UINT32_MAX)
            return duree;
        e = EtendueVers(direction, uint32_t(debut), uint32_t(std::min(debut + duree - 1, finPere)), lu.Place,
                        uint32_t(finPere));
    } else {
        // The first place of the course's day: with 10 places a day, place 23 gives bounds 20 and
        // 29.
        const uint64_t premiere = uint64_t{k.Place} / parJour * parJour;
        const uint64_t derniere = premiere + parJour - 1;
        // Ranges hold 32-bit places, so a day that ends beyond them is not walked.
        if (derniere > UINT32_MAX)
            return duree;
        e = EtendueVers(direction, k.Place, uint32_t(std::min<uint64_t>(uint64_t{k.Place} + duree - 1, derniere)),
                        uint32_t(premiere), uint32_t(derniere));
    }
    const S semaines = k.DomaineCours & SemainesCoursCourant();
    const bool absences = commeRemplacant || StatutRemplacant(k.StatutCours);
    // Starts as the whole range and shrinks with each resource, so the most constrained one
    // decides.
    uint32_t plusCourte = e.nombre;
    ParcourirRessourcesDuCoursCourant(
        [&](const TVisiteRessource& relation) {
            DrapeauxParcours drapeaux;
            drapeaux.parent = true;
            drapeaux.contenus = relation.Genre != GenreRessource::Salle;
            ParcourirRessourcesDeGenre(
                relation.Genre,
                [&](const TVisiteRessource& r) {
                    // Rooms with several occurrences are still counted; other resources with two
                    // or more never limit the stretch.
                    if (r.Genre > GenreRessource::Salle || (r.Genre != GenreRessource::Salle && r.Occurrences >= 2))
                        return false;
                    plusCourte = std::min(plusCourte, PlacesLibres(r, k, cours, e, semaines, disponibilite, absences));
                    // Once no place is left the remaining resources cannot change the result, so
                    // both walks stop.
                    return plusCourte == 0;
                },
                nullptr, drapeaux);
            return plusCourte == 0 ? 1 : 0;
        },
        nullptr, false, semaines, false);
    return duree + plusCourte;
}

void InscrireSemainesCours()
{
    VOK_UNITE_INSCRITE();
    CrochetsCoursCalendrier& cours = CrochetsDesCours();
    cours.SemainesCoursCourant = [] { return SemainesCoursCourant(); };
    cours.NombreSemainesCoursCourant = [](const TypeDomaineHebdomadaire& semaines, int32_t regle) {
        // Rule 1 counts the open weeks as they are, while the other rules halve fortnightly
        // courses: 10 open weeks in SemaineA give 10 under rule 1 and 5 otherwise.
        if (regle != 1)
            return NombreSemainesCoursCourant(semaines);
        const TCours* c = TableCoursCourante();
        return c ? NombreDeSemainesOuvrees(c->DomainePotentiel & semaines) : 0;
    };
}

bool ImpressionMonoBlocPossibleCoursCourant()
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0 || c->Parente != ParenteCours::Pere)
        return false;
    // Copied before the walk, which puts each son in the record `c` points to.
    const uint32_t duree = c->Duree;
    const uint8_t periode = c->Periode;
    return ParcourirCoursFilsDuCoursCourant([&] {
               const TCours& f = *TableCoursCourante();
               // The first son that differs in duration or in effective week kind makes the answer
               // false. An unplaced SemaineA son under a SemaineQ father still agrees, since its
               // effective kind is SemaineQ.
               return f.Duree != duree || PeriodeEffective(f, periode) != periode ? 1 : 0;
           }) == 0;
}
