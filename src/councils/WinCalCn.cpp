/*
 * Values the places of a council's session, turns them into start values and places the extracted
 * councils from the most urgent to the least. CalculerDebutsConseil has ValeursDuConseil fill
 * FValeurs and, when asked, FRelachees; CompterDebuts then rewrites both as start values, and
 * EvaluerConseil stores the outcome in the course. PlacerConseilsPremierePasse picks the next
 * council from the course index by that stored key, and PlacerCours has Propager value again those
 * a placement touches. Each evaluation overwrites the work arrays, and the tables are reached
 * through shared cursors, so guards and fresh seeks surround the steps that move them.
 */
#include "councils/WinCalCn.h"

#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinIndisponibiliteConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "framework/time/Temps.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/solver/ContextePlacement.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace calcul_conseils {
namespace {

bool CalculConseilsActif = false;

const TypeDomaineHebdomadaire& SemainesCalculConseils()
{
    static const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    return annee;
}

double HorlogeCalculConseils()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool DansListeTrieeConseils(const std::vector<uint32_t>& trie, uint32_t v) { return std::binary_search(trie.begin(), trie.end(), v); }
void AjouterListeTrieeConseils(std::vector<uint32_t>& trie, uint32_t v)
{
    const auto i = std::lower_bound(trie.begin(), trie.end(), v);
    if (i == trie.end() || *i != v)
        trie.insert(i, v);
}

} // namespace
} // namespace calcul_conseils

using namespace calcul_conseils;

void IObservateurCalculConseils::TraiterMessages() { TraiterMessagesAttente(); }

int32_t NonUrgenceConseil(const TDebutsConseil& debuts)
{
    if (debuts.Nombre == 0)
        return ValeurInterdite;
    // In 64 bits: a best value below -21474 would overflow 32 and turn the urgency round.
    const int64_t v1 = debuts.MeilleureValeur;
    // The rounded logarithm of the number of starts sets the tier, 100000000 apart: 1 start gives
    // 0, 2 to 4 give 1, 5 to 12 give 2, 13 to 33 give 3. With 20 starts whose two best values are
    // 0, the key is (3 - 10) * 100000000 + 20 = -699999980, ahead of a council with 40 such starts
    // and behind one with 4.
    int64_t cle = (int64_t(std::nearbyint(std::log(double(debuts.Nombre)))) - 10) * 100000000 - v1 * 100000 +
                  int64_t(debuts.Nombre);
    // With a single start SecondeValeur still holds ValeurInterdite and must stay out of the key.
    // With two, a best of -3 and a second of -10 add -10 + 300 = 290.
    if (debuts.Nombre > 1)
        cle += int64_t(debuts.SecondeValeur) - v1 * 100;
    // The two marks stay apart: no start at all, and set aside by the first pass.
    return int32_t(std::clamp<int64_t>(cle, int64_t(ValeurInterdite) + 1, int64_t(NonUrgenceEcartee) - 1));
}

TCalculConseils::TCalculConseils(IObservateurCalculConseils* observateur)
    : Horloge(HorlogeCalculConseils), FObservateur(observateur)
{
    // The throw comes before the flag is set, and the destructor of an object whose constructor
    // threw does not run, so a refused run leaves the flag of the live one in place.
    if (CalculConseilsActif)
        throw std::logic_error("un calcul des conseils est déjà en cours");
    CalculConseilsActif = true;
    // Without an observer, a silent one owned by FSilencieux stands in, so FObservateur is never
    // null; an observer passed in is not owned and has to outlive the run.
    if (!FObservateur) {
        FSilencieux = std::make_unique<IObservateurCalculConseils>();
        FObservateur = FSilencieux.get();
    }
}

TCalculConseils::~TCalculConseils() { CalculConseilsActif = false; }

bool TCalculConseils::Arret() const { return ContextePlacement().Calcul.CalculInterrompu; }

void TCalculConseils::Pomper()
{
    if (FPompageSuspendu)
        return;
    const double t = Horloge();
    // FDernierPompage starts at -1, so the first call pumps at once. After a pump at 12.0 s, a
    // call at 12.05 s returns here and one at 12.2 s goes on.
    if (FDernierPompage >= 0 && t - FDernierPompage < 0.1)
        return;
    // The time is noted before the messages are handled, so a call to Pomper from one of their
    // handlers within the next 100 ms returns without pumping again.
    FDernierPompage = t;
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    FObservateur->TraiterMessages();
}

