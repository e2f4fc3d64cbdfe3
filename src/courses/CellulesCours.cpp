/*
 * Keeps one table describing the columns of the course list, where a row joins titles and widths
 * with a text function, a sort key, a background rule and a click rule, and answers the list's
 * questions from it. The text functions read the record the course table currently holds, so a
 * course must be made current first: the row model does that through SurCours, while
 * TexteCelluleCours and JourHeureCoursCourant take the record as they find it. Sort keys work on a
 * copy, because computing one can move or reload the live record. The table is built on first use,
 * the lookups by number derive from it, and InscrireCellulesCours hands the columns and the sort
 * callback to the list code.
 */
#include "courses/CellulesCours.h"
#include "model/courses/LectureCours.h"

#include "courses/ListeCours.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "lists/LignesListe.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/calendar/TablesCalendrier.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/LibellesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/FrequencesCours.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "settings/TablesSites.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cellules_cours {
namespace {


bool Dans(int32_t colonne, std::initializer_list<int32_t> colonnes)
{
    return std::find(colonnes.begin(), colonnes.end(), colonne) != colonnes.end();
}
bool Entre(int32_t colonne, int32_t premiere, int32_t derniere) { return colonne >= premiere && colonne <= derniere; }

// The rooms of the current course over the weeks, joined by ", ".
std::string TexteSalles(const TypeDomaineHebdomadaire& semaines)
{
    // Both variables live outside the callback because the visits build on one another: a visit
    // appends to the text left by the one before and passes on the same genres byte.
    std::string texte;
    uint8_t genres = 0;
    ParcourirRessourcesDeGenreDuCoursCourant(
        GenreRessource::Salle,
        [&](const TVisiteRessource&) {
            AjouterNomRessourceCouranteAuTexte(GenreRessource::Salle, false, semaines, texte, genres);
            return 0;
        },
        nullptr, semaines, false, false);
    return texte;
}

// ---- Sort values (on the current course) ----

// The position of a record in an index of a table of the current base; 0 when there is none.
uint32_t RangCours(const cadre::Table& table, uint32_t numero, int32_t index)
{
    // Record number 0 stands for no link, so it is answered here without a search; a table that is
    // not open gives the same 0. Callers that want such courses last must turn 0 into
    // CleTriManquante themselves.
    void* h = cadre::Handle(table);
    return h != nullptr && numero != 0 ? XiPositionDeArticle(h, numero, index) : 0;
}

// Same contract as RangCours, for a table reached by its name in the current base. A missing base,
// an unknown table and a closed one all end in rank 0.
uint32_t RangDansTableNommee(std::string_view table, uint32_t numero, int32_t index)
{
    TNetBase* base = BaseCourante();
    TNetXi* xi = base != nullptr ? base->ChercherTable(table) : nullptr;
    void* h = xi != nullptr ? xi->Handle() : nullptr;
    return h != nullptr && numero != 0 ? XiPositionDeArticle(h, numero, index) : 0;
}

// The resources of the current course, by genre, as record numbers (one list reused by every course).
std::vector<uint32_t>& RelationsTri()
{
    // Reusing one vector spares an allocation for each course of a sort. Its content lasts only
    // until the next fill, so nobody may keep a reference to its elements across keys.
    static std::vector<uint32_t> relations;
    return relations;
}

// The smallest key among the course's resources of a genre (read by RelationsTri); MAX when it has none.
template <class Cle>
int64_t PlusPetiteCleDeGenre(uint32_t cours, uint8_t genre, Cle cle)
{
    // This refills the shared list that the loop below walks. The `cle` callback must therefore
    // not call RelationsDuCours on the same list, or the iteration would run over a changed
    // vector.
    RelationsDuCours(cours, RelationsTri());
    int64_t plusPetite = CleTriManquante;
    bool trouvee = false;
    for (uint32_t relation : RelationsTri()) {
        uint8_t g = 0;
        uint32_t ressource = 0;
        GenreEtRessourceDeRelation(relation, g, ressource);
        if (g != genre || ressource == 0)
            continue;
        const int64_t k = cle(ressource);
        // The flag lets the first key in even when it is not below CleTriManquante, so a very
        // large key is returned as it is and left to the clamp in CleDeTri.
        if (!trouvee || k < plusPetite)
            plusPetite = k;
        trouvee = true;
    }
    return plusPetite;
}

// The key adds a part for the course's calendar and a part for the periods its weeks touch. With
// 10 periods, a calendar of rank 2 gives 10 * 10 * 2 = 200; touching the period of rank 3 adds (10
// - 3) squared, 49, for a key of 249.
int64_t ClePeriodes(const TCours& c, uint32_t)
{
    const int64_t n = NombrePeriodes();
    int64_t cle = n * n * RangCours(TableCalendrier, c.Calendrier, 4);
    const uint32_t defaut = CalendrierSansLibelle();
    void* h = cadre::Handle(TablePeriode);
    // Leaving here needs no cleanup, since the period list is initialised further down. The key
    // then rests on the calendar alone.
    if (h == nullptr || defaut == 0)
        return cle;
    TListeCardinaux periodes;
    InitialiserListeCardinaux(periodes);
    ListerPeriodesCalendrier(defaut, true, periodes);
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    for (uint32_t i = 0; i < periodes.Nombre; ++i) {
        const uint32_t p = periodes.Elements[i];
        // The guard belongs to one turn of the loop, so it is released on the `continue` paths as
        // well as at the end of the body.
        XiPositionGuard garde(h);
        if (!XiLireArticle(h, p))
            continue;
        const TypeDomaineHebdomadaire semaines = static_cast<const TPeriode*>(h)->DomainePeriode;
        // A period covering the whole year would match whatever weeks the course has and tell
        // nothing apart, so it adds nothing. A period sharing no week with the course is skipped
        // too.
        if (semaines == annee || (semaines & c.DomaineCours).EstVide())
            continue;
        // The rank is subtracted so that an early period weighs more than a late one, and squaring
        // widens the gap: with 10 periods, rank 1 adds 81 and rank 9 adds 1.
        const int64_t d = n - RangCours(TablePeriode, p, 3);
        cle += d * d;
    }
    LibererListeCardinaux(periodes);
    return cle;
}

int64_t CleAlternance(const TCours& c, uint32_t)
{
    // Courses on the default alternation are ordered by their number of weeks, shifted by the
    // record count so that they come after the ranks of the other alternations. With 12
    // alternations, a course of 30 weeks gets 42, above any rank from 1 to 12.
    if (c.Alternance != 0 && cadre::IdentDe(TableAlternance, c.Alternance) == IdentAlternanceParDefaut())
        return int64_t{NombreSemainesCoursCourant(TypeDomaineHebdomadaire::Toutes())} + cadre::Nombre(TableAlternance);
    return RangCours(TableAlternance, c.Alternance, 3);
}

int64_t CleRepartition(const TCours& c, uint32_t)
{
    // Indexed by mode, this puts the modes in the order 2, 7, 4, 5, 1, 3, 6, which is the
    // alphabetical order of the letters LettreRepartition gives them: A, A, AQ, P, S, SQ, SQ. Mode
    // 0 and modes above 7 sort as missing. A change to those letters calls for a change here.
    static constexpr int32_t Cles[] = {CleTriManquante, 5, 1, 6, 3, 4, 7, 2};
    return c.ModeRepartition < 8 ? Cles[c.ModeRepartition] : CleTriManquante;
}

// Recent changes first: the key falls by a million a day after the reference date.
int64_t CleDateModification(const TCours& c, uint32_t)
{
    const double dateAnnee = InfosBase().DateDebutAnnee;
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(dateAnnee, annee, mois, jour);
    double reference = 0;
    try {
        // The reference falls about six months or more before the start of the year, so changes
        // made while preparing it still count. A year starting in September takes 1 January of the
        // same year; one starting in February takes 1 July of the year before.
        reference = mois < 7 ? EncodeDate(annee - 1, 7, 1) : EncodeDate(annee, 1, 1);
    } catch (...) {
        // If EncodeDate refuses the computed date, there is nothing to measure from and the course
        // sorts as undated instead of the exception breaking the sort.
        return CleTriManquante;
    }
    // Changes before the reference share the missing key, and so does a zero date. The isfinite
    // test is needed for NaN, which passes the comparison because comparing it is false.
    if (c.DerniereModif < reference || !std::isfinite(c.DerniereModif))
        return CleTriManquante;
    const double ecart = std::round((c.DerniereModif - reference) * 1000000.0);
    // Converting a double beyond the range of int64_t is undefined, so huge gaps are cut off
    // before the cast and get the smallest key the sort can hold.
    if (ecart >= 4.0e18)
        return std::numeric_limits<int32_t>::min();
    // A change 1.5 days after the reference gives CleTriManquante - 1500000, one at 2 days gives
    // CleTriManquante - 2000000 and so sorts before it. Rounding to a millionth of a day keeps
    // changes about a tenth of a second apart distinct.
    return int64_t{CleTriManquante} - static_cast<int64_t>(ecart);
}

int64_t CleNbPlaces(const TCours&, uint32_t cours)
{
    // The live record is used in place of the copy passed in, because the hook below may change
    // the count and the copy would still hold the old one.
    TCours* h = TableCoursCourante();
    const auto& textes = CrochetsDesTextesCours();
    // The hook runs only if it is installed and no calculation is reported as visible; without a
    // CalculVisible hook, none is taken to be. The course is read again afterwards since the hook
    // may leave another record current.
    if (textes.ReevaluerCoursMarque && !(textes.CalculVisible && textes.CalculVisible())) {
        textes.ReevaluerCoursMarque();
        XiLireArticle(h, cours);
    }
    return h->NbPlacesPossibles;
}

int64_t CleClasses(const TCours&, uint32_t cours)
{
    // The two counts build non-overlapping bands of keys: groups first, then each class followed
    // by its parts. With 5 groups and 20 parts, the group of rank 3 gives 3, the class of rank 2
    // gives 2 * 21 + 5 = 47, and its part of rank 7 gives 54.
    const int64_t parties = cadre::Nombre(TablePartieDeClasse), groupes = cadre::Nombre(groupes::TableGroupe);
    int64_t cle =
        PlusPetiteCleDeGenre(cours, 1, [](uint32_t g) { return int64_t{RangCours(groupes::TableGroupe, g, 3)}; });
    // Classes are consulted only when the course has no group, so a course with both is placed by
    // its group. The factor is parts + 1 to leave room for the parts between two classes.
    if (cle == CleTriManquante)
        cle = PlusPetiteCleDeGenre(cours, 2, [&](uint32_t classe) {
            return int64_t{RangCours(TableClasse, classe, 3)} * (parties + 1) + groupes;
        });
    // Last resort, for a course with parts alone. The part's rank stays within the gap left after
    // its class: with 20 parts and 5 groups, the last part of the class of rank 2 reaches 67 and
    // the class of rank 3 starts at 68.
    if (cle == CleTriManquante)
        cle = PlusPetiteCleDeGenre(cours, 3, [&](uint32_t partie) {
            return int64_t{RangCours(TableClasse, ClasseDePartie(partie), 3)} * (parties + 1) + groupes +
                   RangCours(TablePartieDeClasse, partie, 3);
        });
    return cle;
}

// A value of the hooks of the units above (the export side), the course made current again after it.
template <class Valeur>
Valeur ReluApres(uint32_t cours, Valeur valeur)
{
    // The argument was computed before this body was entered, so the hook has already run and
    // perhaps moved the table. Reading the course here puts it back for whatever the caller does
    // next; the value must be passed directly and not as a function to call later.
    XiLireArticle(TableCoursCourante(), cours);
    return valeur;
}

int64_t CleGroupeAGenerer(const TCours&, uint32_t cours)
{
    const auto& groupe = CrochetsDuTriListes().PositionGroupeAGenerer;
    // An absent hook counts as position 0, which the next line turns into the missing key, so the
    // column still sorts when nobody has installed it.
    const uint32_t position = ReluApres(cours, groupe ? groupe() : 0u);
    return position != 0 ? int64_t{position} : CleTriManquante;
}

int64_t CleExportSTS(const TCours& c, uint32_t cours)
{
    // Tested before the hook is fetched, so courses of another status cost no call and sort last.
    if (c.StatutCours != StatutCours::Enseignement)
        return CleTriManquante;
    const auto& etat = CrochetsDuTriListes().EtatExportSTSCoursCourant;
    // The mask drops the top bit, which keeps the key between 0 and 127. With no hook installed
    // the courses share key 0.
    return ReluApres(cours, etat ? etat() : uint8_t{0}) & 0x7F;
}

// ---- Texts (on the current course) ----

std::string TexteDuree(const TCours&, const TypeDomaineHebdomadaire&)
{
    std::string texte;
    TexteDureeCoursCourant(texte);
    return texte;
}
std::string TexteCalendrier(const TCours& c, const TypeDomaineHebdomadaire&)
{
    return c.Calendrier != 0 ? LibelleDuCalendrier(c.Calendrier) : std::string();
}
std::string TexteFrequence(const TCours&, const TypeDomaineHebdomadaire&)
{
    // The flag is required by the call but not used for the text; TModeleLignesCours::Frequence is
    // the way to obtain it.
    bool fixe = false;
    return TexteFrequenceCoursCourant(fixe);
}
std::string TexteNbPlaces(const TCours& c, const TypeDomaineHebdomadaire&)
{
    std::string texte;
    // A course with a failure reason shows no count. ImageRaisonEchec provides a picture for the
    // same non-zero reason outside consultation.
    if (c.RaisonEchec == 0)
        TexteNbPlacesPossiblesCoursCourant(texte);
    return texte;
}
std::string TexteRepartition(const TCours& c, const TypeDomaineHebdomadaire&)
{
    // Only a parent course shows a letter here; simple and child courses give an empty text. The
    // letter comes from ModeRepartitionReel, while the sort key of the column reads
    // ModeRepartition.
    return c.Parente == ParenteCours::Pere ? LettreRepartition(c.ModeRepartitionReel) : std::string();
}
std::string TexteProfesseurs(const TCours&, const TypeDomaineHebdomadaire& semaines)
{
    std::string texte;
    TexteProfesseursDuCoursParNom(semaines, texte);
    return texte;
}
std::string TexteMatiere(const TCours&, const TypeDomaineHebdomadaire&)
{
    std::string texte;
    TexteMatiereCoursCourant(texte);
    return texte;
}
std::string TexteClasses(const TCours&, const TypeDomaineHebdomadaire& semaines)
{
    std::string texte;
    uint8_t genres = 0;
    TexteRessourcesDuCours(genres, std::string(), semaines, texte);
    return texte;
}
std::string TexteEffectif(const TCours&, const TypeDomaineHebdomadaire& semaines)
{
    std::string texte;
    TexteEffectifDuCours(semaines, texte);
    return texte;
}
std::string TexteGroupeAGenerer(const TCours&, const TypeDomaineHebdomadaire& semaines)
{
    std::string texte;
    TexteGroupeGEPDuCours(semaines, texte);
    return texte;
}
std::string TexteSallesDuCours(const TCours&, const TypeDomaineHebdomadaire& semaines) { return TexteSalles(semaines); }
std::string TexteSite(const TCours&, const TypeDomaineHebdomadaire& semaines)
{
    std::string texte;
    TexteSiteDuCours(semaines, texte);
    return texte;
}
std::string TexteDiscipline(const TCours&, const TypeDomaineHebdomadaire&)
{
    std::string texte;
    // The separator is added whatever the two parts hold, so a discipline with neither comes back
    // as spaces and not as an empty string.
    TexteDisciplineCoursCourant(" ", texte);
    // The placeholder discipline has neither code nor label.
    if (texte.find_first_not_of(' ') == std::string::npos)
        texte.clear();
    return texte;
}
std::string TexteAlternance(const TCours&, const TypeDomaineHebdomadaire& semaines)
{
    std::string texte;
    TexteAlternanceDuCours(0, true, semaines, texte);
    return texte;
}
std::string TexteModalite(const TCours&, const TypeDomaineHebdomadaire&)
{
    std::string texte;
    TexteModaliteCoursCourant(texte);
    return texte;
}
std::string TextePonderation(const TCours&, const TypeDomaineHebdomadaire& semaines)
{
    std::string texte;
    TextePonderationDuCours(semaines, true, texte);
    return texte;
}
std::string TexteLibelle(const TCours&, const TypeDomaineHebdomadaire&)
{
    std::string texte;
    TexteLibelleCoursCourant(texte);
    return texte;
}
std::string TexteDateModif(const TCours& c, const TypeDomaineHebdomadaire&)
{
    return TexteDateModifCours(c.DerniereModif, Now());
}

// ---- The table ----

std::vector<TColonneListeCours> ConstruireColonnesListeCours()
{
#define Tige(t) VOK_TITRES_TIGE(t)
    // The common screen widths with the column's default width in the course list print.
    const auto Commune = [](uint32_t impression) {
        // Works on a copy, so setting the print width of one column leaves the common widths
        // unchanged for the others.
        TLargeursColonne l = LargeursColonneCommunes;
        l[9] = impression;
        return l;
    };
    using C = TColonneListeCours;
    using F = TFondColonneCours;
    using A = TActionClicCours;
    using K = TConditionClicCours;
    namespace N = ColonneCours;
    // The position of the first row matters: it bears number 0, so no lookup by number reaches it,
    // yet CleDeTri falls back on it for an unknown sort column. A null text function marks a
    // column whose cells have no plain text; the text methods then return an empty string. The
    // last four values of a row are the state colour flag, the background rule, the click action
    // and the condition that allows it.
    return {
        C{{"ColCoursBidon", {}, LargeursColonneBidon, 0}, 0, nullptr, nullptr, 0, nullptr,
          [](const TCours& c, uint32_t) { return int64_t{c.NonUrgence}; }},
        C{{"ColCoursDuree", Tige("Duree"), Commune(30), 42}, N::Duree, "FicListeCoursHintDuree", nullptr, 1, TexteDuree,
          [](const TCours& c, uint32_t) { return int64_t{c.Duree}; },
          true, F::Duree, A::Duree, K::Toujours},
        C{{"ColCoursJourHeure", Tige("JH"), LargeursColonne(100, 100, 100, 105, 110, 115, 120, 100), 42},
          N::JourHeure, "FicListeCoursHintJourHeure", nullptr, 2, nullptr,
          [](const TCours&, uint32_t) { return int64_t{PlaceCoursCourant()}; },
          true, F::HorsConsultation, A::Aucune, K::Jamais},
        C{{"ColCoursPeriodes", Tige("Periodes"), LargeursColonne(60, 80, 95, 103, 114, 125, 136, 100), 42},
          N::Periodes, "FicListeCoursHintPeriodes", nullptr, 3, nullptr, ClePeriodes,
          false, F::Bloque, A::Periodes, K::PeriodesOuvertes},
        C{{"ColCoursCalendrier", Tige("Decoupage"), Commune(50), 42}, N::Calendrier, "FicListeCoursHintCalendrier",
          nullptr, 4, TexteCalendrier,
          [](const TCours& c, uint32_t) { return int64_t{RangCours(TableCalendrier, c.Calendrier, 3)}; },
          true, F::Toujours, A::Aucune, K::Jamais},
        C{{"ColCoursFractionnable", Tige("Fractionnable"), Commune(16), 18}, N::Fractionnable,
          "FicListeCoursHintFractionnable", nullptr, 5, nullptr,
          [](const TCours& c, uint32_t) { return c.Fractionnable != 0 ? int64_t{0} : int64_t{CleTriManquante}; },
          false, F::Jamais, A::Variabilite, K::NonBloque},
        C{{"ColCoursFrequence", Tige("Frequence"), Commune(20), 18}, N::Frequence, "FicListeCoursHintFrequence", nullptr,
          6, TexteFrequence, [](const TCours&, uint32_t) { return int64_t{ClasseFrequenceCours()}; },
          true, F::Frequence, A::Frequence, K::Toujours},
        C{{"ColCoursEtat", Tige("Etat"), Commune(20), 18}, N::Etat, "FicListeCoursHintEtat", nullptr, 18, nullptr,
          [](const TCours& c, uint32_t) { return c.Etat == 0 ? int64_t{0} : 5 - int64_t{c.Etat}; },
          false, F::Jamais, A::Etat, K::Toujours},
        C{{"ColCoursNbPlacesPossibles", Tige("NbPlacesLibres"), Commune(20), 18}, N::NbPlacesPossibles,
          "FicListeCoursHintNbPlacesPossibles", nullptr, 23, TexteNbPlaces, CleNbPlaces,
          true, F::HorsConsultation, A::Preciser, K::Ressource},
        C{{"ColCoursRepartition", {"WinColonRepartitiononCourt", "WinColonRepartitionLong"}, Commune(30), 18},
          N::Repartition, "FicListeCoursHintRepartition", nullptr, 17, TexteRepartition, CleRepartition,
          true, F::Bloque, A::Preciser, K::Ressource},
        C{{"ColCoursCouleur", Tige("Couleur"), Commune(20), 18}, N::Couleur, "FicListeCoursHintCouleur", nullptr, 19,
          nullptr,
          [](const TCours& c, uint32_t) {
              // Colour 0 is treated as no colour and goes to the end, so black does not head the
              // list.
              const uint32_t couleur = CouleurDeMatiere(c.Matiere);
              return couleur == 0 ? int64_t{CleTriManquante} : int64_t{couleur};
          },
          false, F::Jamais, A::Preciser, K::Ressource},
        C{{"ColCoursProf", Tige("Prof"), LargeursColonne(75, 85, 85, 155, 203, 220, 230, 70), 92}, N::Prof,
          "FicListeCoursHintProfDuCours", nullptr, 7, TexteProfesseurs,
          [](const TCours&, uint32_t cours) {
              // The course is placed by whichever of its teachers comes first in the index; one
              // without a teacher gets the missing key.
              return PlusPetiteCleDeGenre(cours, 0,
                                          [](uint32_t p) { return int64_t{RangCours(TableProfesseur, p, 3)}; });
          },
          true, F::HorsConsultationOuBloque, A::Preciser, K::Ressource},
        C{{"ColCoursMatiere", Tige("Matiere"), LargeursColonne(95, 105, 97, 165, 180, 190, 200, 70), 92},
          N::Matiere, "FicListeCoursHintMatiere", nullptr, 8, TexteMatiere,
          [](const TCours& c, uint32_t) { return int64_t{RangCours(TableMatiere, c.Matiere, 3)}; },
          true, F::HorsConsultationOuBloque, A::Preciser, K::Ressource},
        C{{"ColCoursClasse", Tige("Classe"), LargeursColonne(75, 85, 85, 140, 180, 200, 210, 65), 92}, N::Classe,
          "FicListeCoursHintClassesParties", nullptr, 9, TexteClasses, CleClasses,
          true, F::HorsConsultationOuBloque, A::Preciser, K::Ressource},
        C{{"ColCoursEffectif", Tige("Effectif"), Commune(20), 40}, N::Effectif, "FicListeCoursHintEffectif", nullptr, 10,
          TexteEffectif, [](const TCours&, uint32_t cours) -> int64_t { return ReluApres(cours, EffectifCoursCourant()); },
          true, F::HorsConsultationOuBloque, A::Preciser, K::Ressource},
        C{{"ColCoursGroupeAGenerer", Tige("Groupe"), Commune(16), 92}, N::GroupeAGenerer,
          "FicListeCoursHintGroupeAGenerer", nullptr, 20, TexteGroupeAGenerer, CleGroupeAGenerer,
          true, F::HorsConsultation, A::Preciser, K::Ressource},
        C{{"ColCoursSalle", Tige("Salle"), LargeursColonne(60, 70, 70, 100, 120, 130, 140, 62), 92}, N::Salle,
          "FicListeCoursHintSalle", nullptr, 11, TexteSallesDuCours,
          [](const TCours&, uint32_t cours) {
              return PlusPetiteCleDeGenre(cours, 4, [](uint32_t s) { return int64_t{RangCours(TableSalle, s, 3)}; });
          },
          true, F::HorsConsultation, A::Preciser, K::Ressource},
        C{{"ColCoursSite", Tige("Site"), Commune(50), 18}, N::Site, "FicListeCoursHintSite", nullptr, 12, TexteSite,
          [](const TCours& c, uint32_t) {
              // Rank 0 would sort before the real sites, so a course without a site is moved to
              // the end.
              const uint32_t rang = RangCours(TableSite, c.Site, 3);
              return rang == 0 ? int64_t{CleTriManquante} : int64_t{rang};
          },
          true, F::Bloque, A::Site, K::NonBloque},
        C{{"ColCoursInterclasse", Tige("Interclasse"), Commune(16), 15}, N::Interclasse, "FicListeCoursHintInterclasse",
          nullptr, 21, nullptr,
          [](const TCours& c, uint32_t) { return c.AvecInterClasse != 0 ? int64_t{0} : int64_t{CleTriManquante}; },
          false, F::Bloque, A::Interclasse, K::NonBloque},
        C{{"ColCoursDiscipline", Tige("Discipl"), Commune(40), 18}, N::Discipline, "FicListeCoursHintDiscipline", nullptr,
          13, TexteDiscipline,
          [](const TCours& c, uint32_t) {
              // The unlabelled discipline is put with the courses that have none, in line with
              // TexteDiscipline, which leaves its cell blank.
              if (c.Discipline == 0 || c.Discipline == cadre::SansLibelle(TableDiscipline))
                  return int64_t{CleTriManquante};
              return int64_t{RangCours(TableDiscipline, c.Discipline, 3)};
          },
          true, F::Bloque, A::Discipline, K::NonBloque},
        C{{"ColCoursAlt", Tige("Alt"), Commune(30), 18}, N::Alt, "FicListeCoursHintAlternance",
          "FicListeCoursHintAlternanceSuite", 14, TexteAlternance, CleAlternance,
          true, F::Bloque, A::Alternance, K::NonBloque},
        C{{"ColCoursMod", Tige("Mod"), Commune(35), 18}, N::Mod, "FicListeCoursHintModalite", nullptr, 15, TexteModalite,
          [](const TCours& c, uint32_t) {
              // Unlike most ranked columns, rank 1 is sent to the end along with 0, so the first
              // record of the index counts here as having no value to sort on.
              const uint32_t rang = RangDansTableNommee("MODALITE", c.Modalite, 3);
              return rang <= 1 ? int64_t{CleTriManquante} : int64_t{rang};
          },
          true, F::Bloque, A::Modalite, K::NonBloque},
        C{{"ColCoursPond", Tige("Pond"), Commune(20), 42}, N::Pond, "FicListeCoursHintPonderation",
          "FicListeCoursHintPonderationSuite", 16, TextePonderation,
          [](const TCours& c, uint32_t) {
              // This column ranks on index 4 where its neighbours use 3, and moves only rank 0 to
              // the end.
              const uint32_t rang = RangDansTableNommee("PONDERATION", c.Ponderation, 4);
              return rang == 0 ? int64_t{CleTriManquante} : int64_t{rang};
          },
          true, F::Bloque, A::Ponderation, K::NonBloque},
        C{{"ColCoursStatusExportSolvane", VOK_TITRE_UNIQUE("WinColonColCoursStatusExportSolvane"), Commune(35), 20},
          N::StatusExportSolvane, "FicListeCoursHintStatusExportSolvane", nullptr, 0, nullptr,
          [](const TCours& c, uint32_t) { return int64_t{c.StatutExportationSolvane}; },
          false, F::Jamais, A::StatutSolvane, K::NonFils},
        C{{"ColCoursStatusExportSTSWEB", VOK_TITRE_UNIQUE("WinColonColCoursStatusExportSTSWEB"), Commune(35), 20},
          N::StatusExportSTSWEB, "FicListeCoursHintStatusExportSTSWEB", nullptr, 0, nullptr, CleExportSTS,
          false, F::Jamais, A::Aucune, K::Jamais},
        C{{"ColCoursImpressionMonoBloc", VOK_TITRE_UNIQUE("WinColonColCoursImpressionMonoBloc"), Commune(40), 35},
          N::ImpressionMonoBloc, "FicListeCoursHintImpressionMonoBloc", nullptr, 0, nullptr,
          [](const TCours& c, uint32_t) {
              // The low three bits of Impression make the key, from 0 to 7; the other bits are
              // ignored. Courses that are not teaching go last.
              return c.StatutCours == StatutCours::Enseignement ? int64_t{c.Impression & 7}
                                                                : int64_t{CleTriManquante};
          },
          true, F::RienAMontrer, A::ImpressionMonoBloc, K::MonoBloc},
        C{{"ColCoursImpressionSeancesprofs", VOK_TITRE_UNIQUE("WinColonColCoursImpressionSeancesProfs"), Commune(40), 30},
          N::ImpressionSeancesprofs, "FicListeCoursHintImpressionSeancesProfs", nullptr, 0, nullptr,
          [](const TCours& c, uint32_t) {
              // This value is computed from the live current course and not from the copy, so it
              // relies on CleDeTri having made the right course current.
              return c.StatutCours == StatutCours::Enseignement
                         ? int64_t{TypeImpressionSeancesCoursCourant() & 0x7F}
                         : int64_t{CleTriManquante};
          },
          true, F::RienAMontrer, A::ImpressionSeancesProfs, K::Pere},
        C{{"ColLibelleCours", Tige("LibelleCours"), Commune(40), 18}, N::Libelle, "FicListeCoursHintLibelle", nullptr, 22,
          TexteLibelle,
          [](const TCours& c, uint32_t) {
              return c.LibelleCours == 0 ? int64_t{CleTriManquante}
                                         : int64_t{RangCours(TableLibelleCours, c.LibelleCours, 3)};
          },
          true, F::Bloque, A::Libelle, K::Toujours},
        C{{"ColDateDerniereModifCours", Tige("DateDerniereModif"), Commune(40), 18}, N::DateModif,
          "FicListeCoursHintDateModif", nullptr, 25, TexteDateModif, CleDateModification,
          true, F::HorsConsultationOuBloque, A::Aucune, K::Jamais},
    };
#undef Tige
}

} // namespace
} // namespace cellules_cours

