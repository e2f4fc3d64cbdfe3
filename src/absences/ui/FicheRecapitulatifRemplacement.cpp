/*
 * Builds the summary of the substitutions given by the selected teachers, and handles its clicks,
 * hints and letters. Entrer makes the summary table and sets the period, then Actualiser fills the
 * table for the selection, picks list or message, and Disposer places the panels. The list holds
 * no data: its access callbacks move the table's current row, and the cell drawing reads that row,
 * so the move must come before the drawing. Expanding or collapsing a teacher just recounts the
 * visible rows, while a new period, a new weighting or letters sent rebuild the table. The period
 * and the level live outside the form and outlast it.
 */
#include "absences/ui/FicheRecapitulatifRemplacement.h"

#include "absences/PoseSubstituts.h"
#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAffRecapitulatifRemplacement.h"
#include "controls/calendar/FrameChoixDateDebutFin.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CrochetsCommandesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <array>

namespace fiche_recapitulatif_remplacement {
namespace {

// The display that currently counts as this one. As a QPointer it turns null by itself if the
// widget is destroyed elsewhere.
QPointer<TFormAffichageVOK> Instance;

// In pixels. The dates' height counts in the layout just while their panel is shown.
constexpr int32_t HauteurTitre = 23, HauteurDates = 52, Marge = 4;

// The chooser's last state, kept for the next entry.
double DebutChoisi = 0, FinChoisi = 0;

// The name is the key that ties a column to its width, drawing, hint and click, so renaming one
// means changing the comparisons in those methods too.
struct TColonne {
    const char* Nom;
    const char* Titre;  // key, or the picture for the letter column
    const char* Groupe; // the shared title of the first row
};
// The order is the display order. Columns sharing a group title must stay side by side, because
// the title is centred over the sum of their widths. The size must match the number of entries: a
// missing one would leave a null name, from which strings are built.
constexpr std::array<TColonne, 14> Colonnes{{
    {"ColRecapLettre", "Enveloppe", nullptr},
    {"ColRecapNomRemp", "WinAffRecapitulatifRemplacementProfesseur", nullptr},
    {"ColRecapRempDate", "WinAffRecapitulatifRemplacementDate", "WinAffRecapitulatifRemplacementRemplacement"},
    {"ColRecapRempMat", "WinAffRecapitulatifRemplacementMatiere", "WinAffRecapitulatifRemplacementRemplacement"},
    {"ColRecapRempPond", "WinAffRecapitulatifRemplacementTotalTaux", "WinAffRecapitulatifRemplacementRemplacement"},
    {"ColRecapCrsMat", "WinAffRecapitulatifRemplacementMatiere", "WinAffRecapitulatifRemplacementCoursRemplaces"},
    {"ColRecapCrsProf", "WinAffRecapitulatifRemplacementProfesseur", "WinAffRecapitulatifRemplacementCoursRemplaces"},
    {"ColRecapCrsClasse", "WinAffRecapitulatifRemplacementClasse", "WinAffRecapitulatifRemplacementCoursRemplaces"},
    {"ColRecapTypeP1", "WinAffRecapitulatifRemplacementP1", "WinAffRecapitulatifRemplacementType"},
    {"ColRecapTypeP2", "WinAffRecapitulatifRemplacementP2", "WinAffRecapitulatifRemplacementType"},
    {"ColRecapTypeEtab", "WinAffRecapitulatifRemplacementEtab", "WinAffRecapitulatifRemplacementType"},
    {"ColRecapTypeAutre", "WinAffRecapitulatifRemplacementAutre", "WinAffRecapitulatifRemplacementType"},
    {"ColRecapTotal", "WinAffRecapitulatifRemplacementTotal", nullptr},
    {"ColRecapTotalPond", "WinAffRecapitulatifRemplacementTotalPond", nullptr},
}};
// Same order as the values array of DessinerTotal, which pairs the two by index.
constexpr std::array<const char*, 6> ColonnesTotauxDurees{"ColTotauxTypeP1",   "ColTotauxTypeP2", "ColTotauxTypeEtab",
                                                          "ColTotauxTypeAutre", "ColTotauxTotal",  "ColTotauxTotalPond"};

// Widths by size 1 to 7.
constexpr int32_t LargeursFenetre[7] = {330, 470, 620, 865, 975, 1100, 1370};
// These tables are indexed by size minus one: size 4 gives a teacher column 73 pixels.
constexpr int32_t LargeursProfesseur[7] = {30, 50, 60, 73, 90, 105, 150};
constexpr int32_t LargeursDate[7] = {55, 58, 87, 125, 125, 140, 140};
constexpr int32_t LargeursMatiere[7] = {30, 50, 50, 75, 100, 110, 150};
constexpr int32_t LargeursClasse[7] = {30, 50, 50, 60, 85, 110, 150};
constexpr int32_t LargeursDuree[7] = {35, 35, 48, 48, 50, 55, 65};

// The index is zero-based and must be 0 to 6, as nothing is checked here; callers take it from a
// size clamped to 1 to 7.
int32_t LargeurColonne(const std::string& nom, int32_t i)
{
    if (nom == "ColRecapLettre")
        return 20;
    if (nom == "ColRecapNomRemp" || nom == "ColRecapCrsProf")
        return LargeursProfesseur[i];
    if (nom == "ColRecapRempDate")
        return LargeursDate[i];
    if (nom == "ColRecapRempMat" || nom == "ColRecapCrsMat")
        return LargeursMatiere[i];
    if (nom == "ColRecapRempPond")
        return 30;
    if (nom == "ColRecapCrsClasse")
        return LargeursClasse[i];
    // What remains are the four type columns and the two totals, which share the duration widths.
    // An unknown name lands here as well.
    return LargeursDuree[i];
}

// Null for a name outside the table, which the title drawing tests before use.
const TColonne* ColonneNommee(const std::string& nom)
{
    for (const TColonne& c : Colonnes)
        if (nom == c.Nom)
            return &c;
    return nullptr;
}

// Returns a reference to the shared selection of teachers, so it reads as it stands at the time of
// use.
const TListeCardinaux& Selection() { return InfosGenre(GenreAffichage::Professeurs).Selection; }

// Keeps 3 pixels free on both sides and shortens the text with an ellipsis to what is left: a
// 30-pixel cell offers 24. The floor of 0 covers cells narrower than the two margins.
void Ecrire(QPainter& p, const QRect& r, const QString& texte, Qt::Alignment a = Qt::AlignLeft)
{
    p.drawText(r.adjusted(3, 0, -3, 0), int(a | Qt::AlignVCenter), p.fontMetrics().elidedText(texte, Qt::ElideRight, std::max(r.width() - 6, 0)));
}

} // namespace
} // namespace fiche_recapitulatif_remplacement

