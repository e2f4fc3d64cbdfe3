#pragma once

// The HTML publication of timetables: each grid of a timetable report becomes a GIF picture, its XML companion
// and, for weekly timetables and council plannings, a framed page and one without frames, under the site's root;
// the periods of a resource are merged into pages so that every week shows the right one. A resource's pages can
// be made again from its companion. Every file goes through the durable write path, and every deletion is of a
// name of the site's grammar inside the root.

#include "printing/ImpressionOptions.h"
#include "printing/grids/WinImprimableEmploi.h"
#include "publication/PagesNavigationHTML.h"

#include <QtCore/QSize>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TMemoryStream;
class TProprietes;
class TRessourcesGrilles;
class TStream;
struct TFichierARegenerer;

namespace ModePublicationHTML {
constexpr uint8_t Periodes = 1, Semaines = 2, Plannings = 3;
}

// The site's genre letter of a printed resource's genre (teacher, class, part, room, student, council); none for
// a group, which the site does not publish.
std::optional<uint8_t> GenreWebDeGenreImpression(uint8_t genreImpression);
// The printed genre of a genre of the site.
uint8_t GenreImpressionDeGenreWeb(uint8_t genreWeb);
// The resource's ident of its record, of the genre of the site; 0 for none.
uint32_t IdentRessourceWeb(uint8_t genreWeb, uint32_t ressource);
// The display name of the resource a name of the site names, and its genre of the site; false when none.
bool NomRessourcePage(const std::string& nomPage, std::string& nom, uint8_t& genreWeb);

// One set of weeks and the companions (base names) whose pictures its page shows.
struct TInfosFichierHTML {
    TypeDomaineHebdomadaire Semaines{};
    std::vector<std::string> Noms;
};

// The pages of one grid or one set of weeks, framed and without frames, in a category.
class TProducteurPagesHTML {
public:
    explicit TProducteurPagesHTML(uint8_t categorie) : Categorie(categorie) {}

    // (base name, notes HTML) of each picture of a page.
    using TImages = std::vector<std::pair<std::string, std::string>>;

    std::string PageGrille(const TImages& images) const;
    std::string PageSansCadres(const std::string& nomRessource, const TImages& images, const std::string& lien) const;

    const uint8_t Categorie;
};

// The manager of one publication or regeneration: it names, writes and cleans the files of each grid.
class TGestionnaireHTML {
public:
    TGestionnaireHTML(std::filesystem::path racine, uint8_t mode);
    ~TGestionnaireHTML();
    TGestionnaireHTML(const TGestionnaireHTML&) = delete;
    TGestionnaireHTML& operator=(const TGestionnaireHTML&) = delete;

    // The routine of TRapport::GenererImages: the picture of the previous grid written; page 0 ends.
    void RecevoirGrille(TRapport& rapport, int32_t page, TStream*& image, TStream*& second);

    // The sets of weeks of a resource's period pages.
    void InitialiserPeriodes(const TypeDomaineHebdomadaire& semaines, const std::string& nom);
    // A period page merged in: its weeks show it (the annual page giving way to a period's), a page of the same
    // period replaced.
    void FusionnerPeriode(const TypeDomaineHebdomadaire& semaines, const std::string& nom);
    const std::vector<TInfosFichierHTML>& Fichiers() const { return FFichiers; }
    // The pages of the sets of weeks, the resource's older ones removed first; true when one was written.
    bool EcrirePagesPeriodes(uint8_t categorie);

    // Each file of the folder whose name, of the site's grammar, starts with the prefix and ends with the
    // extension (".*": any), but those kept (names in upper case).
    void SupprimerFichiers(const std::filesystem::path& dossier, const std::string& prefixe, const std::string& extension,
                           const std::set<std::string>& gardes = {}) const;
    // The files a companion names, then the companion; false when it names one outside the grammar (nothing of
    // it deleted) or cannot be read.
    bool SupprimerPublication(uint8_t mode, uint8_t categorie, const std::filesystem::path& compagnon) const;
    // A published timetable taken away: its companion (unless kept) and pictures, its pages, its period page.
    void SupprimerPage(uint8_t mode, uint8_t categorie, bool garderCompagnon, const std::string& nomCourt,
                       const std::string& nom) const;
    // The navigation pages of the category written again.
    static bool MettreAJourIndex(uint8_t categorie);

