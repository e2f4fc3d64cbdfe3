/*
 * Shows a forecast table of twelve columns with one row per discipline, a one-row totals grid
 * under it, and a panel that compares the base's hour allocation with those totals. Actualiser
 * builds FTable for the current mode, and the cell texts, totals, gaps and entries then read from
 * it, so it has to run before there is anything to draw. The column names "1" to "12" are the
 * shared key: widths, titles, merges, texts, drawing and entries are all chosen by comparing that
 * name. Placer stores the size level in FNiveauTaille, which drives widths, fonts and short or
 * long titles. Accepted entries are written to the base's data, after which the allocation panel
 * is shown again and the base marked as modified.
 */
#include "forecast/ui/FicAffPrevisionTRMD.h"

#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/FicDetailBesoin.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fic_aff_prevision_trmd {

// Handed to the base class by the constructor; as a QPointer it turns null by itself when the form
// is destroyed.
QPointer<TFormAffichageVOK> Instance;

// Grid rows 0 to 2 are titles, so a data row is the grid row minus 3: grid row 5 shows
// FTable.Lignes[2].
constexpr int32_t LignesTitres = 3;
// The order counts: it is the left to right order of the grid, and the allocation panel adds up
// widths in this order to find where a column starts.
constexpr std::array<const char*, 12> Colonnes = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

std::string Duree(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }
// Zero and negative amounts give a blank cell; SiNonNulle below is the one to use where a
// shortfall must stay visible.
std::string SiPositive(double d) { return d > 0 ? Duree(d) : std::string(); }
// The tolerance keeps the rounding remains of a difference from showing as a zero duration: 0.1 +
// 0.2 - 0.3 leaves about 5.5e-17 and gives a blank.
std::string SiNonNulle(double d) { return std::abs(d) > 1e-9 ? Duree(d) : std::string(); }
std::string NombreSiNonNul(size_t n) { return n != 0 ? std::to_string(n) : std::string(); }

// The width of a column by the display's size level 1 to 7.
int32_t LargeurColonne(const std::string& c, uint8_t niveau)
{
    // Seven widths per group, one for each level. The last row is for the columns that no group
    // names: "2", "3", "4", "6" and "7". At level 4 column "1" is 160 wide, "5" is 50 and "4" is
    // 72.
    return LargeurParEtape(c, niveau,
                           {{{"1"}, {80, 90, 100, 160, 180, 180, 180}},
                            {{"5", "9"}, {15, 20, 44, 50, 50, 50, 50}},
                            {{"8", "11", "12"}, {40, 50, 67, 80, 80, 80, 80}},
                            {{"10"}, {30, 60, 77, 90, 90, 90, 90}}},
                           {42, 46, 52, 72, 72, 72, 72});
}

int32_t TaillePolice(uint8_t niveau)
{
    // Seven sizes for seven levels, so the index from EtapeTaille has to stay within 0 to 6. The
    // data cells add one point to the size found here.
    static constexpr int32_t tailles[] = {6, 7, 7, 7, 7, 7, 8};
    return tailles[EtapeTaille(niveau)];
}

