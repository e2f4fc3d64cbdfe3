#include "placement/moves/WinCousi.h"
#include "framework/base/Crochets.h"

#include "datafile/Noyau.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Cours.h"
#include "model/courses/TableCours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsSalles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/moves/EtatCalcul.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>

namespace {

using S = TypeDomaineHebdomadaire;

} // namespace

bool TEnsembleCours::Ajouter(uint32_t cours)
{
    const size_t i = cours >> 6;
    if (i >= FMots.size())
        FMots.resize(std::max(i + 1, FMots.size() * 2), 0);
    const uint64_t bit = uint64_t(1) << (cours & 63);
    if (FMots[i] & bit)
        return false;
    FMots[i] |= bit;
    ++FNombre;
    FHaut = std::max(FHaut, i + 1);
    return true;
}

bool TEnsembleCours::Retirer(uint32_t cours)
{
    const size_t i = cours >> 6;
    if (i >= FMots.size())
        return false;
    const uint64_t bit = uint64_t(1) << (cours & 63);
    if (!(FMots[i] & bit))
        return false;
    FMots[i] &= ~bit;
    --FNombre;
    ++FRetraits;
    return true;
}

uint32_t TEnsembleCours::Dernier() const
{
    if (FNombre == 0) {
        FHaut = 0;
        return 0;
    }
    while (FHaut > 0 && FMots[FHaut - 1] == 0)
        --FHaut;
    if (FHaut == 0)
        return 0;
    const uint64_t m = FMots[FHaut - 1];
    return uint32_t((FHaut - 1) * 64 + size_t(63 - std::countl_zero(m)));
}

void TEnsembleCours::Vider()
{
    std::fill(FMots.begin(), FMots.end(), 0);
    FNombre = 0;
    FHaut = 0;
    ++FRetraits;
}



void AjouterCoursAReevaluer(TListeReevaluation& liste)
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0 || c->StatutCours != StatutCours::Enseignement)
        return;
    liste.Cours.Ajouter(c->Parente == ParenteCours::Fils ? c->CoursPere : CoursCourant());
}

void RetirerCoursAReevaluer(TListeReevaluation& liste)
{
    const TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(const_cast<TCours*>(c)) == 0 || c->StatutCours != StatutCours::Enseignement)
        return;
    liste.Cours.Retirer(CoursCourant());
    if (c->Parente == ParenteCours::Fils)
        liste.Cours.Retirer(c->CoursPere);
}

void MarquerTousLesCoursAReevaluer(TListeReevaluation& liste)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    const uint32_t n = NombreCours();
    for (uint32_t cours = 1; cours <= n; ++cours)
        if (XiLireArticle(c, cours))
            AjouterCoursAReevaluer(liste);
}

void AjouterCoursRessource(TListeReevaluation& liste, uint8_t genre, uint32_t ressource, const S& semaines)
{
    TCours* c = TableCoursCourante();
    if (!c)
        return;
    XiPositionGuard garde(c);
    DrapeauxParcours drapeaux;
    drapeaux.contenants = true;
    drapeaux.parent = true;
    drapeaux.contenus = true;
    ParcourirRessourcesDeGenreAvecEleves(
        genre, ressource,
        [&](const TVisiteRessource& v) {
            ParcourirCoursDeRessource(v.Genre, v.Ressource, StatutCours::Enseignement, semaines, {}, [&liste] {
                AjouterCoursAReevaluer(liste);
                return 0;
            });
            return false;
        },
        drapeaux, nullptr);
}

void AjouterCoursRessourcesGenre(TListeReevaluation& liste, uint8_t genre, const S& semaines)
{
    void* table = TableDeGenreRessource(genre);
    TCours* c = TableCoursCourante();
    if (!table || !c)
        return;
    XiPositionGuard garde(c);
    const uint32_t n = XiNombreArticles(table);
    for (uint32_t r = 1; r <= n; ++r)
        ParcourirCoursDeRessource(genre, r, StatutCours::Enseignement, semaines, {}, [&liste] {
            AjouterCoursAReevaluer(liste);
            return 0;
        });
}