namespace ffr = fiche_recapitulatif_remplacement;

// The widgets are children of FPanel, directly or through a sub-panel, and FPanel is the control
// handed to the host. Both lists must exist before DeclarerColonnes, which fills them and links
// their scrolling.
TFicheRecapitulatifRemplacement::TFicheRecapitulatifRemplacement(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(ffr::Instance);
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PanelRecapitulatifRemplacement"));
    FControleHeberge = FPanel;
    FTitre = new QLabel(FPanel);
    FTitre->setObjectName(QStringLiteral("PanelTitreRecapitulatifRemplacement"));
    QFont gras = FTitre->font();
    gras.setBold(true);
    FTitre->setFont(gras);
    FTitre->setAlignment(Qt::AlignCenter);
    FPanelDates = new QWidget(FPanel);
    FPanelDates->setObjectName(QStringLiteral("DateDebutFin"));
    FDates = TQxCustomFrame::Creer<TFrameChoixDates>(FPanelDates);
    // A date change goes straight to ChangementPeriode, which rebuilds the rows.
    FDates->SurChangementDates = [this](QObject*, double debut, double fin) { ChangementPeriode(debut, fin); };
    FPanelListe = new QWidget(FPanel);
    FPanelListe->setObjectName(QStringLiteral("PanelListeRecapitulatif"));
    FListe = new TQxSkinListe(FPanelListe);
    FListe->setObjectName(QStringLiteral("ListeRecapitulatif"));
    FTotaux = new TQxSkinListe(FPanelListe);
    FTotaux->setObjectName(QStringLiteral("ListeTotaux"));
    FMessage = new QLabel(FPanel);
    FMessage->setObjectName(QStringLiteral("PanelMessage"));
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setWordWrap(true);
    FMessage->hide();
    DeclarerColonnes();
    FPanel->installEventFilter(this);
    FPanelListe->installEventFilter(this);
}

