/*
 * Works out which teachers, classes, parts, groups or rooms could stand in on a course, at one
 * place or at each place of the week, and what stands against each. Evaluer makes a temporary copy
 * of the course without the replaced resource and computes the diagnostics of the course itself. A
 * second, bare copy then carries all the candidates together, so one calculation yields a verdict
 * for each. The results stay in per-resource stores with one diagnostic set per place, and the
 * query methods at the end read them, so an evaluation must have run first.
 */
#include "absences/EvaluationRemplacement.h"
#include "placement/solver/ContextePlacement.h"

#include "absences/CoursTemporaires.h"
#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/services/AssociationCardinalCardinal.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Diagnostics.h"
#include "placement/model/JeuxContraintesCours.h"
#include "placement/model/ValeursPlaces.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"

#include <algorithm>

// ---- The candidate store ---------------------------------------------------------------------------------

void TAssociationRemplacantDiagnostic::Dimensionner(uint32_t nombrePlaces)
{
    // The width must not change while rows exist, because a row's position in FSets is its slot
    // times FNombrePlaces. Emptying first keeps old rows from being read with the new width.
    Vider();
    FNombrePlaces = nombrePlaces;
}

void TAssociationRemplacantDiagnostic::Vider()
{
    FCles.clear();
    FSets.clear();
}

// Binary search over FCles, which is kept sorted by resource number. The result is a row number in
// FSets, not a position in FCles, and -1 means the resource was not entered.
int64_t TAssociationRemplacantDiagnostic::Emplacement(uint32_t ressource) const
{
    const auto it = std::lower_bound(FCles.begin(), FCles.end(), ressource,
                                     [](const std::pair<uint32_t, uint32_t>& c, uint32_t r) { return c.first < r; });
    return it != FCles.end() && it->first == ressource ? int64_t(it->second) : -1;
}

// Finds or creates the row of a resource. Keys are inserted in sorted position, but slots are
// given in order of arrival, so existing rows do not move. Entering 7 then 3 with 10 places gives
// the keys (3, slot 1), (7, slot 0), and the entry of 3 at index 2 is FSets[12].
uint32_t TAssociationRemplacantDiagnostic::Entrer(uint32_t ressource)
{
    const auto it = std::lower_bound(FCles.begin(), FCles.end(), ressource,
                                     [](const std::pair<uint32_t, uint32_t>& c, uint32_t r) { return c.first < r; });
    if (it != FCles.end() && it->first == ressource)
        return it->second;
    const uint32_t emplacement = uint32_t(FCles.size());
    FCles.insert(it, {ressource, emplacement});
    // The new row is value-initialised, so a resource starts with an empty set at each place.
    FSets.resize(FSets.size() + FNombrePlaces);
    return emplacement;
}

// Sets accumulate by union, so several diagnostics on the same resource and place add up. An index
// beyond the width is dropped before Entrer, so it does not create a row either.
void TAssociationRemplacantDiagnostic::AjouterDiagnostics(uint32_t ressource, uint32_t indice, TypeDiagnostics ensemble)
{
    if (indice >= FNombrePlaces)
        return;
    FSets[size_t(Entrer(ressource)) * FNombrePlaces + indice] |= ensemble;
}

// Creates an empty row if there is none and leaves an existing one untouched. This is how a
// resource with nothing against it still becomes part of the store.
void TAssociationRemplacantDiagnostic::ReferencerRessource(uint32_t ressource) { Entrer(ressource); }

// An unknown resource and a known one without diagnostics both give an empty set here; Contient
// tells the two apart.
TypeDiagnostics TAssociationRemplacantDiagnostic::DiagnosticsALaPlace(uint32_t ressource, uint32_t indice) const
{
    const int64_t e = Emplacement(ressource);
    if (e < 0 || indice >= FNombrePlaces)
        return {};
    return FSets[size_t(e) * FNombrePlaces + indice];
}

