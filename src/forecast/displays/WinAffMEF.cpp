/*
 * Keeps one shared list of MEF rows copied from the table, sorts it by a computed key and gives
 * the display its column texts. The rows are snapshots: changes to the table appear only once the
 * list is refilled or a row is added. CalculerCleTriMEF both sets the keys and reorders the rows,
 * so line numbers, counted from 1, must be looked up again after it. A second part handles the
 * choice of MEFs for a set of classes, as three-state elements that Appliquer turns into class
 * relations.
 */
#include "forecast/displays/WinAffMEF.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "framework/containers/ScalairesTableaux.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/Niveaux.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace aff_mef {

// The MEF table's index of the code pair, its list order.
constexpr int32_t IndexMEFCodes = 3;
// The level table's index whose positions order the levels.
constexpr int32_t IndexNiveauxTri = 3;

// The optional tells a list not yet created from one created but empty.
std::optional<std::vector<TLigneContenuMEF>>& Contenu()
{
    static std::optional<std::vector<TLigneContenuMEF>> contenu;
    return contenu;
}

// Reads the table's current record, so the caller must have positioned it; without one, a default
// row comes back.
TLigneContenuMEF LigneDuMEFCourant()
{
    TLigneContenuMEF l;
    const TMEF* m = cadre::Article<TMEF>(TableMEF);
    if (m == nullptr)
        return l;
    l.MEF = XiNumeroCourant(cadre::Handle(TableMEF));
    l.LibelleLong = LibelleLongMEFCourant();
    l.Code = CodeMEFCourant();
    l.Code2 = Code2MEFCourant();
    l.EffectifMEF = m->EffectifMEF;
    l.EffectifParClasse = m->EffectifParClasse;
    l.Niveau = m->Niveau;
    l.CreationManuelle = m->CreationManuelle != 0;
    return l;
}

// The position (from 1) of each row in the order of a text, case ignored; equal texts keep their order.
template <class Texte>
std::vector<int32_t> PositionsParTexte(const std::vector<TLigneContenuMEF>& lignes, Texte texte)
{
    // Sorts row numbers, then inverts the result. For the texts b, A, c the order is 1, 0, 2 and
    // the positions are 2, 1, 3.
    std::vector<size_t> ordre(lignes.size());
    std::iota(ordre.begin(), ordre.end(), size_t{0});
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
        return ComparerChainesSansCasse(texte(lignes[a]), texte(lignes[b])) < 0;
    });
    std::vector<int32_t> positions(lignes.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        positions[ordre[i]] = static_cast<int32_t>(i + 1);
    return positions;
}

// Zero means no value and takes the highest key, so such rows come last; real values are capped
// one below it and can't tie with them.
int32_t CleDeValeur(uint32_t valeur)
{
    return valeur == 0 ? CleTriMEFAbsente : static_cast<int32_t>(std::min<uint32_t>(valeur, CleTriMEFAbsente - 1));
}

// ---- The MEF columns ------------------------------------------------------------------------------------

std::string TexteNiveauMEF(const TLigneContenuMEF& l)
{
    // The level number can outlive its record, hence the existence test before the label is read.
    return l.Niveau != 0 && NiveauExiste(l.Niveau) ? LibelleNiveau(l.Niveau) : std::string();
}

