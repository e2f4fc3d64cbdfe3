/*
 * Shows how the pupils of each MEF are spread over the classes, with a column per MEF, a row per
 * class and a one-row totals grid below, and lets the numbers be typed in place. Construire makes
 * a new FMefs from the base, and the texts, drawing and entries all read from it. Column 0 holds
 * the headings, so grid column k is FMefs->Lignes()[k - 1]; row 0 is the MEF code, row 1 its
 * planned number, and classes start at row 2. An accepted entry is written to the tables first,
 * then Construire reads them again and the other displays are refreshed.
 */
#include "forecast/ui/FicAffRepartitionClassePrev.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/ui/ControlesPrevision.h"
#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"
#include "framework/base/Dictionnaire.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>

namespace fic_aff_repartition_classe_prev {

QPointer<TFormAffichageVOK> Instance;

// Used for all columns of both grids, which keeps the totals under their MEF.
constexpr int32_t LargeurColonneFARCP = 110;
constexpr int32_t LignesFixesFARCP = 2;
// Width kept in a total cell for the word between the two numbers.
constexpr int32_t LargeurSurFARCP = 30;

// Both lists use the same names, numbered by grid column: "ColMef0" is the heading column and
// "ColMef1" the first MEF.
std::string NomColonneFARCP(size_t k) { return "ColMef" + std::to_string(k); }

// A number typed in place, at most three characters, Enter ending it; false when left empty or cancelled.
bool SaisirNombreFARCP(TVokStringList* liste, int32_t colonne, int32_t ligne, uint32_t valeur, uint32_t& lue)
{
    // The entry opens on the current number, so confirming without typing gives that number back
    // and counts as a success.
    std::string texte = std::to_string(valeur);
    TypeToucheDeValidation finale{};
    if (!SaisirTexteDansListe(liste, TypeDonnee::Entier, colonne, ligne, 3, true, false, ToucheValidationRetour, finale,
                              texte))
        return false;
    const QString t = QString::fromStdString(texte).trimmed();
    bool ok = false;
    const int32_t n = t.toInt(&ok);
    // Text that is not a number is refused, and so is "-5", which converts but is negative; three
    // characters therefore allow 0 to 999. On false, lue is left untouched.
    if (t.isEmpty() || !ok || n < 0)
        return false;
    lue = uint32_t(n);
    return true;
}

} // namespace fic_aff_repartition_classe_prev
namespace farcp = fic_aff_repartition_classe_prev;

TFicheAffRepartitionClassePrev::TFicheAffRepartitionClassePrev(QWidget* parent) : TFicheAffichagePrevision(parent)
{
    setObjectName(QStringLiteral("FicheAffRepartitionClassePrev"));
    resize(800, 500);
    RemplacerInstance(farcp::Instance);

    CreerPanneau("PanelFenetreRepartitionClassePrev", RetaillagePanneau::Avant);
    FTitre = PanneauTitre(FPanneau, "QxPanelTitreRepartition");

    ListeRepartition = ListePrevision(FPanneau, "ListeRepartition",
                                      {.ColonnesFixes = 1, .LignesFixes = farcp::LignesFixesFARCP,
                                       .Options = AvecModification, .Barres = TScrollStyle::ssVertical});
    ListeRepartition->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    // The planned row and the class names are fixed cells: the table's own double click does not reach them.
    SurDoubleClic(ListeRepartition->Liste()->viewport(), [this](const QMouseEvent& e) {
        // The mouse position is turned into a grid cell; a point outside the cells is ruled out by
        // the tests for at least 0.
        const TListCoord c = ListeRepartition->Liste()->CelluleAuPoint(int32_t(e.position().x()), int32_t(e.position().y()));
        // Takes left double clicks on the planned row or in column 0. The result tells the caller
        // whether the click was handled here, and ListeRepartitionDblClick then acts only on row 1
        // under a MEF.
        const bool fixe = e.button() == Qt::LeftButton && c.X >= 0 && (c.Y == 1 || (c.X == 0 && c.Y >= 0));
        if (fixe)
            ListeRepartitionDblClick(c.X, c.Y);
        return fixe;
    });

    // The table follows the totals to the same MEF.
    ListeTotal = ListeTotauxPrevision(FPanneau, "ListeTotal", ListeRepartition,
                                      {.ColonnesFixes = 1}, 0, [this] { ListeRepartition->Liste()->Invalidate(); });
    // Both grids share one rule for when a change is allowed.
    ListeTotal->SurRequeteModification = ListeRepartition->SurRequeteModification;
    FPanneau->hide();
}

