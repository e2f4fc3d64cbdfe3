/*
 * Asks in a modal dialog whether priority is given or removed, and whether for all courses or the
 * selected ones. The four radio buttons are the combinations of these two answers, which
 * Prioritaire and TousLesCours read back separately. ChoisirAffectationPriorites fits the options
 * to the number of selected rows before running the dialog, and writes to its reference parameters
 * after OK alone.
 */
#include "councils/ui/FicChoixAffectationPrioriteCours.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

TFicheChoixAffectationPrioriteCours::TFicheChoixAffectationPrioriteCours(QWidget* owner)
    : TFichePreparee<TQxSkinFormArrondie>(owner)
{
    setObjectName(QStringLiteral("FicheChoixAffectationPrioriteCours"));
    SetBorderWidth(3);
    SetCaption(TexteTraduit("FicChoixAffectationPrioriteCoursTitre"));
    QWidget* zone = ZoneClient();
    PanelSaisie = new TQxSkinPanel(zone);
    PanelSaisie->setObjectName(QStringLiteral("PanelSaisie"));
    PanelSaisie->setGeometry(8, 8, 304, 116);
    const auto option = [this](const char* nom, const char* cle, int32_t y) {
        auto* b = new TQxRadioButton(PanelSaisie);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(10, y, 288, 20);
        return b;
    };
    BtnAffecterATousLesCours = option("BtnAffecterATousLesCours", "FicChoixAffectationPrioriteCoursAffecterTous", 8);
    BtnAffecterAuxCoursSelectionnes =
        option("BtnAffecterAuxCoursSelectionnes", "FicChoixAffectationPrioriteCoursAffecterSelection", 34);
    BtnEnleverATousLesCours = option("BtnEnleverATousLesCours", "FicChoixAffectationPrioriteCoursEnleverTous", 60);
    BtnEnleverAuxCoursSelectionnes =
        option("BtnEnleverAuxCoursSelectionnes", "FicChoixAffectationPrioriteCoursEnleverSelection", 86);
    const auto bouton = [zone](const char* nom, const char* cle, int32_t x) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, 134, 96, 25);
        return b;
    };
    BtnAnnuler = bouton("BtnAnnuler", "FicChoixAffectationPrioriteCoursAnnuler", 112);
    BtnValider = bouton("BtnValider", "FicChoixAffectationPrioriteCoursValider", 216);
    // No click handler is set here; the roles tie these two buttons to the way the dialog ends.
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::OK);
    SetClientWidth(320);
    SetClientHeight(168);
}

void TFicheChoixAffectationPrioriteCours::SetSelection(int32_t selectionnes)
{
    // Two rows or more keep the plural captions given by the constructor. The call suits a newly
    // built dialog: after a call with 0 or 1, one with 5 would restore neither captions nor
    // enabling.
    if (selectionnes > 1)
        return;
    // 0 or a negative count disables both selection options; 1 leaves them enabled with the
    // singular wording.
    const bool aucune = selectionnes <= 0;
    BtnAffecterAuxCoursSelectionnes->SetCaption(TexteTraduit(
        aucune ? "FicChoixAffectationPrioriteCoursAffecter0Selection" : "FicChoixAffectationPrioriteCoursAffecter1Selection"));
    BtnEnleverAuxCoursSelectionnes->SetCaption(TexteTraduit(
        aucune ? "FicChoixAffectationPrioriteCoursEnlever0Selection" : "FicChoixAffectationPrioriteCoursEnlever1Selection"));
    BtnAffecterAuxCoursSelectionnes->setEnabled(!aucune);
    BtnEnleverAuxCoursSelectionnes->setEnabled(!aucune);
}

bool TFicheChoixAffectationPrioriteCours::Prioritaire() const
{
    // With BtnEnleverATousLesCours checked, this gives false and TousLesCours true. With nothing
    // checked both give false, which reads the same as removing from the selection.
    return BtnAffecterATousLesCours->Checked() || BtnAffecterAuxCoursSelectionnes->Checked();
}

bool TFicheChoixAffectationPrioriteCours::TousLesCours() const
{
    return BtnAffecterATousLesCours->Checked() || BtnEnleverATousLesCours->Checked();
}

void TFicheChoixAffectationPrioriteCours::Preparation()
{
    // One option must be checked for the answers to mean something, and this one is not among
    // those SetSelection may disable.
    BtnAffecterATousLesCours->SetChecked(true);
    if (const QScreen* ecran = QGuiApplication::primaryScreen(); ecran != nullptr)
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

bool ChoisirAffectationPriorites(int32_t selectionnes, bool& prioritaire, bool& tousLesCours)
{
    TFicheChoixAffectationPrioriteCours fiche;
    fiche.SetSelection(selectionnes);
    // On cancel both reference parameters keep the caller's values.
    if (fiche.exec() != ResultatMessage::OK)
        return false;
    prioritaire = fiche.Prioritaire();
    tousLesCours = fiche.TousLesCours();
    return true;
}