void TCalculConseils::Interdire(int32_t debut, int32_t fin, bool aussiRelachees)
{
    // The bounds are inclusive and cut to the session, so a period that starts before it or runs
    // past it is accepted, and one wholly outside leaves an empty loop.
    debut = std::max(debut, 0);
    fin = std::min(fin, int32_t(FValeurs.size()) - 1);
    for (int32_t p = debut; p <= fin; ++p) {
        FValeurs[size_t(p)] = ValeurInterdite;
        if (aussiRelachees && FAvecRelachees)
            FRelachees[size_t(p)] = ValeurInterdite;
    }
}

void TCalculConseils::Ajouter(int32_t debut, int32_t fin, int32_t valeur)
{
    debut = std::max(debut, 0);
    fin = std::min(fin, int32_t(FValeurs.size()) - 1);
    for (int32_t p = debut; p <= fin; ++p) {
        TMethodesMathematique::AjouterSature(FValeurs[size_t(p)], valeur);
        if (FAvecRelachees)
            TMethodesMathematique::AjouterSature(FRelachees[size_t(p)], valeur);
    }
}

// A participant's unavailability: forbidden, but for a teacher who is not mandatory in the council.
void TCalculConseils::AppliquerIndisponibilite(uint8_t genre, int32_t debut, int32_t fin, bool obligatoire)
{
    if (genre != GenreParticipantConseil::Professeur || obligatoire)
        Interdire(debut, fin, true);
    else
        Ajouter(debut, fin, -30);
}

void CoursPlacesDeRessourceEtApparentees(uint8_t genre, uint32_t ressource, uint8_t statuts, uint32_t sauf,
                                         std::vector<uint32_t>& cours)
{
    const auto ajouter = [&](uint8_t g, uint32_t r) {
        ParcourirCoursDeRessourceEnPlace(g, r, statuts, SemainesCalculConseils(), {}, [&](const TCoursEnPlace& v) {
            if (v.Cours != sauf && CoursEstPlace(*v.C) && v.C->Parente != ParenteCours::Pere)
                cours.push_back(v.Cours);
            return 0;
        });
    };
    ParcourirRessourceEtApparentees(genre, ressource, ajouter);
    // A course can be reached both through the resource and through a related one. If it stayed
    // twice in the list, ValeursDuConseil would add its penalty to the same places twice.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
}

void RessourcesDuCoursConseil(uint32_t cours, std::vector<TRessourceConseil>& ressources)
{
    ressources.clear();
    ParcourirRessourcesDuCours(
        cours,
        [&](const TVisiteRessource& v) {
            const TRelationCoursRessource* r = RelationCoursRessourceCourante();
            ressources.push_back({v.Genre, v.Ressource, r && r->RessourceObligatoire != 0});
            return 0;
        },
        nullptr, SemainesCalculConseils(), false, false);
}