TFicheAffRepartitionClassePrev::~TFicheAffRepartitionClassePrev()
{
    // Clears the pointer only if it still names this form, so that destroying an old form does not
    // wipe out a newer one that has taken its place.
    if (farcp::Instance == this)
        farcp::Instance = nullptr;
}

void TFicheAffRepartitionClassePrev::Entrer()
{
    // Set at each entry and not in the constructor, so the title is the current one.
    FTitre->SetCaption(QString::fromStdString(TitreAffichage("", 0, "")));
    Actualiser(0);
}

void TFicheAffRepartitionClassePrev::Actualiser(int32_t) { Construire(); }

void TFicheAffRepartitionClassePrev::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t&, int32_t&)
{
    // Only the fonts are set; the two size results are left as the caller gave them. The minimum
    // of 1 is there because Qt rejects a point size of 0 or less.
    for (TQxSkinListe* l : {ListeRepartition, ListeTotal}) {
        QFont police = l->Liste()->font();
        police.setPointSize(std::max(1, tailles.TaillePolice));
        l->Liste()->setFont(police);
    }
}

// ---- Building -----------------------------------------------------------------------------------------------

void TFicheAffRepartitionClassePrev::Construire()
{
    // The MEF of the last build, taken before FMefs is replaced. It stays empty on the first call,
    // which makes the columns get created.
    std::vector<uint32_t> avant;
    if (FMefs != nullptr)
        for (const auto& l : FMefs->Lignes())
            avant.push_back(l.Mef);
    // The old object is destroyed here, so a reference into its lines or classes must not be used
    // after a call to this method.
    FMefs = std::make_unique<TMefsClassesPrev>(std::vector<uint32_t>{}, false);
    std::vector<uint32_t> apres;
    for (const auto& l : FMefs->Lignes())
        apres.push_back(l.Mef);
    // Without a MEF there is nothing to lay out: the lists and title are hidden and a message
    // takes their place. The next build with a MEF finds avant empty and makes the columns again.
    if (FMefs->Lignes().empty()) {
        ListeRepartition->hide();
        ListeTotal->hide();
        FTitre->hide();
        FPanneau->SetCaption(QStringLiteral("La base ne contient aucun MEF"));
        return;
    }
    FPanneau->SetCaption(QString());
    FTitre->show();
    // The columns follow the MEF: an entry typed in a cell runs inside its column's routine, so the columns
    // are made again only when the MEF themselves changed.
    if (avant != apres || ListeRepartition->NombreColonnes() != int32_t(apres.size()) + 1) {
        // Hidden while the columns are replaced; both are shown again once rows and layout are
        // ready. The comparison includes the order, so two MEF that changed places also lead here.
        ListeTotal->hide();
        ListeRepartition->hide();
        ListeTotal->SupprimerColonnes();
        ListeRepartition->SupprimerColonnes();
        // Runs up to and including the number of MEF, because column 0 holds the headings: three
        // MEF make four columns.
        for (size_t k = 0; k <= apres.size(); ++k) {
            // k is captured by value, so each column keeps its own number. The same routine is
            // given twice below, to draw the title cells and the data cells alike.
            auto dessin = [this, k](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerRepartition(k, l, ligne, rect);
            };
            // Left empty for column 0, whose class names cannot be typed over.
            TRoutineSaisieColonne saisie;
            if (k >= 1)
                saisie = [this](TVokStringList*, int32_t colonne, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
                    // The cell's entry ends here; SaisirEffectif does the whole work, including
                    // the rebuild.
                    continuer = false;
                    SaisirEffectif(colonne, ligne);
                };
            ListeRepartition->AjouterColonne(farcp::NomColonneFARCP(k), farcp::LargeurColonneFARCP, dessin, nullptr, dessin,
                                             saisie, std::string());
            ListeTotal->AjouterColonne(
                farcp::NomColonneFARCP(k), farcp::LargeurColonneFARCP, nullptr, nullptr,
                [this, k](TVokStringList* l, int32_t, int32_t, QRect& rect, TListVokDrawState) { DessinerTotal(k, l, rect); },
                nullptr, std::string());
        }
    }
    // A row is at least 16 high, even if the sizes received give less.
    const int32_t hauteur = std::max(16, FTailles.HauteurLigne);
    ListeRepartition->Liste()->SetDefaultRowHeight(hauteur);
    ListeRepartition->Liste()->SetFixedCols(1);
    // The row count follows the tied classes at each build, even when the columns were kept.
    ListeRepartition->InitialiserLignes(int32_t(FMefs->ClassesLiees().size()), 2, 0);
    ListeTotal->Liste()->SetDefaultRowHeight(hauteur);
    ListeTotal->Liste()->SetFixedCols(1);
    ListeTotal->InitialiserLignes(1, 0, 0);
    // After the row counts, because the list's height is limited to what its rows need.
    Disposer();
    ListeRepartition->show();
    ListeTotal->show();
    // When columns and row count have not changed, nothing else would make the cells draw the new
    // numbers.
    ListeRepartition->Liste()->Invalidate();
    ListeTotal->Liste()->Invalidate();
}

