/*
 * Keeps named columns with their drawing and entry routines on top of a grid that knows columns
 * only by index. A column has a number, which is its 1-based place in FDefinitions, and two chain
 * nodes: one in FArrangement, which keeps its place even while it is hidden, and one in
 * FAffichees, linked only while it is shown. Methods that change the shown set, its order or a
 * stored width edit these structures first, then call ReconstruireColonnes() to copy the result to
 * the grid. News from the grid travels the other way through LargeursColonnesChangees() and
 * ColonneDeplacee(). Chain positions start at 1 and grid columns at 0, hence the conversions by
 * one throughout.
 */
#include "controls/lists/VokStringList.h"

#include "controls/base/Application.h"
#include "framework/containers/Chaines.h"
#include "framework/base/Association.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QMessageBox>

#include <algorithm>

namespace {

// Counted in characters, not bytes, since Couper() applies it.
constexpr size_t LongueurConseil = 255;

// At most `n` characters of a UTF-8 text, never cutting one in two.
std::string Couper(const std::string& texte, size_t n)
{
    size_t caracteres = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character; any other byte starts one. Cutting
        // "été" to 2 characters stops at the third starting byte, index 3, and keeps the 3 bytes
        // of "ét".
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) {
            if (caracteres == n)
                return texte.substr(0, i);
            ++caracteres;
        }
    }
    return texte;
}

std::string SansBlancs(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(" \t\r\n");
    // An empty or all-blank text has no first character to keep; without this exit the subtraction
    // below would work on npos.
    if (debut == std::string::npos)
        return {};
    const auto fin = texte.find_last_not_of(" \t\r\n");
    return texte.substr(debut, fin - debut + 1);
}

// The plain modal box of the class library: a text and a button.
void MessageSimple(const std::string& texte)
{
    QMessageBox boite(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), QString::fromStdString(texte),
                      QMessageBox::Ok);
    // exec() returns only once the box is closed, so the attachment has to come before it.
    RattacherAFenetreActive(&boite);
    boite.exec();
}

std::string CleFusion(int32_t ligne, const TypeNomColonne& nom)
{
    // The row comes first because its digits cannot contain "##": row 3 and column "Prix" give
    // "3##Prix", and no other pair of row and name can give the same key.
    return std::to_string(ligne) + "##" + nom;
}

TDefinitionColonneVok* DefinitionDe(const Maillon* m)
{
    // AjouterColonne() stores the definition in Pointeur. Passing null through lets callers hand
    // over the result of a position lookup and test only the definition.
    return m != nullptr ? static_cast<TDefinitionColonneVok*>(m->Pointeur) : nullptr;
}

} // namespace

TVokStringList::TVokStringList(QWidget* parent) : TVokDrawList(parent)
{
    FArrangement = CreerChaine();
    FAffichees = CreerChaine();
}

TVokStringList::~TVokStringList()
{
    // The nodes go before the chains that link them. The definitions are freed after this body,
    // when FDefinitions is destroyed.
    for (auto& d : FDefinitions) {
        DetruireMaillon(d->NoeudArrangement, FArrangement);
        DetruireMaillon(d->NoeudAffiche, FAffichees);
    }
    LibererChaine(FArrangement);
    LibererChaine(FAffichees);
}

TDefinitionColonneVok* TVokStringList::Definition(int32_t numero) const
{
    // The -1 that IndiceColonne() gives for an unknown name also ends here as null, so methods
    // taking a name can pass it on without a test of their own.
    if (numero < 1 || numero > NombreColonnes())
        return nullptr;
    return FDefinitions[static_cast<size_t>(numero - 1)].get();
}

TDefinitionColonneVok* TVokStringList::DefinitionAfficheeEn(int32_t position) const
{
    return DefinitionDe(MaillonEn(position, FAffichees));
}

const TDefinitionColonneVok* TVokStringList::DefinitionAffichee(int32_t colonneGrille) const
{
    return DefinitionAfficheeEn(colonneGrille + 1);
}

// --- Adding and removing -------------------------------------------------------------------------

