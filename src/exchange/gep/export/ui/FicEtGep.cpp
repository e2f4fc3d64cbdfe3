/*
 * Runs a modal wizard of nine steps that checks the base against the limits of GEP, then writes
 * the Y*.DBF files to a chosen folder. AffichePanel maps a position number to a page and runs its
 * check, which either stops there or jumps to a later position, while FAction tells the Next
 * button what the stop calls for. Work outside the dialog goes through the function table that
 * InscrireAssistantExportGEP fills. The evs state is shared with the checks, reset on opening and
 * cleared on closing, so its lists must be used before done is called.
 */
#include "exchange/gep/export/ui/FicEtGep.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/dialogs/VclDlgs.h"
#include "courses/SelectionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/gep/WinGEP.h"
#include "exchange/gep/export/WinExpor.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/WinCorrespondanceClasse.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <QtCore/QDir>
#include <QtCore/QStorageInfo>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fic_et_gep {

namespace fs = std::filesystem;

constexpr int32_t LargeurEtapes = 230, LargeurPanel = 520, HauteurPanel = 330, HauteurBoutons = 25;
// The colour of a gauge whose counter reads 0.
constexpr uint32_t CouleurVerte = 3407667;

// fromStdString reads the bytes as UTF-8, so the texts passed here must be UTF-8, accents
// included.
QString Q(const std::string& t) { return QString::fromStdString(t); }
std::string T(std::string_view cle) { return TraduireCle(cle); }
std::string Gep() { return NomLogicielGestion(0); }

QLabel* Libelle(QWidget* parent, int32_t y, int32_t hauteur = 20, const std::string& texte = {})
{
    auto* l = new QLabel(Q(texte), parent);
    l->setWordWrap(true);
    l->setGeometry(10, y, LargeurPanel - 20, hauteur);
    return l;
}

// An empty folder stays empty instead of becoming "/", so "no folder" can't turn into the root of
// the file system. "/a/b" gives "/a/b/", and "/a/b/" comes back unchanged.
std::string AvecSeparateur(std::string dossier)
{
    if (!dossier.empty() && dossier.back() != '/')
        dossier += '/';
    return dossier;
}

// Tells whether a folder exists and can be listed. The error_code overload keeps a missing or
// unreachable path from throwing; such a path simply gives false, as does an empty one.
bool Entrable(const std::string& dossier)
{
    std::error_code ec;
    if (dossier.empty() || !fs::is_directory(dossier, ec))
        return false;
    return QDir(Q(dossier)).isReadable();
}

std::string Maison() { return AvecSeparateur(QDir::homePath().toStdString()); }

// The mounted volumes of a kind, by their roots.
std::vector<std::string> Volumes(bool reseau)
{
    static const std::vector<QByteArray> typesReseau = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p"};
    std::vector<std::string> racines;
    // The mounted volumes are read again at each call, so a share or key mounted while the wizard
    // is open is found the next time the user confirms a location.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString racine = v.rootPath();
        // Network volumes are recognised by file system type, removable ones by where they are
        // mounted. The two tests are independent and the parameter picks which one counts.
        const bool estReseau =
            std::find(typesReseau.begin(), typesReseau.end(), v.fileSystemType()) != typesReseau.end();
        const bool amovible = racine.startsWith(QStringLiteral("/media/")) || racine.startsWith(QStringLiteral("/run/media/"));
        if (reseau ? estReseau : amovible)
            racines.push_back(AvecSeparateur(racine.toStdString()));
    }
    return racines;
}

// Lets an entry of the operations table stay unset: an empty std::function would throw
// bad_function_call if it were called directly.
void Appeler(const std::function<void()>& f)
{
    if (f)
        f();
}

} // namespace fic_et_gep

using evs::EtatAssistantGEP;
using evs::TEtatAssistantGEP;

// The one table shared by the registration and the wizard, built on first use. Handlers set here
// stay in place from one wizard to the next.
TOperationsExportGEP& OperationsExportGEP()
{
    static TOperationsExportGEP operations;
    return operations;
}

// Builds the name of the school year folder from the year in which the first day falls. Both
// digits are always written: a start in 2024 gives 24 and "AS24", one in 2005 gives 5 and "AS05".
std::string SuffixeAnneeScolaireGEP(double premierJour)
{
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(premierJour, annee, mois, jour);
    const int32_t deux = annee % 100;
    return std::string("AS") + char('0' + deux / 10) + char('0' + deux % 10);
}

// Picks the folder first proposed to the user, from the most to the least precise: the remembered
// one, the year folder under the root, the root itself, then the home folder when the root can't
// be entered. Each result ends with a slash, which callers rely on when they show or extend it.
std::string DossierInitialGEP(const std::string& memorise, const std::string& racine, const std::string& suffixe)
{
    using namespace fic_et_gep;
    if (Entrable(memorise))
        return AvecSeparateur(memorise);
    if (!Entrable(racine))
        return Maison();
    const std::string r = AvecSeparateur(racine);
    std::vector<std::string> entrees;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(r, ec))
        if (e.is_directory(ec))
            entrees.push_back(e.path().filename().string());
    // Directory iteration has no defined order; sorting makes the choice below the same from one
    // run to the next.
    std::sort(entrees.begin(), entrees.end());
    for (const std::string& e : entrees) {
        // A candidate has a name of exactly eight bytes whose last one is not a digit. With
        // "ABCDEFG1" and "ABCDEFGH" under the root, the first is passed over and the second is
        // kept.
        if (e.size() != 8 || std::isdigit(static_cast<unsigned char>(e[7])))
            continue;
        const std::string annee = r + e + "/" + suffixe + "/";
        // The first candidate settles the matter: with suffix "AS24" the result is
        // root/ABCDEFGH/AS24/ if that can be entered, otherwise the root. Later candidates are not
        // tried.
        return Entrable(annee) ? annee : r;
    }
    return r;
}

