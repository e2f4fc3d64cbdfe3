/*
 * Lets the user place one or several resources in the sub-families of their kind, in a modal grid
 * with one column per family. ChoisirFamilleSelection checks the request and runs the window.
 * FormShow then fills the shared MarquesFamilles() state from the resources, and the drawing
 * routines read that state back. Clicks change only those marks; the base is written when
 * BtnValiderClick applies them, and the marks are emptied once the window is done.
 * InscrireFenetreFamilles must run first for a displayed family to be known, since it stores the
 * shell's function that FamilleAfficheeColonne calls.
 */
#include "lists/ui/FicChoixFamille.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffEleve.h"
#include "lists/WinAffFamille.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/PiecesDialogues.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/lists/VokStringList.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Familles.h"
#include "model/records/Groupes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "settings/GenresFamilles.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace fic_choix_famille {

// Row height, column width and tick margin are in pixels; beyond 4 families or 12 rows the window
// stops growing and the list scrolls.
constexpr int32_t HauteurLigneFam = 20, LargeurColonneFam = 150, ColonnesMaxFam = 4, LignesMaxFam = 12, MargeCocheFam = 20;

// Empty until InscrireFenetreFamilles fills it, so it is called only through
// FamilleAfficheeColonne, which tests it first.
std::function<uint32_t(uint8_t, uint8_t)> GFamilleAffichee;

// The caption for a single resource. Courses have no case here and would give an empty text, but
// ChoisirFamilleSelection turns a lone course away before asking for a caption.
std::string NomRessource(uint8_t sorte, uint32_t ressource)
{
    switch (sorte) {
    case GenreFamille::Matiere: return TraduireCle("FicChoixFamilleMatiere2P") + " " + LibelleMatiere(ressource);
    case GenreFamille::Professeur:
        return TraduireCle("FicChoixFamilleProfesseur2P") + " " + NomProfesseur(ressource);
    case GenreFamille::Classe: return TraduireCle("FicChoixFamilleClasse2P") + " " + NomClasse(ressource);
    case GenreFamille::Groupe: return TraduireCle("FicChoixFamilleGroupe2P") + " " + groupes::NomGroupe(ressource);
    case GenreFamille::Salle: return TraduireCle("FicChoixFamilleSalle2P") + " " + NomSalle(ressource);
    case GenreFamille::Eleve: return TraduireCle("FicChoixFamilleEleve2P") + " " + NomPrenomEleve(ressource);
    default: return {};
    }
}

// The caption for two resources or more; unlike NomRessource it covers courses, which open the
// window only as a group.
std::string TitrePlusieurs(uint8_t sorte)
{
    switch (sorte) {
    case GenreFamille::Matiere: return TraduireCle("FicChoixFamilleMatieres");
    case GenreFamille::Professeur: return TraduireCle("FicChoixFamilleProfesseurs");
    case GenreFamille::Classe: return TraduireCle("FicChoixFamilleClasses");
    case GenreFamille::Eleve: return TraduireCle("FicChoixFamilleEleves");
    case GenreFamille::Groupe: return TraduireCle("FicChoixFamilleGroupes");
    case GenreFamille::Salle: return TraduireCle("FicChoixFamilleSalles");
    case GenreFamille::Cours: return TraduireCle("FicChoixFamilleCours");
    default: return {};
    }
}

// The resources of the current genre's selection: its element codes decoded to their resources.
std::vector<uint32_t> RessourcesSelectionnees()
{
    std::vector<uint32_t> ressources;
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    // When the conversion reports false, the selected elements are taken as they stand. Both
    // branches copy into the vector, which is why the temporary list can be released before
    // returning.
    if (ElementsSelectionnesConvertis(GenreCourant(), liste))
        ressources.assign(liste.Elements, liste.Elements + liste.Nombre);
    else {
        const TListeCardinaux& s = InfosGenre(GenreCourant()).Selection;
        ressources.assign(s.Elements, s.Elements + s.Nombre);
    }
    LibererListeCardinaux(liste);
    return ressources;
}

} // namespace fic_choix_famille