using namespace cellules_cours;

const std::vector<TColonneListeCours>& ColonnesListeCours()
{
    // Built on the first call and constant from then on, so pointers to its rows stay valid.
    // ColonneListeCours keeps such pointers and ColonnesCours keeps pointers to the names.
    static const std::vector<TColonneListeCours> table = ConstruireColonnesListeCours();
    return table;
}

const TColonneListeCours* ColonneListeCours(int32_t numero)
{
    // Asked for every painted cell: the rows by number, found once.
    static const std::array<const TColonneListeCours*, ColonneCours::Nombre + 1> parNumero = [] {
        // One slot more than there are columns, so that a number is its own index and slot 0 stays
        // null. A number borne by no row stays null as well, so callers must test the result even
        // for a number within range.
        std::array<const TColonneListeCours*, ColonneCours::Nombre + 1> a{};
        for (const TColonneListeCours& c : ColonnesListeCours())
            if (c.Numero >= 1 && c.Numero <= ColonneCours::Nombre)
                a[size_t(c.Numero)] = &c;
        return a;
    }();
    // The range test comes before the index, so 0, negative and too large numbers give null
    // instead of reading outside the array.
    return numero >= 1 && numero <= ColonneCours::Nombre ? parNumero[size_t(numero)] : nullptr;
}

