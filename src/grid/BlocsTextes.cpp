/*
 * Gathers what a timetable grid block says about a course, works out how many lines fit in the
 * block, and draws them. RassemblerRubriques fills a TRubriquesCours with sorted items and returns
 * how many of them count for the display; DisposerLignes turns an item count and a rectangle into
 * a line layout; EcrireLignesCours then draws into that layout. Drawing takes items out of the
 * TRubriquesCours, so a filled one serves for a single drawing. The display-choice table sets
 * which rubrics are counted and, outside the councils workgroup, the order in which they are
 * written.
 */
#include "grid/BlocsTextes.h"

#include "controls/gfx/DessinCellule.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "forecast/tables/WinPonderation.h"
#include "grid/Blocs.h"
#include "grid/OrdresContenuBlocs.h"
#include "grid/WinChoixAffichagePlanning.h"
#include "model/records/Cours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/LibellesCours.h"
#include "model/records/RessourcesParGenre.h"
#include "model/courses/TableCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "printing/MesureTexteQt.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <tuple>

namespace {

// The genre of a resource rubric's items, 0xFF for the other rubrics.
uint8_t GenreRessourceElement(const TRubriquesCours::TElement& e)
{
    // A class item keeps its own genre, since the class rubric mixes classes (2), parts (3) and
    // the nameless group item (1).
    switch (e.Rubrique) {
    case RubriqueBloc::Professeur:
        return 0;
    case RubriqueBloc::Groupe:
        return 1;
    case RubriqueBloc::Classe:
        return e.Genre;
    case RubriqueBloc::Salle:
        return 4;
    default:
        return 0xFF;
    }
}

// The rubric that a column's own genre never lists.
bool RubriqueDeLaColonne(uint8_t genre, uint8_t rubrique)
{
    // Repeating the column's own resource in each of its blocks would tell the reader nothing. A
    // group column drops the classes too, and a part column drops the whole class rubric.
    switch (genre) {
    case 0:
        return rubrique == RubriqueBloc::Professeur;
    case 1:
        return rubrique == RubriqueBloc::Classe || rubrique == RubriqueBloc::Groupe;
    case 2:
    case 3:
        return rubrique == RubriqueBloc::Classe;
    case 4:
        return rubrique == RubriqueBloc::Salle;
    default:
        return false;
    }
}

// Parts of a class (3) share the display choices of classes (2); the other genres keep their own.
uint8_t GenreTexte(uint8_t genre)
{
    return genre == 3 ? 2 : genre;
}

} // namespace

// Refuses a second item with the same rubric, genre and record, and returns false; position and
// text play no part in that test. The list stays sorted by rubric, genre, position, then record,
// which lets PrendreElement hand items out in display order.
bool TRubriquesCours::AjouterElement(uint8_t rubrique, uint8_t genre, uint32_t enregistrement, uint32_t position,
                                     std::string texte)
{
    for (const TElement& e : FElements)
        if (e.Rubrique == rubrique && e.Genre == genre && e.Enregistrement == enregistrement)
            return false;
    TElement n{rubrique, genre, enregistrement, position, std::move(texte)};
    const auto cle = [](const TElement& e) { return std::tie(e.Rubrique, e.Genre, e.Position, e.Enregistrement); };
    const auto ou =
        std::upper_bound(FElements.begin(), FElements.end(), n, [&](const TElement& a, const TElement& b) {
            return cle(a) < cle(b);
        });
    // The iterator from upper_bound is used at once, before anything else can change the vector
    // and invalidate it.
    FElements.insert(ou, std::move(n));
    return true;
}

int32_t TRubriquesCours::CompterRubrique(uint8_t rubrique) const
{
    return static_cast<int32_t>(
        std::count_if(FElements.begin(), FElements.end(), [&](const TElement& e) { return e.Rubrique == rubrique; }));
}

void TRubriquesCours::SupprimerRubrique(uint8_t rubrique)
{
    // Only the items go; Parties and Matiere stay as they were.
    std::erase_if(FElements, [&](const TElement& e) { return e.Rubrique == rubrique; });
}

// Moves the first item of the rubric out of the list, so repeated calls walk the rubric in sorted
// order. With none left it returns false and does not touch the output.
bool TRubriquesCours::PrendreElement(uint8_t rubrique, TElement& element)
{
    const auto i =
        std::find_if(FElements.begin(), FElements.end(), [&](const TElement& e) { return e.Rubrique == rubrique; });
    if (i == FElements.end())
        return false;
    element = std::move(*i);
    FElements.erase(i);
    return true;
}

