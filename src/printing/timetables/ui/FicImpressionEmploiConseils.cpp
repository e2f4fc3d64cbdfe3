/*
 * Builds the print window for class council timetables, either one general planning of the session
 * or one planning for each chosen participant. The constructor hands the base window a council
 * report and grid source, then swaps some of its controls for dates, a number of days per grid and
 * the closing date. The session supplies the dates, participants and hour slots, while the pending
 * choices sit in FChoix and the report's own options. Before an output the choices become
 * print-time options, and afterwards the raw choices are written back, so the two steps must stay
 * paired. The registration function at the end creates the window for the current session, or a
 * plain form carrying a refusal text when there is none.
 */
#include "printing/timetables/ui/FicImpressionEmploiConseils.h"

#include "publication/gfx/WinGestionHTML.h"

#include "controls/edits/QxMemo.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/JoursOuvres.h"
#include "printing/DefinitionsImpression.h"
#include "printing/grids/CoursDansGrilleEmploiVariantes.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "printing/timetables/WinImprimableConseils.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/ControlesImpressionSansEvenement.h"
#include "settings/InfosBase.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

// The preview's day captions: one name for each open day, both ends included, so a weekend closed
// in the base leaves no column.
QStringList JoursApercuConseils(double debut, double fin)
{
    QStringList jours;
    const TypeTableJours ouverts = JoursOuvresDeBase(-1);
    // Both ends are cut to whole days, so a time of day can't lose the last one: 100.75 to 102.25
    // visits 100, 101 and 102, where a plain comparison from 100.75 would stop after 101.75.
    for (double d = std::floor(debut); d <= std::floor(fin); d += 1)
        if (ValeurJourDeDate(ouverts, d) != 0)
            jours << QString::fromStdString(NomJourDeRang(JourSemaineDeDate(d), false));
    return jours;
}

namespace fic_impression_conseils {

TParametresImpressionEmploi Parametres(bool html, const TypeDomaineHebdomadaire& semaines)
{
    TParametresImpressionEmploi p;
    // No resource list of the base: the participants are the councils'.
    p.GenreImpression = 0;
    p.HTML = html;
    p.Semaines = semaines;
    return p;
}

// The grid source is moved into the report, which then owns it. Both branches build on the council
// report, which RapportConseils relies on.
std::unique_ptr<TRapportEmploi> Rapport(bool html, bool planningGeneral, const TypeDomaineHebdomadaire& semaines)
{
    auto source = std::make_unique<TRessourcesGrillesConseil>(ParticipantConseilImp, planningGeneral);
    if (html)
        return std::make_unique<TRapportHTML<TRapportEmploiConseils>>(std::move(source), semaines);
    return std::make_unique<TRapportEmploiConseils>(std::move(source), semaines);
}

QString Encadre(const QString& texte) { return QLatin1Char(' ') + texte + QLatin1Char(' '); }

} // namespace fic_impression_conseils

