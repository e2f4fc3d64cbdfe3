/*
 * Turns a number of table rows into printed pages: a trial drawing measures the room, one band is
 * created per page, then header, band and footer are recorded in a metafile at the printer's
 * resolution. Composer hands each metafile to its caller, which plays it on the printer, keeps it
 * for the preview or renders it as a picture. PreparerPages must succeed first, since Composer
 * throws when Pages is empty, and PreparerImprimante must run before Composer because the
 * millimetre to pixel factors come from it. The printer settings it changes are saved in
 * FReglagesSauves and are put back after a measure, a print or an export, but only by
 * LibererApercu for a preview.
 */
#include "printing/lists/VclQrReport.h"

#include "controls/gfx/Couleurs.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"
#include "printing/ImageGif.h"
#include "printing/ImpressionImprimable.h"
#include "printing/MetafichierImp.h"
#include "printing/VCLPrint.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace vcl_qr_report {

void RefuserImpression(const char* cle)
{
    AfficherMessage(true, TraduireCle(cle), TraduireCle("VclQrReportImpressionImpossible"), true, 0,
                    BoutonsMessage::OK, 0);
}

// The size of the date, establishment and base labels for the report size s.
int32_t TailleEntete(int32_t s)
{
    // Sizes 2 to 9 lose one (9 gives 8), while 10 and above stay at 8 and 1 or less gives 1, so
    // the result is never zero or negative.
    if (s <= 1)
        return 1;
    return s >= 10 ? 8 : s - 1;
}

int32_t TailleMarque(int32_t s)
{
    // The same scheme with three taken off: 4 gives 1, 9 gives 6, and everything from 10 up stays
    // at 6.
    if (s <= 3)
        return 1;
    return s >= 10 ? 6 : s - 3;
}

} // namespace vcl_qr_report

using namespace vcl_qr_report;

CrochetsRapportListe& CrochetsDuRapportListe()
{
    // Built at the first call, so a hook can be registered during static initialisation whatever
    // the order of the source files.
    static CrochetsRapportListe crochets;
    return crochets;
}

TQRVCLReport::TQRVCLReport() : Horloge(Now)
{
    LignesFixes = 1;
    CoeffHauteurLigne = 1.0;
}

TQRVCLReport::~TQRVCLReport()
{
    // LibererApercu also puts back printer settings that a preview still holds, and swallows
    // std::exception while doing so, which matters in a destructor.
    LibererPages();
    LibererApercu();
}

void TQRVCLReport::FixerPaysage(bool paysage)
{
    // Swapping only on a change makes repeated calls harmless: 210 x 297 set to landscape becomes
    // 297 x 210 and stays so at a second call. The margins do not turn with the page.
    if (paysage != Paysage())
        std::swap(PageLargeur, PageLongueur);
}

// ---- header and footer ----

std::string TQRVCLReport::TexteMarqueFabricant()
{
    return TraduireCle("ImpressionMecanismeMarque");
}

std::string TQRVCLReport::TexteDatePage(int32_t page) const
{
    // The clock is read again for each page, so a long run can show different times from one page
    // to the next. An empty Horloge falls back to Now.
    const double maintenant = Horloge ? Horloge() : Now();
    std::string texte;
    if (ImprimeDate)
        texte = DateToStr(maintenant) + " " + TimeToStr(maintenant);
    if (ImprimeNumeroPage)
        texte += "  Page : " + std::to_string(page);
    return texte;
}

