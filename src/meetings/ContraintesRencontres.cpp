/*
 * Finds which start minutes of a session are forbidden to the current meeting and how the others
 * weigh. AppliquerContraintesRencontre fills the context, opens the window of starts in valeurs,
 * applies the constraints on the meeting itself, then those on its teacher and on each guardian in
 * turn. The constraints read the meeting and the resource from the context, which changes between
 * resources. The context, the occupation and the working fields of the indirect constraints belong
 * to the set, so one set serves one evaluation at a time.
 */
#include "meetings/ContraintesRencontres.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "meetings/WinDisponibiliteRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>

using namespace cadre;

namespace contraintes_rencontres {
namespace {

// The whole calculation uses a single week whose places are the minutes of one day, so a place and
// a minute of the day are the same number here.
constexpr int32_t SemaineRencontres = 1;

TypeDomaineHebdomadaire SemainesRencontres()
{
    TypeDomaineHebdomadaire s{};
    s.Inclure(SemaineRencontres);
    return s;
}

// The cast is unchecked: it holds because the constructor of TJeuDeContraintesRencontres gives the
// set this type of context. A constraint must therefore belong to such a set before it is applied.
TContexteContraintesRencontres& Ctx(const TContrainte& c)
{
    return static_cast<TContexteContraintesRencontres&>(*c.ContexteDuJeu());
}

// The starts premiere..derniere that lie in the session forbidden with the kind, against the meeting or the
// resource in question.
void InterdireDebuts(TValeursPlaces& valeurs, const TContexteContraintesRencontres& c, int32_t premiere,
                     int32_t derniere, uint32_t type, bool parRessource, uint32_t causeA = 0)
{
    // Callers may pass ranges that stick out of the session or are empty; the bounds are cut here,
    // and a range whose end falls before its start forbids nothing.
    const int32_t debut = std::max(premiere, c.PremiereMinute()), fin = std::min(derniere, c.FinMinutes() - 1);
    const uint32_t effectif = c.TypeEffectif(type);
    if (effectif == DiagAucun)
        return;
    for (int32_t p = debut; p <= fin; ++p)
        valeurs.Interdire(SemaineRencontres, uint32_t(p), {causeA, 0}, parRessource, effectif);
}

void AjouterAuxDebuts(TValeursPlaces& valeurs, const TContexteContraintesRencontres& c, int32_t premiere,
                      int32_t derniere, int32_t montant)
{
    const int32_t debut = std::max(premiere, c.PremiereMinute()), fin = std::min(derniere, c.FinMinutes() - 1);
    for (int32_t p = debut; p <= fin; ++p)
        valeurs.Ajouter(SemaineRencontres, uint32_t(p), montant);
}

// The starts whose meeting of length d would cover a blocked minute of the map, within the session: start p is
// forbidden when one of the minutes p to p + d - 1 is blocked, the map's 23 words shifted d - 1 times.
void InterdireCouvrantes(TValeursPlaces& valeurs, const TContexteContraintesRencontres& c, const TCarteMinutes& carte,
                         uint32_t type, bool parRessource)
{
    TCarteOccupation bloquees{};
    bool aucune = true;
    for (size_t octet = 0; octet < carte.size(); ++octet)
        if (carte[octet] != 0) {
            // Packs eight bytes to a word, the lowest byte first, so that shifts can cross byte
            // limits: byte 9 lands in bits 8 to 15 of word 1.
            bloquees[octet / 8] |= uint64_t(carte[octet]) << (8 * (octet % 8));
            aucune = false;
        }
    if (aucune)
        return;
    TCarteOccupation debuts = bloquees;
    // A shift by n brings a blocked minute m down to start m - n. For a length of 3 with minute
    // 500 blocked, shifts 1 and 2 add 499 and 498, so starts 498 to 500 are refused. The low bits
    // of the next word come in at the top. The shifts read bloquees and not debuts, so they do not
    // add up, and starting at 1 keeps 64 - decalage below the word size.
    for (uint32_t decalage = 1; decalage < c.Duree && decalage < 64; ++decalage)
        for (size_t w = 0; w < debuts.size(); ++w) {
            const uint64_t suivant = w + 1 < bloquees.size() ? bloquees[w + 1] : 0;
            debuts[w] |= (bloquees[w] >> decalage) | (suivant << (64 - decalage));
        }
    for (int32_t p = c.PremiereMinute(); p < c.FinMinutes(); ++p)
        if (MinuteOccupee(debuts, p))
            InterdireDebuts(valeurs, c, p, p, type, parRessource);
}

// ---- List 1: the meeting itself -------------------------------------------------------------------------------

// A meeting ends within its session.
class TContrainteHorsGrille : public TContrainte {
public:
    TContrainteHorsGrille() : TContrainte({DiagHorsGrille}) { }
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire&) override
    {
        const TContexteContraintesRencontres& c = Ctx(*this);
        const int32_t d = int32_t(c.Duree);
        // With a session ending at 600 and a length of 15, starts 586 to 599 are refused, and 585
        // ends exactly on time. A length of 1 fits from every minute of the session, so nothing is
        // to be forbidden.
        if (d >= 2)
            InterdireDebuts(valeurs, c, c.FinSession() - d + 1, c.FinSession() - 1, DiagHorsGrille, false);
    }
};

// No meeting straddles two hours.
class TContrainteChevauchementHeures : public TContrainte {
public:
    TContrainteChevauchementHeures() : TContrainte({DiagHorsGrille}) { }
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire&) override
    {
        const TContexteContraintesRencontres& c = Ctx(*this);
        const int32_t d = int32_t(c.Duree);
        // Takes each full hour after the one in which the session starts. For a session from 500
        // and a length of 15, the first is 540: starts 526 to 539 would cross it, while 525 ends
        // on it and is left alone.
        for (int32_t k = (c.DebutSession / 60 + 1) * 60; k <= c.FinSession(); k += 60)
            InterdireDebuts(valeurs, c, k - d + 1, k - 1, DiagHorsGrille, false);
    }
};

