/*
 * Prints the list of classes, with their parts when the list is deployed. PreparerLignes fills a
 * content with the list's own routines, sorts it in the print's order, and copies each kept line
 * into FLignes as ready text; drawing then works from those rows and no longer from the content.
 * ColonnesTexte ties the plain columns to their field and alignment, while the name and
 * ColClasseHS columns have drawing routines of their own. The static counting of lines also serves
 * the constraints print by class.
 */
#include "printing/lists/ui/FicImpRessourceClasseListe.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinEtablissement.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"

#include <QtGui/QPainter>

namespace fic_imp_ressource_classe_liste {

using L = TLigneImpClasse;
namespace F = FormatTexteBande;
constexpr uint8_t GenreAffichageClasses = 3;

using TColonneTexte = TColonneTexteImp<L>;
// Makes a reader for one field of the row. It captures nothing, so the table below can hold it as
// a plain entry.
#define VOK_CHAMP(champ) [](const L& l) { return Lire(l.champ); }
const TColonneTexte ColonnesTexte[] = {
    {"ColClasseEff", VOK_CHAMP(Effectif), F::Droite},
    {"ColClasseEffSaisi", VOK_CHAMP(EffectifSaisi), F::Droite},
    {"ColClasseEffCalcule", VOK_CHAMP(EffectifCalcule), F::Droite},
    {"ColClasseNiv", VOK_CHAMP(Niveau), F::Droite},
    {"ColClasseFamille", VOK_CHAMP(Famille), F::Gauche},
    {"ColClasseMEF", VOK_CHAMP(MEF), F::Gauche},
    {"ColClasseMh", VOK_CHAMP(MaxHeures), F::Centre},
    {"ColClasseJEG", VOK_CHAMP(JEG), F::Centre},
    {"ColClasseOcc", VOK_CHAMP(Occupation), F::Droite},
    {"ColClasseCalendrier", VOK_CHAMP(Calendrier), F::Gauche},
    {"ColClasseProfPrincipal", VOK_CHAMP(ProfsPrincipaux), F::Gauche},
    {"ColClasseTrouGlobal", VOK_CHAMP(Statistiques[0]), F::Droite},
    {"ColClasseTrouCumul", VOK_CHAMP(Statistiques[1]), F::Droite},
    {"ColClasseTrouDemiHeure", VOK_CHAMP(Statistiques[2]), F::Droite},
    {"ColClasseTrou1h", VOK_CHAMP(Statistiques[3]), F::Droite},
    {"ColClasseTrouNh", VOK_CHAMP(Statistiques[4]), F::Droite},
    {"ColClasseCoursIsoles", VOK_CHAMP(Statistiques[5]), F::Droite},
    {"ColClasseDemiJour", VOK_CHAMP(Statistiques[6]), F::Droite},
    {"ColClasseInfos", VOK_CHAMP(Infos), F::Gauche},
    {"ColClasseTOP", VOK_CHAMP(TOP), F::Droite},
    {"ColClasseEtablissement", VOK_CHAMP(Etablissement), F::Gauche},
};
#undef VOK_CHAMP
// The list's columns of the seven statistics, in the row's order.
constexpr uint8_t ColonnesStatistiques[7] = {14, 15, 16, 17, 18, 19, 20};

// Gives null for a name that isn't in the table; the callers test it.
const TColonneTexte* ColonneTexte(const std::string& nom) { return ChercherColonneTexte(ColonnesTexte, nom); }

// Whether a column prints in this base: head counts by student management, the establishment only with
// several.
bool ColonneImprimee(const std::string& nom)
{
    const bool eleves = InfosBase().GestionEleves;
    // ColClasseEff and the Saisi and Calcule pair never print together: student management chooses
    // one or the other.
    if (nom == "ColClasseEff")
        return !eleves;
    if (nom == "ColClasseEffSaisi" || nom == "ColClasseEffCalcule")
        return eleves;
    if (nom == "ColClasseEtablissement")
        return EstMultiEtablissement();
    return true;
}

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Classes;
    p.CleTitreFenetre = "FicImpRessourceClasseListeTitreFenetre";
    p.CleTitrePage = "FicImpRessourceClasseListeListeDesClasses";
    p.ClePeriodeDansLeTitre = "FicImpRessourceClasseListePeriodeDansLeTitre";
    return p;
}

