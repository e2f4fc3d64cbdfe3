/*
 * Keeps the column choice of a printed list the same in three places: the definition table, the
 * two transfer lists and the layout chooser. Initialiser fills both controls from the table;
 * afterwards each user action is written to the table first, and the transfer lists are refilled
 * from it by AppliquerTransfert and RemplirTransfert. The table has one current record that these
 * methods share and move, so a definition is read or changed only after going to it, mostly under
 * a position guard. Sort columns live apart, in the shared list-sort state, as indexes into the
 * kind's name table. The adapters at the end carry the same calls to the real controls and supply
 * their cell-drawing routines.
 */
#include "printing/ui/GestionnaireColonnes.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/lists/QxSkinTransfert.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace gestionnaire_colonnes {

constexpr size_t LargeurChoix = 9; // the chooser's entry of Largeurs

// A print kind's sort columns kept for prints (index in its name table), the second for the kinds of two
// keys, and its pending re-sort.
struct TTrisGenre {
    uint8_t Genre;
    uint8_t TEtatTriListes::*Cle1;
    uint8_t TEtatTriListes::*Cle2; // null for one key
    bool TEtatTriListes::*Attente; // one-key kinds
    uint8_t TEtatTriListes::*AttenteCles; // two-key kinds: 2 the first, 4 the second
    const char* Defaut;           // one-key kinds: the column a removed sort column gives way to
};
using E = TEtatTriListes;
namespace G = GenreImpressionColonnes;
// Cle2 alone tells the two shapes of row apart. A row with it must fill AttenteCles, and a row
// without it must fill Attente and Defaut, because ChangerTri and RevoirTris use those members
// without testing them.
const TTrisGenre TrisGenres[] = {
    {G::Cours, &E::TriCoursImpression1, &E::TriCoursImpression2, nullptr, &E::TriCoursEnAttente, nullptr},
    {G::Matieres, &E::TriMatieresImpression, nullptr, &E::TriMatieresEnAttente, nullptr, "ColMatiereLibelle"},
    {G::Professeurs, &E::TriProfesseursImpression, nullptr, &E::TriProfesseursEnAttente, nullptr, "ColProfNom"},
    {G::Groupes, &E::TriGroupesImpression, nullptr, &E::TriGroupesEnAttente, nullptr, "ColGroupeNom"},
    {G::Classes, &E::TriClassesImpression, nullptr, &E::TriClassesEnAttente, nullptr, "ColClasseNom"},
    {G::Eleves, &E::TriElevesImpression1, &E::TriElevesImpression2, nullptr, &E::TriElevesEnAttente, nullptr},
    {G::MEF, &E::TriMEFImpression, nullptr, &E::TriMEFEnAttente, nullptr, "ColLibelleMEF"},
    {G::Salles, &E::TriSallesImpression, nullptr, &E::TriSallesEnAttente, nullptr, "ColSalleNom"},
};

// Null means that the kind has no print sort kept here; callers then leave the sort state alone.
const TTrisGenre* TrisDuGenre(uint8_t genre)
{
    for (const TTrisGenre& t : TrisGenres)
        if (t.Genre == genre)
            return &t;
    return nullptr;
}

std::string NomDIndice(uint8_t genre, uint8_t indice)
{
    return std::string(NomColonneDIndice(genre, indice));
}

// The index of a name in the kind's table; 0 when unknown.
uint8_t Indice(uint8_t genre, std::string_view nom)
{
    // The search starts at 1 because 0 is the answer for an unknown name. The name is cut to the
    // table's maximum length before comparing, so a longer one still finds its shortened entry.
    const auto& noms = NomsColonnes(genre);
    for (size_t i = 1; i < noms.size(); ++i)
        if (noms[i] == nom.substr(0, LongueurMaxNomColonne))
            return static_cast<uint8_t>(i);
    return 0;
}

// Makes a definition current; false when there is none of that number.
bool AllerA(uint32_t numero)
{
    // On success the shared record itself has moved, so callers read the definition through
    // TableColonnes() and not through a returned value. Number 0 stands for no record and leaves
    // the current one in place.
    TDefinitionColonne* t = TableColonnes();
    return t != nullptr && numero != 0 && XiRevenir(t, numero);
}

} // namespace gestionnaire_colonnes
namespace gco = gestionnaire_colonnes;

bool ColonneImpressionObligatoire(std::string_view nom) { return EstColonneObligatoire(nom); }

