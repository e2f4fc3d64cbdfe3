/*
 * Turns imported rows into courses of the current base, for two layouts: one course per line with
 * its own fields, and a teacher planning whose grid cells name the classes seen at a given hour.
 * Both layouts create the course unplaced through CreerCoursImporte, attach resources to it, and
 * finish with PlacerOuDeplacer. The line import writes as it reads, while the planning import
 * collects cells in CoursParPlace and writes only in Finaliser, after two grouping passes, inside
 * a trial held by FEssai. The code works through a current course record, so ChercherCours is
 * called again before the steps that depend on it.
 */
#include "exchange/colonnes/ImportsCours.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "courses/GroupesDeCours.h"
#include "courses/PeriodesCours.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "exchange/CoursImportes.h"
#include "exchange/colonnes/ChampsImport.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinTri.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TablePrecisions.h"
#include "model/records/Calendriers.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRessources.h"
#include "model/courses/RemplacementRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

namespace creation_cours_importes {

using S = TypeDomaineHebdomadaire;

// Returns false when the table hands back course 0. On success the new course is the current one,
// which callers rely on: they read CoursCourant() straight after the call to learn its number.
bool CreerCoursImporte(uint32_t matiere, uint32_t ponderation, uint32_t duree, uint8_t periode, const S& semaines)
{
    const uint32_t cours = CreerCoursImporte(matiere, ponderation, duree, CalendrierDuRang(1), semaines, [&](TCours& c) {
        c.DansDomaine = 1;
        c.Parente = ParenteCours::Simple;
        c.Periode = periode;
    });
    if (cours == 0)
        return false;
    ExtraireCoursCourant(true);
    // The extraction comes between creation and return, so the course is selected again to keep
    // the promise made to callers whatever record the extraction left current.
    ChercherCours(cours);
    return true;
}

// Expects a course that already has its resources. Tries the wanted place and otherwise writes the
// unplaced state, clearing the place, the state and the week domain together so that the three
// agree. Passing NONPLACE() as the place goes straight to the unplaced branch.
void PlacerOuDeplacer(uint32_t cours, uint32_t place, const S& semaines)
{
    ChercherCours(cours);
    TCours* h = TableCoursCourante();
    // The period is read before the checks and passed on by value, so the placement uses the
    // course's own period even if another record becomes current in between.
    const uint8_t periode = h->Periode;
    const uint32_t nonPlace = NONPLACE();
    // A taken place and a fortnightly course leave the course unplaced, without a word.
    if (place < nonPlace && periode != PeriodeCours::SemaineQ &&
        PlacementPossibleCoursCourant(place, h->Duree, periode, semaines)) {
        ChercherCours(cours);
        PlacerCoursCourantParCrochet(EtatCours::Pose, place, true, periode, semaines);
        return;
    }
    ChercherCours(cours);
    h->Place = nonPlace;
    h->Etat = EtatCours::NonPlace;
    h->DomaineCours = S{};
    XiModifier(h);
}


// Both course imports count courses and separate a cell's resources with "+" unless the options say otherwise.
void DeclarerEntiteCours(TImportationEnColonnes& import)
{
    import.EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportCours");
    if (!import.Options.Existe("SEPARATEURRESSOURCE"))
        import.Options.Ajouter("SEPARATEURRESSOURCE", ValeurChaine("+"));
}

} // namespace creation_cours_importes
namespace cci = creation_cours_importes;

