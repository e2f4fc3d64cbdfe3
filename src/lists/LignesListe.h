#pragma once

// The row tables of the list contents (one record a row, an index in display order): what every kind reads
// of them the same way.

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

// The row at a display position, copied, the table's cursor put back; false without such a row.
template <class Ligne>
bool CopierLigneALaPosition(Ligne* table, uint32_t position, int32_t indexAffichage, Ligne& copie)
{
    if (table == nullptr || position == 0)
        return false;
    const uint32_t numero = XiArticleALaPosition(table, position, indexAffichage);
    if (numero == 0)
        return false;
    XiPositionGuard garde(table);
    if (!XiLireArticle(table, numero))
        return false;
    copie = *table;
    return true;
}

// A field of the row at a display position (`champ` reads it from the copy); 0 without such a row.
template <class Ligne, class Champ>
auto ChampALaPosition(Ligne* table, uint32_t position, int32_t indexAffichage, Champ champ)
{
    Ligne copie{};
    return CopierLigneALaPosition(table, position, indexAffichage, copie) ? champ(copie) : decltype(champ(copie)){};
}

// The display position of the row of a record (or code), found by the table's unique index on the 32-bit field
// at `decalage`; 0 without such a row, 0 included. The table's cursor put back.
template <class Ligne>
uint32_t PositionDeLaLigneDe(Ligne* table, uint32_t numero, size_t decalage, int32_t index, int32_t indexAffichage)
{
    if (table == nullptr || numero == 0)
        return 0;
    XiPositionGuard garde(table);
    std::memcpy(reinterpret_cast<unsigned char*>(table) + decalage, &numero, sizeof numero);
    if (XiChercher(table, index) == 0 || XiResultat != 1)
        return 0;
    return XiPositionCourante(table, indexAffichage);
}

// A kind's table of rows as its list asks it by record (or code): the row's 32-bit field at `DecalageCode`
// (rows are packed, so it is read and written by bytes) with the table's unique index on it, and the
// display index.
template <class Ligne, size_t DecalageCode, int32_t IndexCode, int32_t IndexAffichage>
struct TTableLignesGenre {
    static uint32_t Code(const Ligne& ligne)
    {
        uint32_t code = 0;
        std::memcpy(&code, reinterpret_cast<const unsigned char*>(&ligne) + DecalageCode, sizeof code);
        return code;
    }
    static uint32_t Nombre(Ligne* table) { return table != nullptr ? XiNombreArticles(table) : 0; }
    // The code of the row at a display position (1-based); 0 without such a row.
    static uint32_t CodeALaPosition(Ligne* table, uint32_t position)
    {
        return ChampALaPosition(table, position, IndexAffichage, Code);
    }
    // The display position of a code's row; 0 without such a row.
    static uint32_t PositionDuCode(Ligne* table, uint32_t code)
    {
        return PositionDeLaLigneDe(table, code, DecalageCode, IndexCode, IndexAffichage);
    }
    // The row of a code made current; false without such a row.
    static bool Chercher(Ligne* table, uint32_t code)
    {
        if (table == nullptr)
            return false;
        std::memcpy(reinterpret_cast<unsigned char*>(table) + DecalageCode, &code, sizeof code);
        return XiChercher(table, IndexCode) != 0 && XiResultat == 1;
    }
};

// The display position of the row a typed text reaches in the table's search index: `poser` writes the text
// into the table's record, `garder` may refuse the row found or move to the row that stands for it. The row
// count when no row is reached or kept, 0 without table; the table's cursor put back.
template <class Ligne, class Poser, class Garder>
uint32_t PositionDuTexteTape(Ligne* table, int32_t indexTexte, int32_t indexAffichage, Poser poser, Garder garder)
{
    if (table == nullptr)
        return 0;
    const uint32_t nombre = XiNombreArticles(table);
    XiPositionGuard garde(table);
    poser(*table);
    XiChercher(table, indexTexte);
    if (XiResultat == 0 || XiNumeroCourant(table) == 0 || !garder(*table))
        return nombre;
    return XiPositionCourante(table, indexAffichage);
}

