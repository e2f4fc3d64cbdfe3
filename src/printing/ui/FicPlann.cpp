/*
 * Builds and runs the dialog that sets up a printed planning for subjects, courses, teachers,
 * classes or rooms. The constructor lays out the tabs, fixes the planning kind from the context,
 * then connects handlers; AffecterLesValeurs later loads the stored options into the widgets. Each
 * handler writes its choice back into the options entry of the current kind, and the layout
 * handlers also update the Visualisation1 preview. Kind, scope, printer orientation and the
 * single-grid flag are shared state held outside the dialog, so the kind must be set before an
 * option is read or written.
 */
#include "printing/ui/FicPlann.h"

#include "printing/ui/ControlesDialoguesPlannings.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/QxSkinTreeControl.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/FormatSettings.h"
#include "printing/VCLPrint.h"
#include "printing/VclCanva.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/FicPParm.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/OptionsPlanning.h"
#include "printing/ui/PanneauImprimante.h"
#include "printing/ui/VclPrevi.h"
#include "settings/InfosBase.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidgetItem>

#include <algorithm>

namespace fic_plann {

// The course-content items, by their index in the captions.
enum ItemContenu : uintptr_t {
    // The order is a contract: each value doubles as the index of its caption in
    // LibellesContenuCours() and as the id of its tree node, from icMatieres at 0 to icSites at
    // 18. The mouse handler and RemplirContenuCours loop over caption indexes, so inserting an
    // item in the middle would shift every later one onto the wrong caption and option.
    icMatieres, icPonderations, icAlternance, icProfesseurs, icAbreviation, icNom, icCivilite, icPrenom,
    icInitiale, icLibelle, icClasses, icNomsComplets, icGroupePrecise, icGroupesParties, icPartiesSeules,
    icGroupeOuPartie, icNomsCompletsParties, icSalles, icSites
};

// The content items' genre (0 teachers, 2 classes, 4 rooms) of a display genre.
int32_t GenreContenu(uint8_t genreAffichage)
{
    // A display genre other than 3 or 6 falls back to 0, which also serves the course mode.
    return genreAffichage == 3 ? 2 : genreAffichage == 6 ? 4 : 0;
}

} // namespace fic_plann

// One flag for the whole program, handed out by reference so that callers assign through it. It
// outlives the window, which is why the constructor recomputes it at its end and
// AffecterLesValeurs does so again once the radios are set.
bool& UneGrilleOfferte()
{
    static bool offerte = false;
    return offerte;
}

