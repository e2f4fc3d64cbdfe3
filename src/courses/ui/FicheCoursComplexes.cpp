/*
 * Runs the modal window in which complex courses (one teaching course shared among several
 * teachers or groups) are given their precisions and a distribution mode that creates their
 * sessions. OuvrirFicheCoursComplexes builds the window, hands it a context and shows it; the
 * window keeps a pointer to that context, which must outlive it. Edits are written to the base
 * first, then ActualiserFiche reads everything back and rebuilds precisions, boxes, embedded view
 * and lists, so the base is the reference and the rows are throwaway copies. FPrecisions runs
 * parallel to the context's courses, entry i for course i. Window and view tell each other of
 * changes and selections through the Notifier methods, which take the emitter so that a message is
 * not sent back to it.
 */
#include "courses/ui/FicheCoursComplexes.h"
#include "model/courses/LectureCours.h"
#include "repartition/AnnulationRepartition.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/Saisies.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/WinAffMatiere.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/base/VclPanel.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/SelectionCours.h"
#include "courses/WinAffCours.h"
#include "courses/ui/FicVisuCoursComplexe.h"
#include "courses/ui/FichePrecisionRessource.h"
#include "courses/ui/FicheCours.h"
#include "courses/ui/FicheListeCours.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "courses/FiltresCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "model/courses/PrecisionCours.h"
#include "model/records/Cours.h"
#include "model/records/DonneesRessources.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "controls/lists/QxSelecStd.h"
#include "datafile/TableauIndices.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinExtra.h"
#include "model/calendar/Alternances.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/records/Domaines.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/courses/WinRepartitionCoursComplexe.h"
#include "model/courses/WinRubri.h"
#include "model/records/GenresRessources.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/CrochetsPlacement.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <map>
#include <set>

namespace fiche_cours_complexes {
namespace {

namespace C = ColonneCoursComplexes;

// One column shared by both lists: the name the list uses to find it, its starting width in
// pixels, and the dictionary key of its title, translated when the heading is drawn.
struct TColonne {
    const char* Nom;
    int32_t Largeur;
    const char* Titre;
};
// Indexed by the ColonneCoursComplexes constants, so the order of the entries must follow them.
// NomGroupe has to stay last: the session list takes the entries before it and so has eight
// columns, while the precision list takes all nine.
constexpr TColonne Colonnes[C::Nombre] = {
    {"Prof", 50, "WinConstProfesseur"},  {"Matière", 50, "WinConstMatiere"},
    {"Groupe", 50, "WinConstGroupe"},    {"Classe", 50, "WinConstClasse"},
    {"Partie", 50, "WinConstPartie"},    {"Salle", 50, "WinConstSalle"},
    {"Alt", 42, "FicCoursComplexeAltCourt"}, {"Pond", 42, "FicCoursComplexePondCourt"},
    {"NomGroupe", 120, "FicCoursComplexeNomGroupeCourt"}};
// The resource genre of the columns Groupe to Salle.
constexpr uint8_t GenreColonne[C::Nombre] = {0, 0, 1, 2, 3, 4, 0, 0, 0};

// Window modes from the stored real modes: 0 customised, 1 standard, 2 standard fortnight, 3 alternating,
// 4 alternating fortnight; -1 for a course without mode.
int32_t ModeFenetreDeModeStocke(uint8_t stocke)
{
    // Several stored values share a window mode (3 and 6 both give 2), so the result cannot be
    // turned back into the stored value. Stored 5 is what NotifierModification writes after a
    // manual change and gives 0, customised; stored 0, written when a distribution is cancelled,
    // falls to the default and gives -1.
    switch (stocke) {
    case 1: return 1;
    case 3:
    case 6: return 2;
    case 2:
    case 7: return 3;
    case 4: return 4;
    case 5: return 0;
    default: return -1;
    }
}

// A course is a father once it has sessions under it. This is not the opposite of SansSeances: a
// course whose status is neither 0 nor 1 fails both tests.
bool EstPere(uint32_t cours) { return StatutRelationCours(cours) == 1; }
bool SansSeances(uint32_t cours) { return StatutRelationCours(cours) == 0; }

std::string Nom(uint8_t genre, uint32_t ressource)
{
    std::string texte;
    NomRessource(genre, ressource, 2, texte, 0);
    return texte;
}

// Subject 0 gives an empty text and subject 1 the wording for a subject not yet designated. Any
// other gets its label, followed by its code when the optional hook is set and answers true.
std::string TexteMatiere(uint32_t matiere)
{
    if (matiere == 0)
        return std::string();
    if (matiere == 1)
        return TraduireCle("WinConstMatiereNonEncoreDesignee");
    std::string texte = LibelleMatiere(matiere);
    if (const auto& codes = CrochetsDesTextesCours().AvecCodesMatieres; codes && codes())
        texte += " - " + CodeMatiere(matiere);
    return texte;
}

// No alternation and the default one both show a single space. Fusionner also turns an empty text
// into a space, so a group without teacher and a group with the default alternation count as equal
// in a merged cell.
std::string TexteAlternance(uint32_t alternance)
{
    if (alternance == 0 || alternance == IdentAlternanceParDefaut())
        return " ";
    return CodeAlternance(alternance);
}

std::string TextePonderation(uint32_t ponderation)
{
    const auto& libelle = CrochetsDesTextesCours().LibellePonderation;
    return libelle ? libelle(ponderation) : std::string();
}

// Taken by value because the names are sorted here. The sorting matters beyond the display:
// Fusionner compares the joined texts, and two courses holding the same resources in a different
// order must give the same text.
std::string Joindre(std::vector<std::string> noms)
{
    std::sort(noms.begin(), noms.end());
    std::string texte;
    for (const std::string& n : noms)
        texte += (texte.empty() ? "" : ", ") + n;
    return texte;
}

// Puts the code before each name, for instance "e" 6A, "p" 6B. This text serves to compare cells
// between courses: with the names alone, a class taken whole and the same class shared would look
// identical and would not be merged into "+++".
std::string TexteItems(const std::vector<std::pair<char, std::string>>& items)
{
    std::string texte;
    for (const auto& [code, nom] : items)
        texte += (texte.empty() ? "\"" : ", \"") + std::string(1, code) + "\" " + nom;
    return texte;
}

// Any answer other than Oui counts as a refusal. The user's preference on confirmations is handed
// to AfficherMessage, whereas Informer passes true whatever that preference says.
bool Confirmer(const std::string& texte, const std::string& titre)
{
    return AfficherMessage(PreferencesUtilisateur().AfficherConfirmations, texte, titre, true, 0,
                           BoutonsMessage::Oui | BoutonsMessage::Non, 3) == ResultatMessage::Oui;
}

void Informer(const std::string& texte, const std::string& titre)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 3);
}

void MettreAJourGrilles(uint32_t cours)
{
    if (const auto& grilles = CrochetsDuPlacement().MettreAJourCoursDansLesGrilles)
        grilles(cours);
}

// Returns a copy, empty for a null context, so a caller can go on looping over its own list while
// the courses are being changed.
std::vector<uint32_t> CoursDuContexte(const ContexteCours* contexte)
{
    if (contexte == nullptr)
        return {};
    return std::vector<uint32_t>(contexte->Cours.Elements, contexte->Cours.Elements + contexte->Cours.Nombre);
}

// The sorted resources of a genre of the course over the whole year.
std::vector<uint32_t> RessourcesDeGenre(uint32_t cours, uint8_t genre)
{
    std::vector<uint32_t> ressources;
    ParcourirRessourcesDeGenreDuCours(
        cours, genre,
        [&](const TVisiteRessource& v) {
            ressources.push_back(v.Ressource);
            return 0;
        },
        TypeDomaineHebdomadaire::Toutes(), false, false, nullptr);
    // RessourcesIdentiques compares these lists element by element, so they must be in a fixed
    // order that does not depend on how the links are stored.
    std::sort(ressources.begin(), ressources.end());
    return ressources;
}

// The extracted teaching courses that are complex (a father, or several teachers) and not sessions.
std::vector<uint32_t> ListeCoursExtraitsComplexes()
{
    std::vector<uint32_t> extraits;
    // The walk ends at the first course that cannot be read or is not an extracted teaching course
    // of the domain. It therefore relies on the sort index placing the wanted courses in front;
    // with another index, courses further on would be missed.
    for (uint32_t n : cadre::NumerosDansIndex(TableCours, IndexCours::Tri)) {
        TCours c{};
        if (!LireCours(n, c) || c.StatutCours != StatutCours::Enseignement || c.DansDomaine == 0 || c.EstExtrait == 0)
            break;
        if (c.Parente != ParenteCours::Fils)
            extraits.push_back(n);
    }
    std::erase_if(extraits, [](uint32_t n) {
        return ParenteCoursDe(n) != ParenteCours::Pere &&
               RessourcesDeGenre(n, GenreRessource::Professeur).size() < 2;
    });
    return extraits;
}

} // namespace
} // namespace fiche_cours_complexes

using namespace fiche_cours_complexes;

TFicheCoursComplexes::TFicheCoursComplexes(QWidget* parent)
    : TQxSkinFormArrondie(parent, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr,
                          TexteTraduit("FicCoursComplexeTitre"))
{
    setObjectName(QStringLiteral("FicheCoursComplexes"));
    setModal(true);
    CreerControles();
}

