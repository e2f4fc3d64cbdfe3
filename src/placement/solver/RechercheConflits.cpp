#include "placement/solver/RechercheConflits.h"

#include "datafile/Xi.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinPrioriteRessourceGroupeDeSalles.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlaces.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/model/ParametresEvaluation.h"
#include "placement/moves/EtatCalcul.h"
#include "placement/model/OccupationRessources.h"
#include "placement/moves/WinEvaluation.h"
#include "placement/solver/CadresRecherche.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/solver/CrochetsCalcul.h"
#include "placement/solver/ResolutionEchecs.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

using S = TypeDomaineHebdomadaire;

namespace {

using recherche::EstPlace;

constexpr int32_t Aucune = -1;

// A movable course of the light model, and how it stood when the round began.
struct TCoursMobile {
    uint32_t Numero = 0;
    uint32_t Duree = 1;
    S Semaines{};
    uint8_t Etat = EtatCours::NonPlace;
    uint8_t Periode = 0;
    int32_t Depart = Aucune;
    S SemainesPlace{};
    uint32_t DebutCandidats = 0, NombreCandidats = 0;
    uint32_t DebutVoisins = 0, NombreVoisins = 0;
    // A kept model's course unplaced and not given this time, or no longer movable: out of the search.
    bool Actif = true;
};

// A course met by another: its index shifted left, the low bit set when they may not share a day.
constexpr uint32_t VoisinJour = 1;

// A start's cost: the courses it meets first, then how often each was taken out.
constexpr uint64_t ParConflit = 256;
// A course taken out within the tabu steps costs as much as this many others.
constexpr uint64_t CoutTabou = uint64_t{1} << 24;
// After the first round, which starts from the run's own placement, every course's weight is halved this
// often: the weights of a long search no longer outweigh the count of courses a start takes out, and the
// search keeps moving around the few courses left (the collège's first round needs them whole).
constexpr uint64_t PasAmortissement = 30'000;

// What the step reads of each movable course, side by side: where it starts (Aucune: not placed) and ends,
// and what meeting it costs (`CoutDe`), kept up to date as its weight and its tabu change.
struct TEtatMobile {
    int32_t Depart = Aucune;
    uint32_t Fin = 0;
    uint64_t Cout = 0;
};

// A placed course the step's course meets, with the places it would meet it at.
struct TGenant {
    uint32_t Cours, Premier, Dernier;
};

// The starts at which a course of `duree` meets the neighbour `v` standing from `d` to `fin`: its whole day
// when they may not share one.
inline void DebutsRencontres(uint32_t v, int32_t d, uint32_t fin, uint32_t duree, uint32_t ppj, uint32_t places,
                             uint32_t& premier, uint32_t& dernier)
{
    if (v & VoisinJour) {
        premier = uint32_t(d) / ppj * ppj;
        dernier = premier + ppj;
    } else {
        premier = uint32_t(d) + 1 > duree ? uint32_t(d) + 1 - duree : 0;
        dernier = std::min(fin, places);
    }
}

// The cost of each place for a course of `duree` from its neighbours placed, and those neighbours in their
// order; `coutPlace` holds `places` + 1 values. Apart from the search's body, whose many values leave its loops
// short of registers.
[[gnu::noinline]] size_t CoutsDesVoisins(const uint32_t* voisins, uint32_t nombre, const TEtatMobile* etats,
                                         uint32_t duree, uint32_t ppj, uint32_t places, uint64_t* coutPlace,
                                         TGenant* genants)
{
    // Each neighbour adds its cost at its first start and takes it off past its last; one running sum then
    // gives every place's cost, with no loop of a length the processor cannot foresee.
    std::fill(coutPlace, coutPlace + places + 1, 0);
    size_t n = 0;
    for (uint32_t k = 0; k < nombre; ++k) {
        const uint32_t v = voisins[k];
        const uint32_t j = v >> 1;
        const TEtatMobile& e = etats[j];
        const int32_t d = e.Depart;
        if (d == Aucune)
            continue;
        const uint64_t cout = e.Cout;
        uint32_t premier, dernier;
        DebutsRencontres(v, d, e.Fin, duree, ppj, places, premier, dernier);
        coutPlace[premier] += cout;
        coutPlace[dernier] -= cout;
        genants[n++] = {j, premier, dernier};
    }
    uint64_t somme = 0;
    for (uint32_t q = 0; q < places; ++q)
        coutPlace[q] = somme += coutPlace[q];
    return n;
}

// A movable course's evaluation with every movable course off: what it gave (its admitted starts) and what it
// left (the course's best place, count of places and urgency, the figures it published), for what it was
// made from (the course as it stood, its resources). Those of a run are kept while the courses outside the
// model stand where they did: the evaluation then gives the same again, and is replayed rather than made.
struct TEvaluationGardee {
    // The course as it stood, evaluated over those weeks.
    struct TSource {
        S Semaines{}, Domaine{};
        uint8_t Etat = 0, Periode = 0;
        uint32_t Duree = 0, Place = 0;
        bool operator==(const TSource&) const = default;
    };
    static TSource SourceDe(const TCours& c, const S& semaines)
    {
        return {semaines, c.DomaineCours, c.Etat, c.Periode, c.Duree, c.Place};
    }
    // What the evaluation leaves on the course.
    struct TLaisse {
        uint32_t MeilleurePlace = 0, NbPlacesPossibles = 0;
        int32_t ValeurMeilleurePlace = 0, NonUrgence = 0;
        S DomaineMeilleurePlace{};
        uint8_t MeilleureSemaine = 0;
    };
    static TLaisse LaisseDe(const TCours& c)
    {
        return {c.MeilleurePlace, c.NbPlacesPossibles, c.ValeurMeilleurePlace, c.NonUrgence, c.DomaineMeilleurePlace,
                c.MeilleureSemaine};
    }
    void RendreA(TCours& c) const
    {
        c.MeilleurePlace = Laisse.MeilleurePlace;
        c.NbPlacesPossibles = Laisse.NbPlacesPossibles;
        c.ValeurMeilleurePlace = Laisse.ValeurMeilleurePlace;
        c.NonUrgence = Laisse.NonUrgence;
        c.DomaineMeilleurePlace = Laisse.DomaineMeilleurePlace;
        c.MeilleureSemaine = Laisse.MeilleureSemaine;
    }

    bool Presente = false;
    TSource Source;
    std::vector<TRelationOccupant> Ressources;
    std::vector<uint32_t> Debuts;
    TLaisse Laisse;
    TParametresCoursEvalue Publie;
    // The course's family over those weeks, walked once while the evaluation holds (the run edits no link).
    bool FamillePresente = false;
    S SemainesFamille{};
    std::vector<TRessourceFamille> Famille;
};

struct TEvaluationsGardees {
    // The print of the courses outside the model placed where, when they were made.
    uint64_t Fixes = 0;
    std::vector<TEvaluationGardee> ParCours;
};

class TRechercheConflits {
public:
    TRechercheConflits(TContextePlacement& contexte, const S& semaines, const TOptionsConflits& options,
                       TEvaluationsGardees* gardees = nullptr)
        : FContexte(contexte), FGardees(gardees), FSemaines(semaines), FOptions(&options), FAlea{options.Graine * 0x9E3779B97F4A7C15ull | 1},
          FC(TableCoursCourante()), FNp(NONPLACE()), FPpj(PlacesParJourResolutionEchecs()),
          FIgnores(TypeDiagnostics::DeMot(InfosBase().OptionsSolveur))
    {
    }

    TBilanConflits Lancer(std::vector<uint32_t>& aPlacer);
    // The same model used again for another call of the run, with that call's options.
    void Reprendre(const TOptionsConflits& options)
    {
        FOptions = &options;
        FC = TableCoursCourante();
    }

private:
    bool Arret();
    bool LireMobile(uint32_t cours, TCoursMobile& m);
    // The movable course's admitted starts pushed on FCandidats (refused ones left out): its evaluation made,
    // or replayed when kept; false when it cannot be evaluated.
    bool Evaluer(const TCoursMobile& m, const S& semaines, const S& semainesPeriode, TEvaluationGardee*& garde);
    void Decrire(size_t i);
    void Construire(const std::vector<uint32_t>& aPlacer);
    bool Completer(const std::vector<uint32_t>& aPlacer);
    void Relier();
    uint32_t Chercher();
    bool Engager(std::vector<uint32_t>& aPlacer);
    // Every movable course, or those of `seuls` (indices).
    void Remettre(const std::vector<uint32_t>* seuls = nullptr);
    bool PoserA(uint32_t i, uint32_t place);
    bool PoserAuMieux(uint32_t i);
    void Affecter(uint32_t i, int32_t place);
    void Desaffecter(uint32_t i);
    // The assignment as it stands kept as the best met.
    void GarderMeilleur()
    {
        for (size_t i = 0; i < FEtats.size(); ++i)
            FMeilleur[i] = FEtats[i].Depart;
    }
    // Whether a course of `duree` starting at `place` meets the neighbour `v` where it stands.
    bool Rencontre(uint32_t duree, uint32_t place, uint32_t v) const
    {
        const uint32_t j = v >> 1;
        const int32_t d = FEtats[j].Depart;
        if (d == Aucune)
            return false;
        if (v & VoisinJour)
            return uint32_t(d) / FPpj == place / FPpj;
        return place < FEtats[j].Fin && uint32_t(d) < place + duree;
    }
    // The repair with every course given a start (TOptionsConflits::PasReparation), the search then going on
    // from what it leaves: not made (or stopped), made, made leaving fewer courses waiting than `meilleur`.
    enum class IssueReparation { Aucune, Reprise, Meilleure };
    IssueReparation Reparer(size_t& meilleur);
    // The clashes with the neighbours of the course that starts at `d` added (`sens` 1) or taken off (-1) in
    // the rows of its neighbours, whose place in the list of courses that clash is then brought up to date.
    void PorterChocs(uint32_t i, int32_t d, uint32_t sens);
    void RevoirChoc(uint32_t i);
    // The chains of ejections from some courses waiting; those that find one leave the waiting list.
    void ChercherChaines();
    bool Chaine(uint32_t i, uint32_t profondeur, uint32_t& visites);
    void CompterGenants(uint32_t i);
    // The rotations from some courses waiting (TOptionsConflits::PasEntreRotations); those placed leave the
    // waiting list.
    void ChercherRotations();
    bool Rotation(uint32_t u);
    bool AffecterRotation(size_t niveau, uint32_t& noeuds);
    // The exchanges of two starts from the courses waiting (TOptionsConflits::PasEntreEchanges); those placed
    // leave the waiting list.
    void ChercherEchanges();
    bool Echanges(uint32_t u, uint32_t profondeur, uint32_t& tentes);
    // The courses that change start when those of `graines` go from p to q (or q to p), in FComposante: every
    // course one of them would meet at its new start goes the other way; false when one of them may not.
    bool Composante(uint32_t duree, uint32_t p, uint32_t q, const std::vector<uint32_t>& graines);
    // Whether a course of `graines` (standing at p) meets by a resource a course standing at q that meets u there
    // by one too: the exchange of p and q would bring it into u's way.
    bool RameneGenant(uint32_t u, uint32_t p, uint32_t q, const std::vector<uint32_t>& graines) const;
    // Whether the course of that length may be moved to that start by an exchange.
    bool PeutPrendre(uint32_t i, uint32_t duree, uint32_t place) const
    {
        const TCoursMobile& c = FMobiles[i];
        return c.Actif && c.Duree == duree && FDebutSalles[i] == FDebutSalles[i + 1] &&
               std::binary_search(FCandidats.begin() + c.DebutCandidats,
                                  FCandidats.begin() + c.DebutCandidats + c.NombreCandidats, place) &&
               (FRefus.empty() || !Refuse(c.Numero, place));
    }
    // Whether the course would meet none of its neighbours where they stand, starting at `place`.
    bool SansRencontre(uint32_t i, uint32_t place) const
    {
        const TCoursMobile& c = FMobiles[i];
        for (uint32_t n = 0; n < c.NombreVoisins; ++n)
            if (Rencontre(c.Duree, place, FVoisins[c.DebutVoisins + n]))
                return false;
        return true;
    }
    // A course moved by a chain (Aucune: taken off), the move noted so that a chain that fails is undone.
    void Deplacer(uint32_t i, int32_t place)
    {
        FDeplaces.push_back({i, FEtats[i].Depart});
        Desaffecter(i);
        if (place != Aucune)
            Affecter(i, place);
    }
    void AnnulerDeplacements(size_t jusquA);
    uint32_t LeMoinsCoutant();
    bool DepartTabou(uint32_t u, uint32_t p) const { return FTabouJusqua[size_t{u} * FPlaces + p] > FPas; }
    void InterdireRetour(uint32_t j)
    {
        if (FEtats[j].Depart != Aucune)
            FTabouJusqua[size_t{j} * FPlaces + uint32_t(FEtats[j].Depart)] =
                FPas + FAttente.size() * 3 / 5 + FAlea.Moins(10);
    }
    // Once the draws of two stall: every course waiting weighed, a start costing the courses it meets alone,
    // and a course taken out kept from the start it left for a while (as the tabu searches of colourings do).
    bool FTousPeses = false;
    // Whether nearly every resource of the model has its courses take every place they may start at (Relier).
    bool FSemainePleine = false;
    // Per course and start, the step before which the course may not go back there (unless it is free).
    std::vector<uint64_t> FTabouJusqua;
    uint64_t CoutDe(uint32_t j) const
    {
        return ParConflit + (FTousPeses ? 0 : FPoids[j]) + (FPas - FPoseAuPas[j] < FOptions->Tabou ? CoutTabou : 0);
    }
    void RevoirCout(uint32_t j)
    {
        const uint64_t cout = CoutDe(j);
        if (FCoutsTenus && FEtats[j].Depart != Aucune && cout != FEtats[j].Cout)
            PorterCout(j, cout - FEtats[j].Cout);
        FEtats[j].Cout = cout;
    }
    // Once every course waiting is weighed at each step: per course waiting, what each place costs it from its
    // neighbours placed (a row of FPlaces), kept as they move and as their costs change, rather than summed
    // again for every course at every step.
    bool FCoutsTenus = false;
    std::vector<uint64_t> FCoutsAttente;
    uint64_t* LigneDe(uint32_t u) { return FCoutsAttente.data() + size_t{u} * FPlaces; }
    void TenirCouts();
    void CalculerLigne(uint32_t u);
    // The placed course's cost changed by `delta` (wrapping) in the rows of its neighbours waiting.
    void PorterCout(uint32_t j, uint64_t delta);
    // A course put at this step: tabu until the step that ends it (FPoses).
    void NoterPose(uint32_t j)
    {
        FPoseAuPas[j] = FPas;
        RevoirCout(j);
        FPoses.emplace_back(FPas, j);
    }
    // The costs of the courses whose tabu ends at this step.
    void FinirTabous()
    {
        while (FPremierePose < FPoses.size() && FPas - FPoses[FPremierePose].first >= FOptions->Tabou)
            RevoirCout(FPoses[FPremierePose++].second);
        if (FPremierePose >= 256) {
            FPoses.erase(FPoses.begin(), FPoses.begin() + std::ptrdiff_t(FPremierePose));
            FPremierePose = 0;
        }
    }
    // The least costly course holding the room at the place, when it has no occurrence left; UINT32_MAX else.
    uint32_t OccupantMoinsCher(uint32_t salle, uint32_t q) const
    {
        const uint32_t cellule = salle * FPlaces + q;
        if (FNombreOccupants[cellule] < FCapacites[salle])
            return UINT32_MAX;
        const uint32_t* o = &FOccupants[FDebutOccupants[salle] + q * FCapacites[salle]];
        uint32_t choisi = o[0];
        for (uint32_t k = 1; k < FNombreOccupants[cellule]; ++k)
            if (CoutDe(o[k]) < CoutDe(choisi))
                choisi = o[k];
        return choisi;
    }
    void Retirer(uint32_t i)
    {
        const uint32_t k = FPosition[i];
        const uint32_t dernier = FAttente.back();
        FAttente[k] = dernier;
        FPosition[dernier] = k;
        FAttente.pop_back();
        FPosition[i] = UINT32_MAX;
    }
    void Ajouter(uint32_t i)
    {
        FPosition[i] = uint32_t(FAttente.size());
        FAttente.push_back(i);
        if (FCoutsTenus)
            CalculerLigne(i);
    }
    bool Refuse(uint32_t numero, uint32_t place) const
    {
        return std::binary_search(FRefus.begin(), FRefus.end(), uint64_t{numero} << 32 | place);
    }