// The names given here are the keys by which ImporterLigne and Commencer find the fields again, so
// a renamed field must be renamed there too. ChampParNom is followed by a dynamic_cast, so a field
// changed to another class would be treated as absent rather than reported.
template <>
void TImportEnColonnesCours::DeclarerChamps()
{
    cci::DeclarerEntiteCours(*this);
    const TypeInfosBase& infos = InfosBase();
    const TypeDuree pas = AffecterDuree(infos.DureePlace);
    // The maximum with 1 keeps the longest allowed duration at one slot or more, so the upper
    // bound cannot fall below the step when the base gives no slots per day.
    const TypeDuree jour = AffecterDuree(infos.DureePlace * std::max(infos.NombrePlacesParJour, 1));
    AjouterChampDuree("DUREE", true, pas, pas, jour, pas, TraduireCle("WinImportExportDuree"));
    auto frequence = std::make_unique<TChampEnumString>("FREQUENCE", TraduireCle("WinImportExportFrequence"),
                                                        TraduireCle("WinImportExportFrequenceC"), true);
    // The order of this list carries meaning: ranks start at 1 and ImporterLigne subtracts 1 to
    // get the period. "Q1" has rank 1 and gives period 0, "H" has rank 3 and gives period 2. A
    // value inserted in the middle would shift the periods of those after it.
    int32_t rang = 0;
    for (const char* valeur : {"Q1", "Q2", "H", "Q"})
        frequence->AjouterValeur(valeur, ++rang);
    frequence->ValeurParDefaut = "H";
    AjouterChampDe(std::move(frequence));
    AjouterChampListe("PROFESSEUR", false, 49, TraduireCle("WinConstEnseignant"));
    AjouterChampTexte("CODEMATIERE", true, "", true, 6, TraduireCle("WinImportExportCodeMatiere"),
                      TraduireCle("WinImportExportCodeMatiereC"));
    AjouterChampTexte("LIBELLEMATIERE", true, "", true, 30, TraduireCle("WinImportExportLibelleMatiere"),
                      TraduireCle("WinImportExportLibelleMatiereC"));
    auto classes = std::make_unique<TChampStructures>("CLASSE", TraduireCle("WinConstDiplomeC"), "", false);
    // An empty class cell is accepted because a line may bring only a teacher or a room;
    // ImporterLigne refuses the line when the three kinds of resource are missing together.
    classes->VideAutorise = true;
    classes->FormesAcceptees = FormesStructures::Groupes | FormesStructures::Classes | FormesStructures::Parties;
    AjouterChampDe(std::move(classes));
    AjouterChampListe("SALLE", false, 15, TraduireCle("WinConstSalle"));
    AjouterChampsDiscipline('+', true, "DISCLIB", "DISCIPLINE");
    AjouterChampFacultatif(std::make_unique<TChampAlternance>("ALT", TraduireCle("WinImportExportAlternance"),
                                                      TraduireCle("WinImportExportAlternanceC"), false));
    AjouterChampTexte("MOD", false, "", true, 2, TraduireCle("WinImportExportModalite"),
                      TraduireCle("WinImportExportModaliteC"));
    AjouterChampBooleen("COENS", false, false, TraduireCle("WinImportExportCoEnseignement"),
                        TraduireCle("WinImportExportCoEnseignementC"));
    AjouterChampFacultatif(std::make_unique<TChampPonderation>("POND", TraduireCle("WinConstPonderation"),
                                                       TraduireCle("WinConstPonderationC"), false));
    AjouterChampDe(std::make_unique<TChampJourOuvres>("JOUR", TraduireCle("WinImportExportJour"),
                                                      TraduireCle("WinImportExportJourC"), false));
    AjouterChampDe(std::make_unique<TChampHeureCours>("HEURE", TraduireCle("WinImportExportHeureDebut"),
                                                      TraduireCle("WinImportExportHeureDebutC"), false));
}

// Fixes the weeks used by the whole import to 1 to 52 and passes the resource separator to the
// fields. Only the first character of the option counts, and an empty option leaves the fields
// with the separator they already have.
template <>
void TImportEnColonnesCours::Commencer()
{
    Semaines = TypeDomaineHebdomadaire::DeA(1, 52);
    const std::string separateur = Options.LireChaine("SEPARATEURRESSOURCE", "+");
    if (separateur.empty())
        return;
    if (auto* classes = dynamic_cast<TChampStructures*>(ChampParNom("CLASSE")))
        classes->Separateur = separateur.front();
    for (const char* nom : {"PROFESSEUR", "SALLE"})
        if (auto* liste = dynamic_cast<TChampStringListe*>(ChampParNom(nom)))
            liste->Separateur = separateur.front();
}

namespace imports_cours {

// Returns a copy of the cell's elements, and an empty list when the field is absent or is not a
// list field, so callers need no null test.
std::vector<std::string> Valeurs(const TImportationEnColonnes& import, const char* nom)
{
    const auto* liste = dynamic_cast<const TChampStringListe*>(import.ChampParNom(nom));
    return liste != nullptr ? liste->Elements : std::vector<std::string>{};
}

} // namespace imports_cours
namespace imco = imports_cours;