TFicheImpressionEmploiConseils::TFicheImpressionEmploiConseils(bool html, bool planningGeneral,
                                                               const TypeDomaineHebdomadaire& semaines,
                                                               ISessionConseilImp& session, QWidget* owner)
    : TFicheImpressionEmploi(fic_impression_conseils::Parametres(html, semaines),
                             fic_impression_conseils::Rapport(html, planningGeneral, semaines), owner),
      FSession(session), FPlanningGeneral(planningGeneral)
{
    // Not mailed from this window.
    CourrielPropose = false;
    using fic_impression_conseils::Encadre;
    // The same resource genre is given to the grid source and to each row RemplirRessources adds,
    // so the three must change together.
    FGenreRessource = ParticipantConseilImp;
    FChoixDonnees = PorteeSelection;
    FDateDebut = session.DateDebut();
    // A session whose end precedes its start is treated as a single day, which keeps every later
    // range in order.
    FDateFin = std::max(session.DateFin(), FDateDebut);
    // The base's lists count nothing here: the participants are counted below.
    Texte.clear();
    // With the general planning the counts stay at zero on purpose: there is no participant to
    // choose, and no refusal is raised. Otherwise only an empty extraction refuses the window; an
    // empty selection merely moves the opening scope.
    FNombres = {};
    if (!planningGeneral) {
        FNombres.Portees[PorteeSelection].Imprimees = uint32_t(session.Participants(PorteeSelection).size());
        FNombres.Portees[PorteeExtraction].Imprimees = uint32_t(session.Participants(PorteeExtraction).size());
        if (FNombres.Portees[PorteeExtraction].Imprimees == 0)
            Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    }

    // The dates in place of the day lists.
    for (TQxbsSkinComboBox* c : {ComboBoxJourDebut, ComboBoxJourFin}) {
        // The hidden lists give up their names, ComboBoxJourDebut becoming ComboBoxJourDebutListe,
        // so that the date edits below can take them over without two controls answering to one
        // name. The lists themselves must live on, since the base still fills them.
        c->setObjectName(c->objectName() + QStringLiteral("Liste"));
        c->hide();
    }
    EditDateDebut = new TQxbsSkinDateEdit(GroupBoxPlageAImprimer);
    EditDateDebut->setObjectName(QStringLiteral("ComboBoxJourDebut"));
    EditDateDebut->setGeometry(40, 18, 84, 21);
    EditDateFin = new TQxbsSkinDateEdit(GroupBoxPlageAImprimer);
    EditDateFin->setObjectName(QStringLiteral("ComboBoxJourFin"));
    EditDateFin->setGeometry(148, 18, 84, 21);
    EditDateDebut->OnChange = [this](QObject*) { ComboBoxJourDebutChange(); };
    EditDateFin->OnChange = [this](QObject*) { ComboBoxJourFinChange(); };

    // The days of a grid where the periods row of the timetables stands.
    LabelNombreJourParGrille = new QLabel(GroupBoxDispoBlocs);
    LabelNombreJourParGrille->setObjectName(QStringLiteral("LabelNombreJourParGrille"));
    LabelNombreJourParGrille->setGeometry(8, 176, 250, 16);
    ComboBoxNombreJousrParGrille = new TQxbsSkinComboBox(GroupBoxDispoBlocs);
    ComboBoxNombreJousrParGrille->setObjectName(QStringLiteral("ComboBoxNombreJousrParGrille"));
    ComboBoxNombreJousrParGrille->setGeometry(262, 173, 50, 21);
    // The activated signal comes only from a choice by the user, so filling the list or setting
    // its index in AfficherOptions does not write back to the options.
    QObject::connect(ComboBoxNombreJousrParGrille, qOverload<int>(&QComboBox::activated), this,
                     [this](int i) { ComboBoxNombreJousrParGrilleChange(i); });

    // What the councils show, in place of the information trees.
    GBContenu = new TQxSkinGroupBox(GroupBoxTitre->parentWidget());
    GBContenu->setObjectName(QStringLiteral("GBContenu"));
    GBContenu->setGeometry(255, 5, 240, 44);
    GBContenu->SetCaption(Encadre(QString::fromUtf8("Information dans les conseils de classe")));
    CBDateCloture = new TQxSkinCheckBox(GBContenu);
    CBDateCloture->setObjectName(QStringLiteral("CBDateCloture"));
    CBDateCloture->setGeometry(8, 18, 225, 17);
    CBDateCloture->SetCaption(QString::fromUtf8("Date de clôture des notes"));
    CBDateCloture->OnClick = [this](QObject*) { CBDateClotureClick(); };

    // The hours shown change the preview only: the hour lists stay the session's.
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    // Each handler keeps its own copy of the mode, as the loop variable is gone by the time of a
    // click. The options are held by reference, which works because they belong to the report the
    // window owns.
    for (auto [bouton, horaires] : {std::pair{RadioButtonHorairesGrille, impHorairesSurGrille},
                                    std::pair{RadioButtonHorairesCours, impHorairesDansCours}})
        bouton->OnClick = [this, &e, h = horaires](QObject*) {
            e.HorairesAffiches = h;
            MettreAJourApercu();
        };
    // Title dates are a pending choice, without preview.
    CheckBoxTitreDate->OnClick = [this](QObject*) {
        // Only the date's bit changes and the other title choices keep theirs: with a bit of 4, a
        // content of 5 becomes 1 when unticked and 5 again when ticked. AppliquerOptions carries
        // the result into the report.
        const uint8_t bit = BitImp(impTitreAvecDate);
        FChoix.ContenuTitre = EstCoche(*CheckBoxTitreDate) ? uint8_t(FChoix.ContenuTitre | bit)
                                                           : uint8_t(FChoix.ContenuTitre & ~bit);
    };
}

