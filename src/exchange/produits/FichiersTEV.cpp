/*
 * Builds six files of fixed-size binary records (subjects, classes, class parts, groups, rooms and
 * teachers' timetables) from the open base and writes them into one folder. EcrireFichiersTEV
 * calls one Octets function per file; each walks a table, lays its records out in memory through
 * EcrireChamp and returns the bytes, so a file is written only once its content is complete. The
 * table reads share one current record per table: a pointer from LireTEV has to be used up, or its
 * fields copied, before the same table is read again. The teacher file is the intricate one:
 * courses are first sorted into a half-hour grid, then placed in two layers of hourly cells, and
 * the untouched cells are blanked last.
 */
#include "exchange/produits/FichiersTEV.h"

#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/EffectifsCalcules.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "model/courses/TableCours.h"
#include "platform/EcritureSure.h"
#include "settings/InfosBase.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace tev {

namespace {

// Makes the numbered record current and returns a pointer to it. Null covers a table without a
// handle, the number 0 and a failed read, so callers test only the pointer.
template <class T>
const T* LireTEV(const cadre::Table& table, uint32_t numero)
{
    void* h = cadre::Handle(table);
    return h != nullptr && numero != 0 && XiLireArticle(h, numero) ? cadre::Article<T>(table) : nullptr;
}

// The stored bytes of a record's text (Windows-1252 already).
template <size_t T>
std::string_view Brut(const uint8_t (&champ)[T])
{
    return cadre::OctetsTexte(champ, 0, uint16_t(T));
}

// Every record of the table in its index 3 order but the first (the unnamed one).
std::vector<uint32_t> ApresLePremier(const cadre::Table& table)
{
    std::vector<uint32_t> numeros;
    if (cadre::Handle(table) != nullptr)
        numeros = cadre::NumerosDansIndex(table, 3);
    // Erasing the first element of an empty vector is undefined, and a table without a handle
    // leaves the list empty.
    if (!numeros.empty())
        numeros.erase(numeros.begin());
    return numeros;
}

int16_t Niveau(uint32_t niveau) { return niveau > 9 ? 0 : int16_t(niveau); }

std::string_view Prefixe(std::string_view texte, size_t n) { return texte.substr(0, std::min(n, texte.size())); }

// Ignores case, but not length: codes shorter than four characters match only when equally long,
// so "MAT" and "MATH" differ while "math1" and "MATH2" match.
bool MemesQuatrePremiers(std::string_view a, std::string_view b)
{
    a = Prefixe(a, 4);
    b = Prefixe(b, 4);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // toupper is undefined for negative values, which Windows-1252 accented letters would give
        // where char is signed.
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::toupper(x) != std::toupper(y))
            return false;
    }
    return true;
}

// ---- PERS ----

constexpr size_t TailleCouche = 1380, OffsetNomProfesseur = 2760;
// Cells count from 1. Cell 1 has its division at 0, subject at 480, code at 780 and room at 900,
// and the fields take 8, 5, 2 and 8 bytes. Each section thus has room for 60 cells, and the last
// one ends at 1380, where the second layer starts.
constexpr size_t OffsetDivision(int32_t c) { return 8 * size_t(c - 1); }
constexpr size_t OffsetMatiere(int32_t c) { return 475 + 5 * size_t(c); }
constexpr size_t OffsetCode(int32_t c) { return 778 + 2 * size_t(c); }
constexpr size_t OffsetSalle(int32_t c) { return 892 + 8 * size_t(c); }
constexpr int32_t DemiHeures = 2 * CellulesParCouche;

struct TCoursPers {
    uint32_t Numero = 0;
    uint32_t Duree = 0; // in half-hours
    uint8_t Periode = 2;
    uint32_t Matiere = 0;
};

// Fills the two layers of one teacher's record, held by reference and owned by the caller. The
// length bytes and the code characters double as the occupancy marks, so the record must start
// zeroed, with every Placer done before Blanchir.
class TArticlePers {
public:
    explicit TArticlePers(std::vector<uint8_t>& article) : FArticle(article) {}

    // Looks at length bytes, not at text: a cell filled with a blank name already counts as taken,
    // since EcrireChamp stores the full width as the length.
    bool Libre(int32_t couche, int32_t c) const
    {
        const size_t base = TailleCouche * size_t(couche);
        return FArticle[base + OffsetDivision(c)] == 0 && FArticle[base + OffsetMatiere(c)] == 0 &&
               FArticle[base + OffsetSalle(c)] == 0;
    }