// Works in a fixed order: check the line, resolve the references, create the course, attach the
// resources, settle co-teaching, then place. The references needed at creation are resolved first
// so that the course is created with its final subject, weighting, duration and period.
template <>
void TImportEnColonnesCours::ImporterLigne(int32_t, TCorrespondanceImport&)
{
    const std::vector<std::string> professeurs = imco::Valeurs(*this, "PROFESSEUR");
    const std::vector<std::string> salles = imco::Valeurs(*this, "SALLE");
    const auto* structures = dynamic_cast<const TChampStructures*>(ChampParNom("CLASSE"));
    // This test stands before the simulation exit, so a dry run rejects the same resourceless
    // lines as a real import.
    if (professeurs.empty() && salles.empty() && (structures == nullptr || structures->NombreStructures() == 0))
        throw EExceptionImportStatut(4, TraduireCle("FicImportErreurLigneIgnoreePasDeRessource"));
    if (EnSimulation)
        return;
    TCours modele{};
    InitialiserCours(modele);
    // The combined field supplies code and label first. The separate code and label fields then
    // override it one by one, and only when they hold text, so a file may fill just one of them.
    std::string code = SousValeur("DISCCL", 0);
    std::string libelle = SousValeur("DISCCL", 1);
    if (const std::string v = TexteDe(NomCompose({"DISCIPLINE", "DISCCODE"})); !v.empty())
        code = v;
    if (const std::string v = TexteDe(NomCompose({"DISCIPLINE", "DISCLIB"})); !v.empty())
        libelle = v;
    const uint32_t discipline = ResoudreDiscipline(code, libelle, modele.Discipline);
    const auto* alt = dynamic_cast<const TChampAlternance*>(ChampParNom("ALT"));
    const uint32_t alternance =
        alt != nullptr ? ResoudreAlternance(alt->Code, alt->NombreSemaines, 0) : 0;
    const uint32_t modalite = ResoudreModaliteCours(TexteDe("MOD"), modele.Modalite);
    const uint32_t matiere = ResoudreMatiere(TexteDe("CODEMATIERE"), TexteDe("LIBELLEMATIERE"), false, modele.Matiere);
    const auto* pond = dynamic_cast<const TChampPonderation*>(ChampParNom("POND"));
    const uint32_t ponderation =
        pond != nullptr && EstRenseigne("POND") ? ResoudrePonderation(pond->Numerateur, pond->Denominateur, modele.Ponderation)
                                                : modele.Ponderation;
    const TypeInfosBase& infos = InfosBase();
    // Converts the duration to a number of slots, rounded to the nearest and never below 1. With
    // 30-minute slots, 90 minutes gives 3, while 10 minutes rounds to 0 and is raised to 1. A slot
    // length of zero would make the division meaningless, hence the fixed result of 1.
    const uint32_t duree = infos.DureePlace > 0
                               ? uint32_t(std::max<long>(1, std::lround(DureeEnReel(DureeDe("DUREE")) / infos.DureePlace)))
                               : 1;
    const int32_t frequence = Enumere("FREQUENCE");
    // The rank is checked before the subtraction, so a value outside 1 to 4 gives the SemaineAB
    // period instead of wrapping round in the unsigned byte.
    const uint8_t periode = frequence >= 1 && frequence <= 4 ? uint8_t(frequence - 1) : PeriodeCours::SemaineAB;
    // Refused by the course table, the line goes no further: nothing may land on another course.
    if (!cci::CreerCoursImporte(matiere, ponderation, duree, periode, Semaines))
        throw EExceptionImportExport(TraduireCle("WinImportationEnColonnesDataCoursNonCree"));
    const uint32_t cours = CoursCourant();
    CompterCreation(EntitePrincipale);
    // h is fetched once and used again after later ChercherCours calls, near the end of the
    // method. That relies on it pointing at the table's current record, so the course must be
    // selected before h is read or written.
    TCours* h = TableCoursCourante();
    h->Discipline = discipline;
    if (alternance != 0)
        h->Alternance = alternance;
    h->Modalite = modalite;
    h->CoEnseignement = Booleen("COENS") ? 1 : 0;
    XiModifier(h);

    // Ignores resource 0, so an unresolved name costs the line that resource and not the whole
    // course. The course is selected again on each call because resolving names and editing groups
    // happen between two attachments.
    const auto attacher = [&](uint8_t genre, uint32_t ressource) {
        if (ressource == 0)
            return;
        ChercherCours(cours);
        RemplacerRessourceDansCours(genre, 0, 1, false, Semaines, NONPLACE(), ressource);
    };
    for (const std::string& p : professeurs)
        attacher(GenreRessource::Professeur, ResoudreProfesseur(p, 0, true));
    for (const std::string& s : salles)
        attacher(GenreRessource::Salle, ResoudreSalle(s, 0));
    // A class or a part; answers the genre and the record (0 when unresolved).
    const auto membre = [&](const TStructure& s, uint8_t& genre) -> uint32_t {
        // A part is found step by step, class, then partition, then part, since each lookup needs
        // the number found before it. A 0 at one step ends the search, and genre is already set by
        // then, so callers must test the returned number.
        if (const auto* partie = dynamic_cast<const TPartieStructure*>(&s)) {
            genre = GenreRessource::Partie;
            const uint32_t classe = ResoudreClasse(partie->Classe, 0, true);
            if (classe == 0)
                return 0;
            const uint32_t partition = ResoudrePartition(partie->Partition, classe, 0);
            return partition == 0 ? 0 : ResoudrePartie(partie->Nom, classe, partition, 0);
        }
        genre = GenreRessource::Classe;
        return ResoudreClasse(s.Nom, 0, true);
    };
    for (int32_t i = 0; structures != nullptr && i < structures->NombreStructures(); ++i) {
        const TStructure& s = *structures->Structure(i);
        const auto* groupe = dynamic_cast<const TGroupeStructure*>(&s);
        if (groupe == nullptr) {
            uint8_t genre = 0;
            const uint32_t r = membre(s, genre);
            attacher(genre, r);
            continue;
        }
        // cree decides where the components come from. For a group created by this line, the
        // members written in the cell are attached to the course and added to the group. For a
        // group that already existed, the cell's members are ignored and the group's own
        // components are attached.
        bool cree = false;
        const uint32_t g = ResoudreGroupe(groupe->Nom, 0, &cree);
        if (g == 0)
            continue;
        if (cree) {
            for (const auto& m : groupe->Membres) {
                uint8_t genre = 0;
                const uint32_t r = membre(*m, genre);
                if (r == 0)
                    continue;
                attacher(genre, r);
                // Past the first component, one of another calendar stays out of the group.
                if (NombreComposantesDuGroupe(g) == 0 ||
                    CalendrierRessource(genre, r) == CalendrierRessource(GenreRessource::Groupe, g))
                    AjouterComposanteAuGroupe(genre, r, g);
            }
        } else {
            // The components are copied out first and attached once the walk is over, so the
            // course and its relations are not modified while the group's components are being
            // visited.
            std::vector<std::pair<uint8_t, uint32_t>> composantes;
            ParcourirComposantesDuGroupe(
                g,
                [&composantes](const TVisiteRessource& v) {
                    composantes.emplace_back(v.Genre, v.Ressource);
                    return false;
                },
                nullptr);
            for (const auto& [genre, r] : composantes)
                attacher(genre, r);
        }
        attacher(GenreRessource::Groupe, g);
    }
    // Co-teaching is checked only now because the resources had to be on the course first. When it
    // is not possible the flag is cleared and the import goes on, without reporting the reasons.
    ChercherCours(cours);
    if (h->CoEnseignement != 0) {
        uint8_t raisons = 0;
        if (!CoEnseignementPossible(Semaines, raisons)) {
            ChercherCours(cours);
            h->CoEnseignement = 0;
            XiModifier(h);
        }
    }
    const auto* jour = dynamic_cast<const TChampJourOuvres*>(ChampParNom("JOUR"));
    const auto* heure = dynamic_cast<const TChampHeureCours*>(ChampParNom("HEURE"));
    const int32_t aucune = PlaceNonPlacee();
    uint32_t place = NONPLACE();
    // Both halves are needed: a day offset of 20 and a start slot of 4 give place 24. If the day
    // or the hour is missing, place keeps NONPLACE() and the course stays unplaced.
    if (jour != nullptr && heure != nullptr && jour->Decalage != aucune && heure->Creneau != aucune)
        place = uint32_t(jour->Decalage + heure->Creneau);
    cci::PlacerOuDeplacer(cours, place, Semaines);
}

