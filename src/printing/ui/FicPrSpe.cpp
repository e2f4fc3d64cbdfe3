/*
 * Lets the user set up and start the print of one kind of special planning. The constructor builds
 * the tabs, connects the controls and ends with AffecterLesValeurs(), which loads the stored
 * options into them. From then on each control writes its change straight into
 * OptionsPlanningSpecial(), so there is no step that applies or cancels the edits. The sketch
 * Visualisation1 follows the orientation, margins, ticked days and resource count, and the
 * printer's orientation is kept in step with the option. If the constructor sets FRefus it stops
 * before creating any control, so code that runs later must test it first.
 */
#include "printing/ui/FicPrSpe.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/FicPParm.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/plannings/OptionsPlanningSpecial.h"
#include "printing/ui/ControlesDialoguesPlannings.h"
#include "printing/ui/PanneauImprimante.h"
#include "printing/ui/VclPrevi.h"
#include "settings/InfosBase.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_pr_spe {

// Selects by text, not by index, and defaut is a position rather than a number. If BoxNbRessource
// is asked for 65, which its list lacks, it falls back to position 12, the entry 13.
void SelectionnerNombre(TQxbsSkinComboBox* l, int32_t valeur, int defaut)
{
    const int i = l->findText(QString::number(valeur));
    SelectionnerSansEvenement(l, i < 0 ? defaut : i);
}

// The column of the options this dialog edits: the option arrays hold one value per kind of
// special planning, and the other columns are left untouched.
constexpr size_t K = 1;
// The printed resources' genre of the classes.
constexpr uint8_t GenreClasse = 2;

// The widest row title the dialog keeps, in millimetres.
constexpr int32_t LargeurTitreMax = 50;

} // namespace fic_pr_spe

