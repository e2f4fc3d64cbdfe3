#include "placement/solver/RechercheEjections.h"
#include "framework/base/Crochets.h"

#include "datafile/Xi.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/courses/RelationsCours.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/OccupationRessources.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/ParametresEvaluation.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/moves/EtatCalcul.h"
#include "placement/moves/RecherchePlace.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/CadresRecherche.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/RechercheConflits.h"
#include "placement/solver/CrochetsCalcul.h"
#include "placement/solver/EtatSolveur.h"
#include "placement/solver/ResolutionEchecs.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

using S = TypeDomaineHebdomadaire;

namespace {

using recherche::EstPlace;

// A course as it stood before a move of the search, so that the moves since the best state are undone in
// reverse.
struct TMouvementEjection {
    uint32_t Cours = 0;
    uint32_t Place = 0;
    uint8_t Etat = 0;
    uint8_t Periode = 0;
    S Semaines{};
    std::string Arrangement;
};

// A start that the course could take once its courses in the way are out, and its cost.
struct TDepartEjection {
    uint64_t Cout = 0;
    uint32_t Place = 0;
    uint8_t Periode = 0;
    uint32_t Premier = 0, Nombre = 0; // its courses in the way, a range of the shared list
};

// What the search keeps per course (indexed by record number) and its lists, kept from one search to the
// next so that a warm step allocates nothing.
struct TEspaceEjections {
    std::vector<uint32_t> Poids;
    std::vector<uint32_t> PoseAuPas;   // 1 + the step it was last placed at, 0 never
    std::vector<uint32_t> QuitteAuPas; // 1 + the step it was last ejected at, 0 never
    std::vector<uint32_t> PlaceQuittee;
    std::vector<uint8_t> EtatAPoser;   // a course ejected keeps its placed state wherever it goes
    std::vector<uint32_t> EjectePar;   // the course whose start last ejected it, 0 none
    std::vector<uint32_t> Attente;     // the pool
    std::vector<uint32_t> MeilleureAttente;
    std::vector<TMouvementEjection> Mouvements;
    size_t MouvementsUtilises = 0;
    std::vector<TDepartEjection> Departs;
    std::vector<uint32_t> GenantsDesDeparts;
    std::vector<uint32_t> Genants;
    std::vector<uint32_t> Ejectes;
    std::vector<uint32_t> Suivants;
    // Per day, the lessons of the course's subject in the way of its starts that day (its class's day maximum
    // leaves it no room beside them), and the days where one of them may not move.
    std::vector<std::vector<uint32_t>> LeconsDuJour;
    std::vector<uint8_t> JourFerme;
    std::vector<uint32_t> Lecons;
    std::unique_ptr<TValeursPlaces> ALaPlace;
    std::optional<TRecherchePlace> Carte;
    // The sons' arrangements per place of the course being placed, and of a course ejected and placed at once.
    std::string Textes[2];
    std::string TextesDirects[2];
    TPeriodesCalendrier Calendrier;
};

TEspaceEjections& EspaceEjections(TContextePlacement& contexte)
{
    return contexte.EspaceEjections.Obtenir<TEspaceEjections>();
}

// A start's cost: the courses in its way first, then how often each was ejected (bounded, so that an old
// history does not outweigh a course more in the way).
constexpr uint64_t ParGenant = 4096;
constexpr uint32_t PoidsMax = 1000;

class TRechercheParEjections {
public:
    TRechercheParEjections(TContextePlacement& contexte, const S& semaines, const TOptionsEjections& options)
        : FContexte(contexte), FSemaines(semaines), FOptions(options), FEspace(EspaceEjections(contexte)),
          FAlea{options.Graine * 0x9E3779B97F4A7C15ull | 1}, FC(TableCoursCourante()), FNp(NONPLACE()),
          FPpj(PlacesParJourResolutionEchecs()), FIgnores(TypeDiagnostics::DeMot(InfosBase().OptionsSolveur))
    {
        const uint32_t places = FContexte.Valeurs ? std::min(FContexte.Valeurs->NombrePlaces(), FNp) : 0;
        FFermees.assign(places, 0);
        for (uint32_t p = 0; p < places; ++p)
            FFermees[p] = PlaceDansDemiJourneeFermee(p);
    }

