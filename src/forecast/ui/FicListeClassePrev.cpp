/*
 * Shows the forecast classes as an editable list, with a second list under it that spreads the
 * selected classes' MEF over the classes tied to them. Rows, sort and selection live in the shared
 * model returned by InfosAffichageClassePrev; the window draws from it and sends entries back to
 * it. Integrer declares the columns with Remplir, then Rafraichir rebuilds the model, applies the
 * sort, sizes the rows and rewrites the selection. A selection or a change reported by the model
 * leads to ConstruireListeEffectif, which ends in Disposer and PlacerInfos for the geometry. A
 * grid row is turned into a model position, counted from 1, before the model is asked for
 * anything.
 */
#include "forecast/ui/FicListeClassePrev.h"

#include "forecast/ui/InfosAffichageClassePrev.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/lists/FormAffichageVOK.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/ui/ControlesPrevision.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"

#include <QtGui/QPainter>
#include <QtWidgets/QTextBrowser>

#include <algorithm>

namespace liste_classe_prev {

// The forecast classes among the genres of the list displays.
constexpr uint8_t GenreClassesPrev = 15;

// Remplir passes these sets in the order it declares the columns: the name and the MEF share this
// one, the head count and the level share the next. A column added there needs its set at the same
// rank.
constexpr std::array<uint32_t, 10> LargeursNom{110, 120, 120, 130, 140, 150, 180, 180, 180, 180};
constexpr std::array<uint32_t, 10> LargeursNombre{50, 50, 50, 60, 70, 70, 80, 80, 80, 80};
// An empty distribution cell: the class does not follow the row's MEF.
const QColor CouleurSansMef(0xE1, 0xE1, 0xE1);

uint32_t ElementDeLigne(uint32_t ligne) { return InfosAffichageClassePrev().ClasseALaLigne(ligne); }
uint32_t LigneDElement(uint32_t classe) { return InfosAffichageClassePrev().LigneDeClasse(classe); }
uint8_t Tri() { return IndiceColonneClassesPrev(ColonneTriClassePrev()); }
// The sort argument is ignored because the model keeps its own sort, set through AffecterTri.
void RemplirLignes(uint8_t) { InfosAffichageClassePrev().Reconstruire(); }
void MettreAJourLignes() { InfosAffichageClassePrev().Reconstruire(); }
uint32_t NombreLignes() { return InfosAffichageClassePrev().NombreLignes(); }

// The descriptor ties the generic list window to this model through plain functions. Being a local
// static, it is built at the first call and keeps one address until the program ends.
const TGenreFicheListe& Genre()
{
    static const TGenreFicheListe genre{.GenreRessource = GenreClassesPrev,
                                        .GenreColonnes = GenreListeColonnes::ClassesPrev,
                                        .ColonneTriParDefaut = "ColNom",
                                        .Tri = Tri,
                                        .RemplirLignes = RemplirLignes,
                                        .MettreAJourLignes = MettreAJourLignes,
                                        .NombreLignes = NombreLignes,
                                        .ElementDeLigne = ElementDeLigne,
                                        .LigneDElement = LigneDElement};
    return genre;
}

// The creation row is the last fixed row, and exists only while the list has the creation option.
// With two fixed rows it is grid row 1, under the titles; in consultation the option is off and no
// row qualifies.
bool EstLigneCreation(const TVokCustomList* liste, int32_t ligne)
{
    return (liste->VokOptions() & AvecCreation) != 0 && ligne == liste->FixedRows() - 1;
}

// Gives the model position, from 1, of a grid row. With two fixed rows, grid row 2 gives 1 and row
// 5 gives 4, while the titles and the creation row both give 0. Callers then test the class found
// at that position against 0.
uint32_t PositionDeLigne(const TVokCustomList* liste, int32_t ligne)
{
    return static_cast<uint32_t>(std::max(0, ligne - liste->FixedRows() + 1));
}

// The painter is shared by the cells, so the bold font is set between save and restore to keep it
// out of the next cell drawn.
void TitreGras(QPainter& p, const QRect& rect, const QString& texte)
{
    p.save();
    MettreEnGras(p);
    EcrireTexteCellule(p, rect, 3, 2, texte, DT_CENTER | DT_SINGLELINE);
    p.restore();
}

// Each row takes its default height plus one pixel of grid line, and 4 pixels are added for the
// list as a whole. Three rows of 16 need 3 * 17 + 4 = 55.
int32_t HauteurNecessaire(TQxSkinListe& liste)
{
    return liste.Liste()->RowCount() * (liste.Liste()->DefaultRowHeight() + 1) + 4;
}

} // namespace liste_classe_prev
namespace lcp = liste_classe_prev;