const std::array<TColonneCours, ColonneCours::Nombre>& ColonnesCours()
{
    static const std::array<TColonneCours, ColonneCours::Nombre> catalogue = [] {
        // Here column number n sits at index n - 1, unlike in the lookup above. A number without a
        // row would leave an entry of default values.
        std::array<TColonneCours, ColonneCours::Nombre> a{};
        for (const TColonneListeCours& c : ColonnesListeCours())
            if (c.Numero >= 1 && c.Numero <= ColonneCours::Nombre)
                a[size_t(c.Numero - 1)] = {c.Nom.data(), c.LargeurDeclaree, c.Conseil, c.ConseilSuite};
        return a;
    }();
    return catalogue;
}

int32_t NumeroColonneCours(std::string_view nom)
{
    // Rows numbered 0 are skipped, so the name of the first row gives 0 just like an unknown name:
    // callers can take 0 as no column.
    for (const TColonneListeCours& c : ColonnesListeCours())
        if (c.Numero != 0 && nom == c.Nom)
            return c.Numero;
    return 0;
}

const char* ImageEtatCours(uint8_t etat)
{
    // The order of the names follows the state values, so a new state has to be added at the
    // matching index. State 0 gives EtatEnEchec, 4 gives EtatNonPlace, and 5 or more gives null.
    static constexpr const char* Images[] = {"EtatEnEchec", "VerrouRouge", "VerrouVert", "EtatPlace", "EtatNonPlace"};
    return etat < std::size(Images) ? Images[etat] : nullptr;
}

