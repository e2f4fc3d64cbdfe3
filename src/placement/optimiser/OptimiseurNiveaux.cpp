#include "placement/optimiser/OptimiseurNiveaux.h"
#include "model/courses/LectureCours.h"
#include "placement/solver/ContextePlacement.h"

#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "model/records/Cours.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/courses/WinCompactageCours.h"
#include "placement/model/Assouplissements.h"
#include "placement/solver/BornesRecherche.h"
#include "placement/solver/CadresRecherche.h"
#include "placement/model/Contraintes.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/moves/PlacementCours.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/solver/ResolutionEchecs.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/WinCoursVolatils.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/solver/WinOptim.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

using S = TypeDomaineHebdomadaire;

void SauverPlacementCours(TContextePlacement& x, uint32_t cours) { NoterCours(x, cours); }

void SauverPlacementListe(TContextePlacement& x, const std::vector<uint32_t>& liste) { NoterListe(x, liste); }

bool RestaurerPlacementCours(TContextePlacement& x, uint32_t cours) { return RestaurerCours(x, cours); }

namespace {

using recherche::AjouterTrie;
using recherche::EstPlace;
using recherche::TListesBorne;
using recherche::TRemiseEnListe;

// The display genre of the courses' lists.
constexpr uint8_t GenreAffichageCours = 7;

uint32_t PlacesParJourOptimiseurNiveaux() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }

// The weeks of a week type within the weeks: 0 weeks A, 1 weeks B, 2 every week of the year.
S SemainesDeType(uint8_t periode, const S& semaines)
{
    const TypeInfosBase& infos = InfosBase();
    return semaines & (periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
                       : periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                                           : infos.SemainesAnnee);
}

bool Arret(TContextePlacement& x, IMinimiseur& m)
{
    TEtatOptimiseur& etat = x.Optimiseur;
    if (!etat.Arret && m.Suivi() && m.Suivi()->ArretDemande())
        etat.Arret = true;
    return etat.Arret;
}

// What one call of the search uses, kept from one call to the next at the same depth, so that a warm
// recursion allocates nothing.
struct TCadre {
    std::unique_ptr<TValeursPlaces> Copie;
    std::unique_ptr<TValeursPlaces> ALaPlace;
    std::optional<TRecherchePlace> Carte;
    std::vector<uint32_t> Genants;
    // The walk of the course's cousins, kept across the places of its second phase.
    TCousinsGardes Cousins;
    std::vector<uint32_t> EchecsGenants;
    std::vector<uint8_t> Essayees; // the places the first phase tried, per week type
    std::string Textes[2];
    // With relaxation by day, the courses that failed to move on each day of the week, for this call.
    std::array<std::vector<uint32_t>, 7> EchecsJour;
};

void Retirer(std::vector<uint32_t>& v, uint32_t x) { v.erase(std::remove(v.begin(), v.end(), x), v.end()); }

bool PereVolatil(const TCours& c) { return c.Parente == ParenteCours::Pere && c.CoursFilsVolatiles; }

// Whether a course of the list is a father with volatile sons (the table's position kept).
bool AvecPereVolatil(const std::vector<uint32_t>& cours)
{
    for (uint32_t k : cours)
        if (TCours c{}; LireCours(k, c) && PereVolatil(c))
            return true;
    return false;
}

// An exception thrown through a search (a client's or the window's) puts back the courses it had taken
// off, as a failure would: each call its own, the run its course.
struct TRemiseSurException {
    TContextePlacement& Contexte;
    const std::vector<uint32_t>& Cours;
    S Semaines;
    int Exceptions = std::uncaught_exceptions();
    ~TRemiseSurException()
    {
        if (std::uncaught_exceptions() <= Exceptions)
            return;
        try {
            DeposerCoursGenants(Contexte, Cours, Semaines);
            RestaurerListe(Contexte, Cours);
            for (uint32_t g : Cours)
                RetirerDeListeTriee(g, Contexte.Resolution.CoursDeplaces);
        } catch (...) {
            // Already unwinding: the first exception is the one to report.
        }
    }
};