// Builds the seven labels and the heights of the header and footer. It needs the factors set by
// PreparerImprimante, since fonts are measured in printer pixels and the results stored in
// millimetres.
void TQRVCLReport::PreparerEntetePied()
{
    const int32_t s = PoliceTaille + ProportionFontBande;
    const double largeurPage = PageLargeur - MargeGauche - MargeDroite;
    const auto police = [&](const TEtiquetteRapport& e) {
        // Points become pixels through the resolution, PixelsParUniteY * 25.4: 12 points at 600
        // dpi give 100 pixels. The floor of 1 is there because Qt refuses a pixel size of zero.
        QFont f(QString::fromStdString(PoliceNom));
        // In printer pixels, as the page draws it.
        f.setPixelSize(std::max(1, static_cast<int32_t>(std::lround(e.Taille * PixelsParUniteY * 25.4 / 72.0))));
        f.setBold(e.Gras);
        f.setItalic(e.Italique);
        return f;
    };
    // Stores the height in the label as well as returning it; the positions computed further down
    // use it even for labels that are not printed.
    const auto hauteur = [&](TEtiquetteRapport& e) {
        e.Hauteur = QFontMetricsF(police(e)).height() / PixelsParUniteY;
        return e.Hauteur;
    };
    const auto largeur = [&](const TEtiquetteRapport& e, const std::string& texte) {
        return QFontMetricsF(police(e)).horizontalAdvance(QString::fromStdString(texte)) / PixelsParUniteX;
    };

    // The running height of the header in millimetres, to which each printed line adds its share.
    double a = 0;
    Titre = {std::string(), s + 2, true, false, TEtiquetteRapport::Centre, 0, 0};
    hauteur(Titre);
    if (ImprimeEnteteDePage) {
        a = 1.5 * Titre.Hauteur;
        // A title wider than the page loses its end, shown by ".".
        QString reste = QString::fromStdString(TitrePage);
        std::string texte = TitrePage;
        // One character goes at each turn and the dot is added to what remains, so "Rapport"
        // becomes "Rappor." then "Rappo.". The test on reste ends the loop even when the dot alone
        // is too wide.
        while (largeur(Titre, texte) > largeurPage && !reste.isEmpty()) {
            reste.chop(1);
            texte = reste.toStdString() + ".";
        }
        Titre.Texte = texte;
    }

    // Date, establishment and base share one size and one line at the top of the header (Haut
    // stays 0), at the right, left and centre. Only the first of them that is printed adds its
    // height.
    const int32_t t = TailleEntete(s);
    DatePage = {std::string(), t, false, false, TEtiquetteRapport::Droite, 0, 0};
    hauteur(DatePage);
    ExpressionDatePage.clear();
    if (ImprimeDate && ImprimeNumeroPage)
        ExpressionDatePage = "DATE+' '+TIME+'  Page : '+PAGENUMBER";
    else if (ImprimeDate)
        ExpressionDatePage = "DATE+' '+TIME";
    else if (ImprimeNumeroPage)
        ExpressionDatePage = "'  Page : '+PAGENUMBER";
    const bool datePage = ImprimeDate || ImprimeNumeroPage;
    if (datePage)
        a += DatePage.Hauteur;

    Etablissement = {std::string(), t, false, false, TEtiquetteRapport::Gauche, 0, 0};
    hauteur(Etablissement);
    if (ImprimeEtablissement) {
        Etablissement.Texte = NomEtablissement;
        // The date line has already reserved this height when it is printed.
        if (!datePage)
            a += Etablissement.Hauteur;
    }

    Base = {std::string(), t, false, false, TEtiquetteRapport::Centre, 0, 0};
    hauteur(Base);
    if (ImprimeNomBaseEnTete) {
        Base.Texte = NomBase;
        if (!datePage && !ImprimeEtablissement)
            a += Base.Hauteur;
    }

    SousTitreEtiquette = {SousTitre, s + 1, true, true, TEtiquetteRapport::Gauche, 0, 0};
    hauteur(SousTitreEtiquette);
    if (ImprimeEnteteDePage)
        a += 1.5 * SousTitreEtiquette.Hauteur;
    else
        SousTitreEtiquette.Texte.clear();

    // The title is centred in the height a, the subtitle ends at its bottom, and half a subtitle
    // separates the header from the band. With heights of 8 (title), 4 (date) and 6 (subtitle), a
    // = 12 + 4 + 9 = 25, so the title starts at 8.5, the subtitle at 19, and HauteurEntete is 28.
    Titre.Haut = a / 2 - Titre.Hauteur / 2;
    SousTitreEtiquette.Haut = a - SousTitreEtiquette.Hauteur;
    HauteurEntete = a + SousTitreEtiquette.Hauteur / 2;

    double f = 0;
    Pied = {std::string(), s, true, false, TEtiquetteRapport::Gauche, 0, 0};
    hauteur(Pied);
    if (ImprimePiedDePage) {
        Pied.Texte = PiedPage;
        f = Pied.Hauteur;
    }
    Marque = {std::string(), TailleMarque(s), false, false, TEtiquetteRapport::Droite, 0, 0};
    hauteur(Marque);
    if (ImprimeCopyRight) {
        Marque.Texte = TexteMarqueFabricant() + " " + std::to_string(YearOf(Horloge ? Horloge() : Now()));
        // Footer text and maker's mark overlap in the reserved height: the mark counts only when
        // it stands alone.
        if (!ImprimePiedDePage)
            f = Marque.Hauteur;
    }
    HauteurPied = f;
    // These tops are counted from the start of the footer strip, so the text is drawn one line
    // below it, in the bottom margin. MargeBas must leave room for the text and for the mark,
    // which starts half a line lower when both are printed.
    Pied.Haut = Pied.Hauteur;
    Marque.Haut = ImprimePiedDePage ? 1.5 * Pied.Hauteur : Pied.Hauteur;
    // While this is set, Composer reuses the labels as they are; a changed title or option shows
    // only after LibererEtiquettes and a new build.
    FEntetePiedPrets = true;
}

