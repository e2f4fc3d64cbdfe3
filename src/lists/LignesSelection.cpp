#include "lists/LignesSelection.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <vector>

namespace lignes_selection {

LigneSelection* TableDesLignes = nullptr;

namespace I = IndexLignesSelection;

void Cle(int32_t index, int32_t partie, size_t decalage, uint32_t largeur, TComparaisonCle comparer)
{
    XiDefinirCle(TableDesLignes, index, partie, reinterpret_cast<uint8_t*>(TableDesLignes) + decalage, largeur, comparer);
}

// The keys of the list's order after the shown flag (and, grouped, the calendar).
void ClesDeTri(int32_t index, int32_t premiere)
{
    Cle(index, premiere, offsetof(LigneSelection, Tri1), 4, ComparerEntiers);
    Cle(index, premiere + 1, offsetof(LigneSelection, Tri2), 4, ComparerEntiers);
    Cle(index, premiere + 2, offsetof(LigneSelection, Tri3), 4, ComparerEntiers);
    Cle(index, premiere + 3, offsetof(LigneSelection, Genre), 1, ComparerOctet);
    Cle(index, premiere + 4, offsetof(LigneSelection, Article), 4, ComparerCardinaux);
    Cle(index, premiere + 5, offsetof(LigneSelection, Valeur), 4, ComparerCardinaux);
}

// The work record set to sort before every row of that shown flag (and calendar).
void PoserCleMinimale(uint8_t affichee, uint32_t calendrier)
{
    LigneSelection& l = *TableDesLignes;
    l.Affichee = affichee;
    l.Calendrier = calendrier;
    l.Tri1 = l.Tri2 = l.Tri3 = INT32_MIN;
    l.Genre = 0;
    l.Article = 0;
    l.Valeur = 0;
}

// The position in index 5 of the first row sorting at or after (affichee, calendrier).
uint32_t PositionGroupee(uint8_t affichee, uint32_t calendrier)
{
    XiPositionGuard garde(TableDesLignes);
    PoserCleMinimale(affichee, calendrier);
    return XiChercher(TableDesLignes, I::ListeGroupee);
}

bool EstLigneAucun(const LigneSelection& l) { return l.Calendrier == 0; }

// The name field of a genre's work record and the field cleared after it, for the typed search.
struct ChampNom {
    uint8_t* Nom = nullptr;
    size_t Longueur = 0;
    uint8_t* Efface = nullptr;
    size_t TailleEfface = 0;
};

ChampNom ChampNomDeGenre(uint8_t genre, void* h)
{
    switch (genre) {
    case 0: {
        auto* p = static_cast<TProfesseur*>(h);
        return {p->Nom, 30, p->Prenom, sizeof p->Prenom};
    }
    case 1:
        return {static_cast<groupes::TGroupe*>(h)->Nom, 16, nullptr, 0};
    case 2:
        return {static_cast<TClasse*>(h)->Nom, 16, nullptr, 0};
    case 3: {
        auto* p = static_cast<TPartieDeClasse*>(h);
        return {p->Nom, 16, reinterpret_cast<uint8_t*>(&p->Partition), sizeof p->Partition};
    }
    case 4:
        return {static_cast<TSalle*>(h)->Nom, 15, nullptr, 0};
    default:
        return {};
    }
}

void PoserCourte(uint8_t* champ, size_t longueur, std::string_view texte)
{
    const std::string octets = Utf8VersWindows1252(texte);
    const size_t n = std::min(octets.size(), longueur);
    std::memset(champ, 0, longueur + 1);
    champ[0] = static_cast<uint8_t>(n);
    std::memcpy(champ + 1, octets.data(), n);
}

// The list row of the row of an item, for a search; the last shown row when it has none.
int32_t LigneListeDe(uint8_t genre, uint32_t article)
{
    if (!ChercherLigneSelection(genre, article))
        return static_cast<int32_t>(NombreLignesSelection());
    return LigneListeCourante();
}

uint32_t RangCalendrierRessource(uint8_t genre, uint32_t ressource)
{
    uint32_t classe = 0;
    if (genre == 2)
        classe = ressource;
    else if (genre == 3)
        classe = ClasseDePartie(ressource);
    else
        return 1;
    void* h = TableDeGenreRessource(2);
    if (h == nullptr || classe == 0)
        return 1;
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, classe))
        return 1;
    const int32_t rang = RangCalendrier(static_cast<TClasse*>(h)->Calendrier);
    return rang > 0 ? static_cast<uint32_t>(rang) : 1;
}

} // namespace lignes_selection