uint32_t BorneOptimiseurNiveaux(TContextePlacement& x, IMinimiseur& m, uint32_t bloquant, uint32_t place, uint32_t niveau, uint8_t& periode)
{
    TCours* c = TableCoursCourante();
    XiPositionGuard garde(c);
    const TNoteDeplacement* note = x.Journal.get() ? x.Journal.get()->Chercher(bloquant) : nullptr;
    if (!note || !XiLireArticle(c, bloquant) || note->Place >= NONPLACE())
        return place;
    periode = note->Periode;
    const uint32_t duree = std::max(c->Duree, 1u);
    if (!x.Choix.MethodeAvancee || place >= note->Place)
        return note->Place + duree - 1;
    // Extended search: whether the blocking course finds a place of its own before its saved one.
    TEtatRecherche& etat = x.Recherche;
    const uint32_t decalage = place % PlacesParJourOptimiseurNiveaux();
    const uint32_t sauvegarde[3] = {etat.PremierePlacePlage, etat.DernierePlacePlage, etat.FinPlaceTrouvee};
    etat.PremierePlacePlage = decalage < duree - 1 ? place - decalage : place - duree + 1;
    etat.DernierePlacePlage = note->Place - 1;
    etat.FinPlaceTrouvee = place;
    TCadreEnCours<TListesBorne> listes;
    listes->Liste.assign(1, bloquant);
    listes->Echecs.clear();
    uint32_t autre = 0;
    const S semaines = note->Semaines;
    const bool trouve = RechercherDeplacement(x, m, niveau + 1, listes->Liste, listes->Echecs, autre, semaines, true);
    const uint32_t fin = trouve ? etat.FinPlaceTrouvee : place;
    etat.PremierePlacePlage = sauvegarde[0];
    etat.DernierePlacePlage = sauvegarde[1];
    etat.FinPlaceTrouvee = sauvegarde[2];
    return fin;
}

} // namespace

uint32_t BorneRecherche(TContextePlacement& x, IMinimiseur& minimiseur, uint32_t bloquant, uint32_t place, uint32_t niveau)
{
    uint8_t periode = 0;
    return BorneOptimiseurNiveaux(x, minimiseur, bloquant, place, niveau, periode);
}

