/*
 * Keeps the display choices in one record table and the site colour choices in a separate array of
 * three flags, each with its own stream block. The table is built from the defaults at first need,
 * and its pointer is also the work record: a search writes the key fields there, and the record it
 * finds becomes current for reading or modifying. The two search functions move the current
 * record, so the functions that search or walk on a caller's behalf hold a position guard.
 * Recreating the table replaces the pointer, so fetch it again instead of keeping it.
 */
#include "grid/WinChoixAffichagePlanning.h"

#include "datafile/Xi.h"
#include "framework/base/Octets.h"
#include "framework/files/QxStream.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"

#include <array>
#include <climits>
#include <initializer_list>

namespace {

TChoixAffichage* GTable = nullptr;
std::array<bool, 3> GCouleursSites{};

struct TDefautGenre {
    uint8_t Genre;
    std::initializer_list<uint8_t> Rubriques;
};

using namespace RubriqueBloc;
// The order of each list gives the default ranks. The lists hold 7 + 7 + 8 + 7 = 29 rubrics, which
// must stay equal to NombreChoixAffichageParDefaut: otherwise a complete stored table would be
// replaced by the defaults at each reading.
const TDefautGenre Defauts[] = {
    {GenrePlanning::Professeurs, {Matiere, Classe, Salle, Site, Ponderation, Alternance, LibelleCours}},
    {GenrePlanning::Groupes, {Matiere, Professeur, Salle, Site, Ponderation, Alternance, LibelleCours}},
    {GenrePlanning::ClassesParties, {Matiere, Professeur, Groupe, Salle, Site, Ponderation, Alternance, LibelleCours}},
    {GenrePlanning::Salles, {Matiere, Professeur, Classe, Site, Ponderation, Alternance, LibelleCours}},
};

// The colour choices are kept for teachers, groups and classes (parts go with classes).
int IndiceCouleur(uint8_t genre)
{
    switch (genre) {
    case GenrePlanning::Professeurs:
        return 0;
    case GenrePlanning::Groupes:
        return 1;
    case GenrePlanning::ClassesParties:
    case 3:
        return 2;
    // Rooms end here: with -1 their choice reads as false and setting it does nothing.
    default:
        return -1;
    }
}

} // namespace

TChoixAffichage* TableChoixAffichage()
{
    if (GTable == nullptr)
        ChoixAffichageParDefaut();
    return GTable;
}

void CreerChoixAffichage()
{
    DetruireChoixAffichage();
    TChoixAffichage* t = nullptr;
    // The table must exist before the keys are defined, since they are given as addresses of
    // fields inside its work record.
    XiCreerTable(t, 0, sizeof(TChoixAffichage), 2);
    XiDefinirIndex(t, IndexChoixGenreRubrique, 2, true);
    XiDefinirCle(t, IndexChoixGenreRubrique, 1, &t->Genre, 1, ComparerOctet);
    XiDefinirCle(t, IndexChoixGenreRubrique, 2, &t->Rubrique, 1, ComparerOctet);
    XiDefinirIndex(t, IndexChoixGenreRang, 2, true);
    XiDefinirCle(t, IndexChoixGenreRang, 1, &t->Genre, 1, ComparerOctet);
    XiDefinirCle(t, IndexChoixGenreRang, 2, &t->Rang, 4, ComparerEntiers);
    // Published only once both indexes are defined, so GTable never points to a table without its
    // keys.
    GTable = t;
}

void DetruireChoixAffichage()
{
    if (GTable != nullptr)
        XiDetruireTable(GTable);
    GTable = nullptr;
}

void ChoixAffichageParDefaut()
{
    CreerChoixAffichage();
    for (const TDefautGenre& d : Defauts) {
        // Ranks restart at 1 for each kind: for teachers Matiere gets 1, Classe 2, Salle 3 and
        // Site 4. Every rubric starts as shown.
        int32_t rang = 0;
        for (uint8_t rubrique : d.Rubriques) {
            *GTable = TChoixAffichage{d.Genre, rubrique, 1, 0, ++rang};
            XiAjouter(GTable);
        }
    }
}

bool ChercherChoixParRang(uint8_t genre, int32_t rang)
{
    TChoixAffichage* t = TableChoixAffichage();
    t->Genre = genre;
    t->Rang = rang;
    XiChercher(t, IndexChoixGenreRang);
    // Only a result of 1 counts as found; RubriquesDuGenre accepts any result but 0, because it
    // looks for a starting point and not for an exact key.
    return XiResultat == 1;
}