TFicheRecapitulatifRemplacement::~TFicheRecapitulatifRemplacement()
{
    // Cleared just when it still points here: if another form has taken the place, destroying this
    // one must not erase it.
    if (ffr::Instance == this)
        ffr::Instance = nullptr;
}

// Declares the columns of both lists from the one table. The callbacks capture the column's name
// rather than its index, so drawing does not depend on positions.
void TFicheRecapitulatifRemplacement::DeclarerColonnes()
{
    FListe->SupprimerColonnes();
    TVokStringList* l = FListe->Liste();
    for (const ffr::TColonne& c : ffr::Colonnes) {
        const std::string nom = c.Nom;
        // Title row 0 carries the group titles and row 1 the column's own title, or the picture
        // for the letter column.
        auto titre = [this, nom](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            const ffr::TColonne* col = ffr::ColonneNommee(nom);
            if (!p || !col)
                return;
            // The painter belongs to the list, so the bold font and the clip set here must be
            // undone before the next cell.
            p->save();
            QFont f = p->font();
            f.setBold(true);
            p->setFont(f);
            if (nom == "ColRecapLettre") {
                if (ligne == 1) {
                    const QImage image = ImageRessource(col->Titre);
                    if (!image.isNull())
                        p->drawImage(QPoint(r.center().x() - image.width() / 2, r.center().y() - image.height() / 2), image);
                }
            } else if (ligne == 0 && col->Groupe) {
                // The group's title centred over all its columns, each cell drawing its share.
                int32_t avant = 0, total = 0;
                // Finds where the group starts relative to this cell. At size 1, for
                // "ColRecapCrsProf", the three columns of the group count 31 pixels each: avant is
                // 31, total is 93, so the text rectangle starts 31 pixels left of the cell.
                bool vu = false;
                for (const ffr::TColonne& autre : ffr::Colonnes) {
                    if (!autre.Groupe || std::string(autre.Groupe) != col->Groupe)
                        continue;
                    const int32_t largeur = ffr::LargeurColonne(autre.Nom, FTaille - 1) + 1;
                    if (nom == autre.Nom)
                        vu = true;
                    else if (!vu)
                        avant += largeur;
                    total += largeur;
                }
                // Without the clip, each cell would write the whole group title over its
                // neighbours.
                p->setClipRect(r);
                p->drawText(QRect(r.left() - avant, r.top(), total, r.height()), Qt::AlignCenter,
                            TexteTraduit(col->Groupe));
            } else if (ligne == 1) {
                ffr::Ecrire(*p, r, TexteTraduit(col->Titre), Qt::AlignHCenter);
            }
            p->restore();
        };
        // Row and column are ignored: DessinerCellule reads the table's current row, which the
        // access callback below has set.
        auto cellule = [this, nom](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState) {
            DessinerCellule(nom, r);
        };
        // The widths given here are provisional; AppliquerTaille replaces them at the end of this
        // method.
        FListe->AjouterColonne(nom, nom == "ColRecapLettre" ? 20 : 80, titre, nullptr, cellule, nullptr,
                               nom == "ColRecapLettre" ? TraduireCle("WinConstEnvoiImmediatCourrier") : std::string());
    }
    l->SetFixedCols(0);
    // One row for the groups, one for the titles. Grid row 2 is therefore data row 1, hence the
    // subtraction of FixedRows in the callbacks.
    l->SetFixedRows(2);
    l->ShowHint = true;
    l->ShowVokHint = true;
    // Moves the table to the row about to be drawn: grid row 5 asks for data row 4. The result is
    // kept so that DessinerCellule draws nothing when there is no such row.
    const auto acceder = [this](QObject*, TListCoord c) {
        FAvecLignes = AllerALigneRecapitulatif(uint32_t(c.Y - FListe->Liste()->FixedRows() + 1));
        return false;
    };
    FListe->SurAccederAuPremier = acceder;
    FListe->SurAvancer = acceder;
    // Saves the table's position, and the next callback restores it. The two work as a pair on the
    // same stack, so they must stay balanced.
    FListe->SurSauverPointeurs = [](QObject*) {
        if (TableRecapitulatif())
            XiEmpiler(TableRecapitulatif());
    };
    FListe->SurRestaurerPointeurs = [](QObject*) {
        if (TableRecapitulatif())
            XiDepiler(TableRecapitulatif());
    };
    // Passes the grid row as it is, because ConseilCellule removes the title rows itself, unlike
    // CliquerCellule, which expects a data row.
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(int32_t(colonne));
        return ConseilCellule(nom, int32_t(ligne));
    };
    // Rows are never left selected here; a click acts through OnMouseUp instead.
    FListe->SurSelection = [this](QObject*) { FListe->ViderSelection(); };
    FListe->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (bouton != Qt::LeftButton)
            return;
        TVokStringList* liste = FListe->Liste();
        const TListCoord c = liste->CelluleAuPoint(x, y);
        // Clicks on the two title rows are ignored, and grid row 2 becomes data row 1.
        if (c.Y >= liste->FixedRows())
            CliquerCellule(FListe->NomColonneAuPoint(x), c.Y - liste->FixedRows() + 1);
    };
    // Level 1 shows the teachers' total rows, level 2 unfolds their details.
    FListe->SetNombreNiveaux(2);
    FListe->AffecterConseilBoutonNiveau(1, TexteTraduit("FicAffRecapitulatifRemplacementHintDeploye1"));
    FListe->AffecterConseilBoutonNiveau(2, TexteTraduit("FicAffRecapitulatifRemplacementHintDeploye2"));
    FListe->OnBoutonNiveauClick = [this](QObject*) { BtnRecapNivClick(); };
    // The totals list has no scroll bar of its own, so it follows the first visible column of the
    // main list to stay aligned.
    FListe->OnTopLeftChanged = [this](QObject*) { FTotaux->AffecterPremiereColonneVisible(FListe->PremiereColonneVisible()); };

    FTotaux->SupprimerColonnes();
    auto total = [this](const std::string& nom) {
        return [this, nom](TVokStringList*, int32_t, int32_t, QRect& r, TListVokDrawState) { DessinerTotal(nom, r); };
    };
    for (const ffr::TColonne& c : ffr::Colonnes) {
        const std::string nom = c.Nom;
        // A prefix test that skips the six duration columns. They come back just below under their
        // own names, so both lists have fourteen columns in the same order, which the shared
        // scrolling relies on.
        if (nom.rfind("ColRecapType", 0) == 0 || nom.rfind("ColRecapTotal", 0) == 0)
            continue;
        FTotaux->AjouterColonne(nom, nom == "ColRecapLettre" ? 20 : 80, nullptr, nullptr, total(nom), nullptr, {});
    }
    for (const char* nom : ffr::ColonnesTotauxDurees)
        FTotaux->AjouterColonne(nom, 80, nullptr, nullptr, total(nom), nullptr, {});
    FTotaux->Liste()->SetFixedCols(0);
    FTotaux->Liste()->SetFixedRows(0);
    FTotaux->SetScrollBars(TScrollStyle::ssNone);
    // A single row, with neither titles nor scroll bars, whose figures come from the overall
    // totals.
    FTotaux->SetRowCount(1);
    FTotaux->SurSelection = [this](QObject*) { FTotaux->ViderSelection(); };
    FTotaux->LibelleSelection().SetVisible(false);
    FTotaux->LibelleExtraction().SetVisible(false);
    AppliquerTaille(1);
}

