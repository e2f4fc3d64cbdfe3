/*
 * Builds and draws the printed list of courses. CoursAImprimer picks the courses, RemplirLigne
 * copies each one from the course table into a flat line record, and DisposerLignesCours spreads
 * the records over pages with blank lines and, when the periods column is printed, legend lines.
 * Drawing then works from FCourante and those records, though the legend reads the periods again.
 * DefinirColonnes must run before drawing, as it picks the column from which the legend is drawn.
 * Many cell texts come from the table's current course, so the code guards or reloads that
 * position around other walks.
 */
#include "printing/lists/ui/FicImpRessourceCoursListe.h"

#include "controls/base/ImagesApplication.h"
#include "controls/lists/WinAffichage.h"
#include "courses/CellulesCours.h"
#include "courses/FiltresCours.h"
#include "courses/ListeCours.h"
#include "courses/StatutsExportCours.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "model/calendar/AlternancesPeriodesCalendriers.h"
#include "model/calendar/Periodes.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/RelationsCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/FrequencesCours.h"
#include "model/records/WinAffRessource.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace fic_imp_ressource_cours_liste {

using L = TLigneImpCours;
namespace F = FormatTexteBande;

// Evaluated as an argument of the base constructor, before the form's own members exist, hence a
// free function that reads no form state.
TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.GenreImpression = GenreImpressionColonnes::Cours;
    p.CleTitreFenetre = "FicImpRessourceCoursListeTitreFenetre";
    p.CleTitrePage = "FicImpRessourceCoursListeListeDesCours";
    p.ClePeriodeDansLeTitre = "FicImpRessourceCoursListePeriodeDansLeTitre";
    p.NombreTris = 2;
    p.LignesDisposees = true;
    return p;
}

// How a text column prints: its field, its alignment, and whether it is a list (an item a line) or stepped in
// for a son.
enum class TFormeCellule : uint8_t { Texte, Retrait, Liste };
// Texte is a plain function pointer, so an entry can only use a lambda without capture: whatever
// it prints must already be in the line record.
struct TColonneCoursImp {
    const char* Nom;
    std::string (*Texte)(const L&);
    uint16_t Alignement;
    TFormeCellule Forme;
};
// Expands to a captureless lambda reading one field, which converts to the function pointer of the
// table. It is undefined right after the table to keep the short helper local.
#define VOK_CHAMP(champ) [](const L& l) { return Lire(l.champ); }
// Names are matched exactly and the first match wins, so the order here does not decide the
// printed order. A column drawn as an image, a mark or period slots has no entry and gets its own
// branch in RoutineColonne.
const TColonneCoursImp ColonnesTexte[] = {
    {"ColCoursDuree", VOK_CHAMP(Duree), F::Gauche, TFormeCellule::Texte},
    {"ColCoursJourHeure", VOK_CHAMP(JourHeure), F::Gauche, TFormeCellule::Texte},
    {"ColCoursCalendrier", VOK_CHAMP(LibelleCalendrier), F::Centre, TFormeCellule::Texte},
    {"ColCoursFrequence", VOK_CHAMP(Frequence), F::Centre, TFormeCellule::Texte},
    {"ColCoursNbPlacesPossibles", VOK_CHAMP(NbPlacesPossibles), F::Droite, TFormeCellule::Texte},
    {"ColCoursRepartition", VOK_CHAMP(Repartition), F::Centre, TFormeCellule::Texte},
    {"ColCoursProf", VOK_CHAMP(Professeurs), F::Gauche, TFormeCellule::Liste},
    {"ColCoursMatiere", VOK_CHAMP(Matiere), F::Gauche, TFormeCellule::Retrait},
    {"ColCoursClasse", VOK_CHAMP(Classes), F::Gauche, TFormeCellule::Liste},
    {"ColCoursEffectif", VOK_CHAMP(Effectif), F::Droite, TFormeCellule::Retrait},
    {"ColCoursGroupeAGenerer", VOK_CHAMP(GroupeAGenerer), F::Gauche, TFormeCellule::Texte},
    {"ColCoursSalle", VOK_CHAMP(Salles), F::Gauche, TFormeCellule::Liste},
    {"ColCoursSite", VOK_CHAMP(Sites), F::Gauche, TFormeCellule::Texte},
    {"ColCoursDiscipline", VOK_CHAMP(Discipline), F::Gauche, TFormeCellule::Texte},
    {"ColCoursAlt", VOK_CHAMP(Alternance), F::Centre, TFormeCellule::Texte},
    {"ColCoursMod", VOK_CHAMP(Modalite), F::Gauche, TFormeCellule::Texte},
    {"ColCoursPond", VOK_CHAMP(Ponderation), F::Droite, TFormeCellule::Texte},
    {"ColCoursImpressionSeancesprofs", VOK_CHAMP(SeancesProfs), F::Gauche, TFormeCellule::Texte},
    {"ColLibelleCours", VOK_CHAMP(Libelle), F::Gauche, TFormeCellule::Texte},
    {"ColDateDerniereModifCours", VOK_CHAMP(DerniereModif), F::Gauche, TFormeCellule::Texte},
};
#undef VOK_CHAMP

// Null is a normal answer: it tells RoutineColonne to try the non-text columns and TexteLigne to
// return false.
const TColonneCoursImp* ColonneTexte(const std::string& nom)
{
    for (const TColonneCoursImp& c : ColonnesTexte)
        if (nom == c.Nom)
            return &c;
    return nullptr;
}

bool PlusieursPeriodes() { return NombrePeriodes() > 1; }
bool Interclasses() { return InfosBase().RecreationMatin || InfosBase().RecreationApresMidi; }
// Both conditions count: with the site mode on but a single site, the column would repeat one
// value on every line, so it is left out.
bool PlusieursSites() { return InfosBase().ParametresSites.ModeSites != 0 && NombreDeSites() > 1; }

