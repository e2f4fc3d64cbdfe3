/*
 * Lets the user choose, for each kind of planning, what the course blocks write and how they are
 * coloured, either in a modal window or in a panel lent to another window. The combo's kind drives
 * the rest: a change reloads the rows, the colour radios and the layout. Clicks write straight
 * into shared state (the choice table, InfosBase, OptionsSallesPlanning), while FLignes is a copy
 * of the row order that is read again after a move. Closing goes through BtnFermerClick, which
 * redraws the open grids or the planning before it ends the modal run.
 */
#include "grid/FicheChoixAffichagePlanning.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "grid/BlocsTextes.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/FicheAffPlanning.h"
#include "grid/FicheConfigurerPlanning.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "grid/WinChoixAffichagePlanning.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RessourcesPlanning.h"
#include "settings/InfosBase.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/ImagesApplication.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

namespace fcap {

// Pixel sizes. A width of 250 with a margin of 8 on both sides leaves 234 for the controls.
constexpr int32_t HauteurLigne = 18, LargeurCoche = 25, LargeurNom = 130, Largeur = 250, Marge = 8;
// The combo is filled in this order, so a combo index is also an index here. The constructor and
// GenreChoisi use a literal 4 as the length, so a new kind means changing those as well.
constexpr uint8_t Genres[] = {GenrePlanning::Professeurs, GenrePlanning::Groupes, GenrePlanning::ClassesParties,
                              GenrePlanning::Salles};
// The planning's list genres (2 teachers, 3 classes, 5 groups, 6 rooms).
constexpr uint8_t ListeSalles = 6;

// The kind the window opens on: the planning's when it is open, else the current resource's.
uint8_t GenreInitial(bool planning)
{
    // The planning numbers its lists on another scale than GenrePlanning, hence the translation.
    // Genre 5 gives Groupes; genre 2, an unlisted value or a missing planning gives Professeurs.
    if (planning) {
        const TFicheAffPlanning* p = FicheAffPlanning();
        switch (p != nullptr ? p->GenreListe() : 0) {
        case 6:
            return GenrePlanning::Salles;
        case 5:
            return GenrePlanning::Groupes;
        case 3:
            return GenrePlanning::ClassesParties;
        default:
            return GenrePlanning::Professeurs;
        }
    }
    // The hook is tested before the call because it may not be filled. A class and a part of a
    // class lead to the same combo entry.
    const auto& c = CrochetsDeGrilleZoom();
    switch (c.GenreCourant ? c.GenreCourant() : 0) {
    case GenreRessource::Salle:
        return GenrePlanning::Salles;
    case GenreRessource::Groupe:
        return GenrePlanning::Groupes;
    case GenreRessource::Classe:
    case GenreRessource::Partie:
        return GenrePlanning::ClassesParties;
    default:
        return GenrePlanning::Professeurs;
    }
}

// The Qt parent owns the frame, so the plain pointers kept in FBevels are not to be deleted.
QFrame* Bevel(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Plain);
    return f;
}

// The window whose content panel the planning's configuration window has borrowed.
std::unique_ptr<TFicheChoixAffichagePlanning>& FichePretee()
{
    // Holds one window at a time and is null while nothing is lent. hideEvent compares itself with
    // this pointer to know whether its panel is elsewhere.
    static std::unique_ptr<TFicheChoixAffichagePlanning> f;
    return f;
}

} // namespace fcap

} // namespace

