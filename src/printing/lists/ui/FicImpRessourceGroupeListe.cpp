/*
 * Copies the lines of the group list into packed records, one per printed row, and draws the cells
 * from those records. PreparerLignes fills and sorts the shared ContenuListeGroupesImpression,
 * moves to each line kept and has RemplirLigne write its record; LibererLignes later releases
 * both. RoutineColonne picks the drawing: the name column has its own, with marker, indent and
 * red, and the others go through the column table. The look of a name also depends on the list tab
 * current at drawing time.
 */
#include "printing/lists/ui/FicImpRessourceGroupeListe.h"

#include "controls/lists/WinAffichage.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffClasse.h"
#include "lists/WinAffGroupe.h"
#include "lists/WinAffSalle.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Groupes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

#include <set>

namespace fic_imp_ressource_groupe_liste {

using L = TLigneImpGroupe;
namespace F = FormatTexteBande;
constexpr uint8_t GenreAffichageGroupes = 5;
constexpr uint8_t GenreGroupe = 1, GenreClasse = 2;

using TColonneTexte = TColonneTexteImp<L>;
#define VOK_CHAMP(champ) [](const L& l) { return Lire(l.champ); }
// The plain text columns: name, field read and alignment. A column absent from here, the name
// column aside, gets neither cell nor drawing routine; a new one also needs its field in the
// record and its text in RemplirLigne.
const TColonneTexte ColonnesTexte[] = {
    {"ColGroupeEffSaisi", VOK_CHAMP(EffectifSaisi), F::Droite},
    {"ColGroupeEffCalcule", VOK_CHAMP(EffectifCalcule), F::Droite},
    {"ColGroupeNiv", VOK_CHAMP(Niveau), F::Gauche},
    {"ColGroupeOcc", VOK_CHAMP(Occupation), F::Droite},
    {"ColGroupeCalendrier", VOK_CHAMP(Calendrier), F::Gauche},
};
#undef VOK_CHAMP

const TColonneTexte* ColonneTexte(const std::string& nom) { return ChercherColonneTexte(ColonnesTexte, nom); }

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Groupes;
    p.CleTitreFenetre = "FicImpRessourceGroupeListeTitreFenetre";
    p.CleTitrePage = "FicImpRessourceGroupeListeListeDesGroupes";
    p.ClePeriodeDansLeTitre = "FicImpRessourceGroupeListePeriodeDansLeTitre";
    return p;
}

// Works on a local content, so counting leaves the shared one that PreparerLignes fills untouched.
uint32_t NombreLignes(uint16_t options)
{
    TContenuListeGroupes contenu;
    RemplirContenuListeGroupes(contenu, EtatTriListes().TriGroupesImpression, options);
    const uint32_t n = NombreLignesGroupes(contenu);
    LibererContenuListeGroupes(contenu);
    return n;
}

// The lists' display flag of a resource genre: the components or parts shown under their rows.
bool AffichageDuGenre(uint8_t genre)
{
    // The flags are read at each call, so the answer follows the list windows' present state.
    // Genres without a flag, 255 included, give false.
    switch (genre) {
    case GenreGroupe: return AfficherComposantesGroupes;
    case GenreClasse: return DeploiementClasses;
    case 4: return DeploiementSalles;
    default: return false;
    }
}

uint8_t GenreOnglet()
{
    const auto& genre = CrochetsDesAffichages().GenreOngletCourant;
    // 255 stands for no known tab: it matches no row genre, so DessinNom then gives neither marker
    // nor red.
    return genre ? genre() : uint8_t(255);
}

std::string Nombre(int32_t n) { return n == 0 ? std::string("-") : std::to_string(n); }

