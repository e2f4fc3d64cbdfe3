/*
 * Shows the current session's meetings as a table, one row per student with the guardians and one
 * column per teacher and room, where two coloured triangles give the wishes and a text the start
 * of a placed meeting. Actualiser builds the table for the session and class filter and declares
 * the list's columns from it. The drawing methods look their content up by grid position, so table
 * and columns have to change together. Entering raises the shared flags and takes in the session
 * chooser, and leaving undoes both. The grouping by room is kept in the shared display state, not
 * in the window.
 */
#include "meetings/ui/FicheTableRencontre.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "framework/base/Crochets.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicChoixSessionRencontre.h"
#include "meetings/ui/GrilleRencontre.h"
#include "model/records/Professeurs.h"

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>
#include <string>

namespace fiche_table_rencontre {

// Held under the base type; FicheTableRencontre casts it back.
QPointer<TFormAffichageVOK> Instance;
// True from Entrer to Sortir: the window can exist without being the display in use.
bool Active = false;

// Turns a width step into an array index. Steps outside 1 to 7 take the nearest end: 0 gives 0, 4
// gives 3, 9 gives 6, so the width arrays are not overrun.
int32_t Indice(uint8_t etape) { return std::clamp<int32_t>(etape, 1, 7) - 1; }

// Column widths by step, for families and for teachers. Step 4 gives 140 and 100. Both arrays need
// as many entries as Indice has results.
constexpr std::array<int32_t, 7> LargeursEleves{90, 100, 120, 140, 160, 180, 200};
constexpr std::array<int32_t, 7> LargeursProfesseurs{80, 80, 90, 100, 110, 120, 130};

// The text of a cell whose wish is indispensable stays readable on its green.
constexpr TColor VertIndispensable = CouleurRGB(126, 236, 170);

} // namespace fiche_table_rencontre
namespace ftr = fiche_table_rencontre;

// Null without an instance, and also when the instance is of another class.
TFicheTableRencontre* FicheTableRencontre() { return qobject_cast<TFicheTableRencontre*>(ftr::Instance.data()); }

bool TableRencontresActive() { return ftr::Active && FicheTableRencontre() != nullptr; }

// Makes the controls only; columns and rows come with Actualiser. The controls all stand under
// PanelAffichageRencontre, the panel handed over for hosting.
TFicheTableRencontre::TFicheTableRencontre(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(ftr::Instance);
    setObjectName(QStringLiteral("FicheTableRencontre"));
    PanelAffichageRencontre = new TQxSkinPanel(this);
    PanelAffichageRencontre->setObjectName(QStringLiteral("PanelAffichageRencontre"));
    FControleHeberge = PanelAffichageRencontre;
    LabelMessage = new QLabel(PanelAffichageRencontre);
    LabelMessage->setObjectName(QStringLiteral("LabelMessage"));
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->setWordWrap(true);
    PanelTitreTableau = new TQxSkinPanelTitre(PanelAffichageRencontre);
    PanelTitreTableau->setObjectName(QStringLiteral("PanelTitreTableau"));
    PanelTitreTableau->SetCaption(QString::fromStdString(TraduireCle("FicAffTableRencontreTableauRencontres")));
    PanelChoixPeriode = CreerPanelChoixSession(PanelAffichageRencontre);
    PanelChoixPeriode->setObjectName(QStringLiteral("PanelChoixPeriode"));
    CheckBoxRegroupement = new TQxSkinCheckBox(PanelAffichageRencontre);
    CheckBoxRegroupement->setObjectName(QStringLiteral("CheckBoxRegroupement"));
    CheckBoxRegroupement->SetCaption(QString::fromStdString(TraduireCle("FicAffTableRencontreRegrouperParSalle")));
    CheckBoxRegroupement->SetChecked(AffichagesRencontres().RegrouperTableParSalle);
    // The box tells its changes, those the program makes too.
    CheckBoxRegroupement->OnClick = [this](QObject*) {
        // The comparison separates a click from the program's own SetChecked. Those calls pass the
        // shared value, so both sides are equal and the grouping is not switched back.
        if (CheckBoxRegroupement->Checked() != AffichagesRencontres().RegrouperTableParSalle)
            CheckBoxRegroupementMouseUp();
    };
    PanelFenetreRencontre = new QWidget(PanelAffichageRencontre);
    PanelFenetreRencontre->setObjectName(QStringLiteral("PanelFenetreRencontre"));
    TableRencontre = new TQxSkinListe(PanelFenetreRencontre);
    TableRencontre->setObjectName(QStringLiteral("TableRencontre"));
    TVokStringList& l = *TableRencontre->Liste();
    l.SetDefaultRowHeight(32);
    l.SetVokOptions(0);
    TableRencontre->SetNombreTris(0);
    TableRencontre->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    TableRencontre->SurAvancer = TableRencontre->SurAccederAuPremier;
}

