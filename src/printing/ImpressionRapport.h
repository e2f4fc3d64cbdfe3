#pragma once

#include "printing/ImpressionImprimable.h"
#include "printing/ImpressionOptions.h"
#include "printing/VCLPrint.h"

#include <QtCore/QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ProgressionImpression;
class QPainter;
class TGardeConvertisseurImp;
class TMetafichierImp;
class TProprietes;
class TStream;

// A report: its printables laid out in blocks on pages, with the header (date, page, base, establishment) and
// the footer (lines and maker's mark) of each page, a page repeated on one sheet for cutting. The pages are
// printed on Printer(), kept for the preview, or turned into GIF pictures.
class TRapport : public TRapportBase {
public:
    // The callback of GenererImages: the streams a page's picture is written to (none: not written); page 0
    // ends the run.
    using TRappelImage = std::function<void(TRapport& rapport, int32_t page, TStream*& flux, TStream*& second)>;

    TRapport();
    ~TRapport() override;
    TRapport(const TRapport&) = delete;
    TRapport& operator=(const TRapport&) = delete;

    TOptionsRapport& Options() { return *FOptions; }
    void AffecterOptions(std::unique_ptr<TOptionsRapport> options);
    // The printable at a 0-based index; none past the count.
    TImprimable* Imprimable(int32_t index) const;
    int32_t NombreImprimables() const { return static_cast<int32_t>(FImprimables.size()); }

    // ---- runs ----
    // Composes the pages in memory, kept until LibererApercu.
    void Apercu();
    void Imprimer();
    void GenererImages(const TRappelImage& rappel);
    void LibererApercu();
    virtual void Publier() {}

    // ---- options ----
    // "OptionsRapport", then "Imprimable"N for each printable; a missing name raises.
    virtual bool ChargerOptions(const TProprietes& proprietes);
    // False, the set untouched, on any failure (a name already there among them).
    virtual bool EnregistrerOptions(TProprietes& proprietes);

    // ---- printer ----
    void PreparerImprimante();
    void RestaurerImprimante();
    // After the printer dialog: copies, collation and paper back into the options.
    void LireParametresImprimante(bool& papierChange);

    // ---- pages ----
    int32_t NombrePages();
    // Page n from 1; none past the count.
    TMetafichierImp* Page(int32_t n) const;
    QPainter* CanevasCourant() const;
    // The grid of columns × rows of n equal parts of a sheet.
    virtual void Disposition(int32_t n, int32_t orientation, int32_t& colonnes, int32_t& lignes) const;
    virtual void MesurerPage(QSize& physique);
    virtual void PreparerPage(TMetafichierImp&) {}

    // ---- blocks, for the printables ----
    void AjouterImprimable(TImprimable* imprimable) override;
    void RetirerImprimable(TImprimable* imprimable) override;
    TBlocImpression* ReserverBloc(const TGouttieres* gouttieres, QSize taille, bool nouvelleLigne) override;
    void LibererBloc(TBlocImpression*& bloc, bool restaurer) override;
    void AjusterBasDeLigne(const TBlocImpression& bloc) override;
    QSize TailleBlocs(int32_t colonnes, int32_t lignes, const TGouttieres* gouttieres) const override;
    void NouvellePage() override;
    void SupprimerDernierePage() override;
    bool PageVierge() const override;
    void InitialiserCurseur();

    // ---- progress ----
    void InitialiserProgression(int32_t n) override;
    // Raises EExceptionImpressionInterruption when the user asked to stop; looks at most every 50 ms.
    void Progresser() override;
    void AfficherEtapeProgression(const std::string& texte);

    // The progress window of the run, set by the caller; none shows nothing.
    ProgressionImpression* Progression = nullptr;
    // The date and time of the header.
    std::function<double()> Horloge;

    // The body: where blocks go on the page.
    QRect Corps() const { return QRect(FCorpsGauche, FCorpsHaut, FCorpsLargeur, FCorpsHauteur); }
    int32_t HauteurPied() const { return FHauteurPied; }
    static std::string TexteMarque();

protected:
    // A report whose pages are pictures of their own size gives it here, in screen pixels: its pages are of
    // that size, without margins, and become pictures of that size. None: the printer's page.
    virtual std::optional<QSize> TailleImagePages() const { return std::nullopt; }

private:
    void Composer();
    void DessinerEntete();
    void TerminerPage();
    void DupliquerCellule();
    void AjouterPage();
    void EnvoyerPage();
    void LibererPages(bool canevasSeuls);
    TVokPrinter& Imprimante() const;

    std::unique_ptr<TBlocImpression> FBloc;
    bool FBlocPrete = false;
    std::unique_ptr<TMetafichierImp> FCellule;
    std::unique_ptr<QPainter> FCanevasCellule;
    std::vector<TImprimable*> FImprimables;
    std::unique_ptr<TOptionsRapport> FOptions;
    TImprimable* FImprimableCourant = nullptr;
    uint8_t FMode = 2;
    bool FPremierePageImprimee = false;
    bool FEnComposition = false;
    bool FPageTerminee = false;
    std::vector<std::unique_ptr<TMetafichierImp>> FPages;
    std::vector<std::unique_ptr<QPainter>> FCanevasPages;
    int32_t FCorpsGauche = 0, FCorpsHaut = 0, FCorpsLargeur = 0, FCorpsHauteur = 0;
    int32_t FCorpsSauveGauche = 0, FCorpsSauveHaut = 0, FCorpsSauveLargeur = 0, FCorpsSauveHauteur = 0;
    int32_t FLargeurPhysique = 0, FHauteurPhysique = 0;
    int32_t FMargeImpGauche = 0, FMargeImpHaut = 0, FMargeImpDroite = 0, FMargeImpBas = 0;
    int32_t FHauteurPied = 0;
    int32_t FX = 0, FHautLigne = 0, FBasLigne = 0;
    int32_t FXSauve = 0, FHautLigneSauve = 0, FBasLigneSauve = -1;
    std::optional<TReglagesImprimante> FReglagesSauves;
    std::unique_ptr<TGardeConvertisseurImp> FConvertisseur;
    int64_t FDernierSondage = 0;
    bool FSondageFait = false;
};
