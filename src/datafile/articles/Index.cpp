/*
 * Keeps the positions of a table's articles sorted by a key, with two lists: one in key order,
 * searched by halving, and one of positions still to be placed. Changes usually go to the pending
 * list, and readers call Lire, which has Placer force each pending position through Inserer. Under
 * a uniqueness rule a new or changed article is checked and placed at once, and a refused
 * duplicate met while placing stays pending. The searches read keys live from the table's fields,
 * so a position should leave the sorted list before its key changes. Places in the lists count
 * from 1, article positions from 0.
 */
#include "datafile/articles/Index.h"

#include "datafile/articles/CustomChamp.h"
#include "datafile/articles/CustomTable.h"
#include "datafile/articles/ListeArticles.h"

#include <array>

#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"

TIndex::TIndex(std::string nom, TypeRegleUnicite regle, const std::vector<TDefinitionCleIndex>& cle,
               TCustomTable* table)
    : Nom(std::move(nom)), RegleUnicite(regle), FTable(table), FDefinitions(cle)
{
    for (const TDefinitionCleIndex& item : cle) {
        // A key cut short would sort, and under a rule refuse, on fewer fields than declared.
        if (item.NumeroChamp >= static_cast<uint32_t>(table->NombreChamps()))
            throw EListError(Format(TraduireCle("ListeIndiceHorsLimites"), {item.NumeroChamp}));
        FCle.push_back(TItemCle{table->Champ(static_cast<int32_t>(item.NumeroChamp)), item.NumeroChamp,
                                item.Descendant, item.Mode});
        // The set holds 256 bits and bitset::set throws beyond them, so a field numbered 256 or
        // more sorts the index but is not recorded as concerning it.
        if (item.NumeroChamp < 256)
            FChampsConcernes.set(item.NumeroChamp);
    }
    // The articles already there wait for the first read.
    const int32_t fin = table->NombreArticles() + table->PositionsLibres().NombreElements();
    // Freed positions lie among the used ones, so the range covers both and EstValide sorts them
    // out: 5 articles and 2 free positions mean looking at 0 to 6.
    for (int32_t p = 0; p < fin; ++p)
        if (table->EstValide(p))
            FATrier.AjouterTrie(static_cast<uint32_t>(p));
}

// The set of concerned fields stays empty here, so a set of modified fields alone never makes
// Inserer or Retirer act on such an index; MettreEnAttente and RetirerPosition do not consult it.
TIndex::TIndex(TCustomTable* table, TCustomChamp* champ) : RegleUnicite(ruiSansRegle), FTable(table)
{
    // The field is not numbered yet while its table is built: the number is never looked up.
    FCle.push_back(TItemCle{champ, UINT32_MAX, false, 0});
}

int32_t TIndex::ChercherReference(const TypeReferenceArticle& reference, int32_t& position, bool& trouve)
{
    Lire();
    trouve = false;
    int32_t code = 2;
    int32_t bas = 0;
    int32_t haut = FTries.NombreElements + 1;
    // bas and haut start on places that do not exist, 0 and count + 1, and close in on the first
    // equal value. With A, B, B, B, C and B sought, place 3 is equal so haut becomes 3, place 1 is
    // smaller so bas becomes 1, place 2 is equal, and the answer is 2.
    while (bas + 1 < haut) {
        const int32_t milieu = (bas + haut) / 2;
        TypeReferenceArticle valeur;
        FCle.front().Champ->LireReference(static_cast<int32_t>(FTries.Element(milieu)), valeur);
        const int32_t r = TMethodesReferenceArticle::Comparer(reference, valeur, 0, 0);
        if (r < 0) {
            haut = milieu;
        } else if (r > 0) {
            bas = milieu;
        } else {
            trouve = true;
            code = 0;
            haut = milieu;
        }
    }
    if (haut > FTries.NombreElements) {
        position = NoArticleIndex;
        return 2;
    }
    position = haut;
    return code == 0 ? 0 : 1;
}

int32_t TIndex::ComparerPositions(uint32_t p, uint32_t q) const
{
    const int32_t r = ComparerItems(nullptr, static_cast<int32_t>(p), q);
    if (r != 0)
        return r;
    // Equal keys fall back on the position number, the same tie-break as in ChercherPlace; two
    // different articles therefore never compare as equal.
    return p < q ? -1 : (p > q ? 1 : 0);
}

int32_t TIndex::ComparerCle(TCustomTable& table, int32_t position, uint32_t q) const
{
    return ComparerItems(&table, position, q);
}

