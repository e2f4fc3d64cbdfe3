#include "placement/solver/PlacementAutomatique.h"
#include "placement/solver/ContextePlacement.h"
#include "framework/base/Crochets.h"

#include "datafile/BaseCourante.h"
#include "datafile/EtapesChargement.h"
#include "datafile/NetBase.h"
#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/Quinzaines.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/calendar/Fusion.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "placement/model/Assouplissements.h"
#include "placement/model/DemiPensionPlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/moves/PlacementCours.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/solver/WinCoursAReplacer.h"
#include "placement/moves/WinCoursVolatils.h"
#include "placement/moves/WinCousi.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"

#include <chrono>
#include <optional>
#include <utility>

namespace {

using S = TypeDomaineHebdomadaire;

bool EstPlacePlacementAutomatique(uint8_t etat) { return etat >= EtatCours::Impose && etat <= EtatCours::Pose; }

bool Oui(std::string_view cle)
{
    return AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 3) ==
           ResultatMessage::Oui;
}

bool FicheCalculEnCours()
{
    const auto& fiche = CrochetsDuCalcul().FicheCalculEnCours;
    return fiche && fiche();
}

// The messages breathe; the current course is put back.
void Pomper()
{
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    TraiterMessagesAttente();
}

// Positions the course table, in index 3, on the first record not below the key.
void ChercherPremierAPlacer(TCours* c)
{
    c->StatutCours = StatutCours::Enseignement;
    c->DansDomaine = 1;
    c->EstExtrait = 1;
    c->Etat = EtatCours::NonPlace;
    c->NonUrgence = Interdit;
    c->Parente = ParenteCours::Simple;
    XiChercher(c, IndexCours::Placement);
}

// The record of index 3 is still an extracted unplaced teaching course of the period.
bool DansLaCle(const TCours* c)
{
    return XiResultat != 0 && c->StatutCours == StatutCours::Enseignement && c->DansDomaine && c->EstExtrait &&
           c->Etat == EtatCours::NonPlace;
}

// The next course to place: the most urgent extracted unplaced course, simple before complex, then in
// record order. Sons and courses without duration are passed over: they never start a turn, and
// the courses after them still get their turn.
bool ChercherCoursAPlacer()
{
    TCours* c = TableCoursCourante();
    ChercherPremierAPlacer(c);
    while (DansLaCle(c)) {
        if (c->Parente != ParenteCours::Fils && c->Duree != 0)
            return true;
        if (!XiSuivant(c, IndexCours::Placement))
            return false;
    }
    return false;
}

// Every period+1 turns the re-evaluation list is processed: 10 turns, more when the urgent courses ahead
// are many (up to 50).
uint32_t PeriodeRafraichissement()
{
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    if (!ChercherCoursAPlacer() || c->NonUrgence >= 0)
        return 10;
    uint32_t periode = 10;
    do {
        if (c->StatutCours != StatutCours::Enseignement || !c->DansDomaine || c->Parente == ParenteCours::Fils ||
            c->NonUrgence > 0)
            break;
        ++periode;
    } while (periode < 50 && XiSuivant(c, IndexCours::Placement));
    return periode;
}

// The weeks of the closed periods of a calendar.
S SemainesClotureesPlacementAutomatique(uint32_t calendrier)
{
    S semaines{};
    if (calendrier == 0)
        return semaines;
    PourChaquePeriodeCalendrier(
        calendrier,
        [&] {
            const uint32_t periode = PeriodeCourante();
            if (EstClotureePeriode(periode))
                semaines = semaines | DomaineSemainesPeriode(periode);
            return 0;
        },
        nullptr, true, false);
    return semaines;
}

// The run's filter of the re-evaluation list: only extracted or placed courses that may still run
// outside the closed periods are evaluated.
void EvaluerPendantCalcul(TContextePlacementDeplacements& contexte, uint32_t cours)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return;
    if (!c->EstExtrait && !EstPlacePlacementAutomatique(c->Etat))
        return;
    if ((c->DomainePotentiel - SemainesClotureesPlacementAutomatique(c->Calendrier)).EstVide())
        return;
    ReevaluerCours(contexte, cours);
}

