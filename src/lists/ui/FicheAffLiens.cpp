/*
 * Lists the other parts of the selected part's class and shows, between the two names on a row,
 * whether the parts are linked; a click on the middle column toggles the link. Actualiser reads
 * the selection, fills FAutresParties and sizes the list, or shows a message when there is nothing
 * to link. The link states are not stored: DessinerLien asks for them at paint time, so a repaint
 * is enough after a toggle. FLigneCourante is the list row from 1, set by the access hooks before
 * a cell is drawn, so the part on it is FAutresParties[FLigneCourante - 1].
 */
#include "lists/ui/FicheAffLiens.h"

#include "lists/ui/FicPiecesFenetres.h"
#include "lists/LiensParties.h"
#include "lists/WinAffClasse.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffPartieDeClasse.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsRessourceEleve.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <string>

namespace fiche_aff_liens {

// Both are handed by address to the base class; the accessors below read them.
QPointer<TFormAffichageVOK> Instance;
bool Active = false;

constexpr uint8_t GenreClasses = 3; // display genre
constexpr uint8_t ElementPartie = 3;
constexpr TColor PaletteParties = 0xFFFF80;

// By display width class 1 to 7.
constexpr std::array<int32_t, 7> Polices = {8, 8, 8, 9, 9, 9, 10};
// Used for both name columns when AffichageNomsParties() is not 0; the narrower table after it
// serves the value 0.
constexpr std::array<int32_t, 7> LargeursNoms = {100, 130, 160, 170, 190, 210, 230};
constexpr std::array<int32_t, 7> LargeursNomsCourts = {95, 105, 105, 122, 130, 138, 146};
constexpr std::array<int32_t, 7> LargeursLien = {80, 52, 52, 52, 52, 52, 52};
constexpr std::array<int32_t, 7> HauteursLignes = {16, 17, 18, 19, 19, 19, 20};

// Turns a step into a table index, with out-of-range steps brought to the nearest end: 0 gives 0,
// 5 gives 4, 9 gives 6.
size_t Classe(uint8_t etape) { return size_t(std::clamp<int32_t>(etape, 1, 7) - 1); }

// The part of the one element selected in the current display, 0 for anything else.
uint32_t PartieSelectionnee()
{
    const uint8_t genre = GenreCourant();
    const TListeCardinaux& selection = InfosGenre(genre).Selection;
    TElementLocalise e;
    // The count is tested before Elements[0] is read, and e is used only once
    // LocaliserElementAffiche has filled it. The last test rejects a part whose record is no
    // longer in the table.
    if (selection.Nombre != 1 || !LocaliserElementAffiche(genre, selection.Elements[0], e) ||
        e.GenreElement != ElementPartie || !cadre::Existe(TablePartieDeClasse, e.Element))
        return 0;
    return e.Element;
}

} // namespace fiche_aff_liens
namespace fal = fiche_aff_liens;

bool FicheAffLiensActive() { return fal::Active; }

TFicheAffLiens* FicheAffLiens() { return qobject_cast<TFicheAffLiens*>(fal::Instance.data()); }

