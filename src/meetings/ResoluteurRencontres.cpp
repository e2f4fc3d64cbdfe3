/*
 * Applies the generic solver to meetings, a position being a minute of the day.
 * TPlacementRencontre reads and moves one meeting through the shared calculator and finds what it
 * overlaps in the session's occupation; TSolutionRencontre adds the memory of the positions tried.
 * Before any search, two analysers compare the blocked minutes with the time needed.
 * TResoluteurRencontres ties these together and stores each failure with a compact reason code.
 * Since there is one calculator for all nodes, the values it holds belong to the last meeting
 * evaluated.
 */
#include "meetings/ResoluteurRencontres.h"

#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/ContraintesRencontres.h"
#include "meetings/OccupationRencontres.h"
#include "meetings/WinCalculRencontres.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "placement/model/LignesValeurs.h"
#include "placement/model/ValeursPlaces.h"

#include <algorithm>
#include <vector>

namespace resoluteur_rencontres {
namespace {

namespace GE = GenreElementRencontre;
namespace GO = GenreOccupation;

// Prepared at each use, since the session asked for may differ from the previous one. The
// reference is to the calculator's own object, so a later call for another session affects it too.
TOccupationRencontres& Occupation(uint32_t session)
{
    TOccupationRencontres& o = CalculateurRencontres().Jeu().Occupation();
    o.Preparer(session);
    return o;
}

// Evaluates with the meeting as current record. ChercherMeilleurePosition then reads the best
// place from the record, and PositionAutorisee the value of a place from the calculator.
bool Evaluer(uint32_t rencontre)
{
    return AccesRencontre::AvecNumero(rencontre, [] {
        EvaluerRencontreCourante(ModeEvaluationRencontre::Normal, false, false, TypeDiagnostics{});
        return true;
    });
}

// The meeting's own placing through the calculator's one road, the current record kept.
void Placer(uint32_t rencontre, uint8_t etat, int32_t place)
{
    AccesRencontre::AvecNumero(rencontre, [&] { return PlacerRencontreCourante(etat, place, false); });
}

// The map merged into the minutes blocked so far.
void Fusionner(TCarteMinutes& bloquees, uint32_t session, uint8_t genre, uint32_t element)
{
    // A minute blocked by either map stays blocked, so the order of the merges does not matter.
    const TCarteMinutes carte = CarteDe(session, genre, element);
    for (size_t i = 0; i < bloquees.size(); ++i)
        bloquees[i] |= carte[i];
}

// The session's own map first: every resource's blocked minutes hold it.
TCarteMinutes BloqueesDeSession(uint32_t session)
{
    return CarteDe(session, GE::Session, session);
}

// The meeting's own, then the session's meetings of its teacher and guardians, each once.
void AjouterLiees(const TOccupationRencontres& o, uint32_t rencontre, std::vector<uint32_t>& liees)
{
    // The meeting is looked up without a test here, so the caller must first check Connue.
    const std::span<const uint32_t> duProfesseur = o.RencontresDe(GO::Professeur, o.Rencontre(rencontre).Professeur);
    liees.insert(liees.end(), duProfesseur.begin(), duProfesseur.end());
    for (uint32_t g : o.ResponsablesDe(rencontre)) {
        const std::span<const uint32_t> duResponsable = o.RencontresDe(GO::Responsable, g);
        liees.insert(liees.end(), duResponsable.begin(), duResponsable.end());
    }
    // A meeting of this teacher with one of these guardians is in both lists; unique drops the
    // repeat only once they are sorted.
    std::sort(liees.begin(), liees.end());
    liees.erase(std::unique(liees.begin(), liees.end()), liees.end());
}

class TPlacementRencontre : public TPlacement {
public:
    void Lire(uint32_t rencontre) override
    {
        const TRencontre r = LireRencontre(rencontre);
        Element = rencontre;
        Position = uint32_t(r.Place);
        Etat = r.Etat;
        // A negative length counts as 0, because the cast would turn it into a huge one.
        Duree = uint32_t(std::max(r.Duree, 0));
    }
    // Positions above PlaceRencontreAucune are written as that value. Without the limit,
    // 0xFFFFFFFF (PositionAvantScan) would become -1 in the cast.
    void Appliquer() override { Placer(Element, Etat, int32_t(std::min<uint32_t>(Position, PlaceRencontreAucune))); }
    void Retirer(uint32_t rencontre) override
    {
        // The solver may remove the same element several times, in Resoudre and again in Defaire.
        // A meeting that is missing or not in a placed state is left untouched.
        if (AccesRencontre::Chercher(rencontre) && EtatPlace(EtatDeRencontre(rencontre)))
            Placer(rencontre, EtatRencontre::NonPlacee, PlaceRencontreAucune);
    }
    bool ChercherMeilleurePosition() override
    {
        Evaluer(Element);
        const int32_t meilleure = LireRencontre(Element).MeilleurePlace;
        // Without a best place a negative value becomes 0, which means nothing here: the answer is
        // false and must be tested first.
        Position = uint32_t(std::max(meilleure, 0));
        return meilleure >= 0 && meilleure < PlaceRencontreAucune;
    }
    bool PositionAutorisee(bool valeursAJour) override
    {
        if (!valeursAJour)
            Evaluer(Element);
        // The range is tested first, so no value is asked for beyond the last place. When
        // valeursAJour is true, this meeting must be the last one evaluated.
        return Position < uint32_t(PlaceRencontreAucune) &&
            CalculateurRencontres().Valeurs().Valeur(1, Position) != Interdit;
    }
    // The placed meetings of the teacher and guardians over [Position, Position + Duree); false on a locked one.
    bool Conflits(TListeCardinaux& conflits) override
    {
        ViderListeCardinaux(conflits);
        const TRencontre r = LireRencontre(Element);
        const TOccupationRencontres& o = Occupation(r.PointeurSessionRencontre);
        // True with an empty list: the solver's scan passes over such a position, as it displaces
        // nothing.
        if (!o.Connue(Element) || Position >= uint32_t(PlaceRencontreAucune))
            return true;
        const int32_t debut = int32_t(Position), fin = debut + int32_t(Duree);
        FChevauchantes.clear();
        o.Chevauchantes(GO::Professeur, o.Rencontre(Element).Professeur, debut, fin, Element, FChevauchantes);
        for (uint32_t g : o.ResponsablesDe(Element))
            o.Chevauchantes(GO::Responsable, g, debut, fin, Element, FChevauchantes);
        // A meeting can overlap through both the teacher and a guardian; listed twice, it would
        // get two child nodes. The order matters too: the list is filled at its end, and the
        // solver searches it as a sorted one.
        std::sort(FChevauchantes.begin(), FChevauchantes.end());
        FChevauchantes.erase(std::unique(FChevauchantes.begin(), FChevauchantes.end()), FChevauchantes.end());
        for (uint32_t n : FChevauchantes) {
            AjouterEnFinDeListe(n, conflits);
            // One meeting in either state rejects the whole position. The list is then incomplete,
            // and the solver goes to the next position without using it.
            const uint8_t etat = o.Rencontre(n).Etat;
            if (etat == EtatRencontre::Verrouillee || etat == EtatRencontre::Figee)
                return false;
        }
        return true;
    }

private:
    // Kept between calls so that its memory serves again for each position scanned.
    std::vector<uint32_t> FChevauchantes;
};

class TSolutionRencontre : public TSolution {
public:
    using TSolution::TSolution;
    // The base class frees only its own list of conflicts.
    ~TSolutionRencontre() override { LibererListeCardinaux(FEssais); }

protected:
    std::unique_ptr<TPlacement> CreerPlacement() override { return std::make_unique<TPlacementRencontre>(); }
    bool DejaEssayee(const TPlacement& p) const override
    {
        uint32_t position = 0;
        return ChercherDansListeTriee(p.Position, FEssais, position);
    }
    void NoterEssai(const TPlacement& p) override { AjouterDansListeTrieeSansDoublon(p.Position, FEssais); }
    void OublierEssais() override
    {
        // A node's first search comes here before any position was noted, when the list has no
        // block yet.
        if (FEssais.Elements != nullptr)
            ViderListeCardinaux(FEssais);
    }
    std::unique_ptr<TSolution> CreerNoeud(uint32_t debut, uint32_t fin, int32_t profondeur, int32_t budget) override
    {
        return std::make_unique<TSolutionRencontre>(debut, fin, profondeur, budget);
    }

private:
    TListeCardinaux FEssais{};
};

} // namespace
} // namespace resoluteur_rencontres