void TQRVCLReport::LibererEtiquettes()
{
    for (TEtiquetteRapport* e : {&Titre, &DatePage, &Etablissement, &Base, &SousTitreEtiquette, &Pied, &Marque})
        *e = TEtiquetteRapport();
    ExpressionDatePage.clear();
    FEntetePiedPrets = false;
}

// ---- printer ----

void TQRVCLReport::PreparerImprimante()
{
    TVokPrinter& imprimante = Printer();
    imprimante.PrinterIndex();
    if (const TReglagesImprimante* actuels = imprimante.Reglages()) {
        // Only the first call saves. A second one before the restore would otherwise record the
        // report's own settings as the user's.
        if (!FReglagesSauves)
            FReglagesSauves = std::make_unique<TReglagesImprimante>(*actuels);
        TReglagesImprimante reglages = *actuels;
        reglages.Orientation = Paysage() ? 2 : 1;
        // A CodePapier of 0 leaves the printer's paper alone. When the code changes, the explicit
        // dimensions are cleared so that those of the former paper do not accompany the new code.
        if (CodePapier != 0 && CodePapier != reglages.CodePapier) {
            reglages.CodePapier = CodePapier;
            reglages.LargeurPapier = reglages.LongueurPapier = 0;
        }
        // The setting is a 16-bit number of at least 1: 0 copies becomes 1, and 40000 becomes
        // 32767.
        reglages.Copies = static_cast<int16_t>(std::clamp<int32_t>(NombreCopies, 1, INT16_MAX));
        if (!(reglages == *actuels))
            imprimante.FixerReglages(reglages);
    }
    // Read after the settings are applied, because orientation and paper size change the page's
    // dimensions.
    const TMetriquesImprimante& m = imprimante.Metriques();
    // The factors below are divisors for the offsets, so a zero resolution must stop here.
    if (m.ResolutionX <= 0 || m.ResolutionY <= 0)
        throw EExceptionImpressionAnnoncee(TraduireCle("VclQrReportEspaceImpressionInsuffisant"));
    // At 600 dpi a millimetre is about 23.6 pixels.
    PixelsParUniteX = m.ResolutionX / 25.4;
    PixelsParUniteY = m.ResolutionY / 25.4;
    DecalageX = m.DecalageX / PixelsParUniteX;
    DecalageY = m.DecalageY / PixelsParUniteY;
    FLargeurPixels = std::max(1, m.LargeurPage);
    FHauteurPixels = std::max(1, m.HauteurPage);
    ResolutionX = m.ResolutionX;
    FResolutionY = m.ResolutionY;
}

