/*
 * Drives one exchange between the base and STS-Web. A constant table describes the kinds; from it
 * and the factories inscribed beforehand, the driver opens the tables of the current direction in
 * registry order. The import then walks these tables, leaving out the excluded ones, and stops at
 * the first hard error. Tables keep number correspondences that articles look up through the
 * driver. The rest computes group codes, course diagnostics and checks for the export, and gathers
 * report lines, warnings and anomaly flags in the driver for later messages.
 */
#include "exchange/sts/ImportExport.h"

#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/base/NomsDeClasse.h"
#include "framework/base/Dictionnaire.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// Rows must stay in the order of TGenreArticle, because other functions index this array directly
// by kind. The registry ranks run from 0 to 28 without gap or duplicate and differ from the row
// order: AR_MATIERE is row 10 but opens at rank 5. A new kind needs a row, a distinct rank and a
// larger NombreGenresArticles.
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
    // Distinct ranks make the result fully determined, although std::sort does not keep the order
    // of equal elements.
    std::sort(genres.begin(), genres.end(), [](TGenreArticle a, TGenreArticle b) {
        return DefinitionsGenresSTS[a].RangRegistre < DefinitionsGenresSTS[b].RangRegistre;
    });
    return genres;
}

// Strips the 8 characters of "TArticle" from the article class name and puts the table prefix in
// front, so "TArticleIndividu" gives "TTableImportExportIndividu". The exclusion and retention
// lists compare these strings exactly, so both sides must get their names from here.
std::string NomClasseTableDuGenre(uint8_t genre)
{
    constexpr std::string_view prefixe = "TArticle";
    if (genre == AR_AUCUN || genre >= NombreGenresArticles)
        return std::string();
    // The tables whose names are not their article class's.
    switch (genre) {
    case AR_MEFSTAT4:
        return "TTableImportExportMEFStat4";
    case AR_ALTERNANCE:
        return "TTableImportExportAlternances";
    case AR_INDEMNITE:
        return "TTableImportExportINDEMNITE";
    case AR_HORAIRE:
        return "TTableImportExportHoraires";
    case AR_SEMAINE:
        return "TTableImportExportSemaines";
    default:
        break;
    }
    return "TTableImportExport" + std::string(DefinitionsGenresSTS[genre].NomClasseArticle.substr(prefixe.size()));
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

// Numbers start at 1 and go to slot number - 1. Setting number 5 in an empty table makes five
// slots, the first four at 0, which reads as "nothing associated". A second call for the same
// number replaces the value. PositionAucune is refused before it could be used as a size.
void TTableImportExport::AjouterCorrespondance(int32_t numero, uint32_t autre)
{
    if (numero <= 0 || numero == PositionAucune)
        return;
    if (FCorrespondances.size() < size_t(numero))
        FCorrespondances.resize(size_t(numero), 0);
    FCorrespondances[size_t(numero) - 1] = autre;
}

bool TTableImportExport::Correspondance(int32_t numero, uint32_t& valeur) const
{
    valeur = uint32_t(PositionAucune);
    if (numero <= 0 || size_t(numero) > FCorrespondances.size())
        return false;
    // A stored 0 and a stored PositionAucune both mean that nothing is associated, so a caller
    // never receives either of them together with true.
    const uint32_t autre = FCorrespondances[size_t(numero) - 1];
    if (autre == 0 || autre == uint32_t(PositionAucune))
        return false;
    valeur = autre;
    return true;
}

// The default steps do nothing and return null, which means success; a kind's table overrides
// those it needs.
TErreurStatut* TTableImportExport::PreparerImport(TImportExport&)
{
    return nullptr;
}

TErreurStatut* TTableImportExport::ConstruireExport(TImportExport&)
{
    return nullptr;
}

TErreurStatut* TTableImportExport::CompleterExport(TImportExport&)
{
    return nullptr;
}

// Leaves the list as it was and still reports success, as having no children is not a failure.
bool TTableImportExport::ListerFils(TArticleEchangeSTS&, std::vector<int32_t>&)
{
    return true;
}

namespace {

// The array is built on the first call, so factories can be inscribed during static initialisation
// whatever the order of the source files. Its entries start null, which OuvrirTables takes to mean
// that no factory is inscribed.
std::array<TFabriqueTableSTS, NombreGenresArticles>& FabriquesTablesSTS()
{
    static std::array<TFabriqueTableSTS, NombreGenresArticles> fabriques{};
    return fabriques;
}

} // namespace

void InscrireFabriqueTableSTS(TGenreArticle genre, TFabriqueTableSTS fabrique)
{
    if (genre < NombreGenresArticles)
        FabriquesTablesSTS()[genre] = fabrique;
}

// ---- TArticleEchangeSTS -------------------------------------------------------------------------

TTableImportExport* TArticleEchangeSTS::TableDuGenre(uint8_t genre) const
{
    return Echange != nullptr ? Echange->TableDuGenre(genre) : nullptr;
}

bool TArticleEchangeSTS::Correspondance(uint8_t genre, int32_t numero, uint32_t& valeur) const
{
    // The value is set before the driver is tested, so an article without a driver also hands back
    // PositionAucune.
    valeur = uint32_t(PositionAucune);
    return Echange != nullptr && Echange->Correspondance(genre, numero, valeur);
}

// The caller owns the returned error. An article that belongs to no table gets an empty
// description instead of failing.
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

// Mode must be set beforehand, since it decides the direction. Tables already open are freed
// first, so a second call does not double them. If a class or factory is missing, the exception
// leaves the tables opened so far in Tables until the next LibererTables or the destruction of the
// driver.
void TImportExport::OuvrirTables()
{
    LibererTables();
    const TSensEchange sens = EstExport() ? SensExport : SensImport;
    for (const TGenreArticle genre : GenresEnOrdreDeRegistre()) {
        const TDefinitionGenre& d = DefinitionsGenresSTS[genre];
        // The direction is a bit mask: SensLesDeux (3) passes for both directions, while
        // SensImport (1) against SensExport (2) gives 0 and the kind is skipped.
        if ((d.Sens & sens) == 0)
            continue;
        TClassRef classe = TGestionnaireNomsDeClasse::Classe(std::string(d.NomClasseArticle));
        if (classe == nullptr)
            throw Exception(Format("La classe d'articles %s n'est pas inscrite", {std::string(d.NomClasseArticle)}));
        TFabriqueTableSTS fabrique = FabriquesTablesSTS()[genre];
        if (fabrique == nullptr)
            throw Exception(Format("La table des articles %s n'est pas inscrite", {std::string(d.NomClasseArticle)}));
        Tables.push_back(fabrique(genre));
    }
}

void TImportExport::LibererTables()
{
    Tables.clear();
}

// Returns null for a kind whose table is not open in the current direction, such as AR_COURS
// during an import. The pointer belongs to the driver and dies with LibererTables.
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
    // A retention list replaces the exclusion list altogether, and an empty one leaves out every
    // table. That is why its absence is held as a null pointer and not as an empty vector.
    if (TablesRetenues != nullptr)
        return std::find(TablesRetenues->begin(), TablesRetenues->end(), nomClasse) == TablesRetenues->end();
    return std::find(TablesExclues.begin(), TablesExclues.end(), nomClasse) != TablesExclues.end();
}

