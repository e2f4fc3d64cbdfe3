/*
 * Answers the resource code's questions about the lists on screen: what is selected, which
 * resource a row stands for, and what the user picks in a choice window. One shared object does
 * this without state of its own; it works on the selections kept per display genre by InfosGenre
 * and on the list interface of that genre. Changes go to the kept selection first and are then
 * written to the list by Reselectionner. TexteCelluleChoix supplies the cell texts of the choice
 * window, by drawer name and row.
 */
#include "lists/ui/SelectionRessourcesListes.h"

#include "lists/WinTri.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffProfesseur.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "framework/time/OutilDuree.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/Niveaux.h"
#include "model/records/WinAffRessource.h"
#include "settings/Sites.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <vector>

CrochetsSelectionRessourcesListes& CrochetsDeSelectionRessourcesListes()
{
    static CrochetsSelectionRessourcesListes crochets;
    return crochets;
}

namespace selection_ressources_listes {

// The cadre tables number their own indexes from 3.
constexpr int32_t IndexCiviliteLibelle = 3, IndexDisciplineLibelleNom = 6;

// The record at a position (from 1) of a table's index made current; false when there is none.
bool AllerALaPosition(void* table, int32_t index, int32_t position)
{
    // Positions count from 1, so 0 or less is refused before the conversion to unsigned could turn
    // a negative into a huge position.
    return table != nullptr && position >= 1 && XiAllerALaPosition(table, index, uint32_t(position));
}

// The list interface of a display genre; the standing entry when the genre has no list window open.
IAffichageListe& ListeDuGenre(uint8_t genre)
{
    // Callers get a usable interface even with no window open, so they need no null test on it;
    // its Liste() can still be null.
    const auto& affichage = InfosGenre(genre).Affichage;
    return affichage ? *affichage : *TAffichageListeParDefaut::Instance();
}

// The element's resource: a class part row stands for the part, any other row for its resource.
bool Localiser(uint8_t genreAffichage, uint32_t element, uint32_t& premiere, uint8_t& premierGenre,
               uint32_t& ressource, uint8_t& genre)
{
    return ListeDuGenre(genreAffichage).LocaliserElement(element, premiere, premierGenre, ressource, genre);
}

void Reselectionner(uint8_t genreAffichage)
{
    // Pushes the kept selection of the genre to its list; call it after changing that selection.
    ListeDuGenre(genreAffichage).EcrireSelection(InfosGenre(genreAffichage).Selection);
}

// The lists re-sorted when the column they are sorted on changes: their sort columns and their sort.
struct TTriDeListe {
    uint8_t Genre;
    // Pointers to members, so that the table can name a sort column while its value is read at the
    // time of the call.
    uint8_t TEtatTriListes::*Colonne;
    // Null for a list with a single sort column.
    uint8_t TEtatTriListes::*Seconde;
    void (*Trier)(uint8_t liste, bool attendre, bool actualiser);
};
// One row per genre that can be re-sorted; a genre absent from here is left in its order.
constexpr TTriDeListe TrisDesListes[] = {
    {GenreAffichage::Matieres, &TEtatTriListes::TriMatieres, nullptr, TrierListeMatieres},
    {GenreAffichage::Professeurs, &TEtatTriListes::TriProfesseurs, nullptr, TrierListeProfesseurs},
    {GenreAffichage::Classes, &TEtatTriListes::TriClasses, nullptr, TrierListeClasses},
    {GenreAffichage::Groupes, &TEtatTriListes::TriGroupes, nullptr, TrierListeGroupes},
    {GenreAffichage::Salles, &TEtatTriListes::TriSalles, nullptr, TrierListeSalles},
    {GenreAffichage::Responsables, &TEtatTriListes::TriResponsables1, &TEtatTriListes::TriResponsables2,
     TrierListeResponsables},
};

class TSelectionDesListes final : public TSelectionRessources {
public:
    // The leading :: is needed: without it the method would call itself endlessly.
    uint8_t GenreCourant() override { return ::GenreCourant(); }

    std::vector<uint32_t> Selection(uint8_t genreAffichage) override
    {
        const TListeCardinaux& l = InfosGenre(genreAffichage).Selection;
        // The caller gets a copy, which stays valid if the selection changes while it is being
        // read.
        return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
    }

    bool LocaliserElement(uint8_t genreAffichage, uint32_t element, int32_t& ligne, uint8_t& genre,
                          uint32_t& ressource, uint8_t& drapeau) override
    {
        uint32_t premiere = 0;
        uint8_t premierGenre = 0;
        const bool trouve = Localiser(genreAffichage, element, premiere, premierGenre, ressource, genre);
        // The first element found goes out as the row and its genre as the flag; the resource and
        // its genre were filled directly by Localiser.
        ligne = int32_t(premiere);
        drapeau = premierGenre;
        return trouve;
    }