bool TAssociationRemplacantDiagnostic::Contient(uint32_t ressource) const { return Emplacement(ressource) >= 0; }

// Returns a copy of the row, one set per place. An unknown resource gives an empty vector, whereas
// a known free one gives FNombrePlaces empty sets.
TypeDiagnosticsParPlace TAssociationRemplacantDiagnostic::Diagnostics(uint32_t ressource) const
{
    const int64_t e = Emplacement(ressource);
    if (e < 0)
        return {};
    const auto debut = FSets.begin() + int64_t(size_t(e) * FNombrePlaces);
    return TypeDiagnosticsParPlace(debut, debut + FNombrePlaces);
}

// ---- The evaluation --------------------------------------------------------------------------------------

namespace evaluation_remplacement {
namespace {

using S = TypeDomaineHebdomadaire;

uint32_t NumeroCourantDe(uint8_t genre) { return XiNumeroCourant(TableDeGenreRessource(genre)); }

// What the evaluated course already holds in the weeks, directly or through its groups.
struct TRessourcesDuCours {
    std::vector<uint32_t> professeurs, groupes, classes, parties, salles;
    // The classes and parts it holds through its groups.
    std::vector<uint32_t> classesParGroupes, partiesParGroupes;

    // Valid only on a vector already passed through Trier, since it searches by halves.
    static bool Dans(const std::vector<uint32_t>& v, uint32_t x) { return std::binary_search(v.begin(), v.end(), x); }
    static void Trier(std::vector<uint32_t>& v)
    {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    }
    // Keeps the relations whose weeks meet the given ones, then expands the groups into their
    // classes and parts. Sorting comes last because the vectors are filled in reading order, and
    // the tests below need them sorted. Meant for a fresh object, as the vectors are not emptied
    // first.
    void Lire(uint32_t cours, const S& semaines)
    {
        TRelationCoursRessource* r = RelationCoursRessourceCourante();
        if (r == nullptr)
            return;
        XiPositionGuard garde(r);
        for (uint32_t n : RelationsDuCours(cours)) {
            if (!XiLireArticle(r, n) || (r->DomaineRelation & semaines).EstVide())
                continue;
            switch (r->GenreRessource) {
            case GenreRessource::Professeur: professeurs.push_back(r->Ressource); break;
            case GenreRessource::Groupe: groupes.push_back(r->Ressource); break;
            case GenreRessource::Classe: classes.push_back(r->Ressource); break;
            case GenreRessource::Partie: parties.push_back(r->Ressource); break;
            case GenreRessource::Salle: salles.push_back(r->Ressource); break;
            default: break;
            }
        }
        for (uint32_t g : groupes)
            ParcourirComposantesDuGroupe(
                g,
                [this](const TVisiteRessource& v) {
                    (v.Genre == GenreRessource::Classe ? classesParGroupes : partiesParGroupes).push_back(v.Ressource);
                    return false;
                },
                nullptr);
        for (auto* v : {&professeurs, &groupes, &classes, &parties, &salles, &classesParGroupes, &partiesParGroupes})
            Trier(*v);
    }
    // A class is concerned when the course holds it whole, directly or through a group, and also
    // when the course holds just one of its parts, since the pupils of that part belong to the
    // class.
    bool ClasseConcernee(uint32_t classe) const
    {
        if (Dans(classes, classe) || Dans(classesParGroupes, classe))
            return true;
        const auto partieDeLaClasse = [classe](uint32_t p) { return ClasseDePartie(p) == classe; };
        return std::any_of(parties.begin(), parties.end(), partieDeLaClasse) ||
               std::any_of(partiesParGroupes.begin(), partiesParGroupes.end(), partieDeLaClasse);
    }
    // A part is concerned when it is held itself or when its whole class is. Holding another part
    // of the same class is not enough. The test on 0 keeps a part without a class from being
    // looked up as class 0.
    bool PartieConcernee(uint32_t partie) const
    {
        if (Dans(parties, partie) || Dans(partiesParGroupes, partie))
            return true;
        const uint32_t classe = ClasseDePartie(partie);
        return classe != 0 && (Dans(classes, classe) || Dans(classesParGroupes, classe));
    }
    // A group is concerned when it is held itself or when one of its components overlaps what the
    // course holds.
    bool GroupeConcerne(uint32_t groupe) const
    {
        if (Dans(groupes, groupe))
            return true;
        bool concerne = false;
        ParcourirComposantesDuGroupe(
            groupe,
            [&](const TVisiteRessource& v) {
                // The result is overwritten at each visit, so the walk has to end on the first
                // component concerned; returning the same value asks for that. Otherwise a later
                // free component would erase the finding.
                concerne = v.Genre == GenreRessource::Classe ? ClasseConcernee(v.Ressource) : PartieConcernee(v.Ressource);
                return concerne;
            },
            nullptr);
        return concerne;
    }
};

// The room counts the set is told: each room of the course in the weeks and the groups above it, and under
// the key -1 how many rooms the course has.
void CompterSallesDuCours(uint32_t cours, const S& semaines, bool candidats, uint8_t genre, uint32_t remplacee,
                          TAssociationCardinalCardinal& comptes)
{
    comptes.Vider();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    if (r == nullptr)
        return;
    // The numbers are gathered under the position guard first, and the room groups are looked up
    // only once the relations' position has been given back.
    std::vector<uint32_t> salles;
    {
        XiPositionGuard garde(r);
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n) && r->GenreRessource == GenreRessource::Salle &&
                !(r->DomaineRelation & semaines).EstVide())
                salles.push_back(r->Ressource);
    }
    std::vector<uint32_t> chaine;
    // Adds the step to each link of the room's chain. If rooms 5 and 6 have the chains {5, 9} and
    // {6, 9}, the counts become 5: 1, 6: 1 and 9: 2. A room with an empty chain is counted alone.
    const auto ajouter = [&](uint32_t salle, int32_t pas) {
        chaine.clear();
        ListeGroupesDeSalle(&chaine, salle, true);
        if (chaine.empty())
            chaine.push_back(salle);
        for (uint32_t s : chaine)
            comptes.Affecter(s, uint32_t(int64_t(comptes.Valeur(s)) + pas));
    };
    for (uint32_t s : salles)
        ajouter(s, 1);
    // In the candidates pass the replaced room leaves its own count and those of the groups above
    // it, but not the total. With rooms 5 and 6 above, replacing 5 gives 5: 0 and 9: 1 while the
    // total stays 2.
    if (candidats && genre == GenreRessource::Salle && remplacee != 0)
        ajouter(remplacee, -1);
    uint32_t nombre = uint32_t(salles.size());
    if (candidats && genre == GenreRessource::Classe && remplacee == 0)
        ++nombre;
    comptes.Affecter(0xFFFFFFFFu, nombre);
}

} // namespace
} // namespace evaluation_remplacement