TFicheCoursComplexes::~TFicheCoursComplexes()
{
    // The view received a bare pointer to the first precision. Left to Qt, it would be destroyed
    // with its parent panel in the base destructor, after the FPrecisions member has gone, so it
    // is deleted here before the precisions are cleared.
    delete FVue;
    FVue = nullptr;
    FPrecisions.clear();
}

void TFicheCoursComplexes::CreerControles()
{
    // The panels are stacked by hand with y as the running top: 407 for the view, 22 for a title,
    // 120 for the lists, 22 for a title, 50 for the boxes and 37 for the button, 658 in all.
    // AffecterContexte relies on the 407 when it shortens the view, so the two must change
    // together.
    QWidget* zone = ZoneClient();
    // Wide and high enough for the embedded view.
    constexpr int32_t largeur = 860;
    PanelVisu = new TVokPanel(zone);
    PanelVisu->setObjectName(QStringLiteral("PanelVisu"));
    PanelVisu->setGeometry(0, 0, largeur, 407);
    MemoGrille = new QPlainTextEdit(PanelVisu);
    MemoGrille->setObjectName(QStringLiteral("MemoGrille"));
    MemoGrille->setReadOnly(true);
    MemoGrille->setGeometry(8, 8, largeur - 16, 391);

    int32_t y = 407;
    QxSkinPanelTitreListe = new TQxSkinPanelTitre(zone);
    QxSkinPanelTitreListe->setObjectName(QStringLiteral("QxSkinPanelTitreListe"));
    QxSkinPanelTitreListe->setGeometry(0, y, largeur, 22);
    ButtonInitPrecDefaut = new TQxbsSkinButton(QxSkinPanelTitreListe);
    ButtonInitPrecDefaut->setObjectName(QStringLiteral("ButtonInitPrecDefaut"));
    ButtonInitPrecDefaut->SetCaption(TexteTraduit("FicCoursComplexeReInitPrec"));
    ButtonInitPrecDefaut->setGeometry(largeur - 15 - 260, 0, 260, 22);
    ButtonInitPrecDefaut->OnClick = [this](QObject*) { ButtonInitPrecDefautClick(); };
    y += 22;
    PanelListes = new TVokPanel(zone);
    PanelListes->setObjectName(QStringLiteral("PanelListes"));
    PanelListes->setGeometry(0, y, largeur, 120);
    LabelExplicationPaslistes = new QLabel(PanelListes);
    LabelExplicationPaslistes->setObjectName(QStringLiteral("LabelExplicationPaslistes"));
    LabelExplicationPaslistes->setWordWrap(true);
    LabelExplicationPaslistes->setGeometry(8, 8, largeur - 16, 40);
    // Both lists lie on the same panel at the same place; ActualiserFiche decides which of them
    // shows. The first pass builds the precision list, the second the session list.
    for (int32_t l = 0; l < 2; ++l) {
        const bool precisions = l == 0;
        auto* liste = new TQxSkinListe(PanelListes);
        liste->setObjectName(precisions ? QStringLiteral("ListePrecisions") : QStringLiteral("ListeSeances"));
        liste->setGeometry(0, 0, largeur, 120);
        // The session list selects the session the view shows.
        liste->Liste()->SetVokOptions(precisions ? SansSelection : 0);
        liste->Liste()->ShowVokHint = true;
        for (int32_t c = 0; c < (precisions ? C::Nombre : C::NomGroupe); ++c)
            liste->AjouterColonne(
                Colonnes[c].Nom, Colonnes[c].Largeur,
                // The routines get the shown position: each keeps its own column.
                [this, precisions, colonne = c](TVokStringList*, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                    DessinerTitre(precisions, colonne, rect);
                },
                nullptr,
                [this, precisions, colonne = c](TVokStringList*, int32_t, int32_t ligne, QRect& rect,
                                                 TListVokDrawState) {
                    DessinerCellule(precisions, colonne, ligne, rect);
                },
                nullptr, std::string());
        // The hint arrives with the visible position of the column, which differs from its
        // constant once a column is hidden. The name is therefore looked up first and then matched
        // against Colonnes. The row is lowered by one because ConseilCellule counts data rows from
        // 0.
        liste->SurAccederHint = [this, liste, precisions](QObject*, uint32_t colonne, uint32_t ligne,
                                                           TypeNomColonne& nom, int32_t&) {
            nom = liste->NomColonneVisible(int32_t(colonne)).substr(0, 30);
            for (int32_t c = 0; c < C::Nombre; ++c)
                if (nom == Colonnes[c].Nom)
                    return ConseilCellule(precisions, c, int32_t(ligne) - 1);
            return std::string();
        };
        (precisions ? ListePrecisions : ListeSeances) = liste;
    }
    ListeSeances->SurSelection = [this](QObject*) { ListeSeancesSurSelection(); };
    ListePrecisions->OnMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        ListePrecisionsMouseMove(x, y);
    };
    // The session list's width shared among its first six columns.
    {
        // With a width of 860, 836 pixels remain after the margin of 24; the eight columns take 6
        // x 50 + 2 x 42 = 384, which leaves 452. Each of the first six gains 452 / 6 = 75 and
        // becomes 125 wide; alternation and weighting keep their 42.
        int32_t libre = largeur - 24;
        for (int32_t c = 0; c < C::NomGroupe; ++c)
            libre -= Colonnes[c].Largeur;
        for (int32_t c = 0; c < 6 && libre > 0; ++c)
            ListeSeances->AffecterLargeurColonneNommee(Colonnes[c].Nom, Colonnes[c].Largeur + libre / 6);
    }
    ListePrecisions->OnMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        if (b == Qt::LeftButton)
            ListePrecisionsMouseUp(x, y);
    };
    y += 120;
    QxSkinPanelTitreRepartition = new TQxSkinPanelTitre(zone);
    QxSkinPanelTitreRepartition->setObjectName(QStringLiteral("QxSkinPanelTitreRepartition"));
    QxSkinPanelTitreRepartition->SetCaption(TexteTraduit("FicCoursComplexeChoixModeRepartition"));
    QxSkinPanelTitreRepartition->setGeometry(0, y, largeur, 22);
    ButtonReset = new TQxbsSkinButton(QxSkinPanelTitreRepartition);
    ButtonReset->setObjectName(QStringLiteral("ButtonReset"));
    ButtonReset->SetCaption(TexteTraduit("FicCoursComplexeBtnResetAnnulerRepartition"));
    ButtonReset->setGeometry(largeur - 15 - 260, 0, 260, 22);
    // Passing null means that no box is the emitter: CheckBoxRepartitionClick then unchecks all
    // four and keeps mode 0, which cancels the distribution.
    ButtonReset->OnClick = [this](QObject*) { CheckBoxRepartitionClick(nullptr); };
    y += 22;
    PanelRepartition = new TVokPanel(zone);
    PanelRepartition->setObjectName(QStringLiteral("PanelRepartition"));
    PanelRepartition->setGeometry(0, y, largeur, 50);
    LabelPersonnalisees = new QLabel(TexteTraduit("FicCoursComplexeLabelPersonnalisees"), PanelRepartition);
    LabelPersonnalisees->setObjectName(QStringLiteral("LabelPersonnalisees"));
    LabelPersonnalisees->setWordWrap(true);
    LabelPersonnalisees->setGeometry(8, 4, largeur - 16, 42);
    PanelCheck = new TVokPanel(PanelRepartition);
    PanelCheck->setObjectName(QStringLiteral("PanelCheck"));
    PanelCheck->setGeometry(0, 2, largeur, 46);
    const char* noms[4] = {"CheckBoxStd", "CheckBoxQuinzaine", "CheckBoxAlt", "CheckBoxAltQuinzaine"};
    const char* libelles[4] = {"FicCoursComplexeModeStandard", "FicCoursComplexeModeStandardQuinzaine",
                               "FicCoursComplexeModeAternanceGroupe",
                               "FicCoursComplexeModeAlternanceGroupeQuinzaine"};
    // The boxes are created in the order of window modes 1 to 4: standard, standard fortnight,
    // alternating, alternating fortnight. Names, captions and FCases share this order, so a box
    // cannot be moved in one of them alone.
    for (int32_t m = 0; m < 4; ++m) {
        auto* b = new TQxSkinCheckBox(PanelCheck);
        b->setObjectName(QString::fromLatin1(noms[m]));
        b->SetCaption(TexteTraduit(libelles[m]));
        b->OnClick = [this, b](QObject*) { CheckBoxRepartitionClick(b); };
        FCases[size_t(m)] = b;
    }
    CheckBoxStd = FCases[0];
    CheckBoxQuinzaine = FCases[1];
    CheckBoxAlt = FCases[2];
    CheckBoxAltQuinzaine = FCases[3];
    // Standard over alternating on the left; the fortnight boxes beside them, past the wider of the two.
    auto largeurCase = [](TQxSkinCheckBox* b, const char* cle) {
        return b->fontMetrics().horizontalAdvance(TexteTraduit(cle)) + 28;
    };
    const int32_t gauche = std::max(largeurCase(CheckBoxStd, libelles[0]), largeurCase(CheckBoxAlt, libelles[2]));
    CheckBoxStd->setGeometry(5, 0, gauche, 20);
    CheckBoxAlt->setGeometry(5, 23, gauche, 20);
    const int32_t droite = largeur - gauche - 20;
    CheckBoxQuinzaine->setGeometry(5 + gauche + 5, 0, droite, 20);
    CheckBoxAltQuinzaine->setGeometry(5 + gauche + 5, 23, droite, 20);
    y += 50;
    PanelBouton = new TVokPanel(zone);
    PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
    PanelBouton->setGeometry(0, y, largeur, 37);
    ButtonFermer = new TQxbsSkinButton(PanelBouton);
    ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
    ButtonFermer->SetCaption(TexteTraduit("WinConstFermer"));
    ButtonFermer->setGeometry(largeur - 8 - 100, 6, 100, 25);
    ButtonFermer->OnClick = [this](QObject*) { ButtonFermerClick(); };
    SetClientWidth(largeur);
    SetClientHeight(y + 37);
}

