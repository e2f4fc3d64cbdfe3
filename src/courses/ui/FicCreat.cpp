/*
 * Runs the modal window that creates courses or merges the selected ones. The openers at the end
 * set the edition mode, build the window, fill two shared states, the creation context (a chain of
 * subject and resource nodes) and EtatCreation (marks, periods, calendar, frequency), and then
 * show it. The lists, the period lists and the grid edit those states directly, and validation
 * turns them into courses, deletes the merged ones and rebuilds the current course context. The
 * mode has to be set before the window is filled, because the prefill, the common subject and the
 * validation read it, and both openers put it back to Cours on the way out.
 */
#include "courses/ui/FicCreat.h"

#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/QxSkinnable.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CreationCours.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/FiltresCours.h"
#include "courses/GroupesDeCours.h"
#include "courses/ListeCours.h"
#include "courses/WinEdite.h"
#include "courses/ui/CreationBlocManuelleCours.h"
#include "courses/ui/WinLibre.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ObjetInterfacable.h"
#include "framework/base/Traces.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoom.h"
#include "grid/QxGrille.h"
#include "lists/WinTri.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffMatiere.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TextesPeriodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinInfoPoids.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "placement/model/ReglesPinceaux.h"
#include "placement/solver/ContextePlacement.h"
#include "placement/ui/FicAffDonneeGrilleVok.h"
#include "placement/ui/FicStand.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <map>
#include <tuple>

namespace fic_creat {
namespace {

using S = TypeDomaineHebdomadaire;

// Set by the constructor and cleared by the destructor, so FicheCreation() gives null when no
// window exists.
TFicheCreation* Instance = nullptr;

// Indexed by the row of the frequency combo box and giving the code kept in
// EtatCreation().Frequence: row 0 "H" is code 2, row 1 "Q" is 3, row 2 "Q1" is 0, row 3 "Q2" is 1.
// The rows must stay in the order of TextesFrequence.
constexpr uint8_t CodesFrequence[4] = {2, 3, 0, 1};
constexpr const char* TextesFrequence[4] = {"H", "Q", "Q1", "Q2"};
// Indexed by brush number, like CurseurDuPinceau and the buttons FBoutons: 0 wish, 1 optional, 2
// unavailable. The three tables must keep the same order.
constexpr uint32_t DrapeauDuPinceau[3] = {MarqueCreation::Voeu, MarqueCreation::Optionnelle,
                                          MarqueCreation::Indisponible};
constexpr int32_t CurseurDuPinceau[3] = {23, 21, 22};
constexpr const char* TitresListes[6] = {"FicCreatMatieres", "FicCreatProfesseurs", "FicCreatGroupes",
                                         "FicCreatClasses",  "FicCreatParties",     "FicCreatSalles"};
// Indexed by the Valeur of a context node. Value 0 has no suffix, and TexteAvecSuffixeCreation
// lets only 1 to 4 reach this table.
constexpr const char* Suffixes[5] = {"", " (S) ", " (O) ", " (F) ", " (N) "};

// At least 1: with 0 the cell index day * places + place would be the same for each day, and the
// clamp in GrilleMouseMove would get an upper bound below its lower one.
int32_t PlacesParJour() { return std::max(InfosBase().NombrePlacesParJour, 1); }
size_t NombrePlaces() { return size_t(std::max(InfosBase().NombrePlacesParSemaine, PlacesParJour())); }

// Brings both weeks to the size of the base's week before marks are read or written. Marks already
// there are kept, new cells start free, and cells beyond a smaller week are dropped.
void DimensionnerValeurs()
{
    for (std::vector<uint32_t>& v : EtatCreation().Valeurs)
        v.resize(NombrePlaces(), 0);
}

uint8_t Mode() { return EtatEditionCours().ModeEditionCours; }
void FixerMode(uint8_t mode) { EtatEditionCours().ModeEditionCours = mode; }

// The subject is looked up by its translated name, so the result depends on the language in use.
// Callers take 0 as "no such subject".
uint32_t MatiereDeCle(const char* cle)
{
    return TCreationBlocManuelleCours::MatiereDeNom(TraduireCle(cle), 0);
}

// The node of a resource in its slot (the slot is a node kind, not a resource genre).
TNoeudContexte* NoeudDe(uint8_t genreNoeud, uint32_t ressource, TNoeudContexte* chaine)
{
    // Entries with resource 0 can sit in the chain without standing for a choice, so asking for
    // resource 0 finds nothing. Callers may therefore pass the result of a failed lookup without
    // testing it first.
    for (TNoeudContexte* n = chaine; n != nullptr; n = n->Suivant)
        if (n->Genre == genreNoeud && n->Ressource == ressource && ressource != 0)
            return n;
    return nullptr;
}

// The skin's "+AjoutItem" picture before the list titles; the program's own bitmap without a skin holding it.
QImage ImageAjoutItem(QWidget* controle) { return ImageAjoutItemListes(controle); }

// Calendar ranks start at 1 and a calendar number of 0 means the rank is empty: one calendar at
// rank 1 makes a base with calendars, one at rank 2 makes several.
bool BaseAvecCalendriers() { return CalendrierDuRang(1) != 0; }
bool PlusieursCalendriers() { return CalendrierDuRang(2) != 0; }

// A resource of the current list put with the resources tied to it into the slots of their kinds.
void AjouterRessourceParcourue(ContexteCours& contexte, uint8_t genre, uint32_t ressource, bool composantes)
{
    // Adds a resource once: if its slot already holds it, nothing changes, not even its
    // occurrences. Rooms that may enter several times are handled by PreremplirCreation, which
    // calls AjouterNoeudContexte itself for the later ones.
    const auto ajouter = [&contexte](uint8_t g, uint32_t r) {
        const uint8_t noeud = GenreNoeudDeGenreRessource(g);
        if (NoeudDe(noeud, r, contexte.Noeuds) == nullptr)
            AjouterNoeudContexte(r, 0, 1, contexte, noeud);
    };
    ajouter(genre, ressource);
    // A group brings its components along, each put in the slot of its own kind. The visitor
    // returns false each time because nothing is being searched for.
    if (composantes && genre == GenreRessource::Groupe)
        ParcourirComposantesDuGroupe(
            ressource,
            [&ajouter](const TVisiteRessource& v) {
                ajouter(v.Genre, v.Ressource);
                return false;
            },
            nullptr);
}

// The subject all the teachers of the context share; 0 as soon as one differs or a subject is there.
void AjouterMatiereCommune(ContexteCours& contexte)
{
    // A merge takes its subject from the merged courses, and PreparerFusion leaves it empty on
    // purpose when they differ. Without this test, adding a teacher in merge mode would fill it
    // in.
    if (Mode() != ModeEdition::Creation)
        return;
    uint32_t commune = 0;
    const uint32_t sansNom = MatiereSansNom();
    for (TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant) {
        if (n->Genre == GenreNoeud::Matiere && n->Ressource != 0)
            return;
        if (n->Genre != GenreNoeud::Professeur || n->Ressource == 0)
            continue;
        // Teachers without a preferred subject, or with the unnamed one, have no say. Preferences
        // 12, 0, 12 give subject 12, while 12, 0, 15 add nothing.
        const uint32_t sienne = MatierePrefProfesseur(n->Ressource);
        if (sienne == 0 || sienne == sansNom)
            continue;
        if (commune != 0 && sienne != commune)
            return;
        commune = sienne;
    }
    if (commune != 0)
        AjouterNoeudContexte(commune, 0, 1, contexte, GenreNoeud::Matiere);
}

// An entry unlinked from the chain and freed.
void EnleverNoeud(TNoeudContexte* noeud, ContexteCours& contexte)
{
    // The pointer is dead after this call, so a loop standing on the node has to stop or start
    // again. PreparerFusion also counts on the removal lowering NombreGenre, or its loop on the
    // subjects would not end.
    RetirerNoeudContexte(noeud, contexte);
    LibererNoeudContexte(noeud);
}

// The merged courses' groups give way to their classes and parts, and a part to its whole class: the new
// course gets its group back from exactly these on validation.
void NormaliserGroupesFusion(ContexteCours& contexte)
{
    // The groups are listed first because unfolding adds nodes to the chain and the loop below
    // frees the group nodes.
    std::vector<uint32_t> groupes;
    for (TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant)
        if (n->Genre == GenreNoeud::Groupe && n->Ressource != 0)
            groupes.push_back(n->Ressource);
    // A std::function, since the walk calls itself for groups inside groups. Nested groups are
    // opened but not added, so classes and parts are what enters the context.
    const std::function<void(uint32_t, int32_t)> deplier = [&](uint32_t groupe, int32_t profondeur) {
        ParcourirComposantesDuGroupe(
            groupe,
            [&](const TVisiteRessource& v) {
                if (v.Genre == GenreRessource::Groupe) {
                    // Bounds the recursion: the starting group is level 0 and groups are opened
                    // down to level 8. A group that contains itself, directly or through others,
                    // therefore still ends.
                    if (profondeur < 8)
                        deplier(v.Ressource, profondeur + 1);
                } else if (v.Genre == GenreRessource::Classe || v.Genre == GenreRessource::Partie) {
                    const uint8_t noeud = GenreNoeudDeGenreRessource(v.Genre);
                    // Two groups may share a class or a part; it enters once.
                    if (NoeudDe(noeud, v.Ressource, contexte.Noeuds) == nullptr)
                        AjouterNoeudContexte(v.Ressource, 0, 1, contexte, noeud);
                }
                return false;
            },
            nullptr);
    };
    // The components go in before the group goes out. A group that has no class or part below it
    // leaves nothing in its place.
    for (uint32_t g : groupes) {
        deplier(g, 0);
        if (TNoeudContexte* n = NoeudDe(GenreNoeud::Groupe, g, contexte.Noeuds); n != nullptr)
            EnleverNoeud(n, contexte);
    }
    // Removing a part frees the node the inner loop stands on, so the walk starts again from the
    // head after each removal and ends with a pass that removes nothing. A class with two of its
    // parts in the chain takes three passes.
    for (bool retire = true; retire;) {
        retire = false;
        for (TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant)
            if (n->Genre == GenreNoeud::Partie && n->Ressource != 0 &&
                NoeudDe(GenreNoeud::Classe, ClasseDePartie(n->Ressource), contexte.Noeuds) != nullptr) {
                EnleverNoeud(n, contexte);
                retire = true;
                break;
            }
    }
}

// The 1-based position of an entry in the chain.
uint32_t PositionDansChaine(const TNoeudContexte* noeud, const ContexteCours& contexte)
{
    // Counts the entries of every kind, including those with resource 0, so this is not the rank
    // within a kind that NoeudDeRangDansGenre takes. The result is 0 for a null entry or one that
    // is not in the chain.
    uint32_t position = 1;
    for (const TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant, ++position)
        if (n == noeud)
            return position;
    return 0;
}

// The frequency items: "Q1" and "Q2" show their code underlined in a box of 20 pixels.
class DelegueFrequences : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The item is painted from its row number and not from its stored text, so the rows of the
    // combo box must keep the order of TextesFrequence.
    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int32_t item = index.row();
        const bool choisi = option.state & QStyle::State_Selected;
        peintre->save();
        peintre->fillRect(option.rect, option.palette.color(choisi ? QPalette::Highlight : QPalette::Base));
        peintre->setPen(option.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text));
        QRect r = option.rect.adjusted(2, 0, 0, 0);
        const QString code = QString::fromLatin1(TextesFrequence[std::clamp(item, 0, 3)]);
        // The underlined codes take a fixed width so that the texts after "Q1" and "Q2" line up;
        // "H" and "Q" push the text by their own measured width.
        if (item >= 2) {
            QFont souligne = peintre->font();
            souligne.setUnderline(true);
            // The normal font is read before the underlined one is set on the painter, otherwise
            // the rest of the line would be underlined too.
            const QFont normale = peintre->font();
            peintre->setFont(souligne);
            peintre->drawText(QRect(r.left(), r.top(), 20, r.height()), Qt::AlignLeft | Qt::AlignVCenter, code);
            peintre->setFont(normale);
            r.setLeft(r.left() + 20);
        } else {
            const int32_t l = peintre->fontMetrics().horizontalAdvance(code);
            peintre->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, code);
            r.setLeft(r.left() + l);
        }
        // TexteFrequenceCreation starts with " - ", so code and text read as one phrase, the same
        // as the text stored in the combo box item.
        peintre->drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromStdString(TexteFrequenceCreation(item)) + QStringLiteral("   "));
        peintre->restore();
    }
};

} // namespace
} // namespace fic_creat
namespace fcr = fic_creat;
using S = TypeDomaineHebdomadaire;