// Returned by reference so that the sort handler can write it. It belongs to no window, which lets
// a window built later start with the sort last chosen.
std::string& ColonneTriClassePrev()
{
    static std::string colonne = "ColNom";
    return colonne;
}

// A name that is not recognised falls back to the sort by name, so the model always receives one
// of the four known sorts.
uint8_t TriDeColonneClassePrev(const std::string& nom)
{
    if (nom == "ColMef")
        return TriClassesPrev::Mefs;
    if (nom == "ColEffectif")
        return TriClassesPrev::Effectif;
    if (nom == "ColNiveau")
        return TriClassesPrev::Niveau;
    return TriClassesPrev::Nom;
}

// FModele is a reference to the shared model, not a copy: a change made through the Edit menu and
// one made in a cell reach the same object.
TFicheListeClassePrev::TFicheListeClassePrev(QWidget* parent)
    : TFicheListeGenre(lcp::Genre(), parent), FModele(InfosAffichageClassePrev())
{
    // Comes first: the statements below already use FListe and FPanelListe.
    ConstruirePanneaux({"FicheListeClassePrev", "PanelFenetreClassePrev", "PanelListeClassePrev", "ListeClassePrev",
                        "PanelTitreListeClassePrev"});
    FTitre = FTitreLong = TraduireCle("FicListeClassePrevTitreListeClasse");
    TVokStringList& l = *FListe->Liste();
    l.SetDefaultRowHeight(16);
    l.LibelleCreationCourt = TraduireCle("FicListeClassePrevCreationCourt");
    l.LibelleCreationLong = TraduireCle("FicListeClassePrevCreationLong");

    // The explanation is eight translated pieces joined in order into one HTML text. It stays
    // hidden here; Rafraichir and PlacerInfos decide when it shows, once the number of classes is
    // known.
    FInfos = ControleNomme<QTextBrowser>(FPanelListe, "QxhtmlLiteInfos");
    QString html;
    for (int i = 1; i <= 8; ++i)
        html += QString::fromStdString(TraduireCle("FicListeClassePrevInfos" + std::to_string(i)));
    FInfos->setHtml(html);
    FInfos->setFrameShape(QFrame::NoFrame);
    FInfos->hide();

    FPanelEffectif = ControleNomme<TQxSkinPanel>(FPanelFenetre, "PanelListeEffectif");
    FTitreEffectif = PanneauTitre(FPanelEffectif, "PanelTitreListeEffectif");
    FTitreEffectif->SetCaption(TexteTraduit("FicListeClassePrevTitreListeRepartition"));
    FListeEffectif = ControleNomme<TQxSkinListe>(FPanelEffectif, "ListeEffectif");
    FListeEffectif->Liste()->SetDefaultRowHeight(16);
    FListeEffectif->Liste()->SetFixedRows(1);
    // No option at all: the distribution is only read, without creation, deletion, entry or
    // multiple selection.
    FListeEffectif->Liste()->SetVokOptions(0);

    FModele.Liste = FListe;
    // The model outlives this window and the callback captures this, so the destructor has to take
    // both the list and the callback back.
    FModele.SurModification = [this] { Rafraichir(); };

    // The next handlers let the list walk its rows with FLigneCourante as cursor. It is placed on
    // a first row, moved on by one, and saved or restored around a walk so that a nested one does
    // not lose the place.
    FListe->SurSauverPointeurs = [this](QObject*) { FLigneSauvee = FLigneCourante; };
    FListe->SurRestaurerPointeurs = [this](QObject*) { FLigneCourante = FLigneSauvee; };
    FListe->SurAccederAuPremier = [this](QObject*, TListCoord c) {
        FLigneCourante = lcp::PositionDeLigne(FListe->Liste(), c.Y);
        return FModele.ClasseALaLigne(FLigneCourante) != 0;
    };
    // The cursor moves before the test, so the walk stops when it reaches a position that holds no
    // class.
    FListe->SurAvancer = [this](QObject*, TListCoord) { return FModele.ClasseALaLigne(++FLigneCourante) != 0; };
    FListe->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t) { return FModele.TexteNom(FLigneCourante); };
    // One rule serves creation, modification and deletion: each is refused in consultation mode,
    // which is read at the time of the request and not when the window is built.
    FListe->SurRequeteCreation = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    FListe->SurRequeteModification = FListe->SurRequeteCreation;
    FListe->SurRequeteSuppression = FListe->SurRequeteCreation;
    FListe->SurSelection = [this](QObject*) { ListeClassePrevSurSelection(); };
    FListe->SurSuppression = [this](QObject*) { ListeClassePrevSurSuppression(); };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeClassePrevSurTrierColonnes(); };
    // Widths set by the code itself also raise this event. The flag keeps them from being stored
    // as if the user had dragged the column.
    FListe->SurTailleColonneChangee = [this](QObject*, int32_t) {
        if (!FApplicationColonnes)
            MemoriserColonnes();
    };
    FListe->OnColumnMoved = [this](QObject*, int32_t, int32_t) { MemoriserColonnes(); };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const uint32_t position = lcp::PositionDeLigne(FListe->Liste(), static_cast<int32_t>(ligne));
        const std::string nom = FListe->NomColonneVisible(static_cast<int32_t>(colonne));
        if (nom == "ColNom")
            return FModele.TexteNom(position);
        if (nom == "ColMef")
            return FModele.TexteMefs(position);
        if (nom == "ColNiveau")
            return FModele.TexteNiveau(position);
        return std::string();
    };
    FPanelFenetre->hide();
}