void TFicheCoursComplexes::PreparerColonnesPrecisions()
{
    // GenresPresentsDansCours takes a cardinal list, not a vector, so one is filled for this call
    // and released by hand right after it.
    TListeCardinaux cours;
    InitialiserListeCardinaux(cours);
    for (uint32_t c : CoursDuContexte(FContexte))
        AjouterDansListeTrieeSansDoublon(c, cours);
    const uint8_t genres = GenresPresentsDansCours(cours);
    LibererListeCardinaux(cours);
    // The mask holds one bit per resource genre, group 1, class 2, part 3, room 4. With a mask of
    // 21 (bits 0, 2 and 4), the class and room columns are shown and the group and part columns
    // are hidden.
    for (int32_t c = C::Groupe; c <= C::Salle; ++c)
        ListePrecisions->AfficherColonne(Colonnes[c].Nom, (genres & (1u << GenreColonne[c])) != 0);
    // The free width shared among the teacher, the subject and the resource columns shown.
    constexpr int32_t coefficients[C::Nombre] = {2, 2, 3, 3, 3, 2, 0, 0, 0};
    // Shares what the visible columns leave over, by coefficient. On a list 860 wide with only the
    // class column among the resources, the six visible columns take 354 and leave 482 for 2 + 2 +
    // 3 = 7 parts: the teacher gets 50 + 137 = 187 and the class 50 + 206 = 256. Column visibility
    // must be settled before this point.
    int32_t libre = ListePrecisions->width() - 24, parts = 0;
    for (int32_t c = 0; c < C::Nombre; ++c)
        if (ListePrecisions->ColonneEstAffichee(Colonnes[c].Nom)) {
            libre -= Colonnes[c].Largeur;
            if (coefficients[c] > 0)
                parts += coefficients[c];
        }
    // The free width is not reduced along the way, since each share is computed from the whole.
    // Integer division rounds down, so the shares together cannot exceed it.
    for (int32_t c = 0; c < C::Nombre && parts > 0 && libre > 0; ++c)
        if (coefficients[c] > 0 && ListePrecisions->ColonneEstAffichee(Colonnes[c].Nom))
            ListePrecisions->AffecterLargeurColonneNommee(Colonnes[c].Nom,
                                                          Colonnes[c].Largeur + libre * coefficients[c] / parts);
}

void TFicheCoursComplexes::AffecterContexte(ContexteCours* contexte)
{
    // The pointer is kept, not the content. The panel moves below start from the positions set by
    // CreerControles, so the context is meant to be given once per window; a second call with
    // several courses would move the panels again.
    FContexte = contexte;
    PreparerColonnesPrecisions();
    if (FContexte != nullptr && FContexte->Cours.Nombre > 1) {
        // Several courses: no view, longer lists.
        const int32_t plus = PanelListes->height();
        PanelVisu->setFixedHeight(30);
        MemoGrille->setGeometry(8, 4, PanelVisu->width() - 16, 22);
        // The view panel shrinks from 407 to 30, so what lies below rises by 377. The list panel
        // doubles from 120 to 240, so the panels under it rise by only 377 - 120 = 257, and the
        // client height goes from 658 to 401.
        const int32_t moins = 407 - 30;
        for (QWidget* w : {static_cast<QWidget*>(QxSkinPanelTitreListe), static_cast<QWidget*>(PanelListes)})
            w->move(w->x(), w->y() - moins);
        PanelListes->resize(PanelListes->width(), 2 * plus);
        for (QWidget* w : {static_cast<QWidget*>(QxSkinPanelTitreRepartition), static_cast<QWidget*>(PanelRepartition),
                           static_cast<QWidget*>(PanelBouton)})
            w->move(w->x(), w->y() - moins + plus);
        SetClientHeight(PanelBouton->y() + PanelBouton->height());
    }
    ActualiserFiche();
    // Opening only shows the courses: the view writes nothing back.
    if (FVue != nullptr)
        FVue->AffichageSeul = true;
    // With the window itself as emitter, this refreshes the view and refills the session list but
    // does not mark the fathers as customised, which NotifierModification does for changes coming
    // from elsewhere.
    NotifierModification(this, true);
    if (FVue != nullptr)
        FVue->AffichageSeul = false;
}

void TFicheCoursComplexes::ActualiserFiche()
{
    // Guards against re-entry: building the view or filling the lists may send a notification that
    // leads back here, and a nested run would replace the precisions while the outer one is still
    // using them. The flag is lowered at the very end, after the rows.
    if (FEnActualisation)
        return;
    FEnActualisation = true;
    const std::vector<uint32_t> cours = CoursDuContexte(FContexte);
    const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Toutes();
    // 1. The precisions built again from the base; the view's go only once it has the new ones.
    std::vector<std::unique_ptr<TPrecisionsCoursComplexe>> anciennes = std::move(FPrecisions);
    FPrecisions.clear();
    // Exactly one precision is pushed per course, in the context's order. Later code pairs
    // FPrecisions[i] with course i without checking the number, here for the allowed modes and in
    // AppliquerModeRepartition for the distribution.
    for (uint32_t c : cours) {
        auto p = std::make_unique<TPrecisionsCoursComplexe>(c, nullptr, semaines);
        p->Charger();
        FPrecisions.push_back(std::move(p));
    }
    // 2. Courses without sessions, modes in use, modes allowed, teachers standing for several.
    int32_t sansSeances = 0;
    std::set<int32_t> modes;
    bool sansMode = false;
    uint8_t possibles = 0;
    bool multiple = false;
    for (size_t i = 0; i < cours.size(); ++i) {
        if (SansSeances(cours[i]))
            ++sansSeances;
        const int32_t m = ModeFenetreDeModeStocke(ModeRepartitionReelCours(cours[i]));
        if (m < 0)
            sansMode = true;
        else
            modes.insert(m);
        // The allowed modes are combined with "or", so a box is enabled as soon as one of the
        // courses accepts its mode. A course that does not accept it is then counted as a failure
        // when the mode is applied.
        possibles |= TGenerateurSeancesCoursComplexe::ModesPossibles(*FPrecisions[i]);
        ParcourirRessourcesDeGenreDuCours(
            cours[i], GenreRessource::Professeur,
            [&](const TVisiteRessource& v) {
                // More than one occurrence means that the teacher link stands for several teachers
                // not yet named. The grid is not shown in that case, and step 7 gives the reason
                // in its place.
                if (v.Occurrences > 1)
                    multiple = true;
                return 0;
            },
            TypeDomaineHebdomadaire::Toutes(), false, false, nullptr);
    }
    // 3. and 4. The cancel and the mode boxes.
    ButtonReset->setEnabled(!modes.empty());
    // Having no mode counts as one more mode. Two courses in mode 1 give one distinct value and
    // box 1 is checked; one course in mode 1 and another without give two, and box 1 is grayed to
    // show that it holds for part of the selection.
    const size_t distincts = modes.size() + (sansMode ? 1 : 0);
    for (uint8_t m = 1; m <= 4; ++m) {
        TQxSkinCheckBox* b = CaseMode(m);
        const bool utilise = modes.count(m) != 0;
        // Set without notification, as filling the boxes must not be taken for a click, which
        // would apply a distribution mode to the courses.
        b->FixerEtatSansNotification(!utilise         ? TCheckBoxState::cbUnchecked
                                     : distincts < 2 ? TCheckBoxState::cbChecked
                                                     : TCheckBoxState::cbGrayed);
        b->setEnabled((possibles & (1u << m)) != 0);
    }
    // 5. The view, for one course with its sessions and no teacher standing for several.
    const bool avecVue = sansSeances == 0 && cours.size() == 1 && !multiple;
    // The view exists just as long as these conditions hold and is deleted otherwise. The steps
    // below use this: a null FVue means that the grid panel is disabled and that MemoGrille takes
    // its place with an explanation.
    if (avecVue) {
        const bool nouvelle = FVue == nullptr;
        if (nouvelle) {
            FVue = new TFrameVisuCoursComplexe(PanelVisu);
            FVue->setObjectName(QStringLiteral("VisuCoursComplexe"));
            FVue->setGeometry(PanelVisu->rect());
        }
        if (nouvelle || !FVue->isVisible())
            FVue->AfficherCoursComplexe(FPrecisions.front().get(), FContexte, this);
        FVue->show();
    } else if (FVue != nullptr) {
        delete FVue;
        FVue = nullptr;
    }
    anciennes.clear();
    // 6. The layout of the courses' states.
    ButtonInitPrecDefaut->hide();
    MemoGrille->clear();
    LabelExplicationPaslistes->hide();
    // Also true for an empty context, as 0 equals 0: the window then shows an empty precision
    // list.
    const bool toutesSansSeances = sansSeances == int32_t(cours.size());
    // Three layouts follow. With no sessions at all the precisions can be edited; with sessions
    // for some courses only, neither list fits and a text says why; with sessions everywhere the
    // session list is shown.
    if (toutesSansSeances) {
        QxSkinPanelTitreListe->show();
        QxSkinPanelTitreListe->SetCaption(TexteTraduit("FicCoursComplexeConstitutionPrecision"));
        ListePrecisions->show();
        ButtonInitPrecDefaut->show();
        PanelCheck->show();
        ListeSeances->hide();
        LabelPersonnalisees->hide();
        PanelVisu->setEnabled(false);
        if (cours.size() == 1)
            for (int32_t l = 1; l <= 4; ++l)
                MemoGrille->appendPlainText(
                    TexteTraduit(("FicCoursComplexeGrilleInvisiblePasRepart" + std::to_string(l)).c_str()));
    } else if (sansSeances > 0) {
        ListePrecisions->hide();
        ListeSeances->hide();
        QxSkinPanelTitreListe->hide();
        LabelExplicationPaslistes->setText(TexteTraduit("FicCoursComplexePasDeSeancePasDePrecision"));
        LabelExplicationPaslistes->show();
        PanelCheck->show();
        LabelPersonnalisees->hide();
        PanelVisu->setEnabled(false);
    } else {
        QxSkinPanelTitreListe->show();
        QxSkinPanelTitreListe->SetCaption(TexteTraduit("FicCoursComplexeSeancesEnseignement"));
        ListeSeances->show();
        ListePrecisions->hide();
        PanelVisu->setEnabled(FVue != nullptr);
        // One customised course is enough to replace the boxes with the explanatory label, because
        // its sessions no longer follow any of the four modes. The cancel button sits on the title
        // panel and remains available.
        const bool personnalise = modes.count(0) != 0;
        PanelCheck->setVisible(!personnalise);
        LabelPersonnalisees->setVisible(personnalise);
    }
    // Taken from the panel and not from constants, since AffecterContexte doubles the panel's
    // height when there are several courses.
    ListePrecisions->setGeometry(PanelListes->rect());
    ListeSeances->setGeometry(PanelListes->rect());
    ButtonReset->setGeometry(QxSkinPanelTitreRepartition->width() - 15 - ButtonReset->width(), 0,
                             ButtonReset->width(), 22);
    ButtonReset->show();
    // 7. Why the grid is not shown.
    if (cours.size() >= 2) {
        // Replaces whatever the layout step wrote. Having several courses is tested first and wins
        // over the reason about teachers; that second reason also requires sessions everywhere, so
        // that the text about the missing distribution stays in place for a course without any.
        MemoGrille->setPlainText(TexteTraduit("FicCoursComplexeGrilleInvisibleMultiSelection"));
        PanelVisu->setEnabled(false);
    } else if (multiple && sansSeances == 0) {
        MemoGrille->setPlainText(TexteTraduit("FicCoursComplexeGrilleInvisibleProfesseurNonDesignee"));
        PanelVisu->setEnabled(false);
    }
    MemoGrille->setVisible(FVue == nullptr);
    // 8. The rows.
    RemplirListePrecisions();
    RemplirListeSeances();
    FEnActualisation = false;
}

