/*
 * Runs the step-by-step wizard that checks a base and then writes its STS-Web export file. The
 * constructor lists the pages in running order, and Avancer walks them, using each page's
 * behaviour bits to decide what is shown, what passes silently and where to stop. The checks are
 * static functions that receive the form; those that find faulty records keep their numbers in
 * lists and give a button an action that extracts them in the main display. The pages share one
 * driver, which holds the user's choices and the anomalies told on the last page.
 * ExecuterAssistantExportSTS opens a new form for as long as the previous one asked for a restart.
 */
#include "exchange/sts/ui/FicSTSWEBAssistantExport.h"
#include "exchange/sts/ui/EchangesSTS.h"

#include "controls/base/CreationControles.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/VclDlgs.h"
#include "controls/panels/VclEtape.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/files/VclFichi.h"
#include "exchange/gep/export/DBFDeEVS.h"
#include "exchange/gep/export/ui/FicEtGep.h"
#include "exchange/sts/DiagnosticsSTS.h"
#include "exchange/sts/ImportExport.h"
#include "courses/ui/FicheListeCours.h"
#include "forecast/tables/WinAHE.h"
#include "lists/WinTri.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Patience.h"
#include "framework/files/Registre.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "settings/CrochetsParametres.h"
#include "settings/InfosBase.h"

#include <QtCore/QDir>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <filesystem>
#include <memory>

namespace assistant_sts {

constexpr int32_t LargeurEtapes = 210, LargeurPage = 560, HauteurPage = 360, HauteurBoutons = 25;
// Bit masks handed to DiagnosticCoursSTS. 446 is bits 1 to 5, 7 and 8, which include those
// ControlerCours tests; 64 is bit 6 alone, the one ControlerMEF tests.
constexpr int32_t MasqueControleCours = 446, MasqueControleMEF = 64;

QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string T(std::string_view cle) { return TraduireCle(cle); }
std::string Interrompre() { return T("FicSTSWEBAssistantInterrompre"); }

QLabel* Libelle(QWidget* parent, int32_t y, int32_t hauteur, const std::string& texte = {}, int32_t x = 10,
                int32_t largeur = LargeurPage - 20)
{
    auto* l = new QLabel(Q(texte), parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, largeur, hauteur);
    return l;
}

TQxbsSkinButton* Bouton(QWidget* parent, const char* cle, int32_t x, int32_t y, int32_t largeur)
{
    return CreerControleLegende<TQxbsSkinButton>(parent, TexteTraduit(cle), x, y, largeur, HauteurBoutons);
}

QProgressBar* Jauge(QWidget* parent, int32_t y, int32_t x = 10, int32_t largeur = LargeurPage - 20)
{
    auto* j = new QProgressBar(parent);
    j->setRange(0, 100);
    j->setValue(0);
    j->setGeometry(x, y, largeur, 18);
    return j;
}

// Starts hidden: a result panel appears once its check has something to tell.
QWidget* Panneau(QWidget* parent, int32_t y, int32_t hauteur)
{
    auto* p = new QWidget(parent);
    p->setGeometry(0, y, LargeurPage, hauteur);
    p->hide();
    return p;
}

// A check's page: its state over its gauge, then the hidden result panel with the count and the explanation.
void ControleAvecJauge(QWidget* page, QLabel*& etat, QProgressBar*& jauge, QWidget*& panneau, QLabel*& resultat,
                       const char* cleExplication, int32_t hauteurExplication)
{
    // The reference parameters are the form's own fields, filled here because the check writes to
    // these widgets later. The explanation needs no field: its panel owns it and its text does not
    // change.
    etat = Libelle(page, 40, 20);
    jauge = Jauge(page, 62);
    panneau = Panneau(page, 90, 260);
    resultat = Libelle(panneau, 0, 20);
    Libelle(panneau, 25, hauteurExplication, T(cleExplication));
}

// Replaces the label's whole style sheet, so a bold set the same way would be lost; false puts
// back the default look.
void Rouge(QLabel* l, bool rouge) { l->setStyleSheet(rouge ? QStringLiteral("color: red;") : QString()); }

// The product is made in 64 bits, since k * 100 would overflow 32 bits above about 42.9 million. 1
// of 3 gives 33, an empty table gives 100, and a k beyond n is held at 100.
void FixerJauge(QProgressBar* jauge, uint32_t k, uint32_t n)
{
    jauge->setValue(n == 0 ? 100 : int(std::min<uint64_t>(100, uint64_t(k) * 100 / n)));
}

uint32_t NombreArticles(const cadre::Table& table)
{
    void* h = cadre::Handle(table);
    return h != nullptr ? XiNombreArticles(h) : 0;
}

// Takes a table's fixed records out of its count. The test keeps the unsigned subtraction from
// wrapping: 1 record with 2 fixed gives 0, not 4294967295.
uint32_t SansFixes(uint32_t n, uint32_t fixes) { return n > fixes ? n - fixes : 0; }

// Zero means the establishment already current in the table; any other number moves the table to
// it first. The result may be null, and the callers test for it.
const TEtablissement* EtablissementLu(uint32_t etablissement)
{
    if (etablissement != 0)
        ChercherEtablissement(etablissement);
    return cadre::Article<TEtablissement>(TableEtablissement);
}

std::string NumeroRNE(const TEtablissement* e)
{
    return e != nullptr ? cadre::LireTexte(e, offsetof(TEtablissement, NumeroRNE), sizeof e->NumeroRNE) : std::string();
}

std::string NumeroRNESTS(const TEtablissement* e)
{
    return e != nullptr ? cadre::LireTexte(e, offsetof(TEtablissement, NumeroRNESTS), sizeof e->NumeroRNESTS)
                        : std::string();
}

// Each record of a table made current in turn, in the order of an index; the position put back.
template <class F>
void PourChaqueArticle(const cadre::Table& table, int32_t index, F&& f)
{
    // A table without a handle is passed over in silence, so the checks then see no record at all.
    void* h = cadre::Handle(table);
    if (h == nullptr)
        return;
    XiPositionGuard garde(h);
    // The numbers are taken before the loop, so the callback can move the table's position without
    // upsetting the walk.
    const std::vector<uint32_t> numeros = cadre::NumerosDansIndex(table, index);
    uint32_t k = 0;
    // The rank k rises only for records that could be read, while the total stays that of the
    // index, so the last k may be below the total.
    for (uint32_t n : numeros)
        if (XiLireArticle(h, n))
            f(n, ++k, uint32_t(numeros.size()));
}

bool Contient(const std::vector<uint32_t>& liste, uint32_t n)
{
    return std::find(liste.begin(), liste.end(), n) != liste.end();
}

} // namespace assistant_sts

using namespace assistant_sts;

// One shared set of hooks, created at the first call, so registration and use do not depend on the
// order in which static objects are built.
CrochetsAssistantExportSTS& CrochetsDeLAssistantExportSTS()
{
    static CrochetsAssistantExportSTS crochets;
    return crochets;
}