int32_t TVokStringList::AjouterColonne(const TypeNomColonne& nom, int32_t largeur, TRoutineDessinColonne routineTitre,
                                       TRoutineDessinColonne routineCreation, TRoutineDessinColonne routineCellule,
                                       TRoutineSaisieColonne routineSaisie, const std::string& conseil)
{
    // The duplicate test uses the cut name, which is also the one stored, so two names that differ
    // only beyond the limit count as the same. Both messages are warnings: the column is added in
    // either case.
    const TypeNomColonne nomCoupe = Couper(nom, LongueurNomColonne);
    // Lookups by name find the lowest number: a second column of the same name is reached by number only.
    if (nomCoupe.empty())
        MessageSimple("ATTENTION : impossible de gérer une colonne nommée '' ");
    else if (IndiceColonne(nomCoupe) != -1)
        MessageSimple("ATTENTION : la colonne nommée '" + nomCoupe + "' existe déjà ");

    auto d = std::make_unique<TDefinitionColonneVok>();
    // The number must stay equal to the index in FDefinitions plus one, because Definition() finds
    // a column by that index alone.
    d->Numero = NombreColonnes() + 1;
    d->Largeur = largeur;
    d->Nom = nomCoupe;
    d->RoutineTitre = std::move(routineTitre);
    d->RoutineCreation = std::move(routineCreation);
    d->RoutineCellule = std::move(routineCellule);
    d->RoutineSaisie = std::move(routineSaisie);
    d->Conseil = Couper(conseil, LongueurConseil);
    // Both nodes live as long as the definition. Hiding a column only unlinks its second node,
    // which is linked again when the column is shown.
    d->NoeudArrangement = CreerMaillon();
    d->NoeudArrangement->Pointeur = d.get();
    d->NoeudAffiche = CreerMaillon();
    d->NoeudAffiche->Pointeur = d.get();
    InsererMaillon(d->NoeudArrangement, NombreMaillons(FArrangement) + 1, FArrangement);
    InsererMaillon(d->NoeudAffiche, NombreMaillons(FAffichees) + 1, FAffichees);
    // Read now because d is null once it has been moved into the vector.
    const int32_t numero = d->Numero;
    FDefinitions.push_back(std::move(d));
    FOrdreSaisie.push_back(numero);
    ReconstruireColonnes();
    RemettreColonnesFixesDroite();
    return numero;
}

bool TVokStringList::SupprimerColonne(int32_t numero)
{
    TDefinitionColonneVok* d = Definition(numero);
    if (d == nullptr)
        return false;
    // Its own setting, not the parent's: read while a parent has updates off, it would keep them off for good.
    const bool actif = !testAttribute(Qt::WA_ForceUpdatesDisabled);
    // ReconstruireColonnes() saves and restores this same setting. Called from here it finds
    // updates off and leaves them off, so they come back only at the end of the removal.
    setUpdatesEnabled(false);
    // Index numero holds the column after the removed one. Removing number 2 of 4 visits indexes 2
    // and 3, whose columns 3 and 4 become 2 and 3.
    for (int32_t i = numero; i < NombreColonnes(); ++i)
        --FDefinitions[static_cast<size_t>(i)]->Numero;
    // The nodes are reached through d, which the erase below frees, so they must be destroyed
    // first.
    DetruireMaillon(d->NoeudArrangement, FArrangement);
    DetruireMaillon(d->NoeudAffiche, FAffichees);
    FDefinitions.erase(FDefinitions.begin() + (numero - 1));
    // The entry order follows its columns: the number goes, the later ones are renumbered with them.
    FOrdreSaisie.erase(std::remove(FOrdreSaisie.begin(), FOrdreSaisie.end(), numero), FOrdreSaisie.end());
    // With an entry order of 3, 1, 2, 4, removing column 2 leaves 3, 1, 4, which this loop turns
    // into 2, 1, 3.
    for (int32_t& n : FOrdreSaisie)
        if (n > numero)
            --n;
    ReconstruireColonnes();
    setUpdatesEnabled(actif);
    return true;
}

