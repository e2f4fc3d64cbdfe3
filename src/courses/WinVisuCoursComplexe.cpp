// The resources of a complex course's sessions changed from its view, and the partitions it shows. Each
// change takes the session off its place (not placed), changes it over its weeks and puts it back where it
// stood in the same state, with the base verifier off meanwhile.

#include "courses/WinVisuCoursComplexe.h"

#include "courses/SeancesCoursComplexe.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinTri.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/LiensGEP.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/RemplacementRessource.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/courses/WinRubri.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinAffRessource.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>

namespace visu_cours_complexe {
namespace {

using S = TypeDomaineHebdomadaire;

TEtatRessourceSeance GEtatVcc;

// The message kind of a question (the confirmation box).
constexpr int32_t GenreConfirmationVcc = 3;

void InformerVcc(const std::string& texte) { AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0); }

bool DemanderVcc(const std::string& texte, const std::string& titre = {})
{
    const int32_t r = AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, texte, titre, true, 0,
                                      BoutonsMessage::Oui | BoutonsMessage::Non, GenreConfirmationVcc);
    return r == ResultatMessage::Oui;
}

bool EstCompositeVcc(uint8_t genre)
{
    return genre == GenreRessource::Groupe || genre == GenreRessource::Classe || genre == GenreRessource::Partie;
}

// The current session taken off (not placed) and put back at its place, state, period and weeks.
class TSeanceHorsPlaceVcc {
public:
    TSeanceHorsPlaceVcc()
    {
        FSeance = CoursCourant();
        FAvant = *TableCoursCourante();
        FSemaines = SemainesCoursCourant();
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), FAvant.EstExtrait != 0, FAvant.Periode,
                                     FSemaines);
        ChercherCours(FSeance);
    }
    ~TSeanceHorsPlaceVcc()
    {
        if (ChercherCours(FSeance))
            PlacerCoursCourantParCrochet(FAvant.Etat, FAvant.Place, FAvant.EstExtrait != 0, FAvant.Periode,
                                         FSemaines);
        ChercherCours(FSeance);
    }
    TSeanceHorsPlaceVcc(const TSeanceHorsPlaceVcc&) = delete;
    TSeanceHorsPlaceVcc& operator=(const TSeanceHorsPlaceVcc&) = delete;
    const S& Semaines() const { return FSemaines; }
    uint32_t Seance() const { return FSeance; }

private:
    uint32_t FSeance = 0;
    TCours FAvant{};
    S FSemaines{};
};

void RemplacerVcc(uint8_t genre, uint32_t ancienne, uint32_t nouvelle)
{
    const uint32_t seance = CoursCourant();
    if (seance == 0 || TableCoursCourante() == nullptr || ancienne == nouvelle)
        return;
    GEtatVcc = {genre, ancienne, seance};
    TSansVerificateurDeBase sansVerificateur;
    TSeanceHorsPlaceVcc horsPlace;
    const S& semaines = horsPlace.Semaines();
    if (genre == GenreRessource::Groupe) {
        if (ancienne != 0)
            for (const auto& [g, r] : ComposantesDuGroupeParGenre(ancienne)) {
                ChercherCours(seance);
                RetirerGroupesContenantRessource(g, r, semaines);
                ChercherCours(seance);
                RetirerRessourceDuCours(g, r, semaines);
            }
        if (nouvelle != 0)
            for (const auto& [g, r] : ComposantesDuGroupeParGenre(nouvelle)) {
                ChercherCours(seance);
                if (!ChercherRelationDansSemaines(g, r, seance, true, false, semaines))
                    AjouterRessourceAuCoursSurSemaines(semaines, g, r);
            }
    } else if (EstCompositeVcc(genre) && ancienne != 0) {
        ChercherCours(seance);
        RetirerGroupesContenantRessource(genre, ancienne, semaines);
    }
    ChercherCours(seance);
    RemplacerRessourceDansCours(genre, ancienne, 1, true, semaines, NONPLACE(), nouvelle);
    ChercherCours(seance);
}

void MarquerVcc(uint8_t genre, uint32_t ancienne, uint32_t nouvelle)
{
    if (ancienne != 0)
        MarquerRessourceAMettreAJour(genre, ancienne);
    if (nouvelle != 0)
        MarquerRessourceAMettreAJour(genre, nouvelle);
}

uint32_t PositionVcc(const cadre::Table& table, uint32_t article)
{
    void* h = cadre::Handle(table);
    return h != nullptr && article != 0 ? XiPositionDeArticle(h, article, 3) : 0;
}