// Gives both lists the same widths so that their columns line up. FTaille is kept because the
// group titles are measured from it when drawn.
void TFicheRecapitulatifRemplacement::AppliquerTaille(int32_t taille)
{
    FTaille = std::clamp(taille, 1, 7);
    const int32_t i = FTaille - 1;
    for (const ffr::TColonne& c : ffr::Colonnes)
        FListe->AffecterLargeurColonneNommee(c.Nom, ffr::LargeurColonne(c.Nom, i));
    // The duration columns do not exist under these names in the totals list, hence the test; the
    // loop below sizes them.
    for (const ffr::TColonne& c : ffr::Colonnes)
        if (FTotaux->IndiceColonne(c.Nom) >= 0)
            FTotaux->AffecterLargeurColonneNommee(c.Nom, ffr::LargeurColonne(c.Nom, i));
    for (const char* nom : ffr::ColonnesTotauxDurees)
        FTotaux->AffecterLargeurColonneNommee(nom, ffr::LargeursDuree[i]);
}

// Takes the smallest of the width offered, the limit for the size and what the columns need, and
// leaves the height alone. The size must be applied first, since the needed width depends on it;
// measuring therefore also changes the columns shown.
void TFicheRecapitulatifRemplacement::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    const int32_t i = std::clamp<int32_t>(tailles.EtapeLargeur, 1, 7);
    AppliquerTaille(i);
    largeur = std::min({largeur, ffr::LargeursFenetre[i - 1], FListe->LargeurNecessaire()});
}

