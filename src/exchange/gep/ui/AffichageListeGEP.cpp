/*
 * Builds and refreshes the frame of a GEP display, a panel with its title, a line on the exported
 * data and one or two lists. Entering runs the display's own preparation, then a refresh that
 * fills the rows before the list gets its count. Cells hold no text of their own: their drawing
 * routines ask for it by data row at each paint, so rows and list count must change together.
 * Placing sizes and shows the panel, hidden since construction, and lays out its contents.
 */
#include "exchange/gep/ui/AffichageListeGEP.h"

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

TRoutineDessinColonne TitreColonneGEP(std::string texte)
{
    return [texte = std::move(texte)](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        if (QPainter* p = l->Canvas())
            DessinerTitreGEP(*p, rect, texte, false);
    };
}

TRoutineDessinColonne TitreModalitesGEP(const char* cleCourte)
{
    // Only the pointer is kept and the key is translated at each drawing, so `cleCourte` must
    // outlive the column, as a string literal does.
    return [cleCourte](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        if (p == nullptr)
            return;
        QFont gras = p->font();
        gras.setBold(true);
        const std::string longue = TraduireCle("FicGEPModalites");
        // Measured in bold, with 10 pixels kept free: in a column 120 wide the long title may take
        // up to 110.
        const bool tient = QFontMetrics(gras).horizontalAdvance(QString::fromStdString(longue)) <= rect.width() - 10;
        DessinerTitreGEP(*p, rect, tient ? longue : TraduireCle(cleCourte), false);
    };
}

TRoutineDessinColonne CelluleTexteGEP(std::function<std::string(int32_t)> texte)
{
    // The title rows are taken off the grid row: with one of them, grid row 1 asks for data row 0.
    return [texte = std::move(texte)](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
        if (QPainter* p = l->Canvas())
            DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(texte(ligne - l->FixedRows())),
                                 DT_LEFT | DT_SINGLELINE);
    };
}

int32_t LargeurNecessaireGEP(const TAffichageGEP& affichage, int32_t taille)
{
    return taille >= 1 && taille <= 7 ? affichage.Necessaires[static_cast<size_t>(taille - 1)] : 0;
}

TFicheAffListeGEP::TFicheAffListeGEP(QWidget* parent, TAffichageGEP& affichage)
    : TFormAffichageVOK(parent), FAffichage(affichage), FNom(affichage.Nom)
{
    RemplacerInstance(FAffichage.Instance);
    const QString titre =
        QString::fromStdString(TraduireCle("FicGepTitreCorrespondancesGEP") + " " + NomLogicielGestion(0));
    setWindowTitle(titre);
    FPanel = CreerPanelGEP(this, "Panel" + FNom + "GEP", true);
    FControleHeberge = FPanel;
    FTitre = new TQxSkinPanelTitre(FPanel);
    FTitre->setObjectName(QString::fromStdString("TitreListe" + FNom + "GEP"));
    FTitre->SetCaption(titre);
    FDonneesExportees = new QLabel(FPanel);
    FDonneesExportees->setObjectName(QStringLiteral("DonneesExportees"));
    FPanelFenetre = CreerPanelGEP(FPanel, "PanelFenetre" + FNom + "GEP");
    FListe = CreerListeGEP(FPanelFenetre, "Liste" + FNom + "GEP");
    FPanel->hide();
}

TFicheAffListeGEP::~TFicheAffListeGEP()
{
    // A form already replaced must not clear the pointer to its successor.
    if (FAffichage.Instance == this)
        FAffichage.Instance = nullptr;
}

// To be called before `InitialiserDetail` or `AjouterModalitesDetail`, which use the detail list
// without testing it.
void TFicheAffListeGEP::CreerListeDetail(std::function<void()> surSelection)
{
    FPanelFenetreMEFS = CreerPanelGEP(FPanel, "PanelFenetre" + FNom + "MEFS");
    FListeMEFS = CreerListeGEP(FPanelFenetreMEFS, "Liste" + FNom + "MEFS");
    FListe->SurSelection = [surSelection = std::move(surSelection)](QObject*) { surSelection(); };
}