std::vector<uint32_t> PartitionsDeClasseVcc(uint32_t classe)
{
    std::vector<uint32_t> liste;
    ParcourirPartitionsDeClasse(classe, [&liste] {
        liste.push_back(XiNumeroCourant(cadre::Handle(TablePartition)));
        return false;
    });
    return liste;
}

bool ContientVcc(const TTableauIndices& t, uint32_t v)
{
    for (int32_t i = 1; i <= t.NombreElements; ++i)
        if (t.Element(i) == v)
            return true;
    return false;
}

} // namespace
} // namespace visu_cours_complexe

using namespace visu_cours_complexe;

const TEtatRessourceSeance& EtatRessourceSeance() { return GEtatVcc; }

std::string RefusRessourceSeance(uint8_t genre, uint32_t ressource)
{
    const uint32_t seance = CoursCourant();
    const TCours* c = TableCoursCourante();
    if (c == nullptr || seance == 0 || ressource == 0)
        return TraduireCle("FicCrsCoEstdejaDansCours");
    const uint32_t pere = c->Parente == ParenteCours::Fils ? uint32_t(c->CoursPere) : seance;
    const S semaines = SemainesCoursCourant();
    // The resource itself, or one that shares members with it.
    if (RessourceOuApparenteeDansCours(genre, ressource, seance, true, false, false, false, semaines))
        return TraduireCle(genre == GenreRessource::Classe ? "FicCrsCoClasseEstdejaDansCours" : "FicCrsCoEstdejaDansCours");
    ChercherCours(seance);
    if (RessourceViaGroupeSeulement(genre, ressource, pere, semaines))
        return TraduireCle("FicCrsCoManipulerViaGroupe");
    ChercherCours(seance);
    const bool libre = RessourceDisponiblePourCours(genre, ressource, semaines, false);
    ChercherCours(seance);
    if (!libre) {
        std::string nom;
        NomRessource(genre, ressource, 3, nom, 0);
        return nom + " " + TraduireCle("FicCrsCoDisponiblePourCours");
    }
    return {};
}

bool AjouterRessourceSeance(uint8_t genre, uint32_t ressource)
{
    const uint32_t seance = CoursCourant();
    if (const std::string refus = RefusRessourceSeance(genre, ressource); !refus.empty()) {
        InformerVcc(refus);
        ChercherCours(seance);
        return false;
    }
    uint8_t g = genre;
    uint32_t r = ressource;
    if (const uint32_t groupe = GroupePromu(seance, genre, ressource, SemainesCoursCourant()); groupe != 0) {
        g = GenreRessource::Groupe;
        r = groupe;
    }
    ChercherCours(seance);
    if (EstCompositeVcc(g))
        RemplacerRessourceCompositeSeance(g, 0, r);
    else
        RemplacerRessourceSimpleSeance(g, 0, r);
    MarquerVcc(g, 0, r);
    ChercherCours(seance);
    return true;
}

void RetirerRessourceSeance(uint8_t genre, uint32_t ressource)
{
    const uint32_t seance = CoursCourant();
    if (EstCompositeVcc(genre))
        RemplacerRessourceCompositeSeance(genre, ressource, 0);
    else
        RemplacerRessourceSimpleSeance(genre, ressource, 0);
    MarquerVcc(genre, ressource, 0);
    ChercherCours(seance);
}

void RetirerRessourceEntree(const TNoeudContexte& entree, const ContexteCours& contexte)
{
    if (contexte.Cours.Nombre == 0 || entree.Ressource == 0 || !ChercherCours(contexte.Cours.Elements[0]))
        return;
    RetirerRessourceSeance(RangDeGenre(entree.Genre), entree.Ressource);
}

void RemplacerRessourceSimpleSeance(uint8_t genre, uint32_t ancienne, uint32_t nouvelle)
{
    RemplacerVcc(genre, ancienne, nouvelle);
}

void RemplacerRessourceCompositeSeance(uint8_t genre, uint32_t ancienne, uint32_t nouvelle)
{
    RemplacerVcc(genre, ancienne, nouvelle);
}

void RemplacerRessourceSeanceSimple(uint32_t seance, uint8_t genre, uint32_t ancienne, uint32_t nouvelle)
{
    if (!ChercherCours(seance))
        return;
    RemplacerRessourceSimpleSeance(genre, ancienne, nouvelle);
    ChercherCours(seance);
    MettreAJourClesDeTriCours(6);
    ChercherCours(seance);
}

