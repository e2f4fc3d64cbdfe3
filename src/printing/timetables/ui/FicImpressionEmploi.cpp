/*
 * Builds and runs the dialog that prints, previews, publishes as web pages or mails timetables.
 * The constructor gets a report from a factory and lays out the controls, and the first showEvent
 * fills them from the printer, the options and the resource counts. The report is the shared
 * state: handlers for weeks, paper and copies write into it at once, while the content trees are
 * copied back by AppliquerContenu. An output button leads through ButtonApercuOuImprimerClick and
 * ProduireEtFermer to Sortie, which fills the resources, runs the report and decides whether the
 * dialog closes. The last functions register the dialogs with the print factory.
 */
#include "printing/timetables/ui/FicImpressionEmploi.h"

#include "publication/gfx/WinEmailEmploi.h"
#include "publication/gfx/WinGestionHTML.h"
#include "publication/ui/FicheEmailEmploi.h"
#include "publication/ui/FrameImpEnTeteEmail.h"

#include "controls/buttons/QxCheckBox.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/lists/QxSkinTreeControl.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/calendar/VclEdDom.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/FichiersBase.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/records/Domaines.h"
#include "model/records/WinEtablissement.h"
#include "printing/DefinitionsImpression.h"
#include "printing/ProgressionImpression.h"
#include "printing/VCLPrint.h"
#include "printing/grids/CommentaireEquipePedagogique.h"
#include "printing/grids/WinImpressionRessourceGrille.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/timetables/ReglesImpressionEmploi.h"
#include "printing/timetables/ui/ArbresContenuEmploi.h"
#include "printing/timetables/ui/FicheImpressionApercuLib.h"
#include "printing/timetables/ui/FicSelectionPeriode.h"
#include "printing/timetables/ui/FrameImpressionEmploiImage.h"
#include "printing/timetables/ui/FrameImpressionEmploiPolice.h"
#include "printing/timetables/ui/QxSkinImpressionPrevi.h"
#include "printing/ui/CommandesImpression.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"
#include "settings/ui/CrochetsFenetresParametres.h"

#include <QtGui/QFont>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <filesystem>

namespace fic_impression_emploi {

// Like the helpers after it, this hands ownership to the Qt parent, which deletes the control with
// itself. The height is fixed at 16 pixels, so callers that stack labels more tightly must resize
// them.
QLabel* Etiquette(QWidget* parent, int x, int y, int w)
{
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, 16);
    return l;
}

TQxSkinGroupBox* Groupe(QWidget* parent, int x, int y, int w, int h)
{
    auto* g = new TQxSkinGroupBox(parent);
    g->setGeometry(x, y, w, h);
    return g;
}

// T is a radio button or a check box here; it only needs a constructor taking the parent and a
// setGeometry.
template <class T>
T* Case(QWidget* parent, int x, int y, int w)
{
    auto* c = new T(parent);
    c->setGeometry(x, y, w, 17);
    return c;
}

// The width is a starting value, since setting a caption can widen a button. Callers that need an
// exact width set the geometry again after the caption.
TQxbsSkinButton* Bouton(QWidget* parent, int x, int y, int w)
{
    auto* b = new TQxbsSkinButton(parent);
    b->setGeometry(x, y, w, 24);
    return b;
}

// Pads a group title with one space on each side, so "Police" becomes " Police " and the frame
// line does not touch the text.
QString Encadre(const QString& texte) { return QLatin1Char(' ') + texte + QLatin1Char(' '); }

} // namespace fic_impression_emploi

// The weeks last chosen in any of these dialogs, kept for as long as the program runs. An empty
// optional means that no choice was made, and ParametresDeDefinition then falls back on the
// current weeks. It is returned by reference so that callers can assign or reset it.
std::optional<TypeDomaineHebdomadaire>& SemainesImpressionsEmplois()
{
    static std::optional<TypeDomaineHebdomadaire> semaines;
    return semaines;
}

// Delegates with a factory that picks the web or the paper report. The lambda may hold the
// parameters by reference because the main constructor calls it before returning, while the
// caller's object still exists.
TFicheImpressionEmploi::TFicheImpressionEmploi(const TParametresImpressionEmploi& parametres, QWidget* owner)
    : TFicheImpressionEmploi(parametres,
                             [&parametres](uint8_t genre) -> std::unique_ptr<TRapportEmploi> {
                                 // The source is built for the grid genre that the main
                                 // constructor derives, not for the print genre held in the
                                 // parameters.
                                 auto source = std::make_unique<TRessourcesGrilles>(genre);
                                 if (parametres.HTML)
                                     return std::make_unique<TRapportEmploiHTML>(std::move(source), parametres.Periode,
                                                                                 parametres.Semaines);
                                 return std::make_unique<TRapportEmploi>(std::move(source), parametres.Periode,
                                                                         parametres.Semaines);
                             },
                             owner)
{
}

// A variant's ready report, handed over by the factory when the genre is known.
TFicheImpressionEmploi::TFicheImpressionEmploi(const TParametresImpressionEmploi& parametres,
                                               std::unique_ptr<TRapportEmploi> rapport, QWidget* owner)
    : TFicheImpressionEmploi(parametres,
                             [porte = std::make_shared<std::unique_ptr<TRapportEmploi>>(std::move(rapport))](uint8_t) {
                                 // The shared_ptr makes the lambda copyable, which one holding the
                                 // unique_ptr itself would not be. The report can be handed out
                                 // once: a second call would return null.
                                 return std::move(*porte);
                             },
                             owner)
{
}

