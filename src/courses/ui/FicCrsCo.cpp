// The complex course editor: its window, its model (the two contexts), its grid of sessions, its lists and
// the lock of the sessions.

#include "courses/ui/FicCrsCo.h"
#include "repartition/AnnulationRepartition.h"
#include "repartition/Repartition.h"

#include "controls/lists/QxMultiListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/base/ImagesApplication.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/SeancesCoursComplexe.h"
#include "framework/base/Patience.h"
#include "courses/WinAffCours.h"
#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/LectureCours.h"
#include "model/courses/PrecisionCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "grid/GrilleZoomComplexe.h"
#include "lists/ui/FicheAffParties.h"
#include "lists/ui/FicSelec.h"
#include "model/records/GenresRessources.h"
#include "model/records/EffectifsCalcules.h"
#include "lists/ui/WinAffMatiere.h"
#include "model/records/Classes.h"
#include "model/calendar/Alternances.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinRessourceLibre.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinMatiere.h"
#include "placement/moves/WinCoursVolatils.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdio>
#include <memory>

// The hooks live in a function-local static, built at the first call and shared from then on. A
// hook may be empty, so the code below tests one before calling it and picks its own fallback when
// it is missing.
CrochetsFicheCoursComplexe& CrochetsDeLaFicheCoursComplexe()
{
    static CrochetsFicheCoursComplexe crochets;
    return crochets;
}

namespace fic_crs_co {
namespace {

// Set on the last steps of the constructor and cleared by the destructor. While the window is
// still being built FicheCoursComplexe() returns null, so the hooks entered by
// InscrireFicheCoursComplexe find no window and do nothing.
TFicheCoursComplexe* GFicheCc = nullptr;
// The father's context, created by the constructor and freed by FermerEditeur. The lists' drawing
// routines keep the address of this pointer, not its value, so they read whatever context it
// designates when they paint.
ContexteCours* GContextePere = nullptr;
// The context of the selected session. It holds one course after SelectionnerCours with a number
// and none after a call with 0, so an empty Cours list is how the rest of the code recognises that
// nothing is selected.
ContexteCours* GContexteSeance = nullptr;
// The re-initialise box of the grid's confirmations, kept across openings.
bool GReInitialiser = false;
bool GRecalculEditeurs = true;

constexpr int32_t HauteurEnteteListes = 17;
// The column titles of the grid: the teachers' names in the lower 26 pixels, the week titles 20 pixels above.
constexpr int32_t EpaisseurNomsColonnes = 26, EpaisseurTitresColonnes = EpaisseurNomsColonnes + 20;
// Column "3" of the multi-lists: the header's size less its two grid lines.
int32_t LargeurFixeListes() { return HauteurEnteteListes - 2 * TQxSkinListe::LargeurTraitListe(); }
// The two fixed columns of the session list (alternation and weighting).
constexpr int32_t ColonnesFixesSeances = 84;

// Columns of the session list and the resource genre each shows (-1: not a resource).
struct TColonneSeance {
    // The column's key: it is used to declare the column, to show or hide it, to set its width
    // and, in TexteCelluleSeance, to find its text. A rename has to reach the names compared there
    // too.
    const char* Nom;
    // The width at declaration; ActualiserListeSeances then gives the columns other than AltSeance
    // and PondSeance an equal share of the list.
    int32_t Largeur;
    const char* Titre;
    // Serves both as the index into TLigneSeance::Ressources and as the bit number in the mask of
    // genres that decides whether the column is shown.
    int32_t Genre;
};
// AltSeance and PondSeance keep their 42 pixels each, and their sum is the 84 of
// ColonnesFixesSeances. Changing one of these widths means changing that constant as well, or the
// shared widths no longer add up.
constexpr TColonneSeance ColonnesSeances[] = {
    {"ProfSeance", 91, "FicPreciProfesseur", GenreRessource::Professeur},
    {"MatiereSeance", 83, "FicPreciMatiere", -1},
    {"GroupeSeance", 83, "FicPreciGroupe", GenreRessource::Groupe},
    {"ClasseSeance", 83, "FicPreciClasse", GenreRessource::Classe},
    {"PartieSeance", 83, "FicPreciPartieSing", GenreRessource::Partie},
    {"SalleSeance", 83, "FicPreciSalle", GenreRessource::Salle},
    {"AltSeance", 42, "FicPreciAlt", -1},
    {"PondSeance", 42, "FicPreciPondMin", -1},
    {"NomGroupeSeance", 83, "FicPreciNomGroupe", -1},
};

// Ordered as the node genres, from 0. List n of a multi-list shows genre n - 1: 1 subjects, 2
// teachers, 3 groups, 4 classes, 5 parts, 6 rooms. The list numbers tested throughout the window
// rest on this order.
constexpr const char* TitresSlots[GenreNoeud::Nombre] = {"FicCrsCoMatieres", "FicCrsCoProfesseurs", "FicCrsCoGroupes",
                                                         "FicCrsCoClasses",  "FicCrsCoParties",     "FicCrsCoSalles"};

// At least 1, because the callers divide by it and take remainders.
uint32_t PlacesParJourCc() { return uint32_t(std::max(InfosBase().NombrePlacesParJour, 1)); }
// Also used as the mark for "no place": a place equal to this count lies just past the last one,
// which is what ActualiserGrilleCoursComplexe passes for a father that is not placed.
uint32_t PlacesParSemaineCc() { return uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0)); }

// Both conditions are needed: the place must fall inside the week and the state must be 1 to 3.
// With no places configured the week counts 0 places and no course passes as placed.
bool PlaceCc(const TCours& c) { return c.Place < PlacesParSemaineCc() && c.Etat >= 1 && c.Etat <= 3; }

QFont PoliceCc(bool gras)
{
    QFont f("Arial", 7);
    f.setBold(gras);
    return f;
}

// Turns a list's row into its context node. Lists count from 1 and genres from 0, hence liste - 1.
// Row 0 is the title and gives null, as does a number out of range.
const TNoeudContexte* NoeudDeLigneCc(const ContexteCours* contexte, int32_t liste, int32_t ligne)
{
    if (contexte == nullptr || liste < 1 || liste > GenreNoeud::Nombre || ligne < 1)
        return nullptr;
    // The first node of a genre is not shown, so row 1 is the node of rank 2 and row 3 the node of
    // rank 4. This is also why the other methods take NombreGenre less 1 as the number of
    // resources.
    return NoeudDeRangDansGenre(uint32_t(ligne) + 1, uint8_t(liste - 1), *contexte);
}

// `genre` is a resource genre, not a node genre: callers holding a node convert with RangDeGenre
// first. Subjects have no resource genre and take their text from LibelleMatiere instead.
std::string NomCc(uint8_t genre, uint32_t ressource, int32_t forme = 0)
{
    std::string texte;
    NomRessource(genre, ressource, forme, texte, 0);
    return texte;
}

// The group a class or a part comes through in the context; 0 when it has a link of its own.
uint32_t GroupeDeNoeudCc(const ContexteCours& contexte, const TNoeudContexte& noeud)
{
    if (noeud.Genre != GenreNoeud::Classe && noeud.Genre != GenreNoeud::Partie)
        return 0;
    // A link of the course's own, in any week, wins over a group: a class linked directly and also
    // contained in a group gives 0 and is treated as directly held.
    for (uint32_t i = 0; i < contexte.Cours.Nombre; ++i)
        if (ChercherRelationDansSemaines(RangDeGenre(noeud.Genre), noeud.Ressource, contexte.Cours.Elements[i], true,
                                         false, TypeDomaineHebdomadaire::Toutes()))
            return 0;
    // Without a direct link, the first group among the node's elements is the answer. When there
    // is none either, the result is 0 as well, so 0 does not prove that a direct link exists.
    for (uint32_t e = 0; e < NombreElementsNoeud(noeud); ++e) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        ElementNoeud(noeud, e, genre, ressource);
        if (genre == GenreRessource::Groupe)
            return ressource;
    }
    return 0;
}

// The text of a father or session row, with the group suffix where it applies.
std::string TexteNoeudCc(const ContexteCours& contexte, const TNoeudContexte& noeud, bool seance)
{
    // Subjects are settled before RangDeGenre is called, since they are not resources. A session
    // row adds the code after the label, a father row shows the label alone.
    if (noeud.Genre == GenreNoeud::Matiere) {
        std::string texte = LibelleMatiere(noeud.Ressource);
        if (seance)
            texte += " - " + CodeMatiere(noeud.Ressource);
        return texte;
    }
    const uint8_t genre = RangDeGenre(noeud.Genre);
    std::string texte = NomCc(genre, noeud.Ressource, noeud.Genre == GenreNoeud::Professeur ? 3 : 1);
    // The group is looked for in the father's context even though the row belongs to a session:
    // the suffix tells how the father holds the resource. A class that the father has through
    // group G reads "class [G]"; a resource with a link of its own gets no suffix.
    if (seance && GFicheCc != nullptr && GContextePere != nullptr) {
        const TNoeudContexte* pere = ChercherNoeudDeRessource(genre, noeud.Ressource, GContextePere->Noeuds);
        if (pere != nullptr)
            if (const uint32_t groupe = GroupeDeNoeudCc(*GContextePere, *pere); groupe != 0)
                texte += " [" + NomCc(GenreRessource::Groupe, groupe) + "]";
    }
    (void)contexte;
    return texte;
}

} // namespace
} // namespace fic_crs_co

using namespace fic_crs_co;

// True from the constructor, before the contexts exist, until FermerEditeur has freed them. It is
// reset by closing the editor and not by destroying the window.
bool& EditeurCoursComplexeActif()
{
    static bool actif = false;
    return actif;
}

// True while BtnDupliquerClick is creating the copy; a local object there puts it back to false on
// each way out.
bool& DuplicationSeanceEnCours()
{
    static bool enCours = false;
    return enCours;
}

// The half of the column under the last point that SeanceSousPoint found inside the grid.
// TesterBlocSeance saves and restores it, so that moving the mouse during a drag does not
// overwrite the half of the last drop.
uint8_t& DemiColonneCliquee()
{
    static uint8_t demi = 0;
    return demi;
}

// Both contexts belong to the window, which rebuilds them in place on selection changes and frees
// them in FermerEditeur. A caller may use the pointer at once but must not keep it, or a node
// taken from it, across such a call.
ContexteCours* ContexteCoursPere() { return GContextePere; }
ContexteCours* ContexteSeance() { return GContexteSeance; }

// Builds the sentence above the grid: day and hours for a placed course, "not placed" and the
// duration otherwise. A course that cannot be read gives an empty text.
std::string TexteCoursDuJourCoursComplexe(uint32_t pere)
{
    TCours c{};
    if (!LireCours(pere, c))
        return {};
    if (!PlaceCc(c)) {
        std::string duree;
        SurCours(pere, false, [&] {
            TexteDureeCoursCourant(duree);
            return true;
        });
        return TraduireCle("FicCrsCoCoursNonPlaceDe") + " " + duree;
    }
    // Places are numbered through the whole week. With 10 places a day, place 23 is day 2 counted
    // from 0 and place 3 of that day; a duration of 2 makes `fin` 5.
    const uint32_t pas = PlacesParJourCc();
    const uint32_t d = c.Place / pas, s = c.Place % pas;
    const uint32_t fin = s + c.Duree;
    // The end is normally the start time of the following place. At the end of the day no such
    // place exists: with 10 places a day, a start at 3 and a duration of 7 give `fin` 10, so the
    // end time of place 9 is taken.
    const std::string finTexte = fin >= pas ? TexteHoraire(GenreHoraireFin, int(fin - 1))
                                            : TexteHoraire(GenreHoraireDebut, int(fin));
    return TraduireCle("FicCrsCoLe") + " " + NomJourOuvreDeRang(int32_t(d)) + " " + TraduireCle("FicCrsCode") + " " +
           TexteHoraire(GenreHoraireDebut, int(s)) + " " + TraduireCle("FicCrsCoa") + " " + finTexte;
}

// Returns one title more than there are rows, because titles name the lines between rows. A placed
// father with 3 rows from place 4 gives the starts of places 4, 5 and 6 and then the end of place
// 6; an unplaced one gives the durations of 0 to 3 steps.
std::vector<std::string> TitresLignesCoursComplexe(uint32_t pere, int32_t lignes)
{
    std::vector<std::string> titres;
    TCours c{};
    const bool place = LireCours(pere, c) && PlaceCc(c);
    const uint32_t s = place ? c.Place % PlacesParJourCc() : 0;
    for (int32_t i = 0; i <= lignes; ++i) {
        if (!place)
            titres.push_back(TOutilDuree::NombreDePasEnChaine(double(i)));
        else if (i == lignes)
            titres.push_back(TexteHoraire(GenreHoraireFin, int(s) + lignes - 1));
        else
            titres.push_back(TexteHoraire(GenreHoraireDebut, int(s) + i));
    }
    return titres;
}

// States other than these two return null, which callers must test before loading an image.
const char* ImageVerrouillagePere(uint8_t etat)
{
    return etat == EtatCours::Impose ? "VerrouRouge" : etat == EtatCours::ToujoursPose ? "VerrouVert" : nullptr;
}

// Shares what is left after the two fixed columns, one pixel per shown column and the scroll bar.
// For a parent of 1000, 8 columns and a scroll bar of 16: 1000 - 84 - 8 - 16 = 892, and 892 / 6
// gives 148.
int32_t LargeurColonneSeances(int32_t largeurParent, int32_t colonnesAffichees)
{
    // With the two fixed columns alone there is nothing to share, and the division below would be
    // by zero. The caller ignores a width that is not positive, which also covers a parent too
    // narrow for the fixed part.
    if (colonnesAffichees <= 2)
        return 0;
    const int32_t reste = largeurParent - ColonnesFixesSeances - colonnesAffichees - TQxSkinListe::LargeurAscenseur();
    // Pascal's div truncates toward zero, as C++ does.
    return reste / (colonnesAffichees - 2);
}

// The sort key puts teachers first, then the place, then the frequency. The place is padded to two
// characters because keys are compared as text: " 7" comes before "12", where "7" would come after
// it.
std::string CleOrdreSeance(const std::string& professeurs, uint32_t place, const std::string& frequence)
{
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%2u", place);
    return professeurs + "_" + tampon + frequence;
}

// Gives an empty text, not null, for values outside 1 to 4; DessinerCelluleRessource relies on
// that when it reads the first character to learn whether there is a mark to draw.
const char* TexteModaliteMatiere(uint32_t modalite)
{
    switch (modalite) {
    case 1: return "(S)";
    case 2: return "(O)";
    case 3: return "(F)";
    case 4: return "(N)";
    default: return "";
    }
}

// Chooses the colour of the small mark on a part's row. One particular parts colour gets fuchsia
// and the others lime, including the 0 that callers pass when the partition could not be read.
TColor CouleurMarquePartie(TColor couleurParties)
{
    // Fuchsia and lime as 0x00BBGGRR.
    return couleurParties == 0xFFFF80 ? TColor(0xFF00FF) : TColor(0x00FF00);
}

// Reduces the grid's scroll offset to the shift inside one column, which is enough because the
// week titles repeat from column to column. For 3 teachers over 300 pixels a column is 100, so an
// offset of 250 gives 50. Without teachers, or with columns rounded to 0, the result is 0 and no
// division or remainder by zero occurs.
int32_t DecalageTitresSemaines(int32_t decalage, int32_t largeurZone, int32_t professeurs)
{
    if (professeurs <= 0)
        return 0;
    const int32_t colonne = int32_t(double(largeurZone) / professeurs + 0.5);
    return colonne > 0 ? decalage % colonne : 0;
}

