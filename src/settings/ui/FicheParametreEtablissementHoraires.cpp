/*
 * Builds and runs a settings page where the start and end times of the day's places and the labels
 * of its sequences are edited, with one set of rows for the screen and one for printing. Times and
 * labels are common to both sets, while the visibility flags are separate. An edit goes to the
 * shared base record first, then the boxes, ticks and preview are read back from it. Refreshes
 * made by the program raise a shared flag that the click handlers test before acting. A box that
 * gains the focus opens its entry, and a validated entry sends the focus to the next box, so a
 * column can be typed in one run. ConstruireControles has to run before the rest has anything to
 * work on.
 */
#include "settings/ui/FicheParametreEtablissementHoraires.h"

#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/FormatSettings.h"
#include "grid/Grille.h"
#include "grid/GrilleZoom.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/GroupesParametres.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <algorithm>
#include <cmath>

// True while the program itself sets the controls. Click handlers that would write to the base
// return at once when they see it, so a refresh is not taken for an edit. It is one value for the
// whole program, not one per page.
bool MiseAJourHorairesEnCours = false;
// Half the height in pixels that one place takes in the print previews; ActualiserApercus
// multiplies it by two and by the places per hour. One place at 24 and two places at 12 both give
// an hour of 48 pixels.
int32_t HauteurLigneHoraires = 24;
// How the last entry ended, left here by SaisirHoraire and SaisirSequence: true means it was
// validated and the next box should open in its turn.
bool SaisieHoraireContinue = false;

namespace horaires_page {

// Added to the Tag of an end box so that one integer carries both the kind and the place: 3 is the
// start of place 3, 10003 its end, and the remainder by 10000 gives 3 back. This holds while a day
// has fewer than 10000 places.
constexpr int32_t DecalageFin = 10000;
constexpr int32_t LargeurGauche = 330;
constexpr int32_t HautPanneaux = 32;

// The page's own flag raised for a while, put back on every path.
class GardeMiseAJour {
public:
    // The earlier value is kept because guards nest: MettreAJourLesObjetsDeLaGrille holds one
    // while it calls MettreAJourCheckBoxHoraire, which makes another. Lowering the flag to false
    // in the inner destructor would expose the rest of the outer refresh.
    GardeMiseAJour() : FAncien(MiseAJourHorairesEnCours) { MiseAJourHorairesEnCours = true; }
    ~GardeMiseAJour() { MiseAJourHorairesEnCours = FAncien; }
    GardeMiseAJour(const GardeMiseAJour&) = delete;
    GardeMiseAJour& operator=(const GardeMiseAJour&) = delete;

private:
    bool FAncien;
};

int32_t PlacesParHeure()
{
    // Never below 1, since callers divide by it and take remainders.
    return std::max(InfosBase().NombrePlacesParHeure, 1);
}

int32_t NombreSequences()
{
    const TypeInfosBase& infos = InfosBase();
    // Zero when the base has no sequence table, so SaisirSequence can compare against it without a
    // test of its own.
    return infos.Sequences != nullptr ? static_cast<int32_t>(infos.Sequences->size()) : 0;
}

// Null for a missing table or an index out of range. The pointer goes straight into the vector, so
// it must not be kept across anything that may resize it; SaisirSequence asks for it again after
// its entry.
TypeSequence* Sequence(int32_t s)
{
    TypeInfosBase& infos = InfosBase();
    if (infos.Sequences == nullptr || s < 0 || s >= static_cast<int32_t>(infos.Sequences->size()))
        return nullptr;
    return &(*infos.Sequences)[static_cast<size_t>(s)];
}

bool DrapeauSequence(const TypeSequence& s, int32_t mode)
{
    return mode == ModeHoraires::Impression ? s.VisibleImpression : s.VisibleGrille;
}

// A time as the boxes show it: "00:00" for an empty one, the hour separator in third place.
QString TexteCase(int32_t genre, int32_t place)
{
    // The replacement is made in this local copy: an empty time stays empty in the base.
    std::string texte = TexteHoraire(genre, place);
    if (texte.empty())
        texte = "00:00";
    return QString::fromStdString(CrochetsDesFenetresParametres().TexteHoraireAvecSeparateur(texte));
}

QLabel* Etiquette(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur)
{
    auto* label = new QLabel(TexteTraduit(cle), parent);
    label->setWordWrap(true);
    // A translated text may wrap, so the height follows the text at this width, with 16 pixels as
    // the least.
    label->setGeometry(x, y, largeur, std::max(16, label->heightForWidth(largeur)));
    return label;
}

TQxSkinCheckBox* Boite(QWidget* parent, int32_t x, int32_t y, const QString& texte = {}, int32_t largeur = 16)
{
    auto* boite = CreerControleLegende<TQxSkinCheckBox>(parent, texte, x, y, largeur, 17);
    // Out of the tab order, which leaves the Tab key to the time and label boxes.
    boite->SetTabStop(false);
    return boite;
}

TQxSkinRadioButton* Radio(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur)
{
    return CreerControleLegende<TQxSkinRadioButton>(parent, TexteTraduit(cle), x, y, largeur, 18);
}

TQxbsSkinButton* Bouton(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur)
{
    return CreerControleLegende<TQxbsSkinButton>(parent, TexteTraduit(cle), x, y, largeur, 23);
}

// The sample courses of the previews' second column.
struct CoursExemple {
    // A translation key, resolved when the preview is painted, whereas Classe is drawn as it
    // stands.
    const char* Matiere;
    const char* Classe;
};
// Read by index alongside the table of rows in TApercuHoraires::paintEvent, whose loop runs over
// exactly four entries: the two tables and the loop limit change together.
constexpr CoursExemple CoursApercu[] = {{"FicEtatAllemandLV1", "3 TECA"},
                                        {"FicEtatAllemandLV1", "3 TECB"},
                                        {"FicEtatMathematiques", "4 TECA"},
                                        {"FicEtatFrancais", "4 TECA"}};

} // namespace horaires_page

using namespace horaires_page;

// ---- the boxes

TCaseHoraire::TCaseHoraire(QWidget* parent) : QWidget(parent)
{
    // The keyboard and the program give it the focus; the mouse through the handlers below.
    setFocusPolicy(Qt::TabFocus);
}

void TCaseHoraire::FixerTexte(const QString& texte)
{
    // Refreshes go over every row after each edit; leaving here on an equal text spares the
    // repaint of the boxes that did not change.
    if (texte == Texte)
        return;
    Texte = texte;
    update();
}

void TCaseHoraire::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(Couleur));
    peintre.setPen(QColor(128, 128, 128));
    // With a one-pixel pen drawRect covers one pixel more than the width and height given, so the
    // right and bottom edges would fall outside the box without the adjustment.
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(TaillePolice);
    police.setBold(Gras);
    peintre.setFont(police);
    peintre.setPen(isEnabled() ? Qt::black : Qt::gray);
    peintre.drawText(rect(), Qt::AlignCenter, Texte);
}

