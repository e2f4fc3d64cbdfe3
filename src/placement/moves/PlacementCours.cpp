#include "placement/moves/PlacementCours.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEstampilles.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ListeCardinaux.h"
#include "datafile/NetBase.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/VerificationCours.h"
#include "model/courses/WinAnalyseSuperposition.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/calendar/Fusion.h"
#include "model/records/FrequencesCours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/DemiPensionPlacement.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/OccupationAnnuelle.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinGestionViolation.h"
#include "placement/moves/ContextePlacementDeplacements.h"
#include "placement/moves/WinCousi.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace {

using S = TypeDomaineHebdomadaire;

bool EstPlacePlacementCours(uint8_t etat) { return etat >= EtatCours::Impose && etat <= EtatCours::Pose; }

// The reference weeks of a week kind: 0 every week of the year, 1 weeks A, 2 weeks B.
S SemainesDuGenre(uint8_t genre)
{
    const TypeInfosBase& infos = InfosBase();
    return genre == 1 ? infos.SemainesQ1 : genre == 2 ? infos.SemainesQ2 : infos.SemainesAnnee;
}
S SemainesDeLaPeriode(uint8_t periode) { return SemainesDuGenre(GenreAlternanceDeFrequence(periode)); }

bool EnModeCalcul(const TContextePlacementDeplacements& x)
{
    const auto& jeu = x.JeuNormal;
    return jeu && jeu->EnModeCalcul;
}

// The analysers live with the context: one placement after another reuses their lists. The room given
// by the last run's searches goes to one made later as well.
struct TAnalyseursPlacement {
    std::unique_ptr<TAnalyseurSuperposition> Verifier, Deplacer;
    TReserveAnalyse Reserve;
    // The check of a placement walks the cousins of the course placed: a search places the same courses
    // again and again, so the walks of the last ones are kept.
    TJeuCousinsGardes Cousins;
};
TAnalyseursPlacement& AnalyseursPlacement(TContextePlacementDeplacements& x)
{
    return x.AnalyseursPlacement.Obtenir<TAnalyseursPlacement>();
}

TAnalyseurSuperposition& Analyseur(TContextePlacementDeplacements& x, uint8_t type)
{
    TAnalyseursPlacement& analyseurs = AnalyseursPlacement(x);
    auto& a = type == 0 ? analyseurs.Deplacer : analyseurs.Verifier;
    if (!a) {
        a = std::make_unique<TAnalyseurSuperposition>(type);
        a->Reserver(analyseurs.Reserve);
    }
    return *a;
}

uint32_t PlacesSemainePlacementCours() { return NONPLACE(); }

// The weeks of the calendar's periods that the weeks meet; a base without periods keeps the weeks.
S SemainesCalendrier(const S& semaines, uint32_t calendrier)
{
    return NombrePeriodes() > 0 ? DomaineSemainesCalendrier(semaines, calendrier) : semaines;
}

// The record of the current course with what was changed written back.
void Ecrire(TCours* c)
{
    if (c && XiNumeroCourant(c) != 0)
        XiModifier(c);
}

// The current course's week kind, written only when it changes (most placements keep it): the record as
// written would be the same, and what is kept beside the records compares what it read.
void FixerPeriode(const TCours* c, uint8_t periode)
{
    if (c->Periode != periode)
        FixerPeriodeCoursCourant(periode);
}

// The resources a course's relations name, in the order of their walk, groups left out. The walk reads the
// relations and the resources' tables, none of which placing a course writes: each course's are kept under
// those tables' stamps, a change of them starting a new generation and the list again.
struct TRessourcesGardees {
    using TEstampilles = std::array<uint64_t, 1 + GenreRessource::Salle + 1>;
    struct TEntree {
        uint32_t Generation = 0;
        uint32_t Debut = 0, Nombre = 0;
    };
    TEstampilles Estampilles{};
    uint32_t Generation = 1;
    std::vector<std::pair<uint8_t, uint32_t>> Ressources;
    std::vector<TEntree> ParCours;
};