void TQRVCLReport::RestaurerImprimante()
{
    if (!FReglagesSauves)
        return;
    TVokPrinter& imprimante = Printer();
    const TReglagesImprimante* actuels = imprimante.Reglages();
    // Another printer chosen in between keeps its own settings.
    if (actuels != nullptr && actuels->Peripherique == FReglagesSauves->Peripherique && !imprimante.Printing() &&
        !(*actuels == *FReglagesSauves))
        imprimante.FixerReglages(*FReglagesSauves);
    // The copy is dropped even when it was not put back, so the next PreparerImprimante saves the
    // settings of the printer then in use.
    FReglagesSauves.reset();
}

std::unique_ptr<TMetafichierImp> TQRVCLReport::NouvellePage() const
{
    // Takes the size and resolution read by PreparerImprimante; they are zero until it has run.
    return std::make_unique<TMetafichierImp>(FLargeurPixels, FHauteurPixels, ResolutionX, FResolutionY);
}

// ---- pages ----

int32_t TQRVCLReport::NombrePagesPour(uint32_t n) const
{
    if (n == 0 || LignesParPage == 0)
        return 0;
    // Rounds up without a sum that could overflow: 45 rows at 20 a page give 3 pages, 40 rows give
    // 2.
    return static_cast<int32_t>(n / LignesParPage + (n % LignesParPage != 0 ? 1 : 0));
}

void TQRVCLReport::AjouterPage(int32_t index)
{
    (void)index;
    auto page = std::make_unique<TPageEtat>();
    page->Bande = std::make_unique<TQRVCLBande>(*this);
    page->Bande->Hauteur = HauteurImprimable;
    TQRVCLBande& bande = *page->Bande;
    // The page joins Pages before the event, so the handler finds it there. The reference to the
    // band stays valid because the band lives on the heap and only its owner moves.
    Pages.push_back(std::move(page));
    if (OnDefinirColonne)
        OnDefinirColonne(*this, bande);
}

void TQRVCLReport::LibererPages()
{
    LibererEtiquettes();
    while (!Pages.empty())
        Pages.pop_back();
}

bool TQRVCLReport::PreparerPages(uint32_t nombreLignes, bool mesurer)
{
    NombrePages = 0;
    if (nombreLignes == 0) {
        RefuserImpression("VclQrReportAucuneDonneeAImprimer");
        return false;
    }
    if (mesurer) {
        // Tells Mesurer to keep the labels it built, which the coming print reuses. Both ways out
        // set it back to true, the value under which a lone measure frees them.
        NettoyerApresMesure = false;
        try {
            CalculerCapacitePage();
        } catch (...) {
            NettoyerApresMesure = true;
            LibererPages();
            throw;
        }
        NettoyerApresMesure = true;
    }
    // Without mesurer, these values must come from an earlier measure.
    if (LignesParPage == 0 || HauteurImprimable <= 0) {
        RefuserImpression("VclQrReportEspaceImpressionInsuffisant");
        LibererPages();
        return false;
    }
    Pages.clear();
    NombrePages = NombrePagesPour(nombreLignes);
    Pages.reserve(static_cast<size_t>(NombrePages));
    for (int32_t i = 0; i < NombrePages; ++i) {
        // Lets the OnDefinirColonne handler know which page it is defining, counted from 1; it
        // returns to 0 once every page is defined.
        PageEnDefinition = i + 1;
        AjouterPage(i);
    }
    PageEnDefinition = 0;
    LigneCourante = 0;
    NombreLignes = nombreLignes;
    // A static count, tested only after the handlers have run for every page.
    if (TQRVCLBande::NombreColonnesDefinies == 0) {
        RefuserImpression("VclQrReportAucuneColonnesSelectionnee");
        LibererPages();
        NombrePages = 0;
        return false;
    }
    return true;
}

void TQRVCLReport::CalculerCapacitePage()
{
    Mesurer(true);
}

void TQRVCLReport::CalculerCapacitePageSansControle()
{
    Mesurer(false);
}

