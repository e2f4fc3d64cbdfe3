#include "exchange/sts/ImportExport.h"

#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/base/NomsDeClasse.h"

#include <algorithm>

namespace {

constexpr std::array<TDefinitionGenre, NombreGenresArticles> DefinitionsGenresSTS{{
    {AR_AUCUN, "AR_AUCUN", "", SensAucun, -1},
    {AR_UAJ, "AR_UAJ", "TArticleUAJ", SensLesDeux, 0},
    {AR_ANNEE_SCOLAIRE, "AR_ANNEE_SCOLAIRE", "TArticleAnneeScolaire", SensLesDeux, 2},
    {AR_ACADEMIE, "AR_ACADEMIE", "TArticleAcademie", SensImport, 1},
    {AR_TYPE_AHE, "AR_TYPE_AHE", "TArticleTypeAHE", SensLesDeux, 4},
    {AR_CIVILITE, "AR_CIVILITE", "TArticleCivilite", SensImport, 3},
    {AR_MEFSTAT4, "AR_MEFSTAT4", "TArticleMEFSTAT4", SensLesDeux, 10},
    {AR_TAUX_POND, "AR_TAUX_POND", "TArticleTauxPonderation", SensLesDeux, 11},
    {AR_MOD_COURS, "AR_MOD_COURS", "TArticleModCours", SensLesDeux, 13},
    {AR_CONTRAT, "AR_CONTRAT", "TArticleContrat", SensLesDeux, 14},
    {AR_MATIERE, "AR_MATIERE", "TArticleMatiere", SensLesDeux, 5},
    {AR_MEF, "AR_MEF", "TArticleMEF", SensImport, 6},
    {AR_PROGRAMME, "AR_PROGRAMME", "TArticleProgramme", SensImport, 9},
    {AR_INDIVIDU, "AR_INDIVIDU", "TArticleIndividu", SensLesDeux, 15},
    {AR_PROF_PRINC, "AR_PROF_PRINC", "TArticleProfesseurPrincipal", SensImport, 19},
    {AR_DIVISION, "AR_DIVISION", "TArticleDivision", SensLesDeux, 16},
    {AR_GROUPE, "AR_GROUPE", "TArticleGroupe", SensLesDeux, 17},
    {AR_SERVICE, "AR_SERVICE", "TArticleService", SensLesDeux, 18},
    {AR_MEF_APPARTENANCE, "AR_MEF_APPARTENANCE", "TArticleMEFAppartenance", SensImport, 22},
    {AR_DIVISION_APPARTENANCE, "AR_DIVISION_APPARTENANCE", "TArticleDivisionAppartenance", SensLesDeux, 23},
    {AR_FONCTION, "AR_FONCTION", "TArticleFonction", SensLesDeux, 7},
    {AR_GRADE, "AR_GRADE", "TArticleGrade", SensImport, 8},
    {AR_ENSEIGNANT, "AR_ENSEIGNANT", "TArticleEnseignant", SensLesDeux, 21},
    {AR_INDEMNITE, "AR_INDEMNITE", "TArticleIndemnite", SensExport, 25},
    {AR_ARE, "AR_ARE", "TArticleARE", SensExport, 24},
    {AR_PROF_DISC, "AR_PROF_DISC", "TArticleDisciplineProfesseur", SensImport, 20},
    {AR_HORAIRE, "AR_HORAIRE", "TArticleHoraire", SensExport, 26},
    {AR_ALTERNANCE, "AR_ALTERNANCE", "TArticleAlternance", SensExport, 12},
    {AR_SEMAINE, "AR_SEMAINE", "TArticleSemaine", SensExport, 27},
    {AR_COURS, "AR_COURS", "TArticleCours", SensExport, 28},
}};

} // namespace

const std::array<TDefinitionGenre, NombreGenresArticles>& DefinitionsGenres()
{
    return DefinitionsGenresSTS;
}

std::vector<TGenreArticle> GenresEnOrdreDeRegistre()
{
    std::vector<TGenreArticle> genres;
    for (const TDefinitionGenre& d : DefinitionsGenresSTS)
        if (d.RangRegistre >= 0)
            genres.push_back(d.Genre);
    std::sort(genres.begin(), genres.end(), [](TGenreArticle a, TGenreArticle b) {
        return DefinitionsGenresSTS[a].RangRegistre < DefinitionsGenresSTS[b].RangRegistre;
    });
    return genres;
}

std::string TAssociationCleBase::NomDuType(uint8_t genre)
{
    return genre < NombreGenresArticles ? std::string(DefinitionsGenresSTS[genre].Nom) : std::string();
}

// ---- TTableImportExport -------------------------------------------------------------------------

TTableImportExport::TTableImportExport(TClassRef classeArticle, TGenreArticle genre)
    : TTable(classeArticle, 1024, true, nullptr), FGenre(genre)
{
}

