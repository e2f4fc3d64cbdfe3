/*
 * Lets the user choose a colour from two grids, a ring and square picker or six number fields, all
 * kept in step with one preview. A choice in a grid or the picker goes through ChoisirCouleur into
 * the red, green and blue fields, then SurChangementRVB updates the rest; SurChangementTSL does
 * the opposite for the other three fields. Flags stop these updates from answering one another.
 * The picker works in HSL, the fields in hue, saturation and value. TQxbsSkinColorDialog runs the
 * window and takes over its results only when it is accepted.
 */
#include "controls/dialogs/QxbsColorCtrls.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/Application.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/SkinData.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace qx_couleurs {

// Nearest, halves to the even neighbour (the default rounding mode).
int32_t Arrondi(double v)
{
    return static_cast<int32_t>(std::nearbyint(v));
}

// Red is in the low byte, then green, then blue, and the cast drops the higher bits: 0x4080FF
// gives red 255, green 128 and blue 64.
uint8_t Rouge(TColor c) { return static_cast<uint8_t>(c); }
uint8_t Vert(TColor c) { return static_cast<uint8_t>(c >> 8); }
uint8_t Bleu(TColor c) { return static_cast<uint8_t>(c >> 16); }

// The HSL model of the picker, fractions 0..1.
TColor HslVersCouleur(double h, double s, double l)
{
    // Value of one channel at place t on the hue circle: it climbs from p to q over the first
    // sixth, stays at q up to one half, falls back to p by two thirds and rests there. The three
    // channels read the same curve a third of a turn apart, hence the wrap of t.
    auto composante = [](double p, double q, double t) {
        if (t < 0)
            t += 1;
        if (t > 1)
            t -= 1;
        if (t < 1.0 / 6)
            return p + (q - p) * 6 * t;
        if (t < 0.5)
            return q;
        if (t < 2.0 / 3)
            return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    double r = l, g = l, b = l;
    if (s > 0) {
        // p and q are the lowest and highest channel values, with l halfway between. For h = 0, s
        // = 1 and l = 0.47, q is 0.94 and p is 0, which gives red 240 and the others 0.
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        r = composante(p, q, h + 1.0 / 3);
        g = composante(p, q, h);
        b = composante(p, q, h - 1.0 / 3);
    }
    // Clamped before the cast, so that a rounding overshoot cannot wrap round to the other end of
    // the byte.
    auto octet = [](double v) { return static_cast<uint8_t>(std::clamp(Arrondi(v * 255), 0, 255)); };
    return CouleurRGB(octet(r), octet(g), octet(b));
}

void CouleurVersHsl(TColor c, double& h, double& s, double& l)
{
    const double r = Rouge(c) / 255.0, g = Vert(c) / 255.0, b = Bleu(c) / 255.0;
    const double maxi = std::max({r, g, b}), mini = std::min({r, g, b});
    l = (maxi + mini) / 2;
    const double d = maxi - mini;
    // Greys leave here, black and white included, so the divisions below have no zero divisor.
    if (d == 0) {
        h = 0;
        s = 0;
        return;
    }
    s = l > 0.5 ? d / (2 - maxi - mini) : d / (maxi + mini);
    // The strongest channel picks the part of the circle, counted in sixths. For 0, 128, 255 blue
    // leads: -128 / 255 + 4 = 3.498, then 0.583 after the division by 6.
    if (maxi == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (maxi == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    h /= 6;
}

// The clockwise angle of a point from the top of a centre, in whole degrees, 360 counting as 0.
int32_t Angle(double x, double y, double cx, double cy)
{
    // The arguments of atan2 are exchanged and y is negated, as y grows downwards: the top gives 0
    // and a point straight to the right gives 90.
    double a = std::atan2(x - cx, -(y - cy)) * 180 / M_PI;
    if (a < 0)
        a += 360;
    int32_t w = Arrondi(a);
    // 359.6 rounds to 360 and becomes 0, so the result can index the 360 hues in Dessiner.
    return w >= 360 ? w - 360 : w;
}

// Tests the ellipse inscribed in r, its edge included; r needs a width and a height other than
// zero.
bool DansCercle(double x, double y, const QRectF& r)
{
    const double rx = r.width() / 2, ry = r.height() / 2;
    const double dx = x - r.center().x(), dy = y - r.center().y();
    return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1;
}

// The system's 48 basic colours, in its order.
constexpr uint32_t CouleursDeBase[48] = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF, 0xFF0000, 0xFFFF00,
    0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF, 0x804040, 0xFF8040, 0x00FF00, 0x008080,
    0x004080, 0x8080FF, 0x800040, 0xFF0080, 0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0,
    0x800080, 0x8000FF, 0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

QFont Arial8()
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    return police;
}

constexpr int Cote = 195;
// CarreCote is the distance from the first pixel to the last, so the fractions run from exactly 0
// at 44 to exactly 1 at 150, over 107 pixels a side.
constexpr int CarreMin = 44, CarreMax = 150, CarreCote = 106;

} // namespace qx_couleurs

// ---- Conversions

TChampsCouleur ChampsDeCouleur(TColor couleur)
{
    using namespace qx_couleurs;
    TChampsCouleur c;
    c.R = Rouge(couleur);
    c.G = Vert(couleur);
    c.B = Bleu(couleur);
    const int32_t maxi = std::max({c.R, c.G, c.B}), mini = std::min({c.R, c.G, c.B});
    const double delta = maxi - mini;
    // L is the strongest channel as a percentage, not the lightness of HslVersCouleur: pure red
    // gives 100 here but 0.5 in CouleurVersHsl.
    c.L = Arrondi(maxi / 255.0 * 100);
    // Black has a delta of 0, so the division by a maxi of 0 is avoided.
    c.S = delta == 0 ? 0 : Arrondi(delta / maxi * 100);
    // A grey has no hue: 0.
    if (c.S != 0) {
        // The test is on the rounded saturation: 255, 254, 254 has 0.39 per cent, rounded to 0,
        // and counts as a grey. For 255, 128, 0 the hue goes from 0.502 to 0.0837, then to 30 on
        // the scale of 0 to 359.
        double h = 0;
        if (c.R == maxi)
            h = (c.G - c.B) / delta;
        else if (c.G == maxi)
            h = (c.B - c.R) / delta + 2;
        else
            h = (c.R - c.G) / delta + 4;
        h /= 6;
        if (h < 0)
            h += 1;
        c.H = Arrondi(h * 359);
    }
    return c;
}

TColor CouleurDeChamps(int32_t h, int32_t s, int32_t l)
{
    using qx_couleurs::Arrondi;
    // Undoes ChampsDeCouleur up to rounding, for h in 0..359 and s and l in 0..100. 30, 100, 100
    // gives v = 255, k = 0, f = 0.5, p = 0 and t = 127.5, hence 255, 128, 0.
    const double v = l * 255.0 / 100, sf = s / 100.0;
    auto octet = [](double x) { return static_cast<uint8_t>(std::clamp(Arrondi(x), 0, 255)); };
    if (sf == 0)
        return CouleurRGB(octet(v), octet(v), octet(v));
    const double x = h / 60.0;
    const int32_t k = static_cast<int32_t>(std::floor(x));
    const double f = x - k;
    const double p = v * (1 - sf), q = v * (1 - sf * f), t = v * (1 - sf * (1 - f));
    // k is the sixth of the circle and f the place inside it; the default case serves the last
    // sixth, hues 300 to 359.
    switch (k) {
    case 0: return CouleurRGB(octet(v), octet(t), octet(p));
    case 1: return CouleurRGB(octet(q), octet(v), octet(p));
    case 2: return CouleurRGB(octet(p), octet(v), octet(t));
    case 3: return CouleurRGB(octet(p), octet(q), octet(v));
    case 4: return CouleurRGB(octet(t), octet(p), octet(v));
    default: return CouleurRGB(octet(v), octet(p), octet(q));
    }
}

// ---- Colour grids

TQxGrilleCouleurs::TQxGrilleCouleurs(int32_t lignes, int32_t colonnes, QWidget* parent)
    : QWidget(parent), FLignes(lignes), FColonnes(colonnes)
{
}

QRect TQxGrilleCouleurs::Cellule(int32_t i) const
{
    const int32_t l = i / FColonnes, c = i % FColonnes;
    const int32_t largeur = (width() - 4) / FColonnes, hauteur = (height() - 4) / FLignes;
    // In a grid 165 wide with 6 columns the step is 26 and a cell is 22 wide; cell 7, in the
    // second row and column, starts at x = 30.
    return QRect(2 + c * largeur + 2, 2 + l * hauteur + 2, largeur - 4, hauteur - 4);
}

void TQxGrilleCouleurs::Selectionner(TColor couleur)
{
    // The first equal colour is marked, and -1 leaves none marked. SurChoix is not called, so
    // marking a colour starts no update.
    const auto it = std::find(Couleurs.begin(), Couleurs.end(), couleur);
    Choisie = it == Couleurs.end() ? -1 : static_cast<int32_t>(it - Couleurs.begin());
    update();
}

void TQxGrilleCouleurs::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int32_t i = 0; i < static_cast<int32_t>(Couleurs.size()) && i < FLignes * FColonnes; ++i) {
        const QRect r = Cellule(i);
        p.fillRect(r, QCouleur(Couleurs[static_cast<size_t>(i)]));
        p.setPen(Qt::gray);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (i == Choisie) {
            p.setPen(Qt::black);
            // Drawn in the gap around the cell, so that the colour itself stays uncovered.
            p.drawRect(r.adjusted(-2, -2, 1, 1));
        }
    }
}