    TBilanEjections Lancer(std::vector<uint32_t>& aPlacer);

private:
    bool Arret();
    TMouvementEjection& NouveauMouvement();
    void Noter(uint32_t cours);
    void Annuler(size_t jusqua);
    bool Pas(uint32_t cours);
    bool Poser(uint32_t cours, uint32_t place, uint8_t periode, const S& prises, const std::string (&textes)[2]);
    bool EssayerDepart(uint32_t cours, const TDepartEjection& depart, const S& semaines, const S& semainesPeriode,
                       uint64_t mot, bool fractionnable, bool chaqueSemaine);
    bool PlacerDirectement(uint32_t cours);
    void ChercherLeconsDuJour(uint32_t cours, const S& semaines, uint32_t duree, uint32_t jours);
    void Finir(std::vector<uint32_t>& aPlacer);
    uint32_t Quittee(uint32_t cours) const
    {
        const uint32_t q = FEspace.QuitteAuPas[cours];
        return q != 0 && FPas + 1 - q <= FOptions.Tabou ? FEspace.PlaceQuittee[cours] : FNp;
    }
    bool Tabou(uint32_t cours) const
    {
        const uint32_t pose = FEspace.PoseAuPas[cours];
        return pose != 0 && FPas + 1 - pose <= FOptions.Tabou;
    }
    void Retirer(uint32_t cours)
    {
        auto& a = FEspace.Attente;
        a.erase(std::remove(a.begin(), a.end(), cours), a.end());
    }

