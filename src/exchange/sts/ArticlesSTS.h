#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/sts/ImportExport.h"

// How a field of an STS-Web article holds its value.
enum class TTypeChampSTS : uint8_t { Texte, Cardinal, Entier, Reel, Booleen, Date, Duree };
// The published property of an exchange article's field of one of the article's own value types (every type but
// the duration), read and written by field number; `nomCardinal` is the type name a cardinal publishes.
TInfoPropriete ProprieteChampEchange(std::string nom, int32_t index, TTypeChampSTS type, const char* nomCardinal);
// What fills a field that the file does not carry: the parent's number, or whether the parent is a group.
enum class TLienSTS : uint8_t { Aucun, Parent, EstGroupe };
// A code that names no article of the referenced kind: none, a warning (136), an error (132), or the article
// made on the spot.
enum class TManqueSTS : uint8_t { Aucun, Avertissement, Erreur, Creation };

// One field: its number and property, its type, the STS_EDT name that fills it (empty: not read), whether its
// trailing blanks go, the kind its code refers to, and its default.
struct TChampSTS {
    int32_t Numero = 0;
    std::string_view Propriete;
    TTypeChampSTS Type = TTypeChampSTS::Texte;
    std::string_view Balise;
    bool SansBlancsFinaux = false;
    TGenreArticle Reference = AR_AUCUN;
    TManqueSTS Manque = TManqueSTS::Aucun;
    TLienSTS Lien = TLienSTS::Aucun;
    double Defaut = 0;
};

struct TIndexSTS {
    std::string_view Nom;
    std::vector<int32_t> Champs;
    bool Unique = true;
};

// How an attribute of the export file is written.
enum class TFormeSTS : uint8_t { Texte, Decimal, Borne, Heures, Reel, Booleen, Date, Code, Vide };
struct TAttributSTS {
    // -1: every attribute number.
    int32_t Numero = 0;
    TFormeSTS Forme = TFormeSTS::Texte;
    int32_t Champ = 0;
    TGenreArticle Genre = AR_AUCUN;
};

// When the writer may leave an optional value out.
enum class TDefautSTS : uint8_t { Zero, Un, Vide };
struct TValeurParDefautSTS {
    int32_t Champ = 0;
    TDefautSTS Defaut = TDefautSTS::Zero;
};

// One article class of the exchange, as a table of fields, indexes and export attributes.
struct TDescriptionArticleSTS {
    TGenreArticle Genre = AR_AUCUN;
    std::vector<TChampSTS> Champs;
    std::vector<TIndexSTS> Index;
    // The field of the primary key (Cle, PreparerRecherche); -1 for none.
    int32_t ChampCle = -1;
    std::vector<TAttributSTS> Attributs;
    // Whether the class answers EstValeurParDefautParNumeroChamp (for the fields listed).
    bool AvecValeursParDefaut = false;
    std::vector<TValeurParDefautSTS> ValeursParDefaut;
};

// A head count read from the file that was no number ("abc", "-2") holds 0xFFFFFFFF: it is absent, never a count
// to take or to add (the export still writes it as 99).
inline constexpr uint32_t EffectifAbsent = 0xFFFFFFFFu;
inline bool EffectifPresent(uint32_t effectif)
{
    return effectif != EffectifAbsent;
}

// The description of a kind's class; the description of AR_AUCUN (no field) for a number that is no kind.
const TDescriptionArticleSTS& DescriptionArticleSTS(uint8_t genre);

// The behaviour of every STS-Web article, read from its class's description.
class TArticleSTSWeb : public TArticleEchangeSTS {
public:
    using AncetreArticle = TArticleEchangeSTS;
    using TArticleEchangeSTS::TArticleEchangeSTS;

    virtual TGenreArticle Genre() const = 0;
    const TDescriptionArticleSTS& Description() const { return DescriptionArticleSTS(Genre()); }

    void Initialiser() override;
    TErreurStatut* Convertir(int32_t numero, const std::string& texte) override;
    TErreurStatut* GetValeurAttribut(int32_t numero, std::string& texte) override;
    void Cle(std::string& texte) override;
    void PreparerRecherche(const std::string& texte, int32_t& index) override;
    TErreurStatut* LierAuParent() override;
    bool EstValeurParDefautParNumeroChamp(int32_t numero, TErreurStatut*& erreur) override;
    // The integration into the base and the step before the reader adds the article: those of the
    // integration's unit, given at start-up (none before).
    TErreurStatut* Integrer() override;
    TErreurStatut* AvantCreation() override;
    using TEtapeArticleSTS = TErreurStatut* (*)(TArticleSTSWeb& article);
    static void FixerEtapesIntegration(TEtapeArticleSTS integrer, TEtapeArticleSTS avantCreation);
    // The teachers' update of mode 4, the courses of the services and the export test: those of the unit of the
    // individuals, structures and services, given at start-up (none, and every article exported, before).
    struct TOperationsSTS {
        TEtapeArticleSTS MettreAJourProfesseur = nullptr;
        TEtapeArticleSTS MettreAJourDiscipline = nullptr;
        TErreurStatut* (*GenererCoursDuService)(TArticleSTSWeb& service, const std::vector<int32_t>& enseignants) = nullptr;
        TErreurStatut* (*GenererCoursCoEnseignement)(TArticleSTSWeb& service, const std::vector<int32_t>& services) = nullptr;
        bool (*EstAExporter)(TArticleSTSWeb& article, TErreurStatut*& erreur) = nullptr;
    };
    static void FixerOperations(const TOperationsSTS& operations);
    TErreurStatut* MettreAJourProfesseur() override;
    TErreurStatut* MettreAJourDiscipline() override;
    TErreurStatut* GenererCoursDuService(const std::vector<int32_t>& enseignants) override;
    TErreurStatut* GenererCoursCoEnseignement(const std::vector<int32_t>& services) override;
    bool EstAExporter(TErreurStatut*& erreur) override;