// The model is released only if it still points at this list. Should another window have
// registered its own list meanwhile, that registration must survive this destruction.
TFicheListeClassePrev::~TFicheListeClassePrev()
{
    if (FModele.Liste == FListe) {
        FModele.Liste = nullptr;
        FModele.SurModification = nullptr;
    }
}

// Declares the options, fixed rows and columns again, since they depend on the consultation mode.
// The list is hidden meanwhile and gets its former visibility back at the end.
void TFicheListeClassePrev::Remplir()
{
    const bool visible = !FListe->isHidden();
    FListe->hide();
    // Raised until the columns are in place, so that the width and sort handlers take nothing done
    // here for a user's action.
    FApplicationColonnes = true;
    TVokStringList& l = *FListe->Liste();
    const bool consultation = cadre::ModeConsultation();
    l.SetVokOptions(consultation ? AvecMultiSelec : AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    // The row count is raised before the fixed rows are set, to leave at least one ordinary row
    // below them: 2 rows for 1 fixed in consultation, 3 rows for 2 fixed otherwise.
    l.SetRowCount(std::max(l.RowCount(), consultation ? 2 : 3));
    l.SetFixedRows(consultation ? 1 : 2);
    if (consultation)
        l.LibelleCreationCourt = l.LibelleCreationLong = std::string();
    FListe->SupprimerColonnes();
    // Draws the caption on row 0 only. The column is found by its name through the visible order,
    // so a caption follows its column when the user moves it.
    auto titre = [](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        if (p == nullptr || ligne > 0)
            return;
        const std::string nom = liste->NomColonne(liste->ColonneVisible(colonne + 1));
        const char* cle = nom == "ColMef"        ? "WinAffClassePrevColMef"
                          : nom == "ColEffectif" ? "WinAffClassePrevColEff"
                          : nom == "ColNiveau"   ? "WinAffClassePrevColNiv"
                                                 : "WinAffClassePrevColNom";
        lcp::TitreGras(*p, rect, TexteTraduit(cle));
    };
    // The creation prompt gives way while a text field is open, so that it is not painted under
    // the text being typed.
    auto creation = [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        if (!cadre::ModeConsultation() && ChampTexteOuvert() == nullptr)
            DessinerCreationFicheListe(liste, rect);
    };
    // Builds one drawing routine per column. The name is captured by value because the routine is
    // called long after the loop that declares the columns has ended.
    auto cellule = [this](const std::string nom) {
        return [this, nom](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            const uint32_t position = lcp::PositionDeLigne(liste, ligne);
            if (p == nullptr || FModele.ClasseALaLigne(position) == 0)
                return;
            const std::string texte = nom == "ColMef"        ? FModele.TexteMefs(position)
                                      : nom == "ColEffectif" ? FModele.TexteEffectif(position)
                                      : nom == "ColNiveau"   ? FModele.TexteNiveau(position)
                                                             : FModele.TexteNom(position);
            EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte),
                               (nom == "ColEffectif" ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE);
        };
    };
    // Entries of the four columns all go to SaisirCellule, which picks the action from the
    // captured name and not from the grid column.
    auto saisie = [this](const std::string nom) {
        return [this, nom](TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                           bool& continuer) { SaisirCellule(liste, nom, colonne, ligne, finale, continuer); };
    };
    struct Col {
        const char* Nom;
        int32_t Largeur;
        const char* Conseil;
    };
    // Only the name column draws something on the creation row. The conversion to
    // TRoutineDessinColonne gives both branches of the conditional one type, as a lambda and
    // nullptr have none in common.
    for (const Col& c : {Col{"ColNom", 100, "FicListeClassePrevHintColNom"}, Col{"ColMef", 70, "FicListeClassePrevHintColMef"},
                         Col{"ColEffectif", 40, "FicListeClassePrevHintColEffectif"},
                         Col{"ColNiveau", 40, "FicListeClassePrevHintColNiveau"}})
        FListe->AjouterColonne(c.Nom, c.Largeur, titre, std::string(c.Nom) == "ColNom" ? TRoutineDessinColonne(creation) : nullptr,
                               cellule(c.Nom), saisie(c.Nom), TraduireCle(c.Conseil));
    RedefinirTaillesColonnes(*FListe, GenreListeColonnes::ClassesPrev,
                             {lcp::LargeursNom, lcp::LargeursNom, lcp::LargeursNombre, lcp::LargeursNombre});
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::ClassesPrev);
    // A creation runs through the name, then the MEF. SaisirCellule relies on this order: the
    // name's entry makes the class, the MEF's entry completes it.
    CommencerCreationPar(*FListe, {"ColNom", "ColMef"});
    FListe->SetNombreTris(1);
    FApplicationColonnes = false;
    FListe->setVisible(visible);
}