using namespace resoluteur_rencontres;

// ---- Reasons ---------------------------------------------------------------------------------------------------

std::string TRaisonEchecRencontreToutEssaye::Libelle() const
{
    return TraduireCle("WinRaisonEchecRencontreAucuneSolution");
}

// The name is left empty when Ressource is 0, as in a reason rebuilt from its stored code, which
// holds the kind of resource but not which one.
std::string TRaisonEchecRencontreParSaturation::Libelle() const
{
    std::string texte = "Pas assez de places disponibles pour ";
    if (GenreRessource == 0)
        texte += "le professeur " + (Ressource != 0 ? NomProfesseur(Ressource) : std::string());
    else if (GenreRessource == 1)
        texte += "le responsable " + (Ressource != 0 ? NomResponsable(Ressource) : std::string());
    else
        texte += "une ressource";
    if (Indice)
        texte += " (diminuer la durée inter-rencontres?)";
    return texte;
}

// The low byte is the kind of reason, the second the kind of resource, the third the hint. A
// guardian (1) with the hint gives Saturation + 256 + 65536, from which CreerRaisonEchecRencontre
// reads back 1 and true.
uint32_t TRaisonEchecRencontreParSaturation::CodeRaison() const
{
    return RaisonEchecRencontre::Saturation + 256u * GenreRessource + 65536u * (Indice ? 1u : 0u);
}