// Builds the rows of the session list, one per readable session of `pere`, already in display
// order. `genres` is reset here and returns one bit per resource genre met, from which the caller
// decides which columns to show.
std::vector<TLigneSeance> LignesSeancesCoursComplexe(uint32_t pere, uint8_t& genres)
{
    std::vector<TLigneSeance> lignes;
    genres = 0;
    const TypeDomaineHebdomadaire semaines = SemainesCourantes();
    for (uint32_t fils : ListerCoursFils(pere)) {
        TCours c{};
        if (!LireCours(fils, c))
            continue;
        TLigneSeance l;
        l.Cours = fils;
        // Each session gets a context of its own, freed at the end of its turn in the loop. The
        // window's two contexts are not touched, so this may run while a session is selected.
        std::unique_ptr<ContexteCours, void (*)(ContexteCours*)> x(CreerContexteCours(), [](ContexteCours* p) {
            LibererContexteCours(p);
        });
        InitialiserContexteCours(*x);
        RemplirContexteRessourcesCours(fils, false, *x, semaines);
        RemplirElementsContexte(*x);
        // The session's own group: one group whose classes and parts are exactly the session's.
        std::vector<uint64_t> propres;
        // A class and a part may have the same record number, so the genre is packed into the low
        // half to keep them apart. Sorting this list and the group's elements alike makes plain
        // equality a comparison of contents.
        for (const TNoeudContexte* n = x->Noeuds; n != nullptr; n = n->Suivant)
            if (n->Ressource != 0 && (n->Genre == GenreNoeud::Classe || n->Genre == GenreNoeud::Partie))
                propres.push_back((uint64_t(n->Ressource) << 32) | RangDeGenre(n->Genre));
        std::sort(propres.begin(), propres.end());
        uint32_t groupes = 0;
        for (const TNoeudContexte* n = x->Noeuds; n != nullptr; n = n->Suivant) {
            if (n->Ressource == 0 || n->Genre != GenreNoeud::Groupe)
                continue;
            ++groupes;
            std::vector<uint64_t> elements;
            for (uint32_t e = 0; e < NombreElementsNoeud(*n); ++e) {
                uint8_t g = 0;
                uint32_t r = 0;
                ElementNoeud(*n, e, g, r);
                if (g == GenreRessource::Classe || g == GenreRessource::Partie)
                    elements.push_back((uint64_t(r) << 32) | g);
            }
            std::sort(elements.begin(), elements.end());
            // Duplicates are removed because a repeated element would make the two lists differ
            // although their contents are the same.
            elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
            // An empty group is excluded on purpose: it would otherwise equal the empty list of a
            // session that has neither class nor part.
            if (!elements.empty() && elements == propres)
                l.GroupePropre = n->Ressource;
        }
        // A session with two groups or more has no group of its own, even if one of them covers
        // exactly its classes and parts.
        if (groupes != 1)
            l.GroupePropre = 0;
        for (const TNoeudContexte* n = x->Noeuds; n != nullptr; n = n->Suivant) {
            if (n->Ressource == 0 || n->Genre == GenreNoeud::Matiere)
                continue;
            const uint8_t genre = RangDeGenre(n->Genre);
            // The session's own group is left out here because it is shown in the NomGroupeSeance
            // column. It sets no bit in `genres` either, so it does not bring up the group column
            // by itself.
            if (genre > GenreRessource::Salle || (genre == GenreRessource::Groupe && n->Ressource == l.GroupePropre))
                continue;
            std::string& texte = l.Ressources[genre];
            if (!texte.empty())
                texte += ", ";
            texte += NomCc(genre, n->Ressource);
            // Recorded per genre: a session with a teacher and a room sets two bits, and the bits
            // add up over the sessions.
            genres |= uint8_t(1u << genre);
        }
        // Subject, alternation and weighting come from the course record, not from the context.
        l.Matiere = LibelleMatiere(c.Matiere);
        l.Alternance = CodeAlternance(c.Alternance);
        l.Ponderation = LibellePonderation(c.Ponderation);
        if (l.GroupePropre != 0)
            l.NomGroupe = NomCc(GenreRessource::Groupe, l.GroupePropre);
        const char* frequence = c.Periode == PeriodeCours::SemaineA   ? "WinConstCoursPlaceFreqQz1"
                                : c.Periode == PeriodeCours::SemaineB ? "WinConstCoursPlaceFreqQz2"
                                                                      : "WinConstCoursPlaceFreqUnUn";
        // Must follow the loop over the nodes, which fills the teachers' text. Without a teacher
        // the key begins with "_" and the place decides the order.
        l.Cle = CleOrdreSeance(l.Ressources[GenreRessource::Professeur], c.Place, TraduireCle(frequence));
        lignes.push_back(std::move(l));
    }
    // The cast to unsigned char is required: tolower is undefined for the negative values that
    // accented bytes take where char is signed.
    const auto minuscules = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        return s;
    };
    // Stable, so sessions with equal keys keep the order given by ListerCoursFils and do not
    // change rows from one refresh to the next.
    std::stable_sort(lignes.begin(), lignes.end(), [&](const TLigneSeance& a, const TLigneSeance& b) {
        return minuscules(a.Cle) < minuscules(b.Cle);
    });
    return lignes;
}

// ---- The window

TFicheCoursComplexe::TFicheCoursComplexe(QWidget* parent) : TQxSkinFormArrondie(parent)
{
    setObjectName("FicheCoursComplexe");
    SetCaption(TexteTraduit("FicCrscoCaption"));
    // Has to come before anything searches or fills the list of partitions; the destructor frees
    // it.
    InitialiserListeCardinaux(PartitionsUtilisees);
    CreerControles();
    // The weighting has two presentations, a label with a button or a combo box. Both sets of
    // controls exist and are kept up to date, this option just decides which is visible.
    const bool sts = OptionPremierEtablissement() == 2;
    PanelPonderation->setVisible(sts);
    BtnPonderation->setVisible(sts);
    ComboPonderation->setVisible(!sts);
    DeclarerColonnesSeances();

    // The father edited: a son opens its father, selected when the window shows.
    Prete = false;
    // The editor works on the course current at its creation. That number is kept before the table
    // is moved, since for a son the current course becomes the father a few lines down.
    CoursInitial = CoursCourant();
    TCours c{};
    LireCours(CoursInitial, c);
    SeanceInitiale = 0;
    // A course that is not a son is its own father here, with no session to select. For a son,
    // showEvent selects it once the grid and lists can display it.
    CoursPere = CoursInitial;
    if (c.Parente == ParenteCours::Fils) {
        SeanceInitiale = CoursInitial;
        CoursPere = c.CoursPere;
        ChercherCours(CoursPere);
        LireCours(CoursPere, c);
    }
    // Raised before the contexts are created; FermerEditeur lowers it.
    EditeurCoursComplexeActif() = true;
    // The state left by another course's edits does not hold for this one: its lessons follow its precisions
    // until a check says otherwise.
    SeancesHorsPrecisions() = false;
    // Assigned directly rather than through SetTropDAgencements, which would also restore a lock
    // state not yet memorised. The setter is called further down, once the lock box has its first
    // value.
    TropDAgencements = false;
    DuplicationSeanceEnCours() = false;
    // The lock starts from the father's record: open when its sessions were left volatile, closed
    // otherwise. FermerEditeur writes the same flag back, so the choice lasts from one opening to
    // the next.
    CBVerrouiller->SetChecked(!(c.Parente == ParenteCours::Pere && c.CoursFilsVolatiles != 0));
    {
        const auto& possibles = CrochetsDeLaFicheCoursComplexe().SeancesVolatilesPossibles;
        // Counting the combinations is worth doing just for a father course and when the hook says
        // volatile sessions are possible. If there are too many, the box set above is memorised
        // and then forced to checked.
        SetTropDAgencements(c.Parente == ParenteCours::Pere && possibles && possibles() &&
                            SurCours(CoursPere, false, [] { return TropDeCombinaisonsCoursVolatils(); }));
    }

    // The contexts come before the lists are declared: row counts, titles and cells read them from
    // their first use.
    GContextePere = CreerContexteCours();
    InitialiserContexteCours(*GContextePere);
    GContexteSeance = CreerContexteCours();
    InitialiserContexteCours(*GContexteSeance);
    RemplirContextePere();
    LabelCoursDuJour->setText(QString::fromStdString(TexteCoursDuJourCoursComplexe(CoursPere)));
    // Adds nodes to the father's lists, so it has to run after RemplirContextePere, which empties
    // them, and before the row counts are taken.
    CollecterPartitions();

    DeclarerColonnesMultiListes();
    ActualiserMultiListeCoursPere();
    ActualiserMultiListeCoursSelectionne();

    // One node of the genre is not a teacher, hence the - 1. Three teachers give the items 1, 2
    // and 3, nine give 1 to 6, and the last item is selected. With no teacher the box stays empty
    // and its index is -1.
    const int32_t visibles = std::min<int32_t>(int32_t(GContextePere->NombreGenre[GenreNoeud::Professeur]) - 1, 6);
    for (int32_t i = 1; i <= visibles; ++i)
        NombreProfsVisibles->addItem(QString::number(i));
    NombreProfsVisibles->setCurrentIndex(NombreProfsVisibles->count() - 1);

    // Created after the contexts and lists, which the grid's refresh also updates. Methods that
    // can run earlier, such as Disposer and SelectionnerCours, test the pointer for null.
    Grille = new TGrilleZoomComplexe(PanelGrilleCoursComplexes);
    Grille->setObjectName("GrilleCoursComplexes");
    // Among the open grids while the editor exists: a session moved anywhere moves here too.
    InscrireGrilleOuverte(Grille, GrilleOuverte::EditeurComplexe);
    Grille->OnTopLeftMoved = [this](QObject*, TGrilleCoord, TGrilleCoord) { GrilleCoursComplexesTopLeftMoved(); };
    // The columns' width is known once the grid is laid out; the scrolling is by pixels.
    Grille->OnPostResize = [this](QObject*) {
        PlacerTitresSemaines();
        GrilleCoursComplexesTopLeftMoved();
    };
    // Scrolling by the bar changes the offset without a resize, so the week titles have to be told
    // separately.
    if (QScrollArea* conteneur = Grille->Conteneur())
        connect(conteneur->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int) { GrilleCoursComplexesTopLeftMoved(); });
    // Two nested panels make the titles scroll: the outer one covers the visible columns and clips
    // its child, the inner one holds the labels and is moved to the left by the scroll offset.
    PanelTitresExterne = new TVokPanel(Grille);
    PanelTitresExterne->setObjectName("PanelTitresSemaines");
    PanelTitresInterne = new TVokPanel(PanelTitresExterne);
    for (auto* p : {PanelTitresExterne, PanelTitresInterne}) {
        p->SetBevelInner(TBevelCut::bvNone);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetBorderWidth(0);
        p->setAutoFillBackground(false);
    }
    PanelTitresInterne->setFont(PoliceCc(false));
    // Labels go in pairs, one pair per teacher: indexes 0 and 1 belong to the first column, 2 and
    // 3 to the second. Which of them are shown depends on the grid's week mode.
    for (size_t i = 0; i < TitresSemaines.size(); ++i) {
        QLabel* l = new QLabel(PanelTitresInterne);
        l->setObjectName(QString("TitreSemaine%1").arg(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setText(TexteTraduit(i % 2 == 0 ? "WinConstCoursPlaceFreqQz1" : "WinConstCoursPlaceFreqQz2"));
        TitresSemaines[i] = l;
    }
    // Needs the title panels and labels created just above, since it sets their fonts and places
    // them.
    ActualiserGrilleCoursComplexe();

    // No session is selected yet, so the commands that act on one start disabled. Emptying the
    // sessions together needs no selection and depends just on the consultation mode.
    BtnSupprimer->setEnabled(false);
    BtnDupliquer->setEnabled(false);
    BtnViderSeance->setEnabled(false);
    BtnChoisirPartition->setEnabled(false);
    PanelCoursSelectionne->setEnabled(false);
    BtnViderToutesSeances->setEnabled(!ModeConsultation());

    LireCours(CoursPere, c);
    if (const char* image = ::ImageVerrouillagePere(c.Etat))
        ImageVerrouillagePere->setPixmap(QPixmap::fromImage(ImageSansFuchsia(ImageRessource(image))));
    ImageAncrer->setPixmap(QPixmap::fromImage(ImageSansFuchsia(ImageRessource("AncreIcone"))));
    ActualiserVerrouillageSeances();
    // Until this point CBVerrouillerClick does not recalculate the grid, which may still be
    // incomplete.
    Prete = true;
    ImageExclamation = ImageSansFuchsia(ImageRessource("PointDExclamation"));
    BtnPonderation->SetCaption(QStringLiteral("…"));
    BrancherCommandes();
    // Entered last, when grid, lists and contexts are complete, because the hooks use the window
    // as soon as they can find it.
    GFicheCc = this;
    resize(1000, 700);
}

// A window destroyed without having been closed still goes through FermerEditeur, which saves the
// lock and frees the contexts; FFerme prevents a second pass. The global is cleared just when it
// designates this window, so another one is left registered.
TFicheCoursComplexe::~TFicheCoursComplexe()
{
    if (!FFerme)
        FermerEditeur();
    LibererListeCardinaux(PartitionsUtilisees);
    if (GFicheCc == this)
        GFicheCc = nullptr;
}

// Creates the controls without placing them: positions and sizes belong to Disposer. Parents come
// before their children, and ListeSeances comes last, which Disposer uses to know that the rest
// exists.
void TFicheCoursComplexe::CreerControles()
{
    const auto panneau = [](QWidget* parent, const char* nom) {
        TVokPanel* p = new TVokPanel(parent);
        p->setObjectName(nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        return p;
    };
    const auto libelle = [](QWidget* parent, const char* nom, const char* cle) {
        QLabel* l = new QLabel(parent);
        l->setObjectName(nom);
        if (cle != nullptr)
            l->setText(TexteTraduit(cle));
        l->setFont(PoliceCc(true));
        return l;
    };
    const auto bouton = [](QWidget* parent, const char* nom, const char* cle) {
        TQxbsSkinButton* b = new TQxbsSkinButton(parent);
        b->setObjectName(nom);
        if (cle != nullptr)
            b->SetCaption(TexteTraduit(cle));
        return b;
    };
    QWidget* zone = ZoneClient();
    PanelAffichageCoursComplexe = panneau(zone, "PanelAffichageCoursComplexe");
    Panel5 = panneau(PanelAffichageCoursComplexe, "Panel5");
    ImageVerrouillagePere = libelle(Panel5, "ImageVerrouillagePere", nullptr);
    LabelCoursComplexe = libelle(Panel5, "LabelCoursComplexe", "FicCrsCoComplexe");
    LabelSeance = libelle(Panel5, "LabelSeance", "FicCrsCoLabelSeance");
    LabelCoursDuJour = libelle(Panel5, "LabelCoursDuJour", nullptr);
    MultiListeCoursPere = new TQxMultiListes(PanelAffichageCoursComplexe);
    MultiListeCoursPere->setObjectName("MultiListeCoursPere");
    PanelGrilleCoursComplexes = panneau(PanelAffichageCoursComplexe, "PanelGrilleCoursComplexes");
    PanelCoursSelectionne = panneau(PanelAffichageCoursComplexe, "PanelCoursSelectionne");
    LabelAlternance = libelle(PanelCoursSelectionne, "LabelAlternance", "FicCrsCoLabelAlternance");
    LabelAlternance->setToolTip(TexteTraduit("FicCrsCoLabelHintAlternance"));
    LabelPonderation = libelle(PanelCoursSelectionne, "LabelPonderation", "FicCrsCoLabelPonderation");
    LabelPonderation->setToolTip(TexteTraduit("FicCrsCoLabelHintPonderation"));
    BtnPonderation = bouton(PanelCoursSelectionne, "BtnPonderation", nullptr);
    MultiListeCoursSelectionne = new TQxMultiListes(PanelCoursSelectionne);
    MultiListeCoursSelectionne->setObjectName("MultiListeCoursSelectionne");
    ComboAlternance = new TQxbsSkinComboBox(PanelCoursSelectionne);
    ComboAlternance->setObjectName("ComboAlternance");
    ComboPonderation = new TQxbsSkinComboBox(PanelCoursSelectionne);
    ComboPonderation->setObjectName("ComboPonderation");
    PanelPonderation = libelle(PanelCoursSelectionne, "PanelPonderation", nullptr);
    PanelBoutonCours = panneau(PanelAffichageCoursComplexe, "PanelBoutonCours");
    LabelNombreProf = libelle(PanelBoutonCours, "LabelNombreProf", "FicCrsCoLabelNombreProfCourt");
    LabelNombreProf->setToolTip(TexteTraduit("FicCrsCoLabelNombreProf"));
    NombreProfsVisibles = new TQxbsSkinComboBox(PanelBoutonCours);
    NombreProfsVisibles->setObjectName("NombreProfsVisibles");
    PanelSeancesVerrouillees = panneau(PanelBoutonCours, "PanelSeancesVerrouillees");
    ImageAncrer = libelle(PanelSeancesVerrouillees, "ImageAncrer", nullptr);
    CBVerrouiller = new TQxSkinCheckBox(PanelSeancesVerrouillees);
    CBVerrouiller->setObjectName("CBVerrouiller");
    CBVerrouiller->SetCaption(TexteTraduit("FicCrsCoVerrouillerCourt"));
    CBVerrouiller->setToolTip(TexteTraduit("FicCrsCoVerrouiller"));
    BtnChoisirPartition = bouton(PanelBoutonCours, "BtnChoisirPartition", "FicCrsCoBtnChoixPartition");
    BtnDupliquer = bouton(PanelBoutonCours, "BtnDupliquer", "FicCrsCoBtnDupliquer");
    BtnSupprimer = bouton(PanelBoutonCours, "BtnSupprimer", "FicCrsCoBtnSupprimer");
    BtnViderSeance = bouton(PanelBoutonCours, "BtnViderSeance", "FicCrsCoBtnViderSeance");
    BtnViderToutesSeances = bouton(PanelBoutonCours, "BtnViderToutesSeances", "FicCrsCoBtnViderToutesSeances");
    ListeSeances = new TQxSkinListe(zone);
    ListeSeances->setObjectName("ListeSeances");

    CBVerrouiller->OnClick = [this](QObject*) { CBVerrouillerClick(); };
    // The anchor is a plain label without a click event of its own, so its mouse release is caught
    // in eventFilter.
    ImageAncrer->installEventFilter(this);
    // The client zone can be resized without the window being resized; eventFilter then calls
    // Disposer.
    zone->installEventFilter(this);
    // `activated` is emitted for a choice made by the user, not for setCurrentIndex, so the
    // refreshes that reset this box do not run the handler.
    connect(NombreProfsVisibles, qOverload<int>(&QComboBox::activated), this, [this](int) { NombreProfsVisiblesChange(); });
}

// Computes the whole layout from the size of the client zone: the session list at the bottom,
// above it the father's lists on the left, the grid in the middle and the selected session on the
// right.
void TFicheCoursComplexe::Disposer()
{
    // A resize event can arrive before CreerControles has finished; there is nothing to place
    // then.
    if (ListeSeances == nullptr)
        return;
    const int32_t w = ZoneClient()->width(), h = ZoneClient()->height();
    // The session list takes a quarter of the height but at least 90 pixels: 175 for a zone of
    // 700, 90 for one of 300.
    const int32_t basListe = std::max(h / 4, 90);
    PanelAffichageCoursComplexe->setGeometry(4, 4, w - 8, h - basListe - 12);
    const int32_t pw = PanelAffichageCoursComplexe->width(), ph = PanelAffichageCoursComplexe->height();
    // The side lists as wide as their columns and their scroll strip.
    const int32_t gauche = 85 + 26 + LargeurFixeListes() + MultiListeCoursPere->LargeurAscenseur() + 4;
    // The 85 and 37 are the column widths declared in DeclarerColonnesMultiListes for a session,
    // as 85 and 26 are for the father. The two places must change together or the columns stop
    // fitting their panel.
    const int32_t droite = 85 + 37 + LargeurFixeListes() + MultiListeCoursSelectionne->LargeurAscenseur() + 4;
    const int32_t bas = 62, haut = 22;
    Panel5->setGeometry(0, 0, pw, haut);
    ImageVerrouillagePere->setGeometry(2, 2, 18, 18);
    LabelCoursComplexe->setGeometry(22, 2, gauche - 22, 18);
    // Side widths are fixed, so the middle absorbs the changes of size. The lower bound of 10
    // keeps the width positive in a very narrow window.
    LabelCoursDuJour->setGeometry(gauche + 8, 2, std::max(pw - gauche - droite - 16, 10), 18);
    LabelSeance->setGeometry(pw - droite, 2, droite, 18);
    MultiListeCoursPere->setGeometry(0, haut + 2, gauche, ph - haut - 2 - bas);
    PanelGrilleCoursComplexes->setGeometry(gauche + 4, haut + 2, std::max(pw - gauche - droite - 8, 10),
                                           ph - haut - 2 - bas);
    PanelCoursSelectionne->setGeometry(pw - droite, haut + 2, droite, ph - haut - 2 - bas);
    MultiListeCoursSelectionne->setGeometry(0, 0, droite, std::max(PanelCoursSelectionne->height() - 56, 20));
    const int32_t y = PanelCoursSelectionne->height() - 52;
    LabelAlternance->setGeometry(2, y, 46, 22);
    ComboAlternance->setGeometry(48, y, droite - 48, 22);
    LabelPonderation->setGeometry(2, y + 26, 46, 22);
    ComboPonderation->setGeometry(48, y + 26, droite - 48, 22);
    PanelPonderation->setGeometry(48, y + 26, droite - 48 - 28, 22);
    BtnPonderation->setGeometry(droite - 26, y + 26, 26, 22);
    PanelBoutonCours->setGeometry(0, ph - bas, pw, bas);
    const int32_t largeurLibelle = LabelNombreProf->fontMetrics().horizontalAdvance(LabelNombreProf->text()) + 6;
    LabelNombreProf->setGeometry(4, 6, largeurLibelle, 22);
    NombreProfsVisibles->setGeometry(largeurLibelle + 6, 6, 44, 22);
    const int32_t largeurCase = CBVerrouiller->fontMetrics().horizontalAdvance(CBVerrouiller->Caption()) + 30;
    PanelSeancesVerrouillees->setGeometry(4, 34, 24 + largeurCase, 26);
    ImageAncrer->setGeometry(0, 2, 22, 22);
    CBVerrouiller->setGeometry(24, 2, largeurCase, 22);
    // The command buttons share what the visible teachers and the lock leave, each as wide as its caption.
    const std::array<TQxbsSkinButton*, 5> boutons{BtnChoisirPartition, BtnDupliquer, BtnSupprimer, BtnViderSeance,
                                                  BtnViderToutesSeances};
    // The teacher count and the lock stand one above the other, so the buttons start to the right
    // of whichever reaches further.
    int32_t x = std::max(NombreProfsVisibles->geometry().right(), PanelSeancesVerrouillees->geometry().right()) + 12;
    // An equal share per button, used below as an upper limit. With a width of 900 and x at 200 it
    // is 696 / 5 = 139, so a button may take up to 133 pixels.
    const int32_t place = std::max(pw - x - 4, 0) / int32_t(boutons.size());
    for (TQxbsSkinButton* b : boutons) {
        // The limit is itself held to at least 80, because std::clamp requires its lower bound not
        // to exceed the upper one. On a narrow window the buttons therefore stay at 80 pixels.
        const int32_t largeur = std::clamp(b->fontMetrics().horizontalAdvance(b->Caption()) + 24, 80, std::max(place - 6, 80));
        b->setGeometry(x, 18, largeur, 26);
        x += largeur + 6;
    }
    ListeSeances->setGeometry(4, h - basListe - 4, w - 8, basListe);
    // The grid does not exist yet during the first layouts of the constructor. Once it does, its
    // week titles depend on its new size and are placed again.
    if (Grille != nullptr) {
        Grille->setGeometry(2, 2, std::max(PanelGrilleCoursComplexes->width() - 4, 10),
                            std::max(PanelGrilleCoursComplexes->height() - 4, 10));
        PlacerTitresSemaines();
    }
}

void TFicheCoursComplexe::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    Disposer();
}

// Rebuilds the father's context from what the course holds. The extra parts that
// CollecterPartitions adds for the partitions in use are not part of that, which is why
// ActualiserGrilleCoursComplexe calls the two in sequence.
void TFicheCoursComplexe::RemplirContextePere()
{
    ViderContexteCours(*GContextePere);
    InitialiserContexteCours(*GContextePere);
    RemplirContexteRessourcesCours(CoursPere, true, *GContextePere, SemainesCourantes());
    RemplirElementsContexte(*GContextePere);
}

void TFicheCoursComplexe::CollecterPartitions()
{
    // The partitions of the parts that sessions hold without the father; each new one brings all its parts
    // into the father's lists, so that they can be dragged to sessions. A part the father holds brings none.
    InitialiserListeCardinaux(PartitionsUtilisees);
    TCours* h = TableCoursCourante();
    // The loop moves the shared course table from session to session; the guard puts the current
    // course back on leaving.
    XiPositionGuard garde(h);
    // The father's weeks are read once, before the table moves on to the sessions. They bound the
    // test that decides whether the father holds a part itself.
    const TypeDomaineHebdomadaire semainesPere =
        SurCours(CoursPere, TypeDomaineHebdomadaire::Toutes(), [] { return SemainesCoursCourant(); });
    for (uint32_t fils : ListerCoursFils(CoursPere)) {
        if (!XiLireArticle(h, fils))
            continue;
        TListesParGenre listes{};
        ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, SemainesCoursCourant());
        const TListeCardinaux& parties = listes[GenreRessource::Partie];
        for (uint32_t i = 0; i < parties.Nombre; ++i) {
            const uint32_t partie = parties.Elements[i];
            // A part linked to the father already has its node in the lists, so its partition is
            // not brought in on its account.
            if (ChercherRelationDansSemaines(GenreRessource::Partie, partie, CoursPere, true, false, semainesPere))
                continue;
            const uint32_t partition = PartitionDePartie(partie);
            uint32_t position = 0;
            // A part without partition has nothing to add, and a partition already collected has
            // had its parts added. The list must stay sorted for this search to work, hence the
            // sorted insertion below.
            if (partition == 0 || ChercherDansListeTriee(partition, PartitionsUtilisees, position))
                continue;
            AjouterDansListeTrieeSansDoublon(partition, PartitionsUtilisees);
            // The whole partition comes in, not just the part met: if a session holds B of a
            // partition A, B, C, nodes are added for the three, except those the father's lists
            // already contain.
            for (uint32_t autre : PartiesDePartition(partition))
                if (ChercherNoeudDeRessource(GenreRessource::Partie, autre, GContextePere->Noeuds) == nullptr)
                    AjouterNoeudContexte(autre, 0, 1, *GContextePere, GenreNoeud::Partie);
        }
        // The lists by genre are allocated for each session and must be freed in the same turn of
        // the loop.
        for (TListeCardinaux& l : listes)
            LibererListeCardinaux(l);
    }
}

