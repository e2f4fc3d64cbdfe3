/*
 * Prints the teacher list as rows of text cells under two title rows. One column table links each
 * printable column id to a field of the row record, both for filling it and for reading it back. A
 * print first renumbers the column definitions, then copies the teachers of the chosen resources
 * into the row table, and the band's routines draw from that copy. The printed column ids kept in
 * FIds drive the title cells, so they must stay in step with the band's columns.
 */
#include "printing/lists/ui/FicImpVSProfesseurListe.h"

#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/ColonnesVSProfesseurs.h"
#include "model/records/Professeurs.h"
#include "printing/lists/ui/FicImpRessourceProfesseurListe.h"
#include "printing/ui/QxSkinImprimante.h"
#include "printing/ui/QxSkinListeParametrable.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace fic_imp_vs_professeur_liste {

using L = TLigneImpVSProfesseur;
namespace F = FormatTexteBande;

constexpr uint8_t ContexteServices = 4;

// The printed columns: the teacher list's column id and the row's field.
struct TColonneVS {
    uint8_t Id;
    std::string (*Texte)(const L&);
    void (*Ecrire)(L&, const std::string&);
};
// Binds one field to both directions, so a column cannot be filled from one field and printed from
// another. The lambdas capture nothing, which lets them convert to the plain function pointers of
// TColonneVS.
#define VOK_CHAMP(id, champ)                                                                                          \
    TColonneVS                                                                                                        \
    {                                                                                                                 \
        id, [](const L& l) { return Lire(l.champ); }, [](L& l, const std::string& t) { Ecrire(l.champ, t); }          \
    }
// The order here does not matter, since lookups go by id and the printed order comes from the
// chooser. Ids must be unique: Colonne returns the first match. A new column needs a field in
// TLigneImpVSProfesseur and an entry here.
const TColonneVS Colonnes[] = {
    VOK_CHAMP(1, Civilite),         VOK_CHAMP(2, Nom),          VOK_CHAMP(3, Prenom),
    VOK_CHAMP(34, Grade),           VOK_CHAMP(35, DateGrade),   VOK_CHAMP(36, Echelon),
    VOK_CHAMP(37, DateEchelon),     VOK_CHAMP(19, Discipline),  VOK_CHAMP(38, ModaliteAffectation),
    VOK_CHAMP(39, DateAffectation), VOK_CHAMP(40, ModaliteService), VOK_CHAMP(41, DateInspection),
    VOK_CHAMP(6, Apport),           VOK_CHAMP(42, Fonction),    VOK_CHAMP(25, Statut),
    VOK_CHAMP(43, NatureSupport),   VOK_CHAMP(44, Support),     VOK_CHAMP(16, AHE),
    VOK_CHAMP(17, Decharge),        VOK_CHAMP(45, Completude),
};
#undef VOK_CHAMP

// Null for an id without an entry. No entry has id 0, so 0 can stand for "not printed" in the
// callers.
const TColonneVS* Colonne(uint8_t id)
{
    for (const TColonneVS& c : Colonnes)
        if (c.Id == id)
            return &c;
    return nullptr;
}

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Professeurs;
    p.Paysage = true;
    p.CleTitreFenetre = "FicImpVSProfesseurListeTitreFenetre";
    p.CleTitrePage = "FicImpVSProfesseurListeTitre";
    // Teachers do not change with the period.
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.Largeur = 585;
    p.Hauteur = 635;
    return p;
}

// Builds the whole content just to count it, then releases it. The count can exceed the rows
// printed, because PreparerLignes skips lines whose teacher cannot be reached.
uint32_t NombreLignes(uint8_t source)
{
    TypeContenuListeProfesseurs contenu;
    RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseurs, source);
    const uint32_t n = NombreLignesProfesseurs(contenu);
    LibererContenuListeProfesseurs(contenu);
    return n;
}

} // namespace fic_imp_vs_professeur_liste
namespace fivl = fic_imp_vs_professeur_liste;

// With columns of groups 0, 1, 1, 0, column 1 gets {1, 1, 2, 0} on row 0 and nothing on row 1.
// Column 2 gets {2, 3, 1, 1} on row 0, column 3 nothing there, and on row 1 each of the two draws
// its own title.
std::optional<TCelluleTitreVS> CelluleTitreVS(const std::vector<uint8_t>& ids, uint32_t ligne, int32_t colonne)
{
    // Column 0 has to be refused here: it would pass the size test and then index before the start
    // of ids.
    if (ligne > 1 || colonne < 1 || size_t(colonne) > ids.size())
        return std::nullopt;
    const auto groupe = [&](int32_t c) { return GroupeColonneVSProfesseur(ids[size_t(c - 1)]); };
    const uint8_t g = groupe(colonne);
    // A column outside the groups: its own title over both rows.
    if (g == 0)
        return ligne == 0 ? std::optional(TCelluleTitreVS{colonne, colonne, 2, 0}) : std::nullopt;
    if (ligne == 1)
        return TCelluleTitreVS{colonne, colonne, 1, 0};
    // Only the first column of a run draws the group's cell. A group split by another column, as
    // in 1, 0, 1, therefore gets two separate cells.
    if (colonne > 1 && groupe(colonne - 1) == g)
        return std::nullopt;
    int32_t derniere = colonne;
    // The size test comes first, so the next column's id is read only when there is one.
    while (size_t(derniere) < ids.size() && groupe(derniere + 1) == g)
        ++derniere;
    return TCelluleTitreVS{colonne, derniere, 1, g};
}