// The columns must be declared before Rafraichir, which asks the list whether the sort column is
// shown. The panel stays hidden until its content is ready.
void TFicheListeClassePrev::Integrer(QWidget* hote, uint16_t drapeaux)
{
    FPanelFenetre->hide();
    Remplir();
    Rafraichir();
    MontrerDans(hote, Titre(drapeaux));
}

void TFicheListeClassePrev::Actualiser(bool) { Rafraichir(); }

void TFicheListeClassePrev::Vider()
{
    FMefs.reset();
    Reprendre();
}

// Takes everything again from the model: rows, sort, selection, distribution and layout. It is
// also the model's change callback, so an edit needs no redraw of its own once the model reports
// it.
void TFicheListeClassePrev::Rafraichir()
{
    FModele.Reconstruire();
    FInfos->setVisible(FModele.NombreLignes() < 2);
    // Setting the sort column can call the sort handler, which returns at once while the flag is
    // up; without it the handler would read back the list's selection in the middle of the
    // refresh.
    FApplicationColonnes = true;
    // A hidden column cannot be marked in the list, yet the model is still sorted by it below.
    if (FListe->ColonneEstAffichee(ColonneTriClassePrev()))
        FListe->AffecterColonneDeTri(1, ColonneTriClassePrev());
    FApplicationColonnes = false;
    FModele.AffecterTri(TriDeColonneClassePrev(ColonneTriClassePrev()));
    FListe->InitialiserLignes(static_cast<int32_t>(FModele.NombreLignes()), 2, 0);
    // An empty record is enough here, because EcrireSelection ignores its argument and writes the
    // model's own selection.
    TListeCardinaux vide{};
    EcrireSelection(vide);
    ConstruireListeEffectif();
    FAReconstruire = false;
    ActualiserAffichages(false, false, false, 1);
}