// The session's own unavailable minutes, and the meeting's own, against the meeting.
class TContrainteIndisponibilitesSessionRencontre : public TContrainte {
public:
    TContrainteIndisponibilitesSessionRencontre() : TContrainte({DiagIndisponibiliteCours}) { }
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire&) override
    {
        const TContexteContraintesRencontres& c = Ctx(*this);
        TCarteMinutes carte = CarteDe(c.Session, GenreElementRencontre::Session, c.Session);
        const TCarteMinutes propre = CarteDe(c.Session, GenreElementRencontre::Rencontre, c.Cours);
        // The two maps are merged first, so that a minute blocked in both is handled once and the
        // shifts run a single time.
        for (size_t octet = 0; octet < carte.size(); ++octet)
            carte[octet] |= propre[octet];
        InterdireCouvrantes(valeurs, c, carte, DiagIndisponibiliteCours, false);
    }
};

// ---- List 2: the resource in question ---------------------------------------------------------------------------

class TContrainteIndisponibilitesRessourceRencontre : public TContrainte {
public:
    TContrainteIndisponibilitesRessourceRencontre() : TContrainte({DiagIndisponibiliteDureRessource}) { }
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire&) override
    {
        const TContexteContraintesRencontres& c = Ctx(*this);
        const uint8_t genre = c.Genre == GenreContexteRencontre::Professeur ? GenreElementRencontre::Professeur
                                                                            : GenreElementRencontre::Responsable;
        InterdireCouvrantes(valeurs, c, CarteDe(c.Session, genre, c.Ressource), DiagIndisponibiliteDureRessource, true);
    }
};

// ---- List 3: the other placed meetings of the resource -------------------------------------------------------

// Each other placed meeting of the resource in turn (FAutre), between the intermediate tables' allocation and
// their return.
class TContrainteIndirecteRencontre : public TContrainteIndirecte {
public:
    using TContrainteIndirecte::TContrainteIndirecte;
    // Calls Appliquer once for each usable meeting, leaving out the evaluated one (Sauf), those
    // not placed and those with a place outside the day. The allocation and the return run even
    // when there is no other meeting, so derived classes can reset their maps in the first and
    // draw their conclusions in the second. The relations must be a TRencontresAutres or null.
    void AppliquerIndirecte(TRelationsContrainte* relations, TValeursPlaces& valeurs,
                            const TypeDomaineHebdomadaire& semaines) override
    {
        auto* autres = static_cast<TRencontresAutres*>(relations);
        AllouerValeursIntermediaires(valeurs, semaines);
        if (autres != nullptr)
            for (uint32_t q : autres->Rencontres) {
                const TRencontreOccupee& r = autres->Occupation.Rencontre(q);
                if (q == autres->Sauf || !EtatPlace(r.Etat) || r.Place < 0 || r.Place >= 1440)
                    continue;
                FNumero = q;
                FAutre = &r;
                FOccupation = &autres->Occupation;
                Appliquer(valeurs, semaines);
            }
        FAutre = nullptr;
        RendreValeursIntermediaires(valeurs, semaines);
    }

protected:
    uint32_t FNumero = 0;
    // Points into the occupation of the relations and is set only while the loop runs; Appliquer
    // may read it, the allocation and the return may not.
    const TRencontreOccupee* FAutre = nullptr;
    const TOccupationRencontres* FOccupation = nullptr;
};

