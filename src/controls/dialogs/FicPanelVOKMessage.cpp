/*
 * Lays out, in one reusable set of panels, a title, a message and either a column of check boxes
 * or radio buttons, or a row of push buttons. Both builders first reset the text part, which also
 * deletes the previous options, then create their controls, size the container between a minimum
 * and a maximum height, and lastly place the option panel, whose position depends on that sizing.
 * They return the same container, so a new call replaces the content of the earlier one. Option
 * controls are numbered from 1 in a dynamic property, through which a click handler can find its
 * siblings.
 */
#include "controls/dialogs/FicPanelVOKMessage.h"

#include "controls/base/CreationControles.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

constexpr const char* ProprieteTag = "Tag";

TVokPanel* PanneauBlanc(QWidget* parent)
{
    auto* panneau = new TVokPanel(parent);
    panneau->SetColor(clWhite);
    panneau->SetBevelOuter(TBevelCut::bvNone);
    panneau->SetBevelInner(TBevelCut::bvNone);
    return panneau;
}

QLabel* LibellePanneau(QWidget* parent, bool gras)
{
    QLabel* libelle = CreerLibelleMessage(parent, gras);
    libelle->setProperty(ProprieteTag, 0);
    return libelle;
}

// Word-wrapped in its width, as high as its text (0 when empty).
void PoserLibelle(QLabel* libelle, int x, int y, int largeur, const QString& texte)
{
    libelle->setText(texte);
    const int l = std::max(largeur, 1);
    libelle->setGeometry(x, y, l, texte.isEmpty() ? 0 : libelle->heightForWidth(l));
}

} // namespace

// The text panel sits inside a second panel that acts as its viewport: shortening the outer one
// clips the text, and moving the inner one scrolls it. The options hang directly from the
// container, so they stay put while the text scrolls.
TFichePanelVOKMessage::TFichePanelVOKMessage()
{
    FConteneurPanel = PanneauBlanc(this);
    FPanelTexteEtScrollBar = PanneauBlanc(FConteneurPanel);
    FScrollBarPanel = new QScrollBar(Qt::Vertical, FPanelTexteEtScrollBar);
    FScrollBarPanel->resize(15, FScrollBarPanel->height());
    FScrollBarPanel->hide();
    FPanelTexte = PanneauBlanc(FPanelTexteEtScrollBar);
    FTitre = LibellePanneau(FPanelTexte, true);
    FTexteMessage = LibellePanneau(FPanelTexte, false);
    FPanelCheckBoxEtRadioBouton = PanneauBlanc(FConteneurPanel);
    // A scroll position of 40 puts the text panel at y = -40, which brings its 41st pixel row to
    // the top of the viewport.
    connect(FScrollBarPanel, &QScrollBar::valueChanged, this,
            [this](int position) { FPanelTexte->move(FPanelTexte->x(), -position); });
}

// A control without the property also reads as 0, because an invalid QVariant converts to 0; tag 0
// therefore does not single out a label.
int32_t TFichePanelVOKMessage::Tag(const QObject* controle)
{
    return controle != nullptr ? controle->property(ProprieteTag).toInt() : 0;
}

// The control itself is among the children searched, so asking for its own tag can return it. A
// control without a parent gives null.
QWidget* TFichePanelVOKMessage::RetournerCheckBox(QWidget* controle, int32_t tag)
{
    QWidget* parent = controle != nullptr ? controle->parentWidget() : nullptr;
    if (parent == nullptr)
        return nullptr;
    for (QObject* enfant : parent->children())
        if (auto* w = qobject_cast<QWidget*>(enfant); w != nullptr && Tag(w) == tag)
            return w;
    return nullptr;
}

// Numbers start at 1 while the array starts at 0: number 3 reads slot 2, and 0 or 11 gives null.
TQxCustomCBRB* TFichePanelVOKMessage::CheckBox(int32_t numero) const
{
    return numero >= 1 && numero <= NombreMaxCases ? FCheckBoxes[static_cast<size_t>(numero - 1)] : nullptr;
}