// The order matters: the grid genre comes first because the factory takes it, then the report,
// whose options are written here and whose picture options feed the web frame. Values are mostly
// shown later, by the first showEvent; here the controls are only created, placed and wired.
TFicheImpressionEmploi::TFicheImpressionEmploi(const TParametresImpressionEmploi& parametres,
                                               const FabriqueRapportEmploi& fabrique, QWidget* owner)
    : TQxSkinFormImpression(owner), FParametres(parametres)
{
    using namespace fic_impression_emploi;
    // From here on, FGenreRessource decides which contents and controls apply, while the print
    // genre in FParametres decides which resource lists are counted and filled.
    FGenreRessource = TConvertisseurGenre::GenreGrilleDeGenreImpression(parametres.GenreImpression);
    // The print of the displayed resource has no scope to choose, so nothing is counted for it and
    // ChoisirPorteeInitiale leaves early for the same reason.
    if (parametres.GenreImpression != ImpEmploiAffichageCourant) {
        // Parts and components counted apart: whether they print is the parts-shown flag's.
        CompterContenuListes(parametres.GenreImpression, true, FNombres);
        // An empty print does not stop the construction: the message is left in Texte and the
        // controls are still built.
        if (AucuneRessourceImpressionEmploi(parametres.GenreImpression, FNombres))
            Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    }
    FRapport = fabrique(FGenreRessource);
    TOptionsImprimableEmploi& options = FRapport->ImprimableEmploi().OptionsEmploi();
    // Both flags repeat the parameters inside the report's options, so that the drawing side can
    // read them without knowing this dialog.
    options.EstVOKParSemaine = parametres.ParSemaine;
    options.EstPublicationHTML = parametres.HTML;

    QWidget* zone = ZoneClient();
    const auto texte = [](const char* cle) { return TexteTraduit(cle); };

    // The scope, or the displayed resource.
    GroupBoxChoixDonnees = Groupe(zone, 5, 5, 420, 62);
    GroupBoxChoixDonnees->SetCaption(Encadre(texte(parametres.HTML ? "FicImpressionEmploHTMLiRessourcesAImprimer"
                                                                   : "FicImpressionEmploiRessourcesAImprimer")));
    RadioButtonSelection = Case<TQxSkinRadioButton>(GroupBoxChoixDonnees, 8, 16, 85);
    RadioButtonSelection->SetCaption(texte("FicImpressionEmploiSelection"));
    LabelNbSelections = Etiquette(GroupBoxChoixDonnees, 94, 17, 40);
    RadioButtonExtraction = Case<TQxSkinRadioButton>(GroupBoxChoixDonnees, 138, 16, 85);
    RadioButtonExtraction->SetCaption(texte("FicImpressionEmploiExtraction"));
    LabelNbExtractions = Etiquette(GroupBoxChoixDonnees, 224, 17, 40);
    RadioButtonTout = Case<TQxSkinRadioButton>(GroupBoxChoixDonnees, 268, 16, 60);
    RadioButtonTout->SetCaption(texte("FicImpressionEmploiTout"));
    LabelNbTout = Etiquette(GroupBoxChoixDonnees, 330, 17, 40);
    CheckBoxImpressionVOKModifie = Case<TQxSkinCheckBox>(GroupBoxChoixDonnees, 8, 38, 250);
    CheckBoxImpressionVOKModifie->SetCaption(texte(parametres.HTML ? "FicImpressionEmploiPublicationVOKModifie"
                                                                   : "FicImpressionEmploiImpressionVOKModifie"));
    CheckBoxImpressionVOKModifie->OnClick = [this](QObject*) {
        FChoix.ImprimerModifies = CheckBoxImpressionVOKModifie->Checked();
    };
    PanelInfoNombreRessource = new TQxSkinPanel(GroupBoxChoixDonnees);
    PanelInfoNombreRessource->SetBevelOuter(TBevelCut::bvNone);
    // Three lines of counts under the radio buttons: in a small font, so that each shows whole.
    PanelInfoNombreRessource->setGeometry(262, 33, 154, 27);
    LabelNombreClasseOuGroupe = Etiquette(PanelInfoNombreRessource, 0, 0, 154);
    LabelNombreComposanteOuParties = Etiquette(PanelInfoNombreRessource, 0, 9, 154);
    LabelNombreSalleSimple = Etiquette(PanelInfoNombreRessource, 0, 18, 154);
    // Etiquette makes labels 16 pixels high, but these rows stand 9 pixels apart. Cut to 9 pixels
    // each, the three fill the panel's 27 exactly; left at 16 they would overlap.
    for (QLabel* l : {LabelNombreClasseOuGroupe, LabelNombreComposanteOuParties, LabelNombreSalleSimple}) {
        QFont petite = l->font();
        petite.setPixelSize(8);
        l->setFont(petite);
        l->resize(l->width(), 9);
    }
    const std::array<TQxSkinRadioButton*, 3> radios{RadioButtonSelection, RadioButtonExtraction, RadioButtonTout};
    // The position in the array is the scope number used throughout: 0 selection, 1 extraction, 2
    // everything. p is captured by value so that each button keeps its own number after the loop.
    for (uint8_t p = 0; p < 3; ++p)
        radios[p]->OnClick = [this, p](QObject*) { ChoisirPortee(p); };
    PanelNomRessourceCoursCourant = new TQxSkinPanel(zone);
    // Takes the very rectangle of the scope group, because AdapterAuGenre shows one in place of
    // the other.
    PanelNomRessourceCoursCourant->setGeometry(GroupBoxChoixDonnees->geometry());
    LabelNomRessourceCoursCourant = Etiquette(PanelNomRessourceCoursCourant, 8, 22, 400);
    PanelNomRessourceCoursCourant->hide();

    // The printer, or the picture's size of the web pages.
    GroupBoxImprimante = Groupe(zone, 5, 70, 420, 62);
    GroupBoxImprimante->SetCaption(Encadre(texte("FicImpressionEmploiImprimante")));
    Etiquette(GroupBoxImprimante, 8, 17, 40)->setText(texte("FicImpressionEmploiNom") + QStringLiteral(" :"));
    LabelNomImprimante = Etiquette(GroupBoxImprimante, 50, 17, 300);
    BtnConfigurerImprimante = Bouton(GroupBoxImprimante, 386, 12, 26);
    // The printer picture is not among the program's images.
    BtnConfigurerImprimante->SetCaption(QStringLiteral("…"));
    // Set again after the caption, which may have widened the button past its 26 pixels and over
    // the edge of the group.
    BtnConfigurerImprimante->setGeometry(386, 12, 26, 24);
    BtnConfigurerImprimante->setToolTip(texte("FicImpressionEmploiConfigurerImprimante"));
    BtnConfigurerImprimante->OnClick = [this](QObject*) { BtnConfigurerImprimanteClick(); };
    Etiquette(GroupBoxImprimante, 8, 40, 97)->setText(texte("FicImpressionEmploiNbDeCopies") + QStringLiteral(" :"));
    EditNbCopies = new TQxbsSkinEdit(GroupBoxImprimante);
    EditNbCopies->setGeometry(106, 38, 28, 20);
    EditNbCopies->setMaxLength(3);
    // editingFinished comes on Enter or when the field loses the focus, so a half-typed number is
    // not corrected under the user's fingers.
    QObject::connect(EditNbCopies, &QLineEdit::editingFinished, this, [this] { EditNbCopiesChange(); });
    CheckBoxCopiesTriees = Case<TQxSkinCheckBox>(GroupBoxImprimante, 138, 40, 98);
    CheckBoxCopiesTriees->SetCaption(texte("FicImpressionEmploiCopiesTriees"));
    CheckBoxCopiesTriees->OnClick = [this](QObject*) {
        FRapport->Options().CopiesTriees = CheckBoxCopiesTriees->Checked();
    };
    Etiquette(GroupBoxImprimante, 240, 40, 50)->setText(texte("FicImpressionEmploiFormat") + QStringLiteral(" :"));
    ComboBoxFormatPapier = new TQxbsSkinComboBox(GroupBoxImprimante);
    ComboBoxFormatPapier->setGeometry(292, 37, 120, 21);
    // The paper code travels as the item's data, so the choice is read and found again by code and
    // the order of the list is free to change.
    for (int16_t code : CodesPapierProposes())
        ComboBoxFormatPapier->addItem(QString::fromStdString(NomPapierAffiche(code)), int(code));
    // activated is sent for a user's choice only, not for setCurrentIndex. AfficherImprimante can
    // therefore show the current paper without resetting the margins.
    QObject::connect(ComboBoxFormatPapier, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { ComboBoxFormatPapierChange(); });
    // A web publication has a picture size instead of a printer: this group takes the printer's
    // place and the printer group is hidden. For paper prints CadreImage is not created, hence the
    // null test further down.
    if (parametres.HTML) {
        GroupBoxTailleImageHtml = Groupe(zone, 5, 70, 420, 64);
        GroupBoxTailleImageHtml->SetCaption(Encadre(QString::fromUtf8("Taille de l'emploi du temps")));
        CadreImage = TQxCustomFrame::Creer<TFrameImpEmploiImage>(GroupBoxTailleImageHtml);
        // Its two rows (19 pixels, from 6 and 30) whole inside the group.
        CadreImage->setGeometry(4, 13, 412, 50);
        GroupBoxImprimante->hide();
    }

    // The page preview beside them.
    Visualisation1 = new TQxSkinImpressionPrevi(zone);
    Visualisation1->setGeometry(432, 5, 325, 127);
    // The web pages' picture size, the report's own.
    if (auto* html = dynamic_cast<IRapportHTML*>(FRapport.get()); html != nullptr && CadreImage != nullptr)
        CadreImage->Initialiser(*html->BlocOptions().Image, Visualisation1);

    // The weeks and periods of a per-week print.
    GroupBoxDefinitionPeriode = Groupe(zone, 5, 135, 752, 62);
    GroupBoxDefinitionPeriode->SetCaption(Encadre(texte("FicImpressionEmploiDefinitionPeriode")));
    DomaineImpression = new TCustomDomaine(GroupBoxDefinitionPeriode);
    DomaineImpression->setGeometry(8, 16, 560, 40);
    // Changes made in the week control go straight to the report, with no wait for an output
    // button.
    DomaineImpression->SurPostModificationDomaine = [this](QObject*) { DomaineImpressionSurPostModificationDomaine(); };
    LabelPeriodeImpression = Etiquette(GroupBoxDefinitionPeriode, 574, 20, 60);
    LabelPeriodeImpression->setText(texte("FicImpressionEmploiPeriodes") + QStringLiteral(" :"));
    LabelSelPeriode = Etiquette(GroupBoxDefinitionPeriode, 636, 20, 80);
    BtnPeriode = Bouton(GroupBoxDefinitionPeriode, 720, 16, 24);
    BtnPeriode->SetCaption(QStringLiteral("…"));
    BtnPeriode->setGeometry(720, 16, 24, 24);
    BtnPeriode->setToolTip(QString::fromUtf8("Sélection des périodes sur lesquelles vous souhaitez imprimer"));
    BtnPeriode->OnClick = [this](QObject*) { BtnPeriodeClick(); };

    // The tabs.
    PageControl = new TQxbsSkinPageControl(zone);
    PageControl->setGeometry(5, 200, 752, 320);
    // The order here is the order of the tabs, and the code below relies on it: pages[1] receives
    // the content trees and pages[3] the font frame. The e-mail tab, when there is one, is added
    // behind these four.
    const char* const onglets[] = {"FicImpressionEmploiPage", "FicImpressionEmploiContenu",
                                   "FicImpressionEmploiDisposition", "FicImpressionEmploiPresentation"};
    std::array<TQxbsSkinTabSheet*, 4> pages{};
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new TQxbsSkinTabSheet;
        PageControl->AjouterPage(pages[i], texte(onglets[i]));
    }
    QWidget* contenu = pages[1];
    GroupBoxInfosCours = Groupe(contenu, 255, 5, 240, 215);
    GroupBoxInfosCours->SetCaption(Encadre(texte("FicImpressionEmploiInfosDansCours")));
    GroupBoxInfosComplementaires = Groupe(contenu, 500, 5, 242, 215);
    GroupBoxInfosComplementaires->SetCaption(Encadre(texte("FicImpressionEmploiInfosComplementaires")));
    GroupBoxPriorite = Groupe(contenu, 500, 140, 242, 150);
    GroupBoxPriorite->SetCaption(Encadre(texte("WinImprimableEmploiPriorite")));
    TreeInfosCours = new TQxSkinTreeControl(GroupBoxInfosCours);
    TreeInfosComplementaires = new TQxSkinTreeControl(GroupBoxInfosComplementaires);
    TreePriorite = new TQxSkinTreeControl(GroupBoxPriorite);
    for (TQxSkinTreeControl* a : {TreeInfosCours, TreeInfosComplementaires, TreePriorite}) {
        a->setGeometry(6, 16, a->parentWidget()->width() - 12, 193);
        // A click checks or unchecks an item: the items that depend on it follow.
        a->OnMouseUp = [this](QMouseEvent*) {
            ReglerDependancesContenu(*TreeInfosCours, *TreeInfosComplementaires, *TreePriorite, FGenreRessource,
                                     FRapport->ImprimableEmploi().OptionsEmploi());
        };
    }
    GroupBoxPolice = Groupe(pages[3], 5, 5, 400, 120);
    GroupBoxPolice->SetCaption(Encadre(texte("FicImpressionEmploiPolice")));
    CadrePolice = TQxCustomFrame::Creer<TFrameImpEmploiPolice>(GroupBoxPolice);
    CadrePolice->setGeometry(4, 14, 392, 102);
    CreerOngletPage(pages[0]);
    CreerOngletContenu(pages[1]);
    CreerOngletDisposition(pages[2]);
    CreerOngletPresentation(pages[3]);

    // The buttons.
    PanelBoutonLancementImpression = new TQxSkinPanel(zone);
    PanelBoutonLancementImpression->setGeometry(5, 525, 752, 30);
    ButtonFermer = Bouton(PanelBoutonLancementImpression, 4, 3, 110);
    ButtonFermer->SetCaption(texte("FicImpressionEmploiFermer"));
    ButtonFermer->OnClick = [this](QObject*) { reject(); };
    ButtonMailer = Bouton(PanelBoutonLancementImpression, 402, 3, 110);
    ButtonMailer->SetCaption(texte("FicImpressionEmploiImprimerMailer"));
    ButtonMailer->setObjectName(QStringLiteral("ButtonMailer"));
    // Shown once the genre is known, for the prints that mail.
    ButtonMailer->hide();
    ButtonApercu = Bouton(PanelBoutonLancementImpression, 518, 3, 110);
    ButtonApercu->SetCaption(texte(parametres.HTML ? "FicImpressionEmploHTMLApercuAvantImpression"
                                                   : "FicImpressionEmploiApercuAvantImpression"));
    ButtonImprimer = Bouton(PanelBoutonLancementImpression, 634, 3, 114);
    ButtonImprimer->SetCaption(texte(parametres.HTML ? "FicImpressionEmploiHTMLGenerer" : "FicImpressionEmploiImprimer"));
    // The three output buttons share one handler, which compares the button it receives with the
    // members to find the wanted output.
    for (TQxbsSkinButton* b : {ButtonApercu, ButtonImprimer, ButtonMailer})
        b->OnClick = [this, b](QObject*) { ButtonApercuOuImprimerClick(b); };
}