std::span<const std::pair<uint8_t, uint32_t>> RessourcesDuCoursGardees(TContextePlacementDeplacements& x,
                                                                        uint32_t cours)
{
    TRessourcesGardees& gardees = x.RessourcesGardees.Obtenir<TRessourcesGardees>();
    TRessourcesGardees::TEstampilles e{XiEstampille(RelationCoursRessourceCourante())};
    for (uint8_t genre = 0; genre <= GenreRessource::Salle; ++genre)
        e[1 + genre] = XiEstampille(TableDeGenreRessource(genre));
    if (e != gardees.Estampilles) {
        gardees.Estampilles = e;
        ++gardees.Generation;
        gardees.Ressources.clear();
        // Each relation gives at most one entry: room for all of them and for every course.
        gardees.Ressources.reserve(XiNombreArticles(RelationCoursRessourceCourante()));
        if (gardees.ParCours.size() < size_t{NombreCours()} + 1)
            gardees.ParCours.resize(size_t{NombreCours()} + 1);
    }
    if (cours >= gardees.ParCours.size())
        gardees.ParCours.resize(std::max<size_t>(size_t{cours} + 1, gardees.ParCours.size() * 2));
    TRessourcesGardees::TEntree& entree = gardees.ParCours[cours];
    if (entree.Generation != gardees.Generation) {
        entree.Debut = uint32_t(gardees.Ressources.size());
        std::vector<std::pair<uint8_t, uint32_t>>* ressources = &gardees.Ressources;
        // Every relation, whatever its weeks.
        ParcourirRessourcesDuCours(
            cours,
            [ressources](const TVisiteRessource& v) -> int32_t {
                if (v.Genre != GenreRessource::Groupe)
                    ressources->emplace_back(v.Genre, v.Ressource);
                return 0;
            },
            nullptr, S::Toutes(), true, false);
        entree.Nombre = uint32_t(gardees.Ressources.size()) - entree.Debut;
        entree.Generation = gardees.Generation;
    }
    return std::span(gardees.Ressources).subspan(entree.Debut, entree.Nombre);
}

struct TPlacementPere {
    uint32_t AnciennePlace = 0, NouvellePlace = 0;
};

// Lists kept for every level of re-entry of the road, each level reading only its own end of them: nothing
// is allocated once they have grown.
struct TListesRoute {
    std::vector<uint32_t> Fils;                         // of a father being placed
    std::vector<std::pair<uint8_t, uint32_t>> Voisines; // the resources of a course placed
    std::vector<uint32_t> Genants;                      // the courses in the way of a placement
};
TListesRoute& ListesRoute(TContextePlacementDeplacements& x) { return x.ListesRoute.Obtenir<TListesRoute>(); }

void Appliquer(TContextePlacementDeplacements& x, uint32_t cours, uint8_t etat, bool extrait, uint32_t p,
               uint8_t semaine, const S& w, const TPlacementPere* pere);

// A son's week kind when its father takes the kind given.
uint8_t PeriodeDuFils(uint8_t donnee, uint8_t periodeFils)
{
    if (donnee == PeriodeCours::SemaineAB || donnee == periodeFils)
        return periodeFils;
    if (donnee == PeriodeCours::SemaineQ)
        return periodeFils == PeriodeCours::SemaineAB ? PeriodeCours::SemaineA : periodeFils;
    return donnee;
}