// The rows of the MEF columns, in the order of their stored names.
std::vector<TColonneMEF> ConstruireColonnesMEF()
{
#define Tige(t) VOK_TITRES_TIGE(t)
    constexpr TLargeursColonne Commune = LargeursColonneCommunes;
    using C = TColonneMEF;
    using L = const TLigneContenuMEF&;
    // The first column has no text function, which TModeleLignesMEF::Texte must check. A class
    // head count of 0 shows as a dash, while a MEF head count of 0 shows as 0.
    return {
        C{{"ColMEFBidon", {}, LargeursColonneBidon, 70, false}, nullptr, nullptr, 0},
        // A MEF's long label holds 40 characters.
        C{{"ColLibelleMEF", Tige("LibelleMEF"), LargeursColonne(150, 190, 220, 250, 250, 250, 300, 50), 250, true},
          "FicListeMEFHintLibelle", [](L l) { return l.LibelleLong; }, 0},
        C{{"ColCode1MEF", Tige("Code1MEF"), Commune, 70, true}, "FicListeMEFHintCode1", [](L l) { return l.Code; }, 0},
        C{{"ColEffectifMEF", Tige("EffectifMEF"), Commune, 70, true}, "FicListeMEFHintEffectif",
          [](L l) { return std::to_string(l.EffectifMEF); }, 2},
        C{{"ColNiveauMEF", Tige("NiveauMEF"), Commune, 70, true}, "FicListeMEFHintNiveau", TexteNiveauMEF, 0},
        C{{"ColEffectifMEFParClasse", Tige("EffectifMEFParClasse"), Commune, 70, true},
          "FicListeMEFHintEffectifParClasse",
          [](L l) { return l.EffectifParClasse == 0 ? std::string("-") : std::to_string(l.EffectifParClasse); }, 2},
        C{{"ColCode2MEF", Tige("Code2MEF"), Commune, 70, true}, "FicListeMEFHintCode2", [](L l) { return l.Code2; },
          0},
    };
#undef Tige
}

} // namespace aff_mef

bool ContenuListeMEFExiste() { return aff_mef::Contenu().has_value(); }

// Creates the list when there is none, so code that must not bring it into being asks
// ContenuListeMEFExiste first.
std::vector<TLigneContenuMEF>& ContenuListeMEF()
{
    if (!aff_mef::Contenu())
        aff_mef::Contenu().emplace();
    return *aff_mef::Contenu();
}

// Drops any rows already held, so references to them end here.
void CreerContenuListeMEF() { aff_mef::Contenu().emplace(); }
void LibererContenuListeMEF() { aff_mef::Contenu().reset(); }

uint8_t& ModeTriListeMEF() { return EtatTriListes().TriMEF; }

// Needs the new MEF to be the table's current record. The row is appended and then sorted into
// place, so it need not stay last.
void AjouterLigneMEF()
{
    if (cadre::Article<TMEF>(TableMEF) == nullptr)
        return;
    ContenuListeMEF().push_back(aff_mef::LigneDuMEFCourant());
    CalculerCleTriMEF(ModeTriListeMEF());
}

void RemplirContenuListeMEF()
{
    // Created before the table is tested, so the list exists, empty, even when the table isn't
    // open.
    CreerContenuListeMEF();
    std::vector<TLigneContenuMEF>& lignes = ContenuListeMEF();
    if (cadre::Handle(TableMEF) == nullptr)
        return;
    lignes.reserve(NombreDeMEF());
    // The walk follows the code index, and that order stays when no sort mode is set.
    PourChaqueMEF(aff_mef::IndexMEFCodes, [&lignes] {
        lignes.push_back(aff_mef::LigneDuMEFCourant());
        return false;
    });
    CalculerCleTriMEF(ModeTriListeMEF());
}