// Fills a whole content just to count its lines and frees it before returning, so each call costs
// a full reading of the list.
uint32_t NombreLignes(uint16_t options)
{
    TypeContenuListeClasses contenu;
    RemplirContenuListeClasses(contenu, EtatTriListes().TriClassesImpression, options);
    const uint32_t n = NombreLignesClasses(contenu);
    LibererContenuListeClasses(contenu);
    return n;
}

// A part's figure: empty when zero, else after "+" (the gap total after "+ ").
std::string ChiffrePartie(const CelluleClasse& c, uint8_t colonne)
{
    if (c.Valeur == 0 || c.Texte.empty())
        return {};
    // Drops a sign already in the text so it isn't doubled: "+3" and "3" both give "+3", and "+ 3"
    // in column 15.
    std::string texte = c.Texte[0] == '+' ? c.Texte.substr(1) : c.Texte;
    return (colonne == 15 ? "+ " : "+") + texte;
}

// Copies one list line into a print row. The cells are read without a position, so
// AccederLigneClasse must first have made this line the current one. Parts take only the fields
// they share with classes and leave before the rest.
void RemplirLigne(TypeContenuListeClasses& contenu, const LigneListeClasses& source, L& l)
{
    const bool partie = source.Sorte == SorteLigneClasse::Partie;
    const auto cellule = [&](uint8_t colonne) { return CelluleLigneClasses(contenu, colonne, false); };
    const auto texte = [&](uint8_t colonne) { return cellule(colonne).Texte; };
    const bool eleves = InfosBase().GestionEleves;
    std::string effectif = texte(2);
    // A missing head count shows as a dash, and so does the entered count below, which takes the
    // same text.
    if (effectif.empty())
        effectif = "-";
    l.Sorte = partie ? 3 : 2;
    l.HorsPeriode = source.ActiveDansPeriode == 0 ? 1 : 0;
    Ecrire(l.Nom, partie ? NomPartieCourante(0) : texte(1));
    Ecrire(l.Effectif, effectif);
    if (eleves) {
        Ecrire(l.EffectifSaisi, effectif);
        Ecrire(l.EffectifCalcule, texte(4));
    }
    Ecrire(l.Occupation, texte(10));
    // A line inactive in the period gets no statistics at all.
    if (!l.HorsPeriode)
        for (size_t i = 0; i < 7; ++i) {
            const uint8_t colonne = ColonnesStatistiques[i];
            // The gap total isn't filled in consultation mode; the other six figures are.
            if (colonne == 15 && cadre::ModeConsultation())
                continue;
            const CelluleClasse c = cellule(colonne);
            Ecrire(l.Statistiques[i], partie ? ChiffrePartie(c, colonne) : c.Texte);
        }
    if (partie) {
        // Element packs two numbers: the part in the upper 16 bits, the class in the lower 16.
        // 0x00050002 is part 5 of class 2.
        const uint32_t numero = source.Element >> 16;
        l.Partition = PartitionDePartie(numero);
        // Reads the part the table stands on, which is this line's part only because the line was
        // accessed just before.
        if (auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse))
            l.HorsEnseignement = p->HorsEnseignement != 0 ? 1 : 0;
        return;
    }
    Ecrire(l.Niveau, texte(5));
    Ecrire(l.Famille, texte(6));
    Ecrire(l.MEF, texte(7));
    Ecrire(l.MaxHeures, texte(8));
    Ecrire(l.JEG, texte(9));
    Ecrire(l.Calendrier, texte(11));
    {
        // The print sets the two names further apart than the list does.
        GardePointeursClasses garde;
        Ecrire(l.ProfsPrincipaux, NomsProfesseursPrincipauxClasseCourante(5, ",  "));
    }
    Ecrire(l.Infos, texte(21));
    const CelluleClasse top = cellule(22);
    // Valeur carries the opposite sign: -120 is kept as 120, the number Cellule compares with 100
    // to choose the colour.
    l.ValeurTOP = -double(top.Valeur);
    Ecrire(l.TOP, top.Texte);
    if (EstMultiEtablissement())
        Ecrire(l.Etablissement, texte(26));
    // Bold marks a class that has parts while the list doesn't show them; once the parts are
    // deployed, no class is bold.
    l.Gras = !DeploiementClasses && NombrePartiesDeLaClasse(source.Element & 0xFFFF) > 0 ? 1 : 0;
}