TFicheImprimerSpeciaux::TFicheImprimerSpeciaux(bool moteurDisponible, QWidget* owner)
    : TFicheImpressionPlanning(owner), FMoteurDisponible(moteurDisponible)
{
    using namespace fic_pr_spe;
    // A count of one ends the constructor here with the reason in FRefus. The control pointers are
    // not set at this point, which is why showEvent() checks FRefus before using them.
    if (XiNombreArticles(cadre::Handle(TableClasse)) == 1) {
        FRefus = TraduireCle("FicAffClasseLibreSelectionnezUnePeriode");
        return;
    }
    SetCaption(TexteTraduit("FicPrSpeImpressionClassesNayantParCours"));
    GenrePlanningSpecial() = 1;
    QWidget* zone = ZoneClient();

    GroupBoxChoix = GroupeDialogue(zone, "FicPlannGroupBoxChoix", 5, 5, 575, 40);
    RadioBtnSelection = CaseDialogue<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 10, 16, 170);
    RadioBtnExtraction = CaseDialogue<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 200, 16, 170);
    RadioBtnTotalite = CaseDialogue<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 390, 16, 170);

    // The three tabs come back in the order of these keys, and the code below relies on it: 0
    // content, 1 layout, 2 font.
    const std::vector<QWidget*> onglets =
        CreerImprimanteEtOnglets({"FicPlannOngletContenu", "FicPlannOngletMiseEnPage", "FicPlannOngletPolice"});
    PanelImprimante->move(5, 48);

    // Content.
    QWidget* contenu = onglets[0];
    const TPlageImpression plage = GroupePlageImpression(contenu, 3);
    DebutHeure = plage.Debut;
    FinHeure = plage.Fin;
    JoursPlanning = plage.Jours;
    auto* groupeContenu = GroupeDialogue(contenu, "FicplannContenu", 5, 74, 560, 70);
    ImprimerTotaux = CaseDialogue<TQxSkinCheckBox>(groupeContenu, "FicPrSpeTotaux", 8, 16, 540);
    ImprimerToutOcc = CaseDialogue<TQxSkinCheckBox>(groupeContenu, "FicPrSpeToutOcc", 8, 33, 540);
    ImprimerNomComplet = CaseDialogue<TQxSkinCheckBox>(groupeContenu, "FicPrSpeNomComplet", 8, 50, 540);
    GroupeTitreEtPied(contenu, 147, TitreDePage, PieddePage);

    // Layout.
    QWidget* mise = onglets[1];
    auto* orientation =
        OngletMiseEnPage(mise, 250, true, 1, 70, {&MaskEditHaut, &MaskEditBas, &MaskEditGauche, &MaskEditDroite});
    RadioButtonPaysage = CaseDialogue<TQxSkinRadioButton>(orientation, "FicPlannPaysage", 8, 16, 100);
    RadioButtonPortrait = CaseDialogue<TQxSkinRadioButton>(orientation, "FicPlannPortrait", 120, 16, 100);
    EtiquetteDialogue(orientation, "FicplannLargeurDuTitreDesLignes", 8, 42, 200);
    EditTailleNoms = EditCentimetres(orientation, 210, 40, 1);
    auto* disposition = GroupeDialogue(mise, "FicplannDisposition", 212, 149, 350, 46);
    EtiquetteDialogue(disposition, "FicplannNbr_de_ressources_par_bloc", 8, 18, 200);
    BoxNbRessource = ListeDialogue(disposition, 210, 16, 55);
    // The entries run from 1 to 60 and then jump to 70, so the index equals the value minus one
    // only up to 60: index 60 is 70. Convert through the text.
    for (int i = 1; i <= 60; ++i)
        BoxNbRessource->addItem(QString::number(i));
    for (int i : {70, 80, 90, 100})
        BoxNbRessource->addItem(QString::number(i));

    // Font.
    QWidget* police = onglets[2];
    NomDuFont = ListeDialogue(GroupeDialogue(police, "FicPlannCaracteres", 5, 3, 250, 46), 8, 17, 230);
    // This group is hidden again by showEvent(), but the size list inside it is still created,
    // loaded and connected.
    GroupBoxTaillePoliceRessource = GroupeTailles(police, "FicPlannTailleRessource", 5, 52, TailleDuNom, nullptr);

    const TBoutonsPlanning boutons = PlacerOngletsEtBoutons(84, 290, 380, 418);
    BtnAnnuler = boutons.Annuler;
    BtnImprimer = boutons.Imprimer;

    // Scope: the stored one, checked with the planning dialog's fallbacks, then set back from the radio.
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    const std::array<TQxSkinRadioButton*, 3> portees{RadioBtnSelection, RadioBtnExtraction, RadioBtnTotalite};
    const char* const clesPortees[3] = {"FicPrSpeBtnSelection", "FicPrSpeBtnExtraction", "FicPrSpeBtnTotalite"};
    // Limited to 2 because the value indexes the three radio buttons below.
    PorteeImpressionPlannings() = std::min<uint8_t>(o.DonneesAImprimer[K], 2);
    for (size_t s = 0; s < 3; ++s) {
        // The classes the scope covers: the free-classes display is not among those the planning counts know.
        const uint32_t n = CompterRessources(uint8_t(s), GenreClasse);
        portees[s]->SetCaption(TexteTraduit(clesPortees[s]) + QStringLiteral(" (%1)").arg(n));
        portees[s]->setEnabled(n != 0);
    }
    // A scope without classes is disabled, so a stored scope may no longer be selectable. The
    // first enabled one of selection and extraction replaces it, else the totality, even when that
    // is empty too. With 1 stored, no extraction and four classes selected, the scope becomes 0.
    uint8_t portee = PorteeImpressionPlannings();
    if (!portees[portee]->isEnabled())
        portee = portees[0]->isEnabled() ? 0 : portees[1]->isEnabled() ? 1 : 2;
    portees[portee]->CocherSansNotification(true);
    // The radio handlers are not connected yet, so the scope and the stored option have to be
    // written by hand.
    PorteeImpressionPlannings() = portee;
    o.DonneesAImprimer[K] = portee;

    // Day captions from the first day of the school week.
    const char* const jours[7] = {"FicPlannDimanche", "FicplannLundi",    "FicplannMardi", "FicplannMercredi",
                                  "FicplannJeudi",    "FicplannVendredi", "FicplannSamedi"};
    // Day 1 is Sunday, the first name in the table. With PremierJour at 2, box 0 gets index 1,
    // Monday, and box 6 gets (1 + 6) % 7 = 0, Sunday. The clamp also keeps the unsigned
    // subtraction from wrapping on 0.
    const int32_t premier = std::clamp(InfosBase().PremierJour, 1, 7);
    for (size_t d = 0; d < JoursPlanning.size(); ++d)
        JoursPlanning[d]->SetCaption(TexteTraduit(jours[(size_t(premier) - 1 + d) % 7]));

    // Handlers.
    for (size_t d = 0; d < JoursPlanning.size(); ++d)
        SurClic(JoursPlanning[d], [this, d] {
            MettreAJourBoutonsSpeciaux();
            // The index d is the position in the school week, as in the captions, not a fixed day
            // of the calendar.
            OptionsPlanningSpecial().Jours[d][K] = JoursPlanning[d]->Checked();
            DisposerJoursSpeciaux(NombreJoursCoches());
        });
    SurClic(ImprimerTotaux, [this] { OptionsPlanningSpecial().ImprimerTotaux[K] = ImprimerTotaux->Checked(); });
    SurClic(ImprimerNomComplet,
            [this] { OptionsPlanningSpecial().ImprimerNomComplet[K] = ImprimerNomComplet->Checked(); });
    SurClic(ImprimerToutOcc, [this] { OptionsPlanningSpecial().ImprimerToutOcc[K] = ImprimerToutOcc->Checked(); });
    for (size_t s = 0; s < 3; ++s)
        SurCoche(portees[s], [s] {
            PorteeImpressionPlannings() = uint8_t(s);
            OptionsPlanningSpecial().DonneesAImprimer[K] = uint8_t(s);
        });
    SurCoche(RadioButtonPaysage, [this] { Paysage(); });
    SurCoche(RadioButtonPortrait, [this] { Portrait(); });
    // The cut counts UTF-16 units before the conversion to UTF-8, so the stored string may take
    // more than 255 bytes.
    connect(TitreDePage, &QLineEdit::textChanged, this,
            [](const QString& t) { OptionsPlanningSpecial().TitreDePage[K] = t.left(255).toStdString(); });
    connect(PieddePage, &QLineEdit::textChanged, this,
            [](const QString& t) { OptionsPlanningSpecial().PiedDePage[K] = t.left(255).toStdString(); });
    connect(NomDuFont, &QComboBox::currentTextChanged, this,
            [](const QString& t) { OptionsPlanningSpecial().NomPolice[K] = t.left(255).toStdString(); });
    connect(TailleDuNom, &QComboBox::currentIndexChanged, this,
            [this] { OptionsPlanningSpecial().TailleDuNom[K] = NombreChoisi(TailleDuNom); });
    connect(BoxNbRessource, &QComboBox::currentIndexChanged, this, [this] {
        OptionsPlanningSpecial().RessourcesParGrille[K] = NombreChoisi(BoxNbRessource);
        Visualisation1->SetNombreRessources(NombreChoisi(BoxNbRessource));
    });
    // The first hour may not come after the last; equal positions are accepted. With the end at 2,
    // choosing 4 as the start moves the end to 4. The other list is moved without its handler, so
    // its option is written here as well.
    connect(DebutHeure, &QComboBox::currentIndexChanged, this, [this] {
        if (FinHeure->currentIndex() < DebutHeure->currentIndex()) {
            SelectionnerSansEvenement(FinHeure, DebutHeure->currentIndex());
            OptionsPlanningSpecial().DerniereHeure[K] = DebutHeure->currentIndex();
        }
        OptionsPlanningSpecial().PremiereHeure[K] = DebutHeure->currentIndex();
    });
    // The mirror case: an end chosen before the start pulls the start back to it, in both the list
    // and the option.
    connect(FinHeure, &QComboBox::currentIndexChanged, this, [this] {
        if (FinHeure->currentIndex() < DebutHeure->currentIndex()) {
            SelectionnerSansEvenement(DebutHeure, FinHeure->currentIndex());
            OptionsPlanningSpecial().PremiereHeure[K] = FinHeure->currentIndex();
        }
        OptionsPlanningSpecial().DerniereHeure[K] = FinHeure->currentIndex();
    });
    // Checked when editing ends rather than at each key, so a half-typed number is not corrected
    // under the user's hands.
    connect(EditTailleNoms, &QLineEdit::editingFinished, this, [this] { EditTailleNoms1Change(); });
    for (int cote = 0; cote < 4; ++cote)
        connect(EditMarge(cote), &QLineEdit::editingFinished, this, [this, cote] { Marge(cote); });
    BtnPrevoir->OnClick = [this](QObject*) { BtnPrevoir1Click(); };
    BtnImprimer->OnClick = [this](QObject*) { BtnImprimerPlanning1Click(); };
    PanelImprimante->ApresConfiguration = [this] { ApresConfiguration(); };

    // Comes last because it needs all the controls. The handlers are already connected, so the
    // loading must keep them quiet.
    AffecterLesValeurs();
}

