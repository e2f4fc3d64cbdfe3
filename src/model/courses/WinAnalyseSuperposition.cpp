/*
 * Works out which courses clash with a course held at a given place, length and set of weeks, and
 * sums the answer up as bit flags. A father is analysed through its sons and then over its own
 * length; a simple course goes through a walk of its cousins, the courses met through its
 * resources. A cousin either becomes a conflict at once or, for a room, adds to a usage table that
 * is judged after the walk, since a room with several occurrences clashes only when too many
 * courses use it. The analysed course, its occupation, the sorted conflict list and the room slots
 * are members shared by these steps, so they must be set or emptied before a walk starts. A walk
 * can also be kept and replayed while the stamps of the tables it read stay the same.
 */
#include "model/courses/WinAnalyseSuperposition.h"

#include "datafile/CadreTables.h"
#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "model/calendar/Periodes.h"
#include "framework/services/AssociationCardinalDomaine.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "datafile/XiEstampilles.h"
#include "model/records/Domaines.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <climits>

using S = TypeDomaineHebdomadaire;

CrochetsRoutinesCours& CrochetsDesRoutinesCours()
{
    // Built on first use and handed out by mutable reference, so what is filled in here is what
    // TraiterVisite later reads; a hook left unset is tested there before it is called.
    static CrochetsRoutinesCours crochets;
    return crochets;
}

namespace {

// A week kind other than A or B falls through to the weeks of the whole year.
const S& SemainesDeLaPeriodeAnalyseSuperposition(uint8_t periode)
{
    const TypeInfosBase& infos = InfosBase();
    return periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
           : periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                               : infos.SemainesAnnee;
}

bool StatutHorsEnseignement(uint8_t statut)
{
    return statut == StatutCours::Remplacement || statut == StatutCours::Annule || statut == StatutCours::Permanence;
}

// Enclosing room groups are climbed at most this far: a cycle in stored relations must not hang.
constexpr int32_t ProfondeurGroupesMax = 16;

// Whether the current course, in conflict over the weeks, could still be held in some others.
bool AutresSemainesCoursCourant(const TCours& c, const S& semaines)
{
    // A son of one week kind runs in the weeks of that kind only: a week A lesson met over the weeks A keeps
    // none, whatever weeks its father's potential holds.
    S potentiel = c.DomainePotentiel;
    if (c.Parente == ParenteCours::Fils && (c.Periode == PeriodeCours::SemaineA || c.Periode == PeriodeCours::SemaineB))
        potentiel = potentiel & SemainesDeLaPeriodeAnalyseSuperposition(c.Periode);
    // With a potential of weeks 1 to 10 and a clash over weeks 1 to 4, weeks 5 to 10 remain, and
    // the answer then depends on the potential check of the current course over them. The course
    // table must therefore stand on the record passed as c.
    const S reste = potentiel - semaines;
    return !(reste & S::Toutes()).EstVide() && PotentielCoursCourantDansSemaines(reste);
}

// Flags of the current course as a conflicting course over the weeks.
uint16_t DrapeauxConflitCours(const TCours& c, const S& semaines)
{
    // Bit 0x10 is set whatever the course, so a conflict never yields zero flags; the lowest bit
    // is added for an imposed course alone.
    uint16_t f = c.Etat == EtatCours::Impose ? 0x11 : 0x10;
    if (c.Etat == EtatCours::ToujoursPose)
        f |= DrapeauSuperposition::ToujoursPose;
    // Out of calendar means that the weeks met miss the course's calendar entirely, or that a
    // course that cannot be split has no potential week in it. The calendar rank is read from the
    // current record, not from c.
    const S& calendrier = SemainesDesCalendriers(int32_t(RangCalendrierCoursCourant()));
    if ((semaines & calendrier).EstVide() || (!c.Fractionnable && (c.DomainePotentiel & calendrier).EstVide()))
        f |= DrapeauSuperposition::HorsCalendrier;
    if (AutresSemainesCoursCourant(c, semaines))
        f |= DrapeauSuperposition::AutresSemaines;
    return f;
}

uint16_t DrapeauxStatut(uint8_t statut)
{
    // A status in neither group adds no bit, so it cannot by itself make a mask match.
    return statut == StatutCours::Enseignement ? DrapeauSuperposition::Enseignement
           : StatutHorsEnseignement(statut)    ? DrapeauSuperposition::NonEnseignement
                                               : 0;
}

// The room table's position, kept as the course table's is.
struct GardeSalles {
    void* h = cadre::Handle(TableSalle);
    GardeSalles()
    {
        // The handle is tested on both sides, so that a null room table is neither pushed nor
        // popped and the stack stays balanced.
        if (h)
            XiEmpiler(h);
    }
    ~GardeSalles()
    {
        if (h)
            XiDepiler(h);
    }
    // A copy would pop the saved position a second time for a single push.
    GardeSalles(const GardeSalles&) = delete;
    GardeSalles& operator=(const GardeSalles&) = delete;
};

// What the walk of a course's cousins reads besides the course records: the relations, the resources and
// their families (a class's parts and partitions, linked parts, groups and their components, room groups,
// students), and the week grid's size a son's place is bounded by.
TCousinsGardes::TEstampilles EstampillesCousins()
{
    // The course table gives its birth here and not its write stamp: a written course must not
    // throw the kept walk away, as AnalyserGardes follows such writes separately and reads again
    // just the visits concerned.
    TCousinsGardes::TEstampilles e{XiNaissance(TableCoursCourante()),
                                   XiEstampille(RelationCoursRessourceCourante()),
                                   XiEstampille(cadre::Handle(TableRelationPartiesDeClasse)),
                                   XiEstampille(cadre::Handle(TableRelationGroupeComposante)),
                                   XiEstampille(cadre::Handle(TableRelationSalles)),
                                   XiEstampille(cadre::Handle(TablePartition)),
                                   XiEstampille(cadre::Handle(TableEleve)),
                                   XiEstampille(cadre::Handle(TableRelationRessourceEleve)),
                                   uint64_t(uint32_t(InfosBase().NombrePlacesParSemaine))};
    // Slots 0 to 8 are taken by the nine values above, so the resource kinds start at 9; adding a
    // fixed value means moving this base and enlarging the array.
    for (uint8_t genre = 0; genre <= GenreRessource::Salle; ++genre)
        e[9 + genre] = XiEstampille(TableDeGenreRessource(genre));
    return e;
}

// Sets the analyser's kept walk for the time of one walk, also on an exception.
struct TGardeParcours {
    TCousinsGardes*& Garde;
    TGardeParcours(TCousinsGardes*& garde, TCousinsGardes* gardes) : Garde(garde) { Garde = gardes; }
    // The pointer goes back to null and not to its former value, so two of these must not be
    // nested on one analyser.
    ~TGardeParcours() { Garde = nullptr; }
    TGardeParcours(const TGardeParcours&) = delete;
    TGardeParcours& operator=(const TGardeParcours&) = delete;
};

} // namespace

// ---- TInfoOccurrences ----

void TInfoOccurrences::Preparer(const TOccupationCours& occupation)
{
    // Readies a pooled object for a new use. The vectors are never given back: an object that
    // served 4 places and now serves 2 keeps four vectors, zeroes the first two, and the loops
    // bounded by FPlaces ignore the rest.
    Occupation = occupation;
    Drapeaux = 0;
    StatutCours = 0;
    // The length is capped at 4096 places, which bounds the memory a stored duration can claim and
    // keeps the conversion to a signed count in range.
    FPlaces = int32_t(std::min<uint32_t>(occupation.Duree, 4096));
    while (Vecteurs.size() < size_t(FPlaces))
        Vecteurs.push_back(std::make_unique<TVecteurSemaineInteger>());
    for (int32_t i = 0; i < FPlaces; ++i)
        Vecteurs[size_t(i)]->Valeurs.fill(0);
}