using cadre::SemainesSelectionnees;

// Built on first use, so a module can fill the hooks whatever the order of initialisation. A hook
// may be empty, and its callers here test it before calling.
CrochetsFicheCreation& CrochetsDeLaFicheCreation()
{
    static CrochetsFicheCreation crochets;
    return crochets;
}

// One state for the whole program, which outlives the window. The constructor resets the marks,
// the frequency, the calendar and the periods, while the breaks tick is kept from one opening to
// the next.
TEtatCreation& EtatCreation()
{
    static TEtatCreation etat;
    return etat;
}

// A reference into the placement context, so choosing a brush here changes the brush of the
// placement as well.
uint8_t& TFicheCreation::Pinceau() { return ContextePlacement().Pinceau.Etat; }

TFicheCreation* FicheCreation() { return fcr::Instance; }

// Each count in NombreGenre includes one entry without a resource, hence 2 for exactly one subject
// and count - 1 for the others. With counts of 2 for subjects, 2 for teachers and 1 for classes,
// autres is 1 and creation is allowed.
bool CreationPermise(const ContexteCours& contexte)
{
    uint32_t autres = 0;
    // The test for a positive count keeps the unsigned subtraction from wrapping round when a kind
    // has no entry at all.
    for (uint8_t g = GenreNoeud::Professeur; g < GenreNoeud::Nombre; ++g)
        autres += contexte.NombreGenre[g] > 0 ? contexte.NombreGenre[g] - 1 : 0;
    return contexte.NombreGenre[GenreNoeud::Matiere] == 2 && autres > 0;
}

// Takes a code, not a combo box row. Code 0 keeps the first week of the fortnight, code 1 the
// second, and the other codes both.
void AppliquerFrequenceCreation(uint8_t code)
{
    TEtatCreation& etat = EtatCreation();
    // The sizes come first, so that the mark below reaches each cell of the week.
    fcr::DimensionnerValeurs();
    etat.Frequence = code;
    etat.ChoixSemaine = code == 0 ? 1 : code == 1 ? 2 : 3;
    for (size_t s = 0; s < 2; ++s)
        for (uint32_t& v : etat.Valeurs[s]) {
            // Code 0 puts the mark on the whole second week and code 1 on the whole first; the
            // other codes take it off both. The wishes and unavailabilities beneath are untouched,
            // so they show again when the frequency goes back to "H".
            const bool hors = (code == 0 && s == 1) || (code == 1 && s == 0);
            v = hors ? v | MarqueCreation::HorsQuinzaine : v & ~MarqueCreation::HorsQuinzaine;
        }
}

TCouleursCelluleCreation CouleursCelluleCreation(uint32_t semaine1, uint32_t semaine2, uint8_t mode)
{
    // The order of the tests is the priority: a cell out of the fortnight hides its other marks,
    // then unavailable wins over optional, and optional over wish. A free cell gives an invalid
    // colour, which DessinerCellule paints white.
    const auto couleur = [](uint32_t v) {
        v &= MarqueCreation::Masque;
        if (v & MarqueCreation::HorsQuinzaine)
            return QCouleur(CouleurRougeFoncee());
        if (v & MarqueCreation::Indisponible)
            return QCouleur(CouleurRouge());
        if (v & MarqueCreation::Optionnelle)
            return QCouleur(CouleurOrange());
        if (v & MarqueCreation::Voeu)
            return QCouleur(CouleurVerte());
        return QColor();
    };
    TCouleursCelluleCreation c;
    c.Gauche = couleur(semaine1);
    c.Droite = couleur(semaine2);
    // Hatching is read from the unmasked values and kept for modes 1 and 4; in the other modes the
    // mark stays in the value without being drawn.
    const bool hachures = mode == 1 || mode == 4;
    c.HachureGauche = hachures && (semaine1 & MarqueCreation::Hachuree) != 0;
    c.HachureDroite = hachures && (semaine2 & MarqueCreation::Hachuree) != 0;
    return c;
}

// ---- The painting stroke -------------------------------------------------------------------------------

void TTraitCreation::Appuyer(int32_t jour, int32_t place, uint32_t drapeau, int32_t placesParJour)
{
    // Starts a stroke but changes no mark yet: the first Deplacer paints, even on the pressed
    // cell. Both weeks are copied here so that each later move can start again from the state
    // before the press.
    TEtatCreation& etat = EtatCreation();
    fcr::DimensionnerValeurs();
    FPlacesParJour = std::max(placesParJour, 1);
    // Cells are laid out day after day: with 10 places a day, day 2 and place 3 give index 23.
    const size_t n = size_t(jour * FPlacesParJour + place);
    FDrapeau = drapeau;
    // The pressed cell decides for the whole stroke: if its first week already carries the brush's
    // mark, the stroke erases, otherwise it applies. The cells crossed later do not change this.
    FEfface = n < etat.Valeurs[0].size() && (etat.Valeurs[0][n] & MarqueCreation::Masque & drapeau) != 0;
    FSauve[0] = etat.Valeurs[0];
    FSauve[1] = etat.Valeurs[1];
    FDepart = FCourant = QPoint(jour, place);
    FCouvert = QRect(FDepart, FDepart);
    FEnCours = FPremier = true;
}

QRect TTraitCreation::Deplacer(int32_t jour, int32_t place)
{
    // An empty rectangle means there is nothing to repaint, and GrilleMouseMove tests for it. This
    // is the answer when no stroke is running or the mouse is still on the same cell.
    if (!FEnCours)
        return {};
    const QPoint cellule(jour, place);
    // FPremier lets the first call through although its cell is the pressed one, so a plain click
    // paints.
    if (!FPremier && cellule == FCourant)
        return {};
    FPremier = false;
    FCourant = cellule;
    const QRect ancien = FCouvert;
    // The zone runs from the pressed cell to the current one in either direction, with days as x
    // and places as y.
    FCouvert = QRect(FDepart, FDepart).united(QRect(cellule, cellule));
    Appliquer();
    // The old zone is included so that cells the stroke has left are redrawn. After a drag from
    // (1,2) to (3,5) and back to (2,3), the stroke covers days 1 to 2 and places 2 to 3, but days
    // 1 to 3 and places 2 to 5 are returned.
    return ancien.united(FCouvert);
}

void TTraitCreation::Appliquer()
{
    // Starts from the saved marks each time, so cells that leave the zone get their former marks
    // back and no cell is treated twice. Both weeks are replaced whole: a mark changed by other
    // code during the stroke would be lost at the next move.
    TEtatCreation& etat = EtatCreation();
    etat.Valeurs[0] = FSauve[0];
    etat.Valeurs[1] = FSauve[1];
    // A QRect built from two points includes its right and bottom edges, hence the <= in both
    // loops.
    for (int32_t j = FCouvert.left(); j <= FCouvert.right(); ++j)
        for (int32_t p = FCouvert.top(); p <= FCouvert.bottom(); ++p) {
            const size_t n = size_t(j * FPlacesParJour + p);
            for (std::vector<uint32_t>& v : etat.Valeurs)
                if (n < v.size())
                    v[n] = FEfface ? RetirerEtatCase(FDrapeau, v[n], true) : AppliquerEtatCase(FDrapeau, v[n], true);
        }
}

void TTraitCreation::Relacher()
{
    // The marks stay as the last move left them. From here on Deplacer returns at once, so mouse
    // moves without a button held change nothing.
    FEnCours = false;
    FSauve[0].clear();
    FSauve[1].clear();
}

// ---- Periods ---------------------------------------------------------------------------------------------

void CliquerPeriodeCreation(const std::vector<TPeriodeCreation>& periodes, int32_t ligne, uint32_t anneeComplete,
                            std::vector<uint32_t>& choisies)
{
    // Applies one click to the chosen periods, which must be sorted on entry and stay sorted:
    // insertion goes through lower_bound and the drawing code looks periods up with binary_search.
    const auto choisie = [&choisies](uint32_t p) {
        return std::find(choisies.begin(), choisies.end(), p) != choisies.end();
    };
    const auto retirer = [&choisies](uint32_t p) { std::erase(choisies, p); };
    const auto ajouter = [&choisies, &choisie](uint32_t p) {
        if (!choisie(p))
            choisies.insert(std::lower_bound(choisies.begin(), choisies.end(), p), p);
    };
    // A negative row is the title row. It empties the choice when the full year is in it, and
    // otherwise takes the periods of the list that are not closed.
    if (ligne < 0) {
        if (anneeComplete != 0 && choisie(anneeComplete)) {
            choisies.clear();
            return;
        }
        choisies.clear();
        for (const TPeriodeCreation& p : periodes)
            if (!p.Cloturee)
                ajouter(p.Periode);
        return;
    }
    if (size_t(ligne) >= periodes.size() || periodes[size_t(ligne)].Cloturee)
        return;
    const uint32_t p = periodes[size_t(ligne)].Periode;
    // With the full year chosen, a click on a period means "the year without this one": both the
    // year and the period leave the choice.
    if (anneeComplete != 0 && choisie(anneeComplete)) {
        retirer(anneeComplete);
        retirer(p);
    } else if (choisie(p)) {
        retirer(p);
    } else {
        ajouter(p);
        // The last missing period brings the full year with it. With 3 periods listed and [1, 2]
        // chosen, a click on period 3 makes 3 of 3, and the year is added. The sizes are compared
        // before the year goes in, since it would count as one more.
        if (anneeComplete != 0 && periodes.size() == choisies.size())
            ajouter(anneeComplete);
    }
}

// ---- Row texts ---------------------------------------------------------------------------------------------

std::string ConseilPeriodeCreation(uint32_t periode)
{
    const S semaines = DomaineSemainesPeriode(periode);
    const double premiere = InfosBase().DateDebutAnnee;
    return LibellePeriode(periode) + " (" + TexteDateDebutSemaines(semaines, 0, premiere) + " - " +
           TexteDateFinSemaines(semaines, 0, premiere) + ") ";
}