void TVokStringList::SupprimerColonnes()
{
    // Clearing the vector frees the definitions but not their nodes, which have to be destroyed
    // while the definitions can still be read.
    for (auto& d : FDefinitions) {
        DetruireMaillon(d->NoeudArrangement, FArrangement);
        DetruireMaillon(d->NoeudAffiche, FAffichees);
    }
    FDefinitions.clear();
    FOrdreSaisie.clear();
    ReconstruireColonnes();
}

void TVokStringList::ReconstruireColonnes()
{
    // Its own setting, not the parent's: read while a parent has updates off, it would keep them off for good.
    const bool actif = !testAttribute(Qt::WA_ForceUpdatesDisabled);
    setUpdatesEnabled(false);
    // While this is set, LargeursColonnesChangees() does not copy grid widths back. Otherwise a
    // notification arriving halfway would overwrite stored widths with those of columns not yet
    // set.
    FReconstruction = true;
    try {
        SetColCount(NombreMaillons(FAffichees));
        int32_t i = 0;
        for (Maillon* m = FAffichees->Premier; m != nullptr; m = m->Suivant, ++i)
            AffecterLargeurColonneGrille(i, DefinitionDe(m)->Largeur);
    } catch (...) {
        // If the flag stayed set after an exception, later width changes in the grid would no
        // longer reach the definitions.
        FReconstruction = false;
        setUpdatesEnabled(actif);
        throw;
    }
    FReconstruction = false;
    setUpdatesEnabled(actif);
}

void TVokStringList::LargeursColonnesChangees()
{
    // Copies widths changed in the grid back to the definitions, so that the next rebuild does not
    // undo them. The base class is told in either case, even during a rebuild.
    if (!FReconstruction) {
        int32_t i = 0;
        for (Maillon* m = FAffichees->Premier; m != nullptr && i < ColCount(); m = m->Suivant, ++i) {
            TDefinitionColonneVok* d = DefinitionDe(m);
            const int32_t largeur = LargeurColonneGrille(i);
            if (d->Largeur != largeur) {
                // Stored before the callback runs, so a handler that asks LargeurColonne() for the
                // number it receives gets the new width.
                d->Largeur = largeur;
                if (SurTailleColonneChangee)
                    SurTailleColonneChangee(this, d->Numero);
            }
        }
    }
    TVokDrawList::LargeursColonnesChangees();
}

// --- Lookups -------------------------------------------------------------------------------------

int32_t TVokStringList::IndiceColonne(const TypeNomColonne& nom) const
{
    for (const auto& d : FDefinitions)
        if (d->Nom == nom)
            return d->Numero;
    // -1 can never be a column number, as these start at 1.
    return -1;
}

TypeNomColonne TVokStringList::NomColonne(int32_t numero) const
{
    const TDefinitionColonneVok* d = Definition(numero);
    return d != nullptr ? d->Nom : TypeNomColonne();
}

int32_t TVokStringList::ColonneVisible(int32_t position) const
{
    const TDefinitionColonneVok* d = DefinitionAfficheeEn(position);
    return d != nullptr ? d->Numero : -1;
}

TypeNomColonne TVokStringList::NomColonneVisible(int32_t position) const
{
    const TDefinitionColonneVok* d = DefinitionAfficheeEn(position);
    return d != nullptr ? d->Nom : TypeNomColonne();
}

int32_t TVokStringList::ColonneArrangee(int32_t position) const
{
    const TDefinitionColonneVok* d = DefinitionDe(MaillonEn(position, FArrangement));
    return d != nullptr ? d->Numero : -1;
}

int32_t TVokStringList::PositionColonne(int32_t numero) const
{
    const TDefinitionColonneVok* d = Definition(numero);
    // An unknown number gives 0 here, whereas PositionArrangementNom() gives -1 for an unknown
    // name; a caller testing for failure has to know which one it called.
    return d != nullptr ? PositionMaillon(d->NoeudArrangement, FArrangement) : 0;
}

