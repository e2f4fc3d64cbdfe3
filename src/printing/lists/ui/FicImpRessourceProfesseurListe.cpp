/*
 * Prints the teacher list, and a reduced version of it for the forecast, which differs only in its
 * parameters and its permitted columns. PreparerLignes fills and sorts a list content for the
 * chosen source, then copies every teacher it can reach into a print row of ready-made texts held
 * by FLignes. Drawing works from those copies: RoutineColonne returns a painter for a column name,
 * which reads the row in FCourante through Cellule or directly. LibererLignes ends the print by
 * dropping the rows and calling the sort routine again with 0 where the preparation passed 1.
 */
#include "printing/lists/ui/FicImpRessourceProfesseurListe.h"

#include "absences/WinAbsen.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "lists/ui/WinAffProfesseur.h"
#include "model/records/Professeurs.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace fic_imp_ressource_professeur_liste {

using L = TLigneImpProfesseur;
namespace F = FormatTexteBande;

// The printed text columns: the row's field and its alignment.
using TColonneTexte = TColonneTexteImp<L>;
// Makes a small function that reads one field of the row through Lire, so the table below can name
// a field as data. It is undefined again right after the table.
#define VOK_CHAMP(champ) [](const L& l) { return Lire(l.champ); }
// A plain text column needs nothing more than an entry here: both Cellule and RoutineColonne find
// it by name. "ColProfTravDemi" and "ColProfCns" are missing because they have drawing routines of
// their own.
const TColonneTexte ColonnesTexte[] = {
    {"ColProfCiv", VOK_CHAMP(Civilite), F::Gauche},
    {"ColProfNom", VOK_CHAMP(Nom), F::Gauche},
    {"ColProfPrenom", VOK_CHAMP(Prenom), F::Gauche},
    {"ColProfFamille", VOK_CHAMP(Famille), F::Gauche},
    {"ColProfAbreviation", VOK_CHAMP(Code), F::Gauche},
    {"ColProfApp", VOK_CHAMP(QuotiteService), F::Droite},
    {"ColProfOcc", VOK_CHAMP(Occupation), F::Droite},
    {"ColProfTrouGlobal", VOK_CHAMP(Trous), F::Droite},
    {"ColProfTrouCumul", VOK_CHAMP(CumulTrous), F::Droite},
    {"ColProfTrouDemiHeure", VOK_CHAMP(TrousDemiHeure), F::Droite},
    {"ColProfTrou1h", VOK_CHAMP(Trous1h), F::Droite},
    {"ColProfTrouNh", VOK_CHAMP(TrousNh), F::Droite},
    {"ColProfCoursIsoles", VOK_CHAMP(CoursIsoles), F::Droite},
    {"ColProfDemiJour", VOK_CHAMP(DemiJournees), F::Droite},
    {"ColProfPond", VOK_CHAMP(OccupationPonderee), F::Droite},
    {"ColProfAHE", VOK_CHAMP(AHE), F::Droite},
    {"ColProfDecharge", VOK_CHAMP(Decharge), F::Droite},
    {"ColProfHSA", VOK_CHAMP(HSA), F::Droite},
    {"ColProfDisci", VOK_CHAMP(Discipline), F::Gauche},
    {"ColProfMh", VOK_CHAMP(MaxHeures), F::Centre},
    {"ColProfPLG", VOK_CHAMP(JoursLibres), F::Centre},
    {"ColProfDJT", VOK_CHAMP(DemiJourneesTravaillees), F::Centre},
    {"ColProfSta", VOK_CHAMP(Statut), F::Gauche},
    {"ColProfAbs", VOK_CHAMP(DemiJourneesAbsence), F::Droite},
    {"ColInfosProf", VOK_CHAMP(Infos), F::Gauche},
    {"ColProfClasses", VOK_CHAMP(Classes), F::Gauche},
    {"ColProfEmail", VOK_CHAMP(EMail), F::Gauche},
    {"ColProfTOP", VOK_CHAMP(TOP), F::Gauche},
    {"ColProfMatierePref", VOK_CHAMP(MatierePreferee), F::Gauche},
    {"ColProfHSMax", VOK_CHAMP(HSMax), F::Droite},
};
#undef VOK_CHAMP