namespace {

// What a resource's last whole feed left: every teaching course it reached over those weeks on the list (a
// father with volatile sons while failed or unplaced), each with no failure reason unless they were kept. While
// no number left the list, the relations are as they were and the weeks asked lie within those weeks, a feed
// need only walk the courses whose record changed since: the others would add and clear nothing.
struct TFeedRessource {
    uint64_t Naissance = 0; // of the course table; 0 for none yet
    uint64_t Relations = 0, Cours = 0, Retraits = 0;
    S Semaines{};
    bool GarderRaisons = false;
};

// One T per resource, by genre and number, grown as resources are met.
template <class T>
using TParRessource = std::array<std::vector<T>, 8>;
template <class T>
T& ParRessource(TParRessource<T>& parGenre, uint8_t genre, uint32_t ressource)
{
    std::vector<T>& v = parGenre[genre & 7u];
    if (ressource >= v.size())
        v.resize(std::max<size_t>(size_t{ressource} + 1, v.size() * 2));
    return v[ressource];
}


// What a feed does with a teaching course it reaches (a son is fed through its father): whether it goes on the list.
bool ANourrir(const TCours& c)
{
    return c.Etat == EtatCours::EnEchec || c.Etat == EtatCours::NonPlace ||
           !(c.Parente == ParenteCours::Pere && c.CoursFilsVolatiles);
}

// The courses a resource's feeds since its last whole walk found to add, each with the stamp of its record then:
// a course whose record still has that stamp decides as it did, over the same relations and weeks. Every
// course reached and unchanged since the resource's `Cours` stamp was walked after its last change, so it is
// here exactly when it qualifies; a list emptied since is fed again from here and the changed courses alone.
using TTrouves = std::vector<std::pair<uint32_t, uint64_t>>;
struct TTrouvesRessource {
    TTrouves Entrees;
    size_t Seuil = 64; // past it, the entries of changed courses and the doubles are dropped
};

// What a whole walk of the resource would do to the list: a course it would add not on it, one it would clear
// the reason of, or a course on the list that was on it neither before nor would be added.
bool DiffereDUnParcoursEntier(TCours* c, uint8_t genre, uint32_t ressource, const S& semaines, bool garderRaisons,
                              const TEnsembleCours& avant, const TEnsembleCours& liste)
{
    TEnsembleCours attendu = avant;
    bool different = false;
    XiPositionGuard garde(c);
    ParcourirCoursDeRessource(genre, ressource, StatutCours::Enseignement, semaines, {}, [&] {
        if (c->Parente == ParenteCours::Fils)
            return 0;
        if (!garderRaisons && c->RaisonEchec != 0)
            different = true;
        if (ANourrir(*c))
            attendu.Ajouter(CoursCourant());
        return 0;
    });
    if (attendu.Nombre() != liste.Nombre())
        return true;
    liste.PourChaque([&](uint32_t cours) { different = different || !attendu.Contient(cours); });
    return different;
}

// The resources the walk of a resource's family reaches, in its order: the walk reads the resources' tables
// and their links (a class's parts and partitions, linked parts, groups' components, room groups), none of
// which placing or taking off a course writes, so the feed keeps what it reached per resource under their
// stamps.
using TEstampillesFamille = std::array<uint64_t, 9>;

TEstampillesFamille EstampillesFamille()
{
    TEstampillesFamille e{XiEstampille(cadre::Handle(TableRelationPartiesDeClasse)),
                          XiEstampille(cadre::Handle(TableRelationGroupeComposante)),
                          XiEstampille(cadre::Handle(TableRelationSalles)),
                          XiEstampille(cadre::Handle(TablePartition))};
    for (uint8_t genre = 0; genre <= GenreRessource::Salle; ++genre)
        e[4 + genre] = XiEstampille(TableDeGenreRessource(genre));
    return e;
}

// The members of every family walked under the stamps, one after the other; a change of stamps starts a new
// generation and the list again.
struct TFamillesGardees {
    struct TEntree {
        uint32_t Generation = 0;
        uint32_t Debut = 0, Nombre = 0;
    };
    TEstampillesFamille Estampilles{};
    uint32_t Generation = 1;
    std::vector<std::pair<uint8_t, uint32_t>> Membres;
    std::array<std::vector<TEntree>, 8> ParGenre;