// The order inside matters: widgets first, then the planning kind, then the counts and positions
// that depend on the kind, and the handlers last, so that the setup above them does not write into
// the options.
TFicheImprimerPlannings::TFicheImprimerPlannings(const TContextePlanningImprime& contexte, QWidget* owner)
    : TFicheImpressionPlanning(owner), FContexte(contexte)
{
    using namespace fic_plann;
    QWidget* zone = ZoneClient();
    TOptionsPlanning& o = Options();

    // Scope and printer above the tabs.
    GroupBoxChoix = GroupeDialogue(zone, "FicPlannGroupBoxChoix", 5, 5, 575, 40);
    RadioBtnSelection = CaseDialogue<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 10, 16, 140);
    RadioBtnExtraction = CaseDialogue<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 190, 16, 140);
    RadioBtnTotalite = CaseDialogue<TQxSkinRadioButton>(GroupBoxChoix, nullptr, 380, 16, 140);
    // The three room-count lines start in a hidden panel outside the scope group; only a room
    // planning moves the panel into the group and shows it.
    PanelSalle = new TQxSkinPanel(zone);
    PanelSalle->SetBevelOuter(TBevelCut::bvNone);
    PanelSalle->hide();
    LabelGroupeDeSalle = EtiquetteDialogue(PanelSalle, nullptr, 0, 0, 170);
    LabelSalleDeGroupe = EtiquetteDialogue(PanelSalle, nullptr, 0, 14, 170);
    LabelSalleSimple = EtiquetteDialogue(PanelSalle, nullptr, 0, 28, 170);

    // The pages come back in the order of the caption keys, and the indexes 0 to 3 used below for
    // content, layout, font and options rely on it.
    const std::vector<QWidget*> onglets = CreerImprimanteEtOnglets(
        {"FicpparmTabbedNoteBookPages0", "FicpparmTabbedNoteBookPages1", "FicpparmTabbedNoteBookPages2",
         "FicpparmTabbedNoteBookPages3"});
    PanelImprimante->move(5, 48);

    // Content.
    QWidget* contenu = onglets[0];
    GroupBoxCoursAImprimer = GroupeDialogue(contenu, "FicplannCoursAImprimer", 5, 3, 560, 40);
    BtnQueAnneeComplete = CaseDialogue<TQxSkinRadioButton>(GroupBoxCoursAImprimer, "FicPlannBtnQueAnneeComplete", 8, 16, 170);
    BtnAnneeCompleteAvec = CaseDialogue<TQxSkinRadioButton>(GroupBoxCoursAImprimer, "FicPlannBtnAnneeCompleteAvec", 185, 16, 170);
    BtnAnneeCompleteAvecSeparement =
        CaseDialogue<TQxSkinRadioButton>(GroupBoxCoursAImprimer, "FicPlannBtnAnneeCompleteAvecSeparement", 365, 16, 190);
    const TPlageImpression plage = GroupePlageImpression(contenu, 46);
    GroupBoxPlageImpression = plage.Groupe;
    DebutHeure = plage.Debut;
    FinHeure = plage.Fin;
    JoursPlanning = plage.Jours;
    BtnZoneUtile = CaseDialogue<TQxSkinCheckBox>(GroupBoxPlageImpression, "FicPlannBtnZoneUtile", 220, 18, 150);
    BtnZoneUtile->hide();
    // ContenuGeneraux and ContenuCours are placed at the same spot on the tab. Only one may be
    // visible at a time, which AfficherGroupesContenu ensures from the course mode.
    ContenuGeneraux = GroupeDialogue(contenu, "FicPlannContenudescours", 5, 117, 560, 40);
    BtnContenuDesCours = CaseDialogue<TQxSkinCheckBox>(ContenuGeneraux, "FicPlannNepasimprimerlecontenudescours", 8, 16, 300);
    ContenuCours = GroupeDialogue(contenu, "FicPlannContenudescours", 5, 117, 560, 130);
    VCLTreeControlCours = new TQxSkinTreeControl(ContenuCours);
    VCLTreeControlCours->setGeometry(8, 16, 544, 108);
    GroupBoxEnteteEtPiedDePage = GroupeTitreEtPied(contenu, 250, TitreDePage, PieddePage);

    // Layout.
    QWidget* mise = onglets[1];
    // The helper fills the four margin edits through the pointers given here, in the order top,
    // bottom, left, right that Marge uses for its side numbers.
    OrientationPlanning =
        OngletMiseEnPage(mise, 250, true, 2, 96, {&MaskEditHaut, &MaskEditBas, &MaskEditGauche, &MaskEditDroite});
    // The margins group is reached through its top edit. The cast holds only as long as that edit
    // is a direct child of the group box.
    GroupBoxMarges = static_cast<TQxSkinGroupBox*>(MaskEditHaut->parentWidget());
    RadioButtonPortrait = CaseDialogue<TQxSkinRadioButton>(OrientationPlanning, "FicPPARMStrPortrait", 8, 16, 100);
    RadioButtonPaysage = CaseDialogue<TQxSkinRadioButton>(OrientationPlanning, "FicPPARMStrPaysage", 120, 16, 100);
    EtiquetteDialogue(OrientationPlanning, "FicpparmLabelAxeHorizontal", 8, 38, 120);
    // The axis radios get a parent widget of their own, apart from the portrait and landscape
    // radios of the same group, because the two pairs are independent choices.
    auto* axes = new QWidget(OrientationPlanning);
    axes->setGeometry(130, 36, 215, 20);
    RadioButtonRessourceAxeHorizontal = CaseDialogue<TQxSkinRadioButton>(axes, nullptr, 0, 0, 110);
    RadioButtonHeureAxeHorizontal = CaseDialogue<TQxSkinRadioButton>(axes, "FicpparmHeure", 112, 0, 100);
    LabelLargeurTitreLignes = EtiquetteDialogue(OrientationPlanning, "FicplannLargeurDuTitreDesLignes", 8, 68, 200);
    EditTailleNoms = EditCentimetres(OrientationPlanning, 210, 66, 2);
    GroupBoxDisposition = GroupeDialogue(mise, "FicplannDisposition", 212, 175, 350, 96);
    // Mind the two names: UnSeulJourParPage gives each day its own page, while JourParPage runs
    // all the days together on one page and is stored as TousLesJoursSurUnePage.
    UnSeulJourParPage = CaseDialogue<TQxSkinRadioButton>(GroupBoxDisposition, "Ficplann1_jour_par_page", 8, 16, 160);
    JourParPage = CaseDialogue<TQxSkinRadioButton>(GroupBoxDisposition, "FicplannToutEnchaine", 175, 16, 170);
    UnSeulJourParPage->CocherSansNotification(true);
    LabelNombreDeBlocsParPage = EtiquetteDialogue(GroupBoxDisposition, "FicplannNombre_de_blocs_par_page", 8, 40, 160);
    // The list runs from 1 to 6, so a count n sits at index n - 1; NbBloc1Change depends on that.
    NbBloc = ListeDialogue(GroupBoxDisposition, 170, 38, 45, 1, 6);
    UnTableau = CaseDialogue<TQxSkinCheckBox>(GroupBoxDisposition, "FicPlannUnTableau", 225, 40, 120);
    auto* labelRessources = EtiquetteDialogue(GroupBoxDisposition, nullptr, 8, 68, 160);
    labelRessources->setText(TexteTraduit("FicplannNbr_de_ressources_par_bloc") + QStringLiteral(" :"));
    BoxNbRessource = new TQxbsSkinSpinEdit(GroupBoxDisposition);
    BoxNbRessource->setRange(1, 999);
    BoxNbRessource->setGeometry(170, 66, 55, 21);

    // Font.
    QWidget* police = onglets[2];
    NomDuFont = new TQxbsSkinComboBox(GroupeDialogue(police, "FicPlannCaracteres", 5, 3, 250, 46));
    NomDuFont->setGeometry(8, 17, 230, 21);
    GroupeTailles(police, "FicPlannTailleTexteCours", 5, 52, TailleStandard, &TailleMinimale);
    GroupeTailles(police, "FicPlannTailleRessource", 5, 125, TailleStandardLegende, &TailleMinimaleLegende);

    // Options.
    QWidget* options = onglets[3];
    auto* g1 = GroupeDialogue(options, "FicPlannEntete", 5, 3, 270, 70);
    DateEtHoraire = CaseDialogue<TQxSkinCheckBox>(g1, "FicPlannDateEtHeure", 8, 16, 250);
    NumeroDePage = CaseDialogue<TQxSkinCheckBox>(g1, "FicPlannNoPage", 8, 33, 250);
    NomPeriodeDansTitre = CaseDialogue<TQxSkinCheckBox>(g1, "FicPlannPeriodeDansTitre", 8, 50, 250);
    NomPeriodeDansTitre->setVisible(FContexte.PlusieursPeriodes);
    GroupBoxCouleur = GroupeDialogue(options, "FicPlannCouleur", 5, 76, 270, 88);
    SansFontSur = CaseDialogue<TQxSkinRadioButton>(GroupBoxCouleur, "FicPlannSansFontSur", 8, 16, 250);
    FontGrisSur = CaseDialogue<TQxSkinRadioButton>(GroupBoxCouleur, "FicPlannFontGrisSur", 8, 33, 250);
    TextCouleurSur = CaseDialogue<TQxSkinRadioButton>(GroupBoxCouleur, "FicPlannTexteEnCouleur", 8, 50, 250);
    FontCouleurSur = CaseDialogue<TQxSkinRadioButton>(GroupBoxCouleur, "FicPlannFontEnCouleur", 8, 67, 250);
    Indispo = CaseDialogue<TQxSkinCheckBox>(GroupeDialogue(options, "FicPlannIndisponibilite", 285, 3, 270, 40),
                                            "FicPlannIndisponibilite", 8, 16, 250);
    CreerGroupesOptions(options, {285, 46}, 130, 110, {285, 89}, 270, 250);

    // Day captions: the week's days from its first day.
    const int32_t premier = std::clamp(InfosBase().PremierJour, 1, 7);
    for (size_t d = 0; d < JoursPlanning.size(); ++d) {
        // Weekday numbers wrap after 7. With a first day of 6, the fourth box (d = 3) gives 9,
        // hence day 2, whose name is at index 1. JoursOuvres is indexed by the box position d and
        // not by this weekday number.
        int n = premier + int(d);
        if (n > 7)
            n -= 7;
        JoursPlanning[d]->SetCaption(QString::fromStdString(FormatSettings().LongDayNames[size_t(n - 1)]));
        JoursPlanning[d]->setEnabled(InfosBase().JoursOuvres[d]);
    }

    // The kind and its title.
    QString titre;
    // The kind is stored here, before the counts and handlers below, because Genre() reads it to
    // choose the entry of each per-kind option. A course planning becomes a subject planning when
    // the current place is the VOK, MAT, PLANNING display, and then the colour choice is hidden.
    if (FContexte.ModeCours) {
        const TLieuPlanning lieu = LieuPlanningCourant();
        if (lieu.EstAffichage("VOK", "MAT", "PLANNING")) {
            GenrePlanning() = gplMatieres;
            GroupBoxCouleur->hide();
            titre = TexteTraduit("FicPlannPlanningMatiere");
        } else {
            GenrePlanning() = gplCours;
            titre = TexteTraduit("FicPlannPlanningGeneral");
        }
        // A course planning has no selection, extraction or total to choose from, so the scope
        // group goes away; the printer panel takes its place further down.
        GroupBoxChoix->hide();
        BtnContenuDesCours->setEnabled(true);
        RadioButtonRessourceAxeHorizontal->SetCaption(TexteTraduit("FicpparmRessources"));
    } else if (FContexte.GenreAffichage == 2) {
        GenrePlanning() = gplProfesseurs;
        titre = TexteTraduit("FicPlannPlanningProfesseurs");
        RadioButtonRessourceAxeHorizontal->SetCaption(TexteTraduit("FicPlannProfesseurs"));
    } else if (FContexte.GenreAffichage == 3) {
        GenrePlanning() = gplClasses;
        titre = TexteTraduit("FicPlannPlanningClasses");
        RadioButtonRessourceAxeHorizontal->SetCaption(TexteTraduit("FicPlannClasses"));
    } else if (FContexte.GenreAffichage == 6) {
        GenrePlanning() = gplSalles;
        titre = TexteTraduit("FicPlannPlanningsalles");
        RadioButtonRessourceAxeHorizontal->SetCaption(TexteTraduit("FicPlannSalles"));
    }
    SetCaption(titre);
    ContenuGeneraux->setVisible(FContexte.ModeCours);
    ContenuCours->setVisible(!FContexte.ModeCours);

    // Scope captions with their counts.
    const std::array<TQxSkinRadioButton*, 3> portees{RadioBtnSelection, RadioBtnExtraction, RadioBtnTotalite};
    const char* const clesPortees[3] = {"FicPlannSelection", "FicPlannExtraction", "FicPlannTout"};
    int decalage = 0;
    // Only a room planning splits each scope into three counts. They are kept in ComptesSalles for
    // AfficherSallesImprimees, and the caption shows their sum: 12, 3 and 2 give "(17)".
    if (Genre() == gplSalles && !FContexte.ModeCours) {
        ComptesImpression comptes;
        CompterContenuListes(ImpEmploiSalles, true, comptes);
        for (size_t s = 0; s < 3; ++s) {
            const auto& t = comptes.Portees[s];
            ComptesSalles[s] = {t.Imprimees, t.Exclues1, t.Exclues2};
            portees[s]->SetCaption(TexteTraduit(clesPortees[s]) + QStringLiteral(" (%1)").arg(t.Imprimees + t.Exclues1 + t.Exclues2));
        }
        // The scope group grows by 44 pixels to hold three lines of 14, and the printer panel
        // moves down by the same amount. The radios are narrowed and shifted left to leave the
        // right-hand part to the panel.
        decalage = 44;
        GroupBoxChoix->resize(GroupBoxChoix->width(), GroupBoxChoix->height() + decalage);
        PanelSalle->setParent(GroupBoxChoix);
        PanelSalle->setGeometry(400, 14, 170, 44);
        PanelSalle->show();
        RadioBtnExtraction->move(150, RadioBtnExtraction->y());
        RadioBtnTotalite->move(260, RadioBtnTotalite->y());
        for (auto* r : portees)
            r->resize(105, r->height());
        PanelImprimante->move(PanelImprimante->x(), PanelImprimante->y() + decalage);
    } else {
        for (size_t s = 0; s < 3; ++s)
            portees[s]->SetCaption(TexteTraduit(clesPortees[s]) + QStringLiteral(" (%1)").arg(NombreAImprimer(uint8_t(s))));
    }
    // Without periods to print, the first group disappears and the four groups below move up by
    // the distance between its top and that of the next one, so no gap is left. Both content
    // groups move, since either may be the visible one.
    if (!FContexte.PeriodesAImprimer) {
        GroupBoxCoursAImprimer->hide();
        const int haut = GroupBoxCoursAImprimer->y();
        const int d = GroupBoxPlageImpression->y() - haut;
        for (QWidget* w : {static_cast<QWidget*>(GroupBoxPlageImpression), static_cast<QWidget*>(ContenuCours),
                           static_cast<QWidget*>(ContenuGeneraux), static_cast<QWidget*>(GroupBoxEnteteEtPiedDePage)})
            w->move(w->x(), w->y() - d);
    }
    // isHidden() reports an explicit hide(). isVisible() would be false here for every child,
    // because the window itself is not shown yet.
    if (GroupBoxChoix->isHidden())
        PanelImprimante->move(5, 5);
    // Tabs and buttons hang from the printer panel, so the shifts above carry through. At y = 48
    // the tabs start at 84, for a room planning at 92 + 36 = 128, and with the scope group hidden
    // at 41.
    const int hautOnglets = PanelImprimante->y() + 36;
    const TBoutonsPlanning boutons = PlacerOngletsEtBoutons(hautOnglets, 360, hautOnglets + 365, hautOnglets + 402);
    CancelBtn = boutons.Annuler;
    BtnImprimerPlanning = boutons.Imprimer;

    // Handlers.
    for (size_t d = 0; d < JoursPlanning.size(); ++d)
        SurClic(JoursPlanning[d], [this, d] {
            // The preview and the buttons depend on the number of checked days: unchecking the
            // last one disables both printing and previewing.
            DisposerApercu();
            MettreAJourBoutons();
            Options().Jours[d][Genre()] = JoursPlanning[d]->Checked();
        });
    SurClic(DateEtHoraire, [this] { Options().DateEtHeure[Genre()] = DateEtHoraire->Checked(); });
    SurClic(NumeroDePage, [this] { Options().NumeroDePage[Genre()] = NumeroDePage->Checked(); });
    SurClic(Indispo, [this] { Options().Indisponibilites[Genre()] = Indispo->Checked(); });
    SurClic(NomPeriodeDansTitre, [this] { Options().PeriodeDansTitre[Genre()] = NomPeriodeDansTitre->Checked(); });
    // Three radios over two flags that exclude each other: the first sets one, the second the other, the
    // third neither.
    const auto deuxDrapeaux = [this](TQxCustomCBRB* premier, TQxCustomCBRB* second, TQxCustomCBRB* aucun, auto un,
                                     auto autre) {
        // The members are passed as pointers to the option fields, so the same code serves the
        // timetable details and the choice of annual courses. Each click writes both flags, which
        // keeps them from being true together.
        SurClic(premier, [this, premier, un, autre] {
            (Options().*un)[Genre()] = premier->Checked();
            (Options().*autre)[Genre()] = false;
        });
        SurClic(second, [this, second, un, autre] {
            (Options().*autre)[Genre()] = second->Checked();
            (Options().*un)[Genre()] = false;
        });
        SurCoche(aucun, [this, un, autre] {
            (Options().*un)[Genre()] = false;
            (Options().*autre)[Genre()] = false;
        });
    };
    deuxDrapeaux(HoraireDetaille1, HoraireDetaille2, HoraireDetaille3, &TOptionsPlanning::HorairesSurGrille,
                 &TOptionsPlanning::HorairesDansCours);
    // Whichever radio is clicked, all four flags are rewritten from the four radios, so the flag
    // of the previous choice is cleared at the same time.
    for (auto* r : {SansFontSur, FontGrisSur, TextCouleurSur, FontCouleurSur})
        SurClic(r, [this] {
            TOptionsPlanning& op = Options();
            op.SansCouleur[Genre()] = SansFontSur->Checked();
            op.FondGris[Genre()] = FontGrisSur->Checked();
            op.TexteCouleur[Genre()] = TextCouleurSur->Checked();
            op.FondCouleur[Genre()] = FontCouleurSur->Checked();
        });
    // Speed and quality share one flag: quality is stored as the absence of speed priority.
    SurClic(LaVitesse, [this] { Options().PrioriteVitesse[Genre()] = LaVitesse->Checked(); });
    SurClic(LaQualite, [this] { Options().PrioriteVitesse[Genre()] = !LaQualite->Checked(); });
    // The box is worded negatively, so its state is inverted on the way to the option;
    // AffecterLesValeurs inverts it again when loading.
    SurClic(BtnContenuDesCours, [this] { Options().ContenuDesCours[Genre()] = !BtnContenuDesCours->Checked(); });
    deuxDrapeaux(BtnQueAnneeComplete, BtnAnneeCompleteAvecSeparement, BtnAnneeCompleteAvec,
                 &TOptionsPlanning::CoursAnnuelsSeuls, &TOptionsPlanning::UneGrilleParPeriode);
    SurClic(BtnZoneUtile, [this] { Options().AjusterZoneUtile[Genre()] = false; });
    for (size_t s = 0; s < 3; ++s)
        SurCoche(portees[s], [this, s] {
            // The shared scope is set first because AfficherSallesImprimees reads it to pick the
            // counts it displays.
            PorteeImpressionPlannings() = uint8_t(s);
            AfficherSallesImprimees();
            Options().DonneesAImprimer[Genre()] = uint8_t(s);
        });
    SurCoche(RadioButtonPaysage, [this] { Paysage(); });
    SurCoche(RadioButtonPortrait, [this] { Portrait(); });
    SurCoche(RadioButtonRessourceAxeHorizontal, [this] { Axe(false); });
    SurCoche(RadioButtonHeureAxeHorizontal, [this] { Axe(true); });
    SurCoche(JourParPage, [this] {
        Disposition();
        MemoriserDisposition();
    });
    SurCoche(UnSeulJourParPage, [this] { Disposition(); });
    SurClic(UnTableau, [this] {
        // The box is the opposite of the flag: checked means that the days are not merged into one
        // grid. The state must change before DisposerApercu, which reads it to arrange the days.
        EtatPlanning().JoursEnUneGrille = !UnTableau->Checked();
        DisposerApercu();
        MemoriserDisposition();
        Options().UneSeuleGrille[Genre()] = !UnTableau->Checked();
    });
    connect(NbBloc, &QComboBox::currentIndexChanged, this, [this] { NbBloc1Change(); });
    connect(BoxNbRessource, &QSpinBox::valueChanged, this, [this](int v) {
        Visualisation1->SetNombreRessources(v);
        Options().RessourcesParGrille[Genre()] = v;
    });
    // The title width is checked when editing ends, not at each keystroke, so a half-typed number
    // is not cut down.
    connect(EditTailleNoms, &QLineEdit::editingFinished, this, [this] { EditTailleNoms1Change(); });
    const std::array<TQxbsSkinEdit*, 4> marges{MaskEditHaut, MaskEditBas, MaskEditGauche, MaskEditDroite};
    // textEdited fires only for typing by the user, not for setText. Code that fills a margin edit
    // must therefore call Marge itself, as AffecterLesValeurs and ChangerFormatApercu do.
    for (int cote = 0; cote < 4; ++cote)
        connect(marges[size_t(cote)], &QLineEdit::textEdited, this,
                [this, cote, marges] { Marge(marges[size_t(cote)], cote); });
    // Wanted size and minimum pull each other: the minimum never stays above the wanted size.
    const auto tailles = [this](TQxbsSkinComboBox* standard, TQxbsSkinComboBox* minimale,
                                TOptionsPlanning::ParGenre<int32_t> TOptionsPlanning::*champS,
                                TOptionsPlanning::ParGenre<int32_t> TOptionsPlanning::*champM) {
        // The list index is the size minus 1. If the wanted size goes from 10 to 6 while the
        // minimum is 8, the minimum is moved to index 5 and both options become 6. The other list
        // is moved silently, so its own handler does not run and its option has to be written
        // here.
        connect(standard, &QComboBox::currentIndexChanged, this, [=, this] {
            if (standard->currentIndex() < minimale->currentIndex())
                SelectionnerSansEvenement(minimale, standard->currentIndex());
            TOptionsPlanning& op = Options();
            (op.*champS)[Genre()] = standard->currentIndex() + 1;
            if ((op.*champS)[Genre()] < (op.*champM)[Genre()])
                (op.*champM)[Genre()] = (op.*champS)[Genre()];
        });
        // The opposite direction: raising the minimum above the wanted size pulls the wanted size
        // up with it, in the list and in the options.
        connect(minimale, &QComboBox::currentIndexChanged, this, [=, this] {
            if (standard->currentIndex() < minimale->currentIndex())
                SelectionnerSansEvenement(standard, minimale->currentIndex());
            TOptionsPlanning& op = Options();
            (op.*champM)[Genre()] = minimale->currentIndex() + 1;
            if ((op.*champS)[Genre()] < (op.*champM)[Genre()])
                (op.*champS)[Genre()] = (op.*champM)[Genre()];
        });
    };
    tailles(TailleStandard, TailleMinimale, &TOptionsPlanning::TailleStandard, &TOptionsPlanning::TailleMinimale);
    tailles(TailleStandardLegende, TailleMinimaleLegende, &TOptionsPlanning::TailleStandardLegende,
            &TOptionsPlanning::TailleMinimaleLegende);
    // The range can never end before it starts. Moving the start to index 10 while the end is at 8
    // moves the end to 10 too; its list changes without an event, so DerniereHeure is written by
    // hand. FinHeure does the same the other way round.
    connect(DebutHeure, &QComboBox::currentIndexChanged, this, [this] {
        if (FinHeure->currentIndex() < DebutHeure->currentIndex()) {
            SelectionnerSansEvenement(FinHeure, DebutHeure->currentIndex());
            Options().DerniereHeure[Genre()] = DebutHeure->currentIndex();
        }
        Options().PremiereHeure[Genre()] = DebutHeure->currentIndex();
    });
    connect(FinHeure, &QComboBox::currentIndexChanged, this, [this] {
        if (FinHeure->currentIndex() < DebutHeure->currentIndex()) {
            SelectionnerSansEvenement(DebutHeure, FinHeure->currentIndex());
            Options().PremiereHeure[Genre()] = FinHeure->currentIndex();
        }
        Options().DerniereHeure[Genre()] = FinHeure->currentIndex();
    });
    // Titles, like the font name below, are cut to 255 characters before they are stored.
    connect(TitreDePage, &QLineEdit::textChanged, this,
            [this](const QString& t) { Options().TitreDePage[Genre()] = t.left(255).toStdString(); });
    connect(PieddePage, &QLineEdit::textChanged, this,
            [this](const QString& t) { Options().PiedDePage[Genre()] = t.left(255).toStdString(); });
    connect(NomDuFont, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { Options().NomPolice[Genre()] = t.left(255).toStdString(); });
    // One mouse release stores the whole tree rather than the clicked node, because checking one
    // item can change others. An item counts as chosen only when it is both active and checked.
    VCLTreeControlCours->OnMouseUp = [this](QMouseEvent*) {
        for (size_t item = 0; item < LibellesContenuCours().size(); ++item)
            CocherContenuCours(Options(), Genre(), item, fic_plann::GenreContenu(FContexte.GenreAffichage),
                               VCLTreeControlCours->EstActif(item) && VCLTreeControlCours->EstCoche(item));
    };
    CancelBtn->OnClick = [this](QObject*) { BtnFermer1Click(); };
    BtnPrevoir->OnClick = [this](QObject*) { BtnPrevoir1Click(); };
    BtnImprimerPlanning->OnClick = [this](QObject*) { BtnImprimerPlanning1Click(); };
    PanelImprimante->ApresConfiguration = [this] { ApresConfiguration(); };

    for (size_t d = 0; d < JoursPlanning.size(); ++d)
        JoursPlanning[d]->setEnabled(InfosBase().JoursOuvres[d]);
    MettreAJourBoutons();
    // Drops whatever an earlier window left in the shared flag, since AffecterLesValeurs shows or
    // hides UnTableau from it at its very start.
    UneGrilleOfferte() = JourParPage->Checked() && UneGrilleProposee();
    (void)o;
}