void TCaseHoraire::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (SurEntree)
        // After the focus change is over: the entry runs a loop of its own.
        QTimer::singleShot(0, this, [this] {
            // The focus may have moved on before the timer fires, in which case no entry opens.
            // With the box as the timer's context, the call is dropped if the box is deleted
            // first.
            if (hasFocus() && SurEntree)
                SurEntree(this);
        });
}

// The focus policy does not take clicks, so a press does no more than its handler decides: a time
// box merely notes that an open entry is ended from outside, a sequence box also takes the focus.
void TCaseHoraire::mousePressEvent(QMouseEvent* e)
{
    if (SurEnfoncement)
        SurEnfoncement(this);
    QWidget::mousePressEvent(e);
}

// The entry is not called from here but reached through focusInEvent, the same path as the
// keyboard. In consultation SurEntree is not set and the double click gives no focus.
void TCaseHoraire::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (SurEntree)
        setFocus(Qt::MouseFocusReason);
    QWidget::mouseDoubleClickEvent(e);
}

// ---- the entry grid

TGrilleSaisieHoraires::TGrilleSaisieHoraires(QWidget* parent) : QWidget(parent) {}

void TGrilleSaisieHoraires::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // Colonnes holds the four edges of three bands. The fill goes down to the full height, which
    // includes the margin below the last row, while the rules further down stop at that row.
    for (int32_t c = 0; c < 3; ++c)
        peintre.fillRect(QRect(Colonnes[c], 0, Colonnes[c + 1] - Colonnes[c], height()),
                         QCouleur(c == 1 ? CouleurGrille : CouleurColonnes));
    peintre.setPen(QColor(160, 160, 160));
    // Each rule lies on the last pixel of its row, just above the next one: row l - 1 ends at l *
    // HauteurRangee - 1.
    for (int32_t l = 1; l <= Lignes; ++l)
        peintre.drawLine(0, l * HauteurRangee - 1, Colonnes[3], l * HauteurRangee - 1);
    for (int32_t c = 1; c < 3; ++c)
        peintre.drawLine(Colonnes[c], 0, Colonnes[c], Lignes * HauteurRangee);
}

// ---- the previews

TApercuHoraires::TApercuHoraires(QWidget* parent) : QWidget(parent) {}

void TApercuHoraires::Actualiser(std::vector<std::vector<QString>> lignes, int32_t hauteurRangee)
{
    Lignes = std::move(lignes);
    HauteurRangee = std::max(hauteurRangee, 1);
    // The scroll area resizes its widget only within the widget's own limits, so this fixed height
    // is what makes it scroll. The minimum of 1 covers an empty list, and the extra pixel lies
    // below the last row.
    setFixedHeight(std::max<int32_t>(1, static_cast<int32_t>(Lignes.size()) * HauteurRangee + 1));
    update();
}

void TApercuHoraires::paintEvent(QPaintEvent*)
{
    constexpr int32_t Colonne1 = 80, Colonne2 = 110;
    QPainter peintre(this);
    peintre.fillRect(rect(), Qt::white);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(7);
    peintre.setFont(police);
    const int32_t rangees = static_cast<int32_t>(Lignes.size());
    for (int32_t r = 0; r < rangees; ++r) {
        const int32_t haut = r * HauteurRangee;
        const auto& textes = Lignes[static_cast<size_t>(r)];
        // At least one part, so that a row without texts does not divide by zero. Otherwise the
        // texts share the row evenly: four texts in 48 pixels get 12 each.
        const int32_t n = std::max<int32_t>(1, static_cast<int32_t>(textes.size()));
        const int32_t h = HauteurRangee / n;
        // In the times preview even positions are starts and odd ones are ends, as
        // LignesApercuGrille pushes them. An empty text still takes its part of the row, so a
        // hidden time leaves a gap and the others do not move.
        for (int32_t i = 0; i < static_cast<int32_t>(textes.size()); ++i) {
            const QRect ligne(0, haut + i * h, Colonne1, h);
            if (textes[static_cast<size_t>(i)].isEmpty())
                continue;
            peintre.setPen(Qt::black);
            peintre.drawText(ligne, Qt::AlignCenter, textes[static_cast<size_t>(i)]);
            // A silver rule between an end and the start that follows it.
            if (i % 2 == 1 && i + 1 < static_cast<int32_t>(textes.size()) && !textes[static_cast<size_t>(i + 1)].isEmpty()) {
                peintre.setPen(QColor(192, 192, 192));
                peintre.drawLine(4, ligne.bottom(), Colonne1 - 4, ligne.bottom());
            }
        }
        peintre.setPen(QColor(160, 160, 160));
        peintre.drawLine(0, haut + HauteurRangee - 1, Colonne1 + Colonne2, haut + HauteurRangee - 1);
    }
    peintre.drawLine(Colonne1, 0, Colonne1, rangees * HauteurRangee);
    // The sample courses, as many as the rows hold.
    const int32_t premieres[] = {1, 3, 6, 7};
    for (size_t k = 0; k < 4; ++k) {
        const int32_t premiere = premieres[k];
        if (rangees <= (k == 0 ? 2 : k == 1 ? 2 : k == 2 ? 6 : 7))
            continue;
        // Inset by 6 pixels at the sides and 2 above and below, clear of the rules: with rows of
        // 48 pixels, the block of row 3 starts at 146 and is 44 high.
        const QRect bloc(Colonne1 + 6, premiere * HauteurRangee + 2, Colonne2 - 12, HauteurRangee - 4);
        peintre.fillRect(bloc, QColor(255, 255, 160));
        peintre.setPen(Qt::black);
        peintre.drawRect(bloc.adjusted(0, 0, -1, -1));
        const QString texte = TexteTraduit(CoursApercu[k].Matiere) + QLatin1Char('\n') +
                              QString::fromLatin1(CoursApercu[k].Classe) + QStringLiteral("\n1.000\nH");
        peintre.drawText(bloc.adjusted(2, 1, -2, -1), Qt::AlignHCenter | Qt::AlignTop, texte);
    }
}

// ---- the page

TFicheParametreEtablissementHoraires::TFicheParametreEtablissementHoraires(QWidget* owner) : TQxSkinFrame(owner)
{
    resize(744, 480);
    // The colour is kept in the page as well as given to the grids, because the skin may arrive
    // before the grids exist; ConstruireControles hands the kept value to each grid it creates.
    OnPostInitSkinData = [this](TQxbsSkinData* skin) {
        if (skin == nullptr)
            return;
        CouleurColonnes = skin->SkinJeuxCouleurs().Couleurs[1];
        for (TGrilleSaisieHoraires* grille : GrilleSaisie)
            if (grille != nullptr) {
                grille->CouleurColonnes = CouleurColonnes;
                grille->update();
            }
    };
}

// A deleted widget leaves its parent's list of children, so the grids, destroyed later with the
// page, do not delete these boxes a second time.
TFicheParametreEtablissementHoraires::~TFicheParametreEtablissementHoraires()
{
    LibererLignes(ModeHoraires::Ecran);
    LibererLignes(ModeHoraires::Impression);
}