using namespace fic_choix_famille;

std::string TitreFamilleAffichee(uint8_t genre)
{
    return NomDeFamille(FamilleAfficheeColonne(ContexteCourantColonnes(), genre));
}

// Gives 0, meaning no family, while no function is registered; calling an empty std::function
// would throw.
uint32_t FamilleAfficheeColonne(uint8_t contexte, uint8_t genre)
{
    return GFamilleAffichee ? GFamilleAffichee(contexte, genre) : 0;
}

// Builds only what does not depend on the families: the list, its title row and the two buttons.
// Columns, rows and sizes wait for FormShow, as they come from the marks.
TFicheChoixFamille::TFicheChoixFamille(uint8_t sorte, std::vector<uint32_t> ressources, std::string caption)
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), QString::fromStdString(caption)),
      FSorte(sorte), FRessources(std::move(ressources))
{
    QWidget* zone = ZoneClient();
    ListeFamille = ListeNommee(zone, QStringLiteral("ListeFamille"));
    ListeFamille->Liste()->SetDefaultRowHeight(HauteurLigneFam);
    // This one title row is what DessinerCellule and ListeFamilleMouseUp subtract to turn a grid
    // row into a sub-family row.
    ListeFamille->Liste()->SetFixedRows(1);
    ListeFamille->Liste()->SetVokOptions(SansSelection);
    auto bouton = [zone](const char* cle, const char* nom) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->resize(75, 25);
        return b;
    };
    BtnAnnuler = bouton("FicChoixFamilleAnnuler", "BtnAnnuler");
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnValider = bouton("FicChoixFamilleValider", "BtnValider");
    // The window closes with 1 only when the validation went through; a refused confirmation
    // leaves it open with its ticks intact.
    BtnValider->OnClick = [this](QObject*) {
        if (BtnValiderClick())
            done(1);
    };
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    ListeFamille->OnMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (b != Qt::LeftButton)
            return;
        const TListCoord c = ListeFamille->Liste()->CelluleAuPoint(x, y);
        ListeFamilleMouseUp(c.X, c.Y);
    };
}

// To be called before the window is shown, because FormShow reads both values when it picks the
// position. Left at -1, they mean that there is no cell to sit beside.
void TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(int32_t gauche, int32_t droite)
{
    FGauche = gauche;
    FDroite = droite;
}

// Each showing recomputes the marks and rebuilds the columns, after the base class has handled the
// event.
void TFicheChoixFamille::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    FormShow();
}

void TFicheChoixFamille::closeEvent(QCloseEvent* evenement)
{
    // The marks are shared rather than owned by the window, so they must not outlive it;
    // ChoisirFamilleSelection empties them too once the modal run returns.
    MarquesFamilles().Vider();
    TQxSkinFormArrondie::closeEvent(evenement);
}

