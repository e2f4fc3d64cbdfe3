/*
 * Puts the core's requests for windows and key states on top of the dialog controls.
 * InscrireServicesInterface hands plain functions to the core's hook structures, and the core then
 * calls them without knowing the controls. Each dialog function builds its box on the stack, runs
 * it modally and turns the pressed button into a modal result. The backspace state works
 * differently: an event filter on the application records presses and releases as they pass, and
 * ToucheRetourArriereTenue reads what it last recorded, so the registration has to run once the
 * application object exists.
 */
#include "lists/ui/ServicesInterface.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "lists/ui/PiecesDialogues.h"

#include "controls/waits/Patience.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/calendar/QxbsCalendar.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/ApresChargement.h"
#include "datafile/Conversion.h"
#include "datafile/OuvertureBase.h"
#include "datafile/TransfertEtablissements.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/Quinzaines.h"
#include "settings/WinArchivageEtSauvegarde.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>

namespace services_interface {

// Qt tells the modifiers held down, not other keys: the application's key events are watched instead.
class TEtatRetourArriere : public QObject {
public:
    using QObject::QObject;
    // True from the first press of backspace until its real release or until the application loses
    // the focus.
    bool Enfoncee = false;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto* touche = static_cast<QKeyEvent*>(evenement);
            // While a key is held down, Qt can send repeated release and press pairs marked as
            // auto-repeat. Counting them would make the flag drop to false although the key has
            // not moved.
            if (touche->key() == Qt::Key_Backspace && !touche->isAutoRepeat())
                Enfoncee = type == QEvent::KeyPress;
        } else if (type == QEvent::ApplicationDeactivate) {
            // A release outside the program is not seen.
            Enfoncee = false;
        }
        // The filter only watches: the base result lets the event go on to its receiver.
        return QObject::eventFilter(objet, evenement);
    }
};

// The watcher belongs to the application object and is destroyed with it. The guarded pointer then
// becomes null, so a late question about the key reads false and not freed memory.
QPointer<TEtatRetourArriere> EtatRetourArriere;

} // namespace services_interface

TFicheChangementDate::TFicheChangementDate()
    : TQxSkinFormArrondie(nullptr, nullptr, SkinDesSaisies(), TexteTraduit("FicChangementDateTitre"))
{
    QWidget* zone = ZoneClientDimensionnee(*this, nullptr, 234, 224);
    Calendrier = WidgetPlace<TQxbsSkinMonthCalendar>(zone, "Calendrier", QRect(8, 8, 218, 183));
    // The result given here is what exec() returns in DialogueDate: 1 for validate, 2 for cancel.
    auto bouton = [zone](const char* cle, const char* nom, QRect place, int32_t resultat) {
        auto* b = BoutonPlace(zone, cle, nom, place);
        b->SetModalResult(resultat);
        b->SetCanFocused(true);
        return b;
    };
    BtnAnnuler = bouton("FicChangementDateAnnuler", "BtnAnnuler", QRect(72, 196, 75, 25), 2);
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnValider = bouton("FicChangementDateValider", "BtnValider", QRect(151, 196, 75, 25), 1);
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::OK);
}

void TFicheChangementDate::Preparer(const TypeChangementDate& changement)
{
    SetCaption(QString::fromStdString(changement.Titre));
    // The bounds first, so that the date shown is not pulled into the previous ones.
    const BornesCalendrier bornes = CalculerBornesCalendrier(changement.DateInitiale, changement);
    Calendrier->SetDateMin(0);
    Calendrier->SetDateMax(0);
    Calendrier->SetDate(changement.DateInitiale);
    Calendrier->SetDateMin(bornes.Min);
    Calendrier->SetDateMax(bornes.Max);
    // Brings a day counted from 1 into the range 0 to 6: 1 gives 0 and 7 gives 6. The added 7
    // matters for 0, where -1 % 7 is -1 in C++ and the sum ends at 6.
    Calendrier->FirstDayOfWeek = ((changement.PremierJourSemaine - 1) % 7 + 7) % 7;
}

void TFicheChangementDate::showEvent(QShowEvent* evenement)
{
    TQxSkinFormArrondie::showEvent(evenement);
    // Moved after the base handler has run, so that Position is applied last.
    move(Position);
}

int32_t DialogueDate(const RectangleDialogueDate& rectangle, TypeChangementDate& changement)
{
    TFicheChangementDate fiche;
    fiche.Preparer(changement);
    fiche.Position = QPoint(rectangle.Gauche, rectangle.Haut);
    const int32_t resultat = fiche.exec();
    // Read while the dialog still exists, and on a cancel too: the caller must test the result
    // before using DateChoisie.
    changement.DateChoisie = fiche.Calendrier->Date();
    return resultat;
}

bool MessageCaseACocher(const std::string& texte, const std::string& caseACocher)
{
    bool coche = false;
    InformerAvecCase(QString::fromStdString(texte), QString::fromStdString(caseACocher), true, coche);
    return coche;
}

