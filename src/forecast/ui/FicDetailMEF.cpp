/*
 * Shows the services of the chosen MEF in a grid and applies the user's edits to their relations.
 * The rows live outside the form: a refresh has them built, sorts them and keeps in FOrdre the
 * indexes of those to show, and LigneDeGrille turns a grid row into a service through that order.
 * A cell edit goes from the column's editor to a Changer method, which checks the row and runs a
 * setter on its relations, made current one after the other; the base is then marked modified and
 * the rows are rebuilt. Entrer must come first, since a refresh does nothing before it, and Sortir
 * frees the rows. Consultation mode removes the creation row and blocks the edits.
 */
#include "forecast/ui/FicDetailMEF.h"

#include "forecast/ui/FicheAffichagePrevision.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/ui/ChoixEntreDeuxOptions.h"
#include "forecast/ui/FicListeMEF.h"

#include "controls/base/ImagesApplication.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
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
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/GEPStruc.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffMatiere.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace fic_detail_mef {

// A QPointer becomes null by itself when the form it watches is destroyed, so this one cannot keep
// the address of a dead form.
QPointer<TFormAffichageVOK> Instance;

// Grid rows 0 and 1 hold the titles. In consultation these are the only fixed rows; otherwise the
// creation row follows as grid row 2 and the data starts at row 3. Code that goes from a grid row
// to a service must therefore use FixedRows(), not this constant.
constexpr int32_t LignesTitres = 2;
// These names are the keys under which the list, the width table, the remembered layout, the
// drawing and the editors find a column. They are compared as std::string contents, so code must
// use these constants and not a retyped name.
constexpr const char* Activation = "ColActivationDetail";
constexpr const char* Matiere = "ColMatiereDetail";
constexpr const char* Discipline = "ColDisciplineMatiere";
constexpr const char* Effectif = "ColEffectif";
constexpr const char* Ponderation = "ColPonderationDetail";
constexpr const char* Modalite = "ColModaliteDetail";
constexpr const char* EnseigneeGEP = "ColDureeEnseigneeGEP";
constexpr const char* MinMaxGEP = "ColDureeMinMaxGEP";
constexpr const char* DedoubleeGEP = "ColDureeDedoubleeGEP";
constexpr const char* EnseigneeETA = "ColDureeEnseigneeETA";
constexpr const char* DedoubleETA = "ColDureeDedoubleETA";
constexpr const char* ReduiteETA = "ColDureeReduiteTA";
constexpr const char* EffectifParGroupe = "ColEffectifParGroupe";
constexpr const char* Eleve = "ColDureeEnseigneeEleve";

// One entry describes a column when it is declared. Conseil and TitreBas are translation keys.
// TitreHaut only sorts the column into a group: "GEP" gives merge group 1, another non-empty text
// group 2, and DessinerTitre chooses the words drawn over each group.
struct TColonne {
    const char* Nom;
    // The width at declaration only: Disposer replaces it at each layout with LargeurColonne, then
    // fits the columns to the panel.
    int32_t Largeur;
    const char* Conseil;
    const char* TitreHaut; // empty: the lower title spans both rows
    const char* TitreBas;
};
// The lower title of a group column; a single title spans both title rows.
constexpr std::array<TColonne, 14> Colonnes = {{
    {Activation, 26, "FicDetailMEFHintColActivationDetail", "", ""},
    {Matiere, 80, "FicDetailMEFHintColMatiereDetail", "", "FicDetailMefPrvMatiere"},
    {Discipline, 80, "FicDetailMEFHintColDisciplineDetail", "", "FicDetailMefPrvDisciplineMatiere"},
    {Effectif, 80, "FicDetailMEFHintColEffectifReel", "", "FicDetailMefPrvEffectif"},
    {Ponderation, 50, "FicDetailMEFHintColPonderationDetail", "", "FicDetailMefPrvPonderation"},
    {Modalite, 20, "FicDetailMEFHintColModaliteDetail", "", "FicDetailMefPrvME"},
    {EnseigneeGEP, 40, "FicDetailMEFHintColDureeEnseigneeGEP", "GEP", "FicDetailMefPrvClas"},
    {MinMaxGEP, 80, "FicDetailMEFHintColDureeMinMaxGEP", "GEP", "FicDetailMefPrvMnMx"},
    {DedoubleeGEP, 40, "FicDetailMEFHintColDureeDedoubleeGEP", "GEP", "FicDetailMefPrvDdb"},
    {EnseigneeETA, 40, "FicDetailMEFHintColDureeEnseigneeETA", "FicDetailMefPrvETABLISSEMENT", "FicDetailMefPrvClas"},
    {DedoubleETA, 40, "FicDetailMEFHintColDureeDedoubleeETA", "FicDetailMefPrvETABLISSEMENT", "FicDetailMefPrvDdb"},
    {ReduiteETA, 40, "FicDetailMEFHinColDureeReduiteETA", "FicDetailMefPrvETABLISSEMENT", "FicDetailMEFRed"},
    {EffectifParGroupe, 80, "FicDetailMEFHintColEffectifParGroupe", "FicDetailMefPrvETABLISSEMENT", "FicDetailMEFElRed"},
    {Eleve, 40, "FicDetailMEFHintColDureeEnseigneeEleve", "FicDetailMefPrvETABLISSEMENT", "FicDetailMefEleveCourt"},
}};

// Linear search by contents; an unknown name gives nullptr, which the caller has to test.
const TColonne* Colonne(const std::string& nom)
{
    for (const TColonne& c : Colonnes)
        if (nom == c.Nom)
            return &c;
    return nullptr;
}

// The width of a column by the display's size class 1 to 7.
int32_t LargeurColonne(const std::string& c, uint8_t niveau)
{
    // These are starting widths. Disposer sets them afresh at each layout before it narrows or
    // widens the columns, so the result of one layout does not pile up on the one before.
    return LargeurParEtape(c, niveau,
                           {{{Activation}, {20, 20, 20, 20, 20, 20, 20}},
                            {{Matiere}, {80, 90, 130, 150, 165, 180, 220}},
                            {{Discipline}, {30, 70, 76, 90, 110, 130, 120}},
                            {{Modalite}, {30, 30, 30, 30, 30, 30, 30}},
                            {{MinMaxGEP}, {30, 70, 76, 80, 80, 80, 80}}},
                           {60, 43, 43, 47, 52, 52, 52});
}

// The larger list fonts go with a 12-point screen font.
bool GrandAffichageActif() { return QApplication::font().pointSize() >= 12; }

// Both tables have seven entries, one for each size class, so EtapeTaille must give an index from
// 0 to 6. A class added to one table has to be added to the other and to LargeursNecessaires.
int32_t TaillePolice(uint8_t niveau)
{
    static constexpr int32_t grandes[] = {8, 8, 8, 9, 9, 9, 10};
    static constexpr int32_t autres[] = {6, 7, 7, 7, 7, 7, 8};
    const size_t i = EtapeTaille(niveau);
    return GrandAffichageActif() ? grandes[i] : autres[i];
}

// Sub-services keep one size whatever the size class: 8 points with a large screen font, else 6.
// DessinerCellule applies it over the size it took from TaillePolice.
int32_t TaillePoliceSousService() { return GrandAffichageActif() ? 8 : 6; }

// The widest the form asks to be at each size step; GetTailleNecessaire uses the entry as a
// ceiling.
constexpr int32_t LargeursNecessaires[] = {350, 400, 570, 700, 810, 840, 950};

// Read again at each use instead of being kept in a field, so that a change of mode takes effect
// at the next click or refresh.
bool EnConsultation() { return cadre::ModeConsultation(); }

// The creation row is the last fixed row. With three fixed rows it is row 2; without the
// AvecCreation option the answer is false, and the last fixed row is then a title.
bool EstLigneCreation(const TVokCustomList* l, int32_t ligne)
{
    return (l->VokOptions() & AvecCreation) != 0 && ligne == l->FixedRows() - 1;
}

// Reads a relation and returns a copy, with a guard held on the table's position around the read.
// A zero number, a missing table or a failed read gives a zeroed record, which callers see as MEF
// 0 and not deactivated.
TRelationMatiereMEF LireRelation(uint32_t relation)
{
    TRelationMatiereMEF r{};
    void* h = cadre::Handle(TableRelationMatiereMEF);
    if (h == nullptr || relation == 0)
        return r;
    XiPositionGuard garde(h);
    if (XiLireArticle(h, relation))
        r = *cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
    return r;
}

// Moves the table to the relation and leaves it there, because the setters named RelationCourante
// act on the current record. When it answers false the caller must not run a setter, which would
// work on whatever record was current before.
bool RendreCourante(uint32_t relation)
{
    void* h = cadre::Handle(TableRelationMatiereMEF);
    return h != nullptr && relation != 0 && XiLireArticle(h, relation);
}

// The same move on the MEF table. The position is not put back here, so BtnSupprimerClick holds a
// guard around its loop.
bool RendreMEFCourant(uint32_t mef)
{
    void* h = cadre::Handle(TableMEF);
    return h != nullptr && mef != 0 && XiLireArticle(h, mef);
}

// The numbers are copied into a vector before the list is freed, so callers own the result and
// have nothing to release. An empty result makes the refresh hide the panel.
std::vector<uint32_t> MEFChoisis()
{
    TListeCardinaux s{};
    InitialiserListeCardinaux(s);
    MEFSelectionnes(s);
    std::vector<uint32_t> mefs(s.Elements, s.Elements + s.Nombre);
    LibererListeCardinaux(s);
    return mefs;
}

// The relation and its daughters, daughters first.
std::vector<uint32_t> RelationEtFilles(uint32_t relation)
{
    std::vector<uint32_t> liste;
    if (!RendreCourante(relation))
        return liste;
    // The numbers are collected before anything is changed: callers then modify or delete the
    // relations from this list, not in the middle of a walk through the table. The callback
    // returns false so that the walk goes on to the end.
    PourChaqueFilleEtRelationCourante(true, [&] {
        liste.push_back(RelationMatiereMEFCourante());
        return false;
    });
    return liste;
}

bool Oui(int32_t reponse) { return reponse == ResultatMessage::Oui; }

// With selonPreference true, the user's confirmation setting is passed on to AfficherMessage; with
// false, that argument is true whatever the setting. Deleting a service uses false, switching all
// services on or off uses true.
int32_t Confirmer(const std::string& texte, bool selonPreference)
{
    return AfficherMessage(selonPreference ? PreferencesUtilisateur().AfficherConfirmations : true, texte, " ", true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, 1);
}

std::string NomLogiciel() { return NomLogicielGestion(0); }

std::vector<std::string>& DispositionColonnes() { return DispositionColonnesDetailMEF(); }

} // namespace fic_detail_mef
namespace fdm = fic_detail_mef;

