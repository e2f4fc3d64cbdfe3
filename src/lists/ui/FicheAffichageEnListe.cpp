/*
 * Answers, for other units, requests about the list of a display genre, and holds a display that
 * has no content of its own. The free functions reach a list through ListeDuGenre, then read its
 * rows, refill it, sort it or move its selection. InscrireFicheAffichageEnListe plugs them into
 * the hook structures of the planning, statistics, school year, sorting and column units, and into
 * the shell's menu members. Nothing is kept here except the active flag: selections live in
 * InfosGenre, and the genre on screen is asked of GenreCourant at each call.
 */
#include "lists/ui/FicheAffichageEnListe.h"

#include "controls/lists/FormAffichageVOK.h"

#include "lists/ui/SelectionRessourcesListes.h"

#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "framework/base/Crochets.h"
#include "grid/FicheAffPlanning.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/calendar/Fusion.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/ConversionClasses.h"
#include "model/records/DonneesRessources.h"
#include "model/records/WinAffRessource.h"
#include "placement/model/StatistiquesPlacement.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicPoidsMa.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <algorithm>
#include <vector>

bool AffichageEnListeActif = false;

namespace affichage_en_liste {

// These are display genres, numbered apart from the resource genres: classes are 3 here but 2 as a
// resource. Passing one numbering where the other is expected picks another list without any
// error.
constexpr uint8_t GenreMatieres = 1, GenreProfesseurs = 2, GenreClasses = 3, GenreCours = 7;

// The list interface of a display genre; the standing entry when the genre has no list window open.
IAffichageListe& ListeDuGenre(uint8_t genre)
{
    const auto& affichage = InfosGenre(genre).Affichage;
    return affichage ? *affichage : *TAffichageListeParDefaut::Instance();
}

// The list refilled from the records, not updated in place.
void ReconstruireListe(uint8_t genre)
{
    // The previous mode is put back rather than true, so a call made while the mode is already
    // false leaves it false for the caller.
    const bool ancien = ModeActualisation;
    ModeActualisation = false;
    ListeDuGenre(genre).Actualiser(false);
    ModeActualisation = ancien;
}

void ActualiserToutesLesAffichages() { ActualiserAffichages(true, true, false, 0); }

// The resource genre (0 teacher, 1 group, 2 class, 4 room) of a display genre; 255 for the others.
uint8_t GenreRessourceDAffichage(uint8_t genreAffichage)
{
    // Display 3 gives 2, for instance, while subjects (1) and courses (7) fall to 255, so a caller
    // must test for 255 before using the result as a resource genre.
    switch (genreAffichage) {
    case 2:
        return 0;
    case 5:
        return 1;
    case 3:
        return 2;
    case 6:
        return 4;
    default:
        return 255;
    }
}

// The rows of the list of a display genre, in its order, as (resource, genre).
void ContenuListeDuGenre(uint8_t genreAffichage, uint32_t, std::vector<TLigneListePlanning>& lignes)
{
    // The caller's vector is emptied first, so no rows of an earlier call remain. An element the
    // list cannot locate is left out, so the result may be shorter than the list. Where an element
    // covers several resources, the first one stands for the row and the last is dropped.
    lignes.clear();
    IAffichageListe& liste = ListeDuGenre(genreAffichage);
    std::vector<uint32_t> elements;
    liste.ElementsAffiches(elements);
    lignes.reserve(elements.size());
    for (uint32_t element : elements) {
        uint32_t premiere = 0, derniere = 0;
        uint8_t genre = 0, dernierGenre = 0;
        if (liste.LocaliserElement(element, premiere, genre, derniere, dernierGenre))
            lignes.push_back({premiere, genre});
    }
}

// The list's selection becomes that data row alone (from 1), read back into the genre's selection.
void SelectionnerLigneDuGenre(uint8_t genreAffichage, int32_t ligne)
{
    // Without a grid, or for a row below 1, the selection stays as it was. Otherwise the old
    // selection is emptied before the row is added, and the genre's stored selection is read back
    // last so that it matches the grid.
    IAffichageListe& liste = ListeDuGenre(genreAffichage);
    TQxSkinListe* controle = liste.Liste();
    if (controle == nullptr || ligne < 1)
        return;
    controle->Liste()->ViderSelection();
    // The list's selection holds data-row numbers, whatever its fixed rows.
    controle->SelectionnerLigne(static_cast<uint32_t>(ligne));
    liste.LireSelection(InfosGenre(genreAffichage).Selection);
}

bool RendreVisibleDansListe(uint8_t genre, uint32_t ressource)
{
    bool change = false;
    RendreRessourceVisible(genre, ressource, change);
    return change;
}

// The resource alone in both selections of its genre, the shell's current resource, its list shown so.
void SelectionnerDansListe(uint8_t genre, uint32_t ressource, bool reconstruire)
{
    // A resource genre with no display genre gives 0, and nothing is changed then, not even the
    // current resource.
    const uint8_t genreAffichage = GenreAffichageDeRessource(genre);
    if (genreAffichage == 0)
        return;
    TypeInfosListe& infos = InfosGenre(genreAffichage);
    // Both selections are emptied before the resource goes in, which leaves it as their single
    // entry whatever was selected before.
    ReinitialiserListeCardinaux(infos.Selection);
    ReinitialiserListeCardinaux(infos.ASelectionner);
    AjouterDansListeTriee(ressource, infos.Selection);
    AjouterDansListeTriee(ressource, infos.ASelectionner);
    RessourceCourante() = {ressource, genre};
    if (reconstruire)
        ReconstruireListe(genreAffichage);
    // Written after the optional refill, so that the selection lands on the rows finally shown.
    ListeDuGenre(genreAffichage).EcrireSelection(infos.Selection);
}

void ActualiserListeDuGenreCourant() { ReconstruireListe(GenreCourant()); }

// The pending sort of the current list, then the display.
void TrierListeDuGenreCourant()
{
    // A sort runs when its own genre is current and its flag is pending; a sort pending on another
    // list waits until that list is current. The displays are refreshed in every case, even when
    // nothing was sorted.
    TEtatTriListes& tris = EtatTriListes();
    switch (GenreCourant()) {
    case GenreMatieres:
        if (tris.TriMatieresEnAttente)
            TrierListeMatieres(0, true, false);
        break;
    case GenreProfesseurs:
        if (tris.TriProfesseursEnAttente)
            TrierListeProfesseurs(0, true, false);
        break;
    case GenreClasses:
        if (tris.TriClassesEnAttente)
            TrierListeClasses(0, true, false);
        break;
    case 5:
        if (tris.TriGroupesEnAttente)
            TrierListeGroupes(0, true, false);
        break;
    case 6:
        if (tris.TriSallesEnAttente)
            TrierListeSalles(0, true, false);
        break;
    default:
        break;
    }
    ActualiserAffichages(true, true, false, 0);
}

void ToutSelectionnerPoidsMatieres()
{
    // Does nothing while the weights window or its list does not exist.
    TFichePoidsMatieres* fiche = FichePoidsMatieres();
    if (fiche == nullptr || fiche->ListePoidsMatieres() == nullptr)
        return;
    TQxSkinListe* liste = fiche->ListePoidsMatieres();
    TVokStringList* grille = liste->Liste();
    for (int32_t r = grille->FixedRows(); r < grille->RowCount(); ++r)
        liste->SelectionnerLigne(static_cast<uint32_t>(r));
    fiche->ListePoidsMatieresSurSelection(false);
}

void AfficherPoidsPedagogique()
{
    // An unset hook makes the command do nothing, since calling an empty std::function would
    // throw.
    if (const auto& afficher = CrochetsDeFenetreGrilleZoom().AfficherAffichage)
        afficher("VOK.MAT.POIDS");
}

void ReinitialiserContraintesEtAfficher()
{
    // The constraints are reset even when no refresh hook is set, and before the refresh, so that
    // the display reads the new values.
    ReinitialiserContraintesMatieres();
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(0);
}

} // namespace affichage_en_liste
namespace ael = affichage_en_liste;