namespace {

void Fusionner(TLigneCoursComplexes& ligne, int32_t colonne, const std::string& texte)
{
    // An empty cell means "nothing merged yet", so an empty text is stored as a space. If the
    // first course has no room and the second has S12, the cell goes from a space to "+++";
    // without the space, S12 would simply fill it and seem common to both. Once at "+++", a cell
    // keeps it whatever follows.
    std::string& cellule = ligne.Cellules[size_t(colonne)];
    const std::string t = texte.empty() ? " " : texte;
    if (cellule.empty())
        cellule = t;
    else if (cellule != t) {
        cellule = "+++";
        ligne.Differentes[size_t(colonne)] = true;
    }
}

} // namespace

void TFicheCoursComplexes::RemplirListePrecisions()
{
    FLignesPrecisions.clear();
    // Decides what a row is. For one course it is one group of that course; for several it is one
    // teacher across the courses, with differing values merged. In the second case fathers are
    // left out, since their precisions have already become sessions.
    const bool plusieurs = FPrecisions.size() > 1;
    std::map<std::string, TLigneCoursComplexes> lignes;
    for (size_t i = 0; i < FPrecisions.size(); ++i) {
        TPrecisionsCoursComplexe& p = *FPrecisions[i];
        if (plusieurs && EstPere(p.CoursComplexe))
            continue;
        for (int32_t g = 0; g < p.NombreGroupes(); ++g) {
            TGroupeDePrecision& groupe = p.GroupeIndice(g);
            const uint32_t prof = groupe.RelationProfesseur != 0 ? RessourceDeRelation(groupe.RelationProfesseur) : 0;
            // The key identifies the row and also sorts it, through the map. With one course it
            // ends in "=" and the group's index, which GroupesDeLigne reads back; with several it
            // is the bare teacher name, so groups of the same teacher in different courses meet in
            // one row.
            std::string cle = prof != 0 ? NomCompletProfesseur(prof, plusieurs ? 2 : 3) : std::string();
            if (!plusieurs)
                cle += "=" + std::to_string(g);
            auto [it, nouvelle] = lignes.try_emplace(cle);
            TLigneCoursComplexes& ligne = it->second;
            if (nouvelle) {
                ligne.Cle = cle;
                ligne.Cellules.assign(C::Nombre, std::string());
                ligne.Differentes.assign(C::Nombre, false);
                ligne.Cellules[C::Prof] = prof != 0 ? NomCompletProfesseur(prof, plusieurs ? 2 : 3) : std::string();
                // Holds one entry per course: -1 when the course has no group in this row, the
                // group's index when it has one, -2 when it has several.
                ligne.Groupes.assign(FPrecisions.size(), -1);
            }
            // A course with several groups in the row: its edits go to the first.
            ligne.Groupes[i] = ligne.Groupes[i] == -1 ? g : -2;
            // From the second group of the same course on, nothing more is merged: the row keeps
            // the values of that course's first group, the one that edits will reach.
            if (ligne.Groupes[i] == -2)
                continue;
            std::vector<std::string> noms[5];
            std::vector<std::pair<char, std::string>> items;
            for (int32_t k = 1; k <= groupe.Membres->NombreElements; ++k) {
                const uint32_t r = groupe.Membres->Element(k);
                const uint8_t genre = GenreRessourceDeRelation(r);
                // Classes are set apart because their cell shows how each one is taken: 'e' for
                // whole, 'p' for shared, and 'f' or 'd' for split ones according to their mark.
                // The other genres go into noms, whose index is the genre from 0 (teacher) to 4
                // (room).
                if (genre == GenreRessource::Classe)
                    items.emplace_back('e', Nom(genre, RessourceDeRelation(r)));
                else if (genre < 5)
                    noms[genre].push_back(Nom(genre, RessourceDeRelation(r)));
            }
            for (int32_t k = 1; k <= groupe.ClassesPartagees->NombreElements; ++k) {
                const uint32_t r = groupe.ClassesPartagees->Element(k);
                items.emplace_back('p', Nom(GenreRessource::Classe, RessourceDeRelation(r)));
            }
            for (int32_t k = 1; k <= groupe.ClassesScindees->NombreElements; ++k) {
                const uint32_t r = groupe.ClassesScindees->Element(k);
                items.emplace_back(p.MarqueScission(r, false) == -2 ? 'f' : 'd',
                                   Nom(GenreRessource::Classe, RessourceDeRelation(r)));
            }
            // Some rooms are linked straight to a teacher and are not among the group's members.
            // They are added here for the group's own teacher, otherwise the room cell would leave
            // them out.
            for (const auto& [relation, professeur] : p.Directes)
                if (professeur == groupe.RelationProfesseur && GenreRessourceDeRelation(relation) == GenreRessource::Salle)
                    noms[GenreRessource::Salle].push_back(Nom(GenreRessource::Salle, RessourceDeRelation(relation)));
            std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            Fusionner(ligne, C::Matiere, TexteMatiere(p.MatiereGroupe(g)));
            Fusionner(ligne, C::Groupe, Joindre(noms[GenreRessource::Groupe]));
            // Read before the merge, as it tells whether this is the first group to reach the
            // cell. The item list, which allows the styled drawing, is kept while the courses
            // agree and dropped at the first difference, so that the plain "+++" is drawn.
            const std::string avant = ligne.Cellules[C::Classe];
            Fusionner(ligne, C::Classe, TexteItems(items));
            if (avant.empty())
                ligne.ItemsClasse = items;
            else if (ligne.Differentes[C::Classe])
                ligne.ItemsClasse.clear();
            Fusionner(ligne, C::Partie, Joindre(noms[GenreRessource::Partie]));
            Fusionner(ligne, C::Salle, Joindre(noms[GenreRessource::Salle]));
            const uint32_t rp = groupe.RelationProfesseur;
            Fusionner(ligne, C::Alt, rp != 0 ? TexteAlternance(AlternanceDeRelation(rp)) : std::string());
            Fusionner(ligne, C::Pond, rp != 0 ? TextePonderation(PonderationDeRelation(rp)) : std::string());
            Fusionner(ligne, C::NomGroupe, groupe.NomDuGroupe);
        }
    }
    for (auto& [cle, ligne] : lignes)
        FLignesPrecisions.push_back(std::move(ligne));
    ListePrecisions->InitialiserLignes(int32_t(FLignesPrecisions.size()), 0, 0);
    // Editing is open only while every box is unchecked: a checked or grayed box means that at
    // least one course already has its sessions. ModifierCellulePrecision makes the same two tests
    // again before it changes anything.
    const bool modifiable = AucuneCaseCochee();
    for (int32_t c = C::Matiere; c < C::Nombre; ++c)
        ListePrecisions->AutoriserModificationColonne(Colonnes[c].Nom, modifiable && !ColonneNonModifiable(c));
    // The rows are painted by the inner list: without this the old ones stayed on screen after an edit.
    ListePrecisions->update();
    ListePrecisions->Liste()->viewport()->update();
}

