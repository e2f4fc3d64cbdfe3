/*
 * Keeps in memory, for each resource and place of the week, the courses that hold it, so that the
 * courses in the way of a given one are found without walking the whole course table. Construire
 * reads the tables into flat arrays. Actualiser then either rebuilds them or re-reads the courses
 * written since the last stamp. Visites starts with Actualiser and crosses the course's family of
 * resources, kept by Famille, with the lists of occupants. The plain readers (Occupants, Cours,
 * Relations, Relation) do not refresh, so they answer from the last update.
 */
#include "placement/model/OccupationRessources.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RelationsSalles.h"
#include "model/records/Salles.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"

#include <algorithm>

using S = TypeDomaineHebdomadaire;

namespace {

// Room groups are climbed at most this far, as the overlap analyser does.
constexpr int32_t ProfondeurGroupes = 16;

// The highest record number a table may hold.
uint32_t PlusHautNumero(void* table)
{
    // The greater of the two numbers is kept so that loops from 1 to it, and arrays sized one
    // more, cover both the stamps and the articles.
    uint32_t nombre = 0;
    XiEstampillesEnPlace(table, nombre);
    return std::max(nombre, XiNombreArticles(table));
}

// The fields the cousin walk reads of a course record, as TAnalyseurSuperposition::LireVisite reads them.
TVisiteCousin ChampsDuCours(uint32_t numero, const TCours& c)
{
    // The resource, its weeks and Compte stay unset here; Visites fills them on its own copies. A
    // course that is not placed gets Debut 0, which is also a real place, so Etat has to be tested
    // before Debut is used.
    TVisiteCousin v;
    v.Cours = numero;
    v.Parente = c.Parente;
    v.Etat = c.Etat;
    v.Periode = c.Periode;
    v.StatutCours = c.StatutCours;
    v.CoursPere = c.CoursPere;
    v.Place = c.Place;
    v.Duree = c.Duree;
    v.DomaineCours = c.DomaineCours;
    v.DomainePotentiel = c.DomainePotentiel;
    v.Debut = CoursEstPlace(c) ? PlaceDeCoursEnPlace(c) : 0;
    return v;
}

// Compares what ChampsDuCours fills, apart from the number. A field added there must be added here
// too, or Relire would take a changed course for an unchanged one and leave its cells as they
// were.
bool MemesChamps(const TVisiteCousin& a, const TVisiteCousin& b)
{
    return a.Parente == b.Parente && a.Etat == b.Etat && a.Periode == b.Periode && a.StatutCours == b.StatutCours &&
           a.CoursPere == b.CoursPere && a.Place == b.Place && a.Debut == b.Debut && a.Duree == b.Duree &&
           a.DomaineCours == b.DomaineCours && a.DomainePotentiel == b.DomainePotentiel;
}

// The status is a bit number in TousStatutsCours: status 3 tests the bit worth 8. Statuses from 8
// up are refused before the shift.
bool StatutParcouru(uint8_t statut) { return statut < 8 && (TousStatutsCours >> statut) & 1; }

} // namespace


// What forces a full rebuild when it differs. The stamp of the course table is left out on
// purpose: a write to a course is followed course by course in Actualiser, while a change in the
// relations, the resources or the number of places moves the arrays themselves.
TOccupationRessources::TCle TOccupationRessources::CleCourante() const
{
    TCle cle;
    TCours* c = TableCoursCourante();
    cle.NaissanceCours = XiNaissance(c);
    cle.NombreCours = c ? PlusHautNumero(c) : 0;
    cle.Relations = XiEstampille(RelationCoursRessourceCourante());
    cle.Places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    for (uint8_t genre = 0; genre <= GenreRessource::Salle; ++genre)
        cle.Ressources[genre] = XiEstampille(TableDeGenreRessource(genre));
    return cle;
}

// Gives the row of a resource, the genres lying one after the other. SIZE_MAX means no row: a
// genre past Salle, a group, or a number beyond its table. The genre is tested first because it
// indexes FTailleGenre.
size_t TOccupationRessources::IndexRessource(uint8_t genre, uint32_t ressource) const
{
    if (genre > GenreRessource::Salle || genre == GenreRessource::Groupe || ressource >= FTailleGenre[genre])
        return SIZE_MAX;
    return FDebutGenre[genre] + ressource;
}