bool ChercherChoixParRubrique(uint8_t genre, uint8_t rubrique)
{
    TChoixAffichage* t = TableChoixAffichage();
    t->Genre = genre;
    t->Rubrique = rubrique;
    XiChercher(t, IndexChoixGenreRubrique);
    return XiResultat == 1;
}

int32_t RangRubriqueSite(uint8_t genre)
{
    TChoixAffichage* t = TableChoixAffichage();
    XiPositionGuard garde(t);
    // The rank is copied into the answer before the guard goes out of scope.
    return ChercherChoixParRubrique(genre, RubriqueBloc::Site) ? t->Rang : 0;
}

std::vector<uint8_t> RubriquesDuGenre(uint8_t genre, bool avecSites)
{
    TChoixAffichage* t = TableChoixAffichage();
    XiPositionGuard garde(t);
    std::vector<uint8_t> r;
    t->Genre = genre;
    // Ranks start at 1, so this value sorts before them and the search lands on the first record
    // of the kind.
    t->Rang = INT32_MIN;
    XiChercher(t, IndexChoixGenreRang);
    // The index holds the kinds one after another, so the walk must stop when the kind changes.
    // For teachers by default and without sites it gives the rubrics of ranks 1, 2, 3, 5, 6 and 7.
    for (bool ok = XiResultat != 0; ok && t->Genre == genre; ok = XiSuivant(t, IndexChoixGenreRang))
        if (avecSites || t->Rubrique != RubriqueBloc::Site)
            r.push_back(t->Rubrique);
    return r;
}

int32_t DeplacerRubrique(uint8_t genre, int32_t ligne, int32_t sens, bool avecSites)
{
    const std::vector<uint8_t> lignes = RubriquesDuGenre(genre, avecSites);
    // A zero direction counts as down.
    const int32_t cible = ligne + (sens < 0 ? -1 : 1);
    if (ligne < 0 || ligne >= static_cast<int32_t>(lignes.size()) || cible < 0 ||
        cible >= static_cast<int32_t>(lignes.size()))
        return ligne;
    // The rows stand for rubrics: a hidden site rubric between them is stepped over and keeps its rank.
    TChoixAffichage* t = TableChoixAffichage();
    XiPositionGuard garde(t);
    if (!ChercherChoixParRubrique(genre, lignes[cible]))
        return ligne;
    // Both records are noted by number, because each search replaces the work record. The chosen
    // one is looked up last so that it is current for the first change.
    const uint32_t autre = XiNumeroCourant(t);
    const int32_t rangAutre = t->Rang;
    if (!ChercherChoixParRubrique(genre, lignes[ligne]))
        return ligne;
    const uint32_t choisi = XiNumeroCourant(t);
    const int32_t rangChoisi = t->Rang;
    // With the teacher defaults and sites hidden, moving row 2 (Salle, rank 3) down meets
    // Ponderation, rank 5: Salle goes to 0, Ponderation to 3, then Salle to 5, and Site stays at
    // 4. Each change is stored before the other record is read, since that read overwrites the
    // work record.
    t->Rang = 0;
    if (!XiModifier(t) || !XiLireArticle(t, autre))
        return ligne;
    t->Rang = rangChoisi;
    if (!XiModifier(t) || !XiLireArticle(t, choisi))
        return ligne;
    t->Rang = rangAutre;
    XiModifier(t);
    return cible;
}

bool BasculerRubriqueAffichee(uint8_t genre, uint8_t rubrique)
{
    TChoixAffichage* t = TableChoixAffichage();
    XiPositionGuard garde(t);
    if (!ChercherChoixParRubrique(genre, rubrique))
        return false;
    // Any value but 0 counts as shown. No key field changes, so the record keeps its place in both
    // indexes.
    t->Affiche = t->Affiche != 0 ? 0 : 1;
    return XiModifier(t);
}

void NomGenrePlanning(uint8_t genre, std::string& texte)
{
    switch (genre) {
    case GenrePlanning::Professeurs:
        texte = TraduireCle("WinChoixAffichagePlanningProfesseurs");
        break;
    case GenrePlanning::Groupes:
        texte = TraduireCle("WinChoixAffichagePlanningGroupes");
        break;
    case GenrePlanning::ClassesParties:
        texte = TraduireCle("WinChoixAffichagePlanningClassesParties");
        break;
    case GenrePlanning::Salles:
        texte = TraduireCle("WinChoixAffichagePlanningSalles");
        break;
    // An unknown kind leaves the text as the caller passed it.
    default:
        break;
    }
}

