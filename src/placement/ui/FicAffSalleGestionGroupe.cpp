/*
 * Runs the page where a planner manages the rooms that make up a room group and sets the order of
 * priorities used to distribute them. Actualiser reads the current selection and builds the model
 * FInfos for it, or shows a prompt when the selection is not a single group. The lists hold no
 * data of their own: their drawing callbacks position the model on a row and read its texts.
 * Buttons, double clicks and drops end in the same few methods, which change the model, rebuild
 * it, refill the tables concerned and then update the buttons. Without a model the editing methods
 * return at once, and in consultation mode rooms and priorities cannot be changed.
 */
#include "placement/ui/FicAffSalleGestionGroupe.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclFanto.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Curseurs.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/DonneesRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Salles.h"
#include "placement/rooms/RepartitionGroupeSalles.h"
#include "placement/rooms/WinAffSalleGestionGroupe.h"
#include "controls/base/ImagesApplication.h"
#include "controls/lists/WinAffichage.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <algorithm>
#include <set>

// Kept outside the class, so the choice to show the unavailable rooms outlives the page and
// applies to the next one created.
bool AfficherSallesIndisponibles = false;

namespace fic_aff_salle_gestion_groupe {

using Modele = TInfosAffichageSalleGestionGroupe;

// A QPointer goes back to null by itself when the page is destroyed, so the accessor below never
// returns a dangling pointer.
QPointer<TFormAffichageVOK> Instance;

// The kind whose selection Actualiser reads through InfosGenre.
constexpr uint8_t GenreAffichageSalles = 6;
constexpr int32_t HauteurLigne = 17;
constexpr int32_t HauteurTitre = 20;
constexpr int32_t HauteurBouton = 23, LargeurBouton = 90, LargeurTransfert = 32;
constexpr int32_t DelaiInfosMs = 600;
// Compared as a Manhattan length with a strict "greater than": a move of (3, 1) gives 4 and is
// still a click, (3, 2) gives 5 and starts a drag.
constexpr int32_t SeuilGlisser = 4;
// Each sum repeats the column widths given to AjouterColonne, plus 22 pixels: 235, 196, 219 and
// 202 in all. A column width changed in the constructor has to be changed here too, or the list no
// longer fits its columns.
constexpr int32_t LargeurSallesTotales = 136 + 30 + 47 + 22, LargeurSallesDuGroupe = 174 + 22,
                  LargeurIndispos = 90 + 30 + 47 + 30 + 22, LargeurPriorite = 180 + 22;

TQxSkinPanel* PanelNu(QWidget* parent)
{
    auto* p = new TQxSkinPanel(parent);
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

void Informer(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

} // namespace fic_aff_salle_gestion_groupe
namespace fasg = fic_aff_salle_gestion_groupe;

// Null when no page exists, and also when the stored instance is of another class, since
// qobject_cast then fails.
TFicheAffSalleGestionGroupe* FicheAffSalleGestionGroupe()
{
    return qobject_cast<TFicheAffSalleGestionGroupe*>(fasg::Instance.data());
}

// Common setup of the five lists. With no fixed rows or columns, cell row 0 is the first data row,
// which the model calls row 1; the drawing methods rely on this offset.
TQxSkinListe* TFicheAffSalleGestionGroupe::CreerListe(QWidget* parent)
{
    auto* liste = new TQxSkinListe(parent);
    TVokStringList* l = liste->Liste();
    l->SetFixedCols(0);
    l->SetFixedRows(0);
    l->SetDefaultRowHeight(fasg::HauteurLigne);
    l->SetVokOptions(AvecMultiSelec);
    liste->SetScrollBars(TScrollStyle::ssVertical);
    liste->LibelleSelection().SetVisible(false);
    liste->LibelleExtraction().SetVisible(false);
    liste->SurSelection = [this, liste](QObject*) { AFaireSurSelection(liste); };
    liste->OnDblClick = [this, liste](QObject*) { DoubleClic(liste); };
    // Qt delivers the mouse events of a scrolling view to its viewport, so the filter has to sit
    // there and not on the list itself. eventFilter finds the list again by comparing viewports.
    l->viewport()->installEventFilter(this);
    return liste;
}

TFicheAffSalleGestionGroupe::TFicheAffSalleGestionGroupe(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fasg::Instance);
    // The mode is read once and kept; the handlers test this copy instead of asking cadre again.
    FConsultation = cadre::ModeConsultation();

    FPanel = fasg::PanelNu(this);
    FControleHeberge = FPanel;
    // This label and FPanelFenetre take turns: Actualiser shows one and hides the other.
    FLabelDoitSelectionner = new QLabel(TexteTraduit("FicAffSalleGestionGroupeDoitSelectGroupeSalle"), FPanel);
    FLabelDoitSelectionner->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FLabelDoitSelectionner->setWordWrap(true);
    FPanelFenetre = fasg::PanelNu(FPanel);
    FPanelNomGroupe = new TQxSkinPanelTitre(FPanelFenetre);
    FBtnGenerer = new TQxbsSkinButton(FPanelFenetre);
    FBtnGenerer->SetCaption(TexteTraduit("FicAffSalleGestionGroupeRepartir"));
    FBtnGenerer->OnClick = [this](QObject*) { BtnGenererClick(); };
    FCheckBoxCoursExtraits = new TQxSkinCheckBox(FPanelFenetre);
    FCheckBoxCoursExtraits->SetCaption(TexteTraduit("FicAffSalleGestionGroupeCBCoursExtraits"));
    FCheckBoxCoursExtraits->OnClick = [this](QObject*) { CheckBoxCoursExtraitsClick(); };
    FCheckBoxCoursExtraits->setEnabled(!FConsultation);

    // The boxes are sized from the height of this area, so there is nothing to scroll vertically.
    // Only the width can exceed the view, mainly when the unavailable rooms are shown.
    FScrollBox = new QScrollArea(FPanelFenetre);
    FScrollBox->setFrameShape(QFrame::NoFrame);
    FScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FContenu = new QWidget;
    FScrollBox->setWidget(FContenu);
    // With automatic resizing off, the content keeps the size DisposerScroll gives it; without
    // that resize it would not cover its boxes.
    FScrollBox->setWidgetResizable(false);

    FGroupBoxChoix = new TQxSkinGroupBox(FContenu);
    FGroupBoxChoix->SetCaption(TexteTraduit("FicAffSalleGestionGroupeTitreGroupeBox"));

    FPanelDuGroupe = new QWidget(FGroupBoxChoix);
    FLabelSallesDuGroupe = new TQxSkinPanelTitre(FPanelDuGroupe);
    FListeDuGroupe = CreerListe(FPanelDuGroupe);
    FListeDuGroupe->AjouterColonne(
        "1", 174, nullptr, nullptr,
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) { DessinerMembre(ligne, rect); },
        [](TVokStringList*, int32_t, int32_t, TypeToucheDeValidation& t, bool& c) {
            t = TypeToucheDeValidation::tvRetour;
            c = false;
        },
        "");

    // The callback is copied into the button's handler, so passing a temporary lambda is fine. The
    // arrows follow the layout: the group is on the left, so "<<" adds to it and ">>" takes out of
    // it.
    auto bouton = [this](const char* texte, auto clic) {
        auto* b = new TQxbsSkinButton(FGroupBoxChoix);
        b->SetCaption(QString::fromLatin1(texte));
        b->OnClick = [clic](QObject*) { clic(); };
        return b;
    };
    FBtnAjouterTotale = bouton("<<", [this] { BtnAjouterClick(true); });
    FBtnSupprimer = bouton(">>", [this] { BtnSupprimerSalleTotaleClick(); });
    FBtnAjouterPartielle = bouton("<<", [this] { BtnAjouterClick(false); });

