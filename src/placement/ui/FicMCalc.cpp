/*
 * Lets the user set the ranges of seven calculation criteria, launch one calculation series over
 * them and follow its progress. The criteria belong to the placement context and the option
 * weights to the base; the window reads and writes them in place, and ActualiserTotalCalculs then
 * derives the total, the gauge's maximum and the launch button. Showing the window suspends the
 * automatic saving and disables the other windows, and hiding it undoes both. During a series
 * FEnCours locks the controls and blocks closing, while progress comes in through hooks that look
 * up the resident window.
 */
#include "placement/ui/FicMCalc.h"
#include "controls/lists/VclListe.h"
#include "placement/solver/ContextePlacement.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/BaseCourante.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/files/Registre.h"
#include "framework/files/VclFichi.h"
#include "framework/base/Dictionnaire.h"
#include "placement/solver/PlacementAutomatique.h"
#include "placement/results/WinBoucl.h"
#include "placement/solver/WinOptio.h"
#include "placement/results/MultiCalcul.h"
#include "settings/InfosBase.h"
#include "settings/WinArchivageEtSauvegarde.h"
#include "controls/forms/FichesFlottantes.h"
#include "controls/lists/WinAffichage.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace fs = std::filesystem;

namespace fic_m_calc {

constexpr int32_t Marge = 8, LargeurClient = 560, HauteurLigne = 20;
// Criterion numbers in row order; 4 and 8 have no row. CritereDeLigne relies on there being
// exactly seven.
constexpr int32_t CriteresAffiches[7] = {1, 2, 3, 5, 6, 7, 9};
// Name, width and title of the list's columns.
struct Colonne {
    // Key of the column, both for the list and for TexteCellule, which compares it by text.
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
};
// The order matters: indexes 1 to 3 are the editable columns, 4 the total and 5 the current value.
// The width given for the name is not used, as Construire computes it.
constexpr Colonne Colonnes[6] = {
    {"Nom", 280, "FicmcalcCriteresDeCalcul"}, {"Debut", 43, "FicmcalcDebut"}, {"Fin", 43, "FicmcalcFin"},
    {"Pas", 43, "FicmcalcPasResultat"},       {"Total", 43, "FicmcalcTotal"}, {"EnCours", 58, "FicmcalcEnCours"},
};
// The range hint beside the name (empty: none shown).
const char* Indication(int32_t critere)
{
    // For display only; entries are judged by SaisirCritereMultiCalcul. The extra space before 500
    // and 100 keeps the hints equally long in the fixed-pitch font, so their brackets line up.
    switch (critere) {
    case 1:
    case 2: return "[0 > 1000]";
    case 3:
    case 6:
    case 9: return "[0 >  500]";
    case 5:
    case 7: return "[0 >  100]";
    default: return "";
    }
}

// The folder of the current base, with its separator.
std::string DossierBase()
{
    std::string dossier = EntreeFichierBase(NumeroBaseCourante).Repertoire();
    // An empty folder stays empty; adding the separator would turn it into the root.
    if (!dossier.empty() && dossier.back() != '/')
        dossier += '/';
    return dossier;
}

// The pointer becomes null when the window is destroyed by whatever means, so it can be tested at
// any time.
QPointer<TFicheMultiCalcul>& Residente()
{
    static QPointer<TFicheMultiCalcul> fiche;
    return fiche;
}

} // namespace fic_m_calc
namespace fmc = fic_m_calc;

TFicheMultiCalcul::TFicheMultiCalcul(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    Construire();
}

// hideEvent clears the flag when it resumes the saving, so one suspension is not resumed twice.
TFicheMultiCalcul::~TFicheMultiCalcul()
{
    // Hidden without its hide event (freed while shown): the timers must not stay paused.
    if (FPauseSauvegarde)
        ReprendreSauvegardeAuto();
}

int32_t TFicheMultiCalcul::CritereDeLigne(int32_t ligne)
{
    // Rows count from 1, without the title row. Row 4 gives criterion 5, row 8 gives 0, and 0
    // tells the callers to do nothing.
    return ligne >= 1 && ligne <= 7 ? fmc::CriteresAffiches[ligne - 1] : 0;
}