void TInfoOccurrences::Reserver(int32_t places)
{
    // Grows the store without touching FPlaces, so reserving does not change what is counted. A
    // negative request is taken as zero.
    while (Vecteurs.size() < size_t(std::max(places, 0)))
        Vecteurs.push_back(std::make_unique<TVecteurSemaineInteger>());
}

void TInfoOccurrences::AjouterCours(uint32_t place, const S& semaines)
{
    const TCours* c = TableCoursCourante();
    if (!c)
        return;
    // The flags gather by OR even when the places added below fall outside the occupation, and
    // they come from the current record: the course table must stand on the course being added.
    Drapeaux |= DrapeauxConflitCours(*c, semaines);
    AjouterPlaces(place, c->Duree, semaines);
}

void TInfoOccurrences::AjouterPlaces(uint32_t place, uint32_t duree, const S& semaines)
{
    // The course is clipped to the analysed places. With an occupation of 4 places from 10 and a
    // course of 5 from 12, the range is 12 to min(17, 14), so vectors 2 and 3 gain one. Without
    // overlap the range is empty. The sums are made in 64 bits so that a large place cannot wrap.
    const uint64_t debut = std::max<uint64_t>(place, Occupation.Place);
    const uint64_t fin = std::min<uint64_t>(uint64_t(place) + duree, uint64_t(Occupation.Place) + uint32_t(FPlaces));
    for (uint64_t p = debut; p < fin; ++p)
        Vecteurs[size_t(p - Occupation.Place)]->AjouterDomaine(semaines, 1);
}

void TInfoOccurrences::Vider()
{
    // Flags and counts go; the occupation, the status and the number of places stay, so the object
    // can be filled again for the same slots.
    Drapeaux = 0;
    for (int32_t i = 0; i < FPlaces; ++i)
        Vecteurs[size_t(i)]->Valeurs.fill(0);
}

void TInfoOccurrences::Ajouter(const TInfoOccurrences& autre)
{
    Drapeaux |= autre.Drapeaux;
    // Places are matched by index from the start of the occupation, so both objects must have been
    // prepared for the same one; the shorter length bounds the loop. Weeks count from 1 to 52.
    const int32_t n = std::min(FPlaces, autre.FPlaces);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t w = 1; w <= 52; ++w)
            Vecteurs[size_t(i)]->Valeurs[size_t(w)] += autre.Vecteurs[size_t(i)]->Valeurs[size_t(w)];
}

void TInfoOccurrences::Retrancher(const TInfoOccurrences& autre)
{
    // The flags are left alone: they were gathered by OR, which does not tell which course brought
    // which bit.
    const int32_t n = std::min(FPlaces, autre.FPlaces);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t w = 1; w <= 52; ++w)
            Vecteurs[size_t(i)]->Valeurs[size_t(w)] -= autre.Vecteurs[size_t(i)]->Valeurs[size_t(w)];
}

S TInfoOccurrences::SemainesAuDela(int32_t n) const
{
    // The union over the places: a week is returned as soon as one place goes beyond n in it.
    S s;
    for (int32_t i = 0; i < FPlaces; ++i)
        s = s | Vecteurs[size_t(i)]->DomaineSuperieurA(n);
    return s;
}

S TInfoOccurrences::SemainesExcedant(const TInfoOccurrences& autre) const
{
    // Compares place by place and week by week, so a week is returned if a single shared place
    // exceeds the other object's count there. AnalyserSalle uses it to test a usage against the
    // capacity left.
    S s;
    const int32_t n = std::min(FPlaces, autre.FPlaces);
    for (int32_t i = 0; i < n; ++i)
        s = s | Vecteurs[size_t(i)]->DomaineSuperieurAVecteur(*autre.Vecteurs[size_t(i)]);
    return s;
}

// ---- TAnalyseurSuperposition ----

TAnalyseurSuperposition::TAnalyseurSuperposition(uint8_t type)
    : FType(type), FSemainesLiberees(std::make_unique<TAssociationCardinalDomaine>())
{
}

TAnalyseurSuperposition::~TAnalyseurSuperposition() = default;

void TAnalyseurSuperposition::Reserver(const TReserveAnalyse& reserve)
{
    FConflits.reserve(reserve.Cours);
    FBlames.reserve(reserve.Cours);
    // A cousin is listed once for a resource it shares, so the visits can outnumber the courses.
    FVisitesSource.reserve(4 * size_t{reserve.Cours});
    FFils.reserve(reserve.Fils);
    FSallesACompter.reserve(reserve.Salles);
    // Slots past those in use keep their room: each may serve any room.
    FInfosSalles.reserve(reserve.Salles);
    while (FInfosSalles.size() < reserve.Salles)
        FInfosSalles.emplace_back();
    for (TInfoGroupe& g : FInfosSalles)
        g.Occurrences.reserve(reserve.Occupants);
    FReserve.reserve(reserve.Usages);
    while (FReserve.size() < reserve.Usages)
        FReserve.push_back(std::make_unique<TInfoOccurrences>());
    // The cap is the one Preparer applies; reserving beyond it would gain nothing.
    for (auto& info : FReserve)
        info->Reserver(int32_t(std::min<uint32_t>(reserve.Places, 4096)));
    // A father's sons are analysed apart, each by an analyser of its own (which has no sons to analyse).
    FSousAnalyseurs.reserve(reserve.Fils);
    // Bit 0 of the kind sends a son back to its father. It is cleared for these analysers, which
    // receive the sons themselves and would otherwise climb back to the father they were called
    // for.
    while (FSousAnalyseurs.size() < reserve.Fils)
        FSousAnalyseurs.push_back(std::make_unique<TAnalyseurSuperposition>(uint8_t(FType & ~1u)));
    TReserveAnalyse sansFils = reserve;
    // Zero sons ends the recursion: the analysers of the sons reserve none of their own.
    sansFils.Fils = 0;
    for (auto& sous : FSousAnalyseurs)
        sous->Reserver(sansFils);
}

void TAnalyseurSuperposition::Vider()
{
    // Empties the results but keeps the memory, here and in the analysers of the sons. The cached
    // number of the teacher \"not designated\" is not reset here; the methods that start an
    // analysis do it.
    for (auto& sous : FSousAnalyseurs)
        sous->Vider();
    ViderInfosSalles();
    FConflits.clear();
    FSemainesConflits.clear();
    if (FSemainesLiberees->NombreCouples() > 0)
        FSemainesLiberees->Vider();
    CoursComplexe = 0;
    FDrapeaux = 0;
}

void TAnalyseurSuperposition::Reinitialiser()
{
    // Clears the conflicts but neither the room slots nor the flags. AnalyserCoursSimple does not
    // clear the conflicts itself, which lets the sons of one father add to a common list after a
    // single call of this method.
    FConflits.clear();
    FSemainesConflits.clear();
    if (FSemainesLiberees->NombreCouples() > 0)
        FSemainesLiberees->Vider();
}

void TAnalyseurSuperposition::ViderInfosSalles()
{
    // The slots hold raw pointers into FReserve, so both counters are reset together. Rewinding
    // the reserve alone would leave a slot pointing at objects that Prendre hands out again for
    // another course.
    for (size_t i = 0; i < FSallesUtilisees; ++i)
        FInfosSalles[i].Occurrences.clear();
    FSallesUtilisees = 0;
    FReserveUtilisee = 0;
}

TInfoOccurrences& TAnalyseurSuperposition::Prendre()
{
    // The reserve holds pointers, so an object keeps its address when the vector grows. This is
    // needed because the slots store these addresses and AnalyserSalle holds several references at
    // once.
    if (FReserveUtilisee == FReserve.size())
        FReserve.push_back(std::make_unique<TInfoOccurrences>());
    TInfoOccurrences& info = *FReserve[FReserveUtilisee++];
    // The object takes the length of the member Occupation, which must therefore be set before any
    // usage is counted.
    info.Preparer(Occupation);
    return info;
}