// Configures the two multi-lists, the father's and the session's, in one loop: same three columns,
// name, occurrences and a plain strip, but different drawing, selection and editing rights.
void TFicheCoursComplexe::DeclarerColonnesMultiListes()
{
    const bool consultation = ModeConsultation();
    for (TQxMultiListes* panneau : {MultiListeCoursPere, MultiListeCoursSelectionne}) {
        const bool pere = panneau == MultiListeCoursPere;
        // The address of the global pointer is captured, not the context: the columns are declared
        // once, while the contexts are emptied and refilled for the life of the window.
        ContexteCours* const* contexte = pere ? &GContextePere : &GContexteSeance;
        panneau->SetListCount(GenreNoeud::Nombre);
        // Without a creation row: it would take the fixed row of the titles.
        panneau->SetVokOptions(static_cast<TVokOptions>((panneau->VokOptions() | AvecSuppression) &
                                                        ~(AvecCreation | AvecModification)));
        panneau->SupprimerColonnes();
        const auto titre = [panneau, pere](TVokStringList* liste, int32_t colonne, int32_t, QRect& r,
                                           TListVokDrawState) {
            const int32_t n = panneau->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            // The parent of the list identifies which of the six lists is being painted; the third
            // column has no title.
            if (n < 1 || p == nullptr || colonne > 1)
                return;
            p->setFont(PoliceCc(false));
            p->setPen(Qt::black);
            // In the session's lists the "+" announces that a click on the title adds a resource.
            // It starts at list 3, since teachers cannot be added here; list 2 is merely indented
            // so that its title lines up with the ones below.
            if (colonne == 0) {
                int32_t gauche = 3;
                if (!pere) {
                    const QImage ajout = ImageSansFuchsia(ImageRessource("+AjoutItem", TClasseGraphique::Bitmap));
                    if (n >= 3)
                        p->drawImage(QPoint(r.left() + 1, r.top() + (r.height() - ajout.height()) / 2), ajout);
                    if (n >= 2)
                        gauche = ajout.width() + 2;
                }
                p->drawText(r.adjusted(gauche, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                            TexteTraduit(TitresSlots[n - 1]));
            } else {
                // Adds the occurrences rather than counting rows: two rows with 2 and 3
                // occurrences show 5. Row 0 is the title itself, so the sum starts at 1.
                uint32_t total = 0;
                const ContexteCours* x = pere ? GContextePere : GContexteSeance;
                for (int32_t l = 1; x != nullptr && l < panneau->NombreLignes(n); ++l)
                    if (const TNoeudContexte* noeud = NoeudDeLigneCc(x, n, l))
                        total += noeud->Occurrences;
                p->drawText(r, Qt::AlignCenter, QString::number(total));
            }
        };
        const auto cellule = [this, panneau, pere, contexte](TVokStringList* liste, int32_t, int32_t ligne, QRect& r,
                                                             TListVokDrawState etat) {
            const int32_t n = panneau->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            const TNoeudContexte* noeud = NoeudDeLigneCc(*contexte, n, ligne);
            if (p == nullptr || noeud == nullptr)
                return;
            DessinerCelluleRessource(*p, **contexte, *noeud, n, r, pere, (etat & gdSelected) != 0);
        };
        const auto compte = [panneau, pere, contexte](TVokStringList* liste, int32_t, int32_t ligne, QRect& r,
                                                      TListVokDrawState) {
            const int32_t n = panneau->NumeroListe(liste->parentWidget());
            QPainter* p = liste->Canvas();
            const TNoeudContexte* noeud = NoeudDeLigneCc(*contexte, n, ligne);
            if (p == nullptr || noeud == nullptr)
                return;
            const ContexteCours& x = **contexte;
            // For a session the number would tell nothing new and is hidden, except for a room
            // counted more than once.
            bool montrer = pere || x.Cours.Nombre > 1;
            if (!montrer && noeud->Genre == GenreNoeud::Salle)
                montrer = noeud->Occurrences > 1;
            if (!montrer)
                return;
            p->setFont(PoliceCc(true));
            p->setPen(pere && n <= 2 ? Qt::gray : Qt::black);
            p->drawText(r, Qt::AlignCenter, QString::number(noeud->Occurrences));
        };
        const auto fixe = [](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
            if (QPainter* p = liste->Canvas())
                p->fillRect(r, QCouleur(liste->FixedColor()));
        };
        const int32_t largeurFixe = LargeurFixeListes();
        // A session's rows open the choosers (its title row adds), never in consultation.
        TRoutineSaisieColonne editer;
        // In consultation, and for the father's lists, the routine stays empty and the columns
        // cannot be edited.
        if (!pere && !consultation)
            editer = [this, panneau](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&,
                                     bool& continuer) {
                // Refuses the list's own text editing; the chooser window opened below takes its
                // place.
                continuer = false;
                const int32_t n = panneau->NumeroListe(liste->parentWidget());
                // Once the list's own edit has ended: the choosers rebuild the lists.
                QTimer::singleShot(0, this, [this, n, ligne] { EditerCelluleSeance(n, ligne); });
            };
        // The title row of an editable list is drawn by the same routine in its role of creation
        // row, so it keeps its appearance.
        const TRoutineDessinColonne creation = editer ? titre : TRoutineDessinColonne();
        panneau->AjouterColonne(pere ? "1pere" : "1selectionne", 85, titre, creation, cellule, editer);
        panneau->AjouterColonne("2", pere ? 26 : 37, titre, creation, compte, editer);
        panneau->AjouterColonne("3", largeurFixe, nullptr, nullptr, fixe, nullptr);
        // Subjects and teachers of the father, teachers of a session: neither selected nor dragged out.
        for (int32_t l = 1; l <= GenreNoeud::Nombre; ++l) {
            TQxSkinListe* liste = panneau->Liste(l);
            if ((pere && l <= 2) || (!pere && l == 2))
                liste->Liste()->SetVokOptions(
                    static_cast<TVokOptions>((liste->Liste()->VokOptions() & ~AvecSuppression) | SansSelection));
            else if (!pere && !consultation)
                liste->Liste()->SetVokOptions(static_cast<TVokOptions>(liste->Liste()->VokOptions() | AvecModification |
                                                                       (l >= 3 ? AvecCreation : 0)));
        }
        // Covers keyboard deletion and dragging alike: both end in SurSuppression, so refusing
        // here blocks both in consultation.
        panneau->SurRequeteSuppression = [](QObject*, TListCoord) { return !ModeConsultation(); };
        // The text that follows the mouse during a drag. The list may have been refilled since the
        // drag began, hence the test for a row without a node.
        panneau->SurAccederInfoFantome = [panneau, contexte](QObject* liste, int32_t, int32_t ligne) {
            const int32_t n = panneau->NumeroListe(qobject_cast<QWidget*>(liste));
            const TNoeudContexte* noeud = NoeudDeLigneCc(*contexte, n, ligne);
            return noeud != nullptr ? TexteFantome(*noeud) : std::string();
        };
        panneau->SetSurAccederCouleursFantome([this, pere, panneau](QObject*, TColor& fond, TColor& forme) {
            (void)panneau;
            // Colours are written 0x00BBGGRR: the ghost is blue over a session block, where a drop
            // adds the resource, and red elsewhere.
            forme = SurBlocSeance() ? TColor(0xFF0000) : TColor(0x0000FF);
            if (!pere)
                fond = TColor(0xFFFFFF);
        });
        // This event numbers the lists from 0, while NoeudDeLigneCc numbers them from 1.
        panneau->SurListeAccederHint = [contexte](QObject*, int32_t liste, uint32_t, uint32_t ligne,
                                                         TypeNomColonne&, int32_t& option) {
            const TNoeudContexte* noeud = NoeudDeLigneCc(*contexte, liste + 1, int32_t(ligne));
            if (noeud == nullptr)
                return std::string();
            if (noeud->Genre == GenreNoeud::Partie)
                option = 20;
            return TexteNoeudCc(**contexte, *noeud, true);
        };
    }
}

// Subjects are named by their label; the others go through RangDeGenre to reach the displayable
// name of the resource.
std::string TFicheCoursComplexe::TexteFantome(const TNoeudContexte& noeud)
{
    if (noeud.Genre == GenreNoeud::Matiere)
        return LibelleMatiere(noeud.Ressource);
    std::string texte;
    NomRessourceAffichable(RangDeGenre(noeud.Genre), noeud.Ressource, nullptr, texte, "", false, 2, 0);
    return texte;
}

// TesterBlocSeance is set by BrancherCommandes; before that the answer is false.
bool TFicheCoursComplexe::SurBlocSeance() const
{
    if (TesterBlocSeance)
        return TesterBlocSeance(QCursor::pos());
    return false;
}

// Draws the name cell for both multi-lists. A part of a partition in use has a drawing of its own
// and returns early; everything else goes through the common path, where grey marks what cannot be
// handled directly.
void TFicheCoursComplexe::DessinerCelluleRessource(QPainter& p, const ContexteCours& contexte,
                                                   const TNoeudContexte& noeud, int32_t liste, QRect r, bool pere,
                                                   bool selectionnee)
{
    p.setFont(PoliceCc(true));
    // 0xFF stands for a subject, which has no resource genre, and disables the searches by
    // resource below.
    const uint8_t genre = noeud.Genre == GenreNoeud::Matiere ? 0xFF : RangDeGenre(noeud.Genre);
    // Looked up in the father's context for session rows too: a resource the father holds through
    // a group is grey on both sides.
    const TNoeudContexte* duPere =
        genre == 0xFF || GContextePere == nullptr ? nullptr : ChercherNoeudDeRessource(genre, noeud.Ressource, GContextePere->Noeuds);
    const bool viaGroupe = duPere != nullptr && GroupeDeNoeudCc(*GContextePere, *duPere) != 0;
    const int32_t gauche = pere ? 3 : 5;
    QRect texteR = r.adjusted(gauche, 0, 0, 0);

    // The exclamation mark: the father's own link not spread over its sessions.
    bool exclamation = false;
    // Limited to groups, classes, parts and rooms of the father, and to a context of exactly one
    // course, because the test below reads that course's own link.
    if (pere && liste >= 3 && contexte.Cours.Nombre == 1 && genre != 0xFF) {
        const auto& nonRepartie = CrochetsDeLaFicheCoursComplexe().RessourceNonRepartieDansSeances;
        exclamation = nonRepartie &&
                      ChercherRelationDansSemaines(genre, noeud.Ressource, contexte.Cours.Elements[0], true, false,
                                                   TypeDomaineHebdomadaire::Toutes()) &&
                      nonRepartie(contexte.Cours.Elements[0], genre, noeud.Ressource);
    }
    // Must be called before the text is drawn: it narrows the text rectangle by the width of the
    // image, so that a long name does not run under the mark.
    const auto dessinerExclamation = [&] {
        if (exclamation && !ImageExclamation.isNull()) {
            p.drawImage(QPoint(r.right() - ImageExclamation.width() + 1, r.top() + (r.height() - ImageExclamation.height()) / 2),
                        ImageExclamation);
            texteR.setRight(texteR.right() - ImageExclamation.width());
        }
    };

    // A part of a partition in use: its own drawing and a coloured mark.
    if (pere && noeud.Genre == GenreNoeud::Partie) {
        // The partition is searched in PartitionsUtilisees, so a part whose partition is not in
        // use falls through to the ordinary drawing.
        const uint32_t partition = PartitionDePartie(noeud.Ressource);
        uint32_t position = 0;
        if (partition != 0 && ChercherDansListeTriee(partition, PartitionsUtilisees, position)) {
            TColor couleur = 0;
            if (TPartition* t = cadre::Article<TPartition>(TablePartition)) {
                // Painting can happen at any moment, so the position of the partition table is
                // restored for the code that was using it.
                XiPositionGuard garde(t);
                if (XiLireArticle(t, partition))
                    couleur = TColor(t->CouleurParties);
            }
            // On a selected row the pen set by the list is kept, here and below, so that the text
            // goes with the selection colour.
            if (!selectionnee)
                p.setPen(Qt::black);
            // Generated parts are italic, the others bold. Until BrancherCommandes sets
            // GenereePartie, a part counts as not generated.
            const bool generee = GenereePartie ? GenereePartie(noeud.Ressource) : false;
            QFont f = PoliceCc(!generee);
            f.setItalic(generee);
            p.setFont(f);
            dessinerExclamation();
            std::string nom;
            NomRessourceAffichable(GenreRessource::Partie, noeud.Ressource, nullptr, nom, "", false, 1, 0);
            p.drawText(texteR, Qt::AlignVCenter | Qt::AlignLeft,
                       p.fontMetrics().elidedText(QString::fromStdString(nom), Qt::ElideRight, r.width() - 3));
            p.fillRect(QRect(r.left() + 10, r.top() + 5, 5, 7), QCouleur(CouleurMarquePartie(couleur)));
            return;
        }
    }
    // Grey covers the father's subjects and teachers, a session's teachers, and whatever the
    // father holds through a group.
    const bool gris = (pere && (liste <= 2)) || (!pere && liste == 2) || viaGroupe;
    if (!selectionnee)
        p.setPen(gris ? Qt::gray : Qt::black);
    dessinerExclamation();
    std::string texte;
    if (noeud.Genre == GenreNoeud::Matiere)
        texte = pere ? LibelleMatiere(noeud.Ressource) : LibelleMatiere(noeud.Ressource) + " - " + CodeMatiere(noeud.Ressource);
    else if (pere)
        texte = NomCc(genre, noeud.Ressource, noeud.Genre == GenreNoeud::Professeur ? 3 : 1);
    else
        texte = TexteNoeudCc(contexte, noeud, true);
    const bool modalite = noeud.Genre == GenreNoeud::Matiere && *TexteModaliteMatiere(noeud.Valeur) != 0;
    QRect zone = texteR;
    // Keeps the last 22 pixels free for the modality mark, drawn after the label; the label is
    // shortened with an ellipsis instead of running into it.
    if (modalite)
        zone.setRight(r.right() - 22);
    p.drawText(zone, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(QString::fromStdString(texte), Qt::ElideRight,
                                          std::max(zone.width() - (pere ? 3 : 5), 0)));
    if (modalite)
        p.drawText(QRect(r.right() - 21, r.top(), 22, r.height()), Qt::AlignCenter,
                   QString::fromLatin1(TexteModaliteMatiere(noeud.Valeur)));
}

// Declares the columns once, hidden ones included; ActualiserListeSeances later changes their
// visibility and width by name.
void TFicheCoursComplexe::DeclarerColonnesSeances()
{
    ListeSeances->SupprimerColonnes();
    for (const TColonneSeance& c : ColonnesSeances) {
        const std::string nom = c.Nom;
        const auto titre = [nom, c](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            if (p == nullptr)
                return;
            p->setFont(PoliceCc(true));
            p->setPen(Qt::black);
            p->drawText(r, Qt::AlignCenter, TexteTraduit(c.Titre));
        };
        const auto cellule = [this, nom](TVokStringList* liste, int32_t, int32_t ligne, QRect& r,
                                         TListVokDrawState etat) {
            QPainter* p = liste->Canvas();
            // Row 0 is the title and row 1 the session at index 0. The upper test covers a paint
            // that arrives while the number of rows and the vector differ.
            if (p == nullptr || ligne < 1 || size_t(ligne) > SeancesOrdonnees.size())
                return;
            if ((etat & gdSelected) == 0)
                p->fillRect(r, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
            p->setFont(PoliceCc(true));
            p->setPen(Qt::black);
            p->drawText(r.adjusted(3, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QString::fromStdString(TexteCelluleSeance(SeancesOrdonnees[size_t(ligne) - 1], nom)));
        };
        ListeSeances->AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, nullptr, "");
    }
    // A row selected here becomes the selected session, which updates the grid and the right-hand
    // lists. `garder` is true because the choice already comes from this list.
    ListeSeances->SurSelection = [this](QObject*) {
        if (ListeSeances->NombreLignesSelectionnees() > 0)
            if (const uint32_t cours = SeanceDeLigne(ListeSeances->LigneSelectionnee(1)); cours != 0)
                SelectionnerCours(cours, true);
    };
}

// Resource columns are found through the table and the genre it gives; the remaining ones are
// matched by name. An unknown name gives an empty text.
std::string TexteCelluleSeance(const TLigneSeance& ligne, const std::string& colonne)
{
    for (const TColonneSeance& c : ColonnesSeances)
        if (colonne == c.Nom && c.Genre >= 0)
            return ligne.Ressources[size_t(c.Genre)];
    if (colonne == "MatiereSeance")
        return ligne.Matiere;
    if (colonne == "AltSeance")
        return ligne.Alternance;
    if (colonne == "PondSeance")
        return ligne.Ponderation;
    if (colonne == "NomGroupeSeance")
        return ligne.NomGroupe;
    return {};
}

// Rows count from 1, the vector from 0. A row outside the list gives 0, which callers read as "no
// session".
uint32_t TFicheCoursComplexe::SeanceDeLigne(uint32_t ligne) const
{
    return ligne >= 1 && ligne <= SeancesOrdonnees.size() ? SeancesOrdonnees[ligne - 1].Cours : 0;
}

// The reverse of SeanceDeLigne, with 0 when the session is not listed. The number is valid until
// the next ActualiserListeSeances, which may change the order.
uint32_t TFicheCoursComplexe::LigneDeSeance(uint32_t cours) const
{
    for (size_t i = 0; i < SeancesOrdonnees.size(); ++i)
        if (SeancesOrdonnees[i].Cours == cours)
            return uint32_t(i + 1);
    return 0;
}

// Reads the sessions again, then adjusts rows, visible columns and widths, and finally the buttons
// of the selected session. To be called after a change to a session, since the rows hold copied
// texts.
void TFicheCoursComplexe::ActualiserListeSeances()
{
    uint8_t genres = 0;
    SeancesOrdonnees = LignesSeancesCoursComplexe(CoursPere, genres);
    // The father's own resources count too.
    for (uint8_t g = GenreNoeud::Professeur; g < GenreNoeud::Nombre; ++g)
        if (GContextePere != nullptr && GContextePere->NombreGenre[g] > 1 && g != GenreNoeud::Groupe)
            genres |= uint8_t(1u << RangDeGenre(g));
    // The fixed title row is counted in the number of rows.
    ListeSeances->SetRowCount(ListeSeances->Liste()->FixedRows() + int32_t(SeancesOrdonnees.size()));
    int32_t affichees = 0;
    for (const TColonneSeance& c : ColonnesSeances) {
        // Teachers and the columns that are not resources stay visible. Another genre needs its
        // bit, set by a session that shows it or by the father holding one. The father's groups
        // are the exception and do not count.
        const bool montrer = c.Genre < 0 || c.Genre == GenreRessource::Professeur || (genres & (1u << c.Genre)) != 0;
        ListeSeances->AfficherColonne(c.Nom, montrer);
        affichees += montrer ? 1 : 0;
    }
    // Computed after the loop, since the share depends on how many columns turned out visible.
    const int32_t largeur = LargeurColonneSeances(ListeSeances->parentWidget()->width(), affichees);
    for (const TColonneSeance& c : ColonnesSeances)
        if (std::string(c.Nom) != "AltSeance" && std::string(c.Nom) != "PondSeance" && largeur > 0)
            ListeSeances->AffecterLargeurColonneNommee(c.Nom, largeur);
    // The cells read the rows when painted: the list's own viewport, not only its frame.
    ListeSeances->update();
    ListeSeances->Liste()->viewport()->update();
    if (GContexteSeance != nullptr && GContexteSeance->Cours.Nombre > 0) {
        TCours* h = TableCoursCourante();
        // EvaluerSeanceCourante works on the table's current record, so the table is moved to the
        // selected session first and stays there.
        if (XiLireArticle(h, GContexteSeance->Cours.Elements[0])) {
            EvaluerSeanceCourante();
            ActualiserBoutonsSeance(false);
        }
    }
}

// Reads the result of the last EvaluerSeanceCourante, so that call has to come first, on the
// session concerned; otherwise the buttons reflect another session.
void TFicheCoursComplexe::ActualiserBoutonsSeance(bool supprimer)
{
    const TEtatSeance& etat = EtatSeanceCourante();
    // A first free place inside the week means there is room for a copy; a value at or beyond the
    // number of places means there is none.
    BtnDupliquer->setEnabled(etat.PremierePlaceLibre < PlacesParSemaineCc() && !ModeConsultation());
    BtnViderSeance->setEnabled(etat.SeanceAVider && !ModeConsultation());
    // With `supprimer` false the delete button keeps its state instead of being recalculated.
    if (supprimer)
        BtnSupprimer->setEnabled(etat.ProfesseurDansPlusieursSeances && !ModeConsultation());
}

void TFicheCoursComplexe::DesactiverBoutonsSeance()
{
    BtnDupliquer->setEnabled(false);
    BtnSupprimer->setEnabled(false);
    BtnViderSeance->setEnabled(false);
}

// Makes `cours` the selected session, or none when it is 0: the session context is refilled, the
// grid told, and the side list and session list brought into line.
void TFicheCoursComplexe::SelectionnerCours(uint32_t cours, bool garder)
{
    // The previous selection is copied before the context is emptied, because its blocks have to
    // be repainted too: going from session 5 to 8 refreshes both.
    std::vector<uint32_t> l(GContexteSeance->Cours.Elements, GContexteSeance->Cours.Elements + GContexteSeance->Cours.Nombre);
    ViderContexteCours(*GContexteSeance);
    InitialiserContexteCours(*GContexteSeance);
    if (cours != 0) {
        l.push_back(cours);
        RemplirContexteRessourcesCours(cours, true, *GContexteSeance, SemainesCourantes());
        RemplirElementsContexte(*GContexteSeance);
    }
    // Comes before the lists' refresh, and is skipped while the grid does not exist yet.
    if (Grille != nullptr) {
        Grille->FixerCoursSelectionnes(cours != 0 ? std::vector<uint32_t>{cours} : std::vector<uint32_t>{});
        Grille->RafraichirBlocsCours(l);
    }
    ActualiserMultiListeCoursSelectionne();
    // Without `garder` the session list is moved to the session as well. A session that has no row
    // there leaves the list's selection alone.
    if (!garder)
        if (const uint32_t ligne = LigneDeSeance(cours); ligne != 0) {
            ListeSeances->ViderSelection();
            ListeSeances->SelectionnerLigne(ligne);
            ListeSeances->update();
        }
}

// Gives each list as many rows as its genre has nodes. The node that is not a resource pays for
// the title row: two groups make a count of 3, the title and two rows. The minimum of 1 keeps the
// title of an empty list.
void TFicheCoursComplexe::ActualiserMultiListeCoursPere()
{
    const bool visible = MultiListeCoursPere->isVisible();
    MultiListeCoursPere->setVisible(false);
    for (int32_t n = 1; n <= GenreNoeud::Nombre; ++n)
        MultiListeCoursPere->ChangerNombreLignes(n, int32_t(std::max<uint32_t>(GContextePere->NombreGenre[n - 1], 1)));
    // isVisible is false as long as the window itself has not been shown, so before the first show
    // the list is made visible without regard to the saved value.
    MultiListeCoursPere->setVisible(visible || !FMontree);
}

// Refreshes the right-hand panel from the session context: the six lists, the alternation, the
// weighting, and the matching row of the session list.
void TFicheCoursComplexe::ActualiserMultiListeCoursSelectionne()
{
    MultiListeCoursSelectionne->setUpdatesEnabled(false);
    for (int32_t n = 1; n <= GenreNoeud::Nombre; ++n)
        MultiListeCoursSelectionne->ChangerNombreLignes(
            n, int32_t(std::max<uint32_t>(GContexteSeance->NombreGenre[n - 1], 1)));
    MultiListeCoursSelectionne->setUpdatesEnabled(true);
    // The lists laid out while hidden kept their new rows blank on screen until the window was resized: they
    // are laid out again once the pending events have run, as a resize does.
    QTimer::singleShot(0, MultiListeCoursSelectionne, [m = MultiListeCoursSelectionne] {
        const QSize taille = m->size();
        m->resize(taille.width(), taille.height() + 1);
        m->resize(taille);
    });
    // Rows that kept their number still show another session.
    MultiListeCoursSelectionne->RafraichirListes();
    ComboAlternance->clear();
    ComboPonderation->clear();
    TCours c{};
    // The combos describe one session. With none selected, or an unreadable record, the panel is
    // disabled and emptied.
    if (GContexteSeance->Cours.Nombre == 1 && LireCours(GContexteSeance->Cours.Elements[0], c)) {
        PanelCoursSelectionne->setEnabled(true);
        const bool modifiable = !ModeConsultation();
        for (QWidget* w : std::initializer_list<QWidget*>{LabelAlternance, ComboAlternance, LabelPonderation,
                                                          BtnPonderation, ComboPonderation})
            w->setEnabled(modifiable);
        AfficherAlternance(c.Alternance);
        void* p = cadre::Handle(TablePonderation);
        // Stays at -1 when the session's weighting is not met in the table, which leaves the combo
        // without a choice.
        int32_t indice = -1, i = 0;
        {
            XiPositionGuard garde(p);
            // Each item carries its record number as data; ComboPonderationChange reads the choice
            // from there and not from the text. The guard's block ends before the labels are read
            // below, so the table is back in place by then.
            for (bool encore = XiPremier(p, 4); encore; encore = XiSuivant(p, 4), ++i) {
                ComboPonderation->addItem(QString::fromStdString(LibellePonderationCourante()), XiNumeroCourant(p));
                if (XiNumeroCourant(p) == c.Ponderation)
                    indice = i;
            }
        }
        ComboPonderation->setCurrentIndex(indice);
        PanelPonderation->setText(QString::fromStdString(LibellePonderation(c.Ponderation)));
    } else {
        PanelCoursSelectionne->setEnabled(false);
        ComboAlternance->setCurrentIndex(-1);
        ComboPonderation->setCurrentIndex(-1);
        PanelPonderation->clear();
    }
    // The list follows the session context and not the reverse: no session clears the selection, a
    // session with a row selects it.
    if (GContexteSeance->Cours.Nombre == 0)
        ListeSeances->ViderSelection();
    else if (const uint32_t ligne = LigneDeSeance(GContexteSeance->Cours.Elements[0]); ligne != 0) {
        ListeSeances->ViderSelection();
        ListeSeances->SelectionnerLigne(ligne);
    }
    ListeSeances->update();
}

// Refills the combo with the alternations that have a code and selects the session's own. It is
// also the way to undo a refused choice, since it shows what the record holds.
void TFicheCoursComplexe::AfficherAlternance(uint32_t alternance)
{
    ComboAlternance->clear();
    void* h = cadre::Handle(TableAlternance);
    int32_t indice = -1, i = 0;
    {
        XiPositionGuard garde(h);
        for (bool encore = XiPremier(h, 3); encore; encore = XiSuivant(h, 3)) {
            const std::string code = CodeAlternanceCourante();
            // Skipped records do not advance `i`, which therefore stays equal to the item's index
            // in the combo.
            if (code.empty())
                continue;
            const uint32_t a = XiNumeroCourant(h);
            // The text gives the number of weeks over those of the year, for example "A (18/36)";
            // the record number is kept as data.
            ComboAlternance->addItem(QString::fromStdString(code + " (" + std::to_string(NumerateurAlternance(a)) + "/" +
                                                            std::to_string(TMethodesDomaine::NombreDeSemaines(InfosBase().SemainesAnnee)) + ")"),
                                     a);
            if (a == alternance)
                indice = i;
            ++i;
        }
    }
    if (IdentDAlternance(alternance) == IdentAlternanceParDefaut()) {
        // The default alternation: the session's number of weeks as an extra last item.
        int32_t semaines = 0;
        if (GContexteSeance->Cours.Nombre == 1)
            semaines = SurCours(GContexteSeance->Cours.Elements[0], 0,
                                [] { return NombreSemainesCoursCourant(SemainesCourantes()); });
        // The data 0 marks this item as a mere display: ComboAlternanceChange ignores it and
        // ComboAlternanceDropDown removes it.
        ComboAlternance->addItem(QString::number(semaines), 0u);
        indice = ComboAlternance->count() - 1;
    }
    ComboAlternance->setCurrentIndex(indice);
}

// Forces the lock while there are too many combinations and gives the user's own choice back
// afterwards.
void TFicheCoursComplexe::SetTropDAgencements(bool trop)
{
    // Needed for more than speed: a second call with true would memorise the forced lock in place
    // of the user's choice.
    if (trop == TropDAgencements)
        return;
    TropDAgencements = trop;
    if (trop) {
        // Saved before the box is forced. Unchecked, then too many, then fewer: the box goes
        // unchecked, checked, unchecked.
        VerrouillageMemorise = CBVerrouiller->Checked();
        CBVerrouiller->SetChecked(true);
    } else
        CBVerrouiller->SetChecked(VerrouillageMemorise);
}

// Runs after the box has changed. With too many combinations, unlocking is refused with a message
// and the box checked again; otherwise the grid recalculates its columns under the new lock.
void TFicheCoursComplexe::CBVerrouillerClick()
{
    if (TropDAgencements && !CBVerrouiller->Checked()) {
        AfficherMessage(true, TraduireCle("FicCrsCoLeNombreDAgencements"), "", true, 2, BoutonsMessage::OK, 0);
        CBVerrouiller->SetChecked(true);
    } else if (Prete && Grille != nullptr)
        Grille->RecalculerJournees();
}

// The image acts as an extension of the box: it toggles it, then runs the same handler, so the
// refusal applies here too.
void TFicheCoursComplexe::LabelAncrerClick()
{
    CBVerrouiller->SetChecked(!CBVerrouiller->Checked());
    CBVerrouillerClick();
}

// When volatile sessions are impossible the panel is hidden and the lock closed, since the user
// could no longer close it by hand.
void TFicheCoursComplexe::ActualiserVerrouillageSeances()
{
    const auto& possibles = CrochetsDeLaFicheCoursComplexe().SeancesVolatilesPossibles;
    // Without the repartition the panel shows: nothing says the sessions must stay locked.
    const bool montrer = !possibles || possibles();
    PanelSeancesVerrouillees->setVisible(montrer);
    if (!montrer)
        CBVerrouiller->SetChecked(true);
    if (Grille != nullptr)
        Grille->RafraichirTousLesBlocs();
}

// Sets the grid up again from the father course, then the context, the lists and the selection.
// The dimensions come first, the titles and the column resources next, and the recalculation once
// they are in place.
void TFicheCoursComplexe::ActualiserGrilleCoursComplexe()
{
    TCours pere{};
    LireCours(CoursPere, pere);
    Grille->FixerCoursPere(CoursPere);
    // An unplaced father gets the number just past the last place of the week, which no real place
    // can equal.
    Grille->FixerPlaceReference(PlaceCc(pere) ? pere.Place : PlacesParSemaineCc());
    Grille->setGeometry(2, 2, std::max(PanelGrilleCoursComplexes->width() - 4, 10),
                        std::max(PanelGrilleCoursComplexes->height() - 4, 10));
    // The teachers' names over the week titles.
    Grille->SetEpaisseurTitreColonnes(EpaisseurTitresColonnes);
    Grille->SetEpaisseurTitreLignes(45);
    Grille->SetMargeDroite(2);
    Grille->SetMargeBasse(18);

    // Columns: the father's teachers in the order of the teacher index.
    FProfesseurs.clear();
    for (const TNoeudContexte* n = GContextePere->Noeuds; n != nullptr; n = n->Suivant)
        if (n->Genre == GenreNoeud::Professeur && n->Ressource != 0)
            FProfesseurs.push_back(n->Ressource);
    // Teachers are sorted by their position in index 3 of their table, so columns follow that
    // index and not the order of the context.
    void* hp = cadre::Handle(TableProfesseur);
    std::sort(FProfesseurs.begin(), FProfesseurs.end(), [hp](uint32_t a, uint32_t b) {
        return XiPositionDeArticle(hp, a, 3) < XiPositionDeArticle(hp, b, 3);
    });
    const int32_t colonnes = int32_t(FProfesseurs.size());
    // One row per place of the father's duration, and at least one, so that the grid is never
    // without rows.
    const int32_t lignes = int32_t(std::max<uint32_t>(pere.Duree, 1));
    Grille->SetColCount(colonnes);
    Grille->SetRowCount(lignes);
    // Beyond 6 teachers or 24 places the grid scrolls.
    Grille->SetVisibleCol(std::min(colonnes, 6));
    Grille->SetVisibleRow(std::min(lignes, 24));
    QStringList titresLignes;
    for (const std::string& t : TitresLignesCoursComplexe(CoursPere, lignes))
        titresLignes << QString::fromStdString(t);
    Grille->SetTitreLignes(titresLignes);
    QStringList titresColonnes;
    {
        XiPositionGuard garde(hp);
        for (int32_t j = 0; j < colonnes; ++j) {
            // Each column is a "day" of the grid whose resource is a teacher; an unplaced father
            // starts at place 0.
            Grille->ChangerValeurJournee(j, PlaceCc(pere) ? pere.Place : 0);
            Grille->FixerTypeJournee(j, 1);
            Grille->FixerRessourceJournee(j, FProfesseurs[size_t(j)]);
            // An unreadable teacher still adds an empty title, otherwise the titles that follow
            // would shift by one column.
            titresColonnes << (XiLireArticle(hp, FProfesseurs[size_t(j)])
                                   ? QString::fromStdString(NomCompletProfesseurCourant(3))
                                   : QString());
        }
    }
    Grille->SetTitreColonnes(titresColonnes);
    Grille->ChangerDomaine(SemainesCourantes());
    // A period beyond SemaineB is reduced to 2, the mode in which both weeks are shown side by
    // side.
    Grille->FixerAlternanceGrille(pere.Periode <= PeriodeCours::SemaineB ? pere.Periode : uint8_t(2));
    // The last item is the largest number of columns offered, in agreement with SetVisibleCol
    // above.
    NombreProfsVisibles->setCurrentIndex(NombreProfsVisibles->count() - 1);

    // The week titles over the columns.
    const uint8_t m = ModeSemainesGrille();
    for (size_t i = 0; i < TitresSemaines.size(); ++i) {
        QLabel* l = TitresSemaines[i];
        const bool impair = i % 2 == 0; // the first, third, ... label
        QFont f = PanelTitresInterne->font();
        // In mode 0 the first-week titles are red and bold, in mode 1 the second-week ones, and in
        // mode 2 none.
        const bool rouge = (m == 0 && impair) || (m == 1 && !impair);
        f.setBold(rouge);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, rouge ? Qt::red : Qt::black);
        l->setPalette(pal);
        const int32_t k = int32_t(i / 2);
        // Hides the titles of the week not shown and those past the last teacher. With 2 teachers,
        // mode 2 shows labels 0 to 3, mode 0 shows 0 and 2, and mode 1 shows 1 and 3.
        const bool cote = impair ? m != 1 : m != 0;
        l->setVisible(cote && colonnes >= k + 1);
    }
    PlacerTitresSemaines();
    Grille->RecalculerJournees();

    // The order matters: the context is rebuilt, the parts of the partitions are added to it, and
    // the rows are counted last.
    RemplirContextePere();
    CollecterPartitions();
    ActualiserMultiListeCoursPere();
    // Selecting the same session again rebuilds its context and refreshes its blocks after the
    // recalculation.
    if (GContexteSeance->Cours.Nombre > 0)
        SelectionnerCours(GContexteSeance->Cours.Elements[0], false);
    else
        ActualiserMultiListeCoursSelectionne();
    ActualiserListeSeances();
}

// 0 first week, 1 second week, 2 both. Without a grid the answer is 2, and larger values are
// brought down to it.
uint8_t TFicheCoursComplexe::ModeSemainesGrille() const
{
    return Grille != nullptr ? std::min<uint8_t>(Grille->AlternanceGrille(), 2) : 2;
}

// The width of all the columns, hidden ones included, each factor taken as at least 1 so that the
// result stays positive while the grid has no size.
int32_t TFicheCoursComplexe::LargeurZoneColonnes() const
{
    return Grille != nullptr ? std::max(Grille->ColCount(), 1) * std::max(Grille->ColWidth(), 1) : 0;
}

// Places the week titles over the columns. Called after whatever changes the column width: a
// resize, a different number of visible teachers, or a new father set-up.
void TFicheCoursComplexe::PlacerTitresSemaines()
{
    if (Grille == nullptr || PanelTitresExterne == nullptr)
        return;
    const int32_t w = LargeurZoneColonnes();
    const int32_t t = std::max<int32_t>(int32_t(FProfesseurs.size()), 1);
    const uint8_t m = ModeSemainesGrille();
    const int32_t hauteur = 15;
    // Over the visible columns, above their names; the inner panel holds every column.
    int32_t x = Grille->Biseaux() + Grille->EpaisseurTitreLignes() + 1;
    // A position computed from the grid's margins, used when there is no scroll area; with one,
    // the corner of its viewport gives the exact point.
    int32_t y = x - Grille->EpaisseurTitreLignes() + Grille->EpaisseurTitreColonnes();
    if (QScrollArea* conteneur = Grille->Conteneur()) {
        const QPoint coin = conteneur->viewport()->mapTo(Grille, QPoint(0, 0));
        x = coin.x();
        y = coin.y();
    }
    // Moves up from the top of the cells past the teachers' names and the height of the titles,
    // without leaving the grid at the top.
    y = std::max(y - EpaisseurNomsColonnes - hauteur - 3, 0);
    PanelTitresExterne->setGeometry(x, y, std::max(Grille->VisibleCol(), 1) * std::max(Grille->ColWidth(), 1),
                                    hauteur);
    // Mode 2 needs two titles per teacher. For 3 teachers over 300 pixels, each title is 50 wide
    // in mode 2 and 100 in modes 0 and 1.
    const int32_t largeur = int32_t(double(w) / (m == 2 ? 2 * t : t) + 0.5);
    PanelTitresInterne->setGeometry(PanelTitresInterne->x(), 0, largeur * (m == 2 ? 2 * t : t), hauteur);
    // Counts the titles actually placed, so that in modes 0 and 1 the skipped ones leave no gap.
    int32_t position = 0;
    for (size_t i = 0; i < TitresSemaines.size(); ++i) {
        const bool impair = i % 2 == 0;
        if (m == 2 || (m == 0 && impair) || (m == 1 && !impair)) {
            TitresSemaines[i]->setGeometry(position * largeur, 0, largeur, hauteur);
            ++position;
        }
    }
    // The panel is a child of the grid and must stay above the grid's other children to be seen.
    PanelTitresExterne->raise();
}

// The number is read from the item's text; an empty box is ignored. The titles are placed last,
// because the column width depends on the number of visible columns.
void TFicheCoursComplexe::NombreProfsVisiblesChange()
{
    bool ok = false;
    const int32_t n = NombreProfsVisibles->currentText().toInt(&ok);
    if (!ok || Grille == nullptr)
        return;
    Grille->SetVisibleCol(n);
    Grille->RafraichirTousLesBlocs();
    Grille->RecalculerJournees();
    PlacerTitresSemaines();
}

// Shifts the inner title panel to the left by the part of a column that is scrolled out. Its
// vertical position stays 0.
void TFicheCoursComplexe::GrilleCoursComplexesTopLeftMoved()
{
    if (Grille == nullptr)
        return;
    const int32_t decalage = Grille->PositionDefilement(1);
    const int32_t t = int32_t(FProfesseurs.size());
    PanelTitresInterne->move(-DecalageTitresSemaines(decalage, LargeurZoneColonnes(), t), 0);
}

void TFicheCoursComplexe::showEvent(QShowEvent* e)
{
    TQxSkinFormArrondie::showEvent(e);
    // What follows is for the first display; a window hidden and shown again keeps its present
    // selection.
    if (FMontree)
        return;
    FMontree = true;
    // The editor was opened from a session: it is selected, and the table moved to it so that the
    // buttons are evaluated for it.
    if (SeanceInitiale != 0) {
        SelectionnerCours(SeanceInitiale, false);
        TCours* h = TableCoursCourante();
        if (XiLireArticle(h, SeanceInitiale)) {
            EvaluerSeanceCourante();
            ActualiserBoutonsSeance(false);
        }
    }
    ActualiserListeSeances();
}

// Ends the editing once, whatever the way out, and returns whether a session was selected. It
// saves the lock, detaches the grid, leaves the current course where the caller expects it and
// frees the contexts.
bool TFicheCoursComplexe::FermerEditeur()
{
    if (FFerme)
        return false;
    // Raised first, so that a close triggered from here or the destructor later does not come back
    // in.
    FFerme = true;
    TCours* h = TableCoursCourante();
    if (TCours pere{}; LireCours(CoursPere, pere)) {
        EtatPrecisionsDuCours(CoursPere);
        // The sessions are recorded as volatile just when the lock is open and the combinations
        // are not too many.
        const bool volatiles = !CBVerrouiller->Checked() &&
                               !SurCours(CoursPere, false, [] { return TropDeCombinaisonsCoursVolatils(); });
        ModifierCours(CoursPere, [volatiles](TCours& m) { m.CoursFilsVolatiles = volatiles ? 1 : 0; });
    }
    SelectionDepuisGrilleEditeur() = false;
    // The columns give up their teachers before they are removed.
    if (Grille != nullptr) {
        for (int32_t j = 0; j < Grille->NombreJournees(); ++j)
            Grille->FixerRessourceJournee(j, 0);
        Grille->SetColCount(0);
    }
    const bool seance = GContexteSeance != nullptr && GContexteSeance->Cours.Nombre > 0;
    // PersonnaliserCoursComplexe reads the current course after the window has closed, so the
    // table is left on the selected session, or on the father. This has to precede the freeing of
    // the contexts below.
    if (h != nullptr)
        XiLireArticle(h, seance ? GContexteSeance->Cours.Elements[0] : CoursPere);
    LibererContexteCours(GContextePere);
    LibererContexteCours(GContexteSeance);
    ImageVerrouillagePere->clear();
    EditeurCoursComplexeActif() = false;
    DuplicationSeanceEnCours() = false;
    return seance;
}

// The two ways of closing lead to a single FermerEditeur, thanks to FFerme.
void TFicheCoursComplexe::closeEvent(QCloseEvent* e)
{
    // Shown, the dialog's close goes through done(); unshown (lent to the precisions window), it ends here.
    if (!isVisible())
        FermerEditeur();
    TQxSkinFormArrondie::closeEvent(e);
}

void TFicheCoursComplexe::done(int resultat)
{
    // However the window closes (its close button, Escape), OK when it leaves a session selected.
    if (!FFerme)
        resultat = FermerEditeur() ? QDialog::Accepted : QDialog::Rejected;
    TQxSkinFormArrondie::done(resultat);
}

// Gathers events that have no signal here: the click on the anchor, the opening and closing of the
// alternation list, and the resizing of the client zone. They are observed and still handed to the
// base class.
bool TFicheCoursComplexe::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == ImageAncrer && e->type() == QEvent::MouseButtonRelease)
        LabelAncrerClick();
    else if (ComboAlternance != nullptr && objet == ComboAlternance->view() && e->type() == QEvent::Show)
        ComboAlternanceDropDown();
    else if (ComboAlternance != nullptr && objet == ComboAlternance->view() && e->type() == QEvent::Hide)
        ComboAlternanceCloseUp();
    else if (objet == ZoneClient() && e->type() == QEvent::Resize)
        Disposer();
    return TQxSkinFormArrondie::eventFilter(objet, e);
}