// The position in the array is the bit number. With choix 62 (binary 111110) only bit 0 is clear,
// so the tables of AR_MEF, AR_PROGRAMME and AR_MEF_APPARTENANCE are left out; 63 leaves out
// nothing. Names are appended, so exclusions from an earlier call stay in force.
void TImportExport::ExclureDonneesNonChoisies(uint8_t choix)
{
    static const std::array<std::vector<TGenreArticle>, 6> tablesDesChoix{{
        {AR_MEF, AR_PROGRAMME, AR_MEF_APPARTENANCE},
        {AR_INDIVIDU, AR_PROF_PRINC},
        {AR_DIVISION},
        {AR_GROUPE},
        {AR_SERVICE},
        {AR_ENSEIGNANT},
    }};
    for (size_t bit = 0; bit < tablesDesChoix.size(); ++bit)
        if (((choix >> bit) & 1u) == 0)
            for (const TGenreArticle genre : tablesDesChoix[bit])
                TablesExclues.push_back(NomClasseTableDuGenre(genre));
}

void TImportExport::RetenirTablesMiseAJourVSProf()
{
    TablesRetenues = std::make_unique<std::vector<std::string>>(std::vector<std::string>{
        NomClasseTableDuGenre(AR_INDIVIDU), NomClasseTableDuGenre(AR_PROF_DISC), NomClasseTableDuGenre(AR_CIVILITE)});
}