TFicheImprimerPlannings::~TFicheImprimerPlannings() = default;

TOptionsPlanning& TFicheImprimerPlannings::Options() const
{
    // The context may bring its own set of options; without one the dialog works directly on the
    // shared set, so changes take effect there at once.
    return FContexte.Options != nullptr ? *FContexte.Options : OptionsPlanning();
}

size_t TFicheImprimerPlannings::Genre() const
{
    // The kind indexes fixed-size arrays in the options, so a value beyond the last kind is
    // brought back to the last entry.
    return std::min<size_t>(GenrePlanning(), NombreGenresPlanning - 1);
}

// Loads the options of the current kind into the widgets. Setting a widget can run its handler,
// which writes to the same options; values are therefore copied before the widgets that could
// overwrite them change, and the preview is set before the radios that act on it.
void TFicheImprimerPlannings::AffecterLesValeurs()
{
    using namespace fic_plann;
    TOptionsPlanning& o = Options();
    const size_t k = Genre();
    UnTableau->setVisible(UneGrilleOfferte());
    UnTableau->SetChecked(!o.UneSeuleGrille[k]);
    LaVitesse->SetChecked(o.PrioriteVitesse[k]);
    LaQualite->SetChecked(!o.PrioriteVitesse[k]);
    // The colour flags are read before a radio's click writes them back.
    const bool sans = o.SansCouleur[k], texte = o.TexteCouleur[k], gris = o.FondGris[k], fond = o.FondCouleur[k];
    SansFontSur->SetChecked(sans);
    TextCouleurSur->SetChecked(texte);
    FontGrisSur->SetChecked(gris);
    FontCouleurSur->SetChecked(fond);
    const bool indispo = o.Indisponibilites[k], date = o.DateEtHeure[k], periode = o.PeriodeDansTitre[k],
               page = o.NumeroDePage[k];
    Indispo->SetChecked(indispo);
    DateEtHoraire->SetChecked(date);
    NomPeriodeDansTitre->SetChecked(periode);
    NumeroDePage->SetChecked(page);
    const bool surGrille = o.HorairesSurGrille[k], dansCours = o.HorairesDansCours[k];
    (surGrille ? HoraireDetaille1 : dansCours ? HoraireDetaille2 : HoraireDetaille3)->SetChecked(true);

    if (o.Portrait[k]) {
        // The preview takes its format before the radio is checked. If the handler runs,
        // Portrait() or Paysage() then finds the format already right and does not exchange the
        // margins as it would for a real turn.
        Visualisation1->SetFormat(TFormat::Portrait);
        RadioButtonPortrait->SetChecked(true);
        VokPrinter().SetOrientation(0);
    } else {
        Visualisation1->SetFormat(TFormat::Paysage);
        RadioButtonPaysage->SetChecked(true);
        VokPrinter().SetOrientation(1);
    }
    // Hours across correspond to Ordonnee in the preview and resources across to Abscisse; Axe
    // uses the same pairing when it stores the choice.
    if (o.HeuresEnAbscisse[k]) {
        Visualisation1->SetOrientation(TOrientation::Ordonnee);
        RadioButtonHeureAxeHorizontal->SetChecked(true);
    } else {
        Visualisation1->SetOrientation(TOrientation::Abscisse);
        RadioButtonRessourceAxeHorizontal->SetChecked(true);
    }
    if (!FContexte.ModeCours)
        RemplirContenuCours();
    BtnContenuDesCours->SetChecked(!o.ContenuDesCours[k]);

    EditTailleNoms->setText(TexteDixiemes(o.LargeurTitreLignes[k], 2));
    // The four margins are copied first, because each call to Marge below writes its side back to
    // the options, possibly reduced.
    const std::array<int32_t, 4> m{o.MargeHaut[k], o.MargeBas[k], o.MargeGauche[k], o.MargeDroite[k]};
    const std::array<TQxbsSkinEdit*, 4> edits{MaskEditHaut, MaskEditBas, MaskEditGauche, MaskEditDroite};
    for (size_t i = 0; i < 4; ++i)
        edits[i]->setText(TexteDixiemes(m[i], 2));
    // setText does not trigger the margin handlers, so the preview gets its margins here. Marge
    // reads the printer's orientation, which was set above.
    for (int i = 0; i < 4; ++i)
        Marge(edits[size_t(i)], i);

    PorteeImpressionPlannings() = o.DonneesAImprimer[k];
    AfficherSallesImprimees();
    const std::array<TQxSkinRadioButton*, 3> portees{RadioBtnSelection, RadioBtnExtraction, RadioBtnTotalite};
    // A scope with nothing to print cannot be chosen.
    std::array<bool, 3> avec{};
    for (size_t s = 0; s < 3; ++s) {
        avec[s] = NombreAImprimer(uint8_t(s)) != 0;
        portees[s]->setEnabled(avec[s]);
    }
    const uint8_t portee = PorteeImpressionPlannings();
    // A stored scope that is now empty falls back to the next wider one: selection, then
    // extraction, then total. With a stored 0, no selection and 5 extracted items, scope 1 is
    // checked. The total is the last resort even when it is empty too.
    size_t choisie = 2;
    if (portee == 1)
        choisie = avec[1] ? 1 : 2;
    else if (portee == 0)
        choisie = avec[0] ? 0 : avec[1] ? 1 : 2;
    portees[choisie]->SetChecked(true);
    // Written directly as well, so the shared scope matches the checked radio without depending on
    // its handler.
    PorteeImpressionPlannings() = uint8_t(choisie);

    BtnZoneUtile->SetChecked(false);
    // If both flags were stored as true, printing only the annual courses wins; neither flag means
    // annual courses together with the others.
    const bool annuels = o.CoursAnnuelsSeuls[k], parPeriode = o.UneGrilleParPeriode[k];
    if (annuels)
        BtnQueAnneeComplete->SetChecked(true);
    else if (parPeriode)
        BtnAnneeCompleteAvecSeparement->SetChecked(true);
    else
        BtnAnneeCompleteAvec->SetChecked(true);

    const std::string titre = o.TitreDePage[k], pied = o.PiedDePage[k];
    TitreDePage->setText(QString::fromStdString(titre));
    PieddePage->setText(QString::fromStdString(pied));
    const std::array<std::pair<TQxbsSkinComboBox*, int32_t>, 4> tailles{
        {{TailleStandard, o.TailleStandard[k]}, {TailleMinimale, o.TailleMinimale[k]},
         {TailleStandardLegende, o.TailleStandardLegende[k]}, {TailleMinimaleLegende, o.TailleMinimaleLegende[k]}}};
    for (const auto& [liste, taille] : tailles)
        SelectionnerSansEvenement(liste, taille - 1);

    {
        // Clearing and refilling emits index changes, and the handlers would store those passing
        // indexes as the user's hours. The blockers hold until both lists have their final choice.
        const QSignalBlocker g1(DebutHeure), g2(FinHeure);
        DebutHeure->clear();
        FinHeure->clear();
        RemplirHoraires(*DebutHeure, true);
        RemplirHoraires(*FinHeure, false);
        // A stored start beyond the list is brought back to its last entry.
        DebutHeure->setCurrentIndex(std::min(o.PremiereHeure[k], DebutHeure->count() - 1));
        const int dernier = FinHeure->count() - 1;
        // The end hour falls back to the last entry when it is too large, negative or lands on an
        // entry without text.
        int fin = o.DerniereHeure[k] > dernier ? dernier : o.DerniereHeure[k];
        if (fin < 0 || FinHeure->itemText(fin).isEmpty())
            fin = dernier;
        FinHeure->setCurrentIndex(fin);
    }
    {
        const QSignalBlocker garde(NbBloc);
        // A count missing from the list, such as 0 or 8, selects the first entry, which is 1.
        const int i = NbBloc->findText(QString::number(o.NombreDeBlocs[k]));
        NbBloc->setCurrentIndex(i < 0 ? 0 : i);
    }
    {
        // The spin box limits the number to 1..999, so the preview takes the value read back from
        // it and not the stored one.
        const int32_t ressources = o.RessourcesParGrille[k];
        const QSignalBlocker garde(BoxNbRessource);
        BoxNbRessource->setValue(ressources);
        Visualisation1->SetNombreRessources(BoxNbRessource->value());
    }
    // Layout and days are copied before the radio is checked: its handler writes the layout
    // option, and each day box writes its own option when it changes.
    const bool tous = o.TousLesJoursSurUnePage[k];
    std::array<bool, 7> jours{};
    for (size_t d = 0; d < 7; ++d)
        jours[d] = o.Jours[d][k];
    (tous ? JourParPage : UnSeulJourParPage)->SetChecked(true);
    // The single grid is offered from the orientation, axis and layout just read, not from the last window's.
    RecalculerGrilleOfferte();
    UnTableau->setVisible(UneGrilleOfferte());
    for (size_t d = 0; d < 7; ++d)
        JoursPlanning[d]->SetChecked(jours[d]);

    Visualisation1->SetNombreX(o.NombreX[k]);
    Visualisation1->SetNombreY(o.NombreY[k]);
    // Must precede the layout call below, which reads it to decide whether all the days share one
    // grid.
    EtatPlanning().JoursEnUneGrille = o.UneSeuleGrille[k];
    AfficherGroupesContenu(true);
    if (o.TousLesJoursSurUnePage[k])
        DisposerJoursSurUnePage(NombreJoursCoches(), JourParPage->Checked() && UneGrilleProposee()
                                                         && EtatPlanning().JoursEnUneGrille && !UnTableau->isHidden());
    else
        DisposerBlocsParPage(o.NombreDeBlocs[k]);
    RecalculerGrilleOfferte();
    // The width of the row titles can be edited only when hours run across, as in Axe.
    EditTailleNoms->setEnabled(RadioButtonHeureAxeHorizontal->Checked());
    LabelLargeurTitreLignes->setEnabled(RadioButtonHeureAxeHorizontal->Checked());
    MettreAJourBoutons();
}