// The new rows' mark (`marque` gives a row's) taken off every row once the content's flag of new rows is down;
// false when the flag was already down. The table's cursor put back.
template <class Ligne, class Marque>
bool OublierLignesNouvelles(uint8_t& nouvelles, Ligne* table, Marque marque)
{
    if (nouvelles == 0)
        return false;
    nouvelles = 0;
    if (table == nullptr)
        return true;
    XiPositionGuard garde(table);
    for (uint32_t numero : cadre::NumerosDansIndex(table, 0))
        if (XiLireArticle(table, numero) && marque(*table) != 0) {
            marque(*table) = 0;
            XiModifier(table);
        }
    return true;
}

// The end of an in-place entry in a kind's screen list: its new rows (the content's flag `nouvelles`, each
// row's `marque`) take their sorted place, which leaves the kind's sort pending (`enAttente`); a pending sort
// then run by `trier` on the screen list.
template <class Ligne>
void ReclasserLignesNouvelles(uint8_t& nouvelles, Ligne* table, uint8_t Ligne::*marque, bool& enAttente,
                              void (*trier)(uint8_t liste, bool attendre, bool actualiser))
{
    if (OublierLignesNouvelles(nouvelles, table, [marque](Ligne& l) -> uint8_t& { return l.*marque; }))
        enAttente = true;
    if (enAttente)
        trier(0, true, true);
}

// A kind's sorter: the screen content (list 0), else the print's while a print sorts it, re-sorted on a column by
// `trier`; false without such a content or without rows.
template <class Contenu, class Trier>
bool TrierContenuDuGenre(uint8_t liste, Contenu& ecran, Contenu* impression, uint8_t colonne, Trier trier)
{
    Contenu* contenu = liste == 0 ? &ecran : impression;
    if (contenu == nullptr || contenu->Lignes == nullptr)
        return false;
    trier(*contenu, colonne);
    return true;
}

// The same for rows that carry their activity in the chosen period and may stand under a parent row: the text
// reaches only active rows, and `versParent` moves from a child row to its parent's (false without it).
template <class Ligne, class Poser, class VersParent>
uint32_t PositionDuTexteTapeActif(Ligne* table, int32_t indexTexte, int32_t indexAffichage, uint8_t Ligne::*actif,
                                  Poser poser, VersParent versParent)
{
    return PositionDuTexteTape(
        table, indexTexte, indexAffichage,
        [&](Ligne& l) {
            poser(l);
            l.*actif = 1;
        },
        [&](Ligne& l) { return l.*actif != 0 && versParent(l); });
}

// A table's current record (0: none, or no table); a record made current by number (false, and none current,
// without such a record, 0 included).
inline uint32_t NumeroCourantDe(void* table) { return table != nullptr ? XiNumeroCourant(table) : 0; }
inline bool RendreCourantDe(void* table, uint32_t numero) { return table != nullptr && XiLireArticle(table, numero); }

// The cursors of the tables a list walks kept in turn, and given back in the reverse order; missing tables
// (null) are passed over.
inline void EmpilerPositions(std::initializer_list<void*> tables)
{
    for (void* t : tables)
        if (t != nullptr)
            XiEmpiler(t);
}
inline void DepilerPositions(std::initializer_list<void*> tables)
{
    for (auto t = std::rbegin(tables); t != std::rend(tables); ++t)
        if (*t != nullptr)
            XiDepiler(*t);
}

// The records current in some tables of the open base kept while the guard lives, each put back when it goes
// (in the order given); a table not open then or now is passed over. The lists' guards of a kind's tables.
class TGardeArticlesCourants {
public:
    explicit TGardeArticlesCourants(std::initializer_list<const cadre::Table*> tables);
    ~TGardeArticlesCourants();
    TGardeArticlesCourants(const TGardeArticlesCourants&) = delete;
    TGardeArticlesCourants& operator=(const TGardeArticlesCourants&) = delete;

private:
    static constexpr size_t Maximum = 4;
    std::array<const cadre::Table*, Maximum> FTables{};
    std::array<uint32_t, Maximum> FNumeros{};
    size_t FNombre = 0;
};

// The rows of a row table in record order, each made current for `f` (a false answer ends the walk); the
// table's cursor put back.
template <class Ligne, class F>
void PourChaqueLigneParArticle(Ligne* table, F f)
{
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    for (bool encore = XiPremier(table, 0); encore && f(*table); encore = XiSuivant(table, 0)) {
    }
}

// What `valeur` reads of the rows `garder` keeps, in record order; the table's cursor put back.
template <class Ligne, class Garder, class Valeur>
std::vector<uint32_t> ValeursDesLignes(Ligne* table, Garder garder, Valeur valeur)
{
    std::vector<uint32_t> valeurs;
    PourChaqueLigneParArticle(table, [&](const Ligne& ligne) {
        if (garder(ligne))
            valeurs.push_back(valeur(ligne));
        return true;
    });
    return valeurs;
}