TFicheImpressionEmploiConseils::~TFicheImpressionEmploiConseils() = default;

TRapportEmploiConseils& TFicheImpressionEmploiConseils::RapportConseils() const
{
    // This cast is unchecked: it holds because the constructor always passes the base a report
    // made by the Rapport function above.
    return static_cast<TRapportEmploiConseils&>(Rapport());
}

// ---- showing ----

void TFicheImpressionEmploiConseils::RemplirJours()
{
    for (TQxbsSkinDateEdit* d : {EditDateDebut, EditDateFin}) {
        d->SetMinDate(FDateDebut);
        d->SetMaxDate(FDateFin);
    }
    // Set without the change event, otherwise ChoisirDate would run while the second edit has not
    // been filled yet.
    EditDateDebut->FixerDateSansEvenement(FDateDebut);
    EditDateFin->FixerDateSansEvenement(FDateFin);
    ComboBoxNombreJousrParGrille->clear();
    // Item i stands for i + 1 days; AfficherOptions and the list's handler both depend on this
    // offset.
    for (int n = 1; n <= 31; ++n)
        ComboBoxNombreJousrParGrille->addItem(QString::number(n));
    // The base's own day lists, hidden, keep the grid's days in range.
    TFicheImpressionEmploi::RemplirJours();
}

void TFicheImpressionEmploiConseils::RemplirHoraires()
{
    // The hour range is reset to the whole day each time the lists are filled: 10 slots give 0 to
    // 9. Both lists have one item per slot, so an item's index is the slot's rank, which
    // AppliquerOptions reads back.
    TRenduGrille& r = Rapport().ImprimableEmploi().OptionsEmploi().RenduGrille;
    ComboBoxHeureDebut->clear();
    ComboBoxHeureFin->clear();
    // A session without hours leaves both lists empty (its print is refused).
    const uint32_t n = FSession.PlacesParJour();
    for (uint32_t h = 0; h < n; ++h) {
        ComboBoxHeureDebut->addItem(QString::fromStdString(FSession.LibelleHoraire(0, h)));
        ComboBoxHeureFin->addItem(QString::fromStdString(FSession.LibelleHoraire(1, h)));
    }
    // Leaving here also keeps n - 1 from wrapping round to 4294967295 as the last hour.
    if (n == 0) {
        ComboBoxHeureDebut->setCurrentIndex(-1);
        ComboBoxHeureFin->setCurrentIndex(-1);
        return;
    }
    r.HeureDebut = 0;
    r.HeureFin = n - 1;
    ComboBoxHeureDebut->setCurrentIndex(0);
    ComboBoxHeureFin->setCurrentIndex(int(n - 1));
}

void TFicheImpressionEmploiConseils::OptionsPremiereUtilisation()
{
    // The closing date of the marks is shown until the user decides otherwise.
    Rapport().ImprimableEmploi().OptionsEmploi().RenduCoursVOK().DateClotureNotation.Actif = 1;
}