// Offers the fonts of the current printer, with the name recorded for this kind as the one to
// show. It has to be repeated when the printer changes.
void TFicheImprimerPlannings::NomDuFontRemplir()
{
    RemplirPolices(NomDuFont, VokPrinter().Fonts(), QString::fromStdString(NomPoliceAffiche(Options(), Genre())));
}

int32_t TFicheImprimerPlannings::NombreJoursCoches() const
{
    return int32_t(std::count_if(JoursPlanning.begin(), JoursPlanning.end(), [](auto* c) { return c->Checked(); }));
}

// The two combinations in which all the days may share one grid: hours across on a landscape page,
// or resources across on a portrait page.
bool TFicheImprimerPlannings::UneGrilleProposee() const
{
    return (RadioButtonHeureAxeHorizontal->Checked() && RadioButtonPaysage->Checked())
           || (RadioButtonRessourceAxeHorizontal->Checked() && RadioButtonPortrait->Checked());
}

void TFicheImprimerPlannings::RecalculerGrilleOfferte()
{
    UneGrilleOfferte() = JourParPage->Checked() && UneGrilleProposee();
}

// Puts n blocks side by side when hours run across, or one above the other when resources do.
// Three blocks give 3 x 1 or 1 x 3. The reset to 1 x 1 clears an earlier arrangement and is what
// remains when n is zero or negative.
void TFicheImprimerPlannings::DisposerBlocsParPage(int32_t n)
{
    Visualisation1->SetNombreX(1);
    Visualisation1->SetNombreY(1);
    if (n <= 0)
        return;
    if (RadioButtonHeureAxeHorizontal->Checked())
        Visualisation1->SetNombreX(n);
    else
        Visualisation1->SetNombreY(n);
}

