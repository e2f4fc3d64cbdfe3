// The half-day presence kinds: guaranteed free days and half-days of a teacher, worked mornings and
// afternoons, the presence of a substitute, guaranteed shortened days; and the substitute kept to the
// gaps of his day.

#include "placement/model/ContraintesDemiJournees.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>

namespace {

using S = TypeDomaineHebdomadaire;
// Values compared with the context's Genre when the shortened-day counts are read. A genre of 1
// matches none of the three and leaves those counts at zero.
constexpr uint8_t GProfContraintesDemiJournees = 0, GClasseContraintesDemiJournees = 2, GPartieContraintesDemiJournees = 3;

// The end of the morning (M) and the first place of the afternoon (P), within the day.
struct TMiJournee {
    // Positions in the day, 0 for its first place. A course is in the morning when it starts
    // before M and in the afternoon when its last place is P or later, so one long course can be
    // in both.
    uint32_t M, P;
};
TMiJournee MiJourneeDe(const TContexteContraintesCours& c)
{
    const TypeInfosBase& infos = InfosBase();
    const uint32_t parJour = c.PlacesParJour();
    // Both bounds are cut to the length of the day. A bound set beyond a day of 10 places becomes
    // 10, which no position reaches, so later comparisons need no further range check.
    return {std::min(infos.MiJournee.DebutMiJournee, parJour), std::min(infos.MiJournee.DebutApresMidi, parJour)};
}

// The cap of 7 matches the fixed per-day arrays here and in the constraint classes. A loop or an
// index that went past this value would run out of them.
uint32_t JoursDeGrilleContraintesDemiJournees(const TContexteContraintesCours& c)
{
    return std::min<uint32_t>(c.NombreDeJours(), 7);
}

// The resource's record read where it lies: the table's current record is left alone.
template <class T, class F>
bool LireRessource(const cadre::Table& table, uint32_t numero, F&& lire)
{
    // Gives false without calling lire when the table has no record, the number is 0 or the
    // article cannot be reached, so callers must give their variables defaults or skip the kind.
    T* h = cadre::Article<T>(table);
    if (h == nullptr || numero == 0)
        return false;
    const XiArticleEnPlace<T> a(h, numero);
    if (!a)
        return false;
    // The callback works on a local copy that dies with this call, so it must copy out the fields
    // it wants and keep no reference to the record.
    T copie = a.Copie();
    lire(copie);
    return true;
}

// The overrun amounts are stored on 8 bits. Clamping keeps a large count from wrapping to a
// negative one: 200 becomes 127.
int8_t Compteur(int32_t n)
{
    return int8_t(std::clamp(n, -128, 127));
}

// The per-day domain grows by the related course's entry of the course-domain cache, looked up for
// this very course: the cache's work record may still hold another course's entry.
void AjouterDomaineDuLie(TContrainteIndirecteCours& contrainte)
{
    TContexteContraintesCours* c = contrainte.ContexteCours();
    // The order of the tests matters: the lookup runs only when the cache exists, and the domain
    // is added only when the lookup for the current related course has succeeded.
    if (c != nullptr && c->CacheExiste() && c->ChercherDomaine())
        contrainte.AjouterDomaineCoursJour();
}

void InterdireDebut(TValeursPlaces& valeurs, uint64_t semaines, uint32_t place, uint32_t type)
{
    // InterdireSemainesPlace needs a variable to write to, but its answer is of no use here and is
    // dropped.
    uint64_t sortie = 0;
    valeurs.InterdireSemainesPlace(semaines, place, sortie, 0, 0, true, true, type);
}

// The starts of one day refused by one kind. When the diagnostics of every place are gathered they
// make one constraint, recorded once the day is done over the day's places that every start covering
// them leaves refused (a course of several places then shows the whole stretch it cannot take);
// otherwise each start is a constraint of its own.
class TJourRefuse {
public:
    // Keeps references to the values and reads the Complet option once, so an instance must not
    // outlive the evaluation it was built for. For each day the order is Commencer, then Interdire
    // for each refused start, then Diagnostiquer.
    TJourRefuse(TValeursPlaces& valeurs, const TContexteContraintesCours& c, uint32_t type)
        : FValeurs(valeurs), FComplet(c.Option(OptionsContexte::Complet)), FType(type)
    {
    }
    void Commencer()
    {
        // Without this reset, the weeks refused on the previous day would be recorded against the
        // new one, even if no start of the new day is refused.
        FSemaines = 0;
        if (FComplet)
            FValeurs.OublierContrainteCourante();
    }
    void Interdire(uint64_t semaines, uint32_t place)
    {
        uint64_t sortie = 0;
        // The start is refused in both modes. Only the argument !FComplet differs: it is false
        // when the constraint is to be recorded for the whole day by Diagnostiquer.
        FValeurs.InterdireSemainesPlace(semaines, place, sortie, 0, 0, !FComplet, true, FType);
        FSemaines |= semaines;
    }
    // The kind over the places from premiere to derniere, the day once done.
    void Diagnostiquer(uint32_t premiere, uint32_t derniere)
    {
        // Does nothing if no start was refused or if the range is empty. FSemaines is not cleared
        // here, so two separate ranges of the same day can be recorded one after the other, as the
        // shortened days do.
        if (FComplet && FSemaines != 0 && premiere <= derniere)
            FValeurs.DiagnostiquerContrainteCourante(FSemaines, premiere, true, FType, 0, derniere);
    }

private:
    TValeursPlaces& FValeurs;
    const bool FComplet;
    const uint32_t FType;
    uint64_t FSemaines = 0;
};

} // namespace