void Appliquer(TContextePlacementDeplacements& x, uint32_t cours, uint8_t etat, bool extrait, uint32_t p,
               uint8_t semaine, const S& w, const TPlacementPere*)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return;
    const bool place = EstPlacePlacementCours(etat);
    const S wa = w & SemainesDeLaPeriode(place ? semaine : c->Periode);
    const uint8_t anciennePeriode = c->Periode;
    if (c->Parente == ParenteCours::Pere) {
        const uint32_t pere = cours;
        const uint32_t ancienne = c->Place;
        TEtatPlacementCours& etatPlacement = x.Placement;
        const uint32_t pereAvant = etatPlacement.PlacePereAvant, pereApres = etatPlacement.PlacePereApres;
        etatPlacement.PlacePereAvant = ancienne;
        etatPlacement.PlacePereApres = p;
        if (place) {
            c->EstExtrait = extrait;
            c->Place = p;
            Ecrire(c);
            FixerEtatCoursCourant(etat);
            FixerPeriode(c, semaine);
            FixerDomaineCoursCourant(c->DomaineCours | wa);
        }
        const uint8_t genreFils = (semaine == PeriodeCours::SemaineA || semaine == PeriodeCours::SemaineB) &&
                                          (etat == EtatCours::EnEchec || etat == EtatCours::NonPlace)
                                      ? PeriodeCours::SemaineQ
                                      : semaine;
        TEtatPlacementCours& e = x.Placement;
        const bool parPere = e.PlacementParPere;
        e.PlacementParPere = true;
        // The sons noted at the end of one list kept for every level of re-entry.
        std::vector<uint32_t>& fils = ListesRoute(x).Fils;
        const size_t debut = fils.size();
        ParcourirCoursFilsDeCours(pere, [&fils] {
            fils.push_back(CoursCourant());
            return 0;
        });
        for (size_t i = debut; i < fils.size(); ++i) {
            if (!XiLireArticle(c, fils[i]))
                continue;
            PlacerCours(x, fils[i], etat, c->EstExtrait, c->Place, PeriodeDuFils(genreFils, c->Periode), w, true);
        }
        fils.resize(debut);
        e.PlacementParPere = parPere;
        etatPlacement.PlacePereAvant = pereAvant;
        etatPlacement.PlacePereApres = pereApres;
        XiLireArticle(c, pere);
        if (!place) {
            c->EstExtrait = extrait;
            c->Place = p;
            Ecrire(c);
            FixerEtatCoursCourant(etat);
            FixerPeriode(c, anciennePeriode == PeriodeCours::SemaineA || anciennePeriode == PeriodeCours::SemaineB
                                ? PeriodeCours::SemaineQ
                                : semaine);
            FixerDomaineCoursCourant(c->DomaineCours - wa);
        }
        x.OccupationRessources.NoterCours(pere);
        return;
    }
    // A simple course or a son: a son keeps its offset from its father. Its places are absolute here,
    // shifted by its father's place before and after while the father places it.
    uint32_t ancienneAbsolue = c->Place, nouvelleAbsolue = p;
    if (c->Parente == ParenteCours::Fils) {
        const TEtatPlacementCours& e = x.Placement;
        const uint32_t pereAvant = e.PlacementParPere ? e.PlacePereAvant : PlaceCours(c->CoursPere);
        const uint32_t pereApres = e.PlacementParPere ? e.PlacePereApres : PlaceCours(c->CoursPere);
        ancienneAbsolue = std::min(ancienneAbsolue + pereAvant, PlacesSemainePlacementCours());
        nouvelleAbsolue = std::min(nouvelleAbsolue + pereApres, PlacesSemainePlacementCours());
    }
    const uint32_t placeDemiPension = place ? nouvelleAbsolue : ancienneAbsolue;
    const S semainesDemiPension = w & (place ? c->DomaineCours | wa : c->DomaineCours);
    CompterDemiPensionCours(x, cours, false, placeDemiPension, semainesDemiPension);
    XiLireArticle(c, cours);
    c->EstExtrait = extrait;
    c->Place = p;
    Ecrire(c);
    FixerEtatCoursCourant(etat);
    const bool sansPlace = p >= PlacesSemainePlacementCours();
    FixerPeriode(c, sansPlace && (anciennePeriode == PeriodeCours::SemaineA ||
                                  anciennePeriode == PeriodeCours::SemaineB)
                        ? PeriodeCours::SemaineQ
                        : semaine);
    FixerDomaineCoursCourant(place ? c->DomaineCours | wa : c->DomaineCours - wa);
    x.OccupationRessources.NoterCours(cours);
    CompterDemiPensionCours(x, cours, true, placeDemiPension, semainesDemiPension);
    // The resources' weekly values follow the course; groups have none. The courses sharing students
    // with it are evaluated again later.
    // One list for every level of re-entry.
    std::vector<std::pair<uint8_t, uint32_t>>& voisines = ListesRoute(x).Voisines;
    const size_t debut = voisines.size();
    const bool majVoisins = x.Placement.MajCoursVoisins;
    for (const auto& [genre, ressource] : RessourcesDuCoursGardees(x, cours)) {
        MarquerRessourceAMettreAJour(genre, ressource);
        if (majVoisins)
            voisines.emplace_back(genre, ressource);
    }
    AjouterCoursVoisins(x.Calcul, x.Reevaluation, std::span(voisines).subspan(debut), w);
    voisines.resize(debut);
    XiLireArticle(c, cours);
    // The violations of the new placement, while the tables are kept.
    if (const auto& g = x.GestionViolations; g && g->Actif())
        if (auto* valeurs = dynamic_cast<TValeursPlacesAssouplies*>(x.Valeurs.get())) {
            g->MettreAJourCours(w, *valeurs, ancienneAbsolue);
            XiLireArticle(c, cours);
        }
}

// What a refused move puts back.
struct TEtatCours {
    uint8_t Etat, Periode, EstExtrait;
    uint32_t Place;
    S Domaine;
};

} // namespace

namespace {
// The log of the courses moved, kept in the placement's context.
using TJournalCoursDeplaces = std::vector<std::pair<uint32_t, S>>;
} // namespace