// The result also serves as the index into the arrays held per mode, such as Lignes.
int32_t TFicheParametreEtablissementHoraires::ModeAffiche() const
{
    return HorairesPourImpression ? ModeHoraires::Impression : ModeHoraires::Ecran;
}

// Builds both modes in full, whichever is shown: panels and grids first, then the rows that live
// in the grids, then the states read from the base, and the layout last.
void TFicheParametreEtablissementHoraires::ConstruireControles()
{
    const bool consultation = ModeConsultation();

    PanelTitre = new TQxSkinPanel(this);
    PanelTitre->setGeometry(0, 0, width(), 28);
    auto* titre = new QLabel(TexteTraduit("FicParametreEtablissementHorairesTitre"), PanelTitre);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    titre->setGeometry(8, 5, 300, 18);
    CmdHorairesAffichees = Radio(PanelTitre, "FicEtatBtnHorairesAffichees", 380, 5, 170);
    CmdHorairesImprimees = Radio(PanelTitre, "FicEtatBtnHorairesImprimees", 560, 5, 170);
    // Both radio buttons share one handler, which reads the resulting state. Should both signal
    // the same switch, the second call finds the mode already right and does nothing.
    CmdHorairesAffichees->OnClick = [this](QObject*) { CmdHorairesAfficheesClick(); };
    CmdHorairesImprimees->OnClick = [this](QObject*) { CmdHorairesAfficheesClick(); };

    const int32_t hauteurPanneau = height() - HautPanneaux;
    for (int32_t mode : {ModeHoraires::Ecran, ModeHoraires::Impression}) {
        QWidget* panneau = new QWidget(this);
        panneau->setGeometry(0, HautPanneaux, width(), hauteurPanneau);
        QWidget* groupe = new TQxSkinPanel(panneau);
        groupe->setGeometry(8, 0, LargeurGauche, 96);
        auto* repartir = Boite(groupe, 8, 50, TexteTraduit("FicParametreEtablissementHorairesRepercuter"), 200);
        // There is one such box in each panel; the one clicked is captured so that the handler
        // reads the right tick and then aligns the other.
        repartir->OnClick = [this, repartir](QObject*) { CheckRepartirClick(repartir); };
        auto* reinitialiser = Bouton(groupe, "WinEtatReinitialiserHoraires", 212, 46, 110);
        reinitialiser->OnClick = [this](QObject*) { ReinitialiserHorairesClick(); };
        Etiquette(groupe, "FicParametreEtablissementHorairesDebut", 8, 76, 100);
        Etiquette(groupe, "FicParametreEtablissementHorairesFin", 118, 76, 100);
        if (mode == ModeHoraires::Ecran) {
            PanelHoraires = panneau;
            VokPanel2 = groupe;
            CheckRepartir = repartir;
            ReinitialiserHoraires = reinitialiser;
            Etiquette(groupe, "FicParametreEtablissementHorairesAfficherDansGrille", 8, 4, 300);
            RadioAfficherHoraires = Radio(groupe, "FicEtatRadioAfficherHoraires", 8, 24, 150);
            RadioAfficherSequences = Radio(groupe, "FicEtatRadioAfficherSequences", 165, 24, 160);
            RadioAfficherHoraires->OnClick = [this](QObject*) { RadioAfficherHorairesClick(); };
            RadioAfficherSequences->OnClick = [this](QObject*) { RadioAfficherHorairesClick(); };
            LabelPreVisualisation = Etiquette(panneau, "FicParametreEtablissementHorairesPreVisu", 350, 0, 380);
            GrilleExemple = new TCustomGrille(panneau);
            GrilleExemple->setGeometry(350, 20, 380, hauteurPanneau - 28);
            GrilleExemple->SetSeparateurTitreLigne(true);
            GrilleExemple->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
                return StyleLigneGrilleHoraire(*GrilleExemple, cellule);
            };
        } else {
            PanelHorairesImprimees = panneau;
            VokPanel8 = groupe;
            CBModifHorairesImprimees = repartir;
            BtnReinitHoraireImp = reinitialiser;
            Etiquette(groupe, "FicEtatHoraires", 8, 4, 300);
            Etiquette(groupe, "FicEtatImprimerSequences", 228, 24, 100);
            Etiquette(panneau, "FicEtatApercu", 350, 0, 380);
            Etiquette(panneau, "FicEtatGrille", 350, 20, 190);
            Etiquette(panneau, "FicEtatSequence", 548, 20, 190);
            for (TApercuHoraires** liste : {&ListeImpression, &ListeSequences}) {
                auto* defilement = new QScrollArea(panneau);
                // Index 0 is the times preview, index 1 the sequences preview.
                DefilementApercus[liste == &ListeImpression ? 0 : 1] = defilement;
                defilement->setGeometry(liste == &ListeImpression ? 350 : 548, 40, 192, hauteurPanneau - 48);
                defilement->setWidgetResizable(true);
                *liste = new TApercuHoraires(nullptr);
                // The scroll area takes ownership of the widget it is given, which is why the
                // preview is created without a parent. The entry grid below follows the same rule.
                defilement->setWidget(*liste);
            }
        }
        auto* defilement = new QScrollArea(panneau);
        defilement->setGeometry(8, 100, LargeurGauche, hauteurPanneau - 108);
        defilement->setFrameShape(QFrame::NoFrame);
        Defilement[static_cast<size_t>(mode)] = defilement;
        auto* grille = new TGrilleSaisieHoraires(nullptr);
        grille->CouleurColonnes = CouleurColonnes;
        GrilleSaisie[static_cast<size_t>(mode)] = grille;
        defilement->setWidget(grille);
        // A child of the grid rather than of the panel, so the bar scrolls with the rows it
        // separates.
        auto* barre = new QWidget(grille);
        // Without this the widget would not paint its own background and the black palette colour
        // would not show.
        barre->setAutoFillBackground(true);
        QPalette noir = barre->palette();
        noir.setColor(QPalette::Window, Qt::black);
        barre->setPalette(noir);
        BarreApresMidi[static_cast<size_t>(mode)] = barre;
    }

    // Creation.
    VokPanel2->hide();
    VokPanel8->hide();
    for (int32_t mode : {ModeHoraires::Ecran, ModeHoraires::Impression}) {
        // The rows come first: the call that follows works on the vector filled here. While the
        // screen rows are being set up the print rows do not exist yet, and
        // MettreAJourCheckBoxHoraire then loops over nothing.
        ConstruireLignes(mode);
        MettreAJourLesObjetsDeLaGrille(mode);
    }
    VokPanel2->show();
    VokPanel8->show();
    {
        // With the flag up RadioAfficherHorairesClick returns at once, so showing the stored
        // choice cannot mark the base as modified.
        GardeMiseAJour garde;
        (InfosBase().AvecSequences ? RadioAfficherSequences : RadioAfficherHoraires)->CocherSansNotification(true);
    }
    // The two buttons that switch between screen and printing are not in this list: both sets can
    // still be looked at in consultation.
    if (consultation)
        for (QWidget* w : std::initializer_list<QWidget*>{CheckRepartir, CBModifHorairesImprimees, RadioAfficherHoraires,
                                                          RadioAfficherSequences, ReinitialiserHoraires, BtnReinitHoraireImp})
            w->setEnabled(false);
    // Set before the panel update below, which may compute the heights of the previews from it.
    HauteurLigneHoraires = InfosBase().NombrePlacesParHeure == 1 ? 24 : 12;
    MettreAJourPanelAffichageHoraire();
    PlacerBarreApresMidi(ModeHoraires::Ecran);
    PlacerBarreApresMidi(ModeHoraires::Impression);
    Disposer();
}