void TFicheAffRepartitionClassePrev::Disposer()
{
    const int32_t H = FPanneau->height();
    const int32_t W = FPanneau->width();
    const int32_t h = std::max(FTitre->sizeHint().height(), 22);
    // Leaves room for the vertical scroll bar beside the columns, without going past the panel.
    const int32_t w = std::min(ListeRepartition->LargeurNecessaire() + TQxSkinListe::LargeurAscenseur(), W);
    // One row over the sideways scroll bar.
    const int32_t t = std::min(ListeTotal->Liste()->DefaultRowHeight() + 1 + TQxSkinListe::HauteurAscenseur() + 4, H);
    // The list takes the height of its rows, or what is left between title and totals if that is
    // less: with a panel of 500, a title of 22 and totals of 45, at most 500 - 22 - 45 - 5 = 428.
    // Few classes thus bring the totals up close under them.
    ListeRepartition->setGeometry(0, h + 5, w, std::max(0, std::min(ListeRepartition->HauteurNecessaire(), H - h - t - 5)));
    FTitre->setGeometry(0, 0, w, h);
    // Placed after the list because it hangs from its bottom edge. In Qt bottom() is the last row
    // of pixels inside, so the two frames overlap by one. The width leaves out the list's vertical
    // scroll bar.
    ListeTotal->setGeometry(0, ListeRepartition->geometry().bottom(), std::max(0, w - TQxSkinListe::LargeurAscenseur() + 1), t);
    ListeRepartition->DisposerComposants();
    ListeTotal->DisposerComposants();
}

// ---- Texts and drawing --------------------------------------------------------------------------------------

std::string TFicheAffRepartitionClassePrev::TexteCellule(int32_t colonne, int32_t ligne) const
{
    // A column equal to the number of MEF is valid, since column 0 is the heading and the last MEF
    // sits at that index.
    if (FMefs == nullptr || colonne < 0 || size_t(colonne) > FMefs->Lignes().size() || ligne < 0)
        return {};
    const size_t k = size_t(colonne);
    if (ligne == 0)
        return k == 0 ? std::string() : CodeMEF(FMefs->Lignes()[k - 1].Mef);
    if (ligne == 1)
        return k == 0 ? TraduireCle("FicAffRepartitionClassePrevEffMef")
                      : std::to_string(ValeurEffectifMEF(FMefs->Lignes()[k - 1].Mef));
    // Rows 0 and 1 have returned above, so this cannot go below zero: row 2 is the first class.
    const size_t i = size_t(ligne - farcp::LignesFixesFARCP);
    if (i >= FMefs->ClassesLiees().size())
        return {};
    const uint32_t classe = FMefs->ClassesLiees()[i];
    if (k == 0)
        return NomClassePrev(classe);
    // An empty text means that the class is not tied to this MEF, and DessinerRepartition relies
    // on that to grey the cell out with the list's background.
    return FMefs->TexteEffectif(k - 1, classe);
}