std::string TexteFrequenceCreation(int32_t item)
{
    // The item is the combo box row, not the frequency code; any other number gives an empty text.
    if (item < 0 || item > 3)
        return {};
    return " - " + TraduireCle("FicCreatCoursAPlacerEnSemaine") + " " + fcr::TextesFrequence[item];
}

std::string TexteMatiereCreation(const std::string& code, const std::string& libelle)
{
    // Cut in characters, never inside an accented one.
    const auto couper = [](const std::string& t, size_t n) {
        // A character is one lead byte plus the continuation bytes (10xxxxxx) after it, so an
        // accented letter stored in two bytes counts once.
        size_t i = 0;
        for (size_t vus = 0; i < t.size() && vus < n; ++vus)
            for (++i; i < t.size() && (uint8_t(t[i]) & 0xC0) == 0x80; ++i) {
            }
        return t.substr(0, i);
    };
    // The code with its dash gets at most 9 characters and the whole text 39. "MATH - " has 7 and
    // stays whole, while "ANGLAIS - " has 10 and is cut to "ANGLAIS -" before the label follows.
    return couper(couper(code + " - ", 9) + libelle, 39);
}

std::string TexteAvecSuffixeCreation(std::string nom, uint8_t mode, int32_t largeurCellule,
                                     const std::function<int32_t(const std::string&)>& largeur)
{
    // Without a suffix the name comes back as it is, even if it is wider than the cell.
    if (mode < 1 || mode > 4)
        return nom;
    const std::string suffixe = fcr::Suffixes[mode];
    // The name is shortened and the suffix kept whole, with a margin of 3 pixels. The loop also
    // ends on an empty name, so a cell too narrow for the suffix alone cannot hold it up.
    while (!nom.empty() && largeur(nom + suffixe) > largeurCellule - 3) {
        nom.pop_back();
        // Never half a UTF-8 character.
        while (!nom.empty() && (uint8_t(nom.back()) & 0xC0) == 0x80)
            nom.pop_back();
        // After "Café" has lost its last byte, the lead byte of the accented letter is left at the
        // end and goes here.
        if (!nom.empty() && (uint8_t(nom.back()) & 0xC0) == 0xC0)
            nom.pop_back();
    }
    return nom + suffixe;
}

// ---- Prefill -----------------------------------------------------------------------------------------------

bool PreremplirCreation()
{
    // Fills the creation context from the selection of the current list. It must run after the
    // window's constructor, which empties that context, and with the mode already at Creation.
    // False means the window must not open.
    ContexteCours& contexte = ContexteCreation();
    TEtatCreation& etat = EtatCreation();
    const CrochetsFicheCreation& crochets = CrochetsDeLaFicheCreation();
    // Without the hook the answer is false, and the cases tied to a display are skipped.
    const auto affichage = [&crochets](const char* groupe, const char* onglet) {
        return crochets.EstAffichageCourant && crochets.EstAffichageCourant(groupe, onglet);
    };
    const uint8_t genre = GenreCourant();
    TypeInfosListe& infos = InfosGenre(genre);
    const TListeCardinaux& selection = infos.Selection;
    // One selected subject becomes the subject of the course; with none or several the choice is
    // left to the user.
    if (affichage("VOK", "MAT") && genre == 1) {
        if (selection.Nombre == 1)
            AjouterNoeudContexte(selection.Elements[0], 0, 1, contexte, GenreNoeud::Matiere);
        return true;
    }
    // Nothing to take over is not a refusal: the window opens without a prefill.
    if (selection.Nombre == 0 || genre == 0 || genre == 1 || genre == 7)
        return true;
    // The default subject of the list.
    uint32_t matiere = 0;
    // The default subject is tried in steps: the preferred one of a single selected teacher, or
    // the reservation subject for rooms, then the "not designated" one. If none of them exists,
    // the slot stays empty and the common subject of the teachers may still fill it at the end.
    if (genre == 2 && selection.Nombre == 1)
        matiere = MatierePrefProfesseur(selection.Elements[0]);
    else if (genre == 6)
        matiere = fcr::MatiereDeCle("WinConstMatiereReservationSalle");
    if (matiere == 0 || matiere == MatiereSansNom())
        matiere = fcr::MatiereDeCle("WinConstMatiereNonDesignee");
    if (matiere != 0)
        AjouterNoeudContexte(matiere, 0, 1, contexte, GenreNoeud::Matiere);

    uint32_t calendrier = 0;
    bool incoherent = false, avecComposantes = false, sansComposantes = false;
    // Keeps the first calendar met and flags any other; 0 says nothing about the calendar.
    // Calendars 1, 0, 1 agree, while 1, 2 set incoherent.
    const auto noter = [&](uint32_t c) {
        if (calendrier == 0)
            calendrier = c;
        else if (c != 0 && c != calendrier)
            incoherent = true;
    };
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        uint32_t premiere = 0, derniere = 0;
        uint8_t premierGenre = 0, dernierGenre = 0;
        const uint32_t element = selection.Elements[i];
        uint8_t g = 0;
        uint32_t r = element;
        // In a display with levels, a selected element can stand for a resource below another. The
        // last resource located is the one to add, and the first is the class when the last is a
        // part.
        if (infos.Affichage && infos.Affichage->LocaliserElement(element, premiere, premierGenre, derniere, dernierGenre)) {
            g = dernierGenre;
            r = derniere;
        } else {
            g = genre == 2 ? GenreRessource::Professeur : genre == 3 ? GenreRessource::Classe
                : genre == 5                                         ? GenreRessource::Groupe
                                                                     : GenreRessource::Salle;
        }
        // In the lists of teachers, groups and rooms, the list itself settles the kind, whatever
        // the display has located.
        if (genre == 2)
            g = GenreRessource::Professeur;
        else if (genre == 5)
            g = GenreRessource::Groupe;
        else if (genre == 6)
            g = GenreRessource::Salle;
        if (g == GenreRessource::Classe || g == GenreRessource::Partie) {
            // For a part, the class is the first resource located. This is filled in whenever it
            // is needed, since the kind Partie can come only from LocaliserElement.
            const uint32_t classe = g == GenreRessource::Classe ? r : premiere;
            // Noted before the tests that may skip the element, so that a class left out as a
            // duplicate still counts in the calendar check.
            noter(CalendrierRessource(GenreRessource::Classe, classe));
            // A whole class already there covers its parts, and the same class is not added twice.
            if (fcr::NoeudDe(GenreNoeud::Classe, classe, contexte.Noeuds) != nullptr)
                continue;
            // A part of the class from another partition already there keeps this one out.
            if (g == GenreRessource::Partie) {
                // Parts of one partition can go together, parts of two partitions of the same
                // class cannot. With A1 in the context, A2 of the same partition enters and B1 of
                // another is left out.
                bool autre = false;
                for (TNoeudContexte* n = contexte.Noeuds; n != nullptr && !autre; n = n->Suivant)
                    autre = n->Genre == GenreNoeud::Partie && n->Ressource != 0 && n->Ressource != r &&
                            ClasseDePartie(n->Ressource) == classe &&
                            PartitionDePartie(n->Ressource) != PartitionDePartie(r);
                if (autre)
                    continue;
            }
            fcr::AjouterRessourceParcourue(contexte, g, r, false);
        } else if (g == GenreRessource::Groupe) {
            // A group without components is left out and remembered; the test at the end decides
            // from it whether to warn and whether to open.
            if (NombreComposantesDuGroupe(r) == 0) {
                sansComposantes = true;
                continue;
            }
            avecComposantes = true;
            if (fcr::NoeudDe(GenreNoeud::Groupe, r, contexte.Noeuds) != nullptr)
                continue;
            fcr::AjouterRessourceParcourue(contexte, g, r, true);
            noter(CalendrierRessource(GenreRessource::Groupe, r));
        } else if (g == GenreRessource::Salle) {
            const TNoeudContexte* n = fcr::NoeudDe(GenreNoeud::Salle, r, contexte.Noeuds);
            const uint32_t utilisees = n != nullptr ? n->Occurrences : 0;
            // A room may enter as often as it has occurrences. With 2 of them, it goes in while 0
            // or 1 is used and stays out at 2.
            if (NombreOccurrencesRessourceDeGenre(GenreRessource::Salle, r) > utilisees) {
                if (n != nullptr)
                    AjouterNoeudContexte(r, 0, 1, contexte, GenreNoeud::Salle);
                else
                    fcr::AjouterRessourceParcourue(contexte, g, r, false);
            }
        } else {
            fcr::AjouterRessourceParcourue(contexte, g, r, false);
        }
    }
    // Done after the loop because it compares the teachers of the whole selection.
    if (genre == 2)
        fcr::AjouterMatiereCommune(contexte);
    // One course cannot follow two calendars. The context stays partly filled, which does no harm
    // to the next opening, since the constructor empties it.
    if (incoherent) {
        AfficherMessage(true, TraduireCle("WinAffCoursCalendrierCoursIncohérent"),
                        TraduireCle("WinAffCoursCreationCoursImpossible"), true, 0, BoutonsMessage::OK, 3);
        return false;
    }
    // The calendar of the selected classes or groups replaces the one the constructor took from
    // the period shown; if none was noted, that one stays.
    if (calendrier != 0)
        etat.CalendrierCoursCree = calendrier;
    // In the display of groups, the message appears as soon as one selected group has no
    // component, but the window still opens if another group had some.
    if (affichage("VOK", "GROUPE") && sansComposantes) {
        AfficherMessage(true, TraduireCle("FicCreatCreationImpossible"), std::string(), true, 0, BoutonsMessage::OK, 3);
        return avecComposantes;
    }
    return true;
}

// ---- Validation --------------------------------------------------------------------------------------------

namespace fic_creat {
namespace {

// The creation context the course model takes, read from the window's context.
TContexteCreationCours ContexteDeCreation(const ContexteCours& contexte)
{
    const TEtatCreation& etat = EtatCreation();
    TContexteCreationCours c;
    c.Frequence = etat.Frequence;
    c.ChoixSemaine = etat.ChoixSemaine;
    c.Duree = contexte.Duree;
    c.AvecInterClasse = etat.RecreationMemorisee;
    c.Fractionnable = true;
    // Element 0 is kept for the subject and pushed before the walk, so it stays first wherever the
    // subject stands in the chain. The resources follow in chain order.
    c.Elements.push_back(TElementContexteCreation{0, 0, 1, 0});
    for (const TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant) {
        if (n->Ressource == 0)
            continue;
        if (n->Genre == GenreNoeud::Matiere) {
            c.Elements[0].Ressource = n->Ressource;
            c.Elements[0].ModaliteDElection = uint8_t(n->Valeur);
        } else {
            // An entry in the context stands for at least one occurrence, even if its count is 0.
            c.Elements.push_back(TElementContexteCreation{n->Genre, n->Ressource, std::max<uint32_t>(n->Occurrences, 1), 0});
        }
    }
    return c;
}

void EcrireSite(uint32_t site)
{
    // Writes to the course record that is current, so the caller must have positioned the table
    // just before. Site 0 means none was chosen and leaves the record as it is.
    if (TCours* h = TableCoursCourante(); h != nullptr && site != 0) {
        h->Site = site;
        XiModifier(h);
    }
}

} // namespace
} // namespace fic_creat

