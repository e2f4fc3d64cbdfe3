/*
 * Builds the merge tags of letters, replaces them by values and lists them for the spell checker.
 * A catalogue owns groups and a group owns fields, each child being given a plain pointer back to
 * its parent when it is added. A merge makes the addressee current, lends it to one field at a
 * time and has the document work on that field. The spell checker's list and the mailing
 * preferences are single program-wide objects reached through accessor functions, and a list
 * leaves the program's ownership at most once.
 */
#include "publication/RubriquesCourrier.h"

#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Traces.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "settings/PreferencesUtilisateur.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace rubriquescourrier {
namespace {

// One flag for the whole program, not one per catalogue: ConstruireComplet raises and lowers it,
// and code running inside Construire reads it through CatalogueComplet.
bool ConstructionComplete = false;

// In UTF-8 each guillemet takes two bytes, so code that cuts or skips a tag must count with their
// size() and not with 1.
constexpr std::string_view Ouvrante = "\u00AB", Fermante = "\u00BB";

bool MemeTexteSansCasse(std::string_view a, std::string_view b)
{
    return ComparerTextesSansCasse(TChaineUnicode::Utf8ToWide(a), TChaineUnicode::Utf8ToWide(b)) == 0;
}

// Separators go before every row and cell but the first, so nothing trails: a 2 × 2 table of a, b,
// c, d gives a, tab, b, line feed, c, tab, d. A null table or one without rows gives an empty
// text.
std::string TexteDuTableau(const TDefinitionTableau2D* t)
{
    std::string texte;
    if (!t)
        return texte;
    for (int32_t l = 0; l < t->NombreLignes; ++l) {
        if (l > 0)
            texte += '\n';
        for (int32_t c = 0; c < t->NombreColonnes; ++c) {
            if (c > 0)
                texte += '\t';
            texte += t->Cellule(l, c);
        }
    }
    return texte;
}

TElementMenu Element(std::string libelle, TRubriqueItem* rubrique = nullptr)
{
    TElementMenu e;
    e.Libelle = std::move(libelle);
    e.Rubrique = rubrique;
    return e;
}

} // namespace
} // namespace rubriquescourrier

using namespace rubriquescourrier;

// ---- Tables --------------------------------------------------------------------------------------

void TDefinitionTableau2D::DefinirDimensions(int32_t lignes, int32_t colonnes)
{
    Cellules.clear();
    // A negative size counts as zero; cast to size_t as it stands, it would ask for an enormous
    // table. The column widths are not touched here, so they can be set before or after.
    NombreLignes = std::max(lignes, 0);
    NombreColonnes = std::max(colonnes, 0);
    Cellules.assign(size_t(NombreLignes), std::vector<std::string>(size_t(NombreColonnes)));
}

void TDefinitionTableau2D::DefinirLargeurs(std::initializer_list<int32_t> largeurs) { LargeursColonnes = largeurs; }

const std::string& TDefinitionTableau2D::Cellule(int32_t ligne, int32_t colonne) const
{
    // at() checks both indexes and throws std::out_of_range outside the dimensions; a negative
    // index is caught too, since the cast turns it into a huge one.
    return Cellules.at(size_t(ligne)).at(size_t(colonne));
}

void TDefinitionTableau2D::DefinirCellule(int32_t ligne, int32_t colonne, std::string texte)
{
    Cellules.at(size_t(ligne)).at(size_t(colonne)) = std::move(texte);
}

int32_t TDefinitionTableau2D::LargeurColonne(int32_t i) const
{
    return i >= 0 && size_t(i) < LargeursColonnes.size() ? LargeursColonnes[size_t(i)] : 0;
}

// ---- Fields and groups ---------------------------------------------------------------------------

TRubriqueItem::TRubriqueItem(std::string sousMenu, std::string libelleMenu, std::string nom)
    : Nom(std::move(nom)), LibelleMenu(std::move(libelleMenu)), SousMenu(std::move(sousMenu))
{
}

std::string TRubriqueItem::Valeur() const { return {}; }
std::unique_ptr<TDefinitionTableau2D> TRubriqueItem::Tableau() const { return nullptr; }
// A derived field may give another tag, or an empty one: ListerBalises and
// RemplacerRubriqueDansTexte both pass over a field whose tag is empty.
std::string TRubriqueItem::Balise() const { return FormerBalise(Nom); }