void TFicheParametreEtablissementHoraires::resizeEvent(QResizeEvent* e)
{
    TQxSkinFrame::resizeEvent(e);
    Disposer();
}

void TFicheParametreEtablissementHoraires::Disposer()
{
    // A resize can arrive before ConstruireControles has created the panels.
    if (PanelTitre == nullptr || PanelHoraires == nullptr || PanelHorairesImprimees == nullptr)
        return;
    const int32_t largeur = width();
    // The floor of 160 keeps the inner heights positive once the margins are taken off: the scroll
    // area of the entry grid still gets 56 pixels.
    const int32_t hauteur = std::max(height() - HautPanneaux, 160);
    PanelTitre->setGeometry(0, 0, largeur, 28);
    PanelHoraires->setGeometry(0, HautPanneaux, largeur, hauteur);
    PanelHorairesImprimees->setGeometry(0, HautPanneaux, largeur, hauteur);
    for (QScrollArea* defilement : Defilement)
        if (defilement != nullptr)
            defilement->setGeometry(8, 100, LargeurGauche, hauteur - 104);
    // The width follows the page between 200 and 380 pixels, less the left offset of 350 and a
    // margin of 8: a page of 600 gives 242, one of 744 gives 380.
    if (GrilleExemple != nullptr)
        GrilleExemple->setGeometry(350, 20, std::max(200, std::min(380, largeur - 358)), hauteur - 24);
    for (QScrollArea* defilement : DefilementApercus)
        if (defilement != nullptr)
            defilement->setGeometry(defilement->x(), 40, 192, hauteur - 44);
}

// Called before each rebuild and from the destructor. The two sequence pointers are null on rows
// that do not close an hour, and deleting a null pointer does nothing.
void TFicheParametreEtablissementHoraires::LibererLignes(int32_t mode)
{
    for (TLigneHoraire& ligne : Lignes[static_cast<size_t>(mode)])
        for (QWidget* w : std::initializer_list<QWidget*>{ligne.Separateur, ligne.Debut, ligne.Fin, ligne.AfficherDebut,
                                                          ligne.AfficherFin, ligne.AfficherSequence, ligne.Sequence})
            delete w;
    Lignes[static_cast<size_t>(mode)].clear();
    if (mode == ModeHoraires::Ecran) {
        delete FinJourneeEcran;
        // Reset so that the next call does not delete the same box again.
        FinJourneeEcran = nullptr;
    }
}

// Replaces all the rows of one mode from the counts in the base. The handlers capture the mode and
// the index by value, so they do not depend on the loop or on addresses in the vector.
void TFicheParametreEtablissementHoraires::ConstruireLignes(int32_t mode)
{
    LibererLignes(mode);
    const TypeInfosBase& infos = InfosBase();
    const bool consultation = ModeConsultation();
    const bool impression = mode == ModeHoraires::Impression;
    const int32_t pph = PlacesParHeure();
    NombreLignes = std::max(infos.NombrePlacesParJour, 0);
    const int32_t n = NombreLignes;
    TGrilleSaisieHoraires* grille = GrilleSaisie[static_cast<size_t>(mode)];
    constexpr int32_t h = TGrilleSaisieHoraires::HauteurRangee;
    const int32_t debutApresMidi = static_cast<int32_t>(infos.MiJournee.DebutApresMidi);
    // With HeuresPleines set and an afternoon starting inside an hour, the afternoon sequences
    // slide down by the remainder. With two places per hour and a start at place 9 the shift is 1:
    // sequence 4 is centred over rows 9 and 10 instead of 8 and 9.
    const int32_t decalage = infos.HeuresPleines && debutApresMidi % pph != 0 ? debutApresMidi % pph : 0;
    std::vector<TLigneHoraire>& lignes = Lignes[static_cast<size_t>(mode)];
    lignes.resize(static_cast<size_t>(n));

    const auto entree = [this](TCaseHoraire* c) { EntrerSaisieHoraire(c); };
    const auto enfoncement = [this](TCaseHoraire*) { SortieSiEnSaisie(); };
    for (int32_t f = 0; f < n; ++f) {
        TLigneHoraire& ligne = lignes[static_cast<size_t>(f)];
        const int32_t y = f * h;
        ligne.Separateur = new QWidget(grille);
        ligne.Separateur->setGeometry(4, y, 212, 1);
        ligne.Separateur->setAutoFillBackground(true);
        // Hidden on the first row of each hour; the rule marks only the divisions inside an hour.
        ligne.Separateur->setVisible(f % pph != 0);

        ligne.AfficherDebut = Boite(grille, 70, y + 16);
        ligne.AfficherDebut->OnClick = [this, mode, f](QObject*) { ModifierVisibiliteHeureDebut(mode, f); };
        ligne.AfficherFin = Boite(grille, 180, y + 16);
        ligne.AfficherFin->OnClick = [this, mode, f](QObject*) { ModifierVisibiliteHeureFin(mode, f); };
        // On the screen the end boxes exist but stay hidden, so the methods common to both modes
        // can set them without testing for null.
        if (!impression)
            ligne.AfficherFin->hide();
        // The day's first start cannot be unticked; LignesApercuGrille likewise shows it whatever
        // its flag says.
        if (f == 0)
            ligne.AfficherDebut->setEnabled(false);

        // A sequence is attached to the last row of its hour: with two places per hour, rows 1, 3
        // and 5 carry sequences 0, 1 and 2. A last hour that is not complete gets none.
        if ((f + 1) % pph == 0) {
            const int32_t s = f / pph;
            const int32_t rangee = s * pph + (s >= debutApresMidi / pph ? decalage : 0);
            // The vertical middle of the hour's rows, less half of the box's 22 pixels.
            const int32_t milieu = rangee * h + pph * h / 2 - 11;
            ligne.AfficherSequence = Boite(grille, 228, milieu + 3);
            ligne.AfficherSequence->OnClick = [this, mode, s](QObject*) { ModifierVisibiliteSequence(mode, s); };
            ligne.Sequence = new TCaseHoraire(grille);
            ligne.Sequence->Tag = s;
            ligne.Sequence->setGeometry(250, milieu, 40, 22);
            const TypeSequence* sequence = Sequence(s);
            ligne.Sequence->Texte = sequence != nullptr ? QString::fromStdString(sequence->Libelle) : QString();
            // The afternoon shift can push the last sequence past the grid: with ten rows, two
            // places per hour and a shift of 1, sequence 4 would be centred on the bottom edge. It
            // is then hidden rather than left out, so the row keeps its pointers.
            const bool dehors = milieu + 22 > n * h;
            ligne.AfficherSequence->setVisible(!dehors);
            ligne.Sequence->setVisible(!dehors);
            if (!consultation) {
                ligne.Sequence->SurEntree = [this](TCaseHoraire* c) { SaisirSequence(c); };
                ligne.Sequence->SurEnfoncement = [this](TCaseHoraire* c) {
                    // An entry still open elsewhere is first marked as ended from outside; then
                    // the focus comes here, which opens this box's own entry on a single press.
                    SortieSiEnSaisie();
                    c->setFocus(Qt::MouseFocusReason);
                };
            }
        }

        ligne.Debut = new TCaseHoraire(grille);
        ligne.Debut->Tag = f;
        ligne.Debut->setGeometry(8, y + 13, 56, 22);
        ligne.Debut->Texte = TexteCase(GenreHoraireDebut, f);
        ligne.Fin = new TCaseHoraire(grille);
        ligne.Fin->Tag = f + DecalageFin;
        ligne.Fin->setGeometry(118, y + 13, 56, 22);
        ligne.Fin->Texte = TexteCase(GenreHoraireFin, f);
        ligne.Fin->Couleur = impression ? clWhite : CouleurRGB(225, 225, 225);
        ligne.Fin->TaillePolice = 6;
        // In consultation the boxes get no handlers: they can take the focus but open nothing.
        if (!consultation)
            for (TCaseHoraire* c : {ligne.Debut, ligne.Fin}) {
                c->SurEntree = entree;
                c->SurEnfoncement = enfoncement;
            }
    }
    grille->Lignes = n;
    int32_t hauteur = n * h + 6;
    // The screen rows end with one more box, ticked and disabled, for the end of the day. It is
    // for display only, has no handler, and needs the 20 extra pixels of height.
    if (!impression && n > 0) {
        FinJourneeEcran = Boite(grille, 180, n * h + 4);
        FinJourneeEcran->CocherSansNotification(true);
        FinJourneeEcran->setEnabled(false);
        hauteur += 20;
    }
    grille->setFixedSize(TGrilleSaisieHoraires::Colonnes[3], hauteur);
    AfficherTextesHoraires(mode);
}