    TContextePlacement& FContexte;
    TEvaluationsGardees* FGardees;
    // While a model is made with every movable course off, the evaluations it keeps hold.
    bool FGarderEvaluations = false;
    const S FSemaines;
    const TOptionsConflits* FOptions;
    TAleaRecherche FAlea;
    TCours* FC;
    const uint32_t FNp;
    const uint32_t FPpj;
    const TypeDiagnostics FIgnores;
    uint32_t FPlaces = 0;
    uint64_t FPas = 0;
    // The most steps a progress of this search has needed since the one before it (or its round's start).
    uint64_t FPlusLongueAttente = 0;
    bool FInterrompu = false;
    // The model is kept from one call to the next (the run's integrated solving); the course count it was
    // made for, and each course's index in it (UINT32_MAX: none).
    bool FModeleValide = false;
    uint32_t FNombreCoursModele = 0;
    // The courses outside the model placed where, as it was made: another placed since may refuse its starts.
    uint64_t FEmpreinteFixes = 0;
    // Mixes the course into the print of the fixed courses when it stands placed outside the model.
    void NoterFixe(uint64_t& empreinte, uint32_t cours) const
    {
        if (XiLireArticle(FC, cours) && EstPlace(FC->Etat))
            empreinte = (empreinte ^ (uint64_t{cours} << 32 | FC->Place)) * 0x100000001B3ull;
    }
    std::vector<uint32_t> FIndiceCours;
    // Resources, rooms of several occurrences and subject rules met so far, by key.
    std::unordered_map<uint64_t, uint32_t> FIndexRessources;
    std::unordered_map<uint32_t, uint32_t> FIndexSalles;
    // Per class and subject: the day's room for the subject in places (0 once a day), UINT32_MAX no rule.
    std::unordered_map<uint64_t, uint32_t> FRegles;
    std::vector<TRessourceFamille> FFamille;