void TFicheImpressionEmploiConseils::AfficherOptions()
{
    // The base goes first, as the lines below correct what it displays for the controls this
    // window uses differently.
    TFicheImpressionEmploi::AfficherOptions();
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    CocherSansEvenement(*CBDateCloture, e.RenduCoursVOK().DateClotureNotation.Actif != 0);
    // A stored value out of range is brought back in the options themselves, 0 to 1 and 40 to 31,
    // so that the index set next always exists in the list.
    e.NombreJoursParGrille = std::clamp(e.NombreJoursParGrille, 1, 31);
    ComboBoxNombreJousrParGrille->setCurrentIndex(e.NombreJoursParGrille - 1);
    CocherSansEvenement(*CheckBoxTitreDate, (e.ContenuTitre & BitImp(impTitreAvecDate)) != 0);
    if (e.HorairesAffiches == impHorairesSurGrille || e.HorairesAffiches == impHorairesDansCours) {
        CocherRadioSansEvenement(*RadioButtonHorairesGrille, e.HorairesAffiches == impHorairesSurGrille);
        CocherRadioSansEvenement(*RadioButtonHorairesCours, e.HorairesAffiches == impHorairesDansCours);
    } else {
        // Any other stored mode has no button here, so the hours on the grid are chosen. Running
        // the handler writes that mode into the options too, so that the report and the button
        // agree.
        RadioButtonHorairesGrille->SetChecked(true);
        if (RadioButtonHorairesGrille->OnClick)
            RadioButtonHorairesGrille->OnClick(RadioButtonHorairesGrille);
    }
    // The printing weeks are those of the dates.
    Rapport().FixerSemaines(
        TMethodesDomaine::DomaineEntreDeuxDates(FDateDebut, FDateFin, InfosBase().DateDebutAnnee));
}

void TFicheImpressionEmploiConseils::ChoisirPorteeInitiale()
{
    // The scope keeps the value set by the constructor; RemplirRessources doesn't read it for the
    // general planning.
    if (FPlanningGeneral)
        return;
    // A saved selection that is empty opens on the extraction; there is no third scope.
    if (FChoixDonnees != PorteeExtraction && FNombres.Portees[PorteeSelection].Imprimees > 0)
        FChoixDonnees = PorteeSelection;
    else
        FChoixDonnees = PorteeExtraction;
    // With 3 selected and 12 extracted, a stored extraction is kept and any other scope becomes
    // the selection; with none selected, the extraction is taken.
    AfficherNombresParticipants();
}

void TFicheImpressionEmploiConseils::AfficherNombresParticipants()
{
    // The loop index serves both as the scope's value and as the place in these arrays, so their
    // order must follow PorteeSelection, then PorteeExtraction. A scope without participants is
    // greyed out.
    const std::array<TQxSkinRadioButton*, 2> radios{RadioButtonSelection, RadioButtonExtraction};
    const std::array<QLabel*, 2> labels{LabelNbSelections, LabelNbExtractions};
    for (uint8_t p = 0; p < 2; ++p) {
        const uint32_t n = FNombres.Portees[p].Imprimees;
        labels[p]->setText(QStringLiteral("(%1)").arg(n));
        radios[p]->setEnabled(n > 0);
        labels[p]->setEnabled(n > 0);
        CocherRadioSansEvenement(*radios[p], p == FChoixDonnees);
    }
}

void TFicheImpressionEmploiConseils::ChoisirPortee(uint8_t portee)
{
    // Any scope beyond the extraction falls back to it, since the counts and buttons here cover
    // two scopes only.
    FChoixDonnees = std::min<uint8_t>(portee, PorteeExtraction);
    AfficherNombresParticipants();
}

