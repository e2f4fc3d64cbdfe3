/*
 * Shows the legend of the meetings grid and lets the user choose what its cells contain: which
 * lines appear, in what order, and whether the wishes are displayed. Each change is written at
 * once to the shared LegendeGrilleRencontre(), so closing the form confirms nothing and cancels
 * nothing. FPlanning says which of the two displays is being set, teachers (2) or students and
 * guardians (3), and changing it goes through AffecterPlanning, which has Remplir reload and lay
 * out the whole form. Drawing and clicks both find a row by its rank in the lines offered for that
 * display, without a copy kept here.
 */
#include "meetings/ui/FicheLegendeGrilleRencontre.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeGenre.h"
#include "meetings/WinLegendeGrilleRencontre.h"
#include "meetings/WinRencontre.h"
#include "meetings/ui/WinAffRencontre.h"

#include <QtGui/QPainter>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPolygon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <vector>

namespace fiche_legende_grille_rencontre {

namespace L = LigneLegendeRencontre;

// The width of the client area, from which the panels, labels and button take their own.
constexpr int32_t Largeur = 240;

// The legend's marks: 20 by 20 drawings.
class TMarqueLegende : public QWidget {
public:
    // The tag, 1 to 4, decides both the colour and the shape.
    TMarqueLegende(QWidget* parent, int32_t tag) : QWidget(parent), FTag(tag) { setFixedSize(20, 20); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(Qt::NoPen);
        p.setBrush(QCouleur(TColor(CouleurMarqueLegendeRencontre(FTag))));
        // The two shapes complete each other along the same slant, from (19, 8) to (8, 19): marks
        // 1 and 3 are the square without its lower right corner, marks 2 and 4 are that corner
        // alone.
        if (FTag == 1 || FTag == 3)
            p.drawPolygon(QPolygon({{0, 0}, {19, 0}, {19, 8}, {8, 19}, {0, 19}}));
        else
            p.drawPolygon(QPolygon({{19, 8}, {19, 19}, {8, 19}}));
    }

private:
    int32_t FTag;
};

// Gives the text key of a line. The student's line has a key of its own outside the teachers'
// display, the same case in which Remplir shows the note LabelAsterixEleve. A value not listed
// falls to the room's key.
const char* CleLigne(uint8_t ligne, bool professeurs)
{
    switch (ligne) {
    case L::Matiere:
        return "WinRbRctMatiere";
    case L::Professeur:
        return "WinRbRctProfesseur";
    case L::Eleve:
        return professeurs ? "WinRbRctEleve" : "WinRbRctEleveAsterix";
    case L::Responsable:
        return "WinRbRctResponsable";
    default:
        return "WinRbRctSalle";
    }
}

QLabel* Etiquette(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setGeometry(x, y, largeur, 16);
    return l;
}

} // namespace fiche_legende_grille_rencontre
namespace flgr = fiche_legende_grille_rencontre;

// Colour goes by pairs: marks 1 and 2 stand beside the two "Souhait" texts in Remplir, marks 3 and
// 4 beside the two "Indsp" ones. A change to the order of those texts has to keep these pairs.
uint32_t CouleurMarqueLegendeRencontre(int32_t tag)
{
    return tag == 1 || tag == 2 ? 6142455u : 11201662u;
}