// ---- The instance

bool& SelectionDepuisGrilleEditeur()
{
    static bool depuisGrille = false;
    return depuisGrille;
}

TFicheCoursComplexe* FicheCoursComplexe() { return GFicheCc; }

// Frees the previous editor first, because the contexts are global and two windows would share
// them.
TFicheCoursComplexe* CreerFicheCoursComplexe()
{
    LibererFicheCoursComplexe();
    return new TFicheCoursComplexe(nullptr);
}

// Deleting a null pointer does nothing, so calling this without an open editor is allowed.
void LibererFicheCoursComplexe()
{
    delete GFicheCc;
    GFicheCc = nullptr;
}

// Opens the editor modally on the current course. A simple course is first turned into a complex
// one by the hook; if the hook is missing or refuses, nothing opens.
void PersonnaliserCoursComplexe()
{
    TCours c{};
    if (!LireCours(CoursCourant(), c))
        return;
    if (c.Parente == ParenteCours::Simple) {
        const auto& rendre = CrochetsDeLaFicheCoursComplexe().RendreCoursComplexe;
        // Until the repartition turns a simple course into a complex one, the editor opens on complex ones.
        if (!rendre || !rendre(CoursCourant()))
            return;
    }
    TFicheCoursComplexe* fiche = CreerFicheCoursComplexe();
    const int32_t resultat = fiche->AfficherModal();
    // Read after the close, which placed the table on the last selected session or the father, and
    // before the window is destroyed.
    const uint32_t cours = CoursCourant();
    LibererFicheCoursComplexe();
    // Accepted means that a session was still selected at the close; it is then selected in the
    // main display too.
    if (resultat == QDialog::Accepted)
        if (const auto& selectionner = CrochetsDesCommandesCours().SelectionnerCours; selectionner)
            selectionner(cours, true);
}