    // The number of index n (0 the primary key) that the class declared on its table, 0x7FFFFFFF before.
    static int32_t NumeroIndex(TGenreArticle genre, int32_t n = 0);
    // Declares the class's indexes on its new table and keeps their numbers.
    static void DeclarerIndexSTS(TTable& table, TGenreArticle genre);

private:
    TErreurStatut* ChampInconnu(std::string_view operation, std::string_view inconnu) const;
};

// A kind's step of a table of steps by kind.
struct TEtapeDuGenreSTS {
    TGenreArticle Genre;
    TArticleSTSWeb::TEtapeArticleSTS Etape;
};
// The step of the article's kind among `etapes`; `autre` for a kind not there (none: nothing done).
TErreurStatut* EtapeSelonGenreSTS(TArticleSTSWeb& article, std::span<const TEtapeDuGenreSTS> etapes,
                                  TArticleSTSWeb::TEtapeArticleSTS autre = nullptr);

#define VOK_ARTICLE_STS(Nom, GenreDeClasse)                                                                         \
    class Nom : public TArticleSTSWeb {                                                                             \
    public:                                                                                                         \
        using AncetreArticle = TArticleSTSWeb;                                                                      \
        using TArticleSTSWeb::TArticleSTSWeb;                                                                       \
        static constexpr TGenreArticle GenreArticle = GenreDeClasse;                                                \
        TGenreArticle Genre() const override { return GenreArticle; }                                               \
        static void DeclarerIndex(TTable& table) { DeclarerIndexSTS(table, GenreArticle); }                         \
    }

VOK_ARTICLE_STS(TArticleUAJ, AR_UAJ);
VOK_ARTICLE_STS(TArticleAnneeScolaire, AR_ANNEE_SCOLAIRE);
VOK_ARTICLE_STS(TArticleAcademie, AR_ACADEMIE);
VOK_ARTICLE_STS(TArticleTypeAHE, AR_TYPE_AHE);
VOK_ARTICLE_STS(TArticleCivilite, AR_CIVILITE);
VOK_ARTICLE_STS(TArticleMEFSTAT4, AR_MEFSTAT4);
VOK_ARTICLE_STS(TArticleTauxPonderation, AR_TAUX_POND);
VOK_ARTICLE_STS(TArticleModCours, AR_MOD_COURS);
VOK_ARTICLE_STS(TArticleContrat, AR_CONTRAT);
VOK_ARTICLE_STS(TArticleMatiere, AR_MATIERE);
VOK_ARTICLE_STS(TArticleMEF, AR_MEF);
VOK_ARTICLE_STS(TArticleProgramme, AR_PROGRAMME);
VOK_ARTICLE_STS(TArticleIndividu, AR_INDIVIDU);
VOK_ARTICLE_STS(TArticleProfesseurPrincipal, AR_PROF_PRINC);
VOK_ARTICLE_STS(TArticleDivision, AR_DIVISION);
VOK_ARTICLE_STS(TArticleGroupe, AR_GROUPE);
VOK_ARTICLE_STS(TArticleService, AR_SERVICE);
VOK_ARTICLE_STS(TArticleMEFAppartenance, AR_MEF_APPARTENANCE);
VOK_ARTICLE_STS(TArticleDivisionAppartenance, AR_DIVISION_APPARTENANCE);
VOK_ARTICLE_STS(TArticleFonction, AR_FONCTION);
VOK_ARTICLE_STS(TArticleGrade, AR_GRADE);
VOK_ARTICLE_STS(TArticleEnseignant, AR_ENSEIGNANT);
VOK_ARTICLE_STS(TArticleIndemnite, AR_INDEMNITE);
VOK_ARTICLE_STS(TArticleARE, AR_ARE);
VOK_ARTICLE_STS(TArticleDisciplineProfesseur, AR_PROF_DISC);
VOK_ARTICLE_STS(TArticleHoraire, AR_HORAIRE);
VOK_ARTICLE_STS(TArticleAlternance, AR_ALTERNANCE);
VOK_ARTICLE_STS(TArticleSemaine, AR_SEMAINE);
VOK_ARTICLE_STS(TArticleCours, AR_COURS);

#undef VOK_ARTICLE_STS

// The 29 classes, their published fields and makers (start-up).
void InscrireArticlesSTS();
