/*
 * Prints groups as blocks: the group's own columns under their titles, then its classes and parts
 * with their head counts. CompterRessources and GroupesAImprimer fill a group list content with
 * the same options and print sort, the counts leaving the components out. DisposerLignes gives the
 * collected groups to LignesGroupesParGroupe, which turns them into typed lines. DefinirColonnes
 * installs the drawing routines, which read the line FCourante points to and let its Genre decide
 * how a column looks.
 */
#include "printing/lists/ui/FicImpRessourceGroupeComposante.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "printing/lists/VclQrReport.h"
#include "printing/lists/ui/LignesImpressionListe.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <set>

namespace fic_imp_ressource_groupe_composante {

// Serves both the selection's count and the set of chosen groups, so the figure announced and the
// groups printed come from the same list.
constexpr uint8_t GenreAffichageGroupes = 5;
namespace GG = GenreLigneGroupeParGroupe;
constexpr TColor GrisTitres = 0x808080;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpRessourceGroupeComposanteTitreFenetre";
    p.CleTitrePage = "FicImpRessourceGroupeComposantePartiesDesGroupes";
    p.AvecOptions = false;
    p.LignesDisposees = true;
    p.Largeur = 553;
    p.Hauteur = 397;
    return p;
}

// The selection wins over the extraction: Options(true, true) asks for Selection and TriCalcule,
// not Extraites. DansPeriode and Composantes are set whatever the source.
uint16_t Options(bool selection, bool extraction)
{
    namespace O = OptionsListeGroupes;
    const uint16_t source = selection ? uint16_t(O::Selection | O::TriCalcule) : extraction ? O::Extraites : O::Toutes;
    return uint16_t(O::DansPeriode | O::Composantes | source);
}

// Counts the lines of a content of its own, with the Composantes bit cleared so that classes and
// parts don't add to the number of groups. The count is read before the content is released.
uint32_t NombreGroupes(uint16_t options)
{
    TContenuListeGroupes contenu;
    RemplirContenuListeGroupes(contenu, EtatTriListes().TriGroupesImpression, uint16_t(options & ~OptionsListeGroupes::Composantes));
    const uint32_t n = NombreLignesGroupes(contenu);
    LibererContenuListeGroupes(contenu);
    return n;
}

std::string TitreColonne(const char* nom)
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return {};
    // The search below moves the shared definition table to the wanted column and the title is
    // then read from that record, so the guard has to exist before the search. A missing table or
    // an unknown column gives an empty title, and the print goes on.
    XiPositionGuard garde(t);
    if (!ChercherDefinitionColonne(ContexteCourantColonnes(), GenreImpressionColonnes::Groupes, nom))
        return {};
    return TitreLongColonne(*t);
}

} // namespace fic_imp_ressource_groupe_composante
namespace figrc = fic_imp_ressource_groupe_composante;

TFicheImpRessourceGroupeComposante::TFicheImpRessourceGroupeComposante(QWidget* owner)
    : TFicheImpLignesDisposees(figrc::Parametres(), owner)
{
    SansDonneeSiTableVide(groupes::TableGroupe, 1, "WinImpressionAucuneDonneeNaEteSaisie");
    Imprimante()->SetA_Titre(TraduireCle("FicImpRessourceGroupeComposantePartiesDesGroupes"));
}

TFicheImpRessourceGroupeComposante::~TFicheImpRessourceGroupeComposante() = default;

bool TFicheImpRessourceGroupeComposante::AvecEffectifCalcule()
{
    // The school-life mode is an optional hook: left unset, it counts as on, and student
    // management alone decides.
    const auto& vieScolaire = CrochetsDApresChargement().ModeVieScolaire;
    return GestionElevesActive() && (!vieScolaire || vieScolaire());
}

void TFicheImpRessourceGroupeComposante::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(InfosGenre(figrc::GenreAffichageGroupes).Selection.Nombre);
    extraction = int32_t(figrc::NombreGroupes(figrc::Options(false, true)));
    tout = int32_t(figrc::NombreGroupes(figrc::Options(false, false)));
}