// The records of a table that `garder` keeps (given each record made current), in the order of an index
// (0: record-number order); the table's cursor put back.
template <class Article, class Garder>
std::vector<uint32_t> NumerosRetenus(Article* table, Garder garder, int32_t index = 0)
{
    std::vector<uint32_t> numeros;
    if (table == nullptr)
        return numeros;
    XiPositionGuard garde(table);
    for (bool encore = XiPremier(table, index); encore; encore = XiSuivant(table, index))
        if (garder(*table))
            numeros.push_back(XiNumeroCourant(table));
    return numeros;
}

// Record `numero` made current, changed by `changer` and written; false when it cannot be read (nothing
// changed) or the engine refuses the write. The record stays current.
template <class Article, class Changer>
bool ModifierArticleLu(Article* table, uint32_t numero, Changer changer)
{
    if (table == nullptr || !XiLireArticle(table, numero))
        return false;
    changer(*table);
    return XiModifier(table);
}

// The offset from an edited display position to the next one whose cell `vide` (given a position) says is
// empty to fill; past the last of the `nombre` rows when there is none.
template <class Vide>
int32_t DecalageVersCelluleVide(uint32_t position, uint32_t nombre, Vide vide)
{
    for (uint32_t p = position + 1; p <= nombre; ++p)
        if (vide(p))
            return static_cast<int32_t>(p - position);
    return static_cast<int32_t>(nombre + 1 - position);
}

// `lire` run on a table's record of a number made current, the table's cursor put back; `sinon` when the
// record cannot be read.
template <class Article, class Valeur, class Lire>
Valeur SurArticleLu(Article* table, uint32_t numero, Valeur sinon, Lire lire)
{
    if (table == nullptr || numero == 0)
        return sinon;
    XiPositionGuard garde(table);
    return XiLireArticle(table, numero) ? lire() : sinon;
}