std::string TRaisonEchecRencontreParIndispoCroisee::Libelle() const
{
    return "Pas assez de disponibilités communes entre session, professeur et responsable";
}

// The inverse of CodeRaison, except for the resource itself. A low byte of no known kind gives
// null, so the result must be tested.
std::unique_ptr<TRaisonEchec> CreerRaisonEchecRencontre(uint32_t code)
{
    switch (code & 0xFF) {
    case RaisonEchecRencontre::ToutEssaye:
        return std::make_unique<TRaisonEchecRencontreToutEssaye>();
    case RaisonEchecRencontre::Saturation:
        return std::make_unique<TRaisonEchecRencontreParSaturation>(uint8_t((code >> 8) & 0xFF), 0,
                                                                    ((code >> 16) & 0xFF) != 0);
    case RaisonEchecRencontre::IndispoCroisee:
        return std::make_unique<TRaisonEchecRencontreParIndispoCroisee>();
    default:
        return nullptr;
    }
}

// ---- Analysers -------------------------------------------------------------------------------------------------

int64_t MinutesIndisponiblesDansSession(uint32_t session, uint8_t genreRessource, uint32_t ressource)
{
    // The maps are merged before counting, so a minute blocked for both the session and the
    // resource counts once. Any other genreRessource counts the session's own blocked minutes
    // alone.
    TCarteMinutes bloquees = BloqueesDeSession(session);
    if (genreRessource == 0)
        Fusionner(bloquees, session, GE::Professeur, ressource);
    else if (genreRessource == 1)
        Fusionner(bloquees, session, GE::Responsable, ressource);
    // Minutes past midnight are left out: a session starting at 1380 and lasting 120 is counted
    // over 1380 to 1439.
    const int32_t debut = std::max(DebutDeSession(session), 0),
                  fin = std::min(debut + std::max(DureeSession(session), 0), 1440);
    int64_t minutes = 0;
    for (int32_t m = debut; m < fin; ++m)
        minutes += MinuteIndisponible(bloquees, m) ? 1 : 0;
    return minutes;
}