void ReserverAnalysesPlacement(TContextePlacementDeplacements& contexte, const TReserveAnalyse& reserve)
{
    TAnalyseursPlacement& analyseurs = AnalyseursPlacement(contexte);
    analyseurs.Reserve = reserve;
    analyseurs.Cousins.Reserver(reserve.Cours, reserve.Salles);
    for (TAnalyseurSuperposition* a : {analyseurs.Verifier.get(), analyseurs.Deplacer.get()})
        if (a)
            a->Reserver(reserve);
}

bool DebuterJournalCoursDeplaces(TContextePlacementDeplacements& contexte)
{
    auto& journal = contexte.JournalCoursDeplaces;
    if (journal)
        return false;
    journal = std::make_unique<TJournalCoursDeplaces>();
    // Each course is noted once: room for all of them, so that no move grows the log.
    if (TCours* c = TableCoursCourante())
        journal->reserve(XiNombreArticles(c));
    return true;
}

void TerminerJournalCoursDeplaces(TContextePlacementDeplacements& contexte, bool ouvert)
{
    auto& journal = contexte.JournalCoursDeplaces;
    if (!ouvert || !journal)
        return;
    const std::unique_ptr<TJournalCoursDeplaces> notes = std::move(journal);
    const auto& noter = CrochetsDuPlacement().NoterCoursModifie;
    if (!noter)
        return;
    const double quand = Now();
    for (const auto& [cours, semaines] : *notes)
        noter(cours, semaines, quand);
}

void OublierJournalCoursDeplaces(TContextePlacementDeplacements& contexte)
{
    if (auto& journal = contexte.JournalCoursDeplaces)
        journal->clear();
}

void NoterCoursDeplace(TContextePlacementDeplacements& contexte, uint32_t cours, const S& semaines)
{
    if (std::vector<uint32_t>* suivi = contexte.SuiviCoursModifies)
        suivi->push_back(cours);
    if (const auto& marquer = CrochetsDuPlacement().MarquerExportationAutomatique)
        marquer(0);
    if (auto& journal = contexte.JournalCoursDeplaces) {
        auto i = std::lower_bound(journal->begin(), journal->end(), cours,
                                  [](const std::pair<uint32_t, S>& n, uint32_t c) { return n.first < c; });
        if (i == journal->end() || i->first != cours)
            i = journal->insert(i, {cours, S{}});
        i->second = i->second | semaines;
    } else if (const auto& noter = CrochetsDuPlacement().NoterCoursModifie) {
        noter(cours, semaines, Now());
    }
}


void EffacerMarquesDeplacement()
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const uint32_t n = NombreCours();
    for (uint32_t cours = 1; cours <= n; ++cours) {
        if (!XiLireArticle(c, cours))
            continue;
        if ((c->Familles & MarqueCoursDeplace) || c->AnciennePlace != c->Place) {
            c->Familles &= uint8_t(~MarqueCoursDeplace);
            c->AnciennePlace = c->Place;
            XiModifier(c);
        }
    }
}

namespace {

// The course in the way (its father for a son) taken off because coursPlace is being placed on it.
void DeposerCoursGenant(TContextePlacementDeplacements& x, uint32_t genant, uint32_t coursPlace, S w)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, genant))
        return;
    const uint32_t cours = c->Parente == ParenteCours::Fils ? uint32_t(c->CoursPere) : genant;
    if (cours != genant && !XiLireArticle(c, cours))
        return;
    TEtatPlacementCours& e = x.Placement;
    bool extrait = c->EstExtrait;
    const bool horsExtraction = !c->EstExtrait;
    if (e.ModeDeplacement == 1) {
        c->CoursDeposePar = cours == e.CoursEnPlacement ? 0 : IdentRelationCoursPere(coursPlace);
        w = c->DomaineCours;
        extrait = true;
    } else {
        c->CoursDeposePar = 0;
        if (cours != e.CoursEnPlacement)
            c->Familles |= MarqueCoursDeplace;
        w = SemainesCalendrier(w, c->Calendrier);
    }
    Ecrire(c);
    if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
        grilles(cours);
    PlacerCours(x, cours, EtatCours::NonPlace, extrait, PlacesSemainePlacementCours(),
                c->Periode == PeriodeCours::SemaineAB ? PeriodeCours::SemaineAB : PeriodeCours::SemaineQ, w, true);
    // A course brought into the extraction changes the main window's totals.
    if (e.ModeDeplacement == 1 && horsExtraction)
        InvaliderDureesCours();
}

// A son's offset and week kind, to put an arrangement back.
struct TFilsArrange {
    uint32_t Cours, Place;
    uint8_t Periode;
};