const TInfoGroupe* TAnalyseurSuperposition::ChercherInfoGroupe(uint32_t salle) const
{
    // The search stops at the slots in use; those beyond still carry the room number of an earlier
    // analysis. The pointer returned holds until InfoGroupe inserts another room.
    const auto fin = FInfosSalles.begin() + std::ptrdiff_t(FSallesUtilisees);
    const auto i = std::lower_bound(FInfosSalles.begin(), fin, salle,
                                    [](const TInfoGroupe& g, uint32_t s) { return g.Salle < s; });
    return i != fin && i->Salle == salle ? &*i : nullptr;
}

TInfoGroupe& TAnalyseurSuperposition::InfoGroupe(uint32_t salle)
{
    const auto fin = FInfosSalles.begin() + std::ptrdiff_t(FSallesUtilisees);
    auto i = std::lower_bound(FInfosSalles.begin(), fin, salle,
                              [](const TInfoGroupe& g, uint32_t s) { return g.Salle < s; });
    if (i != fin && i->Salle == salle)
        return *i;
    // A slot past those in use keeps its vector's room; bring it to the sorted place.
    const size_t position = size_t(i - FInfosSalles.begin());
    // The position was taken as an index beforehand because growing the vector invalidates the
    // iterators.
    if (FSallesUtilisees == FInfosSalles.size())
        FInfosSalles.emplace_back();
    // With rooms 4, 9 and 12 in use, a free slot X behind them and room 10 asked for, the position
    // is 2 and the rotation gives 4, 9, X, 12. The slots are moved and not copied, so their inner
    // vectors keep their capacity, and the order the binary search needs is kept.
    std::rotate(FInfosSalles.begin() + std::ptrdiff_t(position),
                FInfosSalles.begin() + std::ptrdiff_t(FSallesUtilisees),
                FInfosSalles.begin() + std::ptrdiff_t(FSallesUtilisees + 1));
    ++FSallesUtilisees;
    TInfoGroupe& g = FInfosSalles[position];
    g.Salle = salle;
    g.NombreOccurrences = NombreDOccurencesSalle(salle);
    g.Occurrences.clear();
    return g;
}

bool TAnalyseurSuperposition::EstEnConflitListe(uint32_t cours) const
{
    // Valid because AjouterAuxConflits is what fills the list, in ascending order.
    return std::binary_search(FConflits.begin(), FConflits.end(), cours);
}

void TAnalyseurSuperposition::AjouterAuxConflits(uint32_t cours)
{
    // Inserts at the sorted place and drops a duplicate, as one cousin is often met through
    // several resources.
    const auto i = std::lower_bound(FConflits.begin(), FConflits.end(), cours);
    if (i == FConflits.end() || *i != cours)
        FConflits.insert(i, cours);
}

bool TAnalyseurSuperposition::NonDesigne(uint32_t professeur)
{
    // Only the teacher "not designated" has that many occurrences: the search by name (which
    // translates its key) runs only then.
    if (NombreDOccurencesRessource(GenreRessource::Professeur, professeur) != OccurrencesProfesseurNonDesigne)
        return false;
    // Zero means not looked up yet and UINT32_MAX means looked up without result, so a missing
    // teacher is not searched for again. The value is reset at the start of an analysis.
    if (FNonDesigne == 0) {
        const uint32_t p = ProfesseurNonDesigne();
        FNonDesigne = p == 0 ? UINT32_MAX : p;
    }
    return professeur == FNonDesigne;
}

uint16_t TAnalyseurSuperposition::Analyser(uint32_t cours, const TOccupationCours& occupation, uint16_t masque)
{
    Vider();
    FNonDesigne = 0;
    TCours* h = TableCoursCourante();
    // A missing table, a zero number and an unreadable course give 0, the same answer as a course
    // without conflict; a caller that must tell them apart has to check beforehand.
    if (!h || cours == 0)
        return 0;
    XiPositionGuard garde(h);
    GardeSalles gardeSalles;
    if (!XiLireArticle(h, cours))
        return 0;
    TOccupationCours o = occupation;
    // The request is cut down to the weeks the course may take and to those of its week kind, so a
    // caller may pass a wider set.
    o.Semaines = o.Semaines & h->DomainePotentiel & SemainesDeLaPeriodeAnalyseSuperposition(o.Periode);
    // Read before any climb to the father: the status that decides on released weeks is that of
    // the course asked for.
    StatutAnalyse = h->StatutCours;
    switch (h->Parente) {
    case ParenteCours::Pere:
        return AnalyserCoursComplexe(cours, o, masque);
    case ParenteCours::Fils:
        if (FType & 1) {
            const uint32_t pere = h->CoursPere;
            const uint32_t placeFils = h->Place;
            // A son with no father, with itself as father or with an unreadable one leaves the
            // switch and is analysed as a simple course.
            if (pere == 0 || pere == cours || !XiLireArticle(h, pere))
                break;
            // A son's place is an offset in its father. A son at offset 2 asked for at place 10
            // puts the father at 8; an offset larger than the place gives 0 and does not wrap. The
            // record has become the father's by now, hence the offset saved above and the father's
            // length below.
            o.Place = o.Place >= placeFils ? o.Place - placeFils : 0;
            o.Duree = h->Duree;
            if (h->Periode == PeriodeCours::SemaineAB) {
                o.Periode = PeriodeCours::SemaineAB;
                // For a father held in both week kinds, its calendar's weeks replace the narrowed
                // ones: they were cut to the son's potential and kind, which would hide the
                // clashes of its brothers.
                o.Semaines = DomaineSemainesCalendrier(S::Toutes(), h->Calendrier);
            }
            return AnalyserCoursComplexe(pere, o, masque);
        }
        break;
    default:
        break;
    }
    CoursComplexe = 0;
    Decalage = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    Reinitialiser();
    return AnalyserCoursSimple(cours, o, masque);
}

bool TAnalyseurSuperposition::EstEnConflit(uint32_t cours, const TOccupationCours& occupation, uint16_t masque)
{
    // The mask serves twice: it lets the analysis stop at the first matching flag and it selects
    // the flags that count here. The conflict list may then be partial.
    return (Analyser(cours, occupation, masque) & masque) != 0;
}

void TAnalyseurSuperposition::CoursEnConflit(TTableauIndices& tableau) const
{
    // The numbers come out in ascending order and without duplicates, as the list keeps them.
    tableau.Vider();
    for (uint32_t c : FConflits)
        tableau.Ajouter(c);
}

