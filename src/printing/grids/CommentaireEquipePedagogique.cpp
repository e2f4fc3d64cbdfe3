/*
 * Builds the teaching team printed with a timetable, as rows of teacher, subject and hours, and
 * works out how many columns and rows they take on the page. A comment object's Construire picks
 * the resources to cover and asks the virtual CreerInfos for their team; the grid variant supplies
 * one limited to what its grid shows. The rows then go through the name and subject formatting
 * into Lignes, which Disposer and the text methods read, so Construire must run before them.
 * Separate static helpers collect the teachers of resources and the students of classes and parts.
 */
#include "printing/grids/CommentaireEquipePedagogique.h"

#include "datafile/CadreTables.h"
#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/WinMatiere.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "settings/InfosBase.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>
#include <set>

namespace equipe_pedagogique {

// Masks tested against FiltreCours. Class grids and part grids have separate bits, so a test must
// use the mask that matches the genre being printed.
constexpr uint8_t FiltreClassePourClasse = BitImp(impAvecClassePourClasse),
                  FiltrePartiePourClasse = BitImp(impAvecPartiePourClasse),
                  FiltreClassePourPartie = BitImp(impAvecClassePourPartie);
// FormatNomProf bits.
constexpr uint8_t NomAbrege = 1, AvecCivilite = 2, AvecPrenom = 8, AvecInitiale = 16;

// An empty text counts as blank too, since the search finds nothing other than a space in it.
bool EstBlanc(const std::string& texte)
{
    return texte.find_first_not_of(' ') == std::string::npos;
}

std::string Rogne(const std::string& texte)
{
    // Only spaces are trimmed, at both ends. For "  Maths " the first kept position is 2 and the
    // last is 6, so the length is 6 - 2 + 1 = 5. A text of spaces alone gives an empty string.
    const auto debut = texte.find_first_not_of(' ');
    return debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// Measures with the canvas's own font metrics, so the result is in the units of the device being
// painted. The weight is set on the canvas itself and stays set on return: after a bold measure
// the canvas font is bold.
int32_t LargeurStyle(QPainter& canevas, const std::string& texte, bool gras)
{
    QFont police = canevas.font();
    police.setBold(gras);
    canevas.setFont(police);
    return canevas.fontMetrics().horizontalAdvance(QString::fromStdString(texte));
}

} // namespace equipe_pedagogique

// The end hour is inclusive, hence the + 1 when the tail is cut. With hours 8 to 17, a course of 4
// places from 6 gives 4 + 6 - 8 = 2, and one of 4 places from 16 gives 4 + 17 - 16 - 4 + 1 = 2,
// for places 16 and 17. A course wholly outside can give a negative result: 3 places from 2 give 3
// + 2 - 8 = -3, so callers must clamp.
int32_t PlacesDansPlageEquipe(int32_t debut, int32_t longueur, int32_t heureDebut, int32_t heureFin)
{
    int32_t n = longueur;
    if (debut < heureDebut)
        n = longueur + debut - heureDebut;
    if (heureFin < debut + longueur)
        n = n + heureFin - debut - longueur + 1;
    return n;
}

// ---- TInfosImpressionListeEquipePedagogique

TInfosImpressionListeEquipePedagogique::TInfosImpressionListeEquipePedagogique(uint8_t genre, bool avecMatieres,
                                                                               bool sansSousRessources,
                                                                               uint32_t ressource)
    : TInfosAffichageListeEquipePedagogique(genre, avecMatieres, TypeDomaineHebdomadaire::Toutes(), sansSousRessources,
                                            ressource, false)
{
    // Run from this body and not from the base constructor, where virtual calls would not yet
    // reach the overrides of this class. ModeGrille keeps its default of false here, so those
    // overrides defer to the base.
    Construire();
}

// Copies what it needs from the rendering and the options, so neither has to outlive the
// constructor. QuePartiesDeClasse needs the parts filter on and the class filter off; with both
// on, the base lists the courses as usual.
TInfosImpressionListeEquipePedagogique::TInfosImpressionListeEquipePedagogique(
    uint8_t genre, const TRenduGrille& rendu, const TOptionsImprimableEmploi& options,
    const TypeDomaineHebdomadaire& semaines, bool sansSousRessources, uint32_t ressource)
    : TInfosAffichageListeEquipePedagogique(genre, (options.Infos & BitsInfosEquipe::Matieres) != 0, semaines,
                                            sansSousRessources, ressource, false),
      ModeGrille(true),
      QuePartiesDeClasse(genre == GenreRessource::Classe &&
                         (options.FiltreCours & equipe_pedagogique::FiltrePartiePourClasse) != 0 &&
                         (options.FiltreCours & equipe_pedagogique::FiltreClassePourClasse) == 0),
      Semaines(semaines), PourDomaine(options.GrilleAImprimer == impUneGrillePourDomaine),
      QueCoursDuDomaine((options.FiltreCours & BitImp(impQueCoursDuDomaine)) != 0), HeureDebut(rendu.HeureDebut),
      HeureFin(rendu.HeureFin), JourDebut(rendu.JourDebut), JourFin(rendu.JourFin)
{
    // The filters and the duration read the members set above, so the build must come after all of
    // them are initialised.
    Construire();
}

// True leaves the course out of the team. The base's own test comes first, and the grid's tests
// can only exclude more courses, never bring one back.
bool TInfosImpressionListeEquipePedagogique::CoursCourantEstPere(uint32_t cours, const TCours& c,
                                                                 const TypeDomaineHebdomadaire& semainesRelation) const
{
    if (TInfosAffichageListeEquipePedagogique::CoursCourantEstPere(cours, c, semainesRelation))
        return true;
    if (!ModeGrille)
        return false;
    // The filters of a timetable cell: what the grid does not show, its team does not count.
    const uint8_t etat = EtatCoursDe(cours);
    // Failed and unplaced courses leave here, before the place is read and split into a day and a
    // slot.
    if (etat == EtatCours::EnEchec || etat == EtatCours::NonPlace)
        return true;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    // With one grid for the domain, weeks matter here only if the filter asks for the domain's
    // courses: the relation must then hold for all weeks or for exactly the grid's.
    if (PourDomaine && QueCoursDuDomaine && semainesRelation != toutes && semainesRelation != Semaines)
        return true;
    // In the other grid modes the relation must cover every week of the grid. For a grid over
    // weeks 1 and 2, a relation limited to week 1 leaves week 2 uncovered and the course is
    // dropped, while one over weeks 1 to 3 is kept.
    if (!PourDomaine && semainesRelation != toutes && !(Semaines - semainesRelation).EstVide())
        return true;
    // The floor of 1 keeps the division and the remainder below from dividing by zero.
    const int64_t n = std::max(InfosBase().NombrePlacesParJour, 1);
    const int64_t place = PlaceCours(cours);
    const int64_t creneau = place % n, jour = place / n;
    // A place is day times places per day plus slot: with 20 places a day, place 47 is day 2, slot
    // 7. If the grid starts at 8, a course of 1 place there ends as the grid begins and is
    // dropped, while one of 2 places overlaps and is kept. HeureFin and JourFin are inclusive.
    if (creneau + int64_t(c.Duree) <= int64_t(HeureDebut) || creneau > int64_t(HeureFin) || jour < int64_t(JourDebut) ||
        jour > int64_t(JourFin))
        return true;
    if ((Semaines & c.DomaineCours).EstVide())
        return true;
    // The holiday test applies only to a grid over a single week; over several weeks a holiday
    // does not remove the course.
    return TMethodesDomaine::NombreDeSemaines(Semaines) == 1 && EstJourFerieDansSemaines(int32_t(jour), Semaines);
}

// In grid mode a course counts only for its places inside the grid's hours, so a course cut by the
// edge of the grid adds less than its full length.
uint32_t TInfosImpressionListeEquipePedagogique::DureeCours(uint32_t cours, const TCours& c) const
{
    if (!ModeGrille)
        return TInfosAffichageListeEquipePedagogique::DureeCours(cours, c);
    const uint32_t n = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    const int32_t places = PlacesDansPlageEquipe(int32_t(PlaceCours(cours) % n), int32_t(c.Duree), int32_t(HeureDebut),
                                                 int32_t(HeureFin));
    // Clamped before the cast, as a negative count would become a huge unsigned duration.
    return uint32_t(std::max(places, 0));
}

// For a class grid showing its parts alone, the base listing is bypassed and the courses are
// gathered part by part, which keeps the class's own courses out.
void TInfosImpressionListeEquipePedagogique::ListerCours(TCoursEquipe& cours) const
{
    if (!QuePartiesDeClasse) {
        TInfosAffichageListeEquipePedagogique::ListerCours(cours);
        return;
    }
    for (uint32_t partie : PartiesDeLaClasse(FRessource))
        AjouterCoursDe(GenreRessource::Partie, partie, cours);
}

// ---- TCommentaireEquipePedagogique

TCommentaireEquipePedagogique::TCommentaireEquipePedagogique(uint32_t ressource, const TOptionsImprimableEmploi& options,
                                                             uint8_t genre)
    : Infos(options.Infos), FormatNomProf(options.FormatNomProf), Options(&options), Ressource(ressource), Genre(genre)
{
}

std::unique_ptr<TInfosImpressionListeEquipePedagogique>
TCommentaireEquipePedagogique::CreerInfos(uint8_t genre, uint32_t ressource, bool sansSousRessources)
{
    return std::make_unique<TInfosImpressionListeEquipePedagogique>(
        genre, (Infos & BitsInfosEquipe::Matieres) != 0, sansSousRessources, ressource);
}

// Call it once per object: rows are appended to Lignes and nothing clears the earlier ones. It is
// kept out of the constructor because CreerInfos is virtual, and a call from the base constructor
// would miss the grid's version.
void TCommentaireEquipePedagogique::Construire()
{
    using namespace equipe_pedagogique;
    const bool b9 = (Infos & BitsInfosEquipe::CoursDeLaGrille) != 0;
    const uint8_t f = Options->FiltreCours;
    // A class grid that shows neither the class's courses nor its parts' has no team, so only the
    // unprinted entry 0 remains.
    if (b9 && Genre == GenreRessource::Classe && (f & (FiltreClassePourClasse | FiltrePartiePourClasse)) == 0)
        return;
    // For a class, the flag is set only when the team follows the grid and the grid hides the
    // parts. For a part it is set by default, and cleared only when the team follows a grid that
    // also shows the class's courses. Other genres keep false.
    bool sansSousRessources = false;
    if (Genre == GenreRessource::Classe)
        sansSousRessources = b9 && (f & FiltrePartiePourClasse) == 0;
    else if (Genre == GenreRessource::Partie)
        sansSousRessources = !(b9 && (f & FiltreClassePourPartie) != 0);
    // A student has no team of their own: it is put together from their classes, then their parts.
    // Each is built with sub-resources excluded, because the parts have their own turn. Rows are
    // not merged between resources, so a teacher of both the class and a part gets a row for each.
    if (Genre == EleveImp) {
        for (uint8_t genre : {GenreRessource::Classe, GenreRessource::Partie}) {
            std::vector<uint32_t> ressources;
            ParcourirRessourcesDeEleve(
                Ressource, genre,
                [&ressources](const TVisiteRessource& v) {
                    ressources.push_back(v.Ressource);
                    return false;
                },
                nullptr);
            for (uint32_t r : ressources)
                AjouterEquipe(r, genre, true);
        }
        return;
    }
    // Genre is a print genre, while the team rows expect a genre of the base, hence the
    // conversion.
    AjouterEquipe(Ressource, TConvertisseurGenre::GenreRessourceDeGenreGrille(Genre), sansSousRessources);
}

void TCommentaireEquipePedagogique::AjouterEquipe(uint32_t ressource, uint8_t genre, bool sansSousRessources)
{
    const std::unique_ptr<TInfosImpressionListeEquipePedagogique> lignes =
        CreerInfos(genre, ressource, sansSousRessources);
    // CreerInfos can be overridden, and an override that returns null simply adds no rows.
    if (lignes == nullptr)
        return;
    // A row that only marks a main teacher, without hours, is not part of the team printed.
    lignes->RetirerProfsPrincipauxSansHeures();
    for (uint32_t i = 0; i < lignes->NombreLignes(); ++i) {
        const auto& l = lignes->LigneA(i);
        TLigne ligne;
        ligne.Professeur = TexteProfesseurCommentaire(l.Professeur);
        // The subject stays empty when it was not asked for, is zero or is the nameless one;
        // TexteMatiere then gives no text and no stray colon.
        if ((Infos & BitsInfosEquipe::Matieres) != 0 && l.Matiere != 0 && l.Matiere != MatiereSansNom())
            ligne.Matiere = equipe_pedagogique::Rogne(LibelleMatiere(l.Matiere));
        ligne.Heures = l.Duree;
        // A teacher with neither a usable code nor a name gives an empty text, and the whole row
        // is dropped, hours included.
        if (!ligne.Professeur.empty())
            Lignes.push_back(std::move(ligne));
    }
}

// ---- TCommentaireEquipePedagogiqueGrille

TCommentaireEquipePedagogiqueGrille::TCommentaireEquipePedagogiqueGrille(uint32_t ressource, const TRenduGrille& plage,
                                                                         const TOptionsImprimableEmploi& options,
                                                                         const TypeDomaineHebdomadaire& semaines,
                                                                         uint8_t genre)
    : TCommentaireEquipePedagogique(ressource, options, genre), Semaines(semaines), Plage(&plage)
{
}

std::unique_ptr<TInfosImpressionListeEquipePedagogique>
TCommentaireEquipePedagogiqueGrille::CreerInfos(uint8_t genre, uint32_t ressource, bool sansSousRessources)
{
    // Plage and Options are dereferenced here, during Construire, so both objects must still be
    // alive at that point.
    return std::make_unique<TInfosImpressionListeEquipePedagogique>(genre, *Plage, *Options, Semaines,
                                                                    sansSousRessources, ressource);
}

std::string TCommentaireEquipePedagogique::TexteProfesseurCommentaire(uint32_t professeur) const
{
    using namespace equipe_pedagogique;
    std::string t;
    if ((FormatNomProf & NomAbrege) != 0)
        t = CodeProfesseur(professeur) + " ";
    // With an empty code the text is just the added space, which counts as blank, so the full name
    // is used instead.
    if (!EstBlanc(t))
        return t;
    // The initial matters only together with the first name. Bits 2 + 8 + 16 choose form 6, while
    // 2 + 16 without the first name choose form 7.
    const bool civilite = (FormatNomProf & AvecCivilite) != 0, prenom = (FormatNomProf & AvecPrenom) != 0,
               initiale = (FormatNomProf & AvecInitiale) != 0;
    // The forms of the full name: 7 "C N", 6 "C N P.", 5 "C N P", 0 "N", 3 "N P.", 2 "N P".
    const int32_t forme = civilite ? (!prenom ? 7 : initiale ? 6 : 5) : (!prenom ? 0 : initiale ? 3 : 2);
    const std::string nom = NomCompletProfesseur(professeur, forme);
    return nom.empty() ? std::string() : nom + " ";
}

std::string TCommentaireEquipePedagogique::TexteMatiere(int32_t i) const
{
    const std::string& m = Lignes[static_cast<size_t>(i)].Matiere;
    return equipe_pedagogique::EstBlanc(m) ? std::string() : m + ": ";
}

// Valid indexes run from 1 to NombreLignes() inclusive, as entry 0 is a placeholder. The stored
// name already ends with a space; the wider gap is added here only when no hours follow, since
// TexteHeures brings its own.
std::string TCommentaireEquipePedagogique::TexteProfesseur(int32_t i) const
{
    return Lignes[static_cast<size_t>(i)].Professeur + ((Infos & BitsInfosEquipe::Heures) != 0 ? " " : "   ");
}

std::string TCommentaireEquipePedagogique::TexteHeures(int32_t i) const
{
    const double heures = Lignes[static_cast<size_t>(i)].Heures;
    return TOutilDuree::FormateurHeuresEtMinutes().DureeEnChaine(AffecterDuree(heures)) + "   ";
}

// Must measure the same pieces in the same weights as the printed row: teacher and hours in normal
// type, subject in bold. The trailing spaces count in the width and keep neighbouring columns
// apart. With no rows the result is 0.
int32_t TCommentaireEquipePedagogique::LargeurLigneMax(QPainter& canevas) const
{
    int32_t largeur = 0;
    for (int32_t i = 1; i <= NombreLignes(); ++i) {
        std::string texte = TexteProfesseur(i);
        if ((Infos & BitsInfosEquipe::Heures) != 0)
            texte += TexteHeures(i);
        int32_t w = equipe_pedagogique::LargeurStyle(canevas, texte, false);
        if ((Infos & BitsInfosEquipe::Matieres) != 0)
            w += equipe_pedagogique::LargeurStyle(canevas, TexteMatiere(i), true);
        largeur = std::max(largeur, w);
    }
    return largeur;
}

// With a width of 1000 and a widest row of 300, there are 3 columns, and 7 rows need (7 + 3 - 1) /
// 3 = 3 lines. Both counts stay 0 when there is nothing to print or when the widest row exceeds
// the width, so callers must allow for zero columns.
void TCommentaireEquipePedagogique::Disposer(QPainter& canevas, int32_t largeur)
{
    NombreColonnes = 0;
    NombreRangees = 0;
    const int32_t w = LargeurLigneMax(canevas);
    if (w > 0)
        NombreColonnes = largeur / w;
    if (NombreColonnes > 0)
        NombreRangees = (NombreLignes() + NombreColonnes - 1) / NombreColonnes;
}

// ---- TMembresClassesEtParties

std::unique_ptr<TTableauIndices> TMembresClassesEtParties::ProfesseursDeRessource(uint32_t ressource, uint8_t genre,
                                                                                 const TypeDomaineHebdomadaire& semaines)
{
    auto professeurs = std::make_unique<TTableauIndices>(16);
    // Uses the display's team class directly, without subjects or sub-resources, so no grid filter
    // applies.
    const TInfosAffichageListeEquipePedagogique equipe(genre, false, semaines, true, ressource);
    // The set only detects repeats; the list itself keeps the order of the team rows.
    std::set<uint32_t> vus;
    for (uint32_t i = 0; i < equipe.NombreLignes(); ++i)
        if (const uint32_t p = equipe.LigneA(i).Professeur; vus.insert(p).second)
            professeurs->Ajouter(p);
    return professeurs;
}

std::unique_ptr<TTableauIndices> TMembresClassesEtParties::ProfesseursDesRessources(const TTableRessources& ressources,
                                                                                   const TypeDomaineHebdomadaire& semaines)
{
    auto professeurs = std::make_unique<TTableauIndices>(16);
    for (uint32_t i = 0; i < ressources.Nombre(); ++i) {
        const std::unique_ptr<TTableauIndices> partiels =
            ProfesseursDeRessource(ressources.Ressource(i), ressources.Genre(i), semaines);
        // TTableauIndices is read from 1 to NombreElements, unlike the resource tables, which are
        // read from 0. Insertion is sorted, so the order of the resources does not show in the
        // result.
        for (int32_t k = 1; k <= partiels->NombreElements; ++k)
            professeurs->AjouterTrie(partiels->Element(k));
    }
    return professeurs;
}

std::unique_ptr<TTableRelationRessourcesRessourcesImp>
TMembresClassesEtParties::TableProfesseursParRessource(const TTableRessourcesImp& ressources,
                                                       const TypeDomaineHebdomadaire& semaines)
{
    // The relation owns the attached tables and accepts repeats, so a resource listed twice gets
    // two entries, each with its own table.
    auto relation = std::make_unique<TTableRelationRessourcesRessourcesImp>(true, true);
    for (uint32_t i = 0; i < ressources.Nombre(); ++i) {
        auto table = std::make_unique<TTableRessourcesImpAttachee>(16);
        // The lookup needs the base genre, but the relation below is keyed by the original print
        // genre, so that callers can find the entry with the pair they passed.
        const std::unique_ptr<TTableauIndices> professeurs = ProfesseursDeRessource(
            ressources.Ressource(i), TConvertisseurGenre::GenreRessourceDeGenreGrille(ressources.Genre(i)), semaines);
        for (int32_t k = 1; k <= professeurs->NombreElements; ++k)
            table->Ajouter(professeurs->Element(k), ProfesseurImp);
        // Ownership passes to the relation only if it accepts the entry. On refusal the unique_ptr
        // still holds the table and frees it.
        if (relation->Ajouter(ressources.Ressource(i), ressources.Genre(i), table.get()))
            table.release();
    }
    return relation;
}

std::unique_ptr<TTableauIndices> TMembresClassesEtParties::ElevesDeRessource(uint32_t ressource, uint8_t genre)
{
    auto eleves = std::make_unique<TTableauIndices>(16);
    // Another genre gives an empty list, not a null pointer, so callers can read the count without
    // a check.
    if (genre != GenreRessource::Classe && genre != GenreRessource::Partie)
        return eleves;
    std::set<uint32_t> vus;
    ParcourirElevesDeRessource(genre, ressource, [&] {
        // The walk passes no student to the callback; the student is read as the current record of
        // the student table. One met several times is added at the first meeting only.
        if (const uint32_t e = XiNumeroCourant(cadre::Handle(TableEleve)); vus.insert(e).second)
            eleves->Ajouter(e);
        return false;
    });
    return eleves;
}