// Brings the list's selection into the model as classes instead of rows, which is what allows it
// to survive a new sort. Rows without a class and repeated classes are dropped, and the order of
// the list's selection is kept.
void TFicheListeClassePrev::LireSelection(TListeCardinaux& selection)
{
    TFicheListeGenre::LireSelection(selection);
    FModele.Selection.clear();
    const int32_t n = FListe->NombreLignesSelectionnees();
    // The list's selection holds data rows from 1, the rows of the model's positions.
    for (int32_t i = 1; i <= n; ++i)
        if (const uint32_t c = FModele.ClasseALaLigne(FListe->LigneSelectionnee(i)))
            if (std::find(FModele.Selection.begin(), FModele.Selection.end(), c) == FModele.Selection.end())
                FModele.Selection.push_back(c);
}

// The model's selection is the one written: the genre's record is not used.
void TFicheListeClassePrev::EcrireSelection(const TListeCardinaux&)
{
    // Each class is looked up at its present position. A class that has no row is passed over here
    // but stays in the model's selection.
    FListe->ViderSelection();
    for (uint32_t c : FModele.Selection)
        if (const uint32_t position = FModele.LigneDeClasse(c))
            FListe->SelectionnerLigne(position);
    // The rows are drawn on the viewport: a change made from an entry (the MEF chosen on the creation row) shows.
    FListe->Liste()->viewport()->update();
}

// The local record only serves the signature of LireSelection; the result that matters is the
// model's selection, from which the distribution is then built.
void TFicheListeClassePrev::ListeClassePrevSurSelection()
{
    TListeCardinaux lue{};
    InitialiserListeCardinaux(lue);
    LireSelection(lue);
    LibererListeCardinaux(lue);
    ConstruireListeEffectif();
    ActualiserAffichages(false, false, false, 1);
}

void TFicheListeClassePrev::ListeClassePrevSurTrierColonnes()
{
    if (FApplicationColonnes)
        return;
    TListeCardinaux lue{};
    InitialiserListeCardinaux(lue);
    // The selection is read before the sort changes, while the list's rows still match the model's
    // positions. If a selected class goes from position 3 to 1, reading it afterwards would pick
    // whichever class had taken position 3.
    LireSelection(lue);
    LibererListeCardinaux(lue);
    ColonneTriClassePrev() = FListe->ColonneDeTri(1);
    FModele.AffecterTri(TriDeColonneClassePrev(ColonneTriClassePrev()));
    TListeCardinaux vide{};
    EcrireSelection(vide);
}

// The model deletes from its own selection, which LireSelection fills each time the list's
// selection changes.
void TFicheListeClassePrev::ListeClassePrevSurSuppression() { FModele.SupprimerSelection(); }