void TQxGrilleCouleurs::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Each cell is widened by half the gap of 4, so neighbouring areas meet without overlapping
    // and a click between two cells still picks one.
    for (int32_t i = 0; i < static_cast<int32_t>(Couleurs.size()); ++i)
        if (Cellule(i).adjusted(-2, -2, 2, 2).contains(e->position().toPoint())) {
            Choisie = i;
            update();
            if (SurChoix)
                SurChoix(Couleurs[static_cast<size_t>(i)]);
            return;
        }
}

// ---- Picker

TQxSelecteurCouleur::TQxSelecteurCouleur(QWidget* parent) : QWidget(parent)
{
    setFixedSize(qx_couleurs::Cote, qx_couleurs::Cote);
    // QImage leaves its pixels undefined here, so Dessiner must run before the first paint.
    FImage = QImage(qx_couleurs::Cote, qx_couleurs::Cote, QImage::Format_RGB32);
}

TColor TQxSelecteurCouleur::Couleur() const
{
    return qx_couleurs::HslVersCouleur(FTeinte / 255.0, FSaturation / 255.0, FLuminosite / 255.0);
}

void TQxSelecteurCouleur::FixerCouleur(TColor couleur)
{
    // SurChangement is not called in this method, so the window can set the picker from its fields
    // without an update coming back.
    double h = 0, s = 0, l = 0;
    qx_couleurs::CouleurVersHsl(couleur, h, s, l);
    using qx_couleurs::Arrondi;
    FTeinte = static_cast<uint8_t>(Arrondi(h * 255));
    FSaturation = static_cast<uint8_t>(Arrondi(s * 255));
    FLuminosite = static_cast<uint8_t>(Arrondi(l * 255));
    DessinerCarre();
    update();
}

