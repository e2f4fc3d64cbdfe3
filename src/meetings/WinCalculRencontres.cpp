/*
 * Places meetings between teachers and guardians at minutes of a session, one at a time or in an
 * automatic run. EvaluerRencontre scores the possible starts of the current meeting and stores its
 * best place and its NonUrgence, where a lower value goes sooner; PlacerRencontre writes a state
 * and a place once Liberer has cleared the overlapping meetings. A run takes meetings from an
 * index ordered by NonUrgence, places or fails them, then tries improvements in Ameliorer. Changes
 * go to the current record first, then to the occupancy held in memory, and the meetings they
 * touch wait in a bitmap for a new evaluation. Evaluation and placing work on the current record,
 * so the caller must make the right one current beforehand.
 */
#include "meetings/WinCalculRencontres.h"

#include "datafile/ApresChargement.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Traces.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/ResponsablesEleves.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/LignesValeurs.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

using namespace cadre;

namespace calcul_rencontres {
namespace {

namespace ERc = EtatRencontre;

// Brings a 64-bit result back to the nearest 32-bit bound, so that a very large urgency stays at
// its end of the queue instead of wrapping round to the other.
int32_t Sature(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

TRencontre* Courante() { return AccesRencontre::Courant(); }
uint32_t NumeroCourant()
{
    TRencontre* r = Courante();
    return r != nullptr ? XiNumeroCourant(r) : 0;
}

TypeDomaineHebdomadaire SemaineUne()
{
    TypeDomaineHebdomadaire s{};
    s.Inclure(1);
    return s;
}

// A change is protected when it is automatic or the locked meetings' protection is on.
bool Protege(bool manuel) { return !manuel || PreferencesUtilisateur().NePasDepositionnerRencontresVerrouillees; }

// The single holder of the program's calculator. It may be empty: before the first use, and after
// the finalisation.
std::unique_ptr<TCalculateurRencontres>& Instance()
{
    static std::unique_ptr<TCalculateurRencontres> calculateur;
    return calculateur;
}

void FinaliserCalculRencontres()
{
    TTraceurParDefaut::Traceur().EcrireLigne("Finalisation du module WinCalculRencontres.");
    Instance().reset();
}

// Each record of the meeting index from the key `poser` writes on, while `dedans` holds of it, current in turn;
// the walk stops when `visiter` answers false. The current meeting kept; nothing allocated.
template <class Poser, class Dedans, class Visiter>
void ParcourirIndex(int32_t index, Poser poser, Dedans dedans, Visiter visiter)
{
    TRencontre* r = Courante();
    if (r == nullptr)
        return;
    XiPositionGuard garde(r);
    // The current record doubles as the search key. Zeroing it gives the fields that `poser`
    // leaves alone a known value, rather than what the former meeting held.
    std::memset(static_cast<void*>(r), 0, sizeof *r);
    poser(*r);
    XiChercher(r, index);
    for (bool ok = XiResultat > 0 && XiNumeroCourant(r) != 0; ok && dedans(*r); ok = XiSuivant(r, index))
        if (!visiter(*r))
            return;
}

// The queue of the session's extracted meetings in a state, from the most urgent (index 7): those waiting, or
// those failed.
template <class Visiter> void ParcourirFile(uint32_t session, Visiter visiter, uint8_t etat = ERc::NonPlacee)
{
    ParcourirIndex(
        IndexRencontre::File,
        [&](TRencontre& r) {
            r.PointeurSessionRencontre = session;
            r.Extraite = 1;
            r.Etat = etat;
            // The key starts from the lowest NonUrgence there is, so the walk begins at the head
            // of the queue whatever the values stored.
            r.NonUrgence = std::numeric_limits<int32_t>::min();
        },
        [&](const TRencontre& r) {
            return r.PointeurSessionRencontre == session && r.Extraite != 0 && r.Etat == etat;
        },
        visiter);
}

// The session's meetings in the order of index 3 (session, student, teacher), into `sortie`.
void RencontresDeLaSessionDans(uint32_t session, std::vector<uint32_t>& sortie)
{
    sortie.clear();
    ParcourirIndex(
        IndexRencontre::SessionEleveProfesseur, [&](TRencontre& r) { r.PointeurSessionRencontre = session; },
        [&](const TRencontre& r) { return r.PointeurSessionRencontre == session; },
        [&](const TRencontre& r) {
            sortie.push_back(XiNumeroCourant(const_cast<TRencontre*>(&r)));
            return true;
        });
}

} // namespace
} // namespace calcul_rencontres

using namespace calcul_rencontres;

// FValeurs reads the dimensions from FJeu and draws on FReserve, so both must exist before it.
// Members are built in the order of their declaration in the class, not in the order of this list.
TCalculateurRencontres::TCalculateurRencontres(std::unique_ptr<TJeuDeContraintesRencontres> jeu)
    : FJeu(std::move(jeu)), FReserve(std::make_unique<TReserveVI>(8)),
      FValeurs(std::make_unique<TValeursPlaces>(FJeu->Contexte().Dimensions, *FReserve)),
      FDiagnostics(std::make_unique<TDiagnostics>(1439, SemaineUne()))
{
    // One step of a million for each priority: 0 gives -5000000, 5 gives 0, 6 gives 1000000. The
    // offset is added to NonUrgence, so a lower priority number brings a meeting forward in the
    // queue.
    for (size_t c = 0; c < DecalagesPriorite.size(); ++c)
        DecalagesPriorite[c] = int32_t(c) * 1000000 - 5000000;
    FGenes.reserve(16);
}

TCalculateurRencontres::~TCalculateurRencontres() = default;

// ---- The meetings waiting ---------------------------------------------------------------------------------

void TCalculateurRencontres::AjouterEnAttente(uint32_t rencontre)
{
    // Meeting n is bit n % 64 of word n / 64: 130 is bit 2 of word 2. Number 0, numbers past the
    // bitmap sized at the start of the run, and calls outside a run are ignored.
    if (!FAttenteActive || rencontre == 0 || rencontre / 64 >= FEnAttente.size())
        return;
    uint64_t& mot = FEnAttente[rencontre / 64];
    const uint64_t bit = uint64_t{1} << (rencontre % 64);
    // The count rises only for a bit newly set. It must equal the number of bits set, because
    // ReevaluerEnAttente loops on the count alone.
    if ((mot & bit) == 0) {
        mot |= bit;
        ++FNombreEnAttente;
    }
}

// Answers whether the meeting was waiting, which lets EvaluerRencontre skip one that did not need
// a new evaluation.
bool TCalculateurRencontres::RetirerDesAttentes(uint32_t rencontre)
{
    if (rencontre / 64 >= FEnAttente.size())
        return false;
    uint64_t& mot = FEnAttente[rencontre / 64];
    const uint64_t bit = uint64_t{1} << (rencontre % 64);
    if ((mot & bit) == 0)
        return false;
    mot &= ~bit;
    --FNombreEnAttente;
    return true;
}

uint32_t TCalculateurRencontres::NombreReevaluationsEnAttente() const { return FAttenteActive ? FNombreEnAttente : 0; }

// Every extracted or placed meeting of the teacher and of the guardians of the meeting, but it.
void TCalculateurRencontres::MettreEnAttenteLesLiees(uint32_t rencontre)
{
    const TOccupationRencontres& o = FJeu->Occupation();
    if (!FAttenteActive || !o.Connue(rencontre))
        return;
    auto ajouter = [&](std::span<const uint32_t> rencontres) {
        for (uint32_t q : rencontres) {
            const TRencontreOccupee& r = o.Rencontre(q);
            // Only meetings that can still be placed or moved by the run, or that hold a place,
            // are worth a new evaluation; the others would only lengthen the wait.
            if (q != rencontre && (r.Extraite || EtatPlace(r.Etat)))
                AjouterEnAttente(q);
        }
    };
    ajouter(o.RencontresDe(GenreOccupation::Professeur, o.Rencontre(rencontre).Professeur));
    for (uint32_t responsable : o.ResponsablesDe(rencontre))
        ajouter(o.RencontresDe(GenreOccupation::Responsable, responsable));
}

void TCalculateurRencontres::ReevaluerEnAttente(IEcouteurCalculRencontres* ecouteur)
{
    // Takes the lowest waiting number on each turn. A turn has to remove its bit for the loop to
    // end: EvaluerRencontre does so for a meeting found, the branch below for one whose record is
    // gone. A stop leaves the rest waiting.
    while (FNombreEnAttente > 0) {
        if (ecouteur != nullptr && ecouteur->ArretDemande())
            return;
        uint32_t rencontre = 0;
        for (size_t w = 0; w < FEnAttente.size(); ++w)
            if (FEnAttente[w] != 0) {
                rencontre = uint32_t(w * 64 + size_t(std::countr_zero(FEnAttente[w])));
                break;
            }
        if (rencontre == 0 || !AccesRencontre::Chercher(rencontre)) {
            RetirerDesAttentes(rencontre);
            continue;
        }
        EvaluerRencontre(ModeEvaluationRencontre::Normal, false, {}, false);
        if (ecouteur != nullptr)
            ecouteur->Etape(EvenementCalculRencontres::Reevaluation, *this);
        TraiterMessagesAttente();
    }
}

// ---- Evaluation -------------------------------------------------------------------------------------------

bool TCalculateurRencontres::EvaluerRencontre(int32_t mode, bool avecDiagnostics, TypeDiagnostics typesIgnores,
                                              bool siEnAttente)
{
    const uint32_t rencontre = NumeroCourant();
    if (rencontre == 0)
        return false;
    // The meeting leaves the queue before its evaluation, whoever asked for it, so it is not
    // evaluated again for nothing. With siEnAttente, one that was not waiting is left as it is;
    // outside a run that option has no effect.
    if (FAttenteActive) {
        const bool attendue = RetirerDesAttentes(rencontre);
        if (siEnAttente && !attendue)
            return false;
    }
    // A copy, because the current record is shared and is rewritten further down, while the former
    // state, place and urgency are still needed for the comparisons.
    const TRencontre m = *Courante();
    const int32_t b = DebutDeSession(m.PointeurSessionRencontre), l = DureeSession(m.PointeurSessionRencontre),
                  d = m.Duree;
    AppliquerContraintesRencontre(*FJeu, mode, avecDiagnostics ? FDiagnostics.get() : nullptr, *FValeurs, typesIgnores);
    // For a move, only places worth more than twice the stored NonUrgence count. The doubling is
    // done in 64 bits, as it may exceed 32.
    const int32_t seuil = Sature(2 * int64_t(m.NonUrgence));
    int32_t v1 = Interdit, v2 = Interdit, p1 = PlaceRencontreAucune, p2 = PlaceRencontreAucune, n = 0;
    // The meeting must fit whole in the session and in the day. A session starting at 480 and
    // lasting 120, with a meeting of 15, gives the starts 480 to 585, that is 106 candidates.
    for (int32_t p = std::max(b, 0); p <= b + l - d && p + d <= 1440; ++p) {
        const int32_t v = FValeurs->Valeur(1, uint32_t(p));
        if (v == Interdit || (mode == ModeEvaluationRencontre::Deplacement && v <= seuil))
            continue;
        ++n;
        // Keeps the two best places in one pass. With 9 at 485 and 5 at 480 held, a 7 at 490
        // replaces only the second; an 11 at 495 then becomes the best and pushes the 9 down to
        // second. On equal values the earlier minute stays ahead.
        if (v > v2 || (v == v2 && p < p2)) {
            if (v > v1 || (v == v1 && p < p1)) {
                v2 = v1;
                p2 = p1;
                v1 = v;
                p1 = p;
            } else {
                v2 = v;
                p2 = p;
            }
        }
    }
    // True when placing at the best place would change something: a waiting or failed meeting has
    // a possible place, or a placed or fixed one has a better place than its own. A locked meeting
    // answers false. Ameliorer relies on this to choose what to place.
    bool resultat = false;
    if (m.Etat == ERc::Echec || m.Etat == ERc::NonPlacee)
        resultat = p1 < PlaceRencontreAucune;
    else if (m.Etat == ERc::Figee || m.Etat == ERc::Placee)
        resultat = p1 != m.Place;
    // With two places or more, the base is the loss if the best one is taken by another: values 40
    // and 25 give -15, then -150 after the factor of 10, and a wider gap goes sooner. With one
    // place or none there is no gap to measure, so the guardians and the length serve instead. The
    // square of the number of places is then weighted in (3 places add 9 times PoidsNombre), and
    // last the priority offset.
    int64_t u = 0;
    if (p2 < PlaceRencontreAucune)
        u = std::min<int64_t>(int64_t(v2) - int64_t(v1), 0);
    else
        u = int64_t(FJeu->Occupation().ResponsablesDe(rencontre).size()) + int64_t(PoidsDuree) * d;
    int32_t urgence = Sature(10 * int64_t(Sature(u)));
    urgence = Sature(int64_t(urgence) + int64_t(PoidsNombre) * n * n);
    urgence = Sature(int64_t(urgence) + DecalagesPriorite[PrioriteVoeux(m.VoeuProfesseur, m.VoeuEleve)]);
    // Both fields are written only when they differ, which spares a record write for each meeting
    // whose evaluation changes nothing.
    if (m.MeilleurePlace != p1)
        ModifierMeilleurePlace(p1);
    if (m.NonUrgence != urgence)
        ModifierNonUrgence(urgence);
    // The occupancy gets the same two values as the record, so the two stay in step.
    FJeu->Occupation().Evaluer(rencontre, p1, urgence);
    return resultat;
}

// ---- Placing ----------------------------------------------------------------------------------------------

// The meetings of the teacher and of the guardians of the meeting overlapping [place, place + duree), it left out,
// leave their place; locked and fixed ones block the clearing unless displaceable.
bool TCalculateurRencontres::Liberer(uint32_t rencontre, int32_t place, int32_t duree, bool deplacables,
                                     IEcouteurPlacementRencontre* ecouteur, bool manuel)
{
    const TOccupationRencontres& o = FJeu->Occupation();
    // A reused member, to avoid an allocation for each placing. The loop below unplaces through
    // PlacerRencontre, which calls Liberer only for a meeting that gets a place, so the list is
    // not refilled while it is walked.
    std::vector<uint32_t>& genees = FGenes;
    genees.clear();
    o.Chevauchantes(GenreOccupation::Professeur, o.Rencontre(rencontre).Professeur, place, place + duree, rencontre,
                    genees);
    for (uint32_t responsable : o.ResponsablesDe(rencontre))
        o.Chevauchantes(GenreOccupation::Responsable, responsable, place, place + duree, rencontre, genees);
    // Locked and fixed meetings are looked for before anything moves, so a refusal on their
    // account leaves every other meeting in its place.
    bool libre = true;
    if (!deplacables)
        for (uint32_t q : genees)
            if (o.Rencontre(q).Etat == ERc::Verrouillee || o.Rencontre(q).Etat == ERc::Figee)
                libre = false;
    for (size_t i = 0; libre && i < genees.size(); ++i) {
        const uint32_t q = genees[i];
        // Should a meeting be listed twice, through its teacher and through a guardian, its second
        // turn succeeds at once: PlacerRencontre finds the state and the place already as asked.
        if (!AccesRencontre::Chercher(q) || !PlacerRencontre(ERc::NonPlacee, PlaceRencontreAucune, ecouteur, manuel)) {
            libre = false;
            break;
        }
        // Notes which meeting drove q out. These pairs last for one run at most: Preparer empties
        // them at its start, and Fin at its end.
        if (!deplacables)
            FJeu->Association().Affecter(q, rencontre);
        // A meeting driven out by an automatic placing is marked extracted, since the queue holds
        // extracted meetings only; otherwise the run would never place it again. The occupancy
        // follows only if the record was written.
        if (!manuel && MarquerExtraite(true))
            FJeu->Occupation().Extraire(q, true);
    }
    // The loop has made other meetings current. The caller goes on to write the state and the
    // place into the current record, so this one must be current again.
    AccesRencontre::Chercher(rencontre);
    return libre;
}

bool TCalculateurRencontres::PlacerRencontre(uint8_t etat, int32_t place, IEcouteurPlacementRencontre* ecouteur,
                                             bool manuel)
{
    const uint32_t rencontre = NumeroCourant();
    if (rencontre == 0 || etat > ERc::NonPlacee)
        return false;
    const TRencontre m = *Courante();
    // A stored length or place that would reach outside the day is refused, never used.
    if (m.Duree < DureeRencontreMinimale || m.Duree > DureeRencontreMaximale || m.Place < 0 ||
        m.Place > PlaceRencontreAucune || (EtatPlace(m.Etat) && m.Place + m.Duree > MinutesParJour))
        return false;
    const int32_t b = DebutDeSession(m.PointeurSessionRencontre), l = DureeSession(m.PointeurSessionRencontre);
    // The whole meeting must lie within its session: from 480 for 120 minutes, a meeting of 15 may
    // start at 585 but not at 590, as it would end at 605.
    if (place != PlaceRencontreAucune && (place < b || place + m.Duree > b + l || place < 0 || place + m.Duree > 1440))
        return false;
    // A state without a place forces the place to PlaceRencontreAucune, whatever the caller
    // passed, so that state and place cannot contradict each other.
    const bool placeeAvant = EtatPlace(m.Etat), placeeApres = EtatPlace(etat);
    if (!placeeApres)
        place = PlaceRencontreAucune;
    // Asking for what is already there succeeds without a write, a new evaluation or a call to the
    // listener.
    if (etat == m.Etat && place == m.Place)
        return true;
    FJeu->Occupation().Preparer(m.PointeurSessionRencontre);
    const bool autrePlace = placeeApres && place != m.Place;
    // Values worked out for this meeting no longer hold once its place changes; resetting the
    // number keeps them from being taken as current.
    if (placeeAvant != placeeApres || place != m.Place)
        if (FValeurs->CoursCalcule == rencontre)
            FValeurs->CoursCalcule = 0;
    // An automatic change is always protected; a manual one only if the preference says so. Under
    // protection a locked or fixed meeting cannot be unplaced, but only the locked one is kept
    // from another time: a fixed one can still move and keep its state, as in Ameliorer.
    const bool protege = Protege(manuel);
    const bool verrouillee = m.Etat == ERc::Verrouillee || m.Etat == ERc::Figee;
    if (placeeAvant && !placeeApres && verrouillee && protege)
        return false;
    if (autrePlace) {
        if (m.Etat == ERc::Verrouillee && protege)
            return false;
        // Done before the listener is told and before anything is written for this meeting, so the
        // listener hears of the meetings driven out first, and a refusal here leaves this one
        // unchanged.
        if (!Liberer(rencontre, place, m.Duree, !protege, ecouteur, manuel))
            return false;
    }
    // Passe marks a change between placed and unplaced, Reste the lack of one. Moving a placed
    // meeting from 480 to 495 gives Reste with NouveauDebut; unplacing it gives Passe with
    // NouveauDebut.
    const uint32_t drapeaux =
        (placeeAvant == placeeApres ? DrapeauPlacementRencontre::Reste : DrapeauPlacementRencontre::Passe) |
        (place != m.Place ? DrapeauPlacementRencontre::NouveauDebut : 0);
    if (ecouteur != nullptr)
        ecouteur->AvantPlacement(*this, rencontre, drapeaux);
    const bool ecrit = ModifierEtatRencontre(etat) && ModifierPlaceRencontre(place);
    // If either write fails, the record may hold the new state with the old place. The occupancy
    // is then forgotten rather than left to disagree with the base, and the next Preparer builds
    // on the records.
    if (ecrit)
        FJeu->Occupation().Placer(rencontre, etat, place);
    else
        FJeu->Occupation().Oublier();
    MettreEnAttenteLesLiees(rencontre);
    if (ecouteur != nullptr)
        ecouteur->ApresPlacement(*this, rencontre, drapeaux);
    return ecrit;
}

// ---- The automatic placement ---------------------------------------------------------------------------------

void TCalculateurRencontres::Preparer(uint32_t session, bool changerEtats)
{
    FJeu->Association().Vider();
    if (!changerEtats)
        return;
    // The numbers are gathered before any change, because PlacerRencontre works on the same
    // current record as the index walk. Failed extracted meetings go back to unplaced, the only
    // state the queue offers, and so get another try.
    RencontresDeLaSessionDans(session, FOrdre);
    for (uint32_t n : FOrdre) {
        const TRencontre r = LireRencontre(n);
        if (r.Extraite != 0 && r.Etat == ERc::Echec && AccesRencontre::Chercher(n))
            PlacerRencontre(ERc::NonPlacee, PlaceRencontreAucune, nullptr, false);
    }
}

int32_t TCalculateurRencontres::TailleLot(uint32_t session) const
{
    // The batch is TailleLotBase plus the meetings at the head of the queue whose NonUrgence is 0
    // or less, up to TailleLotMaximum; seven of them add 7. The queue is in rising order, so the
    // first positive value ends the count.
    int32_t lot = TailleLotBase;
    ParcourirFile(session, [&](const TRencontre& r) {
        if (lot >= TailleLotMaximum || r.NonUrgence > 0)
            return false;
        ++lot;
        return true;
    });
    return lot;
}

// The most urgent extracted meeting of the session still to place that is to be held; 0 when none.
uint32_t TCalculateurRencontres::Suivante(uint32_t session) const
{
    uint32_t suivante = 0;
    ParcourirFile(session, [&](const TRencontre& r) {
        // A meeting not marked EstIndispensable is passed over but stays in the queue, so the run
        // can end with such meetings still unplaced.
        if (r.EstIndispensable == 0)
            return true;
        suivante = XiNumeroCourant(const_cast<TRencontre*>(&r));
        return false;
    });
    return suivante;
}

void TCalculateurRencontres::Ameliorer(uint32_t session, IEcouteurCalculRencontres* ecouteur)
{
    RencontresDeLaSessionDans(session, FOrdre);
    // The last pass, when k equals PassesAmelioration, takes failed meetings only; the passes
    // before it also try to move the others to a better place, except locked ones.
    for (int32_t k = 0; k <= PassesAmelioration; ++k) {
        bool drapeau = false;
        for (uint32_t n : FOrdre) {
            if (ecouteur != nullptr && ecouteur->ArretDemande())
                return;
            const TRencontre r = LireRencontre(n);
            const bool candidate = (r.Etat == ERc::Echec || (r.Etat != ERc::Verrouillee && k < PassesAmelioration)) &&
                (r.Extraite != 0 || EtatPlace(r.Etat)) && r.EstIndispensable != 0;
            if (candidate && AccesRencontre::Chercher(n) &&
                EvaluerRencontre(ModeEvaluationRencontre::Normal, false, {}, false)) {
                const int32_t meilleure = Courante()->MeilleurePlace;
                if (meilleure < PlaceRencontreAucune) {
                    // A failed meeting becomes a placed one, while a meeting merely moved keeps
                    // its state, so a fixed one stays fixed.
                    const uint8_t etat = r.Etat == ERc::Echec ? ERc::Placee : r.Etat;
                    if (PlacerRencontre(etat, meilleure, nullptr, false))
                        drapeau = r.Etat != ERc::Echec;
                }
            }
            if (ecouteur != nullptr)
                ecouteur->Etape(EvenementCalculRencontres::Amelioration, *this);
        }
        if (!drapeau || (ecouteur != nullptr && ecouteur->ArretDemande()))
            break;
    }
    if (ecouteur != nullptr)
        ecouteur->Etape(EvenementCalculRencontres::Etape, *this);
}

void TCalculateurRencontres::CalculerRencontres(uint32_t session, IEcouteurCalculRencontres* ecouteur, bool notifier)
{
    // Its destructor ends the run on every way out, a stop or an exception included: the bitmap
    // and the pairs are emptied, then the listener is told. Declared after the position guard, it
    // runs before it, so the former current meeting is restored only after the listener's last
    // call.
    struct Fin {
        TCalculateurRencontres& c;
        IEcouteurCalculRencontres* e;
        uint32_t s;
        ~Fin()
        {
            c.FAttenteActive = false;
            c.FNombreEnAttente = 0;
            std::fill(c.FEnAttente.begin(), c.FEnAttente.end(), 0);
            c.FJeu->Association().Vider();
            if (e != nullptr)
                e->Etape(EvenementCalculRencontres::Fin, c);
        }
    };
    TRencontre* courante = Courante();
    if (courante == nullptr || !ExisteSession(session))
        return;
    XiPositionGuard garde(courante);
    Fin fin{*this, ecouteur, session};
    FJeu->Occupation().Preparer(session);
    Preparer(session, true);
    // Prepared a second time because Preparer has just changed states, and a failed write there
    // makes the occupancy be forgotten; the list read next must be complete.
    FJeu->Occupation().Preparer(session);
    const std::vector<uint32_t>& rencontres = FJeu->Occupation().Rencontres();
    int32_t nombre = 0;
    for (uint32_t n : rencontres) {
        const TRencontreOccupee& r = FJeu->Occupation().Rencontre(n);
        nombre += r.Extraite && (r.Etat == ERc::Echec || r.Etat == ERc::NonPlacee) ? 1 : 0;
    }
    // The last number is taken as the highest and sizes the bitmap: 130 gives 3 words, for numbers
    // up to 191.
    FEnAttente.assign((rencontres.empty() ? 0 : rencontres.back()) / 64 + 1, 0);
    FNombreEnAttente = 0;
    FAttenteActive = true;
    auto toutMettreEnAttente = [&] {
        for (uint32_t n : FJeu->Occupation().Rencontres()) {
            const TRencontreOccupee& r = FJeu->Occupation().Rencontre(n);
            if (r.Extraite || EtatPlace(r.Etat))
                AjouterEnAttente(n);
        }
    };
    // Everything is evaluated once before the first choice, since the order of the queue rests on
    // NonUrgence values that may date from an earlier run.
    toutMettreEnAttente();
    if (ecouteur != nullptr)
        ecouteur->Etape(EvenementCalculRencontres::Etape, *this);
    ReevaluerEnAttente(ecouteur);
    int32_t lot = TailleLot(session);
    // The number of counted placings between two full evaluations: 200 meetings to place give 50,
    // unless the minimum is higher.
    FPeriodeReevaluation = std::max(nombre / 4, PeriodeReevaluationMinimum);
    int32_t i = 0, j = 0;
    bool arret = false, normal = false;
    while (true) {
        TraiterMessagesAttente();
        if (arret || (ecouteur != nullptr && ecouteur->ArretDemande()))
            break;
        // i counts within the batch, j since the last full evaluation. With a batch of 3, three
        // turns place without evaluating the others; the fourth evaluates, resets i, then places a
        // meeting too, without being counted in either.
        if (i < lot) {
            ++i;
            ++j;
        } else {
            // Usually only the meetings touched by recent placings are evaluated again; once j
            // reaches the period, all of them are.
            if (j < FPeriodeReevaluation) {
                ReevaluerEnAttente(ecouteur);
            } else {
                toutMettreEnAttente();
                ReevaluerEnAttente(ecouteur);
                j = 0;
            }
            lot = TailleLot(session);
            i = 0;
            if (ecouteur != nullptr && ecouteur->ArretDemande())
                break;
        }
        const uint32_t rencontre = Suivante(session);
        if (rencontre == 0) {
            normal = true;
            break;
        }
        AccesRencontre::Chercher(rencontre);
        // Read before the evaluation, which may rewrite it: the listener gets the urgency for
        // which the meeting was chosen.
        const int32_t urgence = Courante()->NonUrgence;
        // Other placings of the same batch may have taken the stored best place, so it is worked
        // out again just before use.
        EvaluerRencontre(ModeEvaluationRencontre::Normal, false, {}, false);
        const int32_t meilleure = Courante()->MeilleurePlace;
        bool placee = false;
        if (meilleure < PlaceRencontreAucune)
            placee = PlacerRencontre(ERc::Placee, meilleure, nullptr, false);
        if (!placee) {
            AccesRencontre::Chercher(rencontre);
            // The failed state takes the meeting out of the queue; without it, Suivante could
            // return the same one for ever.
            PlacerRencontre(ERc::Echec, PlaceRencontreAucune, nullptr, false);
            if (EtatDeRencontre(rencontre) != ERc::Echec) {
                // A meeting that cannot take its failed state leaves the queue all the same.
                AccesRencontre::Chercher(rencontre);
                if (MarquerExtraite(false))
                    FJeu->Occupation().Extraire(rencontre, false);
            }
            // The stop takes effect at the top of the next turn, after the listener has heard of
            // this step.
            arret = ArretPremierEchec;
        }
        if (ecouteur != nullptr) {
            ecouteur->Etape(EvenementCalculRencontres::Etape, *this);
            if (placee && notifier)
                ecouteur->RencontrePlacee(rencontre, urgence);
        }
    }
    // Improvement follows only when the queue has run out, not after a stop.
    if (normal)
        Ameliorer(session, ecouteur);
    Preparer(session, false);
}

// ---- The program's calculator -----------------------------------------------------------------------------

TCalculateurRencontres& CalculateurRencontres()
{
    if (!Instance()) {
        Instance() = std::make_unique<TCalculateurRencontres>(CreerJeuDeContraintesRencontres());
        InscrireClasseFinalisable(&FinaliserCalculRencontres);
    }
    return *Instance();
}

bool CalculateurRencontresExiste() { return Instance() != nullptr; }

void RecreerCalculateurRencontres()
{
    // Destroys the calculator at once, so a reference obtained earlier from CalculateurRencontres
    // must not be used after this call.
    Instance().reset();
    CalculateurRencontres();
}

void RencontresEnEchecExtraites(uint32_t session, TListeCardinaux& liste)
{
    ParcourirFile(
        session,
        [&](const TRencontre& r) {
            // Adds to what the list already holds, keeping it sorted and without duplicates; the
            // caller empties it if it wants these meetings alone.
            AjouterDansListeTrieeSansDoublon(XiNumeroCourant(const_cast<TRencontre*>(&r)), liste);
            return true;
        },
        ERc::Echec);
}

bool PlacerRencontreCourante(uint8_t etat, int32_t place, bool manuel, IEcouteurPlacementRencontre* ecouteur)
{
    return CalculateurRencontres().PlacerRencontre(etat, place, ecouteur, manuel);
}

bool EvaluerRencontreCourante(int32_t mode, bool avecDiagnostics, bool siEnAttente, TypeDiagnostics typesIgnores)
{
    return CalculateurRencontres().EvaluerRencontre(mode, avecDiagnostics, typesIgnores, siEnAttente);
}

void CalculerDiagnosticsRencontre(bool avecDiagnostics)
{
    // Even when only diagnostics are wanted, the evaluation also updates the best place and the
    // urgency of the current meeting.
    CalculateurRencontres().EvaluerRencontre(ModeEvaluationRencontre::Normal, avecDiagnostics, {}, false);
}

void InscrireCalculRencontres()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesRencontres().PlacerRencontre = [](uint32_t rencontre, uint8_t etat, int32_t place, bool manuel) {
        return AccesRencontre::AvecNumero(rencontre, [&] { return PlacerRencontreCourante(etat, place, manuel); });
    };
    CrochetsDesRencontresResponsables().DeplacerSiResponsableIndisponible = [](uint32_t rencontre,
                                                                               uint32_t responsable) {
        AccesRencontre::AvecNumero(rencontre, [&] {
            // The meeting is unplaced only if the guardian is in conflict. The change counts as
            // manual, so a locked meeting gives way unless the preference protects it.
            return ResponsableEnConflit(responsable) &&
                PlacerRencontreCourante(EtatRencontre::NonPlacee, PlaceRencontreAucune, true);
        });
    };
    // Before 12.0.8.2, unprotected locked meetings may be moved.
    InscrireEtapeApresChargement(EtapeApresChargement::RencontresVerrouillees, [] {
        TPreferencesUtilisateur& p = PreferencesUtilisateur();
        if (!p.NePasDepositionnerRencontresVerrouillees)
            p.DeplacerRencontresVerrouillees = true;
        return true;
    });
    // A base opened gets a calculator of its own constraint set.
    CrochetsDeLaBase().ApresChargement.push_back([] {
        // Only for base number 0, and only if a calculator exists; otherwise the first use creates
        // it.
        if (NumeroBaseCourante == 0 && CalculateurRencontresExiste())
            RecreerCalculateurRencontres();
        return true;
    });
}