// Leaves the display only when this window is the registered one. A window already replaced would
// otherwise clear the flags of its successor.
TFicheTableRencontre::~TFicheTableRencontre()
{
    if (TableRencontresActive() && FicheTableRencontre() == this)
        Sortir();
}

// Grouped, a row of rooms stands over a row of teachers; ungrouped, one row holds both names in
// each cell.
int32_t TFicheTableRencontre::LignesTitre() const { return AffichagesRencontres().RegrouperTableParSalle ? 2 : 1; }

void TFicheTableRencontre::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    TFormAffichageVOK::Placer(tailles, rectangle);
    // Stored before the layout, which turns it into column widths.
    FEtapeLargeur = tailles.EtapeLargeur;
    PanelAffichageRencontrePreResize();
}

// Leaves the caller's sizes untouched, so this display asks for no room of its own.
void TFicheTableRencontre::GetTailleNecessaire(const TypeTailleAffichage&, int32_t&, int32_t&) {}

// The flags go up first, so that code reached through the session chooser or Actualiser already
// finds the table active. The meeting sheet is hidden when its hook is set.
void TFicheTableRencontre::Entrer()
{
    ftr::Active = true;
    AffichagesRencontres().Table = true;
    PlacerChoixSessionDans(PanelChoixPeriode, false);
    Actualiser(0);
    if (const auto& cacher = CrochetsDeLaGrilleRencontre().CacherFicheRencontre)
        cacher();
}

// Undoes Entrer. The table and the rows are emptied together, so no row remains on screen without
// data behind it.
void TFicheTableRencontre::Sortir()
{
    RetirerChoixSessionDe(PanelChoixPeriode);
    FTable = {};
    TableRencontre->InitialiserLignes(0, 0, 0);
    AffichagesRencontres().Table = false;
    ftr::Active = false;
}

// Changes the shared value before the box: the box's OnClick then finds the two equal and does not
// call back here.
void TFicheTableRencontre::CheckBoxRegroupementMouseUp()
{
    bool& regrouper = AffichagesRencontres().RegrouperTableParSalle;
    regrouper = !regrouper;
    CheckBoxRegroupement->SetChecked(regrouper);
    Actualiser(0);
}