// The father with volatile sons taken off and its sons arranged for the place, so that the
// overlap check sees them where they will stand. Answers what a refused placement puts back: the
// father's former placement and its sons' offsets.
struct TPereArrange {
    bool Place = false;
    TEtatCours Avant{};
    std::vector<TFilsArrange> Fils;
};
TPereArrange ArrangerAvantVerification(TContextePlacementDeplacements& x, uint32_t pere, uint32_t place,
                                       uint8_t semaine, const S& w)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, pere))
        return {};
    TPereArrange avant;
    avant.Place = EstPlacePlacementCours(c->Etat);
    avant.Avant = TEtatCours{c->Etat, c->Periode, c->EstExtrait, c->Place, c->DomaineCours};
    for (uint32_t fils : ListerCoursFils(pere))
        if (XiLireArticle(c, fils))
            avant.Fils.push_back({fils, c->Place, c->Periode});
    XiLireArticle(c, pere);
    if (avant.Place) {
        PlacerCours(x, pere, EtatCours::NonPlace, c->EstExtrait, PlacesSemainePlacementCours(), semaine, w, true);
        XiLireArticle(c, pere);
    }
    if (const auto& arranger = CrochetsDesCoursVolatils().Arranger)
        arranger(x, pere, semaine, place, w);
    XiLireArticle(c, pere);
    return avant;
}

// A refused placement leaves the father where it stood, its sons at their former offsets.
void RemettrePereArrange(TContextePlacementDeplacements& x, uint32_t pere, const TPereArrange& avant)
{
    TCours* c = TableCoursCourante();
    for (const TFilsArrange& f : avant.Fils)
        if (XiLireArticle(c, f.Cours) && (c->Place != f.Place || c->Periode != f.Periode)) {
            c->Place = f.Place;
            c->Periode = f.Periode;
            XiModifier(c);
        }
    XiLireArticle(c, pere);
    if (!avant.Place)
        return;
    const TRemiseEnPlace remise;
    PlacerCours(x, pere, avant.Avant.Etat, avant.Avant.EstExtrait, avant.Avant.Place, avant.Avant.Periode,
                avant.Avant.Domaine, false);
    XiLireArticle(c, pere);
}