LigneSelection* TableLignesSelection() { return lignes_selection::TableDesLignes; }

void DetruireTableLignesSelection()
{
    XiDetruireTable(lignes_selection::TableDesLignes);
    lignes_selection::TableDesLignes = nullptr;
}

void CreerTableLignesSelection()
{
    DetruireTableLignesSelection();
    XiCreerTable(lignes_selection::TableDesLignes, -1, sizeof(LigneSelection), 5);
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::Liste, 7, true);
    lignes_selection::Cle(IndexLignesSelection::Liste, 1, offsetof(LigneSelection, Affichee), 1, ComparerOctetInverse);
    lignes_selection::ClesDeTri(IndexLignesSelection::Liste, 2);
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::Article, 3, false);
    lignes_selection::Cle(IndexLignesSelection::Article, 1, offsetof(LigneSelection, Genre), 1, ComparerOctet);
    lignes_selection::Cle(IndexLignesSelection::Article, 2, offsetof(LigneSelection, Article), 4, ComparerCardinaux);
    lignes_selection::Cle(IndexLignesSelection::Article, 3, offsetof(LigneSelection, EstPartition), 1, ComparerOctet);
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::Tri, 3, false);
    lignes_selection::Cle(IndexLignesSelection::Tri, 1, offsetof(LigneSelection, Tri1), 4, ComparerEntiers);
    lignes_selection::Cle(IndexLignesSelection::Tri, 2, offsetof(LigneSelection, Tri2), 4, ComparerEntiers);
    lignes_selection::Cle(IndexLignesSelection::Tri, 3, offsetof(LigneSelection, Tri3), 4, ComparerEntiers);
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::Marque, 1, false);
    lignes_selection::Cle(IndexLignesSelection::Marque, 1, offsetof(LigneSelection, Marque), 1, ComparerOctet);
    XiDefinirIndex(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, 8, false);
    lignes_selection::Cle(IndexLignesSelection::ListeGroupee, 1, offsetof(LigneSelection, Affichee), 1, ComparerOctetInverse);
    lignes_selection::Cle(IndexLignesSelection::ListeGroupee, 2, offsetof(LigneSelection, Calendrier), 4, ComparerCardinaux);
    lignes_selection::ClesDeTri(IndexLignesSelection::ListeGroupee, 3);
}

LigneSelection& NouvelleLigneSelection()
{
    LigneSelection& l = *lignes_selection::TableDesLignes;
    std::memset(&l, 0, sizeof l);
    l.Disponible = 1;
    l.Besoin = 1;
    return l;
}

bool AjouterLigneSelection() { return lignes_selection::TableDesLignes != nullptr && XiAjouter(lignes_selection::TableDesLignes); }

GroupementSelection& GroupementLignesSelection()
{
    static GroupementSelection groupement;
    return groupement;
}

uint32_t NombreLignesSelection()
{
    if (lignes_selection::TableDesLignes == nullptr)
        return 0;
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    lignes_selection::PoserCleMinimale(0, 0);
    // The first hidden row, or one past the end when none is hidden.
    return XiChercher(lignes_selection::TableDesLignes, IndexLignesSelection::Liste) - 1;
}

uint32_t NombreLignesAfficheesDuCalendrier(uint32_t rang)
{
    if (lignes_selection::TableDesLignes == nullptr)
        return 0;
    return lignes_selection::PositionGroupee(1, rang + 1) - lignes_selection::PositionGroupee(1, rang);
}