// Whether the base prints a column at all (some only with several periods, sites, the break parameters or the
// repartition tab).
bool ColonneDeLaBase(const std::string& nom)
{
    // These tests mirror the ones in ReglerColonnes. Keep the two in step, otherwise a column
    // could be offered in the choice and then get no drawing routine, or the reverse.
    if (nom == "ColCoursPeriodes" || nom == "ColCoursFractionnable")
        return PlusieursPeriodes();
    if (nom == "ColCoursSite")
        return PlusieursSites();
    if (nom == "ColCoursInterclasse")
        return Interclasses();
    if (nom == "ColCoursDiscipline")
        return PreferencesUtilisateur().AfficherOngletRepartition;
    return true;
}

// The periods of a calendar but the full year, in the calendar's order.
std::vector<uint32_t> PeriodesDuCalendrier(uint32_t calendrier)
{
    TListeCardinaux liste{};
    InitialiserListeCardinaux(liste);
    ListerPeriodesCalendrier(calendrier, false, liste);
    // The numbers are copied into the vector before the list is released, since Elements belongs
    // to the list.
    std::vector<uint32_t> periodes(liste.Elements, liste.Elements + liste.Nombre);
    LibererListeCardinaux(liste);
    // A calendar whose list holds nothing but the full-year period counts as having no period, so
    // its courses show no slots and it adds nothing to the legend.
    if (const uint32_t annee = IdentPeriodeAnneeComplete(); periodes.size() == 1 && periodes[0] == annee)
        periodes.clear();
    return periodes;
}

// The calendars of the legend: every one over the whole year, else the last one the current period belongs to.
std::vector<uint32_t> CalendriersLegende()
{
    std::vector<uint32_t> calendriers;
    const uint32_t n = NombreCalendriers();
    // Weeks 1 to 52 stand for the whole year; any narrower active domain restricts the legend to
    // one calendar.
    const bool annee = SemainesPeriodeActiveCours() == TypeDomaineHebdomadaire::DeA(1, 52);
    const uint32_t courante = PeriodeCourante();
    for (uint32_t rang = 1; rang <= n; ++rang) {
        const uint32_t c = CalendrierDuRang(rang);
        if (c == 0)
            continue;
        if (annee) {
            calendriers.push_back(c);
            continue;
        }
        TListeCardinaux liste{};
        InitialiserListeCardinaux(liste);
        ListerPeriodesCalendrier(c, true, liste);
        uint32_t* const fin = liste.Elements + liste.Nombre;
        // The answer is taken before the list is released, because both ends of the search point
        // into its buffer.
        const bool lie = std::find(liste.Elements, fin, courante) != fin;
        LibererListeCardinaux(liste);
        // assign replaces the content instead of adding to it, so if two calendars hold the
        // current period the one of higher rank remains.
        if (lie)
            calendriers.assign(1, c);
    }
    return calendriers;
}

// Rounds up the number of periods less the full year. With seven periods a line, a count of 9
// gives 8 periods and (8 + 6) / 7 = 2 lines, a count of 8 gives 7 periods and 1 line, and a count
// of 1 gives none. The result has to agree with the length of PeriodesDuCalendrier, from which
// ConstruireLignes and DessinerLegende take the periods.
uint32_t LignesLegendeCalendrier(uint32_t calendrier)
{
    const int32_t n = NombrePeriodesCalendrier(calendrier);
    const uint32_t m = n > 1 ? uint32_t(n - 1) : 0;
    return (m + PeriodesParLigneLegende - 1) / PeriodesParLigneLegende;
}


} // namespace fic_imp_ressource_cours_liste
namespace fircol = fic_imp_ressource_cours_liste;

// Works on heights alone and returns one entry per printed line. Cours is an index into hauteurs,
// which the caller uses to find the matching record, so both vectors must have the same order and
// length. L is the number of legend lines, without the blank line put before them.
std::vector<TLigneDisposee> DisposerLignesCours(const std::vector<uint32_t>& hauteurs, uint32_t P, uint32_t L,
                                                bool periodes)
{
    TPaginationListe<TLigneDisposee> pages(P, [] { return TLigneDisposee{}; });
    // A page of no lines can hold nothing, and the page arithmetic below is unsigned, so this case
    // leaves before any of it.
    if (P == 0)
        return {};
    auto& lignes = pages.Lignes();
    // A legend block is one blank line and then lines numbered from 1 to L. That number becomes
    // the line's Sorte, and ConstruireLignes uses it less one as an index into its legend table.
    const auto legende = [&] {
        lignes.push_back({});
        for (uint32_t i = 1; i <= L; ++i)
            lignes.push_back({int32_t(i), -1, 0});
    };
    for (size_t i = 0; i < hauteurs.size(); ++i) {
        // A height of 0 is raised to 1, since d - 1 would otherwise wrap to a huge number of extra
        // lines.
        const uint32_t d = std::max<uint32_t>(hauteurs[i], 1);
        // The legend closes a page when the coming course would leave no room for it. P >= d + L
        // is tested first because P - L - d is unsigned and would wrap. With P = 40, L = 2 and d =
        // 3 the threshold is 35: at 35 used lines the block brings the page to 38, and the course,
        // which needs 3 more, moves to the next page through the test below.
        if (periodes && P >= d + L && pages.LignesSurPage() >= P - L - d)
            legende();
        // A course reaching the page's last line starts the next one; at the top of a page it stays, however
        // long (padding from the top would never end).
        if (pages.LignesSurPage() != 0 && d + pages.LignesSurPage() >= P)
            pages.NouvellePage();
        // A course of height 3 gives one entry with 2 extra lines, followed by two blank entries.
        // The blanks hold the space; RectCours uses the 2 to stretch the cell over them.
        lignes.push_back({0, int32_t(i), d - 1});
        for (uint32_t k = 1; k < d; ++k)
            lignes.push_back({});
    }
    // The last page gets its legend here, as no further course will trigger it. An empty list
    // prints no legend at all.
    if (periodes && !hauteurs.empty())
        legende();
    // lignes is a reference into the paginator, so without the explicit move the whole vector
    // would be copied.
    return std::move(lignes);
}

