/*
 * Gives list windows neutral default operations and the work they share: the context menu, the
 * selection as an array, and column layouts. Layouts are kept in a definition table, looked up by
 * context, variant and column name. The apply methods carry definitions to the list, while the
 * memorise and redefine methods carry the shown columns back to them. Lookups go through the
 * table's current record, so its fields are read right after a successful search. The free
 * functions at the end adapt a list to consultation or record creation and fill the shell's hooks.
 */
#include "lists/ui/WinCustomFicheListe.h"

#include "controls/menus/MenuContextuel.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "lists/WinColon.h"
#include "lists/ui/WinElargissementColonne.h"

#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstring>
#include <vector>

namespace fiche_liste {

// A short string field of a definition: length byte, then the Windows-1252 bytes.
void PoserChampCourt(uint8_t* champ, size_t capacite, std::string_view octets)
{
    // Cuts by bytes, not characters, so the text must already be in Windows-1252: "Redéfini" takes
    // 8 bytes there and fills a capacity of 8 exactly, but its 9 bytes in UTF-8 would lose the
    // last letter.
    const size_t n = std::min(octets.size(), capacite);
    // The field must hold capacite + 1 bytes, the length byte included. Clearing it whole leaves
    // no remains of a longer earlier text after the new one.
    std::memset(champ, 0, capacite + 1);
    champ[0] = static_cast<uint8_t>(n);
    std::memcpy(champ + 1, octets.data(), n);
}

} // namespace fiche_liste

TCustomFicheListe::TCustomFicheListe(QWidget* parent) : QWidget(parent) {}

// Defined here because the header only declares TMenuContextuel, and destroying the unique_ptr
// needs the complete type.
TCustomFicheListe::~TCustomFicheListe() = default;

void TCustomFicheListe::Integrer(QWidget*, uint16_t) {}
void TCustomFicheListe::Remplir() {}
void TCustomFicheListe::AppliquerColonnes() {}
void TCustomFicheListe::LireSelection(TListeCardinaux&) {}
void TCustomFicheListe::EcrireSelection(const TListeCardinaux&) {}

bool TCustomFicheListe::LocaliserElement(uint32_t, uint32_t& premiereRessource, uint8_t& premierGenre,
                                         uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    // The outputs are zeroed even though the answer is false, so a caller never reads
    // uninitialised values.
    premiereRessource = 0;
    premierGenre = 0;
    derniereRessource = 0;
    dernierGenre = 0;
    return false;
}

void TCustomFicheListe::Actualiser(bool) {}

void TCustomFicheListe::Invalider(bool maintenant, bool argument)
{
    // Set before the refresh, so that an overriding Actualiser already finds the content marked
    // out of date. The base Actualiser leaves the mark set.
    FAReconstruire = true;
    if (maintenant)
        Actualiser(argument);
}

void TCustomFicheListe::Vider() {}

void TCustomFicheListe::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    total = 0;
    affiches = 0;
    selectionnes = 0;
}

int32_t TCustomFicheListe::ElementsAffiches(std::vector<uint32_t>& elements)
{
    // Empties the array first, whereas ElementsSelectionnes appends to it.
    elements.clear();
    return 0;
}

int32_t TCustomFicheListe::TousLesElements(std::vector<uint32_t>& elements)
{
    elements.clear();
    return 0;
}

int32_t TCustomFicheListe::ElementsSelectionnes(std::vector<uint32_t>& elements)
{
    // The destructor frees the cardinal list on each way out, including an exception from
    // LireSelection or from growing the array.
    struct Temporaire {
        TListeCardinaux Liste;
        Temporaire() { InitialiserListeCardinaux(Liste); }
        ~Temporaire() { LibererListeCardinaux(Liste); }
    } selection;
    LireSelection(selection.Liste);
    for (uint32_t i = 0; i < selection.Liste.Nombre; ++i)
        elements.push_back(selection.Liste.Elements[i]);
    return static_cast<int32_t>(elements.size());
}

