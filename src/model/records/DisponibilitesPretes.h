#pragma once

// The availability rows of every teacher, class, room and course kept ready, for the walks that read them many
// times over (the placement's evaluation of each course, the failure solver's place maps, the occupancy counts
// and the failure analysis): per article and kind (wish, soft and hard unavailability, the two substitute
// priorities) its records as the articles' index orders them, and each place they cover with its weeks. A place
// covered by several records of a kind comes once per depth (the weeks held by at least one record, then by at
// least two...), so that a weight added per record is added as often, while a refusal reads the first depth. Made
// once from the current base's table, then each article whose records were written since is made again alone
// (the table's stamps of its records): once ready, reading them reads no record.

#include "model/records/Disponibilites.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// One place of an article's records of a kind: the weeks of those covering it at that depth (bit w week w).
struct TPlaceDisponible {
    uint32_t Place = 0;
    uint64_t Semaines = 0;
    uint8_t Profondeur = 0; // 0: the weeks of every record covering it
    TypeDomaineHebdomadaire Domaine() const
    {
        TypeDomaineHebdomadaire d;
        for (int i = 0; i < 7; ++i)
            d.Octets[i] = uint8_t(Semaines >> (8 * i));
        return d;
    }
};

class TDisponibilitesPretes {
public:
    // Brought up to date with the current base's table and its week grid.
    void Actualiser();
    // The article (a kind of article and its number) whose records count for a resource of a timetable (0 teacher,
    // 2 class, 3 part, 4 room): its carrier (a part's class, a room's outermost group); none for a group.
    struct TArticleDisponible {
        uint8_t Genre = 0xFF;
        uint32_t Numero = 0;
    };
    static TArticleDisponible ArticleDeRessource(uint8_t genre, uint32_t ressource);
    // The article's places of the kind (GD_Voeu to GD_RemplacementPriorite2), ascending by place, each place's
    // depths in order (empty for none); its records of the kind, copied, in the index's order.
    std::span<const TPlaceDisponible> Places(TArticleDisponible article, uint8_t genreDisponibilite) const;
    std::span<const TDisponibilite> Lignes(TArticleDisponible article, uint8_t genreDisponibilite) const;
    // Everything freed.
    void Oublier();
    // Records read to make them so far.
    uint64_t Lues() const { return FLues; }

private:
    static constexpr uint8_t Genres = 4, Sortes = 5;
    struct TArticle {
        std::array<std::vector<TPlaceDisponible>, Sortes> Places;
        std::array<std::vector<TDisponibilite>, Sortes> Lignes;
    };
    // A record read, with the article it is filed under (number 0: none, the article made again empty).
    struct TEnregistrement {
        uint64_t Cle;
        uint32_t Numero;
        TDisponibilite Ligne;
    };
    void Construire();
    void RefaireArticles(std::vector<TEnregistrement>& enregistrements);
    void Refaire(uint8_t genreArticle, uint32_t article, std::span<const TDisponibilite> lignes);
    TArticle* Article(uint8_t genreArticle, uint32_t article, bool creer);
    // The article's places or records of the kind (`rangees`); none for an article without them or another kind.
    template <class T>
    std::span<const T> Rangee(TArticleDisponible article, std::array<std::vector<T>, Sortes> TArticle::*rangees,
                              uint8_t genreDisponibilite) const
    {
        if (!FConstruites || article.Genre >= Genres || genreDisponibilite >= Sortes || article.Numero == 0 ||
            article.Numero >= FArticles[article.Genre].size())
            return {};
        return (FArticles[article.Genre][article.Numero].*rangees)[genreDisponibilite];
    }

    bool FConstruites = false;
    uint64_t FNaissance = 0, FEstampille = 0;
    uint32_t FPlaces = 0;
    // By article kind and number.
    std::array<std::vector<TArticle>, Genres> FArticles;
    // By record number: the article it was filed under (kind << 32 | number; 0 none), to find the articles a
    // change of the record touched.
    std::vector<uint64_t> FCleDe;
    std::vector<uint32_t> FChanges;
    std::vector<std::pair<uint64_t, uint32_t>> FLignes;
    uint64_t FLues = 0;
};

// The current base's rows, brought up to date (made or made again where its table changed).
const TDisponibilitesPretes& DisponibilitesPretes();
