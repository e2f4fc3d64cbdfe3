/*
 * Answers availability lookups from memory, reading the table only where its stamp shows a change.
 * DisponibilitesPretes runs Actualiser, which does nothing, reads again the articles touched, or
 * has Construire read the whole table. Both reading paths gather records with their article's key
 * and pass them to RefaireArticles, which groups them for Refaire, the step that turns ranges into
 * places and depths. FCleDe remembers where each record was filed, so that a record moved or
 * deleted also refreshes the article it left. The spans handed out point into these vectors, so an
 * update can invalidate them.
 */
#include "model/records/DisponibilitesPretes.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "datafile/XiEnPlace.h"
#include "datafile/XiEstampilles.h"
#include "model/records/ParcoursRessources.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <tuple>

namespace {

// Kind 1 and article 5 give 0x100000005, which RefaireArticles splits again with a shift and a
// cast. In FCleDe the value 0 means a record filed nowhere.
uint64_t CleDArticlePret(uint8_t genreArticle, uint32_t article) { return uint64_t{genreArticle} << 32 | article; }

// Weeks 0 to 55 as a word, bit w week w.
uint64_t MotDeDomainePret(const TypeDomaineHebdomadaire& s) { return MotDeSemaines(s.Octets); }

} // namespace

void TDisponibilitesPretes::Oublier()
{
    // With this flag down, Rangee answers empty spans and the next Actualiser builds everything.
    // FLues keeps counting across the reset.
    FConstruites = false;
    for (auto& g : FArticles)
        g = {};
    FCleDe = {};
    FChanges = {};
    FLignes = {};
}

TDisponibilitesPretes::TArticle* TDisponibilitesPretes::Article(uint8_t genreArticle, uint32_t article, bool creer)
{
    if (genreArticle >= Genres || article == 0)
        return nullptr;
    std::vector<TArticle>& g = FArticles[genreArticle];
    if (article >= g.size()) {
        if (!creer)
            return nullptr;
        // Growing the vector may move its articles, so a pointer obtained earlier from the same
        // kind must not be kept across a creating call.
        g.resize(size_t{article} + 1);
    }
    return &g[article];
}

void TDisponibilitesPretes::Actualiser()
{
    auto* t = cadre::Article<TDisponibilite>(TableDisponibilite);
    if (t == nullptr) {
        if (FConstruites)
            Oublier();
        return;
    }
    // The grid size counts as part of the cache's identity because ranges are cut to it: a table
    // left unchanged still needs a full build when the week gains or loses places.
    const uint32_t places = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    if (!FConstruites || XiNaissance(t) != FNaissance || places != FPlaces) {
        Construire();
        return;
    }
    const uint64_t estampille = XiEstampille(t);
    if (estampille == FEstampille)
        return;
    XiArticlesChangesDepuis(t, FEstampille, FChanges);
    FEstampille = estampille;
    // The articles a changed record was filed under, before and after the change.
    std::vector<uint64_t> touches;
    for (const uint32_t n : FChanges) {
        if (n >= FCleDe.size())
            FCleDe.resize(size_t{n} + 1, 0);
        // The old key is taken before it is overwritten. A record moved from teacher 3 to teacher
        // 5 puts both in `touches`; a deleted one puts only its former article and gets key 0.
        if (FCleDe[n] != 0)
            touches.push_back(FCleDe[n]);
        const XiArticleEnPlace<TDisponibilite> d(t, n);
        FCleDe[n] = d ? CleDArticlePret(d->GenreArticle, d->NumeroArticle) : 0;
        if (FCleDe[n] != 0)
            touches.push_back(FCleDe[n]);
    }
    std::sort(touches.begin(), touches.end());
    touches.erase(std::unique(touches.begin(), touches.end()), touches.end());
    std::vector<TEnregistrement> enregistrements;
    // The whole key array is scanned, but a record is read only when its article was touched. Its
    // unchanged neighbours must be read too, since Refaire replaces all the rows of an article.
    for (uint32_t n = 1; n < FCleDe.size(); ++n)
        if (FCleDe[n] != 0 && std::binary_search(touches.begin(), touches.end(), FCleDe[n]))
            if (const XiArticleEnPlace<TDisponibilite> d(t, n); d) {
                ++FLues;
                enregistrements.push_back({FCleDe[n], n, d.Copie()});
            }
    // An article left without a record is made again empty.
    for (const uint64_t cle : touches)
        enregistrements.push_back({cle, 0, {}});
    RefaireArticles(enregistrements);
}

void TDisponibilitesPretes::RefaireArticles(std::vector<TEnregistrement>& enregistrements)
{
    // Rows end up by ascending record number within an article. The number 0 entries sort first in
    // their group and add no row; they only make sure that the article is visited.
    std::sort(enregistrements.begin(), enregistrements.end(), [](const TEnregistrement& a, const TEnregistrement& b) {
        return std::tie(a.Cle, a.Numero) < std::tie(b.Cle, b.Numero);
    });
    std::vector<TDisponibilite> lignes;
    for (size_t i = 0; i < enregistrements.size();) {
        const uint64_t cle = enregistrements[i].Cle;
        lignes.clear();
        for (; i < enregistrements.size() && enregistrements[i].Cle == cle; ++i)
            if (enregistrements[i].Numero != 0)
                lignes.push_back(enregistrements[i].Ligne);
        Refaire(uint8_t(cle >> 32), uint32_t(cle), lignes);
    }
}