// Arranges n days on one page. A single grid, or fewer than four days, makes one row in landscape
// and one column in portrait; from four days on they fill two rows or two columns. Five days give
// h = (5 + 1) / 2 = 3, hence 3 x 2 in landscape and 2 x 3 in portrait, with one cell left over.
void TFicheImprimerPlannings::DisposerJoursSurUnePage(int32_t n, bool seule)
{
    Visualisation1->SetNombreX(1);
    Visualisation1->SetNombreY(1);
    if (n <= 0)
        return;
    const bool paysage = Visualisation1->Format() == TFormat::Paysage;
    if (seule || n < 4) {
        (paysage ? Visualisation1->SetNombreX(n) : Visualisation1->SetNombreY(n));
        return;
    }
    const int32_t h = (n + 1) / 2;
    if (paysage) {
        Visualisation1->SetNombreX(h);
        Visualisation1->SetNombreY(2);
    } else {
        Visualisation1->SetNombreX(2);
        Visualisation1->SetNombreY(h);
    }
}

void TFicheImprimerPlannings::DisposerApercu()
{
    if (JourParPage->Checked()) {
        // The days are merged only if the combination allows it, the user wants it and the box is
        // on offer. isHidden() is used because isVisible() would also be false whenever another
        // tab is in front.
        const bool seule = UneGrilleProposee() && EtatPlanning().JoursEnUneGrille && !UnTableau->isHidden();
        AfficherGroupesContenu(true);
        DisposerJoursSurUnePage(NombreJoursCoches(), seule);
    } else {
        DisposerBlocsParPage(NombreChoisi(NbBloc));
    }
}