int32_t TVokStringList::PositionArrangementNom(const TypeNomColonne& nom) const
{
    const int32_t numero = IndiceColonne(nom);
    return numero < 0 ? -1 : PositionColonne(numero);
}

int32_t TVokStringList::PositionVisible(int32_t numero) const
{
    // Callers take any result of 0 or less as "not shown".
    const TDefinitionColonneVok* d = Definition(numero);
    return d != nullptr ? PositionMaillon(d->NoeudAffiche, FAffichees) : 0;
}

// --- Arrangement and shown order -----------------------------------------------------------------

void TVokStringList::DeplacerColonne(int32_t numero, int32_t position)
{
    TDefinitionColonneVok* d = Definition(numero);
    if (d == nullptr || position <= 0)
        return;
    const int32_t ancienne = PositionMaillon(d->NoeudArrangement, FArrangement);
    if (position == ancienne)
        return;
    // Taken out first, so that position is the place the column will have in the finished order,
    // whichever way it moves.
    RetirerMaillon(d->NoeudArrangement, FArrangement);
    InsererMaillon(d->NoeudArrangement, position, FArrangement);
    // Read back from the chain instead of being assumed equal to the request, since the search
    // below starts from the actual place.
    const int32_t nouvelle = PositionMaillon(d->NoeudArrangement, FArrangement);
    if (ChaineContient(d->NoeudAffiche, FAffichees)) {
        // The nearest shown column it passed over decides its new shown place.
        const bool versLaFin = nouvelle > ancienne;
        const int32_t pas = versLaFin ? -1 : 1;
        TDefinitionColonneVok* repere = nullptr;
        // Walks from the new place back towards the old one. With A B C D arranged and B hidden,
        // moving A to 3 gives B C A D; the walk starts at C, which is shown, and takes it as the
        // mark.
        for (int32_t p = nouvelle + pas; versLaFin ? p >= ancienne : p <= ancienne; p += pas) {
            TDefinitionColonneVok* autre = DefinitionDe(MaillonEn(p, FArrangement));
            if (autre != nullptr && ChaineContient(autre->NoeudAffiche, FAffichees)) {
                repere = autre;
                break;
            }
        }
        // Without a mark the column passed over hidden columns only, and the shown order stays as
        // it is.
        if (repere != nullptr) {
            RetirerMaillon(d->NoeudAffiche, FAffichees);
            // Measured after the removal. In the example C is then first in C D, so A goes in at
            // 2, giving C A D; measured before, C would be second and A would land after D.
            const int32_t place = PositionMaillon(repere->NoeudAffiche, FAffichees);
            InsererMaillon(d->NoeudAffiche, versLaFin ? place + 1 : place, FAffichees);
        }
    }
    ReconstruireColonnes();
}

void TVokStringList::DeplacerColonneNommee(const TypeNomColonne& nom, int32_t position)
{
    const int32_t numero = IndiceColonne(nom);
    if (numero > 0)
        DeplacerColonne(numero, position);
}

void TVokStringList::ColonneDeplacee(int32_t depuis, int32_t vers)
{
    // Follows a move made by grid index: first the shown chain, then the arrangement, where the
    // column goes right after the shown column that now precedes it. With A H B C arranged and H
    // hidden, moving grid column 2 to 1 shows A C B and arranges A C H B.
    Maillon* noeud = MaillonEn(depuis + 1, FAffichees);
    if (noeud != nullptr) {
        RetirerMaillon(noeud, FAffichees);
        InsererMaillon(noeud, vers + 1, FAffichees);
        TDefinitionColonneVok* d = DefinitionDe(noeud);
        RetirerMaillon(d->NoeudArrangement, FArrangement);
        // Position vers, counted from 1, is the column just before the one now at grid index vers.
        // At index 0 nothing precedes it, so it becomes first in the arrangement too.
        const TDefinitionColonneVok* precedente = vers > 0 ? DefinitionAfficheeEn(vers) : nullptr;
        const int32_t place = precedente != nullptr ? PositionMaillon(precedente->NoeudArrangement, FArrangement) + 1 : 1;
        InsererMaillon(d->NoeudArrangement, place, FArrangement);
    }
    TVokDrawList::ColonneDeplacee(depuis, vers);
}