void TFicheImpressionEmploiConseils::AdapterALaVariante()
{
    // This method runs more than once. Everything down to the FDispose test therefore sets
    // absolute texts, visibility and positions, which can be repeated without harm.
    QString titre = TexteTraduit("FicImpressionEmploiConseilsTitreFenetreVok");
    if (!FPlanningGeneral)
        titre += QLatin1Char(' ') + TexteTraduit("FicImpressionEmploiConseilsDesParticipants");
    SetCaption(titre);
    GroupBoxTitre->SetCaption(fic_impression_conseils::Encadre(TexteTraduit("FicImpressionEmploiTitre")));
    LabelNombreParPage->setText(TexteTraduit("FicImpressionEmploiNombrePlanningParPage") + QStringLiteral(" :"));
    LabelNombreJourParGrille->setText(TexteTraduit("FicImpressionEmploiNombreJourParGrille") + QStringLiteral(" :"));
    CheckBoxGrillesSansCours->SetCaption(TexteTraduit("FicImpressionEmploiConseilsIgnorerGrillesSansCours"));
    CheckBoxPlagesUtiles->SetCaption(TexteTraduit("FicImpressionEmploiConseilsPlagesSansCours"));
    GroupBoxCouleurs->SetCaption(fic_impression_conseils::Encadre(TexteTraduit("FicImpressionEmploiConseilsCouleurDesCours")));
    RadioButtonFondCouleurMatiere->SetCaption(TexteTraduit("WinCoursConseilDeClasse"));
    RadioButtonHorairesCours->SetCaption(TexteTraduit("FicImpressionEmploiConseilsHorairesDansLesCours"));

    for (QWidget* w : std::initializer_list<QWidget*>{
             RadioButtonTout, LabelNbTout, CheckBoxImpressionVOKModifie, PanelInfoNombreRessource,
             GroupBoxDefinitionPeriode, PanelNomRessourceCoursCourant, CheckBoxTitrePrenom, CheckBoxTitreCapacite,
             CheckBoxTitreDiscipline, CheckBoxTitrePeriode, GroupBoxIndisponibilites, GroupBoxCoursAImprimer,
             GroupBoxInfosCours, GroupBoxInfosComplementaires, GroupBoxPriorite, PanelSeparation, LabelPeriodes,
             RadioButtonGrilleAnnee, RadioButtonGrillePeriode, PanelCoursPeriodes, CheckBoxSubstitutionFichiers,
             RadioButtonHorairesSequence, ButtonModifierHoraire, CheckBoxCadreJours, CheckBoxCadreHoraires,
             GroupBoxRenvois, ButtonMailer})
        w->hide();
    // The mail of the participants' plannings comes with the publication's e-mail window; web pages need
    // neither repetition nor page breaks.
    for (QWidget* w : {CheckBoxGrillesSansCours, CheckBoxRepeterMemeGrille, CheckBoxMaximiserGrille,
                       CheckBoxSautPageChaqueRessource})
        w->setVisible(!FParametres.HTML || w == CheckBoxGrillesSansCours);
    CheckBoxTitreDate->show();
    CheckBoxTitreCivilite->setVisible(!FPlanningGeneral);
    CheckBoxTitreCivilite->move(8, 18);
    // The date box takes the place of the hidden civility box, at 8, for the general planning, and
    // stands beside it at 85 otherwise.
    CheckBoxTitreDate->move(FPlanningGeneral ? CheckBoxTitreCivilite->x() : 85, 18);
    LabelCommentaireAccoleAuTitre->move(8, 38);
    MemoCommentaireAccoleAuTitre->move(8, 55);

    if (FDispose)
        return;
    // The layout below is done once: several moves and sizes are computed from the current ones,
    // so a second pass would shift the controls again.
    FDispose = true;
    // The council window's own size; the tabs and the buttons take what the frame leaves, the buttons at
    // the foot.
    resize(767, 478);
    // A margin of 5 pixels is left on each side: a client width of 767 gives 757. The preview is
    // stretched to the same right edge.
    const int largeur = ClientWidth() - 10;
    Visualisation1->resize(largeur + 5 - Visualisation1->x(), Visualisation1->height());
    // The buttons are placed before the tabs, whose height is measured from the panel's top less a
    // gap of 3. With a client height of 478 the panel starts at 445, and tabs starting at 150 get
    // 292.
    PanelBoutonLancementImpression->setGeometry(5, ClientHeight() - 33, largeur, 30);
    PageControl->setGeometry(PageControl->x(), PageControl->y(), largeur,
                             PanelBoutonLancementImpression->y() - 3 - PageControl->y());
    // The tabs are shorter in this window: the left column of the layout tab closes up, and the hours group
    // keeps its two choices only.
    const auto serrer = [](QWidget* groupe, int y, std::initializer_list<QWidget*> lignes, int pas) {
        groupe->move(groupe->x(), y);
        int haut = 16;
        for (QWidget* w : lignes) {
            w->move(w->x(), haut);
            haut += pas;
        }
        // The height ends 6 pixels under a last row 17 high. Two rows with a step of 17 stand at
        // 16 and 33, haut ends at 50, and the group is 50 - 17 + 17 + 6 = 56 high.
        groupe->resize(groupe->width(), lignes.size() == 0 ? groupe->height() : haut - pas + 17 + 6);
    };
    // The groups are closed up from top to bottom, as each takes its place from the one above. In
    // Qt, bottom() is the last row inside a rectangle, so a group at 5 with a height of 56 ends at
    // 60 and the next starts at 63, leaving 2 free rows.
    serrer(GroupBoxOrientation, 5, {RadioButtonPortrait, RadioButtonPaysage}, 17);
    serrer(GroupBoxAxes, GroupBoxOrientation->geometry().bottom() + 3, {RadioButtonJoursColonneHeuresLigne,
                                                                       RadioButtonJoursLigneHeureColonne}, 17);
    GroupBoxPlageAImprimer->move(GroupBoxPlageAImprimer->x(), GroupBoxAxes->geometry().bottom() + 3);
    for (auto [w, y] : {std::pair<QWidget*, int>{CheckBoxPlagesUtiles, 68}, {LabelPiedGrille, 86}, {EditPiedGrille, 102}})
        w->move(w->x(), y);
    // Done after the moves above, because the height follows the new place of the lowest control.
    GroupBoxPlageAImprimer->resize(GroupBoxPlageAImprimer->width(), EditPiedGrille->geometry().bottom() + 7);
    // The blocks group is stretched to end on the same row as the printed range, so that both
    // columns finish level.
    GroupBoxDispoBlocs->resize(GroupBoxDispoBlocs->width(),
                               GroupBoxPlageAImprimer->geometry().bottom() + 1 - GroupBoxDispoBlocs->y());
    GroupBoxHoraires->resize(GroupBoxHoraires->width(), RadioButtonHorairesCours->geometry().bottom() + 7);
    if (FPlanningGeneral) {
        // No participant to choose: everything below the scope moves up by its height less 10 pixels.
        const int d = GroupBoxChoixDonnees->height() - 10;
        GroupBoxChoixDonnees->hide();
        // The tabs and the button panel move by the same distance, which keeps the gap between
        // them without computing the heights again.
        for (QWidget* w : std::initializer_list<QWidget*>{PageControl, PanelBoutonLancementImpression})
            w->move(w->x(), w->y() - d);
        GroupBoxImprimante->move(GroupBoxImprimante->x(), GroupBoxImprimante->y() - d);
        if (GroupBoxTailleImageHtml != nullptr)
            GroupBoxTailleImageHtml->move(GroupBoxTailleImageHtml->x(), GroupBoxTailleImageHtml->y() - d);
        // The preview loses the height that the other controls moved up by, and the client area
        // then shrinks as much, so the buttons remain at the foot.
        Visualisation1->resize(Visualisation1->width(), Visualisation1->height() - d);
        SetClientHeight(ClientHeight() - d);
    }
}

