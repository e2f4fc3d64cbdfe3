/*
 * Opens a dialog where the user ticks, for one genre of resource, how each resource of one or more
 * complex courses is tied to the edited groups. Remplir reads the courses' precisions into sets of
 * relations and into display lines, and CreerControles builds the grid, the combo and the buttons
 * from them. Clicks change only those sets, through CliquerCoche, and drawing reads them back
 * through EtatCoche. Valider then writes the sets into the precisions of the edited groups and
 * asks for confirmation when a course reports doubtful halvings. OuvrirFichePrecisionRessource
 * runs the whole cycle and returns true when the dialog was validated.
 */
#include "courses/ui/FichePrecisionRessource.h"

#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/TableauIndices.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinRelationCoursRessource.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>

#include <algorithm>
#include <map>

namespace fiche_precision_ressource {
namespace {

namespace K = CochePrecisionRessource;
// The height of the button strip, taken off the list's height in resizeEvent and added to the
// client height in CreerControles, so both must use it. The buttons sit at y 2 with a height of
// 25, hence end at 27 inside the strip.
constexpr int32_t HauteurBoutons = 29;

std::string NomDe(uint8_t genre, uint32_t ressource)
{
    std::string texte;
    NomRessource(genre, ressource, 3, texte, 0);
    return texte;
}

// Each image is loaded at its first request and kept for the life of the program, since cells ask
// for it at every repaint. The returned reference stays valid when other names are added, because
// a std::map does not move its elements.
const QImage& ImageCoche(const char* nom)
{
    static std::map<std::string, QImage> images;
    auto [it, nouvelle] = images.try_emplace(nom);
    if (nouvelle)
        it->second = ChargerImageRessource(TClasseGraphique::Png, nom);
    return it->second;
}

// Copies a set into the index table type that the precision calls take. The set is walked in
// ascending order, and the table is added to, not emptied first.
void EnTableau(const std::set<uint32_t>& valeurs, TTableauIndices& t)
{
    for (uint32_t v : valeurs)
        t.AjouterTrie(v);
}

} // namespace
} // namespace fiche_precision_ressource

using namespace fiche_precision_ressource;

// When set, OuvrirFichePrecisionRessource shows the window without a modal loop and hands it to
// this function. Left empty, the window opens modally.
std::function<void(TFichePrecisionRessource&)> TFichePrecisionRessource::PendantAffichage;

// The precisions stay the caller's: the window keeps raw pointers, never frees them, and Valider
// writes straight through them, so they must outlive it.
TFichePrecisionRessource::TFichePrecisionRessource(uint8_t genre, std::vector<TPrecisionsCoursComplexe*> precisions,
                                                   std::vector<int32_t> groupes, QWidget* parent)
    : TQxSkinFormArrondie(parent, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr, QString()),
      FGenre(genre), FPrecisions(std::move(precisions)), FGroupes(std::move(groupes))
{
    setObjectName(QStringLiteral("FichePrecisionRessource"));
    setModal(true);
    // One group choice per course is needed, as both vectors are read with the same index. Missing
    // entries become -1, which leaves the course out: three courses with the groups {0} give {0,
    // -1, -1}. Extra entries are cut.
    FGroupes.resize(FPrecisions.size(), -1);
    // Must run before CreerControles, which takes the number of lines, the tick columns and the
    // combo's first choice from what is computed here.
    Remplir();
    CreerControles();
}

TFichePrecisionRessource::~TFichePrecisionRessource() = default;

// Tells whether a group of a course receives the ticks: either every group of that course is
// edited, or just the chosen one. The index is not checked, so it must be below the number of
// courses.
bool TFichePrecisionRessource::GroupeEdite(size_t cours, int32_t groupe) const
{
    return FGroupes[cours] == TousLesGroupesPrecision || FGroupes[cours] == groupe;
}

// Maps a tick column to the set it edits. A value that is neither Entiere nor Partagee gives the
// split set, so only the three tick constants should be passed.
std::set<uint32_t>& TFichePrecisionRessource::Tableau(int32_t coche)
{
    return coche == K::Entiere ? FEntieres : coche == K::Partagee ? FPartagees : FDedoublees;
}

const std::set<uint32_t>& TFichePrecisionRessource::Tableau(int32_t coche) const
{
    return coche == K::Entiere ? FEntieres : coche == K::Partagee ? FPartagees : FDedoublees;
}