// Whether the run hands its failures to the failure solver: the integrated solving on, under the calculation
// dialog, outside a multi-calculation.
bool ResolutionIntegreePossible(const TEtatCalcul& etat)
{
    const CrochetsCalcul& k = CrochetsDuCalcul();
    const bool avecFiche = !k.FicheCalculEnCours || k.FicheCalculEnCours();
    return etat.NiveauResolutionIntegree > 0 && k.ResoudreEchecs && avecFiche && !etat.MultiCalcul;
}

// The failure solver at the integrated solving's depth over one failed course, with the advanced method at its
// first level, or over every failure left (0) as the solver window takes them (its method, no maximum of
// passes); true when it placed them all.
bool ResoudreDansLeCalcul(TContextePlacement& contexte, uint32_t cours)
{
    const CrochetsCalcul& k = CrochetsDuCalcul();
    TEtatCalcul& etat = contexte.Calcul;
    if (FicheCalculEnCours() && k.PasseResoluteur)
        k.PasseResoluteur(true);
    etat.DebutPasseResoluteur = TicksCalcul();
    const TChoixResoluteur choix = contexte.Choix;
    if (cours != 0)
        contexte.Choix = {true, 0};
    bool resolu = false;
    {
        struct Remise {
            TChoixResoluteur& Courant;
            TChoixResoluteur Choix;
            const CrochetsCalcul& K;
            ~Remise()
            {
                Courant = Choix;
                if (FicheCalculEnCours() && K.PasseResoluteur)
                    K.PasseResoluteur(false);
            }
        } remise{contexte.Choix, choix, k};
        XiPositionGuard garde(TableCoursCourante());
        // After one failure every course is evaluated again below: the solver's moves feed nobody. The list at
        // the run's end feeds what it moves, as the solver window's does.
        std::optional<TSuspensionFeeds> suspension;
        if (cours != 0)
            suspension.emplace(contexte.Reevaluation);
        resolu = k.ResoudreEchecs(cours, cours != 0 ? etat.NiveauResolutionIntegree : 0);
    }
    // Stopping the solver alone does not stop the run; a stop confirmed for both is kept.
    if (!etat.DemandeArretCalcul)
        etat.CalculInterrompu = false;
    else if (etat.CalculInterrompu)
        etat.DemandeArretCalcul = false;
    if (cours != 0)
        MarquerTousLesCoursAReevaluer(contexte.Reevaluation);
    return resolu;
}

// The course of the turn placed at its best place, or failed.
void PlacerOuEchouer(TContextePlacement& contexte, uint32_t cours, bool& arretApresEchec)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return;
    const uint32_t np = NONPLACE();
    TEtatCalcul& etat = contexte.Calcul;
    const S semaines = SemainesEffectivesCalcul(cours, SemainesPeriodeActive(), true);
    auto placerAuMieux = [&] {
        PlacerCours(contexte, cours, EtatCours::Pose, true, c->MeilleurePlace, c->MeilleureSemaine, c->DomaineMeilleurePlace,
                           true);
        XiLireArticle(c, cours);
        // Refused: recorded failed, not counted.
        if (c->Etat == EtatCours::EnEchec || c->Etat == EtatCours::NonPlace) {
            PlacerCours(contexte, cours, EtatCours::EnEchec, c->EstExtrait, np, c->Periode, c->DomaineMeilleurePlace, true);
            XiLireArticle(c, cours);
        }
    };
    EvaluerPlacesCours(contexte, cours, ModeEvaluationCours::Normal, false, semaines, {});
    XiLireArticle(c, cours);
    if (c->MeilleurePlace < np) {
        placerAuMieux();
        return;
    }
    bool echec = true;
    // Second chance: places held by less urgent courses count, with a penalty.
    EvaluerPlacesCours(contexte, cours, ModeEvaluationCours::Bousculement, false, semaines, {});
    XiLireArticle(c, cours);
    if (c->MeilleurePlace < np) {
        PlacerCours(contexte, cours, EtatCours::Pose, true, c->MeilleurePlace, c->MeilleureSemaine, c->DomaineMeilleurePlace,
                           true);
        XiLireArticle(c, cours);
        EvaluerPlacesCours(contexte, cours, ModeEvaluationCours::Normal, false, semaines, {});
        XiLireArticle(c, cours);
        if (c->MeilleurePlace < np) {
            placerAuMieux();
            echec = false;
        }
    }
    if (!echec)
        return;
    PlacerCours(contexte, cours, EtatCours::EnEchec, c->EstExtrait, np, c->Periode, c->DomaineMeilleurePlace, true);
    XiLireArticle(c, cours);
    if (etat.ArretSurPremierEchec && !etat.MultiCalcul)
        arretApresEchec = true;

    // The integrated solving takes the failures together at the run's end, where its light search moves every
    // course at once; one by one, each solving cost as much as the whole list. A run that stops at its first
    // failure hands that one over at once.
    if (arretApresEchec && ResolutionIntegreePossible(etat) && ResoudreDansLeCalcul(contexte, cours))
        arretApresEchec = false;
    XiLireArticle(c, cours);
}