void TFicheCoursComplexes::RemplirListeSeances()
{
    FLignesSeances.clear();
    std::map<std::string, TLigneCoursComplexes> lignes;
    const char* semaines[3] = {"WinConstCoursPlaceFreqQz1", "WinConstCoursPlaceFreqQz2", "WinConstCoursPlaceFreqUnUn"};
    for (uint32_t pere : CoursDuContexte(FContexte)) {
        // Simple courses have no sessions, so they add no row. Among the sons listed, those that
        // are fathers themselves and those whose status is not 0 are passed over as well.
        if (!EstPere(pere))
            continue;
        for (uint32_t fils : ListerCoursFils(pere)) {
            if (EstPere(fils))
                continue;
            TCours c{};
            if (!LireCours(fils, c))
                continue;
            if (c.StatutCours != 0)
                continue;
            std::vector<std::string> noms[5];
            for (uint8_t genre = 0; genre < 5; ++genre) {
                for (uint32_t r : RessourcesDeGenre(fils, genre))
                    noms[genre].push_back(genre == GenreRessource::Professeur ? NomCompletProfesseur(r, 3)
                                                                               : Nom(genre, r));
            }
            TLigneCoursComplexes ligne;
            // Eight cells here against nine in the precision list, as sessions have no group name
            // column. Code that receives a column must check it against the size of this vector.
            ligne.Cellules.assign(C::NomGroupe, std::string());
            ligne.Differentes.assign(C::NomGroupe, false);
            ligne.Cellules[C::Prof] = Joindre(noms[GenreRessource::Professeur]);
            ligne.Cellules[C::Groupe] = Joindre(noms[GenreRessource::Groupe]);
            ligne.Cellules[C::Classe] = Joindre(noms[GenreRessource::Classe]);
            ligne.Cellules[C::Partie] = Joindre(noms[GenreRessource::Partie]);
            ligne.Cellules[C::Salle] = Joindre(noms[GenreRessource::Salle]);
            ligne.Cellules[C::Matiere] = TexteMatiere(c.Matiere);
            ligne.Cellules[C::Alt] = TexteAlternance(c.Alternance);
            ligne.Cellules[C::Pond] = TextePonderation(c.Ponderation);
            // The place is padded to two characters so that the text order follows the numbers: "
            // 7" sorts before "10", while "7" would come after it. The key ends with "=" and the
            // session's number, which makes it unique and lets NotifierSelectionSeance find the
            // row.
            char suffixe[96];
            std::snprintf(suffixe, sizeof suffixe, "_%2u%s=%u", unsigned(c.Place),
                          TraduireCle(semaines[std::min<uint8_t>(c.Periode, 2)]).c_str(), unsigned(fils));
            ligne.Cle = std::to_string(pere) + ligne.Cellules[C::Prof] + suffixe;
            ligne.Seance = fils;
            // The room check works on the current course, so SurCours makes the session current
            // while it runs. The result is kept in the row, which spares the drawing code any
            // access to the table.
            ligne.SallesInsuffisantes =
                SurCours(fils, false, [] { return SallesTropPetitesPourCoursCourant(SemainesCourantes()); });
            lignes.emplace(ligne.Cle, std::move(ligne));
        }
    }
    for (auto& [cle, ligne] : lignes)
        FLignesSeances.push_back(std::move(ligne));
    ListeSeances->InitialiserLignes(int32_t(FLignesSeances.size()), 0, 0);
    ListeSeances->update();
    ListeSeances->Liste()->viewport()->update();
}

void TFicheCoursComplexes::DessinerCellule(bool precisions, int32_t colonne, int32_t ligne, QRect& rect)
{
    TQxSkinListe* liste = precisions ? ListePrecisions : ListeSeances;
    const std::vector<TLigneCoursComplexes>& lignes = precisions ? FLignesPrecisions : FLignesSeances;
    QPainter* p = liste->Liste()->Canvas();
    // The list counts its heading rows, the vector does not. The bounds are checked next because a
    // repaint can ask for a row that the latest filling no longer has.
    const int32_t i = ligne - liste->Liste()->FixedRows();
    if (p == nullptr || i < 0 || size_t(i) >= lignes.size() || colonne < 0 ||
        size_t(colonne) >= lignes[size_t(i)].Cellules.size())
        return;
    const TLigneCoursComplexes& l = lignes[size_t(i)];
    p->save();
    // Columns that cannot be edited for this selection are painted in the list's background
    // colour, which sets them apart from the editable cells.
    if (precisions && ColonneNonModifiable(colonne))
        p->fillRect(rect, QColor::fromRgb(TQxSkinListe::CouleurFondListe(liste->Liste())));
    if (precisions && colonne == C::Classe && !l.ItemsClasse.empty()) {
        // Item by item: whole classes bold, parts in italics between brackets, generated parts coded.
        QRect r = rect.adjusted(3, 0, 0, 0);
        QFont base = p->font();
        for (size_t k = 0; k < l.ItemsClasse.size(); ++k) {
            const auto& [code, nom] = l.ItemsClasse[k];
            QFont f = base;
            f.setBold(code == 'e');
            f.setItalic(code == 'p');
            p->setFont(f);
            QString texte = QString::fromStdString(TexteItemClasse(code, nom));
            // The comma is added before the width is measured, so the next item starts after it.
            // Each item is measured in its own font, as bold and italic names do not have the same
            // width.
            if (k + 1 < l.ItemsClasse.size())
                texte += ", ";
            p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, texte);
            r.setLeft(r.left() + p->fontMetrics().horizontalAdvance(texte));
        }
    } else {
        DessinerTexteCellule(*p, rect, 0, 3, QString::fromStdString(l.Cellules[size_t(colonne)]),
                             DT_LEFT | DT_SINGLELINE);
        // Marks a session whose rooms are too small. QRect::right() is the last pixel inside the
        // rectangle, hence the + 1 before the gap of 5 and the image's width are taken off.
        if (!precisions && colonne == C::Salle && l.SallesInsuffisantes) {
            static const QImage chevron = ChargerImageRessource(TClasseGraphique::Png, "ChevronRouge");
            p->drawImage(rect.right() + 1 - 5 - chevron.width(), rect.top() + (rect.height() - chevron.height()) / 2,
                         chevron);
        }
    }
    p->restore();
}

void TFicheCoursComplexes::DessinerTitre(bool precisions, int32_t colonne, QRect& rect)
{
    QPainter* p = (precisions ? ListePrecisions : ListeSeances)->Liste()->Canvas();
    if (p == nullptr)
        return;
    p->save();
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    QRect zone = rect;
    if (precisions && colonne == C::Matiere) {
        // The pencil that gives each teacher its preferred subject, at the right of the title.
        static const QImage crayon =
            ImageSansFuchsia(ChargerImageRessource(TClasseGraphique::Bitmap, "crayon"));
        p->fillRect(rect, p->brush());
        // The pencil's place is recorded as it is drawn and is what the two mouse methods test. It
        // follows the width of the column and exists only after the title has been painted once.
        FRectangleCrayon = QRect(rect.right() + 1 - 2 - crayon.width(),
                                 rect.top() + (rect.height() - crayon.height()) / 2, crayon.width(), crayon.height());
        p->drawImage(FRectangleCrayon.topLeft(), crayon);
        zone.setRight(FRectangleCrayon.left() - 2 - 1);
    }
    DessinerTexteCellule(*p, zone, 0, 3, TexteTraduit(Colonnes[colonne].Titre), DT_LEFT | DT_SINGLELINE);
    p->restore();
}

std::string TFicheCoursComplexes::ConseilCellule(bool precisions, int32_t colonne, int32_t ligne) const
{
    // Unlike DessinerCellule, this takes the row counted from 0 without the headings. An index
    // outside the rows or cells gives an empty hint; a merged cell gives its "+++".
    const std::vector<TLigneCoursComplexes>& lignes = precisions ? FLignesPrecisions : FLignesSeances;
    if (ligne < 0 || size_t(ligne) >= lignes.size() || colonne < 0 ||
        size_t(colonne) >= lignes[size_t(ligne)].Cellules.size())
        return std::string();
    const TLigneCoursComplexes& l = lignes[size_t(ligne)];
    if (precisions && colonne == C::Classe && !l.ItemsClasse.empty()) {
        std::string texte;
        for (const auto& [code, nom] : l.ItemsClasse)
            texte += (texte.empty() ? "" : ", ") + TexteItemClasse(code, nom);
        return texte;
    }
    return l.Cellules[size_t(colonne)];
}