// Gives null for a name outside the table, which the callers use to tell text columns from the
// others.
const TColonneTexte* ColonneTexte(const std::string& nom) { return ChercherColonneTexte(ColonnesTexte, nom); }

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Professeurs;
    p.Paysage = true;
    p.CleTitreFenetre = "FicImpRessourceProfesseurListeListeTitreFenetre";
    p.CleTitrePage = "FicImpRessourceProfesseurListeListe";
    p.ClePeriodeDansLeTitre = "FicImpRessourceProfesseurListePeriodeDansLeTitre";
    return p;
}

// The forecast's print: its columns, in the teacher list's order.
constexpr const char* ColonnesStructure[] = {"ColProfCiv",  "ColProfNom",     "ColProfPrenom",   "ColProfFamille",
                                             "ColProfAbreviation", "ColProfApp", "ColProfAHE", "ColProfDecharge",
                                             "ColProfDisci", "ColProfSta",     "ColProfMatierePref"};

TParametresFicheImpListe ParametresStructure()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Professeurs;
    p.CleTitreFenetre = "FicImpStructureProfesseurListeTitreFenetre";
    p.CleTitrePage = "FicImpStructureProfesseurListeListe";
    // Teachers do not change with the period.
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.Largeur = 596;
    p.Hauteur = 609;
    // Goes to a static method and captures nothing: these parameters are built before the form
    // itself exists.
    p.ColonneProposee = [](const std::string& nom) { return TFicheImpStructureProfesseurListe::ColonneImprimable(nom); };
    return p;
}

// Fills a complete list content just to count its lines, then frees it; the count has to be taken
// before the release.
uint32_t NombreLignes(uint8_t source)
{
    TypeContenuListeProfesseurs contenu;
    RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, source);
    const uint32_t n = NombreLignesProfesseurs(contenu);
    LibererContenuListeProfesseurs(contenu);
    return n;
}

// The print row of the content's current teacher, from the teacher list's own cells.
void RemplirLigne(TypeContenuListeProfesseurs& contenu, L& l)
{
    // The numbers are the teacher list's own column numbers, not positions in the print, which is
    // why they have gaps. Each call reads the teacher that is current in `contenu`, so
    // AccederProfesseurDeLigne must have succeeded first.
    const auto t = [&](uint8_t colonne) { return TexteCelluleProfesseur(contenu, colonne, false); };
    Ecrire(l.Civilite, t(1));
    Ecrire(l.Nom, t(2));
    Ecrire(l.Prenom, t(3));
    Ecrire(l.Famille, t(4));
    Ecrire(l.Code, t(5));
    Ecrire(l.QuotiteService, t(6));
    Ecrire(l.Occupation, t(7));
    Ecrire(l.Trous, t(8));
    Ecrire(l.CumulTrous, t(9));
    Ecrire(l.TrousDemiHeure, t(10));
    Ecrire(l.Trous1h, t(11));
    Ecrire(l.TrousNh, t(12));
    Ecrire(l.CoursIsoles, t(13));
    Ecrire(l.DemiJournees, t(14));
    Ecrire(l.OccupationPonderee, t(15));
    Ecrire(l.AHE, t(16));
    Ecrire(l.Decharge, t(17));
    Ecrire(l.HSA, t(18));
    Ecrire(l.Discipline, t(19));
    Ecrire(l.MaxHeures, t(20));
    Ecrire(l.JoursLibres, t(22));
    Ecrire(l.DemiJourneesTravaillees, t(23));
    // Only whether this cell is empty matters; its text is dropped for a 0 or 1 that the drawing
    // turns into a mark.
    l.TravailEnDemiJournee = CelluleProfesseurVide(contenu, 24, false) ? 0 : 1;
    Ecrire(l.Statut, t(25));
    // Has to run before cell 26 is read. It takes no argument and works on the current teacher.
    CalculerDemiJourneesAbsenceProfesseurCourant();
    Ecrire(l.DemiJourneesAbsence, t(26));
    uint32_t total = 0, marques = 0;
    // The total and the marked count are stored as separate texts because RoutineColonne draws
    // them in different fonts: 5 councils of which 2 are marked give "5" and "( 2 )". When the
    // call fails the three fields are not written, and the readers test NombreConseils before
    // using the texts.
    if (ConseilsProfesseurCourant(total, marques)) {
        l.NombreConseils = total;
        Ecrire(l.TexteConseils, std::to_string(total));
        Ecrire(l.TexteConseilsMarques, "( " + std::to_string(marques) + " )");
    }
    Ecrire(l.Infos, t(28));
    Ecrire(l.HSMax, t(29));
    Ecrire(l.Classes, t(32));
    Ecrire(l.EMail, t(33));
    Ecrire(l.TOP, t(51));
    Ecrire(l.MatierePreferee, t(52));
}

} // namespace fic_imp_ressource_professeur_liste
namespace firpl = fic_imp_ressource_professeur_liste;