// Builds every page once, stacked at the same place and hidden, then resets the shared state and
// shows page 0A. The widgets come first because the end of the constructor rewrites some labels
// and lays out the buttons.
TEtapeGep::TEtapeGep(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    using namespace fic_et_gep;
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    // The step list on the left.
    const char* etapes[] = {"1. Contrôle du nombre  de semaines", "2. Contrôle des cours  non transférables",
                            "3. Contrôle des dates de vos fichiers GEP", "4. Contrôle des  ressources",
                            "5. Conformité aux MEF", "6. Vérification des noms de groupes et salles", "7. Où est GEP?",
                            "8. Choix du répertoire de destination", "9. Ecriture des fichiers Y*.DBF pour GEP "};
    for (size_t i = 0; i < std::size(etapes); ++i) {
        auto* l = new QLabel(QString::fromUtf8(etapes[i]), zone);
        l->setWordWrap(true);
        // Steps are 36 pixels apart: the ninth starts at 10 + 8 * 36 = 298 and ends at 332, inside
        // the client height of 363.
        l->setGeometry(10, 10 + int32_t(i) * 36, LargeurEtapes - 20, 34);
        Etapes.push_back(l);
    }
    for (const char* nom : {"0A", "1A", "2A", "2B", "2C", "2D", "3A", "4A", "4B", "5A", "6A", "6B", "6C", "7A", "8A",
                            "8B", "8C", "9A"}) {
        auto* p = new QWidget(zone);
        p->setGeometry(LargeurEtapes, 0, LargeurPanel, HauteurPanel);
        p->hide();
        // The key is the page name that Montrer and Panel look up. Panel uses at(), so a name
        // absent from this list throws instead of creating an empty entry.
        Panels[nom] = p;
    }
    // 0A: the warning.
    Label0A02 = Libelle(Panel("0A"), 10, 80);
    Label0A03 = Libelle(Panel("0A"), 95, 60);
    Label0A04 = Libelle(Panel("0A"), 160, 40);
    Label135 = Libelle(Panel("0A"), 205, 20, "VOK va écrire 6 fichiers Y*.DBF pour le transfert vers GEP :");
    Libelle(Panel("0A"), 225, 20, "Y_GRO.DBF, Y_GPD.DBF, Y_ALT.DBF, Y_MEN.DBF, Y_COU.DBF,");
    Label28 = Libelle(Panel("0A"), 245, 20, "Y_SAL.DBF.");
    // 1A: the weeks.
    LabelSemaines = Libelle(Panel("1A"), 10, 60, T("FicEtGepNombreSemainesDifferent"));
    Label107 = Libelle(Panel("1A"), 75);
    // 2A .. 2D: the courses.
    Libelle(Panel("2A"), 10, 40, T("FicEtGepControleEnCours"));
    LabelCoursNonTransferables = Libelle(Panel("2B"), 10, 80);
    Libelle(Panel("2C"), 10, 40, T("FicEtGepControleEnCours"));
    LabelCoursSansAlternance = Libelle(Panel("2D"), 10, 80);
    // 3A: the date of the GEP files.
    LabelDateFichiers = Libelle(Panel("3A"), 10, 60);
    // 4A, 4B: totals and counts.
    const char* ressources[] = {"FicEtGepMatieres", "FicEtGepProfesseurs", "FicEtGepClasses"};
    // Row i holds the same resource on both pages and in the arrays: 0 for subjects, 1 for
    // teachers, 2 for classes. ControleDeConformite and the gauge colours count on this order.
    for (size_t i = 0; i < 3; ++i) {
        Libelle(Panel("4A"), 10 + int32_t(i) * 30, 20, T(ressources[i]))->setFixedWidth(160);
        Totaux[i] = Libelle(Panel("4A"), 10 + int32_t(i) * 30);
        Totaux[i]->setGeometry(180, 10 + int32_t(i) * 30, 80, 20);
        Compteurs[i] = Libelle(Panel("4A"), 10 + int32_t(i) * 30);
        Compteurs[i]->setGeometry(270, 10 + int32_t(i) * 30, 80, 20);
        Libelle(Panel("4B"), 40 + int32_t(i) * 30, 20, T(ressources[i]))->setFixedWidth(160);
        TotauxB[i] = Libelle(Panel("4B"), 40 + int32_t(i) * 30);
        TotauxB[i]->setGeometry(180, 40 + int32_t(i) * 30, 80, 20);
        CompteursB[i] = Libelle(Panel("4B"), 40 + int32_t(i) * 30);
        CompteursB[i]->setGeometry(270, 40 + int32_t(i) * 30, 80, 20);
    }
    Libelle(Panel("4B"), 10, 20, T("FicEtGepRessourcesNonConformes"));
    // 5A: the MEF.
    Label99 = Libelle(Panel("5A"), 10, 20);
    LabelMEF = Libelle(Panel("5A"), 40, 80);
    // 6A .. 6C: the names.
    Label6A1 = Libelle(Panel("6A"), 10, 20, T("FicEtGepEtape4VerifNomsGroupes"));
    Label6A2 = Libelle(Panel("6A"), 35, 40, Gep() + " " + T("FicEtGepAccepteQueNomsDeGroupesDe") + " 8 " +
                                                 T("FicEtGepCaracteresMax"));
    Label6A3 = Libelle(Panel("6A"), 80, 40, T("FicEtGepVerifTousLesNomsDesGroupes"));
    NomsModifiesLabel = Libelle(Panel("6B"), 10, 40);
    Button5 = new TQxbsSkinButton(Panel("6B"));
    Button5->setGeometry(10, 60, 260, HauteurBoutons);
    Button5->SetCaption(Q(T("FicEtGepAfficherGroupesModifies")));
    // Button5 serves both the group and the room pass; its caption is rewritten by
    // MontrerNomsModifies and its handler looks at the shared state to know which pass is running.
    Button5->OnClick = [this](QObject*) { Button5Click(); };
    Label129 = Libelle(Panel("6C"), 10, 20, T("FicEtGepEtape4VerifNomsGroupes"));
    Label130 = Libelle(Panel("6C"), 30, 20, T("FicEtGepListeNomsGroupesModifies"));
    GridModifie = new QTableWidget(Panel("6C"));
    GridModifie->setGeometry(10, 55, 444, 200);
    GridModifie->verticalHeader()->hide();
    // Qt makes radio buttons exclusive among those with the same parent. The yes/no pair on 6C and
    // the four locations on 7A have different parents, so they don't uncheck one another.
    BtnOui = new QRadioButton(Q(T("FicEtGepOui")), Panel("6C"));
    BtnOui->setGeometry(10, 265, 80, 22);
    BtnNon = new QRadioButton(Q(T("FicEtGepNon")), Panel("6C"));
    BtnNon->setGeometry(100, 265, 80, 22);
    // The option as the group window left it, until the user answers on the list.
    (OptionsDesGroupesGEP().RenommerGroupesCommeGEP ? BtnOui : BtnNon)->setChecked(true);
    // 7A: where GEP is.
    const char* choix[] = {"1. GEP est sur cette machine sur le disque C.",
                           "2. GEP est sur cette machine mais sur un autre disque.",
                           "3. GEP est en réseau, et cette machine accède au réseau.",
                           "4. GEP n'est pas accessible de cette machine."};
    for (size_t i = 0; i < 4; ++i) {
        Choix[i] = new QRadioButton(QString::fromUtf8(choix[i]), Panel("7A"));
        Choix[i]->setGeometry(10, 10 + int32_t(i) * 30, LargeurPanel - 20, 24);
    }
    // One location is checked from the start, so ChoixCheminApplication finds an answer even if
    // the user goes on without clicking.
    Choix[0]->setChecked(true);
    // 8A .. 8C: the folder.
    DisqueGep1 = Libelle(Panel("8A"), 10);
    DisqueGep2 = Libelle(Panel("8A"), 32);
    Label146 = Libelle(Panel("8A"), 54);
    // Adds a folder field with its browse button to a page and returns the field. Each button
    // captures its own field, so the three pages keep separate folders; a cancelled dialog leaves
    // the text as it was.
    auto dossier = [this](const char* panel) {
        auto* e = new QLineEdit(Panel(panel));
        e->setGeometry(10, 90, LargeurPanel - 120, 22);
        auto* b = new TQxbsSkinButton(Panel(panel));
        b->setGeometry(LargeurPanel - 100, 90, 90, 22);
        b->SetCaption(Q(T("FicEtGepParcourir")));
        b->OnClick = [this, e](QObject*) {
            QString d = e->text();
            if (ChoisirRepertoire(this, Q(T("FicEtGepChoixRepertoire")), d, Q(T("WinConstValider"))))
                e->setText(Q(fic_et_gep::AvecSeparateur(d.toStdString())));
        };
        return e;
    };
    Dossier8A = dossier("8A");
    Libelle(Panel("8B"), 10, 40, T("FicEtGepChoisirDossierReseau"));
    Dossier8B = dossier("8B");
    Libelle(Panel("8C"), 10, 40, T("FicEtGepChoisirDossierAmovible"));
    Dossier8C = dossier("8C");
    // 9A: the end.
    Libelle(Panel("9A"), 10, 20, T("FicEtGepFichiersEcritsDans"));
    ChemRep = Libelle(Panel("9A"), 35, 40);
    // The files written, on two lines as the first page lists them.
    Libelle(Panel("9A"), 60, 40, "Y_GRO.DBF, Y_GPD.DBF, Y_ALT.DBF, Y_MEN.DBF, Y_COU.DBF,");
    Label31 = Libelle(Panel("9A"), 80, 40, "Y_SAL.DBF.");

    BtnSuivant = new TQxbsSkinButton(zone);
    BtnRetour = new TQxbsSkinButton(zone);
    BtnFermer = new TQxbsSkinButton(zone);
    BtnSuivant->OnClick = [this](QObject*) { BtnSuivantClick(); };
    BtnRetour->OnClick = [this](QObject*) { BtnRetourClick(); };
    BtnFermer->OnClick = [this](QObject*) { BtnFermerClick(); };
    SetClientWidth(LargeurEtapes + LargeurPanel);
    SetClientHeight(HauteurPanel + HauteurBoutons + 8);

    // FormCreate.
    TEtatAssistantGEP& etat = EtatAssistantGEP();
    // The state outlives the dialog, so it is replaced as a whole: no list or flag of an earlier
    // wizard can reach the checks. The flags are set after this line, since it would wipe them.
    etat = TEtatAssistantGEP{};
    etat.ModeAssistantGEP = true;
    etat.AssistantGEPOuvert = true;
    evs::NomsEVS() = evs::TNomsEVS{};
    FMulti = EstMultiEtablissement();
    // The names step runs twice on the same page, groups first and then rooms. True means the
    // group pass, and ControleDesSalles_OuEstLApplication turns it off to begin the rooms.
    etat.EtapeNomsGroupesGEP = true;
    // Version 7 adds two files, Y_PPD and Y_VSD, which brings the six announced to eight. The
    // first and last pages must list the same files, hence the copy into Label31.
    if (InfosBase().VersionGEP == 7) {
        Label135->setText(QStringLiteral("VOK va écrire 8 fichiers Y*.DBF pour le transfert vers GEP :"));
        Label28->setText(QStringLiteral("Y_SAL.DBF, Y_PPD.DBF, Y_VSD.DBF."));
        Label31->setText(Label28->text());
    }
    BtnSuivant->SetCaption(Q(T("FicEtGepSuivant")));
    BtnRetour->SetCaption(Q(T("FicEtGepRetour")));
    BtnFermer->SetCaption(Q(T("FicEtGepFermer")));
    BtnRetour->hide();
    Label107->setText(Q("(" + std::to_string(InfosBase().NombreSemaines) + " dans votre cas)"));
    AffichePanel(0);
}