// A function-local static, so the column order outlives the form and is found again by the next
// one. It stays empty until a first layout is remembered, and DeclarerColonnes then keeps the
// declared order.
std::vector<std::string>& DispositionColonnesDetailMEF()
{
    static std::vector<std::string> disposition;
    return disposition;
}

// The last scope confirmed in the deletion dialog, false for the chosen MEF and true for all of
// them. It is returned by reference, and lasts as long as the program, so that the next dialog
// opens on the same choice.
bool& PorteeSuppressionTousMEF()
{
    static bool tous = false;
    return tous;
}

// Builds the panel, the title bar, the list with its callbacks and the two buttons, then declares
// the columns. No service is read here: the rows come with the first refresh after Entrer.
TFicheDetailMEF::TFicheDetailMEF(QWidget* parent) : TFicheAffichagePrevision(parent)
{
    setObjectName(QStringLiteral("FicheDetailMEF"));
    resize(800, 500);
    RemplacerInstance(fdm::Instance);

    CreerPanneau("PanelFondDetailMef", RetaillagePanneau::Avant, VisibilitePanneau::ParContenu);
    PanelFenetreDetailMef = PanneauSansBord(FPanneau, "PanelFenetreDetailMef");

    FTitre = PanneauTitre(PanelFenetreDetailMef, "PanelFondTitreMef");
    BtnMasquerInutiles = ControleNomme<TQxFlatBoutonImage>(FTitre, "BtnMasquerInutiles");
    TQxFlatBoutonImage::ChargerImageBouton(*BtnMasquerInutiles, "MasquerCoursAucun");
    BtnMasquerInutiles->OnClick = [this](QObject*) { BtnMasquerClick(); };

    ListeDetailMef = ControleNomme<TQxSkinListe>(PanelFenetreDetailMef, "ListeDetailMef");
    TVokStringList* l = ListeDetailMef->Liste();
    l->LibelleCreationCourt = TraduireCle("FicDetailMEFCreationCourt");
    l->LibelleCreationLong = TraduireCle("FicDetailMEFCreationLong");
    l->SetDefaultRowHeight(18);
    // Titles over two rows: no raised edge across them.
    l->SetCtl3D(false);
    // The user may drag columns. MemoriserDispositionColonnes records the resulting order and
    // DeclarerColonnes replays it.
    l->SetOptions(static_cast<TListOptions>(l->Options() | goColMoving));
    ListeDetailMef->SetScrollBars(TScrollStyle::ssVertical);
    ListeDetailMef->SetNombreTris(1);
    ListeDetailMef->SetAvecBoutonCle(true);
    ListeDetailMef->AffecterConseilBoutonCle(TexteTraduit("FicDetailMEFParametrageListeService"));
    ListeDetailMef->OnBoutonCleClick = [this](QObject*) { ListeDetailMefBoutonCleClick(); };
    ListeDetailMef->SurRequeteModification = [](QObject*, TListCoord) { return !fdm::EnConsultation(); };
    // The creation test is a copy of the modification test, taken at this line; changing
    // SurRequeteModification afterwards would not change this one.
    ListeDetailMef->SurRequeteCreation = ListeDetailMef->SurRequeteModification;
    ListeDetailMef->SurRequeteSuppression = [this](QObject*, TListCoord) {
        return !fdm::EnConsultation() && ListeDetailMef->NombreLignesSelectionnees() > 0;
    };
    // Band rows carry subject 0 and only a label, so they cannot be selected. c.Y is a grid row
    // that counts the fixed rows, as LigneDeGrille expects.
    ListeDetailMef->SurRequeteSelection = [this](QObject*, TListCoord c) {
        const TLigneServiceMEF* ligne = LigneDeGrille(c.Y);
        return ligne != nullptr && ligne->Matiere != 0;
    };
    ListeDetailMef->SurSelection = [this](QObject*) { ListeDetailMefSurSelection(); };
    ListeDetailMef->SurSuppression = [this](QObject*) { ListeDetailMefSurSuppression(); };
    // Sort events raised before Entrer are ignored. Afterwards the rows are only put in another
    // order, not rebuilt, because sorting changes none of their contents.
    ListeDetailMef->SurTrierColonnes = [this](QObject*, TypeTrisChanges) {
        if (!FEntree)
            return;
        ColonneTriDetailMEF = ListeDetailMef->ColonneDeTri(1);
        RafraichirDetailMEF(true, false);
    };
    ListeDetailMef->SurAutoriserHint = [](QObject*, uint32_t, const TypeNomColonne& nom) {
        return nom == fdm::Discipline || nom == fdm::Effectif;
    };
    ListeDetailMef->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        const TVokStringList* liste = ListeDetailMef->Liste();
        // The hint gives a row number that starts at 1 for the first data row. With three fixed
        // rows, row 1 becomes 1 + 3 - 1 = 3, the first grid row under the creation row.
        return TexteConseil(liste->NomColonneVisible(int32_t(colonne)), int32_t(ligne) + liste->FixedRows() - 1);
    };
    // The text for a dragged row is the subject's code and label, cut to 39 chars. Bands and rows
    // without a service give an empty text.
    ListeDetailMef->SurAccederInfoFantome = [this](QObject*, int32_t, int32_t ligne) {
        const TLigneServiceMEF* l = LigneDeGrille(ligne);
        if (l == nullptr || l->Matiere == 0)
            return std::string();
        return (CodeMatiere(l->Matiere) + " - " + LibelleMatiere(l->Matiere)).substr(0, 39);
    };
    ListeDetailMef->OnMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers m, int32_t x, int32_t y) {
        ListeDetailMefMouseUp(b, m, x, y);
    };

    BtnCreerSousService = BoutonPrevision(FPanneau, "BtnCreerSousService", TexteTraduit("FicDetailMEFCreer"),
                                          [this] { BtnCreerSousServiceClick(); });
    BtnSupprimer = BoutonPrevision(FPanneau, "BtnSupprimer", TexteTraduit("FicDetailMEFSupprimer"),
                                   [this] { BtnSupprimerClick(); });

    DeclarerColonnes();
    ListeDetailMef->AffecterColonneDeTri(1, ColonneTriDetailMEF);
    // The panel stays hidden until RafraichirDetailMEF finds at least one chosen MEF.
    FPanneau->hide();
}

TFicheDetailMEF::~TFicheDetailMEF()
{
    // The layout is read from the list, so this must happen while the list still exists.
    MemoriserDispositionColonnes();
    // The shared pointer is cleared only if it still designates this form: a newer form may
    // already have taken the place, and must not be forgotten when the older one goes.
    if (fdm::Instance == this)
        fdm::Instance = nullptr;
}

// Records the column names from left to right. The list gives a position for each declared column,
// so the pairs are sorted by position and only the names are kept: (2, A) and (1, B) give B, A.
void TFicheDetailMEF::MemoriserDispositionColonnes()
{
    if (ListeDetailMef == nullptr)
        return;
    std::vector<std::string>& d = fdm::DispositionColonnes();
    // The former order is dropped first; otherwise each visit would append the names once more.
    d.clear();
    const int32_t n = ListeDetailMef->NombreColonnes();
    std::vector<std::pair<int32_t, std::string>> positions;
    // The list numbers its columns from 1, hence the bounds 1 to n.
    for (int32_t i = 1; i <= n; ++i)
        positions.emplace_back(ListeDetailMef->PositionColonne(i), ListeDetailMef->NomColonne(i));
    std::sort(positions.begin(), positions.end());
    for (const auto& [position, nom] : positions)
        d.push_back(nom);
}