// Defined here, where the types the members own are complete, as deleting them through a
// unique_ptr requires.
TFicheImpressionEmploi::~TFicheImpressionEmploi() = default;

// All the filling happens on the first show only; a dialog hidden and shown again keeps what the
// user has set. The steps depend on each other: the report and the printer are read before the
// options are displayed, and the scope, page size and preview come after them.
void TFicheImpressionEmploi::showEvent(QShowEvent* e)
{
    if (FPremierAffichage) {
        FPremierAffichage = false;
        // 762 is the 752 pixels of the wide groups plus a margin of 5 on each side; likewise the
        // height of 560 is the button panel's 525 + 30 plus 5.
        SetClientWidth(762);
        if (FParametres.ParSemaine) {
            SetClientHeight(560);
            // With fewer than two periods there is nothing to choose between, so the week control
            // takes over part of the room: from 560 to 620 pixels wide.
            if (NombrePeriodes() < 2) {
                LabelPeriodeImpression->hide();
                LabelSelPeriode->hide();
                BtnPeriode->hide();
                DomaineImpression->resize(DomaineImpression->width() + 60, DomaineImpression->height());
            }
            InitialiserDomaine();
        } else {
            // Without weeks to choose, the tabs and the buttons both move up by 65 pixels into the
            // freed place (200 to 135 and 525 to 460), and the window shrinks to match.
            GroupBoxDefinitionPeriode->hide();
            PageControl->move(5, 135);
            PanelBoutonLancementImpression->move(5, 460);
            SetClientHeight(494);
        }
        TOptionsRapport& o = FRapport->Options();
        TOptionsImprimableEmploi& emploi = FRapport->ImprimableEmploi().OptionsEmploi();
        emploi.NombreGrilleX = emploi.NombreGrilleY = 1;
        const uint32_t etablissement = EtablissementParDefaut();
        // An establishment number of 0 means that there is no default one, and the left header
        // then stays empty.
        o.EnteteGauche = etablissement != 0 ? NomEtablissement(etablissement) : std::string();
        // Only the file name is kept, without its folders, because it also ends the job name built
        // next: a base "dir/essai.x" gives "VOK - Emploi du temps - essai.x".
        o.NomBase = std::filesystem::path(NomBaseCourante()).filename().string();
        o.NomDuJob = "VOK - Emploi du temps - " + o.NomBase;
        InitialiserRapport();
        bool papierChange = false;
        // The paper flag is ignored on this first reading. BtnConfigurerImprimanteClick uses it to
        // reset the margins, which must not happen merely because the dialog opens.
        FRapport->LireParametresImprimante(papierChange);
        RemplirJours();
        AdapterAuGenre();
        // The e-mail tab has to exist before the active tab is restored below, otherwise it would
        // not be counted.
        if (AvecEmail())
            CreerOngletEmail();
        LireOptions();
        AfficherOptions();
        // The scope last: its handler stores the course filter the options just showed.
        ChoisirPorteeInitiale();
        AfficherImprimante();
        MettreAJourDisposition();
        MettreAJourTaillePage();
        MettreAJourApercu();
        // The remembered index may point past the tabs of this print: with four tabs an index of 4
        // becomes 3, and a negative one becomes 0.
        PageControl->setCurrentIndex(std::clamp(FEtat.OngletActif, 0, PageControl->count() - 1));
        RemplirArbres();
        // Replaces FChoix as a whole with what the report's options now say, so it has to stay
        // after the steps that read and show them.
        FChoix = ChoixDesOptions(OptionsDuRapport(*FRapport));
        ButtonImprimer->setFocus();
    }
    // The base class handles the event last, when the sizes and contents are already in place.
    TQxSkinFormImpression::showEvent(e);
}