void TCalculConseils::ValeursDuConseil(uint32_t conseil, const TCours& cours, uint32_t numeroSession,
                                       const TSessionConseil& session)
{
    namespace G = GenreParticipantConseil;
    const size_t places = size_t(std::max(session.PlacesDansSession, 0));
    const int32_t parJour = session.DureeParJour;
    const uint32_t numeroCours = CoursDeConseil(conseil);
    FValeurs.assign(places, 0);
    if (FAvecRelachees)
        FRelachees.assign(places, 0);

    // Holidays: the whole session day, in the place values only.
    FDates.clear();
    JoursOuvresDeSession(numeroSession, FDates);
    // FDates holds the session's open days in order, so day k covers the places from k * parJour.
    // With 20 places a day, a holiday at k = 2 forbids places 40 to 59.
    for (size_t k = 0; k < FDates.size() && parJour > 0; ++k)
        if (EstJourFerie(FDates[k]))
            for (int32_t p = int32_t(k) * parJour; p < int32_t(k + 1) * parJour && p < int32_t(places); ++p)
                FValeurs[size_t(p)] = ValeurInterdite;

    ParcourirIndisponibilitesDeConseil(conseil, [&] {
        const TIndisponibiliteConseil* i = IndisponibilitesConseil::Courant();
        Interdire(int32_t(i->PlaceDebut), int32_t(i->PlaceFin), true);
        return false;
    });

    // S: the councils sharing a participant, which the cap of the relaxed values does not count.
    const bool avecS = session.NbMaxConseils != 0 && FAvecRelachees;
    // Emptied for each council, then filled by the president and resource walks below, which
    // therefore have to run before the cap is counted.
    FEnsembleS.clear();
    const auto dansS = [&](uint32_t c) {
        if (avecS)
            AjouterListeTrieeConseils(FEnsembleS, c);
    };

    RessourcesDuCoursConseil(numeroCours, FRessources);
    const auto obligatoire = [&](uint8_t genre, uint32_t participant) {
        // Every kind of participant but a teacher counts as mandatory. A summoned teacher who is
        // not among the resources of the council's course does not.
        if (genre != G::Professeur)
            return true;
        return std::any_of(FRessources.begin(), FRessources.end(), [&](const TRessourceConseil& r) {
            return r.Genre == GenreRessource::Professeur && r.Ressource == participant && r.Obligatoire;
        });
    };
    const auto indisponibilites = [&](uint8_t genre, uint32_t participant) {
        const bool m = obligatoire(genre, participant);
        ParcourirIndisponibilitesDeParticipantDansSession(genre, participant, numeroSession, [&] {
            const TIndisponibiliteParticipantConseil* i = IndisponibilitesParticipantConseil::Courant();
            AppliquerIndisponibilite(genre, int32_t(i->PlaceDebut), int32_t(i->PlaceFin), m);
            return false;
        });
    };

    if (cours.PresidentConseil != 0) {
        ParcourirCoursDePresidentConseil(cours.PresidentConseil, [&] {
            const TCours& autre = *TableCoursCourante();
            const uint32_t n = XiNumeroCourant(TableCoursCourante());
            // The council's own course is passed over, otherwise a council already placed would
            // forbid its own place. Councils of the president in another session are too, since
            // places are numbered within a session.
            if (n == numeroCours || !CoursEstPlace(autre) || SessionDeConseil(ConseilDeCours(n)) != numeroSession)
                return false;
            dansS(n);
            const int32_t debut = int32_t(autre.Place);
            for (int32_t p = debut; p < debut + int32_t(autre.Duree) && p < int32_t(places); ++p)
                FValeurs[size_t(p)] = ValeurInterdite;
            return false;
        });
        indisponibilites(G::President, cours.PresidentConseil);
    }

    ParcourirConvocationsDeConseil(conseil, [&] {
        const TConvocationConseil* c = ConvocationsConseil::Courant();
        indisponibilites(c->GenreConvoque, c->RessourceConvoquee);
        return false;
    });

    for (const TRessourceConseil& r : FRessources) {
        if (r.Genre == GenreRessource::Professeur)
            indisponibilites(G::Professeur, r.Ressource);
        FCoursVus.clear();
        CoursPlacesDeRessourceEtApparentees(r.Genre, r.Ressource, TousStatutsCours, numeroCours, FCoursVus);
        for (const uint32_t n : FCoursVus) {
            if (!ChercherCours(n))
                continue;
            const uint8_t statut = TableCoursCourante()->StatutCours;
            if (r.Obligatoire)
                dansS(n);
            bool genant;
            if (statut == StatutCours::ConseilDeClasse)
                genant = true;
            else if (statut < 8 && (StatutsCoursHorsConseil >> statut & 1) != 0)
                genant = CoursEstGenantPourSession(n, numeroSession);
            else
                continue;
            ParcourirOccurrencesCoursCourantDansSession(
                [&](int32_t place, int32_t longueur) {
                    // A mandatory resource in a hindering course forbids the place, though the
                    // relaxed values keep it open when that course is a council. Otherwise a
                    // penalty applies: -30 for an optional resource in a hindering course, -10 for
                    // a mandatory one in a course that does not hinder, -3 for an optional one
                    // there. A course at place 12 for 3 places touches 12 to 14.
                    if (genant && r.Obligatoire)
                        Interdire(place, place + longueur - 1, statut != StatutCours::ConseilDeClasse);
                    else
                        Ajouter(place, place + longueur - 1, genant ? -30 : r.Obligatoire ? -10 : -3);
                    return 0;
                },
                true);
        }
    }

    // The cap on simultaneous councils: a place held by N other councils is forbidden; in the relaxed values only
    // the councils sharing no participant count.
    const int32_t maximum = session.NbMaxConseils;
    if (maximum > 0) {
        FCompte1.assign(places, 0);
        FCompte2.assign(places, 0);
        ParcourirConseilsPlacesDeSession(numeroSession, [&] {
            const TCours& autre = *TableCoursCourante();
            const uint32_t n = XiNumeroCourant(TableCoursCourante());
            if (n == numeroCours)
                return false;
            const bool horsS = !DansListeTrieeConseils(FEnsembleS, n);
            for (int32_t p = int32_t(autre.Place); p < int32_t(autre.Place + autre.Duree) && p < int32_t(places); ++p) {
                const size_t i = size_t(p);
                ++FCompte1[i];
                if (FAvecRelachees && horsS)
                    ++FCompte2[i];
                // Take a maximum of 2 and three councils on place 7, the first sharing a mandatory
                // teacher. After two of them FCompte1 is 2 and the place is forbidden; only after
                // the third does FCompte2 reach 2 and close the relaxed value as well. Testing for
                // equality is enough, because the counts grow by one.
                if (FAvecRelachees && FCompte2[i] == maximum) {
                    FValeurs[i] = ValeurInterdite;
                    FRelachees[i] = ValeurInterdite;
                } else if (FCompte1[i] == maximum) {
                    FValeurs[i] = ValeurInterdite;
                }
            }
            return false;
        });
    }
}