    TContextePlacement& FContexte;
    const S FSemaines;
    const TOptionsEjections& FOptions;
    TEspaceEjections& FEspace;
    TAleaRecherche FAlea;
    TCours* FC;
    const uint32_t FNp;
    const uint32_t FPpj;
    const TypeDiagnostics FIgnores;
    uint32_t FPas = 0;
    // The bound on the courses in a start's way, raised once the search stalls under the options' own.
    uint32_t FGenantsMax = 0;
    // Under the wide bound; a start beyond the deeper bound taken by the last step.
    bool FLarge = false;
    bool FDepartLarge = false;
    bool FJournalAvant = false;
    // Per place, whether it lies in one of the establishment's closed half-days.
    std::vector<uint8_t> FFermees;
};

bool TRechercheParEjections::Arret()
{
    return ResolutionInterrompue(FContexte.Calcul);
}

// The next move's slot, kept from one search to the next.
TMouvementEjection& TRechercheParEjections::NouveauMouvement()
{
    auto& m = FEspace.Mouvements;
    if (FEspace.MouvementsUtilises == m.size())
        m.emplace_back();
    return m[FEspace.MouvementsUtilises++];
}

// The current course noted as it stands, before a move.
void TRechercheParEjections::Noter(uint32_t cours)
{
    TMouvementEjection& n = NouveauMouvement();
    n.Cours = cours;
    n.Place = FC->Place;
    n.Etat = FC->Etat;
    n.Periode = FC->Periode;
    n.Semaines = EstPlace(FC->Etat) ? FC->DomaineCours : FC->DomainePotentiel;
    if (FC->Parente == ParenteCours::Pere && FC->CoursFilsVolatiles)
        n.Arrangement = ArrangementCourant();
    else
        n.Arrangement.clear();
}

// The moves noted after `jusqua` undone, the last first: each course taken off where it stands and put back
// where it stood, which the state just before that move left free.
void TRechercheParEjections::Annuler(size_t jusqua)
{
    while (FEspace.MouvementsUtilises > jusqua) {
        const TMouvementEjection& n = FEspace.Mouvements[--FEspace.MouvementsUtilises];
        if (!XiLireArticle(FC, n.Cours))
            continue;
        if (EstPlace(FC->Etat))
            DeposerCours(FContexte, n.Cours, EtatCours::NonPlace, FC->DomaineCours);
        XiLireArticle(FC, n.Cours);
        if (EstPlace(n.Etat) && n.Place < FNp) {
            if (!n.Arrangement.empty())
                DonnerArrangementPlace(FContexte, n.Cours, n.Arrangement, n.Place, n.Periode);
            PoserCours(FContexte, n.Cours, n.Etat, n.Place, n.Periode, n.Semaines);
        } else if (FC->Etat != n.Etat) {
            DeposerCours(FContexte, n.Cours, n.Etat, n.Semaines);
        }
    }
}

bool TRechercheParEjections::Poser(uint32_t cours, uint32_t place, uint8_t periode, const S& prises,
                                   const std::string (&textes)[2])
{
    XiLireArticle(FC, cours);
    const bool volatil = FC->Parente == ParenteCours::Pere && FC->CoursFilsVolatiles;
    if (volatil)
        DonnerArrangementPlaceDesTextes(FContexte, cours, textes, place, periode,
                                        FContexte.Valeurs ? FContexte.Valeurs->NombrePlaces() : 1);
    const size_t marque = FEspace.MouvementsUtilises;
    Noter(cours);
    if (PoserCours(FContexte, cours, FEspace.EtatAPoser[cours], place, periode, prises))
        return true;
    Annuler(marque);
    return false;
}

// The courses in the start's way taken out, then the course evaluated at the start alone and put there when
// its evaluation admits it; when other courses' constraints still refuse it, their courses (the accomplices)
// are taken out too. False, every course back, when it still refuses.
bool TRechercheParEjections::EssayerDepart(uint32_t cours, const TDepartEjection& depart, const S& semaines,
                                           const S& semainesPeriode, uint64_t mot, bool fractionnable,
                                           bool chaqueSemaine)
{
    const size_t marque = FEspace.MouvementsUtilises;
    std::vector<uint32_t>& genants = FEspace.Genants;
    genants.assign(FEspace.GenantsDesDeparts.begin() + std::ptrdiff_t(depart.Premier),
                   FEspace.GenantsDesDeparts.begin() + std::ptrdiff_t(depart.Premier + depart.Nombre));
    for (uint32_t g : genants) {
        if (!XiLireArticle(FC, g) || !EstPlace(FC->Etat))
            continue;
        Noter(g);
        DeposerCours(FContexte, g, EtatCours::NonPlace, semaines);
    }
    XiLireArticle(FC, cours);
    TJeuDeContraintesCours& jeu = *FContexte.JeuNormal;
    PreparerValeurs(FEspace.ALaPlace, *FContexte.Valeurs);
    TValeursPlaces& valeurs = *FEspace.ALaPlace;
    jeu.CalculerValeursALaPlace(cours, semainesPeriode, depart.Place, false, FIgnores, valeurs);
    XiLireArticle(FC, cours);
    if (!valeurs.SemainesPossibles(mot, depart.Place) && FOptions.NiveauComplices > 0 && FContexte.Journal) {
        static const std::vector<uint32_t> aucun;
        if (AjouterComplices(FContexte, genants, cours, depart.Place, depart.Periode, semainesPeriode, semaines,
                             FGenantsMax, FOptions.NiveauComplices, aucun, FIgnores, *FEspace.Carte)) {
            // The accomplices were noted in the journal and taken off: their notes become moves of the search.
            for (uint32_t g : genants) {
                TNoteDeplacement* note = FContexte.Journal->Chercher(g);
                if (!note)
                    continue;
                TMouvementEjection& n = NouveauMouvement();
                n.Cours = g;
                n.Place = note->Place;
                n.Etat = note->Etat;
                n.Periode = note->Periode;
                n.Semaines = note->Semaines;
                n.Arrangement = note->Arrangement;
                FContexte.Journal->Supprimer(g);
            }
            LibererListeCardinaux(FContexte.Resolution.CoursDeplaces);
            XiLireArticle(FC, cours);
            jeu.CalculerValeursALaPlace(cours, semainesPeriode, depart.Place, false, FIgnores, valeurs);
            XiLireArticle(FC, cours);
        }
    }
    if (valeurs.SemainesPossibles(mot, depart.Place)) {
        const S prises =
            DomaineDeMot(valeurs.ChoisirSemaines(depart.Place, mot, fractionnable, FEspace.Calendrier, !chaqueSemaine));
        if (Poser(cours, depart.Place, depart.Periode, prises.EstVide() ? semainesPeriode : prises, FEspace.Textes)) {
            std::vector<uint32_t>& ejectes = FEspace.Ejectes;
            ejectes.clear();
            for (size_t i = marque; i < FEspace.MouvementsUtilises; ++i) {
                const TMouvementEjection& n = FEspace.Mouvements[i];
                if (n.Cours != cours && EstPlace(n.Etat)) {
                    ejectes.push_back(n.Cours);
                    FEspace.PlaceQuittee[n.Cours] = n.Place;
                    FEspace.EtatAPoser[n.Cours] = n.Etat;
                }
            }
            return true;
        }
    }
    Annuler(marque);
    XiLireArticle(FC, cours);
    return false;
}

// The lessons that its classes' rules for the day leave the course no room beside, by day: of its subject when
// the class keeps it once a day or under a day maximum, of a subject the class never teaches the same day as it.
// Lessons of the class's parts count as those of the class, as the rules count them. Moving them to another day
// frees the course's starts that day as a course holding the start does.
void TRechercheParEjections::ChercherLeconsDuJour(uint32_t cours, const S& semaines, uint32_t duree, uint32_t jours)
{
    auto& parJour = FEspace.LeconsDuJour;
    if (parJour.size() < jours)
        parJour.resize(jours);
    for (auto& l : parJour)
        l.clear();
    FEspace.JourFerme.assign(jours, 0);
    if (!XiLireArticle(FC, cours))
        return;
    TOccupationRessources& occupation = FContexte.OccupationRessources;
    occupation.Actualiser();
    // The course's classes and the subject it teaches each, its sons' included (a son of another subject
    // on a part), reached through the parts too.
    std::vector<std::pair<uint32_t, uint32_t>> classes;
    std::vector<uint32_t> famille{cours};
    if (FC->Parente == ParenteCours::Pere)
        for (uint32_t fils : ListerCoursFils(cours))
            famille.push_back(fils);
    for (uint32_t membre : famille) {
        if (!XiLireArticle(FC, membre) || FC->Matiere == 0)
            continue;
        const uint32_t matiereMembre = FC->Matiere;
        for (const TRelationOccupant& r : occupation.Relations(membre)) {
            if ((r.Semaines & semaines).EstVide())
                continue;
            const uint32_t classe = r.Genre == GenreRessource::Classe  ? r.Ressource
                                    : r.Genre == GenreRessource::Partie ? ClasseDePartie(r.Ressource)
                                                                        : 0;
            const std::pair<uint32_t, uint32_t> cle{classe, matiereMembre};
            if (classe != 0 && std::find(classes.begin(), classes.end(), cle) == classes.end())
                classes.push_back(cle);
        }
    }
    std::vector<uint32_t>& lecons = FEspace.Lecons;
    std::vector<uint32_t> exclusives, parties;
    for (const auto& cle : classes) {
        const uint32_t classe = cle.first, matiere = cle.second;
        const uint32_t regle = ReglePlacesParJour(classe, matiere);
        // The subjects met in the class's lessons and whether the class never teaches them the same day as
        // the course's: asked once each.
        std::vector<std::pair<uint32_t, bool>> autres;
        auto exclue = [&](uint32_t m) {
            for (const auto& [autre, oui] : autres)
                if (autre == m)
                    return oui;
            const bool oui = ChercherContrainteMatiere(classe, matiere, m, TypeContrainteMatiere::MemeJournee) ||
                             ChercherContrainteMatiere(classe, m, matiere, TypeContrainteMatiere::MemeJournee);
            autres.emplace_back(m, oui);
            return oui;
        };
        ListerPartiesDeLaClasse(classe, parties);
        for (uint32_t j = 0; j < jours; ++j) {
            lecons.clear();
            exclusives.clear();
            uint32_t charge = 0;
            bool fixe = false, fixeExclusive = false;
            const uint32_t fin = std::min((j + 1) * FPpj, occupation.Places());
            auto voir = [&](uint8_t genre, uint32_t ressource) {
                for (uint32_t q = j * FPpj; q < fin; ++q)
                    for (const TOccupantRessource& o : occupation.Occupants(genre, ressource, q)) {
                        if ((o.Semaines & semaines).EstVide() || !XiLireArticle(FC, o.Cours) || FC->Matiere == 0)
                            continue;
                        const bool meme = FC->Matiere == matiere;
                        if (meme ? regle == UINT32_MAX : !exclue(FC->Matiere))
                            continue;
                        XiLireArticle(FC, o.Cours);
                        const uint32_t tete =
                            FC->Parente == ParenteCours::Fils && FC->CoursPere != 0 ? FC->CoursPere : o.Cours;
                        std::vector<uint32_t>& liste = meme ? lecons : exclusives;
                        if (tete == cours || std::find(liste.begin(), liste.end(), tete) != liste.end())
                            continue;
                        if (meme) {
                            charge += std::max(FC->Duree, 1u);
                            fixe = fixe || FC->Etat == EtatCours::Impose;
                        } else {
                            fixeExclusive = fixeExclusive || FC->Etat == EtatCours::Impose;
                        }
                        liste.push_back(tete);
                    }
            };
            voir(GenreRessource::Classe, classe);
            for (uint32_t partie : parties)
                voir(GenreRessource::Partie, partie);
            if (!exclusives.empty()) {
                FEspace.JourFerme[j] |= uint8_t(fixeExclusive);
                parJour[j].insert(parJour[j].end(), exclusives.begin(), exclusives.end());
            }
            if (regle == UINT32_MAX || charge + duree <= regle)
                continue;
            FEspace.JourFerme[j] |= uint8_t(fixe);
            parJour[j].insert(parJour[j].end(), lecons.begin(), lecons.end());
        }
        // A day maximum over the subject and another one: the lessons of either count towards it.
        std::vector<std::pair<uint32_t, uint32_t>> paires;
        ParcourirContraintesClasse(classe, [&](uint32_t) {
            const TContrainteMatiereClasse* h = HandleContraintesMatieres();
            if (!h)
                return 0;
            // The record is packed: its fields are read by value.
            const uint32_t m1 = h->Matiere1, m2 = h->Matiere2, maximum = h->MaxHeures;
            if (h->Incompatibilite == TypeContrainteMatiere::MaxHeuresJour && m1 != m2 && (m1 == matiere || m2 == matiere))
                paires.emplace_back(m1 == matiere ? m2 : m1, maximum);
            return 0;
        });
        for (const auto& paire : paires)
            for (uint32_t j = 0; j < jours; ++j) {
                const uint32_t autre = paire.first, maximum = paire.second;
                lecons.clear();
                uint32_t charge = 0;
                bool fixe = false;
                const uint32_t fin = std::min((j + 1) * FPpj, occupation.Places());
                auto voir = [&](uint8_t genre, uint32_t ressource) {
                    for (uint32_t q = j * FPpj; q < fin; ++q)
                        for (const TOccupantRessource& o : occupation.Occupants(genre, ressource, q)) {
                            if ((o.Semaines & semaines).EstVide() || !XiLireArticle(FC, o.Cours) ||
                                (FC->Matiere != matiere && FC->Matiere != autre))
                                continue;
                            const uint32_t tete =
                                FC->Parente == ParenteCours::Fils && FC->CoursPere != 0 ? FC->CoursPere : o.Cours;
                            if (tete == cours || std::find(lecons.begin(), lecons.end(), tete) != lecons.end())
                                continue;
                            charge += std::max(FC->Duree, 1u);
                            fixe = fixe || FC->Etat == EtatCours::Impose;
                            lecons.push_back(tete);
                        }
                };
                voir(GenreRessource::Classe, classe);
                for (uint32_t partie : parties)
                    voir(GenreRessource::Partie, partie);
                if (charge + duree <= maximum)
                    continue;
                FEspace.JourFerme[j] |= uint8_t(fixe);
                parJour[j].insert(parJour[j].end(), lecons.begin(), lecons.end());
            }
    }
    for (auto& l : parJour) {
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
    }
    XiLireArticle(FC, cours);
}

// The course at the best place its evaluation finds free, unless it is the place it has just left.
bool TRechercheParEjections::PlacerDirectement(uint32_t cours)
{
    if (!XiLireArticle(FC, cours))
        return false;
    const S semaines = SemainesEffectivesCalcul(cours, FSemaines, !FContexte.Resolution.DeplacerCoursFixes);
    if (semaines.EstVide())
        return false;
    EvaluerPlacesCours(FContexte, cours, ModeEvaluationCours::Normal, false, semaines, FIgnores);
    XiLireArticle(FC, cours);
    if (FC->MeilleurePlace >= FNp || FC->MeilleurePlace == Quittee(cours))
        return false;
    if (FC->Parente == ParenteCours::Pere && FC->CoursFilsVolatiles) {
        FEspace.TextesDirects[0] = FContexte.Arrangements.Textes[0];
        FEspace.TextesDirects[1] = FContexte.Arrangements.Textes[1];
    }
    return Poser(cours, FC->MeilleurePlace, FC->MeilleureSemaine, FC->DomaineMeilleurePlace, FEspace.TextesDirects);
}

// One step for the course: at its best free place, else at the least costly start of a few.
bool TRechercheParEjections::Pas(uint32_t cours)
{
    if (!XiLireArticle(FC, cours))
        return false;
    if ((FC->DomainePotentiel & FSemaines & SemainesDeCalcul()).EstVide())
        return false;
    const S semaines = SemainesEffectivesCalcul(cours, FSemaines, !FContexte.Resolution.DeplacerCoursFixes);
    if (semaines.EstVide())
        return false;
    const uint32_t quittee = Quittee(cours);
    if (PlacerDirectement(cours))
        return true;
    if (FC->Parente == ParenteCours::Pere && FC->CoursFilsVolatiles) {
        FEspace.Textes[0] = FContexte.Arrangements.Textes[0];
        FEspace.Textes[1] = FContexte.Arrangements.Textes[1];
    }
    XiLireArticle(FC, cours);
    const bool chaqueSemaine = FC->Periode == PeriodeCours::SemaineAB;
    const uint8_t periodes[2] = {chaqueSemaine ? PeriodeCours::SemaineAB : PeriodeCours::SemaineA,
                                 PeriodeCours::SemaineB};
    const int nombrePeriodes = chaqueSemaine ? 1 : 2;
    const uint32_t places = std::min(FContexte.Valeurs->NombrePlaces(), FNp);
    const uint32_t duree = std::max(FC->Duree, 1u);
    const bool fractionnable = FC->Fractionnable && FContexte.JeuNormal->EnModeCalcul;
    FEspace.Calendrier.Charger(FC->Calendrier);
    FEspace.Carte.emplace(FContexte, FPpj, cours, semaines, uint32_t(std::max(InfosBase().NombreJours, 0)));
    TRecherchePlace& carte = *FEspace.Carte;
    const uint32_t jours = (places + FPpj - 1) / FPpj;
    // The establishment's closed half-days refuse every start that reaches them, whatever is moved.
    if (!FIgnores.Contient(DiagIndisponibiliteEtablissement))
        for (uint32_t p = 0; p < places; ++p) {
            const uint32_t creneau = p % FPpj;
            bool fermee = false;
            for (uint32_t q = p; !fermee && q < p + duree && q < places && q / FPpj == p / FPpj; ++q)
                fermee = FFermees[q] != 0;
            if (fermee)
                carte.Exclure(semaines, p / FPpj, true, creneau);
        }
    ChercherLeconsDuJour(cours, semaines, duree, jours);
    FEspace.Departs.clear();
    FEspace.GenantsDesDeparts.clear();
    std::vector<uint32_t>& genants = FEspace.Genants;
    for (int ip = 0; ip < nombrePeriodes; ++ip) {
        const uint8_t periode = periodes[ip];
        const S semainesPeriode = SemainesDePeriodeResolution(periode, semaines);
        if (MotSemaines(semainesPeriode) == 0)
            continue;
        for (uint32_t p = 0; p < places; ++p) {
            const uint32_t jour = p / FPpj, creneau = p % FPpj;
            if (creneau + duree > FPpj || p == quittee || carte.EstExclue(semainesPeriode, jour, creneau))
                continue;
            if (ChercherCoursGenantsALaPlace(FContexte, genants, carte, cours, p, periode, semainesPeriode, duree,
                                             FGenantsMax, 0))
                continue;
            if (FEspace.JourFerme[jour])
                continue;
            for (uint32_t l : FEspace.LeconsDuJour[jour])
                if (auto it = std::lower_bound(genants.begin(), genants.end(), l); it == genants.end() || *it != l)
                    genants.insert(it, l);
            if (genants.size() > FGenantsMax)
                continue;
            uint64_t cout = 0;
            bool tabou = false;
            // A course outside the calculation is never left failed: it is not ejected.
            for (uint32_t g : genants) {
                tabou = tabou || g == cours || Tabou(g) || !XiLireArticle(FC, g) || !FC->EstExtrait ||
                        !FC->DansDomaine;
                // Under the wide bound a course does not eject the one that ejected it: two courses of many
                // classes would take each other's start in turn.
                tabou = tabou || (FLarge && g == FEspace.EjectePar[cours]);
                cout += ParGenant + std::min(FEspace.Poids[g], PoidsMax);
            }
            if (tabou)
                continue;
            // A start with nothing in the way is refused by other courses' constraints: its accomplices are
            // found only when it is tried, and count as one course in the way.
            if (genants.empty())
                cout = ParGenant;
            TDepartEjection d;
            d.Cout = cout * 64 + FAlea.Moins(64);
            d.Place = p;
            d.Periode = periode;
            d.Premier = uint32_t(FEspace.GenantsDesDeparts.size());
            d.Nombre = uint32_t(genants.size());
            FEspace.GenantsDesDeparts.insert(FEspace.GenantsDesDeparts.end(), genants.begin(), genants.end());
            FEspace.Departs.push_back(d);
        }
    }
    XiLireArticle(FC, cours);
    auto& departs = FEspace.Departs;
    const size_t essais = std::min<size_t>(FOptions.EssaisParPas, departs.size());
    std::partial_sort(departs.begin(), departs.begin() + std::ptrdiff_t(essais), departs.end(),
                      [](const TDepartEjection& a, const TDepartEjection& b) { return a.Cout < b.Cout; });
    // A start whose ejected courses all find a free place at once places one course more; failing that, the
    // first start that takes the course is kept, its ejected courses joining the pool. Under the wide bound,
    // the start whose ejected courses least often fail to find one, those placed staying there.
    size_t repli = departs.size();
    uint32_t moinsDEchecs = UINT32_MAX;
    for (size_t i = 0; i < essais; ++i) {
        if (Arret())
            return false;
        const TDepartEjection& d = departs[i];
        const S semainesPeriode = SemainesDePeriodeResolution(d.Periode, semaines);
        const size_t marque = FEspace.MouvementsUtilises;
        if (!EssayerDepart(cours, d, semaines, semainesPeriode, MotSemaines(semainesPeriode), fractionnable,
                           chaqueSemaine))
            continue;
        if (repli == departs.size() && !FLarge)
            repli = i;
        FEspace.Suivants.assign(FEspace.Ejectes.begin(), FEspace.Ejectes.end());
        uint32_t echecs = 0;
        for (uint32_t g : FEspace.Suivants) {
            if (PlacerDirectement(g))
                continue;
            ++echecs;
            if (!FLarge)
                break;
        }
        const bool tous = echecs == 0;
        if (FLarge && !tous && echecs < moinsDEchecs) {
            moinsDEchecs = echecs;
            repli = i;
        }
        if (tous) {
            for (uint32_t g : FEspace.Suivants) {
                ++FEspace.Poids[g];
                FEspace.PoseAuPas[g] = FPas + 1;
            }
            FEspace.Ejectes.clear();
            return true;
        }
        Annuler(marque);
    }
    if (repli < departs.size()) {
        const TDepartEjection& d = departs[repli];
        const S semainesPeriode = SemainesDePeriodeResolution(d.Periode, semaines);
        if (EssayerDepart(cours, d, semaines, semainesPeriode, MotSemaines(semainesPeriode), fractionnable,
                          chaqueSemaine)) {
            if (FLarge) {
                // The trial's placements made again: the same state gives the same free places.
                FEspace.Suivants.assign(FEspace.Ejectes.begin(), FEspace.Ejectes.end());
                FEspace.Ejectes.clear();
                for (uint32_t g : FEspace.Suivants) {
                    if (PlacerDirectement(g)) {
                        ++FEspace.Poids[g];
                        FEspace.PoseAuPas[g] = FPas + 1;
                    } else {
                        FEspace.Ejectes.push_back(g);
                    }
                }
                FDepartLarge = d.Nombre > std::max(FOptions.GenantsApprofondis, FOptions.GenantsMax);
            }
            for (uint32_t g : FEspace.Ejectes) {
                ++FEspace.Poids[g];
                FEspace.QuitteAuPas[g] = FPas + 1;
                FEspace.EjectePar[g] = cours;
                FEspace.Attente.push_back(g);
            }
            return true;
        }
    }
    return false;
}

// The moves since the best state undone, the courses still to place in it left failed, the journal and the
// moved courses' list emptied.
void TRechercheParEjections::Finir(std::vector<uint32_t>& aPlacer)
{
    TEspaceEjections& e = FEspace;
    Annuler(0);
    aPlacer.clear();
    for (uint32_t cours : e.MeilleureAttente) {
        if (!XiLireArticle(FC, cours))
            continue;
        if (FC->Etat != EtatCours::EnEchec)
            DeposerCours(FContexte, cours, EtatCours::EnEchec, FC->DomainePotentiel & FSemaines);
        aPlacer.push_back(cours);
    }
    LibererListeCardinaux(FContexte.Resolution.CoursDeplaces);
    if (!FJournalAvant)
        LibererJournal(FContexte);
}

TBilanEjections TRechercheParEjections::Lancer(std::vector<uint32_t>& aPlacer)
{
    TBilanEjections bilan;
    if (!FC || !FContexte.JeuNormal || !FContexte.Valeurs)
        return bilan;
    XiPositionGuard garde(FC);
    const uint32_t n = NombreCours() + 1;
    TEspaceEjections& e = FEspace;
    e.Poids.assign(n, 0);
    e.PoseAuPas.assign(n, 0);
    e.QuitteAuPas.assign(n, 0);
    e.PlaceQuittee.assign(n, FNp);
    e.EtatAPoser.assign(n, EtatCours::Pose);
    e.EjectePar.assign(n, 0);
    e.MouvementsUtilises = 0;
    e.Attente.clear();
    for (uint32_t cours : aPlacer)
        if (cours < n && XiLireArticle(FC, cours) && !EstPlace(FC->Etat))
            e.Attente.push_back(cours);
    const uint32_t depart = uint32_t(e.Attente.size());
    e.MeilleureAttente = e.Attente;
    size_t meilleur = e.Attente.size();
    uint32_t sansProgres = 0;
    FJournalAvant = FContexte.Journal != nullptr;
    if (!FJournalAvant)
        CreerJournal(FContexte);
    LibererListeCardinaux(FContexte.Resolution.CoursDeplaces);
    FGenantsMax = FOptions.GenantsMax;
    FLarge = false;
    // Under the wide bound: the rounds begun, the wide starts of the round, the fewest courses left since the
    // last of them.
    uint32_t toursLarges = 0, departsLarges = 0, borneLarge = 0;
    size_t meilleurLocal = meilleur;
    const uint32_t genantsEtroits = std::max(FOptions.GenantsMax, FOptions.GenantsApprofondis);
    try {
        while (!e.Attente.empty()) {
            // Stalled under the bound: once, the starts with more courses in the way are tried too, from the
            // state it stands in (the last courses left are those that only such a start takes); then rounds
            // from the best state met under a wide bound, doubled each round up to the options' own, so that
            // the fewest lessons move.
            if (sansProgres >= FOptions.PasSansProgres) {
                if (!FLarge && FOptions.GenantsApprofondis > FGenantsMax) {
                    FGenantsMax = FOptions.GenantsApprofondis;
                } else if (FOptions.GenantsLarges > genantsEtroits && toursLarges < FOptions.ToursLarges) {
                    Annuler(0);
                    e.Attente = e.MeilleureAttente;
                    borneLarge = std::min(FOptions.GenantsLarges,
                                          std::max(genantsEtroits + 1, (FOptions.GenantsLarges >> 2) << toursLarges));
                    FGenantsMax = borneLarge;
                    FLarge = true;
                    meilleurLocal = meilleur;
                    departsLarges = 0;
                    ++toursLarges;
                } else {
                    break;
                }
                sansProgres = 0;
            }
            if (FOptions.Suivi && FPas % 16 == 0)
                FOptions.Suivi(uint32_t(e.Attente.size()));
            if (Arret())
                break;
            // Of two courses of the pool drawn at random, the one ejected most often, so that the courses that
            // keep coming back are placed first.
            const uint32_t a = e.Attente[FAlea.Moins(uint32_t(e.Attente.size()))];
            const uint32_t b = e.Attente[FAlea.Moins(uint32_t(e.Attente.size()))];
            const uint32_t cours = e.Poids[b] > e.Poids[a] ? b : a;
            e.Ejectes.clear();
            if (Pas(cours)) {
                Retirer(cours);
                e.PoseAuPas[cours] = FPas + 1;
            } else {
                ++e.Poids[cours];
            }
            ++FPas;
            if (FDepartLarge) {
                // Its ejected courses get the steps to go back; past the round's last wide start, the narrower
                // bound.
                FDepartLarge = false;
                meilleurLocal = e.Attente.size();
                sansProgres = 0;
                if (++departsLarges >= FOptions.DepartsLarges)
                    FGenantsMax = genantsEtroits;
            }
            if (e.Attente.size() < meilleur) {
                meilleur = e.Attente.size();
                meilleurLocal = meilleur;
                e.MeilleureAttente = e.Attente;
                // The moves that led here are kept whatever follows: only those after it may be undone.
                e.MouvementsUtilises = 0;
                sansProgres = 0;
            } else if (FLarge && e.Attente.size() < meilleurLocal) {
                meilleurLocal = e.Attente.size();
                sansProgres = 0;
            } else {
                ++sansProgres;
            }
        }
    } catch (...) {
        // The base goes back to the best state met, its courses still to place failed, before the error goes on.
        Finir(aPlacer);
        throw;
    }
    bilan.Interrompu = FContexte.Calcul.CalculInterrompu;
    Finir(aPlacer);
    bilan.Pas = FPas;
    bilan.Places = depart > meilleur ? uint32_t(depart - meilleur) : 0;
    return bilan;
}

} // namespace