// Handles an entry in one cell according to its column. The creation row has no class yet and is
// carried as 0, and any other row without a class is left alone. The entry does not go on to the
// next cell unless a branch sets continuer.
void TFicheListeClassePrev::SaisirCellule(TVokStringList* liste, const std::string& nom, int32_t colonne, int32_t ligne,
                                          TypeToucheDeValidation& finale, bool& continuer)
{
    continuer = false;
    if (cadre::ModeConsultation())
        return;
    const bool creation = lcp::EstLigneCreation(liste, ligne);
    const uint32_t classe = creation ? 0 : FModele.ClasseALaLigne(lcp::PositionDeLigne(liste, ligne));
    if (!creation && classe == 0)
        return;
    if (nom == "ColNom") {
        std::string texte = creation ? std::string() : NomClassePrev(classe);
        if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonne, ligne, 16, true, false,
                                  ToucheValidationRetourTabulation, finale, texte))
            return;
        // The next cell opens only if the model accepted a name that is not empty and the entry
        // was neither cancelled nor ended from outside the field. Otherwise a creation would go on
        // to the MEF without a class to give it to.
        const bool ok = creation ? FModele.CreerClasse(texte) != 0 : FModele.RenommerClasse(classe, texte);
        const uint8_t fins = FinsSaisie();
        continuer = ok && !texte.empty() && (fins & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
        return;
    }
    if (nom == "ColMef") {
        if (creation) {
            // The class just made by the name's entry.
            ChoisirMefsClassePrev(ClassePrevCourante());
            continuer = true;
            Rafraichir();
            return;
        }
        // The same command as in the Edit menu; the class of the row is not passed to it.
        FModele.AffecterMef();
        return;
    }
    if (creation)
        return;
    if (nom == "ColEffectif") {
        // A head count can be typed only when the class has exactly one MEF to carry it. With
        // none, or with two or more, a single total could not be attributed, so the MEF assignment
        // opens instead.
        if (NombreDeMEFDeLaClassePrev(classe) != 1) {
            FModele.AffecterMef();
            return;
        }
        std::string texte = TexteEffectifClassePrev(classe);
        // The entry holds up to 3 characters, and a blank one leaves the head count as it was
        // instead of setting it to zero.
        if (SaisirTexteDansListe(liste, TypeDonnee::Texte, colonne, ligne, 3, true, false, ToucheValidationRetour, finale,
                                 texte) &&
            !QString::fromStdString(texte).trimmed().isEmpty())
            FModele.SaisirEffectif(classe, texte);
        return;
    }
    if (nom == "ColNiveau" && FModele.AffecterNiveau())
        liste->update();
}

