/*
 * Finds the courses an absence touches, cut to the places it really covers, and tells how they are
 * replaced place by place. CoursTouches computes the list once per object, and Parcourir filters
 * it by status and calendar range for the other queries. InfosDeLAbsence shares one constant
 * object per absence through a cache, which is emptied when the fingerprint of the tables changes
 * or the weekly timetable reports a change. Places come in two kinds, a calendar place and a week
 * place with its week, and the code converts between them.
 */
#include "absences/InfosAbsences.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/OutilSubstitut.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "datafile/Xi.h"
#include "datafile/XiEstampilles.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <map>

namespace infos_absences {
namespace {

using S = TypeDomaineHebdomadaire;

// What the kept answers were computed from: the tables they read, each by its birth and its stamp.
using TEmpreinte = std::array<uint64_t, 8>;

// Four tables give two values each, which fills the array exactly; reading a fifth table means
// widening TEmpreinte. A table that is not open counts as 0 and 0.
TEmpreinte EmpreinteDesTables()
{
    TEmpreinte e{};
    size_t i = 0;
    for (void* h : {static_cast<void*>(TableCoursCourante()), static_cast<void*>(RelationCoursRessourceCourante()),
                    static_cast<void*>(AbsenceCourante()), static_cast<void*>(HandleJoursFeries())}) {
        e[i++] = h ? XiNaissance(h) : 0;
        e[i++] = h ? XiEstampille(h) : 0;
    }
    return e;
}

struct CacheInfosAbsences {
    TEmpreinte Empreinte{};
    // Shared ownership lets a caller go on using an answer after the map is cleared.
    std::map<uint32_t, std::shared_ptr<const TInfosAbsences>> Infos;
};

CacheInfosAbsences& Cache()
{
    static CacheInfosAbsences cache;
    return cache;
}

// Every change the weekly timetable tells makes the kept answers stale.
class ObservateurInfosAbsences final : public IObservateurEmploiDuTemps {
public:
    void CoursPose(uint32_t, const S&) override { OublierInfosAbsences(); }
    void CoursModifie(uint32_t, const S&) override { OublierInfosAbsences(); }
    void CoursRemplace(uint32_t, uint32_t) override { OublierInfosAbsences(); }
    void ToutActualiser() override { OublierInfosAbsences(); }
};

ObservateurInfosAbsences& Observateur()
{
    // Static because its address is handed to the timetable and must stay valid after
    // registration.
    static ObservateurInfosAbsences observateur;
    return observateur;
}

// The calendar place after p: the next week place (place 0 of the next week after a week's last), or simply
// the next calendar place on a day not worked.
uint32_t PlaceSuivanteInfos(uint32_t p)
{
    int32_t semaine = 0;
    bool ok = false;
    const uint32_t placeSemaine = PlaceEtSemaineDePlaceCalendaire(p, semaine, ok);
    if (!ok)
        return p + 1;
    const uint32_t parSemaine = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 1));
    // With 100 places a week, place 99 of week 3 leads to place 0 of week 4.
    if (placeSemaine + 1 >= parSemaine)
        return PlaceCalendaire(0, semaine + 1);
    return PlaceCalendaire(placeSemaine + 1, semaine);
}

} // namespace
} // namespace infos_absences

using namespace infos_absences;

const std::vector<TInfosAbsences::TEntree>& TInfosAbsences::CoursTouches() const
{
    if (FCoursTouches)
        return *FCoursTouches;
    // Stored before the checks, so a missing table or an unreadable absence also leaves an empty
    // list that is not computed again.
    FCoursTouches = std::make_unique<std::vector<TEntree>>();
    TAbsence* a = AbsenceCourante();
    TCours* c = TableCoursCourante();
    if (!a || !c)
        return *FCoursTouches;
    XiPositionGuard gardeAbsence(a);
    XiPositionGuard gardeCours(c);
    // Makes the absence current, as the walk below works on the current one.
    if (!XiLireArticle(a, FAbsence))
        return *FCoursTouches;
    std::vector<TEntree>& entrees = *FCoursTouches;
    // Parcourir filters again by its caller's mask, but can only find courses that passed this
    // one.
    const uint8_t statuts = (1u << StatutCours::Enseignement) | (1u << StatutCours::ConseilDeClasse) |
                            (1u << StatutCours::Remplacement) | (1u << StatutCours::Annule) |
                            (1u << StatutCours::Permanence);
    ParcourirCoursTouchesParAbsenceCourante(
        [&](const TMorceauSemaineAbsence& m) {
            const TCours* cours = TableCoursCourante();
            const uint32_t place = PlaceCoursCourant();
            const uint32_t derniere = place + std::max<uint32_t>(cours->Duree, 1) - 1;
            int32_t w = 0;
            bool ok = false;
            // Starts from the course's own bounds, which stay when an end of the piece has no week
            // place. A course on places 20 to 23 and a piece from 22 to 30 give first place 22 and
            // 2 places.
            uint32_t premiere = place, fin = derniere;
            const uint32_t debutFenetre = PlaceEtSemaineDePlaceCalendaire(m.Debut, w, ok);
            if (ok)
                premiere = std::max(debutFenetre, place);
            const uint32_t finFenetre = PlaceEtSemaineDePlaceCalendaire(m.Fin, w, ok);
            if (ok)
                fin = std::min(finFenetre, derniere);
            if (fin >= premiere)
                entrees.push_back({XiNumeroCourant(TableCoursCourante()),
                                   {premiere, fin - premiere + 1, uint8_t(m.Semaine)}});
            return uint8_t(0);
        },
        statuts);
    // Groups the entries of a course; being stable, the sort keeps them in the order of the walk.
    std::stable_sort(entrees.begin(), entrees.end(),
                     [](const TEntree& x, const TEntree& y) { return x.Cours < y.Cours; });
    return entrees;
}