// The overlap check of the course: verifier for a placement asked by a user (displaceable courses taken
// off), else the displacement of the calculation. True when the placement may go on. A father with volatile
// sons is taken off and its sons arranged for the place first (filsArranges then set); a refusal puts it back.
bool VerifierSuperpositions(TContextePlacementDeplacements& x, uint32_t cours, bool verifier, uint32_t place,
                            uint32_t duree, bool avecDeplacement, bool avecVolatils, S w, uint8_t semaine,
                            bool* filsArranges)
{
    if (semaine == PeriodeCours::SemaineQ)
        return true;
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return true;
    TEtatPlacementCours& e = x.Placement;
    e.ModeDeplacement = verifier ? 2 : 1;
    if (verifier)
        w = SemainesCalendrier(w, c->Calendrier);
    // Volatile sons are checked where their arrangement for this place puts them.
    TPereArrange pereArrange;
    const bool arranger = avecVolatils && c->Parente == ParenteCours::Pere && c->CoursFilsVolatiles;
    if (arranger) {
        pereArrange = ArrangerAvantVerification(x, cours, place, semaine, w);
        e.ModeDeplacement = verifier ? 2 : 1;
        if (filsArranges)
            *filsArranges = true;
    }
    S wa = w & SemainesDeLaPeriode(semaine);
    if (c->Parente == ParenteCours::Fils) {
        const uint32_t pere = c->CoursPere;
        if (!EstPlacePlacementCours(EtatCoursDe(pere)))
            return true;
        place += PlaceCours(pere);
        if ((wa & InfosBase().SemainesQ1) != S::Vide() && (wa & InfosBase().SemainesQ2) != S::Vide()) {
            wa = wa & SemainesDeLaPeriode(c->Periode);
            semaine = c->Periode;
        }
    }
    uint16_t masque = DrapeauSuperposition::HorsCalendrier | DrapeauSuperposition::SalleSaturee |
                      DrapeauSuperposition::AutresSemaines;
    if (!verifier || x.NePasDepositionnerCoursVerrouilles())
        masque |= DrapeauSuperposition::Impose | DrapeauSuperposition::ToujoursPose;
    TAnalyseurSuperposition& analyseur = Analyseur(x, verifier ? 0x1D : 0x01);
    TOccupationCours occupation;
    occupation.Place = place;
    occupation.Duree = duree;
    occupation.Periode = GenreAlternanceDeFrequence(semaine) == 1   ? 0
                         : GenreAlternanceDeFrequence(semaine) == 2 ? 1
                                                                    : 2;
    occupation.Semaines = wa;
    const uint32_t ancienEnPlacement = e.CoursEnPlacement;
    e.CoursEnPlacement = cours;
    const uint16_t drapeaux = analyseur.AnalyserAvecVisites(cours, occupation, masque, x.OccupationRessources);
    if (TVerificationOccupationRessources& v = x.Verifications.OccupationRessources; v.Active) {
        // The same question through the walk of the relations, as far as the mask goes.
        TAnalyseurSuperposition parRelations(analyseur.TypeAnalyse());
        const uint16_t parcours =
            parRelations.AnalyserAvecCousinsGardes(cours, occupation, masque, AnalyseursPlacement(x).Cousins);
        ++v.Verifiees;
        v.Differentes += ((parcours & masque) != 0) != ((drapeaux & masque) != 0) ||
                         ((parcours & masque) == 0 &&
                          (parcours != drapeaux || parRelations.ListeCoursEnConflit() != analyseur.ListeCoursEnConflit()));
    }
    ++x.Verifications.OccupationRessources.Questions;
    const bool possible = (drapeaux & masque) == 0;
    if (possible) {
        // Taking a course off may analyse again: the list is copied to the end of one kept list first.
        std::vector<uint32_t>& genants = ListesRoute(x).Genants;
        const size_t debut = genants.size();
        const std::vector<uint32_t>& liste = analyseur.ListeCoursEnConflit();
        genants.insert(genants.end(), liste.begin(), liste.end());
        const auto& crochets = CrochetsDuPlacement();
        for (size_t i = debut; i < genants.size(); ++i) {
            if (!XiLireArticle(c, genants[i]))
                continue;
            if (c->StatutCours == StatutCours::Enseignement) {
                DeposerCoursGenant(x, genants[i], cours, wa);
            } else if (avecDeplacement) {
                // Replacements, cancelled courses and study halls belong to the weekly timetable.
                if (crochets.DecalerCoursSemaines)
                    crochets.DecalerCoursSemaines(genants[i], wa);
            } else if (crochets.RetirerCoursSemaines) {
                crochets.RetirerCoursSemaines(genants[i], wa & c->DomaineCours);
            }
        }
        genants.resize(debut);
    }
    e.CoursEnPlacement = ancienEnPlacement;
    XiLireArticle(c, cours);
    if (!possible && arranger)
        RemettrePereArrange(x, cours, pereArrange);
    return possible;
}

} // namespace

void PlacerCours(uint32_t cours, uint8_t etat, bool extrait, uint32_t place, uint8_t semaine, S semaines,
                 bool avecVolatils)
{
    PlacerCours(ContexteDeplacementsInstalle(), cours, etat, extrait, place, semaine, semaines, avecVolatils);
}