// Covers a dialog destroyed without having gone through done. After a normal close this second
// call returns at once.
TEtapeGep::~TEtapeGep() { Terminer(); }

QWidget* TEtapeGep::Panel(const std::string& nom) { return Panels.at(nom); }

// The shared state is cleaned before the dialog ends, so whoever runs after done sees the
// assistant as closed and its lists empty.
void TEtapeGep::done(int resultat)
{
    Terminer();
    TQxSkinFormArrondie::done(resultat);
}

// Undoes what the wizard put in the shared state. FFerme lets it run once per dialog, though both
// done and the destructor call it; otherwise the late destructor could clear state set up after
// the close.
void TEtapeGep::Terminer()
{
    if (FFerme)
        return;
    FFerme = true;
    TEtatAssistantGEP& etat = EtatAssistantGEP();
    etat.CoursACorrigerGEP.clear();
    etat.MatieresNonConformesGEP.clear();
    etat.ProfesseursNonConformesGEP.clear();
    etat.ClassesNonConformesGEP.clear();
    // The lists are emptied before the course preparation is ended, and the names are reset after
    // it.
    fic_et_gep::Appeler(OperationsExportGEP().TerminerPreparationCours);
    evs::NomsEVS() = evs::TNomsEVS{};
    etat.ModeAssistantGEP = false;
    etat.AssistantGEPOuvert = false;
}

