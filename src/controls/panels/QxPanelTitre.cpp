/*
 * Draws a title strip and arranges its label, picture and 18 × 18 buttons, growing in height with
 * the wrapped title. Setters change or create the children, then call Disposer, the one place that
 * computes positions. Fixed buttons exist only while they are switched on, so a null pointer means
 * "absent", and their clicks are forwarded to the banner's own events. Mouse tracking works on the
 * same children through ControleA, and the last group of methods adapts all this to the interface
 * the form uses.
 */
#include "controls/panels/QxPanelTitre.h"
#include "framework/base/Crochets.h"

#include "controls/buttons/QxFlatBoutonImage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "framework/services/QxConstantes.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QBitmap>
#include <QtGui/QEnterEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <climits>

namespace {

// The banner's picture: its bitmap drawn with the transparent colour left out, from its top-left corner.
class TImageTitre : public QWidget {
public:
    explicit TImageTitre(QWidget* parent) : QWidget(parent) {}

    void Fixer(const QImage& bitmap, TColor transparente)
    {
        FPixmap = QPixmap::fromImage(bitmap);
        // Pixels exactly equal to the transparent colour, alpha included, become transparent; a
        // near shade stays visible.
        FPixmap.setMask(QBitmap::fromImage(
            bitmap.createMaskFromColor(QCouleur(transparente).rgb() | 0xFF000000u, Qt::MaskInColor)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        // Nothing is scaled, so the 18 × 18 widget cuts off the rest of a larger picture.
        peintre.drawPixmap(0, 0, FPixmap);
    }

private:
    QPixmap FPixmap;
};

bool MemeNomBouton(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TQxCustomPanelTitre::TQxCustomPanelTitre(QWidget* parent) : TQxCustomPanelArrondi(parent)
{
    SetBorderWidth(0);
    SetAlignment(TAlignment::taLeftJustify);
    QFont police(QStringLiteral("Arial"), 8);
    police.setBold(true);
    setFont(police);
    SetColor(JeuCouleursParDefaut().Couleurs[5]);
    FLibelle = new QLabel(this);
    FLibelle->setWordWrap(true);
    FLibelle->setTextFormat(Qt::PlainText);
    FLibelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its presses and clicks are the banner's.
    FLibelle->setAttribute(Qt::WA_TransparentForMouseEvents);
    AppliquerCouleurPolice();
    resize(width(), 22);
    // Called directly because a widget not yet shown gets its resize event only when it is about
    // to be shown.
    Disposer();
}

TQxCustomPanelTitre::~TQxCustomPanelTitre()
{
    FSurvole = nullptr;
}

// ---- Title, picture and colours

QString TQxCustomPanelTitre::Caption() const
{
    return FLibelle != nullptr ? FLibelle->text() : QString();
}

void TQxCustomPanelTitre::SetCaption(const QString& texte)
{
    FLibelle->setText(texte);
    setWindowTitle(texte);
    // A new text can wrap onto a different number of lines and so change the banner's height.
    Disposer();
}

TAlignment TQxCustomPanelTitre::Alignment() const
{
    if (FLibelle == nullptr)
        return TAlignment::taCenter;
    const Qt::Alignment a = FLibelle->alignment();
    if (a & Qt::AlignHCenter)
        return TAlignment::taCenter;
    return a & Qt::AlignRight ? TAlignment::taRightJustify : TAlignment::taLeftJustify;
}

void TQxCustomPanelTitre::SetAlignment(TAlignment alignement)
{
    if (FLibelle == nullptr)
        return;
    const Qt::Alignment h = alignement == TAlignment::taCenter         ? Qt::AlignHCenter
                            : alignement == TAlignment::taRightJustify ? Qt::AlignRight
                                                                       : Qt::AlignLeft;
    // The label's text stays at its top; vertical placement is done by Disposer, which moves the
    // whole label.
    FLibelle->setAlignment(h | Qt::AlignTop);
}

void TQxCustomPanelTitre::SetCouleurPolice(TColor couleur)
{
    FCouleurPolice = couleur;
    AppliquerCouleurPolice();
}

void TQxCustomPanelTitre::AppliquerCouleurPolice()
{
    QPalette palette = FLibelle->palette();
    palette.setColor(QPalette::WindowText, QCouleur(FCouleurPolice));
    FLibelle->setPalette(palette);
}

void TQxCustomPanelTitre::SetImage(const QImage& image)
{
    FImage = image;
    ReconstruireImage();
}

void TQxCustomPanelTitre::SetImageTransparentColor(TColor couleur)
{
    FImageTransparentColor = couleur;
    ReconstruireImage();
}

void TQxCustomPanelTitre::ReconstruireImage()
{
    // Without a picture the widget is deleted, and Disposer then gives its 26 pixels back to the
    // title.
    if (FImage.isNull()) {
        delete FImageAffichee;
        FImageAffichee = nullptr;
        Disposer();
        return;
    }
    QImage bitmap;
    // A picture with transparency is laid on the transparent colour; others are taken as they are.
    if (FImage.hasAlphaChannel())
        DessinerDansBitmap(FImage, bitmap, FImageTransparentColor);
    else
        bitmap = FImage.convertToFormat(QImage::Format_RGB32);
    if (FImageAffichee == nullptr) {
        FImageAffichee = new TImageTitre(this);
        FImageAffichee->show();
    }
    // The cast holds because FImageAffichee is assigned nothing but a TImageTitre, just above.
    static_cast<TImageTitre*>(FImageAffichee)->Fixer(bitmap, FImageTransparentColor);
    FImageAffichee->resize(18, 18);
    Disposer();
}

// ---- Buttons

TQxFlatBoutonImage* TQxCustomPanelTitre::CreerBouton(const char* image)
{
    QImage bande;
    // A button whose picture cannot be read is not made.
    if (!LireImageRessource(TClasseGraphique::Png, image, bande))
        return nullptr;
    // The button is returned without a position or click handler; the caller connects it and then
    // calls Disposer.
    auto* bouton = new TQxFlatBoutonImage(this);
    bouton->SetTransparent(true);
    bouton->AffecterImage(&bande, true);
    bouton->resize(18, 18);
    bouton->show();
    return bouton;
}

void TQxCustomPanelTitre::SetBoutonFermer(bool avec)
{
    // The property is the pointer itself, so if the picture could not be read it stays false and a
    // later call tries again.
    if (avec == BoutonFermer())
        return;
    if (avec) {
        FBoutonFermer = CreerBouton("CroixPourFermetureFenetre");
        if (FBoutonFermer != nullptr)
            FBoutonFermer->OnClick = [this](QObject*) {
                // The event is looked up at click time, so it may be assigned or replaced after
                // the button is made.
                if (OnFermerClick)
                    OnFermerClick(this);
            };
    } else {
        // Pointers obtained earlier from BoutonFermerControle are invalid after this.
        delete FBoutonFermer;
        FBoutonFermer = nullptr;
    }
    Disposer();
}

void TQxCustomPanelTitre::SetBoutonAide(bool avec)
{
    if (avec == BoutonAide())
        return;
    if (avec) {
        FBoutonAide = CreerBouton("MonsieurFiche");
        if (FBoutonAide != nullptr)
            FBoutonAide->OnClick = [this](QObject*) { BoutonAideClick(); };
    } else {
        delete FBoutonAide;
        FBoutonAide = nullptr;
    }
    Disposer();
}

void TQxCustomPanelTitre::SetBoutonConfiguration(bool avec)
{
    if (avec == BoutonConfiguration())
        return;
    if (avec) {
        FBoutonConfiguration = CreerBouton("OutilsPourBandeauTitre");
        if (FBoutonConfiguration != nullptr)
            FBoutonConfiguration->OnClick = [this](QObject*) {
                if (OnConfigurationClick)
                    OnConfigurationClick(this);
            };
    } else {
        delete FBoutonConfiguration;
        FBoutonConfiguration = nullptr;
    }
    Disposer();
}

bool TQxCustomPanelTitre::BoutonConfigurationEnabled() const
{
    return FBoutonConfiguration != nullptr && FBoutonConfiguration->isEnabled();
}

void TQxCustomPanelTitre::SetBoutonConfigurationEnabled(bool actif)
{
    // The state is held by the button alone: setting it while there is no button has no effect on
    // one created later.
    if (FBoutonConfiguration != nullptr)
        FBoutonConfiguration->setEnabled(actif);
}

void TQxCustomPanelTitre::SetBasculeCours(bool bascule)
{
    if (bascule == FBasculeCours)
        return;
    FBasculeCours = bascule;
    if (bascule) {
        FBoutonSelection = CreerBouton("AfficherCoursSelection");
        FBoutonTous = CreerBouton("AfficherCoursTous");
        if (FBoutonSelection == nullptr || FBoutonTous == nullptr) {
            // The pair goes together.
            delete FBoutonSelection;
            delete FBoutonTous;
            FBoutonSelection = FBoutonTous = nullptr;
            FBasculeCours = false;
        } else {
            // Both buttons share one handler, since a click on whichever is shown flips the state.
            for (TQxFlatBoutonImage* b : {FBoutonSelection, FBoutonTous})
                b->OnClick = [this](QObject*) { BoutonCoursClick(); };
            // CreerBouton shows each button it makes, so one of the pair has to be hidden here.
            FBoutonSelection->setVisible(FAfficherCoursSelection);
            FBoutonTous->setVisible(!FAfficherCoursSelection);
        }
    } else {
        delete FBoutonSelection;
        delete FBoutonTous;
        FBoutonSelection = FBoutonTous = nullptr;
    }
    Disposer();
}

void TQxCustomPanelTitre::SetAfficherCoursSelection(bool selection)
{
    if (selection == FAfficherCoursSelection)
        return;
    // The choice is kept even without the buttons and applied when they are made.
    // OnBasculeCoursClick is not raised here, only on a click.
    FAfficherCoursSelection = selection;
    if (FBoutonSelection != nullptr && FBoutonTous != nullptr) {
        FBoutonSelection->setVisible(selection);
        FBoutonTous->setVisible(!selection);
    }
    Disposer();
}

void TQxCustomPanelTitre::BoutonAideClick()
{
    // A help identifier takes precedence over OnAideClick: when it is set, the event is not
    // raised, even if no editing hook is installed.
    if (!FIdentifiantAide.empty()) {
        if (const auto& editer = CrochetsDeFicheArrondie().EditerTraduction)
            editer(FIdentifiantAide);
    } else if (OnAideClick) {
        OnAideClick(this);
    }
}

void TQxCustomPanelTitre::BoutonCoursClick()
{
    if (!FBasculeCours || FBoutonSelection == nullptr || FBoutonTous == nullptr)
        return;
    // The state is flipped before the event, so the handler reads the new value.
    SetAfficherCoursSelection(!FAfficherCoursSelection);
    if (OnBasculeCoursClick)
        OnBasculeCoursClick(this);
}

TQxFlatBoutonImage* TQxCustomPanelTitre::AjouterBouton(int32_t index, const QString& nom)
{
    auto* bouton = new TQxFlatBoutonImage(this);
    bouton->SetTransparent(true);
    bouton->resize(18, 18);
    bouton->show();
    // With two buttons, index 2 inserts at the end, while 3 or -1 appends, with the same result.
    // Index 0 is the rightmost of the named buttons, because the layout goes from right to left.
    // Names are not checked for duplicates; lookups and removals find the first match.
    if (index < 0 || index > NombreBoutons())
        FBoutons.emplace_back(nom, bouton);
    else
        FBoutons.insert(FBoutons.begin() + index, {nom, bouton});
    Disposer();
    return bouton;
}

void TQxCustomPanelTitre::SupprimerBouton(const QString& nom)
{
    const auto it =
        std::find_if(FBoutons.begin(), FBoutons.end(), [&](const auto& paire) { return MemeNomBouton(paire.first, nom); });
    if (it == FBoutons.end())
        return;
    // The banner owns the button, so pointers returned by AjouterBouton or BoutonParNom are
    // invalid from here on.
    delete it->second;
    FBoutons.erase(it);
    Disposer();
}

TQxFlatBoutonImage* TQxCustomPanelTitre::BoutonParNom(const QString& nom) const
{
    for (const auto& [n, bouton] : FBoutons)
        if (MemeNomBouton(n, nom))
            return bouton;
    return nullptr;
}

void TQxCustomPanelTitre::FixerConseilBascule(const QString& texte)
{
    // Only the button currently shown gets the hint, so after a flip the other one needs its own
    // call. isVisibleTo gives the right answer even while the banner itself is hidden.
    if (FBoutonSelection != nullptr && FBoutonSelection->isVisibleTo(this))
        FBoutonSelection->setToolTip(texte);
    else if (FBoutonTous != nullptr && FBoutonTous->isVisibleTo(this))
        FBoutonTous->setToolTip(texte);
}

void TQxCustomPanelTitre::FixerConseilConfiguration(const QString& texte)
{
    if (FBoutonConfiguration != nullptr)
        FBoutonConfiguration->setToolTip(texte);
}

const std::function<void(QWidget*)>& TQxCustomPanelTitre::LireGestionnaireActivation() const
{
    return FRelais.NotificationActivation();
}

void TQxCustomPanelTitre::FixerGestionnaireActivation(std::function<void(QWidget*)> gestionnaire)
{
    FRelais.SetNotificationActivation(std::move(gestionnaire));
}

// ---- Layout

void TQxCustomPanelTitre::SetVertAutoSize(bool autoSize)
{
    FVertAutoSize = autoSize;
    Disposer();
}

void TQxCustomPanelTitre::SetVerticalAlignment(TVerticalAlignment alignement)
{
    FVerticalAlignment = alignement;
    Disposer();
}

void TQxCustomPanelTitre::Disposer()
{
    // The label is still null when the constructor's setFont sends a font change here. The flag
    // stops re-entry, since the resize below can call this method again.
    if (FEnDisposition || FLibelle == nullptr)
        return;
    FEnDisposition = true;
    std::vector<QWidget*> boutons;
    int position = width();
    // Places from the right edge, 18 pixels of button and 8 of gap each: in a width of 300, the
    // first three buttons start at 274, 248 and 222. Vertical positions wait until the title has
    // fixed the height.
    auto placer = [&](QWidget* b) {
        b->resize(18, 18);
        b->move(position - 26, b->y());
        position -= 26;
        boutons.push_back(b);
    };
    for (TQxFlatBoutonImage* b : {FBoutonFermer, FBoutonConfiguration, FBoutonAide})
        if (b != nullptr)
            placer(b);
    // Only the shown button of the pair takes up a place.
    if (FBasculeCours && FBoutonSelection != nullptr && FBoutonTous != nullptr)
        placer(FAfficherCoursSelection ? FBoutonSelection : FBoutonTous);
    for (const auto& [nom, b] : FBoutons)
        if (b->isVisibleTo(this))
            placer(b);
    // The extra buttons all take the vertical position, shown or not.
    for (const auto& [nom, b] : FBoutons)
        if (!b->isVisibleTo(this))
            boutons.push_back(b);

    int marge = 0;
    if (FImageAffichee != nullptr) {
        FImageAffichee->setGeometry(8, FImageAffichee->y(), 18, 18);
        marge = 26;
    }
    // The title fills what is left: with the last button at 222 and a picture, 222 - 26 - 8 = 188,
    // from x = 34 up to that button. In a narrow banner the width stops at 0.
    const int largeur = std::max(0, position - marge - 8);
    const QFontMetrics mesures(FLibelle->font());
    const QString texte = FLibelle->text();
    // An empty title still takes a line, as one space would.
    const int hauteurLibelle =
        texte.isEmpty() ? mesures.height()
                        : mesures.boundingRect(QRect(0, 0, std::max(largeur, 1), INT_MAX), Qt::TextWordWrap, texte)
                              .height();
    FLibelle->setGeometry(marge + 8, FLibelle->y(), largeur, hauteurLibelle);

    if (FVertAutoSize) {
        // A title 30 high gives 38, and one 12 high gives the minimum of 22.
        const int hauteur = std::max(22, hauteurLibelle + 8);
        if (hauteur != height()) {
            const int ancienne = height();
            resize(width(), hauteur);
            // Layout requests made by the handler are ignored, as the flag is still set.
            if (SurHauteurChange)
                SurHauteurChange(this, ancienne, hauteur);
        }
    }

    // The height is read again, as the automatic sizing may just have changed it.
    const int h = height();
    int hautLibelle = 0, hautBoutons = 0;
    switch (FVerticalAlignment) {
    case TVerticalAlignment::taVerticalCenter:
        // In a fixed height smaller than the title the result is negative: 22 and 30 give -4, so
        // the title is cut equally at top and bottom.
        hautLibelle = (h - hauteurLibelle) / 2;
        hautBoutons = (h - 18) / 2;
        break;
    case TVerticalAlignment::taAlignBottom:
        // Here a title that is too tall starts at 0 instead and loses its end.
        hautLibelle = std::max(0, h - hauteurLibelle - 4);
        hautBoutons = std::max(0, h - 20);
        break;
    case TVerticalAlignment::taAlignTop:
        hautLibelle = std::min(h, 4);
        hautBoutons = std::min(h, 2);
        break;
    }
    FLibelle->move(FLibelle->x(), hautLibelle);
    for (QWidget* b : boutons)
        b->move(b->x(), hautBoutons);
    if (FImageAffichee != nullptr)
        FImageAffichee->move(8, hautBoutons);
    // The flag is cleared only here, so a return added after it is set would block all later
    // layouts.
    FEnDisposition = false;
    update();
}

void TQxCustomPanelTitre::resizeEvent(QResizeEvent* e)
{
    TQxCustomPanelArrondi::resizeEvent(e);
    Disposer();
}

int32_t TQxCustomPanelTitre::LargeurTitre() const
{
    // Measured as a single line, whatever wrapping the label applies.
    return QFontMetrics(FLibelle->font()).horizontalAdvance(FLibelle->text()) + FLibelle->x() + 4;
}

// ---- Mouse

QWidget* TQxCustomPanelTitre::ControleA(QPoint point) const
{
    const QObjectList& enfants = children();
    // The last made is on top.
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) {
        // The children can include objects that are not widgets, which the cast turns into null.
        auto* w = qobject_cast<QWidget*>(*it);
        if (w != nullptr && !w->isWindow() && w->isEnabled() && w->isVisibleTo(this) && w->geometry().contains(point))
            return w;
    }
    return nullptr;
}

bool TQxCustomPanelTitre::SuivreSouris(QPoint point)
{
    QWidget* nouveau = ControleA(point);
    // FSurvole becomes null by itself when the hovered control is deleted, so no leave event goes
    // to a deleted button.
    if (nouveau == FSurvole)
        return false;
    if (QWidget* ancien = FSurvole) {
        QEvent sortie(QEvent::Leave);
        QCoreApplication::sendEvent(ancien, &sortie);
    }
    FSurvole = nouveau;
    if (nouveau != nullptr) {
        // The enter event carries the position in the child's own coordinates as well as the
        // global one.
        const QPointF local = nouveau->mapFrom(this, point);
        QEnterEvent entree(local, nouveau->mapToGlobal(local), nouveau->mapToGlobal(local));
        QCoreApplication::sendEvent(nouveau, &entree);
    }
    return true;
}

void TQxCustomPanelTitre::mousePressEvent(QMouseEvent* e)
{
    // Recorded before the handler is chosen, so OnClick works even when OnMouseDown replaces the
    // base class's handling.
    FPresse = e->button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(e);
    else
        TQxCustomPanelArrondi::mousePressEvent(e);
}

void TQxCustomPanelTitre::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs a left press followed by a left release inside the banner; releasing any
    // button ends the pending press.
    const bool clic = FPresse && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    FPresse = false;
    if (clic && OnClick)
        OnClick(this);
    // The banner is still used after OnClick, so the handler must not delete it directly.
    TQxCustomPanelArrondi::mouseReleaseEvent(e);
}

void TQxCustomPanelTitre::changeEvent(QEvent* e)
{
    TQxCustomPanelArrondi::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        FRelais.Transmettre(isEnabled());
    else if (e->type() == QEvent::FontChange)
        Disposer();
}

// ---- The form's view

namespace {

TQxFlatBoutonImage* BoutonFixe(const TQxCustomPanelTitre& t, TBoutonTitre bouton)
{
    switch (bouton) {
    case TBoutonTitre::btAide: return t.BoutonAideControle();
    case TBoutonTitre::btFermer: return t.BoutonFermerControle();
    case TBoutonTitre::btConfiguration: return t.BoutonConfigurationControle();
    }
    return nullptr;
}

} // namespace

bool TQxCustomPanelTitre::BoutonVisible(TBoutonTitre bouton) const
{
    // True as soon as the button exists, even if the banner is hidden.
    return BoutonFixe(*this, bouton) != nullptr;
}

void TQxCustomPanelTitre::AfficherBouton(TBoutonTitre bouton, bool visible)
{
    // Showing creates the button and hiding deletes it, so a property set on the button itself
    // doesn't survive being hidden.
    switch (bouton) {
    case TBoutonTitre::btAide: SetBoutonAide(visible); break;
    case TBoutonTitre::btFermer: SetBoutonFermer(visible); break;
    case TBoutonTitre::btConfiguration: SetBoutonConfiguration(visible); break;
    }
}

void TQxCustomPanelTitre::SetClicBouton(TBoutonTitre bouton, std::function<void()> clic)
{
    TNotifyEventQt e;
    // An empty function is left as an empty event: wrapped in the lambda, it would pass the
    // handlers' test and throw when called.
    if (clic)
        e = [clic = std::move(clic)](QObject*) { clic(); };
    switch (bouton) {
    // This event is reached only while no help identifier is set.
    case TBoutonTitre::btAide: OnAideClick = std::move(e); break;
    case TBoutonTitre::btFermer: OnFermerClick = std::move(e); break;
    case TBoutonTitre::btConfiguration: OnConfigurationClick = std::move(e); break;
    }
}

void TQxCustomPanelTitre::SetSurHauteurChange(std::function<void(int32_t, int32_t)> e)
{
    if (!e) {
        SurHauteurChange = nullptr;
        return;
    }
    // Adapts the form's two-argument function by dropping the sender.
    SurHauteurChange = [e = std::move(e)](QObject*, int32_t ancienne, int32_t nouvelle) { e(ancienne, nouvelle); };
}

QWidget* TQxCustomPanelTitre::ControleAuPoint(QPoint point) const
{
    // Only the image buttons are buttons to the form; elsewhere the banner moves it.
    QWidget* w = ControleA(point);
    // The label, the picture and the background all give null here.
    return qobject_cast<TQxFlatBoutonImage*>(w);
}

void TQxCustomPanelTitre::Peindre()
{
    update();
    // Repaints are requested for the direct children too, not just for the banner.
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o))
            w->update();
}