// FPlanning is read once here and fixes the variant for the window's life: room options when the
// planning is open, the discipline title otherwise. Initial states are set without notification
// and the first load runs last, once all the controls it touches exist.
TFicheChoixAffichagePlanning::TFicheChoixAffichagePlanning(QWidget* owner, uint8_t permission)
    : TQxSkinFormArrondie(owner), FPermission(permission), FPlanning(PlanningAffiche())
{
    SetClientWidth(fcap::Largeur);
    QWidget* zone = ZoneClient();
    PanelGenres = new TQxSkinPanel(zone);
    LabelChoix = new QLabel(PanelGenres);
    ComboChoixRessource = new TQxbsSkinComboBox(PanelGenres);
    LabelCours = new QLabel(TexteTraduit("FicChoixAffichagePlanningCours"), PanelGenres);
    LabelCours2 = new QLabel(TexteTraduit("FicChoixAffichagePlanningCours2"), PanelGenres);
    LabelCours2->setWordWrap(true);
    // DisposerPanneau uses these by index: 0 below the combo, 1 below the list, 2 below the title
    // panel, 3 above the room options.
    FBevels = {fcap::Bevel(PanelGenres), fcap::Bevel(PanelGenres), fcap::Bevel(PanelGenres), fcap::Bevel(PanelGenres)};

    ListGenres = new TQxSkinListe(PanelGenres);
    TVokStringList* l = ListGenres->Liste();
    l->SetFixedCols(0);
    // The fixed row is the title row, so a grid row is a FLignes index plus FixedRows.
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(fcap::HauteurLigne);
    ListGenres->SetScrollBars(TScrollStyle::ssVertical);
    ListGenres->LibelleSelection().SetVisible(false);
    ListGenres->LibelleExtraction().SetVisible(false);
    auto titre = [this](TVokStringList*, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitre(colonne, rect);
    };
    auto cellule = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat) {
        DessinerCellule(colonne, ligne, rect, etat);
    };
    // The names "1" (tick) and "2" (rubric) are the keys that eventFilter and both drawing methods
    // test through NomColonneVisible, so they must change together.
    ListGenres->AjouterColonne("1", fcap::LargeurCoche, titre, nullptr, cellule, nullptr, "");
    ListGenres->AjouterColonne("2", fcap::LargeurNom, titre, nullptr, cellule, nullptr, "");
    ListGenres->SurSelection = [this](QObject*) { ListGenresClick(); };
    // Mouse presses in a scrolling view arrive at its viewport, not at the view, so the filter
    // that catches ticks is installed there.
    l->viewport()->installEventFilter(this);
    // Builds one arrow button. The member pointer is captured by value, since the click comes long
    // after this lambda's parameter is gone.
    auto fleche = [this](const char* image, void (TFicheChoixAffichagePlanning::*clic)()) {
        TQxFlatBoutonImage* b = ListGenres->AjouterBouton(true, -1);
        TQxFlatBoutonImage::ChargerImageBouton(*b, image);
        b->OnClick = [this, clic](QObject*) { (this->*clic)(); };
        return b;
    };
    BtnUp = fleche("FlecheVersLeHautPourListe", &TFicheChoixAffichagePlanning::BtnUpClick);
    BtnDown = fleche("FlecheVersLeBasPourListe", &TFicheChoixAffichagePlanning::BtnDownClick);

    PanelTitre = new TQxSkinPanel(PanelGenres);
    LabelTitre = new QLabel(PanelTitre);
    CheckBoxDiscipline = new TQxSkinCheckBox(PanelTitre);
    PanelChoixCouleurs = new TQxSkinPanel(PanelGenres);
    LabelCouleurs = new QLabel(TexteTraduit("FicChoixAffichagePlanningAfficherLesCouleurs"), PanelChoixCouleurs);
    RadioButtonMatieres = new TQxSkinRadioButton(PanelChoixCouleurs);
    RadioButtonMatieres->SetCaption(TexteTraduit("FicChoixAffichagePlanningMatieres"));
    RadioButtonSites = new TQxSkinRadioButton(PanelChoixCouleurs);
    RadioButtonSites->SetCaption(TexteTraduit("FicChoixAffichagePlanningSites"));
    PanelSalles = new TQxSkinPanel(PanelGenres);
    CBGroupesDeSalles = new TQxSkinCheckBox(PanelSalles);
    CBSallesDeGroupes = new TQxSkinCheckBox(PanelSalles);
    CBSallesSimples = new TQxSkinCheckBox(PanelSalles);
    BtnFermer = new TQxbsSkinButton(zone);
    BtnFermer->SetCaption(TexteTraduit("FicChoixAffichagePlanningFermer"));

    if (FPlanning) {
        SetCaption(TexteTraduit("FicChoixAffichagePlanningEnTete2"));
        LabelChoix->setText(TexteTraduit("FicChoixAffichagePlanningChoix2"));
        PanelTitre->hide();
        const TFicheAffPlanning* p = FicheAffPlanning();
        // Decided once from the planning's own list, not from the combo: choosing another kind
        // later neither shows nor hides this panel.
        PanelSalles->setVisible(p != nullptr && !p->ModeChoisi() && p->GenreListe() == fcap::ListeSalles);
        CBGroupesDeSalles->SetCaption(TexteTraduit("FicChoixAffichagePlanningGroupesDeSalles"));
        CBSallesDeGroupes->SetCaption(TexteTraduit("FicChoixAffichagePlanningSallesDeGroupes"));
        CBSallesSimples->SetCaption(TexteTraduit("FicChoixAffichagePlanningSallesSimples"));
        // Each option is one bit of OptionsSallesPlanning: a value of 5 ticks the first and third
        // boxes. The masks 1, 2 and 4 must match those given to OptionSallesClick below.
        CBGroupesDeSalles->CocherSansNotification((OptionsSallesPlanning & 1) != 0);
        CBSallesDeGroupes->CocherSansNotification((OptionsSallesPlanning & 2) != 0);
        CBSallesSimples->CocherSansNotification((OptionsSallesPlanning & 4) != 0);
    } else {
        SetCaption(TexteTraduit("FicChoixAffichagePlanningEnTete"));
        LabelChoix->setText(TexteTraduit("FicChoixAffichagePlanningChoix"));
        LabelTitre->setText(TexteTraduit("FicChoixAffichagePlanningTitre"));
        CheckBoxDiscipline->SetCaption(TexteTraduit("FicChoixAffichagePlanningTitre2"));
        CheckBoxDiscipline->CocherSansNotification(InfosBase().AfficherDiscipline);
        PanelSalles->hide();
    }
    CheckBoxDiscipline->OnClick = [this](QObject*) { CheckBoxDisciplineClick(); };
    CBGroupesDeSalles->OnClick = [this](QObject*) { OptionSallesClick(1, CBGroupesDeSalles->Checked()); };
    CBSallesDeGroupes->OnClick = [this](QObject*) { OptionSallesClick(2, CBSallesDeGroupes->Checked()); };
    CBSallesSimples->OnClick = [this](QObject*) { OptionSallesClick(4, CBSallesSimples->Checked()); };
    RadioButtonMatieres->OnClick = [this](QObject*) { RadioButtonCouleurClick(); };
    RadioButtonSites->OnClick = [this](QObject*) { RadioButtonCouleurClick(); };
    BtnFermer->OnClick = [this](QObject*) { BtnFermerClick(); };

    std::string nom;
    for (uint8_t g : fcap::Genres) {
        NomGenrePlanning(g, nom);
        ComboChoixRessource->addItem(QString::fromStdString(nom));
    }
    const uint8_t initial = fcap::GenreInitial(FPlanning);
    for (int32_t i = 0; i < 4; ++i)
        if (fcap::Genres[i] == initial)
            ComboChoixRessource->setCurrentIndex(i);
    // QComboBox emits activated on a user's choice, not on setCurrentIndex, so the first load has
    // to be called by hand on the next line.
    connect(ComboChoixRessource, &QComboBox::activated, this, [this](int) { ComboChoixRessourceChange(); });
    ComboChoixRessourceChange();
    // From here on a change of the discipline box also refreshes the zoom grids.
    FCreation = false;
}

