/*
 * Drives a print form with two outputs for teachers' meeting wishes: a wish list, and a sheet laid
 * out in two halves. The constructor builds the controls and ties them to FOptions, and
 * MontrerMode puts the options back on screen after a load or a change of mode. For a print,
 * PreparerImpression reads the memos and sets the report, DisposerLignes turns the teachers into
 * rows, and DefinirColonnes installs one drawing callback shared by the columns. That callback
 * works cell by cell on the row FCourante points at, and the row's Genre code decides which cell
 * draws and how far it spreads. FOptions, FIntroduction and FPlusieurs carry the state between
 * these steps, so they must be filled before columns are defined or cells drawn.
 */
#include "meetings/ui/FicImpDesiderataProfesseur.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/DateUtils.h"
#include "framework/files/Proprietes.h"
#include "framework/services/UtilitairesCouleur.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinTri.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/WinAffRencontre.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinEtablissement.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"

#include <QtGui/QColor>
#include <QtGui/QFontMetrics>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace fic_imp_desiderata_professeur {

namespace F = FormatTexteBande;
namespace B = BorduresBande;

// Mode 1 the wish list (the root key true), mode 0 the sheet.
constexpr int32_t ModeFiche = 0, ModeDesiderata = 1;

// Fixed settings handed to the base form. The two names in Ensembles stand in the order of the
// mode numbers, the sheet (0) first and the wish list (1) second; reordering one without the other
// would pair a mode with the wrong property set.
TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpDesiderataProfesseurImpressionDesiderataResponsables";
    p.CleTitrePage = "FicImpDesiderataParentsElevesListeDesDesiderata";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.SansChoixTout = true;
    p.LignesDisposees = true;
    p.LignesMinimum = LignesMinimumVoeuxProfesseur;
    p.Largeur = 553;
    p.Hauteur = 492;
    p.Modes.CleMode = "EstImpressionDesiderata";
    p.Modes.ModeParDefaut = ModeDesiderata;
    p.Modes.Ensembles = {"BrancheRensignement", "BrancheDesiderata"};
    return p;
}

// The level colours F, S, P, X.
constexpr TColor CouleursNiveaux[4] = {clWhite, CouleurRGB(247, 185, 93), CouleurRGB(126, 236, 170),
                                       CouleurRGB(249, 89, 89)};
// Same index as CouleursNiveaux: 0 to 3 for F, S, P, X. The sheet's header cells and its legend
// boxes both read the two tables with one level number, so an entry moved in one has to move in
// the other.
constexpr const char* LettresNiveaux[4] = {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesS",
                                           "FicImpDesiderataParentsElevesP", "FicImpDesiderataParentsElevesX"};
// Indexed by a row's VoeuEleve, 0 to 3. DessinerListe tests the upper bound before it reads the
// table.
constexpr const char* ImagesVoeuxParents[4] = {"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire",
                                               "CocheCroixRouge"};

// The memo texts: the first line trimmed, the introduction's first four lines joined.
std::string PremiereLigne(const QString& texte) { return texte.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString(); }
// Lines are appended with nothing between them, so a space between two of them has to be in the
// text itself. Lines from the fifth on are dropped, and an empty memo gives an empty string, since
// split still returns one empty line.
std::string QuatreLignes(const QString& texte)
{
    QString resultat;
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min<qsizetype>(4, lignes.size()); ++i)
        resultat += lignes[i];
    return resultat.trimmed().toStdString();
}

// Return date proposed when none is stored: today, unless the year's end is set (not 0) and
// already behind us, in which case the year's end itself. With an end on day 1000 and today at
// 1010 the result is 1000; with today at 990 it is 990.
double DefautDateRetour()
{
    const double fin = InfosBase().DateFinAnnee;
    return fin != 0 && Today() > fin ? fin : Today();
}

} // namespace fic_imp_desiderata_professeur
namespace fidp = fic_imp_desiderata_professeur;

// Teachers of the extracted list, in the order of the print sort. CompterRessources, the
// constructor's empty test and ProfesseursAImprimerRencontres all start from this result, so a
// change of source or sort here reaches the three of them.
std::vector<uint32_t> ProfesseursListeImpression()
{
    std::vector<uint32_t> professeurs;
    TypeContenuListeProfesseurs contenu;
    {
        // The inner block bounds the guard's life: it covers the filling and the reading of the
        // positions, and ends before the content is released below.
        GardePointeursProfesseurs garde;
        RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, SourceProfesseurs::Extraits);
        const uint32_t n = NombreLignesProfesseurs(contenu);
        // Positions run from 1 to n inclusive, and a position that yields 0 is skipped, so the
        // result can be shorter than n.
        for (uint32_t position = 1; position <= n; ++position)
            if (const uint32_t p = ProfesseurALaPosition(contenu, position))
                professeurs.push_back(p);
    }
    LibererContenuListeProfesseurs(contenu);
    return professeurs;
}

// Copies the teachers' current selection into a vector of its own, so later changes to the
// selection don't touch the result. A null Elements gives an empty vector, which also avoids
// building one from a null range.
std::vector<uint32_t> ProfesseursSelectionnesImpression()
{
    const TListeCardinaux& l = InfosGenre(GenreAffichage::Professeurs).Selection;
    return l.Elements ? std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre) : std::vector<uint32_t>{};
}

// An explicit selection is returned as it stands, even for teachers without a meeting. Otherwise
// the extracted list is kept in its order, less the teachers who have no meeting in the current
// session.
std::vector<uint32_t> ProfesseursAImprimerRencontres(bool selection)
{
    if (selection)
        return ProfesseursSelectionnesImpression();
    std::vector<uint32_t> professeurs;
    const uint32_t session = SessionRencontreCourante();
    for (uint32_t p : ProfesseursListeImpression())
        if (!RencontresDuProfesseurDansSession(session, p, false).empty())
            professeurs.push_back(p);
    return professeurs;
}

// Number of report lines a text needs, from its width set on a single line. The advance is in the
// font's dots, so times 25.4 over its dpi gives millimetres, the unit of LargeurImprimable here.
// An advance of 1000 at 96 dpi is about 264.6 mm; over 190 mm that is 1.39, rounded up to 2 lines.
uint32_t LignesTexteRapport(const TQRVCLReport& r, const std::string& texte)
{
    // An empty text takes no line, and a width of zero or less must not reach the division below.
    if (texte.empty() || r.LargeurImprimable <= 0)
        return 0;
    QFont police(QString::fromStdString(r.PoliceNom));
    police.setPointSizeF(r.PoliceTaille);
    const QFontMetricsF mesure(police);
    const double largeurMm = mesure.horizontalAdvance(QString::fromStdString(texte)) * 25.4 / mesure.fontDpi();
    return uint32_t(std::ceil(largeurMm / r.LargeurImprimable));
}