// The counts of one block of index 8 (status 0, parent kind, in the period, extraction, state).
uint32_t Bloc(TCours* c, uint8_t parente, bool extrait, uint8_t etat)
{
    auto position = [&](uint8_t e) {
        c->StatutCours = StatutCours::Enseignement;
        c->Parente = parente;
        c->DansDomaine = 1;
        c->EstExtrait = extrait ? 1 : 0;
        c->Etat = e;
        c->RaisonEchec = 0;
        return XiChercher(c, IndexCours::Etat);
    };
    const uint32_t debut = position(etat);
    const uint32_t fin = position(uint8_t(etat + 1));
    return fin > debut ? fin - debut : 0;
}

} // namespace

uint32_t CoursSuivantAPlacer()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return 0;
    XiPositionGuard garde(c);
    return ChercherCoursAPlacer() ? XiNumeroCourant(c) : 0;
}


namespace {

// The counts by state and the extracted totals, the thresholds untouched.
void CompterCoursCalcul(TCompteursCalcul& k)
{
    TCours* c = TableCoursCourante();
    k.Tous.fill(0);
    k.Extraits.fill(0);
    if (c) {
        XiPositionGuard garde(c);
        for (uint8_t parente : {ParenteCours::Simple, ParenteCours::Pere})
            for (uint8_t e = 0; e <= EtatCours::NonPlace; ++e) {
                const uint32_t extraits = Bloc(c, parente, true, e);
                k.Extraits[e] += extraits;
                k.Tous[e] += extraits + Bloc(c, parente, false, e);
            }
    }
    k.TotalExtraits = 0;
    for (uint32_t n : k.Extraits)
        k.TotalExtraits += n;
    k.ResteExtraits = k.Extraits[EtatCours::NonPlace];
}

} // namespace

void MettreAJourCompteursCalcul(TCompteursCalcul& k, bool initialiser)
{
    CompterCoursCalcul(k);
    if (initialiser) {
        k.Seuil1 = std::max<uint32_t>(k.ResteExtraits / 2, 50);
        k.Seuil2 = std::max<uint32_t>(k.ResteExtraits / 4, 50);
        if (k.Seuil2 == k.Seuil1)
            k.Seuil2 = 0;
        k.OptimisationDemandee = false;
    } else if (k.ResteExtraits < k.Seuil1) {
        k.OptimisationDemandee = true;
        k.Seuil1 = 0;
    } else if (k.ResteExtraits < k.Seuil2) {
        k.OptimisationDemandee = true;
        k.Seuil2 = 0;
    }
}

bool CoursExtraitsAPlacer(TContextePlacement& contexte)
{
    TCompteursCalcul& k = contexte.Compteurs;
    CompterCoursCalcul(k);
    return k.Extraits[EtatCours::NonPlace] + k.Extraits[EtatCours::EnEchec] > 0;
}