bool TFicheCoursComplexes::AucuneCaseCochee() const
{
    // A grayed box counts as checked: it means that some of the courses are in that mode, which is
    // enough to close the precisions to editing.
    return std::none_of(FCases.begin(), FCases.end(),
                        [](const TQxSkinCheckBox* b) { return b->State() != TCheckBoxState::cbUnchecked; });
}

bool TFicheCoursComplexes::RessourcesIdentiques(uint8_t genre) const
{
    // Zero or one course has nothing to be compared with. Otherwise the first course that is not a
    // father gives the reference, and the sorted lists of the others must equal it exactly;
    // fathers are skipped, as they are in the precision rows.
    if (FPrecisions.size() <= 1)
        return true;
    bool premier = true;
    std::vector<uint32_t> reference;
    for (const auto& p : FPrecisions) {
        if (EstPere(p->CoursComplexe))
            continue;
        std::vector<uint32_t> ressources = RessourcesDeGenre(p->CoursComplexe, genre);
        if (premier) {
            reference = std::move(ressources);
            premier = false;
        } else if (ressources != reference) {
            return false;
        }
    }
    return true;
}

bool TFicheCoursComplexes::ColonneNonModifiable(int32_t colonne) const
{
    // Subject, alternation and weighting belong to the teacher link and can be set for differing
    // courses together. Resources can be changed for several courses only if those courses hold
    // the same ones. A group name also needs a first course with at least two teachers and the
    // same groups, classes and parts throughout.
    switch (colonne) {
    case C::Matiere:
    case C::Alt:
    case C::Pond: return false;
    case C::NomGroupe:
        return FPrecisions.empty() || FPrecisions.front()->NombreProfesseurs() <= 1 ||
               !(RessourcesIdentiques(GenreRessource::Groupe) && RessourcesIdentiques(GenreRessource::Classe) &&
                 RessourcesIdentiques(GenreRessource::Partie));
    case C::Groupe:
    case C::Classe:
    case C::Partie:
    case C::Salle: return !RessourcesIdentiques(GenreColonne[colonne]);
    default: return true;
    }
}

std::vector<int32_t> TFicheCoursComplexes::GroupesDeLigne(const TLigneCoursComplexes& ligne) const
{
    // The result has one group index per course, -1 where the row does not concern the course;
    // callers skip the negative ones.
    std::vector<int32_t> groupes(FPrecisions.size(), -1);
    if (FPrecisions.size() == 1) {
        // Searched from the end, because the teacher's name comes first and might itself contain
        // the sign.
        const size_t egal = ligne.Cle.rfind('=');
        if (egal == std::string::npos)
            return groupes;
        try {
            groupes[0] = std::stoi(ligne.Cle.substr(egal + 1));
        } catch (const std::exception&) {
            groupes[0] = -1;
        }
        return groupes;
    }
    for (size_t i = 0; i < FPrecisions.size() && i < ligne.Groupes.size(); ++i) {
        if (ligne.Groupes[i] >= 0) {
            groupes[i] = ligne.Groupes[i];
        } else if (ligne.Groupes[i] == -2) {
            // Several groups of the course in the row: the first of this teacher.
            const std::string prof = ligne.Cle;
            // With several courses the key is the teacher's name alone, built with the same form 2
            // as here; changing one of them without the other would break the match. A row of
            // groups without teacher finds nothing and stays at -1, so it cannot be edited.
            TPrecisionsCoursComplexe& p = *FPrecisions[i];
            for (int32_t g = 0; g < p.NombreGroupes(); ++g) {
                const uint32_t r = p.GroupeIndice(g).RelationProfesseur;
                if (r != 0 && NomCompletProfesseur(RessourceDeRelation(r), 2) == prof) {
                    groupes[i] = g;
                    break;
                }
            }
        }
    }
    return groupes;
}

void TFicheCoursComplexes::EnregistrerEtActualiser()
{
    // Saving must come first: ActualiserFiche rebuilds the precisions from the base, and an edit
    // not yet written would be lost.
    for (const auto& p : FPrecisions)
        p->Enregistrer(false);
    ActualiserFiche();
}

bool TFicheCoursComplexes::ModifierCellulePrecision(int32_t colonne, int32_t ligne)
{
    if (ligne < 0 || size_t(ligne) >= FLignesPrecisions.size() || !AucuneCaseCochee() ||
        ColonneNonModifiable(colonne))
        return false;
    const TLigneCoursComplexes l = FLignesPrecisions[size_t(ligne)];
    const std::vector<int32_t> groupes = GroupesDeLigne(l);
    // Applies a change to the row's group in every course that has one, after checking the index
    // against the course's groups. The choice is thus made once and holds for the whole selection.
    auto pourChaqueGroupe = [&](const std::function<void(TPrecisionsCoursComplexe&, TGroupeDePrecision&)>& f) {
        for (size_t i = 0; i < FPrecisions.size(); ++i)
            if (groupes[i] >= 0 && groupes[i] < FPrecisions[i]->NombreGroupes())
                f(*FPrecisions[i], FPrecisions[i]->GroupeIndice(groupes[i]));
    };
    if (std::all_of(groupes.begin(), groupes.end(), [](int32_t g) { return g < 0; }))
        return false;
    switch (colonne) {
    case C::Matiere:
    case C::Alt:
    case C::Pond: {
        uint32_t choix = 0;
        // Every chooser opens over the window moved 12 pixels down.
        const QRect place = geometry().translated(0, 12);
        const TRectangleCellule rectangle{place.x(), place.y(), place.width(), place.height()};
        // When ChoisirValeur is set it replaces the three choosers and must supply the value
        // itself. In either case a refusal leaves before anything is changed, and false tells the
        // caller that nothing was saved.
        if (ChoisirValeur) {
            if (!ChoisirValeur(colonne, choix))
                return false;
        } else if (colonne == C::Matiere) {
            std::vector<TMatiereChoisie> choisies;
            PlacerAuProchainAffichage() = true;
            if (ChoisirMatieres(&choisies, false, 0, place) != 1 || choisies.empty())
                return false;
            choix = choisies.front().Matiere;
        } else if (colonne == C::Pond) {
            const auto& choisir = CrochetsDesCommandesCours().ChoisirPonderation;
            if (!choisir || !choisir(choix, rectangle))
                return false;
        } else if (!ChoisirAlternanceCours(choix, rectangle)) {
            return false;
        }
        pourChaqueGroupe([&](TPrecisionsCoursComplexe& p, TGroupeDePrecision& g) {
            if (g.RelationProfesseur == 0)
                return;
            // Choosing subject 1, the one not designated, gives the course's own subject back to
            // the teacher. The subject is kept in the precisions until EnregistrerEtActualiser
            // writes it, whereas alternation and weighting are written on the teacher link at
            // once, with the teacher marked for updating.
            if (colonne == C::Matiere)
                p.FixerMatiere(g.RelationProfesseur, choix == 1 ? MatiereCours(p.CoursComplexe) : choix);
            else {
                if (colonne == C::Alt)
                    ModifierAlternanceRelation(g.RelationProfesseur, choix);
                else
                    ModifierPonderationRelation(g.RelationProfesseur, choix);
                MarquerRessourceAMettreAJour(GenreRessource::Professeur, RessourceDeRelation(g.RelationProfesseur));
            }
        });
        break;
    }
    case C::NomGroupe: {
        std::string initial;
        bool heterogene = false;
        pourChaqueGroupe([&](TPrecisionsCoursComplexe&, TGroupeDePrecision& g) {
            if (initial.empty())
                initial = g.NomDuGroupe;
            else if (initial != g.NomDuGroupe)
                heterogene = true;
        });
        // When the groups carry different names, the entry starts from an explanatory text in
        // place of a name. Confirming it unchanged is refused below, since the entry then equals
        // its starting value, so this text cannot become a group's name.
        if (heterogene)
            initial = TraduireCle("FicCoursComplexeSaisieNomGroupeHeterogene");
        std::string saisi = initial;
        if (SaisirNomGroupe) {
            if (!SaisirNomGroupe(initial, saisi))
                return false;
        } else {
            TVokStringList* l = ListePrecisions->Liste();
            TypeToucheDeValidation finale{};
            const int32_t position = l->PositionVisible(l->IndiceColonne(Colonnes[C::NomGroupe].Nom)) - 1;
            if (!SaisirTexteDansListe(l, TypeDonnee::Texte, position, l->FixedRows() + ligne, 16, true, false, nullptr,
                                      finale, saisi))
                return false;
        }
        // Trims the spaces at both ends. For an entry made of spaces, the first search returns
        // npos and everything is erased; the second gives npos + 1, that is 0, which is valid on
        // an empty string. The empty name is then refused.
        saisi.erase(0, saisi.find_first_not_of(' '));
        saisi.erase(saisi.find_last_not_of(' ') + 1);
        if (saisi.empty() || saisi == initial)
            return false;
        // A name that a teacher link of the courses already carries is refused.
        for (const auto& p : FPrecisions)
            for (const auto& g : p->Groupes)
                if (g->RelationProfesseur != 0) {
                    std::string nom;
                    NomGroupeRelation(g->RelationProfesseur, nom);
                    if (nom == saisi)
                        return false;
                }
        for (size_t i = 0; i < FPrecisions.size(); ++i)
            if (groupes[i] >= 0)
                FPrecisions[i]->NommerGroupe(groupes[i], saisi);
        break;
    }
    case C::Groupe:
    case C::Classe:
    case C::Partie:
    case C::Salle: {
        // The precisions are listed in the order of FPrecisions because groupes gives its indices
        // by that position. When the resource window returns false, the method leaves without
        // saving.
        std::vector<TPrecisionsCoursComplexe*> precisions;
        for (const auto& p : FPrecisions)
            precisions.push_back(p.get());
        if (!OuvrirFichePrecisionRessource(GenreColonne[colonne], precisions, groupes))
            return false;
        break;
    }
    default: return false;
    }
    EnregistrerEtActualiser();
    return true;
}