// Rebuilds the lower list for the present selection: one row per MEF, a first column with its code
// and planned count, then one column per class tied to these MEF.
void TFicheListeClassePrev::ConstruireListeEffectif()
{
    FMefs = std::make_unique<TMefsClassesPrev>(FModele.Selection, true);
    FListeEffectif->hide();
    FListeEffectif->SupprimerColonnes();
    // The drawing routines below keep this raw pointer while FMefs owns the object. That is why
    // the columns are dropped and declared again whenever this method replaces it.
    TMefsClassesPrev* mefs = FMefs.get();
    auto titre = [mefs](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        // After the subtraction 0 is the MEF column, which gets no caption, and c from 1 on is
        // class c, found at index c - 1.
        const int32_t c = liste->ColonneVisible(colonne + 1) - 1;
        if (p == nullptr || ligne > 0 || c < 1 || static_cast<size_t>(c) > mefs->ClassesLiees().size())
            return;
        lcp::TitreGras(*p, rect, QString::fromStdString(NomClassePrev(mefs->ClassesLiees()[static_cast<size_t>(c - 1)])));
    };
    auto fond = [](TVokStringList* liste) {
        TJeuxCouleurs jeu{};
        TQxSkinListe::JeuCouleursListe(liste, jeu);
        return QCouleur(jeu.Couleurs[1]);
    };
    auto celluleMef = [mefs, fond](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        // On a fixed row the difference is negative and becomes a huge unsigned value, so the
        // single bound test below rejects both title rows and rows past the end.
        const size_t i = static_cast<size_t>(ligne - liste->FixedRows());
        if (p == nullptr || i >= mefs->Lignes().size())
            return;
        const TLigneMefClassesPrev& l = mefs->Lignes()[i];
        p->fillRect(rect, fond(liste));
        EcrireTexteCellule(*p, QRect(rect.left(), rect.top(), 100, rect.height()), 2, 2,
                           QString::fromStdString(CodeMEF(l.Mef)), DT_LEFT | DT_SINGLELINE);
        const uint32_t prevu = ValeurEffectifMEF(l.Mef);
        p->save();
        // The planned count turns red when it differs from the total spread over the classes. A
        // negative total counts as 0: planned 0 against -1 stays in the normal colour, planned 25
        // against 24 is red.
        if (static_cast<int64_t>(prevu) != std::max<int64_t>(0, mefs->EffectifTotal(i)))
            p->setPen(Qt::red);
        EcrireTexteCellule(*p, QRect(rect.left() + 100, rect.top(), std::max(0, rect.width() - 100), rect.height()), 2, 2,
                           QString::number(prevu), DT_RIGHT | DT_SINGLELINE);
        p->restore();
    };
    FListeEffectif->AjouterColonne("ColMef", 150, titre, nullptr, celluleMef, nullptr, std::string());
    for (size_t k = 0; k < mefs->ClassesLiees().size(); ++k) {
        const uint32_t classe = mefs->ClassesLiees()[k];
        auto cellule = [mefs, fond, classe](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            const size_t i = static_cast<size_t>(ligne - liste->FixedRows());
            if (p == nullptr || i >= mefs->Lignes().size())
                return;
            const auto& e = mefs->Lignes()[i].Effectifs;
            const auto it = e.find(classe);
            // A class that does not follow the MEF gets a grey cell without text, which sets it
            // apart from a class that follows it with a count of 0.
            if (it == e.end()) {
                p->fillRect(rect, lcp::CouleurSansMef);
                return;
            }
            p->fillRect(rect, fond(liste));
            EcrireTexteCellule(*p, rect, 2, 2, QString::number(it->second), DT_RIGHT | DT_SINGLELINE);
        };
        FListeEffectif->AjouterColonne("ColEffectifClasse" + std::to_string(k + 1), 70, titre, nullptr, cellule, nullptr,
                                       std::string());
    }
    // The MEF column is frozen only if a class column remains to scroll beside it.
    FListeEffectif->Liste()->SetFixedCols(FListeEffectif->NombreColonnes() > 1 ? 1 : 0);
    FListeEffectif->InitialiserLignes(static_cast<int32_t>(mefs->Lignes().size()), 0, 0);
    // Sets the list's width, from which the column widths below are computed, so it has to run
    // first.
    Disposer();
    // Four class columns fill the visible width; more scroll.
    const int32_t a = FListeEffectif->width() - 150 - 4;
    // The remainder of the division goes to the first class column. For a width of 557, 403 pixels
    // remain: 103 for column 2 and 100 for the following ones.
    for (int32_t i = 2; i <= FListeEffectif->NombreColonnes() && a > 0; ++i)
        FListeEffectif->AffecterLargeurColonne(i, a / 4 + (i == 2 ? a % 4 : 0));
    FListeEffectif->setVisible(!mefs->Lignes().empty());
}