// Writes the caption and the warning texts of page 0A. The last kind is remembered, so asking
// again for the same one costs nothing and changes nothing.
void TEtapeGep::FixerTextesIntroduction(uint8_t genre)
{
    using namespace fic_et_gep;
    if (genre == FGenre)
        return;
    FGenre = genre;
    SetCaption(Q(Gep() + " " + T("FicEtGepPlusFacileAvecVok")));
    Label0A02->setText(Q(T("FicEtGepProcedureTransfertVers") + " " + Gep() + " " + T("FicEtGepAssistantPeutModifier") +
                         " " + T("FicEtGepCoursSimplesPourEtreTransferables")));
    Label0A03->setText(Q(T("FicEtGepVousPourrezEtreAmeneCasEcheantSupprimerDeBase") + " " +
                         T("FicEtGepCoursHEnsQuiNeDoiventPasEtreTransferesDans") + " " + Gep() + "."));
    Label0A04->setText(Q(T("FicEtGepPourLeTransfertVers") + " " + Gep() + T("FicEtGepUtilisezVotreCopieDeBase")));
}

// Places the buttons from right to left, in the order given, skipping hidden ones so that they
// leave no gap. Must be called again after a caption or a button's visibility changes.
void DisposerBoutonsAssistant(std::initializer_list<TQxbsSkinButton*> boutons, int32_t droite, int32_t y,
                              int32_t hauteur)
{
    for (TQxbsSkinButton* b : boutons) {
        // isHidden tells whether the button itself was hidden. isVisible would be false for every
        // button while the constructor lays them out, as the dialog is not shown yet.
        if (b->isHidden())
            continue;
        // At least 100 pixels, more when the translated caption needs it. With the right edge at
        // 740, a text of 70 gives 94, so 100: the button starts at 640 and the next one ends at
        // 634.
        const int32_t largeur = std::max(100, b->fontMetrics().horizontalAdvance(b->Caption()) + 24);
        b->setGeometry(droite - largeur, y, largeur, hauteur);
        droite -= largeur + 6;
    }
}

void TEtapeGep::DisposerBoutons()
{
    using namespace fic_et_gep;
    DisposerBoutonsAssistant({BtnSuivant, BtnRetour, BtnFermer}, LargeurEtapes + LargeurPanel - 10, HauteurPanel + 4,
                             HauteurBoutons);
}

// Shows one page and hides the others, then puts the current step in bold. Steps count from 1, so
// level 0 leaves none in bold, and an empty page name hides every page. It doesn't touch FPosition
// or FAction.
void TEtapeGep::Montrer(const std::string& panel, int32_t niveau)
{
    for (auto& [nom, p] : Panels)
        p->setVisible(nom == panel);
    FPanelCourant = panel;
    FNiveau = niveau;
    for (size_t i = 0; i < Etapes.size(); ++i) {
        QFont f = Etapes[i]->font();
        f.setBold(int32_t(i) + 1 == niveau);
        Etapes[i]->setFont(f);
    }
    DisposerBoutons();
}

// Turns the buttons into those of a stop: Next takes the name of the remedy and Close offers to
// interrupt the export. A leading "!" marks a text to show as it is, without the mark; anything
// else is a key to translate. The caller sets FAction itself.
void TEtapeGep::Arreter(const char* cleSuivant)
{
    using namespace fic_et_gep;
    BtnSuivant->SetCaption(Q(cleSuivant[0] == '!' ? std::string(cleSuivant + 1) : T(cleSuivant)));
    BtnFermer->SetCaption(Q(T("FicEtGepInterrompreExportVers") + " " + Gep()));
    DisposerBoutons();
}

// Moves to a position and runs the check that belongs to it. A check with nothing to report calls
// this method again with a later position, so one click can cross several pages, for example 2,
// then 4, then 7. The page is shown before its check, otherwise it would cover the one the check
// chose.
void TEtapeGep::AffichePanel(int32_t position)
{
    using namespace fic_et_gep;
    FPosition = position;
    switch (position) {
    case 0: Montrer("0A", 0); break;
    case 1: Montrer("1A", 1); ControleDuNombreDeSemaines(); break;
    case 2:
        Montrer("2A", 2);
        // The correspondences are established before the first check on courses runs.
        Appeler(OperationsExportGEP().EtablirCorrespondances);
        ControleDesCoursComplexes();
        break;
    case 4: Montrer("2C", 2); ControleDesCoursSansAlternance(); break;
    case 6: Montrer("3A", 3); break;
    case 7: {
        Montrer("4A", 4);
        ControleDeConformite();
        // The counters are filled by the call above, so the colours come after it. That call may
        // already have moved on to 5A; the labels exist all the same. Entries 0 to 2 serve page
        // 4A, 3 to 5 page 4B.
        for (size_t i = 0; i < 3; ++i) {
            FCouleursJauges[i] = Compteurs[i]->text() == QStringLiteral("0") ? CouleurVerte : 0;
            FCouleursJauges[i + 3] = CompteursB[i]->text() == QStringLiteral("0") ? CouleurVerte : 0;
        }
        break;
    }
    case 8: Montrer("4B", 4); break;
    case 9: Montrer("5A", 5); ControleDesCoursNonConformesAuxMEFS(); break;
    case 10:
        Montrer("6A", 6);
        // Clears the action left by the page before; when names were changed, the check below sets
        // it to 3.
        FAction = 0;
        if (EtatAssistantGEP().EtapeNomsGroupesGEP)
            ControleDesNomsDeGroupes();
        else
            ControleDesNomsDeSalles();
        break;
    case 11: Montrer("6B", 6); break;
    case 12: Montrer("6C", 6); break;
    // Action 4 makes the next click read the chosen location instead of just adding one to the
    // position.
    case 13: Montrer("7A", 7); FAction = 4; break;
    case 14: Montrer("8A", 8); break;
    case 15: Montrer("8B", 8); Dossier8B->setFocus(); break;
    case 16: Montrer("8C", 8); break;
    case 17:
        ChemRep->setText(Q(DossierChoisi()));
        // The files are written, so only closing remains. The buttons are hidden and renamed
        // before Montrer, which lays them out.
        BtnRetour->hide();
        BtnSuivant->hide();
        BtnFermer->SetCaption(Q(T("FicEtGepTerminer")));
        Montrer("9A", 9);
        break;
    // Positions with no page of their own, such as 3 and 5, hide every page and keep the current
    // step in bold. Pages 2B and 2D are shown by their checks, without a position change.
    default: Montrer("", FNiveau); break;
    }
}