// Builds the lines and the tick sets from the courses whose group choice is not negative. The sets
// hold relations, not resources, so the same class in two courses counts as two entries. Only
// FLignes is emptied here; the sets are added to, and the constructor is the one caller in this
// code.
void TFichePrecisionRessource::Remplir()
{
    FLignes.clear();
    std::map<std::string, size_t> parTexte;
    std::map<uint32_t, std::string> groupesContenant;
    bool moities = false, fillesGarcons = false;
    const bool seul = FPrecisions.size() == 1;
    for (size_t i = 0; i < FPrecisions.size(); ++i) {
        if (FGroupes[i] < 0)
            continue;
        TPrecisionsCoursComplexe& p = *FPrecisions[i];
        const uint32_t cours = p.CoursComplexe;
        std::vector<uint32_t> relations;
        for (uint32_t r : RelationsDuCours(cours))
            if (GenreRessourceDeRelation(r) == FGenre)
                relations.push_back(r);
        // Classes and parts that the course holds through one of its groups.
        if (FGenre == GenreRessource::Classe || FGenre == GenreRessource::Partie) {
            // These relations are remembered in FDansUnGroupe, which makes CliquerCoche refuse
            // their line, and the names of the groups holding them are kept for the message and
            // the display.
            TTableauIndices dans(16);
            RelationsDeGenreDansUnGroupe(cours, FGenre, dans, TypeDomaineHebdomadaire::Toutes());
            std::vector<uint32_t> groupesCours;
            for (uint32_t r : RelationsDuCours(cours))
                if (GenreRessourceDeRelation(r) == GenreRessource::Groupe)
                    groupesCours.push_back(RessourceDeRelation(r));
            for (int32_t k = 1; k <= dans.NombreElements; ++k) {
                const uint32_t r = dans.Element(k);
                FDansUnGroupe.insert(r);
                std::vector<std::string> noms;
                for (uint32_t g : groupesCours)
                    if (RessourceOuSesPartiesAppartiennentAuGroupe(FGenre, RessourceDeRelation(r), g))
                        noms.push_back(NomDe(GenreRessource::Groupe, g));
                // The names are sorted so that the text does not depend on the order of the
                // course's relations: the groups "B" and "A" give "A, B".
                std::sort(noms.begin(), noms.end());
                std::string texte;
                for (const std::string& n : noms)
                    texte += (texte.empty() ? "" : ", ") + n;
                groupesContenant[r] = texte;
                // A relation already found among the direct ones is not added twice. A duplicate
                // would enter the line's Relations two times and be counted twice by EtatCoche.
                if (std::find(relations.begin(), relations.end(), r) == relations.end())
                    relations.push_back(r);
            }
        }
        for (int32_t g = 0; g < p.NombreGroupes(); ++g) {
            TGroupeDePrecision& groupe = p.GroupeIndice(g);
            auto ajouter = [&](std::set<uint32_t>& cible, const TTableauIndices& t) {
                for (int32_t k = 1; k <= t.NombreElements; ++k)
                    if (GenreRessourceDeRelation(t.Element(k)) == FGenre)
                        cible.insert(t.Element(k));
            };
            // The relations of the genre that are tied to this group's teacher directly instead of
            // through the group's members. For rooms they are what the single tick column shows.
            std::set<uint32_t> salles;
            for (const auto& [relation, professeur] : p.Directes)
                if (professeur == groupe.RelationProfesseur && GenreRessourceDeRelation(relation) == FGenre)
                    salles.insert(relation);
            // An edited group feeds the ticks; any other group only feeds FAutresGroupes, which
            // changes how a name is drawn and never ticks anything.
            if (GroupeEdite(i, g)) {
                ajouter(FEntieres, *groupe.Membres);
                if (FGenre == GenreRessource::Classe) {
                    ajouter(FPartagees, *groupe.ClassesPartagees);
                    ajouter(FDedoublees, *groupe.ClassesScindees);
                    // Notes which kinds of halving the edited groups already use, for the combo's
                    // first choice: a mark of -2 is the girls and boys split, any other mark
                    // counts as plain halves.
                    for (int32_t k = 1; k <= groupe.ClassesScindees->NombreElements; ++k)
                        (p.MarqueScission(groupe.ClassesScindees->Element(k), false) == -2 ? fillesGarcons : moities) =
                            true;
                } else if (FGenre == GenreRessource::Salle) {
                    FPartagees.insert(salles.begin(), salles.end());
                }
            } else {
                ajouter(FAutresGroupes, *groupe.Membres);
                FAutresGroupes.insert(salles.begin(), salles.end());
            }
        }
        // Runs after the course's groups were read, because the AutreGroupe mark below looks into
        // FAutresGroupes.
        for (uint32_t r : relations) {
            std::string texte = NomDe(FGenre, RessourceDeRelation(r));
            // With one course, the relation's number makes every text unique, so two resources of
            // the same name keep separate lines. With several courses the text is the bare name,
            // and the same resource in each course falls on one line: "6A" in three courses gives
            // one line with three relations.
            if (seul)
                texte += "=" + std::to_string(r);
            // The map gives the line's position in FLignes, which holds only until the sort below;
            // nothing uses the map after it.
            auto [it, nouvelle] = parTexte.try_emplace(texte, FLignes.size());
            if (nouvelle) {
                FLignes.push_back({});
                FLignes.back().Texte = texte;
            }
            TLigne& ligne = FLignes[it->second];
            ligne.Relations.push_back(r);
            if (const auto c = groupesContenant.find(r); c != groupesContenant.end())
                ligne.GroupesContenant = c->second;
            if (FAutresGroupes.count(r) != 0)
                ligne.AutreGroupe = true;
        }
    }
    std::sort(FLignes.begin(), FLignes.end(), [](const TLigne& a, const TLigne& b) { return a.Texte < b.Texte; });
    // The order must match the columns made in CreerControles: tick i is column i + 1, after the
    // name. Rooms use the Partagee tick to mean the room of the group's teacher.
    FCoches = FGenre == GenreRessource::Classe ? std::vector<int32_t>{K::Partagee, K::Dedoublee, K::Entiere}
              : FGenre == GenreRessource::Salle ? std::vector<int32_t>{K::Partagee}
                                                : std::vector<int32_t>{K::Entiere};
    // Mixed kinds of halving give -1, so the combo shows no choice until the user makes one.
    // Otherwise 1 stands for girls and boys, and 0 for alphabetical halves, also when no class is
    // split.
    FChoixInitial = moities && fillesGarcons ? -1 : fillesGarcons ? 1 : 0;
}