// Reads nothing but the kept fields, so Retirer finds the very cells that Ajouter filled, as long
// as those fields have not been replaced in between.
bool TOccupationRessources::Tenu(const TVisiteCousin& v) const
{
    // What the walk counts as a cousin in the way: placed, of a status it walks; a father only for the teachers
    // and rooms it holds alone (TenuParLePereSeul).
    return v.Etat >= 1 && v.Etat <= 3 && StatutParcouru(v.StatutCours) && v.Debut < FPlaces;
}

// Father 10 has teachers 4 and 5 and its son 11 has teacher 4: the father is listed for teacher 5
// alone, teacher 4 being listed through the son.
bool TOccupationRessources::TenuParLePereSeul(uint32_t pere, const TRelationOccupant& r) const
{
    return (r.Genre == GenreRessource::Professeur || r.Genre == GenreRessource::Salle) &&
           !FilsTiennent(pere, r.Genre, r.Ressource);
}

// FFils is sorted by father then son, so the search lands on the father's first son. One son tied
// to the resource is enough; neither its weeks nor its place are looked at.
bool TOccupationRessources::FilsTiennent(uint32_t pere, uint8_t genre, uint32_t ressource) const
{
    for (auto i = std::lower_bound(FFils.begin(), FFils.end(), std::make_pair(pere, 0u));
         i != FFils.end() && i->first == pere; ++i)
        for (const TRelationOccupant& f : Relations(i->second))
            if (f.Genre == genre && f.Ressource == ressource)
                return true;
    return false;
}

void TOccupationRessources::Construire(const TCle& cle)
{
    if (Verification != nullptr)
        ++Verification->Constructions;
    FCle = cle;
    // Stays false if a table is missing below, so the next Actualiser tries the build again and
    // Occupants answers with nothing meanwhile.
    FConstruite = false;
    FAConstruire = false;
    TCours* c = TableCoursCourante();
    TRelationCoursRessource* r = RelationCoursRessourceCourante();
    // The lists are emptied but keep their room for the next fill. All of them are emptied,
    // because a new number of places or resources gives the same index to another cell.
    for (auto& l : FListes)
        l.clear();
    FEtats.clear();
    FRelations.clear();
    FParRelation.clear();
    FFils.clear();
    // Makes the kept families out of date at once, without visiting them: Famille compares their
    // generation with this one.
    FGenerationFamille++;
    if (!c || !r)
        return;
    FPlaces = cle.Places;
    size_t total = 0;
    for (uint8_t genre = 0; genre <= GenreRessource::Salle; ++genre) {
        FDebutGenre[genre] = total;
        // Numbers start at 1 and index directly, hence the extra row: a highest number of 40 takes
        // 41 rows. Groups take none and so never have occupants.
        FTailleGenre[genre] = genre == GenreRessource::Groupe ? 0 : size_t{PlusHautNumero(TableDeGenreRessource(genre))} + 1;
        total += FTailleGenre[genre];
    }
    // Cell of row i at place q is i * FPlaces + q: with 100 places, row 44 at place 12 is cell
    // 4412.
    if (FListes.size() < total * FPlaces)
        FListes.resize(total * FPlaces);
    // Room for one course in each cell, once: the failure solver's searches move courses to places no course
    // held before, and would allocate there at each step.
    for (size_t i = 0; i < total * FPlaces; ++i)
        if (FListes[i].capacity() == 0)
            FListes[i].reserve(1);
    // 0 marks the rooms and the teacher chosen below. Their cells are filled like the others; the
    // mark is only passed on to the visits as Compte.
    FCompte.assign(total, 1);
    for (uint32_t p = 1; p < FTailleGenre[GenreRessource::Professeur]; ++p)
        if (NombreDOccurencesRessource(GenreRessource::Professeur, p) == OccurrencesProfesseurNonDesigne &&
            p == ProfesseurNonDesigne())
            FCompte[IndexRessource(GenreRessource::Professeur, p)] = 0;
    for (uint32_t s = 1; s < FTailleGenre[GenreRessource::Salle]; ++s)
        if (SalleAPlusieursOccurences(s) != 0)
            FCompte[IndexRessource(GenreRessource::Salle, s)] = 0;
    // The relations by course, in the order of the relations' index by course.
    const uint32_t relations = PlusHautNumero(r);
    FRelations.reserve(relations);
    std::vector<std::pair<uint32_t, TRelationOccupant>> lues;
    lues.reserve(relations);
    for (uint32_t n = 1; n <= relations; ++n)
        if (const XiArticleEnPlace<TRelationCoursRessource> a(r, n); a) {
            const TRelationCoursRessource relation = a.Copie();
            const uint32_t cours = relation.Cours, ressource = relation.Ressource;
            lues.push_back({cours, {relation.GenreRessource, ressource, n, relation.DomaineRelation}});
        }
    // Brings the relations of a course together, which the start and count kept in FEtats rely on.
    // The relation number comes last so that the order is fully settled.
    std::sort(lues.begin(), lues.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.Genre, a.second.Ressource, a.second.Relation) <
               std::tie(b.first, b.second.Genre, b.second.Ressource, b.second.Relation);
    });
    const uint32_t cours = cle.NombreCours;
    FEtats.resize(size_t{cours} + 1);
    FFamilles.resize(size_t{cours} + 1);
    FParRelation.resize(size_t{relations} + 1);
    for (const auto& [k, relation] : lues) {
        // A relation may name a course number beyond the table; it has no entry in FEtats.
        if (k > cours)
            continue;
        TEtat& e = FEtats[k];
        if (e.NombreRelations == 0)
            e.DebutRelations = uint32_t(FRelations.size());
        FParRelation[relation.Relation] = {k, uint32_t(FRelations.size())};
        FRelations.push_back(relation);
        ++e.NombreRelations;
    }
    for (uint32_t n = 1; n <= cours; ++n) {
        const XiArticleEnPlace<TCours> a(c, n);
        TEtat& e = FEtats[n];
        e.Present = bool(a);
        if (!a)
            continue;
        const TCours copie = a.Copie();
        e.Champs = ChampsDuCours(n, copie);
        e.Analyse = copie.AnalyseCoursComplexe;
        if (copie.Parente == ParenteCours::Fils && copie.CoursPere != 0)
            FFils.emplace_back(uint32_t(copie.CoursPere), n);
    }
    // Both the sort and the filling of FEtats must come before the first Ajouter: placing a father
    // searches his sons in FFils and reads their relations.
    std::sort(FFils.begin(), FFils.end());
    FConstruite = true;
    for (uint32_t n = 1; n <= cours; ++n)
        if (FEtats[n].Present)
            Ajouter(n);
    FEcrits.reserve(cours);
    // From here on, Actualiser asks for the courses written after this stamp.
    FEstampilleCours = XiEstampille(c);
}