// An unknown mode, or none, leaves keys and order alone. The range test relies on Code2 being the
// highest mode.
void CalculerCleTriMEF(uint8_t mode)
{
    if (!ContenuListeMEFExiste() || mode == ModeTriMEF::Aucun || mode > ModeTriMEF::Code2)
        return;
    std::vector<TLigneContenuMEF>& lignes = ContenuListeMEF();
    // Text keys are matched to rows by their present index, so every key must be set before the
    // final sort moves anything.
    std::vector<int32_t> cles;
    switch (mode) {
    case ModeTriMEF::Libelle:
        cles = aff_mef::PositionsParTexte(lignes, [](const TLigneContenuMEF& l) -> const std::string& { return l.LibelleLong; });
        break;
    case ModeTriMEF::Code:
        cles = aff_mef::PositionsParTexte(lignes, [](const TLigneContenuMEF& l) -> const std::string& { return l.Code; });
        break;
    case ModeTriMEF::Code2:
        cles = aff_mef::PositionsParTexte(lignes, [](const TLigneContenuMEF& l) -> const std::string& { return l.Code2; });
        break;
    default: break;
    }
    void* niveaux = cadre::Handle(TableNiveau);
    for (size_t i = 0; i < lignes.size(); ++i) {
        TLigneContenuMEF& l = lignes[i];
        switch (mode) {
        case ModeTriMEF::Effectif: l.CleTri = aff_mef::CleDeValeur(l.EffectifMEF); break;
        case ModeTriMEF::EffectifParClasse: l.CleTri = aff_mef::CleDeValeur(l.EffectifParClasse); break;
        case ModeTriMEF::Niveau: {
            // A row with no level, or whose level is gone, gets position 0 and therefore sorts
            // last.
            const uint32_t position = l.Niveau != 0 && niveaux != nullptr && NiveauExiste(l.Niveau)
                                          ? XiPositionDeArticle(niveaux, l.Niveau, aff_mef::IndexNiveauxTri)
                                          : 0;
            l.CleTri = aff_mef::CleDeValeur(position);
            break;
        }
        // Takes the text modes. A new mode needs a branch in one of the two switches, because cles
        // is empty otherwise.
        default: l.CleTri = cles[i]; break;
        }
    }
    // Being stable, the sort keeps the previous order among equal keys: sorting by label and then
    // by level leaves each level in label order.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const TLigneContenuMEF& a, const TLigneContenuMEF& b) { return a.CleTri < b.CleTri; });
}

uint32_t MEFALaLigne(uint32_t ligne)
{
    if (!ContenuListeMEFExiste() || ligne < 1 || ligne > ContenuListeMEF().size())
        return 0;
    return ContenuListeMEF()[ligne - 1].MEF;
}

// Gives 0 when the MEF isn't listed, which callers must test before subtracting 1 to index the
// rows.
uint32_t LigneDuMEF(uint32_t mef)
{
    if (!ContenuListeMEFExiste() || mef == 0)
        return 0;
    const std::vector<TLigneContenuMEF>& lignes = ContenuListeMEF();
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].MEF == mef)
            return static_cast<uint32_t>(i + 1);
    return 0;
}

// A single row shared by all callers, whose contents last until someone overwrites them.
TLigneContenuMEF& LigneCreationMEF()
{
    static TLigneContenuMEF ligne;
    return ligne;
}

// Passes on only the codes and the long label; head counts and level in the row aren't used.
bool CreerMEFDeLigneCreation(const TLigneContenuMEF& ligne)
{
    if (!CreerMEF(ligne.Code, ligne.Code2, "", ligne.LibelleLong, true))
        return false;
    // Without this test AjouterLigneMEF would create a list holding the new MEF alone.
    if (ContenuListeMEFExiste())
        AjouterLigneMEF();
    return true;
}

bool MEFSupprimable()
{
    const uint32_t mef = MEFCourant();
    // The callback stops at the first class found, and one class is enough to forbid deletion.
    return mef != 0 && !PourChaqueClasseDeMEF(mef, [] { return true; });
}

TSelectionMef::TSelectionMef(uint32_t mef, const std::vector<uint32_t>* classes) : MEF(mef)
{
    if (classes == nullptr)
        return;
    bool avec = false, sans = false;
    // Stops as soon as both cases have been seen, as the answer is then Certains. Two classes
    // linked out of three give Certains; an empty set of classes gives Aucun.
    for (uint32_t c : *classes) {
        (ChercherRelationClasseMEF(c, mef) ? avec : sans) = true;
        if (avec && sans)
            break;
    }
    EtatInitial = !sans && avec ? EtatSelectionMef::Tous : !avec ? EtatSelectionMef::Aucun : EtatSelectionMef::Certains;
    Etat = EtatInitial;
}