// Two meetings of one teacher or guardian never overlap; with displacement allowed, a placed meeting that may give
// way weighs its urgency instead.
class TContrainteNonSimultaneiteRessourceRencontre : public TContrainteIndirecteRencontre {
public:
    TContrainteNonSimultaneiteRessourceRencontre()
        : TContrainteIndirecteRencontre({DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure})
    {
    }
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire&) override
    {
        const TContexteContraintesRencontres& c = Ctx(*this);
        const TRencontreOccupee& q = *FAutre;
        // The starts that would overlap the other meeting. With that one at 600 for 10 minutes and
        // a length of 15, they are 586 to 609: 585 ends as it begins and 610 starts as it ends.
        const int32_t premiere = q.Place - int32_t(c.Duree) + 1, derniere = q.Place + q.Duree - 1;
        // A meeting that can be moved leaves its starts open at a cost, its NonUrgence, instead of
        // forbidding them.
        if (c.Option(OptionsContexte::Bousculement) && Deplacable(c, q)) {
            AjouterAuxDebuts(valeurs, c, premiere, derniere, q.NonUrgence);
            return;
        }
        // The kind tells how firmly the other meeting holds its place, so the diagnostics can
        // separate a locked or frozen one from one merely placed.
        const uint32_t type = q.Etat == EtatRencontre::Verrouillee ? DiagOccupeVerrouilleDure
            : q.Etat == EtatRencontre::Figee                       ? DiagOccupeVerrouilleSouple
                                                                   : DiagOccupe;
        InterdireDebuts(valeurs, c, premiere, derniere, type, true, FNumero);
    }

private:
    // Placed by the calculator, not more urgent and not longer than the meeting evaluated, not of a higher priority,
    // and not on a chain of displacements that comes back.
    bool Deplacable(const TContexteContraintesRencontres& c, const TRencontreOccupee& q) const
    {
        if (q.Etat != EtatRencontre::Placee)
            return false;
        // One of the two is enough: the other meeting is less urgent (a greater NonUrgence), or it
        // is no longer than the one evaluated. A meeting of 15 minutes thus gives way to one of 10
        // only if it is less urgent.
        if (!(c.NonUrgence < q.NonUrgence || int32_t(c.Duree) >= q.Duree))
            return false;
        if (q.Priorite < c.Priorite)
            return false;
        const TAssociationCardinalCardinal& chaines = Jeu->Association();
        uint32_t suivante = chaines.Valeur(FNumero);
        // Follows the chain from the other meeting until 0. Meeting the evaluated one or the
        // starting one again means that the displacements would go round in circles. The step
        // limit ends the walk on a loop that contains neither of them.
        for (uint32_t pas = 0; suivante != 0; ++pas) {
            if (suivante == c.Cours || suivante == FNumero || pas > 10000)
                return false;
            suivante = chaines.Valeur(suivante);
        }
        return true;
    }
};