// The one walk behind both Ajouter and Retirer, so that they agree on the cells: the places held,
// for each relation whose resource has a row, less what a father leaves to his sons.
template <class Action>
void TOccupationRessources::PourChaqueCellule(uint32_t cours, Action&& action)
{
    const TEtat& e = FEtats[cours];
    if (!e.Present || !Tenu(e.Champs))
        return;
    const bool pere = e.Champs.Parente == ParenteCours::Pere;
    // Added in 64 bits so that the sum cannot wrap, then cut at the end of the week: start 98 and
    // duration 4 with 100 places give cells 98 and 99.
    const uint32_t fin = uint32_t(std::min<uint64_t>(uint64_t(e.Champs.Debut) + e.Champs.Duree, FPlaces));
    for (const TRelationOccupant& r : Relations(cours)) {
        const size_t i = IndexRessource(r.Genre, r.Ressource);
        if (i == SIZE_MAX || (pere && !TenuParLePereSeul(cours, r)))
            continue;
        for (uint32_t q = e.Champs.Debut; q < fin; ++q)
            action(FListes[i * FPlaces + q], r);
    }
}

// A course tied twice to a resource enters the cell twice, once per relation, each entry with its
// own weeks.
void TOccupationRessources::Ajouter(uint32_t cours)
{
    PourChaqueCellule(cours, [cours](std::vector<TOccupantRessource>& l, const TRelationOccupant& r) {
        l.push_back({cours, r.Relation, r.Semaines});
    });
}

void TOccupationRessources::Retirer(uint32_t cours)
{
    PourChaqueCellule(cours, [cours](std::vector<TOccupantRessource>& l, const TRelationOccupant& r) {
        for (size_t k = 0; k < l.size(); ++k)
            if (l[k].Cours == cours && l[k].Relation == r.Relation) {
                // The last entry takes the freed slot, so the order inside a cell means nothing.
                l[k] = l.back();
                l.pop_back();
                break;
            }
    });
}