// Counts separators plus one: "A, B, C" gives 3. The search resumes two characters further on,
// past the comma and the space. A name that itself contains a comma and a space would count as two
// items, here and in ElementListeImp alike.
uint32_t NombreElementsListeImp(const std::string& texte)
{
    if (texte.empty())
        return 0;
    uint32_t n = 1;
    for (size_t p = texte.find(", "); p != std::string::npos; p = texte.find(", ", p + 2))
        ++n;
    return n;
}

// k starts at 1. For "A, B, C", k = 2 skips one separator, starts at offset 3 and returns "B,"
// with its comma, to show that the list goes on; k = 3 returns "C" without one. k = 0 and a k
// beyond the last item return an empty text, so callers may ask for more lines than the list has.
std::string ElementListeImp(const std::string& texte, uint32_t k)
{
    size_t debut = 0;
    for (uint32_t i = 1; i < k; ++i) {
        const size_t p = texte.find(", ", debut);
        if (p == std::string::npos)
            return {};
        debut = p + 2;
    }
    if (k == 0 || debut > texte.size() || (debut == 0 && texte.empty()))
        return {};
    const size_t fin = texte.find(", ", debut);
    return fin == std::string::npos ? texte.substr(debut) : texte.substr(debut, fin - debut) + ",";
}

TFicheImpRessourceCoursListe::TFicheImpRessourceCoursListe(QWidget* owner)
    : TFicheImpListe(fircol::Parametres(), owner)
{
    // Without a single course in the list, the form carries the message that no data was entered.
    int32_t total = 0, affiches = 0;
    CompteursListeCours(total, affiches);
    if (total <= 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeNaEteSaisie");
    Imprimante()->SetA_Titre(TraduireCle("FicImpRessourceCoursListeListeDesCours"));
}

TFicheImpRessourceCoursListe::~TFicheImpRessourceCoursListe() = default;

void TFicheImpRessourceCoursListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(InfosGenre(GenreAffichage::Cours).Selection.Nombre);
    // The counters come back as the total first and the displayed courses second, hence tout
    // before extraction.
    CompteursListeCours(tout, extraction);
}

// Turns the Proposee flag of the columns that depend on the data file or the preferences on or
// off. ColonneImprimee requires this flag, so a column withdrawn here no longer counts for row
// heights or for the legend, even if the user had chosen it earlier.
void TFicheImpRessourceCoursListe::ReglerColonnes()
{
    const auto regle = [](const char* nom, bool choisissable) {
        ModifierDrapeauColonne(GenreImpressionColonnes::Cours, nom, choisissable, OptionsColonne::Proposee);
    };
    regle("ColCoursInterclasse", fircol::Interclasses());
    regle("ColCoursSite", fircol::PlusieursSites());
    regle("ColCoursPeriodes", fircol::PlusieursPeriodes());
    regle("ColCoursFractionnable", fircol::PlusieursPeriodes());
    regle("ColCoursDiscipline", PreferencesUtilisateur().AfficherOngletRepartition);
    const auto& k = CrochetsDApresChargement();
    // The hooks may be unset, so each is tested before its call; a missing one leaves the column
    // out.
    regle("ColCoursStatusExportSTSWEB", k.EchangeSTSWebPropose && k.EchangeSTSWebPropose() &&
                                            k.OptionPremierEtablissement && k.OptionPremierEtablissement() == 2);
    regle("ColCoursCalendrier", NombreCalendriers() > 1);
}

bool TFicheImpRessourceCoursListe::ColonneImprimee(const std::string& nomColonne) const
{
    TDefinitionColonne* t = TableColonnes();
    if (t == nullptr)
        return false;
    // The search below moves the current record of the column table, which other code may be
    // walking; the guard restores it on return.
    XiPositionGuard garde(t);
    const uint8_t groupe = Gestionnaire() != nullptr ? Gestionnaire()->GroupeTravail() : ContexteCourantColonnes();
    constexpr uint8_t imprimee = OptionsColonne::Proposee | OptionsColonne::Affichee;
    // The search must come first: it places the table on the column's record, and Options is then
    // read from that record. Both bits are needed, since a column can be chosen but no longer
    // offered, or offered but not chosen.
    return ChercherDefinitionColonne(groupe, GenreImpressionColonnes::Cours, nomColonne) &&
           (t->Options & imprimee) == imprimee;
}

// Adds up whole lines per calendar, as two calendars do not share a line: 8 and 3 periods give 2 +
// 1 = 3 lines. ConstruireLignes builds its legend table with the same two functions, so the table
// has as many entries as this sum.
uint32_t TFicheImpRessourceCoursListe::CalculerLegende()
{
    uint32_t l = 0;
    for (uint32_t c : fircol::CalendriersLegende())
        l += fircol::LignesLegendeCalendrier(c);
    return l;
}