QPoint TQxSelecteurCouleur::MarqueurCarre() const
{
    using namespace qx_couleurs;
    // Saturation runs across and luminosity runs down: 255 and 0 put the marker at the top right
    // corner, (150, 44).
    return QPoint(CarreMin + Arrondi(CarreCote * (FSaturation / 255.0)),
                  CarreMin + Arrondi(CarreCote * (FLuminosite / 255.0)));
}

QPoint TQxSelecteurCouleur::MarqueurAnneau() const
{
    using qx_couleurs::Arrondi;
    // Hue 0 is at the top and rising hues turn anticlockwise: byte 64 rounds to 90 degrees and
    // lands on the left, at (10, 97). The radius of 87 is about midway between the ring's edges.
    const double angle = (270 - Arrondi(FTeinte / 255.0 * 360)) * M_PI / 180;
    return QPoint(97 + Arrondi(87 * std::cos(angle)), 97 + Arrondi(87 * std::sin(angle)));
}

void TQxSelecteurCouleur::Dessiner()
{
    using namespace qx_couleurs;
    // FondCouleur must be set before this call; it stays visible around the ring and between ring
    // and square.
    FImage.fill(QCouleur(FondCouleur));
    // The ring, from a table of the 360 hues.
    static const std::array<QRgb, 360> teintes = [] {
        std::array<QRgb, 360> t{};
        for (int w = 0; w < 360; ++w)
            t[static_cast<size_t>(w)] = QCouleur(HslVersCouleur((359 - w) / 359.0, 1, 0.47)).rgb();
        return t;
    }();
    const QRectF exterieur(0, 0, Cote, Cote), interieur(20, 20, 155, 155);
    for (int y = 0; y < Cote; ++y)
        for (int x = 0; x < Cote; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (DansCercle(px, py, exterieur) && !DansCercle(px, py, interieur))
                FImage.setPixel(x, y, teintes[static_cast<size_t>(Angle(x, y, 98, 98))]);
        }
    DessinerCarre();
}