// Creates the copies, returns how many were made, and leaves them as the current course selection.
// For a merge the order matters: the new course is made first, takes over what it needs from the
// merged ones, and these are deleted only afterwards.
int32_t ValiderCreation(const TypeDomaineHebdomadaire& semainesChoisies, int32_t exemplaires, uint32_t site)
{
    TEtatCreation& etat = EtatCreation();
    ContexteCours& contexte = ContexteCreation();
    const bool fusion = fcr::Mode() == ModeEdition::Fusion;
    const S semaines = semainesChoisies.EstVide() ? S::Toutes() : semainesChoisies;
    // Read once, before the loop, so that each copy is made from the same elements.
    const TContexteCreationCours creation = fcr::ContexteDeCreation(contexte);
    std::vector<uint32_t> fusionnes;
    if (fusion) {
        const TListeCardinaux& l = ContexteCoursCourant().Cours;
        // Copied out now, because resetting the current course context below empties the very list
        // the merged courses come from.
        fusionnes.assign(l.Elements, l.Elements + l.Nombre);
        // The merged courses leave the open grids while the new one is made.
        if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
            for (uint32_t c : fusionnes)
                grilles(c);
    }
    ContexteCours& courant = ContexteCoursCourant();
    InitialiserContexteCours(courant);
    ViderSelectionGenre(7);
    std::vector<uint32_t> nouveaux;
    for (int32_t i = 0; i < std::max(exemplaires, 1); ++i) {
        // The first refusal ends the loop; copies already made are kept and counted.
        if (CreerCoursDepuisContexte(creation, semaines, etat.CalendrierCoursCree) == 0)
            break;
        // Taken at once, while the new course is still the current one. The steps below may move
        // the table, which is why they are separated by ChercherCours(cours).
        const uint32_t cours = CoursCourant();
        if (fusion) {
            // The merged classes and parts become the group made of exactly them, over the weeks.
            TParametresGroupeCours groupe;
            groupe.Semaines = semaines;
            // Runs while the merged courses still exist, as their details are carried over to the
            // new course on the next line.
            IdentifierGroupeDuCoursCourant(&groupe);
            ReporterPrecisionsCoursFusionnes(fusionnes, cours);
            ChercherCours(cours);
            RepartirCoursComplexe(cours);
            ChercherCours(cours);
            // Its resources may have changed: its sort keys again.
            MettreAJourClesDeTriCours(6);
            ChercherCours(cours);
        }
        // The course found again just above is the one that receives the site, and it is looked up
        // once more before the context reads it.
        fcr::EcrireSite(site);
        ChercherCours(cours);
        RemplirContexteCoursCourant(i > 0, false, courant, semaines);
        nouveaux.push_back(cours);
    }
    PreparerContexteCoursCourant(courant);
    // A merge whose new course was refused keeps the merged courses and the selection as they were.
    if (fusion && nouveaux.empty()) {
        // The reset above emptied the selection, so it is filled again from the copy. Nothing has
        // been deleted at this point.
        InitialiserContexteCours(courant);
        for (uint32_t c : fusionnes)
            AjouterDansListeTrieeSansDoublon(c, courant.Cours);
        return 0;
    }
    // The class-subject relations of the new courses, and of the classes the merged courses leave.
    TListeCardinaux classes{};
    // The classes are gathered while the merged courses can still be read; after the deletion
    // there would be nothing to read them from.
    if (fusion)
        for (uint32_t c : fusionnes)
            AjouterClassesDuCours(c, classes);
    // Copied to a vector so that the list can be freed at once and the classes still be used after
    // the deletion.
    const std::vector<uint32_t> classesFusionnees(classes.Elements, classes.Elements + classes.Nombre);
    LibererListeCardinaux(classes);
    if (fusion)
        SupprimerCoursDeListe(fusionnes);
    // Comes after the deletion, so the relations are worked out from the courses that remain. The
    // classes of the merged courses are passed as well, because the new course may not hold them.
    MettreAJourRelationsClasseMatiereDesCours(nouveaux, false, fusion ? &classesFusionnees : nullptr);
    // The context is made of the new courses again, resources included, so that the course sheet shows them
    // (the merge's deletions went through it).
    InitialiserContexteCours(courant);
    for (size_t i = 0; i < nouveaux.size(); ++i)
        if (ChercherCours(nouveaux[i]))
            RemplirContexteCoursCourant(true, false, courant, semaines);
    for (uint32_t c : nouveaux)
        AjouterDansListeTrieeSansDoublon(c, courant.Cours);
    PreparerContexteCoursCourant(courant);
    // The base is marked as modified only when at least one course was made.
    if (!nouveaux.empty())
        MarquerBaseModifiee();
    return int32_t(nouveaux.size());
}

// ---- The window ----------------------------------------------------------------------------------------------