void TQRVCLReport::Mesurer(bool controler)
{
    // The flag is up for the trial drawing only. The guard lowers it and restores the printer on
    // every way out, an exception included.
    Mesure = true;
    struct TFin {
        TQRVCLReport& r;
        ~TFin()
        {
            r.Mesure = false;
            // An exception leaving a destructor would end the program, hence the catch here.
            try {
                r.RestaurerImprimante();
            } catch (const std::exception&) {
                // The printer keeps the page of the measure; the next run sets it again.
            }
        }
    } fin{*this};
    PreparerImprimante();
    PreparerEntetePied();
    // What is left for the band: 297 - 10 - 28 - 20 - 5 = 234 mm with a header of 28 and a footer
    // of 5.
    HauteurImprimable = PageLongueur - MargeHaut - HauteurEntete - MargeBas - HauteurPied;
    LargeurImprimable = PageLargeur - MargeGauche - MargeDroite;
    // Draws one band on a throwaway page so that it runs in measuring mode. With the check on, a
    // page without printable room is not drawn, and PreparerPages refuses a height of zero or less
    // afterwards.
    if (!controler || (HauteurImprimable > 0 && LargeurImprimable > 0)) {
        Pages.clear();
        AjouterPage(0);
        const std::unique_ptr<TMetafichierImp> page = NouvellePage();
        {
            QPainter canevas(page.get());
            Pages.front()->Bande->ImprimerLignes(canevas, MargeGauche, MargeHaut + HauteurEntete);
        }
        Pages.clear();
    }
    if (NettoyerApresMesure)
        LibererEtiquettes();
}

// ---- drawing ----

void TQRVCLReport::DebutPage(QPainter& canevas) const
{
    const int32_t gauche = PixelX(MargeGauche), haut = PixelY(MargeHaut);
    canevas.fillRect(QRect(gauche, haut, PixelX(PageLargeur) - PixelX(MargeDroite),
                           PixelY(PageLongueur) - PixelY(MargeBas)),
                     Qt::white);
}

void TQRVCLReport::DessinerEtiquette(QPainter& canevas, const TEtiquetteRapport& etiquette, const std::string& texte,
                                     double haut) const
{
    // This is how parts that are switched off disappear: PreparerEntetePied leaves their text
    // empty.
    if (texte.empty())
        return;
    QFont police(QString::fromStdString(PoliceNom));
    // A size in points, which Qt converts with the resolution of the canvas, whereas
    // PreparerEntetePied does that conversion itself.
    police.setPointSize(std::max(1, etiquette.Taille));
    police.setBold(etiquette.Gras);
    police.setItalic(etiquette.Italique);
    canevas.setFont(police);
    canevas.setPen(Qt::black);
    const int32_t gauche = PixelX(MargeGauche), droite = PixelX(PageLargeur - MargeDroite);
    const int32_t y = PixelY(haut + etiquette.Haut);
    // The difference of two rounded positions rather than a rounded height, with at least one
    // pixel.
    const int32_t h = std::max(1, PixelY(haut + etiquette.Haut + etiquette.Hauteur) - y);
    int drapeaux = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    switch (etiquette.Alignement) {
    case TEtiquetteRapport::Gauche:
        drapeaux |= Qt::AlignLeft;
        break;
    case TEtiquetteRapport::Droite:
        drapeaux |= Qt::AlignRight;
        break;
    case TEtiquetteRapport::Centre:
        drapeaux |= Qt::AlignHCenter;
        break;
    }
    canevas.drawText(QRect(gauche, y, droite - gauche, h), drapeaux, QString::fromStdString(texte));
}

void TQRVCLReport::DessinerPage(QPainter& canevas, int32_t numero)
{
    DebutPage(canevas);
    DessinerEtiquette(canevas, Titre, Titre.Texte, MargeHaut);
    DessinerEtiquette(canevas, DatePage, TexteDatePage(numero), MargeHaut);
    DessinerEtiquette(canevas, Etablissement, Etablissement.Texte, MargeHaut);
    DessinerEtiquette(canevas, Base, Base.Texte, MargeHaut);
    DessinerEtiquette(canevas, SousTitreEtiquette, SousTitreEtiquette.Texte, MargeHaut);
    // Pages are numbered from 1 and the vector from 0. A number outside the range gets header and
    // footer without a band.
    if (numero >= 1 && numero <= static_cast<int32_t>(Pages.size())) {
        // Keeps the font, pen or transformation set by the band from reaching the footer.
        canevas.save();
        Pages[static_cast<size_t>(numero - 1)]->Bande->ImprimerLignes(canevas, MargeGauche,
                                                                       MargeHaut + HauteurEntete);
        canevas.restore();
    }
    const double pied = PageLongueur - MargeBas - HauteurPied;
    DessinerEtiquette(canevas, Pied, Pied.Texte, pied);
    DessinerEtiquette(canevas, Marque, Marque.Texte, pied);
}