bool RechercherDeplacement(TContextePlacement& x, IMinimiseur& m, uint32_t niveau, std::vector<uint32_t>& liste, std::vector<uint32_t>& echecs,
                           uint32_t& bloquant, const S& semainesDonnees, bool chaine)
{
    // 1.
    bloquant = 0;
    if (Arret(x, m))
        return false;
    if (liste.empty())
        return true;
    TCours* c = TableCoursCourante();
    auto& jeu = x.JeuNormal;
    TValeursPlaces* courantes = x.Valeurs.get();
    TNiveauDeResolutionOptimisation* niveaux = x.Niveaux.get();
    if (!c || !jeu || !courantes || !niveaux || !x.Journal.get())
        return false;

    // 2.
    const uint32_t cours = liste.back();
    liste.pop_back();
    TRemiseEnListe remise{liste, cours};
    TEtatOptimiseur& optimiseur = x.Optimiseur;
    if (niveaux->Niveau() == niveau)
        optimiseur.AmeliorationPossible = true;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, cours))
        return false;
    const TNoteDeplacement* note = x.Journal.get()->Chercher(cours);
    const uint32_t np = NONPLACE();
    const uint32_t anciennePlace = note ? note->Place : np;
    const uint8_t anciennePeriode = note ? note->Periode : c->Periode;
    const uint8_t etatAPoser = note && EstPlace(note->Etat) ? note->Etat : EtatCours::Pose;
    const uint8_t etatDepose = note && note->Etat == EtatCours::EnEchec ? EtatCours::EnEchec : EtatCours::NonPlace;

    // 3.
    const S semaines = SemainesEffectivesCalcul(cours, semainesDonnees, !x.Resolution.DeplacerCoursFixes);
    if (semaines.EstVide())
        return false;
    const bool chaqueSemaine = c->Periode == PeriodeCours::SemaineAB;
    // Each week type is tried over the course's own weeks of that type.
    const S potentiel = c->DomainePotentiel;
    const uint8_t periodes[2] = {chaqueSemaine ? PeriodeCours::SemaineAB : PeriodeCours::SemaineA,
                                 PeriodeCours::SemaineB};
    const int nombrePeriodes = chaqueSemaine ? 1 : 2;
    const uint32_t placesSemaine = std::min(courantes->NombrePlaces(), np);
    if (placesSemaine == 0)
        return false;
    const TEtatRecherche& recherche = x.Recherche;
    const uint32_t premiere = chaine ? recherche.PremierePlacePlage : 0;
    const uint32_t derniere = chaine ? std::min(recherche.DernierePlacePlage, placesSemaine - 1) : placesSemaine - 1;
    const uint32_t duree = std::max(c->Duree, 1u);
    const uint32_t ppj = PlacesParJourOptimiseurNiveaux();
    const bool fractionnable = c->Fractionnable && jeu->EnModeCalcul;
    TPeriodesCalendrier calendrier;
    calendrier.Charger(c->Calendrier);
    const TypeDiagnostics ignores = TypeDiagnostics::DeMot(InfosBase().OptionsSolveur);
    EvaluerPlacesCours(x, cours, ModeEvaluationCours::Normal, false, semaines, ignores);
    XiLireArticle(c, cours);

    TCadreEnCours<TCadre> cadre;
    const bool volatil = c->Parente == ParenteCours::Pere && c->CoursFilsVolatiles;
    if (volatil) {
        cadre->Textes[0] = x.Arrangements.Textes[0];
        cadre->Textes[1] = x.Arrangements.Textes[1];
    }
    // A father with volatile sons takes, at each place tried, the piece of the sessions text of the type.
    auto donnerArrangement = [&](uint32_t place, uint8_t periode) {
        if (!volatil)
            return;
        const std::string& texte = cadre->Textes[periode == PeriodeCours::SemaineB ? 1 : 0];
        const size_t n = texte.size() / placesSemaine;
        if (n > 0 && texte.size() >= (size_t(place) + 1) * n)
            DonnerArrangementPlace(x, cours, texte.substr(size_t(place) * n, n), place, periode);
    };
    auto prisesA = [&](const TValeursPlaces& valeurs, uint32_t p, uint64_t mot, const S& semainesPeriode) {
        const S prises = DomaineDeMot(valeurs.ChoisirSemaines(p, mot, fractionnable, calendrier, !chaqueSemaine));
        return prises.EstVide() ? semainesPeriode : prises;
    };

    // 4. First phase: the course alone at a better place.
    const bool premierePhase = c->MeilleurePlace < np;
    if (premierePhase) {
        PreparerValeurs(cadre->Copie, *courantes);
        cadre->Copie->Copier(*courantes);
        const TValeursPlaces& copie = *cadre->Copie;
        const uint32_t meilleurePlace = c->MeilleurePlace;
        const uint8_t meilleureSemaine = c->MeilleureSemaine;
        const S meilleuresSemaines = c->DomaineMeilleurePlace;
        if (!chaine) {
            donnerArrangement(meilleurePlace, meilleureSemaine);
            if (PoserCours(x, cours, etatAPoser, meilleurePlace, meilleureSemaine, meilleuresSemaines) &&
                m.EstAmelioration()) {
                uint32_t b = 0;
                if (RechercherDeplacement(x, m, niveau, liste, echecs, b, semainesDonnees, false))
                    return true;
                bloquant = b;
            }
            XiLireArticle(c, cours);
            DeposerCours(x, cours, EtatCours::NonPlace, semaines);
        }
        bool solution = false;
        uint32_t placeSolution = 0;
        std::vector<uint8_t>& essayees = cadre->Essayees;
        for (int ip = 0; ip < nombrePeriodes && !solution; ++ip) {
            const uint8_t periode = periodes[ip];
            const S semainesPeriode = SemainesDeType(periode, semaines) & potentiel;
            const uint64_t mot = MotSemaines(semainesPeriode);
            if (mot == 0)
                continue;
            essayees.assign(placesSemaine, 0);
            int32_t index = -1;
            uint32_t p = 0;
            while (!solution && m.PlageSuivanteEntre(index, p, premiere, derniere)) {
                if (p >= placesSemaine || essayees[p] || p % ppj + duree > ppj || !copie.SemainesPossibles(mot, p))
                    continue;
                essayees[p] = 1;
                if (!chaine && p == meilleurePlace && (chaqueSemaine || periode == meilleureSemaine))
                    continue;
                if (p == anciennePlace && (chaqueSemaine || periode == anciennePeriode))
                    continue;
                if (Arret(x, m))
                    return false;
                donnerArrangement(p, periode);
                XiLireArticle(c, cours);
                if (PoserCours(x, cours, etatAPoser, p, periode, prisesA(copie, p, mot, semainesPeriode)) &&
                    m.EstAmelioration()) {
                    uint32_t b = 0;
                    if (RechercherDeplacement(x, m, niveau, liste, echecs, b, semainesDonnees, false)) {
                        Retirer(echecs, cours);
                        solution = true;
                        placeSolution = p;
                        break;
                    }
                    bloquant = b;
                }
                XiLireArticle(c, cours);
                DeposerCours(x, cours, EtatCours::NonPlace, semaines);
            }
        }
        if (!solution || chaine) {
            XiLireArticle(c, cours);
            DeposerCours(x, cours, etatDepose, semaines);
        }
        if (solution) {
            if (chaine)
                x.Recherche.FinPlaceTrouvee = placeSolution + duree - 1;
            return true;
        }
    }

    // 5. Second phase: the courses in the way moved one level deeper.
    if (niveaux->Niveau() == niveau) {
        AjouterTrie(echecs, cours);
        return false;
    }
    const bool etendue = x.Choix.MethodeAvancee;
    const uint32_t budget = etendue ? (niveau == 1 ? 3 : 2) : (niveau == 1 ? 2 : 1);
    // The relaxation use: 0 none, 1 by place, 2 by day (with a list of failed courses per day).
    const uint8_t usage = x.Choix.NiveauMethodeAvancee;
    // By day, room for every course in each day's list (a course goes in once): no later call at this
    // height grows them.
    const size_t nombreCours = usage == 2 ? XiNombreArticles(c) : 0;
    for (std::vector<uint32_t>& jour : cadre->EchecsJour) {
        jour.clear();
        jour.reserve(nombreCours);
    }
    cadre->Carte.emplace(x, ppj, cours, semaines, uint32_t(std::max(InfosBase().NombreJours, 0)));
    TRecherchePlace& carte = *cadre->Carte;
    PreparerValeurs(cadre->ALaPlace, *courantes);
    TListeCardinaux& deplaces = x.Resolution.CoursDeplaces;
    std::vector<uint32_t>& genants = cadre->Genants;
    cadre->Cousins.Oublier();
    bool resultat = false;
    uint32_t placeSolution = 0;

    // 6.
    for (int ip = 0; ip < nombrePeriodes && !resultat; ++ip) {
        const uint8_t periode = periodes[ip];
        const S semainesPeriode = SemainesDeType(periode, semaines) & potentiel;
        const uint64_t mot = MotSemaines(semainesPeriode);
        if (mot == 0)
            continue;
        int32_t index = -1;
        uint32_t p = 0;
        while (!resultat && m.PlageSuivanteEntre(index, p, premiere, derniere)) {
            if (p >= placesSemaine)
                continue;
            const uint32_t jour = p / ppj, creneau = p % ppj;
            // 6.1.
            if (creneau + duree > ppj || carte.EstExclue(semainesPeriode, jour, creneau) ||
                (premierePhase && cadre->Copie->SemainesPossibles(mot, p)) ||
                (p == anciennePlace && (chaqueSemaine || periode == anciennePeriode))) {
                carte.Exclure(semainesPeriode, jour, true, creneau);
                continue;
            }
            // 6.2.
            if (Arret(x, m))
                return false;
            // 6.3. Nothing in the way leaves the place as the evaluation found it, unless accomplices may
            // free it.
            XiLireArticle(c, cours);
            if (ChercherCoursGenantsALaPlace(x, genants, carte, cours, p, periode, semainesPeriode, duree, budget, 0,
                                             &cadre->Cousins) ||
                AvecPereVolatil(genants)) {
                carte.Exclure(semainesPeriode, jour, true, creneau);
                continue;
            }
            const uint8_t assouplissement = genants.size() >= budget ? 0 : usage;
            if (genants.empty() && assouplissement == 0) {
                carte.Exclure(semainesPeriode, jour, true, creneau);
                continue;
            }
            std::vector<uint32_t>& echecsJour = cadre->EchecsJour[std::min<uint32_t>(jour, 6)];
            // 6.4.
            SauverPlacementListe(x, genants);
            {
                XiPositionGuard gardeGenants(c);
                for (uint32_t g : genants)
                    if (XiLireArticle(c, g)) {
                        DeposerCours(x, g, EtatCours::NonPlace, semaines);
                        AjouterDansListeTrieeSansDoublon(g, deplaces);
                    }
            }
            TRemiseSurException remiseGenants{x, genants, semaines};
            XiLireArticle(c, cours);
            // 6.5.
            TValeursPlaces& valeurs = *cadre->ALaPlace;
            jeu->CalculerValeursALaPlace(cours, semainesPeriode, p, false, ignores, valeurs);
            XiLireArticle(c, cours);
            // 6.6. The accomplices join the courses in the way, and the course is evaluated again.
            if (!valeurs.SemainesPossibles(mot, p) &&
                AjouterComplices(x, genants, cours, p, periode, semainesPeriode, semaines, budget, assouplissement,
                                 echecsJour, ignores, carte)) {
                jeu->CalculerValeursALaPlace(cours, semainesPeriode, p, false, ignores, valeurs);
                XiLireArticle(c, cours);
            }
            // 6.7. An accomplice that is a father with volatile sons stays where it is.
            bool trouvee = false;
            uint32_t bloquantGenants = 0;
            if (valeurs.SemainesPossibles(mot, p) && !AvecPereVolatil(genants)) {
                const S prises = prisesA(valeurs, p, mot, semainesPeriode);
                donnerArrangement(p, periode);
                if (PoserCours(x, cours, etatAPoser, p, periode, prises)) {
                    cadre->EchecsGenants.clear();
                    uint32_t b2 = 0;
                    const bool premier =
                        RechercherDeplacement(x, m, niveau + 1, genants, cadre->EchecsGenants, bloquantGenants, prises,
                                              false);
                    const bool second =
                        premier && RechercherDeplacement(x, m, niveau, liste, echecs, b2, semainesDonnees, false);
                    if (premier && second) {
                        trouvee = true;
                        if (!chaine)
                            return true;
                    } else if (premier) {
                        bloquant = b2;
                    } else if (usage == 2) {
                        // Each course once (only membership is read): the list stays within the courses.
                        for (uint32_t g : cadre->EchecsGenants)
                            if (std::find(echecsJour.begin(), echecsJour.end(), g) == echecsJour.end())
                                echecsJour.push_back(g);
                    }
                    XiLireArticle(c, cours);
                }
                if (!trouvee || chaine) {
                    DeposerCours(x, cours, etatDepose, semaines);
                    if (!trouvee)
                        AjouterTrie(echecs, cours);
                }
            }
            // 6.8.
            DeposerCoursGenants(x, genants, semaines);
            uint32_t finSaut = p;
            uint8_t periodeSaut = periode;
            if (!chaine && !trouvee && bloquantGenants != 0) {
                if (x.NiveauTrace > 0) {
                    char texte[96];
                    std::snprintf(texte, sizeof texte, "%d --> Recherche limite à sauter sur echec %d", int(cours),
                                  int(bloquantGenants));
                    TracerPlacement(x.NiveauTrace, texte);
                }
                finSaut = BorneOptimiseurNiveaux(x, m, bloquantGenants, p, niveau, periodeSaut);
            }
            RestaurerListe(x, genants);
            for (uint32_t g : genants)
                RetirerDeListeTriee(g, deplaces);
            XiLireArticle(c, cours);
            if (trouvee) {
                resultat = true;
                placeSolution = p;
            } else {
                const S semainesSaut = SemainesDeType(
                    periodeSaut == PeriodeCours::SemaineQ || chaqueSemaine ? periode : periodeSaut, semaines);
                for (uint32_t q = p; q <= std::max(finSaut, p) && q < placesSemaine; ++q)
                    carte.Exclure(semainesSaut, q / ppj, true, q % ppj);
                carte.Exclure(semainesPeriode, jour, true, creneau);
            }
        }
    }

    // 7.
    if (resultat && chaine)
        x.Recherche.FinPlaceTrouvee = placeSolution + duree - 1;
    if (!resultat && bloquant == 0)
        bloquant = cours;
    return resultat;
}