bool PositionnerSurLigneListe(int32_t n)
{
    if (lignes_selection::TableDesLignes == nullptr || n < 1)
        return false;
    const GroupementSelection& g = GroupementLignesSelection();
    if (!g.Groupee)
        return XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::Liste, static_cast<uint32_t>(n));
    if (n == 1 && g.AvecLigneAucun)
        return XiPremier(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee);
    // The first group: the row for none, its header and its rows.
    uint32_t premierCalendrier = 0;
    {
        XiPositionGuard garde(lignes_selection::TableDesLignes);
        const uint32_t premiere = lignes_selection::PositionGroupee(1, 1);
        if (XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, premiere) && lignes_selection::TableDesLignes->Affichee != 0)
            premierCalendrier = lignes_selection::TableDesLignes->Calendrier;
    }
    const int64_t premierGroupe =
        NombreLignesAfficheesDuCalendrier(premierCalendrier) + (g.AvecLigneAucun ? 1 : 0) + 1;
    const int64_t position = n <= premierGroupe ? n - 1 : n - g.Separateurs;
    return position >= 1 && XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, static_cast<uint32_t>(position));
}

int32_t LigneListeCourante()
{
    if (lignes_selection::TableDesLignes == nullptr || XiNumeroCourant(lignes_selection::TableDesLignes) == 0)
        return 0;
    const GroupementSelection& g = GroupementLignesSelection();
    if (!g.Groupee)
        return static_cast<int32_t>(XiPositionCourante(lignes_selection::TableDesLignes, IndexLignesSelection::Liste));
    const auto position = static_cast<int32_t>(XiPositionCourante(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee));
    if (lignes_selection::EstLigneAucun(*lignes_selection::TableDesLignes))
        return position;
    return position + static_cast<int32_t>(lignes_selection::TableDesLignes->Calendrier) + g.Separateurs - 2;
}

void CalculerGroupes()
{
    GroupementSelection& g = GroupementLignesSelection();
    g.Mode = 0;
    g.Separateurs = 0;
    if (lignes_selection::TableDesLignes == nullptr)
        return;
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    const uint32_t premiere = lignes_selection::PositionGroupee(1, 1);
    const uint32_t fin = lignes_selection::PositionGroupee(0, 0);
    if (premiere >= fin || !XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, premiere))
        return;
    const uint32_t premierCalendrier = lignes_selection::TableDesLignes->Calendrier;
    XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::ListeGroupee, fin - 1);
    if (lignes_selection::TableDesLignes->Calendrier == premierCalendrier) {
        g.Mode = 1;
        g.Separateurs = premierCalendrier == 2 ? 1 : 2;
    } else {
        g.Mode = 2;
        g.Separateurs = 2;
    }
}

int32_t ParcourirLignesSelection(const std::function<int32_t()>& routine)
{
    if (lignes_selection::TableDesLignes == nullptr)
        return 0;
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    const uint32_t nombre = XiNombreArticles(lignes_selection::TableDesLignes);
    for (uint32_t position = 1; position <= nombre; ++position) {
        if (!XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::Liste, position))
            break;
        const uint32_t numero = XiNumeroCourant(lignes_selection::TableDesLignes);
        const int32_t resultat = routine();
        XiRevenir(lignes_selection::TableDesLignes, numero);
        if (resultat != 0)
            return resultat;
    }
    return 0;
}

bool ChercherLigneSelection(uint8_t genre, uint32_t article, bool partition)
{
    if (lignes_selection::TableDesLignes == nullptr)
        return false;
    lignes_selection::TableDesLignes->Genre = genre;
    lignes_selection::TableDesLignes->Article = article;
    lignes_selection::TableDesLignes->EstPartition = partition ? 1 : 0;
    const uint32_t position = XiChercher(lignes_selection::TableDesLignes, IndexLignesSelection::Article);
    return XiResultat == 1 && XiAllerALaPosition(lignes_selection::TableDesLignes, IndexLignesSelection::Article, position);
}

// ---- Kinds and options

uint8_t GenreDeTypeSelection(uint8_t type)
{
    static constexpr uint8_t Genres[NombreTypesSelection] = {255, 255, 0, 1, 2, 3, 4, 2, 0, 0, 0, 2, 0, 0, 255, 255, 2};
    return type < NombreTypesSelection ? Genres[type] : 255;
}

