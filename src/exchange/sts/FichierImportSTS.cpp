/*
 * Classifies the element names of an STS_EDT XML file from the kind of record or list that
 * encloses them. One static table ties each list name to its record name, its kind and the kinds
 * it may stand in. Both classifiers scan that table and keep no state between calls, so the caller
 * must carry the current kind from one level to the next. Inside a record, a name that opens no
 * list or record is looked up among the fields of that kind's article description.
 */
#include "exchange/sts/FichierImportSTS.h"

#include "exchange/sts/ArticlesSTS.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 4> GroupementsSTS{"PARAMETRES", "NOMENCLATURES", "DONNEES", "STRUCTURE"};

// A single parent is written twice in the table, so one test serves rows with one or two parents;
// AR_AUCUN in both places matches the top level.
bool APourParentSTS(const TListeImportSTS& l, TGenreArticle parent)
{
    return l.Parents[0] == parent || l.Parents[1] == parent;
}

} // namespace

const std::vector<TListeImportSTS>& TFichierImportSTS::Listes()
{
    static const std::vector<TListeImportSTS> listes{
        {"", "UAJ", AR_UAJ, {AR_AUCUN, AR_AUCUN}},
        {"", "ANNEE_SCOLAIRE", AR_ANNEE_SCOLAIRE, {AR_AUCUN, AR_AUCUN}},
        {"", "ACADEMIE", AR_ACADEMIE, {AR_UAJ, AR_UAJ}},
        {"TYPES_AHE", "TYPE_AHE", AR_TYPE_AHE, {AR_AUCUN, AR_AUCUN}},
        {"CIVILITES", "CIVILITE", AR_CIVILITE, {AR_AUCUN, AR_AUCUN}},
        {"MEFSTATS4", "MEFSTAT4", AR_MEFSTAT4, {AR_AUCUN, AR_AUCUN}},
        {"TAUX_PONDS", "TAUX_POND", AR_TAUX_POND, {AR_AUCUN, AR_AUCUN}},
        {"MODS_COURS", "MOD_COURS", AR_MOD_COURS, {AR_AUCUN, AR_AUCUN}},
        {"CONTRATS", "CONTRAT", AR_CONTRAT, {AR_AUCUN, AR_AUCUN}},
        {"MATIERES", "MATIERE", AR_MATIERE, {AR_AUCUN, AR_AUCUN}},
        {"MEFS", "MEF", AR_MEF, {AR_AUCUN, AR_AUCUN}},
        {"PROGRAMMES", "PROGRAMME", AR_PROGRAMME, {AR_AUCUN, AR_AUCUN}},
        {"INDIVIDUS", "INDIVIDU", AR_INDIVIDU, {AR_AUCUN, AR_AUCUN}},
        {"PROFS_PRINC", "PROF_PRINC", AR_PROF_PRINC, {AR_INDIVIDU, AR_INDIVIDU}},
        {"DISCIPLINES", "DISCIPLINE", AR_PROF_DISC, {AR_INDIVIDU, AR_INDIVIDU}},
        {"DIVISIONS", "DIVISION", AR_DIVISION, {AR_AUCUN, AR_AUCUN}},
        {"GROUPES", "GROUPE", AR_GROUPE, {AR_AUCUN, AR_AUCUN}},
        {"SERVICES", "SERVICE", AR_SERVICE, {AR_DIVISION, AR_GROUPE}},
        {"MEFS_APPARTENANCE", "MEF_APPARTENANCE", AR_MEF_APPARTENANCE, {AR_DIVISION, AR_GROUPE}},
        {"DIVISIONS_APPARTENANCE", "DIVISION_APPARTENANCE", AR_DIVISION_APPARTENANCE, {AR_GROUPE, AR_GROUPE}},
        {"ENSEIGNANTS", "ENSEIGNANT", AR_ENSEIGNANT, {AR_SERVICE, AR_SERVICE}},
    };
    return listes;
}

TNatureElement TFichierImportSTS::NatureDansArticle(TGenreArticle parent, std::string_view nom, TGenreArticle& genre)
{
    genre = AR_AUCUN;
    if (parent == AR_AUCUN) {
        if (nom == Racine)
            return neRacine;
        for (const std::string_view g : GroupementsSTS)
            if (nom == g)
                return neGroupe;
    }
    // For parent AR_INDIVIDU, "DISCIPLINES" gives neTable with AR_PROF_DISC. "DISCIPLINE" matches
    // no row here, because the record name of a named list is recognised in NatureDansListe.
    for (const TListeImportSTS& l : Listes()) {
        if (!APourParentSTS(l, parent))
            continue;
        if (l.Liste.empty() && nom == l.Article) {
            genre = l.Genre;
            return neTableArticle;
        }
        if (!l.Liste.empty() && nom == l.Liste) {
            genre = l.Genre;
            return neTable;
        }
    }
    // Fields come last, so a list name wins over a field of the same name. A field opens no new
    // kind, hence the parent's own kind is given back.
    if (parent != AR_AUCUN && NumeroChamp(parent, nom) >= 0) {
        genre = parent;
        return neChamp;
    }
    return neInconnu;
}

TNatureElement TFichierImportSTS::NatureDansListe(TGenreArticle genreListe, std::string_view nom, TGenreArticle& genre)
{
    genre = AR_AUCUN;
    for (const TListeImportSTS& l : Listes()) {
        if (l.Genre == genreListe && !l.Liste.empty() && nom == l.Article) {
            genre = l.Genre;
            return neArticle;
        }
    }
    // In a list of AR_INDIVIDU, "INDIVIDU" has already returned neArticle above, while
    // "PROFS_PRINC" gets here and gives neTable with AR_PROF_PRINC.
    for (const TListeImportSTS& l : Listes()) {
        if (!l.Liste.empty() && APourParentSTS(l, genreListe) && nom == l.Liste) {
            genre = l.Genre;
            return neTable;
        }
    }
    return neInconnu;
}

int32_t TFichierImportSTS::NumeroChamp(TGenreArticle genre, std::string_view nom)
{
    if (nom.empty())
        return -1;
    for (const TChampSTS& c : DescriptionArticleSTS(genre).Champs)
        if (c.Balise == nom)
            return c.Numero;
    return -1;
}
