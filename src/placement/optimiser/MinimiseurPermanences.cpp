/*
 * Holds one study-hall computation of the timetable and drives a run that lowers its values by
 * moving placed courses. A run filters the course table into eligible courses, then into
 * candidates sorted by load, and hands this object to OptimiserParNiveaux through the IMinimiseur
 * interface. That interface gives out the candidates and the ranges, judges a tentative move on a
 * separate trial computation, and brings the current one up to date once a move is kept.
 * FARecalculer marks the current computation as stale, and FPlages is null while the sorted range
 * list no longer matches it, so both must follow any change of settings.
 */
#include "placement/optimiser/MinimiseurPermanences.h"
#include "placement/solver/ContextePlacement.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "placement/optimiser/OptimiseurNiveaux.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/WinOptim.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using S = TypeDomaineHebdomadaire;

TMinimiseurPermanence::TMinimiseurPermanence(TContextePlacement& contexte, const S& semaines, bool pourEleves)
    : FContexte(contexte), FSemaines(semaines)
{
    // Made in the body, once the context, weeks, reasons, range options and class choice that it
    // reads hold their initial values.
    FCourante = NouvelleComputation(pourEleves);
}

std::unique_ptr<TMinimiseurPermanence> CreerMinimiseur(TContextePlacement& contexte, const S& semaines, bool pourEleves)
{
    return std::make_unique<TMinimiseurPermanence>(contexte, semaines, pourEleves);
}

// Gives a computation with this object's settings, without calling Calculer on it. The entity, the
// day bounds and the regimes are not set here: callers that replace an existing computation copy
// them over.
std::unique_ptr<TPermanence> TMinimiseurPermanence::NouvelleComputation(bool pourEleves) const
{
    std::unique_ptr<TPermanence> p = CreerPermanence(false, FSemaines, pourEleves);
    p->Verification = &FContexte.Verifications.Permanences;
    p->FixerMotifs(FMotifs);
    p->FixerOptionsPlages(FOptionsPlages);
    p->FixerChoixClasses(FChoixClasses);
    return p;
}

// The return value is read back from the computation, so a caller sees the entity really in force
// and not the one it asked for.
uint8_t TMinimiseurPermanence::FixerEntite(uint8_t entite)
{
    const uint8_t actuelle = FCourante->Entite();
    if (entite == actuelle || FSuivi != nullptr)
        return actuelle;
    if (entite != EntitePermanence::Eleves && actuelle != EntitePermanence::Eleves) {
        FCourante->FixerEntite(entite);
        return FCourante->Entite();
    }
    // Classes to students by regime or back: another kind of computation, with the same settings.
    std::unique_ptr<TPermanence> nouvelle = NouvelleComputation(entite == EntitePermanence::Eleves);
    // NouvelleComputation does not carry the bounds, so both are copied while the old computation
    // still exists.
    for (uint8_t borne : {uint8_t(0), uint8_t(1)})
        nouvelle->FixerBorneRamassage(borne, FCourante->BorneRamassage(borne));
    FCourante = std::move(nouvelle);
    // The range list was filled from the computation just replaced.
    FPlages = nullptr;
    Invalider();
    FCourante->FixerEntite(entite);
    return FCourante->Entite();
}

void TMinimiseurPermanence::FixerRegimes(const std::vector<uint32_t>& regimes)
{
    // The switch comes first because it may replace FCourante: regimes set before it would be lost
    // with the old computation.
    FixerEntite(EntitePermanence::Eleves);
    FCourante->FixerRegimes(regimes);
    Invalider();
}

// A mean of 2.3 gives 3; without a mean, a maximum of 7 gives 3 and a maximum of 2 gives 1. The
// result is at least 1, so the "threshold minus one" used by the candidate filter does not wrap
// around for a default threshold.
uint32_t TMinimiseurPermanence::SeuilParDefaut()
{
    const double plafond = std::ceil(FCourante->Moyenne());
    if (plafond > 0)
        return uint32_t(plafond);
    const uint32_t maximum = FCourante->Maximum();
    return maximum < 3 ? 1 : maximum / 2;
}

void TMinimiseurPermanence::FixerBorneRamassage(uint8_t laquelle, int32_t place)
{
    if (FCourante->BorneRamassage(laquelle) == place)
        return;
    FCourante->FixerBorneRamassage(laquelle, place);
    Invalider();
}