    int32_t Choisir(const TDemandeSelection& demande) override
    {
        TFicheSelection& f = *FicheSelection();
        // The selection window is shared, so a choice still open is cancelled before its contents
        // are replaced.
        if (f.isVisible())
            f.Annuler();
        f.Preparer(0, 0, false, false, false);
        f.SetCaption(QString::fromStdString(demande.Titre));
        if (!demande.TexteAnnuler.empty())
            f.BoutonAnnuler->SetCaption(QString::fromStdString(demande.TexteAnnuler));
        // Columns from the previous use would otherwise stay in front of the new ones.
        f.ListeSelection->SupprimerColonnes();
        for (const TColonneSelection& c : demande.Colonnes)
            f.ListeSelection->AjouterColonne(
                c.Nom, c.Largeur, nullptr, nullptr,
                [c](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                    QPainter* canvas = l->Canvas();
                    if (canvas == nullptr)
                        return;
                    // The grid row includes the fixed rows, while the text function counts data
                    // rows from 0: with one fixed row, grid row 1 becomes 0.
                    const std::string texte = TexteCelluleChoix(c.Dessin, c.Nom, ligne - l->FixedRows());
                    canvas->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                     QString::fromStdString(texte));
                },
                nullptr, "");
        f.ListeSelection->Liste()->SetVokOptions(AvecModification);
        // Over the list of the current display, else over the screen.
        QRect rectangle;
        if (TQxSkinListe* liste = ListeDuGenre(::GenreCourant()).Liste())
            rectangle = QRect(liste->mapToGlobal(QPoint(0, 0)), liste->size());
        else if (const QScreen* ecran = QGuiApplication::primaryScreen())
            rectangle = ecran->availableGeometry();
        // Has to be set before Executer, which shows the window.
        PlacerAuProchainAffichage() = true;
        // A result of 0 means cancelled or nothing selected; a chosen row is returned as the list
        // numbers it.
        if (f.Executer(rectangle, demande.NombreLignes) != 1 || f.ListeSelection->NombreLignesSelectionnees() == 0)
            return 0;
        return int32_t(f.ListeSelection->LigneSelectionnee(1));
    }

    bool SaisirEffectif(int32_t& valeur) override
    {
        const auto& saisir = CrochetsDeSelectionRessourcesListes().SaisirEffectif;
        // With no entry window registered the answer is false and the value is left alone.
        return saisir && saisir(valeur);
    }

    int32_t ConfirmerAvecCase(const std::string& texte, const std::string& caseACocher, bool& coche) override
    {
        return DemanderConfirmationAvecCase(QString::fromStdString(texte), QString::fromStdString(caseACocher), true,
                                            coche);
    }

    void TrierSiColonneTriee(uint8_t genreAffichage, int32_t colonne) override
    {
        const TEtatTriListes& tris = EtatTriListes();
        for (const TTriDeListe& t : TrisDesListes)
            if (t.Genre == genreAffichage) {
                // The list is sorted again just when the changed column is one it is sorted on.
                // Guardians have two such columns, and either is enough.
                if (tris.*t.Colonne == colonne || (t.Seconde != nullptr && tris.*t.Seconde == colonne))
                    t.Trier(0, true, false);
                return;
            }
    }

    void Actualiser() override { ActualiserAffichages(true, true, true, 0); }

    bool MontrerRessource(uint8_t genreAffichage, uint8_t genre, uint32_t ressource, uint32_t& element) override
    {
        bool change = false;
        RendreRessourceVisible(genre, ressource, change);
        IAffichageListe& liste = ListeDuGenre(genreAffichage);
        // The list is rebuilt only if making the resource visible changed something. The global
        // refresh mode is off during that rebuild and gets its former value back afterwards.
        if (change) {
            const bool ancien = ModeActualisation;
            ModeActualisation = false;
            liste.Actualiser(false);
            ModeActualisation = ancien;
        }
        std::vector<uint32_t> elements;
        liste.TousLesElements(elements);
        for (uint32_t e : elements) {
            uint32_t premiere = 0, derniere = 0;
            uint8_t premierGenre = 0, dernierGenre = 0;
            // Genre and number are compared together, since the same number can exist in two
            // genres. The first matching element is returned; if none matches, element is not
            // written.
            if (Localiser(genreAffichage, e, premiere, premierGenre, derniere, dernierGenre) &&
                dernierGenre == genre && derniere == ressource) {
                element = e;
                return true;
            }
        }
        return false;
    }