    void Remplir(int32_t couche, int32_t c, const TCoursPers& cours, char code)
    {
        // A course running past the last cell loses its tail here instead of spilling into the
        // next section of the record.
        if (c < 1 || c > CellulesParCouche)
            return;
        if (cours.Periode == 0)
            code = 'P';
        else if (cours.Periode == 1)
            code = 'I';
        const size_t base = TailleCouche * size_t(couche);
        std::string division, salle;
        // The course's first resource past its teachers names the cell.
        for (uint32_t relation : RelationsDuCours(cours.Numero)) {
            const auto* r = LireTEV<TRelationCoursRessource>(TableRelationCoursRessource, relation);
            if (r == nullptr || r->GenreRessource == GenreRessource::Professeur)
                continue;
            // A class, group or part comes back as the division; a room leaves the division blank
            // and fills salle instead. Only this first resource counts, hence the break.
            division = NomRessource(r->GenreRessource, r->Ressource, salle);
            break;
        }
        // The room field stays empty (length 0) unless a room names the cell.
        std::memset(FArticle.data() + base + OffsetSalle(c), 0, 8);
        if (!salle.empty())
            EcrireChamp(FArticle, base + OffsetSalle(c), salle, 7);
        EcrireChamp(FArticle, base + OffsetDivision(c), division, 7);
        std::string matiere;
        if (const auto* m = LireTEV<TMatiere>(TableMatiere, cours.Matiere))
            matiere = std::string(Prefixe(Brut(m->Libelle), 4));
        EcrireChamp(FArticle, base + OffsetMatiere(c), matiere, 4);
        EcrireChamp(FArticle, base + OffsetCode(c), std::string_view(&code, 1), 1);
    }

    // Cuts a course starting at half-hour a into hourly cells: F for a second half, a space for a
    // full hour, D for a first half. With a = 5 and 4 half-hours, cell 3 gets F, cell 4 a space
    // and cell 5 D.
    void Placer(int32_t a, const TCoursPers& cours)
    {
        int32_t n = int32_t(cours.Duree);
        int32_t c = a / 2 + 1;
        // The layer is decided on the first cell and kept for the whole course.
        const int32_t couche = Libre(0, c) ? 0 : 1;
        if (a % 2 == 1) {
            Remplir(couche, c, cours, 'F');
            ++c;
            --n;
        }
        while (n >= 2) {
            Remplir(couche, c, cours, ' ');
            ++c;
            n -= 2;
        }
        if (n == 1)
            Remplir(couche, c, cours, 'D');
    }

    // Turns the cells no course reached from zeros into space-filled fields. It must come last: it
    // sets the length bytes that Libre reads, after which no cell would look free.
    void Blanchir()
    {
        for (int32_t couche = 0; couche < 2; ++couche)
            for (int32_t c = 1; c <= CellulesParCouche; ++c) {
                const size_t base = TailleCouche * size_t(couche);
                // The character after the length byte is nonzero once Remplir has run, even for a
                // full hour, whose code is a space.
                if (FArticle[base + OffsetCode(c) + 1] != 0)
                    continue;
                EcrireChamp(FArticle, base + OffsetDivision(c), "", 7);
                EcrireChamp(FArticle, base + OffsetMatiere(c), "", 4);
                EcrireChamp(FArticle, base + OffsetCode(c), "", 1);
                EcrireChamp(FArticle, base + OffsetSalle(c), "", 7);
            }
    }

private:
    static std::string NomRessource(uint8_t genre, uint32_t ressource, std::string& salle)
    {
        switch (genre) {
        case GenreRessource::Groupe:
            if (const auto* g = LireTEV<groupes::TGroupe>(groupes::TableGroupe, ressource))
                return std::string(Brut(g->Nom));
            break;
        case GenreRessource::Classe:
            if (const auto* k = LireTEV<TClasse>(TableClasse, ressource))
                return std::string(Brut(k->Nom));
            break;
        case GenreRessource::Partie:
            if (const auto* p = LireTEV<TPartieDeClasse>(TablePartieDeClasse, ressource))
                return std::string(Brut(p->Nom));
            break;
        case GenreRessource::Salle:
            if (const auto* s = LireTEV<TSalle>(TableSalle, ressource))
                salle = std::string(Brut(s->Nom));
            break;
        default: break;
        }
        return {};
    }

