/*
 * Decides whether a distribution mode suits the current course and lays out the sessions that a
 * mode produces. Applicability joins a test on weeks with a test on resources, the latter repeated
 * for each period of the course's calendar that matters. PlanSeancesRepartition is pure arithmetic
 * on its arguments and touches no table, whereas the other tests read the current course and may
 * move it during their walks. The registration at the end gives the course operations and the
 * precisions access to the applicability test.
 */
#include "repartition/ModesRepartition.h"

#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "model/calendar/Periodes.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/WinRelationCoursRessource.h"
#include "courses/ModesPrecisions.h"
#include "settings/InfosBase.h"

#include <vector>

namespace {

struct TComptesRessourcesCours {
    uint32_t Professeurs = 0, Classes = 0, Parties = 0;
};

// Counts relations within the given weeks, so a teacher present only in other weeks does not
// count. Groups and other kinds of resource are ignored.
TComptesRessourcesCours CompterRessourcesDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines)
{
    TComptesRessourcesCours n;
    ParcourirRelationsDuCours(
        cours,
        [&n] {
            switch (RelationCoursRessourceCourante()->GenreRessource) {
            case GenreRessource::Professeur: ++n.Professeurs; break;
            case GenreRessource::Classe: ++n.Classes; break;
            case GenreRessource::Partie: ++n.Parties; break;
            default: break;
            }
            return 0;
        },
        semaines);
    return n;
}

// The weeks each resource test is made on: those of every period of the current course's calendar that meets
// its weeks and the current weeks (the full year left out when there are others); the course's weeks when none.
std::vector<TypeDomaineHebdomadaire> SemainesDesPeriodesDuCours(const TypeDomaineHebdomadaire& potentiel)
{
    std::vector<TypeDomaineHebdomadaire> v;
    PourChaquePeriode(
        [&] {
            // Cut down to the course's own weeks, so that resources attached outside them do not
            // weigh on the test.
            v.push_back(DomaineSemainesPeriode(PeriodeCourante()) & potentiel);
            return int32_t(0);
        },
        true, [] { return FiltrePeriodeRencontreSemaines(SemainesCourantes()); });
    if (v.empty())
        v.push_back(potentiel);
    return v;
}

// Modes 2 and 7 share out the duration, so each share needs at least one unit: three teachers with
// a duration of 2 fail mode 2. Mode 7 takes either a single whole class, to be cut in two and so
// needing a duration of 2, or several classes and parts with one unit for each. Modes 3, 4 and 6
// alternate by fortnight and require a course held in both weeks. Mode 5 falls to the default and
// is refused.
bool RessourcesPermettentMode(uint8_t mode, const TComptesRessourcesCours& n, uint32_t duree, uint8_t periode)
{
    const uint32_t p = n.Professeurs, s = n.Classes + n.Parties;
    const bool uneClasseSansPartie = n.Classes == 1 && n.Parties == 0;
    const bool chaqueSemaine = periode == PeriodeCours::SemaineAB;
    switch (mode) {
    case 0: return true;
    case 1: return p >= 2;
    case 2: return p >= 2 && duree >= p;
    case 3: return p == 2 && chaqueSemaine;
    case 4: return p == 2 && duree >= 2 && chaqueSemaine;
    case 6: return p == 1 && (s == 2 || uneClasseSansPartie) && chaqueSemaine;
    case 7: return p == 1 && s >= 1 && ((uneClasseSansPartie && duree >= 2) || (s >= 2 && duree >= s));
    default: return false;
    }
}

// The alternating modes need at least one possible week in each of the two fortnight sets; a
// course whose weeks all lie in SemainesQ1 is refused modes 3, 4 and 6.
bool SemainesPermettentMode(uint8_t mode, const TypeDomaineHebdomadaire& potentiel)
{
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 7: return true;
    case 3:
    case 4:
    case 6: {
        const TypeInfosBase& infos = InfosBase();
        return !(potentiel & infos.SemainesQ1).EstVide() && !(potentiel & infos.SemainesQ2).EstVide();
    }
    default: return false;
    }
}

} // namespace

std::string LibelleModeRepartition(uint8_t mode)
{
    return TexteModeRepartition(mode);
}

// Without a current course only mode 0 is accepted. The weeks, duration and period are copied
// before the walks, since these may load another course into the buffer that `c` points to. One
// failing period is enough to refuse: two teachers in one period but one in the next rule out mode
// 1.
bool ModeRepartitionApplicable(uint8_t mode)
{
    const TCours* c = TableCoursCourante();
    const uint32_t cours = CoursCourant();
    if (!c || cours == 0)
        return mode == 0;
    const TypeDomaineHebdomadaire potentiel = c->DomainePotentiel;
    const uint32_t duree = c->Duree;
    const uint8_t periode = c->Periode;
    if (!SemainesPermettentMode(mode, potentiel))
        return false;
    bool applicable = true;
    for (const TypeDomaineHebdomadaire& semaines : SemainesDesPeriodesDuCours(potentiel))
        if (!RessourcesPermettentMode(mode, CompterRessourcesDuCours(cours, semaines), duree, periode)) {
            applicable = false;
            break;
        }
    // The walks of the periods and relations read other tables; the course is read again only when another one
    // was left current, so that a caller's record buffer is kept.
    if (CoursCourant() != cours)
        ChercherCours(cours);
    return applicable;
}

