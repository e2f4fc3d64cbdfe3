/*
 * Builds the rows of the printed room list and supplies the routines that draw them.
 * PreparerLignes fills a list content from the panel's choice, sorts it for printing and copies
 * what each reachable row shows into FLignes. Drawing then works from those copies alone: Cellule
 * and DessinerNom read the prepared row, never the room table. The name column has its own routine
 * for indent and style, while the other columns go through one table of readers. FTriee links
 * PreparerLignes to LibererLignes, which sorts the window's rows again after a print sort.
 */
#include "printing/lists/ui/FicImpRessourceSalleListe.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffSalle.h"
#include "lists/WinTri.h"
#include "model/records/Salles.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/Sites.h"

#include <QtGui/QPainter>

namespace fic_imp_ressource_salle_liste {

using L = TLigneImpSalle;
namespace F = FormatTexteBande;
constexpr uint8_t GenreAffichageSalles = 6;

using TColonneTexte = TColonneTexteImp<L>;
// The lambda captures nothing, so a table entry needs only the field's name to get its reader.
#define VOK_CHAMP(champ) [](const L& l) { return Lire(l.champ); }
// A column name found here is a plain text column. ColSalleNom is left out on purpose, because
// Cellule and RoutineColonne handle it before they search this table.
const TColonneTexte ColonnesTexte[] = {
    {"ColSalleSite", VOK_CHAMP(Site), F::Gauche},
    {"ColSalleEff", VOK_CHAMP(Capacite), F::Droite},
    {"ColSalleNb", VOK_CHAMP(Occurrences), F::Droite},
    {"ColSalleOcc", VOK_CHAMP(Occupation), F::Droite},
    // Right-aligned like the figures beside it.
    {"ColSalleInfos", VOK_CHAMP(Infos), F::Droite},
};
#undef VOK_CHAMP

const TColonneTexte* ColonneTexte(const std::string& nom) { return ChercherColonneTexte(ColonnesTexte, nom); }

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Salles;
    p.CleTitreFenetre = "FicImpRessourceSalleListeTitreFenetre";
    p.CleTitrePage = "FicImpRessourceSalleListeListe";
    p.ClePeriodeDansLeTitre = "FicImpRessourceSalleListePeriodeDansLeTitre";
    return p;
}

// The content must already stand on this row and the room table on its room: NomSalleCourante and
// the record read below take the current position, not an argument. PreparerLignes makes both
// moves before it calls.
void RemplirLigne(TContenuListeSalles& contenu, const TLigneSalle& source, L& l)
{
    const TSalle& s = *cadre::Article<TSalle>(TableSalle);
    Ecrire(l.Nom, NomSalleCourante());
    // Site 0 means no site, and the cell is then not written at all.
    if (s.Site != 0)
        Ecrire(l.Site, NomDuSite(s.Site));
    // A capacity of 0 prints as "-", one of 30 as "30".
    Ecrire(l.Capacite, s.Capacite == 0 ? std::string("-") : std::to_string(s.Capacite));
    Ecrire(l.Occurrences, std::to_string(s.NombreDOccurences));
    // These two texts are computed from the content and not from the room record, so the content
    // has to live until the last row is filled.
    Ecrire(l.Occupation, CelluleSalle(contenu, ColonneSalle::Occupation, false).Texte);
    Ecrire(l.Infos, CelluleSalle(contenu, ColonneSalle::Infos, false).Texte);
    // Genre is a set of bits and the two tests are independent: a row with both bits would print
    // bold as a group and italic and indented as a member.
    l.Groupe = (source.Genre & GenreLigneSalle::Groupe) != 0 ? 1 : 0;
    l.Membre = (source.Genre & GenreLigneSalle::Attachee) != 0 ? 1 : 0;
    l.Niveau = source.Profondeur;
}

} // namespace fic_imp_ressource_salle_liste
namespace firsl = fic_imp_ressource_salle_liste;

TFicheImpRessourceSalleListe::TFicheImpRessourceSalleListe(QWidget* owner)
    : TFicheImpListeLignes(firsl::Parametres(), owner)
{
    SansDonneeSiTableVide(TableSalle, 1, "WinImpressionAucuneDonneeNaEteSaisie");
    Imprimante()->SetA_Titre(TraduireCle("FicImpRessourceSalleListeListe"));
}

TFicheImpRessourceSalleListe::~TFicheImpRessourceSalleListe() = default;

// The first true flag in the order all, extraction, selection wins, so (true, true, false) gives
// TouteLaBase. With none set the options are 0.
uint8_t TFicheImpRessourceSalleListe::OptionsContenu(bool tout, bool extraction, bool selection)
{
    namespace O = OptionsListeSalles;
    if (tout)
        return O::TouteLaBase;
    if (extraction)
        return O::Fenetres;
    return selection ? uint8_t(O::ClesGardees | O::Selection) : uint8_t(0);
}

void TFicheImpRessourceSalleListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // The three figures have different sources: the number of selected elements, the number of
    // rows in a content built like the one to print, and the number of records in the table.
    selection = int32_t(InfosGenre(firsl::GenreAffichageSalles).Selection.Nombre);
    TContenuListeSalles contenu;
    // Built with the same sort and the same extraction options as PreparerLignes, then released at
    // once, since only its row count is wanted.
    RemplirContenuListeSalles(contenu, EtatTriListes().TriSallesImpression, OptionsContenu(false, true, false));
    extraction = int32_t(NombreLignesSalles(contenu));
    LibererContenuListeSalles(contenu);
    tout = NombreHorsReserves(TableSalle, 1);
}

uint32_t TFicheImpRessourceSalleListe::PreparerLignes()
{
    FLignes.Creer();
    const uint8_t options = OptionsContenu(Imprimante()->RessourceTout(), Imprimante()->RessourceExtraction(),
                                           Imprimante()->RessourceSelection());
    TContenuListeSalles contenu;
    RemplirContenuListeSalles(contenu, EtatTriListes().TriSallesImpression, options);
    {
        // The content is registered under ContenuImpressionSalles just for this block, around the
        // sort. The rows are read afterwards from the local content, now in print order.
        TContenuImpressionInscrit<TContenuListeSalles> inscrit(ContenuImpressionSalles, contenu);
        TrierListeSalles(1, true, true);
    }
    FTriee = true;
    {
        // The loop moves the room table from room to room; the guard keeps that movement from
        // reaching code outside this block.
        XiPositionGuard garde(cadre::Handle(TableSalle));
        const uint32_t n = NombreLignesSalles(contenu);
        for (uint32_t position = 1; position <= n; ++position) {
            TLigneSalle source{};
            // The order matters: read the row, move the content to it, then move the table to its
            // room. If one step fails the row is skipped, so RemplirLigne does not copy the
            // previous room's data under a new row.
            if (!LigneSalleALaPosition(contenu, position, source) || !AccederLigneSalle(contenu, position) ||
                !AccederSalleDeLigne(contenu))
                continue;
            firsl::RemplirLigne(contenu, source, FLignes.Nouvelle());
            // The number passed is the position in the content and not a running count: if
            // position 2 is skipped, the rows get 1 and 3.
            FLignes.Ajouter(position);
        }
    }
    // The rows hold their own copies of the texts, so the content can go before anything is drawn.
    LibererContenuListeSalles(contenu);
    return FLignes.Nombre();
}

void TFicheImpRessourceSalleListe::LibererLignes()
{
    TFicheImpListeLignes::LibererLignes();
    // The room list window's own rows sorted again, as a print of it leaves them.
    if (FTriee)
        TrierListeSalles(0, true, false);
    // Cleared so that a second call without a new preparation does not sort the window again.
    FTriee = false;
}

// One level is a twentieth of the cell's width, and the division comes first: for a width of 219 a
// level is 10, so a member at level 2 is stepped in by 20. Rows that are not members start at 0
// whatever their level.
int32_t TFicheImpRessourceSalleListe::RetraitNom(const TLigneImpSalle& ligne, int32_t largeur)
{
    return ligne.Membre != 0 ? (largeur / 20) * int32_t(ligne.Niveau) : 0;
}

bool TFicheImpRessourceSalleListe::Cellule(const TLigneImpSalle& ligne, const std::string& nomColonne,
                                           TCelluleListeImp& cellule) const
{
    // The cell is emptied before the name is looked up, so a caller that gets false does not keep
    // the previous cell's text or style.
    cellule = {};
    if (nomColonne == "ColSalleNom") {
        cellule.Texte = Lire(ligne.Nom);
        cellule.Gras = ligne.Groupe != 0;
        return true;
    }
    const firsl::TColonneTexte* c = firsl::ColonneTexte(nomColonne);
    if (c == nullptr)
        return false;
    cellule.Texte = c->Texte(ligne);
    cellule.Alignement = c->Alignement;
    return true;
}

void TFicheImpRessourceSalleListe::DessinerNom(TQRVCLBande& bande, QPainter& canevas, const QRect& rect)
{
    bande.PeindreFond(canevas, rect, clWhite, true);
    if (FCourante == nullptr)
        return;
    // The indent is taken from the full cell width and added to the margin of 2: in a cell 200
    // wide, a level 1 member starts at 2 + 10 = 12.
    QRect texte = rect.adjusted(2, 0, -2, 0);
    texte.setLeft(texte.left() + RetraitNom(*FCourante, rect.width()));
    bande.AppliquerPolice(canevas, clBlack, FCourante->Groupe != 0, NomItalique(*FCourante));
    TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(Lire(FCourante->Nom)),
                             FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule,
                             true, QStringLiteral("."));
    // The borders come last, so that neither the background nor a long name covers them.
    TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
}

TDessinColonne TFicheImpRessourceSalleListe::RoutineColonne(const std::string& nomColonne)
{
    // The routine captures this and reads FCourante at drawing time, so it must not outlive the
    // form.
    if (nomColonne == "ColSalleNom")
        return [this](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
            if (etat.LigneFixe && ligne == 0)
                DessinerTitre(bande, canevas, rect, "ColSalleNom");
            else if (etat.LigneLue)
                DessinerNom(bande, canevas, rect);
        };
    // An unknown name gets no routine, in line with Cellule, which returns false for it.
    if (firsl::ColonneTexte(nomColonne) == nullptr)
        return nullptr;
    return RoutineCellule(nomColonne);
}