// "Tout" takes precedence if both flags are set, and with neither the selection is printed.
uint8_t SourceImpressionProfesseurs(bool tout, bool extraction)
{
    return tout ? SourceProfesseurs::Tous : extraction ? SourceProfesseurs::Extraits : SourceProfesseurs::Selection;
}

TFicheImpRessourceProfesseurListe::TFicheImpRessourceProfesseurListe(QWidget* owner)
    : TFicheImpRessourceProfesseurListe(firpl::Parametres(), owner)
{
}

// Shared by both forms: the forecast's print passes its own parameters here and so gets the same
// empty-table check.
TFicheImpRessourceProfesseurListe::TFicheImpRessourceProfesseurListe(const TParametresFicheImpListe& parametres,
                                                                     QWidget* owner)
    : TFicheImpListeLignes(parametres, owner)
{
    // Its placeholder and the not-designated teacher are no teachers to print.
    SansDonneeSiTableVide(TableProfesseur, 2, "WinImpressionAucuneDonneeAImprimer");
}

TFicheImpRessourceProfesseurListe::~TFicheImpRessourceProfesseurListe() = default;

void TFicheImpRessourceProfesseurListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // Each count fills and frees its own list content, so the three sources are read independently
    // of the choice made in the panel.
    selection = int32_t(firpl::NombreLignes(SourceProfesseurs::Selection));
    extraction = int32_t(firpl::NombreLignes(SourceProfesseurs::Extraits));
    tout = int32_t(firpl::NombreLignes(SourceProfesseurs::Tous));
}

void TFicheImpRessourceProfesseurListe::ReglerColonnes()
{
    // The column is offered in the print only while the user's preference shows the distribution
    // tab, so the flag is set from the current preference on each call.
    ModifierDrapeauColonne(GenreImpressionColonnes::Professeurs, "ColProfHSMax",
                           PreferencesUtilisateur().AfficherOngletRepartition, OptionsColonne::Proposee);
}

uint32_t TFicheImpRessourceProfesseurListe::PreparerLignes()
{
    FLignes.Creer();
    TypeContenuListeProfesseurs contenu;
    const uint8_t source = SourceImpressionProfesseurs(Imprimante()->RessourceTout(), Imprimante()->RessourceExtraction());
    {
        // The inner block makes this guard end before the content is freed below, and keeps it in
        // force while the walk changes the current teacher.
        GardePointeursProfesseurs garde;
        RemplirContenuListeProfesseurs(contenu, EtatTriListes().TriProfesseursImpression, source);
        {
            // TrierListeProfesseurs receives no content, so this one is registered under
            // ContenuImpressionProfesseurs for the length of the sort. The small block ends the
            // registration before the rows are read.
            TContenuImpressionInscrit<TypeContenuListeProfesseurs> inscrit(ContenuImpressionProfesseurs, contenu);
            TrierListeProfesseurs(1, true, true);
        }
        const uint32_t n = NombreLignesProfesseurs(contenu);
        // Positions start at 1 and include n.
        for (uint32_t position = 1; position <= n; ++position) {
            // A teacher that cannot be reached gets no row, so the number returned can be lower
            // than n, and the positions handed to Ajouter can have gaps.
            if (!AccederProfesseurDeLigne(contenu, position))
                continue;
            // The row is filled first and added after, under its position in the sorted list.
            firpl::RemplirLigne(contenu, FLignes.Nouvelle());
            FLignes.Ajouter(position);
        }
    }
    LibererContenuListeProfesseurs(contenu);
    return FLignes.Nombre();
}