// The text of an in-place entry without its leading and trailing blanks and tabs.
inline std::string RognerSaisie(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// The displays brought up to date after a change made from a list (the table frame's flags).
inline void ActualiserAffichagesListes(uint32_t drapeaux)
{
    if (const auto& a = cadre::CrochetsDuCadreTables().ActualiserAffichages)
        a(drapeaux);
}

// A content's table of rows with three indexes, made empty: the first unique on the 32-bit field at
// `decalageCode` (the row's record or code), the display index of `clesAffichage` keys that the caller defines
// with the third.
template <class Ligne>
Ligne* CreerTableLignes(Ligne*& lignes, int32_t indexCode, size_t decalageCode, int32_t indexAffichage,
                        int32_t clesAffichage)
{
    XiCreerTable(lignes, -1, sizeof(Ligne), 3);
    Ligne* h = lignes;
    XiDefinirIndex(h, indexCode, 1, true);
    XiDefinirCle(h, indexCode, 1, reinterpret_cast<const unsigned char*>(h) + decalageCode, 4, ComparerCardinaux);
    XiDefinirIndex(h, indexAffichage, clesAffichage, false);
    return h;
}

// The table of a content's rows freed; null after.
template <class Ligne>
void LibererLignes(Ligne*& lignes)
{
    if (lignes != nullptr)
        XiDetruireTable(lignes);
    lignes = nullptr;
}

// A content copied with a table of rows of its own (none when the source has none).
template <class Contenu>
void CopierContenuEtLignes(const Contenu& source, Contenu& cible)
{
    if (&source == &cible)
        return;
    LibererLignes(cible.Lignes);
    cible = source;
    cible.Lignes = nullptr;
    if (source.Lignes != nullptr)
        XiDupliquerTable(source.Lignes, cible.Lignes);
}

// The rows of a table walked in record order, `passes` times (the walk's number given to `garder`, each row
// made current for it); the rows it refuses deleted, made current again first since `garder` may move the
// cursor. The first row of `indexPremier` made current after.
template <class Ligne, class Garder>
void EpurerLignes(Ligne* table, int32_t indexPremier, int passes, Garder garder)
{
    if (table == nullptr)
        return;
    const std::vector<uint32_t> lignes = cadre::NumerosDansIndex(table, 0);
    for (int passe = 0; passe < passes; ++passe)
        for (uint32_t n : lignes)
            if (XiLireArticle(table, n) && !garder(passe) && XiLireArticle(table, n))
                XiSupprimer(table);
    XiPremier(table, indexPremier);
}

// The rows of a table rewritten in record order, `passes` times: `recrire` (the walk's number, a copy of the
// row made current) changes the copy, written back when it answers true. Rewriting a row moves it in the
// display order, hence the walk by record number. The table's cursor put back.
template <class Ligne, class Recrire>
void RecrireLignes(Ligne* table, int passes, Recrire recrire)
{
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    const std::vector<uint32_t> lignes = cadre::NumerosDansIndex(table, 0);
    for (int passe = 0; passe < passes; ++passe)
        for (uint32_t n : lignes) {
            if (!XiLireArticle(table, n))
                continue;
            Ligne ligne = *table;
            if (!recrire(passe, ligne))
                continue;
            XiLireArticle(table, n);
            *table = ligne;
            XiModifier(table);
        }
}

// The rows for which `garder`, each made current in turn, says no, deleted from the last displayed up.
template <class Ligne>
void GarderLignesSi(Ligne* table, int32_t indexAffichage, const std::function<bool()>& garder)
{
    for (uint32_t position = XiNombreArticles(table); position >= 1; --position)
        if (XiAllerALaPosition(table, indexAffichage, position) && !garder())
            XiSupprimer(table);
}

// A deletion's list of records filtered from the last to the first, each record read: the gone ones dropped,
// and those `refuse` (on the record made current) keeps dropped too; answers how many it kept. The table's
// cursor is left where the walk ends.
template <class Article, class Refuse>
uint32_t FiltrerListeSuppression(Article* table, TListeCardinaux& liste, Refuse refuse)
{
    uint32_t refuses = 0;
    for (uint32_t i = liste.Nombre; i-- > 0;) {
        if (!XiLireArticle(table, liste.Elements[i])) {
            SupprimerDeListeALaPosition(i + 1, liste);
            continue;
        }
        if (!refuse(liste.Elements[i]))
            continue;
        SupprimerDeListeALaPosition(i + 1, liste);
        ++refuses;
    }
    return refuses;
}

// The same where a record's uses (`usages`, 0: none) refuse it: the bits of the uses met gathered in `bits`,
// `nom` the name (`nommer`, after the uses) of the last one refused.
template <class Article, class Usages, class Nommer>
uint32_t FiltrerListeSuppression(Article* table, TListeCardinaux& liste, uint32_t& bits, std::string& nom,
                                 Usages usages, Nommer nommer)
{
    return FiltrerListeSuppression(table, liste, [&](uint32_t numero) {
        const uint32_t trouves = usages();
        if (trouves == 0)
            return false;
        bits |= trouves;
        nom = nommer(numero);
        return true;
    });
}

// The option bits with which a kind's content names where its rows come from.
struct TBitsSourceListe {
    uint16_t Selection = 0, SecondeSelection = 0, Toutes = 0, Extraites = 0;
};
// One source kept: the selection, else the second selection, else every record, else the extracted ones.
uint16_t GarderUneSource(uint16_t options, const TBitsSourceListe& bits);
// The list of the selections by genre (1 or 2) the options name; 0 when they name neither.
uint8_t ListeDeSelection(uint16_t options, const TBitsSourceListe& bits);
// Whether a code stands in that list of the kind's selections, read through `selection`.
bool CodeDansSelection(uint32_t code, uint8_t liste, const std::function<void(uint8_t, TListeCardinaux&)>& selection);

// The option bits of a content whose rows may unfold and carry their activity in the chosen period.
struct TBitsOptionsListe : TBitsSourceListe {
    uint16_t TriCalcule = 0, Deploiement = 0, SuivreDeploiement = 0, DansPeriode = 0, SansHorsPeriode = 0;
};
// The options as a filling applies them: sorted on its column, one source, the period marked wherever rows
// out of it are left out, unfolded when it follows the lists' toggle (`deploye`), no period over the year.
uint16_t NormaliserOptionsListe(uint16_t options, const TBitsOptionsListe& bits, bool deploye);

// The end of a kind's filling, by the options asked (`options`) and those the content keeps: without a
// computed sort, only the rows of the selection the content names (`dansSelection`, on each row made current),
// and its sort no longer computed; the rows out of the period (`actif` 0) left out when both ask it; the first
// displayed row made current.
template <class Contenu, class Ligne, class DansSelection>
void FinirRemplissageListe(Contenu& contenu, uint16_t options, const TBitsOptionsListe& bits, int32_t indexAffichage,
                           uint8_t Ligne::*actif, DansSelection dansSelection)
{
    Ligne* h = contenu.Lignes;
    if ((options & bits.TriCalcule) == 0 && (contenu.Options & (bits.Selection | bits.SecondeSelection)) != 0) {
        contenu.Options &= static_cast<uint16_t>(~bits.TriCalcule);
        GarderLignesSi(h, indexAffichage, dansSelection);
    }
    if ((options & bits.SansHorsPeriode) != 0 && (contenu.Options & bits.SansHorsPeriode) != 0)
        GarderLignesSi(h, indexAffichage, [h, actif] { return h->*actif != 0; });
    XiPremier(h, indexAffichage);
}

// The extraction mark (or another yes/no byte) of a table's current record set: false without a current
// record or when `refuse` keeps the record out; true at once when the mark already says so; else what
// `ecrire` answers (by default the mark written in place and the record saved).
template <class Article, class Refuse, class Ecrire>
bool FixerMarqueCourante(Article* table, uint8_t Article::*marque, bool valeur, Refuse refuse, Ecrire ecrire)
{
    if (table == nullptr || XiNumeroCourant(table) == 0 || refuse())
        return false;
    if (((table->*marque) != 0) == valeur)
        return true;
    return ecrire();
}
template <class Article, class Refuse>
bool FixerMarqueCourante(Article* table, uint8_t Article::*marque, bool valeur, Refuse refuse)
{
    return FixerMarqueCourante(table, marque, valeur, refuse, [&] {
        table->*marque = valeur ? 1 : 0;
        return XiModifier(table);
    });
}

// The same over the records of a selection's codes: `selection` fills the kind's first list of the selections
// by genre (not asked for mode 0, where it does not count), `numero` gives a code's record.
template <class Article, class Selection, class Numero, class Etait, class Fixer>
void ExtraireSelonLeMode(Article* table, uint8_t mode, Selection selection, Numero numero, Etait etait, Fixer fixer);

// The extraction of a kind by the Extract menu's mode (0 all; 1 the chosen ones; 2 the extracted but the
// chosen; 3 the extracted and the chosen; another mode changes nothing): every record of the table walked in
// record order, made current, and `fixer` told whether it is to be extracted, from whether it was
// (`etait`) and whether `choisis` (sorted) holds its number. The table's cursor put back.
template <class Article, class Etait, class Fixer>
void ExtraireSelonLeMode(Article* table, uint8_t mode, const TListeCardinaux& choisis, Etait etait, Fixer fixer)
{
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    for (uint32_t n : cadre::NumerosDansIndex(table, 0)) {
        if (!XiLireArticle(table, n))
            continue;
        uint32_t position = 0;
        const bool choisi = ChercherDansListeTriee(n, choisis, position);
        const bool avant = etait();
        switch (mode) {
        case 0: fixer(true); break;
        case 1: fixer(choisi); break;
        case 2: fixer(avant && !choisi); break;
        case 3: fixer(avant || choisi); break;
        default: fixer(avant); break;
        }
    }
}

// A kind's extraction by the mode over its extraction mark (`fixer` setting it on the current record); false,
// nothing done, without the table.
template <class Article, class Selection, class Numero, class Fixer>
bool ExtraireGenreSelonLeMode(Article* table, uint8_t Article::*marque, uint8_t mode, Selection selection,
                              Numero numero, Fixer fixer)
{
    if (table == nullptr)
        return false;
    ExtraireSelonLeMode(table, mode, selection, numero, [table, marque] { return table->*marque != 0; }, fixer);
    return true;
}

template <class Article, class Selection, class Numero, class Etait, class Fixer>
void ExtraireSelonLeMode(Article* table, uint8_t mode, Selection selection, Numero numero, Etait etait, Fixer fixer)
{
    if (table == nullptr)
        return;
    TListeCardinaux choisis{};
    InitialiserListeCardinaux(choisis);
    if (mode != 0) {
        selection(choisis);
        for (uint32_t i = 0; i < choisis.Nombre; ++i)
            choisis.Elements[i] = numero(choisis.Elements[i]);
    }
    TrierListeCardinaux(choisis);
    ExtraireSelonLeMode(table, mode, choisis, etait, fixer);
    LibererListeCardinaux(choisis);
}