// A teacher (a guardian) keeps the session's gap free between two of his meetings.
class TContrainteSuccessionRencontre : public TContrainteIndirecteRencontre {
public:
    TContrainteSuccessionRencontre() : TContrainteIndirecteRencontre({DiagIndisponibiliteSoupleCours}) { }
    bool Applicable(const TypeDomaineHebdomadaire& semaines) const override
    {
        if (!TContrainteIndirecteRencontre::Applicable(semaines))
            return false;
        // Without a gap to keep there is nothing to forbid, so the constraint is not run at all.
        return Ecart(Ctx(*this)) > 0;
    }
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override
    {
        TContrainteIndirecteRencontre::AllouerValeursIntermediaires(valeurs, semaines);
        FMarquees.fill(0);
    }
    void Appliquer(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire&) override
    {
        const TContexteContraintesRencontres& c = Ctx(*this);
        const TRencontreOccupee& q = *FAutre;
        const int32_t d = int32_t(c.Duree), g = Ecart(c);
        // The starts that overlap the meeting are the non-simultaneity's.
        MarquerMinutes(FMarquees, std::max(c.DebutSession, q.Place - d + 1), q.Place + q.Duree, true);
        if (c.DebutSession < q.Place) {
            // To leave the gap, a start p needs p + d + g at or before the other meeting. With
            // that one at 600, a gap of 5 and a length of 15, 580 is the last good start; 581 to
            // 585 are refused here, and from 586 on the starts overlap and are already marked.
            const int32_t premiere = std::max(c.DebutSession, q.Place - g) - d + 1;
            for (int32_t p = std::max(premiere, c.PremiereMinute()); p <= q.Place - 1; ++p)
                if (!MinuteOccupee(FMarquees, p))
                    InterdireDebuts(valeurs, c, p, p, DiagIndisponibiliteSoupleCours, true, FNumero);
        }
        // After the meeting the length does not count: one that ends at 610 with a gap of 5
        // refuses starts 610 to 614.
        if (q.Place + q.Duree < c.FinSession())
            InterdireDebuts(valeurs, c, q.Place + q.Duree, std::min(q.Place + q.Duree + g - 1, c.FinSession() - 1),
                            DiagIndisponibiliteSoupleCours, true, FNumero);
    }

private:
    static int32_t Ecart(const TContexteContraintesRencontres& c)
    {
        // Outside a teacher or a guardian the gap is 0, which makes Applicable answer no.
        if (c.Genre == GenreContexteRencontre::Professeur)
            return c.InterProfesseurs;
        return c.Genre == GenreContexteRencontre::Responsable ? c.InterResponsables : 0;
    }
    TCarteOccupation FMarquees{};
};

