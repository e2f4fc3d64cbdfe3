/*
 * Dialog that picks an academy and applies its holiday data to the current base: first and last
 * dates of the year, national holidays and holidays of the zone. The constructor builds the
 * controls and wires their events, Preparation fills the list and selects the establishment's
 * academy, and MettreAJourFiche keeps the check boxes and the confirm button consistent after each
 * change. Valider does the work in a fixed order: academy, dates, removal of old holidays,
 * creation of new ones. DatesModifiees carries the outcome to ChoisirDatesAcademie. List entries
 * follow the order of TableAcademies, so index + 1 is the academy number.
 */
#include "model/calendar/ui/FicChoixDatesAcademie.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/calendar/VacancesAcademies.h"
#include "model/records/WinEtablissement.h"

#include <QtCore/QSignalBlocker>

#include <cmath>

namespace fic_choix_dates_academie {

constexpr int32_t Largeur = 330;

QString Entoure(const char* cle)
{
    return QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" ");
}

// Answers 0 for academy 0, which is what an empty selection gives (index -1, plus 1).
int32_t ZoneDe(int32_t academie)
{
    return academie < 1 || academie > NombreAcademies ? 0 : TableAcademies[size_t(academie - 1)].Zone;
}

bool ZoneCalendaire(int32_t zone)
{
    return zone == 10 || zone == 13;
}

} // namespace fic_choix_dates_academie

bool DonneesVacancesEtablissement()
{
    return DonneesVacancesAcademie(AcademieEtablissement(EtablissementParDefaut()));
}