// Nothing is read or shown yet. A rule given to FixerColonnesProposees counts in the first filling
// only if it is set before Initialiser is called.
TGestionnaireColonnes::TGestionnaireColonnes(ITransfertColonnes& transfert, uint8_t genre, uint8_t groupeTravail,
                                             IChoixColonnes& choix)
    : FTransfert(transfert), FGenre(genre), FGroupeTravail(groupeTravail), FChoix(choix)
{
}

// Gives record numbers and not records, since there is only one current record: callers walk the
// numbers and go to each in turn. This also lets them change a Position while looping without
// disturbing the walk over the position index.
std::vector<uint32_t> TGestionnaireColonnes::DefinitionsParPosition() const
{
    std::vector<uint32_t> numeros;
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return numeros;
    XiPositionGuard garde(t);
    std::vector<std::pair<uint32_t, uint32_t>> trouvees;
    // The index is walked whole and filtered by workgroup, kind and position. A definition at
    // position 0 is left out, so it reaches neither the transfer nor the chooser.
    for (bool encore = XiPremier(t, IndexColonnesPosition); encore; encore = XiSuivant(t, IndexColonnesPosition))
        if (t->Contexte == FGroupeTravail && t->GenreListe == FGenre && t->Position >= 1)
            trouvees.emplace_back(t->Position, XiNumeroCourant(t));
    // Stable, so definitions sharing a position keep the order in which the index gave them.
    std::stable_sort(trouvees.begin(), trouvees.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    numeros.reserve(trouvees.size());
    for (const auto& [position, numero] : trouvees)
        numeros.push_back(numero);
    return numeros;
}

void TGestionnaireColonnes::Initialiser(const TRoutineDessinColonne& titre)
{
    // Hidden while its columns are removed and rebuilt, and shown again only once the sort cursors
    // are set.
    FChoix.Montrer(false);
    FChoix.SupprimerColonnes();
    FTransfert.PreparerListes();
    FTransfert.Vider();
    TDefinitionColonne* t = TableColonnes();
    if (t != nullptr) {
        XiPositionGuard garde(t);
        for (uint32_t numero : DefinitionsParPosition()) {
            if (!gco::AllerA(numero))
                continue;
            const bool proposee = Proposee(*t);
            // A column that is not offered is never shown as printed, even with its Affichee bit
            // set. The bit itself is not touched, so it counts again in a form that offers the
            // column.
            const bool imprimee = proposee && (t->Options & OptionsColonne::Affichee) != 0;
            if (proposee)
                FTransfert.Ajouter(numero, imprimee);
            const std::string nom = NomColonne(*t);
            // Every definition gets its chooser column, offered or not, and the calls below then
            // find it by name; it must therefore be added before it is moved, authorised or shown.
            // Those not offered stay hidden but keep their width and position.
            FChoix.AjouterColonne(nom, static_cast<int32_t>(t->Largeurs[gco::LargeurChoix]), titre);
            FChoix.DeplacerColonne(nom, static_cast<int32_t>(t->Position));
            FChoix.AutoriserColonne(nom, proposee);
            FChoix.AfficherColonne(nom, imprimee);
        }
    }
    const int32_t tris = FChoix.NombreTris();
    if (tris >= 1) {
        FChoix.LibelleTri(1, TraduireCle("WinConstTri1"));
        if (tris >= 2)
            FChoix.LibelleTri(2, TraduireCle("WinConstTri2"));
        // Set after the columns exist, since the sort is given by column name. Cours passes its
        // second key whatever the number of cursors, while the other two-key kind does so only
        // when the chooser has two.
        if (const gco::TTrisGenre* g = gco::TrisDuGenre(FGenre)) {
            TEtatTriListes& e = EtatTriListes();
            FChoix.AffecterColonneDeTri(1, gco::NomDIndice(FGenre, e.*(g->Cle1)));
            if (g->Cle2 != nullptr && (FGenre == GenreImpressionColonnes::Cours || tris >= 2))
                FChoix.AffecterColonneDeTri(2, gco::NomDIndice(FGenre, e.*(g->Cle2)));
        }
    }
    FChoix.Montrer(true);
    FTransfert.Actualiser();
}

// Both conditions must hold: the definition's own bit, then the form's rule if one was set.
// Without a rule the bit alone decides.
bool TGestionnaireColonnes::Proposee(const TDefinitionColonne& d) const
{
    return (d.Options & OptionsColonne::Proposee) != 0 && (!FProposee || FProposee(NomColonne(d)));
}

// Rebuilds both lists from the stored positions and bits, so anything in the lists that was not
// saved is dropped. The chooser is not touched.
void TGestionnaireColonnes::RemplirTransfert()
{
    FTransfert.Vider();
    TDefinitionColonne* t = TableColonnes();
    if (t != nullptr) {
        XiPositionGuard garde(t);
        for (uint32_t numero : DefinitionsParPosition())
            if (gco::AllerA(numero) && Proposee(*t))
                FTransfert.Ajouter(numero, (t->Options & OptionsColonne::Affichee) != 0);
    }
    FTransfert.Actualiser();
}

void TGestionnaireColonnes::AppliquerTransfert()
{
    TDefinitionColonne* t = TableColonnes();
    // Copied before anything changes, and tested first: a print must keep at least one column, so
    // an empty list stores nothing and only shows the message.
    const std::vector<uint32_t> imprimees = FTransfert.Imprimees();
    if (imprimees.empty()) {
        AfficherMessage(true, TraduireCle("WinImpContenuSelectionColonneObligatoire"),
                        TraduireCle("WinImpContenuSelectionOperationImpossible"), true, 0, BoutonsMessage::OK, 0);
    } else if (t != nullptr) {
        XiPositionGuard garde(t);
        FChoix.Montrer(false);
        for (uint32_t numero : FTransfert.Disponibles()) {
            // A number that no longer leads to a definition of this workgroup and kind is passed
            // over, so a stale entry cannot alter another list's columns.
            if (!gco::AllerA(numero) || t->Contexte != FGroupeTravail || t->GenreListe != FGenre)
                continue;
            t->Options = static_cast<uint8_t>(t->Options & ~OptionsColonne::Affichee);
            XiModifier(t);
            const std::string nom = NomColonne(*t);
            // Done while the column is still shown, so that the sort has moved to its fallback
            // before the column disappears.
            RevoirTris(nom);
            FChoix.AfficherColonne(nom, false);
        }
        for (uint32_t numero : imprimees) {
            if (!gco::AllerA(numero) || t->Contexte != FGroupeTravail || t->GenreListe != FGenre)
                continue;
            t->Options |= OptionsColonne::Affichee;
            XiModifier(t);
            const std::string nom = NomColonne(*t);
            FChoix.AfficherColonne(nom, true);
            // The position comes from the table and not from the order of the transfer list; a new
            // order must already have been stored by DescendreColonne or MonterColonne.
            FChoix.DeplacerColonne(nom, static_cast<int32_t>(t->Position));
        }
        FChoix.Montrer(true);
    }
    // Runs in every case. After a refusal it puts the lists back as the table has them, which
    // undoes the removal of the last printed column on screen.
    RemplirTransfert();
}

// A column leaves the print: a print sort column on it gives way to its kind's fallback.
void TGestionnaireColonnes::RevoirTris(const std::string& nom)
{
    const gco::TTrisGenre* g = gco::TrisDuGenre(FGenre);
    if (g == nullptr)
        return;
    TEtatTriListes& e = EtatTriListes();
    // Acts only when the key stands on the column leaving. The state and the chooser's cursor are
    // changed together so that they keep naming the same column.
    const auto reprendre = [&](uint8_t TEtatTriListes::*cle, const std::string& nouveau, int32_t curseur) {
        if (gco::NomDIndice(FGenre, e.*cle) != nom)
            return;
        e.*cle = gco::Indice(FGenre, nouveau);
        FChoix.AffecterColonneDeTri(curseur, nouveau);
    };
    if (g->Cle2 == nullptr) {
        reprendre(g->Cle1, g->Defaut, 1);
        return;
    }
    // Both names are read before either key is replaced, because each fallback depends on where
    // the other key stood. In Cours, if the first key loses its column while the second is on
    // ColCoursProf, the first goes to ColCoursMatiere.
    const std::string cle1 = gco::NomDIndice(FGenre, e.*(g->Cle1));
    const std::string cle2 = gco::NomDIndice(FGenre, e.*(g->Cle2));
    if (FGenre == GenreImpressionColonnes::Cours) {
        // The two keys never fall back on the same column.
        reprendre(g->Cle1, cle2 == "ColCoursProf" ? "ColCoursMatiere" : "ColCoursProf", 1);
        reprendre(g->Cle2, cle1 == "ColCoursProf" ? "ColCoursMatiere" : "ColCoursProf", 2);
    } else {
        reprendre(g->Cle1, cle2 == "ColElevePrenom" ? "ColEleveClasse" : "ColEleveNom", 1);
        reprendre(g->Cle2, cle1 == "ColEleveNom" ? "ColEleveClasse" : "ColEleveNom", 2);
    }
}

// Saves what the user did in the chooser by dragging and resizing. Columns are matched by name, so
// one without a definition is skipped and the rest are still saved.
void TGestionnaireColonnes::EnregistrerDisposition()
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    for (int32_t i = 1; i <= FChoix.NombreColonnes(); ++i) {
        if (!ChercherDefinitionColonne(FGroupeTravail, FGenre, FChoix.NomColonne(i)))
            continue;
        // The table's fields are unsigned, so a negative answer is brought to 0 first; cast
        // directly, -1 would be stored as 4294967295.
        t->Position = static_cast<uint32_t>(std::max(0, FChoix.PositionColonne(i)));
        // The same width slot that Initialiser reads, so the chooser reopens with the widths left
        // here.
        t->Largeurs[gco::LargeurChoix] = static_cast<uint32_t>(std::max(0, FChoix.LargeurColonne(i)));
        XiModifier(t);
    }
}

