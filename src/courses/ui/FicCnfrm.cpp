/*
 * Asks a yes/no question on whether one resource shall replace another, and lets the user swap the
 * two before answering. The pair, its genre and the question label sit in namespace variables,
 * because the swap button has no other link to the running confirmation. The confirming function
 * fills them, shows the message, then hands the pair back through its reference parameters in the
 * order last displayed.
 */
#include "courses/ui/FicCnfrm.h"

#include "controls/base/VclPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/GroupesDeCours.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinAffRessource.h"

#include <QtWidgets/QLabel>

#include <memory>

namespace fic_cnfrm {

// One confirmation at a time: the genre, the pair and the label of the question.
uint8_t Genre = 0;
uint32_t Premiere = 0;
uint32_t Seconde = 0;
QLabel* Question = nullptr;

// Reads the shared Genre, so that must be set before the call.
QString NomPourConfirmation(uint32_t ressource)
{
    std::string nom;
    NomRessource(Genre, ressource, 0, nom, 0);
    return QString::fromStdString(nom);
}

} // namespace fic_cnfrm

QString TexteConfirmationRemplacement(uint8_t genre, uint32_t premiere, uint32_t seconde)
{
    // Genre is lent to NomPourConfirmation for the two lookups and then put back, so building a
    // text leaves a running confirmation's genre as it was.
    const uint8_t ancien = fic_cnfrm::Genre;
    fic_cnfrm::Genre = genre;
    const QString a = fic_cnfrm::NomPourConfirmation(premiere), b = fic_cnfrm::NomPourConfirmation(seconde);
    fic_cnfrm::Genre = ancien;
    auto article = [genre](const char* groupe, const char* partie) {
        if (genre == GenreRessource::Groupe)
            return TexteTraduit(groupe);
        if (genre == GenreRessource::Partie)
            return TexteTraduit(partie);
        // Any other genre gets no article, only the quoted name.
        return QString();
    };
    // The first resource replaces the second: with names A and B, A comes before the verb and B
    // after it.
    return QStringLiteral("\r\n\r\n") + article("FicCnfrmLeGroupeMaj", "FicCnfrmLaPartieMaj") + QStringLiteral(" '") +
           a + QStringLiteral("' ") + TexteTraduit("FicCnfrmRemplacera") + QStringLiteral(" ") +
           article("FicCnfrmLeGroupeMin", "FicCnfrmLaPartieMin") + QStringLiteral(" '") + b + QStringLiteral("' ?");
}

TBoutonInverser::TBoutonInverser(QWidget* parent) : TQxbsSkinButton(parent) {}

void TBoutonInverser::FaireSurClick()
{
    // Only the shared copies change here; the caller's variables follow once the message has
    // closed.
    std::swap(fic_cnfrm::Premiere, fic_cnfrm::Seconde);
    if (fic_cnfrm::Question)
        fic_cnfrm::Question->setText(
            TexteConfirmationRemplacement(fic_cnfrm::Genre, fic_cnfrm::Premiere, fic_cnfrm::Seconde));
}

bool ConfirmerRemplacementRessource(uint8_t genre, uint32_t& premiere, uint32_t& seconde)
{
    using namespace fic_cnfrm;
    Genre = genre;
    Premiere = premiere;
    Seconde = seconde;
    auto forme = std::make_unique<QWidget>();
    auto* panneau = new TVokPanel(forme.get());
    panneau->resize(418, 118);
    panneau->SetColor(clWhite);
    panneau->SetBevelOuter(TBevelCut::bvNone);
    panneau->SetBevelInner(TBevelCut::bvNone);
    auto* bouton = new TBoutonInverser(panneau);
    bouton->setObjectName(QStringLiteral("BoutonInverser"));
    bouton->SetCaption(TexteTraduit("FicCnFrmBtnInverser"));
    // Puts the button's bottom edge at 114, 4 pixels above the bottom of the 118 high panel.
    bouton->move(4, 114 - bouton->height());
    bouton->SetCanFocused(false);
    bouton->SetGroupIndex(0);
    bouton->OnClick = [bouton](QObject*) { bouton->FaireSurClick(); };
    Question = new QLabel(panneau);
    Question->setObjectName(QStringLiteral("LabelQuestion"));
    Question->setGeometry(4, 4, 410, Question->height());
    Question->setWordWrap(false);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    Question->setFont(police);
    Question->setStyleSheet(QStringLiteral("color: black"));
    Question->setText(TexteConfirmationRemplacement(Genre, Premiere, Seconde));
    Question->adjustSize();
    const int32_t reponse = AfficherMessage(true, "", TraduireCle("FicCnFrmTitreFiche"), 1,
                                            BoutonsMessage::Oui | BoutonsMessage::Non, panneau, 0, 0, 0, true);
    // Copied back whatever the answer, so the caller's pair may come back swapped even when the
    // result is false.
    premiere = Premiere;
    seconde = Seconde;
    // Cleared before the form is destroyed, since FaireSurClick tests this pointer before writing
    // to the label.
    Question = nullptr;
    forme.reset();
    return reponse == ResultatMessage::Oui;
}

void InscrireFicCnfrm()
{
    VOK_UNITE_INSCRITE();
    // The course groups reach this dialog through the hook, which stays unset by this unit until
    // this function runs.
    CrochetsDesGroupesCours().ConfirmerRemplacement = ConfirmerRemplacementRessource;
}