std::vector<uint32_t> TFicheImpRessourceCoursListe::CoursAImprimer() const
{
    std::vector<uint32_t> cours;
    TCours* h = TableCoursCourante();
    if (h == nullptr)
        return cours;
    // The courses are read into copies; the guard keeps the list's current course against the walks below.
    XiPositionGuard garde(h);
    TCours lu{};
    if (Imprimante()->RessourceSelection()) {
        const TListeCardinaux& s = InfosGenre(GenreAffichage::Cours).Selection;
        // Pairs of position in the sort index and course number: sorting them puts the selection
        // in the list's order, whatever the order in which the courses were selected.
        std::vector<std::pair<uint32_t, uint32_t>> places;
        const auto ajouter = [&](uint32_t c) {
            if (LireCours(c, lu))
                places.emplace_back(XiPositionDeArticle(h, c, IndexCours::Tri), c);
        };
        for (uint32_t i = 0; i < s.Nombre; ++i) {
            const uint32_t c = s.Elements[i];
            if (!LireCours(c, lu))
                continue;
            // Kept before ajouter is called, because ajouter reads into the same lu and would
            // replace the values of the course being examined.
            const bool pere = lu.Parente == ParenteCours::Pere;
            ajouter(c);
            if (pere && AffichageCoursFils())
                for (uint32_t fils : ListerCoursFils(c))
                    ajouter(fils);
        }
        std::sort(places.begin(), places.end());
        // A son selected along with his father is added twice, once through each. Both pairs are
        // equal and adjacent after the sort, so one of them goes.
        places.erase(std::unique(places.begin(), places.end()), places.end());
        for (const auto& p : places)
            cours.push_back(p.second);
    } else if (Imprimante()->RessourceExtraction()) {
        const uint32_t n = NombreLignesCours();
        // List rows are numbered from 1, and the extraction is already in display order, so no
        // sort is needed.
        for (uint32_t ligne = 1; ligne <= n; ++ligne)
            cours.push_back(CoursDeLaLigne(ligne));
    } else {
        // Every course of the list, extracted or not, in the list's order.
        for (uint32_t c : cadre::NumerosDansIndex(h, IndexCours::Tri))
            if (LireCours(c, lu) && lu.StatutCours == StatutCours::Enseignement &&
                (lu.Parente != ParenteCours::Fils || AffichageCoursFils()))
                cours.push_back(c);
    }
    // Only the courses taught in the displayed weeks.
    std::erase_if(cours, [&](uint32_t c) { return !LireCours(c, lu) || lu.DansDomaine == 0; });
    return cours;
}

// Expects the course to be the table's current record and the line to be zeroed: NombrePeriodes is
// counted up from its present value, and fields skipped below must read as empty. ConstruireLignes
// sees to both.
void TFicheImpRessourceCoursListe::RemplirLigne(TLigneImpCours& l)
{
    TCours* h = TableCoursCourante();
    // A copy, so that the fields read further down stay those of this course even if a call in
    // between reloads the table's buffer.
    const TCours c = *h;
    const TypeDomaineHebdomadaire& semaines = SemainesPeriodeActiveCours();
    // Takes a column but no course: the text is that of the current course, limited to the weeks
    // of the active period.
    const auto texte = [&](int32_t colonne) { return TexteCelluleCours(colonne, semaines); };
    const bool fils = c.Parente == ParenteCours::Fils;
    l.Fils = fils ? 1 : 0;
    l.Couleur = CouleurTexteEtatCours(c.Etat);
    Ecrire(l.Duree, texte(ColonneCours::Duree));
    const TJourHeureCours jh = JourHeureCoursCourant();
    Ecrire(l.JourHeure, jh.Jour);
    // The time in the day is written for a placed course; otherwise the zeroed field stays empty
    // and the day column shows its first text alone.
    if (jh.Place)
        Ecrire(l.HeureDansJour, jh.Heure);
    l.Calendrier = c.Calendrier;
    const std::vector<uint32_t> periodes = fircol::PeriodesDuCalendrier(c.Calendrier);
    {
        XiPositionGuard garde(HandlePeriodes());
        for (uint32_t periode : periodes) {
            // The slots are fixed arrays in the record; periods past their capacity are dropped
            // rather than written beyond the end.
            if (l.NombrePeriodes >= MaxPeriodesImpCours)
                break;
            const size_t i = l.NombrePeriodes++;
            // White marks a slot that has nothing to show, and the column's drawing skips it. It
            // remains when the period can't be read or shares no week with the course's potential
            // domain.
            l.CouleursPeriodes[i] = clWhite;
            if (TPeriode* p = PeriodeLue(periode)) {
                if (!(p->DomainePeriode & c.DomainePotentiel).EstVide())
                    l.CouleursPeriodes[i] = TColor(uint32_t(p->Couleur) & 0xFFFFFFu);
                // Libelle is a length-prefixed string: byte 0 holds the length and the text starts
                // at 1. A one-letter name is padded with a space, so that the two characters,
                // which have no terminator, are defined.
                for (size_t k = 0; k < 2; ++k)
                    l.CodesPeriodes[i][k] = k < p->Libelle[0] ? char(p->Libelle[1 + k]) : ' ';
                l.MarquesPeriodes[i] = p->EstCloturee ? 1 : 0;
            }
        }
    }
    // Reads the current course again after the walk through the periods, so that the cell texts
    // below start from a freshly loaded record.
    XiLireArticle(h, XiNumeroCourant(h));
    Ecrire(l.LibelleCalendrier, texte(ColonneCours::Calendrier));
    l.Variable = c.Fractionnable != 0 ? 1 : 0;
    bool fixe = false;
    // The call also sets fixe, so FrequencePetite has to be filled after it. The flag makes the
    // cell print one point smaller.
    Ecrire(l.Frequence, TexteFrequenceCoursCourant(fixe));
    l.FrequencePetite = fixe ? 1 : 0;
    if (!fils)
        Ecrire(l.NbPlacesPossibles, texte(ColonneCours::NbPlacesPossibles));
    Ecrire(l.Repartition, texte(ColonneCours::Repartition));
    Ecrire(l.Professeurs, texte(ColonneCours::Prof));
    Ecrire(l.Matiere, texte(ColonneCours::Matiere));
    Ecrire(l.Classes, texte(ColonneCours::Classe));
    Ecrire(l.Effectif, texte(ColonneCours::Effectif));
    Ecrire(l.GroupeAGenerer, texte(ColonneCours::GroupeAGenerer));
    Ecrire(l.Salles, texte(ColonneCours::Salle));
    Ecrire(l.Sites, texte(ColonneCours::Site));
    l.Interclasse = c.AvecInterClasse != 0 ? 1 : 0;
    Ecrire(l.Discipline, texte(ColonneCours::Discipline));
    Ecrire(l.Alternance, texte(ColonneCours::Alt));
    Ecrire(l.Modalite, texte(ColonneCours::Mod));
    // The co-teaching mark is kept for teaching courses that are not sons, so a son's line does
    // not show it even if its record has the flag.
    l.CoEnseignement = !fils && c.StatutCours == StatutCours::Enseignement && c.CoEnseignement != 0 ? 1 : 0;
    Ecrire(l.Ponderation, texte(ColonneCours::Pond));
    Ecrire(l.Libelle, texte(ColonneCours::Libelle));
    Ecrire(l.DerniereModif, texte(ColonneCours::DateModif));
    l.StatutSolvane = c.StatutExportationSolvane;
    l.BloqueursSolvane = BloqueursExportCoursCourant();
    l.StatutSTS = EtatExportSTSCoursCourant().Statut;
    l.Impression = c.Impression;
    // No key means nothing to print for this setting, and the cell stays empty.
    if (const char* cle = CleImpressionSeancesProfs(c.TypeImpressionSeances))
        Ecrire(l.SeancesProfs, TraduireCle(cle));
    XiLireArticle(h, XiNumeroCourant(h));
}