    TEntree& Entree(uint8_t genre, uint32_t ressource)
    {
        std::vector<TEntree>& v = ParGenre[genre & 7u];
        if (ressource >= v.size())
            v.resize(std::max<size_t>(size_t{ressource} + 1, v.size() * 2));
        return v[ressource];
    }
};

} // namespace

// Per resource its last whole feed and the courses its feeds found, the families walked, and the lists a
// feed keeps for every level of re-entry: the resources whose courses were fed and the courses found.
struct TGardesReevaluation {
    TParRessource<TFeedRessource> Feeds;
    TParRessource<TTrouvesRessource> Trouves;
    TFamillesGardees Familles;
    std::vector<std::pair<uint8_t, uint32_t>> Vues;
    TTrouves TrouvesEnCours;
};

void TLibererGardesReevaluation::operator()(TGardesReevaluation* gardes) const { delete gardes; }


namespace {

// The failure reasons stay while the solver or the unplaced-courses window is shown, or a run solves its
// failures as it goes.
bool RaisonsGardees(const TEtatCalcul& etat)
{
    if (etat.EnCours && etat.NiveauResolutionIntegree > 0)
        return true;
    const auto& affichee = CrochetsDuPlacement().FenetreDesEchecsAffichee;
    return affichee && affichee();
}

} // namespace