TFicheAffLiens::TFicheAffLiens(QWidget* parent)
    : TFicheAffichagePanneau(&fal::Instance, &fal::Active, QStringLiteral("PanelLiens"), parent)
{
    FImageLien = ChargerImageRessource(TClasseGraphique::Png, "LienEntrePartie");
    FImageLienSelection = ChargerImageRessource(TClasseGraphique::Png, "LienEntrePartieSelction");

    FPanelMessageLiens = PanneauNomme(FPanneau, QStringLiteral("PanelMessageLiens"));
    FTexteMessage = new QLabel(TexteTraduit("FicAffLiensSelectionnezUnePartie"), FPanelMessageLiens);
    FTexteMessage->setAlignment(Qt::AlignCenter);
    FTexteMessage->setWordWrap(true);

    FPanelFenetre = PanneauPlat(FPanneau, QStringLiteral("PanelFenetreLiens"));
    FTitre = TitreNomme(FPanelFenetre, QStringLiteral("PanelTitreLiens"), "FicAffLiensPanelTitreLiens");
    FPanelListe = PanneauNomme(FPanelFenetre, QStringLiteral("PanelListeLiens"));

    FListe = ListeNommee(FPanelListe, QStringLiteral("ListeLiens"));
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(1);
    // One click toggles a link: the list edits nothing itself.
    FListe->Liste()->SetVokOptions(AvecMultiSelec);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    const auto acceder = [this](QObject*, TListCoord cellule) {
        FLigneCourante = std::max(cellule.Y, 1);
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    // A double click ends in two releases: the first toggles the link, then this flag makes the
    // second one do nothing. Without it the link would be switched back at once.
    FListe->OnDblClick = [this](QObject*) { FIgnorerClic = true; };
    FListe->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int32_t x, int32_t y) {
        if (FIgnorerClic) {
            FIgnorerClic = false; // the second release of a double click
            return;
        }
        // Clicks with Shift or Control are left to the multiple selection of the list.
        if (bouton != Qt::LeftButton || (touches & (Qt::ShiftModifier | Qt::ControlModifier)) != 0)
            return;
        const TListCoord c = FListe->Liste()->CelluleAuPoint(x, y);
        // The column is recognised by name, not by position, so the test does not depend on the
        // display order. Cell columns count from 0 and visible columns from 1, hence the + 1; row
        // 0 is the title.
        if (c.Y >= 1 && c.X >= 0 && FListe->Liste()->NomColonneVisible(c.X + 1) == "2")
            BasculerLigne(c.Y);
    };

    const struct {
        const char* Nom;
        int32_t Largeur;
        const char* Conseil;
    } colonnes[] = {{"1", 122, "FicAffLiensHintPartieA"}, {"2", 42, "FicAffLiensHintLien"}, {"3", 122, "FicAffLiensHintPartieB"}};
    for (const auto& c : colonnes) {
        // Copied so that the drawing callback owns its column name once the loop is over.
        const std::string nom = c.Nom;
        FListe->AjouterColonne(
            nom, c.Largeur,
            [this](TVokStringList* l, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) { DessinerTitre(l, colonne, rect); },
            nullptr,
            [this, nom](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState etat) {
                // Row 0 would wrap to a huge index and be refused by the test below, as is any row
                // past the end of FAutresParties.
                const size_t r = size_t(FLigneCourante - 1);
                if (FPartieLiens == 0 || r >= FAutresParties.size())
                    return;
                const bool selectionnee = (etat & gdSelected) != 0;
                if (nom == "1")
                    DessinerPartie(l, FPartieLiens, selectionnee, rect);
                else if (nom == "3")
                    DessinerPartie(l, FAutresParties[r], selectionnee, rect);
                else
                    DessinerLien(l, selectionnee, rect);
            },
            nullptr, TraduireCle(c.Conseil));
    }
    FPanelFenetre->hide();
    // A virtual call made from a constructor runs this class's own version. The list and panels it
    // touches must therefore have been created above.
    Actualiser(0);
}

// ---- Display operations

void TFicheAffLiens::Entrer()
{
    fal::Active = true;
    const std::string titre = Titre();
    FTitre->SetCaption(QString::fromStdString((titre.empty() ? std::string() : titre + " ") +
                                              TraduireCle("FicAffLiensPanelTitreLiens")));
    // Parts can be selected only when the class lists show them, so the classes are unfolded on
    // entry. The flag is set before the refresh because the rebuilt rows depend on it.
    if (!DeploiementClasses) {
        DeploiementClasses = true;
        // The lists rebuild their rows (the part rows come); an update of the rows they have would not.
        ActualiserAffichages(true, false, true, 0);
        InfosGenre(fal::GenreClasses).Affichage->MettreAJourBoutonComposantes();
    }
    Actualiser(0);
}

void TFicheAffLiens::Sortir()
{
    // With no other parts left, the drawing callbacks return without painting a row.
    FAutresParties.clear();
    TFicheAffichagePanneau::Sortir();
}

void TFicheAffLiens::Actualiser(int32_t)
{
    FListe->ViderSelection();
    const uint32_t partie = fal::PartieSelectionnee();
    // A class with a single part has nothing to link, so it gets the same message as a missing
    // selection. With 0 the class is not looked up.
    const int32_t nombre = partie != 0 ? int32_t(NombrePartiesDeLaClasse(ClasseDePartie(partie))) : 0;
    if (nombre > 1) {
        FNombreParties = nombre;
        FPanelFenetre->show();
        FPanelMessageLiens->hide();
        RemplirAutresParties();
        FixerLignes();
    } else {
        FPartieLiens = 0;
        FAutresParties.clear();
        FPanelFenetre->hide();
        FPanelMessageLiens->show();
    }
    Disposer();
}