void AfficherAvancementCalcul(const TCompteursCalcul& n)
{
    const CrochetsCalcul& k = CrochetsDuCalcul();
    if (FicheCalculEnCours()) {
        if (k.AfficherCompteurs)
            k.AfficherCompteurs();
        return;
    }
    if (!k.JaugeCoursNonPlaces)
        return;
    k.JaugeCoursNonPlaces(n.TotalExtraits == 0
                              ? 100
                              : int32_t(uint64_t(n.TotalExtraits - n.ResteExtraits) * 100 / n.TotalExtraits));
}

void ReinitialiserEchecs()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const uint32_t n = NombreCours();
    for (uint32_t cours = 1; cours <= n; ++cours) {
        if (!XiLireArticle(c, cours) || !c->DansDomaine || c->Etat != EtatCours::EnEchec)
            continue;
        FixerEtatCoursCourant(EtatCours::NonPlace);
        XiLireArticle(c, cours);
        c->RaisonEchec = 0;
        XiModifier(c);
    }
}

void OublierCoursDeposes()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const uint32_t n = NombreCours();
    for (uint32_t cours = 1; cours <= n; ++cours) {
        if (!XiLireArticle(c, cours) || !c->DansDomaine || c->CoursDeposePar == 0)
            continue;
        c->CoursDeposePar = 0;
        XiModifier(c);
    }
}

void ReplacerAuMeilleurEndroit(TContextePlacement& contexte, bool aussiLesPlaces)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    TEtatCalcul& etat = contexte.Calcul;
    const CrochetsCalcul& k = CrochetsDuCalcul();
    const uint32_t np = NONPLACE();
    MarquerTousLesCoursAReevaluer(contexte.Reevaluation);
    XiPositionGuard garde(c);
    const bool fiche = FicheCalculEnCours();
    if (fiche && k.PhaseOptimisation)
        k.PhaseOptimisation(true);
    uint32_t deplacements = 0;
    bool placeDeplace = false;
    do {
        placeDeplace = false;
        const uint32_t n = NombreCours();
        for (uint32_t cours = 1; cours <= n; ++cours) {
            if (cours % 10 == 0) {
                Pomper();
                if (etat.DemandeArretCalcul) {
                    if (!Oui("WinCalcuInterromprePhaseOptim"))
                        etat.DemandeArretCalcul = false;
                    else
                        break;
                }
            }
            if (!XiLireArticle(c, cours))
                continue;
            if (!(c->EstExtrait || (EstPlacePlacementAutomatique(c->Etat) && aussiLesPlaces)) || !c->DansDomaine ||
                c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils)
                continue;
            if (c->Etat != EtatCours::EnEchec && (c->Etat == EtatCours::Impose || deplacements >= 50))
                continue;
            if (!contexte.Reevaluation.Cours.Contient(cours))
                continue;
            EvaluerPlacesCours(contexte, cours, ModeEvaluationCours::Normal, false,
                               SemainesEffectivesCalcul(cours, SemainesPeriodeActive(), true), {});
            XiLireArticle(c, cours);
            if (c->MeilleurePlace >= np || (c->MeilleurePlace == c->Place && c->MeilleureSemaine == c->Periode))
                continue;
            if (EstPlacePlacementAutomatique(c->Etat) && !c->Fractionnable &&
                !((c->DomainePotentiel & SemainesDeCalcul()) - c->DomaineMeilleurePlace).EstVide())
                continue;
            placeDeplace = c->Etat != EtatCours::EnEchec;
            const uint8_t nouvelEtat =
                c->Etat == EtatCours::EnEchec || c->Etat == EtatCours::NonPlace ? EtatCours::Pose : c->Etat;
            const bool extrait = c->EstExtrait;
            PlacerCours(contexte, cours, nouvelEtat, true, c->MeilleurePlace, c->MeilleureSemaine, c->DomaineMeilleurePlace,
                               true);
            ++deplacements;
            if (!extrait)
                InvaliderDureesCours();
        }
    } while (!etat.DemandeArretCalcul && placeDeplace);
    etat.DemandeArretCalcul = false;
    if (fiche && k.PhaseOptimisation)
        k.PhaseOptimisation(false);
}