// Only stores the options and marks the computation stale; Calculer or ActualiserEtat passes them
// on to FCourante later.
void TMinimiseurPermanence::FixerOptionsPlages(uint8_t options)
{
    if (options == FOptionsPlages)
        return;
    FOptionsPlages = options;
    Invalider();
}

// Position 3 of 12 reports 25. A negative position means that no counted step is under way and
// nothing is reported; the product is taken on 64 bits so that a large position cannot overflow.
void TMinimiseurPermanence::Progresser()
{
    if (FSuivi && FPosition >= 0)
        FSuivi->Progression(FTotal > 0 ? int32_t(int64_t(FPosition) * 100 / FTotal) : 0, 0);
}

// True only when a calculation was really made; Recalculer relies on this to know that the
// candidates' loads are out of date.
bool TMinimiseurPermanence::Calculer(bool forcer, bool avecProgression)
{
    if (forcer)
        Invalider();
    if (!FARecalculer)
        return false;
    if (avecProgression)
        Progresser();
    FPlages = nullptr;
    FCourante->FixerOptionsPlages(FOptionsPlages);
    FCourante->Calculer();
    FARecalculer = false;
    if (avecProgression) {
        ++FPosition;
        Progresser();
        if (FSuivi)
            FSuivi->Progression(100, 0);
    }
    return true;
}

// The length comes from the current range alone: a place that has a range only in the reference
// keeps the length 1. The former value stays -1 until ActualiserEtat has created the reference.
bool TMinimiseurPermanence::ValeursALaPlace(uint32_t place, uint32_t& longueur, int32_t& valeur, int32_t& valeurAvant)
{
    longueur = 1;
    valeur = valeurAvant = -1;
    if (TPlagePermanence* r = FCourante->PlageALaPlace(place)) {
        longueur = r->Duree();
        valeur = int32_t(r->Valeur());
    }
    if (FReference)
        if (TPlagePermanence* r = FReference->PlageALaPlace(place))
            valeurAvant = int32_t(r->Valeur());
    return valeur != -1 || valeurAvant != -1;
}

void TMinimiseurPermanence::PreparerSeuil(uint32_t seuilDonne, bool avance)
{
    FSeuilDonne = seuilDonne;
    FSeuil = seuilDonne != 0 ? seuilDonne : SeuilParDefaut();
    FMode = avance ? ModeAvance : ModeStandard;
}

// Places without a range are skipped, so they count neither above nor below the threshold, and a
// value equal to the threshold counts on neither side. For values 4, none and 6 with a maximum of
// 6 and a threshold of 5, `dessus` set, the load is 10 with one place at the maximum and one above
// the threshold.
uint32_t TMinimiseurPermanence::ChargeDesPlaces(uint32_t premiere, uint32_t longueur, bool dessus, uint32_t& auMaximum,
                                                uint32_t seuil, uint32_t& contreSeuil)
{
    auMaximum = contreSeuil = 0;
    const uint32_t maximum = FCourante->Maximum();
    uint32_t charge = 0;
    for (uint32_t p = premiere; p < premiere + longueur; ++p) {
        TPlagePermanence* r = FCourante->PlageALaPlace(p);
        if (!r)
            continue;
        const uint32_t v = r->Valeur();
        auMaximum += v >= maximum;
        contreSeuil += dessus ? v > seuil : v < seuil;
        charge += v;
    }
    return charge;
}

void TMinimiseurPermanence::CoursEligibles()
{
    FEligibles.Vider();
    TCours* t = TableCoursCourante();
    if (!t)
        return;
    XiPositionGuard garde(t);
    for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0))
        if (t->StatutCours == StatutCours::Enseignement && t->Parente != ParenteCours::Fils && t->DansDomaine &&
            (t->Etat == EtatCours::ToujoursPose || t->Etat == EtatCours::Pose))
            FEligibles.Ajouter(XiNumeroCourant(t));
}

// Reads the course into the shared work record, which it leaves there, so place and length are
// those of the moment and not those stored with the candidate. On failure the outputs are
// untouched.
bool TMinimiseurPermanence::Lisible(uint32_t cours, uint32_t& place, uint32_t& duree) const
{
    TCours* t = TableCoursCourante();
    if (!t || !XiLireArticle(t, cours))
        return false;
    place = t->Place;
    duree = t->Duree;
    return true;
}