TFicheChoixAffichagePlanning::~TFicheChoixAffichagePlanning() = default;

uint8_t TFicheChoixAffichagePlanning::GenreChoisi() const
{
    // currentIndex is -1 when nothing is chosen; the range test then falls back to teachers
    // instead of reading outside Genres.
    const int32_t i = ComboChoixRessource->currentIndex();
    return i >= 0 && i < 4 ? fcap::Genres[i] : GenrePlanning::Professeurs;
}

// Brings the whole panel in line with the combo's kind. The rows are loaded before the arrows are
// computed, as these depend on the row count, and the layout comes last because the list height
// and the title panel's visibility may have changed.
void TFicheChoixAffichagePlanning::ComboChoixRessourceChange()
{
    const uint8_t genre = GenreChoisi();
    const bool sites = BaseAvecPlusieursSites();
    if (!FPlanning)
        PanelTitre->setVisible(genre == GenrePlanning::Professeurs);
    // Rooms have no colour choice: they keep the subjects'.
    const bool couleurs = sites && genre != GenrePlanning::Salles && FPermission != 0;
    // With a permission of 0 or a single site the radios are disabled, but they still show the
    // stored choice.
    LabelCouleurs->setEnabled(couleurs);
    RadioButtonMatieres->setEnabled(couleurs);
    RadioButtonSites->setEnabled(couleurs);
    // Set without notification, so that showing the stored choice does not run
    // RadioButtonCouleurClick and write it back. Subjects are the default, and sites replace them
    // when the table says so.
    RadioButtonMatieres->CocherSansNotification(true);
    RadioButtonSites->CocherSansNotification(false);
    if (genre != GenrePlanning::Salles && ChoixCouleurSites(genre)) {
        RadioButtonSites->CocherSansNotification(true);
        RadioButtonMatieres->CocherSansNotification(false);
    }
    RemplirListe();
    ListGenres->ViderSelection();
    ActualiserFleches();
    // Worked out at each change of kind and kept, so that ConfigurerAffichagePlanning can read it
    // after the window has closed.
    FVoletsARedisposer = FicheAffGrilleZoom() != nullptr && IndiceZoom > 0 && !PlanningAffiche();
    DisposerPanneau();
}

