/*
 * Prints the meeting wishes of the students' guardians, either as a list or as an information
 * sheet to fill in, and EstListe() decides between the two at nearly each step. Loading fills
 * FOptions from the stored properties, then places the controls and shows the values in them.
 * Clicks write back to FOptions at once, while the memos are read by LireMemos just before a save
 * or a print. For a print, the margins and the text to measure are set first, then DisposerLignes
 * builds the rows, and the cells are drawn from the row FCourante points to. DisposerLignes also
 * sets FAvecColonnesEleve, which the list's columns, titles and headers rely on, so it must come
 * before them.
 */
#include "meetings/ui/FicheImpDesiderataParentsEleves.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/FichesRenseignementsParents.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ui/DessinFichesRenseignements.h"
#include "meetings/ui/FicheImpListeRencontre.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/WinMatiere.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/ControlesImpressionSansEvenement.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace fiche_imp_desiderata_parents_eleves {

using G = GenreLigneImpVoeu;
using F = TFicheImpDesiderataParentsEleves;

// Both formats keep a cell's text on one line, centred in height, so a text too long for its cell
// does not wrap into the next row.
constexpr uint16_t Centre = FormatTexteBande::Centre | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
constexpr uint16_t Gauche = FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;

// The nine columns with the student's two first; without them the list starts at the teacher.
enum Colonne : size_t { Eleve, Responsables, Professeur, VoeuProfesseur, Matiere, Facultatif, Souhaite, Prioritaire,
                        // The three levels must stay consecutive and in this order: the drawing
                        // subtracts Facultatif from a column to get its wish level, so Souhaite
                        // gives 6 - 5 = 1.
                        PasDeRencontre, NombreColonnes };
// Weights in the order of the enum, and DefinirColonnes takes the tail of the array when the
// student's columns are left out. All nine add up to 1150, the seven from Professeur on to 650.
constexpr int32_t Poids[NombreColonnes] = {200, 300, 200, 50, 200, 50, 50, 50, 50};
// The header colours of the wished and priority levels (blue, green, red).
constexpr TColor Orange = TColor(0x5DB9F7), Vert = TColor(0xAAEC7E);

// The legends' keys and their default texts, by wish level.
constexpr const char* ClesLegende[4] = {"Legende.TexteFacultative", "Legende.TexteSouhaitee",
                                        "Legende.TextePrioritaire", "Legende.TextePasDeRencontre"};
// Used when a sheet's properties hold no text of their own for the level, so a first print already
// has a full legend.
constexpr const char* DefautsLegende[4] = {
    "FicImpDesiderataParentsElevesLegendeFacultative", "FicImpDesiderataParentsElevesLegendeSouhaitee",
    "FicImpDesiderataParentsElevesLegendePriorite", "FicImpDesiderataParentsElevesLegendePasDeRencontre"};
// The captions beside the legend memos. The three arrays, the memos and the lists of text fields
// below are walked with one index, so a level must keep the same place in all of them.
constexpr const char* LibellesLegende[4] = {
    "FicImpDesiderataProfesseurLegendesFac", "FicImpDesiderataProfesseurLegendesSouh",
    "FicImpDesiderataProfesseurLegendesPrio", "FicImpDesiderataProfesseurLegendesPasDeRencontre"};

// Called in the constructor's initializer list, before the base of the form exists, so it must not
// need anything of the form itself. SansChoixTout goes with CompterRessources, which gives 0 for
// the whole set.
TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpDesiderataParentsElevesImpressionDesiderataResponsables";
    p.CleTitrePage = "FicImpDesiderataParentsElevesListeDesDesiderata";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.SansChoixTout = true;
    p.LignesDisposees = true;
    p.LignesMinimum = LignesMinimumListesVoeux;
    p.Largeur = 553;
    p.Hauteur = 543;
    p.Modes.CleMode = "EstImpressionDesiderata";
    p.Modes.ModeParDefaut = F::ModeListe;
    p.Modes.Ensembles = {"BrancheRensignement", "BrancheDesiderata"};
    return p;
}

// A check box whose click copies its state into valeur. The handler keeps a reference, so valeur
// must live as long as the box can be clicked; the callers pass fields of FOptions, which are
// assigned in place and never moved. A caller that needs more on a click replaces OnClick and must
// then store the value itself.
TQxSkinCheckBox* Case(QWidget* parent, const char* nom, int32_t x, int32_t y, int32_t largeur, bool& valeur)
{
    auto* c = new TQxSkinCheckBox(parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(x, y, largeur, 17);
    c->OnClick = [c, &valeur](QObject*) { valeur = c->Checked(); };
    return c;
}

// The group has a size but no place yet: the caller or Agencer moves it, since its position can
// depend on the print chosen.
TQxSkinGroupBox* Groupe(QWidget* parent, const char* nom, int32_t largeur, int32_t hauteur)
{
    auto* g = new TQxSkinGroupBox(parent);
    g->setObjectName(QString::fromLatin1(nom));
    g->resize(largeur, hauteur);
    return g;
}

QString EntreBlancs(const char* cle) { return QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" "); }

// The first n lines of a memo, joined without separators.
std::string PremieresLignes(const TQxSkinMemo* memo, int32_t n)
{
    // An empty memo splits into one empty line and so gives an empty text. The smaller of the two
    // counts bounds the loop, so asking for 4 lines of a memo that has 2 reads just those 2.
    const QStringList lignes = memo->toPlainText().split(QLatin1Char('\n'));
    QString texte;
    for (int32_t i = 0; i < std::min<int32_t>(n, int32_t(lignes.size())); ++i)
        texte += lignes[i];
    return texte.toStdString();
}

// The blank belongs to the title, so a guardian without one gets the bare name with no space
// before it.
std::string CiviliteEtNom(uint32_t responsable)
{
    const std::string civilite = LibelleCiviliteResponsable(responsable);
    return (civilite.empty() ? "" : civilite + " ") + NomResponsable(responsable);
}