// Compares the free time of the teacher, then of each guardian, with what their wanted meetings
// need in total, wherever these are placed. Each saturated resource adds one reason, so the
// teacher's comes first.
bool TAnalyseurEchecRencontreParSaturation::Analyser(uint32_t rencontre)
{
    TAnalyseurEchec::Analyser(rencontre);
    if (!AccesRencontre::Chercher(rencontre))
        return false;
    const uint32_t session = LireRencontre(rencontre).PointeurSessionRencontre;
    const TOccupationRencontres& o = Occupation(session);
    if (!o.Connue(rencontre))
        return false;
    // Counted in the session's window only, signed: a block before the session or more blocked minutes than the
    // session has never make a false saturation.
    const int64_t l = DureeSession(session);
    // The resource's placed wanted meetings are totalled by the kept occupation; the meeting analysed is added
    // when it is wanted and not among them.
    const TRencontreOccupee& analysee = o.Rencontre(rencontre);
    const bool enPlus = !analysee.NonDemandee && !EtatPlace(analysee.Etat);
    auto tester = [&](uint8_t genre, uint32_t ressource, int64_t ecart) {
        const int64_t libres = std::max<int64_t>(0, l - MinutesIndisponiblesDansSession(session, genre, ressource));
        const TOccupationRencontres::TTotaux totaux =
            o.Totaux(genre == 0 ? GO::Professeur : GO::Responsable, ressource);
        const int64_t nombre = totaux.Nombre + (enPlus ? 1 : 0), total = totaux.Minutes + (enPlus ? analysee.Duree : 0);
        // Example: 180 minutes with 30 blocked leave 150. Ten meetings of 12 need 120, which fits.
        // The second test takes off 180 / 60 = 3 and compares 147 with 120 plus nine gaps: gaps of
        // 3 give 147 and still fit, gaps of 4 give 156 and are reported with Indice true, since
        // shorter gaps could help. A total above 150 is reported without the hint, as no gap
        // setting would change it.
        if (total > libres)
            Ajouter(std::make_unique<TRaisonEchecRencontreParSaturation>(genre, ressource, false));
        else if (nombre != 0 && libres - l / 60 < total + (nombre - 1) * ecart)
            Ajouter(std::make_unique<TRaisonEchecRencontreParSaturation>(genre, ressource, true));
    };
    // Teachers and guardians have separate gap settings, so the same load can saturate one and not
    // the other.
    tester(0, o.Rencontre(rencontre).Professeur, DureeInterRencontresProfesseursSession(session));
    for (uint32_t g : o.ResponsablesDe(rencontre))
        tester(1, g, DureeInterRencontresResponsablesSession(session));
    return NombreRaisons() > 0;
}

// Looks for one stretch, free for the session, the teacher, all guardians and the meeting itself,
// that is as long as the meeting. The first one found ends the analysis without a reason.
bool TAnalyseurEchecRencontreParIndispoCroisee::Analyser(uint32_t rencontre)
{
    TAnalyseurEchec::Analyser(rencontre);
    if (!AccesRencontre::Chercher(rencontre))
        return false;
    const TRencontre r = LireRencontre(rencontre);
    const uint32_t session = r.PointeurSessionRencontre;
    TCarteMinutes bloquees = BloqueesDeSession(session);
    Fusionner(bloquees, session, GE::Professeur, r.PointeurProfesseur);
    const TOccupationRencontres& o = Occupation(session);
    if (o.Connue(rencontre)) {
        for (uint32_t g : o.ResponsablesDe(rencontre))
            Fusionner(bloquees, session, GE::Responsable, g);
    } else {
        // A meeting the occupation does not hold has its guardians looked up directly, so that
        // their blocked minutes still count.
        for (uint32_t g : ResponsablesDeRencontre(rencontre))
            Fusionner(bloquees, session, GE::Responsable, g);
    }
    Fusionner(bloquees, session, GE::Rencontre, rencontre);
    // A free stretch never spans an hour's boundary: the run starts again at each hour.
    const int32_t debut = DebutDeSession(session), duree = std::max(DureeSession(session), 0);
    int32_t suite = 0;
    for (int32_t m = debut; m < debut + duree && m < 1440; ++m) {
        if (m % 60 == 0)
            suite = 0;
        // Counts the free minutes in a row ending at m. With 590 to 609 free and a meeting of 15,
        // the count reaches 10 at 599, restarts at 600 and reaches 10 again at 609: twenty free
        // minutes, yet no room.
        suite = MinuteIndisponible(bloquees, m) ? 0 : suite + 1;
        if (suite >= r.Duree)
            return false;
    }
    Ajouter(std::make_unique<TRaisonEchecRencontreParIndispoCroisee>());
    return true;
}