TBilanEjections PlacerParEjections(TContextePlacement& contexte, std::vector<uint32_t>& aPlacer, const S& semaines,
                                   const TOptionsEjections& options)
{
    TRechercheParEjections recherche(contexte, semaines, options);
    return recherche.Lancer(aPlacer);
}

namespace {

// The light search as the failure passes run it, over `cours` courses with the ejections' bound.
// `liste`: the list of failures the solver takes up before its first pass (its window's, the run's end).
TOptionsConflits OptionsConflitsDuSolveur(size_t cours, uint32_t pasSansProgres,
                                          const std::function<void(uint32_t)>& suivi, bool liste)
{
    TOptionsConflits conflits;
    conflits.Suivi = suivi;
    // As the ejections' bound, one course of the integrated solving ends soon; a list before the first pass
    // searches its whole bound however few are left, since the last courses of a tight school are the
    // hardest (two rounds in a row that find nothing end it).
    if (!liste)
        conflits.PasSansProgres = std::min<uint64_t>(conflits.PasSansProgres, uint64_t{pasSansProgres} * 400);
    // Every round draws again: a list gets eight, one course of the integrated solving one. The model is made
    // afresh for each: kept from one failure of the run to the next it is faster but places fewer on the
    // gymnasium and the collège (bench/README.md).
    conflits.Tours = cours > 1 || liste ? 8 : 1;
    // Chains of ejections place the last courses of a list, the run's end's as the window's, but not one course
    // of the integrated solving (placed by a long chain, it leaves the run more failures on the gymnasium).
    if (cours <= 1 && !liste)
        conflits.PasEntreChaines = 0;
    return conflits;
}

} // namespace