// The current records must already be on this line, since the names and the group's head count are
// read from them, not from source. SansComposante is written for groups only and CouleurMarque for
// parts only.
void RemplirLigne(TContenuListeGroupes& contenu, const LigneListeGroupes& source, L& l)
{
    const auto texte = [&](uint8_t colonne) { return ValeurColonneGroupe(contenu, colonne, false).Texte; };
    std::string effectif;
    switch (source.Sorte) {
    case SorteLigneGroupe::Groupe: {
        l.Sorte = 1;
        Ecrire(l.Nom, groupes::NomGroupeCourant());
        // Stored in the record so that drawing can choose red without counting the components
        // again.
        l.SansComposante = NombreComposantesDuGroupe(source.Code & 0xFFFF) == 0 ? 1 : 0;
        // A group's typed head count comes from its own record, with "-" for zero; classes and
        // parts take the text of the Eff column instead.
        effectif = Nombre(cadre::Article<groupes::TGroupe>(groupes::TableGroupe)->Effectif);
        Ecrire(l.Niveau, texte(ColonneGroupe::Niv));
        Ecrire(l.Calendrier, texte(ColonneGroupe::Calendrier));
        break;
    }
    case SorteLigneGroupe::Classe:
        l.Sorte = 2;
        Ecrire(l.Nom, NomClasseCourante());
        effectif = texte(ColonneGroupe::Eff);
        Ecrire(l.Niveau, texte(ColonneGroupe::Niv));
        Ecrire(l.Calendrier, texte(ColonneGroupe::Calendrier));
        break;
    default:
        l.Sorte = 3;
        Ecrire(l.Nom, NomPartieCourante(2));
        effectif = texte(ColonneGroupe::Eff);
        // A part's level is that of its class, reached through source.Classe.
        Ecrire(l.Niveau, LibelleNiveau(NiveauClasse(source.Classe)));
        // The colour goes by the partition the part belongs to, so parts of the same partition
        // share a marker colour.
        l.CouleurMarque = CouleurMarquePartie(PartitionDePartie(source.Partie));
        break;
    }
    Ecrire(l.Effectif, effectif);
    Ecrire(l.EffectifSaisi, effectif);
    Ecrire(l.EffectifCalcule, texte(ColonneGroupe::EffCalcule));
    Ecrire(l.Occupation, texte(ColonneGroupe::Occ));
}

// The height of the first name cell drawn, kept from then on.
int32_t HauteurMarque = 0;

} // namespace fic_imp_ressource_groupe_liste
namespace firgl = fic_imp_ressource_groupe_liste;

TFicheImpRessourceGroupeListe::TFicheImpRessourceGroupeListe(QWidget* owner)
    : TFicheImpListeLignes(firgl::Parametres(), owner)
{
    SansDonneeSiTableVide(groupes::TableGroupe, 1, "WinImpressionAucuneDonneeNaEteSaisie");
    Imprimante()->SetA_Titre(TraduireCle("FicImpRessourceGroupeListeListeDesGroupes"));
}

TFicheImpRessourceGroupeListe::~TFicheImpRessourceGroupeListe() = default;

// The selection wins over the extraction. SuivreDeploiement, which ties the lines to what the list
// window shows, goes with the extraction and with the whole list, not with the selection.
uint16_t TFicheImpRessourceGroupeListe::OptionsContenu(bool selection, bool extraction)
{
    namespace O = OptionsListeGroupes;
    if (selection)
        return O::DansPeriode | O::TriCalcule | O::Selection;
    return O::DansPeriode | O::SuivreDeploiement | (extraction ? O::Extraites : O::Toutes);
}

void TFicheImpRessourceGroupeListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    // The selection's size is already known to the list display, while the other two figures each
    // fill and release a content.
    selection = int32_t(InfosGenre(firgl::GenreAffichageGroupes).Selection.Nombre);
    extraction = int32_t(firgl::NombreLignes(OptionsContenu(false, true)));
    tout = int32_t(firgl::NombreLignes(OptionsContenu(false, false)));
}

uint32_t TFicheImpRessourceGroupeListe::PreparerLignes()
{
    FLignes.Creer();
    const bool selection = Imprimante()->RessourceSelection();
    const std::set<uint32_t> choisis = selection ? RessourcesSelectionnees(firgl::GenreAffichageGroupes) : std::set<uint32_t>();
    // This content stays filled when the method returns; LibererLignes is what releases it.
    TContenuListeGroupes& contenu = ContenuListeGroupesImpression;
    RemplirContenuListeGroupes(contenu, EtatTriListes().TriGroupesImpression,
                               OptionsContenu(selection, Imprimante()->RessourceExtraction()));
    // The sort has to come before the walk, because the positions read and stored below are those
    // of the sorted list.
    TrierListeGroupes(1, false, true);
    GardePositionsGroupes garde;
    const uint32_t n = NombreLignesGroupes(contenu);
    for (uint32_t position = 1; position <= n; ++position) {
        LigneListeGroupes source{};
        if (!LigneGroupeALaPosition(contenu, position, source))
            continue;
        // Without a selection the chosen set is empty, so the flag must be tested first: the set
        // alone would reject all the groups.
        if (selection && source.Sorte == SorteLigneGroupe::Groupe && !choisis.count(source.Code & 0xFFFF))
            continue;
        // RemplirLigne reads the current records, so a line that can't be reached is skipped
        // before a record is taken for it.
        if (!AllerALigneGroupe(contenu, position))
            continue;
        firgl::RemplirLigne(contenu, source, FLignes.Nouvelle());
        FLignes.Ajouter(position);
    }
    return FLignes.Nombre();
}

