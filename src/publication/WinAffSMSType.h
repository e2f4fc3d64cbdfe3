#pragma once

// The list of the SMS templates that the templates window and the send window show: the templates of the
// current base grouped by kind of recipient under a heading row each, the kinds shown chosen by a filter, and
// the commands of the list (create, rename, delete, make default). Every routine acts on the current base.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row: a template, or the heading of a kind (NumeroArticle 0).
struct TAffSMSType {
    bool EstExtrait = true;
    int32_t _GenreDestinataire = 0;
    int32_t _Categorie = 0;
    std::string Libelle;
    uint32_t NumeroArticle = 0;
    bool LigneCumul() const { return NumeroArticle == 0; }
};

// The kinds as bits: 1 << kind.
constexpr uint8_t TousGenresSMS = 0b111;

class TTableAffSMSType {
public:
    uint8_t GenresExtraits = TousGenresSMS;
    uint32_t ModeleCourant = 0;
    // Guardians merged without their student: their templates naming the student are not offered.
    bool SansEleve = false;

    // The rows made anew from the template table, then shown or not.
    void Remplir();
    void Extraire();
    void FixerGenres(uint8_t genres);

    uint32_t NombreLignesExtraites() const;
    uint32_t NombreModelesExtraits() const;
    uint32_t NombreModeles() const;
    // Positions count from 1 in the display order: shown rows first, each kind after its heading, its templates
    // by category and label. None outside the rows.
    const TAffSMSType* ArticleALaPosition(uint32_t position) const;
    const TAffSMSType* ArticleDuModele(uint32_t numero) const;
    // 0 when the template has no shown row.
    uint32_t PositionDuModele(uint32_t numero) const;

    // After the user's confirmation; whether it was deleted.
    bool SupprimerModele(uint32_t numero);
    // The first shown template marked default becomes current (none when no shown one is).
    void ChoisirModeleParDefaut();

    // The label column's editing. A new template of category 2 takes the one kind shown, else the kind
    // `choisirGenre` gives among those shown (none: nothing made); the first of its kind and category becomes
    // the default one. A label the kind and category already hold is told to the user. True when done.
    bool CreerModele(std::string_view libelle, const std::function<std::optional<uint8_t>(uint8_t genres)>& choisirGenre);
    bool RenommerModele(uint32_t numero, std::string_view libelle);
    // The default column's double click: a template not yet default becomes it, the others of its kind and
    // category losing it. False when nothing changed.
    bool FaireModeleParDefaut(uint32_t numero);

private:
    std::vector<TAffSMSType> FLignes; // in display order
    void Trier();
};

// The heading of a kind's templates.
std::string TitreGenreSMS(uint8_t genre);
std::string TitreGenreDestinataire(uint8_t genre);
std::string TitreLongGenreDestinataire(uint8_t genre);

// The counter line under a template's editor: the limit, then the characters left or in excess, no count when
// a name tag makes the length depend on each recipient.
struct TCompteurCaracteresSMS {
    std::string Texte;
    bool TropLong = false;
};
TCompteurCaracteresSMS CompteurCaracteres(std::string_view texte);