using namespace evaluation_remplacement;

TEvaluationRemplacement::TEvaluationRemplacement() = default;
TEvaluationRemplacement::~TEvaluationRemplacement() { Vider(); }

// Cours back at 0 is what marks the evaluation as empty: Indice then answers -1, and both lists of
// free resources come out empty.
void TEvaluationRemplacement::Vider()
{
    DiagnosticsRessources.Vider();
    FSalles.Vider();
    FAvecSalles = false;
    DiagnosticsCours.clear();
    CoursIgnores.Vider();
    Cours = 0;
    DureeCollectee = 0;
}

// Evaluates one place only. No resource is imposed and rooms are not evaluated in this mode, but
// weeks can be disregarded and the course's substitutes can be ignored.
bool TEvaluationRemplacement::EvaluerALaPlace(uint32_t cours, uint8_t genre, uint32_t ressourceRemplacee,
                                              const S& semaines, const TPlaceEtDuree& placeEtDuree, TFiltre filtre,
                                              const S& semainesIgnorees, bool avecSubstituts)
{
    return Evaluer(cours, genre, ressourceRemplacee, 0, semaines, placeEtDuree, std::move(filtre), semainesIgnorees,
                   avecSubstituts, false, false);
}

// Evaluates each possible start in the week. With an imposed resource the outcome is in
// DiagnosticsCours alone, and no candidate is listed.
bool TEvaluationRemplacement::EvaluerToutesPlaces(uint32_t cours, uint8_t genre, uint32_t ressourceRemplacee,
                                                  uint32_t ressourceImposee, const S& semaines,
                                                  const TPlaceEtDuree& placeEtDuree, TFiltre filtre, bool avecSalles)
{
    return Evaluer(cours, genre, ressourceRemplacee, ressourceImposee, semaines, placeEtDuree, std::move(filtre),
                   S::Vide(), false, true, avecSalles);
}