// Declares the columns from the table, with a drawing routine for titles, creation row and cells,
// and an editor. Then it puts back the order remembered from the previous visit.
void TFicheDetailMEF::DeclarerColonnes()
{
    ListeDetailMef->SupprimerColonnes();
    for (const fdm::TColonne& c : fdm::Colonnes) {
        const std::string nom = c.Nom;
        // The callbacks capture the name by copy because they are called long after the loop has
        // ended. The activation column and the Eleve column get an empty editor: the first is
        // switched by a mouse click, the second only displays a duration.
        ListeDetailMef->AjouterColonne(
            nom, c.Largeur,
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerTitre(nom, l, ligne, rect);
            },
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerCreation(nom, l, ligne, rect);
            },
            [this, nom](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(nom, l, ligne, rect, etat);
            },
            nom == fdm::Activation || nom == fdm::Eleve
                ? TRoutineSaisieColonne{}
                : TRoutineSaisieColonne([this, nom](TVokStringList* l, int32_t colonne, int32_t ligne,
                                                    TypeToucheDeValidation& finale, bool& continuer) {
                      SaisirCellule(nom, l, colonne, ligne, finale, continuer);
                  }),
            TraduireCle(c.Conseil));
        // The group titles over the GEP hours and over the school's hours.
        const std::string haut = c.TitreHaut;
        // The number given here comes back from RectangleFusionne in DessinerTitre, where 1 and 2
        // choose the group title. Both places must keep the same numbers.
        if (!haut.empty())
            ListeDetailMef->Liste()->AffecterFusion(nom, 0, haut == "GEP" ? 1u : 2u);
    }
    // A column moved by the user keeps its place on the next visit.
    const std::vector<std::string>& d = fdm::DispositionColonnes();
    // Names are replayed from left to right, so the places already filled are not disturbed: d[0]
    // goes to position 1, then d[1] to position 2. A remembered name that the list no longer knows
    // is passed over.
    for (size_t i = 0; i < d.size(); ++i)
        if (ListeDetailMef->IndiceColonne(d[i]) > 0)
            ListeDetailMef->DeplacerColonne(d[i], int32_t(i + 1));
}

// A bit that is set hides its column, so options at 0 show everything. The HeuresGEP bit governs
// three columns together. The refresh calls this each time, which makes a changed setting visible
// without declaring the columns again.
void TFicheDetailMEF::AppliquerOptionsColonnesDetailMEF()
{
    const uint8_t options = InfosBase().ConfigurationStructure.OptionsListeServicesMEF;
    ListeDetailMef->AfficherColonne(fdm::Ponderation, (options & OptionColonnesDetailMEF::Ponderation) == 0);
    ListeDetailMef->AfficherColonne(fdm::Modalite, (options & OptionColonnesDetailMEF::Modalite) == 0);
    for (const char* c : {fdm::EnseigneeGEP, fdm::MinMaxGEP, fdm::DedoubleeGEP})
        ListeDetailMef->AfficherColonne(c, (options & OptionColonnesDetailMEF::HeuresGEP) == 0);
}

// ---- Display -------------------------------------------------------------------------------------------

void TFicheDetailMEF::Entrer()
{
    // Must be set before the refresh, which returns at once while FEntree is false.
    FEntree = true;
    RafraichirDetailMEF(false, true);
}

// Saves the layout and frees the shared rows. FOrdre holds indexes into those rows, so it is
// emptied with them; FEntree then blocks refreshes until the next Entrer.
void TFicheDetailMEF::Sortir()
{
    MemoriserDispositionColonnes();
    LibererLignesServicesMEF();
    FOrdre.clear();
    FEntree = false;
}

// A non-zero argument keeps the selection; the rows are rebuilt in both cases, since the data may
// have changed elsewhere.
void TFicheDetailMEF::Actualiser(int32_t argument) { RafraichirDetailMEF(argument != 0, true); }

bool TFicheDetailMEF::VisibleEnEntrant() { return !fdm::MEFChoisis().empty(); }

void TFicheDetailMEF::GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t&)
{
    // Only the width is limited. With a step whose entry is 700, an offer of 1000 becomes 700 and
    // an offer of 500 stays 500; the height is left as received.
    largeur = std::min(largeur, fdm::LargeursNecessaires[EtapeTaille(tailles.EtapeLargeur)]);
}

void TFicheDetailMEF::Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle)
{
    // Set before the base class places the form, because Disposer takes its fonts and column
    // widths from this value.
    FNiveauTaille = std::clamp<uint8_t>(tailles.EtapeLargeur, 1, 7);
    TFicheAffichagePrevision::Placer(tailles, rectangle);
}

// Brings the grid in line with the data. garderSelection selects the same services again
// afterwards; reconstruire builds the rows anew, and without it the existing rows are only sorted
// and counted again. Do not keep a pointer from LigneDeGrille across a call that rebuilds.
void TFicheDetailMEF::RafraichirDetailMEF(bool garderSelection, bool reconstruire)
{
    if (!FEntree)
        return;
    const bool visible = ListeDetailMef->isVisible();
    ListeDetailMef->hide();
    // Row numbers change with sorting and rebuilding, so a selected row is remembered by its first
    // relation. This has to be read now, while FOrdre, the rows and the number of fixed rows still
    // belong to the old display.
    std::vector<uint32_t> notes;
    if (garderSelection)
        for (int32_t i = 1; i <= ListeDetailMef->NombreLignesSelectionnees(); ++i)
            if (const TLigneServiceMEF* l = LigneDeGrille(int32_t(ListeDetailMef->LigneSelectionnee(i)) +
                                                          ListeDetailMef->Liste()->FixedRows() - 1);
                l != nullptr && !l->Relations.empty())
                notes.push_back(l->Relations.front());
    AppliquerOptionsColonnesDetailMEF();
    const std::vector<uint32_t> mefs = fdm::MEFChoisis();
    TVokStringList* liste = ListeDetailMef->Liste();
    if (mefs.empty()) {
        // With no MEF chosen, the rows and their order are dropped together, so that LigneDeGrille
        // answers nullptr for every grid row.
        FPanneau->hide();
        LibererLignesServicesMEF();
        FOrdre.clear();
    } else {
        FPanneau->show();
        if (reconstruire) {
            ConstruireLignesServicesMEF(mefs);
            FTitre->SetCaption(QString::fromStdString(
                "      " + TitreAffichage(LibelleLongMEF(mefs.front()), int32_t(mefs.size()), TraduireCle("WinConstMEFs"))));
        }
        ListeDetailMef->AffecterColonneDeTri(1, ColonneTriDetailMEF);
        ListeDetailMef->ViderSelection();
        // The number of fixed rows is settled before the lines are initialised and selected, since
        // each conversion between grid row and service uses it: 2 in consultation, 3 with the
        // creation row.
        if (fdm::EnConsultation()) {
            liste->SetVokOptions(0);
            liste->SetFixedRows(fdm::LignesTitres);
        } else {
            liste->SetVokOptions(AvecCreation | AvecSuppression | AvecModification);
            liste->SetFixedRows(fdm::LignesTitres + 1);
        }
        // The sort must run before the order is read on the next line.
        AppliquerColonneTriDetailMEF(ColonneTriDetailMEF);
        FOrdre = OrdreAffichageServicesMEF();
        // The order also lists rows that are not to be shown; cutting it to the number of
        // displayed rows removes them and relies on the displayed ones coming first. The min
        // prevents resize from adding zero entries, which would repeat row 0.
        FOrdre.resize(std::min<size_t>(FOrdre.size(), NombreLignesAffichees()));
        ListeDetailMef->InitialiserLignes(int32_t(FOrdre.size()), 0, 0);
        Disposer();
    }
    // Selects again the rows that hold a remembered relation. If relation 12 was noted and now
    // sits in the service at FOrdre[3], list row 4 is selected, as selection counts from 1. A
    // relation whose row has gone is simply not selected.
    for (size_t i = 0; i < FOrdre.size() && !notes.empty(); ++i) {
        const TLigneServiceMEF& l = LignesServicesMEF()[FOrdre[i]];
        // binary_search needs Relations sorted in ascending order. After the erase the iterator is
        // no longer valid, so the break must follow; it also limits a row to one match.
        for (auto it = notes.begin(); it != notes.end(); ++it)
            if (std::binary_search(l.Relations.begin(), l.Relations.end(), *it)) {
                ListeDetailMef->SelectionnerLigne(uint32_t(i + 1));
                notes.erase(it);
                break;
            }
    }
    MettreAJourBoutonsDetailMEF();
    ListeDetailMef->setVisible(visible || !FPanneau->isHidden());
    liste->Invalidate();
}

// Must run after each change of selection, mode or display setting, because the state of the
// buttons is worked out only here.
void TFicheDetailMEF::MettreAJourBoutonsDetailMEF()
{
    const bool consultation = fdm::EnConsultation();
    BtnSupprimer->setEnabled(AUnServiceDesactive() && !consultation);
    BtnMasquerInutiles->setToolTip(TexteTraduit(AfficherServicesDesactives ? "FicDetailMefPrvMasquerServicesInut"
                                                                           : "FicDetailMefPrvAfficherServicesInut"));
    TQxFlatBoutonImage::ChargerImageBouton(*BtnMasquerInutiles,
                                           AfficherServicesDesactives ? "MasquerCoursAucun" : "MasquerCoursAnnules");
    BtnMasquerInutiles->show();
    // A single selected row is needed to know which service to detail; with none or several, l
    // stays null and the creation button is disabled.
    const TLigneServiceMEF* l =
        ListeDetailMef->NombreLignesSelectionnees() == 1
            ? LigneDeGrille(int32_t(ListeDetailMef->LigneSelectionnee(1)) + ListeDetailMef->Liste()->FixedRows() - 1)
            : nullptr;
    // Sub-services go one level deep: a row that is already a sub-service cannot be detailed, nor
    // can a deactivated one. BtnCreerSousServiceClick repeats these tests before it acts.
    BtnCreerSousService->setEnabled(l != nullptr && !l->Desactivee && !l->EstSousService && !consultation);
    BtnCreerSousService->SetCaption(
        TexteTraduit(l != nullptr && l->ASousServices ? "FicDetailMEFCreer" : "FicDetailMEFDetailler"));
    // A new caption resizes the button to its text: it takes its place again.
    PlacerBoutons();
}