    FPanelDisponibles = new TQxSkinPanelTitre(FGroupBoxChoix);
    FPanelDisponibles->SetCaption(QStringLiteral(" ") + TexteTraduit("FicAffSalleGestionSalles"));
    FBtnIndispo = new TQxFlatBoutonImage(FPanelDisponibles);
    FBtnIndispo->OnClick = [this](QObject*) { BtnAffichageSalleIndispoClick(); };
    FCheckBoxSallesExtraites = new TQxSkinCheckBox(FPanelDisponibles);
    FCheckBoxSallesExtraites->SetCaption(TexteTraduit("FicAffSalleGestionGroupeCBSalleExtraite"));
    FCheckBoxSallesExtraites->OnClick = [this](QObject*) { CheckBoxSallesExtraitesClick(); };

    // The column names are more than labels: DessinerSalle chooses what to draw from them, and
    // eventFilter recognises the information picture by the name "4". The unavailable list has a
    // narrower name column, 90 instead of 136, and gains that fourth column.
    auto colonnesSalles = [this](TQxSkinListe* liste, bool indispos) {
        const int32_t largeurNom = indispos ? 90 : 136;
        auto dessin = [this, liste](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
            DessinerSalle(liste, colonne, ligne, rect);
        };
        TRoutineSaisieColonne saisie;
        if (!indispos)
            saisie = [](TVokStringList*, int32_t, int32_t, TypeToucheDeValidation& t, bool& c) {
                t = TypeToucheDeValidation::tvRetour;
                c = false;
            };
        liste->AjouterColonne("1", largeurNom, nullptr, nullptr, dessin, saisie, "");
        liste->AjouterColonne("2", 30, nullptr, nullptr, dessin, saisie, "");
        liste->AjouterColonne("3", 47, nullptr, nullptr, dessin, saisie, "");
        if (indispos)
            liste->AjouterColonne("4", 30, nullptr, nullptr, dessin, nullptr, "");
    };
    FPanelTotales = new QWidget(FGroupBoxChoix);
    FLabelTitreTotales = new QLabel(TexteTraduit("FicAffSalleGestionGroupeSallesTotale"), FPanelTotales);
    FLabelTitreTotales->setToolTip(TexteTraduit("FicAffSalleGestionGroupeTitreSallesTotales"));
    FListeTotales = CreerListe(FPanelTotales);
    colonnesSalles(FListeTotales, false);
    FPanelPartielles = new QWidget(FGroupBoxChoix);
    FLabelTitrePartielle = new QLabel(TexteTraduit("FicAffSalleGestionGroupeSallesPartielle"), FPanelPartielles);
    FLabelTitrePartielle->setToolTip(TexteTraduit("FicAffSalleGestionGroupeTitreSallesPartielles"));
    FListePartielles = CreerListe(FPanelPartielles);
    colonnesSalles(FListePartielles, false);
    FPanelIndispos = new QWidget(FGroupBoxChoix);
    FLabelTitreIndisponibles = new QLabel(TexteTraduit("FicAffSalleGestionGroupeSallesIndispo"), FPanelIndispos);
    FListeIndisponibles = CreerListe(FPanelIndispos);
    colonnesSalles(FListeIndisponibles, true);
    // Without tracking, Qt sends move events only while a button is down, and the cursor would not
    // change when the mouse merely passes over an information picture.
    FListeIndisponibles->Liste()->viewport()->setMouseTracking(true);

    FGroupBoxResterMemeSalle = new TQxSkinGroupBox(FContenu);
    FGroupBoxResterMemeSalle->SetCaption(QStringLiteral(" ") + TexteTraduit("FicAffSalleGestionGroupeGBResterMemeSalle"));
    FComboBoxPriorite = new TQxbsSkinComboBox(FGroupBoxResterMemeSalle);
    FComboBoxPriorite->addItem(TexteTraduit("FicAffSalleGestionGroupeCBPrioriteProfesseur"));
    FComboBoxPriorite->addItem(TexteTraduit("FicAffSalleGestionGroupeCBPrioriteClasse"));
    FComboBoxPriorite->setCurrentIndex(0);
    // The activated signal comes only from a choice by the user, so setting the index in code, as
    // just above, does not run the handler.
    connect(FComboBoxPriorite, &QComboBox::activated, this, [this](int index) { ComboBoxPrioriteSelect(index); });
    FListePriorite = CreerListe(FGroupBoxResterMemeSalle);
    FListePriorite->AjouterColonne(
        "1", 180, nullptr, nullptr,
        [this](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) { DessinerPriorite(ligne, rect); },
        nullptr, "");

    // No layout is asked for here because the constructor ends with its own call to Disposer.
    MettreAJourBoutonIndispo(false);
    // One press on an information picture must give one box at most, so the timer does not repeat.
    FTimerInfos.setSingleShot(true);
    FTimerInfos.setInterval(fasg::DelaiInfosMs);
    connect(&FTimerInfos, &QTimer::timeout, this, [this] { TimerInfosSallesIndisposTimer(); });

    // Stays hidden until Actualiser has found a group to show.
    FPanelFenetre->hide();
    Disposer();
}

TFicheAffSalleGestionGroupe::~TFicheAffSalleGestionGroupe()
{
    // Stops the timer as well, so that it cannot open a box while the page is being taken down.
    FermerInfosSalle();
    // A source still set means that the left button went down on a list and was not released, so a
    // ghost may be on screen. It is reached through Fantome() and not through a field of the page,
    // so it is released explicitly.
    if (FSourceGlisser != nullptr)
        LibererFantome();
}

// Width wanted for each step from 1 to 7, the table being indexed from 0: step 3 gives 505. Other
// values give 0, which the caller takes as "no limit".
int32_t TFicheAffSalleGestionGroupe::TailleNecessaire(int32_t genre)
{
    static constexpr int32_t Tailles[] = {350, 470, 505, 730, 740, 740, 860};
    return genre >= 1 && genre <= 7 ? Tailles[genre - 1] : 0;
}

void TFicheAffSalleGestionGroupe::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // The width is only ever reduced: at step 3 an offer of 600 becomes 505, while 400 stays 400.
    // The height is left as received.
    if (const int32_t t = TailleNecessaire(int32_t(tailles.EtapeLargeur)); t > 0)
        largeur = std::min(largeur, t);
}

void TFicheAffSalleGestionGroupe::Entrer()
{
    auto fleche = [](TQxSkinListe* liste, const char* image, std::function<void()> clic) {
        TQxFlatBoutonImage* b = liste->AjouterBouton(true, -1);
        TQxFlatBoutonImage::ChargerImageBouton(*b, image);
        b->OnClick = [clic = std::move(clic)](QObject*) { clic(); };
        return b;
    };
    // The arrow buttons are created on the first entry only; without this test each entry would
    // add four more to the lists. They are created together, so testing one pointer answers for
    // all four.
    if (FBtnMonterSalle == nullptr) {
        using M = fasg::Modele;
        FBtnMonterSalle = fleche(FListeDuGroupe, "FlecheVersLeHautPourListe", [this] { DeplacerSelectionSalles(M::Monter, 0); });
        FBtnDescendreSalle = fleche(FListeDuGroupe, "FlecheVersLeBasPourListe", [this] { DeplacerSelectionSalles(M::Descendre, 0); });
        FBtnMonterPriorite = fleche(FListePriorite, "FlecheVersLeHautPourListe", [this] { DeplacerSelectionPriorites(M::Monter, 0); });
        FBtnDescendrePriorite = fleche(FListePriorite, "FlecheVersLeBasPourListe", [this] { DeplacerSelectionPriorites(M::Descendre, 0); });
    }
    // The selection may have changed while the page was not shown, so the model is built again on
    // each entry.
    Actualiser(0);
}

