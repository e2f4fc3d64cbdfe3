/*
 * Runs the modal dialog that asks for the dates of a new school year and for what to keep or
 * clear. The hook installed at the end of the unit builds a form on the stack, loads it through
 * MontrerChangement, executes it and copies the edited record back to its caller. In between,
 * FChangement is the single source of truth: clicks and combo changes go to LireChoix, which
 * rereads the choice controls into it and then calls Activer to grey or hide controls from the
 * result. The date pickers have their own handlers, which change the record through the FixerDate
 * functions and then redisplay both dates. FMiseAJour holds LireChoix back while MontrerChangement
 * is still filling the controls.
 */
#include "model/calendar/ui/FicheChangementAnneeScolaire.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxRadioButton.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Domaines.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "placement/model/WinContrainteMatiereClasse.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace fiche_changement_annee {
namespace {

// Client width in pixels; the group boxes take 16 less, which leaves a margin of 8 on both sides.
constexpr int32_t Largeur = 560;
// Both the height of a control and the step from one row to the next, so rows stacked with y +=
// Ligne touch; the extra 6 added between blocks makes the visible gap.
constexpr int32_t Ligne = 22;

// Places a translated label at coordinates relative to its parent, which owns it as a Qt child and
// deletes it.
QLabel* Libelle(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t w = 150)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setGeometry(x, y, w, Ligne);
    return l;
}

// Builds a check box or a radio button from the same arguments. The group number matters only for
// radio buttons: it separates the sets of choices that share one parent. Check boxes pass 0, which
// is ignored.
template <class T>
T* Case(QWidget* parent, const char* cle, int32_t groupe, int32_t x, int32_t y, int32_t w = 190)
{
    auto* c = new T(parent);
    c->SetCaption(TexteTraduit(cle));
    c->setGeometry(x, y, w, Ligne);
    // Decided at compile time, so SetGroupeIndex is not even instantiated for a type that does not
    // derive from the radio button base.
    if constexpr (std::is_base_of_v<TQxCustomRadioButton, T>)
        c->SetGroupeIndex(groupe);
    return c;
}

// A table without a handle counts as empty, so Activer can test its thresholds without checking
// first that the table is there.
uint32_t Compte(const cadre::Table& table)
{
    return cadre::Handle(table) ? cadre::Nombre(table) : 0;
}

} // namespace
} // namespace fiche_changement_annee

namespace fca = fiche_changement_annee;