std::string TRubriqueItem::FormerBalise(std::string_view nom)
{
    return std::string(Ouvrante) + std::string(nom) + std::string(Fermante);
}

// The field must not be null, as its name is read at once. The reference returned stays good while
// more fields are added: the vector holds pointers, and its growth moves those, not the fields.
TRubriqueItem& TRubriques::AjouterRubrique(std::unique_ptr<TRubriqueItem> rubrique)
{
    if (rubrique->Nom.find(' ') != std::string::npos)
        TracerDansLeFichierDuProgramme("Les espaces sont interdits dans les noms de balises (correcteur ortho) " +
                                       rubrique->Nom);
    rubrique->Groupe = this;
    FRubriques.push_back(std::move(rubrique));
    return *FRubriques.back();
}

TRubriqueItem* TRubriques::Rubrique(int32_t i) const
{
    return i >= 0 && size_t(i) < FRubriques.size() ? FRubriques[size_t(i)].get() : nullptr;
}

// When two names differ only by case, the field added first is the one found.
TRubriqueItem* TRubriques::ChercherRubrique(std::string_view nom) const
{
    for (const auto& r : FRubriques)
        if (MemeTexteSansCasse(r->Nom, nom))
            return r.get();
    return nullptr;
}

// A group that has not been added to a catalogue answers 0, the same as a catalogue in full mode.
uint8_t TRubriques::Mode() const { return Catalogue ? Catalogue->Mode : 0; }

std::array<std::string, 10> TRubriques::PartiesAdresse() const { return {}; }

// ---- Catalogue -----------------------------------------------------------------------------------

void TRubriquesCourrier::ConstruireComplet()
{
    // Lowering the flag in a destructor covers an exception thrown by Construire, which would
    // otherwise leave the flag raised after the build.
    struct Drapeau {
        Drapeau() { ConstructionComplete = true; }
        ~Drapeau() { ConstructionComplete = false; }
    } drapeau;
    // This virtual call must come after the object's constructor has ended: made from the base
    // constructor, it would reach the empty base version and build nothing.
    Construire();
}

bool CatalogueComplet() { return ConstructionComplete; }

void TRubriquesCourrier::PreparerPour(uint8_t, uint8_t, uint8_t mode) { Mode = mode; }

TRubriques& TRubriquesCourrier::AjouterGroupe(std::unique_ptr<TRubriques> groupe)
{
    groupe->Catalogue = this;
    FGroupes.push_back(std::move(groupe));
    return *FGroupes.back();
}

// Fields A, B under S, C, then D under S, in a group headed T, give T, A, S holding B and D, then
// C: a sub-menu stands where its first field came. The map starts afresh for each group, so the
// same caption in two groups makes two sub-menus.
std::vector<TElementMenu> TRubriquesCourrier::ConstruireMenu() const
{
    std::vector<TElementMenu> menu, fin;
    for (const auto& g : FGroupes) {
        if (!g->Titre.empty())
            menu.push_back(Element(g->Titre));
        // The group's sub-menus by caption, as places in the menu: the menu grows while they are filled.
        std::map<std::string, size_t> sousMenus;
        for (int32_t i = 0; i < g->NombreRubriques(); ++i) {
            TRubriqueItem* r = g->Rubrique(i);
            TElementMenu element = Element(r->LibelleMenu, r);
            // Tested before the sub-menu, so a field set for the end goes there directly even when
            // it names a sub-menu.
            if (r->EnFinDeMenu) {
                fin.push_back(std::move(element));
                continue;
            }
            if (r->SousMenu.empty()) {
                menu.push_back(std::move(element));
                continue;
            }
            // menu.size() is the index the new sub-menu takes in the push_back below; when the
            // caption is known already, try_emplace keeps the earlier index.
            auto [place, nouveau] = sousMenus.try_emplace(r->SousMenu, menu.size());
            if (nouveau)
                menu.push_back(Element(r->SousMenu));
            menu[place->second].Elements.push_back(std::move(element));
        }
    }
    if (!fin.empty()) {
        menu.push_back(Element("-"));
        for (TElementMenu& e : fin)
            menu.push_back(std::move(e));
    }
    return menu;
}