// Runs the course pass, then the candidates pass. False means that a precondition failed or that a
// temporary copy could not be made; the results should be read only after true.
bool TEvaluationRemplacement::Evaluer(uint32_t cours, uint8_t genre, uint32_t ressourceRemplacee,
                                      uint32_t ressourceImposee, const S& semaines, const TPlaceEtDuree& placeEtDuree,
                                      TFiltre filtre, const S& semainesIgnorees, bool avecSubstituts,
                                      bool toutesPlaces, bool avecSalles)
{
    Vider();
    TCours* t = TableCoursCourante();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    TJeuDeContraintesCours* jeu = ContextePlacement().JeuRemplacements.get();
    TDiagnostics* store = ContextePlacement().Diagnostics;
    if (t == nullptr || r == nullptr || jeu == nullptr || store == nullptr || genre > GenreRessource::Salle)
        return false;
    TDimensionsGrille dimensions;
    DimensionsGrille(InfosBase(), dimensions);
    const uint32_t placesSemaine = uint32_t(std::max(dimensions.NombrePlacesParSemaine, 0));
    TCours modele;
    {
        // A father is refused here, before anything is made: its sessions are evaluated instead.
        XiPositionGuard garde(t);
        if (cours == 0 || !XiLireArticle(t, cours) || t->Parente == ParenteCours::Pere)
            return false;
        // Copied by value because t follows the current position, which moves as soon as another
        // course is read.
        modele = *t;
    }
    const uint32_t dureeCours = DureeCours(cours);

    // 1. The record and the stores.
    Cours = cours;
    Genre = genre;
    RessourceRemplacee = ressourceRemplacee;
    PlaceEtDuree = placeEtDuree;
    uint32_t entrees = 0;
    if (toutesPlaces) {
        PlaceEtDuree.Place = ToutesLesPlaces;
        if (PlaceEtDuree.Duree == 0)
            PlaceEtDuree.Duree = dureeCours;
        // One entry per start that lets the duration fit in the week: 50 places and a duration of
        // 4 give 47 entries, starts 0 to 46. The comparison comes first because the subtraction is
        // unsigned and would wrap for a duration longer than the week.
        entrees = placesSemaine >= PlaceEtDuree.Duree ? placesSemaine - PlaceEtDuree.Duree + 1 : 0;
        DureeCollectee = 0;
    } else {
        // At a single place the requested duration is set aside and the calculation runs with a
        // duration of 1, so each place of the course gets its own verdict. For a course of 4
        // places and a requested duration of 2, there are 4 entries and the first 2 are collected.
        DureeCollectee = placeEtDuree.Duree;
        PlaceEtDuree.Duree = 1;
        entrees = dureeCours;
    }
    DiagnosticsRessources.Dimensionner(entrees);
    DiagnosticsCours.assign(entrees, TypeDiagnostics{});
    FAvecSalles = toutesPlaces && avecSalles;
    if (FAvecSalles)
        FSalles.Dimensionner(entrees);
    // A reference to the member, not to the parameter: later changes to PlaceEtDuree.Semaines
    // would show through it.
    const S& semainesEvaluees = PlaceEtDuree.Semaines;

    // 2. The disregarded courses.
    CoursIgnores.AjouterTrie(cours);
    if (avecSubstituts && !toutesPlaces) {
        XiPositionGuard garde(t);
        for (uint32_t s : ListeSubstitutsDuCours(cours, semaines))
            if (XiLireArticle(t, s) && t->Place < placesSemaine && t->Place >= modele.Place &&
                t->Place + t->Duree <= modele.Place + modele.Duree)
                CoursIgnores.AjouterTrie(s);
    }

    // What the candidates' tests read of the evaluated course, before anything is made.
    TRessourcesDuCours siens;
    siens.Lire(cours, semainesEvaluees);
    // The first named subject the replaced teacher has on this course in the evaluated weeks,
    // handed to the filter for teacher candidates. It stays 0 when there is none, and for the
    // other kinds of resource.
    uint32_t matiereRemplacee = 0;
    if (genre == GenreRessource::Professeur && ressourceRemplacee != 0) {
        XiPositionGuard garde(r);
        for (uint32_t n : RelationsDuCours(cours))
            if (XiLireArticle(r, n) && r->GenreRessource == GenreRessource::Professeur &&
                r->Ressource == ressourceRemplacee && !(r->DomaineRelation & semainesEvaluees).EstVide() &&
                r->Matiere != MatiereSansNom()) {
                matiereRemplacee = r->Matiere;
                break;
            }
    }

    // 3. Positions, the weekly timetable's hold and the temporary records, all given back on every exit.
    XiPositionGuard gardeCours(t);
    XiPositionGuard gardeRelations(r);
    TEmploiDuTempsParSemaine& edt = EmploiDuTempsParSemaine();
    TEmploiDuTempsParSemaine::TSuspension tenue(edt);
    // Declared last on purpose of order: locals are destroyed in reverse, so the temporary records
    // go first, then the weekly timetable's hold, and the positions are restored at the end.
    TEssaiCours essai;

    // The places collected from a diagnostic, into one store's entries.
    const uint32_t premiere = toutesPlaces ? 0 : PlaceEtDuree.Place;
    const uint32_t collectees = toutesPlaces ? entrees : std::min(DureeCollectee, entrees);
    // Hands over the entry index i, not the place: with a first place of 12, place 14 is entry 2.
    // Empty sets are skipped, so a resource without diagnostics does not reach the stores this
    // way.
    const auto collecter = [&](const TDiagnostic& d, auto&& ajouter) {
        for (uint32_t i = 0; i < collectees; ++i) {
            const uint32_t place = premiere + i;
            if (place >= d.NbPlaces())
                break;
            const TypeDiagnostics k = d.DiagnosticsALaPlace(semainesEvaluees, place);
            if (!k.EstVide())
                ajouter(i, k);
        }
    };
    TValeursPlaces valeurs(dimensions, jeu->Partage().ReserveVI);
    TAssociationCardinalCardinal comptes(0);
    const uint32_t placeJeu = toutesPlaces ? ToutesLesPlaces : PlaceEtDuree.Place;
    const S exclues = toutesPlaces ? S::Vide() : semainesIgnorees;
    // Both passes go through here. Room counts are taken from the original course, not the copy,
    // and are withheld when rooms are themselves being evaluated.
    const auto calculer = [&](uint32_t copie, bool candidats) {
        const bool sallesComptees = !FAvecSalles;
        if (sallesComptees)
            CompterSallesDuCours(cours, semainesEvaluees, candidats, genre, ressourceRemplacee, comptes);
        // CalculerValeursCours receives no course number, so the copy is made the current record
        // just before the call.
        XiLireArticle(t, copie);
        jeu->CalculerValeursCours(semainesEvaluees, valeurs, sallesComptees ? &comptes : nullptr, {}, placeJeu, exclues,
                                  &CoursIgnores, PlaceEtDuree.Duree);
    };

    // 4 to 6. The first copy, with the course's resources but the replaced one (and, rooms evaluated, no room).
    const uint32_t premiereCopie =
        essai.Adopter(edt.CreerCoursTemporaire(cours, semaines, dureeCours, semainesEvaluees));
    if (premiereCopie == 0)
        return false;
    {
        // The relations are listed first and deleted afterwards, so that none disappears while the
        // list is being walked.
        std::vector<uint32_t> aRetirer;
        {
            XiPositionGuard garde(r);
            for (uint32_t n : RelationsDuCours(premiereCopie)) {
                if (!XiLireArticle(r, n))
                    continue;
                if ((FAvecSalles && r->GenreRessource == GenreRessource::Salle) ||
                    (ressourceRemplacee != 0 && r->GenreRessource == genre && r->Ressource == ressourceRemplacee))
                    aRetirer.push_back(n);
            }
        }
        for (uint32_t n : aRetirer)
            SupprimerRelationTemporaire(n);
    }
    if (toutesPlaces && ressourceImposee != 0) {
        if (CreerRelationTemporaire(premiereCopie, ressourceImposee, genre, semainesEvaluees))
            CompleterRelationsGroupe();
    }

    // The course pass.
    calculer(premiereCopie, false);
    store->ParcourirDiagnostics([&](const TEntreeDiagnostics& e) -> uint8_t {
        if (e.Diagnostic != nullptr)
            collecter(*e.Diagnostic, [this](uint32_t i, TypeDiagnostics k) { DiagnosticsCours[i] |= k; });
        return 0;
    });
    // With an imposed resource the question is already answered: its diagnostics were merged with
    // the course's, and there are no candidates to compare.
    if (toutesPlaces && ressourceImposee != 0)
        return true;

    // The candidates, all on one second copy that carries no resource of its own.
    essai.Supprimer(premiereCopie);
    const uint32_t copie = essai.Adopter(edt.CreerCoursTemporaire(cours, S::Vide(), dureeCours, semainesEvaluees));
    if (copie == 0)
        return false;
    S semainesCopie = semainesEvaluees;
    if (XiLireArticle(t, copie))
        semainesCopie = t->DomainePotentiel;
    ToutesPlaces = toutesPlaces;
    Filtre = std::move(filtre);
    // Without a filter every candidate is kept. The first argument is false for teachers only, and
    // they alone come with a subject.
    const auto garder = [&](bool autreGenre, uint32_t matiere) {
        return !Filtre || Filtre(autreGenre, cours, matiere);
    };
    FAttaches.clear();
    // A candidate whose relation cannot be created is left out without stopping the evaluation.
    // Groups need their relations completed after each addition, as for an imposed one. FAttaches
    // notes only candidates of the evaluated kind, not rooms added alongside.
    const auto attacher = [&](uint8_t g, uint32_t ressource) {
        if (!CreerRelationTemporaire(copie, ressource, g, semainesCopie))
            return;
        if (g == GenreRessource::Groupe)
            CompleterRelationsGroupe();
        if (g == genre)
            FAttaches.push_back(ressource);
    };
    // Over the whole week the replaced resource is a candidate again, since it may be free at
    // another time. At a single place it is excluded like the other resources the course already
    // holds.
    const auto remplaceeGardee = [&](uint32_t ressource) { return toutesPlaces && ressource == ressourceRemplacee; };
    switch (genre) {
    case GenreRessource::Professeur:
        // In this walk and those of the other kinds, the callback returns false on each path, so
        // that the walk goes on to the next record whether or not the current one was kept.
        ParcourirProfesseurs(0, [&] {
            const uint32_t p = NumeroCourantDe(genre);
            if (NomProfesseurCourantVide())
                return false;
            if (TRessourcesDuCours::Dans(siens.professeurs, p) && !remplaceeGardee(p))
                return false;
            if (garder(false, matiereRemplacee))
                attacher(genre, p);
            return false;
        });
        break;
    case GenreRessource::Classe:
        ParcourirClasses(0, [&] {
            const uint32_t c = NumeroCourantDe(genre);
            if (NomClasseCouranteVide() || (siens.ClasseConcernee(c) && !remplaceeGardee(c)))
                return false;
            if (garder(true, 0))
                attacher(genre, c);
            return false;
        });
        break;
    case GenreRessource::Partie:
        ParcourirPartiesDeClasse(0, [&] {
            const TPartieDeClasse* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
            const uint32_t n = NumeroCourantDe(genre);
            if (p == nullptr || n == 0 || p->Nom[0] == 0 || p->Partition == 0 ||
                (siens.PartieConcernee(n) && !remplaceeGardee(n)))
                return false;
            if (garder(true, 0))
                attacher(genre, n);
            return false;
        });
        break;
    case GenreRessource::Groupe:
        groupes::ParcourirGroupes(0, [&] {
            const uint32_t g = NumeroCourantDe(genre);
            if (groupes::NomGroupeCourantVide() || (siens.GroupeConcerne(g) && !remplaceeGardee(g)))
                return false;
            if (garder(true, 0))
                attacher(genre, g);
            return false;
        });
        break;
    case GenreRessource::Salle:
        ParcourirSalles(0, [&] {
            const uint32_t s = NumeroCourantDe(genre);
            if (NomSalleCouranteVide())
                return false;
            // A room with more than one occurrence stays a candidate even if the course already
            // holds it, as another occurrence may serve.
            if (NombreDOccurencesSalleCourante() <= 1 && TRessourcesDuCours::Dans(siens.salles, s) &&
                !remplaceeGardee(s))
                return false;
            if (garder(true, 0))
                attacher(genre, s);
            return false;
        });
        break;
    default: break;
    }
    // Named rooms are attached to the same copy without consulting the filter, so the one
    // candidates pass also tells which rooms are free.
    if (FAvecSalles)
        ParcourirSalles(0, [&] {
            if (!NomSalleCouranteVide())
                attacher(GenreRessource::Salle, NumeroCourantDe(GenreRessource::Salle));
            return false;
        });
    // Required by the binary search that matches groups in the pass below.
    std::sort(FAttaches.begin(), FAttaches.end());

    // The candidates pass.
    calculer(copie, true);
    store->ParcourirDiagnostics([&](const TEntreeDiagnostics& e) -> uint8_t {
        // An entry without a resource cannot be charged to a candidate; those weighing on the
        // course were merged in the course pass.
        if (e.Diagnostic == nullptr || e.Ressource == 0)
            return 0;
        if (e.Genre == genre) {
            collecter(*e.Diagnostic, [&](uint32_t i, TypeDiagnostics k) {
                DiagnosticsRessources.AjouterDiagnostics(e.Ressource, i, k);
            });
        } else if (genre == GenreRessource::Groupe &&
                   (e.Genre == GenreRessource::Classe || e.Genre == GenreRessource::Partie)) {
            // A class or a part answers for each candidate group holding it.
            ParcourirGroupesDeComposante(e.Genre, e.Ressource, [&] {
                const uint32_t g = NumeroCourantDe(GenreRessource::Groupe);
                // Only groups actually attached are charged. If class 12 belongs to groups 3 and 8
                // and only 8 is a candidate, the class's diagnostics go to 8 alone.
                if (std::binary_search(FAttaches.begin(), FAttaches.end(), g))
                    collecter(*e.Diagnostic, [&](uint32_t i, TypeDiagnostics k) {
                        DiagnosticsRessources.AjouterDiagnostics(g, i, k);
                    });
                return false;
            });
        }
        if (e.Genre == GenreRessource::Salle && FAvecSalles)
            collecter(*e.Diagnostic, [&](uint32_t i, TypeDiagnostics k) { FSalles.AjouterDiagnostics(e.Ressource, i, k); });
        return 0;
    });
    // Every candidate appears, free where nothing stands against him.
    {
        XiPositionGuard garde(r);
        // Needed because empty sets were skipped during collection: without this walk over the
        // copy's relations, a candidate with no diagnostic would be absent from the store and so
        // from the list of free ones.
        for (uint32_t n : RelationsDuCours(copie)) {
            if (!XiLireArticle(r, n) || (r->DomaineRelation & semainesEvaluees).EstVide())
                continue;
            if (r->GenreRessource == genre)
                DiagnosticsRessources.ReferencerRessource(r->Ressource);
            if (r->GenreRessource == GenreRessource::Salle && FAvecSalles)
                FSalles.ReferencerRessource(r->Ressource);
        }
    }
    return true;
}

