/*
 * Builds and draws the printed subject list. PreparerLignes first puts the subjects in print
 * order, then gathers subject numbers from the whole table, the extraction or the selection, and
 * only then copies their texts and colour into FLignes. Cellule and the drawing routines work from
 * those copies. The colour column stands apart: it has no text, is offered only for colour
 * printing, and is painted by DessinerCouleur. LibererLignes undoes the print sort when FTriee
 * says that one took place.
 */
#include "printing/lists/ui/FicImpStructureMatiereListe.h"

#include "controls/lists/WinAffichage.h"
#include "controls/base/ImagesApplication.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinMatiere.h"
#include "lists/WinTri.h"
#include "model/records/WinMatiere.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <vector>

namespace fic_imp_structure_matiere_liste {

using L = TLigneImpMatiere;
namespace F = FormatTexteBande;
constexpr uint8_t GenreAffichageMatieres = 1;
// The subjects in the order of their sort keys, the placeholder first.
constexpr int32_t IndexMatieresParTri = 6;

using TColonneTexte = TColonneTexteImp<L>;
#define VOK_CHAMP(champ) [](const L& l) { return Lire(l.champ); }
// The text columns only. ColMatiereCouleur is missing because its cell is a fill and not a text,
// so Cellule returns false for it.
const TColonneTexte ColonnesTexte[] = {
    {"ColMatiereCode", VOK_CHAMP(Code), F::Gauche},
    {"ColMatiereLibelle", VOK_CHAMP(Libelle), F::Gauche},
    {"ColMatiereDiscipline", VOK_CHAMP(Discipline), F::Gauche},
    {"ColMatiereEffectifParGroupe", VOK_CHAMP(Effectif), F::Droite},
    {"ColMatiereFamille", VOK_CHAMP(Famille), F::Gauche},
};
#undef VOK_CHAMP

const TColonneTexte* ColonneTexte(const std::string& nom) { return ChercherColonneTexte(ColonnesTexte, nom); }

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Matieres;
    p.CleTitreFenetre = "FicImpStructureMatiereListeTitreFenetre";
    p.CleTitrePage = "FicImpStructureMatiereListeListe";
    // Subjects do not change with the period.
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.Largeur = 596;
    p.Hauteur = 609;
    return p;
}

// The model is asked by subject number, so the subject table need not be moved to the record
// first. The colour is kept as a number and becomes a TColor only when the cell is painted.
void RemplirLigne(uint32_t matiere, L& l)
{
    const TModeleLignesMatieres& m = ModeleLignesMatieres();
    l.Couleur = m.Couleur(matiere);
    Ecrire(l.Code, m.Texte(matiere, ColonneMatiere::Code));
    Ecrire(l.Libelle, m.Texte(matiere, ColonneMatiere::Libelle));
    Ecrire(l.Discipline, m.Texte(matiere, ColonneMatiere::Discipline));
    Ecrire(l.Effectif, m.Texte(matiere, ColonneMatiere::EffectifParGroupe));
    Ecrire(l.Famille, m.Texte(matiere, ColonneMatiere::Famille));
}

} // namespace fic_imp_structure_matiere_liste
namespace fisml = fic_imp_structure_matiere_liste;

TFicheImpStructureMatiereListe::TFicheImpStructureMatiereListe(QWidget* owner)
    : TFicheImpListeLignes(fisml::Parametres(), owner)
{
    // The placeholder subject alone: nothing to print.
    SansDonneeSiTableVide(TableMatiere, 1, "WinImpressionAucuneDonneeAImprimer");
    Imprimante()->SetA_Titre(TraduireCle("FicImpStructureMatiereListeListe"));
    // The flag is changed before the transfer is refilled, so that the refill works with the
    // colour column's new state. The manager may not exist yet, in which case setting the flag is
    // enough.
    Imprimante()->NoirEtBlancOnClickButton = [this](QObject*) {
        ReglerColonnes();
        if (Gestionnaire() != nullptr)
            Gestionnaire()->RemplirTransfert();
    };
}

TFicheImpStructureMatiereListe::~TFicheImpStructureMatiereListe() = default;

void TFicheImpStructureMatiereListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // The selection counts selected elements, while the extraction counts the lines of the list. A
    // selected subject that has no line is counted here but not printed by PreparerLignes.
    selection = int32_t(InfosGenre(fisml::GenreAffichageMatieres).Selection.Nombre);
    extraction = int32_t(NombreMatieresExtraites());
    tout = NombreHorsReserves(TableMatiere, 1);
}

// Switches the offer of the colour column on or off to match the black and white choice; the
// constructor's button handler calls it again at every click.
void TFicheImpStructureMatiereListe::ReglerColonnes()
{
    ModifierDrapeauColonne(GenreImpressionColonnes::Matieres, "ColMatiereCouleur", !Imprimante()->ImprimerNoirEtBlanc(),
                           OptionsColonne::Proposee);
}