// Builds the controls once, without captions or values: MontrerMode supplies both later. The
// handlers capture this or refer to members of FOptions, so they hold as long as the form does.
TFicheImpDesiderataProfesseur::TFicheImpDesiderataProfesseur(QWidget* owner)
    : TFicheImpLignesDisposees(fidp::Parametres(), owner)
{
    // With no teacher in the extracted list, the form carries a message that there is nothing to
    // print.
    if (ProfesseursListeImpression().empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    Rapport().ImprimeCopyRight = true;
    Rapport().Couleur = true;

    FCadre = new TQxSkinGroupBox(this);
    FCadre->setObjectName(QStringLiteral("RadioGroupChoixImpression"));
    FCadre->resize(520, 64);
    FRadioDesiderata = new TQxSkinRadioButton(FCadre);
    FRadioDesiderata->setObjectName(QStringLiteral("RadioButtonDesiderata"));
    FRadioDesiderata->setGeometry(10, 18, 240, 17);
    FRadioFiche = new TQxSkinRadioButton(FCadre);
    FRadioFiche->setObjectName(QStringLiteral("RadioButtonFicheRenseignement"));
    FRadioFiche->setGeometry(10, 38, 240, 17);
    // ChangerMode has to come first, because MontrerMode asks Mode() which controls to show and
    // which radio button to tick.
    FRadioDesiderata->OnClick = [this](QObject*) {
        ChangerMode(fidp::ModeDesiderata);
        MontrerMode();
    };
    FRadioFiche->OnClick = [this](QObject*) {
        ChangerMode(fidp::ModeFiche);
        MontrerMode();
    };
    FGroupBoxOption = new TQxSkinGroupBox(FCadre);
    FGroupBoxOption->setObjectName(QStringLiteral("GroupBoxOption"));
    FGroupBoxOption->setGeometry(260, 8, 250, 48);
    FUneListeParProf = new TQxSkinCheckBox(FGroupBoxOption);
    FUneListeParProf->setObjectName(QStringLiteral("CheckBoxUneListeParProf"));
    FUneListeParProf->setGeometry(10, 20, 230, 17);
    FUneListeParProf->OnClick = [this](QObject*) { FOptions.UneListeParProf = FUneListeParProf->Checked(); };

    TQxSkinImprimante* imprimante = Imprimante();
    // Makes a check box whose click writes straight into the option passed in. The lambda keeps a
    // reference to that option, not a copy, so the argument must outlive the check box; the
    // callers pass members of FOptions. A local variable here would leave a dangling reference.
    const auto caseACocher = [](QWidget* parent, const char* nom, int y, bool& option) {
        auto* c = new TQxSkinCheckBox(parent);
        c->setObjectName(QString::fromLatin1(nom));
        c->setGeometry(10, y, 300, 17);
        c->OnClick = [c, &option](QObject*) { option = c->Checked(); };
        return c;
    };
    // This group box and the three other option boxes start without a parent; each is filled, then
    // passed to the print panel by AjouterOption or AjouterAutreOption.
    FGroupBoxEntete = new TQxSkinGroupBox();
    FGroupBoxEntete->setObjectName(QStringLiteral("GroupBoxEnteteFiche"));
    FGroupBoxEntete->setGeometry(8, 8, 500, 64);
    FDateDeRetour = caseACocher(FGroupBoxEntete, "CheckBoxDateDeRetour", 18, FOptions.BDateDeRetour);
    // Narrower than the 300 set by caseACocher: the box now ends at 260, leaving room for the date
    // edit that starts at 270.
    FDateDeRetour->setGeometry(10, 18, 250, 17);
    // Replaces the handler set by caseACocher, because this option must also enable or disable the
    // date edit. FDateRetour is created just below; the lambda reads the member at the click, not
    // now.
    FDateDeRetour->OnClick = [this](QObject*) {
        FOptions.BDateDeRetour = FDateDeRetour->Checked();
        FDateRetour->setEnabled(FOptions.BDateDeRetour);
    };
    FDateRetour = new TQxbsSkinDateEdit(FGroupBoxEntete);
    FDateRetour->setObjectName(QStringLiteral("DateRetourPicker"));
    FDateRetour->setGeometry(270, 16, 110, 21);
    // A date of 0 is ignored, so clearing the edit keeps the last real date in FOptions.
    FDateRetour->OnChange = [this](QObject*) {
        if (const double d = FDateRetour->Date(); d != 0)
            FOptions.DateRetour = d;
    };
    FTexteIntroduction = caseACocher(FGroupBoxEntete, "CheckBoxTexteIntroduction", 40, FOptions.BTexteIntroduction);
    imprimante->AjouterOption(FGroupBoxEntete);
    FGroupBoxCorps = new TQxSkinGroupBox();
    FGroupBoxCorps->setObjectName(QStringLiteral("GroupBoxCorpsFiche"));
    FGroupBoxCorps->setGeometry(8, 78, 500, 82);
    FSaisieIndisponibilites =
        caseACocher(FGroupBoxCorps, "CheckBoxSaisieIndisponibilites", 18, FOptions.SaisieIndisponibilites);
    FPasDeRencontre = caseACocher(FGroupBoxCorps, "CheckBoxPasDeRencontre", 38, FOptions.PasDeRencontre);
    FAvecDuree = caseACocher(FGroupBoxCorps, "CheckBoxAvecDureeRencontre", 58, FOptions.DureeRencontre);
    imprimante->AjouterOption(FGroupBoxCorps);

    FGroupBoxIntro = new TQxSkinGroupBox();
    FGroupBoxIntro->setObjectName(QStringLiteral("GroupBoxTexteIntroduction"));
    FGroupBoxIntro->setGeometry(8, 8, 500, 86);
    // The memos get no change handler. What is typed in them reaches FIntroduction and FOptions
    // through LireControles, called before saving and before printing.
    FMemoIntroduction = new TQxSkinMemo(FGroupBoxIntro);
    FMemoIntroduction->setObjectName(QStringLiteral("MemoTexteIntroduction"));
    FMemoIntroduction->setGeometry(10, 18, 480, 60);
    imprimante->AjouterAutreOption(FGroupBoxIntro);
    FGroupBoxLegende = new TQxSkinGroupBox();
    FGroupBoxLegende->setObjectName(QStringLiteral("GroupBoxLegende"));
    FGroupBoxLegende->setGeometry(8, 100, 500, 120);
    // The order F, S, P, no meeting matches the arrays of texts in MontrerMode and LireControles,
    // which pair memo i with text i. The tops fall at 18, 43, 68 and 93, so the last memo ends at
    // 115 inside a box 120 high.
    constexpr const char* memos[4] = {"MemoFacultative", "MemoSouhaitee", "MemoPrioritaire", "MemoPasDeRencontre"};
    for (int i = 0; i < 4; ++i) {
        FMemosLegende[i] = new TQxSkinMemo(FGroupBoxLegende);
        FMemosLegende[i]->setObjectName(QString::fromLatin1(memos[i]));
        FMemosLegende[i]->setGeometry(10, 18 + 25 * i, 480, 22);
    }
    imprimante->AjouterAutreOption(FGroupBoxLegende);

    // Sets the panel by mode whenever it asks for its parameters: the wish list gets a page title
    // and an empty footer text, the sheet has header and footer both off. Portrait is chosen for
    // the two modes alike.
    imprimante->OnInitialiserLesParametres = [this, imprimante](QObject*) {
        if (Mode() == fidp::ModeDesiderata) {
            imprimante->SetEnteteAffichage(true);
            imprimante->SetPiedAffichage(false);
            imprimante->SetA_TitrePage(TraduireCle("FicImpDesiderataParentsElevesListeDesDesiderata"));
            imprimante->SetA_PiedPage(std::string());
        } else {
            imprimante->SetEnteteAffichage(false);
            imprimante->SetPiedAffichage(false);
        }
        imprimante->SetSelectionPortrait(true);
    };
}

TFicheImpDesiderataProfesseur::~TFicheImpDesiderataProfesseur() = default;

QWidget* TFicheImpDesiderataProfesseur::CadreContenu() const { return FCadre; }

// Counts for the choice between selection and extraction. The extraction is counted before the
// test on meetings, so it can be larger than the number of teachers printed. The total stays 0, in
// keeping with SansChoixTout in the form's settings.
void TFicheImpDesiderataProfesseur::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(ProfesseursSelectionnesImpression().size());
    extraction = int32_t(ProfesseursListeImpression().size());
    tout = 0;
}