// The day of a teacher (a guardian) compact: a start far from his other meetings, or leaving free minutes between
// them, weighs less. Each other meeting marks the starts that would overlap it; the free starts between two of
// them then have, in one sweep of the block, their distance to the previous meeting (1 right after it) and to
// the next one (1 when the meeting would end right before it), whatever the order of the meetings.
class TContrainteQualiteRessourceRencontre : public TContrainteIndirecteRencontre {
public:
    TContrainteQualiteRessourceRencontre() : TContrainteIndirecteRencontre(TypeDiagnostics{}) { }
    void AllouerValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override
    {
        TContrainteIndirecteRencontre::AllouerValeursIntermediaires(valeurs, semaines);
        // Reversed limits stand for an empty block: the first meeting replaces both, and an end
        // still at 0 later tells that no meeting was seen.
        FDebutBloc = 1440;
        FFinBloc = 0;
        FOccupees.fill(0);
    }
    void Appliquer(TValeursPlaces&, const TypeDomaineHebdomadaire&) override
    {
        const TRencontreOccupee& q = *FAutre;
        MarquerMinutes(FOccupees, std::max(0, q.Place - int32_t(Ctx(*this).Duree) + 1), q.Place + q.Duree, true);
        FDebutBloc = std::min(FDebutBloc, q.Place);
        FFinBloc = std::max(FFinBloc, q.Place + q.Duree);
    }
    // The weights are worked out here and not in Appliquer, because the distances depend on the
    // whole block and on the marks of all the other meetings, known only once the loop is over.
    void RendreValeursIntermediaires(TValeursPlaces& valeurs, const TypeDomaineHebdomadaire& semaines) override
    {
        const TContexteContraintesRencontres& c = Ctx(*this);
        if (FFinBloc != 0 &&
            (c.Genre == GenreContexteRencontre::Professeur || c.Genre == GenreContexteRencontre::Responsable)) {
            const bool compacter =
                c.Genre == GenreContexteRencontre::Professeur ? c.CompacterProfesseurs : c.CompacterResponsables;
            // The cost of one minute of distance outside the block; asking for compact days makes
            // it six times as high for teachers and seven times for guardians.
            const int32_t w = compacter ? (c.Genre == GenreContexteRencontre::Professeur ? -30 : -35) : -5;
            const int32_t d = int32_t(c.Duree);
            // With a block from 600 to 700, a length of 10 and a weight of -5, start 590 costs 5 *
            // 10 = 50, and so does start 700 after the block: touching it on either side is equal.
            // Each minute further away costs 5 more.
            for (int32_t s = c.PremiereMinute(); s <= FDebutBloc - d && s < c.FinMinutes(); ++s)
                valeurs.Ajouter(SemaineRencontres, uint32_t(s), w * (FDebutBloc - s));
            for (int32_t s = std::max(FFinBloc, c.PremiereMinute()); s < c.FinMinutes(); ++s)
                valeurs.Ajouter(SemaineRencontres, uint32_t(s), w * (d + s - FFinBloc));
            // Inside the block: each run of free starts [x, y] between two meetings.
            const int32_t debut = std::max(FDebutBloc + 1, c.PremiereMinute());
            const int32_t fin = std::min(FFinBloc - 2, c.FinMinutes() - 1);
            for (int32_t x = debut; x <= fin; ++x) {
                if (MinuteOccupee(FOccupees, x))
                    continue;
                int32_t y = x;
                // May go past fin, so that the distance to the next meeting is the true one even
                // where the session's window cuts the run.
                while (y + 1 < FFinBloc && !MinuteOccupee(FOccupees, y + 1))
                    ++y;
                // The run began before the first start looked at when it reaches back past it.
                int32_t premier = x;
                while (premier - 1 > FDebutBloc && !MinuteOccupee(FOccupees, premier - 1))
                    --premier;
                for (int32_t s = x; s <= std::min(y, fin); ++s) {
                    // A run of a single start, an exact fit, costs 1 + 2 - 3 = 0. In a run of
                    // five, the two ends cost 5 + 2 - 3 = 4 and the middle 3 + 6 - 3 = 6, so
                    // starts that touch a meeting are preferred to those that leave free time on
                    // both sides.
                    const int32_t gauche = s - premier + 1, droite = y - s + 1;
                    valeurs.Ajouter(SemaineRencontres, uint32_t(s),
                                    -(std::max(gauche, droite) + 2 * std::min(gauche, droite) - 3));
                }
                // The run is done; the loop goes on after it.
                x = y;
            }
        }
        TContrainteIndirecteRencontre::RendreValeursIntermediaires(valeurs, semaines);
    }

private:
    int32_t FDebutBloc = 1440;
    int32_t FFinBloc = 0;
    TCarteOccupation FOccupees{};
};

} // namespace
} // namespace contraintes_rencontres

using namespace contraintes_rencontres;

// One day of 24 hours with a place for each minute. The counts depend on each other (24 * 60 =
// 1440, the last index one less) and must change together.
TDimensionsGrille DimensionsGrilleRencontres()
{
    TDimensionsGrille d;
    d.NombreJours = 1;
    d.DernierJour = 0;
    d.NombreHeuresParJour = 24;
    d.NombrePlacesParHeure = 60;
    d.NombrePlacesParJour = 1440;
    d.DernierePlaceJour = 1439;
    d.NombrePlacesParSemaine = 1440;
    d.DernierePlaceSemaine = 1439;
    d.NombreMotsPlaces = 44;
    d.TailleMasquePlaces = 45;
    return d;
}

TJeuDeContraintesRencontres::TJeuDeContraintesRencontres()
    : TJeuDeContraintes(std::make_unique<TContexteContraintesRencontres>(), TypeDiagnostics{})
{
}

std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres()
{
    auto jeu = std::make_unique<TJeuDeContraintesRencontres>();
    // These constraints look at the meeting alone and are run once, before a teacher or a guardian
    // is put in the context.
    jeu->AjouterContraintes(TJeuDeContraintes::ListeCours,
                            {new TContrainteHorsGrille, new TContrainteChevauchementHeures,
                             new TContrainteIndisponibilitesSessionRencontre});
    jeu->AjouterContraintes(TJeuDeContraintes::Directes, {new TContrainteIndisponibilitesRessourceRencontre});
    jeu->AjouterContraintes(TJeuDeContraintes::Indirectes,
                            {new TContrainteNonSimultaneiteRessourceRencontre, new TContrainteSuccessionRencontre,
                             new TContrainteQualiteRessourceRencontre});
    return jeu;
}