// Mailing is offered for teachers, classes and students, and not for web publications. The answer
// is used during the first show, so CourrielPropose has to be set before then.
bool TFicheImpressionEmploi::AvecEmail() const
{
    const uint8_t g = FGenreRessource;
    return CourrielPropose && !FParametres.HTML && (g == ProfesseurImp || g == ClasseImp || g == EleveImp);
}

// Runs at most once, from the first show. FOptionsEmail and CadreEmail exist only after it, which
// is why the mailing code tests them for null.
void TFicheImpressionEmploi::CreerOngletEmail()
{
    FOptionsEmail = std::make_unique<TOptionsEmail>();
    DefinirGenreRessourceEmploi(*FOptionsEmail, FGenreRessource);
    auto* page = new TQxbsSkinTabSheet;
    page->setObjectName(QStringLiteral("ParametresEMail"));
    PageControl->AjouterPage(page, TexteTraduit("FicImpressionEmploi_RS_OngletEMail"));
    CadreEmail = TQxCustomFrame::Creer<TFrameImpEnTeteEmail>(page);
    // The size comes from the tab control, less its borders and tab bar: 752 x 320 gives 738 x
    // 286.
    CadreEmail->setGeometry(4, 4, PageControl->width() - 14, PageControl->height() - 34);
    CadreEmail->FixerLibellesImage(
        QString::fromUtf8("Ajuster l'emploi du temps dans l'éditeur de mail du destinataire s'il le permet"),
        QString::fromUtf8("Emploi du temps (*.gif) dans le mail"));
    // The tags each recipient kind may insert (bits: 1 student, 2 teacher, 4 class or part, 8 guardian).
    const auto balises = [this](uint8_t eleves, uint8_t responsables, uint8_t professeurs, uint8_t autres) {
        // The parameters come in the order student, guardian, teacher, other, and each value is a
        // sum of bits. 0x05, for instance, is 1 + 4: the student tag and the class or part tag. 0
        // allows no tag to that recipient.
        for (const auto& [genre, b] : {std::pair{GenreDestinataireImp::Eleve, eleves},
                                       std::pair{GenreDestinataireImp::Responsable, responsables},
                                       std::pair{GenreDestinataireImp::Professeur, professeurs},
                                       std::pair{GenreDestinataireImp::Autre, autres}})
            CadreEmail->FixerBalisesAutorisees(genre, b);
    };
    // Teacher timetables allow only the teacher tag, and only to the last recipient kind. For
    // classes, guardians also get the student tag. The last branch is for students, the one genre
    // left by AvecEmail.
    if (FGenreRessource == ProfesseurImp)
        balises(0, 0, 0, 0x02);
    else if (FGenreRessource == ClasseImp)
        balises(0x04, 0x05, 0x04, 0x04);
    else
        balises(0, 0x05, 0, 0x01);
    FEtat.OngletEmail = 0;
    // Its caption widened it: it stands just left of the preview button.
    ButtonMailer->move(ButtonApercu->x() - ButtonMailer->width() - 6, ButtonMailer->y());
    ButtonMailer->show();
}