// Reads the keys of the current mode; the options that belong to the other mode keep their values.
// The second argument of each read is the value taken when the key is absent, so it is also the
// first-use setting.
void TFicheImpDesiderataProfesseur::ChargerOptionsFiche(TProprietes& p)
{
    FOptions.Desiderata = Mode() == fidp::ModeDesiderata;
    if (FOptions.Desiderata) {
        FOptions.UneListeParProf = p.LireBooleen("UneListeParProf", false);
    } else {
        FOptions.SaisieIndisponibilites = p.LireBooleen("Corps.SaisieIndisponibilites", false);
        FOptions.PasDeRencontre = p.LireBooleen("Corps.PasDeRencontre", true);
        FOptions.DureeRencontre = p.LireBooleen("Corps.DureeRencontre", true);
        FOptions.BDateDeRetour = p.LireBooleen("EnTete.BDateDeRetour", true);
        // The date is stored as text. If it is missing, can't be read or comes out as 0, the
        // default return date replaces it, so DateRetour is not left at 0 by a load.
        double date = 0;
        if (!TryStrToDate(p.LireChaine("EnTete.DateRetour", ""), date) || date == 0)
            date = fidp::DefautDateRetour();
        FOptions.DateRetour = date;
        FOptions.BTexteIntroduction = p.LireBooleen("EnTete.BTexteIntroduction", true);
        FOptions.TexteFacultative =
            p.LireChaine("Legende.TexteFacultative", TraduireCle("FicImpDesiderataProfesseurLegendeFacultative"));
        FOptions.TexteSouhaitee =
            p.LireChaine("Legende.TexteSouhaitee", TraduireCle("FicImpDesiderataParentsElevesLegendeSouhaitee"));
        FOptions.TextePrioritaire =
            p.LireChaine("Legende.TextePrioritaire", TraduireCle("FicImpDesiderataParentsElevesLegendePriorite"));
        FOptions.TextePasDeRencontre = p.LireChaine(
            "Legende.TextePasDeRencontre", TraduireCle("FicImpDesiderataParentsElevesLegendePasDeRencontre"));
        FIntroduction = p.LireChaine("Legende.TexteIntroduction",
                                     TraduireCle("FicImpDesiderataParentsElevesVeuillezTrouverCiJoint"));
    }
    // Comes last, since the controls are filled from the options just read.
    MontrerMode();
}

// The controls and the panel as the mode shows them.
void TFicheImpDesiderataProfesseur::MontrerMode()
{
    // The flag in FOptions is brought level with Mode() before anything else. LireControles,
    // PreparerImpression and the drawing callback test the flag rather than the mode, so a change
    // of mode that skipped this method would leave them on the old one.
    const bool desiderata = Mode() == fidp::ModeDesiderata;
    FOptions.Desiderata = desiderata;
    FCadre->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionChoisissezVotreImpression") +
                       QStringLiteral(" "));
    FRadioDesiderata->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesListeDesDesiderata"));
    FRadioFiche->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesLaFicheDeRenseignementsARemplir"));
    // Ticked through the call without notification: an OnClick raised here would run ChangerMode
    // and come back into this method.
    FRadioDesiderata->CocherSansNotification(desiderata);
    FRadioFiche->CocherSansNotification(!desiderata);
    FGroupBoxOption->SetCaption(QStringLiteral(" ") + TexteTraduit("WinImpressionDisposition") + QStringLiteral(" "));
    FUneListeParProf->SetCaption(TexteTraduit("FicImpDesiderataProfesseurUneListeParProfesseur"));
    FUneListeParProf->CocherSansNotification(FOptions.UneListeParProf);
    FGroupBoxOption->setVisible(desiderata);
    const auto legende = [](TQxSkinGroupBox* g, const char* cle) {
        g->SetCaption(QStringLiteral(" ") + TexteTraduit(cle) + QStringLiteral(" "));
    };
    legende(FGroupBoxEntete, "FicImpGrilleRencontreParentsElevesEnteteFiche");
    legende(FGroupBoxCorps, "FicImpGrilleRencontreParentsElevesCorpsFiche");
    legende(FGroupBoxIntro, "FicImpDesiderataParentsElevesTexteIntoduction");
    legende(FGroupBoxLegende, "FicImpDesiderataParentsElevesLegende");
    FDateDeRetour->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesInformerDateDeRetour"));
    FTexteIntroduction->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesTexteIntroduction"));
    FSaisieIndisponibilites->SetCaption(TexteTraduit("FicImpDesiderataProfesseurAutorisationSaisie"));
    FPasDeRencontre->SetCaption(TexteTraduit("FicImpDesiderataParentsElevesPasDeRencontre"));
    FAvecDuree->SetCaption(TexteTraduit("FicImpDesiderataProfesseurAvecDureeRencontre"));
    FDateDeRetour->CocherSansNotification(FOptions.BDateDeRetour);
    // Same reason as for the check boxes: the value already comes from FOptions and needn't be
    // written back by OnChange.
    FDateRetour->FixerDateSansEvenement(FOptions.DateRetour);
    FDateRetour->setEnabled(FOptions.BDateDeRetour);
    FTexteIntroduction->CocherSansNotification(FOptions.BTexteIntroduction);
    FSaisieIndisponibilites->CocherSansNotification(FOptions.SaisieIndisponibilites);
    FPasDeRencontre->CocherSansNotification(FOptions.PasDeRencontre);
    FAvecDuree->CocherSansNotification(FOptions.DureeRencontre);
    // The memos are refilled from the stored texts, so anything typed since the last LireControles
    // is replaced.
    FMemoIntroduction->setPlainText(QString::fromStdString(FIntroduction));
    const std::string* textes[4] = {&FOptions.TexteFacultative, &FOptions.TexteSouhaitee, &FOptions.TextePrioritaire,
                                    &FOptions.TextePasDeRencontre};
    for (int i = 0; i < 4; ++i)
        FMemosLegende[i]->setPlainText(QString::fromStdString(*textes[i]));
    TQxSkinImprimante* imprimante = Imprimante();
    // PageControl can be null, and the tabs then keep their titles until a later call finds it.
    // The two tabs named here hold the sheet's options, which are hidden in wish list mode just
    // below.
    if (imprimante->PageControl != nullptr) {
        imprimante->PageControl->setTabText(2, TexteTraduit("FicImpGrilleRencontreProfesseurContenu"));
        imprimante->PageControl->setTabText(3, TexteTraduit("FicImpDesiderataParentsElevesPersonnalisation"));
    }
    imprimante->SetOptions_Affichage(!desiderata);
    imprimante->SetOptions2_Affichage(!desiderata);
    // The sheet always switches the page header off; the wish list keeps whatever the panel
    // currently has.
    imprimante->SetEnteteAffichage(desiderata ? imprimante->EnteteAffichage() : false);
}