// Creates the controls once and gives the window its first size; resizeEvent places them
// afterwards.
void TFichePrecisionRessource::CreerControles()
{
    QWidget* zone = ZoneClient();
    const bool classes = FGenre == GenreRessource::Classe;
    ListeGroupesPrecisions = new TQxSkinListe(zone);
    ListeGroupesPrecisions->setObjectName(QStringLiteral("ListeGroupesPrecisions"));
    ListeGroupesPrecisions->Liste()->SetVokOptions(SansSelection);
    ListeGroupesPrecisions->Liste()->SetFixedRows(classes ? 2 : 1);
    std::vector<std::pair<std::string, int32_t>> colonnes;
    if (classes)
        colonnes = {{"Ressource", 100}, {"Partagée", 100}, {"Dédoublée", 100}, {"Entière", 91}};
    else if (FGenre == GenreRessource::Salle)
        colonnes = {{"Ressource", 100}, {"SalleDuProf", 30}};
    else
        colonnes = {{"Ressource", FGenre == GenreRessource::Partie ? 200 : 100}, {"Entière", 30}};
    int32_t largeur = 4;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        const auto& [nom, l] = colonnes[i];
        largeur += l;
        // Copied into a local so that each drawing function captures its own column number. The
        // first function draws the title cells, the second the data cells.
        const int32_t colonne = int32_t(i);
        ListeGroupesPrecisions->AjouterColonne(
            nom, l,
            [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerCellule(colonne, ligne, rect, true);
            },
            nullptr,
            [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                DessinerCellule(colonne, ligne, rect, false);
            },
            nullptr, std::string());
    }
    ListeGroupesPrecisions->OnMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t x,
                                               int32_t y) {
        if (b != Qt::LeftButton)
            return;
        const TListCoord c = ListeGroupesPrecisions->Liste()->CelluleAuPoint(x, y);
        const int32_t ligne = c.Y - ListeGroupesPrecisions->Liste()->FixedRows();
        if (ligne >= 0 && c.X >= 1 && size_t(c.X - 1) < FCoches.size())
            CliquerCoche(size_t(ligne), FCoches[size_t(c.X - 1)]);
    };
    ListeGroupesPrecisions->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
    // A child of the list's viewport, so its coordinates are those of the cells. It is created for
    // every genre, since ChoixDedoublement reads it without a test, but is shown for classes only.
    ComboDedoublement = new TQxbsSkinComboBox(ListeGroupesPrecisions->Liste()->viewport());
    ComboDedoublement->setObjectName(QStringLiteral("ComboDedoublement"));
    // The order of the two items is relied on elsewhere: Valider takes index 1 as the girls and
    // boys split.
    ComboDedoublement->addItem(TexteTraduit("FicPrecisionRessourceDedoublementAlphabetique"));
    ComboDedoublement->addItem(TexteTraduit("FicPrecisionRessourceDedoublementFilleGarcon"));
    ComboDedoublement->setCurrentIndex(FChoixInitial);
    ComboDedoublement->setVisible(classes);
    if (classes) {
        // Over the second title cell of the split column.
        const int32_t hauteur = ListeGroupesPrecisions->Liste()->DefaultRowHeight();
        ComboDedoublement->setGeometry(100 + 100 + 1, hauteur + 1, 100 - 2, hauteur - 1);
    }
    PanelBoutons = new QWidget(zone);
    PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
    ButtonValider = new TQxbsSkinButton(PanelBoutons);
    ButtonValider->setObjectName(QStringLiteral("ButtonValider"));
    ButtonValider->SetCaption(TexteTraduit("WinConstValider"));
    // Closes with 1 only when Valider agrees; a refusal keeps the window open. Cancel closes with
    // 2, which OuvrirFichePrecisionRessource reports as false.
    ButtonValider->OnClick = [this](QObject*) {
        if (Valider())
            done(1);
    };
    ButtonAnnuler = new TQxbsSkinButton(PanelBoutons);
    ButtonAnnuler->setObjectName(QStringLiteral("ButtonAnnuler"));
    ButtonAnnuler->SetCaption(TexteTraduit("WinConstAnnuler"));
    ButtonAnnuler->OnClick = [this](QObject*) { done(2); };
    // The caption: the teacher of the edited group for classes, else the genre.
    std::string titre;
    if (classes) {
        std::string prof;
        // The first course with an edited group and at least one group decides the name. When all
        // its groups are edited, group 0 stands for them. Without a teacher relation the name
        // stays empty.
        for (size_t i = 0; i < FPrecisions.size(); ++i)
            if (FGroupes[i] >= 0 && FPrecisions[i]->NombreGroupes() > 0) {
                const int32_t g = FGroupes[i] == TousLesGroupesPrecision ? 0 : FGroupes[i];
                if (const uint32_t r = FPrecisions[i]->GroupeIndice(g).RelationProfesseur; r != 0)
                    prof = NomCompletProfesseur(RessourceDeRelation(r), 3);
                break;
            }
        titre = TraduireCleFormat("FicPrecisionRessourceTitreClasse", {prof});
    } else {
        titre = LibelleGenreRessource(FGenre);
    }
    SetCaption(QString::fromStdString(titre));
    const int32_t hauteurLigne = ListeGroupesPrecisions->Liste()->DefaultRowHeight();
    // For classes the columns add up to 4 + 100 + 100 + 100 + 91 = 395, so the width is 411. For
    // rooms 134 + 16 = 150 is raised to the minimum of 220.
    SetClientWidth(std::max(largeur + 16, 220));
    // Room for eight data lines, the title rows, the button strip and the 8 pixels that
    // resizeEvent takes off the list's height.
    SetClientHeight(8 * hauteurLigne + (classes ? 2 : 1) * hauteurLigne + HauteurBoutons + 8);
}