uint32_t TFicheImpStructureMatiereListe::PreparerLignes()
{
    FLignes.Creer();
    TMatiere* h = cadre::Article<TMatiere>(TableMatiere);
    // Leaving before the sort keeps FTriee false, so LibererLignes has no order to put back.
    if (h == nullptr)
        return 0;
    // The sort has to come before the branches below, which all find subjects by their place in an
    // order.
    TrierListeMatieres(1, true, false);
    FTriee = true;
    XiPositionGuard garde(h);
    // The branches gather only numbers, and one loop then fills the rows, so all three sources get
    // the same treatment. With no source chosen the vector stays empty and the print has no rows.
    std::vector<uint32_t> matieres;
    if (Imprimante()->RessourceTout()) {
        // Position 1 is the placeholder.
        for (uint32_t position = 2; position <= XiNombreArticles(h); ++position)
            matieres.push_back(XiArticleALaPosition(h, position, fisml::IndexMatieresParTri));
    } else if (Imprimante()->RessourceExtraction()) {
        // Lines are counted from 1 up to and including the number extracted.
        for (uint32_t ligne = 1; ligne <= NombreMatieresExtraites(); ++ligne)
            matieres.push_back(MatiereALaLigne(ligne));
    } else if (Imprimante()->RessourceSelection()) {
        // The selected subjects in the list's order.
        std::vector<std::pair<uint32_t, uint32_t>> lignes;
        const TListeCardinaux& selection = InfosGenre(fisml::GenreAffichageMatieres).Selection;
        for (uint32_t i = 0; i < selection.Nombre; ++i)
            if (const uint32_t ligne = LigneDeMatiere(selection.Elements[i]); ligne != 0)
                lignes.emplace_back(ligne, selection.Elements[i]);
        std::sort(lignes.begin(), lignes.end());
        for (const auto& [ligne, matiere] : lignes)
            matieres.push_back(matiere);
    }
    uint32_t rang = 0;
    for (uint32_t matiere : matieres) {
        // A place that yields no subject is skipped before the rank goes up, so the ranks stay 1,
        // 2, 3 without a gap.
        if (matiere == 0)
            continue;
        fisml::RemplirLigne(matiere, FLignes.Nouvelle());
        FLignes.Ajouter(++rang);
    }
    return FLignes.Nombre();
}

void TFicheImpStructureMatiereListe::LibererLignes()
{
    TFicheImpListeLignes::LibererLignes();
    // The subject list's own order back, as a print of it leaves it.
    if (FTriee)
        TrierListeMatieres(0, true, false);
    // Cleared so that releasing twice sorts the list back only once.
    FTriee = false;
}

bool TFicheImpStructureMatiereListe::Cellule(const TLigneImpMatiere& ligne, const std::string& nomColonne,
                                             TCelluleListeImp& cellule) const
{
    // Emptied first, so that a column without text leaves a blank cell beside the false result.
    cellule = {};
    const fisml::TColonneTexte* c = fisml::ColonneTexte(nomColonne);
    if (c == nullptr)
        return false;
    cellule.Texte = c->Texte(ligne);
    cellule.Alignement = c->Alignement;
    return true;
}

void TFicheImpStructureMatiereListe::DessinerCouleur(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, bool titre)
{
    if (titre) {
        bande.PeindreFond(canevas, rect, clSilver, true);
        // The heading's image is a square of seven eighths of the shorter side, centred: in a cell
        // of 40 by 16 the side is 14, placed 13 from the left and 1 from the top.
        const int32_t cote = std::min(rect.width(), rect.height()) * 7 / 8;
        const QRect carre(rect.left() + (rect.width() - cote) / 2, rect.top() + (rect.height() - cote) / 2, cote, cote);
        Rapport().DessinerImage(canevas, carre, ImageRessource("PaletteDesCouleurs"), clSilver);
    } else {
        // Without a current row the cell is white, not the colour of the row drawn before.
        bande.PeindreFond(canevas, rect, FCourante != nullptr ? TColor(FCourante->Couleur) : clWhite, true);
    }
    // Drawn after the fill or the image, which would otherwise cover the frame.
    TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
}

TDessinColonne TFicheImpStructureMatiereListe::RoutineColonne(const std::string& nomColonne)
{
    if (nomColonne == "ColMatiereCouleur") {
        // A second barrier beside the flag set by ReglerColonnes: in black and white the column
        // has no routine even if its name is still asked for.
        if (NoirEtBlanc())
            return nullptr;
        return [this](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
            if (etat.LigneFixe && ligne == 0)
                DessinerCouleur(bande, canevas, rect, true);
            else if (etat.LigneLue)
                DessinerCouleur(bande, canevas, rect, false);
        };
    }
    if (fisml::ColonneTexte(nomColonne) == nullptr)
        return nullptr;
    return RoutineCellule(nomColonne);
}