// False covers both a mode that still applies and a course that is not concerned; otherwise the
// answer is that of the write setting the mode to 0.
bool EffacerModeInapplicable()
{
    const TCours* c = TableCoursCourante();
    if (!c || CoursCourant() == 0 || c->Parente != ParenteCours::Simple || c->ModeRepartition == 0)
        return false;
    if (ModeRepartitionApplicable(c->ModeRepartition))
        return false;
    return FixerModeRepartitionCoursCourant(0);
}

std::vector<TSeancePrevue> PlanSeancesRepartition(uint8_t mode, uint8_t modeImpose, uint32_t professeurs, uint32_t duree,
                                                  uint32_t place, uint8_t periode, uint32_t lignesAUnProf,
                                                  uint32_t nonPlace)
{
    std::vector<TSeancePrevue> v;
    // Either the course's own mode or the imposed one can match, so two different tests may both
    // be true and the order of the branches decides. With mode 3 and an imposed 7, the sharing of
    // the duration wins.
    auto est = [&](uint8_t m) { return mode == m || modeImpose == m; };
    // A course without teacher counts as one teacher, none.
    const uint32_t p = professeurs == 0 ? 1 : professeurs;
    const uint32_t d = duree;
    if (est(7) || (!est(1) && !est(3) && !est(6) && p >= 2 && d >= p)) {
        uint32_t reste = d, m = place;
        for (uint32_t r = 1; r <= p; ++r) {
            // Dividing what remains by the rounds left gives the rounding to the last ones: a
            // duration of 7 for 3 yields 2, 2 and 3, starting at `place`, +2 and +4.
            const uint32_t t = reste / (p - r + 1);
            for (uint32_t j = 1; j <= p; ++j) {
                // Rotation by one at each round, so every pairing comes up once: for 3, u runs 1 2
                // 3, then 2 3 1, then 3 1 2.
                const uint32_t u = ((r - 1) + (j - 1)) % p + 1;
                if (est(4)) {
                    for (uint8_t k = 0; k <= 1; ++k)
                        v.push_back({j - 1, u == 1 ? k : uint32_t(1 - k), -1, m, t, k});
                } else if (est(2)) {
                    v.push_back({j - 1, u - 1, -1, m, t, periode});
                } else {
                    const uint32_t n = lignesAUnProf == 0 ? 1 : lignesAUnProf;
                    const uint32_t pas = reste / n;
                    for (uint32_t b = 1; b <= n; ++b) {
                        // With one teacher, a duration of 5 and 2 lines, the step is 2: the first
                        // session lasts 2 from `m`, the second lasts 3 from `m` + 2. An unplaced
                        // course keeps `nonPlace` as its start, since adding to it would give a
                        // false place.
                        const uint32_t debut = m == nonPlace ? nonPlace : m + pas * (b - 1);
                        const uint32_t longueur = b < n ? t / n : reste - pas * (n - 1);
                        v.push_back({j - 1, u - 1, int32_t(b - 1), debut, longueur, periode});
                    }
                }
            }
            if (m != nonPlace)
                m += t;
            reste -= t;
        }
        return v;
    }
    // Reached by modes 1, 3 and 6 without an imposed 7, and by other modes when there is one
    // teacher or too short a duration to share. Sessions here keep the full duration and the same
    // start.
    for (uint32_t i = 1; i <= p; ++i) {
        if (est(3)) {
            // The two values of k swap the pairing from one fortnight to the other: the first has
            // 0 then 1, the second 1 then 0.
            for (uint8_t k = 0; k <= 1; ++k)
                v.push_back({i - 1, i == 1 ? k : uint32_t(1 - k), -1, place, d, k});
        } else if (est(1)) {
            v.push_back({i - 1, i - 1, -1, place, d, periode});
        } else {
            v.push_back({i - 1, i - 1, 0, place, d, PeriodeCours::SemaineA});
            v.push_back({i - 1, i - 1, 1, place, d, PeriodeCours::SemaineB});
        }
    }
    return v;
}

void InscrireModesRepartition()
{
    VOK_UNITE_INSCRITE();
    // The hook reads the mode stored in the current course, and answers false when there is no
    // course table.
    CrochetsDesOperationsCours().ModeRepartitionValide = [] {
        const TCours* c = TableCoursCourante();
        return c && ModeRepartitionApplicable(c->ModeRepartition);
    };
    CrochetsDeRepartitionPrecisions().ModeRepartitionPossible = ModeRepartitionApplicable;
}