bool TRubriquesCourrier::Fusionner(IDocumentFusion& document, TDestinataire& destinataire) const
{
    // Declared before Positionner is called, so that Liberer also runs when positioning fails
    // halfway or when a replacement throws.
    struct Liberation {
        TDestinataire& d;
        ~Liberation() { d.Liberer(); }
    } liberation{destinataire};
    if (!destinataire.Positionner())
        return false;
    for (const auto& g : FGroupes)
        for (int32_t i = 0; i < g->NombreRubriques(); ++i) {
            TRubriqueItem* r = g->Rubrique(i);
            // Takes the addressee back after each field, even on an exception: the fields outlive
            // the merge, and a pointer left in one could refer to an addressee already destroyed.
            struct Demande {
                TRubriqueItem& r;
                ~Demande() { r.Destinataire = nullptr; }
            } demande{*r};
            r->Destinataire = &destinataire;
            document.RemplacerRubrique(*r);
        }
    return true;
}

void TRubriquesCourrier::ListerBalises(std::vector<std::string>& liste) const
{
    for (const auto& g : FGroupes)
        for (int32_t i = 0; i < g->NombreRubriques(); ++i) {
            const std::string balise = g->Rubrique(i)->Balise();
            if (balise.empty())
                continue;
            liste.push_back(balise);
            // For a tag such as «Tel.» the list also receives «Tel. without its closing guillemet.
            // The suffix is three bytes long, one for the stop and two for the guillemet.
            const std::string point = "." + std::string(Fermante);
            if (balise.ends_with(point))
                liste.push_back(balise.substr(0, balise.size() - point.size()));
        }
}

int32_t RemplacerRubriqueDansTexte(std::string& texte, const TRubriqueItem& rubrique, bool sansCasse)
{
    if (rubrique.Genre == GenreRubrique::BlocAdresse)
        return 0;
    const std::string balise = rubrique.Balise();
    // ASCII letters alone change case: the guillemets and accented bytes of a tag compare as they stand.
    const auto chercher = [&](size_t depuis) {
        if (!sansCasse)
            return texte.find(balise, depuis);
        const auto egaux = [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        };
        // The start is clamped because an iterator past the end is undefined, whereas find above
        // accepts such a position and simply finds nothing.
        const auto it = std::search(texte.begin() + static_cast<std::ptrdiff_t>(std::min(depuis, texte.size())),
                                    texte.end(), balise.begin(), balise.end(), egaux);
        return it == texte.end() ? std::string::npos : static_cast<size_t>(it - texte.begin());
    };
    // An empty tag must stop here: it would match at every position, and with an empty value the
    // loop below would never advance. A tag that is absent also ends the work before the field is
    // asked for its value.
    if (balise.empty() || chercher(0) == std::string::npos)
        return 0;
    // The value is asked once and serves every occurrence. The temporary that owns the table lives
    // until the end of this statement, long enough for its text to be made.
    const std::string valeur =
        rubrique.Genre == GenreRubrique::Tableau ? TexteDuTableau(rubrique.Tableau().get()) : rubrique.Valeur();
    int32_t nombre = 0;
    // With the tag «X» (5 bytes) at offset 2 and the value Paul, the next search starts at 2 + 4 =
    // 6, just after the inserted text.
    for (size_t p = chercher(0); p != std::string::npos; p = chercher(p + valeur.size())) {
        texte.replace(p, balise.size(), valeur);
        ++nombre;
    }
    return nombre;
}

// ---- Spell checker -------------------------------------------------------------------------------

namespace rubriquescourrier {
namespace {
struct TBalisesDuProgramme {
    // Still set after the list is handed over: being non-null is what keeps CreerBalisesCorrecteur
    // from making a second list.
    TBaliseIgnore* Liste = nullptr;
    bool AProprietaire = false;
};
TBalisesDuProgramme& BalisesDuProgramme()
{
    static TBalisesDuProgramme b;
    return b;
}
} // namespace
} // namespace rubriquescourrier

TBaliseIgnore* BalisesCorrecteur() { return rubriquescourrier::BalisesDuProgramme().Liste; }
bool BalisesCorrecteurAProprietaire() { return rubriquescourrier::BalisesDuProgramme().AProprietaire; }

void CreerBalisesCorrecteur(const TRubriquesCourrier& catalogue)
{
    auto& b = rubriquescourrier::BalisesDuProgramme();
    if (b.Liste)
        return;
    // Made with a bare new, since ownership may pass later; until then AProprietaire tells
    // LibererBalisesCorrecteur, registered below, that it must delete the list.
    b.Liste = new TBaliseIgnore;
    b.AProprietaire = true;
    catalogue.ListerBalises(b.Liste->Balises);
    InscrireClasseFinalisable(&LibererBalisesCorrecteur);
}