void AjouterCoursVoisins(const TEtatCalcul& etat, TListeReevaluation& reevaluation,
                         std::span<const std::pair<uint8_t, uint32_t>> ressources, const S& semaines)
{
    TCours* c = TableCoursCourante();
    if (!c || ressources.empty() || reevaluation.FeedsSuspendus > 0)
        return;
    XiPositionGuard garde(c);
    if (!reevaluation.Gardes)
        reevaluation.Gardes.reset(new TGardesReevaluation);
    TGardesReevaluation* gardesListe = reevaluation.Gardes.get();
    // The resources whose courses were fed, at the end of one list kept for every level of re-entry: the
    // families of a course's classes and parts overlap, and a resource reached again would feed the same
    // courses again.
    std::vector<std::pair<uint8_t, uint32_t>>& vues = gardesListe->Vues;
    const size_t debut = vues.size();
    struct TRendre {
        std::vector<std::pair<uint8_t, uint32_t>>& Vues;
        size_t Debut;
        ~TRendre() { Vues.resize(Debut); }
    } rendre{vues, debut};
    // The walks' routines capture one pointer, so that feeding the list allocates nothing.
    // The course and relation tables are looked up once for the feed: the base and its units do not change
    // during it.
    struct TVoisins {
        TCours* C;
        const S* Semaines;
        bool GarderRaisons; // the solver reads the failure reasons it leaves behind
        size_t Debut;
        TRelationCoursRessource* R;
        TEnsembleCours* Liste;
        TGardesReevaluation* G;
        TVerificationFeedsRepris* Verification;
    } v{c,
        &semaines,
        RaisonsGardees(etat),
        debut,
        RelationCoursRessourceCourante(),
        &reevaluation.Cours,
        gardesListe,
        reevaluation.Verification};
    const TVoisins* p = &v;
    DrapeauxParcours drapeaux;
    drapeaux.contenants = true;
    drapeaux.parent = true;
    drapeaux.contenus = true;
    const TRoutineVisite visiter = [p](const TVisiteRessource& r) {
        const std::pair<uint8_t, uint32_t> ressource{r.Genre, r.Ressource};
        std::vector<std::pair<uint8_t, uint32_t>>& vues = p->G->Vues;
        if (std::find(vues.begin() + std::ptrdiff_t(p->Debut), vues.end(), ressource) != vues.end())
            return false;
        vues.push_back(ressource);
        // The courses this walk found to add, for the resource's (at the end of a list shared by every level of
        // re-entry, as `vues`).
        TTrouves& trouves = p->G->TrouvesEnCours;
        const size_t premier = trouves.size();
        struct TRendreTrouves {
            TTrouves& Trouves;
            size_t Debut;
            ~TRendreTrouves() { Trouves.resize(Debut); }
        } rendreTrouves{trouves, premier};
        const TRoutineCours nourrir = [p] {
            TCours* c = p->C;
            if (c->Parente == ParenteCours::Fils)
                return 0;
            if (!p->GarderRaisons && c->RaisonEchec != 0) {
                c->RaisonEchec = 0;
                XiModifier(c);
            }
            if (ANourrir(*c)) {
                const uint32_t cours = XiNumeroCourant(c);
                p->Liste->Ajouter(cours);
                p->G->TrouvesEnCours.emplace_back(cours, XiEstampilleArticle(c, cours));
            }
            return 0;
        };
        if (r.Genre >= 8) {
            ParcourirCoursDeRessource(r.Genre, r.Ressource, StatutCours::Enseignement, *p->Semaines, {}, nourrir);
            return false;
        }
        const TFeedRessource avant = ParRessource(p->G->Feeds, r.Genre, r.Ressource);
        const uint64_t naissance = XiNaissance(p->C), relations = XiEstampille(p->R);
        const bool garde = avant.Naissance == naissance && naissance != 0 && avant.Relations == relations &&
                           avant.GarderRaisons == p->GarderRaisons && (*p->Semaines - avant.Semaines).EstVide();
        const bool suivi = garde && avant.Retraits == p->Liste->Retraits();
        // Courses left the list since (mostly its processing emptied it): the kept courses not changed since
        // are added back, their records deciding as they did, over the same weeks only.
        const bool repris = garde && !suivi && *p->Semaines == avant.Semaines;
        TVerificationFeedsRepris* verification = p->Verification;
        std::optional<TEnsembleCours> listeAvant;
        if (repris && verification != nullptr && verification->Active)
            listeAvant = *p->Liste;
        if (repris) {
            if (verification != nullptr)
                ++verification->Repris;
            // The entries of courses changed since are dropped: their stamp never comes back.
            TTrouves& gardes = ParRessource(p->G->Trouves, r.Genre, r.Ressource).Entrees;
            TEnsembleCours& liste = *p->Liste;
            const XiEstampillesArticles estampilles(p->C);
            std::erase_if(gardes, [&](const std::pair<uint32_t, uint64_t>& t) {
                if (estampilles[t.first] != t.second)
                    return true;
                liste.Ajouter(t.first);
                return false;
            });
        }
        if (suivi || repris)
            ParcourirCoursChangesDeRessource(r.Genre, r.Ressource, StatutCours::Enseignement, *p->Semaines,
                                             avant.Cours, nourrir);
        else
            ParcourirCoursDeRessource(r.Genre, r.Ressource, StatutCours::Enseignement, *p->Semaines, {}, nourrir);
        TTrouvesRessource& gardes = ParRessource(p->G->Trouves, r.Genre, r.Ressource);
        if (!suivi && !repris)
            gardes.Entrees.clear();
        // Room for the entries up to the next clean-up, so that the run's turns allocate little.
        if (gardes.Entrees.capacity() < 2 * gardes.Seuil)
            gardes.Entrees.reserve(2 * gardes.Seuil);
        gardes.Entrees.insert(gardes.Entrees.end(), trouves.begin() + std::ptrdiff_t(premier), trouves.end());
        if (gardes.Entrees.size() > gardes.Seuil) {
            TTrouves& e = gardes.Entrees;
            const XiEstampillesArticles estampilles(p->C);
            std::erase_if(e, [&](const std::pair<uint32_t, uint64_t>& t) { return estampilles[t.first] != t.second; });
            std::sort(e.begin(), e.end());
            e.erase(std::unique(e.begin(), e.end()), e.end());
            gardes.Seuil = std::max<size_t>(64, 2 * e.size());
        }
        if (listeAvant) {
            ++verification->Verifies;
            if (DiffereDUnParcoursEntier(p->C, r.Genre, r.Ressource, *p->Semaines, p->GarderRaisons, *listeAvant,
                                         *p->Liste))
                ++verification->Differents;
        }
        // Found again: a walk may have grown the table of feeds.
        TFeedRessource& f = ParRessource(p->G->Feeds, r.Genre, r.Ressource);
        if (!suivi && !repris)
            f = {naissance, relations, 0, 0, *p->Semaines, p->GarderRaisons};
        // A feed over fewer weeks than the last whole walk did not walk the changed courses outside them:
        // the next feed walks them from the same stamp.
        if (!(suivi || repris) || *p->Semaines == f.Semaines)
            f.Cours = XiEstampille(p->C);
        f.Retraits = p->Liste->Retraits();
        return false;
    };
    TFamillesGardees& familles = gardesListe->Familles;
    if (const TEstampillesFamille e = EstampillesFamille(); e != familles.Estampilles) {
        familles.Estampilles = e;
        ++familles.Generation;
        familles.Membres.clear();
    }
    const S annee = S::DeA(1, 52);
    for (const auto& [genre, ressource] : ressources) {
        TFamillesGardees::TEntree famille = familles.Entree(genre, ressource);
        if (famille.Generation != familles.Generation) {
            famille.Debut = uint32_t(familles.Membres.size());
            std::vector<std::pair<uint8_t, uint32_t>>* membres = &familles.Membres;
            ParcourirRessourcesDeGenreAvecEleves(
                genre, ressource,
                [membres](const TVisiteRessource& r) {
                    membres->emplace_back(r.Genre, r.Ressource);
                    return false;
                },
                drapeaux, nullptr);
            famille.Nombre = uint32_t(familles.Membres.size()) - famille.Debut;
            famille.Generation = familles.Generation;
            familles.Entree(genre, ressource) = famille;
        }
        // By index: a feed only adds to the list.
        for (uint32_t i = famille.Debut; i < famille.Debut + famille.Nombre; ++i) {
            const auto [g, r] = familles.Membres[i];
            visiter(TVisiteRessource{nullptr, g, r, 1, annee});
        }
    }
}