// Only creates, places and wires the controls. Dates, checked states, period lists and visibility
// come from MontrerChangement, which has to run before the form is executed.
TFicheChangementAnneeScolaire::TFicheChangementAnneeScolaire(QWidget* owner)
    : TQxSkinFormArrondie(owner, nullptr, nullptr, TexteTraduit("ficChangementAnneeScolaireTitre"))
{
    SetClientWidth(fca::Largeur);
    QWidget* zone = ZoneClient();

    GBDates = new TQxSkinGroupBox(zone);
    GBDates->SetCaption(TexteTraduit("ficChangementAnneeScolaireNouvelleAnnee"));
    GBDates->setGeometry(8, 4, fca::Largeur - 16, 56);
    LabelDebut = fca::Libelle(GBDates, "ficChangementAnneeScolaireDateDeDebut", 10, 22, 100);
    DateDebutPicker = new TQxbsSkinDateEdit(GBDates);
    DateDebutPicker->setGeometry(112, 22, 110, fca::Ligne);
    LabelFin = fca::Libelle(GBDates, "ficChangementAnneeScolaireDateDeFin", 270, 22, 100);
    DateFinPicker = new TQxbsSkinDateEdit(GBDates);
    DateFinPicker->setGeometry(372, 22, 110, fca::Ligne);

    GBDonneesConservees = new TQxSkinGroupBox(zone);
    GBDonneesConservees->SetCaption(TexteTraduit("ficChangementAnneeScolaireDonneesConservees"));
    QWidget* g = GBDonneesConservees;
    // Running vertical offset inside the group box. It is advanced within the calls below, so the
    // order of these statements is the layout: moving one shifts what follows it.
    int32_t y = 22;
    LabelCours = fca::Libelle(g, "ficChangementAnneeScolaireCours", 10, y);
    RBConserverCours = fca::Case<TQxRadioButton>(g, "ficChangementAnneeScolaireConserverCours", 1, 160, y);
    RBSupprimerCours = fca::Case<TQxRadioButton>(g, "ficChangementAnneeScolaireSupprimerCours", 1, 360, y, 170);
    // Indented to 176 under the "keep" button at 160, because this option applies only when the
    // courses are kept. With y starting at 22, this row lands at 44 and the next at 66.
    CBDepositionnerCours = fca::Case<TQxCheckBox>(g, "ficChangementAnneeScolaireDepositionnerCours", 0, 176, y += fca::Ligne);
    CBEnleverSallesCours = fca::Case<TQxCheckBox>(g, "ficChangementAnneeScolaireEnleverSallesCours", 0, 176, y += fca::Ligne);

    // A panel of its own lets Activer hide the whole block with one call. Its children use
    // coordinates relative to the panel, hence rows 0 and Ligne instead of y.
    PanelConseils = new QWidget(g);
    PanelConseils->setGeometry(0, y += fca::Ligne + 6, fca::Largeur - 16, 2 * fca::Ligne);
    LabelConseils = fca::Libelle(PanelConseils, "ficChangementAnneeScolaireConseils", 10, 0);
    RBConserverConseils = fca::Case<TQxRadioButton>(PanelConseils, "ficChangementAnneeScolaireConserverConseils", 2, 160, 0);
    RBSupprimerConseils =
        fca::Case<TQxRadioButton>(PanelConseils, "ficChangementAnneeScolaireSupprimerConseils", 2, 360, 0, 170);
    CBDepositionnerConseils =
        fca::Case<TQxCheckBox>(PanelConseils, "ficChangementAnneeScolaireDepositionnerConseils", 0, 176, fca::Ligne);

    // Four rows high: the two choices, then one row for each of two calendars. The step of 2 *
    // Ligne + 6 skips the councils panel, whose space stays reserved even when it is hidden.
    PanelPeriodes = new QWidget(g);
    PanelPeriodes->setGeometry(0, y += 2 * fca::Ligne + 6, fca::Largeur - 16, 4 * fca::Ligne);
    LabelPeriodes = fca::Libelle(PanelPeriodes, "ficChangementAnneeScolairePeriodes", 10, 0);
    RBConserverPeriodes = fca::Case<TQxRadioButton>(PanelPeriodes, "ficChangementAnneeScolaireConserverPeriodes", 3, 160, 0, 370);
    RBSupprimerPeriodes = fca::Case<TQxRadioButton>(PanelPeriodes, "FicChangementAnneeScolaireSupprimerPeriodes", 3, 160, fca::Ligne, 370);
    LabelPeriodeConservee = fca::Libelle(PanelPeriodes, "FicChangementAnneeScolaireDeLaPeriode", 176, 2 * fca::Ligne, 90);
    ComboPeriodeCalendrier1 = new TQxbsSkinComboBox(PanelPeriodes);
    ComboPeriodeCalendrier1->setGeometry(270, 2 * fca::Ligne, 120, fca::Ligne);
    // The text naming the calendar is set later by MontrerChangement, once the number of calendars
    // is known.
    labelcalendrier1 = fca::Libelle(PanelPeriodes, "", 396, 2 * fca::Ligne, 140);
    LabelPeriodeConservee2 = fca::Libelle(PanelPeriodes, "FicChangementAnneeScolaireDeLaPeriode", 176, 3 * fca::Ligne, 90);
    ComboPeriodeCalendrier2 = new TQxbsSkinComboBox(PanelPeriodes);
    ComboPeriodeCalendrier2->setGeometry(270, 3 * fca::Ligne, 120, fca::Ligne);
    LabelCalendrier2 = fca::Libelle(PanelPeriodes, "", 396, 3 * fca::Ligne, 140);

    // Steps over the four rows of the periods panel plus the gap: y goes from 144 to 238.
    LabelContraintesMatieres = fca::Libelle(g, "FicChangementAnneeScolaireContraintesMatieres", 10, y += 4 * fca::Ligne + 6);
    RBConserverContraintesMatieres =
        fca::Case<TQxRadioButton>(g, "FicChangementAnneeScolaireConserverContraintesMatieres", 4, 160, y);
    RBReinitialiserContraintesMatieres =
        fca::Case<TQxRadioButton>(g, "FicChangementAnneeScolaireReinitialiserContraintesMatieres", 4, 360, y, 180);

    LabelIndisponibilitesRessources =
        fca::Libelle(g, "FicChangementAnneeScolaireIndisponibiilites", 10, y += fca::Ligne + 6, 300);
    // Adds one row of three exclusive choices. It captures y by reference, so two calls in a row
    // produce two successive rows, and it takes the member pointers by reference in order to fill
    // them. Each call needs its own group number, otherwise the choices of teachers and classes
    // would exclude one another.
    auto trois = [&](QLabel*& label, const char* cle, int32_t groupe, TQxRadioButton*& garder,
                     TQxRadioButton*& reinit, TQxRadioButton*& supprimer) {
        label = fca::Libelle(g, cle, 20, y += fca::Ligne, 130);
        garder = fca::Case<TQxRadioButton>(g, "FicChangementAnneeScolaireConserverIndispos", groupe, 160, y, 90);
        reinit = fca::Case<TQxRadioButton>(g, "FicChangementAnneeScolaireReinitialiserSelonGrilleStd", groupe, 250, y, 200);
        supprimer = fca::Case<TQxRadioButton>(g, "FicChangementAnneeScolaireSupprimerIndispos", groupe, 455, y, 80);
    };
    trois(LabelIndisposProfesseurs, "FicChangementAnneeScolaireIndispoProfs", 5, RBConserverIndisposProfs,
          RBReinitialiserSelonGrilleStdProfs, RBSupprimerIndisposProfs);
    trois(LabelIndisposClasses, "FicChangementAnneeScolaireIndisposClasses", 6, RBConserverIndisposClasses,
          RBReinitialiserSelonGrilleStdClasses, RBSupprimerIndisposClasses);
    // Rooms have no "reset from the standard grid" choice, so this row is built by hand; the
    // delete button stays at 455 to line up with the column above.
    LabelIndisposSalles = fca::Libelle(g, "FicChangementAnneeScolaireIndisposSalles", 20, y += fca::Ligne, 130);
    RBConserverIndisposSalles = fca::Case<TQxRadioButton>(g, "FicChangementAnneeScolaireConserverIndispos", 7, 160, y, 90);
    RBSupprimerIndisposSalles = fca::Case<TQxRadioButton>(g, "FicChangementAnneeScolaireSupprimerIndispos", 7, 455, y, 80);
    // Set last because the height depends on where y ended: with y at 332 the box is 364 high and
    // reaches from 66 to 430.
    GBDonneesConservees->setGeometry(8, 66, fca::Largeur - 16, y + fca::Ligne + 10);

    // Top of the buttons, 8 pixels below the group box: 66 + 332 + 22 + 18 gives 438, and the
    // client height becomes 471. A row added above moves the buttons and the height along with it.
    const int32_t bas = 66 + y + fca::Ligne + 18;
    BtnAnnuler = CreerBoutonDialogue(zone, TBoutonDialogue::Annuler, TexteTraduit("ficChangementAnneeScolaireAnnuler"),
                                     QRect(fca::Largeur - 170, bas, 75, 25));
    BtnValider = CreerBoutonDialogue(zone, TBoutonDialogue::OK, TexteTraduit("ficChangementAnneeScolaireValider"),
                                     QRect(fca::Largeur - 90, bas, 75, 25));
    SetClientHeight(bas + 33);

    // Handlers are attached once the controls exist, since LireChoix dereferences nearly all of
    // the choice controls whichever one fired.
    DateDebutPicker->OnChange = [this](QObject*) { ChangementDateDebut(); };
    DateFinPicker->OnChange = [this](QObject*) { ChangementDateFin(); };
    // One handler serves all the choices: LireChoix rereads the whole set, so it does not need to
    // know which control was clicked. A new choice control must be added to this list, or clicking
    // it would leave the record and the enabled states stale.
    for (TQxCustomCBRB* c : std::initializer_list<TQxCustomCBRB*>{
             RBConserverCours, RBSupprimerCours, CBDepositionnerCours, CBEnleverSallesCours, RBConserverConseils,
             RBSupprimerConseils, CBDepositionnerConseils, RBConserverPeriodes, RBSupprimerPeriodes,
             RBConserverContraintesMatieres, RBReinitialiserContraintesMatieres, RBConserverIndisposProfs,
             RBReinitialiserSelonGrilleStdProfs, RBSupprimerIndisposProfs, RBConserverIndisposClasses,
             RBReinitialiserSelonGrilleStdClasses, RBSupprimerIndisposClasses, RBConserverIndisposSalles,
             RBSupprimerIndisposSalles})
        c->OnClick = [this](QObject*) { LireChoix(); };
    // The signal also fires when code clears or fills a combo, not only on a user's choice;
    // FMiseAJour filters those calls. The qOverload selects the signal that carries an int.
    for (TQxbsSkinComboBox* c : {ComboPeriodeCalendrier1, ComboPeriodeCalendrier2})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { LireChoix(); });
}