std::string TFicheAffRepartitionClassePrev::TexteTotal(int32_t colonne) const
{
    // The heading of column 0 is returned even before FMefs exists; other columns out of range
    // give an empty text.
    if (FMefs == nullptr || colonne < 1 || size_t(colonne) > FMefs->Lignes().size())
        return colonne == 0 ? TraduireCle("FicAffRepartitionClassePrevTotal") : std::string();
    return FMefs->TexteTotal(size_t(colonne - 1));
}

void TFicheAffRepartitionClassePrev::DessinerRepartition(size_t k, TVokStringList* l, int32_t ligne, QRect& rect)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    if (p == nullptr || FMefs == nullptr)
        return;
    const std::string texte = TexteCellule(int32_t(k), ligne);
    // Paired with the restore at the end: the bold font and the pen must not carry over to the
    // next cell.
    p->save();
    QFont gras = p->font();
    gras.setBold(true);
    if (ligne == 0) {
        p->setFont(gras);
        EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte), DT_CENTER | DT_SINGLELINE);
    } else if (ligne == 1 && k == 0) {
        p->setFont(gras);
        EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    } else if (ligne == 1) {
        p->fillRect(rect, QColor(Qt::white));
        p->setPen(QColor(Qt::black));
        EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte), DT_RIGHT | DT_SINGLELINE);
    } else if (k == 0) {
        p->setFont(gras);
        EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    } else if (texte.empty()) {
        // The class does not follow this MEF.
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(l)));
    } else {
        p->fillRect(rect, QColor(Qt::white));
        p->setPen(QColor(Qt::black));
        // The number is kept to the left half, so it lines up with the total below, which is also
        // written in the left half of its cell.
        const QRect gauche(rect.left(), rect.top(), rect.width() / 2, rect.height());
        EcrireTexteCellule(*p, gauche, 2, 2, QString::fromStdString(texte), DT_RIGHT | DT_SINGLELINE);
    }
    p->restore();
}

void TFicheAffRepartitionClassePrev::DessinerTotal(size_t k, TVokStringList* l, QRect& rect)
{
    QPainter* p = l != nullptr ? l->Canvas() : nullptr;
    if (p == nullptr || FMefs == nullptr)
        return;
    // Filled in from the list's own colours, so the totals follow its look.
    TJeuxCouleurs jeu{};
    TQxSkinListe::JeuCouleursListe(l, jeu);
    p->save();
    p->fillRect(rect, QCouleur(jeu.Couleurs[6]));
    p->setPen(QColor(Qt::white));
    MettreEnGras(*p);
    if (k == 0) {
        EcrireTexteCellule(*p, rect, 2, 2, TexteTraduit("FicAffRepartitionClassePrevTotal"), DT_LEFT | DT_SINGLELINE);
    } else if (k <= FMefs->Lignes().size() && FMefs->EffectifTotal(k - 1) >= 0) {
        // A total reads as "number, word, planned number". In a cell 110 wide the parts are 55, 30
        // and 25. A negative total writes nothing, leaving just the coloured background.
        const int32_t milieu = rect.left() + rect.width() / 2;
        EcrireTexteCellule(*p, QRect(rect.left(), rect.top(), rect.width() / 2, rect.height()), 2, 2,
                           QString::number(FMefs->EffectifTotal(k - 1)), DT_RIGHT | DT_SINGLELINE);
        EcrireTexteCellule(*p, QRect(milieu, rect.top(), farcp::LargeurSurFARCP, rect.height()), 0, 2,
                           TexteTraduit("FicAffRepartitionClassePrevSur"), DT_CENTER | DT_SINGLELINE);
        // Goes from the end of the word to the cell's right edge; right() + 1 because Qt's right()
        // is the last pixel inside. The max avoids a negative width in a narrow column.
        EcrireTexteCellule(*p,
                           QRect(milieu + farcp::LargeurSurFARCP, rect.top(),
                                 std::max(0, rect.right() + 1 - milieu - farcp::LargeurSurFARCP), rect.height()),
                           2, 2, QString::number(ValeurEffectifMEF(FMefs->Lignes()[k - 1].Mef)), DT_RIGHT | DT_SINGLELINE);
    }
    p->restore();
}

