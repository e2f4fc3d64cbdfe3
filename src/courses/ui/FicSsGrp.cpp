/*
 * Shows a small modal form with one text field and returns the text typed when the form closes
 * with result 1. SaisirNomGroupe hides the course sheet, builds the form, puts the caller's
 * default in the field and runs it. The form lays out its controls in the constructor, which ends
 * in FormCreate for the translated captions. InscrireFicSsGrp puts the entry and a beep into the
 * hooks of the course groups.
 */
#include "courses/ui/FicSsGrp.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/GroupesDeCours.h"
#include "courses/ui/FicheCours.h"

#include <QtWidgets/QApplication>

TFicheSaisieGroupe::TFicheSaisieGroupe(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    SetCaption(QStringLiteral("Saisissez le nom du groupe"));
    SetClientWidth(207);
    SetClientHeight(65);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSize(8);
    police.setBold(true);
    setFont(police);
    QWidget* zone = ZoneClient();
    SaisieNomGroupe = new TQxbsSkinEdit(zone);
    SaisieNomGroupe->setObjectName(QStringLiteral("SaisieNomGroupe"));
    SaisieNomGroupe->setGeometry(8, 2, 193, 23);
    QFont arial(QStringLiteral("Arial"));
    arial.setBold(true);
    SaisieNomGroupe->setFont(arial);
    // Provisional: FormCreate raises the limit to 16 before the constructor returns.
    SaisieNomGroupe->setMaxLength(8);
    OKBtn = CreerBoutonDialogue(zone, TBoutonDialogue::OK, QStringLiteral("&Valider"),
                                QRect(123, 32, 77, 27), TLargeurBouton::Charte);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = CreerBoutonDialogue(zone, TBoutonDialogue::Annuler, QStringLiteral("&Fermer"),
                                    QRect(44, 32, 79, 27), TLargeurBouton::Charte);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // Stays last, since it sets captions on both buttons and so needs them made.
    FormCreate();
}

void TFicheSaisieGroupe::FormCreate()
{
    // Group names hold 16 characters.
    SaisieNomGroupe->setMaxLength(16);
    SetCaption(TexteTraduit("FicSsGrpCaption"));
    CancelBtn->SetCaption(TexteTraduit("FicSsGrpCancelBtn"));
    OKBtn->SetCaption(TexteTraduit("FicSsGrpOKBtn"));
}

void TFicheSaisieGroupe::FormShow() { SaisieNomGroupe->setFocus(); }

void TFicheSaisieGroupe::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    FormShow();
}

std::string SaisirNomGroupe(const std::string& defaut)
{
    CacherFicheCours();
    auto fiche = CreerFicheHabillee<TFicheSaisieGroupe>();
    fiche->SaisieNomGroupe->setText(QString::fromStdString(defaut));
    std::string resultat;
    // An empty result can mean a form closed without validation or an empty field validated.
    if (fiche->exec() == 1)
        resultat = fiche->SaisieNomGroupe->text().toStdString();
    return resultat;
}

void InscrireFicSsGrp()
{
    VOK_UNITE_INSCRITE();
    CrochetsGroupesCours& k = CrochetsDesGroupesCours();
    k.SaisirNomGroupe = SaisirNomGroupe;
    k.Bip = [] { QApplication::beep(); };
}