// The list may know a column name that the table above lacks; such an id is turned into 0 as well.
uint8_t IdColonneVSProfesseur(const std::string& nomColonne)
{
    const uint8_t id = IndiceColonneProfesseurs(nomColonne);
    return fivl::Colonne(id) != nullptr ? id : 0;
}

void RenumeroterColonnesVSProfesseurs()
{
    // The numbers are collected first and the positions changed afterwards, because the walk
    // follows the position index and changing it on the way would disturb the walk.
    std::vector<uint32_t> premieres, autres;
    ParcourirDefinitionsDuGenre(fivl::ContexteServices, GenreImpressionColonnes::Professeurs, IndexColonnesPosition,
                                [&](const TDefinitionColonne& d, uint32_t numero) {
                                    // The dummy column keeps its place.
                                    if (d.Position == 0)
                                        return true;
                                    // Both bits are needed: a column that is offered but not
                                    // shown, or the reverse, goes with the others.
                                    constexpr uint8_t montree = OptionsColonne::Proposee | OptionsColonne::Affichee;
                                    ((d.Options & montree) == montree ? premieres : autres).push_back(numero);
                                    return true;
                                });
    // Counted across both lists and incremented before use, so numbering starts at 1 and never
    // takes the dummy column's 0. If the columns at 1 and 3 are shown and the one at 2 is not,
    // they become 1, 2 and 3 respectively.
    uint32_t position = 0;
    for (const std::vector<uint32_t>* liste : {&premieres, &autres})
        for (uint32_t numero : *liste)
            ModifierDefinitionColonneNumero(numero, [&](TDefinitionColonne& d) { d.Position = ++position; });
}

TFicheImpVSProfesseurListe::TFicheImpVSProfesseurListe(QWidget* owner) : TFicheImpListeLignes(fivl::Parametres(), owner)
{
    // Its placeholder and the not-designated teacher are no teachers to print.
    SansDonneeSiTableVide(TableProfesseur, 2, "WinImpressionAucuneDonneeAImprimer");
    // The chooser shows the list's two title rows.
    if (TQxSkinListeParametrable* liste = ListeParametrable())
        liste->SetNombreLignesTitre(2);
}

TFicheImpVSProfesseurListe::~TFicheImpVSProfesseurListe() = default;

void TFicheImpVSProfesseurListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(fivl::NombreLignes(SourceProfesseurs::Selection));
    extraction = int32_t(fivl::NombreLignes(SourceProfesseurs::Extraits));
    tout = int32_t(fivl::NombreLignes(SourceProfesseurs::Tous));
}

void TFicheImpVSProfesseurListe::ReglerColonnes()
{
    RenumeroterColonnesVSProfesseurs();
}

void TFicheImpVSProfesseurListe::PreparerImpression()
{
    // Must agree with CelluleTitreVS, which answers only for title rows 0 and 1.
    Rapport().LignesFixes = 2;
}

uint32_t TFicheImpVSProfesseurListe::PreparerLignes()
{
    FLignes.Creer();
    const uint8_t source = SourceImpressionProfesseurs(Imprimante()->RessourceTout(), Imprimante()->RessourceExtraction());
    // The rows in the order the list shows, sorted again by its current column.
    TrierListeProfesseurs(0, true, true);
    TypeContenuListeProfesseurs contenu;
    {
        // The inner block ends the guard before the content is released.
        GardePointeursProfesseurs garde;
        RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseurs, source);
        const uint32_t n = NombreLignesProfesseurs(contenu);
        for (uint32_t position = 1; position <= n; ++position) {
            if (!AccederProfesseurDeLigne(contenu, position))
                continue;
            TLigneImpVSProfesseur& l = FLignes.Nouvelle();
            // Every column of the table is filled, chosen or not, so Cellule can answer for any of
            // them from the row alone.
            for (const fivl::TColonneVS& c : fivl::Colonnes)
                c.Ecrire(l, TexteCelluleProfesseur(contenu, c.Id, false));
            // The key is the position in the list, not a running count: if the second of three
            // lines is skipped, the rows carry 1 and 3. The returned number is taken from the
            // table for the same reason.
            FLignes.Ajouter(position);
        }
    }
    LibererContenuListeProfesseurs(contenu);
    return FLignes.Nombre();
}