void PlacerCours(TContextePlacementDeplacements& x, uint32_t cours, uint8_t etat, bool extrait, uint32_t place,
                 uint8_t semaine, S semaines, bool avecVolatils)
{
    TCours* c = TableCoursCourante();
    if (!LireCoursTraite(c, cours))
        return;
    TEtatPlacementCours& e = x.Placement;
    S w = semaines;
    const auto& crochets = CrochetsDuPlacement();
    auto verifierSubstituts = [&] {
        if (crochets.VerifierSubstitutsSemaines)
            crochets.VerifierSubstitutsSemaines(w);
    };
    // Replacements, cancelled courses and study halls belong to the weekly timetable.
    if (c->StatutCours >= StatutCours::Remplacement) {
        if (crochets.PlacerCoursDeSubstitution)
            crochets.PlacerCoursDeSubstitution(w, place, c->Duree);
        XiLireArticle(c, cours);
        verifierSubstituts();
        return;
    }
    // A course of one alternation also spans the other one's free weeks, but only within the periods the
    // weeks asked meet: reaching another period would place the course over all of it.
    if (semaine == PeriodeCours::SemaineA || semaine == PeriodeCours::SemaineB) {
        const S portee = NombrePeriodes() > 0 ? DomaineSemainesCalendrier(w, c->Calendrier) : S::Toutes();
        const S autre = SemainesDuGenre(semaine == PeriodeCours::SemaineA ? 2 : 1);
        w = w | ((autre & SemainesCalendrier(S::Toutes(), c->Calendrier) & portee) - c->DomaineCours);
    }
    w = SemainesCalendrier(w, c->Calendrier);

    const bool estFils = c->Parente == ParenteCours::Fils;
    const bool estPere = c->Parente == ParenteCours::Pere;
    int32_t k = (EstPlacePlacementCours(etat) ? 1 : 0) + (EstPlacePlacementCours(c->Etat) ? 2 : 0);
    if (k == 0 && estFils)
        k = (c->Place < PlacesSemainePlacementCours() ? 2 : 0) + (place < PlacesSemainePlacementCours() ? 1 : 0);
    if (k == 0 && estPere)
        k = EstPlacePlacementCours(c->Etat) ? 2 : 1;
    S w2;
    bool filsArranges = false;
    if (k == 0) {
        if (c->Etat == etat) {
            // Still unplaced: only the week kind asked is kept, which the splitting of a course relies on.
            if (!estFils && c->Periode != semaine)
                FixerPeriodeCoursCourant(semaine);
            verifierSubstituts();
            return;
        }
        w2 = w;
    } else {
        w2 = w & c->DomainePotentiel;
        w = w & (k == 2 ? c->DomaineCours : c->DomainePotentiel);
        if (w.EstVide()) {
            verifierSubstituts();
            return;
        }
        if (auto& valeurs = x.Valeurs)
            valeurs->Invalider(e.PlacementParPere ? uint32_t(c->CoursPere) : cours);
        if (EstPlacePlacementCours(etat) && !EnModeCalcul(x) && !e.PlacementParPere && !estFils && !RemiseEnPlaceEnCours() &&
            !VerifierSuperpositions(x, cours, true, place, c->Duree, true, avecVolatils, w, semaine, &filsArranges)) {
            verifierSubstituts();
            return;
        }
    }
    if (crochets.ChangementBase)
        crochets.ChangementBase();
    // A change over some weeks only: the other weeks become a course of their own.
    if (!estFils && !SeparationEnCours() && ModificationPartielleCours(w2))
        IsolerCoursSurSemaines(w2);
    XiLireArticle(c, cours);
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    if (e.ReinitialiserFamilleDeplaces) {
        EffacerMarquesDeplacement();
        e.ReinitialiserFamilleDeplaces = false;
        XiLireArticle(c, cours);
    }
    const uint32_t p = estFils && place >= PlacesSemainePlacementCours() ? c->Place : place;
    const TEtatCours avant{c->Etat, c->Periode, c->EstExtrait, c->Place, c->DomaineCours};
    if (EstPlacePlacementCours(c->Etat) && EstPlacePlacementCours(etat))
        Appliquer(x, cours, EtatCours::NonPlace, extrait, estFils ? c->Place : PlacesSemainePlacementCours(), semaine, w & c->DomaineCours,
                  nullptr);
    if (EnModeCalcul(x) && (k == 1 || k == 3) && EstPlacePlacementCours(etat) && !e.PlacementParPere && !RemiseEnPlaceEnCours() &&
        !VerifierSuperpositions(x, cours, false, place, c->Duree, false, avecVolatils, w, semaine, &filsArranges)) {
        // A refused move puts the course back where it was, over the weeks it had; it was taken off and
        // put back all the same.
        XiLireArticle(c, cours);
        if (EstPlacePlacementCours(avant.Etat) && !EstPlacePlacementCours(c->Etat)) {
            Appliquer(x, cours, avant.Etat, avant.EstExtrait, avant.Place, avant.Periode, avant.Domaine, nullptr);
            XiLireArticle(c, cours);
            NoterCoursDeplace(x, cours, avant.Domaine);
        }
        suspension.Reprendre();
        XiLireArticle(c, cours);
        verifierSubstituts();
        return;
    }
    XiLireArticle(c, cours);
    if (avecVolatils && !filsArranges && EstPlacePlacementCours(etat) && estPere && c->CoursFilsVolatiles) {
        if (const auto& arranger = CrochetsDesCoursVolatils().Arranger)
            arranger(x, cours, semaine, p, w);
        XiLireArticle(c, cours);
    }
    Appliquer(x, cours, etat, extrait, p, semaine, w, nullptr);
    XiLireArticle(c, cours);
    const uint8_t raison = c->RaisonEchec, familles = c->Familles;
    c->RaisonEchec = 0;
    if (!estFils) {
        if (c->AnciennePlace != c->Place)
            c->Familles |= MarqueCoursDeplace;
        else
            c->Familles &= uint8_t(~MarqueCoursDeplace);
    }
    // Most placements leave both as they were.
    if (c->RaisonEchec != raison || c->Familles != familles)
        Ecrire(c);
    NoterCoursDeplace(x, cours, w);
    XiLireArticle(c, cours);
    if (EstPlacePlacementCours(etat) && !estPere && !EnModeCalcul(x) && crochets.ReplacerSubstitutsDuCours)
        crochets.ReplacerSubstitutsDuCours(cours, PlaceCoursCourant(), c->Duree, c->DomaineCours & w);
    XiLireArticle(c, cours);
    c->DerniereModif = Now();
    Ecrire(c);
    suspension.Reprendre();
    if (!estFils)
        SignalerModificationCoursCourant();
    verifierSubstituts();
}