uint16_t TAnalyseurSuperposition::AnalyserCoursComplexe(uint32_t pere, const TOccupationCours& occupation,
                                                        uint16_t masque)
{
    // The sons' numbers are collected before any is analysed, because an analysis moves the course
    // table that this walk reads.
    FFils.clear();
    ParcourirCoursFilsDeCours(pere, [this] {
        FFils.push_back(CoursCourant());
        return 0;
    });
    CoursComplexe = pere;
    Decalage = occupation.Place;
    // Sons of other weeks (A and B) each meet a weekly course over part of its weeks only: whether it keeps
    // weeks of its own is judged once, over all the weeks the family meets it in.
    constexpr uint16_t autres = DrapeauSuperposition::AutresSemaines;
    const uint16_t masqueFils = uint16_t(masque & ~autres);
    // Without the saturation flag in the mask, each son has its own analyser and room usage. With
    // it, the sons go through this analyser, where CoursComplexe lets TraiterVisite place the
    // whole family and count it in the rooms.
    const bool separe = !(masque & DrapeauSuperposition::SalleSaturee);
    if (separe)
        while (FSousAnalyseurs.size() < FFils.size())
            // The precondition keeps kind bit 0 out of separate mode: a son never climbs back here.
            FSousAnalyseurs.push_back(std::make_unique<TAnalyseurSuperposition>(uint8_t(FType & ~1u)));
    // Once for the family and not for each son, so that the conflicts of the sons add up.
    Reinitialiser();
    TCours* h = TableCoursCourante();
    uint16_t drapeaux = 0;
    for (size_t i = 0; i < FFils.size(); ++i) {
        if (!XiLireArticle(h, FFils[i]))
            continue;
        TOccupationCours o;
        // The son's offset is added to the father's place: offset 2 in a father held at 8 is place
        // 10.
        o.Place = h->Place + occupation.Place;
        o.Duree = h->Duree;
        // A father held in both kinds leaves each son its own; a father held in A or B imposes
        // that kind on its sons.
        o.Periode = occupation.Periode == PeriodeCours::SemaineAB ? h->Periode : occupation.Periode;
        o.Semaines = occupation.Semaines & SemainesDeLaPeriodeAnalyseSuperposition(o.Periode);
        if (separe) {
            TAnalyseurSuperposition& sous = *FSousAnalyseurs[i];
            drapeaux |= sous.Analyser(FFils[i], o, masqueFils) & ~autres;
            for (uint32_t c : sous.FConflits)
                AjouterAuxConflits(c);
            for (const auto& [c, w] : sous.FSemainesConflits)
                AjouterSemainesConflit(c, w);
        } else {
            drapeaux |= AnalyserCoursSimple(FFils[i], o, masqueFils) & ~autres;
        }
        // The remaining sons are skipped once a requested flag is found, so the conflicts are then
        // those met so far.
        if (drapeaux & masque)
            break;
    }
    // The father's own classes over its whole length, as any course's: its sons, on parts, meet neither the
    // class's own courses nor the offsets and weeks they leave free.
    if (!(drapeaux & masque) && XiLireArticle(h, pere)) {
        // While this is set, TraiterCousin lets through classes, parts, and the teachers or rooms
        // that no son holds; the others were met with the sons. It must be cleared before the next
        // ordinary walk.
        FClassesSeules = true;
        drapeaux |= AnalyserCoursSimple(pere, occupation, masqueFils) & ~autres;
        FClassesSeules = false;
    }
    // The weeks here are united over the family. A weekly course met by one son in the A weeks and
    // by another in the B weeks seems to keep free weeks each time, but none once both sets are
    // joined. Its record must be read first, since the test works on the current course.
    for (const auto& [c, w] : FSemainesConflits)
        if (XiLireArticle(h, c) && AutresSemainesCoursCourant(*h, w)) {
            drapeaux |= autres;
            break;
        }
    return drapeaux;
}

void TAnalyseurSuperposition::AjouterSalleACompter(uint32_t salle)
{
    for (int32_t profondeur = 0; salle != 0 && profondeur < ProfondeurGroupesMax; ++profondeur) {
        // A room with one occurrence is left out: TraiterVisite treats it as a direct conflict.
        // The climb goes on regardless, as the group around it may have several. It ends at zero,
        // at a group naming itself, or at the depth limit.
        if (NombreDOccurencesSalle(salle) > 1) {
            const auto i = std::lower_bound(FSallesACompter.begin(), FSallesACompter.end(), salle);
            if (i == FSallesACompter.end() || *i != salle)
                FSallesACompter.insert(i, salle);
        }
        const uint32_t groupe = GroupeDeSallesDeSalle(salle);
        if (groupe == salle)
            break;
        salle = groupe;
    }
}

// ---- TJeuCousinsGardes ----

TVerificationCousinsGardes& VerificationCousinsGardes()
{
    // One set of counters and one switch for the whole process; the analyses made through a
    // TJeuCousinsGardes are what feeds them.
    static TVerificationCousinsGardes v;
    return v;
}

uint32_t TJeuCousinsGardes::Reprises() const
{
    // Analyses answered by replay, to be compared with Parcours, the walks that had to be made.
    uint32_t n = 0;
    for (const TCousinsGardes& g : FGardes)
        n += g.Reprises();
    return n;
}

uint32_t TJeuCousinsGardes::Parcours() const
{
    uint32_t n = 0;
    for (const TCousinsGardes& g : FGardes)
        n += g.Parcours();
    return n;
}

TCousinsGardes& TJeuCousinsGardes::Pour(uint32_t cours)
{
    // Indexed by course number. With 8 entries, course 8 gives 16 by doubling and course 40 gives
    // 41. Growing moves the entries, so a reference obtained earlier must not be used after
    // another call.
    if (cours >= FGardes.size())
        FGardes.resize(std::max<size_t>(size_t{cours} + 1, 2 * FGardes.size()));
    return FGardes[cours];
}

void TJeuCousinsGardes::Reserver(size_t cours, size_t salles)
{
    if (FGardes.size() < cours + 1)
        FGardes.resize(cours + 1);
    FTampon.Reserver(cours, salles);
    FOrdre.reserve(FGardes.size());
    // A few walks' worth: the store grows by doubling, and takes back the rooms walks left behind before it does.
    FVisites.Elements.reserve(4 * cours);
    FSalles.Elements.reserve(std::max(cours, salles));
}

void TJeuCousinsGardes::Garder(TCousinsGardes& g, const std::vector<uint32_t>& salles)
{
    // The sources are the buffer and the analyser's room list, both outside the stores; a pointer
    // into a store would dangle when Ranger grows or compacts it.
    Ranger(FVisites, &TCousinsGardes::FZoneVisites, g, FTampon.FVisites.data(), FTampon.FVisites.size());
    Ranger(FSalles, &TCousinsGardes::FZoneSalles, g, salles.data(), salles.size());
}

template <class T>
void TJeuCousinsGardes::Ranger(TMagasin<T>& magasin, TCousinsGardes::TZone TCousinsGardes::* zone,
                               TCousinsGardes& g, const T* debut, size_t nombre)
{
    TCousinsGardes::TZone& z = g.*zone;
    std::vector<T>& e = magasin.Elements;
    if (nombre > z.Place) {
        // Moved to the store's end; the rooms left behind are taken back rather than the store grown.
        magasin.Perdus += z.Place;
        // The zone is emptied before a possible compaction: with a Place of 0 it is not listed
        // there, so its old room is reclaimed instead of being moved.
        z = {};
        // Compaction happens when the insertion would reallocate and at least a quarter of the
        // store is lost. With 1000 elements, a capacity of 1024, 40 to add and 250 lost, both
        // tests hold; with 200 lost the store grows.
        if (e.size() + nombre > e.capacity() && 4 * magasin.Perdus >= e.size())
            Compacter(magasin, zone);
        z.Debut = uint32_t(e.size());
        z.Place = uint32_t(nombre);
        e.insert(e.end(), debut, debut + nombre);
    } else {
        // A shorter list overwrites the old one in place. Place keeps the room owned while Nombre
        // gives the elements valid, so a later list can fill the zone again.
        std::copy(debut, debut + nombre, e.begin() + std::ptrdiff_t(z.Debut));
    }
    z.Nombre = uint32_t(nombre);
}

template <class T>
void TJeuCousinsGardes::Compacter(TMagasin<T>& magasin, TCousinsGardes::TZone TCousinsGardes::* zone)
{
    FOrdre.clear();
    for (size_t i = 0; i < FGardes.size(); ++i)
        if ((FGardes[i].*zone).Place > 0)
            FOrdre.push_back(uint32_t(i));
    // The order of position in the store is what allows moving in place; in course order, a zone
    // could overwrite one still to be moved.
    std::sort(FOrdre.begin(), FOrdre.end(),
              [&](uint32_t a, uint32_t b) { return (FGardes[a].*zone).Debut < (FGardes[b].*zone).Debut; });
    std::vector<T>& e = magasin.Elements;
    uint32_t fin = 0;
    for (uint32_t i : FOrdre) {
        TCousinsGardes::TZone& z = FGardes[i].*zone;
        // Each zone moves down (or stays): never onto one not moved yet.
        std::copy(e.begin() + std::ptrdiff_t(z.Debut), e.begin() + std::ptrdiff_t(z.Debut + z.Nombre),
                  e.begin() + std::ptrdiff_t(fin));
        // The end advances by Place and not by Nombre, so a zone keeps its spare room. Zones of 5
        // at 0 and of 4 at 12 end up at 0 and 5, and the store shrinks to 9 elements with its
        // capacity unchanged.
        z.Debut = fin;
        fin += z.Place;
    }
    e.resize(fin);
    magasin.Perdus = 0;
}

// ---- TAnalyseurSuperposition ----