void TCustomFicheListe::MettreAJourBoutonComposantes() {}

void TCustomFicheListe::CreerMenuContextuel(uint32_t groupes)
{
    // The context menu frees its pop-up menu with itself.
    FMenuContextuel.reset();
    // The QPointer reads null once the menu is destroyed, so this deletes only a menu that no
    // context menu took with it.
    delete FMenuSurgissant.data();
    FMenuSurgissant = new TQxPopupMenu(this);
    if (TQxSkinListe* liste = Liste())
        liste->PopupMenu = FMenuSurgissant;
    FMenuContextuel = std::make_unique<TMenuContextuel>(FMenuSurgissant);
    FMenuContextuel->AjouterGroupes(groupes);
}

std::string TCustomFicheListe::Titre(uint16_t drapeaux) const
{
    return (drapeaux & 2u) != 0 ? FTitreLong : FTitre;
}

uint8_t TCustomFicheListe::ContexteColonnes() const
{
    // A hosted list belongs to the current workgroup's display.
    return ContexteCourantColonnes();
}

void TCustomFicheListe::RedefinirTaillesColonnes(TQxSkinListe& liste, uint8_t variante,
                                                 const std::vector<std::array<uint32_t, 10>>& largeurs)
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    const uint8_t contexte = ContexteColonnes();

    // Starts with the numbers of the definitions existing before the loop. Those matched by a
    // shown column are struck off, and what remains at the end is deleted. Definitions added on
    // the way were never in it, so they survive.
    std::vector<uint32_t> anciennes;
    ParcourirDefinitionsDuGenre(contexte, variante, 0, [&anciennes](const TDefinitionColonne&, uint32_t numero) {
        anciennes.push_back(numero);
        return true;
    });

    const int32_t nombre = liste.ColCount();
    for (int32_t i = 1; i <= nombre; ++i) {
        // Cut to the length a definition can store, so that the search compares the same text that
        // PoserChampCourt writes.
        const std::string nom = liste.NomColonneVisible(i).substr(0, LongueurMaxNomColonne);
        // Columns count from 1 and blocks from 0. A column beyond the last block given gets ten
        // zero widths.
        const std::array<uint32_t, 10> bloc =
            static_cast<size_t>(i - 1) < largeurs.size() ? largeurs[static_cast<size_t>(i - 1)] : std::array<uint32_t, 10>{};
        const bool trouvee = ModifierDefinitionColonne(contexte, variante, nom, [&](TDefinitionColonne& d) {
            std::erase(anciennes, DefinitionColonneCourante());
            d.Position = static_cast<uint32_t>(i);
            std::copy(bloc.begin(), bloc.end(), d.Largeurs);
            return true;
        });
        if (!trouvee)
            AjouterDefinitionColonne([&](TDefinitionColonne& d) {
                // Fields not assigned below stay zero, and the name and title fields get their
                // zero padding.
                std::memset(&d, 0, sizeof d);
                d.Contexte = contexte;
                d.GenreListe = variante;
                // The low bit of the variant is the print mark: variant 3 gives 1, variant 4 gives
                // 0.
                d.Impression = static_cast<uint8_t>(variante & 1u);
                fiche_liste::PoserChampCourt(d.Nom, LongueurMaxNomColonne, nom);
                d.Options = OptionsColonne::Toutes;
                fiche_liste::PoserChampCourt(d.TitreCourt, 8, Utf8VersWindows1252("Redéfini"));
                fiche_liste::PoserChampCourt(d.TitreLong, 40, "TCustomFicheListe.RedefinirTaillesCol...");
                d.Position = static_cast<uint32_t>(i);
                std::copy(bloc.begin(), bloc.end(), d.Largeurs);
            });
    }
    for (uint32_t numero : anciennes)
        SupprimerDefinitionColonne(numero);
}