// Sets the font, resets the column widths for the size class, places the window and then fits the
// columns to the width, by narrowing or by widening but not both.
void TFicheDetailMEF::Disposer()
{
    TVokStringList* l = ListeDetailMef->Liste();
    QFont police = l->font();
    police.setPointSize(fdm::TaillePolice(FNiveauTaille));
    l->setFont(police);
    for (const fdm::TColonne& c : fdm::Colonnes)
        ListeDetailMef->AffecterLargeurColonneNommee(c.Nom, fdm::LargeurColonne(c.Nom, FNiveauTaille));
    const int32_t largeurPanel = FPanneau->width(), hauteurPanel = FPanneau->height();
    // Keeps 33 pixels under the list for the buttons, which start 5 below it and are 26 high. In a
    // panel 400 high the list window gets 367 and the buttons run from 372 to 398. A panel of 33
    // pixels or less gives the list its whole height.
    const int32_t hauteur = hauteurPanel - 33 > 0 ? hauteurPanel - 33 : hauteurPanel;
    const int32_t largeur = std::max(0, largeurPanel - 8);
    DisposerFenetreListe(PanelFenetreDetailMef, FTitre, BtnMasquerInutiles, ListeDetailMef, 0, 0, largeur,
                         hauteur);
    // The columns share the width: the subject and the discipline columns take or give the most.
    const int32_t disponible = largeur - TQxSkinListe::LargeurAscenseur() - 4;
    // Pixels a column gives or takes in one pass: 5 for the subject, 4 for the discipline, 1 for
    // the others. 0 keeps the activation column at its fixed width.
    auto pas = [](const std::string& nom) { return nom == fdm::Matiere ? 5 : nom == fdm::Discipline ? 4 : nom == fdm::Activation ? 0 : 1; };
    std::vector<std::string> affichees;
    for (const fdm::TColonne& c : fdm::Colonnes)
        if (ListeDetailMef->ColonneEstAffichee(c.Nom))
            affichees.push_back(c.Nom);
    // Each shown column counts one pixel more than its width. The sum is worked out again at each
    // call because the loops below change the widths between calls.
    auto total = [&] {
        int32_t t = 0;
        for (const std::string& c : affichees)
            t += ListeDetailMef->LargeurColonneNommee(c) + 1;
        return t;
    };
    if (disponible > 0 && !affichees.empty()) {
        const int32_t avant = total();
        bool fin = false;
        // Narrows in passes over the columns until the total fits. The loop also ends when a
        // column would drop below 14 pixels, even if the total is still too wide, and after 1000
        // passes at the latest.
        for (int32_t tours = 0; total() > disponible && !fin && tours < 1000; ++tours)
            for (const std::string& c : affichees) {
                if (total() <= disponible)
                    break;
                const int32_t p = pas(c);
                if (p == 0)
                    continue;
                const int32_t w = ListeDetailMef->LargeurColonneNommee(c) - p;
                // The width is still applied before the test on 14 ends the loops, and never falls
                // below 1.
                ListeDetailMef->AffecterLargeurColonneNommee(c, std::max(1, w));
                if (w < 14) {
                    fin = true;
                    break;
                }
            }
        // Tells which of the two adjustments applies. Without it, columns that have just been
        // narrowed could be widened again by the loop below.
        const bool retrecies = total() != avant;
        // Narrowed: the subject column takes what is left; otherwise every column widens in turn.
        if (retrecies && total() < disponible)
            ListeDetailMef->AffecterLargeurColonneNommee(fdm::Matiere, ListeDetailMef->LargeurColonneNommee(fdm::Matiere) +
                                                                           disponible - total());
        // Widens in passes while there is room. The missing width is measured before each column
        // and caps its step, so the total lands on the available width without passing it: with 3
        // pixels missing, the subject takes 3, not 5. The limit of 2000 ends the loop if the total
        // never gets there.
        for (int32_t tours = 0; !retrecies && total() < disponible && tours < 2000; ++tours)
            for (const std::string& c : affichees) {
                const int32_t p = pas(c), manque = disponible - total();
                if (manque <= 0)
                    break;
                if (p != 0)
                    ListeDetailMef->AffecterLargeurColonneNommee(c, ListeDetailMef->LargeurColonneNommee(c) + std::min(p, manque));
            }
    }
    ListeDetailMef->DisposerComposants();
    PlacerBoutons();
}

// Divides the width into seven units, 1.5 for the first button and 2.5 for the second. For a panel
// 710 wide, u is 100: the first button is 150 wide, the second starts at 155 and is 250 wide.
void TFicheDetailMEF::PlacerBoutons()
{
    const int32_t largeur = PanelFenetreDetailMef->width(), bas = PanelFenetreDetailMef->height() + 5;
    const int32_t u = std::max(0, largeur - 10) / 7;
    BtnCreerSousService->setGeometry(0, bas, int32_t(std::lround(1.5 * u)), 26);
    BtnSupprimer->setGeometry(int32_t(std::lround(1.5 * u)) + 5, bas, int32_t(std::lround(2.5 * u)), 26);
}

// ---- Rows ----------------------------------------------------------------------------------------------

int32_t TFicheDetailMEF::LigneCreation() const
{
    // Gives the grid row of the creation line, or -1 when the list has none, as in consultation.
    const TVokStringList* l = ListeDetailMef->Liste();
    return fdm::EstLigneCreation(l, l->FixedRows() - 1) ? l->FixedRows() - 1 : -1;
}

int32_t TFicheDetailMEF::NombreLignesDonnees() const { return int32_t(FOrdre.size()); }

// The one passage from a grid row to a service. With three fixed rows, grid row 5 is FOrdre[2],
// which is an index into the shared rows. Titles, the creation row and rows past the end give
// nullptr. The pointer is good only until the rows are rebuilt, so callers copy what they need
// later.
const TLigneServiceMEF* TFicheDetailMEF::LigneDeGrille(int32_t ligne) const
{
    const int32_t i = ligne - ListeDetailMef->Liste()->FixedRows();
    if (i < 0 || size_t(i) >= FOrdre.size() || FOrdre[size_t(i)] >= LignesServicesMEF().size())
        return nullptr;
    return &LignesServicesMEF()[FOrdre[size_t(i)]];
}

// The reverse search, from a relation to the grid row that shows it, or -1. It depends on
// Relations being sorted, as the search is binary.
int32_t TFicheDetailMEF::LigneGrilleDeRelation(uint32_t relation) const
{
    for (size_t i = 0; i < FOrdre.size(); ++i) {
        const TLigneServiceMEF& l = LignesServicesMEF()[FOrdre[i]];
        if (std::binary_search(l.Relations.begin(), l.Relations.end(), relation))
            return int32_t(i) + ListeDetailMef->Liste()->FixedRows();
    }
    return -1;
}

// Compares the service's head count with that of the MEF of its first relation; rows without a MEF
// position are never concerned. The test is strict: 25 pupils against 24 is true, 24 against 24 is
// false. It decides both the red text and the hint.
bool TFicheDetailMEF::EffectifSuperieurAuMEF(const TLigneServiceMEF& ligne)
{
    if (ligne.PositionMEF == 0 || ligne.Relations.empty())
        return false;
    const uint32_t mef = fdm::LireRelation(ligne.Relations.front()).MEF;
    return mef != 0 && ValeurEffectifMEF(mef) < ligne.Effectif;
}

std::string TFicheDetailMEF::TexteCellule(const std::string& c, const TLigneServiceMEF& l) const
{
    // A band has a label and no service, so its text appears under the subject column alone.
    if (l.Matiere == 0)
        return c == fdm::Matiere ? l.Libelle : std::string();
    // A service detailed into sub-services shows only what its sub-services share.
    if (l.ASousServices && c != fdm::Matiere && c != fdm::Discipline && c != fdm::EnseigneeGEP && c != fdm::MinMaxGEP &&
        c != fdm::DedoubleeGEP)
        return {};
    if (c == fdm::Matiere)
        return TexteLibelleService(l);
    if (c == fdm::Discipline)
        return TexteDisciplineService(l);
    if (c == fdm::Effectif)
        return TexteEffectifService(l);
    if (c == fdm::Ponderation)
        return TextePonderationService(l);
    if (c == fdm::Modalite)
        return TexteModaliteService(l);
    if (c == fdm::EnseigneeGEP)
        return TexteDureeEnseigneeGEP(l);
    if (c == fdm::MinMaxGEP)
        return TexteDureeMinMaxGEP(l);
    if (c == fdm::DedoubleeGEP)
        return TexteDureeDedoubleeGEP(l);
    if (c == fdm::EnseigneeETA)
        return TexteDureeEnseigneeETA(l);
    if (c == fdm::DedoubleETA)
        return TexteDureeDedoubleeETA(l);
    if (c == fdm::ReduiteETA)
        return TexteDureeReduiteETA(l);
    if (c == fdm::EffectifParGroupe)
        return TexteEffectifParGroupeService(l);
    if (c == fdm::Eleve)
        return TexteDureeEnseigneeEleve(l);
    // The activation column ends here with an empty text, as DessinerCellule shows its state with
    // an image.
    return {};
}