// Opens the window where the recipients are chosen and returns the output code for Sortie: 4 to
// send, 0 to do nothing, which makes the click handler stop without producing anything.
uint8_t TFicheImpressionEmploi::PreparerEnvoiEmail()
{
    if (FOptionsEmail == nullptr)
        return 0;
    const bool classes = FGenreRessource == ClasseImp || FGenreRessource == PartieImp;
    if (classes) {
        // Every teacher of every printed class, for the window to choose from.
        TTableRessourcesImp ressources(16);
        RemplirRessources(ressources);
        TypeDomaineHebdomadaire semaines;
        FRapport->LireSemaines(semaines);
        // The relation is kept in the e-mail options: the window reads it from there, and Sortie
        // later passes it to the report as the teaching teams.
        FOptionsEmail->DefinirRelationRessources(TMembresClassesEtParties::TableProfesseursParRessource(ressources, semaines));
        // Ends the filling done above. Sortie fills the resources again for the real output and
        // releases them itself.
        LibererContenuListeImp(FParametres.GenreImpression);
    }
    TFicheEmailEmploi fiche(this);
    fiche.Preparer(*FOptionsEmail, FGenreRessource != ProfesseurImp, classes);
    // 1 is QDialog's accepted result; any other way of leaving the window cancels the sending.
    return fiche.exec() == 1 ? 4 : 0;
}

// The scope already held in FChoixDonnees is taken as a wish and replaced by the one the counts
// allow, then the counts and buttons are redrawn to match.
void TFicheImpressionEmploi::ChoisirPorteeInitiale()
{
    if (FParametres.GenreImpression == ImpEmploiAffichageCourant)
        return;
    FChoixDonnees = PorteeInitialeImpressionEmploi(FChoixDonnees, FParametres.GenreImpression, FNombres,
                                                   FParametres.PartiesAffichees);
    AfficherNombres();
}

// The dates come from the report's weeks, so a caller that changes the weeks must store them in
// the report first and call this afterwards. A print of the displayed resource gets no dates, even
// per week.
void TFicheImpressionEmploi::AfficherTitreFenetre()
{
    const bool parSemaine = FParametres.ParSemaine && FParametres.GenreImpression != ImpEmploiAffichageCourant;
    std::string titre = TitreImpressionEmploi(FParametres.GenreImpression, FParametres.HTML, parSemaine);
    if (parSemaine) {
        TypeDomaineHebdomadaire semaines;
        FRapport->LireSemaines(semaines);
        titre += DatesTitreImpressionEmploi(semaines);
    }
    SetCaption(QString::fromStdString(titre));
}

