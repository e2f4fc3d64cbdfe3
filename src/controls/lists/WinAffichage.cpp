/*
 * Holds one row per display genre with its selected elements and the list windows that show them,
 * and sends refreshes to the current display. Rows start with a shared do-nothing display, so the
 * functions here call Affichage without a null test; what may be null is the list that it returns.
 * The current genre and the refresh of displays that are not lists come through hooks, which may
 * be empty. Both kinds of refresh end the entry in progress before they touch a display.
 */
#include "controls/lists/WinAffichage.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "datafile/BaseCourante.h"

bool ModeActualisation = true;

CrochetsAffichages& CrochetsDesAffichages()
{
    // Built on the first call, so a hook can be set during static initialisation whatever the
    // order of the source files.
    static CrochetsAffichages crochets;
    return crochets;
}

bool TAffichageListeParDefaut::LocaliserElement(uint32_t, uint32_t& premiereRessource, uint8_t& premierGenre,
                                                uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    // The outputs are written although the answer is false, so a caller never reads leftovers in
    // them.
    premiereRessource = 0;
    premierGenre = 0;
    derniereRessource = 0;
    dernierGenre = 0;
    return false;
}

void TAffichageListeParDefaut::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    total = 0;
    affiches = 0;
    selectionnes = 0;
}

int32_t TAffichageListeParDefaut::ElementsAffiches(std::vector<uint32_t>& elements)
{
    elements.clear();
    return 0;
}

int32_t TAffichageListeParDefaut::TousLesElements(std::vector<uint32_t>& elements)
{
    elements.clear();
    return 0;
}

int32_t TAffichageListeParDefaut::ElementsSelectionnes(std::vector<uint32_t>& elements)
{
    elements.clear();
    return 0;
}

const std::shared_ptr<IAffichageListe>& TAffichageListeParDefaut::Instance()
{
    static const std::shared_ptr<IAffichageListe> instance = std::make_shared<TAffichageListeParDefaut>();
    return instance;
}

std::array<TypeInfosListe, NombreGenresAffichage>& SelectionsParGenre()
{
    // The lambda runs once, at the first call, and initialises the lists before any other function
    // here can reset or read them.
    static std::array<TypeInfosListe, NombreGenresAffichage> table = [] {
        std::array<TypeInfosListe, NombreGenresAffichage> t;
        for (TypeInfosListe& infos : t) {
            InitialiserListeCardinaux(infos.Selection);
            InitialiserListeCardinaux(infos.ASelectionner);
            infos.Affichage = TAffichageListeParDefaut::Instance();
            infos.SecondAffichage = TAffichageListeParDefaut::Instance();
        }
        return t;
    }();
    return table;
}

void LibererSelectionsParGenre()
{
    // Putting the shared display back also drops the table's share in the ownership of the list
    // windows. The converter functions of each row are kept.
    for (TypeInfosListe& infos : SelectionsParGenre()) {
        ReinitialiserListeCardinaux(infos.Selection);
        ReinitialiserListeCardinaux(infos.ASelectionner);
        infos.Affichage = TAffichageListeParDefaut::Instance();
        infos.SecondAffichage = TAffichageListeParDefaut::Instance();
    }
}

TypeInfosListe& InfosGenre(uint8_t genre)
{
    // A genre of 18 or more falls back to row 0 instead of reading past the table; a write through
    // the result then lands in genre 0.
    return SelectionsParGenre()[genre < NombreGenresAffichage ? genre : 0];
}

uint8_t GenreCourant()
{
    const auto& genre = CrochetsDesAffichages().GenreAffichageCourant;
    // Calling an empty std::function would throw, so a missing hook counts as genre 0.
    return genre ? genre() : 0;
}

void ViderSelectionGenre(uint8_t genre)
{
    TypeInfosListe& infos = InfosGenre(genre);
    if (TQxSkinListe* liste = infos.Affichage->Liste())
        liste->ViderSelection();
    ReinitialiserListeCardinaux(infos.Selection);
    ReinitialiserListeCardinaux(infos.ASelectionner);
}