// The height is the longest of the three list columns among those printed. Three teachers, one
// class and two rooms give 3; with the teacher column hidden they give 2. The minimum of 1 covers
// courses whose lists are empty.
uint32_t TFicheImpRessourceCoursListe::HauteurCours(const TLigneImpCours& l) const
{
    uint32_t d = 1;
    const std::pair<const char*, std::string> listes[] = {
        {"ColCoursProf", Lire(l.Professeurs)}, {"ColCoursClasse", Lire(l.Classes)}, {"ColCoursSalle", Lire(l.Salles)}};
    for (const auto& [nom, texte] : listes)
        if (ColonneImprimee(nom))
            d = std::max(d, NombreElementsListeImp(texte));
    return d;
}

uint32_t TFicheImpRessourceCoursListe::ConstruireLignes(uint32_t P)
{
    FLignes.Creer();
    // Returning 0 here leaves the freshly created list empty.
    if (!CapacitePageSuffisante(P, 1))
        return 0;
    const bool periodes = ColonneImprimee("ColCoursPeriodes");
    // Without the periods column the legend has no purpose, so its height is 0 and
    // DisposerLignesCours is told not to place it.
    FLegende = periodes ? CalculerLegende() : 0;
    uint8_t& enAttente = EtatTriListes().TriCoursEnAttente;
    // A sort still pending is done before CoursAImprimer, which takes its order from the sort
    // index or the displayed rows.
    if (enAttente != 0)
        TrierListeCours(enAttente, EtatTriListes().TriCours1, EtatTriListes().TriCours2, true, true, true);

    TCours* h = TableCoursCourante();
    // Without a course table this comes back empty, so the loop skipped below leaves no height
    // missing.
    const std::vector<uint32_t> cours = CoursAImprimer();
    // Every course's line, read once: its height decides the layout.
    std::vector<TLigneImpCours> premieres(cours.size());
    std::vector<uint32_t> hauteurs;
    hauteurs.reserve(cours.size());
    if (h != nullptr) {
        XiPositionGuard garde(h);
        for (size_t i = 0; i < cours.size(); ++i) {
            // The record is a flat block of bytes, cleared as a whole. If the read then fails, the
            // line stays blank but keeps its height entry, so that indexes in hauteurs and
            // premieres still match.
            std::memset(static_cast<void*>(&premieres[i]), 0, sizeof(TLigneImpCours));
            if (XiLireArticle(h, cours[i]))
                RemplirLigne(premieres[i]);
            hauteurs.push_back(HauteurCours(premieres[i]));
        }
    }
    // The legend's lines: each calendar's periods, seven a line.
    std::vector<std::pair<uint32_t, uint8_t>> legende;
    for (uint32_t c : periodes ? fircol::CalendriersLegende() : std::vector<uint32_t>{})
        for (uint32_t j = 0; j < fircol::LignesLegendeCalendrier(c); ++j)
            legende.emplace_back(c, uint8_t(j * PeriodesParLigneLegende));

    uint32_t rang = 0;
    for (const TLigneDisposee& d : DisposerLignesCours(hauteurs, P, FLegende, periodes)) {
        TLigneImpCours& l = FLignes.Nouvelle();
        // Kind 0 takes the record of its course and a positive kind takes a legend entry. A line
        // of neither kind gets nothing but its Sorte, and the cell routines leave it blank.
        if (d.Sorte == 0) {
            std::memcpy(static_cast<void*>(&l), &premieres[size_t(d.Cours)], sizeof l);
            l.LignesSupplementaires = d.Supplementaires;
        } else if (d.Sorte > 0 && size_t(d.Sorte) <= legende.size()) {
            const auto& [calendrier, premiere] = legende[size_t(d.Sorte - 1)];
            l.Calendrier = calendrier;
            l.PremierePeriodeLegende = premiere;
            // The last line of a calendar may be short: with 8 periods, the line starting at 7
            // holds min(7, 8 - 7) = 1.
            const size_t n = fircol::PeriodesDuCalendrier(calendrier).size();
            l.NombrePeriodesLegende = uint8_t(std::min<size_t>(PeriodesParLigneLegende, n - premiere));
        }
        // Set after the copy, which covers the whole record and would overwrite it.
        l.Sorte = d.Sorte;
        FLignes.Ajouter(++rang);
    }
    return FLignes.Nombre();
}

uint32_t TFicheImpRessourceCoursListe::PreparerLignes()
{
    return ConstruireLignes(Rapport().LignesParPage);
}