int32_t MessageAvecChoix(const std::string& titre, const std::string& message,
                         std::vector<std::pair<std::string, bool>>& choix)
{
    // The options are moved into the question and moved back after the box, whatever the answer.
    // The caller's vector must not be read in between.
    TQuestionAvecCases question{{titre, message, "", ""}, true, false, std::move(choix)};
    const int32_t resultat = QuestionAvecCases(question);
    choix = std::move(question.Cases);
    // A result of 0 is reported as 2, the cancel value; 1 and 2 come out unchanged.
    return resultat == 1 ? 1 : resultat == 0 ? 2 : resultat;
}

int32_t QuestionAvecCases(TQuestionAvecCases& question)
{
    const TQxBDBoutons boutons = question.OuiNon ? TQxBDBoutons{QxBYes, QxBNo} : TQxBDBoutons{QxBOK, QxBCancel};
    TQxConfirmationNCheckBox boite(nullptr, boutons, SkinDesBoites());
    boite.SetTitreMessage(QString::fromStdString(question.Lignes[0]));
    boite.SetMessage(QString::fromStdString(question.Lignes[1]));
    boite.SetTitreQuestion(QString::fromStdString(question.Lignes[2]));
    boite.SetMessageQuestion(QString::fromStdString(question.Lignes[3]));
    auto& cases = question.Cases;
    // Exclusive: the first ticked one (the first when none is) starts ticked.
    size_t coche = 0;
    // With the ticks false, true, true the search stops at index 1, so only the second radio
    // button starts ticked.
    for (size_t i = 0; i < cases.size(); ++i)
        if (cases[i].second) {
            coche = i;
            break;
        }
    for (size_t i = 0; i < cases.size(); ++i) {
        // The names Choix0, Choix1 and so on are the keys by which CaseCochee finds each option
        // again below; both loops must build them alike.
        const QString libelle = QString::fromStdString(cases[i].first), nom = QStringLiteral("Choix%1").arg(i);
        if (question.Exclusives)
            boite.AjouterBoutonRadio(libelle, 0, nom, -1, i == coche, nullptr);
        else
            boite.AjouterCaseACocher(libelle, 0, nom, -1, cases[i].second, nullptr);
    }
    boite.Executer();
    const int32_t resultat = ResultatModal(boite.BoutonPresse());
    if (resultat == ResultatModal(QxBYes) || resultat == ResultatModal(QxBOK))
        for (size_t i = 0; i < cases.size(); ++i)
            cases[i].second = boite.CaseCochee(QStringLiteral("Choix%1").arg(i));
    return resultat;
}

int32_t ConfirmationModeOuverture(const TDemandeModeOuverture& demande)
{
    TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, SkinDesBoites());
    boite.SetTitreMessage(QString::fromStdString(demande.Titre));
    QStringList lignes;
    for (const std::string& ligne : demande.Lignes)
        lignes << QString::fromStdString(ligne);
    boite.SetMessage(lignes.join(QLatin1Char('\n')));
    boite.SetMessageQuestion(QString::fromStdString(demande.Confirmation));
    boite.Executer();
    return ResultatModal(boite.BoutonPresse());
}

bool ToucheMajTenue()
{
    // queryKeyboardModifiers asks the window system for the present state. keyboardModifiers would
    // only reflect the events already processed.
    return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

bool ToucheRetourArriereTenue()
{
    return services_interface::EtatRetourArriere != nullptr && services_interface::EtatRetourArriere->Enfoncee;
}

void InscrireServicesInterface()
{
    VOK_UNITE_INSCRITE();
    using services_interface::EtatRetourArriere;
    // Without an application object there is nothing to watch, and backspace then reads as not
    // held. The null test keeps a second watcher from being added.
    if (EtatRetourArriere == nullptr && QCoreApplication::instance() != nullptr) {
        EtatRetourArriere = new services_interface::TEtatRetourArriere(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(EtatRetourArriere);
    }
    CrochetsDeLAnneeScolaire().Dialogue = DialogueDate;
    CrochetsDeLAnneeScolaire().SousFenetreAttente = PatienterParDefaut;
    CrochetsDesQuinzaines().SousFenetreAttente = PatienterParDefaut;
    CrochetsDeLaConversion().MessageAvecCaseACocher = MessageCaseACocher;
    CrochetsDuTransfert().AfficherMessageAvecChoix = MessageAvecChoix;
    CrochetsOuverture().ConfirmerModeOuverture = ConfirmationModeOuverture;
    CrochetsOuverture().ToucheMajEnfoncee = ToucheMajTenue;
    CrochetsOuverture().LecteurAmovible = LecteurAmovibleSysteme;
    CrochetsDApresChargement().ToucheRetourArriere = ToucheRetourArriereTenue;
    CrochetsDArchivage().Horloge = Now;
}
