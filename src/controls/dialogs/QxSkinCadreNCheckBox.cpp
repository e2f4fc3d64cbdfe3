/*
 * Stacks the content of a message box by hand in one panel: four text lines, named options and a
 * bottom check box, which a scroll bar moves inside the frame. The setters of texts and measures
 * only store their value until ConstruireControles has run; afterwards they also start a layout. A
 * layout sets the widths first, then the texts, whose heights depend on them, then the positions
 * in DisposerLignes. That last step decides whether the scroll bar is needed, and since the bar
 * takes width from the texts, a change of its state runs the layout again.
 */
#include "controls/dialogs/QxSkinCadreNCheckBox.h"

#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"

#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// Created hidden: AjusterLigne shows the line once it has a text, and DisposerLignes skips hidden
// lines.
QLabel* CreerLigneNCheckBox(QWidget* parent, bool gras)
{
    QLabel* ligne = CreerLibelleMessage(parent, gras);
    ligne->move(15, 0);
    ligne->hide();
    return ligne;
}

// Width of a named check box or radio button: the panel's less its indent, the caption wrapping inside.
void ReplierCase(TQxCustomCBRB* cbrb)
{
    // The caption is taken out while the width is fixed and put back last, so that it wraps at the
    // new width.
    const QString libelle = cbrb->Caption();
    cbrb->SetCaption(QString());
    cbrb->SetAutoSize(false);
    // x() is the indent, so the control must be moved before this call. In a panel 373 wide, level
    // 2 gives x = 16 and a width of 357.
    cbrb->resize(std::max(cbrb->parentWidget()->width() - cbrb->x(), 1), cbrb->height());
    cbrb->SetAutoSize(true);
    cbrb->SetCaption(libelle);
}

// A named check box or radio button of the panel, in its font and black, indented by its level; a radio is
// checked through its group, so that a new checked radio unchecks the others.
template <class Case>
Case* CreerCase(QWidget* panneau, const QString& libelle, int32_t niveau, bool coche, const TNotifyEventQt& clic)
{
    auto* cbrb = new Case(panneau);
    cbrb->SetUseSkinFont(false);
    cbrb->SetWordWrap(true);
    cbrb->setFont(panneau->font());
    cbrb->SetCouleurPolice(clBlack);
    // The state is set before OnClick is assigned, so clic cannot run for the initial state.
    cbrb->SetChecked(coche);
    if (clic)
        cbrb->OnClick = clic;
    cbrb->move(niveau * 8, 0);
    // Comes after the move, because the width is derived from the position.
    ReplierCase(cbrb);
    cbrb->SetCaption(libelle);
    return cbrb;
}

} // namespace

TFrameNCheckBox::TFrameNCheckBox(QWidget* parent) : TQxFrame(parent)
{
}

TFrameNCheckBox::~TFrameNCheckBox()
{
    // The child widgets are destroyed later by the QWidget base; with the flag down, the layout
    // methods that test it return at once.
    FConstruit = false;
}

void TFrameNCheckBox::ConstruireControles()
{
    setFixedWidth(FLargeur);
    setMinimumHeight(FHauteurMin);
    setMaximumHeight(FHauteurMax);

    FPanelMessages = new QWidget(this);
    FPanelMessages->move(0, 0);
    FLabelTitreMessage = CreerLigneNCheckBox(FPanelMessages, true);
    FLabelMessage = CreerLigneNCheckBox(FPanelMessages, false);
    FLabelTitreQuestion = CreerLigneNCheckBox(FPanelMessages, true);
    FLabelMessageQuestion = CreerLigneNCheckBox(FPanelMessages, false);
    // A child of the messages panel, so the options scroll with the lines.
    FPanelCheckBox = new QWidget(FPanelMessages);
    FPanelCheckBox->move(30, 0);
    FPanelCheckBox->hide();

    FCheckBoxBas = new TQxSkinCheckBox(FPanelMessages);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    FCheckBoxBas->setFont(police);
    FCheckBoxBas->SetCouleurPolice(clBlack);
    FCheckBoxBas->SetUseSkinFont(false);
    FCheckBoxBas->SetWordWrap(true);
    FCheckBoxBas->SetAutoSize(true);
    FCheckBoxBas->move(7, 0);
    FCheckBoxBas->hide();

    // The bar belongs to the frame and not to the panel, so it stays in place while its value
    // shifts the panel: value 50 puts the panel at y = -50.
    FScrollBar = new TQxbsSkinScrollBar(Qt::Vertical, this);
    FScrollBar->SetNomElement("vscrollbar");
    FScrollBar->resize(19, FHauteurMax);
    FScrollBar->hide();
    connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int position) { FPanelMessages->move(0, -position); });

    // Raised before the first layout, since the layout methods return at once while it is down.
    // This pass also applies the texts and measures stored before construction.
    FConstruit = true;
    AppliquerLargeur();
    AppliquerTextes();
    EmpilerControles();
    DisposerLignes();
}