// Fills the combo and the vector in parallel, so that a combo index is also an index into
// periodes. Both are emptied first and stay empty when no calendar has this rank; Activer then
// keeps the combo disabled.
void TFicheChangementAnneeScolaire::RemplirPeriodes(TQxbsSkinComboBox* liste, std::vector<uint32_t>& periodes,
                                                   int32_t rang)
{
    liste->clear();
    periodes.clear();
    const uint32_t calendrier = CalendrierDeRang(rang);
    if (!CalendrierExiste(calendrier))
        return;
    // Falls back to the first entry when the chosen period is not among those visited.
    int32_t choisie = 0;
    PourChaquePeriodeCalendrier(
        calendrier,
        [&] {
            // Tested before the push, so the size is the index this period is about to get: with
            // two periods already stored, a match gives 2, the third entry.
            if (PeriodeCourante() == PeriodeChoisie())
                choisie = int32_t(periodes.size());
            periodes.push_back(PeriodeCourante());
            liste->addItem(QString::fromStdString(LibellePeriodeCourante()));
            return 0;
        },
        nullptr, true, false);
    // An empty list has no entry to select, so the combo is left without a selection.
    if (!periodes.empty())
        liste->setCurrentIndex(choisie);
}

// Loads a record into the controls, then reads it back once. Because of that last step, the stored
// record can differ from the one passed in: a "remove placement" flag set while courses are not
// kept comes out false, and the weeks of the retained periods are recomputed.
void TFicheChangementAnneeScolaire::MontrerChangement(const TypeChangementAnnee& changement)
{
    // Filling the combos emits currentIndexChanged. Without this flag, LireChoix would run on
    // buttons not yet set and overwrite FChangement, which is still being read below through the
    // reference c.
    FMiseAJour = true;
    FChangement = changement;
    const TypeChangementAnnee& c = FChangement;
    // Set without the event, otherwise loading a date would go through ChangementDateDebut as if
    // the user had typed it.
    DateDebutPicker->FixerDateSansEvenement(c.DateDebut);
    DateFinPicker->FixerDateSansEvenement(c.DateFin);
    // Selects the plural captions and the calendar names; with a single calendar, naming it next
    // to the combo is unnecessary.
    const bool deux = c.NombreCalendriers > 1;
    LabelPeriodes->setText(
        TexteTraduit(deux ? "ficChangementAnneeScolairePeriodesCalendriers" : "ficChangementAnneeScolairePeriodes"));
    RBConserverPeriodes->SetCaption(TexteTraduit(deux ? "ficChangementAnneeScolaireConserverPeriodesCalendriers"
                                                      : "ficChangementAnneeScolaireConserverPeriodes"));
    RBSupprimerPeriodes->SetCaption(TexteTraduit(deux ? "FicChangementAnneeScolaireSupprimerPeriodesCalendriers"
                                                      : "FicChangementAnneeScolaireSupprimerPeriodes"));
    const auto duCalendrier = [deux](int32_t rang) {
        return deux ? TexteTraduit("FicChangementAnneeScolaireDuCalendrier") + ' ' +
                          QString::fromStdString(LibelleCalendrier(CalendrierDeRang(rang)))
                    : QString();
    };
    labelcalendrier1->setText(duCalendrier(1));
    LabelCalendrier2->setText(duCalendrier(2));
    // Ranks start at 1. The lists must be filled before the final LireChoix, which uses the
    // selected index of each combo to work out the weeks.
    RemplirPeriodes(ComboPeriodeCalendrier1, FPeriodes1, 1);
    RemplirPeriodes(ComboPeriodeCalendrier2, FPeriodes2, 2);

    // Both buttons of a pair are set explicitly from the same flag, one being the negation of the
    // other, so the display does not depend on what was checked before.
    RBConserverCours->CocherSansNotification(c.ConserverCours);
    RBSupprimerCours->CocherSansNotification(!c.ConserverCours);
    CBDepositionnerCours->CocherSansNotification(c.DepositionnerCours);
    CBEnleverSallesCours->CocherSansNotification(c.EnleverSallesCours);
    RBConserverConseils->CocherSansNotification(c.ConserverConseils);
    RBSupprimerConseils->CocherSansNotification(!c.ConserverConseils);
    CBDepositionnerConseils->CocherSansNotification(c.DepositionnerConseils);
    RBConserverPeriodes->CocherSansNotification(c.ConserverPeriodes);
    RBSupprimerPeriodes->CocherSansNotification(!c.ConserverPeriodes);
    RBConserverContraintesMatieres->CocherSansNotification(c.ConserverContraintesMatieres);
    RBReinitialiserContraintesMatieres->CocherSansNotification(!c.ConserverContraintesMatieres);
    RBConserverIndisposProfs->CocherSansNotification(c.IndisposProfs == ChoixIndispos::Conserver);
    RBReinitialiserSelonGrilleStdProfs->CocherSansNotification(c.IndisposProfs == ChoixIndispos::Reinitialiser);
    RBSupprimerIndisposProfs->CocherSansNotification(c.IndisposProfs == ChoixIndispos::Supprimer);
    RBConserverIndisposClasses->CocherSansNotification(c.IndisposClasses == ChoixIndispos::Conserver);
    RBReinitialiserSelonGrilleStdClasses->CocherSansNotification(c.IndisposClasses == ChoixIndispos::Reinitialiser);
    RBSupprimerIndisposClasses->CocherSansNotification(c.IndisposClasses == ChoixIndispos::Supprimer);
    RBConserverIndisposSalles->CocherSansNotification(c.ConserverIndisposSalles);
    RBSupprimerIndisposSalles->CocherSansNotification(!c.ConserverIndisposSalles);
    // Lowered before the call below, which would otherwise return at once and leave the weeks and
    // the enabled states out of date.
    FMiseAJour = false;
    LireChoix();
}