// Places the controls from the client size. A resize that comes before the list exists only goes
// to the base class.
void TFichePrecisionRessource::resizeEvent(QResizeEvent* e)
{
    TQxSkinFormArrondie::resizeEvent(e);
    if (ListeGroupesPrecisions == nullptr)
        return;
    const QRect client = ZoneClient()->rect();
    ListeGroupesPrecisions->setGeometry(4, 4, client.width() - 8, client.height() - HauteurBoutons - 8);
    PanelBoutons->setGeometry(0, client.height() - HauteurBoutons, client.width(), HauteurBoutons);
    // The two buttons are laid from the right edge with a gap of 4: in a width of 411, Cancel
    // starts at 317 and Validate at 223, ending at 313.
    ButtonAnnuler->setGeometry(client.width() - 4 - 90, 2, 90, 25);
    ButtonValider->setGeometry(client.width() - 8 - 180, 2, 90, 25);
    // The resource column takes what the ticks leave.
    int32_t autres = 0;
    for (int32_t c = 1; c < ListeGroupesPrecisions->NombreColonnes(); ++c)
        autres += ListeGroupesPrecisions->LargeurColonneNommee(ListeGroupesPrecisions->NomColonne(c));
    // At a client width of 411 the list is 403 wide; with tick columns of 100, 100 and 91 the name
    // gets 403 - 291 - 24 = 88. It never goes below 60, even if the columns then exceed the list.
    // This must come before the combo is placed, as its x depends on this width.
    ListeGroupesPrecisions->AffecterLargeurColonneNommee("Ressource",
                                                         std::max(60, ListeGroupesPrecisions->width() - autres - 24));
    if (FGenre == GenreRessource::Classe) {
        // Over the second title cell of the split column, inside its edges.
        const int32_t hauteur = ListeGroupesPrecisions->Liste()->DefaultRowHeight();
        const int32_t x = ListeGroupesPrecisions->LargeurColonneNommee("Ressource") +
                          ListeGroupesPrecisions->LargeurColonneNommee("Partagée");
        ComboDedoublement->setGeometry(x + 1, hauteur + 1, ListeGroupesPrecisions->LargeurColonneNommee("Dédoublée") - 2,
                                       hauteur - 1);
    }
}