// ---- Texts

void TFrameNCheckBox::ChangerTexte(QString& stocke, const QString& texte)
{
    if (texte == stocke)
        return;
    stocke = texte;
    if (!FConstruit)
        return;
    AppliquerTextes();
    DisposerLignes();
}

void TFrameNCheckBox::SetTitreMessage(const QString& texte)
{
    ChangerTexte(FTitreMessage, texte);
}

void TFrameNCheckBox::SetMessage(const QString& texte)
{
    ChangerTexte(FMessage, texte);
}

void TFrameNCheckBox::SetTitreQuestion(const QString& texte)
{
    ChangerTexte(FTitreQuestion, texte);
}

void TFrameNCheckBox::SetMessageQuestion(const QString& texte)
{
    ChangerTexte(FMessageQuestion, texte);
}

void TFrameNCheckBox::SetLibelleCaseBas(const QString& texte)
{
    // The font changes before the text, so that the layout started by ChangerTexte already works
    // with 9 points.
    if (FCheckBoxBas != nullptr) {
        QFont police = FCheckBoxBas->font();
        police.setPointSize(9);
        FCheckBoxBas->setFont(police);
    }
    ChangerTexte(FLibelleCaseBas, texte);
}

bool TFrameNCheckBox::CaseBasCochee() const
{
    return FCheckBoxBas != nullptr && FCheckBoxBas->Checked();
}

void TFrameNCheckBox::SetCaseBasCochee(bool coche)
{
    // Before construction there is no box, and the state asked for is not kept.
    if (FCheckBoxBas != nullptr)
        FCheckBoxBas->SetChecked(coche);
}

void TFrameNCheckBox::AjusterLigne(QLabel* ligne, const QString& texte)
{
    ligne->setVisible(!texte.isEmpty());
    ligne->setText(texte);
    // The height is taken at the label's current width, which AppliquerLargeur must have set
    // first.
    ligne->resize(ligne->width(), texte.isEmpty() ? 0 : ligne->heightForWidth(ligne->width()));
}

void TFrameNCheckBox::AppliquerTextes()
{
    if (!FConstruit)
        return;
    AjusterLigne(FLabelTitreMessage, FTitreMessage);
    AjusterLigne(FLabelMessage, FMessage);
    AjusterLigne(FLabelTitreQuestion, FTitreQuestion);
    AjusterLigne(FLabelMessageQuestion, FMessageQuestion);
    FCheckBoxBas->setVisible(!FLibelleCaseBas.isEmpty());
    FCheckBoxBas->SetCaption(FLibelleCaseBas);
}

// ---- Sizes

bool TFrameNCheckBox::DefilementVisible() const
{
    // isHidden tells the bar's own state even while the window is not shown; isVisible would be
    // false then and mislead the layout.
    return FScrollBar != nullptr && !FScrollBar->isHidden();
}

int32_t TFrameNCheckBox::MargeDefilement() const
{
    // With a bar 19 wide the margin is 21, so the lines of a frame 418 wide shrink from 388 to
    // 367.
    return DefilementVisible() ? FScrollBar->width() + 2 : 0;
}

void TFrameNCheckBox::SetLargeur(int32_t largeur)
{
    FixerMesure(FLargeur, largeur);
}

void TFrameNCheckBox::SetHauteurMin(int32_t hauteur)
{
    FixerMesure(FHauteurMin, hauteur);
}

void TFrameNCheckBox::SetHauteurMax(int32_t hauteur)
{
    FixerMesure(FHauteurMax, hauteur);
}