// Stops when a GEP constant record gives a number of weeks other than that of the base. With no
// record to read there is nothing to compare, and the wizard goes on to the courses.
void TEtapeGep::ControleDuNombreDeSemaines()
{
    bool different = false;
    ParcourirConstantesGEP(0, [&] {
        const auto* k = cadre::Article<TConstanteGEP>(TableConstanteGEP);
        different = k != nullptr && k->CSTSEM != InfosBase().NombreSemaines;
        return different;
    });
    if (!different) {
        AffichePanel(2);
        return;
    }
    FAction = 8;
    Arreter("!Modifier le nombre de semaines");
}

// Fills the shared list with the courses GEP can't take as they are. An empty result goes on to
// the check of alternations; otherwise page 2B gives the count and Next will extract those
// courses.
void TEtapeGep::ControleDesCoursComplexes()
{
    using namespace fic_et_gep;
    std::vector<uint32_t>& liste = EtatAssistantGEP().CoursACorrigerGEP;
    if (!evs::ListerCoursComplexesPourGEP(liste)) {
        AffichePanel(4);
        return;
    }
    Montrer("2B", 2);
    LabelCoursNonTransferables->setText(Q(T("FicEtGepVotreBaseComporte") + " " + std::to_string(liste.size()) + " " +
                                          T("FicEtGepCoursNonTransferablesDans") + " " + Gep()));
    FAction = 1;
    Arreter("FicEtGepExtraireCoursNonTransferables");
}

void TEtapeGep::ControleDesCoursSansAlternance()
{
    using namespace fic_et_gep;
    std::vector<uint32_t>& liste = EtatAssistantGEP().CoursACorrigerGEP;
    // This reuses the list of the previous check, so the extraction works on whatever the latest
    // check left there.
    if (evs::ListerCoursSansAlternance(liste)) {
        Montrer("2D", 2);
        LabelCoursSansAlternance->setText(Q(T("FicEtGepVotreBaseComporte") + " " + std::to_string(liste.size()) + " " +
                                            T("FicEtGepCoursSansAlternanceDOncNonTransferablesDans") + " " + Gep()));
        FAction = 7;
        // Action 7 differs from action 1 by one step: the twins of the courses listed are dealt
        // with before the extraction.
        Arreter("FicEtGepExtraireCoursNonTransferablesAlternances");
        return;
    }
    // Files read today need no word on their date.
    if (TexteDateFichiersGEPEtablissementCourant("ddddd") != FormatDateTime("ddddd", Today())) {
        AffichePanel(6);
        LabelDateFichiers->setText(Q(T("FicEtGepDateFichiers") + " " +
                                     TexteDateFichiersGEPEtablissementCourant("dd mmmm yyyy")));
    } else {
        AffichePanel(7);
    }
}

// Runs the three resource checks, copies their counts to both pages and stops on 4B if any list
// has an entry. All three run even when the first finds something, so that the user sees the full
// count.
void TEtapeGep::ControleDeConformite()
{
    using namespace fic_et_gep;
    auto total = [](const cadre::Table& table, uint32_t moins) {
        void* h = cadre::Handle(table);
        const uint32_t n = h ? XiNombreArticles(h) : 0;
        // The numbers are unsigned: without the test, a table with fewer records than the offset
        // would wrap round to a huge total. With an offset of 2, 12 records give 10 and 1 record
        // gives 0. A table that isn't open also shows 0.
        return std::to_string(n > moins ? n - moins : 0);
    };
    Totaux[0]->setText(Q(total(TableMatiere, 1)));
    Totaux[1]->setText(Q(total(TableProfesseur, 2)));
    Totaux[2]->setText(Q(total(TableClasse, 1)));
    TEtatAssistantGEP& etat = EtatAssistantGEP();
    evs::ControlerMatieresPourGEP();
    Compteurs[0]->setText(Q(std::to_string(etat.MatieresNonConformesGEP.size())));
    evs::ControlerProfesseursPourGEP();
    Compteurs[1]->setText(Q(std::to_string(etat.ProfesseursNonConformesGEP.size())));
    evs::ControlerClassesPourGEP();
    Compteurs[2]->setText(Q(std::to_string(etat.ClassesNonConformesGEP.size())));
    for (size_t i = 0; i < 3; ++i) {
        TotauxB[i]->setText(Totaux[i]->text());
        CompteursB[i]->setText(Compteurs[i]->text());
    }
    if (etat.MatieresNonConformesGEP.empty() && etat.ProfesseursNonConformesGEP.empty() &&
        etat.ClassesNonConformesGEP.empty()) {
        AffichePanel(9);
        return;
    }
    Montrer("4B", 4);
    FAction = 2;
    Arreter("FicEtGepExtraireToutesDonneesNonConformes");
}