// A mixed start cycles Certains, Tous, Aucun, Certains; a uniform start only alternates between
// Tous and Aucun, as there is no mixture to return to.
void TSelectionMef::EtatSuivant()
{
    switch (Etat) {
    case EtatSelectionMef::Tous: Etat = EtatSelectionMef::Aucun; break;
    case EtatSelectionMef::Aucun:
        Etat = EtatInitial == EtatSelectionMef::Certains ? EtatSelectionMef::Certains : EtatSelectionMef::Tous;
        break;
    default: Etat = EtatSelectionMef::Tous; break;
    }
}

std::string TSelectionMef::Libelle() const { return MEFExiste(MEF) ? LibelleLongMEF(MEF) : std::string(); }
std::string TSelectionMef::Code() const { return MEFExiste(MEF) ? CodeMEF(MEF) : std::string(); }

TListeSelectionMef::TListeSelectionMef(const std::vector<uint32_t>& classes) : Classes(classes)
{
    if (cadre::Handle(TableMEF) == nullptr)
        return;
    // The numbers are gathered first, so the relation searches made by each element run after the
    // table walk has ended.
    std::vector<uint32_t> mefs;
    mefs.reserve(NombreDeMEF());
    PourChaqueMEF(aff_mef::IndexMEFCodes, [&mefs] {
        mefs.push_back(MEFCourant());
        return false;
    });
    FElements.reserve(mefs.size());
    for (uint32_t m : mefs)
        FElements.push_back(std::make_unique<TSelectionMef>(m, &Classes));
}

// Also true when there are no elements.
bool TListeSelectionMef::AucunMEF() const
{
    return std::all_of(FElements.begin(), FElements.end(),
                       [](const std::unique_ptr<TSelectionMef>& e) { return e->Etat == EtatSelectionMef::Aucun; });
}

// EtatInitial is left alone, so EtatSuivant can still return to Certains where the start was
// mixed.
void TListeSelectionMef::FixerEtats(uint8_t etat)
{
    for (auto& e : FElements)
        e->Etat = etat;
}

// Certains changes nothing, which keeps each class's existing relation or lack of one.
void TListeSelectionMef::Appliquer()
{
    for (auto& e : FElements)
        for (uint32_t c : Classes) {
            // The search makes the relation found the current one, and the deletion acts on that,
            // so nothing may come between them.
            if (e->Etat == EtatSelectionMef::Aucun && ChercherRelationClasseMEF(c, e->MEF))
                SupprimerRelationClasseMEFCourante();
            else if (e->Etat == EtatSelectionMef::Tous && !ChercherRelationClasseMEF(c, e->MEF))
                // Refused for the class without name and for records that are gone.
                AjouterRelationClasseMEF(c, e->MEF);
        }
}

using namespace aff_mef;

// Built on the first call and kept until the program ends, so pointers to its columns stay valid.
const std::vector<TColonneMEF>& ColonnesMEF()
{
    static const std::vector<TColonneMEF> table = ConstruireColonnesMEF();
    return table;
}

// Takes a MEF number rather than a line, so the text stays right after a sort. An unknown column,
// one without a text function or an unlisted MEF gives an empty text.
std::string TModeleLignesMEF::Texte(uint32_t mef, uint8_t colonne) const
{
    const TColonneMEF* c = Colonne(colonne);
    const uint32_t ligne = ContenuListeMEFExiste() ? LigneDuMEF(mef) : 0;
    if (c == nullptr || c->Texte == nullptr || ligne == 0)
        return {};
    return c->Texte(ContenuListeMEF()[ligne - 1]);
}

const TColonneMEF* TModeleLignesMEF::Colonne(uint8_t colonne) const { return LigneDeColonne(ColonnesMEF(), colonne); }

const TModeleLignesMEF& ModeleLignesMEF()
{
    static const TModeleLignesMEF modele;
    return modele;
}

void InscrireWinAffMEF()
{
    VOK_UNITE_INSCRITE();
    InscrireTableColonnesDuGenre(GenreListeColonnes::MEF, ColonnesMEF());
}