    std::vector<uint8_t>& FArticle;
};

// The course of a teacher's relation as the record shows it; false when it is not shown.
bool CoursDuProfesseur(uint32_t numero, const TypeInfosBase& infos, uint32_t& demiHeure, TCoursPers& sortie)
{
    const auto* c = LireTEV<TCours>(TableCours, numero);
    if (c == nullptr || c->Parente == ParenteCours::Pere || c->StatutCours != StatutCours::Enseignement || !c->DansDomaine)
        return false;
    // The fields are copied now because reading the parent course below changes the current record
    // of this same table.
    uint64_t place = c->Place;
    const uint32_t duree = c->Duree;
    const uint8_t periode = c->Periode;
    const uint32_t matiere = c->Matiere;
    if (c->Parente == ParenteCours::Fils) {
        const uint32_t pere = c->CoursPere;
        const auto* p = LireTEV<TCours>(TableCours, pere);
        if (p == nullptr)
            return false;
        // A child course stores its place relative to its parent: a parent at 10 and a child at 2
        // give 12. The 64-bit sum cannot wrap round and pass the range check below.
        place += p->Place;
    }
    // A negative number of places is raised to 0 first, so it refuses every course rather than
    // becoming a huge unsigned limit.
    if (place >= uint64_t(std::max(infos.NombrePlacesParSemaine, 0)))
        return false;
    // With one place per hour, a place is worth two half-hours: place 5 with duration 2 becomes
    // half-hour 10 with 4 half-hours. Otherwise places are taken as half-hours unchanged.
    const uint64_t facteur = infos.NombrePlacesParHeure == 1 ? 2 : 1;
    demiHeure = uint32_t(place * facteur);
    sortie = {numero, uint32_t(duree * facteur), periode, matiere};
    return true;
}

} // namespace

// Writes a length byte and n characters, n + 1 bytes in all. The length is n whatever the text:
// "6A" in 7 characters gives 7, the two letters and five spaces. Longer text is cut, and a field
// that would overrun the record is not written at all.
void EcrireChamp(std::vector<uint8_t>& article, size_t offset, std::string_view ansi, size_t n)
{
    if (offset + n + 1 > article.size())
        return;
    article[offset] = uint8_t(n);
    for (size_t i = 0; i < n; ++i)
        article[offset + 1 + i] = i < ansi.size() ? uint8_t(ansi[i]) : uint8_t(' ');
}

// Gathers neighbouring subjects whose codes share their first four characters into one record: the
// first gives the code and the long label, and each adds a four-character short label.
std::vector<uint8_t> OctetsDisci()
{
    std::vector<uint8_t> octets;
    const std::vector<uint32_t> matieres = ApresLePremier(TableMatiere);
    for (size_t i = 0; i < matieres.size();) {
        const auto* m = LireTEV<TMatiere>(TableMatiere, matieres[i]);
        if (m == nullptr) {
            ++i;
            continue;
        }
        std::vector<uint8_t> article(TailleDisci, 0);
        // A copy, because the inner loop reads further subjects from the same table while still
        // comparing with this code.
        const std::string code(Brut(m->Code));
        EcrireChamp(article, 0, code, 5);
        EcrireChamp(article, 6, Brut(m->Libelle), 30);
        EcrireChamp(article, 37, Prefixe(Brut(m->Libelle), 4), 4);
        int32_t k = 1;
        for (++i; i < matieres.size(); ++i) {
            const auto* suivante = LireTEV<TMatiere>(TableMatiere, matieres[i]);
            // i stays on the subject that ended the run, so the outer loop starts the next record
            // with it, or skips it if it cannot be read.
            if (suivante == nullptr || !MemesQuatrePremiers(Brut(suivante->Code), code))
                break;
            // The record has 14 short labels, numbered 0 to 13. Further subjects of the run are
            // still consumed, so they start no record of their own, but their labels are dropped.
            if (k + 1 <= 14)
                EcrireChamp(article, 37 + 5 * size_t(k), Prefixe(Brut(suivante->Libelle), 4), 4);
            ++k;
        }
        for (; k < 14; ++k)
            EcrireChamp(article, 37 + 5 * size_t(k), "", 4);
        octets.insert(octets.end(), article.begin(), article.end());
    }
    return octets;
}