void TFicheImprimerPlannings::AfficherGroupesContenu(bool montrer)
{
    ContenuGeneraux->setVisible(montrer && FContexte.ModeCours);
    ContenuCours->setVisible(montrer && !FContexte.ModeCours);
}

// Records the grid as the preview now shows it; printing, previewing and closing go through here
// first.
void TFicheImprimerPlannings::MemoriserDisposition()
{
    Options().NombreX[Genre()] = Visualisation1->NombreX();
    Options().NombreY[Genre()] = Visualisation1->NombreY();
}

// Outside the course mode this counts the total scope and not the chosen one, so an empty
// selection does not disable the buttons.
uint32_t TFicheImprimerPlannings::NombreRessources() const
{
    return FContexte.ModeCours ? FContexte.NombreCours : NombreAImprimer(2);
}

// Printing and previewing need an available engine, at least one resource and at least one checked
// day.
void TFicheImprimerPlannings::MettreAJourBoutons()
{
    const bool actif = FContexte.MoteurDisponible && NombreRessources() != 0 && NombreJoursCoches() > 0;
    BtnImprimerPlanning->setEnabled(actif);
    BtnPrevoir->setEnabled(actif);
}

// Applies the typed margin of one side to the preview and the options, after limiting it so that
// it and the opposite margin together take at most two thirds of the page.
void TFicheImprimerPlannings::Marge(TQxbsSkinEdit* edit, int cote)
{
    // Sides: 0 top, 1 bottom, 2 left, 3 right.
    TVisualisation& v = *Visualisation1;
    // The page sizes are those of the upright sheet: in landscape, the top and bottom margins are
    // measured against LargeurPage and the side margins against HauteurPage.
    const bool paysage = VokPrinter().Orientation() == 1;
    const bool vertical = cote < 2;
    const int32_t longueur = vertical ? (paysage ? v.LargeurPage() : v.HauteurPage())
                                      : (paysage ? v.HauteurPage() : v.LargeurPage());
    const int32_t limite = longueur * 2 / 3;
    const int32_t opposee = cote == 0 ? v.MargeBas() : cote == 1 ? v.MargeHaut() : cote == 2 ? v.MargeDroite()
                                                                                              : v.MargeGauche();
    int32_t m = DixiemesSaisis(edit);
    // For a length of 297 the limit is 198. Typing 190 against an opposite margin of 20 gives 210,
    // so the margin is cut to 178. If the opposite margin alone exceeds the limit, this one
    // becomes 0. The edit is corrected with its signals blocked.
    if (m + opposee > limite) {
        m = std::max(0, limite - opposee);
        const QSignalBlocker garde(edit);
        edit->setText(TexteDixiemes(m, 2));
    }
    TOptionsPlanning& o = Options();
    const size_t k = Genre();
    switch (cote) {
    case 0: v.SetMargeHaut(m); o.MargeHaut[k] = m; break;
    case 1: v.SetMargeBas(m); o.MargeBas[k] = m; break;
    case 2: v.SetMargeGauche(m); o.MargeGauche[k] = m; break;
    default: v.SetMargeDroite(m); o.MargeDroite[k] = m; break;
    }
}

