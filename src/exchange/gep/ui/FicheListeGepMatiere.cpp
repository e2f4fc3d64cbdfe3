/*
 * Shows the extracted subjects next to their GEP match and lets the user sort, match, add or
 * replace them. The row order comes from a key stored in each subject record: a change of sort
 * column or of match rewrites the keys, then the rows are set up again and the selection is put
 * back. Most helpers work on the current record of the subject table, so a subject must be read
 * before the command that uses it, and code that only looks something up guards the table's
 * position. The genre's shared selection carries the chosen subject from the list to the buttons
 * and across each redisplay. On leaving, the keys are handed back to the other subject lists.
 */
#include "exchange/gep/ui/FicheListeGepMatiere.h"

#include "exchange/gep/WinGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/ui/CadreListeGEP.h"
#include "exchange/gep/ui/GroupeDeTravailGEP.h"
#include "lists/WinColon.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/TextesCours.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cstring>

namespace fiche_liste_gep_matiere {

// Both the index given to InfosGenre for the shared selection and the value GenreCourant is
// compared with before this list acts on its display.
constexpr uint8_t GenreMatieresGEP = 1;
// IndexLibelle and IndexCode belong to the subject table, IndexCodeMatiereGEP to the GEP subject
// table. The two values of 3 are therefore unrelated and must not be merged.
constexpr int32_t IndexLibelle = 3, IndexCode = 4, IndexCodeMatiereGEP = 3;
// The largest int32_t, so an unmatched subject compares above every other key.
constexpr int32_t CleSansMatiereGEP = 2147483647;

// Columns are recognised by these names everywhere, in the sort, the hints and the edits, because
// the visible position of a column shifts when the code column is left out.
constexpr const char* ColCode = "ColMatiereCodeGep";
constexpr const char* ColLibelle = "ColMatiereLibelleGep";
constexpr const char* ColSeparateur = "ColMatiereSeparateur";
constexpr const char* ColCodeGEP = "ColMatiereCodeMatiereGEP";
constexpr const char* ColLibelleGEP = "ColMatiereLibelleMatiereGEP";

// The subjects' keys are this list's, not the other subject lists'.
bool ClesDeLaListeGEP = false;

// Null while the table is not open. Callers test it before touching a record, and ContenuRempli
// uses the same test to tell whether there is content.
TMatiere* Table() { return cadre::Article<TMatiere>(TableMatiere); }

constexpr TColonneListeGEP Colonnes[] = {
    {ColCode, {50, 50, 50, 60, 65, 70, 75, 75, 75, 75}},
    {ColLibelle, {65, 75, 120, 170, 217, 264, 341, 341, 341, 341}},
    {ColSeparateur, LargeursSeparateurGEP},
    {ColCodeGEP, {50, 50, 50, 60, 65, 70, 75, 75, 75, 75}},
    {ColLibelleGEP, {65, 75, 120, 170, 217, 264, 341, 341, 341, 341}},
};

// The sort is the list's own: the kind's sort fields are left alone.
uint8_t TriPropre = 0;
bool TriPropreEnAttente = false;

// Handed to the base constructor. The Tri entries give the base references to the two variables
// above, answer 0 for whatever column name they get, and sort by rewriting all keys from
// ColonneTriMatieresGEP, ignoring their arguments.
const TGenreListeGEP GenreGEP{
    .Table = &TableMatiere,
    .Noms = {"FicheListeGepMatiere", "PanelFenetreGEPMatiere", "PanelListeGEPMatiere", "ListeGEPMatiere",
             "TitreListeGEPMatiere"},
    .PanelBoutons = "PanelGEPMatiereBoutons",
    .ColonneNom = ColLibelle,
    .ColonneSeparateur = ColSeparateur,
    .Colonnes = Colonnes,
    .CleTitreBase = "FicGepTitreListeMatieresVok",
    .CleTitreGEP = "FicGepTitreListeMatieres",
    .CleCorrespondance = "FicGEPMettreCorrespondanceAvecMatiere",
    .CleMiseAJour = "FicListeGEPMatiereMettreAJourCorrespondance",
    .Tri = {[]() -> uint8_t& { return TriPropre; }, []() -> bool& { return TriPropreEnAttente; },
            [](std::string_view) -> uint8_t { return 0; }, [](uint8_t, bool, bool) { RecalculerClesTriMatieres(); }},
    .Correspondance = CorrespondanceMatiere,
    .ContenuRempli = [] { return Table() != nullptr; },
    .BoutonsLarges = true,
    .GarderCelluleEnEdition = true,
};

// The subject at a row of the list made current; 0 when the row shows none.
uint32_t AccederMatiere(uint32_t position)
{
    // Reading the record is the point of the call: LibelleMatiereCourante,
    // EditerCorrespondanceMatiere and others then work on the current subject. A caller that must
    // not move the table puts an XiPositionGuard around it.
    const uint32_t m = MatiereALaLigne(position);
    return m != 0 && XiLireArticle(Table(), m) ? m : 0;
}

// The match is looked up for the current GEP establishment, so the answer for one subject can
// change when another establishment is chosen. 0 means no match, and subject 0 is answered without
// a lookup.
uint32_t MatiereGEPDe(uint32_t matiere)
{
    return matiere != 0 ? MatiereGEPAssociee(matiere, EtablissementGEPCourant()) : 0;
}

// The code or label of the GEP subject matched with the subject of a row; every table keeps its record.
std::string TexteGEPDeLigne(uint32_t position, bool libelle)
{
    // Called while cells are drawn, so it must leave both tables where it found them. The handles
    // are tested first because the guards are built on them.
    TMatiere* h = Table();
    void* g = cadre::Handle(TableMatiereGEP);
    if (h == nullptr || g == nullptr)
        return {};
    XiPositionGuard garde(h), gardeGEP(g);
    const uint32_t gep = MatiereGEPDe(MatiereALaLigne(position));
    if (gep == 0)
        return {};
    return libelle ? LibelleOuLongMatiereGEP(gep) : CodeMatiereGEP(gep);
}

// The first subject of the genre's current selection.
uint32_t PremiereMatiereSelectionnee()
{
    // 0 when nothing is selected, which callers treat as no subject.
    const TListeCardinaux& s = InfosGenre(GenreMatieresGEP).Selection;
    return s.Nombre > 0 ? s.Elements[0] : 0;
}

} // namespace fiche_liste_gep_matiere
namespace flgm = fiche_liste_gep_matiere;