uint32_t CouleurTexteEtatCours(uint8_t etat)
{
    switch (etat) {
    case EtatCours::EnEchec:
        return 0x0000FF;
    case EtatCours::NonPlace:
        return 0xFF0000;
    // Placed states and values outside the known ones are drawn in black, so an unexpected state
    // stays readable.
    default:
        return 0x000000;
    }
}

bool ColonneEnCouleurEtat(int32_t colonne)
{
    const TColonneListeCours* c = ColonneListeCours(colonne);
    return c != nullptr && c->CouleurEtat;
}

// Decides whether the cell takes the list background, from the column's rule and the situation
// given. The caller must have filled Etat, which the frequency rule reads;
// TModeleLignesCours::Couleurs does so from the record.
bool FondListeCellule(int32_t colonne, const TSituationCellule& s)
{
    const TColonneListeCours* c = ColonneListeCours(colonne);
    if (c == nullptr)
        return false;
    using F = TFondColonneCours;
    // Having no default lets a compiler that checks enumerations point out a rule added without a
    // case; a value not handled falls through to false.
    switch (c->Fond) {
    case F::Toujours:
        return true;
    case F::HorsConsultation:
        return !s.Consultation;
    case F::HorsConsultationOuBloque:
        // Consultation alone does not give the list background here, but a blocked course does:
        // consultation with a blocked course is true, with an unblocked one false.
        return !s.Consultation || s.Bloque;
    case F::Bloque:
        return s.Bloque;
    case F::Duree:
        // Being outside consultation counts only for a group of councils; the other three
        // conditions each suffice by themselves.
        return (!s.Consultation && s.GroupeConseils) || s.PeriodeCloturee || s.Bloque || s.FenetreNonPlaces;
    case F::Frequence:
        // An imposed course takes the list background only while moves are not locked; with
        // DeplacementVerrouilles set, its state no longer matters.
        return s.FenetreNonPlaces || s.PeriodeCloturee || s.Bloque ||
               (!s.DeplacementVerrouilles && s.Etat == EtatCours::Impose);
    case F::RienAMontrer:
        return !s.Consultation && s.RienAMontrer;
    case F::Jamais:
        break;
    }
    return false;
}