bool AccessibiliteCouleur()
{
    // The hook may not have been filled; the colours are then the ordinary ones, and testing it
    // first avoids calling an empty function.
    const auto& accessibilite = CrochetsDesImagesApplication().AccessibiliteCouleur;
    return accessibilite && accessibilite();
}

} // namespace fiche_imp_desiderata_parents_eleves
namespace fidpe = fiche_imp_desiderata_parents_eleves;

// Creates the controls of both prints once, most groups hidden and without captions. Agencer
// places and labels them, and MontrerOptions gives them their values, each time options are
// loaded. Aujourdhui is a replaceable clock that starts as Today(); its users fall back on Today()
// if it has been emptied.
TFicheImpDesiderataParentsEleves::TFicheImpDesiderataParentsEleves(QWidget* owner)
    : TFicheImpLignesDisposees(fidpe::Parametres(), owner), Aujourdhui([] { return Today(); })
{
    // With no student to print, the form has this message as its text from the start.
    if (ElevesImpressionRencontres(false).empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    TQxSkinImprimante* imprimante = Imprimante();
    imprimante->SetTailleFontMin(5);
    imprimante->SetTailleFontMax(20);
    // The mode is read when the handler runs, not when it is set, so the same handler serves both
    // prints. The list has a date, a header and a page title; the sheet, laid out as a letter,
    // goes without them.
    imprimante->OnInitialiserLesParametres = [this, imprimante](QObject*) {
        const bool liste = EstListe();
        imprimante->SetDateAffichage(liste);
        imprimante->SetEnteteAffichage(liste);
        imprimante->SetPiedAffichage(false);
        // Switched off for the sheet, but left as it stands for the list, where the user may have
        // chosen either.
        if (!liste)
            imprimante->SetNumeroPageAffichage(false);
        imprimante->SetA_TitrePage(liste ? TraduireCle("FicImpDesiderataParentsElevesListeDesDesiderata") : "");
        imprimante->SetA_PiedPage(std::string());
    };
    // The window envelope needs portrait paper, so a change of orientation either way must enable
    // or disable its box again.
    imprimante->PortraitOnClickButton = imprimante->PaysageOnClickButton = [this](QObject*) { ActiverEnveloppe(); };

    // On the layout tab: the choice of the print, then the list's layout.
    FCadre = new QWidget(this);
    FCadre->setObjectName(QStringLiteral("CadreDesiderata"));
    FCadre->resize(530, 90);
    FCadre->hide();
    FGroupBoxChoix = fidpe::Groupe(FCadre, "RadioGroupChoixImpression", 530, 42);
    FRadioDesiderata = new TQxSkinRadioButton(FGroupBoxChoix);
    FRadioDesiderata->setObjectName(QStringLiteral("RadioButtonDesiderata"));
    FRadioDesiderata->setGeometry(10, 18, 200, 17);
    FRadioFiche = new TQxSkinRadioButton(FGroupBoxChoix);
    FRadioFiche->setObjectName(QStringLiteral("RadioButtonFicheRenseignement"));
    FRadioFiche->setGeometry(215, 18, 305, 17);
    // These handlers change the mode, so code that merely shows the current mode must tick the
    // radio buttons without raising the event, as MontrerOptions does.
    FRadioDesiderata->OnClick = [this](QObject*) { ChangerMode(ModeListe); };
    FRadioFiche->OnClick = [this](QObject*) { ChangerMode(ModeFiche); };
    FGroupBoxOption = fidpe::Groupe(FCadre, "GroupBoxOption", 530, 42);
    FGroupBoxOption->move(0, 47);
    FCheckUneListe = fidpe::Case(FGroupBoxOption, "CheckBoxUneListeParEleve", 10, 18, 500, FOptions.UneListeParEleve);

    // On the options tab: the sheet's letter header, and the body (for the list only the first names).
    FGroupBoxEntete = fidpe::Groupe(this, "GroupBoxEnteteFiche", 500, 82);
    FGroupBoxEntete->hide();
    // The next box is set 16 further right because it depends on this one: without the address
    // there is nothing to fit to a window envelope.
    FCheckAdresse = fidpe::Case(FGroupBoxEntete, "CheckBoxAdresseDesParents", 10, 18, 480, FOptions.AdresseDesParents);
    FCheckEnveloppe = fidpe::Case(FGroupBoxEntete, "CheckBoxEnveloppeAFenetre", 26, 36, 464, FOptions.EnveloppeAFenetre);
    FCheckDateRetour = fidpe::Case(FGroupBoxEntete, "CheckBoxDateDeRetour", 10, 58, 300, FOptions.BDateDeRetour);
    FDateRetour = new TQxbsSkinDateEdit(FGroupBoxEntete);
    FDateRetour->setObjectName(QStringLiteral("DateRetourPicker"));
    FDateRetour->setGeometry(320, 56, 120, 21);
    // Replaces the handler Case had set, hence the copy into FOptions made again here. The copy
    // comes first because ActiverEnveloppe reads the option, not the box.
    FCheckAdresse->OnClick = [this](QObject*) {
        FOptions.AdresseDesParents = FCheckAdresse->Checked();
        ActiverEnveloppe();
    };
    // Unticking disables the date field but leaves DateRetour as it was, so ticking the box again
    // brings back the same date.
    FCheckDateRetour->OnClick = [this](QObject*) {
        FOptions.BDateDeRetour = FCheckDateRetour->Checked();
        FDateRetour->setEnabled(FOptions.BDateDeRetour);
    };
    // A cleared field gives no positive date and is ignored: the last valid date stays in FOptions
    // and is the one saved and printed.
    FDateRetour->OnChange = [this](QObject*) {
        if (const double date = FDateRetour->Date(); date > 0)
            FOptions.DateRetour = date;
    };
    FGroupBoxCorps = fidpe::Groupe(this, "GroupBoxCorpsFiche", 500, 145);
    FGroupBoxCorps->hide();
    FCheckSaisie = fidpe::Case(FGroupBoxCorps, "CheckBoxSaisieIndisponibilites", 10, 18, 235,
                               FOptions.SaisieIndisponibilites);
    FCheckPasDeRencontre = fidpe::Case(FGroupBoxCorps, "CheckBoxPasDeRencontre", 255, 18, 235, FOptions.PasDeRencontre);
    FCheckProfPrincipal = fidpe::Case(FGroupBoxCorps, "CheckBoxNomProfPrincipal", 10, 100, 480, FOptions.NomProfPrinc);
    FCheckDesiderataProf = fidpe::Case(FGroupBoxCorps, "CheckBoxDesiderataProf", 10, 120, 480, FOptions.DesiderataProf);
    auto* ligne = new QFrame(FGroupBoxCorps);
    ligne->setObjectName(QStringLiteral("Bevel1"));
    ligne->setFrameShape(QFrame::HLine);
    ligne->setGeometry(10, 39, 480, 2);
    // Kept in a field because the line is hidden with the sheet's boxes when the list is chosen.
    FSeparateur = ligne;
    FCheckPrenom = fidpe::Case(FGroupBoxCorps, "CheckBoxPrenomProf", 10, 45, 480, FOptions.PrenomProf);
    FCheckInitiale = fidpe::Case(FGroupBoxCorps, "QxSkinCheckBoxInitialePrenomProf", 26, 63, 464,
                                 FOptions.InitialePrenomProf);
    // The initial is a choice within the first name, so its box follows this one. Its own value is
    // kept while disabled.
    FCheckPrenom->OnClick = [this](QObject*) {
        FOptions.PrenomProf = FCheckPrenom->Checked();
        FCheckInitiale->setEnabled(FOptions.PrenomProf);
    };

    // On the other options tab (the sheet's): the introduction and the legend of the levels.
    FGroupBoxIntroduction = fidpe::Groupe(this, "GroupBoxTexteIntroduction", 500, 110);
    FGroupBoxIntroduction->hide();
    FCheckIntroduction = fidpe::Case(FGroupBoxIntroduction, "CheckBoxTexteIntroduction", 10, 18, 480,
                                     FOptions.BTexteIntroduction);
    FMemoIntroduction = new TQxSkinMemo(FGroupBoxIntroduction);
    FMemoIntroduction->setObjectName(QStringLiteral("MemoTexteIntroduction"));
    FMemoIntroduction->setGeometry(10, 38, 480, 64);
    FGroupBoxLegende = fidpe::Groupe(this, "GroupBoxLegende", 500, 130);
    FGroupBoxLegende->hide();
    const char* noms[4] = {"MemoFacultative", "MemoSouhaitee", "MemoPrioritaire", "MemoPasDeRencontre"};
    const char* libelles[4] = {"LabelFacultative", "LabelSouhaitee", "LabelPrioritaire", "LabelPasDeRencontre"};
    for (size_t i = 0; i < 4; ++i) {
        // The four rows start at 18, 45, 72 and 99; the last memo, 23 high, ends at 122 and so
        // fits in the group's 130.
        const int32_t y = 18 + int32_t(i) * 27;
        FLabelsLegende[i] = new QLabel(FGroupBoxLegende);
        FLabelsLegende[i]->setObjectName(QString::fromLatin1(libelles[i]));
        FLabelsLegende[i]->setGeometry(10, y + 3, 120, 17);
        FMemosLegende[i] = new TQxSkinMemo(FGroupBoxLegende);
        FMemosLegende[i]->setObjectName(QString::fromLatin1(noms[i]));
        FMemosLegende[i]->setGeometry(135, y, 355, 23);
    }
}

TFicheImpDesiderataParentsEleves::~TFicheImpDesiderataParentsEleves() = default;

QWidget* TFicheImpDesiderataParentsEleves::CadreContenu() const { return FCadre; }

// All three conditions are tested here, not just the box, because a disabled box keeps its tick.
// With the envelope ticked but the paper in landscape, the result is false and the sheet keeps the
// user's margins.
bool TFicheImpDesiderataParentsEleves::EnveloppeFenetre() const
{
    return Imprimante()->SelectionPortrait() && FOptions.AdresseDesParents && FOptions.EnveloppeAFenetre;
}

// The students are asked for again at each call, so a change between the selection and the
// extraction in the panel takes effect at the next layout.
std::vector<uint32_t> TFicheImpDesiderataParentsEleves::Eleves() const
{
    return ElevesImpressionRencontres(Imprimante()->RessourceSelection());
}

// Counts with the same function that Eleves prints from, so the numbers shown match what comes
// out: true gives the selection, false the extraction.
void TFicheImpDesiderataParentsEleves::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(ElevesImpressionRencontres(true).size());
    extraction = int32_t(ElevesImpressionRencontres(false).size());
    tout = 0;
}