int32_t TIndex::ComparerItems(TCustomTable* table, int32_t position, uint32_t q) const
{
    for (const TItemCle& item : FCle) {
        // Another table's field is fetched by its number, so that table must have its fields in
        // the same order. An index built on a single field object has no usable number and can
        // only be compared with a null table.
        TCustomChamp& champ = table != nullptr ? *table->Champ(static_cast<int32_t>(item.Numero)) : *item.Champ;
        int32_t r = item.Champ->Comparer(champ, position, static_cast<int32_t>(q), item.Mode, 0);
        // -2 has to become 0 before the direction is applied; left alone it would count as smaller
        // in an ascending item and greater in a descending one.
        if (r == -2)
            r = 0;
        if (r != 0)
            return item.Descendant ? -r : r;
    }
    return 0;
}

// Halving on the key, then on the position number. With positions 4 and 9 sharing a key and p = 7,
// 4 sends bas to 1, 9 sends haut to 2, and 7 belongs at place 2. The search ends between two
// neighbours it has compared, so an equal key beside the place is always noticed. When p itself is
// met the search stops at once, and egal may then be incomplete.
int32_t TIndex::ChercherPlace(uint32_t p, bool& luiMeme, bool& egal) const
{
    luiMeme = false;
    egal = false;
    int32_t bas = 0;
    int32_t haut = FTries.NombreElements + 1;
    while (bas + 1 < haut) {
        const int32_t milieu = (bas + haut) / 2;
        const uint32_t element = FTries.Element(milieu);
        if (element == p) {
            luiMeme = true;
            return milieu;
        }
        const int32_t r = ComparerItems(nullptr, static_cast<int32_t>(p), element);
        if (r < 0) {
            haut = milieu;
        } else if (r > 0) {
            bas = milieu;
        } else {
            egal = true;
            if (element > p)
                haut = milieu;
            else
                bas = milieu;
        }
    }
    return haut;
}

bool TIndex::CleNulle(uint32_t p) const
{
    // One field with a value is enough to make the key count as not null, and so subject to the
    // rule.
    for (const TItemCle& item : FCle)
        if (!item.Champ->EstValeurNulle(static_cast<int32_t>(p)))
            return false;
    return true;
}

bool TIndex::Inserer(uint32_t p, const TypeChampsModifies& modifies, bool force, bool nouveau)
{
    if (Etat == EI_Detruite && !force)
        return true;
    // During loading even a uniqueness rule is not checked here; duplicates show up when the
    // pending positions are placed.
    if (Etat == EI_EnChargement && !force) {
        FATrier.AjouterTrie(p);
        return true;
    }
    const bool concerne = nouveau || Concerne(modifies);
    if (force || (RegleUnicite != ruiSansRegle && concerne)) {
        bool luiMeme = false;
        bool egal = false;
        const int32_t place = ChercherPlace(p, luiMeme, egal);
        // Already sorted: only a leftover pending entry is dropped, since a second insertion would
        // list the article twice.
        if (luiMeme) {
            FATrier.Supprimer(p);
            return true;
        }
        // Refusal comes before either list is touched, so a position being placed by Placer stays
        // pending, while a new article that was not pending ends up in neither list.
        if (egal && RegleUnicite != ruiSansRegle && !(RegleUnicite == ruiCleUniqueSiNonNulle && CleNulle(p)))
            return false;
        FTries.Inserer(p, place);
        FATrier.Supprimer(p);
        return true;
    }
    if (concerne)
        FATrier.AjouterTrie(p);
    return true;
}

void TIndex::Retirer(uint32_t p, const TypeChampsModifies& modifies, bool suppression)
{
    if (!suppression && !Concerne(modifies))
        return;
    // A pending position only leaves with its article.
    if (FATrier.Supprimer(p)) {
        if (!suppression)
            FATrier.AjouterTrie(p);
        return;
    }
    bool luiMeme = false;
    bool egal = false;
    const int32_t place = ChercherPlace(p, luiMeme, egal);
    if (luiMeme) {
        FTries.SupprimerPosition(place);
    } else {
        // The key changed before the position was taken out: found by a walk.
        for (int32_t i = 1; i <= FTries.NombreElements; ++i)
            if (FTries.Element(i) == p) {
                FTries.SupprimerPosition(i);
                break;
            }
    }
    if (!suppression)
        FATrier.AjouterTrie(p);
}

// Call it while the article still has the key it was sorted under: the search follows the present
// key, and if it does not meet p, p stays in the sorted list.
void TIndex::RetirerPosition(uint32_t p)
{
    if (FATrier.Supprimer(p))
        return;
    bool luiMeme = false;
    bool egal = false;
    const int32_t place = ChercherPlace(p, luiMeme, egal);
    if (luiMeme)
        FTries.SupprimerPosition(place);
}