TFicheLegendeGrilleRencontre::TFicheLegendeGrilleRencontre(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheLegendeGrilleRencontre"));
    SetBorderWidth(3);
    SetCaption(TexteTraduit("FicLegendeGrilleRencontreTitre"));
    QWidget* zone = ZoneClient();
    PanelCoche = new QWidget(zone);
    PanelCoche->setObjectName(QStringLiteral("PanelCoche"));
    LabelChoixGenre = flgr::Etiquette(PanelCoche, "FicLegendeGrilleRencontreLabelGenre", 10, 8, flgr::Largeur - 20);
    ComboBoxGenre = new TQxbsSkinComboBox(PanelCoche);
    ComboBoxGenre->setObjectName(QStringLiteral("ComboBoxGenre"));
    ComboBoxGenre->setGeometry(10, 26, flgr::Largeur - 20, 20);
    ComboBoxGenre->addItem(TexteTraduit("WinRencontreProfesseurs"));
    ComboBoxGenre->addItem(TexteTraduit("WinRencontreElevesResponsables"));
    // Qt emits activated only for a choice made by the user, so Remplir can set the index without
    // coming back here.
    connect(ComboBoxGenre, &QComboBox::activated, this, [this](int item) { ComboBoxGenreChange(item); });
    LabelInfosAffichees =
        flgr::Etiquette(PanelCoche, "FicLegendeGrilleRencontreInfosAffichees", 10, 56, flgr::Largeur - 20);
    LabelInfosGenre = flgr::Etiquette(PanelCoche, "FicLegendeGrilleRencontreInfosGenre", 10, 74, flgr::Largeur - 20);
    ListeGenre = new TQxSkinListe(PanelCoche);
    ListeGenre->setObjectName(QStringLiteral("ListeGenre"));
    TVokStringList& l = *ListeGenre->Liste();
    l.SetDefaultRowHeight(19);
    ListeGenre->SetNombreTris(0);
    ListeGenre->SurAccederAuPremier = [](QObject*, TListCoord) { return false; };
    ListeGenre->SurAvancer = ListeGenre->SurAccederAuPremier;
    auto titre = [](TVokStringList* liste, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        // Only the second column has a title; the one over the ticks stays bare.
        if (QPainter* p = liste->Canvas(); p != nullptr && colonne == 1)
            DessinerTitreFixeFicheListe(liste, "FicLegendeGrilleRencontreGenres", rect);
    };
    auto cellule = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerCellule(colonne, ligne, rect);
    };
    ListeGenre->AjouterColonne("1", 40, titre, nullptr, cellule, nullptr, "");
    ListeGenre->AjouterColonne("2", 143, titre, nullptr, cellule, nullptr, "");
    // A starting size, with one title row. Remplir sets the real number of lines, which depends on
    // the display.
    l.SetRowCount(5);
    l.SetFixedRows(1);
    ListeGenre->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (bouton != Qt::LeftButton)
            return;
        // The row found here still counts the title row; ListeGenreClic takes it off.
        const TListCoord c = ListeGenre->Liste()->CelluleAuPoint(x, y);
        ListeGenreClic(c.X, c.Y);
    };
    ListeGenre->SurSelection = [this](QObject*) { ListeGenreSurSelection(); };
    // Either pointer may be null, so it is tested wherever the arrows are used.
    BtnUp = ListeGenre->AjouterBouton(true, 0);
    BtnDown = ListeGenre->AjouterBouton(true, 1);
    // The buttons are given the addresses of these images. Being static, they stay valid for every
    // form opened later and are loaded only once.
    static const QImage haut = ChargerImageRessource(TClasseGraphique::Png, "FlecheVersLeHautPourListe");
    static const QImage bas = ChargerImageRessource(TClasseGraphique::Png, "FlecheVersLeBasPourListe");
    if (BtnUp != nullptr) {
        BtnUp->setObjectName(QStringLiteral("BtnUp"));
        BtnUp->AffecterImage(&haut);
        BtnUp->OnClick = [this](QObject*) { BtnUpClick(); };
    }
    if (BtnDown != nullptr) {
        BtnDown->setObjectName(QStringLiteral("BtnDown"));
        BtnDown->AffecterImage(&bas);
        BtnDown->OnClick = [this](QObject*) { BtnDownClick(); };
    }
    LabelAsterixEleve = new QLabel(TexteTraduit("FicLegendeGrilleRencontreAfficheUniquement"), PanelCoche);
    LabelAsterixEleve->setObjectName(QStringLiteral("LabelAsterixEleve"));
    LabelAsterixEleve->setWordWrap(true);

    PanelLegende = new QWidget(zone);
    PanelLegende->setObjectName(QStringLiteral("PanelLegende"));
    CheckBoxDesiderata = new TQxSkinCheckBox(PanelLegende);
    CheckBoxDesiderata->setObjectName(QStringLiteral("CheckBoxDesiderata"));
    CheckBoxDesiderata->SetCaption(TexteTraduit("FicLegendeGrilleRencontreAfficherDesiderata"));
    CheckBoxDesiderata->setGeometry(10, 6, flgr::Largeur - 20, 18);
    // The box tells its changes, those the program makes too.
    CheckBoxDesiderata->OnClick = [this](QObject*) {
        // Tells a user's click from a change made by the program by comparing the box with the
        // stored flag. If the flag is 1 and the user unticks the box, they differ and the flag is
        // switched. When Remplir or the switch itself then sets the box from the flag, they agree
        // and nothing more happens, which also prevents a loop.
        if (CheckBoxDesiderata->Checked() != (LegendeGrilleRencontre().AfficherVoeux != 0))
            CheckBoxDesiderataMouseUp();
    };
    // Four marks 26 pixels apart, at heights 32, 58, 84 and 110, with tags from 1 where the arrays
    // count from 0. The labels stay empty here because their texts depend on the display and come
    // from Remplir.
    for (int32_t i = 0; i < 4; ++i) {
        PaintBoxes[size_t(i)] = new flgr::TMarqueLegende(PanelLegende, i + 1);
        PaintBoxes[size_t(i)]->setObjectName(QStringLiteral("PaintBox%1").arg(i + 1));
        PaintBoxes[size_t(i)]->move(14, 32 + 26 * i);
        LabelsLegende[size_t(i)] = new QLabel(PanelLegende);
        LabelsLegende[size_t(i)]->setObjectName(QStringLiteral("LabelLegende%1").arg(i + 1));
        LabelsLegende[size_t(i)]->setGeometry(42, 34 + 26 * i, flgr::Largeur - 52, 16);
    }
    PanelLegende->setFixedHeight(32 + 26 * 4 + 4);

    PanelFermer = new QWidget(zone);
    PanelFermer->setObjectName(QStringLiteral("PanelFermer"));
    PanelFermer->setFixedHeight(36);
    BtnFermer =
        CreerBoutonDialogue(PanelFermer, TBoutonDialogue::Fermer, TexteTraduit("FicLegendeGrilleRencontreFermer"),
                            QRect((flgr::Largeur - 80) / 2, 6, 80, 25));
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    SetClientWidth(flgr::Largeur);
    // Must come last: it fills and places nearly everything made above, and gives the form its
    // height.
    Remplir();
}