// The mode must already be set, as it decides which properties are read. PrenomProf and
// InitialePrenomProf serve both prints but are stored under separate names, so each print gets
// back its own choice; the options of the other print alone keep their values in FOptions. The
// three calls at the end need the options filled in.
void TFicheImpDesiderataParentsEleves::ChargerOptionsFiche(TProprietes& p)
{
    TOptionsImpDesiderata& o = FOptions;
    if (EstListe()) {
        o.UneListeParEleve = p.LireBooleen("UneListeParEleve", false);
        o.PrenomProf = p.LireBooleen("PrenomProf", true);
        o.InitialePrenomProf = p.LireBooleen("InitialePrenomProf", true);
    } else {
        o.SaisieIndisponibilites = p.LireBooleen("Corps.SaisieIndisponibilites", false);
        o.PasDeRencontre = p.LireBooleen("Corps.PasDeRencontre", true);
        o.PrenomProf = p.LireBooleen("Corps.PrenomProf", true);
        o.InitialePrenomProf = p.LireBooleen("Corps.InitialePrenomProf", true);
        o.NomProfPrinc = p.LireBooleen("Corps.NomProfPrinc", false);
        o.DesiderataProf = p.LireBooleen("Corps.DesiderataProf", false);
        o.AdresseDesParents = p.LireBooleen("EnTete.AdresseDesParents", true);
        o.EnveloppeAFenetre = p.LireBooleen("EnTete.EnveloppeAFenetre", true);
        o.BDateDeRetour = p.LireBooleen("EnTete.BDateDeRetour", true);
        o.BTexteIntroduction = p.LireBooleen("EnTete.BTexteIntroduction", true);
        // Today, but never after the school year.
        const double fin = DerniereDate();
        // The default return date is a whole day. Opened on 20 July with a year ending on 5 July,
        // it becomes 5 July; a last date of 0 sets no limit.
        double date = std::floor(Aujourdhui ? Aujourdhui() : Today());
        if (fin > 0 && date > fin)
            date = fin;
        double lue = 0;
        // A stored date replaces the default and is not limited to the school year. A missing,
        // unreadable or zero one leaves the default in place, and floor drops a time of day.
        if (TryStrToDate(p.LireChaine("EnTete.DateRetour", ""), lue) && lue > 0)
            date = std::floor(lue);
        o.DateRetour = date;
        std::string* textes[4] = {&o.TexteFacultative, &o.TexteSouhaitee, &o.TextePrioritaire, &o.TextePasDeRencontre};
        for (size_t i = 0; i < 4; ++i)
            *textes[i] = p.LireChaine(fidpe::ClesLegende[i], TraduireCle(fidpe::DefautsLegende[i]));
        o.TexteIntroduction = p.LireChaine("Legende.TexteIntroduction",
                                           TraduireCle("FicImpDesiderataParentsElevesVeuillezTrouverCiJoint"));
    }
    Agencer();
    MontrerOptions();
    Redisposer();
}