void TQRVCLReport::Composer(const std::function<void(std::unique_ptr<TMetafichierImp>, int32_t)>& rendu)
{
    if (Pages.empty())
        throw EExceptionImpressionAnnoncee(TraduireCle("VclQrReportAucuneDonneeAImprimer"));
    // The labels are missing when a measure run on its own or LibererPages has freed them.
    if (!FEntetePiedPrets)
        PreparerEntetePied();
    // Before the print: the rows are read again from the first.
    LigneCourante = 0;
    for (int32_t n = 1; n <= static_cast<int32_t>(Pages.size()); ++n) {
        std::unique_ptr<TMetafichierImp> page = NouvellePage();
        {
            // The inner block ends the painter, and so the recording, before the page is handed
            // over to rendu, which becomes its owner.
            QPainter canevas(page.get());
            DessinerPage(canevas, n);
        }
        rendu(std::move(page), n);
    }
}

// ---- runs ----

void TQRVCLReport::Imprimer()
{
    TVokPrinter& imprimante = Printer();
    // A document the printer is printing is not given up behind the user's back.
    if (imprimante.Printing())
        throw EExceptionImpressionAnnoncee(TraduireCle("ImpressionMecanismeImprimanteOccupee"));
    try {
        PreparerImprimante();
        imprimante.Title = TitrePage;
        // The guard goes with the try block, before either call to RestaurerImprimante, which
        // writes no settings while the printer is printing.
        TGardeDocument document(imprimante);
        bool premiere = true;
        Composer([&](std::unique_ptr<TMetafichierImp> page, int32_t) {
            // Called between pages only: three pages make two calls, with no blank sheet at either
            // end.
            if (!premiere)
                imprimante.NewPage();
            premiere = false;
            // After an abort the remaining pages are still composed but no longer played.
            if (QPainter* peintre = imprimante.Aborted() ? nullptr : imprimante.PeintreDocument())
                page->Rejouer(*peintre);
        });
        document.Terminer();
    } catch (...) {
        RestaurerImprimante();
        throw;
    }
    RestaurerImprimante();
    FermerFiche = true;
}

void TQRVCLReport::ComposerApercu()
{
    // Drops the former preview and restores the printer first, so that PreparerImprimante saves
    // the user's settings. They then stay replaced until the next LibererApercu.
    LibererApercu();
    try {
        PreparerImprimante();
        Composer([this](std::unique_ptr<TMetafichierImp> page, int32_t) { FApercu.push_back(std::move(page)); });
    } catch (...) {
        LibererApercu();
        throw;
    }
}

const TMetafichierImp* TQRVCLReport::PageApercu(int32_t n) const
{
    // The report keeps ownership; the pointer is valid until LibererApercu or the next
    // ComposerApercu.
    return n >= 1 && n <= NombrePagesApercu() ? FApercu[static_cast<size_t>(n - 1)].get() : nullptr;
}

void TQRVCLReport::LibererApercu()
{
    FApercu.clear();
    try {
        RestaurerImprimante();
    } catch (const std::exception&) {
        // The printer's settings stay as the preview left them; nothing more can be told here.
    }
}

