#pragma once

#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"
#include "controls/skin/RegionSkinnee.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <optional>
#include <string>

class QLabel;
struct TElementSkin;

// The skinned scroll bar, gauge and list view: each finds its skin data on its parents when it is first drawn
// without any, and draws from the skin's element of its kind when the skin has one.

class TQxbsSkinScrollBar : public TRegionSkinnee<QScrollBar> {
    Q_OBJECT

public:
    explicit TQxbsSkinScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The skin element drawn ("hscrollbar" or "vscrollbar" from the orientation until set).
    const std::string& NomElement() const { return FNomElement; }
    void SetNomElement(const std::string& nom);
    const TElementSkin* Element() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void AppliquerRegion() override;

private:
    std::string FNomElement;
};

// Pictures of the element "gauge": "Fond" behind the bar, "Barre" the bar itself.
class TQxbsSkinGauge : public TRegionSkinnee<QWidget> {
    Q_OBJECT

public:
    explicit TQxbsSkinGauge(QWidget* parent = nullptr);

    int32_t MinValue() const { return FMinValue; }
    int32_t MaxValue() const { return FMaxValue; }
    int32_t Value() const { return FValue; }
    void SetMinValue(int32_t v);
    void SetMaxValue(int32_t v);
    void SetValue(int32_t v);
    const QString& ProgressText() const { return FProgressText; }
    void SetProgressText(const QString& texte);
    bool ShowProgressText() const { return FShowProgressText; }
    void SetShowProgressText(bool montrer);
    bool ShowPercent() const { return FShowPercent; }
    void SetShowPercent(bool montrer);
    // What the bar shows over itself: the progress text when shown, then the percentage when shown.
    QString TexteAffiche() const;

    // The bar's colour: set before any skin it is only kept, and the bar is recoloured to it when the skin
    // comes; under a skin the bar changes from the old colour to the new one.
    TColor QxCouleur() const { return FQxCouleur; }
    void SetQxCouleur(TColor couleur);
    // The most frequent colour of the skin's bar, once it is read.
    TColor CouleurReference() const { return FCouleurReference; }
    // The gauge's own copy of the skin's bar; none before the skin.
    const QImage* Barre() const { return FBarre ? &*FBarre : nullptr; }
    const TElementSkin* Element() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void AppliquerRegion() override;

private:
    void ChargerElement();

    int32_t FMinValue = 0;
    int32_t FMaxValue = 100;
    int32_t FValue = 0;
    QString FProgressText;
    bool FShowProgressText = false;
    bool FShowPercent = false;
    TColor FQxCouleur = CouleurHexa(0x33FF33);
    TColor FCouleurReference = 0;
    std::optional<QImage> FBarre;
    const TElementSkin* FElementCharge = nullptr;
};

// A gauge between its two bounds, each shown in a label.
class TQxbsSkinGaugeLabels : public QWidget, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    // One of the two labels.
    class TInfosLibelle {
    public:
        TInfosLibelle(TQxbsSkinGaugeLabels* proprietaire, QLabel* libelle) : FProprietaire(proprietaire), FLibelle(libelle) {}

        QString Caption() const;
        // With Autosize, the width becomes the text's + 10.
        void SetCaption(const QString& texte);
        int32_t Width() const;
        // Ignored with Autosize.
        void SetWidth(int32_t largeur);
        bool Visible() const;
        void SetVisible(bool visible);
        bool Autosize() const { return FAutosize; }
        // Turned on, the width becomes the text's.
        void SetAutosize(bool autosize);
        TAlignment Alignment() const;
        void SetAlignment(TAlignment alignement);
        QFont Font() const;
        void SetFont(const QFont& police);
        // The bound is written in the caption.
        bool Automatique = true;
        QLabel* Libelle() const { return FLibelle; }

    private:
        TQxbsSkinGaugeLabels* FProprietaire;
        QLabel* FLibelle;
        bool FAutosize = false;
    };

    explicit TQxbsSkinGaugeLabels(QWidget* parent = nullptr);
    ~TQxbsSkinGaugeLabels() override;

    TQxbsSkinGauge* Gauge() const { return FGauge; }
    TInfosLibelle& LibelleMin() { return FLibelleMin; }
    TInfosLibelle& LibelleMax() { return FLibelleMax; }
    bool ProgressTextAutomatique = true;

    // −1 without gauge.
    int32_t MinValue() const;
    int32_t MaxValue() const;
    int32_t Value() const;
    void SetMinValue(int32_t v);
    void SetMaxValue(int32_t v);
    void SetValue(int32_t v);

    TColor Color() const { return FColor; }
    void DisposerLibelles();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AppliquerSkinData(TQxbsSkinData* skin);

    QPointer<TQxbsSkinGauge> FGauge;
    TInfosLibelle FLibelleMin;
    TInfosLibelle FLibelleMax;
    TColor FColor = clBtnFace;
};

class TQxbsSkinListView : public QTreeWidget, public TSkinnableBSDelegue {
    Q_OBJECT

public:
    explicit TQxbsSkinListView(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
};