    void SelectionnerSeul(uint8_t genreAffichage, uint32_t element) override
    {
        TypeInfosListe& infos = InfosGenre(genreAffichage);
        // Both the selection and the pending one are replaced, so that no element waiting in the
        // second is left beside the new one.
        ReinitialiserListeCardinaux(infos.Selection);
        ReinitialiserListeCardinaux(infos.ASelectionner);
        AjouterDansListeTriee(element, infos.Selection);
        AjouterDansListeTriee(element, infos.ASelectionner);
        Reselectionner(genreAffichage);
    }

    void SelectionnerToutesLesLignes() override
    {
        const uint8_t genre = ::GenreCourant();
        IAffichageListe& liste = ListeDuGenre(genre);
        TQxSkinListe* controle = liste.Liste();
        if (controle == nullptr)
            return;
        // Emptied before the rows are selected, so that nothing from the earlier selection is
        // carried over.
        ViderSelectionGenre(genre);
        TVokStringList* grille = controle->Liste();
        // The list's selection holds data-row numbers, whatever its fixed rows.
        for (int32_t r = 1; r <= grille->RowCount() - grille->FixedRows(); ++r)
            controle->SelectionnerLigne(uint32_t(r));
        // The rows selected in the control are read back as elements into the kept selection,
        // which is then written to the list.
        liste.LireSelection(InfosGenre(genre).Selection);
        Reselectionner(genre);
    }

    void AbandonnerSelectionsDesGrilles() override { MasquerSelectionDansLesGrilles(); }

    void AfficherMasqueCours() override
    {
        if (const auto& afficher = CrochetsDeFenetreGrilleZoom().AfficherMasqueCours)
            afficher();
    }

    void RestaurerSelectionCours() override
    {
        if (const auto& restaurer = CrochetsDuDomaineAffichage().RestaurerSelectionCours)
            restaurer();
    }

    // The ticks of the resource selection are the rows selected in the list of the resource's genre.
    bool EstRessourceCochee(uint8_t genre, uint32_t ressource) override
    {
        // Resource 0 and resources that no longer exist count as not ticked, without looking at
        // the selection.
        if (ressource == 0 || !RessourceExiste(genre, ressource))
            return false;
        // The selection is kept by display genre, so the resource's genre is converted first.
        return RessourceDansLaSelection(GenreAffichageDeRessource(genre), genre, ressource);
    }
};

} // namespace selection_ressources_listes
namespace srl = selection_ressources_listes;

TSelectionRessources& SelectionRessourcesDesListes()
{
    static srl::TSelectionDesListes selection;
    return selection;
}

// Gives the text of one choice cell from the name of its drawer; an unknown drawer, a title row or
// a missing record gives an empty text. Disciplines, sites and maximum hours start at position 1
// for row 0, while civilities and levels use row 0 for a fixed text.
std::string TexteCelluleChoix(const std::string& dessin, const std::string& colonne, int32_t ligne)
{
    if (ligne < 0)
        return {};
    if (dessin == "DessinerCelluleDiscipline") {
        void* table = cadre::Handle(TableDiscipline);
        XiPositionGuard garde(table);
        if (!srl::AllerALaPosition(table, srl::IndexDisciplineLibelleNom, ligne + 1))
            return {};
        // Column "1" shows the name, or a fixed text when it is empty; other columns show the
        // label.
        if (colonne == "1") {
            const std::string nom = NomDisciplineCourante();
            return nom.empty() ? TraduireCle("FicCoursAucune") : nom;
        }
        return LibelleDisciplineCourante();
    }
    if (dessin == "DessinerCelluleCivilite") {
        if (ligne == 0)
            return TraduireCle("FicRessoRien");
        void* table = cadre::Handle(TableCivilite);
        XiPositionGuard garde(table);
        // The label is copied into the result before the guard puts the table back, so it is the
        // label of the row asked for.
        return srl::AllerALaPosition(table, srl::IndexCiviliteLibelle, ligne + 1) ? LibelleCiviliteCourante()
                                                                                   : std::string();
    }
    if (dessin == "DessinerCelluleSite") {
        void* table = HandleSites();
        if (table == nullptr)
            return {};
        XiPositionGuard garde(table);
        return srl::AllerALaPosition(table, IndexSiteNom, ligne + 1) ? NomDuSiteCourant() : std::string();
    }
    // The row serves directly as the rank: row 0 is the default level and row 1 is rank 1.
    if (dessin == "DessinerCelluleNiveau")
        return ligne == 0 ? TraduireCle("WinAffRessourceNiveauParDefaut") : LibelleNiveau(NiveauDeRang(uint32_t(ligne)));
    if (dessin == "DessinerCelluleHSMax")
        return TOutilDuree::DureeEnChaine(TypeDuree{DureeHSMaxDeLigne(ligne + 1)});
    return {};
}