// Refreshes the preview after a change of orientation, and turns the page first when asked. The
// printer's orientation must already be the new one, because Marge takes the page lengths from it.
void TFicheImprimerPlannings::ChangerFormatApercu(bool retourner)
{
    if (retourner) {
        TVisualisation& v = *Visualisation1;
        v.SetFormat(v.Format() == TFormat::Portrait ? TFormat::Paysage : TFormat::Portrait);
        // All four margins are read before the first call to Marge, which starts overwriting them
        // in the preview.
        const int32_t haut = v.MargeHaut(), bas = v.MargeBas(), gauche = v.MargeGauche(), droite = v.MargeDroite();
        // The page turns: left and top exchange, right and bottom too.
        const std::array<int32_t, 4> nouvelles{gauche, droite, haut, bas};
        const std::array<TQxbsSkinEdit*, 4> edits{MaskEditHaut, MaskEditBas, MaskEditGauche, MaskEditDroite};
        for (size_t i = 0; i < 4; ++i) {
            const QSignalBlocker garde(edits[i]);
            edits[i]->setText(TexteDixiemes(nouvelles[i], 2));
        }
        // The larger margin of each pair last, so that the smaller one is not cut against the old value.
        if (nouvelles[0] < nouvelles[1]) {
            Marge(MaskEditHaut, 0);
            Marge(MaskEditBas, 1);
        } else {
            Marge(MaskEditBas, 1);
            Marge(MaskEditHaut, 0);
        }
        if (nouvelles[2] < nouvelles[3]) {
            Marge(MaskEditGauche, 2);
            Marge(MaskEditDroite, 3);
        } else {
            Marge(MaskEditDroite, 3);
            Marge(MaskEditGauche, 2);
        }
    }
    RecalculerGrilleOfferte();
    // The box is shown or hidden before the layout is computed, since DisposerApercu tests whether
    // it is hidden.
    UnTableau->setVisible(UneGrilleOfferte());
    DisposerApercu();
}

void TFicheImprimerPlannings::Paysage()
{
    VokPrinter().SetOrientation(1);
    // The page is turned only if the preview is still in portrait, so choosing landscape twice
    // does not exchange the margins a second time. Portrait() mirrors this.
    ChangerFormatApercu(Visualisation1->Format() == TFormat::Portrait);
    Options().Portrait[Genre()] = false;
}

void TFicheImprimerPlannings::Portrait()
{
    VokPrinter().SetOrientation(0);
    ChangerFormatApercu(Visualisation1->Format() == TFormat::Paysage);
    Options().Portrait[Genre()] = true;
}

// Switches between hours and resources across the page. The change can make the single grid
// available or not, so the flag and the box are updated before the days or blocks are arranged
// again.
void TFicheImprimerPlannings::Axe(bool heures)
{
    Visualisation1->SetOrientation(heures ? TOrientation::Ordonnee : TOrientation::Abscisse);
    EditTailleNoms->setEnabled(heures);
    LabelLargeurTitreLignes->setEnabled(heures);
    RecalculerGrilleOfferte();
    UnTableau->setVisible(UneGrilleOfferte());
    if (JourParPage->Checked()) {
        AfficherGroupesContenu(true);
        DisposerJoursSurUnePage(NombreJoursCoches(),
                                UneGrilleProposee() && EtatPlanning().JoursEnUneGrille && !UnTableau->isHidden());
    } else if (!heures) {
        DisposerBlocsParPage(NombreChoisi(NbBloc));
    } else {
        // With hours across, the chosen number of blocks goes side by side, the same arrangement
        // as DisposerBlocsParPage gives for that axis.
        Visualisation1->SetNombreX(NombreChoisi(NbBloc));
        Visualisation1->SetNombreY(1);
    }
    Options().HeuresEnAbscisse[Genre()] = Visualisation1->Orientation() == TOrientation::Ordonnee;
}

// Switches between one day per page and all the days on one page. The number of blocks applies
// only to the first, the single-grid box only to the second, so each is disabled or hidden in the
// other case.
void TFicheImprimerPlannings::Disposition()
{
    RecalculerGrilleOfferte();
    const bool tous = JourParPage->Checked();
    NbBloc->setEnabled(!tous);
    LabelNombreDeBlocsParPage->setEnabled(!tous);
    if (tous) {
        UnTableau->setVisible(UneGrilleOfferte());
        AfficherGroupesContenu(true);
        DisposerJoursSurUnePage(NombreJoursCoches(),
                                UneGrilleProposee() && EtatPlanning().JoursEnUneGrille && !UnTableau->isHidden());
    } else {
        UnTableau->hide();
        DisposerBlocsParPage(NombreChoisi(NbBloc));
    }
    Options().TousLesJoursSurUnePage[Genre()] = tous;
}

// Limits the number of blocks so that the row titles, repeated in each block, leave room for the
// grids: together they may take about half of the page's horizontal side.
void TFicheImprimerPlannings::NbBloc1Change()
{
    int32_t n = NombreChoisi(NbBloc);
    const int32_t w = DixiemesSaisis(EditTailleNoms);
    // Again in terms of the upright sheet: the horizontal side is its width in portrait and its
    // height in landscape.
    const int32_t e = Visualisation1->Format() == TFormat::Portrait ? Visualisation1->LargeurPage()
                                                                    : Visualisation1->HauteurPage();
    // No row title (0,0 typed): no limit rather than a division by zero.
    if (w > 0) {
        // With a side of 210 and titles of 30, 210 / 30 / 2 gives 3, so a choice of 5 comes down
        // to 3. One block is allowed however wide the titles are.
        const int32_t limite = std::max(1, e / w / 2);
        n = std::min(n, limite);
    }
    // The list is corrected without an event, otherwise this method would be entered again. The
    // option then takes the number actually shown.
    if (n > 0)
        SelectionnerSansEvenement(NbBloc, n - 1);
    DisposerBlocsParPage(n);
    Options().NombreDeBlocs[Genre()] = NombreChoisi(NbBloc);
}

// Limits the typed title width by the room one block has, corrects the edit if needed and stores
// the result.
void TFicheImprimerPlannings::EditTailleNoms1Change()
{
    TVisualisation& v = *Visualisation1;
    // The division by 10 turns millimetres into whole centimetres per block: a width of 210 with
    // two blocks across gives 210 / 20 = 10. Typing 150 mm is then cut to 100. A limit of 0 still
    // leaves 1 mm through the max below.
    const int32_t limite = VokPrinter().Orientation() == 1 ? v.HauteurPage() / (v.NombreY() * 10)
                                                           : v.LargeurPage() / (v.NombreX() * 10);
    const int32_t saisie = DixiemesSaisis(EditTailleNoms);
    // The stored width lies in 1..199 mm: the grids-per-page limit divides by it. The limit is in centimetres.
    int32_t mm = std::clamp(saisie, 1, 199);
    if (mm > limite * 10)
        mm = std::max(limite * 10, 1);
    if (mm != saisie) {
        const QSignalBlocker garde(EditTailleNoms);
        EditTailleNoms->setText(TexteDixiemes(mm, 2));
    }
    Options().LargeurTitreLignes[Genre()] = mm;
}

