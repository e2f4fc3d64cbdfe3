/*
 * Shows and edits the constraints that tie a subject A to other subjects B, class by class. The
 * subject window takes A from the shared subject selection, lists every B that has a record with
 * A, and hosts the panel of a class widget that shows the pair (A, B) with one row per class.
 * Selecting a B reloads that panel; a click there toggles a constraint or sets a maximum number of
 * hours. Edits write the record first, then ask for the classes to be re-evaluated, then reload
 * the rows. In consultation mode the editing rows are absent and the write methods return at once.
 */
#include "placement/ui/FicCntMa.h"

#include "controls/lists/QxSelecStd.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Semaines.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/WinMatiere.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "placement/ui/FicSaisieRapideContrainte.h"
#include "settings/InfosBase.h"
#include "controls/lists/WinAffichage.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace fic_cnt_ma {

// The current subject window, or null; the QPointer clears itself when the window is destroyed, so
// callers of FicheContraintesMatiere() must test the result.
QPointer<TFormAffichageVOK> Instance;
// A and B live between refreshes, so that the same row is selected again.
uint32_t MatiereA = 0, MatiereB = 0;

constexpr uint8_t GenreAffichageMatieres = 1;
constexpr int32_t IndexMatiereLibelle = 3, IndexClasseTri = 3;
constexpr int32_t HauteurLigne = 18, Marge = 5, HauteurTitre = 24;
constexpr int32_t LargeurCouleur = 30, LargeurLibelle = 140, LargeurColonneClasse = 50;
constexpr uint8_t GenreMessageConfirmation = 1;

// The place in this array is the column number used everywhere below: 0 is the class, 1 to 5 are
// on/off constraints, 6 and 7 are maxima. TypeDeColonne takes the same number, while
// TLigneContrainteMatiereClasse::Contraintes is one lower (column 6 is Contraintes[5]). Inserting
// or reordering a name shifts all of these, as well as the tests on 5, 6 and 7.
const char* const ColonnesClasses[8] = {"ColCntClasse",         "ColCntMemeDemiJournee",      "ColCntMemeJournee",
                                        "ColCntDeuxJours",      "ColCntSuccessionInterdite1", "ColCntSuccessionInterdite2",
                                        "ColCntMaxHDemiJournee", "ColCntMaxHJournee"};

// The subjects selected in the subject list.
std::vector<uint32_t> MatieresSelectionnees()
{
    std::vector<uint32_t> matieres;
    TypeInfosListe& infos = InfosGenre(GenreAffichageMatieres);
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        uint32_t r1 = 0, r2 = 0;
        uint8_t g1 = 0, g2 = 0;
        // Elements that cannot be located, or that give a zero number, are left out, so the result
        // can be shorter than the selection. Actualiser counts the result, not the selection.
        if (infos.Affichage->LocaliserElement(infos.Selection.Elements[i], r1, g1, r2, g2) && r1 != 0)
            matieres.push_back(r1);
    }
    return matieres;
}

// Rank of the subject in the label index, used as a sort key; 0 when the table has no handle or
// the subject is 0.
uint32_t PositionMatiere(uint32_t matiere)
{
    void* m = cadre::Handle(TableMatiere);
    return m != nullptr && matiere != 0 ? XiPositionDeArticle(m, matiere, IndexMatiereLibelle) : 0;
}

void Reevaluer(const std::vector<uint32_t>& classes)
{
    // The hook is optional: when none is installed the records are still written and only the
    // re-evaluation is skipped. An empty class list does not call it either.
    if (const auto& maj = CrochetsDuPlacement().MajAssouplissementRessources; maj && !classes.empty())
        maj(GenreRessource::Classe, classes, TypeDomaineHebdomadaire::Toutes());
}

} // namespace fic_cnt_ma
namespace fcm = fic_cnt_ma;

TFicheContraintesMatiere* FicheContraintesMatiere()
{
    return qobject_cast<TFicheContraintesMatiere*>(fcm::Instance.data());
}

// ---- The class panel

TFicheContrainteMatiereClasse::TFicheContrainteMatiereClasse(QWidget* parent) : QWidget(parent)
{
    // Read once at construction, because the number of fixed rows depends on it; a later change of
    // mode does not reach an existing panel.
    FConsultation = cadre::ModeConsultation();
    // The controls hang on FPanel rather than on this widget, so that the subject window can move
    // the whole panel into its own while this object keeps the data and the handlers.
    FPanel = new TQxSkinPanel(this);
    FPanel->setObjectName(QStringLiteral("PanelContrainteMatiereClasse"));
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    FTitre = new TQxSkinPanelTitre(FPanel);
    FListe = new TQxSkinListe(FPanel);
    TVokStringList* l = FListe->Liste();
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(fcm::HauteurLigne);
    l->SetVokOptions(TVokOptions(AvecMultiSelec));
    // Group titles, sub-titles, and outside consultation the pen row.
    l->SetFixedRows(FConsultation ? 2 : 3);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    FListe->LibelleSelection().SetVisible(false);
    FListe->LibelleExtraction().SetVisible(false);
    auto titre = [this](TVokStringList*, int32_t c, int32_t r, QRect& rect, TListVokDrawState) { DessinerTitre(c, r, rect); };
    auto cellule = [this](TVokStringList*, int32_t c, int32_t r, QRect& rect, TListVokDrawState) {
        DessinerCellule(c, r, rect);
    };
    // Two translation keys per column, joined by a space into one hint; the class column has a
    // single key, hence the null tested in the loop.
    const char* conseils[8][2] = {
        {"FicContrainteMatiereClasseNomClasse", nullptr},
        {"FicContrainteMatiereClasseCntMemeDemiJournee1", "FicContrainteMatiereClasseCntMemeDemiJournee2"},
        {"FicContrainteMatiereClasseCntMemeJournee1", "FicContrainteMatiereClasseCntMemeJournee2"},
        {"FicContrainteMatiereClasseCntDeuxJours1", "FicContrainteMatiereClasseCntDeuxJours2"},
        {"FicContrainteMatiereClasseCntSuccessionInterdite1", "FicContrainteMatiereClasseSuccessionInterdite2"},
        {"FicContrainteMatiereClasseCntSuccessionInterdite1", "FicContrainteMatiereClasseSuccessionInterditeMatB"},
        {"FicContrainteMatiereClasseMaxHoraireDemiJournee1", "FicContrainteMatiereClasseMaxHoraireDemiJournee2"},
        {"FicContrainteMatiereClasseMaxHoraireJournee1", "FicContrainteMatiereClasseMaxHoraireJournee2"}};
    for (int32_t c = 0; c < 8; ++c) {
        std::string conseil = TraduireCle(conseils[c][0]);
        if (conseils[c][1] != nullptr) {
            conseil += ' ';
            conseil += TraduireCle(conseils[c][1]);
        }
        FListe->AjouterColonne(fcm::ColonnesClasses[c], c == 0 ? 60 : fcm::LargeurColonneClasse + 12, titre, titre,
                               cellule, nullptr, conseil);
    }
    // One sort key only, starting on the class column. The list does not sort anything itself
    // here: a change of sort column reloads FLignes in the new order.
    FListe->SetNombreTris(1);
    FListe->AffecterColonneDeTri(1, "ColCntClasse");
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeContrainteMatiereClasseSurTrierColonnes(); };
    // Mouse presses arrive at the viewport, not at the list, so the filter has to sit there for
    // eventFilter to see them.
    l->viewport()->installEventFilter(this);
    Disposer();
}