std::span<const TColonneListeGEP> ColonnesListeGepMatiere() { return flgm::Colonnes; }

// Returned by reference so that the sort handlers can assign it. It starts on the code column;
// AppliquerColonnes moves it to the label when that column is not displayed.
std::string& ColonneTriMatieresGEP()
{
    static std::string colonne = flgm::ColCode;
    return colonne;
}

bool CodesMatieresAffiches()
{
    // Without an installed hook the codes count as hidden.
    const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres;
    return codes && codes();
}

// Worked example: "MATH" has the codes 77, 65, 84 and 72, so its key is 77000000 + 650000 + 8400 +
// 72 = 77658472. A shorter text adds nothing for its missing characters, an empty one gives 0, and
// upper and lower case give different keys.
int32_t CleTriLibelle(std::string_view texte)
{
    // Bytes of the 8-bit page: a key never passes 255×1010101, far below 2^31.
    const std::string octets = Utf8VersWindows1252(texte);
    static constexpr int32_t Poids[4] = {1000000, 10000, 100, 1};
    int32_t cle = 0;
    for (size_t i = 0; i < std::min<size_t>(octets.size(), 4); ++i)
        cle += static_cast<unsigned char>(octets[i]) * Poids[i];
    return cle;
}

// Works on the current subject and answers 0 when there is none. The key is a rank in an index for
// the code, label and GEP code columns, and is built from the text for the GEP label.
int32_t CalculerCleTriMatiere()
{
    TMatiere* h = flgm::Table();
    if (h == nullptr || XiNumeroCourant(h) == 0)
        return 0;
    const uint32_t matiere = XiNumeroCourant(h);
    const std::string& colonne = ColonneTriMatieresGEP();
    // A sort column that none of the branches below knows keeps the key already stored.
    int32_t cle = h->ValeurTriMatiere;
    if (colonne == flgm::ColCode) {
        cle = static_cast<int32_t>(XiPositionDeArticle(h, matiere, flgm::IndexCode));
    } else if (colonne == flgm::ColLibelle) {
        cle = static_cast<int32_t>(XiPositionDeArticle(h, matiere, flgm::IndexLibelle));
    } else if (colonne == flgm::ColCodeGEP || colonne == flgm::ColLibelleGEP) {
        void* g = cadre::Handle(TableMatiereGEP);
        const uint32_t gep = g != nullptr ? flgm::MatiereGEPDe(matiere) : 0;
        // Reset so that a subject without match, or a closed GEP table, ends on 0 and takes the
        // last key at the return.
        cle = 0;
        if (gep != 0) {
            // Reading the rank or the label may move the GEP table, so its position is put back.
            XiPositionGuard garde(g);
            cle = colonne == flgm::ColCodeGEP
                      ? static_cast<int32_t>(XiPositionDeArticle(g, gep, flgm::IndexCodeMatiereGEP))
                      : CleTriLibelle(LibelleOuLongMatiereGEP(gep));
        }
    }
    // 0 never leaves here for an existing subject: no match, a rank of 0 and an empty GEP label
    // all become 2147483647.
    return cle == 0 ? flgm::CleSansMatiereGEP : cle;
}