void ViderToutesLesSelections()
{
    for (uint8_t genre = 0; genre < NombreGenresAffichage; ++genre)
        ViderSelectionGenre(genre);
}

bool ToutEstSelectionne()
{
    TQxSkinListe* liste = InfosGenre(GenreCourant()).Affichage->Liste();
    if (liste == nullptr)
        return false;
    // The row count includes the fixed rows: with 12 rows of which 2 are fixed, 10 must be
    // selected. A list with fixed rows alone answers true, as 0 equals 0.
    return liste->Liste()->NombreLignesSelectionnees() == liste->RowCount() - liste->Liste()->FixedRows();
}

bool LocaliserPremierSelectionne(uint8_t genre)
{
    TypeInfosListe& infos = InfosGenre(genre);
    if (infos.Selection.Nombre == 0)
        return false;
    uint32_t r1 = 0, r2 = 0;
    uint8_t g1 = 0, g2 = 0;
    // The resources and genres found are dropped; callers learn only whether the first selected
    // element can be located.
    return infos.Affichage->LocaliserElement(infos.Selection.Elements[0], r1, g1, r2, g2);
}

bool ElementsSelectionnesConvertis(uint8_t genre, TListeCardinaux& liste)
{
    // Emptied before the converter is looked for, so a false answer without converter comes with
    // an empty list. The list passed must not be the genre's own Selection, which this would empty
    // before the loop reads it.
    ReinitialiserListeCardinaux(liste);
    const TypeInfosListe& infos = InfosGenre(genre);
    if (!infos.ConvertisseurElement)
        return false;
    // One refusal makes the answer false but does not stop the loop. If 7 and 9 both convert to 40
    // and 8 is refused, the list holds 40 once and the answer is false. An empty selection gives
    // true.
    bool tous = true;
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i) {
        uint32_t converti = 0, a = 0, b = 0, c = 0;
        if (infos.ConvertisseurElement(infos.Selection.Elements[i], converti, a, b, c))
            AjouterDansListeTrieeSansDoublon(converti, liste);
        else
            tous = false;
    }
    return tous;
}

void ActualiserAffichages(bool liste, bool mode, bool argumentListe, int32_t argumentAffichage)
{
    // A secondary base being worked on: its changes are not the displayed base's.
    if (NumeroBaseCourante != 0)
        return;
    TerminerSaisieEnCours(true);
    const uint8_t genre = GenreCourant();
    if (liste && genre != 0) {
        // The mode is a global that holds just for this refresh; the former value is put back
        // afterwards. The hook below is the path for a call without liste or a genre of 0, and it
        // gets argumentAffichage alone.
        const bool ancien = ModeActualisation;
        ModeActualisation = mode;
        InfosGenre(genre).Affichage->Actualiser(argumentListe);
        ModeActualisation = ancien;
    } else if (const auto& actualiser = CrochetsDesAffichages().ActualiserAffichageCourant) {
        actualiser(argumentAffichage);
    }
}

void RafraichirAffichageCourant()
{
    // Unlike ActualiserAffichages, this does not look at the current base number.
    TerminerSaisieEnCours(true);
    if (const auto& replacer = CrochetsDesAffichages().ReplacerAffichageCourant)
        replacer();
}

uint8_t GenreAffichageDeRessource(uint8_t genreRessource)
{
    // Classes and parts of classes share display genre 3. An unknown value, such as the 255 that
    // TRessourceCourante starts with, gives 0.
    switch (genreRessource) {
    case 0:
        return 2;
    case 1:
        return 5;
    case 2:
    case 3:
        return 3;
    case 4:
        return 6;
    default:
        return 0;
    }
}

TRessourceCourante& RessourceCourante()
{
    static TRessourceCourante ressource;
    return ressource;
}