namespace {

// The frames a pass at the level can stack: the course tried, then at each level below the pass's the
// courses in the way of one course (at most the budget), each holding its frame while the next is moved.
size_t HauteurRecherche(const TContextePlacement& x, uint32_t niveau)
{
    const bool etendue = x.Choix.MethodeAvancee;
    const size_t premier = etendue ? 3 : 2, suivants = etendue ? 2 : 1;
    return niveau <= 1 ? 1 : 1 + premier + size_t(niveau - 2) * suivants;
}

// The levels whose frames a run makes at its start: each level costs several times the one before, so
// a run seldom passes level 4; a pass beyond makes the frames it adds as it starts.
constexpr uint32_t NiveauxPrepares = 6;

// The frames of every height a pass at the level reaches, with their tables and lists at the base's
// bounds, so that no course tried allocates them.
void PreparerCadres(TContextePlacement& x, uint32_t niveau, const TBornesRecherche& bornes)
{
    const TValeursPlaces* courantes = x.Valeurs.get();
    const bool parJour = x.Choix.NiveauMethodeAvancee == 2;
    const size_t hauteur = HauteurRecherche(x, niveau);
    TCadreEnCours<TCadre>::Preparer(hauteur, [&](TCadre& cadre) {
        if (courantes) {
            PreparerValeurs(cadre.Copie, *courantes);
            PreparerValeurs(cadre.ALaPlace, *courantes);
            cadre.Essayees.reserve(courantes->NombrePlaces());
        }
        cadre.Genants.reserve(bornes.Cours);
        cadre.Cousins.Reserver(bornes.Cours, bornes.Analyse.Salles);
        cadre.EchecsGenants.reserve(bornes.Cours);
        if (parJour)
            for (std::vector<uint32_t>& jour : cadre.EchecsJour)
                jour.reserve(bornes.Cours);
    });
    TCadreEnCours<TListesBorne>::Preparer(hauteur, [&](TListesBorne& listes) {
        listes.Liste.reserve(1);
        listes.Echecs.reserve(bornes.Cours);
    });
}

void Progression(IMinimiseur& m, int32_t pourcent, int32_t passe)
{
    if (ISuiviMinimisation* suivi = m.Suivi())
        suivi->Progression(pourcent, passe);
}

// A course the run may move: teaching, not a son, in the period, always placed or placed. A father whose
// sons are volatile stays: placing it arranges its sons without checking what they overlap, and a course
// in their way would be taken off unseen by the search.
bool Mobile(const TCours& c)
{
    return c.StatutCours == StatutCours::Enseignement && c.Parente != ParenteCours::Fils && c.DansDomaine &&
           (c.Etat == EtatCours::ToujoursPose || c.Etat == EtatCours::Pose) && !PereVolatil(c);
}

void BoucleOptimisation(TContextePlacement& x, IMinimiseur& m)
{
    // 1.
    const uint32_t total = m.NombreCoursATraiter();
    TCours* c = TableCoursCourante();
    TNiveauDeResolutionOptimisation* niveaux = x.Niveaux.get();
    if (total == 0 || !c || !niveaux)
        return;
    // 2. Everything below comes back on every exit; the relaxations are off for the run, and placing a course
    // changes none of what the figures of an evaluation read.
    TEtatRecherche& recherche = x.Recherche;
    TPassesEnCours passes(x, ModeRecherche::Optimisation, m.Semaines(),
                          {.SansAssouplissements = true, .GarderFigures = true});
    // The relation lists the moves will walk, kept at once rather than made as the passes reach them.
    GarderRelationsDeTous();
    // 3.
    TEtatOptimiseur& etat = x.Optimiseur;
    etat.Passe = niveaux->Commencer(NiveauOptimiseur, false);
    // The searches' room, made once for the levels a run reaches.
    const TBornesRecherche bornes = BornesRechercheDeLaBase();
    PreparerRecherchesPlaces(x, bornes);
    TRecherchePlace::Reserver(x, bornes.Fils, bornes.RelationsCours);
    PreparerCadres(x, std::max(niveaux->Niveau(), NiveauxPrepares), bornes);
    etat.Passes.clear();
    // Room for the passes of a long run, so that a pass's report does not grow the list.
    etat.Passes.reserve(32);
    etat.AmeliorationPossible = true;
    // 4.
    uint32_t essayes = 1;
    bool premierePasse = true;
    TListeCardinaux& deplaces = x.Resolution.CoursDeplaces;
    TListeCardinaux& echoues = x.Resolution.CoursEnEchec;
    // The lists of a course tried, kept from one course to the next.
    std::vector<uint32_t> liste, essaye, echecs;
    echecs.reserve(bornes.Cours);
    while (!Arret(x, m) && etat.AmeliorationPossible && essayes > 0) {
        const auto debut = std::chrono::steady_clock::now();
        const std::clock_t debutProcesseur = std::clock();
        ++etat.Passe;
        Progression(m, 0, int32_t(etat.Passe));
        // Beyond the levels made at the start, the pass's new heights, before its first course.
        PreparerCadres(x, niveaux->Niveau(), bornes);
        etat.AmeliorationPossible = false;
        uint32_t ameliorations = 0;
        essayes = 0;
        LibererListeCardinaux(echoues);
        int32_t index = 0;
        bool reconstruire = !premierePasse;
        while (!Arret(x, m) && m.CoursSuivant(index, reconstruire, false)) {
            reconstruire = false;
            TraiterMessagesAttente();
            const uint32_t cours = XiNumeroCourant(c);
            if (cours == 0 || !XiLireArticle(c, cours) || !Mobile(*c))
                continue;
            ++essayes;
            // 4.2.1.
            LibererListeCardinaux(deplaces);
            AjouterDansListeTrieeSansDoublon(cours, deplaces);
            liste.assign(1, cours);
            CreerJournal(x);
            SauverPlacementCours(x, cours);
            // 4.2.2.
            const S semaines = SemainesEffectivesCalcul(cours, m.Semaines(), !x.Resolution.DeplacerCoursFixes);
            bool reussi = false;
            essaye.assign(1, cours);
            TRemiseSurException remiseCours{x, essaye, semaines};
            if (!semaines.EstVide()) {
                DeposerCours(x, cours, EtatCours::NonPlace, semaines);
                // 4.2.3.
                echecs.clear();
                uint32_t bloquant = 0;
                reussi = RechercherDeplacement(x, m, 1, liste, echecs, bloquant, semaines, false);
            }
            XiLireArticle(c, cours);
            // 4.2.4.
            if (reussi) {
                m.ActualiserEtat();
                if (const auto& redessiner = CrochetsDuPlacement().RedessinerGrilleCourante)
                    redessiner();
                MarquerBaseModifiee();
                ++ameliorations;
                etat.AmeliorationPossible = true;
            } else {
                RestaurerPlacementCours(x, cours);
                AjouterDansListeTrieeSansDoublon(cours, echoues);
            }
            // 4.2.5, 4.2.6.
            LibererJournal(x);
            if (m.LireDemandeEnregistrement(true)) {
                recherche.SauvegardeDue = true;
                SauvegarderBaseSiDue(x);
            }
            // 4.2.7.
            const int32_t pourcent = int32_t(int64_t(index) * 100 / int64_t(total));
            if (pourcent < 100 && uint32_t(index) <= total)
                Progression(m, pourcent, int32_t(etat.Passe));
        }
        etat.Passes.push_back({niveaux->Niveau(), essayes, ameliorations,
                               std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count(),
                               double(std::clock() - debutProcesseur) / CLOCKS_PER_SEC});
        premierePasse = false;
        // 4.3.
        if (!Arret(x, m) && etat.AmeliorationPossible && essayes > 0 && (ameliorations == 0 || ameliorations < total / 20))
            niveaux->PasseSuivante();
    }
}

} // namespace

bool OptimiserParNiveaux(TContextePlacement& contexte, IMinimiseur& m)
{
    contexte.Optimiseur.Arret = false;
    // Without candidates nothing is set nor touched.
    if (m.NombreCoursATraiter() == 0)
        return true;
    if (!contexte.JeuNormal || !TableCoursCourante() || !contexte.Valeurs)
        return true;
    if (const auto& vider = CrochetsDuPlacement().ViderSelectionGenre)
        vider(GenreAffichageCours);
    // 1, 3.
    TGardeModeCalcul garde(contexte);
    contexte.Resolution.DeplacerCoursFixes = contexte.Recherche.DeplacerFixesResoluteur;
    // 2.
    BoucleOptimisation(contexte, m);
    RecalculerStatistiquesSansAffichage(contexte);
    if (const auto& rafraichir = CrochetsDuDomaineAffichage().RafraichirAffichages)
        rafraichir();
    return true;
}