// Walks the content once. A group line opens an entry and the class or part lines after it are
// added to that last entry, so the result depends on the content listing a group ahead of its
// components.
std::vector<TGroupeParGroupeImp> TFicheImpRessourceGroupeComposante::GroupesAImprimer() const
{
    std::vector<TGroupeParGroupeImp> groupesImp;
    const bool selection = Imprimante()->RessourceSelection();
    const std::set<uint32_t> choisis =
        selection ? RessourcesSelectionnees(figrc::GenreAffichageGroupes) : std::set<uint32_t>();
    std::array<std::string, 5> titres;
    const char* noms[] = {"ColGroupeNom", "ColGroupeEffSaisi", "ColGroupeEffCalcule", "ColGroupeNiv", "ColGroupeOcc"};
    // Looked up once, ahead of the walk, then copied into each group. The order of the names fixes
    // the meaning of indexes 0 to 4, and g.Textes below has to follow it.
    for (size_t i = 0; i < 5; ++i)
        titres[i] = figrc::TitreColonne(noms[i]);
    TContenuListeGroupes contenu;
    {
        // The walk moves the record positions, so the guard encloses it; the inner block ends the
        // guard before the content is released.
        GardePositionsGroupes garde;
        RemplirContenuListeGroupes(contenu, EtatTriListes().TriGroupesImpression,
                                   figrc::Options(selection, Imprimante()->RessourceExtraction()));
        const auto texte = [&](uint8_t colonne) { return ValeurColonneGroupe(contenu, colonne, false).Texte; };
        // Carries the decision on a group over to its component lines. With lines A, a1, B, b1 and
        // A alone chosen, a1 joins A, B sets this to false and b1 is dropped; without it b1 would
        // be added to A.
        bool pris = false;
        const uint32_t n = NombreLignesGroupes(contenu);
        for (uint32_t position = 1; position <= n; ++position) {
            LigneListeGroupes source{};
            // Positions count from 1. Reading the line is not enough: the names, the head count
            // and the column texts below come from the current records, which AllerALigneGroupe
            // sets.
            if (!LigneGroupeALaPosition(contenu, position, source) || !AllerALigneGroupe(contenu, position))
                continue;
            if (source.Sorte == SorteLigneGroupe::Groupe) {
                // The low 16 bits of Code are the group's number, the form in which the chosen set
                // holds it. Without a selection the set is empty and is not consulted.
                pris = !selection || choisis.count(source.Code & 0xFFFF) != 0;
                if (!pris)
                    continue;
                TGroupeParGroupeImp g;
                g.Titres = titres;
                const int32_t effectif = cadre::Article<groupes::TGroupe>(groupes::TableGroupe)->Effectif;
                g.Textes = {groupes::NomGroupeCourant(), effectif == 0 ? std::string("-") : std::to_string(effectif),
                            texte(ColonneGroupe::EffCalcule), texte(ColonneGroupe::Niv), texte(ColonneGroupe::Occ)};
                groupesImp.push_back(std::move(g));
            } else if (pris && !groupesImp.empty()) {
                // A line that is neither a group nor a class is handled as a part.
                const bool classe = source.Sorte == SorteLigneGroupe::Classe;
                groupesImp.back().Composantes.push_back(
                    {classe ? NomClasseCourante() : NomPartieCourante(2), texte(ColonneGroupe::Eff)});
            }
        }
    }
    LibererContenuListeGroupes(contenu);
    return groupesImp;
}

std::vector<TLigneGroupeParGroupe> TFicheImpRessourceGroupeComposante::DisposerLignes(uint32_t N)
{
    return LignesGroupesParGroupe(N, GroupesAImprimer(),
                                  {TraduireCle("FicImpRessourceGroupeComposanteComposante"), TraduireCle("FicGroupNom"),
                                   TraduireCle("FicGroupEff")});
}

// Shares out W in 1900ths; both lists add up to 1900. Without the computed head count, the typed
// one takes both places, 235 + 235 = 470, so the level and hours columns stay where they were. For
// W = 950 the name gets 240.
std::vector<double> TFicheImpRessourceGroupeComposante::LargeursColonnes(double W, bool effectifCalcule)
{
    const double a = W / 1900;
    if (effectifCalcule)
        return {480 * a, 235 * a, 235 * a, 475 * a, 475 * a};
    return {480 * a, 470 * a, 475 * a, 475 * a};
}