bool TVokStringList::ColonneEstAffichee(int32_t numero) const
{
    const TDefinitionColonneVok* d = Definition(numero);
    return d != nullptr && ChaineContient(d->NoeudAffiche, FAffichees);
}

bool TVokStringList::ColonneNommeeEstAffichee(const TypeNomColonne& nom) const
{
    return ColonneEstAffichee(IndiceColonne(nom));
}

void TVokStringList::AfficherColonne(int32_t numero, bool afficher)
{
    TDefinitionColonneVok* d = Definition(numero);
    if (d == nullptr)
        return;
    const bool affichee = ChaineContient(d->NoeudAffiche, FAffichees);
    if (afficher) {
        // A column that is not authorised cannot be shown, and one already shown must not have its
        // node linked a second time.
        if (affichee || !d->Autorisee)
            return;
        // After the nearest shown column before it in the arrangement; first when there is none.
        int32_t place = 1;
        // With A B C D arranged and only A and D shown, showing C skips B, finds A at shown place
        // 1 and inserts at 2, giving A C D.
        for (int32_t p = PositionMaillon(d->NoeudArrangement, FArrangement) - 1; p >= 1; --p) {
            const TDefinitionColonneVok* avant = DefinitionDe(MaillonEn(p, FArrangement));
            if (avant != nullptr && ChaineContient(avant->NoeudAffiche, FAffichees)) {
                place = PositionMaillon(avant->NoeudAffiche, FAffichees) + 1;
                break;
            }
        }
        InsererMaillon(d->NoeudAffiche, place, FAffichees);
    } else {
        if (!affichee)
            return;
        // The node is unlinked, not destroyed, and the arrangement is untouched, which is how the
        // column finds its place again when shown.
        RetirerMaillon(d->NoeudAffiche, FAffichees);
    }
    ReconstruireColonnes();
}

void TVokStringList::AfficherColonneNommee(const TypeNomColonne& nom, bool afficher)
{
    AfficherColonne(IndiceColonne(nom), afficher);
}

bool TVokStringList::ColonneAutorisee(int32_t numero) const
{
    const TDefinitionColonneVok* d = Definition(numero);
    return d != nullptr && d->Autorisee;
}

bool TVokStringList::ColonneNommeeAutorisee(const TypeNomColonne& nom) const
{
    return ColonneAutorisee(IndiceColonne(nom));
}

void TVokStringList::AutoriserColonne(int32_t numero, bool autoriser)
{
    TDefinitionColonneVok* d = Definition(numero);
    if (d == nullptr)
        return;
    d->Autorisee = autoriser;
    // Withdrawing the authorisation hides the column at once; granting it only makes showing
    // possible, so AfficherColonne() still has to be called.
    if (!autoriser)
        AfficherColonne(numero, false);
}

void TVokStringList::AutoriserColonneNommee(const TypeNomColonne& nom, bool autoriser)
{
    AutoriserColonne(IndiceColonne(nom), autoriser);
}

bool TVokStringList::ColonneModifiable(int32_t numero) const
{
    const TDefinitionColonneVok* d = Definition(numero);
    return d != nullptr && d->Modifiable;
}

void TVokStringList::AutoriserModificationColonne(int32_t numero, bool autoriser)
{
    TDefinitionColonneVok* d = Definition(numero);
    // A column without an entry routine stays unmodifiable whatever is asked.
    if (d != nullptr)
        d->Modifiable = autoriser && static_cast<bool>(d->RoutineSaisie);
}

void TVokStringList::AutoriserModificationColonneNommee(const TypeNomColonne& nom, bool autoriser)
{
    AutoriserModificationColonne(IndiceColonne(nom), autoriser);
}