// Gives the discipline's full name, or the warning on a head count above that of its MEF. Other
// columns, bands and the unnamed discipline give an empty text. It takes a grid row, so callers
// convert first.
std::string TFicheDetailMEF::TexteConseil(const std::string& colonne, int32_t ligneGrille) const
{
    const TLigneServiceMEF* l = LigneDeGrille(ligneGrille);
    if (l == nullptr || l->Matiere == 0)
        return {};
    if (colonne == fdm::Discipline && l->Discipline != 0 && l->Discipline != DisciplineSansNom())
        return NomDeDiscipline(l->Discipline) + " " + LibelleDeDiscipline(l->Discipline);
    if (colonne == fdm::Effectif && EffectifSuperieurAuMEF(*l))
        return TraduireCle("FicDetailMefEffectifMatiereSuperieure");
    return {};
}

// ---- Drawing -------------------------------------------------------------------------------------------

void TFicheDetailMEF::DessinerTitre(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    const fdm::TColonne* colonne = fdm::Colonne(c);
    if (p == nullptr || colonne == nullptr || ligne < 0 || ligne >= fdm::LignesTitres)
        return;
    // The merge needs the place of the column among the visible ones, counted from 1; it changes
    // when columns are moved or hidden, so it is looked up at each drawing.
    int32_t position = 0;
    for (int32_t i = 1; i <= l->ColCount() && position == 0; ++i)
        if (l->NomColonneVisible(i) == c)
            position = i;
    // A group title spans the shown columns of its group; a single title spans both title rows.
    QRect zone = rect;
    // On return zone covers the merged title, and each column of the group paints that whole zone.
    // The result chooses the text: 1 for the software's name, 2 for the school's title, anything
    // else for the column's own title.
    const uint32_t fusion = l->RectangleFusionne(c, position, ligne, zone);
    p->save();
    MettreEnGras(*p);
    p->fillRect(zone, p->brush());
    if (c == fdm::Activation) {
        const QImage image = ImageRessource("ModifEnMultiSelection", TClasseGraphique::Bitmap);
        if (!image.isNull())
            p->drawImage(zone.left() + (zone.width() - image.width()) / 2, zone.top() + (zone.height() - image.height()) / 2,
                         image);
    } else {
        const QString texte = fusion == 1   ? QString::fromStdString(fdm::NomLogiciel())
                              : fusion == 2 ? TexteTraduit("FicDetailMefPrvETABLISSEMENT")
                                            : TexteTraduit(colonne->TitreBas);
        p->drawText(zone.adjusted(1, 0, -1, 0), int(Qt::AlignCenter | Qt::TextWordWrap), texte);
    }
    p->restore();
}

