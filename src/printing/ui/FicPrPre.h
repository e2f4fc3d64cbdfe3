#pragma once

#include "printing/VclCanva.h"
#include "printing/plannings/ImpressionPlanning.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QScrollArea>

#include <cstdint>

class QComboBox;
class QPushButton;

// The scroll box of the planning preview: the room it gives the page's picture.
class TBoitePrevoir : public QScrollArea, public TBoiteDefilement {
public:
    explicit TBoitePrevoir(QWidget* parent);
    int32_t LargeurClient() const override;
    int32_t HauteurClient() const override;
};

// The picture of the page drawn so far, at its own size, centred in the box.
class TImagePrevoir : public QWidget {
public:
    TImagePrevoir(TImageApercu& image, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TImageApercu& FImage;
};

// The window that shows one page of a planning print on screen: the output layer draws into its picture, shows it
// modally and reads from the drawing state which button closed it (next page, another zoom, close, start printing).
class TFichePrevoir : public QDialog {
public:
    explicit TFichePrevoir(QWidget* parent = nullptr);
    ~TFichePrevoir() override;

    TImageApercu Image;
    QWidget* PanelPrevoir = nullptr;
    TBoitePrevoir* ScrollBox1 = nullptr;
    TImagePrevoir* ImagePrevoir = nullptr;
    QComboBox* BtnPercentage = nullptr;
    QPushButton* BtnDiminuer = nullptr;
    QPushButton* BtnGrandir = nullptr;
    QPushButton* BtnSuivant = nullptr;
    QPushButton* BtnLancerImpression = nullptr;
    QPushButton* BtnTerminer = nullptr;

    // Sized from the main window's screen, the buttons under the box.
    void FormResize();
    // The buttons arranged for a page (Next off on the last), then the modal run.
    void Montrer(bool derniere);

    void BtnSuivant1Click();
    void BtnLancerImpression1Click();
    void BtnFermerClick();
    void BtnGrandirClick();
    void BtnDiminuerClick();
    void BtnPercentageChange(int index);

    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void Disposer();
    void Conclure();
    void ChangerZoom(int32_t zoom, int32_t index);
    bool FDisposition = false;
};

// The zoom step chosen (index i is (i + 1) × 10 per cent), kept from one window to the next.
int32_t& IndexZoomApercu();
// The window of the print under way, or of the last page shown (none once freed).
TFichePrevoir*& FichePrevoir();

// Fills the planning output's preview hook; `drapeaux` reads the main menu's HTML flags.
void InscrireApercus(std::function<TDrapeauxHTML&()> drapeaux);