QString TFicheRecapitulatifRemplacement::TitreBandeau() const { return FTitre->text(); }

void TFicheRecapitulatifRemplacement::Entrer()
{
    // Any stored level other than 2 shows as level 1.
    FListe->SetNiveauCourant(NiveauRecapitulatif() == 2 ? 2 : 1);
    CreerTableRecapitulatif();
    // The period must be set before the rows are built by Actualiser.
    InitialiserPeriode();
    Actualiser(0);
}

void TFicheRecapitulatifRemplacement::Sortir() {}

// Starts from the default period, which the last choice replaces if there is one: a start of 0
// means no choice, and an end before the start is ignored. It does not rebuild the rows, so a
// caller that needs them must call Actualiser afterwards, as Entrer does.
void TFicheRecapitulatifRemplacement::InitialiserPeriode()
{
    double debut = 0, fin = 0;
    PlageDatesParDefaut(debut, fin);
    if (ffr::DebutChoisi != 0 && ffr::FinChoisi >= ffr::DebutChoisi) {
        debut = ffr::DebutChoisi;
        fin = ffr::FinChoisi;
    }
    const TypeInfosBase& infos = InfosBase();
    FDates->Configurer(debut, fin, infos.DateDebutAnnee, infos.DateFinAnnee, infos.DateDebutAnnee, infos.DateFinAnnee);
    // Read back from the chooser, so the shared period is the one it displays.
    DateDebutPeriode() = FDates->DateDebut;
    DateFinPeriode() = FDates->DateFin;
}

// The choice is stored twice: for the next entry into the display, and in the shared period.
void TFicheRecapitulatifRemplacement::ChangementPeriode(double debut, double fin)
{
    ffr::DebutChoisi = debut;
    ffr::FinChoisi = fin;
    DateDebutPeriode() = debut;
    DateFinPeriode() = fin;
    Actualiser(0);
}

void TFicheRecapitulatifRemplacement::Actualiser(int32_t)
{
    const TListeCardinaux& selection = ffr::Selection();
    ConstruireRecapitulatif(selection, NiveauRecapitulatif(), false);
    // The name appears for a single teacher; otherwise the title is given an empty name and the
    // count.
    const std::string nom = selection.Nombre == 1 ? NomCompletProfesseur(selection.Elements[0], 7) : std::string();
    FTitre->setText(QString::fromStdString(TitreAffichage(nom, int32_t(selection.Nombre), TraduireCle("WinConstProfesseursMin"))));
    FMessage->hide();
    // Shown first, so that the branches below just hide what they do not need.
    FPanelListe->show();
    FListe->show();
    // With no teacher there is nothing to date, so the dates go too. In the last branch they stay,
    // so that another period can be tried.
    if (selection.Nombre == 0) {
        FPanelListe->hide();
        FPanelDates->hide();
        FMessage->setText(TexteTraduit("FicAffRecapitulatifRemplacementMessageSelectionner"));
        FMessage->show();
    } else if (XiNombreArticles(TableRecapitulatif()) > 0) {
        FPanelDates->show();
        // Sets which teachers are unfolded before the visible rows are counted.
        AppliquerNiveau(selection, NiveauRecapitulatif());
        RafraichirListe();
    } else {
        FPanelDates->show();
        FPanelListe->hide();
        FMessage->setText(TexteTraduit("FicAffRecapitulatifRemplacementMessageAucun"));
        FMessage->show();
    }
    // Comes last because the layout depends on which panels are hidden; it also refreshes the list
    // again at its final size.
    Disposer();
}