TFicheImprimerSpeciaux::~TFicheImprimerSpeciaux() = default;

// The sides are numbered 0 top, 1 bottom, 2 left, 3 right. Marge() depends on this: cote ^ 1 is
// the opposite side and cote < 2 means a vertical margin.
TQxbsSkinEdit* TFicheImprimerSpeciaux::EditMarge(int cote) const
{
    return cote == 0 ? MaskEditHaut : cote == 1 ? MaskEditBas : cote == 2 ? MaskEditGauche : MaskEditDroite;
}

void TFicheImprimerSpeciaux::showEvent(QShowEvent* e)
{
    if (FRefus.empty()) {
        GroupBoxTaillePoliceRessource->hide();
        // The callback goes through Portrait() or Paysage(), so the option, the printer and the
        // sketch change together.
        OrientationImprimante(RadioButtonPortrait, RadioButtonPaysage, [this](bool portrait) {
            portrait ? Portrait() : Paysage();
        });
    }
    TFicheImpressionPlanning::showEvent(e);
}

void TFicheImprimerSpeciaux::AffecterLesValeurs()
{
    using namespace fic_pr_spe;
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    // The values are read from a copy, so a handler that writes into the options during the
    // loading cannot alter those still to be read.
    const TOptionsPlanningSpecial copie = o;
    if (copie.Portrait[K]) {
        RadioButtonPortrait->CocherSansNotification(true);
        // The printer takes 0 for portrait and 1 for landscape; Marge() and the sketch format
        // below read it back.
        VokPrinter().SetOrientation(0);
    } else {
        RadioButtonPaysage->CocherSansNotification(true);
        VokPrinter().SetOrientation(1);
    }
    // In the order of the side numbers used by EditMarge().
    const std::array<int32_t, 4> marges{copie.MargeHaut[K], copie.MargeBas[K], copie.MargeGauche[K],
                                        copie.MargeDroite[K]};
    for (int cote = 0; cote < 4; ++cote) {
        const QSignalBlocker garde(EditMarge(cote));
        EditMarge(cote)->setText(TexteDixiemes(marges[size_t(cote)]));
    }
    {
        const QSignalBlocker garde(EditTailleNoms);
        EditTailleNoms->setText(TexteDixiemes(copie.LargeurTitreLignes[K]));
    }
    {
        // setText() emits textChanged, whose handlers would write the options back while they are
        // being loaded.
        const QSignalBlocker g1(TitreDePage), g2(PieddePage);
        TitreDePage->setText(QString::fromStdString(copie.TitreDePage[K]));
        PieddePage->setText(QString::fromStdString(copie.PiedDePage[K]));
    }
    SelectionnerNombre(TailleDuNom, copie.TailleDuNom[K], 9);
    {
        // Clearing and refilling move the current index, and the hour handlers would store those
        // passing positions as the user's choice. The real hours are selected once both lists are
        // full.
        const QSignalBlocker g1(DebutHeure), g2(FinHeure);
        DebutHeure->clear();
        FinHeure->clear();
        RemplirHoraires(*DebutHeure, true);
        RemplirHoraires(*FinHeure, false);
    }
    SelectionnerSansEvenement(DebutHeure, copie.PremiereHeure[K]);
    SelectionnerSansEvenement(FinHeure, copie.DerniereHeure[K]);
    SelectionnerNombre(BoxNbRessource, copie.RessourcesParGrille[K], 12);
    ImprimerTotaux->CocherSansNotification(copie.ImprimerTotaux[K]);
    ImprimerNomComplet->CocherSansNotification(copie.ImprimerNomComplet[K]);
    ImprimerToutOcc->CocherSansNotification(copie.ImprimerToutOcc[K]);
    const auto& ouverts = InfosBase().JoursOuvres;
    for (size_t d = 0; d < JoursPlanning.size(); ++d) {
        // A day beyond the end of the list of open days counts as closed.
        const bool ouvert = d < ouverts.size() && ouverts[d];
        JoursPlanning[d]->setEnabled(ouvert);
        JoursPlanning[d]->CocherSansNotification(ouvert && copie.Jours[d][K]);
        // Closed days are also cleared in the options, so the print does not get a day whose box
        // is disabled. The earlier tick is lost and does not return if the day opens again.
        o.Jours[d][K] = ouvert && copie.Jours[d][K];
    }
    EtatPlanning().JoursEnUneGrille = copie.UneSeuleGrille[K];

    TVisualisation& v = *Visualisation1;
    v.SetOrientation(TOrientation::Ordonnee);
    // The format must be set before DisposerJoursSpeciaux(), which reads it to choose between
    // columns and rows.
    v.SetFormat(VokPrinter().Orientation() == 1 ? TFormat::Paysage : TFormat::Portrait);
    v.SetMargeHaut(DixiemesSaisis(MaskEditHaut));
    v.SetMargeBas(DixiemesSaisis(MaskEditBas));
    v.SetMargeGauche(DixiemesSaisis(MaskEditGauche));
    v.SetMargeDroite(DixiemesSaisis(MaskEditDroite));
    DisposerJoursSpeciaux(NombreJoursCoches());
    v.SetNombreRessources(NombreChoisi(BoxNbRessource));
    MettreAJourBoutonsSpeciaux();
}