void TOccupationRessources::Relire(uint32_t cours)
{
    // A number beyond the array belongs to a course created since the build; the number of courses
    // in the key then brings a rebuild.
    if (cours >= FEtats.size())
        return;
    TEtat& e = FEtats[cours];
    const XiArticleEnPlace<TCours> a(TableCoursCourante(), cours);
    if (Verification != nullptr)
        ++Verification->CoursRelus;
    if (!a) {
        // The old fields are still in place and tell which cells to leave, so this comes before
        // any change to the entry.
        Retirer(cours);
        e.Present = false;
        return;
    }
    const TCours copie = a.Copie();
    const TVisiteCousin champs = ChampsDuCours(cours, copie);
    // The analysis changes no cell.
    e.Analyse = copie.AnalyseCoursComplexe;
    if (e.Present && MemesChamps(champs, e.Champs))
        return;
    // A course that became a son or a father, or changed its father: the sons' list is made again.
    if (!e.Present || champs.Parente != e.Champs.Parente || champs.CoursPere != e.Champs.CoursPere) {
        // Only asks for the rebuild: the cells keep their old content until Actualiser runs it.
        FAConstruire = true;
        return;
    }
    // The order matters: Retirer works from the old fields and Ajouter from the new ones. Swapped,
    // the old cells would keep the course.
    Retirer(cours);
    e.Champs = champs;
    Ajouter(cours);
}

// The sons are read again although only the father was written; those whose fields did not move
// stop at the comparison in Relire.
void TOccupationRessources::RelireAvecFils(uint32_t cours)
{
    Relire(cours);
    for (auto i = std::lower_bound(FFils.begin(), FFils.end(), std::make_pair(cours, 0u));
         i != FFils.end() && i->first == cours; ++i)
        Relire(i->second);
}

void TOccupationRessources::Actualiser()
{
    const TCle cle = CleCourante();
    if (!FConstruite || FAConstruire || !(cle == FCle)) {
        Construire(cle);
        return;
    }
    TCours* c = TableCoursCourante();
    const uint64_t estampille = XiEstampille(c);
    if (estampille == FEstampilleCours)
        return;
    XiArticlesChangesDepuis(c, FEstampilleCours, FEcrits);
    FEstampilleCours = estampille;
    for (uint32_t n : FEcrits)
        RelireAvecFils(n);
    // The re-reading above may itself have asked for a rebuild, which must happen before a caller
    // reads the lists.
    if (FAConstruire)
        Construire(cle);
}

// Takes one write into account at once. The stamp is not moved, so the next Actualiser meets the
// course again and finds its fields unchanged. Does nothing while a build is due.
void TOccupationRessources::NoterCours(uint32_t cours)
{
    if (FConstruite && !FAConstruire)
        RelireAvecFils(cours);
}

void TOccupationRessources::Oublier()
{
    // Enough to make the next Actualiser build everything anew. The families go together with the
    // stores, since they hold positions in them.
    FConstruite = false;
    FListes = {};
    FCompte = {};
    FEtats = {};
    FRelations = {};
    FParRelation = {};
    FFils = {};
    FEcrits = {};
    FFamilles = {};
    FMagasinFamilles = {};
    FMagasinSalles = {};
}

// The span looks straight into the cell: it must not be kept across a call that updates the lists.
std::span<const TOccupantRessource> TOccupationRessources::Occupants(uint8_t genre, uint32_t ressource,
                                                                    uint32_t place) const
{
    const size_t i = IndexRessource(genre, ressource);
    if (!FConstruite || i == SIZE_MAX || place >= FPlaces)
        return {};
    return FListes[i * FPlaces + place];
}

// Null for an unknown or absent course. The pointer leads into FEtats and does not outlive a
// rebuild.
const TVisiteCousin* TOccupationRessources::Cours(uint32_t cours) const
{
    return cours < FEtats.size() && FEtats[cours].Present ? &FEtats[cours].Champs : nullptr;
}

uint8_t TOccupationRessources::AnalyseCours(uint32_t cours) const
{
    return cours < FEtats.size() && FEtats[cours].Present ? FEtats[cours].Analyse : uint8_t(0);
}

std::span<const TRelationOccupant> TOccupationRessources::Relations(uint32_t cours) const
{
    if (cours >= FEtats.size())
        return {};
    const TEtat& e = FEtats[cours];
    return std::span(FRelations).subspan(e.DebutRelations, e.NombreRelations);
}

// On null, `cours` is 0. Also null while a rebuild is due, unlike Occupants, which goes on
// answering from the old lists.
const TRelationOccupant* TOccupationRessources::Relation(uint32_t relation, uint32_t& cours) const
{
    cours = 0;
    if (!FConstruite || FAConstruire || relation >= FParRelation.size() || FParRelation[relation].Cours == 0)
        return nullptr;
    cours = FParRelation[relation].Cours;
    return &FRelations[FParRelation[relation].Indice];
}