void RemplacerRessourceSeanceComposite(uint32_t seance, uint8_t genre, uint32_t ancienne, uint32_t nouvelle)
{
    if (!ChercherCours(seance))
        return;
    RemplacerRessourceCompositeSeance(genre, ancienne, nouvelle);
    ChercherCours(seance);
    MettreAJourClesDeTriCours(6);
    ChercherCours(seance);
    if (const auto& recaler = CrochetsDesLiensGEP().RecalerCorrespondancesGEPDuCours)
        recaler();
    ChercherCours(seance);
}

bool ConfirmerRemplacementRessourceSeance(uint8_t genre, uint32_t ancienne, uint32_t nouvelle, uint32_t seance)
{
    if (genre == GenreRessource::Groupe && nouvelle != 0 && NombreComposantesDuGroupe(nouvelle) == 0) {
        InformerVcc(TraduireCle("FicCrsCoCeGroupeNaPasComposante"));
        return false;
    }
    const std::string question =
        TraduireCle("FicCrsCoVoulezvous") + " " +
        TraduireCle(ancienne != 0 ? "FicCrsCoremplacerRessourceSelection" : "FicCrsCoAjouterRessourceSelectionnee");
    if (!DemanderVcc(question))
        return false;
    if (EstCompositeVcc(genre))
        RemplacerRessourceSeanceComposite(seance, genre, ancienne, nouvelle);
    else
        RemplacerRessourceSeanceSimple(seance, genre, ancienne, nouvelle);
    MarquerVcc(genre, ancienne, nouvelle);
    ChercherCours(seance);
    return true;
}

std::vector<uint32_t> RessourcesDisponiblesPourSeance(const ContexteCours& contexte, uint8_t genreNoeud,
                                                      uint32_t seance)
{
    std::vector<uint32_t> liste;
    const uint32_t avant = CoursCourant();
    if (!ChercherCours(seance))
        return liste;
    const S semaines = SemainesCoursCourant();
    for (const TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant) {
        if (n->Genre != genreNoeud || n->Ressource == 0)
            continue;
        ChercherCours(seance);
        if (RessourceDisponiblePourCours(RangDeGenre(genreNoeud), n->Ressource, semaines, false))
            liste.push_back(n->Ressource);
    }
    ChercherCours(avant != 0 ? avant : seance);
    return liste;
}

bool PartitionUtiliseeAilleurs(uint32_t partition, uint32_t pere)
{
    std::vector<uint32_t> famille = ListerCoursFils(pere);
    famille.push_back(pere);
    std::sort(famille.begin(), famille.end());
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return false;
    XiPositionGuard garde(c);
    for (uint32_t partie : PartiesDePartition(partition)) {
        const int32_t ailleurs = ParcourirCoursDeRessourceParStatuts(
            GenreRessource::Partie, partie, TousStatutsCours, S::Toutes(), DrapeauxRelations{}, [&]() -> int32_t {
                return std::binary_search(famille.begin(), famille.end(), XiNumeroCourant(c)) ? 0 : 1;
            });
        if (ailleurs != 0)
            return true;
    }
    return false;
}

bool PartitionNouvelle(uint32_t partition, uint32_t pere)
{
    const uint8_t generation = GenerationPartition(partition);
    if (generation < 1 || generation > 5)
        return false;
    if (!ChercherRelationDansSemaines(GenreRessource::Classe, ClasseDePartition(partition), pere, true, false,
                                      S::Toutes()))
        return false;
    return !PartitionUtiliseeAilleurs(partition, pere);
}