void TFicheImprimerSpeciaux::NomDuFontRemplir()
{
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    // The wanted name is copied before the list is refilled, since a change of text in the list
    // runs the handler that writes NomPolice.
    RemplirPolices(NomDuFont, VokPrinter().Fonts(),
                   QString::fromStdString(o.NomPolice[fic_pr_spe::K].empty() ? "Arial" : o.NomPolice[fic_pr_spe::K]));
    // The list may not offer the wanted font, so the name it finally shows is the one stored.
    o.NomPolice[fic_pr_spe::K] = NomDuFont->currentText().left(255).toStdString();
}

int32_t TFicheImprimerSpeciaux::NombreJoursCoches() const
{
    return int32_t(std::count_if(JoursPlanning.begin(), JoursPlanning.end(), [](auto* c) { return c->Checked(); }));
}

void TFicheImprimerSpeciaux::DisposerJoursSpeciaux(int32_t n)
{
    // The preview keeps at least one grid.
    n = std::max(n, 1);
    // Days stand side by side in landscape and one below the other in portrait: five days give 5 x
    // 1 or 1 x 5.
    if (Visualisation1->Format() == TFormat::Paysage) {
        Visualisation1->SetNombreX(n);
        Visualisation1->SetNombreY(1);
    } else {
        Visualisation1->SetNombreX(1);
        Visualisation1->SetNombreY(n);
    }
}