// Ascending order: courses with the fewest places at the maximum come first, then those with the
// lowest load per place. The division is whole, so loads 7 and 6 over 2 places tie at 3 and the
// place decides. A zero length uses the plain load and avoids a division by zero.
void TMinimiseurPermanence::TrierCandidats()
{
    auto cle = [](const TCoursATraiter& c) {
        return std::make_tuple(c.NombreAuMaximum, c.Duree ? c.Charge / c.Duree : c.Charge, c.Place, c.Rang);
    };
    // Renumbered before each sort, so the rank makes every key distinct and ties keep the order of
    // the previous sort.
    for (size_t i = 0; i < FCandidats.size(); ++i)
        FCandidats[i].Rang = uint32_t(i);
    std::sort(FCandidats.begin(), FCandidats.end(),
              [&](const TCoursATraiter& a, const TCoursATraiter& b) { return cle(a) < cle(b); });
}

void TMinimiseurPermanence::PreparerCoursATraiter(bool avecProgression)
{
    FCandidats.clear();
    if (avecProgression) {
        FPosition = 0;
        // The two extra steps keep the bar below its end during the walk: with 8 courses the last
        // one reports 80, and the closing call reports 100.
        FTotal = int32_t(FEligibles.NombreElements) + 2;
        Progresser();
    }
    TCours* t = TableCoursCourante();
    XiPositionGuard garde(t);
    const uint32_t seuil = FSeuil - 1; // unsigned: a threshold of 0 lets every value under it
    for (int32_t i = 1; i <= int32_t(FEligibles.NombreElements); ++i) {
        const uint32_t cours = FEligibles.Element(i);
        uint32_t place = 0, duree = 0;
        if (!Lisible(cours, place, duree))
            continue;
        if (avecProgression) {
            ++FPosition;
            Progresser();
        }
        uint32_t auMaximum = 0, auDessus = 0;
        const uint32_t charge = ChargeDesPlaces(place, duree, true, auMaximum, seuil, auDessus);
        // With seuil one under the threshold, "above" means reaching the threshold. For a
        // threshold of 5 and a course of 2 places, values 5 and 2 give a load of 7, not over 2 x
        // 4, and the course is kept; values 5 and 4 give 9 and it is dropped. The 64-bit product
        // cannot wrap.
        if (FMode == ModeStandard && auDessus > 0 && uint64_t(charge) > uint64_t(duree) * seuil)
            continue;
        FCandidats.push_back({cours, place, duree, charge, auMaximum});
    }
    TrierCandidats();
    if (avecProgression && FSuivi)
        FSuivi->Progression(100, 0);
}

void TMinimiseurPermanence::Recalculer(bool avecProgression)
{
    FPosition = 0;
    FTotal = 2;
    // Candidates carry loads taken from the old values, so a new calculation discards them.
    if (Calculer(false, avecProgression))
        FCandidats.clear();
    FPosition = -1;
    FTotal = int32_t(FCandidats.size());
}

bool TMinimiseurPermanence::PreparerCandidats(bool avecProgression)
{
    // Must come first: a calculation sets FPlages to null, which makes the block below refill the
    // list from the new values.
    Recalculer(avecProgression);
    if (!FPlages) {
        FCourante->RemplirListePlages(FListePlages);
        FListePlages.Trier();
        FPlages = &FListePlages;
    }
    PreparerCoursATraiter(avecProgression);
    FPosition = -1;
    FTotal = int32_t(FCandidats.size());
    return !FCandidats.empty();
}

bool TMinimiseurPermanence::LireDemandeEnregistrement(bool effacer)
{
    const bool demande = FDemandeEnregistrement != 0;
    if (effacer)
        FDemandeEnregistrement = 0;
    return demande;
}