void TFicheAffListeGEP::InitialiserDetail(int32_t lignes) { FListeMEFS->InitialiserLignes(lignes, 2, 0); }

void TFicheAffListeGEP::Entrer()
{
    PreparerEntree();
    Actualiser(0);
}

void TFicheAffListeGEP::Actualiser(int32_t)
{
    const int32_t lignes = RemplirLignes(EtablissementGEPCourant());
    // With `ColonnesUneFois`, columns already declared, by `PreparerEntree` for instance, are
    // kept; fewer than two count as none.
    if (!FAffichage.ColonnesUneFois || FListe->Liste()->ColCount() < 2)
        DeclarerColonnes();
    FTitre->SetCaption(QString::fromStdString(TraduireCle(FAffichage.CleTitre) + " " + NomLogicielGestion(0)));
    FDonneesExportees->setText(QString::fromStdString(TexteDonneesGEPExportees()));
    // The kind's list beside it shows the same establishment's matches.
    if (const auto& liste = InfosGenre(FAffichage.GenreListe).Affichage)
        liste->Actualiser(FAffichage.ListeEnEntier);
    // Comes after the rows and columns, which the cells' drawing depends on.
    FListe->InitialiserLignes(lignes, 2, 0);
    Disposer();
    ApresActualisation();
}

void TFicheAffListeGEP::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // Only ever narrows: 900 offered for 700 needed becomes 700, while 600 stays 600. A size
    // setting outside 1 to 7 gives 0.
    largeur = std::min(largeur, LargeurNecessaireGEP(FAffichage, tailles.EtapeLargeur));
}

void TFicheAffListeGEP::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    MontrerPanneauGEP(*FPanel, rectangle);
    Disposer();
}

void MontrerPanneauGEP(QWidget& panneau, const TRectangleAffichage& rectangle)
{
    // A rectangle whose right edge lies left of its left edge gives a width of 0, not a negative
    // one; likewise for the height.
    panneau.setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                        std::max(0, rectangle.Bas - rectangle.Haut));
    panneau.show();
}

void TFicheAffListeGEP::AjouterModalitesDetail(const char* cleCourte, std::function<uint32_t(int32_t)> modalites)
{
    FListeMEFS->AjouterColonne("3", 40, TitreModalitesGEP(cleCourte), nullptr,
                               CelluleTexteGEP([modalites = std::move(modalites)](int32_t i) {
                                   return TexteModalites(modalites(i));
                               }),
                               nullptr, "");
}

int32_t TFicheAffListeGEP::DisposerEnTete(int32_t largeur, int32_t decalage)
{
    FTitre->setGeometry(0, 0, largeur, 20);
    FDonneesExportees->setGeometry(0, 22 + decalage, 500, 20);
    // Without an offset the data line covers 22 to 42 and the lists start at 44; an offset of 10
    // moves them to 32 and 54, the title staying put.
    return 44 + decalage;
}

int32_t TFicheAffListeGEP::LigneChoisie() const
{
    // Selected rows count from 1, data rows from 0; the -1 makes `LigneGEP` answer null.
    return FListe->NombreLignesSelectionnees() > 0 ? static_cast<int32_t>(FListe->LigneSelectionnee(1)) - 1 : -1;
}

uint32_t TFicheAffListeGEP::RecordChoisi(const std::vector<uint32_t>& lignes, const cadre::Table& table) const
{
    const uint32_t* choisie = LigneGEP(lignes, LigneChoisie());
    if (choisie == nullptr)
        return 0;
    // Moves the table's position and leaves it there; without a handle the number is still
    // returned, but nothing is read.
    if (void* h = cadre::Handle(table))
        XiLireArticle(h, *choisie);
    return *choisie;
}

size_t TFicheAffListeGEP::IndiceTaille() const
{
    // Settings out of range fall on the nearest end, 0 giving index 0 and 9 giving index 6, so the
    // result can index a seven-entry array.
    return static_cast<size_t>(std::clamp<int32_t>(FTailles.EtapeLargeur, 1, 7) - 1);
}