// Two passes: the record numbers are collected first, then each record is computed and written.
// The walk along the index thus does not depend on the current record, which the second pass keeps
// changing. The caller's position is restored at the end.
void RecalculerClesTriMatieres()
{
    TMatiere* h = flgm::Table();
    if (h == nullptr)
        return;
    XiPositionGuard garde(h);
    // In label order: the first is the placeholder subject, which no list shows.
    std::vector<uint32_t> matieres;
    // XiPremier lands on the placeholder and the loop steps on before it stores, so a table
    // holding only the placeholder gives an empty vector.
    if (XiPremier(h, flgm::IndexLibelle))
        while (XiSuivant(h, flgm::IndexLibelle))
            matieres.push_back(XiNumeroCourant(h));
    for (const uint32_t m : matieres) {
        if (!XiLireArticle(h, m))
            continue;
        const int32_t cle = CalculerCleTriMatiere();
        // The computation may have left the table on another record. The subject is read again so
        // that the comparison and XiModifier below concern this one.
        XiLireArticle(h, m);
        // An unchanged key costs no write. After a match is edited, few records usually need one.
        if (h->ValeurTriMatiere == cle)
            continue;
        h->ValeurTriMatiere = cle;
        XiModifier(h);
    }
    // The keys are no longer those of the other subject lists' sort.
    flgm::ClesDeLaListeGEP = true;
}

TFicheListeGepMatiere::TFicheListeGepMatiere(QWidget* parent) : TFicheListeGEP(flgm::GenreGEP, parent)
{
    FBtnAjouter = AjouterBouton("BtnAjouter", TexteAvecLogiciel("FicGEPAjouterUneMatiere"));
    FBtnRemplacer = AjouterBouton("BtnRemplacer", TexteAvecLogiciel("FicGEPRemplacerParUneMatiere"));
    // Replacing needs a subject to replace; ListeGEPMatiereSurSelection enables the button once a
    // row is selected.
    FBtnRemplacer->setEnabled(false);
    FBtnAjouter->OnClick = [this](QObject*) { BtnAjouterouRemplacerClick(true); };
    FBtnRemplacer->OnClick = [this](QObject*) { BtnAjouterouRemplacerClick(false); };

    // Makes the subject of the cell's row current, as the starting point for SurAvancer. A cell in
    // the fixed rows is brought down to the first data row.
    FListe->SurAccederAuPremier = [this](QObject*, TListCoord cellule) {
        flgm::AccederMatiere(LigneDeDonneesFicheListe(FListe->Liste(), std::max(cellule.Y, FListe->Liste()->FixedRows())));
        return false;
    };
    FListe->SurAvancer = [](QObject*, TListCoord) { return XiSuivant(flgm::Table(), IndexMatieresExtraites); };
    // Saves the positions of both tables on their stacks. The GEP table is pushed only when open,
    // and the restoring handler below makes the same test and pops in reverse order, so pushes and
    // pops stay paired.
    FListe->SurSauverPointeurs = [](QObject*) {
        XiEmpiler(flgm::Table());
        if (void* g = cadre::Handle(TableMatiereGEP))
            XiEmpiler(g);
    };
    FListe->SurRestaurerPointeurs = [](QObject*) {
        if (void* g = cadre::Handle(TableMatiereGEP))
            XiDepiler(g);
        XiDepiler(flgm::Table());
    };
    // The counter is the list's own (the extracted subjects), shown as the rows change.
    MontrerCompteurs(*FListe);
    FListe->SurAfficherInfos = nullptr;
    FListe->SurSelection = [this](QObject*) { ListeGEPMatiereSurSelection(); };
    FListe->SurParseur = [this](QObject*, const std::string& texte) { return ParseurMatieresGep(texte); };
    FListe->SurContinuerEdition = [this](TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                         TListCoord& suivant) {
        ListeGEPMatiereSurContinuerEdition(liste, cellule, finale, suivant);
    };
    // After an edit of a match: the commands tell of the match made.
    FListe->SurTerminerEdition = [this](TVokCustomList*) { ListeGEPMatiereSurSelection(); };
    // The handler receives a column position, but the hint is chosen by name, since positions
    // depend on whether the code column is shown.
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne&, int32_t&) {
        return ListeGEPMatiereSurAccederHint(FListe->NomColonneVisible(static_cast<int32_t>(colonne)), ligne);
    };
}