TFicheAffichageEnListe::TFicheAffichageEnListe(QWidget* parent) : TFormAffichageVOK(parent)
{
    setObjectName(QStringLiteral("FicheAffichageEnListe"));
    hide();
}

void TFicheAffichageEnListe::Entrer()
{
    AffichageEnListeActif = true;
    Actualiser(0);
}

void TFicheAffichageEnListe::Sortir()
{
    // The course window is hidden whatever the genre, because the genre may have changed since the
    // window was shown.
    if (const auto& masquer = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        masquer();
    AffichageEnListeActif = false;
}

void TFicheAffichageEnListe::Actualiser(int32_t)
{
    // Genres other than courses have nothing to show here, and the argument is ignored.
    if (GenreCourant() != ael::GenreCours)
        return;
    if (const auto& afficher = CrochetsDeFenetreGrilleZoom().AfficherMasqueCours)
        afficher();
}

void TFicheAffichageEnListe::GetTailleNecessaire(const TypeTailleAffichage&, int32_t& largeur, int32_t&)
{
    // A width of zero leaves all the room to the list; the height keeps the value the caller gave.
    largeur = 0;
}

void InscrireFicheAffichageEnListe(const TCommandesPoidsShell& poids)
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheAffichageEnListe", [] { return std::make_unique<TFicheAffichageEnListe>(); });

    // The commands on the selection of a list answer through the lists.
    CrochetsDeAffRessource().Selection = &SelectionRessourcesDesListes();

    CrochetsFenetreGrilleZoom& grille = CrochetsDeFenetreGrilleZoom();
    grille.RendreRessourceVisibleDansListe = ael::RendreVisibleDansListe;
    grille.SelectionnerRessourceDansListe = ael::SelectionnerDansListe;
    grille.ActualiserListeCourante = ael::ActualiserListeDuGenreCourant;
    CrochetsDuPlanning().ContenuListe = ael::ContenuListeDuGenre;
    CrochetsDuPlanning().SelectionnerLigneListe = ael::SelectionnerLigneDuGenre;

    // This hook receives a resource genre, so it is converted before the list is looked up.
    CrochetsDesDonneesRessources().ListeARafraichir = [](uint8_t genre) {
        ael::ListeDuGenre(GenreAffichageDeRessource(genre)).Invalider(false, false);
    };
    // Placement statistics refresh the teacher or class list when it is the current one; on
    // another display the call does nothing.
    CrochetsDesStatistiquesPlacement().RafraichirListeStatistiques = [] {
        const uint8_t genre = GenreCourant();
        if (genre == ael::GenreProfesseurs || genre == ael::GenreClasses)
            ael::ListeDuGenre(genre).Actualiser(false);
    };
    CrochetsDeLAnneeScolaire().RafraichirDomainesSemaines = ael::ActualiserToutesLesAffichages;
    // The two dates received are not used here. The cast yields null for a display without the
    // period interface, which is then simply skipped, and the refreshes come after the period has
    // been moved.
    CrochetsDeLAnneeScolaire().ApresChangementDates = [](double, double) {
        // A current display that shows a period brings it inside the new year first.
        if (const auto& courante = CrochetsDesAffichages().FicheAffichageCourante)
            if (auto* dates = dynamic_cast<IDatesAnneeScolaire*>(courante()))
                dates->DatesAnneeScolaireChangees();
        ael::ActualiserToutesLesAffichages();
        RafraichirAffichageCourant();
    };
    // The classes changed shape: their lists are filled again before the displays.
    CrochetsDeLaConversionClasses().ApresConversion = [](const std::vector<uint32_t>&) {
        // The class list is invalidated even when another list is on screen, whereas the refill
        // goes to the current list, whichever genre it has.
        ael::ListeDuGenre(ael::GenreClasses).Invalider(false, false);
        ael::ReconstruireListe(GenreCourant());
        ael::ActualiserToutesLesAffichages();
    };
    // Both lists are refilled, whether or not either is the current one.
    CrochetsDeLaFusion().RafraichirRelationsClassesMatieres = [] {
        ael::ReconstruireListe(ael::GenreMatieres);
        ael::ReconstruireListe(ael::GenreClasses);
    };
    // The per-teacher and per-class course values are read again by their lists.
    CrochetsDuDomaineAffichage().MettreAJourCachesCours = [] {
        // Both lists are invalidated, but a refill is made just for the one on screen: on classes
        // (3) the class list is rebuilt and the teacher list is left invalidated, and on subjects
        // (1) neither is rebuilt.
        ael::ListeDuGenre(ael::GenreProfesseurs).Invalider(false, false);
        ael::ListeDuGenre(ael::GenreClasses).Invalider(false, false);
        const uint8_t genre = GenreCourant();
        if (genre == ael::GenreProfesseurs || genre == ael::GenreClasses)
            ael::ReconstruireListe(genre);
    };

    CrochetsTriListes& tris = CrochetsDuTriListes();
    // The sort hooks mix both numberings: the genre received here and by ActualiserListe is a
    // display genre, while GenreListeCourant answers with a resource genre, 2 when classes (3) are
    // shown and 255 when subjects are.
    tris.Reselectionner = [](uint8_t genre) { ael::ListeDuGenre(genre).EcrireSelection(InfosGenre(genre).Selection); };
    tris.ActualiserListe = [](uint8_t genre) { ael::ListeDuGenre(genre).Actualiser(false); };
    tris.GenreListeCourant = [] { return ael::GenreRessourceDAffichage(GenreCourant()); };
    tris.ActualiserAffichages = [] {
        if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
            actualiser(0);
    };

    CrochetsColonnes& colonnes = CrochetsDesColonnes();
    colonnes.AppliquerSitesAuxListes = [](bool multiSite) {
        // The column's flag is changed whatever is on screen; the columns are applied at once just
        // when the room list (6) is current.
        ModifierDrapeauColonne(GenreListeColonnes::Salles, "ColSalleSite", multiSite, OptionsColonne::Proposee);
        if (GenreCourant() == 6)
            ael::ListeDuGenre(6).AppliquerColonnes();
    };
    colonnes.RedisposerAffichageCourant = RafraichirAffichageCourant;
    // The genres given are compared with GenreCourant, so they must be display genres; an empty
    // vector refreshes nothing.
    colonnes.ActualiserListeSiAffichee = [](const std::vector<uint8_t>& genres) {
        const uint8_t genre = GenreCourant();
        if (std::find(genres.begin(), genres.end(), genre) != genres.end())
            ael::ListeDuGenre(genre).Actualiser(false);
    };
    CrochetsDesFenetresParametres().TrierListeCourante = ael::TrierListeDuGenreCourant;

    // The structure is const but its members are references, so these assignments write into the
    // shell's own functions, which must outlive the structure.
    poids.ToutSelectionnerPoidsMatieres = ael::ToutSelectionnerPoidsMatieres;
    poids.AfficherPoidsPedagogique = ael::AfficherPoidsPedagogique;
    poids.ReinitialiserContraintesMatieres = ael::ReinitialiserContraintesEtAfficher;
}