// ---- Busy half-days ----

void TContrainteRepartitionDemiJournees::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    // The arrays are members and would otherwise carry the busy weeks of the previous evaluation
    // into this one.
    std::fill(std::begin(FJours), std::end(FJours), TJourOccupe{});
    FTouchees = 0;
}

void TContrainteRepartitionDemiJournees::Appliquer(TValeursPlaces&, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    // A length of 0 would put the last place before the first, and a day without places would be a
    // division by zero below.
    if (c == nullptr || lie == nullptr || lie->Duree == 0 || c->PlacesParJour() == 0)
        return;
    const uint32_t parJour = c->PlacesParJour();
    const uint32_t place = c->PlaceCours();
    // Places are numbered through the week, day after day: with 10 places per day, place 23 is day
    // 2, position 3.
    const uint32_t jour = place / parJour;
    if (jour >= JoursDeGrilleContraintesDemiJournees(*c))
        return;
    // Only the weeks in which the related course itself takes place make the day busy, not all the
    // weeks evaluated.
    const uint64_t w = MotSemaines(semaines & lie->DomaineCours);
    const TMiJournee mi = MiJourneeDe(*c);
    const uint32_t debut = place % parJour, fin = debut + lie->Duree - 1;
    TJourOccupe& j = FJours[jour];
    // The weeks are accumulated with OR, so several courses on the same day, or the same course
    // met twice, give the same result in any order.
    j.Journee |= w;
    // The three tests are independent. With M = 4 and P = 6, a course over positions 3 to 6 marks
    // the morning (3 < 4), the afternoon (6 >= 6) and the mid-day, while one over 4 to 5 marks the
    // mid-day alone.
    if (debut < mi.M)
        j.Matin |= w;
    if (fin >= mi.P)
        j.ApresMidi |= w;
    if (mi.M < fin && debut < mi.P)
        j.MiJournee |= w;
    AjouterDomaineDuLie(*this);
    // The derived kinds walk these weeks: the free-day and worked half-day kinds skip a week that
    // no related course has touched.
    FTouchees |= w;
}

// The context must not be null: it is used unchecked, and both callers test it first. A day or
// position outside the cached domain gives 0, so that no week is left alone there.
uint64_t TContrainteRepartitionDemiJournees::SemainesLaissees(uint32_t jour, uint32_t position) const
{
    const TContexteContraintesCours* c = ContexteCours();
    // A complete evaluation that is not a permutation judges every start, including those where
    // the resource's own courses stand.
    if (c->Option(OptionsContexte::Complet) && !c->Option(OptionsContexte::Permutation))
        return 0;
    const auto& jours = DomainesJours();
    return jour < jours.size() && position < jours[jour].size() ? MotSemaines(jours[jour][position]) : 0;
}

// ---- Guaranteed free days and half-days ----