namespace {

// One record of `taille` bytes per record of the table after the first (the placeholder), in name order, each
// begun with the record's name in 7 characters and filled on by `remplir`.
template <class T, class Remplir>
std::vector<uint8_t> ArticlesNommes(const cadre::Table& table, size_t taille, Remplir remplir)
{
    std::vector<uint8_t> octets;
    for (uint32_t numero : ApresLePremier(table)) {
        const auto* a = LireTEV<T>(table, numero);
        if (a == nullptr)
            continue;
        std::vector<uint8_t> article(taille, 0);
        // The name is written before remplir runs, since that callback may read other records and
        // move the tables.
        EcrireChamp(article, 0, Brut(a->Nom), 7);
        remplir(*a, numero, article);
        octets.insert(octets.end(), article.begin(), article.end());
    }
    return octets;
}

} // namespace

std::vector<uint8_t> OctetsClasses()
{
    return ArticlesNommes<TClasse>(TableClasse, TailleClasse, [](const TClasse& k, uint32_t numero, auto& article) {
        octets::PutU16(article.data() + 8, uint16_t(Niveau(k.Niveau)));
        octets::PutU16(article.data() + 10, uint16_t(EffectifRessource(GenreRessource::Classe, numero)));
    });
}

std::vector<uint8_t> OctetsParties()
{
    return ArticlesNommes<TPartieDeClasse>(
        TablePartieDeClasse, TaillePartie, [](const TPartieDeClasse& p, uint32_t numero, auto& article) {
            // Taken before the headcount is computed, so nothing afterwards depends on the part's
            // record still being current.
            const uint32_t classe = p.Classe;
            octets::PutU16(article.data() + 10, uint16_t(EffectifRessource(GenreRessource::Partie, numero)));
            if (const auto* k = LireTEV<TClasse>(TableClasse, classe)) {
                // The level is that of the part's class. When the class cannot be read, the level
                // stays 0 from the zeroed record and the class name is blanked.
                octets::PutU16(article.data() + 8, uint16_t(Niveau(k->Niveau)));
                EcrireChamp(article, 12, Brut(k->Nom), 7);
            } else {
                EcrireChamp(article, 12, "", 7);
            }
        });
}

std::vector<uint8_t> OctetsGroupes()
{
    return ArticlesNommes<groupes::TGroupe>(groupes::TableGroupe, TailleGroupe, [](const groupes::TGroupe&,
                                                                                    uint32_t numero, auto& article) {
        size_t k = 0;
        ParcourirComposantesDuGroupe(
            numero,
            [&](const TVisiteRessource& v) {
                std::string nom;
                if (v.Genre == GenreRessource::Classe) {
                    // The visit carries no record pointer: the name comes from the table's current
                    // record, so this relies on the walk having just read the component.
                    if (const auto* c = cadre::Article<TClasse>(TableClasse))
                        nom = std::string(Brut(c->Nom));
                } else if (const auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse)) {
                    nom = std::string(Brut(p->Nom));
                }
                ++k;
                // Component k sits at 8 * k, right after the group's own name at 0. Returning true
                // at the tenth ends the walk, as the record has no further field.
                EcrireChamp(article, 8 * k, nom, 7);
                return k >= 10;
            },
            nullptr);
        // Continues after the last name written: with 3 components, fields 4 to 10 are blanked;
        // with 10, none is.
        for (++k; k <= 10; ++k)
            EcrireChamp(article, 8 * k, "", 7);
    });
}

std::vector<uint8_t> OctetsSalles()
{
    return ArticlesNommes<TSalle>(TableSalle, TailleSalle, [](const TSalle&, uint32_t, auto&) {});
}