void TQxSelecteurCouleur::DessinerCarre()
{
    using namespace qx_couleurs;
    // The square depends on the hue alone and the ring on no part of the current colour, so a new
    // hue needs only this redraw.
    const double h = FTeinte / 255.0;
    for (int y = CarreMin; y <= CarreMax; ++y)
        for (int x = CarreMin; x <= CarreMax; ++x)
            FImage.setPixel(x, y,
                            QCouleur(HslVersCouleur(h, (x - CarreMin) / double(CarreCote),
                                                    (y - CarreMin) / double(CarreCote)))
                                .rgb());
}

void TQxSelecteurCouleur::paintEvent(QPaintEvent*)
{
    // The markers are drawn on a copy, so FImage stays free of them and serves again when they
    // move.
    QImage image = FImage;
    {
        // White circles XORed on the picture, as the markers cross every colour.
        QPainter p(&image);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(Qt::white);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(MarqueurCarre(), 5, 5);
        p.drawEllipse(MarqueurAnneau(), 5, 5);
    }
    QPainter(this).drawImage(0, 0, image);
}

void TQxSelecteurCouleur::mousePressEvent(QMouseEvent* e)
{
    using namespace qx_couleurs;
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    // The zone is chosen at the press and holds for the whole drag: 2 is the square, 1 the ring, 0
    // anywhere else, where Agir does nothing.
    if (p.x() >= CarreMin && p.x() <= CarreMax && p.y() >= CarreMin && p.y() <= CarreMax)
        FZone = 2;
    else if (DansCercle(p.x(), p.y(), QRectF(0, 0, Cote, Cote)) && !DansCercle(p.x(), p.y(), QRectF(20, 20, 154, 154)))
        FZone = 1;
    else
        FZone = 0;
    FGlisse = FZone != 0;
    Agir(p);
}

void TQxSelecteurCouleur::mouseMoveEvent(QMouseEvent* e)
{
    if (FGlisse && (e->buttons() & Qt::LeftButton) != 0)
        Agir(e->position().toPoint());
}

void TQxSelecteurCouleur::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !FGlisse)
        return;
    // Agir reads FZone, so the zone is cleared only after this last action.
    Agir(e->position().toPoint());
    FGlisse = false;
    FZone = 0;
}

