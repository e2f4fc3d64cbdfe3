/*
 * Gives the meetings lists their behaviour: filling and sorting the rows, drawing titles and
 * cells, hints, in-place entry, and the selections by genre. A generic list form drives it through
 * a table of functions, and the columns declared here carry the drawing and entry routines with
 * their column number. Drawing and entry first turn the grid row into a data row, then read the
 * meeting's line, where a meeting of 0 means there is nothing to show or change. The start-up
 * routine must run before the meetings' core asks for the genre or the selections, since it
 * installs those hooks.
 */
#include "meetings/ui/WinAffRencontre.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "datafile/CadreTables.h"
#include "meetings/AffichagesRencontres.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/LignesRencontres.h"
#include "meetings/ResoluteurRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_rencontres_ui {

namespace C = ColonneRencontre;
namespace G = GenreAffichageRencontres;

// The last grid kind asked for, kept even when it matches no genre entry.
uint8_t FTypeGrille = 0;

// A copy, so the caller's vector does not follow later changes of the list.
std::vector<uint32_t> ElementsDe(const TListeCardinaux& liste)
{
    return std::vector<uint32_t>(liste.Elements, liste.Elements + liste.Nombre);
}

// Replaces the genre's selection, then hands it to the display. The list is rebuilt sorted and
// without doubles: 7, 3, 7 becomes 3, 7. Affichage is used directly, so the genre must already
// have its display.
void SelectionnerGenre(uint8_t genre, const std::vector<uint32_t>& elements)
{
    TypeInfosListe& infos = InfosGenre(genre);
    ReinitialiserListeCardinaux(infos.Selection);
    for (uint32_t e : elements)
        AjouterDansListeTrieeSansDoublon(e, infos.Selection);
    infos.Affichage->EcrireSelection(infos.Selection);
}

// The sort column of the meetings list display, by the current genre.
uint8_t TriRencontres()
{
    // Two sort columns are stored, one for the teachers' genre and one shared by the other genres;
    // the stored name is turned into a column number.
    const TEtatAffichagesRencontres& a = AffichagesRencontres();
    return ColonneRencontreDeNom(GenreCourant() == G::Professeurs ? a.TriListeProfesseur : a.TriListeAutres);
}

void RemplirRencontres(uint8_t tri)
{
    RemplirContenuListeRencontres();
    // The sort comes after the fill because it orders the rows just made. A number outside the
    // known columns passes an empty name instead of reading past the table of names.
    TrierContenuListeRencontres(tri < C::Nombre ? NomsColonnesRencontres[tri] : std::string_view(), GenreCourant());
}

// An element is its own row data: itself first and fourth, 0 between.
bool LocaliserSoiMeme(uint32_t element, uint32_t& converti, uint32_t& a, uint32_t& b, uint32_t& c)
{
    converti = element;
    a = b = 0;
    c = element;
    return true;
}

// The functions the generic list form calls for meetings. A refresh fills again with the stored
// sort column, so the rows keep the order chosen for the current genre.
const TGenreFicheListe GenreFicheRenc{
    .GenreRessource = G::Rencontres,
    .GenreColonnes = 0,
    .ColonneTriParDefaut = "ColNomProfesseur",
    .Tri = TriRencontres,
    .RemplirLignes = RemplirRencontres,
    .MettreAJourLignes = [] { RemplirRencontres(TriRencontres()); },
    .NombreLignes = NombreLignesRencontres,
    .LibererLignes = LibererContenuListeRencontres,
    .ElementDeLigne = RencontreDeLigne,
    .LigneDElement = LigneDeRencontre,
    .NombreTotal = NombreRencontresBase,
    .ElementsDesLignes = RencontresAffichees,
};

bool AccessibiliteCouleur()
{
    // The hook may be unset; the ordinary colours are then used.
    const auto& accessibilite = CrochetsDesImagesApplication().AccessibiliteCouleur;
    return accessibilite && accessibilite();
}

// The partner of a group column: the one on its right for the names, on its left for the wishes.
const char* Partenaire(uint8_t colonne, bool& aDroite)
{
    // The side is set before the switch, so a column without a partner still gives a defined
    // value, false, with its null name.
    aDroite = colonne == C::NomProfesseur || colonne == C::Responsable;
    switch (colonne) {
    case C::NomProfesseur:
        return "ColVoeuProfesseur";
    case C::VoeuProfesseur:
        return "ColNomProfesseur";
    case C::Responsable:
        return "ColVoeuEleve";
    case C::VoeuEleve:
        return "ColResponsable";
    default:
        return nullptr;
    }
}