// Copies only the keys reported as changed from the chooser to the print state, and marks them
// pending; no sorting is done here.
void TGestionnaireColonnes::ChangerTri(TypeTrisChanges tris)
{
    const gco::TTrisGenre* g = gco::TrisDuGenre(FGenre);
    if (g == nullptr)
        return;
    TEtatTriListes& e = EtatTriListes();
    const bool cle1 = tris.Contient(1), cle2 = tris.Contient(2);
    if (g->Cle2 != nullptr) {
        if (cle1)
            e.*(g->Cle1) = gco::Indice(FGenre, FChoix.ColonneDeTri(1));
        if (cle2)
            e.*(g->Cle2) = gco::Indice(FGenre, FChoix.ColonneDeTri(2));
        // The first key sets the mark and the second adds to it: both changed in one call leave 2
        // | 4 = 6, the second alone adds 4 to what was already pending.
        if (cle1)
            e.*(g->AttenteCles) = 2;
        if (cle2)
            e.*(g->AttenteCles) = static_cast<uint8_t>(e.*(g->AttenteCles) | 4);
    } else if (cle1) {
        e.*(g->Cle1) = gco::Indice(FGenre, FChoix.ColonneDeTri(1));
        e.*(g->Attente) = true;
    }
}

namespace gestionnaire_colonnes {

// The positions of the two definitions, the second current; false when either is missing.
bool Positions(uint32_t premiere, uint32_t seconde, uint32_t& p1, uint32_t& p2)
{
    // The order of the two moves matters: the second definition must be current on return, because
    // DescendreColonne writes to it without going to it again.
    if (!AllerA(premiere))
        return false;
    p1 = TableColonnes()->Position;
    if (!AllerA(seconde))
        return false;
    p2 = TableColonnes()->Position;
    return true;
}

// The two exchange their positions.
void Echanger(uint32_t premiere, uint32_t seconde, uint32_t p1, uint32_t p2)
{
    TDefinitionColonne* t = TableColonnes();
    // The result is not tested, as Positions has just reached both records. The positions are
    // passed in because the first write would otherwise overwrite one of the values to exchange.
    AllerA(seconde);
    t->Position = p1;
    XiModifier(t);
    AllerA(premiere);
    t->Position = p2;
    XiModifier(t);
}

} // namespace gestionnaire_colonnes

