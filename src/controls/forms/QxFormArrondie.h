#pragma once

#include "controls/base/QxArrondi.h"
#include "controls/base/QxSkinnable.h"
#include "controls/base/VclPanel.h"
#include "framework/base/Crochets.h"

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The rounded forms: top-level windows without a system frame, whose outline is a rounded rectangle framed
// by a coloured border, with a title banner along the top that acts as their caption bar.

enum class TBoutonTitre { btAide, btFermer, btConfiguration };

// What the form asks of its title banner. The banner is a child widget of the form.
class IBandeauTitre {
public:
    virtual ~IBandeauTitre() = default;
    virtual QWidget* Controle() = 0;
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& texte) = 0;
    // A null picture removes it.
    virtual void SetImage(const QImage& image) = 0;
    virtual bool BoutonVisible(TBoutonTitre bouton) const = 0;
    virtual void AfficherBouton(TBoutonTitre bouton, bool visible) = 0;
    virtual void SetClicBouton(TBoutonTitre bouton, std::function<void()> clic) = 0;
    // A named flat image button at `index` (appended when negative or beyond the count).
    virtual void AjouterBoutonNomme(int32_t index, const QString& nom) = 0;
    virtual void SupprimerBoutonNomme(const QString& nom) = 0;
    // The banner tells its height changes (old, new).
    virtual void SetSurHauteurChange(std::function<void(int32_t ancienne, int32_t nouvelle)> e) = 0;
    // The button of the banner under a point of the banner; null elsewhere (the banner then moves the form).
    virtual QWidget* ControleAuPoint(QPoint point) const = 0;
    // Paints the banner again (its buttons' hover and pressed states included).
    virtual void Peindre() = 0;
};

// How forms get their banner (the title banners install it); without it forms have none.
struct CrochetsFicheArrondie {
    // The banner of a form, parented to it; `skinne` for the skinned forms.
    std::function<IBandeauTitre*(QWidget* fiche, bool skinne)> CreerTitre;
    // Shows the help text stored under a key (the shell's help).
    std::function<int32_t(const std::string& cle)> EditerTraduction;
};
VOK_CROCHETS(CrochetsFicheArrondie, CreerTitre, EditerTraduction);
CrochetsFicheArrondie& CrochetsDeFicheArrondie();

// Where a point of a rounded form falls: in the client area, on a button of the banner, on the rest of the
// banner (which moves the window), or on an edge that resizes it.
enum class TZoneFiche { zfClient, zfBoutonTitre, zfTitre, zfGrip, zfBas, zfDroite, zfHaut, zfGauche };

struct TGeometrieFiche {
    int32_t Largeur = 0, Hauteur = 0;  // the window
    int32_t BorderWidth = 0;
    bool Titre = false;                // a banner is there and shown
    int32_t HauteurTitre = 0;
    QRect RectTitre;                   // client coordinates
    QRect Grip;                        // client coordinates
    bool Resizeable = false;
};
// `point` in client coordinates; `boutonSousPoint` when a visible button of the banner is under it.
TZoneFiche ZoneAuPoint(const TGeometrieFiche& g, QPoint point, bool boutonSousPoint);

// The area of the form below the banner and inside the border: the form's controls go in it, and those given
// an alignment are placed in it.
class TZoneClientFiche : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
};

class TQxCustomFormArrondie : public QDialog, public TArrondiDelegue {
    Q_OBJECT

public:
    explicit TQxCustomFormArrondie(QWidget* owner = nullptr);
    ~TQxCustomFormArrondie() override;

    TQxCustomArrondi& Arrondi() { return *FArrondi; }
    IBandeauTitre* Titre() const { return FTitre; }
    TZoneClientFiche* ZoneClient() const { return FZoneClient; }

    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    bool AvecTitre() const { return FAvecTitre; }
    void SetAvecTitre(bool avec);
    bool Resizeable() const { return FResizeable; }
    void SetResizeable(bool r) { FResizeable = r; }
    int32_t BorderWidth() const { return FBorderWidth; }
    // At least the outline's border width + 0.3 × the radius (rounded half to even).
    void SetBorderWidth(int32_t largeur);
    const std::string& IdentifiantAide() const { return FIdentifiantAide; }
    void SetIdentifiantAide(const std::string& id) { FIdentifiantAide = id.substr(0, 255); }
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;
    void SetClientHeight(int32_t h);
    void SetClientWidth(int32_t w);

    QString Caption() const;
    void SetCaption(const QString& texte);
    bool Aide() const { return FBoutons[0]; }
    void SetAide(bool v) { AfficherBoutonTitre(TBoutonTitre::btAide, v); }
    bool Fermer() const { return FBoutons[1]; }
    void SetFermer(bool v) { AfficherBoutonTitre(TBoutonTitre::btFermer, v); }
    bool Configuration() const { return FBoutons[2]; }
    void SetConfiguration(bool v) { AfficherBoutonTitre(TBoutonTitre::btConfiguration, v); }
    const QImage& Image() const { return FImage; }
    void SetImage(const QImage& image);

    TNotifyEventQt OnBoutonAideTitreClick;
    TNotifyEventQt OnBoutonFermerTitreClick;
    TNotifyEventQt OnBoutonConfigutationTitreClick;

    void AjouterBoutonTitre(int32_t index, const QString& nom);
    void SupprimerBoutonTitre(const QString& nom);
    // Asks for the banner to be painted again; requests made before it is done make one painting.
    void RedessinerTitre();
    int32_t AfficherModal() { return exec(); }

    // Where a point of the window (client coordinates) falls.
    TZoneFiche ZoneAuPointClient(QPoint point) const;

    void BoutonAideClick();
    void BoutonFermerClick();
    void BoutonConfigurationClick();

protected:
    // `skinne` chooses the banner the title banners give.
    TQxCustomFormArrondie(QWidget* owner, bool skinne);

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void InitialiserProprietes(bool skinne);
    void AfficherBoutonTitre(TBoutonTitre bouton, bool visible);
    void HauteurTitreChangee(int32_t ancienne, int32_t nouvelle);
    int32_t BandeTitre() const;
    void Disposer();

    std::unique_ptr<TQxCustomArrondi> FArrondi;
    IBandeauTitre* FTitre = nullptr;
    TZoneClientFiche* FZoneClient = nullptr;
    TColor FColor = 0;
    bool FAvecTitre = true;
    bool FResizeable = false;
    int32_t FBorderWidth = 4;
    std::string FIdentifiantAide;
    QString FCaption;
    QImage FImage;
    bool FBoutons[3] = {false, true, false};
    bool FRedessinEnAttente = false;
    bool FPositionnee = false;
    QRegion FRegion;
};

// The rounded form with the skin: colour 0 of the skin's set for the background, colour 5 for the border.
class TQxSkinFormArrondie : public TQxCustomFormArrondie, public TSkinnableDelegue<TQxCustomSkinnable> {
    Q_OBJECT

public:
    explicit TQxSkinFormArrondie(QWidget* owner = nullptr);
    // For forms built in code: the caption, then the picture and the skin when given.
    TQxSkinFormArrondie(QWidget* owner, const QImage* image, TQxbsSkinData* skin, const QString& caption);
    ~TQxSkinFormArrondie() override;

    // Receives the skin data once its colours were applied.
    TNotificationSkin OnPostInitSkinData;
    virtual void AppliquerSkinData(TQxbsSkinData* skin);

private:
};