// Printing and previewing share one preparation, told apart by the first argument; the preview
// also passes the open tab, while printing passes 0.
void TFicheImprimerPlannings::BtnImprimerPlanning1Click()
{
    MemoriserDisposition();
    PreparerSortiePlanning(false, 0);
}

void TFicheImprimerPlannings::BtnPrevoir1Click()
{
    MemoriserDisposition();
    PreparerSortiePlanning(true, PageControl->currentIndex());
}

// Closing resets the remembered tab to the first one but keeps the page arrangement.
void TFicheImprimerPlannings::BtnFermer1Click()
{
    EtatPlanning().OngletDialogue = 0;
    MemoriserDisposition();
}

// The printer settings may have changed both orientation and fonts. The orientation goes through
// Portrait() or Paysage(), so margins, preview and options follow; then the font list is refilled
// and the window shown again.
void TFicheImprimerPlannings::ApresConfiguration()
{
    OrientationImprimante(RadioButtonPortrait, RadioButtonPaysage, [this](bool portrait) {
        portrait ? Portrait() : Paysage();
    });
    NomDuFontRemplir();
    show();
}

// Writes the three room-count lines for the current scope and closes the gaps left by empty ones.
void TFicheImprimerPlannings::AfficherSallesImprimees()
{
    const uint8_t portee = PorteeImpressionPlannings();
    // A scope other than 1 or 2 uses the counts of the selection. In each entry, index 0 holds the
    // single rooms, 1 the rooms belonging to a group and 2 the groups.
    const auto& c = ComptesSalles[portee == 1 ? 1 : portee == 2 ? 2 : 0];
    // Builds one line from the count, the singular or plural noun, a negation when the filter
    // lacks the bit of this category, and the participle. A count of zero gives an empty text, so
    // n is at least 1 when the endings are chosen. Groups take a different participle from rooms
    // because the French noun has another gender.
    const auto texte = [this](uint32_t n, const char* un, const char* plusieurs, bool groupe, uint32_t bit) {
        if (n == 0)
            return QString();
        const bool imprime = (FContexte.FiltreSalles & bit) != 0;
        QString s = QString::number(n) + QLatin1Char(' ') + TexteTraduit(n == 1 ? un : plusieurs) + QLatin1Char(' ');
        if (!imprime)
            s += TexteTraduit("FicPlannNon") + QLatin1Char(' ');
        s += TexteTraduit(groupe ? (n > 1 ? "FicPlannSallesImprimes" : "FicPlannSallesImprime")
                                 : (n > 1 ? "FicPlannSallesImprimees" : "FicPlannSallesImprimee"));
        return s;
    };
    LabelGroupeDeSalle->setText(texte(c[2], "FicPlannGroupeDeSalles", "FicPlannGroupesDeSalles", true, 1));
    LabelSalleDeGroupe->setText(
        texte(c[1], "FicImpressionEmploiSalleDeGroupe", "FicImpressionEmploiSallesDeGroupe", false, 2));
    LabelSalleSimple->setText(texte(c[0], "FicImpressionEmploiSalleIsolee", "FicImpressionEmploiSallesIsolees", false, 4));
    int y = 0;
    // A line moves the next one down only if it has text: with no groups, the rooms of groups
    // stand at 0 and the single rooms at 14.
    for (QLabel* l : {LabelGroupeDeSalle, LabelSalleDeGroupe, LabelSalleSimple}) {
        l->move(0, y);
        if (!l->text().isEmpty())
            y += 14;
    }
}

// Rebuilds the tree of course contents for the display genre, then checks the nodes from the
// options. What the planning is already about is left out: teachers for genre 2, classes for genre
// 3, rooms for genre 6.
void TFicheImprimerPlannings::RemplirContenuCours()
{
    using namespace fic_plann;
    TQxSkinTreeControl& t = *VCLTreeControlCours;
    const auto& libelles = LibellesContenuCours();
    // An index without a caption yields an empty text instead of reading past the end.
    const auto libelle = [&](uintptr_t i) { return i < libelles.size() ? QString::fromStdString(libelles[i]) : QString(); };
    const uint8_t genre = FContexte.GenreAffichage;
    t.Vider();
    // The last argument is the node's id. Checking and reading back both go through it, so it has
    // to be the caption index and not the position in the tree, which varies with the genre.
    QTreeWidgetItem* premier = t.AjouterNoeud(nullptr, 1, false, libelle(icMatieres), icMatieres);
    t.AjouterNoeud(nullptr, 1, false, libelle(icPonderations), icPonderations);
    t.AjouterNoeud(nullptr, 1, false, libelle(icAlternance), icAlternance);
    if (genre != 2) {
        QTreeWidgetItem* profs = t.AjouterNoeud(nullptr, 1, false, libelle(icProfesseurs), icProfesseurs);
        t.AjouterNoeud(profs, 2, false, libelle(icAbreviation), icAbreviation);
        QTreeWidgetItem* nom = t.AjouterNoeud(profs, 2, false, libelle(icNom), icNom);
        t.AjouterNoeud(nom, 1, false, libelle(icCivilite), icCivilite);
        QTreeWidgetItem* prenom = t.AjouterNoeud(nom, 1, false, libelle(icPrenom), icPrenom);
        t.AjouterNoeud(prenom, 1, false, libelle(icInitiale), icInitiale);
    }
    // A class planning details groups and their parts in place of the label and class nodes.
    if (genre == 3) {
        QTreeWidgetItem* gp = t.AjouterNoeud(nullptr, 1, false, libelle(icGroupesParties), icGroupesParties);
        t.AjouterNoeud(gp, 2, false, libelle(icPartiesSeules), icPartiesSeules);
        t.AjouterNoeud(gp, 2, false, libelle(icGroupeOuPartie), icGroupeOuPartie);
        t.AjouterNoeud(gp, 1, false, libelle(icNomsCompletsParties), icNomsCompletsParties);
    } else {
        t.AjouterNoeud(nullptr, 1, false, libelle(icLibelle), icLibelle);
        QTreeWidgetItem* classes = t.AjouterNoeud(nullptr, 1, false, libelle(icClasses), icClasses);
        t.AjouterNoeud(classes, 1, false, libelle(icNomsComplets), icNomsComplets);
        t.AjouterNoeud(classes, 1, false, libelle(icGroupePrecise), icGroupePrecise);
    }
    if (genre != 6)
        t.AjouterNoeud(nullptr, 1, false, libelle(icSalles), icSalles);
    if (FContexte.AvecSites)
        t.AjouterNoeud(nullptr, 1, false, libelle(icSites), icSites);
    TOptionsPlanning& o = Options();
    // At least one of the two ways of naming groups must be set. If the options hold neither, the
    // precise group is switched on and stored, before the loop below reads the options.
    if (!o.GroupePrecise[Genre()] && !o.UniquementLesParties[Genre()])
        o.GroupePrecise[Genre()] = true;
    // Items without an option field for this genre are skipped, as there is no state to show for
    // them.
    for (uintptr_t i = 0; i < libelles.size(); ++i)
        if (ChampContenuCours(i, GenreContenu(genre)).Champ != nullptr)
            t.Cocher(i, ContenuCoursCoche(o, Genre(), i, GenreContenu(genre)));
    t.SelectionnerNoeud(premier);
}