void TFicheImpRessourceProfesseurListe::LibererLignes()
{
    TFicheImpListeLignes::LibererLignes();
    // The same call as in PreparerLignes with 0 as its first argument, made once the base class
    // has released the rows.
    TrierListeProfesseurs(0, true, true);
}

std::string TFicheImpRessourceProfesseurListe::TitreFamille()
{
    return TitreFamilleListe(2);
}

// Title of the councils column: its short title, two spaces, then the first two characters of the
// session's name. "CC" and a session "S1 mars" give "CC  S1"; without a session name the
// translated word for all takes that place.
std::string TFicheImpRessourceProfesseurListe::TitreConseils() const
{
    std::string court;
    if (TDefinitionColonne* t = TableColonnes()) {
        // The search moves the table to the column's definition and TitreCourtColonne reads it
        // from there, so the guard covers both. If the table or the definition is missing, the
        // short title stays empty.
        XiPositionGuard garde(t);
        if (ChercherDefinitionColonne(GroupeTravailTitres(), GenreImpressionColonnes::Professeurs, "ColProfCns"))
            court = TitreCourtColonne(*t);
    }
    // The hook may not be installed, and calling an empty std::function would throw, so it is
    // tested first; no hook counts as no session name.
    const auto& session = CrochetsDuDessinProfesseurs().NomSessionConseils;
    const std::string nom = session ? session() : std::string();
    return court + "  " + (nom.empty() ? TraduireCle("FicRessoTous") : nom.substr(0, 2));
}

// Gives a column's content as plain text, without painting. The result is false for a name that is
// not known here, and the cell is then left blank.
bool TFicheImpRessourceProfesseurListe::Cellule(const TLigneImpProfesseur& ligne, const std::string& nomColonne,
                                                TCelluleListeImp& cellule) const
{
    // Cleared first, so a cell object reused from column to column keeps neither text nor
    // alignment from the one before.
    cellule = {};
    if (const firpl::TColonneTexte* c = firpl::ColonneTexte(nomColonne)) {
        cellule.Texte = c->Texte(ligne);
        cellule.Alignement = c->Alignement;
        return true;
    }
    if (nomColonne == "ColProfTravDemi") {
        // The text is "X" on a black and white print only; in colour it is empty, and the mark
        // drawn by RoutineColonne is a picture.
        cellule.Texte = ligne.TravailEnDemiJournee != 0 && NoirEtBlanc() ? "X" : "";
        cellule.Alignement = FormatTexteBande::Centre;
        return true;
    }
    if (nomColonne == "ColProfCns") {
        // Joins the two texts that the drawn column keeps apart, as in "5 ( 2 )", and leaves the
        // cell empty when there is no council.
        cellule.Texte = ligne.NombreConseils != 0 ? Lire(ligne.TexteConseils) + " " + Lire(ligne.TexteConseilsMarques)
                                                  : std::string();
        return true;
    }
    return false;
}