// Gives 0 when none of the line's relations is in the tick's set, 2 when all are, and 1 for a
// part: two of three relations give 1, drawn as the grey tick. A line past the end gives 0.
uint8_t TFichePrecisionRessource::EtatCoche(size_t ligne, int32_t coche) const
{
    if (ligne >= FLignes.size())
        return 0;
    const std::set<uint32_t>& t = Tableau(coche);
    size_t dedans = 0;
    for (uint32_t r : FLignes[ligne].Relations)
        dedans += t.count(r);
    return dedans == 0 ? 0 : dedans == FLignes[ligne].Relations.size() ? 2 : 1;
}

// Applies a click to every relation of a line and returns whether the ticks changed. The three
// sets are kept exclusive: putting a relation in one takes it out of the others. Nothing reaches
// the precisions before Valider.
bool TFichePrecisionRessource::CliquerCoche(size_t ligne, int32_t coche)
{
    if (ligne >= FLignes.size())
        return false;
    const TLigne& l = FLignes[ligne];
    // One relation held through a group is enough to refuse the whole line, even when the line's
    // other relations are direct.
    if (std::any_of(l.Relations.begin(), l.Relations.end(), [this](uint32_t r) { return FDansUnGroupe.count(r) != 0; })) {
        AfficherMessage(true, TraduireCle("FicPrecisionRessourcePrecisionViaGroupe") + " (" + l.GroupesContenant + ")",
                        std::string(), true, 0, BoutonsMessage::OK, 3);
        return false;
    }
    // Read before the loop, which changes the sets it depends on. Only a line wholly under one
    // tick can be unticked. With one of two relations ticked, a click ticks both, and the next
    // click clears both. On a line wholly shared, clicking the split tick moves it there, as its
    // relations are not yet in that set.
    const bool entiere = EtatCoche(ligne, K::Entiere) == 2 || EtatCoche(ligne, K::Partagee) == 2 ||
                         EtatCoche(ligne, K::Dedoublee) == 2;
    for (uint32_t r : l.Relations) {
        if (entiere && Tableau(coche).count(r) != 0) {
            Tableau(coche).erase(r);
        } else {
            for (int32_t k : {K::Entiere, K::Partagee, K::Dedoublee})
                if (k != coche)
                    Tableau(k).erase(r);
            Tableau(coche).insert(r);
        }
    }
    ListeGroupesPrecisions->update();
    ListeGroupesPrecisions->Liste()->viewport()->update();
    return true;
}

// -1 when no item is chosen, which Valider treats like the alphabetical choice, since it tests for
// 1 only.
int32_t TFichePrecisionRessource::ChoixDedoublement() const { return ComboDedoublement->currentIndex(); }

void TFichePrecisionRessource::FixerChoixDedoublement(int32_t choix) { ComboDedoublement->setCurrentIndex(choix); }