// The title of a column on a title row; a title spans the columns to its left that share it.
std::string CleTitre(const std::string& c, int32_t ligne, uint8_t niveau)
{
    // Levels 1 to 3 have narrow columns and take the short titles; TexteCellule uses the same
    // limit to leave out the discipline's label.
    const bool court = niveau < 4;
    if (ligne == 0) {
        if (c == "2" || c == "3" || c == "4")
            return "FicAffPrevisionTRMDBesoinEtablissement";
        if (c == "5" || c == "6")
            return court ? "FicAffPrevisionTRMDMoyensDefinitifsCourt" : "FicAffPrevisionTRMDMoyensDefinitifs";
        if (c == "7")
            return "FicAffPrevisionTRMDEcartD";
        if (c == "8" || c == "9" || c == "10")
            return "FicAffPrevisionTRMDMoyensProvisoires";
        if (c == "11")
            return court ? "FicAffPrevisionTRMDTotalPrevuCourt" : "FicAffPrevisionTRMDTotalMoyens";
        if (c == "12")
            return "FicAffPrevisionTRMDEcartP";
        // Column "1" has no title on the top row. DessinerTitre writes nothing for an empty key.
        return {};
    }
    if (ligne == 1) {
        if (c == "2" || c == "3")
            return "FicAffPrevisionTRMDDetailDesHeures";
        // Columns "1", "5" and "9" have no entry on this row and stay blank; "11" is handled apart
        // because its title depends on the width.
        static const std::pair<const char*, const char*> titres[] = {
            {"4", "FicAffPrevisionTRMDTotalB"},     {"6", "FicAffPrevisionTRMDTotalD"},
            {"7", "FicAffPrevisionTRMDDMoinsB"},    {"8", "FicAffPrevisionTRMDColonneH"},
            {"10", "FicAffPrevisionTRMDColonneP"},  {"12", "FicAffPrevisionTRMDTMoinsB"}};
        if (c == "11")
            return court ? "FicAffPrevisionTRMDTDPHSerre" : "FicAffPrevisionTRMDTDPH";
        for (const auto& [colonne, cle] : titres)
            if (c == colonne)
                return cle;
        return {};
    }
    // The last title row names the single columns. "7" and "12" are missing on purpose of the
    // lookup: they fall through to the empty key, their titles being on the two rows above.
    static const std::pair<const char*, const char*> titres[] = {
        {"1", "FicAffPrevisionTRMDDisciplines"}, {"3", "FicAffPrevisionTRMDAHEE"},
        {"4", "FicAffPrevisionTRMDBesoinsEts"},  {"5", "FicAffPrevisionTRMDPostes"},
        {"6", "FicAffPrevisionTRMDHeures"},      {"8", "FicAffPrevisionTRMDHSA"},
        {"9", "FicAffPrevisionTRMDPostes"},      {"10", "FicAffPrevisionTRMDHeures"},
        {"11", "FicAffPrevisionTRMDPrevisions"}};
    if (c == "2")
        return court ? "FicAffPrevisionTRMDPondereesCourt" : "FicAffPrevisionTRMDPonderees";
    for (const auto& [colonne, cle] : titres)
        if (c == colonne)
            return cle;
    return {};
}

// Merge values of the title cells sharing one title.
uint32_t Fusion(const std::string& c, int32_t ligne)
{
    // The groups must match the columns to which CleTitre gives one common title, otherwise a
    // title would be centred over the wrong cells. Each group has its own number from 1 to 4, and
    // 0 means that the cell stands alone. On the last row "5" and "9" have the same title but are
    // not neighbours, so they are not merged.
    if (ligne == 0) {
        if (c == "2" || c == "3" || c == "4")
            return 1;
        if (c == "5" || c == "6")
            return 2;
        if (c == "8" || c == "9" || c == "10")
            return 3;
    }
    if (ligne == 1 && (c == "2" || c == "3"))
        return 4;
    return 0;
}

TQxbsSkinPanelEdit* Valeur(QWidget* parent, const char* nom)
{
    // The parent given here owns the panel, so nothing in this form has to delete it.
    auto* p = new TQxbsSkinPanelEdit(parent);
    p->setObjectName(QString::fromLatin1(nom));
    p->SetAlignment(TAlignment::taRightJustify);
    return p;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const char* cle)
{
    auto* l = new QLabel(TexteTraduit(cle), parent);
    l->setObjectName(QString::fromLatin1(nom));
    return l;
}

void AfficherMontant(TQxbsSkinPanelEdit* panel, double valeur, bool noir)
{
    // The added space keeps the right-justified amount off the panel's edge.
    panel->SetCaption(QString::fromStdString(Duree(valeur) + " "));
    // The colour is set again at each call, so a panel that was red goes back to black once its
    // gap is closed.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, noir ? QColor(Qt::black) : QColor(Qt::red));
    panel->setPalette(palette);
    panel->update();
}

} // namespace fic_aff_prevision_trmd
namespace fapt = fic_aff_prevision_trmd;