// The height of the first name cell drawn, kept from then on.
int32_t HauteurMarque = 0;

} // namespace fic_imp_ressource_classe_liste
namespace fircl = fic_imp_ressource_classe_liste;

TFicheImpRessourceClasseListe::TFicheImpRessourceClasseListe(QWidget* owner)
    : TFicheImpListeLignes(fircl::Parametres(), owner)
{
    SansDonneeSiTableVide(TableClasse, 1, "WinImpressionAucuneDonneeAImprimer");
    Imprimante()->SetA_Titre(TraduireCle("FicImpRessourceClasseListeListeDesClasses"));
}

TFicheImpRessourceClasseListe::~TFicheImpRessourceClasseListe() = default;

// Selection wins over extraction. It also leaves out SuivreDeploiement, in line with
// PreparerLignes, which keeps only class lines for a selection; the other two choices follow the
// list's deployment.
uint16_t TFicheImpRessourceClasseListe::OptionsContenu(bool selection, bool extraction)
{
    namespace O = OptionsListeClasses;
    if (selection)
        return O::ActiviteDansPeriode | O::TriCalcule | O::Selection;
    return O::ActiviteDansPeriode | O::SuivreDeploiement | (extraction ? O::Extraites : O::Toutes);
}

void TFicheImpRessourceClasseListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    CompterClassesAffichees(selection, extraction, tout);
}

void TFicheImpRessourceClasseListe::CompterClassesAffichees(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // The selection count is what is selected in the class display, taken without filling a
    // content. The two others count list lines, so deployed parts are included.
    selection = int32_t(InfosGenre(fircl::GenreAffichageClasses).Selection.Nombre);
    extraction = int32_t(fircl::NombreLignes(OptionsContenu(false, true)));
    tout = int32_t(fircl::NombreLignes(OptionsContenu(false, false)));
}

// Rebuilds the rows from scratch and returns their number. The content lives only for this call,
// as everything printed is copied into FLignes.
uint32_t TFicheImpRessourceClasseListe::PreparerLignes()
{
    FLignes.Creer();
    const bool selection = Imprimante()->RessourceSelection();
    const uint16_t options = OptionsContenu(selection, Imprimante()->RessourceExtraction());
    // Fetched for a selection only; otherwise the set stays empty and isn't consulted.
    const std::set<uint32_t> choisies = selection ? RessourcesSelectionnees(fircl::GenreAffichageClasses) : std::set<uint32_t>();
    TypeContenuListeClasses contenu;
    {
        // Filling, sorting and reading move the class tables' current records; the guard covers
        // all three and ends before the content is freed.
        GardePointeursClasses garde;
        RemplirContenuListeClasses(contenu, EtatTriListes().TriClassesImpression, options);
        {
            // TrierListeClasses takes no content as argument: it finds the one registered here,
            // and the registration ends with this inner block. The sort has to come before the
            // reading, since positions are those of the sorted list.
            TContenuImpressionInscrit<TypeContenuListeClasses> inscrit(ContenuImpressionClasses, contenu);
            TrierListeClasses(1, true, true);
        }
        const uint32_t n = NombreLignesClasses(contenu);
        for (uint32_t position = 1; position <= n; ++position) {
            LigneListeClasses source{};
            // Level lines are headings of the list and get no row.
            if (!LigneClasseALaPosition(contenu, position, source) || source.Sorte == SorteLigneClasse::Niveau)
                continue;
            // Only the lower 16 bits are compared, as they hold the class number.
            if (selection && (source.Sorte != SorteLigneClasse::Classe || !choisies.count(source.Element & 0xFFFF)))
                continue;
            // Sets the current records that RemplirLigne reads; a line that can't be reached is
            // skipped rather than filled from the one before.
            if (!AccederLigneClasse(contenu, position))
                continue;
            fircl::RemplirLigne(contenu, source, FLignes.Nouvelle());
            FLignes.Ajouter(position);
        }
    }
    // Reached on every path, since the loop skips lines but never leaves the method.
    LibererContenuListeClasses(contenu);
    return FLignes.Nombre();
}