void TContraintePlagesHorairesGaranties::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    // A violation of these kinds spans the week.
    if (c != nullptr)
        Violable.InitialiserSemaine(c->Dimensions);
    uint32_t joursGarantis = 0, demiJoursGarantis = 0;
    // If the teacher's record cannot be read, the whole kind is skipped and only the base class
    // call at the end remains. A length of 0 is skipped too, since such a course takes no
    // half-day.
    if (c != nullptr && c->Duree > 0 &&
        LireRessource<TProfesseur>(TableProfesseur, c->Ressource, [&](const TProfesseur& p) {
            joursGarantis = p.JoursLibresGarantis;
            demiJoursGarantis = p.DemiJoursLibresGarantis;
        })) {
        const TypeInfosBase& infos = InfosBase();
        const uint32_t jours = JoursDeGrilleContraintesDemiJournees(*c), parJour = c->PlacesParJour();
        const TMiJournee mi = MiJourneeDe(*c);
        bool matinOuvert[JoursMax]{}, apresMidiOuvert[JoursMax]{}, horsGarantie[JoursMax]{};
        uint32_t ouverts[JoursMax]{};
        for (uint32_t d = 0; d < jours; ++d) {
            matinOuvert[d] = !infos.MatinsFermes[d];
            apresMidiOuvert[d] = !infos.ApresMidisFermes[d];
            // The number of half-days the day can offer: 0 when closed, 1 when only one side is
            // open, 2 for a full day. It ranks the days when free days are set aside below.
            ouverts[d] = uint32_t(matinOuvert[d]) + uint32_t(apresMidiOuvert[d]);
            // One bit per day: a day whose bit is set counts neither as a guaranteed free day nor
            // towards the free half-days.
            horsGarantie[d] = ((infos.JoursSansDemiJourneeLibre >> d) & 1) != 0;
        }
        TJourRefuse jourRefuse(valeurs, *c, DiagPlageHoraireGarantie);
        PourChaqueSemaine(FTouchees & MotSemaines(semaines), [&](int32_t semaine) {
            const uint64_t mot = MotSemaine(semaine);
            auto occupe = [&](uint64_t s) { return (s & mot) != 0; };
            for (uint32_t j = 0; j < jours; ++j) {
                // A day that is not admitted has none of its starts judged, but it still counts
                // among the other days when the guarantees are added up.
                if (!c->JourAdmis(j))
                    continue;
                // What would be missing if day j were taken: closed days count as free days first.
                int32_t r = int32_t(joursGarantis), h = int32_t(demiJoursGarantis);
                // Days already used as whole free days. Their half-days must not be counted a
                // second time towards the half-day guarantee.
                bool deCote[JoursMax]{};
                // Free days are taken from the days with the fewest open half-days, so that the
                // richer ones remain for the half-day count. With one free day owed and two
                // unoccupied days, one with a single open half-day and one with two, the first is
                // set aside and the second still gives two free half-days.
                for (uint32_t niveau = 0; niveau <= 2 && r > 0; ++niveau)
                    for (uint32_t i = 0; i < jours && r > 0; ++i)
                        if (i != j && !horsGarantie[i] && ouverts[i] == niveau && !occupe(FJours[i].Journee)) {
                            --r;
                            deCote[i] = true;
                        }
                for (uint32_t i = 0; i < jours; ++i) {
                    // Day j is left out because it is supposed entirely taken at this stage. What
                    // a given start leaves free on it is given back start by start further down.
                    if (i == j || deCote[i] || horsGarantie[i])
                        continue;
                    // h may go below zero, which is a surplus of free half-days.
                    h -= int32_t(matinOuvert[i] && !occupe(FJours[i].Matin));
                    h -= int32_t(apresMidiOuvert[i] && !occupe(FJours[i].ApresMidi));
                }
                // Both guarantees hold even with day j entirely taken, so no start of that day can
                // break them.
                if (r <= 0 && h <= 0)
                    continue;
                const bool matinLibre = matinOuvert[j] && !occupe(FJours[j].Matin);
                const bool apresMidiLibre = apresMidiOuvert[j] && !occupe(FJours[j].ApresMidi);
                const bool jourLibre = !occupe(FJours[j].Journee) && !horsGarantie[j];
                // The day has nothing left to lose: a further course there changes neither
                // guarantee.
                if (!matinLibre && !apresMidiLibre && !jourLibre)
                    continue;
                jourRefuse.Commencer();
                for (uint32_t s = 0; s + c->Duree <= parJour; ++s) {
                    const bool commenceMatin = s < mi.M;
                    // s + Duree is the place after the last one, so this is the same test as "last
                    // place at P or later" in Appliquer.
                    const bool atteintApresMidi = mi.P < s + c->Duree;
                    // A free half-day of day j that this start does not touch still counts. If h
                    // is 1 and both sides are free, a course kept to the morning gives 1 - 1 = 0
                    // and is accepted; with h at 2, one half-day is still missing and it is
                    // refused.
                    const int32_t manquants = h - int32_t(matinLibre && !commenceMatin) -
                                              int32_t(apresMidiLibre && !atteintApresMidi);
                    // A start is refused for a missing free day only if day j was still free, and
                    // for a missing half-day only if it takes one that was free. A start on a
                    // half-day that is already busy makes nothing worse.
                    if (!((r > 0 && jourLibre) ||
                          (manquants > 0 && ((matinLibre && commenceMatin) || (apresMidiLibre && atteintApresMidi)))))
                        continue;
                    if ((SemainesLaissees(j, s) & mot) != 0)
                        continue;
                    // The amounts are filled in before the refusal they go with: whole days short
                    // in 0, half-days short in 1.
                    Violable.Depassement.Montants[0] = Compteur(std::max<int32_t>(r, 0));
                    Violable.Depassement.Montants[1] = Compteur(std::max<int32_t>(manquants, 0));
                    jourRefuse.Interdire(mot, j * parJour + s);
                }
                jourRefuse.Diagnostiquer(j * parJour, j * parJour + parJour - 1);
            }
        });
    }
    // Called outside the tests above, so that the base class finishes its work even when this kind
    // had nothing to judge.
    TContrainteRepartitionDemiJournees::RendreValeursIntermediaires(valeurs, semaines);
}