bool BaseAvecPlusieursSites()
{
    // Both conditions count: with the site mode on but a single site declared, the answer is still
    // no.
    return InfosBase().ParametresSites.ModeSites != 0 && NombreDeSites() > 1;
}

// A rubric counts as soon as the table has an entry for it under this genre. The search selects a
// record in the shared table, hence the position guard taken first.
bool RubriqueComptee(uint8_t genreTexte, uint8_t rubrique)
{
    TChoixAffichage* t = TableChoixAffichage();
    XiPositionGuard garde(t);
    return ChercherChoixParRubrique(genreTexte, rubrique);
}

// Adds to the given rubrics without emptying them, so items already present enter the returned
// count. An unreadable course returns 0 and adds nothing.
int32_t RassemblerRubriques(uint32_t cours, const TPointDeVueTextes& vue, TRubriquesCours& rubriques)
{
    // The course read once into a copy; its resources and site by number: the course table stays as it stands.
    TCours copie{};
    if (!LireCours(cours, copie))
        return 0;
    const TCours* c = &copie;
    const bool sites = BaseAvecPlusieursSites();
    // Single filter for the rubrics: no site when the base has just one, no alternance in a view
    // of class absences, and never the column's own rubric.
    const auto retenue = [&](uint8_t rubrique) {
        if (rubrique == RubriqueBloc::Site && !sites)
            return false;
        if (rubrique == RubriqueBloc::Alternance && vue.AbsencesClasse)
            return false;
        return !RubriqueDeLaColonne(vue.Genre, rubrique);
    };

    if (c->Matiere != 0) {
        // Recorded even when the subject gets no line of its own.
        rubriques.Matiere = c->Matiere;
        // The nameless subject writes no line.
        if (retenue(RubriqueBloc::Matiere) && c->Matiere != MatiereSansNom())
            rubriques.AjouterElement(RubriqueBloc::Matiere, 0, c->Matiere, 0, LibelleMatiere(c->Matiere));
    }

    RessourcesParGenreLocales ressources;
    AjouterRessourcesDuCours(cours, vue.Semaines, ressources.r);
    // Indexed by genre: classes and their parts both land in the class rubric.
    static constexpr uint8_t RubriqueDeGenre[NombreGenresRessources] = {
        RubriqueBloc::Professeur, RubriqueBloc::Groupe, RubriqueBloc::Classe, RubriqueBloc::Classe, RubriqueBloc::Salle};
    for (uint8_t g = 0; g < NombreGenresRessources; ++g) {
        const uint8_t rubrique = RubriqueDeGenre[g];
        if (!retenue(rubrique))
            continue;
        const TListeCardinaux& liste = ressources.r.Listes[g];
        // Records that no longer exist are skipped. The text stays empty here because the name
        // depends on the width and font, known only when drawing; TexteElement builds it then.
        for (uint32_t i = 0; i < liste.Nombre; ++i)
            if (RessourceExiste(g, liste.Elements[i]))
                rubriques.AjouterElement(rubrique, rubrique == RubriqueBloc::Classe ? g : 0, liste.Elements[i],
                                         PositionDeRessource(g, liste.Elements[i]), {});
    }

    // A course taught to a named group of a class: one nameless item stands for the group.
    if (TRelationCoursRessource* relations = RelationCoursRessourceCourante();
        relations != nullptr && retenue(RubriqueBloc::Classe) && !vue.Complexe) {
        XiPositionGuard gardeRelations(relations);
        const TListeCardinaux& classes = ressources.r.Listes[2];
        for (uint32_t i = 0; i < classes.Nombre; ++i) {
            if (!ChercherRelationRessourceDuCours(cours, 2, classes.Elements[i]))
                continue;
            const std::string nom = NomGroupeRelationCourante();
            // The first class with a named group wins. Its item has genre 1 and record 0, so it
            // sorts ahead of the classes (genre 2) and its text, already in brackets, is used as
            // it is.
            if (!nom.empty()) {
                rubriques.AjouterElement(RubriqueBloc::Classe, 1, 0, 0, "[" + nom + "]");
                break;
            }
        }
    }

    if (retenue(RubriqueBloc::Site))
        if (const uint32_t site = SiteDeCours(cours, vue.Semaines); site != 0)
            rubriques.AjouterElement(RubriqueBloc::Site, 0, site, 0, NomDuSite(site));
    // A weighting of 1 says nothing, unless one information is written or the option asks for it.
    const bool unitaires = vue.UneSeuleInfo || AfficherPonderationsUnitaires();
    if (retenue(RubriqueBloc::Ponderation) && c->Ponderation != 0 && PonderationExiste(c->Ponderation) &&
        (unitaires || CoefficientPonderation(c->Ponderation) != 1.0))
        rubriques.AjouterElement(RubriqueBloc::Ponderation, 0, c->Ponderation, 0, LibellePonderation(c->Ponderation));
    if (retenue(RubriqueBloc::LibelleCours) && c->LibelleCours != LibelleCoursSansNom() &&
        LibelleCoursExiste(c->LibelleCours))
        rubriques.AjouterElement(RubriqueBloc::LibelleCours, 0, c->LibelleCours, 0, TexteLibelleCours(c->LibelleCours));

    // In a class column the parts of the class the course uses make a line of their own.
    if (vue.Genre == 2 && !vue.UneSeuleInfo) {
        const TListeCardinaux& parties = ressources.r.Listes[3];
        auto* table = static_cast<TPartieDeClasse*>(TableDeGenreRessource(3));
        for (uint32_t i = 0; table != nullptr && i < parties.Nombre; ++i) {
            // Only the parts of the column's own class are kept; a course may also use parts of
            // other classes.
            if (const XiArticleEnPlace<TPartieDeClasse> partie(table, parties.Elements[i]);
                partie && partie->Classe == vue.Ressource) {
                std::string nom;
                NomRessource(3, parties.Elements[i], 0, nom, 0);
                rubriques.Parties.push_back(nom);
            }
        }
    }

    // Items of rubrics without a display entry stay in the list but are left out of the total.
    // With one subject and two teachers, and entries for both rubrics, the result is 3. Parties is
    // not included; DisposerLignes adds its line separately.
    const uint8_t genreTexte = GenreTexte(vue.Genre);
    int32_t nombre = 0;
    for (uint8_t r = 0; r < RubriqueBloc::Nombre; ++r)
        if (rubriques.CompterRubrique(r) > 0 && RubriqueComptee(genreTexte, r))
            nombre += rubriques.CompterRubrique(r);
    return nombre;
}