// Recounts the visible rows, then gives the list the height it needs, capped by the panel less the
// totals. In a panel of 300 with totals of 20, a list needing 150 gets 150 and one needing 400
// gets 280. PlacerTotaux must follow, as it reads the list's geometry.
void TFicheRecapitulatifRemplacement::RafraichirListe()
{
    FListe->InitialiserLignes(int32_t(NombreLignesVisiblesRecapitulatif()), 0, 0);
    const int32_t haut = std::max(FPanelListe->height() - FTotaux->HauteurNecessaire(), 40);
    FListe->setGeometry(0, 0, FPanelListe->width(), std::min(FListe->HauteurNecessaire(), haut));
    FListe->Liste()->Invalidate();
    PlacerTotaux();
    FTotaux->Liste()->Invalidate();
}

void TFicheRecapitulatifRemplacement::PlacerTotaux()
{
    if (!TableRecapitulatif() || XiNombreArticles(TableRecapitulatif()) == 0)
        return;
    FTotaux->hide();
    // The difference between the outer and inner widths is what the scroll bar takes; it is
    // removed so that the totals end with the columns.
    const int32_t ascenseur = FListe->width() - FListe->Liste()->width();
    // In Qt, bottom() is the last row of pixels inside the rectangle, hence the 1 to start right
    // below.
    FTotaux->setGeometry(FListe->x(), FListe->geometry().bottom() + 1, FListe->width() - std::max(ascenseur, 0) + 1,
                         FTotaux->HauteurNecessaire());
    FTotaux->show();
}

void TFicheRecapitulatifRemplacement::Disposer()
{
    const int32_t l = FPanel->width(), h = FPanel->height();
    FTitre->setGeometry(0, 0, l, ffr::HauteurTitre);
    int32_t y = ffr::HauteurTitre;
    // isHidden() tells of an explicit hide, so the layout is also right while the form itself is
    // not yet on screen. With the dates, y reaches 23 + 52 = 75 and the list starts at 79.
    if (!FPanelDates->isHidden()) {
        FPanelDates->setGeometry(0, y, l, ffr::HauteurDates);
        FDates->setGeometry(0, 0, l, ffr::HauteurDates);
        y += ffr::HauteurDates;
    }
    FMessage->setGeometry(ffr::Marge, y, std::max(l - 2 * ffr::Marge, 0), std::max(h - y, 0));
    FPanelListe->setGeometry(0, y + ffr::Marge, l, std::max(h - y - ffr::Marge, 0));
    if (!FPanelListe->isHidden())
        RafraichirListe();
}

bool TFicheRecapitulatifRemplacement::eventFilter(QObject* objet, QEvent* e)
{
    // The flag stops a resize caused by the layout itself from starting another one.
    if (objet == FPanel && e->type() == QEvent::Resize && !FDisposition) {
        FDisposition = true;
        Disposer();
        FDisposition = false;
    }
    return TFormAffichageVOK::eventFilter(objet, e);
}