// The memos have no handler that writes to FOptions, so this must run before their texts are used,
// for a save as for a print. In the list the texts in FOptions are left alone.
void TFicheImpDesiderataParentsEleves::LireMemos()
{
    if (EstListe())
        return;
    std::string* textes[4] = {&FOptions.TexteFacultative, &FOptions.TexteSouhaitee, &FOptions.TextePrioritaire,
                              &FOptions.TextePasDeRencontre};
    // A legend keeps the first line of its memo and the introduction the first four; what is typed
    // below them is neither printed nor saved.
    for (size_t i = 0; i < 4; ++i)
        *textes[i] = fidpe::PremieresLignes(FMemosLegende[i], 1);
    FOptions.TexteIntroduction = fidpe::PremieresLignes(FMemoIntroduction, 4);
}

// Writes the names ChargerOptionsFiche reads, so a name changed here must change there too, or the
// option falls back to its default at the next load.
void TFicheImpDesiderataParentsEleves::EnregistrerOptionsFiche(TProprietes& p)
{
    const TOptionsImpDesiderata& o = FOptions;
    if (EstListe()) {
        p.Ajouter("UneListeParEleve", ValeurBooleen(o.UneListeParEleve));
        p.Ajouter("PrenomProf", ValeurBooleen(o.PrenomProf));
        p.Ajouter("InitialePrenomProf", ValeurBooleen(o.InitialePrenomProf));
        return;
    }
    // The reference o sees what this call changes, so the texts added further down are those now
    // in the memos.
    LireMemos();
    // The three sets are added empty before their values, whose dotted names each begin with one
    // of them. Added afterwards, an empty set could take the place of the values.
    for (const char* ensemble : {"Corps", "EnTete", "Legende"})
        p.Ajouter(ensemble, ValeurProprietes(new TProprietes));
    p.Ajouter("Corps.SaisieIndisponibilites", ValeurBooleen(o.SaisieIndisponibilites));
    p.Ajouter("Corps.PasDeRencontre", ValeurBooleen(o.PasDeRencontre));
    p.Ajouter("Corps.PrenomProf", ValeurBooleen(o.PrenomProf));
    p.Ajouter("Corps.InitialePrenomProf", ValeurBooleen(o.InitialePrenomProf));
    p.Ajouter("Corps.NomProfPrinc", ValeurBooleen(o.NomProfPrinc));
    p.Ajouter("Corps.DesiderataProf", ValeurBooleen(o.DesiderataProf));
    p.Ajouter("EnTete.AdresseDesParents", ValeurBooleen(o.AdresseDesParents));
    p.Ajouter("EnTete.EnveloppeAFenetre", ValeurBooleen(o.EnveloppeAFenetre));
    p.Ajouter("EnTete.BDateDeRetour", ValeurBooleen(o.BDateDeRetour));
    p.Ajouter("EnTete.DateRetour", ValeurChaine(DateTimeToStr(o.DateRetour)));
    p.Ajouter("EnTete.BTexteIntroduction", ValeurBooleen(o.BTexteIntroduction));
    const std::string* textes[4] = {&o.TexteFacultative, &o.TexteSouhaitee, &o.TextePrioritaire,
                                    &o.TextePasDeRencontre};
    for (size_t i = 0; i < 4; ++i)
        p.Ajouter(fidpe::ClesLegende[i], ValeurChaine(*textes[i]));
    p.Ajouter("Legende.TexteIntroduction", ValeurChaine(o.TexteIntroduction));
}