// Places the class list above the distribution and gives both the same width. It runs again after
// each new distribution, because the lower panel's height depends on the number of its rows.
void TFicheListeClassePrev::Disposer()
{
    if (FPanelFenetre == nullptr)
        return;
    const int32_t largeur = FPanelFenetre->width();
    const int32_t hauteur = FPanelFenetre->height();
    int32_t ecart = 0;
    // The title takes at least 22 pixels, the list at most 100, and 5 separate them. With a 22
    // pixel title, a list needing 55 gives 82 and one needing 174 gives 127. Without MEF the panel
    // has no height and the class list takes all the room.
    if (FMefs != nullptr && !FMefs->Lignes().empty()) {
        FHauteurListeEffectif =
            std::max(FTitreEffectif->sizeHint().height(), 22) + std::min(lcp::HauteurNecessaire(*FListeEffectif), 100) + 5;
        ecart = 5;
    } else {
        FHauteurListeEffectif = 0;
    }
    int32_t utile = 0;
    for (int32_t i = 1; i <= FListe->NombreColonnes(); ++i)
        if (FListe->ColonneIndiceEstAffichee(i))
            utile += FListe->LargeurColonne(i) + 1;
    // The panels are no wider than the shown columns need, nor than the window. Columns of 100,
    // 70, 40 and 40 make 254 with their grid lines, hence 276 with the margins when the border is
    // 0.
    FLargeurListes = std::min(largeur, utile + 2 + 2 * FPanelListe->BorderWidth() + 20);
    FPanelListe->setGeometry(0, 0, FLargeurListes, std::max(0, hauteur - FHauteurListeEffectif - ecart));
    FPanelEffectif->setGeometry(0, hauteur - FHauteurListeEffectif, FLargeurListes, FHauteurListeEffectif);
    FPanelEffectif->setVisible(FHauteurListeEffectif > 0);
    // Each panel: its title banner, then its list 5 pixels under it.
    FPanelTitre->setParent(FPanelListe);
    FPanelTitre->setGeometry(0, 0, FPanelListe->width(), std::max(FPanelTitre->sizeHint().height(), 22));
    FPanelTitre->show();
    const int32_t haut = FPanelTitre->height() + 5;
    FListe->setGeometry(0, haut, FPanelListe->width(), std::max(0, FPanelListe->height() - haut));
    FTitreEffectif->setGeometry(0, 0, FPanelEffectif->width(), std::max(FTitreEffectif->sizeHint().height(), 22));
    const int32_t hautE = FTitreEffectif->height() + 5;
    FListeEffectif->setGeometry(0, hautE, FPanelEffectif->width(), std::max(0, FPanelEffectif->height() - hautE));
    // Last, because the explanation is placed from the list's final position and size.
    PlacerInfos();
}

// Puts the explanation in the free space under the rows while there are fewer than two classes. It
// is hidden when the rows leave no room.
void TFicheListeClassePrev::PlacerInfos()
{
    if (FInfos == nullptr || FModele.NombreLignes() >= 2) {
        if (FInfos != nullptr)
            FInfos->hide();
        return;
    }
    // Below the last row drawn, the inner grid's strips above it included.
    TVokStringList* grille = FListe->Liste();
    int32_t occupe = grille->mapTo(FListe, QPoint(0, 0)).y() + 2;
    for (int32_t i = 0; i < grille->RowCount(); ++i)
        occupe += FListe->HauteurLigneGrille(i) + 1;
    const int32_t libre = FListe->height() - occupe;
    if (libre <= 0) {
        FInfos->hide();
        return;
    }
    // The list's own offset is added because the explanation is placed in the coordinates of the
    // panel that holds them both.
    FInfos->setGeometry(FListe->x() + 2, FListe->y() + occupe, std::max(0, FListe->width() - 4), libre - 2);
    FInfos->show();
    FInfos->raise();
}

// Registers the window's factory and fills the Edit menu's members. The structure is const but
// holds references, so each assignment changes the caller's function objects.
void InscrireFicListeClassePrev(const TEditionClassesPrev& edition)
{
    VOK_UNITE_INSCRITE();
    InscrireClasseAffichage("TFicheListeClassePrev", [] { return std::make_unique<TFicheListeClassePrev>(); });
    edition.ToutSelectionner = [] { InfosAffichageClassePrev().ToutSelectionner(); };
    edition.AffecterNiveau = [] { InfosAffichageClassePrev().AffecterNiveau(); };
    edition.AffecterMef = [] { InfosAffichageClassePrev().AffecterMef(); };
    // True only if the genre's display is this window, its list is visible and at least one class
    // is selected. The cast gives null for another kind of display or for none.
    edition.Affichees = [] {
        auto* f = dynamic_cast<TFicheListeClassePrev*>(InfosGenre(lcp::GenreClassesPrev).Affichage.get());
        return f != nullptr && f->Liste() != nullptr && f->Liste()->isVisible() &&
               !InfosAffichageClassePrev().Selection.empty();
    };
}