// ---- Columns

void TFicheListeGepMatiere::DeclarerColonnes()
{
    // The columns are rebuilt from nothing, so the code column can appear or go with the user's
    // display preference.
    FListe->SupprimerColonnes();
    const TRoutineDessinColonne titreCode = TitreGEP("FicGepTitreListeCodeMatiere");
    const TRoutineDessinColonne titreLibelle = TitreGEP("FicGepTitreListeLibelleMatiere");
    const bool avecCode = CodesMatieresAffiches();
    if (avecCode)
        FListe->AjouterColonne(flgm::ColCode, 0, titreCode, nullptr, RoutineCelluleMatiere(ColonneMatiere::Code),
                               nullptr, "");
    FListe->AjouterColonne(flgm::ColLibelle, 0, titreLibelle, nullptr, RoutineCelluleMatiere(ColonneMatiere::Libelle),
                           nullptr, "");
    AjouterSeparateur(titreCode);
    // Entering either GEP cell opens the match command instead of a text edit. The row's subject
    // has to be made current first, because the command works on the current record.
    const auto saisie = [this](TVokStringList* l, int32_t, int32_t ligne, TypeToucheDeValidation&, bool&) {
        if (flgm::AccederMatiere(LigneDeDonneesFicheListe(l, ligne)) != 0)
            EditerCorrespondanceMatiere();
    };
    // false adds the GEP code column, true the GEP label column, in that order.
    for (const bool libelle : {false, true}) {
        // A subject without GEP subject: a white cell, left empty.
        const TRoutineDessinColonne texte = [libelle](TVokStringList* l, int32_t, int32_t ligne, QRect& rect,
                                                      TListVokDrawState) {
            if (QPainter* p = l->Canvas())
                DessinerTexteCellule(*p, rect, 3, 2,
                                     QString::fromStdString(flgm::TexteGEPDeLigne(LigneDeDonneesFicheListe(l, ligne), libelle)),
                                     DT_LEFT | DT_SINGLELINE);
        };
        FListe->AjouterColonne(libelle ? flgm::ColLibelleGEP : flgm::ColCodeGEP, 0,
                               libelle ? titreLibelle : titreCode, nullptr, CelluleBlancheGEP(texte), saisie, "");
    }
    // The base's own columns get 1 and the GEP columns 2. The code column is named here only if it
    // was added above.
    if (avecCode)
        FListe->Liste()->AffecterFusion(flgm::ColCode, 0, 1);
    FListe->Liste()->AffecterFusion(flgm::ColLibelle, 0, 1);
    FListe->Liste()->AffecterFusion(flgm::ColCodeGEP, 0, 2);
    FListe->Liste()->AffecterFusion(flgm::ColLibelleGEP, 0, 2);
    MontrerLibelleExtraction();
}