void TFicheImprimerSpeciaux::MettreAJourBoutonsSpeciaux()
{
    // Counts the boxes, not the options, so the day handler can call this before it stores the new
    // tick.
    const bool actif = FMoteurDisponible && NombreJoursCoches() > 0;
    BtnImprimer->setEnabled(actif);
    BtnPrevoir->setEnabled(actif);
}

void TFicheImprimerSpeciaux::ChangerFormat(bool paysage)
{
    TVisualisation& v = *Visualisation1;
    const TFormat voulu = paysage ? TFormat::Paysage : TFormat::Portrait;
    // The margins turn only on a real change of format; choosing the same orientation twice would
    // otherwise swap them back.
    if (v.Format() != voulu) {
        v.SetFormat(voulu);
        // The page turns: left and top exchange, right and bottom too.
        const std::array<int32_t, 4> nouvelles{v.MargeGauche(), v.MargeDroite(), v.MargeHaut(), v.MargeBas()};
        // All four fields are filled before the first call of Marge(), because it also reads the
        // field of the opposite side. With left 20, right 25, top 10 and bottom 12 in the sketch,
        // the fields become top 20, bottom 25, left 10 and right 12.
        for (int cote = 0; cote < 4; ++cote) {
            const QSignalBlocker garde(EditMarge(cote));
            EditMarge(cote)->setText(TexteDixiemes(nouvelles[size_t(cote)]));
        }
        // The larger margin of each pair last, so that the smaller is not cut against the old value.
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
            if (nouvelles[size_t(a)] < nouvelles[size_t(b)])
                Marge(a), Marge(b);
            else
                Marge(b), Marge(a);
        }
    }
    DisposerJoursSpeciaux(NombreJoursCoches());
}

void TFicheImprimerSpeciaux::Paysage()
{
    // The printer turns first, because ChangerFormat() ends up in Marge(), which asks the printer
    // for the orientation.
    VokPrinter().SetOrientation(1);
    OptionsPlanningSpecial().Portrait[fic_pr_spe::K] = false;
    ChangerFormat(true);
}

void TFicheImprimerSpeciaux::Portrait()
{
    VokPrinter().SetOrientation(0);
    OptionsPlanningSpecial().Portrait[fic_pr_spe::K] = true;
    ChangerFormat(false);
}