void TCustomFicheListe::AppliquerDefinitionsColonnes(TQxSkinListe& liste, uint8_t variante,
                                                     std::optional<uint8_t> optionsSansDefinition)
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    // A copy of the fields needed, since each search replaces the table's current record before
    // the columns are sorted.
    struct Def {
        std::string Nom;
        uint32_t Position;
        uint8_t Options;
        uint32_t Largeur;
    };
    std::vector<Def> defs;
    const uint8_t contexte = ContexteCourantColonnes();
    const size_t l = IndiceLargeurCourante();
    {
        XiPositionGuard garde(table);
        for (int32_t i = 1; i <= liste.NombreColonnes(); ++i) {
            const std::string nom = liste.NomColonne(i);
            if (ChercherDefinitionColonne(contexte, variante, nom))
                defs.push_back({nom, table->Position, table->Options, table->Largeurs[l]});
            else if (optionsSansDefinition)
                defs.push_back({nom, 0xFFFFFFFFu, *optionsSansDefinition, 0});
        }
    }
    // Stable, so columns with equal positions, notably those without definition, keep the list's
    // own order.
    std::stable_sort(defs.begin(), defs.end(), [](const Def& a, const Def& b) { return a.Position < b.Position; });
    // Positions are renumbered without gaps: stored positions 2 and 5 and one column without
    // definition become 1, 2 and 3.
    int32_t position = 1;
    for (const Def& d : defs) {
        liste.DeplacerColonne(d.Nom, position++);
        if (d.Largeur > 0)
            liste.AffecterLargeurColonneNommee(d.Nom, static_cast<int32_t>(d.Largeur));
        const bool proposee = (d.Options & OptionsColonne::Proposee) != 0;
        liste.AutoriserColonne(d.Nom, proposee);
        // A column not offered is hidden even if its definition has the shown option.
        liste.AfficherColonne(d.Nom, proposee && (d.Options & OptionsColonne::Affichee) != 0);
    }
}

void TCustomFicheListe::MemoriserDefinitionsColonnes(TQxSkinListe& liste, uint8_t variante)
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    XiPositionGuard garde(table);
    const size_t l = IndiceLargeurCourante();
    for (int32_t p = 1; p <= liste.ColCount(); ++p) {
        const std::string nom = liste.NomColonneVisible(p);
        if (nom.empty())
            continue;
        // Changes existing definitions only; a column without one is not added. Just the current
        // width class is written, so the other widths stay, but the position is shared by all
        // classes.
        ModifierDefinitionColonne(ContexteCourantColonnes(), variante, nom, [&](TDefinitionColonne& d) {
            d.Position = static_cast<uint32_t>(p);
            d.Largeurs[l] = static_cast<uint32_t>(liste.LargeurColonneNommee(nom));
            return true;
        });
    }
}

void TCustomFicheListe::AppliquerTaillesColonnes(TQxSkinListe& liste, uint8_t variante, TRectangleAffichage& rectangle,
                                                 const TypeTailleAffichage& tailles,
                                                 TTableElargissementsColonnes* elargissement)
{
    // Its own flag: a list of a panel not shown yet stays shown with it.
    const bool visible = !liste.isHidden();
    // Hidden while font, widths and row height change, so that no half-applied layout is painted;
    // the state read above is put back at the end.
    liste.hide();
    QFont police = liste.font();
    // Qt accepts only point sizes above zero.
    police.setPointSize(std::max(1, tailles.TaillePolice));
    liste.setFont(police);
    liste.Liste()->setFont(police);

    const uint8_t contexte = ContexteColonnes();
    // Largeurs has ten entries, so a larger index falls back to the last one.
    const size_t indice = std::min<size_t>(tailles.IndiceLargeur, 9);
    if (TDefinitionColonne* table = TableColonnes()) {
        XiPositionGuard garde(table);
        for (int32_t i = 1; i <= liste.ColCount(); ++i) {
            const std::string nom = liste.NomColonneVisible(i);
            if (ChercherDefinitionColonne(contexte, variante, nom))
                liste.AffecterLargeurColonneNommee(nom, static_cast<int32_t>(table->Largeurs[indice]));
        }
    }
    // With left 10, right 500 and 300 needed, the list ends at 310 and 190 is offered for
    // widening; if 120 is used, the right edge becomes 430. With 600 needed it would end at 610,
    // nothing is widened and the edge stays at 500.
    int32_t droite = rectangle.Gauche + liste.LargeurNecessaire();
    if (elargissement != nullptr && droite < rectangle.Droite)
        droite += elargissement->Elargir(liste, rectangle.Droite - droite);
    liste.Liste()->SetDefaultRowHeight(tailles.HauteurLigne);
    liste.setVisible(visible);
    rectangle.Droite = std::min(rectangle.Droite, droite);
}