// ---- Worked mornings and afternoons ----

void TContrainteMaxDemiJourneesTravaillees::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c != nullptr)
        Violable.InitialiserSemaine(c->Dimensions);
    // At most 7 mornings and 7 afternoons can be counted, so a maximum of 8 or more never binds.
    int32_t maxMatins = 8, maxApresMidis = 8;
    bool demiJournee = false;
    if (c != nullptr && c->Duree > 0 &&
        LireRessource<TProfesseur>(TableProfesseur, c->Ressource, [&](const TProfesseur& p) {
            maxMatins = int32_t(p.MaxMatinsTravailles);
            maxApresMidis = int32_t(p.MaxApresMidisTravailles);
            demiJournee = p.TravailEnDemiJournee != 0;
        })) {
        const uint32_t jours = JoursDeGrilleContraintesDemiJournees(*c), parJour = c->PlacesParJour();
        const TMiJournee mi = MiJourneeDe(*c);
        TJourRefuse jourRefuse(valeurs, *c, DiagDemiJourneeTravaillee);
        PourChaqueSemaine(FTouchees & MotSemaines(semaines), [&](int32_t semaine) {
            const uint64_t mot = MotSemaine(semaine);
            int32_t matins = 0, apresMidis = 0, milieux = 0;
            for (uint32_t d = 0; d < jours; ++d) {
                const bool m = (FJours[d].Matin & mot) != 0, a = (FJours[d].ApresMidi & mot) != 0;
                matins += int32_t(m);
                apresMidis += int32_t(a);
                // A day counts here only when neither its morning nor its afternoon is worked.
                // These days weigh on the total alone, not on either maximum.
                milieux += int32_t(!m && !a && (FJours[d].MiJournee & mot) != 0);
            }
            // Full is reached at equality, because the course evaluated would add one: with a
            // maximum of 4 and 4 worked mornings, a fifth is one too many.
            const bool pleinsMatins = matins >= maxMatins, pleinsApresMidis = apresMidis >= maxApresMidis;
            const bool pleinTotal = matins + apresMidis + milieux >= maxMatins + maxApresMidis;
            // While there is room everywhere, no start can exceed a maximum. Half-day work must
            // still be examined, since it depends on the day itself and not on the week's totals.
            if (!demiJournee && !pleinsMatins && !pleinsApresMidis && !pleinTotal)
                return;
            for (uint32_t k = 0; k < jours; ++k) {
                const bool m = (FJours[k].Matin & mot) != 0, a = (FJours[k].ApresMidi & mot) != 0;
                const bool milieu = (FJours[k].MiJournee & mot) != 0;
                // With both halves already worked, a course adds no half-day to this day.
                if (!c->JourAdmis(k) || (m && a))
                    continue;
                jourRefuse.Commencer();
                for (uint32_t s = 0; s + c->Duree <= parJour; ++s) {
                    const bool nouveauMatin = !m && s < mi.M;
                    const bool nouvelApresMidi = !a && mi.P < s + c->Duree;
                    // The start opens a day not worked at all so far, but only by its mid-day. It
                    // is checked against the total and against nothing else.
                    const bool milieuSeul = !m && !a && !milieu && !nouveauMatin && !nouvelApresMidi;
                    if (!nouveauMatin && !nouvelApresMidi && !milieuSeul)
                        continue;
                    // Overruns in order: mornings, afternoons, total of half-days, and breaks of
                    // the half-day work rule.
                    int32_t exces[4]{};
                    // With a maximum of 4 and 5 mornings already worked, a new one gives 5 - 4 + 1
                    // = 2.
                    if (pleinsMatins && nouveauMatin)
                        exces[0] = matins - maxMatins + 1;
                    if (pleinsApresMidis && nouvelApresMidi)
                        exces[1] = apresMidis - maxApresMidis + 1;
                    if (demiJournee) {
                        // Half-day work: a second half-day the same day breaks it.
                        if (nouveauMatin && a) {
                            // The break adds one to what the maximum already gave: 0 becomes 1,
                            // and 1 becomes 2. Slot 3 counts the break by itself.
                            exces[0] = exces[0] <= 0 ? 1 : exces[0] + 1;
                            ++exces[3];
                        }
                        if (nouvelApresMidi && m) {
                            exces[1] = exces[1] <= 0 ? 1 : exces[1] + 1;
                            ++exces[3];
                        }
                    }
                    if (milieuSeul && pleinTotal)
                        exces[2] = matins + apresMidis + milieux - (maxMatins + maxApresMidis) + 1;
                    if (std::none_of(std::begin(exces), std::end(exces), [](int32_t e) { return e > 0; }))
                        continue;
                    if ((SemainesLaissees(k, s) & mot) != 0)
                        continue;
                    // The four amounts are written again for each refused start, so none keeps the
                    // value of an earlier start.
                    for (int i = 0; i < 4; ++i)
                        Violable.Depassement.Montants[i] = Compteur(std::max(exces[i], 0));
                    jourRefuse.Interdire(mot, k * parJour + s);
                }
                jourRefuse.Diagnostiquer(k * parJour, k * parJour + parJour - 1);
            }
        });
    }
    TContrainteRepartitionDemiJournees::RendreValeursIntermediaires(valeurs, semaines);
}