// A change of width, heights or scroll bar moves the text widths and so every line below them.
void TFrameNCheckBox::FixerMesure(int32_t& mesure, int32_t valeur)
{
    if (valeur == mesure)
        return;
    mesure = valeur;
    if (FConstruit)
        Redisposer();
}

void TFrameNCheckBox::Redisposer()
{
    AppliquerLargeur();
    AppliquerTextes();
    DisposerLignes();
}

void TFrameNCheckBox::AppliquerLargeur()
{
    if (!FConstruit)
        return;
    const int32_t s = MargeDefilement();
    // The frame follows its width, so that a wider box shows its lines whole.
    setFixedWidth(FLargeur);
    setMinimumHeight(FHauteurMin);
    // A maximum set below the minimum gives way to the minimum.
    setMaximumHeight(std::max(FHauteurMax, FHauteurMin));
    FPanelMessages->resize(FLargeur - s, FPanelMessages->height());
    const int32_t w = std::max(FLargeur - s - 30, 1);
    for (QLabel* ligne : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
        ligne->setFixedWidth(w);
    FCheckBoxBas->SetAutoSize(false);
    FCheckBoxBas->resize(w, FCheckBoxBas->height());
    FCheckBoxBas->SetAutoSize(true);
    // The panel gets its width before the loop, because ReplierCase reads the width of the parent.
    FPanelCheckBox->resize(std::max(w - 15, 1), FPanelCheckBox->height());
    // qobject_cast gives null for a control of another class, which keeps its size.
    for (const auto& [nom, controle] : FControles)
        if (auto* cbrb = qobject_cast<TQxCustomCBRB*>(controle))
            ReplierCase(cbrb);
    EmpilerControles();
}

void TFrameNCheckBox::EmpilerControles()
{
    if (!FConstruit)
        return;
    int32_t haut = 0;
    for (const auto& [nom, controle] : FControles) {
        controle->move(controle->x(), haut);
        haut += controle->height() + 4;
    }
    // The gap of 4 under the last control is cut to 2: two controls 20 high bring haut to 48 and
    // give a panel 46 high.
    FPanelCheckBox->resize(FPanelCheckBox->width(), FControles.empty() ? 0 : haut - 2);
}

// y is the next free top. With a title 16 high and a message 32 high, the title goes to 0, the
// message to 31, and y becomes 78; an options panel 46 high then goes to 71 and leaves y at 122.
void TFrameNCheckBox::DisposerLignes()
{
    if (!FConstruit)
        return;
    FPanelMessages->move(0, 0);
    int32_t y = 0;
    bool premiere = true;
    for (QLabel* ligne : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
        if (!ligne->isHidden()) {
            ligne->move(15, premiere ? 0 : y);
            y = ligne->y() + ligne->height() + 15;
        }
        premiere = false;
    }
    if (!FPanelCheckBox->isHidden()) {
        // Cuts the gap of 15 under the last line to 8; with no line shown, y stays at 0 instead of
        // going negative.
        if (y != 0)
            y -= 7;
        FPanelCheckBox->move(30, y);
        if (FPanelCheckBox->height() != 0)
            y += FPanelCheckBox->height() + 5;
    }
    if (!FCheckBoxBas->isHidden()) {
        // Under short content the box drops to the foot of the minimum height: 17 high with a
        // minimum of 118, it goes to 97.
        FCheckBoxBas->move(7, std::max(y, FHauteurMin - FCheckBoxBas->height() - 4));
        y = FCheckBoxBas->y() + FCheckBoxBas->height();
    }
    const bool besoin = y > FHauteurMax;
    // Showing or hiding the bar changes MargeDefilement and so the text widths. Redisposer comes
    // back into this method with the new widths, and the return keeps this pass from applying its
    // outdated heights.
    if (besoin != DefilementVisible()) {
        FScrollBar->setVisible(besoin);
        Redisposer();
        return;
    }
    FPanelMessages->resize(FPanelMessages->width(), y);
    // With the default bounds, a content of 78 gives a frame 118 high, and one of 600 gives 418
    // with a scroll range of 0 to 182.
    resize(FLargeur, std::min(std::max(y, FHauteurMin), std::max(FHauteurMax, FHauteurMin)));
    if (besoin) {
        FScrollBar->setGeometry(FLargeur - 18, 0, FScrollBar->width(), FHauteurMax);
        FScrollBar->setRange(0, y - FHauteurMax);
        FScrollBar->setPageStep(FHauteurMax);
        // A layout goes back to the top, in step with the panel moved to 0 at its start.
        FScrollBar->setValue(0);
        FScrollBar->raise();
    }
}

// ---- Named controls

int32_t TFrameNCheckBox::IndexControle(const QString& nom) const
{
    // Searches in display order, so of two controls with the same name the first is found.
    for (size_t i = 0; i < FControles.size(); ++i)
        if (FControles[i].first.compare(nom, Qt::CaseInsensitive) == 0)
            return static_cast<int32_t>(i);
    return -1;
}

QWidget* TFrameNCheckBox::Controle(const QString& nom) const
{
    const int32_t i = IndexControle(nom);
    return i < 0 ? nullptr : FControles[static_cast<size_t>(i)].second;
}

// The control must already be a child of FPanelCheckBox, which owns it and exists only after
// ConstruireControles.
QWidget* TFrameNCheckBox::AjouterControle(QWidget* controle, int32_t niveau, const QString& nom, int32_t position)
{
    controle->move(niveau * 8, 0);
    // Qt keeps a child hidden when it is created under a parent already shown, until show() is
    // called.
    controle->show();
    const auto n = static_cast<int32_t>(FControles.size());
    if (position < 0 || position > n)
        position = n;
    FControles.insert(FControles.begin() + position, {nom, controle});
    // Sets the panel's height, which DisposerLignes reads below.
    EmpilerControles();
    FPanelCheckBox->setVisible(!FControles.empty());
    DisposerLignes();
    return controle;
}

QWidget* TFrameNCheckBox::AjouterCaseACocher(const QString& libelle, int32_t niveau, const QString& nom,
                                             int32_t position, bool coche, const TNotifyEventQt& clic)
{
    return AjouterControle(CreerCase<TQxSkinCheckBox>(FPanelCheckBox, libelle, niveau, coche, clic), niveau,
                           nom.isEmpty() ? libelle : nom, position);
}

QWidget* TFrameNCheckBox::AjouterBoutonRadio(const QString& libelle, int32_t niveau, const QString& nom,
                                             int32_t position, bool coche, const TNotifyEventQt& clic)
{
    return AjouterControle(CreerCase<TQxSkinRadioButton>(FPanelCheckBox, libelle, niveau, coche, clic), niveau,
                           nom.isEmpty() ? libelle : nom, position);
}

QWidget* TFrameNCheckBox::AjouterBoutonCadre(const QString& libelle, const QString& nom, int32_t position,
                                             const TNotifyEventQt& clic)
{
    auto* bouton = new TQxbsSkinButton(FPanelCheckBox);
    bouton->SetGroupeAlignement(TAlignment::taLeftJustify);
    bouton->SetCaption(libelle);
    if (clic)
        bouton->OnClick = clic;
    return AjouterControle(bouton, 0, nom.isEmpty() ? libelle : nom, position);
}

void TFrameNCheckBox::SupprimerControleIndex(int32_t index)
{
    // The -1 of IndexControle ends here, so removing an unknown name does nothing.
    if (index < 0 || index >= static_cast<int32_t>(FControles.size()))
        return;
    QWidget* controle = FControles[static_cast<size_t>(index)].second;
    // Leaves the list before the delete, so that the layout below meets no dangling pointer.
    // Pointers to this control obtained earlier become invalid.
    FControles.erase(FControles.begin() + index);
    delete controle;
    EmpilerControles();
    FPanelCheckBox->setVisible(!FControles.empty());
    DisposerLignes();
}

void TFrameNCheckBox::SupprimerControle(const QString& nom)
{
    SupprimerControleIndex(IndexControle(nom));
}

int32_t TFrameNCheckBox::NombreControlesVisibles() const
{
    return static_cast<int32_t>(
        std::count_if(FControles.begin(), FControles.end(), [](const auto& c) { return !c.second->isHidden(); }));
}

QString TFrameNCheckBox::NomControleVisible(int32_t n) const
{
    // n goes down on visible controls only: with A hidden, then B and C visible, n = 2 returns C.
    // Zero or a rank past the last visible control gives an empty name.
    for (const auto& [nom, controle] : FControles)
        if (!controle->isHidden() && --n == 0)
            return nom;
    return {};
}