void TQxSelecteurCouleur::FixerOctets(uint8_t teinte, uint8_t saturation, uint8_t luminosite)
{
    const bool autreTeinte = teinte != FTeinte;
    FTeinte = teinte;
    FSaturation = saturation;
    FLuminosite = luminosite;
    if (autreTeinte)
        DessinerCarre();
    update();
    // Called last, so that the receiver finds the picker already in its new state.
    if (SurChangement)
        SurChangement(Couleur());
}

void TQxSelecteurCouleur::Agir(QPoint p)
{
    using namespace qx_couleurs;
    if (FZone == 1) {
        // Only the angle counts, so the pointer may leave the ring during a drag. A point straight
        // to the right gives v = 90 and hue byte 191, which MarqueurAnneau places on the right
        // again.
        const int32_t v = Angle(p.x(), p.y(), 97, 97);
        const auto teinte = static_cast<uint8_t>(Arrondi((359 - v) / 359.0 * 255));
        // Neighbouring angles can share a byte; no change is announced then.
        if (teinte != FTeinte)
            FixerOctets(teinte, FSaturation, FLuminosite);
    } else if (FZone == 2) {
        // Outside the square the pointer is held to its edge. At x = 97 the fraction is 53 / 106 =
        // 0.5, and 127.5 rounds to 128.
        const int32_t x = std::clamp(p.x(), CarreMin, CarreMax), y = std::clamp(p.y(), CarreMin, CarreMax);
        FixerOctets(FTeinte, static_cast<uint8_t>(Arrondi((x - CarreMin) / double(CarreCote) * 255)),
                    static_cast<uint8_t>(Arrondi((y - CarreMin) / double(CarreCote) * 255)));
    }
}

// ---- Window