void TVokStringList::AffecterOrdreSaisie(int32_t numero, int32_t position)
{
    // The empty case must be refused here: the subtraction below would wrap around on a size of 0.
    if (position < 1 || FOrdreSaisie.empty())
        throw EInvalidListOperation(TextesListe::IndiceHorsLimites);
    // A position past the end means the last one: position 10 among 4 entries writes index 3. The
    // entry is overwritten and the others do not shift, so a full reordering takes one call per
    // position.
    const auto place = std::min(static_cast<size_t>(position), FOrdreSaisie.size()) - 1;
    FOrdreSaisie[place] = numero;
}

// --- Widths --------------------------------------------------------------------------------------

int32_t TVokStringList::LargeurColonne(int32_t numero) const
{
    if (const TDefinitionColonneVok* d = Definition(numero))
        return d->Largeur;
    // Numbers beyond the defined columns address the grid directly: with 3 definitions, number 5
    // is grid column 4. Zero and negative numbers give 0.
    return numero > NombreColonnes() ? LargeurColonneGrille(numero - 1) : 0;
}

void TVokStringList::AffecterLargeurColonne(int32_t numero, int32_t largeur)
{
    if (TDefinitionColonneVok* d = Definition(numero)) {
        if (d->Largeur != largeur) {
            d->Largeur = largeur;
            // For a hidden column the new width is merely stored; it reaches the grid when the
            // column is shown.
            ReconstruireColonnes();
        }
    } else if (numero > NombreColonnes() && numero - 1 < ColCount()) {
        AffecterLargeurColonneGrille(numero - 1, largeur);
    }
}

int32_t TVokStringList::LargeurColonneNommee(const TypeNomColonne& nom) const
{
    const int32_t numero = IndiceColonne(nom);
    // An unknown name gets the width of the first grid column, not 0.
    return numero > 0 ? LargeurColonne(numero) : LargeurColonneGrille(0);
}

void TVokStringList::AffecterLargeurColonneNommee(const TypeNomColonne& nom, int32_t largeur)
{
    const int32_t numero = IndiceColonne(nom);
    if (numero > 0)
        AffecterLargeurColonne(numero, largeur);
}

// --- Hints ---------------------------------------------------------------------------------------

bool TVokStringList::ColonneAConseil(int32_t position) const
{
    const TDefinitionColonneVok* d = DefinitionAfficheeEn(position);
    // A hint passed to AjouterColonne() is stored untrimmed, so one made of blanks has to be
    // recognised here as no hint.
    return d != nullptr && !SansBlancs(d->Conseil).empty();
}

std::string TVokStringList::ConseilColonne(int32_t position) const
{
    const TDefinitionColonneVok* d = DefinitionAfficheeEn(position);
    return d != nullptr ? d->Conseil : std::string();
}

std::string TVokStringList::ConseilColonneNommee(const TypeNomColonne& nom) const
{
    // Goes by number instead of shown position, so the hint of a hidden column can be read too.
    const TDefinitionColonneVok* d = Definition(IndiceColonne(nom));
    return d != nullptr ? d->Conseil : std::string();
}

std::string TVokStringList::ConseilColonneGrille(int32_t colonne) const
{
    return ColonneAConseil(colonne + 1) ? ConseilColonne(colonne + 1) : std::string();
}

void TVokStringList::AffecterConseilColonne(int32_t position, const std::string& texte)
{
    // Trimmed before being cut, so that leading blanks do not use up part of the allowed length.
    if (TDefinitionColonneVok* d = DefinitionAfficheeEn(position))
        d->Conseil = Couper(SansBlancs(texte), LongueurConseil);
}

// --- Positions on screen -------------------------------------------------------------------------

TypeNomColonne TVokStringList::NomColonneAuPoint(int32_t x) const
{
    if (x < 0 || NombreMaillons(FAffichees) == 0)
        return {};
    const bool simple = BorderStyle() == TBorderStyle::bsSingle;
    if (simple && x < 2)
        return NomColonneVisible(1);
    const int32_t ligne = CalculerInfosDessin().Horz.LargeurLigne;
    int32_t somme = simple ? 2 : 0;
    // somme is the right edge of column i, its grid line included. With a single border, widths 50
    // and 30 and a line of 1, the edges are 53 and 84: x = 60 falls in the second column and x =
    // 53 still in the first.
    for (int32_t i = 0; i < ColCount(); ++i) {
        somme += LargeurColonneGrille(i) + ligne;
        if (somme >= x)
            return NomColonneVisible(i + 1);
    }
    // A point right of all columns counts as being in the last one.
    return NomColonneVisible(ColCount());
}