void TFicheAffSalleGestionGroupe::Sortir() {}

// Rebuilds the page from the current selection. It can be called at any time: the old model is
// dropped and every list selection is cleared, whether or not the group is still the same.
void TFicheAffSalleGestionGroupe::Actualiser(int32_t)
{
    FermerInfosSalle();
    uint32_t salle = 0;
    const TypeInfosListe& infos = InfosGenre(fasg::GenreAffichageSalles);
    // Exactly one element must be selected; none or several leave salle at 0 and lead to the
    // prompt.
    if (infos.Selection.Nombre == 1) {
        uint32_t r2 = 0;
        uint8_t g1 = 0, g2 = 0;
        // The call may have filled salle even when the element is of another kind, so the number
        // is put back to 0 unless it really belongs to a room.
        if (!infos.Affichage->LocaliserElement(infos.Selection.Elements[0], salle, g1, r2, g2) ||
            g1 != GenreRessource::Salle)
            salle = 0;
    }
    const TypeDomaineHebdomadaire semaines = cadre::SemainesSelectionnees();
    const bool extraits = FCheckBoxCoursExtraits->Checked();
    // The ranks are put in order again only when what is shown changes.
    const bool renumeroter = !FInfos || salle != FInfos->Groupe() || semaines != FInfos->SemainesActives() ||
                             extraits != FInfos->CoursExtraitsSeulement();
    // The old model can go only now, since the comparison above reads its group, weeks and course
    // option. It goes before the selections are cleared, so that a selection callback run
    // meanwhile finds no model and takes its empty path.
    FInfos.reset();
    for (TQxSkinListe* l : {FListeTotales, FListePartielles, FListeIndisponibles, FListeDuGroupe, FListePriorite})
        l->ViderSelection();
    // Prevents a drag from starting until a new selection has been made.
    FSelectionVide = true;
    // A room with a single occurrence is not a group, so it gets the same prompt as no room at
    // all. Zero is tested first, so the occurrences are not asked for room 0.
    if (salle == 0 || NombreDOccurencesSalle(salle) <= 1) {
        FPanelFenetre->hide();
        FLabelDoitSelectionner->show();
        Disposer();
        return;
    }
    // The model starts from the present state of the check boxes and the combo box. That is why
    // their handlers can simply return when there is no model: the choice is picked up here later.
    // Index 0 of the combo box gives priority kind 0 and the other entry gives 2, as in
    // ComboBoxPrioriteSelect.
    FInfos = std::make_unique<fasg::Modele>(salle, renumeroter, FCheckBoxSallesExtraites->Checked(),
                                            uint8_t(FComboBoxPriorite->currentIndex() == 0 ? 0 : 2), extraits, semaines);
    // Counts the models built; the early return above leaves it unchanged.
    ++FGeneration;
    RafraichirListes(fasg::Modele::ToutesLesTables);
    MettreAJourBoutons();
    TitreSallesDuGroupe();
    const std::string titre = Titre().empty() ? NomSalle(salle) : TitreAffichage(NomSalle(salle), 1, "");
    FPanelNomGroupe->SetCaption(QString::fromStdString(
        " " + titre + " " + TraduireCleFormat("FicAffSalleGestionGroupeTitre", {int32_t(FInfos->OccurrencesGroupe())})));
    FLabelDoitSelectionner->hide();
    FPanelFenetre->show();
    Disposer();
}

// ---- Lists

int32_t TFicheAffSalleGestionGroupe::TableDe(const TQxSkinListe* liste) const
{
    // Links a list to the model table it shows; drawing, selection and refilling all depend on
    // this match.
    if (liste == FListeTotales)
        return fasg::Modele::TableSallesLibres;
    if (liste == FListePartielles)
        return fasg::Modele::TableSallesPartielles;
    if (liste == FListeIndisponibles)
        return fasg::Modele::TableSallesIncompatibles;
    if (liste == FListeDuGroupe)
        return fasg::Modele::TableSallesDuGroupe;
    // Any other list is taken for the priority list. Its table changes with the kind chosen in the
    // combo box, so it is asked of the model and must not be kept by callers across a change of
    // kind.
    return FInfos ? FInfos->TablePriorite() : fasg::Modele::TablePrioritesProfesseurs;
}

// The argument is a bit mask in which bit n stands for table n of the model. It only refills and
// repaints: the model must have been rebuilt before, or the old row counts are read.
void TFicheAffSalleGestionGroupe::RafraichirListes(uint32_t drapeaux)
{
    if (!FInfos)
        return;
    using M = fasg::Modele;
    auto remplir = [](TQxSkinListe* liste, uint32_t lignes) {
        liste->InitialiserLignes(int32_t(lignes), 0, 0);
        liste->Liste()->viewport()->update();
    };
    if (drapeaux & (1u << M::TableSallesLibres))
        remplir(FListeTotales, FInfos->NombreLignes(M::TableSallesLibres));
    if (drapeaux & (1u << M::TableSallesPartielles))
        remplir(FListePartielles, FInfos->NombreLignes(M::TableSallesPartielles));
    if (drapeaux & (1u << M::TableSallesIncompatibles))
        remplir(FListeIndisponibles, FInfos->NombreLignes(M::TableSallesIncompatibles));
    // The missing rooms have rows of their own, placed before the members. With 2 missing rooms
    // and 3 members the list has 5 rows, and the members are rows 3 to 5.
    if (drapeaux & (1u << M::TableSallesDuGroupe))
        remplir(FListeDuGroupe, FInfos->NombreMembres() + FInfos->SallesManquantes());
    // TablesPriorites is already a mask, unlike the table numbers above, which have to be shifted.
    // The bit of either priority table refreshes the one list that shows them.
    if (drapeaux & M::TablesPriorites) {
        const uint32_t n = FInfos->NombreLignes(FInfos->TablePriorite());
        // Rows are set up again only if their number or the table shown has changed. After a
        // simple reordering, repainting is enough.
        if (int32_t(n) != FListePriorite->RowCount() || FGenreAffichePriorite != FInfos->TablePriorite())
            remplir(FListePriorite, n);
        FGenreAffichePriorite = FInfos->TablePriorite();
        FListePriorite->Liste()->viewport()->update();
    }
}

// Rows are counted from 1, both as index into the selection and as result. They are sorted, so the
// first one returned is the topmost whatever order the list reports: rows 5 and 2 come back as 2,
// 5.
std::vector<uint32_t> TFicheAffSalleGestionGroupe::LignesSelectionnees(const TQxSkinListe* liste) const
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
        lignes.push_back(liste->LigneSelectionnee(i));
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

// Returns the elements in the order of their rows. Rows for which the model gives 0 are left out,
// so the result can be shorter than the selection, or empty.
std::vector<uint32_t> TFicheAffSalleGestionGroupe::ElementsSelectionnes(const TQxSkinListe* liste) const
{
    std::vector<uint32_t> elements;
    if (!FInfos)
        return elements;
    const int32_t table = TableDe(liste);
    for (uint32_t ligne : LignesSelectionnees(liste))
        if (const uint32_t e = FInfos->Element(table, ligne); e != 0)
            elements.push_back(e);
    return elements;
}