void NomRubrique(uint8_t rubrique, std::string& texte)
{
    // Indexed directly by the RubriqueBloc constants, so the keys must stay in the order of those
    // values and a new rubric needs its key at the same position.
    static constexpr const char* Cles[RubriqueBloc::Nombre] = {
        "WinChoixAffichagePlanningMatiere",     "WinChoixAffichagePlanningProfesseur",
        "WinChoixAffichagePlanningClasse",      "WinChoixAffichagePlanningGroupe",
        "WinChoixAffichagePlanningSalle",       "WinChoixAffichagePlanningSite",
        "WinChoixAffichagePlanningPonderation", "WinChoixAffichagePlanningAlternance",
        "WinChoixAffichagePlanningLibelleCours"};
    // For example 0x85 becomes 5, the site rubric. A value still out of range leaves the text
    // unchanged.
    rubrique &= 0x7F;
    if (rubrique < RubriqueBloc::Nombre)
        texte = TraduireCle(Cles[rubrique]);
}

bool LireChoixAffichage(TStream* flux)
{
    if (flux == nullptr)
        return true;
    // Starts from an empty table, or the stored records would clash with those already there.
    CreerChoixAffichage();
    bool ok = false;
    uint8_t compte[4];
    ok = TQxStream::LireBloc(*flux, compte, 4);
    if (ok) {
        // Each record is its own block: the count only bounds the loop, never an allocation, and the loop
        // ends at the first block the stream cannot give.
        const uint32_t n = octets::GetU32(compte);
        for (uint32_t i = 0; i < n && ok; ++i) {
            uint8_t o[8];
            ok = TQxStream::LireBloc(*flux, o, 8);
            if (ok) {
                *GTable = TChoixAffichage{o[0], o[1], o[2], o[3], static_cast<int32_t>(octets::GetU32(o + 4))};
                // A record that repeats a kind's rubric or rank is refused, and the count falls short.
                XiAjouter(GTable);
            }
        }
    }
    // 29 records of which one is a repeat leave 28, so the defaults come back. The answer still
    // tells only whether the stream could be read, and is true in that case.
    if (!ok || XiNombreArticles(GTable) != NombreChoixAffichageParDefaut)
        ChoixAffichageParDefaut();
    return ok;
}

bool EcrireChoixAffichage(TStream* flux)
{
    if (flux == nullptr)
        return true;
    TChoixAffichage* t = TableChoixAffichage();
    XiPositionGuard garde(t);
    uint8_t compte[4];
    octets::PutU32(compte, XiNombreArticles(t));
    bool ok = TQxStream::EcrireBloc(*flux, compte, 4);
    // A failed write ends the loop through ok, and the blocks already written stay in the stream.
    for (bool suite = ok && XiPremier(t, 0); suite && ok; suite = XiSuivant(t, 0)) {
        uint8_t o[8] = {t->Genre, t->Rubrique, t->Affiche, t->Reserve};
        octets::PutU32(o + 4, static_cast<uint32_t>(t->Rang));
        ok = TQxStream::EcrireBloc(*flux, o, 8);
    }
    return ok;
}

bool ChoixCouleurSites(uint8_t genre)
{
    const int i = IndiceCouleur(genre);
    return i >= 0 && GCouleursSites[i];
}

void FixerChoixCouleurSites(uint8_t genre, bool sites)
{
    if (const int i = IndiceCouleur(genre); i >= 0)
        GCouleursSites[i] = sites;
}

void EffacerChoixCouleurs()
{
    GCouleursSites = {};
}

bool& AfficherPonderationsUnitaires()
{
    // Returned by reference, so the same call reads the option and, on the left of an assignment,
    // sets it.
    static bool option = false;
    return option;
}

bool LireChoixCouleurs(TStream* flux)
{
    if (flux == nullptr)
        return true;
    uint8_t o[3];
    // Read into a local buffer first, so that a short read cannot leave a mix of old and new
    // choices.
    if (!TQxStream::LireBloc(*flux, o, 3)) {
        EffacerChoixCouleurs();
        return false;
    }
    for (int i = 0; i < 3; ++i)
        GCouleursSites[i] = o[i] != 0;
    return true;
}

bool EcrireChoixCouleurs(TStream* flux)
{
    if (flux == nullptr)
        return true;
    const uint8_t o[3] = {GCouleursSites[0], GCouleursSites[1], GCouleursSites[2]};
    return TQxStream::EcrireBloc(*flux, o, 3);
}