// Pages are added in the order they run, and a page's index differs from its step number: the
// welcome page has step -1 and two pages share step 7. Moving an AjouterPage call therefore
// changes the course of the wizard as well as the list on the left.
TFicheSTSWEBAssistantExport::TFicheSTSWEBAssistantExport(TImportExport& echange, uint32_t etablissement, QWidget* owner)
    : TFichePreparee(owner), Echange(echange), Etablissement(etablissement)
{
    // The day's date goes through a replaceable function, which ControlerDates calls; if it is
    // emptied, that check falls back on Today.
    Aujourdhui = [] { return Today(); };
    SetCaption(TexteTraduit("FicSTSWEBAssistantTitre"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    PanelListeEtape = new TVokPanel(zone);
    PanelListeEtape->setGeometry(0, 0, LargeurEtapes, HauteurPage + HauteurBoutons + 8);
    auto* titreEtapes = new QLabel(TexteTraduit("FicSTSWEBAssistantLesEtapes"), PanelListeEtape);
    titreEtapes->setGeometry(10, 2, LargeurEtapes - 20, 16);
    // The board's title is no step.
    titreEtapes->setProperty("Tag", -1);
    EtapeAssistant = new TEtape(zone);
    EtapeAssistant->hide();
    EtapeAssistant->SetTableauGeneral(PanelListeEtape);
    EtapeAssistant->SetCouleurFond(0xF0F0F0);
    EtapeAssistant->SetCouleurSelection(0xFFE0B0);
    // Hidden parent of the pages not on show. Afficher moves a page from here to the visible
    // panel, and Avancer brings it back.
    PageEtapes = new QWidget(zone);
    PageEtapes->hide();
    VokPanelParenTTabSheet = new QWidget(zone);
    VokPanelParenTTabSheet->setGeometry(LargeurEtapes, 0, LargeurPage, HauteurPage);
    BtnRetour = new TQxbsSkinButton(zone);
    BtnRetour->SetCaption(TexteTraduit("FicSTSWEBAssistantRetour"));
    BtnRetour->hide();
    BtnFermer = new TQxbsSkinButton(zone);
    BtnSuivant = new TQxbsSkinButton(zone);
    BtnFermer->OnClick = [this](QObject*) { BtnFermerClick(); };
    BtnSuivant->OnClick = [this](QObject*) { BtnSuivantClick(); };
    SetClientWidth(LargeurEtapes + LargeurPage);
    SetClientHeight(HauteurPage + HauteurBoutons + 8);

    // The establishment is private by the status of the base's main establishment.
    FPrive = StatutEtablissementPrincipal() == 1;

    // 1. Year and number.
    QWidget* p = CreerPage("PA_AnneeRNE", "FicSTSWEBAssistantTitreAnneeRNE");
    Libelle(p, 40, 40, T("FicSTSWEBAssistantExplicationAnneeRNE"));
    LabeCtrlAnneeVOK = Libelle(p, 90, 20, {}, 10, 330);
    LabeCtrlAnneeSTS = Libelle(p, 112, 20, {}, 10, 330);
    BtnChangerAnneeScolaire = Bouton(p, "FicSTSWEBAssistantChanger", 350, 98, 100);
    BtnChangerAnneeScolaire->OnClick = [this](QObject*) { BtnChangerAnneeScolaireClick(); };
    LabeCtrlRNEVOK = Libelle(p, 150, 20, {}, 10, 330);
    LabeCtrlRNESTS = Libelle(p, 172, 20, {}, 10, 330);
    BtnChangerRNE = Bouton(p, "FicSTSWEBAssistantChanger", 350, 158, 100);
    BtnChangerRNE->OnClick = [this](QObject*) { BtnChangerRNEClick(); };
    // Behaviour 2 alone: the check runs without showing the page, which appears only on failure.
    // With no entry function, the check itself has to fill the labels.
    AjouterPage(1, "FicSTSWEBAssistantEtapeAnneeRNE", p, 2, nullptr, &VerifierAnneeEtNumero);

    // 2. Welcome.
    p = CreerPage("PA_Accueil", nullptr);
    Libelle(p, 10, 20, T("FicSTSWEBAssistantBienvenue"))->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Libelle(p, 40, 260, T("FicSTSWEBAssistantAccueil"));
    // Neither a check nor bit 8, so Avancer stops here and waits for a button.
    AjouterPage(-1, nullptr, p, 1, &EntrerAccueil, nullptr);

    // 3. Courses.
    p = CreerPage("PA_CtrlCours", "FicSTSWEBAssistantTitreCours");
    ControleAvecJauge(p, LabelCtrlCoursJauge, JaugeCtrlCours, PanelCtrlCoursResultat, LabelCtrlCoursResultat,
                      "FicSTSWEBAssistantCoursRaisons", 230);
    // Bits 2 and 4: the page shows first so that the gauge is seen moving, and a successful check
    // goes on by itself.
    AjouterPage(2, "FicSTSWEBAssistantEtapeCours", p, 2 | 4, &EntrerControleCours, &ControlerCours);

    // 4. Dates.
    p = CreerPage("PA_CtrlDate", "FicSTSWEBAssistantTitreDate");
    Libelle(p, 40, 20, T("FicSTSWEBAssistantDateImport"));
    LabelCtrlDate02 = Libelle(p, 62, 20);
    LabelCtrlDate02->setStyleSheet(QStringLiteral("font-weight: bold;"));
    LabelCtrlDate15 = Libelle(p, 90, 20, T("FicSTSWEBAssistantDonneesIncorrectes"));
    Rouge(LabelCtrlDate15, true);
    LabelCtrlDate15->hide();
    Libelle(p, 118, 100, T("FicSTSWEBAssistantDateExplication"));
    LabelCtrlDate05 = Libelle(p, 225, 20);
    AjouterPage(3, "FicSTSWEBAssistantEtapeDate", p, 2, nullptr, &ControlerDates);

    // 5. Conformity.
    p = CreerPage("PA_CtrlConformite", "FicSTSWEBAssistantTitreConformite");
    LabelCtrlConformite = Libelle(p, 40, 20);
    const char* ressources[] = {"FicSTSWEBAssistantMatieres", "FicSTSWEBAssistantProfesseurs",
                                "FicSTSWEBAssistantClasses"};
    // Addresses of the form's fields, so that one loop builds the three rows, at 70, 100 and 130.
    // The four arrays must keep the same order: subjects, teachers, classes.
    QProgressBar** jauges[] = {&JaugeMatiere, &JaugeProf, &JaugeClasse};
    QLabel** maxima[] = {&LabelCtrlConformiteMatiereMax, &LabelCtrlConformiteProfMax, &LabelCtrlConformiteClasseMax};
    QLabel** nombres[] = {&LabelCtrlConformiteMatiereNombre, &LabelCtrlConformiteProfNombre,
                          &LabelCtrlConformiteClasseNombre};
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t y = 70 + i * 30;
        Libelle(p, y, 20, T(ressources[i]), 10, 110);
        *jauges[i] = Jauge(p, y + 1, 125, 250);
        *maxima[i] = Libelle(p, y, 20, {}, 385, 60);
        *nombres[i] = Libelle(p, y, 20, {}, 450, 90);
        Rouge(*nombres[i], true);
    }
    PanelCtrlConformiteResultat = Panneau(p, 170, 180);
    Libelle(PanelCtrlConformiteResultat, 0, 20, T("FicSTSWEBAssistantProcedureStoppee"))
        ->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
    Libelle(PanelCtrlConformiteResultat, 25, 150, T("FicSTSWEBAssistantConformiteExplication"));
    AjouterPage(4, "FicSTSWEBAssistantEtapeConformite", p, 2 | 4, &EntrerControleConformite, &ControlerConformite);

    // 6. AHE.
    p = CreerPage("PA_CtrlARE", "FicSTSWEBAssistantTitreAHE");
    ControleAvecJauge(p, LabelCtrlAREJauge, JaugeCtrlARE, PanelCtrlAREResultat, LabelCtrlAREResultat,
                      "FicSTSWEBAssistantAHEExplication", 150);
    AjouterPage(5, "FicSTSWEBAssistantEtapeAHE", p, 2 | 4, &EntrerControleAHE, &ControlerAHE);

    // 7. MEF.
    p = CreerPage("PA_CtrlMEF", "FicSTSWEBAssistantTitreMEF");
    ControleAvecJauge(p, LabelCtrlMEFJauge, JaugeCtrlMEF, PanelCtrlMEFResultat, LabelCtrlMEFResultat,
                      "FicSTSWEBAssistantMEFExplication", 60);
    RadioMEFConserver = new QRadioButton(TexteTraduit("FicSTSWEBAssistantMEFConserver"), PanelCtrlMEFResultat);
    RadioMEFIgnorer = new QRadioButton(TexteTraduit("FicSTSWEBAssistantMEFIgnorer"), PanelCtrlMEFResultat);
    RadioMEFCorriger = new QRadioButton(TexteTraduit("FicSTSWEBAssistantMEFCorriger"), PanelCtrlMEFResultat);
    // The tags 1, 2 and 3 are the cases of RadioButtonCtrlMEFExportClick, and they also place the
    // buttons at 90, 116 and 142. The lambda copies the tag, as the variable goes on changing.
    int32_t tag = 1;
    for (QRadioButton* r : {RadioMEFConserver, RadioMEFIgnorer, RadioMEFCorriger}) {
        r->setGeometry(10, 90 + (tag - 1) * 26, LargeurPage - 20, 22);
        r->setProperty("Tag", tag);
        connect(r, &QRadioButton::clicked, this, [this, tag] { RadioButtonCtrlMEFExportClick(tag); });
        ++tag;
    }
    AjouterPage(6, "FicSTSWEBAssistantEtapeMEF", p, 2 | 4, &EntrerControleMEF, &ControlerMEF);

    // 8, 9. Groups.
    p = CreerPage("PA_CtrlGroupe", "FicSTSWEBAssistantTitreGroupes");
    Libelle(p, 40, 60, T("FicSTSWEBAssistantGroupesExplication"));
    LabelCtrlGroupe04 = Libelle(p, 105, 20);
    JaugeCtrlGroupe = Jauge(p, 127);
    PanelCtrlGroupeResultat = Panneau(p, 155, 120);
    LabelCtrlGroupe05 = Libelle(PanelCtrlGroupeResultat, 0, 20);
    Bouton(PanelCtrlGroupeResultat, "FicSTSWEBAssistantAfficherGroupesModifies", 10, 28, 260)->OnClick =
        [this](QObject*) { BtnCtrlGroupeShowClick(); };
    AjouterPage(7, "FicSTSWEBAssistantEtapeGroupes", p, 2 | 4, &EntrerControleGroupes, &ControlerGroupes);

    p = CreerPage("PA_CorrectionGroupe", "FicSTSWEBAssistantTitreNomsGroupes");
    ListeCorrectionGroupe = new QTableWidget(p);
    ListeCorrectionGroupe->setGeometry(10, 40, 390, 230);
    ListeCorrectionGroupe->verticalHeader()->hide();
    ListeCorrectionGroupe->horizontalHeader()->hide();
    ListeCorrectionGroupe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Libelle(p, 280, 20, T("FicSTSWEBAssistantDonnerNomModifie"));
    RadioCorrectionGroupeOui = new QRadioButton(TexteTraduit("FicSTSWEBAssistantOui"), p);
    RadioCorrectionGroupeOui->setGeometry(10, 304, 80, 22);
    RadioCorrectionGroupeNon = new QRadioButton(TexteTraduit("FicSTSWEBAssistantNon"), p);
    RadioCorrectionGroupeNon->setGeometry(100, 304, 80, 22);
    connect(RadioCorrectionGroupeOui, &QRadioButton::clicked, this, [this] { RadioCorrectionGroupeClick(); });
    connect(RadioCorrectionGroupeNon, &QRadioButton::clicked, this, [this] { RadioCorrectionGroupeClick(); });
    // Shares step 7 with the check before it and has no line in the list. Bit 8 makes the normal
    // run pass over it, so BtnCtrlGroupeShowClick is the way in.
    AjouterPage(7, nullptr, p, 8, &EntrerCorrectionGroupes, nullptr);

    // 10. Contracts (private establishments only).
    p = CreerPage("PA_CtrlContratGroupe", FPrive ? "FicSTSWEBAssistantTitreContrats" : nullptr);
    LabelCtrlContrat03 = Libelle(p, 40, 20);
    JaugeCtrlContrat = Jauge(p, 62);
    PanelCtrlContratResultat = Panneau(p, 90, 260);
    PanelCtrlContratResultat01 = Libelle(PanelCtrlContratResultat, 0, 20);
    Libelle(PanelCtrlContratResultat, 25, 150, T("FicSTSWEBAssistantContratsExplication"));
    // When the establishment is not private the page is still added, with step -2 and no
    // functions: Avancer jumps over it and its line in the list stays hidden.
    AjouterPage(FPrive ? 8 : -2, "FicSTSWEBAssistantEtapeContrats", p, 2 | 4,
                FPrive ? &EntrerControleContrats : nullptr, FPrive ? &ControlerContrats : nullptr);

    // 11, 12. The file.
    const int32_t etapeFichier = FPrive ? 9 : 8;
    p = CreerPage("PA_ChoixFichier", "FicSTSWEBAssistantTitreChoixFichier");
    Libelle(p, 40, 40, T("FicSTSWEBAssistantChoixFichierExplication"));
    EditChoixFichierFilePath = new QLineEdit(p);
    EditChoixFichierFilePath->setReadOnly(true);
    EditChoixFichierFilePath->setGeometry(10, 90, LargeurPage - 130, 22);
    Bouton(p, "FicSTSWEBAssistantParcourir", LargeurPage - 110, 89, 100)->OnClick =
        [this](QObject*) { BtnChoixFichierParcourirClick(); };
    AjouterPage(etapeFichier, "FicSTSWEBAssistantEtapeChoixFichier", p, 1, &EntrerChoixFichier, nullptr);

    p = CreerPage("PA_EcritureFichier", "FicSTSWEBAssistantTitreEcriture");
    LabelEcritureFichier01 = Libelle(p, 40, 20);
    PanelEcritureResultat = Panneau(p, 70, 280);
    Libelle(PanelEcritureResultat, 0, 20, T("FicSTSWEBAssistantFichierEcrit"));
    EditEcritureFichier = new QLineEdit(PanelEcritureResultat);
    EditEcritureFichier->setReadOnly(true);
    EditEcritureFichier->setGeometry(10, 22, LargeurPage - 20, 22);
    MemoResultatInfos = new QPlainTextEdit(PanelEcritureResultat);
    MemoResultatInfos->setReadOnly(true);
    MemoResultatInfos->setGeometry(10, 54, LargeurPage - 20, 200);
    MemoResultatInfos->hide();
    // Bit 2 is left out, so a successful export does not advance and the result stays on screen.
    AjouterPage(etapeFichier + 1, "FicSTSWEBAssistantEtapeEcriture", p, 1 | 4, &EntrerEcriture, &EcrireFichier);

    EtapeAssistant->SetNiveau(0);
}

TFicheSTSWEBAssistantExport::~TFicheSTSWEBAssistantExport() = default;

void TFicheSTSWEBAssistantExport::Preparation()
{
    // The first page, unless a page was already reached.
    if (PageCourante < 0)
        Avancer(1);
}

// The object name is the page's identity for PageNommee and for the jump to the group names. The
// title label is named too, because AjouterPage looks it up to put in the step number.
QWidget* TFicheSTSWEBAssistantExport::CreerPage(const char* nom, const char* titre)
{
    auto* page = new QWidget(PageEtapes);
    page->setObjectName(QString::fromLatin1(nom));
    page->setGeometry(0, 0, LargeurPage, HauteurPage);
    if (titre != nullptr) {
        auto* l = Libelle(page, 8, 22, T(titre));
        l->setObjectName(QStringLiteral("Titre"));
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    return page;
}

// Records how a page behaves and adds its line to the list of steps. The page must already hold
// its title, whose text is a format that receives the step number here. A null libelle gives the
// page no line.
void TFicheSTSWEBAssistantExport::AjouterPage(int32_t etape, const char* libelle, QWidget* page, uint8_t comportement,
                                              void (*entree)(TFicheSTSWEBAssistantExport&),
                                              bool (*verification)(TFicheSTSWEBAssistantExport&))
{
    auto d = std::make_unique<TDefinitionComportementPage>();
    d->Etape = etape;
    d->Page = page;
    d->Comportement = comportement;
    d->SurEntree = entree;
    d->Verification = verification;
    // Every title holds the step's number.
    if (auto* titre = page->findChild<QLabel*>(QStringLiteral("Titre")))
        titre->setText(Q(Format(titre->text().toStdString(), {etape})));
    if (libelle != nullptr) {
        auto* l = new QLabel(PanelListeEtape);
        d->LibelleEtape = l;
        // A hidden step takes no room: FYEtape is left as it is, so the next visible line follows
        // without a hole.
        if (etape == -2) {
            l->setProperty("Tag", etape);
            l->hide();
        } else {
            l->setText(Q(Format("%d. %s", {etape, T(libelle)})));
            l->setProperty("Tag", etape);
            l->setWordWrap(true);
            l->setGeometry(10, FYEtape, LargeurEtapes - 30, 32);
            FYEtape += 32 + 4;
        }
    }
    Pages.push_back(std::move(d));
}

std::string TFicheSTSWEBAssistantExport::NomPageCourante() const
{
    if (PageCourante < 0 || PageCourante >= int32_t(Pages.size()))
        return {};
    return Pages[size_t(PageCourante)]->Page->objectName().toStdString();
}

// Null when no page has that name.
TDefinitionComportementPage* TFicheSTSWEBAssistantExport::PageNommee(const std::string& nom) const
{
    for (const auto& p : Pages)
        if (p->Page->objectName().toStdString() == nom)
            return p.get();
    return nullptr;
}

// Works from the right edge, 760 with the present sizes, and from 4 pixels below the page. It is
// called again after captions or visibility change.
void TFicheSTSWEBAssistantExport::DisposerBoutons()
{
    DisposerBoutonsAssistant({BtnSuivant, BtnFermer, BtnRetour}, LargeurEtapes + LargeurPage - 10, HauteurPage + 4,
                             HauteurBoutons);
}

// An empty caption hides the button. It is enabled again on each call because the third MEF choice
// may have disabled it on an earlier page.
void TFicheSTSWEBAssistantExport::FixerSuivant(const std::string& libelle, std::function<void()> action)
{
    BtnSuivant->SetCaption(Q(libelle));
    BtnSuivant->setVisible(!libelle.empty());
    BtnSuivant->setEnabled(true);
    FActionSuivant = std::move(action);
    DisposerBoutons();
}

// Common start of the gauge checks: the buttons go away, so the user cannot leave or advance while
// the check runs, and the last result is hidden.
void TFicheSTSWEBAssistantExport::EntrerControle(QLabel* etat, QProgressBar* jauge, QWidget* panneau)
{
    MasquerBoutons();
    etat->setText(Q(T("FicSTSWEBAssistantControleEnCours")));
    jauge->setValue(0);
    panneau->hide();
}

// Common end of the checks that block the export. With no fault it touches nothing and returns
// true, so Avancer moves on. Otherwise it shows the result and offers two ways out, interrupting
// or extracting the faulty records; neither leads to the next page.
bool TFicheSTSWEBAssistantExport::PoursuivreSansFautes(QProgressBar* jauge, QLabel* resultat, const char* cleResultat,
                                                       size_t nombre, QLabel* etat, QWidget* panneau,
                                                       const char* cleExtraction, std::function<void()> extraire)
{
    if (nombre == 0)
        return true;
    // Skipped records can leave the gauge short of its end, so it is filled by hand.
    jauge->setValue(100);
    resultat->setText(Q(TraduireCleFormat(cleResultat, {int32_t(nombre)})));
    etat->setText(Q(T("FicSTSWEBAssistantControleTermine")));
    panneau->show();
    FixerFermer(Interrompre());
    FixerSuivant(T(cleExtraction), std::move(extraire));
    return false;
}

// An empty action is meaningful: BtnFermerClick then closes the wizard with result 2.
void TFicheSTSWEBAssistantExport::FixerFermer(const std::string& libelle, std::function<void()> action)
{
    BtnFermer->SetCaption(Q(libelle));
    BtnFermer->show();
    FActionFermer = std::move(action);
    DisposerBoutons();
}

void TFicheSTSWEBAssistantExport::MasquerBoutons()
{
    BtnRetour->hide();
    BtnFermer->hide();
    BtnSuivant->hide();
    DisposerBoutons();
}

void TFicheSTSWEBAssistantExport::Respirer() { TraiterMessagesAttente(); }

// Walks the courses in index 1 and hands each diagnosis to the caller. CoursRetenus is emptied
// first because the course check and the MEF check share it, and ExtraireCours must see the list
// of the check that stopped.
void TFicheSTSWEBAssistantExport::ExaminerCours(QProgressBar* jauge, uint16_t masque,
                                                const std::function<void(uint32_t, uint16_t)>& examiner)
{
    CoursRetenus.clear();
    Respirer();
    const bool plusieurs = EstMultiEtablissement();
    PourChaqueArticle(TableCours, 1, [&](uint32_t cours, uint32_t k, uint32_t n) {
        // Courses with a non-zero status are not examined, yet they count in the rank, so the
        // gauge jumps over them.
        if (StatutCoursDe(cours) != 0)
            return;
        FixerJauge(jauge, k, n);
        // DiagnosticCoursSTS receives no course number: it has to be called here, while the walk
        // keeps the course current.
        examiner(cours, DiagnosticCoursSTS(plusieurs, masque, true));
    });
}

void TFicheSTSWEBAssistantExport::BtnSuivantClick()
{
    if (FActionSuivant) {
        // The action may replace itself.
        const std::function<void()> action = FActionSuivant;
        action();
    }
}

void TFicheSTSWEBAssistantExport::BtnFermerClick()
{
    if (FActionFermer) {
        // Copied for the same reason as in BtnSuivantClick.
        const std::function<void()> action = FActionFermer;
        action();
        return;
    }
    done(2);
}

// Moves to another page and applies its behaviour bits: 1 or 4 shows it before its check, 2 goes
// on when the check succeeds, 8 passes over it. The calls nest: if no check finds a fault, one
// click on the welcome page runs them all and stops at the choice of the file.
void TFicheSTSWEBAssistantExport::Avancer(int32_t delta)
{
    if (PageCourante >= 0 && PageCourante < int32_t(Pages.size()))
        Pages[size_t(PageCourante)]->Page->setParent(PageEtapes);
    PageCourante += delta;
    // Going past the end stays on the last page.
    if (PageCourante >= int32_t(Pages.size())) {
        PageCourante = int32_t(Pages.size()) - 1;
        return;
    }
    TDefinitionComportementPage& page = *Pages[size_t(PageCourante)];
    // Always one step forward, whatever delta was, since a hidden step has nothing to show.
    if (page.Etape == -2) {
        Avancer(1);
        return;
    }
    bool affichee = false;
    if ((page.Comportement & (1 | 4)) != 0) {
        Afficher(page);
        affichee = true;
    }
    if (page.Verification != nullptr && (page.Comportement & 8) == 0) {
        const bool reussi = page.Verification(*this);
        if (reussi && (page.Comportement & 2) != 0) {
            Avancer(1);
            return;
        }
        // A page with bit 2 alone has not been seen yet; its failed check is what brings it up.
        if (!affichee)
            Afficher(page);
        return;
    }
    if ((page.Comportement & 8) != 0)
        Avancer(1);
}

// Puts the page on the visible panel, then runs its entry function, so a check that follows finds
// its widgets already reset.
void TFicheSTSWEBAssistantExport::Afficher(TDefinitionComportementPage& page)
{
    // The welcome page has no step of its own, so the highlighted step is left as it was. The
    // lower bound protects the conversion to an unsigned number.
    if (page.Etape != -1)
        EtapeAssistant->SetNiveau(uint16_t(std::max(0, page.Etape)));
    page.Page->setParent(VokPanelParenTTabSheet);
    page.Page->move(0, 0);
    // In Qt, setParent hides the widget, so it has to be shown again after the move.
    page.Page->show();
    if (page.SurEntree != nullptr)
        page.SurEntree(*this);
}

// ---- 1. Year and number -------------------------------------------------------------------------------------

bool TFicheSTSWEBAssistantExport::VerifierAnneeEtNumero(TFicheSTSWEBAssistantExport& f)
{
    // Without an establishment record, the STS year is 0 and both numbers are empty.
    const TEtablissement* e = EtablissementLu(f.Etablissement);
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(InfosBase().DateDebutAnnee, annee, mois, jour);
    const int32_t anneeSTS = e != nullptr ? e->AnneeScolaireSTS : 0;
    const std::string numero = NumeroRNE(e);
    const std::string numeroSTS = NumeroRNESTS(e);
    std::string message;
    if (TImportExport::VerifierAnneeEtUAJ(annee, anneeSTS, numero, numeroSTS, message))
        return true;
    f.MasquerBoutons();
    f.FixerFermer(Interrompre());
    f.LabeCtrlAnneeVOK->setText(Q(TraduireCleFormat("FicSTSWEBAssistantAnneeVOK", {int32_t(annee)})));
    f.LabeCtrlAnneeSTS->setText(Q(TraduireCleFormat("FicSTSWEBAssistantAnneeSTS", {anneeSTS})));
    // An STS year of 0 means none is known, which is not a mismatch: 2023 against 0 leaves the
    // label plain and the button disabled, 2023 against 2022 turns it red and enables the button.
    const bool anneeFausse = anneeSTS != 0 && anneeSTS != int32_t(annee);
    Rouge(f.LabeCtrlAnneeVOK, anneeFausse);
    f.BtnChangerAnneeScolaire->setEnabled(anneeFausse);
    f.LabeCtrlAnneeSTS->setVisible(anneeSTS != 0);
    f.LabeCtrlRNEVOK->setText(Q(TraduireCleFormat("FicSTSWEBAssistantNumeroVOK", {numero})));
    f.LabeCtrlRNESTS->setText(Q(TraduireCleFormat("FicSTSWEBAssistantNumeroSTS", {numeroSTS})));
    // The base's number needs exactly 8 characters and, when an STS number is known, must equal it
    // regardless of case: 1234567A matches 1234567a.
    const bool numeroJuste =
        numero.size() == 8 && (numeroSTS.empty() || MajusculesLocales(numero) == MajusculesLocales(numeroSTS));
    Rouge(f.LabeCtrlRNEVOK, !numeroJuste);
    f.BtnChangerRNE->setEnabled(!numeroJuste);
    // The STS line is hidden only when no STS number is known and the base's own number has the
    // wrong length.
    f.LabeCtrlRNESTS->setVisible(numeroJuste || numero.size() == 8 || !numeroSTS.empty());
    return false;
}

void TFicheSTSWEBAssistantExport::BtnChangerAnneeScolaireClick()
{
    // Ends the modal loop before the parameters open. The form object still exists, held by
    // ExecuterAssistantExportSTS, which reads Relancer afterwards.
    done(2);
    // Without the hook Relancer is not set, so the wizard just closes instead of coming back with
    // nothing changed.
    if (const auto& ouvrir = CrochetsDesParametres().OuvrirParametres) {
        ouvrir(false, "ETAB", "ANNEESCO");
        Relancer = true;
    }
}

void TFicheSTSWEBAssistantExport::BtnChangerRNEClick()
{
    // Same sequence as for the year, aimed at the establishment's number.
    done(2);
    if (const auto& ouvrir = CrochetsDesParametres().OuvrirParametres) {
        ouvrir(false, "ETAB", "IDENT");
        Relancer = true;
    }
}

// ---- 2. Welcome ---------------------------------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::EntrerAccueil(TFicheSTSWEBAssistantExport& f)
{
    f.BtnRetour->hide();
    f.FixerFermer(T("FicSTSWEBAssistantFermer"));
    // The button's action holds a reference to the form; the form also owns the stored action, so
    // the reference cannot outlive it.
    f.FixerSuivant(T("FicSTSWEBAssistantSuivant"), [&f] { f.Avancer(1); });
}

// ---- 3. Courses ---------------------------------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::EntrerControleCours(TFicheSTSWEBAssistantExport& f)
{
    f.EntrerControle(f.LabelCtrlCoursJauge, f.JaugeCtrlCours, f.PanelCtrlCoursResultat);
}

bool TFicheSTSWEBAssistantExport::ControlerCours(TFicheSTSWEBAssistantExport& f)
{
    // Comes before the first walk through the courses; the later checks use the driver in the
    // state this leaves.
    f.Echange.PreparerBaseExport();
    f.ExaminerCours(f.JaugeCtrlCours, MasqueControleCours, [&f](uint32_t cours, uint16_t d) {
        // Bit 1 sets the course aside altogether: it is neither retained nor reported, whatever
        // the other bits say.
        if ((d & (1u << 1)) != 0)
            return;
        // Bits 2, 3 and 5 block the export. Bit 4 alone does not: a diagnosis of 16 signals
        // anomaly 4 without retaining the course, and the last page tells it. With 48, bits 4 and
        // 5, the course is retained and only anomaly 1 is signalled.
        if ((d & ((1u << 2) | (1u << 3) | (1u << 5))) != 0)
            f.CoursRetenus.push_back(cours);
        if ((d & (1u << 5)) != 0)
            f.Echange.SignalerAnomalie(1);
        else if ((d & (1u << 4)) != 0)
            f.Echange.SignalerAnomalie(4);
    });
    return f.PoursuivreSansFautes(f.JaugeCtrlCours, f.LabelCtrlCoursResultat, "FicSTSWEBAssistantCoursNonTransferables",
                                  f.CoursRetenus.size(), f.LabelCtrlCoursJauge, f.PanelCtrlCoursResultat,
                                  "FicSTSWEBAssistantExtraireCours", [&f] { f.ExtraireCours(); });
}

// ---- 4. Dates -----------------------------------------------------------------------------------------------

bool TFicheSTSWEBAssistantExport::ControlerDates(TFicheSTSWEBAssistantExport& f)
{
    const bool valide = f.Echange.VerifierDonneesSTS();
    const TEtablissement* e = EtablissementLu(f.Etablissement);
    const double date = e != nullptr ? e->DateFichiersGEP : 0;
    const double aujourdhui = f.Aujourdhui ? f.Aujourdhui() : Today();
    // Comparing the formatted days leaves out the time: 45000.4 and 45000.7 fall on the same day
    // and pass. A date of 0 means no import was made.
    if (valide && date > 0 && FormatDateTime("ddddd", date) == FormatDateTime("ddddd", aujourdhui))
        return true;
    f.BtnRetour->hide();
    f.LabelCtrlDate02->setText(Q(date > 0 ? FormatDateTime("dd mmmm yyyy", date) : std::string()));
    f.FixerFermer(Interrompre());
    f.LabelCtrlDate05->setText(Q(Interrompre()));
    f.LabelCtrlDate15->setVisible(!valide);
    // Old but valid data may still be used, so the next button is offered. Invalid data gives an
    // empty caption, which hides it and leaves interruption as the only way out.
    f.FixerSuivant(valide ? T("FicSTSWEBAssistantSuivant") : std::string(), [&f] { f.Avancer(1); });
    return false;
}

// ---- 5. Conformity ------------------------------------------------------------------------------------------

template <class F>
void TFicheSTSWEBAssistantExport::PourChaqueProfesseurAControler(QProgressBar* jauge, F&& f)
{
    // The total leaves out two fixed records, to go with the two kinds of teacher skipped below:
    // without a name, and not designated.
    const uint32_t n = SansFixes(NombreArticles(TableProfesseur), 2);
    uint32_t k = 0;
    PourChaqueArticle(TableProfesseur, 1, [&](uint32_t professeur, uint32_t, uint32_t) {
        if (NomProfesseurCourantVide() || EstProfesseurNonDesigneCourant())
            return;
        // k counts the teachers actually checked, not their rank in the index, to match the
        // reduced total.
        FixerJauge(jauge, ++k, n);
        f(professeur);
    });
}

void TFicheSTSWEBAssistantExport::EntrerControleConformite(TFicheSTSWEBAssistantExport& f)
{
    f.MasquerBoutons();
    f.LabelCtrlConformite->setText(Q(T("FicSTSWEBAssistantControleEnCours")));
    for (QProgressBar* j : {f.JaugeMatiere, f.JaugeProf, f.JaugeClasse})
        j->setValue(0);
    // The maxima leave out the same numbers of fixed records as the gauge totals of the check, so
    // both speak of the same records.
    f.LabelCtrlConformiteMatiereMax->setText(Q(std::to_string(SansFixes(NombreArticles(TableMatiere), 1))));
    f.LabelCtrlConformiteProfMax->setText(Q(std::to_string(SansFixes(NombreArticles(TableProfesseur), 2))));
    f.LabelCtrlConformiteClasseMax->setText(Q(std::to_string(SansFixes(NombreArticles(TableClasse), 1))));
    for (QLabel* l :
         {f.LabelCtrlConformiteMatiereNombre, f.LabelCtrlConformiteProfNombre, f.LabelCtrlConformiteClasseNombre})
        l->clear();
    f.PanelCtrlConformiteResultat->hide();
    // The check follows without a return to the event loop, so the page is painted at once.
    f.repaint();
}

// Looks for a correspondent of each named subject, teacher and class. The three tables are gone
// through before the verdict, so the user can extract all the faulty records in one go instead of
// meeting them table by table.
bool TFicheSTSWEBAssistantExport::ControlerConformite(TFicheSTSWEBAssistantExport& f)
{
    // A record without a correspondent is kept, the count of those kept shown.
    const auto retenir = [&f](bool (TImportExport::*avecCorrespondant)(uint32_t) const, uint32_t n,
                              std::vector<uint32_t>& retenus, QLabel* nombre) {
        if (!(f.Echange.*avecCorrespondant)(n)) {
            retenus.push_back(n);
            nombre->setText(Q(std::to_string(retenus.size())));
        }
    };
    // The named records of a table in its index 1, the gauge following.
    const auto controler = [&](const cadre::Table& table, bool (*sansNom)(), QProgressBar* jauge,
                               bool (TImportExport::*avecCorrespondant)(uint32_t) const, std::vector<uint32_t>& retenus,
                               QLabel* nombre) {
        // The list is emptied so that a repeated check does not add the same records twice.
        retenus.clear();
        const uint32_t total = SansFixes(NombreArticles(table), 1);
        uint32_t k = 0;
        PourChaqueArticle(table, 1, [&](uint32_t n, uint32_t, uint32_t) {
            // The test takes no number: it looks at the record the walk has just made current.
            if (sansNom())
                return;
            FixerJauge(jauge, ++k, total);
            retenir(avecCorrespondant, n, retenus, nombre);
        });
    };
    controler(TableMatiere, MatiereCouranteSansNom, f.JaugeMatiere, &TImportExport::MatiereAvecCorrespondant, f.MatieresRetenues,
              f.LabelCtrlConformiteMatiereNombre);
    // Teachers do not go through the common lambda, as they have a second kind of record to skip;
    // the AHE check uses the same walk.
    f.ProfesseursRetenus.clear();
    f.PourChaqueProfesseurAControler(f.JaugeProf, [&](uint32_t professeur) {
        retenir(&TImportExport::ProfesseurAvecCorrespondant, professeur, f.ProfesseursRetenus,
                f.LabelCtrlConformiteProfNombre);
    });
    controler(TableClasse, NomClasseCouranteVide, f.JaugeClasse, &TImportExport::ClasseAvecCorrespondant, f.ClassesRetenues,
              f.LabelCtrlConformiteClasseNombre);
    if (f.MatieresRetenues.empty() && f.ProfesseursRetenus.empty() && f.ClassesRetenues.empty())
        return true;
    for (QProgressBar* j : {f.JaugeMatiere, f.JaugeProf, f.JaugeClasse})
        j->setValue(100);
    f.LabelCtrlConformite->setText(Q(T("FicSTSWEBAssistantControleTermine")));
    f.PanelCtrlConformiteResultat->show();
    f.FixerFermer(Interrompre());
    // The lambda reads the three lists when the button is clicked, so they must stay filled until
    // then.
    f.FixerSuivant(T("FicSTSWEBAssistantExtraireDonnees"), [&f] { f.ExtraireDonnees(); });
    return false;
}

// ---- 6. AHE -------------------------------------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::EntrerControleAHE(TFicheSTSWEBAssistantExport& f)
{
    f.EntrerControle(f.LabelCtrlAREJauge, f.JaugeCtrlARE, f.PanelCtrlAREResultat);
}

// Judges one teacher by his AHE relations and signals anomaly 5 when one is bad. A teacher without
// relations is conforming. The AHE table's position is put back on return.
bool TFicheSTSWEBAssistantExport::ProfesseurAHEConforme(uint32_t professeur)
{
    bool conforme = true;
    void* ahe = cadre::Handle(TableAHE);
    // Held by pointer because the guard is wanted only when the table has a handle; it then lasts
    // until the end of the method.
    std::unique_ptr<XiPositionGuard> garde;
    if (ahe != nullptr)
        garde = std::make_unique<XiPositionGuard>(ahe);
    PourChaqueAHEDeProfesseur(professeur, [&] {
        const TRelationProfAHE* r = RelationProfAHECourante();
        // Relations without a real duration are ignored, 1e-9 being the tolerance for a zero
        // stored as a floating number. The same goes for a relation whose AHE cannot be read.
        if (r == nullptr || r->DureeAHE <= 1e-9 || ahe == nullptr || !XiLireArticle(ahe, r->AHE))
            return false;
        const TAHE* a = AHECourant();
        // An AHE of the academy kind passes as it is. Any other must come from GEP and have a
        // code: one from GEP with an empty code fails, and so does one with a code that does not
        // come from GEP.
        const bool bon = a != nullptr && (a->Genre == GenreAHEPrevision::Academie ||
                                          (a->DepuisGEP != 0 && !CodeAHECourant().empty()));
        if (!bon) {
            conforme = false;
            Echange.SignalerAnomalie(5);
        }
        // True is returned at a bad relation, when the verdict is settled, and false for the
        // others.
        return !bon;
    });
    return conforme;
}

bool TFicheSTSWEBAssistantExport::ControlerAHE(TFicheSTSWEBAssistantExport& f)
{
    // Reuses the conformity check's list of teachers. This page is reached only when that check
    // retained nothing, so the subject and class lists are empty and the extraction selects
    // teachers alone.
    f.ProfesseursRetenus.clear();
    f.PourChaqueProfesseurAControler(f.JaugeCtrlARE, [&](uint32_t professeur) {
        if (!f.ProfesseurAHEConforme(professeur)) {
            f.ProfesseursRetenus.push_back(professeur);
            f.LabelCtrlAREResultat->setText(Q(std::to_string(f.ProfesseursRetenus.size())));
        }
    });
    if (f.PoursuivreSansFautes(f.JaugeCtrlARE, f.LabelCtrlAREResultat, "FicSTSWEBAssistantAHENonConformes",
                               f.ProfesseursRetenus.size(), f.LabelCtrlAREJauge, f.PanelCtrlAREResultat,
                               "FicSTSWEBAssistantExtraireProfesseurs", [&f] { f.ExtraireDonnees(); }))
        return true;
    // Makes ExtraireDonnees open the VOK workgroup instead of its default GEP. Setting it after
    // the button's action is enough, as the action reads it at the click.
    f.GroupeDeTravailExtraction = "VOK";
    return false;
}

// ---- 7. MEF -------------------------------------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::EntrerControleMEF(TFicheSTSWEBAssistantExport& f)
{
    // The radio button is then set from the driver's present choice. In Qt, setChecked does not
    // emit clicked, so this does not run the handler that writes the choice.
    f.EntrerControle(f.LabelCtrlMEFJauge, f.JaugeCtrlMEF, f.PanelCtrlMEFResultat);
    (f.Echange.ExclureNonConformes ? f.RadioMEFIgnorer : f.RadioMEFConserver)->setChecked(true);
}

// Does not end with PoursuivreSansFautes because these courses do not block the export: the next
// button really advances, and the extraction goes to the close button instead.
bool TFicheSTSWEBAssistantExport::ControlerMEF(TFicheSTSWEBAssistantExport& f)
{
    f.ExaminerCours(f.JaugeCtrlMEF, MasqueControleMEF, [&f](uint32_t cours, uint16_t d) {
        if ((d & (1u << 6)) != 0) {
            f.CoursRetenus.push_back(cours);
            f.Echange.SignalerAnomalie(0);
        }
    });
    if (f.CoursRetenus.empty())
        return true;
    f.JaugeCtrlMEF->setValue(100);
    f.LabelCtrlMEFResultat->setText(
        Q(TraduireCleFormat("FicSTSWEBAssistantCoursNonConformesMEF", {int32_t(f.CoursRetenus.size())})));
    f.LabelCtrlMEFJauge->setText(Q(T("FicSTSWEBAssistantControleTermine")));
    f.PanelCtrlMEFResultat->show();
    f.FixerFermer(T("FicSTSWEBAssistantExtraireCoursMEF"), [&f] { f.ExtraireCours(); });
    f.FixerSuivant(T("FicSTSWEBAssistantSuivant"), [&f] { f.Avancer(1); });
    return false;
}

// Choices 1 and 2 are written to the driver at once. Choice 3, correcting, disables the next
// button so that extraction is the way out; it leaves the driver's setting alone, and going back
// to 1 or 2 enables the button again.
void TFicheSTSWEBAssistantExport::RadioButtonCtrlMEFExportClick(int32_t tag)
{
    switch (tag) {
    case 1:
        BtnSuivant->setEnabled(true);
        Echange.ExclureNonConformes = false;
        break;
    case 2:
        BtnSuivant->setEnabled(true);
        Echange.ExclureNonConformes = true;
        break;
    case 3: BtnSuivant->setEnabled(false); break;
    default: break;
    }
}

// ---- 8, 9. Groups -------------------------------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::EntrerControleGroupes(TFicheSTSWEBAssistantExport& f)
{
    f.EntrerControle(f.LabelCtrlGroupe04, f.JaugeCtrlGroupe, f.PanelCtrlGroupeResultat);
    f.FixerFermer(Interrompre());
    // FixerFermer shows the button as it sets the caption, so it has to be hidden again while the
    // check runs.
    f.BtnFermer->hide();
    f.DisposerBoutons();
}

bool TFicheSTSWEBAssistantExport::ControlerGroupes(TFicheSTSWEBAssistantExport& f)
{
    f.repaint();
    int32_t modifies = 0;
    PourChaqueArticle(groupes::TableGroupe, 1, [&](uint32_t groupe, uint32_t k, uint32_t n) {
        FixerJauge(f.JaugeCtrlGroupe, k, n);
        std::string code;
        const bool nom = f.Echange.CalculerCodeGroupe(groupe, code);
        // A group counts as modified when CalculerCodeGroupe returns false or when it has 100
        // pupils or more: 99 passes, 100 does not. Each group counts once even if both hold.
        if (!nom || EffectifRessourceCourante(GenreRessource::Groupe) >= 100)
            ++modifies;
    });
    if (modifies == 0)
        return true;
    f.BtnRetour->hide();
    f.LabelCtrlGroupe04->setText(Q(T("FicSTSWEBAssistantControleTermine")));
    f.LabelCtrlGroupe05->setText(Q(TraduireCleFormat("FicSTSWEBAssistantGroupesModifies", {modifies})));
    f.FixerFermer(T("FicSTSWEBAssistantFermer"));
    f.FixerSuivant(T("FicSTSWEBAssistantSuivant"), [&f] { f.Avancer(1); });
    f.PanelCtrlGroupeResultat->show();
    return false;
}

// Goes to the page of group names by its object name, without Avancer, which would pass over it
// because of bit 8. The page left is first put back under the hidden parent.
void TFicheSTSWEBAssistantExport::BtnCtrlGroupeShowClick()
{
    if (PageCourante >= 0)
        Pages[size_t(PageCourante)]->Page->setParent(PageEtapes);
    for (size_t i = 0; i < Pages.size(); ++i)
        if (Pages[i]->Page->objectName() == QStringLiteral("PA_CorrectionGroupe")) {
            // Setting the index here lets the next button of that page continue with whatever
            // follows it.
            PageCourante = int32_t(i);
            Afficher(*Pages[i]);
            return;
        }
}

// Fills a table that sets each changed group's name and size against what is sent. It reads the
// codes held by the driver, so the group check has to come before it.
void TFicheSTSWEBAssistantExport::EntrerCorrectionGroupes(TFicheSTSWEBAssistantExport& f)
{
    f.BtnRetour->hide();
    f.FixerFermer(T("FicSTSWEBAssistantFermer"));
    f.FixerSuivant(T("FicSTSWEBAssistantSuivant"), [&f] { f.Avancer(1); });
    const bool renommer = f.Echange.ModifierNoms;
    f.RadioCorrectionGroupeOui->setChecked(renommer);
    f.RadioCorrectionGroupeNon->setChecked(!renommer);

    f.LignesGroupes.clear();
    void* tableGroupes = cadre::Handle(groupes::TableGroupe);
    if (tableGroupes != nullptr) {
        XiPositionGuard garde(tableGroupes);
        for (const auto& [groupe, code] : f.Echange.CodesGroupes) {
            if (!XiLireArticle(tableGroupes, groupe))
                continue;
            const uint32_t n = EffectifRessourceCourante(GenreRessource::Groupe);
            const std::string nom = groupes::NomGroupeCourant();
            // Counts as renamed only when the group has no GEP name of its own and the code
            // differs by more than case.
            const bool renomme =
                groupes::NomGroupeGEPGroupeCourant().empty() && MajusculesLocales(nom) != MajusculesLocales(code);
            // Four texts per group in one flat list, the sent size being capped: a group of 120
            // gives its name, "120", its code and "99".
            if (n >= 100 || renomme)
                f.LignesGroupes.insert(f.LignesGroupes.end(),
                                       {nom, std::to_string(n), code, std::to_string(n < 100 ? n : 99)});
        }
    }
    QTableWidget* liste = f.ListeCorrectionGroupe;
    liste->clear();
    liste->setColumnCount(4);
    // Two rows of headings, then one per group: 8 texts make 4 rows.
    liste->setRowCount(2 + int(f.LignesGroupes.size() / 4));
    const int largeurs[] = {155, 30, 155, 30};
    for (int c = 0; c < 4; ++c)
        liste->setColumnWidth(c, largeurs[c]);
    // setItem hands the new item to the table, which deletes it later.
    auto titre = [liste](int ligne, int colonne, const std::string& texte) {
        auto* item = new QTableWidgetItem(Q(texte));
        item->setTextAlignment(Qt::AlignCenter);
        liste->setItem(ligne, colonne, item);
    };
    liste->clearSpans();
    // The first row has two titles, each over a name column and a size column.
    liste->setSpan(0, 0, 1, 2);
    liste->setSpan(0, 2, 1, 2);
    titre(0, 0, T("FicEtGepNomsGroupesDeVok"));
    titre(0, 2, T("FicEtGepNomsRenvoyesDans") + " STSWEB");
    for (int c = 0; c < 4; ++c)
        titre(1, c, c % 2 == 0 ? "Nom" : "Eff.");
    for (size_t i = 0; i < f.LignesGroupes.size(); ++i) {
        auto* item = new QTableWidgetItem(Q(f.LignesGroupes[i]));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Position in the flat list to cell: text 5 goes to row 3, column 1, the size of the
        // second group.
        liste->setItem(2 + int(i / 4), int(i % 4), item);
    }
    // The four columns, the frame on both sides and 2 pixels to spare.
    liste->setFixedWidth(155 + 30 + 155 + 30 + liste->frameWidth() * 2 + 2);
}

// Both buttons lead here, and reading one is enough since they exclude each other. The driver gets
// the choice at once; nothing is confirmed later.
void TFicheSTSWEBAssistantExport::RadioCorrectionGroupeClick()
{
    Echange.ModifierNoms = RadioCorrectionGroupeOui->isChecked();
}

// ---- 10. Contracts ------------------------------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::EntrerControleContrats(TFicheSTSWEBAssistantExport& f)
{
    f.EntrerControle(f.LabelCtrlContrat03, f.JaugeCtrlContrat, f.PanelCtrlContratResultat);
}

bool TFicheSTSWEBAssistantExport::ControlerContrats(TFicheSTSWEBAssistantExport& f)
{
    f.GroupesRetenus.clear();
    f.Respirer();
    PourChaqueArticle(groupes::TableGroupe, 1, [&](uint32_t groupe, uint32_t k, uint32_t n) {
        // Groups without a name are neither checked nor shown on the gauge, though they keep their
        // rank in it.
        if (groupes::NomGroupeCourantVide())
            return;
        FixerJauge(f.JaugeCtrlContrat, k, n);
        if (f.Echange.GroupeAvecContratsDifferents(groupe))
            f.GroupesRetenus.push_back(groupe);
    });
    // GroupesRetenus is the list that sends ExtraireDonnees to the groups tab; the other lists are
    // empty when this page is reached.
    return f.PoursuivreSansFautes(f.JaugeCtrlContrat, f.PanelCtrlContratResultat01,
                                  "FicSTSWEBAssistantGroupesNonConformes", f.GroupesRetenus.size(),
                                  f.LabelCtrlContrat03, f.PanelCtrlContratResultat,
                                  "FicSTSWEBAssistantExtraireGroupes", [&f] { f.ExtraireDonnees(); });
}

// ---- 11, 12. The file ---------------------------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::EntrerChoixFichier(TFicheSTSWEBAssistantExport& f)
{
    f.BtnRetour->hide();
    f.FixerFermer(T("FicSTSWEBAssistantFermer"));
    f.FixerSuivant(T("FicSTSWEBAssistantEcrireFichier"), [&f] { f.Avancer(1); });
    const TEtablissement* e = EtablissementLu(f.Etablissement);
    const std::string numero = NumeroRNE(e);
    // The base's folder; a base not saved yet proposes the home folder, never a path relative to the program's.
    std::string dossierBase = EntreeFichierBase(NumeroBaseCourante).Repertoire();
    if (dossierBase.empty())
        dossierBase = std::filesystem::path(NomFichierBase(NumeroBaseCourante)).parent_path().string();
    if (dossierBase.empty())
        dossierBase = QDir::homePath().toStdString();
    // The name is built from the session value kept under this establishment's number, the folder,
    // the number and the start of the year. NomFichier is the one EcrireFichier uses; the edit
    // field only displays it.
    f.NomFichier = TImportExport::NomFichierExport(LireValeurSession(TImportExport::NomSessionExport(numero)),
                                                   dossierBase, numero, InfosBase().DateDebutAnnee);
    f.EditChoixFichierFilePath->setText(Q(f.NomFichier));
}

void TFicheSTSWEBAssistantExport::BtnChoixFichierParcourirClick()
{
    QString chemin = Q(NomFichier);
    // Cancelling or giving an empty name keeps the file proposed before.
    if (!EnregistrerFichier(this, TexteTraduit("FicSTSWEBAssistantTitreExportation"),
                            TexteTraduit("ImportExportMasqueFichierXML"), chemin) ||
        chemin.isEmpty())
        return;
    std::string choisi = chemin.toStdString();
    // Only a name without an extension is completed: "export" becomes "export.xml", while
    // "export.txt" is left as typed.
    if (std::filesystem::path(choisi).extension().empty())
        choisi += ".xml";
    NomFichier = choisi;
    EditChoixFichierFilePath->setText(Q(NomFichier));
}

void TFicheSTSWEBAssistantExport::EntrerEcriture(TFicheSTSWEBAssistantExport& f)
{
    f.MasquerBoutons();
    f.PanelEcritureResultat->hide();
    f.LabelEcritureFichier01->setText(Q(T("FicSTSWEBAssistantExportEnCours")));
    // The export starts right after this, before the event loop can draw the page, so the waiting
    // text is painted now.
    f.repaint();
}

bool TFicheSTSWEBAssistantExport::EcrireFichier(TFicheSTSWEBAssistantExport& f)
{
    // Null means success; otherwise the wizard owns the error and frees it on leaving.
    std::unique_ptr<TErreurStatut> erreur(f.Echange.Exporter(f.NomFichier));
    // Set before the result is tested, so the wizard can be closed after a failure too. It ends
    // with 1, where the other exits give 2.
    f.FixerFermer(T("FicSTSWEBAssistantTerminer"), [&f] { f.done(1); });
    if (erreur != nullptr) {
        f.LabelEcritureFichier01->setText(Q(T("FicSTSWEBAssistantExportEchoue")));
        return false;
    }
    f.PanelEcritureResultat->show();
    f.LabelEcritureFichier01->setText(Q(T("FicSTSWEBAssistantExportTermine")));
    f.EditEcritureFichier->setText(Q(f.NomFichier));
    // Establishment 0 stands for the current one, as in EtablissementLu. The answer chooses
    // between two wordings of the messages below.
    const bool sensible = SensibleEtablissement(f.Etablissement != 0 ? f.Etablissement : EtablissementCourant());
    QStringList lignes;
    // These anomalies did not stop the export. Number 4 may have been signalled as early as the
    // course check, which is why the same driver has to serve from start to end.
    if (f.Echange.AAnomalie(4))
        lignes << Q(TraduireCleFormat("FicSTSWEBAssistantPonderationsNulles", {f.Echange.NombrePonderationsNulles}));
    if (f.Echange.AAnomalie(3))
        lignes << TexteTraduit("FicSTSWEBAssistantARESNegatives");
    if (f.Echange.AAnomalie(6))
        lignes << TexteTraduit(sensible ? "FicSTSWEBAssistantPPClasseSensible" : "FicSTSWEBAssistantPPClasse");
    if (f.Echange.AAnomalie(7))
        lignes << TexteTraduit(sensible ? "FicSTSWEBAssistantPPProfesseurSensible" : "FicSTSWEBAssistantPPProfesseur");
    f.MemoResultatInfos->setPlainText(lignes.join(QLatin1Char('\n')));
    // With nothing to tell, the box stays hidden rather than empty.
    f.MemoResultatInfos->setVisible(!lignes.isEmpty());
    // The user ends with "Terminer": the page stays.
    return true;
}

// ---- Extractions --------------------------------------------------------------------------------------------

void TFicheSTSWEBAssistantExport::ExtraireCours()
{
    const CrochetsAssistantExportSTS& c = CrochetsDeLAssistantExportSTS();
    void* h = cadre::Handle(TableCours);
    {
        std::unique_ptr<XiPositionGuard> garde;
        if (h != nullptr)
            garde = std::make_unique<XiPositionGuard>(h);
        // The extraction is judged over the year.
        if (HandlePeriodes() != nullptr && NombrePeriodes() > 1)
            evs::AfficherAnneeCompletePourGEP();
        // A copy of the display flag, kept to learn at the end whether this extraction changed it.
        const bool fils = AffichageCoursFils();
        std::vector<uint32_t> extraits, peres;
        for (uint32_t cours : CoursRetenus) {
            if (StatutCoursDe(cours) != 0)
                continue;
            // A course with kinship 2 is replaced by its parent, which is extracted separately
            // below; the rest are extracted as they are.
            if (ParenteCoursDe(cours) == 2)
                peres.push_back(IdentRelationCoursPere(cours));
            else
                extraits.push_back(cours);
        }
        std::sort(extraits.begin(), extraits.end());
        std::sort(peres.begin(), peres.end());
        // unique removes only neighbouring duplicates, hence the sort before it: two children of
        // parent 7 give 7, 7 and then a single 7.
        peres.erase(std::unique(peres.begin(), peres.end()), peres.end());
        FixerExtractionCoursSelon(extraits);
        if (!peres.empty()) {
            AffichageCoursFils() = true;
            // The leading :: is needed, because the member of the same name hides the free
            // function.
            for (uint32_t pere : peres)
                ::ExtraireCours(pere, true);
        }
        // The modal loop is told to end before the main display is changed.
        done(2);
        const std::string chemin = c.CheminAffichageCourant ? c.CheminAffichageCourant() : std::string();
        // Three cases: another display is open and the course list is asked for; the list is open
        // and the flag unchanged, so refreshing it is enough; or the flag changed, and the
        // displays are refreshed through the hook.
        if (chemin.find("COURS") == std::string::npos) {
            if (c.AfficherAffichage)
                c.AfficherAffichage("VOK", "COURS", "LISTE");
        } else if (AffichageCoursFils() == fils) {
            ActualiserFicheListeCours();
        } else if (const auto& actualiser = CrochetsDuTriListes().ActualiserAffichages) {
            actualiser();
        }
    }
}

// Sets the extraction mark of each subject, teacher, class and group from the retained lists.
// Records not retained are unmarked, so this replaces the earlier extraction instead of adding to
// it.
void TFicheSTSWEBAssistantExport::ExtraireDonnees()
{
    // Subjects need the walk because ExtraireMatiereCourante acts on the current record; the other
    // kinds are given by number.
    PourChaqueArticle(TableMatiere, 1, [&](uint32_t m, uint32_t, uint32_t) {
        ExtraireMatiereCourante(Contient(MatieresRetenues, m));
    });
    for (uint32_t p : cadre::NumerosDansIndex(TableProfesseur, 1))
        ExtraireRessource(GenreRessource::Professeur, p, Contient(ProfesseursRetenus, p));
    for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 1))
        ExtraireRessource(GenreRessource::Classe, c, Contient(ClassesRetenues, c));
    for (uint32_t g : cadre::NumerosDansIndex(groupes::TableGroupe, 1))
        ExtraireRessource(GenreRessource::Groupe, g, Contient(GroupesRetenus, g));
    std::string groupe = GroupeDeTravailExtraction.empty() ? std::string("GEP") : GroupeDeTravailExtraction;
    std::string onglet = "MAT";
    // The first list with content picks the tab, in the order subjects, teachers, classes, groups.
    // After a failed AHE check this gives VOK and PROF; retained groups force VOK whatever the
    // field holds.
    if (!MatieresRetenues.empty())
        onglet = "MAT";
    else if (!ProfesseursRetenus.empty())
        onglet = "PROF";
    else if (!ClassesRetenues.empty())
        onglet = "CLA";
    else if (!GroupesRetenus.empty()) {
        groupe = "VOK";
        onglet = "GROUPE";
    }
    // The GEP workgroup shows the wizard's establishment.
    if (groupe == "GEP" && EstMultiEtablissement() && Etablissement != 0)
        ChercherEtablissement(Etablissement);
    done(2);
    if (const auto& afficher = CrochetsDeLAssistantExportSTS().AfficherAffichage)
        afficher(groupe, onglet, "");
}