bool ItaliqueCellule(int32_t colonne, uint8_t parente, bool groupeConseils)
{
    if (parente != ParenteCours::Fils)
        return false;
    // Columns 1, 2 and 11 to 14 of a child course turn upright in a group of councils, while those
    // of the last line stay italic either way. Column 12 thus depends on the group, column 16 does
    // not, and column 3 is upright in both cases.
    if (Dans(colonne, {1, 2}) || Entre(colonne, 11, 14))
        return !groupeConseils;
    return Dans(colonne, {6, 7, 16, 17}) || Entre(colonne, 19, 22);
}

int32_t RetraitCellule(int32_t colonne, uint8_t parente, bool groupeConseils)
{
    if (parente != ParenteCours::Fils)
        return 0;
    // Columns 11 to 14 follow the same exception for councils as in ItaliqueCellule, whereas
    // column 16 keeps its indent of 10 in a group too.
    if (Entre(colonne, 11, 14))
        return groupeConseils ? 0 : 10;
    return colonne == 16 ? 10 : 0;
}

const char* ImageRaisonEchec(uint8_t raison, bool consultation)
{
    if (raison == 0 || consultation)
        return nullptr;
    // Reason 9 alone gets the red picture; every other non-zero reason gets the green one.
    return raison == 9 ? "i+Rouge" : "i+Vert";
}