void TFicheChoixFamille::FormShow()
{
    TMarquesFamilles& marques = MarquesFamilles();
    // Must come first: the number of columns, the number of rows and the drawing callbacks all
    // depend on these marks.
    marques.Calculer(FSorte, FRessources);
    TQxSkinListe& l = *ListeFamille;
    // Without this, showing the window again would append a second set of columns to the first.
    l.SupprimerColonnes();
    // Each column is named after its rank plus one, "1" for rank 0, and ListeFamilleMouseUp reads
    // that name back to find the family clicked. The callbacks capture the rank by value, since
    // they run long after the loop has ended.
    for (uint32_t rang = 0; rang < marques.NombreFamilles(); ++rang)
        l.AjouterColonne(
            std::to_string(rang + 1), LargeurColonneFam,
            [this, rang](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                DessinerTitre(liste, rang, rect);
            },
            nullptr,
            [this, rang](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerCellule(liste, rang, ligne, rect);
            },
            nullptr, std::string());
    // At least one row is kept, even when the families have no sub-family to list.
    const int32_t lignes = static_cast<int32_t>(std::max<uint32_t>(marques.NombreLignes(), 1));
    l.InitialiserLignes(lignes, 0, 0);
    BtnValider->SetDefault(true);
    const int32_t familles = static_cast<int32_t>(marques.NombreFamilles());
    FColonnesVisibles = std::min(familles, ColonnesMaxFam);
    if (familles > ColonnesMaxFam) {
        // The family of the list's family column first in view.
        const uint32_t affichee = FamilleAfficheeColonne(ContexteCourantColonnes(), GenreCourant());
        const int32_t rang = static_cast<int32_t>(marques.RangDeFamille(affichee));
        // The first column is capped so that the last four families still fill the view: with 6
        // families, a displayed family of rank 5 gives min(5, 2) = 2.
        l.AffecterPremiereColonneVisible(std::min(rang, familles - ColonnesMaxFam));
    }
    const int32_t lignesVues = std::min(lignes, LignesMaxFam);
    // Each column takes its width plus a one-pixel line, with one more pixel to close the grid: 3
    // families give 3 * 151 + 1 = 454. The vertical scroll bar adds its width only beyond 12 rows.
    const int32_t largeur = FColonnesVisibles * (LargeurColonneFam + 1) + 1 +
                            (lignes > LignesMaxFam ? TQxSkinListe::LargeurAscenseur() : 0) +
                            (familles > ColonnesMaxFam ? 0 : 0);
    // The added row is the title: 5 sub-family rows give (5 + 1) * 21 + 1 = 127. The horizontal
    // scroll bar needs its own height once there are more than 4 families.
    const int32_t hauteur = (lignesVues + 1) * (HauteurLigneFam + 1) + 1 +
                            (familles > ColonnesMaxFam ? TQxSkinListe::HauteurAscenseur() : 0);
    l.setGeometry(0, 0, largeur, hauteur);
    SetClientWidth(largeur);
    SetClientHeight(hauteur + 1 + BtnValider->height());
    // The buttons sit under the list, against its right edge, with the cancel button placed from
    // the validate button's position; hence the order of the two moves.
    BtnValider->move(largeur - BtnValider->width(), hauteur + 1);
    BtnAnnuler->move(BtnValider->x() - BtnAnnuler->width(), hauteur + 1);
    // Beside the cell when it fits on the screen, else on its left, else centred.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (ecran != nullptr) {
        const QRect zoneEcran = ecran->geometry();
        int32_t x = (zoneEcran.width() - width()) / 2;
        // The window's width must be final here. On a screen 1920 wide, whose right() is 1919, a
        // 605-wide window beside a cell ending at 1000 reaches 1605 and fits. For a cell going
        // from 1350 to 1500 it would reach 2105, so it goes left, to 745.
        if (FDroite >= 0 && FDroite + width() <= zoneEcran.right())
            x = FDroite;
        else if (FGauche >= 0 && FGauche - width() >= zoneEcran.left())
            x = FGauche - width();
        move(std::max(x, 0), std::max((zoneEcran.height() - height()) / 2, 0));
    }
}

// Draws a family's name in bold, on a coloured background with white text when it is the family
// displayed in the current context's column.
void TFicheChoixFamille::DessinerTitre(TVokStringList* liste, uint32_t rang, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    const uint32_t famille = MarquesFamilles().Famille(rang);
    p->save();
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    // 0 is excluded because FamilleAfficheeColonne also answers 0 when nothing is displayed, and
    // the two would match.
    if (famille != 0 && famille == FamilleAfficheeColonne(ContexteCourantColonnes(), GenreCourant())) {
        const TJeuxCouleurs& jeu = ListeFamille->JeuCouleurs();
        // The default colour set stands in when the list's own set is empty.
        p->fillRect(rect, QCouleur(jeu.EstVide() ? JeuCouleursParDefaut().Couleurs[5] : jeu.Couleurs[5]));
        p->setPen(Qt::white);
    }
    const std::string nom = NomDeFamille(famille);
    EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(nom), DT_CENTER | DT_SINGLELINE);
    p->restore();
}