template <>
void TImportEnColonnesCours::Terminer()
{
    TEtatTriListes& tris = EtatTriListes();
    uint8_t enAttente = 6; // both sort keys
    TrierListeCours(enAttente, tris.TriCours1, tris.TriCours2, true, true, true);
}

// ---- plannings

std::string TChampGrilleVOK::NomCourtJour() const
{
    return NomJourDeRang(Jour, false);
}

std::string TChampGrilleVOK::NomLongJour() const
{
    return NomJourDeRang(Jour, true);
}

// Takes over the other's teacher and subject but merges its classes, keeping the list sorted and
// without duplicates: 3, 7 merged with 5, 7 gives 3, 5, 7. The equality test, the set intersection
// and the binary search used further down depend on that order.
void TPlanningProfesseur::CopierDe(const TPlanningProfesseur& autre)
{
    Professeur = autre.Professeur;
    Matiere = autre.Matiere;
    for (uint32_t c : autre.Classes)
        if (const auto it = std::lower_bound(Classes.begin(), Classes.end(), c); it == Classes.end() || *it != c)
            Classes.insert(it, c);
}

bool TPlanningProfesseur::operator==(const TPlanningProfesseur& autre) const
{
    return Professeur == autre.Professeur && Matiere == autre.Matiere && Classes == autre.Classes;
}