// ---- the handlers ----

void TFicheImpressionEmploiConseils::ChoisirDate(bool debut)
{
    // Shared by both date edits: it keeps the two dates in order, then brings the printing weeks
    // and the preview up to date.
    TQxbsSkinDateEdit* edit = debut ? EditDateDebut : EditDateFin;
    // The time of day is dropped, and a value of zero or less counts as no date: the previous one
    // stays in force.
    const double date = std::floor(edit->Date());
    if (date <= 0)
        return;
    (debut ? FDateDebut : FDateFin) = date;
    // The other end follows when the dates cross: with 10 to 12, a start of 15 makes the range 15
    // to 15. The other edit is set without its event, so this method is not entered again.
    if (FDateFin < FDateDebut) {
        (debut ? FDateFin : FDateDebut) = date;
        (debut ? EditDateFin : EditDateDebut)->FixerDateSansEvenement(date);
    }
    Rapport().FixerSemaines(
        TMethodesDomaine::DomaineEntreDeuxDates(FDateDebut, FDateFin, InfosBase().DateDebutAnnee));
    MettreAJourApercu();
}

void TFicheImpressionEmploiConseils::ComboBoxJourDebutChange() { ChoisirDate(true); }

void TFicheImpressionEmploiConseils::ComboBoxJourFinChange() { ChoisirDate(false); }