void TFicheListeGepMatiere::MontrerLibelleExtraction()
{
    // The record count includes the placeholder, which is taken off: 12 extracted subjects among
    // 41 records show "12 / 40". The test on 0 keeps the unsigned subtraction from wrapping round.
    const uint32_t total = NombreDeMatieres();
    FListe->LibelleExtraction().SetCaption(
        QStringLiteral("%1 / %2").arg(NombreMatieresExtraites()).arg(total > 0 ? total - 1 : 0));
}

uint32_t TFicheListeGepMatiere::NombreLignes() { return NombreMatieresExtraites(); }

void TFicheListeGepMatiere::AppliquerColonnes()
{
    // A sort column no longer shown (the code hidden) gives way to the label.
    std::string& colonne = ColonneTriMatieresGEP();
    // An index of 0 or less counts as not shown. The variable is a reference, so the remembered
    // sort column itself is replaced, not just the one used for this display.
    if (FListe->IndiceColonne(colonne) <= 0 || colonne == flgm::ColSeparateur)
        colonne = flgm::ColLibelle;
    AffecterTri(colonne);
}

void TFicheListeGepMatiere::Disposer()
{
    // The add and replace commands only stand beside the subjects' own display.
    const bool commandes = GenreCourant() == flgm::GenreMatieresGEP;
    FBtnAjouter->setVisible(commandes);
    FBtnRemplacer->setVisible(commandes);
    DisposerCommandes(6, 85, {FBtnCorrespondance, FBtnAjouter, FBtnRemplacer});
}

// ---- Life in a display

void TFicheListeGepMatiere::ApresRemplissage()
{
    // The rows stand in this list's own order from the start.
    RecalculerClesTriMatieres();
}

// In refresh mode the rows selected on screen are read before the lines are set up again and
// written back afterwards; otherwise the selection asked for by the genre is applied. The order
// matters, since InitialiserLignes comes between the reading and the writing.
void TFicheListeGepMatiere::Actualiser(bool etapePropre)
{
    TypeInfosListe& infos = InfosGenre(flgm::GenreMatieresGEP);
    FEtablissement->Remplir();
    TListeCardinaux lue{};
    InitialiserListeCardinaux(lue);
    if (ModeActualisation)
        LireSelection(lue);
    FListe->InitialiserLignes(static_cast<int32_t>(NombreMatieresExtraites()), 2, 0);
    EcrireSelection(ModeActualisation ? lue : infos.ASelectionner);
    LibererListeCardinaux(lue);
    MontrerLibelleExtraction();
    if (etapePropre)
        ListeGEPMatiereSurSelection();
    FListe->Liste()->viewport()->update();
}

void TFicheListeGepMatiere::Vider()
{
    // When another genre is current, neither the keys nor the display are touched.
    if (GenreCourant() != flgm::GenreMatieresGEP)
        return;
    // The other subject lists find their own order again.
    if (flgm::ClesDeLaListeGEP && flgm::Table() != nullptr)
        TrierListeMatieres(0, false, false);
    flgm::ClesDeLaListeGEP = false;
    Reprendre();
}

// ---- Handlers

void TFicheListeGepMatiere::ListeGEPMatiereSurSelection()
{
    // Both commands act on a selected subject and follow the selection. With no row selected the
    // method stops before the genre's selection, which keeps its last content.
    const bool choisie = FListe->NombreLignesSelectionnees() > 0;
    FBtnCorrespondance->setEnabled(choisie);
    FBtnRemplacer->setEnabled(choisie);
    if (!choisie)
        return;
    const uint32_t matiere = flgm::AccederMatiere(FListe->LigneSelectionnee(1));
    // The genre's selection is reduced to the subject of the first selected row, which is what the
    // buttons read later. If that row gives no subject, the selection stays empty and the caption
    // is left alone.
    TListeCardinaux& selection = InfosGenre(flgm::GenreMatieresGEP).Selection;
    ReinitialiserListeCardinaux(selection);
    if (matiere == 0)
        return;
    AjouterEnFinDeListe(matiere, selection);
    // A closed GEP table counts as no match for the caption of the correspondence button.
    bool liee = false;
    if (void* g = cadre::Handle(TableMatiereGEP)) {
        XiPositionGuard garde(g);
        liee = flgm::MatiereGEPDe(matiere) != 0;
    }
    LegenderCorrespondance(liee);
}