namespace {

void DeroulerPlacementAutomatique(TContextePlacement& contexte, bool avecAffichage)
{
    TCours* c = TableCoursCourante();
    auto& jeu = contexte.JeuNormal;
    if (!c || !jeu || !contexte.Valeurs)
        return;
    TEtatCalcul& etat = contexte.Calcul;
    TCompteursCalcul& compteurs = contexte.Compteurs;
    TListeReevaluation& liste = contexte.Reevaluation;

    // The end step, also after an exception: calculation mode left, the list's filter put back, the
    // teachers and rooms to update, the absences applied again.
    struct Fin {
        TContextePlacement& Contexte;
        TEtatCalcul& Etat;
        TJeuDeContraintesCours& Jeu;
        TListeReevaluation& Liste;
        std::function<void(TContextePlacementDeplacements& contexte, uint32_t cours)> Filtre;
        bool Journal = false;
        bool EnCours = false;
        bool Assouplissement = false;
        ~Fin()
        {
            if (auto& jeu = Contexte.Assouplissements)
                jeu->Actif = Assouplissement;
            Contexte.CoursAReplacer.Vider();
            TerminerJournalCoursDeplaces(Contexte, Journal);
            for (uint8_t genre : {GenreRessource::Professeur, GenreRessource::Salle}) {
                void* table = TableDeGenreRessource(genre);
                const uint32_t n = table ? XiNombreArticles(table) : 0;
                for (uint32_t r = 1; r <= n; ++r)
                    MarquerRessourceAMettreAJour(genre, r);
            }
            if (const auto& absences = CrochetsDuCalcul().AppliquerToutesLesAbsences)
                absences();
            Jeu.ModeCalcul(false);
            Liste.Evaluer = std::move(Filtre);
            Etat.CollecteCoursAReplacer = false;
            Etat.EnCours = EnCours;
        }
    } fin{contexte, etat, *jeu, liste, liste.Evaluer, false, etat.EnCours,
          contexte.Assouplissements && contexte.Assouplissements->Actif};
    // The run respects every constraint; the relaxation switch comes back at its end.
    if (auto& assouplissements = contexte.Assouplissements)
        assouplissements->Actif = false;

    // 1, 2.
    etat.CalculInterrompu = false;
    etat.EnCours = true;
    ++etat.NumeroCalcul;
    fin.Journal = DebuterJournalCoursDeplaces(contexte);
    jeu->ModeCalcul(true);
    jeu->PreparerCoursComplexes(SemainesPeriodeActive());
    // Placing a course changes none of what the figures of an evaluation read: kept for the run (gone before
    // the absences are applied at its end).
    TGardeFiguresEvaluation gardeFigures(contexte);
    contexte.CoursAReplacer.Vider();
    // 3.
    OublierCoursDeposes();
    if (!etat.ArretSurPremierEchec)
        ReinitialiserEchecs();
    MarquerTousLesCoursAReevaluer(liste);
    // The failures counted for the solver, whose levels start again.
    PreparerResolution(contexte, false);
    if (TNiveauDeResolutionOptimisation* niveau = contexte.Niveaux.get())
        niveau->ToutReinitialiser();
    // 4.
    uint32_t tour = 0;
    MettreAJourCompteursCalcul(compteurs, true);
    if (avecAffichage)
        AfficherAvancementCalcul(compteurs);
    // 5.
    liste.Evaluer = EvaluerPendantCalcul;
    TraiterListeReevaluation(contexte, etat, liste, avecAffichage);
    uint32_t periode = PeriodeRafraichissement();

    bool arretApresEchec = false;
    bool finale = false;
    for (;;) {
        Pomper();
        if (etat.DemandeArretCalcul) {
            if (Oui("WinCalcuVVInterromprePlacementAutomatique")) {
                etat.CalculInterrompu = true;
                const auto& effacer = CrochetsDuCalcul().EffacerTempsRestant;
                if (etat.MultiCalcul && effacer)
                    effacer();
            }
            etat.DemandeArretCalcul = false;
        }
        if (etat.CalculInterrompu || arretApresEchec)
            break;
        if (tour == periode) {
            TraiterListeReevaluation(contexte, etat, liste, avecAffichage);
            periode = PeriodeRafraichissement();
            tour = 0;
        } else {
            ++tour;
        }
        if (compteurs.OptimisationDemandee) {
            contexte.CoursAReplacer.Vider();
            MarquerTousLesCoursAReevaluer(liste);
            etat.CollecteCoursAReplacer = true;
            TraiterListeReevaluation(contexte, etat, liste, avecAffichage);
            etat.CollecteCoursAReplacer = false;
            if (!contexte.CoursAReplacer.EstVide() && !etat.CalculInterrompu)
                ReplacerCoursAReplacer(contexte);
            compteurs.OptimisationDemandee = false;
        }
        if (!etat.CalculInterrompu) {
            XiPositionGuard garde(c);
            if (!ChercherCoursAPlacer()) {
                finale = true;
                break;
            }
            const uint32_t cours = XiNumeroCourant(c);
            XiLireArticle(c, cours);
            PlacerOuEchouer(contexte, cours, arretApresEchec);
        }
        MettreAJourCompteursCalcul(compteurs, false);
        if (avecAffichage)
            AfficherAvancementCalcul(compteurs);
    }
    if (finale) {
        ReplacerAuMeilleurEndroit(contexte, etat.PasseFinaleAussiLesPlaces);
        MettreAJourCompteursCalcul(compteurs, false);
        if (avecAffichage)
            AfficherAvancementCalcul(compteurs);
    }
    // The failures of the run taken up together once its places are final, as the solver window takes them
    // after a run, counted as it counts them.
    if (finale && ResolutionIntegreePossible(etat) && compteurs.Extraits[EtatCours::EnEchec] > 0) {
        PreparerResolution(contexte, false);
        if (TNiveauDeResolutionOptimisation* niveau = contexte.Niveaux.get())
            niveau->Reinitialiser(3);
        ResoudreDansLeCalcul(contexte, 0);
        MettreAJourCompteursCalcul(compteurs, false);
        if (avecAffichage)
            AfficherAvancementCalcul(compteurs);
    }
}

} // namespace