void TFicheImpRessourceGroupeListe::LibererLignes()
{
    TFicheImpListeLignes::LibererLignes();
    LibererContenuListeGroupes(ContenuListeGroupesImpression);
}

// On the group tab with components shown, a part gets marker and indent, a class the indent alone,
// and a group without component turns red. On the class tab with its parts shown, a group row is
// marked too, its genre 1 differing from the tab's 2. With the display off, parts are drawn plain.
TFicheImpRessourceGroupeListe::TNomDessine TFicheImpRessourceGroupeListe::DessinNom(const TLigneImpGroupe& ligne)
{
    TNomDessine d;
    const uint8_t onglet = firgl::GenreOnglet();
    // A row's resource genre: 1 group, 2 class, 3 part.
    const uint8_t genre = ligne.Sorte;
    if (firgl::AffichageDuGenre(onglet) && genre != onglet && ligne.Sorte != 2)
        d.Marque = d.Decale = true;
    else if (onglet == firgl::GenreGroupe && ligne.Sorte == 1 && ligne.SansComposante != 0)
        d.Rouge = true;
    // Stands outside the test above, so a class is indented under any tab.
    if (ligne.Sorte == 2)
        d.Decale = true;
    return d;
}

bool TFicheImpRessourceGroupeListe::Cellule(const TLigneImpGroupe& ligne, const std::string& nomColonne,
                                            TCelluleListeImp& cellule) const
{
    // Reset first, so nothing of an earlier cell stays, even when the column is unknown and the
    // answer is false.
    cellule = {};
    if (nomColonne == "ColGroupeNom") {
        cellule.Texte = Lire(ligne.Nom);
        // Takes the red from DessinNom, as DessinerNom does, so both agree on which groups stand
        // out.
        cellule.Couleur = DessinNom(ligne).Rouge ? clRed : clBlack;
        return true;
    }
    const firgl::TColonneTexte* c = firgl::ColonneTexte(nomColonne);
    if (c == nullptr)
        return false;
    cellule.Texte = c->Texte(ligne);
    cellule.Alignement = c->Alignement;
    return true;
}

void TFicheImpRessourceGroupeListe::DessinerNom(TQRVCLBande& bande, QPainter& canevas, const QRect& rect)
{
    // Runs before the test for a missing row, so even a blank cell can fix the height. Later cells
    // reuse it, which keeps marker width and indent equal across rows of different heights.
    if (firgl::HauteurMarque == 0)
        firgl::HauteurMarque = rect.height();
    // Without a current row the cell keeps this white ground and gets no border from
    // TracerBordures.
    bande.PeindreFond(canevas, rect, clWhite, true);
    if (FCourante == nullptr)
        return;
    const TNomDessine d = DessinNom(*FCourante);
    const int32_t h = firgl::HauteurMarque;
    QRect texte = rect.adjusted(2, 0, -2, 0);
    if (d.Marque) {
        // For h = 20 the marker runs from 20 to 30 right of the cell's edge, 5 inside its top and
        // bottom, and the text starts at 35. The divisions are whole-number ones and come before
        // the products: h = 18 gives 27 and 28.
        const QRect marque(QPoint(rect.left() + h, rect.top() + h / 4),
                           QPoint(rect.left() + 3 * (h / 2), rect.bottom() - h / 4));
        bande.PeindreFond(canevas, marque, FCourante->CouleurMarque, true);
    }
    // Tested apart from Marque, so class names line up with part names although no marker precedes
    // them.
    if (d.Decale)
        texte.setLeft(rect.left() + 7 * (h / 4));
    bande.AppliquerPolice(canevas, d.Rouge ? clRed : clBlack, false, false);
    TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(Lire(FCourante->Nom)),
                             FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule,
                             true, QStringLiteral("."));
    // Traced last, so that neither the ground nor the marker covers the lines.
    TQRVCLBande::TracerBordures(canevas, rect, BorduresBande::Toutes, clBlack);
}

TDessinColonne TFicheImpRessourceGroupeListe::RoutineColonne(const std::string& nomColonne)
{
    // The name column is missing from the text column table, so it must be caught before the
    // lookup, which would answer with no routine.
    if (nomColonne == "ColGroupeNom")
        return [this](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas, QRect& rect) {
            if (etat.LigneFixe && ligne == 0)
                DessinerTitre(bande, canevas, rect, "ColGroupeNom");
            else if (etat.LigneLue)
                DessinerNom(bande, canevas, rect);
        };
    if (firgl::ColonneTexte(nomColonne) == nullptr)
        return nullptr;
    return RoutineCellule(nomColonne);
}