// Draws one of the two title rows. A column without a subtitle has one title centred over both
// rows, and each row draws it in the same joined rectangle. With a subtitle, row 0 carries the
// group's title over the column and its partner, and row 1 the column's own. A column given a
// subtitle must therefore be one of the four that have a partner.
void DessinerTitre(TQxSkinListe& liste, TVokStringList* grille, const TColonneListeRencontre& c, int32_t ligne,
                   QRect rect)
{
    QPainter* p = grille->Canvas();
    if (p == nullptr)
        return;
    const int32_t hauteur = grille->DefaultRowHeight();
    const char* cle = c.Titre;
    int32_t marge = 2;
    if (c.SousTitre == nullptr) {
        // One title over both rows.
        if (ligne == 0)
            rect.setBottom(rect.bottom() + hauteur);
        else
            rect.setTop(rect.top() - hauteur - 1);
        marge = 10;
    } else if (ligne == 0) {
        bool aDroite = false;
        // Both columns of a group widen their rectangle towards each other, so each draws the same
        // title at the same place. Widths of 100 and 30 make the first reach 31 further right.
        const int32_t largeur = liste.LargeurColonneNommee(Partenaire(c.Colonne, aDroite)) + 1;
        if (aDroite)
            rect.setRight(rect.right() + largeur);
        else
            rect.setLeft(rect.left() - largeur);
    } else {
        cle = c.SousTitre;
    }
    p->save();
    // The rectangle goes beyond the cell, so clipping to the cell would cut the title.
    p->setClipping(false);
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    DessinerTexteCellule(*p, rect, 2, marge, QString::fromStdString(TraduireCle(cle)),
                         DT_CENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    p->restore();
}

} // namespace aff_rencontres_ui

using namespace aff_rencontres_ui;

const TGenreFicheListe& GenreFicheRencontres() { return GenreFicheRenc; }

const QImage& ImageRencontre(const std::string& nom)
{
    // Entries are added and not removed, and a std::map keeps its elements in place, so a returned
    // reference stays valid when other pictures are loaded. A picture that loads as null is kept
    // too and is not tried again.
    static std::map<std::string, QImage> images;
    auto i = images.find(nom);
    if (i == images.end())
        i = images.emplace(nom, ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Png, nom))).first;
    return i->second;
}

TCustomFicheListeRencontres::TCustomFicheListeRencontres(const TGenreFicheListe& genre, QWidget* parent)
    : TFicheListeGenre(genre, parent)
{
}

bool TCustomFicheListeRencontres::LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                                   uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    premierGenre = dernierGenre = 0;
    premiereRessource = derniereRessource = 0;
    const uint32_t ligne = LigneDeRencontre(element);
    // Must stay ahead of the early return: callers may count on the meetings table being
    // positioned even for a meeting without a row.
    AccesRencontre::Chercher(element);
    if (ligne == 0)
        return false;
    premiereRessource = derniereRessource = element;
    return true;
}

void TCustomFicheListeRencontres::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    total = int32_t(NombreRencontresBase());
    affiches = int32_t(NombreLignesRencontres());
    // The counts of the base and of the rows do not need the list, so they are given even before
    // it exists.
    selectionnes = Liste() != nullptr ? Liste()->NombreLignesSelectionnees() : 0;
}

void DessinerCelluleRencontre(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, uint8_t etat)
{
    QPainter* p = liste != nullptr ? liste->Canvas() : nullptr;
    if (p == nullptr)
        return;
    // The grid's row numbers include rows that hold no data, hence the conversion before the line
    // is read.
    const TLigneRencontre l = LigneRencontre(LigneDeDonneesFicheListe(liste, ligne));
    if (l.Rencontre == 0)
        return;
    p->save();
    // The own background is left out for a selected cell, in consultation mode, and for the
    // duration unless the genre is the students'.
    const bool fond =
        (etat & gdSelected) == 0 && !cadre::ModeConsultation() && (colonne != C::Duree || GenreCourant() == G::Eleves);
    if (fond)
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    const std::string image = ImageCelluleRencontre(colonne, l);
    // The state and the two wishes are picture columns even when they have no picture: without
    // this test an empty picture name would send them to the text branch.
    if (!image.empty() || colonne == C::Etat || colonne == C::VoeuEleve || colonne == C::VoeuProfesseur) {
        if (fond)
            p->fillRect(rect, p->brush());
        const QImage& i = ImageRencontre(image);
        // Centred in the cell: a picture 16 wide in a cell 30 wide starts 7 from the left.
        if (!i.isNull())
            p->drawImage(rect.left() + (rect.width() - i.width()) / 2, rect.top() + (rect.height() - i.height()) / 2,
                         i);
    } else {
        // The priority keeps the pen it was given; the other texts take the colour of the
        // meeting's state.
        if (colonne != C::Priorite)
            p->setPen(QCouleur(TColor(CouleurTexteEtatRencontre(l.Etat, AccessibiliteCouleur()))));
        uint16_t format = DT_LEFT | DT_SINGLELINE;
        // A start time is set to the right only once the meeting has a place; without one its text
        // stays on the left.
        if (colonne == C::Duree || (colonne == C::Debut && l.Place != PlaceRencontreAucune))
            format = DT_RIGHT | DT_SINGLELINE;
        if (colonne == C::Priorite) {
            format = DT_CENTER | DT_SINGLELINE;
            QFont police = p->font();
            police.setBold(true);
            p->setFont(police);
        }
        DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(TexteCelluleRencontre(colonne, l)), format);
    }
    p->restore();
}