TFicheCreation::TFicheCreation(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheCreation"));
    fcr::Instance = this;
    const TypeInfosBase& infos = InfosBase();
    QWidget* client = ZoneClient();
    // The context is shared and still holds what the last window left, so it is emptied before the
    // lists or the prefill use it.
    InitialiserContexteCours(ContexteCreation());
    // The default length is one hour, counted in places, and at least one place. The combo box of
    // lengths gets the same default further down.
    ContexteCreation().Duree = uint32_t(std::max(infos.NombrePlacesParHeure, 1));
    TEtatCreation& etat = EtatCreation();
    // Code 2 is combo box row 0, "H", and 3 stands for both weeks: the pair
    // AppliquerFrequenceCreation would set. The marks are wiped below, including those that put a
    // week out of the fortnight.
    etat.Frequence = 2;
    etat.ChoixSemaine = 3;
    etat.Valeurs[0].assign(fcr::NombrePlaces(), 0);
    etat.Valeurs[1].assign(fcr::NombrePlaces(), 0);
    etat.PeriodesChoisies.clear();

    // Left: placement and periods.
    auto* gauche = new QWidget(client);
    gauche->setGeometry(8, 8, 200, 420);
    auto* placement = new TQxSkinGroupBox(gauche);
    placement->SetCaption(TexteTraduit("FicCreatProprietesDePlacement"));
    placement->setGeometry(0, 0, 200, 70);
    const auto image = [placement](const char* nom, int32_t y) {
        auto* l = new QLabel(placement);
        l->setPixmap(QPixmap::fromImage(ImageRessource(nom)));
        l->setGeometry(8, y, 20, 20);
    };
    image("CoursFixe", 20);
    image("CoursVariable", 44);
    FPlaceFixe = new TQxSkinRadioButton(placement);
    FPlaceFixe->SetCaption(TexteTraduit("FicCreatPlaceFixe"));
    FPlaceFixe->setGeometry(32, 21, 130, 18);
    FPlaceFixe->SetChecked(true);
    FPlaceVariable = new TQxSkinRadioButton(placement);
    FPlaceVariable->SetCaption(TexteTraduit("FicCreatPlaceVariable"));
    FPlaceVariable->setGeometry(32, 45, 130, 18);
    FAide = new TQxFlatBoutonImage(placement);
    FAide->setObjectName(QStringLiteral("BoutonInterrogationCoursFixe"));
    TQxFlatBoutonImage::ChargerImageBouton(*FAide, "MonsieurFiche");
    FAide->setGeometry(172, 30, 22, 22);
    FAide->OnClick = [this](QObject*) { BoutonAideClick(); };
    auto* boitePeriodes = new TQxSkinGroupBox(gauche);
    boitePeriodes->SetCaption(TexteTraduit("FicCreatPeriodeDuCours"));
    boitePeriodes->setGeometry(0, 74, 200, 346);
    for (int32_t n = 0; n < 2; ++n) {
        FPeriodes[n] = new TQxSkinListe(boitePeriodes);
        FPeriodes[n]->setObjectName(n == 0 ? QStringLiteral("ListePeriodesCalendrier1")
                                           : QStringLiteral("ListePeriodesCalendrier2"));
        FPeriodes[n]->setGeometry(6, 20 + n * 162, 188, 158);
        // The window filters the events of the list's viewport, so clicks on periods go through
        // eventFilter and not through the list's own selection.
        FPeriodes[n]->Liste()->viewport()->installEventFilter(this);
        FPeriodes[n]->SurAccederHint = [this, n](QObject*, uint32_t, uint32_t ligne, TypeNomColonne&, int32_t&) {
            const std::vector<TPeriodeCreation>& lignes = FLignesPeriodes[n];
            // The row counts the title, so the fixed rows are taken off. The title gives a
            // negative index and therefore no hint.
            const int32_t i = int32_t(ligne) - FPeriodes[n]->Liste()->FixedRows();
            return i >= 0 && size_t(i) < lignes.size() ? ConseilPeriodeCreation(lignes[size_t(i)].Periode)
                                                        : std::string();
        };
    }
    // Read from the condition, not from isVisible(): the window is not shown yet.
    const bool avecGauche = NombrePeriodes() > 1;
    // With a single period there is nothing to choose, so the left column is hidden. The middle
    // then starts at 8 instead of 216, which is the margin of 8, the column of 200 and a gap of 8.
    gauche->setVisible(avecGauche);
    const int32_t largeurGauche = avecGauche ? 216 : 8;

    // Middle: characteristics and resources.
    auto* milieu = new QWidget(client);
    milieu->setGeometry(largeurGauche, 8, 300, 420);
    const bool avecSites = infos.ParametresSites.ModeSites != 0 && HandleSites() != nullptr;
    const int32_t hauteurCaracteristiques = avecSites ? 98 : 72;
    auto* caracteristiques = new TQxSkinGroupBox(milieu);
    caracteristiques->SetCaption(TexteTraduit("FicCreatCaracteristiques"));
    caracteristiques->setGeometry(0, 0, 300, hauteurCaracteristiques);
    auto* labelDuree = new QLabel(TexteTraduit("FicCreatDuree") + QStringLiteral(" :"), caracteristiques);
    labelDuree->setGeometry(6, 18, 85, 22);
    FDurees = new TQxbsSkinComboBox(caracteristiques);
    FDurees->setObjectName(QStringLiteral("ComboBoxDuree"));
    FDurees->setGeometry(95, 18, 198, 22);
    // Row i stands for i + 1 places, and BtnValiderClick turns it back the same way.
    for (int32_t pas = 1; pas <= fcr::PlacesParJour(); ++pas)
        FDurees->addItem(QString::fromStdString(TOutilDuree::NombreDePasEnChaine(pas)));
    FDurees->setCurrentIndex(std::clamp(infos.NombrePlacesParHeure - 1, 0, std::max(FDurees->count() - 1, 0)));
    auto* labelFrequence = new QLabel(TexteTraduit("FicCreatFrequence") + QStringLiteral(" :"), caracteristiques);
    labelFrequence->setGeometry(6, 44, 85, 22);
    FFrequences = new TQxbsSkinComboBox(caracteristiques);
    FFrequences->setObjectName(QStringLiteral("ComboBoxFrequence"));
    FFrequences->setGeometry(95, 44, 198, 22);
    FFrequences->setItemDelegate(new fcr::DelegueFrequences(FFrequences));
    const QString enSemaine = TexteTraduit("FicCreatCoursAPlacerEnSemaine");
    for (const char* f : fcr::TextesFrequence)
        FFrequences->addItem(QString::fromLatin1(f) + QStringLiteral(" - ") + enSemaine + QLatin1Char(' ') +
                             QString::fromLatin1(f));
    FFrequences->setCurrentIndex(0);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so setting
    // the row in code does not touch the frequency or the marks.
    connect(FFrequences, &QComboBox::activated, this, [this](int item) { ComboBoxFrequenceChange(item); });
    auto* labelSite = new QLabel(TexteTraduit("FicCreatSites") + QStringLiteral(" :"), caracteristiques);
    labelSite->setGeometry(6, 70, 85, 22);
    FSites = new TQxbsSkinComboBox(caracteristiques);
    FSites->setObjectName(QStringLiteral("ComboBoxSite"));
    FSites->setGeometry(95, 70, 198, 22);
    FSites->addItem(TexteTraduit("FicCreatAucun"));
    if (avecSites)
        for (uint32_t site : cadre::NumerosDansIndex(HandleSites(), IndexSiteNom)) {
            // The numbers run in step with the items after "none": item i of the combo box is
            // FNumerosSites[i - 1].
            FNumerosSites.push_back(site);
            FSites->addItem(QString::fromStdString(NomDuSite(site)));
        }
    FSites->setCurrentIndex(0);
    labelSite->setVisible(avecSites);
    FSites->setVisible(avecSites);
    const int32_t yRessources = hauteurCaracteristiques + 4;
    auto* ressources = new TQxSkinGroupBox(milieu);
    ressources->SetCaption(TexteTraduit("FicCreatRessourcesDuCours"));
    ressources->setGeometry(0, yRessources, 300, 420 - yRessources);
    FListes = new TQxMultiListes(ressources);
    FListes->setObjectName(QStringLiteral("MultiListesCreation"));
    FListes->setGeometry(6, 18, 288, 420 - yRessources - 18 - 28);
    ConstruireListes();
    FRecreation = new TQxSkinCheckBox(ressources);
    FRecreation->SetCaption(TexteTraduit("FicCreatInterclasses"));
    FRecreation->setToolTip(TexteTraduit("FicCreatInterclassesHint"));
    FRecreation->setGeometry(6, 420 - yRessources - 26, 288, 20);
    const bool avecRecreation = infos.RecreationMatin || infos.RecreationApresMidi;
    FRecreation->setVisible(avecRecreation);
    // The tick is remembered between openings. Where the base has no break the box is hidden, so
    // an old tick is dropped here, or it would reach the new course unseen.
    if (!avecRecreation)
        etat.RecreationMemorisee = false;
    FRecreation->SetChecked(etat.RecreationMemorisee);
    FRecreation->OnClick = [this](QObject*) { EtatCreation().RecreationMemorisee = FRecreation->Checked(); };

    // Right: the marks.
    const int32_t xDroite = largeurGauche + 308;
    auto* droite = new TQxSkinGroupBox(client);
    droite->SetCaption(TexteTraduit("FicCreatDisponibilite"));
    droite->setGeometry(xDroite, 8, 420, 420);
    const char* images[3] = {"PinceauVert", "PinceauOrange", "PinceauRouge"};
    const char* cles[3] = {"FicCreatVoeux", "FicCreatIndisponibilitesSouples", "FicCreatIndisponibilites"};
    int32_t x = 6;
    // From left to right: unavailable, optional, wish. The number p, not the position, indexes the
    // images, the labels and FBoutons.
    for (uint8_t p : {uint8_t(2), uint8_t(1), uint8_t(0)}) {
        auto* b = new TQxFlatBoutonImage(droite);
        TQxFlatBoutonImage::ChargerImageSeule(*b, images[p], 28);
        b->SetGroupIndex(1);
        b->setGeometry(x, 18, 28, 28);
        b->OnClick = [this, p](QObject*) { ChoisirPinceau(p); };
        auto* l = new QLabel(TexteTraduit(cles[p]), droite);
        l->setGeometry(x + 32, 18, 100, 28);
        l->setWordWrap(true);
        // Makes the label act like its button: eventFilter reads this property when the mouse is
        // released and picks the brush.
        l->setProperty("pinceau", int(p));
        l->installEventFilter(this);
        FBoutons[p] = b;
        x += 140;
    }
    FGrille = new TQxCustomGrille(droite);
    FGrille->setObjectName(QStringLiteral("GrilleCreation"));
    ConfigurerGrilleSemaine(*FGrille);
    FGrille->SetMinRowHeight(TFicheStandard::HauteurMinimaleLigne(infos.NombrePlacesParHeure));
    FGrille->SetVertCadreAdjust(infos.NombrePlacesParHeure == 1 && infos.AvecSequences ? TCadreAdjust::caCenter
                                                                                       : TCadreAdjust::caBarre);
    FGrille->setGeometry(6, 52, 408, 362);
    FGrille->OnDrawCell = [this](QObject*, QPainter& peintre, int32_t colonne, int32_t ligne, const QRect& rect) {
        DessinerCellule(peintre, colonne, ligne, rect);
    };
    FGrille->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle, TCoordonneeGrille cellule) {
        return StyleLigneGrilleHoraire(*FGrille, cellule);
    };
    FGrille->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton bouton, TShiftState, int32_t, int32_t,
                                         TCoordonneeGrille c) {
        // Only the left button starts a stroke. The move handler needs no such test, because it
        // does nothing when no stroke is running.
        if (bouton == Qt::LeftButton)
            GrilleMouseDown(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseMove = [this](QObject*, TShiftState, int32_t, int32_t, TCoordonneeGrille c) {
        GrilleMouseMove(c.Colonne, c.Ligne);
    };
    FGrille->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, TShiftState, int32_t, int32_t, TCoordonneeGrille) {
        FTrait.Relacher();
    };

    // Bottom bar.
    const int32_t largeur = xDroite + 420;
    auto* labelCopies = new QLabel(TexteTraduit("FicCreatNombreExemplaires") + QStringLiteral(" :"), client);
    labelCopies->setGeometry(8, 436, 150, 24);
    FExemplaires = new TQxbsSkinComboBox(client);
    FExemplaires->setObjectName(QStringLiteral("ComboBoxExemplaire"));
    FExemplaires->setGeometry(160, 436, 60, 24);
    for (int32_t i = 1; i <= 10; ++i)
        FExemplaires->addItem(QString::number(i));
    FBtnAnnuler = new TQxbsSkinButton(client);
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCaption(TexteTraduit("FicCreatAnnuler"));
    FBtnAnnuler->setGeometry(largeur - 220, 436, 105, 24);
    // Closing with 2 makes no course; BtnValiderClick closes with 1.
    FBtnAnnuler->OnClick = [this](QObject*) { done(2); };
    FBtnValider = new TQxbsSkinButton(client);
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->setGeometry(largeur - 105, 436, 105, 24);
    FBtnValider->OnClick = [this](QObject*) { BtnValiderClick(); };
    OnBoutonFermerTitreClick = [this](QObject*) { done(2); };
    SetClientWidth(largeur + 8);
    SetClientHeight(468);
    setMinimumSize(560, 451);

    // The course calendar: the one calendar of the period shown.
    etat.CalendrierCoursCree = 0;
    if (fcr::BaseAvecCalendriers()) {
        TListeCardinaux calendriers{};
        ListerCalendriersDePeriode(PeriodeActive(), calendriers);
        // The calendar is taken only if it is the single one holding the period shown. Otherwise
        // it stays 0 until the prefill, a click on a period, a chosen class or showEvent sets it.
        if (calendriers.Nombre == 1)
            etat.CalendrierCoursCree = calendriers.Elements[0];
        LibererListeCardinaux(calendriers);
    }
    ConstruirePeriodes();
    // Comes last because it uses the brush buttons and the grid.
    ChoisirPinceau(2);
}

TFicheCreation::~TFicheCreation()
{
    // Cleared only if it still points here, so the end of one window cannot hide another that has
    // taken its place.
    if (fcr::Instance == this)
        fcr::Instance = nullptr;
    EtatCreation().PeriodesChoisies.clear();
}

void TFicheCreation::ConstruireListes()
{
    // List n (1 to 6) shows the node kind n - 1, and from list 2 on the resource kind is n - 2.
    // The handlers below rely on this shift.
    FListes->SetListCount(6);
    FListes->SetVokOptions(static_cast<TVokOptions>(FListes->VokOptions() | AvecSuppression | AvecCreation |
                                                    AvecModification));
    FListes->SupprimerColonnes();
    const auto titre = [this](TVokStringList* liste, int32_t colonne, int32_t, QRect& r, TListVokDrawState) {
        const int32_t n = FListes->NumeroListe(liste->parentWidget());
        QPainter* p = liste->Canvas();
        if (n < 1 || n > 6 || p == nullptr || colonne != 0)
            return;
        int32_t gauche = 2;
        // The list of subjects has no add picture, so its title starts further left.
        if (n > 1) {
            const QImage ajout = fcr::ImageAjoutItem(FListes);
            p->drawImage(QPoint(r.left() + 1, r.top() + (r.height() - ajout.height()) / 2), ajout);
            gauche += ajout.width() + 2;
        }
        p->setPen(Qt::black);
        p->drawText(r.adjusted(gauche, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, TexteTraduit(fcr::TitresListes[n - 1]));
    };
    // The lists allow creation: their one fixed row is the creation row, drawn by the creation routine, and a
    // click on it adds a resource.
    FListes->AjouterColonne(
        "1", 270, titre, titre,
        [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            const int32_t n = FListes->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            if (p == nullptr || n < 1)
                return;
            const ContexteCours& contexte = ContexteCreation();
            // Rank 1 of a kind is the entry without a resource, and row 0 is the creation row, so
            // row r shows rank r + 1: the first real entry, rank 2, is on row 1.
            const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(n - 1), contexte);
            if (noeud == nullptr || noeud->Ressource == 0)
                return;
            QFont police = p->font();
            police.setBold(true);
            p->setFont(police);
            p->setPen(Qt::black);
            std::string texte;
            const uint8_t genre = uint8_t(std::max(n - 2, 0));
            if (n == 1)
                texte = TexteMatiereCreation(CodeMatiere(noeud->Ressource), LibelleMatiere(noeud->Ressource));
            else if (noeud->Ressource == RessourceSansNom(genre))
                texte = TraduireCle(n <= 3 ? "FicCreatAucun" : "FicCreatAucune");
            else
                NomRessource(genre, noeud->Ressource, 0, texte, 0);
            // Measured after the bold font is set; with the plain font the names would be cut too
            // late and run over the cell.
            const QFontMetrics mesure(p->font());
            texte = TexteAvecSuffixeCreation(texte, uint8_t(noeud->Valeur), r.width(), [&mesure](const std::string& t) {
                return mesure.horizontalAdvance(QString::fromStdString(t));
            });
            p->drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(texte));
            // For rooms, a count above 1 is written at the right edge.
            if (n == 6 && noeud->Occurrences > 1)
                p->drawText(QRect(r.right() - 22, r.top(), 22, r.height()), Qt::AlignVCenter | Qt::AlignRight,
                            QString::number(noeud->Occurrences));
        },
        [this](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            const int32_t n = FListes->NumeroListe(liste->parentWidget());
            EditerLigneCreation(n, ligne);
            // One choice per click: the chooser does not open again after a choice or a refusal.
            continuer = false;
        });
    FListes->AjouterColonne("2", 20, nullptr, nullptr, nullptr, nullptr);
    // The panel numbers its lists from 0 here.
    FListes->SurListeAccederHint = [this](QObject*, int32_t rang, uint32_t, uint32_t ligne, TypeNomColonne&,
                                          int32_t&) { return ConseilLigne(rang + 1, int32_t(ligne)); };
    FListes->SurSelection = [this](QObject* objet) { ListeSelectionChange(FListes->NumeroListe(qobject_cast<QWidget*>(objet))); };
    FListes->SurSuppression = [this](QObject* objet) {
        auto* l = qobject_cast<TQxSkinListe*>(objet);
        const int32_t n = FListes->NumeroListe(l);
        if (l == nullptr || n < 1 || l->NombreLignesSelectionnees() == 0)
            return;
        // The entry of the first selected row, with what came with it.
        const TNoeudContexte* noeud =
            NoeudDeRangDansGenre(uint32_t(l->LigneSelectionnee(1)) + 1, uint8_t(n - 1), ContexteCreation());
        if (noeud != nullptr && noeud->Ressource != 0)
            RetirerEntreeContexte(noeud->Genre, noeud->Ressource, noeud->Valeur);
        // Lists 3 to 5 hold the groups, classes and parts, which carry a calendar. Removing one
        // may change the course calendar and free the other period list.
        if (n >= 3 && n <= 5)
            ControlerCalendrierCours();
        MettreAJourListes();
        FGrille->RafraichirGrille();
    };
}