// Places everything at fixed coordinates from top to bottom; y is the top of the next band, and
// the window height is taken from it at the end.
void TFicheMultiCalcul::Construire()
{
    SetCaption(TexteTraduit("FicmcalcMulticalculateur"));
    SetAide(true);
    QWidget* zone = ZoneClient();
    const int32_t l = fmc::LargeurClient - 2 * fmc::Marge;
    int32_t y = fmc::Marge;

    // The list and the information panel share one place: either shows.
    FGrille = new TQxSkinListe(zone);
    TVokStringList* liste = FGrille->Liste();
    liste->SetFixedCols(0);
    liste->SetFixedRows(1);
    liste->SetVokOptions(AvecModification);
    liste->SetDefaultRowHeight(fmc::HauteurLigne);
    FGrille->SetScrollBars(TScrollStyle::ssNone);
    auto titre = [this](TVokStringList*, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitre(colonne, rect);
    };
    auto cellule = [this](TVokStringList*, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        DessinerCellule(colonne, ligne, rect);
    };
    // The name takes what the five figures leave of the list's width.
    int32_t largeurNom = l - 4;
    // With a list 544 wide, 540 less 4 * 43 and 58 leaves 310 for the name.
    for (int32_t c = 1; c < 6; ++c)
        largeurNom -= fmc::Colonnes[c].Largeur;
    for (int32_t c = 0; c < 6; ++c) {
        TRoutineSaisieColonne saisie;
        // Only start, end and step get an entry routine; for the other columns it stays empty.
        // Inside the routine l is the list and hides the width of the same name.
        if (c >= 1 && c <= 3)
            saisie = [this, c](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation& finale,
                               bool& continuer) {
                continuer = false;
                const int32_t rang = ligne - l->FixedRows() + 1;
                const TCritereMultiCalcul& critere = CritereMultiCalcul(ContextePlacement(), CritereDeLigne(rang));
                // The entry starts from the criterion's present value. On acceptance SaisirCellule
                // receives c - 1, that is 0 for the start, 1 for the end and 2 for the step.
                std::string texte = std::to_string(c == 1 ? critere.Minimum : c == 2 ? critere.Maximum : critere.Pas);
                if (SaisirTexteDansListe(l, TypeDonnee::Entier, l->PositionVisible(c + 1) - 1, ligne, 4, true,
                                         false, nullptr, finale, texte))
                    SaisirCellule(rang, c - 1, texte);
            };
        FGrille->AjouterColonne(fmc::Colonnes[c].Nom, c == 0 ? largeurNom : fmc::Colonnes[c].Largeur, titre, nullptr, cellule, saisie, "");
    }
    FGrille->InitialiserLignes(7, 0, 0);
    // Seven criteria and the title row, each with its line: 8 * 21 + 6 = 174 pixels.
    const int32_t hauteurListe = 8 * (fmc::HauteurLigne + 1) + 6;
    FGrille->setGeometry(fmc::Marge, y, l, hauteurListe);

    FPanelInfo = new TQxSkinPanel(zone);
    FPanelInfo->setGeometry(fmc::Marge, y, l, hauteurListe);
    {
        // Height inside the panel, separate from y. The six texts end at 158, within the panel's
        // 174, so a longer text has little room to grow.
        int32_t yy = 4;
        auto ligneInfo = [&](const char* cle, bool gras, int32_t hauteur) {
            auto* label = new QLabel(TexteTraduit(cle), FPanelInfo);
            label->setWordWrap(true);
            if (gras) {
                QFont police = label->font();
                police.setBold(true);
                label->setFont(police);
            }
            label->setGeometry(6, yy, l - 12, hauteur);
            yy += hauteur;
        };
        ligneInfo("FicmcalcLeMulticalculateur", true, 22);
        ligneInfo("FicmcalcVOKRealise", false, 32);
        ligneInfo("FicmcalcProfesseurs", false, 32);
        ligneInfo("FicmcalcClasses", false, 18);
        ligneInfo("FicmcalcCours", false, 18);
        ligneInfo("FicmcalcCetteOperation", false, 32);
    }
    y += hauteurListe + 4;

    FLabTotal = new QLabel(TexteTraduit("FicmcalcLabTotal"), zone);
    FLabTotal->setGeometry(fmc::Marge, y, 300, 20);
    FLabValTotal = new QLabel(zone);
    // This bold font is used again for the section headings below.
    QFont gras = FLabValTotal->font();
    gras.setBold(true);
    FLabValTotal->setFont(gras);
    FLabValTotal->setGeometry(fmc::Marge + 305, y, 60, 20);
    FDefaut = new TQxbsSkinButton(zone);
    FDefaut->setGeometry(fmc::LargeurClient - fmc::Marge - 180, y, 180, 22);
    FDefaut->OnClick = [this](QObject*) { BtnDefaultClick(); };
    y += 28;

    // Options and reminder side by side.
    const int32_t demi = (l - 8) / 2;
    // Each half is (544 - 8) / 2 = 268 pixels wide; the right one starts 8 pixels after the left.
    auto* options = new QLabel(TexteTraduit("FicmcalcOption"), zone);
    options->setFont(gras);
    options->setGeometry(fmc::Marge, y, demi, 18);
    auto* rappel = new QLabel(TexteTraduit("FicmcalcGroupBoxRappel"), zone);
    rappel->setFont(gras);
    rappel->setGeometry(fmc::Marge + demi + 8, y, demi, 18);
    y += 20;
    FSuperposition = new TQxSkinCheckBox(zone);
    FSuperposition->SetCaption(TexteTraduit("FicmcalcSuperposerCoursQuinzaine"));
    FSuperposition->setGeometry(fmc::Marge, y, demi, 20);
    FSuperposition->OnClick = [this](QObject*) { BoutonSuperpositionClick(); };
    FEtatDemiPension = new QLabel(zone);
    // showEvent writes the active state between bold tags, which plain text would display as they
    // are.
    FEtatDemiPension->setTextFormat(Qt::RichText);
    FEtatDemiPension->setGeometry(fmc::Marge + demi + 8, y, demi, 20);
    y += 22;
    FDemiHeure = new TQxSkinCheckBox(zone);
    // The wording follows the unit in which the base counts time, read once when the window is
    // built.
    FDemiHeure->SetCaption(
        TexteTraduit(UniteDecompteEnHeures() ? "FicmcalcLaisserDemiHeureStup" : "FicmcalcLaisserDemiSeqStup"));
    FDemiHeure->setGeometry(fmc::Marge, y, demi, 20);
    FDemiHeure->OnClick = [this](QObject*) { LaisserDemiHeureStupideClick(); };
    FEtatRepartition = new QLabel(zone);
    FEtatRepartition->setTextFormat(Qt::RichText);
    FEtatRepartition->setGeometry(fmc::Marge + demi + 8, y, demi, 20);
    y += 28;

    auto* fichier = new QLabel(TexteTraduit("FicmCalcGroupBox3"), zone);
    fichier->setFont(gras);
    fichier->setGeometry(fmc::Marge, y, l, 18);
    y += 20;
    auto* enregistre = new QLabel(TexteTraduit("FicmcalcFichierResultatEnregistreSous"), zone);
    enregistre->setGeometry(fmc::Marge, y, 220, 22);
    FNomFichier = new QLineEdit(zone);
    FNomFichier->setGeometry(fmc::Marge + 225, y, l - 225 - 110, 22);
    // The signal also fires when code sets the name, and its handler reads FChemin, which is made
    // further down. The name must therefore not be set before FChemin exists.
    connect(FNomFichier, &QLineEdit::textChanged, this, [this] { GBFichierResultatChange(); });
    FChoixRepertoire = new TQxbsSkinButton(zone);
    FChoixRepertoire->SetCaption(TexteTraduit("FicmcalcParcourir"));
    FChoixRepertoire->setGeometry(fmc::LargeurClient - fmc::Marge - 100, y, 100, 22);
    FChoixRepertoire->OnClick = [this](QObject*) {
        const QString dossier = QString::fromStdString(EntreeFichierBase(NumeroBaseCourante).Repertoire());
        // Picks a path without asking about an existing file. A cancelled dialog returns an empty
        // string, which ChoisirFichier ignores.
        const QString choisi = QFileDialog::getSaveFileName(
            this, TexteTraduit("FicMCalcChoixChemin"), dossier + "/" + FNomFichier->text(),
            TexteTraduit("FicMCalcIntituléFichier") + QStringLiteral(" (*.res)"), nullptr,
            QFileDialog::DontConfirmOverwrite);
        ChoisirFichier(choisi.toStdString());
    };
    y += 26;
    auto* dans = new QLabel(TexteTraduit("FicmcalcDansLeChemin"), zone);
    dans->setGeometry(fmc::Marge, y, 220, 18);
    FChemin = new QLabel(zone);
    FChemin->setGeometry(fmc::Marge + 225, y, l - 225, 18);
    y += 26;

    auto* progression = new QLabel(TexteTraduit("FicmcalcProgressionduCalcul"), zone);
    progression->setFont(gras);
    progression->setGeometry(fmc::Marge, y, 220, 18);
    FTempsEstime = new QLabel(zone);
    FTempsEstime->setGeometry(fmc::Marge + 225, y, l - 225, 18);
    y += 20;
    FJauge = new TQxbsSkinGaugeLabels(zone);
    FJauge->setGeometry(fmc::Marge, y, l, 22);
    y += 32;

    FAnnuler = new TQxbsSkinButton(zone);
    FAnnuler->SetCaption(TexteTraduit("FicmcalcFermer"));
    FAnnuler->setGeometry(fmc::LargeurClient - fmc::Marge - 2 * 150 - 8, y, 150, 24);
    // The same button closes the window or stops the series, depending on FEnCours.
    FAnnuler->OnClick = [this](QObject*) { BoutonAnnulerClick(); };
    FLancer = new TQxbsSkinButton(zone);
    FLancer->SetCaption(TexteTraduit("FicmcalcLancerCalcul"));
    FLancer->setGeometry(fmc::LargeurClient - fmc::Marge - 150, y, 150, 24);
    FLancer->OnClick = [this](QObject*) { BoutonLancerCalculClick(); };
    SetClientWidth(fmc::LargeurClient);
    // The height comes from the y reached, so a band added above enlarges the window by itself.
    SetClientHeight(y + 24 + fmc::Marge);

    // A file named nowhere yet: the base's folder and name.
    FChemin->setText(QString::fromStdString(fmc::DossierBase()));
    // Opens on the criteria when they differ from the standard ones, so that customised values are
    // seen at once, and on the explanations otherwise.
    FixerVue(!CriteresStandard(ContextePlacement()));
}