TFicheChoixDatesAcademie::TFicheChoixDatesAcademie(QWidget* owner) : TFichePreparee(owner)
{
    using namespace fic_choix_dates_academie;
    SetCaption(TexteTraduit("FicChoixDatesAcademieTitre"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    GroupBoxAcademie = new TQxSkinGroupBox(zone);
    GroupBoxAcademie->SetCaption(Entoure("FicChoixDatesAcademieChoixAcademie"));
    GroupBoxAcademie->setGeometry(8, 8, Largeur - 16, 52);
    ComboBoxAcademie = new TQxbsSkinComboBox(GroupBoxAcademie);
    ComboBoxAcademie->setGeometry(10, 20, Largeur - 36, 22);

    GroupBoxDates = new TQxSkinGroupBox(zone);
    GroupBoxDates->SetCaption(Entoure("FicChoixDatesAcademieDatesAAffecter"));
    GroupBoxDates->setGeometry(8, 68, Largeur - 16, 112);
    const auto boite = [this](const char* cle, int32_t y) {
        auto* b = new TQxSkinCheckBox(GroupBoxDates);
        b->SetCaption(TexteTraduit(cle));
        b->setGeometry(10, y, Largeur - 40, 20);
        // The boxes start ticked; MettreAJourFiche later unticks those that the zone has no data
        // for.
        b->CocherSansNotification(true);
        return b;
    };
    CheckBoxDebutAnnee = boite("FicChoixDatesAcademieDebutAnnee", 20);
    CheckBoxFinAnnee = boite("FicChoixDatesAcademieFinAnnee", 42);
    CheckBoxFeriesNationaux = boite("FicChoixDatesAcademieFeriesNationaux", 64);
    CheckBoxVacancesZone = boite("FicChoixDatesAcademieVacancesZone", 86);

    MemoCommentaire = new TQxSkinMemo(zone);
    MemoCommentaire->setGeometry(8, 188, Largeur - 16, 56);
    MemoCommentaire->setReadOnly(true);
    MemoCommentaire->setPlainText(TexteTraduit("FicChoixDatesAcademieCommentaire"));

    // Both buttons are 80 wide and placed from the right edge: 330 - 88 = 242 leaves a margin of
    // 8, and 330 - 172 = 158 leaves a gap of 4 between them.
    BtnAnnuler = CreerBoutonDialogue(zone, TBoutonDialogue::Annuler, TexteTraduit("FicChoixDatesAcademieAnnuler"),
                                     QRect(Largeur - 172, 252, 80, 25));
    BtnValider = CreerBoutonDialogue(zone, TBoutonDialogue::Valider, TexteTraduit("FicChoixDatesAcademieValider"),
                                     QRect(Largeur - 88, 252, 80, 25));
    BtnValider->OnClick = [this](QObject*) {
        // When Valider answers false the dialog stays open with its choices intact.
        if (Valider())
            done(ResultatMessage::OK);
    };
    SetClientWidth(Largeur);
    SetClientHeight(285);

    connect(ComboBoxAcademie, &QComboBox::currentIndexChanged, this, [this] { MettreAJourFiche(); });
    // National holidays do not depend on zone data, so this box only refreshes the dialog, while
    // the other three go through CheckBoxDonneesClick.
    CheckBoxFeriesNationaux->OnClick = [this](QObject*) { MettreAJourFiche(); };
    for (TQxSkinCheckBox* b : {CheckBoxDebutAnnee, CheckBoxFinAnnee, CheckBoxVacancesZone})
        b->OnClick = [this, b](QObject*) { CheckBoxDonneesClick(b); };
}

void TFicheChoixDatesAcademie::Preparation()
{
    // Filling the list changes the current index and would run MettreAJourFiche for an academy
    // nobody chose. That could untick boxes which nothing ticks again, so signals stay blocked and
    // the refresh is called once at the end.
    const QSignalBlocker bloque(ComboBoxAcademie);
    ComboBoxAcademie->clear();
    for (const TAcademie& a : TableAcademies)
        ComboBoxAcademie->addItem(QString::fromUtf8(a.Nom));
    // An unknown academy name gives 0 - 1 = -1, which leaves the list without a selection.
    ComboBoxAcademie->setCurrentIndex(AcademieDeNom(AcademieEtablissement(EtablissementParDefaut())) - 1);
    MettreAJourFiche();
}

int32_t TFicheChoixDatesAcademie::ZoneChoisie() const
{
    return fic_choix_dates_academie::ZoneDe(ComboBoxAcademie->currentIndex() + 1);
}

// Only ever unticks the data boxes: moving to a zone without data and back leaves them unticked
// until the user ticks them again.
void TFicheChoixDatesAcademie::MettreAJourFiche()
{
    if (!DonneesVacancesDisponibles(ZoneChoisie()))
        for (TQxSkinCheckBox* b : {CheckBoxVacancesZone, CheckBoxDebutAnnee, CheckBoxFinAnnee})
            b->CocherSansNotification(false);
    const bool avecDonnees =
        CheckBoxVacancesZone->Checked() || CheckBoxDebutAnnee->Checked() || CheckBoxFinAnnee->Checked();
    // Anything that uses zone data needs a selected academy. With the three data boxes clear,
    // national holidays alone are enough, even without an academy; with all four clear there is
    // nothing to confirm.
    BtnValider->setEnabled((avecDonnees && ComboBoxAcademie->currentIndex() >= 0) ||
                           (!avecDonnees && CheckBoxFeriesNationaux->Checked()));
}

// Refuses a tick when the zone has no data for its reference year. The box is cleared before the
// message is shown, and without notification so that this handler is not entered again.
void TFicheChoixDatesAcademie::CheckBoxDonneesClick(TQxSkinCheckBox* boite)
{
    if (boite->Checked() && !DonneesVacancesDisponibles(ZoneChoisie())) {
        boite->CocherSansNotification(false);
        const char* cle = boite == CheckBoxVacancesZone ? "FicChoixDatesAcademieVacancesNonDisponibles"
                                                        : "FicChoixDatesAcademieDateDebutAnneeNonDisponibles";
        AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::OK, 3);
    }
    MettreAJourFiche();
}

// Answers false only when the user cancels the question about existing holidays. Without an
// academy or without data for its zone, vacances stays empty, which skips every step on dates and
// zone holidays below.
bool TFicheChoixDatesAcademie::Valider()
{
    using namespace fic_choix_dates_academie;
    const int32_t academie = ComboBoxAcademie->currentIndex() + 1;
    const int32_t zone = ZoneDe(academie);
    int32_t annee = 0;
    TypeTableauVacancesScolaires vacances;
    if (academie >= 1) {
        annee = AnneeDeReference(zone);
        const std::string nom = TableAcademies[size_t(academie - 1)].Nom;
        ParcourirEtablissements(0, [&] {
            ModifierAcademieEtablissementCourant(nom);
            return false;
        });
        vacances = VacancesScolaires(annee, zone);
    }
    int32_t reponse = ResultatMessage::Aucun;
    // Asked only when there is zone data to apply and holidays already exist. Otherwise reponse
    // keeps Aucun and nothing is deleted further down.
    if (!vacances.empty() && NombreJoursFeries() > 0) {
        reponse = AfficherMessage(true, TraduireCle("FicChoixDatesAcademieVokRecalculeLesJoursFeries"), "", true, 0,
                                  BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler, 1);
        if (reponse == ResultatMessage::Annuler)
            return false;
    }
    const bool debut = CheckBoxDebutAnnee->Checked();
    const bool fin = CheckBoxFinAnnee->Checked();
    double f = PremiereDate();
    double l = DerniereDate();
    if (!vacances.empty() && debut) {
        // The date lies inside the break that precedes the year. With annee 2024 and a holiday
        // from 5 July to 2 September 2024, 1 August falls inside it, so the year starts with the
        // week of 2 September. If no holiday contains the date, the current first date is kept.
        const double d = ZoneCalendaire(zone) ? EncodeDate(annee, 1, 1) : EncodeDate(annee, 8, 1);
        for (const TPeriodeVacances& p : vacances)
            if (p.Debut < d && d < p.Reprise)
                f = DebutDeSemaine(p.Reprise);
        // With only the start chosen, the current last date is kept unless it falls before the new
        // start or too far after it.
        if (!fin && (l < f || l >= f + JoursMaxAnnee + 1))
            l = f + JoursMaxAnnee;
    }
    if (!vacances.empty() && fin) {
        // Mirror of the start: 31 July 2025 falls in a holiday from 4 July to 1 September 2025, so
        // the year ends with the week of 4 July, the last school day.
        const double d = ZoneCalendaire(zone) ? EncodeDate(annee, 12, 31) : EncodeDate(annee + 1, 7, 31);
        for (const TPeriodeVacances& p : vacances)
            if (p.Debut < d && d < p.Reprise)
                l = FinDeSemaine(p.Debut);
        // With only the end chosen, it is the first date that moves when the span no longer fits.
        if (!debut && (l < f || l >= f + JoursMaxAnnee + 1))
            f = l - JoursMaxAnnee;
    }
    if (!vacances.empty() && (debut || fin)) {
        // The two dates are captured by value. The work runs through the waiting-window hook when
        // one is set, and directly otherwise.
        const auto changer = [f, l] { AppliquerNouvellesDates(f, l); };
        if (const auto& attente = CrochetsDeLAnneeScolaire().SousFenetreAttente)
            attente(TraduireCle("WinParametreEtablissementAnneeScolairePatientez"), changer);
        else
            changer();
        DatesModifiees = true;
    }
    // Deletion comes before both creation steps below, which would otherwise lose the holidays
    // they have just made.
    if (reponse == ResultatMessage::Oui)
        SupprimerTousLesJoursFeries();
    if (CheckBoxFeriesNationaux->Checked())
        ProposerCalculJoursFeries(vacances.empty(), false);
    if (!vacances.empty() && CheckBoxVacancesZone->Checked()) {
        const auto creer = [&vacances] {
            // The dates are read again because the step above may have changed them, and f and l
            // are not used past that point.
            const double premiere = std::floor(PremiereDate());
            const int32_t jours = int32_t(std::floor(DerniereDate()) - premiere);
            for (int32_t i = 0; i < jours; ++i) {
                const double h = premiere + i;
                for (const TPeriodeVacances& p : vacances)
                    if (p.Debut < h && h < p.Reprise)
                        CreerJourFerie(h, h);
            }
        };
        // creer refers to the local vacances, so a hook has to run it before Valider returns.
        if (const auto& attente = CrochetsDeLAnneeScolaire().SousFenetreAttente)
            attente(TraduireCle("FicChoixDatesAcademieTitre"), creer);
        else
            creer();
    }
    MarkCurrentBaseModified();
    return true;
}

// Reports whether new dates were applied, not whether the dialog was confirmed: a confirmation
// that only creates holidays answers false.
bool ChoisirDatesAcademie()
{
    TFicheChoixDatesAcademie fiche;
    fiche.exec();
    return fiche.DatesModifiees;
}