// Bounds are inclusive calendar places, in 64 bits so that "no end" can be larger than any place.
// The routine runs with the course as the current record, which CoursALaPlace relies on.
uint32_t TInfosAbsences::Parcourir(const TRoutine& routine, uint8_t statuts, uint64_t debut, uint64_t fin) const
{
    TCours* c = TableCoursCourante();
    if (!c)
        return 0;
    XiPositionGuard garde(c);
    for (const TEntree& e : CoursTouches()) {
        const uint64_t premiere = PlaceCalendaire(e.Infos.PremierePlace, e.Infos.Semaine);
        const uint64_t derniere = PlaceCalendaire(e.Infos.PremierePlace + e.Infos.NombrePlaces - 1, e.Infos.Semaine);
        // The order counts: the record is read only for an entry within the range, and its status
        // only after that read. A status above 7 has no bit in the mask.
        if (derniere < debut || premiere > fin || !XiLireArticle(c, e.Cours) || c->StatutCours > 7 ||
            !((statuts >> c->StatutCours) & 1))
            continue;
        const TInfosCoursSurAbsence copie = e.Infos;
        const uint32_t resultat = routine(copie, FAbsence);
        // Only the low byte decides: 0x100 lets the walk go on, 0x101 stops it and is returned
        // whole.
        if (resultat & 0xFF)
            return resultat;
    }
    return 0;
}

uint32_t TInfosAbsences::ParcourirCoursTouches(const TRoutine& routine, uint8_t statuts, uint32_t debut,
                                               uint32_t fin) const
{
    // Here an end of 0 means no end. CoursALaPlace calls Parcourir directly, so that calendar
    // place 0 remains a real place.
    return Parcourir(routine, statuts, debut, fin == 0 ? UINT64_MAX : fin);
}

// The first course that is not a `Pere` wins and ends the walk; a `Pere` is only remembered, and
// returned when nothing else is found.
uint32_t TInfosAbsences::CoursALaPlace(uint32_t placeSemaine, int32_t semaine, uint8_t statuts) const
{
    const uint32_t p = PlaceCalendaire(placeSemaine, semaine);
    uint32_t pere = 0, trouve = 0;
    Parcourir(
        [&](const TInfosCoursSurAbsence&, uint32_t) -> uint32_t {
            if (TableCoursCourante()->Parente == ParenteCours::Pere) {
                pere = CoursCourant();
                return 0;
            }
            trouve = CoursCourant();
            return 1;
        },
        statuts, p, p);
    return trouve != 0 ? trouve : pere;
}

int32_t TInfosAbsences::CodeRemplacementALaPlace(uint32_t placeSemaine, int32_t semaine) const
{
    return CodeRemplacement(CoursALaPlace(placeSemaine, semaine, 1u << StatutCours::Enseignement), placeSemaine,
                            semaine);
}

// With 20 places a day, DebutMiJournee 8 and DebutApresMidi 10, a start at 47 (slot 7 of day 2) is
// morning and ends at 49; a start at 48 is already afternoon and ends at 59. The end never passes
// that of the absence.
void TInfosAbsences::DemiJournee(uint32_t debut, uint32_t& fin, bool& apresMidi) const
{
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 1));
    const uint32_t jour = debut / parJour, creneau = debut % parJour;
    apresMidi = creneau >= uint32_t(infos.MiJournee.DebutMiJournee);
    if (apresMidi)
        fin = jour * parJour + parJour - 1;
    else
        fin = jour * parJour + uint32_t(std::max(int32_t(infos.MiJournee.DebutApresMidi) - 1, 0));
    fin = std::min(fin, PlaceFinAbsence(FAbsence));
}