void TFicheAffLiens::RemplirAutresParties()
{
    FAutresParties.clear();
    // The selection is read again, so FPartieLiens and the list of other parts stay consistent
    // with each other.
    FPartieLiens = fal::PartieSelectionnee();
    if (FPartieLiens == 0)
        return;
    void* h = cadre::Handle(TablePartieDeClasse);
    XiPositionGuard position(h);
    ParcourirPartiesDeLaClasse(ClasseDePartie(FPartieLiens), [&] {
        // The walk moves the table to each part of the class in turn, and the current number is
        // read from there. The selected part is left out because it fills the first column; the
        // guard holds the table position meanwhile.
        if (XiNumeroCourant(h) != FPartieLiens)
            FAutresParties.push_back(XiNumeroCourant(h));
        return false;
    });
}

void TFicheAffLiens::FixerLignes()
{
    const int32_t lignes = FNombreParties - 1;
    // RowCount includes the title row: a class of 4 parts has 3 rows to show and a RowCount of 4.
    // When it already matches, a repaint is enough and the rows are not set up again.
    if (FListe->RowCount() == lignes + 1)
        FListe->Liste()->update();
    else
        FListe->InitialiserLignes(lignes, 2, 0);
    Disposer();
}

void TFicheAffLiens::BasculerLigne(int32_t ligne)
{
    // List rows count from 1, so with three other parts rows 1 to 3 are accepted and row 3 is
    // FAutresParties[2].
    if (FPartieLiens == 0 || ligne < 1 || size_t(ligne) > FAutresParties.size())
        return;
    if (ModeConsultation())
        return; // the list is read-only
    BasculerLienEntreParties(FPartieLiens, FAutresParties[size_t(ligne - 1)]);
    RemplirAutresParties();
    FixerLignes();
}

// ---- Cells

void TFicheAffLiens::DessinerTitre(TVokStringList* liste, int32_t colonne, QRect& rect)
{
    QPainter* p = PinceauGras(liste);
    if (p == nullptr)
        return;
    // The callback's column is a display position from 0; it is turned into the column's name so
    // that the heading follows the column if it is moved.
    const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
    const char* cle = nom == "1" ? "FicAffLiensPartieA" : nom == "2" ? "FicAffLiensLien" : "FicAffLiensPartieB";
    EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(TraduireCle(cle)), DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void TFicheAffLiens::DessinerPartie(TVokStringList* liste, uint32_t partie, bool selectionnee, QRect& rect)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    p->save();
    // The name cells do not react to a click, so they take the list's background shade unless
    // selected or in consultation mode.
    if (!selectionnee && !ModeConsultation())
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    std::string nom;
    // Lime is the default mark; fuchsia replaces it for a part whose partition has the
    // PaletteParties colour. If the record cannot be read, the name stays empty and the mark stays
    // lime.
    TColor marque = clLime;
    {
        void* h = cadre::Handle(TablePartieDeClasse);
        XiPositionGuard position(h);
        if (XiLireArticle(h, partie)) {
            nom = NomPartieCouranteAffiche(AffichageNomsParties(), false, false);
            if (CouleurPartiesPartition(PartitionDePartie(partie)) == fal::PaletteParties)
                marque = clFuchsia;
        }
    }
    QRect texte = rect;
    // The mark occupies pixels 10 to 14 from the left edge, which leaves 3 pixels before the text.
    texte.setLeft(rect.left() + 18);
    EcrireTexteCellule(*p, texte, 2, 2, QString::fromStdString(nom), DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7), QCouleur(marque));
    p->restore();
}