TFicheAffichagePrevisionTRMD::TFicheAffichagePrevisionTRMD(QWidget* parent)
    : TFicheAffichageStructurePrevision(parent, fapt::Instance)
{
    setObjectName(QStringLiteral("FicheAffichagePrevisionTRMD"));
    resize(900, 500);
    // Read once, for the enabled state of the two entry panels. The entry methods ask for the mode
    // again when they run.
    const bool consultation = ModeConsultation();

    // The panel comes first because the title, the lists and the totals panel below are created
    // inside it.
    CreerPanneau("PanelAffichagePrevisionTRMD", RetaillagePanneau::Avant);
    FTitre = PanneauTitre(FPanneau, "TitreTRMD");
    FTitre->SetCaption(QStringLiteral("TRMD"));

    ListeTRMD = ListePrevision(FPanneau, "ListeTRMD",
                               {.ColonnesFixes = 1, .LignesFixes = fapt::LignesTitres, .HauteurLigne = HauteurLigne,
                                .CouleurFixe = CouleurFixe, .Options = AvecModification,
                                .Barres = TScrollStyle::ssVertical});
    ListeTRMD->SurRequeteModification = [](QObject*, TListCoord) { return !ModeConsultation(); };
    ListeTRMD->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    ListeTRMD->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne& nom) { return nom == "1"; };
    // Row 1 of the hint is data row 0. Testing for at least 1 before subtracting matters because
    // the row is unsigned and 0 - 1 would wrap to a huge number. A row past the end gives an empty
    // hint.
    ListeTRMD->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const std::string nom = ListeTRMD->Liste()->NomColonneVisible(int32_t(colonne));
        return nom == "1" && ligne >= 1 ? TexteCellule(nom, ligne - 1) : std::string();
    };
    LabelTotaux = fapt::Etiquette(FPanneau, "LabelTotaux", "FicAffPrevisionTRMDTotaux");
    // The table follows the totals, its discipline column staying.
    ListeTotauxTRMD = ListeTotauxPrevision(FPanneau, "ListeTotauxTRMD", ListeTRMD,
                                           {.HauteurLigne = HauteurLigne}, 1);

    PanelTotauxTRMD = PanneauSansBord(FPanneau, "PanelTotauxTRMD");
    // The allocation figures stand under columns of the table, so they are placed again whenever
    // this panel is about to be resized.
    PanelTotauxTRMD->OnPreResize = [this](QObject*) { PanelTotauxTRMDPreResize(); };
    QWidget* t = PanelTotauxTRMD;
    LabelDotation = fapt::Etiquette(t, "LabelDotation", "FicAffPrevisionTRMDDotation");
    LabelTotalDGH = fapt::Etiquette(t, "LabelTotalDGH", "FicAffPrevisionTRMDLabelTotalDGH");
    PanelTotalDGH = fapt::Valeur(t, "PanelTotalDGH");
    LabelHSDGH = fapt::Etiquette(t, "LabelHSDGH", "FicAffPrevisionTRMDLabelHSDGH");
    PanelHSASaisir = fapt::Valeur(t, "PanelHSASaisir");
    LabelEcarts = fapt::Etiquette(t, "LabelEcarts", "FicAffPrevisionTRMDEcarts");
    LabelHS = fapt::Etiquette(t, "LabelHS", "FicAffPrevisionTRMDLabelHS");
    PanelEcartTotal = fapt::Valeur(t, "PanelEcartTotal");
    LabelEcartHS = fapt::Etiquette(t, "LabelEcartHS", "FicAffPrevisionTRMDLabelEcartHS");
    PanelEcartHSDGH = fapt::Valeur(t, "PanelEcartHSDGH");
    LabelHPoste = fapt::Etiquette(t, "LabelHPoste", "FicAffPrevisionTRMDLabelHPoste");
    PanelHPoste = fapt::Valeur(t, "PanelHPoste");
    LabelEcartHPoste = fapt::Etiquette(t, "LabelEcartHPoste", "FicAffPrevisionTRMDLabelecartHPoste");
    PanelEcartTotaux = fapt::Valeur(t, "PanelEcartTotaux");
    SurDoubleClic(PanelTotalDGH, [this] { PanelTotalDGHDblClick(); });
    SurDoubleClic(PanelHSASaisir, [this] { PanelHSASaisirDblClick(); });
    // A read-only base: the allocation cannot be typed.
    PanelTotalDGH->setEnabled(!consultation);
    PanelHSASaisir->setEnabled(!consultation);
    // Needs both lists to exist. FNiveauTaille still has its initial value 4 here; Entrer makes
    // the columns again with the level known by then.
    DefinirColonnesTRMD();
    FPanneau->hide();
}

void TFicheAffichagePrevisionTRMD::Entrer()
{
    AfficherTitreEtMode();
    // Columns before rows: Actualiser then sets the row counts and lays out the finished columns.
    DefinirColonnesTRMD();
    Actualiser(0);
}