// Writes the ticks into each edited group, then asks about the doubtful results. Returns false
// when the user answers No, which keeps the window open.
bool TFichePrecisionRessource::Valider()
{
    TTableauIndices entieres(16), partagees(16), dedoublees(16);
    EnTableau(FEntieres, entieres);
    EnTableau(FPartagees, partagees);
    EnTableau(FDedoublees, dedoublees);
    uint8_t drapeaux = 0;
    for (size_t i = 0; i < FPrecisions.size(); ++i) {
        if (FGroupes[i] < 0)
            continue;
        TPrecisionsCoursComplexe& p = *FPrecisions[i];
        for (int32_t g = 0; g < p.NombreGroupes(); ++g) {
            if (!GroupeEdite(i, g))
                continue;
            TGroupeDePrecision& groupe = p.GroupeIndice(g);
            // The group's whole links of the other genres stay.
            TTableauIndices gardees(16);
            // With whole ticks {4, 9} and members {4, 7, 12}, where only 12 is of another genre,
            // the list becomes {4, 9, 12}: 7 was unticked and is left out.
            gardees.Assigner(entieres);
            for (int32_t k = 1; k <= groupe.Membres->NombreElements; ++k)
                if (GenreRessourceDeRelation(groupe.Membres->Element(k)) != FGenre)
                    gardees.AjouterTrie(groupe.Membres->Element(k));
            p.GarderMembres(g, gardees);
            if (FGenre == GenreRessource::Classe) {
                p.GarderClassesPartagees(g, partagees);
                p.GarderClassesScindees(g, dedoublees);
            } else if (FGenre == GenreRessource::Salle) {
                p.RetirerPrecisionsDirectes(groupe.RelationProfesseur, partagees);
            }
            // The sets mix the relations of all the courses, so each one is checked against the
            // current course before it is written, here and in the loops below.
            for (uint32_t r : FEntieres)
                if (p.AppartientAuCours(r)) {
                    p.AffecterMembre(r, g, 2);
                    // A class taken whole is no longer shared or halved with the other groups: left there, the
                    // stored records would give it back to them and take it from this group when read again.
                    if (FGenre == GenreRessource::Classe)
                        for (int32_t autre = 0; autre < p.NombreGroupes(); ++autre)
                            if (autre != g && !GroupeEdite(i, autre)) {
                                p.AffecterClassePartagee(r, autre, false);
                                p.AffecterClasseScindee(r, autre, false);
                            }
                }
            if (FGenre == GenreRessource::Classe) {
                for (uint32_t r : FPartagees)
                    if (p.AppartientAuCours(r))
                        p.AffecterClassePartagee(r, g, true);
                for (uint32_t r : FDedoublees)
                    if (p.AppartientAuCours(r)) {
                        p.AffecterClasseScindee(r, g, true);
                        // The mark is set per class, not per group, so the combo's choice applies
                        // to every class split in this window.
                        if (ChoixDedoublement() == 1)
                            p.FixerScission(RessourceDeRelation(r), -2);
                    }
            } else if (FGenre == GenreRessource::Salle) {
                // The counterpart of what Remplir reads from Directes: the ticked rooms are tied
                // to the teacher of the group, not added to its members.
                for (uint32_t r : FPartagees)
                    if (p.AppartientAuCours(r))
                        p.PreciserDirectement(r, groupe.RelationProfesseur);
            }
        }
        // The flags of all courses are merged and the questions come after the loop, so each
        // question is asked once at most, however many courses are concerned.
        drapeaux |= p.Validite();
    }
    auto demander = [](const char* cle) {
        return AfficherMessage(true, TraduireCle(cle), TraduireCle("FicPrecisionRessourceTitrePrecisionsIncoherentes"),
                               true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 3) == ResultatMessage::Oui;
    };
    // A No here returns at once, without the second question; a Yes goes on to it.
    if ((drapeaux & ValiditePrecisions::ScindeeTropSouvent) != 0 &&
        !demander("FicPrecisionRessourceErreurDedoublementClasseEnTrop"))
        return false;
    if ((drapeaux & ValiditePrecisions::MarquesDifferentes) != 0 &&
        !demander("FicPrecisionRessourceErreurTypeDedoublementMelange"))
        return false;
    return true;
}