void TFicheAffLiens::DessinerLien(TVokStringList* liste, bool selectionnee, QRect& rect)
{
    QPainter* p = liste->Canvas();
    const size_t r = size_t(FLigneCourante - 1);
    if (p == nullptr || r >= FAutresParties.size())
        return;
    const uint32_t autre = FAutresParties[r];
    // 0 means that no link exists; any other value draws the link image. State 2 is a link that a
    // click does not remove, hence its shading below.
    const int32_t etat = EtatLienEntreParties(FPartieLiens, autre);
    p->save();
    // Shaded where a click would do nothing.
    if (!selectionnee && !ModeConsultation() && (etat == 2 || (etat == 0 && !LienPossible(FPartieLiens, autre, false))))
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    if (etat != 0) {
        // RecolorerImage alters the image it is given, so it works on a copy and the images loaded
        // by the constructor stay as they were.
        QImage image = selectionnee ? FImageLienSelection : FImageLien;
        FListe->RecolorerImage(image);
        p->drawImage(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2, image);
        // The number of shared students is written over the link image, and only where students
        // are managed; a count of 0 is not written.
        const uint32_t communs = GestionElevesActive() ? NombreDElevesCommunsAuxParties(FPartieLiens, autre) : 0;
        if (communs > 0) {
            QFont police = p->font();
            police.setBold(true);
            p->setFont(police);
            // One digit gets a box of 10 pixels and more digits 20. In a column 52 wide, 7 is
            // centred in a box starting at 21 and 12 in one starting at 16.
            const int32_t largeur = communs <= 9 ? 10 : 20;
            const QRect boite(rect.left() + (rect.width() - largeur) / 2, rect.top(), largeur, rect.height());
            p->drawText(boite, Qt::AlignCenter, QString::number(communs));
        }
    }
    p->restore();
}

// ---- Sizes and layout

void TFicheAffLiens::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // The sizes are stored first because AppliquerTailles works from them, and the list's needed
    // width is read after its columns have been set. The offered width can only shrink.
    FTailles = tailles;
    AppliquerTailles();
    largeur = std::min(largeur, FListe->LargeurNecessaire());
}

void TFicheAffLiens::AppliquerTailles()
{
    // Remembers the list's own hidden flag, so that it returns to the same state after being
    // hidden for the changes.
    const bool visible = !FListe->isHidden();
    FListe->hide();
    // Font and column widths follow the width step, row height the height step. Width step 3 with
    // height step 5 gives 8 points, names of 160 or 105 pixels, a link column of 52 and rows of
    // 19.
    const size_t c = fal::Classe(Tailles().EtapeLargeur);
    QFont police = FListe->font();
    police.setPointSize(fal::Polices[c]);
    FListe->setFont(police);
    const int32_t noms = AffichageNomsParties() != 0 ? fal::LargeursNoms[c] : fal::LargeursNomsCourts[c];
    FListe->AffecterLargeurColonneNommee("1", noms);
    FListe->AffecterLargeurColonneNommee("2", fal::LargeursLien[c]);
    FListe->AffecterLargeurColonneNommee("3", noms);
    FListe->Liste()->SetDefaultRowHeight(fal::HauteursLignes[fal::Classe(Tailles().EtapeHauteur)]);
    FListe->setVisible(visible);
}

void TFicheAffLiens::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    // The order counts: the base stores the new sizes and rectangle, the columns are then sized
    // from them, and Disposer reads the width those columns need.
    TFormAffichageVOK::Placer(tailles, rectangle);
    AppliquerTailles();
    Disposer();
}

void TFicheAffLiens::Disposer()
{
    // The window is no wider than its list requires: a need of 312 gives 316 in a wide panel, and
    // a panel of 280 limits it to 280. The column widths must therefore be set beforehand.
    const int32_t besoin = FListe->LargeurNecessaire() + 4;
    const int32_t largeur = std::min(FPanneau->width(), std::max(besoin, 0));
    FPanelFenetre->setGeometry(0, 0, largeur, FPanneau->height());
    // The title takes at least 22 pixels and is followed by a gap of 6, so the list panel starts
    // at 28 or lower.
    const int32_t hauteurTitre = std::max(FTitre->sizeHint().height(), 22);
    FTitre->setGeometry(0, 0, largeur, hauteurTitre);
    FPanelListe->setGeometry(0, hauteurTitre + 6, largeur, std::max(0, FPanelFenetre->height() - hauteurTitre - 6));
    const int32_t b = FPanelListe->BorderWidth();
    FListe->setGeometry(b, b, std::max(0, FPanelListe->width() - 2 * b), std::max(0, FPanelListe->height() - 2 * b));
    FPanelMessageLiens->setGeometry(0, 0, FPanneau->width(), std::min(FPanneau->height(), 80));
    FTexteMessage->setGeometry(10, 10, std::max(0, FPanelMessageLiens->width() - 20), std::max(0, FPanelMessageLiens->height() - 20));
}

void InscrireFenetreLiens()
{
    // Clears the flag before registration, so the display counts as closed until Entrer sets it.
    fal::Active = false;
    InscrireClasseAffichage("TFicheAffLiens", [] { return std::make_unique<TFicheAffLiens>(); });
}
