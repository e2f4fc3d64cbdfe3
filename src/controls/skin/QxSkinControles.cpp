#include "controls/skin/QxSkinControles.h"

#include "controls/gfx/Couleurs.h"
#include "controls/gfx/RegionArrondie.h"
#include "controls/gfx/SkinData.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

const TElementSkin* ElementDe(const TQxbsSkinData* skin, const std::string& nom)
{
    return skin != nullptr ? skin->Element(nom) : nullptr;
}

// A control drawn from its skin element has its corners cut; without one, its plain rectangle.
void RegionSelonElement(QWidget* controle, const TElementSkin* element)
{
    if (element != nullptr)
        controle->setMask(RegionCoinsCoupes(controle->size(), 0));
    else
        controle->clearMask();
}

Qt::Alignment AlignementQt(TAlignment a)
{
    switch (a) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// ---- TQxbsSkinScrollBar

TQxbsSkinScrollBar::TQxbsSkinScrollBar(Qt::Orientation orientation, QWidget* parent)
    : TRegionSkinnee(orientation, parent)
{
}

void TQxbsSkinScrollBar::SetNomElement(const std::string& nom)
{
    FNomElement = nom;
    AppliquerRegion();
    update();
}

const TElementSkin* TQxbsSkinScrollBar::Element() const
{
    const std::string nom =
        !FNomElement.empty() ? FNomElement : (orientation() == Qt::Horizontal ? "hscrollbar" : "vscrollbar");
    return ElementDe(QxSkinData(), nom);
}

void TQxbsSkinScrollBar::AppliquerRegion()
{
    RegionSelonElement(this, Element());
}

void TQxbsSkinScrollBar::paintEvent(QPaintEvent* e)
{
    FSkin.VerifierSkinData();
    const TElementSkin* element = Element();
    if (element == nullptr || isEnabled()) {
        QScrollBar::paintEvent(e);
        return;
    }
    // Disabled: the track alone, stretched along the bar.
    const QImage& inactive = element->Image("PisteInactive");
    const QImage& piste = inactive.isNull() ? element->Image("Piste") : inactive;
    QPainter peintre(this);
    if (piste.isNull())
        peintre.fillRect(rect(), QCouleur(clBtnFace));
    else
        peintre.drawImage(rect(), piste);
}

// ---- TQxbsSkinGauge

TQxbsSkinGauge::TQxbsSkinGauge(QWidget* parent) : TRegionSkinnee(parent)
{
    resize(width(), 17);
    FSkin.SetNotificationSkin([this](TQxbsSkinData*) {
        FElementCharge = nullptr;
        FBarre.reset();
        ChargerElement();
        update();
    });
}

const TElementSkin* TQxbsSkinGauge::Element() const
{
    return ElementDe(QxSkinData(), "gauge");
}

void TQxbsSkinGauge::AppliquerRegion()
{
    RegionSelonElement(this, Element());
}

void TQxbsSkinGauge::ChargerElement()
{
    const TElementSkin* element = Element();
    if (element == nullptr || element == FElementCharge)
        return;
    FElementCharge = element;
    const QImage& barre = element->Image("Barre");
    if (barre.isNull())
        return;
    // A copy: the skin's picture is shared by every gauge.
    FBarre = barre.convertToFormat(QImage::Format_RGB32);
    FCouleurReference = CouleurLaPlusFrequente(*FBarre);
    TQxbsSkinData* skin = QxSkinData();
    if (!TUtilitairesCouleur::CouleursEgales(FQxCouleur, FCouleurReference) && !skin->EstVide())
        skin->RecolorerAvecCouleur({&*FBarre}, FCouleurReference, true, FQxCouleur);
}

void TQxbsSkinGauge::SetQxCouleur(TColor couleur)
{
    if (couleur == FQxCouleur)
        return;
    TQxbsSkinData* skin = QxSkinData();
    if (skin != nullptr && !skin->EstVide() && FBarre)
        skin->RecolorerAvecCouleur({&*FBarre}, FQxCouleur, true, couleur);
    FQxCouleur = couleur;
    update();
}

void TQxbsSkinGauge::SetMinValue(int32_t v)
{
    FMinValue = v;
    update();
}

void TQxbsSkinGauge::SetMaxValue(int32_t v)
{
    FMaxValue = v;
    update();
}

void TQxbsSkinGauge::SetValue(int32_t v)
{
    FValue = v;
    update();
}

void TQxbsSkinGauge::SetProgressText(const QString& texte)
{
    FProgressText = texte;
    update();
}

void TQxbsSkinGauge::SetShowProgressText(bool montrer)
{
    FShowProgressText = montrer;
    update();
}

void TQxbsSkinGauge::SetShowPercent(bool montrer)
{
    FShowPercent = montrer;
    update();
}

QString TQxbsSkinGauge::TexteAffiche() const
{
    QString texte = FShowProgressText ? FProgressText : QString();
    if (FShowPercent) {
        const int64_t etendue = static_cast<int64_t>(FMaxValue) - FMinValue;
        const int64_t fait = std::clamp<int64_t>(static_cast<int64_t>(FValue) - FMinValue, 0, std::max<int64_t>(etendue, 0));
        const int64_t pourcentage = etendue > 0 ? fait * 100 / etendue : 0;
        if (!texte.isEmpty())
            texte += QLatin1Char(' ');
        texte += QString::number(pourcentage) + QLatin1Char('%');
    }
    return texte;
}

void TQxbsSkinGauge::paintEvent(QPaintEvent*)
{
    FSkin.VerifierSkinData();
    ChargerElement();
    QPainter peintre(this);
    const TElementSkin* element = Element();
    QRect zone = rect();
    if (element != nullptr && !element->Image("Fond").isNull()) {
        peintre.drawImage(rect(), element->Image("Fond"));
    } else {
        peintre.fillRect(rect(), QCouleur(clWindow));
        peintre.setPen(QCouleur(clBtnShadow));
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
        zone.adjust(1, 1, -1, -1);
    }
    const int64_t etendue = static_cast<int64_t>(FMaxValue) - FMinValue;
    if (etendue > 0) {
        const int64_t fait = std::clamp<int64_t>(static_cast<int64_t>(FValue) - FMinValue, 0, etendue);
        const QRect barre(zone.left(), zone.top(), static_cast<int>(zone.width() * fait / etendue), zone.height());
        if (FBarre)
            peintre.drawImage(barre, *FBarre);
        else
            peintre.fillRect(barre, QCouleur(FQxCouleur));
    }
    if (const QString texte = TexteAffiche(); !texte.isEmpty()) {
        peintre.setPen(QCouleur(clBtnText));
        peintre.drawText(rect(), Qt::AlignCenter, texte);
    }
}

// ---- TQxbsSkinGaugeLabels

QString TQxbsSkinGaugeLabels::TInfosLibelle::Caption() const
{
    return FLibelle->text();
}

void TQxbsSkinGaugeLabels::TInfosLibelle::SetCaption(const QString& texte)
{
    FLibelle->setText(texte);
    if (FAutosize)
        FLibelle->resize(QFontMetrics(FLibelle->font()).horizontalAdvance(texte) + 10, FLibelle->height());
    FProprietaire->DisposerLibelles();
}

int32_t TQxbsSkinGaugeLabels::TInfosLibelle::Width() const
{
    return FLibelle->width();
}

void TQxbsSkinGaugeLabels::TInfosLibelle::SetWidth(int32_t largeur)
{
    if (FAutosize)
        return;
    FLibelle->resize(largeur, FLibelle->height());
    FProprietaire->DisposerLibelles();
}

bool TQxbsSkinGaugeLabels::TInfosLibelle::Visible() const
{
    return !FLibelle->isHidden();
}

void TQxbsSkinGaugeLabels::TInfosLibelle::SetVisible(bool visible)
{
    FLibelle->setVisible(visible);
    FProprietaire->DisposerLibelles();
}

void TQxbsSkinGaugeLabels::TInfosLibelle::SetAutosize(bool autosize)
{
    FAutosize = autosize;
    if (autosize)
        FLibelle->resize(QFontMetrics(FLibelle->font()).horizontalAdvance(FLibelle->text()), FLibelle->height());
    FProprietaire->DisposerLibelles();
}

TAlignment TQxbsSkinGaugeLabels::TInfosLibelle::Alignment() const
{
    const Qt::Alignment a = FLibelle->alignment();
    return a & Qt::AlignRight ? TAlignment::taRightJustify
           : a & Qt::AlignHCenter ? TAlignment::taCenter
                                  : TAlignment::taLeftJustify;
}

void TQxbsSkinGaugeLabels::TInfosLibelle::SetAlignment(TAlignment alignement)
{
    FLibelle->setAlignment(AlignementQt(alignement));
    FProprietaire->DisposerLibelles();
}

QFont TQxbsSkinGaugeLabels::TInfosLibelle::Font() const
{
    return FLibelle->font();
}

void TQxbsSkinGaugeLabels::TInfosLibelle::SetFont(const QFont& police)
{
    FLibelle->setFont(police);
    FProprietaire->DisposerLibelles();
}

namespace {

QLabel* NouveauLibelleJauge(QWidget* parent, const QString& texte, TAlignment alignement)
{
    auto* libelle = new QLabel(texte, parent);
    QFont police(QStringLiteral("Arial"), 8);
    police.setBold(true);
    libelle->setFont(police);
    QPalette p = libelle->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    libelle->setPalette(p);
    libelle->setAlignment(AlignementQt(alignement));
    libelle->resize(20, libelle->height());
    return libelle;
}

} // namespace

TQxbsSkinGaugeLabels::TQxbsSkinGaugeLabels(QWidget* parent)
    : QWidget(parent), TSkinnableDelegue(this), FGauge(new TQxbsSkinGauge(this)),
      FLibelleMin(this, NouveauLibelleJauge(this, QStringLiteral("0"), TAlignment::taLeftJustify)),
      FLibelleMax(this, NouveauLibelleJauge(this, QStringLiteral("100"), TAlignment::taRightJustify))
{
    FSkin.SetNotificationSkin([this](TQxbsSkinData* skin) { AppliquerSkinData(skin); });
    resize(200, 17);
    DisposerLibelles();
}

TQxbsSkinGaugeLabels::~TQxbsSkinGaugeLabels() = default;

int32_t TQxbsSkinGaugeLabels::MinValue() const
{
    return FGauge ? FGauge->MinValue() : -1;
}

int32_t TQxbsSkinGaugeLabels::MaxValue() const
{
    return FGauge ? FGauge->MaxValue() : -1;
}

int32_t TQxbsSkinGaugeLabels::Value() const
{
    return FGauge ? FGauge->Value() : -1;
}

void TQxbsSkinGaugeLabels::SetMinValue(int32_t v)
{
    if (FGauge)
        FGauge->SetMinValue(v);
    if (FLibelleMin.Visible() && FLibelleMin.Automatique)
        FLibelleMin.SetCaption(QString::number(v));
}

void TQxbsSkinGaugeLabels::SetMaxValue(int32_t v)
{
    if (FGauge)
        FGauge->SetMaxValue(v);
    if (FLibelleMax.Visible() && FLibelleMax.Automatique)
        FLibelleMax.SetCaption(QString::number(v));
}

void TQxbsSkinGaugeLabels::SetValue(int32_t v)
{
    if (!FGauge)
        return;
    FGauge->SetValue(v);
    if (ProgressTextAutomatique)
        FGauge->SetProgressText(QString::number(v));
}

void TQxbsSkinGaugeLabels::DisposerLibelles()
{
    QLabel* min = FLibelleMin.Libelle();
    QLabel* max = FLibelleMax.Libelle();
    min->setGeometry(0, 0, min->width(), height());
    max->setGeometry(width() - max->width(), 0, max->width(), height());
    if (FGauge) {
        const int gauche = FLibelleMin.Visible() ? min->width() : 0;
        const int droite = FLibelleMax.Visible() ? max->width() : 0;
        FGauge->setGeometry(gauche, 0, std::max(0, width() - gauche - droite), height());
    }
    update();
}

void TQxbsSkinGaugeLabels::AppliquerSkinData(TQxbsSkinData* skin)
{
    FColor = skin->SkinJeuxCouleurs().Couleurs[0];
    if (const TElementSkin* element = skin->Element("gauge")) {
        const QImage& image = element->Image("Fond").isNull() ? element->Image("Barre") : element->Image("Fond");
        if (!image.isNull())
            resize(width(), image.height());
    }
    DisposerLibelles();
}

void TQxbsSkinGaugeLabels::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    DisposerLibelles();
}

void TQxbsSkinGaugeLabels::paintEvent(QPaintEvent*)
{
    FSkin.VerifierSkinData();
    QPainter peintre(this);
    peintre.fillRect(rect(), QCouleur(FColor));
}

// ---- TQxbsSkinListView

TQxbsSkinListView::TQxbsSkinListView(QWidget* parent) : QTreeWidget(parent), TSkinnableBSDelegue(this)
{
    resize(width(), 17);
}

bool TQxbsSkinListView::event(QEvent* e)
{
    if (e->type() == QEvent::Paint)
        FSkin.VerifierSkinData();
    return QTreeWidget::event(e);
}