// Draws from the table's current row, and draws nothing when the last access found no row or the
// table has no position.
void TFicheRecapitulatifRemplacement::DessinerCellule(const std::string& colonne, QRect& rect)
{
    QPainter* p = FListe->Liste()->Canvas();
    TLigneRecapitulatif* t = TableRecapitulatif();
    if (!p || !t || !FAvecLignes || XiNumeroCourant(t) == 0)
        return;
    // A copy, so that the drawing keeps one record even if a call moves the table.
    const TLigneRecapitulatif l = *t;
    p->save();
    if (l.Total)
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurNiveauListe(FListe->Liste(), 1, 2)));
    QFont f = p->font();
    f.setBold(l.Total && colonne == "ColRecapNomRemp");
    p->setFont(f);
    p->setPen(Qt::black);
    namespace C = ColonneRecapitulatif;
    // Links the column names to the cell kinds that TexteCelluleRecapitulatif expects. The letter
    // and the teacher's name are handled apart.
    static const std::array<std::pair<const char*, uint8_t>, 12> colonnes{{
        {"ColRecapRempDate", C::Date},       {"ColRecapRempMat", C::Matiere},    {"ColRecapRempPond", C::Ponderation},
        {"ColRecapCrsMat", C::MatiereRemplacee}, {"ColRecapCrsProf", C::ProfesseursRemplaces},
        {"ColRecapCrsClasse", C::Classes},   {"ColRecapTypeP1", C::P1},          {"ColRecapTypeP2", C::P2},
        {"ColRecapTypeEtab", C::Etab},       {"ColRecapTypeAutre", C::Autre},    {"ColRecapTotal", C::Total},
        {"ColRecapTotalPond", C::TotalPondere},
    }};
    if (colonne == "ColRecapLettre") {
        if (l.Total) {
            const QImage image = ImageRessource("EnvoiCourrier");
            if (!image.isNull())
                p->drawImage(QPoint(rect.center().x() - image.width() / 2, rect.center().y() - image.height() / 2), image);
        }
    } else if (colonne == "ColRecapNomRemp") {
        if (!l.Total)
            p->setPen(Qt::gray);
        ffr::Ecrire(*p, rect, QString::fromStdString(TexteCelluleRecapitulatif(l, C::Professeur)));
    } else {
        for (const auto& [nom, type] : colonnes)
            if (colonne == nom) {
                // Relies on the order of the constants: kinds from P1 upwards are taken as figures
                // and aligned right, so a new text kind must be numbered below P1.
                const Qt::Alignment a = type == C::Ponderation ? Qt::AlignHCenter
                                        : type >= C::P1        ? Qt::AlignRight
                                                               : Qt::AlignLeft;
                ffr::Ecrire(*p, rect, QString::fromStdString(TexteCelluleRecapitulatif(l, type)), a);
            }
    }
    p->restore();
}

void TFicheRecapitulatifRemplacement::DessinerTotal(const std::string& colonne, QRect& rect)
{
    QPainter* p = FTotaux->Liste()->Canvas();
    if (!p)
        return;
    p->save();
    p->fillRect(rect, QCouleur(TQxSkinListe::CouleurNiveauListe(FTotaux->Liste(), 0, 2)));
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    p->setPen(Qt::white);
    const TTotauxRecapitulatif& t = TotauxRecapitulatif();
    // The caption sits in the class column, against the first figure to its right.
    if (colonne == "ColRecapCrsClasse")
        ffr::Ecrire(*p, rect, TexteTraduit("FicAffRecapitulatifRemplacementTotaux"), Qt::AlignRight);
    // Must keep the order of ColonnesTotauxDurees.
    const std::array<TypeDuree, 6> valeurs{t.P1, t.P2, t.Etab, t.Autre, t.Totale, t.Ponderee};
    for (size_t i = 0; i < ffr::ColonnesTotauxDurees.size(); ++i)
        if (colonne == ffr::ColonnesTotauxDurees[i])
            ffr::Ecrire(*p, rect, QString::fromStdString(TexteDureeRecapitulatif(valeurs[i], true)), Qt::AlignRight);
    p->restore();
}

// Takes a grid row and moves the table to it, which the two calls without arguments below depend
// on. No row gives an empty hint.
std::string TFicheRecapitulatifRemplacement::ConseilCellule(const std::string& colonne, int32_t ligne)
{
    TLigneRecapitulatif* t = TableRecapitulatif();
    if (!t || !AllerALigneRecapitulatif(uint32_t(ligne - FListe->Liste()->FixedRows() + 1)))
        return {};
    const TLigneRecapitulatif l = *t;
    // Tested before the total rows are dismissed, because the name is the one hint they have.
    if (colonne == "ColRecapNomRemp")
        return NomCompletProfesseur(l.ProfesseurRemplacant, 3);
    if (l.Total)
        return {};
    if (colonne == "ColRecapRempDate")
        return TexteDatesAbsence(l.PlaceDebut, l.PlaceFin);
    if (colonne == "ColRecapRempMat")
        return LibelleMatiere(l.MatiereRemplacement);
    if (colonne == "ColRecapCrsMat")
        return LibelleMatiere(l.MatiereCoursRemplace);
    if (colonne == "ColRecapCrsProf")
        return TexteProfesseursCoursRemplace();
    if (colonne == "ColRecapCrsClasse")
        return TexteClassesCoursRemplace();
    return {};
}