void DeclarerColonnesListeRencontre(TQxSkinListe& liste, std::span<const TColonneListeRencontre> colonnes,
                                    bool (*saisissable)(uint8_t colonne))
{
    // Emptying the list first lets the columns be declared again without doubling them.
    liste.SupprimerColonnes();
    for (const TColonneListeRencontre& c : colonnes) {
        // The title routine keeps references to the list and to the column's description, so the
        // array behind the span must live as long as the list may draw its titles. A temporary
        // array would leave them dangling.
        auto titre = [&liste, &c](TVokStringList* grille, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            aff_rencontres_ui::DessinerTitre(liste, grille, c, ligne, rect);
        };
        // Left empty for a column that takes no entry; the list receives it as it is.
        TRoutineSaisieColonne saisie;
        if (saisissable(c.Colonne))
            saisie = [colonne = c.Colonne](TVokStringList* grille, int32_t colonneGrille, int32_t ligne,
                                           TypeToucheDeValidation& finale, bool& continuer) {
                SaisirCelluleRencontre(grille, colonne, colonneGrille, ligne, finale, continuer);
            };
        // An empty hint key means no hint, but the pointer itself must not be null since its first
        // character is read.
        liste.AjouterColonne(c.Nom, c.Largeur, titre, nullptr, RoutineCelluleFicheListe(DessinerCelluleRencontre, c.Colonne),
                             saisie, c.Conseil[0] != 0 ? TraduireCle(c.Conseil) : std::string());
    }
}

std::string HintCelluleRencontre(const std::string& colonne, uint32_t ligne)
{
    // The row is already a data row here, unlike in the drawing and entry routines, so it is not
    // converted.
    const TLigneRencontre l = LigneRencontre(ligne);
    if (l.Rencontre == 0)
        return {};
    switch (ColonneRencontreDeNom(colonne)) {
    case ColonneRencontre::VoeuProfesseur:
        return TexteVoeu(l.VoeuProfesseur);
    case ColonneRencontre::VoeuEleve:
        return TexteVoeu(l.VoeuEleve);
    case ColonneRencontre::NomProfesseur:
        return NomCompletProfesseur(l.Professeur, 7);
    case ColonneRencontre::NomEleve:
        return TexteCelluleRencontre(ColonneRencontre::NomEleve, l);
    case ColonneRencontre::Priorite:
        return TraduireCleFormat("FicListeRencontreVoeuProfResp", {TexteVoeu(l.VoeuProfesseur), TexteVoeu(l.VoeuEleve)});
    case ColonneRencontre::Responsable: {
        // The guardians the cell shows, a second one alone included.
        std::string texte;
        // Only the guardians present are joined: two give "A, B", and a second one alone gives "B"
        // without a comma.
        for (uint32_t r : {l.Responsable1, l.Responsable2})
            if (r != 0)
                texte += (texte.empty() ? "" : ", ") + NomCompletResponsable(r);
        return texte;
    }
    case ColonneRencontre::Matiere:
        return LibelleMatiere(l.Matiere);
    case ColonneRencontre::Salle:
        return TexteCelluleRencontre(ColonneRencontre::Salle, l);
    case ColonneRencontre::Etat: {
        // Only a failed meeting has a reason to tell. The failure code is read from the stored
        // meeting, and a code of 0, or one for which no reason is made, gives an empty hint.
        if (l.Etat != EtatRencontre::Echec)
            return {};
        const uint32_t code = LireRencontre(l.Rencontre).CodeEchec;
        const std::unique_ptr<TRaisonEchec> raison = code != 0 ? CreerRaisonEchecRencontre(code) : nullptr;
        return raison != nullptr ? raison->Libelle() : std::string();
    }
    default:
        return {};
    }
}