void TFicheImprimerSpeciaux::Marge(int cote)
{
    using namespace fic_pr_spe;
    TVisualisation& v = *Visualisation1;
    TVokPrinter& imprimante = VokPrinter();
    const bool paysage = imprimante.Orientation() == 1;
    // This limit of two thirds of the page applies to the sketch alone. For a portrait page 297
    // high it is 198: with a bottom margin of 150, a top margin of 60 is drawn as 198 - 150 = 48,
    // while the option still gets 60.
    const int32_t limite = (paysage ? v.LargeurPage() : v.HauteurPage()) * 2 / 3;
    const int32_t opposee = cote == 0 ? v.MargeBas() : cote == 1 ? v.MargeHaut() : cote == 2 ? v.MargeDroite()
                                                                                              : v.MargeGauche();
    TQxbsSkinEdit* edit = EditMarge(cote);
    int32_t m = DixiemesSaisis(edit);
    const int32_t apercu = m + opposee > limite ? std::max(0, limite - opposee) : m;
    switch (cote) {
    case 0: v.SetMargeHaut(apercu); break;
    case 1: v.SetMargeBas(apercu); break;
    case 2: v.SetMargeGauche(apercu); break;
    default: v.SetMargeDroite(apercu); break;
    }
    // The two margins of a direction must leave the page some room: both in millimetres, the page as printed.
    int32_t largeur = 0, longueur = 0;
    std::string papier;
    imprimante.GetPaperInfo(largeur, longueur, papier);
    const bool vertical = cote < 2;
    // The paper sizes are used as those of the upright sheet. Top and bottom are measured against
    // its length in portrait and its width in landscape, left and right the other way round.
    const int32_t etendue = vertical == paysage ? largeur : longueur;
    // Taken from the field, because the sketch may hold a shortened value for the opposite side.
    const int32_t autre = DixiemesSaisis(EditMarge(cote ^ 1));
    // A paper size of 0 means it is not known, and the check is skipped. On paper 297 long, 150 at
    // the top with 147 at the bottom leaves nothing, so the margin just entered goes back to 0.
    if (etendue > 0 && m + autre >= etendue) {
        m = 0;
        // The blocker lasts until the message is closed. The message takes the focus from the
        // field, and an editingFinished sent then would run Marge() again.
        const QSignalBlocker garde(edit);
        edit->setText(TexteDixiemes(0));
        AfficherMessage(true, TraduireCle("FicPrSpeMargeRamenee"), std::string(), true, 0, BoutonsMessage::OK, 3);
    }
    TOptionsPlanningSpecial& o = OptionsPlanningSpecial();
    switch (cote) {
    case 0: o.MargeHaut[K] = m; break;
    case 1: o.MargeBas[K] = m; break;
    case 2: o.MargeGauche[K] = m; break;
    default: o.MargeDroite[K] = m; break;
    }
}

void TFicheImprimerSpeciaux::EditTailleNoms1Change()
{
    using namespace fic_pr_spe;
    int32_t mm = DixiemesSaisis(EditTailleNoms);
    // A title width of 60 is brought down to 50, and the field is rewritten so that it shows what
    // is stored.
    if (mm > LargeurTitreMax) {
        mm = LargeurTitreMax;
        const QSignalBlocker garde(EditTailleNoms);
        EditTailleNoms->setText(TexteDixiemes(mm));
    }
    OptionsPlanningSpecial().LargeurTitreLignes[K] = mm;
}

void TFicheImprimerSpeciaux::BtnPrevoir1Click()
{
    // Preview and print share one exit and differ in the first argument; the preview also passes
    // the tab that is open.
    PreparerSortiePlanning(true, PageControl->currentIndex());
}

void TFicheImprimerSpeciaux::BtnImprimerPlanning1Click()
{
    PreparerSortiePlanning(false, 0);
}

void TFicheImprimerSpeciaux::ApresConfiguration()
{
    OrientationImprimante(RadioButtonPortrait, RadioButtonPaysage, [this](bool portrait) {
        portrait ? Portrait() : Paysage();
    });
    // Another printer may offer other fonts, so the list is filled again and the stored name
    // follows it.
    NomDuFontRemplir();
    // If the dialog was hidden, this runs showEvent() and applies the orientation a second time;
    // the test in ChangerFormat() keeps the margins from turning twice.
    show();
}