// Brings the memo texts back into the options. The wish list doesn't use them, so in that mode the
// stored texts stay untouched. Legend texts are cut to their first line, and the introduction to
// its first four, joined.
void TFicheImpDesiderataProfesseur::LireControles()
{
    if (FOptions.Desiderata)
        return;
    FIntroduction = fidp::QuatreLignes(FMemoIntroduction->toPlainText());
    std::string* textes[4] = {&FOptions.TexteFacultative, &FOptions.TexteSouhaitee, &FOptions.TextePrioritaire,
                              &FOptions.TextePasDeRencontre};
    for (int i = 0; i < 4; ++i)
        *textes[i] = fidp::PremiereLigne(FMemosLegende[i]->toPlainText());
}

// Writes the same keys that ChargerOptionsFiche reads, for the current mode alone. A key renamed
// on one side must be renamed on the other, or the load falls back to its default without a word.
void TFicheImpDesiderataProfesseur::EnregistrerOptionsFiche(TProprietes& p)
{
    if (Mode() == fidp::ModeDesiderata) {
        p.Remplacer("UneListeParProf", ValeurBooleen(FOptions.UneListeParProf));
        return;
    }
    // The memos must be read before the legend texts and the introduction are written, or the
    // previous texts would be saved.
    LireControles();
    // The mode's set was emptied: its nested sets made again before their keys.
    for (const char* ensemble : {"Corps", "EnTete", "Legende"})
        if (!p.Existe(ensemble))
            p.Remplacer(ensemble, ValeurProprietes(new TProprietes()));
    p.Remplacer("Corps.SaisieIndisponibilites", ValeurBooleen(FOptions.SaisieIndisponibilites));
    p.Remplacer("Corps.PasDeRencontre", ValeurBooleen(FOptions.PasDeRencontre));
    p.Remplacer("Corps.DureeRencontre", ValeurBooleen(FOptions.DureeRencontre));
    p.Remplacer("EnTete.BDateDeRetour", ValeurBooleen(FOptions.BDateDeRetour));
    // Written with DateToStr and read back with TryStrToDate, so the two must agree on the format;
    // a text that no longer parses gives the default date at the next load.
    p.Remplacer("EnTete.DateRetour", ValeurChaine(DateToStr(FOptions.DateRetour)));
    p.Remplacer("EnTete.BTexteIntroduction", ValeurBooleen(FOptions.BTexteIntroduction));
    p.Remplacer("Legende.TexteFacultative", ValeurChaine(FOptions.TexteFacultative));
    p.Remplacer("Legende.TexteSouhaitee", ValeurChaine(FOptions.TexteSouhaitee));
    p.Remplacer("Legende.TextePrioritaire", ValeurChaine(FOptions.TextePrioritaire));
    p.Remplacer("Legende.TextePasDeRencontre", ValeurChaine(FOptions.TextePasDeRencontre));
    p.Remplacer("Legende.TexteIntroduction", ValeurChaine(FIntroduction));
}

// Runs ahead of the layout: DisposerLignes relies on the texts read here for the length of the
// introduction, and on the line height that follows from the coefficient.
void TFicheImpDesiderataProfesseur::PreparerImpression()
{
    LireControles();
    TQRVCLReport& r = Rapport();
    r.CoeffHauteurLigne = FOptions.Desiderata ? 1.2 : 1.0;
    // The sheet draws its own headings as rows, so the report's date, page number, header and
    // footer are turned off. In wish list mode these four flags are left as they are.
    if (!FOptions.Desiderata) {
        r.ImprimeDate = false;
        r.ImprimeNumeroPage = false;
        r.ImprimeEnteteDePage = false;
        r.ImprimePiedDePage = false;
    }
    // Taken from the display settings at each print, so the printed list follows the sort column
    // in force at that time.
    FOptions.ColonneTri = AffichagesRencontres().TriDesiderataProfesseur;
}

// Builds the rows, N being passed on to the row builder. FOptions must be complete by then, line
// height and introduction length included, because the builder receives it as its description of
// the page.
std::vector<TLigneImpVoeuxProfesseur> TFicheImpDesiderataProfesseur::DisposerLignes(uint32_t N)
{
    TQRVCLReport& r = Rapport();
    // Ten times the report's value, the same scale DefinirColonnes uses for the printable width:
    // 190 mm becomes 1900 tenths.
    FOptions.HauteurLigne = r.HauteurLigne * 10;
    // The introduction's lines at the report's font over the printable width.
    FOptions.LignesIntroduction = FOptions.BTexteIntroduction ? LignesTexteRapport(r, FIntroduction) : 0;
    const std::vector<uint32_t> professeurs = ProfesseursAImprimerRencontres(Imprimante()->RessourceSelection());
    // Kept as members because they outlive this call: FPlusieurs later decides in DefinirColonnes
    // and DessinerListe whether a teacher column exists.
    FProfesseurs = professeurs;
    FPlusieurs = PlusieursProfesseursParListe(FOptions, professeurs.size());
    auto lignes = LignesImpressionVoeuxProfesseur(professeurs, FOptions, N);
    // An optional hook; nothing happens when none is installed.
    if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant)
        actualiser(0);
    return lignes;
}