// Derives the enabled and visible states from FChangement and the counts of the base; it changes
// neither the record nor the checked states. Positions are fixed, so a hidden row leaves its space
// empty, and LireChoix still reads the buttons of hidden rows.
void TFicheChangementAnneeScolaire::Activer()
{
    const TypeChangementAnnee& c = FChangement;
    const bool cours = NombreCours() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelCours, RBConserverCours, RBSupprimerCours})
        w->setEnabled(cours);
    // Matches LireChoix, which forces both options to false when courses are not kept. The boxes
    // keep their check mark while greyed, so choosing "keep" again brings the earlier options
    // back.
    CBDepositionnerCours->setEnabled(cours && c.ConserverCours);
    CBEnleverSallesCours->setEnabled(cours && c.ConserverCours);
    // Councils are not kept in this base yet: their panel shows only when a unit reports some.
    PanelConseils->setVisible(false);
    CBDepositionnerConseils->setEnabled(c.ConserverConseils);
    PanelPeriodes->setVisible(c.NombreCalendriers != 0);
    const bool deux = c.NombreCalendriers > 1;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelPeriodeConservee2, ComboPeriodeCalendrier2, LabelCalendrier2})
        w->setVisible(deux);
    // A period is picked only when the periods are to be cleared, as it tells which one's weeks
    // are retained; an empty list offers nothing to pick.
    ComboPeriodeCalendrier1->setEnabled(!c.ConserverPeriodes && !FPeriodes1.empty());
    ComboPeriodeCalendrier2->setEnabled(!c.ConserverPeriodes && deux && !FPeriodes2.empty());
    const bool contraintes = fca::Compte(TableContrainteMatiereClasse) > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelContraintesMatieres, RBConserverContraintesMatieres,
                                                      RBReinitialiserContraintesMatieres})
        w->setVisible(contraintes);
    // The thresholds differ: the teachers row needs at least 3 records, while classes and rooms
    // need at least 2. A base with 2 teachers, 2 classes and 1 room therefore shows only the
    // classes row.
    const bool profs = fca::Compte(TableProfesseur) > 2, classes = fca::Compte(TableClasse) > 1, salles = fca::Compte(TableSalle) > 1;
    for (QWidget* w : std::initializer_list<QWidget*>{LabelIndisposProfesseurs, RBConserverIndisposProfs,
                                                      RBReinitialiserSelonGrilleStdProfs, RBSupprimerIndisposProfs})
        w->setVisible(profs);
    for (QWidget* w : std::initializer_list<QWidget*>{LabelIndisposClasses, RBConserverIndisposClasses,
                                                      RBReinitialiserSelonGrilleStdClasses, RBSupprimerIndisposClasses})
        w->setVisible(classes);
    for (QWidget* w :
         std::initializer_list<QWidget*>{LabelIndisposSalles, RBConserverIndisposSalles, RBSupprimerIndisposSalles})
        w->setVisible(salles);
    // The heading goes away only when none of its three rows is shown.
    LabelIndisponibilitesRessources->setVisible(profs || classes || salles);
}

