/*
 * Asks on a modal dialog for two yes/no choices, assign or remove and all rows or the selected
 * ones, and hands them back without touching any constraint itself. SaisieRapideContraintesClasse
 * builds the dialog from the caller's values, which check one of four radios. A click on a radio
 * recomputes both flags from the radios, and the flags are read only once the dialog has ended
 * with code 1.
 */
#include "placement/ui/FicSaisieRapideContrainteClasse.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/Dictionnaire.h"
#include "placement/model/WinContrainteMatiereClasse.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <memory>

namespace fic_saisie_rapide_classe {
constexpr int32_t Largeur = 320, Marge = 10, HauteurLigne = 22;
} // namespace fic_saisie_rapide_classe
namespace fsr = fic_saisie_rapide_classe;

// Without selected rows the selection choice is dropped at once, so the radio checked at the end
// is never one of the two disabled below.
TFicheSaisieRapideContrainteClasse::TFicheSaisieRapideContrainteClasse(QWidget* owner, uint8_t type, bool affecter,
                                                                       bool selectionSeule, bool lignesSelectionnees)
    : TQxSkinFormArrondie(owner), FAffecter(affecter), FSelectionSeule(selectionSeule && lignesSelectionnees)
{
    SetCaption(TexteTraduit("FicSaisieRapideContrainteClasseSaisieRapide"));
    QWidget* zone = ZoneClient();
    const QString libelle = QString::fromStdString(TexteTypeContrainteMatiere(type));
    // Kinds below SuccessionInterdite get the incompatibility heading before their name; the
    // others show their name alone.
    FTitre = new QLabel(type < TypeContrainteMatiere::SuccessionInterdite
                            ? TexteTraduit("FicSaisieRapideContrainteClasseIncompatibilites") + QStringLiteral(" : ") + libelle
                            : libelle,
                        zone);
    QFont gras = FTitre->font();
    gras.setBold(true);
    FTitre->setFont(gras);
    FTitre->setGeometry(fsr::Marge, fsr::Marge, fsr::Largeur - 2 * fsr::Marge, fsr::HauteurLigne);
    int32_t y = fsr::Marge + fsr::HauteurLigne + 4;
    const char* entetes[2] = {"FicSaisieRapideContrainteClasseAffecter", "FicSaisieRapideContrainteClasseEnlever"};
    // Each group g fills two slots, 2 * g for all rows and 2 * g + 1 for the selection. RB1Click
    // and the initial check rely on this order.
    for (int32_t g = 0; g < 2; ++g) {
        auto* entete = new QLabel(TexteTraduit(entetes[g]), zone);
        entete->setObjectName(g == 0 ? QStringLiteral("LabelAffecter") : QStringLiteral("LabelEnlever"));
        entete->setGeometry(fsr::Marge, y, fsr::Largeur - 2 * fsr::Marge, fsr::HauteurLigne);
        y += fsr::HauteurLigne;
        for (int32_t i = 0; i < 2; ++i) {
            auto* rb = new TQxSkinRadioButton(zone);
            rb->SetCaption(TexteTraduit(i == 0 ? "FicSaisieRapideContrainteClasseTout" : "FicSaisieRapideContrainteClasseSelection"));
            rb->setGeometry(fsr::Marge + 16, y, fsr::Largeur - 2 * fsr::Marge - 16, fsr::HauteurLigne);
            rb->OnClick = [this](QObject*) { RB1Click(); };
            FRB[size_t(2 * g + i)] = rb;
            y += fsr::HauteurLigne;
        }
        y += 4;
    }
    FRB[1]->setEnabled(lignesSelectionnees);
    FRB[3]->setEnabled(lignesSelectionnees);
    // Remove on the selection, for example, gives 2 + 1 = 3, the last radio. This comes after the
    // loop because all four radios must exist before RB1Click can read them.
    FRB[size_t((FAffecter ? 0 : 2) + (FSelectionSeule ? 1 : 0))]->SetChecked(true);

    auto bouton = [zone](const char* cle, int32_t x, int32_t y) {
        auto* b = new TQxbsSkinButton(zone);
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(x, y, 90, 24);
        return b;
    };
    FAnnuler = bouton("FicSaisieRapideContrainteClasseBtnAnnuler", fsr::Largeur - 2 * (90 + fsr::Marge), y + 6);
    FValider = bouton("FicSaisieRapideContrainteClasseBtnValiser", fsr::Largeur - 90 - fsr::Marge, y + 6);
    // The codes given to done() carry the answer: 1 validates and anything else counts as a
    // cancel.
    FAnnuler->OnClick = [this](QObject*) { done(0); };
    FValider->OnClick = [this](QObject*) { done(1); };
    SetClientWidth(fsr::Largeur);
    SetClientHeight(y + 6 + 24 + fsr::Marge);
}

void TFicheSaisieRapideContrainteClasse::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    FValider->setFocus();
}

void TFicheSaisieRapideContrainteClasse::RB1Click()
{
    FAffecter = FRB[0]->Checked() || FRB[1]->Checked();
    FSelectionSeule = FRB[1]->Checked() || FRB[3]->Checked();
}

// On a cancel both references keep the caller's values. On validation selectionSeule can come back
// false though it was passed true, if no row was selected.
bool SaisieRapideContraintesClasse(uint8_t type, bool& affecter, bool& selectionSeule, bool lignesSelectionnees)
{
    auto fiche = std::make_unique<TFicheSaisieRapideContrainteClasse>(QApplication::activeWindow(), type, affecter,
                                                                      selectionSeule, lignesSelectionnees);
    if (fiche->AfficherModal() != 1)
        return false;
    affecter = fiche->Affecter();
    selectionSeule = fiche->SelectionSeule();
    return true;
}