// Period list n belongs to the calendar of rank n. The result is 0 when there is none, and list 1
// then shows the periods of the year.
uint32_t TFicheCreation::CalendrierDeListe(int32_t n) const { return CalendrierDuRang(uint32_t(n)); }

void TFicheCreation::ConstruirePeriodes()
{
    for (int32_t n = 1; n <= 2; ++n) {
        std::vector<TPeriodeCreation>& lignes = FLignesPeriodes[n - 1];
        lignes.clear();
        const uint32_t calendrier = CalendrierDeListe(n);
        TListeCardinaux liste{};
        // Without a calendar, list 1 takes the existing periods except the full year, for which
        // the title row stands. List 2 stays empty and is hidden.
        if (calendrier != 0 || n == 1) {
            if (calendrier != 0)
                ListerPeriodesCalendrier(calendrier, false, liste);
            else
                for (int32_t p = 1; p <= NombrePeriodes(); ++p)
                    if (uint32_t(p) != PeriodeDIdent(IdentPeriodeAnneeComplete()) && PeriodeExiste(uint32_t(p)))
                        AjouterDansListeTrieeSansDoublon(uint32_t(p), liste);
        }
        TPeriode* table = HandlePeriodes();
        XiPositionGuard garde(table);
        for (uint32_t i = 0; i < liste.Nombre; ++i) {
            // The colour is 0 when the table is missing or the record cannot be read; the period
            // is listed all the same.
            const int32_t couleur = table != nullptr && XiLireArticle(table, liste.Elements[i]) ? table->Couleur : 0;
            lignes.push_back(TPeriodeCreation{liste.Elements[i], EstClotureePeriode(liste.Elements[i]), couleur});
        }
        LibererListeCardinaux(liste);
        TQxSkinListe* l = FPeriodes[n - 1];
        l->SupprimerColonnes();
        l->AjouterColonne(
            "1", l->width() - 17,
            [this, n](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
                if (QPainter* p = liste->Canvas(); p != nullptr)
                    DessinerTitrePeriodes(n, *p, r);
            },
            nullptr,
            [this, n](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                if (QPainter* p = liste->Canvas(); p != nullptr)
                    DessinerPeriode(n, *p, ligne - liste->FixedRows(), r);
            },
            nullptr, "");
        // One row more than the periods, for the title.
        l->SetRowCount(int32_t(lignes.size()) + 1);
        l->setVisible(!lignes.empty());
    }
}

void TFicheCreation::DessinerTitrePeriodes(int32_t n, QPainter& p, const QRect& r)
{
    const TEtatCreation& etat = EtatCreation();
    const uint32_t annee = PeriodeDIdent(IdentPeriodeAnneeComplete());
    // The title is ticked when the full year is chosen, provided the list is the one of the course
    // calendar. The binary search is why the chosen periods must stay sorted.
    const bool coche = (CalendrierDeListe(n) == 0 || CalendrierDeListe(n) == etat.CalendrierCoursCree) &&
                       annee != 0 &&
                       std::binary_search(etat.PeriodesChoisies.begin(), etat.PeriodesChoisies.end(), annee) &&
                       !SemainesSelectionnees().EstVide();
    if (coche) {
        const QImage image = ImageRessource("CocheVerte");
        p.drawImage(QPoint(r.left() + 2, r.top() + (r.height() - image.height()) / 2), image);
    }
    p.setPen(Qt::black);
    p.drawText(r.adjusted(20, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
               TexteTraduit("FicCreateCalendrier") + QLatin1Char(' ') + QString::number(n));
}

void TFicheCreation::DessinerPeriode(int32_t n, QPainter& p, int32_t i, const QRect& r)
{
    const std::vector<TPeriodeCreation>& lignes = FLignesPeriodes[n - 1];
    if (i < 0 || size_t(i) >= lignes.size())
        return;
    const TPeriodeCreation& periode = lignes[size_t(i)];
    const TEtatCreation& etat = EtatCreation();
    const bool choisie =
        std::binary_search(etat.PeriodesChoisies.begin(), etat.PeriodesChoisies.end(), periode.Periode);
    // A closed period gets no tick even if it is among the chosen ones, which happens when
    // ControlerCalendrierCours takes a whole calendar.
    if (choisie && !periode.Cloturee &&
        (CalendrierDeListe(n) == 0 || CalendrierDeListe(n) == etat.CalendrierCoursCree)) {
        const QImage coche = ImageRessource("CocheVerte");
        p.drawImage(QPoint(r.left() + 2, r.top() + (r.height() - coche.height()) / 2), coche);
    }
    const bool actif = FPeriodes[n - 1]->isEnabled();
    p.setPen(periode.Cloturee ? Qt::gray : actif ? Qt::black : Qt::darkGray);
    // The swatch has a tenth of the row, at least 8 pixels. In a row 171 wide the tenth is 17, so
    // the swatch starts 15 left of the right edge and is 14 wide.
    const int32_t dixieme = std::max(r.width() / 10, 8);
    p.drawText(r.adjusted(20, 0, -dixieme, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromStdString(LibellePeriode(periode.Periode)));
    // The period's colour in the last tenth, hatched when it is closed.
    const QRect pastille(r.right() - dixieme + 2, r.top() + 2, dixieme - 3, r.height() - 4);
    p.fillRect(pastille, QCouleur(TColor(periode.Couleur)));
    if (periode.Cloturee)
        HachurerRectangle(p, pastille, 4, clBlack, TColor(periode.Couleur));
}

bool EditerLigneContexteCreation(int32_t liste, int32_t ligne, const QRect& rectangle, bool matieresExtraites)
{
    // Tells the shared edition state what is being edited, opens the chooser and puts the choice
    // into the context. It returns true even when the user cancels, since false is kept for a list
    // number out of 1 to 6. Refreshing the window is left to the caller.
    if (liste < 1 || liste > 6)
        return false;
    ContexteCours& contexte = ContexteCreation();
    TEtatEditionCours& e = EtatEditionCours();
    e.RubriqueEditee = uint8_t(liste - 1);
    e.GenreEdite = RangDeGenre(e.RubriqueEditee);
    // Row 0 is the creation row and gives no node, which means an addition.
    const TNoeudContexte* noeud = ligne >= 1 ? NoeudDeRangDansGenre(uint32_t(ligne) + 1, e.RubriqueEditee, contexte)
                                             : nullptr;
    // The node found is checked for its kind and its resource before it is treated as an edited
    // entry. When AjoutEnCours is false the node is not null, and the lines below rely on that.
    e.AjoutEnCours = noeud == nullptr || noeud->Genre != e.RubriqueEditee || noeud->Ressource == 0;
    e.RessourceEditee = e.AjoutEnCours ? 0 : noeud->Ressource;
    e.MatiereEditee = liste == 1 ? e.RessourceEditee : 0;
    e.ModaliteEditee = e.AjoutEnCours ? 0 : noeud->Valeur;
    if (liste == 1) {
        // The chooser lists the subjects for the course being made, whatever display is current and whatever
        // an earlier choice left in its context.
        TFicheSelection& f = *FicheSelection();
        f.Contexte = {};
        f.Contexte.ContexteCours = fcr::Mode();
        std::vector<TMatiereChoisie> matieres;
        if (ChoisirMatieres(&matieres, matieresExtraites, 0, rectangle) == 1)
            for (const TMatiereChoisie& m : matieres)
                AjouterMatiereContexte(m.Matiere, uint8_t(m.Option));
    } else {
        // The rows are read while the chooser is open; the context changes once it has closed.
        std::vector<TLigneRessourceChoisie> choisies;
        // The callback copies the chosen rows while the chooser is open and says whether there are
        // any. The copy is what gets added afterwards.
        const int32_t resultat = ChoisirRessourceLibre(
            e.GenreEdite,
            [&choisies] {
                choisies = RessourcesChoisies(*FicheSelection());
                return !choisies.empty();
            },
            rectangle);
        if (resultat == 1)
            AjouterRessourcesChoisies(choisies);
    }
    return true;
}

void TFicheCreation::EditerLigneCreation(int32_t liste, int32_t ligne)
{
    if (!EditerLigneContexteCreation(liste, ligne, QRect(FListes->mapToGlobal(QPoint(0, 0)), FListes->size()), false))
        return;
    ContexteCours& contexte = ContexteCreation();
    // Refreshes in order: the calendar follows the groups, classes and parts; the common subject
    // follows the teachers; and the lists come last, so that they show what these two steps
    // changed.
    if (liste >= 3 && liste <= 5)
        ControlerCalendrierCours();
    if (liste == 2)
        fcr::AjouterMatiereCommune(contexte);
    MettreAJourListes();
    FGrille->RafraichirGrille();
}

void TFicheCreation::ListeSelectionChange(int32_t liste)
{
    // Forgets the former entry first, so the subject list, an empty selection or a creation row
    // leaves nothing selected.
    FEntreeSelectionnee = nullptr;
    FPositionSelectionnee = 0;
    TQxSkinListe* l = liste >= 2 && liste <= 6 ? FListes->Liste(liste) : nullptr;
    if (l == nullptr || l->NombreLignesSelectionnees() == 0)
        return;
    const ContexteCours& contexte = ContexteCreation();
    const TNoeudContexte* noeud =
        NoeudDeRangDansGenre(uint32_t(l->LigneSelectionnee(1)) + 1, uint8_t(liste - 1), contexte);
    if (noeud == nullptr || noeud->Genre != uint8_t(liste - 1) || noeud->Ressource == 0)
        return;
    // A pointer into the chain, good only until an entry is added or removed. MettreAJourListes
    // clears it for that reason.
    FEntreeSelectionnee = noeud;
    FPositionSelectionnee = fcr::PositionDansChaine(noeud, contexte);
}

std::string TFicheCreation::ConseilLigne(int32_t liste, int32_t ligne) const
{
    if (liste < 1 || liste > 6 || ligne < 1)
        return {};
    const TNoeudContexte* noeud = NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), ContexteCreation());
    if (noeud == nullptr || noeud->Genre != uint8_t(liste - 1) || noeud->Ressource == 0)
        return {};
    // The full label, since the cell itself cuts it.
    if (liste == 1)
        return LibelleMatiere(noeud->Ressource);
    std::string texte;
    NomRessourceAffichable(uint8_t(liste - 2), noeud->Ressource, nullptr, texte, std::string(), false, 0, 0);
    return texte;
}