// ---- Presence of a substitute ----

void TContrainteRemplacementOuDejaPresent::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c != nullptr && c->PlacesParJour() > 0) {
        // All the weeks evaluated are judged here, not just the touched ones: a week without any
        // related course is one in which the teacher is absent.
        const uint64_t w = MotSemaines(semaines);
        const uint32_t jours = JoursDeGrilleContraintesDemiJournees(*c), parJour = c->PlacesParJour();
        const TMiJournee mi = MiJourneeDe(*c);
        // The day rule and the half-day rule can be ignored separately. When both apply, an absent
        // day is refused by the one and its two halves by the other.
        const bool journee = !c->TypesIgnores.Contient(DiagRemplacementHorsJourneePresence);
        const bool demiJournee = !c->TypesIgnores.Contient(DiagRemplacementHorsDemiJourneePresence);
        const TMasqueCours* masque = c->MasqueCours.get();
        TJourRefuse jourAbsentRefuse(valeurs, *c, DiagRemplacementHorsJourneePresence);
        for (uint32_t g = 0; g < jours; ++g) {
            if (!c->JourAdmis(g))
                continue;
            const uint32_t premiere = g * parJour, derniere = premiere + parJour - 1;
            uint64_t sortie = 0;
            // The teacher is only sent where he is at school already.
            const uint64_t jourAbsent = w & ~(FTouchees & FJours[g].Journee);
            // The mask keeps the test to the bits that stand for weeks of the year; if no other
            // bit is set, there is nothing to refuse.
            if ((jourAbsent & MasqueSemainesAnnee) != 0 && journee) {
                jourAbsentRefuse.Commencer();
                for (uint32_t p = premiere; p <= derniere; ++p)
                    jourAbsentRefuse.Interdire(jourAbsent, p);
                jourAbsentRefuse.Diagnostiquer(premiere, derniere);
            }
            if (!demiJournee)
                continue;
            const uint64_t matinAbsent = w & ~(FTouchees & FJours[g].Matin);
            // The morning range runs to P - 1 and the afternoon range starts at M, so the mid-day
            // belongs to both: with M = 4, P = 6 and 10 places, they are 0 to 5 and 4 to 9. The
            // test on P avoids an end placed before the start of the day.
            if ((matinAbsent & MasqueSemainesAnnee) != 0 && mi.P > 0)
                valeurs.InterdireDebutsSemaines(matinAbsent, premiere, sortie, 0, 0, true, true,
                                                DiagRemplacementHorsDemiJourneePresence, {}, masque, c->Duree,
                                                premiere + mi.P - 1);
            const uint64_t apresMidiAbsent = w & ~(FTouchees & FJours[g].ApresMidi);
            if ((apresMidiAbsent & MasqueSemainesAnnee) != 0 && mi.M < parJour)
                valeurs.InterdireDebutsSemaines(apresMidiAbsent, premiere + mi.M, sortie, 0, 0, true, true,
                                                DiagRemplacementHorsDemiJourneePresence, {}, masque, c->Duree,
                                                derniere);
        }
    }
    TContrainteRepartitionDemiJournees::RendreValeursIntermediaires(valeurs, semaines);
}