void TGestionnaireColonnes::DescendreColonne(uint32_t premiere, uint32_t seconde)
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    uint32_t p1 = 0, p2 = 0;
    if (!gco::Positions(premiere, seconde, p1, p2))
        return;
    // With the first at 2 and the second at 4, the exchange leaves the first at 4 and the second
    // at 2, and no other column changes.
    if (p1 < p2) {
        gco::Echanger(premiere, seconde, p1, p2);
        return;
    }
    t->Position = p1 + 1;
    XiModifier(t);
    const std::vector<uint32_t> imprimees = FTransfert.Imprimees();
    auto it = std::find(imprimees.begin(), imprimees.end(), seconde);
    if (it == imprimees.end())
        return;
    for (++it; it != imprimees.end(); ++it)
        if (gco::AllerA(*it)) {
            ++t->Position;
            XiModifier(t);
        }
}

void TGestionnaireColonnes::MonterColonne(uint32_t premiere, uint32_t seconde)
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return;
    XiPositionGuard garde(t);
    uint32_t p1 = 0, p2 = 0;
    if (!gco::Positions(premiere, seconde, p1, p2))
        return;
    // With the first at 5 and the second at 3, the exchange gives 3 to the first and 5 to the
    // second, and the other columns keep their positions.
    if (p2 < p1) {
        gco::Echanger(premiere, seconde, p1, p2);
        return;
    }
    // The passed column and the printed ones after it are numbered on from the highest position up to the
    // moved one, so that the order is the transfer's and no two printed columns share a position.
    const std::vector<uint32_t> imprimees = FTransfert.Imprimees();
    const auto it = std::find(imprimees.begin(), imprimees.end(), seconde);
    // Starts from the moved column's position and rises to the highest one among the printed
    // columns before the passed one. With A at 4, then B at 4 and C at 6, B being passed, it stays
    // 4, so B becomes 5 and C 6. Had a column before B stood at 7, they would become 8 and 9.
    uint32_t suivante = p1;
    for (auto avant = imprimees.begin(); avant != it; ++avant)
        if (gco::AllerA(*avant))
            suivante = std::max(suivante, t->Position);
    // When the passed column is not among the printed ones, it alone is renumbered. The loop above
    // has then gone through the whole printed list, so it lands after all of them.
    const std::vector<uint32_t> suite = it == imprimees.end() ? std::vector<uint32_t>{seconde}
                                                                : std::vector<uint32_t>(it, imprimees.end());
    for (uint32_t numero : suite)
        if (gco::AllerA(numero)) {
            t->Position = ++suivante;
            XiModifier(t);
        }
}

