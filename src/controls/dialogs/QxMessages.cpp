/*
 * Gives the message boxes their common look, then the banner colour, icon and title of each kind.
 * The constructors run from general to particular: TQxCustomMessage sets fonts, borders and
 * colours and fits the box to its frame, and the derived ones then replace the banner colour and
 * add their picture. Later skin changes come through a callback, and the focus is given each time
 * the box is shown.
 */
#include "controls/dialogs/QxMessages.h"

#include "controls/base/Application.h"
#include "controls/panels/QxPanelTitre.h"
#include "controls/dialogs/VokMessage.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/services/QxConstantes.h"

QString TitreMessage(const char* mot)
{
    return QString::fromUtf8(mot) + QStringLiteral(" - ") + NomApplication();
}

// ---- TQxCustomMessage

TQxCustomMessage::TQxCustomMessage(QWidget* owner) : TQxBoiteDeDialogueGenerale(owner)
{
}

TQxCustomMessage::TQxCustomMessage(QWidget* owner, TQxBDBoutons boutons, const QString& titre,
                                   const TClasseCadre& cadre, TQxbsSkinData* skin)
    : TQxBoiteDeDialogueGenerale(owner, boutons, titre, cadre, nullptr, skin)
{
    InitialiserApparence();
    // Comes after the appearance, so that the border widths are already set when the box is fitted
    // to its frame.
    AjusterTailleAuCadre();
}

void TQxCustomMessage::InitialiserApparence()
{
    // No cross by default; TQxMessagesInformations turns it on again in its own constructor.
    Bandeau()->SetBoutonFermer(false);
    QFont police = Bandeau()->font();
    police.setPointSize(9);
    police.setBold(true);
    Bandeau()->setFont(police);
    Bandeau()->SetCouleurPolice(clBlack);

    // A white inner panel inside the dialog's rounded outline.
    FPanneauCouleurParent = false;
    // FPanneauCouleurParent is cleared first because, while it is true, the panel's colour follows
    // the dialog's.
    PanneauClient()->SetColor(clWhite);
    PanneauClient()->SetParentRayonCourbure(true);
    PanneauClient()->SetParentCoinsArrondis(true);
    PanneauClient()->SetBorderWidth(6);

    Arrondi().SetBordure(true);
    Arrondi().SetLargeurBordure(3);

    FSkin.SetNotificationSkin([this](TQxbsSkinData* skin) { AppliquerSkinMessage(skin); });
    const TJeuxCouleurs& jeu = QxSkinData() != nullptr ? QxSkinData()->SkinJeuxCouleurs() : JeuCouleursParDefaut();
    // A starting colour only: the information and confirmation constructors replace it with their
    // CouleurBandeau.
    FixerCouleurBandeau(jeu.Couleurs[2]);
    FixerCouleurFond(jeu.Couleurs[0]);
    CouleurBordure().SetCouleurActive(jeu.Couleurs[5]);
    CouleurBordure().SetCouleurInactive(jeu.Couleurs[5]);
}

void TQxCustomMessage::AppliquerSkinMessage(TQxbsSkinData* skin)
{
    // A null skin leaves the present colours in place. The banner is not recoloured below either,
    // so each kind keeps its own colour when the skin changes.
    if (skin == nullptr)
        return;
    // The body takes the skin; the border stays the grey of the messages.
    FixerCouleurFond(skin->SkinJeuxCouleurs().Couleurs[0]);
    CouleurBordure().SetCouleurActive(JeuCouleursParDefaut().Couleurs[5]);
    CouleurBordure().SetCouleurInactive(JeuCouleursParDefaut().Couleurs[5]);
    DisposerBoutons();
}

void TQxCustomMessage::FocaliserBoutonParDefaut()
{
    // The set must be exactly the close button; close beside others does not match. Yes comes
    // next. A box with only cancel and OK matches neither test, and no button is focused here.
    if (Boutons() == TQxBDBoutons{QxBFermer})
        FocaliserBouton(QxBFermer);
    else if (Boutons().Contient(QxBYes))
        FocaliserBouton(QxBYes);
}

void TQxCustomMessage::showEvent(QShowEvent* e)
{
    TQxBoiteDeDialogueGenerale::showEvent(e);
    // Called on showing and not from the constructor, where the virtual call would not reach a
    // derived class's override.
    FocaliserBoutonParDefaut();
}

// ---- TQxMessagesInformations

TQxMessagesInformations::TQxMessagesInformations(QWidget* owner, const QString& titre, const TClasseCadre& cadre,
                                                 TQxbsSkinData* skin)
    : TQxCustomMessage(owner, {QxBFermer}, titre, cadre, skin)
{
    SetBoutonFermerTitre(true);
}

void TQxMessagesInformations::FocaliserBoutonParDefaut()
{
    // Does not look at the set of buttons, unlike the base version, since these boxes are made
    // with close alone.
    FocaliserBouton(QxBFermer);
}

// ---- Information

TQxCustomInformation::TQxCustomInformation(QWidget* owner, const QString& titre, const TClasseCadre& cadre,
                                           TQxbsSkinData* skin)
    : TQxMessagesInformations(owner, titre, cadre, skin)
{
    FixerCouleurBandeau(CouleurBandeau);
    SetImage(ChargerImageRessource(TClasseGraphique::Png, "MessageInformationIcone"));
}

TQxInformation::TQxInformation(QWidget* owner, const TClasseCadre& cadre, TQxbsSkinData* skin)
    : TQxCustomInformation(owner, TitreMessage(TextesMessage::Information), cadre, skin)
{
}

// ---- Confirmation

TQxcustomConfirmation::TQxcustomConfirmation(QWidget* owner, TQxBDBoutons boutons, const QString& titre,
                                             const TClasseCadre& cadre, TQxbsSkinData* skin)
    : TQxCustomMessage(owner, boutons, titre, cadre, skin)
{
    FixerCouleurBandeau(CouleurBandeau);
    QImage icone;
    // Its own picture, with no colour-blind variant.
    if (LireImageRessource(TClasseGraphique::Png, "MessageConfirmationIcone", icone))
        SetImage(icone);
}

TQxConfirmation::TQxConfirmation(QWidget* owner, TQxBDBoutons boutons, const TClasseCadre& cadre,
                                 TQxbsSkinData* skin)
    : TQxcustomConfirmation(owner, boutons, TitreMessage(TextesMessage::Confirmation), cadre, skin)
{
}