void TFicheParametreEtablissementHoraires::PlacerBarreApresMidi(int32_t mode)
{
    QWidget* barre = BarreApresMidi[static_cast<size_t>(mode)];
    if (barre == nullptr)
        return;
    const int32_t place = static_cast<int32_t>(InfosBase().MiJournee.DebutApresMidi);
    // Two pixels high and starting one pixel above the row, so the bar straddles the boundary
    // between morning and afternoon.
    barre->setGeometry(0, place * TGrilleSaisieHoraires::HauteurRangee - 1, TGrilleSaisieHoraires::Colonnes[1], 2);
    // A boundary at 0 or at or beyond the last row has nothing to separate, and the bar is hidden.
    barre->setVisible(place > 0 && place < NombreLignes);
    // The row widgets were created after the bar and would otherwise lie over it.
    barre->raise();
}

// Refreshes the times and their ticks only; the sequences and what is enabled are left to
// MettreAJourLesObjetsDeLaGrille.
void TFicheParametreEtablissementHoraires::AfficherTextesHoraires(int32_t mode)
{
    GardeMiseAJour garde;
    const int32_t indicateur = mode == ModeHoraires::Impression ? IndicateurVisibleImpression : IndicateurVisibleGrille;
    std::vector<TLigneHoraire>& lignes = Lignes[static_cast<size_t>(mode)];
    for (int32_t f = 0; f < static_cast<int32_t>(lignes.size()); ++f) {
        TLigneHoraire& ligne = lignes[static_cast<size_t>(f)];
        ligne.Debut->FixerTexte(TexteCase(GenreHoraireDebut, f));
        ligne.Fin->FixerTexte(TexteCase(GenreHoraireFin, f));
        ligne.AfficherDebut->CocherSansNotification(IndicateurHoraire(GenreHoraireDebut, f, indicateur));
        ligne.AfficherFin->CocherSansNotification(IndicateurHoraire(GenreHoraireFin, f, indicateur));
    }
}

// Brings the rows of one mode in line with the base: ticks, labels, and what may be changed given
// the consultation mode and the choice between times and sequences.
void TFicheParametreEtablissementHoraires::MettreAJourLesObjetsDeLaGrille(int32_t mode)
{
    GardeMiseAJour garde;
    const bool consultation = ModeConsultation();
    const bool sequences = InfosBase().AvecSequences;
    const bool impression = mode == ModeHoraires::Impression;
    const int32_t indicateur = impression ? IndicateurVisibleImpression : IndicateurVisibleGrille;
    std::vector<TLigneHoraire>& lignes = Lignes[static_cast<size_t>(mode)];
    const int32_t n = static_cast<int32_t>(lignes.size());
    // The end of the last place is forced visible in the base, which matches its box being
    // disabled in the loop below.
    if (n > 0)
        FixerIndicateurHoraire(GenreHoraireFin, n - 1, indicateur, -1, true);
    // Counted from 1 while the rows are indexed from 0: i >= 2 leaves out the first start and i <
    // n the last end, the two ticks that cannot be changed.
    for (int32_t i = 1; i <= n; ++i) {
        TLigneHoraire& ligne = lignes[static_cast<size_t>(i - 1)];
        if (ligne.AfficherSequence != nullptr) {
            const TypeSequence* sequence = Sequence(ligne.Sequence->Tag);
            ligne.AfficherSequence->CocherSansNotification(sequence != nullptr && DrapeauSequence(*sequence, mode));
            ligne.Sequence->FixerTexte(sequence != nullptr ? QString::fromStdString(sequence->Libelle) : QString());
            // For printing the sequences can be changed whatever the choice; on the screen only
            // while sequences are shown in place of times.
            const bool actives = impression || sequences;
            ligne.AfficherSequence->setEnabled(actives && !consultation);
            ligne.Sequence->setEnabled(actives && !consultation);
            ligne.Sequence->Couleur = actives ? clWhite : clBtnFace;
            ligne.Sequence->update();
        }
        // Showing sequences locks the time ticks of both modes, which is why a change of that
        // choice refreshes both.
        const bool libres = !consultation && !sequences;
        ligne.AfficherDebut->setEnabled(i >= 2 && libres);
        ligne.AfficherDebut->CocherSansNotification(IndicateurHoraire(GenreHoraireDebut, i - 1, indicateur));
        ligne.AfficherFin->setEnabled(i < n && libres);
        ligne.AfficherFin->CocherSansNotification(IndicateurHoraire(GenreHoraireFin, i - 1, indicateur));
    }
    // Comes after the ticks have been set, since it reads them back into the base. It works on the
    // print rows even when the screen mode was asked for.
    MettreAJourCheckBoxHoraire();
}