void TFicheImpRessourceClasseListe::LibererLignes()
{
    TFicheImpListeLignes::LibererLignes();
}

// Gives a cell's text, alignment, weight and colour. False means the column is unknown or doesn't
// print in this base; the cell has been reset by then, so nothing of an earlier one remains.
bool TFicheImpRessourceClasseListe::Cellule(const TLigneImpClasse& ligne, const std::string& nomColonne,
                                            TCelluleListeImp& cellule) const
{
    cellule = {};
    if (nomColonne == "ColClasseNom") {
        cellule.Texte = Lire(ligne.Nom);
        cellule.Gras = ligne.Gras != 0;
        return true;
    }
    if (nomColonne == "ColClasseHS") {
        // The letter stands in for the cross image in black and white. In colour the text stays
        // empty.
        cellule.Texte = ligne.HorsEnseignement != 0 && NoirEtBlanc() ? "X" : "";
        cellule.Alignement = FormatTexteBande::Centre;
        return true;
    }
    const fircl::TColonneTexte* c = fircl::ColonneTexte(nomColonne);
    if (c == nullptr || !fircl::ColonneImprimee(nomColonne))
        return false;
    cellule.Texte = c->Texte(ligne);
    cellule.Alignement = c->Alignement;
    // Class lines only, and strictly above 100: exactly 100 keeps the normal colour.
    if (nomColonne == "ColClasseTOP" && ligne.Sorte == 2 && ligne.ValeurTOP > 100)
        cellule.Couleur = clRed;
    return true;
}

// Draws the name cell, with a coloured mark before the name of a deployed part. The text is placed
// after the mark, and the frame is drawn last, over the ground and the mark.
void TFicheImpRessourceClasseListe::DessinerNom(TQRVCLBande& bande, QPainter& canevas, const QRect& rect)
{
    if (fircl::HauteurMarque == 0)
        fircl::HauteurMarque = rect.height();
    bande.PeindreFond(canevas, rect, clWhite, true);
    if (FCourante == nullptr)
        return;
    QRect texte = rect.adjusted(2, 0, -2, 0);
    if (DeploiementClasses && FCourante->Sorte == 3) {
        // Widths come from the kept height, so marks line up from row to row even if a row's
        // height differs. With h = 20 the mark runs from 20 to 30 and the name starts at 35.
        const int32_t h = fircl::HauteurMarque;
        const QRect marque(QPoint(rect.left() + h, rect.top() + h / 4),
                           QPoint(rect.left() + 3 * (h / 2), rect.bottom() - h / 4));
        bande.PeindreFond(canevas, marque, CouleurMarquePartie(FCourante->Partition), true);
        texte.setLeft(rect.left() + 7 * (h / 4));
    }
    bande.AppliquerPolice(canevas, clBlack, FCourante->Gras != 0, false);
    TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(Lire(FCourante->Nom)),
                             FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule,
                             true, QStringLiteral("."));
    TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
}

// Chooses how a column is drawn, or returns null for one that doesn't print. The name and
// ColClasseHS are caught first because neither is in ColonnesTexte and the test below would refuse
// them.
TDessinColonne TFicheImpRessourceClasseListe::RoutineColonne(const std::string& nomColonne)
{
    if (nomColonne == "ColClasseNom")
        return [this](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
            if (etat.LigneFixe && ligne == 0)
                DessinerTitre(bande, canevas, rect, "ColClasseNom");
            else if (etat.LigneLue)
                DessinerNom(bande, canevas, rect);
        };
    if (nomColonne == "ColClasseHS")
        return [this](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
            if (etat.LigneFixe && ligne == 0)
                DessinerTitre(bande, canevas, rect, "ColClasseHS");
            else if (etat.LigneLue)
                DessinerMarqueImage(*this, bande, canevas, rect,
                                    FCourante != nullptr && FCourante->HorsEnseignement != 0, "CocheCroixRouge");
        };
    // The same test as in Cellule; the two must change together, or a column could be drawn
    // without having a text.
    if (fircl::ColonneTexte(nomColonne) == nullptr || !fircl::ColonneImprimee(nomColonne))
        return nullptr;
    return RoutineCellule(nomColonne);
}