// Rebuilds the choices of the record from the controls, leaving the dates alone, then refreshes
// the states. It is safe to call repeatedly, as nothing accumulates from one call to the next.
void TFicheChangementAnneeScolaire::LireChoix()
{
    if (FMiseAJour)
        return;
    TypeChangementAnnee& c = FChangement;
    c.ConserverCours = RBConserverCours->Checked();
    // A dependent option counts only along with its parent choice, so the record does not ask to
    // unplace courses that are being deleted, even if the greyed box is still checked.
    c.DepositionnerCours = c.ConserverCours && CBDepositionnerCours->Checked();
    c.EnleverSallesCours = c.ConserverCours && CBEnleverSallesCours->Checked();
    c.ConserverConseils = RBConserverConseils->Checked();
    c.DepositionnerConseils = c.ConserverConseils && CBDepositionnerConseils->Checked();
    c.ConserverPeriodes = RBConserverPeriodes->Checked();
    c.ConserverContraintesMatieres = RBConserverContraintesMatieres->Checked();
    c.ConserverIndisposSalles = RBConserverIndisposSalles->Checked();
    // Delete is tested first, then reset; keeping is the default, so if neither button is checked
    // the data is kept.
    const auto choix = [](TQxRadioButton* reinit, TQxRadioButton* supprimer) {
        return supprimer->Checked() ? ChoixIndispos::Supprimer
                                    : reinit->Checked() ? ChoixIndispos::Reinitialiser : ChoixIndispos::Conserver;
    };
    c.IndisposProfs = choix(RBReinitialiserSelonGrilleStdProfs, RBSupprimerIndisposProfs);
    c.IndisposClasses = choix(RBReinitialiserSelonGrilleStdClasses, RBSupprimerIndisposClasses);
    // Cleared first so that weeks from an earlier choice do not survive a return to "keep the
    // periods" or a calendar that does not exist.
    c.SemainesPeriode1 = {};
    c.SemainesPeriode2 = {};
    if (!c.ConserverPeriodes) {
        if (CalendrierExiste(CalendrierDeRang(1)))
            c.SemainesPeriode1 = SemainesPeriodeConservee(CalendrierDeRang(1), ComboPeriodeCalendrier1->currentIndex());
        // The second calendar needs both tests: the record must announce more than one, and the
        // base must really have one at rank 2.
        if (c.NombreCalendriers > 1 && CalendrierExiste(CalendrierDeRang(2)))
            c.SemainesPeriode2 = SemainesPeriodeConservee(CalendrierDeRang(2), ComboPeriodeCalendrier2->currentIndex());
    }
    Activer();
}