// The controls of the current print, where the panel shows them.
void TFicheImpDesiderataParentsEleves::Agencer()
{
    const bool liste = EstListe();
    TQxSkinImprimante* imprimante = Imprimante();
    imprimante->SetOptions_Affichage(true);
    imprimante->SetOptions2_Affichage(!liste);
    imprimante->PageControl->setTabText(2, TexteTraduit("FicImpGrilleRencontreProfesseurContenu"));
    imprimante->PageControl->setTabText(3, TexteTraduit("FicImpDesiderataParentsElevesPersonnalisation"));
    imprimante->GroupeEntetePied->setVisible(liste);
    FGroupBoxOption->setVisible(liste);
    // The list needs both groups, 47 + 42 = 89; the sheet shows just the choice of the print, 42
    // high, and gives the rest of the frame back.
    FCadre->resize(530, liste ? 89 : 42);
    imprimante->AjouterOption(FGroupBoxEntete);
    imprimante->AjouterOption(FGroupBoxCorps);
    imprimante->AjouterAutreOption(FGroupBoxIntroduction);
    imprimante->AjouterAutreOption(FGroupBoxLegende);
    FGroupBoxEntete->setVisible(!liste);
    FGroupBoxEntete->move(0, 0);
    // This group serves both prints. For the sheet it stands under the letter header at 82 + 3 =
    // 85 with its full height; for the list it moves to the top and shrinks to the two first name
    // boxes.
    FGroupBoxCorps->move(0, liste ? 0 : FGroupBoxEntete->height() + 3);
    FGroupBoxCorps->resize(FGroupBoxCorps->width(), liste ? 65 : 145);
    for (QWidget* w : {static_cast<QWidget*>(FCheckSaisie), static_cast<QWidget*>(FCheckPasDeRencontre),
                       static_cast<QWidget*>(FCheckProfPrincipal), static_cast<QWidget*>(FCheckDesiderataProf),
                       FSeparateur})
        w->setVisible(!liste);
    // Without the sheet's boxes and the line above them, the first name moves up from 45 to 18.
    // The initial stays 18 below it, at 63 or at 36.
    FCheckPrenom->move(10, liste ? 18 : 45);
    FCheckInitiale->move(26, FCheckPrenom->y() + 18);
    FGroupBoxIntroduction->move(0, 0);
    FGroupBoxLegende->move(0, FGroupBoxIntroduction->height() + 3);
    FGroupBoxIntroduction->setVisible(!liste);
    FGroupBoxLegende->setVisible(!liste);

    FGroupBoxChoix->SetCaption(fidpe::EntreBlancs("WinImpressionChoisissezVotreImpression"));
    FRadioDesiderata->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesListeDesDesiderata"));
    FRadioFiche->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesLaFicheDeRenseignementsARemplir"));
    FGroupBoxOption->SetCaption(fidpe::EntreBlancs("WinImpressionDisposition"));
    FCheckUneListe->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesUneListeParEleve"));
    FGroupBoxEntete->SetCaption(fidpe::EntreBlancs("FicImpGrilleRencontreParentsElevesEnteteFiche"));
    FCheckAdresse->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesImprimerAdresseDesParents"));
    FCheckEnveloppe->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesPourEnveloppeAFenetre"));
    FCheckSaisie->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesAutorisationSaisie"));
    FCheckPasDeRencontre->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesPasDeRencontre"));
    FCheckPrenom->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesImprimerPrenomProf"));
    FCheckInitiale->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesQueInitialePrenomProf"));
    FCheckProfPrincipal->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesImprimerProfPrincipal"));
    FCheckDateRetour->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesInformerDateDeRetour"));
    FCheckDesiderataProf->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesDesiderataProf"));
    FGroupBoxIntroduction->SetCaption(fidpe::EntreBlancs("FicImpDesiderataParentsElevesTexteIntoduction"));
    FCheckIntroduction->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesTexteIntroduction"));
    FGroupBoxLegende->SetCaption(fidpe::EntreBlancs("FicImpDesiderataParentsElevesLegende"));
    FGroupBoxCorps->SetCaption(fidpe::EntreBlancs(liste ? "FicImpGrilleRencontreParentsElevesPrenomProfs"
                                                        : "FicImpGrilleRencontreParentsElevesCorpsFiche"));
    for (size_t i = 0; i < 4; ++i)
        FLabelsLegende[i]->setText(TexteTraduit(fidpe::LibellesLegende[i]));
}

// Shows FOptions in the controls without raising their events: a radio event would change the mode
// again in the middle of a load. As the handlers do not run, the enabled states they look after
// are set here by hand, for the initial, the return date and the envelope.
void TFicheImpDesiderataParentsEleves::MontrerOptions()
{
    const TOptionsImpDesiderata& o = FOptions;
    CocherRadioSansEvenement(*FRadioDesiderata, EstListe());
    CocherRadioSansEvenement(*FRadioFiche, !EstListe());
    FCheckUneListe->CocherSansNotification(o.UneListeParEleve);
    FCheckPrenom->CocherSansNotification(o.PrenomProf);
    FCheckInitiale->CocherSansNotification(o.InitialePrenomProf);
    FCheckInitiale->setEnabled(o.PrenomProf);
    FCheckSaisie->CocherSansNotification(o.SaisieIndisponibilites);
    FCheckPasDeRencontre->CocherSansNotification(o.PasDeRencontre);
    FCheckProfPrincipal->CocherSansNotification(o.NomProfPrinc);
    FCheckDesiderataProf->CocherSansNotification(o.DesiderataProf);
    FCheckAdresse->CocherSansNotification(o.AdresseDesParents);
    FCheckEnveloppe->CocherSansNotification(o.EnveloppeAFenetre);
    FCheckDateRetour->CocherSansNotification(o.BDateDeRetour);
    FCheckIntroduction->CocherSansNotification(o.BTexteIntroduction);
    FDateRetour->FixerDateSansEvenement(o.DateRetour);
    FDateRetour->setEnabled(o.BDateDeRetour);
    const std::string* textes[4] = {&o.TexteFacultative, &o.TexteSouhaitee, &o.TextePrioritaire,
                                    &o.TextePasDeRencontre};
    for (size_t i = 0; i < 4; ++i)
        FMemosLegende[i]->setPlainText(QString::fromStdString(*textes[i]));
    FMemoIntroduction->setPlainText(QString::fromStdString(o.TexteIntroduction));
    ActiverEnveloppe();
}

// Disables the box without unticking it, so the choice comes back with the address or the portrait
// paper. EnveloppeFenetre repeats both conditions for that reason.
void TFicheImpDesiderataParentsEleves::ActiverEnveloppe()
{
    FCheckEnveloppe->setEnabled(FOptions.AdresseDesParents && Imprimante()->SelectionPortrait());
}