// Turns the display number into the index used by the legend's settings.
uint8_t TFicheLegendeGrilleRencontre::IndicePlanning() const
{
    return FPlanning == 2 ? PlanningLegendeRencontre::Professeurs : PlanningLegendeRencontre::Responsables;
}

// Any number other than 2 is taken as 3, so the rest of the code has only two cases to handle.
void TFicheLegendeGrilleRencontre::AffecterPlanning(uint8_t planning)
{
    FPlanning = planning == 2 ? 2 : 3;
    Remplir();
}

// Can be called again at each change of display. The order matters in the second half: the list is
// sized from its rows, the note goes under the list, and the panels and the form's height follow
// from both.
void TFicheLegendeGrilleRencontre::Remplir()
{
    const bool professeurs = FPlanning == 2;
    // The two tables swap the people within each pair, so that the large marks, 1 and 3, belong to
    // those whose display it is and the small ones to the other side. The colours keep their
    // meaning in both displays.
    static constexpr const char* Professeurs[4] = {
        "FicLegendeGrilleRencontreSouhaitProf", "FicLegendeGrilleRencontreSouhaitParent",
        "FicLegendeGrilleRencontreIndspProf", "FicLegendeGrilleRencontreIndspParent"};
    static constexpr const char* Responsables[4] = {
        "FicLegendeGrilleRencontreSouhaitParent", "FicLegendeGrilleRencontreSouhaitProf",
        "FicLegendeGrilleRencontreIndspParent", "FicLegendeGrilleRencontreIndspProf"};
    for (size_t i = 0; i < 4; ++i)
        LabelsLegende[i]->setText(TexteTraduit((professeurs ? Professeurs : Responsables)[i]));
    LabelAsterixEleve->setVisible(!professeurs);
    {
        const QSignalBlocker bloque(ComboBoxGenre);
        ComboBoxGenre->setCurrentIndex(professeurs ? 0 : 1);
    }
    ListeGenre->InitialiserLignes(int32_t(LignesOffertesLegende(IndicePlanning()).size()), 0, 0);
    // The list takes the width it needs, up to the panel's 240 less a margin of 10 on each side.
    ListeGenre->setGeometry(10, 94, std::min(flgr::Largeur - 20, ListeGenre->LargeurNecessaire()),
                            ListeGenre->HauteurNecessaire());
    ListeGenre->Liste()->viewport()->update();
    CheckBoxDesiderata->SetChecked(LegendeGrilleRencontre().AfficherVoeux != 0);
    // Both arrows start off; ActiverFleches turns them on once a row is selected.
    if (BtnUp != nullptr)
        BtnUp->setEnabled(false);
    if (BtnDown != nullptr)
        BtnDown->setEnabled(false);
    // QRect::bottom() is the last row of pixels inside, hence the 1 added: a list at 94 and 100
    // high has its bottom at 193, and the free space starts at 194.
    const int32_t basListe = ListeGenre->geometry().bottom() + 1;
    LabelAsterixEleve->setGeometry(10, basListe + 10, flgr::Largeur - 20, LabelAsterixEleve->heightForWidth(flgr::Largeur - 20));
    // With the list ending at 194, the panel is 204 high for teachers. For the other display, a
    // note 30 high makes it 244.
    int32_t hauteur = basListe + 10;
    if (!professeurs)
        hauteur += LabelAsterixEleve->height() + 10;
    PanelCoche->setGeometry(0, 0, flgr::Largeur, hauteur);
    PanelLegende->setGeometry(0, hauteur, flgr::Largeur, PanelLegende->height());
    PanelFermer->setGeometry(0, PanelLegende->geometry().bottom() + 1, flgr::Largeur, PanelFermer->height());
    SetClientHeight(PanelCoche->height() + PanelLegende->height() + PanelFermer->height());
}