void TFicheImpressionEmploiConseils::ComboBoxNombreJousrParGrilleChange(int index)
{
    // An index of -1 means no item and leaves the option alone; index 4 stores 5 days.
    if (index >= 0)
        Rapport().ImprimableEmploi().OptionsEmploi().NombreJoursParGrille = index + 1;
}

void TFicheImpressionEmploiConseils::CBDateClotureClick()
{
    Rapport().ImprimableEmploi().OptionsEmploi().RenduCoursVOK().DateClotureNotation.Actif =
        EstCoche(*CBDateCloture) ? 1 : 0;
}

void TFicheImpressionEmploiConseils::MettreAJourApercu()
{
    TFicheImpressionEmploi::MettreAJourApercu();
    // The base's refresh comes first, since the day captions and outlines set here replace the
    // ones for ordinary timetables.
    Visualisation1->SetItems1(JoursApercuConseils(FDateDebut, FDateFin));
    Visualisation1->SetAfficheContourJours(false);
    Visualisation1->SetAfficheContourHoraires(false);
    Visualisation1->update();
}

// ---- the options at print ----

void TFicheImpressionEmploiConseils::AppliquerOptions()
{
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    TOptionsImprimable& i = Rapport().ImprimableEmploi().Options();
    TRenduGrille& r = e.RenduGrille;
    e.GrilleAImprimer = impUneGrilleParJourDisseque;
    // The cut at 0 comes before the conversion, as a negative rank would turn into a huge unsigned
    // one. It also covers the hour lists below, whose index is -1 when they are empty.
    r.JourDebut = uint32_t(std::max(JourSemaineDeDate(FDateDebut), 0));
    r.JourFin = uint32_t(std::max(JourSemaineDeDate(FDateFin), 0));
    r.HeureDebut = uint32_t(std::max(ComboBoxHeureDebut->currentIndex(), 0));
    r.HeureFin = uint32_t(std::max(ComboBoxHeureFin->currentIndex(), 0));
    const int32_t grilles = e.NombreGrilleX * e.NombreGrilleY;
    // Repeating one grid makes sense only when the page holds several, so a single grid per page
    // cancels it even when the box is ticked.
    const bool repeter = FChoix.RepeterMemeGrille && grilles > 1;
    TOptionsRapport& o = Rapport().Options();
    // A page of 2 by 3 holds 6 grids. With repetition the report gets 6 copies and at most 1
    // distinct grid per page; without it, 1 copy and up to 6 grids.
    o.NbRepetitionsPourMassicotage = FChoix.RepeterMemeGrille ? grilles : 1;
    i.GestionRenvois = impRenvoisAucun;
    e.NbGrillesMaxParPage = o.NbRepetitionsPourMassicotage < 2 ? grilles : 1;
    e.ImprimerEmploisModifies = e.ImprimerEmploisModifies && !e.EstVOKParSemaine;
    e.IgnorerGrillesVides = FChoix.IgnorerGrillesSansCours;
    e.AutoriserRepetitionGrilles = repeter;
    // Early page breaks and the filling of pages give way to repetition, which already fixes what
    // each page holds.
    e.AutoriserSautPageAnticipe = FChoix.SautPageChaqueRessource && !repeter;
    e.OptimiserNbGrillesParPage = FChoix.MaximiserGrille && !repeter;
    r.SeulementHorairesUtiles = FChoix.PlagesUtiles;
    r.SeulementTranchesUtiles = FChoix.PlagesUtiles;
    e.ContenuTitre = FChoix.ContenuTitre;
}