namespace calcul_conseils {
namespace {

// The place values made start values in place, along each day; the starts counted when asked.
void ValeursDeDebutConseil(std::vector<int32_t>& v, std::vector<int32_t>& copie, uint32_t duree, int32_t parJour,
                    TDebutsConseil* debuts)
{
    // v is overwritten while the place values are still needed, so the sums read the copy. Within
    // a day each sum comes from the previous one: with 5 places a day, a duration of 2 and values
    // 0, -30, -10, 0, 0, the starts are worth -30, -40, -10, 0, and the last is forbidden because
    // the council would run past the day.
    copie = v;
    const std::vector<int32_t>& p = copie;
    const int32_t places = int32_t(v.size());
    const int32_t d = int32_t(duree);
    for (int32_t i = 0; i < places; ++i) {
        const int32_t decalage = parJour > 0 ? i % parJour : 0;
        if (d <= 0 || parJour <= 0 || d > parJour || decalage > parJour - d || i + d > places) {
            v[size_t(i)] = ValeurInterdite;
            continue;
        }
        int32_t s;
        // The sliding sum cannot start from a forbidden value, so the window is added up afresh at
        // the start of a day and just after a forbidden place.
        if (decalage == 0 || p[size_t(i - 1)] == ValeurInterdite) {
            s = 0;
            for (int32_t j = i; j < i + d; ++j)
                if (p[size_t(j)] == ValeurInterdite || TMethodesMathematique::AjouterSature(s, p[size_t(j)])) {
                    s = ValeurInterdite;
                    break;
                }
        } else if (p[size_t(i + d - 1)] == ValeurInterdite || v[size_t(i - 1)] == ValeurInterdite) {
            // Either the place entering the window is forbidden, or the refusal of the previous
            // start carries over, since the place that has just left the window was not the
            // forbidden one.
            s = ValeurInterdite;
        } else {
            s = p[size_t(i + d - 1)];
            // The place leaving the window is taken off and the one entering is added. The
            // subtraction is done unsigned because signed overflow is undefined in C++.
            TMethodesMathematique::AjouterSature(s, int32_t(uint32_t(v[size_t(i - 1)]) - uint32_t(p[size_t(i - 1)])));
        }
        v[size_t(i)] = s;
        if (!debuts || s == ValeurInterdite)
            continue;
        ++debuts->Nombre;
        // The strict comparison keeps the earliest of equal starts as Meilleur, while the tie
        // shows in SecondeValeur: values -10, 0, 0 leave 0 as both best and second.
        if (s > debuts->MeilleureValeur) {
            debuts->SecondeValeur = debuts->MeilleureValeur;
            debuts->MeilleureValeur = s;
            debuts->Meilleur = uint32_t(i);
        } else if (s > debuts->SecondeValeur) {
            debuts->SecondeValeur = s;
        }
    }
}

} // namespace
} // namespace calcul_conseils