// Tells whether a course starting here would run past the end of its day. With 10 places a day and
// a duration of 3, place 27 has rank 7 and fits, while place 28 has rank 8 and is too late.
bool TEvaluationRemplacement::RangeTropTard(uint32_t place) const
{
    const uint32_t parJour = uint32_t(std::max<int32_t>(InfosBase().NombrePlacesParJour, 0));
    // Settled first because a day of 0 places would make the modulo divide by zero, and a duration
    // longer than the day would make the unsigned subtraction wrap.
    if (parJour == 0 || PlaceEtDuree.Duree > parJour)
        return true;
    return place % parJour > parJour - PlaceEtDuree.Duree;
}

// Turns a place of the week into an entry index. Over the whole week they are equal; otherwise the
// index counts from the evaluated place, so with 12 as that place, 14 gives 2 and 11 gives -1.
// Signed arithmetic lets an earlier place come out negative.
int64_t TEvaluationRemplacement::Indice(uint32_t place) const
{
    if (Cours == 0)
        return -1;
    int64_t i = PlaceEtDuree.Place == ToutesLesPlaces ? int64_t(place) : int64_t(place) - int64_t(PlaceEtDuree.Place);
    return i >= 0 && i < int64_t(DiagnosticsCours.size()) ? i : -1;
}