// ---- Guaranteed shortened days ----

void TContrainteJoursEcourtesGarantis::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    FTouchees = 0;
    std::fill(std::begin(FNonTardifs), std::end(FNonTardifs), 0);
    std::fill(std::begin(FNonPrecoces), std::end(FNonPrecoces), 0);
    const TContexteContraintesCours* c = ContexteCours();
    uint32_t n1 = 0, p1 = 0, n2 = 0, p2 = 0;
    if (c != nullptr) {
        // A teacher has his own counts, while a part of a class takes those of its class. Any
        // other genre, or a record that cannot be read, leaves the four values at 0, hence no
        // promise.
        if (c->Genre == GProfContraintesDemiJournees)
            LireRessource<TProfesseur>(TableProfesseur, c->Ressource, [&](const TProfesseur& p) {
                n1 = p.NombreMatinsEcourtes;
                p1 = p.HeureMatinsEcourtes;
                n2 = p.NombreApresMidisEcourtes;
                p2 = p.HeureApresMidisEcourtes;
            });
        else if (c->Genre == GClasseContraintesDemiJournees || c->Genre == GPartieContraintesDemiJournees)
            LireRessource<TClasse>(TableClasse, c->Genre == GClasseContraintesDemiJournees ? c->Ressource : ClasseDePartie(c->Ressource),
                                   [&](const TClasse& k) {
                                       n1 = k.NombreJoursEcourtesMatin;
                                       p1 = k.PasJoursEcourtesMatin;
                                       n2 = k.NombreJoursEcourtesApresMidi;
                                       p2 = k.PasJoursEcourtesApresMidi;
                                   });
    }
    const int32_t jours = c != nullptr ? int32_t(JoursDeGrilleContraintesDemiJournees(*c)) : 0;
    const uint32_t parJour = c != nullptr ? c->PlacesParJour() : 0;
    // A promise needs both a number of days and a limit in the day; if either is 0, it does not
    // exist.
    const bool tardifs = n1 != 0 && p1 != 0, precoces = n2 != 0 && p2 != 0;
    // The balance starts at days owed minus days of the grid, and each day that is not late adds
    // 1. With 2 late days owed over 5 days it starts at -3: after 3 days that are not late it is 0
    // and the last two must stay late; above 0 the promise is already broken.
    FTardifs = (tardifs ? int32_t(n1) : 0) - jours;
    // At 0 no course starts too early, so no day is ever marked as not late.
    FPremierePlaceTardive = tardifs ? p1 : 0;
    FEcourtesFin = (precoces ? int32_t(n2) : 0) - jours;
    // An exclusive end: with 10 places and a step of 2, an early day ends at 8 at the latest.
    // Without a promise it is the end of the day, which no course kept within the day passes.
    FFinPrecoce = precoces && p2 < parJour ? parJour - p2 : parJour;
}

void TContrainteJoursEcourtesGarantis::Appliquer(TValeursPlaces&, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    if (c == nullptr || lie == nullptr || lie->Duree == 0 || c->PlacesParJour() == 0)
        return;
    const uint32_t parJour = c->PlacesParJour();
    const uint32_t place = c->PlaceCours();
    const uint32_t jour = place / parJour, debut = place % parJour;
    if (jour >= JoursDeGrilleContraintesDemiJournees(*c))
        return;
    // The course starts late enough and ends early enough, so it costs the day neither of its two
    // qualities and nothing is recorded.
    if (debut >= FPremierePlaceTardive && debut + lie->Duree <= FFinPrecoce)
        return;
    const uint64_t w = MotSemaines(semaines & lie->DomaineCours);
    AjouterDomaineDuLie(*this);
    FTouchees |= w;
    if (debut < FPremierePlaceTardive)
        FNonTardifs[jour] |= w;
    // With the early end at 8, a course of 2 places starting at 7 ends at 9, and the day is no
    // longer early in those weeks. The same course can also have made the day not late.
    if (debut + lie->Duree > FFinPrecoce)
        FNonPrecoces[jour] |= w;
}