int32_t TVokStringList::PositionXColonne(const TypeNomColonne& nom) const
{
    const int32_t position = PositionVisible(IndiceColonne(nom));
    if (position <= 0)
        return -1;
    const int32_t ligne = CalculerInfosDessin().Horz.LargeurLigne;
    // With a single border, widths 50 and 30 and a line of 1, the third column starts at 3 + 51 +
    // 31 = 85.
    int32_t x = BorderStyle() == TBorderStyle::bsSingle ? 3 : 1;
    for (int32_t i = 0; i < position - 1; ++i)
        x += LargeurColonneGrille(i) + ligne;
    return x;
}

// --- Drawing -------------------------------------------------------------------------------------

void TVokStringList::DrawCell(int32_t colonne, int32_t ligne, QRect rect, TListVokDrawState etat)
{
    TDefinitionColonneVok* d = colonne < NombreColonnes() ? DefinitionAfficheeEn(colonne + 1) : nullptr;
    if (d != nullptr) {
        // Tested before the title case because the creation row can itself be a fixed row and
        // would otherwise go to the title routine.
        if (EstLigneCreation(ligne)) {
            const QImage& gauche = MarqueurGauche();
            const QImage& droit = MarqueurDroit();
            const bool indicateurs = CreateBitmap() == TCreateBitmap::cbIndicators && !droit.isNull();
            // The creation routine gets a reduced rectangle that leaves room for the markers,
            // while the markers are placed from the full one. A left marker 10 wide covers offsets
            // 1 to 10 and the zone starts at 12.
            QRect zone = rect;
            if (colonne == 0 && !gauche.isNull())
                zone.setLeft(zone.left() + gauche.width() + 2);
            if (indicateurs && colonne == ColCount() - 1)
                zone.setRight(zone.right() - droit.width() - 2);
            if (d->RoutineCreation)
                d->RoutineCreation(this, colonne, ligne, zone, etat);
            // The markers come after the routine, so a background it paints does not cover them.
            if (QPainter* p = Canvas()) {
                if (colonne == 0 && !gauche.isNull())
                    p->drawImage(rect.left() + 1, rect.top() + (rect.height() - gauche.height()) / 2, gauche);
                if (indicateurs && colonne == ColCount() - RightFixedCols() - 1)
                    p->drawImage(rect.left() + rect.width() - droit.width() - 1,
                                 rect.top() + (rect.height() - droit.height()) / 2, droit);
            }
        } else if (ligne < FixedRows()) {
            if (d->RoutineTitre)
                d->RoutineTitre(this, colonne, ligne, rect, etat);
        } else if (d->RoutineCellule) {
            d->RoutineCellule(this, colonne, ligne, rect, etat);
        }
    }
    // The base class runs last and for each cell, with or without a definition, and receives the
    // full rectangle.
    TVokDrawList::DrawCell(colonne, ligne, rect, etat);
}

// --- Merged titles -------------------------------------------------------------------------------

void TVokStringList::AffecterFusion(const TypeNomColonne& nom, int32_t ligne, uint32_t valeur)
{
    // Created by the first merge. Until then ValeurFusion() answers 0, the value that stands for
    // "not merged".
    if (!FFusions)
        FFusions = std::make_unique<TAssociationStringCardinal>(0, false);
    FFusions->Affecter(CleFusion(ligne, nom), valeur);
}

uint32_t TVokStringList::ValeurFusion(const TypeNomColonne& nom, int32_t ligne) const
{
    return FFusions ? FFusions->Valeur(CleFusion(ligne, nom)) : 0;
}