// With an empty table TexteCellule returns blanks and ActionCellule leaves at its range test, so a
// late redraw or click finds no old rows.
void TFicheAffichagePrevisionTRMD::Sortir() { FTable = {}; }

void TFicheAffichagePrevisionTRMD::Actualiser(int32_t)
{
    // The argument is not used, so the caller's wish about the selection has no effect here. The
    // new table must be in place before the steps below, which take their row count and totals
    // from it.
    FTable = ConstruireTRMD(Mode());
    ListeTRMD->InitialiserLignes(int32_t(FTable.Lignes.size()), 2, 0);
    ListeTotauxTRMD->InitialiserLignes(1, 0, 0);
    ActualiserDotation();
    Disposer();
    // The row counts may not change: every cell is drawn again from the new table.
    ListeTRMD->Liste()->Invalidate();
    ListeTotauxTRMD->Liste()->Invalidate();
}

void TFicheAffichagePrevisionTRMD::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    // Set before the base class places the form, so that a layout started from there already
    // measures with the new level. Out of range steps are brought to the nearest end: 0 becomes 1
    // and 9 becomes 7.
    FNiveauTaille = std::clamp<uint8_t>(tailles.EtapeLargeur, 1, 7);
    TFicheAffichagePrevision::Placer(tailles, rectangle);
}

// ---- Columns ----------------------------------------------------------------------------------------------

void TFicheAffichagePrevisionTRMD::DefinirColonnesTRMD()
{
    // Both lists are emptied together because they must keep the same columns, apart from "1", to
    // stay lined up.
    ListeTRMD->SupprimerColonnes();
    ListeTotauxTRMD->SupprimerColonnes();
    for (const char* c : fapt::Colonnes) {
        const std::string nom = c;
        AjouterColonneNommee(ListeTRMD, nom, fapt::LargeurColonne(nom, FNiveauTaille), "");
        // The shared titles merged; every other title cell is a heading of its own (a value of its own), so that
        // no title stretches over the three rows.
        for (int32_t ligne = 0; ligne < fapt::LignesTitres; ++ligne) {
            // A cell of its own gets 100 + 4 x columns + row. The step of 4 is larger than the
            // three rows, so two such cells cannot share a value: with 5 columns the last row
            // gives 122, with 6 columns the first gives 124. The base of 100 keeps them clear of
            // the shared values 1 to 4.
            const uint32_t f = fapt::Fusion(nom, ligne);
            ListeTRMD->Liste()->AffecterFusion(
                nom, ligne, f != 0 ? f : 100 + 4 * uint32_t(ListeTRMD->NombreColonnes()) + uint32_t(ligne));
        }
        // The totals have no discipline column; LabelTotaux stands in that place.
        if (nom != "1")
            AjouterColonneTotal(ListeTotauxTRMD, nom, fapt::LargeurColonne(nom, FNiveauTaille));
    }
}

void TFicheAffichagePrevisionTRMD::DimensionnerColonnesTRMD()
{
    // Changes widths only, so the columns and their merged titles are kept. Both lists get the
    // same width, without which the totals would drift away from their columns.
    for (const char* c : fapt::Colonnes) {
        ListeTRMD->AffecterLargeurColonneNommee(c, fapt::LargeurColonne(c, FNiveauTaille));
        if (std::string(c) != "1")
            ListeTotauxTRMD->AffecterLargeurColonneNommee(c, fapt::LargeurColonne(c, FNiveauTaille));
    }
}

