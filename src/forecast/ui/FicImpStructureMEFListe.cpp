/*
 * Prints the shared MEF list through the generic list form, a line per row. PreparerLignes sorts
 * the shared rows, keeps a copy in FLignes and puts the list back; LireLigne then points FCourante
 * into that copy, and the column routines read FCourante when they draw. FLignes must therefore
 * stay untouched while lines are drawn.
 */
#include "forecast/ui/FicImpStructureMEFListe.h"

#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "printing/lists/VclQrBande.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/GestionnaireColonnes.h"

#include <algorithm>

namespace fic_imp_structure_mef_liste {

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::MEF;
    p.CleTitreFenetre = "FicImpStructureMEFListeTitreFenetre";
    p.CleTitrePage = "FicImpStructureMEFListeListe";
    // The MEF do not change with the period, and the list prints whole.
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.AvecRessources = false;
    // The list form's own size: at 575 x 540 the column chooser's foot was cut.
    return p;
}

// Null for an unknown name and also for a column without a text function, so callers may use Texte
// untested.
const TColonneMEF* Colonne(const std::string& nom)
{
    for (const TColonneMEF& c : ColonnesMEF())
        if (c.Nom == nom && c.Texte != nullptr)
            return &c;
    return nullptr;
}

} // namespace fic_imp_structure_mef_liste
namespace fimefl = fic_imp_structure_mef_liste;

TFicheImpStructureMEFListe::TFicheImpStructureMEFListe(QWidget* owner) : TFicheImpListe(fimefl::Parametres(), owner)
{
    if (!ContenuListeMEFExiste() || ContenuListeMEF().empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpStructureMEFListe::~TFicheImpStructureMEFListe() = default;

std::string TFicheImpStructureMEFListe::TexteColonne(const TLigneContenuMEF& ligne, const std::string& nom)
{
    // Answered ahead of the column table, so the plain number is printed whatever text the table
    // gives this column.
    if (nom == "ColEffectifMEFParClasse")
        return std::to_string(ligne.EffectifParClasse);
    const TColonneMEF* c = fimefl::Colonne(nom);
    return c != nullptr ? c->Texte(ligne) : std::string();
}

uint32_t TFicheImpStructureMEFListe::PreparerLignes()
{
    FLignes.clear();
    // The pointer aims into FLignes and would dangle once that vector is cleared.
    FCourante = nullptr;
    if (!ContenuListeMEFExiste())
        return 0;
    // The rows in the print's sort; the list's own rows, keys and order back whatever happens.
    struct TRetour {
        // Copied before the sort; the destructor moves it back on return or exception.
        std::vector<TLigneContenuMEF> Lignes = ContenuListeMEF();
        ~TRetour() { ContenuListeMEF() = std::move(Lignes); }
    } retour;
    // A stored sort column of 0 becomes 1.
    CalculerCleTriMEF(std::max<uint8_t>(1, EtatTriListes().TriMEFImpression));
    FLignes = ContenuListeMEF();
    return uint32_t(FLignes.size());
}

void TFicheImpStructureMEFListe::LireLigne(uint32_t numero)
{
    // Line numbers start at 1: number 1 reads FLignes[0], while 0 or a number past the end gives
    // null and empty cells.
    FCourante = numero >= 1 && numero <= FLignes.size() ? &FLignes[numero - 1] : nullptr;
}

TDessinColonne TFicheImpStructureMEFListe::RoutineColonne(const std::string& nom)
{
    const TColonneMEF* c = fimefl::Colonne(nom);
    if (c == nullptr)
        return nullptr;
    const uint16_t alignement = c->Alignement == 2 ? FormatTexteBande::Droite : FormatTexteBande::Gauche;
    return ColonneTexte(
        nom, [this, nom] { return FCourante != nullptr ? TexteColonne(*FCourante, nom) : std::string(); }, alignement);
}

void InscrireFicheImpStructureMEFListe()
{
    InscrireFabriqueImpression("TFicheImpStructureMEFListe", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpStructureMEFListe>();
    });
}