void AppliquerContraintesRencontre(TJeuDeContraintesRencontres& jeu, int32_t mode, TDiagnostics* diagnostics,
                                   TValeursPlaces& valeurs, TypeDiagnostics typesIgnores)
{
    TRencontre* courante = AccesRencontre::Courant();
    const uint32_t rencontre = courante != nullptr ? XiNumeroCourant(courante) : 0;
    // Without a current meeting the function leaves valeurs as it was, not even initialised.
    if (rencontre == 0)
        return;
    // A copy of the record, so the values used below do not depend on what the later table reads
    // do to the current one.
    const TRencontre m = *courante;
    void* sessions = Handle(TableSessionRencontre);
    XiPositionGuard gardeSession(sessions);
    XiLireArticle(sessions, m.PointeurSessionRencontre);
    TOccupationRencontres& occupation = jeu.Occupation();
    // Must come before the questions put to the occupation below, which concern the meetings of
    // this session.
    occupation.Preparer(m.PointeurSessionRencontre);

    TContexteContraintesRencontres& c = jeu.ContexteRencontres();
    c.Session = m.PointeurSessionRencontre;
    c.DebutSession = DebutDeSession(c.Session);
    c.DureeSession = DureeSession(c.Session);
    c.InterProfesseurs = DureeInterRencontresProfesseursSession(c.Session);
    c.InterResponsables = DureeInterRencontresResponsablesSession(c.Session);
    c.CompacterProfesseurs = (InfosBase().OptionsRencontres & 1) != 0;
    c.CompacterResponsables = (InfosBase().OptionsRencontres & 2) != 0;
    c.Cours = rencontre;
    // A length of 0 or less counts as one minute: the field is unsigned, so a negative value would
    // become huge, and the ranges of starts are computed for at least one minute.
    c.Duree = uint32_t(std::max(m.Duree, 1));
    c.NonUrgence = m.NonUrgence;
    c.Priorite = PrioriteVoeux(m.VoeuProfesseur, m.VoeuEleve);
    // Mode 0 weighs the starts, mode 1 also allows placed meetings to be pushed aside, and from 2
    // on neither is done. Asking for diagnostics adds the complete evaluation.
    c.Options =
        uint8_t((mode < 2 ? OptionsContexte::Ponderation : 0) | (mode == 1 ? OptionsContexte::Bousculement : 0) |
                (diagnostics != nullptr ? OptionsContexte::Complet : 0));
    c.FixerTypesIgnores(typesIgnores);
    c.Genre = GenreContexteRencontre::Rencontre;
    c.Ressource = 0;
    const TypeDomaineHebdomadaire semaines = SemainesRencontres();
    // The context has to be filled by now, since the window's bounds are taken from it; the end is
    // raised to the start when it would fall before it.
    valeurs.InitialiserFenetre(&c, TMagasinsDiagnostics(diagnostics), uint32_t(c.PremiereMinute()),
                               uint32_t(std::max(c.FinMinutes(), c.PremiereMinute())), semaines);
    // The starts from which the meeting would run past the day.
    InterdireDebuts(valeurs, c, 1440 - int32_t(c.Duree) + 1, 1439, DiagHorsGrille, false);
    jeu.AppliquerContraintes(TJeuDeContraintes::Initialisation, valeurs, semaines);
    jeu.AppliquerContraintes(TJeuDeContraintes::ListeCours, valeurs, semaines);
    // The genre and the resource are set before the call because the constraints read them from
    // the context. The list of other meetings lives only for this call and carries the evaluated
    // meeting as the one to skip, so that it does not stand in its own way.
    auto ressource = [&](uint8_t genre, uint8_t genreOccupation, uint32_t r) {
        c.Genre = genre;
        c.Ressource = r;
        TRencontresAutres autres(occupation, occupation.RencontresDe(genreOccupation, r), rencontre);
        jeu.AppliquerRessource(valeurs, semaines, &autres);
    };
    ressource(GenreContexteRencontre::Professeur, GenreOccupation::Professeur, m.PointeurProfesseur);
    for (uint32_t responsable : occupation.ResponsablesDe(rencontre))
        ressource(GenreContexteRencontre::Responsable, GenreOccupation::Responsable, responsable);
    // Puts the context back on the meeting itself, so that the last guardian does not remain as
    // the resource in question.
    c.Genre = GenreContexteRencontre::Rencontre;
    c.Ressource = 0;
    valeurs.Valider();
}