// Selects by element and not by row, because rows have changed places since the selection was
// read. Elements that no longer have a row are skipped. The caller must have checked that FInfos
// exists.
void TFicheAffSalleGestionGroupe::Reselectionner(TQxSkinListe* liste, int32_t table, const std::vector<uint32_t>& elements)
{
    liste->ViderSelection();
    for (uint32_t e : elements)
        if (const uint32_t ligne = FInfos->LigneDe(table, e); ligne != fasg::Modele::AucuneLigne)
            liste->SelectionnerLigne(ligne);
    liste->Liste()->viewport()->update();
}

// Tells whether a move would change anything: some unselected row must lie beyond a selected one
// in the direction of the move. Among 4 rows with 1 and 3 selected, the upward scan meets 3, then
// the unselected 2, and answers true. With 1 and 2 selected nothing unselected follows, so the
// block is already at the top.
bool TFicheAffSalleGestionGroupe::PeutDeplacer(TQxSkinListe* liste, bool monter) const
{
    if (!FInfos || liste->NombreLignesSelectionnees() == 0)
        return false;
    // The rows of missing rooms do not take part: with 2 of them the scan covers rows 3 onwards,
    // so a member in row 3 counts as being at the top.
    const uint32_t premiere = liste == FListePriorite ? 1 : FInfos->SallesManquantes() + 1;
    const uint32_t derniere = uint32_t(liste->RowCount());
    bool selectionVue = false;
    auto examiner = [&](uint32_t ligne) {
        const bool selectionnee = liste->Liste()->LigneEstSelectionnee(ligne);
        if (selectionnee)
            selectionVue = true;
        return !selectionnee && selectionVue;
    };
    if (monter) {
        // The counter is unsigned. As premiere is at least 1, the loop ends when l reaches 0,
        // before a further decrement could wrap around.
        for (uint32_t l = derniere; l >= premiere && l >= 1; --l)
            if (examiner(l))
                return true;
    } else {
        for (uint32_t l = premiere; l <= derniere; ++l)
            if (examiner(l))
                return true;
    }
    return false;
}

// To be called after any change of model, selection or row order, since all the enabled states are
// worked out here from those three.
void TFicheAffSalleGestionGroupe::MettreAJourBoutons()
{
    const bool actif = !FConsultation && FInfos != nullptr;
    const uint32_t occurrences = FInfos ? FInfos->OccurrencesGroupe() : 0;
    // Testing actif first matters: it is false without a model, and the short circuit then keeps
    // FInfos from being dereferenced. A group with missing rooms cannot be distributed.
    FBtnGenerer->setEnabled(actif && FInfos->SallesManquantes() == 0 && occurrences >= 2);
    FBtnSupprimer->setEnabled(actif && FListeDuGroupe->NombreLignesSelectionnees() > 0);
    FBtnAjouterTotale->setEnabled(actif && FListeTotales->NombreLignesSelectionnees() > 0 && occurrences > 1);
    FBtnAjouterPartielle->setEnabled(actif && FListePartielles->NombreLignesSelectionnees() > 0 && occurrences > 1);
    // The arrows do not exist before the first call to Entrer.
    if (FBtnMonterSalle != nullptr) {
        FBtnMonterSalle->setEnabled(actif && PeutDeplacer(FListeDuGroupe, true));
        FBtnDescendreSalle->setEnabled(actif && PeutDeplacer(FListeDuGroupe, false));
        FBtnMonterPriorite->setEnabled(actif && PeutDeplacer(FListePriorite, true));
        FBtnDescendrePriorite->setEnabled(actif && PeutDeplacer(FListePriorite, false));
    }
}

bool TFicheAffSalleGestionGroupe::BoutonActif(const QWidget* bouton) const
{
    // Accepts null, which the arrow buttons are until Entrer creates them. Qt also reports a
    // button as disabled when one of its parents is.
    return bouton != nullptr && bouton->isEnabled();
}

void TFicheAffSalleGestionGroupe::TitreSallesDuGroupe()
{
    if (!FInfos)
        return;
    // Shows the occurrences covered by the members against those of the whole group, so it has to
    // be redone whenever rooms are added, removed or rebuilt.
    std::string titre = " ";
    titre += TraduireCleFormat("FicAffSalleGestionGroupeSallesDuGroupe",
                               {int32_t(FInfos->OccurrencesMembres()), int32_t(FInfos->OccurrencesGroupe())});
    FLabelSallesDuGroupe->SetCaption(QString::fromStdString(titre));
}

// ---- Drawing

void TFicheAffSalleGestionGroupe::DessinerSalle(TQxSkinListe* liste, int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = liste->Liste()->Canvas();
    // AllerALaLigne moves the model to the row, and the Texte methods called below read that
    // current row. Nothing may move the model in between. The list counts rows from 0 and the
    // model from 1, hence the + 1; a row the model does not have is left undrawn.
    const int32_t table = TableDe(liste);
    if (canvas == nullptr || !FInfos || !FInfos->AllerALaLigne(table, uint32_t(ligne + 1)))
        return;
    const TypeNomColonne nom = liste->NomColonneVisible(colonne + 1);
    if (nom == "4") {
        const QImage image = ImageRessource("i+Vert");
        // Placed against the right edge and centred in height: in a cell 17 pixels high, a picture
        // 11 high starts 3 pixels down.
        canvas->drawImage(QPoint(rect.right() - 1 - image.width(), rect.top() + (rect.height() - image.height()) / 2), image);
        return;
    }
    QString texte;
    uint16_t format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    if (nom == "1") {
        // TexteSalle also reports through this argument whether the name is to be bold.
        bool gras = false;
        texte = QString::fromStdString(FInfos->TexteSalle(table, gras));
        QFont police = canvas->font();
        police.setBold(gras);
        canvas->setFont(police);
    } else if (nom == "2") {
        texte = QString::fromStdString(FInfos->TexteCapacite(table));
        // A room without a capacity text gets a dash, so that the cell is not mistaken for one
        // that failed to draw.
        if (texte.isEmpty())
            texte = QStringLiteral(" - ");
        format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    } else {
        texte = QString::fromStdString(FInfos->TexteOccupation(table));
        format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    }
    DessinerTexteCellule(*canvas, rect, 2, 0, texte, format);
}