void TFicheImpRessourceCoursListe::LibererLignes()
{
    // Cleared before the lines are released, since it points to one of them.
    FCourante = nullptr;
    FLignes.Liberer();
}

void TFicheImpRessourceCoursListe::DefinirColonnes(TQRVCLBande& bande)
{
    // The base comes first. The drawing routines compare their name with FPremiereColonne when
    // they draw, not when they are created, so it can be settled afterwards.
    TFicheImpListe::DefinirColonnes(bande);
    FPremiereColonne.clear();
    if (ListeParametrable() == nullptr)
        return;
    // Columns count from 1. One without a routine draws nothing, so the legend is tied to the
    // first column that has one; otherwise it would be lost whenever such a column stood first.
    for (int32_t i = 1; i <= ListeParametrable()->NombreColonnesImprimables() && FPremiereColonne.empty(); ++i)
        if (const std::string nom = ListeParametrable()->TitreColonne(i); RoutineColonne(nom))
            FPremiereColonne = nom;
}

// The result tells whether the column is a text column of this base, not whether there is text: a
// blank or legend line returns true with an empty text. k is the line within the course, from 1.
bool TFicheImpRessourceCoursListe::TexteLigne(const TLigneImpCours& ligne, const std::string& nomColonne, uint32_t k,
                                              std::string& texte) const
{
    texte.clear();
    const fircol::TColonneCoursImp* c = fircol::ColonneTexte(nomColonne);
    if (c == nullptr || !fircol::ColonneDeLaBase(nomColonne))
        return false;
    if (ligne.Sorte != 0)
        return true;
    if (c->Forme == fircol::TFormeCellule::Liste)
        texte = ElementListeImp(c->Texte(ligne), k);
    else if (k == 1)
        texte = c->Texte(ligne);
    else if (nomColonne == "ColCoursJourHeure" && k == ligne.LignesSupplementaires + 1)
        texte = Lire(ligne.HeureDansJour);
    return true;
}

const char* TFicheImpRessourceCoursListe::ImageExportSolvane(uint8_t statut, uint16_t bloqueurs)
{
    switch (statut) {
    case 0:
        // In this status an unplaced service also turns the image red; in status 1 that blocker is
        // not looked at.
        return (bloqueurs & (MasqueBloqueursExport | MasqueAutresBloqueursExport | BloqueurNonPlaceService)) != 0
                   ? "CoursExportSVCours&ServiceRouge"
                   : "CoursExportSVCours&Service";
    case 1:
        return (bloqueurs & (MasqueBloqueursExport | MasqueAutresBloqueursExport)) != 0 ? "CoursExportSVCoursRouge"
                                                                                          : "CoursExportSVCours";
    case 2: return "CocheCroixRouge";
    default: return nullptr;
    }
}

const char* TFicheImpRessourceCoursListe::ImageExportSTS(uint8_t statut)
{
    // Statuses 0 and 1 share an image. An unknown status gives null, which the drawing takes as an
    // empty cell.
    switch (statut) {
    case 0:
    case 1: return "CoursExportSTSExportable";
    case 2: return "CoursExportSTSNonExportable";
    case 3: return "CocheCroixRouge";
    default: return nullptr;
    }
}

TFicheImpRessourceCoursListe::TMarqueVariable TFicheImpRessourceCoursListe::MarqueVariable(bool variable,
                                                                                         bool noirEtBlanc)
{
    TMarqueVariable m;
    m.Texte = TraduireCle(variable ? "FicImpRessourceCoursListeVAbreviationDeVariable"
                                   : "FicImpRessourceCoursListeFAbreviationDeFixe");
    // clNone tells the caller to paint no background, so the letter prints black on the cell's
    // white.
    if (noirEtBlanc) {
        m.Fond = clNone;
        m.CouleurTexte = clBlack;
    } else {
        // Red is the low byte of these colours, as the brightness computation in DessinerLegende
        // also assumes. Both grounds are dark enough for white text.
        m.Fond = variable ? TColor(0x404080) : TColor(0x0909BB);
        m.CouleurTexte = clWhite;
    }
    return m;
}

bool TFicheImpRessourceCoursListe::RectCours(const TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                             QRect& rect) const
{
    // Refuses blank and legend lines, so a cell routine runs once per course, from its first line,
    // and covers the extra lines itself.
    if (!etat.LigneLue || FCourante == nullptr || FCourante->Sorte != 0)
        return false;
    const TEtatRapportBande& r = bande.Rapport();
    const uint32_t derniere = std::min<uint32_t>(ligne + FCourante->LignesSupplementaires,
                                                 r.LignesFixes + r.LignesParPage - 1);
    bande.RectLignes(rect, int32_t(ligne), int32_t(derniere));
    return true;
}

