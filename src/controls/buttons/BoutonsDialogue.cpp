/*
 * Makes dialog buttons and gives them their modal result and their Enter and Escape roles, either
 * on creation or on a button built elsewhere.
 */
#include "controls/buttons/BoutonsDialogue.h"

#include "controls/buttons/QxSkinBouton.h"
#include "framework/base/AfficherMessage.h"

// Roles are only added, never cleared: OK followed by Annuler on one button leaves it both default
// and cancel, with the cancelled result.
void DonnerRoleDialogue(TQxbsSkinButton& bouton, TBoutonDialogue genre)
{
    switch (genre) {
    case TBoutonDialogue::OK:
        bouton.SetModalResult(ResultatMessage::OK);
        bouton.SetDefault(true);
        break;
    case TBoutonDialogue::Valider:
        bouton.SetDefault(true);
        break;
    case TBoutonDialogue::Annuler:
    case TBoutonDialogue::Fermer:
        bouton.SetModalResult(ResultatMessage::Annuler);
        bouton.SetCancel(true);
        break;
    case TBoutonDialogue::Abandonner:
        bouton.SetCancel(true);
        break;
    case TBoutonDialogue::Seul:
        bouton.SetModalResult(ResultatMessage::Annuler);
        bouton.SetDefault(true);
        bouton.SetCancel(true);
        break;
    }
}

TQxbsSkinButton* CreerBoutonDialogue(QWidget* parent, TBoutonDialogue genre, const QString& legende,
                                     const QRect& place, TLargeurBouton largeur)
{
    auto* bouton = new TQxbsSkinButton(parent);
    // The caption sets the charter's width: before the place, the place's width wins.
    if (largeur == TLargeurBouton::Place) {
        bouton->SetCaption(legende);
        bouton->setGeometry(place);
    } else {
        // The place comes first here, so that the caption's width is worked out from a right edge
        // already in position.
        bouton->setGeometry(place);
        bouton->SetCaption(legende);
    }
    DonnerRoleDialogue(*bouton, genre);
    return bouton;
}