// Draws one cell for both title and data rows. `ligne` counts from the top of the grid, title rows
// included. The painter is shared with the list, so its state is saved and every later way out
// must restore it.
void TFichePrecisionRessource::DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect, bool titre)
{
    QPainter* p = ListeGroupesPrecisions->Liste()->Canvas();
    if (p == nullptr)
        return;
    p->save();
    const bool classes = FGenre == GenreRessource::Classe;
    if (titre) {
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        QString texte;
        if (colonne == 0)
            texte = ligne == 0 ? QString::fromStdString(LibelleGenreRessource(FGenre)) : QString();
        else if (classes) {
            const int32_t coche = FCoches[size_t(colonne - 1)];
            if (coche == K::Entiere)
                texte = TexteTraduit(ligne == 0 ? "FicPrecisionRessourceClasseEntiere1" : "FicPrecisionRessourceClasseEntiere2");
            else if (coche == K::Partagee)
                texte = TexteTraduit(ligne == 0 ? "FicPrecisionRessourceClassePartagee1"
                                                : "FicPrecisionRessourceClassePartagee2");
            else if (ligne == 0)
                texte = TexteTraduit("FicPrecisionRessourceDemiClasse");
        } else {
            // Rooms and the other genres have a single tick column, whose title is the tick image
            // itself. The division by two centres it in the cell.
            const QImage& coche = fiche_precision_ressource::ImageCoche("CocheVerte");
            p->drawImage(rect.left() + (rect.width() - coche.width()) / 2, rect.top() + (rect.height() - coche.height()) / 2,
                         coche);
        }
        if (!texte.isEmpty())
            DessinerTexteCellule(*p, rect, 0, 3, texte, DT_LEFT | DT_SINGLELINE);
        p->restore();
        return;
    }
    // Takes off the title rows to reach the index in FLignes; rows past the last line stay blank.
    const int32_t i = ligne - ListeGroupesPrecisions->Liste()->FixedRows();
    if (i < 0 || size_t(i) >= FLignes.size()) {
        p->restore();
        return;
    }
    const TLigne& l = FLignes[size_t(i)];
    // Both tests are needed: a relation can be marked as held through a group while no group name
    // was found for it, which leaves the text empty.
    const bool dansGroupe = !l.GroupesContenant.empty() ||
                            std::any_of(l.Relations.begin(), l.Relations.end(),
                                        [this](uint32_t r) { return FDansUnGroupe.count(r) != 0; });
    if (colonne == 0) {
        // Cuts the relation's number that Remplir adds for a single course: "6A=152" is drawn as
        // "6A". Without "=" the find gives npos and the whole text is kept.
        std::string texte = l.Texte.substr(0, l.Texte.find('='));
        if (dansGroupe)
            texte += " [" + l.GroupesContenant + "]";
        QFont f = p->font();
        // Italic marks a resource that a group not being edited also uses; the others are bold.
        f.setItalic(l.AutreGroupe);
        f.setBold(!l.AutreGroupe);
        p->setFont(f);
        if (dansGroupe)
            p->setPen(Qt::gray);
        DessinerTexteCellule(*p, rect, 0, 3, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
    } else if (size_t(colonne - 1) < FCoches.size()) {
        if (dansGroupe)
            p->fillRect(rect, QColor::fromRgb(TQxSkinListe::CouleurFondListe(ListeGroupesPrecisions->Liste())));
        const uint8_t etat = EtatCoche(size_t(i), FCoches[size_t(colonne - 1)]);
        if (etat != 0) {
            const QImage& coche = fiche_precision_ressource::ImageCoche(etat == 2 ? "CocheVerte" : "CocheGrise");
            p->drawImage(rect.left() + (rect.width() - coche.width()) / 2, rect.top() + (rect.height() - coche.height()) / 2,
                         coche);
        }
    }
    p->restore();
}

// `groupes` gives one choice per course, in the order of `precisions`. True means that the ticks
// were written and accepted.
bool OuvrirFichePrecisionRessource(uint8_t genre, const std::vector<TPrecisionsCoursComplexe*>& precisions,
                                   const std::vector<int32_t>& groupes)
{
    TFichePrecisionRessource fiche(genre, precisions, groupes);
    if (TFichePrecisionRessource::PendantAffichage) {
        fiche.show();
        // The function must close the window itself through its buttons or done(1); if it returns
        // without doing so, the result is not 1 and the call reports false.
        TFichePrecisionRessource::PendantAffichage(fiche);
        return fiche.result() == 1;
    }
    return fiche.AfficherModal() == 1;
}