namespace {
std::string LigneDeRapportSTS(uint8_t severite, const std::string& texte)
{
    const char* prefixe = severite == 2 ? "ERREUR : " : severite == 1 ? "WARNING : " : "";
    return Format("%s%s", {prefixe, texte});
}
} // namespace

// Without AvecRapport nothing happens at all: no line is written and DernierMessage keeps its
// value.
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
    // The status values 4 and 16 fall below this threshold and leave no trace in the report or the
    // summary. The error is only read here, so it stays with the caller.
    if (erreur == nullptr || erreur->Statut < 64)
        return;
    // The error test comes first, so a status that answers to both tests is reported as an error.
    const uint8_t severite = erreur->EstErreur() ? 2 : erreur->EstAvertissement() ? 1 : 0;
    // This is stored before the call to Rapporter, which returns early when the report is off; the
    // end summary must not depend on that option.
    if (severite > 0)
        Avertissements.push_back(LigneDeRapportSTS(severite, erreur->Message));
    Rapporter(severite, erreur->Message, erreur->EstAAfficher());
}

// The counter goes up before it is written, and the five digits are hexadecimal: the sixteenth
// code is "00010".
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

// ---- Group codes and the export's checks --------------------------------------------------------

namespace {

// Converts only a to z, whatever the locale, so the bytes of accented UTF-8 letters pass through
// unchanged.
std::string MajusculesSTS(std::string texte)
{
    for (char& c : texte)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return texte;
}

// The result is a view into the caller's text and is valid only until that text changes; the
// searches that receive it must not keep it.
std::string_view DebutCodeSTS(std::string_view texte)
{
    return texte.substr(0, std::min<size_t>(texte.size(), 8));
}

} // namespace

std::string TImportExport::NettoyerNomGroupe(const std::string& nom)
{
    size_t debut = 0, fin = nom.size();
    // The cast matters: std::isspace has undefined behaviour for a negative char, which UTF-8
    // bytes can be.
    while (debut < fin && std::isspace(static_cast<unsigned char>(nom[debut])))
        ++debut;
    while (fin > debut && std::isspace(static_cast<unsigned char>(nom[fin - 1])))
        --fin;
    std::string ascii;
    try {
        TChaineUnicode chaine;
        chaine.EcrireUTF8(std::string_view(nom).substr(debut, fin - debut));
        ascii = chaine.LireDansPageDeCode(CodePageUsAscii);
    } catch (const Exception&) {
        // If the conversion throws, the trimmed bytes are used as they are, and the filter below
        // drops those from 0x80 up.
        ascii = nom.substr(debut, fin - debut);
    }
    std::string code;
    for (const char c : ascii) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ') {
            // Blanks are compared with the last character kept, not the last one read. In "A / B"
            // the slash is dropped and the second blank then follows the first, which gives "A B".
            if (!code.empty() && code.back() == ' ')
                continue;
        } else if (u >= 0x80 || (!std::isalnum(u) && c != '-' && c != '_'))
            continue;
        code += c;
    }
    return MajusculesSTS(code);
}