void TDisponibilitesPretes::Construire()
{
    auto* t = cadre::Article<TDisponibilite>(TableDisponibilite);
    for (auto& g : FArticles)
        for (TArticle& a : g) {
            // Only the inner vectors are emptied, so that their storage serves again for the new
            // rows.
            for (auto& p : a.Places)
                p.clear();
            for (auto& l : a.Lignes)
                l.clear();
        }
    FPlaces = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 0));
    FNaissance = XiNaissance(t);
    FEstampille = XiEstampille(t);
    uint32_t nombre = 0;
    XiEstampillesEnPlace(t, nombre);
    nombre = std::max(nombre, XiNombreArticles(t));
    FCleDe.assign(size_t{nombre} + 1, 0);
    std::vector<TEnregistrement> enregistrements;
    for (uint32_t n = 1; n <= nombre; ++n) {
        const XiArticleEnPlace<TDisponibilite> d(t, n);
        if (!d)
            continue;
        ++FLues;
        FCleDe[n] = CleDArticlePret(d->GenreArticle, d->NumeroArticle);
        enregistrements.push_back({FCleDe[n], n, d.Copie()});
    }
    FConstruites = true;
    RefaireArticles(enregistrements);
}

void TDisponibilitesPretes::Refaire(uint8_t genreArticle, uint32_t article, std::span<const TDisponibilite> lignes)
{
    // An article without rows is not created, but one already there is still emptied below.
    TArticle* a = Article(genreArticle, article, !lignes.empty());
    if (a == nullptr)
        return;
    std::vector<uint64_t> profondeurs;
    for (uint8_t sorte = 0; sorte < Sortes; ++sorte) {
        std::vector<TPlaceDisponible>& places = a->Places[sorte];
        std::vector<TDisponibilite>& copies = a->Lignes[sorte];
        places.clear();
        copies.clear();
        // Each place of each record of the kind with the record's weeks, in the order of the places.
        FLignes.clear();
        for (const TDisponibilite& d : lignes) {
            if (d.GenreDisponibilite != sorte)
                continue;
            // The copy comes before the tests on weeks and grid: a record without weeks appears in
            // Lignes but gives no place.
            copies.push_back(d);
            // Packed fields, read by value.
            const uint64_t semaines = MotDeDomainePret(d.DomaineDisponibilite);
            const uint32_t debut = d.PlaceDebut, finLigne = d.PlaceFin;
            if (semaines == 0 || FPlaces == 0)
                continue;
            // With 240 places, a range 230 to 250 is cut to 230 to 239. The test above on FPlaces
            // keeps the subtraction from wrapping at 0.
            const uint32_t fin = std::min(finLigne, FPlaces - 1);
            for (uint32_t p = debut; p <= fin; ++p)
                FLignes.push_back({semaines, p});
        }
        std::stable_sort(FLignes.begin(), FLignes.end(),
                         [](const auto& x, const auto& y) { return x.second < y.second; });
        // A place's depths: depth i holds the weeks that at least i + 1 of its records hold.
        for (size_t i = 0; i < FLignes.size();) {
            const uint32_t place = FLignes[i].second;
            profondeurs.clear();
            for (; i < FLignes.size() && FLignes[i].second == place; ++i) {
                // Weeks already held at one depth are carried to the next. Weeks 1 to 3 (0x0E)
                // then 2 to 5 (0x3C) leave depth 0 at 0x3E and carry 0x0C, so weeks 2 and 3 open
                // depth 1.
                uint64_t retenue = FLignes[i].first;
                for (size_t k = 0; k < profondeurs.size() && retenue != 0; ++k) {
                    const uint64_t deja = profondeurs[k] & retenue;
                    profondeurs[k] |= retenue;
                    retenue = deja;
                }
                if (retenue != 0)
                    profondeurs.push_back(retenue);
            }
            for (size_t k = 0; k < profondeurs.size(); ++k)
                places.push_back({place, profondeurs[k], uint8_t(std::min<size_t>(k, 255))});
        }
    }
}

TDisponibilitesPretes::TArticleDisponible TDisponibilitesPretes::ArticleDeRessource(uint8_t genre, uint32_t ressource)
{
    // The top bit of the genre is ignored. The empty answer for a group has genre 0xFF, which
    // Rangee turns into an empty span.
    genre &= 0x7F;
    if (genre == GenreRessource::Groupe || genre > GenreRessource::Salle)
        return {};
    return {genre == GenreRessource::Partie ? GA_Classe : GenreArticleDeGenreRessource(genre),
            RessourcePorteuseDeDisponibilites(genre, ressource)};
}

std::span<const TPlaceDisponible> TDisponibilitesPretes::Places(TArticleDisponible article, uint8_t genreDisponibilite) const
{
    return Rangee(article, &TArticle::Places, genreDisponibilite);
}

std::span<const TDisponibilite> TDisponibilitesPretes::Lignes(TArticleDisponible article, uint8_t genreDisponibilite) const
{
    return Rangee(article, &TArticle::Lignes, genreDisponibilite);
}

const TDisponibilitesPretes& DisponibilitesPretes()
{
    // A view of the current base's table, made again from it when another base's table is asked.
    static TDisponibilitesPretes pretes;
    // Every call may rebuild rows, so spans should be taken after it and not held across another
    // call.
    pretes.Actualiser();
    return pretes;
}