TDebutsConseil TCalculConseils::CompterDebuts(uint32_t duree, int32_t parJour)
{
    TDebutsConseil debuts;
    debuts.MeilleureValeur = debuts.SecondeValeur = ValeurInterdite;
    ValeursDeDebutConseil(FValeurs, FCopie, duree, parJour, &debuts);
    if (FAvecRelachees)
        ValeursDeDebutConseil(FRelachees, FCopie, duree, parJour, nullptr);
    return debuts;
}

TDebutsConseil TCalculConseils::CalculerDebutsConseil(uint32_t conseil)
{
    TDebutsConseil aucun;
    aucun.MeilleureValeur = aucun.SecondeValeur = ValeurInterdite;
    TCours* c = TableCoursCourante();
    TConseilDeClasse* k = ConseilsDeClasse::Courant();
    TSessionConseil* s = SessionsConseil::Courant();
    if (!c || !k || !s)
        return aucun;
    XiPositionGuard gardeCours(c), gardeConseil(k), gardeSession(s);
    const uint32_t session = SessionDeConseil(conseil), cours = CoursDeConseil(conseil);
    if (session == 0 || !ChercherCours(cours))
        return aucun;
    // The course, like the session below, is copied because the walks in ValeursDuConseil move the
    // table's current record elsewhere.
    const TCours copie = *c;
    if (!LireSessionConseil(session))
        return aucun;
    const TSessionConseil valeurs = *s;
    ValeursDuConseil(conseil, copie, session, valeurs);
    return CompterDebuts(copie.Duree, valeurs.DureeParJour);
}

bool TCalculConseils::EvaluerConseil(uint32_t conseil)
{
    TCours* c = TableCoursCourante();
    TSessionConseil* s = SessionsConseil::Courant();
    if (!c || !s || CoursDeConseil(conseil) == 0)
        return false;
    XiPositionGuard gardeCours(c), gardeSession(s);
    const TDebutsConseil debuts = CalculerDebutsConseil(conseil);
    // The guards in CalculerDebutsConseil have put the cursor back where it was, so the council's
    // course is sought again before its fields are written.
    if (!ChercherCours(CoursDeConseil(conseil)))
        return false;
    const int32_t cle = NonUrgenceConseil(debuts);
    if (c->MeilleurePlace == debuts.Meilleur && c->ValeurMeilleurePlace == debuts.MeilleureValeur &&
        c->NonUrgence == cle)
        return true;
    c->MeilleurePlace = debuts.Meilleur;
    c->ValeurMeilleurePlace = debuts.MeilleureValeur;
    c->NonUrgence = cle;
    return XiModifier(c);
}

void TCalculConseils::EvaluerConseilsExtraitsSessionCourante()
{
    std::vector<uint32_t> conseils;
    ParcourirConseilsExtraitsDeSession(SessionConseilCourante(), [&] {
        conseils.push_back(XiNumeroCourant(ConseilsDeClasse::Courant()));
        return false;
    });
    for (const uint32_t k : conseils)
        EvaluerConseil(k);
}

void TCalculConseils::PlacerCours(uint32_t cours, uint8_t etat, uint32_t place, bool propager)
{
    Pomper();
    TCours* c = TableCoursCourante();
    if (!c || !ChercherCours(cours))
        return;
    const bool avant = CoursEstPlace(*c);
    c->Etat = etat;
    c->Place = place;
    c->DerniereModif = MaintenantConseils();
    if (XiModifier(c))
        MarkCurrentBaseModified();
    if (propager && avant != CoursEstPlace(*c))
        Propager(cours);
    ChercherCours(cours);
}