// Resets the shared flags and enters the hooks through which the grid and other units reach the
// editor. The hooks that act on the window look it up at each call, so they may be called with no
// editor open.
void InscrireFicheCoursComplexe()
{
    VOK_UNITE_INSCRITE();
    EditeurCoursComplexeActif() = false;
    DuplicationSeanceEnCours() = false;
    DemiColonneCliquee() = 0;
    CrochetsEditeurComplexe& e = CrochetsDEditeurComplexe();
    e.ActualiserListeCoursSelectionne = [] {
        if (TFicheCoursComplexe* f = FicheCoursComplexe(); f != nullptr && f->Grille != nullptr) {
            // The grid's selection becomes the session shown on the right when it holds exactly
            // one course; with none or several, the selection is emptied.
            const std::vector<uint32_t>& choisis = f->Grille->CoursSelectionnes();
            f->SelectionnerCours(choisis.size() == 1 ? choisis.front() : 0, false);
        }
    };
    e.ActualiserBoutonViderSeance = [] {
        TFicheCoursComplexe* f = FicheCoursComplexe();
        if (f == nullptr || ContexteSeance() == nullptr || ContexteSeance()->Cours.Nombre == 0)
            return;
        TCours* h = TableCoursCourante();
        // The buttons are evaluated on the selected session, here with the delete button included.
        if (XiLireArticle(h, ContexteSeance()->Cours.Elements[0])) {
            EvaluerSeanceCourante();
            f->ActualiserBoutonsSeance(true);
        }
    };
    e.DesactiverBoutonsSeance = [] {
        if (TFicheCoursComplexe* f = FicheCoursComplexe())
            f->DesactiverBoutonsSeance();
    };
    e.ActualiserEtatEditeur = [] {
        TFicheCoursComplexe* f = FicheCoursComplexe();
        if (f == nullptr)
            return;
        // First the buttons, then the lock, whose computation needs the father as current course,
        // and finally the lists that show the result.
        CrochetsDEditeurComplexe().ActualiserBoutonViderSeance();
        SurCours(f->CoursPere, false, [f] {
            const auto& possibles = CrochetsDeLaFicheCoursComplexe().SeancesVolatilesPossibles;
            f->SetTropDAgencements((!possibles || possibles()) && TropDeCombinaisonsCoursVolatils());
            return true;
        });
        f->ActualiserMultiListeCoursSelectionne();
        f->ActualiserListeSeances();
    };
    e.AfficherAlternance = [](uint32_t alternance) {
        if (TFicheCoursComplexe* f = FicheCoursComplexe())
            f->AfficherAlternance(alternance);
    };
    e.ReInitialiser = [] { return GReInitialiser; };
    e.FixerReInitialiser = [](bool v) { GReInitialiser = v; };
    e.FixerRecalculEditeurs = [](bool v) { GRecalculEditeurs = v; };
    // Lets the partition windows know the class for which a partition is being chosen; 0 without
    // an editor.
    CrochetsDesFenetresParties().ClasseDuCoursComplexe = [] {
        const TFicheCoursComplexe* f = FicheCoursComplexe();
        return f != nullptr ? f->ClassePartition : 0u;
    };
}