void TFichePanelVOKMessage::ViderOptions()
{
    // The list is copied because each delete removes the child from the panel's own list, which
    // would upset a loop running over it.
    const QObjectList enfants = FPanelCheckBoxEtRadioBouton->children();
    for (QObject* enfant : enfants)
        if (enfant->isWidgetType())
            delete enfant;
    // The pointers refer to widgets just deleted, so they are cleared before CheckBox can hand one
    // out.
    FCheckBoxes.fill(nullptr);
}

// Puts the panels back to the requested width, undoing the extra width that DimensionnerConteneur
// adds for a scroll bar; without this, repeated calls would widen the container each time.
void TFichePanelVOKMessage::CreerPartieTexte(const QString& titre, const QString& message, int32_t largeur)
{
    ViderOptions();
    FScrollBarPanel->hide();
    FPanelTexteEtScrollBar->resize(largeur, FPanelTexteEtScrollBar->height());
    FPanelTexte->resize(largeur, FPanelTexte->height());
    FConteneurPanel->resize(largeur, FConteneurPanel->height());
    // With no options to come, this zero height is what the builders add to the total.
    FPanelCheckBoxEtRadioBouton->resize(FPanelCheckBoxEtRadioBouton->width(), 0);

    PoserLibelle(FTitre, 15, 4, largeur - 30, titre);
    PoserLibelle(FTexteMessage, 15, FTitre->y() + FTitre->height() + 15, largeur - 30, message);
    // With a title 20 high and a message 40 high, the message starts at 4 + 20 + 15 = 39 and the
    // panel is 39 + 40 + 3 = 82 high. With both texts empty the margins are dropped as well.
    const int hauteur =
        titre.isEmpty() && message.isEmpty() ? 0 : FTexteMessage->y() + FTexteMessage->height() + 3;
    FPanelTexte->setGeometry(0, 0, largeur, hauteur);
    FPanelTexteEtScrollBar->setGeometry(0, 0, largeur, hauteur);
}

// Takes the excess height from the text viewport alone, never from the options, and adds the
// scroll bar beside the text rather than over it. For h = 500, a maximum of 400 and a width of
// 300, the viewport loses 100, the bar scrolls from 0 to 100 at x = 300, and the container becomes
// 315 by 400.
void TFichePanelVOKMessage::DimensionnerConteneur(int32_t h, int32_t hauteurMin, int32_t hauteurMax)
{
    if (h < hauteurMin) {
        FConteneurPanel->resize(FConteneurPanel->width(), hauteurMin);
    } else if (h > hauteurMax) {
        const int depassement = h - hauteurMax;
        const int l = FScrollBarPanel->width();
        FScrollBarPanel->setRange(0, depassement);
        FScrollBarPanel->setValue(0);
        FPanelTexteEtScrollBar->resize(FPanelTexteEtScrollBar->width() + l,
                                       FPanelTexteEtScrollBar->height() - depassement);
        FConteneurPanel->resize(FConteneurPanel->width() + l, hauteurMax);
        FScrollBarPanel->setGeometry(FPanelTexteEtScrollBar->width() - l, 0, l, FPanelTexteEtScrollBar->height());
        FScrollBarPanel->show();
    } else {
        FConteneurPanel->resize(FConteneurPanel->width(), h);
    }
}