    const std::filesystem::path& Racine() const { return FRacine; }
    uint8_t Mode() const { return FMode; }

private:
    void EcrireImageEnAttente();
    std::filesystem::path Dossier(uint8_t categorie) const;
    std::filesystem::path DossierSansCadres(uint8_t categorie) const;

    std::vector<TInfosFichierHTML> FFichiers;
    uint32_t FRessourcePrecedente = 0;
    uint8_t FGenrePrecedent = 0;
    const std::filesystem::path FRacine;
    const uint8_t FMode;
    std::unique_ptr<TMemoryStream> FImage;
    std::filesystem::path FFichierImage;
};

// The four option sets a published grid keeps in its companion.
struct TBlocOptionsHTML {
    TOptionsRapport* Rapport = nullptr;
    TOptionsImprimable* Imprimable = nullptr;
    TOptionsImprimableEmploi* Grille = nullptr;
    TOptionsImageImpression* Image = nullptr;
};

// What a timetable report needs to be published: its block of options.
class IRapportHTML {
public:
    virtual ~IRapportHTML() = default;
    virtual TBlocOptionsHTML BlocOptions() = 0;
};

// 3 for council plannings, 2 for weekly timetables, else 1.
uint8_t ModePublicationDuRapport(TRapportEmploi& rapport);

// The publication of a report of the category: its folders made ready, one grid a page drawn as pictures, then
// the category's navigation pages written again. A base without file, a root refused or not made, a file not
// written raise the print window's exceptions: nothing is then noted as published.
void PublierRapportHTML(TRapportEmploi& rapport);

// The size in pixels the picture options give (millimetres converted).
QSize TailleImageEnPixels(const TOptionsImageImpression& options);
// The picture options of a report's option set ("OptionsImage"); the options untouched without it.
void LireOptionsImage(const TProprietes& proprietes, TOptionsImageImpression& options);
bool EcrireOptionsImage(TProprietes& proprietes, const TOptionsImageImpression& options);

// A timetable report in HTML mode: its pages are pictures of the size its picture options give.
template <class TBase>
class TRapportHTML : public TBase, public IRapportHTML {
public:
    using TBase::TBase;

    TOptionsImageImpression& OptionsImage() { return FImage; }
    void Publier() override { PublierRapportHTML(*this); }
    TBlocOptionsHTML BlocOptions() override
    {
        return {&this->Options(), &this->ImprimableEmploi().Options(), &this->ImprimableEmploi().OptionsEmploi(),
                &FImage};
    }
    // The report's options, then the picture's.
    bool ChargerOptions(const TProprietes& proprietes) override
    {
        const bool lues = TBase::ChargerOptions(proprietes);
        LireOptionsImage(proprietes, FImage);
        return lues;
    }
    bool EnregistrerOptions(TProprietes& proprietes) override
    {
        return TBase::EnregistrerOptions(proprietes) && EcrireOptionsImage(proprietes, FImage);
    }

protected:
    std::optional<QSize> TailleImagePages() const override { return TailleImageEnPixels(FImage); }

private:
    TOptionsImageImpression FImage;
};

using TRapportEmploiHTML = TRapportHTML<TRapportEmploi>;

// A timetable republished with the options its companion keeps (a weekly one of mode 2, a period's of mode 1,
// a council planning of mode 3); the resource's publication dated unless a planning. False when it failed.
bool RepublierDepuisCompagnon(const TFichierARegenerer& fichier, const std::string& compagnon);

// The hooks of the printed timetables, of the site's inventory and of its navigation pages.
void InscrireGestionHTML();