void TFicheImpRessourceGroupeComposante::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    // Read once for both the widths and the texts: the two lists must have the same length, since
    // the loop indexes them together.
    const bool calcule = AvecEffectifCalcule();
    const std::vector<double> largeurs = LargeursColonnes(Rapport().LargeurImprimable * 10, calcule);
    // The line's texts the columns show: without the computed head count, text 3 is not printed.
    const std::vector<int32_t> textes = calcule ? std::vector<int32_t>{0, 1, 2, 3, 4} : std::vector<int32_t>{0, 1, 3, 4};
    const int32_t nombre = int32_t(textes.size());
    // The routine runs long after this loop, so column, text index and count are captured by
    // value. It also keeps this, so the form must outlive the band's columns.
    for (int32_t c = 1; c <= nombre; ++c)
        bande.AjouterColonne(0, 255, largeurs[size_t(c - 1)],
                             [this, c, t = textes[size_t(c - 1)], nombre](TQRVCLBande& b, uint32_t, TEtatLigne& etat,
                                                                       QPainter& canevas, QRect& rect) {
                                 if (etat.LigneLue && FCourante != nullptr) {
                                     // DessinerCellule may change the painter's settings; saving
                                     // and restoring keeps them from reaching the next cell.
                                     canevas.save();
                                     DessinerCellule(b, canevas, rect, c, t, nombre);
                                     canevas.restore();
                                 }
                             });
}

// colonne is the place on the band, from 1, and texte the index in the line's texts. They part
// ways when the computed head count is hidden: column 3 then shows text 3 instead of text 2.
// Column 2 shows text 1 and the last column text 4 in both layouts, which is where a component
// line must hold its name and head count.
void TFicheImpRessourceGroupeComposante::DessinerCellule(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                         int32_t colonne, int32_t texte, int32_t nombre)
{
    namespace F = FormatTexteBande;
    const TLigneGroupeParGroupe& l = *FCourante;
    const QString valeur = QString::fromStdString(l.Textes[size_t(texte)]);
    // A copy, because the component name widens its rectangle.
    QRect r = rect;
    switch (l.Genre) {
    case figrc::GG::Titres:
        bande.DessinerCellule(canevas, r, valeur, F::Centre | F::Haut | F::LigneSeule, BorduresBande::Toutes, figrc::GrisTitres,
                              true, false, clBlack, true);
        return;
    case figrc::GG::Groupe:
        if (colonne == 1)
            bande.DessinerCellule(canevas, r, valeur, F::Gauche | F::Haut | F::LigneSeule, BorduresBande::Toutes,
                                  clWhite, false, false, clBlack, true);
        else
            bande.DessinerCellule(canevas, r, valeur, F::Droite | F::Haut | F::LigneSeule, BorduresBande::Toutes,
                                  clWhite, true, false, clBlack, true);
        return;
    case figrc::GG::TitresComposantes:
    case figrc::GG::Composante: {
        const bool titre = l.Genre == figrc::GG::TitresComposantes;
        // With five columns the name covers 2 to 4, with four columns 2 and 3. The covered columns
        // match no branch here and draw nothing, otherwise they would paint over the name. Column
        // 1 is drawn on the title line but left blank beside a component.
        if (colonne == 2) {
            // The name spans up to the column before the last.
            bande.RectColonnes(r, 2, nombre - 1);
            bande.DessinerCellule(canevas, r, valeur, uint16_t((titre ? F::Centre : F::Gauche) | F::Haut | F::LigneSeule),
                                  BorduresBande::Toutes, titre ? clSilver : clWhite, titre, false, clBlack, true);
        } else if (colonne == nombre) {
            bande.DessinerCellule(canevas, r, valeur, uint16_t((titre ? F::Centre : F::Droite) | F::Haut | F::LigneSeule),
                                  BorduresBande::Toutes, titre ? clSilver : clWhite, true, false, clBlack, true);
        } else if (colonne == 1 && titre) {
            bande.DessinerCellule(canevas, r, valeur, F::Centre | F::Haut | F::LigneSeule, BorduresBande::Toutes,
                                  clSilver, true, false, clBlack, true);
        }
        return;
    }
    default:
        return;
    }
}