// Works as a cursor: index is moved past a candidate before it is tested, so the next call resumes
// after the one returned, which is left the current record. At the end index returns to 0 and the
// result is false. Rebuilding or refreshing the list happens only on a call with index 0, never in
// the middle of a walk.
bool TMinimiseurPermanence::CoursSuivant(int32_t& index, bool reconstruire, bool actualiser)
{
    TCours* t = TableCoursCourante();
    const uint32_t seuil = FSeuil - 1;
    if (index == 0) {
        if (reconstruire) {
            PreparerCoursATraiter(false);
        } else if (actualiser) {
            // The refresh updates and sorts the same candidates again without filtering them; one
            // that cannot be read keeps its former figures.
            for (TCoursATraiter& c : FCandidats) {
                uint32_t place = 0, duree = 0;
                if (!Lisible(c.Cours, place, duree))
                    continue;
                uint32_t auDessus = 0;
                c.Place = place;
                c.Duree = duree;
                c.Charge = ChargeDesPlaces(place, duree, true, c.NombreAuMaximum, seuil, auDessus);
            }
            TrierCandidats();
        }
    }
    for (; index < int32_t(FCandidats.size());) {
        TCoursATraiter& c = FCandidats[size_t(index++)];
        uint32_t place = 0, duree = 0;
        if (!Lisible(c.Cours, place, duree))
            continue;
        uint32_t auMaximum = 0, auDessus = 0;
        c.Charge = ChargeDesPlaces(place, duree, true, auMaximum, seuil, auDessus);
        // The same test as in PreparerCoursATraiter, made again on fresh values because moves
        // since then may have changed the course's ranges.
        if (FMode == ModeAvance || auDessus == 0 || uint64_t(c.Charge) <= uint64_t(duree) * seuil)
            return t && XiLireArticle(t, c.Cours);
    }
    index = 0;
    return false;
}

// Both bounds are inclusive. Without an up-to-date list, or once it is exhausted, index becomes -1
// and the result is false.
bool TMinimiseurPermanence::PlageSuivanteEntre(int32_t& index, uint32_t& place, uint32_t premiere, uint32_t derniere)
{
    TPlagePermanence* plage = nullptr;
    while (FPlages && FPlages->PlageSuivante(index, plage)) {
        if (plage && plage->Place() >= premiere && plage->Place() <= derniere) {
            place = plage->Place();
            return true;
        }
    }
    index = -1;
    return false;
}

void TMinimiseurPermanence::ActualiserEtat()
{
    if (!FReference) {
        // The first kept move of the run: the computation as it stood becomes the reference.
        std::vector<uint32_t> regimes;
        const bool eleves = FCourante->Entite() == EntitePermanence::Eleves;
        std::unique_ptr<TPermanence> nouvelle = NouvelleComputation(eleves);
        nouvelle->FixerEntite(FCourante->Entite());
        for (uint8_t borne : {uint8_t(0), uint8_t(1)})
            nouvelle->FixerBorneRamassage(borne, FCourante->BorneRamassage(borne));
        if (eleves && FCourante->Regimes(regimes))
            nouvelle->FixerRegimes(regimes);
        // The old computation is kept whole as the reference, which supplies the "before" values
        // of ValeursALaPlace for the rest of the run.
        FReference = std::move(FCourante);
        FCourante = std::move(nouvelle);
    }
    FPlages = nullptr;
    // Within a run the settings stay: the computation is brought up to date from the courses moved.
    if (FCourante->OptionsPlages() == FOptionsPlages && !FARecalculer)
        FCourante->ActualiserApresDeplacements();
    else {
        FCourante->FixerOptionsPlages(FOptionsPlages);
        FCourante->Calculer();
    }
    FARecalculer = false;
    // Refilled at once instead of being left null, since PlageSuivanteEntre finds nothing while
    // FPlages is null.
    FCourante->RemplirListePlages(FListePlages);
    FListePlages.Trier();
    FPlages = &FListePlages;
}