void TFicheDetailMEF::DessinerCreation(const std::string& c, TVokStringList* l, int32_t, QRect& rect)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    if (p == nullptr)
        return;
    // The canvas is shared by all the cells, so pen and font changes are undone by restore; the
    // drawing routines must keep save and restore paired on each way out.
    p->save();
    p->fillRect(rect, QColor(Qt::white));
    if (c == fdm::Matiere) {
        p->setPen(QCouleur(l->CouleurTexteCreationSkin));
        DessinerTexteCellule(*p, rect, 2, 2, QString::fromStdString(l->LibelleCreationLong),
                             DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    p->restore();
}

// Paints a cell from its service. Bands, the activation image and the placeholder subject each
// return early, after their own restore; the other cells get a background by kind of row, then
// their text.
void TFicheDetailMEF::DessinerCellule(const std::string& c, TVokStringList* l, int32_t ligne, QRect& rect, uint8_t etat)
{
    QPainter* p = l ? l->Canvas() : nullptr;
    const TLigneServiceMEF* s = LigneDeGrille(ligne);
    if (p == nullptr || s == nullptr)
        return;
    // A selected cell keeps the brush and pen already set on the canvas, so the colours worked out
    // below apply to unselected cells only.
    const bool selectionnee = (etat & gdSelected) != 0;
    const QColor fond = QCouleur(TQxSkinListe::CouleurFondListe(l));
    const QColor niveau = QCouleur(TQxSkinListe::CouleurNiveauListe(l, 1, 2));
    p->save();
    QFont f = p->font();
    f.setPointSize(fdm::TaillePolice(FNiveauTaille));
    // The whole row's rectangle, for what is drawn across it.
    auto rangee = [&] {
        const QRect premier = l->RectangleCellule(0, ligne), dernier = l->RectangleCellule(l->ColCount() - 1, ligne);
        return QRect(premier.left(), rect.top(), dernier.right() - premier.left() + 1, rect.height());
    };
    if (s->Matiere == 0) {
        TJeuxCouleurs jeu;
        TQxSkinListe::JeuCouleursListe(l, jeu);
        // Every cell paints the whole row, over the lines between the cells.
        const QRect r = rangee();
        p->fillRect(r, QCouleur(jeu.Couleurs[6]));
        f.setBold(true);
        p->setFont(f);
        p->setPen(QColor(Qt::white));
        p->drawText(r, int(Qt::AlignCenter), QString::fromStdString(s->Libelle));
        p->restore();
        return;
    }
    // Background by kind of row. An active ordinary service has its subject and Eleve cells in the
    // level colour and the rest white; one detailed into sub-services has the level colour right
    // across; a deactivated one takes the list's background. An active sub-service is white except
    // in the activation and Eleve columns.
    QColor couleur = QColor(Qt::white);
    if (s->EstSousService) {
        f.setPointSize(fdm::TaillePoliceSousService());
        f.setItalic(true);
        couleur = s->Desactivee || c == fdm::Activation || c == fdm::Eleve ? fond : QColor(Qt::white);
    } else if (s->ASousServices)
        couleur = s->Desactivee ? fond : niveau;
    else if (s->Desactivee)
        couleur = fond;
    else if (c == fdm::Matiere || c == fdm::Eleve)
        couleur = niveau;
    p->setFont(f);
    if (!selectionnee) {
        p->setBrush(couleur);
        p->setPen(QColor(Qt::black));
    }
    p->fillRect(rect, selectionnee ? p->brush().color() : couleur);
    if (c == fdm::Activation) {
        // A sub-service has no tick of its own, because activation is switched from its parent row
        // and carries over to the daughters.
        if (!s->EstSousService) {
            const QImage image = ImageRessource(s->Desactivee ? "CocheCroixGrise" : "CocheVerte");
            if (!image.isNull())
                p->drawImage(rect.left() + 2, rect.top() + 2, image.scaled(std::max(1, rect.height() - 4),
                                                                           std::max(1, rect.height() - 4),
                                                                           Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        p->restore();
        return;
    }
    // The placeholder subject: its discipline and head count are a silver band across the row.
    if (s->Matiere == MatiereSansNom() && (c == fdm::Discipline || c == fdm::Effectif) && !selectionnee) {
        p->fillRect(rect, QColor(192, 192, 192));
        p->restore();
        return;
    }
    const std::string texte = TexteCellule(c, *s);
    // Red marks a head count above that of the MEF, or a group size shown as XX. On a selected row
    // the pen is left alone so that the text keeps the selection's colour.
    if (!selectionnee && ((c == fdm::Effectif && EffectifSuperieurAuMEF(*s)) || (c == fdm::EffectifParGroupe && texte == "XX")))
        p->setPen(QColor(Qt::red));
    const uint32_t alignement = c == fdm::Matiere || c == fdm::Discipline ? DT_LEFT : c == fdm::Modalite ? DT_CENTER : DT_RIGHT;
    DessinerTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte), alignement | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

// ---- Editing -------------------------------------------------------------------------------------------

int32_t TFicheDetailMEF::ColonneGrille(const std::string& colonne) const
{
    return ColonneGrillePrevision(ListeDetailMef->Liste(), colonne);
}

// The cell rectangle is relative to the list's viewport, while the duration choosers opened under
// a cell need screen coordinates.
QRect TFicheDetailMEF::RectangleEcranCellule(int32_t colonneGrille, int32_t ligne) const
{
    TVokStringList* l = ListeDetailMef->Liste();
    const QRect r = l->RectangleCellule(colonneGrille, ligne);
    return QRect(l->viewport()->mapToGlobal(r.topLeft()), r.size());
}

// Common path of the row edits. It runs the setter on each relation of the row and answers true if
// at least one changed. The base is marked and the rows are rebuilt once, after the loop, and not
// at all when nothing changed.
bool TFicheDetailMEF::PourChaqueRelationDeLaLigne(int32_t ligne, const std::function<bool()>& changer)
{
    const TLigneServiceMEF* l = LigneDeGrille(ligne);
    if (l == nullptr || fdm::EnConsultation())
        return false;
    // Copied because the refresh rebuilds the rows and leaves l pointing at nothing usable.
    const std::vector<uint32_t> relations = l->Relations;
    bool change = false;
    // The order of the two conditions matters: the setter works on the current record, so it runs
    // only when the relation was really made current.
    for (uint32_t r : relations)
        if (fdm::RendreCourante(r) && changer())
            change = true;
    if (change) {
        MarquerBaseModifiee();
        RafraichirDetailMEF(true, true);
    }
    return change;
}

namespace fic_detail_mef {
// Editors that refuse deactivated rows, rows with sub-services and bands.
bool Modifiable(const TLigneServiceMEF* l) { return l != nullptr && l->Matiere != 0 && !l->Desactivee && !l->ASousServices && !l->Relations.empty(); }

// Accepts one to three digits, so values from 0 to 999; signs, spaces and an empty text are
// refused. These tests come before stoul, which throws on text that is not a number.
bool Entier(const std::string& texte, uint32_t& valeur)
{
    if (texte.empty() || texte.size() > 3 || !std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    valeur = uint32_t(std::stoul(texte));
    return true;
}

double Duree(int32_t pas) { return TOutilDuree::DureeDeNombreDePas(pas).Valeur; }
// A negative count of steps is raised to 0, so the choosers always open on a valid start value.
int32_t Pas(double duree) { return std::max(0, TOutilDuree::NombreDePasDeDuree(TypeDuree{duree})); }
// The length of a day in grid steps: 8 hours of 4 places make 32. At least 1, even if one of the
// two settings is 0.
int32_t PasParJour() { return std::max(1, InfosBase().NombreHeuresParJour * InfosBase().NombrePlacesParHeure); }
} // namespace fic_detail_mef

// Adds the subject to each chosen MEF, with one hour of class time as its starting duration. True
// when at least one relation was created, and only then is the base marked and the grid rebuilt.
bool TFicheDetailMEF::CreerServicesMatiere(uint32_t matiere)
{
    if (fdm::EnConsultation() || matiere == 0)
        return false;
    const std::vector<uint32_t> mefs = fdm::MEFChoisis();
    // One hour of the grid: the length the day is divided by into its hours.
    const double heure = fdm::Duree(std::max(1, InfosBase().NombrePlacesParHeure));
    bool cree = false;
    for (uint32_t mef : mefs) {
        // A subject the table refuses for a MEF is skipped: the other MEF still get theirs.
        if (!CreerRelationMatiereMEF(0, matiere, mef))
            continue;
        cree = true;
        // These two setters work on the current relation and so count on CreerRelationMatiereMEF
        // leaving the new one current; nothing that moves the table may come between them.
        ModifierCreationManuelleRelationMatiereMEFCourante(true);
        ModifierDureeClasseEtablissementRelationCourante(heure);
    }
    if (cree) {
        MarquerBaseModifiee();
        RafraichirDetailMEF(true, true);
    }
    return cree;
}

// Only a sub-service may take another subject. For a main service the subject is fixed when it is
// created from the creation row.
bool TFicheDetailMEF::ChangerMatiereLigne(int32_t ligne, uint32_t matiere)
{
    const TLigneServiceMEF* l = LigneDeGrille(ligne);
    if (l == nullptr || !l->EstSousService)
        return false;
    return PourChaqueRelationDeLaLigne(ligne, [matiere] { return ModifierMatiereRelationMatiereMEFCourante(matiere); });
}

bool TFicheDetailMEF::ChangerDisciplineLigne(int32_t ligne, uint32_t discipline)
{
    if (!fdm::Modifiable(LigneDeGrille(ligne)))
        return false;
    return PourChaqueRelationDeLaLigne(ligne, [discipline] { return ModifierDisciplineRelationCourante(discipline); });
}

// Needs a row with a MEF position and a number of one to three digits. An empty text is refused
// here, whereas the group size accepts it.
bool TFicheDetailMEF::ChangerEffectifLigne(int32_t ligne, const std::string& texte)
{
    const TLigneServiceMEF* l = LigneDeGrille(ligne);
    uint32_t valeur = 0;
    if (!fdm::Modifiable(l) || l->PositionMEF == 0 || !fdm::Entier(texte, valeur))
        return false;
    return PourChaqueRelationDeLaLigne(ligne, [valeur] { return ModifierEffectifRelationCourante(valeur); });
}

bool TFicheDetailMEF::ChangerEffectifParGroupeLigne(int32_t ligne, const std::string& texte)
{
    uint32_t valeur = 0;
    // An empty text goes past Entier and leaves valeur at 0, which clears the group size; other
    // text must be a number.
    if (!fdm::Modifiable(LigneDeGrille(ligne)) || (!texte.empty() && !fdm::Entier(texte, valeur)))
        return false;
    return PourChaqueRelationDeLaLigne(ligne, [valeur] { return ModifierEffectifParGroupeRelationCourante(valeur); });
}

bool TFicheDetailMEF::ChangerPonderationLigne(int32_t ligne, uint32_t ponderation)
{
    if (!fdm::Modifiable(LigneDeGrille(ligne)))
        return false;
    return PourChaqueRelationDeLaLigne(ligne, [ponderation] { return ModifierPonderationRelationMatiereMEFCourante(ponderation); });
}

bool TFicheDetailMEF::ChangerModaliteLigne(int32_t ligne, uint8_t modalite)
{
    // Valid values are 0 to 5, the positions of the six choices that SaisirCellule offers.
    if (!fdm::Modifiable(LigneDeGrille(ligne)) || modalite > 5)
        return false;
    return PourChaqueRelationDeLaLigne(ligne, [modalite] { return ModifierModaliteDElectionRelationCourante(modalite); });
}

// genre chooses the duration to change: 0 class, 1 split, 2 reduced. pas is a number of grid
// steps, 0 included, which removes the duration; a negative number or another genre is refused
// before any relation is touched.
bool TFicheDetailMEF::ChangerDureeEtablissementLigne(int32_t ligne, int32_t genre, int32_t pas)
{
    if (!fdm::Modifiable(LigneDeGrille(ligne)) || pas < 0 || genre < 0 || genre > 2)
        return false;
    const double duree = fdm::Duree(pas);
    // The setters hand a duration that goes from or to 0 to the forecast services of the kind.
    return PourChaqueRelationDeLaLigne(ligne, [genre, duree] {
        return genre == 0   ? ModifierDureeClasseEtablissementRelationCourante(duree)
               : genre == 1 ? ModifierDureeDedoubleeEtablissementRelationCourante(duree)
                            : ModifierDureeReduiteEtablissementRelationCourante(duree);
    });
}

// Same scheme for the GEP durations: dedoublee chooses between the split hours and the class
// hours, and 0 steps is accepted.
bool TFicheDetailMEF::ChangerDureeGEPLigne(int32_t ligne, bool dedoublee, int32_t pas)
{
    if (!fdm::Modifiable(LigneDeGrille(ligne)) || pas < 0)
        return false;
    const double duree = fdm::Duree(pas);
    return PourChaqueRelationDeLaLigne(ligne, [dedoublee, duree] {
        return dedoublee ? ModifierDureeDedoubleeMEF(duree) : ModifierDureeClasseMEF(duree);
    });
}

bool TFicheDetailMEF::ChangerDureesMinMaxLigne(int32_t ligne, int32_t pasMinimum, int32_t pasMaximum)
{
    if (!fdm::Modifiable(LigneDeGrille(ligne)))
        return false;
    // The order of the bounds is tested first because it has a message of its own. A minimum of 4
    // with a maximum of 3 shows it; 4 and 4 pass; bounds of 0 or less in the right order are
    // refused without a message.
    if (pasMaximum < pasMinimum) {
        AfficherMessage(PreferencesUtilisateur().AfficherConfirmations,
                        TraduireCle("ficDetailMEFLaDureeMAxdoitEtreSuperieureADureeMin"), " ", true, 0,
                        BoutonsMessage::OK, 3);
        return false;
    }
    if (pasMinimum <= 0 || pasMaximum <= 0)
        return false;
    const double minimum = fdm::Duree(pasMinimum), maximum = fdm::Duree(pasMaximum);
    return PourChaqueRelationDeLaLigne(ligne, [minimum, maximum] { return ModifierDureesMinimumMaximum(minimum, maximum); });
}

// Reverses the activation of a main service together with its sub-services. Sub-services, bands
// and the creation row are ignored.
void TFicheDetailMEF::BasculerActivationLigne(int32_t ligne)
{
    const TLigneServiceMEF* l = LigneDeGrille(ligne);
    if (fdm::EnConsultation() || l == nullptr || l->EstSousService || l->Relations.empty())
        return;
    const std::vector<uint32_t> relations = l->Relations;
    for (uint32_t r : relations) {
        // Read once per relation, before its daughters are touched, so that the relation and its
        // daughters all receive the same new state, whatever state each daughter had.
        const bool desactivee = fdm::LireRelation(r).Desactivee != 0;
        for (uint32_t x : fdm::RelationEtFilles(r))
            if (fdm::RendreCourante(x))
                ModifierDesactiveeRelationCourante(!desactivee);
    }
    MarquerBaseModifiee();
    RafraichirDetailMEF(false, true);
}

// The editor behind all the editable columns. It asks for a value with the tool that suits the
// column and hands it to the matching Changer method, which does the checking and writing. Each
// column branch returns, so the order of the branches only matters around the Modifiable test.
void TFicheDetailMEF::SaisirCellule(const std::string& c, TVokStringList* liste, int32_t colonneGrille, int32_t ligne,
                                    TypeToucheDeValidation& finale, bool& continuer)
{
    // By default the list does not go on to another cell; only a successful creation or a head
    // count that was really entered sets it to true.
    continuer = false;
    if (fdm::EnConsultation())
        return;
    // On the creation row l is null. Each later use of l must therefore come after a test on
    // creation.
    const bool creation = fdm::EstLigneCreation(liste, ligne);
    const TLigneServiceMEF* l = creation ? nullptr : LigneDeGrille(ligne);
    if (!creation && (l == nullptr || l->Matiere == 0))
        return;
    const QRect ecran = RectangleEcranCellule(colonneGrille, ligne);
    if (c == fdm::Matiere) {
        if (!creation && !l->EstSousService)
            return;
        // The chooser opens at a third of the screen's width and two thirds of its height: 640,
        // 720 on a 1920 by 1080 screen.
        const QRect ecranEntier = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
        std::vector<TMatiereChoisie> choisies;
        if (ChoisirMatieres(&choisies, false, 0,
                            QRect(ecranEntier.width() / 3, ecranEntier.height() * 2 / 3, 110, 300)) != 1 ||
            choisies.empty())
            return;
        if (creation)
            continuer = CreerServicesMatiere(choisies.front().Matiere);
        else
            ChangerMatiereLigne(ligne, choisies.front().Matiere);
        return;
    }
    // From here on l is not null and the row is active, has relations and has no sub-services. The
    // subject branch stands above because the creation row must reach it.
    if (creation || !fdm::Modifiable(l))
        return;
    if (c == fdm::Effectif || c == fdm::EffectifParGroupe) {
        const bool parGroupe = c == fdm::EffectifParGroupe;
        if (!parGroupe && l->PositionMEF == 0)
            return;
        // The marker for differing group sizes is not a number to show, so the field opens empty
        // in that case.
        std::string texte = parGroupe ? (l->EffectifParGroupe == EffectifParGroupeDifferent ? std::string()
                                                                                                : std::to_string(l->EffectifParGroupe))
                                      : std::to_string(l->Effectif);
        // The limit of three characters agrees with Entier, which refuses longer texts.
        if (!SaisirTexteDansListe(liste, TypeDonnee::Entier, colonneGrille, ligne, 3, true, false,
                                  ToucheValidationRetourTabulation, finale, texte))
            return;
        // An empty head count changes nothing; an empty group size is none.
        const bool ok = parGroupe ? ChangerEffectifParGroupeLigne(ligne, texte) : ChangerEffectifLigne(ligne, texte);
        // Goes on to the next cell only if the value was accepted and the entry was neither
        // cancelled nor ended from outside the field.
        continuer = ok && (FinsSaisie() & (FinSaisie::Annulee | FinSaisie::DeLExterieur)) == 0;
        return;
    }
    if (c == fdm::Discipline) {
        const std::vector<uint32_t> disciplines = cadre::NumerosDansIndex(TableDiscipline, 6);
        std::vector<std::string> lignes;
        int32_t position = -1;
        // lignes and disciplines stay parallel, so the index chosen in the list leads straight
        // back to the number. An entry must therefore get a line even when it has no name.
        for (size_t i = 0; i < disciplines.size(); ++i) {
            const std::string nom = NomDiscipline(disciplines[i], " ");
            lignes.push_back(nom.empty() || disciplines[i] == DisciplineSansNom() ? TraduireCle("FicCoursAucune") : nom);
            if (disciplines[i] == l->Discipline)
                position = int32_t(i);
        }
        int32_t choisie = -1;
        PlacerAuProchainAffichage() = true;
        if (ChoisirTexteDansLaSelection(TraduireCle("FicRessoDisciplines"), TraduireCle("FicDetailMEFAnnuler"), lignes,
                                        choisie, position) == 1 &&
            choisie >= 0 && size_t(choisie) < disciplines.size())
            ChangerDisciplineLigne(ligne, disciplines[size_t(choisie)]);
        return;
    }
    // Works as for the disciplines: the texts follow the order of the numbers, and the chosen
    // index gives the weighting.
    if (c == fdm::Ponderation) {
        const std::vector<uint32_t> ponderations = cadre::NumerosDansIndex(TablePonderation, 4);
        std::vector<std::string> lignes;
        int32_t position = -1;
        for (size_t i = 0; i < ponderations.size(); ++i) {
            lignes.push_back(LibellePonderation(ponderations[i]));
            if (ponderations[i] == l->Ponderation)
                position = int32_t(i);
        }
        int32_t choisie = -1;
        PlacerAuProchainAffichage() = true;
        if (ChoisirTexteDansLaSelection(TraduireCle("FicDetailMefPrvPonderation"), TraduireCle("FicDetailMEFAnnuler"),
                                        lignes, choisie, position) == 1 &&
            choisie >= 0 && size_t(choisie) < ponderations.size())
            ChangerPonderationLigne(ligne, ponderations[size_t(choisie)]);
        return;
    }
    if (c == fdm::Modalite) {
        std::vector<std::string> lignes;
        // The position of a key is the value stored in the relation, so these keys must not be
        // reordered or filtered.
        for (const char* cle : {"FicDetailMEFModalite0", "FicDetailMEFModalite1", "FicDetailMEFModalite2",
                                "FicDetailMEFModalite3", "FicDetailMEFModalite4", "FicDetailMEFModalite5"})
            lignes.push_back(TraduireCle(cle));
        int32_t choisie = -1;
        PlacerAuProchainAffichage() = true;
        if (ChoisirTexteDansLaSelection(TraduireCle("FicDetailMEFHintColModaliteDetail"), TraduireCle("FicDetailMEFAnnuler"),
                                        lignes, choisie, l->ModaliteDElection) == 1 &&
            choisie >= 0 && choisie <= 5)
            ChangerModaliteLigne(ligne, uint8_t(choisie));
        return;
    }
    // A rectangle one pixel high just under the cell, since QRect's bottom() is the last row
    // inside it.
    const QRect sous(ecran.left(), ecran.bottom() + 1, ecran.width(), 1);
    const QString titre = TexteTraduit("FicCoursDuree");
    if (c == fdm::EnseigneeETA || c == fdm::DedoubleETA || c == fdm::ReduiteETA) {
        // The same numbering as in ChangerDureeEtablissementLigne, where the value is used to pick
        // the setter.
        const int32_t genre = c == fdm::EnseigneeETA ? 0 : c == fdm::DedoubleETA ? 1 : 2;
        const double actuelle = genre == 0 ? l->DureeClasseEtablissement.Valeur
                                : genre == 1 ? l->DureeDedoubleeEtablissement.Valeur
                                             : l->DureeReduiteEtablissement.Valeur;
        const int32_t pas = TSaisie::ChoisirDuree(titre, 0, false, nullptr, {}, sous, -1, fdm::Pas(actuelle), fdm::PasParJour());
        // A negative answer changes nothing, while 0 is a real choice and is passed on.
        if (pas >= 0)
            ChangerDureeEtablissementLigne(ligne, genre, pas);
        return;
    }
    if (c == fdm::EnseigneeGEP || c == fdm::DedoubleeGEP) {
        const bool dedoublee = c == fdm::DedoubleeGEP;
        const int32_t pas = TSaisie::ChoisirDuree(titre, 0, false, nullptr, {}, sous, -1,
                                                  fdm::Pas(dedoublee ? l->DureeDedoublee.Valeur : l->DureeMaximum.Valeur),
                                                  fdm::PasParJour());
        if (pas >= 0)
            ChangerDureeGEPLigne(ligne, dedoublee, pas);
        return;
    }
    if (c == fdm::MinMaxGEP) {
        // The minimum is asked with one step less than the day and the maximum from minimum + 1,
        // which leaves room for a larger maximum. In a day of 32 steps a minimum of 31 still
        // allows 32. A minimum of 0 or less ends the entry with nothing changed.
        const int32_t minimum = TSaisie::ChoisirDuree(TexteTraduit("FicDetailMEFDureeMinimum"), 0, false, nullptr, {}, sous, 0,
                                                      fdm::Pas(l->DureeMinimum.Valeur), fdm::PasParJour() - 1);
        if (minimum <= 0)
            return;
        const int32_t maximum = TSaisie::ChoisirDuree(TexteTraduit("FicDetailMEFDureeMaximum"), minimum + 1, false, nullptr,
                                                      {}, sous, 0, fdm::Pas(l->DureeMaximum.Valeur), fdm::PasParJour());
        ChangerDureesMinMaxLigne(ligne, minimum, maximum);
    }
}

// ---- Commands ------------------------------------------------------------------------------------------

void TFicheDetailMEF::ListeDetailMefSurSelection()
{
    if (ListeDetailMef->NombreLignesSelectionnees() > 0) {
        const TLigneServiceMEF* l =
            LigneDeGrille(int32_t(ListeDetailMef->LigneSelectionnee(1)) + ListeDetailMef->Liste()->FixedRows() - 1);
        // A first selected row without relations has nothing to act on, so the selection is
        // emptied before the buttons are updated.
        if (l == nullptr || l->Relations.empty())
            ListeDetailMef->ViderSelection();
    }
    MettreAJourBoutonsDetailMEF();
}

// Deletes the service of the first selected row, after a confirmation that the user's preference
// cannot turn off. The question differs for services created by hand and for the others.
void TFicheDetailMEF::ListeDetailMefSurSuppression()
{
    if (fdm::EnConsultation() || ListeDetailMef->NombreLignesSelectionnees() == 0)
        return;
    const int32_t ligne = int32_t(ListeDetailMef->LigneSelectionnee(1)) + ListeDetailMef->Liste()->FixedRows() - 1;
    const TLigneServiceMEF* l = LigneDeGrille(ligne);
    if (l == nullptr || l->Relations.empty())
        return;
    const std::string question = l->CreationManuelle
                                     ? TraduireCle("FicDetailMefPrvVoulezVousSupprimer")
                                     : TraduireCleFormat("FicDetailMefPrvConfirmerSupprimer", {fdm::NomLogiciel()});
    if (!fdm::Oui(fdm::Confirmer(question, false)))
        return;
    const std::vector<uint32_t> relations = l->Relations;
    // RelationEtFilles gives the daughters before the relation, so a parent is deleted only after
    // its daughters. Each number is made current again, as the deletion acts on the current
    // record.
    for (uint32_t r : relations)
        for (uint32_t x : fdm::RelationEtFilles(r))
            if (fdm::RendreCourante(x))
                SupprimerRelationMatiereMEFCourante();
    MarquerBaseModifiee();
    RafraichirDetailMEF(false, true);
}

void TFicheDetailMEF::BtnMasquerClick()
{
    AfficherServicesDesactives = !AfficherServicesDesactives;
    // The rows carry whether they are shown: they are built again with the new setting.
    RafraichirDetailMEF(true, true);
}

void TFicheDetailMEF::BtnSupprimerClick()
{
    if (fdm::EnConsultation())
        return;
    // The hook may be empty, so it is tested before the call; the dialog then receives a null
    // skin.
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, skin ? skin() : nullptr);
    boite.SetLargeur(418);
    boite.SetMessage(TexteTraduit("FicDetailMEFConfirmerSuppression"));
    const QString choisis = QStringLiteral("MEFsSelectionnes"), tous = QStringLiteral("TousLesMEFs");
    boite.AjouterBoutonRadio(TexteTraduit("FicDetailMEFMEFsSelectionnes"), 0, choisis, -1, !PorteeSuppressionTousMEF(), {});
    boite.AjouterBoutonRadio(TexteTraduit("FicDetailMEFTousLesMEFs"), 0, tous, -1, PorteeSuppressionTousMEF(), {});
    boite.Executer();
    if (ResultatModal(boite.BoutonPresse()) != ResultatMessage::Oui)
        return;
    // The scope is remembered only after a Yes: leaving the dialog otherwise keeps the earlier
    // choice.
    PorteeSuppressionTousMEF() = boite.CaseCochee(tous);
    std::vector<uint32_t> mefs;
    // The MEF numbers are gathered first and the deletions done in a second loop, because that
    // loop moves the MEF table that this walk depends on.
    if (PorteeSuppressionTousMEF())
        PourChaqueMEF(1, [&] {
            mefs.push_back(MEFCourant());
            return false;
        });
    else
        mefs = fdm::MEFChoisis();
    {
        // Holds the MEF table's position while the loop moves it. The inner block ends the guard
        // before the refresh runs.
        XiPositionGuard garde(cadre::Handle(TableMEF));
        for (uint32_t mef : mefs)
            if (fdm::RendreMEFCourant(mef))
                SupprimerRelationsDesactiveesDuMEFCourant();
    }
    RafraichirDetailMEF(true, true);
    MarquerBaseModifiee();
}

void TFicheDetailMEF::BtnCreerSousServiceClick()
{
    if (fdm::EnConsultation() || ListeDetailMef->NombreLignesSelectionnees() != 1)
        return;
    const TLigneServiceMEF* l =
        LigneDeGrille(int32_t(ListeDetailMef->LigneSelectionnee(1)) + ListeDetailMef->Liste()->FixedRows() - 1);
    if (l == nullptr || l->Desactivee || l->EstSousService || l->Relations.empty())
        return;
    const std::vector<uint32_t> relations = l->Relations;
    for (uint32_t r : relations) {
        if (!fdm::RendreCourante(r))
            continue;
        // A service detailed for the first time gets two sub-services, since one alone would
        // divide nothing; one that already has some gets one more. The number is fixed before the
        // loop, as the first daughter created would change the answer.
        const int32_t nombre = RelationCouranteTeteSansFille() ? 2 : 1;
        // The parent is made current again before each creation, because creating a daughter may
        // leave another record current.
        for (int32_t i = 0; i < nombre; ++i)
            if (fdm::RendreCourante(r))
                CreerFilleRelationCourante();
    }
    MarquerBaseModifiee();
    RafraichirDetailMEF(true, true);
}

// Lets the user choose the optional columns. The boxes say shown while the stored bits say hidden,
// so the values are inverted both when the dialog is filled and when it is read.
void TFicheDetailMEF::ListeDetailMefBoutonCleClick()
{
    uint8_t& options = InfosBase().ConfigurationStructure.OptionsListeServicesMEF;
    const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
    TQxSkinBoiteDeDialogueNCheckBox boite(nullptr, {QxBOK, QxBCancel}, TexteTraduit("FicDetailMEFParametrageListeService"),
                                          skin ? skin() : nullptr);
    boite.SetLargeur(320);
    boite.SetMessage(TexteTraduit("FicDetailMEFChoisirColonnes"));
    const QString pond = QStringLiteral("Ponderation"), moda = QStringLiteral("Modalite"), gep = QStringLiteral("HeuresGEP");
    boite.AjouterCaseACocher(TexteTraduit("FicDetailMEFCBPonderation"), 0, pond, -1,
                             (options & OptionColonnesDetailMEF::Ponderation) == 0, {});
    boite.AjouterCaseACocher(TexteTraduit("FicDetailMEFCBModalite"), 0, moda, -1,
                             (options & OptionColonnesDetailMEF::Modalite) == 0, {});
    boite.AjouterCaseACocher(QString::fromStdString(TraduireCleFormat("FicDetailMEFCBHeuresGEP", {fdm::NomLogiciel()})), 0,
                             gep, -1, (options & OptionColonnesDetailMEF::HeuresGEP) == 0, {});
    boite.Executer();
    if (ResultatModal(boite.BoutonPresse()) != ResultatMessage::OK)
        return;
    uint8_t nouvelles = 0;
    if (!boite.CaseCochee(pond))
        nouvelles |= OptionColonnesDetailMEF::Ponderation;
    if (!boite.CaseCochee(moda))
        nouvelles |= OptionColonnesDetailMEF::Modalite;
    if (!boite.CaseCochee(gep))
        nouvelles |= OptionColonnesDetailMEF::HeuresGEP;
    // The base is marked only for a real change; confirming the same choice leaves it as it was.
    if (nouvelles != options) {
        options = nouvelles;
        // The options are kept with the base.
        MarquerBaseModifiee();
    }
    ListeDetailMef->hide();
    // The rows do not depend on the columns shown, so they are not rebuilt: the refresh applies
    // the new options and Disposer shares the width among the columns that remain.
    RafraichirDetailMEF(true, false);
    Disposer();
    ListeDetailMef->show();
}

// Handles clicks in the activation column: on a title row for all the services, on a data row for
// that one. Clicks with Shift, Ctrl or Alt are left out, and the creation row does nothing.
void TFicheDetailMEF::ListeDetailMefMouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int32_t x, int32_t y)
{
    if (bouton != Qt::LeftButton || (touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ||
        fdm::EnConsultation())
        return;
    TVokStringList* l = ListeDetailMef->Liste();
    const TListCoord c = l->CelluleAuPoint(x, y);
    // CelluleAuPoint counts columns from 0 and NomColonneVisible from 1, hence the + 1. Negative
    // coordinates mean a point outside the cells.
    if (c.X < 0 || c.Y < 0 || l->NomColonneVisible(c.X + 1) != fdm::Activation)
        return;
    // Run once the list has ended its own handling of the release: a question asked from within it would leave
    // the list dragging the column.
    const QPointer<TFicheDetailMEF> fiche(this);
    if (c.Y < fdm::LignesTitres)
        QTimer::singleShot(0, this, [fiche] {
            if (fiche)
                fiche->BasculerActivationServices();
        });
    else if (!fdm::EstLigneCreation(l, c.Y))
        QTimer::singleShot(0, this, [fiche, ligne = c.Y] {
            if (fiche)
                fiche->BasculerActivationLigne(ligne);
        });
}

// Switches all the services of the chosen MEF at once. If all are active it proposes to deactivate
// them, if none is it proposes to activate them, and for a mixture it asks which. With 10
// relations, 10 active, 0 active and 4 active lead to the three cases.
void TFicheDetailMEF::BasculerActivationServices()
{
    if (fdm::EnConsultation())
        return;
    std::vector<uint32_t> relations;
    // Collected first, so the changes below do not disturb the walk through the relations.
    for (uint32_t mef : fdm::MEFChoisis())
        PourChaqueRelationMatiereMEFDuMEF(mef, [&] {
            relations.push_back(RelationMatiereMEFCourante());
            return false;
        });
    if (relations.empty())
        return;
    const size_t actives = size_t(std::count_if(relations.begin(), relations.end(),
                                                [](uint32_t r) { return fdm::LireRelation(r).Desactivee == 0; }));
    bool desactiver = false;
    if (actives == relations.size()) {
        if (!fdm::Oui(fdm::Confirmer(TraduireCle("ficDetailMEFConfirmezLaDesactivation"), true)))
            return;
        desactiver = true;
    } else if (actives == 0) {
        if (!fdm::Oui(fdm::Confirmer(TraduireCle("ficDetailMEFConfirmezLActivation"), true)))
            return;
    } else {
        // Option 1, activate everything, is preselected; another answer means deactivate.
        uint8_t choix = 1;
        if (!fdm::Oui(ChoisirEntreDeuxOptions(TraduireCle("FicDetailMEFVoulezVous"),
                                              TraduireCle("FicDetailMEFActiverTousLesSerives"),
                                              TraduireCle("FicDetailMEFDesctiverTousLesSerives"), choix)))
            return;
        desactiver = choix != 1;
    }
    // Only relations not yet in the wanted state are written: with 4 active out of 10 and
    // activation chosen, 6 are changed.
    for (uint32_t r : relations)
        if (fdm::RendreCourante(r) && (fdm::LireRelation(r).Desactivee != 0) != desactiver)
            ModifierDesactiveeRelationCourante(desactiver);
    MarquerBaseModifiee();
    RafraichirDetailMEF(true, true);
}

// Registers the form under its class name with a factory that makes a new one at each call. This
// must run before a display is asked for under that name.
void InscrireFicDetailMEF()
{
    InscrireClasseAffichage("TFicheDetailMEF", [] { return std::make_unique<TFicheDetailMEF>(); });
}