// The union of the classes of the course's teachers, sorted and without duplicates because it is
// built through CopierDe. The teacher and subject left in the temporary are simply those of the
// last entry and are not used.
std::vector<uint32_t> TPlanningCours::Classes() const
{
    TPlanningProfesseur tous;
    for (const auto& [numero, p] : Professeurs)
        tous.CopierDe(p);
    return tous.Classes;
}

TImportEnColonnesPlanning::TImportEnColonnesPlanning()
{
    Declarer();
}

TImportEnColonnesPlanning::~TImportEnColonnesPlanning() = default;

void TImportEnColonnesPlanning::DeclarerChamps()
{
    cci::DeclarerEntiteCours(*this);
    AjouterChampTexte("MAT", true, "", true, 30, TraduireCle("WinImportExportLibelleMatiere"),
                      TraduireCle("WinImportExportLibelleMatiereC"));
    AjouterChampListe("PROF", true, 49, TraduireCle("WinConstEnseignant"));
    // Marks where the grid begins. ChampGrille casts the fields from this position on to
    // TChampGrilleVOK and its callers use the result without a null test, so a field of another
    // kind must be declared above this line.
    PremierChampGrille = NombreChamps();
    const TypeInfosBase& infos = InfosBase();
    const int32_t s = std::max(infos.NombrePlacesParHeure, 1);
    const int32_t heures = infos.NombreHeuresParJour;
    const int32_t b1 = int32_t(infos.MiJournee.DebutMiJournee);
    const int32_t b2 = int32_t(infos.MiJournee.DebutApresMidi);
    // e and f are the first and last hours, counted from 1, that touch the midday break. With 2
    // slots per hour, a break from slot 8 and an afternoon from slot 11, e is 8 / 2 + 1 = 5 and f
    // is (11 + 1) / 2 = 6. The second division rounds up so that an hour only partly in the break
    // is included.
    const int32_t e = b1 / s + 1;
    const int32_t f = (b2 + s - 1) / s;
    static constexpr const char* Abreviations[] = {"DI", "LU", "MA", "ME", "JE", "VE", "SA"};
    for (int32_t i = 0; i < 7; ++i) {
        const bool matin = infos.MatinsFermes[size_t(i)];
        const bool apresMidi = infos.ApresMidisFermes[size_t(i)];
        if (!infos.JoursOuvres[size_t(i)] || (matin && apresMidi))
            continue;
        const int32_t calendrier = JourSemaineVersJourCalendrier(-1, i);
        // The calendar day counts from 1 for "DI", so 2 gives "LU". The clamp keeps the index
        // inside the seven-entry table.
        const char* abreviation = Abreviations[size_t(std::clamp(calendrier, 1, 7) - 1)];
        // A half-closed day still keeps its break hours. With e = 5 and f = 6, a closed morning
        // starts the columns at hour 5 and a closed afternoon ends them at hour 6.
        const int32_t premiere = matin ? e : 1;
        const int32_t derniere = apresMidi ? f : heures;
        for (int32_t h = premiere; h <= derniere; ++h) {
            auto champ = std::make_unique<TChampGrilleVOK>("_" + std::string(abreviation) + std::to_string(h),
                                                           TexteHoraire(GenreHoraireDebut, (h - 1) * s),
                                                           std::to_string(h), false);
            champ->VideAutorise = true;
            champ->SupprimerEspaces = true;
            champ->Jour = i;
            // Hours count from 1 but slots from 0 within the day: with 2 slots per hour, hour 5
            // starts at slot 8.
            champ->PremierCreneau = (h - 1) * s;
            if (e <= h && h <= f)
                champ->Drapeaux |= TChampGrilleVOK::DansPause;
            if (h == e)
                champ->Drapeaux |= TChampGrilleVOK::PremiereHeurePause;
            if (h == f)
                champ->Drapeaux |= TChampGrilleVOK::DerniereHeurePause;
            AjouterChampDe(std::move(champ));
        }
    }
}