TFicheContrainteMatiereClasse::~TFicheContrainteMatiereClasse() = default;

void TFicheContrainteMatiereClasse::Vider()
{
    // The rows go first: drawing and clicking check their index against FLignes.size(), so with no
    // rows they do nothing. FA and FB are kept.
    FLignes.clear();
    FListe->ViderSelection();
    FListe->InitialiserLignes(0, 0, 0);
}

void TFicheContrainteMatiereClasse::Actualiser(uint32_t a, uint32_t b, const std::string& titreAffichage)
{
    // Taken as class numbers before Remplir replaces FLignes, since a row number means nothing
    // once the order has changed. The classes are looked up again after the reload and those no
    // longer present are dropped.
    const std::vector<uint32_t> selection = ClassesSelectionnees();
    FA = a;
    FB = b;
    FTitreAffichage = titreAffichage;
    Remplir();
    FTitre->SetCaption(QStringLiteral(" ") + QString::fromStdString(LibelleMatiere(a) + " / " + LibelleMatiere(b) + " - " +
                                                                     titreAffichage));
    FListe->ViderSelection();
    FListe->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
    // LigneDeClasse counts from 0 and the list's selection from 1: a class found at index 4 is
    // selected as row 5.
    for (uint32_t classe : selection)
        if (const int32_t ligne = LigneDeClasse(classe); ligne >= 0)
            FListe->SelectionnerLigne(uint32_t(ligne + 1));
    Disposer();
    FListe->Liste()->viewport()->update();
}

int32_t TFicheContrainteMatiereClasse::ColonneTri() const
{
    // Sorting is known by column name, so it is turned back into a column number; an unknown name
    // falls back to 0, the class order.
    const std::string nom = FListe->ColonneDeTri(1);
    for (int32_t c = 0; c < 8; ++c)
        if (nom == fcm::ColonnesClasses[c])
            return c;
    return 0;
}

// Builds one row for each class, with or without constraints, so that a constraint can be added by
// clicking an empty cell. A zero subject on either side gives no rows.
std::vector<TLigneContrainteMatiereClasse> TFicheContrainteMatiereClasse::LignesDuCouple(uint32_t a, uint32_t b,
                                                                                         int32_t colonneTri)
{
    std::vector<TLigneContrainteMatiereClasse> lignes;
    if (a == 0 || b == 0)
        return lignes;
    void* classes = cadre::Handle(TableClasse);
    for (uint32_t classe : TFicheSaisieRapideContrainte::ToutesLesClasses()) {
        TLigneContrainteMatiereClasse ligne;
        ligne.Classe = classe;
        for (int32_t c = 1; c <= 7; ++c) {
            const uint8_t type = TypeDeColonne[c];
            // Column 5 is the reverse direction: it looks up the pair as (B, A) where the other
            // columns use (A, B). Basculer must write with the same swap, or the new constraint
            // would not show in its column.
            const bool inverse = c == 5;
            // A successful search leaves the record found as the current one, and its number is
            // read from there. Nothing may move that handle between the two calls. A slot left at
            // 0 means no constraint.
            if (ChercherContrainteMatiere(classe, inverse ? b : a, inverse ? a : b, type))
                ligne.Contraintes[size_t(c - 1)] = XiNumeroCourant(HandleContraintesMatieres());
        }
        // Rank of the class in its index, which orders classes within equal values in the sorts
        // below.
        const int64_t p = classes != nullptr ? XiPositionDeArticle(classes, classe, fcm::IndexClasseTri) : 0;
        if (colonneTri <= 0 || colonneTri > 7) {
            ligne.Cle = p;
        } else if (colonneTri <= 5) {
            // Classes that hold the constraint come first. With ranks 12 (held) and 3 (not held)
            // the keys are 12 and 10003, so rank 12 is listed above rank 3. This split holds while
            // ranks stay below 10000.
            ligne.Cle = p + (ligne.Contraintes[size_t(colonneTri - 1)] == 0 ? 10000 : 0);
        } else {
            const uint32_t n = ligne.Contraintes[size_t(colonneTri - 1)];
            // Orders by maximum, then by class, with the classes that have no record last. Rank 12
            // with a maximum of 4 gives 40012, rank 3 with 5 gives 50003, and rank 1 without a
            // record gives 1000001. The groups stay apart while ranks are below 10000 and maxima
            // below 100.
            ligne.Cle = n != 0 ? p + int64_t(MaxHeuresContrainteMatiere(n)) * 10000 : p + 1000000;
        }
        lignes.push_back(ligne);
    }
    // Stable, so rows with equal keys, such as when the class table has no handle and each rank is
    // 0, keep the order of ToutesLesClasses.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const TLigneContrainteMatiereClasse& x, const TLigneContrainteMatiereClasse& y) { return x.Cle < y.Cle; });
    return lignes;
}