namespace {

// The holds on the weekly timetable that the merge's re-placement opened, innermost last.
std::vector<TSuspensionRecalcul>& SuspensionsReplacement()
{
    static std::vector<TSuspensionRecalcul> suspensions;
    return suspensions;
}

// A merged course read as current for the routine; false when the record cannot be read.
template <class F>
bool SurCoursFusionne(uint32_t numero, F&& routine)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return false;
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, numero))
        return false;
    routine(c);
    return true;
}

// A course kept in place by the merge is locked where it stands: its former state says so until it is
// placed again.
void FixerMaintenuEnPlace(uint32_t numero, bool maintenu)
{
    SurCoursFusionne(numero, [&](TCours* c) {
        if (maintenu) {
            c->AncienEtat = EtatCours::Impose;
            if (EstPlacePlacementCours(c->Etat))
                c->Etat = EtatCours::Impose;
        } else {
            if (c->AncienEtat == EtatCours::Impose)
                c->AncienEtat = EtatCours::Pose;
            if (c->Etat == EtatCours::Impose)
                c->Etat = EtatCours::Pose;
        }
        Ecrire(c);
    });
}

void PlacerCoursFusionne(uint32_t numero, int32_t place)
{
    SurCoursFusionne(numero, [&](TCours* c) {
        const S semaines = c->DomaineMeilleurePlace.EstVide() ? c->DomainePotentiel : c->DomaineMeilleurePlace;
        PlacerCours(numero, EtatCours::Pose, c->EstExtrait, uint32_t(place), c->Periode, semaines, true);
    });
}

// A failed or unplaced course keeps its state: only a placed one is taken off.
void DeplacerCoursFusionne(uint32_t numero)
{
    SurCoursFusionne(numero, [&](TCours* c) {
        if (EstPlacePlacementCours(c->Etat))
            PlacerCours(numero, EtatCours::NonPlace, c->EstExtrait, PlacesSemainePlacementCours(), c->Periode,
                        c->DomaineCours.EstVide() ? c->DomainePotentiel : c->DomaineCours, true);
    });
}

} // namespace

CrochetsCoursVolatils& CrochetsDesCoursVolatils()
{
    static CrochetsCoursVolatils crochets;
    return crochets;
}

void InscrirePlacementCours()
{
    VOK_UNITE_INSCRITE();
    CrochetsFusion& fusion = CrochetsDeLaFusion();
    // A merged base's lunch counts come from its courses as they now stand.
    fusion.ReconstruireOccupationAnnuelle = [] { RecalculerDemiPension(false); };
    SuspensionsReplacement().clear();
    fusion.DebutReplacement = [] { SuspensionsReplacement().push_back(SuspendreRecalculEmploiDuTemps()); };
    fusion.FinReplacement = [] {
        if (!SuspensionsReplacement().empty())
            SuspensionsReplacement().pop_back();
    };
    fusion.FixerMaintenuEnPlace = FixerMaintenuEnPlace;
    fusion.Placer = PlacerCoursFusionne;
    fusion.Deplacer = DeplacerCoursFusionne;
    fusion.RecalculerPairesSemaines = CalculerCorrespondanceSemaines;
    // The tables put back from their copy no longer match the counts kept beside them.
    CrochetsDeLaBase().ApresRestaurer.push_back([](bool) {
        RecalculerDemiPension(false);
        RecalculerStatistiquesSansAffichage(ContexteDeplacementsInstalle());
    });
    CrochetsDesOperationsCours().PlacerCours = [](uint32_t cours, uint8_t etat, uint32_t place, bool extrait,
                                                  uint8_t periode, const S& semaines) {
        PlacerCours(cours, etat, extrait, place, periode, semaines, true);
    };
    CrochetsDeLaVerificationCours().PlacerCours = [](uint32_t cours, uint8_t etat, bool extrait, const S& semaines,
                                                     uint8_t periode) {
        if (LireCoursTraite(TableCoursCourante(), cours))
            PlacerCours(cours, etat, extrait, PlaceCoursCourant(), periode, semaines, true);
    };
}