bool TMinimiseurPermanence::EstAmelioration()
{
    // The trial computation is kept from one call to the next (a run asks after every tentative move):
    // with the same settings it is brought up to date from the courses moved since, otherwise made anew
    // with the current one's settings.
    const uint8_t entite = FCourante->Entite();
    const bool eleves = entite == EntitePermanence::Eleves;
    FRegimesEssai.clear();
    if (eleves)
        FCourante->Regimes(FRegimesEssai);
    // The day bounds are not compared here; they are passed to the trial computation at every call
    // below.
    const bool memes = FEssai && FEssai->Entite() == entite && FEssai->Motifs() == FMotifs &&
                       FEssai->OptionsPlages() == FOptionsPlages && FEssai->ChoixClasses() == FChoixClasses &&
                       (!eleves || FRegimesEssai == FRegimesDeLEssai);
    if (!memes) {
        // Only another entity needs a new object. Any other difference is set on the existing one,
        // which is then calculated in full.
        if (!FEssai || FEssai->Entite() != entite) {
            FEssai = NouvelleComputation(eleves);
            FEssai->FixerEntite(entite);
        }
        FEssai->FixerMotifs(FMotifs);
        FEssai->FixerOptionsPlages(FOptionsPlages);
        FEssai->FixerChoixClasses(FChoixClasses);
        if (eleves)
            FEssai->FixerRegimes(FRegimesEssai);
        FRegimesDeLEssai = FRegimesEssai;
    }
    for (uint8_t borne : {uint8_t(0), uint8_t(1)})
        FEssai->FixerBorneRamassage(borne, FCourante->BorneRamassage(borne));
    if (memes)
        FEssai->ActualiserApresDeplacements();
    else
        FEssai->Calculer();
    const IEvaluationPermanence* nouvelle = FEssai->Evaluation();
    const IEvaluationPermanence* courante = FCourante->Evaluation();
    // A missing evaluation on either side counts as no improvement. FCourante is not brought up to
    // date here, so further trials are judged against the same state until ActualiserEtat is
    // called.
    return nouvelle && courante && nouvelle->EstMeilleureQue(*courante);
}

void TMinimiseurPermanence::MinimiserAvance(uint32_t seuil, ISuiviMinimisation* suivi, bool reprendre, bool avance)
{
    // 1, 2. The trial computation is made anew at the run's first trial: the base may have changed since.
    FReference.reset();
    FEssai.reset();
    Invalider();
    TContextePlacement& contexte = FContexte;
    // 7. Put back on every exit.
    struct TRemise {
        TMinimiseurPermanence& Minimiseur;
        TChoixResoluteur& Choix;
        uint8_t NiveauMethode;
        ~TRemise()
        {
            Choix.MethodeAvancee = false;
            Choix.NiveauMethodeAvancee = NiveauMethode;
            Minimiseur.FSuivi = nullptr;
            Minimiseur.FEligibles.Vider();
        }
    } remise{*this, contexte.Choix, contexte.Choix.NiveauMethodeAvancee};
    FSuivi = suivi;
    FDemandeEnregistrement = 0;
    PreparerSeuil(seuil, avance);
    // 3.
    contexte.Choix.MethodeAvancee = avance;
    // Set after `remise` has saved the previous level, which its destructor puts back.
    contexte.Choix.NiveauMethodeAvancee = 2;
    // 4, 5.
    CoursEligibles();
    // Without a resume the optimiser's level starts over; with one it keeps what the last run
    // reached.
    if (!reprendre)
        if (TNiveauDeResolutionOptimisation* niveaux = contexte.Niveaux.get())
            niveaux->Reinitialiser(NiveauOptimiseur);
    // 6.
    if (PreparerCandidats(true)) {
        OptimiserParNiveaux(contexte, *this);
        // The run has moved courses, so the calculation is forced; this also empties the
        // candidates.
        Invalider();
        Recalculer(true);
    } else if (FSuivi) {
        FSuivi->Progression(100, 0);
    }
}

void TMinimiseurPermanence::FixerReinitialiserFamille(TContextePlacement& contexte, bool reinitialiser)
{
    contexte.Placement.ReinitialiserFamilleDeplaces = reinitialiser;
}

int32_t TMinimiseurPermanence::NombreDeNiveaux(const TContextePlacement& contexte)
{
    const TNiveauDeResolutionOptimisation* niveaux = contexte.Niveaux.get();
    if (!niveaux || !niveaux->Reprenable(NiveauOptimiseur))
        return -1;
    // With 2 passes done, a resumed run starts at pass 3.
    return int32_t(niveaux->PassesFaites(NiveauOptimiseur)) + 1;
}

uint32_t TMinimiseurPermanence::NombreEntites() const
{
    if (Entite() != EntitePermanence::Classes)
        return NombreEleves();
    const uint32_t classes = XiNombreArticles(cadre::Handle(TableClasse));
    // The test keeps an empty table from wrapping around to a huge unsigned count.
    return classes > 0 ? classes - 1 : 0;
}