// ---- Run and registration -----------------------------------------------------------------------------------

void ExecuterAssistantExportSTS(TImportExport& echange)
{
    // Back from the parameters window, the wizard starts again and checks the year and number anew.
    bool relancer = true;
    while (relancer) {
        // A new form each time, so no page, list or button action is carried over; the driver is
        // the same and keeps its settings.
        TFicheSTSWEBAssistantExport fiche(echange, echange.Etablissement);
        fiche.AfficherModal();
        relancer = fiche.Relancer;
    }
}

// Installs the hooks the extractions use to reach the main display, and gives the wizard to the
// export menu. Until it runs the hooks are empty; the extractions test them and then change the
// selection without switching the display.
void InscrireAssistantExportSTS(
    std::function<void(const std::string&, const std::string&, const std::string&)> afficherAffichage,
    std::function<std::string()> cheminAffichageCourant)
{
    VOK_UNITE_INSCRITE();
    CrochetsAssistantExportSTS& c = CrochetsDeLAssistantExportSTS();
    c.AfficherAffichage = std::move(afficherAffichage);
    c.CheminAffichageCourant = std::move(cheminAffichageCourant);
    // Mode 8 of the File menu runs this wizard.
    FixerAssistantExportSTS(ExecuterAssistantExportSTS);
}