// Must follow any change of rank or kind, or the cells would be drawn from the old order. A tick
// needs only a repaint, since DessinerCellule reads the shown flag from the table each time.
void TFicheChoixAffichagePlanning::RemplirListe()
{
    FLignes = RubriquesDuGenre(GenreChoisi(), BaseAvecPlusieursSites());
    ListGenres->InitialiserLignes(static_cast<int32_t>(FLignes.size()), 0, 0);
    ListGenres->Liste()->viewport()->update();
}

// The list counts selected rows from 1 and FLignes from 0: list row 3 gives 2. A row beyond
// FLignes counts as no selection.
int32_t TFicheChoixAffichagePlanning::LigneSelectionnee() const
{
    if (ListGenres->NombreLignesSelectionnees() < 1)
        return -1;
    const int32_t ligne = static_cast<int32_t>(ListGenres->LigneSelectionnee(1)) - 1;
    return ligne >= 0 && ligne < static_cast<int32_t>(FLignes.size()) ? ligne : -1;
}

// The old selection is cleared first, so a row out of range leaves nothing selected and both
// arrows disabled.
void TFicheChoixAffichagePlanning::SelectionnerLigne(int32_t ligne)
{
    ListGenres->ViderSelection();
    if (ligne >= 0 && ligne < static_cast<int32_t>(FLignes.size()))
        ListGenres->SelectionnerLigne(static_cast<uint32_t>(ligne + 1));
    ActualiserFleches();
    ListGenres->Liste()->viewport()->update();
}

void TFicheChoixAffichagePlanning::ListGenresClick() { ActualiserFleches(); }

// With 5 rows, row 0 disables the up arrow and row 4 the down arrow (4 + 1 is not below 5).
// Without a selection the row is -1 and both are disabled.
void TFicheChoixAffichagePlanning::ActualiserFleches()
{
    const int32_t ligne = LigneSelectionnee();
    BtnUp->setEnabled(ligne > 0);
    BtnDown->setEnabled(ligne >= 0 && ligne + 1 < static_cast<int32_t>(FLignes.size()));
}

void TFicheChoixAffichagePlanning::BasculerLigne(int32_t ligne)
{
    if (ligne < 0 || ligne >= static_cast<int32_t>(FLignes.size()))
        return;
    BasculerRubriqueAffichee(GenreChoisi(), FLignes[static_cast<size_t>(ligne)]);
    ListGenres->Liste()->viewport()->update();
}