void PlacementAutomatique(TContextePlacement& contexte, bool avecAffichage)
{
    DeroulerPlacementAutomatique(contexte, avecAffichage);
    // The statistics its failure solvings left, once the absences are applied again.
    if (std::exchange(contexte.Calcul.StatistiquesAReprendre, false))
        RecalculerStatistiquesSansAffichage(contexte);
}

TBilanPlacement LancerPlacementAutomatique(TContextePlacement& contexte)
{
    TBilanPlacement bilan;
    if (!TableCoursCourante())
        return bilan;
    {
        ToutesLesTablesGuard tables;
        DeroulerPlacementAutomatique(contexte, true);
        // Every run of the dialog ends with the statistics, whatever its solvings left: computed once.
        contexte.Calcul.StatistiquesAReprendre = false;
        RecalculerStatistiques(contexte);
    }
    const TCompteursCalcul& k = contexte.Compteurs;
    bilan.Extraits = k.TotalExtraits;
    bilan.Places = k.Extraits[EtatCours::Impose] + k.Extraits[EtatCours::ToujoursPose] + k.Extraits[EtatCours::Pose];
    bilan.NonPlaces = k.Extraits[EtatCours::EnEchec] + k.Extraits[EtatCours::NonPlace];
    return bilan;
}

int32_t ReglerCritereCoursImpair(int32_t poids)
{
    if (poids != 0 && poids != -70)
        return poids;
    TCours* c = TableCoursCourante();
    if (!c)
        return poids;
    const uint32_t parHeure = uint32_t(std::max(InfosBase().NombrePlacesParHeure, 1));
    XiPositionGuard garde(c);
    uint32_t total = 0, impairs = 0;
    const uint32_t n = NombreCours();
    for (uint32_t cours = 1; cours <= n; ++cours) {
        if (!XiLireArticle(c, cours) || c->StatutCours != StatutCours::Enseignement ||
            c->Parente == ParenteCours::Fils)
            continue;
        ++total;
        if (c->Duree % parHeure != 0)
            ++impairs;
    }
    if (total == 0)
        return poids;
    return uint64_t(impairs) * 100 < uint64_t(total) * 10 ? -70 : 0;
}