// Starts the walk that DemiJourneeSuivante continues through FPlaceCourante, so it must be called
// first. Both change the object, so they cannot be used on the constant one from InfosDeLAbsence.
bool TInfosAbsences::PremiereDemiJournee(uint32_t& debut, uint32_t& fin, bool& apresMidi)
{
    debut = PlaceDebutAbsence(FAbsence);
    DemiJournee(debut, fin, apresMidi);
    FPlaceCourante = PlaceSuivanteInfos(fin);
    return true;
}

bool TInfosAbsences::DemiJourneeSuivante(uint32_t& debut, uint32_t& fin, bool& apresMidi)
{
    // A half-day may start on the very last place of the absence, hence the strict comparison.
    if (FPlaceCourante > PlaceFinAbsence(FAbsence))
        return false;
    debut = FPlaceCourante;
    DemiJournee(debut, fin, apresMidi);
    FPlaceCourante = PlaceSuivanteInfos(fin);
    return true;
}

// The first case that applies wins: Permanence, then Maintenu, then the replacements. A single
// replacing teacher is returned as his own number.
int32_t TInfosAbsences::CodeRemplacement(uint32_t cours, uint32_t placeSemaine, int32_t semaine)
{
    if (cours == 0)
        return CodeRemplacementPlace::Aucun;
    const S w = S::DeA(semaine, semaine);
    if (TOutilSubstitut::EstPermanence(cours, w, true, placeSemaine))
        return CodeRemplacementPlace::Permanence;
    if (TOutilSubstitut::EstMaintenu(cours, w, true, placeSemaine))
        return CodeRemplacementPlace::Maintenu;
    const std::vector<uint32_t> remplacants = RemplacantsALaPlace(cours, placeSemaine, semaine);
    if (remplacants.empty())
        return CodeRemplacementPlace::Aucun;
    return remplacants.size() == 1 ? int32_t(remplacants[0]) : CodeRemplacementPlace::Plusieurs;
}

int32_t TInfosAbsences::CodeRemplacementAbsenceALaPlace(uint32_t absence, uint32_t placeSemaine, int32_t semaine)
{
    return InfosDeLAbsence(absence)->CodeRemplacementALaPlace(placeSemaine, semaine);
}

std::vector<uint32_t> TInfosAbsences::RemplacantsALaPlace(uint32_t cours, uint32_t placeSemaine, int32_t semaine)
{
    std::vector<uint32_t> professeurs;
    if (cours == 0)
        return professeurs;
    for (const auto& r : EmploiDuTempsParSemaine().RemplacantsDuCoursSurSemaines(cours, S::DeA(semaine, semaine), 1)) {
        const uint32_t place = PlaceCours(r.Substitut);
        // A substitute course at place 10 lasting 2 covers 10 and 11; the sum is in 64 bits so it
        // cannot wrap. Successive entries of the same teacher count once, or he would be taken for
        // Plusieurs.
        if (place <= placeSemaine && uint64_t(placeSemaine) < uint64_t(place) + DureeCours(r.Substitut) &&
            (professeurs.empty() || professeurs.back() != r.Professeur))
            professeurs.push_back(r.Professeur);
    }
    return professeurs;
}

// Counts the places whose code is not positive; without a course table they all count as not
// assured.
uint32_t TInfosAbsences::PlacesNonAssurees(uint32_t cours, const TInfosCoursSurAbsence& occurrence)
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return occurrence.NombrePlaces;
    XiPositionGuard garde(c);
    uint32_t places = 0;
    for (uint32_t i = 0; i < occurrence.NombrePlaces; ++i)
        places += CodeRemplacement(cours, occurrence.PremierePlace + i, occurrence.Semaine) <= 0;
    return places;
}

std::shared_ptr<const TInfosAbsences> InfosDeLAbsence(uint32_t absence)
{
    CacheInfosAbsences& cache = Cache();
    const TEmpreinte empreinte = EmpreinteDesTables();
    if (empreinte != cache.Empreinte) {
        cache.Infos.clear();
        cache.Empreinte = empreinte;
    }
    std::shared_ptr<const TInfosAbsences>& infos = cache.Infos[absence];
    if (!infos) {
        auto nouvelles = std::make_shared<TInfosAbsences>(absence);
        // Computed now and not at first use, so that the list matches the fingerprint just taken.
        nouvelles->CoursTouches();
        infos = std::move(nouvelles);
    }
    return infos;
}

// The fingerprint can stay as it is: an empty map holds nothing stale, and later answers are
// computed afresh.
void OublierInfosAbsences() { Cache().Infos.clear(); }

// Until this has run, only a changed fingerprint renews the answers.
void InscrireInfosAbsences()
{
    OublierInfosAbsences();
    EmploiDuTempsParSemaine().AjouterObservateur(&Observateur());
}