// Widens rect in place. Neighbouring shown columns with the same non-zero value in this row form
// one title; a column with no merge in any title row instead gets one title over the full height
// of the title rows. If it is merged in another row only, rect stays unchanged and the result is
// 0.
uint32_t TVokStringList::RectangleFusionne(const TypeNomColonne& nom, int32_t position, int32_t ligne,
                                           QRect& rect) const
{
    const TInfosDessinListe infos = CalculerInfosDessin();
    const uint32_t valeur = ValeurFusion(nom, ligne);
    if (valeur != 0) {
        // Each step adds a neighbour's width and its line. If positions 2 to 4 share a value and
        // are 40 wide with a line of 1, a call for position 3 moves the left edge by -41 and the
        // right edge by +41.
        for (int32_t p = position - 1; p >= 1 && ValeurFusion(NomColonneVisible(p), ligne) == valeur; --p)
            rect.setLeft(rect.left() - (LargeurColonneGrille(p - 1) + infos.Horz.LargeurLigne));
        for (int32_t p = position + 1; p <= ColCount() && ValeurFusion(NomColonneVisible(p), ligne) == valeur; ++p)
            rect.setRight(rect.right() + LargeurColonneGrille(p - 1) + infos.Horz.LargeurLigne);
        return valeur;
    }
    // The title rows: the fixed rows but the creation row.
    const int32_t derniere = FixedRows() - 1 - (EstLigneCreation(FixedRows() - 1) ? 1 : 0);
    for (int32_t r = 0; r <= derniere; ++r)
        if (ValeurFusion(nom, r) != 0)
            return 0;
    // Title rows are taken to have the default height. With a step of 21 and rows 0 and 1, a call
    // for row 1 raises the top by 21 and leaves the bottom alone.
    const int32_t pas = DefaultRowHeight() + infos.Vert.LargeurLigne;
    rect.setTop(rect.top() - ligne * pas);
    rect.setBottom(rect.bottom() + (derniere - ligne) * pas);
    return 0;
}

QRect TVokStringList::ZoneTitre(int32_t colonne, int32_t ligne, const QRect& cellule) const
{
    QRect zone = cellule;
    // As long as no merge has been set, titles keep their own cell: the stretching over all title
    // rows also starts only once FFusions exists.
    if (FFusions && ligne >= 0 && ligne < FixedRows() && !EstLigneCreation(ligne) && colonne >= 0 &&
        colonne < ColCount())
        RectangleFusionne(NomColonneVisible(colonne + 1), colonne + 1, ligne, zone);
    return zone;
}

bool EstCelluleEditee(const TVokCustomList* liste, int32_t colonne, int32_t ligne)
{
    return liste != nullptr && liste->CelluleEditee() == TListCoord{colonne, ligne};
}

// --- What the editing loops ask ------------------------------------------------------------------

int32_t TVokStringList::ColonneEnSaisie(int32_t position) const
{
    if (position < 1 || position > static_cast<int32_t>(FOrdreSaisie.size()))
        return -1;
    return FOrdreSaisie[static_cast<size_t>(position - 1)];
}

int32_t TVokStringList::ColonneGrilleDe(int32_t numero) const
{
    const int32_t position = PositionVisible(numero);
    // Hidden and unknown columns both give -1, since 0 is a valid grid column.
    return position > 0 ? position - 1 : -1;
}

bool TVokStringList::CelluleEditable(int32_t colonneGrille) const
{
    const TDefinitionColonneVok* d = DefinitionAffichee(colonneGrille);
    return d != nullptr && d->RoutineSaisie && d->Modifiable;
}

void TVokStringList::AppelerRoutineSaisie(int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                                          bool& continuer)
{
    // When there is no routine to call, finale and continuer keep the values the caller gave them,
    // so they must be set before the call.
    const TDefinitionColonneVok* d = DefinitionAffichee(colonneGrille);
    if (d == nullptr || !d->RoutineSaisie)
        return;
    // A copy: the routine may change the columns.
    const TRoutineSaisieColonne routine = d->RoutineSaisie;
    routine(this, colonneGrille, ligne, finale, continuer);
}
