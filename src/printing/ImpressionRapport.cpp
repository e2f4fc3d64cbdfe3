/*
 * Lays out the printables of a report in blocks on pages held in memory, then keeps the pages for
 * a preview, replays them on the printer or turns them into GIF pictures. A run opens the first
 * page with NouvellePage, measures and fills the body in Composer, and goes through TerminerPage
 * for the footer of a page. FMode steers the shared steps: 0 keeps the pages, 1 sends a finished
 * page before the next opens, 2 means nothing is being composed. Printables share one cursor and
 * one block, so a block must be released with LibererBloc before another is reserved.
 */
#include "printing/ImpressionRapport.h"

#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "printing/ConvertisseurImp.h"
#include "printing/DessinImp.h"
#include "printing/ImageGif.h"
#include "printing/MetafichierImp.h"
#include "printing/ProgressionImpression.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

#include <algorithm>
#include <chrono>

namespace impression_rapport {

const char* const TexteInterruption = "Interruption impression utilisateur";
constexpr int64_t IntervalleSondageMs = 50;

// A steady clock is used so that a change of the system time during a run cannot disturb the
// polling interval.
int64_t MillisecondesRapport()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An empty name keeps the painter's present family and a size of zero or less keeps its present
// size, so a caller can change one without the other.
void FixerPoliceRapport(QPainter& canevas, const std::string& nom, int32_t pixels)
{
    QFont police = canevas.font();
    if (!nom.empty())
        police.setFamily(QString::fromStdString(nom));
    if (pixels > 0)
        police.setPixelSize(pixels);
    canevas.setFont(police);
}

// The smallest size of a font in printer pixels, never under one point.
int32_t TailleMinAuMoinsUnPoint(const TPoliceImpression& police)
{
    // Without this floor a minimum of 0 would reach FixerPoliceRapport as no size at all, and the
    // text would take whatever size the painter last had.
    return police.TailleMin < 1 ? ConvertisseurImp().PointsEnPixelsY(1) : police.TailleMinEnPixels();
}

} // namespace impression_rapport

using namespace impression_rapport;

TRapport::TRapport() : Horloge(Now), FBloc(std::make_unique<TBlocImpression>()), FOptions(std::make_unique<TOptionsRapport>())
{
}

TRapport::~TRapport()
{
    // The order matters: the printables go while the report's members still exist, since they call
    // back into the list, and the printer is restored last, once pages and converter are gone. A
    // destructor must not let an exception out, hence the catch.
    FBloc.reset();
    // Each printable leaves the list as it goes.
    const std::vector<TImprimable*> imprimables = FImprimables;
    for (TImprimable* imprimable : imprimables)
        delete imprimable;
    LibererPages(false);
    FConvertisseur.reset();
    try {
        RestaurerImprimante();
    } catch (const std::exception&) {
        // The printer's settings stay as the print left them; nothing more can be told here.
    }
}

// Takes ownership of the options. Null leaves the present ones in place. If the pointer is the one
// already held, the argument gives it up without deleting, as two owners would delete it twice.
void TRapport::AffecterOptions(std::unique_ptr<TOptionsRapport> options)
{
    if (options && options.get() != FOptions.get())
        FOptions = std::move(options);
    else
        (void)options.release();
}

TVokPrinter& TRapport::Imprimante() const
{
    return Printer();
}

void TRapport::AjouterImprimable(TImprimable* imprimable)
{
    // A second registration of the same printable is ignored; a duplicate would be printed twice
    // and deleted twice by the destructor.
    if (std::find(FImprimables.begin(), FImprimables.end(), imprimable) == FImprimables.end())
        FImprimables.push_back(imprimable);
}

void TRapport::RetirerImprimable(TImprimable* imprimable)
{
    std::erase(FImprimables, imprimable);
    // Forgetting the current printable keeps DessinerEntete from calling a printable that has left
    // the report.
    if (FImprimableCourant == imprimable)
        FImprimableCourant = nullptr;
}

TImprimable* TRapport::Imprimable(int32_t index) const
{
    return index >= 0 && index < NombreImprimables() ? FImprimables[static_cast<size_t>(index)] : nullptr;
}

// ---- options ----

bool TRapport::ChargerOptions(const TProprietes& proprietes)
{
    TypeValeurPropriete valeur;
    proprietes.Lire("OptionsRapport", valeur);
    FOptions->Lire(*ProprietesDeValeur(valeur));
    for (int32_t i = 0; i < NombreImprimables(); ++i) {
        // Printables are matched by position, not by identity: index 0 reads "Imprimable1", index
        // 1 reads "Imprimable2". They must therefore be registered in the same order as when the
        // options were saved.
        proprietes.Lire("Imprimable" + std::to_string(i + 1), valeur);
        FImprimables[static_cast<size_t>(i)]->ChargerOptions(*ProprietesDeValeur(valeur));
    }
    return true;
}