void AjouterCoursVoisins(const TEtatCalcul& etat, TListeReevaluation& reevaluation, uint8_t genre, uint32_t ressource,
                         const S& semaines)
{
    const std::pair<uint8_t, uint32_t> une{genre, ressource};
    AjouterCoursVoisins(etat, reevaluation, std::span(&une, 1), semaines);
}

namespace {

// The last number of the list evaluated (through its father for a son) and taken off with its father.
void TraiterProchainCours(TContextePlacementDeplacements& contexte, TListeReevaluation& liste)
{
    TCours* c = TableCoursCourante();
    const uint32_t cours = liste.Cours.Dernier();
    uint32_t pere = 0;
    bool existe = XiLireArticle(c, cours);
    if (existe && c->Parente == ParenteCours::Fils) {
        pere = c->CoursPere;
        existe = XiLireArticle(c, pere);
    }
    if (existe && liste.Evaluer)
        liste.Evaluer(contexte, pere != 0 ? pere : cours);
    liste.Cours.Retirer(cours);
    if (pere != 0)
        liste.Cours.Retirer(pere);
}

} // namespace

void TraiterListeReevaluation(TContextePlacementDeplacements& contexte, TEtatCalcul& etat, TListeReevaluation& liste,
                              bool avecAffichage)
{
    TCours* c = TableCoursCourante();
    uint32_t n = liste.Cours.Nombre();
    if (n == 0 || !c)
        return;
    XiPositionGuard garde(c);
    if (!avecAffichage || etat.MultiCalcul || !etat.EnCours) {
        while (n-- > 0 && !liste.Cours.EstVide())
            TraiterProchainCours(contexte, liste);
        return;
    }
    // Within a run: the messages breathe between entries and a stop may end the run here.
    while (!etat.CalculInterrompu && !liste.Cours.EstVide()) {
        TraiterProchainCours(contexte, liste);
        {
            XiPositionGuard pompe(c);
            TraiterMessagesAttente();
        }
        if (etat.DemandeArretCalcul) {
            if (AfficherMessage(true, TraduireCle("WinCousinInterromprePlacementAutomatique"), "", true, 0,
                                BoutonsMessage::Oui | BoutonsMessage::Non, 3) == ResultatMessage::Oui)
                etat.CalculInterrompu = true;
            etat.DemandeArretCalcul = false;
        }
    }
}

void InscrireListeReevaluation(TListeReevaluation& liste)
{
    VOK_UNITE_INSCRITE();
    liste.Nom = TraduireCle("WinCousinsReclasser").substr(0, 20);
    liste.Cours.Vider();
}