// ---- the list ----

std::string TFicheMultiCalcul::TexteCellule(const std::string& colonne, int32_t ligne) const
{
    const int32_t k = CritereDeLigne(ligne);
    if (k == 0)
        return {};
    const TCritereMultiCalcul& c = CritereMultiCalcul(ContextePlacement(), k);
    // Columns are recognised by name, not by position. An unknown name, like a row without a
    // criterion, gives an empty text.
    if (colonne == "Nom")
        return c.Libelle;
    if (colonne == "Debut")
        return std::to_string(c.Minimum);
    if (colonne == "Fin")
        return std::to_string(c.Maximum);
    if (colonne == "Pas")
        return std::to_string(c.Pas);
    if (colonne == "Total")
        return std::to_string(c.NombreValeurs());
    // The value the series is working on; it is put back to 0 when the series ends or the window
    // is closed.
    if (colonne == "EnCours")
        return std::to_string(c.Valeur);
    return {};
}

void TFicheMultiCalcul::DessinerTitre(int32_t colonne, QRect& rect)
{
    QPainter* canvas = FGrille->Liste()->Canvas();
    // The column indexes the table of titles directly, so it is checked first.
    if (canvas == nullptr || colonne < 0 || colonne >= 6)
        return;
    DessinerTexteCellule(*canvas, rect, 2, 2, TexteTraduit(fmc::Colonnes[colonne].Titre),
                         DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TFicheMultiCalcul::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FGrille->Liste()->Canvas();
    // From the list's line to the rank without the title row, which CritereDeLigne and
    // TexteCellule expect.
    const int32_t rang = ligne - FGrille->Liste()->FixedRows() + 1;
    if (canvas == nullptr || colonne < 0 || colonne >= 6 || CritereDeLigne(rang) == 0)
        return;
    const std::string texte = TexteCellule(fmc::Colonnes[colonne].Nom, rang);
    // The font is changed several times below; saving and restoring keeps that from the cells
    // painted next.
    canvas->save();
    QFont police = canvas->font();
    if (colonne == 0) {
        police.setBold(true);
        // Fixed pitch at the size of the list's own font; the same font measures the hint below,
        // so the room kept matches what is drawn.
        QFont fixe(QStringLiteral("courier new"), police.pointSize());
        fixe.setStyleHint(QFont::Monospace);
        const QString indication = QString::fromLatin1(fmc::Indication(CritereDeLigne(rang)));
        // A long name is cut short of the range hint rather than written under it.
        const int32_t place = rect.width() - QFontMetrics(fixe).horizontalAdvance(indication) - 12;
        canvas->setFont(police);
        // Name and hint share one rectangle, the first aligned left and the second right;
        // shortening the name is what keeps them apart.
        DessinerTexteCellule(*canvas, rect, 3, 2,
                             QFontMetrics(police).elidedText(QString::fromStdString(texte), Qt::ElideRight, place),
                             DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        canvas->setFont(fixe);
        EcrireTexteCellule(*canvas, rect, 3, 2, indication, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    } else {
        // The total is in normal weight, the other figures in bold.
        police.setBold(colonne != 4);
        canvas->setFont(police);
        DessinerTexteCellule(*canvas, rect, 3, 2, QString::fromStdString(texte), DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}

void TFicheMultiCalcul::SaisirCellule(int32_t ligne, int32_t colonne, const std::string& texte)
{
    const int32_t k = CritereDeLigne(ligne);
    // An entry is dropped during a series, which is reading these same bounds.
    if (k == 0 || FEnCours)
        return;
    // Only an accepted entry changes the total.
    if (SaisirCritereMultiCalcul(ContextePlacement(), k, colonne, texte)) {
        FLancer->setEnabled(BornesCriteresValides(ContextePlacement()));
        ActualiserTotalCalculs();
    }
    // Repainted even after a refusal, so the cell shows the value kept and not the text typed.
    FGrille->Liste()->viewport()->update();
}

void TFicheMultiCalcul::ActualiserTotalCalculs()
{
    const TTotalMultiCalcul total = TotalMultiCalcul(ContextePlacement());
    // Red marks a total over 500 or below 0, and also a running series.
    const bool refuse = total.Produit > 500 || total.Produit < 0 || FEnCours;
    FLabValTotal->setText(QString::fromStdString(total.Texte));
    FLabValTotal->setStyleSheet(refuse ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #000000;"));
    // A total of 120 gives a maximum of 120, a total of 0 gives 1 so that the gauge has a range,
    // and 800 gives 500. AfficherAvancement caps its value at the same 500.
    FJauge->SetMaxValue(refuse ? 500 : std::max<int32_t>(1, int32_t(total.Produit)));
    // Decides alone whether a series can be launched after a change, so a caller with a further
    // condition must apply it after this call.
    FLancer->setEnabled(total.Valide && !FEnCours);
}

// ---- views ----

void TFicheMultiCalcul::FixerVue(bool criteres)
{
    // The list and the panel have the same rectangle, so exactly one is visible. BtnDefaultClick
    // reads this flag to know what the button's caption promises.
    FVueCriteres = criteres;
    FPanelInfo->setVisible(!criteres);
    FGrille->setVisible(criteres);
    FDefaut->SetCaption(TexteTraduit(criteres ? "FicMCalcValeursStandard" : "FicmcalcPersonnaliser"));
}

void TFicheMultiCalcul::BtnDefaultClick()
{
    // From the explanations the button only opens the criteria; from the criteria it restores the
    // standard values.
    if (!FVueCriteres) {
        FixerVue(true);
        return;
    }
    ReglerCriteresStandard(ContextePlacement());
    // showEvent turns this flag into a modified base the next time the window is shown.
    CriteresMultiCalcul(ContextePlacement()).ParametresModifies = true;
    EcrireCopieBornesCriteres(ContextePlacement());
    ActualiserTotalCalculs();
    // Stricter than ActualiserTotalCalculs, which does not look at the bounds; it must follow that
    // call or be overwritten by it.
    FLancer->setEnabled(!FEnCours && BornesCriteresValides(ContextePlacement()) && TotalMultiCalcul(ContextePlacement()).Valide);
    FGrille->Liste()->viewport()->update();
}

void TFicheMultiCalcul::RevenirautexteClick()
{
    // No change of view during a series, whose progress is read in the list.
    if (FVueCriteres && !FEnCours)
        FixerVue(false);
}

// ---- options ----

void TFicheMultiCalcul::BoutonSuperpositionClick()
{
    auto& poids = InfosBase().CriteresPlacement;
    // Unticking writes 0. showEvent ticks the box again for a weight below zero, so the constant
    // has to be negative for the choice to come back.
    poids[size_t(IndexRegrouperMemePlage)] = FSuperposition->Checked() ? PoidsRegrouperMemePlage : 0;
    CriteresMultiCalcul(ContextePlacement()).ParametresModifies = true;
}

void TFicheMultiCalcul::LaisserDemiHeureStupideClick()
{
    auto& poids = InfosBase().CriteresPlacement;
    // Same convention as the other box: the constant when ticked, 0 when not.
    poids[size_t(IndexTrousDemiHeure)] = FDemiHeure->Checked() ? PoidsTrousDemiHeure : 0;
    // A weight of the base changed: the quit command must not lose it.
    CriteresMultiCalcul(ContextePlacement()).ParametresModifies = true;
}

// ---- the result file ----

void TFicheMultiCalcul::GBFichierResultatChange()
{
    const std::string nom = FNomFichier->text().toStdString();
    // While the name is empty the previous result path is kept, for example when the user clears
    // the field to type another.
    if (nom.empty())
        return;
    // The extension is added, not substituted: in /bases/, "essai" gives /bases/essai.RES and
    // "essai.v2" gives /bases/essai.v2.RES, while "essai.res" is left alone since the comparison
    // ignores case.
    fs::path fichier = fs::path(FChemin->text().toStdString()) / nom;
    if (MajusculesLocales(fichier.extension().string()) != ".RES")
        fichier += ".RES";
    FFichierRes = fichier;
}

void TFicheMultiCalcul::ChoisirFichier(const fs::path& fichier)
{
    // Covers the empty path of a cancelled dialog and a path that ends in a folder.
    if (fichier.empty() || !fichier.has_filename())
        return;
    std::string dossier = fichier.parent_path().string();
    if (!dossier.empty() && dossier.back() != '/')
        dossier += '/';
    // The folder is set before the name, because changing the name runs GBFichierResultatChange,
    // which joins the two.
    FChemin->setText(QString::fromStdString(dossier));
    // Remembered for the session; showEvent reads it back the next time.
    EcrireValeurSession("Base RES", dossier);
    FNomFichier->setText(QString::fromStdString(fichier.stem().string()));
    // Needed although the name is connected: when only the folder changes, the text stays the same
    // and no signal is sent.
    GBFichierResultatChange();
}

// ---- the run ----

void TFicheMultiCalcul::EntrerEnCours(bool enCours)
{
    // Set before the controls, since the entry, closing and stop paths all test it.
    FEnCours = enCours;
    // The close button is left out on purpose of this list, since it is the way to stop the
    // series.
    for (QWidget* w : std::initializer_list<QWidget*>{FGrille, FSuperposition, FDefaut, FNomFichier, FDemiHeure,
                                                      FChoixRepertoire})
        w->setEnabled(!enCours);
    // On return the button is enabled without looking at the total; the ActualiserTotalCalculs
    // that follows a finished series settles it.
    FLancer->setEnabled(!enCours);
    SetAide(!enCours);
    FAnnuler->SetCaption(TexteTraduit(enCours ? "FicmcalcArreterCalcul" : "FicmcalcFermer"));
}

void TFicheMultiCalcul::BoutonLancerCalculClick()
{
    // Keeps a second click from starting a series inside the one already on the stack.
    if (FEnCours || !TotalMultiCalcul(ContextePlacement()).Valide)
        return;
    // The number of calculations expected, taken before the series starts to move the criteria's
    // values.
    const uint32_t annonce = uint32_t(TotalMultiCalcul(ContextePlacement()).Produit);
    EntrerEnCours(true);
    FJauge->SetValue(0);
    FTempsEstime->clear();
    TBilanMultiCalcul bilan;
    try {
        // Returns only when the series is over or stopped; until then the window is updated
        // through the hooks set in InscrireFicheMultiCalcul.
        bilan = LancerMultiCalcul(ContextePlacement(), FChemin->text().toStdString(), FNomFichier->text().toStdString(), annonce);
    } catch (...) {
        // Without this the window would stay locked after an error, as closeEvent and reject both
        // refuse while FEnCours is set.
        EntrerEnCours(false);
        throw;
    }
    EntrerEnCours(false);
    FTempsEstime->clear();
    for (TCritereMultiCalcul& c : CriteresMultiCalcul(ContextePlacement()).Criteres)
        c.Valeur = 0;
    // Must follow EntrerEnCours(false): while FEnCours is set the total is shown in red and the
    // gauge's maximum is 500. It also comes before the gauge's final value, which needs the right
    // maximum.
    ActualiserTotalCalculs();
    // The runs written stay on the gauge until the next series.
    FJauge->SetValue(int32_t(std::min<uint32_t>(bilan.Ecrits, 500)));
    FGrille->Liste()->viewport()->update();
}

void TFicheMultiCalcul::BoutonAnnulerClick()
{
    if (FEnCours) {
        // Only a request: the window stays open and locked until LancerMultiCalcul returns.
        ContextePlacement().Calcul.DemandeArretCalcul = true;
        return;
    }
    // Hiding runs hideEvent, so the other windows and the automatic saving are back before the
    // release is scheduled.
    hide();
    for (TCritereMultiCalcul& c : CriteresMultiCalcul(ContextePlacement()).Criteres)
        c.Valeur = 0;
    // Freed at the next idle pass; the command makes it again.
    EnregistrerFicheFlottante(this, {});
}

void TFicheMultiCalcul::AfficherAvancement(uint32_t calcul)
{
    // Capped while still unsigned, so a very large count cannot turn negative in the conversion.
    FJauge->SetValue(int32_t(std::min<uint32_t>(calcul, 500)));
    // Repaints the list so that the current values follow each step.
    FGrille->Liste()->viewport()->update();
}

void TFicheMultiCalcul::AfficherTempsRestant(const std::string& texte)
{
    FTempsEstime->setText(TexteTraduit("FicmcalcTempsRestant").prepend(QStringLiteral("  ")) + QStringLiteral(" ") +
                          QString::fromStdString(texte));
}

// ---- showing and hiding ----

void TFicheMultiCalcul::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // A show event can come again without a hide, so the flag makes sure of one suspension for one
    // resumption.
    if (!FPauseSauvegarde) {
        SuspendreSauvegardeAuto();
        FPauseSauvegarde = true;
    }
    // The hook may be empty, so it is tested before the call.
    if (const auto& cacher = CrochetsDeFenetreGrilleZoom().MasquerFicheCours)
        cacher();
    // The changes of an earlier showing are kept in the base before the window counts its own.
    if (CriteresMultiCalcul(ContextePlacement()).ParametresModifies)
        MarquerBaseModifiee();
    // From here the flag counts only changes made during this showing; the earlier ones have just
    // been passed to the base.
    CriteresMultiCalcul(ContextePlacement()).ParametresModifies = false;
    const TypeInfosBase& infos = InfosBase();
    // Builds the label, a space and the state, in bold when active. The state is escaped because
    // the label interprets its text as markup.
    const auto etat = [](const char* libelle, bool actif, const char* oui, const char* non) {
        const QString texte = TexteTraduit(libelle) + QStringLiteral(" ");
        return actif ? texte + QStringLiteral("<b>") + TexteTraduit(oui).toHtmlEscaped() + QStringLiteral("</b>")
                     : texte + TexteTraduit(non).toHtmlEscaped();
    };
    const bool demiPension = infos.MiJournee.AvecDemiPension;
    FEtatDemiPension->setText(etat("FicmcalcDemiPension", demiPension, "FicmcalcActive", "FicmcalcInactive"));
    // Shown as active only if the half-board option is on too; the maxima alone are not enough.
    FEtatRepartition->setText(
        etat("FicmcalcRepartition", demiPension && infos.MiJournee.AvecMaximaDP, "FicmcalcActif", "FicmcalcInactif"));
    ActualiserTotalCalculs();
    // Only the sign counts: a weight of -3 ticks the box, 0 leaves it clear.
    FSuperposition->CocherSansNotification(infos.CriteresPlacement[size_t(IndexRegrouperMemePlage)] < 0);
    FDemiHeure->CocherSansNotification(infos.CriteresPlacement[size_t(IndexTrousDemiHeure)] < 0);
    const fs::path base = EntreeFichierBase(NumeroBaseCourante).NomFichier();
    // The folder last chosen in this session wins; the first time, the base's folder is used and
    // stored.
    std::string dossier = LireValeurSession("Base RES");
    if (dossier.empty()) {
        dossier = fmc::DossierBase();
        EcrireValeurSession("Base RES", dossier);
    }
    FChemin->setText(QString::fromStdString(dossier));
    // The result takes the base's name without extension: ecole.dat proposes ecole, hence
    // ecole.RES. The folder is already in place for the handler this sets off.
    FNomFichier->setText(QString::fromStdString(base.stem().string()));
    // Called directly because an unchanged name sends no signal, while the folder may have
    // changed.
    GBFichierResultatChange();
    FJauge->SetMinValue(0);
    FJauge->SetValue(0);
    FTempsEstime->clear();
    // The series changes the base under every window: none but this one takes input while it shows.
    if (FFenetresDesactivees.empty())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isWindow() && w->isVisible() && w->isEnabled()) {
                // Only windows that were enabled are disabled and recorded, so hideEvent does not
                // enable one that was already disabled for another reason.
                w->setEnabled(false);
                FFenetresDesactivees.emplace_back(w);
            }
    // Disabling the owner also disables its child windows, this one included. Qt lets a window be
    // enabled under a disabled parent, so this must come after the loop.
    setEnabled(true);
}

void TFicheMultiCalcul::hideEvent(QHideEvent* e)
{
    TQxSkinFormArrondie::hideEvent(e);
    // The next showing of this same window starts from the explanations.
    FixerVue(false);
    // A window destroyed in the meantime has left a null pointer and is skipped.
    for (const QPointer<QWidget>& w : FFenetresDesactivees)
        if (!w.isNull())
            w->setEnabled(true);
    // Emptied so that the next showing records the windows again; showEvent does so only when the
    // list is empty.
    FFenetresDesactivees.clear();
    if (FPauseSauvegarde) {
        FPauseSauvegarde = false;
        ReprendreSauvegardeAuto();
    }
}

void TFicheMultiCalcul::closeEvent(QCloseEvent* e)
{
    // Closing is refused during a series; the stop button has to be used first.
    if (FEnCours) {
        e->ignore();
        return;
    }
    TQxSkinFormArrondie::closeEvent(e);
}

void TFicheMultiCalcul::reject()
{
    // Escape and the title bar's cross do not close a running series.
    if (!FEnCours)
        TQxSkinFormArrondie::reject();
}

// ---- the resident window ----

TFicheMultiCalcul* FicheMultiCalcul()
{
    return fmc::Residente().data();
}

void AfficherFicheMultiCalcul()
{
    QPointer<TFicheMultiCalcul>& fiche = fmc::Residente();
    // A running series is left untouched: its window is brought forward, since replacing it would
    // destroy the object whose method is still running.
    if (fiche && fiche->EnCours()) {
        fiche->raise();
        return;
    }
    // One waiting for its release is taken back before it is freed.
    if (fiche) {
        // Withdrawn from the pending releases before the deletion, so the idle pass does not free
        // it a second time.
        RetirerFicheFlottante(fiche.data());
        delete fiche.data();
    }
    fiche = new TFicheMultiCalcul(QApplication::activeWindow());
    // Closing leaves the object alive; its release goes through the floating windows or
    // LibererFicheMultiCalcul.
    fiche->setAttribute(Qt::WA_DeleteOnClose, false);
    fiche->show();
}

void LibererFicheMultiCalcul()
{
    QPointer<TFicheMultiCalcul>& fiche = fmc::Residente();
    // Nothing is freed during a series, because BoutonLancerCalculClick is still on the stack of
    // that object.
    if (!fiche || fiche->EnCours())
        return;
    TFicheMultiCalcul* f = fiche.data();
    // Cleared first, so that a hook called during the hiding finds no window.
    fiche = nullptr;
    RetirerFicheFlottante(f);
    // An explicit hide while the object is whole lets hideEvent enable the other windows again;
    // during destruction that override would no longer be reached.
    f->hide();
    for (TCritereMultiCalcul& c : CriteresMultiCalcul(ContextePlacement()).Criteres)
        c.Valeur = 0;
    delete f;
}

void InscrireFicheMultiCalcul()
{
    VOK_UNITE_INSCRITE();
    CrochetsMultiCalcul& serie = CrochetsDuMultiCalcul();
    // The hooks look the window up at each call and keep no pointer, so they may stay installed
    // when it is freed; without a window they do nothing.
    serie.AfficherAvancement = [](uint32_t calcul) {
        if (TFicheMultiCalcul* fiche = FicheMultiCalcul())
            fiche->AfficherAvancement(calcul);
    };
    serie.AfficherTempsRestant = [](const std::string& texte) {
        if (TFicheMultiCalcul* fiche = FicheMultiCalcul())
            fiche->AfficherTempsRestant(texte);
    };
    // This one belongs to the hooks of the single calculation, not to those of the series.
    CrochetsDuCalcul().EffacerTempsRestant = [] {
        if (TFicheMultiCalcul* fiche = FicheMultiCalcul())
            fiche->TempsEstime()->clear();
    };
    // The displays follow the base put back.
    serie.RafraichirAffichages = [] { ActualiserAffichages(false, false, false, 0); };
}