TChampGrilleVOK* TImportEnColonnesPlanning::ChampGrille(int32_t index) const
{
    if (index < 0 || index >= NombreChampsGrille())
        return nullptr;
    return dynamic_cast<TChampGrilleVOK*>(Champ(PremierChampGrille + index));
}

int32_t TImportEnColonnesPlanning::IndiceChamp(const TChampImportExport* champ) const
{
    for (int32_t i = 0; i < NombreChamps(); ++i)
        if (Champ(i) == champ)
            return i;
    return -1;
}

// Gives the first and last grid indexes of the field's day, or -1 for both if no grid field has
// that day. The range covers one day only because DeclarerChamps adds the hours day by day.
void TImportEnColonnesPlanning::BornesJour(const TChampGrilleVOK& champ, int32_t& premier, int32_t& dernier) const
{
    premier = dernier = -1;
    for (int32_t i = 0; i < NombreChampsGrille(); ++i)
        if (ChampGrille(i)->Jour == champ.Jour) {
            if (premier < 0)
                premier = i;
            dernier = i;
        }
}

void TImportEnColonnesPlanning::CorrespondanceParDefaut(std::unique_ptr<TCorrespondanceImport>& correspondance,
                                                        TSourceImportTxt& source)
{
    if (!correspondance)
        correspondance = std::make_unique<TCorrespondanceImport>();
    int32_t champ = 0;
    // From the third column on, the hours outside the midday break; the subject and teacher left to the user.
    for (int32_t colonne = 2; colonne < source.NombreColonnes(); ++colonne) {
        // Columns follow one another without gaps while break hours are skipped. If hours 5 and 6
        // are in the break of a fully open first day, columns 2 to 5 go to hours 1 to 4 and column
        // 6 goes to hour 7.
        while (champ < NombreChampsGrille() && (ChampGrille(champ)->Drapeaux & TChampGrilleVOK::DansPause) != 0)
            ++champ;
        if (champ >= NombreChampsGrille())
            return;
        correspondance->Associer(source.NomColonne(colonne), ChampGrille(champ++));
    }
}

void TImportEnColonnesPlanning::Commencer()
{
    Semaines = TypeDomaineHebdomadaire::DeA(1, 52);
    CoursParPlace.clear();
    const std::string separateur = Options.LireChaine("SEPARATEURRESSOURCE", "+");
    if (!separateur.empty())
        for (int32_t i = 0; i < NombreChampsGrille(); ++i)
            ChampGrille(i)->Separateur = separateur.front();
    // Lines and grouping are one trial of the base: a failure before the end leaves nothing behind.
    if (!EnSimulation)
        FEssai = std::make_unique<TEssaiBase>();
}