void TContrainteJoursEcourtesGarantis::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c != nullptr)
        Violable.InitialiserSemaine(c->Dimensions);
    if (c != nullptr && c->Duree > 0) {
        const uint32_t jours = JoursDeGrilleContraintesDemiJournees(*c), parJour = c->PlacesParJour();
        // The same rule as in SemainesLaissees, written out here because this class does not
        // derive from the one that holds it.
        const bool toutes = c->Option(OptionsContexte::Complet) && !c->Option(OptionsContexte::Permutation);
        const auto& domaines = DomainesJours();
        TJourRefuse jourRefuse(valeurs, *c, DiagJoursEcourtesGarantis);
        PourChaqueSemaine(FTouchees & MotSemaines(semaines), [&](int32_t semaine) {
            const uint64_t mot = MotSemaine(semaine);
            int32_t tardifs = FTardifs, precoces = FEcourtesFin;
            for (uint32_t d = 0; d < jours; ++d) {
                tardifs += int32_t((FNonTardifs[d] & mot) != 0);
                precoces += int32_t((FNonPrecoces[d] & mot) != 0);
            }
            // Below zero on both sides, each promise can still give up at least one more day, so
            // no single course can break either.
            if (tardifs < 0 && precoces < 0)
                return;
            for (uint32_t k = 0; k < jours; ++k) {
                const bool nonTardif = (FNonTardifs[k] & mot) != 0, nonPrecoce = (FNonPrecoces[k] & mot) != 0;
                if (!c->JourAdmis(k) || (nonTardif && nonPrecoce))
                    continue;
                // The day is passed over when, for each promise, there is still slack, or the last
                // allowance is used up and this day is already among the lost ones.
                if ((tardifs < 0 || (tardifs == 0 && nonTardif)) && (precoces < 0 || (precoces == 0 && nonPrecoce)))
                    continue;
                jourRefuse.Commencer();
                for (uint32_t s = 0; s + c->Duree <= parJour; ++s) {
                    // A start costs a late day only if no slack is left, the day was still late
                    // and the course begins before the first late place. The early side below
                    // follows the same pattern with the exclusive end of the course.
                    const bool tardifPerdu = tardifs >= 0 && !nonTardif && s < FPremierePlaceTardive;
                    const bool precocePerdu = precoces >= 0 && !nonPrecoce && FFinPrecoce < s + c->Duree;
                    if (!tardifPerdu && !precocePerdu)
                        continue;
                    if (!toutes && k < domaines.size() && s < domaines[k].size() &&
                        domaines[k][s].Contient(semaine))
                        continue;
                    // What was already exceeded plus the day this start would lose: a balance of 0
                    // gives 1, a balance of 1 gives 2.
                    Violable.Depassement.Montants[0] = Compteur(std::max(tardifs, 0) + int32_t(tardifPerdu));
                    Violable.Depassement.Montants[1] = Compteur(std::max(precoces, 0) + int32_t(precocePerdu));
                    jourRefuse.Interdire(mot, k * parJour + s);
                }
                // The late places of the day and its early end, each where its promise is at stake.
                const uint32_t d0 = k * parJour;
                // The test on the first late place is needed because its value is unsigned: at 0,
                // the end of the range would fall before the start of the day.
                if ((tardifs > 0 || (tardifs == 0 && !nonTardif)) && FPremierePlaceTardive > 0)
                    jourRefuse.Diagnostiquer(d0, d0 + FPremierePlaceTardive - 1);
                // The range begins at the first start whose end passes the limit: with the early
                // end at 8 and 2 places, 8 - 2 + 1 = 7. The signed 64-bit computation lets a
                // course longer than the limit go negative and be brought back to 0.
                if (precoces > 0 || (precoces == 0 && !nonPrecoce))
                    jourRefuse.Diagnostiquer(d0 + uint32_t(std::max<int64_t>(int64_t(FFinPrecoce) - c->Duree + 1, 0)),
                                             d0 + parJour - 1);
            }
        });
    }
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}

// ---- A substitute in a gap of his day ----