void TAnalyseurSuperposition::AnalyserAvecCousinsGardes(uint32_t cours, const TOccupationCours& occupation,
                                                        TCousinsGardes& gardes)
{
    // The mask is 0, so nothing stops the analysis early and the conflict list is complete; the
    // flags are left in FDrapeaux.
    AnalyserGardes(cours, occupation, 0, &gardes, nullptr);
}

uint16_t TAnalyseurSuperposition::AnalyserAvecCousinsGardes(uint32_t cours, const TOccupationCours& occupation,
                                                            uint16_t masque, TJeuCousinsGardes& jeu)
{
    // Exactly one of the two stores is passed; AnalyserGardes relies on the set being there when
    // the single one is null.
    return AnalyserGardes(cours, occupation, masque, nullptr, &jeu);
}

// A father, a son analysed through its father, or a course whose walk asks the weekly timetable is analysed
// in full (false); a simple course's analysis is started as Analyser starts it, over the weeks it can take (o).
bool TAnalyseurSuperposition::CommencerCoursSimple(TCours* h, uint32_t cours, const TOccupationCours& occupation,
                                                   TOccupationCours& o)
{
    // Refuses before clearing anything; the callers then run Analyser, which starts afresh. On
    // success the course table stands on the course, and the callers hold the guards that restore
    // its position.
    if (!XiLireArticle(h, cours) || h->Parente == ParenteCours::Pere ||
        (h->Parente == ParenteCours::Fils && (FType & 1)) || StatutHorsEnseignement(h->StatutCours))
        return false;
    Vider();
    FNonDesigne = 0;
    // Kept so that TraiterVisite can pass over the course's own father, which is family and not a
    // conflict.
    FPereAnalyse = h->Parente == ParenteCours::Fils ? uint32_t(h->CoursPere) : 0;
    o = occupation;
    o.Semaines = o.Semaines & h->DomainePotentiel & SemainesDeLaPeriodeAnalyseSuperposition(o.Periode);
    StatutAnalyse = h->StatutCours;
    CoursComplexe = 0;
    Decalage = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    Reinitialiser();
    return true;
}

uint16_t TAnalyseurSuperposition::AnalyserGardes(uint32_t cours, const TOccupationCours& occupation,
                                                 uint16_t masque, TCousinsGardes* gardesDonnees,
                                                 TJeuCousinsGardes* jeu)
{
    TCours* h = TableCoursCourante();
    if (!h || cours == 0)
        return Analyser(cours, occupation, masque);
    // LireVisite reads through this pointer, and the refresh below may call it before any walk has
    // set it.
    FTableCours = h;
    XiPositionGuard garde(h);
    GardeSalles gardeSalles;
    TOccupationCours o;
    if (!CommencerCoursSimple(h, cours, occupation, o))
        return Analyser(cours, occupation, masque);
    TCousinsGardes& gardes = gardesDonnees ? *gardesDonnees : jeu->Pour(cours);
    const TCousinsGardes::TEstampilles estampilles = EstampillesCousins();
    // A kept walk serves for the same course, the same narrowed weeks and unchanged stamps. The
    // place asked for is not compared: the visits do not depend on it, so one walk serves many
    // places.
    bool tient = gardes.FValide && gardes.FCours == cours && gardes.FSemaines == o.Semaines &&
                 gardes.FEstampilles == estampilles;
    // The cousins written since they were read (or whose father was) are read again.
    if (tient && XiEstampille(h) != gardes.FEstampilleCours) {
        const uint64_t depuis = gardes.FEstampilleCours;
        const XiEstampillesArticles estampilles(h); // the walk reads the courses, writes none
        TCousinsGardes::TVisite* const visites = jeu ? jeu->Visites(gardes) : gardes.FVisites.data();
        TCousinsGardes::TVisite* const fin = visites + (jeu ? gardes.FZoneVisites.Nombre : gardes.FVisites.size());
        for (TCousinsGardes::TVisite* i = visites; i != fin; ++i) {
            TCousinsGardes::TVisite& v = *i;
            // A son is also read again when its father was written, as its place in the week can
            // depend on the father's. With a last reading at stamp 50, a son at 40 and its father
            // at 57, the son is refreshed.
            if (estampilles[v.Cours] <= depuis &&
                !(v.Parente == ParenteCours::Fils && estampilles[v.CoursPere] > depuis))
                continue;
            // A cousin that can no longer be read makes the list itself doubtful, so the walk is
            // made again.
            if (!XiLireArticle(h, v.Cours)) {
                tient = false;
                break;
            }
            LireVisite(v);
        }
        gardes.FEstampilleCours = XiEstampille(h);
    }
    if (!tient) {
        // Invalid until the end of the walk, so an exception midway cannot leave a half-filled
        // list that looks usable.
        gardes.FValide = false;
        // A set's walk is made in the room it keeps for one, then kept in the set's stores.
        TCousinsGardes& cible = jeu ? jeu->FTampon : gardes;
        cible.FVisites.clear();
        {
            TGardeParcours parcours(FGarde, &cible);
            // Run without early stop: a walk cut short at the first matching flag would be kept as
            // if it were complete, and later replays at other places would miss cousins.
            AnalyserCoursSimple(cours, o, masque, false);
        }
        if (jeu)
            jeu->Garder(gardes, FSallesACompter);
        else
            gardes.FSallesACompter.assign(FSallesACompter.begin(), FSallesACompter.end());
        gardes.FCours = cours;
        gardes.FSemaines = o.Semaines;
        gardes.FEstampilles = estampilles;
        gardes.FEstampilleCours = XiEstampille(h);
        gardes.FValide = true;
        ++gardes.FParcours;
        return FDrapeaux;
    }
    ++gardes.FReprises;
    // As AnalyserCoursSimple, the walk's visits replayed in its order.
    Cours = cours;
    Occupation = o;
    // The replay goes through its visits to the end whatever the mask; the mask still acts in the
    // room analysis below.
    Masque = 0;
    FDrapeaux = 0;
    ViderInfosSalles();
    if (jeu) {
        const uint32_t* salles = jeu->Salles(gardes);
        // Copied into the member because AnalyserSalles reads the rooms from there, whether they
        // come from a walk or from a store.
        FSallesACompter.assign(salles, salles + gardes.FZoneSalles.Nombre);
    } else {
        FSallesACompter.assign(gardes.FSallesACompter.begin(), gardes.FSallesACompter.end());
    }
    const TCousinsGardes::TVisite* visite = jeu ? jeu->Visites(gardes) : gardes.FVisites.data();
    const TCousinsGardes::TVisite* const fin = visite + (jeu ? gardes.FZoneVisites.Nombre : gardes.FVisites.size());
    // Without a mask the cousins' records are not needed for outside conflicts, and the list of
    // conflicts is what the replay yields. With one, records are read where full flags are
    // required.
    for (; visite != fin; ++visite)
        TraiterVisite(*visite, false, masque != 0);
    FDrapeaux = AnalyserSalles(FDrapeaux, masque);
    if (jeu) {
        TVerificationCousinsGardes& verification = VerificationCousinsGardes();
        ++verification.Reprises;
        if (verification.Active) {
            ++verification.Verifiees;
            // A separate analyser is used so that the check leaves this one's conflicts and flags
            // as the caller will read them.
            TAnalyseurSuperposition neuf(FType);
            const uint16_t plein = neuf.Analyser(cours, occupation, masque);
            // The two must agree on whether a requested flag is met. If none is, the conflict
            // lists must match too, and the flags as well when a mask was given. After a match the
            // lists are not compared, because the full analysis stops early and the replay does
            // not.
            if (((plein & masque) != 0) != ((FDrapeaux & masque) != 0) ||
                ((plein & masque) == 0 && ((masque != 0 && plein != FDrapeaux) || neuf.FConflits != FConflits)))
                ++verification.Differentes;
        }
    }
    return FDrapeaux;
}