// Empties the band first, so that a second print doesn't add its columns after those of the first.
// The widths depend on FPlusieurs, hence DisposerLignes has to have run. The callback reads
// FOptions when a cell is drawn, not when the columns are made.
void TFicheImpDesiderataProfesseur::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    const std::vector<double> largeurs =
        LargeursColonnesVoeuxProfesseur(FOptions, FPlusieurs, Rapport().LargeurImprimable * 10);
    AjouterColonnes(bande, largeurs,
                    [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
                           const TEtatLigne&) {
                        if (FOptions.Desiderata)
                            DessinerListe(b, canevas, rect, ligne, colonne);
                        else
                            DessinerFiche(b, canevas, rect, ligne, colonne);
                    });
}

// ---- the wish list ----

void TFicheImpDesiderataProfesseur::DessinerListe(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                   uint32_t ligne, size_t colonne)
{
    // FCourante must point at the row being drawn; it is used without a test. A row with an empty
    // Genre draws nothing.
    const TLigneImpVoeuxProfesseur& l = *FCourante;
    if (l.Genre.empty())
        return;
    // h is the shift caused by the teacher column. With several teachers, columns 0, 1 and 10 give
    // c = 0, 1 and 10; with one, column 0 gives c = 1 and column 9 gives c = 10. The code below
    // can thus reason on c alone, and adds h back when it needs a real column number, counted from
    // 1.
    const int32_t h = FPlusieurs ? 1 : 0;
    const bool colonneProfesseur = FPlusieurs && colonne == 0;
    const int32_t c = colonneProfesseur ? 0 : int32_t(colonne) + 1 - h; // 1 class … 10 no meeting
    const int32_t derniere = int32_t(bande.NombreColonnes);
    if (l.Genre == "T3") {
        // One column writes the text for the whole width, starting from column 1. Without this
        // test each column would write it again over the same place.
        if (c != 2)
            return;
        const QRect zone = bande.RectCellules(rect, 1, derniere, int32_t(ligne), 2);
        QFont police = canevas.font();
        bande.AppliquerPolice(canevas, clBlack, true, false);
        police = canevas.font();
        police.setPointSizeF(police.pointSizeF() + 1);
        canevas.setFont(police);
        TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(l.Cellule(3)), fidp::F::Gauche | fidp::F::CentreVertical |
                                                                                             fidp::F::LigneSeule,
                                 false, QString());
        return;
    }
    // The cell each column reads.
    static constexpr size_t Cellules[11] = {1, 2, 3, 5, 0, 6, 7, 8, 9, 10, 11};
    // Index c gives the number of the row's cell to read: c = 3 reads cell 5 and c = 10 reads cell
    // 11. The 0 at c = 4 means no text, as that column shows a picture, or a fixed label in the
    // header.
    const size_t cellule = Cellules[size_t(c)];
    const QString texte = cellule != 0 ? QString::fromStdString(l.Cellule(cellule)) : QString();
    const uint16_t centre = fidp::F::Centre | fidp::F::CentreVertical | fidp::F::LigneSeule;
    // Upper header row. Two group titles spread over the columns they head: at c = 3 over two
    // columns, at c = 7 over the three level columns. With a teacher column, h = 1 and the second
    // runs from column 8 to 10. At c = 10 the bottom border is left out, so that this cell and the
    // one below it in "C2" look like one.
    if (l.Genre == "C1") {
        if (c == 3)
            bande.DessinerCellule(canevas, bande.RectCellules(rect, 3 + h, 4 + h, int32_t(ligne)), texte,
                                  centre, fidp::B::Toutes, clSilver, true, false, clBlack, true);
        else if (c == 7)
            bande.DessinerCellule(canevas, bande.RectCellules(rect, 7 + h, 9 + h, int32_t(ligne)), texte,
                                  centre, fidp::B::Toutes, clSilver, true, false, clBlack, true);
        else if (c == 10)
            bande.DessinerCellule(canevas, rect, texte, centre, fidp::B::Haut | fidp::B::Gauche | fidp::B::Droite, clSilver, true,
                                  false, clBlack, true);
        return;
    }
    if (l.Genre == "C2") {
        if (c == 0 || c == 1 || c == 2 || c == 5 || c == 6) {
            // Two rows tall, over the "C1" row.
            QRect zone = rect;
            // Counts on the "C1" row standing directly above. Those columns draw nothing in "C1",
            // and the tall cell is drawn from the lower row.
            bande.RectLignes(zone, int32_t(ligne) - 1, int32_t(ligne));
            bande.DessinerCellule(canevas, zone, texte, centre, fidp::B::Toutes, clSilver, true, false, clBlack, true);
        } else if (c == 3) {
            bande.DessinerCellule(canevas, rect, texte, centre, fidp::B::Toutes, clSilver, true, false, clBlack, true);
        } else if (c == 4) {
            bande.DessinerCellule(canevas, rect,
                                  QString::fromStdString(TraduireCle("FicAffDesideratasRencontreDesiderata")), centre,
                                  fidp::B::Toutes, clSilver, true, false, clBlack, true);
        } else if (c >= 7 && c <= 9) {
            // The F, S and P labels chosen together by the width of their column.
            bande.AppliquerPolice(canevas, clBlack, true, false);
            // Tries the longest form first, in the bold font of the header: full words, then
            // abbreviations with a dot, then single letters. The P word stands for all three, so
            // the labels change form together and not one by one. Each of the three columns
            // repeats the test on its own rectangle, so their widths must be equal for the forms
            // to agree. The texts tried are working copies, not the labels drawn.
            QString essai = QString::fromStdString(TraduireCle("FicImpDesiderataParentsElevesPrioritaire"));
            const char* cles[3];
            std::string suffixe;
            if (!TQRVCLBande::TronquerTexte(essai, canevas, rect, QString())) {
                cles[0] = "FicImpDesiderataParentsElevesFacultative";
                cles[1] = "FicImpDesiderataParentsElevesSouhaitee";
                cles[2] = "FicImpDesiderataParentsElevesPrioritaire";
            } else if (QString abrege = QString::fromStdString(TraduireCle("FicImpDesiderataProfesseurPrio") + ".");
                       !TQRVCLBande::TronquerTexte(abrege, canevas, rect, QString())) {
                cles[0] = "FicImpDesiderataProfesseurFac";
                cles[1] = "FicImpDesiderataProfesseurSouh";
                cles[2] = "FicImpDesiderataProfesseurPrio";
                suffixe = ".";
            } else {
                cles[0] = "FicImpDesiderataParentsElevesF";
                cles[1] = "FicImpDesiderataParentsElevesS";
                cles[2] = "FicImpDesiderataParentsElevesP";
            }
            bande.DessinerCellule(canevas, rect, QString::fromStdString(TraduireCle(cles[c - 7]) + suffixe), centre,
                                  fidp::B::Toutes, fidp::CouleursNiveaux[c - 7], true, false, clBlack, true);
        } else if (c == 10) {
            bande.DessinerCellule(canevas, rect, texte, centre, fidp::B::Gauche | fidp::B::Droite | fidp::B::Bas, clSilver, true, false,
                                  clBlack, true);
        }
        return;
    }
    if (l.Genre != "T2")
        return;
    const auto& accessibilite = CrochetsDesImagesApplication().AccessibiliteCouleur;
    // The text colour follows the state of the meeting, with a variant for the accessible colours.
    // Without an accessibility hook the normal colours are used.
    const TColor couleur = TColor(CouleurTexteEtatRencontre(l.Etat, accessibilite && accessibilite()));
    if (c == 4 || c >= 7) {
        bande.DessinerCellule(canevas, rect, QString(), 0, fidp::B::Toutes, clWhite, false, false, clBlack, false);
        const char* image = nullptr;
        // At c = 4 the student's wish picks the picture, and a value above 3 leaves the cell
        // empty. In the other picture columns the cell's text serves as a flag: if it isn't empty,
        // a green tick is drawn at 7 to 9 and a red cross at 10, and the text itself isn't
        // written.
        if (c == 4)
            image = l.VoeuEleve <= 3 ? fidp::ImagesVoeuxParents[l.VoeuEleve] : nullptr;
        else if (!texte.isEmpty())
            image = c == 10 ? "CocheCroixRouge" : "CocheVerte";
        if (image != nullptr) {
            // The picture goes into a centred square taken from a copy of the cell, after the
            // white framed cell, which would otherwise cover it.
            QRect carre = rect;
            TQRVCLReport::CarreCentre(carre, 0.75);
            Rapport().DessinerImage(canevas, carre, ImageRencontre(image), clWhite);
        }
        return;
    }
    // The remaining columns are plain text in the state's colour, aligned left except column 6,
    // aligned right.
    bande.DessinerCellule(canevas, rect, texte,
                          uint16_t((c == 6 ? fidp::F::Droite : fidp::F::Gauche) | fidp::F::CentreVertical | fidp::F::LigneSeule), fidp::B::Toutes,
                          clWhite, false, false, couleur, c == 2);
}