void TFicheCreation::BoutonAideClick()
{
    // The help window is built only to lend its panel to the message, so it has to live until
    // AfficherMessage returns.
    TFicheAidePlacementCours aide;
    AfficherMessage(true, std::string(), TraduireCle("FicCreatProprietesDePlacement"), 4, BoutonsMessage::OK,
                    static_cast<PanneauMessage>(aide.PanelAidePlacementCours()), 0, 0, 0, true);
}

void TFicheCreation::ChoisirSiteCommun()
{
    // Picks a site only if all the merged courses share one. Sites 4 and 4 give 4; sites 4 and 0,
    // or 4 and 7, give "none". A course that cannot be found counts as being without a site.
    uint32_t commun = 0;
    bool premier = true;
    const TListeCardinaux& selection = ContexteCoursCourant().Cours;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        const uint32_t site = ChercherCours(selection.Elements[i]) ? TableCoursCourante()->Site : 0;
        if (site == 0 || (!premier && site != commun)) {
            commun = 0;
            break;
        }
        commun = site;
        premier = false;
    }
    const auto it = std::find(FNumerosSites.begin(), FNumerosSites.end(), commun);
    // Item 0 is "none", hence the + 1.
    FSites->setCurrentIndex(commun != 0 && it != FNumerosSites.end() ? int32_t(it - FNumerosSites.begin()) + 1 : 0);
}

void TFicheCreation::ListePeriodesMouseDown(int32_t calendrier, int32_t ligne)
{
    TEtatCreation& etat = EtatCreation();
    const uint32_t sien = CalendrierDeListe(calendrier);
    // A click in the list of another calendar moves the course to that calendar. The periods
    // chosen so far belong to the old one and are dropped before the click is applied.
    if (sien != 0 && etat.CalendrierCoursCree != sien) {
        etat.CalendrierCoursCree = sien;
        etat.PeriodesChoisies.clear();
    }
    CliquerPeriodeCreation(FLignesPeriodes[calendrier == 2 ? 1 : 0], ligne,
                           PeriodeDIdent(IdentPeriodeAnneeComplete()), etat.PeriodesChoisies);
    // Both lists are redrawn, because their ticks depend on the course calendar.
    for (TQxSkinListe* l : FPeriodes)
        l->Liste()->viewport()->update();
    MettreAJourListes();
}

void TFicheCreation::ControlerCalendrierCours()
{
    // With one calendar or none, no conflict can arise and both the choice and the lists are left
    // alone.
    if (!fcr::PlusieursCalendriers())
        return;
    TEtatCreation& etat = EtatCreation();
    const ContexteCours& contexte = ContexteCreation();
    uint32_t calendrier = 0;
    // The first entry found decides, looking at groups, then classes, then parts. Rank 2 is the
    // first real entry of a kind, and g - 1 turns the node kind into the resource kind.
    for (uint8_t g : {GenreNoeud::Groupe, GenreNoeud::Classe, GenreNoeud::Partie}) {
        const TNoeudContexte* n = NoeudDeRangDansGenre(2, g, contexte);
        if (n != nullptr && n->Genre == g && n->Ressource != 0) {
            calendrier = CalendrierRessource(uint8_t(g - 1), n->Ressource);
            break;
        }
    }
    const auto periodesDe = [this](uint32_t c) -> const std::vector<TPeriodeCreation>& {
        return FLignesPeriodes[RangDuCalendrier(c) == 2 ? 1 : 0];
    };
    if (calendrier != 0) {
        etat.CalendrierCoursCree = calendrier;
        // A choice holding a period of another calendar does not hold for this one (the full year is of every
        // calendar).
        const std::vector<TPeriodeCreation>& siennes = periodesDe(calendrier);
        const uint32_t annee = PeriodeDIdent(IdentPeriodeAnneeComplete());
        if (std::any_of(etat.PeriodesChoisies.begin(), etat.PeriodesChoisies.end(), [&](uint32_t choisie) {
                return choisie != annee && std::none_of(siennes.begin(), siennes.end(), [choisie](const TPeriodeCreation& p) {
                           return p.Periode == choisie;
                       });
            }))
            etat.PeriodesChoisies.clear();
    }
    // Only the list of the calendar found stays usable. With no group, class or part, both lists
    // are open and a click decides.
    FPeriodes[0]->SetEnabled(calendrier == 0 || RangDuCalendrier(calendrier) == 1);
    FPeriodes[1]->SetEnabled(calendrier == 0 || RangDuCalendrier(calendrier) == 2);
    // Nothing chosen: the course takes every period of its calendar.
    if (etat.PeriodesChoisies.empty() && etat.CalendrierCoursCree != 0) {
        for (const TPeriodeCreation& p : periodesDe(etat.CalendrierCoursCree))
            etat.PeriodesChoisies.push_back(p.Periode);
        // The sort keeps the rule the drawing and CliquerPeriodeCreation depend on.
        std::sort(etat.PeriodesChoisies.begin(), etat.PeriodesChoisies.end());
    }
    for (TQxSkinListe* l : FPeriodes)
        l->Liste()->viewport()->update();
}

void TFicheCreation::MettreAJourListes()
{
    const ContexteCours& contexte = ContexteCreation();
    FListes->setUpdatesEnabled(false);
    // The count of a kind includes its entry without a resource, which makes room for the creation
    // row: a count of 3 gives rows 0 to 2, with entries on rows 1 and 2. The minimum of 1 keeps
    // the creation row there.
    for (int32_t n = 1; n <= 6; ++n)
        FListes->ChangerNombreLignes(n, int32_t(std::max<uint32_t>(contexte.NombreGenre[n - 1], 1)));
    // The entries may have moved or gone.
    FEntreeSelectionnee = nullptr;
    FPositionSelectionnee = 0;
    FListes->setUpdatesEnabled(true);
    FListes->RafraichirListes();
    // The button follows the context here, so any change to the context has to end with this call.
    FBtnValider->setEnabled(CreationPermise(contexte));
}

void TFicheCreation::PreparerCreation()
{
    SetCaption(TexteTraduit("FicCreatCreationDesCours"));
    FBtnValider->SetCaption(TexteTraduit("FicCreatCreer"));
    // Stays off until showEvent calls MettreAJourListes, which looks at the prefilled context.
    FBtnValider->setEnabled(false);
}

// Fills the window from the selected courses: their united weeks, the longest length, the calendar
// of the first, and their resources. It must run after the constructor, which empties the context
// and resets the calendar.
void TFicheCreation::PreparerFusion()
{
    SetCaption(TexteTraduit("FicCreatFusionnerDesCours"));
    FBtnValider->SetCaption(TexteTraduit("FicCreatFusionner"));
    FBtnValider->setEnabled(false);
    TEtatCreation& etat = EtatCreation();
    etat.PeriodesChoisies.clear();
    etat.ChoixSemaine = 3;
    const TListeCardinaux& selection = ContexteCoursCourant().Cours;
    S semaines{};
    uint32_t duree = 0;
    ContexteCours& contexte = ContexteCreation();
    // The context adds the courses' occurrences up; the merged course holds a resource as often as
    // the course that held it most, not once per course.
    std::map<std::pair<uint8_t, uint32_t>, uint32_t> occurrences;
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        const uint32_t c = selection.Elements[i];
        semaines = semaines | SemainesCours(c);
        if (ChercherCours(c)) {
            if (i == 0)
                etat.CalendrierCoursCree = TableCoursCourante()->Calendrier;
            duree = std::max(duree, TableCoursCourante()->Duree);
        }
        // Each course is also read into a context of its own, to see how often it alone holds each
        // resource.
        ContexteCours seul;
        InitialiserContexteCours(seul);
        RemplirContexteRessourcesCours(c, false, seul, SemainesSelectionnees());
        for (const TNoeudContexte* n = seul.Noeuds; n != nullptr; n = n->Suivant) {
            uint32_t& plus = occurrences[{n->Genre, n->Ressource}];
            // A resource held 2 times by one course and once by another adds up to 3 in the common
            // context, but 2 is what is kept and written back below.
            plus = std::max(plus, n->Occurrences);
        }
        RemplirContexteRessourcesCours(c, false, contexte, SemainesSelectionnees());
    }
    for (TNoeudContexte* n = contexte.Noeuds; n != nullptr; n = n->Suivant)
        if (n->Ressource != 0 && n->Genre != GenreNoeud::Matiere)
            if (const auto o = occurrences.find({n->Genre, n->Ressource}); o != occurrences.end())
                n->Occurrences = o->second;
    // Courses of several subjects leave the subject to choose.
    while (contexte.NombreGenre[GenreNoeud::Matiere] > 2)
        if (TNoeudContexte* n = NoeudDeRangDansGenre(2, GenreNoeud::Matiere, contexte); n != nullptr)
            fcr::EnleverNoeud(n, contexte);
    // The loop above stops when one subject is left, which does not tell whether the courses
    // agree. The records are read again, and if their subjects differ the last one goes as well,
    // so the user has to choose before the button is enabled.
    if (contexte.NombreGenre[GenreNoeud::Matiere] == 2 && selection.Nombre > 1) {
        uint32_t matiere = 0;
        bool differentes = false;
        for (uint32_t i = 0; i < selection.Nombre; ++i)
            if (ChercherCours(selection.Elements[i])) {
                const uint32_t m = TableCoursCourante()->Matiere;
                differentes = differentes || (matiere != 0 && m != matiere);
                matiere = m;
            }
        if (differentes)
            if (TNoeudContexte* n = NoeudDeRangDansGenre(2, GenreNoeud::Matiere, contexte); n != nullptr)
                fcr::EnleverNoeud(n, contexte);
    }
    // Comes after the occurrences are set, because it replaces the group nodes with nodes of
    // classes and parts.
    fcr::NormaliserGroupesFusion(contexte);
    ChoisirSiteCommun();
    contexte.Duree = std::max<uint32_t>(duree, 1);
    FDurees->setCurrentIndex(std::clamp(int32_t(contexte.Duree) - 1, 0, std::max(FDurees->count() - 1, 0)));
    for (int32_t p = 1; p <= NombrePeriodes(); ++p) {
        const S w = DomaineSemainesPeriode(uint32_t(p));
        // A period is chosen when it has weeks and all of them are in the courses' weeks. If the
        // courses cover weeks 1 to 20, a period of weeks 1 to 12 is taken and one of weeks 13 to
        // 24 is not. Going up by number keeps the choice sorted.
        if (PeriodeExiste(uint32_t(p)) && !(w & semaines).EstVide() && (w - semaines).EstVide())
            etat.PeriodesChoisies.push_back(uint32_t(p));
    }
}

void TFicheCreation::ChoisirPinceau(uint8_t pinceau)
{
    // Limited to 2, since the number indexes the buttons, the cursors and the marks.
    Pinceau() = std::min<uint8_t>(pinceau, 2);
    for (uint8_t p = 0; p < 3; ++p)
        FBoutons[p]->AffecterEnfonce(p == Pinceau());
    FGrille->SetGrilleCursor(fcr::CurseurDuPinceau[Pinceau()]);
}

void TFicheCreation::ComboBoxFrequenceChange(int32_t item)
{
    if (item < 0 || item > 3)
        return;
    AppliquerFrequenceCreation(fcr::CodesFrequence[item]);
    FGrille->RafraichirGrille();
}