void TFicheAffichagePrevisionTRMD::Disposer()
{
    DimensionnerColonnesTRMD();
    const int32_t largeurPanel = FPanneau->width();
    const int32_t hauteurPanel = FPanneau->height();
    // The table is no wider than its columns need, and otherwise fills the panel less a margin of
    // 8 on both sides.
    const int32_t largeur = std::min(std::max(0, largeurPanel - 16), ListeTRMD->LargeurNecessaire());
    FTitre->setGeometry(8, 0, largeur, 25);
    // One row of 19, the sideways scroll bar and 4 to spare.
    const int32_t hauteurTotaux = 19 + TQxSkinListe::HauteurAscenseur() + 4;
    const int32_t haut = 25 + 8;
    // The 68 is the allocation panel's height of 60 plus its bottom margin of 8, and the other 8
    // is the gap above it. In a panel 500 high the totals end at 424 and the allocation runs from
    // 432 to 492. A very low panel stops at haut, which leaves the list a height of 0 and not a
    // negative one.
    const int32_t basTotaux = std::max(haut, hauteurPanel - 68 - 8);
    const int32_t hauteurListe = std::max(0, basTotaux - hauteurTotaux - haut);
    ListeTRMD->setGeometry(8, haut, largeur, hauteurListe);
    // The totals start just after column "1" and its line: at level 4 that is 8 + 160 + 1 = 169.
    const int32_t gaucheTotaux = 8 + fapt::LargeurColonne("1", FNiveauTaille) + 1;
    // The width puts the right edge level with the table's, less its vertical scroll bar, which
    // the totals do not have.
    ListeTotauxTRMD->setGeometry(gaucheTotaux, haut + hauteurListe,
                                 std::max(0, largeur - gaucheTotaux + 8 - TQxSkinListe::LargeurAscenseur() + 1),
                                 hauteurTotaux);
    ListeTotauxTRMD->DisposerComposants();
    // Sized to its text first, because its width decides the position that makes it end 4 before
    // the totals.
    LabelTotaux->adjustSize();
    LabelTotaux->move(std::max(0, gaucheTotaux - LabelTotaux->width() - 4), haut + hauteurListe + 3);
    PanelTotauxTRMD->setGeometry(8, haut + hauteurListe + hauteurTotaux + 8, std::max(0, largeurPanel - 16), 60);
    // Called directly because a new size level can change the column widths while this panel keeps
    // its size, and then no resize would move the figures.
    PanelTotauxTRMDPreResize();
}

void TFicheAffichagePrevisionTRMD::PanelTotauxTRMDPreResize()
{
    // The DGH and the total gap under column "4", the HS and its gap under column "8".
    auto gauche = [this](const char* c) {
        // Adds the widths of the columns before the one asked for. At level 4, "4" starts at 160 +
        // 72 + 72 = 304 and "8" at 304 + 72 + 50 + 72 + 72 = 570. The panel and the table share
        // the same left edge of 8, so these offsets line up with the table scrolled fully left.
        int32_t x = 0;
        for (const char* n : fapt::Colonnes) {
            if (std::string(n) == c)
                break;
            x += fapt::LargeurColonne(n, FNiveauTaille);
        }
        return x;
    };
    const int32_t x4 = gauche("4"), l4 = fapt::LargeurColonne("4", FNiveauTaille);
    const int32_t x8 = gauche("8"), l8 = fapt::LargeurColonne("8", FNiveauTaille);
    auto placer = [](QLabel* etiquette, TQxbsSkinPanelEdit* valeur, int32_t x, int32_t largeur, int32_t y) {
        // The figure takes the column's place and its label ends 4 before it, held at 0 when there
        // is too little room on the left.
        valeur->setGeometry(x, y, largeur, 19);
        etiquette->adjustSize();
        etiquette->move(std::max(0, x - etiquette->width() - 4), y + 2);
    };
    LabelDotation->adjustSize();
    LabelDotation->move(0, 6);
    LabelEcarts->adjustSize();
    LabelEcarts->move(0, 34);
    placer(LabelTotalDGH, PanelTotalDGH, x4, l4, 4);
    placer(LabelHSDGH, PanelHSASaisir, x8, l8, 4);
    // LabelHS goes with the total gap here, not with an overtime figure; keep this pairing in mind
    // when renaming or moving the labels.
    placer(LabelHS, PanelEcartTotal, x4, l4, 32);
    placer(LabelEcartHS, PanelEcartHSDGH, x8, l8, 32);
    // The last two figures keep to the right edge but at least 200 beyond column "8". At level 4
    // that minimum is 850; a panel 900 wide gives 892, so they start at 832.
    const int32_t droite = std::max(x8 + l8 + 200, PanelTotauxTRMD->width() - 8);
    placer(LabelHPoste, PanelHPoste, droite - 60, 60, 4);
    placer(LabelEcartHPoste, PanelEcartTotaux, droite - 60, 60, 32);
}

// ---- Texts and drawing ----------------------------------------------------------------------------------