// ---- the information sheet ----

void TFicheImpDesiderataProfesseur::DessinerFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                   uint32_t ligne, size_t colonne)
{
    // Each row holds two independent halves: the left one uses Genre with its text in cell 3, the
    // right one uses cell 13 as its genre and cell 12 as its text.
    const TLigneImpVoeuxProfesseur& l = *FCourante;
    const int32_t D = FOptions.DureeRencontre ? 1 : 0, P = FOptions.PasDeRencontre ? 1 : 0;
    // Student, F, S and P make four columns, plus the optional duration and X. With both options
    // there are 6 per half: columns 1 to 6, the gap at 7, then 8 to 13. With neither there are 4:
    // 1 to 4, the gap at 5, then 6 to 9.
    const int32_t parMoitie = 4 + D + P;
    const int32_t n = int32_t(colonne) + 1;
    if (n == parMoitie + 1)
        return; // the gap
    const bool droite = n > parMoitie + 1;
    const int32_t debut = droite ? parMoitie + 2 : 1;
    // The column within the half: 0 student, 1 duration, then F, S, P, X.
    int32_t rang = n - debut;
    // Without the duration column, rank 1 is skipped so that F is always rank 2. The second column
    // of the half then goes from rank 1 to 2, and rank - 2 gives the level whatever the options.
    if (D == 0 && rang >= 1)
        ++rang;
    // The right half draws only with a text ("D" keeps a text of its own in cell 13).
    const std::string& genre = droite ? l.Cellule(13) : l.Genre;
    // Testing cell 12 as well keeps the right half from taking the text of a "D" row for a genre.
    if (genre.empty() || (droite && l.Cellule(12).empty()))
        return;
    const std::string& texte = droite ? l.Cellule(12) : l.Cellule(3);
    // These kinds spread over both halves and are drawn once, from the first column. In their
    // other columns no test below matches, so nothing is drawn there.
    if (!droite && rang == 0 && (genre[0] == 'R' || genre == "T1" || genre[0] == 'L' || genre == "TIntro" ||
                                 genre == "D" || genre == "C1G")) {
        DessinerLigneFiche(bande, canevas, rect, ligne);
        return;
    }
    const int32_t fin = debut + parMoitie - 1;
    const uint16_t centre = fidp::F::Centre | fidp::F::CentreVertical | fidp::F::LigneSeule;
    if (genre == "C1" || genre == "C2") {
        const bool c1 = genre == "C1";
        if (rang == 0 || rang == 1) {
            // The student and duration titles are two rows tall and drawn from the "C2" row, which
            // must directly follow "C1".
            if (c1)
                return;
            QRect zone = rect;
            bande.RectLignes(zone, int32_t(ligne) - 1, int32_t(ligne));
            bande.DessinerCellule(canevas, zone, QString::fromStdString(TraduireCle(rang == 0 ? "WinConstEleve" : "WinConstDuree")),
                                  centre, fidp::B::Toutes, clSilver, true, false, clBlack, true);
            return;
        }
        const int32_t niveau = rang - 2;
        if (c1) {
            if (niveau == 0) {
                // Last column under the meeting title. The left half runs it up to X when that
                // column exists; the right half stops at P, because its X header is a cell two
                // rows tall of its own. With D = P = 1 that is columns 3 to 6 on the left and 10
                // to 12 on the right.
                const int32_t dernier = droite || P == 0 ? debut + 1 + D + 2 : fin;
                bande.DessinerCellule(canevas, bande.RectCellules(rect, n, dernier, int32_t(ligne)),
                                      QString::fromStdString(TraduireCle("FicImpDesiderataProfesseurRencontre")),
                                      fidp::F::Centre | fidp::F::LigneSeule, fidp::B::Toutes, clSilver, true, false, clBlack, true);
            }
            return;
        }
        const QString lettre = QString::fromStdString(TraduireCle(fidp::LettresNiveaux[niveau]));
        if (niveau == 3 && droite) {
            QRect zone = rect;
            bande.RectLignes(zone, int32_t(ligne) - 1, int32_t(ligne));
            bande.DessinerCellule(canevas, zone, lettre, centre, fidp::B::Toutes, clSilver, true, false, clBlack, true);
        } else {
            bande.DessinerCellule(canevas, rect, lettre, niveau == 3 ? centre : uint16_t(fidp::F::Centre | fidp::F::LigneSeule),
                                  fidp::B::Toutes, fidp::CouleursNiveaux[niveau], true, false, clBlack, true);
        }
        return;
    }
    const int32_t h = rect.height();
    // Bold row spread over the half, written from its first column; the other columns of the half
    // leave it alone.
    if (genre == "T2C") {
        if (rang == 0)
            bande.DessinerCellule(canevas, bande.RectCellules(rect, debut, fin, int32_t(ligne)),
                                  QString::fromStdString(texte), fidp::F::Gauche | fidp::F::CentreVertical | fidp::F::LigneSeule,
                                  fidp::B::Toutes, clWhite, true, false, clBlack, true);
        return;
    }
    if (genre == "T2E") {
        if (rang == 0) {
            QRect zone = bande.RectCellules(rect, debut, fin, int32_t(ligne));
            bande.DessinerCellule(canevas, zone, QString(), 0, fidp::B::Toutes, clWhite, false, false, clBlack, false);
            // The indent is applied after the frame is drawn, so the frame keeps the full width of
            // the half and the text alone moves.
            zone.setLeft(zone.left() + h / 2);
            bande.AppliquerPolice(canevas, clBlack, false, false);
            TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(texte),
                                     fidp::F::Gauche | fidp::F::CentreVertical | fidp::F::LigneSeule, true, QStringLiteral("."));
        }
        return;
    }
    if (genre == "T2" || genre == "T2R1") {
        // Every column of a "T2" or "T2R1" row gets its empty frame, and the first adds the text.
        // The level cells of the sheet therefore stay blank.
        bande.DessinerCellule(canevas, rect, QString(), 0, fidp::B::Toutes, clWhite, false, false, clBlack, false);
        if (rang == 0) {
            QRect zone = rect;
            // "T2" is indented by half a row height and "T2R1" by a whole one, in italics: with h
            // = 20 the texts start 10 and 20 in from the left edge.
            zone.setLeft(zone.left() + (genre == "T2" ? h / 2 : h));
            bande.AppliquerPolice(canevas, clBlack, false, genre == "T2R1");
            TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(texte),
                                     fidp::F::Gauche | fidp::F::CentreVertical | fidp::F::LigneSeule, true, QStringLiteral("."));
        }
    }
}