void TFicheCreation::DessinerCellule(QPainter& peintre, int32_t jour, int32_t place, const QRect& rect)
{
    // Cells outside the places of a day are left to the grid. A day beyond the stored week is
    // drawn as free, because its index is past the end of the marks.
    if (jour < 0 || place < 0 || place >= fcr::PlacesParJour())
        return;
    const TEtatCreation& etat = EtatCreation();
    const size_t n = size_t(jour * fcr::PlacesParJour() + place);
    const uint32_t v1 = n < etat.Valeurs[0].size() ? etat.Valeurs[0][n] : 0;
    const uint32_t v2 = n < etat.Valeurs[1].size() ? etat.Valeurs[1][n] : 0;
    const TCouleursCelluleCreation c = CouleursCelluleCreation(v1, v2, fcr::Mode());
    // The left half is the first week of the fortnight and the right half the second. The right
    // half takes the odd pixel: a width of 31 gives 15 and 16, with no gap.
    const QRect gauche(rect.left(), rect.top(), rect.width() / 2, rect.height());
    const QRect droite(gauche.right() + 1, rect.top(), rect.width() - gauche.width(), rect.height());
    for (const auto& [zone, couleur, hachure] :
         {std::tuple{gauche, c.Gauche, c.HachureGauche}, std::tuple{droite, c.Droite, c.HachureDroite}}) {
        // A free place is white, as in the availability displays: the cells stand out from the grid's ground.
        peintre.fillRect(zone, couleur.isValid() ? couleur : QColor(Qt::white));
        if (hachure)
            peintre.fillRect(zone, QBrush(Qt::darkGray, Qt::BDiagPattern));
    }
}

void TFicheCreation::GrilleMouseDown(int32_t jour, int32_t place)
{
    // A press outside the marks starts no stroke, while GrilleMouseMove pulls an outside position
    // back to the edge once a stroke is running.
    if (jour < 0 || place < 0 || place >= fcr::PlacesParJour() || jour >= std::max(InfosBase().NombreJours, 1))
        return;
    FTrait.Appuyer(jour, place, fcr::DrapeauDuPinceau[Pinceau()], fcr::PlacesParJour());
    // Goes through the move handler at once, so the pressed cell is painted before the mouse
    // moves.
    GrilleMouseMove(jour, place);
}

void TFicheCreation::GrilleMouseMove(int32_t jour, int32_t place)
{
    if (!FTrait.EnCours())
        return;
    // A drag that leaves the grid goes on along its border, and the index computed from day and
    // place stays in range.
    jour = std::clamp(jour, 0, std::max(InfosBase().NombreJours, 1) - 1);
    place = std::clamp(place, 0, fcr::PlacesParJour() - 1);
    const QRect zone = FTrait.Deplacer(jour, place);
    if (zone.isNull())
        return;
    FZoneRepeinte = zone;
    FGrille->InvaliderCellules(zone);
}

void TFicheCreation::BtnValiderClick()
{
    // Switched off first, so that a second click cannot create the courses again while this one is
    // being handled.
    FBtnValider->setEnabled(false);
    TEtatCreation& etat = EtatCreation();
    S semaines{};
    for (uint32_t p : etat.PeriodesChoisies)
        semaines = semaines | DomaineSemainesPeriode(p);
    // No period chosen means the whole year.
    if (semaines.EstVide())
        semaines = S::Toutes();
    ContexteCreation().Duree = uint32_t(FDurees->currentIndex() + 1);
    // In a merge the frequency is read from the combo box here; in creation it was already set
    // when the user chose it.
    if (fcr::Mode() == ModeEdition::Fusion)
        etat.Frequence = fcr::CodesFrequence[std::clamp(FFrequences->currentIndex(), 0, 3)];
    etat.PlaceVariable = FPlaceVariable->Checked();
    const int32_t item = FSites->currentIndex();
    const uint32_t site = item >= 1 && size_t(item) <= FNumerosSites.size() ? FNumerosSites[size_t(item - 1)] : 0;
    ValiderCreation(semaines, FExemplaires->currentIndex() + 1, site);
    // Closed before the displays are refreshed: hiding the window puts the mode back to Cours, and
    // the questions below appear without it. The object belongs to the opener's stack frame, so it
    // is still there for the rest of this method.
    done(1);
    if (const auto& restaurer = CrochetsDuDomaineAffichage().RestaurerSelectionCours)
        restaurer();
    // A new course outside the weeks shown: the whole year shown on request.
    const TListeCardinaux& selection = ContexteCoursCourant().Cours;
    // Looks at the first course of the selection only. The test on the count comes first because
    // an empty selection has no first element.
    if (selection.Nombre > 0 && (SemainesSelectionnees() & SemainesCours(selection.Elements[0])).EstVide() &&
        AfficherMessage(true, TraduireCle("FicCreatCoursNonVisible"), std::string(), true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 2) == ResultatMessage::Oui) {
        ChoisirPeriodeAffichee(0, S::Toutes());
        ChangerDomaineAffichage();
    }
    // The timetable shown would be the selected resource's: with nothing selected in the list it is an empty
    // grid, the new course on none of it and its sheet gone; the displays are refreshed where the user stands.
    const auto& afficher = CrochetsDeLaFicheCreation().AfficherEmploiDuTemps;
    // The refresh is also the fallback when the hook is missing or returns false.
    if (!(afficher && InfosGenre(GenreCourant()).Selection.Nombre > 0 && afficher()))
        ActualiserAffichages(true, true, true, 0);
}

void TFicheCreation::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    if (const auto& cacher = CrochetsDesCommandesCours().CacherFicheCours)
        cacher();
    // The context was filled before the window was shown, so the row counts and the button are
    // brought up to date here.
    MettreAJourListes();
    // With two calendars a course always belongs to one: the first one when nothing chose it.
    if (fcr::PlusieursCalendriers() && EtatCreation().CalendrierCoursCree == 0)
        EtatCreation().CalendrierCoursCree = CalendrierDuRang(1);
    // Has to follow the choice of a default calendar above, as it fills an empty choice of periods
    // from the course calendar.
    ControlerCalendrierCours();
}

void TFicheCreation::hideEvent(QHideEvent* e)
{
    // Covers each way of closing, and runs before BtnValiderClick goes on to refresh the displays.
    // The openers set the mode again after the modal call.
    fcr::FixerMode(ModeEdition::Cours);
    TQxSkinFormArrondie::hideEvent(e);
}

bool TFicheCreation::eventFilter(QObject* objet, QEvent* e)
{
    // Picks the brush of a clicked label; the event still goes on to the base class.
    if (e->type() == QEvent::MouseButtonRelease && objet->property("pinceau").isValid())
        ChoisirPinceau(uint8_t(objet->property("pinceau").toInt()));
    // Events can arrive while the constructor is still creating the lists, hence the test for
    // null. In an enabled list a press is consumed whatever the button, and only the left one
    // changes the choice.
    for (int32_t n = 0; n < 2; ++n)
        if (FPeriodes[n] != nullptr && objet == FPeriodes[n]->Liste()->viewport() &&
            e->type() == QEvent::MouseButtonPress && FPeriodes[n]->isEnabled()) {
            const auto* souris = static_cast<QMouseEvent*>(e);
            if (souris->button() != Qt::LeftButton)
                return true;
            const TListCoord c = FPeriodes[n]->Liste()->CelluleAuPoint(souris->position().toPoint().x(),
                                                                      souris->position().toPoint().y());
            // The fixed rows are taken off, so the title row arrives as a negative number, which
            // CliquerPeriodeCreation reads as "the whole list".
            ListePeriodesMouseDown(n + 1, c.Y - FPeriodes[n]->Liste()->FixedRows());
            return true;
        }
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

// ---- Opening -------------------------------------------------------------------------------------------

void OuvrirCreationCours()
{
    // The steps depend on each other: the mode is read by the prefill, the constructor empties the
    // context, the prefill fills it and may settle the calendar, and the periods are then chosen
    // from that calendar.
    fcr::FixerMode(ModeEdition::Creation);
    TFicheCreation fiche;
    fiche.PreparerCreation();
    // The constructor has already picked brush 2, so this call finds 2 and shows it again.
    fiche.ChoisirPinceau(TFicheCreation::Pinceau());
    if (!PreremplirCreation()) {
        // The window was not shown, so hideEvent does not run and the mode is put back here.
        fcr::FixerMode(ModeEdition::Cours);
        return;
    }
    TEtatCreation& etat = EtatCreation();
    etat.PeriodesChoisies.clear();
    if (!fcr::BaseAvecCalendriers()) {
        // Without calendars the course starts on the full year, if the base has one.
        if (const uint32_t annee = PeriodeDIdent(IdentPeriodeAnneeComplete()); annee != 0)
            etat.PeriodesChoisies.push_back(annee);
    } else {
        // The periods of the course calendar that lie wholly in the weeks shown; without a course calendar,
        // those of the first calendar, in rank order, that holds the period shown and gives one.
        const S montrees = SemainesSelectionnees();
        const auto choisirDuRang = [&](int32_t rang) {
            for (const TPeriodeCreation& p : fiche.Periodes(rang)) {
                const S w = DomaineSemainesPeriode(p.Periode);
                // The period must have weeks, and none of them may lie outside the weeks shown;
                // the first test keeps out a period without weeks, which would pass the second.
                if (!(w & montrees).EstVide() && (w - montrees).EstVide())
                    etat.PeriodesChoisies.push_back(p.Periode);
            }
        };
        if (etat.CalendrierCoursCree != 0) {
            // Rank 0, for a calendar that has no rank, falls back to the first list.
            choisirDuRang(int32_t(std::max<uint32_t>(RangDuCalendrier(etat.CalendrierCoursCree), 1)));
        } else {
            TListeCardinaux calendriers{};
            ListerCalendriersDePeriode(PeriodeActive(), calendriers);
            // Stops at the first rank that gives a period, so the choice does not mix two
            // calendars.
            for (int32_t rang = 1; rang <= 2 && etat.PeriodesChoisies.empty(); ++rang) {
                uint32_t position = 0;
                if (const uint32_t c = CalendrierDuRang(uint32_t(rang));
                    c != 0 && ChercherDansListeTriee(c, calendriers, position))
                    choisirDuRang(rang);
            }
            LibererListeCardinaux(calendriers);
        }
        // Sorted before the window is shown, because drawing the lists searches the choice by
        // halves.
        std::sort(etat.PeriodesChoisies.begin(), etat.PeriodesChoisies.end());
    }
    fiche.AfficherModal();
    fcr::FixerMode(ModeEdition::Cours);
}

void OuvrirFusionCours()
{
    // The courses to merge are those of the current course context, read by PreparerFusion. No
    // check is made here that there are several.
    fcr::FixerMode(ModeEdition::Fusion);
    TFicheCreation fiche;
    fiche.PreparerFusion();
    fiche.ChoisirPinceau(TFicheCreation::Pinceau());
    fiche.AfficherModal();
    fcr::FixerMode(ModeEdition::Cours);
}

void InscrireFicheCreation()
{
    VOK_UNITE_INSCRITE();
    VOK_INSCRIRE_CROCHETS(CrochetsDeLaFicheCreation);
    TracerDansLeFichierDuProgramme("Initialisation du module FicCreat.");
    InscrireClasseFinalisable([] { TracerDansLeFichierDuProgramme("Finalisation du module FicCreat."); });
}