TFicheCouleur::TFicheCouleur(TQxbsSkinData* skin, const QString& caption, TColor couleur,
                             const std::array<TColor, 12>& perso, int32_t ajoutees)
    : TQxSkinFormArrondie(nullptr, nullptr, skin, caption), FAjoutees(std::clamp(ajoutees, 0, 12))
{
    using namespace qx_couleurs;
    // With 12 colours already added, the next one goes to the first place again.
    FProchaine = FAjoutees % 12;
    QWidget* zone = ZoneClient();
    SetClientWidth(378);
    auto label = [zone](const QString& texte) {
        auto* l = new QLabel(texte, zone);
        l->setFont(Arial8());
        l->adjustSize();
        return l;
    };
    LabelBase = label(QStringLiteral("Couleurs de base"));
    LabelBase->move(5, 5);
    const int hauteurLabel = LabelBase->height();
    GrilleBase = new TQxGrilleCouleurs(8, 6, zone);
    for (uint32_t c : CouleursDeBase)
        GrilleBase->Couleurs.push_back(CouleurHexa(c));
    // The label's height cancels out: the grid ends at y = 200, level with the picker, whatever
    // the font gives.
    GrilleBase->setGeometry(5, LabelBase->y() + hauteurLabel + 5, 165, Cote - hauteurLabel - LabelBase->y());
    LabelPerso = label(QStringLiteral("Couleurs personnalisées"));
    LabelPerso->move(5, GrilleBase->geometry().bottom() + 1 + 5);
    GrillePerso = new TQxGrilleCouleurs(2, 6, zone);
    GrillePerso->Couleurs.assign(perso.begin(), perso.end());
    GrillePerso->setGeometry(5, LabelPerso->y() + hauteurLabel + 5, 165, 68 - hauteurLabel);

    Selecteur = new TQxSelecteurCouleur(zone);
    Selecteur->move(GrilleBase->x() + GrilleBase->width() + 5, 5);
    // Must come before Dessiner, which fills the image with FondCouleur.
    if (skin != nullptr && !skin->EstVide())
        Selecteur->FondCouleur = skin->SkinJeuxCouleurs().Couleurs[0];
    Selecteur->Dessiner();

    Apercu = new QWidget(zone);
    Apercu->setAutoFillBackground(true);
    const int cote = GrillePerso->height();
    Apercu->setGeometry(GrillePerso->x() + GrillePerso->width() + 5, GrillePerso->y(), cote, cote);

    // Makes a label centred on its field and the field just after it. etiquette is overwritten at
    // each call; the labels live on as children of zone.
    auto champ = [zone, &label](const QString& texte, int maximum, int gauche, int haut, QLabel*& etiquette) {
        etiquette = label(texte);
        etiquette->move(gauche, haut + (21 - etiquette->height()) / 2);
        auto* c = new TQxbsSkinSpinEdit(zone);
        c->setRange(0, maximum);
        c->setValue(0);
        c->setGeometry(etiquette->x() + etiquette->width() + 2, haut, 40, 21);
        return c;
    };
    QLabel* e = nullptr;
    const int gaucheRVB = Apercu->x() + Apercu->width() + 25;
    const int haut = GrilleBase->y() + GrilleBase->height() + 10;
    ChampR = champ(QStringLiteral("R :"), 255, gaucheRVB, haut, e);
    ChampG = champ(QStringLiteral("G :"), 255, gaucheRVB, haut + 29, e);
    ChampB = champ(QStringLiteral("B :"), 255, gaucheRVB, haut + 58, e);
    const int gaucheTSL = ChampR->x() + ChampR->width() + 5;
    ChampH = champ(QStringLiteral("H :"), 359, gaucheTSL, haut, e);
    ChampS = champ(QStringLiteral("S :"), 100, gaucheTSL, haut + 29, e);
    ChampL = champ(QStringLiteral("L :"), 100, gaucheTSL, haut + 58, e);

    BoutonAjouter = new TQxbsSkinButton(zone);
    BoutonAjouter->SetCaption(QStringLiteral("Ajouter aux couleurs personnalisées"));
    const int largeurAjouter = QFontMetrics(BoutonAjouter->font()).horizontalAdvance(BoutonAjouter->Caption()) + 20;
    BoutonAjouter->setGeometry(378 - 5 - largeurAjouter, ChampL->y() + ChampL->height() + 3, largeurAjouter, 25);
    BoutonAjouter->OnClick = [this](QObject*) { Ajouter(); };
    BoutonValider = new TQxbsSkinButton(zone);
    BoutonValider->SetCaption(QStringLiteral("Valider"));
    BoutonValider->SetModalResult(QDialog::Accepted);
    BoutonValider->SetDefault(true);
    BoutonValider->SetCanFocused(true);
    const int hautBoutons = BoutonAjouter->y() + BoutonAjouter->height() + 3;
    BoutonValider->setGeometry(378 - 5 - 75, hautBoutons, 75, 25);
    BoutonAnnuler = new TQxbsSkinButton(zone);
    BoutonAnnuler->SetCaption(QStringLiteral("Annuler"));
    DonnerRoleDialogue(*BoutonAnnuler, TBoutonDialogue::Annuler);
    BoutonAnnuler->SetCanFocused(true);
    BoutonAnnuler->setGeometry(BoutonValider->x() - 75, hautBoutons, 75, 25);
    SetClientHeight(hautBoutons + 25 + 5);

    // Connected once all the controls exist, since both handlers write to fields of the other
    // group, the preview and the picker.
    for (TQxbsSkinSpinEdit* c : {ChampR, ChampG, ChampB})
        connect(c, &QSpinBox::valueChanged, this, [this] { SurChangementRVB(); });
    for (TQxbsSkinSpinEdit* c : {ChampH, ChampS, ChampL})
        connect(c, &QSpinBox::valueChanged, this, [this] { SurChangementTSL(); });
    GrilleBase->SurChoix = [this](TColor c) { ChoisirCouleur(c); };
    GrillePerso->SurChoix = [this](TColor c) { ChoisirCouleur(c); };
    Selecteur->SurChangement = [this](TColor c) {
        // While the picker is the source, it must not be set back from the rounded colour. At the
        // black edge of the square, FixerCouleur would find hue 0 and saturation 0, and the user's
        // hue would be lost.
        FPousse = true;
        ChoisirCouleur(c);
        FPousse = false;
    };

    // Marks the starting colour only if it is one of the basic colours; the next call fills the
    // fields, preview and picker in either case.
    GrilleBase->Selectionner(couleur);
    ChoisirCouleur(couleur);
}