void TImportEnColonnesPlanning::Terminer()
{
    CoursParPlace.clear();
    // A trial still held here failed: the base is put back as it was.
    FEssai.reset();
}

// Only gathers data: each cell with at least one resolved class becomes a one-hour course stored
// under its place. A line whose subject or teacher cannot be resolved is dropped without a
// message.
void TImportEnColonnesPlanning::ImporterLigne(int32_t, TCorrespondanceImport&)
{
    if (EnSimulation)
        return;
    const uint32_t matiere = ResoudreMatiere("", TexteDe("MAT"), true, 0);
    if (matiere == 0)
        return;
    const uint32_t professeur = ResoudreProfesseur(TexteDe("PROF"), 0, true);
    if (professeur == 0)
        return;
    const TypeInfosBase& infos = InfosBase();
    const uint32_t s = uint32_t(std::max(infos.NombrePlacesParHeure, 1));
    for (int32_t i = 0; i < NombreChampsGrille(); ++i) {
        const TChampGrilleVOK& champ = *ChampGrille(i);
        TPlanningProfesseur p{professeur, matiere, {}};
        for (const std::string& nom : champ.Elements)
            if (const uint32_t classe = ResoudreClasse(nom, 0, true); classe != 0)
                p.CopierDe(TPlanningProfesseur{professeur, matiere, {classe}});
        if (p.Classes.empty())
            continue;
        auto cours = std::make_unique<TPlanningCours>();
        cours->Duree = s;
        // Places are numbered through the week: with 20 slots per day, day 1 and first slot 8 give
        // place 28. Closed days keep their share of the numbering.
        cours->Place = uint32_t(infos.NombrePlacesParJour * champ.Jour + champ.PremierCreneau);
        cours->Professeurs.emplace(professeur, std::move(p));
        CoursParPlace[cours->Place].push_back(TEntree{std::move(cours), nullptr});
    }
}

// Merges courses at the same place that have a class in common, so that several teachers facing
// one class share a course. It must run before the consecutive hours are joined, while entries
// still last one hour and own their course.
void TImportEnColonnesPlanning::GrouperMemeHeure()
{
    for (auto& [place, liste] : CoursParPlace) {
        std::vector<bool> absorbe(liste.size(), false);
        for (size_t i = 0; i < liste.size(); ++i) {
            if (absorbe[i] || !liste[i].Cours)
                continue;
            TPlanningCours& premier = *liste[i].Cours;
            for (size_t j = i + 1; j < liste.size(); ++j) {
                if (absorbe[j] || !liste[j].Cours)
                    continue;
                // Recomputed for each candidate because a merge can add classes. With entries for
                // classes 1, then 1 and 2, then 2, the first absorbs the second, gains class 2,
                // and so absorbs the third as well.
                const std::vector<uint32_t> a = premier.Classes();
                const std::vector<uint32_t> b = liste[j].Cours->Classes();
                std::vector<uint32_t> communes;
                std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(communes));
                if (communes.empty())
                    continue;
                for (const auto& [numero, p] : liste[j].Cours->Professeurs)
                    premier.Professeurs.try_emplace(numero, p);
                absorbe[j] = true;
            }
        }
        size_t k = 0;
        // k matches the entry being tested with its flag, which relies on entries being tested
        // once each from front to back. It is captured by reference so that copies of the
        // predicate share the same count.
        std::erase_if(liste, [&](const TEntree&) { return absorbe[k++]; });
    }
}