bool TRapport::EnregistrerOptions(TProprietes& proprietes)
{
    try {
        // Written apart, then put in place whole: a failure leaves the set as it was.
        TProprietes neuf;
        // The unique_ptr owns the set while it is being filled, so an exception from Ecrire frees
        // it; release then hands it over to the value.
        auto rapport = std::make_unique<TProprietes>();
        FOptions->Ecrire(*rapport);
        neuf.Ajouter("OptionsRapport", ValeurProprietes(rapport.release()));
        for (int32_t i = 0; i < NombreImprimables(); ++i) {
            auto ensemble = std::make_unique<TProprietes>();
            FImprimables[static_cast<size_t>(i)]->EnregistrerOptions(*ensemble);
            neuf.Ajouter("Imprimable" + std::to_string(i + 1), ValeurProprietes(ensemble.release()));
        }
        // All names are collected and checked before the first one is added, so a clash on the
        // last name still leaves the target unchanged. Collecting them first also matters because
        // Extraire takes elements out of neuf, which an index loop would not survive.
        std::vector<std::string> noms;
        for (int32_t i = 0; i < neuf.Nombre(); ++i) {
            noms.push_back(neuf.Element(i).first);
            if (proprietes.Existe(noms.back()))
                return false;
        }
        for (const std::string& nom : noms)
            proprietes.Ajouter(nom, ValeurProprietes(neuf.Extraire(nom).release()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- printer ----

void TRapport::PreparerImprimante()
{
    TVokPrinter& imprimante = Imprimante();
    imprimante.PrinterIndex();
    if (const TReglagesImprimante* actuels = imprimante.Reglages()) {
        // A run that follows a preview not yet freed keeps the settings saved before the preview.
        if (!FReglagesSauves)
            FReglagesSauves = *actuels;
        // The changes are made on a copy and applied in one call, so the saved settings stay those
        // from before the run.
        TReglagesImprimante reglages = *actuels;
        // Zero copies means the printer's own number is kept. The driver field is 16 bits wide, so
        // 40000 copies become 32767.
        if (FOptions->NombreCopies > 0)
            reglages.Copies = static_cast<int16_t>(std::min<int32_t>(FOptions->NombreCopies, INT16_MAX));
        reglages.Assembler = FOptions->CopiesTriees ? 1 : 0;
        if (FOptions->FormatPapier != 0 && FOptions->FormatPapier != reglages.CodePapier) {
            reglages.CodePapier = FOptions->FormatPapier;
            // The explicit sizes belong to the former paper and are cleared so that they do not
            // contradict the new code.
            reglages.LargeurPapier = reglages.LongueurPapier = 0;
        }
        reglages.Orientation = FOptions->Orientation == poPortrait ? 1 : 2;
        imprimante.FixerReglages(reglages);
    }
    // The metrics are read after the settings are applied, because paper and orientation change
    // the physical size.
    const TConvertisseurUnitesImp convertisseur(imprimante);
    const TMetriquesImprimante& m = imprimante.Metriques();
    FLargeurPhysique = convertisseur.PixelsEnDixiemesMmX(m.LargeurPhysique);
    FHauteurPhysique = convertisseur.PixelsEnDixiemesMmY(m.HauteurPhysique);
}

// Puts back the settings saved by PreparerImprimante. They are forgotten even when they could not
// be applied, so a second call does nothing and the next run saves afresh.
void TRapport::RestaurerImprimante()
{
    if (!FReglagesSauves)
        return;
    TVokPrinter& imprimante = Imprimante();
    const TReglagesImprimante* actuels = imprimante.Reglages();
    // Another printer chosen in between keeps its own settings.
    if (actuels != nullptr && actuels->Peripherique == FReglagesSauves->Peripherique && !imprimante.Printing())
        imprimante.FixerReglages(*FReglagesSauves);
    FReglagesSauves.reset();
}

void TRapport::LireParametresImprimante(bool& papierChange)
{
    TVokPrinter& imprimante = Imprimante();
    papierChange = false;
    if (const TReglagesImprimante* reglages = imprimante.Reglages()) {
        FOptions->NombreCopies = reglages->Copies;
        FOptions->CopiesTriees = reglages->Assembler == 1;
        // The comparison must come before the assignment below, which overwrites the paper it is
        // compared with.
        papierChange = reglages->CodePapier != FOptions->FormatPapier;
        FOptions->FormatPapier = reglages->CodePapier;
    }
    // The sources of printers tell no paper list of their own: ListeRapport stays as it is.
    const TConvertisseurUnitesImp convertisseur(imprimante);
    const TMetriquesImprimante& m = imprimante.Metriques();
    FLargeurPhysique = convertisseur.PixelsEnDixiemesMmX(m.LargeurPhysique);
    FHauteurPhysique = convertisseur.PixelsEnDixiemesMmY(m.HauteurPhysique);
}

// ---- runs ----

void TRapport::Apercu()
{
    // What an earlier preview left is freed first, but its saved printer settings are kept on
    // purpose: PreparerImprimante must not take the altered ones for the user's.
    LibererPages(false);
    FConvertisseur.reset();
    FBlocPrete = false;
    FMode = 0;
    try {
        PreparerImprimante();
        FConvertisseur = std::make_unique<TGardeConvertisseurImp>(Imprimante());
        // The first page is opened before Composer because the layout needs a painter to measure
        // the font of the footer. FEnComposition is still false then, so no header is drawn on a
        // page not yet measured.
        NouvellePage();
        Composer();
        // Ends the painters but keeps the pages, which can then be replayed.
        LibererPages(true);
    } catch (...) {
        LibererApercu();
        throw;
    }
}

void TRapport::LibererApercu()
{
    LibererPages(false);
    FConvertisseur.reset();
    FEnComposition = false;
    RestaurerImprimante();
}

void TRapport::Imprimer()
{
    TVokPrinter& imprimante = Imprimante();
    // A document the printer is printing is not given up behind the user's back.
    if (imprimante.Printing())
        throw EExceptionImpressionAnnoncee(TraduireCle("ImpressionMecanismeImprimanteOccupee"));
    LibererPages(false);
    FConvertisseur.reset();
    FBlocPrete = false;
    const auto nettoyer = [this] {
        // Nothing is being composed any more: no page to count.
        FMode = 2;
        LibererPages(false);
        FConvertisseur.reset();
        FEnComposition = false;
        RestaurerImprimante();
    };
    // The document guard lives inside the try block, so its destructor has run before nettoyer on
    // both paths. RestaurerImprimante needs that, since it leaves a printer that is still printing
    // alone.
    try {
        PreparerImprimante();
        FConvertisseur = std::make_unique<TGardeConvertisseurImp>(imprimante);
        imprimante.Title = FOptions->NomDuJob;
        TGardeDocument document(imprimante);
        FMode = 1;
        // Tells EnvoyerPage that the open document already has its first sheet, so NewPage must
        // not be called for it.
        FPremierePageImprimee = true;
        NouvellePage();
        Composer();
        // Earlier pages were sent by NouvellePage when their successor opened; the last one has no
        // successor and is sent here. Composer has already finished it, and FPageTerminee keeps
        // the footer from being drawn twice.
        EnvoyerPage();
        document.Terminer();
    } catch (...) {
        nettoyer();
        throw;
    }
    nettoyer();
}

// Composes a preview, then asks the callback for streams page by page. Once the preview has
// succeeded, the closing call with page 0 is made on success, error and interruption alike, so the
// caller can release its streams there. By then the pages are freed. If Apercu itself raises, the
// callback is not called.
void TRapport::GenererImages(const TRappelImage& rappel)
{
    Apercu();
    const auto finir = [&] {
        LibererApercu();
        TStream* aucun = nullptr;
        TStream* aucunSecond = nullptr;
        rappel(*this, 0, aucun, aucunSecond);
    };
    try {
        AfficherEtapeProgression(TraduireCle("ImpressionMecanismeTxtCibleGenerationImage"));
        const int32_t nombre = NombrePages();
        InitialiserProgression(nombre);
        for (int32_t p = 1; p <= nombre; ++p) {
            Progresser();
            // Both pointers start null for each page, so a stream given for one page is not reused
            // for the next. Without a first stream the page is skipped, even if a second one was
            // given.
            TStream* flux = nullptr;
            TStream* second = nullptr;
            rappel(*this, p, flux, second);
            if (flux == nullptr)
                continue;
            const TMetafichierImp& page = *Page(p);
            const std::optional<QSize> imposee = TailleImagePages();
            const int32_t largeur =
                imposee ? imposee->width() : ConvertisseurImp().MillimetresEnPixelsEcranX(page.LargeurMillimetres());
            const int32_t hauteur =
                imposee ? imposee->height() : ConvertisseurImp().MillimetresEnPixelsEcranY(page.HauteurMillimetres());
            // The picture is encoded once and the same bytes go to both streams.
            const std::vector<uint8_t> gif = ImageEnGif(page.Image(largeur, hauteur));
            flux->WriteBuffer(gif.data(), static_cast<int32_t>(gif.size()));
            if (second != nullptr)
                second->WriteBuffer(gif.data(), static_cast<int32_t>(gif.size()));
        }
    } catch (...) {
        finir();
        throw;
    }
    finir();
}

// ---- composition ----

void TRapport::MesurerPage(QSize& physique)
{
    // Pages of an imposed size are all printable: body and physical page coincide and the
    // printer's margins are zero.
    if (const std::optional<QSize> imposee = TailleImagePages()) {
        physique = QSize(ConvertisseurImp().PixelsEcranEnPixelsImprimanteX(imposee->width()),
                         ConvertisseurImp().PixelsEcranEnPixelsImprimanteY(imposee->height()));
        FCorpsLargeur = physique.width();
        FCorpsHauteur = physique.height();
        FMargeImpGauche = FMargeImpHaut = FMargeImpDroite = FMargeImpBas = 0;
        return;
    }
    TVokPrinter& imprimante = Imprimante();
    const TMetriquesImprimante& m = imprimante.Metriques();
    FCorpsLargeur = m.LargeurPage;
    FCorpsHauteur = m.HauteurPage;
    physique = QSize(m.LargeurPhysique, m.HauteurPhysique);
    FMargeImpGauche = m.DecalageX;
    FMargeImpHaut = m.DecalageY;
    // The far margins are what remains of the sheet. With a physical width of 4960, a printable
    // width of 4720 and an offset of 120, the right margin is 4960 - 4720 - 120 = 120.
    FMargeImpDroite = m.LargeurPhysique - m.LargeurPage - m.DecalageX;
    FMargeImpBas = m.HauteurPhysique - m.HauteurPage - m.DecalageY;
}

// Picks the first grid with room for n parts, so the grid may have more cells than asked: n = 5
// takes the entry for 6, 2 columns by 3 rows, and landscape turns it into 3 by 2. Below 2 or above
// 64 the sheet stays whole. The table must stay sorted by Jusqua for the first match to be the
// smallest.
void TRapport::Disposition(int32_t n, int32_t orientation, int32_t& colonnes, int32_t& lignes) const
{
    struct TCas {
        int32_t Jusqua, Colonnes, Lignes;
    };
    static constexpr TCas table[] = {{1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 2, 2},   {6, 2, 3},   {8, 2, 4},
                                     {9, 3, 3},   {10, 2, 5},  {12, 3, 4},  {15, 3, 5},  {16, 4, 4},  {18, 3, 6},
                                     {20, 4, 5},  {25, 5, 5},  {36, 6, 6},  {49, 7, 7},  {64, 8, 8}};
    colonnes = lignes = 1;
    if (n >= 2 && n <= 64)
        for (const TCas& cas : table)
            if (n <= cas.Jusqua) {
                colonnes = cas.Colonnes;
                lignes = cas.Lignes;
                break;
            }
    if (orientation == poLandscape)
        std::swap(colonnes, lignes);
}

std::string TRapport::TexteMarque()
{
    return TraduireCle("ImpressionMecanismeMarque");
}

void TRapport::Composer()
{
    TOptionsRapport& o = *FOptions;
    // If either height is zero, both are taken again from the fonts. The unit must be set to
    // pixels with them, or the new values would be read in the former unit.
    if (o.TaillesEnteteEtPied.Haut() == 0 || o.TaillesEnteteEtPied.Bas() == 0) {
        o.TaillesEnteteEtPied.Haut() = o.PoliceEntete.TailleEnPixels(0);
        o.TaillesEnteteEtPied.Bas() = o.PolicePied.TailleEnPixels(0);
        o.TaillesEnteteEtPied.Unite = impPixel;
    }
    QSize physique;
    MesurerPage(physique);
    FLargeurPhysique = ConvertisseurImp().PixelsEnDixiemesMmX(physique.width());
    FHauteurPhysique = ConvertisseurImp().PixelsEnDixiemesMmY(physique.height());
    int32_t colonnes = 1, lignes = 1;
    Disposition(o.NbRepetitionsPourMassicotage, o.Orientation, colonnes, lignes);
    // With several cells on a sheet, the body is computed for one cell and the margins shrink by
    // the same divisor as the cell.
    const int32_t largeurCellule = physique.width() / colonnes;
    const int32_t hauteurCellule = physique.height() / lignes;
    const int32_t margeGauche = o.MargesPage.EnPixels(0) / colonnes;
    const int32_t margeDroite = o.MargesPage.EnPixels(2) / colonnes;
    const int32_t margeHaut = o.MargesPage.EnPixels(1) / lignes;
    const int32_t margeBas = o.MargesPage.EnPixels(3) / lignes;
    // On each side the larger of the wanted margin and the unprintable margin counts. With a cell
    // of 4960, wanted margins of 200 and unprintable ones of 120: 4960 - 200 = 4760, FCorpsGauche
    // = 200 - 120 = 80, and the width left is 4760 - 120 - 80 = 4560.
    int32_t largeurUtile = largeurCellule - std::max(margeDroite, FMargeImpDroite);
    int32_t hauteurUtile = hauteurCellule - std::max(margeBas, FMargeImpBas);
    // Coordinates start at the corner of the printable area.
    FCorpsGauche = std::max(margeGauche - FMargeImpGauche, 0);
    FCorpsHaut = std::max(margeHaut - FMargeImpHaut, 0);
    largeurUtile -= FMargeImpGauche + FCorpsGauche;
    hauteurUtile -= FMargeImpHaut + FCorpsHaut;
    FCorpsLargeur = std::min(FCorpsLargeur, largeurUtile);
    FCorpsHauteur = std::min(FCorpsHauteur, hauteurUtile);

    // The painter goes before the metafile it draws on; this order is kept wherever the cell is
    // freed.
    FCanevasCellule.reset();
    FCellule.reset();
    const std::string marque = TexteMarque();
    int32_t hauteurMarque = 0;
    if (QPainter* canevas = CanevasCourant()) {
        FixerPoliceRapport(*canevas, o.PolicePied.Nom, TailleMinAuMoinsUnPoint(o.PolicePied));
        hauteurMarque = canevas->fontMetrics().height();
    }
    // The footer takes the height of its lines, the mark and the margin above them, or the
    // configured height if that is larger. The same hauteurMarque is measured again in
    // TerminerPage with the same font.
    FHauteurPied = std::max(o.PolicePied.TailleEnPixels(0) * static_cast<int32_t>(o.Pied.size()) + hauteurMarque +
                                o.MargePiedPage.EnPixels(1),
                            o.TaillesEnteteEtPied.EnPixels(3));
    FCorpsHaut += o.TaillesEnteteEtPied.EnPixels(1);
    FCorpsHauteur -= o.TaillesEnteteEtPied.EnPixels(1) + FHauteurPied;
    // These saved values are the full body of a page. DessinerEntete and TerminerPage start from
    // them, because page headers of printables and the copying of cells change the current body.
    FCorpsSauveGauche = FCorpsGauche;
    FCorpsSauveHaut = FCorpsHaut;
    FCorpsSauveLargeur = FCorpsLargeur;
    FCorpsSauveHauteur = FCorpsHauteur;
    InitialiserCurseur();

    bool imprime = false;
    // The loop runs on a copy, so a change to the list during printing does not disturb the
    // iteration.
    const std::vector<TImprimable*> imprimables = FImprimables;
    for (size_t i = 0; i < imprimables.size(); ++i) {
        FImprimableCourant = imprimables[i];
        // The first header waits until a printable is current, as that printable may draw its own
        // page header. From then on NouvellePage draws the headers.
        if (i == 0) {
            DessinerEntete();
            FEnComposition = true;
        }
        if (imprimables[i]->Imprimer())
            imprime = true;
    }
    // A run in which no printable reports output is given up with a message; the callers' catch
    // blocks free the blank page.
    if (!imprime)
        throw EExceptionImpressionAnnoncee(TraduireCle("ImpressionMecanismeAucuneDonneeAImprimer"));
    TerminerPage();
}

void TRapport::DessinerEntete()
{
    const TOptionsRapport& o = *FOptions;
    // When the page is repeated on the sheet, everything from here on is drawn into a fresh cell,
    // which CanevasCourant prefers to the page until DupliquerCellule copies it.
    if (o.NbRepetitionsPourMassicotage >= 2) {
        TVokPrinter& imprimante = Imprimante();
        int32_t colonnes = 1, lignes = 1;
        Disposition(o.NbRepetitionsPourMassicotage, o.Orientation, colonnes, lignes);
        const TMetriquesImprimante& m = imprimante.Metriques();
        FCanevasCellule.reset();
        FCellule = std::make_unique<TMetafichierImp>(m.LargeurPage / colonnes, m.HauteurPage / lignes,
                                                     m.ResolutionX, m.ResolutionY);
        FCanevasCellule = std::make_unique<QPainter>(FCellule.get());
    }
    FCorpsGauche = FCorpsSauveGauche;
    FCorpsHaut = FCorpsSauveHaut;
    FCorpsLargeur = FCorpsSauveLargeur;
    FCorpsHauteur = FCorpsSauveHauteur;
    QPainter* canevas = CanevasCourant();
    if (canevas == nullptr)
        return;
    FixerPoliceRapport(*canevas, o.PoliceEntete.Nom, o.PoliceEntete.TailleEnPixels(0));

    std::vector<std::string> parties;
    if (o.AvecDate)
        parties.push_back(FormatDateTime("dd/mm/yyyy hh:mm", Horloge ? Horloge() : Now()));
    if (o.AvecPage)
        parties.push_back(Format(TraduireCle("ImpressionMecanismePage") + " %d", {NombrePages()}));
    if (o.AvecBase && !o.NomBase.empty())
        parties.push_back(o.NomBase);
    std::string droite;
    for (const std::string& partie : parties)
        droite += (droite.empty() ? "" : " - ") + partie;
    const std::string gauche = o.AvecEtab ? o.EnteteGauche : std::string();
    const int32_t hauteurEntete = o.TaillesEnteteEtPied.EnPixels(1);
    // Composer moved the body down by the header height, so the header fills the strip just above
    // the body.
    const QRect zone(FCorpsGauche, FCorpsHaut - hauteurEntete, FCorpsLargeur, hauteurEntete);
    TDessinImp::EcrireDeuxTextes(*canevas, zone, TDessinImp::avHaut, o.PoliceEntete.TailleMinEnPixels(),
                                 QString::fromStdString(gauche), QString::fromStdString(droite));

    InitialiserCurseur();
    if (FImprimableCourant != nullptr) {
        // The printable receives the whole body as a block and may change origin and size; what it
        // leaves there becomes the body for the rest of this page. The block is released even on
        // an exception, or the next reservation would be refused.
        if (TBlocImpression* bloc = ReserverBloc(nullptr, QSize(FCorpsLargeur, FCorpsHauteur), false)) {
            QPoint origine(FCorpsGauche, FCorpsHaut);
            QSize taille(FCorpsLargeur, FCorpsHauteur);
            try {
                FImprimableCourant->ImprimerEntetePage(*bloc, origine, taille);
            } catch (...) {
                LibererBloc(bloc, false);
                throw;
            }
            FCorpsGauche = origine.x();
            FCorpsHaut = origine.y();
            FCorpsLargeur = taille.width();
            FCorpsHauteur = taille.height();
            // The cursor restarts in the reduced body. The release below must not restore, or it
            // would bring back the position from before the reservation.
            InitialiserCurseur();
            LibererBloc(bloc, false);
        }
    }
}

// Draws the footer and, for a repeated page, fills the sheet. It may be called again on the same
// page: FPageTerminee makes later calls return at once. With cells in use no block may be held
// here, since DupliquerCellule reserves its own.
void TRapport::TerminerPage()
{
    QPainter* canevas = CanevasCourant();
    if (FPageTerminee || canevas == nullptr)
        return;
    FPageTerminee = true;
    const TOptionsRapport& o = *FOptions;
    const QFont ancienne = canevas->font();
    const QPen ancienStylo = canevas->pen();
    FCorpsGauche = FCorpsSauveGauche;
    FCorpsHaut = FCorpsSauveHaut;
    FCorpsLargeur = FCorpsSauveLargeur;
    FCorpsHauteur = FCorpsSauveHauteur;
    const int32_t basPied = FCorpsSauveHaut + FCorpsSauveHauteur + FHauteurPied;

    FixerPoliceRapport(*canevas, o.PolicePied.Nom, TailleMinAuMoinsUnPoint(o.PolicePied));
    canevas->setPen(Qt::black);
    const int32_t hauteurMarque = canevas->fontMetrics().height();
    TDessinImp::EcrireTexte(*canevas, QRect(FCorpsGauche, basPied - hauteurMarque, FCorpsLargeur, hauteurMarque),
                            QString(), false, TDessinImp::avBas, TDessinImp::ahDroite,
                            QString::fromStdString(TexteMarque()));
    const auto n = static_cast<int32_t>(o.Pied.size());
    if (n > 0) {
        const int32_t m = o.PolicePied.TailleEnPixels(0);
        FixerPoliceRapport(*canevas, std::string(), m);
        for (int32_t i = 0; i < n; ++i) {
            // The lines are stacked upwards from the mark. With basPied = 6800, a mark of 40 and
            // two lines of 60, they start at 6640 and 6700, and the mark at 6760.
            const int32_t haut = basPied - hauteurMarque - m * (n - i);
            TDessinImp::EcrireTexte(*canevas, QRect(FCorpsGauche, haut, FCorpsLargeur, m), QStringLiteral("."), true,
                                    TDessinImp::avCentre, TDessinImp::ahGauche,
                                    QString::fromStdString(o.Pied[static_cast<size_t>(i)]));
        }
    }
    canevas->setFont(ancienne);
    canevas->setPen(ancienStylo);
    DupliquerCellule();
}

void TRapport::DupliquerCellule()
{
    if (!FCanevasCellule)
        return;
    TVokPrinter& imprimante = Imprimante();
    // The body becomes the whole printable page, so that the usual block placement lays out the
    // cells. DessinerEntete sets the normal body again on the next page.
    FCorpsLargeur = imprimante.PageWidth();
    FCorpsHauteur = imprimante.PageHeight();
    int32_t colonnes = 1, lignes = 1;
    Disposition(FOptions->NbRepetitionsPourMassicotage, FOptions->Orientation, colonnes, lignes);
    const QSize cellule(FCorpsLargeur / colonnes, FCorpsHauteur / lignes);
    FCorpsGauche = FCorpsHaut = 0;
    InitialiserCurseur();
    // The recording must be ended before it is replayed. Dropping the cell's painter also makes
    // CanevasCourant return the page's painter, which the blocks below then draw on.
    FCanevasCellule->end();
    FCanevasCellule.reset();
    const std::unique_ptr<TMetafichierImp> contenu = std::move(FCellule);
    // Every cell of the sheet is filled, so a sheet may carry more copies than asked.
    while (TBlocImpression* bloc = ReserverBloc(nullptr, cellule, false)) {
        if (bloc->Canevas != nullptr)
            contenu->Rejouer(*bloc->Canevas, QPointF(bloc->Rect.Gauche, bloc->Rect.Haut));
        LibererBloc(bloc, false);
    }
}

// ---- pages ----

void TRapport::AjouterPage()
{
    TVokPrinter& imprimante = Imprimante();
    const TMetriquesImprimante& m = imprimante.Metriques();
    const std::optional<QSize> imposee = TailleImagePages();
    auto page = imposee ? std::make_unique<TMetafichierImp>(ConvertisseurImp().PixelsEcranEnPixelsImprimanteX(imposee->width()),
                                                            ConvertisseurImp().PixelsEcranEnPixelsImprimanteY(imposee->height()),
                                                            m.ResolutionX, m.ResolutionY)
                        : std::make_unique<TMetafichierImp>(m.LargeurPage, m.HauteurPage, m.ResolutionX, m.ResolutionY);
    // The hook runs before the painter opens on the page.
    PreparerPage(*page);
    auto canevas = std::make_unique<QPainter>(page.get());
    // Page and painter are pushed together. The painter keeps a pointer to the page, which stays
    // valid when the vector grows because the page itself is on the heap.
    FPages.push_back(std::move(page));
    FCanevasPages.push_back(std::move(canevas));
    FPageTerminee = false;
}

// Finishes the page in memory and replays it on the printer; outside a print run, or without a
// page, it does nothing.
void TRapport::EnvoyerPage()
{
    if (FMode != 1 || FPages.empty())
        return;
    TerminerPage();
    if (!FCanevasPages.empty()) {
        FCanevasPages.back()->end();
        FCanevasPages.pop_back();
    }
    TVokPrinter& imprimante = Imprimante();
    // A sheet is started just before a page is replayed, not after it, so the document does not
    // end with an empty sheet.
    if (FPremierePageImprimee)
        FPremierePageImprimee = false;
    else
        imprimante.NewPage();
    // After an abort nothing more is drawn, yet the page is still dropped so that composing can go
    // on without piling up pages.
    if (QPainter* peintre = imprimante.Aborted() ? nullptr : imprimante.PeintreDocument())
        FPages.back()->Rejouer(*peintre);
    FPages.pop_back();
}

void TRapport::NouvellePage()
{
    switch (FMode) {
    case 0:
        // The previous page gets its footer before the new one is added, since afterwards
        // CanevasCourant would point to the new page.
        if (!FPages.empty())
            TerminerPage();
        AjouterPage();
        if (FEnComposition)
            DessinerEntete();
        break;
    case 1:
        EnvoyerPage();
        AjouterPage();
        if (FEnComposition)
            DessinerEntete();
        break;
    default:
        break;
    }
}

void TRapport::SupprimerDernierePage()
{
    if (FPages.empty())
        return;
    FCanevasCellule.reset();
    FCellule.reset();
    // The counts differ once LibererPages(true) has dropped the painters while keeping the pages;
    // then there is no painter to end.
    if (FCanevasPages.size() == FPages.size()) {
        FCanevasPages.back()->end();
        FCanevasPages.pop_back();
    }
    FPages.pop_back();
    // The page before, if any, was finished when this one opened.
    FPageTerminee = true;
}

void TRapport::LibererPages(bool canevasSeuls)
{
    FCanevasCellule.reset();
    // A painter must be ended before its page is destroyed, so the painters are cleared first in
    // both cases.
    for (auto& canevas : FCanevasPages)
        canevas->end();
    FCanevasPages.clear();
    if (!canevasSeuls) {
        FCellule.reset();
        FPages.clear();
    }
}

// Gives the number shown in the header of the page being composed. In a preview that page is
// already in FPages. In a print run it has not been sent yet, hence the + 1: with PageNumber() at
// 1, the header shows 2.
int32_t TRapport::NombrePages()
{
    switch (FMode) {
    case 0:
        return static_cast<int32_t>(FPages.size());
    case 1:
        return FPremierePageImprimee ? 1 : Imprimante().PageNumber() + 1;
    default:
        return 0;
    }
}

TMetafichierImp* TRapport::Page(int32_t n) const
{
    return n >= 1 && n <= static_cast<int32_t>(FPages.size()) ? FPages[static_cast<size_t>(n - 1)].get() : nullptr;
}

QPainter* TRapport::CanevasCourant() const
{
    if (FCanevasCellule)
        return FCanevasCellule.get();
    if ((FMode == 0 || FMode == 1) && !FCanevasPages.empty())
        return FCanevasPages.back().get();
    return nullptr;
}

// ---- blocks ----

void TRapport::InitialiserCurseur()
{
    FX = FCorpsGauche;
    FHautLigne = FBasLigne = FCorpsHaut;
    FBasLigneSauve = -1;
}

// True while the cursor stands where InitialiserCurseur put it, so a page that carries just its
// header still counts as blank.
bool TRapport::PageVierge() const
{
    return FX == FCorpsGauche && FHautLigne == FCorpsHaut && FBasLigne == FCorpsHaut;
}

// Places a block to the right of the last one if it fits, otherwise at the start of a new line.
// Null means it does not fit on this page and the cursor has not moved; the caller can open a page
// and ask again.
TBlocImpression* TRapport::ReserverBloc(const TGouttieres* gouttieres, QSize taille, bool nouvelleLigne)
{
    if (FBlocPrete)
        throw EExceptionImpression("Bloc verrouillé demandé pour impression");
    // A page dropped for skipped elements leaves none to draw on: the next block opens one.
    if (CanevasCourant() == nullptr && (FMode == 0 || FMode == 1))
        NouvellePage();
    // Saved after a page may have been opened above, so that LibererBloc restores a position on
    // the page that holds the block.
    FXSauve = FX;
    FHautLigneSauve = FHautLigne;
    FBasLigneSauve = FBasLigne;
    const int32_t gh = gouttieres != nullptr ? gouttieres->EnPixels(0) : 0;
    const int32_t gv = gouttieres != nullptr ? gouttieres->EnPixels(1) : 0;
    const int32_t droiteCorps = FCorpsGauche + FCorpsLargeur, basCorps = FCorpsHaut + FCorpsHauteur;
    TRectImp r;
    // Gutters go between blocks, not at the edge. With a body from 100 to 1100, blocks of 300 and
    // a gutter of 10, blocks start at 100, 410 and 720; a fourth would end at 1330 and goes to the
    // next line.
    r.Gauche = FX + (FX > FCorpsGauche ? gh : 0);
    r.Haut = FHautLigne + (FHautLigne > FCorpsHaut ? gv : 0);
    r.Droite = r.Gauche + taille.width();
    r.Bas = r.Haut + taille.height();
    if (!nouvelleLigne && r.Droite <= droiteCorps && r.Bas <= basCorps) {
        FX = r.Droite;
        FBasLigne = std::max(FBasLigne, r.Bas);
    } else {
        r.Gauche = FCorpsGauche;
        r.Haut = FBasLigne + (FBasLigne > FCorpsHaut ? gv : 0);
        r.Droite = r.Gauche + taille.width();
        r.Bas = r.Haut + taille.height();
        if (r.Droite > droiteCorps || r.Bas > basCorps) {
            // The value -1 marks that there is no position to restore.
            FBasLigneSauve = -1;
            return nullptr;
        }
        FX = r.Droite;
        // FHautLigne holds the bottom of the line above, without the gutter; the gutter is added
        // again for each block of the line, so they all share the same top.
        FHautLigne = FBasLigne;
        FBasLigne = r.Bas;
    }
    QPainter* canevas = CanevasCourant();
    // Removes a clip left by the previous block, which would cut off this one.
    if (canevas != nullptr)
        canevas->setClipping(false);
    FBloc->Initialiser(canevas, r);
    FBlocPrete = true;
    return FBloc.get();
}

// Ends the hold on the shared block and clears the caller's pointer. With restaurer the cursor
// goes back to where it was before the reservation, so the place can be used again; without it the
// place is kept and can no longer be given back.
void TRapport::LibererBloc(TBlocImpression*& bloc, bool restaurer)
{
    FBlocPrete = false;
    if (restaurer && FBasLigneSauve != -1) {
        FX = FXSauve;
        FHautLigne = FHautLigneSauve;
        FBasLigne = FBasLigneSauve;
    } else if (!restaurer) {
        FBasLigneSauve = -1;
    }
    bloc = nullptr;
}

void TRapport::AjusterBasDeLigne(const TBlocImpression& bloc)
{
    // The next line starts below this value instead of the reserved height. A later release with
    // restaurer undoes it.
    FBasLigne = bloc.BasUtilise();
}

// Gives the size at which the grid fits the present body, gutters included. For a width of 1000, 3
// columns and a gutter of 10: (1000 - 20) / 3 = 326, and 3 × 326 + 20 = 998 fits. Counts below 1
// are taken as 1, which avoids a division by zero.
QSize TRapport::TailleBlocs(int32_t colonnes, int32_t lignes, const TGouttieres* gouttieres) const
{
    colonnes = std::max(colonnes, 1);
    lignes = std::max(lignes, 1);
    const int32_t gh = gouttieres != nullptr ? gouttieres->EnPixels(0) : 0;
    const int32_t gv = gouttieres != nullptr ? gouttieres->EnPixels(1) : 0;
    return QSize((FCorpsLargeur - gh * (colonnes - 1)) / colonnes, (FCorpsHauteur - gv * (lignes - 1)) / lignes);
}

// ---- progress ----

void TRapport::InitialiserProgression(int32_t n)
{
    // Makes the first Progresser of a run poll at once, whatever the time of the last poll.
    FSondageFait = false;
    if (Progression == nullptr)
        return;
    Progression->ValeurMin(0);
    Progression->Valeur(0);
    Progression->ValeurMax(n);
}

void TRapport::Progresser()
{
    if (Progression == nullptr)
        return;
    const int64_t maintenant = MillisecondesRapport();
    // Polling and event handling are limited to one per interval, so that many small steps do not
    // slow the run; the bar itself still advances on each call.
    const bool sonder = !FSondageFait || maintenant - FDernierSondage >= IntervalleSondageMs;
    if (sonder) {
        FSondageFait = true;
        FDernierSondage = maintenant;
        if (Progression->Interrompu())
            throw EExceptionImpressionInterruption(TexteInterruption);
    }
    Progression->Avancer(1);
    // Handling events lets the window repaint and take in a click, which a later poll then sees
    // through Interrompu.
    if (sonder)
        QCoreApplication::processEvents();
}

void TRapport::AfficherEtapeProgression(const std::string& texte)
{
    if (Progression != nullptr)
        Progression->TexteInfoProgression(texte);
}