// ---- The solver --------------------------------------------------------------------------------------------------

TResoluteurRencontres::TResoluteurRencontres()
{
    std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs;
    // The order decides what is stored: when both analysers find a cause, the solver records the
    // first reason, which is the saturation's.
    analyseurs.push_back(std::make_unique<TAnalyseurEchecRencontreParSaturation>());
    analyseurs.push_back(std::make_unique<TAnalyseurEchecRencontreParIndispoCroisee>());
    Analyseur = std::make_unique<TAnalyseurEchecComposite>(std::move(analyseurs));
}

void TResoluteurRencontres::Enregistrer(uint32_t rencontre, const TRaisonEchec* raison)
{
    TOccupationRencontres& o = CalculateurRencontres().Jeu().Occupation();
    AccesRencontre::AvecNumero(rencontre, [&] {
        // Unplaced first and the record fetched afterwards, so that the code goes onto the record
        // as the placing left it.
        PlacerRencontreCourante(EtatRencontre::Echec, PlaceRencontreAucune, false);
        TRencontre* r = AccesRencontre::Courant();
        // The reason is not kept with the session's meetings: the kept copy need not be made again for it.
        const bool aJour = o.AJour(r->PointeurSessionRencontre);
        // Writing 0 also wipes a reason left by an earlier run.
        r->CodeEchec = raison != nullptr ? raison->CodeRaison() : 0;
        const bool ecrit = XiModifier(r);
        // Tested with the answer taken before the write: only a copy that was current then may be
        // declared unaffected by it.
        if (aJour)
            o.ApresEcritureNonSuivie();
        return ecrit;
    });
}

void TResoluteurRencontres::PourChaqueLie(uint32_t rencontre, TActionLie action, void* objet)
{
    const TOccupationRencontres& o = Occupation(LireRencontre(rencontre).PointeurSessionRencontre);
    // The meeting itself is listed even when the occupation does not know it.
    FLiees.assign(1, rencontre);
    if (o.Connue(rencontre))
        AjouterLiees(o, rencontre, FLiees);
    // FLiees outlives the call, so the action must not call PourChaqueLie again: that would change
    // the list while it is being walked.
    for (uint32_t n : FLiees)
        action(n, objet);
}

void TResoluteurRencontres::Collecter(TListeCardinaux& liste)
{
    // The current session matters only at this moment. The other methods read the session from
    // each meeting, so a stopped run goes on with the meetings it collected even if the current
    // session has changed.
    RencontresEnEchecExtraites(SessionRencontreCourante(), liste);
}

std::unique_ptr<TRaisonEchec> TResoluteurRencontres::CreerRaisonToutEssaye()
{
    return std::make_unique<TRaisonEchecRencontreToutEssaye>();
}

// Both bounds are included and limit the start of the meeting, not its end. A session from 480
// lasting 240 gives 480 to 719; a length of 0 still gives the single minute d, so fin never falls
// below debut.
void TResoluteurRencontres::Bornes(uint32_t rencontre, uint32_t& debut, uint32_t& fin)
{
    const uint32_t session = LireRencontre(rencontre).PointeurSessionRencontre;
    const int32_t d = DebutDeSession(session), duree = DureeSession(session);
    debut = uint32_t(d);
    fin = uint32_t(std::max(d + duree - 1, d));
}

// Called only when the reserve has no free root. The next elements take the same node again
// through Prendre, with their own bounds.
std::unique_ptr<TSolution> TResoluteurRencontres::CreerRacine(uint32_t debut, uint32_t fin, int32_t profondeur,
                                                             int32_t maxConflits)
{
    return std::make_unique<TSolutionRencontre>(debut, fin, profondeur, maxConflits);
}