// Joins a course to the one an hour later when their teachers, with subjects and classes, are
// identical. Places must be visited in ascending order: with 2 slots per hour, the course at 0
// absorbs the one at 2 and lasts 4, then the linked entry at 2 lets it absorb the one at 4 and
// last 6.
void TImportEnColonnesPlanning::GrouperHeuresConsecutives()
{
    const TypeInfosBase& infos = InfosBase();
    const uint32_t s = uint32_t(std::max(infos.NombrePlacesParHeure, 1));
    const uint32_t parJour = uint32_t(std::max(infos.NombrePlacesParJour, 1));
    for (auto& [p, liste] : CoursParPlace) {
        // The second test stops a course from running into the next day: with 20 slots per day and
        // 2 per hour, place 18 belongs to day 0 and place 20 to day 1, so they are not joined.
        if (p % s != 0 || p / parJour != (p + s) / parJour)
            continue;
        const auto suivante = CoursParPlace.find(p + s);
        if (suivante == CoursParPlace.end())
            continue;
        for (TEntree& entree : liste) {
            TPlanningCours* premier = entree.Vise();
            for (TEntree& autre : suivante->second) {
                if (!autre.Cours || autre.Cours->Professeurs != premier->Professeurs)
                    continue;
                premier->Duree += autre.Cours->Duree;
                // The next hour keeps a link, so that the hour after it is still compared with this course.
                autre.Cours.reset();
                autre.Lien = premier;
                break;
            }
        }
    }
}

// Groups, creates, then validates the trial before releasing it. An exception on the way leaves
// FEssai held, and Terminer then undoes the writes. Entries that hold only a link are skipped,
// since their hour is already counted in the linked course, and a refused course is neither
// counted nor fatal to the others.
void TImportEnColonnesPlanning::Finaliser(TCorrespondanceImport& correspondance)
{
    if (!EnSimulation) {
        GrouperMemeHeure();
        GrouperHeuresConsecutives();
        for (auto& [place, liste] : CoursParPlace)
            for (const TEntree& entree : liste)
                if (entree.Cours && CreerCoursPlanning(*entree.Cours))
                    CompterCreation(EntitePrincipale);
        CoursParPlace.clear();
        if (FEssai)
            FEssai->Valider();
        FEssai.reset();
    }
    TImportationEnColonnes::Finaliser(correspondance);
}

bool TImportEnColonnesPlanning::CreerCoursPlanning(const TPlanningCours& planning)
{
    uint32_t matiere = 0;
    // Teachers who agree on a subject give it to the course: 4 and 4 gives 4. With 4 and 9 the
    // loop stops at the second teacher and the course takes the shared undesignated subject, the
    // real ones being kept on the teachers' relations below.
    for (const auto& [numero, p] : planning.Professeurs) {
        if (matiere != 0 && p.Matiere != matiere) {
            matiere = ResoudreMatiere("", TraduireCle("WinImportationEnColonnesDataMatiereNonDesignee"), true, 0);
            break;
        }
        matiere = p.Matiere;
    }
    TCours modele{};
    InitialiserCours(modele);
    if (matiere == 0)
        matiere = modele.Matiere;
    if (!cci::CreerCoursImporte(matiere, modele.Ponderation, planning.Duree, PeriodeCours::SemaineAB, Semaines))
        return false;
    const uint32_t cours = CoursCourant();
    const std::vector<uint32_t> classes = planning.Classes();
    // Classes are attached before teachers, so the course already holds the classes that the
    // precisions added below refer to.
    for (uint32_t classe : classes) {
        ChercherCours(cours);
        RemplacerRessourceDansCours(GenreRessource::Classe, 0, 1, false, Semaines, NONPLACE(), classe);
    }
    for (const auto& [numero, p] : planning.Professeurs) {
        ChercherCours(cours);
        RemplacerRessourceDansCours(GenreRessource::Professeur, 0, 1, false, Semaines, NONPLACE(), numero);
        // Without a relation between this teacher and the course there is nothing to carry a
        // subject or precisions, so the loop moves to the next teacher.
        if (!ChercherRelationCoursRessource(GenreRessource::Professeur, numero, cours))
            continue;
        const uint32_t relation = RelationCourante();
        if (p.Matiere != matiere)
            ModifierMatiereRelationCourante(p.Matiere);
        // The classes only the other teachers have are no part of this one's share.
        for (uint32_t classe : classes)
            if (!std::binary_search(p.Classes.begin(), p.Classes.end(), classe))
                AjouterPrecision(relation, cours, numero, GenreRessource::Classe, classe);
    }
    // Placement comes last so that the check is made on a course that already has its classes and
    // teachers. A course that cannot be placed still counts as created.
    cci::PlacerOuDeplacer(cours, planning.Place, Semaines);
    return true;
}