void TFicheContrainteMatiereClasse::Remplir()
{
    FLignes = LignesDuCouple(FA, FB, ColonneTri());
}

void TFicheContrainteMatiereClasse::ListeContrainteMatiereClasseSurTrierColonnes() { Rafraichir(); }

void TFicheContrainteMatiereClasse::Rafraichir() { Actualiser(FA, FB, FTitreAffichage); }

// Index from 0 in the current order of FLignes, or -1 when the class has no row; valid only until
// the next Remplir.
int32_t TFicheContrainteMatiereClasse::LigneDeClasse(uint32_t classe) const
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].Classe == classe)
            return int32_t(i);
    return -1;
}

std::vector<uint32_t> TFicheContrainteMatiereClasse::ClassesSelectionnees() const
{
    std::vector<uint32_t> classes;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i) {
        const uint32_t n = FListe->LigneSelectionnee(i);
        // Row numbers count from 1, and those outside FLignes are ignored.
        if (n >= 1 && n <= FLignes.size())
            classes.push_back(FLignes[n - 1].Classe);
    }
    // Sorted by class number, so the result does not depend on the displayed order or on the order
    // of selection.
    std::sort(classes.begin(), classes.end());
    return classes;
}

std::string TFicheContrainteMatiereClasse::TexteMaximum(int32_t ligne, int32_t colonne) const
{
    if (ligne < 0 || size_t(ligne) >= FLignes.size() || colonne < 6 || colonne > 7)
        return {};
    const uint32_t n = FLignes[size_t(ligne)].Contraintes[size_t(colonne - 1)];
    const uint32_t v = n != 0 ? MaxHeuresContrainteMatiere(n) : 0;
    // A missing record and a stored maximum of 0 both read as a dash; a row or column out of range
    // gives an empty text instead.
    return v == 0 ? "-" : TOutilDuree::NombreDePasEnChaine(double(v));
}

void TFicheContrainteMatiereClasse::Reevaluer(const std::vector<uint32_t>& classes) { fcm::Reevaluer(classes); }

// Deletes the constraint if the cell holds one, creates it otherwise. Columns 1 to 5 only: the
// maxima carry a value and go through FixerMaximum.
void TFicheContrainteMatiereClasse::Basculer(int32_t ligne, int32_t colonne)
{
    if (FConsultation || ligne < 0 || size_t(ligne) >= FLignes.size() || colonne < 1 || colonne > 5)
        return;
    // A copy, not a reference: Rafraichir replaces FLignes, and the re-evaluation hook runs before
    // that with code of its own.
    const TLigneContrainteMatiereClasse l = FLignes[size_t(ligne)];
    // The number was read when the rows were filled, so its existence is checked again; if the
    // record has gone since, the click creates a new one.
    if (const uint32_t n = l.Contraintes[size_t(colonne - 1)]; n != 0 && ContrainteMatiereExiste(n))
        SupprimerContrainteMatiere(n);
    else if (colonne == 5)
        DefinirContrainteMatieresClasse(l.Classe, FB, FA, false, true, 0, TypeDeColonne[colonne]);
    else
        DefinirContrainteMatieresClasse(l.Classe, FA, FB, false, true, 0, TypeDeColonne[colonne]);
    // Re-evaluation comes after the write, so that it sees the new state, and before the reload of
    // the display.
    Reevaluer({l.Classe});
    Rafraichir();
    // The subject list is only repainted. Its rows are not rebuilt here, so FMatieres keeps the
    // same subjects until the next Actualiser of the window.
    if (TFicheContraintesMatiere* fiche = FicheContraintesMatiere())
        fiche->ListeContraintesMatiere()->Liste()->viewport()->update();
}

// Zero removes the maximum, a positive value changes or creates it, and a negative value leaves
// everything as it is.
void TFicheContrainteMatiereClasse::FixerMaximum(int32_t ligne, int32_t colonne, int32_t valeur)
{
    if (FConsultation || valeur < 0 || ligne < 0 || size_t(ligne) >= FLignes.size() || colonne < 6 || colonne > 7)
        return;
    const TLigneContrainteMatiereClasse l = FLignes[size_t(ligne)];
    const uint32_t n = l.Contraintes[size_t(colonne - 1)];
    if (n != 0 && ContrainteMatiereExiste(n)) {
        if (valeur == 0) {
            SupprimerContrainteMatiere(n);
        } else {
            XiPositionGuard garde(HandleContraintesMatieres());
            // The change applies to the current record, so the record must first be read by its
            // number; if that read fails nothing is modified.
            if (XiLireArticle(HandleContraintesMatieres(), n))
                ModifierMaxHeuresContrainteMatiereCourante(uint32_t(valeur));
        }
    } else if (valeur > 0) {
        DefinirContrainteMatieresClasse(l.Classe, FA, FB, false, true, uint32_t(valeur), TypeDeColonne[colonne]);
    } else {
        // No maximum to remove: nothing changed.
        return;
    }
    Reevaluer({l.Classe});
    Rafraichir();
}