// Rebuilds everything whatever the argument, which is ignored. Without a session, a message
// replaces the table and its data are dropped. Otherwise the columns are declared anew, as their
// number follows the teachers and rooms of the session.
void TFicheTableRencontre::Actualiser(int32_t)
{
    if (AucuneSessionRencontre()) {
        LabelMessage->setText(QString::fromStdString(TexteAucuneSessionRencontre()));
        LabelMessage->show();
        PanelFenetreRencontre->hide();
        CheckBoxRegroupement->hide();
        FTable = {};
        TableRencontre->InitialiserLignes(0, 0, 0);
        return;
    }
    LabelMessage->hide();
    PanelFenetreRencontre->show();
    CheckBoxRegroupement->show();
    const bool regrouper = AffichagesRencontres().RegrouperTableParSalle;
    CheckBoxRegroupement->SetChecked(regrouper);
    const bool visible = TableRencontre->isVisible();
    // Hidden while the columns and FTable do not yet match.
    TableRencontre->hide();
    FTable = ConstruireTableRencontres(SessionRencontreCourante(), ClasseFiltreRencontre(), regrouper);

    TVokStringList& l = *TableRencontre->Liste();
    // Released before the columns are removed, so the grid does not keep more fixed columns than
    // it has. The families' column is fixed again at the end, once there are rows and a teacher's
    // column beside it.
    if (l.ColCount() > 0)
        l.SetFixedCols(0);
    TableRencontre->SupprimerColonnes();
    // One row more than the titles, set before they are fixed, so that an ordinary row remains
    // under them.
    l.SetRowCount(LignesTitre() + 1);
    l.SetFixedRows(LignesTitre());
    auto titre = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerTitre(colonne, ligne, rect);
    };
    auto cellule = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerCellule(colonne, ligne, rect);
    };
    // Entry i of FTable.Colonnes is named i + 2 and stands at grid column i + 1, after the
    // families. The widths 120 and 80 are provisional: PanelAffichageRencontrePreResize sets those
    // of the current step.
    TableRencontre->AjouterColonne("1", 120, titre, nullptr, cellule, nullptr, "");
    for (size_t i = 0; i < FTable.Colonnes.size(); ++i)
        TableRencontre->AjouterColonne(std::to_string(i + 2), 80, titre, nullptr, cellule, nullptr, "");
    TableRencontre->InitialiserLignes(int32_t(FTable.Lignes.size()), 0, 0);
    if (!FTable.Lignes.empty() && l.ColCount() > 1)
        l.SetFixedCols(1);
    PanelAffichageRencontrePreResize();
    TableRencontre->setVisible(visible || !PanelFenetreRencontre->isHidden());
}