// Settles which ends can be printed. It has to run whenever a time changes, because two
// neighbouring times may have become equal or different.
void TFicheParametreEtablissementHoraires::MettreAJourCheckBoxHoraire()
{
    GardeMiseAJour garde;
    std::vector<TLigneHoraire>& lignes = Lignes[ModeHoraires::Impression];
    const int32_t n = static_cast<int32_t>(lignes.size());
    // The last row is left out, as no start follows it.
    for (int32_t p = 0; p + 1 < n; ++p) {
        TQxSkinCheckBox* boite = lignes[static_cast<size_t>(p)].AfficherFin;
        // An end equal to the next start is never printed twice.
        if (TexteHoraire(GenreHoraireFin, p) == TexteHoraire(GenreHoraireDebut, p + 1)) {
            // The comparison is on the displayed texts. An end at 09:00 before a start at 09:00
            // loses its box; an end at 09:55 before a start at 10:05 keeps it.
            boite->hide();
            // The line after the branches stores this tick in the base. If the two times differ
            // again later the box comes back unticked.
            boite->CocherSansNotification(false);
        } else {
            boite->show();
        }
        FixerIndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleImpression, -1, boite->Checked());
    }
}

void TFicheParametreEtablissementHoraires::MettreAJourPanelAffichageHoraire()
{
    {
        GardeMiseAJour garde;
        CmdHorairesAffichees->CocherSansNotification(!HorairesPourImpression);
        CmdHorairesImprimees->CocherSansNotification(HorairesPourImpression);
    }
    PanelHoraires->setVisible(!HorairesPourImpression);
    PanelHorairesImprimees->setVisible(HorairesPourImpression);
    // Only the mode on show is refreshed here; the other one is brought up to date when it is
    // shown in its turn.
    MettreAJourLesObjetsDeLaGrille(ModeAffiche());
    {
        GardeMiseAJour garde;
        CheckRepartir->CocherSansNotification(RepercuterSaisie);
        CBModifHorairesImprimees->CocherSansNotification(RepercuterSaisie);
    }
    if (HorairesPourImpression) {
        // The help topic follows the panel, and only the preview of the mode on show is computed.
        IdentifiantAide = "MFicheHorairesAImprimer";
        ActualiserApercus();
    } else {
        IdentifiantAide = "MFicheSaisiedesHoraires";
        ActualiserGrilleExemple();
    }
}

void TFicheParametreEtablissementHoraires::CmdHorairesAfficheesClick()
{
    if (MiseAJourHorairesEnCours)
        return;
    const bool impression = CmdHorairesImprimees->Checked();
    if (impression == HorairesPourImpression)
        return;
    // An open entry belongs to a row of the panel about to be hidden, so it is ended before the
    // mode changes and while ModeAffiche still names that row's mode.
    TerminerSaisieEnCours(true);
    HorairesPourImpression = !HorairesPourImpression;
    MettreAJourPanelAffichageHoraire();
}

void TFicheParametreEtablissementHoraires::RadioAfficherHorairesClick()
{
    if (MiseAJourHorairesEnCours)
        return;
    TypeInfosBase& infos = InfosBase();
    const bool sequences = !RadioAfficherHoraires->Checked();
    // Clicking the choice already in force does not mark the base as modified.
    if (sequences != infos.AvecSequences) {
        infos.AvecSequences = sequences;
        MarquerBaseModifiee();
    }
    MettreAJourLesObjetsDeLaGrille(ModeHoraires::Ecran);
    MettreAJourLesObjetsDeLaGrille(ModeHoraires::Impression);
    ActualiserGrilleExemple();
}

void TFicheParametreEtablissementHoraires::CheckRepartirClick(TQxSkinCheckBox* boite)
{
    if (MiseAJourHorairesEnCours)
        return;
    // An option of the entry, not data of the base, so nothing is marked as modified.
    // SaisirHoraire passes it on with each new time.
    RepercuterSaisie = boite->Checked();
    GardeMiseAJour garde;
    CheckRepartir->CocherSansNotification(RepercuterSaisie);
    CBModifHorairesImprimees->CocherSansNotification(RepercuterSaisie);
}

void TFicheParametreEtablissementHoraires::ReinitialiserHorairesClick()
{
    if (NombreLignes == 0)
        return;
    // The first start is passed with the value it already has, so the beginning of the day goes in
    // unchanged.
    CrochetsDesFenetresParametres().ModifierHeureCreneau(0, GenreHoraireDebut, false, ValeurHoraire(GenreHoraireDebut, 0), false);
    AfficherTextesHoraires(ModeHoraires::Ecran);
    AfficherTextesHoraires(ModeHoraires::Impression);
    // Before the two refreshes below, which read the labels and flags of the sequences back into
    // the boxes.
    InitialiserSequences();
    MettreAJourLesObjetsDeLaGrille(ModeHoraires::Ecran);
    MettreAJourLesObjetsDeLaGrille(ModeHoraires::Impression);
    ActualiserGrilleExemple();
    ActualiserApercus();
    MarquerBaseModifiee();
}

void TFicheParametreEtablissementHoraires::ModifierVisibiliteHeureDebut(int32_t mode, int32_t place)
{
    if (MiseAJourHorairesEnCours)
        return;
    const int32_t indicateur = mode == ModeHoraires::Impression ? IndicateurVisibleImpression : IndicateurVisibleGrille;
    // The stored flag is inverted rather than copied from the tick; the refresh that follows sets
    // the tick from the base, so the two end up equal.
    FixerIndicateurHoraire(GenreHoraireDebut, place, indicateur, -1,
                           !IndicateurHoraire(GenreHoraireDebut, place, indicateur));
    MarquerBaseModifiee();
    MettreAJourLesObjetsDeLaGrille(mode);
    ActualiserApercus();
    ActualiserGrilleExemple();
}

void TFicheParametreEtablissementHoraires::ModifierVisibiliteHeureFin(int32_t mode, int32_t place)
{
    if (MiseAJourHorairesEnCours)
        return;
    const int32_t indicateur = mode == ModeHoraires::Impression ? IndicateurVisibleImpression : IndicateurVisibleGrille;
    FixerIndicateurHoraire(GenreHoraireFin, place, indicateur, -1, !IndicateurHoraire(GenreHoraireFin, place, indicateur));
    // Stored in the base like the start flag: a change that is not marked is lost at closing.
    MarquerBaseModifiee();
    // The flag has to be written before this: the refresh sets the tick from it, and for printing
    // MettreAJourCheckBoxHoraire then copies the tick back.
    MettreAJourLesObjetsDeLaGrille(mode);
    ActualiserApercus();
    ActualiserGrilleExemple();
}