bool TIndex::CleOccupee(TCustomTable& table, int32_t position, int32_t exclue)
{
    if (RegleUnicite == ruiSansRegle)
        return false;
    if (RegleUnicite == ruiCleUniqueSiNonNulle) {
        bool nulle = true;
        // The key is read from the given table, which may not be this index's own, so CleNulle
        // cannot serve here.
        for (const TItemCle& item : FCle)
            if (!table.Champ(static_cast<int32_t>(item.Numero))->EstValeurNulle(position))
                nulle = false;
        if (nulle)
            return false;
    }
    Lire();
    const auto prise = [&](uint32_t q) {
        return static_cast<int32_t>(q) != exclue && ComparerCle(table, position, q) == 0;
    };
    // After Lire, what is still pending in a live index was refused as a duplicate. Those articles
    // hold their keys too, but in no key order, so each is compared.
    for (int32_t i = 1; i <= FATrier.NombreElements; ++i)
        if (prise(FATrier.Element(i)))
            return true;
    int32_t code = 0;
    int32_t place = Chercher(table, position, code);
    // The first match may be the excluded article itself, so the walk goes on for as long as the
    // key stays equal.
    for (; code == 0 && place <= FTries.NombreElements; ++place) {
        const uint32_t q = FTries.Element(place);
        if (ComparerCle(table, position, q) != 0)
            break;
        if (prise(q))
            return true;
    }
    return false;
}

void TIndex::Lire()
{
    // Loading only defers the placing of changes: a read while loading still sees every article.
    if (Etat != EI_Detruite)
        Placer();
}

bool TIndex::Trier()
{
    // A destroyed index places nothing here either; the answer then only tells whether the pending
    // list was already empty.
    if (Etat != EI_Detruite)
        Placer();
    return FATrier.NombreElements == 0;
}

void TIndex::Placer()
{
    // When a key field answers that its derived values are out of date, the existing order cannot
    // be relied on. Every sorted position is copied to the pending list before the sorted one is
    // emptied, then placed anew.
    for (const TItemCle& item : FCle)
        if (item.Champ->DeriveesPerimees()) {
            for (int32_t i = 1; i <= FTries.NombreElements; ++i)
                FATrier.AjouterTrie(FTries.Element(i));
            FTries.Vider();
            break;
        }
    // A position refused as a duplicate stays pending; the others are placed all the same, so that
    // one duplicate does not keep the articles after it out of the index.
    int32_t i = 1;
    // A placed position leaves the pending list and the next one slides into slot i, so i only
    // advances after a refusal. With 3, 5, 8 pending and 5 refused, 3 goes, 5 is passed over, 8
    // goes, and 5 remains to be tried again at the next read.
    while (i <= FATrier.NombreElements) {
        const int32_t avant = FATrier.NombreElements;
        // Forcing is required: without it Inserer would merely queue the position again while
        // loading, and without a rule would place nothing.
        Inserer(FATrier.Element(i), TypeChampsModifies(), true, false);
        if (FATrier.NombreElements == avant)
            ++i;
    }
}

void TIndex::SetEtat(TypeEtatInstance etat)
{
    if (etat == Etat)
        return;
    // The change is dropped without an error when a duplicate remains, so a caller has to look at
    // Etat to learn whether it took effect.
    if (Etat == EI_EnChargement && etat == EI_Valide && RegleUnicite != ruiSansRegle && !Trier())
        return;
    Etat = etat;
    if (etat == EI_Valide)
        Lire();
}

int32_t TIndex::Chercher(TCustomTable& table, int32_t position, int32_t& code, int32_t designee, int32_t memorisee)
{
    Lire();
    const bool avecDesignee = designee >= 0 && designee != NoArticleIndex;
    // The remembered place is only a hint, as insertions and removals shift places. It is used if
    // it is in range, still holds the designated article and that article's key still matches;
    // otherwise the full search runs.
    if (avecDesignee && memorisee >= 1 && memorisee <= FTries.NombreElements
        && FTries.Element(memorisee) == static_cast<uint32_t>(designee)
        && ComparerCle(table, position, static_cast<uint32_t>(designee)) == 0) {
        code = 0;
        return memorisee;
    }
    int32_t bas = 0;
    int32_t haut = FTries.NombreElements + 1;
    bool trouve = false;
    while (bas + 1 < haut) {
        const int32_t milieu = (bas + haut) / 2;
        const uint32_t element = FTries.Element(milieu);
        const int32_t r = ComparerCle(table, position, element);
        // Among equal keys the designated article wins only if the halving lands on it; otherwise
        // the first equal place is answered.
        if (r == 0 && avecDesignee && element == static_cast<uint32_t>(designee)) {
            trouve = true;
            haut = milieu;
            break;
        }
        if (r < 0) {
            haut = milieu;
        } else if (r > 0) {
            bas = milieu;
        } else {
            trouve = true;
            haut = milieu;
        }
    }
    // With keys 10, 20, 30, seeking 25 ends with haut at 3, code 1; seeking 35 never moves haut
    // from 4, past the last place, which gives code 2.
    if (haut > FTries.NombreElements) {
        code = 2;
        return NoArticleIndex;
    }
    code = trouve ? 0 : 1;
    return haut;
}