    std::vector<TCoursMobile> FMobiles;
    std::vector<uint32_t> FCandidats;
    std::vector<uint32_t> FVoisins;
    // Per movable course: its resources held (their index) and those of its family, the classes it reaches and
    // its subject, while the model is made.
    std::vector<std::vector<uint32_t>> FTenues, FFamilles;
    // By resource index: a class or a part (whose students the subject rules count).
    std::vector<uint8_t> FEleves;
    // Per movable course: its subject when a class it reaches keeps it to once a day, else 0.
    std::vector<uint32_t> FMatieres;
    // The rooms of several occurrences: those each movable course holds (from FDebutSalles[i]), each room's
    // occurrences, and per room and place the courses holding it, at most its occurrences.
    std::vector<uint32_t> FDebutSalles, FSallesTenues, FCapacites, FDebutOccupants, FOccupants, FNombreOccupants;
    // The search's state.
    std::vector<TEtatMobile> FEtats;
    std::vector<int32_t> FMeilleur;
    std::vector<TGenant> FGenants;
    // How often each course was taken out, the step it was last put at; the courses put at a step, by step,
    // from FPremierePose on while their tabu may last.
    std::vector<uint32_t> FPoids;
    std::vector<uint64_t> FPoseAuPas, FQuitteAuPas;
    std::vector<std::pair<uint64_t, uint32_t>> FPoses;
    size_t FPremierePose = 0;
    std::vector<int32_t> FQuittee;
    std::vector<uint32_t> FAttente, FPosition;
    std::vector<uint64_t> FCout;
    // Starts the commit refused, (course << 32 | place), sorted.
    std::vector<uint64_t> FRefus;
    std::unique_ptr<TValeursPlaces> FALaPlace;
    TPeriodesCalendrier FCalendrier;
    uint32_t FRefusesTour = 0;
    uint32_t FTour = 0;
    // The chains' state: per place, the placed courses in the way of the course looked at and the exclusive or
    // of their indices (the course itself when it is one); the courses a chain search has met (its stamp);
    // per depth, the starts with one course in the way (and which) and those with two; the moves made.
    std::vector<uint32_t> FNombreGenants, FGenantsMeles, FVu, FRacines;
    uint32_t FRecherchesChaines = 0;
    struct TPasChaine {
        std::vector<std::pair<uint32_t, uint32_t>> UnGenant;
        std::vector<uint32_t> DeuxGenants;
    };
    std::vector<TPasChaine> FPasChaines;
    std::vector<std::pair<uint32_t, int32_t>> FDeplaces;
    // The rotations' state, drawn apart so that a rotation that finds nothing leaves the search's draws as they
    // were: the starts, the courses given starts among them (their rank in that list, UINT32_MAX none), per
    // course its neighbours among them (and whether they may not share a day), per depth their starts still
    // open (a bit per start), the start given (its rank, -1 none).
    TAleaRecherche FAleaRotation{0x2545F4914F6CDD1Dull};
    uint32_t FRotations = 0;
    std::vector<uint32_t> FDepartsRotation, FCoursRotation, FRangRotation, FFileRotation, FDebutLiensRotation,
        FLiensRotation;
    std::vector<uint8_t> FOuvertsRotation;
    std::vector<int8_t> FDonneRotation;
    // The exchanges' state: per depth the starts tried and the courses in the way at the start under way; the
    // courses of the exchange being made, and the stamp that marks them.
    uint32_t FEchanges = 0;
    std::vector<std::vector<uint32_t>> FDepartsEchanges, FGrainesEchanges;
    std::vector<uint32_t> FComposante, FMarqueComposante;
    uint32_t FTamponComposante = 0;
    // The repair's state: each course's start (and the best met), per course and start the courses it would
    // clash with there (a row of FPlaces), the courses that clash where they stand (and where in that list),
    // per course and start the repair's step before which it may not go back there, the courses waiting to put.
    std::vector<int32_t> FDepartsR, FMeilleursR;
    std::vector<uint32_t> FChocs, FEnChoc, FPositionChoc, FAPoserR;
    std::vector<uint64_t> FTabouR;
};

bool TRechercheConflits::Arret()
{
    return ResolutionInterrompue(FContexte.Calcul);
}

// Whether the course is one the search may move (placed, not imposed nor locked) or place (unplaced); its
// state in `m`.
bool TRechercheConflits::LireMobile(uint32_t cours, TCoursMobile& m)
{
    if (!XiLireArticle(FC, cours) || FC->StatutCours != StatutCours::Enseignement || !FC->EstExtrait ||
        !FC->DansDomaine || FC->Parente == ParenteCours::Fils || FC->Periode != PeriodeCours::SemaineAB ||
        (FC->Parente == ParenteCours::Pere && FC->CoursFilsVolatiles) || FC->Duree == 0 || FC->Duree > FPpj)
        return false;
    m.Numero = cours;
    m.Duree = FC->Duree;
    m.Etat = FC->Etat;
    m.Periode = FC->Periode;
    if (!EstPlace(FC->Etat))
        return true;
    if (FC->Etat == EtatCours::Impose || FC->Place >= FPlaces || CoursVerrouilleHorsPeriode(FContexte, cours, FC->DomaineCours))
        return false;
    XiLireArticle(FC, cours);
    m.Depart = int32_t(FC->Place);
    m.SemainesPlace = FC->DomaineCours;
    return true;
}

// The movable course's admitted starts, as the base stands, and its resources.
void TRechercheConflits::Decrire(size_t i)
{
    const uint32_t nonDesigne = ProfesseurNonDesigne();
    const auto indice = [&](uint8_t genre, uint32_t ressource) -> uint32_t {
        if (genre == GenreRessource::Groupe || ressource == 0)
            return UINT32_MAX;
        if (genre == GenreRessource::Professeur && ressource == nonDesigne)
            return UINT32_MAX;
        if (genre == GenreRessource::Salle && SalleAPlusieursOccurences(ressource) != 0)
            return UINT32_MAX;
        const auto [it, nouveau] = FIndexRessources.try_emplace(uint64_t{genre} << 32 | ressource, uint32_t(FIndexRessources.size()));
        if (nouveau)
            FEleves.push_back(genre == GenreRessource::Classe || genre == GenreRessource::Partie);
        return it->second;
    };
    TOccupationRessources& occupation = FContexte.OccupationRessources;
    TCoursMobile& m = FMobiles[i];
    m.DebutCandidats = uint32_t(FCandidats.size());
    FDebutSalles[i] = FDebutSalles[i + 1] = uint32_t(FSallesTenues.size());
    if (!XiLireArticle(FC, m.Numero))
        return;
    const S semaines = SemainesEffectivesCalcul(m.Numero, FSemaines, !FContexte.Resolution.DeplacerCoursFixes);
    const S semainesPeriode = SemainesDePeriodeResolution(PeriodeCours::SemaineAB, semaines);
    m.Semaines = m.Depart != Aucune ? m.SemainesPlace : semainesPeriode;
    const uint32_t matiere = FC->Matiere;
    const uint32_t duree = FC->Duree;
    TEvaluationGardee* garde = nullptr;
    if (!semainesPeriode.EstVide())
        Evaluer(m, semaines, semainesPeriode, garde);
    // Where it stands is a start of its own, whatever the evaluation says of it alone.
    if (m.Depart != Aucune && !Refuse(m.Numero, uint32_t(m.Depart)) &&
        !std::binary_search(FCandidats.begin() + m.DebutCandidats, FCandidats.end(), uint32_t(m.Depart))) {
        FCandidats.push_back(uint32_t(m.Depart));
        std::sort(FCandidats.begin() + m.DebutCandidats, FCandidats.end());
    }
    m.NombreCandidats = uint32_t(FCandidats.size()) - m.DebutCandidats;
    for (const TRelationOccupant& r : occupation.Relations(m.Numero)) {
        if ((r.Semaines & m.Semaines).EstVide())
            continue;
        if (const uint32_t k = indice(r.Genre, r.Ressource); k != UINT32_MAX)
            FTenues[i].push_back(k);
        else if (r.Genre == GenreRessource::Salle && r.Ressource != 0 &&
                 SalleAPlusieursOccurences(r.Ressource) != 0) {
            const auto [it, nouvelle] = FIndexSalles.try_emplace(r.Ressource, uint32_t(FCapacites.size()));
            if (nouvelle)
                FCapacites.push_back(std::clamp<uint32_t>(NombreDOccurencesSalle(r.Ressource), 1, 64));
            if (std::find(FSallesTenues.begin() + FDebutSalles[i], FSallesTenues.end(), it->second) ==
                FSallesTenues.end())
                FSallesTenues.push_back(it->second);
        }
    }

    XiLireArticle(FC, m.Numero);
    std::vector<TRessourceFamille>& famille = garde ? garde->Famille : FFamille;
    if (!garde || !garde->FamillePresente || !(garde->SemainesFamille == m.Semaines)) {
        FamilleDuCoursCourant(m.Semaines, false, famille);
        if (garde) {
            garde->SemainesFamille = m.Semaines;
            garde->FamillePresente = true;
        }
    }
    for (const TRessourceFamille& f : famille) {
        if (const uint32_t k = indice(f.Genre, f.Ressource); k != UINT32_MAX)
            FFamilles[i].push_back(k);
        if ((f.Genre != GenreRessource::Classe && f.Genre != GenreRessource::Partie) || matiere == 0)
            continue;
        // A subject the class, or a part's class, keeps to once a day (the establishment's rules are
        // copied to each class).
        const uint32_t classe = f.Genre == GenreRessource::Classe ? f.Ressource : ClasseDePartie(f.Ressource);
        const uint64_t cle = uint64_t{classe} << 32 | matiere;
        auto [it, nouveau] = FRegles.try_emplace(cle, UINT32_MAX);
        if (nouveau)
            it->second = ReglePlacesParJour(classe, matiere);
        // A day maximum that leaves no room for two such lessons keeps the subject to once a day as well.
        if (it->second != UINT32_MAX && it->second < 2 * std::max(duree, 1u))
            FMatieres[i] = matiere;
    }
    FDebutSalles[i + 1] = uint32_t(FSallesTenues.size());
    for (auto* v : {&FTenues[i], &FFamilles[i]}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
}

bool TRechercheConflits::Evaluer(const TCoursMobile& m, const S& semaines, const S& semainesPeriode,
                                 TEvaluationGardee*& garde)
{
    const uint32_t cours = m.Numero;
    const auto filtrer = [&](uint32_t p) {
        if (!Refuse(cours, p))
            FCandidats.push_back(p);
    };
    // What the evaluation is made from: the course as it stands, its resources. Kept only for a model made
    // with every movable course off; while a run collects the courses to place again, an evaluation does more
    // than this keeps.
    TEvaluationGardee* g = nullptr;
    if (FGardees && FGarderEvaluations && !FContexte.Calcul.CollecteCoursAReplacer && cours < FGardees->ParCours.size())
        g = &FGardees->ParCours[cours];
    garde = g;
    const auto& ressources = FContexte.OccupationRessources.Relations(cours);
    const auto memes = [&](const TRelationOccupant& a, const TRelationOccupant& b) {
        return a.Genre == b.Genre && a.Ressource == b.Ressource && a.Relation == b.Relation && a.Semaines == b.Semaines;
    };
    XiLireArticle(FC, cours);
    const TEvaluationGardee::TSource source = TEvaluationGardee::SourceDe(*FC, semaines);
    if (g && g->Presente && g->Source == source &&
        std::equal(ressources.begin(), ressources.end(), g->Ressources.begin(), g->Ressources.end(), memes)) {
        for (uint32_t p : g->Debuts)
            filtrer(p);
        g->RendreA(*FC);
        XiModifier(FC);
        FContexte.CoursEvalue = g->Publie;
        RetirerCoursEvalueDeLaListe(FContexte, *FC, ModeEvaluationCours::Normal, FIgnores, semaines);
        return true;
    }
    // Read before the evaluation, which may move the course (and its relations' places in the occupation).
    if (g) {
        g->Presente = false;
        g->FamillePresente = false;
        g->Ressources.assign(ressources.begin(), ressources.end());
    }
    if (!EvaluerPlacesCours(FContexte, cours, ModeEvaluationCours::Normal, false, semaines, FIgnores))
        return false;
    const TValeursPlaces& valeurs = *FContexte.Valeurs;
    const uint64_t mot = MotSemaines(semainesPeriode);
    if (g)
        g->Debuts.clear();
    for (uint32_t p = 0; p < FPlaces; ++p)
        if (p % FPpj + m.Duree <= FPpj && valeurs.SemainesPossibles(mot, p)) {
            filtrer(p);
            if (g)
                g->Debuts.push_back(p);
        }
    if (!g)
        return true;
    XiLireArticle(FC, cours);
    // One that sent the course to no place is made again each time.
    g->Presente = !EvaluationSansSemainesAMeilleurePlace(*FC);
    g->Source = source;
    g->Laisse = TEvaluationGardee::LaisseDe(*FC);
    g->Publie = FContexte.CoursEvalue;
    return true;
}

// The movable courses, their admitted starts with every other movable course off, and the resources of each.
void TRechercheConflits::Construire(const std::vector<uint32_t>& aPlacer)
{
    FModeleValide = false;
    FMobiles.clear();
    FCandidats.clear();
    FIndexRessources.clear();
    FIndexSalles.clear();
    FRegles.clear();
    FEleves.clear();
    FCapacites.clear();
    FSallesTenues.clear();
    const uint32_t n = NombreCours();
    std::vector<uint8_t> donne(size_t{n} + 1, 0);
    for (uint32_t cours : aPlacer)
        if (cours <= n)
            donne[cours] = 1;
    uint64_t fixes = 0;
    for (uint32_t cours = 1; cours <= n; ++cours) {
        TCoursMobile m;
        if (!LireMobile(cours, m))
            NoterFixe(fixes, cours);
        else if (m.Depart != Aucune || donne[cours])
            FMobiles.push_back(m);
    }
    if (FGardees && (FGardees->Fixes != fixes || FGardees->ParCours.size() != size_t{n} + 1)) {
        FGardees->ParCours.clear();
        FGardees->ParCours.resize(size_t{n} + 1);
        FGardees->Fixes = fixes;
    }
    // Every movable course off, so that each is evaluated with no other movable course in its way. The base
    // comes back as it stood: every course put back unchecked where it was, the courses evaluated meanwhile
    // evaluated again later.
    {
        struct TAllerRetour {
            TRechercheConflits& R;
            ~TAllerRetour()
            {
                R.FGarderEvaluations = false;
                {
                    const TRemiseEnPlace remise;
                    R.Remettre();
                }
                for (const TCoursMobile& m : R.FMobiles)
                    R.FContexte.Reevaluation.Cours.Ajouter(m.Numero);
            }
        } allerRetour{*this};
        for (const TCoursMobile& m : FMobiles)
            if (m.Depart != Aucune && XiLireArticle(FC, m.Numero))
                DeposerCours(FContexte, m.Numero, EtatCours::NonPlace, m.SemainesPlace);
        FTenues.assign(FMobiles.size(), {});
        FFamilles.assign(FMobiles.size(), {});
        FMatieres.assign(FMobiles.size(), 0);
        FDebutSalles.assign(FMobiles.size() + 1, 0);
        FContexte.OccupationRessources.Actualiser();
        FGarderEvaluations = true;
        for (size_t i = 0; i < FMobiles.size(); ++i)
            Decrire(i);
    }
    Relier();
    FNombreCoursModele = n;
    FEmpreinteFixes = fixes;
    FIndiceCours.assign(size_t{n} + 1, UINT32_MAX);
    for (size_t i = 0; i < FMobiles.size(); ++i)
        FIndiceCours[FMobiles[i].Numero] = uint32_t(i);
    FModeleValide = true;
}

// The kept model brought to the base as it stands: its courses where they are now, those unplaced and not
// given out of the search, the courses it lacks (placed by the run since, or given) evaluated with the model's
// courses in their way taken off; their pairs linked again. False when it must be made afresh.
bool TRechercheConflits::Completer(const std::vector<uint32_t>& aPlacer)
{
    const uint32_t n = NombreCours();
    if (!FModeleValide || n != FNombreCoursModele)
        return false;
    FModeleValide = false;
    std::vector<uint8_t> donne(size_t{n} + 1, 0);
    for (uint32_t cours : aPlacer)
        if (cours <= n)
            donne[cours] = 1;
    const size_t anciens = FMobiles.size();
    uint64_t fixes = 0;
    for (uint32_t cours = 1; cours <= n; ++cours) {
        TCoursMobile m;
        const bool mobile = LireMobile(cours, m);
        if (!mobile)
            NoterFixe(fixes, cours);
        const bool actif = mobile && (m.Depart != Aucune || donne[cours]);
        const uint32_t k = FIndiceCours[cours];
        if (k == UINT32_MAX) {
            if (actif) {
                FIndiceCours[cours] = uint32_t(FMobiles.size());
                FMobiles.push_back(m);
            }
            continue;
        }
        TCoursMobile& c = FMobiles[k];
        c.Actif = actif;
        if (!actif) {
            c.Depart = Aucune;
            continue;
        }
        // Its pairs were read over its weeks then; where it stands must be one of its starts.
        if (m.Duree != c.Duree ||
            (m.Depart != Aucune && (!((m.SemainesPlace & c.Semaines) == m.SemainesPlace) ||
                                    !std::binary_search(FCandidats.begin() + c.DebutCandidats,
                                                        FCandidats.begin() + c.DebutCandidats + c.NombreCandidats,
                                                        uint32_t(m.Depart)))))
            return false;
        c.Etat = m.Etat;
        c.Depart = m.Depart;
        c.SemainesPlace = m.SemainesPlace;
    }
    if (fixes != FEmpreinteFixes)
        return false;
    if (FMobiles.size() > anciens) {
        // The new courses off, and the model's courses holding a resource of their families, so that each is
        // evaluated as if no movable course were in its way.
        std::vector<uint8_t> pris(FMobiles.size(), 0);
        std::vector<uint32_t> otes;
        std::unordered_map<uint32_t, std::vector<uint32_t>> tenants, occupants;
        for (uint32_t i = 0; i < anciens; ++i)
            if (FMobiles[i].Actif && FMobiles[i].Depart != Aucune) {
                for (uint32_t k : FTenues[i])
                    tenants[k].push_back(i);
                for (uint32_t r = FDebutSalles[i]; r < FDebutSalles[i + 1]; ++r)
                    occupants[FSallesTenues[r]].push_back(i);
            }
        const auto oter = [&](const std::vector<uint32_t>& liste) {
            for (uint32_t j : liste)
                if (!pris[j]) {
                    pris[j] = 1;
                    otes.push_back(j);
                }
        };
        FContexte.OccupationRessources.Actualiser();
        for (uint32_t i = uint32_t(anciens); i < FMobiles.size(); ++i) {
            otes.push_back(i);
            pris[i] = 1;
            if (!XiLireArticle(FC, FMobiles[i].Numero))
                continue;
            FamilleDuCoursCourant(FMobiles[i].Depart != Aucune ? FMobiles[i].SemainesPlace : S::Toutes(), false, FFamille);
            for (const TRessourceFamille& f : FFamille) {
                const auto r = FIndexRessources.find(uint64_t{f.Genre} << 32 | f.Ressource);
                if (r == FIndexRessources.end())
                    continue;
                if (const auto t = tenants.find(r->second); t != tenants.end())
                    oter(t->second);
            }
            // And those sharing a room of several occurrences with it.
            for (const TRelationOccupant& r : FContexte.OccupationRessources.Relations(FMobiles[i].Numero))
                if (r.Genre == GenreRessource::Salle && r.Ressource != 0)
                    if (const auto k = FIndexSalles.find(r.Ressource); k != FIndexSalles.end())
                        if (const auto t = occupants.find(k->second); t != occupants.end())
                            oter(t->second);
        }
        for (uint32_t i : otes)
            if (FMobiles[i].Depart != Aucune && XiLireArticle(FC, FMobiles[i].Numero))
                DeposerCours(FContexte, FMobiles[i].Numero, EtatCours::NonPlace, FMobiles[i].SemainesPlace);
        try {
            FTenues.resize(FMobiles.size());
            FFamilles.resize(FMobiles.size());
            FMatieres.resize(FMobiles.size(), 0);
            FDebutSalles.resize(FMobiles.size() + 1, uint32_t(FSallesTenues.size()));
            FContexte.OccupationRessources.Actualiser();
            for (size_t i = anciens; i < FMobiles.size(); ++i)
                Decrire(i);
        } catch (...) {
            Remettre(&otes);
            throw;
        }
        Remettre(&otes);
        Relier();
    }
    FModeleValide = true;
    return true;
}

// The movable courses put back where they stood when the round began.
void TRechercheConflits::Remettre(const std::vector<uint32_t>* seuls)
{
    const size_t n = seuls ? seuls->size() : FMobiles.size();
    for (size_t k = 0; k < n; ++k) {
        const TCoursMobile& m = FMobiles[seuls ? (*seuls)[k] : k];
        if (!m.Actif || !XiLireArticle(FC, m.Numero))
            continue;
        if (m.Depart != Aucune) {
            if (!EstPlace(FC->Etat) || FC->Place != uint32_t(m.Depart)) {
                if (EstPlace(FC->Etat))
                    DeposerCours(FContexte, m.Numero, EtatCours::NonPlace, FC->DomaineCours);
                XiLireArticle(FC, m.Numero);
                PoserCours(FContexte, m.Numero, m.Etat, uint32_t(m.Depart), m.Periode, m.SemainesPlace);
            }
        } else if (EstPlace(FC->Etat)) {
            DeposerCours(FContexte, m.Numero, m.Etat, FC->DomaineCours);
        } else if (FC->Etat != m.Etat) {
            DeposerCours(FContexte, m.Numero, m.Etat, FC->DomainePotentiel & FSemaines);
        }
    }
}

// The pairs of movable courses that meet: one holds a resource of the other's family at the same time (their
// weeks meeting), or both teach a subject that a class they reach keeps to once a day.
void TRechercheConflits::Relier()
{
    const uint32_t m = uint32_t(FMobiles.size());
    const size_t r = FEleves.size();
    // By resource, the courses holding it and those with it in their family, each a range of one array.
    std::vector<uint32_t> debutTenants(r + 1, 0), debutFamilles(r + 1, 0);
    for (uint32_t i = 0; i < m; ++i) {
        for (uint32_t k : FTenues[i])
            ++debutTenants[k + 1];
        for (uint32_t k : FFamilles[i])
            ++debutFamilles[k + 1];
    }
    for (size_t k = 0; k < r; ++k) {
        debutTenants[k + 1] += debutTenants[k];
        debutFamilles[k + 1] += debutFamilles[k];
    }
    std::vector<uint32_t> tenants(debutTenants[r]), familles(debutFamilles[r]);
    {
        std::vector<uint32_t> t(debutTenants.begin(), debutTenants.end() - 1), f(debutFamilles.begin(), debutFamilles.end() - 1);
        for (uint32_t i = 0; i < m; ++i) {
            for (uint32_t k : FTenues[i])
                tenants[t[k]++] = i;
            for (uint32_t k : FFamilles[i])
                familles[f[k]++] = i;
        }
    }
    // Whether the week is full: three resources in four whose courses take every place their starts reach.
    {
        std::vector<uint32_t> marque(FPlaces, UINT32_MAX);
        size_t tenues = 0, pleines = 0;
        for (size_t k = 0; k < r; ++k) {
            if (debutTenants[k] == debutTenants[k + 1])
                continue;
            uint64_t duree = 0, atteintes = 0;
            for (uint32_t t = debutTenants[k]; t < debutTenants[k + 1]; ++t) {
                const TCoursMobile& c = FMobiles[tenants[t]];
                duree += c.Duree;
                for (uint32_t n = 0; n < c.NombreCandidats; ++n)
                    for (uint32_t q = FCandidats[c.DebutCandidats + n]; q < FCandidats[c.DebutCandidats + n] + c.Duree && q < FPlaces; ++q)
                        if (marque[q] != k) {
                            marque[q] = uint32_t(k);
                            ++atteintes;
                        }
            }
            ++tenues;
            pleines += duree >= atteintes;
        }
        FSemainePleine = tenues > 0 && pleines * 4 >= tenues * 3;
    }
    // Each course's neighbours gathered once (the last course that met each, and how), then sorted.
    std::vector<uint32_t> vu(m, UINT32_MAX), liste;
    std::vector<uint8_t> jour(m, 0);
    FVoisins.clear();
    for (uint32_t i = 0; i < m; ++i) {
        liste.clear();
        // Two courses of a subject kept to once a day meeting through their students may not share a day; a
        // pair met by a resource and by a subject's day keeps the day alone, which covers the other.
        const auto relier = [&](uint32_t b, uint32_t k) {
            if (b == i || (FMobiles[i].Semaines & FMobiles[b].Semaines).EstVide())
                return;
            const uint8_t j = FEleves[k] && FMatieres[i] != 0 && FMatieres[i] == FMatieres[b] ? VoisinJour : 0;
            if (vu[b] != i) {
                vu[b] = i;
                jour[b] = j;
                liste.push_back(b);
            } else {
                jour[b] |= j;
            }
        };
        for (uint32_t k : FFamilles[i])
            for (uint32_t t = debutTenants[k]; t < debutTenants[k + 1]; ++t)
                relier(tenants[t], k);
        for (uint32_t k : FTenues[i])
            for (uint32_t f = debutFamilles[k]; f < debutFamilles[k + 1]; ++f)
                relier(familles[f], k);
        std::sort(liste.begin(), liste.end());
        FMobiles[i].DebutVoisins = uint32_t(FVoisins.size());
        for (uint32_t b : liste)
            FVoisins.push_back(b << 1 | jour[b]);
        FMobiles[i].NombreVoisins = uint32_t(FVoisins.size()) - FMobiles[i].DebutVoisins;
    }
}

void TRechercheConflits::CalculerLigne(uint32_t u)
{
    // Summed in its row itself: the step's own sums (FCout, FGenants) may be in use.
    const TCoursMobile& c = FMobiles[u];
    uint64_t* ligne = LigneDe(u);
    std::fill(ligne, ligne + FPlaces, 0);
    for (uint32_t k = 0; k < c.NombreVoisins; ++k) {
        const uint32_t v = FVoisins[c.DebutVoisins + k];
        const TEtatMobile& e = FEtats[v >> 1];
        if (e.Depart == Aucune)
            continue;
        uint32_t premier, dernier;
        DebutsRencontres(v, e.Depart, e.Fin, c.Duree, FPpj, FPlaces, premier, dernier);
        for (uint32_t q = premier; q < dernier; ++q)
            ligne[q] += e.Cout;
    }
}

void TRechercheConflits::TenirCouts()
{
    FCoutsAttente.assign(FEtats.size() * FPlaces, 0);
    FCoutsTenus = true;
    for (const uint32_t u : FAttente)
        CalculerLigne(u);
}

void TRechercheConflits::PorterCout(uint32_t j, uint64_t delta)
{
    const TCoursMobile& c = FMobiles[j];
    const TEtatMobile& e = FEtats[j];
    for (uint32_t k = 0; k < c.NombreVoisins; ++k) {
        // A pair is met both ways and alike (Relier), the day's flag with it.
        const uint32_t v = FVoisins[c.DebutVoisins + k];
        const uint32_t w = v >> 1;
        if (FPosition[w] == UINT32_MAX)
            continue;
        uint32_t premier, dernier;
        DebutsRencontres(v, e.Depart, e.Fin, FMobiles[w].Duree, FPpj, FPlaces, premier, dernier);
        uint64_t* ligne = LigneDe(w);
        for (uint32_t q = premier; q < dernier; ++q)
            ligne[q] += delta;
    }
}

void TRechercheConflits::Affecter(uint32_t i, int32_t place)
{
    const TCoursMobile& c = FMobiles[i];
    FEtats[i].Depart = place;
    FEtats[i].Fin = uint32_t(place) + c.Duree;
    if (FCoutsTenus)
        PorterCout(i, FEtats[i].Cout);
    for (uint32_t r = FDebutSalles[i]; r < FDebutSalles[i + 1]; ++r) {
        const uint32_t salle = FSallesTenues[r];
        for (uint32_t q = uint32_t(place); q < uint32_t(place) + c.Duree && q < FPlaces; ++q) {
            uint32_t& n = FNombreOccupants[salle * FPlaces + q];
            if (n < FCapacites[salle])
                FOccupants[FDebutOccupants[salle] + q * FCapacites[salle] + n++] = i;
        }
    }
}

void TRechercheConflits::Desaffecter(uint32_t i)
{
    const int32_t place = FEtats[i].Depart;
    if (place == Aucune)
        return;
    if (FCoutsTenus)
        PorterCout(i, uint64_t{0} - FEtats[i].Cout);
    FEtats[i].Depart = Aucune;
    const TCoursMobile& c = FMobiles[i];
    for (uint32_t r = FDebutSalles[i]; r < FDebutSalles[i + 1]; ++r) {
        const uint32_t salle = FSallesTenues[r];
        for (uint32_t q = uint32_t(place); q < uint32_t(place) + c.Duree && q < FPlaces; ++q) {
            uint32_t& n = FNombreOccupants[salle * FPlaces + q];
            uint32_t* o = &FOccupants[FDebutOccupants[salle] + q * FCapacites[salle]];
            for (uint32_t k = 0; k < n; ++k)
                if (o[k] == i) {
                    o[k] = o[--n];
                    break;
                }
        }
    }
}

void TRechercheConflits::PorterChocs(uint32_t i, int32_t d, uint32_t sens)
{
    const TCoursMobile& c = FMobiles[i];
    const uint32_t fin = uint32_t(d) + c.Duree;
    for (uint32_t k = 0; k < c.NombreVoisins; ++k) {
        const uint32_t v = FVoisins[c.DebutVoisins + k];
        const uint32_t w = v >> 1;
        uint32_t premier, dernier;
        DebutsRencontres(v, d, fin, FMobiles[w].Duree, FPpj, FPlaces, premier, dernier);
        uint32_t* ligne = FChocs.data() + size_t{w} * FPlaces;
        for (uint32_t q = premier; q < dernier; ++q)
            ligne[q] += sens;
        RevoirChoc(w);
    }
}

void TRechercheConflits::RevoirChoc(uint32_t i)
{
    const int32_t d = FDepartsR[i];
    const bool choc = d != Aucune && FChocs[size_t{i} * FPlaces + uint32_t(d)] != 0;
    if (choc == (FPositionChoc[i] != UINT32_MAX))
        return;
    if (choc) {
        FPositionChoc[i] = uint32_t(FEnChoc.size());
        FEnChoc.push_back(i);
    } else {
        const uint32_t k = FPositionChoc[i];
        FEnChoc[k] = FEnChoc.back();
        FPositionChoc[FEnChoc[k]] = k;
        FEnChoc.pop_back();
        FPositionChoc[i] = UINT32_MAX;
    }
}

// Every course waiting put at its start of fewest clashes, then each step either moves one course that clashes
// to the start where it clashes least, or exchanges its start with a neighbour's of the same length (in a full
// week, the move that keeps the resource they share whole); a start a course left is kept from it for a while
// unless the step gives fewer clashes than ever met (the searches of colourings that keep every vertex
// coloured). The best state met, less the fewest courses that leave nothing clashing (the most clashing first),
// is taken up by the search.
TRechercheConflits::IssueReparation TRechercheConflits::Reparer(size_t& meilleur)
{
    const uint32_t m = uint32_t(FMobiles.size());
    // The rooms of several occurrences are left to the search's own steps.
    if (FOptions->PasReparation == 0 || !FSallesTenues.empty() || FAttente.empty())
        return IssueReparation::Aucune;
    const size_t places = FPlaces;
    FDepartsR.assign(m, Aucune);
    FChocs.assign(size_t{m} * places, 0);
    FPositionChoc.assign(m, UINT32_MAX);
    FEnChoc.clear();
    FTabouR.assign(size_t{m} * places, 0);
    const auto admis = [&](const TCoursMobile& c, uint32_t p) { return FRefus.empty() || !Refuse(c.Numero, p); };
    FAPoserR.clear();
    for (uint32_t i = 0; i < m; ++i)
        if (FEtats[i].Depart != Aucune) {
            FDepartsR[i] = FEtats[i].Depart;
            PorterChocs(i, FDepartsR[i], 1);
        } else if (FMobiles[i].Actif && FMobiles[i].NombreCandidats > 0) {
            FAPoserR.push_back(i);
        }
    for (const uint32_t u : FAPoserR) {
        const TCoursMobile& c = FMobiles[u];
        const uint32_t* ligne = FChocs.data() + size_t{u} * places;
        uint32_t moindre = UINT32_MAX, choisi = FNp, egaux = 0;
        for (uint32_t k = 0; k < c.NombreCandidats; ++k) {
            const uint32_t p = FCandidats[c.DebutCandidats + k];
            if (!admis(c, p))
                continue;
            if (ligne[p] < moindre) {
                moindre = ligne[p];
                choisi = p;
                egaux = 1;
            } else if (ligne[p] == moindre && FAlea.Moins(++egaux) == 0) {
                choisi = p;
            }
        }
        if (choisi == FNp)
            continue;
        FDepartsR[u] = int32_t(choisi);
        PorterChocs(u, FDepartsR[u], 1);
        RevoirChoc(u);
    }
    // Each clashing pair counted by both its courses.
    int64_t total = 0;
    for (uint32_t i = 0; i < m; ++i)
        if (FDepartsR[i] != Aucune)
            total += FChocs[size_t{i} * places + uint32_t(FDepartsR[i])];
    int64_t moindreTotal = total;
    FMeilleursR = FDepartsR;
    for (uint64_t pas = 1; pas <= FOptions->PasReparation && total > 0; ++pas) {
        if ((pas & 0x3FF) == 0) {
            if (FOptions->Suivi)
                FOptions->Suivi(uint32_t(meilleur));
            if (Arret()) {
                FInterrompu = true;
                return IssueReparation::Aucune;
            }
        }
        int64_t mieux = std::numeric_limits<int64_t>::max();
        uint32_t choisi = UINT32_MAX, place = 0, autre = UINT32_MAX, egaux = 0;
        for (const uint32_t u : FEnChoc) {
            const TCoursMobile& c = FMobiles[u];
            const uint32_t* ligne = FChocs.data() + size_t{u} * places;
            const uint32_t s = uint32_t(FDepartsR[u]);
            for (uint32_t k = 0; k < c.NombreCandidats; ++k) {
                const uint32_t p = FCandidats[c.DebutCandidats + k];
                if (p == s || !admis(c, p))
                    continue;
                const int64_t ecart = int64_t(ligne[p]) - int64_t(ligne[s]);
                if (ecart > mieux || (FTabouR[size_t{u} * places + p] > pas && total + 2 * ecart >= moindreTotal))
                    continue;
                if (ecart < mieux) {
                    mieux = ecart;
                    choisi = u;
                    place = p;
                    egaux = 1;
                } else if (FAlea.Moins(++egaux) == 0) {
                    choisi = u;
                    place = p;
                }
            }
        }
        for (const uint32_t u : FEnChoc) {
            const TCoursMobile& c = FMobiles[u];
            const uint32_t* ligne = FChocs.data() + size_t{u} * places;
            const uint32_t s = uint32_t(FDepartsR[u]);
            const auto debutU = FCandidats.begin() + c.DebutCandidats;
            for (uint32_t k = 0; k < c.NombreVoisins; ++k) {
                const uint32_t v = FVoisins[c.DebutVoisins + k];
                const uint32_t w = v >> 1;
                const TCoursMobile& cw = FMobiles[w];
                if ((v & VoisinJour) || cw.Duree != c.Duree || FDepartsR[w] == Aucune)
                    continue;
                const uint32_t p = uint32_t(FDepartsR[w]);
                if (p < s + c.Duree && s < p + c.Duree)
                    continue;
                // Each counts the other where it stands now; exchanged, they do not meet.
                const uint32_t* ligneW = FChocs.data() + size_t{w} * places;
                const int64_t ecart =
                    int64_t(ligne[p]) - 1 - int64_t(ligne[s]) + int64_t(ligneW[s]) - 1 - int64_t(ligneW[p]);
                if (ecart > mieux ||
                    ((FTabouR[size_t{u} * places + p] > pas || FTabouR[size_t{w} * places + s] > pas) &&
                     total + 2 * ecart >= moindreTotal))
                    continue;
                const auto debutW = FCandidats.begin() + cw.DebutCandidats;
                if (!std::binary_search(debutU, debutU + c.NombreCandidats, p) ||
                    !std::binary_search(debutW, debutW + cw.NombreCandidats, s) || !admis(c, p) || !admis(cw, s))
                    continue;
                if (ecart < mieux) {
                    mieux = ecart;
                    choisi = u;
                    place = p;
                    autre = w;
                    egaux = 1;
                } else if (FAlea.Moins(++egaux) == 0) {
                    choisi = u;
                    place = p;
                    autre = w;
                }
            }
        }
        if (choisi == UINT32_MAX)
            continue;
        const int32_t quittee = FDepartsR[choisi];
        total += 2 * mieux;
        if (autre != UINT32_MAX) {
            // An exchange is held a shorter while than a move (the measures of the complete schools).
            const uint64_t duree = FEnChoc.size() * 3 / 10 + FAlea.Moins(10);
            FTabouR[size_t{choisi} * places + uint32_t(quittee)] = pas + duree;
            FTabouR[size_t{autre} * places + place] = pas + duree;
            PorterChocs(choisi, quittee, uint32_t(-1));
            PorterChocs(autre, int32_t(place), uint32_t(-1));
            FDepartsR[choisi] = int32_t(place);
            FDepartsR[autre] = quittee;
            PorterChocs(choisi, int32_t(place), 1);
            PorterChocs(autre, quittee, 1);
            RevoirChoc(choisi);
            RevoirChoc(autre);
        } else {
            FTabouR[size_t{choisi} * places + uint32_t(quittee)] = pas + FEnChoc.size() * 3 / 5 + FAlea.Moins(10);
            PorterChocs(choisi, quittee, uint32_t(-1));
            FDepartsR[choisi] = int32_t(place);
            PorterChocs(choisi, int32_t(place), 1);
            RevoirChoc(choisi);
        }
        if (total < moindreTotal) {
            moindreTotal = total;
            FMeilleursR = FDepartsR;
        }
    }
    // The best state met, its most clashing courses taken off until nothing clashes.
    std::fill(FChocs.begin(), FChocs.end(), 0);
    std::fill(FPositionChoc.begin(), FPositionChoc.end(), UINT32_MAX);
    FEnChoc.clear();
    FDepartsR = FMeilleursR;
    for (uint32_t i = 0; i < m; ++i)
        if (FDepartsR[i] != Aucune)
            PorterChocs(i, FDepartsR[i], 1);
    for (uint32_t i = 0; i < m; ++i)
        RevoirChoc(i);
    while (!FEnChoc.empty()) {
        uint32_t choisi = FEnChoc[0], egaux = 0, plus = 0;
        for (const uint32_t u : FEnChoc)
            if (const uint32_t n = FChocs[size_t{u} * places + uint32_t(FDepartsR[u])]; n > plus) {
                plus = n;
                choisi = u;
                egaux = 1;
            } else if (n == plus && FAlea.Moins(++egaux) == 0) {
                choisi = u;
            }
        const int32_t d = FDepartsR[choisi];
        FDepartsR[choisi] = Aucune;
        RevoirChoc(choisi);
        PorterChocs(choisi, d, uint32_t(-1));
    }
    // Taken up by the search: its waiting list made again after the moves, so that no row follows them.
    for (const uint32_t u : FAttente)
        FPosition[u] = UINT32_MAX;
    FAttente.clear();
    for (uint32_t i = 0; i < m; ++i)
        if (FMobiles[i].Actif && FEtats[i].Depart != FDepartsR[i]) {
            Desaffecter(i);
            if (FDepartsR[i] != Aucune)
                Affecter(i, FDepartsR[i]);
        }
    for (uint32_t i = 0; i < m; ++i)
        if (FMobiles[i].Actif && FMobiles[i].NombreCandidats > 0 && FEtats[i].Depart == Aucune)
            Ajouter(i);
    if (FAttente.size() >= meilleur)
        return IssueReparation::Reprise;
    meilleur = FAttente.size();
    GarderMeilleur();
    return IssueReparation::Meilleure;
}

// A chain's depth at most (the visits bound it first on these schools).
constexpr uint32_t ProfondeurChaine = 32;

void TRechercheConflits::CompterGenants(uint32_t i)
{
    const TCoursMobile& c = FMobiles[i];
    std::fill(FNombreGenants.begin(), FNombreGenants.end(), 0);
    std::fill(FGenantsMeles.begin(), FGenantsMeles.end(), 0);
    for (uint32_t k = 0; k < c.NombreVoisins; ++k) {
        const uint32_t v = FVoisins[c.DebutVoisins + k];
        const uint32_t j = v >> 1;
        if (FEtats[j].Depart == Aucune)
            continue;
        uint32_t premier, dernier;
        DebutsRencontres(v, FEtats[j].Depart, FEtats[j].Fin, c.Duree, FPpj, FPlaces, premier, dernier);
        for (uint32_t q = premier; q < dernier; ++q) {
            ++FNombreGenants[q];
            FGenantsMeles[q] ^= j;
        }
    }
}

void TRechercheConflits::AnnulerDeplacements(size_t jusquA)
{
    while (FDeplaces.size() > jusquA) {
        const auto [i, place] = FDeplaces.back();
        FDeplaces.pop_back();
        Desaffecter(i);
        if (place != Aucune)
            Affecter(i, place);
    }
}

// The unplaced course `i` placed by a chain: at a free start, else at a start where one course not yet met
// stands, which then does the same, else where two do. Each course is met once a search (as an augmenting
// path is searched for), so the search stays within its visits. False: every move undone.
bool TRechercheConflits::Chaine(uint32_t i, uint32_t profondeur, uint32_t& visites)
{
    if (visites == 0)
        return false;
    --visites;
    CompterGenants(i);
    TPasChaine& pas = FPasChaines[profondeur];
    pas.UnGenant.clear();
    pas.DeuxGenants.clear();
    const TCoursMobile& c = FMobiles[i];
    const uint32_t n = c.NombreCandidats;
    const uint32_t decalage = FAlea.Moins(n);
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t p = FCandidats[c.DebutCandidats + (k + decalage) % n];
        if (!FRefus.empty() && Refuse(c.Numero, p))
            continue;
        uint32_t nombre = FNombreGenants[p], meles = FGenantsMeles[p];
        for (uint32_t r = FDebutSalles[i]; r < FDebutSalles[i + 1]; ++r)
            for (uint32_t q = p; q < p + c.Duree; ++q)
                if (const uint32_t j = OccupantMoinsCher(FSallesTenues[r], q); j != UINT32_MAX) {
                    ++nombre;
                    meles ^= j;
                }
        if (nombre == 0) {
            Deplacer(i, int32_t(p));
            return true;
        }
        if (nombre == 1 && FVu[meles] != FRecherchesChaines)
            pas.UnGenant.push_back({p, meles});
        else if (nombre == 2)
            pas.DeuxGenants.push_back(p);
    }
    if (profondeur == 0)
        return false;
    for (const auto& [p, j] : pas.UnGenant) {
        if (FVu[j] == FRecherchesChaines)
            continue;
        FVu[j] = FRecherchesChaines;
        const size_t avant = FDeplaces.size();
        Deplacer(j, Aucune);
        Deplacer(i, int32_t(p));
        if (Chaine(j, profondeur - 1, visites))
            return true;
        AnnulerDeplacements(avant);
    }
    for (const uint32_t p : pas.DeuxGenants) {
        // The two courses in the way, a course standing in a room and met through a resource counted twice.
        uint32_t g[3], ng = 0;
        for (uint32_t k = 0; k < c.NombreVoisins && ng < 3; ++k)
            if (const uint32_t v = FVoisins[c.DebutVoisins + k]; Rencontre(c.Duree, p, v))
                g[ng++] = v >> 1;
        for (uint32_t r = FDebutSalles[i]; r < FDebutSalles[i + 1] && ng < 3; ++r)
            for (uint32_t q = p; q < p + c.Duree && ng < 3; ++q)
                if (const uint32_t j = OccupantMoinsCher(FSallesTenues[r], q); j != UINT32_MAX)
                    g[ng++] = j;
        if (ng != 2 || g[0] == g[1] || FVu[g[0]] == FRecherchesChaines || FVu[g[1]] == FRecherchesChaines)
            continue;
        FVu[g[0]] = FVu[g[1]] = FRecherchesChaines;
        const size_t avant = FDeplaces.size();
        Deplacer(g[0], Aucune);
        Deplacer(g[1], Aucune);
        Deplacer(i, int32_t(p));
        if (Chaine(g[0], profondeur - 1, visites) && Chaine(g[1], profondeur - 1, visites))
            return true;
        AnnulerDeplacements(avant);
    }
    return false;
}

void TRechercheConflits::ChercherChaines()
{
    FRacines.assign(FAttente.begin(), FAttente.end());
    const uint32_t racines = std::min<uint32_t>(FOptions->RacinesChaines, uint32_t(FRacines.size()));
    for (uint32_t k = 0; k < racines; ++k)
        std::swap(FRacines[k], FRacines[k + FAlea.Moins(uint32_t(FRacines.size()) - k)]);
    for (uint32_t k = 0; k < racines; ++k) {
        const uint32_t i = FRacines[k];
        FVu[i] = ++FRecherchesChaines;
        uint32_t visites = FOptions->VisitesChaine;
        FDeplaces.clear();
        if (Chaine(i, ProfondeurChaine, visites))
            Retirer(i);
    }
    FDeplaces.clear();
}

void TRechercheConflits::ChercherRotations()
{
    FRacines.assign(FAttente.begin(), FAttente.end());
    const uint32_t racines = std::min<uint32_t>(FOptions->RacinesChaines, uint32_t(FRacines.size()));
    for (uint32_t k = 0; k < racines; ++k)
        std::swap(FRacines[k], FRacines[k + FAleaRotation.Moins(uint32_t(FRacines.size()) - k)]);
    FRangRotation.assign(FMobiles.size(), UINT32_MAX);
    for (uint32_t k = 0; k < racines; ++k)
        if (Rotation(FRacines[k])) {
            Retirer(FRacines[k]);
            ++FRotations;
        }
    FDeplaces.clear();
}

// The course waiting `u` placed by a rotation: its start where fewest courses stand in its way, then for each
// course in the way (and in theirs, in turn) its start of fewest outside those taken, until they are
// `PlacesRotation`; every course of u's length starting at one of them is given one of them, u too, none
// meeting another or a course standing elsewhere. The current starts tried first, so that few courses move.
// False: nothing moved.
bool TRechercheConflits::Rotation(uint32_t u)
{
    const TCoursMobile& cu = FMobiles[u];
    const uint32_t k = std::min<uint32_t>(FOptions->PlacesRotation, 8);
    // The rooms of several occurrences are left to the search's own steps.
    if (cu.NombreCandidats == 0 || FDebutSalles[u] != FDebutSalles[u + 1])
        return false;
    // The least costly start of a course outside those taken (FNp: none), the courses in its way counted.
    const auto moinsGenee = [&](uint32_t i) {
        const TCoursMobile& c = FMobiles[i];
        CompterGenants(i);
        uint32_t choisie = FNp, moindre = UINT32_MAX, egaux = 0;
        for (uint32_t n = 0; n < c.NombreCandidats; ++n) {
            const uint32_t q = FCandidats[c.DebutCandidats + n];
            if ((!FRefus.empty() && Refuse(c.Numero, q)) ||
                std::find(FDepartsRotation.begin(), FDepartsRotation.end(), q) != FDepartsRotation.end() ||
                int32_t(q) == FEtats[i].Depart)
                continue;
            if (FNombreGenants[q] < moindre) {
                moindre = FNombreGenants[q];
                choisie = q;
                egaux = 1;
            } else if (FNombreGenants[q] == moindre && FAleaRotation.Moins(++egaux) == 0) {
                choisie = q;
            }
        }
        return choisie;
    };
    FDepartsRotation.clear();
    FFileRotation.clear();
    FFileRotation.push_back(u);
    for (size_t t = 0; t < FFileRotation.size() && FDepartsRotation.size() < k; ++t) {
        const uint32_t i = FFileRotation[t];
        const TCoursMobile& c = FMobiles[i];
        if (c.Duree != cu.Duree || FDebutSalles[i] != FDebutSalles[i + 1])
            continue;
        const uint32_t q = moinsGenee(i);
        if (q == FNp)
            continue;
        FDepartsRotation.push_back(q);
        for (uint32_t n = 0; n < c.NombreVoisins; ++n)
            if (const uint32_t v = FVoisins[c.DebutVoisins + n]; Rencontre(c.Duree, q, v) &&
                std::find(FFileRotation.begin(), FFileRotation.end(), v >> 1) == FFileRotation.end())
                FFileRotation.push_back(v >> 1);
    }
    const uint32_t nd = uint32_t(FDepartsRotation.size());
    if (nd < 2)
        return false;
    const auto rangDepart = [&](int32_t d) -> int {
        for (uint32_t s = 0; s < nd; ++s)
            if (int32_t(FDepartsRotation[s]) == d)
                return int(s);
        return -1;
    };
    // The courses given starts among them: u, and those of its length that stand at one of them.
    FCoursRotation.clear();
    FCoursRotation.push_back(u);
    for (uint32_t i = 0; i < FMobiles.size(); ++i)
        if (i != u && FMobiles[i].Actif && FMobiles[i].Duree == cu.Duree && FDebutSalles[i] == FDebutSalles[i + 1] &&
            FEtats[i].Depart != Aucune && rangDepart(FEtats[i].Depart) >= 0)
            FCoursRotation.push_back(i);
    const uint32_t nc = uint32_t(FCoursRotation.size());
    // The searched assignment keeps its domains in a byte per course and depth.
    if (nc > 64)
        return false;
    for (uint32_t r = 0; r < nc; ++r)
        FRangRotation[FCoursRotation[r]] = r;
    FOuvertsRotation.assign(size_t{nc} * (nc + 1), 0);
    FDonneRotation.assign(nc, -1);
    FDebutLiensRotation.assign(nc + 1, 0);
    FLiensRotation.clear();
    bool possible = true;
    for (uint32_t r = 0; r < nc && possible; ++r) {
        const uint32_t i = FCoursRotation[r];
        const TCoursMobile& c = FMobiles[i];
        uint8_t ouverts = 0;
        for (uint32_t s = 0; s < nd; ++s) {
            const uint32_t q = FDepartsRotation[s];
            if (std::binary_search(FCandidats.begin() + c.DebutCandidats,
                                   FCandidats.begin() + c.DebutCandidats + c.NombreCandidats, q) &&
                (FRefus.empty() || Refuse(c.Numero, q) == false))
                ouverts |= uint8_t(1u << s);
        }
        FDebutLiensRotation[r] = uint32_t(FLiensRotation.size());
        for (uint32_t n = 0; n < c.NombreVoisins; ++n) {
            const uint32_t v = FVoisins[c.DebutVoisins + n];
            const uint32_t j = v >> 1;
            if (FRangRotation[j] != UINT32_MAX) {
                FLiensRotation.push_back(FRangRotation[j] << 1 | (v & VoisinJour));
                continue;
            }
            for (uint32_t s = 0; s < nd; ++s)
                if (Rencontre(c.Duree, FDepartsRotation[s], v))
                    ouverts &= uint8_t(~(1u << s));
        }
        FOuvertsRotation[r] = ouverts;
        possible = ouverts != 0;
    }
    FDebutLiensRotation[nc] = uint32_t(FLiensRotation.size());
    uint32_t noeuds = FOptions->NoeudsRotation;
    bool trouve = possible && AffecterRotation(0, noeuds);
    if (trouve) {
        FDeplaces.clear();
        for (uint32_t r = 0; r < nc; ++r)
            if (const int32_t d = int32_t(FDepartsRotation[uint32_t(FDonneRotation[r])]);
                d != FEtats[FCoursRotation[r]].Depart)
                Deplacer(FCoursRotation[r], d);
        // Each course moved checked against all its neighbours where they now stand.
        for (const auto& [i, avant] : FDeplaces) {
            const TCoursMobile& c = FMobiles[i];
            for (uint32_t n = 0; trouve && n < c.NombreVoisins; ++n)
                trouve = !Rencontre(c.Duree, uint32_t(FEtats[i].Depart), FVoisins[c.DebutVoisins + n]);
        }
        if (!trouve)
            AnnulerDeplacements(0);
        FDeplaces.clear();
    }
    for (const uint32_t i : FCoursRotation)
        FRangRotation[i] = UINT32_MAX;
    return trouve;
}

void TRechercheConflits::ChercherEchanges()
{
    FRacines.assign(FAttente.begin(), FAttente.end());
    const uint32_t profondeurs = std::min<uint32_t>(FOptions->ProfondeurEchanges, 4);
    FDepartsEchanges.resize(profondeurs + 1);
    FGrainesEchanges.resize(profondeurs + 1);
    if (FMarqueComposante.size() != FMobiles.size()) {
        FMarqueComposante.assign(FMobiles.size(), 0);
        FTamponComposante = 0;
    }
    for (const uint32_t u : FRacines) {
        if (Arret())
            break;
        // The fewest exchanges first: what one exchange places is not looked for behind two.
        uint32_t tentes = FOptions->EchangesTentes;
        for (uint32_t profondeur = 1; profondeur <= profondeurs && tentes > 0; ++profondeur) {
            FDeplaces.clear();
            if (Echanges(u, profondeur, tentes)) {
                Retirer(u);
                ++FEchanges;
                break;
            }
        }
    }
    FDeplaces.clear();
}

// The course waiting `u` placed by at most `profondeur` exchanges of two starts: at a start p (before the last
// exchange, one of those where fewest courses stand in its way), the courses in its way and every other start
// q; the exchange of p and q made where each course it moves meets none where it then stands, u placed at p
// once it meets none there, else the next exchange looked for from there. False: nothing moved.
bool TRechercheConflits::Echanges(uint32_t u, uint32_t profondeur, uint32_t& tentes)
{
    const TCoursMobile& cu = FMobiles[u];
    if (cu.NombreCandidats == 0 || FDebutSalles[u] != FDebutSalles[u + 1])
        return false;
    std::vector<uint32_t>& departs = FDepartsEchanges[profondeur];
    std::vector<uint32_t>& graines = FGrainesEchanges[profondeur];
    departs.clear();
    CompterGenants(u);
    uint32_t moindre = UINT32_MAX;
    for (uint32_t n = 0; n < cu.NombreCandidats; ++n) {
        const uint32_t q = FCandidats[cu.DebutCandidats + n];
        if (!FRefus.empty() && Refuse(cu.Numero, q))
            continue;
        if (profondeur > 1 && FNombreGenants[q] > moindre)
            continue;
        if (profondeur > 1 && FNombreGenants[q] < moindre) {
            moindre = FNombreGenants[q];
            departs.clear();
        }
        departs.push_back(q);
    }
    for (const uint32_t p : departs) {
        // The courses in the way, each standing at p itself.
        graines.clear();
        bool seuls = true;
        for (uint32_t n = 0; seuls && n < cu.NombreVoisins; ++n)
            if (const uint32_t v = FVoisins[cu.DebutVoisins + n]; Rencontre(cu.Duree, p, v)) {
                graines.push_back(v >> 1);
                seuls = FEtats[v >> 1].Depart == int32_t(p);
            }
        if (!seuls)
            continue;
        if (graines.empty()) {
            Deplacer(u, int32_t(p));
            return true;
        }
        for (uint32_t q = 0; q < FPlaces; ++q) {
            if (q == p)
                continue;
            if (tentes == 0 || ((tentes & 0x3FF) == 0 && Arret()))
                return false;
            --tentes;
            // The last exchange cannot free p when a course in the way there meets, by a resource, a course that
            // holds one of u's at q: that one would come to p.
            if (profondeur == 1 && RameneGenant(u, p, q, graines))
                continue;
            if (!Composante(cu.Duree, p, q, graines))
                continue;
            const size_t marque = FDeplaces.size();
            for (const uint32_t x : FComposante)
                Deplacer(x, FEtats[x].Depart == int32_t(p) ? int32_t(q) : int32_t(p));
            bool tient = true;
            for (size_t k = marque; tient && k < FDeplaces.size(); ++k)
                tient = SansRencontre(FDeplaces[k].first, uint32_t(FEtats[FDeplaces[k].first].Depart));
            if (tient && SansRencontre(u, p)) {
                Deplacer(u, int32_t(p));
                return true;
            }
            if (tient && profondeur > 1 && Echanges(u, profondeur - 1, tentes))
                return true;
            AnnulerDeplacements(marque);
        }
    }
    return false;
}

bool TRechercheConflits::RameneGenant(uint32_t u, uint32_t p, uint32_t q, const std::vector<uint32_t>& graines) const
{
    const TCoursMobile& cu = FMobiles[u];
    for (uint32_t n = 0; n < cu.NombreVoisins; ++n) {
        const uint32_t v = FVoisins[cu.DebutVoisins + n];
        const uint32_t y = v >> 1;
        if ((v & VoisinJour) || FEtats[y].Depart != int32_t(q))
            continue;
        const TCoursMobile& cy = FMobiles[y];
        const uint32_t* debut = FVoisins.data() + cy.DebutVoisins;
        const uint32_t* fin = debut + cy.NombreVoisins;
        for (const uint32_t x : graines) {
            // Sorted by course, the day's flag in the low bit.
            const uint32_t* l = std::lower_bound(debut, fin, x << 1);
            if (l != fin && *l == x << 1 && FEtats[x].Depart == int32_t(p))
                return true;
        }
    }
    return false;
}

bool TRechercheConflits::Composante(uint32_t duree, uint32_t p, uint32_t q, const std::vector<uint32_t>& graines)
{
    // A few starts' courses at most: past that the exchange is no longer a local move.
    constexpr size_t Plafond = 256;
    if (++FTamponComposante == 0) {
        std::fill(FMarqueComposante.begin(), FMarqueComposante.end(), 0);
        FTamponComposante = 1;
    }
    FComposante.clear();
    for (const uint32_t g : graines) {
        if (FMarqueComposante[g] == FTamponComposante)
            continue;
        if (!PeutPrendre(g, duree, q))
            return false;
        FMarqueComposante[g] = FTamponComposante;
        FComposante.push_back(g);
    }
    for (size_t t = 0; t < FComposante.size(); ++t) {
        const uint32_t x = FComposante[t];
        const uint32_t o = FEtats[x].Depart == int32_t(p) ? q : p;
        const TCoursMobile& c = FMobiles[x];
        for (uint32_t n = 0; n < c.NombreVoisins; ++n) {
            const uint32_t v = FVoisins[c.DebutVoisins + n];
            const uint32_t j = v >> 1;
            if (FMarqueComposante[j] == FTamponComposante || !Rencontre(duree, o, v))
                continue;
            if (FEtats[j].Depart != int32_t(o) || !PeutPrendre(j, duree, o == p ? q : p) ||
                FComposante.size() == Plafond)
                return false;
            FMarqueComposante[j] = FTamponComposante;
            FComposante.push_back(j);
        }
    }
    return true;
}

// The courses of the rotation from depth `niveau` on given starts, the course of fewest starts still open
// first, the start it holds first: each start given closes to its neighbours the starts that meet it.
bool TRechercheConflits::AffecterRotation(size_t niveau, uint32_t& noeuds)
{
    const size_t nc = FCoursRotation.size();
    if (niveau == nc)
        return true;
    if (noeuds == 0)
        return false;
    --noeuds;
    const uint8_t* ouverts = &FOuvertsRotation[niveau * nc];
    uint32_t choisi = UINT32_MAX;
    int moindre = 9;
    for (uint32_t r = 0; r < nc; ++r)
        if (FDonneRotation[r] < 0 && std::popcount(ouverts[r]) < moindre) {
            moindre = std::popcount(ouverts[r]);
            choisi = r;
        }
    if (moindre == 0)
        return false;
    const uint32_t nd = uint32_t(FDepartsRotation.size());
    const uint32_t duree = FMobiles[FCoursRotation[choisi]].Duree;
    const int32_t tient = FEtats[FCoursRotation[choisi]].Depart;
    int premier = -1;
    for (uint32_t s = 0; s < nd; ++s)
        if (int32_t(FDepartsRotation[s]) == tient)
            premier = int(s);
    const uint32_t decalage = FAleaRotation.Moins(nd);
    uint8_t* suivants = &FOuvertsRotation[(niveau + 1) * nc];
    for (int t = -1; t < int(nd); ++t) {
        const int s = t < 0 ? premier : int((uint32_t(t) + decalage) % nd);
        if (s < 0 || (t >= 0 && s == premier) || !(ouverts[choisi] >> s & 1))
            continue;
        std::copy(ouverts, ouverts + nc, suivants);
        suivants[choisi] = uint8_t(1u << s);
        FDonneRotation[choisi] = int8_t(s);
        bool ouvert = true;
        for (uint32_t l = FDebutLiensRotation[choisi]; ouvert && l < FDebutLiensRotation[choisi + 1]; ++l) {
            const uint32_t y = FLiensRotation[l] >> 1;
            if (FDonneRotation[y] >= 0)
                continue;
            const bool jour = FLiensRotation[l] & VoisinJour;
            const uint32_t q = FDepartsRotation[uint32_t(s)];
            for (uint32_t s2 = 0; s2 < nd; ++s2) {
                const uint32_t q2 = FDepartsRotation[s2];
                if (jour ? q / FPpj == q2 / FPpj : q < q2 + duree && q2 < q + duree)
                    suivants[y] &= uint8_t(~(1u << s2));
            }
            ouvert = suivants[y] != 0;
        }
        if (ouvert && AffecterRotation(niveau + 1, noeuds))
            return true;
        FDonneRotation[choisi] = -1;
    }
    return false;
}

// Of the courses waiting, the one whose least costly start costs least (ties drawn): once the draws of two
// stall, every move of the few courses left is weighed, as a full week (every resource taken every hour)
// needs.
uint32_t TRechercheConflits::LeMoinsCoutant()
{
    uint64_t moindre = std::numeric_limits<uint64_t>::max();
    uint32_t choisi = FAttente[0], egaux = 0;
    for (const uint32_t u : FAttente) {
        const TCoursMobile& c = FMobiles[u];
        const uint64_t* const couts = LigneDe(u);
        const bool recent = FQuitteAuPas[u] != 0 && FPas - FQuitteAuPas[u] < FOptions->Tabou;
        uint64_t meilleur = std::numeric_limits<uint64_t>::max();
        for (uint32_t k = 0; k < c.NombreCandidats; ++k) {
            const uint32_t p = FCandidats[c.DebutCandidats + k];
            if ((recent && int32_t(p) == FQuittee[u] && c.NombreCandidats > 1) ||
                (!FRefus.empty() && Refuse(c.Numero, p)))
                continue;
            uint64_t cout = couts[p];
            for (uint32_t r = FDebutSalles[u]; r < FDebutSalles[u + 1]; ++r)
                for (uint32_t q = p; q < p + c.Duree; ++q)
                    if (const uint32_t j = OccupantMoinsCher(FSallesTenues[r], q); j != UINT32_MAX)
                        cout += CoutDe(j);
            if (cout != 0 && DepartTabou(u, p))
                continue;
            meilleur = std::min(meilleur, cout);
        }
        if (meilleur == std::numeric_limits<uint64_t>::max())
            continue;
        if (meilleur < moindre) {
            moindre = meilleur;
            choisi = u;
            egaux = 1;
        } else if (meilleur == moindre && FAlea.Moins(++egaux) == 0) {
            choisi = u;
        }
    }
    return choisi;
}

// The search on the model; the best assignment met in FMeilleur; returns its courses left without a start.
uint32_t TRechercheConflits::Chercher()
{
    const size_t m = FMobiles.size();
    FEtats.assign(m, TEtatMobile{});
    FMeilleur.assign(m, Aucune);
    FPoids.assign(m, 0);
    FPoseAuPas.assign(m, 0);
    FPoses.clear();
    FPremierePose = 0;
    // Put at step 0 as far as the tabu goes: tabu while the steps are fewer than it.
    for (uint32_t j = 0; j < m; ++j) {
        RevoirCout(j);
        if (FPas < FOptions->Tabou)
            FPoses.emplace_back(0, j);
    }
    FGenants.resize(m);
    FQuitteAuPas.assign(m, 0);
    FQuittee.assign(m, Aucune);
    FTousPeses = false;
    FCoutsTenus = false;
    FTabouJusqua.assign(m * FPlaces, 0);
    FPosition.assign(m, UINT32_MAX);
    FAttente.clear();
    FAttente.reserve(m);
    FCout.assign(FPlaces + 1, 0);
    FDebutOccupants.assign(FCapacites.size(), 0);
    uint32_t cases = 0;
    for (size_t r = 0; r < FCapacites.size(); ++r) {
        FDebutOccupants[r] = cases;
        cases += FCapacites[r] * FPlaces;
    }
    FOccupants.assign(cases, 0);
    FNombreOccupants.assign(FCapacites.size() * FPlaces, 0);
    FNombreGenants.assign(FPlaces, 0);
    FGenantsMeles.assign(FPlaces, 0);
    FVu.assign(m, 0);
    FRecherchesChaines = 0;
    FPasChaines.resize(ProfondeurChaine + 1);
    // The courses as they stand, those the model finds in another's way left to place.
    uint32_t sansDepart = 0;
    for (uint32_t i = 0; i < m; ++i) {
        const TCoursMobile& c = FMobiles[i];
        if (!c.Actif)
            continue;
        bool libre = c.Depart != Aucune &&
                     std::binary_search(FCandidats.begin() + c.DebutCandidats,
                                        FCandidats.begin() + c.DebutCandidats + c.NombreCandidats, uint32_t(c.Depart));
        for (uint32_t k = 0; libre && k < c.NombreVoisins; ++k)
            libre = !Rencontre(c.Duree, uint32_t(c.Depart), FVoisins[c.DebutVoisins + k]);
        for (uint32_t k = FDebutSalles[i]; libre && k < FDebutSalles[i + 1]; ++k)
            for (uint32_t q = uint32_t(c.Depart); libre && q < uint32_t(c.Depart) + c.Duree; ++q)
                libre = OccupantMoinsCher(FSallesTenues[k], q) == UINT32_MAX;
        if (libre)
            Affecter(i, c.Depart);
        else if (c.NombreCandidats > 0)
            Ajouter(i);
        else
            ++sansDepart;
    }
    GarderMeilleur();
    size_t meilleur = FAttente.size();
    const size_t debutAttente = meilleur;
    uint64_t sansProgres = 0;
    const uint64_t debut = FPas;
    uint64_t dernierProgres = FPas;
    // A progress: the wait since the last one noted.
    const auto progres = [&] {
        FPlusLongueAttente = std::max(FPlusLongueAttente, FPas - dernierProgres);
        dernierProgres = FPas;
        sansProgres = 0;
    };
    // A round that has found nothing better than its start, while the search's progresses came sooner, places
    // nothing more by going on to its bound.
    const auto vain = [&] {
        return meilleur == debutAttente && FOptions->FacteurPasVains != 0 && FPlusLongueAttente != 0 &&
               sansProgres >= std::max(FOptions->PasVainsMin, FOptions->FacteurPasVains * FPlusLongueAttente);
    };
    while (!FAttente.empty() && FPas - debut < FOptions->PasMax && sansProgres < FOptions->PasSansProgres && !vain()) {
        if ((FPas & 0x3FFF) == 0) {
            if (FOptions->Suivi)
                FOptions->Suivi(uint32_t(FAttente.size() + sansDepart));
            if (Arret()) {
                FInterrompu = true;
                break;
            }
        }
        // The larger moves, each every so many steps without progress: true once nothing waits any more.
        const auto tenter = [&](uint64_t pasEntre, bool permis, void (TRechercheConflits::*chercher)()) {
            if (pasEntre == 0 || !permis || !(FPas == debut || (sansProgres > 0 && sansProgres % pasEntre == 0)))
                return false;
            (this->*chercher)();
            if (FAttente.size() < meilleur) {
                meilleur = FAttente.size();
                GarderMeilleur();
                progres();
            }
            return FAttente.empty();
        };
        // Read when each move comes: the one before may have placed courses.
        const auto rotationsPermises = [&] {
            return (FSemainePleine || FOptions->RotationsHorsSemainePleine) && FAttente.size() <= FOptions->AttenteRotations;
        };
        if (tenter(FOptions->PasEntreChaines, true, &TRechercheConflits::ChercherChaines) ||
            tenter(FOptions->PasEntreRotations, FOptions->PlacesRotation >= 2 && rotationsPermises(),
                   &TRechercheConflits::ChercherRotations) ||
            tenter(FOptions->PasEntreEchanges, FOptions->ProfondeurEchanges != 0 && rotationsPermises(),
                   &TRechercheConflits::ChercherEchanges))
            break;
        ++FPas;
        FinirTabous();
        if (FTour > 0 && (FPas - debut) % PasAmortissement == 0)
            for (uint32_t j = 0; j < m; ++j) {
                FPoids[j] /= 2;
                RevoirCout(j);
            }
        uint32_t u;
        if (!FTousPeses && FSemainePleine && FOptions->PasAvantTousPeses != 0 &&
            sansProgres >= FOptions->PasAvantTousPeses) {
            FTousPeses = true;
            for (uint32_t j = 0; j < m; ++j)
                RevoirCout(j);
            TenirCouts();
        }
        // Weighed and stalled that long since the last progress or restart: the repair's state taken up, else
        // some placed courses drawn taken out, kept from the start they leave; the search goes on from there (the
        // best state stays kept).
        if (FTousPeses && FOptions->PasAvantRelance != 0 && sansProgres != 0 &&
            sansProgres % FOptions->PasAvantRelance == 0) {
            const IssueReparation issue = Reparer(meilleur);
            if (FInterrompu)
                break;
            if (issue == IssueReparation::Meilleure) {
                progres();
                if (FAttente.empty())
                    break;
            } else if (issue == IssueReparation::Reprise) {
                // Its steps count as the search's, so that a round ends about as soon.
                sansProgres += FOptions->PasReparation;
            } else {
                for (uint32_t k = 0; k < FOptions->CoursRelance; ++k) {
                    const uint32_t j = FAlea.Moins(uint32_t(m));
                    if (FEtats[j].Depart == Aucune || !FMobiles[j].Actif)
                        continue;
                    InterdireRetour(j);
                    FQuittee[j] = FEtats[j].Depart;
                    FQuitteAuPas[j] = FPas;
                    Desaffecter(j);
                    Ajouter(j);
                }
            }
        }
        const bool tousPeses = FTousPeses && FAttente.size() <= FOptions->TousPesesMax;
        if (tousPeses) {
            u = LeMoinsCoutant();
        } else {
            const uint32_t a = FAttente[FAlea.Moins(uint32_t(FAttente.size()))];
            const uint32_t b = FAttente[FAlea.Moins(uint32_t(FAttente.size()))];
            // Of two courses drawn, the one with fewer starts, then the one taken out more often.
            const TCoursMobile& ca = FMobiles[a];
            const TCoursMobile& cb = FMobiles[b];
            u = cb.NombreCandidats != ca.NombreCandidats ? (cb.NombreCandidats < ca.NombreCandidats ? b : a)
                                                         : (FPoids[b] > FPoids[a] ? b : a);
        }
        const TCoursMobile& c = FMobiles[u];
        TGenant* const genants = FGenants.data();
        // Weighed, the course's row is kept; else its costs are summed now, with the courses met.
        size_t nombreGenants = 0;
        const uint64_t* couts = FCout.data();
        if (tousPeses)
            couts = LigneDe(u);
        else
            nombreGenants = CoutsDesVoisins(FVoisins.data() + c.DebutVoisins, c.NombreVoisins, FEtats.data(), c.Duree,
                                            FPpj, FPlaces, FCout.data(), genants);
#ifndef NDEBUG
        for (uint32_t k = 0; k < c.NombreVoisins; ++k)
            assert(FEtats[FVoisins[c.DebutVoisins + k] >> 1].Cout == CoutDe(FVoisins[c.DebutVoisins + k] >> 1));
        if (tousPeses) {
            CoutsDesVoisins(FVoisins.data() + c.DebutVoisins, c.NombreVoisins, FEtats.data(), c.Duree, FPpj, FPlaces,
                            FCout.data(), genants);
            assert(std::equal(FCout.begin(), FCout.begin() + FPlaces, couts));
        }
#endif
        const bool recent = FQuitteAuPas[u] != 0 && FPas - FQuitteAuPas[u] < FOptions->Tabou;
        uint64_t moindre = std::numeric_limits<uint64_t>::max();
        uint32_t choisi = FNp, egaux = 0;
        for (uint32_t k = 0; k < c.NombreCandidats; ++k) {
            const uint32_t p = FCandidats[c.DebutCandidats + k];
            if ((recent && int32_t(p) == FQuittee[u] && c.NombreCandidats > 1) ||
                (!FRefus.empty() && Refuse(c.Numero, p)))
                continue;
            uint64_t cout = couts[p];
            for (uint32_t r = FDebutSalles[u]; r < FDebutSalles[u + 1]; ++r)
                for (uint32_t q = p; q < p + c.Duree; ++q)
                    if (const uint32_t j = OccupantMoinsCher(FSallesTenues[r], q); j != UINT32_MAX)
                        cout += CoutDe(j);
            if (tousPeses && cout != 0 && DepartTabou(u, p))
                continue;
            if (cout < moindre) {
                moindre = cout;
                choisi = p;
                egaux = 1;
            } else if (cout == moindre && FAlea.Moins(++egaux) == 0) {
                choisi = p;
            }
        }
        if (choisi == FNp) {
            ++FPoids[u];
            RevoirCout(u);
            ++sansProgres;
            continue;
        }
        if (tousPeses)
            for (uint32_t k = 0; k < c.NombreVoisins; ++k)
                if (const uint32_t v = FVoisins[c.DebutVoisins + k]; Rencontre(c.Duree, choisi, v))
                    genants[nombreGenants++] = {v >> 1, choisi, choisi + 1};
        // A course is a neighbour once (Relier merges its pairs), so each one met is taken out once. The
        // place's cost is the sum of those met, each costing something: the walk ends when it is taken out.
        uint64_t reste = couts[choisi];
        for (size_t k = 0; reste != 0 && k < nombreGenants; ++k) {
            const TGenant& g = genants[k];
            if (choisi - g.Premier >= g.Dernier - g.Premier)
                continue;
            const uint32_t j = g.Cours;
            reste -= FEtats[j].Cout;
            if (tousPeses)
                InterdireRetour(j);
            FQuittee[j] = FEtats[j].Depart;
            FQuitteAuPas[j] = FPas;
            Desaffecter(j);
            ++FPoids[j];
            RevoirCout(j);
            Ajouter(j);
        }
        // A room left without an occurrence gives up its least costly course.
        for (uint32_t r = FDebutSalles[u]; r < FDebutSalles[u + 1]; ++r)
            for (uint32_t q = choisi; q < choisi + c.Duree; ++q)
                if (const uint32_t j = OccupantMoinsCher(FSallesTenues[r], q); j != UINT32_MAX) {
                    if (tousPeses)
                        InterdireRetour(j);
                    FQuittee[j] = FEtats[j].Depart;
                    FQuitteAuPas[j] = FPas;
                    Desaffecter(j);
                    ++FPoids[j];
                    RevoirCout(j);
                    Ajouter(j);
                }
        Affecter(u, int32_t(choisi));
        NoterPose(u);
        Retirer(u);
        if (FAttente.size() < meilleur) {
            meilleur = FAttente.size();
            GarderMeilleur();
            progres();
        } else {
            ++sansProgres;
        }
    }
    return uint32_t(meilleur) + sansDepart;
}

// The course put at the place only when its evaluation there admits it.
bool TRechercheConflits::PoserA(uint32_t i, uint32_t place)
{
    const TCoursMobile& m = FMobiles[i];
    if (!XiLireArticle(FC, m.Numero))
        return false;
    const S semaines = SemainesEffectivesCalcul(m.Numero, FSemaines, !FContexte.Resolution.DeplacerCoursFixes);
    const S semainesPeriode = SemainesDePeriodeResolution(PeriodeCours::SemaineAB, semaines);
    if (semainesPeriode.EstVide())
        return false;
    const uint64_t mot = MotSemaines(semainesPeriode);
    const bool fractionnable = FC->Fractionnable && FContexte.JeuNormal->EnModeCalcul;
    FCalendrier.Charger(FC->Calendrier);
    PreparerValeurs(FALaPlace, *FContexte.Valeurs);
    TValeursPlaces& valeurs = *FALaPlace;
    FContexte.JeuNormal->CalculerValeursALaPlace(m.Numero, semainesPeriode, place, false, FIgnores, valeurs);
    XiLireArticle(FC, m.Numero);
    if (!valeurs.SemainesPossibles(mot, place))
        return false;
    const S prises = DomaineDeMot(valeurs.ChoisirSemaines(place, mot, fractionnable, FCalendrier, false));
    const uint8_t etat = EstPlace(m.Etat) ? m.Etat : EtatCours::Pose;
    return PoserCours(FContexte, m.Numero, etat, place, PeriodeCours::SemaineAB, prises.EstVide() ? semainesPeriode : prises);
}

// The course at the best place its full evaluation finds free.
bool TRechercheConflits::PoserAuMieux(uint32_t i)
{
    const TCoursMobile& m = FMobiles[i];
    if (!XiLireArticle(FC, m.Numero))
        return false;
    const S semaines = SemainesEffectivesCalcul(m.Numero, FSemaines, !FContexte.Resolution.DeplacerCoursFixes);
    if (semaines.EstVide() ||
        !EvaluerPlacesCours(FContexte, m.Numero, ModeEvaluationCours::Normal, false, semaines, FIgnores))
        return false;
    XiLireArticle(FC, m.Numero);
    if (FC->MeilleurePlace >= FNp)
        return false;
    const uint8_t etat = EstPlace(m.Etat) ? m.Etat : EtatCours::Pose;
    return PoserCours(FContexte, m.Numero, etat, FC->MeilleurePlace, FC->MeilleureSemaine, FC->DomaineMeilleurePlace);
}

// The best assignment put in the base through the road; kept only when fewer movable courses are left unplaced
// than before, else every course put back. The starts refused are noted for the next round.
bool TRechercheConflits::Engager(std::vector<uint32_t>& aPlacer)
{
    const size_t m = FMobiles.size();
    uint32_t avant = 0;
    std::vector<uint32_t> changes;
    for (uint32_t i = 0; i < m; ++i) {
        if (!FMobiles[i].Actif)
            continue;
        if (FMobiles[i].Depart == Aucune)
            ++avant;
        if (FMeilleur[i] != FMobiles[i].Depart)
            changes.push_back(i);
    }
    if (changes.empty())
        return false;
    FRefusesTour = 0;
    std::vector<uint32_t> aReprendre;
    try {
        for (uint32_t i : changes)
            if (FMobiles[i].Depart != Aucune && XiLireArticle(FC, FMobiles[i].Numero) && EstPlace(FC->Etat))
                DeposerCours(FContexte, FMobiles[i].Numero, EtatCours::NonPlace, FC->DomaineCours);
        for (uint32_t i : changes) {
            if (FMeilleur[i] == Aucune) {
                aReprendre.push_back(i);
                continue;
            }
            if (!PoserA(i, uint32_t(FMeilleur[i]))) {
                const uint64_t refus = uint64_t{FMobiles[i].Numero} << 32 | uint32_t(FMeilleur[i]);
                FRefus.insert(std::lower_bound(FRefus.begin(), FRefus.end(), refus), refus);
                ++FRefusesTour;
                aReprendre.push_back(i);
            }
        }
        // A course refused goes back where it stood if that is still free, else to its best free place.
        for (uint32_t i : aReprendre)
            if (!(FMobiles[i].Depart != Aucune && PoserA(i, uint32_t(FMobiles[i].Depart))))
                PoserAuMieux(i);
        uint32_t apres = 0;
        for (const TCoursMobile& c : FMobiles)
            if (c.Actif && (!XiLireArticle(FC, c.Numero) || !EstPlace(FC->Etat)))
                ++apres;
        if (apres >= avant || FInterrompu || FContexte.Calcul.CalculInterrompu) {
            Remettre();
            return false;
        }
    } catch (...) {
        Remettre();
        throw;
    }
    // The courses left unplaced are failures for the search that follows; the given ones outside the model stay.
    std::vector<uint8_t> mobile(size_t{NombreCours()} + 1, 0);
    for (const TCoursMobile& c : FMobiles)
        if (c.Actif && c.Numero < mobile.size())
            mobile[c.Numero] = 1;
    std::vector<uint32_t> restants;
    for (uint32_t cours : aPlacer)
        if (cours >= mobile.size() || !mobile[cours])
            restants.push_back(cours);
    for (const TCoursMobile& c : FMobiles) {
        if (!c.Actif || !XiLireArticle(FC, c.Numero) || EstPlace(FC->Etat))
            continue;
        if (FC->Etat != EtatCours::EnEchec)
            DeposerCours(FContexte, c.Numero, EtatCours::EnEchec, FC->DomainePotentiel & FSemaines);
        restants.push_back(c.Numero);
    }
    aPlacer = std::move(restants);
    return true;
}

TBilanConflits TRechercheConflits::Lancer(std::vector<uint32_t>& aPlacer)
{
    TBilanConflits bilan;
    if (!FC || !FContexte.JeuNormal || !FContexte.Valeurs || aPlacer.empty())
        return bilan;
    XiPositionGuard garde(FC);
    FPlaces = std::min(FContexte.Valeurs->NombrePlaces(), FNp);
    const bool journalAvant = FContexte.Journal != nullptr;
    LibererListeCardinaux(FContexte.Resolution.CoursDeplaces);
    const uint32_t donnes = uint32_t(aPlacer.size());
    const uint64_t pasAvant = FPas;
    const uint32_t rotationsAvant = FRotations;
    const uint32_t echangesAvant = FEchanges;
    FInterrompu = false;
    FRefus.clear();
    FPlusLongueAttente = 0;
    uint32_t vains = 0;
    for (uint32_t tour = 0; tour < FOptions->Tours && !aPlacer.empty(); ++tour) {
        if (Arret())
            break;
        // A kept model serves every round, the starts refused left out by the search.
        try {
            if (!(FOptions->GarderModele && Completer(aPlacer)))
                Construire(aPlacer);
        } catch (...) {
            FModeleValide = false;
            throw;
        }
        bilan.Mobiles = uint32_t(FMobiles.size());
        // Making the model takes the time of an evaluation of every movable course.
        if (Arret())
            break;
        FTour = tour;
        const uint32_t restants = Chercher();
        if (FInterrompu || Arret())
            break;
        uint32_t avant = 0;
        for (const TCoursMobile& c : FMobiles)
            avant += c.Actif && c.Depart == Aucune;
        // A round that found nothing better is tried again, the search's draws going on; two in a row end it.
        FRefusesTour = 0;
        const bool gardee = restants < avant && Engager(aPlacer);
        bilan.Refuses += FRefusesTour;
        bilan.Tours += gardee;
        vains = gardee ? 0 : vains + 1;
        if (vains == 2)
            break;
    }
    bilan.Pas = FPas - pasAvant;
    bilan.Rotations = FRotations - rotationsAvant;
    bilan.Echanges = FEchanges - echangesAvant;
    bilan.Interrompu = FInterrompu || FContexte.Calcul.CalculInterrompu;
    bilan.Places = donnes > aPlacer.size() ? donnes - uint32_t(aPlacer.size()) : 0;
    LibererListeCardinaux(FContexte.Resolution.CoursDeplaces);
    if (!journalAvant)
        LibererJournal(FContexte);
    return bilan;
}

struct TModeleConflitsGarde {
    std::unique_ptr<TRechercheConflits> Recherche;
    uint64_t Calcul = 0;
    S Semaines{};
    decltype(InfosBase().OptionsSolveur) Ignores{};
    TEvaluationsGardees Evaluations;
};

} // namespace