// ---- Session commands, resource moves and partitions

namespace fic_crs_co {
namespace {

// Any outcome other than Yes counts as a refusal.
bool DemanderCc(const std::string& texte)
{
    return AfficherMessage(true, texte, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1) ==
           ResultatMessage::Oui;
}

void InformerCc(const std::string& texte) { AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0); }

// The selected session, or 0. Callers test for 0 before they change anything.
uint32_t PremierCoursCc(const ContexteCours* x) { return x != nullptr && x->Cours.Nombre > 0 ? x->Cours.Elements[0] : 0; }

// When the hook says that volatile sessions are impossible, the answer is false without counting;
// when there is no hook, the count decides.
bool TropDeCombinaisonsPereCc(uint32_t pere)
{
    return SurCours(pere, false, [] {
        const auto& possibles = CrochetsDeLaFicheCoursComplexe().SeancesVolatilesPossibles;
        return (!possibles || possibles()) && TropDeCombinaisonsCoursVolatils();
    });
}

} // namespace
} // namespace fic_crs_co

// Connects the controls to their commands. It runs at the end of the constructor, so the handlers
// can count on the grid and the contexts.
void TFicheCoursComplexe::BrancherCommandes()
{
    BtnDupliquer->OnClick = [this](QObject*) { BtnDupliquerClick(); };
    BtnSupprimer->OnClick = [this](QObject*) { BtnSupprimerClick(); };
    BtnViderSeance->OnClick = [this](QObject*) { BtNViderSeanceClick(true); };
    BtnViderToutesSeances->OnClick = [this](QObject*) { BtnViderToutesSeancesClick(); };
    BtnPonderation->OnClick = [this](QObject*) { BtnPonderationClick(); };
    BtnChoisirPartition->OnClick = [this](QObject*) { BtnChoisirPartitionClick(); };
    connect(ComboAlternance, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboAlternanceChange(); });
    connect(ComboPonderation, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboPonderationChange(); });
    // The combo does not announce the opening of its list; the show and hide events of its view
    // are watched instead.
    ComboAlternance->view()->installEventFilter(this);
    // This event reports both the Delete key and a drop. ActionEnCours tells them apart, and the
    // cursor position, read at once, says where the drop took place.
    MultiListeCoursPere->SurSuppression = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        if (l != nullptr && l->Liste() != nullptr)
            MultiListeCoursPereSurSuppression(MultiListeCoursPere->NumeroListe(l), l->Liste()->ActionEnCours(),
                                              QCursor::pos());
    };
    MultiListeCoursSelectionne->SurSuppression = [this](QObject* liste) {
        auto* l = qobject_cast<TQxSkinListe*>(liste);
        if (l != nullptr && l->Liste() != nullptr)
            MultiListeCoursSelectionneSurSuppression(MultiListeCoursSelectionne->NumeroListe(l),
                                                     l->Liste()->ActionEnCours(), QCursor::pos());
    };
    MultiListeCoursPere->SurSelection = [this](QObject* liste) {
        MultiListeCoursPereSurSelection(MultiListeCoursPere->NumeroListe(qobject_cast<QWidget*>(liste)));
    };
    GenereePartie = [](uint32_t partie) { return PartieGeneree(partie); };
    TesterBlocSeance = [this](const QPoint& ecran) {
        bool dedans = false;
        const uint8_t demi = DemiColonneCliquee();
        const bool bloc = SeanceSousPoint(ecran, dedans) != 0;
        // The ghost's colour reads the half of the last drop.
        DemiColonneCliquee() = demi;
        return bloc;
    };
}

// Returns the session drawn at a screen point. `dedans` separates two cases that both return 0: an
// empty cell gives true, a point off the cells gives false.
uint32_t TFicheCoursComplexe::SeanceSousPoint(const QPoint& ecran, bool& dedans)
{
    dedans = false;
    if (Grille == nullptr)
        return 0;
    // The hit test works in the grid's own coordinates, hence the conversion from the screen
    // position.
    const QPoint p = Grille->mapFromGlobal(ecran);
    int32_t premiere = 0;
    if (QScrollArea* conteneur = Grille->Conteneur())
        premiere = conteneur->verticalScrollBar()->value() / std::max(Grille->RowHeight(), 1);
    const TCoupGrilleSeances coup = TesterCoupGrilleSeances(
        p.x(), p.y(), Grille->PositionDefilement(1), Grille->ColWidth(), Grille->RowHeight(),
        Grille->Biseaux() + Grille->EpaisseurTitreLignes(), Grille->Biseaux() + Grille->EpaisseurTitreColonnes(),
        Grille->VisibleCol(), Grille->VisibleRow(), premiere);
    // Cells to the right of the last teacher count as outside, which also keeps the index below
    // within FProfesseurs.
    if (!coup.Dedans || coup.Colonne < 0 || size_t(coup.Colonne) >= FProfesseurs.size())
        return 0;
    dedans = true;
    // A side effect to bear in mind: asking for the session also records the half of the column,
    // just for points inside.
    DemiColonneCliquee() = coup.Demi;
    return SeanceALaLigne(CoursPere, FProfesseurs[size_t(coup.Colonne)], coup.Ligne, coup.Demi);
}

// To be called after a session's resources have changed: the table returns to the selected
// session, its buttons are evaluated again, and the lock follows the new number of combinations.
void TFicheCoursComplexe::ApresChangementSeance()
{
    // The buttons of the session now selected, and the lock.
    if (const uint32_t s = PremierCoursCc(GContexteSeance); s != 0 && ChercherCours(s)) {
        EvaluerSeanceCourante();
        ActualiserBoutonsSeance(false);
    }
    SetTropDAgencements(TropDeCombinaisonsPereCc(CoursPere));
}

// Handles a resource dragged out of the father's lists, according to where it lands: the session
// panel adds it to the selected session, a block of the grid to that session, and anywhere else
// can remove a partition.
void TFicheCoursComplexe::MultiListeCoursPereSurSuppression(int32_t liste, bool clavier, const QPoint& ecran)
{
    // The Delete key has no effect here, and neither have the lists of subjects and teachers.
    if (clavier || liste <= 2 || ModeConsultation())
        return;
    TQxSkinListe* l = MultiListeCoursPere->Liste(liste);
    const TNoeudContexte* noeud =
        l != nullptr && l->NombreLignesSelectionnees() > 0
            ? NoeudDeLigneCc(GContextePere, liste, int32_t(l->LigneSelectionnee(1)))
            : nullptr;
    if (noeud != nullptr && noeud->Ressource != 0) {
        const uint8_t genre = RangDeGenre(noeud->Genre);
        // Copied out of the node, since the steps below may rebuild the lists or remove that node.
        const uint32_t ressource = noeud->Ressource;
        const QRect panneau(MultiListeCoursSelectionne->mapToGlobal(QPoint(0, 0)), MultiListeCoursSelectionne->size());
        bool dedans = false;
        // The panel is tested before the grid, and a drop on it without a selected session changes
        // nothing.
        if (panneau.contains(ecran)) {
            if (GContexteSeance->Cours.Nombre == 1) {
                const uint32_t s = GContexteSeance->Cours.Elements[0];
                // The addition applies to the table's current course, so it is attempted just if
                // the move to the session succeeded.
                if (ChercherCours(s) && AjouterLaRessourceNumeroDuGenreAuCoursCourant(genre, ressource)) {
                    SelectionnerCours(s, false);
                    SetTropDAgencements(TropDeCombinaisonsPereCc(CoursPere));
                }
            }
        } else if (const uint32_t bloc = SeanceSousPoint(ecran, dedans); dedans) {
            // A drop on an empty cell ends here: `dedans` is true but `bloc` is 0, so it is not
            // mistaken for a drop outside.
            if (bloc != 0 && ChercherCours(bloc) && AjouterLaRessourceNumeroDuGenreAuCoursCourant(genre, ressource)) {
                // The selected session stays selected.
                if (const uint32_t s = PremierCoursCc(GContexteSeance); s != 0)
                    SelectionnerCours(s, false);
                Grille->RafraichirBlocsCours({bloc});
                ApresChangementSeance();
            }
        } else {
            // Dropped outside, a class gives up its partition in use, and a part the partition it
            // belongs to if that one is in use. Other resources leave 0, and nothing happens.
            uint32_t partition = 0;
            if (genre == GenreRessource::Classe)
                partition = PartitionSelectionneeDeLaClasse(ressource);
            else if (genre == GenreRessource::Partie) {
                uint32_t position = 0;
                partition = PartitionDePartie(ressource);
                if (!ChercherDansListeTriee(partition, PartitionsUtilisees, position))
                    partition = 0;
            }
            if (partition != 0) {
                // The 0 means removal without replacement; the confirmation is asked inside.
                RemplacerPartitionDeLaClasseSelectionnee(partition, 0);
                SetTropDAgencements(TropDeCombinaisonsPereCc(CoursPere));
            }
        }
    }
    // Refreshed even when nothing was changed, since the drag may have altered the display of the
    // lists.
    ActualiserMultiListeCoursPere();
    ActualiserMultiListeCoursSelectionne();
    ActualiserListeSeances();
}

// Removes a resource from the selected session once the user has agreed. The question comes before
// the table is moved to the session, because the removal acts on the current course.
void TFicheCoursComplexe::SupprimerRessourceSeance(uint8_t genre, uint32_t ressource)
{
    if (!DemanderCc(TraduireCle("FicCrsCoVvSupprimerRessourceSelection")))
        return;
    const uint32_t s = PremierCoursCc(GContexteSeance);
    if (s == 0 || !ChercherCours(s))
        return;
    SupprimerLaRessourceNumeroDuGenreDuCoursCourant(genre, ressource);
    SelectionnerCours(s, false);
    ApresChangementSeance();
}