// The rows drawn by the left student column over the whole width.
void TFicheImpDesiderataProfesseur::DessinerLigneFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                        uint32_t ligne)
{
    // Called from the first column alone, so rect is that cell; its left edge and height place
    // everything, and zone widens it to all the columns.
    const TLigneImpVoeuxProfesseur& l = *FCourante;
    const std::string& g = l.Genre;
    const int32_t derniere = int32_t(bande.NombreColonnes);
    const int32_t j = int32_t(ligne);
    const int32_t h = rect.height();
    QRect zone = bande.RectCellules(rect, 1, derniere, j);
    // Applies the report's font again before adding the offset, so that successive calls don't add
    // up. The size is held at 1 point or more, since a small report font less 2 could reach zero,
    // which Qt refuses.
    const auto police = [&](bool gras, bool italique, double ecart) {
        bande.AppliquerPolice(canevas, clBlack, gras, italique);
        QFont f = canevas.font();
        f.setPointSizeF(std::max(1.0, f.pointSizeF() + ecart));
        canevas.setFont(f);
    };
    const auto ecrire = [&](const QRect& z, const std::string& texte, uint16_t format) {
        TQRVCLBande::EcrireTexte(canevas, z, QString::fromStdString(texte), format, false, QString());
    };
    if (l.NombrePagesFiche > 1 && !l.NomFiche.empty()) {
        // Above the page's first row: the teacher, the page and the sheet's count.
        QRect haut = zone;
        // Moved up by one row height, the note lies outside the row's own rectangle, so the space
        // above a row that carries NomFiche must be free. The row's usual content is still drawn
        // afterwards.
        haut.translate(0, -h);
        police(false, false, -2);
        ecrire(haut, l.NomFiche + " - " + std::to_string(l.PageFiche) + "/" + std::to_string(l.NombrePagesFiche),
               fidp::F::Droite | fidp::F::CentreVertical | fidp::F::LigneSeule);
    }
    if (g == "R1" || g == "R1bis") {
        police(true, false, g == "R1bis" ? 2 : 0);
        ecrire(bande.RectCellules(rect, 1, derniere, j, 2), l.Cellule(3), fidp::F::Gauche | fidp::F::LigneSeule);
    } else if (g == "R2" || g == "R2bis") {
        // Lowers the row by a fifth of its height, 4 for h = 20. Both texts share the shifted
        // rectangle, one on the left and one on the right.
        if (g == "R2bis")
            zone.translate(0, h / 5);
        police(false, false, 0);
        ecrire(zone, l.Cellule(3), fidp::F::Gauche | fidp::F::CentreVertical | fidp::F::LigneSeule);
        ecrire(zone, l.Cellule(4), fidp::F::Droite | fidp::F::CentreVertical | fidp::F::LigneSeule);
    } else if (g == "T1") {
        police(true, false, 0);
        ecrire(zone, l.Cellule(3), fidp::F::Gauche | fidp::F::CentreVertical | fidp::F::LigneSeule);
    } else if (g == "L1") {
        police(true, false, -1);
        ecrire(zone, l.Cellule(3), fidp::F::Gauche | fidp::F::CentreVertical | fidp::F::LigneSeule);
    } else if (g.size() == 2 && g[0] == 'L') {
        // "L2" to "L5" give the levels 0 to 3 for F, S, P, X; any other second character is turned
        // away before the tables are read. "L1", the legend's title, is handled above and doesn't
        // come here.
        const int niveau = g[1] - '2';
        if (niveau < 0 || niveau > 3)
            return;
        police(false, false, -1);
        const QRect boite(zone.left(), zone.top() + 1, h, h - 2);
        bande.DessinerCellule(canevas, boite, QString::fromStdString(TraduireCle(fidp::LettresNiveaux[niveau])),
                              fidp::F::Centre | fidp::F::LigneSeule, fidp::B::Toutes, fidp::CouleursNiveaux[niveau], false, false,
                              clBlack, false);
        // The font is set again because DessinerCellule was given a style of its own for the box.
        police(false, false, -1);
        QRect reste = zone;
        // The box is one row height wide and the text starts half a height further: for h = 20,
        // the box covers 20 and the text begins at 30.
        reste.setLeft(zone.left() + h + h / 2);
        ecrire(reste, l.Cellule(3), fidp::F::Gauche | fidp::F::CentreVertical | fidp::F::LigneSeule);
    } else if (g == "TIntro") {
        police(false, false, 0);
        // The text comes from FIntroduction, not from the row. It has to be the same text
        // DisposerLignes measured, or the space set aside for it would no longer fit.
        ecrire(bande.RectCellules(rect, 1, derniere, j, 5), FIntroduction, fidp::F::Gauche | fidp::F::CoupureMots);
    } else if (g == "D") {
        QRect z = bande.RectCellules(rect, 1, derniere, j, 3);
        z.translate(0, h / 5);
        police(false, false, 0);
        // One wrapped paragraph made of three cells, the middle one limited to its first 200
        // bytes. A shorter or empty cell 4 is taken whole, as substr from 0 doesn't throw.
        ecrire(z, l.Cellule(3) + l.Cellule(4).substr(0, 200) + l.Cellule(13), fidp::F::Gauche | fidp::F::CoupureMots);
    } else if (g == "C1G") {
        DessinerGrille(bande, canevas, rect, ligne);
    }
}