void TFicheChoixFamille::DessinerCellule(TVokStringList* liste, uint32_t rang, int32_t ligne, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    const TMarquesFamilles& marques = MarquesFamilles();
    // Turns the grid row into a sub-family row: with one title row, grid row 3 reads row 2 of the
    // marks.
    const uint32_t l = static_cast<uint32_t>(std::max(ligne - liste->FixedRows(), 0));
    p->save();
    // Repainting the background first erases the former tick, which matters when a click has just
    // removed it.
    p->fillRect(rect, Qt::white);
    // A 0 means that this family has no sub-family at that row, and the cell gets no text.
    if (const uint32_t sous = marques.SousFamille(rang, l)) {
        QRect texte = rect;
        texte.setLeft(rect.left() + MargeCocheFam);
        DessinerTexteCellule(*p, texte, 0, 2, QString::fromStdString(NomSousFamille(sous)), DT_LEFT | DT_SINGLELINE);
    }
    const uint8_t marque = marques.Marque(rang, l);
    if (marque != MarqueFamille::Aucune) {
        // Both images are loaded once, when the first ticked cell is drawn, then kept for later
        // windows.
        static const QImage verte = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
        static const QImage grise = ChargerImageRessource(TClasseGraphique::Png, "CocheGrise");
        const QImage& image = marque == MarqueFamille::Verte ? verte : grise;
        // Centres the tick in the 20-pixel margin left of the text: an image 16 wide starts (20 -
        // 16) / 2 = 2 pixels in.
        p->drawImage(rect.left() + (MargeCocheFam - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2,
                     image);
    }
    p->restore();
}

// Changes the marks only, so cancelling after any number of clicks leaves the base as it was.
void TFicheChoixFamille::ListeFamilleMouseUp(int32_t colonne, int32_t ligne)
{
    const int32_t fixes = ListeFamille->Liste()->FixedRows();
    if (ligne < fixes || colonne < 0)
        return;
    // The grid column is a position among the shown columns: its family is its name's rank.
    const std::string nom = ListeFamille->Liste()->NomColonneVisible(colonne + 1);
    // Column "3" gives rank 2. A name that is empty or not a number gives 0 from atoi, hence -1,
    // and the click is ignored.
    const int32_t rang = std::atoi(nom.c_str()) - 1;
    if (rang < 0)
        return;
    if (MarquesFamilles().Cliquer(static_cast<uint32_t>(rang), static_cast<uint32_t>(ligne - fixes)))
        ListeFamille->Liste()->update();
}

// Asks for confirmation only from two resources on, as one validation then changes them all; a
// single resource is applied at once. Any answer but yes returns before anything is written.
bool TFicheChoixFamille::BtnValiderClick()
{
    if (FRessources.size() >= 2 &&
        AfficherMessage(true, TraduireCle("FicChoixFamilleConfirmerModifFamille"), "", false, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
        return false;
    MarquesFamilles().Appliquer();
    FValide = true;
    MarquerBaseModifiee();
    return true;
}

bool ChoisirFamilleSelection(uint8_t sorte, const std::vector<uint32_t>& ressources, int32_t gauche, int32_t droite)
{
    if (ressources.empty() || sorte == GenreFamille::Aucun)
        return false;
    // The kind may have no message for this case; the refusal is then silent.
    if (NombreFamillesDeGenre(sorte) == 0) {
        if (const std::string message = MessageSansFamille(sorte); !message.empty())
            AfficherMessage(true, message, "", false, 0, BoutonsMessage::OK, 0);
        return false;
    }
    // A single course has no window of its own.
    if (sorte == GenreFamille::Cours && ressources.size() == 1)
        return false;
    const std::string caption = ressources.size() == 1 ? NomRessource(sorte, ressources.front()) : TitrePlusieurs(sorte);
    auto fiche = CreerFicheHabillee<TFicheChoixFamille>(sorte, ressources, caption);
    fiche->LaisserVisibleSiPossibleLaCellule(gauche, droite);
    // Reads the result before the window is destroyed, and requires both the closing code 1 and an
    // entry that was really applied.
    const bool valide = fiche->AfficherModal() == 1 && fiche->Valide();
    MarquesFamilles().Vider();
    // The lists are refreshed only after a validation, since a cancel has changed nothing they
    // show.
    if (valide)
        ActualiserAffichages(true, false, false, 0);
    return valide;
}

bool EditerFamilleDansListe(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, uint8_t genreAffichage,
                            uint32_t ressource, bool& continuer)
{
    // Set before any early return, so the caller never reads a stale value.
    continuer = false;
    const uint8_t sorte = FamilleDeGenre(genreAffichage);
    // Tested here as well as in ChoisirFamilleSelection, because this function answers false for a
    // kind without families but true for a window that was cancelled.
    if (NombreFamillesDeGenre(sorte) == 0) {
        if (const std::string message = MessageSansFamille(sorte); !message.empty())
            AfficherMessage(true, message, "", false, 0, BoutonsMessage::OK, 0);
        return false;
    }
    const uint32_t famille = FamilleAfficheeColonne(ContexteCourantColonnes(), genreAffichage);
    // Must be read before the window opens: validating may give the resource a sub-family, and the
    // answer would then no longer describe the row as the user found it.
    const bool sansSousFamille = SousFamilleDeRessource(famille, ressource) == 0;
    const QRect cellule = liste->RectangleCelluleEcran(colonneGrille, ligne);
    // The window's call stands first in the condition, so it runs even when the resource already
    // had a sub-family; only the move to the next row depends on that.
    continuer = ChoisirFamilleSelection(sorte, {ressource}, cellule.left(), cellule.right()) && sansSousFamille;
    return true;
}

// Connects the window and the family columns to the rest of the program. The hooks look up the
// context and the displayed family at each call, so a later change of either is followed without
// registering again.
void InscrireFenetreFamilles(std::function<void(uint8_t sorte)>& choisirFamille,
                             std::function<uint32_t(uint8_t contexte, uint8_t genre)> familleAffichee)
{
    VOK_UNITE_INSCRITE();
    GFamilleAffichee = std::move(familleAffichee);
    // The selection is read when the command runs, not at registration; an empty one makes
    // ChoisirFamilleSelection return at once.
    choisirFamille = [](uint8_t sorte) { ChoisirFamilleSelection(sorte, RessourcesSelectionnees()); };
    // The subjects' sub-family: the family shown in the current context.
    CrochetsDeLaListeMatieres().SousFamille = [](uint32_t matiere) {
        // The constant is the display genre passed to the shell's function: 1 for subjects here,
        // then 2 for teachers, 3 for classes and 4 for students in the hooks below.
        return NomSousFamilleDeRessource(FamilleAfficheeColonne(ContexteCourantColonnes(), 1), matiere);
    };
    // The teacher and class lists' family columns: the family shown in the current context.
    CrochetsDeLaListeProfesseurs().FamilleDuContexte = [] { return FamilleAfficheeColonne(ContexteCourantColonnes(), 2); };
    CrochetsDeLaListeClasses().FamilleDuContexte = [] { return FamilleAfficheeColonne(ContexteCourantColonnes(), 3); };
    // The student lists' family column: the sub-family of the current student in the family shown.
    CrochetsDeLaListeEleves().SousFamilleEleveCourant = [] {
        return NomSousFamilleDeEleveCourant(FamilleAfficheeColonne(ContexteCourantColonnes(), 4));
    };
}