std::array<OptionsTypeSelection, NombreTypesSelection>& TableOptionsSelection()
{
    static std::array<OptionsTypeSelection, NombreTypesSelection> options{};
    return options;
}

void InitialiserOptionsSelection()
{
    auto& t = TableOptionsSelection();
    t.fill(OptionsTypeSelection{});
    t[0].AffecterSelection = 1;
    t[1].AvecExtraction = 1;
    for (uint8_t type : {2, 3, 4, 6}) {
        t[type].AvecExtraction = 1;
        t[type].LibreTotalement = 1;
        t[type].UniquementExtraits = 1;
    }
    t[5].LibreTotalement = 1;
    t[7].AvecExtraction = 1;
    t[7].UniquementExtraits = 1;
    t[8].AvecExtraction = 1;
    t[10].AvecPeriodeRemplacant = 1;
    t[11].AvecCorrespondance = 1;
    t[14].TousSTSWeb = 1;
    t[15].TousModalites = 1;
}

bool RessourceUtilisable(uint8_t genre, uint32_t occurrences, const ContexteSelection& c)
{
    if (genre != 0 && genre != 4)
        return true;
    if (genre == 0 && occurrences <= 1)
        return true;
    const bool conseils = c.GroupeDeTravail == 7;
    if (!conseils && !c.PlanningCourant && !c.OngletRepartition && !c.AlignementProfesseurs)
        return true;
    if (genre == 4)
        return c.PlanningCourant || (conseils && occurrences == 1);
    return false;
}

// ---- Builders

void ConstruireLignesRessources(const ContexteSelection& c)
{
    const uint8_t genre = GenreDeTypeSelection(c.Type);
    void* h = genre <= 4 ? TableDeGenreRessource(genre) : nullptr;
    if (lignes_selection::TableDesLignes == nullptr || h == nullptr)
        return;
    const bool extraitsSeuls = TableOptionsSelection()[c.Type].UniquementExtraits != 0;
    const uint32_t sansNom = RessourceSansNom(genre);
    XiPositionGuard garde(h);
    for (bool encore = XiPremier(h, 0); encore; encore = XiSuivant(h, 0)) {
        const uint32_t ressource = XiNumeroCourant(h);
        if (ressource == sansNom) {
            if (!c.AvecLigneAucun)
                continue;
        } else if (!RessourceUtilisable(genre, NombreDOccurencesRessourceCourante(genre), c) ||
                   (extraitsSeuls && !RessourceCouranteExtraite(genre))) {
            continue;
        }
        const bool aPlusieurs = genre == 0 && NombreDOccurencesRessourceCourante(genre) > 1;
        LigneSelection& l = NouvelleLigneSelection();
        l.SelectionnableInitial = l.Selectionnable = l.Affichee = 1;
        l.Genre = genre;
        l.Article = ressource;
        // A teacher of several occurrences sorts right after the first teacher.
        l.Tri1 = aPlusieurs ? 150 : static_cast<int32_t>(100 * XiPositionCourante(h, IndexNomDeGenre(genre)));
        l.Calendrier = ressource == sansNom ? 0 : lignes_selection::RangCalendrierRessource(genre, ressource);
        AjouterLigneSelection();
    }
}

void ConstruireLignesMatieres(const ContexteSelection& c)
{
    void* h = cadre::Handle(TableMatiere);
    if (lignes_selection::TableDesLignes == nullptr || h == nullptr)
        return;
    const bool extraitsSeuls = TableOptionsSelection()[1].UniquementExtraits != 0;
    XiPositionGuard garde(h);
    bool premiere = true;
    for (bool encore = XiPremier(h, 1); encore; encore = XiSuivant(h, 1)) {
        const uint32_t matiere = XiNumeroCourant(h);
        const bool sansNom = premiere;
        premiere = false;
        if (sansNom && !c.AvecLigneAucun)
            continue;
        if (extraitsSeuls && !sansNom && !MatiereExtraite(matiere))
            continue;
        LigneSelection& l = NouvelleLigneSelection();
        l.SelectionnableInitial = l.Selectionnable = l.Affichee = 1;
        l.Article = matiere;
        l.Tri1 = static_cast<int32_t>(XiPositionDeArticle(h, matiere, 3));
        l.Calendrier = sansNom ? 0 : 1;
        AjouterLigneSelection();
    }
}