// The session's time grid, from the row down to the page's last row.
void TFicheImpDesiderataProfesseur::DessinerGrille(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                   uint32_t ligne)
{
    // Draws the instruction text, then one column per hour cut into twelve slots of 5 minutes.
    // Sizes are worked out from the space left on the page, so the grid adapts to the height of
    // the text above it.
    const TLigneImpVoeuxProfesseur& l = *FCourante;
    const TEtatRapportBande& r = bande.Rapport();
    const int32_t derniere = int32_t(bande.NombreColonnes);
    QRect zone = bande.RectCellules(rect, 1, derniere, int32_t(ligne));
    // Extends the area from this row to the last of the page: with 2 fixed rows and 40 per page,
    // down to row 41.
    bande.RectLignes(zone, int32_t(ligne), int32_t(r.LignesFixes + r.LignesParPage) - 1);
    bande.AppliquerPolice(canevas, clBlack, true, false);
    QFont f = canevas.font();
    f.setPointSizeF(f.pointSizeF() + 1);
    canevas.setFont(f);
    const QString consigne = QString::fromStdString(l.Cellule(4));
    const QRect mesure = canevas.boundingRect(zone, Qt::TextWordWrap | Qt::AlignLeft, consigne);
    canevas.drawText(zone, Qt::TextWordWrap | Qt::AlignLeft, consigne);
    const int32_t h = rect.height();
    // The grid starts at least two rows down, or below the wrapped text plus one line of its font.
    // With h = 20, a text 50 high and a line of 14, the larger of 40 and 64 is kept. This must be
    // worked out before the font is reduced.
    const int32_t haut = zone.top() + std::max(2 * h, mesure.height() + canevas.fontMetrics().height());
    bande.AppliquerPolice(canevas, clBlack, false, false);
    f = canevas.font();
    f.setPointSize(6);
    canevas.setFont(f);
    const uint32_t session = SessionRencontreCourante();
    // Start and end of the session in minutes, the unit of the slot times below.
    const int32_t s = DebutDeSession(session), e = s + DureeSession(session);
    const THeuresGrilleSession heures = HeuresGrilleSession(s, e);
    // Vertical unit of the grid. A slot is 2 units high, so twelve take 24, and two more are kept
    // above them, 26 in all. A height of 520 and a width of 1500 give the smaller of 20 and 25:
    // slots 40 high.
    const double u = std::min(double(zone.bottom() - haut) / 26.0, double(zone.width()) / 60.0);
    const QFontMetrics fm = canevas.fontMetrics();
    // Width kept on the left for the minute labels, measured on a sample a little longer than any
    // of them.
    const int32_t echelle = fm.horizontalAdvance(QStringLiteral("---50 min---"));
    const double largeur = double(zone.width() - echelle) / heures.Disposees;
    const int32_t hauteurTexte = fm.height();
    // The hour labels end at haut0 and the slots begin one unit lower. If a unit is lower than a
    // line of text, haut0 isn't moved down and the labels rise into the line left free under the
    // instruction.
    const int32_t haut0 = haut + (u < fm.height() ? 0 : int32_t(u));
    const auto gris = QColor(225, 225, 225);
    canevas.setPen(Qt::black);
    for (int32_t k = 1; k <= heures.Nombre; ++k) {
        // Both edges are rounded from the full product, not added up, so the right edge of one
        // hour is the left edge of the next. With a width of 33.4 the edges fall at 0, 33 and 67.
        const int32_t gauche = zone.left() + echelle + int32_t(std::lround((k - 1) * largeur));
        const int32_t droite = zone.left() + echelle + int32_t(std::lround(k * largeur));
        const int32_t h0 = heures.Premiere + 60 * (k - 1);
        canevas.drawText(QRect(gauche, haut0 - hauteurTexte, droite - gauche, hauteurTexte), Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(TCustomTime::MinutesEnChaine(h0)));
        for (int32_t q = 0; q < 12; ++q) {
            const int32_t t = h0 + 5 * q;
            const int32_t y0 = haut0 + int32_t(u) + int32_t(std::lround(2 * u * q));
            const int32_t y1 = haut0 + int32_t(u) + int32_t(std::lround(2 * u * (q + 1)));
            // QRect takes both corners as inside, hence the - 1: neighbouring cells touch without
            // overlapping.
            const QRect cellule(QPoint(gauche, y0), QPoint(droite - 1, y1 - 1));
            const TCelluleGrilleSession c = CelluleGrilleSession(t, s, e);
            canevas.fillRect(cellule, c.Grise ? gris : QColor(Qt::white));
            canevas.drawLine(cellule.topLeft(), cellule.bottomLeft());
            canevas.drawLine(cellule.topRight(), cellule.bottomRight());
            // The first and last slots always get their outer line, so each hour column is closed
            // whatever the cell's own flags say.
            if (c.LigneDessous || q == 11)
                canevas.drawLine(cellule.bottomLeft(), cellule.bottomRight());
            if (c.LigneDessus || q == 0)
                canevas.drawLine(cellule.topLeft(), cellule.topRight());
            if (c.Graduation) {
                // Half the length of the tick centred on the slot's lower edge. On the quarter
                // hours (q = 2, 5, 8, 11) the tick covers two thirds of the column, otherwise a
                // little over an eighth: for a width of 60, 40 against 8.
                const double demi = largeur * (q % 3 == 2 ? 20.0 : 4.0) / 60.0;
                const int32_t milieu = (cellule.left() + cellule.right()) / 2;
                canevas.drawLine(int32_t(milieu - demi), cellule.bottom(), int32_t(milieu + demi), cellule.bottom());
            }
            // Labels stand beside the first hour only, centred on the quarter lines: q = 2, 5 and
            // 8 give 15, 30 and 45. q = 11 is left out, since 60 is the end of the hour.
            if (k == 1 && q % 3 == 2 && q < 11)
                canevas.drawText(QRect(zone.left(), y1 - hauteurTexte / 2, echelle - 2, hauteurTexte),
                                 Qt::AlignRight | Qt::AlignVCenter,
                                 QString::number((q + 1) / 3 * 15) + QStringLiteral(" min"));
        }
    }
}

// Makes the form available under its class name. It must run before the form is asked for by that
// name; the definition passed to the factory isn't used.
void InscrireFicheImpDesiderataProfesseur()
{
    InscrireFabriqueImpression("TFicheImpDesiderataProfesseur",
                               [](const TDefFormImpression&) { return std::make_unique<TFicheImpDesiderataProfesseur>(); });
}
