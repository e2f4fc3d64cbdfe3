/*
 * Declares a window that owns the one merged document and borrows the recipients, so Initialiser
 * has to be called before the two buttons have anything to walk through.
 */
#pragma once

// The preview of the merged letters, one recipient at a time, with its zoom.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <memory>

class QLabel;
class QScrollArea;
class QScrollBar;
class TInfosPublipostage;
class TQxbsSkinButton;
class TWinCourrier;

class TFicheApercuCourrier : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheApercuCourrier(QWidget* owner = nullptr);
    ~TFicheApercuCourrier() override;

    // The first recipient's letter merged and shown.
    void Initialiser(TInfosPublipostage& source);
    void BtnPrecedentClick();
    void BtnSuivantClick();
    int32_t Courant() const { return FCourant; }
    int32_t Zoom() const;
    const TWinCourrier& Modele() const { return *FModele; }

    TQxbsSkinButton* BtnPrecedent = nullptr;
    TQxbsSkinButton* BtnSuivant = nullptr;
    QLabel* LabelCompteur = nullptr;
    QScrollBar* ScrollBarZoom = nullptr;
    QLabel* LabelZoom = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    QScrollArea* WPPreview1 = nullptr;

private:
    void Charger();
    void Rafraichir();

    std::unique_ptr<TWinCourrier> FModele;
    // Borrowed, never deleted here; null until Initialiser.
    TInfosPublipostage* FSource = nullptr;
    // Index from 0 of the recipient shown.
    int32_t FCourant = 0;
    // The page view inside WPPreview1, kept as a plain widget because its class is known only to
    // the implementation.
    QWidget* FPages = nullptr;
};