void TTableImportExport::FixerCorrespondance(int32_t numero, uint32_t valeur)
{
    if (numero <= 0 || numero == PositionAucune)
        return;
    if (FCorrespondances.size() < size_t(numero))
        FCorrespondances.resize(size_t(numero), uint32_t(PositionAucune));
    FCorrespondances[size_t(numero) - 1] = valeur;
}

bool TTableImportExport::Correspondance(int32_t numero, uint32_t& valeur) const
{
    valeur = uint32_t(PositionAucune);
    if (numero <= 0 || size_t(numero) > FCorrespondances.size())
        return false;
    valeur = FCorrespondances[size_t(numero) - 1];
    return valeur != uint32_t(PositionAucune);
}

// ---- TArticleEchangeSTS -------------------------------------------------------------------------

TTableImportExport* TArticleEchangeSTS::TableDuGenre(uint8_t genre) const
{
    return Echange != nullptr ? Echange->TableDuGenre(genre) : nullptr;
}

bool TArticleEchangeSTS::Correspondance(uint8_t genre, int32_t numero, uint32_t& valeur) const
{
    valeur = uint32_t(PositionAucune);
    return Echange != nullptr && Echange->Correspondance(genre, numero, valeur);
}

TErreurStatut* TArticleEchangeSTS::ErreurTransfert()
{
    TCustomTable* table = Table();
    const std::string description = table != nullptr ? table->TexteArticle(Position()) : std::string();
    return new TErreurStatut(Format("%s - Erreur lors du transfert vers VOK - %s", {ClassName(), description}),
                             StatutSTS::Avertissement);
}

// ---- TImportExport ------------------------------------------------------------------------------

TImportExport::TImportExport() = default;

TImportExport::~TImportExport()
{
    LibererTables();
}

void TImportExport::OuvrirTables()
{
    LibererTables();
    const TSensEchange sens = EstExport() ? SensExport : SensImport;
    for (const TGenreArticle genre : GenresEnOrdreDeRegistre()) {
        const TDefinitionGenre& d = DefinitionsGenresSTS[genre];
        if ((d.Sens & sens) == 0)
            continue;
        TClassRef classe = TGestionnaireNomsDeClasse::Classe(std::string(d.NomClasseArticle));
        if (classe == nullptr)
            throw Exception(Format("La classe d'articles %s n'est pas inscrite", {std::string(d.NomClasseArticle)}));
        Tables.push_back(std::make_unique<TTableImportExport>(classe, genre));
    }
}

void TImportExport::LibererTables()
{
    Tables.clear();
}

TTableImportExport* TImportExport::TableDuGenre(uint8_t genre) const
{
    for (const auto& table : Tables)
        if (table->Genre() == genre)
            return table.get();
    return nullptr;
}

bool TImportExport::Correspondance(uint8_t genre, int32_t numero, uint32_t& valeur) const
{
    valeur = uint32_t(PositionAucune);
    TTableImportExport* table = TableDuGenre(genre);
    return table != nullptr && table->Correspondance(numero, valeur);
}

bool TImportExport::TableExclue(const std::string& nomClasse) const
{
    if (TablesRetenues != nullptr)
        return std::find(TablesRetenues->begin(), TablesRetenues->end(), nomClasse) == TablesRetenues->end();
    return std::find(TablesExclues.begin(), TablesExclues.end(), nomClasse) != TablesExclues.end();
}

namespace {
std::string LigneDeRapportSTS(uint8_t severite, const std::string& texte)
{
    const char* prefixe = severite == 2 ? "ERREUR : " : severite == 1 ? "WARNING : " : "";
    return Format("%s%s", {prefixe, texte});
}
} // namespace

void TImportExport::Rapporter(uint8_t severite, const std::string& texte, bool montrer)
{
    if (!AvecRapport)
        return;
    if (Traceur == nullptr)
        Traceur = std::make_unique<TCustomTraceur>();
    const std::string ligne = LigneDeRapportSTS(severite, texte);
    Traceur->EcrireLigne(ligne);
    if (montrer && texte != DernierMessage)
        DernierMessage = texte;
}

void TImportExport::RapporterErreur(const TErreurStatut* erreur)
{
    if (erreur == nullptr || erreur->Statut < 64)
        return;
    const uint8_t severite = erreur->EstErreur() ? 2 : erreur->EstAvertissement() ? 1 : 0;
    if (severite > 0)
        Avertissements.push_back(LigneDeRapportSTS(severite, erreur->Message));
    Rapporter(severite, erreur->Message, erreur->EstAAfficher());
}

void TImportExport::CodeSuivant(std::string& code)
{
    ++CompteurCodes;
    code = Format("%.5x", {int64_t(CompteurCodes)});
}

void TImportExport::SignalerAnomalie(uint8_t drapeau)
{
    if (drapeau < 8)
        Anomalies = uint8_t(Anomalies | (1u << drapeau));
}

void InscrireImportExportSTS()
{
    InscrireClasse<TArticleEchangeSTS>();
    InscrireClasseArticle<TArticleEchangeSTS>();
}