void InscrireRechercheEjections()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaResolution().PlacerParEjections = [](TContextePlacement& contexte, std::vector<uint32_t>& aPlacer,
                                                     const S& semaines, uint32_t pasSansProgres,
                                                     const std::function<void(uint32_t)>& suivi) {
        TOptionsEjections options;
        options.PasSansProgres = pasSansProgres;
        // The limits of the passes' first level: as many courses in a start's way, accomplices at the
        // advanced method's level.
        options.GenantsMax = contexte.Choix.MethodeAvancee ? 3 : 2;
        options.NiveauComplices = contexte.Choix.NiveauMethodeAvancee;
        options.Suivi = suivi;
        // Stalled there, two more: the last failures of a large school are held by a start of 3 or 4.
        options.GenantsApprofondis = options.GenantsMax + 2;
        // Stalled there too, a course of many classes may clear a start of their whole-class lessons.
        options.GenantsLarges = 64;
        // The light search of the whole timetable first; the ejections take what it leaves.
        PlacerParConflits(contexte, aPlacer, semaines, OptionsConflitsDuSolveur(aPlacer.size(), pasSansProgres, suivi, false));
        if (!aPlacer.empty() && !contexte.Calcul.CalculInterrompu)
            PlacerParEjections(contexte, aPlacer, semaines, options);
    };
    CrochetsDeLaResolution().PlacerParConflits = [](TContextePlacement& contexte, std::vector<uint32_t>& aPlacer,
                                                    const S& semaines, uint32_t pasSansProgres,
                                                    const std::function<void(uint32_t)>& suivi) {
        PlacerParConflits(contexte, aPlacer, semaines, OptionsConflitsDuSolveur(aPlacer.size(), pasSansProgres, suivi, true));
    };
}