// Opens the chooser for a cell of the selected session: subjects for list 1, resources for lists 3
// to 6. List 2 is refused, teachers not being changed here.
void TFicheCoursComplexe::EditerCelluleSeance(int32_t liste, int32_t ligne)
{
    const uint32_t s = PremierCoursCc(GContexteSeance);
    if (ModeConsultation() || s == 0 || !ChercherCours(s) || liste == 2 || liste < 1 || liste > GenreNoeud::Nombre)
        return;
    if (liste == 1) {
        std::vector<TMatiereChoisie> choisies;
        // The session is searched again after the window, which may have moved the current course;
        // the subject would otherwise go to another course.
        if (ChoisirMatieres(&choisies, false, 1, frameGeometry().translated(0, 12)) == 1 && !choisies.empty() &&
            ChercherCours(s)) {
            AppliquerMatiereSeance(choisies.front().Matiere, choisies.front().Option);
            SelectionnerCours(s, false);
        }
    } else
        ChoisirRessourceSeance(liste, ligne <= 0);
    ActualiserListeSeances();
}

// Offers the candidate resources of the list's genre in the shared selection window, then adds the
// choice to the session or puts it in place of the edited one.
void TFicheCoursComplexe::ChoisirRessourceSeance(int32_t liste, bool nouvelle)
{
    const uint32_t s = PremierCoursCc(GContexteSeance);
    TFicheSelection* fiche = FicheSelection();
    if (fiche == nullptr || s == 0 || liste < 3 || liste > GenreNoeud::Nombre)
        return;
    const uint8_t rubrique = uint8_t(liste - 1);
    TEditionSeance& edition = EditionSeance();
    // 0 announces an addition. For a replacement, the resource of the selected row is noted here
    // before the chooser opens; without such a row the method gives up.
    edition.RessourceEditee = 0;
    if (!nouvelle) {
        TQxSkinListe* l = MultiListeCoursSelectionne->Liste(liste);
        const TNoeudContexte* n = l != nullptr && l->NombreLignesSelectionnees() > 0
                                      ? NoeudDeLigneCc(GContexteSeance, liste, int32_t(l->LigneSelectionnee(1)))
                                      : nullptr;
        if (n == nullptr || n->Ressource == 0)
            return;
        edition.RessourceEditee = n->Ressource;
    }
    // The selection window is shared between uses, so one still open is cancelled, then its
    // columns and options are set up again from nothing.
    if (fiche->isVisible())
        fiche->Annuler();
    TFicheSelection& f = *fiche;
    f.Contexte = {};
    f.Preparer(0, 0, false, false, false);
    f.BoutonAnnuler->SetCaption(TexteTraduit("FicCrsCoFermer"));
    f.ListeSelection->SupprimerColonnes();
    f.ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine);
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    static constexpr const char* Titres[] = {"FicCrsCoGroupes", "FicCrsCoClasses", "FicCrsCoPartieDivisions",
                                             "FicCrsCoSalles"};
    // Relies on groups, classes, parts and rooms following one another among the node genres: list
    // 3 gives index 0 and list 6 index 3.
    f.SetCaption(TexteTraduit(Titres[std::min<size_t>(rubrique - GenreNoeud::Groupe, 3)]));
    // The candidates are needed as long as the window draws its rows; this local object frees them
    // on each of the returns below.
    struct TLiberation {
        ~TLiberation() { LibererCandidatsSeance(); }
    } liberation;
    PreparerCandidatsSeance(rubrique, *GContextePere, s);
    const uint8_t genre = GenreCandidats();
    const uint32_t pere = CoursPere;
    // Gives the resource of a row, or 0 outside the list, which makes the cells draw nothing.
    const auto candidat = [](int32_t ligne, const TVokStringList* l) -> uint32_t {
        const int32_t i = ligne - l->FixedRows();
        const std::vector<uint32_t>& c = RessourcesCandidates();
        return i >= 0 && size_t(i) < c.size() ? c[size_t(i)] : 0;
    };
    f.ListeSelection->AjouterColonne(
        "1", genre == GenreRessource::Partie ? 250 : genre == GenreRessource::Salle ? 165 : 200, nullptr, nullptr,
        [genre, pere, candidat](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState etat) {
            QPainter* p = l->Canvas();
            const uint32_t c = candidat(ligne, l);
            if (p == nullptr || c == 0)
                return;
            const uint8_t affichage = PreferencesUtilisateur().AffichageNomParties;
            // The last argument follows the user's preference for the display of part names.
            std::string nom;
            NomRessource(genre, c, 2, nom, affichage == 1 ? 3 : affichage == 2 ? 2 : 0);
            QFont police = p->font();
            // Grey: the father holds it only through a group; a part of its own bold.
            if (RessourceViaGroupeSeulement(genre, c, pere, TypeDomaineHebdomadaire::Toutes()))
                p->setPen(Qt::gray);
            else if (genre == GenreRessource::Partie) {
                if ((etat & gdSelected) == 0)
                    p->setPen(Qt::black);
                const TypeDomaineHebdomadaire semainesPere =
                    SurCours(pere, TypeDomaineHebdomadaire::Toutes(), [] { return SemainesCoursCourant(); });
                police.setBold(ChercherRelationDansSemaines(genre, c, pere, true, false, semainesPere));
            }
            p->setFont(police);
            EcrireTexteCellule(*p, r, 3, 2, QString::fromStdString(nom), DT_LEFT | DT_SINGLELINE);
        },
        nullptr, "");
    if (genre == GenreRessource::Salle)
        f.ListeSelection->AjouterColonne(
            "2", 40, nullptr, nullptr,
            [candidat](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
                QPainter* p = l->Canvas();
                const uint32_t c = candidat(ligne, l);
                if (p == nullptr || c == 0)
                    return;
                std::string texte;
                // A room that occurs at least twice shows the group mark; otherwise its headcount
                // is shown, or a dash when that is 0.
                if (NombreDOccurencesRessource(GenreRessource::Salle, c) >= 2)
                    texte = TraduireCle("FicCrsCoGrp");
                else if (const uint32_t effectif = EffectifRessource(GenreRessource::Salle, c); effectif != 0)
                    texte = std::to_string(effectif);
                else
                    texte = " - ";
                EcrireTexteCellule(*p, r, 0, 2, QString::fromStdString(texte), DT_CENTER | DT_SINGLELINE);
            },
            nullptr, "");
    const QRect rect(MultiListeCoursSelectionne->mapToGlobal(QPoint(0, 0)), MultiListeCoursSelectionne->size());
    // One row must be selected as well: a validated window without a choice changes nothing.
    if (f.Executer(rect, int32_t(RessourcesCandidates().size())) == 1 &&
        f.ListeSelection->NombreLignesSelectionnees() == 1) {
        // Selected rows count from 1, the candidates from 0.
        const size_t i = size_t(f.ListeSelection->LigneSelectionnee(1)) - 1;
        const uint32_t c = i < RessourcesCandidates().size() ? RessourcesCandidates()[i] : 0;
        // The grey rows can be clicked but not used: what the father holds through a group has to
        // be handled through that group.
        if (c != 0 && RessourceViaGroupeSeulement(genre, c, CoursPere, TypeDomaineHebdomadaire::Toutes())) {
            InformerCc(TraduireCle("FicCrsCoManipulerViaGroupe"));
            return;
        }
        if (c != 0 && AjouterOuRemplacerRessourceSeance(genre, c, s)) {
            SelectionnerCours(s, false);
            ApresChangementSeance();
        }
    }
    ActualiserMultiListeCoursPere();
    ActualiserMultiListeCoursSelectionne();
}

// Handles a resource taken out of the selected session, by the Delete key or by a drag. On another
// session's block it is a move; elsewhere it is a removal, which asks first.
void TFicheCoursComplexe::MultiListeCoursSelectionneSurSuppression(int32_t liste, bool clavier, const QPoint& ecran)
{
    const QRect panneau(MultiListeCoursSelectionne->mapToGlobal(QPoint(0, 0)), MultiListeCoursSelectionne->size());
    // Let go over its own panel, the resource has not left, and the drag is forgotten. The
    // keyboard passes this test wherever the mouse is.
    if ((!clavier && panneau.contains(ecran)) || liste <= 2 || ModeConsultation())
        return;
    const uint32_t s = PremierCoursCc(GContexteSeance);
    TQxSkinListe* l = MultiListeCoursSelectionne->Liste(liste);
    const TNoeudContexte* noeud =
        l != nullptr && l->NombreLignesSelectionnees() > 0
            ? NoeudDeLigneCc(GContexteSeance, liste, int32_t(l->LigneSelectionnee(1)))
            : nullptr;
    if (noeud != nullptr && noeud->Ressource != 0 && s != 0) {
        const uint8_t genre = RangDeGenre(noeud->Genre);
        // The session context is rebuilt by the steps below, so the number is copied while the
        // node still exists.
        const uint32_t ressource = noeud->Ressource;
        EditionSeance().RubriqueEditee = uint8_t(liste - 1);
        // What comes through a group of the father is neither moved nor removed on its own.
        if (RessourceViaGroupeSeulement(genre, ressource, CoursPere, TypeDomaineHebdomadaire::Toutes())) {
            InformerCc(TraduireCle("FicCrsCoManipulerViaGroupe"));
            return;
        }
        bool dedans = false;
        // For a keyboard deletion the position of the mouse means nothing, so no block is searched
        // and the removal path is taken.
        const uint32_t bloc = clavier ? 0 : SeanceSousPoint(ecran, dedans);
        if (dedans && bloc != 0 && bloc != s) {
            // A move: out of this session without question, into the other; refused, it comes back.
            ChercherCours(s);
            // Each operation acts on the current course, hence a search before each. The resource
            // leaves `s` before it is offered to `bloc`.
            SupprimerLaRessourceNumeroDuGenreDuCoursCourant(genre, ressource);
            ChercherCours(bloc);
            // On success the selection follows the resource to its new session; on refusal the
            // resource is added back to `s`, which stays selected.
            if (AjouterLaRessourceNumeroDuGenreAuCoursCourant(genre, ressource)) {
                SelectionnerCours(bloc, false);
                Grille->RafraichirBlocsCours({s, bloc});
            } else if (ChercherCours(s)) {
                AjouterLaRessourceNumeroDuGenreAuCoursCourant(genre, ressource);
                SelectionnerCours(s, false);
            }
            ApresChangementSeance();
        } else
            SupprimerRessourceSeance(genre, ressource);
        SetTropDAgencements(TropDeCombinaisonsPereCc(CoursPere));
    }
    ActualiserMultiListeCoursPere();
    ActualiserMultiListeCoursSelectionne();
    ActualiserListeSeances();
}

// Copies the selected session after confirmation and makes the copy the selected one, in the grid
// as in the lists.
void TFicheCoursComplexe::BtnDupliquerClick()
{
    const uint32_t s = PremierCoursCc(GContexteSeance);
    if (s == 0 || !DemanderCc(TraduireCle("FicCrsCoVvDupliquerCours")))
        return;
    DuplicationSeanceEnCours() = true;
    // Lowers the flag on each return, including those where the session is not found or the copy
    // fails.
    struct TFin {
        ~TFin() { DuplicationSeanceEnCours() = false; }
    } fin;
    // Remains in force until the end of the method, re-evaluation of the sessions included.
    TSansVerificateurDeBase sansVerificateur;
    if (!ChercherCours(s))
        return;
    const TypeDomaineHebdomadaire semaines = SemainesCoursCourant();
    const uint32_t copie = DupliquerSeanceCourante(semaines);
    // 0 means that no copy was made; the selection is then left as it was.
    if (copie == 0)
        return;
    // The session context is filled directly with the copy, because the grid does not know it yet
    // and its blocks are set up step by step below.
    ViderContexteCours(*GContexteSeance);
    InitialiserContexteCours(*GContexteSeance);
    RemplirContexteRessourcesCours(copie, true, *GContexteSeance, SemainesCourantes());
    RemplirElementsContexte(*GContexteSeance);
    // The course is added to the columns between a hide and a show of its blocks, so that they are
    // drawn from its final position in the grid.
    Grille->MontrerBlocsCours(copie, false);
    Grille->AjouterCoursAuxJournees(copie);
    Grille->MontrerBlocsCours(copie, true);
    Grille->FixerCoursSelectionnes({copie});
    Grille->MarquerBlocsCours({s, copie});
    // The buttons are evaluated for the copy and not for the original.
    if (ChercherCours(copie)) {
        EvaluerSeanceCourante();
        ActualiserBoutonsSeance(false);
    }
    const bool modifiable = !ModeConsultation();
    BtnSupprimer->setEnabled(modifiable);
    BtnViderSeance->setEnabled(modifiable && EtatSeanceCourante().SeanceAVider);
    BtnViderToutesSeances->setEnabled(modifiable);
    SetTropDAgencements(TropDeCombinaisonsPereCc(CoursPere));
    ReevaluerSeancesVolatilesSousPatience();
    // The re-evaluation may have moved the table; the copy is to remain the current course.
    ChercherCours(copie);
    ActualiserListeSeances();
    ActualiserMultiListeCoursSelectionne();
}

// Deletes the selected session after confirmation, with no session selected afterwards.
void TFicheCoursComplexe::BtnSupprimerClick()
{
    const uint32_t s = PremierCoursCc(GContexteSeance);
    if (s == 0 || !DemanderCc(TraduireCle("FicCrsCoVvSupprimerCours")))
        return;
    {
        TSansVerificateurDeBase sansVerificateur;
        // The grid lets go of the course before its record disappears: blocks hidden, course taken
        // out of the columns, selection emptied.
        Grille->MontrerBlocsCours(s, false);
        Grille->RetirerCoursDesJournees(s);
        Grille->FixerCoursSelectionnes({});
        if (ChercherCours(s))
            SupprimerCoursCourant();
        SetTropDAgencements(TropDeCombinaisonsPereCc(CoursPere));
        // The context still names the deleted session and must be emptied before the lists are
        // refreshed from it.
        ViderContexteCours(*GContexteSeance);
        InitialiserContexteCours(*GContexteSeance);
        ActualiserMultiListeCoursSelectionne();
        DesactiverBoutonsSeance();
        MarqueRepartitionIntacte(MarqueRepartition::Seances) = false;
        ActualiserListeSeances();
        // The session that was current no longer exists; the father takes its place before the
        // re-evaluation.
        ChercherCours(CoursPere);
        ReevaluerSeancesVolatilesSousPatience();
    }
    Grille->RafraichirTousLesBlocs();
    ActualiserListeSeances();
}

// Asks for confirmation with three boxes, subjects, classes and parts, and rooms, ticked as they
// were the last time. QuestionVidage, when set, replaces the window and receives the same boxes.
bool TFicheCoursComplexe::ConfirmerViderSeance(const std::string& texte)
{
    std::array<bool, 3> cases{(OptionsVidage & OptionVidage::Matiere) != 0, (OptionsVidage & OptionVidage::Eleves) != 0,
                              (OptionsVidage & OptionVidage::Salles) != 0};
    bool oui = false;
    if (QuestionVidage)
        oui = QuestionVidage(texte, cases);
    else {
        const auto& skin = CrochetsDesMessagesNCheckBox().SkinDataApplication;
        TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, skin ? skin() : nullptr);
        boite.SetMessage(QString::fromStdString(texte));
        const char* cles[] = {"FicCrsCoViderMatieres", "FicCrsCoViderClassesParties", "FicCrsCoViderSalles"};
        for (size_t i = 0; i < cases.size(); ++i)
            boite.AjouterCaseACocher(TexteTraduit(cles[i]), 0, QString("Case%1").arg(i), -1, cases[i], nullptr);
        boite.Executer();
        for (size_t i = 0; i < cases.size(); ++i)
            cases[i] = boite.CaseCochee(QString("Case%1").arg(i));
        oui = ResultatModal(boite.BoutonPresse()) == ResultatMessage::Oui;
    }
    // The boxes are turned back into option bits whatever the answer, so a refusal still keeps
    // them for the next question. Subjects and rooms ticked give Matiere | Salles.
    OptionsVidage = uint16_t((cases[0] ? OptionVidage::Matiere : 0) | (cases[1] ? OptionVidage::Eleves : 0) |
                             (cases[2] ? OptionVidage::Salles : 0));
    return oui;
}

// With the question, acts on the selected session and refreshes everything. Without it, empties
// the table's current course and nothing more, which lets BtnViderToutesSeancesClick call it in a
// loop and refresh once.
void TFicheCoursComplexe::BtNViderSeanceClick(bool avecQuestion)
{
    if (avecQuestion) {
        if (!ConfirmerViderSeance(TraduireCle("FicCrsCoConfirmerViderSeance")))
            return;
        if (!ChercherCours(PremierCoursCc(GContexteSeance)))
            return;
    }
    // The current course is noted and found again afterwards, since emptying the session may move
    // the table.
    const uint32_t courant = CoursCourant();
    ViderSeanceCourante(OptionsVidage);
    ChercherCours(courant);
    if (!avecQuestion)
        return;
    SelectionnerCours(PremierCoursCc(GContexteSeance), false);
    // The father's lists are rebuilt because emptying a session can change what they show.
    RemplirContextePere();
    ActualiserMultiListeCoursPere();
    ActualiserMultiListeCoursSelectionne();
    ApresChangementSeance();
    ActualiserListeSeances();
    FixerMarquesRepartition(true);
}