int32_t TIndex::PositionALaPosition(int32_t position)
{
    // Placing pending articles changes both the count and the places, so it must come before the
    // bounds check.
    Lire();
    if (position < 1 || position > FTries.NombreElements)
        return NoArticleIndex;
    return static_cast<int32_t>(FTries.Element(position));
}

TListeArticles* TIndex::ListeArticles()
{
    Lire();
    // The size passed is at least 1, even for an empty index. Duplicates still pending do not
    // appear in the list.
    auto* liste = new TListeArticles(true, true, FTries.NombreElements > 0 ? FTries.NombreElements : 1);
    for (int32_t i = 1; i <= FTries.NombreElements; ++i) {
        TypeReferenceArticle reference;
        reference.Table = FTable;
        reference.IndiceArticle = static_cast<int32_t>(FTries.Element(i));
        liste->Ajouter(reference);
    }
    return liste;
}

// Neither trace method calls Lire, so tracing shows both lists as they stand and sorts nothing.
std::string TIndex::TracerProprietes(TCustomTraceur* traceur)
{
    if (!Actif)
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte = TCustomTracable::TracerProprietes(&t);
    texte += t.EcrireValeur("Nom", Nom);
    texte += t.EcrireValeur("Etat", TChaineType::TexteEtatInstance(Etat));
    const TClassRef classe = FTable != nullptr ? FTable->ClasseArticle() : nullptr;
    texte += t.EcrireValeur("Table de classe", classe != nullptr ? classe->ClassName() : std::string("NIL"));
    texte += t.EcrireValeur("RegleUnicite", TChaineType::TexteRegleUnicite(RegleUnicite));
    texte += t.EcrireValeur("NombreChamps", std::to_string(FCle.size()));
    std::array<uint8_t, 32> ensemble{};
    // Packs the 256 bits into 32 bytes, lowest bit first: field 10 sets bit 2 of byte 1.
    for (size_t n = 0; n < FChampsConcernes.size(); ++n)
        if (FChampsConcernes.test(n))
            ensemble[n / 8] = static_cast<uint8_t>(ensemble[n / 8] | (1u << (n % 8)));
    texte += t.EcrireValeur("ChampsConcernes", TChaineType::TexteEnsemble(ensemble));
    texte += t.EcrireValeur("Nombre articles triés", std::to_string(FTries.NombreElements));
    return texte + t.EcrireValeur("Nombre articles à trier", std::to_string(FATrier.NombreElements));
}

std::string TIndex::TracerElements(uint8_t detail, TCustomTraceur* traceur)
{
    if (!Actif)
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte = FTries.TracerElements(detail, &t);
    return texte + FATrier.TracerElements(detail, &t);
}

void TIndex::Assigner(const TIndex& source, TParametreAssignationIndex& parametre)
{
    Nom = source.Nom;
    Etat = source.Etat;
    RegleUnicite = source.RegleUnicite;
    FChampsConcernes = source.FChampsConcernes;
    FDefinitions = source.FDefinitions;
    // The destination table must be set before the loop, which takes each field from it. A field
    // the destination lacks is left out of the key, though the copied definitions still name it.
    FTable = parametre.Table;
    FCle.clear();
    for (const TItemCle& item : source.FCle) {
        // The copy's fields stand at the same numbers as the source's.
        TCustomChamp* champ = FTable != nullptr && item.Numero < static_cast<uint32_t>(FTable->NombreChamps())
                                  ? FTable->Champ(static_cast<int32_t>(item.Numero))
                                  : nullptr;
        if (champ != nullptr)
            FCle.push_back(TItemCle{champ, item.Numero, item.Descendant, item.Mode});
    }
    // The lists hold bare positions and are copied without sorting, so the destination must have
    // the same articles at the same positions.
    FTries.Assigner(source.FTries);
    FATrier.Assigner(source.FATrier);
}

// Only the definition is saved; neither the sorted nor the pending positions are written.
TNoeudXML TIndex::SauverXML(TNoeudXML parent, uint8_t mode)
{
    TNoeudXML noeud = parent.AjouterFils("index");
    noeud.FixerAttribut("nom", Nom);
    switch (RegleUnicite) {
    case ruiCleUnique:
        noeud.FixerAttribut("unicite", "unique");
        break;
    case ruiCleUniqueSiNonNulle:
        noeud.FixerAttribut("unicite", "saufzero");
        break;
    default:
        noeud.FixerAttribut("unicite", "sans");
        break;
    }
    for (const TItemCle& item : FCle) {
        TNoeudXML champ = item.Champ->SauverXML(noeud, mode);
        champ.FixerAttribut("sens", item.Descendant ? "decroissant" : "croissant");
        champ.FixerAttribut("mode", std::to_string(item.Mode));
    }
    return noeud;
}