std::unique_ptr<TBaliseIgnore> InscrireBalisesCorrecteur()
{
    auto& b = rubriquescourrier::BalisesDuProgramme();
    if (!b.Liste || !b.AProprietaire)
        return nullptr;
    // Cleared before the pointer leaves, so that the release at program end does not delete a list
    // that now belongs to the caller.
    b.AProprietaire = false;
    return std::unique_ptr<TBaliseIgnore>(b.Liste);
}

void LibererBalisesCorrecteur()
{
    auto& b = rubriquescourrier::BalisesDuProgramme();
    if (b.AProprietaire)
        delete b.Liste;
    b = {};
}

// In «Nom» followed by other text, the closing guillemet is at byte 5, the tag is looked up whole
// and 5 + 2 = 7 is returned. Without a closing one, «Nom gets it added for the lookup only, and 5
// is returned. The position must not exceed the size of the text, or substr throws.
size_t TBaliseIgnore::PartieAIgnorer(std::string_view texte, size_t position) const
{
    if (texte.substr(position, Ouvrante.size()) != Ouvrante)
        return 0;
    const size_t fin = texte.find(Fermante, position + Ouvrante.size());
    const size_t longueur = fin == std::string_view::npos ? texte.size() - position : fin - position;
    const std::string partie = std::string(texte.substr(position, longueur)) + std::string(Fermante);
    if (!MotAIgnorer(partie))
        return 0;
    return fin == std::string_view::npos ? longueur : longueur + Fermante.size();
}

bool TBaliseIgnore::MotAIgnorer(std::string_view mot) const
{
    for (const std::string& b : Balises)
        if (MemeTexteSansCasse(b, mot))
            return true;
    return false;
}

// ---- Mailing preferences -------------------------------------------------------------------------

TParametresCourrier& ParametresCourrier()
{
    static TParametresCourrier parametres;
    return parametres;
}

void ParametresCourrierParDefaut()
{
    TParametresCourrier& p = ParametresCourrier();
    p.Reserve1 = p.Reserve2 = 1;
    uint8_t pays[31] = {};
    // The default country goes through the same 31-byte field as a saved one, so both are held to
    // the same length.
    cadre::PoserTexte(pays, 0, sizeof pays, TraduireCle("FrameParametrageLettreTypePaysParDefaut"));
    p.PaysParDefaut = cadre::LireTexte(pays, 0, sizeof pays);
}

bool LireParametresCourrier(TBinaryFormatterWithSize* flux)
{
    if (!flux)
        return true;
    // Everything is read into locals first and stored only once the three blocks have passed. The
    // order and sizes must stay those of EcrireParametresCourrier.
    uint8_t r1 = 0, r2 = 0, pays[31] = {};
    if (flux->LireBloc(&r1, 1) != 1 || flux->LireBloc(&r2, 1) != 1 || flux->LireBloc(pays, 31) != 31)
        return false;
    TParametresCourrier& p = ParametresCourrier();
    p.Reserve1 = r1;
    p.Reserve2 = r2;
    p.PaysParDefaut = cadre::LireTexte(pays, 0, sizeof pays);
    return true;
}

bool EcrireParametresCourrier(TBinaryFormatterWithSize* flux)
{
    if (!flux)
        return true;
    const TParametresCourrier& p = ParametresCourrier();
    uint8_t pays[31] = {};
    cadre::PoserTexte(pays, 0, sizeof pays, p.PaysParDefaut);
    // Writing stops at the first block that fails, so a false result can leave the earlier blocks
    // in the stream.
    return flux->EcrireBloc(&p.Reserve1, 1) == 1 && flux->EcrireBloc(&p.Reserve2, 1) == 1 &&
           flux->EcrireBloc(pays, 31) == 31;
}

void InscrireRubriquesCourrier()
{
    VOK_UNITE_INSCRITE();
    // The defaults are set before the registration, so the values are usable even if no saved
    // block is ever read; the third function sets them again on request.
    ParametresCourrierParDefaut();
    InscrireProprietairePreferences(ItemPreferences::LettresTypes,
                                    {[](TBinaryFormatterWithSize& flux) { return LireParametresCourrier(&flux); },
                                     [](TBinaryFormatterWithSize& flux) { return EcrireParametresCourrier(&flux); },
                                     [](bool) { ParametresCourrierParDefaut(); }});
}