// Created at the first call and shared afterwards. The hook may be empty, so users test it before
// calling.
CrochetsCourrierSubstituts& CrochetsDuCourrierSubstituts()
{
    static CrochetsCourrierSubstituts crochets;
    return crochets;
}

void TFicheRecapitulatifRemplacement::EnvoyerCourrier(uint32_t remplacant)
{
    const auto& envoyer = CrochetsDuCourrierSubstituts().EnvoyerCourrier;
    TLigneRecapitulatif* t = TableRecapitulatif();
    if (!envoyer || !t)
        return;
    // The substitute's courses over the weeks of his rows.
    std::vector<uint32_t> cours;
    std::map<uint32_t, TypeDomaineHebdomadaire> semaines;
    {
        // Puts the table back where it was at the end of the block, before the letters and the
        // rebuild.
        XiPositionGuard garde(t);
        for (bool ok = XiPremier(t, 0); ok; ok = XiSuivant(t, 0)) {
            const TLigneRecapitulatif l = *t;
            if (l.Total || l.ProfesseurRemplacant != remplacant || l.CoursSubstitut == 0)
                continue;
            // A course met again adds its weeks without being listed twice: rows for weeks 3 and 5
            // of one course give one entry covering both weeks.
            auto [p, nouveau] = semaines.try_emplace(l.CoursSubstitut, l.Semaine);
            if (nouveau)
                cours.push_back(l.CoursSubstitut);
            else
                p->second = p->second | l.Semaine;
        }
    }
    // The hook is not called without courses, and the rows are rebuilt just when letters went out.
    // Both containers are moved from and must not be used after this.
    if (!cours.empty() && envoyer(std::move(cours), std::move(semaines), remplacant))
        Actualiser(0);
}

void TFicheRecapitulatifRemplacement::CliquerCellule(const std::string& colonne, int32_t ligne)
{
    TLigneRecapitulatif* t = TableRecapitulatif();
    if (!t || !AllerALigneRecapitulatif(uint32_t(ligne)))
        return;
    // Copied because the actions below can rebuild the table or move it.
    const TLigneRecapitulatif l = *t;
    if (colonne == "ColRecapLettre") {
        if (l.Total)
            EnvoyerCourrier(l.ProfesseurRemplacant);
        // On a detail row the letter column does nothing, not even fold the teacher.
        return;
    }
    if (!l.Total && colonne == "ColRecapRempPond") {
        // In consultation mode the click ends here, without folding the row either.
        if (::ModeConsultation())
            return;
        const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
        uint32_t ponderation = 0;
        // A weighting of 0 counts as no choice. The change covers this row's course in this row's
        // weeks.
        if (choisir && choisir(ponderation, {}) && ponderation != 0)
            ChangerPonderationSubstitut(l.CoursSubstitut, ponderation, l.Semaine);
        Actualiser(0);
        return;
    }
    if (l.Total) {
        // Read while the table is still on the clicked row, before the state is changed.
        const bool deploye = EstDeploye() != 0;
        DefinirDeploiement(l.ProfesseurRemplacant, !deploye);
        RafraichirListe();
        return;
    }
    // A detail row toggles its teacher too.
    DefinirDeploiement(l.ProfesseurRemplacant, false);
    RafraichirListe();
}

// Stores the level where Actualiser and Entrer will find it, then applies it to all selected
// teachers, which overrides the rows folded or unfolded one by one.
void TFicheRecapitulatifRemplacement::BtnRecapNivClick()
{
    NiveauRecapitulatif() = FListe->NiveauCourant() == 1 ? 1 : 2;
    const TListeCardinaux& selection = ffr::Selection();
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        DefinirDeploiement(selection.Elements[i], NiveauRecapitulatif() == 2);
    RafraichirListe();
}

void InscrireFicheRecapitulatifRemplacement()
{
    // The name is the key under which the class is registered; the function makes a new form on
    // request.
    InscrireClasseAffichage("TFicheRecapitulatifRemplacement",
                            [] { return std::make_unique<TFicheRecapitulatifRemplacement>(); });
}