void SaisirCelluleRencontre(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne,
                            TypeToucheDeValidation& finale, bool& continuer)
{
    // Stays false on each way out, whether the entry succeeds or not.
    continuer = false;
    if (cadre::ModeConsultation())
        return;
    const TLigneRencontre l = LigneRencontre(LigneDeDonneesFicheListe(liste, ligne));
    if (l.Rencontre == 0)
        return;
    const CrochetsAffichagesRencontres& c = CrochetsDesAffichagesRencontres();
    switch (colonne) {
    case C::Duree: {
        std::string texte = std::to_string(l.Duree);
        // An entry given up or left empty changes nothing. The empty text must be stopped here
        // because std::stoi throws on it.
        if (!SaisirTexteDansListe(liste, TypeDonnee::Entier, colonneGrille, ligne, 3, true, false,
                                  ToucheValidationRetourTabulation, finale, texte) ||
            texte.empty())
            return;
        SaisirDureeRencontre(l.Rencontre, std::stoi(texte));
        break;
    }
    case C::Matiere:
        // A choice of 0 means that no subject was picked, and the meeting keeps its own.
        if (c.ChoisirMatiereRencontre)
            if (const uint32_t matiere = c.ChoisirMatiereRencontre(l.Matiere); matiere != 0)
                SaisirMatiereRencontre(l.Rencontre, matiere);
        break;
    case C::Priorite:
        // The hook takes no meeting: it works on the meetings current for the program, not on the
        // row read above.
        if (c.ModifierPrioriteRencontres)
            c.ModifierPrioriteRencontres();
        break;
    default:
        break;
    }
}

uint8_t IndiceSelectionTypeGrilleRencontre(uint8_t type)
{
    switch (type) {
    case 1:
        return 10;
    case 2:
        return G::Professeurs;
    case 3:
        return G::Eleves;
    case 4:
        return G::Rencontres;
    default:
        return 0;
    }
}

void SelectionnerRessourceGrilleRencontre(uint8_t type, uint32_t ressource)
{
    // Kept before the test, so the kind can be read back even when it has no genre entry and no
    // selection changes.
    FTypeGrille = type;
    const uint8_t genre = IndiceSelectionTypeGrilleRencontre(type);
    if (genre == 0)
        return;
    TypeInfosListe& infos = InfosGenre(genre);
    // Both lists are emptied first, so the resource ends up alone in each. The display is not told
    // here, unlike in SelectionnerGenre.
    ReinitialiserListeCardinaux(infos.Selection);
    ReinitialiserListeCardinaux(infos.ASelectionner);
    AjouterEnFinDeListe(ressource, infos.Selection);
    AjouterEnFinDeListe(ressource, infos.ASelectionner);
}

uint8_t TypeGrilleRencontre() { return FTypeGrille; }

void SelectionnerElementsDuGenre(uint8_t genre, const std::vector<uint32_t>& elements)
{
    SelectionnerGenre(genre, elements);
}

void InscrireWinAffRencontreInterface()
{
    VOK_UNITE_INSCRITE();
    // The display state and the rows are reset before the hooks are set, so that what the core
    // reads through them starts from the initial state.
    InitialiserAffichagesRencontres();
    LibererContenuListeRencontres();
    FTypeGrille = 0;
    for (uint8_t genre : {G::SessionsRencontre, G::Rencontres})
        InfosGenre(genre).ConvertisseurElement = LocaliserSoiMeme;
    CrochetsAffichagesRencontres& c = CrochetsDesAffichagesRencontres();
    // The selections are copied at each call, so the core sees those of that moment and may change
    // the lists while it uses the copy.
    c.Selections = [] {
        TSelectionsAffichage s;
        s.Genre = GenreCourant();
        s.Professeurs = ElementsDe(InfosGenre(G::Professeurs).Selection);
        s.Eleves = ElementsDe(InfosGenre(G::Eleves).Selection);
        return s;
    };
    c.SelectionnerProfesseurs = [](const std::vector<uint32_t>& professeurs) {
        SelectionnerGenre(G::Professeurs, professeurs);
    };
    c.SelectionnerEleves = [](const std::vector<uint32_t>& eleves) { SelectionnerGenre(G::Eleves, eleves); };
}