void TFicheLegendeGrilleRencontre::DessinerCellule(int32_t colonne, int32_t ligne, QRect rect)
{
    TVokStringList* liste = ListeGenre->Liste();
    QPainter* p = liste->Canvas();
    const std::vector<uint8_t> lignes = LignesOffertesLegende(IndicePlanning());
    // The title row gives -1 and is left out by the test below, as is a row beyond the lines
    // offered.
    const int32_t rang = ligne - liste->FixedRows();
    if (p == nullptr || rang < 0 || size_t(rang) >= lignes.size())
        return;
    // The rank is only a position, which the arrows can change. The line's own number is what
    // finds its setting and its text.
    const uint8_t item = lignes[size_t(rang)];
    p->fillRect(rect, p->brush());
    if (colonne == 0) {
        if (LegendeGrilleRencontre().Plannings[IndicePlanning()][item].Affiche != 0) {
            const QImage& coche = ImageRencontre("CocheVerte");
            // Centres the tick: an image 16 wide in a column of 40 starts 12 pixels in.
            p->drawImage(rect.left() + (rect.width() - coche.width()) / 2, rect.top() + (rect.height() - coche.height()) / 2,
                         coche);
        }
        return;
    }
    EcrireTexteCellule(*p, rect, 3, 2, TexteTraduit(flgr::CleLigne(item, FPlanning == 2)), DT_SINGLELINE | DT_END_ELLIPSIS);
}