void TFicheChoixAffichagePlanning::BtnUpClick()
{
    const int32_t ligne = LigneSelectionnee();
    if (ligne <= 0)
        return;
    // DeplacerRubrique answers the row reached. Selecting it after the refill keeps the selection
    // on the moved rubric, so repeated clicks carry it further up.
    const int32_t atteinte = DeplacerRubrique(GenreChoisi(), ligne, -1, BaseAvecPlusieursSites());
    RemplirListe();
    SelectionnerLigne(atteinte);
}

void TFicheChoixAffichagePlanning::BtnDownClick()
{
    const int32_t ligne = LigneSelectionnee();
    if (ligne < 0 || ligne + 1 >= static_cast<int32_t>(FLignes.size()))
        return;
    const int32_t atteinte = DeplacerRubrique(GenreChoisi(), ligne, 1, BaseAvecPlusieursSites());
    RemplirListe();
    SelectionnerLigne(atteinte);
}

void TFicheChoixAffichagePlanning::CheckBoxDisciplineClick()
{
    // Leaves when the value is already stored, so the database is not marked modified for nothing.
    if (InfosBase().AfficherDiscipline == CheckBoxDiscipline->Checked())
        return;
    InfosBase().AfficherDiscipline = CheckBoxDiscipline->Checked();
    MarquerBaseModifiee();
    if (!FCreation)
        RafraichirGrillesZoom();
}

// Sets or clears one bit and leaves the others: unticking bit 2 in 7 gives 7 & ~2 = 5. The cast is
// needed because the bit operators work on int. The planning's rows follow when Redessiner runs at
// closing.
void TFicheChoixAffichagePlanning::OptionSallesClick(uint8_t bit, bool coche)
{
    OptionsSallesPlanning = static_cast<uint8_t>(coche ? OptionsSallesPlanning | bit : OptionsSallesPlanning & ~bit);
}

// Rooms have no stored colour choice, so nothing is written for them.
void TFicheChoixAffichagePlanning::RadioButtonCouleurClick()
{
    const uint8_t genre = GenreChoisi();
    if (genre != GenrePlanning::Salles)
        FixerChoixCouleurSites(genre, RadioButtonSites->Checked());
}

// Serves one of two displays: the zoom grids if they are shown, else the open planning. A planning
// of rooms is rebuilt because its set of rows may change; for the others redrawing the blocks is
// enough.
void TFicheChoixAffichagePlanning::Redessiner()
{
    if (GrilleZoomAffichee() && IndiceZoom > 0) {
        for (TCustomGrilleZoom* g : GrillesOuvertes()) {
            g->RafraichirTousLesBlocs();
            g->update();
        }
    } else if (TFicheAffPlanning* p = FicheAffPlanning(); p != nullptr && PlanningAffiche()) {
        // The room options change the planning's rows.
        if (!p->ModeChoisi() && p->GenreListe() == fcap::ListeSalles)
            p->ConstruireModeListe(p->GenreListe());
        else if (p->Grille() != nullptr)
            p->Grille()->RafraichirTousLesBlocs();
    }
}

void TFicheChoixAffichagePlanning::BtnFermerClick()
{
    if (FFerme)
        return;
    // Set before done, which hides the window and so brings hideEvent in: without the flag that
    // would call this method a second time.
    FFerme = true;
    Redessiner();
    done(QDialog::Accepted);
}

void TFicheChoixAffichagePlanning::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    // Hiding closes, unless the panel is lent to the planning's configuration window.
    if (!FFerme && isModal() && fcap::FichePretee().get() != this)
        BtnFermerClick();
}