std::vector<uint8_t> OctetsPers()
{
    std::vector<uint8_t> octets;
    const TypeInfosBase& infos = InfosBase();
    // With one place per hour, courses start only on even half-hours, so the odd ones can be
    // skipped.
    const int32_t pas = infos.NombrePlacesParHeure == 1 ? 2 : 1;
    // Capped at the size of the grid, which also keeps the first cell given to Placer within the
    // layer.
    const int32_t fin = std::min(2 * infos.NombreHeuresParJour * infos.NombreJours, DemiHeures);
    if (cadre::Handle(TableProfesseur) == nullptr)
        return octets;
    for (uint32_t professeur : cadre::NumerosDansIndex(TableProfesseur, 3)) {
        const auto* p = LireTEV<TProfesseur>(TableProfesseur, professeur);
        // The list is used whole here, so unnamed teachers are passed over by this test, as are
        // those whose occurrence count is not 1.
        if (p == nullptr || (Brut(p->Nom).empty() && Brut(p->Prenom).empty()) || p->NombreDOccurences != 1)
            continue;
        std::vector<uint8_t> article(TaillePers, 0);
        EcrireChamp(article, OffsetNomProfesseur, Brut(p->Nom), 16);
        // Per half-hour, the course of weeks other than B and the course of week B.
        std::array<std::array<TCoursPers, 2>, DemiHeures> grille{};
        for (uint32_t relation : RelationsDeRessource(GenreRessource::Professeur, professeur)) {
            const auto* r = LireTEV<TRelationCoursRessource>(TableRelationCoursRessource, relation);
            if (r == nullptr)
                continue;
            uint32_t demiHeure = 0;
            TCoursPers cours;
            // The half-hour indexes the fixed grid just below, so a start beyond it has to be
            // refused first.
            if (!CoursDuProfesseur(r->Cours, infos, demiHeure, cours) || demiHeure >= uint32_t(DemiHeures))
                continue;
            // One course per start and list: a later relation with the same start and list
            // replaces the earlier one.
            grille[demiHeure][cours.Periode == 1 ? 1 : 0] = cours;
        }
        TArticlePers pers(article);
        // The first list is placed in full before week B, so a week B course goes to the second
        // layer where its first cell is already taken.
        for (int32_t liste = 0; liste < 2; ++liste)
            for (int32_t a = 0; a < fin; a += pas)
                if (grille[size_t(a)][size_t(liste)].Numero != 0)
                    pers.Placer(a, grille[size_t(a)][size_t(liste)]);
        pers.Blanchir();
        octets.insert(octets.end(), article.begin(), article.end());
    }
    return octets;
}

} // namespace tev

// Compares the hours of the week with the cells of one layer, in 64 bits so the product cannot
// overflow. Ask it before writing: EcrireFichiersTEV does not, and OctetsPers leaves out courses
// starting past the grid. The reason is set only on refusal.
bool GrilleCompatibleTEV(std::string* raison)
{
    const TypeInfosBase& infos = InfosBase();
    if (int64_t(infos.NombreHeuresParJour) * infos.NombreJours <= tev::CellulesParCouche)
        return true;
    if (raison)
        *raison = TraduireCleFormat("WinExportationGrilleTropGrandeVS589",
                                    {std::to_string(int64_t(infos.NombreHeuresParJour) * infos.NombreJours)});
    return false;
}

TResultatTEV EcrireFichiersTEV(const std::filesystem::path& dossier)
{
    // Held until the return, because every builder below moves the current records of the tables.
    ToutesLesTablesGuard positions;
    const std::pair<const char*, std::vector<uint8_t> (*)()> fichiers[] = {
        {"DISCI", tev::OctetsDisci},   {"CLASSE", tev::OctetsClasses}, {"PCLASSE", tev::OctetsParties},
        {"GROUPE", tev::OctetsGroupes}, {"SALLE", tev::OctetsSalles},   {"PERS", tev::OctetsPers}};
    for (const auto& [nom, octets] : fichiers) {
        // An empty table gives empty content, and its file is still written.
        const std::vector<uint8_t> contenu = octets();
        OptionsEcriture options;
        options.Sauvegarde = dossier / (std::string(nom) + ".BAK");
        const std::filesystem::path fichier = dossier / (std::string(nom) + ".TEV");
        const ResultatEcriture r = EcrireFichierSur(
            fichier, std::string_view(reinterpret_cast<const char*>(contenu.data()), contenu.size()), options);
        // Stops at the first failure: files earlier in the list are already written, later ones
        // are not attempted. The result names the file that failed.
        if (!r)
            return {false, fichier.string(),
                    TraduireCleFormat("WinExportationEcritureTEVImpossible",
                                      {fichier.string(), TexteErreurSystemeTracee(r.Erreur)})};
    }
    return {};
}