// False also when the table is missing or the number is unknown, so a column that cannot be
// identified stays where it is. The name is read before the guard goes out of scope, while the
// definition is still current.
bool TGestionnaireColonnes::PeutRetirerColonne(uint32_t colonne)
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return false;
    XiPositionGuard garde(t);
    return gco::AllerA(colonne) && !ColonneImpressionObligatoire(NomColonne(*t));
}

// ---- The transfer of a printer panel ----

namespace gestionnaire_colonnes {

// A copy, so the numbers stay valid for the caller when the transfer is emptied and refilled
// afterwards.
std::vector<uint32_t> Elements(const TListeCardinaux& l)
{
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The title across a list's two columns, each cell drawing its part of it.
TRoutineDessinColonne TitreListe(const char* cle)
{
    // The key is captured as a bare pointer and translated at each drawing, so it must outlive the
    // list; the callers pass string literals.
    return [cle](TVokStringList* l, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        if (p == nullptr)
            return;
        p->save();
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        // Each cell draws the whole title and the clip keeps its own part. Without it the text
        // would spill over the neighbouring cell.
        p->setClipRect(rect);
        // The columns' real widths: the list may have fitted them to its own width.
        QRect toute = rect;
        const int32_t premiere = l->LargeurColonneGrille(0);
        // With columns of 45 and 137, the title spans 45 + 137 + 1 = 183 pixels, the 1 being the
        // line between them. The second cell starts it 46 pixels to its left, so the two halves
        // join.
        toute.setLeft(colonne <= 0 ? rect.left() : rect.left() - premiere - 1);
        toute.setWidth(premiere + l->LargeurColonneGrille(1) + 1);
        DessinerTexteCellule(*p, toute, 2, 2, QString::fromStdString(TraduireCle(cle)), DT_CENTER | DT_SINGLELINE);
        p->restore();
    };
}

// A row shows the definition made current by the transfer's walk.
TRoutineDessinColonne CelluleListe(bool imprimees)
{
    // Has no row number to look up: it relies on the access routines set in PreparerListes having
    // made the row's definition current just before.
    return [imprimees](TVokStringList* l, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        const TDefinitionColonne* d = TableColonnes();
        if (p == nullptr || d == nullptr)
            return;
        p->save();
        if (imprimees && ColonneImpressionObligatoire(NomColonne(*d)))
            p->setPen(Qt::red);
        const std::string texte = colonne == 0 ? TitreCourtColonne(*d) : TitreLongColonne(*d);
        DessinerTexteCellule(*p, rect, 2, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
        p->restore();
    };
}

} // namespace gestionnaire_colonnes

TTransfertColonnesQx::TTransfertColonnesQx(TQxSkinTransfert& transfert) : FTransfert(transfert) {}

std::vector<uint32_t> TTransfertColonnesQx::Imprimees() const { return gco::Elements(FTransfert.ElementsDestination); }

std::vector<uint32_t> TTransfertColonnesQx::Disponibles() const { return gco::Elements(FTransfert.ElementsOrigine); }

// Only the element sets are emptied; the lists follow at the next Actualiser.
void TTransfertColonnesQx::Vider()
{
    ReinitialiserListeCardinaux(FTransfert.ElementsOrigine);
    ReinitialiserListeCardinaux(FTransfert.ElementsDestination);
}

void TTransfertColonnesQx::Ajouter(uint32_t element, bool imprimee) { FTransfert.AjouterElement(element, imprimee); }

void TTransfertColonnesQx::PreparerListes()
{
    TQxSkinTransfert& t = FTransfert;
    for (bool droite : {false, true}) {
        TQxSkinListe* l = droite ? t.ListeDestination : t.ListeOrigine;
        if (l == nullptr)
            continue;
        // Columns from an earlier call are removed first, so preparing the lists twice does not
        // double them.
        l->SupprimerColonnes();
        // The fixed row holds the title, which is why the data rows start at 1 in the access
        // routine below.
        l->Liste()->SetFixedRows(1);
        const char* cle = droite ? "FicPrLstImprimees" : "FicPrLstDisponibles";
        l->AjouterColonne(droite ? "3" : "1", TGestionnaireColonnes::LargeurColonneCourte, gco::TitreListe(cle),
                          nullptr, gco::CelluleListe(droite), nullptr, "");
        // The width of 137 is provisional; Actualiser fits the second column to the list.
        l->AjouterColonne(droite ? "4" : "2", 137, gco::TitreListe(cle), nullptr, gco::CelluleListe(droite), nullptr,
                          "");
    }
    // Data row r shows element r of its side: its definition made current for the cell routines.
    const auto acceder = [](const TListeCardinaux& elements) {
        // Row 1 shows element 0, and a row past the last gives false. The test for 1 comes before
        // the cast, since a negative row would turn into a huge unsigned number. The set is
        // captured by reference, so later fillings are seen without setting the routine again.
        return [&elements](QObject*, TListCoord c) {
            return c.Y >= 1 && static_cast<uint32_t>(c.Y) <= elements.Nombre && gco::AllerA(elements.Elements[c.Y - 1]);
        };
    };
    // One routine serves both for the first row and for advancing, because the coordinate gives
    // the row outright and no step is counted.
    t.SurAccederAuPremierOrigine = t.SurAvancerOrigine = acceder(t.ElementsOrigine);
    t.SurAccederAuPremierDestination = t.SurAvancerDestination = acceder(t.ElementsDestination);
    // Drawing moves the table's current record, so it is noted before each side's walk and
    // restored after. The two sides have separate fields so that one walk does not overwrite the
    // other's. These routines capture the adapter, which must live as long as the transfer may
    // call them.
    t.SurSauverOrigine = [this](QObject*) { FSauveOrigine = XiNumeroCourant(TableColonnes()); };
    t.SurSauverDestination = [this](QObject*) { FSauveDestination = XiNumeroCourant(TableColonnes()); };
    t.SurRestaurerOrigine = [this](QObject*) { gco::AllerA(FSauveOrigine); };
    t.SurRestaurerDestination = [this](QObject*) { gco::AllerA(FSauveDestination); };
}

void TTransfertColonnesQx::Actualiser()
{
    FTransfert.Actualiser();
    for (TQxSkinListe* l : {FTransfert.ListeOrigine, FTransfert.ListeDestination}) {
        // Lists whose columns have not been made yet are left alone.
        if (l == nullptr || l->NombreColonnes() < 2)
            continue;
        l->AffecterLargeurColonne(1, TGestionnaireColonnes::LargeurColonneCourte);
        // The second column takes what the first leaves, less 18 pixels: a list 250 wide gives 250
        // - 45 - 18 = 187. The floor of 20 keeps a very narrow list from getting a negative width.
        l->AffecterLargeurColonne(2, std::max(20, l->width() - TGestionnaireColonnes::LargeurColonneCourte - 18));
    }
}

// ---- The chooser ----

TChoixColonnesQx::TChoixColonnesQx(TQxSkinListeParametrable& choix) : FChoix(choix) {}

void TChoixColonnesQx::Montrer(bool visible) { FChoix.Liste->setVisible(visible); }

void TChoixColonnesQx::SupprimerColonnes() { FChoix.Liste->SupprimerColonnes(); }

void TChoixColonnesQx::AjouterColonne(const std::string& nom, int32_t largeur, const TRoutineDessinColonne& titre)
{
    // The routines capture the chooser and not this adapter, so they remain valid after the
    // adapter is gone.
    TQxSkinListeParametrable* choix = &FChoix;
    FChoix.Liste->AjouterColonne(
        nom, largeur, titre, nullptr,
        [choix](TVokStringList* l, int32_t c, int32_t r, QRect& rect, TListVokDrawState) {
            // Rows count from 0, so this is the first row under the title rows; on other rows
            // nothing is drawn here.
            if (r == choix->NombreLignesTitre())
                choix->DessinerLigneLargeurs(l, c, r, rect);
        },
        [choix](TVokStringList* l, int32_t c, int32_t r, TypeToucheDeValidation& finale, bool& continuer) {
            choix->SaisirLargeur(l, c, r, finale, continuer);
        },
        "");
}

void TChoixColonnesQx::AutoriserColonne(const std::string& nom, bool autorisee) { FChoix.Liste->AutoriserColonne(nom, autorisee); }

void TChoixColonnesQx::AfficherColonne(const std::string& nom, bool affichee) { FChoix.Liste->AfficherColonne(nom, affichee); }

void TChoixColonnesQx::DeplacerColonne(const std::string& nom, int32_t position) { FChoix.Liste->DeplacerColonne(nom, position); }

int32_t TChoixColonnesQx::NombreColonnes() const { return FChoix.Liste->NombreColonnes(); }

std::string TChoixColonnesQx::NomColonne(int32_t numero) const { return std::string(FChoix.Liste->NomColonne(numero)); }

int32_t TChoixColonnesQx::PositionColonne(int32_t numero) const { return FChoix.Liste->PositionColonne(numero); }

int32_t TChoixColonnesQx::LargeurColonne(int32_t numero) const { return FChoix.Liste->LargeurColonne(numero); }

int32_t TChoixColonnesQx::NombreTris() const { return FChoix.Liste->NombreTris(); }

void TChoixColonnesQx::LibelleTri(int32_t cle, const std::string& texte)
{
    FChoix.Liste->AffecterLibelleTri(cle, QString::fromStdString(texte));
}

std::string TChoixColonnesQx::ColonneDeTri(int32_t cle) const { return std::string(FChoix.Liste->ColonneDeTri(cle)); }

void TChoixColonnesQx::AffecterColonneDeTri(int32_t cle, const std::string& nom) { FChoix.Liste->AffecterColonneDeTri(cle, nom); }

TRoutineDessinColonne TitreStandardColonne(uint8_t groupeTravail, uint8_t genre)
{
    return [groupeTravail, genre](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        TDefinitionColonne* t = TableColonnes();
        // Only the top row carries the title, even when the chooser has several title rows.
        if (p == nullptr || t == nullptr || ligne != 0)
            return;
        std::string court, long_;
        {
            // The search moves the table's current record, so both titles are copied out inside
            // this block and the drawing works on the copies.
            XiPositionGuard garde(t);
            // The list passes drawn columns from 0 while visible columns are named from 1. The
            // lookup goes by name because the user may have rearranged the columns.
            if (!ChercherDefinitionColonne(groupeTravail, genre, std::string(l->NomColonneVisible(colonne + 1))))
                return;
            court = TitreCourtColonne(*t);
            long_ = TitreLongColonne(*t);
        }
        p->save();
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        // Measured with the bold font that draws the text; the normal one would make the long
        // title seem narrower than it is. In a cell 100 wide, a long title of 96 pixels is kept
        // and one of 97 gives way to the short title.
        const QFontMetrics m(f);
        const QString texte = QString::fromStdString(
            m.horizontalAdvance(QString::fromStdString(long_)) <= rect.width() - 4 ? long_ : court);
        p->drawText(rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, texte);
        p->restore();
    };
}