// Step 5 uses one page for both the wait and the result: the label is hidden while the check runs
// and comes back with the count. The extraction is the same as for complex courses, hence action
// 1.
void TEtapeGep::ControleDesCoursNonConformesAuxMEFS()
{
    using namespace fic_et_gep;
    Label99->setText(Q(T("FicEtGepControleEnCours")));
    LabelMEF->hide();
    std::vector<uint32_t>& liste = EtatAssistantGEP().CoursACorrigerGEP;
    if (!evs::ListerCoursNonConformesMEFPourGEP(liste)) {
        AffichePanel(10);
        return;
    }
    Label99->setText(Q(T("FicEtGepControleTermine")));
    LabelMEF->setText(
        Q(T("FicEtGepVotreBaseComporte") + " " + std::to_string(liste.size()) + " " + T("FicEtGepCoursNonConformesAuxMEF")));
    LabelMEF->show();
    FAction = 1;
    Arreter("FicEtGepExtraireCoursNonConformes");
}

// Renames first and then asks which names changed. If none did, the wizard goes straight to the
// room pass without showing a list.
void TEtapeGep::ControleDesNomsDeGroupes()
{
    evs::RenommerGroupesPourGEP();
    if (!MontrerNomsModifies(evs::GroupesRenommesPourGEP(), "FicEtGepNBNomsGroupesModifies",
                             "FicEtGepAfficherGroupesModifies"))
        ControleDesSalles_OuEstLApplication();
}

// Keeps the pairs of old and new names and shows their number on 6B. Returns false when nothing
// changed, leaving the caller to move on. Action 3 then makes Next continue to the rooms or to the
// location, depending on the pass.
bool TEtapeGep::MontrerNomsModifies(std::vector<std::pair<std::string, std::string>> modifies, const char* cleNombre,
                                    const char* cleBouton)
{
    using namespace fic_et_gep;
    FAction = 3;
    FModifies = std::move(modifies);
    if (FModifies.empty())
        return false;
    // The position is set by hand because 6B is shown without going through AffichePanel.
    FPosition = 11;
    Montrer("6B", 6);
    NomsModifiesLabel->setText(Q(T(cleNombre) + " " + std::to_string(FModifies.size())));
    Button5->SetCaption(Q(T(cleBouton)));
    // One row more than the names, for the titles: three changed names need four rows.
    GridModifie->setRowCount(int(FModifies.size()) + 1);
    return true;
}

void TEtapeGep::LibellesEtapeSalles()
{
    using namespace fic_et_gep;
    Label6A1->setText(Q(T("FicEtGepEtape5VerifNomsSalles")));
    Label6A2->setText(Q(Gep() + " " + T("FicEtGepAccepteQueNomsDeSallesDe") + " " + "5" + " " + T("FicEtGepCaracteresMax")));
    Label6A3->setText(Q(T("FicEtGepVerifTousLesNomsDesSalles")));
}

// Goes on from the names step. At the end of the group pass it lowers the flag and reruns position
// 10, this time for rooms; at the end of the room pass it goes to the location page. The flag must
// change before the call, or the group pass would start again.
void TEtapeGep::ControleDesSalles_OuEstLApplication()
{
    TEtatAssistantGEP& etat = EtatAssistantGEP();
    if (etat.EtapeNomsGroupesGEP) {
        etat.EtapeNomsGroupesGEP = false;
        LibellesEtapeSalles();
        AffichePanel(10);
    } else {
        AffichePanel(13);
    }
}

void TEtapeGep::ControleDesNomsDeSalles()
{
    evs::RenommerSallesPourGEP();
    if (MontrerNomsModifies(evs::SallesRenommeesPourGEP(), "FicEtGepNBNomsSallesModifies",
                            "FicEtGepAfficherSallesModifiees"))
        LibellesEtapeSalles();
    else
        AffichePanel(13);
}

// Fills the list of changed names for the pass under way. FAction stays at 3, so Next goes on from
// the list exactly as it does from page 6B.
void TEtapeGep::Button5Click()
{
    using namespace fic_et_gep;
    const bool groupes = EtatAssistantGEP().EtapeNomsGroupesGEP;
    AffichePanel(12);
    // clear also deletes the items and the headers, so the titles are written again each time. The
    // table owns the items passed to setItem.
    GridModifie->clear();
    GridModifie->setColumnCount(2);
    GridModifie->setHorizontalHeaderLabels({QStringLiteral("Nom"), QStringLiteral("NomGEP")});
    GridModifie->setColumnWidth(0, 220);
    GridModifie->setColumnWidth(1, 220);
    GridModifie->setRowCount(int(FModifies.size()) + 1);
    // The fixed first row holds the titles.
    GridModifie->setItem(0, 0, new QTableWidgetItem(Q(T(groupes ? "FicEtGepNomsGroupesDeVok" : "FicEtGepNomsSallesDeVok"))));
    GridModifie->setItem(0, 1, new QTableWidgetItem(Q(T("FicEtGepNomsRenvoyesDans") + " " + Gep())));
    for (size_t i = 0; i < FModifies.size(); ++i) {
        GridModifie->setItem(int(i) + 1, 0, new QTableWidgetItem(Q(FModifies[i].first)));
        GridModifie->setItem(int(i) + 1, 1, new QTableWidgetItem(Q(FModifies[i].second)));
    }
    // Two columns of 220 make 440, to which the frame on both sides and 2 pixels are added.
    GridModifie->setFixedWidth(440 + GridModifie->frameWidth() * 2 + 2);
    // The question on renaming concerns groups alone. On the room pass the buttons are hidden but
    // keep their answer, which Ecrire reads later.
    BtnOui->setVisible(groupes);
    BtnNon->setVisible(groupes);
    if (groupes) {
        const bool renommer = OptionsDesGroupesGEP().RenommerGroupesCommeGEP;
        BtnOui->setChecked(renommer);
        BtnNon->setChecked(!renommer);
        Label129->setText(Q(T("FicEtGepEtape4VerifNomsGroupes")));
        Label130->setText(Q(T("FicEtGepListeNomsGroupesModifies")));
    } else {
        Label129->setText(Q(T("FicEtGepEtape4VerifNomsSalles")));
        Label130->setText(Q(T("FicEtGepListeNomsSallesModifiees")));
    }
}