void DeplierLigneCourante()
{
    if (lignes_selection::TableDesLignes == nullptr || XiNumeroCourant(lignes_selection::TableDesLignes) == 0)
        return;
    const LigneSelection courante = *lignes_selection::TableDesLignes;
    if (courante.EstClasse == 0 && courante.EstPartition == 0)
        return;
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    // Flipped partitions (class row) or parts (partition row), then, for a class, the parts of the
    // partitions that went hidden.
    std::vector<int32_t> partitions;
    for (bool encore = XiPremier(lignes_selection::TableDesLignes, 0); encore; encore = XiSuivant(lignes_selection::TableDesLignes, 0)) {
        LigneSelection& l = *lignes_selection::TableDesLignes;
        const bool fille = courante.EstClasse != 0
                               ? l.EstPartition != 0 && l.Tri1 == courante.Tri1
                               : l.EstPartition == 0 && l.Genre == 3 && l.Tri1 == courante.Tri1 &&
                                     l.Tri2 == courante.Tri2;
        if (!fille)
            continue;
        l.Affichee = l.Affichee != 0 ? 0 : 1;
        XiModifier(lignes_selection::TableDesLignes);
        if (courante.EstClasse != 0 && l.Affichee == 0)
            partitions.push_back(l.Tri2);
    }
    if (partitions.empty())
        return;
    for (bool encore = XiPremier(lignes_selection::TableDesLignes, 0); encore; encore = XiSuivant(lignes_selection::TableDesLignes, 0)) {
        LigneSelection& l = *lignes_selection::TableDesLignes;
        if (l.EstPartition == 0 && l.Genre == 3 && l.Tri1 == courante.Tri1 && l.Affichee != 0 &&
            std::find(partitions.begin(), partitions.end(), l.Tri2) != partitions.end()) {
            l.Affichee = 0;
            XiModifier(lignes_selection::TableDesLignes);
        }
    }
}

// ---- Typed search

int32_t RechercherMatiere(std::string_view texte)
{
    void* h = cadre::Handle(TableMatiere);
    if (h == nullptr || lignes_selection::TableDesLignes == nullptr)
        return 0;
    uint32_t trouvee = 0;
    {
        XiPositionGuard garde(h);
        auto* m = static_cast<TMatiere*>(h);
        lignes_selection::PoserCourte(m->Libelle, 30, texte);
        std::memset(m->Code, 0, sizeof m->Code);
        const uint32_t position = XiChercher(h, 3);
        if (XiResultat != 0 && XiAllerALaPosition(h, 3, position))
            trouvee = XiNumeroCourant(h);
    }
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    return trouvee == 0 ? static_cast<int32_t>(NombreLignesSelection()) : lignes_selection::LigneListeDe(0, trouvee);
}

int32_t RechercherRessource(uint8_t genre, std::string_view texte)
{
    void* h = genre <= 4 ? TableDeGenreRessource(genre) : nullptr;
    if (h == nullptr || lignes_selection::TableDesLignes == nullptr)
        return 0;
    const int32_t index = IndexNomDeGenre(genre);
    XiPositionGuard gardeRessources(h);
    XiPositionGuard garde(lignes_selection::TableDesLignes);
    const lignes_selection::ChampNom champ = lignes_selection::ChampNomDeGenre(genre, h);
    lignes_selection::PoserCourte(champ.Nom, champ.Longueur, texte);
    if (champ.Efface != nullptr)
        std::memset(champ.Efface, 0, champ.TailleEfface);
    uint32_t position = XiChercher(h, index);
    // From the resource found on, in name order, the first that has a row.
    for (bool encore = XiResultat != 0 && XiAllerALaPosition(h, index, position); encore;
         encore = XiSuivant(h, index)) {
        if (ChercherLigneSelection(genre, XiNumeroCourant(h)))
            return LigneListeCourante();
    }
    return static_cast<int32_t>(NombreLignesSelection());
}