// Buttons other than 1 and 2, and the list in all cases, go straight to the base, since the
// margins are changed for the sheet alone.
bool TFicheImpDesiderataParentsEleves::CliquerBouton(uint32_t bouton)
{
    if ((bouton != 1 && bouton != 2) || EstListe())
        return TFicheImpLignesDisposees::CliquerBouton(bouton);
    // The window envelope takes the sheet's own margins for the run; the user's come back, refused or not. The
    // displays' meetings rows, which the sheets read their wishes through, are given back once for the print.
    TQRVCLReport& r = Rapport();
    // The margins are copied before the run, because PreparerImpression overwrites them in the
    // report. The destructor puts them back however the function is left, by a return or by an
    // exception.
    struct TMarges {
        TQRVCLReport& r;
        double haut, droite, bas, gauche;
        ~TMarges()
        {
            r.MargeHaut = haut;
            r.MargeDroite = droite;
            r.MargeBas = bas;
            r.MargeGauche = gauche;
        }
    } marges{r, r.MargeHaut, r.MargeDroite, r.MargeBas, r.MargeGauche};
    // Must stay a named local: it has to live until the base's run has returned. Being declared
    // last, it is destroyed before the margins are restored.
    const TContenuListeRencontresRendu rendu;
    return TFicheImpLignesDisposees::CliquerBouton(bouton);
}

// Sets the report up for the current mode. Both modes set the row height and the text to measure,
// so nothing of the last print's mode remains in them.
void TFicheImpDesiderataParentsEleves::PreparerImpression()
{
    TQRVCLReport& r = Rapport();
    r.CoeffHauteurLigne = EstListe() ? 1.2 : 1.0;
    FRefusees = false;
    // Comes before the text to measure is set, otherwise the introduction would be measured as it
    // was before the last edits.
    LireMemos();
    // The introduction measured at the page's width gives the rows the letter keeps for it.
    r.TexteMesure = !EstListe() && FOptions.BTexteIntroduction ? FOptions.TexteIntroduction : std::string();
    // These margins replace the user's until CliquerBouton restores them.
    if (!EstListe() && EnveloppeFenetre()) {
        r.MargeHaut = 10;
        r.MargeDroite = 10;
        r.MargeBas = 20;
        r.MargeGauche = 10;
        r.ImprimeNomBaseEnTete = false;
    }
}

uint32_t TFicheImpDesiderataParentsEleves::PreparerLignes()
{
    // The build fills the meetings list table the displays share.
    struct TActualiser {
        // Runs when the base has finished with the rows, even if it throws, so the displays are
        // refreshed after the shared table has been used and not during the build.
        ~TActualiser() { ActualiserAffichagesRencontres(); }
    } actualiser;
    return TFicheImpLignesDisposees::PreparerLignes();
}

// N is the number of rows a page holds, and both builders receive it to lay out their pages. The
// list returns early, even when empty; an empty set of sheets is refused with a message.
std::vector<TLigneImpVoeu> TFicheImpDesiderataParentsEleves::DisposerLignes(uint32_t N)
{
    const std::vector<uint32_t> eleves = Eleves();
    if (EstListe()) {
        // Decided here from the same students and option as the rows, so that the columns defined
        // later agree with them.
        FAvecColonnesEleve = AvecColonnesEleveVoeux(eleves, FOptions.UneListeParEleve);
        return ConstruireListesVoeux(eleves, FOptions.UneListeParEleve, N);
    }
    const TQRVCLReport& r = Rapport();
    TOptionsFichesRenseignements o;
    o.LignesParPage = N;
    o.HauteurLigneMm = r.HauteurLigne;
    o.EnveloppeFenetre = EnveloppeFenetre();
    o.AdresseDesParents = FOptions.AdresseDesParents;
    o.DateDeRetour = FOptions.BDateDeRetour;
    o.TexteIntroduction = FOptions.BTexteIntroduction;
    // The rows kept for the introduction come from the measure, with at least one: a measure of 0
    // gives 1, a measure of 5 gives 5. An unticked or empty introduction keeps none.
    o.LignesIntroduction = FOptions.BTexteIntroduction && !FOptions.TexteIntroduction.empty()
                               ? static_cast<uint32_t>(std::max(r.PagesTexteMesure, 1))
                               : 0;
    o.PasDeRencontre = FOptions.PasDeRencontre;
    o.SaisieIndisponibilites = FOptions.SaisieIndisponibilites;
    o.ColonneTri = AffichagesRencontres().TriDesiderataAutres;
    std::vector<TLigneImpVoeu> lignes = ConstruireFichesRenseignements(o, eleves);
    // No rows means there is nobody to send a sheet to. The flag records the refusal, and
    // PreparerImpression clears it at the next attempt.
    if (lignes.empty()) {
        // The sheets go to the invited guardians only.
        FRefusees = true;
        AfficherMessage(true, TraduireCle("FicImpDesiderataParentsElevesAucunResponsableConvoque"),
                        TraduireCle("WinImpressionImpressionImpossible"), true, 0, BoutonsMessage::OK, 3);
    }
    return lignes;
}

// Gathers what drawing a sheet needs. The options that also shape the layout, such as the
// envelope, the address and the sort column, come from the same sources as in DisposerLignes; if
// they differed, the drawing would not fit the rows laid out.
TOptionsDessinFiches TFicheImpDesiderataParentsEleves::OptionsDessin() const
{
    const TOptionsImpDesiderata& f = FOptions;
    TOptionsDessinFiches o;
    o.PasDeRencontre = f.PasDeRencontre;
    o.PrenomProf = f.PrenomProf;
    o.InitialePrenomProf = f.InitialePrenomProf;
    o.NomProfPrinc = f.NomProfPrinc;
    o.DesiderataProf = f.DesiderataProf;
    o.EnveloppeFenetre = EnveloppeFenetre();
    o.AdresseDesParents = f.AdresseDesParents;
    o.DateDeRetour = f.BDateDeRetour;
    o.DateRetour = f.DateRetour;
    o.TexteIntroduction = f.BTexteIntroduction;
    o.Introduction = f.TexteIntroduction;
    o.Legendes = {f.TexteFacultative, f.TexteSouhaitee, f.TextePrioritaire, f.TextePasDeRencontre};
    o.Aujourdhui = std::floor(Aujourdhui ? Aujourdhui() : Today());
    o.ColonneTri = AffichagesRencontres().TriDesiderataAutres;
    return o;
}