// Gives the text of the field on the page that goes with the chosen location. Choices 1 and 2
// share the field of 8A. The user may have typed in it, so it is not checked here.
std::string TEtapeGep::DossierChoisi() const
{
    switch (FChoix) {
    case 3: return Dossier8B->text().toStdString();
    case 4: return Dossier8C->text().toStdString();
    default: return Dossier8A->text().toStdString();
    }
}

// Turns the location into a folder page, a proposed folder and the action that writes. The
// proposal is worked out again at each passage, so coming back through Return replaces what had
// been typed.
void TEtapeGep::ChoixCheminApplication()
{
    using namespace fic_et_gep;
    FChoix = 1;
    for (size_t i = 0; i < 4; ++i)
        if (Choix[i]->isChecked())
            FChoix = int32_t(i) + 1;
    // For a year starting in 2024 and choice 1, the search root is the home folder followed by
    // "GEP/", and the folder wanted under it ends in "AS24/".
    const std::string suffixe = SuffixeAnneeScolaireGEP(InfosBase().DateDebutAnnee);
    const std::string memorise = LireDossierBaseGEP(EtablissementCourant());
    int32_t position = 14;
    std::string racine = Maison() + "GEP/";
    switch (FChoix) {
    case 1:
    case 2:
        Label146->setText(Q("/" + suffixe));
        DisqueGep1->setText(
            Q(Gep() + " " + T(FChoix == 1 ? "FicEtGepSurMemeMachine" : "FicEtGepMaisSureUnAutreDisque")));
        DisqueGep2->setText(Q(racine));
        Dossier8A->setText(Q(DossierInitialGEP(memorise, racine, suffixe)));
        FAction = 5;
        break;
    case 3: {
        position = 15;
        const std::vector<std::string> reseau = OperationsExportGEP().VolumesReseau ? OperationsExportGEP().VolumesReseau()
                                                                                    : std::vector<std::string>{};
        // The first network volume is the one proposed. Its path already ends with a slash, so
        // "GEP/" can be added directly; with no network volume the search starts from the home
        // folder.
        racine = reseau.empty() ? Maison() : reseau.front() + "GEP/";
        Dossier8B->setText(Q(DossierInitialGEP(memorise, racine, suffixe)));
        FAction = 5;
        break;
    }
    default: {
        position = 16;
        const std::vector<std::string> amovibles =
            OperationsExportGEP().VolumesAmovibles ? OperationsExportGEP().VolumesAmovibles() : std::vector<std::string>{};
        const std::string racineAmovible = amovibles.empty() ? Maison() : amovibles.front();
        // A removable volume is proposed by its root, without looking for a year folder. The
        // remembered folder still comes first if it can be entered.
        Dossier8C->setText(Q(Entrable(memorise) ? AvecSeparateur(memorise) : racineAmovible));
        // Action 6 checks the medium and the folder before writing, which action 5 doesn't do.
        FAction = 6;
        break;
    }
    }
    BtnFermer->SetCaption(Q(T("FicEtGepFermer")));
    BtnSuivant->SetCaption(Q(T("FicEtGepEcrireLesFichiersDBF")));
    // Captions and visibility are settled first, because AffichePanel ends by laying out the
    // buttons.
    BtnRetour->show();
    AffichePanel(position);
}

// Writes the files with the user's answer on group names in force. The answer is lent to the
// shared options for the time of the writing and the former value is put back on every way out,
// exceptions included.
void TEtapeGep::Ecrire()
{
    TEtatAssistantGEP& etat = EtatAssistantGEP();
    etat.ModeAssistantGEP = false;
    OptionsGroupesGEP& options = OptionsDesGroupesGEP();
    const bool garde = options.RenommerGroupesCommeGEP;
    // The answer is valid even if the list of names was never opened, since the constructor set
    // the buttons from the option.
    options.RenommerGroupesCommeGEP = BtnOui->isChecked();
    TResultatEVS resultat;
    try {
        const auto& ecrire = OperationsExportGEP().Ecrire;
        resultat = ecrire ? ecrire(DossierChoisi()) : TResultatEVS{};
    } catch (...) {
        options.RenommerGroupesCommeGEP = garde;
        throw;
    }
    options.RenommerGroupesCommeGEP = garde;
    // A failed write was told by the writer, naming the file: the user stays on the folder to choose again.
    if (!resultat.Reussi)
        return;
    etat.AssistantGEPOuvert = false;
    AffichePanel(17);
}