void TFicheAffSalleGestionGroupe::DessinerMembre(int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListeDuGroupe->Liste()->Canvas();
    if (canvas == nullptr || !FInfos || !FInfos->AllerALaLigne(fasg::Modele::TableSallesDuGroupe, uint32_t(ligne + 1)))
        return;
    QFont police = canvas->font();
    // A missing room has no name to show, so its row carries a red italic reminder that a room is
    // needed.
    if (FInfos->EstLigneManquante()) {
        police.setItalic(true);
        canvas->setFont(police);
        canvas->setPen(QCouleur(clRed));
        DessinerTexteCellule(*canvas, rect, 2, 0, TexteTraduit("FicAffSalleGestionGroupeSalleNecessaire"),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    bool gras = false;
    const QString texte = QString::fromStdString(FInfos->TexteSalleDuGroupe(gras));
    police.setBold(gras);
    canvas->setFont(police);
    DessinerTexteCellule(*canvas, rect, 2, 0, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

void TFicheAffSalleGestionGroupe::DessinerPriorite(int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListePriorite->Liste()->Canvas();
    if (canvas == nullptr || !FInfos || !FInfos->AllerALaLigne(FInfos->TablePriorite(), uint32_t(ligne + 1)))
        return;
    // Outside consultation, unselected rows take the list's own background colour; selected rows
    // keep the brush already set on the canvas.
    if (!FConsultation && !FListePriorite->Liste()->LigneEstSelectionnee(uint32_t(ligne + 1)))
        canvas->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(FListePriorite->Liste())));
    DessinerTexteCellule(*canvas, rect, 2, 0, QString::fromStdString(FInfos->TextePriorite()),
                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
}

// ---- Selection

void TFicheAffSalleGestionGroupe::AFaireSurSelection(TQxSkinListe* liste)
{
    // In consultation a selection is undone as soon as it is made. The method then goes on into
    // its empty case, so no button is enabled and no drag can start.
    if (FConsultation && liste->NombreLignesSelectionnees() > 0) {
        liste->ViderSelection();
        liste->Liste()->viewport()->update();
    }
    auto vide = [this] {
        FTexteFantome.clear();
        FSelectionVide = true;
        MettreAJourBoutons();
    };
    if (liste->NombreLignesSelectionnees() == 0 || !FInfos) {
        vide();
        return;
    }
    // The count was tested just above, so there is a first row to take.
    const uint32_t premiere = LignesSelectionnees(liste).front();
    const uint32_t element = FInfos->Element(TableDe(liste), premiere);
    auto oublier = [](TQxSkinListe* autre) {
        autre->ViderSelection();
        autre->Liste()->viewport()->update();
    };
    std::string texte;
    // The free and partly occupied lists exclude each other, so there is only one source for an
    // addition. Selecting in either does not touch the selection of the group, whereas selecting a
    // member clears both.
    if (liste == FListeTotales || liste == FListePartielles || liste == FListeIndisponibles) {
        texte = NomSalle(element);
        if (liste == FListeTotales)
            oublier(FListePartielles);
        else if (liste == FListePartielles)
            oublier(FListeTotales);
    } else if (liste == FListeDuGroupe) {
        // Missing rooms occupy the first rows, so testing the topmost selected row is enough to
        // detect one. The whole selection is then dropped, members included: with rows 1 and 2
        // missing, selecting 2 to 4 leaves nothing selected.
        FInfos->AllerALaLigne(fasg::Modele::TableSallesDuGroupe, premiere);
        if (FInfos->EstLigneManquante()) {
            oublier(FListeDuGroupe);
            vide();
            return;
        }
        texte = NomSalle(element);
        oublier(FListeTotales);
        oublier(FListePartielles);
    } else {
        FInfos->AllerALaLigne(FInfos->TablePriorite(), premiere);
        texte = FInfos->TextePriorite();
    }
    // The ghost names the first element only; the dots tell that others go with it.
    if (liste->NombreLignesSelectionnees() > 1)
        texte += ", ...";
    FTexteFantome = QString::fromStdString(texte);
    // From here on a mouse move may start a drag, with the text above written on the ghost.
    FSelectionVide = false;
    MettreAJourBoutons();
}

// ---- Changes of the group

void TFicheAffSalleGestionGroupe::ApresChangementSalles(int32_t reconstruction, const std::vector<uint32_t>& salles)
{
    // Common end of an addition or a removal, called once the model has received the change. The
    // rooms are marked first, then the model is rebuilt, and only then are lists, buttons and
    // title read from it. The code passed to Reconstruire is 2 after an addition and 3 after a
    // removal.
    for (uint32_t s : salles)
        MarquerRessourceAMettreAJour(GenreRessource::Salle, s);
    FInfos->Reconstruire(reconstruction);
    RafraichirListes(fasg::Modele::TablesSalles);
    MettreAJourBoutons();
    TitreSallesDuGroupe();
    // The hook is optional. It is called last, when this page's model and lists already agree, so
    // the other displays are not refreshed from a half-made change.
    if (const auto& actualiser = cadre::CrochetsDuCadreTables().ActualiserAffichages)
        actualiser(0);
}

// Adds the selected rooms all together or not at all. The row is the place wanted in the group:
// AucuneLigne from a button or a double click, the row under the mouse from a drop, 0 if that drop
// met no row.
void TFicheAffSalleGestionGroupe::AjouterSelection(TQxSkinListe* liste, uint32_t ligne)
{
    if (!FInfos || FConsultation)
        return;
    std::vector<uint32_t> salles = ElementsSelectionnes(liste);
    // Duplicates are removed before the sum, because a room counted twice could make the addition
    // look too large.
    std::sort(salles.begin(), salles.end());
    salles.erase(std::unique(salles.begin(), salles.end()), salles.end());
    if (salles.empty())
        return;
    uint32_t somme = 0;
    for (uint32_t s : salles)
        somme += NombreDOccurencesSalle(s);
    // The occurrences of the members and the new rooms may reach the total of the group but not
    // exceed it. For a group of 5 with 3 covered, adding 2 is accepted and adding 3 is refused.
    // Comparing with a sum avoids an unsigned subtraction that could wrap.
    if (FInfos->OccurrencesGroupe() < FInfos->OccurrencesMembres() + somme) {
        fasg::Informer(TraduireCle("FicAffSalleGestionGroupeAjoutImpossible"));
        return;
    }
    if (FInfos->OccurrencesGroupe() == 1) {
        fasg::Informer(TraduireCle("FicAffSalleGestionGroupeAjoutImpossibleSallePasGroupe"));
        return;
    }
    FInfos->AjouterSalles(salles, ligne);
    // The rows are about to stand for other rooms, so the old selection must not survive the
    // rebuild.
    liste->ViderSelection();
    ApresChangementSalles(2, salles);
}

void TFicheAffSalleGestionGroupe::RetirerSelection()
{
    if (!FInfos || FConsultation)
        return;
    // Missing-room rows give the placeholder room, which is no member.
    const std::vector<uint32_t> salles = ElementsSelectionnes(FListeDuGroupe);
    FInfos->RetirerSalles(salles);
    // Cleared after the rooms were read from it and before the list is refilled, when the same row
    // numbers would name other members.
    FListeDuGroupe->ViderSelection();
    ApresChangementSalles(3, salles);
}

void TFicheAffSalleGestionGroupe::BtnAjouterClick(bool salleTotale)
{
    // No place is asked for in the group: AucuneLigne leaves that to the model.
    AjouterSelection(salleTotale ? FListeTotales : FListePartielles, fasg::Modele::AucuneLigne);
}

void TFicheAffSalleGestionGroupe::BtnSupprimerSalleTotaleClick()
{
    RetirerSelection();
}

// A shortcut for the transfer buttons. On the unavailable rooms and on the priorities a double
// click does nothing.
void TFicheAffSalleGestionGroupe::DoubleClic(TQxSkinListe* liste)
{
    if (FConsultation || !FInfos || liste->NombreLignesSelectionnees() == 0)
        return;
    if (liste == FListeDuGroupe)
        RetirerSelection();
    else if (liste == FListeTotales || liste == FListePartielles)
        AjouterSelection(liste, fasg::Modele::AucuneLigne);
}

// Reorders the members. The row counts only for a drop with DeposerALaLigne; the arrow buttons
// pass 0.
void TFicheAffSalleGestionGroupe::DeplacerSelectionSalles(int32_t mode, uint32_t ligne)
{
    if (!FInfos || FConsultation)
        return;
    const std::vector<uint32_t> salles = ElementsSelectionnes(FListeDuGroupe);
    std::vector<uint32_t> membres;
    // Keeps only the rooms whose row comes after the missing ones: with 2 missing, row 3 is kept
    // and row 2 is not.
    for (uint32_t s : salles)
        if (FInfos->LigneDe(fasg::Modele::TableSallesDuGroupe, s) > FInfos->SallesManquantes())
            membres.push_back(s);
    if (membres.empty())
        return;
    FInfos->DeplacerSalles(mode, membres, ligne);
    // No room enters or leaves the group, so only its own table is rebuilt and shown again,
    // without going through ApresChangementSalles.
    FInfos->Reconstruire(4);
    RafraichirListes(1u << fasg::Modele::TableSallesDuGroupe);
    // The moved rooms are selected again in their new rows, so the same arrow can be pressed
    // several times in a row. The buttons come after, as they depend on this selection.
    Reselectionner(FListeDuGroupe, fasg::Modele::TableSallesDuGroupe, membres);
    MettreAJourBoutons();
}

// Same sequence as for the rooms, on whichever priority table is displayed. It has no missing
// rows, so no filter is needed.
void TFicheAffSalleGestionGroupe::DeplacerSelectionPriorites(int32_t mode, uint32_t ligne)
{
    if (!FInfos || FConsultation)
        return;
    const std::vector<uint32_t> ressources = ElementsSelectionnes(FListePriorite);
    if (ressources.empty())
        return;
    FInfos->DeplacerPriorites(mode, ressources, ligne);
    FInfos->Reconstruire(5);
    RafraichirListes(1u << FInfos->TablePriorite());
    Reselectionner(FListePriorite, FInfos->TablePriorite(), ressources);
    MettreAJourBoutons();
}

void TFicheAffSalleGestionGroupe::CheckBoxSallesExtraitesClick()
{
    if (!FInfos)
        return;
    FInfos->FixerSallesExtraitesSeulement(FCheckBoxSallesExtraites->Checked());
    FInfos->Reconstruire(1);
    // The mask 7 sets bits 0, 1 and 2 and so refills the tables with those numbers. It would have
    // to follow any renumbering of the tables in the model.
    RafraichirListes(7);
    TitreSallesDuGroupe();
}

void TFicheAffSalleGestionGroupe::CheckBoxCoursExtraitsClick()
{
    if (!FInfos)
        return;
    // The model keeps the new option, so a later Actualiser sees no difference and does not put
    // the ranks in order again for it. The priorities are loaded under that option before the
    // rebuild, and the lists are read last.
    FInfos->FixerCoursExtraitsSeulement(FCheckBoxCoursExtraits->Checked());
    FInfos->ChargerPriorites();
    FInfos->Reconstruire(6);
    RafraichirListes(fasg::Modele::TablesPriorites | (1u << fasg::Modele::TableSallesDuGroupe));
    TitreSallesDuGroupe();
    MettreAJourBoutons();
}

void TFicheAffSalleGestionGroupe::ComboBoxPrioriteSelect(int32_t index)
{
    if (!FInfos)
        return;
    // The kind is changed first because TablePriorite() depends on it. The selection is then
    // cleared, since the same rows now show other elements.
    FInfos->FixerGenrePriorite(index == 0 ? 0 : 2);
    FListePriorite->ViderSelection();
    RafraichirListes(1u << FInfos->TablePriorite());
    MettreAJourBoutons();
}

void TFicheAffSalleGestionGroupe::BtnAffichageSalleIndispoClick()
{
    AfficherSallesIndisponibles = !AfficherSallesIndisponibles;
    MettreAJourBoutonIndispo(true);
}

// Picture and hint describe what the next click will do, not the present state: while the rooms
// are shown, the button offers to hide them.
void TFicheAffSalleGestionGroupe::MettreAJourBoutonIndispo(bool disposer)
{
    TQxFlatBoutonImage::ChargerImageBouton(*FBtnIndispo, AfficherSallesIndisponibles ? "BtnListeSupCacher" : "BtnListeSupAfficher");
    FBtnIndispo->setToolTip(TexteTraduit(AfficherSallesIndisponibles ? "FicAffSalleGestionGroupeMasquerIndispo"
                                                                   : "FicAffSalleGestionGroupeAfficherIndispo"));
    if (disposer)
        Disposer();
}

// ---- The distribution

void TFicheAffSalleGestionGroupe::BtnGenererClick()
{
    if (!FInfos || FConsultation)
        return;
    // The distribution works from the model, with the priorities in the order shown on the page.
    // If it was not applied nothing is read again; if it was, Actualiser finds the same group,
    // weeks and option, and so leaves the ranks as they are.
    const TRapportRepartition rapport =
        RepartirGroupeDeSalles(FInfos->Groupe(), FInfos->CoursExtraitsSeulement(), FInfos->GenrePriorite(),
                               FInfos->ListePriorites(), FInfos->SemainesActives());
    // The rooms of the courses changed: the lists read them again.
    if (rapport.Appliquee)
        Actualiser(0);
}

// ---- Drag and drop

TQxSkinListe* TFicheAffSalleGestionGroupe::ListeAuPoint(const QPoint& pointEcran) const
{
    // The point is in screen coordinates, because during a drag the mouse is often outside the
    // list that receives its events. Visibility is tested since the unavailable list keeps a
    // geometry while its panel is hidden.
    for (TQxSkinListe* l : {FListeTotales, FListePartielles, FListeIndisponibles, FListeDuGroupe, FListePriorite}) {
        QWidget* v = l->Liste()->viewport();
        if (v->isVisible() && v->rect().contains(v->mapFromGlobal(pointEcran)))
            return l;
    }
    return nullptr;
}

// Gives the row counted from 1, or 0 when the point is on no row, for instance below the last one.
// With no fixed rows, cell row 2 gives 3.
uint32_t TFicheAffSalleGestionGroupe::LigneAuPoint(TQxSkinListe* liste, const QPoint& pointEcran) const
{
    TVokStringList* l = liste->Liste();
    const QPoint p = l->viewport()->mapFromGlobal(pointEcran);
    const TListCoord c = l->CelluleAuPoint(p.x(), p.y());
    const int32_t ligne = c.Y - l->FixedRows() + 1;
    return c.Y >= l->FixedRows() && ligne >= 1 && ligne <= l->RowCount() - l->FixedRows() ? uint32_t(ligne) : 0;
}

// Available rooms may go to the group, members back to either available list, and members and
// priorities may be reordered within their own list. A null target matches none of these cases,
// which GlisserAu relies on when the mouse is over no list.
bool TFicheAffSalleGestionGroupe::DeposerPermis(TQxSkinListe* source, TQxSkinListe* cible) const
{
    const bool salles = source == FListeTotales || source == FListePartielles;
    return (salles && cible == FListeDuGroupe) ||
           (source == FListeDuGroupe && (cible == FListeTotales || cible == FListePartielles)) ||
           (source == FListePriorite && cible == FListePriorite) || (source == FListeDuGroupe && cible == FListeDuGroupe);
}

void TFicheAffSalleGestionGroupe::GlisserAu(TQxSkinListe* source, const QPoint& pointEcran)
{
    TFantome* f = Fantome();
    // Created on the first move of the drag. Text and font are set once, while colour and position
    // follow each move.
    if (f == nullptr) {
        f = CreerFantomeSelection(source->Liste());
        f->SetTexte(FTexteFantome);
        QFont police(QStringLiteral("Arial"), 7);
        police.setBold(true);
        f->SetPolice(police);
        f->AjusterTaille();
    }
    // Lime announces a drop that DeposerAu would accept, red one it would ignore; both ask
    // DeposerPermis, so they agree.
    f->SetCouleur(DeposerPermis(source, ListeAuPoint(pointEcran)) ? clLime : clRed);
    f->move(pointEcran + QPoint(2, 2));
    f->show();
    f->raise();
}

void TFicheAffSalleGestionGroupe::DeposerAu(TQxSkinListe* source, const QPoint& pointEcran)
{
    // The ghost goes first, so it disappears however the drop ends, even when it is refused.
    LibererFantome();
    TQxSkinListe* cible = ListeAuPoint(pointEcran);
    if (FConsultation || !FInfos || cible == nullptr || !DeposerPermis(source, cible))
        return;
    const uint32_t ligne = LigneAuPoint(cible, pointEcran);
    // The order of these tests matters: the first two settle the drops from one list to another,
    // so what remains is a reordering within the priorities or within the group.
    if (cible == FListeDuGroupe && source != FListeDuGroupe)
        AjouterSelection(source, ligne);
    else if (source == FListeDuGroupe && cible != FListeDuGroupe)
        RetirerSelection();
    else if (source == FListePriorite)
        DeplacerSelectionPriorites(fasg::Modele::DeposerALaLigne,
                                   ligne != 0 ? ligne : uint32_t(FListePriorite->RowCount()) + 1);
    else
        DeplacerSelectionSalles(fasg::Modele::DeposerALaLigne, ligne);
}

// ---- The reasons of an unavailable room

QWidget* TFicheAffSalleGestionGroupe::BoiteInfosSalle() const
{
    return FBoiteInfosSalle.data();
}

void TFicheAffSalleGestionGroupe::FermerInfosSalle()
{
    // A box that is still waiting for its delay is cancelled too, not just one already open.
    FTimerInfos.stop();
    if (FBoiteInfosSalle) {
        FBoiteInfosSalle->close();
        // The pointer is read again after close(): if closing destroyed the box, it is now null
        // and deleting it does nothing. Deletion also resets the QPointer, so the method can be
        // called repeatedly.
        delete FBoiteInfosSalle.data();
    }
}

void TFicheAffSalleGestionGroupe::TimerInfosSallesIndisposTimer()
{
    FermerInfosSalle();
    // The model may have been dropped or rebuilt since the press, so both it and the row are
    // checked again. The name and the reasons read below are those of the row set here.
    if (!FInfos || !FInfos->AllerALaLigne(fasg::Modele::TableSallesIncompatibles, FLigneSalleIndispo))
        return;
    bool gras = false;
    const std::string salle = FInfos->TexteSalle(fasg::Modele::TableSallesIncompatibles, gras);
    auto* boite = new TQxSkinBoiteDeDialogueNCheckBox(this, {});
    // The box must not take the focus, since the user is still holding the button down on the
    // list.
    boite->setAttribute(Qt::WA_ShowWithoutActivating);
    boite->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    boite->SetTitreMessage(QString::fromStdString(TraduireCleFormat("FicAffSalleGestionGroupeSalleIndispo", {salle})));
    boite->SetMessage(QString::fromStdString(FInfos->TexteRaisons()));
    // A pop-up, not a dialog: from 50 pixels high for a short reason up to 320, past which its text scrolls.
    boite->SetHauteurMin(50);
    boite->SetHauteurMax(320);
    boite->adjustSize();
    const QPoint souris = QCursor::pos();
    // The right edge is put at the mouse, so the box opens to its left: 200 pixels wide with the
    // mouse at 900, it starts at 700. The size has to be final by then.
    boite->move(souris.x() - boite->width(), souris.y());
    FBoiteInfosSalle = boite;
    boite->show();
}

// ---- Events

bool TFicheAffSalleGestionGroupe::eventFilter(QObject* objet, QEvent* e)
{
    TQxSkinListe* liste = nullptr;
    for (TQxSkinListe* l : {FListeTotales, FListePartielles, FListeIndisponibles, FListeDuGroupe, FListePriorite})
        if (objet == l->Liste()->viewport())
            liste = l;
    // Events of other objects are left to the base class.
    if (liste == nullptr)
        return TFormAffichageVOK::eventFilter(objet, e);
    TVokStringList* l = liste->Liste();
    // Returns the cell under a point and whether that cell holds an information picture. The
    // column is recognised by its visible name, so the header and empty space below the last row
    // are excluded.
    auto celluleInfo = [&](const QPoint& p) {
        const TListCoord c = l->CelluleAuPoint(p.x(), p.y());
        const bool info = c.Y >= l->FixedRows() && c.X >= 0 && c.Y < l->RowCount() && liste->NomColonneVisible(c.X + 1) == "4";
        return std::make_pair(info, QPoint(c.X, c.Y));
    };
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        if (liste == FListeIndisponibles) {
            // Any new press forgets the previous row; only a left press on a picture sets one
            // again.
            FLigneSalleIndispo = 0;
            const auto [info, cellule] = celluleInfo(p);
            if (m->button() == Qt::LeftButton && info) {
                FCelluleSouris = cellule;
                FPointInfos = m->globalPosition().toPoint();
                FLigneSalleIndispo = uint32_t(cellule.y() - l->FixedRows() + 1);
                // The box needs a press that is held: releasing the button, leaving the list or
                // moving to another cell calls FermerInfosSalle, which stops this timer. The same
                // three events close the box once it is open.
                FTimerInfos.start();
            }
        }
        // Only a possible drag is noted. The event still reaches the list, which selects the row,
        // and the move events decide later whether it was a click. Unavailable rooms cannot be
        // dragged.
        if (m->button() == Qt::LeftButton && liste != FListeIndisponibles) {
            FSourceGlisser = liste;
            FDepartGlisser = m->globalPosition().toPoint();
            FGlisse = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (liste == FListeIndisponibles) {
            const auto [info, cellule] = celluleInfo(m->position().toPoint());
            // The program's pointing cursor over the information picture.
            const QCursor* pointage = CurseurProgramme(24);
            // An empty QCursor is the ordinary arrow; Qt's hand serves when the program's cursor
            // cannot be obtained.
            l->viewport()->setCursor(!info ? QCursor() : pointage ? *pointage : QCursor(Qt::PointingHandCursor));
            // Compared with the cell pressed, so small movements within it do not close the box.
            if (cellule != FCelluleSouris)
                FermerInfosSalle();
        }
        if (FSourceGlisser == liste && (m->buttons() & Qt::LeftButton) != 0) {
            const QPoint ici = m->globalPosition().toPoint();
            // Once started, the drag goes on even if the mouse returns to its starting point. With
            // an empty selection there is nothing to carry, as on a missing room or in
            // consultation.
            if (!FGlisse && (ici - FDepartGlisser).manhattanLength() > fasg::SeuilGlisser && !FSelectionVide)
                FGlisse = true;
            if (FGlisse) {
                GlisserAu(liste, ici);
                return true; // the list does not stretch its selection meanwhile
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (liste == FListeIndisponibles)
            FermerInfosSalle();
        if (FSourceGlisser == liste && m->button() == Qt::LeftButton) {
            // The drag state is cleared before the drop is handled. The drop can show a message
            // and refill lists, and a mouse event arriving meanwhile must not find the drag still
            // under way.
            const bool glisse = FGlisse;
            FSourceGlisser = nullptr;
            FGlisse = false;
            if (glisse) {
                DeposerAu(liste, m->globalPosition().toPoint());
                return true;
            }
        }
        break;
    }
    case QEvent::Leave:
        if (liste == FListeIndisponibles) {
            FermerInfosSalle();
            l->viewport()->unsetCursor();
        }
        break;
    case QEvent::Enter:
        // Entering straight over an information picture shows the pointing cursor at once; the enter
        // can also come after the first move, so it must not undo that move's cursor.
        if (liste == FListeIndisponibles) {
            const auto [info, cellule] = celluleInfo(static_cast<QEnterEvent*>(e)->position().toPoint());
            const QCursor* pointage = CurseurProgramme(24);
            l->viewport()->setCursor(!info ? QCursor() : pointage ? *pointage : QCursor(Qt::PointingHandCursor));
        }
        break;
    default: break;
    }
    return TFormAffichageVOK::eventFilter(objet, e);
}

// ---- Layout

void TFicheAffSalleGestionGroupe::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

void TFicheAffSalleGestionGroupe::Disposer()
{
    // The panel can be hosted by another parent, which then decides its size; the page sizes it
    // only while it is its own child.
    if (FPanel->parentWidget() == this)
        FPanel->setGeometry(rect());
    const int32_t w = FPanel->width(), h = FPanel->height();
    FLabelDoitSelectionner->setGeometry(5, h / 2, std::max(w - 10, 0), h / 2);
    FPanelFenetre->setGeometry(0, 0, w, h);
    FPanelNomGroupe->setGeometry(0, 0, w, fasg::HauteurTitre);
    DisposerScroll();
}

void TFicheAffSalleGestionGroupe::DisposerScroll()
{
    const int32_t w = FPanelFenetre->width(), h = FPanelFenetre->height();
    // Amounts to h - 61, with a floor of 120: a page 600 high gives 539, and the boxes below get
    // 519.
    const int32_t hauteurScroll = std::max(h - fasg::HauteurTitre - fasg::HauteurBouton - 48 + 30, 120);
    FScrollBox->setGeometry(5, fasg::HauteurTitre, std::max(w - 10, 0), hauteurScroll);
    const int32_t hauteurBoites = hauteurScroll - 20;

    // The choice box: members, transfer buttons, then the free and partly occupied rooms (and the
    // unavailable ones beside them when shown).
    const int32_t xMembres = 8, largeurMembres = fasg::LargeurSallesDuGroupe;
    // Worked from left to right: the buttons start at 8 + 196 + 6 = 210 and the available rooms at
    // 248. The choice box is then 491 wide, or 720 with the unavailable rooms.
    const int32_t xBoutons = xMembres + largeurMembres + 6;
    const int32_t xDispo = xBoutons + fasg::LargeurTransfert + 6;
    const int32_t largeurDispo = fasg::LargeurSallesTotales;
    const bool indispos = AfficherSallesIndisponibles;
    const int32_t largeurIndispos = indispos ? fasg::LargeurIndispos + 10 : 0;
    const int32_t largeurChoix = xDispo + largeurDispo + largeurIndispos + 8;
    FGroupBoxChoix->setGeometry(0, 8, largeurChoix, hauteurBoites);
    const int32_t haut = 22, bas = hauteurBoites - 8;
    FPanelDuGroupe->setGeometry(xMembres, haut, largeurMembres, bas - haut);
    FLabelSallesDuGroupe->setGeometry(0, 0, largeurMembres, fasg::HauteurTitre);
    FListeDuGroupe->setGeometry(0, fasg::HauteurTitre, largeurMembres, bas - haut - fasg::HauteurTitre);
    FPanelDisponibles->setGeometry(xDispo, haut, largeurDispo + largeurIndispos, fasg::HauteurTitre);
    // These positions are relative to the title panel and counted from its right edge, so both
    // controls shift when it widens. At 235 wide the button is at 213 and the check box runs from
    // 63 to 209.
    FBtnIndispo->setGeometry(largeurDispo + largeurIndispos - 22, 2, 18, 16);
    FCheckBoxSallesExtraites->setGeometry(largeurDispo + largeurIndispos - 22 - 150, 2, 146, 16);
    const int32_t yListes = haut + fasg::HauteurTitre + 2;
    // The two lists share the height left after a gap of 4. For a page 600 high, bas is 511 and
    // yListes 44, so each gets 463 / 2 = 231.
    const int32_t moitie = (bas - yListes - 4) / 2;
    auto panneau = [](QWidget* p, QLabel* titre, TQxSkinListe* liste, int32_t x, int32_t y, int32_t l, int32_t hauteur) {
        p->setGeometry(x, y, l, hauteur);
        titre->setGeometry(0, 0, l, 16);
        liste->setGeometry(0, 16, l, std::max(hauteur - 16, 0));
    };
    panneau(FPanelTotales, FLabelTitreTotales, FListeTotales, xDispo, yListes, largeurDispo, moitie);
    panneau(FPanelPartielles, FLabelTitrePartielle, FListePartielles, xDispo, yListes + moitie + 4, largeurDispo, moitie);
    // Hiding the panel also takes its list out of the search made by ListeAuPoint.
    FPanelIndispos->setVisible(indispos);
    // The height 2 * moitie + 4 makes this panel end level with the two stacked beside it.
    if (indispos)
        panneau(FPanelIndispos, FLabelTitreIndisponibles, FListeIndisponibles, xDispo + largeurDispo + 10, yListes,
                fasg::LargeurIndispos, 2 * moitie + 4);
    // The add buttons face the bottom of the free list and the top of the partial one.
    const int32_t yTotale = yListes + moitie - fasg::HauteurBouton;
    const int32_t yPartielle = yListes + moitie + 4 + 16;
    FBtnAjouterTotale->setGeometry(xBoutons, yTotale, fasg::LargeurTransfert, fasg::HauteurBouton);
    FBtnAjouterPartielle->setGeometry(xBoutons, yPartielle, fasg::LargeurTransfert, fasg::HauteurBouton);
    FBtnSupprimer->setGeometry(xBoutons, (yTotale + yPartielle) / 2 - 2 - fasg::HauteurBouton / 2 + fasg::HauteurBouton / 2,
                               fasg::LargeurTransfert, fasg::HauteurBouton);
    // The add buttons start 43 pixels apart (23 + 4 + 16), so the midpoint falls 19 pixels below
    // the top of the upper one, which is 23 high. They overlap, and the button is placed above
    // both: with yTotale at 252 it goes to 225.
    if (FBtnSupprimer->geometry().intersects(FBtnAjouterTotale->geometry()) ||
        FBtnSupprimer->geometry().intersects(FBtnAjouterPartielle->geometry()))
        FBtnSupprimer->move(xBoutons, yTotale - fasg::HauteurBouton - 4);

    const int32_t xPriorite = largeurChoix + 5;
    FGroupBoxResterMemeSalle->setGeometry(xPriorite, 8, fasg::LargeurPriorite + 16, hauteurBoites);
    FComboBoxPriorite->setGeometry(8, haut, fasg::LargeurPriorite, 21);
    FListePriorite->setGeometry(8, haut + 25, fasg::LargeurPriorite, bas - haut - 25);
    // The content must be resized by hand, and this width decides whether the area scrolls
    // sideways: 716 normally, 945 with the unavailable rooms.
    FContenu->resize(xPriorite + fasg::LargeurPriorite + 16 + 2, hauteurBoites + 10);

    // The button under the scroll box, in line with the second box unless it would pass the right edge.
    const int32_t yBouton = FScrollBox->geometry().bottom() + 1 + 4;
    int32_t xBouton = 5 + xPriorite;
    // Normally the button starts at 5 + 496 = 501. On a page 505 wide it would end at 591, past
    // 500, so it is moved back to 410; on a very narrow page it stops at 5.
    if (xBouton + fasg::LargeurBouton > w - 5)
        xBouton = std::max(w - 5 - fasg::LargeurBouton, 5);
    FBtnGenerer->setGeometry(xBouton, yBouton, fasg::LargeurBouton, fasg::HauteurBouton);
    // The check box takes the space to the left of the button and ends 10 pixels before it: with
    // the button at 410, it is 395 wide and ends at 400.
    FCheckBoxCoursExtraits->setGeometry(5, yBouton + (fasg::HauteurBouton - 16) / 2, std::max(xBouton - 15, 0), 16);
}
