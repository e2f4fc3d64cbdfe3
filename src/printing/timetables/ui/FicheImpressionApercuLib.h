#pragma once

#include "printing/ui/ApercuRapport.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtWidgets/QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTableWidget;
class TMetafichierImp;
class TQxFlatBoutonImage;
class TRapport;

// The preview of a timetable report's pages as TRapport::Apercu kept them: one page at a time at a zoom from 20
// to 240 %, the thumbnails of every page beside it, and the print (or the publication of the web pages) of the
// kept pages from there, each page replayed once more at the printer's scale, never laid out again.
class TFicheApercuImpression : public QDialog {
    Q_OBJECT

public:
    static constexpr int32_t ZoomMin = 20, ZoomMax = 240;

    explicit TFicheApercuImpression(QWidget* parent = nullptr);
    ~TFicheApercuImpression() override;

    // Kept only when it has at least one page: the pages to print then run to its last.
    void FixerRapport(TRapport& rapport);

    TRapport* Rapport = nullptr;
    int32_t PageCourante = 1;
    int32_t Zoom = 100;
    int32_t PremierePageAImprimer = 1;
    int32_t DernierePageAImprimer = 1;
    // 1 printing, 2 web pages.
    int32_t ModeApercu = 1;
    bool Termine = false;

    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* PaletteOutil = nullptr;
    TQxFlatBoutonImage *BoutonZoomAjuste = nullptr, *BoutonZoom100 = nullptr, *BoutonZoomLargeur = nullptr,
                       *BoutonZoomMoins = nullptr, *BoutonZoomPlus = nullptr;
    TQxFlatBoutonImage *BoutonPremierePage = nullptr, *BoutonPagePrec = nullptr, *BoutonPageSuiv = nullptr,
                       *BoutonDernierePage = nullptr;
    QLineEdit *EditZoom = nullptr, *EditPage = nullptr;
    QWidget* PanelImagesMiniatures = nullptr;
    QTableWidget* ImagesMiniatures = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *PanneauZoom = nullptr, *PanneauPage = nullptr;
    QWidget* PaletteBouton = nullptr;
    // The captioned buttons are plain ones: a flat button shows a picture only.
    QPushButton* BoutonFermer = nullptr;
    QWidget *PanelImprimer = nullptr, *PanelPublier = nullptr;
    TQxFlatBoutonImage* BoutonOutilImpression = nullptr;
    QPushButton *BoutonImprimer = nullptr, *BoutonPublier = nullptr;

    int32_t NombrePages() const;
    int32_t ZoomPage() const;
    int32_t ZoomLargeur() const;
    void AfficherPage(bool miniatures);
    // Where the page lies on the picture drawn last, in screen pixels.
    QRect RectPage() const { return FRectPage; }
    // The thumbnails painted so far: the grid paints the rows it shows, when it shows them.
    int32_t MiniaturesDessinees() const { return FMiniaturesDessinees; }

    void BoutonZoomPlusClick();
    void BoutonZoomMoinsClick();
    void BoutonZoom100Click();
    void BoutonZoomAjusteClick();
    void BoutonZoomLargeurClick();
    void BoutonPremierePageClick();
    void BoutonPagePrecClick();
    void BoutonPageSuivClick();
    void BoutonDernierePageClick();
    void EditZoomExit();
    void EditPageExit();
    void BoutonOutilImpressionClick();
    void BoutonApercuOuImprimerClick();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int resultat) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    friend class TDelegueMiniatures;
    void Construire();
    void ZoomLibre(int32_t zoom);
    // The zoom at which the page fits the scroll box: its width, and its height when asked.
    int32_t ZoomAjuste(bool hauteurAussi) const;
    void AllerALaPage(int32_t page);
    void SelectionMiniature();
    void DessinerMiniature(QPainter& peintre, const QRect& cellule, int32_t ligne, bool courante);
    bool ToucheClavier(int touche);
    void ImprimerPages();
    // The printer's unprintable margins in screen pixels.
    QPoint Decalage() const;
    const TMetafichierImp* PageAffichee() const;
    QString PlacementSuffixe() const;

    TPagesApercu FPages;
    QRect FRectPage;
    bool FGlissement = false;
    QPoint FDernierPoint;
    int FLigneAppui = -1;
    bool FMiseAJour = false;
    bool FPremierAffichage = true;
    int32_t FMiniaturesDessinees = 0;
};