TDispositionLignes DisposerLignes(const QRect& rect, int32_t retrait, int32_t disponible, int32_t hauteurPolice,
                                  int32_t elements, bool ligneParties, bool uneLigne)
{
    TDispositionLignes d;
    // The font height is expected negative: -11 gives lines of 12 pixels. The floor of 1 keeps the
    // division below valid.
    d.HauteurLigne = std::max(1 - hauteurPolice, 1);
    d.Nombre = std::max(disponible, 0) / d.HauteurLigne;
    if (uneLigne)
        d.Nombre = std::min(d.Nombre, 1);
    // Never more lines than there is text to write, the parts line counting as one.
    d.Nombre = std::min(d.Nombre, elements + (ligneParties ? 1 : 0));
    // When a single line fits, the parts take it.
    d.LigneParties = ligneParties && d.Nombre > 0;
    const int32_t hauteur = d.Nombre * d.HauteurLigne;
    // Spare height is shared above and below: 40 pixels available with lines of 12 hold 3 lines,
    // 36 pixels, so the text starts 2 pixels lower.
    d.Haut = rect.top() + retrait + (hauteur < disponible ? (disponible - hauteur) / 2 : 0);
    d.Gauche = rect.left() + retrait;
    d.Droite = rect.right() - retrait;
    return d;
}

namespace {

std::string TexteElement(const TRubriquesCours::TElement& e, const TMesureTexte& mesure, int32_t largeur)
{
    const uint8_t genre = GenreRessourceElement(e);
    // Items without a resource, and the nameless group with record 0, already carry their final
    // text.
    if (genre == 0xFF || e.Enregistrement == 0)
        return e.Texte;
    std::string texte;
    NomRessourceAffichable(genre, e.Enregistrement, &mesure, texte, "", false, 0, largeur);
    if (genre == 1)
        return "[" + texte + "]";
    // Under the class list's naming of parts the name already carries its class between the marks.
    if (genre == 3)
        return EtatAffRessource().ModeNommageParties != 0 ? texte : "<" + texte + ">";
    return texte;
}

} // namespace