// Remembers the selected subject, stores the new sort column, rewrites the keys, then finds the
// subject again and redisplays.
void TFicheListeGepMatiere::SurTrierColonnes()
{
    TMatiere* h = flgm::Table();
    if (h == nullptr)
        return;
    const std::string colonne = FListe->ColonneDeTri(1);
    // The separator holds nothing to sort by, so the label is taken instead.
    if (colonne == flgm::ColSeparateur) {
        AffecterTri(flgm::ColLibelle);
        return;
    }
    // The subject selected keeps its selection wherever the sort puts it.
    std::string code, libelle;
    const bool selectionnee = FListe->NombreLignesSelectionnees() > 0;
    if (selectionnee) {
        // The guard ends with this block, once the code and label have been copied out of the
        // current record.
        XiPositionGuard garde(h);
        if (flgm::AccederMatiere(FListe->LigneSelectionnee(1)) != 0) {
            code = CodeMatiereCourante();
            libelle = LibelleMatiereCourante();
        }
    }
    // Must come before the recalculation, which reads the column to decide how each key is made.
    ColonneTriMatieresGEP() = colonne;
    RecalculerClesTriMatieres();
    // A successful search leaves the subject current, and its number is read just below.
    if (!selectionnee || !ChercherMatiereParLibelleEtCode(libelle, code))
        return;
    const uint32_t matiere = XiNumeroCourant(h);
    // Row 0 means that the subject is not among the rows listed, so there is nothing to select.
    if (LigneDeMatiere(matiere) == 0)
        return;
    TListeCardinaux& selection = InfosGenre(flgm::GenreMatieresGEP).Selection;
    ReinitialiserListeCardinaux(selection);
    AjouterEnFinDeListe(matiere, selection);
    Reafficher();
}

// Callers set the genre's selection first, because the one on screen is cleared here and rebuilt
// from it. The last handler call brings the buttons and their caption into line with the result.
void TFicheListeGepMatiere::Reafficher()
{
    // The rows moved or grew: the subjects of the genre's selection selected again where they now stand.
    FListe->ViderSelection();
    FListe->InitialiserLignes(static_cast<int32_t>(NombreMatieresExtraites()), 2, 0);
    EcrireSelection(InfosGenre(flgm::GenreMatieresGEP).Selection);
    MontrerLibelleExtraction();
    ListeGEPMatiereSurSelection();
    FListe->Liste()->viewport()->update();
}

// The subject to match must already be the current record. When CorrespondanceMatiere answers
// false, the keys and the display stay as they are.
void TFicheListeGepMatiere::EditerCorrespondanceMatiere()
{
    TMatiere* h = flgm::Table();
    if (h == nullptr)
        return;
    if (!CorrespondanceMatiere(EtablissementGEPCourant(), XiNumeroCourant(h)))
        return;
    RecalculerClesTriMatieres();
    // Every cell of the row, and the rows the keys moved, show the new match.
    FListe->Liste()->viewport()->update();
}

// Answers through `suivant`, a move relative to the edited cell. With two fixed rows, a cell at Y
// 4 is data row 3; if row 4 is matched and row 5 is not, the move ends as {0, 2}, which is Y 6,
// data row 5.
void TFicheListeGepMatiere::ListeGEPMatiereSurContinuerEdition(TVokCustomList* liste, TListCoord cellule,
                                                               TypeToucheDeValidation, TListCoord& suivant)
{
    TMatiere* h = flgm::Table();
    suivant = {0, 1};
    if (h == nullptr || liste == nullptr)
        return;
    // Visible column names are counted one higher than the cell's X.
    const std::string colonne = FListe->NomColonneVisible(cellule.X + 1);
    const bool gep = colonne == flgm::ColCodeGEP || colonne == flgm::ColLibelleGEP;
    const uint32_t lignes = NombreMatieresExtraites();
    // Turns the cell's Y into a data row counted from 1. A cell in the fixed rows gives 0 or
    // little more, and the loop steps on before it tests.
    uint32_t ligne = static_cast<uint32_t>(std::max(cellule.Y - liste->FixedRows() + 1, 0));
    XiPositionGuard garde(h);
    void* g = cadre::Handle(TableMatiereGEP);
    // Held by pointer because the guard exists only when the GEP table is open; it still lives
    // until the method returns.
    std::unique_ptr<XiPositionGuard> gardeGEP = g != nullptr ? std::make_unique<XiPositionGuard>(g) : nullptr;
    // On to the next subject without GEP subject; past the last row when none follows.
    while (++ligne <= lignes) {
        // Outside the GEP columns no row qualifies, so the move runs past the last row.
        if (gep && flgm::MatiereGEPDe(MatiereALaLigne(ligne)) == 0)
            return;
        ++suivant.Y;
    }
}