std::string LettreRepartition(uint8_t modeReel)
{
    switch (modeReel) {
    case 1:
        return "S";
    case 2:
    case 7:
        return "A";
    case 3:
    case 6:
        return "SQ";
    case 4:
        return "AQ";
    // Modes 0 and 5 and any value above 7 come here. Since 2 and 7 share a letter, as do 3 and 6,
    // the mode cannot be worked back from the text.
    default:
        return "P";
    }
}

TImagesRepartition ImagesRepartition(uint8_t parente, bool ressourceInutilisee, bool filsVolatiles)
{
    TImagesRepartition images;
    // A simple course gets a picture only when a resource is unused, so Droite may be null and
    // must be tested before drawing.
    if (parente == ParenteCours::Simple)
        images.Droite = ressourceInutilisee ? "PointDExclamation" : nullptr;
    else if (parente == ParenteCours::Pere)
        images.Droite = ressourceInutilisee ? "CoursPersoMalPrecise" : "CoursPerso";
    else {
        // Reached for any relation other than simple and parent. The unused resource flag plays no
        // part here, and the anchor is left out when the children are volatile.
        images.Droite = "CoursPersoFils";
        images.Ancre = filsVolatiles ? nullptr : "AncrePourGrille";
    }
    return images;
}

TJourHeureCours JourHeureCoursCourant()
{
    TJourHeureCours t;
    TCours* h = TableCoursCourante();
    // With no current record the result keeps its default values, so it differs from an unplaced
    // course, whose Jour carries a text.
    if (!h || XiNumeroCourant(h) == 0)
        return t;
    // Both tests must hold, since a place at or beyond NONPLACE() is no place to turn into a day
    // and an hour. When one fails, the message goes into Jour, Heure stays as it was created and
    // Place is not set.
    if (CoursEstPlace(*h) && h->Place < NONPLACE()) {
        TexteJourCoursCourant(t.Jour);
        TexteHeureDebutCoursCourant(t.Heure);
        t.Place = true;
    } else
        t.Jour = TraduireCle("FicCoursNonPlace");
    return t;
}

std::string TexteDateModifCours(double date, double maintenant)
{
    // Written as a negation so that NaN is refused along with zero and negative dates.
    if (!(date > 0))
        return {};
    std::string texte = DateTimeToStr(date);
    if (DateOf(date) == DateOf(maintenant)) {
        // For a date and time text ending in 14:05:09, the last nine characters are the space and
        // the eight of the time, so the word for today needs no separator of its own. The cut
        // depends on that time format.
        const std::string heure = texte.size() > 9 ? texte.substr(texte.size() - 9) : texte;
        texte = TraduireCle("FicCoursAjourdhui") + heure;
    }
    return texte;
}