// ---- The list's columns and cells ------------------------------------------------------------------------------

void TFicheImpDesiderataParentsEleves::DefinirColonnes(TQRVCLBande& bande)
{
    // The number of columns changes with the print and its options (1, 7 or 9), so those of the
    // last run must go before new ones are added.
    bande.ViderColonnes();
    if (!EstListe()) {
        // The sheet: one column the whole width, each row drawn by its kind.
        AjouterColonnes(bande, LargeursPonderees(Rapport().LargeurImprimable, {650}),
                        [this, o = OptionsDessin()](TQRVCLBande& b, QPainter& canevas, const QRect& rect,
                                                    uint32_t ligne, size_t, const TEtatLigne&) {
                            // The options were copied when the column was defined, so all the
                            // sheets of a print are drawn alike. The row, on the other hand, is
                            // read through FCourante at the moment of drawing.
                            DessinerLigneFicheRenseignements(b, canevas, rect, ligne, *FCourante, o);
                        });
        return;
    }
    // Without the student's columns the first one drawn is the teacher's, number 2 of the enum.
    const size_t premiere = FAvecColonnesEleve ? 0 : fidpe::Professeur;
    const std::vector<int32_t> poids(fidpe::Poids + premiere, fidpe::Poids + fidpe::NombreColonnes);
    AjouterColonnes(bande, LargeursPonderees(Rapport().LargeurImprimable, poids),
                    [this, premiere](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne,
                                     size_t colonne, const TEtatLigne&) {
                        // Adding the offset brings a drawn column back to its number in the enum:
                        // without the student's columns, drawn column 3 is 3 + 2 = 5, Facultatif.
                        // The drawing methods below all expect that number.
                        DessinerCellule(b, ligne, canevas, rect, colonne + premiere);
                    });
}

// Chooses the drawing by the kind of row. A kind not named here leaves its cells empty.
void TFicheImpDesiderataParentsEleves::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                                       const QRect& rect, size_t colonne)
{
    const TLigneImpVoeu& l = *FCourante;
    switch (l.Genre) {
    case fidpe::G::Colonnes1:
    case fidpe::G::Colonnes2:
        DessinerEntete(bande, ligne, canevas, rect, colonne);
        return;
    case fidpe::G::Liste:
        DessinerVoeu(bande, canevas, rect, colonne);
        return;
    case fidpe::G::TitreListe: {
        // The band calls once for each cell, but the title is a single text across the row, so the
        // first column shown draws it and the others do nothing.
        if (colonne != (FAvecColonnesEleve ? size_t(fidpe::Eleve) : size_t(fidpe::Professeur)))
            return;
        // Over the blank row under it, up to the column before the last.
        const QRect cellule = bande.RectCellules(rect, 1, bande.RecupereNombreColonnes() - 1, int32_t(ligne), 2);
        bande.AppliquerPolice(canevas, clBlack, true, false);
        TQRVCLBande::EcrireTexte(canevas, cellule.adjusted(2, 0, -2, 0), QString::fromStdString(l.Texte),
                                 fidpe::Gauche, true, QStringLiteral("."));
        return;
    }
    default:
        return;
    }
}

// The header takes two rows, Colonnes1 then Colonnes2, and some cells span several columns or both
// rows. One cell of each span draws it whole and the others return without drawing, so that they
// do not paint over it.
void TFicheImpDesiderataParentsEleves::DessinerEntete(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                                      const QRect& rect, size_t colonne)
{
    const bool premiere = FCourante->Genre == fidpe::G::Colonnes1;
    // Turns an enum column into its place on the page, counted from 1. Professeur, 2 in the enum,
    // is 3 with the student's columns (2 + 1) and 1 without them (2 - 1).
    const int32_t decalage = FAvecColonnesEleve ? 1 : 1 - int32_t(fidpe::Professeur);
    const auto numero = [decalage](size_t c) { return int32_t(c) + decalage; };
    QRect cellule = rect;
    QString texte;
    TColor fond = clSilver;
    uint8_t bordures = BorduresBande::Toutes;
    switch (colonne) {
    case fidpe::Eleve:
    case fidpe::Responsables:
    case fidpe::Matiere:
        // Over both header rows, drawn with the second.
        if (premiere)
            return;
        // Reaches back to the row above, so a Colonnes2 row must directly follow its Colonnes1
        // row.
        bande.RectLignes(cellule, int32_t(ligne) - 1, int32_t(ligne));
        texte = TexteTraduit(colonne == fidpe::Eleve          ? "WinConstEleve"
                             : colonne == fidpe::Responsables ? "FicImpDesiderataParentsElevesResponsables"
                                                              : "WinConstMatiere");
        break;
    case fidpe::Professeur:
        // The upper cell covers the name and the wish, places 3 to 4 with the student's columns
        // and 1 to 2 without; the lower row then gives each its own label.
        if (premiere)
            bande.RectColonnes(cellule, numero(fidpe::Professeur), numero(fidpe::VoeuProfesseur));
        texte = TexteTraduit(premiere ? "WinConstProfesseur" : "WinConstNom");
        break;
    case fidpe::VoeuProfesseur:
        if (premiere)
            return;
        texte = TexteTraduit("FicAffDesideratasRencontreDesiderata");
        break;
    case fidpe::Facultatif:
    case fidpe::Souhaite:
    case fidpe::Prioritaire: {
        if (premiere) {
            if (colonne != fidpe::Facultatif)
                return;
            // One cell over the three levels: places 6 to 8 with the student's columns, 4 to 6
            // without.
            bande.RectColonnes(cellule, numero(fidpe::Facultatif), numero(fidpe::Prioritaire));
            texte = TexteTraduit("FicImpDesiderataProfesseurRencontre");
            break;
        }
        // The three labels switch together, as the priority's fits.
        bande.AppliquerPolice(canevas, clBlack, true, false);
        QString essai = TexteTraduit("FicImpDesiderataParentsElevesPrioritaire");
        const size_t niveau = colonne - fidpe::Facultatif;
        // The text tried is the priority's whichever of the three columns is drawn, and their
        // weights are equal, so they settle on the same length: the full word, then the
        // abbreviation with its point, then the shortest form.
        if (!TQRVCLBande::TronquerTexte(essai, canevas, rect, QString())) {
            const char* cles[3] = {"FicImpDesiderataParentsElevesFacultative", "FicImpDesiderataParentsElevesSouhaitee",
                                   "FicImpDesiderataParentsElevesPrioritaire"};
            texte = TexteTraduit(cles[niveau]);
        } else if (essai = TexteTraduit("FicImpDesiderataProfesseurPrio") + QLatin1Char('.');
                   !TQRVCLBande::TronquerTexte(essai, canevas, rect, QString())) {
            const char* cles[3] = {"FicImpDesiderataProfesseurFac", "FicImpDesiderataProfesseurSouh",
                                   "FicImpDesiderataProfesseurPrio"};
            texte = TexteTraduit(cles[niveau]) + QLatin1Char('.');
        } else {
            const char* cles[3] = {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesS",
                                   "FicImpDesiderataParentsElevesP"};
            texte = TexteTraduit(cles[niveau]);
        }
        // Reached in the lower row only, as the upper one has left the switch; the cell above the
        // levels therefore stays silver.
        fond = colonne == fidpe::Facultatif ? clWhite : colonne == fidpe::Souhaite ? fidpe::Orange : fidpe::Vert;
        break;
    }
    case fidpe::PasDeRencontre:
        texte = TexteTraduit(premiere ? "FicAffDesideratasRencontrePasDe" : "FicAffDesideratasRencontreRencontre");
        // This title is split into one text for each row instead of one tall cell. Leaving out the
        // line between the two makes them look like a single cell.
        bordures = premiere ? BorduresBande::Haut | BorduresBande::Gauche | BorduresBande::Droite
                            : BorduresBande::Bas | BorduresBande::Gauche | BorduresBande::Droite;
        break;
    default:
        return;
    }
    bande.DessinerCellule(canevas, cellule, texte, fidpe::Centre, bordures, fond, true, false, clBlack, true);
}