void TFicheCouleur::FixerApercu(TColor c)
{
    // FApercu is the colour that Ajouter stores.
    FApercu = c;
    QPalette p = Apercu->palette();
    p.setColor(QPalette::Window, QCouleur(c));
    Apercu->setPalette(p);
}

void TFicheCouleur::ChoisirCouleur(TColor c)
{
    {
        // The signals are blocked so that no update runs on a mix of old and new channels; one
        // explicit call follows when all three are set.
        const QSignalBlocker r(ChampR), g(ChampG), b(ChampB);
        ChampR->setValue(qx_couleurs::Rouge(c));
        ChampG->setValue(qx_couleurs::Vert(c));
        ChampB->setValue(qx_couleurs::Bleu(c));
    }
    SurChangementRVB();
}

void TFicheCouleur::SurChangementRVB()
{
    // The fields are being written by SurChangementTSL. Answering would replace the typed values
    // by recomputed ones: a hue typed with saturation 0 gives a grey and would be reset.
    if (FMajTSL)
        return;
    // Keeps the three setValue calls below from coming back through SurChangementTSL.
    FMajRVB = true;
    const TColor c = CouleurRGB(static_cast<uint8_t>(ChampR->value()), static_cast<uint8_t>(ChampG->value()),
                                static_cast<uint8_t>(ChampB->value()));
    FixerApercu(c);
    const TChampsCouleur champs = ChampsDeCouleur(c);
    ChampH->setValue(champs.H);
    ChampS->setValue(champs.S);
    ChampL->setValue(champs.L);
    if (!FPousse)
        Selecteur->FixerCouleur(c);
    FMajRVB = false;
}

void TFicheCouleur::SurChangementTSL()
{
    if (FMajRVB)
        return;
    // Makes SurChangementRVB return while the three channels are written one after the other.
    FMajTSL = true;
    const TColor c = CouleurDeChamps(ChampH->value(), ChampS->value(), ChampL->value());
    FixerApercu(c);
    ChampR->setValue(qx_couleurs::Rouge(c));
    ChampG->setValue(qx_couleurs::Vert(c));
    ChampB->setValue(qx_couleurs::Bleu(c));
    Selecteur->FixerCouleur(c);
    FMajTSL = false;
}

void TFicheCouleur::Ajouter()
{
    // The next of the twelve places in turn; after the twelfth, the first again.
    GrillePerso->Couleurs[static_cast<size_t>(FProchaine)] = FApercu;
    FProchaine = (FProchaine + 1) % 12;
    // The count stops at 12 while FProchaine keeps turning.
    FAjoutees = std::min(FAjoutees + 1, 12);
    GrillePerso->update();
}

// ---- Component

TQxbsSkinColorDialog::TQxbsSkinColorDialog()
{
    CouleursPersonnalisees.fill(clWhite);
}

bool TQxbsSkinColorDialog::Executer(TQxbsSkinData* skin)
{
    SkinData = skin;
    // Centred on the screen as it shows.
    TFicheCouleur fiche(skin, Caption, Color, CouleursPersonnalisees, NombreCouleursAjoutees);
    // The window works on its own copy of the personal colours, so a refusal leaves Color, the
    // personal colours and their count as they were, even after Ajouter.
    if (fiche.exec() != QDialog::Accepted)
        return false;
    Color = fiche.CouleurApercu();
    // The grid was filled with twelve colours and Ajouter replaces without appending, so these
    // indexes exist.
    for (size_t i = 0; i < 12; ++i)
        CouleursPersonnalisees[i] = fiche.GrillePerso->Couleurs[i];
    NombreCouleursAjoutees = fiche.NombreAjoutees();
    return true;
}