// Returns the texts written, from top to bottom. Items that find no line remain in the rubrics.
std::vector<std::string> EcrireLignesCours(QPainter& peintre, const TDispositionLignes& lignes, uint8_t genreTexte,
                                           bool uneSeuleInfo, TRubriquesCours& rubriques)
{
    std::vector<std::string> ecrits;
    genreTexte = GenreTexte(genreTexte);
    const TMesureTexteQt mesure(peintre.font());
    // QRect's right edge is inclusive, hence the + 1.
    const int32_t largeur = lignes.Droite - lignes.Gauche + 1;
    int32_t ligne = 0;
    const auto rectangle = [&](int32_t n) {
        return QRect(QPoint(lignes.Gauche, lignes.Haut + n * lignes.HauteurLigne),
                     QPoint(lignes.Droite, lignes.Haut + (n + 1) * lignes.HauteurLigne - 1));
    };
    if (lignes.LigneParties && lignes.Nombre > 0) {
        QString texte;
        for (const std::string& p : rubriques.Parties)
            texte += (texte.isEmpty() ? "" : ", ") + QString::fromStdString(p);
        // The smaller underlined font serves the parts line alone; the restore brings back the
        // font with which the other lines are measured and drawn.
        peintre.save();
        QFont police = peintre.font();
        police.setPixelSize(std::max(police.pixelSize() - 2, 1));
        police.setUnderline(true);
        peintre.setFont(police);
        const TMesureTexteQt petite(police);
        const std::string court = petite.AjusterTexte(texte.toStdString(), largeur - 6, "...");
        DessinerTexte(peintre, rectangle(0), QString::fromStdString(court), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        peintre.restore();
        ecrits.push_back(court);
        ligne = 1;
    }
    // The next item of the rubric on the next line.
    const auto ecrire = [&](uint8_t rubrique) {
        TRubriquesCours::TElement e;
        // Callers check that the rubric still has an item, so the result is not tested.
        rubriques.PrendreElement(rubrique, e);
        QRect r = rectangle(ligne++);
        // The item and its line are used up even when the block is too narrow to write anything.
        if (uneSeuleInfo && largeur < 25)
            return;
        const QString texte = QString::fromStdString(TexteElement(e, mesure, largeur - 6));
        uint16_t format = DT_SINGLELINE | DT_VCENTER;
        // Ready-made texts such as the subject are not fitted to the width. One that overflows is
        // left-aligned with a 3-pixel margin, so its beginning stays readable; centring would cut
        // both ends.
        if (r.width() < QFontMetrics(peintre.font()).horizontalAdvance(texte) + 4)
            r.adjust(3, 0, -3, 0);
        else
            format |= DT_CENTER;
        DessinerTexte(peintre, r, texte, format);
        ecrits.push_back(texte.toStdString());
    };
    // The councils workgroup: the subject first, then the grid's rubric order of the genre.
    if (const auto& conseils = CrochetsDesBlocsGrille().GroupeDeTravailConseils; conseils && conseils()) {
        if (ligne < lignes.Nombre && rubriques.CompterRubrique(RubriqueBloc::Matiere) > 0)
            ecrire(RubriqueBloc::Matiere);
        const TOrdreContenuBloc& ordre = OrdreRubriquesGrille(uneSeuleInfo, genreTexte);
        // The search restarts from the first rubric each time, so a rubric is emptied before the
        // next begins. Each pass removes an item, which ensures the loop ends.
        while (ligne < lignes.Nombre) {
            const auto suivante = std::find_if(ordre.begin(), ordre.end(),
                                               [&](uint8_t r) { return rubriques.CompterRubrique(r) > 0; });
            if (suivante == ordre.end())
                break;
            ecrire(*suivante);
        }
        return ecrits;
    }
    TChoixAffichage* choix = TableChoixAffichage();
    XiPositionGuard garde(choix);
    int32_t rang = 1;
    bool existe = ChercherChoixParRang(genreTexte, rang);
    // The rank moves on only when the rubric is hidden or exhausted, so two teachers take two
    // successive lines under one rank. Ranks must follow on from 1: the first one missing ends the
    // writing.
    while (ligne < lignes.Nombre && existe) {
        if (choix->Affiche == 0 || rubriques.CompterRubrique(choix->Rubrique) == 0) {
            existe = ChercherChoixParRang(genreTexte, ++rang);
            continue;
        }
        ecrire(choix->Rubrique);
    }
    return ecrits;
}