// Paints one title cell. Ungrouped, the teacher is written over the room within the cell. Grouped,
// row 0 carries the rooms and row 1 the teachers.
void TFicheTableRencontre::DessinerTitre(int32_t colonneGrille, int32_t ligne, QRect rect)
{
    QPainter* p = TableRencontre->Liste()->Canvas();
    if (p == nullptr)
        return;
    const bool regrouper = LignesTitre() == 2;
    p->save();
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    const auto centre = [p](const QRect& r, const std::string& texte) {
        DessinerTexte(*p, r.adjusted(2, 0, -2, 0), QString::fromStdString(texte),
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    };
    // -1 for the families' column, otherwise the index in FTable.Colonnes.
    const int32_t k = colonneGrille - 1;
    if (k < 0 || size_t(k) >= FTable.Colonnes.size()) {
        // Column "1", over every title row.
        p->fillRect(rect, p->brush());
        // Grouped, on the teachers' row: across both rows the text would meet the line between them.
        if (!regrouper || ligne == 1)
            centre(rect, TraduireCle("FicAffTableRencontreElevesParents"));
        p->restore();
        return;
    }
    const TColonneProfesseurRencontres& c = FTable.Colonnes[size_t(k)];
    const std::string salle = NomSalleColonnesRencontres(c.Salle, "FicAffTableRencontreSansSalle");
    const std::string professeur = NomCompletProfesseur(c.Professeur, 3);
    p->fillRect(rect, p->brush());
    if (!regrouper) {
        QRect haut = rect, bas = rect;
        // A QRect's bottom belongs to it: a cell 32 high from 0 splits into 0 to 15 and 16 to 31,
        // without overlap.
        haut.setBottom(rect.top() + rect.height() / 2 - 1);
        bas.setTop(haut.bottom() + 1);
        centre(haut, professeur);
        centre(bas, salle);
    } else if (ligne == 1) {
        centre(rect, professeur);
    } else {
        // The room's name over the run of its columns, each column painting its share.
        int32_t premiere = k, derniere = k;
        // Finds the run of columns of the same room that holds this one. A group starting at 2
        // with 3 columns gives, for k = 3, first 2 and last 4.
        for (const TGroupeSalleRencontres& g : GroupesSallesRencontres(FTable.Colonnes))
            if (k >= g.Premiere && k < g.Premiere + g.Nombre) {
                premiere = g.Premiere;
                derniere = g.Premiere + g.Nombre - 1;
            }
        QRect r = rect;
        // Widens the rectangle to the whole run, adding one pixel per column for the line between
        // them. With columns 100 wide and this cell from 300 to 399, it becomes 199 to 500. The
        // run's other cells reach the same rectangle, so the name falls in the same place for
        // each.
        for (int32_t i = premiere; i < k; ++i)
            r.setLeft(r.left() - TableRencontre->LargeurColonneGrille(i + 1) - 1);
        for (int32_t i = k + 1; i <= derniere; ++i)
            r.setRight(r.right() + TableRencontre->LargeurColonneGrille(i + 1) + 1);
        // The rectangle reaches over the neighbours. The clip keeps this cell to its own part of
        // the name, and restore() lifts it.
        p->setClipRect(rect);
        centre(r, salle);
    }
    p->restore();
}

// Paints the family's names in column 0 and a meeting in the others. A cell without a meeting gets
// the plain background.
void TFicheTableRencontre::DessinerCellule(int32_t colonneGrille, int32_t ligne, QRect rect)
{
    QPainter* p = TableRencontre->Liste()->Canvas();
    // Title rows are not data: with two of them, grid row 5 shows FTable.Lignes[3].
    const int32_t i = ligne - TableRencontre->Liste()->FixedRows();
    if (p == nullptr || i < 0 || size_t(i) >= FTable.Lignes.size())
        return;
    const TLigneTableRencontres& l = FTable.Lignes[size_t(i)];
    const QColor fond = QCouleur(TableRencontre->CouleurFondSkin());
    p->save();
    if (colonneGrille == 0) {
        p->fillRect(rect, fond);
        p->setPen(QCouleur(clWindowText));
        QRect haut = rect, bas = rect;
        haut.setBottom(rect.top() + rect.height() / 2 - 1);
        bas.setTop(haut.bottom() + 1);
        QFont police = p->font();
        police.setBold(true);
        p->setFont(police);
        DessinerTexte(*p, haut.adjusted(3, 0, -3, 0), QString::fromStdString(l.TexteEleve),
                      DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        police.setBold(false);
        police.setPointSize(8);
        p->setFont(police);
        std::string responsables = l.TexteResponsable1;
        // The space goes in only after a first name, so a lone second guardian is not indented.
        if (!l.TexteResponsable2.empty())
            responsables += (responsables.empty() ? "" : " ") + l.TexteResponsable2;
        DessinerTexte(*p, bas.adjusted(3, 0, -3, 0), QString::fromStdString(responsables),
                      DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        p->restore();
        return;
    }
    const size_t k = size_t(colonneGrille - 1);
    // A row may hold fewer entries than there are columns; a missing entry counts as 0, no
    // meeting.
    const uint32_t rencontre = k < l.RencontresParColonne.size() ? l.RencontresParColonne[k] : 0;
    // The table keeps numbers from the last Actualiser, so a meeting deleted since then is painted
    // as an empty cell.
    if (rencontre == 0 || !ExisteRencontre(rencontre)) {
        p->fillRect(rect, fond);
        p->restore();
        return;
    }
    const TRencontre r = LireRencontre(rencontre);
    const QRect c = rect.adjusted(1, 1, -1, -1);
    // With a pen, the triangles would be outlined and a line would run along their common
    // diagonal.
    p->setPen(Qt::NoPen);
    // The teacher's wish in the upper-right half, the families' in the lower-left.
    p->setBrush(QCouleur(TColor(CouleurVoeu(r.VoeuProfesseur))));
    p->drawPolygon(QPolygon({c.topLeft(), c.topRight(), c.bottomRight()}));
    p->setBrush(QCouleur(TColor(CouleurVoeu(r.VoeuEleve))));
    p->drawPolygon(QPolygon({c.topLeft(), c.bottomRight(), c.bottomLeft()}));
    // The time needs both a placed state and a real place. Place is formatted as minutes: 615 is
    // 10 hours 15 minutes.
    if (EtatPlace(r.Etat) && r.Place < PlaceRencontreAucune) {
        const bool indispensable = r.VoeuProfesseur == VoeuRencontre::Indispensable ||
                                   r.VoeuEleve == VoeuRencontre::Indispensable;
        // One indispensable wish, from either side, is enough. darker(400) divides the brightness
        // by four, taking the green's 236 to about 59, dark enough to read on the light green.
        p->setPen(indispensable ? QCouleur(ftr::VertIndispensable).darker(400) : QColor(Qt::black));
        DessinerTexte(*p, c, QString::fromStdString(TOutilDuree::MinutesEnHeuresEtMinutes(double(r.Place))),
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    p->restore();
}

// Lays the controls out from top to bottom. Font and column widths are set first, because the
// frame's width is taken from the width the table then needs.
void TFicheTableRencontre::PanelAffichageRencontrePreResize()
{
    const int32_t i = ftr::Indice(FEtapeLargeur);
    const QRect r = PanelAffichageRencontre->rect();
    LabelMessage->setGeometry(r.adjusted(10, 10, -10, -10));
    QFont police = TableRencontre->Liste()->font();
    // A size of 0 or less leaves the font alone, and an unchanged size does not set it again.
    if (Tailles().TaillePolice > 0 && police.pointSize() != Tailles().TaillePolice) {
        police.setPointSize(Tailles().TaillePolice);
        TableRencontre->Liste()->setFont(police);
    }
    if (TableRencontre->NombreColonnes() > 0)
        TableRencontre->AffecterLargeurColonne(1, ftr::LargeursEleves[size_t(i)]);
    // Columns count from 1 here: the families at 1, the teachers from 2.
    for (int32_t n = 2; n <= TableRencontre->NombreColonnes(); ++n)
        TableRencontre->AffecterLargeurColonne(n, ftr::LargeursProfesseurs[size_t(i)]);
    PanelTitreTableau->setGeometry(0, 0, r.width(), 20);
    PanelChoixPeriode->setGeometry(0, PanelTitreTableau->geometry().bottom() + 1 + 5, r.width(),
                                   PanelChoixPeriode->height());
    // bottom() is the last pixel inside, hence the + 1 before the gap of 5. The title fills 0 to
    // 19 and the chooser starts at 25; if that is 30 high, the box comes at 60 and the table at
    // 83.
    const int32_t hautCase = PanelChoixPeriode->geometry().bottom() + 1 + 5;
    CheckBoxRegroupement->setGeometry(0, hautCase, 200, 18);
    const int32_t haut = hautCase + 18 + 5;
    // The frame stops at the table's last column when there is room to spare, and at the panel's
    // width otherwise.
    const int32_t largeur = std::min(r.width(), TableRencontre->LargeurNecessaire());
    PanelFenetreRencontre->setGeometry(0, haut, largeur, std::max(0, r.height() - haut));
    TableRencontre->setGeometry(PanelFenetreRencontre->rect());
}

// Gives the caller the test telling whether the table is displayed, and registers the class with a
// factory, so the window is made when the display is asked for and not here.
void InscrireFicheTableRencontre(std::function<bool()>& tableAffichee)
{
    VOK_UNITE_INSCRITE();
    ftr::Active = false;
    tableAffichee = TableRencontresActive;
    InscrireClasseAffichage("TFicheTableRencontre", [] { return std::make_unique<TFicheTableRencontre>(); });
}