uint16_t TAnalyseurSuperposition::AnalyserAvecVisites(uint32_t cours, const TOccupationCours& occupation,
                                                      uint16_t masque, TSourceVisites& source)
{
    TCours* h = TableCoursCourante();
    if (!h || cours == 0)
        return Analyser(cours, occupation, masque);
    XiPositionGuard garde(h);
    GardeSalles gardeSalles;
    TOccupationCours o;
    if (!CommencerCoursSimple(h, cours, occupation, o))
        return Analyser(cours, occupation, masque);
    Cours = cours;
    Occupation = o;
    Masque = 0;
    FDrapeaux = 0;
    ViderInfosSalles();
    FTableCours = h;
    FVisitesSource.clear();
    // When the source cannot answer, the full analysis takes over; it begins by emptying the
    // results, so whatever was prepared here does no harm.
    if (!source.Visites(cours, o, FVisitesSource, FSallesACompter))
        return Analyser(cours, occupation, masque);
    {
        // Resets the source when the block is left, also on an exception, so that later analyses
        // do not query an object that may be gone.
        struct TGardeSource {
            const TSourceVisites*& Source;
            ~TGardeSource() { Source = nullptr; }
        } gardeSource{FSource};
        FSource = &source;
        for (const TVisiteCousin& v : FVisitesSource)
            TraiterVisite(v, false, masque != 0);
    }
    FDrapeaux = AnalyserSalles(FDrapeaux, masque);
    return FDrapeaux;
}

uint16_t TAnalyseurSuperposition::AnalyserSalles(uint16_t resultat, uint16_t masque)
{
    for (uint32_t salle : FSallesACompter) {
        const TInfoGroupe* info = ChercherInfoGroupe(salle);
        // No usage was recorded for this room at the analysed places, so it cannot be overfull.
        if (!info)
            continue;
        FBlames.clear();
        resultat |= AnalyserSalle(*info, masque);
        // The loop ends before the blamed courses are listed: on a match the flags answer the
        // caller and the conflict list is left as it was.
        if (resultat & masque)
            break;
        // Listed before the next room is judged, because AnalyserSalle leaves out courses already
        // in conflict. A course blamed in a room thus no longer weighs on the group around it.
        for (uint32_t c : FBlames)
            AjouterAuxConflits(c);
    }
    return resultat;
}

uint16_t TAnalyseurSuperposition::AnalyserCoursSimple(uint32_t cours, const TOccupationCours& occupation,
                                                      uint16_t masque, bool arret)
{
    Cours = cours;
    Occupation = occupation;
    // A Masque of 0 can match no flag, which is how a complete walk is asked for.
    Masque = arret ? masque : 0;
    FDrapeaux = 0;
    ViderInfosSalles();
    TCours* h = TableCoursCourante();
    if (!XiLireArticle(h, cours))
        return 0;
    FPereAnalyse = h->Parente == ParenteCours::Fils ? uint32_t(h->CoursPere) : 0;
    FTableCours = h;
    FTableRelations = RelationCoursRessourceCourante();
    FSallesACompter.clear();
    // The course's own rooms and their groups are listed first; they are the ones AnalyserSalles
    // examines after the walk, although usage may be recorded for others too.
    ParcourirRessourcesDeGenreDuCoursCourant(
        GenreRessource::Salle,
        [this](const TVisiteRessource& v) {
            AjouterSalleACompter(v.Ressource);
            return 0;
        },
        nullptr, Occupation.Semaines, false, false);
    TFiltreCousinRecherche filtre;
    const bool arrete = ParcourirCousinsDuCoursCourant(
        Occupation.Semaines, TousStatutsCours, filtre, false,
        [](void* contexte, uint8_t genre, const S& semaines, TFiltreCousinRecherche&) {
            return static_cast<TAnalyseurSuperposition*>(contexte)->TraiterCousin(genre, semaines);
        },
        this);
    uint16_t resultat = FDrapeaux;
    // A stopped walk already holds a requested flag, and its usage counts are incomplete, so the
    // rooms are not judged.
    if (!arrete)
        resultat = AnalyserSalles(resultat, masque);
    FDrapeaux = resultat;
    return resultat;
}

bool TAnalyseurSuperposition::TraiterCousin(uint8_t genre, const S& semaines)
{
    TCours* c = FTableCours;
    const TRelationCoursRessource* relation = FTableRelations;
    if (!c || !relation)
        return false;
    // After its sons, a father's own classes and parts, and its teachers and rooms that none of its sons holds.
    if (FClassesSeules && genre != GenreRessource::Classe && genre != GenreRessource::Partie &&
        !TenuParLePereSeul(Cours, genre, relation->Ressource))
        return false;
    TCousinsGardes::TVisite v;
    // The visit is taken from the current course and relation records, which the walk has
    // positioned on the cousin and the shared resource.
    v.Cours = XiNumeroCourant(c);
    v.Ressource = relation->Ressource;
    v.Genre = genre;
    v.Semaines = semaines;
    LireVisite(v);
    // Computed for fathers alone, as TraiterVisite does not look at it for other courses.
    if (v.Parente == ParenteCours::Pere)
        v.SeulDuPere = TenuParLePereSeul(v.Cours, genre, v.Ressource);
    if (FGarde) {
        // What depends on the resource alone is kept with the visit.
        if (genre == GenreRessource::Professeur)
            v.Compte = !NonDesigne(v.Ressource);
        else if (genre == GenreRessource::Salle)
            v.Compte = SalleAPlusieursOccurences(v.Ressource) == 0;
        FGarde->FVisites.push_back(v);
    }
    // True stops the walk. This takes both a visit that counted and a flag in Masque, so flags
    // alone do not stop it on a cousin that was passed over.
    return TraiterVisite(v, true) && (FDrapeaux & Masque) != 0;
}

void TAnalyseurSuperposition::LireVisite(TCousinsGardes::TVisite& v) const
{
    // Fills the fields that come from the course record, which must be the current one; the course
    // number, resource, weeks and Compte are left as they are, so a kept visit can be refreshed
    // with it.
    const TCours* c = FTableCours;
    v.Parente = c->Parente;
    v.Etat = c->Etat;
    v.Periode = c->Periode;
    v.StatutCours = c->StatutCours;
    v.CoursPere = c->CoursPere;
    v.Place = c->Place;
    v.Duree = c->Duree;
    v.DomaineCours = c->DomaineCours;
    v.DomainePotentiel = c->DomainePotentiel;
    // A placed cousin's place in the week grid (read for those outside the family).
    v.Debut = CoursEstPlace(*c) ? PlaceCoursCourant() : 0;
}

bool TAnalyseurSuperposition::TenuParLePereSeul(uint32_t pere, uint8_t genre, uint32_t ressource)
{
    // The resource must fit in 28 bits because of the packed key below; a larger number is
    // answered with false and not cached.
    if ((genre != GenreRessource::Professeur && genre != GenreRessource::Salle) || pere == 0 || ressource >= (1u << 28))
        return false;
    TCours* c = TableCoursCourante();
    const std::array<uint64_t, 3> estampilles{XiEstampille(RelationCoursRessourceCourante()),
                                              XiEstampille(cadre::Handle(TableRelationCours)),
                                              XiEstampilleIndex(c, IndexCours::Parente)};
    // A change in the course relations, the resource relations or the kinship index may alter any
    // answer, so the whole cache is dropped.
    if (estampilles != FEstampillesPeresSeuls) {
        FPeresSeuls.clear();
        FEstampillesPeresSeuls = estampilles;
    }
    // The father takes the upper 32 bits, the kind the 4 bits from 28 and the resource the rest:
    // father 5, kind 2 and resource 7 give 5 * 2^32 + 2 * 2^28 + 7. Distinct triples give distinct
    // keys.
    const uint64_t cle = uint64_t(pere) << 32 | uint64_t(genre) << 28 | ressource;
    const auto i = std::lower_bound(FPeresSeuls.begin(), FPeresSeuls.end(), cle,
                                    [](const std::pair<uint64_t, bool>& e, uint64_t k) { return e.first < k; });
    if (i != FPeresSeuls.end() && i->first == cle)
        return i->second;
    bool seul = true;
    {
        // The sons are searched under a guard because TraiterCousin goes on reading the cousin as
        // the current course afterwards.
        XiPositionGuard garde(c);
        for (uint32_t fils : ListerCoursFils(pere))
            if (ChercherRelationDansSemaines(genre, ressource, fils, true, false, S::Toutes())) {
                seul = false;
                break;
            }
    }
    FPeresSeuls.insert(i, {cle, seul});
    return seul;
}