TBilanConflits PlacerParConflits(TContextePlacement& contexte, std::vector<uint32_t>& aPlacer, const S& semaines,
                                 const TOptionsConflits& options)
{
    // Kept for the run it was made in, over the same weeks and ignored rules: the model when asked, and the
    // evaluations of its courses (only the run's placements change the base meanwhile).
    TModeleConflitsGarde& garde = contexte.ModeleConflits.Obtenir<TModeleConflitsGarde>();
    const auto ignores = InfosBase().OptionsSolveur;
    const bool dansLeCalcul = contexte.Calcul.EnCours;
    if (!dansLeCalcul || garde.Calcul != contexte.Calcul.NumeroCalcul || !(garde.Semaines == semaines) ||
        garde.Ignores != ignores) {
        garde.Recherche.reset();
        garde.Evaluations = {};
        garde.Calcul = contexte.Calcul.NumeroCalcul;
        garde.Semaines = semaines;
        garde.Ignores = ignores;
    }
    TEvaluationsGardees* evaluations = dansLeCalcul ? &garde.Evaluations : nullptr;
    if (!options.GarderModele) {
        TRechercheConflits recherche(contexte, semaines, options, evaluations);
        return recherche.Lancer(aPlacer);
    }
    if (!garde.Recherche)
        garde.Recherche = std::make_unique<TRechercheConflits>(contexte, semaines, options, evaluations);
    else
        garde.Recherche->Reprendre(options);
    return garde.Recherche->Lancer(aPlacer);
}