// Tries candidates until one of at most 8 characters is free. For "PHYSIQUE CHIMIE" they are
// PHYSIQUE, then PHYSIQUA to PHYSIQUZ, then PHYSIQA, PHYSIQAA, PHYSIQBA and so on, at most 729
// tries. False has two meanings: with an empty code no code was found, while with a code the group
// has one that differs from its name.
bool TImportExport::CalculerCodeGroupe(uint32_t groupe, const std::string& nom, const std::string& nomGEP,
                                       const TRechercheCodeGroupe& recherche, std::string& code)
{
    // An existing GEP name is taken as it stands, with no cleaning, length limit or duplicate
    // test.
    if (!nomGEP.empty()) {
        code = nomGEP;
        CodesGroupes[groupe] = code;
        return true;
    }
    const std::string nettoye = NettoyerNomGroupe(nom);
    // The group's own entry is ignored, so computing its code again can give the same result
    // instead of moving on to a suffix.
    auto pris = [&](const std::string& candidat) {
        for (const auto& [autre, c] : CodesGroupes)
            if (autre != groupe && c == candidat)
                return true;
        return false;
    };
    size_t limite = 8;
    char premiere = 0, seconde = 0;
    std::string prefixe;
    code.clear();
    for (;;) {
        // Each try starts from the cleaned name with the prefixes found so far and the current letters only.
        std::string texte = (prefixe + nettoye).substr(0, limite);
        if (premiere != 0)
            texte += premiere;
        if (seconde != 0)
            texte += seconde;
        // Bounded: past 8 prefix characters the first 8 characters no longer change.
        for (int i = 0; i < 8 && recherche.GroupeGEPOccupe && recherche.GroupeGEPOccupe(DebutCodeSTS(texte)); ++i) {
            // The prefix goes into this try and into all later ones. A short name can succeed at
            // once: "3A" becomes "_3A". A full one, "PHYSIQUE", grows to nine characters and is
            // refused below, and the next try starts from the prefix to give "_PHYSIQA".
            texte.insert(0, 1, '_');
            prefixe.insert(0, 1, '_');
        }
        for (int i = 0; i < 8 && recherche.DivisionGEP && recherche.DivisionGEP(DebutCodeSTS(texte)); ++i) {
            texte.insert(0, 1, '-');
            prefixe.insert(0, 1, '-');
        }
        if (texte.size() <= 8 && !pris(texte)) {
            code = texte;
            break;
        }
        if (premiere == 0) {
            // Making room for the first letter cuts the name to 7 characters. Once a second letter
            // is in use the limit is already 6 and must not go back up, or the code would exceed
            // 8.
            premiere = 'A';
            if (limite == 8)
                limite = 7;
        } else if (premiere == 'Z') {
            // After Z the first letter is cleared and the second one advances, so the next
            // candidate carries the second letter alone before the first restarts at A.
            premiere = 0;
            if (seconde == 0) {
                seconde = 'A';
                if (limite > 0)
                    --limite;
            } else if (seconde == 'Z') {
                // Every suffix is taken: the group gets no code rather than a duplicate.
                SignalerAnomalie(2);
                // The temporary owner lives until the end of the full statement, long enough for
                // RapporterErreur to read the error, and then frees it.
                RapporterErreur(std::unique_ptr<TErreurStatut>(new TErreurStatut(
                                    Format("Aucun code STS-Web libre pour le groupe « %s »", {nom}),
                                    StatutSTS::ErreurAffichee))
                                    .get());
                return false;
            } else
                ++seconde;
        } else
            ++premiere;
    }
    CodesGroupes[groupe] = code;
    // The comparison uses the raw name, so trimming, dropped characters, a cut or a suffix all
    // count as a renaming. "Groupe A" gives GROUPE A and true; a ten-letter name cut to 8 gives
    // false although its code is stored.
    if (code == MajusculesSTS(nom))
        return true;
    SignalerAnomalie(2);
    return false;
}

// Separators and dots are dropped along with everything else outside ASCII letters and digits, so
// the number cannot change the folder of the export path: "075/0001-A" gives "0750001A".
std::string TImportExport::NumeroPourNomDeFichier(const std::string& numero)
{
    std::string sur;
    for (const char c : numero)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            sur += c;
    return sur;
}

std::string TImportExport::NomSessionExport(const std::string& numero)
{
    return Format("Export STSWEB %s", {NumeroPourNomDeFichier(numero)});
}

std::string TImportExport::NomFichierExport(const std::string& dossierMemorise, const std::string& dossierBase,
                                            const std::string& numero, double debutAnnee)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code overload keeps is_directory from throwing on an unreachable folder; such a
    // folder simply gives way to the base's.
    const std::string dossier =
        !dossierMemorise.empty() && fs::is_directory(fs::path(dossierMemorise), ec) ? dossierMemorise : dossierBase;
    const std::string nom = Format("VOK_vers_STS_%s_%s.xml",
                                   {NumeroPourNomDeFichier(numero), FormatDateTime("yyyy", debutAnnee)});
    return (fs::path(dossier) / nom).string();
}