// Shows or hides what depends on the grid genre. It does not read the counts, which
// ChoisirPorteeInitiale displays later.
void TFicheImpressionEmploi::AdapterAuGenre()
{
    AfficherTitreFenetre();
    const uint8_t g = FGenreRessource;
    const bool classesOuGroupes = g == GroupeImp || g == ClasseImp || g == SalleImp;
    LabelNombreClasseOuGroupe->setVisible(classesOuGroupes || g == PartieImp);
    LabelNombreComposanteOuParties->setVisible(classesOuGroupes || g == PartieImp);
    // The third line of counts serves rooms and parts only; classes and groups use the first two.
    LabelNombreSalleSimple->setVisible(g == SalleImp || g == PartieImp);
    PanelInfoNombreRessource->setVisible(classesOuGroupes || g == PartieImp);
    GroupBoxPriorite->setVisible(g == ProfesseurImp || g == PartieImp);
    GroupBoxInfosComplementaires->setVisible(g != SalleImp);
    AdapterOptionsAuGenre();
    // The scope makes no sense for a single displayed resource, so its group gives way to the
    // panel that names the resource.
    if (FParametres.GenreImpression == ImpEmploiAffichageCourant) {
        GroupBoxChoixDonnees->hide();
        std::string nom;
        NomRessourceAffichageCourant(nom);
        LabelNomRessourceCoursCourant->setText(TexteTraduit("FicImpressionEmploiTitrePanelCours") + QLatin1Char(' ') +
                                               QString::fromStdString(nom));
        PanelNomRessourceCoursCourant->show();
    } else {
        NommerItemClasseGroupePartie(g == ClasseImp || g == EleveImp);
    }
}

// Redraws everything that follows from the counts and from FChoixDonnees, so it can be called
// after each change of scope. A scope without resources shows "(0)" and cannot be picked.
void TFicheImpressionEmploi::AfficherNombres()
{
    const std::array<TQxSkinRadioButton*, 3> radios{RadioButtonSelection, RadioButtonExtraction, RadioButtonTout};
    const std::array<QLabel*, 3> labels{LabelNbSelections, LabelNbExtractions, LabelNbTout};
    for (uint8_t p = 0; p < 3; ++p) {
        const int32_t n =
            NombreRessourcesImpressionEmploi(FParametres.GenreImpression, FNombres, p, FParametres.PartiesAffichees);
        labels[p]->setText(QStringLiteral("(%1)").arg(n));
        radios[p]->setEnabled(n > 0);
        labels[p]->setEnabled(n > 0);
        radios[p]->SetChecked(p == FChoixDonnees);
    }
    // The detail is that of the chosen scope, not of the whole base, so these lines change with
    // each radio button.
    const TDetailNombresImpression d = DetailNombresImpressionEmploi(FParametres.GenreImpression, FNombres,
                                                                     FChoixDonnees, FParametres.PartiesAffichees);
    LabelNombreClasseOuGroupe->setText(QString::fromStdString(d.Ressources));
    LabelNombreComposanteOuParties->setText(QString::fromStdString(d.SousRessources));
    LabelNombreSalleSimple->setText(QString::fromStdString(d.SallesIsolees));
}

// The scope is stored first because AfficherNombres checks the button and works out the detail
// from it.
void TFicheImpressionEmploi::ChoisirPortee(uint8_t portee)
{
    FChoixDonnees = portee;
    AfficherNombres();
    AppliquerFiltreCours();
}

// Brings the printer group into line with the report and the current printer. It runs on the first
// show and after the printer's own dialog.
void TFicheImpressionEmploi::AfficherImprimante()
{
    TVokPrinter& imprimante = Printer();
    const auto& noms = imprimante.Printers();
    const int32_t i = imprimante.PrinterIndex();
    // The index can be negative or past the list when no printer is available; the name is then
    // left blank.
    LabelNomImprimante->setText(i >= 0 && size_t(i) < noms.size() ? QString::fromStdString(noms[size_t(i)])
                                                                   : QString());
    TOptionsRapport& o = FRapport->Options();
    EditNbCopies->setText(QString::number(o.NombreCopies));
    CheckBoxCopiesTriees->SetChecked(o.CopiesTriees);
    const int index = ComboBoxFormatPapier->findData(int(o.FormatPapier));
    // findData gives -1 for a paper code that is not in the list, and the first entry is then
    // shown.
    ComboBoxFormatPapier->setCurrentIndex(index >= 0 ? index : 0);
    FRapport->PreparerImprimante();
}

// The text is turned into a valid number and written back, so the field shows exactly the count
// the report will use.
void TFicheImpressionEmploi::EditNbCopiesChange()
{
    const int32_t n = NombreCopiesSaisi(EditNbCopies->text().toStdString());
    EditNbCopies->setText(QString::number(n));
    FRapport->Options().NombreCopies = n;
}

void TFicheImpressionEmploi::ComboBoxFormatPapierChange()
{
    const int16_t code = int16_t(ComboBoxFormatPapier->currentData().toInt());
    TOptionsRapport& o = FRapport->Options();
    // activated also comes when the user picks the entry that was already chosen. Leaving here
    // keeps the margins the user has set.
    if (code == o.FormatPapier)
        return;
    o.FormatPapier = code;
    FRapport->PreparerImprimante();
    ReinitialiserMarges();
}

void TFicheImpressionEmploi::BtnConfigurerImprimanteClick()
{
    // The report's settings go to the printer first, so that its dialog opens on them; what the
    // user changed is read back afterwards.
    FRapport->PreparerImprimante();
    // A cancelled dialog leaves the settings as they were: nothing changes below.
    Printer().EditPrinterSettings();
    bool papierChange = false;
    FRapport->LireParametresImprimante(papierChange);
    // Margins are tied to the paper: other changes, such as the printer or the number of copies,
    // leave them alone.
    if (papierChange)
        ReinitialiserMarges();
    AfficherImprimante();
}

// Called after a change of paper only. It puts the four margins of the report's own options back
// to 1.
void TFicheImpressionEmploi::ReinitialiserMarges()
{
    TMarges& m = FRapport->Options().MargesPage;
    m.Gauche() = m.Haut() = m.Droite() = m.Bas() = 1.0L;
}

void TFicheImpressionEmploi::InitialiserDomaine()
{
    QFont police = DomaineImpression->FontValeur();
    police.setBold(true);
    police.setPointSize(8);
    DomaineImpression->SetFontValeur(police);
    AfficherSemaines();
}

// Goes from the report to the controls. DomaineImpressionSurPostModificationDomaine does the
// opposite, and both end by refreshing the title.
void TFicheImpressionEmploi::AfficherSemaines()
{
    TypeDomaineHebdomadaire semaines;
    FRapport->LireSemaines(semaines);
    DomaineImpression->AffecterSemaines(semaines);
    LabelSelPeriode->setText(QString::fromStdString(TexteDomaineImpression(semaines)));
    AfficherTitreFenetre();
}