void TFicheImpressionEmploiConseils::MemoriserOptions()
{
    // Undoes the print-time reductions made by AppliquerOptions. With a single grid per page and
    // repetition ticked, the print runs without repetition, yet the ticked choice is what is kept;
    // a maximum cut to 1 for repetition likewise returns to the full number of grids.
    TOptionsImprimableEmploi& e = Rapport().ImprimableEmploi().OptionsEmploi();
    e.AutoriserRepetitionGrilles = FChoix.RepeterMemeGrille;
    e.AutoriserSautPageAnticipe = FChoix.SautPageChaqueRessource;
    e.OptimiserNbGrillesParPage = FChoix.MaximiserGrille;
    e.IgnorerGrillesVides = FChoix.IgnorerGrillesSansCours;
    e.NbGrillesMaxParPage = e.NombreGrilleX * e.NombreGrilleY;
    e.RenduGrille.HorairesEnLignes = FChoix.HorairesEnLignes;
    e.RenduGrille.SeulementHorairesUtiles = FChoix.PlagesUtiles;
    e.ContenuTitre = FChoix.ContenuTitre;
}

void TFicheImpressionEmploiConseils::RemplirRessources(TTableRessourcesImp& ressources)
{
    // The general planning is a single row identified by the session's number, whereas the other
    // mode adds one row per participant. The grid source received the same flag at construction,
    // so both must agree on what a number means.
    if (FPlanningGeneral) {
        ressources.Ajouter(FSession.Numero(), ParticipantConseilImp);
        return;
    }
    for (uint32_t participant : FSession.Participants(FChoixDonnees))
        ressources.Ajouter(participant, ParticipantConseilImp);
}

void TFicheImpressionEmploiConseils::ButtonApercuOuImprimerClick(QObject* sender)
{
    // A target of 0 means that no output was asked for, and any sender other than the two buttons
    // tested below ends there. In HTML mode both the preview's kind and the output's target become
    // the web ones.
    uint8_t cible = 0, sorteApercu = 0;
    if (sender == ButtonApercu) {
        cible = 1;
        sorteApercu = FParametres.HTML ? 2 : 1;
    } else if (sender == ButtonImprimer) {
        cible = FParametres.HTML ? 2 : 3;
    }
    // The mail asks its questions in the publication's e-mail window.
    if (cible == 0)
        return;
    // A session without hours has no row to print.
    if (FSession.PlacesParJour() == 0 || ComboBoxHeureDebut->count() == 0) {
        AfficherMessage(true, TraduireCle("WinImpressionAucuneDonneeAImprimer"),
                        TraduireCle("WinImpressionImpressionImpossible"), true, 0, BoutonsMessage::OK, 0);
        return;
    }
    // Reached only with at least one hour slot, so the hour ranks AppliquerOptions takes from the
    // lists refer to real items.
    ProduireEtFermer(cible, sorteApercu);
}

void InscrireFicheImpressionEmploiConseils()
{
    InscrireFabriqueImpression("TFicheImpressionEmploiConseils", [](const TDefFormImpression& d) {
        std::unique_ptr<TQxSkinFormImpression> fiche;
        // The hook may be unset or may return no session. Both cases end in a plain form whose
        // Texte holds the reason, so the caller still receives a form instead of a null pointer.
        const auto& courante = CrochetsDesConseilsImp().SessionCourante;
        ISessionConseilImp* session = courante ? courante() : nullptr;
        if (session == nullptr) {
            fiche = std::make_unique<TQxSkinFormImpression>();
            fiche->Texte = TraduireCle("WinImpressionAucuneSessionsConseilSelectionnee");
            return fiche;
        }
        // The dates are put in order as in the constructor, so the weeks given to the report match
        // the range the window opens with.
        const double debut = session->DateDebut(), fin = std::max(session->DateFin(), debut);
        fiche = std::make_unique<TFicheImpressionEmploiConseils>(
            d.HTML, d.PlanningGeneral, TMethodesDomaine::DomaineEntreDeuxDates(debut, fin, InfosBase().DateDebutAnnee),
            *session);
        return fiche;
    });
}