bool ChangerPartition(ContexteCours* contexte, TPartitionsVisuCours& partitions, uint32_t retiree, bool classe,
                      bool demander, uint32_t montree, const std::function<void()>& notifier)
{
    if (retiree == montree || contexte == nullptr || contexte->Cours.Nombre == 0)
        return false;
    const uint32_t pere = contexte->Cours.Elements[0];
    if (demander && retiree != 0) {
        const char* cle = classe                            ? "FicVisuCoursComplexeSupprimerClasse"
                          : PartitionNouvelle(retiree, pere) ? "FicVisuCoursComplexeSupprimerPartitionNouvelle"
                                                             : "FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleurs";
        if (!DemanderVcc(TraduireCle(cle), TraduireCle(std::string(cle) + "Titre")))
            return false;
    }
    if (retiree != 0) {
        partitions.Affichees.Supprimer(retiree);
        partitions.Choisies.Supprimer(retiree);
        for (uint32_t partie : PartiesDePartition(retiree)) {
            TNoeudContexte* noeud = ChercherNoeudDeRessource(GenreRessource::Partie, partie, contexte->Noeuds);
            if (noeud == nullptr)
                continue;
            for (uint32_t seance : SeancesEnOrdreDEnregistrement(pere)) {
                if (!ChercherCours(seance))
                    continue;
                if (ChercherRelationDansSemaines(GenreRessource::Partie, partie, seance, true, false,
                                                 SemainesCoursCourant()))
                    RetirerRessourceSeance(GenreRessource::Partie, partie);
            }
            RetirerNoeudContexte(noeud, *contexte);
            LibererNoeudContexte(noeud);
        }
    }
    if (montree != 0) {
        partitions.Affichees.AjouterTrie(montree);
        for (uint32_t partie : PartiesDePartition(montree))
            if (ChercherNoeudDeRessource(GenreRessource::Partie, partie, contexte->Noeuds) == nullptr)
                AjouterNoeudContexte(partie, 0, 1, *contexte, GenreNoeud::Partie);
    }
    ChercherCours(pere);
    if (notifier)
        notifier();
    return true;
}

int64_t ClePartition(uint32_t classe, uint32_t partition, uint32_t partie)
{
    return int64_t(PositionVcc(TableClasse, classe)) * 100000000 + int64_t(PositionVcc(TablePartition, partition)) * 100000 +
           int64_t(PositionVcc(TablePartieDeClasse, partie));
}

std::vector<TLignePartition> LignesPartitions(const TTableauIndices& classes, const TTableauIndices& choisies,
                                              const TTableauIndices& affichees,
                                              const std::vector<TLignePartition>* avant)
{
    std::vector<TLignePartition> lignes;
    for (int32_t i = 1; i <= classes.NombreElements; ++i) {
        const uint32_t classe = classes.Element(i);
        if (NombrePartiesDeLaClasse(classe) == 0)
            continue;
        const size_t debut = lignes.size();
        bool avecPartition = false;
        for (uint32_t partition : PartitionsDeClasseVcc(classe)) {
            const std::vector<uint32_t> parties = PartiesDePartition(partition);
            if (parties.empty() || (ContientVcc(affichees, partition) && !ContientVcc(choisies, partition)))
                continue;
            avecPartition = true;
            TLignePartition ligne;
            ligne.Genre = GenreLignePartition::Partition;
            ligne.Texte = NomPartition(partition);
            ligne.Article = partition;
            ligne.Cle = ClePartition(classe, partition, 0);
            ligne.Cochee = ContientVcc(choisies, partition);
            if (avant != nullptr)
                for (const TLignePartition& a : *avant)
                    if (a.Genre == GenreLignePartition::Partition && a.Article == partition)
                        ligne.Cochee = a.Cochee;
            lignes.push_back(ligne);
            for (uint32_t partie : parties) {
                TLignePartition p;
                p.Genre = GenreLignePartition::Partie;
                p.Texte = NomPartie(partie, 0);
                p.Article = partie;
                p.Cle = ClePartition(classe, partition, partie);
                lignes.push_back(p);
            }
        }
        if (avecPartition) {
            TLignePartition l;
            l.Genre = GenreLignePartition::Classe;
            l.Texte = NomClasse(classe);
            l.Article = classe;
            l.Cle = ClePartition(classe, 0, 0);
            lignes.insert(lignes.begin() + std::ptrdiff_t(debut), l);
        }
    }
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const TLignePartition& a, const TLignePartition& b) { return a.Cle < b.Cle; });
    return lignes;
}

bool LignePartitionChoisissable(const TLignePartition& ligne) { return ligne.Genre == GenreLignePartition::Partition; }

bool AppliquerLignesPartitions(const std::vector<TLignePartition>& lignes, TTableauIndices& choisies)
{
    bool traite = false;
    for (const TLignePartition& l : lignes) {
        if (!LignePartitionChoisissable(l))
            continue;
        traite = true;
        if (l.Cochee)
            choisies.AjouterTrie(l.Article);
        else
            choisies.Supprimer(l.Article);
    }
    return traite;
}

std::string TexteLignePartition(const TLignePartition& ligne)
{
    switch (ligne.Genre) {
    case GenreLignePartition::Partition:
        return "   " + ligne.Texte;
    case GenreLignePartition::Partie:
        return "      <" + ligne.Texte + ">";
    default:
        return ligne.Texte;
    }
}