// Draws a wish's cells either as text in the colour of the meeting's state or as a picture on
// white. Each cell draws its own borders, so one with nothing to show still completes the grid.
void TFicheImpDesiderataParentsEleves::DessinerVoeu(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                    size_t colonne)
{
    const TLigneImpVoeu& l = *FCourante;
    const TColor couleur = TColor(CouleurTexteEtatRencontre(l.Etat, fidpe::AccessibiliteCouleur()));
    const auto texte = [&](const std::string& t) {
        bande.DessinerCellule(canevas, rect, QString::fromStdString(t), fidpe::Gauche, BorduresBande::Toutes, clWhite,
                              false, false, couleur, true);
    };
    const auto image = [&](const std::string& nom) {
        // The order matters: the background first, then the picture in a centred square at 0.75 of
        // the cell, and the borders last so that neither covers them. An empty name leaves a white
        // cell with its borders.
        bande.PeindreFond(canevas, rect, clWhite, true);
        if (!nom.empty()) {
            QRect carre = rect;
            TQRVCLReport::CarreCentre(carre, 0.75);
            Rapport().DessinerImage(canevas, carre, ImageRessource(nom), clWhite);
        }
        TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
    };
    switch (colonne) {
    case fidpe::Eleve:
        texte(NomPrenomEleve(l.Eleve));
        return;
    case fidpe::Responsables: {
        std::string noms;
        // A guardian number of 0 is skipped, and the linking word is added only when a name is
        // already there. One guardian alone, first or second, is thus printed without it.
        for (const uint32_t r : {l.Responsable1, l.Responsable2})
            if (r != 0)
                noms += (noms.empty() ? "" : " " + TraduireCle("WinAffRencontreEt") + " ") + fidpe::CiviliteEtNom(r);
        texte(noms);
        return;
    }
    case fidpe::Professeur: {
        const int32_t forme = FormeNomProfesseurImpression(FOptions.PrenomProf, FOptions.InitialePrenomProf);
        std::string nom = NomCompletProfesseur(l.Professeur, forme);
        if (forme == 5) {
            // The full first name when it fits, else its initial.
            bande.AppliquerPolice(canevas, couleur, false, false);
            // The fit is tried on a copy, so the name itself is not cut: it is printed whole or
            // replaced by the form with the initial. The font set just before is the one the cell
            // is drawn with.
            QString essai = QString::fromStdString(nom);
            if (TQRVCLBande::TronquerTexte(essai, canevas, rect, QString()))
                nom = NomCompletProfesseur(l.Professeur, 6);
        }
        texte(nom);
        return;
    }
    case fidpe::VoeuProfesseur:
        image(ImageVoeuRencontre(l.VoeuProfesseur));
        return;
    case fidpe::Matiere:
        texte(LibelleMatiere(l.Matiere));
        return;
    case fidpe::Facultatif:
    case fidpe::Souhaite:
    case fidpe::Prioritaire:
        // The wish level is compared with the column's rank, so a single column gets the tick:
        // level 2 matches Prioritaire, 7 - 5 = 2. Level 3 matches none of the three and is shown
        // by the cross in the last column.
        image(l.VoeuEleve == colonne - fidpe::Facultatif ? "CocheVerte" : "");
        return;
    case fidpe::PasDeRencontre:
        image(l.VoeuEleve == 3 ? "CocheCroixRouge" : "");
        return;
    default:
        return;
    }
}

// Must run before the form is asked for by name. The factory creates it without a parent widget,
// because the returned pointer owns it and a parent would delete it a second time.
void InscrireFicheImpDesiderataParentsEleves()
{
    InscrireFabriqueImpression("TFicheImpDesiderataParentsEleves", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpDesiderataParentsEleves>();
    });
}