// The year and the number are checked independently, so one message can hold both problems,
// separated by a blank line. A year of 0 or an empty number on the STS-Web side skips that
// comparison, but the base's number must have 8 characters in any case. The numbers are compared
// without regard to ASCII case.
bool TImportExport::VerifierAnneeEtUAJ(int32_t anneeBase, int32_t anneeSTS, const std::string& numero,
                                       const std::string& numeroSTS, std::string& message)
{
    message.clear();
    bool resultat = true;
    if (anneeSTS != 0 && anneeSTS != anneeBase) {
        message = TraduireCleFormat("STSAnneeDifferente_DDS", {anneeBase, anneeSTS, "\r\n"});
        resultat = false;
    }
    // The number is accepted here, so the answer depends on the year alone: 2024 against 2023
    // returns false with just the year message.
    if (numero.size() == 8 && (numeroSTS.empty() || MajusculesSTS(numero) == MajusculesSTS(numeroSTS)))
        return resultat;
    if (!message.empty())
        message += "\r\n\r\n";
    if (numero.size() == 8)
        message += TraduireCleFormat("STSNumeroDifferent_SSS", {numero, numeroSTS, "\r\n"});
    else
        message += TraduireCleFormat("STSNumeroSansHuitCaracteres_S", {numero});
    return false;
}

// An empty list passes. The length is counted in bytes.
bool TImportExport::VerifierDonneesSTS(const std::vector<std::string>& matricules)
{
    for (const std::string& m : matricules)
        if (m.size() != 6)
            return false;
    return true;
}

// ---- Course diagnostics ---------------------------------------------------------------------------

uint16_t TImportExport::DiagnosticDesFaits(const TFaitsCoursSTS& f, uint16_t masque)
{
    const bool plusieurs = f.NombreProfesseurs > 1;
    // The index of a condition is its diagnostic bit, so the order must match the masks of
    // EtatExportDesDiagnostics and the keys of LibelleDiagnostic. Three teachers on a course that
    // is not a Pere set bit 2 (value 4), or bit 7 (value 128) if they co-teach; the two exclude
    // each other.
    const bool conditions[9] = {
        f.Pere,
        f.AutreEtablissement,
        plusieurs && !f.CoEnseignement && !f.Pere,
        f.SansEleves,
        f.PonderationRefusee == 1,
        f.PonderationRefusee == 2,
        f.MEFNonConforme && !f.AutreEtablissement,
        !f.Pere && plusieurs && f.CoEnseignement,
        !f.Pere && !f.ModaliteTrouvee,
    };
    uint16_t bits = 0;
    for (int bit = 0; bit < 9; ++bit)
        if (conditions[bit] && ((masque >> bit) & 1u) != 0)
            bits = uint16_t(bits | (1u << bit));
    return bits;
}

void TImportExport::EtatExportDesDiagnostics(uint16_t diagnostics, uint8_t& etat, uint16_t& bits)
{
    // The refusing bits add up to 44 and win over bit 4. Diagnostics 20 (bits 2 and 4) give state
    // 2 with bits 4; 17 (bits 0 and 4) give state 3 with bits 16; 130 (bits 1 and 7) give state 1
    // with all of its bits.
    constexpr uint16_t refuses = (1u << 2) | (1u << 3) | (1u << 5);
    constexpr uint16_t ignores = 1u << 4;
    if ((diagnostics & refuses) != 0) {
        etat = 2;
        bits = uint16_t(diagnostics & refuses);
    } else if ((diagnostics & ignores) != 0) {
        etat = 3;
        bits = ignores;
    } else if (diagnostics != 0) {
        etat = 1;
        bits = diagnostics;
    } else {
        etat = 0;
        bits = 0;
    }
}

std::string TImportExport::LibelleDiagnostic(int32_t bit)
{
    static constexpr const char* cles[9] = {
        "ImportExportDiagCoursPere",          "ImportExportDiagAutreEtablissement", "ImportExportDiagCoursComplexe",
        "ImportExportDiagSansEleves",         "ImportExportDiagPonderationNulle",  "ImportExportDiagPonderationInvalide",
        "ImportExportDiagMEFNonConforme",     "ImportExportDiagCoEnseignement",    "ImportExportDiagModaliteCG",
    };
    return bit >= 0 && bit < 9 ? TraduireCle(cles[bit]) : std::string();
}

// ---- Modes and messages ---------------------------------------------------------------------------

std::string TImportExport::CleTitreMode(uint8_t mode)
{
    switch (mode) {
    case 1:
        return "ImportExportTitreConstruction";
    case 2:
        return "ImportExportTitreImportation2";
    case 3:
        return "ImportExportTitreCorrespondances";
    case 4:
        return "ImportExportTitreMiseAJourVSProf";
    default:
        return std::string();
    }
}