void TCustomFicheListe::MontrerCompteurs(TQxSkinListe& liste, bool avecSelection)
{
    std::vector<TInfosLibelle*> libelles{&liste.LibelleExtraction()};
    if (avecSelection)
        libelles.push_back(&liste.LibelleSelection());
    for (TInfosLibelle* l : libelles) {
        l->Automatique = false;
        l->SetAutosize(true);
        l->SetVisible(true);
    }
}

void RetirerEditionEnConsultation(TQxSkinListe& liste, uint16_t optionsIntegration)
{
    TVokStringList* grille = liste.Liste();
    TVokOptions options = grille->VokOptions();
    // The creation row is one of the fixed rows. It is taken off only while its option is set, so
    // a second call does not remove a title row: 2 fixed rows become 1 and stay 1.
    if ((options & AvecCreation) != 0) {
        grille->SetFixedRows(std::max(0, grille->FixedRows() - 1));
        options &= static_cast<TVokOptions>(~AvecCreation);
    }
    options &= static_cast<TVokOptions>(~AvecModification);
    // Bit 256 only preserves deletion where the list already had it; it never adds it.
    if ((optionsIntegration & 256u) == 0)
        options &= static_cast<TVokOptions>(~AvecSuppression);
    grille->SetVokOptions(options);
}

void CommencerCreationPar(TQxSkinListe& liste, std::initializer_list<const char*> noms)
{
    TVokStringList& l = *liste.Liste();
    std::vector<int32_t> ordre;
    // Names the list does not know give no positive number and are skipped.
    for (const char* nom : noms)
        if (const int32_t numero = l.IndiceColonne(nom); numero > 0)
            ordre.push_back(numero);
    // The full order is built before any rank is assigned. If the names resolve to 4 and 2 and the
    // entry order is 1, 2, 3, 4, the result is 4, 2, 1, 3, ranked from 1.
    for (int32_t numero : l.OrdreSaisie())
        if (std::find(ordre.begin(), ordre.end(), numero) == ordre.end())
            ordre.push_back(numero);
    for (size_t i = 0; i < ordre.size(); ++i)
        l.AffecterOrdreSaisie(ordre[i], static_cast<int32_t>(i) + 1);
}

QWidget* ListeAvecFocus()
{
    // Climbs from the focused widget through its parents, so focus on a child inside the list,
    // such as its grid, still finds the list.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (auto* liste = dynamic_cast<TQxSkinListe*>(w))
            return liste;
    return nullptr;
}

void AfficherColonnesPeriodes(bool, bool)
{
    // The rules read the calendars and periods of the base themselves.
    AppliquerReglePeriodes();
    AppliquerRegleCalendriers();
    // Comes after both rules, so that the columns are applied with the outcome of the rules.
    InfosGenre(GenreCourant()).Affichage->AppliquerColonnes();
}

void InscrireWinCustomFicheListe(std::function<void(bool, bool)>& afficherColonnesPeriodes,
                                 std::function<QWidget*()>& listeAvecFocus)
{
    VOK_UNITE_INSCRITE();
    // The two names differ only by their initial: the caller's hook on the left, the function
    // above on the right.
    afficherColonnesPeriodes = AfficherColonnesPeriodes;
    listeAvecFocus = ListeAvecFocus;
}