// Carries out what the current page left in FAction. Action 0 is plain progress to the next
// position; the others are remedies, choices or the writing itself.
void TEtapeGep::BtnSuivantClick()
{
    using namespace fic_et_gep;
    switch (FAction) {
    case 0:
        if (FPosition <= 16)
            AffichePanel(FPosition + 1);
        break;
    case 1: ExtraireLesCoursACorriger(); break;
    case 2: ExtraireLesDonneesNonConformes(); break;
    case 3: ControleDesSalles_OuEstLApplication(); break;
    case 4: ChoixCheminApplication(); break;
    case 5: Ecrire(); break;
    // The medium is tested before the folder so that the message fits the cause. Either failure
    // leaves the user on the page with the same action, and a new click tries again.
    case 6: {
        const std::string dossier = DossierChoisi();
        const auto& present = OperationsExportGEP().SupportPresent;
        if (present && !present(dossier)) {
            AfficherMessage(true, T("FicEtGepInsererDisquetteDansLecteurA"), "", true, 0, BoutonsMessage::OK, 3);
            return;
        }
        if (!Entrable(dossier)) {
            AfficherMessage(true, T("FicEtGepCheminInvalide"), "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
            return;
        }
        Ecrire();
        break;
    }
    case 7:
        for (uint32_t cours : EtatAssistantGEP().CoursACorrigerGEP)
            evs::ExclureCoursSansAlternanceJumeles(cours);
        ExtraireLesCoursACorriger();
        break;
    case 8:
        // The wizard closes before the other display opens. What is used afterwards comes from the
        // static table, not from the dialog.
        done(0);
        if (const auto& afficher = OperationsExportGEP().AfficherAffichage)
            afficher("GEP", "SERV", "LISTE");
        break;
    default: break;
    }
}

// Goes back to the choice of location, whichever folder page was showing. Position 13 restores
// action 4. The buttons are laid out again at the end because the hiding and the new caption come
// after Montrer.
void TEtapeGep::BtnRetourClick()
{
    AffichePanel(13);
    BtnRetour->hide();
    BtnSuivant->setEnabled(true);
    BtnSuivant->SetCaption(QString::fromStdString(TraduireCle("FicEtGepSuivant")));
    DisposerBoutons();
}

void TEtapeGep::BtnFermerClick() { done(0); }

// Closes the wizard and shows the courses at fault in the course list. The user's selection is
// saved before the extraction changes and restored once the dialog is closed.
void TEtapeGep::ExtraireLesCoursACorriger()
{
    // The extraction is judged over the year: a base of several periods displays the whole year.
    if (HandlePeriodes() != nullptr && NombrePeriodes() > 1)
        evs::AfficherAnneeCompletePourGEP();
    std::vector<uint32_t> selection;
    SauverSelectionCours(selection);
    // A copy, because done clears the shared list; sorting it also leaves the order of the
    // original alone.
    std::vector<uint32_t> extraits = EtatAssistantGEP().CoursACorrigerGEP;
    std::sort(extraits.begin(), extraits.end());
    FixerExtractionCoursSelon(extraits);
    done(0);
    RestaurerSelectionCours(selection, &ContexteCoursCourant());
    const TOperationsExportGEP& o = OperationsExportGEP();
    fic_et_gep::Appeler(o.ActualiserListeCours);
    if (o.AfficherAffichage)
        o.AfficherAffichage("VOK", "COURS", "LISTE");
}

// Extracts the resources that failed the checks and opens the display on the first kind that has
// any. Every record listed by the index gets a yes or a no, so one that conforms is explicitly
// passed as not extracted.
void TEtapeGep::ExtraireLesDonneesNonConformes()
{
    const TEtatAssistantGEP& etat = EtatAssistantGEP();
    auto dans = [](const std::vector<uint32_t>& liste, uint32_t n) {
        return std::find(liste.begin(), liste.end(), n) != liste.end();
    };
    void* matieres = cadre::Handle(TableMatiere);
    if (matieres != nullptr) {
        XiPositionGuard garde(matieres);
        for (uint32_t m : cadre::NumerosDansIndex(TableMatiere, 3))
            if (XiLireArticle(matieres, m))
                ExtraireMatiereCourante(dans(etat.MatieresNonConformesGEP, m));
    }
    for (uint32_t p : cadre::NumerosDansIndex(TableProfesseur, 3))
        ExtraireRessource(GenreRessource::Professeur, p, dans(etat.ProfesseursNonConformesGEP, p));
    for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 3))
        ExtraireRessource(GenreRessource::Classe, c, dans(etat.ClassesNonConformesGEP, c));
    // The tab is chosen before done empties the lists. Subjects come before teachers and teachers
    // before classes: with no subject and two teachers at fault, the result is "PROF".
    const char* onglet = !etat.MatieresNonConformesGEP.empty()      ? "MAT"
                         : !etat.ProfesseursNonConformesGEP.empty() ? "PROF"
                                                                    : "CLA";
    done(0);
    if (const auto& afficher = OperationsExportGEP().AfficherAffichage)
        afficher("GEP", onglet, "");
}

// Connects the wizard to the rest of the program. The first two arguments are outputs that receive
// functions to call later; the last two are handlers moved into the shared table. Registering
// again replaces the earlier ones.
void InscrireAssistantExportGEP(
    std::function<bool()>& correspondancesEtablies, std::function<void(int32_t)>& executer,
    std::function<void(const std::string&, const std::string&, const std::string&)> afficherAffichage,
    std::function<void()> actualiserListeCours)
{
    VOK_UNITE_INSCRITE();
    TOperationsExportGEP& o = OperationsExportGEP();
    o.EtablirCorrespondances = [] { EtablirCorrespondancesGEP(1, 0); };
    o.TerminerPreparationCours = TerminerPreparationCoursPourGEP;
    o.Ecrire = [](const std::string& dossier) { return EcrireFichiersEVS(evs::GenreGEP, dossier); };
    o.SupportPresent = [](const std::string& dossier) {
        const QStorageInfo volume(QString::fromStdString(dossier));
        // The volume is looked up at each call, so a medium inserted after a refusal is seen on
        // the next try. Qt gives a negative number of bytes when it can't tell the free space,
        // which counts as absent here.
        return volume.isValid() && volume.isReady() && volume.bytesAvailable() >= 0;
    };
    o.VolumesReseau = [] { return fic_et_gep::Volumes(true); };
    o.VolumesAmovibles = [] { return fic_et_gep::Volumes(false); };
    o.AfficherAffichage = std::move(afficherAffichage);
    o.ActualiserListeCours = std::move(actualiserListeCours);
    // The GEP data of the current establishment has been read.
    correspondancesEtablies = [] {
        // With no current establishment record, or no date for its GEP files, the answer is false.
        const auto* e = cadre::Article<TEtablissement>(TableEtablissement);
        return e != nullptr && e->DateFichiersGEP > 0;
    };
    executer = [](int32_t etablissement) {
        // A number of zero or less keeps the current establishment. The choice comes before the
        // dialog is built, since its constructor and checks read the current data.
        if (etablissement > 0)
            ChercherEtablissement(uint32_t(etablissement));
        // The dialog lives on the stack until the modal loop returns; its destructor then makes
        // the last call to Terminer.
        TEtapeGep fiche;
        fiche.FixerTextesIntroduction(3);
        fiche.AfficherModal();
    };
}