void TFicheContrainteMatiereClasse::EntrerMaximum(int32_t ligne, int32_t colonne)
{
    if (FConsultation || ligne < 0 || size_t(ligne) >= FLignes.size())
        return;
    // The column is used as an index without a test here, so callers must pass 6 or 7, as
    // CliquerCellule does after sending columns 1 to 5 to Basculer.
    const uint32_t n = FLignes[size_t(ligne)].Contraintes[size_t(colonne - 1)];
    const int32_t actuel = n != 0 ? int32_t(MaxHeuresContrainteMatiere(n)) : 0;
    const QString titre = TexteTraduit("FicContrainteMatiereClasseMaxHeures") + QStringLiteral(" : ") +
                          TexteTraduit(colonne == 6 ? "FicAffContrainteClasseDemiJ" : "FicAffContrainteClasseJ");
    TVokStringList* l = FListe->Liste();
    // RectangleCellule wants the visible position, which may differ from the column number, so the
    // visible columns are searched for it.
    int32_t visible = 0;
    for (int32_t c = 0; c < l->ColCount(); ++c)
        if (NumeroColonne(c) == colonne)
            visible = c;
    // Data row 0 lies just under the fixed rows: with three of them it is grid row 3. The chooser
    // is anchored to the bottom edge of that cell.
    const QRect cellule = l->RectangleCellule(visible, ligne + l->FixedRows());
    const QRect ancrage(l->viewport()->mapToGlobal(cellule.bottomLeft()), QSize(cellule.width(), 0));
    // The last argument follows the places in a day, less one, and never drops below 1: 10 places
    // give 9, and 1 place still gives 1. The result goes straight to FixerMaximum, which ignores a
    // negative one.
    const int32_t v = TSaisie::ChoisirDuree(titre, 1, false, nullptr, TraduireCle("WinConstAucun"), ancrage, -1, actuel,
                                            std::max(1, InfosBase().NombrePlacesParJour - 1));
    FListe->Liste()->setFocus();
    FixerMaximum(ligne, colonne, v);
}

// Column-wide counterpart of FixerMaximum. It searches each class's record instead of trusting the
// numbers in FLignes, and leaves the reload to the caller, so many classes cost one refresh and
// one re-evaluation.
void TFicheContrainteMatiereClasse::AppliquerMaximumColonne(int32_t colonne, int32_t valeur, bool selectionSeule)
{
    if (FConsultation || valeur < 0 || colonne < 6 || colonne > 7 || FA == 0 || FB == 0)
        return;
    const uint8_t type = TypeDeColonne[colonne];
    const std::vector<uint32_t> cibles = selectionSeule ? ClassesSelectionnees() : TFicheSaisieRapideContrainte::ToutesLesClasses();
    for (uint32_t classe : cibles) {
        // The search makes the record current, and the delete or the change just below acts on
        // that current record; no other search may come between them.
        if (ChercherContrainteMatiere(classe, FA, FB, type)) {
            if (valeur == 0)
                SupprimerContrainteMatiereCourante();
            else
                ModifierMaxHeuresContrainteMatiereCourante(uint32_t(valeur));
        } else if (valeur > 0) {
            DefinirContrainteMatieresClasse(classe, FA, FB, false, true, uint32_t(valeur), type);
        }
    }
    Reevaluer(cibles);
}

void TFicheContrainteMatiereClasse::SaisieGenerale(int32_t colonne)
{
    if (FConsultation || FA == 0 || FB == 0 || colonne < 1 || colonne > 7)
        return;
    // Read before any write or reload. For columns 1 to 5 it is handed to the quick-entry dialog;
    // for the maxima it decides whether the value goes to the selected classes or to all of them.
    const std::vector<uint32_t> selection = ClassesSelectionnees();
    if (colonne <= 5) {
        // The dialog writes; the classes it changed are re-evaluated here.
        Reevaluer(SaisieRapideContrainte(FA, FB, TypeDeColonne[colonne], colonne == 5, selection));
    } else {
        const QString titre = TexteTraduit("FicContrainteMatiereClasseMaxHeures") + QStringLiteral(" : ") +
                              TexteTraduit(colonne == 6 ? "FicAffContrainteClasseDemiJ" : "FicAffContrainteClasseJ");
        const QRect ancrage(FListe->mapToGlobal(QPoint(0, 0)), QSize(FListe->width(), 0));
        // Starts from 0 rather than from a present value, because the classes concerned may hold
        // different maxima.
        const int32_t v = TSaisie::ChoisirDuree(titre, 1, false, nullptr, TraduireCle("WinConstAucun"), ancrage, -1, 0,
                                                std::max(1, InfosBase().NombrePlacesParJour - 1));
        // With no class selected the value goes to every class. A negative value is refused there,
        // and the refresh that follows then shows the same data.
        AppliquerMaximumColonne(colonne, v, !selection.empty());
    }
    Rafraichir();
}

int32_t TFicheContrainteMatiereClasse::NumeroColonne(int32_t colonneVisible) const
{
    // Goes through the column's name, so drawing and clicks follow the column wherever it is
    // displayed. Visible columns count from 0 here and from 1 in NomColonneVisible; an unknown
    // name gives -1.
    const std::string nom = FListe->Liste()->NomColonneVisible(colonneVisible + 1);
    for (int32_t c = 0; c < 8; ++c)
        if (nom == fcm::ColonnesClasses[c])
            return c;
    return -1;
}

void TFicheContrainteMatiereClasse::CliquerCellule(int32_t colonne, int32_t ligne)
{
    if (FConsultation)
        return;
    TVokStringList* l = FListe->Liste();
    const int32_t numero = NumeroColonne(colonne);
    // Leaves out the class column (0) and unknown columns (-1), where a click has nothing to edit.
    if (numero < 1)
        return;
    // The pen row is the last fixed row: with three fixed rows it is row 2, rows 0 and 1 are
    // titles that ignore clicks, and row 3 is the first class.
    if (ligne == l->FixedRows() - 1) {
        SaisieGenerale(numero);
        return;
    }
    const int32_t r = ligne - l->FixedRows();
    if (r < 0 || size_t(r) >= FLignes.size())
        return;
    if (numero <= 5)
        Basculer(r, numero);
    else
        EntrerMaximum(r, numero);
}