TVokPanel* TFichePanelVOKMessage::CreerPanelVOKMessageAvecCheckBox(const QString& titre, const QString& message,
                                                                   int32_t largeur, int32_t hauteurMin,
                                                                   int32_t hauteurMax, bool enBas, bool radio,
                                                                   int32_t nombre, const TOptionsCases& options)
{
    CreerPartieTexte(titre, message, largeur);
    // Keeps the loop within the options array, whatever count the caller passes.
    nombre = std::clamp(nombre, 0, NombreMaxCases);
    // Options under the text are indented by 30 and lose as much width; those at the bottom are
    // only shifted by 5.
    const int d = enBas ? 0 : 30;
    if (nombre > 0) {
        FPanelCheckBoxEtRadioBouton->resize(FPanelTexte->width() - d, FPanelCheckBoxEtRadioBouton->height());
        int y = 4;
        for (int i = 1; i <= nombre; ++i) {
            const TypeTexteEventCheckedPourCheckBox& option = options[static_cast<size_t>(i - 1)];
            auto* libelle = LibellePanneau(FPanelCheckBoxEtRadioBouton, false);
            QFont police = libelle->font();
            police.setBold(false);
            // The font comes before the text is placed, since the label's height is computed from
            // it.
            libelle->setFont(police);
            PoserLibelle(libelle, 24, y, FPanelCheckBoxEtRadioBouton->width() - 28, option.Texte);
            TQxCustomCBRB* caseOption = radio ? static_cast<TQxCustomCBRB*>(new TQxRadioButton(FPanelCheckBoxEtRadioBouton))
                                              : new TQxCheckBox(FPanelCheckBoxEtRadioBouton);
            caseOption->SetAutoSize(false);
            caseOption->setGeometry(4, y, 16, 16);
            caseOption->SetParentColor(false);
            caseOption->SetColor(clWhite);
            // The starting state is set before the handler is attached, so setting it cannot call
            // the caller's code.
            caseOption->SetChecked(option.Coche);
            caseOption->setProperty(ProprieteTag, i);
            if (option.Evenement)
                caseOption->OnClick = option.Evenement;
            if (!radio)
                FCheckBoxes[static_cast<size_t>(i - 1)] = caseOption;
            // The label's height sets the row step, so wrapped text pushes the next option down.
            // Two labels 16 high sit at y = 4 and 24, y ends at 44, and the panel becomes 48 high.
            y += libelle->height() + 4;
        }
        FPanelCheckBoxEtRadioBouton->resize(FPanelCheckBoxEtRadioBouton->width(), y + 4);
        FPanelCheckBoxEtRadioBouton->move(d + (enBas ? 5 : 0), FPanelCheckBoxEtRadioBouton->y());
    }
    DimensionnerConteneur(FPanelCheckBoxEtRadioBouton->height() + FPanelTexte->height() + 24, hauteurMin, hauteurMax);
    // Computed only after DimensionnerConteneur, which may have shortened the text viewport or
    // fixed the container's height.
    const int haut = enBas ? FConteneurPanel->height() - FPanelCheckBoxEtRadioBouton->height()
                           : FPanelTexteEtScrollBar->y() + FPanelTexteEtScrollBar->height();
    FPanelCheckBoxEtRadioBouton->move(FPanelCheckBoxEtRadioBouton->x(), haut);
    return FConteneurPanel;
}

TVokPanel* TFichePanelVOKMessage::CreerPanelVOKMessageAvecBouton(const QString& titre, const QString& message,
                                                                 int32_t largeur, int32_t hauteurMin,
                                                                 int32_t hauteurMax, int32_t nombre,
                                                                 const TOptionsBoutons& options)
{
    CreerPartieTexte(titre, message, largeur);
    nombre = std::clamp(nombre, 0, NombreMaxBoutons);
    FPanelCheckBoxEtRadioBouton->setGeometry(0, 0, FPanelTexte->width(), 0);
    // The buttons side by side, and the container counts the text above them.
    int x = 4;
    for (int i = 1; i <= nombre; ++i) {
        const TypeTexteEventPourBouton& option = options[static_cast<size_t>(i - 1)];
        auto* bouton = new QPushButton(option.Texte, FPanelCheckBoxEtRadioBouton);
        // The width follows the number of characters, not the font, and a "&" counts too. Texts of
        // 3 and 7 characters give buttons 30 and 70 wide, at x = 4 and x = 38.
        bouton->setGeometry(x, 4, 10 * static_cast<int>(option.Texte.size()), 25);
        bouton->setProperty(ProprieteTag, i);
        // The handler is copied into the lambda, so the caller's array may disappear after the
        // call. With the button as context, the connection ends when ViderOptions deletes it.
        if (option.Evenement)
            connect(bouton, &QPushButton::clicked, bouton, [e = option.Evenement, bouton] { e(bouton); });
        x += bouton->width() + 4;
    }
    if (nombre > 0)
        FPanelCheckBoxEtRadioBouton->resize(FPanelCheckBoxEtRadioBouton->width(), 29);
    DimensionnerConteneur(FPanelCheckBoxEtRadioBouton->height() + FPanelTexte->height() + 4, hauteurMin, hauteurMax);
    FPanelCheckBoxEtRadioBouton->move(0, FPanelTexteEtScrollBar->y() + FPanelTexteEtScrollBar->height());
    return FConteneurPanel;
}