// Turns a rubric over on a left press in the tick column. The event still goes on to the base
// class, so the list handles the press as usual. Presses on the title row are ignored; with one
// fixed row, grid row 3 turns over FLignes[2].
bool TFicheChoixAffichagePlanning::eventFilter(QObject* objet, QEvent* e)
{
    if (ListGenres != nullptr && objet == ListGenres->Liste()->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        TVokStringList* l = ListGenres->Liste();
        const QPoint p = m->position().toPoint();
        const TListCoord c = l->CelluleAuPoint(p.x(), p.y());
        if (m->button() == Qt::LeftButton && c.Y >= l->FixedRows() && c.X >= 0 &&
            ListGenres->NomColonneVisible(c.X + 1) == "1")
            BasculerLigne(c.Y - l->FixedRows());
    }
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

void TFicheChoixAffichagePlanning::DessinerTitre(int32_t colonne, QRect& rect)
{
    QPainter* canvas = ListGenres->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    canvas->save();
    canvas->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(ListGenres->Liste())));
    // Drawing columns count from 0 and NomColonneVisible from 1, hence the + 1. The tick column
    // gets a background but no title.
    if (ListGenres->NomColonneVisible(colonne + 1) == "2") {
        QFont police = canvas->font();
        police.setBold(true);
        canvas->setFont(police);
        canvas->setPen(Qt::black);
        DessinerTexteCellule(*canvas, rect, 2, 0, TexteTraduit("FicChoixAffichagePlanningGenres"),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    canvas->restore();
}

void TFicheChoixAffichagePlanning::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect, uint8_t etat)
{
    QPainter* canvas = ListGenres->Liste()->Canvas();
    const int32_t r = ligne - ListGenres->Liste()->FixedRows();
    if (canvas == nullptr || r < 0 || r >= static_cast<int32_t>(FLignes.size()))
        return;
    const uint8_t rubrique = FLignes[static_cast<size_t>(r)];
    TChoixAffichage* t = TableChoixAffichage();
    XiPositionGuard garde(t);
    // The search must come first: it places the table on the rubric's record, from which Affiche
    // is then read. A rubric that is not found counts as hidden.
    const bool affichee = ChercherChoixParRubrique(GenreChoisi(), rubrique) && t->Affiche != 0;
    canvas->save();
    const QColor fond = QCouleur(TQxSkinListe::CouleurFondListe(ListGenres->Liste()));
    if (ListGenres->NomColonneVisible(colonne + 1) == "1") {
        canvas->fillRect(rect, fond);
        if (affichee) {
            // The image is fetched in another way when no application instance exists. If it can't
            // be loaded, the cell keeps its plain background.
            const QImage coche = TInstanceApplicationTarvesk::Existe()
                                     ? ImageRessource("COCHEVERTE")
                                     : ChargerImageRessource(TClasseGraphique::Png, "COCHEVERTE");
            if (!coche.isNull())
                canvas->drawImage(rect.left() + (rect.width() - 10) / 2, rect.top() + (rect.height() - coche.height()) / 2,
                                  coche);
        }
    } else {
        // A row counts as selected by the drawing state or by the list's own selection. Its text
        // is then white; otherwise black means a shown rubric and gray a hidden one.
        const bool selectionnee = (etat & gdSelected) != 0 || LigneSelectionnee() == r;
        canvas->fillRect(rect, selectionnee ? ListGenres->palette().color(QPalette::Highlight) : fond);
        canvas->setPen(selectionnee ? QColor(Qt::white) : affichee ? QColor(Qt::black) : QColor(Qt::gray));
        std::string nom;
        NomRubrique(rubrique, nom);
        DessinerTexteCellule(*canvas, rect, 2, 0, QString::fromStdString(nom),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    canvas->restore();
}

// Stacks the controls downwards, with y as the top of the next one: the label at 8, the combo at
// 27, the first separator at 55, the list at 111. Hidden optional panels take no height, so this
// must run again whenever one is shown or hidden.
int32_t TFicheChoixAffichagePlanning::DisposerPanneau()
{
    const int32_t largeur = fcap::Largeur, m = fcap::Marge, l = largeur - 2 * m;
    int32_t y = m;
    LabelChoix->setGeometry(m, y, l, 17);
    y += 19;
    ComboChoixRessource->setGeometry(m, y, l, 20);
    y += 28;
    FBevels[0]->setGeometry(0, y, largeur, 1);
    y += 6;
    LabelCours->setGeometry(m, y, l, 17);
    y += 18;
    LabelCours2->setGeometry(m, y, l, 30);
    y += 32;
    const int32_t hauteurListe = ListGenres->HauteurNecessaire();
    ListGenres->setGeometry(m, y, std::min(l, ListGenres->LargeurNecessaire() + 24), hauteurListe);
    y += hauteurListe + 8;
    FBevels[1]->setGeometry(0, y, largeur, 1);
    y += 6;
    // isHidden is used rather than isVisible because the constructor lays out before the window is
    // shown, when isVisible is still false for every child.
    FBevels[2]->setVisible(!PanelTitre->isHidden());
    if (!PanelTitre->isHidden()) {
        PanelTitre->setGeometry(0, y, largeur, 44);
        LabelTitre->setGeometry(m, 2, l, 17);
        CheckBoxDiscipline->setGeometry(m, 21, l, 19);
        y += 46;
        FBevels[2]->setGeometry(0, y, largeur, 1);
        y += 6;
    }
    PanelChoixCouleurs->setGeometry(0, y, largeur, 44);
    LabelCouleurs->setGeometry(m, 2, l, 17);
    RadioButtonMatieres->setGeometry(m, 21, l / 2, 19);
    RadioButtonSites->setGeometry(m + l / 2, 21, l / 2, 19);
    y += 46;
    FBevels[3]->setVisible(!PanelSalles->isHidden());
    if (!PanelSalles->isHidden()) {
        FBevels[3]->setGeometry(0, y, largeur, 1);
        y += 6;
        PanelSalles->setGeometry(0, y, largeur, 64);
        CBGroupesDeSalles->setGeometry(m, 2, l, 19);
        CBSallesDeGroupes->setGeometry(m, 22, l, 19);
        CBSallesSimples->setGeometry(m, 42, l, 19);
        y += 66;
    }
    PanelGenres->setGeometry(0, 0, largeur, y);
    // A lent panel has another parent, so the form is left alone and the host uses the returned
    // height. Otherwise the form ends 36 below the panel: a gap of 6, the button's 22 and a margin
    // of 8.
    if (PanelGenres->parentWidget() == ZoneClient()) {
        BtnFermer->setGeometry((largeur - 100) / 2, y + 6, 100, 22);
        SetClientHeight(y + 36);
    }
    return y;
}

bool ConfigurerAffichagePlanning(uint8_t permission)
{
    QWidget* owner = QApplication::activeWindow();
    std::unique_ptr<TFicheChoixAffichagePlanning> fiche =
        CreerFicheHabillee<TFicheChoixAffichagePlanning>(owner, permission);
    // Blocks until the window closes. The flag is read afterwards, while the unique_ptr still
    // holds the window.
    fiche->AfficherModal();
    return fiche->VoletsARedisposer();
}

void InscrireFicheChoixAffichagePlanning()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeFenetreGrilleZoom().ChoisirAffichagePlanning = [] { return ConfigurerAffichagePlanning(1); };
    CrochetsConfigurerPlanning& c = CrochetsDeConfigurerPlanning();
    // Lends the panel of a window that is itself not shown. The window has to stay alive in
    // FichePretee for the whole loan, because the panel's click handlers capture it. The answer is
    // the panel's height, for the host to make room.
    c.EmprunterChoixAffichage = [](QWidget* hote) {
        auto& f = fcap::FichePretee();
        f = CreerFicheHabillee<TFicheChoixAffichagePlanning>(nullptr, 1);
        f->PanelGenres->setParent(hote);
        f->PanelGenres->move(0, 0);
        f->PanelGenres->show();
        return f->DisposerPanneau();
    };
    // Ends the loan. The panel goes back under its form first, so that both are destroyed
    // together; left in the host it would outlive the window its handlers point to. The host must
    // therefore still exist when this is called. A second call finds a null pointer and does
    // nothing.
    c.RendreChoixAffichage = [] {
        auto& f = fcap::FichePretee();
        if (!f)
            return;
        f->PanelGenres->setParent(f->ZoneClient());
        f.reset();
    };
}