// One question covers the sessions together; each is then emptied with the same options.
void TFicheCoursComplexe::BtnViderToutesSeancesClick()
{
    if (!ConfirmerViderSeance(TraduireCle("FicCrsCoConfirmerViderToutesSeances")))
        return;
    {
        TCours* h = TableCoursCourante();
        // The loop moves the table from one session to the next; the guard restores the position
        // for what follows.
        XiPositionGuard garde(h);
        for (uint32_t fils : SeancesEnOrdreDEnregistrement(CoursPere))
            if (ChercherCours(fils))
                BtNViderSeanceClick(false);
    }
    // The selected session was emptied with the others, so its context is read again. Without a
    // selection, just the buttons that depend on one are turned off.
    if (GContexteSeance->Cours.Nombre == 1) {
        SelectionnerCours(GContexteSeance->Cours.Elements[0], false);
        ApresChangementSeance();
    } else {
        BtnDupliquer->setEnabled(false);
        BtnViderSeance->setEnabled(false);
    }
    RemplirContextePere();
    ActualiserMultiListeCoursPere();
    ActualiserMultiListeCoursSelectionne();
    ActualiserListeSeances();
    FixerMarquesRepartition(true);
}

// Applies the alternation picked in the combo to the selected session, after confirmation.
void TFicheCoursComplexe::ComboAlternanceChange()
{
    const uint32_t s = PremierCoursCc(GContexteSeance);
    if (s == 0 || !ChercherCours(s) || ComboAlternance->currentIndex() < 0)
        return;
    const uint32_t a = ComboAlternance->currentData().toUInt();
    // 0 is the item showing the number of weeks, not an alternation. Picking the alternation
    // already in place asks no question.
    if (a != 0 && TableCoursCourante()->Alternance != a) {
        if (DemanderCc(TraduireCle("FicCrsCoVvModifierAlternance") + "\r\n" + TraduireCle("FicCrsCoSeanceEnseignement")) &&
            ChercherCours(s))
            ChangerAlternanceSeance(a);
        // The record is read again whatever the answer: after a refusal the combo returns to the
        // session's alternation.
        TCours c{};
        LireCours(s, c);
        AfficherAlternance(c.Alternance);
    }
    ActualiserListeSeances();
}

void TFicheCoursComplexe::ComboAlternanceDropDown()
{
    // Only alternations can be picked: the week-count item leaves while the list is open.
    const int32_t dernier = ComboAlternance->count() - 1;
    if (dernier >= 0 && ComboAlternance->itemData(dernier).toUInt() == 0) {
        // Removing an item can change the current index; the signals are blocked so that this does
        // not pass for a choice.
        const QSignalBlocker bloque(ComboAlternance);
        ComboAlternance->removeItem(dernier);
    }
}

// When the list closes without a current item, the session's recorded alternation is displayed
// again, with the week count if it applies.
void TFicheCoursComplexe::ComboAlternanceCloseUp()
{
    TCours c{};
    if (ComboAlternance->currentIndex() < 0 && LireCours(PremierCoursCc(GContexteSeance), c))
        AfficherAlternance(c.Alternance);
}

// The button's version of the weighting choice, through the hook's window. A missing hook, a
// cancelled window or a weighting of 0 leaves the session as it is.
void TFicheCoursComplexe::BtnPonderationClick()
{
    const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
    uint32_t p = 0;
    const uint32_t s = PremierCoursCc(GContexteSeance);
    if (s == 0 || !choisir || !choisir(p, {}) || p == 0 || !ChercherCours(s))
        return;
    // Searched again after the question, so that the change goes to the selected session.
    if (TableCoursCourante()->Ponderation != p &&
        DemanderCc(TraduireCle("FicCrsCoVvModifierPonderation") + "\r\n" + TraduireCle("FicCrsCoCetteSeanceEnseignement")) &&
        ChercherCours(s))
        ChangerPonderationSeance(p);
    TCours c{};
    LireCours(s, c);
    PanelPonderation->setText(QString::fromStdString(LibellePonderation(c.Ponderation)));
    ActualiserListeSeances();
}

// The combo's version of the same command; the choice is read from the item's data.
void TFicheCoursComplexe::ComboPonderationChange()
{
    const uint32_t s = PremierCoursCc(GContexteSeance);
    if (s == 0 || !ChercherCours(s) || ComboPonderation->currentIndex() < 0)
        return;
    const uint32_t p = ComboPonderation->currentData().toUInt();
    if (p != 0 && TableCoursCourante()->Ponderation != p) {
        if (DemanderCc(TraduireCle("FicCrsCoVvModifierPonderation") + "\r\n" +
                       TraduireCle("FicCrsCoCetteSeanceEnseignement")) &&
            ChercherCours(s))
            ChangerPonderationSeance(p);
        // Both displays are set from the record, so a refused change leaves no trace in the combo
        // or in the label.
        TCours c{};
        LireCours(s, c);
        ComboPonderation->setCurrentIndex(ComboPonderation->findData(c.Ponderation));
        PanelPonderation->setText(QString::fromStdString(LibellePonderation(c.Ponderation)));
    }
    ActualiserListeSeances();
}

// Returns the first partition in use that belongs to the class, or 0. The position of the
// partition table is restored.
uint32_t TFicheCoursComplexe::PartitionSelectionneeDeLaClasse(uint32_t classe) const
{
    TPartition* t = cadre::Article<TPartition>(TablePartition);
    if (t == nullptr)
        return 0;
    XiPositionGuard garde(t);
    for (uint32_t i = 0; i < PartitionsUtilisees.Nombre; ++i)
        if (XiLireArticle(t, PartitionsUtilisees.Elements[i]) && t->Classe == classe)
            return PartitionsUtilisees.Elements[i];
    return 0;
}

// The partition button serves a class of the father, list 4. It is enabled for a class that the
// father holds other than through a group alone, and a selection in any other list disables it.
void TFicheCoursComplexe::MultiListeCoursPereSurSelection(int32_t liste)
{
    bool actif = false;
    TQxSkinListe* l = MultiListeCoursPere->Liste(liste);
    if (!ModeConsultation() && liste == 4 && l != nullptr && l->NombreLignesSelectionnees() > 0)
        if (const TNoeudContexte* n = NoeudDeLigneCc(GContextePere, 4, int32_t(l->LigneSelectionnee(1))); n && n->Ressource)
            actif = !RessourceViaGroupeSeulement(GenreRessource::Classe, n->Ressource, CoursPere,
                                                 TypeDomaineHebdomadaire::Toutes());
    BtnChoisirPartition->setEnabled(actif);
}

// Lets the user choose a partition for the selected class and puts it in place of the one in use,
// if there is one.
void TFicheCoursComplexe::BtnChoisirPartitionClick()
{
    TQxSkinListe* l = MultiListeCoursPere->Liste(4);
    if (l == nullptr || l->NombreLignesSelectionnees() == 0 || ModeConsultation())
        return;
    const TNoeudContexte* n = NoeudDeLigneCc(GContextePere, 4, int32_t(l->LigneSelectionnee(1)));
    if (n == nullptr || n->Ressource == 0)
        return;
    // Kept in the window because the chooser, its title and the ClasseDuCoursComplexe hook read
    // the class from here.
    ClassePartition = n->Ressource;
    const uint32_t choisie = ChoisirPartitionAAjouter();
    if (choisie != 0) {
        uint32_t position = 0;
        // A partition already in use is not applied a second time, which would ask for a pointless
        // replacement.
        if (!ChercherDansListeTriee(choisie, PartitionsUtilisees, position))
            RemplacerPartitionDeLaClasseSelectionnee(PartitionSelectionneeDeLaClasse(ClassePartition), choisie);
    }
    // Makes sure that the parts of the partitions in use are in the father's lists; those already
    // present are not added twice.
    for (uint32_t i = 0; i < PartitionsUtilisees.Nombre; ++i)
        AjouterPartiesDePartition(PartitionsUtilisees.Elements[i]);
    ActualiserMultiListeCoursPere();
}

// One method for three operations: an old and a new partition make a replacement, a new one of 0 a
// removal, and an old one of 0 an addition, which is done without asking since no session loses
// anything.
void TFicheCoursComplexe::RemplacerPartitionDeLaClasseSelectionnee(uint32_t ancienne, uint32_t nouvelle)
{
    if (ancienne != nouvelle) {
        const std::string verbe = TraduireCle(nouvelle != 0 ? "FicCrsCoLeRemplacement" : "FicCrsColaSuppression");
        bool oui = true;
        if (ancienne != 0)
            oui = DemanderCc(TraduireCle("FicCrsCoAttention") + " " + verbe + " " +
                             TraduireCle("FicCrsCoPartitionEntraineSuppression") + "\r\n" +
                             TraduireCle("FicCrsCoConcerneeCours") + "\r\n\r\n" + TraduireCle("FicCrsCoConfirmezVous") +
                             " " + verbe + " " + TraduireCle("FicCrsCodePartition"));
        if (oui) {
            // The parts are listed before the removal, for the precisions adjusted further down.
            const std::vector<uint32_t> retirees = ancienne != 0 ? PartiesDePartition(ancienne) : std::vector<uint32_t>{};
            if (ancienne != 0) {
                // The old partition leaves before the new one enters, so that PartitionsUtilisees
                // and the father's lists do not hold both.
                RetirerDeListeTriee(ancienne, PartitionsUtilisees);
                RetirerPartiesDePartition(ancienne);
            }
            if (nouvelle != 0) {
                AjouterPartiesDePartition(nouvelle);
                AjouterDansListeTrieeSansDoublon(nouvelle, PartitionsUtilisees);
            }
            // The father's precisions on the parts that left its lessons.
            if (const auto& ajuster = CrochetsDesSeancesCoursComplexe().AjusterPrecisionsApresRemplacement;
                ajuster && !retirees.empty() && ChercherCours(CoursPere))
                ExecuterSousPatience(TraduireCle("WinReparTraitementEnCours"), [&] {
                    // The father is made current again before each part, because adjusting one may
                    // move the table. Parts are handled one at a time, with an indication of
                    // whether a partition replaces the old one.
                    for (uint32_t partie : retirees)
                        if (ChercherCours(CoursPere))
                            ajuster(GenreRessource::Partie, partie, nouvelle != 0);
                });
        }
    }
    // The selected session may have lost parts, so its context is rebuilt; this is done even when
    // the user refused.
    if (const uint32_t s = PremierCoursCc(GContexteSeance); s != 0)
        SelectionnerCours(s, false);
    ActualiserMultiListeCoursPere();
}

// Adds the parts to the father's context so that they can be dragged to sessions; the courses
// themselves are not changed. The mark for pupils is lowered and the volatile sessions are
// evaluated again.
void TFicheCoursComplexe::AjouterPartiesDePartition(uint32_t partition)
{
    for (uint32_t partie : PartiesDePartition(partition))
        if (ChercherNoeudDeRessource(GenreRessource::Partie, partie, GContextePere->Noeuds) == nullptr)
            AjouterNoeudContexte(partie, 0, 1, *GContextePere, GenreNoeud::Partie);
    MarqueRepartitionIntacte(MarqueRepartition::Eleves) = false;
    ReevaluerSeancesVolatilesSousPatience();
    ActualiserMultiListeCoursPere();
}

// Takes the parts out of the sessions first, then out of the father's context, where each loses
// its whole count of occurrences.
void TFicheCoursComplexe::RetirerPartiesDePartition(uint32_t partition)
{
    RetirerPartiesDePartitionDesSeances(CoursPere, partition);
    for (uint32_t partie : PartiesDePartition(partition))
        if (TNoeudContexte* e = ChercherNoeudDeRessource(GenreRessource::Partie, partie, GContextePere->Noeuds))
            DiminuerNoeudContexte(partie, e->Occurrences, *GContextePere, true, GenreNoeud::Partie);
    // The selected session may have held some of these parts, so its block is redrawn.
    if (const uint32_t s = PremierCoursCc(GContexteSeance); s != 0)
        Grille->RafraichirBlocsCours({s});
    ActualiserMultiListeCoursPere();
}

// Shows the partitions of ClassePartition with their parts and returns the partition chosen, or 0
// if the window is cancelled, unavailable or left without a selection.
uint32_t TFicheCoursComplexe::ChoisirPartitionAAjouter()
{
    TFicheSelection* fiche = FicheSelection();
    if (fiche == nullptr || ClassePartition == 0)
        return 0;
    if (fiche->isVisible())
        fiche->Annuler();
    TFicheSelection& f = *fiche;
    // Fills the rows that the window draws; the local object below frees them on each return.
    PreparerPartitionsDeClasse(ClassePartition);
    struct TLiberation {
        ~TLiberation() { LibererPartitionsDeClasse(); }
    } liberation;
    f.Preparer(0, 8, true, false, false);
    f.BoutonNouveau->setVisible(false);
    f.BoutonAnnuler->SetCaption(TexteTraduit("FicCrsCoFermer"));
    f.SetCaption(QString::fromStdString(TraduireCle("FicCrsCoChoisirPartitionDe") + " " + NomClasse(ClassePartition)));
    f.ListeSelection->SupprimerColonnes();
    // A heading row holds a partition and a part row holds a part; both lead to the partition, so
    // it does not matter which row of it is picked. An index outside the rows gives 0.
    const auto partitionDeLigne = [](int32_t i) -> uint32_t {
        const auto& lignes = PartitionsDeClasseLignes();
        if (i < 0 || size_t(i) >= lignes.size())
            return 0;
        const TLignePartitionsDeClasse& l = lignes[size_t(i)];
        return l.LignePartie != 0 ? PartitionDePartie(l.Enregistrement) : l.Enregistrement;
    };
    f.ListeSelection->AjouterColonne(
        "1", 250, nullptr, nullptr,
        [](TVokStringList* l, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            QPainter* p = l->Canvas();
            const int32_t i = ligne - l->FixedRows();
            const auto& lignes = PartitionsDeClasseLignes();
            if (p == nullptr || i < 0 || size_t(i) >= lignes.size())
                return;
            const TLignePartitionsDeClasse& lp = lignes[size_t(i)];
            QFont police("Arial", 7);
            police.setItalic(true);
            // Headings are bold and carry the partition's name; the rows of its parts follow with
            // the coloured mark.
            if (lp.LignePartie == 0) {
                police.setBold(true);
                p->setFont(police);
                p->drawText(r.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                            QString::fromStdString(NomPartition(lp.Enregistrement)));
                return;
            }
            p->setFont(police);
            std::string nom;
            NomRessourceAffichable(GenreRessource::Partie, lp.Enregistrement, nullptr, nom, "", false, 3, 0);
            p->drawText(r.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                        p->fontMetrics().elidedText(QString::fromStdString(nom), Qt::ElideRight, r.width() - 3));
            TColor couleur = 0;
            if (TPartition* t = cadre::Article<TPartition>(TablePartition)) {
                XiPositionGuard garde(t);
                if (XiLireArticle(t, PartitionDePartie(lp.Enregistrement)))
                    couleur = TColor(t->CouleurParties);
            }
            p->fillRect(QRect(r.left() + 10, r.top() + 5, 5, 7), QCouleur(CouleurMarquePartie(couleur)));
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    // A click on any row of a partition selects the partition as a whole.
    const auto ancien = f.ListeSelection->SurSelection;
    f.ListeSelection->SurSelection = [&f, partitionDeLigne](QObject*) {
        TQxSkinListe* liste = f.ListeSelection;
        if (liste->NombreLignesSelectionnees() == 0)
            return;
        // Selected rows count from 1.
        const uint32_t partition = partitionDeLigne(int32_t(liste->LigneSelectionnee(1)) - 1);
        const QSignalBlocker bloque(liste);
        const auto handler = liste->SurSelection;
        liste->SurSelection = nullptr;
        liste->ViderSelection();
        for (int32_t i = 0; i < int32_t(NombreLignesPartitionsDeClasse()); ++i)
            if (partitionDeLigne(i) == partition)
                liste->SelectionnerLigne(uint32_t(i + 1));
        liste->SurSelection = handler;
        f.BoutonValider->setEnabled(true);
        liste->update();
        liste->Liste()->viewport()->update();
    };
    // The selection window outlives this use, so its previous handler is put back when the method
    // ends, whichever return is taken.
    struct TRemise {
        TFicheSelection& F;
        TNotifyEventQt Ancien;
        ~TRemise() { F.ListeSelection->SurSelection = Ancien; }
    } remise{f, ancien};
    const QRect rect(MultiListeCoursPere->mapToGlobal(QPoint(0, 0)), MultiListeCoursPere->size());
    if (f.Executer(rect, int32_t(NombreLignesPartitionsDeClasse())) != 1 || f.ListeSelection->NombreLignesSelectionnees() == 0)
        return 0;
    // The rows selected belong to one partition, so the first is enough to identify it.
    return partitionDeLigne(int32_t(f.ListeSelection->LigneSelectionnee(1)) - 1);
}