void TFicheImpressionEmploi::DomaineImpressionSurPostModificationDomaine()
{
    // The report must receive the weeks before the title is rebuilt, since AfficherTitreFenetre
    // reads them from there. The shared copy makes the next dialog open on the same weeks.
    FRapport->FixerSemaines(DomaineImpression->Semaines());
    SemainesImpressionsEmplois() = DomaineImpression->Semaines();
    LabelSelPeriode->setText(QString::fromStdString(TexteDomaineImpression(DomaineImpression->Semaines())));
    AfficherTitreFenetre();
}

void TFicheImpressionEmploi::BtnPeriodeClick()
{
    TFicheSelectionPeriode choix(this);
    TypeDomaineHebdomadaire semaines;
    FRapport->LireSemaines(semaines);
    choix.Initialiser(semaines);
    // A cancelled choice leaves the report, the shared weeks and the display as they were.
    if (choix.AfficherModal() != QDialog::Accepted)
        return;
    FRapport->FixerSemaines(choix.SemainesChoisies());
    SemainesImpressionsEmplois() = choix.SemainesChoisies();
    AfficherSemaines();
}

// Fills the trees from the report's options. The dependencies are set last, once all three trees
// have their items, because an item in one can depend on a choice in another.
void TFicheImpressionEmploi::RemplirArbres()
{
    TOptionsImprimableEmploi& o = FRapport->ImprimableEmploi().OptionsEmploi();
    RemplirInfosCours(*TreeInfosCours, FGenreRessource, o.RenduCoursVOK(), NombreDeSites());
    RemplirInfosComplementaires(*TreeInfosComplementaires, FGenreRessource, o);
    RemplirPriorite(*TreePriorite, FGenreRessource, o);
    ReglerDependancesContenu(*TreeInfosCours, *TreeInfosComplementaires, *TreePriorite, FGenreRessource, o);
}

// The way back of RemplirArbres: copies the checked items into the report's options. The flag is
// passed on unchanged to the three trees.
void TFicheImpressionEmploi::AppliquerContenu(bool actifsSeulement)
{
    TOptionsImprimableEmploi& o = FRapport->ImprimableEmploi().OptionsEmploi();
    AppliquerInfosCours(*TreeInfosCours, o.RenduCoursVOK(), actifsSeulement);
    AppliquerInfosComplementaires(*TreeInfosComplementaires, o, actifsSeulement);
    AppliquerPriorite(*TreePriorite, o, actifsSeulement);
}

// ---- outputs ----

void TFicheImpressionEmploi::FixerNombreCopies(int32_t copies) { EditNbCopies->setText(QString::number(copies)); }

// sortes says by bits what was produced: 1 on paper, 2 as web pages, 4 as web pages per week. The
// cast is not checked at run time, so a report given to this dialog must have a TRessourcesGrilles
// as its source.
void TFicheImpressionEmploi::EnregistrerPublication(uint8_t sortes)
{
    static_cast<const TRessourcesGrilles&>(FRapport->ImprimableEmploi().Source()).MarquerPublication(sortes, Now());
}

// Fills the table for the chosen scope. Whoever calls this must call LibererContenuListeImp for
// the same print genre when done, as PreparerEnvoiEmail and Sortie do.
void TFicheImpressionEmploi::RemplirRessources(TTableRessourcesImp& ressources)
{
    RemplirRessourcesImp(FChoixDonnees, FParametres.GenreImpression, &ressources);
}

void TFicheImpressionEmploi::ButtonApercuOuImprimerClick(QObject* sender)
{
    // A per-week print without any week has nothing to draw, so it is refused before any option is
    // applied or any window opened.
    if (FParametres.ParSemaine && DomaineImpression->Semaines().EstVide()) {
        AfficherMessage(true, "Sélectionnez un domaine d'impression !", "", true, 0, BoutonsMessage::OK, 0);
        return;
    }
    // cible is the output code read by Sortie: 1 preview, 2 web pages, 3 printer, 4 e-mail, and 0
    // for nothing to do. sorteApercu matters for a preview only: 1 for paper, 2 for web pages.
    uint8_t cible = 0, sorteApercu = 0;
    if (sender == ButtonApercu) {
        cible = 1;
        sorteApercu = FParametres.HTML ? 2 : 1;
    } else if (sender == ButtonImprimer) {
        cible = FParametres.HTML ? 2 : 3;
    }
    else if (sender == ButtonMailer && CadreEmail != nullptr)
        cible = PreparerEnvoiEmail();
    // Still 0 when the user cancelled the e-mail window.
    if (cible == 0)
        return;
    ProduireEtFermer(cible, sorteApercu);
}

// Puts the dialog's settings into the report, produces the output and closes only if Sortie says
// so. After an interruption or an error the dialog stays open for another try.
void TFicheImpressionEmploi::ProduireEtFermer(uint8_t cible, uint8_t sorteApercu)
{
    AppliquerOptions();
    bool fermer = false;
    {
        // The destructor stores the options whether Sortie returns or throws. The block around it
        // ends before accept(), so they are stored before the dialog closes.
        struct Fin {
            TFicheImpressionEmploi& Fiche;
            ~Fin() { Fiche.MemoriserOptions(); }
        } fin{*this};
        fermer = Sortie(cible, sorteApercu);
    }
    if (fermer)
        accept();
}