std::string TexteCelluleTRMD(const TTableTRMD& table, const std::string& c, size_t ligne, bool avecLibelle)
{
    // Drawing, hints and callers may ask for a row that no longer exists, for instance after
    // Sortir; they get an empty text.
    if (ligne >= table.Lignes.size())
        return {};
    const TLigneTRMD& l = table.Lignes[ligne];
    if (c == "1") {
        // Positions 0 and 1 stand for the row without a discipline, so no name is looked up for
        // it.
        if (l.PositionDiscipline < 2)
            return TraduireCle("FicAffPrevisionTRMDSansDiscipline");
        std::string t = NomDeDiscipline(l.Discipline);
        // The label follows the name after two spaces, and is left out when it is empty or not
        // asked for.
        if (const std::string libelle = LibelleDeDiscipline(l.Discipline); avecLibelle && !libelle.empty())
            t += "  " + libelle;
        return t;
    }
    if (c == "2")
        return fapt::SiPositive(l.HeuresPonderees);
    if (c == "3")
        return fapt::SiNonNulle(l.AHE);
    if (c == "4")
        return fapt::SiNonNulle(l.BesoinEtablissement);
    if (c == "5")
        return fapt::NombreSiNonNul(l.ProfesseursDefinitifs.size());
    if (c == "6")
        return fapt::SiPositive(l.HeuresDefinitives);
    // Means less needs, so a shortfall is negative and still shown; equal amounts give a blank.
    if (c == "7")
        return fapt::SiNonNulle(l.HeuresDefinitives - l.BesoinEtablissement);
    // Read from the discipline itself and not from the table's row, so a newly typed value shows
    // at the next redraw without rebuilding FTable.
    if (c == "8")
        return fapt::SiPositive(HSADeDiscipline(l.Discipline));
    if (c == "9")
        return fapt::NombreSiNonNul(l.ProfesseursProvisoires.size());
    if (c == "10")
        return TexteProvisoiresLigneTRMD(l);
    if (c == "11")
        return fapt::SiNonNulle(TotalMoyensLigneTRMD(l));
    if (c == "12")
        return fapt::SiNonNulle(TotalMoyensLigneTRMD(l) - l.BesoinEtablissement);
    return {};
}

std::string TexteTotalTRMD(const TTableTRMD& table, const std::string& c)
{
    const TTotauxTRMD& t = table.Totaux;
    if (c == "2")
        return fapt::SiPositive(t.HeuresPonderees);
    if (c == "3")
        return fapt::SiPositive(t.AHE);
    // Shown even when it is zero, unlike the other totals, which go blank. Column "5" has no total
    // and falls through to the empty text.
    if (c == "4")
        return fapt::Duree(t.BesoinEtablissement);
    if (c == "6")
        return fapt::SiNonNulle(t.HeuresDefinitives);
    if (c == "7")
        return fapt::SiNonNulle(t.HeuresDefinitives - t.BesoinEtablissement);
    if (c == "8")
        return fapt::SiPositive(t.HSA);
    if (c == "9")
        return fapt::NombreSiNonNul(t.NombreProvisoires);
    // The test and the figure use different amounts: provisional hours decide whether something is
    // shown, and the amount less the restitution is what is written. With provisional hours fully
    // offset, the cell shows a zero duration and not a blank.
    if (c == "10")
        return std::abs(t.HeuresProvisoires) > 1e-9 ? fapt::Duree(t.ProvisoiresMoinsRestitution) : std::string();
    if (c == "11")
        return fapt::SiNonNulle(t.MoyensTotaux);
    if (c == "12")
        return fapt::SiNonNulle(t.MoyensTotaux - t.BesoinEtablissement);
    return {};
}

std::string TFicheAffichagePrevisionTRMD::TexteCellule(const std::string& c, size_t ligne) const
{
    return TexteCelluleTRMD(FTable, c, ligne, FNiveauTaille > 3);
}

std::string TFicheAffichagePrevisionTRMD::TexteTotal(const std::string& c) const { return TexteTotalTRMD(FTable, c); }