void TFicheParametreEtablissementHoraires::ModifierVisibiliteSequence(int32_t mode, int32_t sequence)
{
    if (MiseAJourHorairesEnCours)
        return;
    TypeSequence* s = Sequence(sequence);
    // The rows come from the number of places, not from the sequence table, so a row may have no
    // sequence behind it.
    if (s == nullptr)
        return;
    bool coche = false;
    // The handler receives only the number of the sequence, so its box is found by Tag among the
    // rows of that mode, and the new tick is read there.
    for (const TLigneHoraire& ligne : Lignes[static_cast<size_t>(mode)])
        if (ligne.AfficherSequence != nullptr && ligne.Sequence->Tag == sequence)
            coche = ligne.AfficherSequence->Checked();
    (mode == ModeHoraires::Impression ? s->VisibleImpression : s->VisibleGrille) = coche;
    MarquerBaseModifiee();
    ActualiserApercus();
    ActualiserGrilleExemple();
}

// Only raises a mark and closes nothing. SaisirHoraire reads it once its entry returns; without it
// a validated time would carry the focus to the next row although the user had clicked elsewhere.
void TFicheParametreEtablissementHoraires::SortieSiEnSaisie()
{
    if (EntreeEnCours())
        EtatsSaisieEnPlace |= EtatSaisie::FinieDehors;
}

// Gives the focus to the next box, whose focusInEvent then opens its entry. A null or hidden box,
// such as one of a panel no longer shown, stops the run.
void TFicheParametreEtablissementHoraires::PasserA(TCaseHoraire* suivante)
{
    if (suivante == nullptr || !suivante->isVisible())
        return;
    // The rows may be rebuilt before the timer fires, and the box may then be gone.
    QPointer<TCaseHoraire> garde(suivante);
    QTimer::singleShot(0, this, [garde] {
        if (!garde.isNull())
            garde->setFocus(Qt::OtherFocusReason);
    });
}

namespace horaires_page {

// While an entry is open the window's close button does not cancel: Escape belongs to the entry.
class GardeBoutonFermer {
public:
    GardeBoutonFermer()
    {
        // Without the settings window there is no button to guard, and the destructor then finds a
        // null pointer and does nothing.
        if (TFicheParametresPrincipale* fiche = FicheParametresPrincipale()) {
            FBouton = fiche->BtnFermer;
            FAncien = fiche->BtnFermer->Cancel();
            fiche->BtnFermer->SetCancel(false);
        }
    }
    ~GardeBoutonFermer()
    {
        // The window may have been closed during the entry, taking the button with it.
        if (!FBouton.isNull()) {
            FBouton->SetCancel(FAncien);
            // The focus goes to the button rather than back to the box, where gaining it would
            // open the entry again. PasserA moves it on afterwards through its timer.
            FBouton->setFocus(Qt::OtherFocusReason);
        }
    }
    GardeBoutonFermer(const GardeBoutonFermer&) = delete;
    GardeBoutonFermer& operator=(const GardeBoutonFermer&) = delete;

private:
    QPointer<TQxbsSkinButton> FBouton;
    bool FAncien = false;
};

} // namespace horaires_page

void TFicheParametreEtablissementHoraires::SaisirHoraire(TCaseHoraire* caseHoraire, int32_t genre, int32_t place)
{
    // The entry runs a loop of its own in which the page may be destroyed; after it no member is
    // touched before this pointer has been tested.
    QPointer<TFicheParametreEtablissementHoraires> page(this);
    bool valide = false;
    // Times are fractions of a day: 08:30 is about 0.354167, which times 1440 and rounded gives
    // 510 minutes. Rounding matters because the product may fall just under the whole number.
    int32_t minutes = static_cast<int32_t>(std::lround(ValeurHoraire(genre, place) * 1440.0));
    // The upper limit of 1439 is 23:59; 1440 would already be the next day.
    minutes = std::clamp(minutes, 0, 1439);
    // A mark left by an earlier press must not end the run after this entry. The other bits are
    // kept.
    EtatsSaisieEnPlace &= static_cast<uint8_t>(~EtatSaisie::FinieDehors);
    {
        GardeBoutonFermer bouton;
        valide = SaisirDuree(caseHoraire->parentWidget(), caseHoraire->geometry(), true, false, false, 0, 0, 1439, minutes);
    }
    if (page.isNull())
        return;
    if (valide) {
        CrochetsDesFenetresParametres().ModifierHeureCreneau(place, genre, RepercuterSaisie, std::clamp(minutes, 0, 1439) / 1440.0, true);
        // Both modes are refreshed because they show the same times.
        AfficherTextesHoraires(ModeHoraires::Ecran);
        AfficherTextesHoraires(ModeHoraires::Impression);
        // The new time may have become equal to its neighbour's, or ceased to be, which decides
        // whether the end can be printed.
        MettreAJourCheckBoxHoraire();
        MarquerBaseModifiee();
        ActualiserApercus();
        ActualiserGrilleExemple();
    }
    SaisieHoraireContinue = valide && (EtatsSaisieEnPlace & EtatSaisie::FinieDehors) == 0;
    // Without the settings window GardeBoutonFermer has moved no focus, so the page takes it from
    // the box itself.
    if (FicheParametresPrincipale() == nullptr)
        setFocus(Qt::OtherFocusReason);
}

void TFicheParametreEtablissementHoraires::EntrerSaisieHoraire(TCaseHoraire* caseHoraire)
{
    if (caseHoraire == nullptr || EntreeEnCours())
        return;
    // Read before the entry, so the next box is looked for in the same set of rows even if the
    // mode on show changes meanwhile.
    const int32_t mode = ModeAffiche();
    const int32_t tag = caseHoraire->Tag;
    const int32_t genre = tag < InfosBase().NombrePlacesParJour ? GenreHoraireDebut : GenreHoraireFin;
    const int32_t place = tag % DecalageFin;
    QPointer<TFicheParametreEtablissementHoraires> page(this);
    SaisirHoraire(caseHoraire, genre, place);
    if (page.isNull())
        return;
    // The run goes down one column, from a start to the next start or from an end to the next end,
    // and stops after the last row.
    if (SaisieHoraireContinue && place + 1 < NombreLignes) {
        const TLigneHoraire& suivante = Lignes[static_cast<size_t>(mode)][static_cast<size_t>(place + 1)];
        PasserA(genre == GenreHoraireDebut ? suivante.Debut : suivante.Fin);
    }
    ActualiserApercus();
    ActualiserGrilleExemple();
}