bool TFicheContrainteMatiereClasse::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == FListe->Liste()->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* souris = static_cast<QMouseEvent*>(e);
        if (souris->button() == Qt::LeftButton) {
            const QPoint p = souris->position().toPoint();
            const TListCoord cellule = FListe->Liste()->CelluleAuPoint(p.x(), p.y());
            // Kept as plain integers because the queued call runs after the mouse event has gone.
            // With this object as context, Qt drops the call if the panel is destroyed in the
            // meantime.
            const int32_t x = cellule.X, y = cellule.Y;
            // After the list's own press, so that the row is selected first.
            QMetaObject::invokeMethod(this, [this, x, y] { CliquerCellule(x, y); }, Qt::QueuedConnection);
        }
    }
    // The press is not consumed, so the list still handles it for its own selection.
    return QWidget::eventFilter(objet, e);
}

void TFicheContrainteMatiereClasse::DessinerTitre(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListe->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    const int32_t numero = NumeroColonne(colonne);
    canvas->save();
    canvas->fillRect(rect, canvas->brush());
    QFont police = canvas->font();
    police.setBold(true);
    canvas->setFont(police);
    canvas->setPen(Qt::black);
    QString texte;
    if (ligne == 0) {
        texte = numero == 0                 ? TexteTraduit("FicContrainteMatiereClasseClasse")
                : numero >= 1 && numero <= 3 ? TexteTraduit("FicContrainteMatiereClasseIncompatibilite")
                : numero <= 5               ? TexteTraduit("FicContrainteMatiereClasseSI")
                                            : TexteTraduit("FicContrainteMatiereClasseMaxHoraire");
        // A group title spans its columns (of one width): each cell draws its part of it.
        const int32_t premiere = numero >= 1 && numero <= 3 ? 1 : numero == 4 || numero == 5 ? 4 : numero >= 6 ? 6 : 0;
        // Number of columns under the group title: three for incompatibilities (1 to 3), two for
        // successions (4 and 5) and for maxima (6 and 7), one for the class.
        const int32_t etendue = premiere == 1 ? 3 : premiere == 0 ? 1 : 2;
        QRect zone = rect;
        // Moves the drawing zone back to the start of the group. For column 2, 62 wide and
        // starting at 122, the zone starts at 122 - (2 - 1) * 62 = 60 and is 186 wide, so the text
        // is centred over columns 1 to 3. This needs the columns of a group side by side in number
        // order.
        zone.moveLeft(rect.left() - (numero - premiere) * rect.width());
        zone.setWidth(rect.width() * etendue);
        // Without the clip each cell would draw the whole title over its neighbours;
        // canvas->restore() lifts it.
        canvas->setClipRect(rect);
        EcrireTexteCellule(*canvas, zone, 2, 1, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else if (ligne == 1) {
        switch (numero) {
        case 1: case 6: texte = TexteTraduit("FicContrainteMatiereClasseDemiJ"); break;
        case 2: case 7: texte = TexteTraduit("FicContrainteMatiereClasseJ"); break;
        case 3: texte = TexteTraduit("FicContrainteMatiereClasse2J"); break;
        case 4: texte = TexteTraduit("FicContrainteMatiereClasse12"); break;
        case 5: texte = TexteTraduit("FicContrainteMatiereClasse21"); break;
        default: break;
        }
        EcrireTexteCellule(*canvas, rect, 2, 1, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else if (numero >= 1) {
        // The pen row.
        canvas->setPen(QColor(0, 0, 0x80));
        EcrireTexteCellule(*canvas, rect, 2, 1, QStringLiteral("✎"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}

void TFicheContrainteMatiereClasse::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = FListe->Liste();
    QPainter* canvas = l->Canvas();
    // Grid rows include the fixed ones, and the list may ask for a row that FLignes no longer has,
    // hence the range test before the row is used.
    const int32_t r = ligne - l->FixedRows();
    if (canvas == nullptr || r < 0 || size_t(r) >= FLignes.size())
        return;
    const int32_t numero = NumeroColonne(colonne);
    const TLigneContrainteMatiereClasse& ln = FLignes[size_t(r)];
    canvas->save();
    canvas->fillRect(rect, canvas->brush());
    if (numero == 0) {
        EcrireTexteCellule(*canvas, rect, 3, 0, QString::fromStdString(NomClasse(ln.Classe)), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    } else if (numero >= 1 && numero <= 5) {
        if (ln.Contraintes[size_t(numero - 1)] != 0) {
            // The red cross of a constraint held.
            const QRect croix = QRect(0, 0, 9, 9).translated(rect.center() - QPoint(4, 4));
            canvas->setPen(QPen(QColor(0xC0, 0, 0), 2));
            canvas->drawLine(croix.topLeft(), croix.bottomRight());
            canvas->drawLine(croix.topRight(), croix.bottomLeft());
        }
    } else if (numero >= 6) {
        EcrireTexteCellule(*canvas, rect, 3, 0, QString::fromStdString(TexteMaximum(r, numero)),
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}

void TFicheContrainteMatiereClasse::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Once the panel has been moved into the subject window, that window sets its geometry;
    // resizing it from here would fight with it.
    if (FPanel->parentWidget() == this)
        FPanel->setGeometry(rect());
    Disposer();
}

void TFicheContrainteMatiereClasse::Disposer()
{
    // Sizes come from FPanel and not from this widget, which stays hidden while its panel is
    // hosted elsewhere.
    const int32_t largeur = FPanel->width(), hauteur = FPanel->height();
    FTitre->setGeometry(0, 0, largeur, fcm::HauteurTitre);
    const int32_t haut = fcm::HauteurTitre + fcm::Marge;
    FListe->setGeometry(0, haut, std::min(largeur, FListe->LargeurNecessaire()), std::max(0, hauteur - haut));
}

// ---- The subject window

TFicheContraintesMatiere::TFicheContraintesMatiere(QWidget* parent) : TFormAffichageVOK(parent)
{
    RemplacerInstance(fcm::Instance);
    FConsultation = cadre::ModeConsultation();
    FPanel = new TQxSkinPanel(this);
    FPanel->SetBevelInner(TBevelCut::bvNone);
    FPanel->SetBevelOuter(TBevelCut::bvNone);
    // Everything visible is a child of this one panel, so it can be shown under another parent;
    // Disposer therefore checks who the parent is before resizing it.
    FControleHeberge = FPanel;

    FPanelFenetre = new TQxSkinPanel(FPanel);
    FPanelFenetre->setObjectName(QStringLiteral("PanelFenetreContraintesMatiere"));
    FPanelFenetre->SetBevelInner(TBevelCut::bvNone);
    FPanelFenetre->SetBevelOuter(TBevelCut::bvNone);
    FTitre = new TQxSkinPanelTitre(FPanelFenetre);
    FTitre->SetCaption(QStringLiteral(" ") + TexteTraduit("FicCntMaMatiereB"));
    FSousTitre = new QLabel(TexteTraduit("FicCntMaLieeeALaMatiere"), FPanelFenetre);
    FListe = new TQxSkinListe(FPanelFenetre);
    TVokStringList* l = FListe->Liste();
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(fcm::HauteurLigne);
    // Deletion from the list is offered only outside consultation, and the deletion handler checks
    // the mode again.
    l->SetVokOptions(FConsultation ? TVokOptions(AvecMultiSelec) : TVokOptions(AvecMultiSelec | AvecSuppression));
    // The title row, and outside consultation the creation row.
    l->SetFixedRows(FConsultation ? 1 : 2);
    FListe->SetScrollBars(TScrollStyle::ssVertical);
    FListe->LibelleSelection().SetVisible(false);
    FListe->LibelleExtraction().SetVisible(false);
    auto titre = [this](TVokStringList*, int32_t c, int32_t r, QRect& rect, TListVokDrawState) { DessinerTitre(c, r, rect); };
    auto cellule = [this](TVokStringList*, int32_t c, int32_t r, QRect& rect, TListVokDrawState) {
        DessinerCellule(c, r, rect);
    };
    // The names "1" and "3" are identifiers, not titles: the drawing methods compare them to tell
    // the colour column from the label column.
    FListe->AjouterColonne("1", fcm::LargeurCouleur, titre, titre, cellule, nullptr, TraduireCle("FicCntMatHint1"));
    FListe->AjouterColonne("3", fcm::LargeurLibelle, titre, titre, cellule, nullptr, TraduireCle("FicCntMatHint3"));
    FListe->SurSelection = [this](QObject*) { ListeContraintesMatiereSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { ListeContraintesMatiereSurSuppression(); };
    FListe->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        const int32_t r = ligne - FListe->Liste()->FixedRows();
        if (FConsultation || r < 0 || size_t(r) >= FMatieres.size())
            return std::string();
        return LibelleMatiere(FMatieres[size_t(r)]);
    };
    FListe->OnClick = [this](QObject*) {
        TVokStringList* liste = FListe->Liste();
        // The click signal carries no position, so the cell is worked out from where the cursor is
        // now. Only the last fixed row, the creation row, opens the chooser.
        const QPoint p = liste->viewport()->mapFromGlobal(QCursor::pos());
        const TListCoord cellule = liste->CelluleAuPoint(p.x(), p.y());
        if (!FConsultation && cellule.Y == liste->FixedRows() - 1)
            ChoisirMatieresAAjouter();
    };

    FPanelMessage = new TQxSkinPanel(FPanel);
    FPanelMessage->setObjectName(QStringLiteral("PanelMessage"));
    FMessage = new QLabel(TexteTraduit("FicCntMaChoisirMatiereA"), FPanelMessage);
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setWordWrap(true);
    Disposer();
}

TFicheContraintesMatiere::~TFicheContraintesMatiere()
{
    // The hosted class panel is taken back before the members and child widgets of this window go.
    RendrePanelClasses();
    // Clears the pointer only if it still designates this window, so that a window registered
    // since is not forgotten.
    if (fcm::Instance == this)
        fcm::Instance = nullptr;
}

uint32_t TFicheContraintesMatiere::MatiereA() { return fcm::MatiereA; }

std::vector<uint32_t> TFicheContraintesMatiere::MatieresLieesA(uint32_t a)
{
    // One per subject B of the establishment's records on A.
    std::vector<std::pair<uint32_t, uint32_t>> lignes;
    if (TContrainteMatiereClasse* h = HandleContraintesMatieres(); h != nullptr && a != 0)
        ParcourirContraintesEtablissement([&](uint32_t) {
            // Only records with A as first subject count; one that has A only in second place does
            // not put its other subject in the list.
            if (h->Matiere1 == a) {
                const uint32_t b = h->Matiere2;
                // A pair may have several records, for example of different types, but gives one
                // row.
                if (std::none_of(lignes.begin(), lignes.end(), [b](const auto& l) { return l.second == b; }))
                    lignes.emplace_back(fcm::PositionMatiere(b), b);
            }
            return 0;
        });
    // Pairs compare by label rank, then by subject number, which gives a fixed order even for
    // equal ranks.
    std::sort(lignes.begin(), lignes.end());
    std::vector<uint32_t> matieres;
    for (const auto& l : lignes)
        matieres.push_back(l.second);
    return matieres;
}
uint32_t TFicheContraintesMatiere::MatiereB() { return fcm::MatiereB; }

void TFicheContraintesMatiere::Entrer() { Actualiser(0); }

void TFicheContraintesMatiere::Sortir()
{
    FMatieres.clear();
    RendrePanelClasses();
}

void TFicheContraintesMatiere::GetTailleNecessaire(const TypeTailleAffichage&, int32_t& largeur, int32_t&)
{
    int32_t voulue = FListe->LargeurNecessaire() + 2 * fcm::Marge;
    if (FClasses != nullptr)
        voulue += FClasses->Liste()->LargeurNecessaire() + fcm::Marge;
    // Only narrows the offered width, and leaves the height alone. With a list of 190 and a class
    // list of 400 the wish is 190 + 10 + 400 + 5 = 605: an offer of 900 becomes 605, an offer of
    // 500 stays 500.
    largeur = std::min(largeur, voulue);
}

void TFicheContraintesMatiere::Actualiser(int32_t)
{
    const std::vector<uint32_t> matieres = fcm::MatieresSelectionnees();
    // The window works on exactly one subject A; with none or several selected it shows only the
    // message asking for one.
    if (matieres.size() == 1) {
        fcm::MatiereA = matieres.front();
        // Must come before RemplirListe, whose last step loads the pair into FClasses and would
        // find nothing to load into.
        IntegrerPanelClasses();
        FMessage->setText(TexteTraduit("FicCntMaChoisirMatiereB"));
        FPanelFenetre->show();
        RemplirListe();
    } else {
        // MatiereB is not reset here, so the former row can be selected again when a single
        // subject comes back.
        fcm::MatiereA = 0;
        RendrePanelClasses();
        FMatieres.clear();
        FListe->InitialiserLignes(0, 0, 0);
        FMessage->setText(TexteTraduit("FicCntMaChoisirMatiereA"));
        FPanelFenetre->hide();
    }
    Disposer();
}

void TFicheContraintesMatiere::IntegrerPanelClasses()
{
    if (FClasses != nullptr)
        return;
    // The widget itself stays hidden and only its panel is shown, inside this window. The panel
    // waits for ListeContraintesMatiereSurSelection to make it visible once a pair is known.
    FClasses = new TFicheContrainteMatiereClasse(this);
    FClasses->hide();
    FClasses->PanelContrainteMatiereClasse()->setParent(FPanelFenetre);
    FClasses->PanelContrainteMatiereClasse()->hide();
}

void TFicheContraintesMatiere::RendrePanelClasses()
{
    if (FClasses == nullptr)
        return;
    FClasses->Vider();
    // Given back to its owner before the delete, so that it is destroyed with it; left under
    // FPanelFenetre it would outlive the object whose handlers it calls.
    FClasses->PanelContrainteMatiereClasse()->setParent(FClasses);
    delete FClasses;
    FClasses = nullptr;
}

void TFicheContraintesMatiere::RemplirListe()
{
    FListe->ViderSelection();
    FMatieres = MatieresLieesA(fcm::MatiereA);
    FListe->InitialiserLignes(int32_t(FMatieres.size()), 2, 0);
    FListe->ViderSelection();
    if (FMatieres.empty()) {
        fcm::MatiereB = 0;
    } else {
        // Keeps the previous B if it is still linked to the new A, and takes the first row
        // otherwise.
        auto b = std::find(FMatieres.begin(), FMatieres.end(), fcm::MatiereB);
        if (b == FMatieres.end())
            b = FMatieres.begin();
        fcm::MatiereB = *b;
        FListe->SelectionnerLigne(uint32_t(b - FMatieres.begin() + 1));
    }
    // Called directly so that the class panel and the layout are also brought up to date when the
    // list is empty and no row gets selected.
    ListeContraintesMatiereSurSelection();
    FListe->Liste()->viewport()->update();
}

void TFicheContraintesMatiere::ListeContraintesMatiereSurSelection()
{
    // With several rows selected, which deletion allows, the first one reported decides which B
    // the class panel shows.
    const uint32_t n = FListe->NombreLignesSelectionnees() > 0 ? FListe->LigneSelectionnee(1) : 0;
    fcm::MatiereB = n >= 1 && n <= FMatieres.size() ? FMatieres[n - 1] : 0;
    if (FClasses == nullptr)
        return;
    const bool visible = fcm::MatiereA != 0 && fcm::MatiereB != 0;
    if (visible)
        FClasses->Actualiser(fcm::MatiereA, fcm::MatiereB, Titre());
    else
        FClasses->Vider();
    FClasses->PanelContrainteMatiereClasse()->setVisible(visible);
    Disposer();
}

void TFicheContraintesMatiere::AjouterMatieresLiees(const std::vector<uint32_t>& matieres)
{
    if (FConsultation || fcm::MatiereA == 0 || matieres.empty())
        return;
    for (uint32_t b : matieres)
        DefinirContrainteMatieres(fcm::MatiereA, b, TypeContrainteMatiere::MemeJournee);
    // The last subject added becomes B, so the refill done by Actualiser selects its row.
    fcm::MatiereB = matieres.back();
    // The constraint is written for the pair without naming a class, so all classes are
    // re-evaluated, not just one.
    fcm::Reevaluer(TFicheSaisieRapideContrainte::ToutesLesClasses());
    Actualiser(0);
}

void TFicheContraintesMatiere::ChoisirMatieresAAjouter()
{
    // One subject at a time in the pop-up chooser: the selection window of several subjects belongs to the
    // list windows.
    if (FConsultation || fcm::MatiereA == 0)
        return;
    std::vector<uint32_t> offertes;
    std::vector<std::string> textes;
    for (uint32_t m : cadre::NumerosDansIndex(cadre::Handle(TableMatiere), fcm::IndexMatiereLibelle)) {
        const std::string libelle = LibelleMatiere(m);
        // Subjects already linked, or without a label, are not offered. A itself is not excluded,
        // so a subject can be linked to itself.
        if (libelle.empty() || std::find(FMatieres.begin(), FMatieres.end(), m) != FMatieres.end())
            continue;
        // Both vectors grow together, so the index chosen in the texts is also the index of the
        // subject number.
        offertes.push_back(m);
        textes.push_back(libelle);
    }
    if (offertes.empty())
        return;
    TVokStringList* l = FListe->Liste();
    const QRect cellule = l->RectangleCellule(l->ColCount() - 1, l->FixedRows() - 1);
    // At least 200 wide, so that labels stay readable when the column is narrow.
    const QRect ancrage(l->viewport()->mapToGlobal(cellule.bottomLeft()), QSize(std::max(cellule.width(), 200), 0));
    const int32_t choix = TSaisie().ChoisirDansListe(TexteTraduit("FicCntMaMatiere"), textes, 0, -1, ancrage);
    // An index outside the offered list, negative included, adds nothing.
    if (choix >= 0 && size_t(choix) < offertes.size())
        AjouterMatieresLiees({offertes[size_t(choix)]});
}

void TFicheContraintesMatiere::ListeContraintesMatiereSurSuppression()
{
    if (FConsultation || fcm::MatiereA == 0 || FListe->NombreLignesSelectionnees() == 0)
        return;
    if (AfficherMessage(true, TraduireCle("WinMatieVVSupprimerContraintesSelectionnees"), std::string(), true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, fcm::GenreMessageConfirmation) != ResultatMessage::Oui)
        return;
    // The selected rows are turned into subject numbers before anything is deleted, since
    // Actualiser rebuilds FMatieres and the row numbers with it.
    std::vector<uint32_t> matieres;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = FListe->LigneSelectionnee(i); n >= 1 && n <= FMatieres.size())
            matieres.push_back(FMatieres[n - 1]);
    for (uint32_t b : matieres)
        SupprimerContraintesEntreMatieres(fcm::MatiereA, b);
    // Done once after all the deletions, rather than for each subject.
    fcm::Reevaluer(TFicheSaisieRapideContrainte::ToutesLesClasses());
    Actualiser(0);
}

void TFicheContraintesMatiere::DessinerTitre(int32_t colonne, int32_t ligne, QRect& rect)
{
    QPainter* canvas = FListe->Liste()->Canvas();
    if (canvas == nullptr)
        return;
    canvas->save();
    const bool libelle = FListe->Liste()->NomColonneVisible(colonne + 1) == "3";
    if (ligne == 0) {
        canvas->fillRect(rect, canvas->brush());
        QFont police = canvas->font();
        police.setBold(true);
        canvas->setFont(police);
        canvas->setPen(Qt::black);
        if (libelle)
            EcrireTexteCellule(*canvas, rect, 3, 1, TexteTraduit("FicCntMaLibelle"), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    } else {
        // The creation row has a white background, like an entry field, instead of the title
        // colour.
        canvas->fillRect(rect, Qt::white);
        canvas->setPen(QColor(0, 0, 0x80));
        if (libelle)
            EcrireTexteCellule(*canvas, rect, 3, 1, TexteTraduit("FicCntMaAjouterLong"), DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}

void TFicheContraintesMatiere::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect)
{
    TVokStringList* l = FListe->Liste();
    QPainter* canvas = l->Canvas();
    const int32_t r = ligne - l->FixedRows();
    if (canvas == nullptr || r < 0 || size_t(r) >= FMatieres.size())
        return;
    const uint32_t matiere = FMatieres[size_t(r)];
    canvas->save();
    canvas->fillRect(rect, canvas->brush());
    if (l->NomColonneVisible(colonne + 1) == "1") {
        // The colour is packed with red in the low byte: 0x204080 gives red 128, green 64 and blue
        // 32. Passing the number to QColor directly would swap red and blue.
        const uint32_t c = CouleurDeMatiere(matiere);
        canvas->fillRect(rect.adjusted(3, 3, -3, -3), QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
    } else {
        EcrireTexteCellule(*canvas, rect, 3, 0, QString::fromStdString(LibelleMatiere(matiere)),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    canvas->restore();
}

void TFicheContraintesMatiere::resizeEvent(QResizeEvent* e)
{
    TFormAffichageVOK::resizeEvent(e);
    Disposer();
}

void TFicheContraintesMatiere::Disposer()
{
    // When the panel is hosted elsewhere its host sets its size; the rest of the layout then uses
    // the size it was given.
    if (FPanel->parentWidget() == this)
        FPanel->setGeometry(rect());
    const int32_t largeur = FPanel->width(), hauteur = FPanel->height();
    const int32_t liste = std::min(FListe->LargeurNecessaire(), largeur);
    FPanelFenetre->setGeometry(0, 0, largeur, hauteur);
    FTitre->setGeometry(0, 0, liste, fcm::HauteurTitre);
    FSousTitre->setGeometry(fcm::Marge, fcm::HauteurTitre, liste, fcm::HauteurLigne);
    const int32_t haut = fcm::HauteurTitre + fcm::HauteurLigne;
    FListe->setGeometry(0, haut, liste, std::max(0, hauteur - haut));
    if (FClasses != nullptr) {
        // The class panel takes what the list leaves: with a panel of 600 and a list of 180 it
        // starts at 185 and is 415 wide.
        const int32_t x = liste + fcm::Marge;
        FClasses->PanelContrainteMatiereClasse()->setGeometry(x, 0, std::max(0, largeur - x), hauteur);
    }
    // The message stands under the list while a subject is chosen, alone otherwise.
    FPanelMessage->setVisible(FPanelFenetre->isHidden() || fcm::MatiereB == 0);
    // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also be
    // false while a parent is not yet shown and would give the wrong layout.
    FPanelMessage->setGeometry(FPanelFenetre->isHidden() ? QRect(0, 0, largeur, hauteur)
                                                         : QRect(liste + fcm::Marge, 0, std::max(0, largeur - liste), hauteur));
    FMessage->setGeometry(FPanelMessage->rect());
    // The message panel overlaps FPanelFenetre, its sibling, so it has to be raised to be seen.
    if (!FPanelMessage->isHidden())
        FPanelMessage->raise();
}