// Keeps one family per course, for the last weeks asked. The walk is not handed `cours` while its
// result is stored under that number, so the course it works on must be this one.
const TOccupationRessources::TFamilleGardee& TOccupationRessources::Famille(uint32_t cours, const S& semaines)
{
    // What the family's walk reads besides the relations and the courses, as the overlap analyser keys its walks.
    const TEstampillesFamille estampilles{XiEstampille(cadre::Handle(TableRelationPartiesDeClasse)),
                                          XiEstampille(cadre::Handle(TableRelationGroupeComposante)),
                                          XiEstampille(cadre::Handle(TableRelationSalles)),
                                          XiEstampille(cadre::Handle(TablePartition)),
                                          XiEstampille(cadre::Handle(TableEleve)),
                                          XiEstampille(cadre::Handle(TableRelationRessourceEleve)),
                                          XiEstampille(TableDeGenreRessource(GenreRessource::Groupe))};
    if (estampilles != FEstampillesFamille) {
        FEstampillesFamille = estampilles;
        ++FGenerationFamille;
    }
    // The room is reserved once, 16 family entries per course number, so that searches calling
    // this repeatedly seldom allocate.
    if (FMagasinFamilles.capacity() == 0) {
        FMagasinFamilles.reserve(16 * FEtats.size());
        FMagasinSalles.reserve(FEtats.size());
        FTamponFamille.reserve(FEtats.size());
        FTamponSalles.reserve(64);
    }
    TFamilleGardee& g = FFamilles[cours];
    if (g.Generation == FGenerationFamille && g.Semaines == semaines)
        return g;
    // The store is taken back whole when it would grow: every family is walked again.
    FamilleDuCoursCourant(semaines, false, FTamponFamille);
    FTamponSalles.clear();
    for (const TRelationOccupant& r : Relations(cours)) {
        if (r.Genre != GenreRessource::Salle || (r.Semaines & semaines).EstVide())
            continue;
        uint32_t salle = r.Ressource;
        // Climbs from the room to its group, and so on, keeping those with more than one
        // occurrence, sorted and without duplicates. The climb ends at 0, at a room that is its
        // own group, or after 16 steps, which also bounds a loop among groups.
        for (int32_t profondeur = 0; salle != 0 && profondeur < ProfondeurGroupes; ++profondeur) {
            if (NombreDOccurencesSalle(salle) > 1) {
                const auto i = std::lower_bound(FTamponSalles.begin(), FTamponSalles.end(), salle);
                if (i == FTamponSalles.end() || *i != salle)
                    FTamponSalles.insert(i, salle);
            }
            const uint32_t groupe = GroupeDeSallesDeSalle(salle);
            if (groupe == salle)
                break;
            salle = groupe;
        }
    }
    // Same generation but other weeks: the course's own slot is written over if both lists fit, so
    // alternating between weeks does not use up the stores.
    if (g.Generation == FGenerationFamille && FTamponFamille.size() <= g.Place &&
        FTamponSalles.size() <= g.PlaceSalles) {
        std::copy(FTamponFamille.begin(), FTamponFamille.end(), FMagasinFamilles.begin() + g.Debut);
        std::copy(FTamponSalles.begin(), FTamponSalles.end(), FMagasinSalles.begin() + g.DebutSalles);
    } else {
        // The stores are taken back whole rather than grown: every other family is walked again.
        if (FMagasinFamilles.size() + FTamponFamille.size() > FMagasinFamilles.capacity() ||
            FMagasinSalles.size() + FTamponSalles.size() > FMagasinSalles.capacity()) {
            FMagasinFamilles.clear();
            FMagasinSalles.clear();
            // Positions handed out before the clearing now point at nothing; the new generation
            // keeps them from being used.
            ++FGenerationFamille;
        }
        g.Debut = uint32_t(FMagasinFamilles.size());
        g.Place = uint32_t(FTamponFamille.size());
        FMagasinFamilles.insert(FMagasinFamilles.end(), FTamponFamille.begin(), FTamponFamille.end());
        g.DebutSalles = uint32_t(FMagasinSalles.size());
        g.PlaceSalles = uint32_t(FTamponSalles.size());
        FMagasinSalles.insert(FMagasinSalles.end(), FTamponSalles.begin(), FTamponSalles.end());
    }
    // The number in use, apart from the room in Place: a slot of 12 rewritten with 9 entries keeps
    // Place 12, and a later list of 11 still fits.
    g.Nombre = uint32_t(FTamponFamille.size());
    g.NombreSalles = uint32_t(FTamponSalles.size());
    g.Generation = FGenerationFamille;
    g.Semaines = semaines;
    return g;
}