// Returns true when the dialog may close. Only the report's own two exception types are caught
// here; others go on to the caller after the clean-up.
bool TFicheImpressionEmploi::Sortie(uint8_t cible, uint8_t sorteApercu)
{
    // Indexed by cible, which is why the first entry is empty: code 0 never gets this far from the
    // click handler.
    const char* const cles[] = {"", "ImpressionMecanismeTxtCibleApercu", "ImpressionMecanismeTxtCibleGenerationPageWeb",
                                "ImpressionMecanismeTxtCibleImpression", "ImpressionMecanismeTxtCibleGenerationEmail"};
    const std::string message = TraduireCle(cles[cible]) + " " + TraduireCle("ImpressionMecanismeEnCours");
    const uint8_t sortesWeb = FParametres.ParSemaine ? 4 : 2;
    try {
        const std::shared_ptr<IPatience> patience = CreerPatience(message, QxPOAvecInterruption | QxPOChiffreProgression);
        ProgressionDePatience progression(*patience);
        TTableRessourcesImp ressources(16);
        // Declared last in the try block, so it is destroyed first, while the progress object, the
        // waiting window and the table still exist. It runs on each way out, early returns and
        // exceptions included, and before a catch body, so an error message does not appear under
        // the waiting window.
        struct Fin {
            TFicheImpressionEmploi& Fiche;
            IPatience& Patience;
            ~Fin()
            {
                // The report outlives this call but the progress object does not: the pointer must
                // not stay behind.
                Fiche.FRapport->Progression = nullptr;
                Patience.Masquer();
                LibererContenuListeImp(Fiche.FParametres.GenreImpression);
            }
        } fin{*this, *patience};
        FRapport->Progression = &progression;
        RemplirRessources(ressources);
        // The source has to know the resources before the report runs, as each output below starts
        // from them.
        static_cast<TRessourcesGrilles&>(FRapport->ImprimableEmploi().Source()).DefinirRessources(ressources);
        patience->Afficher();
        switch (cible) {
        case 1:
            // Only prepares the pages. The preview window opens after the try block, once the
            // waiting window is gone.
            FRapport->Apercu();
            break;
        case 2:
            FRapport->Publier();
            // Reached only if publishing did not throw, so an interrupted publication is not
            // marked as done.
            EnregistrerPublication(sortesWeb);
            break;
        case 4: {
            // The choice of the e-mail window, the texts and formats of the e-mail tab.
            TOptionsEmailEmploi choix;
            // FOptionsEmail is not null here: code 4 comes from PreparerEnvoiEmail, which returns
            // 0 without it.
            choix.Destinataires = FOptionsEmail->Destinataires;
            choix.Mode = FOptionsEmail->Mode;
            choix.TexteImpression = FOptionsEmail->TexteImpression;
            choix.EquipesPedagogiques = FOptionsEmail->RelationRessources();
            // A plain pointer: the dialog keeps the ownership and must outlive the sending.
            choix.Courriel = FOptionsEmail.get();
            // A refusal keeps the dialog open, and the clean-up object still runs on this return.
            if (!FRapport->MailerEtImprimer(choix))
                return false;
            break;
        }
        default:
            // Code 3, the printer.
            FRapport->Imprimer();
            EnregistrerPublication(1);
            break;
        }
    } catch (const EExceptionImpressionInterruption&) {
        // An interruption ends the output without a message and leaves the dialog open.
        return false;
    } catch (const EExceptionImpressionAnnoncee& e) {
        AfficherMessage(true, e.Message, TraduireCle("WinImpressionImpressionImpossible"), true, 0, BoutonsMessage::OK,
                        0);
        return false;
    }
    if (cible != 1)
        return true;
    // Declared before the preview window, so it is destroyed after it: the report's preview is
    // released only when the window that shows it is gone.
    struct FinApercu {
        TRapport& Rapport;
        ~FinApercu() { Rapport.LibererApercu(); }
    } finApercu{*FRapport};
    TFicheApercuImpression apercu(this);
    apercu.FixerRapport(*FRapport);
    apercu.ModeApercu = sorteApercu;
    apercu.exec();
    // The number of copies can be changed in the preview. It is already in the report's options,
    // so only the field of this dialog has to follow.
    FixerNombreCopies(FRapport->Options().NombreCopies);
    // The preview was closed without producing anything: nothing is marked, and the user comes
    // back to this dialog.
    if (!apercu.Termine)
        return false;
    // A paper preview is marked as printed (1), a web preview as published: 4 when per week,
    // otherwise 2.
    EnregistrerPublication(sorteApercu == 1 ? 1 : sortesWeb);
    return true;
}

namespace fic_impression_emploi {

// Turns a print definition into the dialog's parameters. It runs each time a dialog is created, so
// the weeks and the period are those of that moment.
TParametresImpressionEmploi ParametresDeDefinition(const TDefFormImpression& d)
{
    TParametresImpressionEmploi p;
    p.GenreImpression = d.GenreRessource;
    p.ParSemaine = d.ParSemaine;
    p.HTML = d.HTML;
    // The parts-shown flag comes from the class and group lists through optional hooks. If a hook
    // is not set, or for other genres, the flag keeps its default.
    const CrochetsListesPlanning& listes = CrochetsDesListesPlanning();
    if (d.GenreRessource == ImpEmploiClasses && listes.ClassesAvecParties)
        p.PartiesAffichees = listes.ClassesAvecParties();
    else if (d.GenreRessource == ImpEmploiGroupes && listes.GroupesAvecComposantes)
        p.PartiesAffichees = listes.GroupesAvecComposantes();
    // A choice made earlier in the session wins over the current weeks, until the hook set in
    // InscrireImpressionsEmplois resets it.
    p.Semaines = SemainesImpressionsEmplois().value_or(SemainesCourantes());
    p.Periode = PeriodeAffichee();
    return p;
}

} // namespace fic_impression_emploi

// Must run before a timetable print is asked for, since the dialogs are created by name through
// the factories registered here.
void InscrireImpressionsEmplois()
{
    VOK_UNITE_INSCRITE();
    // Lets the settings windows forget the chosen weeks without knowing this dialog; the next one
    // then starts from the current weeks.
    CrochetsDesFenetresParametres().ReinitialiserSemainesImpressions = [] { SemainesImpressionsEmplois().reset(); };
    InscrireFicheImpressionEmploiPermanence();
    InscrireFicheImpressionEmploiConseils();
    // The plain dialog, created with the constructor that picks its own report. The definition is
    // converted inside the lambda, at each opening and not once at registration.
    InscrireFabriqueImpression("TFicheImpressionEmploi", [](const TDefFormImpression& d) {
        const TParametresImpressionEmploi p = fic_impression_emploi::ParametresDeDefinition(d);
        std::unique_ptr<TQxSkinFormImpression> fiche;
        fiche = std::make_unique<TFicheImpressionEmploi>(p);
        return fiche;
    });
    // This variant has its own window name and its own creation function, but takes its parameters
    // from the same conversion.
    InscrireFabriqueImpression(ClasseFenetreEmploi(VarianteEmploi::Indisponibilite), [](const TDefFormImpression& d) {
        return CreerFicheImpressionIndisponibilite(fic_impression_emploi::ParametresDeDefinition(d));
    });
}