std::string TexteCelluleCours(int32_t colonne, const TypeDomaineHebdomadaire& semaines)
{
    TCours* h = TableCoursCourante();
    const TColonneListeCours* c = ColonneListeCours(colonne);
    // No current record, an unknown column and a column without a text function all give an empty
    // string. The course is not repositioned here, so the caller has to do it or go through
    // TModeleLignesCours::Texte.
    if (!h || XiNumeroCourant(h) == 0 || c == nullptr || c->Texte == nullptr)
        return {};
    return c->Texte(*h, semaines);
}

std::vector<TPeriodeBarre> PeriodesBarresDuCours(uint32_t calendrier)
{
    std::vector<TPeriodeBarre> periodes;
    TPeriode* p = HandlePeriodes();
    if (!p || NombreCalendriers() == 0)
        return periodes;
    // Calendar 0 is given rank 0 without a search, and the next test then rejects it. Bars exist
    // for the calendars of rank 1 and 2 only; others get an empty list.
    const uint32_t rang = calendrier != 0 ? RangDuCalendrier(calendrier) : 0;
    if (rang == 0 || rang > 2)
        return periodes;
    // The period table is shared and the code below moves through it, hence the guard for the rest
    // of the function. `p` is the record itself: its fields change with each successful read.
    XiPositionGuard garde(p);
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ListerPeriodesCalendrier(calendrier, false, liste);
    // Periods that cannot be read are left out, so the result may be shorter than the list.
    // Colours are reduced to their low 24 bits, which keeps them comparable with the white used by
    // CouleursPeriodesCours.
    for (uint32_t i = 0; i < liste.Nombre; ++i)
        if (XiLireArticle(p, liste.Elements[i]))
            periodes.push_back({p->DomainePeriode, uint32_t(p->Couleur) & 0xFFFFFFu, p->EstCloturee});
    LibererListeCardinaux(liste);
    // When nothing was collected, the full year period stands in, so a bar can still be drawn. The
    // fields are read from `p`, which relies on the search leaving the period it found current.
    if (periodes.empty() && ChercherPeriodeAnneeComplete())
        periodes.push_back({TypeDomaineHebdomadaire::Toutes(), uint32_t(p->Couleur) & 0xFFFFFFu, p->EstCloturee});
    return periodes;
}

// Gives one colour for each period in the same order, so the indexes match those of `periodes`. A
// period sharing no week with `potentiel` becomes white, and `colores` receives the number of the
// others.
std::vector<uint32_t> CouleursPeriodesCours(const std::vector<TPeriodeBarre>& periodes,
                                            const TypeDomaineHebdomadaire& potentiel, int32_t& colores)
{
    std::vector<uint32_t> couleurs;
    couleurs.reserve(periodes.size());
    // Reset here because the caller's variable may hold an earlier count and the loop only adds to
    // it.
    colores = 0;
    for (const TPeriodeBarre& p : periodes) {
        const bool rencontre = !(p.Semaines & potentiel).EstVide();
        couleurs.push_back(rencontre ? p.Couleur : 0xFFFFFFu);
        colores += rencontre ? 1 : 0;
    }
    return couleurs;
}

int32_t NombreDePlagesDesPeriodes(const std::vector<TPeriodeBarre>& periodes, const TypeDomaineHebdomadaire& potentiel)
{
    int32_t plages = 0;
    for (const TPeriodeBarre& p : periodes) {
        // `potentiel` decides only whether a period counts; the runs are then taken over the
        // period's own weeks, including those outside it.
        if ((p.Semaines & potentiel).EstVide())
            continue;
        // Restarted for each period, so two periods that follow one another count as two runs and
        // are not merged.
        bool dans = false;
        for (int32_t semaine = 1; semaine <= 52; ++semaine) {
            const bool contient = p.Semaines.Contient(semaine);
            // A run is counted on its first week: a period holding weeks 1 to 5 and 10 to 12 adds
            // 2. Weeks 52 and 1 are not joined, so a period running over the end of the numbering
            // counts twice.
            plages += contient && !dans ? 1 : 0;
            dans = contient;
        }
    }
    return plages;
}

// The two tests are separate: a period is active if it meets `potentiel` in one week and `actives`
// in another, without needing a week common to the three. The result follows the indexes of
// `periodes`.
std::vector<bool> PeriodesActives(const std::vector<TPeriodeBarre>& periodes,
                                  const TypeDomaineHebdomadaire& potentiel, const TypeDomaineHebdomadaire& actives)
{
    std::vector<bool> resultat;
    resultat.reserve(periodes.size());
    for (const TPeriodeBarre& p : periodes)
        resultat.push_back(!(p.Semaines & potentiel).EstVide() && !(p.Semaines & actives).EstVide());
    return resultat;
}

int32_t LargeurPeriodes(int32_t disponible, int32_t maximum, int32_t base, int32_t pas)
{
    // Whole steps only: with 100 available, a base of 22 and steps of 8, 78 / 8 gives 9 steps and
    // a width of 94. A step of 0 is caught before the division and the width comes down to the
    // base.
    int32_t n = pas == 0 ? 0 : (disponible - base) / pas;
    // At least five steps are kept even when the space is too small or negative. The maximum is
    // applied afterwards and wins: a base of 20 with steps of 8 asks for 60, but a maximum of 50
    // gives 50.
    if (n < 5)
        n = 5;
    return std::min(maximum, base + pas * n);
}

// The condition defines a resource column, not the kind of data shown, so it also covers columns
// such as the number of possible places.
bool ColonneRessourceCours(int32_t colonne)
{
    const TColonneListeCours* c = ColonneListeCours(colonne);
    return c != nullptr && c->Condition == TConditionClicCours::Ressource;
}

// Tests run from the most general to the most particular: unknown or closed column, then resource
// columns, then the state of the editor, then the column's own condition. The action comes from
// the table, so a new column needs code here only if it brings a new condition.
TActionClicCours ActionClicCours(int32_t colonne, const TSituationClic& s)
{
    using A = TActionClicCours;
    using K = TConditionClicCours;
    const TColonneListeCours* c = ColonneListeCours(colonne);
    if (c == nullptr || c->Condition == K::Jamais)
        return A::Aucune;
    // The resource columns ask the main menu, which knows whether the course may be specified.
    if (c->Condition == K::Ressource)
        return s.PreciserPermis ? c->Action : A::Aucune;
    // Placed after the resource columns, which PreciserPermis alone governs; moving it up would
    // make them depend on the edition and read-only flags as well.
    if (s.EditionEnCours || s.LectureSeule)
        return A::Aucune;
    const bool fils = s.Parente == ParenteCours::Fils;
    bool permis = true;
    switch (c->Condition) {
    case K::NonBloque:
        permis = !s.Bloque;
        break;
    case K::NonFils:
        permis = !fils;
        break;
    case K::PeriodesOuvertes:
        permis = !fils && s.SemainesOuvertes;
        break;
    case K::Pere:
        permis = s.Parente == ParenteCours::Pere;
        break;
    case K::MonoBloc:
        permis = s.MonoBlocPossible;
        break;
    // Toujours ends here and keeps the permission, the general refusals having been dealt with
    // above.
    default:
        break;
    }
    return permis ? c->Action : A::Aucune;
}