void TContrainteRemplacementDansTrou::AllouerValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    TContrainteIndirecteCours::AllouerValeursIntermediaires(valeurs, semaines);
    const TContexteContraintesCours* c = ContexteCours();
    // One cell per place of the week and per week, 52 of them. With no context or no places the
    // vectors are empty, and the two other methods then do nothing.
    const size_t taille = c != nullptr ? size_t(std::max(c->Dimensions.NombrePlacesParSemaine, 0)) * 52 : 0;
    FProchainDebut.assign(taille, 0);
    FFinPrecedente.assign(taille, 0);
}

void TContrainteRemplacementDansTrou::Appliquer(TValeursPlaces&, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    const TCours* lie = c != nullptr ? c->ArticleLie() : nullptr;
    if (c == nullptr || lie == nullptr || lie->Duree == 0 || c->PlacesParJour() == 0 || FProchainDebut.empty())
        return;
    const uint32_t parJour = c->PlacesParJour();
    const uint32_t debut = c->PlaceCours();
    const uint32_t jour = debut / parJour;
    // Days that are not admitted are skipped here because RendreValeursIntermediaires never reads
    // their cells.
    if (jour >= c->NombreDeJours() || !c->JourAdmis(jour))
        return;
    const uint32_t premiere = jour * parJour, derniere = premiere + parJour - 1;
    const uint32_t position = debut - premiere;
    // The place after the teacher's course, held within the day, so that the end position cannot
    // spill over into the next day.
    const uint32_t fin = std::min(debut + lie->Duree, derniere + 1);
    const uint16_t finPosition = uint16_t(fin - premiere);
    const uint64_t w = MotSemaines(semaines);
    // The starts from which a course of this length ends before the teacher's course begins.
    for (uint32_t m = premiere; m + c->Duree <= debut; ++m)
        PourChaqueSemaine(w, [&](int32_t semaine) {
            uint16_t& v = FProchainDebut[size_t(m) * 52 + size_t(semaine - 1)];
            // 0 means no course yet, so the first value is stored as it is; a plain minimum would
            // stay at 0 for good. With a teacher's course at position 5 and a course of 1 place,
            // the starts 0 to 4 receive 5.
            v = v == 0 ? uint16_t(position) : std::min(v, uint16_t(position));
        });
    for (uint32_t m = fin; m <= derniere; ++m)
        PourChaqueSemaine(w, [&](int32_t semaine) {
            uint16_t& v = FFinPrecedente[size_t(m) * 52 + size_t(semaine - 1)];
            // Here a maximum is enough, since 0 is below every real end. A course of 2 places at
            // position 5 gives 7 to the places 7 and after.
            v = std::max(v, finPosition);
        });
}

void TContrainteRemplacementDansTrou::RendreValeursIntermediaires(TValeursPlaces& valeurs, const S& semaines)
{
    const TContexteContraintesCours* c = ContexteCours();
    if (c != nullptr && c->PlacesParJour() > 0 && !FProchainDebut.empty()) {
        const uint32_t parJour = c->PlacesParJour(), jours = c->NombreDeJours();
        // A gap counts when the course plus one hour slot fits in it.
        const uint32_t trou = c->Duree + uint32_t(std::max(c->Dimensions.NombrePlacesParHeure, 0));
        const uint64_t w = MotSemaines(semaines);
        for (uint32_t jour = 0; jour < jours; ++jour) {
            if (!c->JourAdmis(jour))
                continue;
            for (uint32_t i = jour * parJour; i < (jour + 1) * parJour; ++i) {
                uint64_t refusees = 0;
                PourChaqueSemaine(w, [&](int32_t semaine) {
                    const size_t k = size_t(i) * 52 + size_t(semaine - 1);
                    const uint16_t suivant = FProchainDebut[k], precedent = FFinPrecedente[k];
                    // A start passes only with a course before and after it on the same day, and
                    // at most trou places between them. With trou at 4, a gap from 3 to 7 passes
                    // and one from 3 to 8 is refused. The inner minimum keeps the difference at 0
                    // when the two courses overlap.
                    if (suivant == 0 || precedent == 0 || uint32_t(suivant - std::min(suivant, precedent)) > trou)
                        refusees |= MotSemaine(semaine);
                });
                // The refused weeks of a place are gathered first, so that each place gives a
                // single call instead of one per week.
                if (refusees != 0)
                    InterdireDebut(valeurs, refusees, i, DiagRemplacementHorsTrou);
            }
        }
    }
    TContrainteIndirecteCours::RendreValeursIntermediaires(valeurs, semaines);
}