void AjusterPoidsCoursImpairs(const TContextePlacement& contexte)
{
    if (contexte.CritereCoursImpairManuel)
        return;
    int32_t& poids = InfosBase().CriteresPlacement[9];
    if (poids != 0 && poids != -70)
        return;
    poids = ReglerCritereCoursImpair(poids);
    if (const auto& multi = CrochetsDuCalcul().CritereCoursImpairMultiCalcul)
        multi(-poids);
}

void ReevaluerApresChangementQuinzaine(TContextePlacement& contexte)
{
    if (NumeroBaseCourante == 0)
        RecalculerDemiPension(false);
    MarquerToutesLesRessourcesAMettreAJour();
    MarquerTousLesCoursAReevaluer(contexte.Reevaluation);
}

bool CoursPeutEtrePlace(TContextePlacement& contexte, uint32_t cours, int32_t place)
{
    TCours* c = TableCoursCourante();
    if (!c || place < 0)
        return false;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return false;
    const uint32_t p = uint32_t(place);
    const uint32_t ppj = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    if (p >= NONPLACE() || p % ppj + c->Duree > ppj)
        return false;
    // With the main base's constraint set, the place must be open over the course's weeks.
    auto& valeurs = contexte.Valeurs;
    auto& jeu = contexte.JeuNormal;
    if (NumeroBaseCourante != 0 || !jeu || !valeurs || c->StatutCours != StatutCours::Enseignement ||
        c->Parente == ParenteCours::Fils)
        return true;
    const S semaines = c->DomaineCours.EstVide() ? c->DomainePotentiel : c->DomaineCours;
    // The record just read is handed down: the evaluation does not read it again at its entry.
    if (!EvaluerPlacesCoursLu(contexte, TVueCours(*c, cours), 1, false, semaines, {}))
        return true;
    return p < valeurs->NombrePlaces() &&
           valeurs->SemainesPossibles(MotSemaines(semaines & InfosBase().SemainesAnnee), p);
}

void InscrirePlacementAutomatique(TContextePlacement& contexte)
{
    VOK_UNITE_INSCRITE();
    contexte.Calcul = TEtatCalcul{};
    contexte.Choix = TChoixResoluteur{};
    contexte.Compteurs = TCompteursCalcul{};
    contexte.CritereCoursImpairManuel = false;
    CrochetsFusion& fusion = CrochetsDeLaFusion();
    // The hooks of the lower layers reach the open base's context.
    fusion.PeutEtrePlace = [](uint32_t cours, int32_t place) { return CoursPeutEtrePlace(ContextePlacement(), cours, place); };
    fusion.TropDeCombinaisons = [](uint32_t cours) {
        TCours* c = TableCoursCourante();
        if (!c)
            return false;
        XiPositionGuard garde(c);
        return XiLireArticle(c, cours) && TropDeCombinaisonsCoursVolatils();
    };
    fusion.ReevaluerCoursComplexe = [](uint32_t cours) {
        TCours* c = TableCoursCourante();
        if (!c)
            return;
        // The context is the main base's, set up for the grid it had when read: a base merged into another
        // slot, or converted to another grid, is evaluated when it is opened and set up again.
        TContextePlacement* contexte = ContextePlacementOuvert();
        if (NumeroBaseCourante != 0 || contexte == nullptr || !contexte->Valeurs ||
            contexte->Valeurs->NombrePlaces() != NONPLACE())
            return;
        XiPositionGuard garde(c);
        if (XiLireArticle(c, cours))
            ReevaluerCours(*contexte, cours);
    };
    CrochetsDesTextesCours().ReevaluerCoursMarque = EvaluerSiEnAttente;
    const auto apresQuinzaines = [] { ReevaluerApresChangementQuinzaine(ContextePlacement()); };
    EtapesDuChargement().ReevaluerApresChangementQuinzaines = apresQuinzaines;
    CrochetsDesQuinzaines().ReevaluerApresChangementQuinzaine = apresQuinzaines;
}