void TFicheImpRessourceCoursListe::DessinerLegende(TQRVCLBande& bande, QPainter& canevas, QRect rect)
{
    namespace F = FormatTexteBande;
    // The rectangle received is that of one column; it is widened to the whole line here.
    bande.RectColonnes(rect, 1, bande.RecupereNombreColonnes());
    bande.PeindreFond(canevas, rect, clWhite, true);
    const std::vector<uint32_t> periodes = fircol::PeriodesDuCalendrier(FCourante->Calendrier);
    const int32_t largeur = rect.width() / int32_t(PeriodesParLigneLegende);
    const int32_t h = rect.height();
    XiPositionGuard garde(HandlePeriodes());
    for (uint32_t i = 0; i < FCourante->NombrePeriodesLegende; ++i) {
        const size_t n = size_t(FCourante->PremierePeriodeLegende) + i;
        // A period that can't be read leaves its place empty; the others don't shift, because the
        // left edge comes from i.
        TPeriode* p = n < periodes.size() ? PeriodeLue(periodes[n]) : nullptr;
        if (p == nullptr)
            continue;
        const std::string nom = LireChaineImp(p->Libelle);
        const QString code = QString::fromStdString(nom).left(2);
        const int32_t gauche = rect.left() + int32_t(i) * largeur;
        // The box holds the code (on the period's colour unless in black and white), the name follows it.
        const QRect boite(gauche + h / 6, rect.top() + h / 6, h + h / 3, h - h / 3);
        TColor encre = clBlack;
        if (!NoirEtBlanc()) {
            const uint32_t c = uint32_t(p->Couleur) & 0xFFFFFFu;
            bande.PeindreFond(canevas, boite, TColor(c), false);
            // Weighted brightness with weights adding up to 1000, so 128000 is the middle of the 0
            // to 255 scale. Pure red gives 255 * 299 = 76245 and white ink; yellow gives 225930
            // and black ink.
            const uint32_t clarte = (c & 0xFF) * 299 + ((c >> 8) & 0xFF) * 587 + ((c >> 16) & 0xFF) * 114;
            encre = clarte < 128000 ? clWhite : clBlack;
        }
        bande.AppliquerPolice(canevas, encre, false, false);
        TQRVCLBande::EcrireTexte(canevas, boite, code, F::Centre | F::CentreVertical | F::LigneSeule, false, {});
        TQRVCLBande::TracerBordures(canevas, boite, BorduresBande::Toutes, clBlack);
        const QRect texte(boite.right() + h / 3, rect.top(), largeur - boite.width() - h / 2, h);
        bande.AppliquerPolice(canevas, clBlack, false, false);
        TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(nom), F::Gauche | F::CentreVertical | F::LigneSeule,
                                 true, QStringLiteral("."));
    }
}