// False, with both outputs empty, when the course is unknown or the week has no places; true
// otherwise, even if nothing is in the way.
bool TOccupationRessources::Visites(uint32_t cours, const TOccupationCours& occupation,
                                    std::vector<TVisiteCousin>& visites, std::vector<uint32_t>& salles)
{
    Actualiser();
    visites.clear();
    salles.clear();
    const TVisiteCousin* soi = Cours(cours);
    if (!soi || FPlaces == 0)
        return false;
    const TFamilleGardee& g = Famille(cours, occupation.Semaines);
    // A view into the store, valid because nothing below calls Famille again. The rooms are copied
    // out for the caller.
    const std::span<const TRessourceFamille> famille(FMagasinFamilles.data() + g.Debut, g.Nombre);
    salles.assign(FMagasinSalles.begin() + g.DebutSalles, FMagasinSalles.begin() + g.DebutSalles + g.NombreSalles);
    const auto chercher = [&](uint8_t genre, uint32_t ressource) -> const TRessourceFamille* {
        // Relies on the family being sorted by genre, then resource.
        const auto i = std::lower_bound(famille.begin(), famille.end(), std::make_pair(genre, ressource),
                                        [](const TRessourceFamille& f, const std::pair<uint8_t, uint32_t>& k) {
                                            return std::make_pair(f.Genre, f.Ressource) < k;
                                        });
        return i != famille.end() && i->Genre == genre && i->Ressource == ressource ? &*i : nullptr;
    };
    const auto compte = [&](uint8_t genre, uint32_t ressource) {
        const size_t i = IndexRessource(genre, ressource);
        // A resource without a row, such as a group, counts.
        return i == SIZE_MAX || FCompte[i] != 0;
    };
    // The course's own relations, met by the walk through their own resource.
    for (const TRelationOccupant& r : Relations(cours)) {
        // These visits do not depend on any place: the course is met through its own relations
        // whether it is placed or not, provided the family holds the resource in common weeks.
        const TRessourceFamille* f = chercher(r.Genre, r.Ressource);
        if (!f || (r.Semaines & f->Semaines).EstVide())
            continue;
        TVisiteCousin v = *soi;
        v.Ressource = r.Ressource;
        v.Genre = r.Genre;
        v.Semaines = r.Semaines & f->Semaines;
        v.Compte = compte(r.Genre, r.Ressource);
        visites.push_back(v);
    }
    // The others at the occupation's places, each course once: at the first place it shares with it.
    const uint32_t debut = occupation.Place;
    const uint32_t fin = uint32_t(std::min<uint64_t>(uint64_t(debut) + occupation.Duree, FPlaces));
    for (const TRessourceFamille& f : famille) {
        const size_t i = IndexRessource(f.Genre, f.Ressource);
        if (i == SIZE_MAX)
            continue;
        const bool c = FCompte[i] != 0;
        for (uint32_t q = debut; q < fin; ++q)
            for (const TOccupantRessource& o : FListes[i * FPlaces + q]) {
                if (o.Cours == cours)
                    continue;
                const TVisiteCousin& autre = FEtats[o.Cours].Champs;
                // Occupation at 10 for 4 places, other course at 8 for 5: they share 10, 11 and
                // 12, and the larger start, 10, is the only place where it is taken. This holds
                // within one resource; a course met through two resources gives two visits.
                if (q != std::max(debut, autre.Debut) || (o.Semaines & f.Semaines).EstVide())
                    continue;
                TVisiteCousin v = autre;
                v.Ressource = f.Ressource;
                v.Genre = f.Genre;
                v.Semaines = o.Semaines & f.Semaines;
                v.Compte = c;
                // A father stands in the lists for the teachers and rooms it holds alone only.
                v.SeulDuPere = autre.Parente == ParenteCours::Pere;
                visites.push_back(v);
            }
    }
    return true;
}

bool TOccupationRessources::RelationDansSemaines(uint32_t cours, uint8_t genre, uint32_t ressource,
                                                 const S& semaines) const
{
    // Groups are found here although they have no cells, since FRelations keeps the relations of
    // all genres.
    for (const TRelationOccupant& r : Relations(cours))
        if (r.Genre == genre && r.Ressource == ressource && !(r.Semaines & semaines).EstVide())
            return true;
    return false;
}