void TFicheAffichagePrevisionTRMD::DessinerTitre(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr || ligne < 0 || ligne >= fapt::LignesTitres)
        return;
    const std::string cle = fapt::CleTitre(c, ligne, FNiveauTaille);
    // Font, pen and clipping are changed below, and the same painter draws the following cells, so
    // its state is put back at the end.
    p->save();
    QFont f = p->font();
    f.setBold(ligne < 2);
    if (ligne > 0)
        f.setPointSize(7);
    p->setFont(f);
    p->setPen(QColor(Qt::black));
    // A shared title is written once over the cells that share it.
    QRect zone = rect;
    // Joins the rectangles of the columns with the same merge value. Cell rectangles count columns
    // from 0 and visible names from 1, hence i + 1. A column without width is skipped. As each
    // cell of the group writes the whole title at the same place, redrawing just one of them
    // leaves the title intact.
    if (const uint32_t fusion = fapt::Fusion(c, ligne))
        for (int32_t i = 0; i < l->ColCount(); ++i)
            if (fapt::Fusion(l->NomColonneVisible(i + 1), ligne) == fusion) {
                const QRect r = l->RectangleCellule(i, ligne);
                if (r.width() > 0)
                    zone = zone.united(QRect(r.left(), rect.top(), r.width(), rect.height()));
            }
    // The whole shared title, across the lines between its cells.
    p->setClipRect(zone);
    if (!cle.empty())
        DessinerTexteCellule(*p, zone, 2, 2, QString::fromStdString(TraduireCle(cle)),
                             DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void TFicheAffichagePrevisionTRMD::DessinerCellule(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect,
                                                   uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr || ligne < fapt::LignesTitres)
        return;
    // Safe to convert to unsigned because the title rows have been turned away just above.
    const size_t donnee = size_t(ligne - fapt::LignesTitres);
    const bool selectionnee = (etat & gdSelected) != 0;
    p->save();
    QFont f = p->font();
    f.setPointSize(fapt::TaillePolice(FNiveauTaille) + 1);
    p->setFont(f);
    // Columns "6", "8" and "10" get the window colour and the others the list's own. Column "1"
    // and selected cells keep the brush they were given.
    if (!selectionnee && c != "1") {
        p->setBrush(QCouleur(c == "6" || c == "10" || c == "8" ? clWindow : l->Color()));
        p->setPen(QColor(Qt::black));
    } else if (selectionnee && (c == "7" || c == "10" || c == "11" || c == "12"))
        p->setPen(QColor(Qt::white));
    const std::string texte = TexteCellule(c, donnee);
    QRect zone = rect;
    // The amounts that open a detail carry a marker before them.
    if ((c == "2" && !texte.empty()) || c == "6" || c == "10") {
        // Same condition as in ActionCellule: "2" opens a detail only with a positive amount,
        // which is when its text is not empty, while "6" and "10" open one even when blank. Change
        // both together, or the marker will promise a detail that does not open.
        p->fillRect(rect, p->brush());
        const int32_t y = zone.top() + zone.height() / 2;
        // Two strokes make a small arrowhead pointing right, and the text zone then starts 9
        // further in so that it does not run over it.
        p->drawLine(zone.left() + 3, y - 3, zone.left() + 6, y);
        p->drawLine(zone.left() + 6, y, zone.left() + 3, y + 3);
        zone.setLeft(zone.left() + 9);
    }
    DessinerTexteCellule(*p, zone, 3, 2, QString::fromStdString(texte),
                         (c == "1" ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

void TFicheAffichagePrevisionTRMD::DessinerTotal(const std::string& c, TVokStringList* l, QRect& rect)
{
    DessinerCelluleTotalPrevision(l, rect, TexteTotal(c), DT_RIGHT | DT_SINGLELINE);
}

// ---- Entries ------------------------------------------------------------------------------------------------

void TFicheAffichagePrevisionTRMD::ActionCellule(const std::string& c, int32_t ligneGrille, bool& continuer)
{
    // Set before the early returns, so that it holds on every path out.
    continuer = false;
    const int32_t donnee = ligneGrille - fapt::LignesTitres;
    if (donnee < 0 || size_t(donnee) >= FTable.Lignes.size())
        return;
    // The details open in consultation too: they refuse their own edits.
    if ((c == "2" && FTable.Lignes[size_t(donnee)].HeuresPonderees > 0) || c == "6" || c == "10") {
        // Copied out before a detail opens, because Actualiser replaces the rows and a reference
        // into them would be left dangling.
        const uint32_t discipline = FTable.Lignes[size_t(donnee)].Discipline;
        if (c == "2")
            AfficherDetailBesoin(discipline);
        else
            AfficherApportsDiscipline(c == "10", discipline);
        // The detail may have changed hours, so the table is built again whatever was done in it.
        Actualiser(0);
        return;
    }
    if (c != "8" || ModeConsultation())
        return;
    TVokStringList* l = ListeTRMD->Liste();
    const int32_t colonne = ColonneGrillePrevision(l, c);
    if (colonne < 0)
        return;
    // A copy of the row, so that it stays valid if the table is rebuilt while the entry is open.
    const TLigneTRMD ligne = FTable.Lignes[size_t(donnee)];
    // Holds the current value when the entry opens and the typed one when it is accepted. The mode
    // is asked again afterwards because it can change during the entry, and the base is marked
    // only if the change itself succeeded.
    TypeDuree duree{HSADeDiscipline(ligne.Discipline)};
    if (SaisirDureeJours(l, l->RectangleCellule(colonne, ligneGrille), true, !SaisieDureesEnMinutes(), 0, TypeDuree{0},
                         TypeDuree{30000000.0}, duree) &&
        !ModeConsultation() && ModifierHSALigneTRMD(FTable, ligne, duree.Valeur)) {
        ActualiserDotation();
        MarquerBaseModifiee();
    }
    // Redrawn after a cancelled entry too, since the editor covered the cell.
    ListeTRMD->update();
    l->update();
    ListeTotauxTRMD->Liste()->update();
}

void TFicheAffichagePrevisionTRMD::ActualiserDotation()
{
    // The two allocation totals come from the base and the rest from FTable, so this can run after
    // an entry without building the table again.
    const TypeInfosBase& infos = InfosBase();
    const double dgh = infos.TotalDGH, hs = infos.TotalHSA;
    const TTotauxTRMD& t = FTable.Totaux;
    fapt::AfficherMontant(PanelTotalDGH, dgh, true);
    fapt::AfficherMontant(PanelHSASaisir, hs, true);
    // A gap is black when the allocation covers the need and red when it falls short: 500 against
    // 510 gives -10 in red. The 1e-9 keeps an exact match from turning red through rounding.
    fapt::AfficherMontant(PanelEcartTotal, dgh - t.BesoinEtablissement, dgh >= t.BesoinEtablissement - 1e-9);
    fapt::AfficherMontant(PanelEcartHSDGH, hs - t.HSA, hs >= t.HSA - 1e-9);
    fapt::AfficherMontant(PanelHPoste, dgh - hs, dgh >= hs - 1e-9);
    fapt::AfficherMontant(PanelEcartTotaux, t.BesoinEtablissement - t.HSA, t.BesoinEtablissement - t.HSA >= -1e-9);
}

void TFicheAffichagePrevisionTRMD::SaisirTotalPanel(TQxbsSkinPanelEdit* panel, double TypeInfosBase::*total)
{
    // An entry already in progress is brought to an end first; a true result means that this one
    // must not start.
    if (ModeConsultation() || TerminerSaisieEnCours(true))
        return;
    QRect zone = panel->rect();
    panel->ZoneEdition(0, zone);
    // The typing works on a copy, so a cancelled entry leaves the base's total as it was. The
    // member pointer picks which of the two totals is read here and written below.
    TypeDuree duree{InfosBase().*total};
    if (!SaisirDureeJours(panel, zone, true, !SaisieDureesEnMinutes(), 0, TypeDuree{0}, TypeDuree{30000000.0}, duree) ||
        ModeConsultation())
        return;
    // The table is not built again: the allocation is only compared with it, so showing the
    // panel's figures is enough.
    InfosBase().*total = duree.Valeur;
    ActualiserDotation();
    MarquerBaseModifiee();
}

void TFicheAffichagePrevisionTRMD::PanelTotalDGHDblClick() { SaisirTotalPanel(PanelTotalDGH, &TypeInfosBase::TotalDGH); }

void TFicheAffichagePrevisionTRMD::PanelHSASaisirDblClick() { SaisirTotalPanel(PanelHSASaisir, &TypeInfosBase::TotalHSA); }

void InscrireFicheAffichagePrevisionTRMD()
{
    // Registers a factory under the class name; the form is made without a parent and handed over
    // as a unique_ptr.
    InscrireClasseAffichage("TFicheAffichagePrevisionTRMD", [] { return std::make_unique<TFicheAffichagePrevisionTRMD>(); });
}