bool TQRVCLReport::Lancer(bool apercu)
{
    try {
        if (apercu) {
            ComposerApercu();
            if (CrochetsDuRapportListe().Apercu)
                CrochetsDuRapportListe().Apercu(*this);
            // The hook must have finished with the pages when it returns. If it already freed
            // them, this second call finds nothing to do.
            LibererApercu();
        } else {
            Imprimer();
        }
    } catch (const EExceptionImpressionInterruption&) {
        // An interruption ends the run without a message.
        LibererApercu();
    } catch (const Exception& e) {
        LibererApercu();
        AfficherMessage(true, e.Message, TraduireCle("WinImpressionImpressionImpossible"), true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
    }
    // Depends on the mode asked for, not on the outcome: a failed print also returns true, its
    // error having been shown.
    return !apercu;
}

void TQRVCLReport::ComposerImages(int32_t largeur, int32_t hauteur,
                                  const std::function<void(int32_t, QImage&)>& image)
{
    try {
        PreparerImprimante();
        Composer([&](std::unique_ptr<TMetafichierImp> page, int32_t n) {
            QImage dessin = page->Image(largeur, hauteur);
            image(n, dessin);
        });
    } catch (...) {
        RestaurerImprimante();
        throw;
    }
    RestaurerImprimante();
}

void TQRVCLReport::ExporterPagesImages(const std::function<void(int32_t, TMemoryStream&)>& quandPage)
{
    // 5 pixels a millimetre, each page drawn in memory: no file.
    const auto largeur = static_cast<int32_t>(std::nearbyint(PageLargeur * 5));
    // An A4 page of 210 x 297 mm gives 1050 x 1485 pixels.
    const auto hauteur = static_cast<int32_t>(std::nearbyint(PageLongueur * 5));
    ComposerImages(largeur, hauteur, [&](int32_t n, QImage& image) {
        const std::vector<uint8_t> gif = ImageEnGif(image);
        TMemoryStream flux(gif);
        quandPage(n, flux);
    });
}

// ---- pictures ----

void TQRVCLReport::CarreCentre(QRect& rect, double facteur)
{
    // Edges are rebuilt from width and height because QRect::right() and bottom() are one pixel
    // short of them. For 100 x 60 at (0, 0) and a factor of 0.8, v is 48 and the result is 48 x 48
    // at (26, 6).
    int32_t gauche = rect.left(), haut = rect.top();
    int32_t droite = rect.left() + rect.width(), bas = rect.top() + rect.height();
    const int32_t l = droite - gauche, h = bas - haut;
    const auto v = static_cast<int32_t>(std::min(std::nearbyint(facteur * h), std::nearbyint(facteur * l)));
    // A side is only ever reduced: with a factor of 1.5 on the same rectangle, v is 90, the width
    // becomes 90 and the height stays 60.
    if (v < l) {
        gauche += (l - v) / 2;
        droite = gauche + v;
    }
    if (v < h) {
        haut += (h - v) / 2;
        bas = haut + v;
    }
    rect = QRect(gauche, haut, droite - gauche, bas - haut);
}

uint8_t TQRVCLReport::Gris(uint8_t rouge, uint8_t vert, uint8_t bleu)
{
    // The weights add up to 1, so white stays 255; pure green gives 150.45, rounded to 150.
    return static_cast<uint8_t>(std::clamp(std::nearbyint(0.3 * rouge + 0.59 * vert + 0.11 * bleu), 0.0, 255.0));
}

void TQRVCLReport::DessinerImage(QPainter& canevas, const QRect& rect, const QImage& image, TColor fond) const
{
    if (image.isNull())
        return;
    const QColor couleurFond = fond == clNone ? canevas.brush().color() : QCouleur(fond);
    // The picture is first flattened on an opaque copy, which leaves no transparency for the
    // printer to handle and lets the background turn grey along with the rest.
    QImage dessin(image.size(), QImage::Format_RGB32);
    dessin.fill(couleurFond);
    {
        QPainter p(&dessin);
        p.drawImage(0, 0, image);
    }
    if (!Couleur)
        for (int32_t y = 0; y < dessin.height(); ++y) {
            // Valid because Format_RGB32 stores one 32-bit QRgb per pixel.
            auto* ligne = reinterpret_cast<QRgb*>(dessin.scanLine(y));
            for (int32_t x = 0; x < dessin.width(); ++x) {
                const uint8_t g = Gris(static_cast<uint8_t>(qRed(ligne[x])), static_cast<uint8_t>(qGreen(ligne[x])),
                                       static_cast<uint8_t>(qBlue(ligne[x])));
                ligne[x] = qRgb(g, g, g);
            }
        }
    canevas.drawImage(rect, dessin);
}