// Applies a new start date, or puts the previous one back if the picker gives zero or less.
void TFicheChangementAnneeScolaire::ChangementDateDebut()
{
    const double date = DateDebutPicker->Date();
    if (date <= 0) {
        // The old date is restored before the message opens, so the picker already agrees with the
        // record while the user reads it.
        DateDebutPicker->FixerDateSansEvenement(FChangement.DateDebut);
        AfficherMessage(true, TraduireCle("FicChangementAnneeScolaireDateInvalide"), "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    FixerDateDebutChangementAnnee(FChangement, date);
    // Both pickers are reloaded because the function above receives the whole record and not just
    // the start date; what is shown is what the record now holds. Skipping the event keeps the
    // handlers from calling themselves.
    DateDebutPicker->FixerDateSansEvenement(FChangement.DateDebut);
    DateFinPicker->FixerDateSansEvenement(FChangement.DateFin);
}

// Mirror of ChangementDateDebut for the end date, with the same rejection of zero or negative
// values and the same reload of both pickers.
void TFicheChangementAnneeScolaire::ChangementDateFin()
{
    const double date = DateFinPicker->Date();
    if (date <= 0) {
        DateFinPicker->FixerDateSansEvenement(FChangement.DateFin);
        AfficherMessage(true, TraduireCle("FicChangementAnneeScolaireDateInvalide"), "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    FixerDateFinChangementAnnee(FChangement, date);
    DateDebutPicker->FixerDateSansEvenement(FChangement.DateDebut);
    DateFinPicker->FixerDateSansEvenement(FChangement.DateFin);
}

// Must run before the change of year asks for its dialog, since this is what puts the form behind
// the hook.
void InscrireFicheChangementAnneeScolaire()
{
    VOK_UNITE_INSCRITE();
    CrochetsDuChangementAnnee().Dialogue = [](const RectangleDialogueDate& r, TypeChangementAnnee& changement) {
        TFicheChangementAnneeScolaire fiche;
        fiche.MontrerChangement(changement);
        // Gives the form its final size first; the position computed below depends on its width
        // and height.
        fiche.adjustSize();
        // Left of the rectangle's right edge, ending above its bottom.
        const int32_t haut = std::min(r.Haut, r.Bas - fiche.height());
        // Aligns the right edges. For the height, take a bottom at 700 and a form 500 high: a
        // rectangle top of 300 gives min(300, 200) = 200, so the form moves up to fit, while a top
        // of 100 is kept.
        fiche.move(r.Droite - fiche.width(), haut);
        const int32_t resultat = fiche.exec();
        // Copied back whatever button closed the form, so a cancelled dialog also returns the
        // edited record; the caller has to look at the result before using it.
        changement = fiche.Changement();
        return resultat;
    };
}