TDessinColonne TFicheImpRessourceProfesseurListe::RoutineColonne(const std::string& nomColonne)
{
    // FCourante is read when a cell is drawn, not when the routine is made, so one routine serves
    // every row. It captures the form, which must therefore outlive the routines returned here.
    const auto cellule = [this](const std::string& nom, TCelluleListeImp& c) {
        return FCourante != nullptr && Cellule(*FCourante, nom, c);
    };
    // Must be tested before the general case at the end: this column is in the text table too, but
    // its title is computed. Only the title line differs; all other lines go to the ordinary
    // routine, built once and kept in the capture.
    if (nomColonne == "ColProfFamille")
        return [donnee = RoutineCelluleListe(*this, nomColonne, cellule)](TQRVCLBande& bande, uint32_t ligne,
                                                                         TEtatLigne& etat, QPainter& canevas,
                                                                         QRect& rect) {
            if (etat.LigneFixe && ligne == 0)
                DessinerTitreCalcule(bande, canevas, rect, TitreFamille());
            else
                donnee(bande, ligne, etat, canevas, rect);
        };
    if (nomColonne == "ColProfTravDemi")
        return [this](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
            if (etat.LigneFixe && ligne == 0)
                DessinerTitre(bande, canevas, rect, "ColProfTravDemi");
            else if (etat.LigneLue)
                DessinerMarqueImage(*this, bande, canevas, rect, FCourante != nullptr && FCourante->TravailEnDemiJournee != 0,
                                    "CocheVerte");
        };
    if (nomColonne == "ColProfCns")
        return [this](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
            if (etat.LigneFixe && ligne == 0) {
                DessinerTitreCalcule(bande, canevas, rect, TitreConseils());
                return;
            }
            if (!etat.LigneLue)
                return;
            // The background comes first and the borders last, so neither covers the texts. Both
            // are drawn for a teacher without councils as well, which keeps the grid whole.
            bande.PeindreFond(canevas, rect, clWhite, true);
            if (FCourante != nullptr && FCourante->NombreConseils != 0) {
                // The cell is cut in two without a gap or overlap: from left = 10 with a width of
                // 41, the middle is 30, the left half has 20 pixels and the right half 50 - 30 + 1
                // = 21. The total is set against the middle from the left and the marked count
                // from the right, with a pixel of space on each side.
                const int32_t milieu = rect.left() + rect.width() / 2;
                const QRect gauche(rect.left(), rect.top(), milieu - rect.left(), rect.height());
                const QRect droite(milieu, rect.top(), rect.right() - milieu + 1, rect.height());
                const uint16_t format = FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
                bande.AppliquerPolice(canevas, clBlack, false, false);
                TQRVCLBande::EcrireTexte(canevas, gauche.adjusted(0, 0, -1, 0),
                                         QString::fromStdString(Lire(FCourante->TexteConseils)),
                                         uint16_t(format | FormatTexteBande::Droite), true, QStringLiteral("."));
                // TColor keeps red in its lowest byte and blue in its highest, the reverse of the
                // usual RRGGBB notation.
                bande.AppliquerPolice(canevas, TColor(0xFF0000) /* blue */, true, true);
                TQRVCLBande::EcrireTexte(canevas, droite.adjusted(1, 0, 0, 0),
                                         QString::fromStdString(Lire(FCourante->TexteConseilsMarques)),
                                         uint16_t(format | FormatTexteBande::Gauche), true, QStringLiteral("."));
            }
            TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
        };
    // Reached after the three special columns, two of which are not in the table and would be
    // refused here. A null routine tells the caller that this column cannot be drawn.
    if (firpl::ColonneTexte(nomColonne) == nullptr)
        return nullptr;
    return RoutineCelluleListe(*this, nomColonne, cellule);
}

TFicheImpStructureProfesseurListe::TFicheImpStructureProfesseurListe(QWidget* owner)
    : TFicheImpRessourceProfesseurListe(firpl::ParametresStructure(), owner)
{
}

TFicheImpStructureProfesseurListe::~TFicheImpStructureProfesseurListe() = default;

// Exact match on the forecast's list of columns. The form's parameters and RoutineColonne both ask
// this method, so the columns offered and the columns drawn stay the same.
bool TFicheImpStructureProfesseurListe::ColonneImprimable(const std::string& nomColonne)
{
    return std::find(std::begin(firpl::ColonnesStructure), std::end(firpl::ColonnesStructure), nomColonne) !=
           std::end(firpl::ColonnesStructure);
}

TDessinColonne TFicheImpStructureProfesseurListe::RoutineColonne(const std::string& nomColonne)
{
    // Each name in the forecast's list is also in the text table, so the base class has a routine
    // for every column let through here. A column added to that list needs one there too, or it
    // will be offered without being drawn.
    return ColonneImprimable(nomColonne) ? TFicheImpRessourceProfesseurListe::RoutineColonne(nomColonne) : nullptr;
}