bool TAnalyseurSuperposition::TraiterVisite(const TCousinsGardes::TVisite& v, bool lu, bool lire)
{
    // A father stands for its sons, but for a teacher or room it holds alone; the analysed course's own father
    // is its family.
    if (v.Parente == ParenteCours::Pere &&
        (!v.SeulDuPere || v.Cours == CoursComplexe || (FPereAnalyse != 0 && v.Cours == FPereAnalyse)))
        return false;
    const uint32_t autre = v.Cours;
    bool famille = true;
    uint32_t debut;
    // Three ways to find the start: a son of the analysed father stands at its offset from that
    // father, the course itself or its son at the analysed place, and an outsider where it is
    // placed in the week. An outsider whose state is not 1 to 3 is passed over.
    if (CoursComplexe != 0 && v.Parente == ParenteCours::Fils && v.CoursPere == CoursComplexe)
        debut = v.Place + Decalage;
    else if (v.CoursPere == Cours || autre == Cours)
        debut = Occupation.Place;
    else {
        if (!(v.Etat >= 1 && v.Etat <= 3))
            return false;
        famille = false;
        debut = v.Debut;
    }
    // The ranges are half-open: an occupation of 4 places from 10 meets a cousin starting at 13
    // but not one starting at 14. The 64-bit sums avoid a wrap near the top of the range.
    if (uint64_t(debut) >= uint64_t(Occupation.Place) + Occupation.Duree
        || uint64_t(Occupation.Place) >= uint64_t(debut) + v.Duree)
        return false;
    S w = v.Semaines;
    if (StatutHorsEnseignement(StatutAnalyse) && v.StatutCours == StatutCours::Enseignement) {
        S liberees;
        const auto& annule = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
        // Asked one week at a time, so that a lesson cancelled in week 5 alone releases that week
        // and still clashes in the others.
        if (annule)
            for (int32_t s = 1; s <= 52; ++s)
                if (w.Contient(s)) {
                    S une;
                    une.Inclure(s);
                    if (annule(autre, une))
                        liberees.Inclure(s);
                }
        const auto& remplacant = CrochetsDesRoutinesCours().EstRemplacantDe;
        // The released weeks are noted and taken off the clash, unless the cousin is the
        // replacement of the analysed course. If no week is left, the cousin is no conflict.
        if (!liberees.EstVide() && !(remplacant && remplacant(autre, Cours))) {
            FSemainesLiberees->AjouterDomaine(autre, liberees);
            w = w - liberees;
            if (w.EstVide())
                return false;
        }
    }
    // The family is measured by the weeks it could take, since it is being tried at a new place;
    // an outsider by the weeks it really occupies.
    if (famille) {
        w = w & v.DomainePotentiel;
        if (v.Periode != PeriodeCours::SemaineAB)
            w = w & SemainesDeLaPeriodeAnalyseSuperposition(v.Periode);
    } else {
        w = w & v.DomaineCours & SemainesDeLaPeriodeAnalyseSuperposition(v.Periode);
    }
    if ((w & S::Toutes()).EstVide())
        return false;
    const uint32_t ressource = v.Ressource;
    // Says whether a shared resource is a clash by itself. The teacher \"not designated\" is not,
    // nor is a room with several occurrences, nor a room the analysed course does not hold in
    // these weeks.
    bool compte = true;
    if (v.Genre == GenreRessource::Professeur)
        compte = lu ? !NonDesigne(ressource) : v.Compte;
    else if (v.Genre == GenreRessource::Salle)
        compte = (lu ? SalleAPlusieursOccurences(ressource) == 0 : v.Compte)
                 && (FSource ? FSource->RelationDansSemaines(Cours, GenreRessource::Salle, ressource, w)
                             : ChercherRelationDansSemaines(GenreRessource::Salle, ressource, Cours, true, false, w));
    // The flags of a conflict, and of a room's usage, are the cousin's: read as the walk had it.
    if (lire && !lu && ((!famille && compte) || v.Genre == GenreRessource::Salle) &&
        XiLireArticle(TableCoursCourante(), autre))
        lu = true;
    if (!famille && compte) {
        if (lu) {
            AjouterConflit(w);
        } else if (!(v.CoursPere == Cours)) {
            // Without the cousin's record just the status flags can be added, and the weeks of the
            // clash are not noted.
            AjouterAuxConflits(autre);
            FDrapeaux |= DrapeauxStatut(v.StatutCours);
        }
    } else if (v.Genre == GenreRessource::Salle) {
        // Sons are counted under their father, so a family has a single entry in a room. Members
        // of the analysed family come here too, as their usage takes part of the capacity.
        AjouterOccupationSalle(debut, ressource, w, v.CoursPere != 0 ? v.CoursPere : autre, v.StatutCours, v.Duree, lu);
    }
    return true;
}

void TAnalyseurSuperposition::AjouterConflit(const S& semaines)
{
    const TCours* c = TableCoursCourante();
    // Brothers and sons of the analysed course are not conflicts of their own family.
    if ((CoursComplexe != 0 && c->Parente == ParenteCours::Fils && c->CoursPere == CoursComplexe)
        || c->CoursPere == Cours)
        return;
    AjouterAuxConflits(CoursCourant());
    // The weeks are kept beside the list because AnalyserCoursComplexe judges the free weeks of a
    // course after all its meetings with the family.
    AjouterSemainesConflit(CoursCourant(), semaines);
    FDrapeaux |= DrapeauxConflitCours(*c, semaines) | DrapeauxStatut(c->StatutCours);
}

void TAnalyseurSuperposition::AjouterSemainesConflit(uint32_t cours, const S& semaines)
{
    // One sorted entry for a course, its weeks united over the resources and sons it is met
    // through.
    const auto i = std::lower_bound(FSemainesConflits.begin(), FSemainesConflits.end(), cours,
                                    [](const auto& p, uint32_t c) { return p.first < c; });
    if (i == FSemainesConflits.end() || i->first != cours)
        FSemainesConflits.insert(i, {cours, semaines});
    else
        i->second = i->second | semaines;
}

void TAnalyseurSuperposition::AjouterOccupationSalle(uint32_t place, uint32_t salle, const S& semaines)
{
    // The variant for a caller standing on the cousin's record: the head, status and length are
    // taken from there.
    const TCours* c = TableCoursCourante();
    const uint32_t tete = c->CoursPere != 0 ? uint32_t(c->CoursPere) : CoursCourant();
    AjouterOccupationSalle(place, salle, semaines, tete, c->StatutCours, c->Duree, true);
}

void TAnalyseurSuperposition::AjouterOccupationSalle(uint32_t place, uint32_t salle, const S& semaines,
                                                     uint32_t tete, uint8_t statut, uint32_t duree, bool lu)
{
    for (int32_t profondeur = 0; salle != 0 && profondeur < ProfondeurGroupesMax; ++profondeur) {
        // The same usage is added to the room and to the enclosing groups that have several
        // occurrences, since a lesson in a room also uses up one place of its group.
        if (NombreDOccurencesSalle(salle) > 1) {
            TInfoGroupe& info = InfoGroupe(salle);
            auto i = std::lower_bound(info.Occurrences.begin(), info.Occurrences.end(), tete,
                                      [](const auto& p, uint32_t t) { return p.first < t; });
            if (i == info.Occurrences.end() || i->first != tete) {
                TInfoOccurrences& nouvelle = Prendre();
                nouvelle.StatutCours = statut;
                i = info.Occurrences.insert(i, {tete, &nouvelle});
            }
            // With the record at hand the flags are gathered too; otherwise the places alone are
            // counted and the entry's flags stay as they were.
            if (lu)
                i->second->AjouterCours(place, semaines);
            else
                i->second->AjouterPlaces(place, duree, semaines);
        }
        const uint32_t groupe = GroupeDeSallesDeSalle(salle);
        if (groupe == salle)
            break;
        salle = groupe;
    }
}