void TFicheParametreEtablissementHoraires::SaisirSequence(TCaseHoraire* caseSequence)
{
    if (caseSequence == nullptr || EntreeEnCours())
        return;
    const int32_t s = caseSequence->Tag;
    // The row's number must lie within the hours of the day and have a sequence in the base;
    // otherwise there is no label to edit.
    if (s < 0 || s >= InfosBase().NombreHeuresParJour || Sequence(s) == nullptr)
        return;
    QPointer<TFicheParametreEtablissementHoraires> page(this);
    // The entry works on a copy, so a cancelled one leaves the label as it was.
    std::string texte = Sequence(s)->Libelle;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    bool valide = false;
    {
        GardeBoutonFermer bouton;
        valide = SaisirTexte(caseSequence->parentWidget(), TypeDonnee::Texte, caseSequence->geometry(),
                             static_cast<int32_t>(LongueurLibelleSequence), true, false, true, nullptr, touche, texte);
    }
    if (page.isNull())
        return;
    // Looked up again, because the table may have changed while the entry ran.
    TypeSequence* sequence = Sequence(s);
    if (valide && sequence != nullptr) {
        // The limit given to the entry is applied once more to the text that is stored.
        sequence->Libelle = octets::Utf8Prefix(texte, LongueurLibelleSequence);
        // The label is common to both modes, unlike the visibility flag, so its box is updated in
        // each.
        for (int32_t mode : {ModeHoraires::Ecran, ModeHoraires::Impression})
            for (const TLigneHoraire& ligne : Lignes[static_cast<size_t>(mode)])
                if (ligne.Sequence != nullptr && ligne.Sequence->Tag == s)
                    ligne.Sequence->FixerTexte(QString::fromStdString(sequence->Libelle));
        MarquerBaseModifiee();
        ActualiserApercus();
        ActualiserGrilleExemple();
    }
    SaisieHoraireContinue = valide && (FinsSaisie() & FinSaisie::DeLExterieur) == 0;
    if (FicheParametresPrincipale() == nullptr)
        setFocus(Qt::OtherFocusReason);
    // Only rows that close an hour have a sequence box, so the next one is found by its Tag and
    // not by its row number.
    if (SaisieHoraireContinue && s + 1 < NombreSequences())
        for (const TLigneHoraire& ligne : Lignes[static_cast<size_t>(ModeAffiche())])
            if (ligne.Sequence != nullptr && ligne.Sequence->Tag == s + 1)
                PasserA(ligne.Sequence);
}

// One row per hour, holding a start and an end for each place: with two places per hour, row 1
// covers places 2 and 3 and has four texts. A time that is not printed gives an empty text, which
// keeps its position.
std::vector<std::vector<QString>> TFicheParametreEtablissementHoraires::LignesApercuGrille()
{
    const TypeInfosBase& infos = InfosBase();
    const int32_t pph = PlacesParHeure();
    const int32_t n = std::max(infos.NombrePlacesParJour, 0);
    const auto debutMontre = [](int32_t p) {
        return p == 0 || IndicateurHoraire(GenreHoraireDebut, p, IndicateurVisibleImpression);
    };
    std::vector<std::vector<QString>> rangees(static_cast<size_t>(std::max(infos.NombreHeuresParJour, 0)));
    for (size_t r = 0; r < rangees.size(); ++r) {
        std::vector<QString>& lignes = rangees[r];
        lignes.reserve(static_cast<size_t>(2 * pph));
        for (int32_t k = 0; k < pph; ++k) {
            const int32_t p = static_cast<int32_t>(r) * pph + k;
            // A last hour that is not complete gives a shorter row, which the preview divides into
            // fewer and taller parts.
            if (p >= n)
                break;
            lignes.push_back(debutMontre(p) ? QString::fromStdString(TexteHoraire(GenreHoraireDebut, p)) : QString());
            const bool derniere = p == n - 1;
            // The day's last end is shown without conditions, and testing it first also keeps p +
            // 1 within range. Another end needs its flag, and is dropped when it repeats a start
            // shown just after it: with 09:00 on both sides, it appears once.
            const bool fin = derniere || (IndicateurHoraire(GenreHoraireFin, p, IndicateurVisibleImpression) &&
                                          (TexteHoraire(GenreHoraireFin, p) != TexteHoraire(GenreHoraireDebut, p + 1) ||
                                           !debutMontre(p + 1)));
            lignes.push_back(fin ? QString::fromStdString(TexteHoraire(GenreHoraireFin, p)) : QString());
        }
    }
    return rangees;
}

std::vector<std::vector<QString>> TFicheParametreEtablissementHoraires::LignesApercuSequences()
{
    std::vector<std::vector<QString>> rangees(static_cast<size_t>(std::max(InfosBase().NombreHeuresParJour, 0)));
    for (size_t r = 0; r < rangees.size(); ++r) {
        const TypeSequence* s = Sequence(static_cast<int32_t>(r));
        // A missing or unprinted sequence still gives an empty text, so the rows stay level with
        // those of the times preview.
        rangees[r].push_back(s != nullptr && s->VisibleImpression ? QString::fromStdString(s->Libelle) : QString());
    }
    return rangees;
}

void TFicheParametreEtablissementHoraires::ActualiserApercus()
{
    // Does nothing outside the print mode, so the edit handlers can call it together with
    // ActualiserGrilleExemple, whose test is the opposite, and only the preview on show is
    // computed.
    if (ListeImpression == nullptr || !HorairesPourImpression)
        return;
    // One height for both previews, so that an hour lies at the same level in each.
    const int32_t hauteur = HauteurLigneHoraires * 2 * PlacesParHeure();
    ListeImpression->Actualiser(LignesApercuGrille(), hauteur);
    ListeSequences->Actualiser(LignesApercuSequences(), hauteur);
}

void TFicheParametreEtablissementHoraires::ActualiserGrilleExemple()
{
    if (GrilleExemple == nullptr || NombreLignes == 0 || HorairesPourImpression)
        return;
    const TypeInfosBase& infos = InfosBase();
    TCustomGrille& grille = *GrilleExemple;
    grille.SetRowCount(NombreLignes);
    grille.SetColCount(2);
    const TFormatSettings& format = FormatSettings();
    grille.SetTitreColonnes(QStringList{QString::fromStdString(format.LongDayNames[1]),
                                        QString::fromStdString(format.LongDayNames[2])});
    grille.SetVisibleCol(2);
    // At most 20 rows are made visible at once, whatever the length of the day.
    grille.SetVisibleRow(std::min(NombreLignes, 20));
    grille.SetCellulesParLigne(PlacesParHeure());
    // Centred only when a row is a whole hour and carries a sequence label.
    grille.SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                     : TCadreAdjust::caBarre);
    RemplirTitresLignes(grille, NombreLignes, 0);
    grille.SetTitreLignesTransparent(true);
    grille.SetTitreColonnesTransparent(false);
    // Last, once the counts, titles and alignment are all in place.
    grille.RafraichirGrille();
}

// Registers a way to create the page under its class name; no page is built here, and the owner is
// supplied when one is asked for.
void InscrireFicheParametreEtablissementHoraires()
{
    InscrireClassePageParametre("TFicheParametreEtablissementHoraires", [](QWidget* proprietaire) -> QWidget* {
        return TQxCustomFrame::Creer<TFicheParametreEtablissementHoraires>(proprietaire);
    });
}