void TFicheCoursComplexes::ListePrecisionsMouseUp(int32_t x, int32_t y)
{
    const TListCoord c = ListePrecisions->Liste()->CelluleAuPoint(x, y);
    const int32_t ligne = c.Y - ListePrecisions->Liste()->FixedRows();
    // A negative row is the heading, where the pencil alone reacts.
    if (ligne < 0) {
        // The pencil of the subject title gives each teacher its preferred subject.
        if (FRectangleCrayon.contains(x, y))
            AppliquerMatieresPreferees();
        return;
    }
    const auto nom = ListePrecisions->NomColonneAuPoint(x);
    for (int32_t colonne = 0; colonne < C::Nombre; ++colonne)
        if (nom == Colonnes[colonne].Nom)
            ModifierCellulePrecision(colonne, ligne);
}

void TFicheCoursComplexes::ListePrecisionsMouseMove(int32_t x, int32_t y)
{
    TVokStringList* l = ListePrecisions->Liste();
    const TListCoord c = l->CelluleAuPoint(x, y);
    if (c.Y >= 0 && c.Y < l->FixedRows() && FRectangleCrayon.contains(x, y)) {
        // Kept as the list's hint too, or the delayed hint event would take it down again.
        const QString conseil = TexteTraduit("FicPreciHintAffecterMatPref");
        l->setToolTip(conseil);
        QToolTip::showText(l->viewport()->mapToGlobal(QPoint(x, y)), conseil, l);
    }
}

void TFicheCoursComplexes::ListeSeancesSurSelection()
{
    if (ListeSeances->NombreLignesSelectionnees() == 0)
        return;
    // The list numbers its rows from 1 and the vector from 0. A selected row that the vector does
    // not hold is ignored.
    const uint32_t ligne = ListeSeances->LigneSelectionnee(1);
    if (ligne >= 1 && ligne <= FLignesSeances.size())
        NotifierSelectionSeance(ListeSeances, FLignesSeances[ligne - 1].Seance);
}

void TFicheCoursComplexes::AppliquerMatieresPreferees()
{
    if (!Confirmer(TraduireCle("FicPreciConfirmerPrecisionMatierePref"), std::string()))
        return;
    bool change = false;
    for (const auto& p : FPrecisions)
        for (const auto& g : p->Groupes) {
            if (g->RelationProfesseur == 0)
                continue;
            const uint32_t preferee = MatierePrefProfesseur(RessourceDeRelation(g->RelationProfesseur));
            const auto m = p->Matieres.find(g->RelationProfesseur);
            // Preferred subjects 0 (none) and 1 (not designated) are not applied. The comparison
            // with the subject already held avoids a useless save: if no teacher changes, neither
            // the base nor the window is touched.
            if (preferee > 1 && (m == p->Matieres.end() || m->second != preferee)) {
                p->FixerMatiere(g->RelationProfesseur, preferee);
                change = true;
            }
        }
    if (change)
        EnregistrerEtActualiser();
}

void TFicheCoursComplexes::NotifierModification(QObject* emetteur, bool reconstruire)
{
    // The emitter is left out, otherwise the window and the view would answer each other without
    // end.
    if (FVue != nullptr && emetteur != FVue)
        FVue->NotifierModification(this, reconstruire);
    RemplirListeSeances();
    // Stored mode 5 is the customised one, which ModeFenetreDeModeStocke turns into 0. It must be
    // written before ActualiserFiche, which reads the modes to choose between the boxes and the
    // label. When the window is the emitter, its callers have already refreshed it.
    if (emetteur != this) {
        // The view changed the sessions by hand: the fathers are customised.
        for (uint32_t c : CoursDuContexte(FContexte))
            if (EstPere(c) && ModeRepartitionReelCours(c) != 5)
                FixerModeRepartitionReelCours(c, 5);
        ActualiserFiche();
    }
}

void TFicheCoursComplexes::NotifierSelectionSeance(QObject* emetteur, uint32_t seance)
{
    if (FVue != nullptr && emetteur != FVue)
        FVue->NotifierSelectionSeance(this, seance);
    // A selection that comes from the list is already visible there; emptying and setting it again
    // would only trigger its selection event once more.
    if (emetteur == ListeSeances)
        return;
    ListeSeances->ViderSelection();
    // The "=" is part of the search so that whole numbers are compared: session 5 gives "=5",
    // which does not match a key ending in "=45". Session 0 matches nothing and just clears the
    // selection.
    const std::string fin = "=" + std::to_string(seance);
    for (size_t i = 0; seance != 0 && i < FLignesSeances.size(); ++i)
        if (FLignesSeances[i].Cle.ends_with(fin)) {
            ListeSeances->SelectionnerLigne(uint32_t(i + 1));
            ListeSeances->MontrerSelection();
            break;
        }
    ListeSeances->update();
    ListeSeances->Liste()->viewport()->update();
}

void TFicheCoursComplexes::CheckBoxRepartitionClick(TQxSkinCheckBox* emetteur)
{
    const std::vector<uint32_t> cours = CoursDuContexte(FContexte);
    // A placed course with substitutions or cancellations loses them: asked once.
    const auto& amenage = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
    // The first course with substitutions or cancellations raises the question, and a yes holds
    // for the whole selection, hence the break. Only courses in states 1 to 3 are looked at, and
    // without the hook nothing is asked.
    for (uint32_t c : cours) {
        const uint8_t etat = EtatCoursDe(c);
        if (etat < 1 || etat > 3 || !amenage || !amenage(c, TypeDomaineHebdomadaire::Toutes()))
            continue;
        const std::string periode = SemainesCourantes() == TypeDomaineHebdomadaire::Toutes()
                                        ? std::string()
                                        : " " + TraduireCle("FicCalcuPeriodeActive");
        const std::string titre = TraduireCleFormat("WinConstSuppressionCertainsAmenagements", {periode});
        if (!Confirmer(TraduireCle("FicCoursComplexeConfirmSuppressionAmenagements"), titre)) {
            // The click has already changed the box on screen. Reading the modes again puts the
            // boxes back as the base has them.
            ActualiserFiche();
            return;
        }
        break;
    }
    uint8_t mode = 0;
    // Makes the boxes exclusive: those that were not clicked are unchecked. If the clicked box has
    // itself just been unchecked, no mode is retained and the 0 cancels the distribution, as the
    // cancel button does.
    for (uint8_t m = 1; m <= 4; ++m) {
        TQxSkinCheckBox* b = CaseMode(m);
        if (b != emetteur)
            b->FixerEtatSansNotification(TCheckBoxState::cbUnchecked);
        else if (b->State() == TCheckBoxState::cbChecked)
            mode = m;
    }
    AppliquerModeRepartition(mode);
    NotifierModification(this, true);
}