void TFicheLegendeGrilleRencontre::ListeGenreClic(int32_t colonne, int32_t ligne)
{
    const int32_t rang = ligne - ListeGenre->Liste()->FixedRows();
    // Only the tick column switches a line on or off; a click on the text leaves it as it is, and
    // one on the title gives a negative rank.
    if (colonne != 0 || rang < 0)
        return;
    if (BasculerLigneLegende(IndicePlanning(), size_t(rang)))
        ListeGenre->Liste()->viewport()->update();
}

void TFicheLegendeGrilleRencontre::ListeGenreSurSelection() { ActiverFleches(); }

void TFicheLegendeGrilleRencontre::ActiverFleches()
{
    // Selected rows count from 1, and 0 stands for no selection. With four lines, row 1 can only
    // go down, row 4 only up, rows 2 and 3 both ways, and without a selection both arrows are off.
    const int32_t s = ListeGenre->NombreLignesSelectionnees() > 0 ? int32_t(ListeGenre->LigneSelectionnee(1)) : 0;
    const int32_t n = int32_t(LignesOffertesLegende(IndicePlanning()).size());
    if (BtnUp != nullptr)
        BtnUp->setEnabled(s > 1);
    if (BtnDown != nullptr)
        BtnDown->setEnabled(s >= 1 && s < n);
}

void TFicheLegendeGrilleRencontre::BtnUpClick()
{
    const int32_t s = ListeGenre->NombreLignesSelectionnees() > 0 ? int32_t(ListeGenre->LigneSelectionnee(1)) : 0;
    // The swap takes the upper row of the pair, counted from 0. Moving row 3 up passes 1, which
    // swaps rows 2 and 3.
    if (s <= 1 || !EchangerLignesLegende(IndicePlanning(), size_t(s - 2)))
        return;
    // The selection follows the moved line to its new row, so that repeated clicks carry the same
    // line on. The arrows are then worked out again, as it may have reached the top.
    ListeGenre->ViderSelection();
    ListeGenre->SelectionnerLigne(uint32_t(s - 1));
    ListeGenre->Liste()->viewport()->update();
    ActiverFleches();
}

void TFicheLegendeGrilleRencontre::BtnDownClick()
{
    const int32_t s = ListeGenre->NombreLignesSelectionnees() > 0 ? int32_t(ListeGenre->LigneSelectionnee(1)) : 0;
    // Here the selected row is the upper one of the pair: moving row 2 down passes 1. The last row
    // is not tested, since ActiverFleches turns the button off there, and a refused swap changes
    // nothing.
    if (s < 1 || !EchangerLignesLegende(IndicePlanning(), size_t(s - 1)))
        return;
    ListeGenre->ViderSelection();
    ListeGenre->SelectionnerLigne(uint32_t(s + 1));
    ListeGenre->Liste()->viewport()->update();
    ActiverFleches();
}

// Relies on the order in which the constructor adds the entries, teachers first; Remplir uses the
// same order to set the index.
void TFicheLegendeGrilleRencontre::ComboBoxGenreChange(int item) { AffecterPlanning(item == 0 ? 2 : 3); }

void TFicheLegendeGrilleRencontre::CheckBoxDesiderataMouseUp()
{
    // A reference into the shared legend, so the switch takes effect there directly. It is made
    // from the stored flag and not from the box, which is then set to match.
    uint8_t& voeux = LegendeGrilleRencontre().AfficherVoeux;
    voeux = voeux != 0 ? 0 : 1;
    CheckBoxDesiderata->SetChecked(voeux != 0);
}

void OuvrirLegendeGrilleRencontre(bool professeurs)
{
    // The display is chosen before the form is shown. exec() waits until the form is closed, and
    // the choices made remain in the shared legend after it is gone.
    TFicheLegendeGrilleRencontre fiche(QApplication::activeWindow());
    fiche.AffecterPlanning(professeurs ? 2 : 3);
    fiche.exec();
}