uint16_t TAnalyseurSuperposition::AnalyserSalle(const TInfoGroupe& info, uint16_t masque)
{
    // Clamped because the counts it is compared with are signed; a huge number would otherwise
    // turn negative and look like a room without capacity.
    const int32_t n = int32_t(std::min<uint32_t>(info.NombreOccurrences, INT32_MAX));
    if (info.Occurrences.empty() || n <= 0)
        return 0;
    TInfoOccurrences& total = Prendre();
    TInfoOccurrences& obligatoire = Prendre();
    uint16_t drapeauxObligatoires = 0;
    // Mandatory usage cannot be blamed: that of the analysed course or its father, and that of
    // courses already carrying a requested flag.
    auto estObligatoire = [&](uint32_t tete, const TInfoOccurrences& o) {
        return (o.Drapeaux & masque) != 0 || tete == Cours || (CoursComplexe != 0 && tete == CoursComplexe);
    };
    for (const auto& [tete, o] : info.Occurrences) {
        // Courses already in conflict are left out, as if they had gone, so the room is judged on
        // those that would stay.
        if (EstEnConflitListe(tete))
            continue;
        total.Ajouter(*o);
        if (estObligatoire(tete, *o)) {
            obligatoire.Ajouter(*o);
            drapeauxObligatoires |= o->Drapeaux;
        }
    }
    if (total.SemainesAuDela(n).EstVide())
        return 0;
    // The capacity left by the mandatory usage, N - usage over the analysed weeks, shrinks with each
    // course kept, so that the courses beyond the occurrences are blamed and not those before them.
    TInfoOccurrences& restant = Prendre();
    restant.Ajouter(obligatoire);
    for (int32_t i = 0; i < restant.NombrePlaces(); ++i) {
        // Usage minus N, then times -1, gives N minus usage: with 3 occurrences and 1 mandatory
        // use, 1 - 3 = -2 becomes 2 left.
        restant.Place(i).RetirerDomaine(Occupation.Semaines, n);
        restant.Place(i).Multiplier(-1);
    }
    TInfoOccurrences& garde = Prendre();
    garde.Ajouter(obligatoire);
    uint16_t resultat = 0;
    for (const auto& [tete, o] : info.Occurrences) {
        if (EstEnConflitListe(tete) || estObligatoire(tete, *o))
            continue;
        // Courses are taken in ascending order of their head. With 2 left and three courses using
        // one each in the same week, the first two are kept and the third is blamed. A course
        // outside teaching is blamed against a teaching one even if it would fit.
        if (!o->SemainesExcedant(restant).EstVide()
            || (StatutHorsEnseignement(o->StatutCours) && StatutAnalyse == StatutCours::Enseignement)) {
            FBlames.push_back(tete);
            resultat |= o->Drapeaux | DrapeauxStatut(o->StatutCours);
        } else {
            garde.Ajouter(*o);
            restant.Retrancher(*o);
        }
    }
    // If the kept usage still exceeds N, removing the blamed courses would not free the room: the
    // mandatory usage alone fills it. The blame is withdrawn and saturation is reported.
    if (!garde.SemainesAuDela(n).EstVide()) {
        FBlames.clear();
        return drapeauxObligatoires | DrapeauSuperposition::SalleSaturee;
    }
    return resultat;
}

uint32_t TAnalyseurSuperposition::OccurrencesLibres(uint32_t cours, uint32_t salle, bool maximum, const S& semaines)
{
    TCours* h = TableCoursCourante();
    if (!h || cours == 0 || salle == 0)
        return 0;
    XiPositionGuard garde(h);
    GardeSalles gardeSalles;
    if (!XiLireArticle(h, cours))
        return 0;
    const uint32_t occurrences = NombreDOccurencesSalle(salle);
    if (h->Parente == ParenteCours::Pere) {
        // The sons are listed first because the recursive calls move the course table and empty
        // this analyser's state.
        std::vector<uint32_t> fils;
        ParcourirCoursFilsDeCours(cours, [&fils] {
            fils.push_back(CoursCourant());
            return 0;
        });
        uint32_t resultat = maximum ? 0 : UINT32_MAX;
        for (uint32_t f : fils) {
            const uint32_t v = OccurrencesLibres(f, salle, maximum, semaines);
            if (maximum) {
                resultat = std::max(resultat, v);
                // No son can have more free than the room's total, so the search for the largest
                // value ends there; the search for the smallest ends at 0.
                if (resultat >= occurrences)
                    break;
            } else {
                resultat = std::min(resultat, v);
                if (resultat < 1)
                    break;
            }
        }
        return resultat;
    }
    Vider();
    Cours = cours;
    CoursComplexe = 0;
    // The course is taken where it stands, in the weeks it occupies, and not at a place proposed
    // by the caller. These fields must be set before the walk, whose usage objects take their
    // length from them.
    Occupation.Place = PlaceCoursCourant();
    Occupation.Duree = h->Duree;
    Occupation.Periode = PeriodeCours::SemaineAB;
    Occupation.Semaines = semaines & h->DomaineCours;
    void* salles = cadre::Handle(TableSalle);
    // The walk below starts from the current room, so the room table is positioned here; the guard
    // above restores it.
    if (!salles || !XiLireArticle(salles, salle))
        return 0;
    TFiltreCousinRecherche filtre;
    ParcourirCousinsDeRessourceCourante(
        GenreRessource::Salle, TousStatutsCours, Occupation.Semaines, true, filtre,
        [](void* contexte, uint8_t, const S& commun, TFiltreCousinRecherche&) {
            auto& a = *static_cast<TAnalyseurSuperposition*>(contexte);
            const TCours* c = TableCoursCourante();
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            // A father is passed over because its sons occupy the room themselves; counting both
            // would use the place twice. The callback returns false throughout, so the walk is not
            // cut short.
            if (!c || !r || c->Parente == ParenteCours::Pere || !CoursEstPlace(*c))
                return false;
            const uint32_t debut = PlaceCoursCourant();
            if (uint64_t(debut) >= uint64_t(a.Occupation.Place) + a.Occupation.Duree
                || uint64_t(a.Occupation.Place) >= uint64_t(debut) + c->Duree)
                return false;
            const S w = commun & c->DomaineCours & a.Occupation.Semaines;
            if (!(w & S::Toutes()).EstVide())
                a.AjouterOccupationSalle(debut, r->Ressource, w);
            return false;
        },
        this);
    uint32_t resultat = occurrences;
    uint32_t s = salle;
    // A free place is needed in the room and in the groups around it, so the result is the
    // smallest found on the way up.
    for (int32_t profondeur = 0; s != 0 && resultat > 0 && profondeur < ProfondeurGroupesMax; ++profondeur) {
        if (const TInfoGroupe* info = ChercherInfoGroupe(s)) {
            TInfoOccurrences& usage = Prendre();
            for (const auto& tete : info->Occurrences)
                usage.Ajouter(*tete.second);
            for (int32_t p = 0; p < usage.NombrePlaces(); ++p) {
                // The busiest week decides for a place. With 5 occurrences and peaks of 2 and 4 at
                // two places, 3 and 1 are free, so the result is 1. A place with nothing left ends
                // the search with 0.
                const int32_t plusGrand = std::max(usage.Place(p).Maximum(S::Toutes()), 0);
                const int64_t libre = int64_t(info->NombreOccurrences) - plusGrand;
                if (libre < 1)
                    return 0;
                resultat = std::min<uint32_t>(resultat, uint32_t(libre));
            }
        }
        const uint32_t groupe = GroupeDeSallesDeSalle(s);
        if (groupe == s)
            break;
        s = groupe;
    }
    return resultat;
}