// ---- The row model ----

std::string TModeleLignesCours::Texte(uint32_t cours, int32_t numero, const TypeDomaineHebdomadaire& semaines) const
{
    // Checked before SurCours so that a column without text does not cause the course to be read.
    const TColonneListeCours* c = ColonneListeCours(numero);
    if (c == nullptr || c->Texte == nullptr)
        return {};
    return SurCours(cours, std::string(), [&] { return c->Texte(*TableCoursCourante(), semaines); });
}

int32_t TModeleLignesCours::CleDeTri(uint32_t cours, uint8_t indice) const
{
    // An unknown index falls back on the first row, the one without a column number, so the sort
    // has a key in any case.
    const TColonneListeCours* c = LigneDeColonne(ColonnesListeCours(), indice);
    if (c == nullptr)
        c = &ColonnesListeCours()[0];
    return SurCours(cours, int32_t{0}, [&] {
        // The record has to be copied: several key functions read other courses or call hooks that
        // reload the table, and a reference would then show another state halfway through.
        const TCours copie = *TableCoursCourante();
        // Keys are computed in 64 bits and brought back into the sort's 32. Anything above
        // CleTriManquante becomes that value, so no key sorts after the missing one; very recent
        // dates stop at the smallest integer.
        return int32_t(std::clamp<int64_t>(c->Cle(copie, cours), std::numeric_limits<int32_t>::min(), CleTriManquante));
    });
}

TJourHeureCours TModeleLignesCours::JourHeure(uint32_t cours) const
{
    return SurCours(cours, TJourHeureCours{}, [] { return JourHeureCoursCourant(); });
}

std::string TModeleLignesCours::Frequence(uint32_t cours, bool& fixe) const
{
    // Set first so that the caller gets a defined value even if the course cannot be read and the
    // function below does not run.
    fixe = false;
    return SurCours(cours, std::string(), [&] { return TexteFrequenceCoursCourant(fixe); });
}

uint32_t TModeleLignesCours::Couleur(uint32_t cours) const
{
    // Reads into a local record, so the state is known without going through SurCours. A course
    // that cannot be read takes the colour of a placed one.
    TCours k{};
    return CouleurTexteEtatCours(LireCours(cours, k) ? k.Etat : EtatCours::Pose);
}

TModeleLignesCours::TCouleurs TModeleLignesCours::Couleurs(uint32_t cours, int32_t numero,
                                                          TSituationCellule situation) const
{
    TCouleurs couleurs;
    const TColonneListeCours* c = ColonneListeCours(numero);
    // Columns with neither a state colour nor a background rule are settled without reading the
    // course, which matters since this is asked cell by cell.
    if (c == nullptr || (!c->CouleurEtat && c->Fond == TFondColonneCours::Jamais))
        return couleurs;
    return SurCours(cours, couleurs, [&] {
        // `situation` is passed by value, so the state can be filled in here without touching the
        // caller's copy; whatever state the caller had put there is replaced.
        situation.Etat = TableCoursCourante()->Etat;
        couleurs.CouleurEtat = c->CouleurEtat;
        if (c->CouleurEtat)
            couleurs.Texte = CouleurTexteEtatCours(situation.Etat);
        couleurs.FondListe = FondListeCellule(numero, situation);
        return couleurs;
    });
}

TActionClicCours TModeleLignesCours::Editeur(uint32_t cours, int32_t numero, TSituationClic situation) const
{
    return SurCours(cours, TActionClicCours::Aucune, [&] {
        // The relation is taken from the record and not from the caller, whose value is
        // overwritten. The other flags, such as Bloque or LectureSeule, must already be filled in.
        situation.Parente = TableCoursCourante()->Parente;
        return ActionClicCours(numero, situation);
    });
}

const TModeleLignesCours& ModeleLignesCours()
{
    static const TModeleLignesCours modele;
    return modele;
}

void InscrireCellulesCours()
{
    VOK_UNITE_INSCRITE();
    // The columns are registered in the order of the table, with the first row included though it
    // has no number.
    std::vector<TColonneDefinie> colonnes;
    for (const TColonneListeCours& c : ColonnesListeCours())
        colonnes.push_back({c.Nom, c.Titres, c.Largeurs, 0, c.PositionImpression});
    InscrireColonnesDuGenre(GenreListeColonnes::Cours, std::move(colonnes));
    // The list code sorts through this callback, so it must be installed before courses are
    // sorted. Any other key function set there is replaced.
    CrochetsDuTriListes().CleCours = [](uint32_t cours, uint8_t colonne) {
        return ModeleLignesCours().CleDeTri(cours, colonne);
    };
}

// Looks from the first line down for a cell that begins with the typed text and returns its line,
// counted from 1, or 0 if there is none. The cost grows with the list, since the text of each line
// is rebuilt until one matches.
uint32_t LigneCoursTapee(std::string_view texte, int32_t numero, const TypeDomaineHebdomadaire& semaines)
{
    // Both sides are converted to one byte a character, so the length given to the comparison
    // counts characters: an accented letter takes two bytes in UTF-8 but one here.
    const std::string tape = Utf8VersWindows1252(texte);
    if (tape.empty())
        return 0;
    // Short strings of at most 255 characters, compared on the typed ones.
    const auto courte = [](const std::string& s) {
        // The first byte holds the length and the characters follow, so "Ma" becomes the byte 2,
        // then M and a. The cut at 255 is what a length of one byte can express.
        std::string c(1, char(std::min<size_t>(s.size(), 255)));
        c.append(s, 0, std::min<size_t>(s.size(), 255));
        return c;
    };
    const std::string cle = courte(tape);
    const uint32_t n = NombreLignesCours();
    for (uint32_t ligne = 1; ligne <= n; ++ligne) {
        const std::string cellule = courte(Utf8VersWindows1252(ModeleLignesCours().Texte(CoursDeLaLigne(ligne), numero, semaines)));
        if (ComparerChainesCourtesDebut(cle.data(), cellule.data(), uint32_t(tape.size())) == 0)
            return ligne;
    }
    return 0;
}
