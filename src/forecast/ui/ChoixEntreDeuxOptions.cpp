/*
 * Asks a yes/no question in a dialog that also carries two radio buttons, and gives back the modal
 * result along with, on yes, the option left checked.
 */
#include "forecast/ui/ChoixEntreDeuxOptions.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"

int32_t ChoisirEntreDeuxOptions(const std::string& question, const std::string& premiere, const std::string& seconde,
                                uint8_t& choix)
{
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, skin ? skin() : nullptr);
    boite.SetLargeur(360);
    boite.SetMessage(QString::fromStdString(question));
    const QString un = QStringLiteral("Option1"), deux = QStringLiteral("Option2");
    boite.AjouterBoutonRadio(QString::fromStdString(premiere), 0, un, -1, choix == 1, {});
    // Any starting value other than 1, 0 included, checks this second button.
    boite.AjouterBoutonRadio(QString::fromStdString(seconde), 0, deux, -1, choix != 1, {});
    boite.Executer();
    const int32_t resultat = ResultatModal(boite.BoutonPresse());
    // After another answer `choix` keeps the caller's value.
    if (resultat == 6)
        choix = boite.CaseCochee(un) ? 1 : 2;
    return resultat;
}