// Lists the candidates whose diagnostics at this place all belong to the ignored ones. If only one
// kind is ignored, a candidate with that kind and another is rejected. After a single-place
// evaluation the answer covers that one place, not the course's whole length.
std::vector<uint32_t> TEvaluationRemplacement::RessourcesLibresALaPlace(uint32_t place, TypeDiagnostics ignores,
                                                                        bool avecCours) const
{
    std::vector<uint32_t> libres;
    const int64_t i = Indice(place);
    if (i < 0 || RangeTropTard(place))
        return libres;
    const TypeDiagnostics admis = ignores | DiagnosticsToujoursIgnores;
    // When the course itself is blocked here for a reason not ignored, no candidate can help, so
    // the list is empty whatever their own diagnostics.
    if (avecCours && !DiagnosticsCours[size_t(i)].EstInclusDans(admis))
        return libres;
    for (uint32_t k = 0; k < DiagnosticsRessources.Nombre(); ++k) {
        const uint32_t ressource = DiagnosticsRessources.Ressource(k);
        if (DiagnosticsRessources.DiagnosticsALaPlace(ressource, uint32_t(i)).EstInclusDans(admis))
            libres.push_back(ressource);
    }
    return libres;
}

// Same selection for the rooms evaluated alongside, filled only when the evaluation was asked for
// rooms. It takes no extra tolerances and does not look at the course's own diagnostics, so a
// caller who cares about those must check them separately.
std::vector<uint32_t> TEvaluationRemplacement::SallesLibresALaPlace(uint32_t place) const
{
    std::vector<uint32_t> libres;
    const int64_t i = Indice(place);
    if (!FAvecSalles || i < 0 || RangeTropTard(place))
        return libres;
    for (uint32_t k = 0; k < FSalles.Nombre(); ++k) {
        const uint32_t salle = FSalles.Ressource(k);
        if (FSalles.DiagnosticsALaPlace(salle, uint32_t(i)).EstInclusDans(DiagnosticsToujoursIgnores))
            libres.push_back(salle);
    }
    return libres;
}