// The unplaced extracted councils of the session that share the course's president or one of its resources,
// valued again.
void TCalculConseils::Propager(uint32_t cours)
{
    TConseilDeClasse* k = ConseilsDeClasse::Courant();
    TCours* c = TableCoursCourante();
    if (!k || !c)
        return;
    XiPositionGuard gardeConseil(k), gardeCours(c);
    const uint32_t session = SessionDeConseil(ConseilDeCours(cours));
    // Councils are first collected, then valued, since `retenir` reads the cursors that
    // EvaluerConseil would move. One met through both the president and a shared teacher is valued
    // once, thanks to the removal of repeats.
    std::vector<uint32_t> touches;
    const auto retenir = [&] {
        const uint32_t n = XiNumeroCourant(c);
        if (n != cours && c->Etat == EtatCours::NonPlace)
            touches.push_back(n);
        return false;
    };
    if (ChercherCours(cours) && c->PresidentConseil != 0)
        ParcourirCoursDePresidentConseil(c->PresidentConseil, retenir);
    std::vector<TRessourceConseil> ressources;
    RessourcesDuCoursConseil(cours, ressources);
    for (const TRessourceConseil& r : ressources)
        ParcourirConseilsDeRessourceDansSession(session, r.Genre, r.Ressource, retenir);
    std::sort(touches.begin(), touches.end());
    touches.erase(std::unique(touches.begin(), touches.end()), touches.end());
    for (const uint32_t n : touches) {
        const uint32_t conseil = ConseilDeCours(n);
        // The president's walk is not limited to a session, hence the session test. LireConseil
        // has to come before k->EstExtrait, as it brings the council into the record k points to.
        if (conseil != 0 && SessionDeConseil(conseil) == session && LireConseil(conseil) && k->EstExtrait)
            EvaluerConseil(conseil);
    }
}

void TCalculConseils::ReinitialiserConseilsExtraits()
{
    // The council's own extraction flag: a council's course never has its EstExtrait set.
    ParcourirConseilsDeSession(SessionConseilCourante(), [] {
        TCours* c = TableCoursCourante();
        if (ConseilsDeClasse::Courant()->EstExtrait && c->Etat == EtatCours::EnEchec) {
            c->Etat = EtatCours::NonPlace;
            c->RaisonEchec = RaisonEchecConseil::Indeterminee;
            c->CoursDeposePar = 0;
            XiModifier(c);
        }
        return false;
    });
}

void TCalculConseils::PlacerConseilsPremierePasse()
{
    // Failures go back to unplaced first, so that the seeks below can find them. Valuing the
    // extracted councils then gives a fresh key to those an earlier pass had marked
    // NonUrgenceEcartee.
    ReinitialiserConseilsExtraits();
    EvaluerConseilsExtraitsSessionCourante();
    FObservateur->Etape(0);
    const uint32_t session = SessionConseilCourante();
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    // Each turn takes one council out of the running, by placing it, failing it or setting it
    // aside, so the loop comes to an end.
    for (;;) {
        if (Arret()) {
            FObservateur->Etape(2);
            return;
        }
        // The most urgent unplaced council, by one seek in the course index kept sorted on NonUrgence.
        c->StatutCours = StatutCours::ConseilDeClasse;
        c->DansDomaine = 1;
        c->EstExtrait = 0;
        c->Etat = EtatCours::NonPlace;
        c->NonUrgence = ValeurInterdite;
        c->Parente = ParenteCours::Simple;
        XiChercher(c, IndexCours::Placement);
        // The seek can land on the first record after the wanted group, so status, domain and
        // state are checked again. Meeting NonUrgenceEcartee, the largest key, means that only
        // councils set aside remain.
        if (XiResultat == 0 || XiNumeroCourant(c) == 0 || c->StatutCours != StatutCours::ConseilDeClasse ||
            !c->DansDomaine || c->Etat != EtatCours::NonPlace || c->NonUrgence == NonUrgenceEcartee) {
            FObservateur->Etape(1);
            return;
        }
        const uint32_t cours = XiNumeroCourant(c);
        const uint32_t conseil = ConseilDeCours(cours);
        bool extrait = false;
        if (conseil != 0 && SessionDeConseil(conseil) == session) {
            TConseilDeClasse* k = ConseilsDeClasse::Courant();
            XiPositionGuard garde(k);
            extrait = LireConseil(conseil) && k->EstExtrait;
        }
        if (!extrait) {
            // A council of another session or outside the extraction gets the largest key and
            // sorts last, so the next seek does not meet it first again.
            c->NonUrgence = NonUrgenceEcartee;
            XiModifier(c);
            continue;
        }
        // Without a start the council fails, and nothing is propagated since it takes no place
        // from the others.
        if (c->MeilleurePlace == AucunePlaceConseil)
            PlacerCours(cours, EtatCours::EnEchec, AucunePlaceConseil, false);
        else
            PlacerCours(cours, EtatCours::Pose, c->MeilleurePlace, true);
        FObservateur->ActualiserCompteurs();
    }
}