std::string TFicheListeGepMatiere::ListeGEPMatiereSurAccederHint(const std::string& colonne, uint32_t ligne)
{
    TMatiere* h = flgm::Table();
    if (h == nullptr)
        return {};
    // The label is read from the current record, so the row's subject is made current under a
    // guard. The GEP label goes through TexteGEPDeLigne, which guards for itself; the other
    // columns have no hint.
    if (colonne == flgm::ColLibelle) {
        XiPositionGuard garde(h);
        return flgm::AccederMatiere(ligne) != 0 ? LibelleMatiereCourante() : std::string();
    }
    return colonne == flgm::ColLibelleGEP ? flgm::TexteGEPDeLigne(ligne, true) : std::string();
}

// Turns typed text into the row to go to. The text, cut to 30 characters, is put in the label
// field as the search key for the label index, and the record found is turned into its row. An
// empty list gives 0.
int32_t TFicheListeGepMatiere::ParseurMatieresGep(const std::string& texte)
{
    TMatiere* h = flgm::Table();
    if (h == nullptr || NombreMatieresExtraites() == 0)
        return 0;
    XiPositionGuard garde(h);
    // The handle is also the record buffer. It is cleared so that nothing from the previous record
    // remains in the search key, and the guard above puts the table back on its record afterwards.
    std::memset(h, 0, sizeof *h);
    cadre::PoserTexte(h, offsetof(TMatiere, Libelle), sizeof h->Libelle, PremiersCaracteres(texte, 30));
    XiChercher(h, flgm::IndexLibelle);
    // With no record found, the answer is the number of subjects, not a row looked up.
    if (XiResultat == 0)
        return static_cast<int32_t>(NombreDeMatieres());
    return static_cast<int32_t>(LigneDeMatiere(XiNumeroCourant(h)));
}

void TFicheListeGepMatiere::BtnCorrespondanceClick()
{
    const uint32_t matiere = flgm::PremiereMatiereSelectionnee();
    TMatiere* h = flgm::Table();
    // The match command works on the current record, so the selected subject is read first; a
    // record that cannot be read stops the command.
    if (matiere == 0 || h == nullptr || !XiLireArticle(h, matiere))
        return;
    EditerCorrespondanceMatiere();
    Reafficher();
}

// Adding and replacing share one path; only the flag passed on differs. A false answer leaves
// everything as it was, while a true one always ends in a redisplay.
void TFicheListeGepMatiere::BtnAjouterouRemplacerClick(bool ajouter)
{
    const uint32_t avant = NombreDeMatieres();
    uint32_t resultat = 0;
    if (!AjouterOuRemplacerMatiereDepuisGEP(ajouter, EtablissementGEPCourant(), flgm::PremiereMatiereSelectionnee(),
                                            resultat))
        return;
    if (resultat != 0) {
        // The subject just written has no key yet for this sort, so the keys are redone before the
        // rows are shown again.
        RecalculerClesTriMatieres();
        // The subject made or rewritten becomes the selected one.
        TListeCardinaux& selection = InfosGenre(flgm::GenreMatieresGEP).Selection;
        ReinitialiserListeCardinaux(selection);
        AjouterEnFinDeListe(resultat, selection);
    }
    if (NombreDeMatieres() != avant)
        MontrerLibelleExtraction();
    Reafficher();
}

void InscrireFicheListeGepMatiere()
{
    VOK_UNITE_INSCRITE();
    // The class is entered under its name with a function that creates it; the tab table of the
    // GEP workgroup names the same class.
    InscrireClasseAffichage("TFicheListeGepMatiere", [] { return std::make_unique<TFicheListeGepMatiere>(); });
}