void TFicheImpVSProfesseurListe::LibererLignes()
{
    // Read before the base class frees the table, which would lose the answer. The list is sorted
    // again only if rows had been built.
    const bool imprimees = FLignes.Existe();
    TFicheImpListeLignes::LibererLignes();
    if (imprimees)
        TrierListeProfesseurs(0, true, true);
}

bool TFicheImpVSProfesseurListe::Cellule(const TLigneImpVSProfesseur& ligne, const std::string& nomColonne,
                                         TCelluleListeImp& cellule) const
{
    cellule = {};
    const fivl::TColonneVS* c = fivl::Colonne(IdColonneVSProfesseur(nomColonne));
    if (c == nullptr)
        return false;
    cellule.Texte = c->Texte(ligne);
    return true;
}

TDessinColonne TFicheImpVSProfesseurListe::RoutineColonne(const std::string& nomColonne)
{
    if (IdColonneVSProfesseur(nomColonne) == 0)
        return nullptr;
    return RoutineCellule(nomColonne);
}

void TFicheImpVSProfesseurListe::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    // Emptied before the null test, so that without a chooser no ids of an earlier print remain.
    FIds.clear();
    TQxSkinListeParametrable* liste = ListeParametrable();
    if (liste == nullptr)
        return;
    for (int32_t i = 1; i <= liste->NombreColonnesImprimables(); ++i) {
        const std::string nom = liste->TitreColonne(i);
        const uint8_t id = IdColonneVSProfesseur(nom);
        if (id == 0)
            continue;
        FIds.push_back(id);
        // Columns left out take no number: if the chooser's second column is skipped, its third is
        // printed column 2. The routine captures the name and number by value because it runs
        // after this loop has ended. Titles are worked out at that point, when FIds also holds the
        // columns to the right.
        const int32_t colonne = int32_t(FIds.size());
        bande.AjouterColonne(0, 255, liste->LargeurColonne(i),
                             [this, nom, colonne](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                                  QRect& rect) {
                                 canevas.save();
                                 if (etat.LigneFixe)
                                     DessinerTitres(b, canevas, rect, ligne, colonne);
                                 else if (etat.LigneLue && FCourante != nullptr) {
                                     TCelluleListeImp c;
                                     if (Cellule(*FCourante, nom, c))
                                         DessinerDonnee(b, canevas, rect, c.Texte, FormatTexteBande::Gauche);
                                 }
                                 canevas.restore();
                             });
    }
}

std::string TFicheImpVSProfesseurListe::TitreColonne(const std::string& nomColonne, const QFontMetrics& mesure,
                                                     int32_t largeur) const
{
    // Both stay empty, and so does the result, when there is no table or no definition of that
    // name.
    std::string court, long_;
    if (TDefinitionColonne* t = TableColonnes()) {
        XiPositionGuard garde(t);
        if (ChercherDefinitionColonne(GroupeTravailTitres(), GenreImpressionColonnes::Professeurs, nomColonne)) {
            court = TitreCourtColonne(*t);
            long_ = TitreLongColonne(*t);
        }
    }
    // For a width of 80, a long title of 70 pixels is kept and one of 71 gives way. The short
    // title is not measured.
    return mesure.horizontalAdvance(QString::fromStdString(long_)) > largeur - 10 ? court : long_;
}

void TFicheImpVSProfesseurListe::DessinerTitres(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                                uint32_t ligne, int32_t colonne)
{
    const std::optional<TCelluleTitreVS> cellule = CelluleTitreVS(FIds, ligne, colonne);
    if (!cellule)
        return;
    const QRect zone = bande.RectCellules(rect, cellule->Premiere, cellule->Derniere, int32_t(ligne),
                                          int32_t(cellule->Lignes));
    // The font is set before the metrics are taken, since the widths depend on it.
    bande.AppliquerPolice(canevas, clBlack, true, false);
    // On paper the text keeps two "i" of margin, more than the window's 10 pixels: a long title that would be
    // cut gives way too.
    const QFontMetrics mesure = canevas.fontMetrics();
    // TitreColonne takes 10 off again, hence the 10 added here. For a zone of 100 and an "i" of 7,
    // 96 is passed and the limit is 86; for an "i" of 3, the minimum keeps 100 and the limit is
    // 90.
    const int32_t largeur = std::min(zone.width(), zone.width() - 2 * mesure.horizontalAdvance(QLatin1Char('i')) + 10);
    const std::string texte =
        cellule->Groupe != 0
            ? TitreGroupeColonneVSProfesseur(cellule->Groupe)
            : TitreColonne(std::string(NomColonneDIndice(GenreListeColonnes::Professeurs, FIds[size_t(colonne - 1)])),
                           mesure, largeur);
    namespace F = FormatTexteBande;
    bande.DessinerCellule(canevas, zone, QString::fromStdString(texte), F::Centre | F::CentreVertical | F::LigneSeule,
                          BorduresBande::Toutes, clSilver, true, false, clBlack, true);
}