// ---- Entries ------------------------------------------------------------------------------------------------

void TFicheAffRepartitionClassePrev::ListeRepartitionDblClick(int32_t colonne, int32_t ligne)
{
    // The double click also sends clicks on class names and on the corner here; they are dropped,
    // as only the planned number under a MEF can be typed.
    if (cadre::ModeConsultation() || FMefs == nullptr || ligne != 1 || colonne < 1 ||
        size_t(colonne) > FMefs->Lignes().size())
        return;
    // Copied before the entry, because FMefs may be replaced before it is used again.
    const uint32_t mef = FMefs->Lignes()[size_t(colonne - 1)].Mef;
    uint32_t effectif = 0;
    if (!farcp::SaisirNombreFARCP(ListeRepartition->Liste(), colonne, ligne, ValeurEffectifMEF(mef), effectif))
        return;
    // The mode is checked again since it can change while the entry is open. A refused change
    // leaves without refreshing anything.
    if (cadre::ModeConsultation() || !ModifierEffectifMEF(mef, effectif))
        return;
    // This grid reads the tables again before the other displays are told to.
    Construire();
    ActualiserAffichages(false, false, false, 1);
}

void TFicheAffRepartitionClassePrev::SaisirEffectif(int32_t colonne, int32_t ligne)
{
    if (cadre::ModeConsultation() || FMefs == nullptr || colonne < 1 || size_t(colonne) > FMefs->Lignes().size())
        return;
    // For a title row this wraps to a huge value, which does no harm: the next test rejects that
    // row before the index is used.
    const size_t i = size_t(ligne - farcp::LignesFixesFARCP);
    if (ligne < farcp::LignesFixesFARCP || i >= FMefs->ClassesLiees().size())
        return;
    const uint32_t classe = FMefs->ClassesLiees()[i];
    const uint32_t mef = FMefs->Lignes()[size_t(colonne - 1)].Mef;
    // A reference into FMefs, good only until the next Construire. The number is read from it
    // before the entry opens; after that, only the copied class and MEF are used.
    const auto& effectifs = FMefs->Lignes()[size_t(colonne - 1)].Effectifs;
    const auto it = effectifs.find(classe);
    // An untied class is tied by the MEF choice, not here.
    if (it == effectifs.end())
        return;
    uint32_t effectif = 0;
    // A stored number below zero is offered as 0, as the conversion to unsigned would otherwise
    // turn it into a huge value.
    if (!farcp::SaisirNombreFARCP(ListeRepartition->Liste(), colonne, ligne, uint32_t(std::max(0, it->second)), effectif) ||
        cadre::ModeConsultation())
        return;
    // Declared outside the block so that the guard ends, and lets go of the table's position,
    // before Construire reads the tables.
    bool fait = false;
    {
        // Through the tie's own change: the class's total and its services follow.
        XiPositionGuard garde(cadre::Handle(TableRelationClassePrevMEF));
        // The change applies to the current record, so it is made only if the search found the tie
        // of this class and MEF; otherwise another record would be altered.
        fait = ChercherRelationClassePrevMEF(classe, mef) && ModifierEffectifRelationClassePrevMEFCourante(effectif);
    }
    if (!fait)
        return;
    Construire();
    ActualiserAffichages(false, false, false, 1);
}

void InscrireFicAffRepartitionClassePrev()
{
    VOK_UNITE_INSCRITE();
    // Registers the factory that creates this form under its class name.
    InscrireClasseAffichage("TFicheAffRepartitionClassePrev",
                            [] { return std::make_unique<TFicheAffRepartitionClassePrev>(); });
}