TDessinColonne TFicheImpRessourceCoursListe::RoutineColonne(const std::string& nomColonne)
{
    namespace F = FormatTexteBande;
    // The same refusal as in TexteLigne: null means the column has no drawing in this base.
    if (!fircol::ColonneDeLaBase(nomColonne))
        return nullptr;
    // Titles; the legend over the whole line from the first column; then the course's own cell.
    const auto routine = [this, nomColonne](auto dessin) -> TDessinColonne {
        // The name is captured by value, as the routine outlives the parameter, which is a
        // reference.
        return [this, nomColonne, dessin](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                          QRect& rect) {
            if (etat.LigneFixe && ligne == 0) {
                DessinerTitre(bande, canevas, rect, nomColonne);
                return;
            }
            // The other columns return without drawing on a legend line; painting their cells
            // would cover the legend that the first column spreads over the line.
            if (etat.LigneLue && FCourante != nullptr && FCourante->Sorte > 0) {
                if (nomColonne == FPremiereColonne) {
                    canevas.save();
                    DessinerLegende(bande, canevas, rect);
                    canevas.restore();
                }
                return;
            }
            // From here on cellule covers all the lines of the course, while premiere keeps the
            // rectangle of its first line and so gives the line height.
            QRect cellule = rect;
            if (!RectCours(bande, ligne, etat, cellule))
                return;
            QRect premiere = rect;
            // A cell's smaller font or underline stays in it.
            canevas.save();
            dessin(bande, canevas, cellule, premiere);
            canevas.restore();
        };
    };
    const auto fils = [this] { return FCourante->Fils != 0; };
    constexpr uint16_t formatHaut = F::Haut | F::LigneSeule;

    if (const fircol::TColonneCoursImp* c = fircol::ColonneTexte(nomColonne))
        return routine([this, c, nomColonne, fils](TQRVCLBande& bande, QPainter& canevas, QRect& cellule,
                                                                QRect& premiere) {
            QRect fond = cellule;
            // A son's text moves in by a tenth of the cell, 20 for a width of 200. The background
            // is still painted over the full cell.
            if (c->Forme != fircol::TFormeCellule::Texte && fils())
                fond.setLeft(cellule.left() + cellule.width() / 10);
            bande.PeindreFond(canevas, cellule, clWhite, true);
            const bool petite = nomColonne == "ColCoursFrequence" && FCourante->FrequencePetite != 0;
            bande.AppliquerPolice(canevas, FCourante->Couleur, false, fils(), petite);
            if (petite) {
                QFont f = canevas.font();
                f.setPointSize(std::max(1, bande.Rapport().PoliceTaille - 1));
                canevas.setFont(f);
            }
            const uint32_t lignes = FCourante->LignesSupplementaires + 1;
            for (uint32_t k = 1; k <= lignes; ++k) {
                std::string t;
                TexteLigne(*FCourante, nomColonne, k, t);
                if (t.empty())
                    continue;
                QRect r = fond.adjusted(2, 0, -2, 0);
                const int32_t h = premiere.height();
                r.setTop(cellule.top() + int32_t(k - 1) * h);
                // The last text line stops at the cell's bottom, which RectCours may have cut at
                // the end of the page.
                r.setBottom(std::min(cellule.bottom(), r.top() + h - 1));
                const bool heure = nomColonne == "ColCoursJourHeure" && k == lignes && k > 1;
                TQRVCLBande::EcrireTexte(canevas, r, QString::fromStdString(t),
                                         uint16_t(formatHaut | (heure ? F::Droite : c->Alignement)), true,
                                         QStringLiteral("."));
            }
            // A course of one line writes its time in day over the same line, on the right.
            if (nomColonne == "ColCoursJourHeure" && lignes == 1 && !Lire(FCourante->HeureDansJour).empty())
                TQRVCLBande::EcrireTexte(canevas, premiere.adjusted(2, 0, -2, 0),
                                         QString::fromStdString(Lire(FCourante->HeureDansJour)),
                                         uint16_t(formatHaut | F::Droite), false, {});
            // The image takes a square one line high in the bottom right corner, and is drawn
            // after the texts so that it stays visible over a long one.
            if (nomColonne == "ColCoursMod" && FCourante->CoEnseignement != 0) {
                const int32_t h = premiere.height();
                const QRect carre(cellule.right() - h + 1, cellule.bottom() - h + 1, h, h);
                Rapport().DessinerImage(canevas, carre, ImageRessource("CoursCoEnseignement"), clWhite);
            }
            // Borders come last, since the backgrounds and images drawn before would cover them.
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        });

    if (nomColonne == "ColCoursPeriodes")
        return routine([this](TQRVCLBande& bande, QPainter& canevas, QRect& cellule, QRect& premiere) {
            const TLigneImpCours& l = *FCourante;
            const int32_t n = l.NombrePeriodes;
            const int32_t h = premiere.height();
            if (n > 0) {
                // The width is shared equally among the calendar's periods, 20 each for 7 periods
                // in 140. Skipped slots keep their place, so in this column the courses of one
                // calendar line up.
                const int32_t largeur = cellule.width() / n;
                for (int32_t i = 0; i < n; ++i) {
                    if (l.CouleursPeriodes[i] == clWhite)
                        continue;
                    const int32_t gauche = cellule.left() + i * largeur;
                    const QRect slot(QPoint(gauche + h / 7, premiere.top() + h / 6),
                                     QPoint(gauche + largeur - 1, premiere.bottom() - h / 6));
                    // Without colours the two-letter code in a frame tells the periods apart; in
                    // colour, hatching marks a closed period.
                    if (NoirEtBlanc()) {
                        bande.AppliquerPolice(canevas, clBlack, false, false);
                        QFont f = canevas.font();
                        f.setPointSize(std::max(1, bande.Rapport().PoliceTaille - 2));
                        canevas.setFont(f);
                        TQRVCLBande::EcrireTexte(canevas, slot, QString::fromLatin1(l.CodesPeriodes[i], 2).trimmed(),
                                                 F::Centre | F::CentreVertical | F::LigneSeule, false, {});
                        TQRVCLBande::TracerBordures(canevas, slot, BorduresBande::Toutes, clBlack);
                    } else {
                        bande.PeindreFond(canevas, slot, l.CouleursPeriodes[i], false);
                        if (l.MarquesPeriodes[i] != 0)
                            TQRVCLBande::Hachurer(canevas, slot, std::max(1, slot.height() / 2), 1);
                    }
                }
            }
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        });

    if (nomColonne == "ColCoursFractionnable")
        return routine([this](TQRVCLBande& bande, QPainter& canevas, QRect& cellule, QRect& premiere) {
            bande.PeindreFond(canevas, premiere, clWhite, true);
            const int32_t h = premiere.height();
            // The margin h / 6 is taken off twice: a line of 30 gives a square of 20, centred
            // across the cell.
            const int32_t cote = h - 2 * (h / 6);
            const QRect carre(premiere.left() + (premiere.width() - cote) / 2, premiere.top() + h / 6, cote, cote);
            const TMarqueVariable m = MarqueVariable(FCourante->Variable != 0, NoirEtBlanc());
            if (m.Fond != clNone)
                bande.PeindreFond(canevas, carre, m.Fond, false);
            bande.AppliquerPolice(canevas, m.CouleurTexte, true, false);
            QFont f = canevas.font();
            f.setPointSize(std::max(1, bande.Rapport().PoliceTaille - 2));
            canevas.setFont(f);
            TQRVCLBande::EcrireTexte(canevas, carre, QString::fromStdString(m.Texte),
                                     F::Centre | F::CentreVertical | F::LigneSeule, false, {});
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        });

    if (nomColonne == "ColCoursInterclasse")
        return routine([this](TQRVCLBande& bande, QPainter& canevas, QRect& cellule, QRect& premiere) {
            DessinerMarqueImage(*this, bande, canevas, premiere, FCourante->Interclasse != 0, "CocheCroixRouge");
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        });

    if (nomColonne == "ColCoursStatusExportSolvane" || nomColonne == "ColCoursStatusExportSTSWEB") {
        const bool solvane = nomColonne == "ColCoursStatusExportSolvane";
        return routine([this, solvane](TQRVCLBande& bande, QPainter& canevas, QRect& cellule, QRect& premiere) {
            bande.PeindreFond(canevas, premiere, clWhite, true);
            const char* image = solvane ? ImageExportSolvane(FCourante->StatutSolvane, FCourante->BloqueursSolvane)
                                        : ImageExportSTS(FCourante->StatutSTS);
            // No image for the status leaves a white cell, still framed below.
            if (image != nullptr) {
                QRect carre = premiere;
                TQRVCLReport::CarreCentre(carre, 0.8);
                Rapport().DessinerImage(canevas, carre, ImageRessource(image), clWhite);
            }
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        });
    }

    if (nomColonne == "ColCoursImpressionMonoBloc")
        return routine([this, fils](TQRVCLBande& bande, QPainter& canevas, QRect& cellule, QRect& premiere) {
            bande.PeindreFond(canevas, premiere, clWhite, true);
            const TImpressionMonoBloc m = ImpressionMonoBlocCellule(FCourante->Impression);
            if (m.Coche) {
                const int32_t h = premiere.height();
                // The tick is centred in a box one and a half lines wide, and the text starts
                // where that box ends: at 30 from the left for a line of 20.
                QRect gauche(premiere.left(), premiere.top(), h + h / 2, h);
                TQRVCLReport::CarreCentre(gauche, 0.8);
                Rapport().DessinerImage(canevas, gauche, ImageRessource("CocheVerte"), clWhite);
                if (m.Texte != nullptr) {
                    const QRect texte(premiere.left() + h + h / 2, premiere.top(), premiere.width() - h - h / 2, h);
                    bande.AppliquerPolice(canevas, FCourante->Couleur, false, fils());
                    TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(TraduireCle(m.Texte)),
                                             F::Gauche | F::Haut | F::LigneSeule, true, QStringLiteral("."));
                }
            }
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        });
    // An unknown name gets no routine; DefinirColonnes relies on this null to pass over such a
    // column.
    return nullptr;
}