void TImportExport::MessageMauvaisFichier(const std::string& racine, std::string& message) const
{
    message.clear();
    // The export root "EDT_STS" is the import root "STS_EDT" with its halves swapped. An empty
    // message tells the caller that this particular mistake was not made.
    if (Mode >= 1 && Mode <= 3 && racine == "EDT_STS")
        message = TraduireCle("ImportExportErreurChoixFichierExportation");
}

std::string TImportExport::TexteProfesseursModifies(size_t nombre)
{
    if (nombre == 0)
        return TraduireCle("ImportExportAucunProfesseurModifie");
    if (nombre == 1)
        return TraduireCle("ImportExportUnProfesseurModifie");
    return TraduireCleFormat("ImportExportNombreProfesseurModifie", {int64_t(nombre)});
}

std::vector<std::string> TImportExport::MessagesAnomalies(const std::string& logiciel, bool zoneSensible) const
{
    std::vector<std::string> messages;
    // The order of this list is the order of the messages, whatever the order in which the flags
    // were raised.
    for (const uint8_t drapeau : {2, 0, 1, 4, 3, 5, 6, 7}) {
        if (!AAnomalie(drapeau) || (drapeau == 0 && !ExclureNonConformes))
            continue;
        switch (drapeau) {
        case 2:
            messages.push_back(TraduireCleFormat("STSGroupesRenommes_S", {logiciel}));
            break;
        case 0:
            messages.push_back(TraduireCleFormat("STSCoursNonConformesMEF_SSS", {"\r\n", "\r\n", logiciel}));
            break;
        case 1:
            messages.push_back(TraduireCleFormat("STSPonderationsNonIssues_SS", {logiciel, "\r\n"}));
            break;
        case 4:
            messages.push_back(TraduireCleFormat("STSPonderationsNulles_DS", {NombrePonderationsNulles, "\r\n"}));
            break;
        case 3:
            messages.push_back(TraduireCle("STSARENegatives"));
            break;
        case 5:
            messages.push_back(TraduireCle("STSAREAHENonIssues"));
            break;
        case 6:
            messages.push_back(TraduireCle(zoneSensible ? "STSProfesseursPrincipauxClasseSensible"
                                                        : "STSProfesseursPrincipauxClasse"));
            break;
        case 7:
            messages.push_back(TraduireCle(zoneSensible ? "STSClassesDuProfesseurPrincipalSensible"
                                                        : "STSClassesDuProfesseurPrincipal"));
            break;
        default:
            break;
        }
    }
    return messages;
}

void TImportExport::AfficherAnomalies(const std::string& logiciel, bool zoneSensible) const
{
    for (const std::string& message : MessagesAnomalies(logiciel, zoneSensible))
        AfficherMessage(true, message, "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
}

void InscrireImportExportSTS()
{
    InscrireClasse<TArticleEchangeSTS>();
    InscrireClasseArticle<TArticleEchangeSTS>();
}

// Both steps run for one table before the next table starts, so a table can look up what earlier
// ones recorded. The tables must not be opened or freed by a step, as the loop is walking them.
TErreurStatut* TImportExport::Importer()
{
    for (const auto& table : Tables) {
        if (TableExclue(NomClasseTableDuGenre(table->Genre())))
            continue;
        std::unique_ptr<TErreurStatut> e(table->PreparerImport(*this));
        // Anything returned by the preparation, even a warning, means that this table's import is
        // skipped.
        if (e == nullptr)
            e.reset(table->Importer(*this));
        if (e == nullptr)
            continue;
        // A hard stop goes to the caller, who then owns the error and has to report it; tables
        // imported earlier are not undone here. Other errors are reported and the loop goes on to
        // the next table.
        if (e->EstErreur() || e->EstArret() || e->EstAbandon())
            return e.release();
        RapporterErreur(e.get());
    }
    return nullptr;
}

// Keeps each teacher once, in the order first met, so the size of the list is the number of
// teachers changed.
void TImportExport::AjouterProfesseurModifie(uint32_t professeur)
{
    if (std::find(ProfesseursModifies.begin(), ProfesseursModifies.end(), professeur) == ProfesseursModifies.end())
        ProfesseursModifies.push_back(professeur);
}