void TFicheCoursComplexes::AppliquerModeRepartition(uint8_t mode)
{
    const std::vector<uint32_t> cours = CoursDuContexte(FContexte);
    int32_t echecs = 0;
    uint8_t dernierCode = 0;
    std::string erreur;
    const bool plusieurs = cours.size() > 1;
    for (size_t i = 0; i < cours.size() && i < FPrecisions.size(); ++i) {
        const uint32_t c = cours[i];
        // The grids are told of the course before the change and again after it, as its sessions
        // can disappear or appear in between.
        MettreAJourGrilles(c);
        if (mode != 0) {
            try {
                TRepartiteurCoursComplexe repartiteur;
                // The distribution fills the precisions for the mode, and the sessions are
                // generated from them, so the order is fixed. Codes from 2 up are failures and
                // stop before the generation; the last one is kept to word the message for a
                // single course.
                const uint8_t code = repartiteur.Repartir(*FPrecisions[i], mode, TRepartiteurCoursComplexe::OptionMatiereDuCours);
                if (code >= 2) {
                    dernierCode = code;
                    ++echecs;
                } else {
                    TGenerateurSeancesCoursComplexe generateur;
                    if (!generateur.Preparer(*FPrecisions[i], mode) || !generateur.Generer())
                        ++echecs;
                }
            } catch (const ENommageRessource&) {
                ++echecs;
                erreur = TraduireCle("FicCoursComplexeErreurNommage");
            } catch (const ERepartitionCoursComplexe& e) {
                ++echecs;
                erreur = e.what();
            }
            // With several courses, a failure that has a text is shown at once and the text
            // cleared, so that it is not shown again for the next course. With a single course it
            // is kept and shown after the loop.
            if (plusieurs && !erreur.empty()) {
                Informer(erreur, TraduireCle("FicCoursComplexeCreationSeanceImpossible"));
                erreur.clear();
            }
        } else {
            try {
                // Only a father has sessions to undo. For a simple course, the cancel comes down
                // to setting the four mode and printing fields back to 0.
                if (EstPere(c))
                    TGenerateurSeancesCoursComplexe::Depersonnaliser(c);
            } catch (const std::exception&) {
                ++echecs;
            }
            FixerModeRepartitionCours(c, 0);
            FixerModeRepartitionReelCours(c, 0);
            FixerImpressionCours(c, 0);
            FixerTypeImpressionSeancesCours(c, 0);
        }
        MettreAJourGrilles(c);
    }
    if (echecs > 0) {
        // The two summaries count differently. For 2 failures among 5 courses, applying a mode
        // reports the successes, 3 out of 5, while cancelling reports the failures, 2 out of 5.
        const int32_t n = int32_t(cours.size());
        if (mode != 0) {
            if (!plusieurs) {
                if (!erreur.empty())
                    Informer(erreur, TraduireCle("FicCoursComplexeCreationSeanceImpossible"));
                else if (dernierCode == 2 || dernierCode == 4)
                    Informer(TraduireCle(dernierCode == 2 ? "FicCoursComplexeEchec1CoursPrecisionsIncoherentes"
                                                          : "FicCoursComplexeEchec1CoursModeRepartitionImpossible"),
                             TraduireCle("FicCoursComplexeEchecRepartition1CoursMTitre"));
            } else {
                Informer(TraduireCleFormat("FicCoursComplexeEchecRepartitionNsurM", {n - echecs, n}),
                         TraduireCle("FicCoursComplexeEchecRepartitionNsurMTitre"));
            }
        } else if (!plusieurs) {
            Informer(TraduireCle("FicCoursComplexeUnCoursModifModeImpossible"),
                     TraduireCle("FicCoursComplexeUnCoursModifModeImpossibleTitre"));
        } else if (echecs == n) {
            Informer(TraduireCle("FicCoursComplexeNCoursModifModeImpossible"),
                     TraduireCle("FicCoursComplexeUnCoursModifModeImpossibleTitre"));
        } else {
            Informer(TraduireCleFormat("FicCoursComplexeNsurMCoursModifModeImpossible", {echecs, n}),
                     TraduireCle("FicCoursComplexeNsurMCoursModifModeImpossibleTitre"));
        }
    }
    ActualiserFiche();
}

void TFicheCoursComplexes::ButtonInitPrecDefautClick()
{
    for (const auto& p : FPrecisions) {
        // The default distribution comes before the loop so that the reset reaches the teachers of
        // the groups it leaves. Each then gets the course's own subject, a weighting of 0 and the
        // default alternation, and the precisions are saved before the refresh reads them back.
        p->RepartitionParDefaut();
        for (const auto& g : p->Groupes)
            if (g->RelationProfesseur != 0) {
                p->FixerMatiere(g->RelationProfesseur, MatiereCours(p->CoursComplexe));
                ModifierPonderationRelation(g->RelationProfesseur, 0);
                ModifierAlternanceRelation(g->RelationProfesseur, IdentAlternanceParDefaut());
            }
        p->Enregistrer(true);
    }
    ActualiserFiche();
}

void TFicheCoursComplexes::ButtonFermerClick()
{
    const std::vector<uint32_t> cours = CoursDuContexte(FContexte);
    TPreferencesUtilisateur& prefs = PreferencesUtilisateur();
    // The reminder to choose a mode concerns a single course that has precisions entered but no
    // sessions, and it is skipped once the user has asked not to see it again.
    if (!prefs.NePlusDemanderModeRepartition && cours.size() == 1 && SansSeances(cours.front()) &&
        TUtilPrecisions::APrecisionsSaisies(cours.front(), TypeDomaineHebdomadaire::Toutes())) {
        bool coche = false;
        // Non closes the window and any other answer goes back to it. As Non is also the starting
        // value, the window closes normally when no confirmation hook is set. The "do not show
        // again" box is stored whatever the answer.
        int32_t reponse = ResultatMessage::Non;
        if (const auto& confirmer = CrochetsDesCommandesCours().ConfirmerAvecCase)
            reponse = confirmer(TraduireCle("FicCoursComplexeVousdevezChoisirUnModeRepartition") + "\n" +
                                    TraduireCle("FicCoursComplexeAffecterModeRepartition"),
                                TraduireCle("FicCoursComplexeNePlusAfficherCeMessage"), coche);
        prefs.NePlusDemanderModeRepartition = coche;
        if (reponse != ResultatMessage::Non)
            return;
    }
    done(0);
}

std::string TexteItemClasse(char code, const std::string& nom)
{
    // Gives the form the user reads, unlike TexteItems. A shared class 6A is put between angle
    // brackets, a split class is preceded by its translated code, also in brackets, and a whole
    // class is the bare name. The cell and its hint both use it.
    if (code == 'p')
        return "<" + nom + ">";
    if (code == 'f' || code == 'd')
        return "<" + TraduireCle(code == 'f' ? "FicCoursComplexeCodageFilleGarcon" : "FicCoursComplexeCodageDedoublement") +
               "> <" + nom + ">";
    return nom;
}

// ---- The commands ----

void OuvrirFicheCoursComplexes(ContexteCours& contexte)
{
    // The window writes to the base at each edit, so it is not opened in consultation mode.
    if (ModeConsultation())
        return;
    TFicheCoursComplexes fiche;
    fiche.AffecterContexte(&contexte);
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        fiche.move(zone.center() - QPoint(fiche.width() / 2, fiche.height() / 2));
    }
    fiche.AfficherModal();
    // The unused-resource mark of each course still there follows what the window changed.
    if (TCours* h = TableCoursCourante()) {
        // CalculerBitRessourceInutilisee works on the record just read, so the loop moves the
        // table's position; the guard restores it on leaving. A course that can no longer be read
        // is skipped.
        XiPositionGuard garde(h);
        for (uint32_t c : CoursDuContexte(&contexte))
            if (XiLireArticle(h, c))
                CalculerBitRessourceInutilisee(false);
    }
}

std::vector<uint32_t> CoursComplexesConcernes(bool selection)
{
    std::vector<uint32_t> cours;
    if (selection) {
        const TListeCardinaux& l = ContexteCoursCourant().Cours;
        for (uint32_t i = 0; i < l.Nombre; ++i) {
            uint32_t c = l.Elements[i];
            // A selected session stands for its father, as the commands work on whole complex
            // courses. If the son cannot be read or has no father number, its own number is kept.
            if (TCours k{}; ParenteCoursDe(c) == ParenteCours::Fils && LireCours(c, k) && k.CoursPere != 0)
                c = k.CoursPere;
            cours.push_back(c);
        }
    } else {
        for (uint32_t c : ListeCoursExtraitsComplexes())
            cours.push_back(c);
    }
    // Several sons lead to the same father: selecting two sessions of course 10 together with
    // course 20 gives 10, 10, 20, reduced to 10 and 20. The sort is needed because std::unique
    // removes only neighbouring duplicates.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    return cours;
}

void DepersonnaliserCoursComplexes(bool selection)
{
    std::vector<uint32_t> cours = CoursComplexesConcernes(selection);
    // Courses blocked over the period are taken out before anything is written, and the command
    // ends without effect when none is left.
    std::erase_if(cours, [](uint32_t c) { return CoursBloqueSurPeriode(c); });
    if (cours.empty())
        return;
    // A simple course loses its mode here; the fathers go through the de-personalisation, which keeps and
    // reports those that would overlap.
    for (uint32_t c : cours)
        if (!EstPere(c)) {
            FixerModeRepartitionCours(c, 0);
            FixerModeRepartitionReelCours(c, 0);
            FixerImpressionCours(c, 0);
            FixerTypeImpressionSeancesCours(c, 0);
        }
    DepersonnaliserCours(selection, cours, nullptr, nullptr);
}

void PreciserCoursComplexesSelection()
{
    std::vector<uint32_t> cours = CoursComplexesConcernes(true);
    std::erase_if(cours, [](uint32_t c) { return CoursBloqueSurPeriode(c); });
    if (cours.empty())
        return;
    // The window works on a context of its own, filled with the fathers over the whole year, so
    // the user's current selection is not altered. It is freed only after
    // OuvrirFicheCoursComplexes returns, since the modal window points to it until then.
    ContexteCours* contexte = CreerContexteCours();
    InitialiserContexteCours(*contexte);
    for (uint32_t c : cours)
        RemplirContexteRessourcesCours(c, false, *contexte, TypeDomaineHebdomadaire::Toutes());
    OuvrirFicheCoursComplexes(*contexte);
    LibererContexteCours(contexte);
}

void InscrireFicheCoursComplexes()
{
    VOK_UNITE_INSCRITE();
    CrochetsListeCours& liste = CrochetsDeLaListeCours();
    // Evaluated each time the course list asks, because both the mode and the selection can
    // change. Blocked courses are not filtered out here, so the command may be offered and then
    // find nothing to open.
    liste.PreciserPermis = [] { return !ModeConsultation() && !CoursComplexesConcernes(true).empty(); };
    liste.Preciser = PreciserCoursComplexesSelection;
}
